#pragma once
// A world for the memory card mode: a scene on the engine's test platform with an android
// build (its card adverts load), Main's shared state loaded in English, a screen of a chosen
// size, and a finger that taps nodes. Each test case runs in its own process, so Main's
// static state starts fresh every time.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/runtime/TimedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cardsScripts/CardObject.h"
#include "game/cardsScripts/CardPlayScreen_Script.h"
#include "game/cardsScripts/MainCardPlayScreen_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game_test_support.h"

namespace card_test {

using talune::CardObject;
using talune::CardPlayScreen_Script;
using talune::MainCardPlayScreen_Script;

// A phone of 16:9 is a tall screen (height over width above 1.75); 600 x 960 is not.
inline constexpr int kTallWidth = 540, kTallHeight = 960;
inline constexpr int kLessTallWidth = 600, kLessTallHeight = 960;

class CardWorld {
public:
    explicit CardWorld(int width = kTallWidth, int height = kTallHeight) {
        engine::setLogQuiet(true);
        engine::input().setScreenSize(width, height);
        Main::AnalyticsEventSetBussy = false;
        Main::aPlatform = "android";
        Main::setGameLangauge("english");
    }
    ~CardWorld() { scene.clear(); }
    CardWorld(const CardWorld&) = delete;
    CardWorld& operator=(const CardWorld&) = delete;

    engine::SettingsStore& settings() const { return platform_.settings(); }
    engine::FakeDevice& device() const { return platform_->device(); }
    engine::FakeAdverts& adverts() const { return platform_->adverts(); }

    int eventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : platform_->analytics().events()) count += event == name;
        return count;
    }

    void runFrames(int count) { talune::testing::runFrames(scene, count); }
    template <class Condition>
    int framesUntil(const Condition& condition, int limit) {
        return talune::testing::framesUntil(scene, condition, limit);
    }

    // Pressed in one frame, released (and so clicked) in the next, on the node's centre.
    void tap(const engine::Node& node) { tapAt(engine::screenPointOf(node, engine::input())); }
    void tapAt(engine::Vec2 point) {
        engine::input().pointerPress(point);
        runFrames(1);
        engine::input().pointerRelease(point);
        runFrames(1);
    }

    engine::Node& node(const std::string& name) const {
        engine::Node* found = scene.find(name);
        if (!found) throw std::runtime_error("no active node named " + name);
        return *found;
    }
    bool has(const std::string& name) const { return scene.find(name) != nullptr; }

    // The map as a player opens it with `storedLevel` levels completed, built.
    MainCardPlayScreen_Script& openMap(int storedLevel) {
        settings().setInt("gameLevel", storedLevel);
        talune::openCardMap();
        runFrames(1);
        return map();
    }
    static MainCardPlayScreen_Script& map() {
        return *Main::MainCardPlayScreen_Object->getComponent<MainCardPlayScreen_Script>();
    }

    // The board of a level as the map opens it, built.
    CardPlayScreen_Script& openBoard(int level) {
        talune::openCardBoard(level);
        runFrames(1);
        return board();
    }
    static CardPlayScreen_Script& board() {
        return *Main::CardPlayScreen_Object->getComponent<CardPlayScreen_Script>();
    }

private:
    talune::testing::InstalledPlatform platform_;

public:
    engine::Scene scene;
};

inline engine::ui::Image& imageOf(const engine::Node& node) { return *node.getComponent<engine::ui::Image>(); }
inline CardObject& cardOf(const engine::Node& node) { return *node.getComponent<CardObject>(); }

// The board's cards by face: every face with the cards that show it.
inline std::map<std::string, std::vector<engine::Node*>> cardsByFace(const CardPlayScreen_Script& board) {
    std::map<std::string, std::vector<engine::Node*>> faces;
    for (engine::Node* card : board.cardsObjectsArray) faces[cardOf(*card).card_image_name].push_back(card);
    return faces;
}

// Turns every pair, one after the other, waiting for each to settle.
inline void solveBoard(CardWorld& world, const CardPlayScreen_Script& board) {
    for (const auto& [face, cards] : cardsByFace(board)) {
        world.tap(*cards.at(0));
        world.tap(*cards.at(1));
        ASSERT_GE(world.framesUntil([&] { return cardOf(*cards[1]).card_realy_status == "win"; }, 60), 0) << face;
    }
}

} // namespace card_test
