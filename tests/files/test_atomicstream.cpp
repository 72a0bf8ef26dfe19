// Streamed atomic replacement of files: the content arrives piece by piece, the target changes only
// at the commit, and nothing is left behind otherwise.
#include "core/files/atomicstream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelvo {
namespace {

namespace fs = std::filesystem;

class AtomicStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("kelvo-atomicstream-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The names in the folder, in order.
    std::string names() const
    {
        std::vector<std::string> all;
        for (const auto& e : fs::directory_iterator(dir_)) all.push_back(e.path().filename().string());
        std::sort(all.begin(), all.end());
        std::string joined;
        for (const std::string& n : all) joined += (joined.empty() ? "" : " ") + n;
        return joined;
    }

    fs::path dir_;
};

// Pieces small and large (past what the stream gathers before writing), then sizes patched in.
TEST_F(AtomicStreamTest, StreamsPiecesAndPatchesThemAtTheCommit)
{
    const fs::path target = dir_ / "Movie.avi";
    ASSERT_TRUE(WriteFileAtomically(target, "old video"));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    AtomicStream out;
    WriteFileError error;
    ASSERT_TRUE(out.Open(target, {}, &error)) << error.text;
    const std::string tempName = out.TemporaryPath().filename().string();
    EXPECT_EQ(out.TemporaryPath().parent_path(), dir_);
    EXPECT_TRUE(tempName.starts_with(".kelvo-" + std::to_string(::getpid()) + "-") && tempName.ends_with(".tmp"))
        << tempName;

    std::string expected;
    const std::string big(700 * 1024, 'b');
    for (const std::string& piece : {std::string("SIZE"), std::string(1000, 'a'), big, std::string("tail")}) {
        ASSERT_TRUE(out.Write(piece, &error)) << error.text;
        expected += piece;
    }
    EXPECT_EQ(out.Size(), expected.size());
    // Patching bytes still gathered and bytes already written.
    ASSERT_TRUE(out.WriteAt(0, "1234", &error)) << error.text;
    ASSERT_TRUE(out.WriteAt(expected.size() - 4, "TAIL", &error)) << error.text;
    expected.replace(0, 4, "1234");
    expected.replace(expected.size() - 4, 4, "TAIL");
    // Until the commit the target is the old file.
    EXPECT_EQ(ReadWholeFile(target), "old video");
    EXPECT_EQ(names(), tempName + " Movie.avi");

    ASSERT_TRUE(out.Commit(&error)) << error.text;
    EXPECT_FALSE(out.IsOpen());
    EXPECT_TRUE(ReadWholeFile(target) == expected);
    EXPECT_EQ(names(), "Movie.avi");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_FALSE(out.Write("more", &error));
}

// Abandoned, destroyed uncommitted, or failed: the temporary file goes and the old target stays.
TEST_F(AtomicStreamTest, UncommittedStreamsLeaveTheTargetAlone)
{
    const fs::path target = dir_ / "Movie.avi";
    ASSERT_TRUE(WriteFileAtomically(target, "old video"));
    const struct {
        const char* what;
        void (*end)(AtomicStream&);
    } cases[] = {
        {"abandoned", [](AtomicStream& s) { s.Abandon(); }},
        {"destroyed", [](AtomicStream&) {}},
        {"patched past its end", [](AtomicStream& s) {
             EXPECT_FALSE(s.WriteAt(2, "xyz"));
             EXPECT_FALSE(s.IsOpen());
             EXPECT_FALSE(s.Write("more"));
             WriteFileError error;
             EXPECT_FALSE(s.Commit(&error));
             EXPECT_NE(error.text.find("past the end"), std::string::npos) << error.text;
         }},
    };
    for (const auto& c : cases) {
        {
            AtomicStream out;
            ASSERT_TRUE(out.Open(target)) << c.what;
            ASSERT_TRUE(out.Write("new")) << c.what;
            c.end(out);
        }
        EXPECT_EQ(ReadWholeFile(target), "old video") << c.what;
        EXPECT_EQ(names(), "Movie.avi") << c.what;
    }
}

// The checks of the whole-file write hold for the stream: they are the same code.
TEST_F(AtomicStreamTest, OpenRefusesWhatTheWholeFileWriteRefuses)
{
    fs::create_directories(dir_ / "folder");
    ASSERT_TRUE(WriteFileAtomically(dir_ / "locked", "keep"));
    ASSERT_EQ(::chmod((dir_ / "locked").c_str(), 0444), 0);
    const struct {
        fs::path target;
        WriteFailure kind;
    } cases[] = {
        {dir_ / "missing" / "Movie.avi", WriteFailure::FolderMissing},
        {dir_ / "locked" / "Movie.avi", WriteFailure::FolderMissing},  // a file where a folder should be
        {dir_ / "folder", WriteFailure::NotAFile},
        {dir_ / "locked", WriteFailure::ReadOnly},
        {dir_ / "folder" / "", WriteFailure::NoFileName},
    };
    for (const auto& c : cases) {
        AtomicStream out;
        WriteFileError error;
        EXPECT_FALSE(out.Open(c.target, {}, &error)) << c.target;
        EXPECT_EQ(error.kind, c.kind) << c.target << ": " << error.text;
        EXPECT_FALSE(out.IsOpen());
        EXPECT_FALSE(out.Write("x"));
        EXPECT_FALSE(out.Commit());
    }
    EXPECT_EQ(names(), "folder locked");
    EXPECT_EQ(ReadWholeFile(dir_ / "locked"), "keep");
}

}  // namespace
}  // namespace kelvo
