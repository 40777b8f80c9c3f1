/*
 * Exercises the house advert loader and the rating dialog in a live scene whose full-screen button
 * counts the presses that reach the game. Both services answer later, through a callback or a
 * request object polled with ready(), so frames must run before a result is read. The tests never
 * hand them the scene, yet their nodes appear in it and are found by name. A review launch takes
 * the info of a finished request, so the order is request, frame, launch, answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/HouseAdverts.h"
#include "engine/services/RatingDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "test_ui_support.h"

using engine::Node;
using engine::Scene;
using namespace ui_test;

namespace {

// Finds the node's centre by passing its local origin through its layer transform, then spends two
// frames on the press and the release. ASSERT_NE leaves only this helper: after a missing node the
// calling test goes on, with the failure recorded.
void clickNode(Scene& scene, engine::Input& in, const std::string& name) {
    Node* node = scene.find(name);
    ASSERT_NE(node, nullptr) << name;
    const engine::Vec2 centre = engine::ui::layerTransform(*node).apply({0, 0});
    pressAt(scene, in, centre);
    releaseAt(scene, in, centre);
}

// A press that nothing covers lands on gameButton, so a gameClicks still at 0 shows that something
// else took the pointer.
struct GameScreen {
    Scene scene;
    engine::Input in;
    int gameClicks = 0;
    GameScreen() {
        Node& layer = layerNode(scene, "Game");
        Node& full = imageNode(scene, "gameButton", layer, {0, 0}, kScreen);
        full.addComponent<engine::ui::Button>().onClick.add([this] { ++gameClicks; });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::runFrame(scene, in);
    }
};

TEST(HouseAdverts, LoadsAfterAShortDelayOnlyForItsUnits) {
    GameScreen s;
    engine::HouseAdverts adverts({"unit-a"});
    engine::AdvertLoadResult known, unknown;
    bool knownDone = false;
    adverts.loadInterstitial("unit-a", [&](const engine::AdvertLoadResult& r) {
        known = r;
        knownDone = true;
    });
    adverts.loadInterstitial("unit-b", [&](const engine::AdvertLoadResult& r) { unknown = r; });
    // The answer comes in frame kLoadFrames + 1, not in frame kLoadFrames, so a test that needs
    // the advert has to run one frame more than the constant.
    s.frames(engine::HouseAdverts::kLoadFrames);
    EXPECT_FALSE(knownDone) << "not at once";
    s.frames(1);
    ASSERT_TRUE(knownDone);
    ASSERT_NE(known.advert, nullptr);
    EXPECT_TRUE(known.advert->canShow());
    EXPECT_EQ(unknown.advert, nullptr);
    // A null advert is also what an untouched result holds; the error naming unit-b is what shows
    // that the callback ran.
    EXPECT_NE(unknown.error.find("unit-b"), std::string::npos);
}

TEST(HouseAdverts, CoversTheGameUntilClosed) {
    GameScreen s;
    engine::HouseAdverts adverts({"unit-a"}, {"drawable/no_such_advert", "", "Title", 1000});
    std::shared_ptr<engine::AdvertHandle> advert;
    adverts.loadInterstitial("unit-a", [&](const engine::AdvertLoadResult& r) { advert = r.advert; });
    s.frames(engine::HouseAdverts::kLoadFrames + 1);
    ASSERT_NE(advert, nullptr);
    advert->show();
    EXPECT_FALSE(advert->canShow()) << "shown once";
    ASSERT_NE(s.scene.find("HouseAdvert"), nullptr);
    EXPECT_NE(s.scene.find("AdvertPanel"), nullptr) << "no picture: a drawn panel";
    // This press neither reaches the game nor closes the advert: CloseAdvert is still there to be
    // clicked afterwards.
    pressAt(s.scene, s.in, {0, 0});
    releaseAt(s.scene, s.in, {0, 0});
    EXPECT_EQ(s.gameClicks, 0) << "the advert takes every press";
    clickNode(s.scene, s.in, "CloseAdvert");
    // One more frame after the click lets the advert leave the scene before it is looked up.
    s.frames(1);
    EXPECT_EQ(s.scene.find("HouseAdvert"), nullptr);
    pressAt(s.scene, s.in, {0, 0});
    releaseAt(s.scene, s.in, {0, 0});
    EXPECT_EQ(s.gameClicks, 1) << "the game is reachable again";
}

TEST(RatingDialog, AStarOrNotNowEndsTheLaunch) {
    // Both answers end the launch without an error. Not now is told apart by its rating of 0,
    // which no star uses, as they start at Star1.
    for (const auto& [choice, rating] : {std::pair<std::string, int>{"Star4", 4}, {"NotNow", 0}}) {
        GameScreen s;
        engine::RatingDialog dialog;
        auto request = dialog.requestReviewFlow();
        s.frames(1);
        ASSERT_TRUE(request->ready());
        EXPECT_FALSE(request->value().isError);
        auto launch = dialog.launchReviewFlow(request->value().info);
        EXPECT_TRUE(dialog.showing());
        ASSERT_NE(s.scene.find("Star1"), nullptr);
        s.frames(3);
        EXPECT_FALSE(launch->ready()) << "waits for the player";
        clickNode(s.scene, s.in, choice);
        ASSERT_TRUE(launch->ready()) << choice;
        EXPECT_FALSE(launch->value().isError);
        EXPECT_EQ(dialog.lastRating(), rating);
        EXPECT_FALSE(dialog.showing());
        // The clicked node lies over gameButton, so this checks that the press did not fall
        // through.
        EXPECT_EQ(s.gameClicks, 0);
    }
}

TEST(RatingDialog, TakesItsLookWhenItOpens) {
    GameScreen s;
    std::string language = "english";
    // The callback reads language by reference when it is called. Had the dialog called it on
    // construction and kept the result, the labels would show the english text.
    engine::RatingDialog dialog([&] {
        engine::RatingDialogLook look;
        look.fontPath = "fonts/" + language;
        look.question = "question in " + language, look.notNow = "not now in " + language;
        return look;
    });
    language = "french";  // chosen after the dialog was made
    auto request = dialog.requestReviewFlow();
    s.frames(1);
    auto launch = dialog.launchReviewFlow(request->value().info);
    for (const auto& [node, text] : {std::pair<std::string, std::string>{"RatingQuestionText", "question in french"},
                                     {"NotNowText", "not now in french"}}) {
        const Node* label = s.scene.find(node);
        ASSERT_NE(label, nullptr) << node;
        EXPECT_EQ(label->getComponent<engine::ui::Text>()->text, text);
        EXPECT_EQ(label->getComponent<engine::ui::Text>()->fontPath, "fonts/french");
    }
}

TEST(RatingDialog, BackAnswersNotNow) {
    GameScreen s;
    engine::RatingDialog dialog;
    auto request = dialog.requestReviewFlow();
    s.frames(1);
    auto launch = dialog.launchReviewFlow(request->value().info);
    // The result is read after both the press and the release frame, so the test holds whichever
    // of the two the dialog answers on.
    s.in.keyPress(engine::Key::Escape);
    s.frames(1);
    s.in.keyRelease(engine::Key::Escape);
    s.frames(1);
    ASSERT_TRUE(launch->ready()) << "Back did not reach the dialog";
    EXPECT_EQ(dialog.lastRating(), 0);
    EXPECT_FALSE(dialog.showing());
    EXPECT_EQ(s.gameClicks, 0);
}

TEST(RatingDialog, RefusesAFlowItDidNotStartAndASecondDialog) {
    GameScreen s;
    engine::RatingDialog dialog;
    // This info was made by hand, not returned by requestReviewFlow. The refusal still arrives
    // through the request object, which becomes ready with isError set instead of staying pending.
    auto foreign = dialog.launchReviewFlow({"elsewhere-1"});
    auto request = dialog.requestReviewFlow();
    s.frames(1);
    ASSERT_TRUE(foreign->ready());
    EXPECT_TRUE(foreign->value().isError);
    EXPECT_FALSE(dialog.showing());
    // Left unanswered, so this dialog is still open when the same info is launched again; the
    // second launch fails although its info came from a real request.
    dialog.launchReviewFlow(request->value().info);
    auto second = dialog.launchReviewFlow(request->value().info);
    s.frames(1);
    ASSERT_TRUE(second->ready());
    EXPECT_TRUE(second->value().isError);
}

} // namespace
