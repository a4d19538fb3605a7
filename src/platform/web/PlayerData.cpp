#include "platform/web/PlayerData.h"

#include <emscripten/emscripten.h>

// The page's script owns the folder's IndexedDB side; this only asks it to sync.
EM_JS(void, gunsim_keep_player_data, (), {
    if (Module['playerData'])
        Module['playerData'].keep();
    else
        console.error(
            'PlayerData: the page has no IndexedDB folder; the data lasts as long as the page');
});

namespace platform {

void KeepPlayerData() {
    gunsim_keep_player_data();
}

}  // namespace platform
