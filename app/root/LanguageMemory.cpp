#include "root/LanguageMemory.h"

#include "data/GameDataController.h"
#include "platform/scene/Services.h"

platform::Localization::ChangeToken RememberLanguage(platform::Localization& localization,
                                                     platform::Services& services,
                                                     LanguageStart start) {
    const std::string remembered = services.Resolve<GameDataController>().Language();
    if (start == LanguageStart::Default && !remembered.empty())
        localization.SetCurrentLanguage(remembered);
    // Looked up at each change: the services may be torn down before the localization.
    return localization.AddChangeListener([&localization, &services] {
        if (auto* data = services.TryResolve<GameDataController>())
            data->OnLanguageChange(localization.CurrentLanguageCode());
    });
}
