#include "platform/text/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/BidiText.h"

namespace platform {

namespace {
constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> kAlignments{{
    {"UpperLeft", TextAlignment::UpperLeft},
    {"UpperCenter", TextAlignment::UpperCenter},
    {"UpperRight", TextAlignment::UpperRight},
    {"MiddleLeft", TextAlignment::MiddleLeft},
    {"MiddleCenter", TextAlignment::MiddleCenter},
    {"MiddleRight", TextAlignment::MiddleRight},
    {"LowerLeft", TextAlignment::LowerLeft},
    {"LowerCenter", TextAlignment::LowerCenter},
    {"LowerRight", TextAlignment::LowerRight},
}};
}  // namespace

std::optional<TextAlignment> Text::ParseAlignment(std::string_view name) {
    for (const auto& [key, value] : kAlignments) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

TextDirection Text::Direction() const {
    return DirectionOf(text);
}

TextDirection Text::DirectionOf(std::string_view shown) const {
    return direction.value_or(BidiText::HasRightToLeftLetters(shown) ? TextDirection::RightToLeft
                                                                     : TextDirection::LeftToRight);
}

TextStyle Text::Style() const {
    return StyleOf(text);
}

TextStyle Text::StyleOf(std::string_view shown) const {
    TextStyle style;
    style.font = font;
    style.fontSize = fontSize;
    style.color = color;
    style.alignment = alignment;
    style.wrap = wrap;
    style.direction = DirectionOf(shown);
    if (style.direction == TextDirection::RightToLeft && mirrorAlignment) {
        const int column = static_cast<int>(alignment) % 3;
        const int row = static_cast<int>(alignment) / 3;
        style.alignment = static_cast<TextAlignment>(row * 3 + (2 - column));
    }
    return style;
}

void Text::SetUpcomingTexts(std::vector<std::string> texts) {
    _upcoming = std::move(texts);
    _upcomingLayouts.assign(_upcoming.size(), TextLayout{});
    _nextToPrepare = 0;
}

int Text::MinPixels(float scale) const {
    constexpr float kDefaultShrink = 0.6f;
    const float smallest = minFontSize > 0 ? minFontSize : fontSize * kDefaultShrink;
    return std::max(1, static_cast<int>(std::lround(smallest * scale)));
}

namespace {
bool SameBox(const TextBox& a, const TextBox& b) {
    return a.size == b.size && a.pixels == b.pixels && a.minPixels == b.minPixels &&
           a.wrap == b.wrap;
}
}  // namespace

void Text::FitShown(Renderer& renderer, std::string_view shown, const TextBox& box,
                    TextLayout& out) const {
    TextStyle measured = StyleOf(shown);
    FitText(
        shown, box,
        [&](std::string_view line, int pixels) {
            measured.fontSize = static_cast<float>(pixels);
            return renderer.MeasureText(line, measured);
        },
        out);
}

void Text::Fit(Renderer& renderer, const TextBox& box) {
    if (_fitted && _fittedText == text && _fittedFont == font && SameBox(_fittedBox, box))
        return;
    // A counter's next number was fitted as it was made ready: taking that fit measures nothing
    // as the number changes, at every shot.
    const auto upcoming = std::find(_upcoming.begin(), _upcoming.end(), text);
    const TextLayout* ready =
        upcoming == _upcoming.end() || _upcomingFont != font || !SameBox(_upcomingBox, box)
            ? nullptr
            : &_upcomingLayouts[static_cast<size_t>(upcoming - _upcoming.begin())];
    if (ready && ready->pixels > 0)
        _layout = *ready;
    else
        FitShown(renderer, text, box, _layout);
    _fitted = true;
    _fittedText.assign(text);
    _fittedFont.assign(font);
    _fittedBox = box;
}

void Text::Draw(Renderer& renderer, const Affine2D& canvasToScreen, float alpha) {
    const Affine2D toScreen = canvasToScreen * GetTransform().WorldMatrix();
    const Rect rect = DrawRect();
    const float scaleX = std::hypot(toScreen.a, toScreen.b);
    const float scaleY = std::hypot(toScreen.c, toScreen.d);
    if (scaleY <= 0)
        return;
    const Color tint = Tinted(alpha);
    const TextBox box{{rect.width * scaleX, rect.height * scaleY},
                      std::max(1, static_cast<int>(std::lround(fontSize * scaleY))),
                      MinPixels(scaleY),
                      wrap};
    // The shown text is fitted first: a counter drawn from its digits that shrank to fit its box
    // has them made ready at the size it is drawn at too.
    if (!text.empty())
        Fit(renderer, box);
    const int shownPixels = text.empty() ? 0 : _layout.pixels;
    // A text fading in or out is drawn in a new colour every frame: its upcoming texts are
    // prepared in the colour it settles in, not in each of those. Each is fitted to the box once,
    // and prepared as its fit lays it out, which is how it is drawn when it is shown.
    const bool settled = tint == _lastTint;
    _lastTint = tint;
    if (settled && !_upcoming.empty()) {
        if (_upcomingFont != font || !SameBox(_upcomingBox, box)) {
            _upcomingLayouts.assign(_upcoming.size(), TextLayout{});
            _upcomingFont.assign(font);
            _upcomingBox = box;
        }
        const size_t count = std::min(
            _upcoming.size(),
            std::max(kPreparedPerDraw, (_upcoming.size() + kDrawsPerRound - 1) / kDrawsPerRound));
        for (size_t i = 0; i < count; ++i) {
            const std::string& upcoming = _upcoming[_nextToPrepare];
            TextLayout& layout = _upcomingLayouts[_nextToPrepare];
            _nextToPrepare = (_nextToPrepare + 1) % _upcoming.size();
            if (layout.pixels == 0)
                FitShown(renderer, upcoming, box, layout);
            TextStyle upcomingStyle = StyleOf(upcoming);
            upcomingStyle.color = tint;
            upcomingStyle.wrap = false;
            upcomingStyle.fontSize = static_cast<float>(layout.pixels) / scaleY;
            renderer.PrepareText(layout.lines, toScreen, rect, upcomingStyle);
            if (shownPixels > 0 && shownPixels < layout.pixels) {
                upcomingStyle.fontSize = static_cast<float>(shownPixels) / scaleY;
                renderer.PrepareText(layout.lines, toScreen, rect, upcomingStyle);
            }
        }
    }
    if (text.empty())
        return;
    _screenBox = MapRect(toScreen, rect);
    // The fit chose the size and the breaks: the renderer draws the lines as they are.
    TextStyle style = Style();
    style.color = tint;
    style.fontSize = static_cast<float>(_layout.pixels) / scaleY;
    style.wrap = false;
    renderer.DrawText(_layout.lines, toScreen, rect, style);
}

void Text::BindFields(FieldBinder& fields) {
    Graphic::BindFields(fields);
    fields.Bind("text", text);
    fields.Bind("fontSize", fontSize);
    fields.Bind("minFontSize", minFontSize);
    fields.Bind("font", font);
    fields.Bind("wrap", wrap);
    fields.Bind("alignment", _alignmentName);
    fields.Bind("mirrorAlignment", mirrorAlignment);
}

void Text::OnCreated() {
    if (_alignmentName.empty())
        return;
    if (const auto parsed = ParseAlignment(_alignmentName)) {
        alignment = *parsed;
    } else {
        EngineLog::Error("text on " + GetGameObject().Name() + ": unknown alignment '" +
                         _alignmentName + "', centred instead");
    }
}

}  // namespace platform
