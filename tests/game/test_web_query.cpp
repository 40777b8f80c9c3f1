/*
 * Runs the whole game scene against a loopback web endpoint and checks what the status query sends
 * and what its answer does to the stored settings and the update screen. A test prepares the
 * device, the settings and the answer first, calls startGame, then steps frames until the effect
 * shows, because the answer arrives outside the frame loop. The later cases check the five second
 * limit, the reuse of an encoded line and the update demand that comes by remote configuration.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "game/mainScripts/AsciiCase.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/StatusLine.h"
#include "protocol/StatusScramble.h"
#include "game_test_support.h"
#include "web_endpoint_server.h"

using namespace talune::testing;

namespace {

constexpr int kFirstQueryFrames = 2 * kFramesPerSecond + 2;
// Ends in the question mark, so cutting this length off a target leaves the scrambled line alone.
constexpr const char* kQueryPath = "/talune_data_3_0_0.php?";

struct WebQueryTest : ::testing::Test {
    BuildSettings build(const std::string& platformName) const {
        BuildSettings settings;
        settings.platform = platformName;
        settings.webEndpoint = endpoint.address();
        return settings;
    }
    // Settings, device and answer must be in place before this call, since its one frame already
    // runs start code: the offline start below shows its update screen after it.
    void startGame() {
        scene.emplace();
        buildGameScene();
        runFrames(*scene, 1);
    }
    Main& controller() const { return *scene->find("Main")->getComponent<Main>(); }

    // Stands before the platform, whose initializer calls build() and so needs this address. The
    // scene comes last and is therefore destroyed first.
    WebEndpointServer endpoint;
    InstalledPlatform platform{build("android")};
    std::optional<engine::Scene> scene;
};

TEST_F(WebQueryTest, TheRealClientSendsTheStatusAndTheAnswerSetsTheSwitches) {
    platform->device().id = "dev-1";
    platform->device().os = "Debian GNU/Linux 12";
    platform->device().timeZoneId = "Europe/Berlin";
    platform->device().language = "German";
    platform.settings().setInt("step_slot2", 42);
    platform.settings().setInt("step_slot4", 17);
    platform.settings().setString("Advertisements", "Off");
    endpoint.answerWith("<p>ok</p>##Advertisements-Admob## ##Skip-Input##");
    startGame();
    // Skip-Input is the sign that the answer was processed. The requests are counted after it, so
    // a second one sent by then fails the test.
    ASSERT_TRUE(runFramesUntil(*scene, [&] { return platform.settings().getString("Skip-Input") == "on"; }));

    const auto targets = endpoint.targets();
    ASSERT_EQ(targets.size(), 1u);
    ASSERT_TRUE(targets[0].starts_with(kQueryPath)) << targets[0];
    const std::string query = targets[0].substr(std::string(kQueryPath).size());
    EXPECT_EQ(query, Main::resultEncoding);
    // Case is lost before the scrambling, so the expected line is upper-cased too and its two
    // language fields end up equal. Spaces in the OS name travel as underscores.
    EXPECT_EQ(talune::scramble::unscrambleStatusLine(query),
              talune::asciiUpperCase("android#$dev-1#$Europe/Berlin#$42#$3.0.0#$Debian_GNU/Linux_12#$german#$YES#$German"));
    EXPECT_EQ(platform.settings().getString("Advertisements"), "Admob");

    // A second store read from the file shows that the answer was saved and not just held in
    // memory.
    engine::SettingsStore reread(platform.dataDir() / engine::settingsFileName);
    EXPECT_EQ(reread.getString("Skip-Input"), "on");
    EXPECT_EQ(reread.getString("Advertisements"), "Admob");
}

TEST_F(WebQueryTest, AnUpdateAnswerShowsTheUpdateScreenNowAndAtTheNextStartWithoutNetwork) {
    platform.restart(build("pc"));
    endpoint.answerWith("update_screen##p3.0.0#");
    startGame();
    ASSERT_TRUE(Main::StartScreen_Object);
    ASSERT_TRUE(runFramesUntil(*scene, [&] { return scene->find("UpdateScreen") != nullptr; }));
    runFrames(*scene, 1);
    EXPECT_FALSE(Main::StartScreen_Object);
    EXPECT_EQ(platform.settings().getInt("update_screen"), 490);

    // The next start: a new process would find the same settings; no endpoint answers.
    scene.reset();
    BuildSettings offline = build("pc");
    // With no endpoint in reach, the update screen can come only from what the first run stored.
    offline.webEndpoint = kUnreachableEndpoint;
    platform.restart(offline);
    startGame();
    EXPECT_NE(scene->find("UpdateScreen"), nullptr);
    EXPECT_FALSE(Main::StartScreen_Object);
    EXPECT_EQ(endpoint.targets().size(), 1u);
}

TEST_F(WebQueryTest, AnAnswerWithoutAdvertMarkerRemovesTheAdvertSetting) {
    platform.settings().setString("Advertisements", "Unity");
    endpoint.answerWith("nothing for you");
    startGame();
    ASSERT_TRUE(runFramesUntil(*scene, [&] { return !platform.settings().hasKey("Advertisements"); }));
    EXPECT_FALSE(platform.settings().hasKey("Skip-Input"));
    EXPECT_EQ(scene->find("UpdateScreen"), nullptr);
}

TEST_F(WebQueryTest, AnUnreachableEndpointStillClearsTheAdvertSetting) {
    BuildSettings offline = build("android");
    offline.webEndpoint = kUnreachableEndpoint;
    platform.restart(offline);
    // A failed request ends like an answer without a marker: the key goes, even when it held
    // "Off".
    platform.settings().setString("Advertisements", "Off");
    startGame();
    ASSERT_TRUE(runFramesUntil(*scene, [&] { return !platform.settings().hasKey("Advertisements"); }));
    EXPECT_EQ(scene->find("UpdateScreen"), nullptr);
}

TEST_F(WebQueryTest, FocusChangesBeforeTheSecondStageAndWithinFiveSecondsSendNothing) {
    startGame();
    scene->broadcastFocus(false);
    scene->broadcastPause(true);
    // min() stands for no attempt yet. Early focus and pause events must leave it so, or they
    // would hold back the first query by the five second limit.
    EXPECT_EQ(controller().lastTimeGetRequestUpdate, std::chrono::system_clock::time_point::min());
    runFrames(*scene, kFirstQueryFrames);
    ASSERT_TRUE(runFramesUntil(*scene, [&] { return endpoint.targets().size() == 1; }));
    const auto first = controller().lastTimeGetRequestUpdate;
    scene->broadcastFocus(false);
    scene->broadcastFocus(true);
    EXPECT_GT(controller().lastTimeGetRequestUpdate, first);
    runFrames(*scene, 30);
    EXPECT_EQ(endpoint.targets().size(), 1u);
}

TEST(QueryTime, AttemptsWithinFiveSecondsOfTheLastSendNothingAndMoveTheTime) {
    using namespace std::chrono;
    system_clock::time_point last = system_clock::time_point::min();
    const system_clock::time_point t0 = system_clock::now();
    struct Attempt {
        seconds at;
        bool sends;
    };
    // The gap runs from the last attempt, sent or not, and counts in both directions. 6 s is
    // refused because 3 s was tried just before; 11 s is exactly five after 6 s and sends; 8 s
    // lies three back and is refused; -2 s lies ten back, as after a clock change, and sends.
    for (const Attempt a : {Attempt{0s, true}, Attempt{3s, false}, Attempt{6s, false}, Attempt{11s, true},
                            Attempt{8s, false}, Attempt{-2s, true}, Attempt{-2s, false}}) {
        EXPECT_EQ(talune::moveQueryTime(last, t0 + a.at), a.sends) << "at " << a.at.count() << " s";
        EXPECT_EQ(last, t0 + a.at);
    }
}

TEST(EncodeUrl, TheSameLineInAnyCaseIsNotScrambledAgain) {
    Main main;
    const std::string first = main.encodeURL("pc#$id#$Europe/Berlin");
    EXPECT_EQ(Main::resultEncoding, first);
    EXPECT_EQ(main.lastEncoding, "PC#$ID#$EUROPE/BERLIN");
    // The planted value can come back only if the stored result is returned without scrambling
    // again.
    Main::resultEncoding = "kept";
    EXPECT_EQ(main.encodeURL("PC#$ID#$europe/berlin"), "kept");
    EXPECT_EQ(main.encodeURL("pc#$id#$Europe/Paris"), talune::scramble::scrambleStatusLine("PC#$ID#$EUROPE/PARIS"));
}

struct RemoteCase {
    const char* platform;
    const char* value;
    bool shows;
};

// Names the case in test output.
void PrintTo(const RemoteCase& c, std::ostream* os) { *os << c.platform << " with \"" << c.value << "\""; }

class RemoteUpdate : public WebQueryTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteUpdate, TargetsOnePlatformAndVersion) {
    platform.restart(build(GetParam().platform));
    platform->remoteConfig().values["update_screen"] = GetParam().value;
    // The endpoint still has its empty default body, so an update screen here can come only from
    // the remote value.
    startGame();
    runFrames(*scene, kFirstQueryFrames + 5);
    // The order matters: first a fetch with a cache age of zero, then one with the default age.
    const std::vector<std::chrono::seconds> fetches{std::chrono::seconds(0), engine::RemoteConfig::defaultCacheExpiration};
    EXPECT_EQ(platform->remoteConfig().fetchRequests, fetches);
    EXPECT_EQ(platform->remoteConfig().activations, 1);
    EXPECT_EQ(scene->find("UpdateScreen") != nullptr, GetParam().shows);
    EXPECT_EQ(platform.settings().getInt("update_screen") == 490, GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Values, RemoteUpdate, ::testing::Values(
    RemoteCase{"android", "#a3.0.0#", true},
    RemoteCase{"ios", "#a3.0.0#", false},
    RemoteCase{"ios", "#i3.0.0#", true},
    RemoteCase{"android", "#a2.9.0#", false},
    RemoteCase{"android", "", false}));

TEST_F(WebQueryTest, AFailedRemoteFetchActivatesNothing) {
    platform->remoteConfig().fetchOutcomes.push_back(engine::FetchStatus::Failure);
    // This value would match the build, so the missing screen is due to the failed fetch, which
    // also keeps the second fetch from being made.
    platform->remoteConfig().values["update_screen"] = "#a3.0.0#";
    startGame();
    runFrames(*scene, kFirstQueryFrames + 5);
    EXPECT_EQ(platform->remoteConfig().fetchRequests.size(), 1u);
    EXPECT_EQ(platform->remoteConfig().activations, 0);
    EXPECT_EQ(scene->find("UpdateScreen"), nullptr);
}

} // namespace
