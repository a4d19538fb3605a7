#include "platform/ui/ProgressTextTarget.h"

#include <cmath>

#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/text/BidiText.h"
#include "platform/text/Text.h"
#include "platform/ui/Progressor.h"

namespace platform {

void ProgressTextTarget::BindFields(FieldBinder& fields) {
    fields.Bind("progressor", progressor);
    fields.Bind("text", text);
    fields.Bind("prefix", _prefix);
}

void ProgressTextTarget::OnCreated() {
    if (!progressor)
        progressor = GetComponent<Progressor>();
    if (!progressor) {
        EngineLog::Error("ProgressTextTarget on '" + GetGameObject().Name() +
                         "': no progress indicator to follow");
        return;
    }
    Ref<ProgressTextTarget> self(this);
    progressor->AddValueChanged([self](float value) {
        if (self)
            self->Write(value);
    });
    Write(progressor->Value());
}

void ProgressTextTarget::SetPrefix(std::string prefix) {
    _prefix = std::move(prefix);
    Write(_value);
}

std::string ProgressTextTarget::Format(const std::string& prefix, float value) {
    const int percent = static_cast<int>(std::lround(Clamp01(value) * 100.0f));
    return BidiText::ToRightToLeftRun(prefix + std::to_string(percent) + "%");
}

void ProgressTextTarget::Write(float value) {
    _value = value;
    if (text)
        text->SetText(Format(_prefix, value));
}

}  // namespace platform
