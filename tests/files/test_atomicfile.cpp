// Atomic replacement of data files.
#include "core/files/atomicfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("kelvo-atomic-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Names in the folder other than `keep` (left-over temporary files).
    int strayFiles(const std::string& keep) const
    {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename() != keep) ++n;
        return n;
    }

    fs::path dir_;
};

TEST_F(AtomicFile, WritesAndReplacesContent)
{
    const fs::path target = dir_ / "pond.dat";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target, "first\r\n", &error)) << error;
    EXPECT_EQ(ReadWholeFile(target), "first\r\n");

    const std::string binary("a\0b\x87\x40", 5);
    ASSERT_TRUE(WriteFileAtomically(target, binary, &error)) << error;
    EXPECT_EQ(ReadWholeFile(target), binary);

    ASSERT_TRUE(WriteFileAtomically(target, "", &error)) << error;
    EXPECT_EQ(ReadWholeFile(target), "");
    EXPECT_EQ(strayFiles("pond.dat"), 0);
}

TEST_F(AtomicFile, KeepsThePermissionsOfTheFileItReplaces)
{
    const fs::path target = dir_ / "x.$dt";
    ASSERT_TRUE(WriteFileAtomically(target, "1"));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(target, "2"));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(AtomicFile, MissingFolderFailsAndSaysSo)
{
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(dir_ / "no-such-folder" / "pond.dat", "x", &error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir_ / "no-such-folder"));
}

// Permissions do not stop root, so failures are forced through the shape of the file tree.
TEST_F(AtomicFile, FailedWriteLeavesTheTargetAlone)
{
    // A target whose parent is a regular file: nothing can be created there.
    const fs::path plain = dir_ / "plain";
    ASSERT_TRUE(WriteFileAtomically(plain, "keep me"));
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(plain / "pond.dat", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadWholeFile(plain), "keep me");

    // A target that is a folder is not replaced.
    fs::create_directories(dir_ / "folder" / "inside");
    EXPECT_FALSE(WriteFileAtomically(dir_ / "folder", "x", &error));
    EXPECT_TRUE(fs::is_directory(dir_ / "folder" / "inside"));

    // A file name too long for a temporary name beside it: the target keeps its old content.
    const fs::path longName = dir_ / std::string(250, 'n');
    ASSERT_TRUE(fs::copy_file(plain, longName));
    EXPECT_FALSE(WriteFileAtomically(longName, "x", &error));
    EXPECT_EQ(ReadWholeFile(longName), "keep me");

    // No temporary file is left behind by any of these.
    int others = 0;
    for (const auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string()[0] == '.') ++others;
    EXPECT_EQ(others, 0);
}

TEST_F(AtomicFile, ReadWholeFileOfMissingOrFolder)
{
    EXPECT_FALSE(ReadWholeFile(dir_ / "missing").has_value());
    EXPECT_FALSE(ReadWholeFile(dir_).has_value());
}

}  // namespace
}  // namespace kelvo
