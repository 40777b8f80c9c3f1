#include "game/mainScripts/Main.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"
#include "game/mainScripts/ValueParsing.h"

using engine::platform;
using engine::services;
using namespace talune;

void Main::AnalyticsEventSet(std::string_view aValue) {
    if (aValue.find("error_catch") != std::string_view::npos) engine::logDebug(aValue);
    if (AnalyticsEventSetBussy) return;
    try {
        std::string name(aValue);
        if (name.find("_ads_") != std::string::npos) name = adsModeName + name;
        services().analytics->sendEvent(name);
    } catch (...) {
        // The game never depends on the analytics service taking an event.
    }
}

void Main::sendOneTimeEvent(const std::string& eventName) { sendOneTimeEvent(eventName, eventName); }

void Main::sendOneTimeEvent(const std::string& eventName, const std::string& markerKey) {
    engine::SettingsStore& settings = *platform().settings;
    if (settings.getInt(markerKey) == 1) return;
    settings.setInt(markerKey, 1);
    // Saved before the event goes out: a marker left in memory is lost with the run, and
    // the next start would send the event again.
    settings.save();
    AnalyticsEventSet(eventName);
}


std::int32_t Main::SetInte(std::optional<std::string_view> aLabel) {
    const std::string_view label = aLabel.value_or("");
    try {
        if (!aLabel || !isStandardInt32(*aLabel)) sendOneTimeEvent("SetInte_int_TryParse01" + std::string(label));
    } catch (...) {
        AnalyticsEventSet("error_catch_20231231423");
    }
    std::string cleaned = keepDigitsAndPoints(label);
    if (cleaned.empty()) cleaned = "0";
    if (cleaned.find('.') != std::string::npos) {
        const auto value = parsePlainDecimal(cleaned);
        if (!value) {
            sendOneTimeEvent("SetInte_int_TryParse03" + std::string(label));
            return 0;
        }
        // A decimal too large for an int is reported like an integer of too many digits.
        if (*value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1.0) {
            sendOneTimeEvent("SetInte_int_TryParse04" + std::string(label));
            return 0;
        }
        return static_cast<std::int32_t>(*value);
    }
    const auto value = parsePlainInt32(cleaned);
    if (!value) {
        sendOneTimeEvent("SetInte_int_TryParse04" + std::string(label));
        return 0;
    }
    return *value;
}

float Main::SetFloa(std::optional<std::string_view> aLabel) {
    const std::string_view label = aLabel.value_or("");
    try {
        if (!aLabel || !isStandardDecimal(*aLabel)) sendOneTimeEvent("SetFloa_float_TryParse05" + std::string(label));
    } catch (...) {
        AnalyticsEventSet("error_catch_20231231424");
    }
    std::string cleaned = keepDigitsAndPoints(label);
    if (cleaned.empty()) cleaned = "0.0";
    return parsePlainFloat(cleaned).value_or(0.0f);
}
