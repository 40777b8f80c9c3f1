#include "engine/runtime/Runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSwitches.h"
#include "engine/audio/Speech.h"
#include "engine/runtime/Frame.h"
#include "engine/runtime/FocusFrame.h"
#include "engine/runtime/FocusNavigation.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileText.h"
#include "engine/platform/Platform.h"
#include "engine/render/Assets.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/SceneDump.h"
#include "engine/runtime/TimedInput.h"
#include "engine/runtime/WindowPlacement.h"
#include "engine/runtime/WindowVisibility.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

constexpr std::uint32_t kHeadlessSeed = 1;

// Longer than any outside service may take (the HTTP client's total timeout included).
constexpr std::chrono::seconds kOutsideWorkWait{35};

// The player's choice of silence, kept between runs.
constexpr const char* kMutedKey = "sound_muted";
// How long a hidden window sleeps between looks at its events.
constexpr int kHiddenWaitMs = 100;

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Fire;
    case SDLK_F2: return Key::Shake;
    case SDLK_F11: return Key::Fullscreen;
    case SDLK_AUDIOMUTE: return Key::Mute;
    default: return std::nullopt;
    }
}

// Letter keys switch things only while no text is being typed, where they are letters.
std::optional<Key> letterKeyOf(SDL_Keycode code) {
    if (ui::keyboardFocus()) return std::nullopt;
    switch (code) {
    case SDLK_m: return Key::Mute;
    case SDLK_r: return Key::ReadAloud;
    default: return std::nullopt;
    }
}

std::optional<Key> controllerKeyOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::Accept;
    case SDL_CONTROLLER_BUTTON_B: return Key::Escape;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    default: return std::nullopt;
    }
}

std::vector<DesktopArea> monitors() {
    std::vector<DesktopArea> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

SettingsStore* settingsStore() { return hasPlatform() && platform().settings ? &platform().settings.get() : nullptr; }

// The window, its renderer and the events that reach the game through them.
class Display {
public:
    Display(const RunOptions& o) : headless_(o.headless) {
        if (headless_) {
            surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888));
            if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        } else {
            placement_ = {0, 0, o.width, o.height, false, false};
            if (SettingsStore* store = settingsStore())
                placement_ = fitOnDesktop(keptWindowPlacement(*store, o.width, o.height, o.windowSizeChosen), monitors());
            const int x = placement_.positioned ? placement_.x : SDL_WINDOWPOS_CENTERED;
            const int y = placement_.positioned ? placement_.y : SDL_WINDOWPOS_CENTERED;
            window_.reset(SDL_CreateWindow(o.title.c_str(), x, y, placement_.width, placement_.height,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                               (placement_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
            if (window_) chooseRenderer(o.renderer);
            SDL_StartTextInput();
        }
        if (!renderer_) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
        updateScreenSize();
    }

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The surface a headless run draws into; null for a window.
    SDL_Surface* surface() const { return surface_.get(); }

    void updateScreenSize() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
        input().setScreenSize(w, h);
    }

    ~Display() {
        SettingsStore* store = settingsStore();
        if (!window_ || !store) return;
        keepWindowPlacement(*store, placement_);
        store->save();
    }

    bool running() const { return visibility_.running(); }
    // A hidden window waits for its events instead of turning over empty frames.
    void waitWhileHidden() const {
        if (!visibility_.running()) SDL_WaitEventTimeout(nullptr, kHiddenWaitMs);
    }

    // Returns false when the player closes the window.
    bool pollEvents(Scene& scene) {
        if (headless_) return true;
        Input& in = input();
        const float h = static_cast<float>(in.screenHeight());
        auto toScreen = [&](int x, int y) {
            // Window coordinates may differ from output pixels on high-density displays.
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_.get(), &ww, &wh);
            const float sx = static_cast<float>(in.screenWidth()) / static_cast<float>(ww);
            const float sy = h / static_cast<float>(wh);
            return Vec2{static_cast<float>(x) * sx, h - static_cast<float>(y) * sy};
        };
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) in.pointerPress(toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) in.pointerRelease(toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: in.pointerMove(toScreen(e.motion.x, e.motion.y)); break;
            case SDL_TEXTINPUT: in.typeText(e.text.text); break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (auto k = keyOf(e.key.keysym.sym) ? keyOf(e.key.keysym.sym) : letterKeyOf(e.key.keysym.sym)) {
                    if (*k == Key::Fullscreen) toggleFullscreen();
                    in.keyPress(*k);
                }
                break;
            case SDL_KEYUP:
                if (auto k = keyOf(e.key.keysym.sym) ? keyOf(e.key.keysym.sym) : letterKeyOf(e.key.keysym.sym))
                    in.keyRelease(*k);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                if (!controller_) controller_.reset(SDL_GameControllerOpen(e.cdevice.which));
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) in.keyPress(Key::Fire);
                if (auto k = controllerKeyOf(e.cbutton.button)) in.keyPress(*k);
                break;
            case SDL_CONTROLLERBUTTONUP:
                if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) in.keyRelease(Key::Fire);
                if (auto k = controllerKeyOf(e.cbutton.button)) in.keyRelease(*k);
                break;
            case SDL_WINDOWEVENT: windowEvent(e.window, scene); break;
            case SDL_APP_WILLENTERBACKGROUND: scene.broadcastPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: scene.broadcastPause(false); break;
            default: break;
            }
        }
        if (controller_) {
            auto axis = [&](SDL_GameControllerAxis a) {
                const float v = static_cast<float>(SDL_GameControllerGetAxis(controller_.get(), a)) / 32767.0f;
                return std::abs(v) < 0.2f ? 0.0f : v;
            };
            in.setAxes(axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY));
        }
        return true;
    }

    void present() { SDL_RenderPresent(renderer_.get()); }

private:
    // An accelerated renderer whose GL is a software rasteriser costs several times the
    // CPU of SDL's own software renderer for the same frame, so it is used only on a GPU.
    void chooseRenderer(RendererChoice choice) {
        std::string why;
        if (choice == RendererChoice::ByMachine && !hasGpuDevice()) {
            // Without a GPU any GL is software; trying it would also leave its rasteriser's
            // tens of megabytes in the process for nothing.
            choice = RendererChoice::Software;
            why = "no GPU device";
        }
        if (choice != RendererChoice::Software) {
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
            if (!renderer_) why = std::string("no accelerated renderer: ") + SDL_GetError();
            const std::string gl = renderer_ ? glRendererName() : "";
            if (choice == RendererChoice::ByMachine && isSoftwareRasteriser(gl)) {
                renderer_.reset();
                why = "the only GL is the software rasteriser " + gl;
            } else if (renderer_) {
                SDL_RendererInfo info{};
                SDL_GetRendererInfo(renderer_.get(), &info);
                logDebug(std::string("renderer: accelerated (") + info.name + (gl.empty() ? "" : " on " + gl) +
                         (choice == RendererChoice::Accelerated ? ", as asked)" : ")"));
                return;
            }
        }
        // The software renderer draws into the window's own framebuffer; SDL would otherwise
        // show that through GL, which here is the very rasteriser being avoided.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (renderer_) logDebug("renderer: software (" + (why.empty() ? std::string("as asked") : why) + ")");
    }

    // The GL_RENDERER string of the current GL context, empty where the renderer is not GL.
    static std::string glRendererName() {
        using GetString = const unsigned char* (*)(unsigned);
        if (!SDL_GL_GetCurrentContext()) return "";
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned kGlRenderer = 0x1F01;
        const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
        return name ? reinterpret_cast<const char*>(name) : "";
    }

    static bool hasGpuDevice() {
#ifdef __linux__
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
            if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
        return false;
#else
        return true;
#endif
    }

    static bool isSoftwareRasteriser(const std::string& gl) {
        for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
            if (gl.find(soft) != std::string::npos) return true;
        return false;
    }

    bool fullscreen() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

    void toggleFullscreen() {
        placement_.fullscreen = !fullscreen();
        SDL_SetWindowFullscreen(window_.get(), placement_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    void windowEvent(const SDL_WindowEvent& w, Scene& scene) {
        switch (w.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateScreenSize();
            // The size kept is the window's own, not the screen it fills when fullscreen.
            if (!fullscreen()) SDL_GetWindowSize(window_.get(), &placement_.width, &placement_.height);
            break;
        case SDL_WINDOWEVENT_MOVED:
            if (!fullscreen()) placement_ = {w.data1, w.data2, placement_.width, placement_.height, true, false};
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: scene.broadcastFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: scene.broadcastFocus(false); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: visibility_.hide(scene); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: visibility_.show(scene); break;
        default: break;
        }
    }

    bool headless_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> renderer_;
    SdlPtr<SDL_GameController> controller_;
    WindowPlacement placement_;
    WindowVisibility visibility_;
};

// A script from a pipe may take its time, but not for ever.
constexpr std::chrono::seconds kScriptReadWait{10};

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
    if (options.width < 1 || options.height < 1 || options.width > kMaxScreenSide || options.height > kMaxScreenSide) {
        logError("a screen of " + std::to_string(options.width) + " x " + std::to_string(options.height) +
                 " pixels is out of range: each side is 1 to " + std::to_string(kMaxScreenSide));
        return 1;
    }
    if (options.headless) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Uint32 systems = options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
    if (SDL_Init(systems) != 0) {
        logError(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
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

    int exitCode = 0;
    {
        Display display(options);
        render::Renderer renderer(display.renderer(), display.surface());
        Scene scene;
        Input& in = input();
        auto draw = [&] {
            renderer.draw(scene);
            if (auto focus = focusNavigation().frame(scene, in)) drawFocusFrame(display.renderer(), *focus,
                               {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())});
        };
        auto screenshot = [&](const std::string& file) {
            draw();
            render::savePng(display.renderer(), file);
        };
        std::unique_ptr<TimedInputPlayer> player;
        try {
            if (!options.script.empty())
                player = std::make_unique<TimedInputPlayer>(
                    parseTimedInput(readTimedInput(options.script)),
                    TimedInputPlayer::Hooks{[&] { std::cout << dumpScene(scene) << std::flush; }, screenshot});
            buildScene();
            Pacer pacer;
            FrameTimeLog frameTimes(options.frameTimes);
            int frames = 0;
            bool scriptRunning = player != nullptr;
            for (;;) {
                const Uint64 frameStart = SDL_GetPerformanceCounter();
                if (!display.pollEvents(scene)) break;
                if (!display.running()) {
                    display.waitWhileHidden();
                    pacer = Pacer{};  // back from hiding: no frames to catch up
                    continue;
                }
                if (scriptRunning) scriptRunning = player->prepareFrame(scene, in);
                const bool framesLeft = options.frames && frames < *options.frames;
                if (!scriptRunning && !framesLeft && (options.headless || options.frames || player)) break;
                // Headless frames do not wait for the clock, so they wait for outside answers
                // instead: the run plays the same on any machine.
                if (options.headless) mainThread().waitForOutsideWork(kOutsideWorkWait);
                if (in.keyDown(Key::Mute)) switchMute();
                runFrame(scene, in);
                ++frames;
                if (scene.takeReloadRequest()) {
                    scene.clear();
                    buildScene();
                }
                if (!options.headless) {
                    draw();
                    display.present();
                }
                frameTimes.add(frameStart);
                if (!options.headless) {
                    pacer.wait();
                }
            }
            frameTimes.write();
            if (!options.screenshot.empty()) screenshot(options.screenshot);
            if (options.dumpScene) std::cout << dumpScene(scene) << std::flush;
        } catch (const std::exception& e) {
            logError(e.what());
            exitCode = 1;
        }
        scene.clear();
    }
    setSpeaker(nullptr);
    audio().close();
    render::useAssetResources(nullptr);
    // SDL2_ttf stays open: the font cache lives to the end of the process and closes its
    // fonts then, which needs the library still there.
    IMG_Quit();
    SDL_Quit();
    return exitCode;
}

} // namespace engine
