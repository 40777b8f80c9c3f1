#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

// A behaviour whose node goes without its destroy being told (a child made under a node
// already being destroyed) still leaves the frame steps before its memory does.
Behaviour::~Behaviour() {
    if (inFrameSteps_) node().scene().leaveFrameSteps(*this);
}

void Behaviour::onSwitched() { node().scene().switchFrameStep(*this); }

bool Behaviour::isActiveAndEnabled() const { return enabled() && node().activeInHierarchy(); }

void Behaviour::scheduleCall(const CallKey& key, std::function<void()> call, double seconds) {
    Scene& scene = node().scene();
    const auto delay = static_cast<std::int64_t>((seconds < 0 ? 0 : seconds) * 1e6 + 0.5);
    scene.calls_.emplace(std::pair{scene.nowMicros() + delay, scene.callOrder_++},
                         Scene::DelayedCall{weak_from_this(), key, std::move(call)});
}

void Behaviour::cancelCalls(const CallKey& key) {
    auto self = weak_from_this().lock();
    std::erase_if(node().scene().calls_, [&](const auto& entry) {
        return entry.second.owner.lock() == self && entry.second.key == key;
    });
}

bool Behaviour::hasCalls(const CallKey& key) const {
    auto self = weak_from_this().lock();
    for (const auto& [when, call] : node().scene().calls_)
        if (call.owner.lock() == self && call.key == key) return true;
    return false;
}

void Behaviour::cancelInvoke() {
    auto self = weak_from_this().lock();
    std::erase_if(node().scene().calls_, [&](const auto& entry) { return entry.second.owner.lock() == self; });
}

void Behaviour::startRoutine(Routine routine) {
    auto handle = routine.release();
    if (!handle) return;
    handle.resume();
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            logError(std::string("routine failed: ") + e.what());
        } catch (...) {
            logError("routine failed");
        }
    }
    if (handle.done()) {
        handle.destroy();
        return;
    }
    node().scene().routines_.push_back({weak_from_this(), handle});
}

void Behaviour::stopAllRoutines() {
    auto self = weak_from_this().lock();
    // A routine may stop itself, so the handles are only destroyed after the routine phase.
    for (auto& r : node().scene().routines_)
        if (r.owner.lock() == self) r.finished = true;
}

} // namespace engine
