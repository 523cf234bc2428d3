#pragma once

#include <string>

// One entry of the high-score table: the pilot's name, the points of a
// finished game and the number of chapters finished with a gold medal.
// It never changes after construction; the high-score table owns it.
class Score {
public:
    Score(const std::string& pilotName, int finalPoints, int goldMedalCount)
        : name(pilotName), points(finalPoints), goldMedals(goldMedalCount) {}
    virtual ~Score() = default;

    const std::string name;
    const int points;
    const int goldMedals;
};
