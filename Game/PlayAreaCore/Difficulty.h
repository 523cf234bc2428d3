#pragma once

#include <optional>

// How hard a game plays, chosen per profile. The numbers are the ones the
// profile list stores.
enum class Difficulty : int { Easy = 0, Normal = 1, Hard = 2 };

// The number a difficulty is stored as, and its place in a table by
// difficulty (easy first).
constexpr int difficultyNumber(Difficulty difficulty) {
    return static_cast<int>(difficulty);
}

// The difficulty a stored number stands for; none for any other number.
inline std::optional<Difficulty> difficultyFromNumber(int number) {
    if (number < difficultyNumber(Difficulty::Easy) ||
        number > difficultyNumber(Difficulty::Hard)) {
        return std::nullopt;
    }
    return static_cast<Difficulty>(number);
}
