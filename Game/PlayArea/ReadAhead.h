#pragma once

#include "Base/Shp/ShpCoord.h"
#include "Base/Sprite.h"
#include "Game/PlayArea/Asteroid.h"

// Walks ahead of a loop over objects spread through memory and asks the
// processor for what the loop is about to read, so that the loop waits less
// on each: a part of the element a few places ahead (the object itself,
// say), and a part of the one half as far ahead that is reached through the
// first, now at hand (the object's picture). It steps at the top of each
// pass of the loop, before the loop may erase the element it stands on (and
// only that one).
template <typename Iterator>
class ReadAhead {
public:
    // How many places ahead the first part is asked for.
    static constexpr int kDistance = 8;

    // From the loop's first place to the end.
    ReadAhead(Iterator from, Iterator end) : halfway(from), ahead(from), end(end) {
        for (int place = 0; place < kDistance && ahead != end; ++place) {
            ++ahead;
            if (place % 2 == 1) {
                ++halfway;
            }
        }
    }

    // Once a step of the loop: each part gives the address it reads of an
    // element.
    template <typename FirstPart, typename SecondPart>
    void step(FirstPart firstPart, SecondPart secondPart) {
        if (ahead != end) {
            __builtin_prefetch(firstPart(*ahead));
            ++ahead;
        }
        if (halfway != end) {
            __builtin_prefetch(secondPart(*halfway));
            ++halfway;
        }
    }

private:
    Iterator halfway;
    Iterator ahead;
    Iterator end;
};

// The parts of a list of objects: the object, and its picture's centre (a
// sprite's or a rock's).
template <typename Object>
const Object* theObject(const Object* object) {
    return object;
}
inline const ShpCoord* graphicCentre(const Sprite* sprite) {
    return &sprite->getGraphicCoord();
}
inline const ShpCoord* rockCentre(const Asteroid* rock) {
    return &rock->getCoord();
}
