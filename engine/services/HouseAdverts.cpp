/*
 * Serves interstitials drawn with the engine's own UI nodes. loadInterstitial decides at once
 * whether it knows the unit, but answers through the queue kLoadFrames later. The HouseAdvert it
 * hands out keeps its own copy of the look and builds its nodes only in show. Each advert can be
 * shown once, so showing another takes another load.
 */
#include "engine/services/HouseAdverts.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/platform/Resources.h"
#include "engine/render/Assets.h"
#include "engine/services/Deliver.h"
#include "engine/services/OverlayKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusRules.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayer.h"

namespace engine {
namespace {

const Color kNight = Color::fromHex("#1c2340");
const Color kTeal = Color::fromHex("#1f4e5f");
const Color kAmber = Color::fromHex("#f6b73c");
const Color kOffWhite = Color::fromHex("#f4efe6");

class HouseAdvert : public AdvertHandle {
public:
    explicit HouseAdvert(const HouseAdvertLook& look) : look_(look) {}

    // shown_ is not cleared on closing, so a closed advert stays unshowable.
    bool canShow() const override { return !shown_ && !destroyed_; }

    void show() override {
        if (!canShow()) return;
        shown_ = true;
        Node& root = overlay::createOverlay("HouseAdvert", look_.sortOrder, {0, 0, 0, 0.92f});
        const Vec2 screen = root.size;
        // The shorter side sets the sizes, so the panel fits a wide or a tall screen. At 1920 by
        // 1080 the frame is 928.8 square and the inside 885.6, which leaves a border of 21.6.
        const float side = std::min(screen.x, screen.y);
        if (render::assetResources().exists(ResourceKind::Picture, look_.picture)) {
            Node& picture = overlay::child("AdvertPicture", root, {screen.x, screen.y * 0.8f}, {0, 0});
            auto& image = picture.addComponent<ui::Image>();
            image.setSprite(look_.picture);
            image.preserveAspect = true;
        } else {
            // No picture: a framed panel in the game's night colours.
            Node& frame = overlay::panel("AdvertPanel", root, {side * 0.86f, side * 0.86f}, {0, 0}, kAmber);
            overlay::panel("AdvertPanelInside", frame, {side * 0.82f, side * 0.82f}, {0, 0}, kTeal);
        }
        if (!look_.title.empty()) {
            Node& band = overlay::panel("AdvertTitleBand", root, {screen.x, side * 0.16f}, {0, screen.y * 0.3f},
                                        {kNight.r, kNight.g, kNight.b, 0.85f});
            // overlay::panel gives its node an Image, so the pointer is not null. The band is only
            // decoration and should not take presses.
            band.getComponent<ui::Image>()->raycastTarget = false;
            overlay::label("AdvertTitle", band, band.size * 0.9f, look_.title, look_.fontPath, kOffWhite);
        }
        const float buttonSide = side / 9;
        // Positions count from the centre. At 1920 by 1080 the button is 120 wide with its centre
        // at (840, 420), which leaves a gap of 60 to both screen edges.
        Node& close = overlay::panel("CloseAdvert", root, {buttonSide, buttonSide},
                                     {screen.x / 2 - buttonSide, screen.y / 2 - buttonSide}, kOffWhite);
        overlay::label("CloseAdvertLabel", close, close.size, "X", look_.fontPath, kNight);
        // Held as a Ref and checked before use, because the button and destroy() can each remove
        // the node before the other runs.
        Ref<Node> shown = root.ref();
        close.addComponent<ui::Button>().onClick.add([shown] {
            if (Node* node = shown.get()) node->destroy();
        });
        close.addComponent<ui::WayBack>();
        node_ = shown;
    }

    void destroy() override {
        // Set even if the advert was not shown yet, so a later show does nothing.
        destroyed_ = true;
        if (Node* node = node_.get()) node->destroy();
    }

private:
    HouseAdvertLook look_;
    bool shown_ = false;
    bool destroyed_ = false;
    Ref<Node> node_;
};

} // namespace

HouseAdverts::HouseAdverts(std::set<std::string> units, HouseAdvertLook look, MainThreadQueue& queue)
    : units_(std::move(units)), look_(std::move(look)), queue_(queue) {}

void HouseAdverts::initialise(std::function<void()> done) {
    // An empty function is not posted, as calling it would throw std::bad_function_call.
    if (done) queue_.post(std::move(done));
}

void HouseAdverts::loadInterstitial(std::string_view unitId, LoadDone done) {
    AdvertLoadResult result;
    if (units_.contains(std::string(unitId))) result.advert = std::make_shared<HouseAdvert>(look_);
    else result.error = "no house advert for the unit \"" + std::string(unitId) + "\"";
    // Failures wait the same number of frames as successes. The closure owns the result, and the
    // error text holds a copy of unitId, so neither depends on the caller's string.
    deliverAfterFrames(queue_, kLoadFrames, [done = std::move(done), result = std::move(result)] { done(result); });
}

} // namespace engine
