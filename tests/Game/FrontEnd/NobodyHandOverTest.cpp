// Whatever a test hands the user nobody, as whom it runs the program when
// the tests run as root, must be reachable by that user wherever the
// checkout lies. From a folder only root may enter (as root's home folder,
// where a clone often sits) the program is not started, and the test is
// told what the user cannot reach rather than failing in a later step.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/DrivenProgram.h"
#include "support/RunFolder.h"
#include "support/ScratchDataHome.h"

namespace {

namespace fs = std::filesystem;

TEST(NobodyHandOverTest, WhatNobodyCannotReachFailsTheTestByNameAndNothingStarts) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root runs the program as another user";
    }
    ScratchDataHome dataHome;
    DrivenProgram::Settings settings;
    settings.runFolder = dataHome.scratch() + "/run";
    settings.program = RunFolder::make(settings.runFolder);
    settings.dataHome = dataHome.path();
    settings.errorsPath = dataHome.scratch() + "/errors.txt";
    settings.asNobody = true;
    // The scratch folder admits its owner alone.
    fs::permissions(dataHome.scratch(), fs::perms::owner_all);

    DrivenProgram program(settings);
    ::testing::TestPartResultArray failures;
    bool launched = true;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        launched = program.launch();
    }
    EXPECT_FALSE(launched);
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    for (const std::string& handed :
         {settings.program, settings.runFolder + "/Textures/title.png", settings.dataHome}) {
        EXPECT_NE(message.find(handed + "\n"), std::string::npos) << handed << "\n" << message;
    }
    // Neither the display nor the program was started: neither has an
    // errors file.
    EXPECT_FALSE(fs::exists(settings.errorsPath + ".display"));
    EXPECT_FALSE(fs::exists(settings.errorsPath));
}

}  // namespace
