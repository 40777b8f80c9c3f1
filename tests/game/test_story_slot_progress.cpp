#include <gtest/gtest.h>

#include <string>

#include "game/playScripts/SlotProgress.h"

using namespace talune;

namespace {

// Image cells of a short story: place pictures, effect pictures to skip, "ma" and
// one-character names, and an empty stretch at the end.
ContentMap configWithImages() {
    ContentMap config;
    for (int i = 0; i < 700; ++i) config[std::to_string(i) + "-image"] = "";
    config["0-image"] = "village.jpg";
    config["3-image"] = "forest.png";
    config["5-image"] = "blood1.png";
    config["6-image"] = "x";
    config["7-image"] = "river.jpg";
    config["97-image"] = "tower.jpg";
    config["250-image"] = "dust1";
    config["251-image"] = "sword1.png";
    config["252-image"] = "ma.jpg";
    config["690-image"] = "jail.png";
    return config;
}

struct SlotCase {
    int stored;
    int shownStep;
    const char* picture;
    bool framed;
    int chapter;
    int percent;
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << "stored step " << c.stored; }

class SlotRows : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotRows, FollowTheStoredStep) {
    const SlotCase& c = GetParam();
    const SlotProgress progress = slotProgress(c.stored, configWithImages());
    EXPECT_EQ(progress.shownStep, c.shownStep);
    EXPECT_EQ(progress.picture, c.picture);
    EXPECT_EQ(progress.framed, c.framed);
    EXPECT_EQ(progress.chapter, c.chapter);
    EXPECT_EQ(progress.percent, c.percent);
}

INSTANTIATE_TEST_SUITE_P(StoredSteps, SlotRows, ::testing::Values(
    // never played: the dust picture without frame
    SlotCase{0, 0, "dust1", false, 1, 1},
    // 0.71 % truncates to 0 and is raised to 1; blood1 and "x" are skipped
    SlotCase{5, 5, "river", true, 1, 1},
    // 97 counts as step 3 but searches its own picture
    SlotCase{97, 3, "tower", true, 1, 1},
    SlotCase{98, 3, "ma2", true, 1, 1},
    // dust1 and sword1 skipped, "ma" shows as "ma2"
    SlotCase{250, 250, "ma2", true, 2, 35},
    // from 694 on every slot is finished; nothing is searched, the empty name shows blood1
    SlotCase{694, 700, "blood1", false, 4, 100},
    SlotCase{699, 700, "blood1", false, 4, 100},
    SlotCase{700, 700, "blood1", false, 4, 100},
    SlotCase{5000, 700, "blood1", false, 4, 100},
    // no qualifying cell up to 699: the last cell read (empty) decides
    SlotCase{691, 691, "blood1", false, 4, 98},
    SlotCase{600, 600, "jail", true, 4, 85},
    SlotCase{199, 199, "ma2", true, 1, 28},
    SlotCase{200, 200, "ma2", true, 2, 28}));

TEST(SlotRows, StepsWithoutImageCellsReadAsEmpty) {
    const SlotProgress progress = slotProgress(10, ContentMap{});
    EXPECT_EQ(progress.picture, "blood1");
    EXPECT_FALSE(progress.framed);
}

SlotRowLabels englishLabels() { return {"New Game", "Chapter", "Continue", "The end.", false}; }

TEST(SlotRowText, NewGameStandsAlone) {
    EXPECT_EQ(slotRowText(slotProgress(0, configWithImages()), englishLabels()), "New Game");
}

TEST(SlotRowText, ShowsContinueChapterAndPercent) {
    EXPECT_EQ(slotRowText(slotProgress(250, configWithImages()), englishLabels()), "Continue\nChapter [2] \n35%");
}

TEST(SlotRowText, FinishedSlotShowsTheLastText) {
    EXPECT_EQ(slotRowText(slotProgress(696, configWithImages()), englishLabels()), "The end.\nChapter [4] \n100%");
}

TEST(SlotRowText, ArabicPutsTheNumberBeforeTheWord) {
    SlotRowLabels labels{"لعبة جديدة", "الفصل", "استمرار", "النهاية", true};
    EXPECT_EQ(slotRowText(slotProgress(5, configWithImages()), labels), "استمرار\n [1] الفصل\n1%");
}

} // namespace
