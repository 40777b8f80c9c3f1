/*
 * Feeds answer lines to the controller's checkUpdate and checks the screen that results: its
 * layout, its language, that it is built once, and the page its button opens. Settings that a test
 * needs are stored first; startGame then saves them, restarts the platform and builds the scene,
 * and only after that is an answer passed in. The tests then look at the nodes below
 * "UpdateScreen" and at the list of addresses the test device was asked to open. Which screens
 * exist is read from static references in Main.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/TextShaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameScene.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/TaluneObject.h"
#include "game_test_support.h"

using namespace talune::testing;

namespace {

// The platform is declared before the scene, so it is destroyed after it, and nodes still have a
// platform while they are torn down.
struct UpdateScreenTest : ::testing::Test {
    void startGame(const std::string& platformName = "android") {
        BuildSettings build;
        build.platform = platformName;
        // What the test stored goes into the settings file the restarted platform reads.
        platform.settings().save();
        platform.restart(build);
        // The size is set after the restart and before the scene is built, because the numbers
        // expected in the layout test all follow from 540 x 960.
        engine::input().setScreenSize(540, 960);
        buildGameScene();
        runFrames(scene, 1);
    }
    Main& controller() { return *scene.find("Main")->getComponent<Main>(); }
    // A node of the update screen, not one of the same name on a screen going away.
    engine::Node& node(const std::string& name) {
        engine::Node* screen = scene.find("UpdateScreen");
        if (!screen) throw std::runtime_error("no update screen");
        if (name == "UpdateScreen") return *screen;
        if (engine::Node* found = below(*screen, name)) return *found;
        throw std::runtime_error("no node " + name + " on the update screen");
    }
    // Searches depth first and returns the first match, or null. It never compares the parent
    // itself, which is why node() handles the name "UpdateScreen" separately.
    static engine::Node* below(engine::Node& parent, const std::string& name) {
        for (const auto& child : parent.children()) {
            if (child->name == name) return child.get();
            if (engine::Node* found = below(*child, name)) return found;
        }
        return nullptr;
    }
    // Calls the click handler directly, without pointer input, so these tests do not show that the
    // button can be hit on the screen.
    void clickUpdate() { node("button1").getComponent<engine::ui::Button>()->onClick(); }

    InstalledPlatform platform;
    engine::Scene scene;
};

TEST_F(UpdateScreenTest, ReplacesEveryScreenWithItsLayout) {
    startGame();
    // A bare node stands in for an open play screen, so that two screens have to go and not just
    // the start screen.
    Main::PlayScreen_Object = engine::Node::create("PlayScreen").ref();
    controller().checkUpdate("update_screen##a3.0.0#");
    runFrames(scene, 1);
    EXPECT_FALSE(Main::StartScreen_Object);
    EXPECT_FALSE(Main::PlayScreen_Object);

    engine::Node& picture = node("mainImage");
    EXPECT_EQ(picture.parent(), &node("UpdateScreen"));
    EXPECT_EQ(picture.size, (engine::Vec2{540, 960}));
    EXPECT_EQ(picture.getComponent<engine::ui::Image>()->spritePath(), "drawable/ma2");
    EXPECT_TRUE(picture.getComponent<engine::ui::Image>()->preserveAspect);

    engine::Node& title = node("Text2");
    EXPECT_EQ(title.size, (engine::Vec2{540, 480}));
    // Positions are centres measured from the middle of the screen. The title spans -600 to -120,
    // so its box reaches below the screen's edge at -480, and the upper alignment keeps the text
    // at the visible top.
    EXPECT_FLOAT_EQ(title.localPosition.y, -360);
    const auto& titleText = *title.getComponent<engine::ui::Text>();
    EXPECT_EQ(titleText.text, "Get new Talune Game update");
    EXPECT_EQ(titleText.fontPath, "fonts/Burbank Big Condensed");
    EXPECT_EQ(titleText.fontSize, 34);  // 480 / 18 x 1.3
    EXPECT_EQ(titleText.shadows.size(), 4u);
    EXPECT_EQ(titleText.alignment, engine::ui::TextAlignment::UpperCenter);

    engine::Node& button = node("button1");
    EXPECT_FLOAT_EQ(button.size.x, 540 / 2.1f);
    EXPECT_FLOAT_EQ(button.size.y, 120);
    // 960 / 2.35 is 408.5, cut to 408, so the centre is at -348 and the button's lower edge at
    // -408.
    EXPECT_FLOAT_EQ(button.localPosition.y, 60 - 408);  // bh / 2 - trunc(960 / 2.35)
    const auto& buttonImage = *button.getComponent<engine::ui::Image>();
    EXPECT_EQ(buttonImage.type, engine::ui::ImageType::Sliced);
    EXPECT_NEAR(buttonImage.pixelsPerUnitMultiplier, 120 / (540 / 2.1f) / 100 * 250, 1e-5);
    ASSERT_NE(button.getComponent<TaluneObject>(), nullptr);
    EXPECT_TRUE(button.getComponent<TaluneObject>()->stepAction.empty());

    const auto& caption = *node("myText").getComponent<engine::ui::Text>();
    EXPECT_EQ(caption.text, "Update Now");
    EXPECT_EQ(caption.fontSize, 35);  // 540 / 20 x 1.3
    EXPECT_EQ(caption.color, engine::Color::fromHex("#ff758b"));
    EXPECT_EQ(node("myText").size, (engine::Vec2{540 / 2.1f, 240}));
}

TEST_F(UpdateScreenTest, IsBuiltOncePerRun) {
    startGame();
    controller().checkUpdate("update_screen##a3.0.0#");
    controller().checkUpdate("update_screen##a3.0.0#");
    controller().checkUpdate("");
    runFrames(scene, 1);
    int screens = 0;
    // The comparison counts as 1 or 0, so this adds up the nodes with that name in the whole
    // scene, including any second screen that a name lookup would hide.
    scene.visit([&](engine::Node& n) { screens += n.name == "UpdateScreen"; });
    EXPECT_EQ(screens, 1);
}

TEST_F(UpdateScreenTest, SpeaksArabicInArabic) {
    platform.settings().setString("gamelanguage", "arabic");
    startGame();
    controller().checkUpdate("update_screen##a3.0.0#");
    // The expected text goes through the same shaping as the displayed one, since the node holds
    // display forms and not the letters as typed.
    EXPECT_EQ(node("Text2").getComponent<engine::ui::Text>()->text,
              engine::shapeForDisplay("احصل على النسخة المحدثة من اللعبة"));
    EXPECT_EQ(node("myText").getComponent<engine::ui::Text>()->text, engine::shapeForDisplay("تحديث"));
    EXPECT_EQ(node("myText").getComponent<engine::ui::Text>()->fontPath, "fonts/Noto Arabic");
}

struct StoreCase {
    const char* platform;
    const char* link;
};

// Names the case in test output.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.platform; }

// The fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class StorePage : public UpdateScreenTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StorePage, OpensThePageOfThePlatform) {
    startGame(GetParam().platform);
    // The first letter of the platform name is the target letter of the answer: "ios" gives
    // "update_screen##i3.0.0#".
    controller().checkUpdate(std::string("update_screen##") + GetParam().platform[0] + "3.0.0#");
    clickUpdate();
    EXPECT_EQ(platform->device().openedUrls, (std::vector<std::string>{GetParam().link}));
}

INSTANTIATE_TEST_SUITE_P(Platforms, StorePage, ::testing::Values(
    StoreCase{"android", "https://store.example/android"},
    StoreCase{"ios", "https://store.example/ios"},
    StoreCase{"pc", "https://www.talune.example/download/"}));

struct SiteCase {
    const char* language;
    const char* site;
};

// Names the case in test output.
void PrintTo(const SiteCase& c, std::ostream* os) { *os << c.language; }

class WebSiteUpdate : public UpdateScreenTest, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(WebSiteUpdate, OpensTheSiteWithTheStatusLine) {
    platform.settings().setString("gamelanguage", GetParam().language);
    startGame();
    // The status line is filled in while frames run. Were it still empty, the expected link would
    // be the bare site address and the comparison would prove little, hence the assertion.
    runFrames(scene, 2 * kFramesPerSecond + 2);
    ASSERT_FALSE(Main::resultEncoding.empty());
    // The extra marker sends the button to the web site instead of the store page, although the
    // target is the same android build.
    controller().checkUpdate("update_screen##a3.0.0# #UPDATEWEBSITE#");
    clickUpdate();
    EXPECT_EQ(platform->device().openedUrls, (std::vector<std::string>{GetParam().site + Main::resultEncoding}));
}

INSTANTIATE_TEST_SUITE_P(Languages, WebSiteUpdate, ::testing::Values(
    SiteCase{"german", "https://www.talune.example/?"},
    SiteCase{"arabic", "https://www.talune.example/ar/?"},
    SiteCase{"french", "https://www.talune.example/fr/?"}));

} // namespace
