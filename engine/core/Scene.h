#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"

namespace engine {

// The single scene: the tree of nodes, the behaviours in creation order, the frame clock,
// delayed calls and routines. One frame is:
//   (pointer events, dispatched by the caller before step())
//   start of every behaviour added since the last frame, in creation order
//   the contact pass (2D triggers)
//   frame steps of active behaviours, in creation order
//   due delayed calls, then routines whose wait is over
//   destruction of the nodes whose destroy was asked
// Game time advances by exactly 1/60 s per frame and is counted in whole frames.
class Scene {
public:
    static constexpr int kFramesPerSecond = 60;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& current();
    // Whether any scene is alive: the innermost one is the current one.
    static bool exists();

    Node& createNode(const std::string& name, Node* parent = nullptr);
    const std::vector<std::shared_ptr<Node>>& roots() const { return roots_; }

    void step();

    std::uint64_t frame() const { return frame_; }
    std::int64_t nowMicros() const { return microsAt(frame_); }
    double timeSeconds() const { return static_cast<double>(nowMicros()) / 1e6; }
    static std::int64_t microsAt(std::uint64_t frame) {
        return static_cast<std::int64_t>(frame * 1000000ull / kFramesPerSecond);
    }

    // First active node of that name, depth first in creation order.
    Node* find(const std::string& name) const;
    // First node with that tag that is active in the hierarchy, in the same order.
    Node* findWithTag(const std::string& tag) const;
    std::vector<Node*> findAllWithTag(const std::string& tag) const;
    // Every node, in drawing order (depth first, parents before children).
    void visit(const std::function<void(Node&)>& visitor) const;

    // Removes every node at once, calling their destroy handlers.
    void clear();
    // Asks the loop to rebuild the scene from scratch after the current frame.
    void requestReload() { reloadRequested_ = true; }
    bool takeReloadRequest() { return std::exchange(reloadRequested_, false); }

    void broadcastFocus(bool focused);
    void broadcastPause(bool paused);

    // Filled in by the physics layer; runs between starts and frame steps.
    std::function<void()> contactPass;

    std::size_t behaviourCount() const;
    std::size_t pendingCallCount() const { return calls_.size(); }

private:
    friend class Node;
    friend class Behaviour;

    struct DelayedCall {
        std::weak_ptr<Component> owner;
        Behaviour::CallKey key;
        std::function<void()> call;
    };
    // A behaviour that may have a frame step, with its place in the creation order and
    // whether it is switched off: the frame steps walk a list of these instead of the tree,
    // pass over a switched-off behaviour without touching it, and a behaviour leaves the list
    // (by that place, without being touched) in the frame it is destroyed.
    struct FrameStep {
        static constexpr std::uint64_t kPlaces = ~std::uint64_t{0} >> 1;
        Behaviour* behaviour;
        std::uint64_t creation : 63;
        std::uint64_t switchedOff : 1;
    };
    struct RunningRoutine {
        std::weak_ptr<Component> owner;
        Routine::Handle handle;
        bool finished = false;  // done or stopped; destroyed at the end of the routine phase
    };

    void registerBehaviour(const std::shared_ptr<Behaviour>& behaviour);
    void requestDestroy(Node& node);
    void runStarts();
    void runUpdates();
    void runCalls();
    void runRoutines();
    void runDestroys();
    void release(Node& node);
    void notifyDestroy(Node& node);
    void forEachBehaviour(const std::function<void(Behaviour&)>& fn);
    void dropGoneBehaviours();
    void leaveFrameSteps(Behaviour& behaviour);
    void switchFrameStep(const Behaviour& behaviour);
    void dropLeftFrameSteps();
    bool resumeRoutine(RunningRoutine routine);
    void dropFinishedRoutines();

    std::vector<std::shared_ptr<Node>> roots_;
    std::vector<std::weak_ptr<Behaviour>> behaviours_;
    std::size_t behavioursGone_ = 0;  // destroyed since behaviours_ was last swept
    std::vector<FrameStep> frameSteps_;
    std::vector<std::uint64_t> leftFrameSteps_;  // creation places, not yet taken off the list
    std::uint64_t behavioursCreated_ = 0;
    std::vector<std::weak_ptr<Behaviour>> pendingStarts_;
    // Keyed by (due time, scheduling order): calls due together run in the order they were made.
    std::map<std::pair<std::int64_t, std::uint64_t>, DelayedCall> calls_;
    std::vector<RunningRoutine> routines_;
    std::vector<std::weak_ptr<Node>> pendingDestroys_;
    // What a clear() inside a frame removed, kept until the frame is over: the behaviour
    // whose call cleared the scene is still running.
    std::vector<std::shared_ptr<Node>> clearedInFrame_;
    bool stepping_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t callOrder_ = 0;
    Scene* previous_ = nullptr;
    bool reloadRequested_ = false;
};

} // namespace engine
