#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/WindowPlacement.h"
#include "engine/runtime/WindowVisibility.h"

namespace engine {

class Scene;
class SettingsStore;

// The installed platform's settings store; null when there is none.
SettingsStore* settingsStore();

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// The window, its renderer and the events that reach the game through them; headless, a
// surface in memory with a software renderer and no events. A window comes back where the
// player left it, kept in the settings store.
class Display {
public:
    explicit Display(const RunOptions& o);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The surface a headless run draws into; null for a window.
    SDL_Surface* surface() const { return surface_.get(); }

    void updateScreenSize();
    ~Display();

    // False while the window is hidden or minimised: no frame runs then.
    bool running() const { return visibility_.running(); }
    // A hidden window waits for its events instead of turning over empty frames.
    void waitWhileHidden() const;

    // Returns false when the player closes the window.
    bool pollEvents(Scene& scene);

    void present() { SDL_RenderPresent(renderer_.get()); }

private:
    // An accelerated renderer whose GL is a software rasteriser costs several times the
    // CPU of SDL's own software renderer for the same frame, so it is used only on a GPU.
    void chooseRenderer(RendererChoice choice);

    // The GL_RENDERER string of the current GL context, empty where the renderer is not GL.
    static std::string glRendererName();

    static bool hasGpuDevice();

    static bool isSoftwareRasteriser(const std::string& gl);

    bool fullscreen() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

    void toggleFullscreen();

    void windowEvent(const SDL_WindowEvent& w, Scene& scene);

    bool headless_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> renderer_;
    SdlPtr<SDL_GameController> controller_;
    WindowPlacement placement_;
    WindowVisibility visibility_;
};


} // namespace engine
