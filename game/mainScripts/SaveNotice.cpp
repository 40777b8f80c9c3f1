#include "game/mainScripts/SaveNotice.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/Main.h"

namespace talune {
namespace {
// Above any layer a screen or an advert puts up.
constexpr int kNoticeSortOrder = 1000;
} // namespace

engine::Node& buildSaveNotice() {
    engine::Node& notice = engine::Node::create("SaveNotice");
    auto& layer = notice.addComponent<engine::ui::UILayer>();
    layer.sortOrder = kNoticeSortOrder;
    const float w = layer.width();
    const float h = layer.height();
    const float bandHeight = h / 11;

    engine::Node& band = engine::Node::create("SaveNoticeBand", &notice);
    band.size = {w, bandHeight};
    band.localPosition = engine::Vec3{0, h / 2 - bandHeight / 2, 0};
    auto& backing = band.addComponent<engine::ui::Image>();
    backing.color = engine::Color::fromHex("#1c2340");
    backing.color.a = 0.9f;
    backing.raycastTarget = false;

    engine::Node& line = engine::Node::create("SaveNoticeText", &band);
    line.size = {w * 0.92f, bandHeight * 0.8f};
    auto& text = line.addComponent<engine::ui::Text>();
    text.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
    text.text = Main::getLangLabel(kSaveNoticeLabel);
    text.color = engine::Color::fromHex("#f4efe6");
    text.alignment = engine::ui::TextAlignment::MiddleCenter;
    text.fontSize = static_cast<int>(bandHeight / 3.2f * Main::aFontSize);
    text.bestFit = true;
    text.maxSize = text.fontSize;
    return notice;
}

} // namespace talune
