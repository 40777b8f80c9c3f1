#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/Adverts.h"
#include "engine/services/PushMessages.h"
#include "engine/services/RemoteConfig.h"
#include "game/mainScripts/ContentTable.h"

// The application controller: one node of the scene carries it for the whole run. It starts
// the game (display, settings, language, tables, first screen, music, outside services) and
// holds what every screen shares: the content tables, the screen registry, the audio
// channels, the language and font, the click mailbox, and the shared operations.
//
// Its static fields are the game's shared state, one copy for the program; a scene reload
// brings a new controller that starts again over the same static state. They are defined,
// with their values at program start, in SharedState.cpp.
class Main : public engine::Behaviour {
public:
    // Content tables, replaced as a whole on every language load.
    static talune::ContentMap storyDictionary;
    static talune::ContentMap storyDictionaryConfig;
    static talune::ContentMap storyDictionaryConfigLabels;

    // Screen registry: whoever opens a screen stores its node here; a destroyed node reads
    // as absent.
    static engine::Ref<engine::Node> StartScreen_Object;
    static engine::Ref<engine::Node> PlayScreen_Object;
    static engine::Ref<engine::Node> CardPlayScreen_Object;
    static engine::Ref<engine::Node> MainCardPlayScreen_Object;
    static engine::Ref<engine::Node> MainActionPlayScreen_Object;
    static engine::Ref<engine::Node> FightPlayScreen_Object;
    static engine::Ref<engine::Node> WallPlayScreen_Object;
    static engine::Ref<engine::Node> ActionPlayScreen_Object;

    static engine::Ref<engine::AudioSource> mainAudioBackgroundSource;
    // The music's volume wherever nothing quietens it (a fight plays it lower, a muted
    // story step not at all).
    static constexpr float kScreenMusicVolume = 0.5f;
    // Sets the background music's volume, when there is music.
    static void setMusicVolume(float volume);
    static engine::Ref<engine::AudioSource> audioMainOneShot;

    static std::string isNew;
    static std::string aPlatform;
    static std::string aLangDetecter;
    static std::string deviceTimezone;
    static std::string ButtonClicked;
    static bool testModeActive;
    static std::string aFontType;
    static float aFontSize;

    static bool isBussy_LoadLoadInterstitialAd;
    static int isBussy_LoadLoadInterstitialAd_limit;
    static std::string adsModeName;
    static std::shared_ptr<engine::AdvertHandle> _interstitialAd;

    static bool AnalyticsEventSetBussy;
    static std::string resultEncoding;

    std::chrono::system_clock::time_point lastTimeGetRequestUpdate = std::chrono::system_clock::time_point::min();
    bool isGameStarted = false;
    bool checkUpdateScreenAdd = false;
    std::string lastEncoding;

    // Shared operations.
    static void PlayClick(const std::string& mp3Path);
    static std::int32_t SetInte(std::optional<std::string_view> aLabel);
    static float SetFloa(std::optional<std::string_view> aLabel);
    static void AnalyticsEventSet(std::string_view aValue);
    // Sends an event once per device: its int key of the same name marks it as sent, even
    // while the analytics gate drops it.
    static void sendOneTimeEvent(const std::string& eventName);
    // The same under a marker of another name: of events that stand for one moment (the
    // first fight's win or loss), the first sent is the only one.
    static void sendOneTimeEvent(const std::string& eventName, const std::string& markerKey);
    // Makes the language current and stores it, loads its three tables and sets the font.
    // A missing table or a key given twice throws ContentTableError for the caller to
    // handle; "gamelanguage" is already written by then.
    static void setGameLangauge(const std::string& aLanguage);
    // The English label in the current language (shaped for display in Arabic script), or
    // the label itself where the table has no translation.
    static std::string getLangLabel(std::string_view aLabel);
    // Prepares an interstitial for "playMode", "cardMode" or "actionMode"; true from the show
    // when an advert was shown now.
    static void LoadLoadInterstitialAd(const std::string& aModeName);
    static bool ShowShowInterstitialAd();

    // What the screens ask of the platform.
    static std::string storedLanguage();  // the stored "gamelanguage"
    static std::string buildSetting(std::string_view key);
    static bool openLink(const std::string& url);
    static float displayDpi();

    // Start-up.
    void start() override;
    void NextStart();
    void loadMp3SecondPart();
    void loadMp3SecondPart1();

    // Watches the settings store: a save that failed is told to the player once, and tried
    // again every few seconds until it reaches the disk.
    void update() override;

    // Every focus and pause change sends the device status (at most once per 5 s).
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

    void OnTokenReceived(std::string_view sender, std::string_view token);
    void OnMessageReceived(std::string_view sender, const engine::PushMessage& e);

    // Web query, remote configuration and the update screen.
    void webQueryStep();
    std::string encodeURL(std::string_view reTurnString);
    engine::Routine GetRequest(std::string uri);
    void FetchDataAsync();
    void FetchComplete(engine::FetchStatus fetchTask);
    void checkUpdate(std::string_view aLineValue);
    void checkUpdateAction();
    void checkUpdateActionDir();

private:
    static void migrateOldKeys();
    void readDeviceTimezone();
    static std::string chooseLanguage();
    void loadLanguageAtStart(const std::string& language);
    static void loadReadableTables(const std::string& aLanguage);
    static void setFontState();
    void startMusic();
    void servicesReady(const std::string& dependencyStatus);
    void hideSaveNotice();

    bool startLanguageFailed_ = false;
    // The notice of this run of failed saves has been shown.
    bool saveNoticeShown_ = false;
    int framesToSaveRetry_ = 0;
    engine::Ref<engine::Node> saveNotice_;
};
