#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace engine {

// One loaded interstitial advert.
class AdvertHandle {
public:
    virtual ~AdvertHandle() = default;
    // False once shown or destroyed.
    virtual bool canShow() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

struct AdvertLoadResult {
    std::shared_ptr<AdvertHandle> advert; // null when the load failed
    std::string error;                    // why it failed; empty on success
};

// Full-screen interstitial adverts, loaded ahead by advert unit and shown later.
class Adverts {
public:
    using LoadDone = std::function<void(const AdvertLoadResult& result)>;

    virtual ~Adverts() = default;
    virtual void initialise(std::function<void()> done) = 0;
    virtual void loadInterstitial(std::string_view unitId, LoadDone done) = 0;
};

class FakeAdvert : public AdvertHandle {
public:
    int shows = 0;
    bool destroyed = false;
    bool canShow() const override { return !destroyed && shows == 0; }
    void show() override { ++shows; }
    void destroy() override { destroyed = true; }
};

// Answers each load with the next scripted outcome after its number of frames (main-thread
// drains), through the main-thread queue; without a script, loads succeed at the next frame.
class FakeAdverts : public Adverts {
public:
    struct Outcome {
        std::string error; // empty: the load succeeds
        int delayFrames = 0;
    };

    explicit FakeAdverts(MainThreadQueue& queue = mainThread()) : queue_(queue) {}

    std::deque<Outcome> outcomes;
    bool initialised = false;
    std::vector<std::string> loadedUnits;               // unit ids in the order asked
    std::vector<std::shared_ptr<FakeAdvert>> adverts;   // every advert handed out

    void initialise(std::function<void()> done) override;
    void loadInterstitial(std::string_view unitId, LoadDone done) override;

private:
    MainThreadQueue& queue_;
};

} // namespace engine
