#include "engine/runtime/GameLoop.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <iostream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSwitches.h"
#include "engine/audio/Speech.h"
#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/platform/FileText.h"
#include "engine/platform/Platform.h"
#include "engine/render/Assets.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/FocusFrame.h"
#include "engine/runtime/FocusNavigation.h"
#include "engine/runtime/Frame.h"
#include "engine/runtime/SceneDump.h"

namespace engine {
namespace {

constexpr std::uint32_t kHeadlessSeed = 1;

// Longer than any outside service may take (the HTTP client's total timeout included).
constexpr std::chrono::seconds kOutsideWorkWait{35};

// A script from a pipe may take its time, but not for ever.
constexpr std::chrono::seconds kScriptReadWait{10};

// The player's choice of silence, kept between runs.
constexpr const char* kMutedKey = "sound_muted";

void switchMute() {
    muteAllSound(!allSoundMuted());
    if (SettingsStore* store = settingsStore()) {
        store->setInt(kMutedKey, allSoundMuted() ? 1 : 0);
        store->save();
    }
}

std::string readTimedInput(const std::string& path) {
    FileText script = readWholeFile(path, kMaxScriptBytes, kScriptReadWait);
    if (!script.ok()) throw TimedInputError("the script " + script.error);
    return std::move(script.text);
}

} // namespace

MediaLibraries::MediaLibraries(const RunOptions& options) {
    if (options.width < 1 || options.height < 1 || options.width > kMaxScreenSide || options.height > kMaxScreenSide) {
        throw std::runtime_error("a screen of " + std::to_string(options.width) + " x " +
                                 std::to_string(options.height) + " pixels is out of range: each side is 1 to " +
                                 std::to_string(kMaxScreenSide));
    }
    if (options.headless) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Uint32 systems = options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
    if (SDL_Init(systems) != 0) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");  // the screen never dims while playing
    if (options.seed) seedRandom(*options.seed);
    else if (options.headless) seedRandom(kHeadlessSeed);
    else seedRandomFromEntropy();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    TTF_Init();
    const Resources& resources = *platform().resources;
    // A headless run has nobody to hear it: it opens no sound device at all (a silent one
    // still runs a mixing thread, and closing it holds up the exit).
    if (!options.headless) audio().open(resources, false);
    if (SettingsStore* store = settingsStore()) muteAllSound(store->getInt(kMutedKey) != 0);
    render::useAssetResources(&resources);
}

MediaLibraries::~MediaLibraries() {
    setSpeaker(nullptr);
    audio().close();
    render::useAssetResources(nullptr);
    // SDL2_ttf stays open: the font cache lives to the end of the process and closes its
    // fonts then, which needs the library still there.
    IMG_Quit();
    SDL_Quit();
}

GameLoop::GameLoop(const RunOptions& options, std::function<void()> buildScene)
    : options_(options),
      buildScene_(std::move(buildScene)),
      libraries_(options_),
      display_(options_),
      renderer_(display_.renderer(), display_.surface()) {
    if (!options_.script.empty()) {
        player_ = std::make_unique<TimedInputPlayer>(
            parseTimedInput(readTimedInput(options_.script)),
            TimedInputPlayer::Hooks{[this] { std::cout << dumpScene(scene_) << std::flush; },
                                    [this](const std::string& file) { screenshot(file); }});
        scriptRunning_ = true;
    }
    buildScene_();
}

GameLoop::~GameLoop() { scene_.clear(); }

GameLoop::Step GameLoop::advance() {
    Input& in = input();
    if (!display_.pollEvents(scene_)) return Step::Over;
    if (!display_.running()) return Step::Hidden;
    if (scriptRunning_) scriptRunning_ = player_->prepareFrame(scene_, in);
    const bool framesLeft = options_.frames && frames_ < *options_.frames;
    if (!scriptRunning_ && !framesLeft && (options_.headless || options_.frames || player_)) return Step::Over;
    // Headless frames do not wait for the clock, so they wait for outside answers and for
    // the last frame's saves instead: the run plays the same on any machine.
    if (options_.headless) {
        mainThread().waitForOutsideWork(kOutsideWorkWait);
        if (SettingsStore* store = settingsStore()) store->flush();
    }
    if (in.keyDown(Key::Mute)) switchMute();
    runFrame(scene_, in);
    ++frames_;
    if (scene_.takeReloadRequest()) {
        scene_.clear();
        buildScene_();
    }
    return Step::Ran;
}

void GameLoop::draw() {
    renderer_.draw(scene_);
    const Input& in = input();
    if (auto focus = focusNavigation().frame(scene_, in))
        drawFocusFrame(display_.renderer(), *focus,
                       {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())});
}

void GameLoop::present() {
    draw();
    display_.present();
}

void GameLoop::finish() {
    if (!options_.screenshot.empty()) screenshot(options_.screenshot);
    if (options_.dumpScene) std::cout << dumpScene(scene_) << std::flush;
}

void GameLoop::screenshot(const std::string& file) {
    draw();
    render::savePng(display_.renderer(), file);
}

} // namespace engine
