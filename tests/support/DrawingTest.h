#pragma once

#include <gtest/gtest.h>

#include "support/TestWindow.h"

class GphWindow;

// The fixture of a drawing test: the game's test window is open and cleared
// before each test.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = TestWindow::open();
        ASSERT_NE(window, nullptr);
        TestWindow::clear();
    }

    GphWindow* window = nullptr;  // not owned; the test window
};
