#pragma once

#include <memory>
#include <set>
#include <vector>

class GphImage;
class GphTexture;

// Keeps the pictures in use decoded and uploaded while it lives, so that a
// test that builds the same scene again (a chapter on each difficulty) finds
// them ready instead of decoding and uploading every picture once more. It
// holds a copy of each live texture, which shares the texture's picture and
// OpenGL name.
//
// Typical use:
//     PictureKeeper keeper;
//     for (int difficulty = 0; difficulty <= 2; ++difficulty) {
//         build(chapter, difficulty);
//         keeper.keepLoaded();
//         ...
//     }
class PictureKeeper {
public:
    PictureKeeper();
    PictureKeeper(const PictureKeeper&) = delete;
    PictureKeeper& operator=(const PictureKeeper&) = delete;
    ~PictureKeeper();

    // Holds every picture that a live texture has uploaded and is not held
    // yet.
    void keepLoaded();

private:
    std::vector<std::unique_ptr<GphTexture>> holders;
    std::set<const GphImage*> held;  // the pictures of the holders, not owned
};
