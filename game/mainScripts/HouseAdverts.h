#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/BuildConfig.h"
#include "engine/services/Adverts.h"

namespace talune {

// The desktop's advert service: our own full-screen interstitial, drawn with the game's UI
// over everything else and closed with its button. It serves the advert units the build
// lists and answers a load after a short delay, as a network would; an unknown unit fails.
class HouseAdverts : public engine::Adverts {
public:
    static constexpr int kLoadFrames = 30;

    explicit HouseAdverts(std::set<std::string> units, engine::MainThreadQueue& queue = engine::mainThread());

    void initialise(std::function<void()> done) override;
    void loadInterstitial(std::string_view unitId, LoadDone done) override;

private:
    std::set<std::string> units_;
    engine::MainThreadQueue& queue_;
};

// The build's advert units: every "ad_unit_" setting that is not empty.
std::set<std::string> houseAdvertUnits(const engine::BuildConfig& build);

} // namespace talune
