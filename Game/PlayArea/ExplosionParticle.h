#pragma once

#include "Base/Gph/GphRect.h"
#include "Game/PlayAreaCore/ExplosionSize.h"

class Player;

// One glowing speck of an explosion: it flies with a fixed velocity (never
// wrapped), fades, and, in a medium or large blast, swells as it goes. It
// is drawn at its image nearest the player's ship.
class ExplosionParticle : public GphRect {
public:
    static constexpr float kStartAlpha = 0.5f;

    // A square of the given side at the position, at alpha 0.5, with the
    // picture of its kind (the EMP picture for an EMP blast).
    ExplosionParticle(const Player* reference, double velocityX, double velocityY, double side,
                      const ShpCoord& position, ExplosionSize kind, bool emp);
    ExplosionParticle(const ExplosionParticle&) = delete;
    ExplosionParticle& operator=(const ExplosionParticle&) = delete;

    int draw() override;
    // Moves, fades and swells by one frame.
    void update(double seconds);
    // Back to its first size at alpha 0.5.
    void reset();
    // The sprite it is drawn near (the player's ship).
    void setReference(const Player* newReference) { reference = newReference; }

    double getVelocityX() const { return velocityX; }
    double getVelocityY() const { return velocityY; }

private:
    const Player* reference;  // not owned
    double fadeRatePerS;
    double growthPerS;
    double velocityX;
    double velocityY;
    double startSide;
};
