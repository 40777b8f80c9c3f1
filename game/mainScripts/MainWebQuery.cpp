/*
 * Sends the device status to the web endpoint and opens the update screen when an answer asks for
 * it. Web answers and remote configuration values both end in checkUpdate, which remembers a due
 * update in the settings store. The web answer also rewrites the advert and input settings. Work
 * that finishes later reaches the controller through a Ref, because a scene reload may have
 * removed it by then.
 */
#include "game/mainScripts/Main.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"
#include "game/mainScripts/AsciiCase.h"
#include "game/mainScripts/StatusLine.h"
#include "protocol/StatusScramble.h"
#include "game/mainScripts/UpdateScreen.h"
#include "game/mainScripts/WebAnswer.h"

using engine::platform;
using engine::services;
using namespace talune;

namespace {
// Once stored under "update_screen", this value makes every later checkUpdate due, even one with
// an empty line such as the call at start.
constexpr std::int32_t kUpdateDue = 490;

// The highest step over the four save slots, never below 0: steps 3, 12, 0 and 7 give 12.
std::int32_t furthestStep() {
    engine::SettingsStore& settings = *platform().settings;
    std::int32_t furthest = 0;
    for (const char* slot : {"step_slot1", "step_slot2", "step_slot3", "step_slot4"})
        furthest = std::max(furthest, settings.getInt(slot));
    return furthest;
}
} // namespace

void Main::webQueryStep() {
    if (!isGameStarted) return;
    if (!moveQueryTime(lastTimeGetRequestUpdate, std::chrono::system_clock::now())) return;
    engine::Device& device = *platform().device;
    isNew = platform().settings->hasKey("isNew") ? "NO" : "YES";
    const DeviceStatus status{aPlatform,          device.deviceId(),      deviceTimezone,
                              furthestStep(),     device.appVersion(),    device.osDescription(),
                              aLangDetecter,      isNew,                  device.preferredLanguage()};
    const std::string endpoint = buildSetting("web_endpoint");
    startRoutine(GetRequest(webQueryAddress(endpoint, encodeURL(statusLine(status)))));
}

// Scrambles the upper-cased line, or returns the shared result again while that line is unchanged.
// lastEncoding is set last, so a scramble that throws is not taken for a finished one on the next
// call.
std::string Main::encodeURL(std::string_view reTurnString) {
    std::string upper = asciiUpperCase(reTurnString);
    if (upper == lastEncoding) return resultEncoding;
    resultEncoding = scramble::scrambleStatusLine(upper);
    lastEncoding = std::move(upper);
    return resultEncoding;
}

// The address is taken by value because the routine outlives the call that starts it.
engine::Routine Main::GetRequest(std::string uri) {
    const auto request = platform().http->get(std::move(uri));
    // A failed request still gives the text it got, often none: that clears the advert
    // setting and asks for nothing else.
    const engine::HttpResponse& response = co_await engine::waitFor(request);
    try {
        checkUpdate(response.body);
        engine::SettingsStore& settings = *platform().settings;
        // Removed before the answer is read, so an answer that names no advert setting leaves none
        // behind. "Skip-Input" differs: it is only switched on here.
        if (settings.hasKey("Advertisements")) settings.deleteKey("Advertisements");
        const WebAnswer answer = readWebAnswer(response.body);
        if (answer.advertisements) settings.setString("Advertisements", *answer.advertisements);
        if (answer.skipInput) settings.setString("Skip-Input", "on");
        settings.save();
    } catch (const std::exception& e) {
        engine::logDebug(std::string("web answer: ") + e.what());
        AnalyticsEventSet("error_catch_20231231421");
    }
}

void Main::FetchDataAsync() {
    auto self = engine::refOf(*this);
    services().remoteConfig->fetch(std::chrono::seconds(0))->then([self](const engine::FetchStatus& status) {
        if (auto* main = self.get()) main->FetchComplete(status);
    });
}

// Goes by the service's own last status, not the argument. Success activates the fetched values
// and fetches again; the update check then runs whatever that second fetch reports.
void Main::FetchComplete(engine::FetchStatus) {
    engine::RemoteConfig& config = *services().remoteConfig;
    if (config.lastFetchStatus() != engine::FetchStatus::Success) return;
    auto self = engine::refOf(*this);
    config.activate()->then([self](const bool&) {
        engine::RemoteConfig& activated = *services().remoteConfig;
        activated.fetch(engine::RemoteConfig::defaultCacheExpiration)->then([self](const engine::FetchStatus&) {
            if (auto* main = self.get())
                main->checkUpdate("update_screen#" + services().remoteConfig->stringValue("update_screen"));
        });
    });
}

void Main::checkUpdate(std::string_view aLineValue) {
    engine::SettingsStore& settings = *platform().settings;
    const bool due = asksForUpdate(aLineValue, aPlatform, platform().device->appVersion()) ||
                     settings.getInt("update_screen") == kUpdateDue;
    if (!due) return;
    settings.setInt("update_screen", kUpdateDue);
    settings.save();
    // The due mark is saved on each call, but one controller clears the screens and builds the
    // update screen only once.
    if (checkUpdateScreenAdd) return;
    checkUpdateScreenAdd = true;

    for (const auto* screen : {&ActionPlayScreen_Object, &MainActionPlayScreen_Object, &PlayScreen_Object,
                               &MainCardPlayScreen_Object, &CardPlayScreen_Object, &FightPlayScreen_Object,
                               &WallPlayScreen_Object, &StartScreen_Object})
        if (engine::Node* node = screen->get()) node->destroy();

    // Worked out now because the line is only a view and may be gone when the button is pressed.
    const bool toWebSite = wantsWebSiteUpdate(aLineValue);
    auto self = engine::refOf(*this);
    buildUpdateScreen([self, toWebSite] {
        auto* main = self.get();
        if (!main) return;
        if (toWebSite) main->checkUpdateAction();
        else main->checkUpdateActionDir();
    });
}

// The query step comes first because it can refresh resultEncoding, which the link carries; when
// the step is held back, the link uses the previous encoding.
void Main::checkUpdateAction() {
    webQueryStep();
    openLink(webSiteLink(buildSetting("web_site"), aLangDetecter, resultEncoding));
}

void Main::checkUpdateActionDir() {
    // Any platform other than "ios" and "pc", even an empty one, gets the Android store.
    const char* key = aPlatform == "ios" ? "store_ios" : aPlatform == "pc" ? "store_pc" : "store_android";
    openLink(buildSetting(key));
}
