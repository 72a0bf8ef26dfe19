// SplitPath, SplitExt and EnsureExt on stored Windows paths and this system's paths.
#include "core/files/paths.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelvo {
namespace {

struct SplitCase {
    const char* input;
    const char* folder;
    const char* file;
};

TEST(PathSplit, SplitPathAfterTheLastSeparator)
{
    const std::vector<SplitCase> cases = {
        {"C:\\data\\pond.dat", "C:\\data\\", "pond.dat"},
        {"A:file", "A:", "file"},
        {"pond.dat", "", ""},
        {"/home/u/dir.v2/pond.kel", "/home/u/dir.v2/", "pond.kel"},
        {"C:\\data/mixed\\x", "C:\\data/mixed\\", "x"},
        {"/home/u/", "/home/u/", ""},
        {"", "", ""},
    };
    for (const SplitCase& c : cases) {
        const PathParts parts = SplitPath(c.input);
        EXPECT_EQ(parts.folder, c.folder) << c.input;
        EXPECT_EQ(parts.file, c.file) << c.input;
    }
}

TEST(PathSplit, SplitExtAtTheLastDotOfTheFileName)
{
    const std::vector<SplitCase> cases = {
        {"pond.old.dat", "pond.old.", "dat"},
        {"pond", "", ""},
        {"x.", "x.", ""},
        {"C:\\data\\Pond.KEL", "C:\\data\\Pond.", "KEL"},
        {"dir.v2/pond", "", ""},  // a dot in a folder is not an extension
        {"C:\\a.b\\pond", "", ""},
    };
    for (const SplitCase& c : cases) {
        const PathParts parts = SplitExt(c.input);
        EXPECT_EQ(parts.folder, c.folder) << c.input;
        EXPECT_EQ(parts.file, c.file) << c.input;
    }
}

TEST(PathEnsureExt, ReplacesOrAppendsTheExtensionOfTheFileNameOnly)
{
    struct Case {
        const char* name;
        const char* ext;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"x.KEL", "kel", "x.KEL"},  // same extension in another case: kept
        {"x.", "kel", "x.kel"},
        {"x.dat", "kel", "x.kel"},
        {"x.html", "kel", "x.kel"},
        {"x.abcde", "kel", "x.abcde.kel"},  // no dot among the last five characters
        {"x", "kel", "x.kel"},
        {"pond.old.dat", "kel", "pond.old.kel"},
        {"Pond.Dat", "csv", "Pond.csv"},  // the name keeps its case
        {"/home/u/dir.v2/pond", "kel", "/home/u/dir.v2/pond.kel"},
        {"/a.b/x.dat", "kel", "/a.b/x.kel"},
        {"C:\\a.b\\x", "dat", "C:\\a.b\\x.dat"},
        {"/data/池.dat", "kel", "/data/池.kel"},
        {"/data/x.池池池池", "kel", "/data/x.kel"},  // five characters, not bytes
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        EnsureExt(name, c.ext);
        EXPECT_EQ(name, c.expected) << c.name << " + " << c.ext;
    }
}

}  // namespace
}  // namespace kelvo
