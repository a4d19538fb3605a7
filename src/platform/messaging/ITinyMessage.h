#pragma once

namespace platform {

// What every message on the hub carries besides its own fields: the object that published it.
class ITinyMessage {
public:
    virtual ~ITinyMessage() = default;

    virtual const void* Sender() const = 0;

protected:
    ITinyMessage() = default;
    ITinyMessage(const ITinyMessage&) = default;
    ITinyMessage& operator=(const ITinyMessage&) = default;
};

}  // namespace platform
