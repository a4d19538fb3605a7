#include "platform/ui/UIView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/CanvasGroup.h"
#include "platform/ui/UITestScene.h"

namespace platform {
namespace {

// Records each notification of a view in order, with the state the view reports at that moment.
class ViewRecorder {
public:
    explicit ViewRecorder(UIView& view) : _view(view) {
        view.ShowStarted().Add([this] { Note("starts-to-show"); });
        view.BecameVisible().Add([this] { Note("became-visible"); });
        view.HideStarted().Add([this] { Note("starts-to-hide"); });
        view.BecameHidden().Add([this] { Note("became-hidden"); });
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(_events);
        return out;
    }

private:
    void Note(const char* what) {
        _events.push_back(std::string(what) + " " +
                          std::string(VisibilityStateName(_view.Visibility())));
    }
    UIView& _view;
    std::vector<std::string> _events;
};

class UIViewTest : public ::testing::Test {
protected:
    UIViewTest() : canvas(scene.MakeCanvas("Canvas", 0)) {}

    UIView& MakeView(bool startVisible = false) {
        GameObject& object = scene.engine.CreateObject("View", &canvas, TransformKind::Rect);
        object.SetActive(false);
        auto& view = object.AddComponent<UIView>();
        view.startVisible = startVisible;
        object.SetActive(true);
        return view;
    }

    UITestScene scene;
    GameObject& canvas;
};

TEST_F(UIViewTest, StateNamesAreTheFourVisibilityStates) {
    EXPECT_EQ(VisibilityStateName(VisibilityState::Visible), "Visible");
    EXPECT_EQ(VisibilityStateName(VisibilityState::Hidden), "Hidden");
    EXPECT_EQ(VisibilityStateName(VisibilityState::IsShowing), "IsShowing");
    EXPECT_EQ(VisibilityStateName(VisibilityState::IsHiding), "IsHiding");
}

TEST_F(UIViewTest, FreshViewIsActiveForItsFirstFrameThenSettlesHidden) {
    UIView& view = MakeView();
    ViewRecorder recorder(view);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    scene.Tick();
    EXPECT_EQ(view.Visibility(), VisibilityState::Hidden);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_TRUE(recorder.Take().empty()) << "settling is silent";
}

TEST_F(UIViewTest, ViewShownBeforeItsFirstFrameStaysActive) {
    UIView& view = MakeView();
    view.Show();
    scene.Tick();
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(view.Visibility(), VisibilityState::IsShowing);
}

TEST_F(UIViewTest, StartVisibleViewSettlesVisibleWithoutNotifications) {
    UIView& view = MakeView(true);
    ViewRecorder recorder(view);
    scene.Tick();
    EXPECT_EQ(view.Visibility(), VisibilityState::Visible);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_TRUE(recorder.Take().empty());
}

// Each step is an action on a settled-hidden view followed by some frames; the table gives the
// notifications (with the state seen inside them) and the state and activity afterwards.
TEST_F(UIViewTest, ShowAndHideSequences) {
    enum class Act { Show, Hide, InstantShow, InstantHide, None };
    struct Step {
        Act act;
        double secondsAfter;
        std::vector<std::string> events;
        VisibilityState state;
        bool active;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    using V = VisibilityState;
    const std::vector<Case> cases = {
        {"animated show then hide",
         {{Act::Show, 0.1, {"starts-to-show IsShowing"}, V::IsShowing, true},
          {Act::None, 0.3, {"became-visible Visible"}, V::Visible, true},
          {Act::Hide, 0.1, {"starts-to-hide IsHiding"}, V::IsHiding, true},
          {Act::None, 0.3, {"became-hidden Hidden"}, V::Hidden, false}}},
        {"instant hide delivers both at once",
         {{Act::Show,
           0.5,
           {"starts-to-show IsShowing", "became-visible Visible"},
           V::Visible,
           true},
          {Act::InstantHide,
           0,
           {"starts-to-hide IsHiding", "became-hidden Hidden"},
           V::Hidden,
           false}}},
        {"instant show",
         {{Act::InstantShow,
           0,
           {"starts-to-show IsShowing", "became-visible Visible"},
           V::Visible,
           true}}},
        {"show again while showing or visible says nothing",
         {{Act::Show, 0.1, {"starts-to-show IsShowing"}, V::IsShowing, true},
          {Act::Show, 0.5, {"became-visible Visible"}, V::Visible, true},
          {Act::Show, 0.1, {}, V::Visible, true}}},
        {"hide while hidden says nothing", {{Act::Hide, 0.5, {}, V::Hidden, false}}},
        {"instant hide in the middle of a hide ends it",
         {{Act::InstantShow,
           0,
           {"starts-to-show IsShowing", "became-visible Visible"},
           V::Visible,
           true},
          {Act::Hide, 0.1, {"starts-to-hide IsHiding"}, V::IsHiding, true},
          {Act::InstantHide, 0, {"became-hidden Hidden"}, V::Hidden, false}}},
        {"show in the middle of a hide turns back",
         {{Act::InstantShow,
           0,
           {"starts-to-show IsShowing", "became-visible Visible"},
           V::Visible,
           true},
          {Act::Hide, 0.1, {"starts-to-hide IsHiding"}, V::IsHiding, true},
          {Act::Show,
           0.5,
           {"starts-to-show IsShowing", "became-visible Visible"},
           V::Visible,
           true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIView& view = MakeView();
        scene.Tick();
        ViewRecorder recorder(view);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const Step& step = c.steps[i];
            switch (step.act) {
                case Act::Show:
                    view.Show();
                    break;
                case Act::Hide:
                    view.Hide();
                    break;
                case Act::InstantShow:
                    view.Show(Transition::Instant);
                    break;
                case Act::InstantHide:
                    view.Hide(Transition::Instant);
                    break;
                case Act::None:
                    break;
            }
            scene.Seconds(step.secondsAfter);
            EXPECT_EQ(recorder.Take(), step.events);
            EXPECT_EQ(view.Visibility(), step.state);
            EXPECT_EQ(view.GetGameObject().ActiveSelf(), step.active);
        }
        scene.engine.Destroy(view.GetGameObject());
        scene.Tick();
    }
}

TEST_F(UIViewTest, ShowFadesAndSlidesInAndReturnsToItsPlace) {
    UIView& view = MakeView();
    view.slideFrom = {0, -100};
    scene.Tick();
    view.Show();
    scene.Tick(3);
    const auto* group = view.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    EXPECT_LT(view.GetGameObject().GetRectTransform()->anchoredPosition.y, 0);
    scene.Seconds(0.4);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(view.GetGameObject().GetRectTransform()->anchoredPosition.y, 0);
}

TEST_F(UIViewTest, ComponentsOnAHiddenViewAreDisabledAndComeBackOnShow) {
    struct Probe : Component {
        std::vector<std::string>* log = nullptr;
        void OnEnabled() override {
            if (log)
                log->push_back("enabled");
        }
        void OnDisabled() override {
            if (log)
                log->push_back("disabled");
        }
    };
    UIView& view = MakeView();
    std::vector<std::string> log;
    view.GetGameObject().SetActive(false);
    Probe& probe = view.GetGameObject().AddComponent<Probe>();
    probe.log = &log;
    view.GetGameObject().SetActive(true);
    log.clear();
    scene.Tick();
    EXPECT_EQ(log, std::vector<std::string>{"disabled"});
    view.ShowStarted().Add([&] { log.push_back("starts-to-show"); });
    view.Show();
    EXPECT_EQ(log, (std::vector<std::string>{"disabled", "enabled", "starts-to-show"}))
        << "the object is on before the show is announced";
    probe.log = nullptr;
}

TEST_F(UIViewTest, HidingViewTakesNoPresses) {
    UIView& view = MakeView();
    view.Show(Transition::Instant);
    view.Hide();
    EXPECT_FALSE(view.GetComponent<CanvasGroup>()->interactable);
    view.Show();
    EXPECT_TRUE(view.GetComponent<CanvasGroup>()->interactable);
}

}  // namespace
}  // namespace platform
