#pragma once

// What a power-up gives when the player picks it up: a weapon, armour, a
// repair or a shield, a score multiplier or bonus points.
enum class PowerupKind : int {
    Armor = 0,
    Atomic = 1,
    Concussion = 2,
    Heatseeking = 3,
    DoubleFire = 4,
    PlasmaCannon = 5,
    Repair = 6,
    Shield = 7,
    Spray = 8,
    Starburst = 9,
    Emp = 10,
    Multiplier2 = 11,
    Multiplier3 = 12,
    Bonus50 = 13,
    Bonus100 = 14,
    Bonus250 = 15,
    Bonus500 = 16
};
