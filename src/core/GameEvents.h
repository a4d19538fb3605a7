#pragma once

#include <cstdint>
#include <string>

#include "platform/messaging/TinyMessageBase.h"

// The app's own messages. Each is created with its sender only; the publisher sets the fields.

struct UnlockGunEvent : platform::TinyMessageBase {
    using TinyMessageBase::TinyMessageBase;
    int32_t gunId = 0;
};

struct UseGunEvent : platform::TinyMessageBase {
    using TinyMessageBase::TinyMessageBase;
    int32_t gunId = 0;
};

struct ReloadGunEvent : platform::TinyMessageBase {
    using TinyMessageBase::TinyMessageBase;
};

struct CameraPermissionGrantedEvent : platform::TinyMessageBase {
    using TinyMessageBase::TinyMessageBase;
};

struct CameraPermissionDeniedEvent : platform::TinyMessageBase {
    using TinyMessageBase::TinyMessageBase;
    // "ShowAlert" asks the app to explain and offer the system settings.
    std::string Instruction;
};
