#pragma once

#include <string>
#include <string_view>

namespace platform {
class Engine;
}

// An answer of the phone's layer, sent as it sends one: a named-object message to the callback
// receiver "VornSdkHelper", delivered on the main thread at a later frame. The bridges that
// stand in for the phone answer this way, so that the app cannot tell them from it.
void SendSdkAnswer(platform::Engine& engine, std::string_view method, std::string text);
