// Rainfall-pattern libraries (see pattern.h).
#include "core/files/pattern.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/existingfile.h"
#include "core/files/toolblocks.h"
#include "core/vb/record.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// Spare values at the end of a "2.00" file: four integers and five texts.
constexpr int kSpareIntegers = 4;
constexpr int kSpareTexts = 5;
// Parse uses this sum as an upper limit and takes each spare as text, numbers included, since the
// values are dropped.
constexpr int kSpareFields = kSpareIntegers + kSpareTexts;
// RunoffMethod of the general rational formula and MieRainPattern "use the patterns".
constexpr int kModeLoad = 1;


// The entry `name` of `folder`: its exact spelling when it exists, else an entry whose name differs
// only in ASCII case, else the exact spelling (which does not exist).
fs::path Entry(const fs::path& folder, const std::string& name)
{
    return FindEntryIgnoringCase(folder, name).value_or(folder / name);
}

// The folders SystemData/<library>/<region> under the data folder, as they exist.
fs::path RegionFolder(const Model& m, int region)
{
    // Each level is looked up inside the parent as it was found, so a library folder spelled in
    // another case still leads to its region folders. A missing level keeps its exact spelling,
    // which PatternWrite can then create.
    fs::path folder = Entry(fs::path(m.DataFolder), kPatternSystemData);
    folder = Entry(folder, PatternLibraryFor(m).folder);
    return Entry(folder, PatternAreaFolder(region));
}

std::string FileName(const Model& m, int number) { return PatternLibraryFor(m).prefix + std::to_string(number); }

// The content of one file, gathered before the model is touched. Row k of the file sits at index k
// - 1 of the three vectors, and `count` equals their size.
struct Pattern {
    std::string startDate, endDate, startTime, endTime;
    int16_t count = 0;
    std::vector<double> values;
    std::vector<std::string> dates, times;
    std::string note, areaName, placeName;
};

// Reads a whole pattern file; throws RecordError when it is broken.
Pattern Parse(const std::string& bytes, int number)
{
    RecordReader r(bytes);
    Pattern pt;
    std::string first = r.str();
    // The first text decides the layout. In an older file it is already the start date, so it is
    // kept rather than read again; reading another text would shift every later field by one.
    const bool versioned = first == kPatternVersion;
    pt.startDate = versioned ? r.str() : first;
    pt.endDate = r.str();
    pt.startTime = r.str();
    pt.endTime = r.str();
    pt.count = r.numI();
    // Checked before the rows are read, so a bad count never drives the loop. A count of 0 passes
    // and gives a pattern without rows.
    if (pt.count < 0 || pt.count > kPatternMaxRows) throw RecordError("row count out of range");
    for (int k = 1; k <= pt.count; ++k) {
        pt.values.push_back(r.num());
        pt.dates.push_back(r.str());
        pt.times.push_back(r.str());
    }
    pt.note = r.str();
    if (versioned) {
        pt.areaName = r.str();
        pt.placeName = r.str();
        if (pt.placeName == kPatternEmptyPlace) pt.placeName.clear();
        // The spare values are not used; a file may end before them.
        for (int k = 0; k < kSpareFields && !r.eof(); ++k) r.str();
    } else {
        pt.areaName = kPatternOldAreaName;
        // Pattern 3 takes index 2, "伊勢"; pattern 9 has no entry and its place stays empty.
        if (number >= 1 && number <= static_cast<int>(kPatternOldPlaceNames.size()))
            pt.placeName = kPatternOldPlaceNames[static_cast<std::size_t>(number - 1)];
    }
    return pt;
}

// Sets the rainfall of rows from..1000 of the current pond to 0 (rows the table holds).
void ClearRainFrom(Model& m, int from)
{
    const int st = m.CurStage;
    const int p = m.CurPond;
    if (!m.RecRainValues.inBounds({st, p, 1})) return;
    // The smaller bound wins: with `from` 25, a table of 300 rows is cleared in 25..300, a larger
    // one than 1000 only in 25..1000.
    const int last = std::min(kPatternMaxRows, m.RecRainValues.ubound(3));
    m.RecRainValues.fillLast(0.0, std::max(from, 1), last, st, p);
}

}  // namespace

PatternLibrary PatternLibraryFor(const Model& m)
{
    // Both settings are read anew at each call, so after a change of either one the same region
    // and number lead to a file of the other library.
    if (m.RunoffMethod == kRunoffRational && m.MieRainPattern == kMiePatternUsed)
        return {kPatternLibraryMie, kPatternPrefixMie};
    return {kPatternLibrarySapporo, kPatternPrefixSapporo};
}

std::string PatternAreaFolder(int region) { return kPatternAreaFolderHead + std::to_string(region); }

std::string PatternPath(const Model& m, int region, int number)
{
    // Built as text without looking at the disk, so its case can differ from that of the file
    // PatternRead opens.
    return m.DataFolder + "/" + kPatternSystemData + "/" + PatternLibraryFor(m).folder + "/" +
           PatternAreaFolder(region) + "/" + FileName(m, number);
}

PatternReadResult PatternRead(Model& m, int region, int number, int mode, Prompt& prompt)
{
    const fs::path file = Entry(RegionFolder(m, region), FileName(m, number));
    std::error_code ec;
    // The error code overload does not throw: a folder of that name or a failed lookup counts as a
    // missing pattern.
    const std::optional<std::string> bytes =
        fs::is_regular_file(file, ec) ? ReadWholeFile(file) : std::optional<std::string>{};
    if (!bytes) {
        if (mode == kModeLoad) ClearRainFrom(m, 1);
        m.PatternNote.clear();
        m.PatternAreaName.clear();
        m.PatternPlaceName.clear();
        return PatternReadResult::Missing;
    }

    const int st = m.CurStage;
    const int p = m.CurPond;
    const auto refuse = [&](const std::string& place) {
        prompt.message(kPatternDamagedSentence + place + "。\r\n" + file.string());
        return PatternReadResult::Refused;
    };
    Pattern pt;
    // Everything that can refuse the file happens in this block, ahead of the first assignment to
    // the model, so a refusal leaves the pond and the three names as they were.
    try {
        pt = Parse(*bytes, number);
        // Only a load needs the tables, so the names can be read without them. Row 1 is enough to
        // test because the tables are enlarged to the count later.
        if (mode == kModeLoad && (!m.RecRainValues.inBounds({st, p, 1}) || !m.RecRainDates.inBounds({st, p, 1}) ||
                                  !m.RecRainTimes.inBounds({st, p, 1}) || !m.RecRainEntryCount.inBounds({st, p})))
            throw RecordError("recorded-rainfall tables not sized");
    } catch (const NumberOutOfRange& e) {
        // Handlers are tried in order, so a number out of range arrives here first and keeps its
        // place text.
        return refuse(ValuePlaceText(e));
    } catch (const RecordError&) {
        return refuse("");
    }

    if (mode == kModeLoad) {
        m.RecRainStartDate(st, p) = pt.startDate;
        m.RecRainEndDate(st, p) = pt.endDate;
        m.RecRainStartTime(st, p) = pt.startTime;
        m.RecRainEndTime(st, p) = pt.endTime;
        m.RecRainEntryCount(st, p) = pt.count;
        // Must precede the row loop, which writes up to row `count` without a bounds test.
        m.RecRainValues.growLast(pt.count);
        m.RecRainDates.growLast(pt.count);
        m.RecRainTimes.growLast(pt.count);
        for (int k = 1; k <= pt.count; ++k) {
            const std::size_t i = static_cast<std::size_t>(k - 1);
            m.RecRainValues(st, p, k) = pt.values[i];
            m.RecRainDates(st, p, k) = pt.dates[i];
            m.RecRainTimes(st, p, k) = pt.times[i];
        }
        // A shorter pattern would otherwise leave rainfall of the previous one behind: after 24
        // rows, clearing starts at row 25. Dates and times of those later rows stay.
        ClearRainFrom(m, pt.count + 1);
    }
    m.PatternNote = pt.note;
    m.PatternAreaName = pt.areaName;
    m.PatternPlaceName = pt.placeName;
    return PatternReadResult::Read;
}

bool PatternWrite(Model& m, int region, int number, const std::string& remark, const std::string& regionName,
                  const std::string& placeName)
{
    const fs::path folder = RegionFolder(m, region);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The second test makes sure that a folder, not a plain file, stands at the path.
    if (ec || !fs::is_directory(folder, ec)) return false;

    const int st = m.CurStage;
    const int p = m.CurPond;
    if (!m.RecRainEntryCount.inBounds({st, p})) return false;
    const int count = std::max<int>(m.RecRainEntryCount(st, p), 0);

    RecordWriter w;
    // The versioned layout is written in every case, so storing over an older file turns it into a
    // "2.00" file. The order of the writes below must match the order of the reads in Parse.
    w.str(kPatternVersion).endLine();
    w.str(m.RecRainStartDate(st, p)).str(m.RecRainEndDate(st, p));
    w.str(m.RecRainStartTime(st, p)).str(m.RecRainEndTime(st, p)).endLine();
    w.num(static_cast<int16_t>(count)).endLine();
    for (int k = 1; k <= count; ++k) {
        // Rows the tables lack are still written, as 0 and empty texts, because Parse expects
        // exactly `count` rows. With a count of 30 and 24 rows held, rows 25..30 are such fillers.
        const bool held = m.RecRainValues.inBounds({st, p, k});
        w.num(held ? m.RecRainValues(st, p, k) : 0.0);
        w.str(m.RecRainDates.inBounds({st, p, k}) ? m.RecRainDates(st, p, k) : std::string());
        w.str(m.RecRainTimes.inBounds({st, p, k}) ? m.RecRainTimes(st, p, k) : std::string());
        w.endLine();
    }
    w.str(remark).str(regionName).str(placeName);
    for (int k = 0; k < kSpareIntegers; ++k) w.num(0);
    for (int k = 0; k < kSpareTexts; ++k) w.str("");
    w.endLine();
    // Looking the name up again makes a file spelled in another case the one replaced, instead of
    // a second file appearing beside it.
    return WriteFileAtomically(Entry(folder, FileName(m, number)), w.bytes());
}

}  // namespace kelvo
