/*
 * Builds overlays from nested calls: panel and label start from child and add one component, while
 * createOverlay makes a root and gives it a backdrop panel as its first child. Callers get
 * references and take an overlay down by destroying its root.
 */
#include "engine/services/OverlayKit.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"

namespace engine::overlay {

Node& createOverlay(const std::string& name, int sortOrder, Color backdrop) {
    Node& root = Node::create(name);
    // The layer is added before the backdrop, which takes its size from it.
    auto& layer = root.addComponent<ui::UILayer>();
    layer.sortOrder = sortOrder;
    Node& back = panel(name + "Backdrop", root, layer.size(), {0, 0}, backdrop);
    // Has no click handler; it is there to take the presses that miss the overlay's own controls.
    back.addComponent<ui::Button>();
    return root;
}

Node& child(const std::string& name, Node& parent, Vec2 size, Vec2 position) {
    Node& node = Node::create(name, &parent);
    node.size = size;
    node.localPosition = {position.x, position.y, 0};
    return node;
}

Node& panel(const std::string& name, Node& parent, Vec2 size, Vec2 position, Color colour) {
    Node& node = child(name, parent, size, position);
    node.addComponent<ui::Image>().color = colour;
    return node;
}

Node& label(const std::string& name, Node& parent, Vec2 size, const std::string& text, const std::string& fontPath,
            Color colour) {
    Node& node = child(name, parent, size, {0, 0});
    auto& t = node.addComponent<ui::Text>();
    t.text = text;
    t.fontPath = fontPath;
    t.color = colour;
    t.alignment = ui::TextAlignment::MiddleCenter;
    t.bestFit = true;
    t.minSize = 8;
    // The largest text follows the box height: a box 100 high allows size 60, with fractions cut
    // off.
    t.maxSize = static_cast<int>(size.y * 0.6f);
    return node;
}

} // namespace engine::overlay
