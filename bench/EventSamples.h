#pragma once

#include "core/IVornBridge.h"

// Analytics dictionaries as the app writes them for its events: the commonest shape (a scene's
// name) and the longest (a gun chosen from the grid).
inline const IVornBridge::EventData ONE_MEMBER = {{"name", "GunView"}};
inline const IVornBridge::EventData THREE_MEMBERS = {
    {"name", "12"}, {"type", "SPECIAL"}, {"star", "4"}};
