// Preloaded into a program to end it the moment its first frame is on screen: the first
// SDL_RenderPresent runs, then the process exits at once, so a timer around the process measures
// start-up to the first presented frame, with no change to the program. The app and the floor
// are measured the same way.
//
//     LD_PRELOAD=build/release/bench/libgunsim_first_present.so PROGRAM ...
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    // dlsym hands back a data pointer for a function; POSIX guarantees the two convert.
    const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (present)
        present(renderer);
    _exit(0);
}
