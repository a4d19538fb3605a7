#include "root/LayoutDirection.h"

#include "platform/engine/Engine.h"

LayoutDirection::LayoutDirection(platform::Engine& engine, platform::Localization& localization) {
    engine.SetMirrorsLayout(localization.IsRightToLeft());
    _change = localization.AddChangeListener(
        [&engine, &localization] { engine.SetMirrorsLayout(localization.IsRightToLeft()); });
}
