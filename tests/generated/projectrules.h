// The rules every generated project is held to, on the user's way: the project written by the
// program's writer, opened through the main window's 開く (its layout step and calculation
// included), its whole report drawn as 計算書全体 draws it, once with the final pond current and
// once with the first. Each rule that fails names the seed, and the project file is kept so that it
// can become a fixture. Needs a QApplication (the main window, the report fonts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "tests/generated/projectgen.h"

namespace kelvo::generated {

// The rules, by the names the summary counts them under.
inline constexpr const char* kRuleOpens = "opens";                     // 開く reads the project it wrote
inline constexpr const char* kRuleRefusalSaysWhat = "refusal-says-what-to-change";
inline constexpr const char* kRuleRefusalNamesPond = "refusal-names-its-pond";  // a case's refusal in a network
inline constexpr const char* kRuleFinite = "finite-and-not-negative";  // no NaN, Inf, negative flow or storage
inline constexpr const char* kRulePeakOut = "peak-out-within-peak-in";  // a level pool without river or pump
inline constexpr const char* kRuleHandedDown = "outflow-handed-down";   // every m3 an emptied pond held leaves it
inline constexpr const char* kRuleReopen = "same-after-save-and-reopen";
inline constexpr const char* kRuleLargerFlood = "larger-flood-not-lower";
inline constexpr const char* kRuleTable = "table-agrees-with-direct";  // ponds that stay below their crest
inline constexpr const char* kRuleTableOverCrest = "table-agrees-with-direct-over-the-crest";
inline constexpr const char* kRuleReportDrawn = "report-drawn";
inline constexpr const char* kRuleReportSame = "report-same-whichever-pond-current";
inline constexpr const char* kRuleReportNumbers = "report-prints-numbers";  // no inf or nan printed
// in - out - stored of every case and tank, from the kept series by the trapezoid, step by step
inline constexpr const char* kRuleStepBalance = "balance-from-the-kept-series";
inline constexpr const char* kRuleReportReopen = "report-same-after-save-and-reopen";  // every page's text
inline constexpr const char* kRuleTableAddsUp = "routing-table-adds-up";     // a printed table's columns agree
inline constexpr const char* kRuleRefusalReason = "refused-only-for-a-reason";  // the plan says why
inline constexpr const char* kRuleFieldRange = "value-within-its-field";     // width, sign of a printed cell
// the layout check's checks are counted as "layout-<check>", the cross-check's as "crosscheck-<check>"

struct Failure {
    std::string rule;
    std::string detail;
};

struct ProjectOutcome {
    uint64_t seed = 0;
    Limits limits;
    std::vector<Failure> failures;
    std::vector<std::string> rulesChecked;  // every rule applied to this project
    std::vector<std::string> said;          // what the opening and the calculation told the user
    std::vector<std::string> reasons;       // for each refusal: why the plan could not be routed
    int ponds = 0, overtopped = 0, regulated = 0, small = 0;
    std::string keptAt;                     // the project file kept for a failure
    std::map<std::string, double> seconds;  // the time each part of the run took
};

// What the run of one project covers beyond the rules that are always checked.
struct RunOptions {
    bool crossCheck = true;     // write the report to PDF and read it back for the cross-check
    std::string keepFolder;     // a failing or refused project's file is copied here ("" keeps none)
};

// One body of water over the routed steps, as the calculation kept it: what enters, what leaves
// (to downstream and into the ground), the storage, the surface area and the level, step by step.
struct WaterSeries {
    std::string name;
    std::vector<double> in, out, storage, area, level;  // m3/s, m3, m2, m
    std::vector<bool> apart;  // steps left out (a two-tank pond's tanks while they are one body)
    double top = 0;           // the level the routing holds the body at (0: none, its largest storage)
    bool roundedOutflow = false;  // the storage follows the outflow before its rounding
};

// The rule kRuleStepBalance on one body with steps of `dt` seconds: what is wrong, or nothing.
std::optional<std::string> StepBalanceFault(const WaterSeries& w, double dt);

// The rules kRuleTableAddsUp and kRuleFieldRange on the routing and per-outlet tables of a drawn
// report, flows printed `flowWidth` characters wide.
std::vector<Failure> PrintedTableFaults(const ProjectPlan& plan, const report::PageDocument& doc,
                                        std::size_t flowWidth);

// A text holding "inf" or "nan" (any case) as a word of its own: what a stream prints for a value
// that is not finite.
bool PrintsNotANumber(const std::string& text);

// Generates seed `seed` within `limits` and checks every rule on it.
ProjectOutcome CheckProject(uint64_t seed, const Limits& limits, const RunOptions& options);
// The same with the project drawn already.
ProjectOutcome CheckProject(const ProjectPlan& plan, const RunOptions& options);

// The summary of a run: the rules checked and the failures by rule, the first seed of each, the
// messages the calculation gave by their text, and how the ponds came out.
std::string Summarise(const std::vector<ProjectOutcome>& outcomes);

}  // namespace kelvo::generated
