#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pictures/PicturesMadeAhead.h"

namespace platform {

// Pictures made ahead on the one thread a page has, a little at a time: each step rasterises one
// band of rows of a large SVG, so that the browser gets control back between steps instead of
// waiting for a whole full-screen picture. Each picture is the one LoadSpriteSurface makes; one
// it would not make by rows (a box wider than the picture's shape, a file that is no SVG) is
// made whole in one step. A picture still being made is not waited for: frames go on without it.
class SteppedPictures final : public PicturesMadeAhead {
public:
    // About this many pixels a step: a small part of a slow phone's frame.
    static constexpr int kPixelsPerStep = 32 * 1024;

    explicit SteppedPictures(std::vector<PictureRequest> requests);
    // A picture that was never taken is said in the log.
    ~SteppedPictures() override;
    SteppedPictures(const SteppedPictures&) = delete;
    SteppedPictures& operator=(const SteppedPictures&) = delete;

    // Makes the next band of the first picture not yet made; nothing once all are.
    void Step();
    OwnedSurface Take(const std::filesystem::path& file, PictureSize size) override;
    bool Finished() const override;
    bool IsMaking(const std::filesystem::path& file, PictureSize size) const override;

private:
    struct Job {
        PictureRequest request;
        // The file, read at the first step of a picture made by rows.
        std::vector<uint8_t> content;
        OwnedSurface picture;
        int rowsMade = 0;
        std::string failure;
        bool finished = false;
        bool taken = false;
    };

    static void MakeWhole(Job& job);
    static void MakeNextRows(Job& job);
    static void Fail(Job& job, std::string why);

    std::vector<Job> _jobs;
};

}  // namespace platform
