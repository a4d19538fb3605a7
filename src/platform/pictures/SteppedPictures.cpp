#include "platform/pictures/SteppedPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/pictures/SdlSpriteSurface.h"
#include "platform/pictures/SvgBand.h"

namespace platform {

namespace {

std::string SdlReason(std::string_view fallback) {
    const std::string why = IMG_GetError();
    return why.empty() ? std::string(fallback) : why;
}

}  // namespace

SteppedPictures::SteppedPictures(std::vector<PictureRequest> requests) {
    _jobs.resize(requests.size());
    for (size_t i = 0; i < requests.size(); ++i)
        _jobs[i].request = std::move(requests[i]);
}

SteppedPictures::~SteppedPictures() {
    for (const Job& job : _jobs)
        if (!job.taken && job.picture && job.finished)
            LogNotTaken(job.request);
}

void SteppedPictures::Step() {
    const auto next =
        std::find_if(_jobs.begin(), _jobs.end(), [](const Job& job) { return !job.finished; });
    if (next == _jobs.end())
        return;
    const PictureRequest& request = next->request;
    if (next->rowsMade == 0 && next->content.empty() &&
        (request.sprite.file.extension() != ".svg" ||
         !RasterisedAtFullHeight(request.sprite.nativeSize, request.size.width,
                                 request.size.height))) {
        MakeWhole(*next);
        return;
    }
    MakeNextRows(*next);
}

void SteppedPictures::MakeWhole(Job& job) {
    job.picture =
        LoadSpriteSurface(job.request.sprite, job.request.size.width, job.request.size.height);
    job.finished = true;
    if (!job.picture)
        job.failure = SdlReason("no picture came of the file");
}

void SteppedPictures::Fail(Job& job, std::string why) {
    job.picture.reset();
    job.failure = std::move(why);
    job.finished = true;
}

// A band of the SVG rasterised at the whole picture's height scale is those rows of the picture
// LoadSpriteSurface rasterises; stretched along its width alone into the picture's rows, it is
// those rows of the picture it returns.
void SteppedPictures::MakeNextRows(Job& job) {
    const auto [width, height] = job.request.size;
    if (job.content.empty()) {
        job.content = SpriteFileBytes(job.request.sprite.file);
        if (job.content.empty())
            return Fail(job, SdlReason("the file cannot be read"));
    }
    // The whole picture's width as rasterised at its height, which a band's own rounding may
    // pass by a pixel.
    const Vec2 native = job.request.sprite.nativeSize;
    const int rasterWidth = std::max(
        static_cast<int>(std::ceil(native.x * (static_cast<float>(height) / native.y))), 1);
    const int rows = std::clamp(kPixelsPerStep / rasterWidth, 1, height - job.rowsMade);
    const std::string_view svg(reinterpret_cast<const char*>(job.content.data()),
                               job.content.size());
    const std::optional<std::string> band = SvgBand(svg, static_cast<double>(job.rowsMade) / height,
                                                    static_cast<double>(rows) / height);
    if (!band) {
        // A root the bands cannot be cut from: the picture is made whole after all.
        job.content.clear();
        return MakeWhole(job);
    }
    const OwnedStream file(SDL_RWFromConstMem(band->data(), static_cast<int>(band->size())));
    const OwnedSurface raster(file ? IMG_LoadSizedSVG_RW(file.get(), 0, rows) : nullptr);
    if (!raster)
        return Fail(job, SdlReason("a band of the picture could not be rasterised"));
    if (!job.picture) {
        job.picture.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, raster->format->format));
        if (!job.picture)
            return Fail(job, std::string("no picture of that size: ") + SDL_GetError());
    }
    SDL_Rect from{0, 0, std::min(raster->w, rasterWidth), std::min(raster->h, rows)};
    SDL_Rect to{0, job.rowsMade, width, rows};
    if (SDL_SoftStretchLinear(raster.get(), &from, job.picture.get(), &to) != 0)
        return Fail(job, std::string("a band could not be stretched: ") + SDL_GetError());
    job.rowsMade += rows;
    job.finished = job.rowsMade >= height;
}

OwnedSurface SteppedPictures::Take(const std::filesystem::path& file, PictureSize size) {
    for (Job& job : _jobs) {
        if (job.taken || !job.finished || job.request.size != size ||
            job.request.sprite.file != file)
            continue;
        job.taken = true;
        if (!job.picture)
            LogNotMade(job.request, job.failure);
        return std::move(job.picture);
    }
    return nullptr;
}

bool SteppedPictures::IsMaking(const std::filesystem::path& file, PictureSize size) const {
    return std::any_of(_jobs.begin(), _jobs.end(), [&](const Job& job) {
        return !job.finished && job.request.size == size && job.request.sprite.file == file;
    });
}

bool SteppedPictures::Finished() const {
    return std::all_of(_jobs.begin(), _jobs.end(), [](const Job& job) { return job.finished; });
}

}  // namespace platform
