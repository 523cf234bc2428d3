/*
 * Implements a chain of segmented ships. A head hunts with PursuitShip's pieces and records its
 * wrapped centres in a trail. Each segment pops its leader's oldest trail point each frame and
 * jumps onto it, so once the leader has travelled trailDelay the chain retraces the head's path.
 * The head holds the ordered list of segments, and each segment points at its head and leader;
 * split and becomeHead rewrite those links when a member leaves, and the destructor runs them.
 * Every size, picture and distance comes from the Layout reference.
 */
#include "Game/Ships/SegmentedShip.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/HitCircle.h"

namespace {
const double kEast = 0;
const double kNorth = 90;
const double kWest = 180;
const bool kSquareGraphic = true;
}  // namespace

SegmentedShip::SegmentedShip(Player* player, PlayAreaView* playArea, double x, double y,
                             ShipType type, SegmentedShip* head, SegmentedShip* leader,
                             const Layout& layout)
    : PursuitShip(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, type),
      layout(layout),
      head(head),
      leader(leader) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    // Set after the easy limit, so members start at full speed and an easy chain starts at 125.
    setSpeed(getMaxSpeed());
    applyHardFireInterval(kHardFireIntervalMs);
    if (isHead()) {
        finishConstruction(x, y, layout.headLength, layout.headWidth);
    } else {
        finishConstruction(x, y, layout.segmentSize, layout.segmentSize);
        // A segment switches straight to its own frames, which follow the head frames.
        showFrame(firstFrameOfKind());
    }
    setAge(kStartAgeMs);
}

SegmentedShip::~SegmentedShip() {
    detachFromChain();
}

// Head frames are added first and segment frames after them; firstFrameOfKind and becomeHead rely
// on that order.
void SegmentedShip::loadImages() {
    addFrames(layout.headPictures, layout.headPictureLength, layout.headPictureWidth);
    addFrames(layout.segmentPictures, layout.segmentPictureSize, layout.segmentPictureSize);
}

unsigned int SegmentedShip::firstFrameOfKind() const {
    // With three head pictures, for example, a segment's first frame is 3.
    return isHead() ? 0 : static_cast<unsigned int>(layout.headPictures.size());
}

// ---- The chain ----

void SegmentedShip::spawnSegments(int count, std::list<Ship*>& out) {
    if (!isHead()) {
        return;
    }
    // Truncated so that the spawned positions lie on whole units.
    double x = std::trunc(getX());
    double y = std::trunc(getY());
    SegmentedShip* ahead = this;
    for (int made = 0; made < count; ++made) {
        // The comparisons are exact, so only headings of exactly 0, 90 or 180 choose those
        // directions; any other heading places segments at increasing y. For example, heading 90
        // with spacing 20 gives y−20, then y−40.
        if (getHeading() == kEast) {
            x -= layout.spacing;
        } else if (getHeading() == kNorth) {
            y -= layout.spacing;
        } else if (getHeading() == kWest) {
            x += layout.spacing;
        } else {
            y += layout.spacing;
        }
        // The first new segment follows the head, and each later one follows the segment made just
        // before it.
        SegmentedShip* segment = makeSegment(x, y, ahead);
        segments.push_back(segment);
        out.push_back(segment);
        ahead = segment;
    }
}

void SegmentedShip::detachFromChain() {
    if (head != nullptr) {
        // A segment asks its head to split at it, while a head splits at itself and promotes its
        // first segment.
        head->split(this);
    } else {
        split(this);
    }
}

void SegmentedShip::split(SegmentedShip* member) {
    // This covers a lone head, which has nothing to relink.
    if (segments.empty()) {
        return;
    }
    auto newHead = segments.begin();
    if (member != this) {
        const auto found = std::find(segments.begin(), segments.end(), member);
        if (found == segments.end()) {
            // A member not found in this chain leaves everything unchanged.
            return;
        }
        member->head = nullptr;
        member->leader = nullptr;
        // erase returns the member just behind, which becomes the new head; if the removed member
        // was last, nothing needs relinking.
        newHead = segments.erase(found);
        if (newHead == segments.end()) {
            return;
        }
    }
    std::list<SegmentedShip*> followers;
    // Everything behind the new head moves, in order, from this chain into followers.
    followers.splice(followers.end(), segments, std::next(newHead), segments.end());
    SegmentedShip* promoted = *newHead;
    segments.erase(newHead);
    for (SegmentedShip* follower : followers) {
        // Leader links stay as they are, since the first follower already follows the promoted
        // member.
        follower->setHead(promoted);
    }
    promoted->becomeHead(followers);
}

void SegmentedShip::becomeHead(std::list<SegmentedShip*>& members) {
    const unsigned int segmentFrame = getShownFrame();
    head = nullptr;
    leader = nullptr;
    segments.splice(segments.end(), members);
    // Shifts the shown frame from the segment range to the same index among the head frames; with
    // three head pictures, frame 5 becomes frame 2.
    showFrame(segmentFrame - static_cast<unsigned int>(layout.headPictures.size()));
    setSize(layout.headWidth, layout.headLength, kSquareGraphic);
}

bool SegmentedShip::popTrailPoint(ShpCoord& point) {
    // Nothing is handed out until the leader has travelled trailDelay, which keeps its follower
    // that far behind; after that, each call hands out one point, oldest first.
    if (trail.empty() || travelled < layout.trailDelay) {
        return false;
    }
    point = trail.front();
    trail.pop_front();
    return true;
}

bool SegmentedShip::isLastOfChain() const {
    // For a segment, the head's list decides, and its order runs from front to back.
    return isHead() ? segments.empty() : head->segments.back() == this;
}

// ---- Update ----

void SegmentedShip::update(int ms, double seconds) {
    if (!layout.damageHullLimits.empty()) {
        // Each member picks its damage picture from its own hull, within its own kind of frames.
        showDamageFrameForHull(layout.damageHullLimits, firstFrameOfKind());
    }
    if (isHead()) {
        leadChain(ms, seconds);
    } else {
        followLeader(seconds);
    }
}

void SegmentedShip::leadChain(int ms, double seconds) {
    Sighting sighting = sightHostileOrPlayer();
    if (travelled >= layout.trailDelay) {
        pursue(sighting, kCloseRange, seconds);
    } else {
        // Until then it neither steers nor aims: offsets and bearing count as 0.
        sighting.dx = 0;
        sighting.dy = 0;
        sighting.bearingDeg = 0;
    }
    moveAlongHeading(seconds);
    // Counted after moving, so this frame's distance first affects the delay check on the next
    // frame.
    travelled += seconds * getSpeed();
    requestFire(sighting, ms, kFireWindow, Aim::Required);
    const ShpCoord centre = wrapIntoPlayArea();
    // The trail is recorded after wrapping, so followers receive points inside the area; the guns
    // use the same centre.
    recordTrail(centre);
    placeGuns(centre);
}

void SegmentedShip::followLeader(double seconds) {
    ShpCoord point;
    if (leader->popTrailPoint(point)) {
        ShpCoord image;
        // The point is taken as its image nearest this member, so a point across a wrapped edge
        // gives a short step.
        getWrap().offset(getGraphicCoord(), point, image);
        const double dx = image.getX() - getGraphicCoord().getX();
        const double dy = image.getY() - getGraphicCoord().getY();
        // The heading faces the step, and move covers the whole step at once, whatever the speed.
        setHeading(bearingDeg(dx, dy));
        move(dx, dy, 0);
        // A step of dx 3 and dy 4 adds 5 to travelled.
        travelled += std::hypot(dx, dy);
    } else {
        // While the leader has no point to hand out, the member flies on along its heading at its
        // speed.
        moveAlongHeading(seconds);
        travelled += seconds * getSpeed();
    }
    recordTrail(wrapIntoPlayArea());
}

void SegmentedShip::recordTrail(const ShpCoord& centre) {
    if (isLastOfChain()) {
        // A member that becomes last after a split drops the points it had kept.
        trail.clear();
    } else {
        trail.push_back(centre);
    }
}

void SegmentedShip::placeGuns(const ShpCoord& centre) {
    // Both guns sit gunDistance ahead of the centre and gunSpread to either side, with negative
    // spread on the right.
    leftGun = pointAlongHeading(centre, layout.gunDistance, layout.gunSpread);
    rightGun = pointAlongHeading(centre, layout.gunDistance, -layout.gunSpread);
}

// ---- Guns, hits and touches ----

void SegmentedShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(leftGun);
    positions.push_back(rightGun);
}

bool SegmentedShip::isHitBy(const Projectile* projectile) const {
    if (!Ship::isHitBy(projectile)) {
        return false;
    }
    // The radius is squared for liesInAnyCircle, so a radius of 20 passes 400.
    const double radius = isHead() ? layout.headHitRadius : layout.segmentHitRadius;
    return liesInAnyCircle(getWrap(), projectile->getGraphicCoord(),
                           {{getGraphicCoord(), radius * radius}});
}

bool SegmentedShip::collidesWithPlayer(const Player* player) const {
    if (player->isDestroyed()) {
        return false;
    }
    const ShpCoord& centre = getGraphicCoord();
    const std::vector<ShpCoord>& points = player->getCollisionPoints();
    return std::any_of(points.begin(), points.end(), [this, &centre](const ShpCoord& point) {
        ShpCoord image;
        getWrap().offset(centre, point, image);
        // With a ramHalfSide of 16, an offset of (15, −15) counts as a ram, but (16, 0) does not.
        return std::fabs(image.getX() - centre.getX()) < layout.ramHalfSide &&
               std::fabs(image.getY() - centre.getY()) < layout.ramHalfSide;
    });
}
