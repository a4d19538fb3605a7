#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

// The electric bolt of a stun gun's effect: its pictures are drawn white, so the glow tint
// decides the colour of every sprite of the bolt, its own object's and those below it.
class LightningBolt : public platform::Component {
public:
    platform::Color GlowTint() const { return _glowTint; }
    void SetGlowTint(platform::Color tint);

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnCreated() override;

private:
    void Apply() const;

    platform::Color _glowTint = platform::kWhite;
};
