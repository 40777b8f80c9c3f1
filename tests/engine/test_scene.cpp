/*
 * Pins down the order in which a Scene runs its behaviours: in one step new behaviours start
 * first, then the frame steps run in creation order, and nodes marked for destruction go last. The
 * tests step the scene by hand and compare the shared journal or the frame numbers a behaviour
 * noted. Node::create names no scene; the nodes land in the Scene made last, so a test needs its
 * Scene before its first node. Delays and timed waits are counted in frames, 60 to the second. The
 * last test checks the queue that hands results from other threads to the main thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Shared by the behaviours below and those local to tests, so one list shows how their calls
// interleave. It is global, so FrameOrderTest has to empty it before each test.
std::vector<std::string> journal;

struct Recorder : Behaviour {
    std::string id;
    explicit Recorder(std::string name) : id(std::move(name)) {}
    void start() override { journal.push_back(id + ".start"); }
    void update() override { journal.push_back(id + ".update"); }
    void onDestroy() override { journal.push_back(id + ".destroy"); }
};

// Adds a second behaviour from its own first frame step.
struct Spawner : Behaviour {
    void start() override { journal.push_back("spawner.start"); }
    void update() override {
        journal.push_back("spawner.update");
        if (!spawned) {
            spawned = true;
            Node::create("child").addComponent<Recorder>("late");
        }
    }
    bool spawned = false;
};

// Notes the frame in which each delayed call ran. other adds 1000000, so its entries cannot be
// taken for those of tick.
struct Timed : Behaviour {
    std::vector<std::uint64_t> fired;
    void tick() { fired.push_back(node().scene().frame()); }
    void other() { fired.push_back(1000000 + node().scene().frame()); }
};

struct FrameOrderTest : ::testing::Test {
    void SetUp() override { journal.clear(); }
    Scene scene;
};

} // namespace

TEST_F(FrameOrderTest, StartsRunBeforeFrameStepsInCreationOrder) {
    Node::create("a").addComponent<Recorder>("a");
    Node::create("b").addComponent<Recorder>("b");
    scene.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));
}

TEST_F(FrameOrderTest, BehaviourAddedDuringAFrameStartsInTheNextFrame) {
    Node::create("s").addComponent<Spawner>();
    scene.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"spawner.start", "spawner.update"}));
    journal.clear();
    // The child was added while the first frame's steps were running, after that frame's starts,
    // so it had to wait. Now it starts before the spawner steps, and steps after it, being created
    // later.
    scene.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.start", "spawner.update", "late.update"}));
}

TEST_F(FrameOrderTest, InactiveNodesNeitherStartNorStepUntilActivated) {
    auto& parent = Node::create("parent");
    Node::create("child", &parent).addComponent<Recorder>("c");
    // Only the parent is switched off; the child is held back through the hierarchy. Its start is
    // put off, not lost.
    parent.setActive(false);
    scene.step();
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    scene.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.start", "c.update"}));
}

TEST_F(FrameOrderTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadAbsentAfter) {
    auto& parent = Node::create("parent");
    auto& child = Node::create("child", &parent);
    auto& rec = child.addComponent<Recorder>("c");
    Ref<Node> parentRef = parent.ref();
    Ref<Node> childRef = child.ref();
    Ref<Recorder> recRef = refOf(rec);
    scene.step();
    // Called between two frames, this only marks the node; the removal happens at the end of the
    // next step and takes the child and its behaviour along.
    parent.destroy();
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    scene.step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(recRef.get(), nullptr);
    EXPECT_EQ(journal.back(), "c.destroy");
    EXPECT_EQ(scene.find("child"), nullptr);
}

// A behaviour without a frame step of its own still starts, hears its destroy and its
// application notices; those with one keep stepping in creation order around it while
// others are destroyed or switched off and on.
TEST_F(FrameOrderTest, FrameStepsKeepCreationOrderAroundBehavioursWithoutOne) {
    struct Quiet : Behaviour {
        void start() override { journal.push_back("quiet.start"); }
        void onDestroy() override { journal.push_back("quiet.destroy"); }
        void onApplicationPause(bool) override { journal.push_back("quiet.pause"); }
    };
    Node& a = Node::create("a");
    a.addComponent<Recorder>("a");
    Node& quiet = Node::create("quiet");
    quiet.addComponent<Quiet>();
    Node::create("b").addComponent<Recorder>("b");
    auto& c = Node::create("c").addComponent<Recorder>("c");
    scene.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "quiet.start", "b.start", "c.start", "a.update", "b.update",
                                                 "c.update"}));
    journal.clear();
    a.destroy();
    c.setEnabled(false);
    scene.step();
    c.setEnabled(true);
    Node::create("d").addComponent<Recorder>("d");
    scene.step();
    scene.broadcastPause(true);
    quiet.destroy();
    scene.step();
    // Three frames. In the first, a still steps although its destroy was already asked for, and c
    // is skipped. In the second, c steps again without another start and keeps its place before d.
    // The pause notice arrives at once, before the third frame, at whose end quiet is destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "b.update", "a.destroy", "d.start", "b.update", "c.update",
                                                 "d.update", "quiet.pause", "b.update", "c.update", "d.update",
                                                 "quiet.destroy"}));
}

// A switch takes effect at once, wherever in the frame it is made: the frame steps still to
// come in that frame see it, those already past see it in the next frame.
TEST_F(FrameOrderTest, ASwitchMadeDuringAFrameStepDecidesTheStepsStillToCome) {
    struct Switcher : Behaviour {
        std::function<void()> act;
        void update() override {
            journal.push_back("switcher.update");
            // The exchange empties act before running it, so the switch is made in one frame only
            // and the third frame shows its lasting effect.
            if (act) std::exchange(act, nullptr)();
        }
    };
    // Made switched off, as a behaviour may set itself up.
    struct BornOff : Recorder {
        BornOff() : Recorder("off") { setEnabled(false); }
    };
    struct Case {
        const char* name;
        std::function<void(Recorder& before, Recorder& after, Recorder& bornOff)> act;
        std::vector<std::string> secondFrame, thirdFrame;
    };
    // In the second frame, before has already stepped when switcher acts, so switching it off
    // shows only in the third. The one made switched off gets neither start nor step in the second
    // frame, although it comes after switcher, because the starts of that frame are over; it
    // starts and steps in the third.
    const std::vector<Case> cases = {
        {"nothing switched", [](Recorder&, Recorder&, Recorder&) {},
         {"before.update", "switcher.update", "after.update"},
         {"before.update", "switcher.update", "after.update"}},
        {"the next one off", [](Recorder&, Recorder& after, Recorder&) { after.setEnabled(false); },
         {"before.update", "switcher.update"},
         {"before.update", "switcher.update"}},
        {"the one before off", [](Recorder& before, Recorder&, Recorder&) { before.setEnabled(false); },
         {"before.update", "switcher.update", "after.update"},
         {"switcher.update", "after.update"}},
        {"the next one off and on again", [](Recorder&, Recorder& after, Recorder&) {
             after.setEnabled(false);
             after.setEnabled(true);
         },
         {"before.update", "switcher.update", "after.update"},
         {"before.update", "switcher.update", "after.update"}},
        {"one made switched off, on", [](Recorder&, Recorder&, Recorder& bornOff) { bornOff.setEnabled(true); },
         {"before.update", "switcher.update", "after.update"},
         {"off.start", "before.update", "switcher.update", "after.update", "off.update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The nodes below go to this newer scene, while the fixture's scene stays empty, so each
        // case begins from frame 0.
        Scene own;
        auto& before = Node::create("before").addComponent<Recorder>("before");
        auto& switcher = Node::create("switcher").addComponent<Switcher>();
        auto& after = Node::create("after").addComponent<Recorder>("after");
        auto& bornOff = Node::create("off").addComponent<BornOff>();
        own.step();
        switcher.act = [&] { c.act(before, after, bornOff); };
        journal.clear();
        own.step();
        EXPECT_EQ(journal, c.secondFrame);
        journal.clear();
        own.step();
        EXPECT_EQ(journal, c.thirdFrame);
    }
}

// Clearing the scene from a frame step removes everything at once, yet the behaviour that
// asked is still itself until its step returns, and no step after it runs.
TEST_F(FrameOrderTest, AFrameStepMayClearTheScene) {
    struct Clearer : Behaviour {
        void update() override {
            node().scene().clear();
            journal.push_back("cleared by " + node().name);
        }
    };
    Node::create("first").addComponent<Clearer>();
    Node::create("later").addComponent<Recorder>("later");
    scene.step();
    // later starts in the start phase, then the first frame step clears the scene: later hears its
    // destroy inside clear(), before the line written after that call, and its own step never
    // comes.
    EXPECT_EQ(journal, (std::vector<std::string>{"later.start", "later.destroy", "cleared by first"}));
    EXPECT_TRUE(scene.roots().empty());
    scene.step();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(FrameOrderTest, FindSkipsInactiveNodesAndReturnsTheFirstInCreationOrder) {
    auto& hidden = Node::create("target");
    hidden.setActive(false);
    auto& holder = Node::create("holder");
    auto& shown = Node::create("target", &holder);
    EXPECT_EQ(scene.find("target"), &shown);
    holder.setActive(false);
    EXPECT_EQ(scene.find("target"), nullptr);
}

TEST_F(FrameOrderTest, ReparentingKeepsTheWorldPosition) {
    auto& a = Node::create("a");
    a.localPosition = {100, 50, 0};
    a.localScale = {2, 2, 1};
    a.localRotation = 90;
    auto& b = Node::create("b");
    b.localPosition = {10, 20, 3};
    b.setParent(&a);
    // The parent is moved, scaled and turned, so the local position has to be worked out anew for
    // the world position to stay; the tolerance allows for rounding.
    const Vec3 world = b.worldPosition();
    EXPECT_NEAR(world.x, 10, 1e-3);
    EXPECT_NEAR(world.y, 20, 1e-3);
    EXPECT_NEAR(world.z, 3, 1e-3);
    EXPECT_EQ(b.parent(), &a);
    b.setParent(nullptr, false);
    EXPECT_EQ(b.parent(), nullptr);
}

TEST(DelayedCalls, FireInTheFrameTheirDelayReachesCountedInWholeFrames) {
    Scene scene;
    auto& timed = Node::create("t").addComponent<Timed>();
    // At 60 frames to the second, 1.5 is frame 90, 2.0 is frame 120 and 0.3 is frame 18. They are
    // asked for out of order, so the result also shows that calls run by due frame and not by
    // order of asking. The 130 steps pass the last of them.
    timed.invoke(&Timed::tick, 1.5);
    timed.invoke(&Timed::tick, 2.0);
    timed.invoke(&Timed::tick, 0.3);
    for (int i = 0; i < 130; ++i) scene.step();
    EXPECT_EQ(timed.fired, (std::vector<std::uint64_t>{18, 90, 120}));
}

TEST(DelayedCalls, CancelAllAndCancelOneAndDestroyStopThem) {
    Scene scene;
    auto& timed = Node::create("t").addComponent<Timed>();
    timed.invoke(&Timed::tick, 0.1);
    timed.invoke(&Timed::other, 0.1);
    EXPECT_TRUE(timed.isInvoking(&Timed::tick));
    timed.cancelInvoke(&Timed::tick);
    EXPECT_FALSE(timed.isInvoking(&Timed::tick));
    EXPECT_TRUE(timed.isInvoking(&Timed::other));
    timed.cancelInvoke();
    for (int i = 0; i < 10; ++i) scene.step();
    EXPECT_TRUE(timed.fired.empty());

    auto& doomed = Node::create("d").addComponent<Timed>();
    doomed.invoke(&Timed::tick, 0.05);
    doomed.node().destroy();
    for (int i = 0; i < 10; ++i) scene.step();
    // The call was due in frame 3, well within the ten steps; the destroy has to take it off the
    // pending list.
    EXPECT_EQ(scene.pendingCallCount(), 0u);
}

TEST(DelayedCalls, ACallMadeByADelayedCallWithNoDelayRunsInTheNextFrame) {
    Scene scene;
    struct Rearm : Behaviour {
        std::vector<std::uint64_t> frames;
        void again() {
            frames.push_back(node().scene().frame());
            // Asks again from inside the call. Were a zero delay served in the same frame, frames
            // would read 0, 0, 0. The limit of three ends the chain within the five steps.
            if (frames.size() < 3) invoke(&Rearm::again, 0);
        }
    };
    auto& r = Node::create("r").addComponent<Rearm>();
    r.invoke(&Rearm::again, 0);
    for (int i = 0; i < 5; ++i) scene.step();
    EXPECT_EQ(r.frames, (std::vector<std::uint64_t>{0, 1, 2}));
}

namespace {
// Its routine passes through three kinds of wait and notes the frame at each resume. answer is
// completed by the test from outside.
struct Waiter : Behaviour {
    std::vector<std::string> log;
    AsyncPtr<int> answer = makeAsync<int>();
    Routine run() {
        log.push_back("begin@" + std::to_string(node().scene().frame()));
        co_await nextFrame();
        log.push_back("frame@" + std::to_string(node().scene().frame()));
        co_await waitSeconds(0.5);
        log.push_back("time@" + std::to_string(node().scene().frame()));
        const int value = co_await waitFor(answer);
        log.push_back("answer " + std::to_string(value) + "@" + std::to_string(node().scene().frame()));
    }
};
} // namespace

TEST(Routines, WaitForAFrameATimeAndAnAsynchronousResult) {
    Scene scene;
    auto& w = Node::create("w").addComponent<Waiter>();
    w.startRoutine(w.run());
    EXPECT_EQ(w.log, (std::vector<std::string>{"begin@0"}));
    for (int i = 0; i < 40; ++i) scene.step();
    EXPECT_EQ(w.log.size(), 3u);
    EXPECT_EQ(w.log[1], "frame@1");
    // The timed wait began in frame 1, and half a second is 30 frames, hence 31. The routine then
    // hangs on answer for the remaining frames.
    EXPECT_EQ(w.log[2], "time@31");
    w.answer->complete(7);
    // The 40 steps ran frames 0 to 39, so an answer completed between frames is picked up in frame
    // 40.
    scene.step();
    EXPECT_EQ(w.log.back(), "answer 7@40");
}

TEST(Routines, StopWithTheirBehaviour) {
    Scene scene;
    auto& w = Node::create("w").addComponent<Waiter>();
    w.startRoutine(w.run());
    scene.step();
    w.stopAllRoutines();
    for (int i = 0; i < 40; ++i) scene.step();
    EXPECT_EQ(w.log.size(), 1u);

    auto& v = Node::create("v").addComponent<Waiter>();
    v.startRoutine(v.run());
    // Destroyed with the routine still waiting. v must not be used after the steps, since its node
    // and the behaviour are gone by then.
    v.node().destroy();
    for (int i = 0; i < 40; ++i) scene.step();
}

TEST(MainThreadHandOver, OutsideWorkIsWaitedForAndItsResultRunsOnTheMainThread) {
    MainThreadQueue queue;
    std::thread::id ranOn;
    queue.beginOutsideWork();
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // The result is posted before the work is reported as ended. The other way round, the wait
        // could return while the queue is still empty, and the drain would miss the result.
        queue.post([&] { ranOn = std::this_thread::get_id(); });
        queue.endOutsideWork();
    });
    EXPECT_TRUE(queue.waitForOutsideWork(std::chrono::seconds(10)));
    EXPECT_FALSE(queue.empty()) << "the result was posted before the work counted as done";
    queue.drain();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    worker.join();

    queue.beginOutsideWork();
    EXPECT_FALSE(queue.waitForOutsideWork(std::chrono::milliseconds(20))) << "work that never ends times out";
}
