#pragma once
// Reading the scene dumps of the real game binary (`dump` in a timed script): the screens
// on top, nodes found by name depth first, and what they draw.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace talune::testing {

using Names = std::vector<std::string>;

// The names of the scene's top nodes (the screens beside the camera and the controller).
inline Names screens(const engine::JsonValue& dump) {
    Names names;
    for (const auto& node : dump.find("nodes")->asArray()) {
        const std::string name = node.find("name")->asString();
        if (name != "Main Camera" && name != "Main") names.push_back(name);
    }
    return names;
}

// A dump's top nodes or a node's children.
inline const engine::JsonValue* childrenOf(const engine::JsonValue& node) {
    return node.find(node.find("nodes") ? "nodes" : "children");
}

// The first node of that name, depth first.
inline const engine::JsonValue* findNode(const engine::JsonValue& node, const std::string& name) {
    if (const auto* n = node.find("name"); n && n->asString() == name) return &node;
    if (const auto* children = childrenOf(node))
        for (const auto& child : children->asArray())
            if (const auto* found = findNode(child, name)) return found;
    return nullptr;
}

// A field of the first node of that name as text; empty when the node has none.
inline std::string fieldOf(const engine::JsonValue& dump, const std::string& name, const char* field) {
    const engine::JsonValue* node = findNode(dump, name);
    if (!node) throw std::runtime_error("no node " + name);
    const engine::JsonValue* value = node->find(field);
    return value ? value->asString() : "";
}

inline std::string spriteOf(const engine::JsonValue& dump, const std::string& name) {
    return fieldOf(dump, name, "sprite");
}

inline Names childNames(const engine::JsonValue& dump, const std::string& name) {
    Names names;
    if (const engine::JsonValue* node = findNode(dump, name))
        for (const auto& child : node->find("children")->asArray()) names.push_back(child.find("name")->asString());
    return names;
}

} // namespace talune::testing
