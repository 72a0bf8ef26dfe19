// Writing and reading the tools' settings blocks and tool records.
#include "core/files/toolblocks.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/files/paths.h"
#include "core/vb/vbarray.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// Versions that change the spillway block's layout.
constexpr float kKouzibakiHasHead = 1.01f;       // return period, rain factor, type, reserved
constexpr float kKouzibakiHasQFactor = 1.02f;    // SpillQFactor
constexpr float kKouzibakiHasFormForm = 1.03f;   // SpillFormulaForm in the own file
constexpr float kOldProbabilityCode100 = 1.0f;   // old probability code of the 1/100 design
constexpr int16_t kOldReturnPeriod100 = 100;
constexpr float kOldRainFactor100 = 1.2f;
constexpr int16_t kOldReturnPeriod200 = 200;
constexpr float kOldRainFactor200 = 1.0f;
constexpr float kDefaultQFactor = 1.2f;          // SpillQFactor of a 1.01 block that holds 0
constexpr int16_t kOldSpillwayType = 1;

// Versions of the simplified-method data file.
constexpr float kKanbenUntagged = 2.21f;
constexpr float kKanbenHasInfilPond = 2.22f;
constexpr float kKanbenHasTiUnit = 2.23f;
constexpr float kKanbenHasM = 2.5f;
constexpr float kKanbenHasCoefF12 = 2.6f;
constexpr float kKanbenHasSite = 2.61f;          // KanbenSite above it; the 22-value line from it
constexpr float kKanbenHasOffSite = 2.62f;       // KanbenOffTpch, sub-area rows, drain line
constexpr float kKanbenHasFormulaForm = 2.7f;
constexpr float kOldExponentScale = 1000.0f;     // n stored as a fraction before 2.5: n/m, m = 1000
constexpr int16_t kKanbenOldKindShiftFrom = 3;   // kinds from 3 moved up one when KanbenSite came

// Version of the design-infiltration file above which the reserved line exists.
constexpr float kSintoHasReservedLine = 2.7f;

// Versions of the probability-rainfall file.
constexpr float kRitVersion1 = 1.0f;
constexpr float kRitTaggedBelow = 2.0f;
constexpr float kRitHasPlotting = 1.6f;

// Reserved values of the design-infiltration record's fifth line.
constexpr int kSintoReservedInts = 2;
constexpr int kSintoReservedSinglesBefore = 1;
constexpr int kSintoReservedSinglesAfter = 3;
constexpr int kSintoReservedDoubles = 5;
constexpr int kSintoReservedStrings = 3;

bool OwnFile(float place) { return place == kPlaceOwnFile; }

// A table count as written: clamped to 0..bound so that the file reads back.
int16_t CountToWrite(int n, int bound) { return static_cast<int16_t>(std::clamp(n, 0, bound)); }

// A table count as read: 0..bound, else the record is refused.
int16_t ReadCount(RecordReader& r, int bound, const char* what)
{
    int16_t n = r.numI();
    if (n < 0 || n > bound)
        throw RecordError(std::string(what) + " " + std::to_string(n) + " outside 0.." + std::to_string(bound) +
                          " (line " + std::to_string(r.lineNumber()) + ")");
    return n;
}

// ---- Time block helpers

void WriteColumn(RecordWriter& w, const FixedTable<double, 1>& t, int n)
{
    for (int i = 1; i <= n; ++i) w.num(t(i)).endLine();
}

void ReadColumn(RecordReader& r, FixedTable<double, 1>& t, int n)
{
    for (int i = 1; i <= n; ++i) t(i) = r.num();
}

// ---- KE-KANBN helpers shared by the record reader and the own-file reader

void ReadKanbenSubRows(Model& m, RecordReader& r)
{
    for (int i = 1; i <= m.KanbenFacilityRows; ++i) {
        m.KanbenRowZone(i) = r.numI();
        m.KanbenSubCoef(i) = r.numF();
        m.KanbenSubBasinQ(i) = r.num();
        m.KanbenSubTrenchQ(i) = r.num();
        m.KanbenSubBasinN(i) = r.num();
        m.KanbenSubTrenchN(i) = r.num();
    }
}

void ReadKanbenFacilityRows(Model& m, RecordReader& r)
{
    for (int i = 1; i <= m.KanbenFacilityRows; ++i) {
        m.KanbenFacilityName(i) = r.str();
        m.KanbenFacArea(i) = r.num();
        m.KanbenFacVolume(i) = r.num();
        m.KanbenFacQ(i) = r.num();
        m.KanbenFacRc(i) = r.num();
    }
}

// The 22-value line: standard, areas, the three formulas, head and spillway widths.
void ReadKanbenStandardLine(Model& m, RecordReader& r)
{
    m.KanbenStd = r.numI();
    m.KanbenAreaInside = r.num();
    m.KanbenAreaOutside = r.num();
    m.KanbenAreaDirect = r.num();
    m.KanbenDuration = r.numF();
    m.KanbenA50 = r.num();
    m.KanbenA1y = r.num();
    m.KanbenA100 = r.num();
    m.KanbenB50 = r.num();
    m.KanbenB1y = r.num();
    m.KanbenB100 = r.num();
    m.KanbenN50 = r.numF();
    m.KanbenN1y = r.numF();
    m.KanbenN100 = r.numF();
    m.KanbenM50 = r.numF();
    m.KanbenM1y = r.numF();
    m.KanbenM100 = r.numF();
    m.KanbenHeadH = r.numF();
    m.KanbenOverflowHh = r.numF();
    m.KanbenSpillB0 = r.numF();
    m.KanbenSpillB1 = r.numF();
    m.KanbenTiUnit = r.numI();
}

void ReadKanbenDrainLine(Model& m, RecordReader& r)
{
    m.DrainArea = r.numF();
    m.DrainCoefC = r.numF();
    m.DrainOrificeArea = r.numF();
    m.DrainH1(1) = r.numF();
    m.DrainH2 = r.numF();
}

// ---- KE-TAISA, KE-SINTO, Rit helpers

void ReadTaisaTables(Model& m, RecordReader& r)
{
    for (int i = 1; i <= m.SedimentItemCount; ++i) {
        m.TaisaAreaName(i) = r.str();
        m.TaisaUnitVolume(i) = r.num();
    }
    for (int i = 1; i <= m.SedimentItemCount; ++i)
        for (int y = 1; y <= m.SedimentYears; ++y) m.TaisaArea(i, y) = r.num();
}

// Item and year counts of the sediment record: items up to 21 for the names, up to 5 once there is
// a year of areas to hold.
void ReadTaisaCounts(Model& m, RecordReader& r)
{
    m.SedimentItemCount = ReadCount(r, kTaisaItemNames, "SedimentItemCount");
    m.SedimentYears = ReadCount(r, kTaisaYears, "SedimentYears");
    if (m.SedimentYears > 0 && m.SedimentItemCount > kTaisaAreaItems)
        throw RecordError("SedimentItemCount " + std::to_string(m.SedimentItemCount) + " above " +
                          std::to_string(kTaisaAreaItems) + " with areas");
}

// Design infiltration from the test count to the clogging line (lines 1 after the head to 4).
void ReadSintoBody(Model& m, RecordReader& r)
{
    m.InfilTestKind = r.numI();
    m.InfilTestRows = ReadCount(r, kSintoTestRows, "InfilTestRows");
    m.A15Mode = r.numI();
    for (int i = 1; i <= m.InfilTestRows; ++i) {
        m.SintoTestArea(i) = r.num();
        m.SintoTestDepth(i) = r.num();
        m.SintoTestQ(i) = r.num();
        m.InfilTestTemp(i) = r.numF();
    }
    m.SintoK1 = r.numF();
    m.SintoK2 = r.numF();
    m.SintoK3 = r.numF();
    m.SintoK4 = r.numF();
    m.SintoK5 = r.numF();
    m.SintoAlpha = r.numF();
    m.SintoHD = r.numF();
    m.SintoAP = r.numF();
    m.InfilFacilityShape = r.numI();
    m.SintoTrenchWidth = r.num();
    m.InfilSideOn = r.numI();
    m.InfilTrenchNear(1) = r.numI();
    m.SintoCylDiameter = r.num();
    m.SintoLambda = r.num();
    m.SintoSo = r.numF();
    m.SintoCatchArea = r.num();
    m.SintoCoefF = r.numF();
    m.SintoInfilArea = r.num();
    m.SintoAnnualRain = r.num();
    m.SintoServiceLife = r.numI();
}

// The fifth line: reserved values around SintoA15 (4th) and SintoK2Input (5th).
void ReadSintoReservedLine(Model& m, RecordReader& r)
{
    for (int k = 0; k < kSintoReservedInts; ++k) r.numI();
    for (int k = 0; k < kSintoReservedSinglesBefore; ++k) r.numF();
    m.SintoA15 = r.numF();
    m.SintoK2Input = r.numF();
    for (int k = 0; k < kSintoReservedSinglesAfter; ++k) r.numF();
    for (int k = 0; k < kSintoReservedDoubles; ++k) r.num();
    for (int k = 0; k < kSintoReservedStrings; ++k) r.str();
}

void ReadRitOptions(Model& m, RecordReader& r)
{
    m.RitMethod = r.numI();
    m.IntensityFormulaType = r.numI();
    m.RitThomasPoints = r.numI();
    m.RitThomasTopN = r.numI();
    m.RitYearPlusOne = r.numI();
}

// Counts, durations, dates and rainfall, calendar, unit, title and office.
void ReadRitSeries(Model& m, RecordReader& r)
{
    m.RitDurationCount = ReadCount(r, kRitDurations, "RitDurationCount");
    m.RitYearCount = ReadCount(r, kRitYears, "RitYearCount");
    for (int d = 1; d <= m.RitDurationCount; ++d) m.RitDurations(d) = r.numI();
    for (int d = 1; d <= m.RitDurationCount; ++d)
        for (int y = 1; y <= m.RitYearCount; ++y) {
            m.RitDates(d, y) = r.str();
            m.RitRain(d, y) = r.numF();
        }
    m.RitCalendar = r.numI();
    m.RitDurationUnit = r.numI();
    m.RitTitle = r.str();
    m.RitOffice = r.str();
}

// ---- Own files

const char* SettingsFileName(ToolFile f)
{
    switch (f) {
    case ToolFile::Time: return kTimeSettingsFile;
    case ToolFile::Orifis: return kOrifisSettingsFile;
    case ToolFile::Kouzibaki: return kKouzibakiSettingsFile;
    case ToolFile::Kyod1: return kKyod1SettingsFile;
    case ToolFile::Kyod2: return kKyod2SettingsFile;
    }
    return kTimeSettingsFile;
}

using BlockWriter = void (*)(Model&, RecordWriter&, float);
using BlockReader = void (*)(Model&, RecordReader&, float);

BlockWriter SettingsWriter(ToolFile f)
{
    switch (f) {
    case ToolFile::Time: return TimeSettingsWrite;
    case ToolFile::Orifis: return OrifisSettingsWrite;
    case ToolFile::Kouzibaki: return KouzibakiSettingsWrite;
    case ToolFile::Kyod1: return Kyod1SettingsWrite;
    case ToolFile::Kyod2: return Kyod2SettingsWrite;
    }
    return TimeSettingsWrite;
}

BlockReader SettingsReader(ToolFile f)
{
    switch (f) {
    case ToolFile::Time: return TimeSettingsRead;
    case ToolFile::Orifis: return OrifisSettingsRead;
    case ToolFile::Kouzibaki: return KouzibakiSettingsRead;
    case ToolFile::Kyod1: return Kyod1SettingsRead;
    case ToolFile::Kyod2: return Kyod2SettingsRead;
    }
    return TimeSettingsRead;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t k = 0; k < a.size(); ++k)
        if (lower(a[k]) != lower(b[k])) return false;
    return true;
}

// The entry of `folder` named `name`: the exact spelling when it exists, else one whose name
// differs only in ASCII case (files copied from Windows), else nothing.
std::optional<fs::path> FindEntryIgnoringCase(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    if (fs::exists(folder / name, ec)) return folder / name;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (SameNameIgnoringCase(it->path().filename().string(), name)) return it->path();
    return std::nullopt;
}

// File-name part of a path ("C:\x\y.dat" and "/x/y.dat" give "y.dat").
std::string FileNamePart(const std::string& path)
{
    PathParts parts = SplitPath(path);
    return parts.folder.empty() && parts.file.empty() ? path : parts.file;
}

void Refuse(Prompt& prompt, const std::string& shown, const std::string& sentence)
{
    std::string text = "'";
    text += shown;
    text += kToolRefusalHead;
    text += "\r\n";
    text += sentence;
    prompt.beep();
    prompt.message(text);
}

// Values outside ToolRecords that the tool records touch: kept to restore a refused file.
struct OutsideValues {
    int16_t KanbenStd;
    int16_t KanbenFormulaForm;
    int16_t SpillFormulaForm;
    std::string FileTag;

    static OutsideValues of(const Model& m)
    {
        return {m.KanbenStd, m.KanbenFormulaForm, m.SpillFormulaForm, m.FileTag};
    }
    void restore(Model& m) const
    {
        m.KanbenStd = KanbenStd;
        m.KanbenFormulaForm = KanbenFormulaForm;
        m.SpillFormulaForm = SpillFormulaForm;
        m.FileTag = FileTag;
    }
};

enum class LoadOutcome { Read, OtherKind, Newer };

// -1 or a value above 2 is no formula form of the simplified-method tool: 0.
void NormaliseKanbenFormulaForm(Model& m)
{
    if (m.KanbenFormulaForm == kFormulaFormUnset || m.KanbenFormulaForm > kFormulaFormKinki) m.KanbenFormulaForm = kFormulaFormGeneral;
}

// Own data file of the simplified-method tool, every version.
LoadOutcome LoadKanbenFile(Model& m, const std::string& bytes)
{
    RecordReader r(bytes);
    std::string tag = r.str();
    float v = kKanbenUntagged;
    if (tag == kKanbenTag) {
        v = r.numF();
        if (v > kKanbenRecordVersion) return LoadOutcome::Newer;
    } else {
        if (tag.rfind("KE-", 0) == 0) return LoadOutcome::OtherKind;
        r = RecordReader(bytes);  // an untagged file: its first value is the title
    }
    m.KanbenFileTag = kKanbenTag;
    m.KanbenFileVersion = v;

    m.KanbenTitle = r.str();
    m.KanbenOfficeName = r.str();
    m.KanbenArea = r.num();
    m.KanbenCoefF = r.numF();
    m.KanbenA = r.num();
    m.KanbenB = r.num();
    m.KanbenN = r.numF();
    m.KanbenDuration = r.numF();
    m.KanbenQc = r.numF();
    m.KanbenZ = r.numF();
    m.KanbenFacilityRows = ReadCount(r, kKanbenRows, "KanbenFacilityRows");
    m.KanbenKind = r.numI();
    if (v <= kKanbenHasSite) {
        if (m.KanbenKind >= kKanbenOldKindShiftFrom) m.KanbenKind = static_cast<int16_t>(m.KanbenKind + 1);
        m.KanbenSite = kKanbenOffSite;
    } else {
        m.KanbenSite = r.numI();
    }
    if (v < kKanbenHasM) {
        m.KanbenN = m.KanbenN * kOldExponentScale;
        m.KanbenM = kOldExponentScale;
    } else {
        m.KanbenM = r.numF();
    }
    if (v >= kKanbenHasInfilPond) {
        m.KanbenInfilPondArea = r.num();
        m.KanbenInfilK = r.numF();
    }
    if (v >= kKanbenHasTiUnit) m.KanbenTiUnit = r.numI();
    if (v >= kKanbenHasOffSite) {
        m.KanbenOffTpch = r.numF();
        ReadKanbenSubRows(m, r);
    }
    ReadKanbenFacilityRows(m, r);
    if (v >= kKanbenHasCoefF12) {
        m.KanbenCoefF1 = r.numF();
        m.KanbenCoefF2 = r.numF();
    }
    if (v < kKanbenHasSite) {
        NormaliseKanbenFormulaForm(m);
        return LoadOutcome::Read;
    }
    ReadKanbenStandardLine(m, r);
    if (v >= kKanbenHasOffSite) ReadKanbenDrainLine(m, r);
    if (v >= kKanbenHasFormulaForm) {
        // Each of the two is skipped when the file ends before it.
        if (!r.eof()) m.KanbenFormulaForm = r.numI();
        if (!r.eof()) m.FcFormula = r.numI();
    } else {
        NormaliseKanbenFormulaForm(m);
    }
    return LoadOutcome::Read;
}

LoadOutcome LoadTaisaFile(Model& m, const std::string& bytes)
{
    RecordReader r(bytes);
    std::string tag = r.str();
    if (tag != kTaisaTag) return LoadOutcome::OtherKind;
    float v = r.numF();
    if (v > kTaisaRecordVersion) return LoadOutcome::Newer;
    m.TaisaFileTag = tag;
    m.TaisaTitle = r.str();
    m.TaisaOfficeName = r.str();
    m.SedimentMethod = r.numI();
    ReadTaisaCounts(m, r);
    m.TaisaFileVersion = kTaisaRecordVersion;  // whatever the file said
    m.SedimentDevYears = r.numI();
    ReadTaisaTables(m, r);
    return LoadOutcome::Read;
}

LoadOutcome LoadSintoFile(Model& m, const std::string& bytes)
{
    RecordReader r(bytes);
    std::string tag = r.str();
    float v = r.numF();
    if (tag != kSintoTag) return LoadOutcome::OtherKind;
    if (v > kSintoRecordVersion) return LoadOutcome::Newer;
    m.SintoFileTag = tag;
    m.SintoFileVersion = v;
    m.SintoTitle = r.str();
    m.SintoOfficeName = r.str();
    ReadSintoBody(m, r);
    if (v > kSintoHasReservedLine) ReadSintoReservedLine(m, r);
    return LoadOutcome::Read;
}

LoadOutcome LoadRitFile(Model& m, const std::string& bytes)
{
    RecordReader r(bytes);
    float v = r.numF();
    if (v > kRitVersion1 && v < kRitTaggedBelow) {
        std::string tag = r.str();
        if (tag != kRitTag) return LoadOutcome::OtherKind;
        if (v > kRitRecordVersion) return LoadOutcome::Newer;
        m.FileTag = tag;
        ReadRitOptions(m, r);
    } else {
        // A version-1 file begins with its duration count; its options are not stored.
        r = RecordReader(bytes);
        v = kRitVersion1;
        m.FileTag = kRitTag;
    }
    m.RitVersion = v;
    ReadRitSeries(m, r);
    if (v >= kRitHasPlotting) m.RitPlotting = r.numF();
    return LoadOutcome::Read;
}

}  // namespace

// ---- Settings blocks -------------------------------------------------------------------------

void TimeSettingsWrite(Model& m, RecordWriter& w, float /*place*/)
{
    w.num(m.TocFormula).endLine();
    switch (m.TocFormula) {
    case kTocVelocity:
    case kTocKraven:
    case kTocRziha: {
        int16_t n = CountToWrite(m.TocRowCount, kTocRows);
        w.num(n).num(m.TocInflowTime).endLine();
        WriteColumn(w, m.TocSectionLength, n);
        if (m.TocFormula == kTocVelocity) {
            WriteColumn(w, m.TocSectionVelocity, n);
        } else {
            WriteColumn(w, m.TocSectionDrop, n);
            if (m.TocFormula == kTocRziha)
                for (int i = 1; i <= n; ++i) w.num(m.TocRowCode(i)).endLine();
        }
        break;
    }
    case kTocPwri:
        w.num(m.TocRowCode(1)).num(m.DokenL).num(m.DokenH).endLine();
        break;
    case kTocKadoya:
        w.num(m.KadoyaCoefCMode).num(m.TocKadoyaC).num(m.KadoyaTimeUnit).num(m.KadoyaArea1).num(m.KadoyaArea2);
        w.num(m.TocKadoyaCoef1).num(m.TocKadoyaCoef2).num(m.KadoyaA).num(m.KadoyaB).num(m.KadoyaN).num(m.KadoyaM);
        w.endLine();
        break;
    default:
        break;
    }
}

void TimeSettingsRead(Model& m, RecordReader& r, float /*place*/)
{
    m.TocFormula = r.numI();
    switch (m.TocFormula) {
    case kTocVelocity:
    case kTocKraven:
    case kTocRziha: {
        m.TocRowCount = ReadCount(r, kTocRows, "TocRowCount");
        m.TocInflowTime = r.numF();
        ReadColumn(r, m.TocSectionLength, m.TocRowCount);
        if (m.TocFormula == kTocVelocity) {
            ReadColumn(r, m.TocSectionVelocity, m.TocRowCount);
        } else {
            ReadColumn(r, m.TocSectionDrop, m.TocRowCount);
            if (m.TocFormula == kTocRziha)
                for (int i = 1; i <= m.TocRowCount; ++i) m.TocRowCode(i) = r.numI();
        }
        break;
    }
    case kTocPwri:
        m.TocRowCode(1) = r.numI();
        m.DokenL = r.num();
        m.DokenH = r.num();
        break;
    case kTocKadoya:
        m.KadoyaCoefCMode = r.numI();
        m.TocKadoyaC = r.numF();
        m.KadoyaTimeUnit = r.numI();
        m.KadoyaArea1 = r.num();
        m.KadoyaArea2 = r.num();
        m.TocKadoyaCoef1 = r.numF();
        m.TocKadoyaCoef2 = r.numF();
        m.KadoyaA = r.num();
        m.KadoyaB = r.num();
        m.KadoyaN = r.num();
        m.KadoyaM = r.num();
        break;
    default:
        break;
    }
}

void OrifisSettingsWrite(Model& m, RecordWriter& w, float place)
{
    w.num(m.InletSectionShape).num(m.InletAlpha).num(m.InletBeta).num(m.InletQc).num(m.InletC1).num(m.InletHL);
    w.num(m.InletHHL).endLine();
    if (!OwnFile(place)) w.num(m.InletHeight).num(m.InletWidth).endLine();
}

void OrifisSettingsRead(Model& m, RecordReader& r, float place)
{
    m.InletSectionShape = r.numI();
    m.InletAlpha = r.num();
    m.InletBeta = r.num();
    m.InletQc = r.num();
    m.InletC1 = r.num();
    m.InletHL = r.num();
    m.InletHHL = r.num();
    if (!OwnFile(place)) {
        m.InletHeight = r.num();
        m.InletWidth = r.num();
    }
}

void KouzibakiSettingsWrite(Model& m, RecordWriter& w, float place)
{
    m.KouzibakiVersion = kKouzibakiBlockVersion;
    m.SpillOldFormatValue = 0;
    w.num(m.KouzibakiVersion).num(m.SpillReturnPeriod).num(m.SpillRainFactor).num(m.SpillwayType);
    w.num(m.SpillOldFormatValue).num(m.SpillQFactor).num(m.SpillArrivalTime).num(m.SpillBasinArea);
    w.num(m.SpillRunoffCoef).num(m.SpillRainA).num(m.SpillRainB).num(m.SpillRainN).num(m.SpillRainM);
    w.num(m.SpillFreeboard).num(m.SpillWeirCoef).num(m.SpillTopLevel).num(m.SpillCrestLevel);
    w.num(m.SpillCurvePoint).endLine();
    if (OwnFile(place))
        w.num(m.SpillFormulaForm).endLine();
    else
        w.num(m.SpillwayL).num(m.SpillwayH).num(m.SpillwayS).endLine();
}

void KouzibakiSettingsRead(Model& m, RecordReader& r, float place)
{
    const float v = r.numF();
    m.KouzibakiVersion = v;
    if (v < kKouzibakiHasHead) {
        // The first value was the design-probability code.
        m.SpillOldFormatValue = v;
        if (v == kOldProbabilityCode100) {
            m.SpillReturnPeriod = kOldReturnPeriod100;
            m.SpillRainFactor = kOldRainFactor100;
        } else {
            m.SpillReturnPeriod = kOldReturnPeriod200;
            m.SpillRainFactor = kOldRainFactor200;
        }
        if (!OwnFile(place)) m.SpillwayType = kOldSpillwayType;
    } else {
        m.SpillReturnPeriod = r.numI();
        m.SpillRainFactor = r.numF();
        m.SpillwayType = r.numI();
        m.SpillOldFormatValue = r.numF();
        if (v >= kKouzibakiHasQFactor)
            m.SpillQFactor = r.numF();
        else if (m.SpillQFactor == 0)
            m.SpillQFactor = kDefaultQFactor;
    }
    m.SpillArrivalTime = r.numF();
    m.SpillBasinArea = r.num();
    m.SpillRunoffCoef = r.numF();
    m.SpillRainA = r.num();
    m.SpillRainB = r.num();
    m.SpillRainN = r.numF();
    m.SpillRainM = r.numF();
    m.SpillFreeboard = r.numF();
    m.SpillWeirCoef = r.numF();
    m.SpillTopLevel = r.numF();
    m.SpillCrestLevel = r.numF();
    m.SpillCurvePoint = r.numI();
    if (OwnFile(place)) {
        if (v >= kKouzibakiHasFormForm) m.SpillFormulaForm = r.numI();
    } else {
        m.SpillwayL = r.numF();
        m.SpillwayH = r.numF();
        m.SpillwayS = r.numF();
    }
}

namespace {

// A stored tool input that must be above 0: 0 (unset) when it is not.
template <class T>
void UnsetUnlessPositive(T& v)
{
    if (!(v > 0)) v = 0;
}

}  // namespace

void Kyod1SettingsWrite(Model& m, RecordWriter& w, float place)
{
    w.num(m.SynthMethod).num(m.IntensityToolMaxDuration).num(m.IntensityToolSplitDuration);
    w.num(m.IntensityToolA1).num(m.IntensityToolB1).num(m.IntensityToolN1).num(m.IntensityToolM1);
    w.num(m.IntensityToolA2).num(m.IntensityToolB2).num(m.IntensityToolN2).num(m.IntensityToolM2);
    w.num(m.IntensityToolPitch).num(m.IntensityUnitConvert).endLine();
    if (!OwnFile(place)) w.num(m.IntensityToolA).num(m.IntensityToolB).str(m.SynthExpText).endLine();
}

void Kyod1SettingsRead(Model& m, RecordReader& r, float place)
{
    m.SynthMethod = r.numI();
    m.IntensityToolMaxDuration = r.num();
    m.IntensityToolSplitDuration = r.num();
    m.IntensityToolA1 = r.num();
    m.IntensityToolB1 = r.num();
    m.IntensityToolN1 = r.num();
    m.IntensityToolM1 = r.num();
    m.IntensityToolA2 = r.num();
    m.IntensityToolB2 = r.num();
    m.IntensityToolN2 = r.num();
    m.IntensityToolM2 = r.num();
    m.IntensityToolPitch = r.num();
    m.IntensityUnitConvert = r.numI();
    if (!OwnFile(place)) {
        m.IntensityToolA = r.num();
        m.IntensityToolB = r.num();
        m.SynthExpText = r.str();
        return;
    }
    // The own file holds inputs the tool checked before it stored them: a value that must be above
    // 0 and is not counts as unset, so the tool's load gives it its default (b may be anything).
    for (double* v : {&m.IntensityToolMaxDuration, &m.IntensityToolSplitDuration, &m.IntensityToolA1, &m.IntensityToolN1,
                      &m.IntensityToolM1, &m.IntensityToolA2, &m.IntensityToolN2, &m.IntensityToolM2,
                      &m.IntensityToolPitch})
        UnsetUnlessPositive(*v);
    UnsetUnlessPositive(m.SynthMethod);
    UnsetUnlessPositive(m.IntensityUnitConvert);
}

void Kyod2SettingsWrite(Model& m, RecordWriter& w, float place)
{
    w.num(m.IntensityUnitConvert).num(m.IntensityToolMaxDuration).num(m.IntensityToolA).num(m.IntensityToolB);
    w.num(m.IntensityToolN).num(m.IntensityToolM).num(m.IntensityToolPitch).endLine();
    if (!OwnFile(place)) w.num(m.IntensityToolConvA).num(m.IntensityToolConvB).str(m.ConvExpText).endLine();
}

void Kyod2SettingsRead(Model& m, RecordReader& r, float place)
{
    m.IntensityUnitConvert = r.numI();
    m.IntensityToolMaxDuration = r.num();
    m.IntensityToolA = r.num();
    m.IntensityToolB = r.num();
    m.IntensityToolN = r.num();
    m.IntensityToolM = r.num();
    m.IntensityToolPitch = r.num();
    if (!OwnFile(place)) {
        m.IntensityToolConvA = r.num();
        m.IntensityToolConvB = r.num();
        m.ConvExpText = r.str();
        return;
    }
    // As for KE-KYOD1: checked inputs, so a value not above 0 counts as unset (b may be anything).
    for (double* v : {&m.IntensityToolMaxDuration, &m.IntensityToolA, &m.IntensityToolN, &m.IntensityToolM,
                      &m.IntensityToolPitch})
        UnsetUnlessPositive(*v);
    UnsetUnlessPositive(m.IntensityUnitConvert);
}

// ---- Tool records ----------------------------------------------------------------------------

void KanbnRecWrite(Model& m, RecordWriter& w, float place)
{
    const int16_t n = CountToWrite(m.KanbenFacilityRows, kKanbenRows);
    w.str(kKanbenTag).num(m.KanbenFileVersion).str(m.KanbenTitle).str(m.KanbenOfficeName).num(m.KanbenArea);
    w.num(m.KanbenCoefF).num(m.KanbenA).num(m.KanbenB).num(m.KanbenN).num(m.KanbenDuration).num(m.KanbenQc);
    w.num(m.KanbenZ).num(n).num(m.KanbenKind).num(m.KanbenSite).num(m.KanbenM).num(m.KanbenInfilPondArea);
    w.num(m.KanbenInfilK).num(m.KanbenTiUnit).num(m.KanbenOffTpch).endLine();
    for (int i = 1; i <= n; ++i) {
        w.num(m.KanbenRowZone(i)).num(m.KanbenSubCoef(i)).num(m.KanbenSubBasinQ(i)).num(m.KanbenSubTrenchQ(i));
        w.num(m.KanbenSubBasinN(i)).num(m.KanbenSubTrenchN(i)).endLine();
    }
    for (int i = 1; i <= n; ++i) {
        w.str(m.KanbenFacilityName(i)).num(m.KanbenFacArea(i)).num(m.KanbenFacVolume(i)).num(m.KanbenFacQ(i));
        w.num(m.KanbenFacRc(i)).endLine();
    }
    w.num(m.KanbenCoefF1).num(m.KanbenCoefF2).endLine();
    w.num(m.KanbenStd).num(m.KanbenAreaInside).num(m.KanbenAreaOutside).num(m.KanbenAreaDirect);
    w.num(m.KanbenDuration).num(m.KanbenA50).num(m.KanbenA1y).num(m.KanbenA100).num(m.KanbenB50);
    w.num(m.KanbenB1y).num(m.KanbenB100).num(m.KanbenN50).num(m.KanbenN1y).num(m.KanbenN100).num(m.KanbenM50);
    w.num(m.KanbenM1y).num(m.KanbenM100).num(m.KanbenHeadH).num(m.KanbenOverflowHh).num(m.KanbenSpillB0);
    w.num(m.KanbenSpillB1).num(m.KanbenTiUnit).endLine();
    w.num(m.DrainArea).num(m.DrainCoefC).num(m.DrainOrificeArea).num(m.DrainH1(1)).num(m.DrainH2).endLine();
    if (OwnFile(place)) w.num(m.KanbenFormulaForm).num(m.FcFormula).endLine();
}

void KanbnRecRead(Model& m, RecordReader& r, float place)
{
    m.KanbenFileTag = r.str();
    m.KanbenFileVersion = r.numF();
    m.KanbenTitle = r.str();
    m.KanbenOfficeName = r.str();
    m.KanbenArea = r.num();
    m.KanbenCoefF = r.numF();
    m.KanbenA = r.num();
    m.KanbenB = r.num();
    m.KanbenN = r.numF();
    m.KanbenDuration = r.numF();
    m.KanbenQc = r.numF();
    m.KanbenZ = r.numF();
    m.KanbenFacilityRows = ReadCount(r, kKanbenRows, "KanbenFacilityRows");
    m.KanbenKind = r.numI();
    m.KanbenSite = r.numI();
    m.KanbenM = r.numF();
    m.KanbenInfilPondArea = r.num();
    m.KanbenInfilK = r.numF();
    m.KanbenTiUnit = r.numI();
    m.KanbenOffTpch = r.numF();
    ReadKanbenSubRows(m, r);
    ReadKanbenFacilityRows(m, r);
    m.KanbenCoefF1 = r.numF();
    m.KanbenCoefF2 = r.numF();
    ReadKanbenStandardLine(m, r);
    ReadKanbenDrainLine(m, r);
    if (OwnFile(place)) {
        m.KanbenFormulaForm = r.numI();
        m.FcFormula = r.numI();
    }
}

void TaisaRecWrite(Model& m, RecordWriter& w, float /*place*/)
{
    const int16_t items = CountToWrite(m.SedimentItemCount, kTaisaItemNames);
    const int16_t years = CountToWrite(m.SedimentYears, kTaisaYears);
    // Areas exist for the first kTaisaAreaItems items only.
    const int16_t areaItems = years > 0 ? std::min<int16_t>(items, kTaisaAreaItems) : items;
    w.str(kTaisaTag).num(m.TaisaFileVersion).str(m.TaisaTitle).str(m.TaisaOfficeName).num(m.SedimentMethod);
    w.num(areaItems).num(years).num(m.SedimentDevYears).endLine();
    for (int i = 1; i <= areaItems; ++i) w.str(m.TaisaAreaName(i)).num(m.TaisaUnitVolume(i)).endLine();
    for (int i = 1; i <= areaItems; ++i)
        for (int y = 1; y <= years; ++y) w.num(m.TaisaArea(i, y)).endLine();
}

void TaisaRecRead(Model& m, RecordReader& r, float /*place*/)
{
    m.TaisaFileTag = r.str();
    m.TaisaFileVersion = r.numF();
    m.TaisaTitle = r.str();
    m.TaisaOfficeName = r.str();
    m.SedimentMethod = r.numI();
    ReadTaisaCounts(m, r);
    m.SedimentDevYears = r.numI();
    ReadTaisaTables(m, r);
}

void SintoRecWrite(Model& m, RecordWriter& w, float place)
{
    const int16_t n = CountToWrite(m.InfilTestRows, kSintoTestRows);
    w.str(kSintoTag).num(m.SintoFileVersion).str(m.SintoTitle).str(m.SintoOfficeName).num(m.InfilTestKind);
    w.num(n).num(m.A15Mode).endLine();
    for (int i = 1; i <= n; ++i)
        w.num(m.SintoTestArea(i)).num(m.SintoTestDepth(i)).num(m.SintoTestQ(i)).num(m.InfilTestTemp(i)).endLine();
    w.num(m.SintoK1).num(m.SintoK2).num(m.SintoK3).num(m.SintoK4).num(m.SintoK5).num(m.SintoAlpha).num(m.SintoHD);
    w.num(m.SintoAP).endLine();
    w.num(m.InfilFacilityShape).num(m.SintoTrenchWidth).num(m.InfilSideOn).num(m.InfilTrenchNear(1));
    w.num(m.SintoCylDiameter).num(m.SintoLambda).endLine();
    w.num(m.SintoSo).num(m.SintoCatchArea).num(m.SintoCoefF).num(m.SintoInfilArea).num(m.SintoAnnualRain);
    w.num(m.SintoServiceLife).endLine();
    for (int k = 0; k < kSintoReservedInts; ++k) w.num(int16_t{0});
    for (int k = 0; k < kSintoReservedSinglesBefore; ++k) w.num(0.0f);
    w.num(m.SintoA15).num(m.SintoK2Input);
    for (int k = 0; k < kSintoReservedSinglesAfter; ++k) w.num(0.0f);
    for (int k = 0; k < kSintoReservedDoubles; ++k) w.num(0.0);
    for (int k = 0; k < kSintoReservedStrings; ++k) w.str("");
    w.endLine();
    if (!OwnFile(place)) w.num(m.SintoQD).endLine();
}

void SintoRecRead(Model& m, RecordReader& r, float place)
{
    m.SintoFileTag = r.str();
    m.SintoFileVersion = r.numF();
    m.SintoTitle = r.str();
    m.SintoOfficeName = r.str();
    ReadSintoBody(m, r);
    ReadSintoReservedLine(m, r);
    if (!OwnFile(place)) m.SintoQD = r.num();
}

void RitRecWrite(Model& m, RecordWriter& w, float place)
{
    m.RitVersion = kRitRecordVersion;
    const int16_t durations = CountToWrite(m.RitDurationCount, kRitDurations);
    const int16_t years = CountToWrite(m.RitYearCount, kRitYears);
    w.num(m.RitVersion).str(kRitTag).endLine();
    w.num(m.RitMethod).num(m.IntensityFormulaType).num(m.RitThomasPoints).num(m.RitThomasTopN);
    w.num(m.RitYearPlusOne).endLine();
    w.num(durations).num(years).endLine();
    for (int d = 1; d <= durations; ++d) w.num(m.RitDurations(d)).endLine();
    for (int d = 1; d <= durations; ++d)
        for (int y = 1; y <= years; ++y) w.str(m.RitDates(d, y)).num(m.RitRain(d, y)).endLine();
    w.num(m.RitCalendar).num(m.RitDurationUnit).str(m.RitTitle).str(m.RitOffice).num(m.RitPlotting).endLine();
    if (!OwnFile(place)) {
        w.num(m.RitAdoptYears).num(m.RitAdoptIndex).num(m.RitAdoptA).num(m.RitAdoptB).str(m.RitAdoptN);
        w.endLine();
    }
}

void RitRecRead(Model& m, RecordReader& r, float place)
{
    m.RitVersion = r.numF();
    m.FileTag = r.str();
    ReadRitOptions(m, r);
    ReadRitSeries(m, r);
    m.RitPlotting = r.numF();
    if (!OwnFile(place)) {
        m.RitAdoptYears = r.numF();
        m.RitAdoptIndex = r.numF();
        m.RitAdoptA = r.numF();
        m.RitAdoptB = r.numF();
        m.RitAdoptN = r.str();
    }
}

// ---- Own files of the tools ------------------------------------------------------------------

std::string ToolSettingsPath(const Model& m, ToolFile f)
{
    return m.DataFolder + "/" + kToolSystemData + "/" + SettingsFileName(f);
}

bool ToolSettingsSave(Model& m, ToolFile f)
{
    RecordWriter w;
    SettingsWriter(f)(m, w, kPlaceOwnFile);
    const fs::path target = ToolSettingsPath(m, f);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    return WriteFileAtomically(target, w.bytes());
}

bool ToolSettingsLoad(Model& m, ToolFile f, Prompt& prompt)
{
    const std::string name = SettingsFileName(f);
    const auto file = FindEntryIgnoringCase(fs::path(m.DataFolder) / kToolSystemData, name);
    if (!file) return false;
    const auto bytes = ReadWholeFile(*file);
    if (!bytes) return false;

    const ToolRecords saved = m;
    const OutsideValues outside = OutsideValues::of(m);
    try {
        if (f == ToolFile::Kouzibaki) {
            RecordReader head(*bytes);
            if (head.numF() > kKouzibakiBlockVersion) {
                Refuse(prompt, name, kToolNewerVersion);
                return false;
            }
        }
        RecordReader r(*bytes);
        SettingsReader(f)(m, r, kPlaceOwnFile);
        return true;
    } catch (const RecordError&) {
    } catch (const VbSubscriptError&) {
    } catch (const VbOverflow&) {
    }
    static_cast<ToolRecords&>(m) = saved;
    outside.restore(m);
    Refuse(prompt, name, kToolSettingsUnreadable);
    return false;
}

bool ToolRecordSave(Model& m, ToolRecord k, const std::string& path)
{
    RecordWriter w;
    switch (k) {
    case ToolRecord::Kanbn:
        m.KanbenFileVersion = kKanbenRecordVersion;
        KanbnRecWrite(m, w, kPlaceOwnFile);
        break;
    case ToolRecord::Taisa:
        m.TaisaFileVersion = kTaisaRecordVersion;
        TaisaRecWrite(m, w, kPlaceOwnFile);
        break;
    case ToolRecord::Sinto:
        m.SintoFileVersion = kSintoRecordVersion;
        SintoRecWrite(m, w, kPlaceOwnFile);
        break;
    case ToolRecord::Rit:
        RitRecWrite(m, w, kPlaceOwnFile);
        break;
    }
    return WriteFileAtomically(path, w.bytes());
}

ToolRecordOutcome ToolRecordRead(Model& m, ToolRecord k, const std::string& path)
{
    std::optional<std::string> bytes;
    if (!path.empty()) bytes = ReadWholeFile(path);
    if (!bytes) return ToolRecordOutcome::Missing;
    try {
        LoadOutcome outcome = LoadOutcome::Read;
        switch (k) {
        case ToolRecord::Kanbn: outcome = LoadKanbenFile(m, *bytes); break;
        case ToolRecord::Taisa: outcome = LoadTaisaFile(m, *bytes); break;
        case ToolRecord::Sinto: outcome = LoadSintoFile(m, *bytes); break;
        case ToolRecord::Rit: outcome = LoadRitFile(m, *bytes); break;
        }
        switch (outcome) {
        case LoadOutcome::Read: return ToolRecordOutcome::Read;
        case LoadOutcome::OtherKind: return ToolRecordOutcome::OtherKind;
        case LoadOutcome::Newer: return ToolRecordOutcome::Newer;
        }
    } catch (const RecordError&) {
    } catch (const VbSubscriptError&) {
    } catch (const VbOverflow&) {
    }
    return ToolRecordOutcome::Unreadable;
}

bool ToolRecordLoad(Model& m, ToolRecord k, const std::string& path, Prompt& prompt)
{
    const std::string& sentence = k == ToolRecord::Kanbn   ? kKanbenNotData
                                  : k == ToolRecord::Taisa ? kTaisaNotData
                                  : k == ToolRecord::Sinto ? kSintoNotData
                                                           : kRitNotData;
    const std::string shown = k == ToolRecord::Rit ? path : FileNamePart(path);

    const ToolRecords saved = m;
    const OutsideValues outside = OutsideValues::of(m);
    auto refuse = [&](const std::string& text, bool clearTitle) {
        static_cast<ToolRecords&>(m) = saved;
        outside.restore(m);
        if (clearTitle) {
            switch (k) {
            case ToolRecord::Kanbn: m.KanbenTitle.clear(); m.KanbenOfficeName.clear(); break;
            case ToolRecord::Taisa: m.TaisaTitle.clear(); m.TaisaOfficeName.clear(); break;
            case ToolRecord::Sinto: m.SintoTitle.clear(); m.SintoOfficeName.clear(); break;
            case ToolRecord::Rit: break;
            }
        }
        Refuse(prompt, shown, text);
        return false;
    };

    switch (ToolRecordRead(m, k, path)) {
    case ToolRecordOutcome::Read: return true;
    case ToolRecordOutcome::OtherKind: return refuse(sentence, false);
    case ToolRecordOutcome::Newer: return refuse(kToolNewerVersion, false);
    case ToolRecordOutcome::Missing:
    case ToolRecordOutcome::Unreadable: break;
    }
    return refuse(sentence, true);
}

}  // namespace kelvo
