// Atomic replacement of data files.
#include "core/files/atomicfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

    // A read-only target is not replaced unless the caller says so.
    const fs::path locked = dir_ / "locked";
    ASSERT_TRUE(fs::copy_file(plain, locked));
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    EXPECT_FALSE(WriteFileAtomically(locked, "x", &error));
    EXPECT_EQ(ReadWholeFile(locked), "keep me");

    // No temporary file is left behind by any of these.
    int others = 0;
    for (const auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string()[0] == '.') ++others;
    EXPECT_EQ(others, 0);
}

TEST_F(AtomicFile, FailuresSayWhy)
{
    fs::create_directories(dir_ / "folder");
    const struct {
        fs::path target;
        WriteFailure kind;
    } cases[] = {
        {dir_ / "missing" / "pond.dat", WriteFailure::FolderMissing},
        {dir_ / "folder", WriteFailure::NotAFile},
        {dir_ / std::string(256, 'n'), WriteFailure::NameTooLong},
        {dir_ / "folder" / "", WriteFailure::NoFileName},
    };
    for (const auto& c : cases) {
        WriteFileError error;
        EXPECT_FALSE(WriteFileAtomically(c.target, "x", WriteFileOptions{}, &error)) << c.target;
        EXPECT_EQ(error.kind, c.kind) << c.target << ": " << error.text;
    }
    EXPECT_EQ(strayFiles("folder"), 0);
}

// The whole name the file system accepts is the file's: the temporary name does not add to it.
TEST_F(AtomicFile, LongNamesSave)
{
    for (std::size_t length : {245u, 250u, 255u}) {
        const std::string name(length, 'n');
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(dir_ / name, "first", &error)) << length << ": " << error;
        ASSERT_TRUE(WriteFileAtomically(dir_ / name, "second", &error)) << length << ": " << error;
        EXPECT_EQ(ReadWholeFile(dir_ / name), "second");
        EXPECT_EQ(strayFiles(name), 0);
        fs::remove(dir_ / name);
    }
}

TEST_F(AtomicFile, ReadOnlyTargetOnlyWhenTheCallerAllows)
{
    const fs::path target = dir_ / "pond.dat";
    ASSERT_TRUE(WriteFileAtomically(target, "old"));
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);

    WriteFileError error;
    EXPECT_FALSE(WriteFileAtomically(target, "new", WriteFileOptions{}, &error));
    EXPECT_EQ(error.kind, WriteFailure::ReadOnly);
    EXPECT_EQ(ReadWholeFile(target), "old");

    ASSERT_TRUE(WriteFileAtomically(target, "new", WriteFileOptions{.replaceReadOnly = true}, &error)) << error.text;
    EXPECT_EQ(ReadWholeFile(target), "new");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);

    // Write access for the group or the others does not count when the user owns the file.
    ASSERT_EQ(::chmod(target.c_str(), 0466), 0);
    EXPECT_FALSE(WriteFileAtomically(target, "newer"));
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    EXPECT_TRUE(WriteFileAtomically(target, "newer"));
}

// Links are saved through: the file at the end of the chain gets the content in its own folder, every
// link stays the link it was.
TEST_F(AtomicFile, LinksAreWrittenThrough)
{
    const fs::path real = dir_ / "real";
    fs::create_directories(real);
    struct Case {
        const char* what;
        std::vector<std::pair<fs::path, fs::path>> links;  // link, what it points to (made in order)
        fs::path file;                                      // the file that must get the content
    };
    const Case cases[] = {
        {"absolute", {{dir_ / "a.kel", real / "a.kel"}}, real / "a.kel"},
        {"relative", {{dir_ / "b.kel", "real/b.kel"}}, real / "b.kel"},
        {"chain", {{dir_ / "c2.kel", "real/c.kel"}, {dir_ / "c1.kel", "c2.kel"}}, real / "c.kel"},
        {"through a linked folder", {{dir_ / "rl", "real"}, {dir_ / "d.kel", "rl/../real/d.kel"}}, real / "d.kel"},
    };
    for (const Case& c : cases) {
        for (const auto& [link, to] : c.links) fs::create_symlink(to, link);
        const fs::path target = c.links.back().first;
        // First through a dangling link (the file is created), then over the file it now points to.
        for (const char* content : {"created", "replaced"}) {
            std::string error;
            ASSERT_TRUE(WriteFileAtomically(target, content, &error)) << c.what << ": " << error;
            EXPECT_EQ(ReadWholeFile(c.file), content) << c.what;
            for (const auto& [link, to] : c.links) {
                EXPECT_TRUE(fs::is_symlink(link)) << c.what << " " << link;
                EXPECT_EQ(fs::read_symlink(link), to) << c.what;
            }
        }
    }
    for (const fs::path& folder : {dir_, real})
        for (const auto& e : fs::directory_iterator(folder))
            EXPECT_NE(e.path().filename().string()[0], '.') << "left behind: " << e.path();

    // A read-only file behind a link is refused like any read-only target; a loop says so.
    ASSERT_EQ(::chmod((real / "a.kel").c_str(), 0444), 0);
    WriteFileError error;
    EXPECT_FALSE(WriteFileAtomically(dir_ / "a.kel", "x", WriteFileOptions{}, &error));
    EXPECT_EQ(error.kind, WriteFailure::ReadOnly);
    fs::create_symlink("loop2", dir_ / "loop1");
    fs::create_symlink("loop1", dir_ / "loop2");
    EXPECT_FALSE(WriteFileAtomically(dir_ / "loop1", "x", WriteFileOptions{}, &error));
    EXPECT_EQ(error.kind, WriteFailure::LinkLoop);
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop1"));
}

// The id of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Temporary files left by killed saves go on the next save to the folder; one that a save may still
// be writing stays: its process runs here, or (possibly another machine's) it was modified lately.
TEST_F(AtomicFile, StaleTemporariesAreRemovedLiveOnesKept)
{
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getpid());
    const struct {
        std::string name;
        bool old;
        bool removed;
    } cases[] = {
        {".kelvo-" + ended + "-3.tmp", true, true},
        {".net.kel.tmp" + ended + "-0", true, true},  // the earlier pattern
        {".kelvo-" + running + "-900.tmp", true, false},
        {".net.kel.tmp" + running + "-1", false, false},
        {".kelvo-" + ended + "-4.tmp", false, false},
        {".kelvo-x" + ended + "-5.tmp", true, false},  // not the pattern
        {"net.kel.tmp" + ended + "-2", true, false},
        {".kelvo-0-6.tmp", true, false},  // no process id
    };
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileAtomically(dir_ / c.name, "partial"));
        if (c.old) fs::last_write_time(dir_ / c.name, longAgo);
    }
    ASSERT_TRUE(WriteFileAtomically(dir_ / "pond.dat", "saved"));
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir_ / c.name), !c.removed) << c.name;
}

// Every byte of a file is read, whatever its length against the blocks it is read in, and also
// past the length the system gave for it (a file that grew, or one that tells no length).
TEST_F(AtomicFile, ReadWholeFileReadsEveryByte)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{65535}, std::size_t{65536}, std::size_t{65537},
                                   std::size_t{200001}}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + size) % 256);
        const fs::path path = dir_ / ("file" + std::to_string(size));
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_EQ(ReadWholeFile(path), bytes) << size;
    }
    const fs::path untold = "/proc/self/status";  // a regular file of length 0 that holds text
    std::error_code ec;
    if (fs::is_regular_file(untold, ec) && fs::file_size(untold, ec) == 0) {
        const std::optional<std::string> text = ReadWholeFile(untold);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->rfind("Name:", 0), 0u);
        EXPECT_NE(text->find("\nPid:"), std::string::npos);
    }
}

TEST_F(AtomicFile, ReadWholeFileOfMissingOrFolder)
{
    EXPECT_FALSE(ReadWholeFile(dir_ / "missing").has_value());
    EXPECT_FALSE(ReadWholeFile(dir_).has_value());
}

}  // namespace
}  // namespace kelvo
