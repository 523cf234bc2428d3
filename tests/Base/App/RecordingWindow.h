#pragma once

#include <string>
#include <vector>

#include "Base/Ui/UiWindow.h"

// A screen that writes down every input and notice that reaches it, as
// short lines such as "keyDown A" or "leftDown 400 300".
class RecordingWindow : public UiWindow {
public:
    // Nothing is recorded at construction, so calls starts empty.
    explicit RecordingWindow(AppBase* owner) : UiWindow(owner, 0, true) {}

    // Grows in arrival order and is not cleared by this class, so tests see every event since
    // construction unless they clear it themselves.
    std::vector<std::string> calls;

    void onKeyDown(char key) override;
    void onKeyUp(char key) override;
    void onSpecialKeyDown(int key) override;
    void onSpecialKeyUp(int key) override;
    void onJoyDown(int input) override;
    void onJoyUp(int input) override;
    void onMouseMove(double x, double y) override;
    void onLeftDown(double x, double y) override;
    void onLeftUp(double x, double y) override;
    void onMiddleDown(double x, double y) override;
    void onMiddleUp(double x, double y) override;
    void onRightDown(double x, double y) override;
    void onRightUp(double x, double y) override;
    void onInputFocusGained() override { calls.push_back("focusGained"); }
    void onInputFocusLost() override { calls.push_back("focusLost"); }
    void onAppHidden() override { calls.push_back("hidden"); }
    void onAppShown() override { calls.push_back("shown"); }

private:
    void record(const char* what, int value);
    void record(const char* what, double x, double y);
};
