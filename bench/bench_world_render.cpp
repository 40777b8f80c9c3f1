// One software render at 540 x 960 of a late action scene: a field of 41 x 41 one-unit
// grass tiles round the camera, 1,000 ghosts crowding the heroine (half of them mirrored,
// all through a material), 1,000 coins strewn about, 40 fireballs, 12 knives, 6 books
// circling the heroine and the clock text. Most of the field and the coins lie outside the
// view and are culled; what is seen is drawn by picture in sorting order.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILayer.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSprite.h"
#include "engine/world/WorldText.h"
#include "frame_times.h"
#include "software_target.h"

namespace {

using engine::Node;
using engine::world::WorldSprite;

const std::string kPictures = "drawable/actionGame/";

struct ActionScene {
    engine::Scene scene;
    Node* camera = nullptr;

    ActionScene() {
        engine::seedRandom(20260101);
        camera = &scene.createNode("Main Camera");
        camera->tag = engine::world::Camera::kMainTag;
        camera->addComponent<engine::world::Camera>();
        // World nodes of a play hang under its screen's UI layer, as the game builds them.
        Node& screen = scene.createNode("ActionPlayScreen");
        screen.addComponent<engine::ui::UILayer>();
        Node& field = scene.createNode("BgItems", &screen);
        for (int row = -20; row <= 20; ++row)
            for (int column = -20; column <= 20; ++column)
                sprite(field, "items/bg_grass2", {static_cast<float>(column), static_cast<float>(row), 25}, -500)
                    .node().localScale = {100.0f / 256, 100.0f / 256, 1};
        for (int i = 0; i < 1000; ++i) {
            WorldSprite& ghost = sprite(screen, "ghost" + std::string(1, static_cast<char>('a' + i % 3)) + "1",
                                        around({0.4f, -0.2f}, 2.5f, 2), -350);
            ghost.setMaterial("shapes/grayScale");
            ghost.flipX = i % 2 == 1;
        }
        for (int i = 0; i < 1000; ++i)
            sprite(screen, "items/items_coin_" + std::to_string(1 + i % 5), around({0, 0}, 40, 21), 0);
        for (int i = 0; i < 40; ++i) sprite(screen, "weapons/fireball", around({0, 0}, 10, 3), 0);
        for (int i = 0; i < 12; ++i) sprite(screen, "weapons/knifes", around({0, 0}, 15, 3), 0).flipX = i % 2 == 1;
        for (int i = 0; i < 6; ++i) {
            const float angle = static_cast<float>(i) * 1.047f;
            sprite(*camera, "weapons/books", {std::sin(angle) * 2.5f, std::cos(angle) * 2.5f, 3}, 0);
        }
        sprite(*camera, "taluneActor", {0, 0, 1}, -90);
        Node& clock = scene.createNode("mainTimeTextGameObject", camera);
        clock.localPosition = {0, 15, 2};
        auto& text = clock.addComponent<engine::world::WorldText>();
        text.text = "12:34";
        text.fontSize = 76;
        text.characterSize = 0.25f;
        text.anchor = engine::world::TextAnchor::MiddleCenter;
        text.fontPath = text.materialPath = "fonts/Burbank Big Condensed";
    }

    WorldSprite& sprite(Node& parent, const std::string& picture, engine::Vec3 position, int order) {
        Node& node = scene.createNode(picture, &parent);
        node.localPosition = position;
        auto& s = node.addComponent<WorldSprite>();
        s.setSprite(kPictures + picture);
        s.sortingOrder = order;
        return s;
    }

    engine::Vec3 around(engine::Vec2 centre, float radius, float depth) {
        const float r = radius * std::sqrt(engine::randomRange(0.0f, 1.0f));
        const float angle = engine::randomRange(0.0f, 6.2832f);
        return {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle), depth};
    }
};

void BM_WorldRender(benchmark::State& state) {
    ActionScene action;
    SoftwareTarget target;
    engine::render::Renderer renderer(target.sdl, target.surface);
    renderer.draw(action.scene);  // pictures, materials and the clock's glyphs loaded once
    FrameTimes times;
    for (auto _ : state) times.time([&] { renderer.draw(action.scene); });
    times.report(state);
    state.counters["drawn"] = static_cast<double>(renderer.world().drawnCount());
}
BENCHMARK(BM_WorldRender)->Unit(benchmark::kMillisecond);

} // namespace
