#pragma once
// A running scene for the shell screen tests: the test platform on the small shell fixture
// (four labels translated, three story tables), the shared state of Main loaded for a
// language, and input driven frame by frame as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Frame.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/BuildConfig.h"
#include "engine/runtime/TimedInput.h"
#include "engine/testing/TestPlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mainScripts/Main.h"

namespace shell_test {

inline const char* kShellResources = TALUNE_TEST_FIXTURES "/game/shell/resources";

inline engine::BuildConfig shellBuildConfig() {
    return engine::BuildConfig::parse("platform = pc\nweb_site = https://www.talune.example/\n", "shell test");
}

class ShellScene {
public:
    explicit ShellScene(const std::string& language = "english", int width = 540, int height = 960,
                        const char* resources = kShellResources)
        : platform_(shellBuildConfig(), resources) {
        engine::setLogQuiet(true);
        engine::input().setScreenSize(width, height);
        Main::AnalyticsEventSetBussy = false;
        Main::setGameLangauge(language);
    }

    engine::Scene& scene() { return scene_; }
    engine::ScopedTestPlatform& platform() { return platform_; }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine::runFrame(scene_, engine::input());
    }

    engine::Node& node(const std::string& name) {
        engine::Node* found = scene_.find(name);
        if (!found) throw std::runtime_error("no active node named " + name);
        return *found;
    }
    bool has(const std::string& name) const { return scene_.find(name) != nullptr; }

    // Press in one frame, release in the next: a click on the centre of the node.
    void click(const std::string& name) { clickAt(engine::screenPointOf(node(name), engine::input())); }
    void clickAt(engine::Vec2 point) {
        press(point);
        release(point);
    }
    void press(engine::Vec2 point) {
        engine::input().pointerPress(point);
        frames();
    }
    void release(engine::Vec2 point) {
        engine::input().pointerRelease(point);
        frames();
    }
    engine::Vec2 centreOf(const std::string& name) { return engine::screenPointOf(node(name), engine::input()); }

    void key(engine::Key key) {
        engine::input().keyPress(key);
        frames();
        engine::input().keyRelease(key);
        frames();
    }

    std::vector<std::string> events() const { return platform_.analytics().events(); }

private:
    engine::ScopedTestPlatform platform_;
    engine::Scene scene_;
};

inline std::string labelOf(engine::Node& button) {
    return button.childNamed("myText")->getComponent<engine::ui::Text>()->text;
}

inline std::string spriteOf(engine::Node& node) { return node.getComponent<engine::ui::Image>()->spritePath(); }

} // namespace shell_test
