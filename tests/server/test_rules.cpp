/*
 * Checks the rules from their text to their effect in the game. Text is parsed into rules, a
 * status report is decided against them, and the resulting answer is read back with the game's own
 * functions, so both sides must agree on the markers. The same rules also yield the remote
 * configuration value, which names builds instead of answering one report. The last tests swap the
 * file under a running source and check which rules stay in force.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

#include "engine/testing/ScratchFolder.h"
#include "game/mainScripts/WebAnswer.h"
#include "server/Rules.h"
#include "server/RulesSource.h"

using namespace talune::server;

namespace {

// Values are passed in upper case, as they arrive in a real query; the defaults let a case name
// only the fields it is about.
StatusReport report(std::string platform, std::string version, std::string language = "ENGLISH",
                    std::string timezone = "EUROPE/BERLIN") {
    StatusReport r;
    r.platform = std::move(platform);
    r.version = std::move(version);
    r.language = std::move(language);
    r.timezone = std::move(timezone);
    return r;
}

TEST(RulesFile, RefusesEachFaultNamingItsLine) {
    struct Bad {
        const char* text;
        const char* message;
    };
    for (const Bad& bad : {
             Bad{"adverts = Off\n", "line 1: a setting stands before the first [rule NAME]"},
             Bad{"[rule a]\nadverts = Off\n[rule A]\nadverts = Off\n", "line 3: a second rule named \"A\""},
             Bad{"[rule]\nadverts = Off\n", "line 1: a section is \"[rule NAME]\""},
             Bad{"[rule a\n", "line 1: a section opens with"},
             Bad{"[group a]\n", "line 1: a section is"},
             Bad{"[rule a]\njust words\n", "line 2: expected \"key = value\""},
             Bad{"[rule a]\ncolour = red\n", "line 2: unknown setting \"colour\""},
             Bad{"[rule a]\nadverts = Off\nadverts = Unity\n", "line 3: \"adverts\" is set twice"},
             Bad{"[rule a]\nadverts =\n", "line 2: \"adverts\" has no value"},
             Bad{"[rule a]\nadverts = Google\n", "line 2: adverts is Unity, Admob or Off"},
             Bad{"[rule a]\nupdate = now\n", "line 2: update is store, website or none"},
             Bad{"[rule a]\nskip_input = maybe\n", "line 2: skip_input is yes or no"},
             Bad{"[rule a]\nplatform = android, windows\nadverts = Off\n", "line 2: unknown platform \"windows\""},
             Bad{"[rule a]\nlanguage = klingon\nadverts = Off\n", "line 2: unknown language \"klingon\""},
             Bad{"[rule a]\nversion = 3.1..3.0\nadverts = Off\n", "line 2: the version range runs backwards"},
             Bad{"[rule a]\nversion = ..\nadverts = Off\n", "line 2: a version range needs at least one end"},
             Bad{"[rule a]\nversion = 3.0 beta\nadverts = Off\n", "line 2: \"3.0 beta\" is not a version"},
             Bad{"[rule a]\nplatform = pc\n\n[rule b]\nadverts = Off\n", "line 1: the rule \"a\" sets nothing"},
         }) {
        try {
            Rules::parse(bad.text);
            ADD_FAILURE() << bad.text << "was accepted";
        } catch (const RulesError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Rules::parse(std::string(kMaxRulesBytes + 1, '#')), RulesError);
    EXPECT_THROW(Rules::load("/nonexistent/rules.conf"), RulesError);
}

TEST(RulesFile, IsReadOnlyFromAPlainFileOfBoundedSize) {
    engine::ScratchFolder folder;
    // A valid rule of 23 bytes and then the full limit in filler: the file is 23 bytes too large,
    // and size alone must refuse it.
    const auto large = folder.write("large.conf", "[rule a]\nadverts = Off\n" + std::string(kMaxRulesBytes, '#'));
    struct Bad {
        std::string path;
        const char* message;
    };
    for (const Bad& bad : {
             Bad{folder.path().string(), "is not a plain file"},  // a folder read as no rules at all
             Bad{"/dev/zero", "is not a plain file"},              // a device that never ends
             Bad{large.string(), "larger than"},
         }) {
        try {
            Rules::load(bad.path);
            ADD_FAILURE() << bad.path << " was accepted";
        } catch (const RulesError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
        }
    }
}

TEST(RulesFile, TheSampleBesideTheServerIsSound) {
    // Adding or removing a rule in the sample means changing this count; the answers test below
    // depends on the same file.
    EXPECT_EQ(Rules::load(TALUNE_SOURCE_DIR "/server/sample_rules.conf").rules().size(), 5u);
}

TEST(Versions, CompareByNumberedParts) {
    struct Order {
        const char* a;
        const char* b;
        int order;
    };
    for (const Order& o : {Order{"3.0.0", "3.0.0", 0}, Order{"3.0", "3.0.0", 0}, Order{"3.9", "3.10", -1},
                           Order{"10.0", "9.9.9", 1}, Order{"3.0.01", "3.0.1", 0}, Order{"3.0.0", "3.0.0.1", -1},
                           Order{"3.0.RC1", "3.0.rc1", 0}, Order{"99999999999999999999.1", "1.1", 1}}) {
        EXPECT_EQ(compareVersions(o.a, o.b), o.order) << o.a << " vs " << o.b;
        // Swapping the two sides must flip the sign, which a sort or a range check relies on.
        EXPECT_EQ(compareVersions(o.b, o.a), -o.order) << o.b << " vs " << o.a;
    }
}

TEST(Versions, RangesIncludeBothEnds) {
    const Rules rules = Rules::parse("[rule a]\nversion = 2.5..3.0.2\nadverts = Off\n"
                                     "[rule b]\nversion = ..1.9\nadverts = Admob\n"
                                     "[rule c]\nversion = 4.0..\nadverts = Unity\n");
    struct Case {
        const char* version;
        const char* adverts;  // "" for no rule
    };
    // 2.5 and 3.0.2 are the ends of rule a and belong to it; 2.4.9 and 3.0.3 fall in the gaps and
    // get no rule. 1.9.0 is covered by "..1.9" because it compares equal to 1.9.
    for (const Case& c : {Case{"2.4.9", ""}, Case{"2.5", "Off"}, Case{"3.0.2", "Off"}, Case{"3.0.3", ""},
                          Case{"1.9.0", "Admob"}, Case{"0.1", "Admob"}, Case{"4.0", "Unity"}, Case{"12.0", "Unity"}}) {
        const Decision d = rules.decide(report("ANDROID", c.version));
        EXPECT_EQ(d.adverts.value_or(""), c.adverts) << c.version;
    }
}

TEST(Patterns, MatchTimeZonesWithStarsAndMarks) {
    EXPECT_TRUE(matchesPattern("Europe/*", "EUROPE/BERLIN"));
    EXPECT_TRUE(matchesPattern("*", ""));
    EXPECT_TRUE(matchesPattern("america/*/buenos_aires", "AMERICA/ARGENTINA/BUENOS_AIRES"));
    EXPECT_TRUE(matchesPattern("Etc/GMT?3", "ETC/GMT+3"));
    EXPECT_FALSE(matchesPattern("Europe/*", "ASIA/TOKYO"));
    // A question mark stands for exactly one character: it takes the plus sign, and then "13" does
    // not match "3".
    EXPECT_FALSE(matchesPattern("Etc/GMT?3", "ETC/GMT+13"));
    // A hard case for backtracking: seven stars over 5000 equal letters with no final b. A matcher
    // that tried each way of sharing out the letters would practically not finish.
    EXPECT_FALSE(matchesPattern("*a*a*a*a*a*a*b", std::string(5000, 'a')));
}

// The answer as the game itself reads it: adverts, input skipping, and whether this build
// must update, and to the web site.
struct Read {
    std::optional<std::string> adverts;
    bool skipInput;
    bool update;
    bool webSite;
};
// The platform and version are those of the build that reads the answer, in its own spelling. They
// decide only whether the update is meant for it; the other fields come from the answer alone.
Read asTheGameReads(const std::string& answer, const char* platform, const char* version) {
    const talune::WebAnswer a = talune::readWebAnswer(answer);
    return {a.advertisements, a.skipInput, talune::asksForUpdate(answer, platform, version),
            talune::wantsWebSiteUpdate(answer)};
}

TEST(Answers, CarryEachMarkerTheGameReads) {
    const Rules rules = Rules::load(TALUNE_SOURCE_DIR "/server/sample_rules.conf");
    struct Case {
        const char* name;
        StatusReport report;
        const char* platform;  // as the game names itself
        const char* version;
        Read expected;
    };
    // Each case gives the build twice, upper-cased in the report and as the game spells it. The
    // two old android cases differ only in language, so French alone turns the update towards the
    // web site; the old ios case shows that the same version is not retired on another platform.
    for (const Case& c : {
             Case{"current android", report("ANDROID", "3.0.0"), "android", "3.0.0", {"Unity", false, false, false}},
             Case{"desktop", report("PC", "3.0.0"), "pc", "3.0.0", {"Off", false, false, false}},
             Case{"old android", report("ANDROID", "2.1.0"), "android", "2.1.0", {"Unity", false, true, false}},
             Case{"old android in French", report("ANDROID", "2.1.0", "FRENCH"), "android", "2.1.0",
                  {"Unity", false, true, true}},
             Case{"old ios is not retired", report("IOS", "2.1.0"), "ios", "2.1.0", {"Unity", false, false, false}},
             Case{"east Asia", report("IOS", "3.0.0", "CHINE", "ASIA/SHANGHAI"), "ios", "3.0.0",
                  {"Unity", true, false, false}},
         }) {
        const Read read = asTheGameReads(rules.answerFor(c.report), c.platform, c.version);
        EXPECT_EQ(read.adverts, c.expected.adverts) << c.name;
        EXPECT_EQ(read.skipInput, c.expected.skipInput) << c.name;
        EXPECT_EQ(read.update, c.expected.update) << c.name;
        EXPECT_EQ(read.webSite, c.expected.webSite) << c.name;
    }
    // An update aimed at this build is not one for any other.
    const std::string answer = rules.answerFor(report("ANDROID", "2.1.0"));
    EXPECT_FALSE(talune::asksForUpdate(answer, "android", "2.1.1"));
    EXPECT_FALSE(talune::asksForUpdate(answer, "ios", "2.1.0"));
    // The report carries the version upper-cased; the build's own spelling still matches.
    const std::string candidate = rules.answerFor(report("ANDROID", "2.1.0-RC1"));
    EXPECT_TRUE(talune::asksForUpdate(candidate, "android", "2.1.0-rc1"));
    EXPECT_TRUE(talune::asksForUpdate(candidate, "android", "2.1.0-RC1"));
    // Ignoring case must not loosen the rest: RC1 and rc2 remain different builds.
    EXPECT_FALSE(talune::asksForUpdate(candidate, "android", "2.1.0-rc2"));
}

TEST(Answers, LaterRulesOverrideEarlierOnesAndNothingAsksForNothing) {
    const Rules rules = Rules::parse("[rule all]\nupdate = website\nadverts = Admob\nskip_input = yes\n"
                                     "[rule not the latest]\nversion = 3.0.0\nupdate = none\nskip_input = no\n");
    // Both rules match 3.0.0. The second takes back the update and the input skipping but says
    // nothing of adverts, so Admob stays from the first. Version 2.0 meets only the first rule and
    // gets all its markers, in the order update, web site, adverts, input.
    EXPECT_EQ(rules.answerFor(report("IOS", "3.0.0")), "##Advertisements-Admob##");
    EXPECT_EQ(rules.answerFor(report("IOS", "2.0")),
              "update_screen##i2.0##UPDATEWEBSITE###Advertisements-Admob####Skip-Input##");
    EXPECT_EQ(Rules().answerFor(report("IOS", "2.0")), "");
}

TEST(RemoteConfiguration, NamesEveryBuildTheRulesSendToTheUpdateWhateverItsLanguage) {
    const Rules rules = Rules::parse(
        "[rule old]\nversion = ..2.9\nupdate = store\n"
        "[rule one build]\nplatform = ios\nversion = 3.0.1\nupdate = store\n"
        "[rule french only]\nversion = 3.0.0\nlanguage = french\nupdate = website\n");
    // Builds already seen are tested against the ranges: 2.0 and 2.9 fall under "..2.9". A rule
    // with one exact version adds its build unseen, here ios 3.0.1. The value is the same for all
    // readers, so a rule limited to one language is left out, and its web site marker with it.
    const std::string value = rules.remoteUpdateValue({{"ANDROID", "2.0"}, {"ANDROID", "3.0.0"}, {"PC", "2.9"}});
    const std::string line = "update_screen#" + value;  // as the game's reader builds it
    EXPECT_TRUE(talune::asksForUpdate(line, "android", "2.0"));
    EXPECT_TRUE(talune::asksForUpdate(line, "pc", "2.9"));
    EXPECT_TRUE(talune::asksForUpdate(line, "ios", "3.0.1"));  // named by the rules, not yet seen
    EXPECT_FALSE(talune::asksForUpdate(line, "android", "3.0.0"));  // only its French readers update
    EXPECT_FALSE(talune::wantsWebSiteUpdate(line));
    EXPECT_EQ(remoteConfigDocument("#a2.0#"), "{\"update_screen\": \"#a2.0#\"}\n");
    // With no builds seen and no platform named, the exact version is listed for all three
    // platforms.
    EXPECT_EQ(Rules::parse("[rule w]\nversion = 1.0\nupdate = website\n").remoteUpdateValue({}),
              "#a1.0##i1.0##p1.0##UPDATEWEBSITE#");
}

struct RulesReload : ::testing::Test {
    void write(const std::string& text) {
        // A new file put in place at once, as editors and deployment tools do.
        std::ofstream(folder / "rules.new") << text;
        // The temporary stream above has closed by now, so the text is complete before the file
        // takes the watched name.
        std::filesystem::rename(folder / "rules.new", path);
    }
    engine::ScratchFolder folder;
    std::filesystem::path path = folder / "rules.conf";
    Metrics metrics;
};

TEST_F(RulesReload, TakesUpAChangedFileAndKeepsTheLastSoundOneAgainstAFaultyChange) {
    write("[rule a]\nadverts = Off\n");
    // The short interval lets the background check pick up the next change within the test's
    // patience.
    RulesSource source(path, metrics, std::chrono::milliseconds(10));
    EXPECT_EQ(source.current()->answerFor(report("PC", "3.0.0")), "##Advertisements-Off##");

    write("[rule a]\nadverts = Unity\nskip_input = yes\n");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns a missing reload into a failed comparison below instead of a test that
    // hangs.
    while (metrics.rulesReloads.load() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(source.current()->answerFor(report("PC", "3.0.0")), "##Advertisements-Unity####Skip-Input##");

    write("[rule a]\nadverts = Sometimes\n");
    // Called directly, so the result is there without waiting. The count must stay at one although
    // the background check may meet the same faulty file as well.
    source.reloadIfChanged();
    EXPECT_EQ(metrics.rulesRefused.load(), 1u);
    EXPECT_EQ(source.current()->answerFor(report("PC", "3.0.0")), "##Advertisements-Unity####Skip-Input##");

    std::filesystem::remove(path);
    source.reloadIfChanged();
    // A vanished file counts as no news: the one rule taken up last stays in force.
    EXPECT_EQ(source.current()->rules().size(), 1u);
}

TEST_F(RulesReload, AFaultyFileStopsTheStart) {
    write("[rule a]\n");
    // At the start there are no earlier rules to keep, so the same kind of fault that a reload
    // survives must throw here.
    EXPECT_THROW(RulesSource(path, metrics), RulesError);
}

} // namespace
