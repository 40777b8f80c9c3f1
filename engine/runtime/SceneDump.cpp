/*
 * Writes the scene as one JSON document by appending to a single string, depth first from each
 * root. dumpScene opens it with the frame number and focus, then dumpNode adds a node's own
 * fields, its physics and its world drawing before it recurses into the children. Optional fields
 * bring their own leading comma, so leaving one out never leaves a stray comma; this holds because
 * a field that is not optional comes before them.
 */
#include "engine/runtime/SceneDump.h"

#include <cstdio>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/runtime/FocusNavigation.h"
#include "engine/text/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Body.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSprite.h"
#include "engine/world/WorldText.h"

namespace engine {
namespace {

// Six significant digits hide float noise: 0.1f prints as 0.1, not 0.100000001. The longest
// results, such as -1.17549e-38, are far shorter than the buffer.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
    return buf;
}

// The node's body kind and box: what takes part in its trigger contacts.
void dumpPhysics(const Node& node, std::string& out) {
    if (auto* body = node.getComponent<world::Body>())
        out += ",\"body\":" + jsonQuote(world::bodyKindName(body->kind));
    auto* box = node.getComponent<world::BoxCollider>();
    // A body without a box is still written; the fields below all describe the box.
    if (!box) return;
    out += ",\"box\":{\"size\":[" + number(box->size.x) + "," + number(box->size.y) + "]";
    if (box->offset.x != 0 || box->offset.y != 0)
        out += ",\"offset\":[" + number(box->offset.x) + "," + number(box->offset.y) + "]";
    // Two appends, since + cannot join two plain C strings.
    out += ",\"trigger\":";
    out += box->isTrigger ? "true" : "false";
    // Written only when off, so a missing field means enabled.
    if (!box->enabled()) out += ",\"enabled\":false";
    out += "}";
}

// What the world's camera draws of the node: where it stands in the world, the picture it
// shows now (and its sheet frame and material), its text, and its sorting order.
void dumpWorldDrawing(const Node& node, std::string& out) {
    const auto* sprite = node.getComponent<world::WorldSprite>();
    const auto* text = node.getComponent<world::WorldText>();
    const auto* camera = node.getComponent<world::Camera>();
    if (!sprite && !text && !camera) return;
    const Vec3 w = node.worldPosition();
    out += ",\"worldPosition\":[" + number(w.x) + "," + number(w.y) + "," + number(w.z) + "]";
    if (camera) out += ",\"camera\":{\"halfHeight\":" + number(camera->orthographicHalfHeight) + "}";
    if (sprite) {
        // Asked for the scene's current frame, so the picture and sheet frame match the frame
        // number at the top of the dump.
        const auto shown = sprite->shownAt(node.scene().frame());
        if (!shown.picture.empty()) out += ",\"sprite\":" + jsonQuote(shown.picture);
        if (shown.frame != 0) out += ",\"frame\":" + std::to_string(shown.frame);
        if (!sprite->materialPath().empty()) out += ",\"material\":" + jsonQuote(sprite->materialPath());
    }
    if (text) out += ",\"text\":" + jsonQuote(text->text);
    // A sprite's order wins where the node has both.
    if (sprite || text) out += ",\"sortingOrder\":" + std::to_string(sprite ? sprite->sortingOrder : text->sortingOrder);
}

void dumpNode(const Node& node, std::string& out) {
    out += "{\"name\":" + jsonQuote(node.name);
    out += ",\"active\":";
    out += node.activeSelf() ? "true" : "false";
    out += ",\"tag\":" + jsonQuote(node.tag);
    if (auto* text = node.getComponent<ui::Text>()) out += ",\"text\":" + jsonQuote(text->text);
    if (auto* image = node.getComponent<ui::Image>(); image && !image->spritePath().empty())
        out += ",\"sprite\":" + jsonQuote(image->spritePath());
    // One side that is not zero is enough to write both.
    if (node.size.x != 0 || node.size.y != 0)
        out += ",\"size\":[" + number(node.size.x) + "," + number(node.size.y) + "]";
    const Vec3 p = node.localPosition;
    if (p.x != 0 || p.y != 0 || p.z != 0)
        out += ",\"position\":[" + number(p.x) + "," + number(p.y) + "," + number(p.z) + "]";
    dumpPhysics(node, out);
    dumpWorldDrawing(node, out);
    out += ",\"children\":[";
    // The comma goes before each child but the first, so no children give [] and two give [a,b].
    bool first = true;
    for (auto& child : node.children()) {
        if (!first) out += ",";
        first = false;
        dumpNode(*child, out);
    }
    out += "]}";
}

} // namespace

std::string dumpScene(const Scene& scene) {
    std::string out = "{\"frame\":" + std::to_string(scene.frame());
    // The keyboard focus, while it is shown.
    if (Node* focused = focusNavigation().focused(); focused && focusNavigation().frame(scene, input()))
        out += ",\"focus\":" + jsonQuote(focused->name);
    out += ",\"nodes\":[";
    bool first = true;
    for (auto& root : scene.roots()) {
        if (!first) out += ",";
        first = false;
        dumpNode(*root, out);
    }
    out += "]}\n";
    return out;
}

} // namespace engine
