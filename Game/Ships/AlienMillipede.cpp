/*
 * Supplies the millipede's shared layout table and builds chain members. A head is built with null
 * head and leader. makeSegment, the SegmentedShip hook, grows each further member: the new member
 * links back to the ship it is called on as its head and to the leader it is given. Everything
 * else the chain does comes from SegmentedShip and this table.
 */
#include "Game/Ships/AlienMillipede.h"

AlienMillipede::AlienMillipede(Player* player, PlayAreaView* playArea, double x, double y,
                               AlienMillipede* head, AlienMillipede* leader)
    : SegmentedShip(player, playArea, x, y, ShipType::AlienMillipede, head, leader, layout()) {}

const SegmentedShip::Layout& AlienMillipede::layout() {
    // A function-local static, built once on the first call and shared by every millipede, so each
    // ship gets the same sizes, spacing, hit radii and picture names.
    static const Layout kLayout = {kHeadLength,
                                   kHeadWidth,
                                   kSegmentSize,
                                   {"centipede_head2.png"},
                                   kHeadPictureLength,
                                   kHeadPictureWidth,
                                   {"centipede_section2.png"},
                                   kSegmentPictureSize,
                                   {},
                                   kSpacing,
                                   kTrailDelay,
                                   kGunDistance,
                                   kGunSpread,
                                   kHeadHitRadius,
                                   kSegmentHitRadius,
                                   kRamHalfSide};
    return kLayout;
}

// Every member of a chain is a millipede.
SegmentedShip* AlienMillipede::makeSegment(double x, double y, SegmentedShip* leader) {
    // `this` becomes the new member's head. The cast takes the leader to be a millipede, which
    // holds while every member of the chain is made here.
    return new AlienMillipede(getPlayer(), getPlayArea(), x, y, this,
                              static_cast<AlienMillipede*>(leader));
}
