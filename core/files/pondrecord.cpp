// The pond record "KE-GEN-I" of the project file, written group by group in file order.
#include "core/files/pondrecord.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/files/lateralblock.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Facility entries written per pond (10 facilities and the spillway), lines of reserved values.
constexpr int kFacilityEntries = 11;
constexpr int kG14Integers = 5, kG14Singles = 5, kG14Doubles = 9, kG14Strings = 9;
constexpr int kG26ReservedLongs = 19;
// River settings that decide the river groups.
constexpr int16_t kRiverConsidered = 1;          // RiverConditions / RiverLevelInfluence "有"
constexpr float kRiverLevelFromFlow = 1.0f;      // RiverLevelMethod: level from flow and section
constexpr float kRiverOwnFormula = 2.0f;         // RiverRainSame: the river has its own formula
constexpr int16_t kRecordedRainfall = 5;         // HyetoShape / RiverHyetoShape: recorded rainfall
// Upper limit of a loop bound taken from a count held as a single (far above every table).
constexpr double kCountLimit = 1.0e6;

// A count held as a single or a variant bounds its loop after rounding to the nearest whole number
// (halves to the even one); a negative or unreadable count gives no rows.
int RowsOf(double count)
{
    if (!(count > 0.0)) return 0;
    return static_cast<int>(RoundHalfEven(std::min(count, kCountLimit)));
}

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

// G1..G4: version and tag, counts, identity, basin rows.
void WriteHead(Model& m, RecordWriter& w, int st, int p)
{
    RecordLine(w).f32(m.DataVersion(st, p)).text(m.RecordTag(st, p)).end();
    RecordLine(w).i32(m.PondStepCount(st, p)).i16(m.HqTableRowCount(st, p)).i16(m.HvStoredRowCount(st, p)).end();
    RecordLine(w)
        .text(m.PondName(st, p))
        .text(m.PondOfficeName(st, p))
        .i16(m.BasinRowCount(st, p))
        .f64(m.AreaTotal(st, p))
        .f32(m.CoefTotal(st, p))
        .f32(m.ArrivalTime(st, p))
        .reservedNumbers(1)
        .f32(m.AllowableQc(st, p))
        .text(m.PondTypeName(st, p))
        .f64(m.SedimentLevel(st, p))
        .end();
    for (int r = 1; r <= m.BasinRowCount(st, p); ++r)
        RecordLine(w).f64(m.BasinRowArea(st, p, r)).f32(m.BasinRowCoef(st, p, r)).end();
}

// G5, the rainfall line, and G6, the recorded rainfall rows.
void WriteRainfall(Model& m, RecordWriter& w, int st, int p)
{
    RecordLine(w)
        .i16(m.HyetoShape(st, p))
        .i16(m.RainDays(st, p))
        .f64(m.Rain48(st, p))
        .f64(m.Rain72(st, p))
        .i16(m.TiUnit(st, p))
        .f32(m.TiUnitFactor(st, p))
        .text(m.TiUnitText(st, p))
        .i16(m.DurationMode(st, p))
        .f32(m.RainHours(st, p))
        .f64(m.RainLong(st, p))
        .i16(m.FormulaCount(st, p))
        .i16(m.FormulaJunction(st, p))
        .f64(m.FormulaA1(st, p))
        .f64(m.FormulaB1(st, p))
        .f32(m.FormulaN1(st, p))
        .f64(m.FormulaA2(st, p))
        .f64(m.FormulaB2(st, p))
        .f32(m.FormulaN2(st, p))
        .f64(m.FormulaAAdopted(st, p))
        .f64(m.FormulaBAdopted(st, p))
        .f32(m.FormulaNSynth(st, p))
        .f32(m.FormulaM1(st, p))
        .f32(m.FormulaM2(st, p))
        .f32(m.FormulaMSynth(st, p))
        .i16(m.RecRainEntryCount(st, p))
        .f32(m.JisekiPitch(st, p))
        .f32(m.PeakPosition(st, p))
        .i16(m.PondType(st, p))
        .f32(m.DischargePitch(st, p))
        .i16(m.ReturnPeriod(st, p))
        .text(m.RecRainStartDate(st, p))
        .text(m.RecRainStartTime(st, p))
        .text(m.RecRainEndDate(st, p))
        .text(m.RecRainEndTime(st, p))
        .i16(m.PatternNo)
        .i16(m.FormulaMerge(st, p))
        .f32(m.KouuBairitsu)
        .end();
    if (m.HyetoShape(st, p) != kRecordedRainfall) return;
    for (int r = 1; r <= m.RecRainEntryCount(st, p); ++r)
        RecordLine(w)
            .f64(m.RecRainValues(st, p, r))
            .text(m.RecRainDates(st, p, r))
            .text(m.RecRainTimes(st, p, r))
            .end();
}

// G7..G9: the outlet facilities, every entry 1..11 whatever OutletFacilityCount is, all cases of
// an entry before the next entry.
void WriteOutlets(Model& m, RecordWriter& w, int st, int p)
{
    RecordLine(w).i16(m.OutletFacilityCount(st, p)).i16(m.SectionCaseCount(st, p)).end();
    for (int k = 1; k <= kFacilityEntries; ++k) RecordLine(w).f64(m.OutletSill(st, p, k)).end();
    for (int k = 1; k <= kFacilityEntries; ++k) {
        for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
            RecordLine(w)
                .i16(m.OutletShape(st, p, k, c))
                .f32(m.OutletDL(st, p, k, c))
                .f32(m.OutletBL(st, p, k, c))
                .f64(m.OutletC1(st, p, k, c))
                .f32(m.OutletC2(st, p, k, c))
                .text(m.OutletName(st, p, k, c))
                .f32(m.OutletLenN(st, p, k, c))
                .f32(m.OutletM2(st, p, k, c))
                .f32(m.OutletCw(st, p, k, c))
                .f32(m.OutletCm(st, p, k, c))
                .reservedNumbers(1)
                .i32(m.OutletInfilPos(st, p, k, c))
                .i32(m.OutletAddHead(st, p, k, c))
                .end();
            RecordLine(w)
                .f64(m.OutletOrificeLen(st, p, k, c))
                .f32(m.OutletEntryLoss(st, p, k, c))
                .f32(m.OutletRoughness(st, p, k, c))
                .end();
        }
    }
}

// G10..G14: the entered and the used level-area-volume tables, then the reserved lines.
void WriteLevelTables(Model& m, RecordWriter& w, int st, int p)
{
    RecordLine(w)
        .i16(m.HvEntRowCount(st, p))
        .i16(m.HvInputMode(st, p))
        .i16(m.SedimentRecalcAt(st, p))
        .f32(m.HvRecalcPitch(st, p))
        .end();
    for (int r = 1; r <= m.HvEntRowCount(st, p); ++r)
        RecordLine(w).f64(m.HvEntH(st, p, r)).f64(m.HvEntA(st, p, r)).f64(m.HvEntV(st, p, r)).end();
    RecordLine(w)
        .i16(m.HvUsedRowCount(st, p))
        .i16(m.SedimentRecalc(st, p))
        .f64(m.SedimentVolume(st, p))
        .f64(m.PitArea(st, p))
        .f64(m.SedimentLevelArea(st, p))
        .f64(m.SedimentLevelVolume(st, p))
        .end();
    for (int r = 1; r <= m.HvUsedRowCount(st, p); ++r)
        RecordLine(w).f64(m.HvUsedH(st, p, r)).f64(m.HvUsedA(st, p, r)).f64(m.HvUsedV(st, p, r)).end();
    RecordLine(w).reservedNumbers(kG14Integers).end();
    RecordLine(w).reservedNumbers(kG14Singles).end();
    RecordLine(w).reservedNumbers(kG14Doubles).end();
    RecordLine(w).reservedTexts(kG14Strings).end();
}

// G15..G17: basin infiltration totals, guideline and pattern values, the basin rows' facilities.
void WriteBasinInfiltration(Model& m, RecordWriter& w, int st, int p)
{
    RecordLine(w)
        .i16(m.InfilTableKind(st, p))
        .f64(m.AreaInfilZone(st, p))
        .f64(m.AreaDirectZone(st, p))
        .f32(m.CoefInfilZone(st, p))
        .f32(m.CoefDirectZone(st, p))
        .f64(m.BasinInfilQNBasins(st, p))
        .f64(m.BasinInfilQNTrench(st, p))
        .f64(m.BasinInfilQNPavement(st, p))
        .f64(m.BasinInfilNBasins(st, p))
        .f64(m.BasinInfilNTrench(st, p))
        .f64(m.BasinInfilNPavement(st, p))
        .f64(m.BasinInfilFc(st, p))
        .f64(m.BasinInfilQ(st, p))
        .f64(m.BasinInfilQNTotal(st, p))
        .f64(m.BasinVoidAreaTotal(st, p))
        .f64(m.BasinVoidVolumeTotal(st, p))
        .f64(m.BasinVoidStorage(st, p))
        .end();
    RecordLine(w)
        .i16(m.GuidelineInfiltration)
        .i16(m.CircularOrificeCalc)
        .reservedNumbers(2)
        .text(m.PatternAreaName)
        .text(m.PatternPlaceName)
        .reservedNumbers(4)
        .end();
    for (int r = 1; r <= m.BasinRowCount(st, p); ++r) {
        RecordLine(w)
            .i16(m.BasinRowZone(st, p, r))
            .text(m.BasinAreaName(st, p, r))
            .f64(m.BasinRowQBasins(st, p, r))
            .f64(m.BasinRowQTrench(st, p, r))
            .f64(m.BasinRowQPavement(st, p, r))
            .f64(m.BasinRowNBasins(st, p, r))
            .f64(m.BasinRowNTrench(st, p, r))
            .f64(m.BasinRowNPavement(st, p, r))
            .f64(m.BasinRowQNBasins(st, p, r))
            .f64(m.BasinRowQNTrench(st, p, r))
            .f64(m.BasinRowQNPavement(st, p, r))
            .f64(m.BasinRowQNTotal(st, p, r))
            .f32(m.BasinVoidArea(st, p, r))
            .f32(m.BasinVoidHeight(st, p, r))
            .f32(m.BasinVoidPorosity(st, p, r))
            .f64(m.BasinRowVoidVolume(st, p, r))
            .f64(m.BasinRowVoidStorage(st, p, r))
            .end();
        RecordLine(w)
            .i16(m.InfilModel(st, p))
            .f64(m.BasinRowUnitVoidTrench(st, p, r))
            .f64(m.BasinRowUnitVoidBasins(st, p, r))
            .f64(m.BasinRowUnitVoidPavement(st, p, r))
            .f64(m.BasinRowVoidTrench(st, p, r))
            .f64(m.BasinRowVoidBasins(st, p, r))
            .f64(m.BasinRowVoidPavement(st, p, r))
            .f64(m.BasinRowHeadTrench(st, p, r))
            .f64(m.BasinRowHeadBasins(st, p, r))
            .f64(m.BasinRowHeadPavement(st, p, r))
            .end();
    }
}

// G21: the river basin's own rainfall (two lines, then the recorded rows).
void WriteRiverRainfall(Model& m, RecordWriter& w, int st, int p)
{
    RecordLine(w)
        .i16(m.RiverHyetoShape(st, p))
        .f64(m.RiverRain48(st, p))
        .f64(m.RiverRain72(st, p))
        .i16(m.RiverTiUnit(st, p))
        .f32(m.RiverTiUnitFactor(st, p))
        .text(m.RiverTiUnitText(st, p))
        .i16(m.RiverDurationMode(st, p))
        .f32(m.RiverRainHours(st, p))
        .f64(m.RiverRainLong(st, p))
        .i16(m.RiverFormulaCount(st, p))
        .i16(m.RiverFormulaMerge(st, p))
        .i16(m.RiverFormulaJunction(st, p))
        .f64(m.RiverFormulaA1(st, p))
        .f64(m.RiverFormulaB1(st, p))
        .f32(m.RiverFormulaN1(st, p))
        .f32(m.RiverFormulaM1(st, p))
        .f64(m.RiverFormulaA2(st, p))
        .f64(m.RiverFormulaB2(st, p))
        .f32(m.RiverFormulaN2(st, p))
        .f32(m.RiverFormulaM2(st, p))
        .f64(m.RiverFormulaA3(st, p))
        .f64(m.RiverFormulaB3(st, p))
        .f32(m.RiverFormulaN3(st, p))
        .f32(m.RiverFormulaM3(st, p))
        .i16(m.RiverRecRainCount(st, p))
        .f32(m.RiverPeakPosition(st, p))
        .i16(m.RiverReturnPeriod(st, p))
        .text(m.RiverRecRainStartDate(st, p))
        .text(m.RiverRecRainStartTime(st, p))
        .text(m.RiverRecRainEndDate(st, p))
        .text(m.RiverRecRainEndTime(st, p))
        .i16(m.RiverRecRainRows(st, p))
        .i16(m.RiverStepCount(st))
        .end();
    RecordLine(w).f32(m.RiverJisekiPitch(st, p)).end();
    if (m.RiverHyetoShape(st, p) != kRecordedRainfall) return;
    for (int r = 1; r <= m.RiverRecRainCount(st, p); ++r)
        RecordLine(w)
            .f64(m.RiverRecRain(st, p, r))
            .text(m.RiverRecRainDates(st, p, r))
            .text(m.RiverRecRainTimes(st, p, r))
            .end();
}

// G22: the river basin and the channel section at the discharge point (weir 1, section 1).
void WriteRiverSection(Model& m, RecordWriter& w, int st, int p)
{
    RecordLine(w).i16(m.RiverBasinCount(st, p)).end();
    for (int r = 1; r <= m.RiverBasinCount(st, p); ++r)
        RecordLine(w).f64(m.RiverBasinArea(st, p, r)).f32(m.RiverBasinCoef(st, p, r)).end();
    RecordLine(w)
        .i16(m.ChannelSectionShape(st, p, 1, 1))
        .f32(m.RiverBasinAreaTotal(st, p))
        .f32(m.RiverBasinCoefMean(st, p))
        .f32(m.RiverArrivalTime(st, p))
        .end();
    RecordLine(w)
        .f32(m.RiverBedLevel(st, p))
        .f32(m.ChannelSectionB(st, p, 1, 1))
        .f32(m.ChannelSectionHL(st, p, 1, 1))
        .f32(m.ChannelSectionHR(st, p, 1, 1))
        .f32(m.ChannelSectionHUL(st, p, 1, 1))
        .f32(m.ChannelSectionHUR(st, p, 1, 1))
        .f32(m.ChannelSectionBL(st, p, 1, 1))
        .f32(m.ChannelSectionBR(st, p, 1, 1))
        .f32(m.ChannelSectionDL(st, p, 1, 1))
        .f32(m.ChannelSectionDR(st, p, 1, 1))
        .f32(m.ChannelSectionUL(st, p, 1, 1))
        .f32(m.ChannelSectionUR(st, p, 1, 1))
        .f32(m.ChannelSectionSlope(st, p, 1, 1))
        .f32(m.ChannelSectionRoughness(st, p, 1, 1))
        .end();
    const float points = m.ChannelSectionPointCount(st, p, 1, 1);
    RecordLine(w).f32(points).end();
    for (int r = 1; r <= RowsOf(points); ++r)
        RecordLine(w).f32(m.ChannelSectionX(st, p, 1, 1, r)).f32(m.ChannelSectionY(st, p, 1, 1, r)).end();
}

// G18..G23: river influence, each later group only when the values before it ask for it.
void WriteRiver(Model& m, RecordWriter& w, int st, int p)
{
    RecordLine(w).i16(m.RiverConditions).end();
    if (m.RiverConditions != kRiverConsidered) return;
    RecordLine(w).i16(m.RiverLevelInfluence(st, p)).end();
    if (m.RiverLevelInfluence(st, p) != kRiverConsidered) return;
    const float method = m.RiverLevelMethod(st, p);
    RecordLine(w).f32(method).f32(m.RiverRainSame(st, p)).end();
    if (method == kRiverLevelFromFlow) {
        if (m.RiverRainSame(st, p) == kRiverOwnFormula) WriteRiverRainfall(m, w, st, p);
        WriteRiverSection(m, w, st, p);
        return;
    }
    const float count = m.RiverLevelCount(st, p);
    RecordLine(w).f32(count).f32(m.RiverLevelPitch(st, p)).end();
    for (int r = 1; r <= RowsOf(count); ++r) RecordLine(w).f64(m.RiverLevels(st, p, r)).end();
}

// G24: the modified-RRL runoff model.
void WriteModifiedRrl(Model& m, RecordWriter& w, int st, int p)
{
    RecordLine(w).f32(m.RrlK(st, p)).f32(m.RrlN(st, p)).f32(m.RrlS1Full(st, p)).end();
    const float s2Count = m.RrlS2Count(st, p);
    RecordLine(w).f32(s2Count).end();
    for (int r = 1; r <= RowsOf(s2Count); ++r)
        RecordLine(w).f32(m.RrlS2Q(st, p, r)).f32(m.RrlS2(st, p, r)).end();
    const float curveCount = m.RrlCurveCount(st, p);
    RecordLine(w).f32(curveCount).end();
    for (int i = 1; i <= RowsOf(curveCount); ++i) {
        RecordLine(w).f32(m.RrlCurveQ(st, p, i)).end();
        for (int j = 1; j <= 3; ++j) RecordLine(w).f32(m.RrlCurveS(st, p, i, j)).end();
    }
    // The band count is the model's one variant number: written as the number it holds, or as an
    // empty line when it holds nothing.
    const VariantNumber bands = m.RrlBandCount(st, p);
    if (bands.empty)
        w.empty();
    else
        w.num(bands.value);
    w.endLine();
    for (int r = 1; r <= RowsOf(bands.num()); ++r)
        RecordLine(w).f32(m.RrlBandTime(st, p, r)).f32(m.RrlBandArea(st, p, r)).end();
}

// G26: the two-tank section (inflow tank outlets, overflow weir, tank level tables, peak cut),
// written for every pond that is not a lateral-overflow pond, single-tank ponds included.
void WriteTwoTank(Model& m, RecordWriter& w, int st, int p)
{
    RecordLine(w).i16(m.PondKind(st, p)).end();
    RecordLine(w).i16(m.TankCaseCount(st, p)).end();
    for (int c = 1; c <= m.TankCaseCount(st, p); ++c) {
        RecordLine(w).i16(m.TankOutletCount(st, p, c)).end();
        for (int k = 1; k <= kFacilityEntries; ++k)
            RecordLine(w)
                .f64(m.TankOutletSill(st, p, k, c))
                .i16(m.TankOutletKind(st, p, k, c))
                .f32(m.TankOutletDL(st, p, k, c))
                .f32(m.TankOutletBL(st, p, k, c))
                .f64(m.TankOutletC1(st, p, k, c))
                .f32(m.TankOutletC2(st, p, k, c))
                .text(m.TankOutletName(st, p, k, c))
                .f32(m.TankOutletLenN(st, p, k, c))
                .f32(m.TankOutletM2(st, p, k, c))
                .f32(m.TankOutletCw(st, p, k, c))
                .f32(m.TankOutletCm(st, p, k, c))
                .reservedNumbers(1)
                .end();
    }
    RecordLine(w)
        .i16(m.WeirCoefCase(st, p))
        .f32(m.WeirCrest(st, p))
        .f32(m.WeirCrestLength(st, p))
        .f32(m.WeirWidth(st, p))
        .f64(m.StartSectionHWL(st, p))  // stored under the name ChanStartBedLevel
        .f32(m.WeirM1(st, p))
        .f32(m.WeirN1(st, p))
        .f32(m.WeirM2(st, p))
        .f32(m.WeirN2(st, p))
        .end();
    for (int c = 1; c <= m.TankCaseCount(st, p); ++c) {
        RecordLine(w).i16(m.TankHvCount(st, p, c)).end();
        for (int r = 1; r <= m.TankHvCount(st, p, c); ++r)
            RecordLine(w).f64(m.TankHvH(st, p, r, c)).f64(m.TankHvA(st, p, r, c)).f64(m.TankHvV(st, p, r, c)).end();
    }
    RecordLine(w).i16(m.PeakCutMethod(st, p)).reservedNumbers(kG26ReservedLongs).end();
}

// G27 and G28: the project's settings and the print pitch, repeated in every record.
void WriteSettings(Model& m, RecordWriter& w)
{
    RecordLine(w)
        .i16(m.OrificeRaiseRule)       // 1
        .i16(m.MieFlowFormula)         // 2
        .i16(m.FormulaForm)            // 3
        .i16(m.KanbenStd)              // 4
        .i16(m.RunoffMethod)           // 5
        .i16(m.AreaNo)                 // 6
        .i16(m.MieRainPattern)         // 7
        .reservedNumbers(2)            // 8-9
        .i16(m.RiverConditions)        // 10
        .reservedNumbers(3)            // 11-13
        .i16(m.InitStageCount)         // 14
        .i16(m.RiverHeadFormula)       // 15
        .reservedNumbers(6)            // 16-21
        .i16(m.CalcCutoffCode)         // 22
        .reservedNumbers(1)            // 23
        .i16(m.PeakCutStd)             // 24
        .reservedNumbers(1)            // 25
        .i16(m.PeakCutStorageFormula)  // 26
        .i16(m.KanbenFormulaForm)      // 27
        .i16(m.SpillFormulaForm)       // 28
        .i16(m.KadoyaFormulaForm)      // 29
        .reservedNumbers(7)            // 30-36
        .end();
    RecordLine(w).f32(m.PrintPitch).end();
}

}  // namespace

void PondRecordWrite(Model& m, RecordWriter& w, int st, int p)
{
    CurrentPond current(m, st, p);
    m.DataVersion(st, p) = kPondRecordVersion;
    m.RecordTag(st, p) = kPondRecordTag;

    WriteHead(m, w, st, p);                // G1..G4
    WriteRainfall(m, w, st, p);            // G5, G6
    WriteOutlets(m, w, st, p);             // G7..G9
    WriteLevelTables(m, w, st, p);         // G10..G14
    WriteBasinInfiltration(m, w, st, p);   // G15..G17
    WriteRiver(m, w, st, p);               // G18..G23
    WriteModifiedRrl(m, w, st, p);         // G24
    if (IsLateralPondType(m.PondType(st, p)))
        LateralDataWrite(m, w);            // G25: the block ends where the settings line begins
    else
        WriteTwoTank(m, w, st, p);         // G26
    WriteSettings(m, w);                   // G27, G28
}

}  // namespace kelvo
