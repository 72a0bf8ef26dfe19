// Older data versions of the project file (see oldversions.h).
#include "core/files/oldversions.h"

#include <cctype>
#include <cmath>
#include <string>

#include "core/files/paths.h"
#include "core/files/recordcheck.h"
#include "core/files/toolblocks.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Row count in tenths below 2.9.
constexpr int16_t kTenthsLimit = 3277;
constexpr int16_t kTenthsCap = 32760;
// Page numbering value that stands for a 0 read.
constexpr int16_t kPageDefault = 1;
// Stage 2 of an old two-stage network.
constexpr int kLowerStage = 2;

// Reads a field as a 16-bit integer into a model value.
void ReadI(RecordReader& r, int16_t& target) { target = r.numI(); }

// C3a: the per-pond line of the network description. The diagram values of a pond beyond the
// allocated tables (the old forms set up two stages after one was allocated) are read and dropped:
// the main window allocates the old network anew and re-reads its ponds.
void PondLineRead(Model& m, RecordReader& r, int st, int p)
{
    m.PondFacilityClass(st, p) = r.numI();
    m.HydroFloodName(st, p) = r.str();
    m.PondFilePath(st, p) = RerootPath(m.ProjectFolder, r.str());
    const double qi = r.num(), qo = r.num(), qs = r.num();
    if (m.PondQiDiagram.inBounds({st, p})) {
        m.PondQiDiagram(st, p) = qi;
        m.PondQoDiagram(st, p) = qo;
        m.PondQsDiagram(st, p) = qs;
    }
    m.PondLinkTime(st, p) = r.numF();
}

// Whether `stored`, the file a project names for pond (1, 1), is a pond file of the pond's own:
// named, not the project's file `path` itself (a project saved under another name or copied names
// its old self), and not a whole project's file (.kel, .kem).
bool NamesOwnPondFile(const std::string& stored, const std::string& path)
{
    if (stored.empty()) return false;
    const std::string file = SplitPath(stored).file;
    if (file.empty() || file == SplitPath(path).file) return false;
    std::string ext = SplitExt(file).file;
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext != "kel" && ext != "kem";
}

// C4: the last results of the tools.
void ToolResultsRead(Model& m, RecordReader& r)
{
    m.RoughVolume = r.num();
    m.TocStoredTime = r.numF();
    m.TaisaPlanVolume = r.num();
    m.OrificeToolShape = r.numI();
    m.SpillAdoptedRow = r.numI();
}

// C5: the tool blocks inside the project file, then the graph line.
void ToolBlocksRead(Model& m, RecordReader& r)
{
    KanbnRecRead(m, r, kPlaceProject);
    TimeSettingsRead(m, r, kPlaceProject);
    OrifisSettingsRead(m, r, kPlaceProject);
    TaisaRecRead(m, r, kPlaceProject);
    KouzibakiSettingsRead(m, r, kPlaceProject);
    RitRecRead(m, r, kPlaceProject);
    Kyod1SettingsRead(m, r, kPlaceProject);
    Kyod2SettingsRead(m, r, kPlaceProject);
    SintoRecRead(m, r, kPlaceProject);
    // each tool judges the values it was brought when it opens
    m.HeldToolsToJudge = kHeldToolsAll;
    m.GraphScaleMode = r.numI();
    m.GraphHourMax = r.numF();
    m.GraphRainMax = r.numF();
    m.GraphLevelMin = r.numF();
    m.GraphLevelMax = r.numF();
    m.GraphFlowMax = r.numF();
}

// Form 1 of the network description (current pond below 2.9): built from the last record's list.
void NetworkFromLegacyList(Model& m, ReadValues& rv, const std::string& path)
{
    rv.LegacyUpstreamCount = static_cast<int16_t>(CheckCount(rv.LegacyPondCount, 0, kMaxUpstream, "upstream ponds"));
    OldNetworkLayout(m, rv.LegacyUpstreamCount);
    m.PondFilePath(kLowerStage, 1) = path;
    for (int j = 1; j <= rv.LegacyUpstreamCount; ++j) {
        m.HydroFloodName(1, j) = m.StageFloodName(j);
        std::string file = RerootPath(m.ProjectFolder, rv.LegacyUpstreamFiles(j));
        if (m.AutoHydroCalc == kHydroCalculated && !file.empty()) file = ReplaceExtension(file, "dat");
        m.PondFilePath(1, j) = file;
        m.PondLinkTime(1, j) = rv.LegacyUpstreamTimes(j);
    }
    rv.NodeClass = kFacilityClassOldLayout;
}

// Form 2 (current pond from 2.9 to below 3.1): the upstream count, the per-pond lines, C4.
void NetworkFromOldLines(Model& m, ReadValues& rv, RecordReader& r)
{
    rv.LegacyUpstreamCount = ReadCount(r, 0, kMaxUpstream, "upstream ponds");
    OldNetworkLayout(m, rv.LegacyUpstreamCount);
    if (rv.LegacyUpstreamCount != 0) {
        PondLineRead(m, r, kLowerStage, 1);
        for (int j = 1; j <= rv.LegacyUpstreamCount; ++j) PondLineRead(m, r, 1, j);
    } else {
        PondLineRead(m, r, 1, 1);
    }
    ToolResultsRead(m, r);
}

// Form 3 (from 3.1): C3 with C3b, C4, and C5..C8 gated on the version of pond 1 of the last stage.
void NetworkFromSlots(Model& m, RecordReader& r)
{
    const int stages = static_cast<int>(Int(m.StageCount));
    const float vLast = m.DataVersion(stages, 1);
    for (int st = 1; st <= stages; ++st) {
        for (int j = 1; j <= kMaxPondsPerStage; ++j) ReadI(r, m.SlotUsed(st, j));
        for (int p = 1; p <= m.PondsPerStage(st); ++p) ReadI(r, m.PondSlot(st, p));
        for (int j = 1; j <= kMaxPondsPerStage; ++j) ReadI(r, m.SlotPond(st, j));
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            PondLineRead(m, r, st, p);
            if (vLast < kVerHydroFileFlags) continue;
            m.HydroFileOut(st, p) = r.numI();
            m.HydroFileEndTime(st, p) = r.numF();
            m.HydroFileCase(st, p) = r.numI();
            const int n = CheckCount(m.OutletFacilityCount(st, p), 0, kMaxFacilities, "facilities");
            for (int k = 1; k <= n; ++k) m.HydroFileFacilityOut(st, p, k) = r.numI();
            UnpackHydroFacilityFlags(m, st, p, n, r.numI());
        }
    }
    ToolResultsRead(m, r);
    if (vLast >= kVerTail) ToolBlocksRead(m, r);
    if (vLast >= kVerPageStart) m.PageNumberStart = r.numI();
    if (vLast >= kVerPageFrom) m.PageNumberFromPage = r.numI();
    if (vLast >= kVerPageStyle) {
        m.PageNumberStyle = r.numI();
        m.PageNumberPosition = r.numI();
    }
    for (int16_t* page : {&m.PageNumberStart, &m.PageNumberFromPage, &m.PageNumberStyle, &m.PageNumberPosition})
        if (*page == 0) *page = kPageDefault;
}

}  // namespace

// ---- reading helpers ----------------------------------------------------------------------------

int CheckCount(double n, int lo, int hi, std::string_view what)
{
    if (!(n >= lo && n <= hi))
        throw RecordError("count of " + std::string(what) + " outside " + std::to_string(lo) + ".." +
                          std::to_string(hi));
    return static_cast<int>(n);
}

int16_t ReadCount(RecordReader& r, int lo, int hi, std::string_view what)
{
    return static_cast<int16_t>(CheckCount(r.numI(), lo, hi, what));
}

int RowsOfCount(double count, int hi, std::string_view what)
{
    if (!(count > 0.0)) return 0;
    return CheckCount(RoundHalfEven(count), 0, hi, what);
}

void SkipFields(RecordReader& r, int n)
{
    for (int i = 0; i < n; ++i) (void)r.str();
}

// ---- conversions --------------------------------------------------------------------------------

int16_t HqTableRowCountFromTenths(int16_t stored)
{
    if (stored >= kTenthsLimit) return kTenthsCap;
    return CInt(stored * 10.0);
}

bool HqPitchCodeFromPitch(float pitch, int16_t& code)
{
    for (std::size_t i = 0; i < kHqPitches.size(); ++i) {
        if (pitch == kHqPitches[i]) {
            code = static_cast<int16_t>(i + 1);
            return true;
        }
    }
    return false;
}

void NormaliseFormulaForms(Model& m)
{
    for (int16_t* form : {&m.FormulaForm, &m.KanbenFormulaForm, &m.SpillFormulaForm, &m.KadoyaFormulaForm})
        if (*form == kFormulaFormUnset || *form > kFormulaFormKinki) *form = kFormulaFormGeneral;
}

// ---- stand-ins ----------------------------------------------------------------------------------

void SettingsFromDefaults(Model& m)
{
    m.PrintPitch = m.DeltaT;
    m.OrificeRaiseRule = m.OrificeRaiseRuleDefault;
    m.MieFlowFormula = m.MieFlowFormulaDefault;
    m.KanbenStd = m.KanbenStdDefault;
    m.RunoffMethod = m.RunoffMethodDefault;
    m.RiverConditions = m.RiverConditionsDefault;
    m.RiverHeadFormula = m.RiverHeadFormulaDefault;
    m.PeakCutStd = m.PeakCutStdDefault;
    m.PeakCutStorageFormula = m.PeakCutStorageFormulaDefault;
    if (m.MieFlowFormulaDefault != kMieFormulaOn)
        m.MieRainPattern = kMiePatternNotUsed;
    else if (m.MieRainPattern == kCodeUnset)
        m.MieRainPattern = kMiePatternUsed;
    NormaliseFormulaForms(m);
}

// ---- network description ------------------------------------------------------------------------

std::string RerootPath(const std::string& folder, const std::string& stored)
{
    if (stored.empty()) return {};
    const PathParts parts = SplitPath(stored);
    return folder + (parts.file.empty() && parts.folder.empty() ? stored : parts.file);
}

std::string ReplaceExtension(const std::string& path, std::string_view ext)
{
    const PathParts parts = SplitExt(path);
    if (parts.folder.empty()) return path + "." + std::string(ext);
    return parts.folder + std::string(ext);
}

void UnpackHydroFacilityFlags(Model& m, int st, int p, int n, int packed)
{
    int first = packed, second = kNoCode;
    if (packed >= 10) {
        second = packed % 10;
        first = (packed - second) / 10;
    }
    m.HydroFileFacilityOut(st, p, n + 1) = CInt(first);
    if (n + 2 <= kOutletSlots) m.HydroFileFacilityOut(st, p, n + 2) = static_cast<int16_t>(second);
}

void OldNetworkLayout(Model& m, int upstream)
{
    if (upstream != 0) {
        m.StageCount = static_cast<float>(kLowerStage);
        m.PondsPerStage(1) = static_cast<int16_t>(upstream);
        m.PondsPerStage(kLowerStage) = 1;
        LayoutStageSlots(m, 1, upstream);
        LayoutStageSlots(m, kLowerStage, 1);
    } else {
        m.StageCount = 1.0f;
        m.PondsPerStage(1) = 1;
        LayoutStageSlots(m, 1, 1);
    }
}

void NetworkDescriptionRead(Model& m, ReadValues& rv, RecordReader& r, const std::string& path,
                            float vCurrent)
{
    for (int st = 1; st <= kMaxStages; ++st) {
        for (int j = 1; j <= kMaxPondsPerStage; ++j) {
            m.SlotUsed(st, j) = 0;
            m.PondSlot(st, j) = 0;
            m.SlotPond(st, j) = 0;
        }
    }
    if (vCurrent < kVerInfilZones)
        NetworkFromLegacyList(m, rv, path);
    else if (vCurrent < kVerRiver)
        NetworkFromOldLines(m, rv, r);
    else
        NetworkFromSlots(m, r);
    // The project's file holds pond (1, 1) of a one-stage network; a pond saved as a pond file of
    // its own keeps it (and its name), as the save that wrote the project left it.
    if (m.StageCount == 1.0f && !(vCurrent >= kVerRiver && NamesOwnPondFile(m.PondFilePath(1, 1), path)))
        m.PondFilePath(1, 1) = path;
}

}  // namespace kelvo
