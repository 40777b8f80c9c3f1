// The desktop window as the player left it, and the game standing still while it is hidden.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/SoundSwitches.h"
#include "engine/core/Scene.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/WindowPlacement.h"
#include "engine/runtime/WindowVisibility.h"
#include "engine/testing/ScratchFolder.h"

using namespace engine;

namespace {

// Two areas side by side in one coordinate space: the second starts at x = 1920, where the first
// ends, and is a little less high.
const std::vector<DesktopArea> kTwoMonitors = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};

// In fitted, positioned = false stands for a window to be centred. Its x and y are then passed
// through as kept, such as 2000, 20 for the lost monitor, and are not recomputed.
struct FitCase {
    const char* what;
    WindowPlacement kept;
    std::vector<DesktopArea> monitors;
    WindowPlacement fitted;
};

// Compares x and y even when positioned is false, so a case must also state the unused
// coordinates.
bool same(const WindowPlacement& a, const WindowPlacement& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.positioned == b.positioned &&
           a.fullscreen == b.fullscreen;
}

} // namespace

TEST(WindowPlacement, FitsTheMonitorsThereAreNow) {
    // Shrinking keeps the shape: 768 / 960 = 0.8, so 540 becomes 432. Off the right edge, x moves
    // back only to 1920 - 64 = 1856, which leaves 64 of the width in view. The sliver has each
    // side raised to 160 on its own, without keeping its shape. A window at y = -400 loses its
    // place although its lower 560 would still show.
    const FitCase cases[] = {
        {"on the first monitor: as kept", {100, 50, 540, 960, true, false}, kTwoMonitors, {100, 50, 540, 960, true, false}},
        {"on the second monitor: as kept", {2000, 20, 540, 960, true, true}, kTwoMonitors, {2000, 20, 540, 960, true, true}},
        {"its monitor is gone: centred", {2000, 20, 540, 960, true, false}, {{0, 0, 1920, 1040}}, {2000, 20, 540, 960, false, false}},
        {"above the desktop: centred", {100, -400, 540, 960, true, false}, kTwoMonitors, {100, -400, 540, 960, false, false}},
        {"taller than a small monitor: shrunk whole", {0, 0, 540, 960, false, false}, {{0, 0, 1366, 768}}, {0, 0, 432, 768, false, false}},
        {"hanging off the right edge: its left part stays", {1880, 10, 540, 960, true, false}, {{0, 0, 1920, 1040}}, {1856, 10, 540, 960, true, false}},
        {"a sliver of a window: the smallest one", {10, 10, 20, 30, true, false}, kTwoMonitors, {10, 10, 160, 160, true, false}},
        {"no monitor known: as kept", {5, 5, 540, 960, true, false}, {}, {5, 5, 540, 960, true, false}},
    };
    for (const auto& c : cases) {
        const WindowPlacement got = fitOnDesktop(c.kept, c.monitors);
        EXPECT_TRUE(same(got, c.fitted)) << c.what << ": " << got.x << "," << got.y << " " << got.width << "x"
                                         << got.height << " positioned " << got.positioned;
    }
}

TEST(WindowPlacement, KeptInTheStoreAcrossRuns) {
    ScratchFolder folder;
    {
        // The inner scope destroys this store before the file is opened again, so the second one
        // has to read what save() wrote.
        SettingsStore store(folder.path() / "settings.sqlite");
        // The last argument says whether the size was asked for: false makes it a default for when
        // no usable size is kept, true puts it before the kept one.
        const WindowPlacement first = keptWindowPlacement(store, 540, 960, false);
        EXPECT_TRUE(same(first, {0, 0, 540, 960, false, false})) << "a first run: the default size, centred";
        keepWindowPlacement(store, {70, 80, 600, 1000, true, true});
        ASSERT_TRUE(store.save());
    }
    SettingsStore store(folder.path() / "settings.sqlite");
    EXPECT_TRUE(same(keptWindowPlacement(store, 540, 960, false), {70, 80, 600, 1000, true, true}));
    EXPECT_TRUE(same(keptWindowPlacement(store, 300, 500, true), {70, 80, 300, 500, true, true}))
        << "a size asked for on the command line wins; place and fullscreen stay";
    // An unusable width is replaced by the default 540, not clamped to the nearest usable value.
    for (int damaged : {0, -5, 100000}) {
        store.setInt("window_width", damaged);
        EXPECT_EQ(keptWindowPlacement(store, 540, 960, false).width, 540) << damaged << " is no window size";
    }
}

namespace {

struct PauseRecorder : Behaviour {
    std::vector<bool> notices;
    int delayedFired = 0;
    // Due later than the 2 frames run before hiding and within the 5 run after showing, so if game
    // time went on during the 100 hidden turns the call would fire too early.
    void start() override { invoke(&PauseRecorder::fire, 0.05); }
    void fire() { ++delayedFired; }
    void onApplicationPause(bool paused) override { notices.push_back(paused); }
};

} // namespace

TEST(WindowVisibility, AHiddenWindowStopsTheGameAndItsSoundUntilShown) {
    Scene scene;
    auto& recorder = Node::create("r").addComponent<PauseRecorder>();
    WindowVisibility visibility;
    // The loop runs a frame only while the window is seen, as the desktop loop does.
    auto loop = [&](int frames) {
        // running() is asked again on every turn, so a hidden window uses up turns without
        // stepping the scene.
        for (int i = 0; i < frames; ++i)
            if (visibility.running()) scene.step();
    };
    loop(2);
    visibility.hide(scene);
    visibility.hide(scene);  // minimised, then hidden: one notice
    EXPECT_FALSE(visibility.running());
    EXPECT_TRUE(allSoundPaused());
    loop(100);
    EXPECT_EQ(recorder.delayedFired, 0) << "game time stood still while hidden";
    // The second show is as silent as the second hide, which leaves exactly one true and one false
    // in notices.
    visibility.show(scene);
    visibility.show(scene);
    EXPECT_FALSE(allSoundPaused());
    loop(5);
    EXPECT_EQ(recorder.delayedFired, 1);
    EXPECT_EQ(recorder.notices, (std::vector<bool>{true, false}));
}
