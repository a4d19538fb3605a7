#pragma once

#include <string_view>

// The names by which the app and the Android layer find each other.
struct VornConstants {
    static constexpr std::string_view ANDROID_CODE_PACKAGE = "com.vorn.lib";
    static constexpr std::string_view ANDROID_NATIVE_BRIDGE = ".AndroidBridge";
    // The Java layer addresses every callback to the scene object of this name.
    static constexpr std::string_view SDK_OBJECT_NAME = "VornSdkHelper";
    static constexpr std::string_view OPEN_LOGIN_SCENE_FUNC_NAME = "OpenLoginScene";
    static constexpr std::string_view LOG_EVENT_FUNC_NAME = "LogEventOpenApp";
    static constexpr std::string_view ANDROID_BRIDGE_CLASS = "com.vorn.lib.AndroidBridge";
};

static_assert(
    VornConstants::ANDROID_BRIDGE_CLASS.size() == VornConstants::ANDROID_CODE_PACKAGE.size() +
                                                      VornConstants::ANDROID_NATIVE_BRIDGE.size() &&
        VornConstants::ANDROID_BRIDGE_CLASS.starts_with(VornConstants::ANDROID_CODE_PACKAGE) &&
        VornConstants::ANDROID_BRIDGE_CLASS.ends_with(VornConstants::ANDROID_NATIVE_BRIDGE),
    "the bridge class is the package followed by the class-name suffix");
