/*
 * Saves and loads the ship's record as text tokens, each followed by one space. writeValues writes
 * the opening tag and the seventeen values. read takes a tag, the same values in the same order,
 * and checks their ranges. It then reads the sprite's opening tag and gathers the sprite's five
 * numbers, shown flag and closing tag into a string for the sprite's own reader. Last comes the
 * player's closing tag. No tag is compared with its expected text.
 */
#include "Game/PlayAreaCore/PlayerRecord.h"

#include <istream>
#include <ostream>
#include <sstream>

namespace {

const char* const kOpeningTag = "<PLAYER>";
const int kMinFireLevel = 1;
const int kMaxFireLevel = 3;
const int kMinArmorCapacity = 1;
const int kSpriteDoubles = 5;  // x, y, z, width, length

// The next whitespace-delimited token; false when the stream has none.
bool readToken(std::istream& in, std::string& token) {
    return static_cast<bool>(in >> token);
}

// The whole token as one value of the type; booleans are 0 or 1.
template <typename Value>
bool parseToken(const std::string& token, Value& value) {
    std::istringstream text(token);
    // The value must fill the whole token once trailing whitespace is skipped: "12x" fails on the
    // leftover "x", and a bool accepts only "0" or "1", so "2" fails.
    return (text >> value) && (text >> std::ws).eof();
}

// Reads the next token into the value; false when it is missing or does
// not parse.
template <typename Value>
bool readValue(std::istream& in, Value& value) {
    std::string token;
    return readToken(in, token) && parseToken(token, value);
}

}  // namespace

void PlayerRecord::writeValues(std::ostream& out) const {
    out << kOpeningTag << ' ' << score << ' ' << maxArmor << ' ' << armor << ' ' << lives << ' '
        << shield << ' ' << fireLevel << ' ' << plasmaCannon << ' ' << atomic << ' ' << heatseeking
        << ' ' << concussion << ' ' << spray << ' ' << starburst << ' ' << heading << ' ' << speed
        << ' ' << thrustCount << ' ' << arrowShown << ' ' << imageIndex << ' ';
}

int PlayerRecord::read(std::istream& in, std::string& spriteBody) {
    std::string tag;
    // Short-circuiting checks ranges only after every value was read. Fields read before a failure
    // stay overwritten; a fire level of 4 returns -1 this way.
    if (!readToken(in, tag) || readValues(in) != 0 || !isInRange()) {
        return -1;
    }
    if (!readToken(in, tag) || readSpriteBody(in, spriteBody) != 0 || !readToken(in, tag)) {
        return -1;
    }
    return 0;
}

int PlayerRecord::readValues(std::istream& in) {
    const bool whole = readValue(in, score) && readValue(in, maxArmor) && readValue(in, armor) &&
                       readValue(in, lives) && readValue(in, shield) && readValue(in, fireLevel) &&
                       readValue(in, plasmaCannon) && readValue(in, atomic) &&
                       readValue(in, heatseeking) && readValue(in, concussion) &&
                       readValue(in, spray) && readValue(in, starburst) && readValue(in, heading) &&
                       readValue(in, speed) && readValue(in, thrustCount) &&
                       readValue(in, arrowShown) && readValue(in, imageIndex);
    return whole ? 0 : -1;
}

int PlayerRecord::readSpriteBody(std::istream& in, std::string& spriteBody) {
    std::ostringstream body;
    for (int index = 0; index < kSpriteDoubles; ++index) {
        double value;
        std::string token;
        // Each sprite number is parsed only to prove it is a number; the token's own text is kept,
        // so the sprite reader sees exactly what was saved.
        if (!readToken(in, token) || !parseToken(token, value)) {
            return -1;
        }
        body << token << ' ';
    }
    int shown;
    std::string shownToken;
    std::string closing;
    if (!readToken(in, shownToken) || !parseToken(shownToken, shown) || !readToken(in, closing)) {
        return -1;
    }
    // The sprite's closing token is passed on unchecked and without a trailing space.
    body << shownToken << ' ' << closing;
    spriteBody = body.str();
    return 0;
}

bool PlayerRecord::isInRange() const {
    // Armour 5 with a capacity of 4 fails, as does a fire level of 0 or 4.
    return score >= 0 && maxArmor >= kMinArmorCapacity && armor >= 0 && armor <= maxArmor &&
           lives >= 0 && shield >= 0 && fireLevel >= kMinFireLevel && fireLevel <= kMaxFireLevel;
}
