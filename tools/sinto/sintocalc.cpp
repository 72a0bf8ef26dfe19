/*
 * Works out the design infiltration amount of a facility and averages the field tests that can
 * supply its a15. A full run goes through SintoCalculate, which checks a tested a15 and then takes
 * K1, K2 and QD in that order, since QD multiplies the stored coefficients. The Enter and Select
 * functions apply one changed input at once and refresh K1 or K2 without raising a stop, while QD
 * waits for the next full run. The test side needs SintoEvaluateTests to run before
 * SintoCalculate, which reads the stored a15 values and does not evaluate the points itself. All
 * of them share one SintoTool record, where inputs and results lie side by side.
 */
#include "tools/sinto/sintocalc.h"

#include <algorithm>
#include <cmath>

#include "core/vb/vbmath.h"
#include "tools/common/toolfinite.h"

namespace kelvo {

namespace {

// The base of the clogging formula, written with the digits of the guideline's form.
constexpr double kCloggingBase = 2.718281828;
constexpr double kCloggingRate = -0.0075;

int16_t NearValue(const SintoTool& t) { return t.InfilTrenchNear(1); }

// Any code other than the trench's, 0 included, takes the cylinder path.
bool IsTrench(const SintoTool& t) { return t.InfilFacilityShape == kSintoShapeTrench; }

// K1 of the trench, 10 / L (= 30 / 3L); L must not be 0.
void TrenchK1(SintoTool& t)
{
    // Callers rule out L = 0 first. L = 30 gives 0.3333, stored as 0.333.
    t.SintoK1Calc = static_cast<float>(SintoRound3(10.0 / t.SintoTrenchWidth));
}

// K1 of the cylinder from D (and λ with side infiltration) times the nearness factor.
void CylinderK1(SintoTool& t)
{
    const double base = t.InfilSideOn == kSintoYes ? 30.0 / t.SintoCylDiameter * t.SintoLambda
                                                   : 30.0 / t.SintoCylDiameter;
    // K1 is rounded twice, and the rounded base is what the factor multiplies. D = 70 without side
    // infiltration near a trench gives 0.42857, held as 0.429, then 0.429 × 0.75 = 0.32175, so
    // 0.322; a single rounding at the end would give 0.321.
    t.SintoK1Base = static_cast<float>(SintoRound3(base));
    t.SintoK1Calc = static_cast<float>(
        SintoRound3(static_cast<double>(t.SintoK1Base) * static_cast<double>(SintoK1Factor(t))));
}

// λ matters only with side infiltration, so a λ of 0 does not hold K1 back without it. This looks
// for zeros only; the signs are checked in SintoCalcK1.
bool CylinderInputsGiven(const SintoTool& t)
{
    if (t.SintoCylDiameter == 0) return false;
    return t.InfilSideOn != kSintoYes || t.SintoLambda != 0;
}

void ClearCloggingInputs(SintoTool& t)
{
    t.SintoSo = 0;
    t.SintoCatchArea = 0;
    t.SintoCoefF = 0;
    t.SintoInfilArea = 0;
    t.SintoAnnualRain = 0;
    t.SintoServiceLife = 0;
    t.SintoYInput = 0;
}

// X = So × A × f / L × Ro × T, left to right in double precision.
double SSLoad(const SintoTool& t)
{
    // The area L must not be 0 here; both callers return before this when it is. The cast of So
    // makes the whole chain double, whatever types the later factors have.
    return static_cast<double>(t.SintoSo) * t.SintoCatchArea * static_cast<double>(t.SintoCoefF) /
           t.SintoInfilArea * t.SintoAnnualRain * static_cast<double>(t.SintoServiceLife);
}

// y from X: held as a single, then to 0.01.
float RateFromLoad(double x)
{
    // X = 0 gives y = 1.00, no clogging; X = 40 gives e^-0.3 = 0.7408, so 0.74.
    const float y = static_cast<float>(std::pow(kCloggingBase, kCloggingRate * x));
    return static_cast<float>(SintoRound2(static_cast<double>(y)));
}

// Sets the point's four inputs.
void CopyPoint(SintoTool& t, int to, int from)
{
    // Only inputs move. The ratio, Q15 and a15 stay in their old rows until SintoEvaluateTests
    // runs again.
    t.SintoTestArea(to) = t.SintoTestArea(from);
    t.SintoTestDepth(to) = t.SintoTestDepth(from);
    t.SintoTestQ(to) = t.SintoTestQ(from);
    t.InfilTestTemp(to) = t.InfilTestTemp(from);
}

void ZeroPoint(SintoTool& t, int i)
{
    t.SintoTestArea(i) = 0;
    t.SintoTestDepth(i) = 0;
    t.SintoTestQ(i) = 0;
    t.InfilTestTemp(i) = 0;
}

// The stored count is clamped so that a negative or oversized one cannot lead the loops outside
// the table's rows.
int PointCount(const SintoTool& t) { return std::clamp<int>(t.InfilTestRows, 0, kSintoTestRows); }

}  // namespace

double SintoRound3(double v) { return Round5To3(v); }
double SintoRound2(double v) { return Round5(v, 100.0); }

SintoOutcome SintoStopOutcome(SintoStop stop)
{
    // NotFinite and A15Range leave here with an empty message; SintoCalculate fills it in, because
    // only it knows which result or test point is meant.
    SintoOutcome o;
    o.stop = stop;
    switch (stop) {
    case SintoStop::None: break;
    case SintoStop::TrenchWidth: o.beep = true, o.message = kSintoMsgTrenchWidth; break;
    case SintoStop::CylinderSide: o.message = kSintoMsgCylinderSide; break;
    case SintoStop::CylinderDiameter: o.beep = true, o.message = kSintoMsgCylinderDiameter; break;
    case SintoStop::InfilArea: o.message = kSintoMsgInfilArea; break;
    case SintoStop::NotFinite: o.beep = true; break;  // the message names the result
    case SintoStop::A15Range: o.beep = true; break;   // the message names the test point
    }
    return o;
}

float SintoK1Factor(const SintoTool& t) { return NearValue(t) == kSintoYes ? 3.0f / 4.0f : 1.0f; }

std::string SintoK1FactorText(const SintoTool& t) { return NearValue(t) == kSintoYes ? kSintoFactorText : ""; }

std::string SintoCylinderCaption(const SintoTool& t)
{
    // Near a trench with side infiltration this reads "K1=(30/D･λ)･3/4=".
    return (t.InfilSideOn == kSintoYes ? kSintoCaptionCylSide : kSintoCaptionCylNoSide) + SintoK1FactorText(t) + "=";
}

SintoOutcome SintoCalcK1(SintoTool& t)
{
    // For a full-size model this is a success, and SintoK1 keeps the value it already has.
    if (t.InfilTestKind != kSintoTestCylinder) return {};
    if (IsTrench(t)) {
        // The other shape's inputs are zeroed before L is checked, so they are gone even when the
        // run stops on the next test.
        t.InfilSideOn = 0;
        t.InfilTrenchNear(1) = 0;
        t.SintoCylDiameter = 0;
        t.SintoLambda = 0;
        if (t.SintoTrenchWidth <= 0) return SintoStopOutcome(SintoStop::TrenchWidth);
        TrenchK1(t);
    } else {
        t.SintoTrenchWidth = 0;
        if (t.InfilSideOn == kSintoYes) {
            if (t.SintoCylDiameter <= 0 || t.SintoLambda <= 0) return SintoStopOutcome(SintoStop::CylinderSide);
        } else if (t.SintoCylDiameter <= 0) {
            return SintoStopOutcome(SintoStop::CylinderDiameter);
        }
        CylinderK1(t);
    }
    t.SintoK1 = t.SintoK1Calc;
    return {};
}

SintoOutcome SintoCalcK2(SintoTool& t)
{
    // A directly given K2 wins over the formula. The formula's inputs are zeroed so that the
    // record does not hold two competing sources for K2.
    if (t.SintoK2Input > 0) {
        ClearCloggingInputs(t);
        t.SintoK2 = t.SintoK2Input;
        return {};
    }
    if (t.SintoInfilArea <= 0) return SintoStopOutcome(SintoStop::InfilArea);
    // A rate typed by hand stands against the formula: it differs from the rate the last run gave.
    const bool typed = t.SintoYInput > 0 && t.SintoYInput != t.SintoYCalc;
    // The typed y and the comparison above must both be taken before SintoYCalc is overwritten
    // below. If the last run gave 0.74 and 0.80 now stands in SintoYInput, 0.80 is kept as typed;
    // if 0.74 still stands there, y follows the new X.
    const float typedY = t.SintoYInput;
    t.SintoSSLoad = SSLoad(t);
    t.SintoYCalc = RateFromLoad(t.SintoSSLoad);
    t.SintoYInput = typed ? typedY : t.SintoYCalc;
    // A typed y that happens to equal the new rate counts as the formula's and keeps X. Otherwise
    // X is set to 0, since it does not lead to the y in use.
    if (t.SintoYInput != t.SintoYCalc) {
        t.SintoK2 = t.SintoYInput;
        t.SintoSSLoad = 0;
    } else {
        t.SintoK2 = t.SintoYCalc;
    }
    return {};
}

void SintoCalcQD(SintoTool& t)
{
    const auto d = [](float v) { return static_cast<double>(v); };
    t.SintoQDLitre = d(t.SintoK1) * 1000.0 * d(t.SintoK2) * d(t.SintoK3) * d(t.SintoK4) * d(t.SintoK5) *
                     d(t.SintoAlpha) * d(t.SintoA15) * d(t.SintoHD) * d(t.SintoAP);
    // 1000 litres per m3 times 3600 seconds per hour: 3600 l/hr is 0.001 m3/s.
    t.SintoQD = t.SintoQDLitre / 3600000.0;
}

SintoOutcome SintoCalculate(SintoTool& t)
{
    if (t.A15Mode == kSintoA15FromTests) {
        // a point above the rule, or an average above it (an average of 0 gives a QD of 0, told there)
        const std::optional<SintoA15Refusal> refusal = SintoEvaluatedA15Refusal(t);
        // A refusal with point 0 means an average that is not above 0, which does not stop the run
        // by itself.
        const bool pointHigh = refusal && refusal->point != 0;
        // Written as a negated comparison so that a NaN average is refused too; a plain "> 0"
        // would let it through.
        if (pointHigh || (!(t.SintoA15 <= 0) && !SintoA15Held(t.SintoA15))) {
            SintoOutcome o = SintoStopOutcome(SintoStop::A15Range);
            o.message = pointHigh ? refusal->message : kSintoMsgA15Evaluated + kSintoMsgA15High;
            return o;
        }
    }
    // The copy is needed because the steps overwrite inputs as well as results. It is put back
    // only for a non-finite result; a stop in K1 or K2 leaves the changes made up to that point.
    const SintoTool before = t;
    if (SintoOutcome o = SintoCalcK1(t); !o.ok()) return o;
    if (SintoOutcome o = SintoCalcK2(t); !o.ok()) return o;
    SintoCalcQD(t);
    // every result the screen shows and the report prints is a number, or nothing of the run stays
    const auto bad = FirstNonFiniteResult({{"K1", t.SintoK1},
                                           {"K1", t.SintoK1Calc},
                                           {"X", t.SintoSSLoad},
                                           {"y", t.SintoYCalc},
                                           {"K2", t.SintoK2},
                                           {"QD", t.SintoQDLitre},
                                           {"QD", t.SintoQD}});
    if (!bad) return {};
    t = before;
    SintoOutcome o = SintoStopOutcome(SintoStop::NotFinite);
    o.message = NonFiniteResultMessage(*bad);
    return o;
}

void SintoCalcK2Only(SintoTool& t)
{
    if (t.SintoK2Input > 0) return;
    if (t.SintoInfilArea == 0) return;
    t.SintoSSLoad = SSLoad(t);
    // X is 0 while one of its factors is still 0. Going on would give y = 1.00 from incomplete
    // inputs, so y and K2 keep their values.
    if (t.SintoSSLoad == 0) return;
    t.SintoYCalc = RateFromLoad(t.SintoSSLoad);
    // Unlike SintoCalcK2, this replaces a y typed by hand: entering a clogging input returns y to
    // the formula.
    t.SintoYInput = t.SintoYCalc;
    t.SintoK2 = t.SintoYCalc;
}

void SintoEnterTrenchWidth(SintoTool& t)
{
    if (t.SintoTrenchWidth == 0) return;
    TrenchK1(t);
    t.SintoK1 = t.SintoK1Calc;
}

void SintoEnterDiameter(SintoTool& t)
{
    // With side infiltration D alone changes nothing here; K1 then follows when λ is entered.
    if (t.InfilSideOn != kSintoNo || t.SintoCylDiameter == 0) return;
    CylinderK1(t);
    t.SintoK1 = t.SintoK1Calc;
}

void SintoEnterLambda(SintoTool& t)
{
    if (t.InfilSideOn != kSintoYes) return;
    if (t.SintoCylDiameter != 0 && t.SintoLambda != 0) CylinderK1(t);
    // The copy is made even when K1 was not recomputed, so SintoK1 falls back to the last
    // calculated value.
    t.SintoK1 = t.SintoK1Calc;
}

void SintoEnterSo(SintoTool& t)
{
    t.SintoSo = static_cast<float>(std::floor(static_cast<double>(t.SintoSo) * 1000.0) / 1000.0);
    SintoCalcK2Only(t);
}

void SintoEnterY(SintoTool& t, float y)
{
    t.SintoYInput = y;
    t.SintoK2 = y;
    // X is dropped because it no longer explains y. The next SintoCalcK2 keeps this y if it is
    // above 0; a y of 0 hands the choice back to the formula.
    if (y != t.SintoYCalc) t.SintoSSLoad = 0;
}

void SintoEnterK2Input(SintoTool& t, float k2)
{
    t.SintoK2Input = k2;
    // Clearing the direct K2 leaves SintoK2 as it was until the formula is next run.
    if (k2 <= 0) return;
    ClearCloggingInputs(t);
    t.SintoK2 = k2;
}

void SintoSelectShape(SintoTool& t, int16_t shape)
{
    t.InfilFacilityShape = shape;
    if (shape == kSintoShapeTrench) {
        // 0 here means "not chosen", distinct from kSintoNo, and the cylinder branch below
        // replaces it with a default when the user switches back.
        t.InfilSideOn = 0;
        t.InfilTrenchNear(1) = 0;
        t.SintoCylDiameter = 0;
        t.SintoLambda = 0;
        if (t.InfilTestKind != kSintoTestCylinder) return;
        if (t.SintoTrenchWidth != 0) TrenchK1(t);
        t.SintoK1 = t.SintoK1Calc;
        return;
    }
    t.SintoTrenchWidth = 0;
    // After a trench these are all 0, so the cylinder starts with side infiltration, no trench
    // nearby and λ = 4. D is 0 as well, so K1 is not recomputed until D is given. λ must be filled
    // before CylinderInputsGiven looks at it.
    if (t.InfilSideOn == 0) t.InfilSideOn = kSintoYes;
    if (t.InfilTrenchNear(1) == 0) t.InfilTrenchNear(1) = kSintoNo;
    if (t.InfilSideOn == kSintoYes && t.SintoLambda == 0) t.SintoLambda = kSintoDefaultLambda;
    if (t.InfilTestKind != kSintoTestCylinder) return;
    if (CylinderInputsGiven(t)) CylinderK1(t);
    t.SintoK1 = t.SintoK1Calc;
}

void SintoSelectSide(SintoTool& t, int16_t side)
{
    t.InfilSideOn = side;
    // Turning side infiltration off leaves λ in the record, so turning it on again finds the
    // earlier value.
    if (side == kSintoYes && t.SintoLambda == 0) t.SintoLambda = kSintoDefaultLambda;
    if (t.InfilTestKind != kSintoTestCylinder) return;
    if (CylinderInputsGiven(t)) CylinderK1(t);
    t.SintoK1 = t.SintoK1Calc;
}

void SintoSelectNear(SintoTool& t, int16_t near)
{
    t.InfilTrenchNear(1) = near;
    if (t.InfilSideOn == kSintoYes && t.SintoLambda == 0) t.SintoLambda = kSintoDefaultLambda;
    if (t.InfilTestKind != kSintoTestCylinder) return;
    if (CylinderInputsGiven(t)) CylinderK1(t);
    t.SintoK1 = t.SintoK1Calc;
}

// ---------------------------------------------------------------------------------------------

std::optional<float> SintoViscRatio(float temp)
{
    if (temp > kSintoWaterTempMax) return std::nullopt;
    if (temp == kSintoWaterTemp[0]) return kSintoWaterRatio[0];
    for (int j = 1; j < kSintoWaterRows; ++j) {
        // The last interval is closed at its upper end.
        if (kSintoWaterTemp[j] > temp || j == kSintoWaterRows - 1) {
            // Linear between the two rows. At 18 °C the interval is 15 to 20: (1.0 - 0.89) × 2 / 5
            // + 0.89 = 0.934. At -5 °C the first interval is extended: 0.24 × 10 / 5 + 1.34 =
            // 1.82.
            const double r0 = kSintoWaterRatio[j - 1], r1 = kSintoWaterRatio[j];
            const double t0 = kSintoWaterTemp[j - 1], t1 = kSintoWaterTemp[j];
            const double x = (r0 - r1) * (t1 - static_cast<double>(temp)) / (t1 - t0) + r1;
            return static_cast<float>(SintoRound3(x));
        }
    }
    return std::nullopt;
}

const FieldRange* SintoTestRange(int col)
{
    switch (col) {
    case 1: return &kSintoTestAreaRange;
    case 2: return &kSintoTestDepthRange;
    case 3: return &kSintoTestQRange;
    case 4: return &kSintoTestTempRange;
    default: return nullptr;
    }
}

bool SintoTestValueHeld(int col, double value)
{
    const FieldRange* range = SintoTestRange(col);
    if (!range) return true;
    // A temperature of 0 is a real reading, so column 4 is judged by its range alone.
    return (col != 4 && value == 0) || range->holds(value);
}

std::string SintoTestPointHead(int point) { return kSintoMsgTempHighFirst + std::to_string(point) + "の"; }

bool SintoTestPointComplete(const SintoTool& t, int i)
{
    // An infiltration of 0.5 or less rounds to 0 and leaves the point incomplete; 0.6 rounds to 1
    // and completes it.
    return t.SintoTestArea(i) != 0 && t.SintoTestDepth(i) != 0 && std::nearbyint(t.SintoTestQ(i)) != 0;
}

int16_t SintoLastCompletePoint(const SintoTool& t)
{
    // Searched from the end, so gaps stay inside the count: with points 1, 2 and 4 complete the
    // result is 4, and point 3 is still counted in the average.
    for (int i = kSintoTestRows; i >= 1; --i)
        if (SintoTestPointComplete(t, i)) return static_cast<int16_t>(i);
    return 0;
}

void SintoRecountPoints(SintoTool& t, bool keepWhenNone)
{
    const int16_t last = SintoLastCompletePoint(t);
    if (last == 0 && keepWhenNone) return;
    t.InfilTestRows = last;
}

std::string SintoTempHighMessage(int point)
{
    return kSintoMsgTempHighFirst + std::to_string(point) + kSintoMsgTempHighEnd;
}

int SintoFirstPointAboveTable(const SintoTool& t)
{
    const int n = PointCount(t);
    for (int i = 1; i <= n; ++i)
        if (!SintoViscRatio(t.InfilTestTemp(i))) return i;
    return 0;
}

// These are the two divisors of a15. An infiltration of 0 does not matter here: such a point has
// an a15 of 0.
bool SintoTestPointHasA15(const SintoTool& t, int i) { return t.SintoTestDepth(i) != 0 && t.SintoTestArea(i) != 0; }

bool SintoA15Held(float a15)
{
    return std::isfinite(a15) && a15 > static_cast<float>(*kSintoA15Accepted.min) &&
           a15 <= static_cast<float>(*kSintoA15Accepted.max);
}

std::string SintoA15PointMessage(int point) { return "測点" + std::to_string(point) + "の" + kSintoMsgA15High; }

std::optional<SintoA15Refusal> SintoEvaluatedA15Refusal(const SintoTool& t)
{
    const int n = PointCount(t);
    for (int i = 1; i <= n; ++i) {
        if (!SintoTestPointHasA15(t, i)) continue;
        const float a15 = t.InfilTestA15(i);
        // Only the upper limit is applied to a single point. An a15 of 0 is accepted here and
        // shows up, if at all, in the average below.
        if (!std::isfinite(a15) || a15 > static_cast<float>(*kSintoA15Accepted.max))
            return SintoA15Refusal{i, SintoA15PointMessage(i)};
    }
    if (n != 0 && !(t.SintoA15 > 0)) return SintoA15Refusal{0, kSintoMsgA15Zero};
    return std::nullopt;
}

SintoEvalOutcome SintoEvaluateTests(SintoTool& t)
{
    SintoEvalOutcome out;
    const int n = PointCount(t);
    // Sums the rounded a15 values. Two points with 0.132 and no result give 0.132 / 2 = 0.066.
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const std::optional<float> ratio = SintoViscRatio(t.InfilTestTemp(i));
        if (!ratio) {
            // Only the first such point is reported, but the loop goes on so that the later points
            // still get their results.
            if (out.pointAboveTable == 0) out.pointAboveTable = i;
            t.InfilTestViscRatio(i) = 0;
            t.InfilTestQ15(i) = 0;
            t.InfilTestA15(i) = 0;
            continue;
        }
        t.InfilTestViscRatio(i) = *ratio;
        // Q15 is rounded before a15 is taken from it. At 18 °C, Q = 1000, depth 10 and area 707:
        // Q15 = 934, and 934 / 10 / 707 = 0.1321, so a15 = 0.132.
        const float q15 = static_cast<float>(SintoRound3(static_cast<double>(*ratio) * t.SintoTestQ(i)));
        t.InfilTestQ15(i) = q15;
        if (SintoTestPointHasA15(t, i)) {
            const float a15 = static_cast<float>(
                SintoRound3(static_cast<double>(q15) / t.SintoTestDepth(i) / t.SintoTestArea(i)));
            t.InfilTestA15(i) = a15;
            sum += static_cast<double>(a15);
        } else {
            t.InfilTestA15(i) = 0;
        }
    }
    // Rows beyond the count may hold results from a time when the count was larger.
    for (int i = n + 1; i <= kSintoTestRows; ++i) {
        t.InfilTestViscRatio(i) = 0;
        t.InfilTestQ15(i) = 0;
        t.InfilTestA15(i) = 0;
    }
    if (out.pointAboveTable != 0) {
        out.message = SintoTempHighMessage(out.pointAboveTable);
        return out;
    }
    // The count is the number of tests made: a point inside it without a result lowers the average.
    if (n != 0) t.SintoA15 = static_cast<float>(SintoRound3(static_cast<float>(sum) / static_cast<double>(n)));
    return out;
}

void SintoTestDefaults(SintoTool& t)
{
    if (t.InfilTestRows <= 0) t.InfilTestRows = kSintoDefaultTestRows;
    // Read after the count is set, so that a list just raised from 0 gets its areas as well.
    const int n = PointCount(t);
    for (int i = 1; i <= n; ++i)
        if (t.SintoTestArea(i) == 0) t.SintoTestArea(i) = kSintoDefaultTestArea;
}

bool SintoInsertPoint(SintoTool& t, int row)
{
    const int n = PointCount(t);
    if (row == 0) row = 1;
    // With no points, row 1 already lies past the end, so nothing can be inserted into an empty
    // list.
    if (row < 1 || row > n) return false;
    if (n >= kSintoTestRows) return false;
    t.InfilTestRows = static_cast<int16_t>(n + 1);
    // Runs from the end down so that each row is copied before it is overwritten. With three
    // points and row 2: 3 goes to 4, 2 goes to 3, then 2 is emptied.
    for (int i = n + 1; i > row; --i) CopyPoint(t, i, i - 1);
    ZeroPoint(t, row);
    return true;
}

bool SintoDeletePoint(SintoTool& t, int row)
{
    const int n = PointCount(t);
    if (n == 0) return false;
    if (row == 0) row = 1;
    if (row < 1 || row > n) return false;
    // Runs upward, the reverse of an insert. With three points and row 2: 3 goes to 2, row 3 is
    // emptied and the count becomes 2, so no stale inputs remain in the freed row.
    for (int i = row; i < n; ++i) CopyPoint(t, i, i + 1);
    ZeroPoint(t, n);
    t.InfilTestRows = static_cast<int16_t>(n - 1);
    return true;
}

void SintoClearPoints(SintoTool& t)
{
    const int n = PointCount(t);
    // Rows past the count are not touched, and the stored results stay until the next evaluation.
    for (int i = 1; i <= n; ++i) ZeroPoint(t, i);
}

}  // namespace kelvo
