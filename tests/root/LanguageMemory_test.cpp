/*
 * Checks which language the app starts in when a remembered choice, the command line and the
 * system's locales disagree. Each run builds a new engine, starts it and stops it with the saves
 * flushed. The data folder belongs to the fixture and outlives the engines, so a choice made in
 * one run can be found by the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/GameDataController.h"
#include "platform/text/Localization.h"
#include "support/AppFixture.h"

namespace {

class LanguageMemoryTest : public AppFixture {
protected:
    void SetUp() override { platform::SetLogToStdout(false); }
    // The base class stops the app first, so what it logs while ending still stays off the
    // standard output.
    void TearDown() override {
        AppFixture::TearDown();
        platform::SetLogToStdout(true);
    }

    // One run of the app: starts, optionally lets the player choose a language, and ends.
    std::string Run(const std::vector<std::string>& system, const std::string& commandLine,
                    const std::optional<std::string>& choose = std::nullopt) {
        // MakeEngine hands both values to the backends, so they have to be set before it.
        systemLocales = system;
        language = commandLine;
        MakeEngine();
        Start();
        Frames(2);
        auto& localization = engine->GetBackends().Resolve<platform::Localization>();
        // Read before the choice is applied: a run that starts in de and chooses fr returns de,
        // and fr shows up in the next run.
        std::string started = localization.CurrentLanguageCode();
        if (choose)
            localization.SetCurrentLanguage(*choose);
        Frames(1);
        Stop();
        return started;
    }

    std::string Remembered() {
        MakeEngine();
        Start();
        std::string code = Service<GameDataController>().Language();
        Stop();
        return code;
    }
};

TEST_F(LanguageMemoryTest,
       TheChoiceIsRememberedTheSystemsLanguageComesFirstAndLangOverridesOneRun) {
    // The order matters, as each line starts from the data the lines before it left in the folder.
    EXPECT_EQ(Run({"ja_JP.UTF-8"}, ""), "en") << "a language the app lacks: English";
    EXPECT_EQ(Run({"de_DE.UTF-8", "en_US"}, ""), "de") << "the first start follows the system";
    EXPECT_EQ(Remembered(), "") << "the system's language is no choice of the player's";
    EXPECT_EQ(Run({"de_DE.UTF-8"}, "", "fr"), "de");
    EXPECT_EQ(Run({"de_DE.UTF-8"}, ""), "fr") << "the choice outlasts the run and the system";
    EXPECT_EQ(Run({}, "ru"), "ru") << "--lang for that run";
    EXPECT_EQ(Run({}, ""), "fr") << "--lang changed nothing remembered";
    EXPECT_EQ(Run({}, "ru", "es"), "ru");
    EXPECT_EQ(Run({}, ""), "es") << "a choice made in a --lang run is the player's too";
}

TEST_F(LanguageMemoryTest, AnOlderRecordWithoutALanguageLoadsAsBefore) {
    // The temporary stream is closed at the end of this statement, so the whole record is on disk
    // before the first engine is made.
    std::ofstream(dataDir.Path() / "savegame.data")
        << R"({"gunIdUnlocked":[10,11],"isSoundOn":false,"openCount":4})";
    EXPECT_EQ(Run({"pt_BR.UTF-8"}, ""), "pt");
    // Run has destroyed its engine, so another start is needed before the services can be asked.
    MakeEngine();
    Start();
    EXPECT_TRUE(Service<GameDataController>().IsGunUnlocked(11));
    EXPECT_FALSE(Service<GameDataController>().IsSoundOn());
    EXPECT_FALSE(log.Contains("savegame.data:")) << "not taken for damaged";
}

}  // namespace
