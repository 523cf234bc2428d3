/*
 * Routes each input of a screen one level deep. Key and joystick codes go to the focused child, or
 * to the screen when no child has the focus. Mouse buttons go to the child under the pointer, or
 * to the screen. Pointer motion goes to every child and then to the screen. Each mouse event's
 * window pixels are converted to view coordinates once, before any handler sees them.
 */
#include "Base/Ui/UiWindow.h"

UiWindow::UiWindow(AppBase* owner, int id, bool flag) : UiControl(owner, id), flag(flag) {}

void UiWindow::dispatchKeyDown(char key) {
    keyTarget()->onKeyDown(key);
}

void UiWindow::dispatchKeyUp(char key) {
    keyTarget()->onKeyUp(key);
}

void UiWindow::dispatchSpecialKeyDown(int key) {
    keyTarget()->onSpecialKeyDown(key);
}

void UiWindow::dispatchSpecialKeyUp(int key) {
    keyTarget()->onSpecialKeyUp(key);
}

void UiWindow::dispatchJoyDown(int input) {
    keyTarget()->onJoyDown(input);
}

void UiWindow::dispatchJoyUp(int input) {
    keyTarget()->onJoyUp(input);
}

void UiWindow::dispatchMouseMove(double px, double py) {
    double x = 0;
    double y = 0;
    screenToWorld(px, py, &x, &y);
    for (UiControl* child : getChildren()) {
        child->onMouseMove(x, y);
    }
    // Children see the move first and the screen last, all with the same converted position,
    // whether or not the pointer lies over them.
    onMouseMove(x, y);
}

void UiWindow::dispatchLeftDown(double px, double py) {
    dispatchButton(px, py, &UiControl::onLeftDown);
}

void UiWindow::dispatchLeftUp(double px, double py) {
    dispatchButton(px, py, &UiControl::onLeftUp);
}

void UiWindow::dispatchMiddleDown(double px, double py) {
    dispatchButton(px, py, &UiControl::onMiddleDown);
}

void UiWindow::dispatchMiddleUp(double px, double py) {
    dispatchButton(px, py, &UiControl::onMiddleUp);
}

void UiWindow::dispatchRightDown(double px, double py) {
    dispatchButton(px, py, &UiControl::onRightDown);
}

void UiWindow::dispatchRightUp(double px, double py) {
    dispatchButton(px, py, &UiControl::onRightUp);
}

UiControl* UiWindow::keyTarget() {
    UiControl* const focused = getFocusedChild();
    return focused ? focused : this;
}

void UiWindow::dispatchButton(double px, double py, ButtonHandler handler) {
    double x = 0;
    double y = 0;
    screenToWorld(px, py, &x, &y);
    // At most one child takes the button; when childAt returns null, the screen itself handles it.
    UiControl* const child = childAt(x, y);
    ((child ? child : this)->*handler)(x, y);
}
