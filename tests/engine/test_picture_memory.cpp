// Pictures cost the memory of the size they are drawn at: decoded no larger than their
// box (JPEGs from an eighth of their size up), decoded anew when the box grows, held
// within a byte budget and let go once a texture holds them; textures within a budget of
// their own; the next picture of an animation decoded ahead on a thread; pictures that stand
// still turned or mirrored drawn from copies, or decoded mirrored; opaque ones copied
// without blending. Hostile headers are refused before anything is decoded.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/Assets.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteStore.h"
#include "engine/testing/ScratchFolder.h"
#include "engine/ui/Image.h"
#include "test_ui_support.h"

namespace fs = std::filesystem;
using engine::Node;
using engine::Scene;
using engine::render::DrawnBox;
using engine::render::PictureError;
using engine::render::PixelSize;
using engine::render::SpriteStore;

namespace {

// A picture whose left half is red and right half blue, so that a scaled decode can be
// told from a cropped or mirrored one.
// A picture of a red and a blue half, opaque unless `alphas` gives the left half's, the
// right half's and a middle stripe's alpha.
void writeHalves(const fs::path& file, int w, int h, std::array<Uint8, 3> alphas = {255, 255, 255}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 230, 20, 20, alphas[0]));
    SDL_Rect right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 20, 20, 230, alphas[1]));
    SDL_Rect stripe{0, h / 3, w, h / 3};
    if (alphas[2] != 255) SDL_FillRect(s, &stripe, SDL_MapRGBA(s->format, 20, 230, 20, alphas[2]));
    if (file.extension() == ".jpg") IMG_SaveJPG(s, file.string().c_str(), 95);
    else IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// The first bytes of a PNG whose header claims a size, and nothing after it.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (std::uint32_t v : {w, h})
        for (int shift : {24, 16, 8, 0}) b += static_cast<char>(v >> shift & 0xff);
    b += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    return b;
}

// A JPEG start and a start-of-frame segment claiming a size.
std::string jpegHeader(int w, int h) {
    std::string b = "\xff\xd8";
    b += std::string("\xff\xe0\0\x04\0\0", 6);  // a short application segment first
    b += std::string("\xff\xc0\0\x11\x08", 5);
    b += static_cast<char>(h >> 8), b += static_cast<char>(h & 0xff);
    b += static_cast<char>(w >> 8), b += static_cast<char>(w & 0xff);
    b += std::string(12, '\x01');
    return b;
}

struct Rgb {
    int r, g, b;
};

// The largest difference between two screens, in one channel of one pixel.
int largestDifference(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    int largest = a.size() == b.size() ? 0 : 255;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}
Rgb pixel(SDL_Surface* s, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4), s->format,
               &r, &g, &b);
    return {r, g, b};
}

class PictureMemory : public testing::Test {
protected:
    void SetUp() override {
        writeHalves(folder_ / "pics/wide.png", 400, 200);
        writeHalves(folder_ / "pics/glass.png", 400, 200, {255, 128, 0});
        writeHalves(folder_ / "pics/tiny.png", 60, 30, {255, 128, 0});
        writeHalves(folder_ / "pics/photo.jpg", 800, 400);
        for (int i = 1; i <= 5; ++i) writeHalves(folder_ / ("pics/frame" + std::to_string(i) + ".jpg"), 320, 160);
        std::ofstream(folder_ / "pics/huge.png", std::ios::binary) << pngHeader(40000, 40000);
        std::ofstream(folder_ / "pics/tall.jpg", std::ios::binary) << jpegHeader(100, 40000);
        resources_ = std::make_unique<engine::Resources>(folder_.path());
        engine::render::useAssetResources(resources_.get());
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(target_);
        input_.setScreenSize(200, 200);
    }
    void TearDown() override {
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(target_);
        SpriteStore::shared().reset();
        engine::render::useAssetResources(nullptr);
    }

    std::vector<Uint8> screen() const {
        const auto* p = static_cast<const Uint8*>(target_->pixels);
        return {p, p + target_->pitch * target_->h};
    }

    engine::ScratchFolder folder_;
    const bool made_ = fs::create_directories(folder_ / "pics");
    std::unique_ptr<engine::Resources> resources_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    engine::Input input_;
};

TEST_F(PictureMemory, HeadersGiveTheSizeAndHostileOnesAreRefusedBeforeDecoding) {
    EXPECT_EQ(engine::render::pictureFileSize(folder_ / "pics/wide.png"), (PixelSize{400, 200}));
    EXPECT_EQ(engine::render::pictureFileSize(folder_ / "pics/photo.jpg"), (PixelSize{800, 400}));
    std::ofstream(folder_ / "pics/cut.png", std::ios::binary) << pngHeader(10, 10).substr(0, 18);
    const struct {
        const char* file;
        const char* said;
    } refused[] = {{"pics/huge.png", "40000 x 40000"}, {"pics/tall.jpg", "100 x 40000"}, {"pics/cut.png", "cut short"}};
    for (const auto& c : refused) {
        try {
            SDL_Surface* s = engine::render::decodePicture(folder_ / c.file, PixelSize{100, 100});
            SDL_FreeSurface(s);
            ADD_FAILURE() << c.file << " was decoded";
        } catch (const PictureError& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
    }
    // The store reads such a picture as absent, with the cause in the log, once.
    std::string logged;
    engine::setLogListener([&](engine::LogLevel, std::string_view line) { logged += std::string(line) + '\n'; });
    EXPECT_EQ(SpriteStore::shared().picture("pics/huge"), nullptr);
    EXPECT_EQ(SpriteStore::shared().picture("pics/huge"), nullptr);
    engine::resetLog();
    EXPECT_NE(logged.find("40000 x 40000"), std::string::npos) << logged;
    EXPECT_EQ(logged.find('\n'), logged.rfind('\n')) << "logged once: " << logged;
}

TEST_F(PictureMemory, DecodesAreNoLargerThanAskedAndKeepThePicture) {
    const struct {
        const char* file;
        std::optional<PixelSize> fit;
        PixelSize decoded;
    } cases[] = {
        {"pics/wide.png", PixelSize{100, 50}, {100, 50}},
        {"pics/wide.png", PixelSize{1000, 500}, {400, 200}},  // never scaled up
        {"pics/wide.png", std::nullopt, {400, 200}},
        {"pics/photo.jpg", PixelSize{100, 50}, {100, 50}},    // an eighth, exactly
        {"pics/photo.jpg", PixelSize{300, 100}, {300, 100}},  // from 3/8 (300 x 150), stretched
        {"pics/photo.jpg", PixelSize{90, 45}, {90, 45}},      // below an eighth, resampled
    };
    for (const auto& c : cases) {
        SDL_Surface* s = engine::render::decodePicture(folder_ / c.file, c.fit);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ((PixelSize{s->w, s->h}), c.decoded) << c.file;
        const Rgb left = pixel(s, s->w / 8, s->h / 2), right = pixel(s, s->w - 1 - s->w / 8, s->h / 2);
        EXPECT_GT(left.r, 200) << c.file << " left stays red";
        EXPECT_LT(left.b, 50) << c.file;
        EXPECT_GT(right.b, 200) << c.file << " right stays blue";
        EXPECT_LT(right.r, 50) << c.file;
        SDL_FreeSurface(s);
    }
}

TEST_F(PictureMemory, TheStoreDecodesAtTheLargestBoxAskedAndAnewWhenItGrows) {
    SpriteStore& store = SpriteStore::shared();
    const auto* picture = store.picture("pics/photo", "", DrawnBox{{200, 100}});
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 800);  // shapes are measured in the file's pixels
    SDL_Surface* small = store.pixels(*picture);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ((PixelSize{small->w, small->h}), (PixelSize{200, 100}));
    const unsigned version = picture->version;
    // A smaller box, or the same, changes nothing.
    store.picture("pics/photo", "", DrawnBox{{100, 100}, /*keepAspect=*/true});
    EXPECT_EQ(picture->version, version);
    EXPECT_EQ(store.pixels(*picture), small);
    // A larger one: decoded anew, at least half as large again.
    store.picture("pics/photo", "", DrawnBox{{220, 110}});
    EXPECT_NE(picture->version, version);
    SDL_Surface* larger = store.pixels(*picture);
    EXPECT_EQ((PixelSize{larger->w, larger->h}), (PixelSize{300, 150}));
    // Asked for without a box (a world sprite): the file's size from then on.
    store.picture("pics/photo");
    EXPECT_EQ(store.pixels(*picture)->w, 800);
    store.picture("pics/photo", "", DrawnBox{{10, 10}});
    EXPECT_EQ(store.pixels(*picture)->w, 800);
}

TEST_F(PictureMemory, PixelsStayWithinTheBudgetTheLeastRecentlyUsedGoingFirst) {
    SpriteStore& store = SpriteStore::shared();
    const std::size_t one = 320 * 160 * 4;
    store.setPixelBudget(3 * one);
    std::vector<const engine::render::SpritePicture*> frames;
    for (int i = 1; i <= 5; ++i) {
        frames.push_back(store.picture("pics/frame" + std::to_string(i)));
        ASSERT_NE(store.pixels(*frames.back()), nullptr);
        EXPECT_LE(store.pixelBytes(), 3 * one) << "after frame " << i;
    }
    EXPECT_EQ(frames[0]->surface, nullptr) << "the oldest went";
    EXPECT_EQ(frames[1]->surface, nullptr);
    EXPECT_NE(frames[4]->surface, nullptr);
    // Used again, the third is kept over the fourth when the first comes back.
    store.pixels(*frames[2]);
    SDL_Surface* again = store.pixels(*frames[0]);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->w, 320) << "decoded again, the same";
    EXPECT_NE(frames[2]->surface, nullptr);
    EXPECT_EQ(frames[3]->surface, nullptr);
}

TEST_F(PictureMemory, DrawingDecodesAtTheBoxAndLetsThePixelsGoForTheTexture) {
    Scene scene;
    Node& layer = scene.createNode("Layer");
    layer.addComponent<engine::ui::UILayer>();
    Node& node = ui_test::imageNode(scene, "photo", layer, {0, 0}, {100, 50});
    node.getComponent<engine::ui::Image>()->setSprite("pics/photo");
    engine::render::Renderer renderer(sdl_, target_);
    renderer.draw(scene);
    const auto* picture = SpriteStore::shared().picture("pics/photo", "", DrawnBox{{100, 50}});
    EXPECT_EQ(SpriteStore::shared().pixelBytes(), 0u) << "the texture holds the pixels";
    EXPECT_EQ(renderer.textures().pictureBytes(), 100u * 50 * 4);
    const unsigned version = picture->version;
    renderer.draw(scene);
    EXPECT_EQ(picture->version, version) << "drawn again from its texture";
    // The window grows: the picture is decoded for its new size, and its texture made anew.
    node.size = {200, 100};
    renderer.draw(scene);
    EXPECT_NE(picture->version, version);
    EXPECT_EQ(renderer.textures().pictureBytes(), 200u * 100 * 4);
    // What shows is the picture, red on the left and blue on the right.
    const auto* p = static_cast<const Uint8*>(target_->pixels) + 100 * target_->pitch;
    EXPECT_GT(p[20 * 4 + 2], 200) << "red at the left (ARGB8888: B, G, R, A in memory)";
    EXPECT_GT(p[180 * 4 + 0], 200) << "blue at the right";
}

TEST_F(PictureMemory, TexturesStayWithinTheirBudgetExceptThoseOfTheFrameUnderWay) {
    Scene scene;
    Node& layer = scene.createNode("Layer");
    layer.addComponent<engine::ui::UILayer>();
    auto& image = *ui_test::imageNode(scene, "frame", layer, {0, 0}, {160, 80}).getComponent<engine::ui::Image>();
    const std::size_t one = 160 * 80 * 4;
    engine::render::TextureCache textures(sdl_, 1024, 2 * one);
    for (int i = 1; i <= 5; ++i) {
        textures.beginFrame();
        image.setSprite("pics/frame" + std::to_string(i));
        const auto* picture = SpriteStore::shared().picture(image.spritePath(), "", DrawnBox{{160, 80}});
        ASSERT_NE(textures.picture(*picture), nullptr);
        EXPECT_LE(textures.pictureBytes(), 2 * one);
    }
    // Three drawn in one frame stay, over the budget, until the next frame needs room.
    textures.beginFrame();
    for (int i = 1; i <= 3; ++i)
        textures.picture(*SpriteStore::shared().picture("pics/frame" + std::to_string(i), "", DrawnBox{{160, 80}}));
    EXPECT_EQ(textures.pictureCount(), 3u);
    textures.beginFrame();
    textures.picture(*SpriteStore::shared().picture("pics/frame4", "", DrawnBox{{160, 80}}));
    EXPECT_EQ(textures.pictureCount(), 2u);
}

// A screen's first picture keeps a frame waiting for its decode; the pictures decoded ahead
// after it are let go before it, so that the screen's next opening finds it.
TEST_F(PictureMemory, TexturesThatKeptAFrameWaitingOutstayThoseDecodedAhead) {
    SpriteStore& store = SpriteStore::shared();
    const std::size_t one = 160 * 80 * 4;
    engine::render::TextureCache textures(sdl_, 1024, 2 * one);
    const auto frame = [&](int i) { return store.picture("pics/frame" + std::to_string(i), "", DrawnBox{{160, 80}}); };
    textures.beginFrame();
    ASSERT_FALSE(store.pixelsAtHand(*frame(1)));
    ASSERT_NE(textures.picture(*frame(1)), nullptr);
    for (int i = 2; i <= 5; ++i) {
        textures.beginFrame();
        ASSERT_NE(store.pixels(*frame(i)), nullptr);  // at hand, as if decoded ahead
        ASSERT_NE(textures.picture(*frame(i)), nullptr);
        EXPECT_TRUE(textures.holdsCurrent(*frame(1))) << "after frame " << i;
        EXPECT_LE(textures.pictureBytes(), 2 * one);
    }
    // Once only waited-for pictures are left, the least recently drawn of them goes.
    for (const char* path : {"pics/wide", "pics/photo"}) {
        textures.beginFrame();
        ASSERT_NE(textures.picture(*store.picture(path, "", DrawnBox{{160, 80}})), nullptr);
    }
    EXPECT_FALSE(textures.holdsCurrent(*frame(1)));
    EXPECT_EQ(textures.pictureCount(), 2u);
}

// A picture turned or mirrored that stands still is drawn from a copy once it has stood
// still a while; every frame shows what drawing it directly shows, over the screen's edge
// too: exactly for an opaque picture, whose copy is made by a faster path than one with
// clear texels. One that turns every frame is never copied. A picture scaled (decoded
// larger for a larger box) that reaches past the screen is copied too, exactly.
TEST_F(PictureMemory, StillTurnedOrMirroredPicturesDrawFromCopiesAsDirectly) {
    struct Case {
        const char* what;
        engine::Vec2 position;
        float turn;
        bool flipX, flipY;
        float alpha;
        bool still;
        const char* picture = "pics/wide";  // opaque
        // SDL's software renderer copies texels that have alpha with their alpha rounded
        // once more: such a copy may differ by as much in a channel.
        int allowed = 0;
        engine::Vec2 decodedFor{};  // a larger box the picture is decoded for
        bool copied = true;
    };
    const Case cases[] = {
        {"turned, inside the screen", {10, 5}, 30, false, false, 1, true},
        {"turned, over the left edge", {-90, 20}, 200, false, false, 1, true},
        {"upside down", {0, 0}, 0, false, true, 1, true},
        {"mirrored both ways, half seen through", {-30, -40}, 0, true, true, 0.5f, true},
        {"a picture with clear and half-clear texels, upside down", {0, 0}, 0, false, true, 1, true, "pics/glass", 2},
        {"the same turned", {10, 5}, 30, false, false, 1, true, "pics/glass", 2},
        {"turning every frame", {0, 0}, 10, false, false, 1, false},
        {"scaled down, over the left edge", {-60, 10}, 0, false, false, 1, true, "pics/wide", 0, {400, 200}},
        {"the same with clear texels, half seen through", {-60, 10}, 0, false, false, 0.5f, true, "pics/glass", 0,
         {400, 200}},
        {"scaled up (a smaller file), over the bottom edge", {5, -80}, 0, false, false, 1, true, "pics/tiny"},
        {"scaled down, inside the screen", {0, 0}, 0, false, false, 1, true, "pics/wide", 0, {400, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteStore::shared().reset();
        Scene scene;
        Node& layer = scene.createNode("Layer");
        auto& ui = layer.addComponent<engine::ui::UILayer>();
        if (c.decodedFor.x > 0) ui.expectPicture({c.picture, c.decodedFor, false});
        Node& node = ui_test::imageNode(scene, "wide", layer, c.position, {120, 60});
        auto& image = *node.getComponent<engine::ui::Image>();
        image.setSprite(c.picture);
        image.flipX = c.flipX, image.flipY = c.flipY;
        image.color.a = c.alpha;
        node.localRotation = c.turn;
        engine::render::Renderer kept(sdl_, target_);
        for (int frame = 1; frame <= static_cast<int>(engine::render::TurnedCopies::kFramesBeforeMirroredCopy) + 2; ++frame) {
            if (!c.still) node.localRotation = c.turn * static_cast<float>(frame);
            kept.draw(scene);
            const std::vector<Uint8> fromKept = screen();
            engine::render::Renderer fresh(sdl_, target_);  // its first frame draws every quad itself
            fresh.draw(scene);
            EXPECT_LE(largestDifference(fromKept, screen()), c.allowed) << "frame " << frame;
        }
        EXPECT_EQ(kept.textures().turnedCopies().bytes() > 0, c.still && c.copied);
    }
}

// A picture drawn mirrored left to right is decoded mirrored and copied upright: it shows
// what the renderer's own mirroring showed, the same picture drawn at the mirrored place
// with the whole screen mirrored.
TEST_F(PictureMemory, APictureDrawnMirroredIsDecodedMirroredAndShowsTheSame) {
    struct Case {
        const char* what;
        const char* picture;
        engine::Vec2 position;
        bool flipY, keepAspect;
        float alpha;
    };
    const Case cases[] = {
        {"opaque, in the middle", "pics/wide", {0, 0}, false, false, 1},
        {"over the left edge", "pics/wide", {-90, 20}, false, false, 1},
        {"clear and half-clear texels", "pics/glass", {15, -10}, false, false, 1},
        {"half seen through, upside down too", "pics/wide", {-30, -40}, true, false, 0.5f},
        {"its proportions kept in a taller box", "pics/photo", {20, 0}, false, true, 1},
    };
    const auto mirroredScreen = [&] {
        std::vector<Uint8> out = screen();
        for (int y = 0; y < target_->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(out.data() + y * target_->pitch);
            std::reverse(row, row + target_->w);
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Uint8> shown[2];
        for (int flipX = 0; flipX < 2; ++flipX) {
            SpriteStore::shared().reset();
            Scene scene;
            Node& layer = scene.createNode("Layer");
            layer.addComponent<engine::ui::UILayer>();
            const engine::Vec2 place{flipX ? c.position.x : -c.position.x, c.position.y};
            auto& image = *ui_test::imageNode(scene, "picture", layer, place, {120, 90}).getComponent<engine::ui::Image>();
            image.setSprite(c.picture);
            image.flipX = flipX, image.flipY = c.flipY;
            image.preserveAspect = c.keepAspect;
            image.color.a = c.alpha;
            engine::render::Renderer renderer(sdl_, target_);
            for (int frame = 0; frame < 3; ++frame) renderer.draw(scene);
            shown[flipX] = flipX ? screen() : mirroredScreen();
            const DrawnBox drawn{{120, 90}, c.keepAspect, flipX == 1};
            EXPECT_EQ(SpriteStore::shared().picture(c.picture, "", drawn)->mirrored, flipX == 1);
        }
        EXPECT_EQ(largestDifference(shown[0], shown[1]), 0);
    }
}

// Pictures whose every pixel is opaque are copied, not blended, where nothing fades or
// scales them; a picture with one clear pixel is blended wherever it is drawn.
TEST_F(PictureMemory, OnlyOpaquePicturesAreCopiedWithoutBlending) {
    writeHalves(folder_ / "pics/small.png", 100, 60);
    writeHalves(folder_ / "pics/small_glass.png", 100, 60, {255, 255, 0});
    struct Case {
        const char* picture;
        float alpha;
        Rgb expected;  // at the middle stripe's left
    };
    const Case cases[] = {
        {"pics/small", 1, {230, 20, 20}},
        {"pics/small_glass", 1, {40, 80, 120}},  // the clear stripe shows the background
        {"pics/small", 0.0f, {40, 80, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " at alpha " + std::to_string(c.alpha));
        SpriteStore::shared().reset();
        Scene scene;
        Node& layer = scene.createNode("Layer");
        layer.addComponent<engine::ui::UILayer>();
        auto& image = *ui_test::imageNode(scene, "picture", layer, {0, 0}, {100, 60}).getComponent<engine::ui::Image>();
        image.setSprite(c.picture);
        image.color.a = c.alpha;
        engine::render::Renderer renderer(sdl_, target_);
        renderer.clearColor = {40 / 255.0f, 80 / 255.0f, 120 / 255.0f, 1};
        renderer.draw(scene);
        // ARGB8888 on a little-endian machine: B, G, R, A in memory.
        const auto* p = static_cast<const Uint8*>(target_->pixels) + 100 * target_->pitch + 55 * 4;
        EXPECT_EQ(p[2], c.expected.r);
        EXPECT_EQ(p[1], c.expected.g);
        EXPECT_EQ(p[0], c.expected.b);
    }
}

// A picture a screen expects on its layer is decoded ahead at the box it will be shown in:
// the frame that shows it draws what it would have drawn, without a second decode.
TEST_F(PictureMemory, AnExpectedPictureIsDecodedAtItsBoxAndDrawsTheSame) {
    std::vector<Uint8> shown[2];
    for (int expected = 0; expected < 2; ++expected) {
        SpriteStore::shared().reset();
        Scene scene;
        Node& layerNode = scene.createNode("Layer");
        auto& layer = layerNode.addComponent<engine::ui::UILayer>();
        engine::render::Renderer renderer(sdl_, target_);
        if (expected) layer.expectPicture({"pics/photo", {150, 90}, true});
        renderer.draw(scene);
        EXPECT_TRUE(layer.takeExpectedPictures().empty()) << "taken by the renderer";
        Node& node = ui_test::imageNode(scene, "photo", layerNode, {0, 0}, {150, 90});
        node.getComponent<engine::ui::Image>()->setSprite("pics/photo");
        node.getComponent<engine::ui::Image>()->preserveAspect = true;
        renderer.draw(scene);
        shown[expected] = screen();
        EXPECT_EQ(SpriteStore::shared().picture("pics/photo", "", DrawnBox{{150, 90}, true})->version, 0u);
    }
    EXPECT_TRUE(shown[0] == shown[1]);
}

// The next picture decoded ahead draws exactly as one decoded when it is shown.
TEST_F(PictureMemory, APictureDecodedAheadDrawsTheSameAsOneDecodedWhenShown) {
    std::vector<std::vector<Uint8>> shown[2];
    for (int ahead = 0; ahead < 2; ++ahead) {
        SpriteStore::shared().reset();
        Scene scene;
        Node& layer = scene.createNode("Layer");
        layer.addComponent<engine::ui::UILayer>();
        auto& image = *ui_test::imageNode(scene, "frame", layer, {0, 0}, {150, 75}).getComponent<engine::ui::Image>();
        engine::render::Renderer renderer(sdl_, target_);
        for (int i = 1; i <= 5; ++i) {
            image.setSprite("pics/frame" + std::to_string(i));
            if (ahead) image.upcomingSprites = {"pics/frame" + std::to_string(i % 5 + 1)};
            renderer.draw(scene);
            shown[ahead].push_back(screen());
            if (ahead && i < 5) {
                const auto* next = SpriteStore::shared().picture("pics/frame" + std::to_string(i + 1), "",
                                                                 DrawnBox{{150, 75}});
                EXPECT_EQ(next->version, 0u) << "asked at the size it is drawn at: not decoded twice";
            }
        }
    }
    for (std::size_t i = 0; i < shown[0].size(); ++i) EXPECT_TRUE(shown[0][i] == shown[1][i]) << "frame " << i + 1;
}

} // namespace
