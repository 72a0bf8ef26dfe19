// The required volume of the simplified method against a maximum of V(t) found apart from the tool:
// the formula's volume evaluated over a fine grid of durations. Of two stationary points of V the
// required volume is the local maximum, never the local minimum, on every kind; over a grid of
// formulas, exponents, durations, release intensities and areas the volume handed on is never
// negative, never above the runoff of its storm and within 0.1 % of that maximum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "tools/common/toolfinite.h"
#include "tools/kanben/combinedvolume.h"
#include "tools/kanben/infiltrationpondvolume.h"
#include "tools/kanben/kanbencalc.h"
#include "tools/kanben/offsitevolume.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo {
namespace {

// The rainfall formula as written: r = a / (t^k + b), a / (t + b)^k, a / (sqrt t + b)^k (mm/hr).
struct Formula {
    int16_t form;
    double a, b, n, m;
    double k() const { return n / m; }
    std::optional<double> r(double t) const
    {
        double den;
        if (form == kFormulaFormGeneral) {
            den = std::pow(t, k()) + b;
        } else {
            const double base = form == kFormulaFormNagano ? t + b : std::sqrt(t) + b;
            if (base <= 0) return std::nullopt;
            den = std::pow(base, k());
        }
        if (den <= 0) return std::nullopt;
        return a / den;
    }
};

double Thousandths(double x) { return std::round(x * 1000) / 1000; }

// The largest value of v over [lo, hi]: a geometric grid, then three zooms around its best point.
struct Peak {
    double t = 0, v = -1e300;
};
Peak BruteForceMaximum(const std::function<std::optional<double>(double)>& v, double lo, double hi)
{
    Peak best;
    const int n = 6000;
    const double ratio = std::pow(hi / lo, 1.0 / n);
    double left = lo, right = hi;
    for (int i = 0; i <= n; ++i) {
        const double t = lo * std::pow(ratio, i);
        if (const auto x = v(t); x && *x > best.v) {
            best = {t, *x};
            left = std::max(lo, t / ratio), right = std::min(hi, t * ratio);
        }
    }
    for (int zoom = 0; zoom < 3; ++zoom) {
        const double step = (right - left) / 400;
        Peak local = best;
        for (int i = 0; i <= 400; ++i) {
            const double t = left + step * i;
            if (const auto x = v(t); x && *x > local.v) local = {t, *x};
        }
        best = local;
        left = std::max(lo, best.t - step), right = std::min(hi, best.t + step);
    }
    return best;
}

// The durations a volume is sought over (the formula's unit, minutes here): under form 0 from 1 min,
// the shortest duration the intensity check takes (past the pole a formula with b < 0 has below it),
// and without end, as its closed form; under forms 1 and 2 the durations of the tool's scan.
double FirstDuration(int16_t form) { return form == kFormulaFormGeneral ? 1 : kKanbenScanStep; }
// The longest duration the method admits: the end of the scan, for the closed form as well.
double LastDuration(int16_t) { return kKanbenScanSteps * kKanbenScanStep - 0.1; }

// The calculation kinds of the grid.
enum class Kind { OnSite, OffSite, InfilPond, Combined };

struct Basin {
    double area, f, rc, duration;  // ha, -, mm/hr, min
};

// The facility's intensity over the pond's release intensity in the combined kind.
constexpr double kFacilityRcRatio = 10;

// A model of the kind, the formula and the basin, set up as the input screen loads it. The release
// intensity rc gives Qc = rc f A / 360 (storage kinds), the pond's capacity qo = rc f A / 360 (K over
// a' = 1000 m2) and, for the combined kind, one infiltration facility of a quarter of the basin
// with the intensity kFacilityRcRatio rc.
std::unique_ptr<Model> CaseModel(Kind kind, const Formula& fm, const Basin& bs)
{
    auto m = std::make_unique<Model>();
    m->KanbenTiUnit = kKanbenTiMinutes;
    m->KanbenArea = bs.area, m->KanbenCoefF = static_cast<float>(bs.f);
    m->KanbenA = fm.a, m->KanbenB = fm.b;
    m->KanbenN = static_cast<float>(fm.n), m->KanbenM = static_cast<float>(fm.m);
    m->KanbenFormulaForm = fm.form, m->KanbenStd = 0;
    m->KanbenDuration = static_cast<float>(bs.duration);
    const double q = bs.rc * bs.f * bs.area / 360;
    switch (kind) {
    case Kind::InfilPond:
        m->KanbenKind = kKanbenKindInfilPond;
        m->KanbenInfilPondArea = 1000;
        m->KanbenInfilK = static_cast<float>(q * 100 / 1000);
        SINTOONLY(*m);
        break;
    case Kind::Combined:
        m->KanbenKind = kKanbenKindWithStorage;
        m->KanbenSite = 0;
        m->KanbenQc = static_cast<float>(q);
        m->KanbenFacilityRows = 1;
        m->KanbenFacArea(1) = bs.area / 4, m->KanbenFacVolume(1) = 0, m->KanbenFacQ(1) = kFacilityRcRatio * bs.rc * (bs.area / 4) / 360;
        CHORYUONLY(*m);
        break;
    default:
        m->KanbenKind = kKanbenKindStorage;
        m->KanbenSite = kind == Kind::OnSite ? kKanbenOnSite : 0;
        m->KanbenQc = static_cast<float>(q);
        CHORYUONLY(*m);
        break;
    }
    return m;
}

// V(t) of the kind from its definition: (r - rc/Z) f A t / 6 for the storage kinds (rc/Z to 0.001 as
// the page prints it, f A / 6 unrounded), r t f A / 6 - 60 qo t for the pond.
std::function<std::optional<double>(double)> Volume(Kind kind, const Formula& fm, const Basin& bs, double z)
{
    return [=](double t) -> std::optional<double> {
        const auto r = fm.r(t);
        if (!r) return std::nullopt;
        if (kind == Kind::InfilPond) return *r * t * bs.f * bs.area / 6 - 60 * (bs.rc * bs.f * bs.area / 360) * t;
        return (*r - Thousandths(bs.rc / z)) * (bs.f * bs.area / 6) * t;
    };
}

// The facility's infiltration during the storm (m3): while the runoff intensity f d(r t)/dt is above
// the facility's rc, rc; after that time t1 all the runoff; nothing after T. t1 by bisection of the
// runoff intensity's difference quotient; the time t1 would take without the limit is handed back.
struct Infiltration {
    double volume, t1;
};
Infiltration FacilityInfiltration(const Formula& fm, const Basin& bs)
{
    const auto depth = [&](double t) { return t <= 0 ? 0.0 : fm.r(t).value_or(0) * t; };  // mm/hr x min
    const auto runoffAbove = [&](double t) {
        const double h = t * 1e-6;
        const auto lo = fm.r(t - h), hi = fm.r(t + h);
        if (!lo || !hi) return true;
        return bs.f * (depth(t + h) - depth(t - h)) / (2 * h) > kFacilityRcRatio * bs.rc;
    };
    double lo = 1e-6, hi = 1e-6;
    if (runoffAbove(lo)) {
        while (runoffAbove(hi) && hi < 1e9) lo = hi, hi *= 2;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            (runoffAbove(mid) ? lo : hi) = mid;
        }
    } else {
        hi = 0;
    }
    const double t1 = std::min(hi, bs.duration);
    const double mm = (kFacilityRcRatio * bs.rc * t1 + bs.f * (depth(bs.duration) - depth(t1))) / 60;
    return {mm * (bs.area / 4) * 10, hi};
}

const char* KindName(Kind k)
{
    switch (k) {
    case Kind::OnSite: return "onsite";
    case Kind::OffSite: return "offsite";
    case Kind::InfilPond: return "pond";
    default: return "combined";
    }
}

// The volume the tool hands on, and the time it was taken at; nothing when it refused.
struct ToolVolume {
    double v, t;
};
// atPole tells whether the refusal was that of a storage largest next to the formula's pole.
std::optional<ToolVolume> Calculate(Kind kind, Model& m, bool* atPole = nullptr)
{
    if (atPole) *atPole = false;
    if (KanbenCheckIntensity(m, false).code != kKanbenIntensityUsable) return std::nullopt;
    const KanbenCalcResult run = KanbenCalculate(m);
    for (const KanbenMessage& message : run.messages())
        if (message.text == kKanbenLargestAtPole && atPole) *atPole = true;
    if (m.KanbenNoMaximum == 1 || m.KanbenSolutionCount < 1) return std::nullopt;
    const int c = m.KanbenValueChoice == 2 ? 2 : 1;
    const double t = m.KanbenSolutionT(c);
    EXPECT_DOUBLE_EQ(m.RoughVolume, m.KanbenRootV(c));
    if (kind != Kind::Combined) return ToolVolume{m.RoughVolume, t};
    if (teikeisan(m).message) return std::nullopt;
    return ToolVolume{m.KanbenVNet, t};
}

TEST(KanbenRequiredVolume, OfTwoSolutionsTheLocalMaximumIsTheDefault)
{
    // r = 81 / (t^0.4 - 0.841): V falls from 1 min to a local minimum near 2.4 min and rises to its
    // maximum near 1,099 min; the pond's V rises as well past its local minimum.
    const Formula fm{kFormulaFormGeneral, 81, -0.841, 2, 5};
    struct Case {
        const char* name;
        Kind kind;
        Basin basin;
        double z;
    };
    const Case cases[] = {
        {"offsite", Kind::OffSite, {30, 0.6, 360 * 0.3 / (0.6 * 30), 60}, 2},
        {"onsite", Kind::OnSite, {30, 0.6, 360 * 0.3 / (0.6 * 30), 60}, 1.25},
        {"pond", Kind::InfilPond, {30, 0.6, 0.5, 60}, 1},
    };
    for (const Case& c : cases) {
        auto m = CaseModel(c.kind, fm, c.basin);
        if (c.kind != Kind::InfilPond) m->KanbenQc = 0.3f;
        const auto tool = Calculate(c.kind, *m);
        ASSERT_TRUE(tool) << c.name;
        ASSERT_EQ(m->KanbenSolutionCount, 2) << c.name;
        const Peak ref = BruteForceMaximum(Volume(c.kind, fm, c.basin, c.z), FirstDuration(fm.form), LastDuration(fm.form));
        EXPECT_NEAR(tool->v, ref.v, ref.v * 1e-3) << c.name;
        EXPECT_NEAR(tool->t, ref.t, ref.t * 1e-2) << c.name;
        const int other = 3 - m->KanbenValueChoice;
        EXPECT_LT(m->KanbenRootV(other), 0.5 * ref.v) << c.name;  // the local minimum stays listed
        EXPECT_LT(m->KanbenSolutionT(other), 10) << c.name;
    }
    // The reproducer's figures: 7,208.489 m3 at 1,099.028 min; 986.806 m3 at 2.416 min the other.
    auto m = CaseModel(Kind::OffSite, fm, cases[0].basin);
    m->KanbenQc = 0.3f;
    ASSERT_TRUE(Calculate(Kind::OffSite, *m));
    const int c = m->KanbenValueChoice;
    EXPECT_NEAR(m->RoughVolume, 7208.489, 5e-3);
    EXPECT_NEAR(m->KanbenSolutionT(c), 1099.028, 5e-3);
    EXPECT_NEAR(m->KanbenRootV(3 - c), 986.806, 5e-3);
    EXPECT_NEAR(m->KanbenSolutionT(3 - c), 2.416, 5e-3);
}

// A basin area no screen takes (1E+39 ha, past a single) drives the infiltration pond's results
// beyond every number: the volume step is told with the result's name and hands on no volume; a
// large area the results hold gives a volume.
TEST(KanbenRequiredVolume, AVolumeThatIsNoNumberIsToldAndHandsNothingOn)
{
    struct Case {
        const char* name;
        Kind kind;
        double area;
        bool refused;
    };
    const Case cases[] = {
        {"pond, 1E+39 ha", Kind::InfilPond, 1e39, true},
        {"offsite, 99999999 ha", Kind::OffSite, 99999999, false},
        {"pond, 99999999 ha", Kind::InfilPond, 99999999, false},
    };
    for (const Case& c : cases) {
        const Formula fm{kFormulaFormGeneral, 5000, 40, 1, 1};
        auto m = CaseModel(c.kind, fm, {c.area, 0.6, c.kind == Kind::InfilPond ? 0.5 : 10, 60});
        m->RoughVolume = 42;  // an earlier volume
        const KanbenCalcResult run = KanbenCalculate(*m);
        bool told = false;
        for (const KanbenMessage& message : run.messages())
            told = told || message.text.rfind(kToolResultNotFinite1, 0) == 0;
        EXPECT_EQ(told, c.refused) << c.name;
        EXPECT_TRUE(std::isfinite(m->RoughVolume)) << c.name;
        if (!c.refused) {
            EXPECT_GT(m->RoughVolume, 0) << c.name;
            continue;
        }
        EXPECT_EQ(m->RoughVolume, 0) << c.name;
        EXPECT_EQ(m->KanbenSolutionCount, 0) << c.name;
        EXPECT_EQ(run.volume->view, KanbenResultView{}) << c.name;
    }
}

TEST(KanbenRequiredVolume, TheTwoZoneMethodTakesTheLocalMaximumOfEachZone)
{
    // off site, r = 81 / (t^0.4 - 0.841), Qc 0.002 m3/s: zone 1 of 1000 m2 (f 0.9, 10 basins of
    // 0.5 m3/hr), zone 2 of 500 m2 (f 0.5), each with two solutions
    Model m;
    m.KanbenFormulaForm = kFormulaFormGeneral;
    m.KanbenA = 81, m.KanbenB = -0.841, m.KanbenN = 2, m.KanbenM = 5;
    m.KanbenOffTpch = 10, m.KanbenDuration = 60, m.KanbenQc = 0.002f, m.KanbenZ = 2;
    m.KanbenTiUnit = kKanbenTiMinutes, m.KanbenTiFactor = 1, m.KanbenTimeBasis = kKanbenTimeBasisResult;
    m.KanbenRowZone(1) = kKanbenZoneInfil, m.KanbenFacArea(1) = 1000, m.KanbenSubCoef(1) = 0.9f;
    m.KanbenSubBasinQ(1) = 0.5, m.KanbenSubBasinN(1) = 10;
    m.KanbenRowZone(2) = kKanbenZoneDirect, m.KanbenFacArea(2) = 500, m.KanbenSubCoef(2) = 0.5f;
    m.KanbenFacilityRows = 2;
    KanbenSubAreaSums(m);
    ASSERT_TRUE(OFFSIOTKEISAN(m).ran);
    ASSERT_FALSE(m.KanbenNoMaximum);
    for (int z = 1; z <= 2; ++z) {
        ASSERT_EQ(m.KanbenRootValid(z), 2) << z;
        const double p = m.KanbenOffRcZFc(z), f6 = m.KanbenOffFA6(z);
        const auto volume = [&](double t) -> std::optional<double> {
            const auto r = Formula{kFormulaFormGeneral, 81, -0.841, 2, 5}.r(t);
            if (!r) return std::nullopt;
            return (*r - p) * f6 * t;
        };
        const Peak ref = BruteForceMaximum(volume, 1, LastDuration(kFormulaFormGeneral));
        EXPECT_NEAR(z == 1 ? m.KanbenV1 : m.KanbenV2, ref.v, ref.v * 1e-3) << z;
        EXPECT_NEAR(m.KanbenOffRootV(z, m.KanbenRootPick(z)), ref.v, ref.v * 1e-3) << z;
    }
}

// The formulas of the grid: every form with a, b and n/m crossed, and the formulas with b < 0 whose
// volume rises past its local minimum to a larger local maximum (b < 0 puts the formula's pole just
// below 1 min, where V of the shortest durations would otherwise be the largest). The combined kind
// takes no formula with a pole: its rain up to t, a t / (t^k + b), falls over the first minutes
// there, and the time its runoff intensity falls to the facility's rc is not defined.
std::vector<Formula> GridFormulas(bool withPole)
{
    std::vector<Formula> out;
    for (const int16_t form : {kFormulaFormGeneral, kFormulaFormNagano, kFormulaFormKinki})
        for (const double a : {81.0, 1000.0})
            for (const double b : {0.5, 5.0, 20.0})
                for (const auto& [n, m] : {std::pair{2.0, 5.0}, std::pair{3.0, 4.0}, std::pair{1.0, 1.0}})
                    out.push_back({form, a, b, n, m});
    if (!withPole) return out;
    out.push_back({kFormulaFormGeneral, 81, -0.841, 2, 5});
    out.push_back({kFormulaFormGeneral, 1000, -0.841, 2, 5});
    out.push_back({kFormulaFormGeneral, 300, -0.5, 1, 2});
    // Poles whose storage may be largest at the shortest duration: n/m 3/4 with b < 0 under form 0,
    // and b < 0 under forms 1 and 2, the pole just below 1 min or below the scan's first step.
    for (const double a : {81.0, 1000.0}) {
        out.push_back({kFormulaFormGeneral, a, -0.841, 3, 4});
        out.push_back({kFormulaFormGeneral, a, -0.3, 3, 4});
        out.push_back({kFormulaFormNagano, a, -0.841, 2, 5});
        out.push_back({kFormulaFormNagano, a, -0.05, 3, 4});
        out.push_back({kFormulaFormKinki, a, -0.9, 3, 4});
        out.push_back({kFormulaFormKinki, a, -0.2, 2, 5});
    }
    return out;
}

// The duration at which the formula's intensity has its pole (0 without one).
double PoleDuration(const Formula& fm)
{
    if (fm.b >= 0) return 0;
    if (fm.form == kFormulaFormGeneral) return std::pow(-fm.b, 1 / fm.k());
    return fm.form == kFormulaFormNagano ? -fm.b : fm.b * fm.b;
}

std::string CaseName(Kind kind, const Formula& fm, const Basin& bs)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s form %d a %g b %g n/m %g/%g T %g rc %g A %g", KindName(kind), fm.form, fm.a,
                  fm.b, fm.n, fm.m, bs.duration, bs.rc, bs.area);
    return text;
}

TEST(KanbenRequiredVolume, EqualsTheBruteForceMaximumOverAGrid)
{
    int checked = 0, twoSolutions = 0, refused = 0;
    for (const Kind kind : {Kind::OnSite, Kind::OffSite, Kind::InfilPond, Kind::Combined})
        for (const Formula& fm : GridFormulas(kind != Kind::Combined))
            for (const double duration : {60.0, 1440.0})
                for (const double rc : {1.0, 10.0, 100.0})
                    for (const double area : {2.0, 30.0}) {
                        const double pole = PoleDuration(fm);
                        if (rc > 10 && !(pole > 0)) continue;  // a large rc: the formulas with a pole
                        const Basin basin{area, 0.8, rc, duration};
                        const std::string name = CaseName(kind, fm, basin);
                        auto m = CaseModel(kind, fm, basin);
                        bool atPole = false;
                        const auto tool = Calculate(kind, *m, &atPole);
                        const double z = kind == Kind::OnSite ? 1.25 : 2;
                        const auto volume = Volume(kind, fm, basin, z);
                        const double last = LastDuration(fm.form);
                        if (atPole) {
                            // refused only where V over t >= 1 min is largest at 1 min, or where the
                            // largest V of the scan's durations lies at the pole's edge
                            ++refused;
                            EXPECT_FALSE(tool) << name;
                            EXPECT_EQ(m->RoughVolume, 0) << name;
                            EXPECT_GT(pole, 0) << name;
                            const Peak fromShortest = BruteForceMaximum(volume, kKanbenShortestDuration, last);
                            const Peak overScan = BruteForceMaximum(volume, FirstDuration(fm.form), last);
                            const bool atShortest = fromShortest.t <= kKanbenShortestDuration * (1 + 1e-3);
                            const bool atEdge = fm.form != kFormulaFormGeneral && overScan.t < pole + kKanbenScanStep;
                            EXPECT_TRUE(atShortest || atEdge) << name << " ref t " << fromShortest.t;
                            continue;
                        }
                        // a formula with a pole is sought past it: under form 0 from the shortest
                        // duration, under forms 1 and 2 from the scan's first time past the pole
                        const double first = pole <= 0 ? FirstDuration(fm.form)
                                             : fm.form == kFormulaFormGeneral
                                                 ? kKanbenShortestDuration
                                                 : (std::floor(pole / kKanbenScanStep) + 1) * kKanbenScanStep;
                        const Peak ref = BruteForceMaximum(volume, first, last);
                        double required = std::max(ref.v, 0.0);
                        if (kind == Kind::Combined) {
                            const Infiltration inf = FacilityInfiltration(fm, basin);
                            required -= inf.volume;
                        }
                        if (!tool) {
                            EXPECT_LE(required, 0) << name;  // refused only where no storage is needed
                            continue;
                        }
                        ++checked;
                        if (m->KanbenSolutionCount == 2) ++twoSolutions;
                        EXPECT_GE(tool->v, 0) << name;
                        const double fa6 = basin.f * area / 6;
                        EXPECT_LE(tool->v, fm.r(tool->t).value_or(0) * tool->t * fa6 * (1 + 1e-9)) << name;
                        // the combined kind's net volume is a difference: 0.1 % of the pond's own volume
                        const double scale = kind == Kind::Combined ? ref.v : required;
                        EXPECT_NEAR(tool->v, required, scale * 1e-3 + 0.01) << name << " ref t " << ref.t;
                    }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(twoSolutions, 50);
    EXPECT_GT(refused, 20);
}

}  // namespace
}  // namespace kelvo
