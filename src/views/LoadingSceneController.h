#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class Progressor;
class UIView;
}  // namespace platform

// A loading controller for a scene whose views exist already: the same four-step bar as the
// loading view, then the mode view shows as the loading view hides. It makes and logs nothing.
class LoadingSceneController : public platform::Component {
public:
    platform::UIView* firstViewContainer = nullptr;
    platform::UIView* selectModeView = nullptr;
    platform::Progressor* loadingProgressor = nullptr;

    void HideFirstLoading();

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnFirstActivated() override;

private:
    static platform::Routine _PlayEffect(platform::Ref<LoadingSceneController> self);
};
