#include "gun/LightningBolt.h"

#include "platform/assets/FieldBinder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

using platform::Color;

void LightningBolt::SetGlowTint(Color tint) {
    _glowTint = tint;
    Apply();
}

void LightningBolt::BindFields(platform::FieldBinder& fields) {
    fields.Bind("glowTint", _glowTint);
}

void LightningBolt::OnCreated() {
    Apply();
}

void LightningBolt::Apply() const {
    // Walks the tree by hand instead of gathering a list: a stun gun tints its bolt at every shot.
    struct Walk {
        static void Tint(const platform::GameObject& object, Color tint) {
            for (size_t i = 0; i < object.ComponentCount(); ++i) {
                if (auto* sprite = dynamic_cast<platform::SpriteRenderer*>(&object.ComponentAt(i)))
                    sprite->color = tint;
            }
            for (size_t i = 0; i < object.ChildCount(); ++i)
                Tint(object.Child(i), tint);
        }
    };
    Walk::Tint(GetGameObject(), _glowTint);
}
