/*
 * Builds small UI scenes and feeds them pointer input. Tests give positions in layer coordinates,
 * with the origin at the screen's centre; the pointer helpers convert them with screenAt, record
 * one input event and run one frame. A click therefore takes two calls and two frames, a press and
 * then a release, on the same Scene and Input.
 */
#pragma once
#include <string>

#include "engine/runtime/Frame.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayer.h"

namespace ui_test {

// A 540 x 960 screen; layer point (0, 0) is screen pixel (270, 480).
inline constexpr engine::Vec2 kScreen{540, 960};

// Layer (0, 100) becomes pixel (270, 580): the origin shifts by half the screen, with no scaling
// and no flipped axis.
inline engine::Vec2 screenAt(engine::Vec2 layerPoint) { return layerPoint + kScreen * 0.5f; }

inline engine::Node& layerNode(engine::Scene& scene, const std::string& name, int sortOrder = 0) {
    engine::Node& node = scene.createNode(name);
    node.addComponent<engine::ui::UILayer>().sortOrder = sortOrder;
    return node;
}

inline engine::Node& imageNode(engine::Scene& scene, const std::string& name, engine::Node& parent,
                               engine::Vec2 position, engine::Vec2 size) {
    engine::Node& node = scene.createNode(name, &parent);
    node.localPosition = {position.x, position.y, 0};
    node.size = size;
    node.addComponent<engine::ui::Image>();
    return node;
}

// Presses and releases in one frame, or over several with the press and release frames apart.
inline void pressAt(engine::Scene& scene, engine::Input& in, engine::Vec2 layerPoint) {
    in.pointerPress(screenAt(layerPoint));
    engine::runFrame(scene, in);
}
inline void moveTo(engine::Scene& scene, engine::Input& in, engine::Vec2 layerPoint) {
    in.pointerMove(screenAt(layerPoint));
    engine::runFrame(scene, in);
}
inline void releaseAt(engine::Scene& scene, engine::Input& in, engine::Vec2 layerPoint) {
    in.pointerRelease(screenAt(layerPoint));
    engine::runFrame(scene, in);
}

} // namespace ui_test
