/*
 * Keeps the list of KeepsArrowKeys components: attaching one adds it, and its destructor takes it
 * out before the pointer goes stale.
 */
#include "engine/ui/FocusRules.h"

#include <algorithm>

namespace engine::ui {
namespace {
std::vector<KeepsArrowKeys*> attachedKeepers;
} // namespace

KeepsArrowKeys::~KeepsArrowKeys() { std::erase(attachedKeepers, this); }

void KeepsArrowKeys::onAttached() { attachedKeepers.push_back(this); }

const std::vector<KeepsArrowKeys*>& KeepsArrowKeys::attached() { return attachedKeepers; }

} // namespace engine::ui
