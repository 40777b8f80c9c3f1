#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/world/Body.h"
#include "engine/world/BoxCollider.h"

namespace world_test {

// Writes "<node> enter <other>" and "<node> exit <other>" for every contact its node hears.
struct ContactLog : engine::Behaviour {
    explicit ContactLog(std::vector<std::string>& lines) : journal(&lines) {}
    void onTriggerEnter2D(engine::Node& other) override { journal->push_back(node().name + " enter " + other.name); }
    void onTriggerExit2D(engine::Node& other) override { journal->push_back(node().name + " exit " + other.name); }
    std::vector<std::string>* journal;
};

// A root node at (x, y) with a box of that size, a contact log and, when given, a body.
inline engine::Node& boxNode(engine::Scene& scene, std::vector<std::string>& journal, const std::string& name,
                             engine::Vec2 at, engine::Vec2 size, bool trigger,
                             std::optional<engine::world::BodyKind> body = engine::world::BodyKind::Kinematic) {
    engine::Node& node = scene.createNode(name);
    node.localPosition = {at.x, at.y, 0};
    if (body) node.addComponent<engine::world::Body>(*body);
    node.addComponent<engine::world::BoxCollider>(size, trigger);
    node.addComponent<ContactLog>(journal);
    return node;
}

inline engine::world::BoxCollider& boxOf(engine::Node& node) {
    return *node.getComponent<engine::world::BoxCollider>();
}

// Runs one frame and hands back what was heard in it.
inline std::vector<std::string> frame(engine::Scene& scene, std::vector<std::string>& journal) {
    journal.clear();
    scene.step();
    return journal;
}

} // namespace world_test
