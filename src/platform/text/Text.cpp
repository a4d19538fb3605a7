#include "platform/text/Text.h"

#include <algorithm>
#include <array>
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
    _nextToPrepare = 0;
}

void Text::Draw(Renderer& renderer, const Affine2D& canvasToScreen, float alpha) {
    const Affine2D toScreen = canvasToScreen * GetTransform().WorldMatrix();
    const Rect rect = DrawRect();
    const Color tint = Tinted(alpha);
    // A text fading in or out is drawn in a new colour every frame: its upcoming texts are
    // prepared in the colour it settles in, not in each of those.
    const bool settled = tint == _lastTint;
    _lastTint = tint;
    if (settled && !_upcoming.empty()) {
        const size_t count = std::min(
            _upcoming.size(),
            std::max(kPreparedPerDraw, (_upcoming.size() + kDrawsPerRound - 1) / kDrawsPerRound));
        for (size_t i = 0; i < count; ++i) {
            const std::string& upcoming = _upcoming[_nextToPrepare];
            _nextToPrepare = (_nextToPrepare + 1) % _upcoming.size();
            TextStyle style = StyleOf(upcoming);
            style.color = tint;
            renderer.PrepareText(upcoming, toScreen, rect, style);
        }
    }
    if (text.empty())
        return;
    TextStyle style = Style();
    style.color = tint;
    renderer.DrawText(text, toScreen, rect, style);
}

void Text::BindFields(FieldBinder& fields) {
    Graphic::BindFields(fields);
    fields.Bind("text", text);
    fields.Bind("fontSize", fontSize);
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
