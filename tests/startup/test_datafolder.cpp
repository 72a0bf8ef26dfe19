// The data folder's set-up at start: the folders, the first-run copies of the installed trees,
// the pattern libraries added again, and a folder that cannot be made.
#include "core/startup/datafolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "core/files/atomicfile.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// A folder tree as relative path -> file content; folders map to kFolderMark.
using Tree = std::map<std::string, std::string>;
// Stands in for content in a Tree, so an empty folder still shows in a comparison. No test file
// may hold exactly this text, as MakeTree would make a folder of it.
const std::string kFolderMark = "<folder>";

// Relative to the program folder and the data folder alike, so the same string serves as a path
// under either root and as a prefix for Below and Without.
const std::string kSapporo = "SystemData/札幌市建設局パターン";
const std::string kMie = "SystemData/三重県降雨パターン";

// What the program folder carries in these tests.
const Tree kProgramTree = {
    {"DATA", kFolderMark},
    {"DATA/見本.kel", "sample"},
    {"DATA/sub", kFolderMark},
    {"DATA/sub/池1.dat", "pond"},
    {"KelvoPicture", kFolderMark},
    {"KelvoPicture/orifice.bmp", "bmp"},
    {"SystemData", kFolderMark},
    {"SystemData/Option.$dt", "options"},
    {kSapporo, kFolderMark},
    {kSapporo + "/Area-no1", kFolderMark},
    {kSapporo + "/Area-no1/saporopattern1", "sapporo 1"},
    {kMie, kFolderMark},
    {kMie + "/Area-no2", kFolderMark},
    {kMie + "/Area-no2/miepattern3", "mie 3"},
};

// Replaces an existing file whole. The stream is a temporary that closes at the end of the
// statement, so the text can be read back by the next one. The parent folder must exist already.
void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Adds to what is there: listed files are overwritten, unlisted ones stay. A test can therefore
// call it again to put changed program files back.
void MakeTree(const fs::path& root, const Tree& tree)
{
    fs::create_directories(root);
    for (const auto& [rel, content] : tree) {  // map order puts every folder before its entries
        if (content == kFolderMark)
            fs::create_directories(root / rel);
        else
            WriteText(root / rel, content);
    }
}

// The counterpart of MakeTree: keys are relative to `root`, which itself gets no entry. Hidden
// entries are read too, so comparing whole trees also catches a file that should not have been
// copied.
Tree ReadTree(const fs::path& root)
{
    Tree tree;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = fs::relative(e.path(), root).string();
        tree[rel] = e.is_directory() ? kFolderMark : *ReadWholeFile(e.path());
    }
    return tree;
}

// The entries of `tree` at and below `prefix`, or all the others.
Tree Below(const Tree& tree, const std::string& prefix)
{
    Tree out;
    // The added slash keeps out siblings that merely begin alike: the prefix "L1/L2" takes
    // "L1/L2/c.txt" but not "L1/L2b".
    for (const auto& [rel, content] : tree)
        if (rel == prefix || rel.starts_with(prefix + "/")) out[rel] = content;
    return out;
}
Tree Without(const Tree& tree, const std::string& prefix)
{
    Tree out;
    for (const auto& [rel, content] : tree)
        if (!(rel == prefix || rel.starts_with(prefix + "/"))) out[rel] = content;
    return out;
}
Tree Join(Tree a, const Tree& b)
{
    // insert leaves existing keys alone, so where both trees have a path the entry of `a` wins.
    a.insert(b.begin(), b.end());
    return a;
}

// Gives each test its own root with an empty documents folder and a filled program folder. The
// process id and the test name in the path keep test processes running side by side apart.
class StartupFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() /
                ("kelvo-startup-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown; its leftovers under the same name would
        // make a first run look like a later one.
        fs::remove_all(root_);
        documents_ = root_ / "documents";
        program_ = root_ / "program";
        fs::create_directories(documents_);
        MakeTree(program_, kProgramTree);
    }
    void TearDown() override { fs::remove_all(root_); }

    // The data folder after a first run.
    fs::path firstRun()
    {
        // Starts as the opposite of the expected result, so the check passes only if the call sets
        // it.
        bool ready = false;
        const fs::path data = DataFolderFor(documents_.string(), &ready);
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns a path.
        EXPECT_TRUE(ready);
        EXPECT_TRUE(MakeUserFolders(data.string(), program_.string()));
        return data;
    }

    fs::path root_, documents_, program_;
};

TEST_F(StartupFolders, FirstRunCreatesAllFoldersAndCopiesTheInstalledTrees)
{
    bool ready = false;
    const std::string data = DataFolderFor(documents_.string() + "/", &ready);
    EXPECT_EQ(data, documents_.string() + "/Lunetra/KELVO-1");  // no trailing separator, none doubled
    EXPECT_TRUE(ready);
    ASSERT_TRUE(MakeUserFolders(data, program_.string() + "/"));

    // DATA, KelvoPicture and SystemData are copies with the same layout; ExcelData and Work empty.
    const Tree expected = Join(kProgramTree, {{"ExcelData", kFolderMark}, {"Work", kFolderMark}});
    EXPECT_EQ(ReadTree(data), expected);
    EXPECT_TRUE(fs::is_directory(documents_ / "Lunetra"));
}

TEST_F(StartupFolders, LaterRunsCopyNothingEvenWhenTheProgramFolderChanged)
{
    const fs::path data = firstRun();
    // One edited and one deleted file: a repeated copy would show up either as lost edits or as
    // the picture coming back.
    WriteText(data / "DATA/見本.kel", "edited by the user");
    fs::remove(data / "KelvoPicture/orifice.bmp");
    // Taken after the user's changes and before the program folder's, so it is the exact state the
    // second start has to keep.
    const Tree before = ReadTree(data);

    WriteText(program_ / "DATA/見本.kel", "new release");
    WriteText(program_ / "SystemData/Option.$dt", "new options");
    WriteText(program_ / "KelvoPicture/weir.bmp", "new picture");
    EXPECT_TRUE(MakeUserFolders(data.string(), program_.string()));
    EXPECT_EQ(ReadTree(data), before);
}

// A data folder that has DATA loses a folder; the next start re-creates only the pattern libraries,
// filled from the program folder, and never copies the settings files again.
TEST_F(StartupFolders, MissingPatternLibrariesAloneAreAddedAgain)
{
    struct Case {
        std::string removed;
        std::string note;
    };
    const Case cases[] = {
        {kMie, "one pattern library deleted"},
        {kSapporo, "the other pattern library deleted"},
        {"SystemData", "the whole SystemData deleted"},
    };
    for (const Case& c : cases) {
        // Each case needs a true first run, so the data folder goes, and MakeTree resets
        // Option.$dt, which the case before left as "new options".
        fs::remove_all(root_ / "documents");
        fs::create_directories(documents_);
        MakeTree(program_, kProgramTree);
        const fs::path data = firstRun();
        // Differs from the installed text, which tells a library left alone ("user pattern") from
        // one filled again ("sapporo 1", "mie 3").
        WriteText(data / kSapporo / "Area-no1/saporopattern1", "user pattern");
        WriteText(data / kMie / "Area-no2/miepattern3", "user pattern");
        WriteText(program_ / "SystemData/Option.$dt", "new options");
        const Tree before = ReadTree(data);

        fs::remove_all(data / c.removed);
        EXPECT_TRUE(MakeUserFolders(data.string(), program_.string())) << c.note;

        // With kMie removed, the user's kSapporo stays and kMie returns with "mie 3". With
        // SystemData removed, both libraries return with the installed text and Option.$dt stays
        // away.
        Tree expected = Without(before, c.removed);
        // Changes nothing when a single library was removed; after the removal of SystemData,
        // Without has dropped the folder's own entry, yet the libraries need it as their parent.
        expected["SystemData"] = kFolderMark;
        for (const std::string& library : {kSapporo, kMie})
            if (!expected.count(library)) expected = Join(expected, Below(ReadTree(program_), library));
        EXPECT_EQ(ReadTree(data), expected) << c.note;
        // Checks the expectation itself: the settings file is missing only where the whole
        // SystemData was deleted.
        EXPECT_EQ(expected.count("SystemData/Option.$dt"), c.removed == "SystemData" ? 0u : 1u) << c.note;
    }
}

TEST_F(StartupFolders, ProgramFolderWithoutATreeLeavesItsFolderEmpty)
{
    fs::remove_all(program_ / "KelvoPicture");
    fs::remove_all(program_ / kMie);
    const fs::path data = firstRun();
    EXPECT_TRUE(fs::is_empty(data / "KelvoPicture"));
    EXPECT_TRUE(fs::is_empty(data / kMie));  // created all the same
    // The missing trees must not stop the others from being copied.
    EXPECT_EQ(Below(ReadTree(data), "DATA"), Below(kProgramTree, "DATA"));
}

TEST_F(StartupFolders, CopyFolderTreeCopiesEveryLevelAndReplacesSameNamedFiles)
{
    const Tree source = {
        {"a.txt", "top"},
        {"L1", kFolderMark},
        {"L1/b.txt", "one"},
        {"L1/L2", kFolderMark},
        {"L1/L2/c.txt", "two"},
        {"L1/L2/L3", kFolderMark},
        {"L1/L2/L3/d.txt", "three"},
        {"L1/L2b", kFolderMark},
        {".hidden", "not copied"},
        {".cache", kFolderMark},
        {".cache/e.txt", "not copied"},
    };
    MakeTree(root_ / "src", source);
    // a.txt exists on both sides and must be replaced; L1/keep.txt exists only in the target and
    // must survive the merge into L1.
    MakeTree(root_ / "dst", {{"a.txt", "old"}, {"L1", kFolderMark}, {"L1/keep.txt", "kept"}});
    fs::permissions(root_ / "dst/a.txt", fs::perms::owner_read);  // read-only copy in the way

    ASSERT_TRUE(CopyFolderTree((root_ / "src").string() + "/", (root_ / "dst").string()));
    // Entries whose names begin with a dot stay behind, a folder together with its content; the
    // empty L1/L2b is still expected.
    Tree expected = Without(Without(source, ".hidden"), ".cache");
    expected["L1/keep.txt"] = "kept";
    EXPECT_EQ(ReadTree(root_ / "dst"), expected);

    // A missing source copies nothing and is no failure.
    EXPECT_TRUE(CopyFolderTree((root_ / "nothing").string(), (root_ / "dst").string()));
    EXPECT_EQ(ReadTree(root_ / "dst"), expected);
}

TEST_F(StartupFolders, AFolderThatCannotBeMadeIsReportedByTheResultOnly)
{
    // A regular file holding the name makes creating the folder fail, whatever rights the test
    // runs with.
    WriteText(documents_ / "Lunetra", "a file where the folder belongs");
    // Starts true, so the false below must come from the call.
    bool ready = true;
    const std::string data = DataFolderFor(documents_.string(), &ready);
    // The path is returned in full even though the folder could not be made; only `ready` tells
    // the difference.
    EXPECT_EQ(data, documents_.string() + "/Lunetra/KELVO-1");
    EXPECT_FALSE(ready);
    EXPECT_FALSE(MakeUserFolders(data, program_.string()));
}

}  // namespace
}  // namespace kelvo
