#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Forward.h"

namespace talune {

// The game's text button: a nine-slice picture with a centred label and a pressed look.
// It does not act on a click itself: it posts its node name into Main::ButtonClicked, and
// the screen that owns it acts on that name in its own frame step. The node name is the
// button's identity. A creator sets the fields, then calls StartCreate once.
class ButtonClicker : public engine::Behaviour {
public:
    float buttonWidth = 0;
    float buttonHeight = 0;
    engine::Vec3 buttonPosition;
    std::string buttonText;                      // already translated by the creator
    engine::ui::UILayer* theMain = nullptr;      // when set, the button moves onto this layer
    engine::ui::Image* buttonImage1 = nullptr;   // set by StartCreate
    engine::Color aTextColor{1, 1, 1, 1};
    std::string clickedSprite = "selected-button-choose-circle";  // below "shapes/"
    std::string buttonSprite = "button-start-screen";             // below "shapes/"
    engine::Color aTextColorClicked{1, 1, 1, 1};
    engine::Node* myText1 = nullptr;             // the label's node "myText"

    void StartCreate();
    void TaskOnClick();
    void OnPointerDown();
    void ResetButtonSprite();

    void update() override;

    // Of a button's width, kept clear at each side of its label: a label as wide as the
    // button would run into the pill's outline.
    static constexpr float kLabelSideMargin = 0.06f;

    // How many layer units one picture pixel of the nine-slice borders covers follows the
    // display density, so the rounded ends look the same on every screen.
    static float slicedPixelsPerUnitMultiplier(float displayDpi);
};

} // namespace talune
