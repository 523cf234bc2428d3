#pragma once

class Sector;

// Draws the play area of one frame, back to front: the backdrop and the
// scenery behind the play, the lit planets and rocks, the ships, the shots,
// crystals and power-ups, the comet, the player's ship and the explosions.
// Rocks, ships, shots and explosions are drawn only near enough the
// player's ship to be seen.
class SectorPainter {
public:
    // The world belongs to the caller and outlives the painter.
    explicit SectorPainter(const Sector& world);

    void draw() const;

private:
    // Lighting on for the light, the planets and the asteroids, then off.
    void drawLitScenery() const;
    // Ground bases under everything, clouds and webs over them, then every
    // ship's second layer before any ship's own picture.
    void drawShips() const;
    void drawProjectiles() const;
    void drawExplosions() const;
    // Seen from both sides while they spin.
    void drawPowerups() const;

    const Sector& world;
};
