// The engine's tag text format: every graphic, texture, picture and point
// writes its own block and reads it back.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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
#include "GphTestPictures.h"
#include "support/DrawingTest.h"
#include "support/LogCapture.h"

namespace {

// A particle system that does not animate.
class StillSystem : public GphParticleSystem {
public:
    // Empty, so particles change only through addParticle and read.
    void updateParticles(double) override {}
};

// The reading side of a block: consumes the opening tag and hands the rest
// of the stream to the reader.
using BlockReader = std::function<int(std::istream&)>;

// The opening tag is taken as one whitespace-separated token, so the reader starts at the first
// entry inside the block. Its return value is passed through: 0 on success and -1 on failure in
// these tests. For an opening tag alone, the reader gets an empty stream.
int readBlock(const std::string& text, const BlockReader& reader) {
    std::istringstream in(text);
    std::string opening;
    in >> opening;
    return reader(in);
}

// The write's return value is checked without stopping the test, so the text is returned even when
// the result was not 0.
template <typename Block>
std::string written(const Block& block) {
    std::ostringstream out;
    EXPECT_EQ(block.write(out), 0);
    return out.str();
}

// Splits on whitespace, so a line holding several values, such as a blend colour, gives one token
// per value.
std::vector<std::string> tokensOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) {
        tokens.push_back(token);
    }
    return tokens;
}

class GphTagFormatTest : public DrawingTest {
protected:
    void SetUp() override {
        // The base setup runs under ASSERT_NO_FATAL_FAILURE so that a failure there stops here
        // before pictures are written. red.png is 8 by 8 and green.png is 4 by 2; the textures
        // below load them by name.
        ASSERT_NO_FATAL_FAILURE(DrawingTest::SetUp());
        pictures.write("red.png", 8, 8, 24, GphTestPictures::solid(255, 0, 0));
        pictures.write("green.png", 4, 2, 24, GphTestPictures::solid(0, 255, 0));
    }
    // A texture of two frames, the second with a blend colour, showing it.
    std::unique_ptr<GphAnimatedTexture> twoFrames() const {
        // Frame 0 is red.png from the constructor. green is added as frame 1 with transparency on
        // and an orange blend colour, then made current with 40 milliseconds a frame.
        auto texture = std::make_unique<GphAnimatedTexture>("red.png", false, false);
        auto* green = new GphTexture("green.png", true, false);
        const float orange[4] = {1, 0.5f, 0, 1};
        green->setBlendColor(orange);
        texture->addFrame(green);
        texture->setCurrentFrame(1);
        texture->setMillisecondsPerFrame(40);
        return texture;
    }
    GphTestPictures pictures;
    const ShpCoord centre{1, 2, 3};
};

// Every tag and value goes on its own line. The rect's own length and width come first, then the
// BASE_GRAPHIC block with eight orientation and axis entries at 0, alpha 1 and the COORD block.
TEST_F(GphTagFormatTest, RectangleWritesOneItemPerLine) {
    const GphRect rect(10, 4, &centre, nullptr, false, GphObjectType::Rect);
    std::string expected =
        "<RECT>\n<LENGTH>\n10\n</LENGTH>\n<WIDTH>\n4\n</WIDTH>\n<BASE_GRAPHIC>\n";
    for (const char* entry : {"ORIENT_ANGLE", "ORIENT_X", "ORIENT_Y", "ORIENT_Z", "ANGLE", "AXIS_X",
                              "AXIS_Y", "AXIS_Z"}) {
        expected += std::string("<") + entry + ">\n0\n</" + entry + ">\n";
    }
    expected +=
        "<ALPHA>\n1\n</ALPHA>\n<COORD>\n<X>\n1\n</X>\n<Y>\n2\n</Y>\n<Z>\n3\n</Z>\n</COORD>\n"
        "</BASE_GRAPHIC>\n</RECT>\n";
    EXPECT_EQ(written(rect), expected);

    GphRect back(GphObjectType::Rect);
    EXPECT_EQ(readBlock(expected, [&](std::istream& in) { return back.read(in); }), 0);
    EXPECT_EQ(back.getLength(), 10);
    // Halves are derived on reading: length 10 gives 5 and width 4 gives 2.
    EXPECT_EQ(back.getHalfLength(), 5);
    EXPECT_EQ(back.getWidth(), 4);
    EXPECT_EQ(back.getHalfWidth(), 2);
    EXPECT_EQ(*back.getCoord(), centre);
    EXPECT_EQ(back.getViewLength(), 800);  // recomputed from the new centre
}

// Writing the original, reading it into a default-built object and writing again must give the
// same text, so every field that is written is also read. The non-default orientation, axis,
// angle, alpha, hidden billboard and shared texture make sure those fields take part.
TEST_F(GphTagFormatTest, EveryGraphicRoundTripsIntoABlankOne) {
    const auto texture = twoFrames();
    const float colour[4] = {0.25f, 0.5f, 0.75f, 1};
    struct Case {
        const char* name;
        std::unique_ptr<GphObject> original;
        std::unique_ptr<GphObject> blank;
    };
    std::vector<Case> cases;
    auto rect =
        std::make_unique<GphRect>(10, 4, &centre, texture.get(), false, GphObjectType::Rect);
    rect->setOrientation(90, 0, 0, 1);
    rect->setAxis(0, 1, 0);
    rect->setAngle(12.5);
    rect->setAlpha(0.25f);
    cases.push_back({"rect", std::move(rect), std::make_unique<GphRect>(GphObjectType::Rect)});
    auto billboard = std::make_unique<GphBillboard>(-340, 203, 100, 60, -10, nullptr, false);
    billboard->hide();
    cases.push_back({"billboard", std::move(billboard), std::make_unique<GphBillboard>()});
    cases.push_back({"sphere",
                     std::make_unique<GphSphere>(50, 20, 10, &centre, texture.get(), false),
                     std::make_unique<GphSphere>()});
    cases.push_back({"disk",
                     std::make_unique<GphDisk>(180, 130, 50, 2, 180, 180, &centre, nullptr, false),
                     std::make_unique<GphDisk>()});
    cases.push_back({"cone", std::make_unique<GphCone>(0, 80, 200, 24, 4, &centre, nullptr, false),
                     std::make_unique<GphCone>()});
    cases.push_back({"light",
                     std::make_unique<GphLight>(&centre, GL_LIGHT0 + 1, colour, colour, nullptr,
                                                colour, colour, -1, 30),
                     std::make_unique<GphLight>()});
    cases.push_back({"point", std::make_unique<GphPoint>(&centre, colour, nullptr, false),
                     std::make_unique<GphPoint>()});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = written(*c.original);
        EXPECT_EQ(readBlock(text, [&](std::istream& in) { return c.blank->read(in); }), 0);
        EXPECT_EQ(written(*c.blank), text);
    }
}

TEST_F(GphTagFormatTest, TexturedBlockRebuildsTheFramesAndTheirPictures) {
    const auto texture = twoFrames();
    const GphRect rect(10, 4, &centre, texture.get(), false, GphObjectType::Rect);
    GphRect back(GphObjectType::Rect);
    ASSERT_EQ(readBlock(written(rect), [&](std::istream& in) { return back.read(in); }), 0);
    // The read builds a new animated texture with two frames, frame 1 current, at 40 ms. Its green
    // frame reuses the already loaded picture and GL name, takes its 4 by 2 region from the
    // picture, and keeps the blend colour and transparency.
    GphAnimatedTexture* read = back.getTexture();
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->getFrameCount(), 2u);
    EXPECT_EQ(read->getCurrentFrame(), 1u);
    EXPECT_EQ(read->getMillisecondsPerFrame(), 40u);
    const GphTexture* green = read->getCurrentTexture();
    EXPECT_EQ(green->getImage(), texture->getCurrentTexture()->getImage());  // shared
    EXPECT_EQ(green->getId(), texture->getCurrentTexture()->getId());
    EXPECT_EQ(green->getRegionWidth(), 4);
    EXPECT_EQ(green->getRegionHeight(), 2);
    EXPECT_EQ(green->getBlendColor()[1], 0.5f);
    EXPECT_TRUE(green->getImage()->hasTransparency());
}

TEST_F(GphTagFormatTest, BlendColourSharesOneLine) {
    GphTexture texture("red.png", false, false);
    const float orange[4] = {1, 0.5f, 0, 1};
    texture.setBlendColor(orange);
    // The four blend values share one line separated by spaces, unlike the light's arrays below.
    EXPECT_NE(written(texture).find("\n<BLEND_COLOR>\n1 0.5 0 1\n</BLEND_COLOR>\n"),
              std::string::npos);
}

TEST_F(GphTagFormatTest, LightArraysStandOneValueALine) {
    const float dim[4] = {0.25f, 0.5f, 0.75f, 1};
    // 16384 is the value of GL_LIGHT0, which is written as the ID; each array value then takes a
    // line of its own.
    const GphLight light(&centre, GL_LIGHT0, nullptr, dim, nullptr, nullptr, nullptr, -1, -1);
    const std::string text = written(light);
    EXPECT_NE(
        text.find("<ID>\n16384\n</ID>\n<AMBIENT_COLOR>\n0.25\n0.5\n0.75\n1\n</AMBIENT_COLOR>\n"),
        std::string::npos);
    EXPECT_EQ(text.find("<POSITION>"), std::string::npos);  // absent arrays are not written

    // Reading leaves the light without a centre an ambient light.
    GphLight ambient(nullptr, GL_LIGHT0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    // The light being read started with no centre and spot angle 0. Afterwards it is still not
    // positional, and it holds the written ambient values and the spot angle -1 from the text.
    EXPECT_EQ(readBlock(text, [&](std::istream& in) { return ambient.read(in); }), 0);
    EXPECT_FALSE(ambient.isPositional());
    ASSERT_NE(ambient.getAmbient(), nullptr);
    EXPECT_EQ(ambient.getAmbient()[2], 0.75f);
    EXPECT_EQ(ambient.getSpotAngle(), -1);
}

// Entries are matched by opening tag in any order. Each closing tag is consumed without comparing
// its name, so </STACK> and </WRONG> pass. A repeated RADIUS keeps the last value, 9. SLICES stays
// at the default 0. Alpha is stored as read, 1.5 or -2.
TEST_F(GphTagFormatTest, EntriesComeInAnyOrderWithUncheckedClosingTagsAndAlphaAsRead) {
    GphSphere sphere;
    const std::string text =
        "<SPHERE> <STACKS> 4 </STACK> <RADIUS> 7 </WRONG> <RADIUS> 9 </RADIUS>"
        " <BASE_GRAPHIC> <ALPHA> 1.5 </ALPHA> </BASE_GRAPHIC> </SPHERE>";
    EXPECT_EQ(readBlock(text, [&](std::istream& in) { return sphere.read(in); }), 0);
    EXPECT_EQ(sphere.getRadius(), 9);
    int slices = -1;
    int stacks = 0;
    sphere.getSegments(slices, stacks);
    EXPECT_EQ(slices, 0);  // absent: unchanged
    EXPECT_EQ(stacks, 4);
    EXPECT_EQ(sphere.getAlpha(), 1.5f);

    GphPoint point;
    EXPECT_EQ(readBlock("<POINT> <BASE_GRAPHIC> <ALPHA> -2 </ALPHA> </BASE_GRAPHIC> </POINT>",
                        [&](std::istream& in) { return point.read(in); }),
              0);
    EXPECT_EQ(point.getAlpha(), -2.0f);
}

// Each case puts one unknown tag where some reader meets it, and expects -1 and exactly one log
// line. That line begins with the reader's source file and " : ". In the third case the bad tag
// sits inside BASE_GRAPHIC within RECT, so only GphObject logs it and GphRect does not.
TEST_F(GphTagFormatTest, UnknownTagIsLoggedOnceByTheReaderOfItsBlock) {
    GphRect rect(GphObjectType::Rect);
    GphBillboard billboard;
    GphSphere sphere;
    GphDisk disk;
    GphCone cone;
    GphLight light;
    GphPoint point;
    StillSystem system;
    GphAnimatedTexture animated;
    GphTexture texture;
    ShpCoord coord;
    struct Case {
        const char* text;
        BlockReader reader;
        const char* source;
    };
    // rect.GphObject::read bypasses the rect's own reader and parses a bare BASE_GRAPHIC body.
    const Case cases[] = {
        {"<BASE_GRAPHIC> <BOGUS> </BASE_GRAPHIC>",
         [&](std::istream& in) { return rect.GphObject::read(in); }, "Base/Gph/GphObject.cpp"},
        {"<RECT> <BOGUS> </RECT>", [&](std::istream& in) { return rect.read(in); },
         "Base/Gph/GphRect.cpp"},
        {"<RECT> <LENGTH> 3 </LENGTH> <BASE_GRAPHIC> <ANGLE> 1 </ANGLE> <BOGUS> </BASE_GRAPHIC> "
         "</RECT>",
         [&](std::istream& in) { return rect.read(in); }, "Base/Gph/GphObject.cpp"},
        {"<BILLBOARD> <BOGUS> </BILLBOARD>", [&](std::istream& in) { return billboard.read(in); },
         "Base/Gph/GphBillboard.cpp"},
        {"<SPHERE> <BOGUS> </SPHERE>", [&](std::istream& in) { return sphere.read(in); },
         "Base/Gph/GphSphere.cpp"},
        {"<DISK> <BOGUS> </DISK>", [&](std::istream& in) { return disk.read(in); },
         "Base/Gph/GphDisk.cpp"},
        {"<CONE> <BOGUS> </CONE>", [&](std::istream& in) { return cone.read(in); },
         "Base/Gph/GphCone.cpp"},
        {"<LIGHT> <BOGUS> </LIGHT>", [&](std::istream& in) { return light.read(in); },
         "Base/Gph/GphLight.cpp"},
        {"<POINT> <BOGUS> </POINT>", [&](std::istream& in) { return point.read(in); },
         "Base/Gph/GphPoint.cpp"},
        {"<PARTICLE_SYSTEM> <BOGUS> </PARTICLE_SYSTEM>",
         [&](std::istream& in) { return system.read(in); }, "Base/Gph/GphParticleSystem.cpp"},
        {"<ANIMATED_TEXTURE> <BOGUS> </ANIMATED_TEXTURE>",
         [&](std::istream& in) { return animated.read(in); }, "Base/Gph/GphAnimatedTexture.cpp"},
        {"<TEXTURE> <BOGUS> </TEXTURE>", [&](std::istream& in) { return texture.read(in); },
         "Base/Gph/GphTexture.cpp"},
        {"<COORD> <X> 5 </X> <BOGUS> </COORD>", [&](std::istream& in) { return coord.read(in); },
         "Base/Shp/ShpCoord.cpp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for each case, so one case's count never includes lines from the case
        // before.
        LogCapture log;
        EXPECT_EQ(readBlock(c.text, c.reader), -1);
        const std::vector<std::string> lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].find(std::string(c.source) + " : "), 0u);
        EXPECT_NE(lines[0].find(" : Unknown tag: <BOGUS>"), std::string::npos);
    }
    // Reading does not roll back: length 3 from the third case and X 5 from the coord case remain
    // after the failures.
    EXPECT_EQ(rect.getLength(), 3);  // values read before the error stay
    EXPECT_EQ(coord.getX(), 5);
}

TEST_F(GphTagFormatTest, BlockCutShortAnywhereFails) {
    const auto texture = twoFrames();
    const GphRect rect(10, 4, &centre, texture.get(), false, GphObjectType::Rect);
    const std::vector<std::string> tokens = tokensOf(written(rect));
    std::string prefix;
    // count runs from 1 to one short of the whole block, so every prefix is cut after some token
    // and is never complete. count 1 leaves only the opening tag, and the reader sees an empty
    // stream.
    for (size_t count = 1; count < tokens.size(); ++count) {
        prefix += tokens[count - 1] + " ";
        SCOPED_TRACE(prefix);
        GphRect back(GphObjectType::Rect);
        EXPECT_EQ(readBlock(prefix, [&](std::istream& in) { return back.read(in); }), -1);
    }
}

TEST_F(GphTagFormatTest, ValueThatDoesNotParseFailsAndKeepsTheField) {
    // "many" does not parse as an integer, so the read fails and slices keeps the 8 from the
    // constructor.
    GphDisk disk(100, 50, 8, 1, 0, 360, &centre, nullptr, false);
    EXPECT_EQ(readBlock("<DISK> <SLICES> many </SLICES> </DISK>",
                        [&](std::istream& in) { return disk.read(in); }),
              -1);
    EXPECT_EQ(disk.getSlices(), 8);
}

TEST_F(GphTagFormatTest, ParticleSystemReadsPointsOnlyAndKeepsItsParticles) {
    StillSystem points;
    const float red[3] = {1, 0, 0};
    points.addParticle(new GphPoint(&centre, red, nullptr, false));
    points.addParticle(new GphPoint(&centre, nullptr, nullptr, false));
    const std::string text = written(points);
    StillSystem back;
    back.addParticle(new GphPoint());
    // Reading appends: the one particle already there plus the two written gives 3.
    EXPECT_EQ(readBlock(text, [&](std::istream& in) { return back.read(in); }), 0);
    ASSERT_EQ(back.getParticleCount(), 3u);
    // std::next skips the particle added before reading, so first is the red point read back, and
    // its green channel is 0.
    const auto* first = static_cast<const GphPoint*>(*std::next(back.getParticles().begin()));
    EXPECT_EQ(first->getColor()[1], 0.0f);
    EXPECT_EQ(*first->getCoord(), centre);

    StillSystem rects;
    rects.addParticle(new GphRect(2, 2, &centre, nullptr, false, GphObjectType::Rect));
    LogCapture log;
    StillSystem none;
    // A RECT particle is not accepted inside a particle system block: its reader logs one unknown
    // tag and adds nothing.
    EXPECT_EQ(readBlock(written(rects), [&](std::istream& in) { return none.read(in); }), -1);
    EXPECT_EQ(log.count("Base/Gph/GphParticleSystem.cpp"), 1);
    EXPECT_EQ(log.count("Unknown tag: <RECT>"), 1);
    EXPECT_EQ(none.getParticleCount(), 0u);
}

TEST_F(GphTagFormatTest, TextureWhosePictureCannotBeLoadedFails) {
    GphTexture texture;
    // 8448 is the value of GL_MODULATE, so the mode check at the end holds whether or not MODE was
    // applied before the picture failed.
    const std::string text =
        "<TEXTURE> <MODE> 8448 </MODE> <IMAGE> <FILENAME> missing.png </FILENAME>"
        " <TRANSPARENCY> 0 </TRANSPARENCY> </IMAGE> </TEXTURE>";
    EXPECT_EQ(readBlock(text, [&](std::istream& in) { return texture.read(in); }), -1);
    EXPECT_EQ(texture.getImage(), nullptr);
    EXPECT_EQ(texture.getId(), 0u);
    EXPECT_EQ(texture.getEnvMode(), GL_MODULATE);
}

TEST_F(GphTagFormatTest, ImageBlockIsReadByPosition) {
    GphImage* red = GphImage::load("red.png", false);
    ASSERT_NE(red, nullptr);
    std::ostringstream out;
    EXPECT_EQ(red->write(out), 0);
    EXPECT_EQ(out.str(), "<IMAGE>\n<FILENAME>\n" + red->getFileName() +
                             "\n</FILENAME>\n<TRANSPARENCY>\n0\n</TRANSPARENCY>\n</IMAGE>\n");
    // The image reader goes by position and does not check tag names. It takes the second of seven
    // tokens as the file name and the fifth as the transparency, so <A> to <E> read as well as the
    // real tags. A file name already loaded gives back the same image with one more reference, 2
    // here.
    std::istringstream in("<A> " + red->getFileName() + " <B> <C> 1 <D> <E>");
    GphImage* shared = GphImage::read(in);
    EXPECT_EQ(shared, red);
    EXPECT_EQ(red->getReferenceCount(), 2);
    // Each read or load is matched by a release: shared here, red at the end.
    GphImage::release(shared);
    // The stream stops after the file name, so the read fails and returns null.
    std::istringstream cut("<FILENAME> red.png");
    EXPECT_EQ(GphImage::read(cut), nullptr);
    GphImage::release(red);
}

TEST_F(GphTagFormatTest, FailingStreamIsReportedByTheWriter) {
    const GphSphere sphere(50, 20, 10, &centre, nullptr, false);
    std::ostringstream out;
    // badbit makes every output operation fail, so write reports -1.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(sphere.write(out), -1);
}

}  // namespace
