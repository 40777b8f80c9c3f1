#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace talune {

struct FightSettings;

// How one screen opens another. Each route creates the screen's node under its fixed name,
// registers it in Main's screen registry and attaches the screen's behaviour; the screen
// that is left destroys its own node. Each route is defined beside the screen it opens, so
// a screen knows the others only by these calls and never by their headers.

// The start screen, which builds itself in the next frame; its buttons wait for
// clickDelaySeconds before they take a press.
void openStartScreen(double clickDelaySeconds = 0);

// The slot view, an overlay of the screen given as its owner. When it closes it tells the
// owner whether a slot was chosen (and stored as the current one).
void openSlotView(engine::Node& owner, std::function<void(bool slotChosen)> closed);
// Has the slot view's pictures decoded ahead for an owner that may open it soon, so that
// the frame that opens it does not wait for them.
void expectSlotView(engine::Node& owner);

// The story screen on the current save slot, built at once.
void openStoryScreen();
// The pictures and the sound of the page it opens with (resource paths; the sound empty for
// none): an opener that waits before it opens the story can have them decoded meanwhile.
struct StoryOpening {
    std::vector<std::string> pictures;
    std::string sound;
};
StoryOpening storyOpening();

// The story screen at step, after a won fight: the fight's last hit picture (its node)
// stands in for the story picture until the next step.
void openStoryAfterFight(int step, const engine::Node& lastHitPicture);

// The wall of Vuzeza, built in the next frame.
void openWallScreen();
// Has the wall's pictures decoded ahead for an owner about to open it.
void expectWallScreen(engine::Node& owner);

// The fight screen with its UI layer, configured and started.
void openFightScreen(const FightSettings& settings);

// The card level map, built in the next frame.
void openCardMap();

// The memory card board of a level (1 or more): its advert is prepared at once, the board
// is built in the next frame.
void openCardBoard(int level);

// The action level map, built in the next frame.
void openActionMap();

// The action play of a level (1 or more), set up in the next frame.
void openActionPlay(int level);

} // namespace talune
