/*
 * Builds the menu in which the player picks one of four story slots, laid over the screen that
 * opened it. openSlotView announces the pictures and creates a view node whose name carries the
 * owner's name; start finds the owner by that name and builds a dark background, a menu and one
 * row per slot on the owner's layer. While the view is open, update gives the rows their pressed
 * look and marks touched rows in their node names. A press on a row or on the background ends in
 * SelectButton, which stores a chosen slot, tells the opener and removes the view.
 */
#include "game/playScripts/SelectSlot_Script.h"

#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusRules.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/playScripts/PlatformAccess.h"
#include "game/playScripts/SlotProgress.h"
#include "game/playScripts/StoryRules.h"
#include "game/playScripts/StoryText.h"
#include "game/playScripts/StoryVisuals.h"

namespace talune {
namespace {

constexpr int kSlotCount = 4;
// Added to a row's node name while the pointer is held on it, so the name is both the slot's key
// and its touch state. Whoever reads the slot from the name must strip the mark.
constexpr const char* kTouchMark = "_touch";
constexpr const char* kSlotFrame = "drawable/slot_frame";
const engine::Color kRowTextColor{173.0f / 255, 224.0f / 255, 174.0f / 255, 1};

// The menu of rows over an owner's layer of w x h, and a row's boxes in it.
engine::Vec2 menuSize(float w, float h) { return {w / 1.4f, h / 1.5f}; }
// The quarter matches kSlotCount; changing the number of slots means changing both. A menu of 1000
// x 1000 gives rows of 1000 x 250, with a frame of 500 x 237.5 and a picture of 440 x 200.
engine::Vec2 rowSize(engine::Vec2 menu) { return {menu.x, menu.y / 4}; }
engine::Vec2 frameBox(engine::Vec2 row) { return {0.5f * row.x, 0.95f * row.y}; }
engine::Vec2 pictureBox(engine::Vec2 row) { return {0.44f * row.x, 0.8f * row.y}; }

SlotProgress progressOf(int index) {
    // The index counts from 0 and the slot names from 1: index 0 reads the step of "slot1".
    return slotProgress(settingsStore().getInt(slotStepKey("slot" + std::to_string(index + 1))),
                        Main::storyDictionaryConfig);
}

float rowPixelsPerUnit() {
    const float dpi = displayDpi();
    // A density of 96 gives 2.5 and one of 192 gives 1.25. An unknown density, reported as 0 or
    // less, is taken as 96, which also avoids a division by zero.
    return 96 / (dpi > 0 ? dpi : 96) * 2.5f;
}

engine::Node& imageNode(const std::string& name, engine::Node& parent, engine::Vec2 size, engine::Vec2 position,
                        const std::string& sprite) {
    engine::Node& node = engine::Node::create(name, &parent);
    node.size = size;
    node.localPosition = {position.x, position.y, 0};
    node.addComponent<engine::ui::Image>().setSprite(sprite);
    return node;
}

} // namespace

void SelectSlot_Script::start() {
    gamelanguage = settingsStore().getString("gamelanguage");
    // "SelectSlotView_PlayScreen" gives "PlayScreen", so the prefix must stay the same as in
    // openSlotView.
    const std::string ownerName = replaceAll(node().name, "SelectSlotView_", "");
    engine::Node* owner = engine::Scene::current().find(ownerName);
    theMain = owner ? owner->getComponent<engine::ui::UILayer>() : nullptr;
    if (!theMain) {
        // Nothing to build on: the view closes at once rather than float without a screen.
        node().destroy();
        return;
    }
    CreateControlPanel_SettingButtons();
}

void SelectSlot_Script::CreateControlPanel_SettingButtons() {
    // Must come before the size is read, as every box below is derived from that width and height.
    theMain->squareIfLandscape();
    const float w = theMain->width(), h = theMain->height();

    // Hangs under the owner's layer and not under this behaviour's node, which is why SelectButton
    // destroys the two separately.
    selfView = &imageNode("SelectSlotView", theMain->node(), {2 * w, h}, {0, 0}, "");
    selfView->getComponent<engine::ui::Image>()->color = {0, 0, 0, 0.9f};
    engine::Node* view = selfView;
    selfView->addComponent<engine::ui::Button>().onClick.add([this, view] { SelectButton(view); });
    selfView->addComponent<engine::ui::WayBack>();

    const engine::Vec2 menuBox = menuSize(w, h);
    engine::Node& menu = imageNode("SelectSlotViewMenu", *selfView, menuBox, {0, 0},
                                   "shapes/selected2-button-choose-circle");
    auto& menuImage = *menu.getComponent<engine::ui::Image>();
    menuImage.color.a = 0;
    menuImage.type = engine::ui::ImageType::Sliced;
    menuImage.pixelsPerUnitMultiplier = h / 200;
    // A press on the menu between the rows is no press on the background.
    menu.addComponent<engine::ui::Button>();

    const engine::Vec2 row = rowSize(menuBox);
    for (int i = 0; i < kSlotCount; ++i) createRow(menu, i, row.x, row.y);
}

void SelectSlot_Script::createRow(engine::Node& menu, int index, float rowWidth, float rowHeight) {
    const std::string slot = "slot" + std::to_string(index + 1);
    // Rows are placed from the top down, a tenth of a row apart. With a menu height of 400 and
    // rows of 100, the centres lie at 150, 40, -70 and -180.
    const float y = menu.size.y / 2 - rowHeight / 2 - 1.1f * rowHeight * static_cast<float>(index);
    engine::Node& row = imageNode(slot, menu, {rowWidth, rowHeight}, {0, y}, kOptionSprite);
    auto& image = *row.getComponent<engine::ui::Image>();
    image.type = engine::ui::ImageType::Sliced;
    image.pixelsPerUnitMultiplier = rowPixelsPerUnit();
    engine::Node* self = &row;
    row.addComponent<engine::ui::Button>().onClick.add([this, self] { SelectButton(self); });
    fibNumbers.push_back(&row);
    fillRow(row, progressOf(index), rowWidth, rowHeight);
}

void SelectSlot_Script::fillRow(engine::Node& row, const SlotProgress& progress, float rowWidth, float rowHeight) {
    // Left of the row's centre, with the text to the right. In a row 1000 wide the picture spans
    // -450 to -10 and the frame, on the same centre, -480 to 20, leaving a margin of 30 on either
    // side.
    const engine::Vec2 picturePlace{-0.23f * rowWidth, 0};
    if (progress.framed)
        imageNode("stepImageViewBackground", row, frameBox({rowWidth, rowHeight}), picturePlace, kSlotFrame);
    engine::Node& picture = imageNode("stepImageView", row, pictureBox({rowWidth, rowHeight}), picturePlace,
                                      "drawable/" + progress.picture);
    picture.getComponent<engine::ui::Image>()->preserveAspect = true;

    engine::Node& textNode = engine::Node::create("textBoxObject", &row);
    textNode.size = {0.5f * rowWidth, rowHeight};
    textNode.localPosition = {0.21f * rowWidth, 0, 0};
    auto& text = textNode.addComponent<engine::ui::Text>();
    text.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
    text.style = engine::ui::TextStyle::Bold;
    text.color = kRowTextColor;
    text.alignment = engine::ui::TextAlignment::MiddleCenter;
    // A row 200 high with aFontSize 1 gives size 25; fractions are cut off.
    text.fontSize = static_cast<int>(textNode.size.y * 0.125f * Main::aFontSize);

    // The label of the last step serves as the text for a finished story; if the table lacks it,
    // the text is empty.
    const auto finished = lookup(Main::storyDictionary, std::to_string(kLastStep) + "-label");
    const SlotRowLabels labels{Main::getLangLabel("New Game"), Main::getLangLabel("Chapter"),
                               Main::getLangLabel("Continue"), FixArabic(std::string(finished.value_or(""))),
                               gamelanguage == "arabic" || gamelanguage == "persian"};
    text.text = slotRowText(progress, labels);
}

void SelectSlot_Script::update() {
    // Once a choice is made the rows keep their look and names until they are destroyed; before
    // start has built them there is nothing to do.
    if (clickFinish || fibNumbers.empty()) return;
    const engine::Input& in = engine::input();
    if (in.pointerHeld()) {
        for (engine::Node* row : fibNumbers) {
            auto& image = *row->getComponent<engine::ui::Image>();
            if (pointerStrictlyInside(*row, in.pointerPosition())) {
                image.setSprite(kPressedOptionSprite);
                // Runs in each frame of the hold, so the marks pile up: three frames on the second
                // row give "slot2_touch_touch_touch".
                row->name += kTouchMark;
            } else {
                image.setSprite(kOptionSprite);
            }
        }
    }
    if (in.pointerUp()) {
        // Marked rows are passed over, so a row released under the pointer keeps its pressed look
        // while its click is handled.
        for (engine::Node* row : fibNumbers)
            if (row->name.find(kTouchMark) == std::string::npos)
                row->getComponent<engine::ui::Image>()->setSprite(kOptionSprite);
    }
}

std::string SelectSlot_Script::FixArabic(const std::string& aStromg) const {
    if (gamelanguage != "arabic" && gamelanguage != "persian") return aStromg;
    return shapeLines(aStromg);
}

void SelectSlot_Script::SelectButton(engine::Node* clickedObject) {
    clickFinish = true;
    Main::PlayClick("raw/click5434");
    // The search minds case: the background's name "SelectSlotView" has a capital S and does not
    // match, so a press there closes the view without a choice.
    const bool slotChosen = clickedObject->name.find("slot") != std::string::npos;
    if (slotChosen) {
        engine::SettingsStore& settings = settingsStore();
        // Removes every repeated mark, leaving the plain "slot2" that the settings keys are built
        // from.
        settings.setString("SelectedSlotName", replaceAll(clickedObject->name, kTouchMark, ""));
        settings.save();
    }
    // Called after the slot is stored, so the opener can read the choice at once, and before the
    // nodes go, since clickedObject and this behaviour belong to them.
    if (closed) closed(slotChosen);
    selfView->destroy();
    node().destroy();
}

void expectSlotView(engine::Node& owner) {
    auto* layer = owner.getComponent<engine::ui::UILayer>();
    if (!layer) return;
    // Uses the same size functions as the rows, so that the pictures are announced in the boxes
    // they will fill.
    const engine::Vec2 row = rowSize(menuSize(layer->width(), layer->height()));
    for (int i = 0; i < kSlotCount; ++i) {
        const SlotProgress progress = progressOf(i);
        if (progress.framed) layer->expectPicture({kSlotFrame, frameBox(row)});
        layer->expectPicture({"drawable/" + progress.picture, pictureBox(row), true});
    }
}

void openSlotView(engine::Node& owner, std::function<void(bool slotChosen)> closed) {
    // The view builds itself in the next frame: its pictures are decoded meanwhile, if its
    // owner has not had them decoded already.
    expectSlotView(owner);
    auto& view = engine::Node::create("SelectSlotView_" + owner.name, &owner).addComponent<SelectSlot_Script>();
    // Set in time because start, the first to use the view, runs only in the next frame.
    view.closed = std::move(closed);
}

} // namespace talune
