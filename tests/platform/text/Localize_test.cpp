/*
 * Checks that a Localize component keeps the Text on its object in step with its term and with the
 * current language. The fixture registers a Localization with the engine's backends before any
 * label is made, and the tests then change the term or the language and read the text back. A
 * LogCapture in the fixture catches the report about an object that lacks a Text.
 */
#include "platform/text/Localize.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/text/Text.h"
#include "support/LogCapture.h"

namespace {

using namespace platform;

class LocalizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<Language> languages(2);
        languages[0] = {"en", "English", false, {{"key_ok", "OK"}, {"key_back", "Back"}}};
        // French has no "key_back", which lets a test switch into a language that misses a term.
        languages[1] = {"fr", "Français", false, {{"key_ok", "D'accord"}}};
        // The engine takes ownership, and the fixture keeps a plain pointer that is good for as
        // long as the engine lives.
        localization = &engine.GetBackends().Register<Localization>(
            std::make_unique<Localization>(std::move(languages)));
    }

    // A text bound to a term, made switched off so that the term is set before it comes alive,
    // as a template does.
    Text& Bound(const std::string& term) {
        GameObject& object = engine.CreateObject("label", nullptr, TransformKind::Rect);
        object.SetActive(false);
        auto& text = object.AddComponent<Text>();
        object.AddComponent<Localize>().term = term;
        object.SetActive(true);
        return text;
    }

    Engine engine;
    Localization* localization = nullptr;
    LogCapture log;
};

TEST_F(LocalizeTest, TheTextFollowsTheTermAndEveryLanguageChange) {
    struct Step {
        const char* language;  // null: keep the current one
        const char* term;      // null: keep the current one
        const char* shown;
    };
    // The steps build on each other: the third still runs in French, so "key_back" shows its key,
    // and the fourth turns it into "Back" by changing the language alone.
    const Step steps[] = {
        {nullptr, nullptr, "OK"},          {"fr", nullptr, "D'accord"},
        {nullptr, "key_back", "key_back"},  // a term the language lacks shows its key
        {"en", nullptr, "Back"},           {nullptr, "key_ok", "OK"},
    };
    Text& text = Bound("key_ok");
    auto& localize = *text.GetGameObject().GetComponent<Localize>();
    for (const Step& step : steps) {
        if (step.language)
            localization->SetCurrentLanguage(step.language);
        if (step.term)
            localize.SetTerm(step.term);
        EXPECT_EQ(text.GetText(), step.shown)
            << (step.language ? step.language : "") << (step.term ? step.term : "");
    }
}

TEST_F(LocalizeTest, ADestroyedBindingHearsNoMoreChanges) {
    Text& text = Bound("key_ok");
    Text& other = Bound("key_ok");
    // The reference text must not be used from here on, so the check reads other, whose binding
    // has to survive the loss of its neighbour.
    engine.Destroy(text.GetGameObject());
    engine.Tick(1.0 / 60);
    localization->SetCurrentLanguage("fr");
    EXPECT_EQ(other.GetText(), "D'accord");
}

TEST_F(LocalizeTest, WithoutATextTheBindingIsReportedAndHarmless) {
    GameObject& object = engine.CreateObject("noText", nullptr, TransformKind::Rect);
    // SetTerm is called on a live object with no Text to write to, and the language change below
    // must pass over it without a crash.
    object.AddComponent<Localize>().SetTerm("key_ok");
    EXPECT_TRUE(log.Contains("Localize on 'noText'"));
    localization->SetCurrentLanguage("fr");
}

}  // namespace
