// What one run of the engine leaves in the process, and what resetProcessState() puts back:
// the state a process of its own would start with.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/render/Assets.h"
#include "engine/render/FontCache.h"
#include "engine/render/SpriteStore.h"
#include "engine/runtime/ProcessState.h"
#include "engine/services/Services.h"
#include "platform_test_support.h"

namespace {

using engine::resetProcessState;

// Resources that hold none of the packaged pictures and fonts.
const char* const kOtherResources = TALUNE_TEST_FIXTURES "/engine";

// Set by the listener that the Log entry of kPieces installs and read by that entry's check. It
// sits at namespace scope so that both lambdas reach the same flag.
bool listenerHeard = false;

// Takes eight draws from the engine's shared generator and so moves it on. Eight values from so
// wide a range make it practically impossible for two different sequences to agree by chance.
std::vector<int> nextDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(engine::randomRange(0, 1 << 30));
    return draws;
}

// Compares with a newly constructed Input, so the starting values are not repeated here. Of the
// keys only Fire is looked at, the one the Input entry presses; state newly added to Input goes
// unnoticed until it is compared here.
bool inputAsAtStart() {
    const engine::Input& in = engine::input();
    const engine::Input fresh;
    return in.screenWidth() == fresh.screenWidth() && in.screenHeight() == fresh.screenHeight() &&
           in.pointerHeld() == fresh.pointerHeld() && in.pointerDown() == fresh.pointerDown() &&
           in.pointerPosition() == fresh.pointerPosition() && in.acceleration() == fresh.acceleration() &&
           in.keyHeld(engine::Key::Fire) == fresh.keyHeld(engine::Key::Fire) && in.typedText() == fresh.typedText();
}

struct PieceOfState {
    const char* name;
    std::function<void()> leaveBehind;  // as a run may leave it
    // Called both before and after the reset, so reading must not itself put the state back.
    std::function<bool()> asAtStart;
};

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
const PieceOfState kPieces[] = {
    {"Input",
     [] {
         engine::Input& in = engine::input();
         in.setScreenSize(200, 100);
         in.pointerPress({5, 5});
         in.setAcceleration({0.5f, 0, -0.5f});
         in.keyPress(engine::Key::Fire);
         in.typeText("x");
     },
     inputAsAtStart},
    {"MainThreadQueue",
     [] {
         engine::mainThread().post([] {});
         // Begun and not ended here, so the queue is left with outside work pending as well as an
         // unrun task.
         engine::mainThread().beginOutsideWork();
     },
     [] { return engine::mainThread().empty() && engine::mainThread().waitForOutsideWork(std::chrono::milliseconds(0)); }},
    {"Chance",
     [] { engine::seedRandom(7); },
     [] {
         // The draws come before the seeding. If the generator still stands where seed 7 left it,
         // both lists hold the same eight numbers and the check gives false; after the reset they
         // differ.
         const std::vector<int> next = nextDraws();
         engine::seedRandom(7);
         const std::vector<int> seeded = nextDraws();
         engine::seedRandom(7);  // as left behind again: reading this changes nothing
         return next != seeded;
     }},
    {"Log",
     [] {
         engine::setLogListener([](engine::LogLevel, std::string_view) { listenerHeard = true; });
         engine::setLogQuiet(true);
     },
     [] {
         // Cleared first, since the check before the reset may have set it through the listener
         // still installed then.
         listenerHeard = false;
         testing::internal::CaptureStderr();
         engine::logDebug("a line for standard error");
         const std::string written = testing::internal::GetCapturedStderr();
         return written.find("a line for standard error") != std::string::npos && !listenerHeard;
     }},
    {"InstalledSets",
     [] {
         engine::setPlatform(std::make_unique<engine::Platform>());
         engine::setServices(std::make_unique<engine::Services>());
     },
     [] { return !engine::hasPlatform() && !engine::hasServices(); }},
    {"AssetResources",
     [] {
         // Static because its address is handed over and must stay valid after this lambda
         // returns.
         static const engine::Resources elsewhere(kOtherResources);
         engine::render::useAssetResources(&elsewhere);
     },
     [] { return engine::render::assetResources().root() == TALUNE_DEFAULT_RESOURCES; }},
    // A clip asked for while the mixer is closed is cached as not loaded, and would stay so
    // once a later run opens the mixer.
    {"AudioClips", [] { engine::audio().clip("sounds/click"); },
     [] { return engine::audio().clipsLoaded() == 0 && !engine::audio().isOpen(); }},
    {"FontFallbacks", [] { engine::render::FontCache::shared().setFallbacks({}); },
     [] {
         // The run left the list empty, so finding one of the default fonts shows that the
         // defaults were put back.
         const auto& fallbacks = engine::render::FontCache::shared().fallbacks();
         return std::find(fallbacks.begin(), fallbacks.end(), "fonts/Noto Thai") != fallbacks.end();
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failure would print the struct's raw bytes.
void PrintTo(const PieceOfState& piece, std::ostream* out) { *out << piece.name; }

class ProcessStateReset : public testing::TestWithParam<PieceOfState> {};

TEST_P(ProcessStateReset, PutsBackWhatARunLeft) {
    const PieceOfState& piece = GetParam();
    piece.leaveBehind();
    // Without this check, an entry whose leaveBehind changed nothing would pass even if the reset
    // did nothing.
    ASSERT_FALSE(piece.asAtStart()) << "the run left nothing behind";
    resetProcessState();
    EXPECT_TRUE(piece.asAtStart());
}

INSTANTIATE_TEST_SUITE_P(Pieces, ProcessStateReset, testing::ValuesIn(kPieces),
                         [](const testing::TestParamInfo<PieceOfState>& piece) { return piece.param.name; });

// Pictures and fonts are cached by resource path; the next run's resources may hold other
// files under the same paths, or none.
struct CachedAsset {
    const char* name;
    // Asks the shared cache, so true means either found in the cache or loaded from the current
    // resources.
    std::function<bool()> loads;
};

const CachedAsset kCachedAssets[] = {
    {"Picture", [] { return engine::render::SpriteStore::shared().picture("shapes/button-start-screen") != nullptr; }},
    {"Font",
     [] {
         const engine::ui::FontKey font{"fonts/Noto Thai", 20, engine::ui::TextStyle::Normal};
         return engine::render::FontCache::shared().font(font, "a") != nullptr;
     }},
};

void PrintTo(const CachedAsset& asset, std::ostream* out) { *out << asset.name; }

class ProcessStateAssets : public testing::TestWithParam<CachedAsset> {};

TEST_P(ProcessStateAssets, AreLoadedAgainFromTheNextRunsResources) {
    const engine::Resources packaged(TALUNE_DEFAULT_RESOURCES);
    const engine::Resources other(kOtherResources);
    engine::render::useAssetResources(&packaged);
    // Fills the cache from the packaged files, which the next check relies on.
    ASSERT_TRUE(GetParam().loads());

    engine::render::useAssetResources(&other);
    EXPECT_TRUE(GetParam().loads()) << "kept while the process lives";
    resetProcessState();
    const engine::testing::ErrorLog missing;
    // Installed again because the reset also puts the default resources back, and those would hold
    // the asset.
    engine::render::useAssetResources(&other);
    EXPECT_FALSE(GetParam().loads());
    // Both Resources are locals of this test, so the pointer to one must not outlive it.
    engine::render::useAssetResources(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProcessStateAssets, testing::ValuesIn(kCachedAssets),
                         [](const testing::TestParamInfo<CachedAsset>& asset) { return asset.param.name; });

TEST(ProcessStateUnderAScene, IsNotReset) {
    // An empty scene is enough: that it is alive during the call is what makes the reset throw.
    engine::Scene scene;
    EXPECT_THROW(resetProcessState(), std::logic_error);
}

} // namespace
