// The sweep of a tool's record or settings file over hostile values, shared by the record-check
// tests of the tools: the seed file's bytes split into lines and fields, one field set to each
// hostile number in turn, and the case written as the file the tool then opens.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kelvo::testing::recordsweep {

// The numbers each field of interest is set to: beyond a double's and a single's range, a single's
// widest, a double's smallest, 0 and -1, one past a Long, an Integer's lowest and eight nines.
inline const std::vector<std::string> kHostileValues = {"1E+308", "-1E+308",    "3.4E+38", "1E-300",  "0",
                                                        "-1",     "2147483648", "-32768",  "99999999"};

// A record file as lines of fields: split at CR LF, each line at its commas (the seeds' texts hold
// none); empty fields are kept, so that JoinRecord gives the bytes back.
using RecordLines = std::vector<std::vector<std::string>>;

// The whole file at `path`; empty when there is none.
inline std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> SplitAt(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) return parts;
        at = end + separator.size();
    }
}

// `bytes` split into lines at CR LF (a last CR LF ends the last line) and into fields at commas.
inline RecordLines SplitRecord(const std::string& bytes)
{
    std::vector<std::string> lines = SplitAt(bytes, "\r\n");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    RecordLines record;
    for (const std::string& line : lines) record.push_back(SplitAt(line, ","));
    return record;
}

// The lines joined by commas, each ended by CR LF.
inline std::string JoinRecord(const RecordLines& lines)
{
    std::string bytes;
    for (const std::vector<std::string>& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) bytes += (i ? "," : "") + line[i];
        bytes += "\r\n";
    }
    return bytes;
}

// A record of one line per value ("1\r\n10,5\r\n" from {"1", "10,5"} is {{"1"}, {"10", "5"}}).
inline RecordLines RecordOfLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return SplitRecord(bytes);
}

// The seed read from the file at `path`.
inline RecordLines ReadRecord(const std::filesystem::path& path) { return SplitRecord(FileBytes(path)); }

// Where the reader says a number beyond its value's range stands: line `line`, field `field` (both
// 0-based) as "（2行目の3番目の値）".
inline std::string PlaceOf(std::size_t line, std::size_t field)
{
    return "（" + std::to_string(line + 1) + "行目の" + std::to_string(field + 1) + "番目の値）";
}

// `seed` with field `field` of line `line` (both 0-based) set to `value`.
inline RecordLines WithField(RecordLines seed, std::size_t line, std::size_t field, const std::string& value)
{
    seed.at(line).at(field) = value;
    return seed;
}

// Writes `bytes` as the case file at `path` (replacing the case before) and returns them.
inline std::string WriteCase(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return bytes;
}
inline std::string WriteCase(const std::filesystem::path& path, const RecordLines& lines)
{
    return WriteCase(path, JoinRecord(lines));
}

}  // namespace kelvo::testing::recordsweep
