#pragma once

#include "platform/messaging/ITinyMessage.h"

namespace platform {

// The plain base of a message. A message is created with its sender only; the publisher then sets
// its fields. Derived messages take the constructor with `using TinyMessageBase::TinyMessageBase;`.
class TinyMessageBase : public ITinyMessage {
public:
    explicit TinyMessageBase(const void* sender) : _sender(sender) {}

    const void* Sender() const override { return _sender; }

private:
    const void* _sender = nullptr;
};

}  // namespace platform
