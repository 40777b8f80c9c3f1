#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {
Scene* currentScene = nullptr;

void logRoutineError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        logError(std::string("routine failed: ") + e.what());
    } catch (...) {
        logError("routine failed");
    }
}
} // namespace

namespace detail {
std::int64_t routineClockMicros() { return Scene::current().nowMicros(); }
std::uint64_t routineClockFrame() { return Scene::current().frame(); }
} // namespace detail

Scene::Scene() : previous_(currentScene) { currentScene = this; }

Scene::~Scene() {
    clear();
    currentScene = previous_;
}

Scene& Scene::current() {
    if (!currentScene) throw std::logic_error("no scene exists");
    return *currentScene;
}

bool Scene::exists() { return currentScene != nullptr; }

Node& Scene::createNode(const std::string& name, Node* parent) {
    auto node = makeInCreationOrder<Node>();
    node->name = name;
    node->scene_ = this;
    if (parent) {
        node->parent_ = parent;
        parent->children_.push_back(node);
    } else {
        roots_.push_back(node);
    }
    return *node;
}

void Scene::registerBehaviour(const std::shared_ptr<Behaviour>& behaviour) {
    behaviours_.push_back(behaviour);
    behaviour->creation_ = ++behavioursCreated_;
    behaviour->inFrameSteps_ = true;
    frameSteps_.push_back({behaviour.get(), behaviour->creation_ & FrameStep::kPlaces, !behaviour->enabled()});
    pendingStarts_.push_back(behaviour);
}

void Scene::step() {
    stepping_ = true;
    runStarts();
    if (contactPass) contactPass();
    runUpdates();
    runCalls();
    runRoutines();
    runDestroys();
    ++frame_;
    stepping_ = false;
    clearedInFrame_.clear();
}

void Scene::runStarts() {
    // Behaviours added by a start wait for the next frame, like any other addition.
    std::vector<std::weak_ptr<Behaviour>> batch;
    batch.swap(pendingStarts_);
    std::vector<std::weak_ptr<Behaviour>> waiting;
    for (auto& weak : batch) {
        auto b = weak.lock();
        if (!b || b->node().destroyRequested()) continue;
        if (!b->isActiveAndEnabled()) {
            waiting.push_back(weak);
            continue;
        }
        b->started_ = true;
        b->start();
    }
    pendingStarts_.insert(pendingStarts_.begin(), waiting.begin(), waiting.end());
}

void Scene::runUpdates() {
    // Ask for the next behaviours ahead of need, and for their nodes once the behaviour is at
    // hand: what a step reads of each is one cache line. Short steps take a few nanoseconds,
    // so only dozens of steps ahead cover a trip to main memory in a scene larger than the
    // caches.
    constexpr std::size_t kBehavioursAhead = 96, kNodesAhead = 48;
    const std::size_t count = frameSteps_.size();
    bool drop = false;
    // A frame step may add behaviours (they start next frame) or clear the scene.
    for (std::size_t i = 0; i < std::min(count, frameSteps_.size()); ++i) {
        const std::size_t listed = std::min(count, frameSteps_.size());
        if (i + kBehavioursAhead < listed && !frameSteps_[i + kBehavioursAhead].switchedOff)
            __builtin_prefetch(frameSteps_[i + kBehavioursAhead].behaviour);
        if (i + kNodesAhead < listed && !frameSteps_[i + kNodesAhead].switchedOff)
            __builtin_prefetch(&frameSteps_[i + kNodesAhead].behaviour->node());
        if (frameSteps_[i].switchedOff) continue;
        Behaviour* b = frameSteps_[i].behaviour;
        if (!b->hasFrameStep_) {
            b->inFrameSteps_ = false;
            drop = true;
            continue;
        }
        if (b->started_ && b->isActiveAndEnabled()) b->update();
    }
    if (drop) std::erase_if(frameSteps_, [](const FrameStep& f) { return !f.behaviour->inFrameSteps_; });
}

void Scene::runCalls() {
    // Calls scheduled while this phase runs wait for a later frame, even with no delay.
    const std::uint64_t lastOrder = callOrder_;
    const std::int64_t now = nowMicros();
    auto it = calls_.begin();
    while (it != calls_.end() && it->first.first <= now) {
        if (it->first.second >= lastOrder) {
            ++it;
            continue;
        }
        const auto key = it->first;
        DelayedCall call = std::move(it->second);
        calls_.erase(it);
        if (!call.owner.expired()) call.call();
        // The call may have cancelled or added others; anything it added comes after it.
        it = calls_.upper_bound(key);
    }
}

// Returns false once the routine has nothing more to do.
bool Scene::resumeRoutine(RunningRoutine routine) {
    auto owner = routine.owner.lock();
    if (!owner) return false;
    auto* behaviour = static_cast<Behaviour*>(owner.get());
    if (!behaviour->isActiveAndEnabled()) return true;
    auto& promise = routine.handle.promise();
    if (promise.ready && !promise.ready()) return true;
    promise.ready = nullptr;
    routine.handle.resume();
    if (promise.error) logRoutineError(promise.error);
    return !routine.handle.done();
}

void Scene::runRoutines() {
    // Routines started during this phase run up to their first wait at once and are
    // resumed from the next frame on.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines_[i].finished) continue;
        if (!resumeRoutine(routines_[i])) routines_[i].finished = true;
    }
    dropFinishedRoutines();
}

void Scene::dropFinishedRoutines() {
    std::erase_if(routines_, [](RunningRoutine& r) {
        if (!r.finished && !r.owner.expired()) return false;
        r.handle.destroy();
        return true;
    });
}

void Scene::requestDestroy(Node& node) {
    if (node.destroyRequested_) return;
    node.destroyRequested_ = true;
    pendingDestroys_.push_back(node.weak_from_this());
}

void Scene::notifyDestroy(Node& node) {
    for (auto& c : node.components_) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b) continue;
        ++behavioursGone_;
        if (b->inFrameSteps_) leaveFrameSteps(*b);
        if (b->started_) b->onDestroy();
    }
    for (auto& child : node.children_) notifyDestroy(*child);
}

void Scene::switchFrameStep(const Behaviour& behaviour) {
    if (!behaviour.inFrameSteps_) return;
    const auto it = std::lower_bound(frameSteps_.begin(), frameSteps_.end(), behaviour.creation_,
                                     [](const FrameStep& f, std::uint64_t place) { return f.creation < place; });
    if (it != frameSteps_.end() && it->behaviour == &behaviour) it->switchedOff = !behaviour.enabled();
}

void Scene::leaveFrameSteps(Behaviour& behaviour) {
    behaviour.inFrameSteps_ = false;
    leftFrameSteps_.push_back(behaviour.creation_);
}

// Both lists are in creation order: one walk takes the behaviours that left off the list.
void Scene::dropLeftFrameSteps() {
    if (leftFrameSteps_.empty()) return;
    std::sort(leftFrameSteps_.begin(), leftFrameSteps_.end());
    auto left = leftFrameSteps_.begin();
    std::erase_if(frameSteps_, [&](const FrameStep& f) {
        while (left != leftFrameSteps_.end() && *left < f.creation) ++left;
        return left != leftFrameSteps_.end() && *left == f.creation;
    });
    leftFrameSteps_.clear();
}

// Swept once as many behaviours went as the list holds live ones, so that a scene where
// something is destroyed every frame does not walk every behaviour every frame.
void Scene::dropGoneBehaviours() {
    if (2 * behavioursGone_ < behaviours_.size()) return;
    std::erase_if(behaviours_, [](const std::weak_ptr<Behaviour>& w) { return w.expired(); });
    behavioursGone_ = 0;
}

void Scene::release(Node& node) {
    auto keep = node.shared_from_this();
    auto& siblings = node.parent_ ? node.parent_->children_ : roots_;
    std::erase(siblings, keep);
    node.parent_ = nullptr;
}

void Scene::runDestroys() {
    while (!pendingDestroys_.empty()) {
        std::vector<std::weak_ptr<Node>> batch;
        batch.swap(pendingDestroys_);
        for (auto& weak : batch) {
            auto node = weak.lock();
            if (!node) continue;
            notifyDestroy(*node);
            release(*node);
        }
    }
    dropLeftFrameSteps();
    dropFinishedRoutines();
    dropGoneBehaviours();
}

void Scene::clear() {
    auto roots = roots_;
    for (auto& root : roots) notifyDestroy(*root);
    roots_.clear();
    if (stepping_) clearedInFrame_.insert(clearedInFrame_.end(), roots.begin(), roots.end());
    pendingDestroys_.clear();
    pendingStarts_.clear();
    behaviours_.clear();
    behavioursGone_ = 0;
    for (const FrameStep& f : frameSteps_) f.behaviour->inFrameSteps_ = false;
    frameSteps_.clear();
    leftFrameSteps_.clear();
    calls_.clear();
    for (auto& r : routines_) r.handle.destroy();
    routines_.clear();
}

namespace {
// First active node that matches, depth first; an inactive node hides everything under it.
template <class Matches>
Node* findIn(const std::vector<std::shared_ptr<Node>>& nodes, const Matches& matches) {
    for (auto& n : nodes) {
        if (!n->activeSelf()) continue;
        if (matches(*n)) return n.get();
        if (auto* found = findIn(n->children(), matches)) return found;
    }
    return nullptr;
}

void visitIn(const std::vector<std::shared_ptr<Node>>& nodes, const std::function<void(Node&)>& visitor) {
    for (auto& n : nodes) {
        visitor(*n);
        visitIn(n->children(), visitor);
    }
}
} // namespace

Node* Scene::find(const std::string& name) const {
    return findIn(roots_, [&](const Node& n) { return n.name == name; });
}

Node* Scene::findWithTag(const std::string& tag) const {
    return findIn(roots_, [&](const Node& n) { return n.tag == tag; });
}

std::vector<Node*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<Node*> found;
    visit([&](Node& n) {
        if (n.tag == tag && n.activeInHierarchy()) found.push_back(&n);
    });
    return found;
}

void Scene::visit(const std::function<void(Node&)>& visitor) const { visitIn(roots_, visitor); }

void Scene::forEachBehaviour(const std::function<void(Behaviour&)>& fn) {
    auto snapshot = behaviours_;
    for (auto& weak : snapshot)
        if (auto b = weak.lock(); b && b->started_ && b->isActiveAndEnabled()) fn(*b);
}

void Scene::broadcastFocus(bool focused) {
    forEachBehaviour([focused](Behaviour& b) { b.onApplicationFocus(focused); });
}

void Scene::broadcastPause(bool paused) {
    forEachBehaviour([paused](Behaviour& b) { b.onApplicationPause(paused); });
}

std::size_t Scene::behaviourCount() const {
    return static_cast<std::size_t>(std::count_if(behaviours_.begin(), behaviours_.end(),
                                                  [](const auto& w) { return !w.expired(); }));
}

} // namespace engine
