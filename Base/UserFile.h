#pragma once

#include <set>
#include <string>

// The game's own files in the user data folder: where they lie, how one is
// read and replaced whole, what is done with one found damaged or left
// behind, and the random filler that pads the scrambled ones. A file that
// is there but cannot be read (a folder, pipe, device or socket in its
// place, no permission, a read error) is logged and kept as it is: it is
// not replaced until a later read of it succeeds, so that a player's file
// is never lost to the defaults that stand in for it.
//
// The files kept so are the state of one object: the application makes one
// for its run and hands it to every reader and writer of the player's files
// (the options, the profiles, the high scores, the saved game). What needs
// no memory of earlier reads is static.
class UserFile {
public:
    // The user data folder, the path separator and the file name.
    static std::string path(const std::string& name);

    // True when anything at all lies at the path.
    static bool exists(const std::string& path);

    // Replaces the file at path with the bytes, whole or not at all (see
    // PlatformFileReplacer); false when the file could not be replaced or is
    // kept because it could not be read.
    bool replace(const std::string& path, const std::string& bytes);

    // The whole file as bytes; false when there is none or it cannot be
    // read, which is logged with the reason.
    bool read(const std::string& path, std::string* bytes);

    // True when the bytes are there and every one is zero, as a crash of
    // the system can leave a file.
    static bool holdsOnlyZeros(const std::string& bytes);

    // Renames a damaged file to the path with ".damaged" added
    // (".damaged2", ".damaged3"... when that name is taken), so that it is
    // kept and a new one can take its place; logged. False when it could
    // not be moved: it is then kept as it is, not replaced.
    bool setAside(const std::string& path);

    // Removes the temporary files that replacements stopped part way left
    // in the user data folder, each logged.
    static void removeLeftovers();

    // Appends count filler bytes drawn from the C random generator, each
    // below 255.
    static void appendFiller(std::string* bytes, int count);

private:
    // The files found but not read by this object, by path: none is
    // replaced until a read of it succeeds.
    std::set<std::string> keptFiles;
};
