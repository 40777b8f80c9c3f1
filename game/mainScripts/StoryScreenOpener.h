#pragma once

namespace talune {

class PlayScreen_Script;

// Opens the story screen: the node "PlayScreen", registered in Main::PlayScreen_Object,
// with its behaviour started at once on the current save slot.
PlayScreen_Script& openStoryScreen();

} // namespace talune
