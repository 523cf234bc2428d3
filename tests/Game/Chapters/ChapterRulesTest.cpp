// The rules each chapter's plan gives its play area, for every chapter of
// the campaign, and a few chapters built with them: its size (the player,
// the camera and the backdrop at its centre), the boss fight, the rescue
// nearly won with one ship left, the item of the last base, the drifting
// rocks the minimap marks as enemies and the first fire upgrade only.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "ChapterTest.h"
#include "Game/Chapters/ChapterPlans.h"
#include "Game/PlayArea/ChapterNumbers.h"
#include "Game/PlayArea/SectorMap.h"

namespace {

struct Rules {
    const char* name;
    int chapter;
    int side;
    bool bossFight;
    bool nearlyWonWithOneRescueLeft;
    bool lastBaseLeavesItem;
    bool rocksAsEnemies;
    bool firstFireUpgradeOnly;
};

const int kStandardSide = 5000;
const bool kYes = true;
const bool kNo = false;

// Every chapter not listed has the standard side and none of the rules.
// name, chapter, side, boss fight, nearly won with one rescue left, last
// base leaves the item, drifting rocks as enemies, first fire upgrade only
const Rules kChaptersWithRules[] = {
    {"the first chapter's small field of rocks", 1, 3000, kNo, kNo, kNo, kYes, kYes},
    {"the rescue among orbiting rocks", 4, 7500, kNo, kYes, kNo, kNo, kNo},
    {"the first centipede", 7, kStandardSide, kYes, kNo, kNo, kNo, kNo},
    {"the comet", 9, 7500, kNo, kNo, kNo, kNo, kNo},
    {"the planet beyond the rocks", 12, 10000, kNo, kNo, kNo, kNo, kNo},
    {"the bases over the first ground", 13, kStandardSide, kNo, kNo, kYes, kNo, kNo},
    {"the fight among the orbiting rocks", 14, 10000, kNo, kNo, kNo, kNo, kNo},
    {"the boss at the end of the third page", 24, kStandardSide, kYes, kNo, kNo, kNo, kNo},
    {"the boss at the end of the fourth page", 32, kStandardSide, kYes, kNo, kNo, kNo, kNo},
};

Rules rulesOf(int chapter) {
    const auto listed =
        std::find_if(std::begin(kChaptersWithRules), std::end(kChaptersWithRules),
                     [chapter](const Rules& rules) { return rules.chapter == chapter; });
    if (listed != std::end(kChaptersWithRules)) {
        return *listed;
    }
    return {"no rules of its own", chapter, kStandardSide, kNo, kNo, kNo, kNo, kNo};
}

// Every chapter's plan, read as the builder reads it; a plan that gives no
// side leaves the play area at its standard side.
TEST(ChapterRulesTest, EveryChaptersPlanCarriesTheRulesThatSetItsPlayAreaApart) {
    for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) {
        const Rules expected = rulesOf(chapter);
        SCOPED_TRACE(testing::Message() << "chapter " << chapter << ", " << expected.name);
        const ChapterPlan* plan = findChapterPlan(chapter);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->areaSide.value_or(kStandardSide), expected.side);
        EXPECT_EQ(plan->bossFight, expected.bossFight);
        EXPECT_EQ(plan->nearlyWonWithOneRescueLeft, expected.nearlyWonWithOneRescueLeft);
        EXPECT_EQ(plan->lastBaseLeavesItem, expected.lastBaseLeavesItem);
        EXPECT_EQ(plan->rocksAsEnemies, expected.rocksAsEnemies);
        EXPECT_EQ(plan->firstFireUpgradeOnly, expected.firstFireUpgradeOnly);
    }
}

class ChapterRulesBuiltTest : public ChapterTest {};

// Chapters that between them have every rule and both a given and the
// standard side, built as the in-game screen builds them.
TEST_F(ChapterRulesBuiltTest, BuildingAChapterGivesItsPlayAreaTheRulesFirst) {
    for (int chapter : {1, 4, 13, 24}) {
        const Rules expected = rulesOf(chapter);
        SCOPED_TRACE(testing::Message() << "chapter " << chapter << ", " << expected.name);
        build(chapter, Difficulty::Normal);
        EXPECT_EQ(sector->getWidth(), expected.side);
        EXPECT_EQ(sector->getHeight(), expected.side);
        EXPECT_EQ(sector->getHalfWidth(), expected.side / 2);
        EXPECT_EQ(sector->getHalfHeight(), expected.side / 2);
        // The player, the camera and the backdrop at the centre of the
        // chapter's own play area.
        const double centre = expected.side / 2;
        EXPECT_EQ(player->getGraphicCoord(), ShpCoord(centre, centre, -10));
        EXPECT_EQ(*window->getCamera()->getPosition(), ShpCoord(centre, centre, 0));
        if (const GphRect* backdrop = sector->getBackdrop()) {
            EXPECT_EQ(*backdrop->getCoord(), ShpCoord(centre, centre, -20));
        }
        EXPECT_EQ(sector->isBossFight(), expected.bossFight);
        EXPECT_EQ(sector->isNearlyWonWithOneRescueLeft(), expected.nearlyWonWithOneRescueLeft);
        EXPECT_EQ(sector->doesLastBaseLeaveItem(), expected.lastBaseLeavesItem);
        EXPECT_EQ(sector->getSectorMap().showsDriftingRocksAsEnemies(), expected.rocksAsEnemies);
        EXPECT_EQ(sector->isFirstFireUpgradeOnly(), expected.firstFireUpgradeOnly);
    }
}

}  // namespace
