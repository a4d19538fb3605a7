#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// What a gun's facts card shows beyond its charge and rate: its broad kind and action (keys of
// the terms "key_kind_" + kind and "key_action_" + action), and a firearm's calibre (a trade
// designation, shown as it is in every language) or a stun gun's output in kilovolts.
struct GunFacts {
    std::string kind;
    std::string action;
    std::string calibre;
    int32_t outputKv = 0;

    std::string KindTerm() const { return "key_kind_" + kind; }
    std::string ActionTerm() const { return "key_action_" + action; }

    bool operator==(const GunFacts&) const = default;
};

// The catalogue entry's "facts": {"kind", "action", and "calibre" or "outputKv"}. None when the
// entry has none, which leaves the card without the lines it would fill; a malformed one is
// logged with the gun it belongs to and read as none.
std::optional<GunFacts> ReadGunFacts(const nlohmann::json& gun, const std::string& gunName);

// The facts as ReadGunFacts reads them, or null.
nlohmann::json GunFactsJson(const std::optional<GunFacts>& facts);
