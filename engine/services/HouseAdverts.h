#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/Adverts.h"

namespace engine {

// How the house interstitial looks. Its picture is shown when the resources hold it;
// otherwise a panel is drawn with the title on it.
struct HouseAdvertLook {
    std::string picture = "drawable/house_advert";
    std::string fontPath;   // for the title and the close button's cross
    std::string title;      // drawn over the picture or on the panel; empty for none
    int sortOrder = 1000;   // above every screen
};

// The desktop advert service: our own full-screen interstitial, a UI layer over the whole
// scene, closed by its button "CloseAdvert". It serves the advert units it was given and
// answers a load after a short delay, as a network would; any other unit fails.
class HouseAdverts : public Adverts {
public:
    static constexpr int kLoadFrames = 30;

    explicit HouseAdverts(std::set<std::string> units, HouseAdvertLook look = {},
                          MainThreadQueue& queue = mainThread());

    void initialise(std::function<void()> done) override;
    void loadInterstitial(std::string_view unitId, LoadDone done) override;

private:
    std::set<std::string> units_;
    HouseAdvertLook look_;
    MainThreadQueue& queue_;
};

} // namespace engine
