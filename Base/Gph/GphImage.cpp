/*
 * Loads pictures through FreeImage into a cache shared by path and turns them into RGB or RGBA
 * bytes for OpenGL. loadWith resolves a bare name under the picture folder and returns a cached
 * image with one more reference. Otherwise it builds a decoder from the extension, runs the given
 * read (all the pixels, or only the header's size) and caches the result. release drops a
 * reference and deletes the image at zero. decode checks the header's size before decoding, widens
 * the bitmap and copies its rows. applyTransparency then adds an alpha channel keyed on black.
 */
#include "Base/Gph/GphImage.h"

#include <FreeImage.h>

#include <cstring>
#include <istream>
#include <ostream>

#include "Base/FatalError.h"
#include "Base/Gph/GphImageBmp.h"
#include "Base/Gph/GphImageJpg.h"
#include "Base/Gph/GphImagePcx.h"
#include "Base/Gph/GphImagePng.h"
#include "Base/Log.h"
#include "Base/TagWriter.h"
#include "Base/UserPaths.h"

namespace {
const char* const kPictureFolder = "Textures/";
// A damaged header can claim a size that would take gigabytes and minutes
// to decode; no picture of the game comes near this on either side.
const unsigned int kMaxPictureSide = 8192;
const char* const kReadFailed = "ERROR! Failed to read image file: ";
const unsigned int kRgbBytes = 3;
const unsigned int kRgbaBytes = 4;
const unsigned int kBitsPerByte = 8;
const unsigned char kOpaque = 255;
const unsigned char kTransparent = 0;
// Alpha of a pixel beside one, or beside two or more, pure black pixels.
const unsigned char kBesideOneBlack = 191;
const unsigned char kBesideBlacks = 127;
// Byte positions within a pixel.
const int kRed = 0;
const int kGreen = 1;
const int kBlue = 2;
const int kAlpha = 3;

// The loaded bitmap, or a converted copy the caller unloads (null when the
// conversion fails): 24 bits when asked, and any depth other than 24 or 32
// bits (palettes, grey levels) widened, a palette with a transparent entry
// keeping it as alpha.
FIBITMAP* widened(FIBITMAP* loaded, bool convertTo24Bits) {
    const unsigned int loadedBits = FreeImage_GetBPP(loaded);
    const bool packed =
        loadedBits == kRgbBytes * kBitsPerByte || loadedBits == kRgbaBytes * kBitsPerByte;
    // A bitmap used as loaded is the same pointer the caller already holds, which is why decode
    // unloads the widened one only when it differs.
    if (!convertTo24Bits && packed) {
        return loaded;
    }
    // With convertTo24Bits, any alpha is dropped; otherwise a palette or grey bitmap with a
    // transparent entry goes to 32 bits.
    const bool keepAlpha = !convertTo24Bits && FreeImage_IsTransparent(loaded);
    return keepAlpha ? FreeImage_ConvertTo32Bits(loaded) : FreeImage_ConvertTo24Bits(loaded);
}

// True for pure black.
bool isBlack(const unsigned char* rgb) {
    return rgb[kRed] == 0 && rgb[kGreen] == 0 && rgb[kBlue] == 0;
}
}  // namespace

// Keyed by the full path; an entry leaves only through release, when its last reference is
// dropped.
std::map<std::string, GphImage*> GphImage::images;

GphImage::GphImage(const std::string& fileName, bool transparency)
    : fileName(fileName), transparency(transparency) {}

GphImage::~GphImage() {
    delete[] pixels;
}

GphImage* GphImage::load(const std::string& name, bool transparency) {
    return loadWith(name, transparency, &GphImage::readPixels);
}

GphImage* GphImage::loadSize(const std::string& name, bool transparency) {
    return loadWith(name, transparency, &GphImage::readSize);
}

GphImage* GphImage::loadWith(const std::string& name, bool transparency, int (GphImage::*read)()) {
    if (name.empty()) {
        return nullptr;
    }
    std::string path = name;
    // A name without a slash is taken from the picture folder under the base folder: "ship.bmp"
    // becomes the base folder followed by "Textures/ship.bmp".
    if (name.find('/') == std::string::npos) {
        path = UserPaths::getInstance()->getBaseFolder() + kPictureFolder + name;
    }
    // A hit returns the cached image without reading it again or applying this call's transparency
    // flag.
    const auto found = images.find(path);
    if (found != images.end()) {
        found->second->addReference();
        return found->second;
    }
    GphImage* image = createDecoder(path, transparency);
    if (image == nullptr) {
        return nullptr;
    }
    // A failed read deletes the decoder, so nothing is cached for that path.
    if ((image->*read)() != 0) {
        delete image;
        return nullptr;
    }
    // Transparency is applied before caching, so the stored pixels already carry any alpha.
    image->applyTransparency(transparency);
    images[path] = image;
    return image;
}

GphImage* GphImage::createDecoder(const std::string& path, bool transparency) {
    // The extension is what follows the last dot. Only all-lower or all-upper spellings match, so
    // "Bmp" is refused.
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        return nullptr;
    }
    const std::string extension = path.substr(dot + 1);
    GphImage* image = nullptr;
    if (extension == "bmp" || extension == "BMP") {
        image = NEW_OR_EXIT(GphImageBmp(path, transparency));
    } else if (extension == "jpg" || extension == "JPG") {
        image = NEW_OR_EXIT(GphImageJpg(path, transparency));
    } else if (extension == "pcx" || extension == "PCX") {
        image = NEW_OR_EXIT(GphImagePcx(path, transparency));
    } else if (extension == "png" || extension == "PNG") {
        image = NEW_OR_EXIT(GphImagePng(path, transparency));
        // A PNG brings its own alpha; black pixels stay as they are.
        image->setKeyBlack(false);
        image->setSoftenEdges(false);
    } else {
        LOG("ERROR! Unsupported image file type!");
        LOG("Problem image: ", path);
        return nullptr;
    }
    return image;
}

void GphImage::release(GphImage*& image) {
    if (image == nullptr) {
        return;
    }
    // The caller's pointer is cleared in every case, even when other holders keep the image alive.
    image->dropReference();
    if (image->getReferenceCount() == 0) {
        const auto found = images.find(image->getFileName());
        // The entry is erased only if it points to this very image, so another image cached under
        // the same path is left in place.
        if (found != images.end() && found->second == image) {
            images.erase(found);
        } else {
            LOG("ERROR! Failed to find image in map");
        }
        delete image;
    }
    image = nullptr;
}

GphImage* GphImage::find(const std::string& path) {
    const auto found = images.find(path);
    return found != images.end() ? found->second : nullptr;
}

unsigned char* GphImage::getPixels() {
    // The pixels are read again after freePixels. If that fails, the partial buffer is freed and
    // null is returned.
    if (pixels == nullptr && readPixels() != 0) {
        LOG("Failed to re-read image file!");
        freePixels();
    }
    if (pixels != nullptr) {
        // Transparency is applied on every call. On RGBA pixels with transparency off, this sets
        // every alpha to opaque again.
        applyTransparency(transparency);
    }
    return pixels;
}

void GphImage::freePixels() {
    delete[] pixels;
    pixels = nullptr;
}

GLenum GphImage::getGlFormat() const {
    // With transparency on, the answer is RGBA whatever the depth; otherwise it follows the depth.
    if (transparency) {
        return GL_RGBA;
    }
    if (bitsPerPixel == kRgbBytes * kBitsPerByte) {
        return GL_RGB;
    }
    if (bitsPerPixel == kRgbaBytes * kBitsPerByte) {
        return GL_RGBA;
    }
    LOG("ERROR! Unsupported color depth: ", bitsPerPixel);
    LOG("       File = ", fileName);
    return GL_RGB;
}

void GphImage::applyTransparency(bool value) {
    transparency = value;
    if (pixels == nullptr) {
        return;
    }
    const size_t count = static_cast<size_t>(width) * height;
    // Each 3-byte pixel becomes 4 bytes: a 2 by 1 picture grows from 6 bytes to 8, and the depth
    // becomes 32 bits.
    if (value && bitsPerPixel == kRgbBytes * kBitsPerByte) {
        unsigned char* withAlpha = NEW_OR_EXIT(unsigned char[count * kRgbaBytes]);
        for (unsigned int row = 0; row < height; ++row) {
            for (unsigned int column = 0; column < width; ++column) {
                const size_t index = static_cast<size_t>(row) * width + column;
                const unsigned char* rgb = pixels + index * kRgbBytes;
                unsigned char* rgba = withAlpha + index * kRgbaBytes;
                std::memcpy(rgba, rgb, kRgbBytes);
                rgba[kAlpha] = alphaOf(rgb, column, row);
            }
        }
        delete[] pixels;
        pixels = withAlpha;
        bitsPerPixel = kRgbaBytes * kBitsPerByte;
    } else if (!value && bitsPerPixel == kRgbaBytes * kBitsPerByte) {
        for (size_t index = 0; index < count; ++index) {
            pixels[index * kRgbaBytes + kAlpha] = kOpaque;
        }
    }
}

unsigned char GphImage::alphaOf(const unsigned char* rgb, unsigned int column,
                                unsigned int row) const {
    // Keyed black wins over edge softening.
    if (keyBlack && isBlack(rgb)) {
        return kTransparent;
    }
    if (!softenEdges) {
        return kOpaque;
    }
    // Only the four side neighbours that lie inside the picture are counted. A pixel with black to
    // its left and above counts 2 and gets kBesideBlacks.
    int blackNeighbours = 0;
    blackNeighbours += column > 0 && isBlackAt(column - 1, row);
    blackNeighbours += column + 1 < width && isBlackAt(column + 1, row);
    blackNeighbours += row > 0 && isBlackAt(column, row - 1);
    blackNeighbours += row + 1 < height && isBlackAt(column, row + 1);
    if (blackNeighbours >= 2) {
        return kBesideBlacks;
    }
    return blackNeighbours == 1 ? kBesideOneBlack : kOpaque;
}

// Reads the 3-byte layout, so it is only valid on RGB pixels; alphaOf calls it while converting,
// before the new buffer replaces them.
bool GphImage::isBlackAt(unsigned int column, unsigned int row) const {
    return isBlack(pixels + (static_cast<size_t>(row) * width + column) * kRgbBytes);
}

int GphImage::checkNameNotEmpty() const {
    if (fileName.empty()) {
        LOG("ERROR! Invalid file name!");
        return -1;
    }
    return 0;
}

int GphImage::decode(int format, bool convertTo24Bits) {
    // The name and header are checked first, so a picture that claims too large a size fails
    // without decoding any pixels.
    if (checkNameNotEmpty() != 0 || checkHeader(format) != 0) {
        return -1;
    }
    if (!hasWholePixelData()) {
        LOG(kReadFailed, fileName);
        LOG("       Its pixel data is damaged or cut short.");
        return -1;
    }
    FIBITMAP* loaded = FreeImage_Load(static_cast<FREE_IMAGE_FORMAT>(format), fileName.c_str(), 0);
    if (loaded == nullptr) {
        LOG(kReadFailed, fileName);
        LOG("       Its pixels cannot be decoded.");
        return -1;
    }
    FIBITMAP* bitmap = widened(loaded, convertTo24Bits);
    const int result = copyPixels(bitmap);
    // A conversion that failed gives null, and there is nothing more to unload; the loaded bitmap
    // is always unloaded.
    if (bitmap != nullptr && bitmap != loaded) {
        FreeImage_Unload(bitmap);
    }
    FreeImage_Unload(loaded);
    return result;
}

int GphImage::checkHeader(int format) {
    FIBITMAP* header =
        FreeImage_Load(static_cast<FREE_IMAGE_FORMAT>(format), fileName.c_str(), FIF_LOAD_NOPIXELS);
    if (header == nullptr) {
        LOG(kReadFailed, fileName);
        LOG("       Its header cannot be read.");
        return -1;
    }
    const unsigned int headerWidth = FreeImage_GetWidth(header);
    const unsigned int headerHeight = FreeImage_GetHeight(header);
    FreeImage_Unload(header);
    // Width and height are kept only when the claim is within the limit.
    if (headerWidth > kMaxPictureSide || headerHeight > kMaxPictureSide) {
        LOG(kReadFailed, fileName);
        LOG("       It claims ", headerWidth, " by ", headerHeight, " pixels; the most is ",
            kMaxPictureSide, " on a side.");
        return -1;
    }
    width = headerWidth;
    height = headerHeight;
    return 0;
}

int GphImage::readSize() {
    if (checkNameNotEmpty() != 0) {
        return -1;
    }
    // The format comes from FreeImage's guess from the file name's extension.
    return checkHeader(FreeImage_GetFIFFromFilename(fileName.c_str()));
}

int GphImage::copyPixels(FIBITMAP* bitmap) {
    // A null bitmap, from a failed conversion, counts as 0 bytes per pixel and so fails as an
    // unsupported depth.
    const unsigned int bytes = bitmap != nullptr ? FreeImage_GetBPP(bitmap) / kBitsPerByte : 0;
    if (bytes != kRgbBytes && bytes != kRgbaBytes) {
        LOG("ERROR! Unsupported image depth in: ", fileName);
        return -1;
    }
    width = FreeImage_GetWidth(bitmap);
    height = FreeImage_GetHeight(bitmap);
    bitsPerPixel = bytes * kBitsPerByte;
    delete[] pixels;
    // Any earlier buffer is replaced; the size is width times height times 3 or 4 bytes.
    pixels = NEW_OR_EXIT(unsigned char[static_cast<size_t>(width) * height * bytes]);
    for (unsigned int row = 0; row < height; ++row) {
        // Rows are copied in FreeImage's scan-line order, which starts at the bottom of the
        // picture.
        const BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(row));
        unsigned char* target = pixels + static_cast<size_t>(row) * width * bytes;
        for (unsigned int column = 0; column < width; ++column) {
            const BYTE* source = line + column * bytes;
            unsigned char* pixel = target + column * bytes;
            // FreeImage's FI_RGBA_* positions give its byte order within a pixel; the copy puts
            // the channels in R, G, B, A order.
            pixel[kRed] = source[FI_RGBA_RED];
            pixel[kGreen] = source[FI_RGBA_GREEN];
            pixel[kBlue] = source[FI_RGBA_BLUE];
            if (bytes == kRgbaBytes) {
                pixel[kAlpha] = source[FI_RGBA_ALPHA];
            }
        }
    }
    return 0;
}

GphImage* GphImage::read(std::istream& in) {
    // Seven whitespace-separated tokens are read; only the second (the name) and the fifth (the
    // transparency flag) are kept.
    std::string ignored;
    std::string name;
    bool withTransparency = false;
    in >> ignored >> name >> ignored >> ignored >> withTransparency >> ignored >> ignored;
    if (!in) {
        LOG("Failed to read image block");
        return nullptr;
    }
    return load(name, withTransparency);
}

// Only the file name and the flag are written; the pixels come from the file again on load.
int GphImage::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<IMAGE>");
    writer.entry("<FILENAME>", fileName);
    writer.entry("<TRANSPARENCY>", transparency);
    writer.tag("</IMAGE>");
    return writer.result();
}
