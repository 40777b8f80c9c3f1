/*
 * Shared helpers through which the action play's scripts reach the camera, build sprites and
 * texts, keep texts within the screen and move nodes. They keep no state of their own and ask the
 * current scene for the camera or layer at each call. Fitting a title is a chain: the room to the
 * screen's side comes from camera and node, the backdrop's width caps it, and the estimated line
 * widths then decide the font size. A title therefore needs its text, scale and place before it is
 * fitted.
 */
#include "game/actionScripts/ActionWorld.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UILayer.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSprite.h"
#include "game/mainScripts/Main.h"

namespace talune {

engine::Node& actionCameraNode() {
    engine::Scene& scene = engine::Scene::current();
    engine::Node* camera = scene.findWithTag(engine::world::Camera::kMainTag);
    if (!camera) {
        camera = &engine::Node::create("Main Camera");
        // The tag is what the next call searches for; without it each call would create another
        // camera node.
        camera->tag = engine::world::Camera::kMainTag;
    }
    if (!camera->getComponent<engine::world::Camera>()) camera->addComponent<engine::world::Camera>();
    return *camera;
}

engine::world::Camera& actionCamera() { return *actionCameraNode().getComponent<engine::world::Camera>(); }

void placeUnderPlayLayer(engine::Node& holder, engine::Ref<engine::ui::UILayer>& layer, float& height, float& width) {
    engine::Node* screen = engine::Scene::current().find("ActionPlayScreen");
    auto* found = screen ? screen->getComponent<engine::ui::UILayer>() : nullptr;
    // Without the node or its layer the holder stays where it is and the caller's layer, height
    // and width keep their old values.
    if (!found) return;
    layer = engine::refOf(*found);
    // Squared before the size is read, so that the caller gets the height and width after the
    // change.
    found->squareIfLandscape();
    height = found->height();
    width = found->width();
    holder.setParent(screen, true);
}

engine::world::WorldSprite& addWorldSprite(engine::Node& parent, const std::string& name, const std::string& picture,
                                           engine::Vec3 localPosition, engine::Vec3 scale, int sortingOrder) {
    engine::Node& node = engine::Node::create(name, &parent);
    node.localPosition = localPosition;
    node.localScale = scale;
    auto& sprite = node.addComponent<engine::world::WorldSprite>();
    sprite.setSprite(picture);
    sprite.sortingOrder = sortingOrder;
    return sprite;
}

engine::world::WorldText& addActionText(engine::Node& node, const std::string& text, float k,
                                        engine::world::TextAnchor anchor) {
    auto& label = node.addComponent<engine::world::WorldText>();
    label.text = text;
    label.characterSize = 0.25f;
    // The product is cut to a whole number before the multiplication, so sizes go in steps of 4: k
    // 1.5 with a factor of 2.3 gives 3.45, then 3, then size 12.
    label.fontSize = 4 * static_cast<int>(k * Main::aFontSize);
    label.anchor = anchor;
    label.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
    label.materialPath = label.fontPath;
    return label;
}

namespace {

// Chinese, Japanese and Korean characters, a whole font size wide.
bool isIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// A line's width in font sizes, judged from its characters as the header says.
float estimatedEms(std::string_view utf8) {
    float ems = 0;
    for (const char32_t c : engine::utf8ToCodePoints(utf8)) ems += isIdeograph(c) ? 1.0f : 0.5f;
    return ems;
}

// Splits at line breaks and keeps empty lines: "a\n\nb" gives "a", "" and "b". There is at least
// one entry, even for an empty text.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

// The text's width limit in font pixels.
float fontPixelsIn(const engine::world::WorldText& text, float width) {
    return width / engine::world::worldUnitsPerFontPixel(text.characterSize);
}

} // namespace

void shrinkToWidth(engine::world::WorldText& text, float width) {
    float widest = 0;
    for (const auto& line : linesOf(text.text)) widest = std::max(widest, estimatedEms(line));
    const float room = fontPixelsIn(text, width);
    // With a widest line of 10 font sizes, size 40 and room for 300 pixels, 400 is too wide and
    // the size becomes 30. The cast rounds down so that the line still fits, and the size never
    // drops below 1.
    if (widest * static_cast<float>(text.fontSize) > room)
        text.fontSize = std::max(1, static_cast<int>(room / widest));
}

float localRoomToScreenSide(const engine::Node& node) {
    float scale = 1;
    // Only the x scales of the node and its ancestors count; their product turns world units into
    // the node's own and must not be zero.
    for (const engine::Node* n = &node; n; n = n->parent()) scale *= n->localScale.x;
    const engine::Input& input = engine::input();
    // The camera stores half its height, and the screen's shape gives the width: half-height 5 on
    // 1080 x 1920 pixels makes a half-width of about 2.81. The max avoids a division by a zero
    // height.
    const float halfWidth = actionCamera().orthographicHalfHeight * static_cast<float>(input.screenWidth()) /
                            static_cast<float>(std::max(1, input.screenHeight()));
    const float offset = node.worldPosition().x - actionCameraNode().worldPosition().x;
    // The offset counts the same to either side. With a half-width of 2.81, a node 1 unit off
    // centre and scaled by 2 has about 0.9 of its own units left; a node outside the view gets a
    // negative result.
    return (halfWidth - std::abs(offset)) / scale;
}

void fitTitle(engine::world::WorldText& title) {
    constexpr float kScreenShare = 0.94f;
    // The room is per side, hence the doubling. A room of 4 gives 7.52 units, while a room of 5
    // would give 9.4 and is held to 8.8 by the backdrop.
    shrinkToWidth(title, std::min(kViewInnerWidth, 2 * kScreenShare * localRoomToScreenSide(title.node())));
}

// A point drawn uniformly in the unit disc, carried out to its rim; the centre itself, which
// has no direction, is drawn again.
engine::Vec2 randomDirection() {
    for (;;) {
        const engine::Vec2 p{engine::randomRange(-1.0f, 1.0f), engine::randomRange(-1.0f, 1.0f)};
        const float length = p.length();
        // Points in the square's corners are thrown away, or diagonal directions would come up
        // more often. The lower bound keeps the division away from zero.
        if (length > 1e-6f && length <= 1) return p * (1 / length);
    }
}

void moveToward(engine::Node& node, engine::Vec3 target, float step) {
    const engine::Vec3 from = node.worldPosition();
    const engine::Vec3 gap = target - from;
    const float length = gap.length();
    // A gap no longer than the step ends exactly on the target, so the node doesn't overshoot and
    // swing back. Depth is part of the gap and uses up some of the step.
    node.setWorldPosition(length <= step || length == 0 ? target : from + gap * (step / length));
}

// Comes from the fixed frame rate, not from a clock, so a step per frame has the same length
// however long the frame took.
float frameSeconds() { return 1.0f / engine::Scene::kFramesPerSecond; }

} // namespace talune
