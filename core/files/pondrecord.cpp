// The pond record "KE-GEN-I" of the project file: one field list, group by group in file order,
// that writes the record and reads it back in every data version.
#include "core/files/pondrecord.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/files/pitch.h"
#include "core/files/lateralblock.h"
#include "core/files/lateralblockclear.h"
#include "core/files/oldversions.h"
#include "core/files/pattern.h"
#include "core/files/readmessages.h"
#include "core/files/recordedrainfields.h"
#include "core/files/recordfields.h"
#include "core/files/riverlevel.h"
#include "core/model/modelalloc.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Facility entries per pond (10 facilities and the spillway, entry 11) and the old layout's three.
constexpr int kFacilityEntries = 11;
constexpr int kOldFacilities = 3;
// Reserved values of the record.
constexpr int kG14Integers = 5, kG14Singles = 5, kG14Doubles = 9, kG14Strings = 9;
constexpr int kGuidelineReservedLead = 2, kGuidelineReservedTail = 4;
constexpr int kPeakCutReservedLongs = 19;
constexpr int kCurvePointValues = 3;             // storage values per modified-RRL curve point

// Stand-in coefficients of the infiltration kinds, and of an outlet conduit (length m, entry loss,
// Manning roughness).
constexpr float kStandInCwCm = 0.9f;
constexpr double kStandInConduitLength = 5.0;
constexpr float kStandInEntryLoss = 0.5f, kStandInRoughness = 0.025f;
// Stand-in of the intensity formula of a record up to 2.1: one formula, its junction at one day.
constexpr int16_t kOldJunctionMinutes = units::kMinutesPerDayInt;
// Exponents stored as n/1000 before divisors existed.
constexpr float kOldExponentScale = 1000.0f;

// Puts CurStage/CurPond on one pond for the life of the object.
class CurrentPond {
public:
    CurrentPond(Model& m, int st, int p) : m_(m), st_(m.CurStage), p_(m.CurPond)
    {
        m.CurStage = static_cast<int16_t>(st);
        m.CurPond = static_cast<int16_t>(p);
    }
    ~CurrentPond()
    {
        m_.CurStage = st_;
        m_.CurPond = p_;
    }
    CurrentPond(const CurrentPond&) = delete;
    CurrentPond& operator=(const CurrentPond&) = delete;

private:
    Model& m_;
    int16_t st_, p_;
};

// ---- G2..G6 ---------------------------------------------------------------------------------------

// G2..G4: counts, identity, basin rows; the early records' calculation pitch (written as 0).
template <class IO>
void HeadFields(IO& io, Model& m, int st, int p, const PondReadContext& ctx)
{
    const float v = io.version();
    // PondStepCount is derived: the writer stores Int(5 x cut-off code x rain hours x 60 / DeltaT) + 1,
    // up to about 2.2 million steps, and the calculation recomputes it and keeps at most
    // kMaxPondSteps of it. Any non-negative count reads, so a legitimate file stays readable, and
    // the model keeps at most kMaxPondSteps, so that nothing is sized beyond the limit for it.
    // Records from 2.2 to below 2.5 may carry that many step rainfalls after the rainfall line (a
    // real count there): they keep the count as read, within the limit.
    const bool countsFields = v >= kVerTwoFormulas && v < kVerExponentDivisor;
    int32_t storedSteps = m.PondStepCount(st, p);
    io.count(storedSteps, 0, countsFields ? kMaxPondSteps : INT32_MAX, "steps");
    if constexpr (IO::reading) m.PondStepCount(st, p) = std::min(storedSteps, kMaxPondSteps);
    io.field(m.HqTableRowCount(st, p));
    if constexpr (IO::reading)
        if (v < kVerInfilZones) m.HqTableRowCount(st, p) = HqTableRowCountFromTenths(m.HqTableRowCount(st, p));
    io.field(m.HvStoredRowCount(st, p)).endLine();

    io.name(m.PondName(st, p), kNameBytesKept).name(m.PondOfficeName(st, p), kNameBytesKept);
    const int basinRows = io.count(m.BasinRowCount(st, p), 0, kMaxBasinRows, "basin rows");
    float pitch = 0.0f;
    io.field(m.AreaTotal(st, p)).field(m.CoefTotal(st, p)).field(m.ArrivalTime(st, p)).field(pitch);
    io.field(m.AllowableQc(st, p)).name(m.PondTypeName(st, p), kNameBytesKept).field(m.SedimentLevel(st, p)).endLine();
    if constexpr (IO::reading) {
        if (v < kVerRiver && m.StageCombinedFlag(st) == kFlagOn) {
            if (!(pitch > 0.0f))
                throw ReadRefusal{kReadStatusRefused, true,
                                  kReadNameHead + ctx.path + kReadPathHead + kReadLineBreak + kReadNotRoutingData};
            if (IsNotMultiple(m.ArrivalTime(st, p), pitch) != 0) pitch = m.ArrivalTime(st, p);
            m.DeltaT = pitch;
        }
        if (ctx.mode == kReadModeFull)
            m.InputCaption = m.InputCaptionHead + "【" + m.PondTypeName(st, p) + "】 " + m.ProjectFileTitle;
    }

    for (int r = 1; r <= basinRows; ++r)
        io.field(m.BasinRowArea(st, p, r)).field(m.BasinRowCoef(st, p, r)).endLine();
}

// G5, the rainfall line, with the older forms: no ti unit below 2.225; up to 2.1 one formula; between
// 2.1 and 2.2 no formula; no adopted formula below 2.21; below 2.5 the exponents n x 1000 and no
// divisors; below 2.6 HyetoShape one lower; up to 2.8 the level pitch sets HqPitchCode (the field
// is written as DischargePitch and never read back into it).
template <class IO>
void RainfallLineFields(IO& io, Model& m, int st, int p)
{
    const float v = io.version();
    io.field(m.HyetoShape(st, p));
    if constexpr (IO::reading)
        if (v < kVerHyetoShape) m.HyetoShape(st, p) = CInt(m.HyetoShape(st, p) + 1.0);
    io.field(m.RainDays(st, p)).field(m.Rain48(st, p)).field(m.Rain72(st, p));
    if (v >= kVerTiUnit) {
        io.field(m.TiUnit(st, p)).field(m.TiUnitFactor(st, p)).field(m.TiUnitText(st, p));
    } else if constexpr (IO::reading) {
        // before the unit was stored every formula took t in minutes (a factor of 0 would rain nothing)
        m.TiUnit(st, p) = kTiUnitMinutes;
        m.TiUnitFactor(st, p) = 1.0f;
        m.TiUnitText(st, p) = kTiUnitMinutesText;
    }
    if (v <= kVerSingleFormula) {
        io.field(m.FormulaA1(st, p)).field(m.FormulaB1(st, p)).field(m.FormulaN1(st, p));
        if constexpr (IO::reading) {
            m.FormulaCount(st, p) = 1;
            m.FormulaJunction(st, p) = kOldJunctionMinutes;
            m.DurationMode(st, p) = kDurationMode24h;
            m.RainHours(st, p) = units::kHoursPerDayF * m.RainDays(st, p);
        }
    } else if (v >= kVerTwoFormulas) {
        io.field(m.DurationMode(st, p)).field(m.RainHours(st, p)).field(m.RainLong(st, p));
        io.field(m.FormulaCount(st, p)).field(m.FormulaJunction(st, p));
        io.field(m.FormulaA1(st, p)).field(m.FormulaB1(st, p)).field(m.FormulaN1(st, p));
        io.field(m.FormulaA2(st, p)).field(m.FormulaB2(st, p)).field(m.FormulaN2(st, p));
    }
    if (v >= kVerAdoptedFormula)
        io.field(m.FormulaAAdopted(st, p)).field(m.FormulaBAdopted(st, p)).field(m.FormulaNSynth(st, p));
    if (v >= kVerExponentDivisor) {
        io.field(m.FormulaM1(st, p)).field(m.FormulaM2(st, p)).field(m.FormulaMSynth(st, p));
    } else if constexpr (IO::reading) {
        m.FormulaN1(st, p) *= kOldExponentScale;
        m.FormulaN2(st, p) *= kOldExponentScale;
        m.FormulaNSynth(st, p) *= kOldExponentScale;
        m.FormulaM1(st, p) = kOldExponentScale;
        m.FormulaM2(st, p) = kOldExponentScale;
        m.FormulaMSynth(st, p) = kOldExponentScale;
    }
    io.field(m.RecRainEntryCount(st, p)).field(m.JisekiPitch(st, p)).field(m.PeakPosition(st, p));
    io.field(m.PondType(st, p));
    float levelPitch = m.DischargePitch(st, p);
    io.field(levelPitch);
    if constexpr (IO::reading)
        if (v <= kVerLevelPitchCode) HqPitchCodeFromPitch(levelPitch, m.HqPitchCode);
    io.field(m.ReturnPeriod(st, p));
    io.field(m.RecRainStartDate(st, p)).field(m.RecRainStartTime(st, p));
    io.field(m.RecRainEndDate(st, p)).field(m.RecRainEndTime(st, p));
    io.field(m.PatternNo).field(m.FormulaMerge(st, p)).field(m.KouuBairitsu).endLine();
    // Records from 2.2 to below 2.5 carried the step rainfall of a recorded rainfall after the line.
    if (v >= kVerTwoFormulas && v < kVerExponentDivisor && m.HyetoShape(st, p) == kHyetoShapeRecorded)
        io.unused(2 * RecordCountIn(m.PondStepCount(st, p), 0, kMaxPondSteps, "steps"));
}

// G5 and G6: the rainfall line, then the recorded rainfall rows (sized, and labelled per step, by
// the reader).
template <class IO>
void RainfallFields(IO& io, Model& m, int st, int p, const PondReadContext& ctx)
{
    const float v = io.version();
    RainfallLineFields(io, m, st, p);
    if constexpr (IO::reading) {
        if (ctx.singleRecord || v <= kVerLevelPitchCode) FacilityClassFromType(m, st, p);
        FormulaMergeDefault(m, st, p);
    }
    if (m.HyetoShape(st, p) != kHyetoShapeRecorded) return;
    int rows = m.RecRainEntryCount(st, p);
    if constexpr (IO::reading) rows = RecRainRowsPrepare(m, st, p, ctx.mode);
    RecordedRainRowFields(io, m.RecRainValues, m.RecRainDates, m.RecRainTimes, st, p, rows);
    if constexpr (IO::reading) {
        RecRainRowsFinish(m, st, p, rows, ctx.mode);
        if (v < kVerTail) {
            m.MieRainPattern = kCodeUnset;
            RecRainSeriesRebuild(m, st, p);
        }
    }
}

// ---- G7..G9 ---------------------------------------------------------------------------------------

// The stand-ins of facility (k, c) of a record of version v, after its lines were read: below 3.54
// Cw = Cm = 0.9 for the infiltration kinds, else 0; below 4.52 the infiltration position; below
// 6.02 the added head 1; below 3.3 kind 7 takes its side slope from C1 and the orifices and weirs
// get the conduit stand-ins where those are 0; last, below 3.53, kind 8 becomes 5.
void OutletStandIns(Model& m, int st, int p, int k, int c, float v)
{
    const int16_t kind = m.OutletShape(st, p, k, c);
    if (v < kVerCwCm) {
        const float cwcm = IsStoringInfiltrationKind(kind) ? kStandInCwCm : 0.0f;
        m.OutletCw(st, p, k, c) = cwcm;
        m.OutletCm(st, p, k, c) = cwcm;
    }
    if (v < kVerInfilPos) {
        int32_t pos = 0;
        if (kind == kOutletTrench || kind == kOutletCylBasin || kind == kOutletRectBasin) pos = kInfilPosAllAndBottom;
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

// The outlet layout of records below 2.1: facilities 1..3 (3 the spillway) with the case-1
// coefficients, which hold for every case; facility 3 then moves to entry 11.
template <class IO>
void OldOutletFields(IO& io, Model& m, int st, int p, int cases)
{
    for (int k = 1; k <= kOldFacilities; ++k)
        io.field(m.OutletSill(st, p, k)).field(m.OutletC1(st, p, k, 1)).field(m.OutletC2(st, p, k, 1));
    for (int k = 1; k <= kOldFacilities; ++k)
        for (int c = 1; c <= cases; ++c)
            io.field(m.OutletShape(st, p, k, c)).field(m.OutletDL(st, p, k, c)).field(m.OutletBL(st, p, k, c));
    if constexpr (IO::reading) {
        for (int k = 1; k <= m.OutletFacilityCount(st, p); ++k) {
            for (int c = 2; c <= cases; ++c) {
                m.OutletC1(st, p, k, c) = m.OutletC1(st, p, k, 1);
                m.OutletC2(st, p, k, c) = m.OutletC2(st, p, k, 1);
            }
        }
        const int f = kOldFacilities, s = kFacilityEntries;
        m.OutletSill(st, p, s) = m.OutletSill(st, p, f);
        m.OutletSill(st, p, f) = 0.0;
        for (int c = 1; c <= kMaxCases; ++c) {
            m.OutletShape(st, p, s, c) = m.OutletShape(st, p, f, c);
            m.OutletDL(st, p, s, c) = m.OutletDL(st, p, f, c);
            m.OutletBL(st, p, s, c) = m.OutletBL(st, p, f, c);
            m.OutletC1(st, p, s, c) = m.OutletC1(st, p, f, c);
            m.OutletC2(st, p, s, c) = m.OutletC2(st, p, f, c);
            m.OutletShape(st, p, f, c) = 0;
            m.OutletDL(st, p, f, c) = 0.0f;
            m.OutletBL(st, p, f, c) = 0.0f;
            m.OutletC1(st, p, f, c) = 0.0;
            m.OutletC2(st, p, f, c) = 0.0f;
        }
        for (int c = 2; c <= cases; ++c) {
            m.OutletDL(st, p, s, c) = m.OutletDL(st, p, s, 1);
            m.OutletBL(st, p, s, c) = m.OutletBL(st, p, s, 1);
        }
        for (int k = 1; k <= kFacilityEntries; ++k)
            for (int c = 1; c <= cases; ++c) OutletStandIns(m, st, p, k, c, io.version());
    }
}

// G7..G9: the outlet facilities, every entry 1..11 whatever OutletFacilityCount is, all cases of
// an entry before the next entry; each field from the version that has it.
template <class IO>
void OutletFields(IO& io, Model& m, int st, int p, const PondReadContext& ctx)
{
    const float v = io.version();
    io.count(m.OutletFacilityCount(st, p), 0, kMaxFacilities, "facilities");
    const int cases = io.count(m.SectionCaseCount(st, p), 0, kMaxCases, "cases");
    io.endLine();
    if (v < kVerHeader) {
        OldOutletFields(io, m, st, p, cases);
    } else {
        for (int k = 1; k <= kFacilityEntries; ++k) io.field(m.OutletSill(st, p, k)).endLine();
        for (int k = 1; k <= kFacilityEntries; ++k) {
            for (int c = 1; c <= cases; ++c) {
                io.field(m.OutletShape(st, p, k, c)).field(m.OutletDL(st, p, k, c)).field(m.OutletBL(st, p, k, c));
                io.field(m.OutletC1(st, p, k, c)).field(m.OutletC2(st, p, k, c));
                if (v >= kVerTag)
                    io.name(m.OutletName(st, p, k, c), kFacilityNameBytes).field(m.OutletLenN(st, p, k, c)).field(m.OutletM2(st, p, k, c));
                if (v >= kVerCwCm) io.field(m.OutletCw(st, p, k, c)).field(m.OutletCm(st, p, k, c));
                if (v >= kVerOutletReserved) io.unused(1);
                if (v >= kVerInfilPos) io.field(m.OutletInfilPos(st, p, k, c));
                if (v >= kVerAddHead) io.field(m.OutletAddHead(st, p, k, c));
                io.endLine();
                if (v >= kVerTail) {
                    io.field(m.OutletOrificeLen(st, p, k, c)).field(m.OutletEntryLoss(st, p, k, c));
                    io.field(m.OutletRoughness(st, p, k, c)).endLine();
                }
                if constexpr (IO::reading) OutletStandIns(m, st, p, k, c, v);
            }
        }
    }
    if constexpr (IO::reading)
        if (ctx.mode == kReadModeFull) OutletRoutingCopy(m, st, p);
}

// ---- G10..G17 -------------------------------------------------------------------------------------

// Level rows 1..rows of one level-area-volume table (grown to hold them when read).
template <class IO, class Table>
void LevelRowFields(IO& io, Table& h, Table& a, Table& vol, int st, int p, int rows)
{
    if constexpr (IO::reading) {
        h.growLast(rows);
        a.growLast(rows);
        vol.growLast(rows);
    }
    for (int r = 1; r <= rows; ++r) io.field(h(st, p, r)).field(a(st, p, r)).field(vol(st, p, r)).endLine();
}

// G10..G14: the entered and the used level tables and the reserved lines. Below 2.51
// SedimentRecalcAt 1 and HvRecalcPitch 0; below 2.8 the used table is the entered one, with
// SedimentRecalc 2, the sediment values 0, GuidelineInfiltration and CircularOrificeCalc 1 and every
// basin row in zone 2.
template <class IO>
void LevelTableFields(IO& io, Model& m, int st, int p, const PondReadContext& ctx)
{
    const float v = io.version();
    const int entRows = io.count(m.HvEntRowCount(st, p), 0, kMaxLevelRows, "level rows");
    io.field(m.HvInputMode(st, p));
    if (v >= kVerSedimentPitch) {
        io.field(m.SedimentRecalcAt(st, p)).field(m.HvRecalcPitch(st, p));
    } else if constexpr (IO::reading) {
        m.SedimentRecalcAt(st, p) = kSedimentAtEntered;
        m.HvRecalcPitch(st, p) = 0.0f;
    }
    io.endLine();
    LevelRowFields(io, m.HvEntH, m.HvEntA, m.HvEntV, st, p, entRows);
    if (v >= kVerUsedTable) {
        const int usedRows = io.count(m.HvUsedRowCount(st, p), 0, kMaxLevelRows, "used level rows");
        io.field(m.SedimentRecalc(st, p)).field(m.SedimentVolume(st, p)).field(m.PitArea(st, p));
        io.field(m.SedimentLevelArea(st, p)).field(m.SedimentLevelVolume(st, p)).endLine();
        LevelRowFields(io, m.HvUsedH, m.HvUsedA, m.HvUsedV, st, p, usedRows);
        io.unused(kG14Integers).endLine().unused(kG14Singles).endLine().unused(kG14Doubles).endLine();
        io.unusedTexts(kG14Strings).endLine();
    } else if constexpr (IO::reading) {
        m.HvUsedH.growLast(entRows);
        m.HvUsedA.growLast(entRows);
        m.HvUsedV.growLast(entRows);
        UsedLevelTableFromEntered(m, st, p, entRows);
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        m.CircularOrificeCalc = kCircularAsSquare;
        for (int row = 1; row <= kMaxBasinRows; ++row) m.BasinRowZone(st, p, row) = kBasinZoneDirect;
    }
    if constexpr (IO::reading) LevelExtraRows(m, st, p, ctx.mode);
}

// G15 from 2.9: the basin infiltration totals. BasinInfilFc and BasinInfilQ are taken unless the
// pond's facility class is 1 or 3, the record is from 3.53 on and GuidelineInfiltration is 2.
// Below 2.9: GuidelineInfiltration and CircularOrificeCalc 1, every basin row in zone 2, and the
// whole basin in the direct-runoff zone.
template <class IO>
void BasinTotalFields(IO& io, Model& m, int st, int p)
{
    const float v = io.version();
    if (v < kVerInfilZones) {
        if constexpr (IO::reading) {
            m.GuidelineInfiltration = kGuidelineSimpleSheet;
            m.CircularOrificeCalc = kCircularAsSquare;
            for (int row = 1; row <= kMaxBasinRows; ++row) m.BasinRowZone(st, p, row) = kBasinZoneDirect;
            m.AreaInfilZone(st, p) = 0.0;
            m.CoefInfilZone(st, p) = 0.0f;
            m.AreaDirectZone(st, p) = m.AreaTotal(st, p);
            m.CoefDirectZone(st, p) = m.CoefTotal(st, p);
        }
        return;
    }
    io.field(m.InfilTableKind(st, p)).field(m.AreaInfilZone(st, p)).field(m.AreaDirectZone(st, p));
    io.field(m.CoefInfilZone(st, p)).field(m.CoefDirectZone(st, p));
    io.field(m.BasinInfilQNBasins(st, p)).field(m.BasinInfilQNTrench(st, p)).field(m.BasinInfilQNPavement(st, p));
    io.field(m.BasinInfilNBasins(st, p)).field(m.BasinInfilNTrench(st, p)).field(m.BasinInfilNPavement(st, p));
    double fc = m.BasinInfilFc(st, p), q = m.BasinInfilQ(st, p);
    io.field(fc).field(q);
    if constexpr (IO::reading) {
        const int16_t cls = m.PondFacilityClass(st, p);
        const bool guidelineFacility = (cls == kFacilityClassInfilType || cls == kFacilityClassMixed) && v >= kVerGuideline &&
                                       m.GuidelineInfiltration == kGuidelineSheet;
        if (!guidelineFacility) {
            m.BasinInfilFc(st, p) = fc;
            m.BasinInfilQ(st, p) = q;
        }
    }
    io.field(m.BasinInfilQNTotal(st, p)).field(m.BasinVoidAreaTotal(st, p)).field(m.BasinVoidVolumeTotal(st, p));
    io.field(m.BasinVoidStorage(st, p)).endLine();
}

// G16 from 3.53: the guideline and pattern values ("0" as place name becomes empty;
// CircularOrificeCalc 0, or any value with GuidelineInfiltration 1, becomes 1); below 3.53
// GuidelineInfiltration and CircularOrificeCalc 1. A table-routing project with the guideline
// sheet is warned about.
template <class IO>
void GuidelineFields(IO& io, Model& m, const PondReadContext& ctx)
{
    const float v = io.version();
    if (v >= kVerGuideline) {
        io.field(m.GuidelineInfiltration).field(m.CircularOrificeCalc).unused(kGuidelineReservedLead);
        io.name(m.PatternAreaName, kNameBytesKept).name(m.PatternPlaceName, kNameBytesKept).unused(kGuidelineReservedTail).endLine();
    }
    if constexpr (IO::reading) {
        if (v < kVerGuideline) {
            m.GuidelineInfiltration = kGuidelineSimpleSheet;
            m.CircularOrificeCalc = kCircularAsSquare;
            return;
        }
        if (m.PatternPlaceName == "0") m.PatternPlaceName.clear();
        if (m.CircularOrificeCalc == kCodeUnset || m.GuidelineInfiltration == kGuidelineSimpleSheet)
            m.CircularOrificeCalc = kCircularAsSquare;
        if (ctx.prompt && m.RoutingOption == kRoutingTable && m.GuidelineInfiltration == kGuidelineSheet)
            ctx.prompt->message(kReadTableRouting1 + kReadLineBreak + kReadTableRouting2 + kReadLineBreak +
                                kReadTableRouting3);
    }
}

// G17: per basin row the first line from 2.9 and the second from 3.53.
template <class IO>
void BasinRowFields(IO& io, Model& m, int st, int p)
{
    const float v = io.version();
    if (v < kVerInfilZones) return;
    for (int r = 1; r <= m.BasinRowCount(st, p); ++r) {
        io.field(m.BasinRowZone(st, p, r)).name(m.BasinAreaName(st, p, r), kNameBytesKept);
        io.field(m.BasinRowQBasins(st, p, r)).field(m.BasinRowQTrench(st, p, r)).field(m.BasinRowQPavement(st, p, r));
        io.field(m.BasinRowNBasins(st, p, r)).field(m.BasinRowNTrench(st, p, r)).field(m.BasinRowNPavement(st, p, r));
        io.field(m.BasinRowQNBasins(st, p, r)).field(m.BasinRowQNTrench(st, p, r));
        io.field(m.BasinRowQNPavement(st, p, r)).field(m.BasinRowQNTotal(st, p, r));
        io.field(m.BasinVoidArea(st, p, r)).field(m.BasinVoidHeight(st, p, r)).field(m.BasinVoidPorosity(st, p, r));
        io.field(m.BasinRowVoidVolume(st, p, r)).field(m.BasinRowVoidStorage(st, p, r)).endLine();
        if (v < kVerGuideline) continue;
        io.field(m.InfilModel(st, p));
        io.field(m.BasinRowUnitVoidTrench(st, p, r)).field(m.BasinRowUnitVoidBasins(st, p, r));
        io.field(m.BasinRowUnitVoidPavement(st, p, r));
        io.field(m.BasinRowVoidTrench(st, p, r)).field(m.BasinRowVoidBasins(st, p, r));
        io.field(m.BasinRowVoidPavement(st, p, r));
        io.field(m.BasinRowHeadTrench(st, p, r)).field(m.BasinRowHeadBasins(st, p, r));
        io.field(m.BasinRowHeadPavement(st, p, r)).endLine();
    }
}

// The file list at the end of a record below 3.1: LegacyPondCount (0..12), the names, and from
// 2.5 on the times (below 2.5 the times are 0).
template <class IO>
void LegacyListFields(IO& io, Model& m)
{
    const int count = io.count(m.LegacyPondCount, 0, kLegacyUpstreamEntries, "listed files");
    for (int j = 1; j <= count; ++j) io.field(m.LegacyUpstreamFiles(j));
    for (int j = 1; j <= count; ++j) {
        if (io.version() >= kVerExponentDivisor)
            io.field(m.LegacyUpstreamTimes(j));
        else if constexpr (IO::reading)
            m.LegacyUpstreamTimes(j) = 0.0f;
    }
}

// ---- G18..G23 -------------------------------------------------------------------------------------

// G21: the river basin's own rainfall line and (from 3.3) input pitch, then its recorded rows.
template <class IO>
void RiverRainfallFields(IO& io, Model& m, int st, int p)
{
    io.field(m.RiverHyetoShape(st, p)).field(m.RiverRain48(st, p)).field(m.RiverRain72(st, p));
    io.field(m.RiverTiUnit(st, p)).field(m.RiverTiUnitFactor(st, p)).field(m.RiverTiUnitText(st, p));
    io.field(m.RiverDurationMode(st, p)).field(m.RiverRainHours(st, p)).field(m.RiverRainLong(st, p));
    io.field(m.RiverFormulaCount(st, p)).field(m.RiverFormulaMerge(st, p)).field(m.RiverFormulaJunction(st, p));
    io.field(m.RiverFormulaA1(st, p)).field(m.RiverFormulaB1(st, p));
    io.field(m.RiverFormulaN1(st, p)).field(m.RiverFormulaM1(st, p));
    io.field(m.RiverFormulaA2(st, p)).field(m.RiverFormulaB2(st, p));
    io.field(m.RiverFormulaN2(st, p)).field(m.RiverFormulaM2(st, p));
    io.field(m.RiverFormulaA3(st, p)).field(m.RiverFormulaB3(st, p));
    io.field(m.RiverFormulaN3(st, p)).field(m.RiverFormulaM3(st, p));
    io.field(m.RiverRecRainCount(st, p)).field(m.RiverPeakPosition(st, p)).field(m.RiverReturnPeriod(st, p));
    io.field(m.RiverRecRainStartDate(st, p)).field(m.RiverRecRainStartTime(st, p));
    io.field(m.RiverRecRainEndDate(st, p)).field(m.RiverRecRainEndTime(st, p));
    io.field(m.RiverRecRainRows(st, p)).field(m.RiverStepCount(st)).endLine();
    if (io.version() >= kVerTail) io.field(m.RiverJisekiPitch(st, p)).endLine();
    if (m.RiverHyetoShape(st, p) != kHyetoShapeRecorded) return;
    int rows = m.RiverRecRainCount(st, p);
    if constexpr (IO::reading) rows = RiverRecRainBegin(m);
    RecordedRainRowFields(io, m.RiverRecRain, m.RiverRecRainDates, m.RiverRecRainTimes, st, p, rows);
    if constexpr (IO::reading) RiverRecRainEnd(m);
}

// G22: the river basin rows and the channel section at the discharge point (weir 1, section 1),
// its points from 3.3 on.
template <class IO>
void RiverSectionFields(IO& io, Model& m, int st, int p)
{
    const int rows = io.count(m.RiverBasinCount(st, p), 0, kMaxBasinRows, "river basin rows");
    io.endLine();
    for (int r = 1; r <= rows; ++r)
        io.field(m.RiverBasinArea(st, p, r)).field(m.RiverBasinCoef(st, p, r)).endLine();
    io.field(m.ChannelSectionShape(st, p, 1, 1)).field(m.RiverBasinAreaTotal(st, p));
    io.field(m.RiverBasinCoefMean(st, p)).field(m.RiverArrivalTime(st, p)).endLine();
    io.field(m.RiverBedLevel(st, p)).field(m.ChannelSectionB(st, p, 1, 1));
    io.field(m.ChannelSectionHL(st, p, 1, 1)).field(m.ChannelSectionHR(st, p, 1, 1));
    io.field(m.ChannelSectionHUL(st, p, 1, 1)).field(m.ChannelSectionHUR(st, p, 1, 1));
    io.field(m.ChannelSectionBL(st, p, 1, 1)).field(m.ChannelSectionBR(st, p, 1, 1));
    io.field(m.ChannelSectionDL(st, p, 1, 1)).field(m.ChannelSectionDR(st, p, 1, 1));
    io.field(m.ChannelSectionUL(st, p, 1, 1)).field(m.ChannelSectionUR(st, p, 1, 1));
    io.field(m.ChannelSectionSlope(st, p, 1, 1)).field(m.ChannelSectionRoughness(st, p, 1, 1)).endLine();
    if (io.version() < kVerTail) return;
    io.field(m.ChannelSectionPointCount(st, p, 1, 1)).endLine();
    const int points = io.rows(m.ChannelSectionPointCount(st, p, 1, 1), kMaxSectionPoints, "section points");
    if constexpr (IO::reading) {
        m.ChannelSectionX.growLast(points);
        m.ChannelSectionY.growLast(points);
    }
    for (int r = 1; r <= points; ++r)
        io.field(m.ChannelSectionX(st, p, 1, 1, r)).field(m.ChannelSectionY(st, p, 1, 1, r)).endLine();
}

// G23: entered river levels, their count and pitch as one line (a line without the pitch keeps
// DeltaT), then the levels, resampled to DeltaT when read.
template <class IO>
void RiverLevelFields(IO& io, Model& m, int st, int p)
{
    if constexpr (IO::reading) m.RiverLevelPitch(st, p) = m.DeltaT;
    io.line(m.RiverLevelCount(st, p), m.RiverLevelPitch(st, p));
    const int rows = io.rows(m.RiverLevelCount(st, p), kRiverLevelRows, "river levels");
    if constexpr (IO::reading) m.RiverLevels.growLast(kRiverLevelRows);
    for (int r = 1; r <= rows; ++r) io.field(m.RiverLevels(st, p, r)).endLine();
    if constexpr (IO::reading)
        SeriesResample(m, m.RiverLevelPitch, m.RiverLevelCount, m.RiverLevels, m.RiverLevelSteps, m.RiverLevelAtStep);
}

// G18..G23: river influence, each later group only when the values before it ask for it. A record
// that considers the river level sizes the river tables when the model was sized without them.
template <class IO>
void RiverFields(IO& io, Model& m, int st, int p)
{
    const int16_t before = m.RiverConditions;
    io.field(m.RiverConditions).endLine();
    if constexpr (IO::reading)
        if (m.RiverConditions == kRiverConditionsOn && (before == kCodeUnset || before == kRiverConditionsOff))
            ModelAlloc2(m);
    if (m.RiverConditions != kRiverConditionsOn) return;
    io.field(m.RiverLevelInfluence(st, p)).endLine();
    if (m.RiverLevelInfluence(st, p) != kYesCode) return;
    io.field(m.RiverLevelMethod(st, p)).field(m.RiverRainSame(st, p)).endLine();
    if (m.RiverLevelMethod(st, p) != kRiverLevelComputed) {
        RiverLevelFields(io, m, st, p);
        return;
    }
    if (m.RiverRainSame(st, p) == kRiverRainOwn) {
        RiverRainfallFields(io, m, st, p);
    } else if constexpr (IO::reading) {
        if (m.RiverRainSame(st, p) == kRiverRainSameAsPond && m.HyetoShape(st, p) == kHyetoShapeRecorded)
            RiverRecRainLoad(m, nullptr, 2);
    }
    RiverSectionFields(io, m, st, p);
    if constexpr (IO::reading) RiverStepRainBuild(m, st, p);
}

// ---- G24..G28 -------------------------------------------------------------------------------------

// G24: the modified-RRL runoff model; its counts are singles (the band count the model's one
// variant number, an empty field when it holds nothing) and bound their rows after rounding.
template <class IO>
void ModifiedRrlFields(IO& io, Model& m, int st, int p)
{
    io.field(m.RrlK(st, p)).field(m.RrlN(st, p)).field(m.RrlS1Full(st, p)).endLine();
    io.field(m.RrlS2Count(st, p)).endLine();
    const int s2Rows = io.rows(m.RrlS2Count(st, p), kMaxRrlRows, "storage rows");
    for (int r = 1; r <= s2Rows; ++r) io.field(m.RrlS2Q(st, p, r)).field(m.RrlS2(st, p, r)).endLine();
    io.field(m.RrlCurveCount(st, p)).endLine();
    const int curvePoints = io.rows(m.RrlCurveCount(st, p), kMaxRrlRows, "curve points");
    for (int i = 1; i <= curvePoints; ++i) {
        io.field(m.RrlCurveQ(st, p, i)).endLine();
        for (int j = 1; j <= kCurvePointValues; ++j) io.field(m.RrlCurveS(st, p, i, j)).endLine();
    }
    io.field(m.RrlBandCount(st, p)).endLine();
    const int bands = io.rows(m.RrlBandCount(st, p).num(), kMaxRrlRows, "bands");
    for (int r = 1; r <= bands; ++r) io.field(m.RrlBandTime(st, p, r)).field(m.RrlBandArea(st, p, r)).endLine();
}

// G26 (from 4.5): the two-tank section (inflow tank outlets, overflow weir, tank level tables, peak
// cut from 6.01), kept for every pond that is not a lateral-overflow pond, single-tank ponds
// included.
template <class IO>
void TwoTankFields(IO& io, Model& m, int st, int p)
{
    io.field(m.PondKind(st, p)).endLine();
    const int cases = io.count(m.TankCaseCount(st, p), 0, kMaxCases, "inflow-tank cases");
    io.endLine();
    for (int c = 1; c <= cases; ++c) {
        io.count(m.TankOutletCount(st, p, c), 0, kMaxFacilities, "inflow-tank outlets");
        io.endLine();
        for (int k = 1; k <= kFacilityEntries; ++k) {
            io.field(m.TankOutletSill(st, p, k, c)).field(m.TankOutletKind(st, p, k, c));
            io.field(m.TankOutletDL(st, p, k, c)).field(m.TankOutletBL(st, p, k, c));
            io.field(m.TankOutletC1(st, p, k, c)).field(m.TankOutletC2(st, p, k, c));
            io.name(m.TankOutletName(st, p, k, c), kFacilityNameBytes).field(m.TankOutletLenN(st, p, k, c));
            io.field(m.TankOutletM2(st, p, k, c)).field(m.TankOutletCw(st, p, k, c));
            io.field(m.TankOutletCm(st, p, k, c)).unused(1).endLine();
        }
    }
    io.field(m.WeirCoefCase(st, p)).field(m.WeirCrest(st, p)).field(m.WeirCrestLength(st, p));
    io.field(m.WeirWidth(st, p));
    io.field(m.StartSectionHWL(st, p));  // stored under the name ChanStartBedLevel
    io.field(m.WeirM1(st, p)).field(m.WeirN1(st, p)).field(m.WeirM2(st, p)).field(m.WeirN2(st, p)).endLine();
    for (int c = 1; c <= cases; ++c) {
        const int rows = io.count(m.TankHvCount(st, p, c), 0, kMaxTankRows, "inflow-tank level rows");
        io.endLine();
        for (int r = 1; r <= rows; ++r)
            io.field(m.TankHvH(st, p, r, c)).field(m.TankHvA(st, p, r, c)).field(m.TankHvV(st, p, r, c)).endLine();
    }
    if (io.version() >= kVerPeakCutMethod) io.field(m.PeakCutMethod(st, p)).unused(kPeakCutReservedLongs).endLine();
}

// G27 and G28 (from 4.51): the project's settings and the print pitch, repeated in every record.
// Read: MieRainPattern 2 unless MieFlowFormula is 1 (else 1 when it was 0, and AreaNo 1 when
// outside 1..20), and RiverHeadFormula 0 becomes 2.
template <class IO>
void SettingsFields(IO& io, Model& m)
{
    io.field(m.OrificeRaiseRule)       // 1
        .field(m.MieFlowFormula)       // 2
        .field(m.FormulaForm)          // 3
        .field(m.KanbenStd)            // 4
        .field(m.RunoffMethod)         // 5
        .field(m.AreaNo)               // 6
        .field(m.MieRainPattern)       // 7
        .unused(2)                     // 8-9
        .field(m.RiverConditions)      // 10
        .unused(3)                     // 11-13
        .field(m.InitStageCount)       // 14
        .field(m.RiverHeadFormula)     // 15
        .unused(6)                     // 16-21
        .field(m.CalcCutoffCode)       // 22
        .unused(1)                     // 23
        .field(m.PeakCutStd)           // 24
        .unused(1)                     // 25
        .field(m.PeakCutStorageFormula)  // 26
        .field(m.KanbenFormulaForm)    // 27
        .field(m.SpillFormulaForm)     // 28
        .field(m.KadoyaFormulaForm)    // 29
        .unused(7)                     // 30-36
        .endLine();
    io.field(m.PrintPitch).endLine();
    if constexpr (IO::reading) {
        if (m.MieFlowFormula != kMieFormulaOn) {
            m.MieRainPattern = kMiePatternNotUsed;
        } else {
            if (m.MieRainPattern == kCodeUnset) m.MieRainPattern = kMiePatternUsed;
            if (m.AreaNo < 1 || m.AreaNo > kPatternRegions) m.AreaNo = 1;
        }
        if (m.RiverHeadFormula == kRiverHeadNone) m.RiverHeadFormula = kRiverHeadSubmergedOrifice;
    }
}

// G24..G28 (from 3.3): modified RRL, then the lateral-overflow block of a lateral-overflow pond (a
// type-11 pond counts as one only from 3.5 on; before that its record has neither the block nor
// the two-tank section) or the two-tank section of any other pond, then the settings. A read
// refuses a pond of the other product mode.
template <class IO>
void TailFields(IO& io, Model& m, int st, int p)
{
    const float v = io.version();
    ModifiedRrlFields(io, m, st, p);
    const int16_t type = m.PondType(st, p);
    const bool lateralType = IsLateralPondType(type);
    const bool lateral = lateralType && (type != kPondTypeLateralStorage || v >= kVerLateralType11);
    if (v >= kVerTwoTank && !lateralType) TwoTankFields(io, m, st, p);
    if constexpr (IO::reading) {
        if (lateral) {
            if (m.ProductMode != kProductLateral) throw ReadRefusal{kReadStatusRefused, true, kReadSetSecondMode};
            LateralDataClear(m, 3);
            LateralDataRead2(m, io.reader());  // the block's own field list
        } else if (type < kPondTypeLateralStorage && m.ProductMode == kProductLateral) {
            throw ReadRefusal{kReadStatusRefused, true, kReadSetFirstMode};
        }
        if (v >= kVerSettingsLine)
            SettingsFields(io, m);
        else
            SettingsFromDefaults(m);
        if (v < kVerPeakCutMethod) m.PeakCutMethod(st, p) = m.PeakCutStd == kPeakCutKumamoto ? kPeakCutKumamoto : kPeakCutGeneral;
        if (m.HyetoShape(st, p) == kHyetoShapeRecorded) RecRainSeriesRebuild(m, st, p);
    } else {
        if (lateral) LateralDataWrite(m, io.writer());  // G25: ends where the settings line begins
        SettingsFields(io, m);
    }
}

// G2..G28 of a pond record in the version of `io`.
template <class IO>
void PondRecordFields(IO& io, Model& m, int st, int p, const PondReadContext& ctx)
{
    const float v = io.version();
    HeadFields(io, m, st, p, ctx);                 // G2..G4
    RainfallFields(io, m, st, p, ctx);             // G5, G6
    OutletFields(io, m, st, p, ctx);               // G7..G9
    LevelTableFields(io, m, st, p, ctx);           // G10..G14
    BasinTotalFields(io, m, st, p);                // G15
    GuidelineFields(io, m, ctx);                   // G16
    BasinRowFields(io, m, st, p);                  // G17
    if (v < kVerRiver)
        LegacyListFields(io, m);                   // the file list of an early record
    else
        RiverFields(io, m, st, p);                 // G18..G23
    if (v >= kVerTail) {
        TailFields(io, m, st, p);                  // G24..G28
    } else if constexpr (IO::reading) {
        m.PrintPitch = m.DeltaT;
        if (m.PondType(st, p) < kPondTypeLateralStorage && m.ProductMode == kProductLateral)
            throw ReadRefusal{kReadStatusRefused, true, kReadFirstModeData1 + kReadLineBreak + kReadFirstModeData2};
    }
}

}  // namespace

void UsedLevelTableFromEntered(Model& m, int st, int p, int rows)
{
    m.HvUsedRowCount(st, p) = m.HvEntRowCount(st, p);
    for (int row = 1; row <= rows; ++row) {
        m.HvUsedH(st, p, row) = m.HvEntH(st, p, row);
        m.HvUsedA(st, p, row) = m.HvEntA(st, p, row);
        m.HvUsedV(st, p, row) = m.HvEntV(st, p, row);
    }
    m.SedimentRecalc(st, p) = kNoCode;
    m.SedimentVolume(st, p) = 0.0;
    m.PitArea(st, p) = 0.0;
    m.SedimentLevelArea(st, p) = 0.0;
    m.SedimentLevelVolume(st, p) = 0.0;
}

void PondRecordWrite(Model& m, RecordWriter& w, int st, int p)
{
    CurrentPond current(m, st, p);
    m.DataVersion(st, p) = kPondRecordVersion;
    m.RecordTag(st, p) = kPondRecordTag;
    RecordOut io(w, kPondRecordVersion);
    // G1: read by the project reader, which decides from it what the record is.
    io.field(m.DataVersion(st, p)).field(m.RecordTag(st, p)).endLine();
    PondRecordFields(io, m, st, p, PondReadContext{});
}

void PondRecordRead(Model& m, RecordReader& r, int st, int p, float v, const PondReadContext& ctx)
{
    RecordIn io(r, v);
    PondRecordFields(io, m, st, p, ctx);
}

}  // namespace kelvo
