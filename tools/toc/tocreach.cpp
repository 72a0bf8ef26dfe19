// The reach methods of the concentration-time tool (see tocreach.h).
#include "tools/toc/tocreach.h"

#include <cmath>
#include <vector>

#include "core/model/rangetext.h"
#include "core/vb/vbmath.h"
#include "tools/common/toolfinite.h"

namespace kelvo {

namespace {

// The second value of a reach: the typed velocity (formula 1) or the drop (formulas 2 and 3).
double SecondValue(const TocTool& t, int formula, int reach)
{
    // Works out the flow time through a channel of several reaches by one of three formulas and
    // adds the inflow time. TocReachCalc is the guarded way in: it copies the tool, runs the
    // formula's calculation and puts the copy back if a figure is not finite. Each calculation
    // first calls TocReachRefusal, before it writes anything, then stores a time for each reach
    // and leaves the sums to Finish. TocReachSettingsValues judges the same fields for a settings
    // file, where a reach may still be unfilled.
    return formula == kTocVelocity ? t.TocSectionVelocity(reach) : t.TocSectionDrop(reach);
}

TocReachStop Stop(int reach, const std::string& rule)
{
    return TocReachStop{reach, kTocReachName + std::to_string(reach) + rule};
}

// The loops over the reaches all take their limit from here, so a stored row count of -1 visits no
// reach and one above kTocRows stops at the last row.
int Count(const TocTool& t) { return t.TocRowCount < 0 ? 0 : (t.TocRowCount > kTocRows ? kTocRows : t.TocRowCount); }

// The sums of the reaches and the result, from the reach times already stored.
void Finish(TocTool& t, float t1)
{
    // The sum is made of the rounded reach times, so it agrees with the figures of the single
    // reaches: two reaches of 1.24 min count as 1.2 each and give 2.4, not 2.5.
    float t2 = 0;
    double length = 0;
    for (int i = 1; i <= Count(t); ++i) {
        t2 += t.TocSectionTime(i);
        length += t.TocSectionLength(i);
    }
    t.TocFlowTime = t2;
    t.TocChannelLength = length;
    t.TocResult = t1 + t2;
}

// t1 rounded to 0.1 min, the product in single precision: Int(t1·10 + 0.5)/10.
float RoundedInflowTime(float t1) { return static_cast<float>(Round5f(t1, kTocTimeSteps)); }

}  // namespace

double KravenVelocity(double slope)
{
    // The steepest class is tested first, so a slope exactly on a limit belongs to the steeper
    // class. Changing the order would let the middle class swallow the steep one.
    if (slope >= kKravenSteepSlope) return kKravenSteepVelocity;
    if (slope >= kKravenMiddleSlope) return kKravenMiddleVelocity;
    return kKravenFlatVelocity;
}

bool TocInflowTimeAccepted(float t1) { return kTocInflowTimeRange.holds(t1); }

bool TocReachesEmpty(const TocTool& t, int formula)
{
    // Without any rows the loop does not run and the reaches count as empty. For the Rziha formula
    // a chosen basin code alone makes a reach non-empty.
    for (int i = 1; i <= Count(t); ++i) {
        if (t.TocSectionLength(i) != 0 || SecondValue(t, formula, i) != 0) return false;
        if (formula == kTocRziha && t.TocRowCode(i) != 0) return false;
    }
    return true;
}

std::optional<TocReachStop> TocReachRefusal(const TocTool& t, int formula)
{
    // The reaches are checked in order and the length comes first within each, so the message
    // names the first reach at fault. With no rows nothing is refused, and the result is then the
    // inflow time alone.
    for (int i = 1; i <= Count(t); ++i) {
        // a reach that is no number (NaN) is refused as one outside its range
        if (!kTocReachLengthRange.holds(t.TocSectionLength(i))) return Stop(i, kTocReachLengthRule);
        if (formula == kTocVelocity && !kTocReachVelocityRange.holds(t.TocSectionVelocity(i)))
            return Stop(i, kTocReachVelocityRule);
        if (formula == kTocRziha) {
            const int16_t code = t.TocRowCode(i);
            if (code != kRzihaNatural && code != kRzihaUrban) return Stop(i, kTocReachCodeRule);
        }
        if (formula != kTocVelocity && !TocDropAccepted(formula, t.TocSectionDrop(i))) return Stop(i, kTocReachDropRule);
    }
    return std::nullopt;
}

bool TocDropAccepted(int formula, double drop)
{
    // Only Kraven takes this second interval, since its velocity comes from a table. Rziha divides
    // by a power of the slope, so a drop of 0 would mean a division by zero there.
    if (formula == kTocKraven && kKravenLevelDropAccepted.contains(drop)) return true;
    return kTocReachDropRange.holds(drop);
}

std::string TocDropRefusal(int formula)
{
    if (formula != kTocKraven) return RefusalNamingRange(kTocReachDropRange);
    // Kraven accepts two separate intervals, so its message has to list both.
    return kTocReachDropRule + "\r\n(入力範囲：" + RangeText(kKravenLevelDropAccepted) + " または " +
           RangeText(kTocReachDropRange.accepted) + ")";
}

RecordValues TocReachSettingsValues(const TocTool& t)
{
    const int formula = t.TocFormula;
    if (formula != kTocVelocity && formula != kTocKraven && formula != kTocRziha) return {};
    RecordValues values{{t.TocInflowTime, [](double v) -> std::optional<std::string> {
                             // The value arrives as a double and is narrowed first, so that it is
                             // judged in the same single precision as on the screen.
                             if (TocInflowTimeAccepted(static_cast<float>(v))) return std::nullopt;
                             return kTocInflowTimeMessage;
                         }}};
    for (int i = 1; i <= Count(t); ++i) {
        const std::string reach = kTocReachName + std::to_string(i);
        values.push_back(HeadedValue(reach, GivenValue(kTocReachLengthRange, t.TocSectionLength(i))));
        if (formula == kTocVelocity)
            values.push_back(HeadedValue(reach, GivenValue(kTocReachVelocityRange, t.TocSectionVelocity(i))));
        else
            values.push_back(HeadedValue(reach, {t.TocSectionDrop(i), [formula](double v) -> std::optional<std::string> {
                                                     // A drop of 0 passes as one not given yet, although
                                                     // TocReachRefusal holds the same 0 against the
                                                     // ranges before a calculation. The formula is
                                                     // captured by value because the check is returned
                                                     // and runs after this function has ended.
                                                     if (v == 0 || TocDropAccepted(formula, v)) return std::nullopt;
                                                     return TocDropRefusal(formula);
                                                 }}));
        if (formula == kTocRziha)
            values.push_back(HeadedValue(reach, {static_cast<double>(t.TocRowCode(i)), [](double code) -> std::optional<std::string> {
                                                     if (code == 0 || code == kRzihaNatural || code == kRzihaUrban)
                                                         return std::nullopt;
                                                     return kTocReachCodeRule;
                                                 }}));
    }
    return values;
}

std::optional<TocReachStop> TocVelocityCalc(TocTool& t)
{
    if (std::optional<TocReachStop> stop = TocReachRefusal(t, kTocVelocity)) return stop;
    const float t1 = RoundedInflowTime(t.TocInflowTime);
    // The rounded inflow time is written back, so the stored value is the one that goes into the
    // result.
    t.TocInflowTime = t1;
    for (int i = 1; i <= Count(t); ++i) {
        // t = L / v / 60 (min), stored as a single, then rounded to 0.1 with the product in single
        const float time = static_cast<float>(t.TocSectionLength(i) / t.TocSectionVelocity(i) / kTocSecondsPerMinute);
        // 500 m at 3 m/s take 2.78 min; times 10 plus 0.5 is 28.28, cut to 28, which gives 2.8
        // min.
        t.TocSectionTime(i) = static_cast<float>(Round5f(time, kTocTimeSteps));
    }
    Finish(t, t1);
    return std::nullopt;
}

std::optional<TocReachStop> TocKravenCalc(TocTool& t)
{
    if (std::optional<TocReachStop> stop = TocReachRefusal(t, kTocKraven)) return stop;
    const float t1 = RoundedInflowTime(t.TocInflowTime);
    t.TocInflowTime = t1;
    for (int i = 1; i <= Count(t); ++i) {
        const double length = t.TocSectionLength(i);
        // S = H / L; v from the Kraven table; t = L / v / 60 (min) rounded to 0.1 in double
        t.TocSectionSlope(i) = t.TocSectionDrop(i) / length;
        // The table velocity replaces whatever the reach held, in the same field that formula 1
        // reads as typed input. It needs the slope stored just above, and the time below needs it
        // in turn.
        t.TocSectionVelocity(i) = KravenVelocity(t.TocSectionSlope(i));
        t.TocSectionTime(i) =
            static_cast<float>(Round5(length / t.TocSectionVelocity(i) / kTocSecondsPerMinute, kTocTimeSteps));
    }
    Finish(t, t1);
    return std::nullopt;
}

std::optional<TocReachStop> TocRzihaCalc(TocTool& t)
{
    if (std::optional<TocReachStop> stop = TocReachRefusal(t, kTocRziha)) return stop;
    for (int i = 1; i <= Count(t); ++i) {
        const double length = t.TocSectionLength(i);
        const double slope = t.TocSectionDrop(i) / length;
        t.TocSectionSlope(i) = slope;
        // natural  t = 0.83 L / S^0.6 / 1000 (min); urbanised  t = 0.36 L / S^0.5 / 1000 (min)
        const bool natural = t.TocRowCode(i) == kRzihaNatural;
        const double coef = natural ? kRzihaNaturalCoef : kRzihaUrbanCoef;
        const double exponent = natural ? kRzihaNaturalExp : kRzihaUrbanExp;
        // An urbanised reach of 1000 m with a drop of 10 m has a slope of 0.01, whose root is 0.1,
        // so its time is 0.36 · 1000 / 0.1 / 1000 = 3.6 min.
        const double time = coef * length / std::pow(slope, exponent) / kMetresPerKm;
        t.TocSectionTime(i) = static_cast<float>(Round5(time, kTocTimeSteps));
    }
    // The inflow time enters the sum as stored; the other two formulas round it to 0.1 and write
    // it back first.
    Finish(t, t.TocInflowTime);
    return std::nullopt;
}

std::optional<TocReachStop> TocReachCalc(TocTool& t, int formula)
{
    // The calculations write straight into the tool, so the copy must be taken before they start.
    const TocTool before = t;
    std::optional<TocReachStop> stop;
    switch (formula) {
    case kTocVelocity: stop = TocVelocityCalc(t); break;
    case kTocKraven: stop = TocKravenCalc(t); break;
    case kTocRziha: stop = TocRzihaCalc(t); break;
    // An unknown formula returns a default stop, which still counts as a stop for the caller and
    // leaves the tool as it was.
    default: return TocReachStop{};
    }
    // Nothing needs restoring here, because a refusal comes before the first write.
    if (stop) return stop;
    // every result the screen shows and the report prints is a number, or nothing changes
    std::vector<ToolResultValue> results = {{kTocResultCaption, t.TocResult},
                                            {kTocFlowTimeCaption, t.TocFlowTime},
                                            {kTocChannelLengthCaption, t.TocChannelLength}};
    for (int i = 1; i <= Count(t); ++i) {
        results.push_back({kTocSectionTimeCaption, t.TocSectionTime(i)});
        // Formula 1 calculates no slopes, so whatever those fields hold is not part of its result
        // and is not checked.
        if (formula != kTocVelocity) results.push_back({kTocSectionSlopeCaption, t.TocSectionSlope(i)});
    }
    if (const auto bad = FirstNonFiniteResult(results)) {
        // The whole tool goes back, including the inflow time, slopes and velocities. The stop
        // carries reach 0, since the message concerns a result and not one row.
        t = before;
        return TocReachStop{0, NonFiniteResultMessage(*bad)};
    }
    return std::nullopt;
}

}  // namespace kelvo
