/*
 * Stands in for an advert service in memory: each load is recorded and answered from a list of
 * prepared outcomes, and callbacks go through queue_ rather than being called directly.
 */
#include "engine/services/Adverts.h"

#include "engine/services/Deliver.h"

namespace engine {

void FakeAdverts::initialise(std::function<void()> done) {
    initialised = true;
    if (done) queue_.post(std::move(done));
}

void FakeAdverts::loadInterstitial(std::string_view unitId, LoadDone done) {
    loadedUnits.emplace_back(unitId);
    // With no prepared outcome left, a default-made one decides the result.
    Outcome outcome;
    if (!outcomes.empty()) {
        outcome = outcomes.front();
        outcomes.pop_front();
    }
    AdvertLoadResult result;
    if (outcome.error.empty()) {
        auto advert = std::make_shared<FakeAdvert>();
        adverts.push_back(advert);
        result.advert = advert;
    } else {
        result.error = outcome.error;
    }
    deliverAfterFrames(queue_, outcome.delayFrames,
                       [done = std::move(done), result = std::move(result)] { done(result); });
}

} // namespace engine
