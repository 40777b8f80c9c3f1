/*
 * Builds the start screen and turns a pressed button into the next screen. A button leaves its
 * name in Main::ButtonClicked; update() takes it from there into buttonName and calls
 * changeScreen(), which branches on that name. Cards, action and the web site open directly. The
 * story takes longer: the slot view opens first, its callback sets "button1_2", the waiting
 * animation covers the screen, and a delayed second call to changeScreen() opens the story.
 * update() also steps both picture animations by counting frames.
 */
#include "game/mainScripts/StartScreen_Script.h"

#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/ButtonClicker.h"
#include "game/mainScripts/ControlPanel_Script.h"
#include "game/mainScripts/Main.h"
#include "game/mainScripts/StatusLine.h"
#include "game/mainScripts/ScreenRoutes.h"
#include "game/wallsScripts/WallEntrance.h"

namespace talune {
namespace {

// Pictures are numbered from 1 up to these counts, so adding one to an animation means raising its
// count.
constexpr int kBackgroundPictures = 41;
constexpr int kWaitingPictures = 39;
constexpr double kStoryWaitSeconds = 1.5;

engine::Color byteColor(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

// The picture number after `number`, from 1 to `count` and round again.
int nextPictureNumber(int number, int count) { return number >= count ? 1 : number + 1; }

std::string backgroundPicture(int number) { return "drawable/firstscreenbackgroundeay" + std::to_string(number); }
std::string waitingPicture(int number) { return "drawable/loading_firstscreen_" + std::to_string(number); }

// Shows picture `number` of an animation of `count`, with the one after it decoded ahead,
// and `followedBy` as well: the pictures of what comes after the animation, if any.
void showPicture(engine::ui::Image& image, std::string (*picture)(int), int number, int count,
                 const std::vector<std::string>& followedBy = {}) {
    image.setSprite(picture(number));
    // The assignment replaces the whole list, so pictures for what follows the animation have to
    // be passed again at each step or they drop out of it.
    image.upcomingSprites = {picture(nextPictureNumber(number, count))};
    image.upcomingSprites.insert(image.upcomingSprites.end(), followedBy.begin(), followedBy.end());
}

} // namespace

void openStartScreen(double clickDelaySeconds) {
    engine::Node& screen = engine::Node::create("StartScreen");
    Main::StartScreen_Object = screen.ref();
    auto& start = screen.addComponent<StartScreen_Script>();
    if (clickDelaySeconds > 0) {
        // The screen comes up under the finger that played the screen before it.
        start.MouseClickingEnable = false;
        start.preMouseClickingEnableDelay(clickDelaySeconds);
    }
}

void StartScreen_Script::start() {
    engine::Node& self = node();
    layer_ = &self.addComponent<engine::ui::UILayer>();
    layer_->squareIfLandscape();
    canvasWidth = layer_->width();
    canvasHeight = layer_->height();
    const float w = canvasWidth, h = canvasHeight;

    myImage = &engine::Node::create("Image", &self);
    myImage->size = {w + 50, h};
    img = &myImage->addComponent<engine::ui::Image>();
    showPicture(*img, backgroundPicture, backgroundAnimationCountUp, kBackgroundPictures);
    img->flipX = true;

    createModeButton("button1", 0, "Story Mode", {1, 1, 1, 1});
    // Buttons are h / 8 high and 1.15 of that apart: for h = 800 they are 100 high at 0, -115,
    // -230 and -345, with gaps of 15.
    createModeButton("button2", -1.15f * h / 8, "Cards Mode", {0.4f, 0.9f, 0.7f, 1});
    createModeButton("button3", -2.3f * h / 8, "Action Mode", byteColor(186, 58, 58));
    createModeButton("button4", -3.45f * h / 8, "About Us", byteColor(58, 61, 252));

    auto& panel = ControlPanel_Script::attachTo(self);
    panel.CreateControlPanel_SettingButtons();
    self.addComponent<WallEntrance>();

    waitingAnimationBackground = &createCover("waitingAnimationBackground", "");
    waitingAnimationBackground->getComponent<engine::ui::Image>()->color = {0, 0, 0, 1};
    waitingAnimationImage = &createCover("waitingAnimationImage", waitingPicture(waittingAnimationCountUp));
    waitingAnimationImage->getComponent<engine::ui::Image>()->preserveAspect = true;
    // The story's button opens the slot view over this screen: its thumbnails are decoded
    // while the player looks at the start screen.
    expectSlotView(self);
}

void StartScreen_Script::createModeButton(const std::string& name, float y, const std::string& label,
                                          engine::Color color) {
    auto& button = engine::Node::create(name, &node()).addComponent<ButtonClicker>();
    button.theMain = layer_;
    button.buttonWidth = canvasWidth / 2;
    button.buttonHeight = canvasHeight / 8;
    button.buttonPosition = {canvasWidth / 4, y, 0};
    button.buttonText = Main::getLangLabel(label);
    button.aTextColor = color;
    button.aTextColorClicked = color;
    button.StartCreate();
}

// Shared by createCover() and openSlotView(), so the waiting picture is requested ahead at the
// size its cover has.
engine::Vec2 StartScreen_Script::coverSize() const { return {canvasWidth + 50, canvasHeight}; }

engine::Node& StartScreen_Script::createCover(const std::string& name, const std::string& sprite) {
    engine::Node& cover = engine::Node::create(name, &node());
    cover.size = coverSize();
    cover.addComponent<engine::ui::Image>().setSprite(sprite);
    // Covers start inactive. The waiting image's active state also tells update() and
    // changeScreen() whether the story is already on its way.
    cover.setActive(false);
    return cover;
}

void StartScreen_Script::update() {
    // While the waiting animation covers the screen the story is on its way: a choice made
    // now would take the animation away and turn the story's opening into another choice.
    const bool takesChoices = MouseClickingEnable && !waitingAnimationImage->activeSelf();
    if (!Main::ButtonClicked.empty() && Main::ButtonClicked.find("button") != std::string::npos) {
        Main::PlayClick("raw/click5434");
        // Emptied even when choices are not taken, so a press made too early is dropped and does
        // not act later.
        std::string clicked = std::exchange(Main::ButtonClicked, std::string());
        if (takesChoices) {
            buttonName = std::move(clicked);
            changeScreen();
        }
    }

    // The old count is compared before it grows: with a maximum of 3, counting from 0, the values
    // 0 to 3 pass and the fifth frame changes the picture.
    if (updateBackgroundAnimation_count++ > updateBackgroundAnimation_max) {
        updateBackgroundAnimation_count = 0;
        showNextBackgroundPicture();
    }

    // A count of 0 means the animation is idle and stays 0. changeScreen() starts it by setting 1,
    // and each picture change goes back to 1, not 0, to keep it running.
    if (updateWaittingAnimation_count >= 1 && updateWaittingAnimation_count++ > updateWaittingAnimation_max) {
        updateWaittingAnimation_count = 1;
        showNextWaitingPicture();
    }

    const engine::Input& in = engine::input();
    if (takesChoices && (in.keyDown(engine::Key::Return) || in.keyDown(engine::Key::KeypadEnter))) {
        buttonName = "button1";
        changeScreen();
    }
}

void StartScreen_Script::showNextBackgroundPicture() {
    backgroundAnimationCountUp = nextPictureNumber(backgroundAnimationCountUp, kBackgroundPictures);
    showPicture(*img, backgroundPicture, backgroundAnimationCountUp, kBackgroundPictures);
}

void StartScreen_Script::showNextWaitingPicture() {
    waittingAnimationCountUp = nextPictureNumber(waittingAnimationCountUp, kWaitingPictures);
    showPicture(*waitingAnimationImage->getComponent<engine::ui::Image>(), waitingPicture, waittingAnimationCountUp,
                kWaitingPictures, storyPictures_);
}

void StartScreen_Script::changeScreen() {
    if (buttonName == "button1") {
        openSlotView();
    } else if (buttonName == "button1_2") {
        if (!waitingAnimationImage->activeSelf()) {
            // The first call covers the screen with the waiting animation; the delayed
            // second call opens the story.
            waitingAnimationBackground->setActive(true);
            waitingAnimationImage->setActive(true);
            updateWaittingAnimation_count = 1;
            // The story's first picture and sound are decoded while the animation plays.
            const StoryOpening opening = storyOpening();
            storyPictures_ = opening.pictures;
            if (!opening.sound.empty()) engine::audio().clipAhead(opening.sound);
            showPicture(*waitingAnimationImage->getComponent<engine::ui::Image>(), waitingPicture,
                        waittingAnimationCountUp, kWaitingPictures, storyPictures_);
            // Runs this method again with buttonName still "button1_2", since update() takes no
            // choices while the waiting image is active. That second call finds the image active
            // and opens the story. The return below keeps the covers from being hidden at the end
            // of this first call.
            invoke(&StartScreen_Script::changeScreen, kStoryWaitSeconds);
            return;
        }
        startStoryAfterWaiting();
    } else if (buttonName == "button2") {
        node().destroy();
        openCardMap();
        MouseClickingEnable = true;
    } else if (buttonName == "button3") {
        node().destroy();
        openActionMap();
        MouseClickingEnable = true;
    } else if (buttonName == "button4") {
        openWebSite();
    }
    waitingAnimationImage->setActive(false);
    waitingAnimationBackground->setActive(false);
}

void StartScreen_Script::openSlotView() {
    // A slot chosen there starts the waiting animation: its first picture is decoded meanwhile.
    layer_->expectPicture({waitingPicture(waittingAnimationCountUp), coverSize(), true});
    auto self = engine::refOf(*this);
    // The talune:: prefix is needed because the member function of the same name hides the free
    // one. The callback holds a reference, not this, and does nothing if the screen has gone by
    // the time the slot view closes.
    talune::openSlotView(node(), [self](bool slotChosen) {
        StartScreen_Script* screen = self.get();
        if (!screen) return;
        if (slotChosen) {
            screen->buttonName = "button1_2";
            screen->changeScreen();
        }
        // Runs whether or not a slot was chosen. After a choice, the active waiting image still
        // blocks further presses, because update() checks both conditions.
        screen->preMouseClickingEnableDelay(0.5);
    });
}

void StartScreen_Script::startStoryAfterWaiting() {
    node().destroy();
    openStoryScreen();
    MouseClickingEnable = true;
}

void StartScreen_Script::openWebSite() {
    Main::AnalyticsEventSet("click_about_us");
    const std::string link = webSiteLink(Main::buildSetting("web_site"), Main::storedLanguage(), Main::resultEncoding);
    Main::openLink(link);
    // A quick second press must not open the site twice.
    MouseClickingEnable = false;
    invoke(&StartScreen_Script::MouseClickingEnableDelay, 1.0);
}

void StartScreen_Script::preMouseClickingEnableDelay(double aSecond) {
    invoke(&StartScreen_Script::MouseClickingEnableDelay, aSecond);
}

void StartScreen_Script::MouseClickingEnableDelay() { MouseClickingEnable = true; }

} // namespace talune
