/*
 * Builds the weighted list of powerup kinds a destroyed enemy may drop. It starts from a fixed
 * base of four repairs, two shields and a small bonus. It then appends groups unlocked by chapter,
 * most of them gated on what the player lacks or what is already floating. Repeats in the list are
 * the weights.
 */
#include "Game/PlayArea/DropPool.h"

#include <algorithm>
#include <initializer_list>

#include "Game/PlayArea/Powerup.h"
#include "Game/PlayAreaCore/Player.h"

namespace {

const int kMaxFireLevel = 3;
// Armour drops stop once the capacity reaches the chapter's cap.
struct ArmorCap {
    int firstChapter;
    int cap;
};
// Ordered from the highest first chapter down, so the first entry the chapter reaches gives the
// cap; chapter 12 passes 35 to 15 and stops at {10, 8}, cap 8.
const ArmorCap kArmorCaps[] = {{35, 13}, {30, 12}, {25, 11}, {20, 10},
                               {15, 9},  {10, 8},  {6, 7},   {3, 6}};
const int kNoCap = 0;

int armorCap(int chapter) {
    for (const ArmorCap& entry : kArmorCaps) {
        if (chapter >= entry.firstChapter) {
            return entry.cap;
        }
    }
    // Chapters 1 and 2 match no entry and get 0, so a capacity of 0 or more never counts as below
    // the cap, and armour is not offered.
    return kNoCap;
}

bool isFloating(const std::list<Powerup*>& floating, PowerupKind kind) {
    return std::any_of(floating.begin(), floating.end(),
                       [kind](const Powerup* powerup) { return powerup->getKind() == kind; });
}

void add(std::vector<PowerupKind>& pool, std::initializer_list<PowerupKind> kinds) {
    pool.insert(pool.end(), kinds);
}

}  // namespace

std::vector<PowerupKind> makeDropPool(int chapter, bool firstFireUpgradeOnly, int scoreMultiplier,
                                      const std::list<Powerup*>& floating, const Player& player) {
    using K = PowerupKind;
    std::vector<PowerupKind> pool = {K::Repair, K::Repair, K::Repair, K::Repair,
                                     K::Shield, K::Shield, K::Bonus50};
    // Only the next multiplier step is offered: x2 at 1 and x3 at 2, with nothing at 3 or above.
    // Neither is offered while one of that kind floats.
    if (scoreMultiplier == 1 && !isFloating(floating, K::Multiplier2)) {
        add(pool, {K::Multiplier2});
    } else if (scoreMultiplier == 2 && !isFloating(floating, K::Multiplier3)) {
        add(pool, {K::Multiplier3});
    }
    const int fireLevel = player.getFireLevel();
    // In a first-upgrade chapter the offer needs level 1 and no double fire floating. Otherwise it
    // needs chapter 2 or later and a level below 3, whatever floats.
    if (firstFireUpgradeOnly) {
        if (fireLevel == 1 && !isFloating(floating, K::DoubleFire)) {
            add(pool, {K::DoubleFire});
        }
    } else if (chapter >= 2 && fireLevel < kMaxFireLevel) {
        add(pool, {K::DoubleFire});
    }
    if (chapter >= 3 && !player.hasSpray()) {
        add(pool, {K::Spray, K::Repair});
    }
    if (player.getMaxArmor() < armorCap(chapter)) {
        add(pool, {K::Armor});
    }
    if (chapter >= 5 && !player.hasHeatseeking()) {
        add(pool, {K::Heatseeking, K::Heatseeking, K::Repair});
    }
    if (chapter >= 6) {
        add(pool, {K::Emp, K::Repair, K::Shield});
    }
    if (chapter >= 7 && !player.hasStarburst()) {
        add(pool, {K::Starburst, K::Repair});
    }
    if (chapter >= 9) {
        add(pool, {K::Repair, K::Bonus50, K::Bonus100});
    }
    if (chapter >= 14 && !player.hasPlasmaCannon()) {
        add(pool, {K::PlasmaCannon, K::Repair});
    }
    if (chapter >= 21) {
        add(pool, {K::Repair, K::Shield, K::Bonus50, K::Bonus100, K::Bonus250});
    }
    if (chapter >= 24 && !player.hasConcussion()) {
        add(pool, {K::Concussion, K::Repair, K::Shield});
    }
    if (chapter >= 33) {
        add(pool, {K::Repair, K::Bonus50, K::Bonus100, K::Bonus250, K::Bonus500});
    }
    if (chapter >= 34 && !player.hasAtomic()) {
        add(pool, {K::Atomic, K::Repair, K::Shield});
    }
    // Chapter 1 with multiplier 1 and nothing floating gives the 7 base entries plus Multiplier2:
    // 8 entries, half of them repairs.
    return pool;
}
