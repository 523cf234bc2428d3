// The table of ship kinds: one row per type, in the order of the types, and
// the rules that go together in a row.

#include <gtest/gtest.h>

#include "Game/Ships/ShipKind.h"

namespace {

// The count is the last enumerator plus one, so the loops below cover every type only while
// AlienGeothermalPlant stays last and the values run from 0 without gaps.
const int kShipTypes = static_cast<int>(ShipType::AlienGeothermalPlant) + 1;

TEST(ShipKindTest, EveryShipTypeHasItsOwnRow) {
    for (int index = 0; index < kShipTypes; ++index) {
        SCOPED_TRACE(index);
        const auto type = static_cast<ShipType>(index);
        // Each row must name its own type: the row for value n belongs to the type with value n,
        // which keeps the table in the order of the enum.
        EXPECT_EQ(shipKind(type).type, type);
    }
}

TEST(ShipKindTest, AWreckBurnsOutInTheLargeBlastAndOnlyAWreckDoes) {
    for (int index = 0; index < kShipTypes; ++index) {
        SCOPED_TRACE(index);
        const ShipKind& kind = shipKind(static_cast<ShipType>(index));
        // Both directions are checked: a wreck without a Large kill blast fails, and so does a
        // Large kill blast on a row that does not wreck.
        EXPECT_EQ(kind.wrecks, kind.killBlast == ExplosionSize::Large);
    }
}

TEST(ShipKindTest, TheCategoriesCountTheRosterAsThePlayAreaDoes) {
    const struct {
        ShipType type;
        bool smallAlien;
        bool largeAlien;
        bool fighter;
        bool escort;
    } cases[] = {
        {ShipType::AlienScoutShip, true, false, true, false},
        {ShipType::AlienAce3, true, false, true, false},
        {ShipType::AlienAssaultShip, true, false, false, false},
        {ShipType::SmallSpider, true, false, false, false},
        {ShipType::AlienMotherShip, false, true, false, false},
        {ShipType::AlienCapitalShip3, false, true, false, false},
        {ShipType::AlienMillipede, false, true, false, false},
        {ShipType::AlienMine, false, false, false, false},
        {ShipType::AlienBase, false, false, false, false},
        {ShipType::EarthShip, false, false, false, true},
        {ShipType::JovianShip, false, false, false, true},
        {ShipType::JovianBaseShip, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const ShipKind& kind = shipKind(c.type);
        // In every case listed the small and large tests are exclusive, and mines, bases and the
        // Jovian base ship count as neither.
        EXPECT_EQ(kind.isSmallAlien(), c.smallAlien);
        EXPECT_EQ(kind.isLargeAlien(), c.largeAlien);
        EXPECT_EQ(kind.category == ShipCategory::AlienFighter, c.fighter);
        EXPECT_EQ(kind.category == ShipCategory::Escort, c.escort);
    }
}

}  // namespace
