#include "data/GunSounds.h"

#include <string>

#include "platform/assets/Resources.h"
#include "platform/base/Log.h"

namespace {

void LogProblem(int32_t id, const std::string& problem) {
    platform::Log::Error("GunDatabase: gun " + std::to_string(id) + ": sounds: " + problem);
}

const platform::AudioClip* ReadClip(platform::Resources& resources, const nlohmann::json& sounds,
                                    const char* field, int32_t id) {
    const auto it = sounds.find(field);
    if (it == sounds.end() || it->is_null())
        return nullptr;
    if (!it->is_string()) {
        LogProblem(id, std::string(field) + " must be a resource path");
        return nullptr;
    }
    auto clip = resources.Load<platform::AudioClip>(it->get<std::string>());
    if (!clip) {
        LogProblem(id, clip.Error());
        return nullptr;
    }
    return clip.Value();
}

std::vector<platform::AudioClip> ReadShotVariations(const nlohmann::json& sounds, int32_t id,
                                                    const platform::AudioClip* soundEffect) {
    const auto it = sounds.find("shotVariations");
    if (it == sounds.end() || it->is_null())
        return {};
    if (!it->is_number_integer() || it->get<int64_t>() < 1 ||
        it->get<int64_t>() > GunSounds::MAX_SHOT_VARIATIONS) {
        LogProblem(id, "shotVariations must be a whole number from 1 to " +
                           std::to_string(GunSounds::MAX_SHOT_VARIATIONS));
        return {};
    }
    if (!soundEffect) {
        LogProblem(id, "shotVariations without a soundEffect to divide");
        return {};
    }
    const int count = it->get<int>();
    std::vector<platform::AudioClip> variations;
    variations.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        variations.push_back(soundEffect->Part(i, count));
    return variations;
}

nlohmann::json PathOrNull(const platform::AudioClip* clip) {
    return clip ? nlohmann::json(clip->path) : nlohmann::json(nullptr);
}

}  // namespace

GunSounds GunSounds::Read(platform::Resources& resources, const nlohmann::json& gun, int32_t id,
                          const platform::AudioClip* soundEffect) {
    const auto it = gun.find("sounds");
    if (it == gun.end() || it->is_null())
        return {};
    if (!it->is_object()) {
        LogProblem(id, "must be an object");
        return {};
    }
    const nlohmann::json& sounds = *it;
    return {.shotVariations = ReadShotVariations(sounds, id, soundEffect),
            .dryFire = ReadClip(resources, sounds, "dryFire", id),
            .reload = ReadClip(resources, sounds, "reload", id),
            .chamber = ReadClip(resources, sounds, "chamber", id)};
}

nlohmann::json GunSounds::ToJson() const {
    if (shotVariations.empty() && !dryFire && !reload && !chamber)
        return nullptr;
    return {{"shotVariations", shotVariations.empty() ? nlohmann::json(nullptr)
                                                      : nlohmann::json(shotVariations.size())},
            {"dryFire", PathOrNull(dryFire)},
            {"reload", PathOrNull(reload)},
            {"chamber", PathOrNull(chamber)}};
}
