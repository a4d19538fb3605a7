#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/Templates.h"
#include "support/AppFixture.h"

namespace {

// Every template the app ships must build: a typo in a component type, a field name or an
// object path fails here, naming the template and the culprit, instead of at run time.
class ShippedTemplatesTest : public AppFixture {};

TEST_F(ShippedTemplatesTest, EveryShippedTemplateBuilds) {
    Start();
    const std::filesystem::path root = GUNSIM_ASSETS_DIR;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string top = entry.path().lexically_relative(root).begin()->string();
        if (top == "Database" || top == "Localization")
            continue;
        std::string path = entry.path().lexically_relative(root).replace_extension().string();
        auto made = engine->GetTemplates().Instantiate(path, nullptr);
        EXPECT_TRUE(made) << made.Error();
        if (made)
            engine->Destroy(*made.Value());
        Frames();
    }
}

}  // namespace
