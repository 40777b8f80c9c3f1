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

} // namespace engine
