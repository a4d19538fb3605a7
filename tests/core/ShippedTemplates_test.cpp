#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Templates.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ViewComponents.h"
#include "support/AppFixture.h"

namespace {

// The shipped template files: every JSON under the assets but the data and the translations.
std::vector<std::filesystem::path> TemplateFiles() {
    const std::filesystem::path root = GUNSIM_ASSETS_DIR;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string top = entry.path().lexically_relative(root).begin()->string();
        if (top != "Database" && top != "Localization")
            files.push_back(entry.path());
    }
    return files;
}

// One object named by a component's field: the field, and where it lies in the template.
struct FieldReference {
    std::string component;
    std::string field;
    std::string path;
};

// Every object path of the template (relative to its root, as references are written) and
// every single-object reference an app component's layout field makes.
void CollectReferences(const nlohmann::json& object, const std::string& path,
                       const platform::ComponentRegistry& platformTypes,
                       std::set<std::string>& paths, std::vector<FieldReference>& references) {
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
        const std::string type = component.value("type", "");
        if (platformTypes.Has(type))
            continue;
        for (const auto& [field, value] : component.items()) {
            // Lists hold controls that are no field, and private fields are no layout data.
            if (field != "type" && !field.starts_with('_') && value.is_string())
                references.push_back({type, field, value.get<std::string>()});
        }
    }
    for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) {
        const std::string childPath =
            (path.empty() ? "" : path + "/") + child.value("name", std::string());
        paths.insert(childPath);
        CollectReferences(child, childPath, platformTypes, paths, references);
    }
}

// Every template the app ships must build: a typo in a component type, a field name or an
// object path fails here, naming the template and the culprit, instead of at run time.
class ShippedTemplatesTest : public AppFixture {};

TEST_F(ShippedTemplatesTest, EveryShippedTemplateBuilds) {
    Start();
    const std::filesystem::path root = GUNSIM_ASSETS_DIR;
    for (const std::filesystem::path& file : TemplateFiles()) {
        std::string path = file.lexically_relative(root).replace_extension().string();
        auto made = engine->GetTemplates().Instantiate(path, nullptr);
        EXPECT_TRUE(made) << made.Error();
        if (made)
            engine->Destroy(*made.Value());
        Frames();
    }
}

// Scripts and tests find a control by the name of the field that holds it: an object an app
// component's field names is called after that field, or after another field naming it too
// (one object can be a slot's content and its canvas group).
TEST(ShippedTemplateNamesTest, ObjectsAreNamedAfterTheFieldsThatHoldThem) {
    platform::ComponentRegistry platformTypes;
    platform::RegisterViewComponents(platformTypes);
    platformTypes.Register<platform::ColorPicker>("ColorPicker");
    for (const std::filesystem::path& file : TemplateFiles()) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file);
        const nlohmann::json root = nlohmann::json::parse(in);
        std::set<std::string> paths;
        std::vector<FieldReference> references;
        CollectReferences(root, "", platformTypes, paths, references);
        std::map<std::string, std::set<std::string>> fieldsOf;
        for (const FieldReference& reference : references)
            fieldsOf[reference.path].insert(reference.field);
        for (const FieldReference& reference : references) {
            if (!paths.contains(reference.path))
                continue;  // an asset, a term or a setting, not an object
            const std::string name = reference.path.substr(reference.path.rfind('/') + 1);
            EXPECT_TRUE(fieldsOf[reference.path].contains(name))
                << reference.component << "." << reference.field << " names '" << reference.path
                << "'";
        }
    }
}

}  // namespace
