// The game started again in the same process, after the resets, plays as a fresh process
// plays it: nothing of the run before shows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/ProcessState.h"
#include "engine/runtime/SceneDump.h"
#include "game/GameScene.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/SharedState.h"
#include "game_test_support.h"

using namespace talune::testing;

namespace {

// Two seconds after the start the services are set up; the fake check answers at once.
constexpr int kServicesReadyFrames = 2 * kFramesPerSecond + 2;

// What a start shows and sends, and the shared state it reads afterwards.
struct StartRecord {
    std::vector<std::string> events;
    std::string scene;
    bool testModeActive = false;
    bool eventsHeldBack = false;
    std::string language;

    friend bool operator==(const StartRecord&, const StartRecord&) = default;
};

void PrintTo(const StartRecord& record, std::ostream* out) {
    *out << "events:";
    for (const auto& event : record.events) *out << ' ' << event;
    *out << "; test mode " << record.testModeActive << "; events held back " << record.eventsHeldBack
         << "; language " << record.language << "; scene of " << record.scene.size() << " characters";
}

enum class Device { Plain, InTestModeInGerman };

// The game started on a device of its own, up to its services being set up, with an event
// sent before they are (which a fresh start drops).
StartRecord startOn(Device device) {
    InstalledPlatform platform;
    if (device == Device::InTestModeInGerman) {
        platform.settings().setInt("testModeActive", 1);
        platform->device().timeZoneId = "Europe/Berlin";
    }
    engine::Scene scene;
    buildGameScene();
    runFrames(scene, 1);
    Main::SetInte("12px");
    runFrames(scene, kServicesReadyFrames);
    return {platform->analytics().events(), engine::dumpScene(scene), Main::testModeActive,
            Main::AnalyticsEventSetBussy, Main::aLangDetecter};
}

TEST(SharedStateReset, AStartAfterAnotherPlaysAsTheFirstOfTheProcess) {
    const StartRecord first = startOn(Device::Plain);
    startOn(Device::InTestModeInGerman);
    ASSERT_NE(startOn(Device::Plain), first) << "the run before left nothing behind";

    // As between two test cases of one process.
    talune::resetSharedState();
    engine::resetProcessState();
    EXPECT_EQ(startOn(Device::Plain), first);
}

} // namespace
