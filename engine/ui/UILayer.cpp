/*
 * Gives a layer its size from the screen or from setSize, and keeps the shared list of attached
 * layers. Both sources write the node's size; once setSize has run, followScreen does nothing.
 */
#include "engine/ui/UILayer.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"

namespace engine::ui {
namespace {
std::uint64_t nextCreationIndex = 0;
std::vector<UILayer*> attachedLayers;
} // namespace

UILayer::UILayer() : creationIndex_(nextCreationIndex++) {}

UILayer::~UILayer() { std::erase(attachedLayers, this); }

void UILayer::onAttached() { attachedLayers.push_back(this); }

const std::vector<UILayer*>& UILayer::attached() { return attachedLayers; }

void UILayer::restartCreationOrder() { nextCreationIndex = 0; }

Vec2 UILayer::size() {
    if (!fixed_) {
        const Input& in = input();
        followScreen({static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())});
    }
    return node().size;
}

void UILayer::setSize(Vec2 newSize) {
    fixed_ = true;
    node().size = newSize;
}

void UILayer::squareIfLandscape() {
    // A 1920 x 1080 layer becomes 1080 x 1080; a square or portrait one is left as it was, still
    // following the screen if it did.
    if (width() / height() > 1) setSize({height(), height()});
}

void UILayer::followScreen(Vec2 screenSize) {
    if (!fixed_) node().size = screenSize;
}

UILayer* layerOf(const Node& node) { return node.getComponentInParents<UILayer>(); }

} // namespace engine::ui
