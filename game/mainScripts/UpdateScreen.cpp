/*
 * Builds a complete screen as a small node tree: a full-size picture, a title and one button with
 * its caption as a child node. All sizes and positions are derived from the UI layer's width and
 * height, so the layer is added first. Nothing is kept here after the call; the button's click
 * handler holds the caller's action and the root node is returned.
 */
#include "game/mainScripts/UpdateScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/TaluneObject.h"

namespace talune {
namespace {

engine::Node& uiNode(const std::string& name, engine::Node& parent, engine::Vec2 size, engine::Vec2 position) {
    engine::Node& node = engine::Node::create(name, &parent);
    node.size = size;
    node.localPosition = engine::Vec3{position.x, position.y, 0};
    return node;
}

// Only Arabic has its own wording; any other language gets the English text. The Arabic text is
// shaped first so that its letters appear joined and in reading order.
std::string inLanguage(const std::string& english, const std::string& arabic) {
    return Main::aLangDetecter == "arabic" ? engine::shapeForDisplay(arabic) : english;
}

std::string currentFont() { return "fonts/" + Main::getLangLabel(Main::aFontType); }

int scaledFontSize(float base) { return static_cast<int>(base * Main::aFontSize); }

} // namespace

engine::Node& buildUpdateScreen(std::function<void()> onUpdate) {
    engine::Node& screen = engine::Node::create("UpdateScreen");
    auto& layer = screen.addComponent<engine::ui::UILayer>();
    const float w = layer.width();
    const float h = layer.height();

    engine::Node& picture = uiNode("mainImage", screen, {w, h}, {0, 0});
    auto& pictureImage = picture.addComponent<engine::ui::Image>();
    pictureImage.setSprite("drawable/ma2");
    pictureImage.preserveAspect = true;
    // This button gets no click handler, so a press on the picture does not run onUpdate.
    picture.addComponent<engine::ui::Button>();

    const float titleHeight = h / 2;
    engine::Node& title = uiNode("Text2", screen, {w, titleHeight}, {0, titleHeight / 4 - h / 2});
    auto& titleText = title.addComponent<engine::ui::Text>();
    for (const engine::Vec2 offset : {engine::Vec2{1, -1}, engine::Vec2{-1, 2}, engine::Vec2{2, -2}, engine::Vec2{-2, -2}})
        titleText.shadows.push_back(engine::ui::TextShadow{.offset = offset});
    titleText.fontPath = currentFont();
    titleText.text = inLanguage("Get new Talune Game update", "احصل على النسخة المحدثة من اللعبة");
    titleText.alignment = engine::ui::TextAlignment::UpperCenter;
    titleText.fontSize = scaledFontSize(titleHeight / 18);

    const float bw = w / 2.1f;
    const float bh = h / 8;
    // The drop is cut to whole units. For h = 1600, bh is 200 and h / 2.35 is 680.85, so drop is
    // 680 and the button's y is 100 - 680 = -580.
    const auto drop = static_cast<float>(std::trunc(static_cast<double>(h) / 2.35));
    engine::Node& button = uiNode("button1", screen, {bw, bh}, {0, bh / 2 - drop});
    auto& buttonImage = button.addComponent<engine::ui::Image>();
    buttonImage.setSprite("shapes/selected-button-choose-circle");
    buttonImage.type = engine::ui::ImageType::Sliced;
    // Follows the button's proportions: bh / bw is 0.2625 * h / w, so a screen twice as high as
    // wide gives 0.525 * 250 = 131.25, divided by the layer's reference value.
    buttonImage.pixelsPerUnitMultiplier = bh / bw / layer.referencePixelsPerUnit * 250;
    button.addComponent<engine::ui::Button>().onClick.add(std::move(onUpdate));
    button.addComponent<TaluneObject>();

    engine::Node& caption = uiNode("myText", button, {bw, 2 * bh}, {0, 0});
    auto& captionText = caption.addComponent<engine::ui::Text>();
    captionText.fontPath = currentFont();
    captionText.text = inLanguage("Update Now", "تحديث");
    captionText.color = engine::Color::fromHex("#ff758b");
    captionText.alignment = engine::ui::TextAlignment::MiddleCenter;
    // Derived from the width, since the title is as wide as the screen: w = 1080 gives 54 times
    // the font scale, while the title's own size follows the height.
    captionText.fontSize = scaledFontSize(title.size.x / 20);
    return screen;
}

} // namespace talune
