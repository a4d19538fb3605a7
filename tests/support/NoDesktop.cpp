#include <cstdlib>
#include <initializer_list>

namespace {

// The tests never reach the user's display or session bus, whichever terminal starts them: with
// either in the environment SDL opens libdbus, whose allocations LeakSanitizer reports, and a
// window could open on the user's desktop. This runs before main, before any test starts SDL.
const bool kDesktopLeftAlone = [] {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        unsetenv(name);
    return true;
}();

}  // namespace
