#pragma once

#include <SDL.h>

#include <string>

class GphCamera;
class GphCursor;
class GphViewport;

// The one SDL/OpenGL window of the process, reached through getInstance.
// It opens the video mode, sets the fixed-function defaults, owns the one
// camera and the one viewport, and switches between window and full screen.
// It also caches the OpenGL enable states and the alpha last sent with a
// colour, so draw code sends a state only when it changes. Its construction
// and destruction start and stop FreeImage for the process.
class GphWindow {
public:
    // The window, made once; the existing one is returned (its arguments
    // ignored). Null when SDL refuses the video mode. Width and height are
    // in pixels, depth in bits per pixel. The near and far planes are
    // distances in front of the camera in world units, along -z: with the
    // camera at z = 0 a picture is seen between z = -nearPlane and
    // z = -farPlane. The field of view is the vertical angle in degrees and
    // serves the perspective view only; the half size, in world units, is
    // half the visible extent along the longer side of the window and serves
    // the orthographic view only (400 for an 800 by 600 window makes one
    // world unit one pixel).
    static GphWindow* createInstance(int width, int height, int depth, bool fullScreen,
                                     bool orthographic, double nearPlane, double farPlane,
                                     double fieldOfView, double halfSize,
                                     const std::string& iconFile);
    static GphWindow* getInstance() { return instance; }

    GphWindow(const GphWindow&) = delete;
    GphWindow& operator=(const GphWindow&) = delete;
    virtual ~GphWindow();

    // Flips between window and full screen; 0, or -1 when the new mode
    // cannot be set (the mode stays and the textures are loaded again).
    int toggleFullScreen();
    bool isFullScreen() const { return fullScreen; }
    int iconify();
    void swapBuffers();
    // Clears the colour buffer only.
    void clear();
    void setClearColor(float r, float g, float b, float a);

    void setCaption(const std::string& value);
    const std::string& getCaption() const { return caption; }
    void setIconCaption(const std::string& value);
    const std::string& getIconCaption() const { return iconCaption; }

    void setCursor(GphCursor* value);
    GphCursor* getCursor() const { return cursor; }
    void showCursor();
    void hideCursor();
    bool isCursorShown() const;

    // Both change identity at every full-screen toggle.
    GphCamera* getCamera() const { return camera; }
    GphViewport* getViewport() const { return viewport; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getDepth() const { return depth; }

    // The OpenGL state cache: each call reaches OpenGL only when the state
    // changes.
    void enableBlending();
    void disableBlending();
    void enableLighting();
    void disableLighting();
    bool isLightingEnabled() const { return lightingEnabled; }
    void enableTexturing();
    void disableTexturing();
    bool isTexturingEnabled() const { return texturingEnabled; }
    bool isBlendingEnabled() const { return blendingEnabled; }
    // Switching the depth or stencil test on clears its buffer first.
    void enableDepthTest();
    void disableDepthTest();
    bool isDepthTestEnabled() const { return depthTestEnabled; }
    void enableStencilTest();
    void disableStencilTest();
    bool isStencilTestEnabled() const { return stencilTestEnabled; }
    // Not cached: sent every time.
    void enableDepthWrite();
    void disableDepthWrite();

    // The colour cache: the alpha sent with the last colour of draw code.
    void setCurrentAlpha(float value) { currentAlpha = value; }
    float getCurrentAlpha() const { return currentAlpha; }
    // Clearing the flag sends white with the current alpha.
    void setForceColor(bool value);
    bool isForceColor() const { return forceColor; }

private:
    GphWindow(int width, int height, int requestedDepth, bool fullScreen, bool orthographic,
              double nearPlane, double farPlane, double fieldOfView, double halfSize,
              const std::string& iconFile);

    static Uint32 videoFlags(bool fullScreen);
    void readDisplayDepth();
    static void requestGlAttributes();
    void openVideoMode(int requestedDepth);
    void checkAcceleration() const;
    static void applyGlDefaults();
    void createCameraAndViewport();
    void applyCaptions() const;
    void resetStateCache();

    SDL_Surface* iconSurface = nullptr;    // owned
    SDL_Surface* screenSurface = nullptr;  // owned by SDL
    std::string caption;
    std::string iconCaption;
    int width;
    int height;
    int depth = 0;
    bool fullScreen;
    bool orthographic;
    double nearPlane;                 // world units from the camera
    double farPlane;                  // world units from the camera
    double halfSize;                  // world units; orthographic view only
    double fieldOfView;               // degrees, vertical; perspective view only
    GphCursor* cursor = nullptr;      // not owned
    GphCamera* camera = nullptr;      // owned
    GphViewport* viewport = nullptr;  // owned

    bool forceColor = false;
    bool blendingEnabled = false;
    bool lightingEnabled = false;
    bool texturingEnabled = false;
    bool depthTestEnabled = false;
    bool stencilTestEnabled = false;
    float currentAlpha = 1.0f;

    static GphWindow* instance;  // the one window; owned by the application
};
