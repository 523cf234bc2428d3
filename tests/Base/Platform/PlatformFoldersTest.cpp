/*
 * Checks PlatformFolders' file helpers against a scratch folder: how kindOf sorts what lies at a
 * path and what readFile then returns, that reading a pipe or device is refused instead of
 * blocking, that renameWithoutReplacing never overwrites an existing name, and that createPath
 * builds nested folders but stops at a file or an overlong name.
 */
#include "Base/Platform/PlatformFolders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

namespace {

using Kind = PlatformFolders::Kind;
using ReadResult = PlatformFolders::ReadResult;

class PlatformFoldersTest : public ::testing::Test {
protected:
    ScratchFolder folder;
};

// What lies at a path decides what reading it gives; a pipe with no writer
// is refused at once rather than waited on, and so is a device.
TEST_F(PlatformFoldersTest, OnlyARegularFileIsRead) {
    const std::string file = folder.path() + "/file.dat";
    const std::string inner = folder.path() + "/inner.dat";
    const std::string pipe = folder.path() + "/pipe.dat";
    // Built with an explicit length of 3 so the NUL byte is written and the read must keep it.
    std::ofstream(file, std::ios::binary) << std::string("a\0b", 3);
    std::filesystem::create_directory(inner);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    struct Case {
        std::string path;
        Kind kind;
        ReadResult result;
        std::string bytes;
    };
    // A path below a regular file counts as missing, not as an error of another kind; a folder, a
    // pipe and a device are all refused as not files.
    const Case cases[] = {
        {file, Kind::RegularFile, ReadResult::Read, std::string("a\0b", 3)},
        {folder.path() + "/missing.dat", Kind::Nothing, ReadResult::Missing, ""},
        {file + "/below-a-file", Kind::Nothing, ReadResult::Missing, ""},
        {inner, Kind::Other, ReadResult::NotAFile, ""},
        {pipe, Kind::Other, ReadResult::NotAFile, ""},
        {"/dev/zero", Kind::Other, ReadResult::NotAFile, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PlatformFolders::kindOf(c.path), c.kind);
        // Starts as "old" so a refused or missing read is seen to empty the output, not leave it
        // as it was.
        std::string bytes = "old";
        std::string errorText;
        EXPECT_EQ(PlatformFolders::readFile(c.path, &bytes, &errorText), c.result);
        EXPECT_EQ(bytes, c.bytes);
    }
    // Opening a pipe for reading would block until a writer appears unless it is opened without
    // waiting; this returning true shows it does not hang.
    EXPECT_TRUE(PlatformFolders::opensForReading(pipe)) << "without waiting for a writer";
    EXPECT_FALSE(PlatformFolders::opensForReading(folder.path() + "/missing.dat"));
}

TEST_F(PlatformFoldersTest, RenamingWithoutReplacingNeverTakesAnotherFilesName) {
    const std::string from = folder.path() + "/save3.dat";
    const std::string taken = folder.path() + "/save3.dat.damaged";
    const std::string free = folder.path() + "/save3.dat.damaged2";
    std::ofstream(from) << "damaged";
    std::ofstream(taken) << "earlier";

    // The target name exists, so the rename is refused and both files keep their bytes.
    EXPECT_FALSE(PlatformFolders::renameWithoutReplacing(from, taken));
    EXPECT_EQ(FileBytes::read(from), "damaged");
    EXPECT_EQ(FileBytes::read(taken), "earlier");

    // The free name takes the file, and the source name is gone.
    EXPECT_TRUE(PlatformFolders::renameWithoutReplacing(from, free));
    EXPECT_FALSE(std::filesystem::exists(from));
    EXPECT_EQ(FileBytes::read(free), "damaged");
}

TEST_F(PlatformFoldersTest, APathIsMadeLevelByLevelUnlessAFileOrItsLengthIsInTheWay) {
    EXPECT_TRUE(PlatformFolders::createPath(folder.path() + "/a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/a/b/c"));
    std::ofstream(folder.path() + "/file") << "in the way";
    // A regular file stands where a folder level is needed.
    EXPECT_FALSE(PlatformFolders::createPath(folder.path() + "/file/a"));
    // A single 300-character name is refused.
    EXPECT_FALSE(PlatformFolders::createPath(folder.path() + "/" + std::string(300, 'x')));
}

}  // namespace
