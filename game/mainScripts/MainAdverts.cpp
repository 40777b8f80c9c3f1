#include "game/mainScripts/Main.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"
#include "game/mainScripts/AdvertUnits.h"

using engine::platform;
using engine::services;

namespace {
// A load that never completes must not block adverts for good: the fourth request made
// while it is in flight goes ahead.
constexpr int kRefusalsWhileBusy = 3;

void loadCompleted(const engine::AdvertLoadResult& result) {
    Main::isBussy_LoadLoadInterstitialAd = false;
    if (!result.advert) {
        engine::logError("interstitial ad failed to load an ad with error : " + result.error);
        return;
    }
    Main::AnalyticsEventSet("_ads_load");
    Main::_interstitialAd = result.advert;
}
} // namespace

void Main::LoadLoadInterstitialAd(const std::string& aModeName) {
    if (aPlatform == "pc") return;
    if (aModeName == adsModeName && _interstitialAd && _interstitialAd->canShow()) {
        engine::logDebug(aModeName + " + alerady Loaded.");
        return;
    }
    if (isBussy_LoadLoadInterstitialAd && isBussy_LoadLoadInterstitialAd_limit < kRefusalsWhileBusy) {
        ++isBussy_LoadLoadInterstitialAd_limit;
        engine::logDebug(aModeName + " : LoadLoadInterstitialAd Bussy.");
        return;
    }
    const std::string setting = platform().settings->getString("Advertisements");
    if (setting == "Off") {
        engine::logDebug("Off Loading the interstitial ad.");
        return;
    }
    if (setting == "Unity") {
        engine::logDebug("Unity Loading the interstitial ad.");
        return;
    }
    engine::logDebug("Admob start load.");
    adsModeName = aModeName;
    const auto unit = talune::advertUnitId(*platform().buildConfig, aModeName, aPlatform);
    if (!unit) return;
    if (_interstitialAd) {
        _interstitialAd->destroy();
        _interstitialAd.reset();
    }
    isBussy_LoadLoadInterstitialAd = true;
    isBussy_LoadLoadInterstitialAd_limit = 0;
    // An advert service may answer on a thread of its own; the advert state and the
    // analytics gate belong to the main thread.
    services().adverts->loadInterstitial(*unit, [](const engine::AdvertLoadResult& result) {
        engine::mainThread().post([result] { loadCompleted(result); });
    });
}

bool Main::ShowShowInterstitialAd() {
    if (!_interstitialAd) return false;
    if (!_interstitialAd->canShow()) {
        AnalyticsEventSet("_ads_not_show");
        return false;
    }
    AnalyticsEventSet("_ads_show");
    _interstitialAd->show();
    return true;
}
