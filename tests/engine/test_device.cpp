/*
 * Checks what the engine reports about the machine it runs on: time zone, language, device id,
 * links and reachability. The rules are tested first through free functions given fixed inputs,
 * then through DesktopDevice, which applies them to the process environment and the system's
 * files. FakeDevice is held to the same link rule and the same time zone error, so code tested
 * against it meets the same refusals. Time zone sources are asked in order, and an error is thrown
 * when none answers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/testing/Fakes.h"
#include "engine/platform/Resources.h"
#include "platform_test_support.h"

using namespace engine;

TEST(Device, TimeZoneFromTzThenTheLocaltimeLinkThenTheTimezoneFile) {
    // The links point at zone paths that need not exist here: the zone is the part of the link's
    // path after "zoneinfo/", so no zone data has to be installed for the test.
    ScratchFolder dir;
    std::filesystem::create_symlink("/usr/share/zoneinfo/Asia/Kolkata", dir / "absolute-link");
    std::filesystem::create_symlink("../usr/share/zoneinfo/America/Argentina/Buenos_Aires", dir / "relative-link");
    std::filesystem::create_symlink("/etc/some-other-file", dir / "foreign-link");
    dir.write("plain-file", "not a link");
    // The first line counts, with the blanks around it cut: "  Asia/Tehran " gives "Asia/Tehran",
    // and the second line is ignored.
    dir.write("timezone", "  Asia/Tehran \n second line\n");
    dir.write("empty-timezone", "\n");
    const auto missing = dir / "missing";

    // Sources are listed in the order they are asked: TZ, the link, the file. An empty TZ counts
    // as none, and so does a link that leads outside the zone folder or a plain file in the link's
    // place; the next source then answers. In TZ a leading colon is dropped, and a full path is
    // cut down to the zone's name.
    const struct {
        const char* name;
        TimeZoneSources sources;
        const char* zone;
    } cases[] = {
        {"TZ name", {"Europe/Berlin", dir / "absolute-link", dir / "timezone"}, "Europe/Berlin"},
        {"TZ with colon", {":Asia/Baku", missing, missing}, "Asia/Baku"},
        {"TZ as a file", {":/usr/share/zoneinfo/Indian/Maldives", missing, missing}, "Indian/Maldives"},
        {"empty TZ", {"", dir / "absolute-link", dir / "timezone"}, "Asia/Kolkata"},
        {"no TZ", {std::nullopt, dir / "relative-link", missing}, "America/Argentina/Buenos_Aires"},
        {"link elsewhere", {std::nullopt, dir / "foreign-link", dir / "timezone"}, "Asia/Tehran"},
        {"no link", {std::nullopt, dir / "plain-file", dir / "timezone"}, "Asia/Tehran"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readTimeZone(c.sources), c.zone) << c.name;
    }
    // A missing link and a file with an empty first line leave nothing to answer. FAIL returns
    // from the test and throws nothing, so the catch below cannot swallow it.
    try {
        readTimeZone({std::nullopt, missing, dir / "empty-timezone"});
        FAIL() << "no source answered";
    } catch (const TimeZoneError& e) {
        EXPECT_NE(std::string(e.what()).find("the system time zone is unknown"), std::string::npos);
    }
}

TEST(Device, LanguageCodesToEnglishNames) {
    // Region, script, charset and modifier do not change the name: "zh_CN.UTF-8" and "zh-Hant"
    // both come down to "zh". Case is ignored, as in "EN_us", and "tl" shares its name with "fil".
    // The C and POSIX locales name no language and read as "Unknown", like an empty or unlisted
    // code.
    const std::pair<const char*, const char*> cases[] = {
        {"de", "German"},        {"de_AT.UTF-8", "German"}, {"zh", "Chinese"},     {"zh-Hant", "Chinese"},
        {"zh_CN.UTF-8", "Chinese"}, {"fa", "Persian"},      {"fa_IR", "Persian"},  {"ar_EG.UTF-8", "Arabic"},
        {"hi_IN", "Hindi"},      {"sv_SE", "Swedish"},      {"fil", "Filipino"},   {"tl_PH", "Filipino"},
        {"nl_BE", "Dutch"},      {"tr", "Turkish"},         {"th_TH", "Thai"},     {"ru_RU.KOI8-R", "Russian"},
        {"es_MX", "Spanish"},    {"fr_CA", "French"},       {"EN_us", "English"},  {"sr@latin", "Serbian"},
        {"C", "Unknown"},        {"POSIX", "Unknown"},      {"", "Unknown"},       {"xx_YY", "Unknown"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(englishLanguageName(code), name) << code;
}

TEST(Device, OnlyHttpAndHttpsLinksOpen) {
    for (const char* ok : {"https://www.example.test/?a#b", "http://example.test", "HTTPS://EXAMPLE.TEST/x"}) {
        EXPECT_TRUE(isOpenableLink(ok)) << ok;
    }
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.test", "https://",
                                "https:///path", "http://a b", "https://a\n", "example.test", "", "--help",
                                "https://x\x7f"}) {
        EXPECT_FALSE(isOpenableLink(refused)) << refused;
    }
    DesktopDevice device;
    EXPECT_FALSE(device.openUrl("file:///etc/passwd"));
    // The fake records a link only when it accepts it, so the refused mailto leaves no entry in
    // openedUrls.
    FakeDevice fake;
    EXPECT_FALSE(fake.openUrl("mailto:a@b"));
    EXPECT_TRUE(fake.openUrl("https://example.test"));
    EXPECT_EQ(fake.openedUrls, std::vector<std::string>{"https://example.test"});
}

TEST(Device, TheDeviceIdIsAStableHashThatHidesTheMachineIdentity) {
    // The id is a SHA-256 digest written as lower-case hex: 32 bytes give 64 digits. The value for
    // "abc" is the standard's known answer, which pins the algorithm; changing it would change
    // every device's id.
    const std::string a = hashDeviceIdentity("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(a.size(), 64u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(a, hashDeviceIdentity("0123456789abcdef0123456789abcdef"));
    EXPECT_NE(a, hashDeviceIdentity("0123456789abcdef0123456789abcdee"));
    EXPECT_EQ(hashDeviceIdentity("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    DesktopDevice device;
    const std::string id = device.deviceId();
    EXPECT_EQ(id, device.deviceId());
    EXPECT_EQ(id.size(), 64u);
    // Not every system has this file, so the check is skipped without it. The size test makes sure
    // there are eight characters to look for.
    const auto machineId = readFileText("/etc/machine-id");
    if (machineId && machineId->size() > 8) {
        EXPECT_EQ(id.find(machineId->substr(0, 8)), std::string::npos);
    }
}

TEST(Device, DesktopAnswersFromTheRunningSystem) {
    // LANGUAGE and LC_ALL are cleared so that LANG alone decides the first answer. These settings
    // last for the whole process, so a test that depends on them has to set its own.
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    setenv("LANG", "fa_IR.UTF-8", 1);
    setenv("TZ", ":Asia/Tehran", 1);
    DesktopDevice device;
    EXPECT_EQ(device.preferredLanguage(), "Persian");
    EXPECT_EQ(device.timeZone(), "Asia/Tehran");
    EXPECT_EQ(device.appVersion(), TALUNE_VERSION);
    EXPECT_TRUE(device.osDescription().starts_with("Linux ")) << device.osDescription();
    EXPECT_GT(device.displayDpi(), 0.0f);
    // The same device object gives a new answer after the change, so the language is read at each
    // call and not kept from construction.
    setenv("LANG", "C", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(device.preferredLanguage(), "German") << "LC_ALL answers when LANG names no language";
}

// A run without a window (a test, a scripted demo) starts no browser: the link is logged
// and reported as not opened. Links that are not web links are refused either way.
TEST(Device, ADesktopWithoutAWindowOpensNoLinkAndSaysSo) {
    std::vector<std::string> logged;
    engine::setLogListener([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    // The first link passes the link rule and is stopped only by opensLinks; the second fails the
    // rule itself. The two log lines differ, which tells the cases apart.
    DesktopDevice headless(engine::NetworkMode::Offline, /*opensLinks=*/false);
    EXPECT_FALSE(headless.openUrl("https://talune.example/?s=1"));
    EXPECT_FALSE(headless.openUrl("file:///etc/passwd"));
    // The listener writes into a local vector, so it is removed before the first ASSERT, which
    // could leave the test early with the listener still set.
    engine::resetLog();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("opens no link: https://talune.example/?s=1"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("link refused"), std::string::npos) << logged[1];
}

TEST(Device, TheFakeThrowsWithoutATimeZoneLikeASystemThatCannotTell) {
    FakeDevice fake;
    EXPECT_EQ(fake.timeZone(), "Europe/London");
    fake.timeZoneId.clear();
    EXPECT_THROW(fake.timeZone(), TimeZoneError);
}

TEST(Device, TheNetworkSettingFixesReachabilityOrRefusesAnUnknownWord) {
    EXPECT_TRUE(engine::DesktopDevice(engine::parseNetworkMode("online")).networkReachable());
    EXPECT_FALSE(engine::DesktopDevice(engine::parseNetworkMode("offline")).networkReachable());
    EXPECT_EQ(engine::parseNetworkMode("auto"), engine::NetworkMode::Auto);
    // The words are matched exactly: a capital letter or a trailing blank is an error and does not
    // fall back to Auto.
    for (const char* word : {"", "Online", "yes", "auto "}) {
        SCOPED_TRACE(word);
        EXPECT_THROW(engine::parseNetworkMode(word), std::invalid_argument);
    }
}
