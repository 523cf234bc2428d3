/*
 * Gives the centipede's shared layout to the segmented ship base and supplies the factory the base
 * calls to grow a chain. Each new segment is another centipede, with this ship passed as its head
 * and the given ship as its leader. The layout is a function-local static, so every member of
 * every chain shares it.
 */
#include "Game/Ships/AlienCentipede.h"

AlienCentipede::AlienCentipede(Player* player, PlayAreaView* playArea, double x, double y,
                               AlienCentipede* head, AlienCentipede* leader)
    : SegmentedShip(player, playArea, x, y, ShipType::AlienCentipede, head, leader, layout()) {}

const SegmentedShip::Layout& AlienCentipede::layout() {
    // Brace-initialized by position, so the order must follow the base's Layout fields. Head and
    // segments each get seven pictures and the same seven hull limits.
    static const Layout kLayout = {
        kHeadLength,
        kHeadWidth,
        kSegmentSize,
        damagePictureNames("centipede_head1.png", "centipede_head1_damaged", kDamagePictures),
        kHeadLength,
        kHeadWidth,
        damagePictureNames("centipede_section1.png", "centipede_section1_damaged", kDamagePictures),
        kSegmentSize,
        // Picture 1 at 18 and 19, one more every 3 down to 7 below 3.
        {20, 18, 15, 12, 9, 6, 3},
        kSpacing,
        kTrailDelay,
        kGunDistance,
        kGunSpread,
        kHeadHitRadius,
        kSegmentHitRadius,
        kRamHalfSide};
    return kLayout;
}

// Every member of a chain is a centipede.
SegmentedShip* AlienCentipede::makeSegment(double x, double y, SegmentedShip* leader) {
    // The leader is cast down to a centipede without a check, because the constructor takes that
    // type.
    return new AlienCentipede(getPlayer(), getPlayArea(), x, y, this,
                              static_cast<AlienCentipede*>(leader));
}
