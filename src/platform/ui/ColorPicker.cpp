#include "platform/ui/ColorPicker.h"

#include <cmath>

#include "platform/assets/FieldBinder.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/render/CanvasScene.h"
#include "platform/render/RawImage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/PointerDispatcher.h"

namespace platform {

namespace {
constexpr int kHueSteps = 256;
constexpr int kSvSize = 96;
}  // namespace

ColorPicker::ColorPicker() = default;
ColorPicker::~ColorPicker() = default;

Color ColorPicker::FromHsv(float hue, float saturation, float value) {
    const float h = (hue >= 1.0f ? 0.0f : Clamp01(hue)) * 6.0f;
    const float s = Clamp01(saturation);
    const float v = Clamp01(value);
    const int sector = static_cast<int>(h);
    const float f = h - static_cast<float>(sector);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

Color ColorPicker::GetColor() const {
    Color c = FromHsv(_hue, _saturation, _value);
    c.a = alpha;
    return c;
}

void ColorPicker::SetHsv(float hue, float saturation, float value) {
    hue = Clamp01(hue);
    saturation = Clamp01(saturation);
    value = Clamp01(value);
    if (hue == _hue && saturation == _saturation && value == _value)
        return;
    _hue = hue;
    _saturation = saturation;
    _value = value;
    PaintSaturationValue();
    PlaceHandles();
    _changed.Invoke(GetColor());
}

void ColorPicker::BindFields(FieldBinder& fields) {
    UISelectable::BindFields(fields);
    fields.Bind("hueStrip", hueStrip);
    fields.Bind("svArea", svArea);
    fields.Bind("hueHandle", hueHandle);
    fields.Bind("svHandle", svHandle);
    fields.Bind("horizontalHue", horizontalHue);
    fields.Bind("alpha", alpha);
}

void ColorPicker::OnCreated() {
    _hueImage = hueStrip;
    _svImage = svArea;
    PaintHue();
    PaintSaturationValue();
    PlaceHandles();
}

void ColorPicker::OnDestroyed() {
    // The pictures' images may outlive this component by a moment; they must not draw freed
    // textures.
    if (RawImage* image = _hueImage.Get(); image && image->texture == _hueTexture.get())
        image->texture = nullptr;
    if (RawImage* image = _svImage.Get(); image && image->texture == _svTexture.get())
        image->texture = nullptr;
}

void ColorPicker::OnPointerDown() {
    Vec2 at;
    if (hueStrip && LocalPoint(*hueStrip, at)) {
        _drag = Drag::Hue;
    } else if (svArea && LocalPoint(*svArea, at)) {
        _drag = Drag::SaturationValue;
    } else {
        _drag = Drag::None;
        return;
    }
    WantUpdates(true);
    Follow();
}

void ColorPicker::OnPointerUp(bool) {
    Follow();
    _drag = Drag::None;
    WantUpdates(false);
}

void ColorPicker::OnUpdate(float) {
    Follow();
}

void ColorPicker::Follow() {
    Vec2 at;
    if (_drag == Drag::Hue && hueStrip) {
        LocalPoint(*hueStrip, at);
        SetHsv(horizontalHue ? at.x : at.y, _saturation, _value);
    } else if (_drag == Drag::SaturationValue && svArea) {
        LocalPoint(*svArea, at);
        SetHsv(_hue, at.x, at.y);
    }
}

// The finger's place over the image as fractions of its rectangle (0 to 1 from the lower left,
// clamped), and whether it lies inside.
bool ColorPicker::LocalPoint(const RawImage& image, Vec2& normalized) const {
    Engine& engine = GetEngine();
    const Vec2 screen = PointerDispatcher::Of(engine).LastPosition();
    const Vec2 canvas =
        ScreenMapping::For(engine.ScreenWidth(), engine.ScreenHeight()).ScreenToCanvas(screen);
    const RectTransform* rect = image.GetRect();
    if (!rect)
        return false;
    const Vec2 local = rect->WorldMatrix().Inverse().Apply(canvas);
    const Rect area = rect->LocalRect();
    if (area.width <= 0 || area.height <= 0)
        return false;
    const Vec2 raw{(local.x - area.x) / area.width, (local.y - area.y) / area.height};
    normalized = {Clamp01(raw.x), Clamp01(raw.y)};
    return raw.x >= 0 && raw.x <= 1 && raw.y >= 0 && raw.y <= 1;
}

void ColorPicker::PaintHue() {
    if (!hueStrip)
        return;
    const int w = horizontalHue ? kHueSteps : 1;
    const int h = horizontalHue ? 1 : kHueSteps;
    _hueTexture = std::make_unique<PixelTexture>(w, h);
    for (int i = 0; i < kHueSteps; ++i) {
        const float hue = (static_cast<float>(i) + 0.5f) / kHueSteps;
        const Color c = FromHsv(hue, 1, 1);
        // Texture rows run top to bottom, hue grows upwards.
        const int x = horizontalHue ? i : 0;
        const int y = horizontalHue ? 0 : kHueSteps - 1 - i;
        _hueTexture->SetPixel(x, y, ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b));
    }
    _hueTexture->MarkChanged();
    hueStrip->texture = _hueTexture.get();
}

void ColorPicker::PaintSaturationValue() {
    if (!svArea || _paintedHue == _hue)
        return;
    if (!_svTexture)
        _svTexture = std::make_unique<PixelTexture>(kSvSize, kSvSize);
    for (int y = 0; y < kSvSize; ++y) {
        const float value = 1.0f - static_cast<float>(y) / (kSvSize - 1);
        for (int x = 0; x < kSvSize; ++x) {
            const Color c = FromHsv(_hue, static_cast<float>(x) / (kSvSize - 1), value);
            _svTexture->SetPixel(x, y, ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b));
        }
    }
    _svTexture->MarkChanged();
    _paintedHue = _hue;
    svArea->texture = _svTexture.get();
}

void ColorPicker::PlaceHandles() {
    const auto place = [](GameObject* handle, const RawImage* image, Vec2 fraction) {
        if (!handle || !image || !handle->GetRectTransform() || !image->GetRect())
            return;
        const Rect area = image->GetRect()->LocalRect();
        const Vec2 local{area.x + area.width * fraction.x, area.y + area.height * fraction.y};
        const Vec2 world = image->GetRect()->WorldMatrix().Apply(local);
        handle->GetTransform().SetPosition({world.x, world.y, 0});
    };
    place(hueHandle, hueStrip, horizontalHue ? Vec2{_hue, 0.5f} : Vec2{0.5f, _hue});
    place(svHandle, svArea, {_saturation, _value});
}

}  // namespace platform
