#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/pictures/PicturesMadeAhead.h"
#include "platform/pictures/RasterSize.h"

namespace platform {

// Pictures rasterised on worker threads before a frame asks for them. A window's first frame
// would otherwise rasterise its full-screen background on the main thread after the window's
// renderer has opened, which takes longer than the picture. Each picture is the one
// LoadSpriteSurface makes, read from the picture cache or kept in it as it does there. The
// renderer takes a picture by file and size, waiting for it while it is being made; a size that
// was not made ahead is not taken, and the renderer makes it itself.
class PicturePrefetch final : public PicturesMadeAhead {
public:
    // One worker per picture, started at once; with a cache folder, pictures are looked for and
    // kept there.
    PicturePrefetch(std::vector<PictureRequest> requests,
                    const std::optional<std::filesystem::path>& cacheFolder);
    // Waits for the workers still running; a picture that was never taken is said in the log.
    ~PicturePrefetch() override;
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    OwnedSurface Take(const std::filesystem::path& file, PictureSize size) override;
    // Every worker has finished.
    bool Finished() const override;
    // Never: a picture being made is waited for.
    bool IsMaking(const std::filesystem::path& file, PictureSize size) const override;

private:
    struct Job {
        PictureRequest request;
        OwnedSurface picture;
        // Why the picture could not be made, in the worker's words.
        std::string failure;
        std::atomic<bool> finished = false;
        bool taken = false;
        std::thread worker;
    };

    std::vector<std::unique_ptr<Job>> _jobs;
};

}  // namespace platform
