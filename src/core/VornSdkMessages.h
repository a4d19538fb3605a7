#pragma once

#include <cstdint>
#include <string>

#include "platform/messaging/GenericTinyMessage.h"
#include "platform/messaging/TinyMessageBase.h"

// Messages that carry the Android layer's answers into the app.

namespace VornSdk::Models {

struct NetworkStateEvent : platform::TinyMessageBase {
    using TinyMessageBase::TinyMessageBase;
    bool isAvailable = false;
};

struct InterAdsCallback : platform::TinyMessageBase {
    using TinyMessageBase::TinyMessageBase;
    int32_t code = 0;
};

struct VideoAdsCallback : platform::TinyMessageBase {
    using TinyMessageBase::TinyMessageBase;
    int32_t requestCode = 0;
};

}  // namespace VornSdk::Models

namespace VornSdk {

// The data of a login or referral callback.
struct VornSdkCallbackMessage : platform::GenericTinyMessage<std::string> {
    using GenericTinyMessage::GenericTinyMessage;
};

}  // namespace VornSdk
