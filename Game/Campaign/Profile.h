#pragma once

#include <string>

#include "Game/PlayAreaCore/Difficulty.h"

// One player of the game: a name, the row in the profile list (counted from
// 1), the number of the player's saved game and the difficulty played at.
// It stores whatever it is given; the profile screen owns every profile.
class Profile {
public:
    Profile() = default;

    void setName(const std::string& newName) { name = newName; }
    const std::string& getName() const { return name; }
    void setIndex(int row) { index = row; }
    int getIndex() const { return index; }
    void setSaveNumber(int number) { saveNumber = number; }
    int getSaveNumber() const { return saveNumber; }
    void setDifficulty(Difficulty level) { difficulty = level; }
    Difficulty getDifficulty() const { return difficulty; }

    // "save" + the save number in decimal + ".dat", without a folder.
    std::string getSaveFileName() const;

private:
    std::string name;
    int index = 0;
    int saveNumber = 0;
    Difficulty difficulty = Difficulty::Normal;
};
