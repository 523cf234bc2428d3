/*
 * Turns each input callback into one line of text appended to calls, in the order the events
 * arrive. Key, special-key and joystick events become a name plus one integer. Mouse events become
 * a name plus both coordinates. The two record overloads do all of the formatting, so tests
 * compare plain strings.
 */
#include "RecordingWindow.h"

#include <cstdio>

void RecordingWindow::onKeyDown(char key) {
    record("keyDown", key);
}
void RecordingWindow::onKeyUp(char key) {
    record("keyUp", key);
}
void RecordingWindow::onSpecialKeyDown(int key) {
    record("specialDown", key);
}
void RecordingWindow::onSpecialKeyUp(int key) {
    record("specialUp", key);
}
void RecordingWindow::onJoyDown(int input) {
    record("joyDown", input);
}
void RecordingWindow::onJoyUp(int input) {
    record("joyUp", input);
}
void RecordingWindow::onMouseMove(double x, double y) {
    record("move", x, y);
}
void RecordingWindow::onLeftDown(double x, double y) {
    record("leftDown", x, y);
}
void RecordingWindow::onLeftUp(double x, double y) {
    record("leftUp", x, y);
}
void RecordingWindow::onMiddleDown(double x, double y) {
    record("middleDown", x, y);
}
void RecordingWindow::onMiddleUp(double x, double y) {
    record("middleUp", x, y);
}
void RecordingWindow::onRightDown(double x, double y) {
    record("rightDown", x, y);
}
void RecordingWindow::onRightUp(double x, double y) {
    record("rightUp", x, y);
}

// A char key is widened to int before std::to_string runs, so onKeyDown('A') records "keyDown 65",
// not the letter.
void RecordingWindow::record(const char* what, int value) {
    calls.push_back(std::string(what) + " " + std::to_string(value));
}

// %g drops trailing zeros, so (400.0, 300.0) becomes "leftDown 400 300" and 400.5 stays "400.5".
// snprintf cuts off anything longer than the 95 characters the buffer holds.
void RecordingWindow::record(const char* what, double x, double y) {
    char text[96];
    std::snprintf(text, sizeof(text), "%s %g %g", what, x, y);
    calls.push_back(text);
}
