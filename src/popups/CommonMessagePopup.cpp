#include "popups/CommonMessagePopup.h"

#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/text/Localize.h"

void CommonMessagePopup::BindFields(platform::FieldBinder& fields) {
    fields.Bind("_titleLocalize", _titleLocalize);
    fields.Bind("_messageLocalize", _messageLocalize);
}

void CommonMessagePopup::SetTitleTermKey(std::string termKey) {
    if (!_titleLocalize) {
        platform::EngineLog::Error("CommonMessagePopup: no title binding for the term " + termKey);
        return;
    }
    _titleLocalize->SetTerm(std::move(termKey));
}

void CommonMessagePopup::SetMessageTermKey(std::string termKey) {
    if (!_messageLocalize) {
        platform::EngineLog::Error("CommonMessagePopup: no message binding for the term " +
                                   termKey);
        return;
    }
    _messageLocalize->SetTerm(std::move(termKey));
}
