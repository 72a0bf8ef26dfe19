// Older data versions of the project file (see oldversions.h).
#include "core/files/oldversions.h"

#include <cmath>
#include <string>

#include "core/files/paths.h"
#include "core/files/toolblocks.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Outlet kind codes the stand-ins look at.
// Stand-in coefficients of the infiltration kinds, and of an outlet conduit (length m, entry loss,
// Manning roughness).
constexpr float kStandInCwCm = 0.9f;
constexpr double kStandInConduitLength = 5.0;
constexpr float kStandInEntryLoss = 0.5f, kStandInRoughness = 0.025f;
// Stand-ins of the intensity formula of a record up to 2.1.
constexpr int16_t kOldJunctionMinutes = units::kMinutesPerDayInt;
// Exponents stored as n/1000 before divisors existed.
constexpr float kOldExponentScale = 1000.0f;
// Row count in tenths below 2.9.
constexpr int16_t kTenthsLimit = 3277;
constexpr int16_t kTenthsCap = 32760;
// Facility slots of the entered tables and the old layout's three facilities.
constexpr int kSlots = 11;
constexpr int kOldFacilities = 3;
// Reserved fields of the record.
constexpr int kOutletReservedFields = 1;
constexpr int kG14Lines = 5 + 5 + 9 + 9;
constexpr int kGuidelineReservedLead = 2, kGuidelineReservedTail = 4;
constexpr int kTankReservedFields = 1;
constexpr int kPeakCutReservedFields = 19;
// Settings codes.
constexpr int16_t kAreaNoLast = 20;
// Page numbering value that stands for a 0 read.
constexpr int16_t kPageDefault = 1;
// Stage 2 of an old two-stage network.
constexpr int kLowerStage = 2;

bool IsInfiltrationKind(int kind)
{
    return kind == kOutletTrench || (kind >= kOutletInfilPond && kind <= kOutletLargeInfil);
}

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

std::string LeftChars(const std::string& text, std::size_t n)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool lead = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (lead && chars++ == n) return text.substr(0, i);
    }
    return text;
}

// ---- conversions --------------------------------------------------------------------------------

int16_t HqTableRowCountFromTenths(int16_t stored)
{
    if (stored >= kTenthsLimit) return kTenthsCap;
    return CInt(stored * 10.0);
}

bool HqPitchCodeFromPitch(float pitch, int16_t& code)
{
    static constexpr float kPitches[] = {0.1f, 0.05f, 0.02f, 0.01f};
    for (int i = 0; i < 4; ++i) {
        if (pitch == kPitches[i]) {
            code = static_cast<int16_t>(i + 1);
            return true;
        }
    }
    return false;
}

void NormaliseFormulaForms(Model& m)
{
    for (int16_t* form : {&m.FormulaForm, &m.KanbenFormulaForm, &m.SpillFormulaForm, &m.KadoyaFormulaForm})
        if (*form == -1 || *form > kFormulaFormKinki) *form = 0;
}

// ---- pond record groups -------------------------------------------------------------------------

void RainfallLineRead(Model& m, RecordReader& r, int st, int p, float v)
{
    int16_t shape = r.numI();
    if (v < kVerHyetoShape) shape = CInt(shape + 1.0);
    m.HyetoShape(st, p) = shape;
    m.RainDays(st, p) = r.numI();
    m.Rain48(st, p) = r.num();
    m.Rain72(st, p) = r.num();
    if (v >= kVerTiUnit) {
        m.TiUnit(st, p) = r.numI();
        m.TiUnitFactor(st, p) = r.numF();
        m.TiUnitText(st, p) = r.str();
    }
    if (v <= kVerSingleFormula) {
        m.FormulaA1(st, p) = r.num();
        m.FormulaB1(st, p) = r.num();
        m.FormulaN1(st, p) = r.numF();
        m.FormulaCount(st, p) = 1;
        m.FormulaJunction(st, p) = kOldJunctionMinutes;
        m.DurationMode(st, p) = kDurationMode24h;
        m.RainHours(st, p) = units::kHoursPerDayF * m.RainDays(st, p);
    } else if (v >= kVerTwoFormulas) {
        m.DurationMode(st, p) = r.numI();
        m.RainHours(st, p) = r.numF();
        m.RainLong(st, p) = r.num();
        m.FormulaCount(st, p) = r.numI();
        m.FormulaJunction(st, p) = r.numI();
        m.FormulaA1(st, p) = r.num();
        m.FormulaB1(st, p) = r.num();
        m.FormulaN1(st, p) = r.numF();
        m.FormulaA2(st, p) = r.num();
        m.FormulaB2(st, p) = r.num();
        m.FormulaN2(st, p) = r.numF();
    }
    if (v >= kVerAdoptedFormula) {
        m.FormulaAAdopted(st, p) = r.num();
        m.FormulaBAdopted(st, p) = r.num();
        m.FormulaNSynth(st, p) = r.numF();
    }
    if (v >= kVerExponentDivisor) {
        m.FormulaM1(st, p) = r.numF();
        m.FormulaM2(st, p) = r.numF();
        m.FormulaMSynth(st, p) = r.numF();
    } else {
        m.FormulaN1(st, p) *= kOldExponentScale;
        m.FormulaN2(st, p) *= kOldExponentScale;
        m.FormulaNSynth(st, p) *= kOldExponentScale;
        m.FormulaM1(st, p) = kOldExponentScale;
        m.FormulaM2(st, p) = kOldExponentScale;
        m.FormulaMSynth(st, p) = kOldExponentScale;
    }
    m.RecRainEntryCount(st, p) = r.numI();
    m.JisekiPitch(st, p) = r.numF();
    m.PeakPosition(st, p) = r.numF();
    m.PondType(st, p) = r.numI();
    const float levelPitch = r.numF();
    if (v <= kVerLevelPitchCode) HqPitchCodeFromPitch(levelPitch, m.HqPitchCode);
    m.ReturnPeriod(st, p) = r.numI();
    m.RecRainStartDate(st, p) = r.str();
    m.RecRainStartTime(st, p) = r.str();
    m.RecRainEndDate(st, p) = r.str();
    m.RecRainEndTime(st, p) = r.str();
    m.PatternNo = r.numI();
    m.FormulaMerge(st, p) = r.numI();
    m.KouuBairitsu = r.numF();
    // Records from 2.2 to below 2.5 carried the step rainfall of a recorded rainfall after the line.
    if (v >= kVerTwoFormulas && v < kVerExponentDivisor && m.HyetoShape(st, p) == kHyetoShapeRecorded) {
        const int steps = CheckCount(m.PondStepCount(st, p), 0, kMaxPondSteps, "steps");
        SkipFields(r, 2 * steps);
    }
}

void OutletStandIns(Model& m, int st, int p, int k, int c, float v)
{
    const int16_t kind = m.OutletShape(st, p, k, c);
    if (v < kVerCwCm) {
        const float cwcm = IsInfiltrationKind(kind) ? kStandInCwCm : 0.0f;
        m.OutletCw(st, p, k, c) = cwcm;
        m.OutletCm(st, p, k, c) = cwcm;
    }
    if (v < kVerInfilPos) {
        int32_t pos = 0;
        if (kind == kOutletTrench || kind == kOutletCylBasin || kind == kOutletRectBasin) pos = 1;
        if (kind == kOutletLargeInfil) pos = CLng(m.OutletLenN(st, p, k, c));
        m.OutletInfilPos(st, p, k, c) = pos;
    }
    if (v < kVerAddHead) m.OutletAddHead(st, p, k, c) = kAddHeadConsidered;
    if (v < kVerTail) {
        if (kind == kOutletTrapWeir) {
            m.OutletM2(st, p, k, c) = static_cast<float>(m.OutletC1(st, p, k, c));
            m.OutletC1(st, p, k, c) = 0.0;
        }
        if (kind == kOutletRectOrifice || kind == kOutletCircOrifice || kind == kOutletTrapWeir ||
            kind == kOutletRectWeir) {
            if (m.OutletOrificeLen(st, p, k, c) == 0.0) m.OutletOrificeLen(st, p, k, c) = kStandInConduitLength;
            if (m.OutletEntryLoss(st, p, k, c) == 0.0f) m.OutletEntryLoss(st, p, k, c) = kStandInEntryLoss;
            if (m.OutletRoughness(st, p, k, c) == 0.0f) m.OutletRoughness(st, p, k, c) = kStandInRoughness;
        }
    }
    if (v < kVerGuideline && kind == kOutletRectWeir) m.OutletShape(st, p, k, c) = kOutletTrench;
}

namespace {

// The outlet layout of records below 2.1: facilities 1..3 (3 the spillway), case 1 coefficients.
void OldOutletLayoutRead(Model& m, RecordReader& r, int st, int p)
{
    const int cases = m.SectionCaseCount(st, p);
    for (int k = 1; k <= kOldFacilities; ++k) {
        m.OutletSill(st, p, k) = r.num();
        m.OutletC1(st, p, k, 1) = r.num();
        m.OutletC2(st, p, k, 1) = r.numF();
    }
    for (int k = 1; k <= kOldFacilities; ++k) {
        for (int c = 1; c <= cases; ++c) {
            m.OutletShape(st, p, k, c) = r.numI();
            m.OutletDL(st, p, k, c) = r.numF();
            m.OutletBL(st, p, k, c) = r.numF();
        }
    }
    // The case-1 coefficients hold for every case.
    for (int k = 1; k <= m.OutletFacilityCount(st, p); ++k) {
        for (int c = 2; c <= cases; ++c) {
            m.OutletC1(st, p, k, c) = m.OutletC1(st, p, k, 1);
            m.OutletC2(st, p, k, c) = m.OutletC2(st, p, k, 1);
        }
    }
    // Facility 3 was the spillway: it moves to entry 11.
    m.OutletSill(st, p, kSlots) = m.OutletSill(st, p, kOldFacilities);
    m.OutletSill(st, p, kOldFacilities) = 0.0;
    for (int c = 1; c <= kMaxCases; ++c) {
        m.OutletShape(st, p, kSlots, c) = m.OutletShape(st, p, kOldFacilities, c);
        m.OutletDL(st, p, kSlots, c) = m.OutletDL(st, p, kOldFacilities, c);
        m.OutletBL(st, p, kSlots, c) = m.OutletBL(st, p, kOldFacilities, c);
        m.OutletC1(st, p, kSlots, c) = m.OutletC1(st, p, kOldFacilities, c);
        m.OutletC2(st, p, kSlots, c) = m.OutletC2(st, p, kOldFacilities, c);
        m.OutletShape(st, p, kOldFacilities, c) = kOutletRaisedOrifice;
        m.OutletDL(st, p, kOldFacilities, c) = 0.0f;
        m.OutletBL(st, p, kOldFacilities, c) = 0.0f;
        m.OutletC1(st, p, kOldFacilities, c) = 0.0;
        m.OutletC2(st, p, kOldFacilities, c) = 0.0f;
    }
    for (int c = 2; c <= cases; ++c) {
        m.OutletDL(st, p, kSlots, c) = m.OutletDL(st, p, kSlots, 1);
        m.OutletBL(st, p, kSlots, c) = m.OutletBL(st, p, kSlots, 1);
    }
}

}  // namespace

void OutletsRead(Model& m, RecordReader& r, int st, int p, float v)
{
    m.OutletFacilityCount(st, p) = ReadCount(r, 0, kMaxFacilities, "facilities");
    m.SectionCaseCount(st, p) = ReadCount(r, 0, kMaxCases, "cases");
    if (v < kVerHeader) {
        OldOutletLayoutRead(m, r, st, p);
        for (int k = 1; k <= kSlots; ++k)
            for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) OutletStandIns(m, st, p, k, c, v);
        return;
    }
    for (int k = 1; k <= kSlots; ++k) m.OutletSill(st, p, k) = r.num();
    for (int k = 1; k <= kSlots; ++k) {
        for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
            m.OutletShape(st, p, k, c) = r.numI();
            m.OutletDL(st, p, k, c) = r.numF();
            m.OutletBL(st, p, k, c) = r.numF();
            m.OutletC1(st, p, k, c) = r.num();
            m.OutletC2(st, p, k, c) = r.numF();
            if (v >= kVerTag) {
                m.OutletName(st, p, k, c) = r.str();
                m.OutletLenN(st, p, k, c) = r.numF();
                m.OutletM2(st, p, k, c) = r.numF();
            }
            if (v >= kVerCwCm) {
                m.OutletCw(st, p, k, c) = r.numF();
                m.OutletCm(st, p, k, c) = r.numF();
            }
            if (v >= kVerOutletReserved) SkipFields(r, kOutletReservedFields);
            if (v >= kVerInfilPos) m.OutletInfilPos(st, p, k, c) = r.numL();
            if (v >= kVerAddHead) m.OutletAddHead(st, p, k, c) = r.numL();
            if (v >= kVerTail) {
                m.OutletOrificeLen(st, p, k, c) = r.num();
                m.OutletEntryLoss(st, p, k, c) = r.numF();
                m.OutletRoughness(st, p, k, c) = r.numF();
            }
            OutletStandIns(m, st, p, k, c, v);
        }
    }
}

void LevelTablesRead(Model& m, RecordReader& r, int st, int p, float v)
{
    const int entRows = ReadCount(r, 0, kMaxLevelRows, "level rows");
    m.HvEntRowCount(st, p) = static_cast<int16_t>(entRows);
    m.HvInputMode(st, p) = r.numI();
    if (v >= kVerSedimentPitch) {
        m.SedimentRecalcAt(st, p) = r.numI();
        m.HvRecalcPitch(st, p) = r.numF();
    } else {
        m.SedimentRecalcAt(st, p) = kSedimentAtEntered;
        m.HvRecalcPitch(st, p) = 0.0f;
    }
    m.HvEntH.growLast(entRows);
    m.HvEntA.growLast(entRows);
    m.HvEntV.growLast(entRows);
    for (int row = 1; row <= entRows; ++row) {
        m.HvEntH(st, p, row) = r.num();
        m.HvEntA(st, p, row) = r.num();
        m.HvEntV(st, p, row) = r.num();
    }
    if (v >= kVerUsedTable) {
        const int usedRows = ReadCount(r, 0, kMaxLevelRows, "used level rows");
        m.HvUsedRowCount(st, p) = static_cast<int16_t>(usedRows);
        m.SedimentRecalc(st, p) = r.numI();
        m.SedimentVolume(st, p) = r.num();
        m.PitArea(st, p) = r.num();
        m.SedimentLevelArea(st, p) = r.num();
        m.SedimentLevelVolume(st, p) = r.num();
        m.HvUsedH.growLast(usedRows);
        m.HvUsedA.growLast(usedRows);
        m.HvUsedV.growLast(usedRows);
        for (int row = 1; row <= usedRows; ++row) {
            m.HvUsedH(st, p, row) = r.num();
            m.HvUsedA(st, p, row) = r.num();
            m.HvUsedV(st, p, row) = r.num();
        }
        SkipFields(r, kG14Lines);
        return;
    }
    m.HvUsedRowCount(st, p) = m.HvEntRowCount(st, p);
    m.HvUsedH.growLast(entRows);
    m.HvUsedA.growLast(entRows);
    m.HvUsedV.growLast(entRows);
    for (int row = 1; row <= entRows; ++row) {
        m.HvUsedH(st, p, row) = m.HvEntH(st, p, row);
        m.HvUsedA(st, p, row) = m.HvEntA(st, p, row);
        m.HvUsedV(st, p, row) = m.HvEntV(st, p, row);
    }
    m.SedimentRecalc(st, p) = kNoCode;
    m.SedimentVolume(st, p) = 0.0;
    m.PitArea(st, p) = 0.0;
    m.SedimentLevelArea(st, p) = 0.0;
    m.SedimentLevelVolume(st, p) = 0.0;
    m.GuidelineInfiltration = kGuidelineSimpleSheet;
    m.CircularOrificeCalc = kCircularAsSquare;
    for (int row = 1; row <= kMaxBasinRows; ++row) m.BasinRowZone(st, p, row) = kBasinZoneDirect;
}

void BasinTotalsRead(Model& m, RecordReader& r, int st, int p, float v)
{
    if (v < kVerInfilZones) {
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        m.CircularOrificeCalc = kCircularAsSquare;
        for (int row = 1; row <= kMaxBasinRows; ++row) m.BasinRowZone(st, p, row) = kBasinZoneDirect;
        m.AreaInfilZone(st, p) = 0.0;
        m.CoefInfilZone(st, p) = 0.0f;
        m.AreaDirectZone(st, p) = m.AreaTotal(st, p);
        m.CoefDirectZone(st, p) = m.CoefTotal(st, p);
        return;
    }
    m.InfilTableKind(st, p) = r.numI();
    m.AreaInfilZone(st, p) = r.num();
    m.AreaDirectZone(st, p) = r.num();
    m.CoefInfilZone(st, p) = r.numF();
    m.CoefDirectZone(st, p) = r.numF();
    m.BasinInfilQNBasins(st, p) = r.num();
    m.BasinInfilQNTrench(st, p) = r.num();
    m.BasinInfilQNPavement(st, p) = r.num();
    m.BasinInfilNBasins(st, p) = r.num();
    m.BasinInfilNTrench(st, p) = r.num();
    m.BasinInfilNPavement(st, p) = r.num();
    const double fc = r.num(), q = r.num();
    const int16_t cls = m.PondFacilityClass(st, p);
    const bool guidelineFacility = (cls == kFacilityClassInfilType || cls == kFacilityClassMixed) && v >= kVerGuideline && m.GuidelineInfiltration == kGuidelineSheet;
    if (!guidelineFacility) {
        m.BasinInfilFc(st, p) = fc;
        m.BasinInfilQ(st, p) = q;
    }
    m.BasinInfilQNTotal(st, p) = r.num();
    m.BasinVoidAreaTotal(st, p) = r.num();
    m.BasinVoidVolumeTotal(st, p) = r.num();
    m.BasinVoidStorage(st, p) = r.num();
}

void GuidelineValuesRead(Model& m, RecordReader& r, float v)
{
    if (v < kVerGuideline) {
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        m.CircularOrificeCalc = kCircularAsSquare;
        return;
    }
    m.GuidelineInfiltration = r.numI();
    m.CircularOrificeCalc = r.numI();
    SkipFields(r, kGuidelineReservedLead);
    m.PatternAreaName = r.str();
    m.PatternPlaceName = r.str();
    SkipFields(r, kGuidelineReservedTail);
    if (m.PatternPlaceName == "0") m.PatternPlaceName.clear();
    if (m.CircularOrificeCalc == kCodeUnset || m.GuidelineInfiltration == kGuidelineSimpleSheet) m.CircularOrificeCalc = kCircularAsSquare;
}

void BasinRowsRead(Model& m, RecordReader& r, int st, int p, float v)
{
    if (v < kVerInfilZones) return;
    for (int row = 1; row <= m.BasinRowCount(st, p); ++row) {
        m.BasinRowZone(st, p, row) = r.numI();
        m.BasinAreaName(st, p, row) = r.str();
        m.BasinRowQBasins(st, p, row) = r.num();
        m.BasinRowQTrench(st, p, row) = r.num();
        m.BasinRowQPavement(st, p, row) = r.num();
        m.BasinRowNBasins(st, p, row) = r.num();
        m.BasinRowNTrench(st, p, row) = r.num();
        m.BasinRowNPavement(st, p, row) = r.num();
        m.BasinRowQNBasins(st, p, row) = r.num();
        m.BasinRowQNTrench(st, p, row) = r.num();
        m.BasinRowQNPavement(st, p, row) = r.num();
        m.BasinRowQNTotal(st, p, row) = r.num();
        m.BasinVoidArea(st, p, row) = r.numF();
        m.BasinVoidHeight(st, p, row) = r.numF();
        m.BasinVoidPorosity(st, p, row) = r.numF();
        m.BasinRowVoidVolume(st, p, row) = r.num();
        m.BasinRowVoidStorage(st, p, row) = r.num();
        if (v < kVerGuideline) continue;
        m.InfilModel(st, p) = r.numI();
        m.BasinRowUnitVoidTrench(st, p, row) = r.num();
        m.BasinRowUnitVoidBasins(st, p, row) = r.num();
        m.BasinRowUnitVoidPavement(st, p, row) = r.num();
        m.BasinRowVoidTrench(st, p, row) = r.num();
        m.BasinRowVoidBasins(st, p, row) = r.num();
        m.BasinRowVoidPavement(st, p, row) = r.num();
        m.BasinRowHeadTrench(st, p, row) = r.num();
        m.BasinRowHeadBasins(st, p, row) = r.num();
        m.BasinRowHeadPavement(st, p, row) = r.num();
    }
}

void TwoTankSectionRead(Model& m, RecordReader& r, int st, int p, float v)
{
    m.PondKind(st, p) = r.numI();
    const int cases = ReadCount(r, 0, kMaxCases, "inflow-tank cases");
    m.TankCaseCount(st, p) = static_cast<int16_t>(cases);
    for (int c = 1; c <= cases; ++c) {
        m.TankOutletCount(st, p, c) = ReadCount(r, 0, kMaxFacilities, "inflow-tank outlets");
        for (int k = 1; k <= kSlots; ++k) {
            m.TankOutletSill(st, p, k, c) = r.num();
            m.TankOutletKind(st, p, k, c) = r.numI();
            m.TankOutletDL(st, p, k, c) = r.numF();
            m.TankOutletBL(st, p, k, c) = r.numF();
            m.TankOutletC1(st, p, k, c) = r.num();
            m.TankOutletC2(st, p, k, c) = r.numF();
            m.TankOutletName(st, p, k, c) = r.str();
            m.TankOutletLenN(st, p, k, c) = r.numF();
            m.TankOutletM2(st, p, k, c) = r.numF();
            m.TankOutletCw(st, p, k, c) = r.numF();
            m.TankOutletCm(st, p, k, c) = r.numF();
            SkipFields(r, kTankReservedFields);
        }
    }
    m.WeirCoefCase(st, p) = r.numI();
    m.WeirCrest(st, p) = r.numF();
    m.WeirCrestLength(st, p) = r.numF();
    m.WeirWidth(st, p) = r.numF();
    m.StartSectionHWL(st, p) = r.num();
    m.WeirM1(st, p) = r.numF();
    m.WeirN1(st, p) = r.numF();
    m.WeirM2(st, p) = r.numF();
    m.WeirN2(st, p) = r.numF();
    for (int c = 1; c <= cases; ++c) {
        const int rows = ReadCount(r, 0, kMaxTankRows, "inflow-tank level rows");
        m.TankHvCount(st, p, c) = static_cast<int16_t>(rows);
        for (int row = 1; row <= rows; ++row) {
            m.TankHvH(st, p, row, c) = r.num();
            m.TankHvA(st, p, row, c) = r.num();
            m.TankHvV(st, p, row, c) = r.num();
        }
    }
    if (v >= kVerPeakCutMethod) {
        m.PeakCutMethod(st, p) = r.numI();
        SkipFields(r, kPeakCutReservedFields);
    }
}

void SettingsLineRead(Model& m, RecordReader& r)
{
    ReadI(r, m.OrificeRaiseRule);       // 1
    ReadI(r, m.MieFlowFormula);         // 2
    ReadI(r, m.FormulaForm);            // 3
    ReadI(r, m.KanbenStd);              // 4
    ReadI(r, m.RunoffMethod);           // 5
    ReadI(r, m.AreaNo);                 // 6
    ReadI(r, m.MieRainPattern);         // 7
    SkipFields(r, 2);                   // 8-9
    ReadI(r, m.RiverConditions);        // 10
    SkipFields(r, 3);                   // 11-13
    ReadI(r, m.InitStageCount);         // 14
    ReadI(r, m.RiverHeadFormula);       // 15
    SkipFields(r, 6);                   // 16-21
    ReadI(r, m.CalcCutoffCode);         // 22
    SkipFields(r, 1);                   // 23
    ReadI(r, m.PeakCutStd);             // 24
    SkipFields(r, 1);                   // 25
    ReadI(r, m.PeakCutStorageFormula);  // 26
    ReadI(r, m.KanbenFormulaForm);      // 27
    ReadI(r, m.SpillFormulaForm);       // 28
    ReadI(r, m.KadoyaFormulaForm);      // 29
    SkipFields(r, 7);                   // 30-36
    m.PrintPitch = r.numF();
    if (m.MieFlowFormula != kMieFormulaOn) {
        m.MieRainPattern = kMiePatternNotUsed;
    } else {
        if (m.MieRainPattern == kCodeUnset) m.MieRainPattern = kMiePatternUsed;
        if (m.AreaNo < 1 || m.AreaNo > kAreaNoLast) m.AreaNo = 1;
    }
    if (m.RiverHeadFormula == kRiverHeadNone) m.RiverHeadFormula = kRiverHeadSubmergedOrifice;
}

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

void LegacyListRead(ReadValues& rv, RecordReader& r, float v)
{
    const int count = ReadCount(r, 0, kLegacyUpstreamEntries, "listed files");
    rv.LegacyPondCount = static_cast<int16_t>(count);
    for (int j = 1; j <= count; ++j) rv.LegacyUpstreamFiles(j) = r.str();
    for (int j = 1; j <= count; ++j) rv.LegacyUpstreamTimes(j) = v >= kVerExponentDivisor ? r.numF() : 0.0f;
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
    if (n + 2 <= kSlots) m.HydroFileFacilityOut(st, p, n + 2) = static_cast<int16_t>(second);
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
    if (m.StageCount == 1.0f) m.PondFilePath(1, 1) = path;
}

}  // namespace kelvo
