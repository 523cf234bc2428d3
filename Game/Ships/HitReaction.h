#pragma once

// How a wingman takes a hit: from the frame it finds its hull below the hull
// it last knew it tumbles for a little more than half a second, then knows
// the hull of that moment. A hit during the tumble does not prolong it.
class HitReaction {
public:
    static constexpr int kTumbleMs = 500;

    explicit HitReaction(int hull) : lastHull(hull) {}

    // True while the ship tumbles in this frame; counts the frame's time.
    bool tumbles(int hull, int ms);

private:
    int lastHull;
    int tumbledMs = 0;
};
