/*
 * Checks how Main requests, keeps and shows full-screen adverts, and that the house adverts can
 * serve the build's units. A request picks a unit by mode and platform, the service answers later,
 * and Main takes the answer in when the main-thread queue is drained. The cases therefore start a
 * platform, request, drain, and read what the fake service and the analytics recorded. Main's
 * state is static, so the busy flag, the mode and the held advert carry over from one request to
 * the next within a case.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UILayer.h"
#include "engine/services/HouseAdverts.h"
#include "game/mainScripts/AdvertUnits.h"
#include "game/mainScripts/Main.h"
#include "game_test_support.h"

using namespace talune::testing;
using Units = std::vector<std::string>;
using Events = std::vector<std::string>;

namespace {

// Stands in for passing frames: until the queue is run, a load counts as still under way.
void drain(int times = 3) {
    for (int i = 0; i < times; ++i) engine::mainThread().drain();
}

struct AdvertTest : ::testing::Test {
    // The flag is static and outlives the fixture, so it is cleared before each case.
    void SetUp() override { Main::AnalyticsEventSetBussy = false; }
    // Comes first in each case, because settings, queued outcomes and a replaced service belong to
    // the platform started here. The build's platform and Main's own copy of the name are set
    // together so that they agree.
    void onPlatform(const std::string& name) {
        BuildSettings build;
        build.platform = name;
        platform.restart(build);
        Main::aPlatform = name;
    }
    engine::FakeAdverts& adverts() const { return platform->adverts(); }

    InstalledPlatform platform;
};

// The queue is drained before the check, so a load that was merely late would be noticed too.
TEST_F(AdvertTest, APcBuildNeverLoads) {
    onPlatform("pc");
    Main::LoadLoadInterstitialAd("cardMode");
    drain();
    EXPECT_TRUE(adverts().loadedUnits.empty());
    EXPECT_FALSE(Main::ShowShowInterstitialAd());
}

struct SettingCase {
    const char* setting;  // nullptr: no setting stored
    bool loads;
};

// Names the case in test output.
void PrintTo(const SettingCase& c, std::ostream* os) { *os << (c.setting ? c.setting : "(absent)"); }

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AdvertSetting : public AdvertTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(AdvertSetting, DecidesWhetherAdvertsLoad) {
    onPlatform("android");
    if (GetParam().setting) platform.settings().setString("Advertisements", GetParam().setting);
    Main::LoadLoadInterstitialAd("playMode");
    // No drain is needed, as the fake notes the unit when it is asked for. A missing setting
    // allows adverts, while any stored value tried here other than "Admob" stops them.
    EXPECT_EQ(adverts().loadedUnits, GetParam().loads ? Units{"unit-play-a"} : Units{});
}

INSTANTIATE_TEST_SUITE_P(Settings, AdvertSetting, ::testing::Values(
    SettingCase{nullptr, true}, SettingCase{"Admob", true}, SettingCase{"Off", false}, SettingCase{"Unity", false}));

TEST_F(AdvertTest, AUnitPerModeAndPlatform) {
    onPlatform("ios");
    Main::LoadLoadInterstitialAd("cardMode");
    // Lets the first load finish, so that the next requests are not refused as made during a load.
    drain();
    // The build leaves this unit empty: nothing to load.
    Main::LoadLoadInterstitialAd("actionMode");
    EXPECT_EQ(Main::adsModeName, "actionMode");
    // Not an advert mode: the mode is taken, nothing loads.
    Main::LoadLoadInterstitialAd("storyMode");
    EXPECT_EQ(Main::adsModeName, "storyMode");
    EXPECT_EQ(adverts().loadedUnits, (Units{"unit-card-i"}));
}

TEST_F(AdvertTest, TheFourthRequestDuringALoadGoesAhead) {
    onPlatform("android");
    // With this delay and no drain, the first load stays unanswered for the whole case.
    adverts().outcomes.push_back({.error = "", .delayFrames = 100000});
    Main::LoadLoadInterstitialAd("cardMode");
    // Each refusal adds one to the counter and leaves the mode and the requested units alone.
    // After three, the next request goes through, sets the counter back to 0 and leaves the busy
    // flag up for its own load. A load that never answers thus cannot block adverts for good.
    for (int refused = 1; refused <= 3; ++refused) {
        Main::LoadLoadInterstitialAd("playMode");
        EXPECT_EQ(Main::isBussy_LoadLoadInterstitialAd_limit, refused);
    }
    EXPECT_EQ(adverts().loadedUnits, (Units{"unit-card-a"}));
    EXPECT_EQ(Main::adsModeName, "cardMode");
    Main::LoadLoadInterstitialAd("playMode");
    EXPECT_EQ(adverts().loadedUnits, (Units{"unit-card-a", "unit-play-a"}));
    EXPECT_EQ(Main::isBussy_LoadLoadInterstitialAd_limit, 0);
    EXPECT_TRUE(Main::isBussy_LoadLoadInterstitialAd);
}

TEST_F(AdvertTest, ALoadedAdvertIsShownOnceWithItsModeInTheEvents) {
    onPlatform("android");
    Main::LoadLoadInterstitialAd("cardMode");
    EXPECT_TRUE(Main::isBussy_LoadLoadInterstitialAd);
    drain();
    EXPECT_FALSE(Main::isBussy_LoadLoadInterstitialAd);
    ASSERT_EQ(adverts().adverts.size(), 1u);
    EXPECT_EQ(Main::_interstitialAd, adverts().adverts[0]);
    EXPECT_TRUE(Main::ShowShowInterstitialAd());
    // The first show uses the advert up, so the second returns false and posts the "not_show"
    // event, while the advert itself counts one show.
    EXPECT_FALSE(Main::ShowShowInterstitialAd());
    EXPECT_EQ(adverts().adverts[0]->shows, 1);
    EXPECT_EQ(platform->analytics().events(), (Events{"cardMode_ads_load", "cardMode_ads_show", "cardMode_ads_not_show"}));
}

TEST_F(AdvertTest, AShowableAdvertOfTheModeIsKeptAnotherModeReplacesIt) {
    LogLines log;
    onPlatform("android");
    Main::LoadLoadInterstitialAd("cardMode");
    drain();
    // An advert of the same mode is ready, so this request only logs and asks for no further unit.
    Main::LoadLoadInterstitialAd("cardMode");
    EXPECT_TRUE(log.hasDebug("cardMode + alerady Loaded."));
    EXPECT_EQ(adverts().loadedUnits.size(), 1u);
    // The old advert is destroyed at the request, not when its replacement arrives, so until the
    // drain there is none to show.
    Main::LoadLoadInterstitialAd("actionMode");
    EXPECT_TRUE(adverts().adverts[0]->destroyed);
    EXPECT_EQ(Main::_interstitialAd, nullptr);
    drain();
    EXPECT_EQ(adverts().loadedUnits, (Units{"unit-card-a", "unit-action-a"}));
    EXPECT_EQ(Main::_interstitialAd, adverts().adverts[1]);
}

TEST_F(AdvertTest, AFailedLoadIsLoggedAndTheNextRequestLoadsAtOnce) {
    LogLines log;
    onPlatform("android");
    adverts().outcomes.push_back({.error = "no fill", .delayFrames = 0});
    Main::LoadLoadInterstitialAd("playMode");
    drain();
    EXPECT_TRUE(log.hasError("interstitial ad failed to load an ad with error : no fill"));
    // A failed load must lower the busy flag too, or the next request would be counted as a
    // refusal.
    EXPECT_FALSE(Main::isBussy_LoadLoadInterstitialAd);
    EXPECT_FALSE(Main::ShowShowInterstitialAd());
    Main::LoadLoadInterstitialAd("playMode");
    EXPECT_EQ(adverts().loadedUnits.size(), 2u);
    // Neither the failed load nor the show after it posts an event, and the second load has not
    // been drained yet.
    EXPECT_TRUE(platform->analytics().events().empty());
}

// An advert service that answers on a thread of its own, as the mobile ones do.
class ThreadedAdverts : public engine::Adverts {
public:
    void initialise(std::function<void()>) override {}
    void loadInterstitial(std::string_view, LoadDone done) override {
        // Joining at once means the answer has been given, on the other thread, before this
        // returns. The case can then check the state in between without a race.
        std::thread([done = std::move(done)] { done({std::make_shared<engine::FakeAdvert>(), ""}); }).join();
    }
};

TEST_F(AdvertTest, ALoadAnsweredOffTheMainThreadChangesNothingUntilTheMainThreadRuns) {
    onPlatform("android");
    engine::services().adverts = std::make_unique<ThreadedAdverts>();
    Main::LoadLoadInterstitialAd("playMode");
    // The answer has already come, yet the flag is still up: the callback may only queue its work,
    // and the single drain below carries it out.
    EXPECT_TRUE(Main::isBussy_LoadLoadInterstitialAd);
    EXPECT_EQ(Main::_interstitialAd, nullptr);
    EXPECT_TRUE(platform->analytics().events().empty());
    drain(1);
    EXPECT_FALSE(Main::isBussy_LoadLoadInterstitialAd);
    EXPECT_NE(Main::_interstitialAd, nullptr);
    EXPECT_EQ(platform->analytics().events(), (Events{"playMode_ads_load"}));
}

TEST(HouseAdverts, ServeEveryUnitOfTheBuildAndNoOther) {
    const auto build = engine::BuildConfig::parse(BuildSettings{}.text(), "test build");
    const auto units = talune::houseAdvertUnits(build);
    // Three modes on two platforms would make six units; the one left empty for actionMode on ios
    // brings it to five.
    EXPECT_EQ(units.size(), 5u);
    EXPECT_TRUE(units.contains("unit-card-a"));

    engine::MainThreadQueue queue;
    engine::HouseAdverts service(units, {}, queue);
    std::vector<engine::AdvertLoadResult> results;
    service.loadInterstitial("unit-card-a", [&](const engine::AdvertLoadResult& r) { results.push_back(r); });
    service.loadInterstitial("unit-elsewhere", [&](const engine::AdvertLoadResult& r) { results.push_back(r); });
    // Runs one pass more than kLoadFrames, so an answer that waits the full number of frames still
    // arrives.
    for (int frame = 0; frame <= engine::HouseAdverts::kLoadFrames; ++frame) queue.drain();
    // An unknown unit must be answered as well, with a null advert, or a caller would wait for
    // ever. The size is asserted because the lines below index into the list.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[0].advert, nullptr);
    EXPECT_EQ(results[1].advert, nullptr);
}

// The look only names its picture and font, so a wrong path would go unnoticed until drawn; here
// both are looked up among the resources.
TEST(HouseAdverts, ShowTheGamesOwnPictureNotAnEmptyPanel) {
    const engine::ScopedTestPlatform platform;
    const engine::HouseAdvertLook look = talune::houseAdvertLook("fonts/Burbank Big Condensed");
    EXPECT_TRUE(engine::platform().resources->exists(engine::ResourceKind::Picture, look.picture)) << look.picture;
    EXPECT_TRUE(engine::platform().resources->exists(engine::ResourceKind::Font, look.fontPath)) << look.fontPath;
}

} // namespace
