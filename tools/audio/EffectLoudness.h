#pragma once

// How loud each kind of effect is made, in dB as the ear weighs it (see
// Loudness.h), measured on one channel: menu sounds quiet, shots in the
// middle, blasts and hits loud, the loop and the longer event sounds
// moderate. The generator sets every effect to its kind's level; the tests
// check the decoded files against the same table.
namespace effectLoudness {

constexpr double kRollover = -28.0;
constexpr double kClick = -24.0;
constexpr double kPlayerGun = -15.5;  // the player's own gun: never under the enemy's
constexpr double kEnemyGun = -16.5;
constexpr double kHeavyGun = -15.0;  // cannons and missile volleys
constexpr double kSmallBlast = -13.0;
constexpr double kLargeBlast = -12.0;
constexpr double kHit = -13.0;
constexpr double kPickup = -17.0;
constexpr double kEvent = -18.5;
constexpr double kAlarm = -19.0;
constexpr double kFanfare = -17.0;  // the stereo victory fanfare, both channels

}  // namespace effectLoudness
