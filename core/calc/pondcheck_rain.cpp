// The pond check of the rainfall, the hyetograph, the basin and the runoff: the design or recorded
// rainfall of the pond (and of its river basin when the river level is computed), the basin rows and
// totals, the runoff method and its data, the arrival time, the allowable discharge, the pitches,
// the entered hydrographs that reach the pond and the river levels.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/calc/basintotals.h"
#include "core/calc/hyetograph.h"
#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/calc/rrlcurve.h"
#include "core/calc/riverrainformula.h"
#include "core/files/pitch.h"
#include "core/format/circlednumeral.h"
#include "core/model/columnranges.h"
#include "core/model/pondrouting.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr std::string_view kPondSide = "";
constexpr std::string_view kRiverSide = "河川流域の";
constexpr int kBasinRows = 10;  // rows of the basin grids
constexpr float kTiFactorMinutes = 1.0f;
constexpr float kTiFactorHours = 60.0f;
constexpr float kDayMinutes = 1440.0f;
constexpr float kDayHours = 24.0f, kTwoDayHours = 48.0f, kThreeDayHours = 72.0f;

// Captions of the values that have no range of their own.
constexpr std::string_view kFormulaFormCaption = "降雨強度式の形";
constexpr std::string_view kHyetoShapeCaption = "降雨波形";
constexpr std::string_view kDurationModeCaption = "降雨強度式の有効継続時間の範囲";
constexpr std::string_view kDurationModeMissing = "降雨強度式の有効継続時間の範囲が未入力";
constexpr std::string_view kFormulaMergeCaption = "２式の１式化";
constexpr std::string_view kJunctionCaption = "２式の接合部の継続時間R";
constexpr std::string_view kTiUnitCaption = "tiの単位";
constexpr std::string_view kRunoffMethodCaption = "流出量の算定式";
constexpr std::string_view kBasinRowCountCaption = "流域の行数";
constexpr std::string_view kBasinZoneCaption = "流域区分";
constexpr std::string_view kRowsMissing = "行数に見合うデータがありません";

std::string Cat(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// The refusal of a value outside its set, with the value (a whole number without decimals).
std::string CodeText(double value)
{
    constexpr double kWholeLimit = 1.0e15;
    const bool whole = std::isfinite(value) && std::fabs(value) < kWholeLimit && value == std::floor(value);
    return kCodeOutsideSet + " (" + (whole ? std::to_string(static_cast<long long>(value)) : std::to_string(value)) + ")";
}

// One intensity formula: a, b (double), n, m (single).
struct Formula {
    double a = 0, b = 0;
    float n = 0, m = 0;
};

// One side's design rainfall: the pond's or its river basin's.
struct DesignRain {
    std::string_view where;
    int16_t shape = 0, durationMode = 0, merge = 0, junction = 0;
    float rainHours = 0, peakPosition = 0, tiFactor = 0;
    float pitch = 0;  // min: the blocks the hyetograph takes the formula over (the arrival time, else DeltaT)
    double rain48 = 0, rain72 = 0, rainLong = 0;
    Formula f1, f2, adopted;
};

DesignRain PondRain(const Model& m, int st, int p)
{
    DesignRain r;
    r.where = kPondSide;
    r.shape = m.HyetoShape.get(st, p);
    r.durationMode = m.DurationMode.get(st, p);
    r.merge = m.FormulaMerge.get(st, p);
    r.junction = m.FormulaJunction.get(st, p);
    r.rainHours = m.RainHours.get(st, p);
    r.peakPosition = m.PeakPosition.get(st, p);
    r.tiFactor = m.TiUnitFactor.get(st, p);
    r.rain48 = m.Rain48.get(st, p);
    r.rain72 = m.Rain72.get(st, p);
    r.rainLong = m.RainLong.get(st, p);
    r.pitch = m.ArrivalTime.get(st, p) != 0 ? m.ArrivalTime.get(st, p) : m.DeltaT;
    r.f1 = {m.FormulaA1.get(st, p), m.FormulaB1.get(st, p), m.FormulaN1.get(st, p), m.FormulaM1.get(st, p)};
    r.f2 = {m.FormulaA2.get(st, p), m.FormulaB2.get(st, p), m.FormulaN2.get(st, p), m.FormulaM2.get(st, p)};
    r.adopted = {m.FormulaAAdopted.get(st, p), m.FormulaBAdopted.get(st, p), m.FormulaNSynth.get(st, p),
                 m.FormulaMSynth.get(st, p)};
    return r;
}

DesignRain RiverRain(const Model& m, int st, int p)
{
    DesignRain r;
    r.where = kRiverSide;
    r.shape = m.RiverHyetoShape.get(st, p);
    r.durationMode = m.RiverDurationMode.get(st, p);
    r.merge = m.RiverFormulaMerge.get(st, p);
    r.junction = m.RiverFormulaJunction.get(st, p);
    r.rainHours = m.RiverRainHours.get(st, p);
    r.peakPosition = m.RiverPeakPosition.get(st, p);
    r.tiFactor = m.RiverTiUnitFactor.get(st, p);
    r.rain48 = m.RiverRain48.get(st, p);
    r.rain72 = m.RiverRain72.get(st, p);
    r.rainLong = m.RiverRainLong.get(st, p);
    r.pitch = m.RiverArrivalTime.get(st, p) != 0 ? m.RiverArrivalTime.get(st, p) : m.DeltaT;
    r.f1 = {m.RiverFormulaA1.get(st, p), m.RiverFormulaB1.get(st, p), m.RiverFormulaN1.get(st, p),
            m.RiverFormulaM1.get(st, p)};
    r.f2 = {m.RiverFormulaA2.get(st, p), m.RiverFormulaB2.get(st, p), m.RiverFormulaN2.get(st, p),
            m.RiverFormulaM2.get(st, p)};
    r.adopted = {m.RiverFormulaA3.get(st, p), m.RiverFormulaB3.get(st, p), m.RiverFormulaN3.get(st, p),
                 m.RiverFormulaM3.get(st, p)};
    return r;
}

// The mean intensity of formula f over each duration the hyetograph takes it (k blocks of r.pitch
// minutes up to the rain's duration, in the formula's unit): defined, above 0 and at most
// kLargestIntensityMmHr. A formula whose denominator comes near 0 or below it gives no rain a sky
// could give, however its coefficients lie within their fields.
void CheckFormulaIntensity(PondCheck& c, const Formula& f, const DesignRain& r, const std::string& where)
{
    if (!c.ok() || !(r.pitch > 0) || !(r.tiFactor > 0) || f.m == 0) return;
    const double rainMinutes = r.durationMode == kDurationMode24h ? kDayMinutes : r.rainHours * 60.0;
    // the blocks the design rain is built of; more than kMaxPondSteps are refused by the calculation's
    // own budget, so the scan is bounded by it
    const double blocks = std::min<double>(std::floor(rainMinutes / r.pitch), kMaxPondSteps);
    const double x = static_cast<float>(f.n / f.m);  // the exponent as the hyetograph takes it, a single quotient
    for (int k = 1; k <= static_cast<int>(std::max(blocks, 1.0)); ++k) {
        const double t = k * static_cast<double>(r.pitch) / r.tiFactor;
        const std::optional<double> i = FormulaMeanIntensityChecked(c.m.FormulaForm, f.a, f.b, x, t);
        if (!i || !(*i > 0) || *i > kLargestIntensityMmHr) {
            c.fail(where + std::string(kFormulaIntensityField), std::string(kFormulaIntensityMessage));
            return;
        }
    }
}

// The coefficients of one formula: a, b, n, m within their fields' ranges where rain falls on a
// basin (the fields accept any value for a pond without basin area), and the intensities it gives
// over the rain's blocks (CheckFormulaIntensity).
void CheckFormula(PondCheck& c, const Formula& f, const DesignRain& r, const std::string& where, bool basin)
{
    if (basin) {
        c.range(f.a, kFormulaARange, where);
        c.range(f.b, kFormulaBRange, where);
        c.range(f.n, kFormulaNRange, where);
        c.range(f.m, kFormulaMRange, where);
        CheckFormulaIntensity(c, f, r, where);
    } else {
        c.finite(f.a, kFormulaARange.caption, where);
        c.finite(f.b, kFormulaBRange.caption, where);
        c.finite(f.n, kFormulaNRange.caption, where);
        c.finite(f.m, kFormulaMRange.caption, where);
    }
}

// The probable rainfalls of 48 h, 72 h and of the whole duration that complete a 24-hour formula.
void CheckLongRain(PondCheck& c, const DesignRain& r)
{
    if (r.durationMode == kDurationModeOwn || !(r.rainHours > kDayHours)) return;
    c.range(r.rain48, kRain48Range, r.where);
    if (r.rainHours == kTwoDayHours) return;
    if (c.range(r.rain72, kRain72Range, r.where) && r.rain72 < r.rain48)
        c.fail(Cat(r.where, kRain72Range.caption), std::string(kRain72Range.message));
    if (r.rainHours == kThreeDayHours) return;
    if (c.range(r.rainLong, kRainLongRange, r.where) && r.rainLong < r.rain72)
        c.fail(Cat(r.where, kRainLongRange.caption), std::string(kRainLongRange.message));
}

// A design hyetograph built from the intensity formulas (any shape but the recorded rainfall).
// `basin`: the rain reaches a basin, so the formula must give rain.
void CheckDesignRain(PondCheck& c, const DesignRain& r, bool basin)
{
    const std::string where(r.where);
    c.code(c.m.FormulaForm, {kFormulaFormGeneral, kFormulaFormNagano, kFormulaFormKinki}, kFormulaFormCaption, where);
    c.code(r.shape, {kHyetoShapeFront, kHyetoShapeCentral, kHyetoShapeBack, kHyetoShapeIshiguro, kHyetoShapeCentralLeft},
           kHyetoShapeCaption, where);
    if ((basin || r.rainHours != 0) && c.range(r.rainHours, kRainHoursRange, where) && !RainHoursAccepted(r.rainHours))
        c.fail(Cat(where, kRainHoursRange.caption), std::string(kRainHoursRange.message));
    if (r.tiFactor != kTiFactorMinutes && r.tiFactor != kTiFactorHours)
        c.fail(Cat(where, kTiUnitCaption), CodeText(r.tiFactor));

    if (r.shape == kHyetoShapeIshiguro) {
        c.range(r.peakPosition, kPeakPositionRange, where);
        CheckFormula(c, r.adopted, r, where + "降雨強度式の", basin);
        return;
    }
    if (basin && r.durationMode != kDurationMode24h && r.durationMode != kDurationModeOwn)
        c.fail(Cat(where, kDurationModeCaption),
               r.durationMode == kCodeUnset ? std::string(kDurationModeMissing) : CodeText(r.durationMode));
    c.code(r.merge, {kCodeUnset, kFormulaMergeLeastSquares, kFormulaMergeSideBySide}, kFormulaMergeCaption, where);

    // side by side, the junction R lies inside the formula's range of durations
    const bool mean = r.junction == kFormulaJunctionMean;
    if (r.merge == kFormulaMergeSideBySide && !mean) {
        const float rainMinutes = r.durationMode == kDurationMode24h ? kDayMinutes : r.rainHours * 60.0f;
        if (!(r.junction > 0 && r.junction < rainMinutes))
            c.fail(Cat(where, kJunctionCaption),
                   "Rは､" + std::to_string(static_cast<long long>(rainMinutes)) + "より小さな値を入力");
    }
    if (r.merge == kFormulaMergeSideBySide || mean) {
        CheckFormula(c, r.f1, r, where + "降雨強度式(1式目)の", basin);
        CheckFormula(c, r.f2, r, where + "降雨強度式(2式目)の", basin);
    } else {
        CheckFormula(c, r.adopted, r, where + "降雨強度式の", basin);
    }
    CheckLongRain(c, r);
}

// Rows 1..count of a per-row series within `field`; the rows must be held by the table.
template <class Tab>
void CheckRows(PondCheck& c, const Tab& t, double count, const FieldRange& field, std::string_view where)
{
    if (!(count >= 0 && count <= kMaxPondSteps)) {
        c.fail(Cat(where, field.caption), CodeText(count));
        return;
    }
    const int n = static_cast<int>(count);
    if (n == 0) return;
    if (!t.inBounds({c.st, c.p, n})) {
        c.fail(Cat(where, field.caption), std::string(kRowsMissing));
        return;
    }
    for (int k = 1; k <= n && c.ok(); ++k) c.range(t(c.st, c.p, k), field, where, k);
}

// The recorded rainfall of the pond: its input pitch and its rows.
void CheckRecordedRain(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    const float pitch = m.JisekiPitch.get(st, p);
    if (c.range(pitch, kRecRainPitchRange) && !RecordedPitchAccepted(m, st, p))
        c.fail(std::string(kRecRainPitchRange.caption), std::string(kRecRainPitchRange.message));
    // the Mie patterns' multiplier (0 is taken as 1): a negative one would make the rain negative
    if (m.MieRainPattern == kMiePatternUsed && m.RunoffMethod == kRunoffRational && m.KouuBairitsu < 0)
        c.fail("降雨倍率", std::string(kRecRainMultiplierMessage));
    const int16_t rows = m.RecRainEntryCount.get(st, p);
    if (rows > kRecRainMaxRows) c.fail(std::string(kRecRainValueRange.caption), CodeText(rows));
    CheckRows(c, m.RecRainValues, rows, kRecRainValueRange, kPondSide);
    // the duration only sizes the steps here: the field's outer limits
    const float hours = m.RainHours.get(st, p);
    if (hours != 0) c.range(hours, kRainHoursRange);
}

// The basin rows and the totals that the runoff takes, the basin's infiltration.
void CheckBasin(PondCheck& c, bool rrl)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    const int16_t rows = m.BasinRowCount.get(st, p);
    if (rows < 0 || rows > kBasinRows) {
        c.fail(std::string(kBasinRowCountCaption), CodeText(rows));
        return;
    }
    if (rows > 0 && !m.BasinRowArea.inBounds({st, p, static_cast<int>(rows)})) {
        c.fail(std::string(kBasinRowCountCaption), std::string(kRowsMissing));
        return;
    }
    const bool unitRates = m.InfilTableKind.get(st, p) == kInfilTableUnitRates;
    // the infiltration-type pond of the guideline, routed by its basin's storage-infiltration model
    const bool storageModel = !rrl && GuidelineInfiltrationTypePond(m, st, p) && m.InfilModel.get(st, p) == kInfilModelStorage;
    for (int r = 1; r <= rows && c.ok(); ++r) {
        const int16_t zone = m.BasinRowZone.get(st, p, r);
        if (zone != kBasinZoneInfil && zone != kBasinZoneDirect)
            c.fail(std::string(kBasinZoneCaption) + " (" + std::to_string(r) + "行目)", CodeText(zone));
        c.range(m.BasinRowArea.get(st, p, r), kBasinAreaRange, "流域", r);
        if (!rrl) c.range(m.BasinRowCoef.get(st, p, r), kRunoffCoefRange, "流域", r);
        if (rrl || zone != kBasinZoneInfil) continue;
        // the infiltration facilities of an infiltration-treated row
        if (unitRates) {
            for (const auto* t : {&m.BasinRowQBasins, &m.BasinRowQTrench, &m.BasinRowQPavement, &m.BasinRowNBasins,
                                  &m.BasinRowNTrench, &m.BasinRowNPavement})
                c.range(t->get(st, p, r), kBasinInfilRange, "流域", r);
        } else {
            c.range(m.BasinRowQNTotal.get(st, p, r), kBasinInfilRange, "流域", r);
        }
        // the guideline grid's columns of the storage-infiltration model, as checked as the others
        // though they stand right of the grid's visible part
        if (!storageModel) continue;
        if (unitRates) {
            for (const auto* t : {&m.BasinRowUnitVoidTrench, &m.BasinRowUnitVoidBasins, &m.BasinRowUnitVoidPavement})
                c.range(t->get(st, p, r), kBasinUnitVoidRange, "流域", r);
        } else {
            for (const auto* t : {&m.BasinRowQNTrench, &m.BasinRowQNBasins, &m.BasinRowQNPavement})
                c.range(t->get(st, p, r), kBasinInfilRange, "流域", r);
            for (const auto* t : {&m.BasinRowVoidTrench, &m.BasinRowVoidBasins, &m.BasinRowVoidPavement})
                c.range(t->get(st, p, r), kBasinVoidStorageRange, "流域", r);
        }
        for (const auto* t : {&m.BasinRowHeadTrench, &m.BasinRowHeadBasins, &m.BasinRowHeadPavement})
            c.range(t->get(st, p, r), kBasinDesignHeadRange, "流域", r);
    }
    // a facility whose size is entered works only with every value the model needs
    if (c.ok() && storageModel)
        if (const auto gap = StorageModelFacilityGap(m, st, p))
            c.fail("流域 (" + std::to_string(gap->row) + "行目)の" + gap->field, kFacilityGapMessage);
    c.range(m.AreaTotal.get(st, p), kBasinAreaRange, "流域の合計");
    if (!rrl) c.range(m.CoefTotal.get(st, p), kRunoffCoefRange, "流域の平均");
    c.range(m.BasinInfilQ.get(st, p), kBasinInfilRange, "流域の設計");
    c.range(m.BasinVoidStorage.get(st, p), kBasinVoidStorageRange, "流域の");
}

// The modified RRL method: its constants, the S~Q table and the equal-arrival-time bands.
void CheckRrl(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    c.range(m.RrlK.get(st, p), kRrlKRange);
    c.range(m.RrlN.get(st, p), kRrlNRange);
    c.range(m.RrlS1Full.get(st, p), kRrlS1FullRange);
    if (!c.ok()) return;
    const float points = m.RrlCurveCount.get(st, p);
    if (!(points >= 1 && m.RrlCurveQ.inBounds({st, p, static_cast<int>(points)}) &&
          m.RrlCurveS.inBounds({st, p, static_cast<int>(points), 3}))) {
        c.fail("S～Qカーブ", std::string(kRrlCurveMissing));
        return;
    }
    for (int k = 1; k <= static_cast<int>(points) && c.ok(); ++k) {
        c.finite(m.RrlCurveQ(st, p, k), "S～QカーブのQ", {}, k);
        for (int s = 1; s <= 3; ++s) c.finite(m.RrlCurveS(st, p, k, s), "S～QカーブのS", {}, k);
    }
    // the calculation routes over the table built from the constants and rows as they stand now
    if (c.ok() && !RrlCurveRises(PondRrlCurve(m, st, p))) {
        c.fail("S～Qカーブ", std::string(kRrlCurveFalls));
        return;
    }
    const double bands = m.RrlBandCount.get(st, p).num();
    if (!(bands >= 1 && bands <= kRrlMaxBands && m.RrlBandArea.inBounds({st, p, static_cast<int>(bands)}))) {
        c.fail("等到達時間帯", std::string(kRrlBandsMissing));
        return;
    }
    double total = 0;
    for (int k = 1; k <= static_cast<int>(bands) && c.ok(); ++k) {
        c.range(m.RrlBandArea(st, p, k), kBasinAreaRange, "等到達時間帯の", k);
        total += m.RrlBandArea(st, p, k);
    }
    if (c.ok() && !(total > 0)) c.fail("等到達時間帯", std::string(kRrlBandAreaNone));
    // one storage routes the runoff: the two tanks of a two-tank pond are not modelled
    if (c.ok() && m.PondKind.get(st, p) == kPondKindTwoTank) c.fail("修正RRL法", std::string(kRrlTwoTank));
}

// The pitches of the whole network: the calculation pitch and the print pitch.
void CheckPitches(PondCheck& c)
{
    const Model& m = c.m;
    if (c.range(m.DeltaT, kDeltaTRange) && !PitchStepAccepted(m.DeltaT))
        c.fail(std::string(kDeltaTRange.caption),
               std::string(m.DeltaT >= 1.0f ? kDeltaTWholeMessage : kDeltaTTenthsMessage));
    if (c.range(m.PrintPitch, kPrintPitchRange) && !PitchStepAccepted(m.PrintPitch))
        c.fail(std::string(kPrintPitchRange.caption),
               std::string(m.PrintPitch >= 1.0f ? kPrintPitchWholeMessage : kPrintPitchTenthsMessage));
}

// The hydrographs of the first stage's ponds that a second-stage pond receives when they are given
// by hand.
void CheckEnteredHydrographs(PondCheck& c)
{
    const Model& m = c.m;
    constexpr int kFirstStage = 1, kSecondStage = 2;
    if (m.AutoHydroCalc != kHydroByHand || CInt(m.StageCount) != kSecondStage || c.st != kSecondStage) return;
    const int ponds = std::clamp<int>(m.PondsPerStage(kFirstStage), 0, kMaxPondsPerStage);
    for (int k = 1; k <= ponds && c.ok(); ++k) {
        const std::string where = "1段目" + CircledNumeral(k) + "の池の";
        const int32_t count = m.HydroCount.get(kFirstStage, k);
        if (count < 0 || count > kMaxPondSteps) {
            c.fail(where + std::string(kHydroFlowRange.caption), CodeText(count));
            return;
        }
        if (count == 0) continue;
        if (!m.HydroFlows.inBounds({kFirstStage, k, count})) {
            c.fail(where + std::string(kHydroFlowRange.caption), std::string(kRowsMissing));
            return;
        }
        for (int j = 1; j <= count && c.ok(); ++j) c.range(m.HydroFlows(kFirstStage, k, j), kHydroFlowRange, where, j);
    }
}

// The river at the discharge point, when its level acts on the pond's outflow.
void CheckRiver(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    c.code(m.RiverConditions, {kCodeUnset, kRiverConditionsOn, kRiverConditionsOff}, "河川水位の影響の考慮");
    if (m.RiverConditions != kRiverConditionsOn) return;
    const int16_t influence = m.RiverLevelInfluence.get(st, p);
    c.code(influence, {kCodeUnset, kYesCode, kNoCode}, "河川水位の影響");
    if (influence != kYesCode) return;
    const float method = m.RiverLevelMethod.get(st, p);
    if (method == kRiverLevelEntered) {
        const float count = m.RiverLevelCount.get(st, p);
        if (count != 0) c.range(m.RiverLevelPitch.get(st, p), kRiverLevelPitchRange);
        CheckRows(c, m.RiverLevels, count, kRiverLevelRange, {});
        return;
    }
    if (method != kRiverLevelComputed) {
        c.fail("河川水位の算定方法", CodeText(method));
        return;
    }

    // the river basin: its rows, totals and arrival time
    const int16_t rows = m.RiverBasinCount.get(st, p);
    if (rows < 0 || rows > kBasinRows || (rows > 0 && !m.RiverBasinArea.inBounds({st, p, static_cast<int>(rows)}))) {
        c.fail("河川流域の行数", CodeText(rows));
        return;
    }
    for (int r = 1; r <= rows && c.ok(); ++r) {
        c.range(m.RiverBasinArea.get(st, p, r), kRiverBasinAreaRange, kRiverSide, r);
        c.range(m.RiverBasinCoef.get(st, p, r), kRiverBasinCoefRange, kRiverSide, r);
    }
    const float area = m.RiverBasinAreaTotal.get(st, p), coef = m.RiverBasinCoefMean.get(st, p);
    if (c.range(area, kRiverBasinAreaRange, "河川流域の合計") && c.range(coef, kRiverBasinCoefRange, "河川流域の平均") &&
        (area == 0 || coef == 0))
        c.fail("河川流域", std::string(kRiverBasinMissing));
    c.range(m.RiverArrivalTime.get(st, p), kRiverArrivalTimeRange);
    c.range(m.RiverRainPitch.get(st, p), kRainPitchRange, kRiverSide);

    // its rainfall: recorded, the pond's formula or its own
    const float same = m.RiverRainSame.get(st, p);
    if (same != kRiverRainSameAsPond && same != kRiverRainOwn) c.fail("河川流域の降雨強度式", CodeText(same));
    const bool pondRecorded = m.HyetoShape.get(st, p) == kHyetoShapeRecorded;
    const bool recorded = m.RiverHyetoShape.get(st, p) == kHyetoShapeRecorded || (pondRecorded && same == kRiverRainSameAsPond);
    if (recorded) {
        c.range(m.RiverJisekiPitch.get(st, p), kRecRainPitchRange, kRiverSide);
        const int16_t count = m.RiverRecRainCount.get(st, p);
        if (count > kRecRainMaxRows) c.fail(Cat(kRiverSide, kRecRainValueRange.caption), CodeText(count));
        CheckRows(c, m.RiverRecRain, count, kRecRainValueRange, kRiverSide);
        return;
    }
    // the river's own formula counts as not entered while a or m of a formula it uses is 0: the
    // pond's is taken
    const bool own = same == kRiverRainOwn && RiverFormulaEntered(m, st, p);
    if (own) CheckDesignRain(c, RiverRain(m, st, p), true);
    else if (!pondRecorded) CheckDesignRain(c, PondRain(m, st, p), true);
}

}  // namespace

// In free mode with the rational formula the pitch is a multiple of the calculation pitch and
// divides into the arrival time (an arrival time of 0 divides every pitch).
bool RecordedPitchAccepted(const Model& m, int st, int p)
{
    const float pitch = m.JisekiPitch.get(st, p);
    if (m.MieRainPattern == kMiePatternUsed || m.RunoffMethod != kRunoffRational || pitch == m.DeltaT) return true;
    return pitch > m.DeltaT && IsNotMultiple(pitch, m.DeltaT) == 0 && IsNotMultiple(pitch, m.ArrivalTime.get(st, p)) == 0;
}

void CheckRainAndRunoff(PondCheck& c)
{
    const Model& m = c.m;
    const int st = c.st, p = c.p;
    CheckPitches(c);

    // what the pond's calculation takes: a lateral-overflow pond fed by its channel alone has no
    // rainfall of its own, and (in the second product mode) no basin runoff
    const int16_t type = m.PondType.get(st, p);
    const bool lateralWithoutRain =
        (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil) && m.InflowMethod.get(st, p) != kInflowFromRain;
    const bool rain = type != kPondTypeLateralVariant && !lateralWithoutRain;
    const bool runoff = m.ProductMode == kProductNetwork || rain;
    const bool rrl = m.RunoffMethod == kRunoffModifiedRrl;

    // the arrival time and the allowable discharge
    const double area = m.AreaTotal.get(st, p);
    const float arrival = m.ArrivalTime.get(st, p);
    if ((area > 0 || arrival != 0) && c.range(arrival, kArrivalTimeRange) && runoff && m.RunoffMethod == kRunoffTriangular &&
        std::find(kTriangularArrivals.begin(), kTriangularArrivals.end(), arrival) == kTriangularArrivals.end())
        c.fail(std::string(kArrivalTimeRange.caption), std::string(kTriangularArrivalMessage));
    c.range(m.AllowableQc.get(st, p), kAllowableQcRange);
    c.range(m.RainPitch.get(st, p), kRainPitchRange);

    if (runoff) {
        c.code(m.RunoffMethod, {kRunoffRational, kRunoffTriangular, kRunoffModifiedRrl}, kRunoffMethodCaption);
        CheckBasin(c, rrl);
        if (rrl) CheckRrl(c);
    }
    if (rain) {
        if (m.HyetoShape.get(st, p) == kHyetoShapeRecorded)
            CheckRecordedRain(c);
        else
            CheckDesignRain(c, PondRain(m, st, p), area > 0 || rrl);
    } else if (const float hours = m.RainHours.get(st, p); hours != 0) {
        c.range(hours, kRainHoursRange);  // it still sizes the steps
    }
    CheckEnteredHydrographs(c);
    CheckRiver(c);
}

}  // namespace kelvo
