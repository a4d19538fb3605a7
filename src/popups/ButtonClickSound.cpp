#include "popups/ButtonClickSound.h"

#include "platform/assets/FieldBinder.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UISelectable.h"

void ButtonClickSound::BindFields(platform::FieldBinder& fields) {
    fields.Bind("sound", sound);
}

void ButtonClickSound::OnFirstActivated() {
    auto* control = GetComponent<platform::UISelectable>();
    if (!control)
        return;
    auto* player = GetEngine().GetBackends().TryResolve<platform::SoundPlayer>();
    if (!player || !sound)
        return;
    // Loaded here, so that the click itself reads no file.
    player->Preload(*sound);
    const platform::AudioClip* clip = sound;
    control->AddReleasedOver([player, clip] { player->Play(*clip); });
}
