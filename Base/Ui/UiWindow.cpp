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
    onMouseMove(x, y);
}

void UiWindow::dispatchLeftDown(double px, double py) {
    double x, y;
    buttonTarget(px, py, &x, &y)->onLeftDown(x, y);
}

void UiWindow::dispatchLeftUp(double px, double py) {
    double x, y;
    buttonTarget(px, py, &x, &y)->onLeftUp(x, y);
}

void UiWindow::dispatchMiddleDown(double px, double py) {
    double x, y;
    buttonTarget(px, py, &x, &y)->onMiddleDown(x, y);
}

void UiWindow::dispatchMiddleUp(double px, double py) {
    double x, y;
    buttonTarget(px, py, &x, &y)->onMiddleUp(x, y);
}

void UiWindow::dispatchRightDown(double px, double py) {
    double x, y;
    buttonTarget(px, py, &x, &y)->onRightDown(x, y);
}

void UiWindow::dispatchRightUp(double px, double py) {
    double x, y;
    buttonTarget(px, py, &x, &y)->onRightUp(x, y);
}

UiControl* UiWindow::keyTarget() {
    UiControl* const focused = getFocusedChild();
    return focused ? focused : this;
}

UiControl* UiWindow::buttonTarget(double px, double py, double* worldX, double* worldY) {
    *worldX = 0;
    *worldY = 0;
    screenToWorld(px, py, worldX, worldY);
    UiControl* const child = childAt(*worldX, *worldY);
    return child ? child : this;
}
