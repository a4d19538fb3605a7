/*
 * Passes an answer to the engine as a named message, copying the method name and moving the text.
 */
#include "bridge/SdkAnswer.h"

#include <utility>

#include "bridge/VornConstants.h"
#include "platform/engine/Engine.h"

void SendSdkAnswer(platform::Engine& engine, std::string_view method, std::string text) {
    engine.SendNamedMessage(std::string(VornConstants::SDK_OBJECT_NAME), std::string(method),
                            std::move(text));
}
