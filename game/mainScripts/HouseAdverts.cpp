/*
 * Stands in for an advert network with an interstitial made of the game's own UI nodes. A load for
 * a known unit yields a HouseAdvert handle, and nothing is drawn until its show is called. The
 * close button and the handle's destroy both reach the advert through a Ref that they test first,
 * so either may come after the other.
 */
#include "game/mainScripts/HouseAdverts.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/platform/BuildConfig.h"
#include "engine/services/Deliver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"

namespace talune {
namespace {

// Above every screen of the game.
constexpr int kAdvertSortOrder = 1000;

engine::Node& uiChild(const std::string& name, engine::Node& parent, engine::Vec2 size, engine::Vec2 position) {
    engine::Node& node = engine::Node::create(name, &parent);
    node.size = size;
    node.localPosition = engine::Vec3{position.x, position.y, 0};
    return node;
}

// Good for one showing: closing the advert does not reset shown_, so another showing needs another
// load.
class HouseAdvert : public engine::AdvertHandle {
public:
    bool canShow() const override { return !shown_ && !destroyed_; }

    void show() override {
        if (!canShow()) return;
        // Set before the nodes are made, so a second call cannot build a second advert, even if
        // this one fails partway.
        shown_ = true;
        engine::Node& advert = engine::Node::create("HouseAdvert");
        auto& layer = advert.addComponent<engine::ui::UILayer>();
        layer.sortOrder = kAdvertSortOrder;
        const float w = layer.width();
        const float h = layer.height();

        // The backdrop takes every press, so nothing under the advert is reached.
        engine::Node& backdrop = uiChild("advertBackdrop", advert, {w, h}, {0, 0});
        backdrop.addComponent<engine::ui::Image>().color = engine::Color{0, 0, 0, 0.92f};
        backdrop.addComponent<engine::ui::Button>();

        // Four fifths of the height, centred, which leaves a tenth clear above and below.
        engine::Node& picture = uiChild("advertPicture", advert, {w, h * 0.8f}, {0, 0});
        auto& image = picture.addComponent<engine::ui::Image>();
        image.setSprite("drawable/firstscreenbackgroundeay1");
        image.preserveAspect = true;

        // On a layer of 1800 by 900 the side is 100 and the centre is at (800, 350), so the button
        // keeps 50 units from both edges.
        const float side = std::min(w, h) / 9;
        engine::Node& close = uiChild("advertClose", advert, {side, side}, {w / 2 - side, h / 2 - side});
        close.addComponent<engine::ui::Image>().color = engine::Color{1, 1, 1, 0.85f};
        // The handler holds the Ref and not the handle, because the caller may release the handle
        // while the advert is still on screen.
        auto weakAdvert = advert.ref();
        close.addComponent<engine::ui::Button>().onClick.add([weakAdvert] {
            if (auto* node = weakAdvert.get()) node->destroy();
        });
        auto& cross = uiChild("advertCloseText", close, {side, side}, {0, 0}).addComponent<engine::ui::Text>();
        cross.text = "X";
        cross.fontPath = "fonts/Burbank Big Condensed";
        cross.fontSize = static_cast<int>(side * 0.7f);
        cross.color = engine::Color{0, 0, 0, 1};
        cross.alignment = engine::ui::TextAlignment::MiddleCenter;
        node_ = weakAdvert;
    }

    void destroy() override {
        // Also blocks a later show: destroying a handle that was never shown finds no node but
        // makes canShow false.
        destroyed_ = true;
        if (auto* node = node_.get()) node->destroy();
    }

private:
    bool shown_ = false;
    bool destroyed_ = false;
    engine::Ref<engine::Node> node_;
};

} // namespace

// The queue is kept by reference and must outlive this object.
HouseAdverts::HouseAdverts(std::set<std::string> units, engine::MainThreadQueue& queue)
    : units_(std::move(units)), queue_(queue) {}

void HouseAdverts::initialise(std::function<void()> done) {
    // Handed to the queue instead of being called here; an empty callback is not posted.
    if (done) queue_.post(std::move(done));
}

// The outcome is settled at once but delivered after kLoadFrames, and a failure takes the same
// path as a success. The callback owns both done and the result and does not capture this object.
void HouseAdverts::loadInterstitial(std::string_view unitId, LoadDone done) {
    engine::AdvertLoadResult result;
    if (units_.contains(std::string(unitId))) result.advert = std::make_shared<HouseAdvert>();
    else result.error = "no house advert for the unit \"" + std::string(unitId) + "\"";
    engine::deliverAfterFrames(queue_, kLoadFrames, [done = std::move(done), result = std::move(result)] { done(result); });
}

std::set<std::string> houseAdvertUnits(const engine::BuildConfig& build) {
    std::set<std::string> units;
    // The settings' values are collected, not their keys, and two settings with the same unit
    // leave one entry.
    for (const auto& [key, value] : build.values())
        if (key.starts_with("ad_unit_") && !value.empty()) units.insert(value);
    return units;
}

} // namespace talune
