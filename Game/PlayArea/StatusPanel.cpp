/*
 * Builds the heads-up panel's pictures once. On each frame, update rescales the bars, resizes them
 * and repositions the score text from the player's shield, armour and score, and draw then shows
 * them; the bars change size only in update. The frame picture has a plain and a red frame, and
 * the current frame is the red-alert state that isRedAlert reads back. A looping alarm plays while
 * the alert holds, and pauseAlarm, resumeAlarm and stopAlarm let the caller silence it. Bar
 * heights are stored in the billboards' widths.
 */
#include "Game/PlayArea/StatusPanel.h"

#include <cstdio>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphTexture.h"
#include "Base/OverlayDepth.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Base/Ui/UiTextAlignment.h"
#include "Base/Ui/UiTextBox.h"
#include "Game/PlayArea/ScoreFont.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Points.h"

namespace {

// Places, as offsets from the camera, and sizes in screen units.
const double kPanelX = -340;
const double kScoreY = 275;
const double kFrameY = 203;
const double kScoreBoxLength = 110;
const double kScoreBoxWidth = 42;
const double kScoreTextLength = 95;
const double kFrameSize = 100;
// The bars stand on this line and grow upward.
const int kBarFootY = 154;

// Pictures.
const char* const kScoreBoxPicture = "scorebox.png";
const int kScoreBoxPixelsLong = 128;
const int kScoreBoxPixelsHigh = 49;
const char* const kFramePicture = "status_base.png";
const char* const kRedFramePicture = "status_base_red.png";
const unsigned int kPlainFrame = 0;
const unsigned int kRedFrame = 1;
const char* const kShieldPicture = "status_shield.png";
const char* const kDamagePicture = "status_damage.png";
const int kBarPixels = 128;
// Screen units per picture pixel of the frame and the bars.
const double kUnitsPerPixel = 0.78125;
// The rows of the damage bar always shown while it is drawn.
const int kDamageBaseRows = 26;
const bool kTransparent = true;
const bool kNoModulation = false;
const bool kOwnsTexture = true;

// The scales until the armour capacity is first seen to change.
const int kStartMaxArmor = 5;
const double kStartShieldScale = 25.6;
const double kStartDamageScale = 16.0;
const double kDamagePixels = 75.0;

const char* const kAlarmSound = "alarm_loop.ogg";
const int kStopAtOnceMs = 0;
const int kScoreTextId = 0;
const bool kReadOnly = true;
const int kRedAlertArmor = 1;

GphBillboard* makePanelPicture(double offsetY, double length, double width,
                               GphAnimatedTexture* texture) {
    return NEW_OR_EXIT(
        GphBillboard(kPanelX, offsetY, length, width, kOverlayDepth, texture, kOwnsTexture));
}

GphBillboard* makeBar(const char* picture) {
    return makePanelPicture(kFrameY, kFrameSize, kFrameSize,
                            NEW_OR_EXIT(GphAnimatedTexture(picture, kTransparent, kNoModulation)));
}

}  // namespace

StatusPanel::StatusPanel(AppBase* application, Player* player)
    : player(player),
      knownMaxArmor(kStartMaxArmor),
      shieldScale(kStartShieldScale),
      damageScale(kStartDamageScale) {
    // Frames are added plain first, then red, so their indices match kPlainFrame 0 and kRedFrame
    // 1.
    auto* frames = NEW_OR_EXIT(GphAnimatedTexture());
    frames->addFrame(NEW_OR_EXIT(GphTexture(kFramePicture, kTransparent, kNoModulation)));
    frames->addFrame(NEW_OR_EXIT(GphTexture(kRedFramePicture, kTransparent, kNoModulation)));
    base = makePanelPicture(kFrameY, kFrameSize, kFrameSize, frames);
    shieldBar = makeBar(kShieldPicture);
    damageBar = makeBar(kDamagePicture);
    scoreBox = makePanelPicture(
        kScoreY, kScoreBoxLength, kScoreBoxWidth,
        NEW_OR_EXIT(GphAnimatedTexture(kScoreBoxPicture, kTransparent, 0, 0, kScoreBoxPixelsLong,
                                       kScoreBoxPixelsHigh, kNoModulation)));
    font = new ScoreFont();
    scoreText = new UiTextBox(application, kScoreTextId, "", "", kPanelX, kScoreY, kOverlayDepth,
                              kScoreTextLength, kScoreBoxWidth, font, "", UiTextAlignment::Right,
                              kReadOnly);
    scoreText->disable();
    // The alarm may be null. The other methods check it before use, except resumeAlarm, which
    // relies on alarmPaused being set only while an alarm existed.
    alarm = SndSoundEffect::create(kAlarmSound);
    if (alarm != nullptr) {
        alarm->setLooping(true);
    }
}

StatusPanel::~StatusPanel() {
    if (alarm != nullptr) {
        SndSoundEffect::destroy(&alarm);
    }
    delete scoreText;
    scoreText = nullptr;
    delete font;
    font = nullptr;
    delete damageBar;
    damageBar = nullptr;
    delete shieldBar;
    shieldBar = nullptr;
    delete base;
    base = nullptr;
    delete scoreBox;
    scoreBox = nullptr;
}

void StatusPanel::update(int ms) {
    // rescale runs first, so the bar sizes below use the current maximum armour.
    rescale();
    if (player->getShield() > 0) {
        // With the starting scale of 25.6, a shield of 5 gives 128 rows, the whole bar picture. A
        // zero shield leaves the bar at its last size, but draw then skips it.
        sizeBar(shieldBar, static_cast<int>(player->getShield() * shieldScale));
    }
    if (player->getArmor() < knownMaxArmor) {
        // The damage rows are the armour lost times damageScale, plus 26 rows that are always
        // shown. Example at the start: maximum 5 and armour 2 give 3 × 16 + 26 = 74 rows.
        sizeBar(damageBar, static_cast<int>((knownMaxArmor - player->getArmor()) * damageScale) +
                               kDamageBaseRows);
    }
    switchAlert();
    const ShpCoord* camera = GphObject::getCamera()->getPosition();
    // The text box is placed again relative to the camera on every frame, like the billboards'
    // offsets.
    scoreText->setPosition(camera->getX() + kPanelX, camera->getY() + kScoreY, kOverlayDepth);
    char digits[16];
    // The number shown is Points::add of the score and scoreOffset. Sixteen bytes hold any int
    // written in decimal.
    std::snprintf(digits, sizeof digits, "%d", Points::add(player->getScore(), scoreOffset));
    scoreText->setText(digits);
    scoreText->update(ms);
}

void StatusPanel::rescale() {
    // The scales change only when the maximum armour differs from the last value seen.
    if (player->getMaxArmor() == knownMaxArmor) {
        return;
    }
    knownMaxArmor = player->getMaxArmor();
    // A full bar stays at 128 shield rows, and the damage part at 75 rows plus the base. Example:
    // a maximum armour of 8 gives shieldScale 16 and damageScale 9.375.
    shieldScale = kBarPixels / static_cast<double>(knownMaxArmor);
    damageScale = kDamagePixels / knownMaxArmor;
}

void StatusPanel::sizeBar(GphBillboard* bar, int pixelRows) {
    // Rows become screen units at 0.78125 each. The centre is lifted half the height above the
    // foot line, so the bar grows upward. Example: 128 rows give a height of 100 and a centre at
    // 50 + 154 = 204.
    const int height = static_cast<int>(pixelRows * kUnitsPerPixel);
    bar->getTexture()->getCurrentTexture()->setRegion(0, 0, kBarPixels, pixelRows);
    bar->setOffset(kPanelX, height / 2 + kBarFootY);
    bar->setWidth(height);
}

void StatusPanel::switchAlert() {
    // Red alert means no shield left and armour at 1 or below.
    const bool redAlert = player->getShield() == 0 && player->getArmor() <= kRedAlertArmor;
    base->getTexture()->setCurrentFrame(redAlert ? kRedFrame : kPlainFrame);
    if (alarm == nullptr) {
        return;
    }
    // The alarm starts or stops only when the state changes, so a playing loop is not restarted on
    // every frame.
    if (redAlert && !alarm->isPlaying()) {
        alarm->play();
    } else if (!redAlert && alarm->isPlaying()) {
        alarm->stop(kStopAtOnceMs);
    }
}

void StatusPanel::draw() {
    scoreBox->draw();
    scoreText->draw();
    base->draw();
    if (player->getShield() > 0) {
        shieldBar->draw();
    }
    if (player->getArmor() < knownMaxArmor) {
        damageBar->draw();
    }
}

void StatusPanel::pauseAlarm() {
    if (alarm != nullptr && alarm->isPlaying()) {
        alarm->pause();
        // alarmPaused records that this pause came from here, so resumeAlarm never starts an alarm
        // that was silent.
        alarmPaused = true;
    }
}

void StatusPanel::resumeAlarm() {
    if (alarmPaused) {
        alarm->resume();
        alarmPaused = false;
    }
}

void StatusPanel::stopAlarm() {
    // Only a playing alarm is stopped and destroyed. alarmPaused is cleared, so a later
    // resumeAlarm leaves it alone.
    if (alarm == nullptr || !alarm->isPlaying()) {
        return;
    }
    alarm->stop(kStopAtOnceMs);
    alarmPaused = false;
    SndSoundEffect::destroy(&alarm);
}

bool StatusPanel::isRedAlert() const {
    // The state is read back from the frame that switchAlert chose; no separate flag is kept.
    return base->getTexture()->getCurrentFrame() == kRedFrame;
}

bool StatusPanel::isAlarmSounding() const {
    return alarm != nullptr && alarm->isPlaying();
}

double StatusPanel::getShieldBarHeight() const {
    // sizeBar stores the bar's height in the billboard's width, so the width is what comes back
    // here.
    return shieldBar->getWidth();
}

double StatusPanel::getDamageBarHeight() const {
    return damageBar->getWidth();
}
