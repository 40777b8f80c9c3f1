/*
 * Builds a translucent dark strip, one eleventh of the given height, and centres one translated
 * line of text on a child node. The strip's node is returned to the caller.
 */
#include "game/mainScripts/NoticeBand.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mainScripts/Main.h"

namespace talune {

engine::Node& buildNoticeBand(engine::Node& layerRoot, const std::string& bandName, const std::string& lineName,
                              const std::string& label, float width, float height) {
    const float bandHeight = height / 11;
    engine::Node& band = engine::Node::create(bandName, &layerRoot);
    band.size = {width, bandHeight};
    // Places the band's centre half its height below the top edge: for height 1100 the band is 100
    // high and y is 550 - 50 = 500.
    band.localPosition = engine::Vec3{0, height / 2 - bandHeight / 2, 0};
    auto& backing = band.addComponent<engine::ui::Image>();
    backing.color = engine::Color::fromHex("#1c2340");
    backing.color.a = 0.9f;
    backing.raycastTarget = false;

    engine::Node& line = engine::Node::create(lineName, &band);
    line.size = {width * 0.92f, bandHeight * 0.8f};
    auto& text = line.addComponent<engine::ui::Text>();
    text.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
    text.text = Main::getLangLabel(label);
    text.color = engine::Color::fromHex("#f4efe6");
    text.alignment = engine::ui::TextAlignment::MiddleCenter;
    // A band 100 high at font scale 1 gives 31.25, cut to 31.
    text.fontSize = static_cast<int>(bandHeight / 3.2f * Main::aFontSize);
    text.bestFit = true;
    text.maxSize = text.fontSize;
    return band;
}

} // namespace talune
