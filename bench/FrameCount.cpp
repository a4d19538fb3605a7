// Preloaded into the app in a window to count its frames from outside, alike in any build: each
// frame's input reading ends with an SDL_PollEvent that finds the queue empty, as does the
// handling of each batch of events that ends a wait between frames (none while nobody touches
// the window). The count sits in the file that GUNSIM_FRAME_COUNT names, eight bytes in the
// machine's order, mapped shared, so a script reads it while the app runs without a call into it.
//
//     GUNSIM_FRAME_COUNT=FILE LD_PRELOAD=build/release/bench/libgunsim_frame_count.so gunsim
//     od -An -t u8 -N 8 FILE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

using Count = std::atomic<uint64_t>;

Count* MapCount() {
    const char* path = std::getenv("GUNSIM_FRAME_COUNT");
    if (!path)
        return nullptr;
    const int file = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        return nullptr;
    void* mapped = ftruncate(file, sizeof(Count)) == 0
                       ? mmap(nullptr, sizeof(Count), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
                       : MAP_FAILED;
    close(file);
    return mapped == MAP_FAILED ? nullptr : new (mapped) Count(0);
}

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
    using Poll = int (*)(SDL_Event*);
    // dlsym hands back a data pointer for a function; POSIX guarantees the two convert.
    static const auto poll = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    static Count* const count = MapCount();
    const int got = poll ? poll(event) : 0;
    if (got == 0 && count)
        count->fetch_add(1, std::memory_order_relaxed);
    return got;
}
