#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {

// The electric bolt of a stun gun's effect: its pictures are drawn white, so the glow tint
// decides the colour of every sprite of the bolt, its own object's and those below it.
class LightningBolt : public Component {
public:
    Color GlowTint() const { return _glowTint; }
    void SetGlowTint(Color tint);

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;

private:
    void Apply() const;

    Color _glowTint = kWhite;
};

}  // namespace platform
