/*
 * Builds the options dialog from a picture and ten child controls, and turns their events into
 * calls on the application. Each control carries its own id, and the four event handlers dispatch
 * on that id. The window keeps no copies of the settings, so setOptions must load the controls
 * from the saved options and the profile before the window is shown. The mute boxes show the
 * inverse of the music and sound switches, and the three difficulty boxes act as a single choice.
 * Every handler ends by reapplying fullScreenLocked to the full-screen box.
 */
#include "Game/FrontEnd/OptionWindow.h"

#include <string>

#include "Base/FatalError.h"
#include "Base/Gph/GphRect.h"
#include "Base/Sprite.h"
#include "Base/Ui/UiButton.h"
#include "Base/Ui/UiCheckBox.h"
#include "Base/Ui/UiSlider.h"
#include "Game/Campaign/Options.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/Application.h"
#include "Game/FrontEnd/SheetButton.h"

namespace {

// These ids are given to the children and matched in the handlers below, so each must be distinct.
const int kWindowId = 1;
const int kAcceptId = 2;
const int kFullScreenId = 3;
const int kMusicOffId = 4;
const int kSoundOffId = 5;
const int kMusicVolumeId = 6;
const int kSoundVolumeId = 7;
const int kEasyId = 8;
const int kNormalId = 9;
const int kHardId = 10;
const int kControlsId = 11;
// The ASCII escape code, as onKeyDown receives it.
const char kEscape = 27;

const int kDialogLength = 510;
const int kDialogWidth = 398;
const bool kDialogTransparent = true;

// The accept and controls buttons, by their top-left corners.
const double kAcceptLeft = 362.0;
const double kAcceptTop = 151.0;
const int kControlsNormalX = 153;
const int kControlsNormalY = 223;
const int kControlsLitX = 153;
const int kControlsLitY = 190;
const double kControlsLeft = 225.0;
const double kControlsTop = 213.0;

// Check boxes: a picture region of their own size, the shared mark on top.
const char* const kMark = "mute_on.png";
const double kWideBoxLength = 126.0;
const double kMuteBoxLength = 94.0;
const double kBoxWidth = 28.0;
const double kFullScreenX = 260.0;
const double kFullScreenY = 243.0;
const double kMuteX = 547.0;
// Each row's y is shared by its mute box and its volume slider, so both sit on one line.
const double kMusicRowY = 369.0;
const double kSoundRowY = 329.0;
const double kDifficultyX = 535.0;
const double kEasyY = 243.0;
const double kNormalY = 213.0;
const double kHardY = 183.0;

// Volume sliders: the tracks are part of the dialog picture.
const double kSliderX = 383.0;
const double kSliderLength = 224.0;
const double kSliderWidth = 29.0;
const double kSliderMargin = 6.0;
// Both sliders use this range. The initial value shows only until setOptions loads the saved
// volumes.
const int kMinVolume = 0;
const int kMaxVolume = 128;
const int kInitialVolume = 100;

// The picture names are built from name: the normal face is name plus .png and the lit face is
// name plus _lit.png, with the shared mark drawn over either. The same length serves as both the
// picture region and the box size.
UiCheckBox* checkBox(Application* owner, int id, const std::string& name, double x, double y,
                     double length) {
    return NEW_OR_EXIT(UiCheckBox(owner, id, name + ".png", name + "_lit.png", kMark, 0, 0, length,
                                  kBoxWidth, x, y, FrontEndScreen::kDepth, length, kBoxWidth,
                                  SpriteAnchor::Center));
}

// Only the bar picture is given, with empty normal and lit names, because the tracks are part of
// the dialog picture.
UiSlider* volumeSlider(Application* owner, int id, double y) {
    return NEW_OR_EXIT(UiSlider(owner, id, "", "", "volume_bar.png", kSliderX, y,
                                FrontEndScreen::kDepth, kSliderLength, kSliderWidth, kSliderMargin,
                                kInitialVolume, kMinVolume, kMaxVolume));
}

}  // namespace

// All ten controls are added before the window is centred. The full-screen box state is set last.
OptionWindow::OptionWindow(Application* owner) : FrontEndScreen(owner, kWindowId) {
    dialog =
        attachPicture("optionsdialog.png", 0, 0, kDialogLength, kDialogWidth, kDialogTransparent);
    acceptButton = SheetButton::accept(owner, kAcceptId, kAcceptLeft, kAcceptTop);
    fullScreenBox =
        checkBox(owner, kFullScreenId, "fullscreen", kFullScreenX, kFullScreenY, kWideBoxLength);
    musicOffBox = checkBox(owner, kMusicOffId, "mute", kMuteX, kMusicRowY, kMuteBoxLength);
    soundOffBox = checkBox(owner, kSoundOffId, "mute", kMuteX, kSoundRowY, kMuteBoxLength);
    musicVolume = volumeSlider(owner, kMusicVolumeId, kMusicRowY);
    soundVolume = volumeSlider(owner, kSoundVolumeId, kSoundRowY);
    easyBox = checkBox(owner, kEasyId, "easy", kDifficultyX, kEasyY, kWideBoxLength);
    normalBox = checkBox(owner, kNormalId, "normal", kDifficultyX, kNormalY, kWideBoxLength);
    hardBox = checkBox(owner, kHardId, "hard", kDifficultyX, kHardY, kWideBoxLength);
    controlsButton =
        SheetButton::create(owner, kControlsId, kControlsNormalX, kControlsNormalY, kControlsLitX,
                            kControlsLitY, kControlsLeft, kControlsTop, SpriteAnchor::TopLeft);
    addChildren({acceptButton, fullScreenBox, musicOffBox, soundOffBox, musicVolume, soundVolume,
                 easyBox, normalBox, hardBox, controlsButton});
    placeAtCentre();
    refreshFullScreenBox();
}

// The graphic is cleared before the picture is deleted, so the window never points at a deleted
// picture.
OptionWindow::~OptionWindow() {
    deleteChildren();
    setGraphic(nullptr);
    delete dialog;
}

// Both mute boxes are inverted: music on means the music-off box is unchecked. All three
// difficulty boxes are set, so no stale check remains.
void OptionWindow::setOptions(const Options* options, const Profile* profile) {
    fullScreenBox->setChecked(options->isFullScreen());
    musicOffBox->setChecked(!options->isMusicOn());
    soundOffBox->setChecked(!options->isSoundOn());
    musicVolume->setValue(options->getMusicVolume());
    soundVolume->setValue(options->getSoundVolume());
    showDifficulty(profile->getDifficulty());
    refreshFullScreenBox();
}

// Nothing in this class clears the lock, and every later event reapplies it.
void OptionWindow::lockFullScreen() {
    fullScreenLocked = true;
    refreshFullScreenBox();
}

void OptionWindow::onKeyDown(char key) {
    if (key == kEscape) {
        getApplication()->closeOptions();
    }
    refreshFullScreenBox();
}

// Both buttons lose their highlight after any click, whichever child sent it.
void OptionWindow::onButtonClicked(int childId) {
    if (childId == kAcceptId) {
        getApplication()->closeOptions();
    } else if (childId == kControlsId) {
        getApplication()->showControls();
    }
    acceptButton->setHighlighted(false);
    controlsButton->setHighlighted(false);
    refreshFullScreenBox();
}

void OptionWindow::onCheckBoxChanged(int childId, bool checked) {
    Application* application = getApplication();
    switch (childId) {
        case kFullScreenId:
            application->setFullScreen(checked);
            // A switch the display refused leaves the mode that is in force.
            fullScreenBox->setChecked(application->getOptions()->isFullScreen());
            break;
        case kMusicOffId:
            // A checked mute box means the sound is disabled, hence the negation.
            application->setMusicEnabled(!checked);
            break;
        case kSoundOffId:
            application->setSoundEnabled(!checked);
            break;
        // The difficulty boxes behave as radio buttons. Unchecking the Easy box still calls
        // chooseDifficulty(Easy), and showDifficulty checks it again, so one box always stays
        // checked.
        case kEasyId:
            chooseDifficulty(Difficulty::Easy);
            break;
        case kNormalId:
            chooseDifficulty(Difficulty::Normal);
            break;
        case kHardId:
            chooseDifficulty(Difficulty::Hard);
            break;
        default:
            break;
    }
    refreshFullScreenBox();
}

// The value lies in the sliders' 0 to 128 range and is passed on unchanged.
void OptionWindow::onSliderChanged(int childId, int value) {
    if (childId == kMusicVolumeId) {
        getApplication()->setMusicVolume(value);
    } else if (childId == kSoundVolumeId) {
        getApplication()->setSoundVolume(value);
    }
    refreshFullScreenBox();
}

// This runs at the end of every handler and after setOptions, so after any event the box follows
// fullScreenLocked.
void OptionWindow::refreshFullScreenBox() {
    if (fullScreenLocked) {
        fullScreenBox->disable();
    } else {
        fullScreenBox->enable();
    }
}

// The application stores the choice first, then the boxes show it.
void OptionWindow::chooseDifficulty(Difficulty difficulty) {
    getApplication()->setDifficulty(difficulty);
    showDifficulty(difficulty);
}

void OptionWindow::showDifficulty(Difficulty difficulty) {
    easyBox->setChecked(difficulty == Difficulty::Easy);
    normalBox->setChecked(difficulty == Difficulty::Normal);
    hardBox->setChecked(difficulty == Difficulty::Hard);
}
