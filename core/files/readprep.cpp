// What the project reader derives besides the stored fields (see readprep.h).
#include "core/files/readprep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/files/dateentry.h"
#include "core/files/pitch.h"
#include "core/files/hydrograph.h"
#include "core/files/oldversions.h"
#include "core/files/paths.h"
#include "core/model/modelalloc.h"
#include "core/vb/units.h"
#include "core/vb/utf8.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

// Calendar of the step labels.
constexpr float kMinuteTenths = 10.0f;
constexpr int kSecondsPerTenth = 6;
constexpr std::size_t kDateChars = 10, kTimeChars = 5, kLabelTimeChars = 8;
// StepDateTime holds two more rows than the steps.
constexpr int kLabelSpareRows = 2;

// Characters from..from+len-1 (1-based) of an ASCII date or time text, read as a number.
double MidVal(const std::string& text, std::size_t from, std::size_t len)
{
    if (text.size() < from) return 0.0;
    return Val(text.substr(from - 1, len));
}

// Raises PondStepCount of the pond to `steps`, at most the step limit. The count is derived (the
// calculation recomputes it from the rows, the pitch and DeltaT and refuses the pond when it needs
// more), so a count beyond the limit does not make the file unreadable; nothing is sized beyond it.
void RaiseStepCount(Model& m, int st, int p, double steps)
{
    if (steps > m.PondStepCount(st, p))
        m.PondStepCount(st, p) = static_cast<int32_t>(std::min<double>(steps, kMaxPondSteps));
}

// The quotient a / b of two singles (the old Single division); a zero divisor is a read error.
float SingleQuotient(float a, float b)
{
    if (b == 0.0f) throw RecordError("division by a zero pitch");
    return a / b;
}

// Steps per row (or rows per step) of a series at another pitch: Int(quotient + 0.5001). A ratio
// beyond the step limit (a pitch no screen gives, or a zero DeltaT) refuses the file: one row
// would fill more steps than a calculation holds, and the loops over it would not end in time.
int StepRatio(float quotient)
{
    return CheckCount(Int(static_cast<double>(quotient) + 0.5001), 0, kMaxPondSteps, "steps per row");
}

// The last row (at most `count`) whose value is not 0, or `count` when every row is 0.
template <class Values>
int LastWetRow(const Values& values, int st, int p, int count)
{
    if (count < 1 || values(st, p, count) != 0.0) return count;
    for (int j = count - 1; j >= 1; --j)
        if (values(st, p, j) != 0.0) return j;
    return count;
}

}  // namespace

// ---- while a pond record is read ----------------------------------------------------------------

void FacilityClassFromType(Model& m, int st, int p)
{
    switch (m.PondType(st, p)) {
    case kPondTypeRegulatingInfil:
    case kPondTypeAdjustingInfil:
    case kPondTypeSewerInfil:
    case kPondTypeOnsiteMixed: m.PondFacilityClass(st, p) = kFacilityClassMixed; break;
    case kPondTypeInfiltration: m.PondFacilityClass(st, p) = kFacilityClassInfilType; break;
    case kPondTypeNoFacility: m.PondFacilityClass(st, p) = kFacilityClassNone; break;
    case kPondTypeRegulatingStorage:
    case kPondTypeAdjustingStorage:
    case kPondTypeSewerStorage:
    case kPondTypeOnsiteStorage: m.PondFacilityClass(st, p) = kFacilityClassStorage; break;
    default: break;
    }
}

void FormulaMergeDefault(Model& m, int st, int p)
{
    if (m.FormulaCount(st, p) == 2 && m.FormulaMerge(st, p) == kCodeUnset) m.FormulaMerge(st, p) = kFormulaMergeLeastSquares;
}

int RecRainRowsPrepare(Model& m, int st, int p, int mode)
{
    const int rows = CheckCount(m.RecRainEntryCount(st, p), 0, kMaxLevelRows, "recorded rainfall rows");
    if (mode == kReadModeFull) {
        if (m.DeltaT != 0.0f) {
            // L = (RecRainEntryCount x JisekiPitch + ArrivalTime) / DeltaT + 1, each step a single.
            float last = static_cast<float>(rows) * m.JisekiPitch(st, p);
            last = last + m.ArrivalTime(st, p);
            last = last / m.DeltaT;
            last = last + 1.0f;
            RaiseStepCount(m, st, p, RoundHalfEven(last));
        }
        const int steps = m.PondStepCount(st, p);
        m.RecRainDates.growLast(steps);
        m.RecRainTimes.growLast(steps);
        m.RainSeries.growLast(steps);
        m.RecRainValues.growLast(steps);
        m.RiverRainSeries.growLast(steps);
        m.StepDateTime.redimPreserve(std::max(m.StepDateTime.ubound(3), steps) + kLabelSpareRows);
    }
    m.RecRainDates.growLast(rows);
    m.RecRainTimes.growLast(rows);
    m.RecRainValues.growLast(rows);
    return rows;
}

void RecRainRowsFinish(Model& m, int st, int p, int rows, int mode)
{
    for (int j = 1; j <= rows; ++j) {
        m.RecRainDates(st, p, j) = Utf8Left(m.RecRainDates(st, p, j), kDateChars);
        m.RecRainTimes(st, p, j) = Utf8Left(m.RecRainTimes(st, p, j), kTimeChars);
    }
    if (mode != kReadModeFull) return;
    const int labels = m.StepDateTime.ubound(3);
    const std::vector<std::string> texts =
        RecRainStepLabels(m.RecRainStartDate(st, p), m.RecRainStartTime(st, p), m.DeltaT, labels);
    for (int k = 1; k <= labels; ++k) m.StepDateTime(st, p, k) = texts[static_cast<std::size_t>(k - 1)];
}

std::vector<std::string> RecRainStepLabels(const std::string& startDate, const std::string& startTime,
                                           float deltaT, int steps)
{
    std::vector<std::string> labels;
    if (steps < 1) return labels;
    labels.reserve(static_cast<std::size_t>(steps));
    const bool withSeconds = deltaT < 1.0f;

    int year = static_cast<int>(MidVal(startDate, 1, 4));
    int month = static_cast<int>(MidVal(startDate, 6, 2));
    int day = static_cast<int>(MidVal(startDate, 9, 2));
    int hour = static_cast<int>(MidVal(startTime, 1, 2));
    float minute = static_cast<float>(MidVal(startTime, 4, 2));
    // The months keep the start year's February.
    const int startYear = year;
    auto daysOf = [startYear](int mo) { return DaysInMonth(startYear, mo); };

    std::string firstTime = startTime + (withSeconds ? ":00" : "");
    labels.push_back(Utf8Left(startDate, kDateChars) + " " + Utf8Left(firstTime, kLabelTimeChars));
    for (int k = 2; k <= steps; ++k) {
        minute = minute + deltaT;
        minute = static_cast<float>(Round5001f(minute, kMinuteTenths));
        if (minute >= units::kMinutesPerHourF) {
            minute -= units::kMinutesPerHourF;
            ++hour;
        }
        if (hour >= units::kHoursPerDayInt) {
            hour -= units::kHoursPerDayInt;
            ++day;
        }
        if (day > daysOf(month)) {
            day -= daysOf(month);
            ++month;
        }
        if (month >= units::kMonthsPerYearInt + 1) {
            month -= units::kMonthsPerYearInt;
            ++year;
        }
        const int wholeMinute = static_cast<int>(Int(minute));
        const int tenths = static_cast<int>(std::lround(minute * kMinuteTenths)) % 10;
        const int seconds = minute != static_cast<float>(wholeMinute) ? tenths * kSecondsPerTenth : 0;
        char date[32], time[32];
        std::snprintf(date, sizeof date, "%d.%02d.%02d", year, month, day);
        if (withSeconds)
            std::snprintf(time, sizeof time, "%02d:%02d:%02d", hour, wholeMinute, seconds);
        else
            std::snprintf(time, sizeof time, "%02d:%02d", hour, wholeMinute);
        labels.push_back(Utf8Left(date, kDateChars) + " " + Utf8Left(time, kLabelTimeChars));
    }
    return labels;
}

void RecRainSeriesRebuild(Model& m, int st, int p)
{
    int count = CheckCount(m.RecRainEntryCount(st, p), 0, kMaxLevelRows, "recorded rainfall rows");
    m.RecRainValues.growLast(count);
    count = LastWetRow(m.RecRainValues, st, p, count);
    m.RecRainEntryCount(st, p) = static_cast<int16_t>(count);

    const float pitch = m.JisekiPitch(st, p);
    const bool spreading = pitch >= m.DeltaT;
    const int ratio = StepRatio(spreading ? SingleQuotient(pitch, m.DeltaT) : SingleQuotient(m.DeltaT, pitch));

    float factor = 1.0f;
    if (m.MieRainPattern == kMiePatternUsed) {
        if (m.KouuBairitsu == 0.0f) m.KouuBairitsu = 1.0f;
        factor = m.KouuBairitsu;
    }

    // The series is derived from the rows: it is built up to the step limit at most (the calculation
    // recomputes its length from the rows and refuses the pond when it needs more), so a long
    // recorded rainfall at a short DeltaT leaves the file readable; a pitch change rebuilds it.
    const double needed = spreading ? static_cast<double>(count) * ratio : (ratio > 0 ? (count + ratio - 1) / ratio : 0);
    const int steps = static_cast<int>(std::min<double>(needed, kMaxPondSteps));
    m.RainSeries.growLast(steps);
    m.RainSeries.fillLast(0.0, 1, m.RainSeries.ubound(3), st, p);

    int k = 0;
    if (spreading) {
        for (int j = 1; j <= count; ++j)
            for (int i = 1; i <= ratio && k < steps; ++i) m.RainSeries(st, p, ++k) = factor * m.RecRainValues(st, p, j) / ratio;
    } else if (ratio > 0) {
        const int rows = m.RecRainValues.ubound(3);
        for (int j = 1; j <= count && k < steps; j += ratio) {
            float sum = 0.0f;
            for (int i = j; i <= j + ratio - 1 && i <= rows; ++i)
                sum = static_cast<float>(sum + m.RecRainValues(st, p, i));
            m.RainSeries(st, p, ++k) = factor * sum;
        }
    }
    m.RainPitch(st, p) = m.DeltaT;
}

void OutletRoutingCopy(Model& m, int st, int p)
{
    const int n = m.OutletFacilityCount(st, p);
    const int cases = m.SectionCaseCount(st, p);
    int e = 0;
    for (int f = 1; f <= kOutletSlots; ++f) {
        if (f > n && f != kOutletSlots) continue;
        ++e;
        m.OutletEntryLevel(st, p, e) = m.OutletSill(st, p, f);
        for (int c = 1; c <= cases; ++c) {
            m.OutletRtEntered(st, p, e, c) = static_cast<int16_t>(e);
            m.OutletRtShape(st, p, e, c) = m.OutletShape(st, p, f, c);
            m.OutletRtDL(st, p, e, c) = m.OutletDL(st, p, f, c);
            m.OutletRtBL(st, p, e, c) = m.OutletBL(st, p, f, c);
            // a circular orifice's width is its diameter, which the automatic calculation reads
            m.OutletRtDiameter(st, p, e, c) =
                m.OutletShape(st, p, f, c) == kOutletCircOrifice ? m.OutletBL(st, p, f, c) : 0.0f;
            m.OutletRtC1(st, p, e, c) = m.OutletC1(st, p, f, c);
            m.OutletRtC2(st, p, e, c) = m.OutletC2(st, p, f, c);
            m.OutletNameSorted(st, p, e, c) = m.OutletName(st, p, f, c);
            m.OutletRtLenN(st, p, e, c) = m.OutletLenN(st, p, f, c);
            m.OutletRtInfilPos(st, p, e, c) = m.OutletInfilPos(st, p, f, c);
            m.OutletRtM2(st, p, e, c) = m.OutletM2(st, p, f, c);
            m.OutletRtOrificeLen(st, p, e, c) = m.OutletOrificeLen(st, p, f, c);
            m.OutletRtEntryLoss(st, p, e, c) = m.OutletEntryLoss(st, p, f, c);
            m.OutletRtRoughness(st, p, e, c) = m.OutletRoughness(st, p, f, c);
            m.OutletRtCw(st, p, e, c) = m.OutletCw(st, p, f, c);
            m.OutletRtCm(st, p, e, c) = m.OutletCm(st, p, f, c);
            m.OutletRtAddHead(st, p, e, c) = m.OutletAddHead(st, p, f, c);
        }
    }
    const int16_t kind = m.OutletRtShape(st, p, 1, 1);
    const bool openRect = kind == kOutletRectOrifice && (m.OutletRtDL(st, p, 1, 1) == 0.0f || m.OutletRtBL(st, p, 1, 1) == 0.0f);
    const bool openCirc = kind == kOutletCircOrifice && m.OutletRtBL(st, p, 1, 1) == 0.0f;
    if (openRect || openCirc) {
        m.AutoCalcMode(st, p) = kAutoCalcMinOrifice;
        for (int i = 1; i <= kAutoCalcModes; ++i) m.AutoCalcOption(st, p, i) = i == kAutoCalcNone ? kFlagOn : 0;
    }
}

void LevelExtraRows(Model& m, int st, int p, int mode)
{
    m.HvUsedRowCountBase(st, p) = m.HvUsedRowCount(st, p);
    if (mode != kReadModeFull) return;
    int infiltration = 0;
    for (int e = 1; e <= m.OutletFacilityCount(st, p); ++e) {
        const int16_t kind = m.OutletRtShape(st, p, e, 1);
        if (IsStoringInfiltrationKind(kind)) ++infiltration;
    }
    const float pitch = m.HvRecalcPitch(st, p);
    if (pitch == 0.0f) return;
    double rows = 2.0 * infiltration;
    if (m.HvInputMode(st, p) == kHvLevelArea && m.SedimentRecalcAt(st, p) == kSedimentAtPitch) {
        const int top = std::max<int>(1, m.HvUsedRowCount(st, p));
        rows += Int((m.HvUsedH(st, p, top) - m.HvUsedH(st, p, 1)) / pitch + 0.5);
    }
    m.HvExtraRows(st, p) = CInt(rows);
}

void RiverStepRainBuild(Model& m, int st, int p)
{
    const bool own = m.RiverHyetoShape(st, p) == kHyetoShapeRecorded;
    const bool pond = m.HyetoShape(st, p) == kHyetoShapeRecorded && m.RiverRainSame(st, p) == kRiverRainSameAsPond;
    if (!own && !pond) return;
    int count = CheckCount(m.RiverRecRainCount(st, p), 0, kMaxLevelRows, "river rainfall rows");
    m.RiverRecRain.growLast(count);
    count = LastWetRow(m.RiverRecRain, st, p, count);
    m.RiverRecRainCount(st, p) = static_cast<int16_t>(count);
    const int ratio = StepRatio(SingleQuotient(m.RiverJisekiPitch(st, p), m.DeltaT));
    // Derived from the rows like the pond's series: built up to the step limit at most.
    const int steps = static_cast<int>(std::min<double>(static_cast<double>(count) * ratio, kMaxPondSteps));
    m.RiverStepRain.growLast(steps);
    m.RiverStepRain.fillLast(0.0, 1, m.RiverStepRain.ubound(3), st, p);
    int k = 0;
    for (int j = 1; j <= count && ratio > 0; ++j)
        for (int i = 1; i <= ratio && k < steps; ++i) m.RiverStepRain(st, p, ++k) = m.RiverRecRain(st, p, j) / ratio;
    m.RiverRainPitch(st, p) = m.DeltaT;
}

// ---- after the file is closed -------------------------------------------------------------------

void SeriesSizesAfterRead(Model& m, ReadValues& rv)
{
    int steps = 0;
    for (int st = 1; st <= m.PondStepCount.ubound(1); ++st)
        for (int p = 1; p <= m.PondStepCount.ubound(2); ++p) steps = std::max<int>(steps, m.PondStepCount(st, p));
    m.UpstreamLagged.growLast(steps);
    m.HydroFlows.growLast(steps);
    m.UpstreamInflowSum.growLast(steps);

    bool multiCase = false;
    const int stages = static_cast<int>(Int(m.StageCount));
    for (int st = 1; st <= stages && st <= m.SectionCaseCount.ubound(1); ++st)
        for (int p = 1; p <= m.PondsPerStage(st) && p <= m.SectionCaseCount.ubound(2); ++p)
            multiCase = multiCase || m.SectionCaseCount(st, p) >= 2;
    rv.MultiCaseNetwork = stages > 1 && multiCase ? kYesCode : kNoCode;
}

void StageOneHydrographsRead(Model& m, Prompt& prompt)
{
    const int16_t stage = m.CurStage, pond = m.CurPond;
    m.CurStage = 1;
    for (int j = 1; j <= m.PondsPerStage(1); ++j) {
        if (SplitPath(m.PondFilePath(1, j)).file.empty()) continue;
        m.CurPond = static_cast<int16_t>(j);
        HdgRead(m, prompt);
    }
    m.CurStage = stage;
    m.CurPond = pond;
    PitchCheck(m, prompt, 1);
}

}  // namespace kelvo
