// The frame of a late action play without drawing: its frame steps and its contact pass.
// 1,681 grass tiles (nodes without body or box, as the game makes them), the heroine's
// trigger, ghosts with kinematic bodies and 0.1 x 1 triggers walking in from the ring where
// they appear to the heroine, where her books kill them and they appear again on the ring,
// so that they crowd round her ever closer; coins lying about with the switched-off solid
// box the ghost they were leaves them; 40 fireballs flying out and back, 12 knives thrown
// left and right and 6 books circling her, all with static bodies and solid boxes that the
// ghosts switch off when hit. Below level 11 ghosts ignore one another, and the game puts
// their boxes on a layer that does not meet itself; from level 11 two ghosts that touch
// fade out, so their boxes meet. Once with 1,000 ghosts and 1,000 coins, once with 10,000 of
// each; each with the grid and with the dynamic tree as the broad phase. Beside it, the
// contact pass alone, the same with the coins' triggers left on, and what testing every pair
// of boxes would cost instead; and the two scenes timed in turns, for the ratio of their
// costs on a machine whose load changes. Last, the same scene with the game's pictures on its
// nodes, drawn by a 540 x 960 software renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILayer.h"
#include "engine/world/Body.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/ContactWorld.h"
#include "engine/world/WorldSprite.h"
#include "frame_times.h"
#include "software_target.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::world::Body;
using engine::world::BodyKind;
using engine::world::BoxCollider;
using engine::world::BroadPhaseKind;
using engine::world::WorldSprite;

constexpr float kRing = 27.3f;  // where ghosts appear: 1.4 x the camera's half-height
constexpr float kBooksRadius = 2.5f;
constexpr float kFrameTime = 1.0f / 60;

std::mt19937 chance(20260101);

float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(chance); }

Vec2 direction() {
    const float a = uniform(0, 6.2831853f);
    return {std::cos(a), std::sin(a)};
}

BoxCollider& addBox(Node& node, BodyKind kind, Vec2 size, bool trigger) {
    node.addComponent<Body>(kind);
    return node.addComponent<BoxCollider>(size, trigger);
}

// A ghost walking straight to the heroine; reaching her books it dies and a new one appears
// on the ring. A fireball or knife that hits it is spent.
class Ghost : public engine::Behaviour {
public:
    Ghost(const Node& heroine, float ring) : heroine_(heroine), ring_(ring), speed_(5 + uniform(0.5f, 2.5f) / 3 + 0.6f) {}

    void update() override {
        const Vec3 target = heroine_.worldPosition();
        Vec3& p = node().localPosition;
        const Vec2 toTarget{target.x - p.x, target.y - p.y};
        const float distance = toTarget.length();
        if (distance < kBooksRadius) {
            const Vec2 d = direction();
            p = {target.x + d.x * ring_, target.y + d.y * ring_, 2};
            return;
        }
        const Vec2 step = toTarget * (speed_ * kFrameTime / distance);
        p.x += step.x;
        p.y += step.y;
    }

    void onTriggerEnter2D(Node& other) override {
        if (other.tag == "fireballs" || other.tag == "knifes") other.getComponent<BoxCollider>()->setEnabled(false);
        ++contactsBegun;
    }

    static inline long contactsBegun = 0;

private:
    const Node& heroine_;
    float ring_, speed_;
};

// The weapons of one holder, each flying from the heroine toward its aim and starting again
// there, its box switched on again.
class Flights : public engine::Behaviour {
public:
    Flights(const Node& heroine, float reach, float speed) : heroine_(heroine), reach_(reach), speed_(speed) {}

    void add(Node& weapon) {
        weapons_.push_back(&weapon);
        aims_.push_back(launch(weapon));
    }

    void update() override {
        for (std::size_t i = 0; i < weapons_.size(); ++i) {
            Vec3& p = weapons_[i]->localPosition;
            const Vec2 toAim{aims_[i].x - p.x, aims_[i].y - p.y};
            const float left = toAim.length();
            if (left < 1) {
                aims_[i] = launch(*weapons_[i]);
                continue;
            }
            const float step = std::min(left, speed_ * kFrameTime);
            p.x += toAim.x / left * step;
            p.y += toAim.y / left * step;
        }
    }

private:
    Vec2 launch(Node& weapon) {
        const Vec3 from = heroine_.worldPosition();
        weapon.localPosition = {from.x, from.y, 3};
        weapon.getComponent<BoxCollider>()->setEnabled(true);
        const Vec2 d = reach_ == 15 ? Vec2{uniform(0, 1) < 0.5f ? -1.0f : 1.0f, 0} : direction();
        return {from.x + d.x * reach_, from.y + d.y * reach_};
    }

    const Node& heroine_;
    float reach_, speed_;
    std::vector<Node*> weapons_;
    std::vector<Vec2> aims_;
};

class Orbit : public engine::Behaviour {
public:
    void update() override {
        angle_ += 2 * kFrameTime;
        const auto& books = node().children();
        for (std::size_t i = 0; i < books.size(); ++i) {
            const float a = angle_ + 6.5f / static_cast<float>(books.size()) * static_cast<float>(i);
            books[i]->localPosition = {std::sin(a) * kBooksRadius, std::cos(a) * kBooksRadius, 3};
        }
    }

private:
    float angle_ = 0;
};

// The scene to build: how many ghosts and as many coins, the broad phase, whether the coins'
// triggers are on, whether ghosts meet ghosts (levels from 11), how far the ring lies (1:
// where the game puts it), and whether the nodes carry their pictures.
struct Setup {
    int ghosts = 1000;
    BroadPhaseKind kind = BroadPhaseKind::Grid;
    bool coinTriggers = false;
    bool ghostsMeet = false;
    float spread = 1;
    bool pictures = false;
};

constexpr std::uint32_t kGhostLayer = 2;

struct LateAction {
    engine::Scene scene;
    Node* heroine = nullptr;
    float ring;

    explicit LateAction(const Setup& setup) : ring(kRing * setup.spread), pictures(setup.pictures) {
        Node& camera = scene.createNode("Main Camera");
        camera.tag = engine::world::Camera::kMainTag;
        camera.addComponent<engine::world::Camera>();
        Node& screen = scene.createNode("ActionPlayScreen");
        // World nodes of a play hang under its screen's UI layer, as the game builds them.
        if (pictures) screen.addComponent<engine::ui::UILayer>();
        Node& field = scene.createNode("BgItems", &screen);
        for (int row = -20; row <= 20; ++row)
            for (int column = -20; column <= 20; ++column) {
                Node& tile = scene.createNode("bg_Big", &field);
                tile.localPosition = {static_cast<float>(column) * 12.8f, static_cast<float>(row) * 12.8f, 25};
                tile.localScale = {5, 5, 1};
                picture(tile, "items/bg_grass2", -500);
            }
        heroine = &scene.createNode("taluneCenter", &camera);
        heroine->tag = "talune";
        heroine->localPosition = {0, 0, 1};
        addBox(*heroine, BodyKind::Kinematic, {1.5f, 3}, true);
        picture(*heroine, "taluneActor", -90);
        for (int i = 0; i < setup.ghosts; ++i) addGhost(screen, setup.ghostsMeet);
        for (int i = 0; i < setup.ghosts; ++i) addCoin(screen, setup.coinTriggers, setup.spread);
        addWeapons(scene.createNode("fireballSpace", &screen), "fireballs", 40, {0.55f, 0.55f}, 1, 10, 5);
        addWeapons(scene.createNode("knifesSpace", &screen), "knifes", 12, {1.5f, 1.5f}, 2, 15, 30);
        Node& books = scene.createNode("booksroundObjects", &camera);
        books.addComponent<Orbit>();
        for (int i = 0; i < 6; ++i) {
            Node& book = scene.createNode("book", &books);
            book.tag = "booksrounds";
            book.localScale = {1.8f, 1.8f, 0};
            addBox(book, BodyKind::Static, {0.5f, 0.5f}, false);
            picture(book, "weapons/books", 0);
        }
        engine::world::ContactWorld::of(scene).setBroadPhase(setup.kind);
        scene.step();
        // A coin keeps the behaviour of the ghost it was, started and then stepping no more.
        for (Ghost* g : coinBehaviours) g->setEnabled(false);
        for (int f = 0; f < 120; ++f) scene.step();  // two seconds of play: everything moving
    }

    std::vector<Ghost*> coinBehaviours;
    bool pictures;

    // The picture the game gives a node of that kind, when the scene is to be drawn.
    WorldSprite* picture(Node& node, const std::string& name, int order) {
        if (!pictures) return nullptr;
        auto& sprite = node.addComponent<WorldSprite>();
        sprite.setSprite("drawable/actionGame/" + name);
        sprite.sortingOrder = order;
        return &sprite;
    }

    int ghostsMade = 0;

    void addGhost(Node& screen, bool meetsGhosts) {
        Node& ghost = scene.createNode("", &screen);
        ghost.tag = "enemies";
        const Vec2 d = direction();
        const float r = uniform(kBooksRadius, ring);  // the flow from the ring: as many at every distance
        ghost.localPosition = {d.x * r, d.y * r, 2};
        BoxCollider& box = addBox(ghost, BodyKind::Kinematic, {0.1f, 1}, true);
        if (!meetsGhosts) {
            box.layers = kGhostLayer;
            box.meetsLayers = ~kGhostLayer;
        }
        ghost.addComponent<Ghost>(*heroine, ring);
        if (WorldSprite* sprite = picture(ghost, std::string("ghost") + "bcf"[ghostsMade % 3] + "1", -350)) {
            sprite->setMaterial("shapes/grayScale");
            sprite->flipX = ghostsMade % 2 == 1;
        }
        ++ghostsMade;
        Node& bar = scene.createNode("healthObject", &ghost);
        bar.localPosition = {0, 1.3f, 2};
        scene.createNode("background", &bar);
        scene.createNode("healthBar", &bar);
    }

    void addCoin(Node& screen, bool trigger, float spread) {
        Node& coin = scene.createNode("", &screen);
        coin.tag = "coins";
        const Vec2 d = direction();
        const float r = uniform(0, 30 * spread);
        coin.localPosition = {d.x * r, d.y * r, 21};
        BoxCollider& box = addBox(coin, BodyKind::Kinematic, {0.1f, 1}, trigger);
        box.setEnabled(trigger);
        coinBehaviours.push_back(&coin.addComponent<Ghost>(*heroine, ring));
        picture(coin, "items/items_coin_" + std::to_string(1 + coinBehaviours.size() % 5), 0);
    }

    void addWeapons(Node& holder, const char* tag, int count, Vec2 box, float scale, float reach, float speed) {
        auto& flights = holder.addComponent<Flights>(*heroine, reach, speed);
        for (int i = 0; i < count; ++i) {
            Node& weapon = scene.createNode(tag, &holder);
            weapon.tag = tag;
            weapon.localScale = {scale, scale, 0};
            addBox(weapon, BodyKind::Static, box, false);
            picture(weapon, std::string("weapons/") + (reach == 15 ? "knifes" : "fireball"), 0);
            flights.add(weapon);
        }
    }

    std::size_t contacts() const { return engine::world::ContactWorld::find(scene)->contactCount(); }
};

BroadPhaseKind kindOf(const benchmark::State& state) {
    return state.range(1) == 0 ? BroadPhaseKind::Grid : BroadPhaseKind::Tree;
}

Setup setupOf(const benchmark::State& state) {
    Setup setup;
    setup.ghosts = static_cast<int>(state.range(0));
    setup.kind = kindOf(state);
    return setup;
}

void reportScene(benchmark::State& state, const LateAction& action) {
    state.counters["contacts"] = static_cast<double>(action.contacts());
    state.SetLabel(kindOf(state) == BroadPhaseKind::Grid ? "grid" : "tree");
}

// One whole frame: starts, the contact pass, the frame steps, calls, destruction.
void lateActionFrame(benchmark::State& state, float spread) {
    Setup setup = setupOf(state);
    setup.spread = spread;
    LateAction action(setup);
    FrameTimes times;
    Ghost::contactsBegun = 0;
    for (auto _ : state) times.time([&] { action.scene.step(); });
    times.report(state);
    reportScene(state, action);
    state.counters["ghost_begins_per_frame"] =
        static_cast<double>(Ghost::contactsBegun) / static_cast<double>(state.iterations());
}

void BM_LateActionFrame(benchmark::State& state) { lateActionFrame(state, 1); }
BENCHMARK(BM_LateActionFrame)
    ->ArgNames({"ghosts", "tree"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Ten times the ghosts and coins over ten times the ground (the ring sqrt(10) times as far):
// as crowded as the 1,000 scene, so it tells the cost of more boxes from that of more contacts.
void BM_LateActionFrameAsCrowdedAs1000(benchmark::State& state) { lateActionFrame(state, std::sqrt(10.0f)); }
BENCHMARK(BM_LateActionFrameAsCrowdedAs1000)
    ->ArgNames({"ghosts", "tree"})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond);

// The 10,000 scene against the 1,000 one, timed in turns. The first argument spreads the
// 10,000 scene as thin as the 1,000 one; the second lets ghosts meet ghosts.
void BM_LateActionFrameRatio(benchmark::State& state) {
    Setup small, large;
    large.ghosts = 10000;
    large.spread = state.range(0) != 0 ? std::sqrt(10.0f) : 1;
    small.ghostsMeet = large.ghostsMeet = state.range(1) != 0;
    LateAction smallScene(small), largeScene(large);
    timeInTurns(state, "1000", [&] { smallScene.scene.step(); }, "10000", [&] { largeScene.scene.step(); });
    state.counters["contacts_ratio"] = static_cast<double>(largeScene.contacts()) / static_cast<double>(smallScene.contacts());
}
BENCHMARK(BM_LateActionFrameRatio)
    ->ArgNames({"as_crowded", "ghosts_meet"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The contact pass alone, the rest of each frame run untimed; the coins' triggers may be left
// on, which doubles the boxes that take part.
void contactPassOnly(benchmark::State& state, bool coinTriggers) {
    Setup setup = setupOf(state);
    setup.coinTriggers = coinTriggers;
    LateAction action(setup);
    const std::function<void()> pass = std::exchange(action.scene.contactPass, nullptr);
    FrameTimes times;
    for (auto _ : state) {
        action.scene.step();
        times.time(pass);
    }
    times.report(state);
    action.scene.contactPass = pass;
    reportScene(state, action);
}

// The rest of the frame: the behaviours' frame steps and the scene's own bookkeeping.
void BM_FrameWithoutContactPass(benchmark::State& state) {
    LateAction action(setupOf(state));
    const std::function<void()> pass = std::exchange(action.scene.contactPass, nullptr);
    FrameTimes times;
    for (auto _ : state) times.time([&] { action.scene.step(); });
    times.report(state);
    action.scene.contactPass = pass;
}
BENCHMARK(BM_FrameWithoutContactPass)->ArgNames({"ghosts", "tree"})->ArgsProduct({{1000, 10000}, {0}})->Unit(benchmark::kMillisecond);

void BM_ContactPass(benchmark::State& state) { contactPassOnly(state, false); }
BENCHMARK(BM_ContactPass)->ArgNames({"ghosts", "tree"})->ArgsProduct({{1000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_ContactPassCoinTriggersOn(benchmark::State& state) { contactPassOnly(state, true); }
BENCHMARK(BM_ContactPassCoinTriggersOn)
    ->ArgNames({"ghosts", "tree"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// What the broad phase spares: every pair of the boxes that take part tested once, bounds
// first and then exactly, as a pass without a broad phase would each frame.
void BM_EveryPairTested(benchmark::State& state) {
    Setup setup;
    setup.ghosts = static_cast<int>(state.range(0));
    LateAction action(setup);
    std::vector<engine::world::BoxShape> shapes;
    std::vector<engine::world::PairFilter> filters;
    engine::world::ContactWorld::find(action.scene)->forEachBox([&](BoxCollider& box) {
        if (!box.takesPart()) return;
        shapes.push_back(box.worldShape());
        filters.push_back(box.filter());
    });
    std::size_t touching = 0;
    FrameTimes times;
    for (auto _ : state) {
        times.time([&] {
            touching = 0;
            for (std::size_t i = 0; i < shapes.size(); ++i)
                for (std::size_t j = i + 1; j < shapes.size(); ++j)
                    if (filters[i].admits(filters[j]) && shapes[i].overlaps(shapes[j])) ++touching;
        });
    }
    times.report(state);
    state.counters["boxes"] = static_cast<double>(shapes.size());
    state.counters["contacts"] = static_cast<double>(touching);
}
BENCHMARK(BM_EveryPairTested)->ArgName("ghosts")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One software render at 540 x 960 of the scene with its pictures: what the camera does not
// see is culled, what it sees is drawn by picture in sorting order.
void BM_LateActionRender(benchmark::State& state) {
    Setup setup;
    setup.ghosts = static_cast<int>(state.range(0));
    setup.pictures = true;
    LateAction action(setup);
    SoftwareTarget target;
    engine::render::Renderer renderer(target.sdl, target.surface);
    renderer.draw(action.scene);  // pictures and materials loaded once
    FrameTimes times;
    for (auto _ : state) times.time([&] { renderer.draw(action.scene); });
    times.report(state);
    state.counters["drawn"] = static_cast<double>(renderer.world().drawnCount());
}
BENCHMARK(BM_LateActionRender)->ArgName("ghosts")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
