#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// A screen-space overlay. Its node's size is the layer's size in screen pixels, one layer
// unit per pixel, centre (0, 0) at the centre of the screen, y up. The layer follows the
// screen size every frame unless a screen fixed it with setSize (a landscape window given
// an H x H layer draws it centred). Children are placed relative to the layer node itself:
// the transform of the layer node and of its parents does not move the layer.
class UILayer : public Component {
public:
    UILayer();
    ~UILayer() override;
    UILayer(const UILayer&) = delete;
    UILayer& operator=(const UILayer&) = delete;

    // Every layer on a node, in the order they were attached: the per-frame follow of the
    // screen size reaches them without walking every node of the scene.
    static const std::vector<UILayer*>& attached();

    int sortOrder = 0;
    float referencePixelsPerUnit = 100;

    // The layer's size now; a layer that follows the screen reads the current screen size.
    Vec2 size();
    float width() { return size().x; }
    float height() { return size().y; }
    // Fixes the size for good; the layer no longer follows the screen.
    void setSize(Vec2 size);
    bool sizeFixed() const { return fixed_; }
    // A layer wider than tall is fixed to a square of its height, so a layout made for a
    // portrait screen shows whole, centred, on a landscape one.
    void squareIfLandscape();

    // A picture a screen is about to show on this layer, in a box of the layer's units: the
    // renderer has it decoded ahead at that size, so that the frame that shows it need not
    // decode it. Taken by the renderer when it next draws the layer.
    struct ExpectedPicture {
        std::string path;
        Vec2 box;
        bool keepAspect = false;
    };
    void expectPicture(ExpectedPicture picture) { expected_.push_back(std::move(picture)); }
    std::vector<ExpectedPicture> takeExpectedPictures() { return std::exchange(expected_, {}); }

    // Called with the screen size once per frame by the event system and the renderer.
    void followScreen(Vec2 screenSize);

    // Layers with the same sort order draw in the order they were created.
    std::uint64_t creationIndex() const { return creationIndex_; }
    // Counts creations from the start again, as at program start; only while no layer lives.
    static void restartCreationOrder();

private:
    void onAttached() override;

    bool fixed_ = false;
    std::uint64_t creationIndex_;
    std::vector<ExpectedPicture> expected_;
};

// The layer whose space the node lives in: the nearest UILayer on the node or above it.
UILayer* layerOf(const Node& node);

} // namespace engine::ui
