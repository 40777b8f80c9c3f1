#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Node;

// A component with a life: start (in the frame after it was added, before the frame steps),
// a frame step, destroy, and the application's focus and pause notices. Its delayed calls
// and routines belong to it: they stop when it is destroyed.
class Behaviour : public Component {
public:
    ~Behaviour() override;
    virtual void start() {}
    // The frame step. A behaviour that keeps this empty one has none: the scene learns so
    // the first time it calls it and leaves the behaviour out of the frame steps from then
    // on, so data-only behaviours cost nothing per frame. An override must not call it.
    virtual void update() { hasFrameStep_ = false; }
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // Trigger contacts of a box of this node with a box of `other`, told in the contact pass
    // of the frame to every started behaviour of both nodes, switched on or not: switching a
    // behaviour off stops its frame step, not what it hears of its node's contacts. A contact
    // begins when two boxes, one of them a trigger, start to overlap, and ends when they stop
    // overlapping or either stops taking part (switched off, node inactive, no trigger left).
    // From the moment a node's destroy is asked it hears nothing more and begins no contact;
    // its contacts end without a word to either side.
    virtual void onTriggerEnter2D(Node& /*other*/) {}
    virtual void onTriggerExit2D(Node& /*other*/) {}

    // The pointer went down, or came up, over a box of this node in the world; the box nearest
    // to the camera takes it, unless the UI on top does.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}

    bool started() const { return started_; }
    // True when the behaviour and its node (and every parent) are active.
    bool isActiveAndEnabled() const;

    // Calls a member function of this behaviour after a delay in seconds.
    template <class T>
    void invoke(void (T::*method)(), double seconds) {
        T* self = static_cast<T*>(this);
        scheduleCall(keyOf(method), [self, method] { (self->*method)(); }, seconds);
    }
    template <class T>
    void cancelInvoke(void (T::*method)()) { cancelCalls(keyOf(method)); }
    template <class T>
    bool isInvoking(void (T::*method)()) const { return hasCalls(keyOf(method)); }
    // Cancels every delayed call of this behaviour.
    void cancelInvoke();

    void startRoutine(Routine routine);
    void stopAllRoutines();

    using CallKey = std::array<unsigned char, 2 * sizeof(void*)>;

private:
    template <class M>
    static CallKey keyOf(M method) {
        static_assert(sizeof(M) <= sizeof(CallKey));
        CallKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    void scheduleCall(const CallKey& key, std::function<void()> call, double seconds);
    void cancelCalls(const CallKey& key);
    bool hasCalls(const CallKey& key) const;

    void onSwitched() override;

    friend class Scene;
    bool started_ = false;
    bool hasFrameStep_ = true;
    bool inFrameSteps_ = false;  // on the scene's list of frame steps
    std::uint64_t creation_ = 0;  // its place in the creation order of the scene's behaviours
};

} // namespace engine
