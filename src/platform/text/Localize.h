#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/text/Localization.h"

namespace platform {

class Text;

// Binds the Text on its object to a term: the text shows the term's translation in the current
// language and follows every change of language. Without a localization backend the text shows
// the term itself.
class Localize : public Component {
public:
    std::string term;

    void SetTerm(std::string value);
    const std::string& Term() const { return term; }

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;

private:
    void Apply();

    Text* _text = nullptr;
    Localization::ChangeToken _languageChange;
};

}  // namespace platform
