/*
 * Keeps every live GphTexture in a static list and shares OpenGL texture names between textures
 * over the same GphImage, through a map from image to name and a count of users for each name. A
 * texture gets its name when its picture loads, or, while an UploadsAtFirstBind lives, at its
 * first bind, which then also uploads the pixels. bind sends the name, filters, wrap and
 * environment mode only when the name differs from the one bound last, and that last-bound state
 * is static and shared by all textures. releaseAll and reloadAll carry the names across a change
 * of OpenGL context, and read and write exchange a TEXTURE block.
 */
#include "Base/Gph/GphTexture.h"

#include <GL/gl.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <set>

#include "Base/FatalError.h"
#include "Base/Gph/GphImage.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

namespace {
const int kBlendColorSize = 4;
const unsigned int kBitsPerByte = 8;
}  // namespace

std::list<GphTexture*> GphTexture::textures;
std::map<GphImage*, unsigned int> GphTexture::imageTextureIds;
std::map<unsigned int, int> GphTexture::idReferenceCounts;
unsigned int GphTexture::lastBoundId = 0;
int GphTexture::lastEnvMode = 0;
int GphTexture::deferringUploads = 0;

GphTexture::GphTexture() {
    // A texture without a picture still joins the list; its id stays 0, so releaseAll and
    // reloadAll pass over it.
    enlist();
}

GphTexture::GphTexture(const std::string& file, bool transparency, bool modulate) {
    // The defaults come first because loadPicture may switch the mode to GL_MODULATE.
    setPictureDefaults();
    loadPicture(file, transparency, modulate);
    // When the load fails the texture holds no image and is never listed, and its coordinates stay
    // the unit square from the field defaults.
    if (image != nullptr) {
        showWholePicture();
    }
}

GphTexture::GphTexture(const std::string& file, bool transparency, int x, int y, int width,
                       int height, bool modulate) {
    setPictureDefaults();
    regionWidth = width;
    regionHeight = height;
    // computeCoordinates reads the region size, so the size must be set first. For example, a 32
    // by 16 region at (64, 0) of a 256 by 128 picture gives s from 0.25 to 0.375 and t from 0 to
    // 0.125.
    loadPicture(file, transparency, modulate);
    if (image != nullptr) {
        computeCoordinates(x, y);
    }
}

GphTexture::GphTexture(const GphTexture& other)
    : sLeft(other.sLeft),
      sRight(other.sRight),
      tTop(other.tTop),
      tBottom(other.tBottom),
      regionWidth(other.regionWidth),
      regionHeight(other.regionHeight),
      minFilter(other.minFilter),
      magFilter(other.magFilter),
      wrapS(other.wrapS),
      wrapT(other.wrapT),
      envMode(other.envMode) {
    setBlendColor(other.blendColor);
    if (other.image != nullptr) {
        // The copy takes its picture through GphImage::load with the source's file name and
        // transparency. Unlike a source that is waiting for its first bind, the copy names its
        // texture at once.
        image = GphImage::load(other.image->getFileName(), other.image->hasTransparency());
    }
    if (image != nullptr) {
        nameTexture();
    }
    enlist();
}

GphTexture::~GphTexture() {
    // Leaving the list first keeps releaseAll and reloadAll from reaching a texture that is being
    // destroyed.
    if (isListed) {
        textures.erase(listEntry);
    }
    delete[] blendColor;
    // unload must run before the image is released, because it erases the imageTextureIds entry
    // keyed by that image pointer.
    unload();
    GphImage::release(image);
}

void GphTexture::unload() {
    if (id == 0) {
        return;
    }
    const auto count = idReferenceCounts.find(id);
    // A name missing from the count map is deleted outright. Example: two textures share name 5
    // with a count of 2. The first unload drops the count to 1 and only clears its own id; the
    // second erases both map entries and deletes the name.
    if (count == idReferenceCounts.end() || --count->second <= 0) {
        if (count != idReferenceCounts.end()) {
            idReferenceCounts.erase(count);
            imageTextureIds.erase(image);
        }
        glDeleteTextures(1, &id);
        if (lastBoundId == id) {
            // The name may be handed out again; its next bind must go through.
            forgetBinding();
        }
    }
    // The id is cleared in every case, so isLoaded turns false and the next bind names the picture
    // again.
    id = 0;
}

void GphTexture::setPictureDefaults() {
    minFilter = GL_LINEAR;
    magFilter = GL_LINEAR;
    wrapS = GL_REPEAT;
    wrapT = GL_REPEAT;
    envMode = GL_DECAL;
}

void GphTexture::loadPicture(const std::string& file, bool transparency, bool modulate) {
    // Any live UploadsAtFirstBind defers the upload: only the size is read now, and because the id
    // stays 0, bind names and uploads later.
    const bool uploadNow = deferringUploads == 0;
    image = uploadNow ? GphImage::load(file, transparency) : GphImage::loadSize(file, transparency);
    if (image == nullptr) {
        return;
    }
    // A transparent picture is always modulated, whatever the caller asked for.
    if (image->hasTransparency() || modulate) {
        envMode = GL_MODULATE;
    }
    if (uploadNow) {
        nameTexture();
    }
    enlist();
}

void GphTexture::enlist() {
    if (!isListed) {
        listEntry = textures.insert(textures.end(), this);
        isListed = true;
    }
}

void GphTexture::nameTexture() {
    // The map is keyed by the GphImage pointer, so textures share a name only when they hold the
    // very same image object.
    const auto named = imageTextureIds.find(image);
    if (named != imageTextureIds.end()) {
        id = named->second;
        ++idReferenceCounts[id];
        return;
    }
    glGenTextures(1, &id);
    imageTextureIds[image] = id;
    idReferenceCounts[id] = 1;
    // Binding before the upload makes the new name the target of glTexImage2D.
    bind();
    upload();
}

void GphTexture::upload() {
    const unsigned char* pixels = image->getPixels();
    if (pixels == nullptr) {
        // The picture cannot be decoded (logged): the texture stays empty.
        return;
    }
    const GLenum format = image->getGlFormat();
    // The component count comes from the bits per pixel; for example, 32 bits give 4 and 24 give
    // 3.
    const GLint components = static_cast<GLint>(image->getBitsPerPixel() / kBitsPerByte);
    // Picture rows are packed without gaps.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, components, static_cast<GLsizei>(image->getWidth()),
                 static_cast<GLsizei>(image->getHeight()), 0, format, image->getGlType(), pixels);
    // After the upload, the decoded pixels are handed back to the image.
    image->freePixels();
}

void GphTexture::computeCoordinates(int x, int y) {
    const float pictureWidth = static_cast<float>(image->getWidth());
    const float pictureHeight = static_cast<float>(image->getHeight());
    sLeft = static_cast<float>(x) / pictureWidth;
    sRight = static_cast<float>(x + regionWidth) / pictureWidth;
    // tTop is the row just above the region, since rows count from the bottom edge.
    tTop = static_cast<float>(y + regionHeight) / pictureHeight;
    tBottom = static_cast<float>(y) / pictureHeight;
}

void GphTexture::showWholePicture() {
    regionWidth = static_cast<int>(image->getWidth());
    regionHeight = static_cast<int>(image->getHeight());
    sLeft = 0;
    sRight = 1;
    tTop = 1;
    tBottom = 0;
}

void GphTexture::setRegion(int x, int y, int width, int height) {
    regionWidth = width;
    regionHeight = height;
    // Without a picture only the size is kept, and the coordinates stay as they were.
    if (image != nullptr) {
        computeCoordinates(x, y);
    }
}

void GphTexture::bind() {
    // A deferred or unloaded texture with a picture gets its name here. When nameTexture makes a
    // new name it binds it itself, so the check below then returns early.
    if (id == 0 && image != nullptr) {
        nameTexture();
    }
    // The early return also skips the parameters. A filter or wrap change on the texture bound
    // last, or on another texture sharing its name, is sent only after a different name is bound
    // or forgetBinding runs.
    if (id == lastBoundId) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
    // The environment mode is not stored with the texture object, so it is tracked separately and
    // sent only when it changes.
    if (envMode != lastEnvMode) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, envMode);
        lastEnvMode = envMode;
    }
    // In GL_BLEND mode the blend colour is sent on every bind that gets this far, since it is
    // environment state shared by all textures.
    if (envMode == GL_BLEND && blendColor != nullptr) {
        glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, blendColor);
    }
    lastBoundId = id;
}

void GphTexture::setBlendColor(const float* rgba) {
    if (rgba == nullptr) {
        delete[] blendColor;
        blendColor = nullptr;
        return;
    }
    if (blendColor == nullptr) {
        blendColor = NEW_OR_EXIT(float[kBlendColorSize]);
    }
    // Exactly four floats are read from rgba.
    std::copy(rgba, rgba + kBlendColorSize, blendColor);
}

void GphTexture::forgetBinding() {
    // glGenTextures never returns 0, and 0 is not a valid mode, so the next bind of any texture
    // sends both the name and the mode.
    lastBoundId = 0;
    lastEnvMode = 0;
}

int GphTexture::getIdReferenceCount(unsigned int textureId) {
    const auto count = idReferenceCounts.find(textureId);
    return count != idReferenceCounts.end() ? count->second : 0;
}

void GphTexture::releaseAll() {
    // Names are shared by picture, so each image's name is deleted only once. The ids and both
    // maps are kept for reloadAll.
    std::set<const GphImage*> released;
    for (const GphTexture* texture : textures) {
        if (texture->id != 0 && released.insert(texture->image).second) {
            glDeleteTextures(1, &texture->id);
        }
    }
    forgetBinding();
}

void GphTexture::reloadAll() {
    // The new context starts with nothing bound and the default mode.
    forgetBinding();
    // Maps each picture handled in this pass to its new name, so later textures over the same
    // picture take that name without another upload.
    std::map<const GphImage*, unsigned int> renamed;
    for (GphTexture* texture : textures) {
        if (texture->id == 0) {
            // Unloaded or without a picture: nothing lived in the old context.
            continue;
        }
        const auto handled = renamed.find(texture->image);
        if (handled != renamed.end()) {
            texture->setId(handled->second);
            continue;
        }
        const auto named = imageTextureIds.find(texture->image);
        const auto count = idReferenceCounts.find(texture->id);
        // A texture whose picture or name is missing from the maps keeps its old id, and the miss
        // is logged.
        if (named == imageTextureIds.end() || count == idReferenceCounts.end()) {
            LOG("Failed to find reference count for texture id");
            continue;
        }
        // The user count moves unchanged to the new name; for example, three textures over one
        // picture keep a count of 3 under the name generated for the first of them.
        const int users = count->second;
        imageTextureIds.erase(named);
        idReferenceCounts.erase(count);
        GLuint newId = 0;
        glGenTextures(1, &newId);
        texture->setId(newId);
        imageTextureIds[texture->image] = newId;
        idReferenceCounts[newId] = users;
        // bind sends the new name because forgetBinding cleared the last one. The id is not 0, so
        // bind does not name the texture again.
        texture->bind();
        texture->upload();
        renamed[texture->image] = newId;
    }
}

int GphTexture::read(std::istream& in) {
    TagReader reader(in, "</TEXTURE>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<MIN_FILTER>") {
            reader.value(minFilter);
        } else if (tag == "<MAG_FILTER>") {
            reader.value(magFilter);
        } else if (tag == "<S_WRAP>") {
            reader.value(wrapS);
        } else if (tag == "<T_WRAP>") {
            reader.value(wrapT);
        } else if (tag == "<MODE>") {
            reader.value(envMode);
        } else if (tag == "<BLEND_COLOR>") {
            // The colour replaces the old one only while reader.result() is 0; otherwise the old
            // colour stays.
            float rgba[kBlendColorSize] = {};
            reader.values(rgba, kBlendColorSize);
            if (reader.result() == 0) {
                setBlendColor(rgba);
            }
        } else if (tag == "<IMAGE>") {
            reader.nested(readImage(in));
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    // A name is made only for a block read without fault and only if the texture holds none;
    // readImage has already given up any earlier name.
    if (reader.result() == 0 && image != nullptr && id == 0) {
        nameTexture();
    }
    return reader.result();
}

int GphTexture::readImage(std::istream& in) {
    GphImage* picture = GphImage::read(in);
    if (picture == nullptr) {
        LOG("Failed to read texture image");
        return -1;
    }
    // The old name is given up before the old picture is released, because unload erases the map
    // entry keyed by that picture.
    unload();
    GphImage::release(image);
    image = picture;
    showWholePicture();
    return 0;
}

int GphTexture::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<TEXTURE>");
    writer.entry("<MIN_FILTER>", minFilter);
    writer.entry("<MAG_FILTER>", magFilter);
    writer.entry("<S_WRAP>", wrapS);
    writer.entry("<T_WRAP>", wrapT);
    writer.entry("<MODE>", envMode);
    if (blendColor != nullptr) {
        writer.lineEntry("<BLEND_COLOR>", blendColor, kBlendColorSize);
    }
    if (image != nullptr) {
        // The picture's block is nested inside this one, and a failure there returns before the
        // closing tag is written.
        const int result = image->write(out);
        if (result != 0) {
            return result;
        }
    }
    writer.tag("</TEXTURE>");
    return writer.result();
}
