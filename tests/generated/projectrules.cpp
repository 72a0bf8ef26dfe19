// The rules every generated project is held to (see projectrules.h).
#include "tests/generated/projectrules.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <limits>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include "app/results/mainprint.h"
#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/resultfile.h"
#include "core/format/circlednumeral.h"
#include "core/model/model.h"
#include "core/model/outlettables.h"
#include "core/model/pondrouting.h"
#include "core/model/projectvalues.h"
#include "core/routing/routingbalance.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/report/crosscheck/reportcrosscheck.h"
#include "tests/report/layoutcheck/layoutcheck.h"

namespace kelvo::generated {

namespace {

constexpr double kSecondsPerMinute = 60;
// The last printed digit of a level (m) and of a flow (m3/s): a larger flood may give the same
// rounded peak, never one a digit lower.
constexpr double kLevelDigit = 1e-3;
constexpr double kFlowDigit = 1e-4;
// The table routing against the direct: each lies within 1 mm (direct) and 2.5 mm (table, at its
// finest level pitch of 0.01 m, where it is compared) of the independent level pool on the peak
// level and within 0.5 % on the peak outflow, so the two may differ by the sum, plus the last digit
// of a rounded flow.
constexpr double kTableLevelAllowance = 0.001 + 0.0025;  // m
constexpr double kTableFlowShare = 0.005 + 0.005;
// The table routing gives its levels to the millimetre: its outflow may differ by what half a
// millimetre of level changes, a share that a small head over the lowest outlet makes large (a
// weir's H^1.5 over 4 cm gains 1.9 % in half a millimetre).
constexpr double kTableLevelRounding = 0.0005;  // m
// The two methods start from different ponds: the table routing's pond starts at facility 1's sill
// holding the storage below it (its table begins there), the direct routing's at its floor holding
// nothing, gathering that water first. Where the sill stands above the floor (a circle computed as
// the square of its area has its sill D (1/2 - sqrt(pi)/4) above the circle's invert) the table's
// peak stands higher by at most that height (the storage below the sill over an area no smaller
// above it), and its peak outflow higher by at most the share a weir's H^1.5, the steepest of the
// outlets' laws, gains over that height on its head above the sill.
constexpr double kSteepestHeadExponent = 1.5;
// Over the crest both hold the pond at the HWL, the spillway passing what the other facilities leave
// of the inflow: each peak stands at the HWL (the table's held level 0.0001 m above it, within a
// printed digit), and the peak outflows, each the inflow the pond is held at less what seeps away,
// agree as below the crest.
constexpr double kHeldAboveHwl = 0.0001;  // m: the table routing's held level above the HWL
// A pond hands down at most what entered it: the balance check's share of the inflow volume, and
// half the last digit of each step's rounded outflow (the rounding bound of the balance check).
constexpr double kHandedDownShare = kBalanceTolerance;
constexpr double kRoundedFlowHalf = 0.5e-4;  // m3/s
constexpr const char* kCoverDate = "2026/12/31";
constexpr double kFloorLevel = 10.0;  // m: every generated pond's floor

// The balance from the kept series. A step whose end the routing fixes (held at the HWL: the top
// volume kept while the spillway passes the rest; or the step that leaves the pond empty) changes
// its flows within the step, where the trapezoid of its two ends lets them change linearly: it may
// miscount up to half the step times the change of I - O between its ends (kFixedStepHalf). No
// other step is exempted.
constexpr double kFixedStepHalf = 0.5;
constexpr double kStepBalanceShare = 1e-3;  // of the inflow volume: what a balance may leave
// The kept outflow is rounded to 0.0001 m3/s while a table routing's storage follows the unrounded
// one: half that unit over each routed step (the direct routing's storage follows the rounded flow:
// nothing).
constexpr double kKeptFlowHalfUnit = 0.5e-4;  // m3/s
// A kept storage lies within half its 0.001 m3 unit, and a storage the direct routing keeps from its
// level within the level's refinement (0.00001 m, and half its 0.000001 m unit) times the surface
// area, at each place the sum of the steps does not telescope it away (the two ends of the run, the
// start of each run of fixed steps).
constexpr double kKeptStorageHalfUnit = 0.0005;  // m3
constexpr double kKeptLevelSlack = 0.00001 + 0.0000005;  // m
// The run ends when the level falls to the empty level, kept to 0.001 m: the step that empties the
// pond drops what it still held within that last unit of level (its surface area times the unit).
constexpr double kEmptyLevelUnit = 0.001;  // m
constexpr double kTimeSlack = 1e-6;        // min: a step's time is printed exactly
constexpr double kReadDecimalsHair = 1e-6; // of a sum of printed units: its floating point
constexpr double kOneLevel = 1e-6;         // m: a two-tank pond's tanks at one level (its level's unit)

struct CaseRun {
    int routed = 0;
    float end = 0;
    double level = 0, outflow = 0, volume = 0;
    bool operator==(const CaseRun&) const = default;
};

struct PondRun {
    int steps = 0;
    double inflowPeak = 0;
    std::vector<CaseRun> cases;
    std::vector<double> inflows, handedDown;
    bool operator==(const PondRun&) const = default;
};

using Run = std::vector<std::vector<PondRun>>;  // stage, pond

int CasesOf(const Model& m, int st, int p)
{
    return m.PondKind(st, p) == kPondKindTwoTank ? 1 : std::max<int>(1, m.SectionCaseCount(st, p));
}

Run RunOf(const Model& m)
{
    Run run;
    for (int st = 1; st <= m.stageBound() && m.PondsPerStage(st) > 0; ++st) {
        std::vector<PondRun> stage;
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            PondRun r;
            r.steps = std::max<int>(0, m.PondStepCount(st, p));
            r.inflowPeak = m.PeakInflow(st, p);
            for (int c = 1; c <= CasesOf(m, st, p); ++c)
                r.cases.push_back({m.CaseStepCount(st, p, c), m.CaseEndTime(st, p, c), m.CaseHMax(st, p, c),
                                   m.CaseQoMax(st, p, c), m.CaseVMax(st, p, c)});
            for (int k = 1; k <= r.steps; ++k) {
                r.inflows.push_back(m.PondInflowSeries(st, p, k));
                r.handedDown.push_back(m.UpstreamOutflow(st, p, k));
            }
            stage.push_back(std::move(r));
        }
        run.push_back(std::move(stage));
    }
    return run;
}

// The network's stages and ponds of a run.
std::vector<std::size_t> ShapeOf(const Run& run)
{
    std::vector<std::size_t> shape;
    for (const auto& stage : run) shape.push_back(stage.size());
    return shape;
}
std::vector<std::size_t> ShapeOf(const ProjectPlan& plan)
{
    std::vector<std::size_t> shape;
    for (const auto& stage : plan.stages) shape.push_back(stage.size());
    return shape;
}
bool SameCases(const Run& a, const Run& b)
{
    if (ShapeOf(a) != ShapeOf(b)) return false;
    for (std::size_t st = 0; st < a.size(); ++st)
        for (std::size_t p = 0; p < a[st].size(); ++p)
            if (a[st][p].cases.size() != b[st][p].cases.size()) return false;
    return true;
}

std::string PondName(std::size_t st, std::size_t p) { return std::to_string(st + 1) + "-" + std::to_string(p + 1); }

// A window that opened a project, with what it said.
struct Opened {
    std::unique_ptr<gui::windowtest::Window> win;
    bool read = false;
    std::vector<std::string> said;
};

// Opens `path` as 開く does in a program whose settings are those `plan` chose, routing by
// `routing` (and, when `hqPitchCode` is above 0, with that level pitch of the level-discharge-
// storage table); the window lays the network out and calculates it.
Opened OpenAsTheUserDoes(const std::string& path, const ProjectPlan& plan, int16_t routing, int16_t hqPitchCode = 0)
{
    Opened o;
    o.win = std::make_unique<gui::windowtest::Window>();
    gui::windowtest::Window& win = *o.win;
    ApplySettings(win.m, plan);
    win.m.RoutingOption = routing;
    if (hqPitchCode > 0) win.m.HqPitchCode = hqPitchCode;
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    o.read = win.m.ProjectFilePath == path && win.m.RoutingOption == routing;
    for (const auto& e : win.prompt.events)
        if (!e.text.empty()) o.said.push_back(e.text);
    return o;
}

bool SaysWhatToChange(const std::string& text)
{
    for (const char* ask : {"ください", "下さい", "のこと", "見直し"})
        if (text.find(ask) != std::string::npos) return true;
    return false;
}

// The ponds whose inflow does not depend on a choice among cases upstream: every pond of the
// stages before has one case.
std::vector<bool> InflowWithoutChoice(const ProjectPlan& plan)
{
    std::vector<bool> free;
    bool allSingle = true;
    for (const auto& stage : plan.stages) {
        free.push_back(allSingle);
        for (const PondPlan& p : stage) allSingle = allSingle && p.orifices.size() == 1;
    }
    return free;
}

// Adds the time from its making to its end to `seconds`.
class Stopwatch {
public:
    explicit Stopwatch(double& seconds) : seconds_(seconds), start_(std::chrono::steady_clock::now()) {}
    ~Stopwatch() { seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    double& seconds_;
    std::chrono::steady_clock::time_point start_;
};

struct Checker {
    ProjectOutcome& out;
    std::set<std::string> checked;
    void rule(const char* name) { checked.insert(name); }
    void fail(const std::string& rule, const std::string& detail)
    {
        checked.insert(rule);
        out.failures.push_back({rule, detail});
    }
};

// Why the plan itself cannot be routed, judged from the plan alone: the reasons the program may
// give for refusing a project the generator built inside the screens' ranges. Empty: none.
std::vector<std::string> PlanReasons(const ProjectPlan& plan)
{
    std::vector<std::string> reasons;
    // the guideline sheet's ponds are routed directly alone: the table routing is not offered
    if (plan.guideline && plan.routing == kRoutingTable) reasons.push_back("guideline sheet under the table routing");
    return reasons;
}

constexpr const char* kFixedInfiltrationReason = "a fixed infiltration above the pond's peak inflow";

// The reason a message names, as PlanReasons words it; empty for a refusal no plan reason explains.
std::string ReasonSaid(const std::string& text)
{
    if (text.find(kReadTableRouting1) != std::string::npos) return "guideline sheet under the table routing";
    if (text.find(kInfiltrationBeyondInflow1) != std::string::npos && text.find(kInfiltrationBeyondInflow2) != std::string::npos)
        return kFixedInfiltrationReason;
    return {};
}

// The flow (m3/s) printed in `text` right after `head`, or NaN.
double FlowAfter(const std::string& text, const std::string& head)
{
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return std::nan("");
    std::string digits;
    for (std::size_t i = at + head.size(); i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.' || text[i] == ','); ++i)
        if (text[i] != ',') digits += text[i];
    return digits.empty() ? std::nan("") : std::stod(digits);
}

// The fixed infiltration refusal holds by the plan itself: the pond it names (by its file,
// pond<stage>_<pond>.dat) was drawn with a constant infiltration or a trench whose amount is the one
// the message says (to its four decimals), and that amount lies above the peak inflow the message
// gives. A pond can only take in what flows to it; the plan's amount above it is the plan's own
// reason, the program's only the peak it routed.
bool FixedInfiltrationPlanned(const ProjectPlan& plan, const std::string& text)
{
    static const std::regex file("pond([0-9]+)_([0-9]+)\\.dat");
    std::smatch found;
    if (!std::regex_search(text, found, file)) return false;
    const std::size_t st = std::stoul(found[1].str()) - 1, p = std::stoul(found[2].str()) - 1;
    if (st >= plan.stages.size() || p >= plan.stages[st].size()) return false;
    const PondPlan& pond = plan.stages[st][p];
    double amount = 0;
    if (pond.facility == Facility::ConstantInfiltration) amount = pond.facilityQ;
    else if (pond.facility == Facility::Trench) amount = static_cast<double>(pond.facilityQ) * pond.facilityLength;
    else return false;
    const double said = FlowAfter(text, kInfiltrationBeyondInflow1), peak = FlowAfter(text, kInfiltrationBeyondInflow2);
    // the amount is printed to four decimals, and drawn in single precision
    constexpr double kSingleAmountSlack = 1e-6;  // m3/s
    return std::fabs(said - amount) <= kRoundedFlowHalf + kSingleAmountSlack && said > peak;
}

constexpr const char* kCoarseStepReason = "a step's inflow beyond the pond's whole volume";

// A peak outflow above the peak inflow holds by the plan itself where one step of the pond's peak
// inflow (as the message gives it) brings more water than the whole pond holds to its HWL (the
// drawn floor, depth and growth of the area): the level pool then swings over its rim within the
// step, which no routing at that pitch can follow, and the message asks to review the pitch.
bool CoarseStepPlanned(const ProjectPlan& plan, const std::string& text)
{
    static const std::regex file("pond([0-9]+)_([0-9]+)\\.dat");
    std::smatch found;
    if (text.find(kPeakAboveInflow1) == std::string::npos || !std::regex_search(text, found, file)) return false;
    const std::size_t st = std::stoul(found[1].str()) - 1, p = std::stoul(found[2].str()) - 1;
    if (st >= plan.stages.size() || p >= plan.stages[st].size()) return false;
    const PondPlan& pond = plan.stages[st][p];
    const double volume = pond.floorArea * pond.depth * (1 + pond.areaGrowth * pond.depth / 2);
    const double peak = FlowAfter(text, kPeakAboveInflow2);
    constexpr double kSecondsPerMinute = 60;
    return std::isfinite(peak) && peak * plan.deltaT * kSecondsPerMinute > volume;
}

// Each refusal said is explained by a reason of the plan, and each reason of the plan is said.
void CheckRefusalReasons(Checker& ck, const ProjectPlan& plan, const std::vector<std::string>& said)
{
    ck.rule(kRuleRefusalReason);
    const std::vector<std::string> reasons = PlanReasons(plan);
    bool refusedBefore = false;
    for (const std::string& s : said) {
        const std::string head = s.substr(0, s.find('\r'));
        std::string reason = ReasonSaid(s);
        // the ponds after a refused one are not calculated: the earlier refusal is their reason
        if (reason.empty() && s.find(kNotCalculatedHead) != std::string::npos && refusedBefore)
            reason = "a pond before it was refused";
        if (reason.empty() && CoarseStepPlanned(plan, s)) reason = kCoarseStepReason;
        const bool planned =
            !reason.empty() && (reason == "a pond before it was refused" ||
                                (reason == kFixedInfiltrationReason && FixedInfiltrationPlanned(plan, s)) ||
                                reason == kCoarseStepReason ||
                                std::find(reasons.begin(), reasons.end(), reason) != reasons.end());
        ck.out.reasons.push_back((planned ? reason : std::string("no reason in the plan")) + ": " + head);
        if (!planned) ck.fail(kRuleRefusalReason, "refused with no reason the plan gives: " + head);
        refusedBefore = true;
    }
    for (const std::string& r : reasons) {
        bool told = false;
        for (const std::string& s : said) told = told || ReasonSaid(s) == r;
        if (!told) ck.fail(kRuleRefusalReason, "the plan cannot be routed (" + r + ") but nothing was refused");
    }
}

void CheckValues(Checker& ck, const ProjectPlan& plan, const Model& m, const Run& run)
{
    ck.rule(kRuleFinite);
    ck.rule(kRulePeakOut);
    ck.rule(kRuleHandedDown);
    const double dt = plan.deltaT * kSecondsPerMinute;
    for (std::size_t st = 0; st < run.size(); ++st)
        for (std::size_t p = 0; p < run[st].size(); ++p) {
            const PondRun& r = run[st][p];
            const std::string at = "pond " + PondName(st, p);
            bool finite = std::isfinite(r.inflowPeak) && r.inflowPeak >= 0;
            for (const CaseRun& c : r.cases)
                finite = finite && std::isfinite(c.level) && std::isfinite(c.outflow) && std::isfinite(c.volume) &&
                         c.outflow >= 0 && c.volume >= 0;
            double in = 0, handed = 0;
            for (int k = 0; k < r.steps; ++k) {
                const double qi = r.inflows[static_cast<std::size_t>(k)], qo = r.handedDown[static_cast<std::size_t>(k)];
                finite = finite && std::isfinite(qi) && std::isfinite(qo) && qi >= 0 && qo >= 0;
                const double w = (k == 0 || k == r.steps - 1) ? 0.5 : 1.0;  // the trapezoid over the run
                in += w * qi * dt;
                handed += w * qo * dt;
            }
            if (!finite) ck.fail(kRuleFinite, at + ": a peak or a step's flow is not finite or negative");
            const double bound = in * (1 + kHandedDownShare) + r.steps * dt * kRoundedFlowHalf;
            if (handed > bound) {
                std::ostringstream s;
                s << at << ": hands down " << handed << " m3 of the " << in << " m3 that entered it";
                ck.fail(kRuleHandedDown, s.str());
            }
            const PondPlan& d = plan.stages[st][p];
            if (d.kind == PondKind::TwoTank) continue;  // its peak outflow is not compared with its inflow
            // a river's level at the outlet, a pump or an orifice raised after the rain makes the
            // outflow no function of the pond's level alone: the peak outflow may pass the peak inflow
            // (a falling river lets the stored water go at once, a pump runs at its rate whatever came
            // in, the raised opening lets the stored water go when the rain ends)
            if (d.river != River::None || d.facility == Facility::Pump || d.facility == Facility::RaisedOrifice)
                continue;
            for (std::size_t c = 0; c < r.cases.size(); ++c) {
                const double allowed = r.inflowPeak * (1 + kBalanceTolerance) + kFlowDigit;
                if (r.cases[c].outflow > allowed) {
                    std::ostringstream s;
                    s << at << " case " << c + 1 << ": Qomax " << r.cases[c].outflow << " > Qimax " << r.inflowPeak;
                    ck.fail(kRulePeakOut, s.str());
                }
            }
            (void)m;
        }
}

// The balance of `w` step by step (the steps' own trapezoid), with the failure's text when it does
// not close.
}  // namespace

std::optional<std::string> StepBalanceFault(const WaterSeries& w, double dt)
{
    const std::size_t steps = w.storage.size();
    if (steps < 2) return std::nullopt;
    double vmax = 0, amax = 0;
    for (std::size_t k = 0; k < steps; ++k) {
        vmax = std::max(vmax, w.storage[k]);
        amax = std::max(amax, w.area.empty() ? 0.0 : w.area[k]);
    }
    double inflow = 0, outflow = 0, misfit = 0, worst = 0;
    std::size_t worstAt = 0, fixedRuns = 0, counted = 0;
    bool fixedPrev = false;
    for (std::size_t k = 1; k < steps; ++k) {
        if (!w.apart.empty() && (w.apart[k] || w.apart[k - 1])) {
            fixedPrev = false;
            ++fixedRuns;  // the run starts again after the steps left out
            continue;
        }
        ++counted;
        const double stepIn = (w.in[k - 1] + w.in[k]) / 2 * dt, stepOut = (w.out[k - 1] + w.out[k]) / 2 * dt;
        double left = stepIn - stepOut - (w.storage[k] - w.storage[k - 1]);
        inflow += stepIn;
        outflow += stepOut;
        // the step that empties the pond, and the step after it: the emptied step's end still
        // shows the flow the pond drained with, which an empty pond no longer passes
        const bool emptied = (w.storage[k] == 0 && w.storage[k - 1] > 0) ||
                             (w.storage[k] == 0 && w.storage[k - 1] == 0 && w.out[k - 1] > w.in[k - 1]);
        const bool held = w.top > 0 ? w.level[k] >= w.top
                                    : w.storage[k] == vmax && (w.storage[k - 1] == vmax ||
                                                               (k + 1 < steps && w.storage[k + 1] == vmax));
        const bool fixed = emptied || held;
        if (fixed) {
            const double bound =
                kFixedStepHalf * dt * std::abs((w.in[k] - w.out[k]) - (w.in[k - 1] - w.out[k - 1]));
            const double dropped = emptied && w.storage[k - 1] > 0 ? w.area[k - 1] * kEmptyLevelUnit : 0.0;
            left -= std::clamp(left, -bound - dropped, bound + dropped);
            if (!fixedPrev) ++fixedRuns;
        }
        fixedPrev = fixed;
        misfit += left;
        if (std::abs(left) > std::abs(worst)) {
            worst = left;
            worstAt = k;
        }
    }
    const double records = static_cast<double>(2 + fixedRuns) * (kKeptStorageHalfUnit + amax * kKeptLevelSlack);
    const double rounding = w.roundedOutflow ? static_cast<double>(counted) * dt * kKeptFlowHalfUnit : 0.0;
    const double allowed = kStepBalanceShare * inflow + records + rounding;
    if (std::isfinite(misfit) && std::abs(misfit) <= allowed) return std::nullopt;
    std::ostringstream s;
    s << w.name << ": in " << inflow << " m3, out " << outflow << " m3, misfit " << misfit << " m3 > " << allowed
      << " allowed; the largest step's " << worst << " m3 at step " << worstAt + 1 << " ("
      << (static_cast<double>(worstAt) * dt / kSecondsPerMinute) << " min)";
    return s.str();
}

namespace {

// The series of every case (every tank of a two-tank pond, and its two tanks as one) of pond (st, p),
// read back from the pond's kept results in `m`.
std::vector<WaterSeries> PondSeriesOf(Model& m, const ProjectPlan& plan, int st, int p)
{
    std::vector<WaterSeries> all;
    m.CurStage = static_cast<int16_t>(st);
    m.CurPond = static_cast<int16_t>(p);
    if (ReadPondResults(m, PondResultBounds(m, st, p)) != StageResultStatus::Read) return all;
    const PondPlan& d = plan.stages[static_cast<std::size_t>(st - 1)][static_cast<std::size_t>(p - 1)];
    const std::string at = "pond " + std::to_string(st) + "-" + std::to_string(p);
    const int n = m.OutletFacilityCount(st, p);
    auto steps = [&](int c) {
        return std::min<int>({m.CaseStepCount(st, p, c), m.ResStorage.ubound(1), m.RoutingResultTable.ubound(2),
                              m.PondInflowSeries.ubound(3)});
    };
    if (m.PondKind(st, p) == kPondKindTwoTank) {
        const int t1 = m.TankOutletCount(st, p, 1), k1 = steps(1);
        WaterSeries tank1, tank2, both;
        tank1.name = at + " inflow tank";
        tank2.name = at + " regulating pond";
        both.name = at + " both tanks";
        for (int k = 1; k <= k1; ++k) {
            const double qi = m.PondInflowSeries(st, p, k), over = m.TankOverflowSeries(st, p, k),
                         back = m.TankReturnSeries(st, p, k);
            const double out1 = m.RoutingResultTable(t1 + 2, k, 1), out2 = m.RoutingResultTable(n + 2, k, 2);
            // the tanks are one body while the joined storage holds their water, and on the step that
            // brings them to one level (the water that crosses between them then is not kept apart):
            // the two as one are checked there
            const bool body = m.ResStorage(k, kJoinedTanksIndex) > 0;
            const bool joined = body || std::abs(m.ResLevel(k, 1) - m.ResLevel(k, 2)) < kOneLevel;
            tank1.in.push_back(qi + back);
            tank1.out.push_back(out1);
            tank2.in.push_back(over);
            tank2.out.push_back(out2);
            both.in.push_back(qi);
            both.out.push_back(out1 + out2 - over - back);
            for (int t = 1; t <= 2; ++t) {
                WaterSeries& w = t == 1 ? tank1 : tank2;
                w.storage.push_back(m.ResStorage(k, t));
                w.area.push_back(m.ResArea(k, t));
                w.level.push_back(m.ResLevel(k, t));
                w.apart.push_back(joined);
            }
            both.storage.push_back(body ? m.ResStorage(k, kJoinedTanksIndex) : m.ResStorage(k, 1) + m.ResStorage(k, 2));
            both.area.push_back(body ? m.ResArea(k, kJoinedTanksIndex) : m.ResArea(k, 1) + m.ResArea(k, 2));
            both.level.push_back(0);
        }
        all = {tank1, tank2, both};
        return all;
    }
    if (m.SectionCaseCount(st, p) <= 0) return all;
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
        WaterSeries w;
        w.name = at + " case " + std::to_string(c);
        w.top = kFloorLevel + d.depth;
        w.roundedOutflow = RoutedThroughTable(m, st, p);
        for (int k = 1; k <= steps(c); ++k) {
            w.in.push_back(m.PondInflowSeries(st, p, k));
            // what leaves to downstream and what seeps into the ground, as the table keeps them apart
            w.out.push_back(m.RoutingResultTable(n + 5, k, c) + m.RoutingResultTable(n + 4, k, c));
            w.storage.push_back(m.ResStorage(k, c));
            w.area.push_back(m.ResArea(k, c));
            w.level.push_back(m.ResLevel(k, c));
        }
        all.push_back(std::move(w));
    }
    return all;
}

void CheckStepBalance(Checker& ck, const ProjectPlan& plan, const Model& calculated)
{
    ck.rule(kRuleStepBalance);
    Model m = calculated;  // reading a pond's results back changes the current pond and its tables
    for (std::size_t st = 0; st < plan.stages.size(); ++st)
        for (std::size_t p = 0; p < plan.stages[st].size(); ++p) {
            const int s = static_cast<int>(st) + 1, q = static_cast<int>(p) + 1;
            m.CurStage = static_cast<int16_t>(s);
            m.CurPond = static_cast<int16_t>(q);
            // a lateral pond's channel and the peak-cut's own storage formula keep no such series
            if (m.PondType(s, q) >= kPondTypeLateralStorage || (m.PeakCutMethod(s, q) == 1 && m.PeakCutStd == 1)) continue;
            const std::vector<WaterSeries> series = PondSeriesOf(m, plan, s, q);
            if (series.empty() && m.SectionCaseCount(s, q) > 0)
                ck.fail(kRuleStepBalance, "pond " + PondName(st, p) + ": its kept results were not read back");
            for (const WaterSeries& w : series)
                if (auto misfit = StepBalanceFault(w, plan.deltaT * kSecondsPerMinute)) ck.fail(kRuleStepBalance, *misfit);
        }
}

double PlanAreaAt(const PondPlan& d, double h);

// m: what a pump switching at its start or stop level moves the pond's level by in a step: it
// switches at a step's end, the step after the one the level passed its level on, and where the
// inflow lies between the outflow with the pump and without it, it runs one step and stops the
// next; the level swings by the step's pumped volume over the pond's area there. The peak
// level read off such a swing may stand that much apart from one flood to another, and the peak
// outflow is the pump's with the orifices' at whichever level a step came to. Nothing for a pond
// without a running pump, or one that never reaches the pump's start level.
double PumpSwing(const PondPlan& d, double peakLevel, double dt)
{
    if (d.facility != Facility::Pump || !(d.facilityStopAt > d.facilityAt)) return 0.0;
    const double start = kFloorLevel + d.depth * d.facilityAt;
    const double area = PlanAreaAt(d, start);
    const double swing = area > 0 ? d.facilityQ * dt / area : 0.0;
    return peakLevel >= start - swing ? swing : 0.0;
}

// A pump's start or stop level lies within `window` (m) of the peaks `lower`..`upper`.
bool PumpLevelNear(const PondPlan& d, double lower, double upper, double window)
{
    if (d.facility != Facility::Pump || !(d.facilityStopAt > d.facilityAt)) return false;
    for (const double at : {d.facilityAt, d.facilityStopAt}) {
        const double level = kFloorLevel + d.depth * at;
        if (level >= lower - window && level <= upper + window) return true;
    }
    return false;
}

// Each case's peaks of `larger` are not below those of `base` (a digit of rounding aside).
void CheckLargerFlood(Checker& ck, const ProjectPlan& plan, const Run& base, const Run& larger)
{
    ck.rule(kRuleLargerFlood);
    const std::vector<bool> free = InflowWithoutChoice(plan);
    for (std::size_t st = 0; st < base.size(); ++st) {
        if (!free[st]) continue;
        for (std::size_t p = 0; p < base[st].size(); ++p)
            for (std::size_t c = 0; c < base[st][p].cases.size(); ++c) {
                const CaseRun& a = base[st][p].cases[c];
                const CaseRun& b = larger[st][p].cases[c];
                // A pump stops at its stop level: a pond that rises to it lets less go the higher it
                // stands, and its peak outflow is the one it passed as it rose past that level, read
                // at whichever step came nearest. A river computed from the rain rises with it, and
                // the head of the outlets over it may fall while the pond rises (a pump holding the
                // pond near its start level). The level still rises with the flood.
                const PondPlan& d = plan.stages[st][p];
                const bool pumpStops = d.facility == Facility::Pump && d.facilityStopAt > d.facilityAt &&
                                       b.level >= kFloorLevel + d.depth * d.facilityStopAt;
                const bool outflowFree = pumpStops || d.river == River::Computed;
                const double swing = PumpSwing(d, std::max(a.level, b.level), plan.deltaT * kSecondsPerMinute);
                if (b.level < a.level - kLevelDigit - swing ||
                    (!outflowFree && swing == 0 && b.outflow < a.outflow - kFlowDigit)) {
                    std::ostringstream s;
                    s << "pond " << PondName(st, p) << " case " << c + 1 << ": Hmax " << a.level << " -> " << b.level
                      << ", Qomax " << a.outflow << " -> " << b.outflow << " under the rain x 1.1";
                    ck.fail(kRuleLargerFlood, s.str());
                }
            }
    }
}

// The water-surface area (m2) of a generated pond at level h: its floor area growing linearly with
// the height (the level table's rows are rounded to the whole m2, which this takes off).
double PlanAreaAt(const PondPlan& d, double h)
{
    constexpr double kRowRounding = 0.5;  // m2: each row's area is rounded to the whole m2
    return std::max(0.0, d.floorArea * (1 + d.areaGrowth * std::max(0.0, h - kFloorLevel)) - kRowRounding);
}

// The largest inflow of `other` a held pond may pass when it holds up to `extra` m3 more water than
// the pond of `own`, whose outflow peaks at `peak`. Each pond's outflow follows its storage alone
// (or, held at the HWL, the inflow of the step), and two ponds of one shape never part by more
// than the water one holds beyond the other (the difference of their storages changes only by the
// difference of their inflows, less that of their outflows, which has its sign). The pond of
// `own` peaks at the first step k after its inflow's peak where the inflow falls to its peak
// outflow; before k it took in at least the inflow less that peak outflow at every step. So the
// other pond, `extra` m3 ahead, stands at the HWL no earlier than the step from which that net
// inflow up to k adds up to `extra`, and its held outflow is the inflow of a step from there on
// (after k each inflow is at most the peak outflow and what the two inflows differ by).
double HeldOutflowBound(const std::vector<double>& own, double peak, const std::vector<double>& other, double extra,
                        double dt)
{
    const std::size_t steps = std::min(own.size(), other.size());
    if (steps == 0) return peak;
    std::size_t top = 0;
    for (std::size_t k = 1; k < steps; ++k)
        if (own[k] > own[top]) top = k;
    std::size_t k = top;
    while (k + 1 < steps && own[k] > peak + kFlowDigit) ++k;
    double gathered = 0, bound = 0, apart = 0;
    for (std::size_t j = 0; j < steps; ++j) apart = std::max(apart, std::abs(own[j] - other[j]));
    for (std::size_t j = k + 1; j-- > 0;) {
        bound = std::max(bound, other[j]);
        gathered += std::max(0.0, own[j] - peak) * dt;
        if (gathered > extra) break;
    }
    return std::max(bound, peak + apart);
}

// The levels at which a facility's discharge jumps, and what they let the two routings part by.
// A pump gives its whole rate at its start level and none from its stop level, a constant
// infiltration and a pond bottom their rates at their sills, and a Mie opening turns from the weir
// (C 0.6 with sqrt(g)) to the full opening as the pond passes its top, some 40 % more at once. The
// direct routing reads each jump where it lies; the table, whose rows give the outflow linear
// between them, ramps it over one row (the table's level pitch), passing part of it below the jump
// and part of it short above, so that its pond may stand as much as that row's height apart
// (`ramp`); and where a peak stands within a row of a jump the two peak outflows may lie anywhere
// across it (`nearPeak`: the outflows are not compared). Nothing for a pond without such a facility.
struct DischargeJumps {
    double ramp = 0;
    bool nearPeak = false;
};

DischargeJumps JumpsOf(const Model& m, int st, int p, int c, double lower, double upper)
{
    DischargeJumps j;
    const double pitch = static_cast<double>(m.DischargePitch(st, p));
    auto jumpAt = [&](double level) {
        if (level <= upper + pitch) j.ramp = pitch;  // the row the jump ends lies below it
        if (level >= lower - pitch - kTableLevelAllowance && level <= upper + pitch + kTableLevelAllowance) j.nearPeak = true;
    };
    const bool mie = m.MieFlowFormula == kMieFormulaOn;
    for (int f = 1; f <= m.OutletFacilityCount(st, p); ++f) {
        const int16_t kind = m.OutletRtShape(st, p, f, c);
        const double sill = m.OutletRtLevel(st, p, f, c);
        if (kind == kOutletPump || kind == kOutletConstInfil || kind == kOutletBottom) jumpAt(sill);
        const double dl = static_cast<double>(m.OutletRtDL(st, p, f, c));  // a pump's stop level, an opening's height
        if (kind == kOutletPump && dl > sill) jumpAt(dl);
        constexpr double kMieCode = 9.0;  // C1 of 9 or more: the Mie set's opening
        if (mie && m.OutletRtC1(st, p, f, c) >= kMieCode && kind <= kOutletCircOrifice) jumpAt(sill + dl);
    }
    return j;
}

void CheckTableAgainstDirect(Checker& ck, const ProjectPlan& plan, const Model& tableModel, const Run& direct,
                             const Run& table)
{
    ck.rule(kRuleTable);
    const std::vector<bool> free = InflowWithoutChoice(plan);
    const double dt = plan.deltaT * kSecondsPerMinute;
    for (std::size_t st = 0; st < direct.size(); ++st) {
        if (!free[st]) continue;
        for (std::size_t p = 0; p < direct[st].size(); ++p) {
            if (!RoutedThroughTable(tableModel, static_cast<int>(st) + 1, static_cast<int>(p) + 1)) continue;
            const PondPlan& d = plan.stages[st][p];
            // A pond fed by upstream ponds takes in each run what they hand down as that run routes
            // them, each within its allowance of the other's: the two ponds compared are not fed
            // alike. Their storages part by at most the volume their inflows differ by, summed over
            // the run, and their levels by that volume over the smaller area between them.
            const std::vector<double>& inD = direct[st][p].inflows;
            const std::vector<double>& inT = table[st][p].inflows;
            double fedApart = 0;  // m3
            for (std::size_t k = 0; k < std::min(inD.size(), inT.size()); ++k) fedApart += std::abs(inD[k] - inT[k]) * dt;
            for (std::size_t c = 0; c < direct[st][p].cases.size(); ++c) {
                const CaseRun& a = direct[st][p].cases[c];
                const CaseRun& b = table[st][p].cases[c];
                const double hwl = kFloorLevel + d.depth;
                const char* rule = std::max(a.level, b.level) >= hwl - kLevelDigit ? kRuleTableOverCrest : kRuleTable;
                ck.rule(rule);
                const int ist = static_cast<int>(st) + 1, ip = static_cast<int>(p) + 1, ic = static_cast<int>(c) + 1;
                const double sill = tableModel.OutletRtLevel(ist, ip, 1, ic);
                const double startRise = std::max(0.0, sill - tableModel.HvUsedH(ist, ip, 1));
                const double lower = std::min(a.level, b.level);
                const double area = std::min(PlanAreaAt(d, lower), PlanAreaAt(d, std::max(a.level, b.level)));
                const double fedRise = area > 0 ? fedApart / area : 0.0;
                const double head = std::max(a.level - sill, startRise + fedRise);
                const double startFlowShare =
                    head > 0 ? std::pow(1 + (startRise + fedRise) / head, kSteepestHeadExponent) - 1 : 0.0;
                const double fedFlowShare =
                    head > 0 ? 1 - std::pow(std::max(0.0, 1 - fedRise / head), kSteepestHeadExponent) : 0.0;
                // the head over the lowest facility that discharges downstream, at the higher peak
                double outletSill = std::numeric_limits<double>::infinity();
                for (int f = 1; f <= tableModel.OutletFacilityCount(ist, ip) + 1; ++f)
                    if (!IsInfiltrationKind(tableModel.OutletRtShape(ist, ip, f, ic)))
                        outletSill = std::min(outletSill, static_cast<double>(tableModel.OutletRtLevel(ist, ip, f, ic)));
                const double outletHead = std::max(a.level, b.level) - outletSill;
                const double roundingShare =
                    outletHead > kTableLevelRounding ? std::pow(1 + kTableLevelRounding / outletHead, kSteepestHeadExponent) - 1 : 0.0;
                DischargeJumps jumps = JumpsOf(tableModel, ist, ip, ic, lower, std::max(a.level, b.level));
                const double ramp = jumps.ramp;
                // a pump switching at a step's end: the level apart by a step's pumped volume, and the
                // peak outflows with or without its rate where a peak stands that near its levels
                const double swing = PumpSwing(d, std::max(a.level, b.level), dt);
                if (swing > 0 && PumpLevelNear(d, lower, std::max(a.level, b.level), swing + ramp + kTableLevelAllowance))
                    jumps.nearPeak = true;
                const double rampShare =
                    ramp > 0 && outletHead > ramp ? std::pow(1 + ramp / (outletHead - ramp), kSteepestHeadExponent) - 1 : 0.0;
                const double flowAllowed =
                    (kTableFlowShare + roundingShare + rampShare) * std::max(a.outflow, b.outflow) + kFlowDigit;
                const double levelAllowance = kTableLevelAllowance + ramp + swing;
                bool agree = false;
                if (rule == kRuleTable) {
                    agree = b.level >= a.level - levelAllowance - fedRise &&
                            b.level <= a.level + startRise + fedRise + levelAllowance &&
                            (jumps.nearPeak || (b.outflow >= a.outflow * (1 - fedFlowShare) - flowAllowed &&
                                                b.outflow <= a.outflow * (1 + startFlowShare) + flowAllowed));
                } else {
                    // Over the crest a held pond passes the inflow of the step it fills on: where it
                    // fills on the falling limb, the water one pond holds beyond the other (the table's
                    // start over the storage below facility 1's sill, what the upstream ponds handed
                    // down apart, and the two methods' allowances on the level at the HWL's area) lets
                    // it fill steps earlier and pass a larger inflow (HeldOutflowBound).
                    const double allowanceVolume = levelAllowance * PlanAreaAt(d, hwl);
                    const double tableAhead = startRise * PlanAreaAt(d, sill) + fedApart + allowanceVolume;
                    const double directAhead = fedApart + allowanceVolume;
                    const double tableMost = HeldOutflowBound(inD, a.outflow, inT, tableAhead, dt);
                    const double directMost = HeldOutflowBound(inT, b.outflow, inD, directAhead, dt);
                    agree = a.level <= hwl + kLevelDigit && b.level <= hwl + kHeldAboveHwl + kLevelDigit &&
                            b.level >= a.level - levelAllowance - fedRise &&
                            a.outflow <= std::max(directMost, b.outflow * (1 + fedFlowShare)) + flowAllowed &&
                            b.outflow <= std::max(tableMost, a.outflow * (1 + startFlowShare)) + flowAllowed;
                }
                if (!agree) {
                    std::ostringstream s;
                    s << "pond " << PondName(st, p) << " case " << c + 1 << ": direct Hmax " << a.level << " Qomax "
                      << a.outflow << ", table Hmax " << b.level << " Qomax " << b.outflow;
                    ck.fail(rule, s.str());
                }
            }
        }
    }
}

// The texts of a drawn report, page by page with their places.
std::vector<std::string> TextsOf(const report::PageDocument& doc)
{
    std::vector<std::string> texts;
    for (std::size_t pg = 0; pg < doc.pages.size(); ++pg)
        for (const report::DrawOp& op : doc.pages[pg])
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                std::ostringstream s;
                s << "p." << pg + 1 << " (" << std::lround(t->x) << "," << std::lround(t->y) << ") " << t->text;
                texts.push_back(s.str());
            }
    return texts;
}

}  // namespace

// A text holding "inf" or "nan" (any case) as a word of its own: what a stream prints for a value
// that is not finite.
bool PrintsNotANumber(const std::string& text)
{
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string w = text.substr(i, 3);
        for (char& c : w) c = static_cast<char>(c | 0x20);
        if ((w == "inf" || w == "nan") && (i == 0 || !letter(text[i - 1])) &&
            (i + 3 == text.size() || !letter(text[i + 3])))
            return true;
    }
    return false;
}

namespace {

std::optional<report::PageDocument> DrawWholeReport(Model& m, int st, int p)
{
    fixture::ChooseWholeReport(m, false);
    m.CoverDateText = kCoverDate;
    m.CurStage = static_cast<int16_t>(st);
    m.CurPond = static_cast<int16_t>(p);
    const gui::QtTextMetrics metrics;
    NullProgress progress;
    auto drawn = gui::RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    if (!drawn || drawn->refused) return std::nullopt;
    return std::move(drawn->doc);
}

// --- the printed routing tables, read back from the drawn pages ---------------------------------

// A printed number: its value and half the unit of its last decimal.
struct Cell {
    std::string text;  // as printed, without its leading blanks and marks
    double value = 0, halfUnit = 0;
    bool number = false;
};

Cell ReadCell(std::string text)
{
    Cell c;
    for (const char* mark : {"(池底)"})
        if (const std::size_t at = text.find(mark); at != std::string::npos) text.erase(at);
    const std::size_t from = text.find_first_not_of(' ');
    c.text = from == std::string::npos ? std::string() : text.substr(from, text.find_last_not_of(' ') - from + 1);
    std::string digits;
    for (char ch : c.text)
        if (ch != ',') digits += ch;
    if (digits.empty() || digits.find_first_not_of("-0123456789.") != std::string::npos) return c;
    c.value = std::atof(digits.c_str());
    const std::size_t dot = digits.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(digits.size() - dot - 1);
    c.halfUnit = 0.5 * std::pow(10.0, -decimals);
    c.number = true;
    return c;
}

// One printed row of a single-tank pond's routing table, by column: No, t, Qi, Qo (its infiltration
// part apart as "Qs"), H, Hr, F, V; "ended" when the row shows a case that ended within its step.
using TableRow = std::map<std::string, Cell>;
struct PrintedTable {
    std::string where;  // "p.12" of its first row
    std::string title;  // the last title printed before its first row ("5.洪水調節計算結果 2段目①(…)")
    std::vector<TableRow> rows;
};

// The column a heading names, or "" for one the rules do not read.
std::string ColumnOf(const std::string& heading)
{
    static const std::pair<const char*, const char*> kNames[] = {
        {"No", "No"}, {"時　刻", "t"}, {"実績", "date"}, {"流入量", "Qi"}, {"放流量", "Qo"}, {"河川水位", "Hr"},
        {"水   位", "H"}, {"湛水面積", "F"}, {"貯 留 量", "V"}, {"ﾋﾟｰｸｶｯﾄ量", "cut"}, {"流出量", "Qin"}};
    for (const auto& [text, name] : kNames)
        if (heading.find(text) != std::string::npos) return name;
    return {};
}

// The routing tables of single-tank ponds in `doc`: the pages whose heading line holds the time,
// the inflow, the discharge, the level and the storage, their rows in the order printed (blocks left
// to right, rows top to bottom); a table starts again at row No 1.
std::vector<PrintedTable> RoutingTablesOf(const report::PageDocument& doc)
{
    constexpr double kSameLine = 20;   // twips: the texts of one line stand at one y
    constexpr double kCellLead = 120;  // twips: a cell may start this far left of its heading
    std::vector<PrintedTable> tables;
    std::string title;
    for (std::size_t pg = 0; pg < doc.pages.size(); ++pg) {
        std::map<long, std::vector<const report::TextOp*>> lines;
        for (const report::DrawOp& op : doc.pages[pg])
            if (const auto* t = std::get_if<report::TextOp>(&op)) lines[std::lround(t->y / kSameLine)].push_back(t);
        // the heading line: its columns' names by their x
        std::vector<std::pair<double, std::string>> columns;
        long headingY = 0;
        for (const auto& [y, texts] : lines) {
            for (const report::TextOp* t : texts)
                if (t->text.find(".洪水調節計算結果 ") != std::string::npos) title = t->text;
            std::vector<std::pair<double, std::string>> named;
            for (const report::TextOp* t : texts)
                if (std::string c = ColumnOf(t->text); !c.empty()) named.emplace_back(t->x, c);
            auto has = [&](const char* c) {
                return std::any_of(named.begin(), named.end(), [&](const auto& n) { return n.second == c; });
            };
            if (has("t") && has("Qi") && has("Qo") && has("H") && has("V")) {
                columns = named;
                headingY = y;
                break;
            }
        }
        if (columns.empty()) continue;
        std::sort(columns.begin(), columns.end());
        // a peak-cut table's columns are not read here
        if (std::any_of(columns.begin(), columns.end(), [](const auto& c) { return c.second == "cut"; })) continue;
        // the blocks across: each starts at a "No" heading
        std::vector<double> blocks;
        for (const auto& c : columns)
            if (c.second == "No") blocks.push_back(c.first);
        std::vector<std::vector<TableRow>> byBlock(blocks.size());
        for (const auto& [y, texts] : lines) {
            if (y <= headingY + 1) continue;
            std::vector<TableRow> rows(blocks.size());
            for (const report::TextOp* t : texts) {
                std::string col;
                std::size_t block = 0;
                for (const auto& [x, name] : columns)
                    if (x <= t->x + kCellLead) col = name;
                for (std::size_t b = 0; b < blocks.size(); ++b)
                    if (blocks[b] <= t->x + kCellLead) block = b;
                if (col.empty()) continue;
                std::string text = t->text;
                if (col == "Qo")
                    if (const std::size_t open = text.find('('); open != std::string::npos) {
                        rows[block]["Qs"] = ReadCell(text.substr(open + 1, text.find(')', open) - open - 1));
                        text.erase(open);
                    }
                if (col == "H" && t->text.find("(池底)") != std::string::npos) rows[block]["ended"] = Cell{};
                rows[block][col] = ReadCell(text);
            }
            for (std::size_t b = 0; b < blocks.size(); ++b)
                if (rows[b].count("No") && rows[b]["No"].number && rows[b].count("V")) byBlock[b].push_back(rows[b]);
        }
        for (const auto& block : byBlock)
            for (const TableRow& r : block) {
                if (r.at("No").value == 1 || tables.empty()) tables.push_back({"p." + std::to_string(pg + 1), title, {}});
                tables.back().rows.push_back(r);
            }
    }
    return tables;
}

std::string RowWhere(const PrintedTable& t, const TableRow& r)
{
    return "table from " + t.where + " row " + r.at("No").text + " (" +
           (r.count("t") ? r.at("t").text : std::string("?")) + " min)";
}

// The HWL of the pond a table's title names ("2段目①"), or of the only pond; for a title that names
// no pond (a network of one stage prints none) the highest HWL of the project's ponds that the
// table's highest level reaches: a step at or above it counts as held there.
double TableHwl(const ProjectPlan& plan, const PrintedTable& t, double hTop, double halfUnit)
{
    auto hwl = [&](std::size_t st, std::size_t p) { return kFloorLevel + plan.stages[st][p].depth; };
    if (plan.pondCount() == 1) return hwl(0, 0);
    if (const std::size_t at = t.title.find("段目"); at != std::string::npos) {
        std::size_t digits = at;
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(t.title[digits - 1]))) --digits;
        const int st = std::atoi(t.title.substr(digits, at - digits).c_str());
        const std::string rest = t.title.substr(at + std::string("段目").size());
        for (std::size_t p = 0; p < kCircledNumerals.size(); ++p)
            if (rest.rfind(kCircledNumerals[p], 0) == 0 && st >= 1 && static_cast<std::size_t>(st) <= plan.stages.size() &&
                p < plan.stages[static_cast<std::size_t>(st - 1)].size())
                return hwl(static_cast<std::size_t>(st - 1), p);
    }
    double best = -1;
    for (std::size_t st = 0; st < plan.stages.size(); ++st)
        for (std::size_t p = 0; p < plan.stages[st].size(); ++p)
            if (hwl(st, p) <= hTop + halfUnit) best = std::max(best, hwl(st, p));
    return best < 0 ? 1e300 : best;
}

// The printed columns agree with each other within the printed decimals: between two rows one step
// apart the storage changes by the trapezoid of the inflow less the discharge over the step, and the
// infiltration within a discharge is no more than the discharge.
void CheckTablesAddUp(Checker& ck, const ProjectPlan& plan, const std::vector<PrintedTable>& tables)
{
    const double dt = plan.deltaT * kSecondsPerMinute;
    // the kept discharge is rounded to 0.0001 m3/s while a table routing's storage follows the
    // unrounded one (the direct routing's follows the rounded one)
    const double keptFlow = plan.routing == kRoutingTable ? kKeptFlowHalfUnit : 0.0;
    for (const PrintedTable& t : tables) {
        ck.rule(kRuleTableAddsUp);
        double hTop = -1e300, levelHalf = 0;
        for (const TableRow& r : t.rows) {
            hTop = std::max(hTop, r.at("H").value);
            levelHalf = std::max(levelHalf, r.at("H").halfUnit);
        }
        const double hwl = TableHwl(plan, t, hTop, levelHalf);
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const TableRow& b = t.rows[i];
            if (b.count("Qs") && b.count("Qo") && b.at("Qs").value > b.at("Qo").value + b.at("Qs").halfUnit + b.at("Qo").halfUnit)
                ck.fail(kRuleTableAddsUp, RowWhere(t, b) + ": the infiltration " + b.at("Qs").text +
                                              " is more than the discharge " + b.at("Qo").text);
            if (i == 0) continue;
            const TableRow& a = t.rows[i - 1];
            // rows one step apart, neither showing a case that ended within its step; the area
            // printed (the storage kept from a level needs it below)
            if (a.count("ended") || b.count("ended") || !a.count("F") || !b.count("F")) continue;
            const Cell &ta = a.at("t"), &tb = b.at("t");
            // a step's time is printed exactly (the pitch's own decimals)
            if (!ta.number || !tb.number || std::abs(tb.value - ta.value - plan.deltaT) > kTimeSlack) continue;
            const Cell &qia = a.at("Qi"), &qib = b.at("Qi"), &qoa = a.at("Qo"), &qob = b.at("Qo"), &va = a.at("V"),
                       &vb = b.at("V");
            if (!qia.number || !qib.number || !qoa.number || !qob.number || !va.number || !vb.number) continue;
            const double net = ((qia.value + qib.value) - (qoa.value + qob.value)) / 2 * dt;
            const double left = net - (vb.value - va.value);
            // the printed decimals: half a unit of each flow over the step, of each storage; the
            // storage kept from a level (kKeptLevelSlack times the printed area) at each end
            double allowed = (qia.halfUnit + qib.halfUnit + qoa.halfUnit + qob.halfUnit) / 2 * dt + va.halfUnit +
                             vb.halfUnit + keptFlow * dt +
                             (kKeptStorageHalfUnit + std::max(a.at("F").value, b.at("F").value) * kKeptLevelSlack) * 2;
            // a step the routing fixes at its end (held at the HWL, or emptied): kFixedStepHalf of
            // the change of I - O over it; and the emptied step the water its level held within the
            // empty level's unit
            // a table routing's step that starts or ends over the rim is solved on sub-steps, its
            // outflow following the pond within the step: where it changes monotonically over the
            // step its integral lies between the two ends' and the trapezoid of them miscounts no
            // more than the same half of the step times the change
            const bool overRim = b.at("H").value >= hwl - b.at("H").halfUnit ||
                                 (plan.routing == kRoutingTable && a.at("H").value >= hwl - a.at("H").halfUnit);
            const bool held = overRim;
            // and the step after an emptied row, whose discharge is still the one the pond drained with.
            // The empty pond holds what the table's first row holds (the run starts empty): 0, or the
            // water standing below a raised lowest sill, which the emptied step keeps.
            // The two storages are printed each to its own unit: an empty pond's storage at a level
            // that its start and its end reach by other roundings (a sill kept in single precision,
            // the empty level to the millimetre) prints either side of a half unit, one unit apart.
            // (the half units summed with a hair of a unit more, as the decimals read may land on
            // either side of their sum)
            const Cell& first = t.rows.front().at("V");
            const double emptyV =
                first.number ? first.value + (first.halfUnit + vb.halfUnit) * (1 + kReadDecimalsHair) : 0.0;
            const bool emptied = vb.value <= emptyV && (va.value > vb.value || qoa.value > qia.value);
            if (held || emptied)
                allowed += kFixedStepHalf * dt *
                           (std::abs((qib.value - qob.value) - (qia.value - qoa.value)) + qia.halfUnit + qib.halfUnit +
                            qoa.halfUnit + qob.halfUnit);
            if (emptied && va.value > vb.value) allowed += a.at("F").value * kEmptyLevelUnit;
            if (std::abs(left) > allowed) {
                std::ostringstream s;
                s << RowWhere(t, b) << ": V " << va.text << " -> " << vb.text << " while (Qi - Qo) over the step gives "
                  << net << " m3 (off by " << left << ", allowed " << allowed << ")";
                ck.fail(kRuleTableAddsUp, s.str());
            }
        }
    }
}

// The per-outlet tables of single-tank ponds ("計算時刻における各放流施設､洪水吐ごとの流出量"): each
// row's flows by their heading, in the order of the columns (the time first). A table too wide for
// the page is printed in parts, each part's columns under its own time column over all the rows
// and the total in the part that holds it: the parts are joined by their rows' times, so that a row
// holds every column of the table.
struct OutletTable {
    std::vector<std::string> headings;            // the columns after the time, over every part
    std::vector<std::vector<Cell>> rows;          // each: the time, then a cell a heading
    std::vector<std::string> where;               // each row's page ("p.12") in the part of the total
};

std::vector<OutletTable> OutletTablesOf(const report::PageDocument& doc)
{
    constexpr double kSameLine = 20;   // twips, as RoutingTablesOf
    constexpr double kCellLead = 120;  // twips
    constexpr const char* kTitle = "計算時刻における各放流施設､洪水吐ごとの流出量";
    constexpr const char* kTimeHeading = "時  刻";
    // one part of the table as read so far: its headings and its rows by time, in the order read
    struct Part {
        std::vector<std::string> headings;
        std::vector<std::pair<std::vector<Cell>, std::string>> rows;  // the cells after the time, the page
        std::map<std::string, std::size_t> byTime;
    };
    std::vector<OutletTable> tables;
    std::vector<Part> parts;  // of the table being read
    std::vector<std::string> times;
    auto join = [&] {
        OutletTable t;
        for (const Part& part : parts) t.headings.insert(t.headings.end(), part.headings.begin(), part.headings.end());
        // the part that holds the total names each row's page
        std::size_t named = 0;
        for (std::size_t k = 0; k < parts.size(); ++k)
            for (const std::string& h : parts[k].headings)
                if (h.find("流出量合計") != std::string::npos || h.find("放流量合計") != std::string::npos) named = k;
        for (const std::string& time : times) {
            std::vector<Cell> row{ReadCell(time)};
            std::string where;
            bool whole = true;
            for (std::size_t k = 0; k < parts.size() && whole; ++k) {
                const auto at = parts[k].byTime.find(time);
                whole = at != parts[k].byTime.end();
                if (!whole) break;
                const auto& [cells, page] = parts[k].rows[at->second];
                row.insert(row.end(), cells.begin(), cells.end());
                if (k == named) where = page;
            }
            if (whole) {
                t.rows.push_back(std::move(row));
                t.where.push_back(where);
            }
        }
        if (!t.rows.empty()) tables.push_back(std::move(t));
        parts.clear();
        times.clear();
    };
    bool reading = false;
    for (std::size_t pg = 0; pg < doc.pages.size(); ++pg) {
        std::map<long, std::vector<const report::TextOp*>> lines;
        bool title = false, otherTitle = false;
        for (const report::DrawOp& op : doc.pages[pg])
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                lines[std::lround(t->y / kSameLine)].push_back(t);
                title = title || t->text.find(kTitle) != std::string::npos;
                otherTitle = otherTitle || t->text.find("計算時刻における") != std::string::npos ||
                             t->text.find("洪水調節計算結果") != std::string::npos;
            }
        // a table begins on the page of its title and goes on over the pages of its time headings,
        // up to the next title
        if (otherTitle) {
            if (reading) join();
            reading = title;
        }
        if (!reading) continue;
        bool headed = false;
        const std::string page = "p." + std::to_string(pg + 1);
        for (const auto& [y, texts] : lines) {
            std::vector<std::pair<double, std::string>> columns;
            for (const report::TextOp* t : texts) columns.emplace_back(t->x, t->text);
            std::sort(columns.begin(), columns.end());
            // the blocks across the page: each from a time heading to the next
            std::vector<std::size_t> starts;
            for (std::size_t k = 0; k < columns.size(); ++k)
                if (columns[k].second.find(kTimeHeading) != std::string::npos) starts.push_back(k);
            if (starts.empty()) continue;
            headed = true;
            for (std::size_t b = 0; b < starts.size(); ++b) {
                const std::size_t from = starts[b], to = b + 1 < starts.size() ? starts[b + 1] : columns.size();
                std::vector<std::string> headings;
                for (std::size_t k = from + 1; k < to; ++k) headings.push_back(columns[k].second);
                if (parts.empty() || parts.back().headings != headings) parts.push_back(Part{headings, {}, {}});
                Part& part = parts.back();
                const double left = columns[from].first - kCellLead;
                const double right = to < columns.size() ? columns[to].first - kCellLead : 1e300;
                const std::size_t width = headings.size() + 1;
                for (auto line = lines.upper_bound(y + 1); line != lines.end(); ++line) {
                    std::vector<std::pair<double, const report::TextOp*>> cells;
                    for (const report::TextOp* t : line->second)
                        if (t->x >= left && t->x < right) cells.emplace_back(t->x, t);
                    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
                    if (cells.empty()) break;
                    if (std::any_of(cells.begin(), cells.end(),
                                    [](const auto& c) { return c.second->text.find(kTimeHeading) != std::string::npos; }))
                        break;  // the next block's headings
                    std::vector<Cell> row;
                    for (const auto& c : cells) {
                        if (row.size() == width) break;
                        row.push_back(ReadCell(c.second->text));
                    }
                    // the units, the facilities' levels and sections: no row of numbers
                    if (row.size() < width ||
                        !std::all_of(row.begin(), row.end(), [](const Cell& c) { return c.number; }))
                        continue;
                    const std::string time = row.front().text;
                    if (part.byTime.count(time) != 0) continue;
                    if (parts.size() == 1) times.push_back(time);
                    part.byTime[time] = part.rows.size();
                    part.rows.emplace_back(std::vector<Cell>(row.begin() + 1, row.end()), page);
                }
            }
        }
        // a page of the table holds its headings: the pages after it are another's
        if (!headed && !title) {
            join();
            reading = false;
        }
    }
    if (reading) join();
    return tables;
}

// The tables of what a stage hands to the next ("(1) 2段目の①池(…)への流入"): each row's flows by
// column (No and the time first), the pond columns before the subtotal Qok ("流入小計" or "TOTAL"),
// and into the final pond the receiving pond's own Qo and the whole Qc after it.
struct UpstreamTable {
    std::string where;
    int stage = 0;      // the stage whose ponds' outflows the columns hold
    std::size_t ponds = 0;  // pond columns printed
    bool combined = false;  // Qo and Qc = Qo + Qok follow the subtotal
    std::vector<std::vector<Cell>> rows;
};

std::vector<UpstreamTable> UpstreamTablesOf(const report::PageDocument& doc)
{
    constexpr double kSameLine = 20;   // twips, as RoutingTablesOf
    constexpr double kCellLead = 120;  // twips
    std::vector<UpstreamTable> tables;
    for (std::size_t pg = 0; pg < doc.pages.size(); ++pg) {
        std::map<long, std::vector<const report::TextOp*>> lines;
        for (const report::DrawOp& op : doc.pages[pg])
            if (const auto* t = std::get_if<report::TextOp>(&op)) lines[std::lround(t->y / kSameLine)].push_back(t);
        int stage = 0;
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            const auto has = [&](const char* what) {
                return std::any_of(line->second.begin(), line->second.end(),
                                   [&](const auto* t) { return t->text.find(what) != std::string::npos; });
            };
            for (const report::TextOp* t : line->second)
                if (t->text.find("への流入") != std::string::npos && t->text.rfind("(", 0) == 0)
                    stage = std::atoi(t->text.c_str() + 1);
            if (!has("時刻") || !(has("流入小計") || has("TOTAL"))) continue;
            std::vector<std::pair<double, std::string>> columns;
            for (const report::TextOp* t : line->second) columns.emplace_back(t->x, t->text);
            std::sort(columns.begin(), columns.end());
            std::size_t total = 0;
            for (std::size_t k = 0; k < columns.size(); ++k)
                if (columns[k].second.find("流入小計") != std::string::npos || columns[k].second.find("TOTAL") != std::string::npos)
                    total = k;
            if (total < 3) continue;
            UpstreamTable table{"p." + std::to_string(pg + 1), stage, total - 2, columns.size() >= total + 3, {}};
            const std::size_t width = table.combined ? total + 3 : total + 1;
            auto row = line;
            for (++row; row != lines.end(); ++row) {
                std::vector<std::pair<double, const report::TextOp*>> cells;
                for (const report::TextOp* t : row->second) cells.emplace_back(t->x, t);
                std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
                if (cells.empty() || cells.front().first + kCellLead < columns.front().first) break;
                std::vector<Cell> r;
                for (const auto& c : cells) {
                    if (r.size() == width) break;
                    r.push_back(ReadCell(c.second->text));
                }
                if (r.size() < width || !std::all_of(r.begin(), r.end(), [](const Cell& c) { return c.number; })) continue;
                table.rows.push_back(std::move(r));
            }
            if (!table.rows.empty()) tables.push_back(std::move(table));
            line = row == lines.end() ? std::prev(lines.end()) : std::prev(row);
        }
    }
    return tables;
}

// Each row's subtotal Qok is the sum of the ponds' columns printed beside it (a table whose ponds
// print in parts, the subtotal with the last part, is left out), and into the final pond Qc is
// Qo + Qok, within the printed decimals.
void CheckUpstreamTablesAddUp(Checker& ck, const ProjectPlan& plan, const std::vector<UpstreamTable>& tables)
{
    for (const UpstreamTable& t : tables) {
        ck.rule(kRuleTableAddsUp);
        if (t.stage < 1 || t.stage > static_cast<int>(plan.stages.size()) ||
            t.ponds != plan.stages[static_cast<std::size_t>(t.stage - 1)].size())
            continue;
        const std::size_t total = 2 + t.ponds;
        for (const std::vector<Cell>& r : t.rows) {
            double sum = 0, slack = r[total].halfUnit;
            for (std::size_t k = 2; k < total; ++k) {
                sum += r[k].value;
                slack += r[k].halfUnit;
            }
            if (std::abs(sum - r[total].value) > slack) {
                std::ostringstream s;
                s << "upstream inflow table from " << t.where << " at " << r[1].text << " min: the ponds' flows sum to "
                  << sum << ", the subtotal Qok prints " << r[total].text;
                ck.fail(kRuleTableAddsUp, s.str());
            }
            if (t.combined &&
                std::abs(r[total].value + r[total + 1].value - r[total + 2].value) >
                    r[total].halfUnit + r[total + 1].halfUnit + r[total + 2].halfUnit)
                ck.fail(kRuleTableAddsUp, "upstream inflow table from " + t.where + " at " + r[1].text + " min: Qc " +
                                              r[total + 2].text + " is not Qo " + r[total + 1].text + " + Qok " +
                                              r[total].text);
        }
    }
}

// Each per-outlet row's total is the sum of its facilities' and its spillway's flows (every column
// before the total, over the table's parts), and its discharge to downstream the total less the
// infiltration, within the printed decimals.
void CheckOutletTablesAddUp(Checker& ck, const std::vector<OutletTable>& tables)
{
    for (const OutletTable& t : tables) {
        ck.rule(kRuleTableAddsUp);
        std::size_t total = 0, infil = 0, down = 0;
        for (std::size_t k = 0; k < t.headings.size(); ++k) {
            const std::string& h = t.headings[k];
            if (total == 0 && (h.find("流出量合計") != std::string::npos || h.find("放流量合計") != std::string::npos))
                total = k + 1;
            if (h.find("(浸透計)") != std::string::npos) infil = k + 1;
            if (h.find("(放流量計)") != std::string::npos) down = k + 1;
        }
        if (total < 2) continue;
        for (std::size_t n = 0; n < t.rows.size(); ++n) {
            const std::vector<Cell>& r = t.rows[n];
            const std::string& where = t.where[n];
            double sum = 0, slack = r[total].halfUnit;
            for (std::size_t k = 1; k < total; ++k) {
                sum += r[k].value;
                slack += r[k].halfUnit;
            }
            if (std::abs(sum - r[total].value) > slack) {
                std::ostringstream s;
                s << "outlet table from " << where << " at " << r[0].text << " min: the facilities' flows sum to " << sum
                  << ", the total prints " << r[total].text;
                ck.fail(kRuleTableAddsUp, s.str());
            }
            if (infil && down &&
                std::abs(r[total].value - r[infil].value - r[down].value) >
                    r[total].halfUnit + r[infil].halfUnit + r[down].halfUnit)
                ck.fail(kRuleTableAddsUp, "outlet table from " + where + " at " + r[0].text + " min: the total " +
                                              r[total].text + " is not the infiltration " + r[infil].text +
                                              " and the discharge " + r[down].text);
            for (std::size_t k = 1; k < r.size(); ++k)
                if (r[k].value < 0)
                    ck.fail(kRuleFieldRange, "outlet table from " + where + " at " + r[0].text + " min: " +
                                                 t.headings[k - 1] + " \"" + r[k].text + "\" negative");
        }
    }
}

// Every printed cell of a routing table fits its field (the width of its mask) and holds no
// negative where none can be (flows, area, storage).
void CheckFieldRanges(Checker& ck, std::size_t flowWidth, const std::vector<PrintedTable>& tables)
{
    constexpr std::size_t kNoWidth = 5;         // "####0"
    constexpr std::size_t kLevelWidth = 11;     // the level masks
    constexpr std::size_t kStorageWidth = 12;   // "#,###,##0.00" of areas and storages: 9,999,999.99
    const std::map<std::string, std::pair<std::size_t, bool>> fields = {  // width, may be negative
        {"No", {kNoWidth, false}},       {"Qi", {flowWidth, false}},    {"Qo", {flowWidth, false}},
        {"Qs", {flowWidth, false}},      {"H", {kLevelWidth, true}},    {"Hr", {kLevelWidth, true}},
        {"F", {kStorageWidth, false}},   {"V", {kStorageWidth, false}}};
    for (const PrintedTable& t : tables) {
        ck.rule(kRuleFieldRange);
        for (const TableRow& r : t.rows)
            for (const auto& [col, cell] : r) {
                const auto f = fields.find(col);
                if (f == fields.end() || col == "ended") continue;
                const bool tooWide = cell.text.size() > f->second.first;
                const bool negative = !f->second.second && cell.number && cell.value < 0;
                const bool notNumber = !cell.number && !cell.text.empty();
                if (tooWide || negative || notNumber)
                    ck.fail(kRuleFieldRange, RowWhere(t, r) + ": " + col + " \"" + cell.text + "\"" +
                                                 (tooWide ? " wider than its field of " + std::to_string(f->second.first)
                                                          : negative ? " negative" : " not a number"));
            }
    }
}

// Every text of the whole report drawn after the save and reopen is the one drawn before the save.
void CheckReportAfterReopen(Checker& ck, const ProjectPlan& plan, const std::optional<report::PageDocument>& before,
                            const Model& reopened)
{
    ck.rule(kRuleReportReopen);
    Model drawn = reopened;
    const auto after = DrawWholeReport(drawn, static_cast<int>(plan.stages.size()), 1);
    if (!before || !after) {
        ck.fail(kRuleReportReopen, std::string("the whole report was not drawn ") + (before ? "after" : "before") +
                                       " the save and reopen");
        return;
    }
    const std::vector<std::string> a = TextsOf(*before), b = TextsOf(*after);
    if (a == b) return;
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    std::ostringstream s;
    s << a.size() << " texts before, " << b.size() << " after; before: " << (i < a.size() ? a[i] : "(end)")
      << " / after: " << (i < b.size() ? b[i] : "(end)");
    ck.fail(kRuleReportReopen, s.str());
}

void CheckReport(Checker& ck, const ProjectPlan& plan, Model& m, const RunOptions& options)
{
    ck.rule(kRuleReportDrawn);
    const int last = static_cast<int>(plan.stages.size());
    std::optional<Stopwatch> watch;
    watch.emplace(ck.out.seconds["report: draw"]);
    const auto final = DrawWholeReport(m, last, 1);
    watch.reset();
    if (!final) {
        ck.fail(kRuleReportDrawn, "the whole report was not drawn with the final pond current");
        return;
    }
    if (plan.pondCount() > 1) {
        ck.rule(kRuleReportSame);
        const auto other = DrawWholeReport(m, 1, 1);
        if (!other) {
            ck.fail(kRuleReportDrawn, "the whole report was not drawn with pond 1-1 current");
        } else {
            const std::vector<std::string> a = TextsOf(*final), b = TextsOf(*other);
            if (a != b) {
                std::size_t i = 0;
                while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
                ck.fail(kRuleReportSame, "final pond current: " + (i < a.size() ? a[i] : std::string("(end)")) +
                                             " / pond 1-1 current: " + (i < b.size() ? b[i] : std::string("(end)")));
            }
        }
    }
    if (const char* dump = std::getenv("KELVO_GEN_DUMP")) {
        std::ofstream o(dump);
        for (const std::string& t : TextsOf(*final)) o << t << "\n";
    }
    {
        const std::vector<PrintedTable> tables = RoutingTablesOf(*final);
        CheckTablesAddUp(ck, plan, tables);
        CheckFieldRanges(ck, m.FlowFormat.size(), tables);
        const std::vector<OutletTable> outlets = OutletTablesOf(*final);
        CheckOutletTablesAddUp(ck, outlets);
        const std::vector<UpstreamTable> upstream = UpstreamTablesOf(*final);
        CheckUpstreamTablesAddUp(ck, plan, upstream);
        if (std::getenv("KELVO_GEN_DUMP")) {
            std::size_t rows = 0, outletRows = 0;
            for (const auto& t : tables) rows += t.rows.size();
            for (const auto& t : outlets) outletRows += t.rows.size();
            std::cout << "read " << tables.size() << " routing tables (" << rows << " rows), " << outlets.size()
                      << " outlet tables (" << outletRows << " rows), " << upstream.size() << " upstream inflow tables\n";
        }
    }
    ck.rule(kRuleReportNumbers);
    for (const std::string& t : TextsOf(*final))
        if (PrintsNotANumber(t)) {
            ck.fail(kRuleReportNumbers, t);
            break;
        }
    const gui::QtTextMetrics metrics;
    for (const auto& c : testing::layoutcheck::Checks()) {
        const std::string rule = std::string("layout-") + c.name;
        ck.rule(rule.c_str());
        for (const std::string& f : testing::layoutcheck::RunCheck(c.name, *final, metrics)) ck.fail(rule, f);
    }
    watch.emplace(ck.out.seconds["report: cross-check"]);
    if (options.crossCheck && testing::PdfToolsAvailable()) {
        const testing::WrittenPdf pdf(*final, "generated_" + std::to_string(plan.seed), testing::Keep::File);
        if (!pdf.written()) {
            ck.fail(kRuleReportDrawn, "the PDF was not written: " + pdf.error());
            return;
        }
        const std::string text = pdf.text();
        for (const auto& c : testing::crosscheck::Checks()) {
            const std::string rule = std::string("crosscheck-") + c.name;
            ck.rule(rule.c_str());
            for (const std::string& f : testing::crosscheck::RunCheck(c.name, text)) ck.fail(rule, f);
        }
    }
}

void CountPonds(ProjectOutcome& out, const ProjectPlan& plan, const Run& run)
{
    for (std::size_t st = 0; st < run.size(); ++st)
        for (std::size_t p = 0; p < run[st].size(); ++p) {
            const PondPlan& d = plan.stages[st][p];
            if (d.kind == PondKind::TwoTank || run[st][p].cases.empty()) continue;
            const CaseRun& c = run[st][p].cases[0];
            const double floor = 10.0, hwl = floor + d.depth;
            ++out.ponds;
            if (c.level >= hwl - kLevelDigit) ++out.overtopped;
            else if (c.level < floor + d.depth / 4) ++out.small;
            else ++out.regulated;
        }
}

bool Write(Model& m, const std::string& path)
{
    ScriptedPrompt quiet;
    std::string p = path;
    return ProjectWrite(m, p, quiet).ok;
}

}  // namespace

std::vector<Failure> PrintedTableFaults(const ProjectPlan& plan, const report::PageDocument& doc,
                                        std::size_t flowWidth)
{
    ProjectOutcome out;
    Checker ck{out, {}};
    const std::vector<PrintedTable> tables = RoutingTablesOf(doc);
    CheckTablesAddUp(ck, plan, tables);
    CheckFieldRanges(ck, flowWidth, tables);
    CheckOutletTablesAddUp(ck, OutletTablesOf(doc));
    CheckUpstreamTablesAddUp(ck, plan, UpstreamTablesOf(doc));
    return out.failures;
}

ProjectOutcome CheckProject(uint64_t seed, const Limits& limits, const RunOptions& options)
{
    ProjectOutcome out = CheckProject(DrawProject(seed, limits), options);
    out.limits = limits;
    return out;
}

ProjectOutcome CheckProject(const ProjectPlan& plan, const RunOptions& options)
{
    const uint64_t seed = plan.seed;
    ProjectOutcome out;
    out.seed = seed;
    Checker ck{out, {}};
    fixture::TempFolder folder;
    const std::string path = folder / "generated.kel", original = folder / "original.kel";
    {
        Model built;
        FillProject(built, plan, folder.root());
        if (!Write(built, path)) {
            ck.fail(kRuleOpens, "the writer refused the project");
            return out;
        }
        std::filesystem::copy_file(path, original);
    }

    ck.rule(kRuleOpens);
    std::optional<Stopwatch> watch;
    watch.emplace(out.seconds["open"]);
    Opened first = OpenAsTheUserDoes(path, plan, plan.routing);
    watch.reset();
    if (!first.read) ck.fail(kRuleOpens, "開く did not open the project it wrote");
    out.said = first.said;
    ck.rule(kRuleRefusalSaysWhat);
    for (const std::string& s : first.said)
        if (!SaysWhatToChange(s)) ck.fail(kRuleRefusalSaysWhat, s);
    // in a network of several ponds, a message about a case says whose case it is
    if (plan.pondCount() > 1) {
        ck.rule(kRuleRefusalNamesPond);
        for (const std::string& s : first.said)
            if (s.find("ケース") != std::string::npos && s.find("段目") == std::string::npos &&
                s.find(".dat") == std::string::npos)
                ck.fail(kRuleRefusalNamesPond, s.substr(0, s.find('\r')));
    }

    CheckRefusalReasons(ck, plan, first.said);

    // The rules that compare numbers hold where the calculation calculated every pond.
    if (first.read && first.said.empty()) {
        Model& m = first.win->m;
        const Run run = RunOf(m);
        if (ShapeOf(run) != ShapeOf(plan)) {
            ck.fail(kRuleOpens, "the opened network's stages and ponds are not the project's");
            out.rulesChecked.assign(ck.checked.begin(), ck.checked.end());
            return out;
        }
        CountPonds(out, plan, run);
        CheckValues(ck, plan, m, run);
        CheckStepBalance(ck, plan, m);

        // the whole report as it stands before the save
        watch.emplace(out.seconds["report: before and after"]);
        std::optional<report::PageDocument> before;
        {
            Model drawn = m;  // drawing chooses the report's items and the current pond
            before = DrawWholeReport(drawn, static_cast<int>(plan.stages.size()), 1);
        }
        // saved by 全データ上書き保存 and opened again
        watch.emplace(out.seconds["reopen"]);
        ck.rule(kRuleReopen);
        const std::string again = path;
        first.win->prompt.events.clear();
        first.win->menu("mnuFileSave");
        if (!first.win->prompt.events.empty()) {
            ck.fail(kRuleReopen, "全データ上書き保存 said: " + first.win->prompt.events[0].text);
        } else {
            Opened second = OpenAsTheUserDoes(again, plan, plan.routing);
            if (!second.read || !second.said.empty())
                ck.fail(kRuleReopen, "the saved project did not open and calculate as it did before the save" +
                                         (second.said.empty() ? std::string() : ": " + second.said[0]));
            else {
                const Run reopened = RunOf(second.win->m);
                if (!SameCases(reopened, run)) {
                    std::ostringstream d;
                    d << "the reopened network's ponds or cases differ:";
                    for (std::size_t st = 0; st < run.size(); ++st)
                        for (std::size_t p = 0; p < run[st].size(); ++p)
                            d << " " << PondName(st, p) << " " << run[st][p].cases.size() << "->"
                              << (st < reopened.size() && p < reopened[st].size() ? reopened[st][p].cases.size() : 0);
                    ck.fail(kRuleReopen, d.str());
                }
                else {
                    for (std::size_t st = 0; st < run.size(); ++st)
                        for (std::size_t p = 0; p < run[st].size(); ++p)
                            if (!(reopened[st][p] == run[st][p])) {
                                std::ostringstream s;
                                s << "pond " << PondName(st, p) << ": steps " << run[st][p].steps << " -> "
                                  << reopened[st][p].steps << ", Hmax " << run[st][p].cases[0].level << " -> "
                                  << reopened[st][p].cases[0].level << ", Qomax " << run[st][p].cases[0].outflow
                                  << " -> " << reopened[st][p].cases[0].outflow;
                                ck.fail(kRuleReopen, s.str());
                            }
                    watch.emplace(out.seconds["report: before and after"]);
                    CheckReportAfterReopen(ck, plan, before, second.win->m);
                }
            }
        }

        // the rain times 1.1
        watch.emplace(out.seconds["larger flood"]);
        {
            Model larger;
            const std::string largerPath = folder / "larger.kel";
            FillProject(larger, plan, folder.root(), 1.1);
            if (Write(larger, largerPath)) {
                Opened big = OpenAsTheUserDoes(largerPath, plan, plan.routing);
                if (big.read && big.said.empty()) {
                    const Run bigRun = RunOf(big.win->m);
                    if (SameCases(bigRun, run)) CheckLargerFlood(ck, plan, run, bigRun);
                    else ck.fail(kRuleLargerFlood, "the larger flood's network differs");
                }
            }
        }

        // the other routing option; the guideline sheet's ponds are routed directly alone (the
        // table routing refuses them, saying so)
        watch.emplace(out.seconds["other routing"]);
        // The table method's allowance is the one it holds at its finest level pitch (0.01 m): at a
        // coarser pitch its straight lines between rows leave an error of their own that grows as the
        // square of the pitch (a pond of orifices alone peaks 4.3 mm high at 0.1 m, 1.3 mm at 0.05 m,
        // 0.3 mm at 0.02 and 0.01 m against the independent level pool), which no allowance states.
        // The table routing is compared at that pitch: the other routing's run itself where the plan
        // routes directly, a run of its own where the plan routes through the table.
        if (!plan.guideline) {
            const int16_t other = plan.routing == kRoutingDirect ? kRoutingTable : kRoutingDirect;
            const auto finest = static_cast<int16_t>(kHqPitches.size());
            Opened alt = OpenAsTheUserDoes(original, plan, other, other == kRoutingTable ? finest : int16_t{0});
            if (alt.read && alt.said.empty()) {
                const Run altRun = RunOf(alt.win->m);
                if (!SameCases(altRun, run)) {
                    ck.fail(kRuleTable, "the other routing's network differs");
                } else if (plan.routing == kRoutingDirect) {
                    CheckTableAgainstDirect(ck, plan, alt.win->m, run, altRun);
                } else {
                    Opened fine = OpenAsTheUserDoes(original, plan, kRoutingTable, finest);
                    if (fine.read && fine.said.empty()) {
                        const Run fineRun = RunOf(fine.win->m);
                        if (!SameCases(fineRun, run)) ck.fail(kRuleTable, "the table routing's network at its finest pitch differs");
                        else CheckTableAgainstDirect(ck, plan, fine.win->m, altRun, fineRun);
                    } else if (fine.read) {
                        ck.rule(kRuleTable);
                        ck.fail(kRuleTable, "table routing at its finest pitch refused what the direct routed: " + fine.said[0]);
                    }
                }
            } else if (alt.read) {
                ck.rule(kRuleTable);
                ck.fail(kRuleTable, std::string(other == kRoutingTable ? "table" : "direct") +
                                        " routing refused what the other routed: " + alt.said[0]);
            }
        }

        watch.emplace(out.seconds["report"]);
        CheckReport(ck, plan, m, options);
        watch.reset();
    }

    out.rulesChecked.assign(ck.checked.begin(), ck.checked.end());
    // a failing project is kept, and so is a refused one (a refusal is to be looked at)
    if ((!out.failures.empty() || !out.said.empty()) && !options.keepFolder.empty()) {
        std::filesystem::create_directories(options.keepFolder);
        out.keptAt = options.keepFolder + "/seed_" + std::to_string(seed) + ".kel";
        std::error_code ec;
        std::filesystem::copy_file(original, out.keptAt, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) out.keptAt.clear();
    }
    return out;
}

std::string Summarise(const std::vector<ProjectOutcome>& outcomes)
{
    std::map<std::string, int> checked, failed;
    std::map<std::string, std::string> firstSeed;
    std::map<std::string, int> said, reasons;
    std::map<std::string, uint64_t> saidFirst, reasonFirst;
    int ponds = 0, overtopped = 0, regulated = 0, small = 0, refused = 0;
    std::map<std::string, double> seconds;
    for (const ProjectOutcome& o : outcomes) {
        for (const auto& [part, t] : o.seconds) seconds[part] += t;
        for (const std::string& r : o.rulesChecked) ++checked[r];
        std::set<std::string> rules;
        for (const Failure& f : o.failures) {
            if (rules.insert(f.rule).second) ++failed[f.rule];
            if (!firstSeed.count(f.rule)) firstSeed[f.rule] = std::to_string(o.seed) + ": " + f.detail;
        }
        if (!o.said.empty()) ++refused;
        for (const std::string& s : o.said) {
            const std::string text = std::regex_replace(s, std::regex("[0-9.,-]+"), "#");
            if (!said[text]++) saidFirst[text] = o.seed;
        }
        for (const std::string& r : o.reasons) {
            const std::string text = std::regex_replace(r, std::regex("[0-9.,-]+"), "#");
            if (!reasons[text]++) reasonFirst[text] = o.seed;
        }
        ponds += o.ponds;
        overtopped += o.overtopped;
        regulated += o.regulated;
        small += o.small;
    }
    std::ostringstream s;
    s << outcomes.size() << " projects, " << refused << " with a message; of " << ponds
      << " calculated single-tank ponds " << regulated << " regulate, " << overtopped << " overtop, " << small
      << " stay small\n  seconds:";
    for (const auto& [part, t] : seconds) s << " " << part << " " << std::lround(t);
    s << "\n";
    for (const auto& [rule, n] : checked) {
        s << "  " << rule << ": checked on " << n << ", failed on " << failed[rule];
        if (failed[rule]) s << " (first seed " << firstSeed[rule] << ")";
        s << "\n";
    }
    for (const auto& [text, n] : said) s << "  said " << n << "x (first seed " << saidFirst[text] << "): " << text << "\n";
    for (const auto& [text, n] : reasons)
        s << "  refused " << n << "x (first seed " << reasonFirst[text] << ") for " << text << "\n";
    return s.str();
}

}  // namespace kelvo::generated
