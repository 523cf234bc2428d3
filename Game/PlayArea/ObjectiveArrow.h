#pragma once

class GphRect;
class Player;

// The arrow that circles the player's ship at a fixed distance and points
// toward what the chapter's objective wants next. It is drawn only while
// shown and while the player has switched it on.
class ObjectiveArrow {
public:
    static constexpr double kRadius = 280;

    ObjectiveArrow();
    ~ObjectiveArrow();
    ObjectiveArrow(const ObjectiveArrow&) = delete;
    ObjectiveArrow& operator=(const ObjectiveArrow&) = delete;

    // Stands at the bearing from the player's ship and points along it.
    void pointAlong(const Player& player, double bearingDeg);
    void hide() { shown = false; }
    bool isShown() const { return shown; }
    // While shown and switched on by the player.
    void draw(const Player& player);

    const GphRect& getGraphic() const { return *rect; }

private:
    GphRect* rect;  // owned; owns its picture
    bool shown = false;
};
