// The guideline pond volume calculation (see guidelinecalc.h).
#include "tools/guideline/guidelinecalc.h"

#include <array>
#include <cmath>

#include "core/calc/hyetograph.h"
#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "tools/common/toolfinite.h"

namespace kelvo {

namespace {

constexpr double kOrificeCoef = 0.6;  // discharge coefficient of the orifice and the weir
constexpr double kGravity = 9.8;
// A1 of the calculation: below 10000 ha (the field itself takes what its box holds, kGuideA1Range).
constexpr double kAreaLimit = 10000;
constexpr int kOrificeSteps = 1000;  // 1 mm steps of the orifice search
constexpr int kWideningSteps = 1000; // 0.01 m steps of the spillway widening
constexpr double kOrificeStep = 0.001;
constexpr float kWideningStep = 0.01f;
constexpr double kIntensityAdd = 0.51;
constexpr double kSpillFactor = 1.5;  // the 1/100-year inflow's factor

// x rounded to 10^-k, halves upwards.
double RoundTo(double x, int k)
{
    return Round5(x, std::pow(10.0, k));
}

std::string RowText(const char* head, int row, const char* tail)
{
    return std::string(head) + std::to_string(row) + tail;
}

struct Formula {
    double a, b;
    float n, m;
};

std::array<Formula, 3> Formulas(const KanbenTool& t)
{
    return {Formula{t.KanbenA50, t.KanbenB50, t.KanbenN50, t.KanbenM50},
            Formula{t.KanbenA1y, t.KanbenB1y, t.KanbenN1y, t.KanbenM1y},
            Formula{t.KanbenA100, t.KanbenB100, t.KanbenN100, t.KanbenM100}};
}

// The first input check that fails, in the screen's order.
std::optional<std::string> FailedCheck(const KanbenTool& t)
{
    if (!(t.KanbenAreaInside > 0 && t.KanbenAreaInside < kAreaLimit)) return kGuideA1Message;
    if (!kGuideA2Range.holds(t.KanbenAreaOutside)) return kGuideA2Message;  // A' = A1 + A2 must stay above 0
    if (!kGuideA3Range.holds(t.KanbenAreaDirect)) return kGuideA3Message;
    if (!kGuideCoefRange.holds(t.KanbenCoefF1)) return kGuideCoefMessage;
    if (!kGuideCoefRange.holds(t.KanbenCoefF2)) return kGuideCoefMessage;
    const std::array<Formula, 3> f = Formulas(t);
    for (int i = 0; i < 3; ++i)
        if (!kGuideARange.holds(f[i].a)) return GuideAMessage(i + 1);
    for (int i = 0; i < 3; ++i)
        if (!kGuideBRange.holds(f[i].b)) return GuideBMessage(i + 1);
    for (int i = 0; i < 3; ++i)
        if (!kGuideNRange.holds(f[i].n)) return GuideNMessage(i + 1);
    for (int i = 0; i < 3; ++i)
        if (!kGuideMRange.holds(f[i].m)) return GuideMMessage(i + 1);
    if (!kGuideTiRange.holds(t.KanbenGuideTi)) return kGuideTiMessage;
    if (!kGuideHRange.holds(t.KanbenHeadH)) return kGuideHMessage;
    if (!kGuideHhRange.holds(t.KanbenOverflowHh)) return kGuideHhMessage;
    if (!kGuideB0Range.holds(t.KanbenSpillB0)) return kGuideB0Message;
    if (!kGuideB1Range.holds(t.KanbenSpillB1)) return kGuideB1Message;
    return std::nullopt;
}

// The bracket of formula f at ti in form `form`: ti^(n/m) + b, ti + b or sqrt(ti) + b.
double Bracket(int16_t form, const Formula& f, double ti)
{
    const double x = static_cast<double>(f.n / f.m);
    switch (form) {
    case kFormulaFormNagano: return ti + f.b;
    case kFormulaFormKinki: return std::sqrt(ti) + f.b;
    default: return std::pow(ti, x) + f.b;
    }
}

// The intensities r1, r2, r3 into KanbenR1..R3. The general form checks all three brackets before it
// writes any; the other two forms go row by row, and a failing row leaves the rows before it written.
bool Intensities(KanbenTool& t, int16_t form)
{
    const std::array<Formula, 3> f = Formulas(t);
    const double ti = t.KanbenGuideTi;
    double* r[3] = {&t.KanbenR1, &t.KanbenR2, &t.KanbenR3};
    if (form == kFormulaFormGeneral)
        for (const Formula& row : f)
            if (!(Bracket(form, row, ti) > 0)) return false;
    for (int i = 0; i < 3; ++i) {
        if (!(Bracket(form, f[i], ti) > 0)) return false;
        const std::optional<double> ri =
            FormulaMeanIntensityChecked(form, f[i].a, f[i].b, static_cast<double>(f[i].n / f[i].m), ti);
        if (!ri) return false;
        *r[i] = std::floor(*ri + kIntensityAdd);
    }
    return true;
}

float TiFactor(const KanbenTool& t)
{
    if (t.KanbenTiFactor > 0) return t.KanbenTiFactor;
    return t.KanbenTiUnit == kKanbenTiHours ? kKanbenHoursFactor : kKanbenMinutesFactor;
}

GuidelineResult Refused(std::string message)
{
    GuidelineResult r;
    r.end = GuidelineEnd::Refused;
    r.message = KanbenMessage{std::move(message), true};
    return r;
}

}  // namespace

std::string GuideAMessage(int row) { return RowText("0＜a", row, "＜1000000の数値を入力のこと"); }
std::string GuideBMessage(int row) { return RowText("b", row, "＜100000の数値を入力のこと"); }
std::string GuideNMessage(int row) { return RowText("0＜n", row, "＜10000の数値を入力のこと"); }
std::string GuideMMessage(int row) { return RowText("0＜m", row, "＜10000の数値を入力のこと"); }

std::string GuideNegativeQcMessage(float qc)
{
    return "許容放流量Qc=" + VbFormat(qc, "#0.0000") + "が負の値になっています\r\n" +
           "直接流出域A3又は流出係数を確認のこと";
}

std::string GuideSpillwayMessage(double qp, double qs, float b0, float b1)
{
    return "洪水吐が過小\r\n流出量Qp(" + FormatR(qp, "##0.000") + ")＞放流量Q(" + FormatR(qs, "##0.000") +
           ")\r\n洪水吐の幅は、B0=" + VbFormat(b0, "#0.000") + " B1=" + VbFormat(b1, "#0.000") + "以上にする";
}

double GuidelineWeirQs(float hh, float b0, float b1)
{
    const double h = hh;
    return RoundTo(2.0 / 15.0 * kOrificeCoef * h * std::sqrt(2 * kGravity * h) *
                       (3.0 * static_cast<double>(b0) + 2.0 * static_cast<double>(b1)),
                   3);
}

namespace {

// The allowable discharge Qc: the inflow of the whole basin at r2 less the direct runoff at r1.
void AllowableDischarge(KanbenTool& t)
{
    const double a1 = t.KanbenAreaInside, a2 = t.KanbenAreaOutside, a3 = t.KanbenAreaDirect;
    const double f1 = t.KanbenCoefF1, f2 = t.KanbenCoefF2;
    const double r1 = t.KanbenR1, r2 = t.KanbenR2;
    t.KanbenArea = a1 + a2;
    const double area = t.KanbenArea;
    t.KanbenGuideQf2r2 = static_cast<float>(RoundTo(1.0 / 360 * f2 * r2 * (area + a3), 4));
    t.KanbenGuideQDirect = static_cast<float>(RoundTo(1.0 / 360 * f1 * r1 * a3, 4));
    t.KanbenQc = static_cast<float>(
        RoundTo(static_cast<double>(t.KanbenGuideQf2r2) - static_cast<double>(t.KanbenGuideQDirect), 4));
}

// The square orifice that passes Qc at the head H: the side of the exact area, then narrowed by
// 1 mm until its discharge is no more than Qc.
void SquareOrifice(KanbenTool& t)
{
    const float qc = t.KanbenQc;
    const double head = std::sqrt(2 * kGravity * static_cast<double>(t.KanbenHeadH));
    t.KanbenQuadA = RoundTo(qc / (kOrificeCoef * head), 5);
    t.KanbenQuadB = t.KanbenQuadA >= 0 ? RoundTo(std::sqrt(t.KanbenQuadA), 3) : 0.0;
    double side = t.KanbenQuadB + kOrificeStep;
    float q = 0;
    for (int pass = 0; pass < kOrificeSteps; ++pass) {
        side = RoundTo(side - kOrificeStep, 3);
        q = static_cast<float>(RoundTo(kOrificeCoef * side * side * head, 4));
        if (q <= qc) break;
    }
    t.KanbenQuadC = side;
    t.KanbenOrificeQ = q;
}

// The intensity of the orifice's discharge over the basin (with the orifice coefficient, as the
// guideline states it).
void OrificeIntensity(KanbenTool& t)
{
    const double area = t.KanbenArea;
    t.KanbenRcZFc = static_cast<float>(RoundTo(static_cast<double>(t.KanbenOrificeQ) / (1.0 / 360 * kOrificeCoef * area), 3));
    t.KanbenFA6 = static_cast<float>(RoundTo(static_cast<double>(t.KanbenRcZFc), 1));
}

// The storage the pond needs: V1 of the developed area and V2 of the outside area, over k times
// the rain's duration.
void RequiredStorage(KanbenTool& t)
{
    const double a1 = t.KanbenAreaInside, a2 = t.KanbenAreaOutside, a3 = t.KanbenAreaDirect;
    const double f1 = t.KanbenCoefF1, f2 = t.KanbenCoefF2;
    const double r1 = t.KanbenR1;
    const double rc = t.KanbenFA6;
    const float k = a1 + a3 >= kGuideDoublingArea ? 2.0f : 1.0f;
    t.KanbenDiscriminant(1) = k;
    const double seconds = static_cast<double>(k) * static_cast<double>(t.KanbenGuideTi) * 60.0;
    const double u = TiFactor(t);
    t.KanbenRootV(1) = std::floor((f1 * r1 - rc / 2 * f2) * seconds * a1 / 360 * u + 0.5);
    t.KanbenRootV(2) = std::floor((f2 * r1 - rc / 2 * f2) * seconds * a2 / 360 * u + 0.5);
    t.KanbenVolume = t.KanbenRootV(1) + t.KanbenRootV(2);
}

// The spillway's inflow Qp of the 1/100-year rain and its discharge Qs at the overflow depth.
void SpillwayDischarges(KanbenTool& t)
{
    const double a1 = t.KanbenAreaInside, a2 = t.KanbenAreaOutside;
    const double f1 = t.KanbenCoefF1, f2 = t.KanbenCoefF2;
    const double r3 = t.KanbenR3;
    t.KanbenRootX1 = RoundTo(f1 * r3 * a1 * kSpillFactor / 360 + f2 * r3 * a2 * kSpillFactor / 360, 2);
    t.KanbenRootX2 = GuidelineWeirQs(t.KanbenOverflowHh, t.KanbenSpillB0, t.KanbenSpillB1);
}

// The first result the screen shows and the report prints that is not a number.
std::optional<std::string> NonFiniteResult(const KanbenTool& t)
{
    return FirstNonFiniteResult({{"Qc", t.KanbenQc},
                                 {"オリフィス断面", t.KanbenQuadC},
                                 {"オリフィス放流量", t.KanbenOrificeQ},
                                 {"rc", t.KanbenFA6},
                                 {"必要調節容量", t.KanbenRootV(1)},
                                 {"必要調節容量", t.KanbenRootV(2)},
                                 {"必要調節容量", t.KanbenVolume},
                                 {"Qp", t.KanbenRootX1},
                                 {"Qs", t.KanbenRootX2}});
}

// The end of a calculation that took its results: a spillway too small for Qp (the widths that
// pass it searched 0.01 m at a time), an intensity below the least (the volume not adopted), or
// the volume adopted.
GuidelineResult Outcome(Model& m, KanbenTool& t)
{
    GuidelineResult result;
    result.qcLine = FormatR(t.KanbenQc, kGuideQcMask);
    result.rcLine = FormatR(t.KanbenFA6, kGuideRcMask);
    result.volumeLine = FormatR(t.KanbenVolume, kGuideVolumeMask);

    const double qp = t.KanbenRootX1, qs = t.KanbenRootX2;
    t.KanbenSpillB0Min = 0;
    t.KanbenSpillB1Min = 0;
    if (qs < qp) {
        float b0 = t.KanbenSpillB0, b1 = t.KanbenSpillB1;
        for (int step = 0; step < kWideningSteps; ++step) {
            b0 += kWideningStep;
            b1 += kWideningStep;
            if (GuidelineWeirQs(t.KanbenOverflowHh, b0, b1) >= qp) break;
        }
        t.KanbenSpillB0Min = b0;
        t.KanbenSpillB1Min = b1;
        result.end = GuidelineEnd::Spillway;
        result.message = KanbenMessage{GuideSpillwayMessage(qp, qs, b0, b1), true};
        return result;
    }
    if (t.KanbenFA6 >= kGuideLeastRc) {
        m.RoughVolume = t.KanbenVolume;
        result.end = GuidelineEnd::Adopted;
        return result;
    }
    result.end = GuidelineEnd::LowIntensity;
    result.message = KanbenMessage{kGuideLowIntensityMessage, true};
    return result;
}

}  // namespace

GuidelineResult Gkeisan(Model& m)
{
    KanbenTool& t = m;
    if (t.KanbenA50 == 0 || t.KanbenM50 == 0) return {};
    m.ToolCalcFresh = 1;
    if (const std::optional<std::string> failed = FailedCheck(t)) return Refused(*failed);
    const KanbenTool before = t;

    const int16_t form = m.KanbenFormulaForm;
    if (form != kFormulaFormGeneral && form != kFormulaFormNagano && form != kFormulaFormKinki)
        return Refused(kGuideStandardMessage);
    if (!Intensities(t, form)) return Refused(kKanbenIntensityBracket);
    AllowableDischarge(t);
    if (t.KanbenQc < 0) return Refused(GuideNegativeQcMessage(t.KanbenQc));
    SquareOrifice(t);
    OrificeIntensity(t);
    RequiredStorage(t);
    SpillwayDischarges(t);
    // every result the screen shows and the report prints is a number, or none is taken
    if (const auto bad = NonFiniteResult(t)) {
        t = before;
        return Refused(NonFiniteResultMessage(*bad));
    }
    return Outcome(m, t);
}

bool GuidelineAdoptWidths(Model& m)
{
    KanbenTool& t = m;
    if (t.KanbenSpillB0 == 0 || t.KanbenSpillB1 == 0 || !(t.KanbenRootX2 < t.KanbenRootX1)) return false;
    if (!(t.KanbenSpillB0Min > 0 && t.KanbenSpillB1Min > 0)) return false;  // no search to take the widths from
    t.KanbenSpillB0 = t.KanbenSpillB0Min;
    t.KanbenSpillB1 = t.KanbenSpillB1Min;
    t.KanbenRootX2 = GuidelineWeirQs(t.KanbenOverflowHh, t.KanbenSpillB0, t.KanbenSpillB1);
    if (t.KanbenRootX2 >= t.KanbenRootX1 && t.KanbenFA6 >= kGuideLeastRc) m.RoughVolume = t.KanbenVolume;
    return true;
}

}  // namespace kelvo
