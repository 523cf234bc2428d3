#pragma once

// What the play area asks of a ship the player captures by touching it: the
// touch captures it, and once it is gone the play area takes it out without
// an explosion or points.
class Capturable {
public:
    virtual ~Capturable() = default;

    // The player's touch.
    virtual void capture() = 0;
    virtual bool isCaptured() const = 0;
    virtual bool isGone() const = 0;
};
