/*
 * Exercises UserPaths: the user data folder built from XDG_DATA_HOME, or from HOME when that is
 * relative, then the maker and app folder levels. When any level cannot be made it falls back to
 * "." while the intended path can still be named. It also covers the singleton's life, the file
 * helpers and the LOG line format read back through LogCapture. Each test points the environment
 * into its fixture's scratch folder before it asks for a path.
 */
#include "Base/UserPaths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Base/Log.h"
#include "support/LogCapture.h"
#include "support/ScratchDataHome.h"

namespace {

// stat follows links and fails on a missing path, so only an existing folder, or a link to one,
// gives true.
bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Runs each test with its own application-data folder.
class UserPathsTest : public ::testing::Test {
protected:
    ScratchDataHome dataHome;
};

// Asking for the folder makes both levels, which the two isFolder checks confirm on disk.
TEST_F(UserPathsTest, UserDataFolderIsMakerThenAppFolderAndBothExist) {
    UserPaths::getInstance()->setAppFolderName("JaxJetley");
    const std::string folder = UserPaths::getInstance()->getUserDataFolder();
    EXPECT_EQ(folder, dataHome.path() + "/Hollowpine/JaxJetley");
    EXPECT_TRUE(isFolder(dataHome.path() + "/Hollowpine"));
    EXPECT_TRUE(isFolder(folder));
    EXPECT_EQ(UserPaths::getPathSeparator(), "/");
}

// A relative XDG_DATA_HOME is not used and HOME/.local/share stands in; HOME is pointed into the
// scratch folder so that nothing outside it is written.
TEST_F(UserPathsTest, RelativeDataHomeFallsBackToHome) {
    setenv("XDG_DATA_HOME", "relative/path", 1);
    const std::string home = dataHome.path() + "/home";
    setenv("HOME", home.c_str(), 1);
    UserPaths::getInstance()->setAppFolderName("JaxJetley");
    EXPECT_EQ(UserPaths::getInstance()->getUserDataFolder(),
              home + "/.local/share/Hollowpine/JaxJetley");
}

TEST_F(UserPathsTest, UnusableDataFolderGivesCurrentFolder) {
    const std::string blocker = dataHome.path() + "/file";
    std::ofstream(blocker) << "not a folder";
    // A path under a regular file can never be made, so the answer falls back to the current
    // folder.
    setenv("XDG_DATA_HOME", (blocker + "/inside").c_str(), 1);
    EXPECT_EQ(UserPaths::getInstance()->getUserDataFolder(), ".");
}

// Whichever level cannot be made, every file goes to the working folder,
// and the folder they were meant for can still be named.
TEST_F(UserPathsTest, AFolderThatCannotBeMadeAtAnyLevelGivesTheWorkingFolder) {
    const std::string blocker = dataHome.path() + "/file";
    std::ofstream(blocker) << "not a folder";
    const std::string tooLong = dataHome.path() + "/" + std::string(300, 'x');
    const std::string makerAsFile = dataHome.path() + "/makerfile";
    std::filesystem::create_directories(makerAsFile);
    std::ofstream(makerAsFile + "/Hollowpine") << "not a folder";
    // Three ways to fail: a parent that is a regular file, a 300-character name that is longer
    // than common file systems allow for one name, and a maker level that exists as a file.
    for (const std::string& dataFolder : {blocker + "/inside", tooLong, makerAsFile}) {
        SCOPED_TRACE(dataFolder);
        setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
        UserPaths::getInstance()->setAppFolderName("JaxJetley");
        EXPECT_EQ(UserPaths::getInstance()->getUserDataFolder(), ".");
        EXPECT_EQ(UserPaths::getInstance()->getIntendedUserDataFolder(),
                  dataFolder + "/Hollowpine/JaxJetley");
    }
    // The working folder is the process's current path in full, not ".".
    EXPECT_EQ(UserPaths::getWorkingFolder(), std::filesystem::current_path().string());
}

TEST_F(UserPathsTest, FolderAndFileFailuresAreReported) {
    const std::string blocker = dataHome.path() + "/file";
    std::ofstream(blocker) << "not a folder";
    // -1 for a file or a path under one; 0 both when the folder is made and when it already
    // exists, as the repeated call shows.
    EXPECT_EQ(UserPaths::createDirectory(blocker), -1);
    EXPECT_EQ(UserPaths::createDirectory(blocker + "/inside"), -1);
    EXPECT_EQ(UserPaths::createDirectory(dataHome.path() + "/new"), 0);
    EXPECT_EQ(UserPaths::createDirectory(dataHome.path() + "/new"), 0);

    // A folder with something in it opens for reading but cannot be removed.
    ASSERT_EQ(UserPaths::createDirectory(dataHome.path() + "/new/inner"), 0);
    ASSERT_TRUE(UserPaths::fileExists(dataHome.path() + "/new"));
    // Deleting a folder that still holds something reports -1 and leaves its contents in place.
    EXPECT_EQ(UserPaths::deleteFile(dataHome.path() + "/new"), -1);
    EXPECT_TRUE(isFolder(dataHome.path() + "/new/inner"));
}

TEST_F(UserPathsTest, SingletonIsSharedUntilDestroyed) {
    UserPaths* first = UserPaths::getInstance();
    first->setBaseFolder("./");
    EXPECT_EQ(UserPaths::getInstance(), first);
    // After destroyInstance the next getInstance starts with an empty base folder, so nothing set
    // earlier survives.
    UserPaths::destroyInstance();
    EXPECT_EQ(UserPaths::getInstance()->getBaseFolder(), "");
}

TEST_F(UserPathsTest, FileOperations) {
    const std::string path = dataHome.path() + "/save1.dat";
    EXPECT_FALSE(UserPaths::fileExists(path));
    // Deleting a missing file counts as success.
    EXPECT_EQ(UserPaths::deleteFile(path), 0);
    std::ofstream(path) << "1";
    EXPECT_TRUE(UserPaths::fileExists(path));
    // The base folder is given with its trailing slash, and fileExistsInBaseFolder then looks for
    // the bare name under it.
    UserPaths::getInstance()->setBaseFolder(dataHome.path() + "/");
    EXPECT_TRUE(UserPaths::fileExistsInBaseFolder("save1.dat"));
    EXPECT_EQ(UserPaths::deleteFile(path), 0);
    EXPECT_FALSE(UserPaths::fileExists(path));
}

TEST(LogTest, LineHasSourceLineMessageAndValue) {
    LogCapture log;
    const std::string path = "./Audio/missing.ogg";
    // __LINE__ + 1 is the line of the LOG call below, which the logged line must name.
    const int line = __LINE__ + 1;
    // The value follows the message directly, so the message carries its own trailing space.
    LOG("Failed to read sound: ", path);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "tests/Base/UserPathsTest.cpp : " + std::to_string(line) +
                                  " : Failed to read sound: ./Audio/missing.ogg");
}

TEST(LogTest, ReopeningEmptiesTheLog) {
    LogCapture log;
    LOG("first run");
    // clear() stands for a new run opening the log: only what is logged after it remains.
    log.clear();
    LOG("second run");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("second run"), std::string::npos);
}

}  // namespace
