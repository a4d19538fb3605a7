#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/FireMode.h"

// A gun's "fireModes" in the catalogue: a list of mode names, the default first. An entry without
// one fires automatically only, as every gun did before modes existed; an unknown name or a
// malformed list is logged with the gun it belongs to and left out, and the modes always start
// with "auto", so a gun whose player never switches fires as before.
std::vector<FireMode> ReadFireModes(const nlohmann::json& gun, const std::string& gunName);

nlohmann::json FireModesJson(const std::vector<FireMode>& modes);
