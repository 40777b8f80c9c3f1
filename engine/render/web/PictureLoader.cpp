// The page has one thread: a picture asked for ahead is decoded when it is taken, in the
// frame that shows it, as if the decode ahead had not finished in time.
#include "engine/render/PictureLoader.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine::render {

PictureLoader::~PictureLoader() = default;

PictureLoader::Ticket PictureLoader::request(std::filesystem::path file, std::optional<PixelSize> fit, bool mirrored) {
    const Ticket ticket = next_++;
    queue_.push_back({ticket, std::move(file), fit, mirrored});
    wanted_[ticket] = true;
    return ticket;
}

bool PictureLoader::done(Ticket) const { return false; }

PictureLoader::Result PictureLoader::take(Ticket ticket) {
    const auto job = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.ticket == ticket; });
    if (!wanted_.count(ticket) || job == queue_.end()) return {nullptr, "no such decode"};
    Result result;
    try {
        const DrawingPixels pixels = decodeForDrawing(job->file, job->fit, job->mirrored);
        result.surface = pixels.surface, result.opaque = pixels.opaque;
    } catch (const PictureError& e) {
        result.error = e.what();
    }
    queue_.erase(job);
    wanted_.erase(ticket);
    return result;
}

void PictureLoader::drop(Ticket ticket) {
    wanted_.erase(ticket);
    std::erase_if(queue_, [&](const Job& job) { return job.ticket == ticket; });
}

void PictureLoader::dropAll() {
    queue_.clear();
    wanted_.clear();
}

} // namespace engine::render
