/*
 * Checks that the engine's mirrored layout follows the current language, both the one given at the
 * start and each one switched to while the app runs.
 */
#include <gtest/gtest.h>

#include "platform/text/Localization.h"
#include "support/AppFixture.h"

namespace {

class LayoutDirectionTest : public AppFixture {};

TEST_F(LayoutDirectionTest, TheLayoutMirrorsWhileTheLanguageIsWrittenRightToLeft) {
    // Set before Start, which builds the engine with it.
    language = "ar";
    Start();
    EXPECT_TRUE(engine->MirrorsLayout()) << "from the start";
    auto& localization = engine->GetBackends().Resolve<platform::Localization>();
    const struct {
        const char* language;
        bool mirrored;
    } cases[] = {{"en", false}, {"ar", true}, {"de", false}};
    for (const auto& c : cases) {
        localization.SetCurrentLanguage(c.language);
        EXPECT_EQ(engine->MirrorsLayout(), c.mirrored) << c.language;
    }
}

}  // namespace
