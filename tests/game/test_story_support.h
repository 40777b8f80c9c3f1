#pragma once
// A small world for the story screens: a scene, a platform with fakes and a settings store in
// a scratch folder, and the fixture story of tests/fixtures/game/story loaded by the game's
// own language load. Main's static state starts fresh in every test case:
// reset_before_each_test.cpp puts it back before each one.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/Frame.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestPlatform.h"
#include "screen_world.h"
#include "engine/ui/UiTree.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/TaluneObject.h"
#include "game/playScripts/PlayScreen_Script.h"

namespace story_test {

class StoryWorld : public talune::testing::ScreenWorld {
public:
    // The fixture story by default; the packaged resources give the real one.
    explicit StoryWorld(const std::string& language = "english",
                        const std::filesystem::path& resources = TALUNE_TEST_FIXTURES "/game/story")
        : ScreenWorld("story test build", resources, language) {}

    // A story screen as the start screen opens it, for the slot given.
    talune::PlayScreen_Script& openStory(const std::string& slot = "slot1") {
        settings().setString("SelectedSlotName", slot);
        engine::Node& node = engine::Node::create("PlayScreen");
        Main::PlayScreen_Object = node.ref();
        auto& screen = node.addComponent<talune::PlayScreen_Script>();
        screen.firstStart();
        return screen;
    }
};

inline std::string stepAction(engine::Node* button) { return button->getComponent<TaluneObject>()->stepAction; }

} // namespace story_test
