#pragma once

class Ship;

// What the play area asks of a ship the player can take in tow and hand to
// a carrier: the tractor beam takes it, a carrier it touches takes it over,
// and once docked the play area takes it out.
class Towable {
public:
    virtual ~Towable() = default;

    // The player's tractor beam touches it.
    virtual void engageTractorBeam() = 0;
    virtual bool isInTow() const = 0;
    // Handed over to a carrier of the play area.
    virtual void dockWith(Ship* carrier) = 0;
    // The play area removes a ship, which may be its carrier.
    virtual void forgetCarrier(const Ship* removed) = 0;
    virtual bool isDocked() const = 0;
    virtual bool hasCarrier() const = 0;
};
