#pragma once

#include "Base/App/AppBase.h"

class Options;
class SndManager;

// The game's application frame: at start-up it reads the options, opens the
// window and the sound device; each frame it updates and draws the current
// screen; at the end it releases everything it owns in order.
class Application : public AppBase {
public:
    Application() = default;
    ~Application() override;

    Options* getOptions() const { return options; }

protected:
    void onInit() override;
    void onFrame(unsigned ms) override;

private:
    // Full screen is forced unless the desktop is larger than the window.
    static bool isDesktopTooSmall();
    void centreCamera();
    void applySoundSettings();

    SndManager* soundManager = nullptr;  // owned; closed by the destructor
    Options* options = nullptr;          // owned; written only by the options dialog
};
