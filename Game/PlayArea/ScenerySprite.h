#pragma once

#include <string>

#include "Base/Sprite.h"

class GphAnimatedTexture;
class GphRect;
class Player;
class WorldWrap;

// A piece of scenery that shows one picture of its own (a rectangle it
// owns, with the picture's texture) and is drawn and view-tested at its
// image nearest a reference sprite, the player's ship. It is anchored at its
// centre.
class ScenerySprite : public Sprite {
public:
    ~ScenerySprite() override;
    ScenerySprite(const ScenerySprite&) = delete;
    ScenerySprite& operator=(const ScenerySprite&) = delete;

    void draw() override;
    bool isInView() const override;

protected:
    // A picture of the whole file, or of the pixel region (0, 0, length,
    // width) of it; colour-keyed, never modulated. The caller gives it to
    // the constructor below.
    static GphAnimatedTexture* wholePicture(const std::string& file);
    static GphAnimatedTexture* pictureRegion(const std::string& file, int length, int width);

    // A sprite of length (x) by width (y) centred at the position, showing
    // the picture, which it owns from now on.
    ScenerySprite(const Player* reference, GphAnimatedTexture* picture, double length, double width,
                  const ShpCoord& position);

    GphRect& getRect() const { return *rect; }
    // The wrap of the play area the reference flies in.
    const WorldWrap& getWrap() const;
    // Moves by the offsets and brings the position back into the play area.
    void moveAndWrap(double dx, double dy);

private:
    const Player* reference;  // not owned
    GphRect* rect;            // owned; the graphic; owns the picture
};
