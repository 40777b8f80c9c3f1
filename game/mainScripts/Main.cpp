#include "game/mainScripts/Main.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"
#include "game/mainScripts/LanguageDetection.h"
#include "game/mainScripts/ScreenRoutes.h"

using engine::platform;
using engine::services;

namespace {
// Reported once the analytics gate is open: the tables of the chosen language could not be
// loaded at start and the game went on in English.
constexpr const char* kStartLanguageFallbackEvent = "error_catch_202512230301";

enum class Sound { Effect, Music };

engine::AudioSource& addChannel(engine::Node& node, const std::string& clip, float volume, Sound sound = Sound::Effect) {
    auto& channel = node.addComponent<engine::AudioSource>();
    if (sound == Sound::Music) channel.setMusic(clip);
    else channel.setClip(clip);
    channel.loop = false;
    channel.setVolume(volume);
    return channel;
}
} // namespace

void Main::PlayClick(const std::string& mp3Path) {
    if (auto* channel = audioMainOneShot.get()) channel->playOneShot(engine::audio().clip(mp3Path), 0.5f);
}

std::string Main::storedLanguage() { return platform().settings->getString("gamelanguage"); }

std::string Main::buildSetting(std::string_view key) { return platform().buildConfig->getString(key); }

bool Main::openLink(const std::string& url) { return platform().device->openUrl(url); }

float Main::displayDpi() { return platform().device->displayDpi(); }

// The display needs nothing here: the runtime draws at a fixed 60 frames per second without
// vertical sync, clears to opaque black and keeps the screen awake, and the 2D renderer has
// no quality levels or shadows to switch off.
void Main::start() {
    aPlatform = buildSetting("platform");
    storyDictionaryConfigLabels = {};
    storyDictionary = {};
    storyDictionaryConfig = {};
    audioMainOneShot = engine::refOf(node().addComponent<engine::AudioSource>());
    migrateOldKeys();
    if (platform().settings->hasKey("testModeActive")) testModeActive = true;
    readDeviceTimezone();
    loadLanguageAtStart(chooseLanguage());

    talune::openStartScreen();

    startMusic();
    invoke(&Main::loadMp3SecondPart, 11.5);
    invoke(&Main::loadMp3SecondPart1, 2.0);
    // Loaded now so that the first click sounds without a delay; never played.
    addChannel(node(), "raw/click5434", 0);
    platform().settings->save();
    invoke(&Main::NextStart, 2.0);
    checkUpdate("");
}

void Main::migrateOldKeys() {
    engine::SettingsStore& settings = *platform().settings;
    if (!settings.hasKey("name_slot1") && settings.hasKey("name_slot1_temp"))
        settings.setString("name_slot1", settings.getString("name_slot1_temp"));
    if (!settings.hasKey("step_slot1") && settings.hasKey("step_slot1_temp"))
        settings.setInt("step_slot1", settings.getInt("step_slot1_temp"));
    if (!settings.hasKey("gamelanguage") && settings.hasKey("gamelanguage_temp"))
        settings.setString("gamelanguage", settings.getString("gamelanguage_temp"));
}

void Main::readDeviceTimezone() {
    try {
        deviceTimezone = platform().device->timeZone();
    } catch (const std::exception& e) {
        engine::logDebug(std::string("time zone: ") + e.what());
        AnalyticsEventSet("error_catch_20231231422");
    }
}

std::string Main::chooseLanguage() {
    const std::string stored = storedLanguage();
    if (talune::isStoredLanguageChoice(stored)) return stored;
    aLangDetecter = talune::detectLanguage(deviceTimezone, platform().device->preferredLanguage());
    return aLangDetecter;
}

// A broken or missing table must not leave the player in front of a black screen: the
// game goes on in English and reports the fault once the analytics gate is open. When even
// English cannot be loaded whole, it goes on with the tables that can be read. The player's
// stored choice stays as it was, so that the language comes back once the content is whole.
void Main::loadLanguageAtStart(const std::string& language) {
    engine::SettingsStore& settings = *platform().settings;
    const std::optional<std::string> choice =
        settings.hasKey("gamelanguage") ? std::optional(settings.getString("gamelanguage")) : std::nullopt;
    try {
        setGameLangauge(language);
        return;
    } catch (const std::exception& e) {
        engine::logError(std::string("language \"") + language + "\" could not be loaded: " + e.what());
    }
    startLanguageFailed_ = true;
    try {
        setGameLangauge("english");
    } catch (const std::exception& e) {
        engine::logError(std::string("English could not be loaded either: ") + e.what());
        loadReadableTables("english");
    }
    if (choice) settings.setString("gamelanguage", *choice);
    else settings.deleteKey("gamelanguage");
    settings.save();
}

void Main::startMusic() {
    auto& music = addChannel(node(), "raw/sad0", 0.3f, Sound::Music);
    mainAudioBackgroundSource = engine::refOf(music);
    music.play();
}

void Main::setMusicVolume(float volume) {
    if (auto* music = mainAudioBackgroundSource.get()) music->setVolume(volume);
}

void Main::loadMp3SecondPart1() { addChannel(node(), "raw/sad1", 0, Sound::Music); }

void Main::loadMp3SecondPart() {
    auto* music = mainAudioBackgroundSource.get();
    if (!music) return;
    music->setMusic("raw/sad1");
    music->loop = true;
    music->play();
}

void Main::NextStart() {
    services().adverts->initialise({});
    // The check answers on a thread of its own; the set-up touches the settings store and
    // the analytics gate, so it runs on the main thread like everything else.
    auto self = engine::refOf(*this);
    services().dependencyCheck->checkAsync([self](const std::string& status) {
        engine::mainThread().post([self, status] {
            if (auto* main = self.get()) main->servicesReady(status);
        });
    });
    isGameStarted = true;
    onApplicationFocus(true);
}

void Main::servicesReady(const std::string& dependencyStatus) {
    AnalyticsEventSetBussy = false;
    if (startLanguageFailed_) AnalyticsEventSet(kStartLanguageFallbackEvent);
    sendOneTimeEvent("lang_" + aLangDetecter);
    FetchDataAsync();
    services().analytics->setCollectionEnabled(true);

    engine::PushMessages& push = *services().pushMessages;
    auto self = engine::refOf(*this);
    push.setTokenHandler([self](std::string_view sender, std::string_view token) {
        if (auto* main = self.get()) main->OnTokenReceived(sender, token);
    });
    push.setMessageHandler([self](std::string_view sender, const engine::PushMessage& e) {
        if (auto* main = self.get()) main->OnMessageReceived(sender, e);
    });
    push.setTokenRegistrationOnInit(true);
    push.subscribe("/topics/amberQuill");

    sendOneTimeEvent("Talune_installed");

    if (dependencyStatus != engine::DependencyCheck::available)
        engine::logError("Could not resolve all service dependencies: " + dependencyStatus);
    else
        services().crashReports->setReportUncaughtExceptionsAsFatal(true);
}

void Main::onApplicationFocus(bool) {
    if (isGameStarted) webQueryStep();
}

void Main::onApplicationPause(bool) {
    if (isGameStarted) webQueryStep();
}

// The token itself stays out of the log.
void Main::OnTokenReceived(std::string_view, std::string_view) { engine::logDebug("Received Registration Token: "); }

void Main::OnMessageReceived(std::string_view, const engine::PushMessage& e) {
    engine::logDebug("Received a new message from: " + e.from);
}
