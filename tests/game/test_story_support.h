#pragma once
// A small world for the story screens: a scene, a platform with fakes and a settings store in
// a scratch folder, and the fixture story of tests/fixtures/game/story loaded by the game's
// own language load. Each test case runs in its own process, so Main's static state starts
// fresh every time.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/services/Platform.h"
#include "engine/services/TestPlatform.h"
#include "game_test_support.h"
#include "engine/ui/UiTree.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/TaluneObject.h"
#include "game/playScripts/PlayScreen_Script.h"

namespace story_test {

class StoryWorld {
public:
    // The fixture story by default; the packaged resources give the real one.
    explicit StoryWorld(const std::string& language = "english",
                        const std::filesystem::path& resources = TALUNE_TEST_FIXTURES "/game/story")
        : platform_(engine::BuildConfig::parse("platform = pc\n", "story test build"), resources) {
        engine::setLogQuiet(true);
        analytics = &platform_.analytics();
        review = &platform_.reviewPrompt();
        // The outside services are ready from the first frame on.
        Main::AnalyticsEventSetBussy = false;
        Main::aPlatform = "pc";
        Main::setGameLangauge(language);
        engine::input().setScreenSize(540, 960);
    }
    ~StoryWorld() { scene.clear(); }
    StoryWorld(const StoryWorld&) = delete;
    StoryWorld& operator=(const StoryWorld&) = delete;

    engine::SettingsStore& settings() { return engine::platform().settings.get(); }

    // A story screen as the start screen opens it, for the slot given.
    talune::PlayScreen_Script& openStory(const std::string& slot = "slot1") {
        settings().setString("SelectedSlotName", slot);
        engine::Node& node = engine::Node::create("PlayScreen");
        Main::PlayScreen_Object = node.ref();
        auto& screen = node.addComponent<talune::PlayScreen_Script>();
        screen.firstStart();
        return screen;
    }

    void runFrames(int count) { talune::testing::runFrames(scene, count); }

    template <class Condition>
    int framesUntil(const Condition& condition, int limit) {
        return talune::testing::framesUntil(scene, condition, limit);
    }

    // The centre of a UI node in screen pixels, as the pointer sees it.
    static engine::Vec2 screenCentre(const engine::Node& node) {
        const engine::Input& in = engine::input();
        return engine::ui::layerToScreen(engine::ui::layerTransform(node).apply({0, 0}),
                                         {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())});
    }

    // Press and release on a node within one frame each, as a tap does.
    void click(const engine::Node& node) {
        const engine::Vec2 at = screenCentre(node);
        engine::input().pointerPress(at);
        runFrames(1);
        engine::input().pointerRelease(at);
        runFrames(1);
    }

    int eventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : analytics->events()) count += event == name;
        return count;
    }

private:
    engine::ScopedTestPlatform platform_;

public:
    engine::Scene scene;
    engine::FakeAnalytics* analytics = nullptr;
    engine::FakeReviewPrompt* review = nullptr;
};

inline std::string stepAction(engine::Node* button) { return button->getComponent<TaluneObject>()->stepAction; }

} // namespace story_test
