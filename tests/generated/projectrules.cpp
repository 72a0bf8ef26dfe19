// The rules every generated project is held to (see projectrules.h).
#include "tests/generated/projectrules.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include "app/results/mainprint.h"
#include "core/files/projectwrite.h"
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

constexpr int kSpillwaySlot = 11;
constexpr double kSecondsPerMinute = 60;
// The last printed digit of a level (m) and of a flow (m3/s): a larger flood may give the same
// rounded peak, never one a digit lower.
constexpr double kLevelDigit = 1e-3;
constexpr double kFlowDigit = 1e-4;
// The table routing against the direct: each lies within 1 mm (direct) and 2.5 mm (table) of the
// independent level pool on the peak level and within 0.5 % on the peak outflow, so the two may
// differ by the sum, plus the last digit of a rounded flow.
constexpr double kTableLevelAllowance = 0.001 + 0.0025;  // m
constexpr double kTableFlowShare = 0.005 + 0.005;
// The two methods start from different ponds: the table routing's pond starts at facility 1's sill
// holding the storage below it (its table begins there), the direct routing's at its floor holding
// nothing, gathering that water first. Where the sill stands above the floor (a circle computed as
// the square of its area has its sill D (1/2 - sqrt(pi)/4) above the circle's invert) the table's
// peak stands higher by at most that height (the storage below the sill over an area no smaller
// above it), and its peak outflow higher by at most the share a weir's H^1.5, the steepest of the
// outlets' laws, gains over that height on its head above the sill.
constexpr double kSteepestHeadExponent = 1.5;
// Over the crest the two are specified to differ: the direct routing holds the pond at the HWL, its
// spillway passing what the pond cannot hold; the table routing lets it rise over the rim as its
// level-discharge-storage table has it, the spillway's weir on its whole head and the rim's
// overflow C2 x perimeter x (H - HWL)^1.5 besides. The direct's peak then stands at the HWL (its
// held level, within a printed digit), the table's no higher than the head over the HWL at which
// the rim alone passes the pond's peak inflow (a level pool's outflow never exceeds its peak
// inflow); the table's peak outflow is no more than the direct's, which passes its inflow while
// held (the water the table stores over the HWL only delays its own), and at least what the rim
// passes at the table's peak level.
constexpr double kRimExponent = 1.5;
// A pond hands down at most what entered it: the balance check's share of the inflow volume, and
// half the last digit of each step's rounded outflow (the rounding bound of the balance check).
constexpr double kHandedDownShare = kBalanceTolerance;
constexpr double kRoundedFlowHalf = 0.5e-4;  // m3/s
constexpr const char* kCoverDate = "2026/12/31";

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

// Opens `path` as 開く does in a program whose settings route by `routing`; the window lays the
// network out and calculates it.
Opened OpenAsTheUserDoes(const std::string& path, int16_t routing)
{
    Opened o;
    o.win = std::make_unique<gui::windowtest::Window>();
    gui::windowtest::Window& win = *o.win;
    win.m.RoutingOption = routing;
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
                if (b.level < a.level - kLevelDigit || b.outflow < a.outflow - kFlowDigit) {
                    std::ostringstream s;
                    s << "pond " << PondName(st, p) << " case " << c + 1 << ": Hmax " << a.level << " -> " << b.level
                      << ", Qomax " << a.outflow << " -> " << b.outflow << " under the rain x 1.1";
                    ck.fail(kRuleLargerFlood, s.str());
                }
            }
    }
}

void CheckTableAgainstDirect(Checker& ck, const ProjectPlan& plan, const Model& tableModel, const Run& direct,
                             const Run& table)
{
    ck.rule(kRuleTable);
    const std::vector<bool> free = InflowWithoutChoice(plan);
    for (std::size_t st = 0; st < direct.size(); ++st) {
        if (!free[st]) continue;
        for (std::size_t p = 0; p < direct[st].size(); ++p) {
            if (!RoutedThroughTable(tableModel, static_cast<int>(st) + 1, static_cast<int>(p) + 1)) continue;
            for (std::size_t c = 0; c < direct[st][p].cases.size(); ++c) {
                const CaseRun& a = direct[st][p].cases[c];
                const CaseRun& b = table[st][p].cases[c];
                const double hwl = 10.0 + plan.stages[st][p].depth;
                const char* rule = std::max(a.level, b.level) >= hwl - kLevelDigit ? kRuleTableOverCrest : kRuleTable;
                ck.rule(rule);
                const int ist = static_cast<int>(st) + 1, ip = static_cast<int>(p) + 1, ic = static_cast<int>(c) + 1;
                const double sill = tableModel.OutletRtLevel(ist, ip, 1, ic);
                const double startRise = std::max(0.0, sill - tableModel.HvUsedH(ist, ip, 1));
                const double head = std::max(a.level - sill, startRise);
                const double startFlowShare = head > 0 ? std::pow(1 + startRise / head, kSteepestHeadExponent) - 1 : 0.0;
                const double flowAllowed = kTableFlowShare * std::max(a.outflow, b.outflow) + kFlowDigit;
                bool agree = false;
                if (rule == kRuleTable) {
                    agree = b.level >= a.level - kTableLevelAllowance && b.level <= a.level + startRise + kTableLevelAllowance &&
                            b.outflow >= a.outflow - flowAllowed &&
                            b.outflow <= a.outflow * (1 + startFlowShare) + flowAllowed;
                } else {
                    const double rimPass = tableModel.OutletC2(ist, ip, kSpillwaySlot, ic) * tableModel.PondCircumference(ist, ip);
                    const double rimRise = rimPass > 0 ? std::pow(table[st][p].inflowPeak / rimPass, 1 / kRimExponent) : 0.0;
                    const double rimAtPeak = rimPass * std::pow(std::max(0.0, b.level - hwl), kRimExponent);
                    agree = a.level <= hwl + kLevelDigit && b.level >= a.level - kTableLevelAllowance &&
                            b.level <= std::max(a.level, hwl) + rimRise + startRise + kTableLevelAllowance &&
                            b.outflow <= a.outflow * (1 + startFlowShare) + flowAllowed &&
                            b.outflow >= rimAtPeak * (1 - kTableFlowShare) - kFlowDigit;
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
    Opened first = OpenAsTheUserDoes(path, plan.routing);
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

        // saved by 全データ上書き保存 and opened again
        watch.emplace(out.seconds["reopen"]);
        ck.rule(kRuleReopen);
        const std::string again = path;
        first.win->prompt.events.clear();
        first.win->menu("mnuFileSave");
        if (!first.win->prompt.events.empty()) {
            ck.fail(kRuleReopen, "全データ上書き保存 said: " + first.win->prompt.events[0].text);
        } else {
            Opened second = OpenAsTheUserDoes(again, plan.routing);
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
                else for (std::size_t st = 0; st < run.size(); ++st)
                    for (std::size_t p = 0; p < run[st].size(); ++p)
                        if (!(reopened[st][p] == run[st][p])) {
                            std::ostringstream s;
                            s << "pond " << PondName(st, p) << ": steps " << run[st][p].steps << " -> "
                              << reopened[st][p].steps << ", Hmax " << run[st][p].cases[0].level << " -> "
                              << reopened[st][p].cases[0].level << ", Qomax " << run[st][p].cases[0].outflow << " -> "
                              << reopened[st][p].cases[0].outflow;
                            ck.fail(kRuleReopen, s.str());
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
                Opened big = OpenAsTheUserDoes(largerPath, plan.routing);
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
        if (!plan.guideline) {
            const int16_t other = plan.routing == kRoutingDirect ? kRoutingTable : kRoutingDirect;
            Opened alt = OpenAsTheUserDoes(original, other);
            if (alt.read && alt.said.empty()) {
                const Run altRun = RunOf(alt.win->m);
                if (!SameCases(altRun, run)) ck.fail(kRuleTable, "the other routing's network differs");
                else if (plan.routing == kRoutingDirect) CheckTableAgainstDirect(ck, plan, alt.win->m, run, altRun);
                else CheckTableAgainstDirect(ck, plan, m, altRun, run);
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
    std::map<std::string, int> said;
    std::map<std::string, uint64_t> saidFirst;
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
    return s.str();
}

}  // namespace kelvo::generated
