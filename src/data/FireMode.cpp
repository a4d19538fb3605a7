#include "data/FireMode.h"

#include <algorithm>

std::string_view FireModeName(FireMode mode) {
    switch (mode) {
        case FireMode::Auto:
            return "auto";
        case FireMode::Semi:
            return "semi";
        case FireMode::Burst:
            return "burst";
    }
    return {};
}

std::optional<FireMode> ParseFireMode(std::string_view name) {
    for (const FireMode mode : {FireMode::Auto, FireMode::Semi, FireMode::Burst}) {
        if (name == FireModeName(mode))
            return mode;
    }
    return std::nullopt;
}

FireMode NextFireMode(const std::vector<FireMode>& modes, FireMode current) {
    if (modes.empty())
        return FireMode::Auto;
    const auto it = std::find(modes.begin(), modes.end(), current);
    if (it == modes.end() || it + 1 == modes.end())
        return modes.front();
    return *(it + 1);
}
