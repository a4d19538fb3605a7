#pragma once

#include <functional>
#include <memory>

#include "platform/base/Math.h"
#include "platform/base/UIEvent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UISelectable.h"

namespace platform {

class GameObject;
class PixelTexture;
class RawImage;

// A colour picker: a hue strip beside a square of saturation (left to right) and value (bottom
// to top). A press on either area and every move of the finger while it stays down pick the
// colour under it; each change of colour is reported. The two pictures are textures the picker
// draws itself; the handles mark the picked places.
class ColorPicker : public UISelectable {
public:
    RawImage* hueStrip = nullptr;
    RawImage* svArea = nullptr;
    GameObject* hueHandle = nullptr;
    GameObject* svHandle = nullptr;
    // Lays the hue strip out along its width instead of its height.
    bool horizontalHue = false;
    // The alpha of every reported colour.
    float alpha = 1;

    Color GetColor() const;
    float Hue() const { return _hue; }
    float Saturation() const { return _saturation; }
    float Value() const { return _value; }
    // Each of the three is clamped to 0..1. A change is reported; setting the same colour again
    // reports nothing.
    void SetHsv(float hue, float saturation, float value);

    void AddColorChanged(std::function<void(Color)> listener) { _changed.Add(std::move(listener)); }

    // Hue, saturation and value (each 0..1) to an opaque colour.
    static Color FromHsv(float hue, float saturation, float value);

    void BindFields(FieldBinder& fields) override;

    ColorPicker();
    ~ColorPicker() override;

protected:
    void OnCreated() override;
    void OnUpdate(float deltaSeconds) override;
    // The finger only moves with an event, and every event brings a frame.
    bool NeedsNextFrame() const override { return false; }
    void OnDestroyed() override;
    void OnPointerDown() override;
    void OnPointerUp(bool overControl) override;

private:
    enum class Drag { None, Hue, SaturationValue };

    // Picks from the finger's place; true when it lies on the dragged area or the drag began.
    void Follow();
    bool LocalPoint(const RawImage& image, Vec2& normalized) const;
    void PaintHue();
    void PaintSaturationValue();
    void PlaceHandles();

    float _hue = 0;
    float _saturation = 1;
    float _value = 1;
    float _paintedHue = -1;
    Drag _drag = Drag::None;
    std::unique_ptr<PixelTexture> _hueTexture;
    std::unique_ptr<PixelTexture> _svTexture;
    UIEvent<Color> _changed;
    // The images that show the textures, watched so the textures are taken back from live ones.
    Ref<RawImage> _hueImage;
    Ref<RawImage> _svImage;
};

}  // namespace platform
