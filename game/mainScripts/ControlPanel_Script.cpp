/*
 * Builds the corner buttons and the language menu on the owner's layer and turns button names into
 * actions. The corner buttons and the menu's backdrop call FooOnClick4137 directly, while the
 * menu's rows leave their name in Main::ButtonClicked for update to collect. The owner must be set
 * before either creation method runs, because both measure its layer. Leaving a screen or changing
 * the language destroys the owner node before another screen is opened.
 */
#include "game/mainScripts/ControlPanel_Script.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusRules.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/actionScripts/ActionPlayScreen_Script.h"
#include "game/actionScripts/ActionWorld.h"
#include "game/mainScripts/ButtonClicker.h"
#include "game/mainScripts/CameraScript.h"
#include "game/mainScripts/LanguageMenu.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ReadAloud.h"
#include "game/mainScripts/ScreenRoutes.h"

namespace talune {
namespace {

constexpr float kCornerButtonAlpha = 0.4f;
const engine::Color kMenuLabelColor{173.0f / 255, 224.0f / 255, 174.0f / 255, 1};
const engine::Color kBlack{0, 0, 0, 1};
constexpr const char* kReadAloudRow = "readAloudRow";

} // namespace

ControlPanel_Script& ControlPanel_Script::attachTo(engine::Node& owner) {
    auto& panel = engine::Node::create("aControlPanel", &owner).addComponent<ControlPanel_Script>();
    panel.thisGameObject = &owner;
    // A copy taken once: goHome picks the destination from it, while chooseLanguage reads the
    // owner's own name.
    panel.goToView = owner.name;
    return panel;
}

// The owner must already carry a UILayer, since the pointer is used unchecked. The sizes are
// copies, so this has to run again after the layer is resized.
void ControlPanel_Script::takeOwnerLayer() {
    theMain = thisGameObject->getComponent<engine::ui::UILayer>();
    canvasWidth = theMain->width();
    canvasHeight = theMain->height();
}

// Relies on theMain and canvasHeight, so takeOwnerLayer comes first. x is the button's centre, and
// the image parameter is a reference to the panel's pointer, which is filled in here.
engine::Node& ControlPanel_Script::createCornerButton(const std::string& name, float x, const std::string& picture,
                                                      engine::ui::Image*& image) {
    // A layer 900 high gives a side of 60, and the centre below lands at 30 - 450 = -420, so the
    // button rests on the lower edge.
    const float s = canvasHeight / kCornerButtonsPerHeight;
    engine::Node& corner = engine::Node::create(name, &theMain->node());
    corner.size = {s, s};
    corner.localPosition = {x, s / 2 - canvasHeight / 2, 0};
    // The name is captured by value because the handler outlives this call. The panel is captured
    // as a bare pointer and must exist for as long as the button can be pressed.
    corner.addComponent<engine::ui::Button>().onClick.add([this, name] { FooOnClick4137(name); });
    image = &corner.addComponent<engine::ui::Image>();
    image->setSprite(picture);
    image->color.a = kCornerButtonAlpha;
    return corner;
}

void ControlPanel_Script::CreateControlPanel_HomeButtons() {
    // On a landscape window the owner's layer is narrowed to nearly a square, so the home
    // button stays near the picture rather than at the far edge of the window.
    auto& layer = *thisGameObject->getComponent<engine::ui::UILayer>();
    // Has to happen before takeOwnerLayer, or the button would be placed by the old width. A 1600
    // by 900 layer becomes 873 by 900, which puts the button's centre at 436.5 - 30 = 406.5.
    if (layer.width() / layer.height() > 1) layer.setSize({0.97f * layer.height(), layer.height()});
    takeOwnerLayer();
    const float s = canvasHeight / kCornerButtonsPerHeight;
    myHomeButtonObject = &createCornerButton("myHomeButtonObject", canvasWidth / 2 - s / 2, "drawable/langbutton",
                                             myHomeButtonImage);
    // Back is the home button, except in the action play, where Escape opens its end screen.
    if (goToView != "ActionPlayScreen") myHomeButtonObject->addComponent<engine::ui::WayBack>();
}

// Measures the layer as it stands and narrows nothing. On a landscape window
// CreateControlPanel_HomeButtons must therefore run first if this button is to be placed by the
// narrowed width.
void ControlPanel_Script::CreateControlPanel_SettingButtons() {
    takeOwnerLayer();
    const float s = canvasHeight / kCornerButtonsPerHeight;
    mySettingButtonObject = &createCornerButton("mySettingButtonObject", s / 2 - canvasWidth / 2,
                                                "drawable/langbutton2", mySettingButtonImage);
    createLanguageMenu();
}

// The menu is built once, in full, and then hidden; opening and closing it only switches the
// backdrop node on and off.
void ControlPanel_Script::createLanguageMenu() {
    mySettingViewObject = &engine::Node::create("mySettingViewObject", &theMain->node());
    mySettingViewObject->size = {canvasWidth, canvasHeight};
    // The backdrop covers the whole layer and its own name is the closing command, so a press
    // beside the menu closes it.
    mySettingViewObject->addComponent<engine::ui::Button>().onClick.add(
        [this] { FooOnClick4137("mySettingViewObject"); });
    mySettingViewObject->addComponent<engine::ui::WayBack>();
    mySettingViewImage = &mySettingViewObject->addComponent<engine::ui::Image>();
    mySettingViewImage->color = {0, 0, 0, 0.7f};

    engine::Node& menu = engine::Node::create("mySettingViewObject_Menu", mySettingViewObject);
    // On a layer of 840 by 900 the menu is 600 by 600.
    menu.size = {canvasWidth / 1.4f, canvasHeight / 1.5f};
    auto& menuImage = menu.addComponent<engine::ui::Image>();
    menuImage.setSprite("shapes/selected2-button-choose-circle");
    menuImage.color.a = 0;
    menuImage.type = engine::ui::ImageType::Sliced;
    menuImage.pixelsPerUnitMultiplier = canvasHeight / 200;

    // Read once for all the buttons. The highlight needs no later update, because choosing another
    // language destroys this panel.
    const std::string current = Main::storedLanguage();
    const auto& entries = languageMenuEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The node name is also the command: FooOnClick4137 recognises the prefix and passes the
        // rest to chooseLanguage, so the word must be one that can be stored as a language.
        const std::string word(entries[i].word);
        auto& button = engine::Node::create(std::string(kLanguageButtonPrefix) + word, &menu)
                           .addComponent<ButtonClicker>();
        const engine::Vec2 size = languageButtonSize(menu.size);
        const engine::Vec2 place = languageButtonPosition(i, menu.size);
        button.buttonWidth = size.x;
        button.buttonHeight = size.y;
        button.buttonPosition = {place.x, place.y, 0};
        button.buttonText = entries[i].label;
        button.clickedSprite = "selected-menu-circle3";
        button.aTextColorClicked = kBlack;
        // The current language looks pressed at rest, so the player sees where they are.
        const bool isCurrent = word == current;
        button.buttonSprite = isCurrent ? "selected-menu-circle3" : "selected-button-choose-circle";
        button.aTextColor = isCurrent ? kBlack : kMenuLabelColor;
        button.StartCreate();
    }
    createReadAloudRow(menu);
    mySettingViewObject->setActive(false);
}

// A row across the menu above the languages, in the look of the language buttons.
void ControlPanel_Script::createReadAloudRow(engine::Node& menu) {
    const engine::Vec2 size = languageButtonSize(menu.size);
    auto& row = engine::Node::create(kReadAloudRow, &menu).addComponent<ButtonClicker>();
    row.buttonWidth = menu.size.x;
    row.buttonHeight = size.y;
    // The row's centre lies 0.6 of its height above the menu's top edge, which leaves a gap of
    // 0.1. With a menu 600 high and a row of 50 the centre is at 330 and the row's lower edge at
    // 305, against a menu edge of 300.
    row.buttonPosition = {0, menu.size.y / 2 + size.y * 0.6f, 0};
    row.buttonText = readAloudLabel();
    row.buttonSprite = "selected-button-choose-circle";
    row.clickedSprite = "selected-menu-circle3";
    row.aTextColor = kMenuLabelColor;
    row.aTextColorClicked = kBlack;
    row.StartCreate();
    readAloudRow = &row;
    // Remembers the count the label was made with, so that update rewrites the label only after a
    // later switch.
    readAloudSwitchesShown_ = readAloudSwitches();
}

void ControlPanel_Script::showReadAloudSwitch() {
    // Stored even when the panel has no row; otherwise update would see a difference again on
    // every frame.
    readAloudSwitchesShown_ = readAloudSwitches();
    if (readAloudRow && readAloudRow->myText1)
        readAloudRow->myText1->getComponent<engine::ui::Text>()->text = readAloudLabel();
}

void ControlPanel_Script::update() {
    // The key switches the reading aloud on any screen; an open menu shows it at once.
    if (readAloudSwitches() != readAloudSwitchesShown_) showReadAloudSwitch();
    if (Main::ButtonClicked.empty()) return;
    try {
        // The mailbox is emptied before the command runs. A command that fails is therefore not
        // repeated in the next frame, and a name posted while it runs is kept.
        FooOnClick4137(std::exchange(Main::ButtonClicked, std::string()));
    } catch (...) {
        Main::AnalyticsEventSet("error_catch_2023123142");
    }
}

// The one place where names become actions, for direct clicks and posted ones alike. The click
// sounds before the name is compared, so a name that fits no branch still makes a sound and does
// nothing else. An exception ends here as an analytics event and does not reach the button or
// update.
void ControlPanel_Script::FooOnClick4137(const std::string& objectName) {
    try {
        Main::PlayClick("raw/click5434");
        if (objectName == "myHomeButtonObject") {
            goHome();
        } else if (objectName == "mySettingButtonObject") {
            showLanguageMenu(true);
        } else if (objectName == "mySettingViewObject") {
            showLanguageMenu(false);
        } else if (objectName == kReadAloudRow) {
            // The label is refreshed at once, which also brings the remembered count up to date,
            // so update has nothing left to do.
            setReadAloud(!readAloudOn());
            showReadAloudSwitch();
        } else if (objectName.starts_with(kLanguageButtonPrefix)) {
            chooseLanguage(objectName.substr(kLanguageButtonPrefix.size()));
        }
    } catch (...) {
        Main::AnalyticsEventSet("error_catch_2023123131");
    }
}

// A panel with only the home button has no menu; a menu command posted to it does nothing.
void ControlPanel_Script::showLanguageMenu(bool shown) {
    if (mySettingViewObject) mySettingViewObject->setActive(shown);
}

void ControlPanel_Script::chooseLanguage(const std::string& word) {
    // Picking the language already in use only closes the menu and spares the rebuild.
    if (word == Main::storedLanguage()) {
        showLanguageMenu(false);
        return;
    }
    // Stored before anything is opened, because a new panel reads the stored language to mark the
    // current button.
    Main::setGameLangauge(word);
    node().destroy();
    thisGameObject->destroy();
    // The owner is built again from scratch, so every label and font follows the new language.
    if (thisGameObject->name == "StartScreen") {
        openStartScreen();
    } else if (thisGameObject->name == "PlayScreen") {
        openStoryScreen();
    }
}

void ControlPanel_Script::goHome() {
    engine::Node& owner = *thisGameObject;
    // In the test mode the action play's home button offers the weapon choice instead.
    if (goToView == "ActionPlayScreen" && Main::testModeActive) {
        // Only raises a flag and returns, so the play, its camera control and its music stay as
        // they are.
        ActionPlayScreen_Script::showSelectScreen = true;
        return;
    }
    // This flag is static and outlives the screen, so it has to be cleared by hand. The same is
    // done for every view left this way, not just the action play.
    CameraScript::actionPlayScreenOn = false;
    Main::setMusicVolume(Main::kScreenMusicVolume);
    // Logged before the destruction because it reads the owner's name.
    engine::logDebug("GO FROM :: " + owner.name + " >> TO >> " + goToView);
    owner.destroy();
    if (goToView == "CardPlayScreen") openCardMap();
    else if (goToView == "MainCardPlayScreen" || goToView == "MainActionPlayScreen" || goToView == "PlayScreen")
        openStartScreen();
    else if (goToView == "ActionPlayScreen") leaveActionPlay();
}

// The play's own nodes hang on the camera; the rest went with the screen's node.
void ControlPanel_Script::leaveActionPlay() {
    // The camera outlives the play: its control is switched off, not removed, and only its
    // children are destroyed before the map opens.
    engine::Node& camera = actionCameraNode();
    CameraScript::detachFrom(camera);
    for (const auto& child : camera.children()) child->destroy();
    openActionMap();
}

void ControlPanel_Script::refreshGameLangauge() { engine::Scene::current().requestReload(); }

} // namespace talune
