/*
 * Runs a review flow as a five-star dialog of our own. requestReviewFlow hands out an id;
 * launchReviewFlow checks it, then either answers with an error or builds the dialog. The click
 * handlers hold the launch until close completes it, and dialog_ makes a second launch fail while
 * one is open. The rating goes to lastRating_ and the log, not into the launch result.
 */
#include "engine/services/RatingDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/services/OverlayKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusRules.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
const Color kPanel = Color::fromHex("#1c2340");
const Color kFrame = Color::fromHex("#ade0ae");
const Color kLit = Color::fromHex("#f6b73c");
const Color kUnlit = Color::fromHex("#4a5170");
const Color kText = Color::fromHex("#f4efe6");
const std::string kFlowPrefix = "rating-dialog-";

std::string starName(int i) { return "Star" + std::to_string(i); }

// A star drawn as two squares, one turned by 45 degrees: an eight-pointed star that needs
// no picture and no glyph.
void drawStar(Node& star) {
    // Each square is 0.62 of the star's box. Turned by 45 degrees it spans its diagonal, about
    // 0.88 of the box, so the points stay inside.
    for (float turn : {0.0f, 45.0f}) {
        Node& square = overlay::panel("points", star, star.size * 0.62f, {0, 0}, kUnlit);
        square.localRotation = turn;
    }
}
} // namespace

// Wraps the fixed look in a function, so both constructors lead to the same code in build.
RatingDialog::RatingDialog(RatingDialogLook look, MainThreadQueue& queue)
    : RatingDialog([look = std::move(look)] { return look; }, queue) {}

RatingDialog::RatingDialog(std::function<RatingDialogLook()> lookWhenOpened, MainThreadQueue& queue)
    : lookWhenOpened_(std::move(lookWhenOpened)), queue_(queue) {}

AsyncPtr<ReviewRequestResult> RatingDialog::requestReviewFlow() {
    ReviewRequestResult result;
    result.info.flowId = kFlowPrefix + std::to_string(++requests_);
    auto async = makeAsync<ReviewRequestResult>();
    // Completed from the queue, so the caller already holds the result object when the answer
    // comes.
    queue_.post([async, result] { async->complete(result); });
    return async;
}

AsyncPtr<ReviewLaunchResult> RatingDialog::launchReviewFlow(const ReviewInfo& info) {
    auto launch = makeAsync<ReviewLaunchResult>();
    // Only the prefix is compared, so a launch does not use an id up.
    if (!info.flowId.starts_with(kFlowPrefix)) {
        const ReviewLaunchResult refused{true, "the review flow \"" + info.flowId + "\" was not requested here"};
        queue_.post([launch, refused] { launch->complete(refused); });
    } else if (dialog_) {
        const ReviewLaunchResult busy{true, "the rating dialog is already shown"};
        queue_.post([launch, busy] { launch->complete(busy); });
    } else {
        build(launch);
    }
    return launch;
}

void RatingDialog::build(const AsyncPtr<ReviewLaunchResult>& launch) {
    // Asked for at each opening, so the texts can differ from one dialog to the next.
    look_ = lookWhenOpened_();
    Node& root = overlay::createOverlay("RatingDialog", look_.sortOrder, {0, 0, 0, 0.6f});
    const float side = std::min(root.size.x, root.size.y);
    const float w = side * 0.8f, h = side * 0.55f;
    // The 8 extra units show as a border of 4 on each side of the panel.
    Node& frame = overlay::panel("RatingFrame", root, {w + 8, h + 8}, {0, 0}, kFrame);
    Node& panel = overlay::panel("RatingPanel", frame, {w, h}, {0, 0}, kPanel);
    Node& question = overlay::child("RatingQuestion", panel, {w * 0.9f, h * 0.25f}, {0, h * 0.3f});
    overlay::label("RatingQuestionText", question, question.size, look_.question, look_.fontPath, kText);
    const float star = w / 6;
    for (int i = 1; i <= 5; ++i) {
        // i - 3 runs from -2 to 2, which puts the third star in the middle. With w = 600 a star is
        // 100 wide and the centres lie at -210, -105, 0, 105 and 210; the outer edges, at 260,
        // stay within the panel's 300.
        Node& s = overlay::panel(starName(i), panel, {star, star}, {(static_cast<float>(i) - 3) * star * 1.05f, 0},
                                 {0, 0, 0, 0});
        drawStar(s);
        auto& button = s.addComponent<ui::Button>();
        // Pressing lights the stars and the click then closes with that rating. The handlers keep
        // this, so the RatingDialog must outlive the buttons.
        button.onPointerDown.add([this, i] { light(i); });
        button.onClick.add([this, i, launch] { close(i, launch); });
    }
    Node& notNow = overlay::panel("NotNow", panel, {w * 0.45f, h * 0.2f}, {0, -h * 0.32f}, kUnlit);
    overlay::label("NotNowText", notNow, notNow.size, look_.notNow, look_.fontPath, kText);
    notNow.addComponent<ui::Button>().onClick.add([this, launch] { close(0, launch); });
    // Back answers as "Not now" does, as a phone's own review dialog closes on it.
    notNow.addComponent<ui::WayBack>();
    dialog_ = root.ref();
}

void RatingDialog::light(int stars) {
    Node* root = dialog_.get();
    if (!root) return;
    // Depends on the names and nesting made in build; a change there must be made here too. Each
    // child of a star needs an Image, as the loop below uses it unchecked.
    Node* panel = root->childNamed("RatingFrame")->childNamed("RatingPanel");
    for (int i = 1; i <= 5; ++i)
        for (const auto& points : panel->childNamed(starName(i))->children())
            points->getComponent<ui::Image>()->color = i <= stars ? kLit : kUnlit;
}

// Zero stars means "Not now".
void RatingDialog::close(int stars, const AsyncPtr<ReviewLaunchResult>& launch) {
    if (Node* root = dialog_.get()) root->destroy();
    dialog_.reset();
    lastRating_ = stars;
    logDebug(stars > 0 ? "rating dialog: " + std::to_string(stars) + " stars" : "rating dialog: not now");
    // Comes last, so whatever the completion sets off finds the dialog closed and the new rating
    // in place.
    launch->complete({});
}

} // namespace engine
