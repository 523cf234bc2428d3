#pragma once

#include <iosfwd>
#include <list>
#include <map>
#include <string>

class GphImage;

// One picture file, whole or a rectangle of its pixels, as an OpenGL 2-D
// texture. Textures over the same picture share its GphImage and one
// OpenGL texture name, created by the first and deleted with the last.
// Rectangles count y in pixel rows from the bottom edge of the picture.
class GphTexture {
public:
    // While one lives, a texture made from a picture file reads only the
    // picture's size; it decodes and uploads the picture at its first bind.
    class UploadsAtFirstBind {
    public:
        UploadsAtFirstBind() { ++deferringUploads; }
        ~UploadsAtFirstBind() { --deferringUploads; }
        UploadsAtFirstBind(const UploadsAtFirstBind&) = delete;
        UploadsAtFirstBind& operator=(const UploadsAtFirstBind&) = delete;
    };

    GphTexture();
    // The whole picture.
    GphTexture(const std::string& file, bool transparency, bool modulate);
    // The width by height rectangle whose lower-left pixel is (x, y).
    GphTexture(const std::string& file, bool transparency, int x, int y, int width, int height,
               bool modulate);
    GphTexture(const GphTexture& other);
    GphTexture& operator=(const GphTexture&) = delete;
    virtual ~GphTexture();

    // Makes the texture current; costs nothing when it is bound already.
    // An unloaded texture uploads its picture again first.
    void bind();
    // Gives back this texture's hold on the OpenGL copy of its picture (the
    // renderer's memory, deleted with the last holder). The texture keeps
    // its picture's name and region, and the next bind decodes the file and
    // uploads it again.
    void unload();
    bool isLoaded() const { return id != 0; }
    // Shows another rectangle of the picture.
    void setRegion(int x, int y, int width, int height);

    // Deletes every OpenGL name before the context goes away, and makes
    // and fills them again in the new context.
    static void releaseAll();
    static void reloadAll();
    // Forgets the name and mode bound last, so the next bind sends them.
    static void forgetBinding();

    unsigned int getId() const { return id; }
    void setId(unsigned int value) { id = value; }
    int getMinFilter() const { return minFilter; }
    void setMinFilter(int value) { minFilter = value; }
    int getMagFilter() const { return magFilter; }
    void setMagFilter(int value) { magFilter = value; }
    int getWrapS() const { return wrapS; }
    void setWrapS(int value) { wrapS = value; }
    int getWrapT() const { return wrapT; }
    void setWrapT(int value) { wrapT = value; }
    int getEnvMode() const { return envMode; }
    void setEnvMode(int value) { envMode = value; }
    // Four floats, or null; the setter copies them, null removes them.
    const float* getBlendColor() const { return blendColor; }
    void setBlendColor(const float* rgba);
    GphImage* getImage() const { return image; }
    int getRegionWidth() const { return regionWidth; }
    int getRegionHeight() const { return regionHeight; }
    float getSLeft() const { return sLeft; }
    float getSRight() const { return sRight; }
    float getTTop() const { return tTop; }
    float getTBottom() const { return tBottom; }

    // Reads the rest of a "<TEXTURE>" block (its opening tag consumed). Its
    // picture is shown whole; when the whole block was read the texture
    // makes or shares its OpenGL name. 0, or -1 for an unknown tag, a
    // picture that cannot be loaded or a block cut short.
    int read(std::istream& in);
    // Writes a "<TEXTURE>" block; 0, or -1 when the stream fails.
    int write(std::ostream& out) const;

    // Process-wide bookkeeping, read by tests and the window.
    static const std::list<GphTexture*>& getTextures() { return textures; }
    static int getIdReferenceCount(unsigned int textureId);

private:
    void loadPicture(const std::string& file, bool transparency, bool modulate);
    void setPictureDefaults();
    // Enters the texture in the list of live textures, once.
    void enlist();
    void nameTexture();
    // Takes the picture of an "<IMAGE>" block in place of the one held.
    int readImage(std::istream& in);
    void upload();
    void computeCoordinates(int x, int y);
    // The region becomes the whole picture the texture holds.
    void showWholePicture();

    float sLeft = 0;
    float sRight = 1;
    float tTop = 1;
    float tBottom = 0;
    int regionWidth = 0;
    int regionHeight = 0;
    GphImage* image = nullptr;  // one holder of the shared image
    unsigned int id = 0;
    int minFilter = 0;
    int magFilter = 0;
    int wrapS = 0;
    int wrapT = 0;
    int envMode = 0;
    float* blendColor = nullptr;  // owned array of four, or null
    // Its place in the list of live textures, kept so that leaving it costs
    // the same however many textures live.
    bool isListed = false;
    std::list<GphTexture*>::iterator listEntry;

    static std::list<GphTexture*> textures;                    // live textures, not owned
    static std::map<GphImage*, unsigned int> imageTextureIds;  // picture to its name
    static std::map<unsigned int, int> idReferenceCounts;      // name to its users
    static unsigned int lastBoundId;
    static int lastEnvMode;
    static int deferringUploads;  // the UploadsAtFirstBind alive
};
