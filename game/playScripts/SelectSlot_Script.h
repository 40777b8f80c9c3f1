#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Forward.h"

namespace talune {

struct SlotProgress;

// The save slot view: an overlay that the start screen puts over itself before the story
// opens. Four rows show where the story stands in each slot (picture, chapter, percent, or
// "New Game"); choosing one makes it the current slot and tells the owner, which opens the
// story; pressing the darkened background closes the view without a choice.
//
// Its node is "SelectSlotView_" + the start screen's node name, a child of that node; the
// view is built on the start screen's UI layer when the behaviour starts.
class SelectSlot_Script : public engine::Behaviour {
public:
    engine::ui::UILayer* theMain = nullptr;
    engine::Node* selfView = nullptr;
    std::string gamelanguage;
    std::vector<engine::Node*> fibNumbers;  // the four slot rows, in slot order
    bool clickFinish = false;
    // Told, as the view closes, whether a slot was chosen.
    std::function<void(bool slotChosen)> closed;

    void start() override;
    void update() override;

    void CreateControlPanel_SettingButtons();
    std::string FixArabic(const std::string& aStromg) const;
    void SelectButton(engine::Node* clickedObject);

private:
    void createRow(engine::Node& menu, int index, float rowWidth, float rowHeight);
    void fillRow(engine::Node& row, const SlotProgress& progress, float rowWidth, float rowHeight);
};

} // namespace talune
