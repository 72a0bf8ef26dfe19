// Approved texts for the tests that compare a whole output with a text file kept beside them (the
// recording dump of a report page, the text of a PDF): the comparison, the received file written
// beside the approved one on a mismatch, and a report that names the first lines that differ.
// Standard library only, so that the core tests and the Qt tests share it.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::testing {

// Lines of context shown before the first difference, and differing lines shown.
inline constexpr std::size_t kApprovedContextLines = 2;
inline constexpr std::size_t kApprovedShownLines = 6;

// The names of the approved files in `folder`, without ".approved.txt", sorted.
inline std::vector<std::string> ApprovedNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    constexpr std::string_view kApproved = ".approved.txt";
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string file = e.path().filename().string();
        if (file.ends_with(kApproved)) names.push_back(file.substr(0, file.size() - kApproved.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The received file beside an approved one: "x.approved.txt" → "x.received.txt"; any other name
// gets ".received.txt" added.
inline std::string ReceivedPathFor(const std::string& approvedPath)
{
    constexpr std::string_view kApproved = ".approved.txt";
    if (approvedPath.ends_with(kApproved))
        return approvedPath.substr(0, approvedPath.size() - kApproved.size()) + ".received.txt";
    return approvedPath + ".received.txt";
}

namespace detail {

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline bool WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Where the texts differ, line by line: the count of differing lines, the lines before the first
// one ("  n | line"), then the first few differing lines as pairs, "- n | line" the approved one
// and "+ n | line" the received one.
inline std::string FirstDifference(const std::string& approved, const std::string& received)
{
    const std::vector<std::string> a = Lines(approved), r = Lines(received);
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < std::max(a.size(), r.size()); ++i)
        if (i >= a.size() || i >= r.size() || a[i] != r[i]) differing.push_back(i);
    std::ostringstream out;
    if (differing.empty()) {
        out << "the texts differ only in their line ends or the end of the last line\n";
        return out.str();
    }
    const std::size_t first = differing.front();
    out << "first difference at line " << first + 1 << " (approved " << a.size() << " lines, received "
        << r.size() << " lines, " << differing.size() << " differing):\n";
    for (std::size_t i = first > kApprovedContextLines ? first - kApprovedContextLines : 0; i < first; ++i)
        out << "  " << i + 1 << " | " << a[i] << '\n';
    for (std::size_t k = 0; k < differing.size() && k < kApprovedShownLines; ++k) {
        const std::size_t i = differing[k];
        if (i < a.size()) out << "- " << i + 1 << " | " << a[i] << '\n';
        if (i < r.size()) out << "+ " << i + 1 << " | " << r[i] << '\n';
    }
    if (differing.size() > kApprovedShownLines) out << "...\n";
    return out.str();
}

}  // namespace detail

// Compares `received` with the approved file. "" when they are equal (a received file left from
// an earlier mismatch is removed); otherwise the received text is written beside the approved one
// (ReceivedPathFor) and the message names both files and shows the first lines that differ. With
// the environment variable KELVO_APPROVE=1 the approved file is (re)written instead and "" returned.
inline std::string CompareWithApprovedText(const std::string& received, const std::string& approvedPath)
{
    namespace fs = std::filesystem;
    const std::string receivedPath = ReceivedPathFor(approvedPath);
    std::error_code ignored;
    const char* approve = std::getenv("KELVO_APPROVE");
    if (approve != nullptr && std::string_view(approve) == "1") {
        fs::remove(receivedPath, ignored);
        return detail::WriteText(approvedPath, received) ? std::string() : "cannot write " + approvedPath;
    }
    std::ifstream in(approvedPath, std::ios::binary);
    if (!in) {
        detail::WriteText(receivedPath, received);
        return "no approved text " + approvedPath + "; the received text is in " + receivedPath +
               " (look it over, then approve it with KELVO_APPROVE=1)";
    }
    const std::string approved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (approved == received) {
        fs::remove(receivedPath, ignored);
        return {};
    }
    detail::WriteText(receivedPath, received);
    return "the text differs from " + approvedPath + "; the received text is in " + receivedPath + "\n" +
           detail::FirstDifference(approved, received);
}

}  // namespace kelvo::testing
