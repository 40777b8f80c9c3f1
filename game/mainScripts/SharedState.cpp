#include "game/mainScripts/SharedState.h"

#include "game/mainScripts/Main.h"
#include "game/mainScripts/StartScreen_Script.h"

// Every static field of the game's classes, with its value at program start. Their
// definitions and resetSharedState() are both written from this one list, so a reset puts
// back exactly what the program starts with; a static field added to a class belongs here,
// and one declared but left out does not link.
#define TALUNE_SHARED_STATE(FIELD)                                              \
    FIELD(talune::ContentMap, Main::storyDictionary, {})                        \
    FIELD(talune::ContentMap, Main::storyDictionaryConfig, {})                  \
    FIELD(talune::ContentMap, Main::storyDictionaryConfigLabels, {})            \
    FIELD(engine::Ref<engine::Node>, Main::StartScreen_Object, {})              \
    FIELD(engine::Ref<engine::Node>, Main::PlayScreen_Object, {})               \
    FIELD(engine::Ref<engine::Node>, Main::CardPlayScreen_Object, {})           \
    FIELD(engine::Ref<engine::Node>, Main::MainCardPlayScreen_Object, {})       \
    FIELD(engine::Ref<engine::Node>, Main::MainActionPlayScreen_Object, {})     \
    FIELD(engine::Ref<engine::Node>, Main::FightPlayScreen_Object, {})          \
    FIELD(engine::Ref<engine::Node>, Main::WallPlayScreen_Object, {})           \
    FIELD(engine::Ref<engine::Node>, Main::ActionPlayScreen_Object, {})         \
    FIELD(engine::Ref<engine::AudioSource>, Main::mainAudioBackgroundSource, {}) \
    FIELD(engine::Ref<engine::AudioSource>, Main::audioMainOneShot, {})         \
    FIELD(std::string, Main::isNew, "YES")                                      \
    FIELD(std::string, Main::aPlatform, "android")                              \
    FIELD(std::string, Main::aLangDetecter, "english")                          \
    FIELD(std::string, Main::deviceTimezone, {})                                \
    FIELD(std::string, Main::ButtonClicked, {})                                 \
    FIELD(bool, Main::testModeActive, false)                                    \
    FIELD(std::string, Main::aFontType, {})                                     \
    FIELD(float, Main::aFontSize, 1.0f)                                         \
    FIELD(bool, Main::isBussy_LoadLoadInterstitialAd, false)                    \
    FIELD(int, Main::isBussy_LoadLoadInterstitialAd_limit, 0)                   \
    FIELD(std::string, Main::adsModeName, {})                                   \
    FIELD(std::shared_ptr<engine::AdvertHandle>, Main::_interstitialAd, {})     \
    FIELD(bool, Main::AnalyticsEventSetBussy, true)                             \
    FIELD(std::string, Main::resultEncoding, {})                                \
    FIELD(float, talune::StartScreen_Script::canvasHeight, 0)                   \
    FIELD(float, talune::StartScreen_Script::canvasWidth, 0)

#define TALUNE_DEFINE_FIELD(type, field, start) type field = start;
TALUNE_SHARED_STATE(TALUNE_DEFINE_FIELD)
#undef TALUNE_DEFINE_FIELD

void talune::resetSharedState() {
#define TALUNE_RESET_FIELD(type, field, start) field = start;
    TALUNE_SHARED_STATE(TALUNE_RESET_FIELD)
#undef TALUNE_RESET_FIELD
}

#undef TALUNE_SHARED_STATE
