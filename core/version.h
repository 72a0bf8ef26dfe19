// The program's version numbers, shown by the splash window and the version window.
#pragma once

#include <string>

namespace kelvo {

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// The splash window's version line: "Version " + major + "." + minor with at least two digits
// (leading zero) + " [Rev." + revision + "]"; version 7.0 revision 48 gives "Version 7.00 [Rev.48]",
// minor 5 ".05", minor 12 ".12". Numbers are written without blanks.
inline std::string VersionLine(int major, int minor, int revision)
{
    std::string minorText = std::to_string(minor < 0 ? -minor : minor);
    if (minorText.size() < 2) minorText.insert(0, 2 - minorText.size(), '0');
    if (minor < 0) minorText.insert(0, 1, '-');
    return "Version " + std::to_string(major) + "." + minorText + " [Rev." + std::to_string(revision) + "]";
}

}  // namespace kelvo
