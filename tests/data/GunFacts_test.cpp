/*
 * Checks how a gun's facts are read from its JSON entry, first on small hand-written entries and
 * then on the shipped database. The table pairs each entry with the facts expected and with
 * whether a problem is logged, which tells a gun without facts from one with damaged facts, as
 * both read as none. The shipped guns are then held to rules that tie their facts to gun type and
 * translations, and are written out and read again.
 */
#include "data/GunFacts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/GunDatabase.h"
#include "platform/assets/Resources.h"
#include "platform/text/Localization.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

TEST(GunFactsTest, AKindAnActionAndACalibreOrOutputAreTheFactsAndAnythingElseIsNone) {
    struct Case {
        const char* entry = "";
        std::optional<GunFacts> facts;
        // True when facts are there but unusable; absent or null facts are no mistake and must log
        // nothing.
        bool logged = false;
    };
    // A card needs a calibre or an output, but not both: kind and action alone are refused, and so
    // is calibre "c" together with outputKv 5. Outputs of 0 and 2.5 are refused as well.
    const Case cases[] = {
        {R"({"id": 1})", std::nullopt, false},
        {R"({"facts": null})", std::nullopt, false},
        {R"({"facts": {"kind": "pistol", "action": "semi_auto", "calibre": "9×19 mm"}})",
         GunFacts{.kind = "pistol", .action = "semi_auto", .calibre = "9×19 mm", .outputKv = 0},
         false},
        {R"({"facts": {"kind": "stun_gun", "action": "contact", "outputKv": 50}})",
         GunFacts{.kind = "stun_gun", .action = "contact", .calibre = "", .outputKv = 50}, false},
        {R"({"facts": "pistol"})", std::nullopt, true},
        {R"({"facts": {"action": "pump", "calibre": "12/70"}})", std::nullopt, true},
        {R"({"facts": {"kind": "", "action": "pump", "calibre": "12/70"}})", std::nullopt, true},
        {R"({"facts": {"kind": "shotgun", "action": "pump"}})", std::nullopt, true},
        {R"({"facts": {"kind": "a", "action": "b", "calibre": "c", "outputKv": 5}})", std::nullopt,
         true},
        {R"({"facts": {"kind": "a", "action": "b", "calibre": 9}})", std::nullopt, true},
        {R"({"facts": {"kind": "a", "action": "b", "outputKv": 0}})", std::nullopt, true},
        {R"({"facts": {"kind": "a", "action": "b", "outputKv": 2.5}})", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const LogCapture capture;
        EXPECT_EQ(ReadGunFacts(nlohmann::json::parse(c.entry), "gun 7"), c.facts);
        EXPECT_EQ(capture.Contains("gun 7: facts"), c.logged);
    }
}

// Every shipped gun has a card whose every term is translated in every language, and the facts
// survive the database's own writing.
TEST(GunFactsTest, EveryShippedGunHasFactsTranslatedInEveryLanguageAndKeepsThemThroughJson) {
    platform::Resources resources(GUNSIM_ASSETS_DIR);
    auto shipped = GunDatabase::LoadAsset(resources, "Database/GunDatabase");
    ASSERT_TRUE(shipped) << shipped.Error();
    const auto localization =
        platform::Localization::LoadFolder(std::string(GUNSIM_ASSETS_DIR) + "/Localization");
    // A folder that loaded no languages would let the loops below pass without checking a term, so
    // the number is pinned first.
    ASSERT_EQ(localization->Languages().size(), 9u);
    for (const GunConfig& gun : shipped.Value()->data) {
        SCOPED_TRACE(gun.name);
        ASSERT_TRUE(gun.facts);
        // Stun guns have an output and no calibre, the other types a calibre and no output.
        EXPECT_EQ(gun.facts->calibre.empty(), gun.type == GunType::STUN);
        EXPECT_EQ(gun.facts->outputKv > 0, gun.type == GunType::STUN);
        for (const auto& language : localization->Languages()) {
            SCOPED_TRACE(language.code);
            for (const std::string& term : {gun.facts->KindTerm(), gun.facts->ActionTerm(),
                                            "key_gun_fact_" + std::to_string(gun.id)}) {
                const auto found = language.terms.find(term);
                ASSERT_NE(found, language.terms.end()) << term;
                EXPECT_FALSE(found->second.empty()) << term;
            }
        }
    }
    TempDir copy;
    copy.Write("Database/Guns.json", shipped.Value()->ToJson().dump());
    platform::Resources again(copy.Path());
    auto reread = GunDatabase::LoadAsset(again, "Database/Guns");
    ASSERT_TRUE(reread) << reread.Error();
    // The loop below uses one index for both lists, so their sizes must match first.
    ASSERT_EQ(reread.Value()->data.size(), shipped.Value()->data.size());
    for (size_t i = 0; i < reread.Value()->data.size(); ++i)
        EXPECT_EQ(reread.Value()->data[i].facts, shipped.Value()->data[i].facts);
}

}  // namespace
