/*
 * Draws scenes with SDL's software renderer into a 200 x 200 surface in memory and reads single
 * pixels back, and measures and lays out text with real fonts. The fixture first fills a scratch
 * folder with fonts, pictures and materials, makes it the source of assets, and then opens the
 * renderer; a test builds a scene, draws it and compares colours at layer points. Counts of cached
 * textures show what was made and what was spared. Assets and font fallbacks are reached through
 * shared state, so the fixture withdraws its assets at the end and the fallback test sets the list
 * it needs.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/FontCache.h"
#include "engine/render/FontRuns.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/platform/Resources.h"
#include "engine/render/Assets.h"
#include "engine/testing/ScratchFolder.h"
#include "engine/ui/Caret.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "test_ui_support.h"

namespace fs = std::filesystem;
using engine::Node;
using engine::Scene;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::Text;

namespace {

// SetUp copies these from the system, and fs::copy_file throws when one is absent, so every test
// of the fixture needs all three installed.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kDevanagari = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf";

struct Rgba {
    int r, g, b, a;
};

// Resources in a scratch folder: the DejaVu fonts, a framed picture with a nine-slice
// border (10 green pixels round a white centre) and a grayscale material.
class RenderFixture : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "fonts");
        fs::create_directories(root_ / "pics");
        fs::copy_file(kDejaVu, root_ / "fonts/DejaVuSans.ttf");
        fs::copy_file(kDejaVuBold, root_ / "fonts/DejaVuSans-Bold.ttf");
        fs::copy_file(kDevanagari, root_ / "fonts/NotoSansDevanagari.ttf");
        writeFramePicture(root_ / "pics/frame.png");
        // The side file shares the picture's name. Each temporary stream closes at the end of its
        // statement, so the text is on disk before Resources is made.
        std::ofstream(root_ / "pics/frame.json") << R"({"border": [10, 10, 10, 10]})";
        std::ofstream(root_ / "pics/grey.material.json") << R"({"effect": "grayscale"})";
        resources_ = std::make_unique<engine::Resources>(root_.path());
        // Only a plain pointer is handed over; the fixture stays the owner and has to keep
        // resources_ alive for as long as assets may be asked for.
        engine::render::useAssetResources(resources_.get());

        // RGBA32 puts the bytes in the order r, g, b, a on every platform, which at() relies on
        // when it reads the pixels.
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        input_.setScreenSize(200, 200);
    }
    void TearDown() override {
        // The renderer draws into target_, so it goes before the surface. In the same way the
        // shared asset pointer is cleared before the Resources it points to is destroyed.
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(target_);
        engine::render::useAssetResources(nullptr);
        resources_.reset();
    }

    static void writeFramePicture(const fs::path& file) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        SDL_Rect centre{10, 10, 10, 10};
        SDL_FillRect(s, &centre, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    }

    // The pixel at a layer point of the 200 x 200 screen.
    Rgba at(Vec2 layerPoint) const {
        // Layer y points up and surface rows run down: (-90, 80) becomes column 10, row 20. The
        // surface covers x from -100 to 99 and y from -99 to 100. Rows are pitch bytes apart,
        // which may be more than 200 * 4.
        const int x = 100 + static_cast<int>(layerPoint.x), y = 100 - static_cast<int>(layerPoint.y);
        const auto* p = static_cast<const Uint8*>(target_->pixels) + y * target_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // Each call makes a new renderer, so its textures are not carried over to the next draw. Tests
    // that count textures build their own and keep it.
    void draw(Scene& scene) {
        engine::render::Renderer renderer(sdl_);
        renderer.draw(scene);
    }

    // With no sprite set, the image draws as a plain rect in the given colour. The node is
    // returned so that a test can turn it.
    Node& coloured(Scene& scene, Node& parent, Vec2 position, Vec2 size, engine::Color colour) {
        Node& node = ui_test::imageNode(scene, "box", parent, position, size);
        node.getComponent<Image>()->color = colour;
        return node;
    }

    engine::ScratchFolder root_;
    std::unique_ptr<engine::Resources> resources_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    engine::Input input_;
};

// A tolerance of 2 absorbs rounding in blending, such as half of 255 giving 127 or 128. Alpha is
// not compared.
void expectColour(Rgba actual, Rgba expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 2) << what;
    EXPECT_NEAR(actual.g, expected.g, 2) << what;
    EXPECT_NEAR(actual.b, expected.b, 2) << what;
}

TEST_F(RenderFixture, LayersDrawCentredWithMasksClipping) {
    Scene scene;
    Node& layer = scene.createNode("Layer");
    layer.addComponent<engine::ui::UILayer>();
    coloured(scene, layer, {0, 0}, {100, 100}, {1, 0, 0, 1});
    Node& window = scene.createNode("window", &layer);
    // The mask covers x from -70 to -30 and y from 30 to 70, while the blue box in it reaches 50
    // each way. (-20, 20) is in the box but past the mask, so the red box shows there.
    window.localPosition = {-50, 50, 0};
    window.size = {40, 40};
    window.addComponent<engine::ui::Mask>();
    coloured(scene, window, {0, 0}, {100, 100}, {0, 0, 1, 1});
    // Upright, the square would reach 20 each way and hold the point 18 right and 18 up. Turned by
    // 45 degrees, its edge satisfies |x| + |y| = 28.3, and 18 + 18 = 36 is outside.
    Node& half = coloured(scene, layer, {60, -60}, {40, 40}, {1, 1, 1, 0.5f});
    half.localRotation = 45;
    draw(scene);
    expectColour(at({10, 10}), {255, 0, 0, 255}, "the red box in the middle");
    expectColour(at({-50, 50}), {0, 0, 255, 255}, "the masked box inside its mask");
    expectColour(at({-20, 20}), {255, 0, 0, 255}, "the masked box outside its mask");
    expectColour(at({-90, -90}), {0, 0, 0, 255}, "nothing drawn: the clear colour");
    expectColour(at({60, -60}), {128, 128, 128, 255}, "half white over black");
    expectColour(at({60 + 18, -60 + 18}), {0, 0, 0, 255}, "the turned box leaves its old corner");
}

// A plain opaque rect over the whole screen hides what was drawn before it, which is then
// not drawn at all (its pictures are not even made into textures); what comes after it is.
// Only such a rect counts: seen through, turned, clipped or a pixel short, it hides nothing.
TEST_F(RenderFixture, ACoverOfTheWholeScreenSparesDrawingWhatItHides) {
    struct Case {
        const char* what;
        Vec2 size;
        float alpha;
        float turn;
        bool masked;
        bool hides;
    };
    // Each row after the first breaks one condition alone. The turned square still covers the
    // whole screen, since 300 x 300 stays 300 x 300 after 90 degrees, and yet must not count as a
    // cover.
    const Case cases[] = {
        {"opaque, over the whole screen", {220, 200}, 1, 0, false, true},
        {"seen through a little", {220, 200}, 0.99f, 0, false, false},
        {"turned", {300, 300}, 1, 90, false, false},
        {"a pixel short of the screen", {199, 200}, 1, 0, false, false},
        {"inside a mask", {220, 200}, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Node& below = scene.createNode("Below");
        below.addComponent<engine::ui::UILayer>();
        // This is the only picture in the scene, so the count of pictures tells whether this image
        // was drawn or skipped.
        ui_test::imageNode(scene, "picture", below, {0, 0}, {60, 60}).getComponent<Image>()->setSprite("pics/frame");
        Node& above = scene.createNode("Above");
        above.addComponent<engine::ui::UILayer>().sortOrder = 1;
        Node* parent = &above;
        if (c.masked) {
            parent = &scene.createNode("mask", &above);
            // As large as the cover, the mask cuts nothing off on the screen; being inside a mask
            // is enough to rule the cover out.
            parent->size = {220, 200};
            parent->addComponent<engine::ui::Mask>();
        }
        coloured(scene, *parent, {0, 0}, c.size, {0, 0, 1, c.alpha}).localRotation = c.turn;
        coloured(scene, above, {50, 50}, {20, 20}, {1, 0, 0, 1});
        engine::render::Renderer renderer(sdl_);
        renderer.draw(scene);
        // The texture is made when the picture is first drawn, so zero means the renderer never
        // reached it. Looking at pixels alone could not tell, as the cover hides the picture
        // either way.
        EXPECT_EQ(renderer.textures().pictureCount(), c.hides ? 0u : 1u);
        if (c.hides) expectColour(at({0, 0}), {0, 0, 255, 255}, "the cover over the hidden picture");
        expectColour(at({50, 50}), {255, 0, 0, 255}, "what comes after the cover");
    }
}

TEST_F(RenderFixture, SlicedPicturesKeepTheirFrameAndMaterialsRecolour) {
    Scene scene;
    Node& layer = scene.createNode("Layer");
    layer.addComponent<engine::ui::UILayer>();
    // The panel spans x from -80 to 80 and y from 10 to 70. With 10 units of frame the white
    // centre runs from -70 to 70 and from 20 to 60, so (68, 58) is just inside it and (75, 65) in
    // a corner.
    Node& panel = ui_test::imageNode(scene, "panel", layer, {0, 40}, {160, 60});
    Image& image = *panel.getComponent<Image>();
    image.setSprite("pics/frame");
    image.type = engine::ui::ImageType::Sliced;
    // Not sliced, so the 30 pixel picture is doubled to 60 and its frame becomes 20 wide. The
    // point at x -25 is 5 in from the left edge, well within the green.
    Node& tinted = ui_test::imageNode(scene, "tinted", layer, {0, -50}, {60, 60});
    tinted.getComponent<Image>()->setSprite("pics/frame");
    tinted.getComponent<Image>()->setMaterial("pics/grey");
    draw(scene);
    expectColour(at({-75, 40}), {0, 255, 0, 255}, "left edge: 10 pixels of frame");
    expectColour(at({-65, 40}), {255, 255, 255, 255}, "inside the frame");
    expectColour(at({68, 58}), {255, 255, 255, 255}, "the centre stretches to where the corners begin");
    expectColour(at({75, 65}), {0, 255, 0, 255}, "a corner");
    expectColour(at({0, 65}), {0, 255, 0, 255}, "top edge");
    const Rgba grey = at({-25, -50});
    EXPECT_EQ(grey.r, grey.g) << "grayscale: the green frame turns grey";
    EXPECT_EQ(grey.g, grey.b);
    // The black clear colour has equal channels as well; a bright value proves that the picture
    // was drawn.
    EXPECT_GT(grey.g, 100);
}

// A yellow text of full blocks in a 200 x 200 label filling the screen.
Text& blockText(Scene& scene, const std::string& blocks) {
    Node& layer = scene.createNode("Layer");
    layer.addComponent<engine::ui::UILayer>();
    Node& label = scene.createNode("label", &layer);
    label.size = {200, 200};
    Text& text = label.addComponent<Text>();
    text.text = blocks;
    text.fontPath = "fonts/DejaVuSans";
    text.fontSize = 40;
    text.color = {1, 1, 0, 1};
    text.alignment = engine::ui::TextAlignment::UpperLeft;
    return text;
}

// The full block character, three bytes in UTF-8. Its ink fills the cell, so a sampled pixel
// cannot fall between the strokes of a letter.
const std::string kFullBlock = "\xe2\x96\x88";

TEST_F(RenderFixture, TextIsDrawnInItsColourWhereItsAlignmentPutsIt) {
    Scene scene;
    Text& text = blockText(scene, kFullBlock + kFullBlock);
    draw(scene);
    expectColour(at({-90, 80}), {255, 255, 0, 255}, "top left: yellow ink");
    expectColour(at({90, -80}), {0, 0, 0, 255}, "bottom right: nothing");
    text.alignment = engine::ui::TextAlignment::LowerRight;
    text.shadows.push_back({{-30, 0}, {0, 0, 1, 1}});
    // Both draws go to the same surface, so black at the old place also shows that a draw clears
    // what the one before it left.
    draw(scene);
    expectColour(at({90, -80}), {255, 255, 0, 255}, "bottom right: the text");
    expectColour(at({-90, 80}), {0, 0, 0, 255}, "top left: empty");
}

// The caret is drawn over its text in the text's colour, apart from the last letter, and
// only in the shown half of its blink.
TEST_F(RenderFixture, TheCaretStandsAfterTheTextWhileItsFieldTakesTheKeys) {
    Scene scene;
    Text& text = blockText(scene, kFullBlock);
    // The field has a node of its own away from the label and serves only to hold the focus; the
    // caret joins it to the text.
    auto& field = scene.createNode("field").addComponent<engine::ui::InputField>();
    const engine::ui::Caret& caret = engine::ui::Caret::attach(text, field);
    engine::render::TtfFontMetrics metrics;
    // The place is computed with the font's real metrics instead of being written down. The label
    // is centred on the layer, so points in its rect are layer points too and can go straight to
    // at().
    const engine::Rect place = engine::ui::caretRect(text, text.node().size, metrics);
    const Vec2 middle = place.centre, gap{place.left() - 1, place.centre.y};
    draw(scene);
    expectColour(at(middle), {0, 0, 0, 255}, "no focus: no caret");
    field.activate();
    ASSERT_TRUE(caret.shownAt(scene.frame()));
    draw(scene);
    expectColour(at(middle), {255, 255, 0, 255}, "focused: the caret, yellow as its text");
    expectColour(at(gap), {0, 0, 0, 255}, "apart from the block");
    expectColour(at({-90, 80}), {255, 255, 0, 255}, "the text itself is drawn as before");
    // Thirty steps move the frame counter into the hidden half of the blink; the assertion below
    // stops the test if that timing ever changes.
    for (int i = 0; i < 30; ++i) scene.step();
    ASSERT_FALSE(caret.shownAt(scene.frame()));
    draw(scene);
    expectColour(at(middle), {0, 0, 0, 255}, "the hidden half of the blink");
}

TEST_F(RenderFixture, ASideMarginKeepsTheTextOffBothEdgesOfItsRect) {
    Scene scene;
    Text& text = blockText(scene, kFullBlock);
    // The text now starts at x -70, between the two points sampled; aligned right it ends at 70,
    // and the same points mirrored serve again.
    text.sideMargin = 30;
    draw(scene);
    expectColour(at({-95, 80}), {0, 0, 0, 255}, "left edge: inside the margin, nothing");
    expectColour(at({-60, 80}), {255, 255, 0, 255}, "just past the margin: the text");
    text.alignment = engine::ui::TextAlignment::UpperRight;
    draw(scene);
    expectColour(at({95, 80}), {0, 0, 0, 255}, "right edge: inside the margin, nothing");
    expectColour(at({60, 80}), {255, 255, 0, 255}, "just before the margin: the text");
}

TEST_F(RenderFixture, ScreenshotWritesWhatWasDrawn) {
    Scene scene;
    Node& layer = scene.createNode("Layer");
    layer.addComponent<engine::ui::UILayer>();
    coloured(scene, layer, {0, 0}, {50, 50}, {0, 1, 0, 1});
    draw(scene);
    const fs::path file = root_ / "shot.png";
    engine::render::savePng(sdl_, file.string());
    // Loading the file again shows that it is a readable image of the whole screen's size.
    SDL_Surface* read = IMG_Load(file.string().c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 200);
    EXPECT_EQ(read->h, 200);
    SDL_FreeSurface(read);
    // A folder that does not exist has to end in an exception, so that a lost screenshot does not
    // pass unnoticed.
    EXPECT_THROW(engine::render::savePng(sdl_, (root_ / "no/such/dir/shot.png").string()), std::runtime_error);
}

TEST_F(RenderFixture, BestFitWithARealFontIsTheLargestThatFits) {
    engine::render::TtfFontMetrics metrics;
    // This text has no node; the layout needs only the rect and the metrics passed to it.
    Text text;
    text.text = "Hello there, traveller";
    text.fontPath = "fonts/DejaVuSans";
    text.bestFit = true;
    text.minSize = 6;
    text.maxSize = 80;
    const Vec2 rect{300, 50};
    const auto& fitted = text.layout(rect, metrics);
    EXPECT_LE(fitted.size.x, rect.x + 0.5f);
    EXPECT_LE(fitted.size.y, rect.y + 0.5f);
    // Above minSize, so the result was found by the search and is not just its lower bound.
    EXPECT_GT(fitted.fontSize, 6);
    // With both limits equal the search has no choice and lays the text out at that one size, even
    // if it overflows. Fitted is a reference, so its size is read before layout is called again.
    text.minSize = text.maxSize = fitted.fontSize + 1;
    const auto& larger = text.layout(rect, metrics);
    EXPECT_TRUE(larger.size.x > rect.x + 0.5f || larger.size.y > rect.y + 0.5f) << "one size more does not fit";
}

TEST_F(RenderFixture, BoldUsesABoldFaceAsItIsAndEmboldensARegularOne) {
    engine::render::TtfFontMetrics metrics;
    using engine::ui::TextStyle;
    const std::string word = "Lantern";
    const float regular = metrics.width({"fonts/DejaVuSans", 30, TextStyle::Normal}, word);
    const float emboldened = metrics.width({"fonts/DejaVuSans", 30, TextStyle::Bold}, word);
    const float boldFace = metrics.width({"fonts/DejaVuSans-Bold", 30, TextStyle::Normal}, word);
    const float boldFaceBold = metrics.width({"fonts/DejaVuSans-Bold", 30, TextStyle::Bold}, word);
    EXPECT_GT(emboldened, regular);
    // Exact equality is meant: the style adds nothing to a face that is already bold, whereas the
    // regular face above grows wider.
    EXPECT_EQ(boldFaceBold, boldFace) << "a bold face is not made bolder";
    EXPECT_EQ(metrics.width({"fonts/NoSuchFont", 30, TextStyle::Normal}, word), 0) << "a missing font measures nothing";
}

TEST_F(RenderFixture, CharactersTheFontLacksComeFromTheFallbacks) {
    const engine::ui::FontKey latin{"fonts/DejaVuSans", 20, engine::ui::TextStyle::Normal};
    const std::string label = "Indian-\xe0\xa4\xad\xe0\xa4\xbe\xe0\xa4\xb0\xe0\xa4\xa4\xe0\xa5\x80\xe0\xa4\xaf";
    // The font cache is shared by the whole process, so the list is emptied here and not taken to
    // be empty.
    engine::render::FontCache::shared().setFallbacks({});
    EXPECT_EQ(engine::render::fontRuns(latin, label).size(), 1u) << "no fallback: one run, boxes and all";
    // The first fallback is the label's own font, which lacks the letters as before; the search
    // has to go on to the second.
    engine::render::FontCache::shared().setFallbacks({"fonts/DejaVuSans", "fonts/NotoSansDevanagari"});
    const auto runs = engine::render::fontRuns(latin, label);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Indian-");
    // "Indian-" is 7 bytes of ASCII, so the rest starts at byte 7, a character boundary.
    EXPECT_EQ(runs[1].text, label.substr(7));
    EXPECT_EQ(engine::render::fontRuns(latin, "Indian  ,; 12").size(), 1u) << "what the font has stays in one run";
    // RenderRuns writes this through a reference. Starting at -1 makes the check for 0 or more
    // prove that it was set.
    int raise = -1;
    SDL_Surface* line = engine::render::renderRuns(runs, raise);
    ASSERT_NE(line, nullptr);
    // Measuring and drawing must agree to within 2 pixels, or text placed by its measured width
    // would sit off its mark. The surface belongs to the caller, who frees it.
    EXPECT_NEAR(line->w, engine::render::runsWidth(runs), 2);
    EXPECT_GE(raise, 0);
    SDL_FreeSurface(line);
}

// A menu built hidden has its lines made in the frames before it shows, and shows nothing
// until then; the frame that shows it makes none.
TEST_F(RenderFixture, HiddenTextsHaveTheirLinesMadeAheadAndStayHidden) {
    Scene scene;
    Text& text = blockText(scene, kFullBlock + kFullBlock);
    Node& menu = text.node();
    menu.setActive(false);
    // One renderer serves both draws, because the line made while the menu is hidden lives in its
    // texture cache.
    engine::render::Renderer renderer(sdl_);
    renderer.draw(scene);
    EXPECT_EQ(renderer.textures().textLineCount(), 1u);
    expectColour(at({-90, 80}), {0, 0, 0, 255}, "hidden: the clear colour");
    menu.setActive(true);
    renderer.draw(scene);
    EXPECT_EQ(renderer.textures().textLineCount(), 1u) << "the line made ahead is the one drawn";
    expectColour(at({-90, 80}), {255, 255, 0, 255}, "shown: the yellow block");
}

TEST_F(RenderFixture, TextLinesAreCachedWithinTheirBound) {
    // Room for two lines. The cache is a local, so it is gone before TearDown destroys the
    // renderer it was made with.
    engine::render::TextureCache cache(sdl_, 2);
    const engine::ui::FontKey font{"fonts/DejaVuSans", 20, engine::ui::TextStyle::Normal};
    // Held by value, so the width can still be read at the end, when the third line has pushed one
    // out. The texture itself may be gone by then and is compared before that.
    const auto first = cache.textLine(font, "one");
    EXPECT_EQ(cache.textLine(font, "one").texture, first.texture) << "drawn again from the cache";
    cache.textLine(font, "two");
    cache.textLine(font, "three");
    EXPECT_EQ(cache.textLineCount(), 2u);
    EXPECT_GT(first.width, 0);
}

} // namespace
