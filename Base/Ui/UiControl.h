#pragma once

#include <list>
#include <string>

#include "Base/Sprite.h"

class AppBase;
class SndSoundEffect;

// The base of every widget and screen: a sprite with child controls, a
// parent, a control id, visibility, enabled, focus and highlight flags and a
// rollover sound. It receives input through its handlers and reports to its
// parent through the child notices, each carrying the child's id. The base
// handlers and notices do nothing.
class UiControl : public Sprite {
public:
    UiControl(AppBase* owner, int id);
    UiControl(const UiControl&) = delete;
    UiControl& operator=(const UiControl&) = delete;
    ~UiControl() override;

    // The application the control belongs to; screens ask it to switch.
    AppBase* getOwner() const { return owner; }

    // When visible: the own graphic, then every child in list order.
    void draw() override;
    // The visible flag stands in for the graphic's view test.
    bool isInView() const override;

    // Clears the focus of every sibling, then takes the given focus.
    virtual void setFocus(bool newFocus);
    // The first direct child in list order that is in view, holds the point
    // (edges included) and takes clicks; null when none.
    virtual UiControl* childAt(double px, double py) const;
    // Updates every child in list order, visible or not.
    virtual void update(int ms);
    // Lets go of the renderer's copies of the pictures of this control and
    // its children; each comes back the next time it is drawn.
    virtual void unloadPictures();

    virtual void onKeyDown(char key) { (void)key; }
    virtual void onKeyUp(char key) { (void)key; }
    // A SpecialKey code.
    virtual void onSpecialKeyDown(int key) { (void)key; }
    virtual void onSpecialKeyUp(int key) { (void)key; }
    // A JoystickInput code.
    virtual void onJoyDown(int input) { (void)input; }
    virtual void onJoyUp(int input) { (void)input; }
    // Mouse handlers take view coordinates.
    virtual void onMouseMove(double px, double py) { (void)px, (void)py; }
    virtual void onLeftDown(double px, double py) { (void)px, (void)py; }
    virtual void onLeftUp(double px, double py) { (void)px, (void)py; }
    virtual void onMiddleDown(double px, double py) { (void)px, (void)py; }
    virtual void onMiddleUp(double px, double py) { (void)px, (void)py; }
    virtual void onRightDown(double px, double py) { (void)px, (void)py; }
    virtual void onRightUp(double px, double py) { (void)px, (void)py; }

    // Notices from child widgets, each with the child's control id.
    virtual void onButtonClicked(int childId) { (void)childId; }
    virtual void onCheckBoxChanged(int childId, bool checked) { (void)childId, (void)checked; }
    virtual void onSliderChanged(int childId, int value) { (void)childId, (void)value; }
    virtual void onSlideShowClosed(int childId) { (void)childId; }
    virtual void onControlClicked(int childId) { (void)childId; }
    virtual void onTextEntered(int childId, const std::string& text) { (void)childId, (void)text; }
    virtual void onJoyBound(int childId, int joyKey) { (void)childId, (void)joyKey; }
    virtual void onKeyBound(int childId, char key, int specialKey) {
        (void)childId, (void)key, (void)specialKey;
    }

    int getId() const { return id; }
    UiControl* getParent() const { return parent; }
    void setParent(UiControl* newParent) { parent = newParent; }

    // Appends the child and becomes its parent.
    void addChild(UiControl* child);
    // Erases the first entry of the child, if any, and clears its parent.
    void removeChild(UiControl* child);
    // Moves this control to the end of its parent's list, so that it is
    // drawn after its siblings.
    void moveToEnd();

    // Visibility: drawn, in view and hit-testable. These stand in for
    // Sprite's show and hide, which set the record's shown flag only.
    void show() { visible = true; }
    void hide() { visible = false; }
    bool isVisible() const { return visible; }
    void enable() { enabled = true; }
    void disable() { enabled = false; }
    bool isEnabled() const { return enabled; }

    // True without a parent; otherwise only when the parent has focus and
    // this control's own focus flag is set.
    bool hasFocus() const;
    // The first child in list order that has focus, or null.
    UiControl* getFocusedChild() const;
    void clearChildFocus();

    // Turning the highlight on plays the rollover sound from its start.
    void setHighlighted(bool newHighlighted);
    bool isHighlighted() const { return highlighted; }

    // The rectangle test of childAt, edges included, without visibility.
    bool contains(double px, double py) const;
    // Window pixels (origin top-left, y downward) to view coordinates
    // (y upward). The outputs stay as they were unless the window has an
    // orthographic viewport.
    void screenToWorld(double px, double py, double* worldX, double* worldY) const;

    void setUserData(int value) { userData = value; }
    int getUserData() const { return userData; }

protected:
    // Enter arrives as a line feed (10) or a carriage return (13).
    static bool isEnter(char key);
    // A new effect of the widgets' click sound, owned by the caller; null
    // when the sample did not load.
    static SndSoundEffect* createClickSound();
    // Plays the sound again from its start; nothing for a null sound.
    static void playFromStart(SndSoundEffect* sound);
    // Lights the control while it is visible, enabled and holds the point.
    void highlightWhenUnder(double px, double py);
    // Pictures that lie over other controls (icons) pass clicks through:
    // childAt passes over a child that does not take clicks.
    void setTakesClicks(bool takes) { takesClicks = takes; }
    const std::list<UiControl*>& getChildren() const { return children; }

private:
    std::list<UiControl*> children;  // the controls in it are not owned
    AppBase* owner;                  // not owned
    UiControl* parent = nullptr;     // not owned
    int id;
    bool visible = true;
    bool enabled = true;
    bool focus = false;
    int userData = 0;
    bool highlighted = false;
    bool takesClicks = true;
    SndSoundEffect* rolloverSound;  // owned; null when the sample did not load
};
