/*
 * A collectible crystal whose picture is chosen by kind: 40 square at depth -20, with a chime
 * sample loaded at construction and released in the destructor. collect marks it and plays the
 * sound once; from then on each update grows and fades it, and it returns -1 when its holder
 * should remove it.
 */
#include "Game/PlayArea/Crystal.h"

#include <string>

#include "Base/Gph/GphRect.h"
#include "Base/Log.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Game/PlayAreaCore/Player.h"

namespace {
const double kSide = 40;
const double kDepth = -20;
const char* const kSound = "powerup.ogg";
const double kGrowthPerS = 50;
const double kFadePerS = -1.5;
const double kGoneAlpha = 0.1;
const bool kSquare = true;

// An unknown kind is logged and gets an empty file name, so the sprite has no picture.
std::string pictureOf(int kind) {
    switch (kind) {
        case Crystal::kData:
            return "data_crystal.png";
        case Crystal::kDilithium:
            return "dilithium_crystal.png";
        default:
            LOG("ERROR! Unknown crystal kind: ", kind);
            return "";
    }
}
}  // namespace

Crystal::Crystal(const Player* player, int kind, double x, double y)
    : ScenerySprite(player, wholePicture(pictureOf(kind)), kSide, kSide, ShpCoord(x, y, kDepth)),
      kind(kind),
      sound(SndSoundEffect::create(kSound)) {
    getRect().setAxis(0, 0, 1);
}

Crystal::~Crystal() {
    SndSoundEffect::destroy(&sound);
}

void Crystal::collect() {
    // Testing collected keeps repeated touches to one chime; without a sample the crystal is still
    // marked.
    if (sound != nullptr && !collected) {
        sound->play();
    }
    collected = true;
}

int Crystal::update(double seconds) {
    if (!collected) {
        return 0;
    }
    // Both sides grow 50 units per second and stay square.
    setSize(getWidth() + kGrowthPerS * seconds, getLength() + kGrowthPerS * seconds, kSquare);
    setAlpha(static_cast<float>(getAlpha() + kFadePerS * seconds));
    // Alpha falls 1.5 per second, so from an alpha of 1 it reaches 0.1 after 0.6 s.
    return getAlpha() <= kGoneAlpha ? -1 : 0;
}
