#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "data/GunDatabase.h"
#include "platform/assets/Resources.h"
#include "platform/text/Localization.h"
#include "support/LogCapture.h"

namespace {

using platform::Language;

class ShippedLanguagesTest : public testing::Test {
protected:
    void SetUp() override {
        _localization = platform::Localization::LoadFolder(GUNSIM_ASSETS_DIR "/Localization");
        ASSERT_TRUE(_capture.Lines().empty()) << "every language file reads cleanly";
        const auto& languages = _localization->Languages();
        const auto en = std::find_if(languages.begin(), languages.end(),
                                     [](const Language& l) { return l.code == "en"; });
        ASSERT_NE(en, languages.end());
        english = &*en;
    }

    const std::vector<Language>& Languages() const { return _localization->Languages(); }

    const Language* english = nullptr;

private:
    const LogCapture _capture;
    std::unique_ptr<platform::Localization> _localization;
};

TEST_F(ShippedLanguagesTest, TheNineLanguagesAreShippedAndOnlyArabicRunsRightToLeft) {
    std::set<std::string> codes;
    for (const Language& language : Languages()) {
        codes.insert(language.code);
        EXPECT_FALSE(language.name.empty()) << language.code;
        EXPECT_EQ(language.rightToLeft, language.code == "ar") << language.code;
    }
    EXPECT_EQ(codes, (std::set<std::string>{"ar", "de", "en", "es", "fr", "id", "pt", "ru", "vi"}));
}

TEST_F(ShippedLanguagesTest, EveryLanguageHasEveryEnglishTermAndNoOther) {
    for (const Language& language : Languages()) {
        SCOPED_TRACE(language.code);
        for (const auto& [term, text] : english->terms) {
            const auto it = language.terms.find(term);
            if (it == language.terms.end()) {
                ADD_FAILURE() << "lacks " << term;
                continue;
            }
            EXPECT_NE(it->second.find_first_not_of(" \t\n"), std::string::npos)
                << term << " is empty";
        }
        for (const auto& [term, text] : language.terms)
            EXPECT_TRUE(english->terms.count(term)) << term << " is not an English term";
    }
}

TEST_F(ShippedLanguagesTest, EnglishHasEveryTermTheAppAsksFor) {
    std::vector<std::string> terms;
    for (const std::string_view key :
         {GameConstants::OUT_OF_ENERGY_TEXT, GameConstants::OUT_OF_AMMO_TEXT,
          GameConstants::OUT_OF_ENERGY_CONTENT_TEXT, GameConstants::OUT_OF_AMMO_CONTENT_TEXT,
          GameConstants::RELOAD_TEXT, GameConstants::RECHARGE_TEXT,
          GameConstants::ADS_UNAVAIL_TITLE_TEXT, GameConstants::ADS_UNAVAIL_MESSAGE_TEXT,
          GameConstants::TAP_TO_SHOCK, GameConstants::TAP_TO_FIRE}) {
        terms.emplace_back(key);
    }
    terms.insert(terms.end(), {"key_alert", "key_camera_permission_message"});
    for (int i = 0; i < 10; ++i) {
        terms.push_back("noti_title_" + std::to_string(i));
        terms.push_back("noti_message_" + std::to_string(i));
    }
    for (const std::string& term : terms)
        EXPECT_TRUE(english->terms.count(term)) << term;
}

TEST_F(ShippedLanguagesTest, EveryGunHasANameOfItsOwnInEveryLanguage) {
    platform::Resources resources(GUNSIM_ASSETS_DIR);
    auto database = GunDatabase::LoadAsset(resources, GameConstants::GUN_DATABASE_FILE_PATH);
    ASSERT_TRUE(database) << database.Error();
    ASSERT_FALSE(database.Value()->data.empty());
    for (const GunConfig& gun : database.Value()->data)
        EXPECT_TRUE(english->terms.count(gun.NameTerm())) << gun.NameTerm() << " " << gun.name;
    for (const Language& language : Languages()) {
        std::set<std::string> names;
        for (const GunConfig& gun : database.Value()->data) {
            const auto it = language.terms.find(gun.NameTerm());
            if (it != language.terms.end()) {
                EXPECT_TRUE(names.insert(it->second).second)
                    << language.code << ": two guns are called " << it->second;
            }
        }
    }
}

}  // namespace
