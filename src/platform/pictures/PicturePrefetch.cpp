#include "platform/pictures/PicturePrefetch.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include "platform/pictures/RasterCache.h"
#include "platform/pictures/SdlSpriteSurface.h"

namespace platform {

PicturePrefetch::PicturePrefetch(std::vector<PictureRequest> requests,
                                 const std::optional<std::filesystem::path>& cacheFolder) {
    // Each worker has a cache of its own: it is no more than the folder's name.
    for (PictureRequest& request : requests) {
        auto job = std::make_unique<Job>();
        job->request = std::move(request);
        job->worker = std::thread([job = job.get(), cacheFolder] {
            const std::optional<RasterCache> cache =
                cacheFolder ? std::optional<RasterCache>(*cacheFolder) : std::nullopt;
            job->picture = LoadSpriteSurface(job->request.sprite, job->request.size.width,
                                             job->request.size.height, cache ? &*cache : nullptr);
            // SDL keeps its error per thread, so it is read here; a file that cannot be read
            // sets none.
            if (!job->picture) {
                const std::string why = IMG_GetError();
                job->failure = why.empty() ? "no picture came of the file" : why;
            }
            job->finished = true;
            // SDL frees a thread's error text only for threads it made itself.
            SDL_TLSCleanup();
        });
        _jobs.push_back(std::move(job));
    }
}

PicturePrefetch::~PicturePrefetch() {
    for (const auto& job : _jobs) {
        if (job->worker.joinable())
            job->worker.join();
        if (!job->taken && job->picture)
            LogNotTaken(job->request);
    }
}

OwnedSurface PicturePrefetch::Take(const std::filesystem::path& file, PictureSize size) {
    for (const auto& job : _jobs) {
        if (job->taken || job->request.size != size || job->request.sprite.file != file)
            continue;
        if (job->worker.joinable())
            job->worker.join();
        job->taken = true;
        if (!job->picture)
            LogNotMade(job->request, job->failure);
        return std::move(job->picture);
    }
    return nullptr;
}

bool PicturePrefetch::Finished() const {
    for (const auto& job : _jobs)
        if (!job->finished)
            return false;
    return true;
}

bool PicturePrefetch::IsMaking(const std::filesystem::path& /*file*/, PictureSize /*size*/) const {
    return false;
}

}  // namespace platform
