#pragma once

#include <GL/gl.h>

#include <iosfwd>
#include <map>
#include <string>

struct FIBITMAP;

// The decoded pixels of one picture file, shared by path through a registry
// with a count of holders. Rows run from the bottom of the picture to the
// top; 3 bytes per pixel (red, green, blue) at 24 bits, 4 with alpha at 32.
// The decoders of the four file kinds derive from it.
class GphImage {
public:
    // The shared image for a picture name, or null. A name without "/" is
    // looked up in "Textures/" below the base data folder; a name with "/"
    // is the path itself. A later load of the same path raises the count and
    // keeps the transparency of the first load.
    static GphImage* load(const std::string& name, bool transparency);
    // As load, but a picture not registered yet has only its size read from
    // the file's header; its pixels are decoded at the first getPixels.
    static GphImage* loadSize(const std::string& name, bool transparency);
    // Drops one holder, deletes the image with the last, and clears the
    // caller's pointer.
    static void release(GphImage*& image);
    // The registered image of a path, or null.
    static GphImage* find(const std::string& path);
    // Reads the rest of an "<IMAGE>" block (its opening tag consumed) by
    // position, without comparing its tags, and loads or shares that
    // picture as load does; null when the block is cut short or the picture
    // cannot be loaded.
    static GphImage* read(std::istream& in);
    // Writes an "<IMAGE>" block: the file name and the transparency flag;
    // 0, or -1 when the stream fails.
    int write(std::ostream& out) const;

    // Shared through the registry, never copied: a copy would free the
    // pixels twice.
    GphImage(const GphImage&) = delete;
    GphImage& operator=(const GphImage&) = delete;
    virtual ~GphImage();

    // Decodes fileName into the pixel buffer; 0 or -1.
    virtual int readPixels() = 0;
    // -1 with a log line when the file name is empty, else 0.
    virtual int checkFileName() const = 0;

    // The pixels, decoded from the file when they are not held (freed, or
    // never decoded).
    unsigned char* getPixels();
    void freePixels();
    GLenum getGlFormat() const;
    GLenum getGlType() const { return GL_UNSIGNED_BYTE; }
    // Builds the alpha channel (from pure black pixels where asked) or makes
    // every alpha opaque.
    void applyTransparency(bool value);

    const std::string& getFileName() const { return fileName; }
    void setFileName(const std::string& name) { fileName = name; }
    unsigned int getWidth() const { return width; }
    void setWidth(unsigned int value) { width = value; }
    unsigned int getHeight() const { return height; }
    void setHeight(unsigned int value) { height = value; }
    unsigned int getBitsPerPixel() const { return bitsPerPixel; }
    void setBitsPerPixel(unsigned int value) { bitsPerPixel = value; }
    bool hasTransparency() const { return transparency; }
    bool getKeyBlack() const { return keyBlack; }
    void setKeyBlack(bool value) { keyBlack = value; }
    bool getSoftenEdges() const { return softenEdges; }
    void setSoftenEdges(bool value) { softenEdges = value; }
    void addReference() { ++referenceCount; }
    void dropReference() { --referenceCount; }
    int getReferenceCount() const { return referenceCount; }

protected:
    GphImage() = default;
    GphImage(const std::string& fileName, bool transparency);

    // Shared decoding through FreeImage: reads the file's header as
    // `format`, checks the pixel data is whole, then loads the file,
    // converts it to 24 bits when asked (and
    // any depth other than 24 or 32 bits always), and copies it into the
    // pixel buffer.
    int decode(int format, bool convertTo24Bits);
    int checkNameNotEmpty() const;
    // Whether the file holds all the pixel data its header promises; a
    // decoder whose library would read garbage past the end of a damaged
    // file checks it here, before decoding.
    virtual bool hasWholePixelData() const { return true; }

    unsigned char* pixels = nullptr;  // owned
    std::string fileName;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int bitsPerPixel = 0;
    bool transparency = false;
    bool keyBlack = true;
    bool softenEdges = true;
    int referenceCount = 1;

private:
    // Reads the file's header alone and takes its width and height; -1 with
    // two log lines when it cannot be read or claims more than 8192 pixels
    // on a side, so that no damaged file is decoded.
    int checkHeader(int format);
    // The size alone, from the header of the file its name's ending names;
    // 0 or -1.
    int readSize();
    // The registered image of a picture name, its count raised, else a new
    // one read by `read` (null when that fails), its transparency applied,
    // and registered.
    static GphImage* loadWith(const std::string& name, bool transparency, int (GphImage::*read)());
    // Takes over a 24 or 32 bit bitmap's size and pixels; -1 for any other.
    int copyPixels(FIBITMAP* bitmap);
    static GphImage* createDecoder(const std::string& path, bool transparency);
    unsigned char alphaOf(const unsigned char* rgb, unsigned int column, unsigned int row) const;
    bool isBlackAt(unsigned int column, unsigned int row) const;

    static std::map<std::string, GphImage*> images;  // the registry; images not owned by it
};
