// The non-uniform flow tool's data file (see futofile.h).
#include "core/files/futofile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/model/identitytables.h"
#include "core/model/model.h"
#include "core/model/rivertables.h"
#include "core/vb/record.h"

namespace kelvo {

namespace {

// The reader and FutoFileBytes share these two counts, so the zeros written and the zeros skipped
// stay in step.
constexpr int kReservedOfConditions = 7;  // reserved zeros of record 2
constexpr int kReservedOfDischarge = 4;   // reserved zeros of a section's third record
constexpr int kFieldsOfRecord1 = 6;
constexpr int kFieldsOfRecord2 = 3 + kReservedOfConditions;
constexpr int kFieldsOfSection1 = 9;
constexpr int kFieldsOfSection2 = 7;
constexpr int kFieldsOfSection3 = 1 + kReservedOfDischarge;
constexpr int kRecordsPerSection = 3;

// A refusal on its way out of the reader.
struct Refusal {
    // Holds the sentence without the file name; FutoFileRead::message() puts the name in front.
    std::string sentence;
};

// The values a field accepts: the screen's boxes show 7 or 8 characters and its grid takes wider
// values, so the limits are generous physical ones (those of the river's channel section, see
// core/model/rivertables.h) that every box and any real reach stay within.
struct Limit {
    const char* item;   // the field as the grid's heading names it
    double lo, hi;
    const char* range;  // "<lo>から<hi>まで"
};
constexpr Limit kFroudeLimit{"フルード数", 0, 100, "0から100まで"};
constexpr Limit kStartLevelLimit{"計算開始水位", kLowestRiverLevel, kHighestRiverLevel, "-1000から10000まで"};
constexpr Limit kDistanceLimit{"累加距離(m)", -kWidestSection, kWidestSection, "-100000から100000まで"};
constexpr Limit kRoughnessLimit{"粗度係数n", -100, 100, "-100から100まで"};
constexpr Limit kBedLevelLimit{"河床高Hd(m)", kLowestRiverLevel, kHighestRiverLevel, "-1000から10000まで"};
constexpr Limit kFlowLimit{"流量(m3/s)", -kLargestFlow, kLargestFlow, "-100000から100000まで"};
// The limits are symmetric because negative sizes are accepted here as well; only the size of the
// number is bounded.
constexpr Limit Size(const char* item) { return {item, -kLargestChannelSize, kLargestChannelSize, "-10000から10000まで"}; }
constexpr Limit Slope(const char* item) { return {item, -kFlattestSideSlope, kFlattestSideSlope, "-1000から1000まで"}; }

// The lines of the file, split at CR LF, LF or CR (a CP932 trail byte is never one of them).
std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back(bytes.substr(start, i - start));
        // CR LF counts as one break. Without this skip each Windows line would be followed by an
        // empty one and the line count in ReadCase would be wrong.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Keeps a last line that has no line break; a file that ends in a break gets no extra empty
    // line.
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

bool Blank(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

// One record: exactly `fields` values, read in order.
class Line {
public:
    // left_ starts at the number of fields the record must have and take() counts it down, so
    // end() can tell whether all were read.
    Line(std::string_view bytes, int lineNo, int fields) : reader_(bytes), lineNo_(lineNo), left_(fields) {}

    std::string str()
    {
        take();
        std::string s = reader_.str();
        if (!reader_.decodeOk()) throw Refusal{FutoBadValueSentence(lineNo_)};
        return s;
    }
    double num()
    {
        take();
        // Read as text first, so that the whole field can be checked instead of just a numeric
        // prefix.
        const std::string text = reader_.str();
        // The whole value must be a decimal number as the writer writes it (".5" accepted).
        const char* begin = text.c_str();
        char* end = nullptr;
        const double v = std::strtod(begin, &end);
        // strtod alone would accept too much: "12abc" stops before the end, "1e999" becomes
        // infinite, and "0x10", "inf" and "nan" are caught by the letters x and n. An exponent
        // such as "1e3" passes.
        if (text.empty() || end != begin + text.size() || !std::isfinite(v) || text.find_first_of("xXnN") != std::string::npos)
            throw Refusal{FutoBadValueSentence(lineNo_)};
        return v;
    }
    float numF()
    {
        const double v = num();
        // Tested before the cast, since converting a double beyond the range of float is
        // undefined.
        if (std::fabs(v) > std::numeric_limits<float>::max()) throw Refusal{FutoBadValueSentence(lineNo_)};
        return static_cast<float>(v);
    }
    // A number within `limit` (one no single holds is unreadable, as above).
    double num(const Limit& limit) { return within(num(), limit); }
    // The limit is applied to the value after rounding to float, the one that is stored:
    // 100.000001 becomes 100 and passes a limit of 100.
    float numF(const Limit& limit) { return static_cast<float>(within(numF(), limit)); }
    // A code that must be one of lo..hi.
    int16_t code(int lo, int hi, const std::string& sentence)
    {
        // Text that is no number gives the bad-value sentence; a fraction or a number outside
        // lo..hi gives the caller's sentence. The range test comes before the cast, so the cast
        // cannot overflow for bounds that fit 16 bits.
        const double v = num();
        if (v != std::floor(v) || v < lo || v > hi) throw Refusal{sentence};
        return static_cast<int16_t>(v);
    }
    void skip(int n)
    {
        // Reserved fields must be present and numeric, but their values are not compared with 0.
        for (int i = 0; i < n; ++i) num();
    }
    // The record must end here.
    void end()
    {
        // left_ catches a caller that took fewer fields than it declared, eof() a line that holds
        // more fields than the record allows.
        if (left_ != 0 || !reader_.eof()) throw Refusal{kFutoNotData};
    }

private:
    double within(double v, const Limit& limit) const
    {
        // Both bounds are themselves accepted.
        if (v < limit.lo || v > limit.hi) throw Refusal{FutoOutOfRangeSentence(lineNo_, limit.item, limit.range)};
        return v;
    }
    void take()
    {
        // Runs before each read, so a line with too few fields is refused as not being a data file
        // instead of running the reader past its end.
        if (left_-- <= 0 || reader_.eof()) throw Refusal{kFutoNotData};
    }
    RecordReader reader_;
    int lineNo_;
    int left_;
};

// Fills `c` as it goes and throws at the first fault, which leaves `c` partly overwritten; the
// caller must pass a scratch copy. Records are checked in file order, so the earliest fault is the
// one reported.
void ReadCase(std::string_view bytes, FutoTool& c)
{
    std::vector<std::string_view> lines = SplitLines(bytes);
    while (!lines.empty() && Blank(lines.back())) lines.pop_back();
    if (lines.empty()) throw Refusal{kFutoNotData};

    Line r1(lines[0], 1, kFieldsOfRecord1);
    // The leading 1 is not checked, but a first value that is no number is another kind of file.
    try {
        r1.num();
    } catch (const Refusal&) {
        throw Refusal{kFutoNotData};
    }
    const double count = r1.num();
    // Checked before the conversion to int and before the count sizes anything. At least two
    // sections are required.
    if (count != std::floor(count) || count < 2 || count > kFutoMaxSections) throw Refusal{kFutoBadCount};
    const int n = static_cast<int>(count);
    c.FutoSectionCount = static_cast<float>(n);
    c.FutoSectionType = r1.code(kFutoSingle, kFutoCompound, kFutoBadType);
    c.FutoFroudeLimit = r1.numF(kFroudeLimit);
    c.FutoTolerance = r1.numF();
    c.FutoAlphaChoice = static_cast<float>(r1.code(1, 2, kFutoBadAlpha));
    r1.end();

    // Tested only after record 1 has passed, so a foreign one-line file is told as such and not as
    // a short one.
    if (lines.size() < 2) throw Refusal{kFutoShortFile};
    Line r2(lines[1], 2, kFieldsOfRecord2);
    c.FutoStartLevel = r2.numF(kStartLevelLimit);
    c.FutoStartMode = r2.code(kFutoStartNormal, kFutoStartGiven, kFutoBadStart);
    c.FutoFroudeDepthMode = r2.code(kFutoDepthAT, kFutoDepthR, kFutoBadDepthMode);
    r2.skip(kReservedOfConditions);
    r2.end();

    // Two heading records and three per section: n = 2 needs 8 lines. Fewer lines mean a cut-off
    // file, more mean that it is not this kind of data; blank lines at the end were dropped
    // beforehand.
    const std::size_t need = 2 + static_cast<std::size_t>(kRecordsPerSection) * static_cast<std::size_t>(n);
    if (lines.size() < need) throw Refusal{kFutoShortFile};
    if (lines.size() > need) throw Refusal{kFutoNotData};

    // The tables are sized once the line count is known to match, and before the loop stores into
    // rows 1..n.
    c.futoRedim(FutoTool::dimFor(n));
    for (int i = 1; i <= n; ++i) {
        const int at = 2 + kRecordsPerSection * (i - 1);  // 0-based index of the section's first line
        Line a(lines[static_cast<std::size_t>(at)], at + 1, kFieldsOfSection1);
        c.FutoSecName(i) = a.str();
        c.FutoSecDistance(i) = a.numF(kDistanceLimit);
        c.FutoSecRoughness(i) = a.numF(kRoughnessLimit);
        c.FutoSecBedLevel(i) = a.numF(kBedLevelLimit);
        // The reserved zero that FutoFileBytes writes between the bed level and B.
        a.skip(1);
        c.FutoSecB(i) = a.numF(Size("Ｂ(m)"));
        c.FutoSecDL(i) = a.numF(Slope("ＤＬ"));
        c.FutoSecDR(i) = a.numF(Slope("ＤＲ"));
        c.FutoSecHL(i) = a.numF(Size("ＨＬ(m)"));
        a.end();
        Line b(lines[static_cast<std::size_t>(at + 1)], at + 2, kFieldsOfSection2);
        c.FutoSecHR(i) = b.numF(Size("ＨＲ(m)"));
        c.FutoSecBL(i) = b.numF(Size("ＢＬ(m)"));
        c.FutoSecBR(i) = b.numF(Size("ＢＲ(m)"));
        c.FutoSecUL(i) = b.numF(Slope("ＵＬ"));
        c.FutoSecUR(i) = b.numF(Slope("ＵＲ"));
        c.FutoSecHUL(i) = b.numF(Size("HUL(m)"));
        c.FutoSecHUR(i) = b.numF(Size("HUR(m)"));
        b.end();
        Line q(lines[static_cast<std::size_t>(at + 2)], at + 3, kFieldsOfSection3);
        // Read with num, not numF, so the discharge is not rounded to float as the other section
        // values are.
        c.FutoSecQ(i) = q.num(kFlowLimit);
        q.skip(kReservedOfDischarge);
        q.end();
    }
}

std::string FileNameOf(const std::string& path)
{
    PathParts parts = SplitPath(path);
    // When the split yields neither folder nor file, the path itself is returned, so a message
    // still has a name to show.
    return parts.folder.empty() && parts.file.empty() ? path : parts.file;
}

}  // namespace

std::string FutoBadValueSentence(int line) { return std::to_string(line) + "行目に読めない値があります"; }

std::string FutoOutOfRangeSentence(int line, const std::string& item, const std::string& range)
{
    return std::to_string(line) + "行目の" + item + "が" + range + "の範囲にありません";
}

std::string FutoFileRead::message() const
{
    if (outcome != FutoReadOutcome::Refused) return {};
    return "'" + fileName + "'は､\r\n" + sentence;
}

FutoFileRead ReadFutoFile(const std::string& path, const FutoTool& current)
{
    FutoFileRead result;
    result.fileName = FileNameOf(path);
    // Until a read succeeds the record holds the current values, so a missing or refused file
    // hands back what the caller passed in.
    result.record = current;
    std::error_code ec;
    // An empty path or a missing file is no refusal: the outcome keeps its default and no sentence
    // is set.
    if (path.empty() || !std::filesystem::exists(path, ec)) return result;
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        result.outcome = FutoReadOutcome::Refused;
        result.sentence = kFutoUnreadable;
        return result;
    }
    // Starts as a copy of `current`, so members that ReadCase does not set keep their values, and
    // a refusal halfway through touches only the scratch.
    auto scratch = std::make_unique<FutoTool>(current);
    try {
        ReadCase(*bytes, *scratch);
    } catch (const Refusal& r) {
        // Refusal does not derive from std::exception and needs this handler of its own; standard
        // exceptions thrown while reading end in the general sentence below.
        result.outcome = FutoReadOutcome::Refused;
        result.sentence = r.sentence;
        return result;
    } catch (const std::exception&) {
        result.outcome = FutoReadOutcome::Refused;
        result.sentence = kFutoNotData;
        return result;
    }
    result.outcome = FutoReadOutcome::Read;
    result.record = std::move(*scratch);
    return result;
}

void TakeFutoFile(Model& m, const FutoFileRead& r)
{
    if (!r.read()) return;
    FutoTool& c = m;
    // The assignment below replaces the whole record, so these two, which the file does not hold,
    // are set aside and put back. The model's values at this moment win over those copied when the
    // file was read.
    const float alpha = c.FutoAlpha;
    const std::string fileName = c.FutoFileName;
    c = r.record;
    c.FutoAlpha = alpha;
    c.FutoFileName = fileName;
}

// The order and number of fields must mirror ReadCase exactly, since its end() refuses a record
// with one field more or less. A new field has to be added in both places and in the kFieldsOf
// constants.
std::string FutoFileBytes(const FutoTool& c)
{
    const int n = c.sectionCount();
    RecordWriter w;
    // The leading 1 is the value ReadCase requires to be a number but does not compare.
    w.num(int16_t{1}).num(c.FutoSectionCount).num(c.FutoSectionType).num(c.FutoFroudeLimit).num(c.FutoTolerance)
        .num(c.FutoAlphaChoice).endLine();
    w.num(c.FutoStartLevel).num(c.FutoStartMode).num(c.FutoFroudeDepthMode);
    // Seven zeros after the three conditions make the ten fields of record 2.
    for (int k = 0; k < kReservedOfConditions; ++k) w.num(int16_t{0});
    w.endLine();
    for (int i = 1; i <= n; ++i) {
        w.str(c.FutoSecName(i)).num(c.FutoSecDistance(i)).num(c.FutoSecRoughness(i)).num(c.FutoSecBedLevel(i));
        w.num(int16_t{0}).num(c.FutoSecB(i)).num(c.FutoSecDL(i)).num(c.FutoSecDR(i)).num(c.FutoSecHL(i)).endLine();
        w.num(c.FutoSecHR(i)).num(c.FutoSecBL(i)).num(c.FutoSecBR(i)).num(c.FutoSecUL(i)).num(c.FutoSecUR(i));
        w.num(c.FutoSecHUL(i)).num(c.FutoSecHUR(i)).endLine();
        // The discharge and four zeros make the section's third record of five fields.
        w.num(c.FutoSecQ(i));
        for (int k = 0; k < kReservedOfDischarge; ++k) w.num(int16_t{0});
        w.endLine();
    }
    return w.bytes();
}

FutoSaveResult SaveFutoFile(const FutoTool& c, const std::string& path, const std::string& dataFolder)
{
    FutoSaveResult result;
    result.saved = WriteFileAtomically(path, FutoFileBytes(c), &result.error);
    // The last folder is recorded only for a file that was really saved. Failing to record it
    // leaves `saved` true and shows in lastDirSaved alone, so the caller can tell the two apart.
    if (!result.saved) return result;
    const PathParts parts = SplitPath(path);
    result.lastDirSaved = WriteLastDir(dataFolder, kLastDirNonUniformFlow, parts.folder, parts.file);
    return result;
}

}  // namespace kelvo
