#include "Base/Platform/PlatformFileReplacer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

namespace {

class PlatformFileReplacerTest : public ::testing::Test {
protected:
    void TearDown() override { PlatformFileReplacer::setStepHook(nullptr); }

    ScratchFolder folder;
    const std::string path = folder.path() + "/record.dat";
};

TEST_F(PlatformFileReplacerTest, NewAndOldFilesGetTheBytesAndNoTemporaryStays) {
    ASSERT_EQ(PlatformFileReplacer::replace(path, "first"), 0);
    EXPECT_EQ(FileBytes::read(path), "first");
    const std::string large(100000, 'x');
    ASSERT_EQ(PlatformFileReplacer::replace(path, large), 0);
    EXPECT_EQ(FileBytes::read(path), large);
    ASSERT_EQ(PlatformFileReplacer::replace(path, ""), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(FileBytes::read(path), "");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// At every step of a replacement the file is the old one or the new one,
// never a mix, and once it is the new one it stays so.
TEST_F(PlatformFileReplacerTest, EveryStepLeavesTheOldOrTheNewFileWhole) {
    static std::string watched;
    static std::vector<std::string> seen;
    watched = path;
    seen.clear();
    ASSERT_EQ(PlatformFileReplacer::replace(path, "old contents"), 0);
    PlatformFileReplacer::setStepHook([] { seen.push_back(FileBytes::read(watched)); });
    const std::string bytes(70000, 'n');
    ASSERT_EQ(PlatformFileReplacer::replace(path, bytes), 0);

    // Opening, the writes, flushing, closing, renaming, flushing the folder.
    ASSERT_GE(seen.size(), 5u);
    size_t firstNew = 0;
    while (firstNew < seen.size() && seen[firstNew] == "old contents") {
        ++firstNew;
    }
    EXPECT_GE(firstNew, 3u) << "the old file stays until the new one is complete";
    EXPECT_LT(firstNew, seen.size()) << "the new file is in place before the last step";
    for (size_t i = firstNew; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i] == bytes) << "step " << i;
    }
}

// A replacement that cannot be made keeps the old file and leaves no
// temporary file behind.
TEST_F(PlatformFileReplacerTest, FailureKeepsTheOldFile) {
    ASSERT_EQ(PlatformFileReplacer::replace(path, "old"), 0);

    // The temporary file cannot be made.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_EQ(PlatformFileReplacer::replace(path, "new"), -1);
    EXPECT_EQ(FileBytes::read(path), "old");
    std::filesystem::remove(path + ".tmp");

    // A folder stands where the file goes: it is not replaced.
    const std::string folderInPlace = folder.path() + "/taken";
    std::filesystem::create_directory(folderInPlace);
    std::ofstream(folderInPlace + "/kept") << "kept";
    EXPECT_EQ(PlatformFileReplacer::replace(folderInPlace, "new"), -1);
    EXPECT_EQ(FileBytes::read(folderInPlace + "/kept"), "kept");
    EXPECT_FALSE(std::filesystem::exists(folderInPlace + ".tmp"));

    // No folder to write into.
    EXPECT_EQ(PlatformFileReplacer::replace(folder.path() + "/missing/record.dat", "new"), -1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/missing"));
}

}  // namespace

namespace {

// Sets the file's last write back by the given time.
void age(const std::string& path, std::chrono::seconds by) {
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - by);
}

// Only the temporary files a stopped replacement left are removed: not one
// young enough to belong to a replacement still under way, and nothing that
// is not a regular file named like one.
TEST_F(PlatformFileReplacerTest, LeftoversOfStoppedReplacementsAreRemoved) {
    const std::string leftover = PlatformFileReplacer::temporaryPathOf(path);
    const std::string young = PlatformFileReplacer::temporaryPathOf(folder.path() + "/other.dat");
    const std::string folderLikeOne =
        PlatformFileReplacer::temporaryPathOf(folder.path() + "/inner");
    const std::string pipeLikeOne = PlatformFileReplacer::temporaryPathOf(folder.path() + "/pipe");
    const std::string kept = folder.path() + "/record.dat.damaged";
    for (const std::string& file : {leftover, young, kept, path}) {
        std::ofstream(file) << "bytes";
    }
    std::filesystem::create_directory(folderLikeOne);
    ASSERT_EQ(mkfifo(pipeLikeOne.c_str(), 0644), 0);
    for (const std::string& old : {leftover, kept, path, folderLikeOne, pipeLikeOne}) {
        age(old, std::chrono::minutes(5));
    }

    EXPECT_EQ(PlatformFileReplacer::removeLeftovers(folder.path()),
              std::vector<std::string>{leftover});
    EXPECT_FALSE(std::filesystem::exists(leftover));
    for (const std::string& file : {young, kept, path, folderLikeOne, pipeLikeOne}) {
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
    EXPECT_TRUE(PlatformFileReplacer::removeLeftovers(folder.path() + "/missing").empty());
}

}  // namespace
