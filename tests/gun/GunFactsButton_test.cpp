/*
 * Opens the gun screen, taps its info button and checks the popup that lands on top of the stack.
 * One helper does the tap and returns the card, or null when there is none, so each test asserts
 * on the pointer before reading its fields. One test reads shipped records as they are; the other
 * strips a fixture-owned copy of its facts.
 */
#include "gun/GunFactsButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gun/GunFixture.h"
#include "platform/text/Localize.h"
#include "platform/text/Text.h"
#include "platform/ui/UIButton.h"
#include "popups/GunFactsPopup.h"

namespace {

class GunFactsButtonTest : public GunScreenFixture {
protected:
    void SetUp() override { StartScreen(); }

    GunFactsPopup* OpenCard(const GunConfig& gun) {
        Open(gun);
        platform::GameObject* info = engine->FindActiveObject("infoButton");
        EXPECT_NE(info, nullptr);
        // EXPECT_NE records the failure but carries on, so this return keeps the next line from
        // dereferencing null.
        if (!info)
            return nullptr;
        auto* button = info->GetComponent<platform::UIButton>();
        button->PointerDown();
        button->PointerUp(true);
        Frames(kSettleFrames);
        return TopPopup<GunFactsPopup>();
    }
    static bool RowShown(const platform::Component* value) {
        // The row is the value's parent object, and a row under an inactive ancestor counts as
        // hidden too.
        return value->GetGameObject().Parent()->ActiveInHierarchy();
    }
};

// The card shows the gun on screen, with the firearm's or the stun gun's words for its figures;
// the rate is the gun's own, in shots a minute.
TEST_F(GunFactsButtonTest, TheInfoButtonStacksTheCardOfTheGunOnScreen) {
    struct Case {
        int32_t id = 0;
        const char* calibreLabel = "";
        const char* calibre = "";
        const char* capacity = "";
        const char* rate = "";
    };
    for (const Case& c : {Case{10, "key_fact_calibre", "9×19 mm", "15 rounds", "300 per minute"},
                          Case{50, "key_fact_output", "25 kV", "20 shocks", "240 per minute"}}) {
        SCOPED_TRACE(c.id);
        // Without this, a line logged on an earlier pass could satisfy the Contains check below.
        log.Clear();
        const GunConfig& gun = *Service<GameDataController>().FindGun(c.id);
        GunFactsPopup* card = OpenCard(gun);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->gunName->Term(), gun.NameTerm());
        EXPECT_EQ(card->calibreLabel->Term(), c.calibreLabel);
        EXPECT_EQ(card->calibreValue->GetText(), c.calibre);
        EXPECT_EQ(card->capacityValue->GetText(), c.capacity);
        EXPECT_EQ(card->rateValue->GetText(), c.rate);
        EXPECT_EQ(card->factLine->Term(), "key_gun_fact_" + std::to_string(c.id));
        EXPECT_TRUE(log.Contains("Gun facts " + std::to_string(c.id) + ": "));
        EXPECT_EQ(StackedPopups(), std::vector<std::string>{"GunFactsPopup"});
        card->closeButton->PointerDown();
        card->closeButton->PointerUp(true);
        Frames(kSettleFrames);
        EXPECT_TRUE(StackedPopups().empty()) << "its close button closes it";
        Close();
    }
}

TEST_F(GunFactsButtonTest, AGunTheCatalogueTellsNoMoreAboutShowsNoEmptyRows) {
    MakeGun(10, 12, 2);
    // MakeGun returns a const reference, so the change goes through configs, whose last entry is
    // the copy just made.
    configs.back()->facts = std::nullopt;
    GunFactsPopup* card = OpenCard(*configs.back());
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(RowShown(card->kindValue));
    EXPECT_FALSE(RowShown(card->calibreValue));
    EXPECT_FALSE(RowShown(card->actionValue));
    EXPECT_TRUE(RowShown(card->capacityValue));
    EXPECT_EQ(card->capacityValue->GetText(), "12 rounds");
    // The rate of 2 shots a second times 60 gives 120.
    EXPECT_EQ(card->rateValue->GetText(), "120 per minute");
}

}  // namespace
