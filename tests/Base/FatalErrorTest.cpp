/*
 * Checks the fatal-error helpers. FATAL_ERROR, and a null pointer passed to allocatedOrExit, each
 * log one "file : line : message" line and exit with code 1. allocatedOrLogged logs "New failed"
 * and returns null instead of exiting. LogCapture collects the log lines so each test can count
 * and compare them after the call.
 */
#include "Base/FatalError.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

TEST(FatalErrorTest, LogsAtTheCallersPlaceAndExitsWithOne) {
    LogCapture log;
    // The macro call sits on the next line, so __LINE__ + 1 is the line number the logged message
    // must carry.
    const int line = __LINE__ + 1;
    EXPECT_EXIT(FATAL_ERROR("ERROR! Failed to get video information!"),
                ::testing::ExitedWithCode(1), "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "tests/Base/FatalErrorTest.cpp : " + std::to_string(line) +
                                  " : ERROR! Failed to get video information!");
}

TEST(FatalErrorTest, AllocationGivesTheObjectOrNewFailed) {
    const int* value = NEW_OR_EXIT(int(42));
    EXPECT_EQ(*value, 42);
    delete value;

    LogCapture log;
    int* nothing = nullptr;
    // Passing a null pointer directly stands for a failed allocation without having to exhaust
    // memory.
    EXPECT_EXIT(allocatedOrExit(nothing, "Base/Gph/GphImage.cpp", 7), ::testing::ExitedWithCode(1),
                "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "Base/Gph/GphImage.cpp : 7 : New failed");
}

TEST(FatalErrorTest, AllocationThatMayFailGivesTheObjectOrNullWithNewFailed) {
    LogCapture log;
    const int* value = NEW_OR_NULL(int(7));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, 7);
    delete value;
    EXPECT_TRUE(log.lines().empty());

    int* nothing = nullptr;
    // The successful NEW_OR_NULL above logged nothing, so this failure must produce the only
    // captured line.
    EXPECT_EQ(allocatedOrLogged(nothing, "Base/Gph/GphPoint.cpp", 12), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "Base/Gph/GphPoint.cpp : 12 : New failed");
}
