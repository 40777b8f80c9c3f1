// Trigger contacts as behaviours hear them: which pairs begin and end, in what order, and
// what callbacks may do to the boxes and nodes of the pass they are told in.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/ContactWorld.h"
#include "world_contacts_support.h"

using engine::Node;
using engine::Scene;
using engine::Vec2;
using engine::world::BodyKind;
using engine::world::BoxCollider;
using engine::world::ContactWorld;
using Lines = std::vector<std::string>;
using namespace world_test;

namespace {

struct ContactsTest : ::testing::Test {
    Scene scene;
    Lines journal;
};

// Box2D reports no contact between two kinematic bodies nor between kinematic and static
// ones; here every kind meets every kind, with or without a body.
TEST_F(ContactsTest, EveryPairOfBodyKindsBeginsAndEnds) {
    using Kind = std::optional<BodyKind>;
    const Kind kinds[] = {BodyKind::Static, BodyKind::Kinematic, BodyKind::Dynamic, std::nullopt};
    for (const Kind a : kinds) {
        for (const Kind b : kinds) {
            for (const bool bothTriggers : {false, true}) {
                Scene s;
                Lines lines;
                const std::string what = std::string(a ? engine::world::bodyKindName(*a) : "none") + "/" +
                                         (b ? engine::world::bodyKindName(*b) : "none") + (bothTriggers ? " both" : "");
                boxNode(s, lines, "A", {0, 0}, {1, 1}, true, a);
                Node& nb = boxNode(s, lines, "B", {0.5f, 0.5f}, {1, 1}, bothTriggers, b);
                EXPECT_EQ(frame(s, lines), (Lines{"A enter B", "B enter A"})) << what;
                EXPECT_EQ(frame(s, lines), Lines{}) << what;
                nb.localPosition.x = 3;
                EXPECT_EQ(frame(s, lines), (Lines{"A exit B", "B exit A"})) << what;
            }
        }
    }
}

TEST_F(ContactsTest, AContactNeedsATriggerAndTwoNodes) {
    boxNode(scene, journal, "A", {0, 0}, {1, 1}, false);
    Node& b = boxNode(scene, journal, "B", {0.5f, 0}, {1, 1}, false);
    b.addComponent<BoxCollider>(Vec2{2, 2}, true);  // B's own trigger overlaps B's box
    EXPECT_EQ(frame(scene, journal), (Lines{"A enter B", "B enter A"}));  // through B's trigger only
    EXPECT_EQ(ContactWorld::of(scene).contactCount(), 1u);
}

TEST_F(ContactsTest, EdgesThatOnlyTouchAreNoContact) {
    boxNode(scene, journal, "A", {0, 0}, {1, 1}, true);
    Node& b = boxNode(scene, journal, "B", {1, 0}, {1, 1}, true);
    EXPECT_EQ(frame(scene, journal), Lines{});
    b.localPosition.x = 0.999f;
    EXPECT_EQ(frame(scene, journal), (Lines{"A enter B", "B enter A"}));
}

TEST_F(ContactsTest, BoxesFollowSizeOffsetAndTheScaleOfNodeAndParents) {
    Node& holder = scene.createNode("holder");
    holder.localScale = {2, 2, 0};
    holder.localPosition = {10, 0, 0};
    Node& a = boxNode(scene, journal, "A", {0, 0}, {0.25f, 1}, true);
    a.setParent(&holder, false);  // world box 9.75 ... 10.25 wide
    Node& b = boxNode(scene, journal, "B", {10.25f, 0}, {0.25f, 0.25f}, true);
    EXPECT_EQ(frame(scene, journal), (Lines{"A enter B", "B enter A"}));
    boxOf(b).offset = {0.125f, 0};  // now from 10.25 on: only touching A's right edge
    EXPECT_EQ(frame(scene, journal), (Lines{"A exit B", "B exit A"}));
    holder.localScale = {4, 4, 0};  // A now reaches 10.5
    EXPECT_EQ(frame(scene, journal), (Lines{"A enter B", "B enter A"}));
}

TEST_F(ContactsTest, DepthPlaysNoPart) {
    boxNode(scene, journal, "heroine", {0, 0}, {1.5f, 3}, true).localPosition.z = 1;
    boxNode(scene, journal, "coin", {0, 0}, {0.1f, 1}, true).localPosition.z = 21;
    EXPECT_EQ(frame(scene, journal), (Lines{"heroine enter coin", "coin enter heroine"}));
}

// A box leaves its contacts, with an exit to both sides, when it is switched off, when its
// node or a parent goes inactive, when the last trigger of the pair turns solid, or when it
// stops meeting the other's layer.
TEST_F(ContactsTest, ABoxThatStopsTakingPartEndsItsContacts) {
    struct Case {
        const char* what;
        void (*stop)(Node& trigger, Node& holder);
        void (*resume)(Node& trigger, Node& holder);
    };
    const Case cases[] = {
        {"switched off", [](Node& t, Node&) { boxOf(t).setEnabled(false); }, [](Node& t, Node&) { boxOf(t).setEnabled(true); }},
        {"node inactive", [](Node& t, Node&) { t.setActive(false); }, [](Node& t, Node&) { t.setActive(true); }},
        {"parent inactive", [](Node&, Node& h) { h.setActive(false); }, [](Node&, Node& h) { h.setActive(true); }},
        {"turned solid", [](Node& t, Node&) { boxOf(t).isTrigger = false; }, [](Node& t, Node&) { boxOf(t).isTrigger = true; }},
        {"layer no longer met", [](Node& t, Node&) { boxOf(t).meetsLayers = ~1u; }, [](Node& t, Node&) { boxOf(t).meetsLayers = ~0u; }},
    };
    for (const Case& c : cases) {
        Scene s;
        Lines lines;
        Node& holder = s.createNode("holder");
        Node& trigger = boxNode(s, lines, "T", {0, 0}, {1, 1}, true);
        trigger.setParent(&holder);
        boxNode(s, lines, "S", {0, 0}, {1, 1}, false);
        EXPECT_EQ(frame(s, lines), (Lines{"T enter S", "S enter T"})) << c.what;
        c.stop(trigger, holder);
        EXPECT_EQ(frame(s, lines), (Lines{"T exit S", "S exit T"})) << c.what;
        EXPECT_EQ(frame(s, lines), Lines{}) << c.what;
        c.resume(trigger, holder);
        EXPECT_EQ(frame(s, lines), (Lines{"T enter S", "S enter T"})) << c.what;
    }
}

TEST_F(ContactsTest, ATriggerTurnedSolidKeepsContactsWithOtherTriggers) {
    Node& a = boxNode(scene, journal, "A", {0, 0}, {1, 1}, true);
    boxNode(scene, journal, "B", {0, 0}, {1, 1}, true);
    boxNode(scene, journal, "C", {0, 0}, {1, 1}, false);
    EXPECT_EQ(frame(scene, journal), (Lines{"A enter B", "B enter A", "A enter C", "C enter A", "B enter C", "C enter B"}));
    boxOf(a).isTrigger = false;
    EXPECT_EQ(frame(scene, journal), (Lines{"A exit C", "C exit A"}));
}

// Triggers on a layer that does not meet itself, such as a crowd that ignores itself, touch
// everything else but never one another, whichever side the filter is asked from.
TEST_F(ContactsTest, BoxesTouchOnlyWhenEachMeetsTheOthersLayer) {
    for (Node* ghost : {&boxNode(scene, journal, "g1", {0, 0}, {1, 1}, true), &boxNode(scene, journal, "g2", {0.2f, 0}, {1, 1}, true)}) {
        boxOf(*ghost).layers = 2;
        boxOf(*ghost).meetsLayers = ~2u;
    }
    boxNode(scene, journal, "heroine", {0, 0.2f}, {1, 1}, true);
    Node& shy = boxNode(scene, journal, "shy", {0, 0}, {1, 1}, false);
    boxOf(shy).meetsLayers = 1;  // meets the heroine's layer only
    EXPECT_EQ(frame(scene, journal), (Lines{"g1 enter heroine", "heroine enter g1", "g2 enter heroine", "heroine enter g2",
                                            "heroine enter shy", "shy enter heroine"}));
}

TEST_F(ContactsTest, EndsComeBeforeBeginsEachInTheOrderTheBoxesWereAdded) {
    Node& mover = boxNode(scene, journal, "mover", {0, 0}, {1, 1}, true);
    boxNode(scene, journal, "left1", {0, 0}, {1, 1}, false);
    boxNode(scene, journal, "right1", {5, 0}, {1, 1}, false);
    boxNode(scene, journal, "left2", {0, 0.2f}, {1, 1}, false);
    boxNode(scene, journal, "right2", {5, 0.2f}, {1, 1}, false);
    frame(scene, journal);
    mover.localPosition.x = 5;
    EXPECT_EQ(frame(scene, journal), (Lines{"mover exit left1", "left1 exit mover", "mover exit left2", "left2 exit mover",
                                            "mover enter right1", "right1 enter mover", "mover enter right2",
                                            "right2 enter mover"}));
}

// Like its delayed calls, a started behaviour's contacts go on while its frame step is off.
TEST_F(ContactsTest, SwitchedOffBehavioursHearTheirNodesContacts) {
    Node& a = boxNode(scene, journal, "A", {0, 0}, {1, 1}, true);
    boxNode(scene, journal, "B", {5, 0}, {1, 1}, false);
    frame(scene, journal);
    a.getComponent<ContactLog>()->setEnabled(false);
    a.localPosition.x = 5;
    EXPECT_EQ(frame(scene, journal), (Lines{"A enter B", "B enter A"}));
}

// Many boxes crowding one spot of one grid cell: every pair, each once; and one box spread
// over many cells meets each of them once.
TEST_F(ContactsTest, ACrowdInOneCellAndABoxOverManyCellsGiveEachPairOnce) {
    for (const auto kind : {engine::world::BroadPhaseKind::Grid, engine::world::BroadPhaseKind::Tree}) {
        Scene s;
        Lines lines;
        constexpr int kCrowd = 40;
        for (int i = 0; i < kCrowd; ++i)
            boxNode(s, lines, "c" + std::to_string(i), {0.3f + 0.01f * static_cast<float>(i), 0.5f}, {0.5f, 0.5f}, true);
        boxNode(s, lines, "field", {0, 0}, {100, 100}, false);
        ContactWorld::of(s).setBroadPhase(kind);
        const Lines heard = frame(s, lines);
        const std::size_t pairs = kCrowd * (kCrowd - 1) / 2 + kCrowd;
        EXPECT_EQ(ContactWorld::of(s).contactCount(), pairs);
        ASSERT_EQ(heard.size(), 2 * pairs);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "field enter c7"), 1);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "c3 enter c9"), 1);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "c9 enter c3"), 1);
    }
}

struct DestroyOnEnter : engine::Behaviour {
    std::string victim;
    void onTriggerEnter2D(Node& other) override {
        if (victim == "self") node().destroy();
        else if (other.name == "first") node().scene().find(victim)->destroy();
    }
};

// The weapon's begin with "first" destroys a node; the pairs of the pass that would come after
// are not begun for a node whose destroy was asked, and its contacts end without a word.
TEST_F(ContactsTest, ANodeDestroyedInABeginCallbackHearsNothingMore) {
    struct Case {
        const char* victim;
        Lines expected;
        std::size_t contactsLeft;
    };
    const Case cases[] = {
        {"second", {"weapon enter first", "first enter weapon"}, 1},
        {"first", {"weapon enter first", "weapon enter second", "second enter weapon"}, 1},
        {"self", {"weapon enter first", "first enter weapon"}, 0},
    };
    for (const Case& c : cases) {
        Scene s;
        Lines lines;
        Node& weapon = boxNode(s, lines, "weapon", {0, 0}, {1, 1}, true);
        weapon.addComponent<DestroyOnEnter>().victim = c.victim;
        boxNode(s, lines, "first", {0.2f, 0}, {1, 1}, false);
        boxNode(s, lines, "second", {-0.2f, 0}, {1, 1}, false);
        EXPECT_EQ(frame(s, lines), c.expected) << c.victim;
        EXPECT_EQ(frame(s, lines), Lines{}) << c.victim;
        EXPECT_EQ(s.find(c.victim == std::string("self") ? "weapon" : c.victim), nullptr) << c.victim;
        EXPECT_EQ(ContactWorld::of(s).contactCount(), c.contactsLeft) << c.victim;
    }
}

struct SwitchOffOther : engine::Behaviour {
    void onTriggerEnter2D(Node& other) override { boxOf(other).setEnabled(false); }
};

// Two enemies meet first and each switches the other off: neither meets the fireball in the
// same pass, and their own contact ends at the next pass.
TEST_F(ContactsTest, ABoxSwitchedOffByACallbackBeginsNothingMoreAndEndsAtTheNextPass) {
    boxNode(scene, journal, "enemy1", {0, 0}, {1, 1}, true).addComponent<SwitchOffOther>();
    boxNode(scene, journal, "enemy2", {0, 0}, {1, 1}, true).addComponent<SwitchOffOther>();
    boxNode(scene, journal, "fireball", {0.4f, 0}, {0.55f, 0.55f}, false);
    EXPECT_EQ(frame(scene, journal), (Lines{"enemy1 enter enemy2", "enemy2 enter enemy1"}));
    EXPECT_EQ(frame(scene, journal), (Lines{"enemy1 exit enemy2", "enemy2 exit enemy1"}));
}

TEST_F(ContactsTest, ClearingTheSceneInACallbackEndsThePassSafely) {
    struct ClearScene : engine::Behaviour {
        void onTriggerEnter2D(Node&) override { node().scene().clear(); }
    };
    boxNode(scene, journal, "A", {0, 0}, {1, 1}, true).addComponent<ClearScene>();
    for (int i = 0; i < 5; ++i) boxNode(scene, journal, "B" + std::to_string(i), {0, 0}, {1, 1}, false);
    frame(scene, journal);
    EXPECT_TRUE(scene.roots().empty());
    EXPECT_EQ(frame(scene, journal), Lines{});
}

TEST_F(ContactsTest, BoxesAddedByACallbackTakePartFromTheNextPass) {
    struct AddBox : engine::Behaviour {
        Lines* lines = nullptr;
        void onTriggerEnter2D(Node&) override {
            if (!node().scene().find("late")) boxNode(node().scene(), *lines, "late", {0, 0}, {1, 1}, true);
        }
    };
    boxNode(scene, journal, "A", {0, 0}, {1, 1}, true).addComponent<AddBox>().lines = &journal;
    boxNode(scene, journal, "B", {0, 0}, {1, 1}, false);
    EXPECT_EQ(frame(scene, journal), (Lines{"A enter B", "B enter A"}));
    EXPECT_EQ(frame(scene, journal), (Lines{"A enter late", "late enter A", "B enter late", "late enter B"}));
}

TEST_F(ContactsTest, AContactEndedByAnotherNodesDestroyIsSilentAndLeavesNoPair) {
    Node& a = boxNode(scene, journal, "A", {0, 0}, {1, 1}, true);
    boxNode(scene, journal, "B", {0, 0}, {1, 1}, false);
    frame(scene, journal);
    a.destroy();
    EXPECT_EQ(frame(scene, journal), Lines{});  // destroyed at the end of this frame
    EXPECT_EQ(frame(scene, journal), Lines{});
    EXPECT_EQ(ContactWorld::of(scene).contactCount(), 0u);
}

} // namespace
