/*
 * Writes small JSON templates into a temporary assets folder, has the engine instantiate them, and
 * checks the resulting object tree or the exact error text. Label and Panel are the components the
 * templates ask for: Label is something to point at, and Panel has fields for plain values,
 * references, a list and a prefab. The fixture owns the folder and the engine, and its Make helper
 * takes each JSON text from file to instance. The last test needs neither and checks the path rule
 * directly.
 */
#include "platform/assets/Templates.h"

#include <gtest/gtest.h>

#include "platform/assets/FieldBinder.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Holds a single text, so a test can tell by its content which of several labels a reference was
// bound to.
class Label : public Component {
public:
    std::string text;
    void BindFields(FieldBinder& fields) override { fields.Bind("text", text); }
};

// Each field starts at zero, false, null or empty, so a value seen after instantiation must have
// come from the template.
class Panel : public Component {
public:
    int32_t count = 0;
    float speed = 0;
    bool flag = false;
    Vec2 offset;
    Color tint;
    GameObject* target = nullptr;
    Label* label = nullptr;
    std::vector<Label*> labels;
    const Prefab* spawn = nullptr;
    bool fieldsSetWhenCreated = false;

    void BindFields(FieldBinder& fields) override {
        fields.Bind("count", count);
        fields.Bind("speed", speed);
        fields.Bind("flag", flag);
        fields.Bind("offset", offset);
        fields.Bind("tint", tint);
        fields.Bind("target", target);
        fields.Bind("label", label);
        fields.Bind("labels", labels);
        fields.Bind("spawn", spawn);
    }

protected:
    // Takes a snapshot while the component is being created, because checking the fields later
    // would not show whether they were bound in time. It covers a plain value and a reference, so
    // a template must give a nonzero count and a label for it to become true.
    void OnCreated() override { fieldsSetWhenCreated = count != 0 && label != nullptr; }
};

class TemplatesTest : public ::testing::Test {
protected:
    // The names given here are the ones the templates use as "type", so both must be registered
    // before the first Make. Spark is written as the target for "spawn" fields.
    TemplatesTest() {
        engine.GetComponentRegistry().Register<Label>("Label");
        engine.GetComponentRegistry().Register<Panel>("Panel");
        assets.Write("Effects/Spark.json", R"({"name": "Spark"})");
    }

    // Templates are loaded once per path, so every case gets a path of its own.
    Result<GameObject*> Make(const std::string& json) {
        // The counter goes up before use, so the first call writes Views/Test1.json and
        // instantiates "Views/Test1"; the resource path has no extension.
        const std::string path = "Views/Test" + std::to_string(++_made);
        assets.Write(path + ".json", json);
        return engine.GetTemplates().Instantiate(path, nullptr);
    }
    // Number of the last template made. The failure test reads it to build the path it expects in
    // the error.
    int _made = 0;

    // Must stay declared above engine: members are built in order, and the engine takes this
    // folder's path when it is constructed. In the reverse order of destruction the engine also
    // goes before its folder.
    TempDir assets;
    Engine engine{{.assetsRoot = assets.Path()}};
};

TEST_F(TemplatesTest, BindsEveryFieldKindBeforeComponentsComeAlive) {
    // The root's panel points at descendants two levels down, so its references can be bound only
    // when the children and their components exist.
    auto made = Make(R"({
        "name": "Root", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
        "components": [{"type": "Panel", "count": 3, "speed": 0.5, "flag": true,
                        "offset": [1, 2], "tint": [1, 0, 0, 0.4], "target": "a/b",
                        "label": "a/b", "labels": ["a/b", "a"], "spawn": "Effects/Spark"}],
        "children": [{"name": "a", "components": [{"type": "Label", "text": "outer"}],
                      "children": [{"name": "b", "active": false,
                                    "components": [{"type": "Label", "text": "inner"}]}]}]
    })");
    ASSERT_TRUE(made) << made.Error();
    GameObject& root = *made.Value();
    auto* panel = root.GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->fieldsSetWhenCreated);
    EXPECT_EQ(panel->count, 3);
    EXPECT_FLOAT_EQ(panel->speed, 0.5f);
    EXPECT_TRUE(panel->flag);
    EXPECT_EQ(panel->offset, (Vec2{1, 2}));
    EXPECT_EQ(panel->tint, (Color{1, 0, 0, 0.4f}));
    EXPECT_EQ(panel->target, root.FindPath("a/b"));
    // Both objects on the path carry a label, so the text shows that "a/b" meant the inner one.
    // The list keeps the order of the JSON, which puts the outer label at index 1.
    EXPECT_EQ(panel->label->text, "inner");
    ASSERT_EQ(panel->labels.size(), 2u);
    EXPECT_EQ(panel->labels[1]->text, "outer");
    ASSERT_NE(panel->spawn, nullptr);
    EXPECT_EQ(panel->spawn->path, "Effects/Spark");
    EXPECT_TRUE(root.ActiveSelf());
    // The object is found although it is inactive, and the panel's target and label were bound to
    // it all the same.
    EXPECT_FALSE(root.FindPath("a/b")->ActiveSelf());
    EXPECT_NE(root.FindPath("a")->GetRectTransform(), nullptr) << "UI children are UI objects";
}

TEST_F(TemplatesTest, BrokenTemplatesFailWithTheTemplateAndTheCulpritNamed) {
    struct Case {
        std::string json;
        const char* error;
    };
    // An error starts with the object's name, then the component type in brackets when a field is
    // at fault. 18446744073709551615 still fits an unsigned 64-bit integer and 1e300 a double, so
    // these two check the narrower range of the field itself. The 5000-character names must come
    // back cut short.
    const Case cases[] = {
        {R"({"name": "Root", "components": [{"type": "Nope"}]})",
         "Root: unknown component type 'Nope'"},
        {R"({"name": "Root", "components": [{"type": "Label", "txt": "x"}]})",
         "Root (Label): no field 'txt'"},
        {R"({"name": "Root", "components": [{"type": "Panel", "target": "missing/child"}]})",
         "Root (Panel): field 'target': path 'missing/child' resolves to nothing"},
        {R"({"name": "Root", "components": [{"type": "Panel", "label": ""}]})",
         "Root (Panel): field 'label': object '' has no component of the wanted type"},
        {R"({"name": "Root", "components": [{"type": "Panel", "count": "three"}]})",
         "Root (Panel): field 'count': a 32-bit whole number is expected"},
        {R"({"name": "Root", "components": [{"type": "Panel", "count": 18446744073709551615}]})",
         "Root (Panel): field 'count': a 32-bit whole number is expected"},
        {R"({"name": "Root", "components": [{"type": "Panel", "speed": 1e300}]})",
         "Root (Panel): field 'speed': a number that fits a 32-bit float is expected"},
        {R"({"name": "Root", "components": [{"type": "Panel", "spawn": "../etc/passwd"}]})",
         "Root (Panel): field 'spawn': resource path '../etc/passwd' is not allowed"},
        {R"({"name": "Root", "components": [{"type": "Panel", "spawn": "Effects/None"}]})",
         "Root (Panel): field 'spawn': template resource 'Effects/None' not found"},
        {R"({"name": 5})", "'name' must be a text"},
        {R"({"name": "Root", "children": [{"name": ["a"]}]})", "Root: 'name' must be a text"},
        {R"({"name": "Root", "components": [{"type": 7}]})", "Root: unknown component type ''"},
        {R"({"name": "Root", "rect": {"stretch": "yes", "pivot": "a"}})",
         "Root: a rect takes anchorMin, anchorMax, pivot"},
        {R"({"name": "Root", "components": [{"type": "Panel", "spawn": ")" +
             std::string(5000, 'x') + R"("}]})",
         "Root (Panel): field 'spawn': template resource "
         "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' "
         "not found"},
        {R"({"name": ")" + std::string(5000, 'n') + R"(", "components": [{"type": "Nope"}]})",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn...: unknown component type 'Nope'"},
    };
    for (const Case& c : cases) {
        auto made = Make(c.json);
        ASSERT_FALSE(made) << c.json;
        // Built after Make, which has just raised the counter to this template's number. Only the
        // start of the error is compared, so more detail may follow it.
        const std::string expected = "template Views/Test" + std::to_string(_made) + ": " + c.error;
        EXPECT_EQ(made.Error().substr(0, expected.size()), expected);
        // One frame passes before the roots are counted, so the check is on what remains after a
        // tick, not right after the failure.
        engine.Tick(0.016);
        EXPECT_EQ(engine.RootCount(), 0u) << "a failed template leaves nothing behind: " << c.json;
    }
    EXPECT_FALSE(engine.GetTemplates().Instantiate("Views/Missing", nullptr));
}

TEST_F(TemplatesTest, ResourcePathsNeverLeaveTheAssetsFolder) {
    // Refused are an empty path, an absolute one, empty, "." and ".." segments, and a backslash.
    // "a/../b" is refused although it would end up inside the folder again.
    for (const char* path : {"", "/etc/passwd", "a/../b", "..", "a//b", "a\\b", "./a"}) {
        EXPECT_FALSE(IsSafeResourcePath(path)) << path;
    }
    EXPECT_TRUE(IsSafeResourcePath("Guns/SPECIAL/Gun 12"));
}

}  // namespace
}  // namespace platform
