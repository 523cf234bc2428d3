/*
 * Starts chapters lit from two fixed far points, and builds ship rows that several chapters
 * repeat; each call returns a fresh value.
 */
#include "Game/Chapters/ChapterPages.h"

ChapterPlan litFromLowerLeft(int chapter, const char* backdrop, ObjectiveKind objective) {
    return ChapterPlan(chapter, backdrop, objective).lightAt(-100000, -25000, 100000);
}

ChapterPlan litFromFarCorner(int chapter, const char* backdrop, ObjectiveKind objective) {
    return ChapterPlan(chapter, backdrop, objective).lightAt(-100000, -100000, 100000);
}

std::vector<ShipRow> aceTrio(std::optional<int> ageMs) {
    std::vector<ShipRow> trio = {ships(ShipType::AlienAce1, {{500, 500}}),
                                 ships(ShipType::AlienAce2, {{500, 4500}}),
                                 ships(ShipType::AlienAce3, {{4500, 4500}})};
    for (ShipRow& ace : trio) {
        // This is assigned even when no age is given, which leaves each ace at the default of no
        // age.
        ace.ageMs = ageMs;
    }
    return trio;
}

ShipRow assaultPair() {
    return ships(ShipType::AlienAssaultShip, times(2, {4000, 4000})).age(1000);
}
