#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

// The record's "soundVolume" member, in per cent. Missing, it reads as the fallback; a value
// that is not a whole number from 0 to 100 throws std::invalid_argument naming it, as every
// damaged member of the record does.
int32_t ReadSoundVolume(const nlohmann::json& record, int32_t fallback);
void WriteSoundVolume(nlohmann::json& record, int32_t percent);
