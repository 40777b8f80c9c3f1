#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Forward.h"

namespace talune {

class ButtonClicker;

// The corner buttons most screens share: home (bottom right) leaves the screen for the one
// above it, settings (bottom left) opens the language menu. The panel also carries out the
// commands of these buttons and of the language buttons, whether they come straight from a
// button or through the click mailbox Main::ButtonClicked.
//
// An owner screen attaches the panel to its node with attachTo, then calls one or both of
// the creation operations.
class ControlPanel_Script : public engine::Behaviour {
public:
    // The panel of an owner screen: a child node "aControlPanel" serving the owner, with the
    // owner's node name as the view its home button leaves.
    static ControlPanel_Script& attachTo(engine::Node& owner);
    // A corner button is square, its side this many times smaller than the owner layer's
    // height.
    static constexpr float kCornerButtonsPerHeight = 15;

    engine::Node* thisGameObject = nullptr;
    std::string goToView;
    engine::ui::UILayer* theMain = nullptr;
    float canvasHeight = 0;
    float canvasWidth = 0;
    engine::Node* myHomeButtonObject = nullptr;
    engine::ui::Image* myHomeButtonImage = nullptr;
    engine::Node* mySettingButtonObject = nullptr;
    engine::ui::Image* mySettingButtonImage = nullptr;
    engine::Node* mySettingViewObject = nullptr;  // the menu's backdrop: the whole menu
    engine::ui::Image* mySettingViewImage = nullptr;
    ButtonClicker* readAloudRow = nullptr;  // the menu's switch of the reading aloud

    void CreateControlPanel_HomeButtons();
    void CreateControlPanel_SettingButtons();
    void FooOnClick4137(const std::string& objectName);
    // Reloads the scene, which restarts every screen and the controller's start.
    void refreshGameLangauge();

    void update() override;

private:
    int readAloudSwitchesShown_ = 0;
    void takeOwnerLayer();
    engine::Node& createCornerButton(const std::string& name, float x, const std::string& picture,
                                     engine::ui::Image*& image);
    void createLanguageMenu();
    void createReadAloudRow(engine::Node& menu);
    void showReadAloudSwitch();
    void showLanguageMenu(bool shown);
    void chooseLanguage(const std::string& word);
    void goHome();
    void leaveActionPlay();
};

} // namespace talune
