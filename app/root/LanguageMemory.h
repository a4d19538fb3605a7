#pragma once

#include "platform/text/Localization.h"

namespace platform {
class Services;
}

// Where the language of a run comes from before the player's data is read.
enum class LanguageStart {
    // --lang: that language, for this run, whatever the player chose before.
    CommandLine,
    // The system's (or the default): the player's remembered choice, if any, replaces it.
    Default,
};

// Applies the player's remembered language as the start allows, then remembers every later
// change of language with the player's data. The services must hold the data controller; the
// token ends the remembering.
platform::Localization::ChangeToken RememberLanguage(platform::Localization& localization,
                                                     platform::Services& services,
                                                     LanguageStart start);
