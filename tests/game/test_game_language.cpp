/*
 * Checks what Main::setGameLangauge leaves behind: the label font and its size, the two story
 * tables, the translated labels, the stored language and the device's time zone. Main's members
 * are shared by the whole process, while the platform is new for each test, so the tests load a
 * language first and read the members afterwards. Several tests load a second language to show
 * that it takes the place of the first. One asks for a language without a table and looks at what
 * the failed load has already changed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/TextShaper.h"
#include "game/mainScripts/Main.h"
#include "game_test_support.h"

using talune::testing::InstalledPlatform;

namespace {

struct LanguageTest : ::testing::Test {
    InstalledPlatform platform;
};

struct FontCase {
    const char* language;
    const char* font;
    float size;
};

// Names the case in test output.
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.language; }

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one of LanguageTest.
class FontOfLanguage : public LanguageTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontOfLanguage, ComesFromTheLabelTable) {
    Main::setGameLangauge(GetParam().language);
    EXPECT_EQ(Main::aFontType, GetParam().font);
    EXPECT_FLOAT_EQ(Main::aFontSize, GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Languages, FontOfLanguage, ::testing::Values(
    FontCase{"english", "Burbank Big Condensed", 1.3f},
    FontCase{"german", "Burbank Big Condensed", 1.3f},
    // The same font, but Cyrillic letters of that font are drawn at their own size.
    FontCase{"russian", "Burbank Big Condensed", 1.0f},
    FontCase{"thai", "Noto Thai", 1.0f},
    FontCase{"chine", "Noto CJK", 1.0f},
    FontCase{"arabic", "Noto Arabic", 1.0f}));

TEST_F(LanguageTest, LoadingStoresTheLanguageAndReplacesTheTables) {
    Main::setGameLangauge("german");
    EXPECT_EQ(Main::storyDictionary.at("1-option2"), "Rechts");
    EXPECT_EQ(Main::storyDictionaryConfig.at("1-image"), "drawable/ma2");
    Main::setGameLangauge("english");
    EXPECT_EQ(Main::storyDictionary.at("1-option2"), "Right");
    // The exact count shows that the German table was replaced and not merged: a key left over
    // from it would raise the number above 8.
    EXPECT_EQ(Main::storyDictionary.size(), 8u);
    // A second store over the same file shows that the choice was saved and not just changed in
    // memory.
    engine::SettingsStore reread(platform.dataDir() / engine::settingsFileName);
    EXPECT_EQ(reread.getString("gamelanguage"), "english");
}

TEST_F(LanguageTest, LabelsAreTranslatedAndShapedForArabicScript) {
    Main::setGameLangauge("english");
    EXPECT_EQ(Main::getLangLabel("Story Mode"), "Story Mode");
    Main::setGameLangauge("german");
    // The first record of a label wins over a later one.
    EXPECT_EQ(Main::getLangLabel("Story Mode"), "Geschichte");
    // A label without a German translation comes back as it was passed in.
    EXPECT_EQ(Main::getLangLabel("Cards Mode"), "Cards Mode");
    // A record of 14 fields gives no translation.
    EXPECT_EQ(Main::getLangLabel("Too Short"), "Too Short");
    Main::setGameLangauge("arabic");
    const engine::ShapeOptions shown{.keepDiacritics = false, .hindiDigits = true};
    EXPECT_EQ(Main::getLangLabel("Story Mode"), engine::shapeForDisplay("وضع القصة", shown));
    // Guards the check above: if shaping changed nothing, the raw text would pass there as well.
    EXPECT_NE(Main::getLangLabel("Story Mode"), "وضع القصة");
    EXPECT_EQ(Main::getLangLabel("Cards Mode"), "Cards Mode");
    Main::setGameLangauge("persian");
    // Persian digits come out as Hindi digits.
    EXPECT_NE(Main::getLangLabel("Story Mode").find("\u0661\u0662"), std::string::npos);
}

TEST_F(LanguageTest, AFailedLoadHasStoredTheLanguageAndNamesTheResource) {
    // The message is part of what is checked, and EXPECT_THROW would not show it.
    try {
        Main::setGameLangauge("spanish");
        FAIL() << "a missing table was accepted";
    } catch (const talune::ContentTableError& e) {
        EXPECT_NE(std::string(e.what()).find("text/spanish_3_0_0"), std::string::npos) << e.what();
    }
    // The language is stored before its table is read, so a caller that catches the error finds
    // "spanish" in the settings, not the language before it.
    EXPECT_EQ(platform.settings().getString("gamelanguage"), "spanish");
}

TEST_F(LanguageTest, AnEmptyZoneIsFilledFromTheTimeLibrary) {
    // Emptied by hand, because the member may still hold the zone of an earlier test.
    Main::deviceTimezone = "";
    Main::setGameLangauge("english");
    EXPECT_FALSE(Main::deviceTimezone.empty());
    // A zone that is already known survives the load.
    Main::deviceTimezone = "Asia/Bangkok";
    Main::setGameLangauge("thai");
    EXPECT_EQ(Main::deviceTimezone, "Asia/Bangkok");
}

} // namespace
