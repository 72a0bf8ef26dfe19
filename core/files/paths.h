// Path helpers: split a path into folder and file name, a name into stem and extension, and make
// sure a file name ends in a given extension.
//
// Paths stored by the old program use "\" and drive letters ("C:\data\pond.dat"); this program's
// own paths use "/". All three count as separators. The case of a path is never changed.
#pragma once

#include <string>
#include <string_view>

namespace kelvo {

struct PathParts {
    // SplitPath: the folder with its trailing separator; SplitExt: the name up to and including
    // its last ".".
    std::string folder;
    // SplitPath: the file name; SplitExt: the extension without the ".".
    std::string file;
};

// Splits `path` after its last separator ("\", "/" or ":"): folder up to and including it, file
// after it. "C:\data\pond.dat" gives "C:\data\" and "pond.dat"; "A:file" gives "A:" and "file".
// A path without a separator gives two empty strings.
PathParts SplitPath(std::string_view path);

// Splits `name` at the last "." of its file-name part: folder = up to and including the dot,
// file = the extension. "pond.old.dat" gives "pond.old." and "dat". A name whose file-name part has
// no dot gives two empty strings, also when a folder holds one ("dir.v2/pond").
PathParts SplitExt(std::string_view name);

// Makes the file-name part of `name` end in "." + `ext` (ext without the dot, "kel", "dat"):
//   1. an extension equal to ext regardless of case is kept as it is ("x.KEL" stays; the old
//      routine compared the last 4 characters, the same thing for its three-letter extensions);
//   2. a name ending in "." gets ext appended ("x." becomes "x.kel");
//   3. otherwise a "." among the last 5 characters (the old extensions were at most 4 long) ends
//      the name there and "." + ext follows ("x.dat", "x.html" become "x.kel"); with no dot there
//      "." + ext is appended ("x.abcde" becomes "x.abcde.kel", "x" becomes "x.kel").
// Only the file-name part is looked at, so a folder with a dot in its name is never cut.
// The rest of the name keeps its case.
void EnsureExt(std::string& name, std::string_view ext);

}  // namespace kelvo
