#pragma once

namespace platform {

// Hands the player's data folder, as it is now, to the browser's IndexedDB, where the page's
// start-up script mounted it (app/web/PlayerData.js); the browser stores it after this returns,
// and a failure is logged by the page. Without that script it logs why nothing is kept.
void KeepPlayerData();

}  // namespace platform
