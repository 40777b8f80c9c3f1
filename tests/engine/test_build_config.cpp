/*
 * Checks how BuildConfig reads "key = value" text, from a fixture file and from strings, along
 * with its overrides, typed getters and error messages. errorOf turns a refused action into its
 * message, so that one table can pair each mistake with the words expected. Values stay text until
 * a typed getter is called, so some mistakes show on parsing or loading and others only when the
 * value is asked for.
 */
#include <gtest/gtest.h>

#include "engine/platform/BuildConfig.h"

using namespace engine;

namespace {
const std::filesystem::path fixture = std::filesystem::path(TALUNE_TEST_FIXTURES) / "engine" / "build.cfg";

// Catches only BuildConfigError; another exception type escapes and fails the test. The text for
// no error matches none of the expected messages, so an action that wrongly succeeds fails too.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const BuildConfigError& e) {
        return e.what();
    }
    return "<no error>";
}
} // namespace

TEST(BuildConfig, ReadsKeysAndValuesAroundCommentsAndBlanks) {
    const BuildConfig config = BuildConfig::load(fixture);
    // Exactly the seven keys read below, so a comment line taken for an entry would show here.
    EXPECT_EQ(config.values().size(), 7u);
    EXPECT_EQ(config.getString("platform"), "pc");
    EXPECT_EQ(config.getString("web_endpoint"), "https://example.test/api?x=1#part") << "'=' and '#' inside a value";
    EXPECT_EQ(config.getString("ad_unit_playMode_android"), "unit/play#1");
    // A key with nothing after its "=" is present with an empty value, unlike an absent key, for
    // which find() gives nullopt.
    EXPECT_TRUE(config.has("empty"));
    EXPECT_EQ(config.getString("empty"), "");
    EXPECT_EQ(config.getInt("frames"), 60);
    EXPECT_DOUBLE_EQ(config.getFloat("volume"), 0.75);
    EXPECT_FALSE(config.getBool("fullscreen"));
    EXPECT_EQ(config.find("ad_unit_cardMode_android"), std::nullopt);
}

TEST(BuildConfig, OverridesReplaceKnownKeysOnce) {
    // "frames= 5" is split at the "=" and keeps its space, whereas text from a file is trimmed
    // around key and value.
    const BuildConfig config = BuildConfig::load(fixture, {"platform=android", "empty=now set", "frames= 5"});
    EXPECT_EQ(config.getString("platform"), "android");
    EXPECT_EQ(config.getString("empty"), "now set");
    EXPECT_EQ(config.getString("frames"), " 5") << "an override's value is taken as given";
    EXPECT_EQ(config.getString("web_endpoint"), "https://example.test/api?x=1#part");
}

TEST(BuildConfig, MistakesAreRefusedWithWhereAndWhy) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { BuildConfig::load(fixture, {"platfrom=ios"}); },
         "setting override \"platfrom=ios\": unknown key \"platfrom\""},
        {[] { BuildConfig::load(fixture, {"platform"}); }, "setting override \"platform\" is not KEY=VALUE"},
        {[] { BuildConfig::parse("a = 1\njust words\n", "b.cfg"); }, "b.cfg:2: expected \"key = value\""},
        {[] { BuildConfig::parse("\n\nbad key = 1", "b.cfg"); }, "b.cfg:3: bad key \"bad key\""},
        {[] { BuildConfig::parse("= 1", "b.cfg"); }, "b.cfg:1: bad key \"\""},
        {[] { BuildConfig::parse("a = 1\n# note\na = 2", "b.cfg"); }, "b.cfg:3: key \"a\" given twice"},
        {[] { BuildConfig::load("/nonexistent/build.cfg"); }, "/nonexistent/build.cfg cannot be read"},
        {[] { BuildConfig::parse("", "b.cfg").getString("platform"); }, "\"platform\" is missing from b.cfg"},
        {[] { BuildConfig::parse("n = 12px", "b.cfg").getInt("n"); }, "\"n\" = \"12px\" is not an integer"},
        {[] { BuildConfig::parse("n = 99999999999", "b.cfg").getInt("n"); }, "is not an integer"},
        {[] { BuildConfig::parse("x = 1,5", "b.cfg").getFloat("x"); }, "\"x\" = \"1,5\" is not a number"},
        {[] { BuildConfig::parse("b = maybe", "b.cfg").getBool("b"); }, "\"b\" = \"maybe\" is not true/false"},
    };
    for (const auto& [action, message] : cases) {
        const std::string error = errorOf(action);
        // Looks for a fragment, so a message may carry more context than the table lists.
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST(BuildConfig, BooleanWords) {
    const BuildConfig config = BuildConfig::parse("a = true\nb = yes\nc = on\nd = 1\ne = false\nf = no\ng = 0", "b");
    for (const char* key : {"a", "b", "c", "d"}) EXPECT_TRUE(config.getBool(key)) << key;
    for (const char* key : {"e", "f", "g"}) EXPECT_FALSE(config.getBool(key)) << key;
}
