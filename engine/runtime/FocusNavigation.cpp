#include "engine/runtime/FocusNavigation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusRules.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UiTree.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/TapTarget.h"
#include "engine/world/WorldPointer.h"

namespace engine {
namespace {

constexpr float kStickPush = 0.6f;
constexpr float kStickRest = 0.3f;
// A target this near (screen pixels) to where the focus was takes it over by itself: the
// same button shown again, or the one that took its place.
constexpr float kSamePlace = 24;
// A target covering this share of the screen is a backdrop: reachable, never chosen first.
constexpr float kBackdropShare = 0.8f;
// Where a tap may land on a target, in halves of its size from its centre: its centre when
// free, else near a corner that nothing covers.
constexpr std::array<Vec2, 5> kTapSpots = {{{0, 0}, {-0.8f, 0.8f}, {0.8f, 0.8f}, {-0.8f, -0.8f}, {0.8f, -0.8f}}};

struct Target {
    Node* node = nullptr;
    Vec2 tap;
    Rect rect;
    bool backdrop = false;
};

Vec2 screenOf(const Input& in) { return {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())}; }

bool onScreen(Vec2 p, Vec2 screen) { return p.x >= 0 && p.y >= 0 && p.x < screen.x && p.y < screen.y; }

Rect boundsOf(Vec2 a, Vec2 b) {
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)}, high{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {{(low.x + high.x) / 2, (low.y + high.y) / 2}, {high.x - low.x, high.y - low.y}};
}

// The component that takes a tap on a UI node, when it takes taps.
Component* tapTaker(Node& node) {
    if (auto* button = node.getComponent<ui::Button>(); button && button->enabled() && button->interactable) return button;
    if (auto* field = node.getComponent<ui::InputField>(); field && field->enabled()) return field;
    return nullptr;
}

std::optional<Target> uiTarget(const Scene& scene, Node& node, Vec2 screen) {
    Component* taker = tapTaker(node);
    if (!taker || !node.activeInHierarchy()) return std::nullopt;
    const Affine toLayer = ui::layerTransform(node);
    const Vec2 half{node.size.x / 2, node.size.y / 2};
    const Rect bounds = boundsOf(ui::layerToScreen(toLayer.apply({-half.x, -half.y}), screen),
                                 ui::layerToScreen(toLayer.apply({half.x, half.y}), screen));
    // The spots lie on the part of it on screen: a backdrop wider than the screen is tapped
    // where it shows.
    const Rect shown = bounds.intersect({{screen.x / 2, screen.y / 2}, screen});
    if (shown.size.x <= 0 || shown.size.y <= 0) return std::nullopt;
    for (Vec2 spot : kTapSpots) {
        const Vec2 p{shown.centre.x + spot.x * shown.size.x / 2, shown.centre.y + spot.y * shown.size.y / 2};
        if (!onScreen(p, screen) || ui::pointerHandlerOf(ui::hitTest(scene, p, screen)) != taker) continue;
        Target t{&node, p, bounds};
        t.backdrop = t.rect.size.x * t.rect.size.y >= kBackdropShare * screen.x * screen.y;
        return t;
    }
    return std::nullopt;
}

std::optional<Target> worldTarget(const Scene& scene, Node& node, Vec2 screen) {
    const world::Camera* camera = world::Camera::main(scene);
    auto* box = node.getComponent<world::BoxCollider>();
    if (!camera || !box || !box->enabled() || !node.getComponent<world::TapTarget>() || !node.activeInHierarchy())
        return std::nullopt;
    const Vec2 scale = node.worldTransform().scale();
    const Vec3 centre = node.worldPosition() + Vec3{box->offset.x * scale.x, box->offset.y * scale.y, 0};
    const Vec2 p = camera->worldToScreen(centre, screen);
    // The UI lies over the world: a target under it is out of reach.
    if (!onScreen(p, screen) || ui::hitTest(scene, p, screen) || world::boxUnderPointer(scene, p, screen) != box)
        return std::nullopt;
    const Vec3 half{box->size.x * scale.x / 2, box->size.y * scale.y / 2, 0};
    return Target{&node, p, boundsOf(camera->worldToScreen(centre - half, screen), camera->worldToScreen(centre + half, screen))};
}

std::optional<Target> targetOf(const Scene& scene, Node& node, Vec2 screen) {
    if (node.isWorldNode()) return worldTarget(scene, node, screen);
    return uiTarget(scene, node, screen);
}

std::vector<Target> targets(const Scene& scene, Vec2 screen) {
    std::vector<Target> found;
    for (ui::UILayer* layer : ui::layersInDrawingOrder(scene))
        ui::walkLayer(*layer, [&](Node& node, const Affine&, const ui::Clip&) {
            if (auto t = uiTarget(scene, node, screen)) found.push_back(*t);
        });
    scene.visit([&](Node& node) {
        if (node.getComponent<world::TapTarget>())
            if (auto t = worldTarget(scene, node, screen)) found.push_back(*t);
    });
    return found;
}

// The way back a tap reaches; of several, the one drawn last, on top.
std::optional<Target> wayBack(const Scene& scene, Vec2 screen) {
    std::optional<Target> found;
    for (ui::UILayer* layer : ui::layersInDrawingOrder(scene))
        ui::walkLayer(*layer, [&](Node& node, const Affine&, const ui::Clip&) {
            if (auto* back = node.getComponent<ui::WayBack>(); back && back->enabled())
                if (auto t = uiTarget(scene, node, screen)) found = t;
        });
    return found;
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The first target for a focus that has none: the nearest to where the focus last was, or the
// topmost, leftmost of all; a backdrop only when there is nothing else.
const Target* firstTarget(const std::vector<Target>& all, const std::optional<Vec2>& near) {
    const Target* best = nullptr;
    auto better = [&](const Target& t) {
        if (!best || best->backdrop != t.backdrop) return !best || best->backdrop;
        if (near) return distance(t.tap, *near) < distance(best->tap, *near);
        return t.rect.top() > best->rect.top() + 0.5f ||
               (std::abs(t.rect.top() - best->rect.top()) <= 0.5f && t.rect.left() < best->rect.left());
    };
    for (const Target& t : all)
        if (better(t)) best = &t;
    return best;
}

// The nearest target that way: ahead of the focus, favouring those straight ahead.
const Target* nextTarget(const std::vector<Target>& all, const Target& from, Vec2 way) {
    const Target* best = nullptr;
    float bestScore = 0;
    // A backdrop is where it can be tapped, not at the middle of the screen under the rest.
    auto place = [](const Target& t) { return t.backdrop ? t.tap : t.rect.centre; };
    for (const Target& t : all) {
        if (t.node == from.node) continue;
        const Vec2 d = place(t) - place(from);
        const float ahead = d.x * way.x + d.y * way.y;
        if (ahead <= 1) continue;
        const float aside = std::abs(d.x * way.y - d.y * way.x);
        const float score = ahead + 2 * aside;
        if (!best || score < bestScore) {
            best = &t;
            bestScore = score;
        }
    }
    return best;
}

ui::ScrollView* scrollViewAround(Node* node) {
    for (Node* n = node; n; n = n->parent())
        if (auto* view = n->getComponent<ui::ScrollView>(); view && view->enabled() && view->content()) return view;
    return nullptr;
}

bool canScrollToward(const ui::ScrollView& view, Vec2 way) {
    if (way.y == 0 || view.content()->size.y <= view.node().size.y) return false;
    const float position = view.verticalNormalizedPosition();  // 1 with the top shown
    return way.y > 0 ? position < 1 : position > 0;
}

// Half a viewport further that way, so that what lay beyond comes into reach.
void scrollToward(ui::ScrollView& view, Vec2 way) {
    const float hidden = view.content()->size.y - view.node().size.y;
    if (way.y == 0 || hidden <= 0) return;
    const float step = view.node().size.y / 2 / hidden;
    view.setVerticalNormalizedPosition(std::clamp(view.verticalNormalizedPosition() + (way.y > 0 ? step : -step), 0.0f, 1.0f));
}

bool arrowsKeptByGame(const Scene& scene) {
    return std::any_of(ui::KeepsArrowKeys::attached().begin(), ui::KeepsArrowKeys::attached().end(),
                       [&](const ui::KeepsArrowKeys* keeps) {
                           const Node& node = keeps->node();
                           return &node.scene() == &scene && keeps->enabled() && node.activeInHierarchy();
                       });
}

} // namespace

void FocusNavigation::step(Scene& scene, Input& in) {
    if (release_) {
        in.pointerRelease(*release_);
        release_.reset();
        return;
    }
    if (in.pointerDown()) {
        shown_ = false;
        return;
    }
    const Vec2 screen = screenOf(in);
    if (in.keyDown(Key::Escape))
        if (auto back = wayBack(scene, screen)) {
            in.takeKeyPress(Key::Escape);
            in.pointerPress(back->tap);
            release_ = back->tap;
            return;
        }
    // While a text field takes the keyboard, the keys are its own (Return ends the entry).
    if (ui::keyboardFocus()) return;

    std::optional<Vec2> way;
    const bool arrowsKept = arrowsKeptByGame(scene);
    if (!arrowsKept) {
        const std::pair<Key, Vec2> arrows[] = {{Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
        for (const auto& [key, dir] : arrows)
            if (in.keyDown(key)) {
                in.takeKeyPress(key);
                way = dir;
            }
        const Vec2 stick{in.axis("Horizontal"), in.axis("Vertical")};
        const float push = std::max(std::abs(stick.x), std::abs(stick.y));
        if (push < kStickRest) stickHeld_ = false;
        if (!way && push >= kStickPush && !stickHeld_) {
            stickHeld_ = true;
            way = std::abs(stick.x) > std::abs(stick.y) ? Vec2{stick.x > 0 ? 1.0f : -1.0f, 0}
                                                        : Vec2{0, stick.y > 0 ? 1.0f : -1.0f};
        }
    }
    // A controller's A is the game's too while it steers with the stick: its fire button.
    const bool press = shown_ && (in.keyDown(Key::Return) || in.keyDown(Key::KeypadEnter) ||
                                  (!arrowsKept && in.keyDown(Key::Accept)));
    if (!shown_ && !way) return;

    const bool appearing = !shown_;
    shown_ = true;
    std::optional<Target> current;
    if (Node* node = focused_.get()) current = targetOf(scene, *node, screen);
    bool refound = false;
    if (!current) {
        // Gone or covered: a target in its place takes over at once, any other on a key,
        // which then only finds the focus again.
        const std::vector<Target> all = targets(scene, screen);
        const Target* successor = firstTarget(all, lastPoint_);
        if (successor && (way || press || (lastPoint_ && distance(successor->tap, *lastPoint_) <= kSamePlace))) {
            current = *successor;
            refound = true;
        }
    }
    if (way && current && !refound && !appearing) {
        const std::vector<Target> all = targets(scene, screen);
        const Target* next = nextTarget(all, *current, *way);
        // A list that goes on that way shows its next part before the focus may leave it for
        // a button beside the list, which would leave the rest of the list out of reach.
        ui::ScrollView* view = scrollViewAround(current->node);
        if (view && canScrollToward(*view, *way) && (!next || scrollViewAround(next->node) != view))
            scrollToward(*view, *way);
        else if (next)
            current = *next;
    }
    focused_ = current ? current->node->ref() : Ref<Node>{};
    if (!current) return;
    lastPoint_ = current->tap;
    if (press && !refound) {
        for (Key key : {Key::Return, Key::KeypadEnter}) in.takeKeyPress(key);
        if (!arrowsKept) in.takeKeyPress(Key::Accept);
        in.pointerPress(current->tap);
        release_ = current->tap;
    }
}

std::optional<Rect> FocusNavigation::frame(const Scene& scene, const Input& in) const {
    Node* node = focused_.get();
    if (!shown_ || !node) return std::nullopt;
    const auto target = targetOf(scene, *node, screenOf(in));
    if (!target) return std::nullopt;
    return target->rect;
}

FocusNavigation& focusNavigation() {
    static FocusNavigation navigation;
    return navigation;
}

} // namespace engine
