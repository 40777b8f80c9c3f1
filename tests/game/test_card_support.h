#pragma once
// A world for the memory card mode, with the map and the board opened as the player opens
// them.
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
#include "mode_world.h"

namespace card_test {

using talune::CardObject;
using talune::CardPlayScreen_Script;
using talune::MainCardPlayScreen_Script;

// A phone of 16:9 is a tall screen (height over width above 1.75); 600 x 960 is not.
inline constexpr int kTallWidth = 540, kTallHeight = 960;
inline constexpr int kLessTallWidth = 600, kLessTallHeight = 960;

class CardWorld : public talune::testing::ModeWorld {
public:
    explicit CardWorld(int width = kTallWidth, int height = kTallHeight) : ModeWorld(width, height) {}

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
