#include "game/actionScripts/ActionWorld.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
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
        camera->tag = engine::world::Camera::kMainTag;
    }
    if (!camera->getComponent<engine::world::Camera>()) camera->addComponent<engine::world::Camera>();
    return *camera;
}

engine::world::Camera& actionCamera() { return *actionCameraNode().getComponent<engine::world::Camera>(); }

void placeUnderPlayLayer(engine::Node& holder, engine::Ref<engine::ui::UILayer>& layer, float& height, float& width) {
    engine::Node* screen = engine::Scene::current().find("ActionPlayScreen");
    auto* found = screen ? screen->getComponent<engine::ui::UILayer>() : nullptr;
    if (!found) return;
    layer = engine::refOf(*found);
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
    label.fontSize = 4 * static_cast<int>(k * Main::aFontSize);
    label.anchor = anchor;
    label.fontPath = "fonts/" + Main::getLangLabel(Main::aFontType);
    label.materialPath = label.fontPath;
    return label;
}

// A point drawn uniformly in the unit disc, carried out to its rim; the centre itself, which
// has no direction, is drawn again.
engine::Vec2 randomDirection() {
    for (;;) {
        const engine::Vec2 p{engine::randomRange(-1.0f, 1.0f), engine::randomRange(-1.0f, 1.0f)};
        const float length = p.length();
        if (length > 1e-6f && length <= 1) return p * (1 / length);
    }
}

void moveToward(engine::Node& node, engine::Vec3 target, float step) {
    const engine::Vec3 from = node.worldPosition();
    const engine::Vec3 gap = target - from;
    const float length = gap.length();
    node.setWorldPosition(length <= step || length == 0 ? target : from + gap * (step / length));
}

float frameSeconds() { return 1.0f / engine::Scene::kFramesPerSecond; }

} // namespace talune
