/*
 * Tests GphTexture against a live GL context, with square.png (256 by 256 red) and other.bmp (4 by
 * 4 green) written in SetUp. Textures made over the same file share one GphImage and one GL
 * texture name. Each name is counted through getIdReferenceCount and deleted with its last holder.
 * Further tests cover how pixels reach GL, region coordinates, the environment mode, the bind
 * cache, missing files, copies, releaseAll and reloadAll, unload, and uploads held back until the
 * first bind while an UploadsAtFirstBind object is in scope.
 */
#include "Base/Gph/GphTexture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Gph/GphImage.h"
#include "GphTestPictures.h"
#include "support/LogCapture.h"
#include "support/TestWindow.h"

namespace {

bool isGlTexture(unsigned int id) {
    return glIsTexture(id) == GL_TRUE;
}

// Reads what GL has bound, not what GphTexture remembers, so binds made behind its back show up.
GLint boundTexture() {
    GLint id = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &id);
    return id;
}

class GphTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(TestWindow::open(), nullptr);
        pictures.write("square.png", 256, 256, 24, GphTestPictures::solid(255, 0, 0));
        pictures.write("other.bmp", 4, 4, 24, GphTestPictures::solid(0, 255, 0));
    }
    GphTestPictures pictures;
    // Being a member, it captures log lines from before SetUp to the end of the test.
    LogCapture log;
};

TEST_F(GphTextureTest, TexturesOverOnePictureShareItsNameUntilTheLastGoes) {
    auto first = std::make_unique<GphTexture>("square.png", false, false);
    auto second = std::make_unique<GphTexture>("square.png", false, false);
    const unsigned int id = first->getId();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(second->getId(), id);
    EXPECT_EQ(first->getImage(), second->getImage());
    EXPECT_EQ(first->getImage()->getReferenceCount(), 2);
    EXPECT_EQ(GphTexture::getIdReferenceCount(id), 2);
    EXPECT_EQ(first->getImage()->getPixels() != nullptr, true);  // decoded again on demand

    // Trace: two holders give counts of 2. Dropping one leaves 1 and the name alive. Dropping the
    // last gives 0, deletes the name, removes the image from the cache and empties the texture
    // list.
    first.reset();
    EXPECT_EQ(GphTexture::getIdReferenceCount(id), 1);
    EXPECT_TRUE(isGlTexture(id));
    // The path is taken before the last texture goes, since the image is gone afterwards.
    const std::string path = second->getImage()->getFileName();
    second.reset();
    EXPECT_EQ(GphTexture::getIdReferenceCount(id), 0);
    EXPECT_FALSE(isGlTexture(id));
    EXPECT_EQ(GphImage::find(path), nullptr);
    EXPECT_TRUE(GphTexture::getTextures().empty());
}

TEST_F(GphTextureTest, OddWidthPictureUploadsByteForByte) {
    // Rows of 3 RGB pixels are 9 bytes long: no padding may creep in.
    const int width = 3;
    const int height = 5;
    const auto pixelAt = [](int x, int y) -> GphTestPictures::Rgba {
        return {static_cast<unsigned char>(10 * x + y), static_cast<unsigned char>(100 + x),
                static_cast<unsigned char>(200 + y), 255};
    };
    pictures.write("tiny.png", width, height, 24, pixelAt);
    const GphTexture texture("tiny.png", false, false);
    ASSERT_NE(texture.getId(), 0u);

    glBindTexture(GL_TEXTURE_2D, texture.getId());
    unsigned char uploaded[width * height * 3] = {};
    // Pack alignment 1 makes GL return the 9-byte rows without padding, so row y starts at y * 9.
    // GL's row 0 and the picture's y 0 are both the bottom row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, uploaded);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* pixel = uploaded + (y * width + x) * 3;
            const GphTestPictures::Rgba expected = pixelAt(x, y);
            EXPECT_EQ(pixel[0], expected[0]) << x << "," << y;
            EXPECT_EQ(pixel[1], expected[1]) << x << "," << y;
            EXPECT_EQ(pixel[2], expected[2]) << x << "," << y;
        }
    }
    // Called because the texture was bound with glBindTexture directly rather than through bind.
    GphTexture::forgetBinding();
}

TEST_F(GphTextureTest, WholePictureAndRegionCoordinatesCountFromTheBottom) {
    const GphTexture whole("square.png", false, false);
    EXPECT_EQ(whole.getRegionWidth(), 256);
    EXPECT_EQ(whole.getRegionHeight(), 256);
    EXPECT_EQ(whole.getSLeft(), 0.0f);
    EXPECT_EQ(whole.getTTop(), 1.0f);

    // Coordinates divide by the picture size: 200/256 = 0.78125 and 160/256 = 0.625 for a region
    // at the origin.
    GphTexture region("square.png", false, 0, 0, 200, 160, false);
    EXPECT_EQ(region.getRegionWidth(), 200);
    EXPECT_EQ(region.getRegionHeight(), 160);
    EXPECT_FLOAT_EQ(region.getSLeft(), 0.0f);
    EXPECT_FLOAT_EQ(region.getSRight(), 0.78125f);
    EXPECT_FLOAT_EQ(region.getTBottom(), 0.0f);
    EXPECT_FLOAT_EQ(region.getTTop(), 0.625f);

    // setRegion(64, 128, 64, 32) gives s from 64/256 = 0.25 to 128/256 = 0.5, and t from 128/256 =
    // 0.5 to 160/256 = 0.625; y counts from the bottom.
    region.setRegion(64, 128, 64, 32);
    EXPECT_FLOAT_EQ(region.getSLeft(), 0.25f);
    EXPECT_FLOAT_EQ(region.getSRight(), 0.5f);
    EXPECT_FLOAT_EQ(region.getTBottom(), 0.5f);
    EXPECT_FLOAT_EQ(region.getTTop(), 0.625f);
    EXPECT_EQ(region.getRegionWidth(), 64);
}

TEST_F(GphTextureTest, EnvironmentModeFollowsTheSharedImagesTransparency) {
    struct Case {
        const char* file;
        bool transparency;
        bool modulate;
        int mode;
    };
    // other.bmp is first loaded with transparency, so a later texture over it
    // asked without transparency still modulates.
    const Case cases[] = {
        {"square.png", false, false, GL_DECAL},
        {"square.png", false, true, GL_MODULATE},
        {"other.bmp", true, false, GL_MODULATE},
        {"other.bmp", false, false, GL_MODULATE},
    };
    // The textures stay alive in made, so the fourth case finds other.bmp's image still loaded
    // with transparency from the third.
    std::vector<std::unique_ptr<GphTexture>> made;
    for (const Case& c : cases) {
        made.push_back(std::make_unique<GphTexture>(c.file, c.transparency, c.modulate));
        EXPECT_EQ(made.back()->getEnvMode(), c.mode) << c.file << " " << c.modulate;
        EXPECT_EQ(made.back()->getMinFilter(), GL_LINEAR);
        EXPECT_EQ(made.back()->getWrapS(), GL_REPEAT);
    }
}

TEST_F(GphTextureTest, BindingTheBoundTextureSendsNothing) {
    GphTexture texture("square.png", false, false);
    texture.bind();
    ASSERT_EQ(boundTexture(), static_cast<GLint>(texture.getId()));
    glBindTexture(GL_TEXTURE_2D, 0);  // behind the texture's back
    // The texture still counts itself as bound, so this bind sends nothing and GL keeps 0. Binding
    // other in between makes the later bind reach GL.
    texture.bind();
    EXPECT_EQ(boundTexture(), 0);

    GphTexture other("other.bmp", false, false);
    other.bind();
    texture.bind();
    EXPECT_EQ(boundTexture(), static_cast<GLint>(texture.getId()));
}

TEST_F(GphTextureTest, MissingPictureGivesAnUnlistedTextureWithoutName) {
    GphTexture texture("nowhere.png", true, 1, 2, 30, 40, false);
    EXPECT_EQ(texture.getId(), 0u);
    EXPECT_EQ(texture.getImage(), nullptr);
    // With no picture, the region stays as given, 30 wide, but sRight is 1 rather than a fraction
    // of a picture size.
    EXPECT_EQ(texture.getSRight(), 1.0f);
    EXPECT_EQ(texture.getRegionWidth(), 30);
    EXPECT_TRUE(GphTexture::getTextures().empty());
}

TEST_F(GphTextureTest, CopySharesPictureNameAndSettings) {
    GphTexture original("square.png", false, 0, 0, 128, 128, true);
    const float blend[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    original.setBlendColor(blend);
    original.setMagFilter(GL_NEAREST);
    const GphTexture copy(original);
    // The copy holds a second reference to both the name and the image. Its sRight, 128/256, gives
    // 0.5, and its blend colour is a separate array with the same values.
    EXPECT_EQ(copy.getId(), original.getId());
    EXPECT_EQ(GphTexture::getIdReferenceCount(copy.getId()), 2);
    EXPECT_EQ(copy.getImage()->getReferenceCount(), 2);
    EXPECT_EQ(copy.getMagFilter(), GL_NEAREST);
    EXPECT_EQ(copy.getEnvMode(), GL_MODULATE);
    EXPECT_FLOAT_EQ(copy.getSRight(), 0.5f);
    ASSERT_NE(copy.getBlendColor(), nullptr);
    EXPECT_NE(copy.getBlendColor(), original.getBlendColor());
    EXPECT_EQ(copy.getBlendColor()[3], 0.4f);
}

TEST_F(GphTextureTest, ReleaseAndReloadGiveEachPictureOneNewName) {
    GphTexture first("square.png", false, false);
    GphTexture second("square.png", false, 0, 0, 16, 16, false);
    GphTexture third("other.bmp", false, false);
    const unsigned int oldShared = first.getId();
    const unsigned int oldOther = third.getId();

    // releaseAll deletes the GL names while first keeps its old id. reloadAll then gives one new
    // name per picture, shared by the two square.png textures, with counts of 2 and 1.
    GphTexture::releaseAll();
    EXPECT_FALSE(isGlTexture(oldShared));
    EXPECT_FALSE(isGlTexture(oldOther));
    EXPECT_EQ(first.getId(), oldShared);  // names kept until the reload

    GphTexture::reloadAll();
    EXPECT_EQ(second.getId(), first.getId());
    EXPECT_NE(third.getId(), first.getId());
    EXPECT_TRUE(isGlTexture(first.getId()));
    EXPECT_TRUE(isGlTexture(third.getId()));
    EXPECT_EQ(GphTexture::getIdReferenceCount(first.getId()), 2);
    EXPECT_EQ(GphTexture::getIdReferenceCount(third.getId()), 1);
    EXPECT_EQ(first.getImage()->getPixels() != nullptr, true);
    EXPECT_FALSE(log.contains("Failed to find reference count for texture id"));
}

TEST_F(GphTextureTest, UnloadedTexturesGiveBackTheirNameAndUploadAgainWhenBound) {
    GphTexture whole("square.png", false, false);
    GphTexture corner("square.png", false, 0, 0, 16, 16, false);
    const unsigned int id = whole.getId();

    // Unloading one of two holders keeps the name; the second unload drops the count to 0 and
    // deletes it, while the region coordinates stay.
    whole.unload();
    EXPECT_FALSE(whole.isLoaded());
    EXPECT_TRUE(isGlTexture(id));  // the corner still holds it
    corner.unload();
    EXPECT_FALSE(isGlTexture(id));
    EXPECT_EQ(GphTexture::getIdReferenceCount(id), 0);
    EXPECT_FLOAT_EQ(corner.getSRight(), 16.0f / 256);  // the region stays

    // A context switch while unloaded knows nothing of them.
    GphTexture::releaseAll();
    GphTexture::reloadAll();
    EXPECT_FALSE(corner.isLoaded());
    EXPECT_FALSE(log.contains("Failed to find reference count for texture id"));

    // Binding uploads again: both textures end up sharing one new name with a count of 2, and the
    // texels read back are the red of square.png.
    corner.bind();
    whole.bind();
    ASSERT_TRUE(corner.isLoaded());
    EXPECT_EQ(whole.getId(), corner.getId());
    EXPECT_EQ(GphTexture::getIdReferenceCount(corner.getId()), 2);
    EXPECT_EQ(boundTexture(), static_cast<GLint>(whole.getId()));
    // 256 by 256 RGB texels with pack alignment 1 fill exactly this many bytes.
    std::vector<unsigned char> texels(256 * 256 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(texels[0], 255);  // the picture decoded again from its file
    EXPECT_EQ(texels[1], 0);
}

// Made while uploads wait for the first bind, a texture knows its
// picture's size at once and holds no name until it is first bound, when it
// uploads the picture as a texture made at once would.
TEST_F(GphTextureTest, TexturesMadeWhileUploadsWaitUploadTheirPictureAtTheFirstBind) {
    pictures.writePcx("later.pcx", 8, 4, GphTestPictures::solid(0, 0, 255));
    const struct {
        const char* file;
        int width;
        int height;
        unsigned char red;
        unsigned char blue;
    } cases[] = {{"square.png", 256, 256, 255, 0}, {"later.pcx", 8, 4, 0, 255}};
    for (const auto& picture : cases) {
        SCOPED_TRACE(picture.file);
        // Each pass makes its own UploadsAtFirstBind. The texture is made unloaded, yet the
        // picture's size is known at once, so sRight is 2/256 or 2/8.
        const GphTexture::UploadsAtFirstBind later;
        GphTexture texture(picture.file, false, 0, 0, 2, 2, false);
        ASSERT_NE(texture.getImage(), nullptr);
        EXPECT_FALSE(texture.isLoaded());
        EXPECT_EQ(texture.getImage()->getWidth(), static_cast<unsigned>(picture.width));
        EXPECT_FLOAT_EQ(texture.getSRight(), 2.0f / picture.width);

        texture.bind();
        ASSERT_TRUE(texture.isLoaded());
        EXPECT_EQ(boundTexture(), static_cast<GLint>(texture.getId()));
        // RGBA gives 4 bytes a texel, so rows need no pack padding; texels[0] is the first texel's
        // red and texels[2] its blue.
        std::vector<unsigned char> texels(picture.width * picture.height * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        EXPECT_EQ(texels[0], picture.red);
        EXPECT_EQ(texels[2], picture.blue);
        GphTexture::forgetBinding();
    }
}

// A picture whose header reads but whose pixels do not decode leaves its
// texture empty at the first bind, with a log line.
TEST_F(GphTextureTest, APictureThatCannotBeDecodedAtTheFirstBindLeavesTheTextureEmpty) {
    // The header of cut.png still reads, so the image exists before its pixels are needed at the
    // first bind.
    pictures.writePixelsCutShort("cut.png");
    const GphTexture::UploadsAtFirstBind later;
    GphTexture texture("cut.png", false, false);
    ASSERT_NE(texture.getImage(), nullptr);

    texture.bind();
    EXPECT_TRUE(log.contains("Its pixels cannot be decoded."));
    // Starts at -1, so reading back 0 shows GL reported an empty level 0.
    GLint width = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 0);
    GphTexture::forgetBinding();
}

}  // namespace
