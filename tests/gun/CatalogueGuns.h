#pragma once

#include <cstdint>

#include "platform/device/Accelerometer.h"

// Guns of the shipped catalogue that the gun tests open, named for what they are.
constexpr int32_t kPistol = 10;         // unlocked, fifteen shots
constexpr int32_t kRevolver = 12;       // unlocked, six shots
constexpr int32_t kMarksmanRifle = 25;  // locked until a video is watched
constexpr int32_t kStunPen = 50;        // the first stun gun

// One standard gravity, the unit the shake tests move the phone in.
constexpr float kG = platform::STANDARD_GRAVITY;
