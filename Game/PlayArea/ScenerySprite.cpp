/*
 * Scenery sprites that each own one rectangle carrying their picture. The static helpers make the
 * texture, and the constructor wraps it in a centre-anchored rectangle and gives that to the
 * Sprite base as its graphic. Drawing and the view test first place the rectangle at its image
 * nearest the reference player.
 */
#include "Game/PlayArea/ScenerySprite.h"

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {
const bool kTransparent = true;
const bool kNoModulation = false;
const bool kOwnsTexture = true;
const bool kNotSquare = false;
}  // namespace

GphAnimatedTexture* ScenerySprite::wholePicture(const std::string& file) {
    return NEW_OR_EXIT(GphAnimatedTexture(file, kTransparent, kNoModulation));
}

GphAnimatedTexture* ScenerySprite::pictureRegion(const std::string& file, int length, int width) {
    return NEW_OR_EXIT(GphAnimatedTexture(file, kTransparent, 0, 0, length, width, kNoModulation));
}

// The rectangle is made with kOwnsTexture, so it owns the picture, and deleting it in the
// destructor frees both.
ScenerySprite::ScenerySprite(const Player* reference, GphAnimatedTexture* picture, double length,
                             double width, const ShpCoord& position)
    : reference(reference),
      rect(NEW_OR_EXIT(
          GphRect(length, width, &position, picture, kOwnsTexture, GphObjectType::Rect))) {
    setAnchor(SpriteAnchor::Center);
    setGraphic(rect);
    setSize(width, length, kNotSquare);
    setPosition(position.getX(), position.getY(), position.getZ());
}

ScenerySprite::~ScenerySprite() {
    // The base lets go of the graphic before the rectangle is deleted, so the base never holds a
    // freed rectangle.
    setGraphic(nullptr);
    delete rect;
    rect = nullptr;
}

const WorldWrap& ScenerySprite::getWrap() const {
    return reference->getWrap();
}

void ScenerySprite::draw() {
    NearestImage image(getWrap(), *rect, reference->getGraphicCoord());
    rect->draw();
}

bool ScenerySprite::isInView() const {
    NearestImage image(getWrap(), *rect, reference->getGraphicCoord());
    return rect->isInView();
}

void ScenerySprite::moveAndWrap(double dx, double dy) {
    move(dx, dy, 0);
    double x = 0;
    double y = 0;
    // Brings the moved position back inside the play area; z is kept as it was.
    getWrap().xy(getX(), getY(), x, y);
    setPosition(x, y, getZ());
}
