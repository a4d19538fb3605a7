#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {

class Progressor;
class Text;

// Writes a progress indicator's value into a text after a prefix, as a whole percentage
// ("Loading 39%"), at every change of the value. The prefix is text in reading order; the whole
// line is prepared for display once the number is in it, so the digits of a right-to-left
// prefix's line keep their order.
class ProgressTextTarget : public Component {
public:
    // The indicator to follow; the one on the same object when none is set.
    Progressor* progressor = nullptr;
    Text* text = nullptr;

    const std::string& Prefix() const { return _prefix; }
    void SetPrefix(std::string prefix);

    // "prefix" + the value as a whole percentage, prepared for display.
    static std::string Format(const std::string& prefix, float value);

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;

private:
    void Write(float value);

    std::string _prefix;
    float _value = 0;
};

}  // namespace platform
