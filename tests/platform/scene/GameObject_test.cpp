#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

std::vector<std::string> gEvents;

// Records every hook as "<object>.<hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string label = {}) : _label(std::move(label)) {}
    std::function<void(Recorder&)> onEnabled;
    std::function<void(Recorder&)> onCreated;
    std::string lastMessage;

    bool ReceiveMessage(std::string_view method, std::string_view text) override {
        if (method != "Ping")
            return false;
        lastMessage = std::string(text);
        return true;
    }

protected:
    void OnCreated() override {
        Record("Created");
        if (onCreated)
            onCreated(*this);
    }
    void OnFirstActivated() override { Record("FirstActivated"); }
    void OnEnabled() override {
        Record("Enabled");
        if (onEnabled)
            onEnabled(*this);
    }
    void OnDisabled() override { Record("Disabled"); }
    void OnDestroyed() override { Record("Destroyed"); }

private:
    void Record(const char* hook) {
        gEvents.push_back((_label.empty() ? GetGameObject().Name() : _label) + "." + hook);
    }
    std::string _label;
};

class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override { gEvents.clear(); }
    std::vector<std::string> Take() { return std::exchange(gEvents, {}); }
    void Frame() { engine.Tick(1.0 / 60); }

    Engine engine;
};

using Events = std::vector<std::string>;

TEST_F(GameObjectTest, ComponentOnActiveObjectIsCreatedAndEnabledAtOnceAndStartedNextFrame) {
    GameObject& a = engine.CreateObject("a");
    a.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Events{"a.Created", "a.Enabled"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"a.FirstActivated"}));
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(GameObjectTest, ComponentOnInactiveObjectWaitsForActivation) {
    GameObject& a = engine.CreateObject("a");
    a.SetActive(false);
    a.AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(Take().empty());
    a.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Events{"a.Created", "a.Enabled", "a.FirstActivated"}));
}

TEST_F(GameObjectTest, ParentsActivateBeforeChildrenAndRunHooksOnce) {
    GameObject& parent = engine.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = engine.CreateObject("child", &parent);
    parent.AddComponent<Recorder>();
    child.AddComponent<Recorder>();
    parent.SetActive(true);
    EXPECT_EQ(Take(),
              (Events{"parent.Created", "parent.Enabled", "child.Created", "child.Enabled"}));
    parent.SetActive(false);
    parent.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Events{"parent.Disabled", "child.Disabled", "parent.Enabled",
                              "child.Enabled", "parent.FirstActivated", "child.FirstActivated"}));
}

TEST_F(GameObjectTest, InactiveChildStaysDormantWhenParentActivates) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent);
    child.SetActive(false);
    child.AddComponent<Recorder>();
    parent.SetActive(false);
    parent.SetActive(true);
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST_F(GameObjectTest, DisabledBeforeFirstFrameIsStartedWhenEnabledAgain) {
    GameObject& a = engine.CreateObject("a");
    auto& recorder = a.AddComponent<Recorder>();
    recorder.SetEnabled(false);
    Frame();
    EXPECT_EQ(Take(), (Events{"a.Created", "a.Enabled", "a.Disabled"}));
    recorder.SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Events{"a.Enabled", "a.FirstActivated"}));
}

TEST_F(GameObjectTest, AHookThatSwitchesItsObjectOffStopsTheActivation) {
    GameObject& a = engine.CreateObject("a");
    a.SetActive(false);
    auto& first = a.AddComponent<Recorder>("first");
    a.AddComponent<Recorder>("second");
    first.onEnabled = [](Recorder& r) { r.GetGameObject().SetActive(false); };
    a.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Events{"first.Created", "first.Enabled", "first.Disabled"}));
}

TEST_F(GameObjectTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirstNewestFirst) {
    GameObject& root = engine.CreateObject("root");
    root.AddComponent<Recorder>();
    GameObject& older = engine.CreateObject("older", &root);
    older.AddComponent<Recorder>();
    GameObject& newer = engine.CreateObject("newer", &root);
    newer.AddComponent<Recorder>();
    Frame();
    Take();

    Ref<GameObject> rootRef(&root);
    Ref<Recorder> childRef(newer.GetComponent<Recorder>());
    engine.Destroy(root);
    EXPECT_TRUE(rootRef) << "an object lives until the end of the frame";
    Frame();
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Take(), (Events{"newer.Disabled", "newer.Destroyed", "older.Disabled",
                              "older.Destroyed", "root.Disabled", "root.Destroyed"}));
    EXPECT_EQ(engine.RootCount(), 0u);
}

TEST_F(GameObjectTest, DestroyingTwiceOrAChildOfADestroyedParentIsHarmless) {
    GameObject& root = engine.CreateObject("root");
    GameObject& child = engine.CreateObject("child", &root);
    child.AddComponent<Recorder>();
    engine.Destroy(root);
    engine.Destroy(root);
    engine.Destroy(child);
    Frame();
    EXPECT_EQ(Take(),
              (Events{"child.Created", "child.Enabled", "child.Disabled", "child.Destroyed"}));
}

TEST_F(GameObjectTest, ComponentDestroyedBeforeItsFirstFrameIsNeverStarted) {
    GameObject& a = engine.CreateObject("a");
    auto& recorder = a.AddComponent<Recorder>();
    engine.Destroy(recorder);
    Frame();
    EXPECT_EQ(Take(), (Events{"a.Created", "a.Enabled", "a.Disabled", "a.Destroyed"}));
    EXPECT_EQ(a.ComponentCount(), 0u);
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject& hidden = engine.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& a = engine.CreateObject("a");
    a.AddComponent<Recorder>();
    Take();
    a.SetParent(&hidden);
    EXPECT_EQ(Take(), (Events{"a.Disabled"}));
    EXPECT_EQ(hidden.FindChild("a"), &a);
    a.SetParent(nullptr);
    EXPECT_EQ(Take(), (Events{"a.Enabled"}));
    EXPECT_EQ(engine.RootCount(), 2u);
}

TEST_F(GameObjectTest, PathsFindChildrenByName) {
    GameObject& view = engine.CreateObject("GunView");
    GameObject& ui = engine.CreateObject("allGameUi", &view);
    GameObject& fire = engine.CreateObject("fireAera", &ui);
    EXPECT_EQ(view.FindPath("allGameUi/fireAera"), &fire);
    EXPECT_EQ(view.FindPath("fireAera"), nullptr);
    EXPECT_EQ(view.FindPath(""), &view);
}

TEST_F(GameObjectTest, NamedMessagesReachTheFirstActiveObjectOfThatNameAtTheNextFrame) {
    LogCapture log;
    GameObject& sleeping = engine.CreateObject("VornSdkHelper");
    sleeping.SetActive(false);
    auto& inactive = sleeping.AddComponent<Recorder>();
    auto& receiver = engine.CreateObject("VornSdkHelper").AddComponent<Recorder>();
    engine.SendNamedMessage("VornSdkHelper", "Ping", "42");
    EXPECT_EQ(receiver.lastMessage, "");
    Frame();
    EXPECT_EQ(receiver.lastMessage, "42");
    EXPECT_EQ(inactive.lastMessage, "");

    engine.SendNamedMessage("Nobody", "Ping", "1");
    engine.SendNamedMessage("VornSdkHelper", "Unknown", "1");
    Frame();
    EXPECT_TRUE(log.Contains("message Ping for Nobody: no active object of that name"));
    EXPECT_TRUE(log.Contains("message Unknown for VornSdkHelper: no component handles it"));
}

TEST_F(GameObjectTest, LoadSceneKeepsOnlyObjectsMarkedToSurvive) {
    GameObject& kept = engine.CreateObject("kept");
    engine.CreateObject("child", &kept);
    engine.KeepAcrossScenes(*kept.FindChild("child"));
    Ref<GameObject> dropped(&engine.CreateObject("dropped"));
    engine.LoadScene();
    EXPECT_FALSE(dropped);
    ASSERT_EQ(engine.RootCount(), 1u);
    EXPECT_EQ(&engine.Root(0), &kept);
}

TEST_F(GameObjectTest, TagsAndTypesAreFoundAcrossTheScene) {
    GameObject& canvas = engine.CreateObject("Canvas", nullptr, TransformKind::Rect);
    canvas.AddTag("UI", "Main");
    GameObject& inner = engine.CreateObject("inner", &canvas);
    auto& recorder = inner.AddComponent<Recorder>();
    EXPECT_EQ(engine.FindWithTag("UI", "Main"), &canvas);
    EXPECT_EQ(engine.FindWithTag("UI", "Other"), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), &recorder);
    inner.SetActive(false);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(GameObjectTest, MainThreadQueueRunsAtTheEndOfTheNextFrame) {
    std::vector<int> order;
    engine.PostToMainThread([&] {
        order.push_back(1);
        engine.PostToMainThread([&] { order.push_back(2); });
    });
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order, std::vector<int>{1});
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace platform
