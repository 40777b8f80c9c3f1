#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/GameLoop.h"

namespace engine {
namespace {

// Keeps the window at 60 frames per second of real time; game time itself is fixed.
class Pacer {
public:
    Pacer() : frequency_(SDL_GetPerformanceFrequency()), next_(SDL_GetPerformanceCounter()) {}
    void wait() {
        next_ += frequency_ / Scene::kFramesPerSecond;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next_) SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / frequency_));
        else if (now - next_ > frequency_ / 4) next_ = now;  // far behind: do not race to catch up
    }

private:
    Uint64 frequency_;
    Uint64 next_;
};

// The main thread's time of each frame, kept in memory while the game runs and written at
// its end, so that the writing costs no frame anything.
class FrameTimeLog {
public:
    explicit FrameTimeLog(std::string path) : path_(std::move(path)) {}
    void add(Uint64 frameStart) {
        if (path_.empty()) return;
        const Uint64 ticks = SDL_GetPerformanceCounter() - frameStart;
        millis_.push_back(static_cast<double>(ticks) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    void write() const {
        if (path_.empty()) return;
        std::ofstream out(path_);
        for (double ms : millis_) out << ms << '\n';
        if (!out) throw std::runtime_error("cannot write the frame times to " + path_);
    }

private:
    std::string path_;
    std::vector<double> millis_;
};

} // namespace

std::string defaultDataDir(const std::string& application) {
    char* path = SDL_GetPrefPath(application.c_str(), application.c_str());
    std::string dir = path ? path : ".";
    SDL_free(path);
    return dir;
}

int runGame(const RunOptions& options, const std::function<void()>& buildScene) {
    try {
        GameLoop loop(options, buildScene);
        Pacer pacer;
        FrameTimeLog frameTimes(options.frameTimes);
        for (;;) {
            const Uint64 frameStart = SDL_GetPerformanceCounter();
            const GameLoop::Step step = loop.advance();
            if (step == GameLoop::Step::Over) break;
            if (step == GameLoop::Step::Hidden) {
                loop.waitWhileHidden();
                pacer = Pacer{};  // back from hiding: no frames to catch up
                continue;
            }
            if (!options.headless) loop.present();
            frameTimes.add(frameStart);
            if (!options.headless) pacer.wait();
        }
        frameTimes.write();
        loop.finish();
    } catch (const std::exception& e) {
        logError(e.what());
        return 1;
    }
    return 0;
}

} // namespace engine
