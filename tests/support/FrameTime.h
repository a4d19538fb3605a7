#pragma once

// One frame of a 60 Hz display: the step by which tests advance the engine's virtual time.
constexpr double kFrame = 1.0 / 60;
