// The rain family of the project generator (see projectgen_rain.h).
#include "tests/generated/projectgen_rain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>

#include "core/calc/rainformula.h"
#include "core/model/identitytables.h"
#include "input/rain/rainfallscreen.h"
#include "tests/routing/dice.h"

namespace kelvo::generated {

namespace {

using gui::rainscreen::kHoursFactor;
using gui::rainscreen::kMinutesFactor;

// The family's dice: the seed's own, salted apart from the other families' streams.
constexpr uint64_t kRainSalt = 0x5241494E32ull;

constexpr double kTwoFormulasShare = 0.25;   // ponds of a formula rain that enter two formulas
constexpr double kLeastSquaresShare = 0.5;   // of those under the general form: made one by least squares
constexpr double kMeanShare = 0.25;          // of those: the simple mean of both at every duration
constexpr double kHoursShare = 0.2;          // ponds of a formula rain whose ti is in hours
constexpr double kJunctionFrom = 20;         // min: the junction R drawn, a duration of the short formula's
constexpr double kJunctionTo = 360;          // min: ... up to six hours, well inside the day's rain
constexpr double kJunctionUnit = 10;         // min
constexpr int32_t kDayMinutes = 24 * 60;     // the fixtures' design rain lasts 24 hours
constexpr double kCoefUnit = 0.001;          // the screen's a and b fields hold three decimals
constexpr double kMinutesPerHour = 60;

// The exponents n / m the second formula takes: the neighbours of the first formula's in the list
// of its form (the generator's first formula draws from the same lists), so that the long
// durations' rain stays within a third or so of what the first formula alone gives.
constexpr float kPlainExponents[][2] = {{1, 2}, {3, 5}, {2, 3}, {3, 4}};
constexpr float kRootExponents[][2] = {{1, 1}, {6, 5}, {3, 2}};

double Round(double v, double unit) { return std::round(v / unit) * unit; }

// The denominator of the formula of form `form` at the duration t (its own unit): r = a / this.
double Denominator(int16_t form, double b, double x, double t)
{
    if (form == kFormulaFormNagano) return std::pow(t + b, x);
    if (form == kFormulaFormKinki) return std::pow(std::sqrt(t) + b, x);
    return std::pow(t, x) + b;
}

// Formula 2 of `form`, of the exponent next to formula 1's, crossing formula 1 at R0 minutes (the
// junction, or for the mean a duration drawn as one): the two agree where they join, so that the
// hyetograph's blocks stay positive over the join.
void DrawFormulaTwo(fixture::Dice& later, int16_t form, const PondPlan& p, double crossing, RainChoice& r)
{
    const bool root = form == kFormulaFormKinki;
    const auto* list = root ? kRootExponents : kPlainExponents;
    const int count = root ? static_cast<int>(std::size(kRootExponents)) : static_cast<int>(std::size(kPlainExponents));
    int at = 0;
    for (int i = 0; i < count; ++i)
        if (list[i][0] == p.formulaN && list[i][1] == p.formulaM) at = i;
    const int next = at == 0 ? 1 : at == count - 1 ? count - 2 : (later.chance(0.5) ? at - 1 : at + 1);
    r.n2 = list[next][0];
    r.m2 = list[next][1];
    r.b2 = Round(form == kFormulaFormKinki ? later.real(0.5, 5) : form == kFormulaFormNagano ? later.real(2, 40) : later.real(2, 20), 0.1);
    const double x1 = p.formulaN / p.formulaM, x2 = r.n2 / r.m2;
    const double joined = p.formulaA / Denominator(form, p.formulaB, x1, crossing);
    r.a2 = Round(joined * Denominator(form, r.b2, x2, crossing), kCoefUnit);
}

// a and b of a formula of form `form` in minutes rewritten for ti in hours, the same curve:
// t = 60 h gives a / (60^x h^x + b) = (a / 60^x) / (h^x + b / 60^x), and so on for the other forms.
void ToHours(int16_t form, double& a, double& b, double x)
{
    if (form == kFormulaFormNagano) {
        a /= std::pow(kMinutesPerHour, x);
        b /= kMinutesPerHour;
    } else if (form == kFormulaFormKinki) {
        a /= std::pow(kMinutesPerHour, x / 2);
        b /= std::sqrt(kMinutesPerHour);
    } else {
        a /= std::pow(kMinutesPerHour, x);
        b /= std::pow(kMinutesPerHour, x);
    }
    a = Round(a, kCoefUnit);
    b = Round(b, kCoefUnit);
}

// The least squares' inputs the rainfall screen's "次画面" gives the synthesis, at the fixtures' 24-hour
// rain (the model's rounding of b unset: the synthesis' own default).
SynthesisInputs SynthesisOf(int16_t form, const PondPlan& p)
{
    SynthesisInputs in;
    in.form = form;
    in.f1 = {p.formulaA, p.formulaB, p.formulaN, p.formulaM};
    in.f2 = {p.rainMore.a2, p.rainMore.b2, p.rainMore.n2, p.rainMore.m2};
    in.junction = p.rainMore.junction;
    in.rainMinutes = kDayMinutes;
    in.tiUnitFactor = p.rainMore.hours ? kHoursFactor : kMinutesFactor;
    return in;
}

void DrawPondRain(fixture::Dice& later, int16_t form, PondPlan& p)
{
    RainChoice& r = p.rainMore;
    // every pond draws the same number of values, so that one pond's choices do not shift the next's
    const bool two = later.chance(kTwoFormulasShare);
    const bool leastSquares = form == kFormulaFormGeneral && later.chance(kLeastSquaresShare);
    const bool mean = later.chance(kMeanShare);
    const double crossing = Round(later.real(kJunctionFrom, kJunctionTo), kJunctionUnit);
    const bool hours = later.chance(kHoursShare);
    fixture::Dice formulaTwo(later.next());
    if (p.rain == Rain::Recorded) return;
    r.hours = hours;
    if (two) {
        r.two = true;
        r.merge = leastSquares ? kFormulaMergeLeastSquares : kFormulaMergeSideBySide;
        r.junction = mean ? kFormulaJunctionMean : static_cast<int16_t>(crossing);
        DrawFormulaTwo(formulaTwo, form, p, crossing, r);
    }
    if (hours) {
        ToHours(form, p.formulaA, p.formulaB, p.formulaN / p.formulaM);
        if (two) ToHours(form, r.a2, r.b2, r.n2 / r.m2);
    }
    // the screen refuses to go on when the two cannot be made one: the user then keeps them side by side
    if (two && leastSquares && !mean && !FormulaSynthesis(SynthesisOf(form, p)).ok) r.merge = kFormulaMergeSideBySide;
}

}  // namespace

void DrawRainFamily(ProjectPlan& plan)
{
    fixture::Dice later(plan.seed ^ kRainSalt);
    for (auto& stage : plan.stages)
        for (PondPlan& p : stage) DrawPondRain(later, plan.formulaForm, p);
}

void FillRainFamily(Model& m, int st, int p, const PondPlan& plan, double rainScale)
{
    const RainChoice& r = plan.rainMore;
    if (r.hours) {
        m.TiUnit(st, p) = kTiUnitHours;
        m.TiUnitFactor(st, p) = kHoursFactor;
        m.TiUnitText(st, p) = TiUnitName(kTiUnitHours);
    }
    if (!r.two) return;
    m.FormulaCount(st, p) = 2;
    m.FormulaMerge(st, p) = r.merge;
    m.FormulaJunction(st, p) = r.junction;
    m.FormulaA2(st, p) = r.a2 * rainScale;
    m.FormulaB2(st, p) = r.b2;
    m.FormulaN2(st, p) = r.n2;
    m.FormulaM2(st, p) = r.m2;
    // "次画面" makes the two one by least squares and adopts that formula; side by side (or for
    // the mean) it adopts nothing and the hyetograph reads the two formulas themselves
    if (r.merge != kFormulaMergeLeastSquares || r.junction == kFormulaJunctionMean) return;
    const SynthesisResult synth = FormulaSynthesis(PondSynthesisInputs(m, st, p));
    if (!synth.ok) return;
    m.FormulaAAdopted(st, p) = synth.formula.a;
    m.FormulaBAdopted(st, p) = synth.formula.b;
    m.FormulaNSynth(st, p) = synth.formula.n;
    m.FormulaMSynth(st, p) = synth.formula.m;
}

void AppendRainDimensions(std::vector<std::string>& names, const PondPlan& plan)
{
    const RainChoice& r = plan.rainMore;
    if (r.two)
        names.push_back(r.merge == kFormulaMergeLeastSquares ? "two formulas, least squares" : "two formulas, side by side");
    if (r.two && r.junction == kFormulaJunctionMean) names.push_back("two formulas' mean");
    if (r.hours) names.push_back("ti in hours");
}

std::string RainFamilyText(const PondPlan& plan)
{
    const RainChoice& r = plan.rainMore;
    std::ostringstream out;
    if (r.two) {
        out << ", formula 2 a " << r.a2 << " b " << r.b2 << " x " << r.n2 << "/" << r.m2
            << (r.merge == kFormulaMergeLeastSquares ? " made one by least squares" : " side by side");
        if (r.junction == kFormulaJunctionMean) out << ", their mean";
        else out << " joined at " << r.junction << " min";
    }
    if (r.hours) out << ", ti in hours";
    return out.str();
}

}  // namespace kelvo::generated
