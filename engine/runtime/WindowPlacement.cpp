#include "engine/runtime/WindowPlacement.h"

#include <algorithm>

#include "engine/platform/SettingsStore.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

constexpr const char* kX = "window_x";
constexpr const char* kY = "window_y";
constexpr const char* kWidth = "window_width";
constexpr const char* kHeight = "window_height";
constexpr const char* kFullscreen = "window_fullscreen";

constexpr int kSmallest = 160;
// How much of the window's top edge, where its title bar is, must lie on a monitor.
constexpr int kGrabWidth = 64;
constexpr int kGrabHeight = 16;

bool contains(const DesktopArea& area, int x, int y) {
    return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

} // namespace

WindowPlacement keptWindowPlacement(const SettingsStore& store, int width, int height, bool sizeChosen) {
    WindowPlacement p;
    p.width = width;
    p.height = height;
    // A kept size beyond what a window may be is no size at all: the asked one stands.
    auto fits = [](int side) { return side > 0 && side <= kMaxScreenSide; };
    if (!sizeChosen && fits(store.getInt(kWidth)) && fits(store.getInt(kHeight))) {
        p.width = store.getInt(kWidth);
        p.height = store.getInt(kHeight);
    }
    p.positioned = store.hasKey(kX) && store.hasKey(kY);
    if (p.positioned) {
        p.x = store.getInt(kX);
        p.y = store.getInt(kY);
    }
    p.fullscreen = store.getInt(kFullscreen) != 0;
    return p;
}

void keepWindowPlacement(SettingsStore& store, const WindowPlacement& p) {
    store.setInt(kWidth, p.width);
    store.setInt(kHeight, p.height);
    if (p.positioned) {
        store.setInt(kX, p.x);
        store.setInt(kY, p.y);
    }
    store.setInt(kFullscreen, p.fullscreen ? 1 : 0);
}

WindowPlacement fitOnDesktop(WindowPlacement p, const std::vector<DesktopArea>& monitors) {
    if (monitors.empty()) return p;
    const DesktopArea* home = &monitors.front();
    if (p.positioned) {
        const int grabX = p.x + std::min(kGrabWidth, p.width) / 2;
        const int grabY = p.y + kGrabHeight / 2;
        auto on = std::find_if(monitors.begin(), monitors.end(),
                               [&](const DesktopArea& m) { return contains(m, grabX, grabY); });
        if (on == monitors.end()) p.positioned = false;
        else home = &*on;
    }
    // Too big for its monitor: shrunk whole, so that a tall phone-shaped window stays one.
    const double shrink = std::min({1.0, static_cast<double>(home->width) / p.width,
                                    static_cast<double>(home->height) / p.height});
    p.width = std::max(kSmallest, static_cast<int>(p.width * shrink));
    p.height = std::max(kSmallest, static_cast<int>(p.height * shrink));
    if (p.positioned) {
        // The window may hang over the right or lower edge, but its top-left stays on its monitor.
        p.x = std::clamp(p.x, home->x, home->x + home->width - std::min(kGrabWidth, p.width));
        p.y = std::clamp(p.y, home->y, home->y + home->height - kGrabHeight);
    }
    return p;
}

} // namespace engine
