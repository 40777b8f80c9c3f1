// The world as the renderer draws it: pixels of a 200 x 200 software renderer under a
// camera that shows 2 x 2 world units, so one unit is 100 pixels and a picture at 100
// pixels per unit is drawn at its own size. Every case runs both ways the renderer draws
// sprites: copied straight into the surface it is given, and through the renderer.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/Assets.h"
#include "engine/render/FittedPictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteStore.h"
#include "engine/text/TextShaper.h"
#include "engine/testing/ScratchFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayer.h"
#include "engine/world/Camera.h"
#include "engine/world/MadeTexture.h"
#include "engine/world/WorldSprite.h"
#include "engine/world/WorldText.h"

namespace fs = std::filesystem;
using engine::Color;
using engine::Node;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using engine::world::WorldSprite;
using engine::world::WorldText;

namespace {

struct Rgb {
    int r, g, b;
    // GoogleTest compares with this operator, so a pixel matches only when all three channels are
    // equal; cases that need leeway compare single channels with EXPECT_NEAR instead.
    friend bool operator==(Rgb, Rgb) = default;
};
// GoogleTest finds this operator through the argument's namespace and uses it to print a failed
// comparison as (255, 0, 0) rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// Hands back a new surface that the caller must free; save() does so for the fixture. Fills are
// painted in list order, so a later one covers an earlier one. A rectangle of width 0, written {},
// stands for the whole surface, because SDL_FillRect fills everything when its rectangle is null.
SDL_Surface* picture(int w, int h, std::vector<std::pair<SDL_Rect, Rgb>> fills) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (auto& [rect, c] : fills)
        SDL_FillRect(s, rect.w ? &rect : nullptr,
                     SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), 255));
    return s;
}

// Pictures: "pics/red" 40 x 40; "pics/quarters" 40 x 40 in four colours; "pics/sheet"
// 20 x 20 cut into 2 x 2 frames of red, green, blue and white at 10 pixels per unit;
// "pics/grey" a grayscale material; the DejaVu font.
class WorldRendering : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "pics");
        fs::create_directories(root_ / "fonts");
        // The throwing form of copy_file: on a machine without the font at this path every case of
        // the fixture fails here, not only those that draw text.
        fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root_ / "fonts/DejaVuSans.ttf");
        save(picture(40, 40, {{{}, kRed}}), "pics/red");
        save(picture(40, 40, {{{0, 0, 20, 20}, kRed}, {{20, 0, 20, 20}, kGreen}, {{0, 20, 20, 20}, kBlue},
                              {{20, 20, 20, 20}, kWhite}}),
             "pics/quarters");
        save(picture(20, 20, {{{0, 0, 10, 10}, kRed}, {{10, 0, 10, 10}, kGreen}, {{0, 10, 10, 10}, kBlue},
                              {{10, 10, 10, 10}, kWhite}}),
             "pics/sheet");
        root_.write("pics/sheet.json", R"({"pixelsPerUnit": 10, "grid": [2, 2, 4]})");
        root_.write("pics/grey.material.json", R"({"effect": "grayscale"})");
        resources_ = std::make_unique<engine::Resources>(root_.path());
        // The asset code keeps this pointer outside the fixture, so TearDown has to take it back
        // before resources_ is destroyed.
        engine::render::useAssetResources(resources_.get());
        // Four bytes a pixel, which at() relies on when it reads the surface as an array of
        // Uint32.
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        // A software renderer draws into the memory of target_, so the tests can read finished
        // pixels straight from the surface on both drawing paths.
        sdl_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        camera_.tag = engine::world::Camera::kMainTag;
        camera_.addComponent<engine::world::Camera>().orthographicHalfHeight = 1;
    }
    // The order matters: the engine's renderer works on sdl_, and sdl_ draws into target_, so each
    // goes before what it uses. The member objects are destroyed only after this has run.
    void TearDown() override {
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(target_);
        engine::render::useAssetResources(nullptr);
    }

    // Takes over the surface and frees it. The path has no extension, so the same string serves
    // here and in setSprite(). The folder must exist already, which is why SetUp creates "pics"
    // first.
    void save(SDL_Surface* s, const std::string& path) {
        IMG_SavePNG(s, (root_ / (path + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }

    // The picture's path doubles as the node's name. The component is returned by reference so a
    // case can change it between draws, and its node is reached through node(). A position's z is
    // its depth: larger is farther from the camera.
    WorldSprite& sprite(const std::string& picture, Vec3 position, int order = 0, Node* parent = nullptr) {
        Node& node = scene_.createNode(picture, parent);
        node.localPosition = position;
        auto& s = node.addComponent<WorldSprite>();
        s.setSprite(picture);
        s.sortingOrder = order;
        return s;
    }

    WorldText& text(const std::string& content, Vec3 position, engine::world::TextAnchor anchor) {
        Node& node = scene_.createNode("text");
        node.localPosition = position;
        auto& t = node.addComponent<WorldText>();
        t.text = content;
        // One path names both the font and its material, so plain text draws in its own colour.
        // The material case replaces materialPath alone and leaves the font in place.
        t.fontPath = t.materialPath = "fonts/DejaVuSans";
        t.fontSize = 40;
        t.characterSize = 0.1f;  // 40 font pixels make 0.4 units: 40 screen pixels
        t.anchor = anchor;
        return t;
    }

    // The renderer is made on the first draw and kept for the rest of the case. A second draw
    // therefore also checks that a changed sprite, text or camera shows up in a renderer that has
    // already drawn the earlier state. Handing over target_ selects copying into the surface, and
    // a null selects drawing through the renderer.
    void draw() {
        if (!renderer_) renderer_ = std::make_unique<engine::render::Renderer>(sdl_, GetParam() ? target_ : nullptr);
        renderer_->draw(scene_);
    }

    // The pixel at a world point, the camera standing at the origin.
    Rgb at(Vec2 world) const {
        // floor and not a plain cast, which rounds towards zero: -0.005 becomes -1 and so pixel
        // 99, where a cast would give pixel 100 and make the two columns beside the centre answer
        // for the same side. Both coordinates must lie from -1 up to but not including 1, since
        // nothing checks the bounds.
        const int x = 100 + static_cast<int>(std::floor(world.x * 100));
        // World y grows upwards and surface rows grow downwards, so y 0 is row 99, y 0.5 is row 49
        // and y -1 is row 199.
        const int y = 99 - static_cast<int>(std::floor(world.y * 100));
        Uint8 r, g, b;
        // The pitch is the length of a row in bytes; divided by 4 it gives the row's length in
        // Uint32 pixels.
        SDL_GetRGB(static_cast<const Uint32*>(target_->pixels)[y * target_->pitch / 4 + x], target_->format, &r, &g, &b);
        return {r, g, b};
    }

    engine::ScratchFolder root_;
    std::unique_ptr<engine::Resources> resources_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<engine::render::Renderer> renderer_;
    Scene scene_;
    // Must stay below scene_: members are initialised in the order they are declared, and this one
    // calls into the scene.
    Node& camera_ = scene_.createNode("Main Camera");
};

TEST_P(WorldRendering, SpritesStandWhereTheCameraLooksAtTheirPixelSize) {
    sprite("pics/red", {0.5f, 0.25f, 3});
    draw();
    // The sprite is centred on its position, so it covers x 0.3 to 0.7 and y 0.05 to 0.45. The
    // points that follow lie one hundredth of a unit inside or outside those edges.
    EXPECT_EQ(at({0.5f, 0.25f}), kRed);
    EXPECT_EQ(at({0.31f, 0.06f}), kRed) << "40 pixels wide at 100 pixels per unit: 0.4 units";
    EXPECT_EQ(at({0.29f, 0.25f}), kBlack);
    EXPECT_EQ(at({0.5f, 0.46f}), kBlack);
    // From here at() gives points relative to the camera, since it takes the camera to be at the
    // origin. The sprite now fills 0.2 units to each side of the centre, and the point that was
    // red before lies outside it.
    camera_.localPosition = {0.5f, 0.25f, 0};
    draw();
    EXPECT_EQ(at({0, 0}), kRed) << "the camera moved onto the sprite";
    EXPECT_EQ(at({0.5f, 0.25f}), kBlack);
}

// A sheet frame is one unit wide and the red picture 0.4, so the centre shows what is on top of
// all three, while x 0.3 lies beyond the red's edge at 0.2 and shows which sheet is on top.
TEST_P(WorldRendering, SortingOrderThenDepthThenSceneOrder) {
    sprite("pics/sheet", {0, 0, 1}).frame = 1;      // green, nearest
    sprite("pics/sheet", {0, 0, 9}).frame = 2;      // blue, farthest
    sprite("pics/red", {0, 0, 30}, 1);              // highest order, on top despite its depth
    draw();
    EXPECT_EQ(at({0, 0}), kRed);
    EXPECT_EQ(at({0.3f, 0}), kGreen) << "outside the small red: the nearer of the two sheets";
    scene_.createNode("later").localPosition = {};
    // Order 0 and depth 1 equal those of the green sheet, so only the place in the scene can
    // decide, and the node created later is drawn on top.
    sprite("pics/sheet", {0, 0, 1}).frame = 3;      // white, same keys as the green, later
    draw();
    EXPECT_EQ(at({0.3f, 0}), kWhite);
}

TEST_P(WorldRendering, SheetFramesAtTheSidecarsPixelsPerUnit) {
    WorldSprite& sheet = sprite("pics/sheet", {0, 0, 5});
    const Rgb frames[] = {kRed, kGreen, kBlue, kWhite};
    for (int frame = 0; frame < 4; ++frame) {
        sheet.frame = frame;
        draw();
        // Two opposite corners are read, each 0.05 units inside the edge. The frame is enlarged
        // tenfold, from 10 to 100 pixels, and a cut that took in part of a neighbouring frame
        // would show another colour at one of them.
        EXPECT_EQ(at({0.45f, -0.45f}), frames[frame]) << "a frame of 10 pixels at 10 per unit fills one unit";
        EXPECT_EQ(at({-0.45f, 0.45f}), frames[frame]);
    }
    EXPECT_EQ(at({0.55f, 0}), kBlack);
}

// Two upper corners are enough to tell the placements apart: with four different colours, no two
// of the eight ways to turn and mirror a square share both.
struct PlacementCase {
    const char* name;
    // Counterclockwise when positive: at 90 the green upper right quarter arrives at the upper
    // left.
    float degrees;
    // Flips apply to the picture before the turn. Mirrored, the quarters read green, red above
    // white, blue; a quarter turn then brings red to the upper left and blue to the upper right.
    // Turning first and mirroring afterwards would give white and green.
    bool flipX, flipY;
    Rgb upperLeft, upperRight;  // what the screen shows there
};


// "pics/quarters": red upper left, green upper right, blue lower left, white lower right.
// Copied into the surface, upright placements and quarter turns come from fitted frames and
// the others from geometry; every way must agree on where each part of the picture goes.
const PlacementCase kPlacements[] = {
    PlacementCase{"upright", 0, false, false, kRed, kGreen},
    PlacementCase{"quarterTurn", 90, false, false, kGreen, kWhite},
    PlacementCase{"halfTurn", 180, false, false, kWhite, kBlue},
    PlacementCase{"threeQuarterTurns", 270, false, false, kBlue, kRed},
    PlacementCase{"quarterTurnBack", -90, false, false, kBlue, kRed},
    PlacementCase{"mirrored", 0, true, false, kGreen, kRed},
    PlacementCase{"upsideDown", 0, false, true, kBlue, kWhite},
    PlacementCase{"mirroredQuarterTurn", 90, true, false, kRed, kBlue},
    PlacementCase{"upsideDownQuarterTurn", 90, false, true, kWhite, kGreen},
    PlacementCase{"bothWaysHalfTurn", 180, true, true, kRed, kGreen}};

TEST_P(WorldRendering, PartsOfThePictureGoWhereTheTransformPutsThem) {
    WorldSprite& quarters = sprite("pics/quarters", {0, 0, 5});
    for (const PlacementCase& c : kPlacements) {
        // All three settings are assigned for each case because one sprite serves the whole table;
        // a setting left out would carry over from the case before.
        quarters.node().localRotation = c.degrees;
        quarters.flipX = c.flipX;
        quarters.flipY = c.flipY;
        draw();
        EXPECT_EQ(at({-0.1f, 0.1f}), c.upperLeft) << c.name;
        EXPECT_EQ(at({0.1f, 0.1f}), c.upperRight) << c.name;
        // The picture reaches 0.2 units from its centre at every quarter turn. Turned by 45
        // degrees, its corner would reach 0.28 and colour this point.
        EXPECT_EQ(at({0.25f, 0}), kBlack) << c.name;
    }
}

TEST_P(WorldRendering, OtherTurnsAreDrawnTurned) {
    sprite("pics/quarters", {0, 0, 5}).node().localRotation = 45;
    draw();
    // The centre of each quarter lies 0.1 units across and 0.1 up or down, which is 0.14 from the
    // middle. Turned by 45 degrees, these four centres land on the axes at that distance.
    EXPECT_EQ(at({-0.14f, 0}), kRed) << "the upper left quarter turned to the left";
    EXPECT_EQ(at({0, 0.14f}), kGreen);
    EXPECT_EQ(at({0, -0.14f}), kBlue);
    EXPECT_EQ(at({0.14f, 0}), kWhite);
    // The turned square holds the points whose x and y distances add up to at most 0.28; here they
    // add up to 0.36.
    EXPECT_EQ(at({-0.18f, 0.18f}), kBlack) << "the old corner is left empty";
}

TEST_P(WorldRendering, MaterialsAndColourChangeThePixelsAndAMissingMaterialDrawsNothing) {
    WorldSprite& red = sprite("pics/red", {-0.5f, 0, 5});
    red.setMaterial("pics/grey");
    WorldSprite& faded = sprite("pics/red", {0.5f, 0, 5});
    faded.color = {0, 1, 1, 0.5f};
    draw();
    const Rgb grey = at({-0.5f, 0});
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // Red counts for 0.299 in the usual luma weights, and 0.299 times 255 is about 76. The leeway
    // of 2 absorbs rounding, which may differ between the two drawing paths.
    EXPECT_NEAR(grey.r, 76, 2) << "the weight of red in grey";
    EXPECT_EQ(at({0.5f, 0}), kBlack) << "red times cyan is black, half over black";
    faded.color = {1, 1, 1, 0.5f};
    draw();
    // Half of 255 over a black background, give or take rounding.
    EXPECT_NEAR(at({0.5f, 0}).r, 128, 2);
    // A material that can't be found makes the sprite vanish instead of falling back to its plain
    // red.
    red.setMaterial("pics/no-such-material");
    draw();
    EXPECT_EQ(at({-0.5f, 0}), kBlack);
}

TEST_P(WorldRendering, MadeTexturesDrawTheirColourInTheWorldAndInTheUi) {
    const std::string cyan = engine::world::makeTexture(50, 50, {0, 1, 1, 1});
    sprite(cyan, {-0.5f, 0.5f, 5});
    Node& layer = scene_.createNode("Layer");
    layer.addComponent<engine::ui::UILayer>();
    Node& image = scene_.createNode("image", &layer);
    // The layer's own units match screen pixels here, counted from the centre with y upwards: 50
    // right and 50 down is the world point (0.5, -0.5).
    image.localPosition = {50, -50, 0};
    image.size = {20, 20};
    image.addComponent<engine::ui::Image>().setSprite(cyan);
    draw();
    EXPECT_EQ(at({-0.5f, 0.5f}), (Rgb{0, 255, 255}));
    EXPECT_EQ(at({-0.5f, 0.76f}), kBlack) << "50 pixels make half a unit";
    EXPECT_EQ(at({0.5f, -0.5f}), (Rgb{0, 255, 255}));
}

TEST_P(WorldRendering, TheWorldIsDrawnUnderTheUi) {
    // The high sorting order shows that it ranks sprites among themselves only and can't lift one
    // over a UI layer.
    sprite("pics/red", {0, 0, 1}, 1000);
    Node& layer = scene_.createNode("Layer");
    layer.addComponent<engine::ui::UILayer>();
    Node& image = scene_.createNode("cover", &layer);
    image.size = {10, 10};
    image.addComponent<engine::ui::Image>().color = {0, 0, 1, 1};
    draw();
    EXPECT_EQ(at({0, 0}), kBlue);
    // The cover reaches 5 pixels from the centre, or 0.05 units, so this point lies outside it but
    // within the red's 0.2.
    EXPECT_EQ(at({0.1f, 0.1f}), kRed);
}

TEST_P(WorldRendering, OnlyWhatTheMainCameraSeesIsDrawn) {
    // The sprites stand at -4.5, -3.5 and so on to 4.5. The view ends at -1 and 1, so only those
    // at -0.5 and 0.5 are inside; the next ones, at -1.5 and 1.5, end 0.3 units short of it.
    for (int i = 0; i < 10; ++i) sprite("pics/red", {static_cast<float>(i) - 4.5f, 0, 5});
    sprite("pics/red", {0, 0, -1});  // behind the camera
    draw();
    EXPECT_EQ(renderer_->world().drawnCount(), 2u) << "two of the ten reach the screen";
    EXPECT_EQ(at({-0.5f, 0}), kRed);
    // Switching off the component is enough: the node keeps its main tag, yet no longer counts as
    // the main camera.
    camera_.getComponent<engine::world::Camera>()->setEnabled(false);
    draw();
    EXPECT_EQ(renderer_->world().drawnCount(), 0u) << "no main camera, no world";
    EXPECT_EQ(at({-0.5f, 0}), kBlack);
}

TEST_P(WorldRendering, FrameAnimationsFollowTheScenesFrames) {
    WorldSprite& sheet = sprite("pics/sheet", {0, 0, 5});
    // At 30 pictures a second and 60 scene frames, each picture lasts two scene frames, so the two
    // steps below bring up the second one.
    sheet.animate({{"pics/sheet", 2}, {"pics/red", 0}}, 30);
    draw();
    EXPECT_EQ(at({0.45f, 0.45f}), kBlue);
    scene_.step();
    scene_.step();
    draw();
    EXPECT_EQ(at({0, 0}), kRed);
    // The red picture is only 0.4 units wide, so this corner of the former sheet frame must have
    // been cleared.
    EXPECT_EQ(at({0.45f, 0.45f}), kBlack);
}

// A full block glyph: ink from the left to the right of its advance.
const std::string kBlock = "\xe2\x96\x88";

TEST_P(WorldRendering, WorldTextsStandOnTheirAnchorInTheirColour) {
    WorldText& upperLeft = text(kBlock, {-0.9f, 0.9f, 2}, engine::world::TextAnchor::UpperLeft);
    upperLeft.color = {1, 1, 0, 1};
    text(kBlock, {0.9f, -0.9f, 2}, engine::world::TextAnchor::LowerRight);
    draw();
    EXPECT_EQ(at({-0.85f, 0.75f}), (Rgb{255, 255, 0})) << "below and right of the upper-left anchor";
    EXPECT_EQ(at({-0.95f, 0.75f}), kBlack) << "nothing left of it";
    EXPECT_EQ(at({0.85f, -0.75f}), kWhite) << "above and left of the lower-right anchor";
    EXPECT_EQ(at({0.95f, -0.75f}), kBlack);
    EXPECT_EQ(at({0, 0}), kBlack);
}

TEST_P(WorldRendering, WorldTextsTakeTheirMaterialOrNothing) {
    WorldText& label = text(kBlock, {0, 0, 2}, engine::world::TextAnchor::MiddleCenter);
    label.color = {1, 0, 0, 1};
    label.materialPath = "pics/grey";
    draw();
    const Rgb grey = at({0, 0});
    EXPECT_EQ(grey.r, grey.g);
    // The text's colour goes in before the material: red ink turned grey gives 76 in each channel.
    // Coloured afterwards, the white ink would have stayed white in grey and come out red.
    EXPECT_NEAR(grey.r, 76, 2);
    label.materialPath = "fonts/Missing";
    draw();
    EXPECT_EQ(at({0, 0}), kBlack);
    label.materialPath = "";
    draw();
    EXPECT_EQ(at({0, 0}), kRed) << "no material: the font's own";
}

TEST_P(WorldRendering, TextGrowsWithTheNodesScaleAndTheCharacterSize) {
    WorldText& label = text(kBlock, {0, 0, 2}, engine::world::TextAnchor::MiddleCenter);
    draw();
    EXPECT_EQ(at({0, 0.15f}), kWhite);
    EXPECT_EQ(at({0, 0.35f}), kBlack);
    label.node().localScale = {2, 2, 1};
    draw();
    EXPECT_EQ(at({0, 0.35f}), kWhite);
    // Set back so that the character size alone accounts for the growth that follows.
    label.node().localScale = {1, 1, 1};
    label.characterSize = 0.2f;
    draw();
    EXPECT_EQ(at({0, 0.35f}), kWhite);
    label.characterSize = 0.1f;
    label.node().localScale = {3, 1, 1};
    draw();
    EXPECT_EQ(at({0.3f, 0}), kWhite) << "stretched across";
    EXPECT_EQ(at({0, 0.25f}), kBlack) << "but no taller";
}

TEST_P(WorldRendering, AFitBoxBreaksTheLinesAtItsWidthAndShrinksTheTextToItsHeight) {
    const std::string blocks = kBlock + " " + kBlock + " " + kBlock;
    WorldText& label = text(blocks, {-0.9f, 0.9f, 2}, engine::world::TextAnchor::UpperLeft);
    draw();
    EXPECT_EQ(at({-0.3f, 0.75f}), kWhite) << "without a box: one line";
    // The box hangs from the upper-left anchor, from x -0.9 to -0.4. Its height of 2 leaves room
    // for three lines, so this step tests the breaking without any shrinking.
    label.fitBox = {0.5f, 2};
    draw();
    EXPECT_EQ(at({-0.3f, 0.75f}), kBlack) << "a block a line in half a unit";
    EXPECT_EQ(at({-0.85f, 0.75f}), kWhite);
    EXPECT_EQ(at({-0.85f, 0.3f}), kWhite) << "the second line below the first";
    // The box now ends at y 0.4. Three lines at full size would not fit, since the second alone
    // reached down to 0.3 before.
    label.fitBox = {0.5f, 0.5f};
    draw();
    // Read closer to the anchor than before, because the shrunken blocks are smaller.
    EXPECT_EQ(at({-0.87f, 0.87f}), kWhite);
    for (const float y : {0.35f, 0.2f, 0.0f}) EXPECT_EQ(at({-0.85f, y}), kBlack) << "nothing below the box at " << y;
}

// One scene of every kind of world drawing at once, as a player would see them together:
// three overlapping sprites sorted by order and then depth, a sheet frame, a sprite through a
// grey material and tinted, and texts in English and in Arabic (shaped for display). With
// TALUNE_TEST_SCREENSHOTS naming a folder, the picture is saved there to be looked at.
TEST_P(WorldRendering, EveryKindOfWorldDrawingInOneScene) {
    sprite("pics/red", {-0.6f, 0.6f, 5});
    sprite("pics/quarters", {-0.45f, 0.45f, 5}, 1);
    WorldSprite& blue = sprite("pics/sheet", {-0.35f, 0.65f, 1});  // nearer than the red
    blue.frame = 2;
    // Scaled to 0.3 units, the sheet frame overlaps both the red and the quarters, so one small
    // area holds all three sprites.
    blue.node().localScale = {0.3f, 0.3f, 1};
    WorldSprite& white = sprite("pics/sheet", {0.5f, 0.5f, 5});
    white.frame = 3;
    white.node().localScale = {0.4f, 0.4f, 1};
    WorldSprite& tinted = sprite("pics/quarters", {0.5f, -0.1f, 5});
    tinted.setMaterial("pics/grey");
    // On a sprite the colour is applied after the material: the red quarter becomes grey 76, then
    // about (76, 46, 15). Tinting first would leave three equal channels.
    tinted.color = {1, 0.6f, 0.2f, 1};
    text("Talune", {0, -0.45f, 2}, engine::world::TextAnchor::MiddleCenter).color = {0.68f, 0.88f, 0.68f, 1};
    WorldText& arabic = text(engine::shapeForDisplay("\u062a\u0627\u0644\u0648\u0646"), {0, -0.75f, 2},
                             engine::world::TextAnchor::MiddleCenter);
    arabic.color = {1, 1, 0, 1};
    draw();
    if (const char* folder = std::getenv("TALUNE_TEST_SCREENSHOTS")) {
        // The name differs for the two drawing paths, so their pictures stand side by side instead
        // of one overwriting the other.
        const std::string name = std::string("world_scene_") + (GetParam() ? "copied" : "rendered") + ".png";
        IMG_SavePNG(target_, (fs::path(folder) / name).string().c_str());
    }
    EXPECT_EQ(at({-0.75f, 0.75f}), kRed) << "the red alone";
    EXPECT_EQ(at({-0.45f, 0.72f}), kBlue) << "over the red by depth";
    // A point where all three sprites overlap. It lies above and right of the quarters' centre,
    // hence green.
    EXPECT_EQ(at({-0.42f, 0.55f}), kGreen) << "the quarters over both by order";
    EXPECT_EQ(at({0.5f, 0.5f}), kWhite) << "the sheet's last frame";
    const Rgb warmGrey = at({0.45f, -0.05f});
    EXPECT_GT(warmGrey.r, warmGrey.g) << "grey of the red quarter, tinted";
    EXPECT_GT(warmGrey.g, warmGrey.b);
    EXPECT_GT(warmGrey.b, 0);
    // Steps about one pixel at a time and counts exact matches, so the softened edges of letters
    // are left out and only full ink counts. The corners passed in must stay within the range that
    // at() can read.
    auto inkIn = [&](float fromX, float toX, float fromY, float toY, Rgb colour) {
        int found = 0;
        for (float y = fromY; y < toY; y += 0.01f)
            for (float x = fromX; x < toX; x += 0.01f) found += at({x, y}) == colour;
        return found;
    };
    // The colour is the text's 0.68 and 0.88 times 255, which is 173.4 and 224.4, cut to whole
    // numbers.
    EXPECT_GT(inkIn(-0.5f, 0.5f, -0.6f, -0.3f, Rgb{173, 224, 173}), 40) << "the English text";
    EXPECT_GT(inkIn(-0.5f, 0.5f, -0.9f, -0.6f, Rgb{255, 255, 0}), 40) << "the Arabic text";
}

// Fitted copies are kept within their bound, the newest always kept.
TEST(FittedPictures, StayWithinTheirBoundAndDropWhatShowsNothing) {
    engine::ScratchFolder root;
    SDL_Surface* red = picture(40, 40, {{{}, kRed}});
    IMG_SavePNG(red, (root / "red.png").string().c_str());
    SDL_FreeSurface(red);
    const engine::Resources resources(root.path());
    engine::render::useAssetResources(&resources);
    // This local hides the picture() helper from here on, so surfaces have to be made above it.
    const auto* picture = engine::render::SpriteStore::shared().picture("red");
    ASSERT_NE(picture, nullptr);
    // Room for three copies of 20 x 20 at four bytes a pixel, 4800 bytes.
    engine::render::FittedPictures fitted(3 * 20 * 20 * 4);
    using Request = engine::render::FittedPictures::Request;
    const auto first = fitted.fitted(Request{picture, {0, 0, 40, 40}, 20, 20});
    EXPECT_EQ(fitted.fitted(Request{picture, {0, 0, 40, 40}, 20, 20}).surface, first.surface) << "kept";
    EXPECT_EQ(first.inked.w, 20);
    // The copies take 1680, 1760, 1840 and 1920 bytes. The last two make 3760 and fit, but a third
    // would bring the sum to 5520, so two remain.
    for (int size = 21; size < 25; ++size) fitted.fitted(Request{picture, {0, 0, 40, 40}, size, 20});
    EXPECT_LE(fitted.bytes(), 3u * 20 * 20 * 4);
    EXPECT_EQ(fitted.count(), 2u);
    // 640000 bytes exceed the bound by themselves. All older copies are dropped and this one
    // stays, which is why the count below is 1.
    EXPECT_EQ(fitted.fitted(Request{picture, {0, 0, 40, 40}, 400, 400}).inked.w, 400) << "too large, kept all the same";
    EXPECT_EQ(fitted.count(), 1u);
    const std::string clear = engine::world::makeTexture(8, 8, {1, 1, 1, 0});
    const auto nothing = fitted.fitted(Request{engine::render::SpriteStore::shared().picture(clear), {0, 0, 8, 8}, 8, 8});
    EXPECT_EQ(nothing.surface, nullptr) << "a picture that shows nothing draws nothing";
    // The resources are local to this test, so the shared pointer must be cleared before they go
    // out of scope.
    engine::render::useAssetResources(nullptr);
}

// Runs each case once per drawing path. The generator's names appear in the test names, so they
// must be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, WorldRendering, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& copied) {
                             return copied.param ? "CopiedIntoTheSurface" : "ThroughTheRenderer";
                         });

} // namespace
