#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "data/GunConfig.h"
#include "platform/base/Result.h"

namespace platform {
class Resources;
}

// The gun database asset: every gun in authoring order.
class GunDatabase {
public:
    std::vector<GunConfig> data;

    // Reads the asset. Ids must be unique, every charge at least 1 and every rate above 0: an
    // entry that breaks these is left out and logged, naming it, and the rest loads. Only a
    // file without a list of guns fails as a whole. A picture, sound or effect that cannot be
    // found is logged and left empty; the gun still fires.
    static platform::Result<std::unique_ptr<GunDatabase>> LoadAsset(platform::Resources& resources,
                                                                    std::string_view path);

    // Authoring: fills a fresh database with the placeholder guns (ids 0 to 19, stun guns
    // first), which ToJson then writes as the asset.
    void CreateDb();
    nlohmann::json ToJson() const;
};
