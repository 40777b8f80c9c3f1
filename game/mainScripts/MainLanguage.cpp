#include "game/mainScripts/Main.h"

#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextShaper.h"

using engine::platform;
using namespace talune;

namespace {

constexpr const char* kFontLabel = "Burbank Big Condensed";

// The local zone as the C library names it ("CET", "UTC"): the last resort when the
// system's zone identifier could not be read.
std::string localZoneOfTimeLibrary() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return "";
    char name[64] = {};
    return std::strftime(name, sizeof name, "%Z", &local) > 0 ? std::string(name) : std::string();
}

std::string tableText(const std::string& path) {
    auto text = platform().resources->loadText(path);
    if (!text) throw ContentTableError(path + ": the resource is missing");
    return std::move(*text);
}

ContentMap loadStoryResource(const std::string& path) { return parsePackagedStoryTable(tableText(path), path); }

ContentMap loadLabelResource() {
    return parseLabelTable(tableText("text/languageConfig2"),
                           [](std::string_view) { Main::AnalyticsEventSet("error_catch_2023123192"); });
}

} // namespace

void Main::setGameLangauge(const std::string& aLanguage) {
    aLangDetecter = aLanguage;
    if (deviceTimezone.empty()) deviceTimezone = localZoneOfTimeLibrary();
    platform().settings->setString("gamelanguage", aLanguage);
    storyDictionary = loadStoryResource("text/" + aLanguage + "_3_0_0");
    // The steps' configuration and the labels are the same in every language: a switch
    // of language reads them once, not again (they took half of its frame).
    if (storyDictionaryConfig.empty()) storyDictionaryConfig = loadStoryResource("text/arabic_3_0_0");
    if (storyDictionaryConfigLabels.empty()) storyDictionaryConfigLabels = loadLabelResource();
    setFontState();
    platform().settings->save();
}

// The last resort of a start whose tables cannot all be read: each table on its own, an
// unreadable one left empty, so that the start screen still shows with its font.
void Main::loadReadableTables(const std::string& aLanguage) {
    aLangDetecter = aLanguage;
    auto orEmpty = [](const auto& load) {
        try {
            return load();
        } catch (const std::exception& e) {
            engine::logError(std::string("left empty: ") + e.what());
            return ContentMap{};
        }
    };
    storyDictionary = orEmpty([&] { return loadStoryResource("text/" + aLanguage + "_3_0_0"); });
    storyDictionaryConfig = orEmpty([] { return loadStoryResource("text/arabic_3_0_0"); });
    storyDictionaryConfigLabels = orEmpty(loadLabelResource);
    setFontState();
}

void Main::setFontState() {
    aFontType = getLangLabel(kFontLabel);
    aFontSize = (aFontType == kFontLabel && aLangDetecter != "russian") ? 1.3f : 1.0f;
}

std::string Main::getLangLabel(std::string_view aLabel) {
    try {
        const auto found = lookup(storyDictionaryConfigLabels, std::string(aLabel) + "-" + aLangDetecter);
        if (!found) return std::string(aLabel);
        if (aLangDetecter == "arabic" || aLangDetecter == "persian")
            return engine::shapeForDisplay(*found, engine::ShapeOptions{.keepDiacritics = false, .hindiDigits = true});
        return std::string(*found);
    } catch (...) {
        AnalyticsEventSet("error_catch_20231231425");
        return std::string(aLabel);
    }
}
