/*
 * Turns a won chapter's counters into four bonuses, a total and a medal, all in the constructor's
 * initialiser list. The ratios must come first because the bonuses are cut from them, and the
 * bonuses must come before the total and the medal. This order holds because the members are
 * declared in it.
 */
#include "Game/Campaign/ChapterScore.h"

namespace {

const double kAccuracyBonusScale = 5000.0;
const double kHealthBonusScale = 1000.0;
const double kShieldBonusScale = 1000.0;

// The safety bonus by the number of hits taken; none from three hits on.
const int kSafetyBonusByHits[] = {1000, 500, 100};
const int kSafetyBonusCount = sizeof(kSafetyBonusByHits) / sizeof(kSafetyBonusByHits[0]);

// The medal value is the mean of this base and the four bonuses.
const int kMedalBase = 1000;
const int kMedalShares = 4;
const int kGoldValue = 1000;
const int kSilverValue = 750;

double ratio(int part, int whole) {
    return whole > 0 ? static_cast<double>(part) / whole : 0.0;
}

int safetyBonusFor(int timesHit) {
    return timesHit >= 0 && timesHit < kSafetyBonusCount ? kSafetyBonusByHits[timesHit] : 0;
}

MedalKind medalFor(int bonuses) {
    // Example: bonuses of 4000, 1000, 500 and 1000 sum to 6500, giving (1000 + 6500) / 4 = 1875,
    // gold. A sum of 2000 gives exactly 750, silver.
    const int value = (kMedalBase + bonuses) / kMedalShares;
    if (value >= kGoldValue) {
        return MedalKind::Gold;
    }
    return value >= kSilverValue ? MedalKind::Silver : MedalKind::Bronze;
}

}  // namespace

ChapterScore::ChapterScore(const Counters& counters)
    : accuracyRatio(ratio(counters.hits, counters.shots)),
      healthRatio(ratio(counters.armour, counters.maxArmour)),
      shieldRatio(ratio(counters.shield, counters.maxArmour)),
      accuracyBonus(static_cast<int>(accuracyRatio * kAccuracyBonusScale)),
      healthBonus(static_cast<int>(healthRatio * kHealthBonusScale)),
      shieldBonus(static_cast<int>(shieldRatio * kShieldBonusScale)),
      safetyBonus(safetyBonusFor(counters.timesHit)),
      total(counters.points + accuracyBonus + healthBonus + shieldBonus + safetyBonus),
      medal(medalFor(accuracyBonus + healthBonus + shieldBonus + safetyBonus)) {}
