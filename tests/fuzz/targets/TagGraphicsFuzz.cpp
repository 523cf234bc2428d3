// Every block of the engine's tag format through its reader: the graphics
// (with their "<BASE_GRAPHIC>", "<COORD>", "<ANIMATED_TEXTURE>",
// "<TEXTURE>" and "<IMAGE>" parts), particle systems, sounds and sprite
// records. The process runs in a folder of its own laid out as the game's
// (Textures/ with two pictures, Audio/ with one sound), with the audio of
// SDL's dummy driver open. No OpenGL context is made: the texture names are
// handed out below as a context would, so the bookkeeping of shared names
// runs as in the game and is checked too.

#include <FreeImage.h>
#include <GL/gl.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <sstream>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphCone.h"
#include "Base/Gph/GphDisk.h"
#include "Base/Gph/GphImage.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphParticleSystem.h"
#include "Base/Gph/GphPoint.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphSphere.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Snd/SndSound.h"
#include "Base/Sprite.h"
#include "Base/UserPaths.h"
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "PictureFuzz.h"
#include "TagFuzz.h"
#include "support/WavFile.h"

namespace {

// The texture names handed out and not yet deleted.
std::set<GLuint> liveTextureNames;

}  // namespace

extern "C" void glGenTextures(GLsizei count, GLuint* names) {
    static GLuint next = 1;
    for (GLsizei i = 0; i < count; ++i) {
        names[i] = next++;
        liveTextureNames.insert(names[i]);
    }
}

extern "C" void glDeleteTextures(GLsizei count, const GLuint* names) {
    for (GLsizei i = 0; i < count; ++i) {
        liveTextureNames.erase(names[i]);
    }
}

namespace {

const char* const kPictures[] = {"red.png", "keyed.bmp"};
const char* const kSound = "./Audio/beep.wav";
const int kAudioRate = 22050;
const int kAudioChannels = 2;
const int kAudioChunk = 512;
const int kBeepMilliseconds = 20;

// A rectangle as the game's rectangles are made before reading.
class PlainRect : public GphRect {
public:
    PlainRect() : GphRect(GphObjectType::Rect) {}
};

// A particle system that does not animate.
class StillSystem : public GphParticleSystem {
public:
    void updateParticles(double) override {}
};

// The "<BASE_GRAPHIC>" block alone, read and written by GphObject itself.
class BaseGraphic : public GphRect {
public:
    BaseGraphic() : GphRect(GphObjectType::Rect) {}
    int read(std::istream& in) override { return GphObject::read(in); }
    int write(std::ostream& out) const override { return GphObject::write(out); }
};

// A reader that hands out a shared object (a sample, a picture) or null.
template <typename T>
class SharedBlock : public TagBlock {
public:
    SharedBlock(T* (*reader)(std::istream&), void (*release)(T*))
        : reader(reader), release(release) {}
    ~SharedBlock() override { release(shared); }
    int read(std::istream& in) override {
        T* read = reader(in);
        if (read == nullptr) {
            return -1;
        }
        release(shared);
        shared = read;
        return 0;
    }
    std::string written() const override {
        if (shared == nullptr) {
            return "";
        }
        return writtenByStream([this](std::ostream& out) { return shared->write(out); });
    }

private:
    T* (*reader)(std::istream&);
    void (*release)(T*);
    T* shared = nullptr;
};

void releaseSound(SndSound* sound) {
    SndSound::release(&sound);
}

void releaseImage(GphImage* image) {
    GphImage::release(image);
}

template <typename T>
TagBlockKind sharedKind(const char* openingTag, T* (*reader)(std::istream&), void (*release)(T*)) {
    auto make = [reader, release]() -> std::unique_ptr<TagBlock> {
        return std::make_unique<SharedBlock<T>>(reader, release);
    };
    return {openingTag, make, make, false};
}

// The rotations, alpha and centre of a graphic changed from the defaults.
void markGraphic(GphObject& object) {
    object.setOrientation(30, 0, 0, 1);
    object.setAxis(0, 1, 0);
    object.setAngle(12.5);
    object.setAlpha(0.25f);
    object.setCoord(ShpCoord(-7, 8.5, -90));
}

template <typename T>
TagBlockKind graphicKind(const char* openingTag, void (*markOwn)(T&)) {
    return tagKind<T>(
        openingTag, [] { return std::make_unique<T>(); },
        [markOwn](T& object) {
            markGraphic(object);
            markOwn(object);
        });
}

template <typename T>
void noMark(T&) {}

const std::vector<TagBlockKind>& kinds() {
    static const std::vector<TagBlockKind> all = {
        graphicKind<BaseGraphic>("<BASE_GRAPHIC>", noMark<BaseGraphic>),
        graphicKind<PlainRect>("<RECT>", noMark<PlainRect>),
        graphicKind<GphBillboard>("<BILLBOARD>", [](GphBillboard& billboard) { billboard.hide(); }),
        graphicKind<GphSphere>("<SPHERE>", noMark<GphSphere>),
        graphicKind<GphDisk>("<DISK>", noMark<GphDisk>),
        graphicKind<GphCone>("<CONE>", noMark<GphCone>),
        graphicKind<GphLight>("<LIGHT>",
                              [](GphLight& light) {
                                  light.deactivate();
                                  light.setId(GL_LIGHT0 + 3);
                                  light.setSpotExponent(2);
                                  light.setSpotAngle(45);
                              }),
        graphicKind<GphPoint>("<POINT>",
                              [](GphPoint& point) {
                                  const float green[3] = {0, 1, 0};
                                  point.setColor(green);
                              }),
        tagKind<StillSystem>(
            "<PARTICLE_SYSTEM>", [] { return std::make_unique<StillSystem>(); },
            noMark<StillSystem>),
        tagKind<GphAnimatedTexture>(
            "<ANIMATED_TEXTURE>", [] { return std::make_unique<GphAnimatedTexture>(); },
            [](GphAnimatedTexture& texture) { texture.setMillisecondsPerFrame(40); }),
        tagKind<GphTexture>(
            "<TEXTURE>", [] { return std::make_unique<GphTexture>(); }, noMark<GphTexture>),
        tagKind<ShpCoord>(
            "<COORD>", [] { return std::make_unique<ShpCoord>(); },
            [](ShpCoord& coord) { coord.set(3, -4, 5); }),
        tagKind<Sprite>(
            "<SPRITE>", [] { return std::make_unique<Sprite>(); },
            [](Sprite& sprite) {
                sprite.setPosition(3, -4, 5);
                sprite.setSize(6, 7, false);
                sprite.hide();
            },
            true),
        sharedKind<GphImage>("<IMAGE>", GphImage::read, releaseImage),
        sharedKind<SndSound>("<SOUND>", SndSound::read, releaseSound),
    };
    return all;
}

// Makes the game's layout in a folder of this process and works from there.
void enterRunFolder() {
    static bool entered = false;
    if (entered) {
        return;
    }
    entered = true;
    const std::string& folder = fuzz::privateFolder();
    FUZZ_CHECK(system(("mkdir -p " + folder + "Textures " + folder + "Audio").c_str()) == 0,
               "no run folder");
    const PixelPattern pattern = seedPatterns()[0];
    fuzz::writeFile(folder + "Textures/red.png",
                    freeImagePicture(FIF_PNG, 8, 8, 24, PNG_DEFAULT, false, pattern));
    fuzz::writeFile(folder + "Textures/keyed.bmp",
                    freeImagePicture(FIF_BMP, 4, 2, 24, BMP_DEFAULT, false, pattern));
    writeWavTone(folder + kSound, kBeepMilliseconds, 0.5);
    FUZZ_CHECK(chdir(folder.c_str()) == 0, "cannot enter the run folder");
    UserPaths::getInstance()->setBaseFolder("./");

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FUZZ_CHECK(SDL_Init(SDL_INIT_AUDIO) == 0, "no SDL audio");
    FUZZ_CHECK(Mix_OpenAudio(kAudioRate, AUDIO_S16SYS, kAudioChannels, kAudioChunk) == 0,
               "no mixer");
}

// Once the objects of an input are gone, no picture, texture name or sample
// is held.
void checkNothingHeld() {
    FUZZ_CHECK(liveTextureNames.empty(), "a texture name is still held");
    for (const char* picture : kPictures) {
        FUZZ_CHECK(GphImage::find(std::string("./Textures/") + picture) == nullptr,
                   std::string("a picture is still held: ") + picture);
    }
    SndSound* sound = SndSound::load(kSound);
    FUZZ_CHECK(sound != nullptr && sound->getUseCount() == 1, "the sample is still held");
    SndSound::release(&sound);
}

template <typename T>
std::string written(const T& block) {
    std::ostringstream out;
    FUZZ_CHECK(block.write(out) == 0, "a seed was not written");
    return out.str();
}

// A texture of two frames, the second over a part of its picture with a
// blend colour, showing it.
std::unique_ptr<GphAnimatedTexture> twoFrames() {
    auto texture = std::make_unique<GphAnimatedTexture>("red.png", false, false);
    auto* keyed = new GphTexture("keyed.bmp", true, 1, 0, 2, 2, true);
    const float orange[4] = {1, 0.5f, 0, 1};
    keyed->setBlendColor(orange);
    texture->addFrame(keyed);
    texture->setCurrentFrame(1);
    texture->setMillisecondsPerFrame(40);
    return texture;
}

}  // namespace

void fuzzOneInput(const std::string& input) {
    enterRunFolder();
    // A sound may name any file; devices are left out, as they may block.
    for (const char* device : {"/dev/", "/proc/", "/sys/"}) {
        if (input.find(device) != std::string::npos) {
            return;
        }
    }
    fuzzTagInput(input, kinds());
    checkNothingHeld();
}

std::vector<FuzzSeed> fuzzSeeds() {
    enterRunFolder();
    const auto texture = twoFrames();
    const ShpCoord centre(1, -2, -10);
    const float colour[4] = {0.25f, 0.5f, 0.75f, 1};
    std::vector<FuzzSeed> seeds;
    auto add = [&seeds](const char* name, const std::string& bytes) {
        seeds.push_back({name, bytes});
    };

    GphRect rect(10, 4, &centre, texture.get(), false, GphObjectType::Rect);
    markGraphic(rect);
    add("rect", written(rect));
    add("base-graphic", written(static_cast<const GphObject&>(rect)));
    GphBillboard billboard(-340, 203, 100, 60, -10, nullptr, false);
    billboard.hide();
    add("billboard", written(billboard));
    add("sphere", written(GphSphere(50, 20, 10, &centre, texture.get(), false)));
    add("disk", written(GphDisk(180, 130, 50, 2, 180, 180, &centre, nullptr, false)));
    add("cone", written(GphCone(0, 80, 200, 24, 4, &centre, nullptr, false)));
    add("light",
        written(GphLight(&centre, GL_LIGHT0 + 1, colour, colour, colour, colour, colour, -1, 30)));
    add("light-ambient",
        written(GphLight(nullptr, GL_LIGHT0, nullptr, colour, nullptr, nullptr, nullptr, 0, 0)));
    add("point", written(GphPoint(&centre, colour, nullptr, false)));
    StillSystem system;
    system.addParticle(new GphPoint(&centre, colour, nullptr, false));
    system.addParticle(new GphPoint(&centre, nullptr, texture.get(), false));
    add("particle-system", written(system));
    add("animated-texture", written(*texture));
    add("texture", written(*texture->getCurrentTexture()));
    add("image", written(*texture->getCurrentTexture()->getImage()));
    SndSound* sound = SndSound::load(kSound);
    FUZZ_CHECK(sound != nullptr, "no sample for the seeds");
    add("sound", written(*sound));
    SndSound::release(&sound);
    Sprite sprite;
    sprite.setPosition(100, -250.5, 0);
    sprite.setSize(40, 60, false);
    add("sprite", written(sprite));
    add("coord", written(centre));
    return seeds;
}
