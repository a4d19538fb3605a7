// Any bytes may be a template. Building one and binding every kind of field from it never
// crashes nor hits undefined behaviour; it gives an object tree or an error of bounded size, and
// a failed build leaves nothing alive.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/FieldBinder.h"
#include "platform/assets/Templates.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ComponentRegistry.h"

namespace {

using namespace platform;

// Names of objects along the path, a component type and a short excerpt: bounded by the depth
// limit, never by the size of the input.
constexpr size_t kLongestError = 8000;

class Label : public Component {
public:
    void BindFields(FieldBinder& fields) override { fields.Bind("text", _text); }

private:
    std::string _text;
};

class Panel : public Component {
public:
    void BindFields(FieldBinder& fields) override {
        fields.Bind("count", _count);
        fields.Bind("speed", _speed);
        fields.Bind("flag", _flag);
        fields.Bind("offset", _offset);
        fields.Bind("position", _position);
        fields.Bind("tint", _tint);
        fields.Bind("name", _name);
        fields.Bind("target", _target);
        fields.Bind("label", _label);
        fields.Bind("labels", _labels);
        fields.Bind("counts", _counts);
        fields.Bind("spawn", _spawn);
    }

private:
    int32_t _count = 0;
    float _speed = 0;
    bool _flag = false;
    Vec2 _offset;
    Vec3 _position;
    Color _tint;
    std::string _name;
    GameObject* _target = nullptr;
    Label* _label = nullptr;
    std::vector<Label*> _labels;
    std::vector<int32_t> _counts;
    const Prefab* _spawn = nullptr;
};

// One engine for the whole run, over a folder with one template that "spawn" may name.
struct World {
    World() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gunsim-fuzz-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(folder / "Effects");
        std::ofstream(folder / "Effects" / "Spark.json") << R"({"name": "Spark"})";
        SetLogToStdout(false);
        engine = std::make_unique<Engine>(EngineSettings{.assetsRoot = folder});
        engine->GetComponentRegistry().Register<Label>("Label");
        engine->GetComponentRegistry().Register<Panel>("Panel");
    }
    ~World() {
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<Engine> engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    Engine& engine = *world.engine;
    auto tree = ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tree)
        return 0;
    const Prefab prefab{"Fuzz", &tree.Value()};
    const auto made = engine.GetTemplates().Instantiate(prefab, nullptr);
    if (made) {
        engine.Destroy(*made.Value());
    } else if (made.Error().size() > kLongestError) {
        std::fprintf(stderr, "Templates fuzz: an error grows with the input: %s\n",
                     made.Error().substr(0, 1000).c_str());
        std::abort();
    }
    engine.Tick(0);
    if (engine.RootCount() != 0) {
        std::fprintf(stderr, "Templates fuzz: %zu objects outlived their template\n",
                     engine.RootCount());
        std::abort();
    }
    return 0;
}
