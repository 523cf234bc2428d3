#pragma once

#include <iosfwd>
#include <string>

// The values of the player's ship that the saved game keeps, and their
// text: tokens each followed by one space, "<PLAYER>", the values in the
// order of the fields below, the sprite record on the rest of the line,
// then "</PLAYER>" on a line of its own. Tags are read but not compared.
class PlayerRecord {
public:
    // Writes "<PLAYER>" and the values, each followed by a space; the
    // caller goes on with the sprite record and the closing tag.
    void writeValues(std::ostream& out) const;
    // Reads a whole record; the sprite record after its opening tag (x, y,
    // z, width, length, shown and the closing tag, as read) goes to
    // spriteBody for the sprite's own reader. Returns -1, with the record
    // unusable, when the stream ends or fails early, a value does not parse,
    // or a value is out of range: a negative score, armour, lives or
    // shield, a fire level outside 1..3, an armour capacity below 1, or
    // armour above it.
    int read(std::istream& in, std::string& spriteBody);
    static const char* closingTag() { return "</PLAYER>"; }

    int score = 0;
    int maxArmor = 0;
    int armor = 0;
    int lives = 0;
    int shield = 0;
    int fireLevel = 0;
    bool plasmaCannon = false;
    bool atomic = false;
    bool heatseeking = false;
    bool concussion = false;
    bool spray = false;
    bool starburst = false;
    double heading = 0;
    double speed = 0;
    int thrustCount = 0;
    bool arrowShown = false;
    int imageIndex = 0;

private:
    int readValues(std::istream& in);
    static int readSpriteBody(std::istream& in, std::string& spriteBody);
    bool isInRange() const;
};
