#pragma once

#include <utility>

#include "platform/messaging/TinyMessageBase.h"

namespace platform {

// A message that carries one content value, given together with the sender.
template <typename TContent>
class GenericTinyMessage : public TinyMessageBase {
public:
    GenericTinyMessage(const void* sender, TContent content)
        : TinyMessageBase(sender), Content(std::move(content)) {}

    TContent Content;
};

}  // namespace platform
