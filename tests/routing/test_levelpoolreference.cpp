// The program's routing of single-tank ponds checked against an independent level-pool
// calculation (levelpoolreference.h): first the reference itself against closed-form drain-downs
// and against the program where the two are known to agree (an orifice alone), then the ponds with
// infiltration facilities beside an orifice, routed directly and through the level-discharge-storage
// table, with and without the river standing above the orifice, the ponds of the main report's
// infiltration projects (a trench; cylindrical basins, a large storage-infiltration facility and an
// infiltration pond), and a pond of the simple outlet sheet. Per pond and case: the peak level within 1 mm, the peak outflow within 0.1 %, their steps within
// one step (a flat peak counts at its middle), at the end the level within 1 mm or the storage
// within 0.1 % of the peak storage; and at every routed step each facility's column of the routing
// result table equal, within 0.0005 m3/s, to the facility's formula at the level the program
// routed while the pond stands more than 1 mm above the facility's working level (its sill, an
// infiltration body's bottom), and 0 while it stands more than 1 mm below. A step that starts from
// an empty pond passes at most its inflow and is not held to the formulas. The table routing is
// routed at its finest level pitch (0.01 m); as it gives its levels to the millimetre, its levels
// may differ by another half millimetre and its peak outflow by what half a millimetre changes.
#include "tests/routing/levelpoolreference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/optionfile.h"
#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/files/resultfile.h"
#include "core/model/emptylevel.h"
#include "core/model/pondrouting.h"
#include "core/routing/pondempty.h"
#include "core/routing/routingbalance.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "report/print/graphaxes.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;
namespace ref = reference;

constexpr double kLevelTolerance = 0.001;       // m
constexpr double kPeakFlowTolerance = 0.001;    // of the reference's peak
constexpr double kColumnTolerance = 0.0005;     // m3/s
constexpr double kAboveSill = 0.001;            // m: columns are compared above the working level + this
constexpr int kStepTolerance = 1;
constexpr double kLevelRounding = 0.0005;       // m: half the millimetre of the table routing's levels
constexpr int kShownSteps = 8;                  // differing steps told per facility

// The criteria of one case: those above, but for a case the table routing cannot follow closer.
struct Tolerances {
    double peakFlow = kPeakFlowTolerance;
    double column = kColumnTolerance;
};
// The table routing interpolates linearly between its rows (0.01 m at its finest pitch); a circle
// computed as a circle, strip by strip, bends within a row more than a straight line follows: its
// column may then lie off the formula by up to 0.001 m3/s.
constexpr Tolerances kCircleThroughTable{kPeakFlowTolerance, 0.001};

// ---- the reference alone -----------------------------------------------------------------------

// A prismatic pond of `area` from 10 m, one facility and no spillway below 20 m.
ref::PondDescription PrismaticPond(double area, const ref::Facility& facility)
{
    ref::PondDescription pond;
    pond.table = {{10.0, area}, {20.0, area}};
    pond.facilities = {facility};
    pond.hwl = 20.0;
    return pond;
}

ref::Facility Orifice(double side, double c1, double c2)
{
    ref::Facility f;
    f.kind = ref::FacilityKind::RectOrifice;
    f.name = "orifice";
    f.level = 10.0;
    f.width = f.height = side;
    f.orificeCoef = c1;
    f.weirCoef = c2;
    return f;
}

// The drain-down of a prismatic pond of area A through one opening, without inflow, in closed form:
// orifice flow  A dh/dt = -C a sqrt(2g (h - DL/2)):  sqrt(h - DL/2) = sqrt(h0 - DL/2) - C a sqrt(2g) t / (2A)
// weir flow     A dh/dt = -C B h^1.5:                1 / sqrt(h) = 1 / sqrt(h0) + C B t / (2A)
TEST(LevelPoolReference, DrainsAPrismaticPondAsTheClosedForm)
{
    struct Row {
        const char* what;
        double h0;                          // head over the sill at the start (m)
        double minutes;                     // drained so long, the regime kept throughout
        std::function<double(double)> head; // the closed form's head after t s
    };
    constexpr double kArea = 10000, kSide = 0.5, kC1 = 0.6, kC2 = 1.8;
    const double a = kSide * kSide, d = kSide / 2;
    const Row rows[] = {
        {"orifice flow above 1.8 DL", 3.0, 360,
         [&](double t) {
             const double r = std::sqrt(3.0 - d) - kC1 * a * std::sqrt(19.6) * t / (2 * kArea);
             return r * r + d;
         }},
        {"weir flow below 1.2 DL", 0.55, 900,
         [&](double t) {
             const double r = 1 / std::sqrt(0.55) + kC2 * kSide * t / (2 * kArea);
             return 1 / (r * r);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const ref::PondDescription pond = PrismaticPond(kArea, Orifice(kSide, kC1, kC2));
        ref::Forcing forcing;
        forcing.dtMinutes = 1;
        forcing.inflow.assign(static_cast<std::size_t>(r.minutes) + 1, 0.0);
        forcing.initialStorage = kArea * r.h0;
        const ref::RoutingResult out = ref::Route(pond, forcing);
        double worst = 0;
        for (const ref::StepState& s : out.steps) worst = std::max(worst, std::abs(s.level - 10.0 - r.head(s.time * 60)));
        EXPECT_LT(worst, 1e-7) << "largest level difference (m)";
        const double end = out.steps.back().level - 10.0;
        EXPECT_TRUE(r.h0 > 1.8 * kSide ? end > 1.8 * kSide : end < 1.2 * kSide) << "the regime held: head " << end;
    }
}

// A storm hydrograph through an orifice with a weir band and a spillway hold: the routing keeps
// the volume (what came in = what left + what is stored) and agrees with steps ten times finer.
TEST(LevelPoolReference, KeepsTheVolumeAndConvergesUnderATriangularFlood)
{
    ref::PondDescription pond = PrismaticPond(2000, Orifice(0.3, 0.6, 1.8));
    pond.hwl = 11.5;
    pond.hasSpillway = true;
    pond.spillway.kind = ref::FacilityKind::SpillwayWeir;
    pond.spillway.level = 11.5;
    pond.spillway.width = 5;
    pond.spillway.weirCoef = 1.8;
    ref::Forcing forcing;
    forcing.dtMinutes = 2;
    for (int i = 0; i <= 300; ++i) forcing.inflow.push_back(i <= 30 ? 0.05 * i : std::max(0.0, 1.5 - 0.015 * (i - 30)));
    const ref::RoutingResult coarse = ref::Route(pond, forcing);
    const ref::RoutingResult fine = ref::Route(pond, forcing, 0.6);
    EXPECT_NEAR(coarse.peakLevel, 11.5, 1e-9) << "the flood reaches the hold at the HWL";
    double in = 0, outflow = 0;
    for (std::size_t i = 1; i < forcing.inflow.size(); ++i) {
        in += (forcing.inflow[i - 1] + forcing.inflow[i]) / 2 * 120;
        outflow += (fine.steps[i - 1].total + fine.steps[i].total) / 2 * 120;
    }
    EXPECT_NEAR(in, outflow + fine.endStorage, 1e-3 * in) << "volume in, out and left";
    double worst = 0;
    for (std::size_t i = 0; i < coarse.steps.size(); ++i)
        worst = std::max(worst, std::abs(coarse.steps[i].level - fine.steps[i].level));
    EXPECT_LT(worst, 1e-4) << "6 s and 0.6 s sub-steps agree (m)";
}

// The large facility's design infiltration at a worked value: W 10 m, L 20 m (chi 2), D 1 m, all
// faces, ko 0.1 m/hr, Cw = Cm = 1 at H = D: Kf = (7.88 x 2^-0.446 + 14.00) x 20 = 395.690, Q =
// 0.010991 m3/s. At H = 2 m (h = 1 m) the additional head multiplies it by
// ((D + 2h)(DW + DL) + (D + h)WL) / ((DW + DL + WL) D) = (3 x 30 + 2 x 200) / 230 when it is
// considered, and leaves it as at D when it is not.
TEST(LevelPoolReference, GivesTheLargeFacilitysInfiltrationAtAWorkedValue)
{
    ref::Facility f;
    f.kind = ref::FacilityKind::LargeInfil;
    f.name = "large facility";
    f.level = 10.0;  // its bottom at 9 m
    f.width = 10;
    f.length = 20;
    f.height = 1;
    f.ko = 0.1;
    f.faces = ref::kAllSidesAndBottom;
    ref::PondDescription pond = PrismaticPond(1000, f);
    EXPECT_NEAR(ref::FacilityDischarge(pond, 0, 10.0, std::nan("")), 0.010991, 5e-7) << "at H = D";
    EXPECT_NEAR(ref::FacilityDischarge(pond, 0, 11.0, std::nan("")), 0.0109914 * 490 / 230, 1e-6)
        << "the additional head considered";
    pond.facilities[0].additionalHead = false;
    EXPECT_DOUBLE_EQ(ref::FacilityDischarge(pond, 0, 11.0, std::nan("")), ref::FacilityDischarge(pond, 0, 10.0, std::nan("")))
        << "the additional head not considered";
}

// ---- the program against the reference ---------------------------------------------------------

constexpr int kStage = 1, kPond = 1, kCase = 1;

// Routes by `routing`; through the table at its finest level pitch (0.01 m), where its straight
// lines between the rows stay within the tolerances.
void UseRouting(Model& m, int16_t routing)
{
    m.RoutingOption = routing;
    if (routing == kRoutingTable) m.HqPitchCode = static_cast<int16_t>(kHqPitches.size());
    DeriveLevelMasks(m);
}

// Opens the project file `name` of the test data (e.g. "generated/seed_30_all_dimensions.kel") as
// the main window opens it in a program started without a settings file, routed by `routing`.
bool OpenDataFile(Model& m, const TempFolder& folder, const std::string& name, int16_t routing)
{
    fixture::PrepareForOpening(m, folder);
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    OptionDefaults(m);
    OptionSetZero(m);
    OptionNewSet(m, kOptionAfterStartup);
    ScriptedPrompt prompt;
    std::string path = std::string(KELVO_TEST_DATA) + "/" + name;
    const bool read = ProjectRead(m, path, kReadModeFull, prompt) == ReadOutcome::Read;
    EXPECT_TRUE(read) << name << ": " << testing::PrintToString(prompt.texts(ScriptedPrompt::Kind::Message));
    UseRouting(m, routing);
    return read;
}

// The same for a project file `name` of the routing fixtures.
bool OpenFixture(Model& m, const TempFolder& folder, const std::string& name, int16_t routing)
{
    return OpenDataFile(m, folder, "routing/" + name, routing);
}

// Keeps the facilities of the outlet sheet's rows `rows` (in that order) of pond (st, p) for every
// case, as if the others had never been entered.
void KeepFacilities(Model& m, int st, int p, const std::vector<int>& rows)
{
    struct Row {
        double sill;
        int16_t shape;
        std::string name;
        float bl, dl, c2, lenN, m2, cw, cm;
        double c1;
        int32_t faces, addHead;
    };
    std::vector<std::vector<Row>> kept(static_cast<std::size_t>(m.SectionCaseCount(st, p)));
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c)
        for (int k : rows)
            kept[static_cast<std::size_t>(c - 1)].push_back(
                {m.OutletSill(st, p, k), m.OutletShape(st, p, k, c), m.OutletName(st, p, k, c), m.OutletBL(st, p, k, c),
                 m.OutletDL(st, p, k, c), m.OutletC2(st, p, k, c), m.OutletLenN(st, p, k, c), m.OutletM2(st, p, k, c),
                 m.OutletCw(st, p, k, c), m.OutletCm(st, p, k, c), m.OutletC1(st, p, k, c), m.OutletInfilPos(st, p, k, c),
                 m.OutletAddHead(st, p, k, c)});
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c)
        for (int k = 1; k < kOutletSlots; ++k) {
            const bool keep = k <= static_cast<int>(rows.size());
            const Row r = keep ? kept[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(k - 1)] : Row{};
            m.OutletSill(st, p, k) = r.sill;
            m.OutletShape(st, p, k, c) = r.shape;
            m.OutletName(st, p, k, c) = r.name;
            m.OutletBL(st, p, k, c) = r.bl;
            m.OutletDL(st, p, k, c) = r.dl;
            m.OutletC1(st, p, k, c) = r.c1;
            m.OutletC2(st, p, k, c) = r.c2;
            m.OutletLenN(st, p, k, c) = r.lenN;
            m.OutletM2(st, p, k, c) = r.m2;
            m.OutletCw(st, p, k, c) = r.cw;
            m.OutletCm(st, p, k, c) = r.cm;
            m.OutletInfilPos(st, p, k, c) = r.faces;
            m.OutletAddHead(st, p, k, c) = r.addHead;
        }
    m.OutletFacilityCount(st, p) = static_cast<int16_t>(rows.size());
    OutletRoutingCopy(m, st, p);
}

// Calculates the open project as 計算開始 does; what it told the user.
std::vector<std::string> Calculate(Model& m)
{
    m.CurStage = kStage;
    m.CurPond = kPond;
    ScriptedPrompt prompt;
    NullCalcView view;
    EXPECT_TRUE(RunMainCalc(m, view, kCalcAll, prompt));
    return prompt.texts(ScriptedPrompt::Kind::Message);
}

// What the comparison of one routed case found: the differences beyond the criteria, and the
// measures themselves (the size of a fault).
struct Comparison {
    std::vector<std::string> faults;
    double peakLevelDiff = 0;    // program - reference (m)
    double peakFlowRel = 0;      // (program - reference) / reference
    int peakLevelStepDiff = 0, peakFlowStepDiff = 0;
    double endLevelDiff = 0;     // m
    double endStorageDiff = 0;   // m3
    double worstColumn = 0;      // largest |column - formula| (m3/s) where compared
    int columnSteps = 0;         // facility-steps beyond the tolerance
    std::string summary() const
    {
        char text[256];
        std::snprintf(text, sizeof text,
                      "peak level %+.4f m (step %+d), peak outflow %+.3f %% (step %+d), end %+.4f m %+.1f m3, "
                      "worst column %.4f m3/s, %d facility-steps beyond %.4f",
                      peakLevelDiff, peakLevelStepDiff, 100 * peakFlowRel, peakFlowStepDiff, endLevelDiff, endStorageDiff,
                      worstColumn, columnSteps, kColumnTolerance);
        return text;
    }
};

std::string Fmt(const char* format, double a, double b = 0, double c = 0, double d = 0, double e = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c, d, e);
    return text;
}

// The step (1-based) of the peak of `values` over steps 1..steps: the middle of the run of steps
// around the first maximum that stay within half a unit of the program's fourth decimal of it, so
// that a flat peak, which the program's rounding cuts into equal steps, has one step.
int PeakStep(const std::function<double(int)>& values, int steps, double& peak)
{
    constexpr double kFlat = 0.00005;
    int first = 1;
    peak = values(1);
    for (int i = 2; i <= steps; ++i)
        if (values(i) > peak) peak = values(i), first = i;
    int lo = first, hi = first;
    while (lo > 1 && values(lo - 1) >= peak - kFlat) --lo;
    while (hi < steps && values(hi + 1) >= peak - kFlat) ++hi;
    return (lo + hi) / 2;
}

// Routes the pond the program routed through the reference and compares the two.
Comparison CompareWithReference(const Model& m, int st, int p, int c, const Tolerances& tol = {})
{
    Comparison out;
    const ref::ModelPond described = ref::FromModel(m, st, p, c);
    if (!described.refused.empty()) {
        out.faults.push_back("the reference refuses: " + described.refused);
        return out;
    }
    std::string why;
    const std::vector<int> columns = ref::ProgramColumns(m, st, p, c, why);
    if (columns.empty() && !described.pond.facilities.empty()) {
        out.faults.push_back("the columns are not known: " + why);
        return out;
    }
    const ref::PondDescription& pond = described.pond;
    const ref::RoutingResult r = ref::Route(pond, described.forcing);
    const bool river = !described.forcing.riverLevel.empty();
    auto riverAt = [&](int step) {
        return river ? described.forcing.riverLevel[static_cast<std::size_t>(step - 1)] : std::nan("");
    };
    const int n = m.OutletFacilityCount(st, p);
    // the steps the program routed (the count may hold one step more than it wrote)
    int steps = std::min<int>(m.CaseStepCount(st, p, c), static_cast<int>(r.steps.size()));
    while (steps > 1 && m.ResLevel(steps, c) == 0 && m.ResStorage(steps, c) == 0) --steps;
    if (steps < 2) {
        out.faults.push_back("the program routed no step");
        return out;
    }

    // the program's peaks over the routed steps, as its case maxima take them, and the reference's
    double hMax = 0, qMax = 0, refH = 0, refQ = 0;
    const int hStep = PeakStep([&](int i) { return m.ResLevel(i, c); }, steps, hMax);
    const int qStep = PeakStep([&](int i) { return m.RoutingResultTable(n + 5, i, c); }, steps, qMax);
    const int refHStep = PeakStep([&](int i) { return r.steps[static_cast<std::size_t>(i - 1)].level; }, steps, refH);
    const int refQStep = PeakStep([&](int i) { return r.steps[static_cast<std::size_t>(i - 1)].downstream; }, steps, refQ);
    out.peakLevelDiff = hMax - refH;
    out.peakFlowRel = refQ > 0 ? (qMax - refQ) / refQ : qMax;
    out.peakLevelStepDiff = hStep - refHStep;
    out.peakFlowStepDiff = qStep - refQStep;
    out.endLevelDiff = m.ResLevel(steps, c) - r.steps[static_cast<std::size_t>(steps - 1)].level;
    // the table routing gives its levels to the millimetre: they may differ by another half
    // millimetre, and its outflow by what half a millimetre of level changes at the peak
    const bool table = m.RoutingOption == kRoutingTable;
    const double levelTolerance = kLevelTolerance + (table ? kLevelRounding : 0.0);
    if (std::abs(out.peakLevelDiff) > levelTolerance)
        out.faults.push_back(Fmt("peak level: program %.4f m, reference %.4f m", hMax, refH));
    double allowance = 0;
    if (table) {
        const ref::StepState& s = r.steps[static_cast<std::size_t>(refQStep - 1)];
        const double rv = riverAt(refQStep);
        const bool afterRain = (refQStep - 1) * described.forcing.dtMinutes > described.forcing.rainEndMinutes;
        auto downstream = [&](double h) {
            double q = ref::SpillwayDischarge(pond, h);
            for (std::size_t k = 0; k < pond.facilities.size(); ++k)
                if (!ref::Infiltrates(pond.facilities[k].kind)) q += ref::FacilityDischarge(pond, k, h, rv, afterRain);
            return q;
        };
        allowance = std::abs(downstream(s.level + kLevelRounding) - downstream(s.level));
    }
    if (std::abs(qMax - refQ) > tol.peakFlow * refQ + allowance)
        out.faults.push_back(Fmt("peak outflow: program %.4f m3/s, reference %.4f m3/s (allowed %.4f)", qMax, refQ,
                                 tol.peakFlow * refQ + allowance));
    if (std::abs(out.peakLevelStepDiff) > kStepTolerance)
        out.faults.push_back(Fmt("step of the peak level: program %.0f, reference %.0f", hStep, refHStep));
    if (std::abs(out.peakFlowStepDiff) > kStepTolerance)
        out.faults.push_back(Fmt("step of the peak outflow: program %.0f, reference %.0f", qStep, refQStep));
    double vPeak = 0;
    for (int i = 1; i <= steps; ++i) vPeak = std::max(vPeak, r.steps[static_cast<std::size_t>(i - 1)].storage);
    out.endStorageDiff = m.ResStorage(steps, c) - r.steps[static_cast<std::size_t>(steps - 1)].storage;
    if (std::abs(out.endLevelDiff) > levelTolerance && std::abs(out.endStorageDiff) > kPeakFlowTolerance * vPeak)
        out.faults.push_back(Fmt("at the end (step %.0f): program %.4f m %.1f m3, reference %.4f m %.1f m3", steps,
                                 m.ResLevel(steps, c), m.ResStorage(steps, c), r.steps[static_cast<std::size_t>(steps - 1)].level,
                                 r.steps[static_cast<std::size_t>(steps - 1)].storage));

    // every facility's column at every routed step against its formula at the program's level
    // while the pond stands above the facility's working level (not in a step that starts from an
    // empty pond, which passes at most its inflow), and against nothing while it stands below
    for (std::size_t k = 0; k <= pond.facilities.size(); ++k) {
        const bool spill = k == pond.facilities.size();
        if (spill && !pond.hasSpillway) continue;
        const ref::Facility& f = spill ? pond.spillway : pond.facilities[k];
        const int column = spill ? n + 1 : columns[k];
        const double sill = spill ? f.level : ref::WorkingLevel(f);
        int told = 0, beyond = 0;
        double worst = 0;
        std::string worstAt;
        std::ostringstream shown;
        for (int i = 2; i <= steps; ++i) {
            const double h = m.ResLevel(i, c);
            const bool below = h < sill - kAboveSill;
            if (!below && (h <= sill + kAboveSill || m.ResStorage(i - 1, c) <= 0)) continue;
            // the step that drains the pond passes what the pond held, whatever its level at the end
            if (m.ResStorage(i, c) <= 0 && m.ResStorage(i - 1, c) > 0) continue;
            if (spill && h >= pond.hwl - kAboveSill) continue;  // the hold passes what the inflow brings
            const double rv = riverAt(i);
            const bool afterRain = (i - 1) * described.forcing.dtMinutes > described.forcing.rainEndMinutes;
            auto formula = [&](double level) {
                if (level < sill - kAboveSill) return 0.0;
                return spill ? ref::SpillwayDischarge(pond, level) : ref::FacilityDischarge(pond, k, level, rv, afterRain);
            };
            const double expected = below ? 0.0 : formula(h);
            const double got = m.RoutingResultTable(column, i, c);
            double diff = std::abs(got - expected);
            // The table routing's check of a step may move its level once more after the facilities
            // were evaluated (the storage recomputed from their outflow): the columns may then belong
            // to the level the step had before, at most the level of the step before it.
            if (table) diff = std::min(diff, std::abs(got - formula(m.ResLevel(i - 1, c))));
            out.worstColumn = std::max(out.worstColumn, diff);
            if (diff <= tol.column) continue;
            ++beyond;
            const std::string at = Fmt("\n    step %.0f level %.4f", i, h) + (river ? Fmt(" river %.3f", rv) : "") +
                                   Fmt(": program %.4f, formula %.4f", got, expected);
            if (told++ < kShownSteps) shown << at;
            if (diff > worst) worst = diff, worstAt = at;
        }
        out.columnSteps += beyond;
        if (beyond > 0)
            out.faults.push_back("facility '" + f.name + "' (column " + std::to_string(column) + "): " + std::to_string(beyond) +
                                 " steps beyond " + Fmt("%.4f", tol.column) + " m3/s" + shown.str() + "\n    the largest:" +
                                 worstAt);
    }
    return out;
}

std::string Told(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& f : faults) text += "\n  " + f;
    return text;
}

// ---- the fixtures --------------------------------------------------------------------------------

const std::string kRepro = "infiltration-pond-orifice-stops.kel";
const std::string kTableRepro = "infiltration-pond-table-routing-799.kel";
// rows of the repro's outlet sheet
constexpr int kOrificeRow = 1, kTrenchRow = 2, kBasinRow = 3, kInfilPondRow = 4;
const std::vector<int> kAllRows = {kOrificeRow, kTrenchRow, kBasinRow, kInfilPondRow};

enum class River {
    AsSaved,  // the river's influence on, its level rising above the orifice's sill for a while
    Off,      // the same river without influence on the outlets
    Raised,   // the river bed 1 m higher: the river stands above the sill until shortly before the peak
};

struct FixtureCase {
    std::string what;
    const std::string* file;  // null: the pond is built by `build`
    std::vector<int> rows = {};  // the outlet sheet's rows kept (a file's pond; empty: all)
    River river = River::AsSaved;
    int16_t routing = kRoutingDirect;
    std::function<void(Model&)> edit = {};  // after the rows are kept
    Tolerances tol = {};
    std::function<void(Model&, const std::string& folder)> build = {};  // a pond built in code
};

// Builds the pond of `fc` in code and readies it to be calculated as the main window calculates a
// project after it starts (the settings completed as at start-up), routed by `fc.routing`.
void BuildCase(Model& m, const TempFolder& folder, const FixtureCase& fc)
{
    fc.build(m, folder.root());
    UseRouting(m, fc.routing);
    m.DataFolder = folder / "data";
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    OptionNewSet(m, kOptionAtStartup);
}

bool PrepareCase(Model& m, const TempFolder& folder, const FixtureCase& fc)
{
    if (fc.build) {
        BuildCase(m, folder, fc);
    } else if (!OpenFixture(m, folder, *fc.file, fc.routing)) {
        return false;
    }
    if (!fc.rows.empty() && fc.rows != kAllRows) KeepFacilities(m, kStage, kPond, fc.rows);
    if (fc.river == River::Off) m.RiverLevelInfluence(kStage, kPond) = kNoCode;
    if (fc.river == River::Raised) m.RiverBedLevel(kStage, kPond) += 1.0f;
    if (fc.edit) {
        fc.edit(m);
        OutletRoutingCopy(m, kStage, kPond);
    }
    return true;
}

// Calculates `m` and compares every assumed section of the pond with the reference: what differs
// is a failure of case `what`.
void CalculateAndCompare(Model& m, const std::string& what, const Tolerances& tol = {})
{
    const std::vector<std::string> told = Calculate(m);
    if (!told.empty()) {
        std::string said;
        for (const std::string& t : told) said += "\n  " + t;
        ADD_FAILURE() << what << ": the calculation said" << said;
        std::printf("[ measure  ] %s: refused by the calculation\n", what.c_str());
        return;
    }
    const int sections = m.SectionCaseCount(kStage, kPond);
    for (int c = 1; c <= sections; ++c) {
        const std::string which = sections > 1 ? what + ", section " + std::to_string(c) : what;
        const Comparison cmp = CompareWithReference(m, kStage, kPond, c, tol);
        std::printf("[ measure  ] %s: %s\n", which.c_str(), cmp.summary().c_str());
        EXPECT_TRUE(cmp.faults.empty()) << which << ": " << cmp.summary() << Told(cmp.faults);
    }
}

void RunCase(const FixtureCase& fc)
{
    TempFolder folder;
    Model m;
    if (PrepareCase(m, folder, fc)) CalculateAndCompare(m, fc.what, fc.tol);
}

// Where the program is known to agree: the repro's orifice alone.
TEST(LevelPoolReference, AgreesWithTheProgramForTheOrificeAlone)
{
    const FixtureCase cases[] = {
        {"orifice alone, river as saved, direct", &kRepro, {kOrificeRow}, River::AsSaved, kRoutingDirect},
        {"orifice alone, river without influence, direct", &kRepro, {kOrificeRow}, River::Off, kRoutingDirect},
        {"orifice alone, river as saved, table", &kRepro, {kOrificeRow}, River::AsSaved, kRoutingTable},
        {"orifice alone, river without influence, table", &kRepro, {kOrificeRow}, River::Off, kRoutingTable},
    };
    for (const FixtureCase& fc : cases) RunCase(fc);
}

// The storage the reference gives the repro's pond at the levels of the program's refined table,
// which holds the voids of the trench, the basins and the infiltration pond below the pond's bottom.
TEST(LevelPoolReference, HoldsTheStorageOfTheProgramsLevelTable)
{
    TempFolder folder;
    Model m;
    ASSERT_TRUE(OpenFixture(m, folder, kRepro, kRoutingDirect));
    ASSERT_TRUE(Calculate(m).empty());
    const ref::ModelPond described = ref::FromModel(m, kStage, kPond, kCase);
    ASSERT_TRUE(described.refused.empty()) << described.refused;
    for (int r = 1; r <= m.LevelTableRowCount(kStage, kPond); ++r) {
        const double h = m.HvPitchH(kStage, kPond, r);
        EXPECT_NEAR(ref::StorageAt(described.pond, h), m.HvPitchV(kStage, kPond, r), 0.01) << "row " << r << " level " << h;
    }
}

// The main report's project of one guideline pond (network_fixture): the design pond (a 0.4 m
// orifice at its bottom, 10 m) beside a trench of the guideline (1.5 m wide, 1.0 m deep, 50 m long,
// one side and the bottom infiltrating), routed on 5-minute steps.
void GuidelineTrenchReportPond(Model& m, const std::string& folder)
{
    fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {1}, folder, 10.0f);
    fixture::FillDesignPond(m, kStage, kPond, {});
    fixture::MakeGuidelineInfiltrationPond(m, kStage, kPond);
}

// The main report's project of a recorded rainfall: the design pond under twelve 10-minute values
// from 09:00, routed on 5-minute steps.
void RecordedRainReportPond(Model& m, const std::string& folder)
{
    fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {1}, folder, 10.0f);
    fixture::FillDesignPond(m, kStage, kPond, {});
    fixture::MakeRecordedRainPond(m, kStage, kPond);
}

// The main report's project of the infiltration facilities' pages: the same design pond whose
// orifice (facility 1) has beside it a cylindrical basin (R 1.0, D 1.5, ten of them, sides and
// bottom), a large facility (W 7.5, L 120, D 3, sides and bottom) and an infiltration pond (S1 500,
// S2 600, D 1), all at the pond's bottom, ko 0.05 m/hr, 40 % voids, Cw 0.9, Cm 1.0, the additional
// head considered, under the infiltration guideline, and a rectangular weir as the spillway.
void InfiltrationFacilitiesReportPond(Model& m, const std::string& folder)
{
    fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {1}, folder, 10.0f);
    fixture::FillDesignPond(m, kStage, kPond, {});
    fixture::MakeInfiltrationFacilitiesPond(m, kStage, kPond);
}

// The cases the routing must pass with infiltration facilities beside the orifice.
TEST(LevelPoolInfiltration, AgreesWithTheReference)
{
    std::vector<FixtureCase> cases;
    struct Set {
        const char* what;
        std::vector<int> rows;
    };
    const Set sets[] = {
        {"orifice and trench", {kOrificeRow, kTrenchRow}},
        {"orifice and cylindrical basins", {kOrificeRow, kBasinRow}},
        {"orifice and infiltration pond", {kOrificeRow, kInfilPondRow}},
        {"orifice with the three (as saved)", kAllRows},
    };
    for (int16_t routing : {kRoutingDirect, kRoutingTable})
        for (const Set& s : sets)
            for (River river : {River::AsSaved, River::Off}) {
                const std::string how = std::string(river == River::AsSaved ? ", river as saved" : ", river without influence") +
                                        (routing == kRoutingDirect ? ", direct" : ", table");
                cases.push_back({s.what + how, &kRepro, s.rows, river, routing});
            }
    // the kinds the repro does not hold: its basins made rectangular (square, then oblong), its
    // orifice a circle of 0.5 m (as the square of its area, then as a circle)
    auto basin = [](float w, double l) {
        return [w, l](Model& m) {
            m.OutletShape(kStage, kPond, 2, kCase) = kOutletRectBasin;
            m.OutletBL(kStage, kPond, 2, kCase) = w;
            m.OutletC1(kStage, kPond, 2, kCase) = l;
        };
    };
    // the report pond's large facility (row 3) of another short side, between the tables' widths,
    // infiltrating by other faces
    auto large = [](float w, int32_t faces) {
        return [w, faces](Model& m) {
            for (int c = 1; c <= m.SectionCaseCount(kStage, kPond); ++c) {
                m.OutletBL(kStage, kPond, 3, c) = w;
                m.OutletInfilPos(kStage, kPond, 3, c) = faces;
            }
        };
    };
    auto circle = [](int16_t calc) {
        return [calc](Model& m) {
            m.CircularOrificeCalc = calc;
            m.OutletShape(kStage, kPond, 1, kCase) = kOutletCircOrifice;
            m.OutletBL(kStage, kPond, 1, kCase) = 0.5f;
            m.OutletDL(kStage, kPond, 1, kCase) = 0.5f;
        };
    };
    for (int16_t routing : {kRoutingDirect, kRoutingTable}) {
        const std::string how = routing == kRoutingDirect ? ", direct" : ", table";
        const std::vector<int> basinRows = {kOrificeRow, kBasinRow};
        cases.push_back({"orifice and square basins" + how, &kRepro, basinRows, River::Off, routing, basin(1.0f, 1.0)});
        cases.push_back({"orifice and oblong basins" + how, &kRepro, basinRows, River::Off, routing, basin(0.8f, 1.5)});
        cases.push_back({"circular orifice as a square with the three" + how, &kRepro, kAllRows, River::AsSaved, routing,
                         circle(kCircularAsSquare)});
        cases.push_back({"circular orifice as a circle with the three" + how, &kRepro, kAllRows, River::Off, routing,
                         circle(kCircularAsCircle), routing == kRoutingTable ? kCircleThroughTable : Tolerances{}});
        cases.push_back({"orifice with the three, river raised above the sill" + how, &kRepro, kAllRows, River::Raised, routing});
        cases.push_back({"the table-routing repro as saved" + how, &kTableRepro, kAllRows, River::AsSaved, routing});
        // the ponds of the main report's infiltration projects, every assumed section
        cases.push_back({.what = "the guideline trench report pond" + how, .file = nullptr, .routing = routing,
                         .build = GuidelineTrenchReportPond});
        cases.push_back({.what = "the infiltration facilities report pond" + how, .file = nullptr, .routing = routing,
                         .build = InfiltrationFacilitiesReportPond});
        cases.push_back({.what = "the recorded-rain report pond" + how, .file = nullptr, .routing = routing,
                         .build = RecordedRainReportPond});
        cases.push_back({.what = "the infiltration facilities report pond, a large facility 12 m wide by its bottom" + how,
                         .file = nullptr, .routing = routing, .edit = large(12.0f, kInfilPosBottom),
                         .build = InfiltrationFacilitiesReportPond});
        cases.push_back({.what = "the infiltration facilities report pond, a large facility 26 m wide by its sides" + how,
                         .file = nullptr, .routing = routing, .edit = large(26.0f, kInfilPosAllSides),
                         .build = InfiltrationFacilitiesReportPond});
    }
    for (const FixtureCase& fc : cases) RunCase(fc);
}

// A pond of the simple outlet sheet built in code: the design pond's 0.4 m orifice at its bottom
// (10 m) beside a trench of the simple sheet whose body reaches 1 m below it (1.0 m wide, 30 m long,
// 40 % voids, 0.002 m3/s a metre and 0.01 m3/s more a metre of head), or beside a constant
// infiltration of 0.02 m3/s growing by 0.01 m3/s a metre of head up to 12 m.
TEST(LevelPoolSimpleSheet, AgreesWithTheReference)
{
    constexpr int16_t kNone = -1;  // the orifice alone
    struct Row {
        const char* what;
        int16_t kind;
        int16_t routing;
    };
    const Row rows[] = {
        {"orifice alone, direct", kNone, kRoutingDirect},
        {"orifice alone, table", kNone, kRoutingTable},
        {"orifice and simple trench, direct", kOutletTrench, kRoutingDirect},
        {"orifice and simple trench, table", kOutletTrench, kRoutingTable},
        {"orifice and constant infiltration, direct", kOutletConstInfil, kRoutingDirect},
        {"orifice and constant infiltration, table", kOutletConstInfil, kRoutingTable},
    };
    for (const Row& r : rows) {
        TempFolder folder;
        Model m;
        fixture::SetNetworkSettings(m, 1.0f, r.routing);
        UseRouting(m, r.routing);
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::DesignPond design;
        design.basinHa = 5.0;
        fixture::FillDesignPond(m, kStage, kPond, design);
        m.RainHours(kStage, kPond) = 6.0f;
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        if (r.kind == kNone) {
            CalculateAndCompare(m, r.what);
            continue;
        }
        m.OutletFacilityCount(kStage, kPond) = 2;
        m.OutletSill(kStage, kPond, 2) = 10.0;
        m.OutletShape(kStage, kPond, 2, kCase) = r.kind;
        m.OutletName(kStage, kPond, 2, kCase) = r.kind == kOutletTrench ? "浸透トレンチ" : "一定量浸透";
        if (r.kind == kOutletTrench) {
            m.OutletBL(kStage, kPond, 2, kCase) = 1.0f;
            m.OutletDL(kStage, kPond, 2, kCase) = 1.0f;
            m.OutletC1(kStage, kPond, 2, kCase) = 0.002;
            m.OutletC2(kStage, kPond, 2, kCase) = 0.01f;
            m.OutletLenN(kStage, kPond, 2, kCase) = 30.0f;
            m.OutletM2(kStage, kPond, 2, kCase) = 0.4f;
        } else {
            m.OutletDL(kStage, kPond, 2, kCase) = 12.0f;
            m.OutletC1(kStage, kPond, 2, kCase) = 0.02;
            m.OutletC2(kStage, kPond, 2, kCase) = 0.01f;
        }
        OutletRoutingCopy(m, kStage, kPond);
        CalculateAndCompare(m, r.what);
    }
}

// The design pond's 0.4 m orifice entered as the orifice raised after the rain, to 0.8 m, under the
// after-rain rule: during the rain it passes as entered, after it with its raised height. The
// direct routing once passed the raised height from the first step, and stood lower than the table
// routing and the reference.
TEST(LevelPoolSimpleSheet, AnOrificeRaisedAfterTheRainAgreesWithTheReference)
{
    constexpr float kRaisedHeight = 0.8f;  // m
    constexpr double kBasinHa = 20.0;      // the flood that holds the pond above the orifice's weir limit
    constexpr float kRainHours = 4.0f;     // a rain that still rises the pond when it ends
    for (const int16_t routing : {kRoutingDirect, kRoutingTable}) {
        TempFolder folder;
        Model m;
        fixture::SetNetworkSettings(m, 1.0f, routing);
        UseRouting(m, routing);
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::DesignPond design;
        design.basinHa = kBasinHa;
        fixture::FillDesignPond(m, kStage, kPond, design);
        m.RainHours(kStage, kPond) = kRainHours;
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.OrificeRaiseRule = kOrificeRaiseOn;
        m.OutletShape(kStage, kPond, 1, kCase) = kOutletRaisedOrifice;
        m.OutletM2(kStage, kPond, 1, kCase) = kRaisedHeight;
        OutletRoutingCopy(m, kStage, kPond);
        CalculateAndCompare(m, routing == kRoutingDirect ? "raised orifice, direct" : "raised orifice, table");
    }
}

// A generated pond (seed 2016) of an orifice raised after the rain below three openings, 1 min
// steps: after the rain its falling limb passes levels the rising limb was evaluated at. The direct
// routing kept the facilities' columns by level and gave them there what they gave during the
// rain, every facility's column up to 0.008 m3/s off its formula and the peak outflow 1.1 % above
// the table routing's. Each routing's columns now follow the formulas at every step, and the two
// peak outflows agree within the table method's 0.5 %. (Both peak about 1 % above the reference
// at the step the orifice is raised: the step's trapezoid takes half of it at the height before.)
TEST(LevelPoolSimpleSheet, AnOrificeRaisedAfterTheRainKeepsItsColumnsOnTheFallingLimb)
{
    constexpr double kTableShare = 0.005;  // the table method's allowance on the peak outflow
    double peak[2] = {0, 0};
    for (const int16_t routing : {kRoutingDirect, kRoutingTable}) {
        TempFolder folder;
        Model m;
        ASSERT_TRUE(OpenDataFile(m, folder, "generated/seed_2016_all_dimensions.kel", routing));
        ASSERT_EQ(m.OrificeRaiseRule, kOrificeRaiseOn);
        const std::vector<std::string> told = Calculate(m);
        ASSERT_TRUE(told.empty()) << Told(told);
        ASSERT_TRUE(ReadPondResults(m, PondResultBounds(m, kStage, kPond)) == StageResultStatus::Read);
        const Comparison cmp = CompareWithReference(m, kStage, kPond, kCase);
        const char* what = routing == kRoutingDirect ? "direct" : "table";
        std::printf("[ measure  ] seed 2016, %s: %s\n", what, cmp.summary().c_str());
        // the table routing's columns lie within its rows' straight lines, at most as far as a
        // circle's (kCircleThroughTable), at a few steps where the opening's regime changes
        const double column = routing == kRoutingDirect ? kColumnTolerance : kCircleThroughTable.column;
        EXPECT_LE(cmp.worstColumn, column) << what << ": " << cmp.summary() << Told(cmp.faults);
        peak[routing == kRoutingDirect ? 0 : 1] = m.CaseQoMax(kStage, kPond, kCase);
    }
    EXPECT_NEAR(peak[0], peak[1], kTableShare * peak[1]);
}

// The two-tank repro (an inflow tank beside a regulating pond behind a flap gate) calculates with
// nothing said but its fixed step, its balance over both tanks closes, and the run of the same pond spoilt (the flap gate's
// return lost) is refused: the check reaches the two-tank routing as the network calculates it.
TEST(LevelPoolTwoTank, TheReproClosesItsBalanceOverBothTanks)
{
    TempFolder folder;
    Model m;
    ASSERT_TRUE(OpenFixture(m, folder, "two-tank-pond.kel", kRoutingDirect));
    ASSERT_EQ(m.PondKind(kStage, kPond), kPondKindTwoTank);
    // the one thing said: the two-tank pond's step is fixed at 0.1 min
    const std::vector<std::string> told = Calculate(m);
    ASSERT_EQ(told.size(), 1u) << testing::PrintToString(told);
    EXPECT_EQ(told[0].rfind("２槽式洪水調節池を含む場合の計算時間は", 0), 0u) << told[0];
    m.CurStage = kStage;
    m.CurPond = kPond;
    m.CurSectionCase = 1;
    const CaseBalance b = RoutedCaseBalance(m, 1);
    std::printf("[ measure  ] two-tank repro: inflow %.3f m3, out %.3f m3, stored %.3f m3, misfit %.6f m3\n", b.inflow,
                b.outflow, b.stored, b.misfit());
    EXPECT_GT(b.inflow, 1000.0);
    EXPECT_LT(std::abs(b.misfit()), 1e-4 * b.inflow);
    // the repro's count of steps was saved for 1 min: at the fixed 0.1 min the run keeps its five
    // days and ends where nothing flows any more (at 2,109 min), not after a tenth of them. Both
    // tanks then stand about 2 mm above their orifices' sills, whose weir flow there rounds to
    // nothing: they keep that water (the balance counts it stored, the report prints it as left),
    // and the run is not counted empty, which lost it from the balance (2.49 m3 of 9,195 m3).
    const int last = m.CaseStepCount(kStage, kPond, kInflowTankIndex);
    EXPECT_EQ(m.PondStepCount(kStage, kPond), 72001);
    EXPECT_NEAR(m.CaseEndTime(kStage, kPond, kInflowTankIndex), 2109.0f, 0.05f);
    EXPECT_EQ(m.RoutingEndState(kStage, kPond), kRoutingEndSteadyBottom);
    EXPECT_FALSE(CaseEndedEmpty(m, kStage, kPond, kInflowTankIndex));
    // what each tank keeps is what its level table holds below its last level (linear between the
    // table's rows), and the balance's storage is their sum
    auto tableVolume = [](const std::vector<double>& h, const std::vector<double>& v, double level) {
        for (std::size_t r = 1; r < h.size(); ++r)
            if (level <= h[r]) return v[r - 1] + (v[r] - v[r - 1]) * (level - h[r - 1]) / (h[r] - h[r - 1]);
        return v.back();
    };
    std::vector<double> tankH, tankV, pondH, pondV;
    for (int r = 1; r <= m.TankHvCount(kStage, kPond, 1); ++r) {
        tankH.push_back(m.TankHvH(kStage, kPond, r, 1));
        tankV.push_back(m.TankHvV(kStage, kPond, r, 1));
    }
    for (int r = 1; r <= m.LevelTableRowCount(kStage, kPond); ++r) {
        pondH.push_back(m.HvPitchH(kStage, kPond, r));
        pondV.push_back(m.HvPitchV(kStage, kPond, r));
    }
    constexpr double kLevelDigitVolume = 1e-3;  // m3: what the kept level's last digit (1e-6 m) spans over these tanks
    const double tankLeft = m.ResStorage(last, kInflowTankIndex), pondLeft = m.ResStorage(last, kRegulatingPondIndex);
    std::printf("[ measure  ] left: inflow tank %.4f m3 at %.6f m, pond %.4f m3 at %.6f m\n", tankLeft,
                m.ResLevel(last, kInflowTankIndex), pondLeft, m.ResLevel(last, kRegulatingPondIndex));
    EXPECT_NEAR(tankLeft, tableVolume(tankH, tankV, m.ResLevel(last, kInflowTankIndex)), kLevelDigitVolume);
    EXPECT_NEAR(pondLeft, tableVolume(pondH, pondV, m.ResLevel(last, kRegulatingPondIndex)), kLevelDigitVolume);
    EXPECT_GT(tankLeft, 0.0);
    EXPECT_GT(pondLeft, 0.0);
    EXPECT_NEAR(b.stored, tankLeft + pondLeft, kLevelDigitVolume);
    // nothing leaves either tank at the last step (column n+2, each tank's total)
    EXPECT_EQ(m.RoutingResultTable(m.TankOutletCount(kStage, kPond, 1) + 2, last, kInflowTankIndex), 0.0);
    EXPECT_EQ(m.RoutingResultTable(m.OutletFacilityCount(kStage, kPond) + 2, last, kRegulatingPondIndex), 0.0);
    EXPECT_EQ(RoutedCaseFault(m), std::nullopt);
    Model spoilt = m;
    for (int32_t k = 1; k <= spoilt.TankReturnSeries.ubound(3); ++k) spoilt.TankReturnSeries(kStage, kPond, k) = 0.0;
    EXPECT_NE(RoutedCaseFault(spoilt), std::nullopt);
}

// The level-discharge-storage table knows one tank, so a two-tank pond is routed tank by tank
// whichever routing the settings choose: the repro under the table routing gives the direct
// routing's results step by step for both tanks, builds no table and says only its fixed step.
TEST(LevelPoolTwoTank, TheTableRoutingRoutesBothTanksAsTheDirectRoutingDoes)
{
    Model routed[2];
    for (int16_t routing : {kRoutingDirect, kRoutingTable}) {
        TempFolder folder;
        Model& m = routed[routing == kRoutingTable];
        ASSERT_TRUE(OpenFixture(m, folder, "two-tank-pond.kel", routing));
        const std::vector<std::string> told = Calculate(m);
        ASSERT_EQ(told.size(), 1u) << testing::PrintToString(told);
        EXPECT_EQ(told[0].rfind("２槽式洪水調節池を含む場合の計算時間は", 0), 0u) << told[0];
    }
    const Model &direct = routed[0], &table = routed[1];
    ASSERT_EQ(table.RoutingOption, kRoutingTable);
    EXPECT_FALSE(RoutedThroughTable(table, kStage, kPond));
    const int32_t last = direct.CaseStepCount(kStage, kPond, kInflowTankIndex);
    ASSERT_GT(last, 1);
    for (int tank : {kInflowTankIndex, kRegulatingPondIndex}) {
        SCOPED_TRACE(tank);
        EXPECT_EQ(table.CaseStepCount(kStage, kPond, tank), direct.CaseStepCount(kStage, kPond, tank));
        EXPECT_EQ(table.CaseHMax(kStage, kPond, tank), direct.CaseHMax(kStage, kPond, tank));
        EXPECT_EQ(table.CaseVMax(kStage, kPond, tank), direct.CaseVMax(kStage, kPond, tank));
        EXPECT_EQ(table.CaseQoMax(kStage, kPond, tank), direct.CaseQoMax(kStage, kPond, tank));
        int differing = 0;
        for (int32_t k = 1; k <= last; ++k)
            if (table.ResLevel(k, tank) != direct.ResLevel(k, tank) || table.ResStorage(k, tank) != direct.ResStorage(k, tank))
                ++differing;
        EXPECT_EQ(differing, 0) << "steps whose level or storage differ";
    }
    // the regulating pond holds water the inflow tank let through (the routing modelled both)
    EXPECT_GT(table.CaseVMax(kStage, kPond, kRegulatingPondIndex), 0.0);
    EXPECT_EQ(table.PeakOutflow, direct.PeakOutflow);
    EXPECT_EQ(table.HqRowCount(kStage, kPond), direct.HqRowCount(kStage, kPond));
}

// A river whose low water stands just above the orifice's sill holds the last millimetres in the
// pond: nothing flows out while the pond is not above the river. The run ends once the outflow has
// stopped with the inflow, within the small tolerance of the sill (2 mm above it here), and the
// same when the river holds the pond well above its sill (0.5 m) and stays there; the end agrees
// with the reference, and the emptying time, which the report and the graphs' time axis follow, is
// that end, not the run's last step (the river series' length).
TEST(LevelPoolRiver, APondTheRiverHoldsEndsWhereItsOutflowStops)
{
    struct Case {
        const char* what;
        float riverRaised;  // m added to the repro river's bed: its low water 2 mm, or 0.5 m, above the sill
        bool withinTolerance;
    };
    const Case cases[] = {{"river 2 mm above the sill", 1.002f, true}, {"river 0.5 m above the sill", 1.5f, false}};
    for (const Case& rc : cases)
        for (int16_t routing : {kRoutingDirect, kRoutingTable}) {
            const std::string what = std::string(rc.what) + (routing == kRoutingDirect ? ", direct" : ", table");
            TempFolder folder;
            Model m;
            ASSERT_TRUE(PrepareCase(m, folder, {what, &kRepro, {kOrificeRow}, River::AsSaved, routing}));
            m.RiverBedLevel(kStage, kPond) += rc.riverRaised;
            CalculateAndCompare(m, what);
            const int c = 1;
            const int steps = m.CaseStepCount(kStage, kPond, c);
            const double sill = m.OutletSill(kStage, kPond, 1);
            const double end = m.ResLevel(steps, c);
            const double river = m.RiverLevelAtStep(kStage, kPond, steps);
            EXPECT_LT(steps, m.PondStepCount(kStage, kPond) / 2) << what << ": the run ends, far before its last step";
            EXPECT_EQ(m.PondInflowSeries(kStage, kPond, steps), 0.0) << what;
            EXPECT_EQ(m.RoutingResultTable(m.OutletFacilityCount(kStage, kPond) + 2, steps, c), 0.0) << what;
            EXPECT_NEAR(end, river, 0.0015) << what << ": the river holds the pond at its own level";
            if (rc.withinTolerance) {
                EXPECT_GE(end, sill) << what;
                EXPECT_LE(end, sill + kRiverEmptyTolerance) << what;
            }
            // the river holds water in the pond: the report says where the run ended, not "池空迄"
            EXPECT_FALSE(CaseEndedEmpty(m, kStage, kPond, c)) << what;
            // the emptying time is the run's end; the graphs' hours follow it
            const float endTime = m.CaseEndTime(kStage, kPond, c);
            EXPECT_EQ(m.PondEmptyTimeMax(kStage, kPond), endTime) << what;
            EXPECT_NEAR(endTime, m.RoutingResultStep * static_cast<float>(steps - 1), m.RoutingResultStep) << what;
            report::Syokichi(m);
            EXPECT_LE(m.GraphHours, std::ceil(endTime / 60.0f) + 1.0f) << what;
        }
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// A pond drains its last millimetres ever more slowly (the orifice's weir flow dies away with the
// head): it is empty once its level is within half a millimetre of its sill, where the report prints
// it at the sill, and its facilities have given what that half millimetre holds. The design pond with
// a constant infiltration at its sill beside the orifice (0.02 m3/s) empties so after the rain, long
// before the run's last step. The table routing ends within two steps of the step the reference
// first stands within half a millimetre, the step before still printing above the sill; the direct
// routing routes the half millimetre out (its balance closes) and ends within two steps of the step
// the reference's storage is gone, the step before still standing above the sill. (The orifice alone still
// drains 3.7 mm above its sill after five days: its run goes to its last step, not empty.) A circular
// orifice routed as its square stands higher than the circle's invert: the infiltration at the
// invert drains the water below the square's sill too, and the pond empties to the invert, not to
// the square's sill with that water still in it, in both routings (the table routing starts the
// empty pond at the invert and passes its inflow through there, as its table drains it there).
TEST(LevelPoolEmpty, APondEndsWhereItsLevelPrintsAsItsSill)
{
    for (const bool circle : {false, true})
        for (int16_t routing : {kRoutingDirect, kRoutingTable}) {
            const std::string how = std::string(circle ? "circular orifice as a square, " : "") +
                                    (routing == kRoutingDirect ? "direct" : "table");
            const char* what = how.c_str();
            TempFolder folder;
            Model m;
            fixture::SetNetworkSettings(m, 1.0f, routing);
            UseRouting(m, routing);
            fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
            fixture::DesignPond design;
            design.basinHa = 5.0;
            fixture::FillDesignPond(m, kStage, kPond, design);
            m.RainHours(kStage, kPond) = 6.0f;
            m.PondStepCount(kStage, kPond) = 5 * 1440 + 1;  // a run of five days at 1 min
            m.OutletFacilityCount(kStage, kPond) = 2;
            m.OutletSill(kStage, kPond, 2) = m.OutletSill(kStage, kPond, 1);
            m.OutletShape(kStage, kPond, 2, kCase) = kOutletConstInfil;
            m.OutletName(kStage, kPond, 2, kCase) = "一定量浸透";
            m.OutletDL(kStage, kPond, 2, kCase) = 12.0f;
            m.OutletC1(kStage, kPond, 2, kCase) = 0.02;
            m.OutletC2(kStage, kPond, 2, kCase) = 0.0f;
            if (circle) {
                m.CircularOrificeCalc = kCircularAsSquare;
                m.OutletShape(kStage, kPond, 1, kCase) = kOutletCircOrifice;
            }
            OutletRoutingCopy(m, kStage, kPond);
            m.DataFolder = folder / "data";
            std::filesystem::create_directories(m.DataFolder + "/SystemData");
            CalculateAndCompare(m, what);
            const int c = 1;
            const int steps = m.CaseStepCount(kStage, kPond, c);
            const double sill = m.OutletSill(kStage, kPond, 1);
            const ref::ModelPond described = ref::FromModel(m, kStage, kPond, c);
            const ref::RoutingResult r = ref::Route(described.pond, described.forcing);
            const bool direct = routing == kRoutingDirect;
            constexpr double kDrained = 1e-3;  // m3: the reference holds no more than a kept volume's unit
            int refEnd = 0;
            for (std::size_t i = 1; i < r.steps.size() && refEnd == 0; ++i) {
                const bool at = direct ? r.steps[i].storage < kDrained : r.steps[i].level - sill < kEmptyWithin;
                if (r.steps[i].time > m.RainDurationMin && at) refEnd = static_cast<int>(i) + 1;
            }
            std::printf("[ measure  ] %s: ends at step %d of %d (reference %d), level %.6f, before %.6f\n", what, steps,
                        m.PondStepCount(kStage, kPond), refEnd, m.ResLevel(steps, c), m.ResLevel(steps - 1, c));
            EXPECT_LT(steps, m.PondStepCount(kStage, kPond) / 2) << what;
            EXPECT_LT(m.ResLevel(steps, c) - sill, kEmptyWithin) << what;
            if (direct) {
                EXPECT_GT(m.ResLevel(steps - 1, c), sill) << what;
            } else {
                EXPECT_GE(m.ResLevel(steps - 1, c) - sill, kEmptyWithin - 1e-9) << what;
            }
            EXPECT_GT(refEnd, 0) << "the reference stands at the sill before its last step";
            EXPECT_NEAR(steps, refEnd, 2) << what;
            // the last row stands at the sill with nothing stored, and the report says "池空迄"
            EXPECT_DOUBLE_EQ(m.ResLevel(steps, c), sill) << what;
            EXPECT_EQ(m.ResStorage(steps, c), 0.0) << what;
            EXPECT_TRUE(CaseEndedEmpty(m, kStage, kPond, c)) << what;
        }
}

// The design pond (a 0.4 m orifice at its bottom, 10 m, and the spillway at the HWL) under a basin
// of `ha` hectares, routed through the level-discharge-storage table at its finest pitch on 1 min
// steps and calculated as 計算開始 does; what the calculation told.
std::vector<std::string> CalculateTablePond(Model& m, const TempFolder& folder, double ha)
{
    fixture::SetNetworkSettings(m, 1.0f, kRoutingTable);
    UseRouting(m, kRoutingTable);
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::DesignPond design;
    design.basinHa = ha;
    fixture::FillDesignPond(m, kStage, kPond, design);
    m.DataFolder = folder / "data";
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    m.CurStage = kStage;
    m.CurPond = kPond;
    m.CurSectionCase = kCase;
    ScriptedPrompt prompt;
    NullCalcView view;
    RunMainCalc(m, view, kCalcAll, prompt);
    return prompt.texts(ScriptedPrompt::Kind::Message);
}

// The table routing of a trickle and of the usual sizes against the reference routed on the
// pond's own level-volume table and outlet formulas: the calculation keeps the pond, the balance
// the program's records give closes within what the rounding of four-decimal outflows can leave
// (half a unit a step, over the routed steps), and the program's levels on the rising and the
// falling limb, its outflow volume and its end storage stay by the reference within what the
// table's straight lines and the rounding allow. The trickle's flows are of the order of the
// fourth decimal itself: its outflow may lie off the reference's by up to half a unit at every
// step and its storage by that integrated.
TEST(LevelPoolTableRouting, ATrickleAndTheUsualSizesCloseTheirBalance)
{
    struct Row {
        double ha;
        double volumeShare;  // of the inflow volume: the outflow volume's and the end storage's difference
        double fallingLevel = 0.002;  // m: the millimetre of the table's levels and its straight lines
    };
    // the trickle stands 1 to 2 mm above the orifice's sill, within the table's first row, whose
    // straight line lies above the weir flow there, and while its pond is empty a shortfall of up
    // to 0.0002 m3/s still passes its inflow straight through: its outflow volume is some 3.5 times
    // the reference's, a difference of under a third of its inflow (the direct routing of the same
    // trickle, on the formulas, stays within the rounding of its outflows); the flood over the spillway
    // is held at the HWL by the reference and stands over it in the table routing, so that the two
    // start their falling limbs below the HWL from storages apart by some tens of m3
    const Row rows[] = {{0.01, 0.4}, {0.2, 0.002}, {8.0, 0.002}, {200.0, 0.01, 0.004}};
    constexpr double kLevelTolerance2 = 0.002;  // m: the millimetre of the table's levels and its straight lines
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.ha << " ha");
        TempFolder folder;
        Model m;
        const std::vector<std::string> told = CalculateTablePond(m, folder, r.ha);
        EXPECT_TRUE(told.empty()) << testing::PrintToString(told);
        const int n = m.OutletFacilityCount(kStage, kPond);
        const int steps = m.CaseStepCount(kStage, kPond, kCase);
        ASSERT_GT(steps, 2);
        const double seconds = 60.0;
        const double rounding = (steps - 1) * seconds * 0.00005;
        double in = 0, out = 0;
        for (int k = 2; k <= steps; ++k) {
            in += (m.PondInflowSeries(kStage, kPond, k - 1) + m.PondInflowSeries(kStage, kPond, k)) / 2 * seconds;
            out += (m.RoutingResultTable(n + 2, k - 1, kCase) + m.RoutingResultTable(n + 2, k, kCase)) / 2 * seconds;
        }
        const double stored = m.ResStorage(steps, kCase) - m.ResStorage(1, kCase);
        const CaseBalance b = RoutedCaseBalance(m, kCase);
        EXPECT_LE(std::abs(in - out - stored - b.held), 1e-3 * in + rounding) << "in " << in << " out " << out << " stored " << stored;

        const ref::ModelPond described = ref::FromModel(m, kStage, kPond, kCase);
        ASSERT_TRUE(described.refused.empty()) << described.refused;
        const ref::RoutingResult rr = ref::Route(described.pond, described.forcing);
        ASSERT_GE(rr.steps.size(), static_cast<std::size_t>(steps));
        int peak = 1;
        for (int k = 1; k <= steps; ++k)
            if (rr.steps[static_cast<std::size_t>(k - 1)].level > rr.steps[static_cast<std::size_t>(peak - 1)].level) peak = k;
        const double hwl = m.PondHWL(kStage, kPond);
        double rising = 0, falling = 0, refOut = 0;
        for (int k = 1; k <= steps; ++k) {
            const ref::StepState& s = rr.steps[static_cast<std::size_t>(k - 1)];
            double& worst = k <= peak ? rising : falling;
            const bool belowHwl = m.ResLevel(k, kCase) < hwl && s.level < hwl;
            if (belowHwl) worst = std::max(worst, std::abs(m.ResLevel(k, kCase) - s.level));
            if (k > 1) refOut += (rr.steps[static_cast<std::size_t>(k - 2)].total + s.total) / 2 * seconds;
        }
        const double refStored = rr.steps[static_cast<std::size_t>(steps - 1)].storage - rr.steps[0].storage;
        std::printf("[ measure  ] %g ha: in %.3f m3, out %.3f (reference %.3f), stored %.3f (reference %.3f), misfit %.4f "
                    "(rounding bound %.3f), level off by %.4f m rising, %.4f m falling, peak %.4f m (reference %.4f)\n",
                    r.ha, in, out, refOut, stored, refStored, b.misfit(), rounding, rising, falling, m.CaseHMax(kStage, kPond, kCase),
                    rr.peakLevel);
        EXPECT_LE(rising, kLevelTolerance2) << "rising limb, below the HWL";
        EXPECT_LE(falling, r.fallingLevel) << "falling limb, below the HWL";
        EXPECT_LE(std::abs(out - refOut), r.volumeShare * in + rounding) << "outflow volume";
        EXPECT_LE(std::abs(stored - refStored), r.volumeShare * in + rounding) << "end storage";
    }
}

// The trickle's balance is held to the rounding's bound and no more: a misfit just beyond it is
// refused, one just within it passes. The table routing's storage follows each step's outflow
// before its rounding to four decimals, and the next step reads the kept one: the rounding leaves
// at most half a unit over half a step a step, and the kept storage of the last step half its
// unit (0.0005 m3).
TEST(LevelPoolTableRouting, TheTricklesBalanceIsHeldToTheRoundingsBound)
{
    TempFolder folder;
    Model m;
    ASSERT_TRUE(CalculateTablePond(m, folder, 0.01).empty());
    ASSERT_EQ(RoutedCaseFault(m), std::nullopt);
    const int steps = m.CaseStepCount(kStage, kPond, kCase);
    const CaseBalance b = RoutedCaseBalance(m, kCase);
    const double allowed = 1e-3 * b.inflow + (steps - 1) * 30.0 * 0.00005 + 0.0005;
    ASSERT_LT(allowed, 10.0) << "a trickle's allowance stays a few m3";
    struct Row {
        double misfit;  // m3 the spoilt last storage leaves
        bool refused;
    };
    for (const Row& r : {Row{allowed + 0.05, true}, Row{-(allowed + 0.05), true}, Row{allowed - 0.05, false}}) {
        Model spoilt = m;
        spoilt.ResStorage(steps, kCase) -= r.misfit - b.misfit();
        const std::optional<std::string> fault = RoutedCaseFault(spoilt);
        EXPECT_EQ(fault.has_value(), r.refused) << r.misfit;
        if (fault) {
            EXPECT_EQ(fault->rfind(kBalanceMisfit1, 0), 0u) << *fault;
        }
    }
}


// Two generated projects whose pond drains to its floor while a constant infiltration there takes
// a fixed amount, more than the falling limb brings: through the level-discharge-storage table the
// pond hovers a millimetre over its floor for hours of steps. The table routing once kept there
// the storage of the outflow its segment solved rather than the facilities' at the routed level:
// where every facility stood dry at the floor (seed 44's pond 2-3, 0.5 min steps, 770 m3 lost), and
// where the two storages differed by less than a whole m3 on each of thousands of 0.1 min steps
// (seed 147's pond 1-1, 1,397 m3 more released than came in). Both now calculate, every pond's
// balance checked by the calculation itself, and the balance of the pond routed last, summed here
// over the routing result table, closes to the rounding of its flows.
TEST(LevelPoolTableRouting, AConstantInfiltrationAtTheFloorKeepsItsBalance)
{
    struct Kept {
        const char* file;
        int stage, pond;
        bool routedLast;  // its results are still in the routing's tables
    };
    const Kept kept[] = {{"seed_44_all_dimensions.kel", 2, 3, true}, {"seed_147_all_dimensions.kel", 1, 1, false}};
    // m3: what the outflows kept to 0.0001 m3/s may leave over the pond's 2,880 steps of 0.5 min
    // (half a unit over a step's trapezoid: 0.0015 m3 a step), with room for the storage's 0.001 m3
    constexpr double kRoundingBound = 5.0;
    for (const Kept& k : kept) {
        TempFolder folder;
        Model m;
        ASSERT_TRUE(OpenDataFile(m, folder, std::string("generated/") + k.file, kRoutingTable)) << k.file;
        const std::vector<std::string> told = Calculate(m);
        EXPECT_TRUE(told.empty()) << k.file << ": " << Told(told);
        if (!told.empty() || !k.routedLast) continue;
        // the trapezoid of the inflow less the total outflow (column n+2) over the routed steps,
        // against the storage gained
        const int st = k.stage, p = k.pond, c = m.SectionCaseCount(st, p), n = m.OutletFacilityCount(st, p);
        const int steps = m.CaseStepCount(st, p, c);
        const double halfStep = m.DeltaT * 30.0;  // s: half a step of DeltaT min
        double net = 0;
        for (int i = 2; i <= steps; ++i)
            net += (m.PondInflowSeries(st, p, i - 1) + m.PondInflowSeries(st, p, i) - m.RoutingResultTable(n + 2, i - 1, c) -
                    m.RoutingResultTable(n + 2, i, c)) * halfStep;
        const double gained = m.ResStorage(steps, c) - m.ResStorage(1, c);
        EXPECT_NEAR(net, gained, kRoundingBound) << k.file << ": " << steps << " steps";
    }
}

// Generated projects refused for their water balance through the level-discharge-storage table
// with a facility beside the orifice whose discharge does not follow the table's rows:
//   seed 30, pond 1-1: a pump whose stop level lies below its start, so that it never runs; on the
//            falling limb the table's rows count an idle pump at its rate and the step's storage
//            followed them (0.117 m3 a 0.1 min step that never left the pond);
//   seed 335, pond 1-1: a constant infiltration at the floor: the table's storage was kept where it
//            agreed with the facilities' to the whole m3, not what their outflow leaves;
//   seed 219, pond 1-2: an orifice raised after the rain, its pond held at the top: the outflow cut
//            to the inflow took more than the orifice passed, which went to 0 while the totals kept
//            its discharge.
// Each now calculates, every case's balance checked by the calculation itself; the pump's and the
// infiltration's pond peak as the independent level pool does, within the table method's 2.5 mm
// and 0.5 % (the held pond's top is the spillway's, not compared here).
TEST(LevelPoolTableRouting, APumpOrARateBesideTheOrificeKeepsItsBalance)
{
    struct Kept {
        const char* file;
        int stage, pond;
        bool compared;  // against the reference
    };
    const Kept kept[] = {{"seed_30_all_dimensions.kel", 1, 1, true},
                         {"seed_335_all_dimensions.kel", 1, 1, true},
                         {"seed_219_all_dimensions.kel", 1, 2, false}};
    constexpr double kTableLevel = 0.0025;  // m: the table routing's peak level against the reference
    constexpr double kTableFlow = 0.005;    // of the reference's peak outflow
    constexpr double kFlowDigit = 0.0001;   // m3/s: the printed digit of the program's peak
    for (const Kept& k : kept) {
        TempFolder folder;
        Model m;
        ASSERT_TRUE(OpenDataFile(m, folder, std::string("generated/") + k.file, kRoutingTable)) << k.file;
        const std::vector<std::string> told = Calculate(m);
        EXPECT_TRUE(told.empty()) << k.file << ": " << Told(told);
        if (!told.empty() || !k.compared) continue;
        const int st = k.stage, p = k.pond;
        for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
            const ref::ModelPond described = ref::FromModel(m, st, p, c);
            ASSERT_TRUE(described.refused.empty()) << k.file << ": " << described.refused;
            const ref::RoutingResult r = ref::Route(described.pond, described.forcing);
            EXPECT_NEAR(m.CaseHMax(st, p, c), r.peakLevel, kTableLevel) << k.file << " case " << c;
            EXPECT_NEAR(m.CaseQoMax(st, p, c), r.peakOutflow, kTableFlow * r.peakOutflow + kFlowDigit) << k.file << " case " << c;
        }
    }
}

// The repro's orifice alone entered as the orifice raised after the rain (to 1.5 times its height)
// on the simple sheet under the after-rain rule, the river standing above its sill: the river acts
// on it as on any opening, during the rain as entered and after it with its raised height, by the
// submerged orifice on the head between the pond and the river. The table routing once shut it
// whenever the river stood above its sill (the pond rose metres above the river to its HWL while
// nothing left it), and the direct routing let it flow free, even into a river higher than the pond.
TEST(LevelPoolRiver, AnOrificeRaisedAfterTheRainDischargesUnderTheRiverAsAnyOpening)
{
    constexpr float kRaisedShare = 1.5f;  // the raised height over the height as entered
    auto raised = [](Model& m) {
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        m.OrificeRaiseRule = kOrificeRaiseOn;
        m.OutletShape(kStage, kPond, 1, kCase) = kOutletRaisedOrifice;
        m.OutletM2(kStage, kPond, 1, kCase) = kRaisedShare * m.OutletDL(kStage, kPond, 1, kCase);
    };
    const FixtureCase cases[] = {
        {"raised orifice, river as saved, direct", &kRepro, {kOrificeRow}, River::AsSaved, kRoutingDirect, raised},
        {"raised orifice, river as saved, table", &kRepro, {kOrificeRow}, River::AsSaved, kRoutingTable, raised},
        {"raised orifice, river raised, direct", &kRepro, {kOrificeRow}, River::Raised, kRoutingDirect, raised},
        {"raised orifice, river raised, table", &kRepro, {kOrificeRow}, River::Raised, kRoutingTable, raised},
    };
    for (const FixtureCase& fc : cases) RunCase(fc);
}

// A generated pond (seed 566) of an orifice raised after the rain below a spillway entered as an
// opening, whose river rises above the HWL while the pond stands full: the river shuts the orifice
// and, counted on the spillway too, shut that as well, while the direct routing held the pond at
// its top volume: 134 m3 of inflow vanished and the calculation refused the pond. Held at the HWL
// the spillway passes what the pond cannot hold, as the table routing's hold passes it: both
// routings calculate the pond, each closing its balance, and peak alike (within the table method's
// 2.5 mm and 0.5 %; the reference does not route a river above the crest).
TEST(LevelPoolRiver, AHeldPondPassesItsInflowUnderARiverAboveTheCrest)
{
    constexpr double kTableLevel = 0.0025;  // m: the table method's allowance on the peak level
    constexpr double kTableShare = 0.005;   // and on the peak outflow
    double level[2] = {0, 0}, outflow[2] = {0, 0};
    for (const int16_t routing : {kRoutingDirect, kRoutingTable}) {
        TempFolder folder;
        Model m;
        ASSERT_TRUE(OpenDataFile(m, folder, "generated/seed_566_all_dimensions.kel", routing));
        const std::vector<std::string> told = Calculate(m);
        EXPECT_TRUE(told.empty()) << Told(told);
        const int k = routing == kRoutingDirect ? 0 : 1;
        level[k] = m.CaseHMax(kStage, kPond, kCase);
        outflow[k] = m.CaseQoMax(kStage, kPond, kCase);
        double river = 0;
        for (int i = 1; i <= m.CaseStepCount(kStage, kPond, kCase); ++i) river = std::max(river, m.RiverLevelAtStep(kStage, kPond, i));
        EXPECT_GT(river, m.PondHWL(kStage, kPond)) << "the river rises above the HWL";
    }
    EXPECT_NEAR(level[0], level[1], kTableLevel);
    EXPECT_NEAR(outflow[0], outflow[1], kTableShare * outflow[1]);
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// Generated projects refused for a water balance that the routing, not the pond, failed to close:
//   seed 55, pond 1-3 (a circular orifice under a recorded rain, through the table at 0.01 m): the
//            step the table search could not take was solved on the table, its storage rounded to
//            0.001 m3; through days of trickling 0.0001 m3/s the rounding held the storage while
//            the outflow went on, 36.9 m3 released that the pond never held;
//   seed 584, pond 2-1 case 2 (a raised orifice alone, through the table at 0.01 m): a pond of gates
//            alone kept the storage of the table's segment, not the one its recorded outflow leaves,
//            10.6 m3 lost a millimetre over the sill;
//   seed 4208, pond 2-1 (an orifice over a 5,120 m2 floor, through the table at 0.1 m): the run ends
//            where the level reads the sill, the last half millimetre's 13.9 m3 dropped from the
//            last row, which the check did not allow;
//   seed 4119, pond 1-1 (an orifice and a constant infiltration, direct): the step after the one
//            that drained the pond started from the flow it drained with, 3.3 m3 its trapezoid
//            counted twice, which the check bounded for the draining step alone.
// Each now calculates, every case's balance checked by the calculation itself.
TEST(LevelPoolKeptSeeds, ARoutingThatClosesItsBalanceIsNotRefused)
{
    struct Kept {
        const char* file;
        int16_t routing;
        int16_t pitchCode;  // the table's pitch (0: the finest, as OpenDataFile routes it)
    };
    const Kept kept[] = {{"seed_55_all_dimensions.kel", kRoutingTable, 0},
                         {"seed_584_all_dimensions.kel", kRoutingTable, 0},
                         {"seed_4208_all_dimensions.kel", kRoutingTable, 1},
                         {"seed_4119_all_dimensions.kel", kRoutingDirect, 0}};
    for (const Kept& k : kept) {
        TempFolder folder;
        Model m;
        ASSERT_TRUE(OpenDataFile(m, folder, std::string("generated/") + k.file, k.routing)) << k.file;
        if (k.pitchCode > 0) {
            m.HqPitchCode = k.pitchCode;
            DeriveLevelMasks(m);
        }
        const std::vector<std::string> told = Calculate(m);
        EXPECT_TRUE(told.empty()) << k.file << ": " << Told(told);
    }
}

}  // namespace
}  // namespace kelvo
