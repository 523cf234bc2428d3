#include "Base/UserFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Base/Platform/PlatformFileReplacer.h"
#include "Base/UserPaths.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/ScratchDataHome.h"

namespace {

namespace fs = std::filesystem;

const char* const kNotAFile =
    "ERROR! Not a regular file, the defaults stand in for it and it is left as it is: ";
const char* const kKept =
    "ERROR! File could not be read, it is kept as it is and not written over: ";

class UserFileTest : public ::testing::Test {
protected:
    LogCapture log;
    ScratchDataHome dataHome;
    UserFile files;  // the files of the test's run
};

// Something other than a file in a file's place.
struct Oddity {
    const char* what;
    std::function<void(const std::string&)> make;
};

const Oddity kOddities[] = {
    {"a folder",
     [](const std::string& path) {
         fs::create_directory(path);
         FileBytes::write(path + "/inside", "inside");
     }},
    {"a named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
    {"a device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
};

// Nothing but a regular file is opened: the rest is refused at once with
// its path, and no write replaces it in this run.
TEST_F(UserFileTest, WhatIsNotARegularFileIsRefusedAndLeftAsItIs) {
    for (const Oddity& oddity : kOddities) {
        SCOPED_TRACE(oddity.what);
        const std::string path = UserFile::path(std::string("odd-") + oddity.what + ".dat");
        oddity.make(path);
        const auto kind = fs::symlink_status(path).type();
        log.clear();
        std::string bytes = "old";
        EXPECT_FALSE(files.read(path, &bytes));
        EXPECT_EQ(bytes, "");
        EXPECT_EQ(log.count(kNotAFile + path), 1);

        EXPECT_FALSE(files.replace(path, "new"));
        EXPECT_EQ(log.count(kKept + path), 1);
        EXPECT_EQ(fs::symlink_status(path).type(), kind);
        EXPECT_FALSE(fs::exists(PlatformFileReplacer::temporaryPathOf(path)));
        EXPECT_TRUE(UserFile::exists(path));
    }
    EXPECT_EQ(FileBytes::read(UserFile::path("odd-a folder.dat/inside")), "inside");
}

// A file is kept only while it cannot be read: once read, it is written as
// usual, and a missing file is simply written.
TEST_F(UserFileTest, ReadableAndMissingFilesAreReplacedAsUsual) {
    const std::string path = UserFile::path("file.dat");
    std::string bytes;
    EXPECT_FALSE(files.read(path, &bytes));
    EXPECT_FALSE(UserFile::exists(path));
    EXPECT_TRUE(log.lines().empty()) << "a missing file is not an error";
    EXPECT_TRUE(files.replace(path, std::string("a\0b", 3)));
    EXPECT_TRUE(files.read(path, &bytes));
    EXPECT_EQ(bytes, std::string("a\0b", 3));

    // A folder that went away and a file in its place: read, then written.
    const std::string once = UserFile::path("once.dat");
    fs::create_directory(once);
    EXPECT_FALSE(files.read(once, &bytes));
    fs::remove(once);
    FileBytes::write(once, "file");
    EXPECT_TRUE(files.read(once, &bytes));
    EXPECT_TRUE(files.replace(once, "new"));
    EXPECT_EQ(FileBytes::read(once), "new");
}

TEST_F(UserFileTest, OnlyAFileOfZeroBytesAloneHoldsOnlyZeros) {
    EXPECT_TRUE(UserFile::holdsOnlyZeros(std::string(21, '\0')));
    EXPECT_TRUE(UserFile::holdsOnlyZeros(std::string(1, '\0')));
    EXPECT_FALSE(UserFile::holdsOnlyZeros(""));
    EXPECT_FALSE(UserFile::holdsOnlyZeros(std::string(20, '\0') + "\1"));
    EXPECT_FALSE(UserFile::holdsOnlyZeros("\1" + std::string(20, '\0')));
}

// Each damaged file set aside takes a name of its own; none is lost.
TEST_F(UserFileTest, DamagedFilesAreSetAsideWithoutReplacingEarlierOnes) {
    const std::string path = UserFile::path("save3.dat");
    for (const char* damage : {"first", "second", "third"}) {
        FileBytes::write(path, damage);
        EXPECT_TRUE(files.setAside(path));
        EXPECT_FALSE(UserFile::exists(path));
    }
    EXPECT_EQ(FileBytes::read(path + ".damaged"), "first");
    EXPECT_EQ(FileBytes::read(path + ".damaged2"), "second");
    EXPECT_EQ(FileBytes::read(path + ".damaged3"), "third");
    EXPECT_EQ(log.count("Damaged file set aside as " + path + ".damaged2: " + path), 1);
    // A file set aside can be replaced by a new one at once.
    EXPECT_TRUE(files.replace(path, "new game"));
}

TEST_F(UserFileTest, LeftoverTemporaryFilesAreRemovedAndLogged) {
    const std::string leftover = PlatformFileReplacer::temporaryPathOf(UserFile::path("game.dat"));
    FileBytes::write(leftover, "part of a write");
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(1));
    UserFile::removeLeftovers();
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(log.count("Removed a temporary file left by a write that did not finish: " +
                        UserPaths::getInstance()->getUserDataFolder() + "/game.dat.tmp"),
              1);
}

}  // namespace
