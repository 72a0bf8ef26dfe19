// Lateral-overflow projects no one wrote by hand, each generated from its seed (lateralgen.h),
// written by the program's writer, opened by the main window's 開く in the second mode (its
// calculation included), saved by its 上書き保存 and opened again, and its whole report drawn as
// 計算書全体 draws it; each held to the rules below. The fixed seeds run in the suite;
// KELVO_LAT_PROJECTS=N KELVO_LAT_SEED=S runs N projects from seed S and prints the summary of the
// rules checked and the failures by rule (KELVO_LAT_CROSSCHECK=0 leaves the PDF cross-check out,
// KELVO_LAT_KEEP=<folder> keeps each failing project's file there, KELVO_LAT_TRACE=1 prints the
// steps that leave the pond's balance open).
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/results/mainprint.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/model/projectvalues.h"
#include "core/routing/lateralrouting.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "report/print/reportcheck.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/generated/lateralgen.h"
#include "tests/generated/projectrules.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/report/crosscheck/reportcrosscheck.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/routing/lateralreference.h"

namespace kelvo::generated {
namespace {

// The rules of a lateral-overflow project, by the names the summary counts them under (the rules
// shared with the network projects keep projectrules.h's names).
constexpr const char* kRuleChannelBalance = "lateral-channel-balance";  // inflow = downstream + overflow
constexpr const char* kRulePondBalance = "lateral-pond-balance";        // overflow in - out - stored
constexpr const char* kRuleExemptBound = "lateral-exempt-step-within-bound";
constexpr const char* kRuleStorageWithinOverflow = "lateral-storage-within-overflow";
constexpr const char* kRuleCrestAbove = "lateral-crest-above-peak-takes-nothing";
constexpr const char* kRuleEmptyLetsNothing = "lateral-empty-pond-lets-nothing-out";
constexpr const char* kRuleRefusalReason = "lateral-refusal-has-an-independent-reason";
constexpr const char* kRuleLargerRouted = "lateral-larger-flood-routed";  // the flood x 1.1 calculates too
constexpr double kLargerFlood = 1.1;  // the larger flood's share of the plan's
// what a refusal that names the entered start table says
constexpr const char* kStartTableNamed = "河道計算開始断面の水位・流量の表";
// what a refusal for an overflow balance without a solution says
constexpr const char* kNoSolutionSaid = "横越流の不等流計算が収れんしませんでした";

constexpr double kSecondsPerMinute = 60;
constexpr const char* kCoverDate = "2026/12/31";
// The last printed digit of a level (m) and of a flow (m3/s): a larger flood may give the same
// rounded peak, never one a digit lower.
constexpr double kLevelDigit = 1e-3;
constexpr double kFlowDigit = 1e-4;
constexpr double kVolumeDigit = 0.01;  // m3
// The overflow balance of a step closes within its relative tolerance (OverflowTolFactor, 1e-4
// of the inflow) and the rounding of the kept flows (half of 0.0001 m3/s on each of three).
constexpr double kStepTolerance = 1e-4;
constexpr double kFlowRoundingHalf = 0.5e-4;  // m3/s
// A whole run closes within this share of its inflow volume.
constexpr double kRunTolerance = 1e-3;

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

// What a calculated lateral pond gave: its peaks and its step series.
struct LatRun {
    int steps = 0;
    double hmax = 0, vmax = 0, qomax = 0, overflowMax = 0, downLevelMax = 0, outletMax = 0, downRiverMax = 0;
    std::vector<double> inflow, down, overflow, storage, outflow, level;
    std::vector<double> pointMax, pointCrest;  // per calculation point
    bool operator==(const LatRun&) const = default;
};

LatRun RunOf(const Model& m)
{
    LatRun r;
    const int st = 1, p = 1, w = 1;
    r.steps = m.CaseStepCount(st, p, 1);
    r.hmax = m.CaseHMax(st, p, 1);
    r.vmax = m.CaseVMax(st, p, 1);
    r.qomax = m.CaseQoMax(st, p, 1);
    r.overflowMax = m.OverflowSumMax(st, p);
    r.downLevelMax = m.ChanDownLevelMax(st, p);
    r.outletMax = m.LatOutletQMax(st, p, 1);
    r.downRiverMax = m.DownRiverFlowMax(st, p, 1);
    const int nf = m.OutletFacilityCount(st, p);
    const bool outlets = m.LatOutletPresent(st, p) == kYesCode;
    for (int k = 1; k <= r.steps; ++k) {
        r.inflow.push_back(m.ChanInflowSeries(st, p, k));
        r.down.push_back(m.ChanDownFlowSeries(st, p, k));
        r.overflow.push_back(m.OverflowSeries(st, p, k));
        r.storage.push_back(k <= m.ResStorage.ubound(1) ? m.ResStorage(k, w) : 0.0);
        r.outflow.push_back(outlets && k <= m.RoutingResultTable.ubound(2) ? m.RoutingResultTable(nf + 2, k, w) : 0.0);
        r.level.push_back(m.PondLevelSeries(st, p, k));
    }
    const int points = static_cast<int>(std::lround(m.CalcSectionCount(st, p, 1)));
    for (int j = 1; j <= points && j <= m.PointLevelMax.ubound(3); ++j) {
        r.pointMax.push_back(m.PointLevelMax(st, p, j));
        r.pointCrest.push_back(m.PointCrestLevel(st, p, w, j));
    }
    return r;
}

// A window that opened a project in the second mode, with what it said.
struct Opened {
    std::unique_ptr<gui::windowtest::Window> win;
    bool read = false;
    bool refused = false;  // the calculation gave no result to show (a warning with results is no refusal)
    std::vector<std::string> said;
};

Opened OpenAsTheUserDoes(const std::string& path, int16_t routing)
{
    Opened o;
    o.win = std::make_unique<gui::windowtest::Window>();
    gui::windowtest::Window& win = *o.win;
    win.m.ProductMode = kProductLateral;
    win.menu("mnuFileNew");
    win.w->activate();
    win.prompt.events.clear();
    win.m.RoutingOption = routing;
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    win.w->activate();
    o.read = win.m.ProjectFilePath == path && win.m.RoutingOption == routing;
    for (const auto& e : win.prompt.events)
        if (!e.text.empty()) o.said.push_back(e.text);
    o.refused = !o.read || LateralRunFailed(win.m) || win.m.CaseStepCount(1, 1, 1) < 2 ||
                report::MainReportRefusal(win.m).has_value();
    return o;
}

// What the window said during its last command.
std::vector<std::string> Said(gui::windowtest::Window& win)
{
    std::vector<std::string> said;
    for (const auto& e : win.prompt.events)
        if (!e.text.empty()) said.push_back(e.text);
    return said;
}

bool SaysWhatToChange(const std::string& text)
{
    for (const char* ask : {"ください", "下さい", "のこと", "見直し", "すること"})
        if (text.find(ask) != std::string::npos) return true;
    return false;
}

std::string At(int k) { return "step " + std::to_string(k); }

void CheckValues(Checker& ck, const LateralPlan& plan, const Model& m, const LatRun& r)
{
    ck.rule(kRuleFinite);
    ck.rule(kRuleChannelBalance);
    ck.rule(kRulePondBalance);
    ck.rule(kRuleStorageWithinOverflow);
    const double dt = m.DeltaT * kSecondsPerMinute;
    const int K = r.steps;
    auto finite = [](double v) { return std::isfinite(v); };
    bool bad = !finite(r.hmax) || !finite(r.vmax) || !finite(r.qomax) || !finite(r.overflowMax) || r.vmax < 0 || r.qomax < 0;
    int badStep = 0;
    for (int i = 0; i < K && !bad; ++i) {
        const bool ok = finite(r.inflow[i]) && finite(r.down[i]) && finite(r.overflow[i]) && finite(r.storage[i]) &&
                        finite(r.outflow[i]) && finite(r.level[i]) && r.inflow[i] >= 0 && r.down[i] >= 0 &&
                        r.storage[i] >= 0 && r.outflow[i] >= 0;
        if (!ok) {
            bad = true;
            badStep = i + 1;
        }
    }
    if (bad) {
        std::ostringstream s;
        s << "a peak or " << At(badStep) << " is not finite or negative (Qi " << (badStep ? r.inflow[badStep - 1] : 0) << ", Qd "
          << (badStep ? r.down[badStep - 1] : 0) << ", q " << (badStep ? r.overflow[badStep - 1] : 0) << ", V "
          << (badStep ? r.storage[badStep - 1] : 0) << ", Qo " << (badStep ? r.outflow[badStep - 1] : 0) << ")";
        ck.fail(kRuleFinite, s.str());
        return;
    }
    if (K < 2) return;

    // a pond empty at both ends of a step that took nothing over the weir lets nothing out
    ck.rule(kRuleEmptyLetsNothing);
    for (int i = 1; i < K; ++i)
        if (r.storage[i - 1] == 0 && r.storage[i] == 0 && r.overflow[i] <= 0 && r.outflow[i] > 0) {
            std::ostringstream s;
            s << At(i + 1) << ": the empty pond lets out " << r.outflow[i] << " m3/s";
            ck.fail(kRuleEmptyLetsNothing, s.str());
            break;
        }

    // the channel: every step's inflow leaves downstream or over the weir
    double channelIn = 0, channelMisfit = 0;
    for (int i = 0; i < K; ++i) {
        const double wgt = (i == 0 || i == K - 1) ? 0.5 : 1.0;
        const double res = r.inflow[i] - r.down[i] - r.overflow[i];
        channelIn += wgt * r.inflow[i] * dt;
        channelMisfit += wgt * res * dt;
        if (std::abs(res) > kStepTolerance * r.inflow[i] + 3 * kFlowRoundingHalf) {
            std::ostringstream s;
            s << At(i + 1) << ": Qi " << r.inflow[i] << " - Qd " << r.down[i] << " - q " << r.overflow[i] << " = " << res;
            ck.fail(kRuleChannelBalance, s.str());
            break;
        }
    }
    if (std::abs(channelMisfit) > kRunTolerance * channelIn + K * dt * 3 * kFlowRoundingHalf) {
        std::ostringstream s;
        s << "in " << channelIn << " m3, downstream and over the weir " << channelIn - channelMisfit << " m3";
        ck.fail(kRuleChannelBalance, s.str());
    }

    // the pond: step by step, V(k) - V(k-1) = dt (q(k-1) + q(k) - Qo(k-1) - Qo(k)) / 2. Exempted,
    // each within its bound:
    //   - a step after one whose pond the routing takes as empty (its storage 0): the storage
    //     equation starts from that step's end alone, dropping its half of the earlier end's net
    //     inflow, at most dt |q - Qo| / 2 of that end;
    //   - a step the routing ends empty (its storage 0), held at the HWL (level at or above it),
    //     or, for a pond without outlets, held at the crest's volume after its peak: its end is
    //     fixed whatever the flows give, and the flows that jump within it leave at most half a
    //     step of the net inflows of its two ends, dt (|n(k-1)| + |n(k)|) / 2 (kFixedStepShare's
    //     rule of the first mode's balance check), plus, for the crest, what the pond held above
    //     the crest's volume at the step before.
    // Beside its bound each exempted step keeps the allowance of every step: the storage follows
    // the overflow of the balance's accepted trial, which lies within the balance's tolerance of
    // the kept (rounded) overflow, dt (kStepTolerance (Qi(k-1) + Qi(k)) + 2 rounding halves) / 2.
    const bool outlets = m.LatOutletPresent(1, 1) == kYesCode;
    const double hwl = m.PondHWL(1, 1), crest = m.WeirCrest(1, 1);
    int peak = 0;
    for (int i = 0; i < K; ++i)
        if (r.storage[i] >= r.storage[static_cast<std::size_t>(peak)]) peak = i;
    double pondIn = 0, cumulativeIn = 0, misfit = 0;
    for (int i = 0; i < K; ++i) {
        const double wgt = (i == 0 || i == K - 1) ? 0.5 : 1.0;
        pondIn += wgt * std::max(0.0, r.overflow[i]) * dt;
    }
    const double rounding = K * dt * 2 * kFlowRoundingHalf;
    for (int i = 1; i < K; ++i) {
        const double n0 = r.overflow[i - 1] - r.outflow[i - 1], n1 = r.overflow[i] - r.outflow[i];
        const double res = r.storage[i] - r.storage[i - 1] - dt * (n0 + n1) / 2;
        cumulativeIn += dt * (std::max(0.0, r.overflow[i - 1]) + std::max(0.0, r.overflow[i])) / 2;
        double bound = -1;
        if (r.storage[i - 1] == 0) bound = dt * std::abs(n0) / 2;
        const bool fixedEnd = r.storage[i] == 0 || (outlets && r.level[i] >= hwl) ||
                              (!outlets && i > peak && static_cast<float>(r.level[i]) == static_cast<float>(crest));
        if (fixedEnd) {
            bound = std::max(bound, 0.0) + dt * (std::abs(n0) + std::abs(n1)) / 2;
            if (!outlets && i > peak) bound += r.storage[i - 1];
        }
        if (bound >= 0) {
            const double slack = dt * (kStepTolerance * (r.inflow[i - 1] + r.inflow[i]) + 2 * kFlowRoundingHalf) / 2;
            if (std::abs(res) > bound + slack) {
                std::ostringstream s;
                s << At(i + 1) << ": storage " << r.storage[i - 1] << " -> " << r.storage[i] << " m3, level " << r.level[i]
                  << ", q " << r.overflow[i - 1] << " -> " << r.overflow[i] << ", Qo " << r.outflow[i - 1] << " -> "
                  << r.outflow[i] << ": " << res << " m3 beyond its bound " << bound << " and the step's allowance " << slack;
                ck.fail(kRuleExemptBound, s.str());
            }
            ck.rule(kRuleExemptBound);
            continue;
        }
        misfit += res;
        if (std::getenv("KELVO_LAT_TRACE") && (std::abs(res) > 0.01 || std::string(std::getenv("KELVO_LAT_TRACE")) == "all"))
            std::cout << "  " << At(i + 1) << " V " << r.storage[i - 1] << " -> " << r.storage[i] << " L " << r.level[i] << " q "
                      << r.overflow[i - 1] << " -> " << r.overflow[i] << " Qo " << r.outflow[i] << " Qi " << r.inflow[i]
                      << " res " << res << "\n";
        if (r.storage[i] > cumulativeIn * (1 + kRunTolerance) + rounding) {
            std::ostringstream s;
            s << At(i + 1) << ": stores " << r.storage[i] << " m3 of the " << cumulativeIn << " m3 come over the weir";
            ck.fail(kRuleStorageWithinOverflow, s.str());
            break;
        }
    }
    if (std::abs(misfit) > kRunTolerance * pondIn + rounding) {
        std::ostringstream s;
        s << "over the weir " << pondIn << " m3, the steps' storage misses " << misfit << " m3 (stored " << r.storage[K - 1]
          << ")";
        ck.fail(kRulePondBalance, s.str());
    }
    (void)plan;
}

// A weir whose crest stands above the channel's peak level all along takes nothing; and so does
// one the generator drew above the peak's normal depth in a uniform reach.
void CheckCrestAbove(Checker& ck, const LateralPlan& plan, const LatRun& r)
{
    bool above = !r.pointMax.empty();
    bool weir = false;
    for (std::size_t j = 0; j < r.pointMax.size(); ++j) {
        if (r.pointCrest[j] >= 999) continue;  // below the weir
        weir = true;
        above = above && r.pointMax[j] < r.pointCrest[j];
    }
    if (!(weir && above) && !plan.crestAbovePeak) return;
    ck.rule(kRuleCrestAbove);
    if (r.overflowMax != 0 || r.vmax != 0) {
        std::ostringstream s;
        s << (plan.crestAbovePeak ? "drawn above the peak's normal depth" : "the channel's peak below the crest everywhere")
          << ": Σqmax " << r.overflowMax << ", Vmax " << r.vmax;
        ck.fail(kRuleCrestAbove, s.str());
    }
}

// The inflow of each calculation step of a plan whose inflow is a flow series, the series times
// `scale` interpolated at the calculation pitch up to its end (empty for a rain inflow).
std::vector<double> StepInflows(const LateralPlan& p, double scale)
{
    std::vector<double> inflow;
    if (p.inflow == LatInflow::Rain || p.flows.size() < 2) return inflow;
    const double end = p.arrival * static_cast<double>(p.flows.size() - 1);
    for (double t = 0; t <= end + 1e-9; t += p.deltaT) {
        const double at = t / p.arrival;
        const std::size_t i = std::min(static_cast<std::size_t>(at), p.flows.size() - 2);
        inflow.push_back(scale * (p.flows[i] + (p.flows[i + 1] - p.flows[i]) * (at - static_cast<double>(i))));
    }
    return inflow;
}

// The independent calculation of the pond (tests/routing/lateralreference.h) for a plan it can
// take: a trapezoidal reach (single or by the trapezoid's points) whose crest runs with the bed,
// the inflow a flow series, the pond without outlets or with its square orifice and a spillway
// weir. Each step's inflow is the series interpolated at the calculation pitch, up to its end.
std::optional<reference::Run> ReferenceRun(const LateralPlan& p)
{
    if (p.section == LatSection::Compound || p.ownSlope || p.inflow == LatInflow::Rain) return std::nullopt;
    if (p.outlets && (p.circular || !p.spillwayWeir)) return std::nullopt;
    reference::Channel c;
    c.width = p.sections.front().B;
    c.roughness = p.roughness;
    c.slope = 1.0 / p.bedSlope;
    c.bed = p.bedLevel;
    c.alpha = p.velocityHead;
    c.pondBank = c.farBank = p.sideSlope;
    for (const LatSectionPlan& s : p.sections) c.widths.push_back({s.distance, s.B});
    reference::SideWeir w;
    w.length = p.weirLength;
    w.crest = p.crest;
    w.offset = p.sections.back().distance - p.weirLength;
    w.law = reference::WeirLaw::Case(p.coefCase);
    reference::Pond pond;
    for (int r = 1; r <= p.levelRows; ++r) {
        const double h = std::round((p.pondFloor + (p.pondTop - p.pondFloor) * (r - 1) / (p.levelRows - 1)) * 100) / 100;
        pond.table.push_back({h, std::round(p.pondArea * (1 + p.areaGrowth * (h - p.pondFloor)))});
    }
    if (p.outlets) {
        pond.openings.push_back({p.pondFloor, p.orifice, p.orifice, 0.6, 1.8, p.riverInfluence});
        pond.spillways.push_back({p.hwl, p.spillWidth, 1.8});
    }
    return reference::RouteLateralPond(c, w, pond, StepInflows(p, 1), p.deltaT * kSecondsPerMinute);
}

// Whether an entered start table puts the start section below the critical depth of its trapezoid
// at discharge q (m3/s), the table's level read linearly between its rows, as a table is read: no
// subcritical profile starts there.
bool StartsBelowCritical(const LateralPlan& p, double q)
{
    if (!p.startEntered || p.startTable.size() < 2 || !(q > 0)) return false;
    const double B = p.sections.front().B, side = p.sideSlope;
    auto critical = [&](double flow) {
        double lo = 0, hi = 100;
        for (int i = 0; i < 100; ++i) {
            const double y = (lo + hi) / 2, A = (B + side * y) * y, T = B + 2 * side * y;
            (flow * flow * T / (reference::kG * A * A * A) > 1 ? lo : hi) = y;
        }
        return hi;
    };
    for (std::size_t j = 1; j < p.startTable.size(); ++j) {
        const auto [h0, q0] = p.startTable[j - 1];
        const auto [h1, q1] = p.startTable[j];
        if (q > q1) continue;
        return h0 + (h1 - h0) * (q - q0) / (q1 - q0) - p.bedLevel < critical(q);
    }
    return false;
}

// The first inflow (m3/s) of the reference's steps at which an entered start table puts the start
// section below the critical depth: 0 when none does.
double SupercriticalStart(const LateralPlan& p, const std::vector<double>& inflow)
{
    for (double q : inflow)
        if (StartsBelowCritical(p, q)) return q;
    return 0;
}

// The step a refusal names by its time ("(555.0分)"), 0 when it names none.
int RefusedStep(const std::string& said, double deltaT)
{
    static const std::regex at(R"(\(([0-9.]+)分\))");
    std::smatch found;
    if (!std::regex_search(said, found, at) || !(deltaT > 0)) return 0;
    return static_cast<int>(std::lround(std::stod(found[1].str()) / deltaT)) + 1;
}

// The channel's inflow at step k of a run of the plan's flood times `scale`: the series's from
// the plan; the rain's as the program's runoff gave it (the routing's input, not its result).
double InflowAt(const LateralPlan& p, double scale, const Model& m, int k)
{
    if (k < 1) return 0;
    if (p.inflow == LatInflow::Rain) return k <= m.ChanInflowSeries.ubound(3) ? m.ChanInflowSeries(1, 1, k) : 0.0;
    const std::vector<double> inflow = StepInflows(p, scale);
    return static_cast<std::size_t>(k) <= inflow.size() ? inflow[static_cast<std::size_t>(k - 1)] : 0.0;
}

// The smallest flow an entered start table is read at: a thousandth of its first positive row's
// (m3/s); a step without channel inflow carries no more than the pond lets back, down to nothing.
double SmallestFlow(const LateralPlan& p)
{
    constexpr double kShareOfFirstRow = 1e-3;
    for (const auto& [h, q] : p.startTable)
        if (q > 0) return q * kShareOfFirstRow;
    return 0;
}

// What the window said of its refusal: the message that the overflow balance found no solution,
// where one of those it said is (a warning of the pond over its sill may come first), else the first.
std::string RefusalSaid(const std::vector<std::string>& said)
{
    for (const std::string& s : said)
        if (s.find(kNoSolutionSaid) != std::string::npos) return s;
    return said.empty() ? "" : said[0];
}

// Why a refusal of the plan's flood times `scale` stands, from the plan alone (empty: no reason):
// the message names the entered start table and that table starts a flow of the refused step below
// its critical depth (the step's inflow, or, a step without channel inflow, the smallest flows the
// pond's back-flow or the channel's emptying bring), or the channel chokes at the refused step's
// inflow (ChokesAt).
std::string RefusalReason(const LateralPlan& plan, double scale, const Model& m, const std::string& said)
{
    const int step = RefusedStep(said, plan.deltaT);
    const double qi = InflowAt(plan, scale, m, step);
    if (said.find(kStartTableNamed) != std::string::npos) {
        if (SupercriticalStart(plan, StepInflows(plan, scale)) > 0) return "the entered start table starts an inflow below its critical depth";
        if (StartsBelowCritical(plan, qi)) return "the entered start table starts the refused step's inflow below its critical depth";
        if (qi == 0 && StartsBelowCritical(plan, SmallestFlow(plan))) return "no channel inflow, the entered start table starts the smallest flows below their critical depth";
    }
    if (step > 0 && ChokesAt(plan, qi)) return "the channel chokes at the refused step's inflow";
    return "";
}

// A refused calculation (no solution of the overflow balance) has an independent reason: where
// the reference can take the plan, the reference too meets a step without a subcritical profile,
// or an entered start table starts a step below the critical depth; where it cannot (a compound
// section, the weir's own slope, a rain inflow, a round or opening outlet), a reason from the plan
// alone (RefusalReason).
void CheckRefusalReason(Checker& ck, const LateralPlan& plan, const Model& m, const std::string& said)
{
    if (!(m.NonConvergeCount > 0)) return;
    ck.rule(kRuleRefusalReason);
    const std::optional<reference::Run> ref = ReferenceRun(plan);
    if (!ref) {
        if (RefusalReason(plan, 1.0, m, said).empty())
            ck.fail(kRuleRefusalReason, "refused, and no reason from the plan (not judged by the reference): " + said);
        return;
    }
    std::vector<double> inflow;
    for (const reference::StepResult& s : ref->steps) inflow.push_back(s.inflow);
    if (ref->unsolvedSteps == 0 && !ref->nearCritical && SupercriticalStart(plan, inflow) == 0) {
        std::ostringstream s;
        s << "refused at " << m.RoutingResultStep * m.RoutedStepCount << " min; the reference routes every step (Fr max "
          << ref->froudeMax << ", peak overflow " << ref->overflowPeak << " m3/s)";
        ck.fail(kRuleRefusalReason, s.str());
    }
}

// A larger flood never gives a lower pond, a lower channel downstream or less to the river
// downstream; nor, where the river does not act on the outlets, a lower outflow from the pond. (Its
// peak overflow may be lower: a pond that fills sooner drowns the weir sooner.)
void CheckLarger(Checker& ck, const LateralPlan& plan, const LatRun& a, const LatRun& b)
{
    ck.rule(kRuleLargerFlood);
    struct Peak {
        const char* name;
        double before, after, digit;
        bool held;
    };
    const Peak peaks[] = {{"Hmax", a.hmax, b.hmax, kLevelDigit, true},
                          {"Homax", a.downLevelMax, b.downLevelMax, kLevelDigit, true},
                          {"Vmax", a.vmax, b.vmax, kVolumeDigit, true},
                          {"Qmax downstream", a.downRiverMax, b.downRiverMax, kFlowDigit, true},
                          {"Qomax", a.outletMax, b.outletMax, kFlowDigit, !plan.riverInfluence}};
    for (const Peak& p : peaks)
        if (p.held && p.after < p.before - p.digit) {
            std::ostringstream s;
            s << p.name << " " << p.before << " -> " << p.after << " under the flood x 1.1";
            ck.fail(kRuleLargerFlood, s.str());
        }
}

std::vector<std::string> TextsOf(const report::PageDocument& doc)
{
    std::vector<std::string> texts;
    for (std::size_t pg = 0; pg < doc.pages.size(); ++pg)
        for (const report::DrawOp& op : doc.pages[pg])
            if (const auto* t = std::get_if<report::TextOp>(&op)) texts.push_back("p." + std::to_string(pg + 1) + " " + t->text);
    return texts;
}

void CheckReport(Checker& ck, uint64_t seed, Model& m, const RunOptions& options)
{
    ck.rule(kRuleReportDrawn);
    fixture::ChooseWholeReport(m, false);
    m.CoverDateText = kCoverDate;
    m.CurStage = 1;
    m.CurPond = 1;
    const gui::QtTextMetrics metrics;
    NullProgress progress;
    auto drawn = gui::RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    if (!drawn || drawn->refused) {
        ck.fail(kRuleReportDrawn, "the whole report was not drawn");
        return;
    }
    const report::PageDocument& doc = drawn->doc;
    ck.rule(kRuleReportNumbers);
    for (const std::string& t : TextsOf(doc))
        if (PrintsNotANumber(t)) {
            ck.fail(kRuleReportNumbers, t);
            break;
        }
    for (const auto& c : testing::layoutcheck::Checks()) {
        const std::string rule = std::string("layout-") + c.name;
        ck.rule(rule.c_str());
        for (const std::string& f : testing::layoutcheck::RunCheck(c.name, doc, metrics)) ck.fail(rule, f);
    }
    if (options.crossCheck && testing::PdfToolsAvailable()) {
        const testing::WrittenPdf pdf(doc, "generated_lateral_" + std::to_string(seed), testing::Keep::File);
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

bool Write(Model& m, const std::string& path)
{
    ScriptedPrompt quiet;
    std::string p = path;
    return ProjectWrite(m, p, quiet).ok;
}

void Count(ProjectOutcome& out, const LatRun& r, const Model& m)
{
    ++out.ponds;
    const double top = m.LatOutletPresent(1, 1) == kYesCode ? m.PondHWL(1, 1) : m.WeirCrest(1, 1);
    if (r.overflowMax == 0) ++out.small;
    else if (r.hmax >= top - kLevelDigit) ++out.overtopped;
    else ++out.regulated;
}

struct LatOutcome {
    ProjectOutcome o;
    bool refused = false;
};

LatOutcome CheckLateral(uint64_t seed, const RunOptions& options)
{
    const LateralPlan plan = DrawLateral(seed);
    LatOutcome result;
    ProjectOutcome& out = result.o;
    out.seed = seed;
    Checker ck{out, {}};
    fixture::TempFolder folder;
    const std::string path = folder / "lateral.dat", original = folder / "original.dat";
    std::string why;
    {
        Model built;
        if (!FillLateral(built, plan, folder / "filling", 1.0, why) || !Write(built, path)) {
            ck.fail(kRuleOpens, why.empty() ? "the writer refused the project" : why);
            return result;
        }
        std::filesystem::copy_file(path, original);
    }

    ck.rule(kRuleOpens);
    Opened first = OpenAsTheUserDoes(path, plan.routing);
    if (!first.read) ck.fail(kRuleOpens, "開く did not open the project it wrote");
    out.said = first.said;
    ck.rule(kRuleRefusalSaysWhat);
    for (const std::string& s : first.said)
        if (!SaysWhatToChange(s)) ck.fail(kRuleRefusalSaysWhat, s);

    if (first.refused && first.read) CheckRefusalReason(ck, plan, first.win->m, RefusalSaid(first.said));
    if (!first.refused) {
        Model& m = first.win->m;
        const LatRun run = RunOf(m);
        Count(out, run, m);
        CheckValues(ck, plan, m, run);
        CheckCrestAbove(ck, plan, run);

        // saved by 上書き保存 and opened again
        ck.rule(kRuleReopen);
        first.win->prompt.events.clear();
        first.win->menu("mnuFileSave");
        // the save calculates again and says what the opening said
        if (Said(*first.win) != first.said) {
            ck.fail(kRuleReopen, "上書き保存 said: " + (Said(*first.win).empty() ? std::string("nothing") : Said(*first.win)[0]));
        } else {
            Opened second = OpenAsTheUserDoes(path, plan.routing);
            if (second.refused || second.said != first.said) {
                ck.fail(kRuleReopen, "the saved project did not open and calculate as before" +
                                         (second.said.empty() ? std::string() : ": " + second.said[0]));
            } else {
                const LatRun again = RunOf(second.win->m);
                if (!(again == run)) {
                    std::ostringstream s;
                    s << "steps " << run.steps << " -> " << again.steps << ", Hmax " << run.hmax << " -> " << again.hmax
                      << ", Σqmax " << run.overflowMax << " -> " << again.overflowMax << ", Vmax " << run.vmax << " -> "
                      << again.vmax;
                    ck.fail(kRuleReopen, s.str());
                }
            }
        }

        // the flood times 1.1
        {
            Model larger;
            const std::string largerPath = folder / "larger.dat";
            if (FillLateral(larger, plan, folder / "filling", kLargerFlood, why) && Write(larger, largerPath)) {
                Opened big = OpenAsTheUserDoes(largerPath, plan.routing);
                ck.rule(kRuleLargerRouted);
                // a refusal of the larger flood stands only for a reason from the plan alone
                const std::string said = RefusalSaid(big.said);
                if (!big.refused) CheckLarger(ck, plan, run, RunOf(big.win->m));
                else if (RefusalReason(plan, kLargerFlood, big.win->m, said).empty())
                    ck.fail(kRuleLargerRouted, "the flood x 1.1 was refused: " + said);
            }
        }
        CheckReport(ck, seed, m, options);
    }

    out.rulesChecked.assign(ck.checked.begin(), ck.checked.end());
    if ((!out.failures.empty() || first.refused) && !options.keepFolder.empty()) {
        std::filesystem::create_directories(options.keepFolder);
        out.keptAt = options.keepFolder + "/lateral_seed_" + std::to_string(seed) + ".kel";
        std::error_code ec;
        std::filesystem::copy_file(original, out.keptAt, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) out.keptAt.clear();
    }
    result.refused = first.refused;
    return result;
}

std::string KeepFolder()
{
    if (const char* keep = std::getenv("KELVO_LAT_KEEP")) return keep;
    return "generated-failures";
}

void Report(const ProjectOutcome& o, bool refused)
{
    if (!o.failures.empty() || refused) std::cout << DescribeLateral(DrawLateral(o.seed));
    for (const std::string& said : o.said) std::cout << "  said: " << said << "\n";
    for (const Failure& f : o.failures)
        ADD_FAILURE() << "lateral seed " << o.seed << " | " << f.rule << " | " << f.detail
                      << (o.keptAt.empty() ? "" : " | kept at " + o.keptAt);
}

// The suite's seeds: of 1 to 40, those whose projects calculate and hold every rule but the
// cross-check (the seeds left out fail one of the classes of tests/data/generated/README.txt or
// are refused by the calculation), and among them a few whose reports pass the cross-check too.
constexpr uint64_t kSuiteSeeds[] = {1, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 26, 27, 30, 31, 32, 33, 34, 35, 36, 39};
constexpr uint64_t kCrossCheckedSeeds[] = {3, 13, 22, 35};

TEST(GeneratedLateral, ASeedDrawsTheSameProjectEveryTime)
{
    for (uint64_t seed : {1u, 77u, 4242u}) EXPECT_EQ(DescribeLateral(DrawLateral(seed)), DescribeLateral(DrawLateral(seed)));
    EXPECT_NE(DescribeLateral(DrawLateral(1)), DescribeLateral(DrawLateral(2)));
}

TEST(GeneratedLateral, EveryRuleHoldsOnTheSuitesSeeds)
{
    RunOptions options;
    options.keepFolder = KeepFolder();
    std::vector<ProjectOutcome> outcomes;
    for (const uint64_t seed : kSuiteSeeds) {
        options.crossCheck = std::find(std::begin(kCrossCheckedSeeds), std::end(kCrossCheckedSeeds), seed) !=
                             std::end(kCrossCheckedSeeds);
        const LatOutcome r = CheckLateral(seed, options);
        outcomes.push_back(r.o);
        Report(r.o, r.refused);
        // these seeds calculate: a refusal is a project refused that was calculated before
        EXPECT_FALSE(r.refused) << "lateral seed " << seed << " was refused: " << (r.o.said.empty() ? "" : r.o.said[0]);
    }
    std::cout << Summarise(outcomes);
}

// A refusal's reasons from the plan alone: a channel narrowing to its weir's upstream end chokes
// where the start section holds less than the critical energy there, and not in a uniform reach;
// seed 40's entered start table (its first rows dry and read linearly) starts the smallest flows
// below their critical depth, not its flood's; the refused step is read from the message's time.
TEST(GeneratedLateral, ARefusalsReasonsComeFromThePlan)
{
    LateralPlan p;
    p.section = LatSection::Single;
    p.sideSlope = 0;
    p.bankHeight = 10;
    p.roughness = 0.03f;
    p.bedSlope = 1000;
    p.velocityHead = 1;
    p.sections = {{0, 10}, {30, 10}};
    EXPECT_FALSE(ChokesAt(p, 20));
    p.sections.back().B = 2;  // 20 m3/s: critical energy 3.3 m at 2 m, the start holds 1.7 m
    EXPECT_TRUE(ChokesAt(p, 20));
    EXPECT_FALSE(ChokesAt(p, 0));

    const LateralPlan kept = DrawLateral(40);
    ASSERT_TRUE(kept.startEntered);
    EXPECT_TRUE(StartsBelowCritical(kept, SmallestFlow(kept)));
    EXPECT_FALSE(StartsBelowCritical(kept, kept.peak));
    EXPECT_EQ(RefusedStep("横越流の不等流計算が収れんしませんでした(555.0分)。", 5), 112);
    EXPECT_EQ(RefusedStep("遊水池水位が堰敷高を超えました。", 5), 0);
}

// In a constant-rate reach the start section and the weir's downstream end are one place: every
// step gives them one level (seeds 16 and 187: the recession's small flow and the pond's back-flow
// ran supercritical at the start, and the march set the weir's end to its critical level alone).
TEST(GeneratedLateral, OnePlaceHasOneLevel)
{
    for (const uint64_t seed : {16u, 187u}) {
        const LateralPlan plan = DrawLateral(seed);
        ASSERT_EQ(plan.width, LatWidth::Constant);
        fixture::TempFolder folder;
        Model built;
        std::string why;
        const std::string path = folder / "lateral.dat";
        ASSERT_TRUE(FillLateral(built, plan, folder / "filling", 1.0, why) && Write(built, path)) << why;
        Opened o = OpenAsTheUserDoes(path, plan.routing);
        ASSERT_FALSE(o.refused) << seed;
        const Model& m = o.win->m;
        for (int k = 2; k <= m.CaseStepCount(1, 1, 1); ++k)
            ASSERT_EQ(m.ChanDownLevelSeries(1, 1, k), m.ChanLevelSeries(1, 1, k, 2)) << "seed " << seed << " step " << k;
    }
}

// The lateral projects kept under tests/data/generated are what their seeds draw and the writer
// writes: a seed named in README.txt still shows its fault.
TEST(GeneratedLateral, TheKeptProjectsAreTheirSeedsProjects)
{
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    for (const uint64_t seed : {2u, 6u, 28u, 40u, 73u}) {
        const std::string file = "lateral_seed_" + std::to_string(seed) + ".kel";
        fixture::TempFolder temp;
        Model m;
        std::string why;
        ASSERT_TRUE(FillLateral(m, DrawLateral(seed), temp / "filling", 1.0, why)) << why;
        const std::string path = temp / "drawn.dat";
        ASSERT_TRUE(Write(m, path)) << file;
        const std::string want = bytes(std::string(KELVO_TESTS_DIR) + "/data/generated/" + file);
        ASSERT_FALSE(want.empty()) << file;
        // the series a project names sits under the checkout's tests folder, wherever that is
        const std::regex checkout(R"([^"]*/tests/data/lateral/)");
        auto placed = [&](const std::string& text) { return std::regex_replace(text, checkout, "tests/data/lateral/"); };
        EXPECT_TRUE(placed(bytes(path)) == placed(want)) << file;
    }
}

// KELVO_LAT_PROJECTS=N [KELVO_LAT_SEED=S] [KELVO_LAT_CROSSCHECK=0]: a longer run.
TEST(GeneratedLateral, LongerRunFromTheEnvironment)
{
    const char* count = std::getenv("KELVO_LAT_PROJECTS");
    if (!count) GTEST_SKIP() << "KELVO_LAT_PROJECTS not set";
    const char* first = std::getenv("KELVO_LAT_SEED");
    const char* cross = std::getenv("KELVO_LAT_CROSSCHECK");
    const uint64_t seed = first ? std::strtoull(first, nullptr, 10) : 1000;
    RunOptions options;
    options.keepFolder = KeepFolder();
    options.crossCheck = !(cross && std::string(cross) == "0");
    std::vector<ProjectOutcome> outcomes;
    const int n = std::atoi(count);
    for (int i = 0; i < n; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const LatOutcome r = CheckLateral(seed + static_cast<uint64_t>(i), options);
        outcomes.push_back(r.o);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "lateral seed " << seed + static_cast<uint64_t>(i) << ": " << r.o.failures.size() << " failures"
                  << (r.refused ? ", refused" : r.o.said.empty() ? ", calculated" : ", calculated with a warning") << " in "
                  << s << " s\n";
        Report(r.o, r.refused);
        if ((i + 1) % 50 == 0) std::cout << Summarise(outcomes) << std::flush;
    }
    std::cout << Summarise(outcomes);
}

}  // namespace
}  // namespace kelvo::generated
