/*
 * Starts the whole game scene on a test platform and checks what the start leaves in Main's shared
 * members, the settings, the log and the analytics. A test puts the zone, the stored keys or the
 * resources in place first and then starts the game, because the start reads them. It then runs
 * frames up to the set-up of the services; until that point Main::AnalyticsEventSetBussy is true
 * and an event such as that of SetInte is dropped. Further tests break the language tables and
 * follow the start as it goes on in English.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/GameScene.h"
#include "game/mainScripts/Main.h"
#include "game_test_support.h"

using namespace talune::testing;
using Events = std::vector<std::string>;

namespace {

// Two seconds after the start the services are set up; the fake check answers at once.
constexpr int kServicesReadyFrames = 2 * kFramesPerSecond + 2;

struct StartTest : ::testing::Test {
    // Settings and device values have to be in place before this call. The one frame lets the
    // start code run, so that a test can look at its results straight away.
    void startGame() {
        buildGameScene();
        runFrames(scene, 1);
    }
    engine::SettingsStore& settings() const { return platform.settings(); }

    // Declared before the scene, so it is built first and destroyed last: the nodes still have a
    // platform while the scene is taken down.
    InstalledPlatform platform;
    engine::Scene scene;
};

TEST_F(StartTest, FreshStartDetectsStoresAndShowsTheStartScreen) {
    platform->device().timeZoneId = "Europe/Berlin";
    startGame();
    EXPECT_EQ(Main::aLangDetecter, "german");
    EXPECT_EQ(Main::deviceTimezone, "Europe/Berlin");
    EXPECT_EQ(settings().getString("gamelanguage"), "german");
    EXPECT_EQ(Main::storyDictionary.at("0-label"), "Die Laterne flackert.");
    EXPECT_EQ(Main::storyDictionaryConfig.at("0-image"), "drawable/ma2");
    // The pointer is followed in the next lines, so the test has to stop here if it is empty.
    ASSERT_TRUE(Main::StartScreen_Object);
    EXPECT_EQ(Main::StartScreen_Object->name, "StartScreen");
    EXPECT_EQ(scene.find("StartScreen"), Main::StartScreen_Object.get());

    // Saved at start: a second store over the same file reads it.
    engine::SettingsStore reread(platform.dataDir() / "settings.sqlite");
    EXPECT_EQ(reread.getString("gamelanguage"), "german");
}

TEST_F(StartTest, EventsArriveOnlyOnceTheServicesAreSetUp) {
    platform->device().timeZoneId = "Europe/Berlin";
    startGame();
    // Sent while the events are still held back.
    Main::SetInte("12px");
    // With the frame of startGame this makes 2 * kFramesPerSecond + 1 frames, and the gate is
    // still shut. The two frames after the check open it.
    runFrames(scene, kServicesReadyFrames - 2);
    EXPECT_TRUE(Main::AnalyticsEventSetBussy);
    runFrames(scene, 2);
    EXPECT_FALSE(Main::AnalyticsEventSetBussy);
    EXPECT_EQ(platform->analytics().events(), (Events{"lang_german", "Talune_installed"}));
    // Dropped before the set-up, but marked: never sent later.
    EXPECT_EQ(settings().getInt("SetInte_int_TryParse0112px"), 1);
    // The gate is open now, but the marker of the first call keeps this one from sending, so the
    // count stays at 2.
    Main::SetInte("12px");
    EXPECT_EQ(platform->analytics().events().size(), 2u);

    EXPECT_TRUE(platform->analytics().collectionEnabled());
    EXPECT_EQ(platform->pushMessages().topics, (std::vector<std::string>{"/topics/amberQuill"}));
    EXPECT_TRUE(platform->pushMessages().tokenRegistrationOnInit);
    EXPECT_TRUE(platform->crashReports().exceptionsFatal);
    EXPECT_TRUE(platform->adverts().initialised);
    // Calling front() on an empty list is undefined, so the test stops here if nothing was
    // fetched.
    ASSERT_FALSE(platform->remoteConfig().fetchRequests.empty());
    EXPECT_EQ(platform->remoteConfig().fetchRequests.front(), std::chrono::seconds(0));
}

TEST_F(StartTest, OneTimeStartEventsAreNotSentAgainOnTheNextStart) {
    // The markers a former start would have left. The language marker carries the name of the
    // detected language, which is English on this platform unless a test sets something else.
    settings().setInt("lang_english", 1);
    settings().setInt("Talune_installed", 1);
    startGame();
    runFrames(scene, kServicesReadyFrames);
    EXPECT_TRUE(platform->analytics().events().empty());
}

TEST_F(StartTest, OneTimeMarkersAreOnDiskOnceTheirEventsWentOut) {
    startGame();
    runFrames(scene, kServicesReadyFrames);
    Main::SetInte("12px");
    Main::SetFloa("2,5");
    settings().flush();
    // What the next start reads, had this run ended here without another save.
    engine::SettingsStoreOptions readOnly;
    // Read only, so that looking at the file cannot change what the game's own store has written.
    readOnly.readOnly = true;
    const engine::SettingsStore onDisk(platform.dataDir() / engine::settingsFileName, readOnly);
    // The last two markers end in the text that was passed in, "12px" and "2,5", so another text
    // has a marker of its own.
    for (const char* marker : {"lang_english", "Talune_installed", "SetInte_int_TryParse0112px", "SetFloa_float_TryParse052,5"})
        EXPECT_EQ(onDisk.getInt(marker), 1) << marker;
}

TEST_F(StartTest, TheSetUpWaitsForTheMainThreadWhenTheCheckAnswersElsewhere) {
    // Takes away the ready answer, so the check stays open until complete() is called.
    platform->dependencyCheck().status.reset();
    startGame();
    runFrames(scene, kServicesReadyFrames);
    ASSERT_EQ(platform->dependencyCheck().checks, 1);
    // Joined at once: the answer has certainly arrived before the checks below, and no other
    // thread is running while they read Main.
    std::thread([&] { platform->dependencyCheck().complete("missing: data folder not writable"); }).join();
    // Answered, but nothing touched the settings or the gate off the main thread.
    EXPECT_TRUE(Main::AnalyticsEventSetBussy);
    EXPECT_FALSE(settings().hasKey("Talune_installed"));

    LogLines log;
    // One frame on the main thread is enough to pick up the answer and finish the set-up.
    runFrames(scene, 1);
    EXPECT_FALSE(Main::AnalyticsEventSetBussy);
    EXPECT_EQ(platform->analytics().events(), (Events{"lang_english", "Talune_installed"}));
    // A check that is not "available" is only logged, after the rest of the set-up.
    EXPECT_TRUE(log.hasError("missing: data folder not writable"));
    // With a failed check this switch stays off, while the events above are sent all the same.
    EXPECT_FALSE(platform->crashReports().exceptionsFatal);
}

struct StoredChoice {
    const char* stored;
    const char* expected;
};

// Names the case in test output.
void PrintTo(const StoredChoice& c, std::ostream* os) { *os << "stored \"" << c.stored << "\""; }

class StoredLanguage : public StartTest, public ::testing::WithParamInterface<StoredChoice> {};

// "tha" has three characters and counts as no choice: the Berlin zone then gives "german", which
// also replaces "tha" in the settings. "thai" is kept although the zone says otherwise.
TEST_P(StoredLanguage, IsKeptFromFourCharactersOtherwiseDetected) {
    platform->device().timeZoneId = "Europe/Berlin";
    settings().setString("gamelanguage", GetParam().stored);
    startGame();
    EXPECT_EQ(Main::aLangDetecter, GetParam().expected);
    EXPECT_EQ(settings().getString("gamelanguage"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, StoredLanguage, ::testing::Values(
    StoredChoice{"thai", "thai"}, StoredChoice{"russian", "russian"}, StoredChoice{"tha", "german"},
    StoredChoice{"", "german"}));

// A value under an old "_temp" key moves to the new key if that one is absent, as for the name and
// the step. Where both exist, "german" under the new key stays and the old "thai" is left where it
// was.
TEST_F(StartTest, OldKeysMigrateWithoutOverwriting) {
    settings().setString("name_slot1_temp", "Mira");
    settings().setInt("step_slot1_temp", 40);
    settings().setString("gamelanguage", "german");
    settings().setString("gamelanguage_temp", "thai");
    startGame();
    EXPECT_EQ(settings().getString("name_slot1"), "Mira");
    EXPECT_EQ(settings().getInt("step_slot1"), 40);
    EXPECT_EQ(settings().getString("gamelanguage"), "german");
    EXPECT_TRUE(settings().hasKey("gamelanguage_temp"));
}

// The old keys have to be moved before the language is chosen, or this start would detect a
// language and miss the stored "thai".
TEST_F(StartTest, MigratedLanguageIsTheStoredChoice) {
    settings().setString("gamelanguage_temp", "thai");
    startGame();
    EXPECT_EQ(Main::aLangDetecter, "thai");
}

TEST_F(StartTest, TestModeFollowsThePresenceOfItsKey) {
    // The value 0 does not switch test mode off: that the key exists is what counts.
    settings().setInt("testModeActive", 0);
    startGame();
    EXPECT_TRUE(Main::testModeActive);
}

TEST_F(StartTest, WithoutAZoneTheDeviceLanguageDecides) {
    LogLines log;
    // An empty zone matches no zone word, which leaves the decision to the device language.
    platform->device().timeZoneId = "";
    platform->device().language = "German";
    startGame();
    EXPECT_TRUE(log.hasDebug("error_catch_20231231422"));
    EXPECT_EQ(Main::aLangDetecter, "german");
    // The time library's name of the local zone stands in for the status line.
    EXPECT_FALSE(Main::deviceTimezone.empty());
}

// A stored language whose table cannot be loaded, and the text the log must contain for it.
struct BrokenTable {
    const char* language;
    const char* fault;
};

// Names the case in test output.
void PrintTo(const BrokenTable& c, std::ostream* os) { *os << c.language; }

class StartFallback : public StartTest, public ::testing::WithParamInterface<BrokenTable> {};

TEST_P(StartFallback, GoesOnInEnglishAndReportsOnceTheGateIsOpen) {
    LogLines log;
    settings().setString("gamelanguage", GetParam().language);
    startGame();
    EXPECT_TRUE(log.hasError(GetParam().fault));
    EXPECT_EQ(Main::aLangDetecter, "english");
    // Falling back changes the language of this run but not the setting, so the choice applies
    // again once its table can be read.
    EXPECT_EQ(settings().getString("gamelanguage"), GetParam().language) << "the player's choice stays stored";
    EXPECT_EQ(Main::storyDictionary.at("0-label"), "The lantern flickers.");
    EXPECT_TRUE(Main::StartScreen_Object);
    EXPECT_TRUE(Main::mainAudioBackgroundSource);

    runFrames(scene, kServicesReadyFrames);
    // The error happens while events are still held back, yet it is reported first once the gate
    // opens. It is kept for later, unlike an ordinary early event, which is dropped. The language
    // event names English, the language in use.
    EXPECT_EQ(platform->analytics().events(),
              (Events{"error_catch_202512230301", "lang_english", "Talune_installed"}));
}

INSTANTIATE_TEST_SUITE_P(Faults, StartFallback, ::testing::Values(
    BrokenTable{"dutch", "text/dutch_3_0_0: the key \"1-step\" is given twice"},
    BrokenTable{"spanish", "text/spanish_3_0_0: the resource is missing"}));

// When English's own table or a table every language shares is broken, the start goes on
// with what can be read: the start screen with its font, the stored choice untouched, and
// the broken resource and record named in the log.
TEST_F(StartTest, WithASharedTableBrokenTheStartScreenStillHasItsFont) {
    // One way of breaking a table. A null damage removes the file, an empty one cuts it to
    // nothing, and other text is appended as a bad record.
    struct Case {
        const char* file;
        const char* damage;
        const char* fault;
    };
    for (const Case& c : {Case{"english_3_0_0.txt", "0#;cut", "text/english_3_0_0: record"},
                          Case{"arabic_3_0_0.txt", "", "text/arabic_3_0_0: the table is empty"},
                          Case{"languageConfig2.txt", nullptr, "text/languageConfig2: the resource is missing"}}) {
        SCOPED_TRACE(c.file);
        // The damage is done to a copy, so the fixture that other tests read stays whole.
        engine::ScratchFolder copy;
        std::filesystem::copy(kFixtureResources, copy.path(), std::filesystem::copy_options::recursive);
        const auto damaged = copy.path() / "text" / c.file;
        if (c.damage) std::ofstream(damaged, std::ios::app) << "@;" << c.damage;
        // Has to follow the line above, which for an empty damage has just appended "@;";
        // truncating last leaves the file with no content.
        if (c.damage && !*c.damage) std::ofstream(damaged, std::ios::trunc);
        if (!c.damage) std::filesystem::remove(damaged);
        // Replaced before the scene is built, so that the start reads its tables from the damaged
        // copy.
        engine::platform().resources = std::make_unique<engine::Resources>(copy.path());
        // A language the fixture lacks, so that the start falls back to English.
        settings().setString("gamelanguage", "spanish");

        LogLines log;
        // Each case starts the game in a new scene, so no node of the case before can satisfy the
        // checks.
        engine::Scene fresh;
        buildGameScene();
        runFrames(fresh, 1);
        EXPECT_TRUE(log.hasError(c.fault));
        EXPECT_EQ(Main::aFontType, "Burbank Big Condensed");
        EXPECT_EQ(settings().getString("gamelanguage"), "spanish");
        EXPECT_TRUE(Main::StartScreen_Object);
        fresh.clear();
    }
}

TEST_F(StartTest, MusicStartsWithItsFirstPartAndLoopsTheSecond) {
    startGame();
    engine::Node* mainNode = scene.find("Main");
    ASSERT_NE(mainNode, nullptr);
    engine::AudioSource* music = Main::mainAudioBackgroundSource.get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip()->path(), "raw/sad0");
    EXPECT_FALSE(music->loop);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    // Counts the audio sources on the Main node; a component of another type gives a null cast and
    // adds 0.
    const auto channels = [&] {
        std::size_t n = 0;
        for (const auto& c : mainNode->components()) n += dynamic_cast<engine::AudioSource*>(c.get()) != nullptr;
        return n;
    };
    // One-shot channel, music, and the click sound loaded ahead.
    EXPECT_EQ(channels(), 3u);
    runFrames(scene, 2 * kFramesPerSecond);
    EXPECT_EQ(channels(), 4u);
    // Changed while the first part is still set, to show that the switch to the second keeps the
    // current volume and does not go back to 0.3.
    music->setVolume(0.5f);
    runFrames(scene, 10 * kFramesPerSecond);
    // The same source goes on with the second part, so the pointer taken at the start stays valid
    // across the switch.
    EXPECT_EQ(music->clip()->path(), "raw/sad1");
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(StartTest, PushHandlersLogWithoutTheToken) {
    startGame();
    runFrames(scene, kServicesReadyFrames);
    LogLines log;
    ASSERT_TRUE(platform->pushMessages().deliverToken("messaging", "secret-token-123"));
    ASSERT_TRUE(platform->pushMessages().deliverMessage("messaging", engine::PushMessage{"/topics/amberQuill", {}}));
    // The line for a token is written without the token itself, which must stay out of the log.
    EXPECT_TRUE(log.hasDebug("Received Registration Token: "));
    EXPECT_FALSE(log.hasDebug("secret-token-123"));
    EXPECT_TRUE(log.hasDebug("Received a new message from: /topics/amberQuill"));
}

} // namespace
