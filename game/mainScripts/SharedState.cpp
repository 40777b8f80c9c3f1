/*
 * Gives the game's static fields their storage and start values, and can put those values back.
 * One macro list holds a type, a name and a start value for each field. It is expanded twice:
 * first into definitions at file scope, then into assignments inside talune::resetSharedState().
 * The reset ends with resetReadAloudState(), because the read-aloud state sits in an unnamed
 * namespace of its own source file and cannot be named in the list. The list macro is undefined at
 * the end, so both expansions must come before that.
 */
#include "game/mainScripts/SharedState.h"

#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/Bg_items.h"
#include "game/actionScripts/ChestsObject.h"
#include "game/actionScripts/FireballObject.h"
#include "game/actionScripts/KnifeObject.h"
#include "game/actionScripts/TaluneScript.h"
#include "game/actionScripts/booksroundObject.h"
#include "game/mainScripts/CameraScript.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ReadAloud.h"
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
    FIELD(float, talune::StartScreen_Script::canvasWidth, 0) \
    FIELD(int, talune::ActionPlayScreen_Script::actionGameLevel, 0) \
    FIELD(int, talune::ActionPlayScreen_Script::gameStatus, 0) \
    FIELD(float, talune::ActionPlayScreen_Script::canvasHeight, 0) \
    FIELD(float, talune::ActionPlayScreen_Script::canvasWidth, 0) \
    FIELD(int, talune::ActionPlayScreen_Script::coinsCount, 0) \
    FIELD(float, talune::ActionPlayScreen_Script::enemiesCount, 0) \
    FIELD(engine::Ref<engine::ui::UILayer>, talune::ActionPlayScreen_Script::theMain, {}) \
    FIELD(int, talune::ActionPlayScreen_Script::enemiesKilled, 0) \
    FIELD(int, talune::ActionPlayScreen_Script::coinsScore, 0) \
    FIELD(float, talune::ActionPlayScreen_Script::taluneSpeed, 0) \
    FIELD(float, talune::ActionPlayScreen_Script::taluneShield, 0) \
    FIELD(float, talune::ActionPlayScreen_Script::taluneScreaming, 0) \
    FIELD(float, talune::ActionPlayScreen_Script::enemiesAttachCount, 0) \
    FIELD(float, talune::ActionPlayScreen_Script::enemiesSpeed, 0) \
    FIELD(float, talune::ActionPlayScreen_Script::enemiesCreateTimeSpeed, 0) \
    FIELD(engine::Ref<talune::booksroundObject>, talune::ActionPlayScreen_Script::booksroundSpace, {}) \
    FIELD(engine::Ref<talune::ChestsObject>, talune::ActionPlayScreen_Script::ChestsObjectSpace, {}) \
    FIELD(engine::Ref<talune::Bg_items>, talune::ActionPlayScreen_Script::BgItemsSpace, {}) \
    FIELD(engine::Ref<talune::FireballObject>, talune::ActionPlayScreen_Script::fireBallSpace, {}) \
    FIELD(engine::Ref<talune::KnifeObject>, talune::ActionPlayScreen_Script::knifesSpace, {}) \
    FIELD(engine::Ref<talune::TaluneScript>, talune::ActionPlayScreen_Script::taluneSpace, {}) \
    FIELD(bool, talune::ActionPlayScreen_Script::isGamePause, true) \
    FIELD(talune::ActionItemTable, talune::ActionPlayScreen_Script::itemsDictionary, {}) \
    FIELD(int, talune::ActionPlayScreen_Script::showSelectWeaponsTime, 0) \
    FIELD(engine::Ref<engine::Node>, talune::ActionPlayScreen_Script::selectWeaponsViewBackground, {}) \
    FIELD(engine::Ref<engine::Node>, talune::ActionPlayScreen_Script::endScreenViewGameObject, {}) \
    FIELD(engine::Ref<engine::AudioSource>, talune::ActionPlayScreen_Script::audioSourceAction4, {}) \
    FIELD(engine::Ref<engine::Node>, talune::ActionPlayScreen_Script::outerCircleObject, {}) \
    FIELD(engine::Ref<engine::Node>, talune::ActionPlayScreen_Script::circleObject, {}) \
    FIELD(bool, talune::ActionPlayScreen_Script::showAdsWindow, false) \
    FIELD(bool, talune::ActionPlayScreen_Script::loadAdsWindow, false) \
    FIELD(std::string, talune::ActionPlayScreen_Script::playClick, {}) \
    FIELD(engine::Ref<engine::Node>, talune::ActionPlayScreen_Script::viewObjectClickedGameObject, {}) \
    FIELD(bool, talune::ActionPlayScreen_Script::showSelectScreen, false) \
    FIELD(bool, talune::ActionPlayScreen_Script::selectWeaponsViewFunctionShow, false) \
    FIELD(std::vector<engine::Ref<engine::Node>>, talune::TaluneScript::enemiesAttachTalune, {}) \
    FIELD(std::vector<engine::Ref<engine::Node>>, talune::TaluneScript::publicCoins, {}) \
    FIELD(engine::Ref<engine::world::WorldSprite>, talune::TaluneScript::buttonImage2, {}) \
    FIELD(bool, talune::CameraScript::actionPlayScreenOn, false) \
    FIELD(std::vector<engine::Ref<engine::Node>>, talune::FireballObject::fireBallSpacesList, {}) \
    FIELD(std::vector<engine::Vec3>, talune::FireballObject::fireBallSpacesAimPositionList, {}) \
    FIELD(std::vector<engine::Ref<engine::Node>>, talune::KnifeObject::fireBallSpacesList, {}) \
    FIELD(std::vector<engine::Vec3>, talune::KnifeObject::fireBallSpacesAimPositionList, {}) \
    FIELD(std::vector<engine::Ref<engine::Node>>, talune::booksroundObject::booksgroundObjectsList, {}) \
    FIELD(std::vector<float>, talune::booksroundObject::booksgroundObjectsListAngle, {}) \
    FIELD(std::vector<engine::Ref<engine::Node>>, talune::ChestsObject::toolsSpritesList, {}) \
    FIELD(std::vector<talune::ChestFrames>, talune::ChestsObject::toolsSpritesListIndexs, {}) \
    FIELD(engine::Ref<engine::ui::UILayer>, talune::ChestsObject::theMain, {}) \
    FIELD(float, talune::ChestsObject::canvasHeight, 0) \
    FIELD(float, talune::ChestsObject::canvasWidth, 0) \
    FIELD(engine::Ref<engine::ui::UILayer>, talune::Bg_items::theMain, {}) \
    FIELD(float, talune::Bg_items::canvasHeight, 0) \
    FIELD(float, talune::Bg_items::canvasWidth, 0)

// Turns one entry into a definition: the entry for Main::aFontSize becomes float Main::aFontSize =
// 1.0f; and so on. The type must match the class's own declaration, and the field must be declared
// static there, or the line does not compile. The preprocessor splits arguments at commas that no
// parentheses enclose, and angle brackets do not count, so a type such as std::map<int, int> needs
// an alias before it can stand in the list. A start value such as {1, 2} would be split in the
// same way.
#define TALUNE_DEFINE_FIELD(type, field, start) type field = start;
// Expands the list at global scope, outside namespace talune, which is why entries for that
// namespace's classes spell out talune:: in full. No semicolon follows, since each definition
// brings its own. Fields that need initialising at run time get it in list order, but C++ fixes no
// such order against statics of other source files, so a start value must not depend on one of
// those that is itself set at run time.
TALUNE_SHARED_STATE(TALUNE_DEFINE_FIELD)
#undef TALUNE_DEFINE_FIELD

void talune::resetSharedState() {
// Takes the same three parameters so that the same list fits, but leaves the type unused: the
// entry for Main::isNew becomes Main::isNew = "YES"; here. A start value therefore has to work
// both as an initialiser and as the right side of an assignment, and a const field cannot be
// listed, because assigning to it does not compile.
#define TALUNE_RESET_FIELD(type, field, start) field = start;
    // Assigns the fields one after another in list order. Zeroing them would not do the same:
    // Main::AnalyticsEventSetBussy and ActionPlayScreen_Script::isGamePause go back to true,
    // Main::aFontSize to 1 and Main::aLangDetecter to "english". Whatever a field held is dropped:
    // the vectors lose their elements, and Main::_interstitialAd gives up its share of the advert
    // handle, which destroys the handle if no other shared_ptr holds it.
    TALUNE_SHARED_STATE(TALUNE_RESET_FIELD)
#undef TALUNE_RESET_FIELD
    resetReadAloudState();
}

#undef TALUNE_SHARED_STATE
