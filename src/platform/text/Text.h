#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Graphic.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextFit.h"

namespace platform {

// A UTF-8 text drawn in its object's rectangle. Texts let the finger through by default, so a
// label never steals the press of the button it sits on.
class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    std::string text;
    float fontSize = 40;
    std::string font = "Fonts/DejaVuSans";
    // The smallest size the text shrinks to so as to fit its box; 0 for three fifths of its size.
    float minFontSize = 0;
    // Whether the text may take more lines to fit its box; it breaks them only between words.
    bool wrap = true;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // None: from the text. A text with right-to-left letters (a translation that the
    // localization put into display order) is drawn as a right-to-left run, and its left and
    // right alignments swap, so it starts at the right edge; any other text is left to right.
    std::optional<TextDirection> direction;
    // Off where a right-to-left text lines up with left-to-right ones, as in a list of language
    // names: it keeps the alignment it was given.
    bool mirrorAlignment = true;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }
    TextDirection Direction() const;
    TextStyle Style() const;
    // The texts this one is about to show, or is drawn from (a counter's ten digits). The
    // renderer makes them ready when this text is drawn, and keeps them ready while it is drawn,
    // so a change to one of them rasterises nothing. Replaces the texts given before; none stops
    // the preparing.
    void SetUpcomingTexts(std::vector<std::string> texts);
    const std::vector<std::string>& UpcomingTexts() const { return _upcoming; }

    void Draw(Renderer& renderer, const Affine2D& canvasToScreen, float alpha) override;
    // How the text was laid out when it was last drawn, and its box on the screen then (pixels,
    // x and y the top left); null before its first draw.
    const TextLayout* DrawnLayout() const { return _fitted ? &_layout : nullptr; }
    const Rect& DrawnScreenBox() const { return _screenBox; }
    // The smallest size it may take, in pixels on a screen of that scale.
    int MinPixels(float scale) const;
    void BindFields(FieldBinder& fields) override;

    // "UpperLeft" to "LowerRight", as templates name them.
    static std::optional<TextAlignment> ParseAlignment(std::string_view name);

protected:
    void OnCreated() override;

private:
    // Renderers keep a text two seconds after it was last drawn or prepared. The upcoming texts
    // are prepared a few at a draw, the nearest first, so that making them ready is spread over
    // frames (a number costs the software renderer about a tenth of a millisecond the first
    // time), and each is prepared again within a second of drawing.
    static constexpr size_t kPreparedPerDraw = 16;
    static constexpr size_t kDrawsPerRound = 60;

    // The direction and style this text has when it shows the given text.
    TextDirection DirectionOf(std::string_view shown) const;
    TextStyle StyleOf(std::string_view shown) const;

    // Fits the text to its box at the screen's scale, unless the last fit was of the same.
    void Fit(Renderer& renderer, const TextBox& box);
    void FitShown(Renderer& renderer, std::string_view shown, const TextBox& box,
                  TextLayout& out) const;

    std::string _alignmentName;
    // The last fit and what it was of: a text that stays as it is measures nothing again.
    TextLayout _layout;
    bool _fitted = false;
    std::string _fittedText;
    std::string _fittedFont;
    TextBox _fittedBox;
    Rect _screenBox;
    std::vector<std::string> _upcoming;
    // Their fits, in the same order (none yet: a size of 0), to the box and font they were of.
    std::vector<TextLayout> _upcomingLayouts;
    TextBox _upcomingBox;
    std::string _upcomingFont;
    // The upcoming text the next draw prepares first.
    size_t _nextToPrepare = 0;
    Color _lastTint;
};

}  // namespace platform
