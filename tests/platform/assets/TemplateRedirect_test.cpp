/*
 * Writes small template files into a temporary folder and checks how the engine resolves one that
 * only names another. Following the names must end in a real tree, while a missing target, a bad
 * name or a loop must come back as an error. Files are written before the path is first looked up.
 */
#include <gtest/gtest.h>

#include "platform/assets/Templates.h"
#include "platform/engine/Engine.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Many resource paths share one authored template: a file that only names another one.
class TemplateRedirectTest : public ::testing::Test {
protected:
    // Declared before the engine, which takes its path as the assets root.
    TempDir assets;
    Engine engine{{.assetsRoot = assets.Path()}};
};

TEST_F(TemplateRedirectTest, APathThatNamesAnotherTemplateBuildsThatTree) {
    assets.Write("Guns/Shared/Gun.json", R"({"name": "Gun", "children": [{"name": "body"}]})");
    assets.Write("Guns/SPECIAL/Gun 12.json", R"({"template": "Guns/Shared/Gun"})");
    // Gun 13 reaches the shared tree in two steps, through Gun 12, so chains are covered as well.
    assets.Write("Guns/SPECIAL/Gun 13.json", R"({"template": "Guns/SPECIAL/Gun 12"})");
    for (const char* path : {"Guns/SPECIAL/Gun 12", "Guns/SPECIAL/Gun 13"}) {
        SCOPED_TRACE(path);
        auto prefab = engine.GetTemplates().Find(path);
        ASSERT_TRUE(prefab) << prefab.Error();
        EXPECT_EQ(prefab.Value()->path, path) << "each path keeps its own template, and pool";
        auto made = engine.GetTemplates().Instantiate(path, nullptr);
        ASSERT_TRUE(made) << made.Error();
        EXPECT_EQ(made.Value()->Name(), "Gun");
        EXPECT_NE(made.Value()->FindChild("body"), nullptr);
    }
    // Compares the template pointers: sharing a tree must not make both paths return the same
    // object.
    EXPECT_NE(engine.GetTemplates().Find("Guns/SPECIAL/Gun 12").Value(),
              engine.GetTemplates().Find("Guns/Shared/Gun").Value());
}

TEST_F(TemplateRedirectTest, BrokenRedirectsFailWithTheReason) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"template": "Guns/Missing"})", "Guns/Missing"},
        {R"({"template": 12})", "names a resource path"},
        {R"({"template": "../outside"})", "is not allowed"},
        {R"({"template": "Loop/A"})", "too many redirects"},
    };
    // T4 leads to A, A to B and B back to A, so the lookup ends only if the steps are limited.
    assets.Write("Loop/A.json", R"({"template": "Loop/B"})");
    assets.Write("Loop/B.json", R"({"template": "Loop/A"})");
    int n = 0;
    for (const Case& c : cases) {
        // A fresh path for each case, T1 to T4, keeps one lookup from affecting the next.
        const std::string path = "Broken/T" + std::to_string(++n);
        assets.Write(path + ".json", c.json);
        auto prefab = engine.GetTemplates().Find(path);
        ASSERT_FALSE(prefab) << c.json;
        EXPECT_NE(prefab.Error().find(c.error), std::string::npos) << prefab.Error();
    }
}

TEST_F(TemplateRedirectTest, AnObjectWithMoreEntriesIsATemplateOfItsOwn) {
    // Views/Other is never written, so building succeeds only if the template entry is not
    // followed when other entries stand beside it.
    assets.Write("Views/Own.json", R"({"template": "Views/Other", "name": "Own"})");
    auto made = engine.GetTemplates().Instantiate("Views/Own", nullptr);
    ASSERT_TRUE(made) << made.Error();
    EXPECT_EQ(made.Value()->Name(), "Own");
}

}  // namespace
}  // namespace platform
