/*
 * Checks a Profile's starting values and the save file name built from its save number. It also
 * checks that a Score built from the profile's name keeps that name after the profile is renamed
 * and destroyed.
 */
#include "Game/Campaign/Profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Campaign/Score.h"

namespace {

TEST(ProfileTest, StartsUnnamedAtNormalDifficulty) {
    const Profile profile;
    EXPECT_EQ(profile.getName(), "");
    EXPECT_EQ(profile.getIndex(), 0);
    EXPECT_EQ(profile.getSaveNumber(), 0);
    EXPECT_EQ(profile.getDifficulty(), Difficulty::Normal);
}

TEST(ProfileTest, SavedGameIsNamedAfterTheSaveNumber) {
    Profile profile;
    const std::pair<int, const char*> cases[] = {
        {0, "save0.dat"}, {12, "save12.dat"}, {-3, "save-3.dat"}};
    for (const auto& [number, fileName] : cases) {
        profile.setSaveNumber(number);
        EXPECT_EQ(profile.getSaveFileName(), fileName);
    }
}

TEST(ProfileTest, ScoreKeepsItsOwnCopyOfTheName) {
    auto profile = std::make_unique<Profile>();
    profile->setName("JAX");
    const Score score(profile->getName(), 125400, 7);
    profile->setName("SOMEONE ELSE");
    // Destroying the profile after renaming it shows that the score holds its own string.
    profile.reset();
    EXPECT_EQ(score.name, "JAX");
    EXPECT_EQ(score.points, 125400);
    EXPECT_EQ(score.goldMedals, 7);
}

}  // namespace
