/*
 * Checks that PickLanguage walks the preferred locales in order and returns the first one the
 * application has, or nothing.
 */
#include "platform/text/PreferredLanguage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PreferredLanguageTest, TheFirstPreferredLocaleTheAppSpeaksWins) {
    const std::vector<std::string> ours = {"en", "de", "pt"};
    // In {"C.UTF-8", "POSIX", "DE_at@euro"} the first two match nothing, and the third gives "de"
    // once its case and everything after the language part are ignored.
    const struct {
        std::vector<std::string> preferred;
        std::optional<std::string> picked;
    } cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"pt-BR"}, "pt"},
        {{"ja", "de"}, "de"},
        {{"C.UTF-8", "POSIX", "DE_at@euro"}, "de"},
        {{"ja_JP.UTF-8", "zh"}, std::nullopt},
        {{}, std::nullopt},
        {{""}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PickLanguage(c.preferred, ours), c.picked)
            << (c.preferred.empty() ? "(none)" : c.preferred.front());
    }
}

}  // namespace
}  // namespace platform
