/*
 * Opens the window, or a plain surface for a headless run, puts a renderer on it, and turns SDL's
 * events into calls on the shared Input and the Scene. The constructor either leaves a working
 * renderer or throws. pollEvents() then drains the queue, passing window events to windowEvent(),
 * which keeps the screen size, placement_ and visibility_ up to date. placement_ is read from the
 * settings at the start, follows the window while it is not fullscreen, and is written back by the
 * destructor. waitWhileHidden() relies on visibility_ to slow the loop while nothing can be seen.
 */
#include "engine/runtime/Display.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// How long a hidden window sleeps between looks at its events.
constexpr int kHiddenWaitMs = 100;

// Keys that mean the same whether or not a text field has the keyboard. pollEvents() asks here
// first and tries letterKeyOf() only when this gives nothing.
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

// Keys that edit the text of the field that takes the keyboard, beside the typed text: the
// clipboard pasted (Ctrl+V, Cmd+V, Shift+Insert, a paste key), and Backspace held down
// deleting on as the system repeats it. True when the key did one of these.
bool editsText(const SDL_KeyboardEvent& key, Input& in) {
    const SDL_Keycode code = key.keysym.sym;
    const Uint16 mod = key.keysym.mod;
    if ((code == SDLK_v && (mod & (KMOD_CTRL | KMOD_GUI))) || (code == SDLK_INSERT && (mod & KMOD_SHIFT)) ||
        code == SDLK_PASTE) {
        // The text belongs to the caller and has to be released with SDL_free. The shortcut counts
        // as handled even when no text comes back, so the key is not looked at further.
        if (char* pasted = SDL_GetClipboardText()) {
            in.typeText(pasted);
            SDL_free(pasted);
        }
        return true;
    }
    // Only the repeats are taken here. The first press of Backspace returns false and goes on as
    // an ordinary key press.
    if (key.repeat && code == SDLK_BACKSPACE) {
        in.keyRepeat(Key::Backspace);
        return true;
    }
    return false;
}

// Button A gives Accept here, while pollEvents() also sends Fire for it, so one press reaches
// Input as two keys.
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

// Usable bounds leave out what the desktop reserves, such as a task bar. A display that cannot be
// queried is skipped, so the list can be empty.
std::vector<DesktopArea> monitors() {
    std::vector<DesktopArea> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}


} // namespace

// Null when there is no platform or it brings no settings, which callers must check. hasPlatform()
// is asked first, so platform() is not called without one.
SettingsStore* settingsStore() { return hasPlatform() && platform().settings ? &platform().settings.get() : nullptr; }

Display::Display(const RunOptions& o) : headless_(o.headless) {
    if (headless_) {
        // The software renderer draws straight into this surface, which must therefore outlive it.
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    } else {
        // What is used without a settings store: the asked size, not positioned, so the window is
        // centred.
        placement_ = {0, 0, o.width, o.height, false, false};
        if (SettingsStore* store = settingsStore())
            placement_ = fitOnDesktop(keptWindowPlacement(*store, o.width, o.height, o.windowSizeChosen), monitors());
        const int x = placement_.positioned ? placement_.x : SDL_WINDOWPOS_CENTERED;
        const int y = placement_.positioned ? placement_.y : SDL_WINDOWPOS_CENTERED;
        window_.reset(SDL_CreateWindow(o.title.c_str(), x, y, placement_.width, placement_.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                           (placement_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
        // Without a window renderer_ stays null, and the check below reports it like any other
        // failure.
        if (window_) chooseRenderer(o.renderer);
        // Makes SDL send the SDL_TEXTINPUT events that pollEvents() passes on as typed text.
        SDL_StartTextInput();
    }
    if (!renderer_) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    // Applies to filled rects and lines, which would otherwise ignore their alpha; textures carry
    // a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    updateScreenSize();
}

// Takes the renderer's output in pixels, not the window's size: on a display of double density a
// window of 800x600 gives 1600x1200.
void Display::updateScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    input().setScreenSize(w, h);
}

// A headless run has no window and so leaves the kept placement as it was. When the constructor
// throws, this does not run and nothing is written either.
Display::~Display() {
    SettingsStore* store = settingsStore();
    if (!window_ || !store) return;
    keepWindowPlacement(*store, placement_);
    store->save();
}

void Display::waitWhileHidden() const {
    // The null event leaves whatever arrives in the queue for pollEvents() to handle. An event
    // ends the wait early, so a window shown again does not have to sit out the whole time.
    if (!visibility_.running()) SDL_WaitEventTimeout(nullptr, kHiddenWaitMs);
}

bool Display::pollEvents(Scene& scene) {
    // A headless run has no window events, but a request to stop (SIGTERM, Ctrl-C) arrives
    // as one: the run then ends as at its last frame, with its saves written.
    if (headless_) {
        SDL_PumpEvents();
        // Only peeks: the quit request stays in the queue, so later calls return false as well.
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) == 0;
    }
    Input& in = input();
    const float h = static_cast<float>(in.screenHeight());
    // Scales window coordinates to output pixels and turns y to grow upwards from the bottom. With
    // a window of 800x600 and an output of 1600x1200, a click at (100, 50) becomes (200, 1100).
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
            // Has to come before the check for repeats, which would drop a held Backspace. Keys
            // used for editing do not reach keyPress().
            if (ui::keyboardFocus() && editsText(e.key, in)) break;
            if (e.key.repeat) break;
            if (auto k = keyOf(e.key.keysym.sym) ? keyOf(e.key.keysym.sym) : letterKeyOf(e.key.keysym.sym)) {
                // The switch is made here, and the key is still passed on to Input like the
                // others.
                if (*k == Key::Fullscreen) toggleFullscreen();
                in.keyPress(*k);
            }
            break;
        case SDL_KEYUP:
            if (auto k = keyOf(e.key.keysym.sym) ? keyOf(e.key.keysym.sym) : letterKeyOf(e.key.keysym.sym))
                in.keyRelease(*k);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // The first controller is kept and further ones are ignored while it is open. For this
            // event `which` is a device index, which is what the open call takes.
            if (!controller_) controller_.reset(SDL_GameControllerOpen(e.cdevice.which));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) in.keyPress(Key::Fire);
            if (auto k = controllerKeyOf(e.cbutton.button)) in.keyPress(*k);
            break;
        case SDL_CONTROLLERBUTTONUP:
            // Mirrors the press: both keys that A stands for are released, or one would stay held.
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
        // Brings the stick to about -1 to 1 and flattens its rest position: a raw 6000 is 0.18 and
        // becomes 0, while 16384 stays 0.5. Values past the threshold are not rescaled, so the
        // output steps from 0 to 0.2.
        auto axis = [&](SDL_GameControllerAxis a) {
            const float v = static_cast<float>(SDL_GameControllerGetAxis(controller_.get(), a)) / 32767.0f;
            return std::abs(v) < 0.2f ? 0.0f : v;
        };
        // SDL counts a stick pushed down as positive; the sign is turned so that up is positive,
        // as with the pointer's y.
        in.setAxes(axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY));
    }
    return true;
}

// Tries an accelerated renderer unless software is asked for or the machine has no GPU, and falls
// back to software if that fails. An explicit Accelerated skips the GPU check and also keeps a GL
// that is a software rasteriser; only ByMachine turns that down. `why` gathers the reason for the
// log.
void Display::chooseRenderer(RendererChoice choice) {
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
        // Can only be asked once the renderer exists, since it is the renderer that makes a GL
        // context current. A renderer that does not use GL gives an empty name, which matches no
        // rasteriser and is accepted.
        const std::string gl = renderer_ ? glRendererName() : "";
        if (choice == RendererChoice::ByMachine && isSoftwareRasteriser(gl)) {
            // Destroyed before the software one is made, because SDL allows a window one renderer
            // at a time.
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

std::string Display::glRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    if (!SDL_GL_GetCurrentContext()) return "";
    // Fetched through SDL at run time, so the program itself need not link against GL. It needs
    // the current context checked above.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool Display::hasGpuDevice() {
#ifdef __linux__
    std::error_code error;
    // GPUs that can render appear here under names such as renderD128; rfind from position 0 tests
    // for the prefix. With the error code a missing directory gives an empty loop instead of an
    // exception, and so the answer no.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    // No check elsewhere: the choice then rests on whether an accelerated renderer can be made and
    // on its GL name.
    return true;
#endif
}

bool Display::isSoftwareRasteriser(const std::string& gl) {
    // Looks for the name anywhere in the string, since drivers add details around it; upper and
    // lower case must match.
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}

void Display::toggleFullscreen() {
    // Only the flag changes. The windowed size and position stay in placement_, so they are still
    // there to be kept when the program ends in fullscreen.
    placement_.fullscreen = !fullscreen();
    SDL_SetWindowFullscreen(window_.get(), placement_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Display::windowEvent(const SDL_WindowEvent& w, Scene& scene) {
    switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateScreenSize();
        // The size kept is the window's own, not the screen it fills when fullscreen.
        if (!fullscreen()) SDL_GetWindowSize(window_.get(), &placement_.width, &placement_.height);
        break;
    case SDL_WINDOWEVENT_MOVED:
        // Marks the placement as positioned, so that the next start opens the window here instead
        // of centring it. A move in fullscreen is ignored, as it would overwrite the window's own
        // place.
        if (!fullscreen()) placement_ = {w.data1, w.data2, placement_.width, placement_.height, true, false};
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: scene.broadcastFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: scene.broadcastFocus(false); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: visibility_.hide(scene); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    // Maximizing counts as showing, since a minimized window can come back that way.
    case SDL_WINDOWEVENT_MAXIMIZED: visibility_.show(scene); break;
    default: break;
    }
}

} // namespace engine
