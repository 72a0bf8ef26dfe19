// The last-folder files in SystemData.
#include "core/files/lastdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "core/files/atomicfile.h"
#include "core/vb/cp932.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty folder, whose path is handed to SaveLastDir and ReadLastDir as the
// data folder. SetUp leaves SystemData out, so a test that puts a record there by hand first
// creates that subfolder or saves through SaveLastDir.
class LastDirFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep runs going on at the same time apart. Process ids are
        // reused, so a folder left by an interrupted run is removed first.
        data_ = fs::temp_directory_path() /
                ("kelvo-lastdir-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data_);
        fs::create_directories(data_);
    }
    void TearDown() override { fs::remove_all(data_); }

    // directory_iterator throws when SystemData is missing, so call this only after a save that
    // succeeded. A set makes the comparison independent of the listing order.
    std::set<std::string> systemDataFiles() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(data_ / "SystemData")) names.insert(e.path().filename().string());
        return names;
    }

    fs::path data_;
};

struct SaveCase {
    int productMode;
    int jobKind;
    std::set<std::string> written;
};

TEST_F(LastDirFiles, WhichFilesASaveWrites)
{
    // Zeze1.Dir is left out only for mode 1 with job 100, and Zeze2.Dir appears only for mode 2
    // with job 11.
    const SaveCase cases[] = {
        {2, 100, {"Zeze1.Dir"}},                  // whole model, first mode
        {2, 11, {"Zeze2.Dir", "Zeze1.Dir"}},      // single pond, first mode
        {1, 11, {"Zeze1K2.Dir", "Zeze1.Dir"}},    // single pond, second mode
        {1, 100, {"Zeze1K2.Dir"}},                // whole project, second mode
    };
    for (const SaveCase& c : cases) {
        // Without this, Zeze2.Dir from the second case would still be listed in the third.
        fs::remove_all(data_ / "SystemData");  // SaveLastDir creates it
        ASSERT_TRUE(SaveLastDir(data_.string(), c.productMode, c.jobKind, "/home/u/池/", "p.kel"));
        EXPECT_EQ(systemDataFiles(), c.written) << "mode " << c.productMode << " job " << c.jobKind;
    }
}

TEST_F(LastDirFiles, ExactLineBytes)
{
    ASSERT_TRUE(SaveLastDir(data_.string(), 2, 100, "C:\\データ\\", "調節池.kel"));
    // One record holds two quoted fields and ends in CR LF. The backslash before the closing quote
    // is not escaped, and the UTF-8 arguments end up in code page 932.
    const std::string expected = "\"C:\\" + Cp932Encode("データ") + "\\\",\"" + Cp932Encode("調節池") + ".kel\"\r\n";
    EXPECT_EQ(ReadWholeFile(data_ / "SystemData" / "Zeze1.Dir"), expected);

    LastDir d = ReadLastDir(data_.string(), "Zeze1.Dir");
    EXPECT_EQ(d.folder, "C:\\データ\\");
    EXPECT_EQ(d.file, "調節池.kel");
}

TEST_F(LastDirFiles, ReadsNamesWithoutRegardToCase)
{
    fs::create_directories(data_ / "SystemData");
    // Three spellings are in play: this one on disk, "Zeze2.Dir" in the existence check and
    // "Zeze2.dir" in the read. On a case-sensitive file system a plain open would miss the file.
    ASSERT_TRUE(WriteFileAtomically(data_ / "SystemData" / "zeze2.DIR", "\"/old/\",\"a.dat\"\r\n"));
    EXPECT_TRUE(LastDirExists(data_.string(), "Zeze2.Dir"));
    EXPECT_FALSE(LastDirExists(data_.string(), "Zeze1.Dir"));
    LastDir d = ReadLastDir(data_.string(), "Zeze2.dir");
    EXPECT_EQ(d.folder, "/old/");
    EXPECT_EQ(d.file, "a.dat");

    // After a save the canonical spelling exists beside the old one and is the one read.
    ASSERT_TRUE(SaveLastDir(data_.string(), 2, 11, "/new/", "b.dat"));
    EXPECT_EQ(ReadLastDir(data_.string(), "Zeze2.Dir").folder, "/new/");
}

TEST_F(LastDirFiles, EmptyOrMissingValuesGiveTheDefaults)
{
    // The default folder is given with a trailing slash even though no such folder exists yet. It
    // applies both without any SystemData folder and after a save of empty values.
    const std::string defaultFolder = (data_ / "Data").string() + "/";
    LastDir missing = ReadLastDir(data_.string(), "Zeze1.Dir");
    EXPECT_EQ(missing.folder, defaultFolder);
    EXPECT_EQ(missing.file, "ZUDIR8.dat");

    ASSERT_TRUE(SaveLastDir(data_.string(), 2, 100, "", ""));
    LastDir empty = ReadLastDir(data_.string(), "Zeze1.Dir");
    EXPECT_EQ(empty.folder, defaultFolder);
    EXPECT_EQ(empty.file, "ZUDIR8.dat");

    // A short record keeps what it has; an installed folder spelled "DATA" is used as it is spelled.
    fs::create_directories(data_ / "DATA");
    // The record has only its first field, so the folder is kept and just the file name falls back
    // to its default.
    ASSERT_TRUE(WriteFileAtomically(data_ / "SystemData" / "Zeze1.Dir", "\"/x/\"\r\n"));
    EXPECT_EQ(ReadLastDir(data_.string(), "Zeze1.Dir").folder, "/x/");
    EXPECT_EQ(ReadLastDir(data_.string(), "Zeze1.Dir").file, "ZUDIR8.dat");
    ASSERT_TRUE(WriteFileAtomically(data_ / "SystemData" / "Zeze1.Dir", ""));
    EXPECT_EQ(ReadLastDir(data_.string(), "Zeze1.Dir").folder, (data_ / "DATA").string() + "/");
}

// A name the code page cannot hold would be recorded as "?" and name a folder that does not exist.
TEST_F(LastDirFiles, UnencodableNameKeepsThePreviousRecord)
{
    // Each case spoils one field only, so both the folder and the file name have to be checked.
    const struct {
        const char* folder;
        const char* file;
    } cases[] = {
        {"/home/u/한국/", "p.kel"},  // Hangul
        {"/home/u/池/", "池😀.kel"},  // an emoji in the file name
    };
    for (const auto& c : cases) {
        // Mode 2 with job 11 writes both files, so the refused save has two records to leave
        // alone. Replacing one before finding the bad name would show up below.
        ASSERT_TRUE(SaveLastDir(data_.string(), 2, 11, "/home/u/池/", "前.dat"));
        EXPECT_FALSE(SaveLastDir(data_.string(), 2, 11, c.folder, c.file)) << c.folder << c.file;
        for (const char* name : {"Zeze1.Dir", "Zeze2.Dir"}) {
            const LastDir kept = ReadLastDir(data_.string(), name);
            EXPECT_EQ(kept.folder, "/home/u/池/") << name;
            EXPECT_EQ(kept.file, "前.dat") << name;
        }
    }
}

TEST_F(LastDirFiles, SaveFailsWhenSystemDataCannotBeMade)
{
    // A plain file occupies the name, so the folder cannot be created. The save has to report this
    // as false, since an exception would fail the test.
    ASSERT_TRUE(WriteFileAtomically(data_ / "SystemData", "a file, not a folder"));
    EXPECT_FALSE(SaveLastDir(data_.string(), 2, 100, "/f/", "p.kel"));
}

}  // namespace
}  // namespace kelvo
