// Right-to-left translations: FriBidi's reordering in the localization, the direction and
// alignment of texts, and Arabic drawn joined by SDL_ttf's HarfBuzz.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/base/Utf8.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/HeadlessSdlTest.h"
#include "platform/sdl/SdlHeadless.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/text/BidiText.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/UITestScene.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Arabic words, spelt out so that the expected orders can be read.
const std::string kNumber = "العدد";  // "the number"
const std::string kPistol = "مسدس";
const std::string kBullets = "رصاص";

// Both languages hold the same string, so a difference between their results can come only from
// the right-to-left flag.
Localization Languages(const std::string& arabicTerm) {
    return Localization({{"en", "English", false, {{"term", arabicTerm}}},
                         {"ar", "العربية", true, {{"term", arabicTerm}}}});
}

TEST(RightToLeftTest, TranslationsComeInTheOrderOfARightToLeftRun) {
    struct Case {
        const char* name;
        std::string logical;
        // What the lookup gives while Arabic is current. For " AK-47" after an Arabic word the
        // Latin part is reversed to " 74-KA". For "A (b)" a plain reversal would be ")b( A"; the
        // brackets are swapped as well, which gives "(b) A".
        std::string expected;
    };
    // Arabic stays in logical order for HarfBuzz to join; numbers and Latin words are turned
    // round, and the right-to-left run turns them back.
    const Case cases[] = {
        {"Arabic alone keeps its order", kPistol, kPistol},
        {"a number in Arabic", kNumber + " 123", kNumber + " 321"},
        {"a number first", "123 " + kNumber, "321 " + kNumber},
        {"a Latin name with digits", kPistol + " AK-47", kPistol + " 74-KA"},
        {"brackets round a number belong to the Arabic", kBullets + " (12)", kBullets + " (21)"},
        {"brackets in a Latin phrase are written as they stand", kNumber + " A (b)",
         kNumber + " (b) A"},
        {"each line on its own", kNumber + " 12\n" + kNumber + " 34",
         kNumber + " 21\n" + kNumber + " 43"},
        {"Latin alone is untouched", "Settings (2) ok", "Settings (2) ok"},
        {"digits alone are untouched", "12/30", "12/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built afresh for each case, so no chosen language carries over from the case before.
        Localization localization = Languages(c.logical);
        localization.SetCurrentLanguage("ar");
        EXPECT_EQ(localization.GetTermTranslation("term"), c.expected);
        // RightToLeftFix::Off hands back the stored string, for callers that need the logical
        // order.
        EXPECT_EQ(localization.GetTermTranslation("term", RightToLeftFix::Off), c.logical);
        localization.SetCurrentLanguage("en");
        EXPECT_EQ(localization.GetTermTranslation("term"), c.logical)
            << "a left-to-right language is never reordered";
    }
}

// The run goes to SDL_ttf, which takes valid UTF-8 only: an overlong NUL would end the text there.
TEST(RightToLeftTest, BrokenUtf8StaysReadable) {
    // The damage sits between two intact words, so the checks below can tell replacing the bad
    // bytes from cutting the text off at the first of them.
    const std::string broken = kNumber + "\xC3 12\xE2\x82 \xC0\x80 \xED\xA0\x80 \x80" + kPistol;
    const std::string fixed = BidiText::ToRightToLeftRun(broken);
    EXPECT_TRUE(BidiText::HasRightToLeftLetters(fixed));
    EXPECT_NE(fixed.find(kNumber), std::string::npos);
    EXPECT_NE(fixed.find(kPistol), std::string::npos);
    // Searches the whole std::string by its length, so a NUL in the middle would be found.
    EXPECT_EQ(fixed.find('\0'), std::string::npos);
    // Steps through the result one character at a time. ASSERT stops at the first bad sequence,
    // and the difference of the two sizes is its byte offset.
    for (std::string_view rest = fixed; !rest.empty();) {
        const Utf8::Decoded decoded = Utf8::Decode(rest);
        ASSERT_TRUE(decoded.valid) << "at byte " << fixed.size() - rest.size();
        rest.remove_prefix(decoded.length);
    }
}

TEST(RightToLeftTest, TextsWithRightToLeftLettersRunAndAlignRightToLeft) {
    struct Case {
        const char* name;
        std::string text;
        // Empty means that the letters decide; a value overrides them.
        std::optional<TextDirection> direction;
        TextAlignment alignment;
        TextDirection expectedDirection;
        // When the letters make a text right-to-left, only the horizontal half is mirrored:
        // UpperLeft becomes UpperRight and LowerRight becomes LowerLeft, while MiddleCenter has no
        // side to swap. A set direction of LeftToRight leaves the alignment alone even for Arabic
        // letters.
        TextAlignment expectedAlignment;
    };
    const Case cases[] = {
        {"Arabic starts at the right",
         kNumber + " 321",
         {},
         TextAlignment::UpperLeft,
         TextDirection::RightToLeft,
         TextAlignment::UpperRight},
        {"and ends at the left",
         kNumber,
         {},
         TextAlignment::LowerRight,
         TextDirection::RightToLeft,
         TextAlignment::LowerLeft},
        {"centred stays centred",
         kNumber,
         {},
         TextAlignment::MiddleCenter,
         TextDirection::RightToLeft,
         TextAlignment::MiddleCenter},
        {"Latin is untouched",
         "Gun 12",
         {},
         TextAlignment::MiddleLeft,
         TextDirection::LeftToRight,
         TextAlignment::MiddleLeft},
        {"a set direction wins", kNumber, TextDirection::LeftToRight, TextAlignment::MiddleLeft,
         TextDirection::LeftToRight, TextAlignment::MiddleLeft},
    };
    UITestScene scene;
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& text =
            scene.engine.CreateObject("label", &canvas, TransformKind::Rect).AddComponent<Text>();
        text.SetText(c.text);
        text.direction = c.direction;
        text.alignment = c.alignment;
        // Style() works out the effective values, whereas the fields on the component keep what
        // was set.
        const TextStyle style = text.Style();
        EXPECT_EQ(style.direction, c.expectedDirection);
        EXPECT_EQ(style.alignment, c.expectedAlignment);
    }
}

// Measures real pixels: labels are placed at different canvas heights, one frame is drawn, and
// InkAt then reports which columns of a band contain text.
class RightToLeftDrawingTest : public HeadlessSdlTest {
protected:
    // A white text 160 reference pixels high in a band across the screen at canvas height y.
    Text& Label(GameObject& canvas, const std::string& utf8, float y) {
        GameObject& object = scene.engine.CreateObject("label", &canvas, TransformKind::Rect);
        object.GetRectTransform()->anchoredPosition = {0, y};
        // 300 reference pixels are 150 on screen, more than the 120 rows that InkAt scans.
        object.GetRectTransform()->sizeDelta = {1000, 300};
        auto& text = object.AddComponent<Text>();
        text.SetText(utf8);
        text.fontSize = 160;
        text.wrap = false;
        return text;
    }

    // left and right stay at -1 when nothing was drawn in the band, so a test has to rule that out
    // before it trusts gaps.
    struct Ink {
        int left = -1;
        int right = -1;
        int gaps = 0;  // empty columns between the first and the last inked one
    };
    // The inked columns of the band of screen rows around canvas height y.
    Ink InkAt(float y) {
        // Canvas heights grow upwards from the middle and two reference pixels make one screen
        // pixel, so y = 600 lies at row 480 - 300 = 180 and the band covers rows 120 to 239. For y
        // = 200 it covers 320 to 439, so the bands of neighbouring labels do not overlap.
        const int top = static_cast<int>(480 - y / 2) - 60;
        Ink ink;
        int lastInked = -1;
        for (int x = 0; x < 540; ++x) {
            bool inked = false;
            // One bright pixel is enough to ink a column, so the scan down stops there. Red alone
            // will do because the text is white on a black background.
            for (int row = top; row < top + 120 && !inked; ++row)
                inked = headless->PixelAt(x, row).r > 0.5f;
            if (!inked)
                continue;
            // The first inked column sets left; later ones add the empty columns they skipped. Ink
            // at 10 and then at 14 adds 14 - 10 - 1 = 3.
            if (ink.left < 0)
                ink.left = x;
            else
                ink.gaps += x - lastInked - 1;
            lastInked = x;
            ink.right = x;
        }
        return ink;
    }
};

TEST_F(RightToLeftDrawingTest, ArabicIsDrawnJoinedAndFromTheRight) {
    // Without a renderer the next line would dereference an empty headless.
    ASSERT_TRUE(headless);
    SceneRenderer drawing(scene.engine, headless->GetRenderer());
    // InkAt counts bright pixels, so the background has to be black.
    drawing.clearColor = {0, 0, 0, 1};
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    Localization localization = Languages(kNumber + " 123");
    localization.SetCurrentLanguage("ar");
    const std::string seens = "سسس";  // three joining letters with no dots
    // The alignment says left, but the letters turn it to the right, which the check on
    // joined.left relies on.
    Label(canvas, seens, 600).alignment = TextAlignment::MiddleLeft;
    // The same letters forced left to right serve as the counterexample: if they too came out
    // without gaps, the check for joined letters would prove nothing.
    Label(canvas, seens, 200).direction = TextDirection::LeftToRight;
    // Appears in the screenshot for a human to look at; its band is not measured.
    Label(canvas, localization.GetTermTranslation("term"), -200);
    Label(canvas, "Gun 12", -600).alignment = TextAlignment::MiddleLeft;
    // Has to come after the labels are set up and before any pixel is read.
    scene.Tick();
    const auto shot = headless->GetRenderer().Screenshot(
        std::filesystem::path(::testing::TempDir()) / "gunsim-RightToLeft.png");
    EXPECT_TRUE(shot) << shot.Error();

    const Ink joined = InkAt(600);
    const Ink unshaped = InkAt(200);
    const Ink latin = InkAt(-600);
    // An empty band would also have zero gaps and would pass the next check, so ink has to be
    // proved first.
    ASSERT_GE(joined.left, 0);
    EXPECT_EQ(joined.gaps, 0) << "the letters join into one stroke";
    EXPECT_GT(unshaped.gaps, 0) << "drawn left to right they stand apart";
    // The screen is 540 columns wide, so 270 is its middle: the whole word lies in the right half.
    EXPECT_GT(joined.left, 270) << "a left alignment puts Arabic at the right edge";
    EXPECT_LT(latin.left, 60) << "Latin keeps its left alignment";
}

}  // namespace
}  // namespace platform
