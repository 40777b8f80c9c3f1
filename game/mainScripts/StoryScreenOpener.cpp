/*
 * Registers the story node in Main before its behaviour is added and started, so code run by
 * firstStart already finds the screen there.
 */
#include "game/mainScripts/StoryScreenOpener.h"

#include "engine/core/Node.h"
#include "game/mainScripts/Main.h"
#include "game/playScripts/PlayScreen_Script.h"

namespace talune {

PlayScreen_Script& openStoryScreen() {
    engine::Node& screen = engine::Node::create("PlayScreen");
    Main::PlayScreen_Object = screen.ref();
    auto& story = screen.addComponent<PlayScreen_Script>();
    story.firstStart();
    return story;
}

} // namespace talune
