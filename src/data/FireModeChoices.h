#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

// The fire mode the player chose per gun, by gun id: the record's "fireModes" member, a map of
// gun id (in decimal) to mode name. A gun without an entry fires in its default mode. Names are
// kept as they were read, so that a record written by a later version with a mode this one does
// not know loses nothing; the gun screen falls back to the default for such a name.
using FireModeChoices = std::map<int32_t, std::string>;

nlohmann::json FireModeChoicesJson(const FireModeChoices& choices);
