#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/PictureFile.h"

struct SDL_Surface;

namespace engine::render {

// Decodes picture files on two threads of its own, so that a picture wanted a few frames
// from now costs the frame that shows it nothing; two, because a screen that opens often
// wants several at once (a row of thumbnails). Asked for and handed over on the main thread;
// a decode that is asked for before it is done is waited for, so what a frame draws never
// depends on how fast the thread was.
class PictureLoader {
public:
    using Ticket = std::uint64_t;
    struct Result {
        SDL_Surface* surface = nullptr;  // the caller's now; null when the decode failed
        std::string error;
        bool opaque = false;  // every pixel of it
    };

    PictureLoader() = default;
    ~PictureLoader();  // waits for the decodes under way; frees what was not handed over
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // `mirrored`: left to right, for a picture drawn so.
    Ticket request(std::filesystem::path file, std::optional<PixelSize> fit, bool mirrored = false);
    bool done(Ticket ticket) const;
    // The ticket's result, waiting for it if need be. Each ticket is taken once.
    Result take(Ticket ticket);
    // Forgets the ticket: its pixels are freed once decoded.
    void drop(Ticket ticket);
    // Drops every ticket and waits until the threads are idle.
    void dropAll();

private:
    struct Job {
        Ticket ticket;
        std::filesystem::path file;
        std::optional<PixelSize> fit;
        bool mirrored = false;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Job> queue_;
    std::map<Ticket, Result> results_;
    std::map<Ticket, bool> wanted_;  // asked for and not yet taken or dropped
    Ticket next_ = 1;
    int busy_ = 0;  // threads decoding now
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace engine::render
