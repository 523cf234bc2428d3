#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <vector>

#include "Base/Shp/ShpCoord.h"
#include "Game/Ships/PursuitShip.h"

// A ship that is one member of a chain: the head hunts and fires like a
// fighter, and every segment behind it replays, point for point, the path
// of the member directly ahead of it. Each member is a ship of its own in
// the sector's list with its own hull; where a member is destroyed the
// chain splits, and the member behind it leads the rest. The classes give
// their numbers and pictures in a Layout; every member of a chain is of one
// class.
//
// The sector's side: it asks a new head for its segments (spawnSegments)
// and puts them in its list after the head; it calls detachFromChain on a
// member whose hull is gone before it deletes it. A member deleted without
// that detaches itself, so no member ever points at a deleted one.
class SegmentedShip : public PursuitShip {
public:
    // Every member of a chain, of either class, has these.
    static constexpr int kPoints = 200;
    static constexpr int kHull = 20;
    static constexpr double kTurnRateDegPerS = 80;
    static constexpr double kMaxSpeed = 250;
    static constexpr int kFireIntervalMs = 500;
    static constexpr double kEasyMaxSpeed = 125;
    static constexpr int kHardFireIntervalMs = 350;
    static constexpr double kCloseRange = 200;
    static constexpr FireWindow kFireWindow = {600, 400};
    static constexpr int kStartAgeMs = 1000;

    // Leaves its chain, which splits here; the segments belong to the
    // sector.
    ~SegmentedShip() override;

    // On a head: count new segments standing one spacing apart behind it
    // (against its heading for 0, 90 and 180, above it for any other), each
    // following the one before; they are appended to the chain and to out.
    // The caller owns them. A segment spawns nothing.
    void spawnSegments(int count, std::list<Ship*>& out) override;
    // Takes this member out of its chain, which splits here.
    void detachFromChain() override;
    // On a head: takes the member (the head itself or one of its segments)
    // out of the chain; the member behind it becomes the head of those that
    // follow it. A segment taken out is left a head of its own.
    void split(SegmentedShip* member);
    // This segment leads the members from now on, with a head's picture and
    // size; its path so far, heading and speed stay.
    void becomeHead(std::list<SegmentedShip*>& members);
    void setHead(SegmentedShip* newHead) { head = newHead; }
    // Asked of a leader by its follower: the oldest point of its path, once
    // the leader has travelled the trail delay.
    bool popTrailPoint(ShpCoord& point);

    bool isHead() const { return head == nullptr; }
    SegmentedShip* getHead() const { return head; }
    SegmentedShip* getLeader() const { return leader; }
    // On a head: its segments from the front backwards.
    const std::list<SegmentedShip*>& getSegments() const { return segments; }
    std::size_t getTrailLength() const { return trail.size(); }
    double getTravelled() const { return travelled; }

    // One of the player's points strictly inside the ram square around the
    // centre, whatever the age or cooldown; never while he is destroyed.
    bool collidesWithPlayer(const Player* player) const override;
    // Inside the box, then strictly inside the head's or segment's circle.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // The left, then the right gun beside the nose, as a head last placed
    // them.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    // What tells the segmented classes apart.
    struct Layout {
        double headLength;
        double headWidth;
        double segmentSize;  // square
        // Frames of the head, then of a segment, each over the pixels
        // (0, 0) to its picture size.
        std::vector<std::string> headPictures;
        int headPictureLength;
        int headPictureWidth;
        std::vector<std::string> segmentPictures;
        int segmentPictureSize;  // square
        // The hull values below which the next damage picture shows; none
        // for a class without damage pictures.
        std::vector<int> damageHullLimits;
        // Between spawned segments, and the travel before a leader's path
        // is replayed and a head steers.
        double spacing;
        double trailDelay;
        double gunDistance;  // the nose, ahead of the centre
        double gunSpread;    // each gun to a side of the nose
        double headHitRadius;
        double segmentHitRadius;
        double ramHalfSide;
    };

    // A head when head and leader are null, else a segment following the
    // leader. The layout must outlive the ship (the class's static table).
    SegmentedShip(Player* player, PlayAreaView* playArea, double x, double y, ShipType type,
                  SegmentedShip* head, SegmentedShip* leader, const Layout& layout);

    // A new member of this class at (x, y) following the leader in this
    // head's chain.
    virtual SegmentedShip* makeSegment(double x, double y, SegmentedShip* leader) = 0;

    void loadImages() override;

private:
    // Hunts, fires and lays down the path the first segment replays.
    void leadChain(int ms, double seconds);
    // Steps onto the leader's next recorded point, or flies on until there
    // is one.
    void followLeader(double seconds);
    // The last member's path is read by nobody and not kept.
    void recordTrail(const ShpCoord& centre);
    bool isLastOfChain() const;
    void placeGuns(const ShpCoord& centre);
    unsigned int firstFrameOfKind() const;

    const Layout& layout;
    SegmentedShip* head;                 // not owned; null on a head
    SegmentedShip* leader;               // not owned; null on a head
    std::list<SegmentedShip*> segments;  // not owned; on a head, its chain
    std::list<ShpCoord> trail;           // this member's wrapped centres, oldest first
    double travelled = 0;
    ShpCoord leftGun;
    ShpCoord rightGun;
};
