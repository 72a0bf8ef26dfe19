// Damaged files that their readers accept, taken on to the printed report: each is opened as the
// program opens its kind, calculated, and the whole design report (every item, every pond, the
// report choice's start-up settings) drawn in the preview to the recording canvas. Every run either
// refuses with a message or draws a bounded report, within a time limit, and nothing throws.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "core/calc/network.h"
#include "core/files/atomicfile.h"
#include "core/files/optionfile.h"
#include "core/files/printersettings.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/filechooser.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "printframe/kprinter.h"
#include "printframe/zprintout.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/reportpages.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "report/print/reportcheck.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/files/resultdamage.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

constexpr int kPageLimit = 5000;
constexpr double kSecondsLimit = 20.0;

// The preview's output without devices.
class QuietOutput : public PrintOutput {
public:
    std::vector<std::string> printerNames() const override { return {"Office"}; }
    bool acceptsLandscape(const std::string&) const override { return true; }
    bool printPages(const report::PageDocument&, const std::string&, int, int, std::string*) override { return true; }
    bool copyPage(const report::PageDocument&, int, std::string*) override { return true; }
    bool writePdf(const report::PageDocument&, const std::string&, std::string*) override { return true; }
    bool writePrinterSettings(const Model& m, std::string* error) override
    {
        return PrinterSettingsWrite(m, m.DataFolder, error);
    }
    const report::TextMetrics& metrics() const override { return metrics_; }

private:
    report::FixedPitchMetrics metrics_;
};

struct Outcome {
    bool read = false;        // the reader accepted the file
    bool calculated = false;  // the calculation ended without refusing
    int pages = 0;
    std::string texts;        // the texts of the pages drawn, one a line
    std::string problem;      // empty when the run was sound
    std::vector<std::string> said;
    bool refused = false;     // a page refused itself, or the guard of the graphs' axes: the last said is why
};

std::string Said(const ScriptedPrompt& prompt)
{
    std::string all;
    for (const auto& e : prompt.events) all += e.text + "\n";
    return all;
}

// How the report is reached: through the report choice and the print frame, each with its check of
// the project (MainReportRefusal); through both with the checks skipped, going on as they do once the
// check has passed; or without them, the page procedures called directly as the main window's result
// views call them. Without the checks the pages meet whatever the file holds.
enum class Gate { Kept, Skipped, PagesOnly };

// What is drawn: the whole report as the report choice's preview asks for it, or a result view of
// PreviewKind (1 the evaluation diagram, 2 the level-area-volume graph, 3 the flood-control graph, 4
// the inflow-outflow graph, 6 the result values).
constexpr int16_t kChoicePreview = -1;
constexpr int16_t kResultViews[] = {1, 2, 3, 4, 6};

// Draws `view` of the project `m` on the recording canvas through the page procedures, with every
// item and pond chosen: the whole report through the dispatcher, a graph after the dispatcher's
// preparation as the main window's views draw it (the result values, which only the print frame
// draws, are the preparation alone); the page count goes to `run`. The print frame's message when
// a page refused itself.
std::optional<std::string> DrawPagesDirectly(Model& m, int16_t view, Outcome& run)
{
    m.PrintJobKind = kPrintJobMainReport;
    m.ResultPrintOn = kYesCode;
    m.OrificeCaseMode = 1;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kYesCode;
    for (int st = 1; st <= kMaxStages; ++st)
        for (int p = 1; p <= kMaxPondsPerStage; ++p) m.PrintPondSelect(st, p) = kYesCode;
    report::FixedPitchMetrics metrics;
    report::RecordingCanvas canvas(metrics);
    canvas.setPageLimit(report::kReportPagesAsked, [] { return false; });
    report::PagePrinter pp(canvas, m);
    pp.setPageGeometry();
    NullProgress progress;
    const report::PageProcedures& pages = report::ReportPages();
    const std::optional<std::string> refused = report::DrawOrRefuse([&] {
        try {
            if (view == 1) {
                pages.PrintEvaluationDiagram(pp, m.UsedSlotMin, m.UsedSlotMax);
                pages.PrintEvaluationValues(pp);
                return;
            }
            if (view == kChoicePreview) {
                report::PrintDispatch(pp, pages, report::kDispatchDraw, progress);
                return;
            }
            report::PrepareMainReport(pp, pages, progress);
            const int st = m.CurStage, p = m.CurPond;
            if (view == 2) pages.PrintHVGraph(pp, 0, 0);
            if (view == 3) {
                m.PrintLoopLimit = static_cast<int16_t>(
                    IsLateralPond(m, st, p) ? (m.LatOutletPresent.get(st, p) == 1 ? 7 : 6) : report::PondGraphCurves(m, st, p));
                pages.PrintRainLevelFlowGraph(pp, 0);
            }
            if (view == 4) pages.PrintInflowOutflowGraph(pp);
        } catch (const report::ReportStopped&) {
            // the pages drawn until the page limit stay
        }
    });
    canvas.endDoc();
    run.pages = canvas.pageCount();
    return refused;
}

// How a run goes: the way to the pages, what is drawn, and whether the project is calculated first
// (else its pages are drawn from the values and stored results as read).
struct Walk {
    Gate gate = Gate::Kept;
    int16_t view = kChoicePreview;
    bool calculate = true;
};

// Calculates the opened project `m` (as `walk` asks), then draws `walk.view` through `walk.gate`: by
// the report choice with every item and every pond chosen and the print frame's preview, or
// directly.
void CalculateAndPrint(Model& m, ScriptedPrompt& prompt, Outcome& run, const Walk& walk = {})
{
    const Gate gate = walk.gate;
    const int16_t view = walk.view;
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::string> refusal;
    try {
        NullCalcView calcView;
        if (walk.calculate) MainCalc(m, calcView, kCalcAll, prompt);
        run.calculated = m.ReadStatus == kReadStatusOk;
    } catch (const std::exception& e) {
        run.problem = std::string("exception in the calculation: ") + e.what();
    }
    if (gate == Gate::PagesOnly && run.problem.empty()) {
        try {
            refusal = DrawPagesDirectly(m, view, run);
        } catch (const std::exception& e) {
            run.problem = std::string("exception: ") + e.what();
        }
    } else if (run.problem.empty()) {
        try {
            const std::size_t told = prompt.events.size();
            ReportChoiceHooks hooks;
            hooks.readPrinterSettings = [](Model& model) { PrinterSettingsRead(model, model.DataFolder); };
            const bool lateral = m.ProductMode == kProductLateral;
            ReportChoice choice(m, prompt, report::AvailableMainItems(report::ReportPages(), lateral), hooks);
            if (gate == Gate::Skipped || choice.mayOpen()) {
                choice.open();
                choice.selectAll();
                choice.confirm();
                choice.preview();
                m.PreviewMode = 1;  // the preview on show
                if (view != kChoicePreview) m.PreviewKind = view;
                QuietOutput output;
                ScriptedFileChooser files;
                NullProgress progress;
                KPrinter printer(m, prompt, files, output, report::ReportPages(), progress);
                if (gate == Gate::Skipped || printer.load()) {
                    printer.activate();
                    run.pages = printer.pageCount();
                    for (const auto& page : printer.document().pages)
                        for (const report::DrawOp& op : page)
                            if (const auto* t = std::get_if<report::TextOp>(&op)) run.texts += t->text + "\n";
                }
            }
            if (run.pages == 0 && prompt.events.size() == told) run.problem = "no page and no message";
        } catch (const report::PageRefused& refused) {
            // Past the checks, the report choice and the preview work out the graphs' axes from the
            // pond before any page is drawn; their guard refuses there. The program never gets
            // there with a project the check refuses.
            if (gate == Gate::Skipped) refusal = refused.what();
            else run.problem = std::string("exception: ") + refused.what();
        } catch (const std::exception& e) {
            run.problem = std::string("exception: ") + e.what();
        }
    }
    if (run.pages > kPageLimit) run.problem = std::to_string(run.pages) + " pages";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > kSecondsLimit) run.problem += " took " + std::to_string(seconds) + " s";
    for (const auto& e : prompt.events) run.said.push_back(e.text);
    if (refusal) run.said.push_back(*refusal);
    run.refused = refusal.has_value();
}

// A project or pond file opened as 開く opens it into the main window of product mode `mode`.
// Opens `path` into `m` as the main window of product mode `mode` opens a project: whether the
// reader accepted it; a refusal's messages go to `run.said`, and a refusal without any, or an
// exception, to `run.problem`. On success `path` is the reader's path after the read.
bool OpenAsTheMainWindow(Model& m, std::string& path, const fixture::TempFolder& folder, int16_t mode,
                         ScriptedPrompt& prompt, Outcome& run)
{
    m.ProductMode = mode;
    m.DataFolder = folder / "data";
    fs::create_directories(m.DataFolder + "/SystemData");
    OptionDefaults(m);
    m.JobKind = kJobProject;
    m.PrintJobKind = kPrintJobMainReport;
    m.PrintJobSubKind = 1;
    m.InputOrigin = 1;
    m.ReadStatus = kReadStatusOk;
    m.CurStage = 1;
    m.CurPond = 1;
    m.StageCombinedFlag(1) = kFlagOn;
    OptionSetZero(m);
    OptionNewSet(m, kOptionAfterStartup);
    try {
        if (ProjectRead(m, path, 2, prompt) != ReadOutcome::Read) {
            if (prompt.events.empty()) run.problem = "refused to read without a message";
            run.said.push_back(Said(prompt));
            return false;
        }
    } catch (const std::exception& e) {
        run.problem = std::string("exception in the read: ") + e.what();
        return false;
    }
    return true;
}

Outcome OpenCalculateAndPrint(const std::string& path, const fixture::TempFolder& folder, int16_t mode,
                              const Walk& walk = {})
{
    Outcome run;
    auto model = std::make_unique<Model>();
    Model& m = *model;
    ScriptedPrompt prompt;
    std::string read = path;
    if (!OpenAsTheMainWindow(m, read, folder, mode, prompt, run)) return run;
    run.read = true;
    m.DataFileName = read;
    m.JobKind = kJobNetwork;
    const int last = m.stageBound();
    m.CurStage = static_cast<int16_t>(last);
    m.CurPond = 1;
    if (mode == kProductLateral && m.PondFacilityClass(1, 1) == kCodeUnset) m.PondFacilityClass(1, 1) = kFacilityClassStorage;
    CalculateAndPrint(m, prompt, run, walk);
    return run;
}

std::vector<fs::path> FilesIn(const char* folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(KELVO_TEST_DATA) / "damaged" / folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs `walk` in a child process whose address space may grow by kChildMemoryBytes over the test's
// (no limit under AddressSanitizer, which reserves its shadow memory up front), within
// kChildSeconds: the child's outcome as it told it, or the problem of a child that did not finish.
constexpr rlim_t kChildMemoryBytes = rlim_t{2} << 30;
constexpr unsigned kChildSeconds = 60;

Outcome InChild(const std::function<Outcome()>& walk)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        Outcome failed;
        failed.problem = "no pipe";
        return failed;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        Outcome failed;
        failed.problem = "no child";
        return failed;
    }
    if (child == 0) {
        close(pipeEnds[0]);
#if !defined(__SANITIZE_ADDRESS__)
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        const rlimit limit{now + kChildMemoryBytes, now + kChildMemoryBytes};
        setrlimit(RLIMIT_AS, &limit);
#endif
        alarm(kChildSeconds);
        Outcome run;
        try {
            run = walk();
        } catch (const std::exception& e) {
            run.problem = std::string("exception: ") + e.what();
        }
        // the problem, whether it read, whether a page refused, the page count, then the last thing said
        const std::string told = run.problem + '\0' + (run.read ? "1" : "0") + '\0' + (run.refused ? "1" : "0") +
                                 '\0' + std::to_string(run.pages) + '\0' +
                                 (run.said.empty() ? std::string() : run.said.back());
        for (std::size_t at = 0; at < told.size();) {
            const ssize_t n = write(pipeEnds[1], told.data() + at, told.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        told.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    Outcome run;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.problem = WIFSIGNALED(status) ? "the child ended by signal " + std::to_string(WTERMSIG(status))
                                          : "the child ended with " + std::to_string(WEXITSTATUS(status));
        return run;
    }
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t to = told.find('\0', from);
        parts.push_back(told.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) break;
        from = to + 1;
    }
    if (parts.size() != 5) {
        Outcome failed;
        failed.problem = "the child told nothing";
        return failed;
    }
    run.problem = parts[0];
    run.read = parts[1] == "1";
    run.refused = parts[2] == "1";
    run.pages = std::stoi(parts[3]);
    if (!parts[4].empty()) run.said.push_back(parts[4]);
    return run;
}

// The ponds the second mode's screens saved print their whole report.
TEST(DamagedReports, SoundSecondModePondsPrintTheirReport)
{
    for (const char* name : {"constant_series.dat", "irregular_rain.dat"}) {
        fixture::TempFolder folder;
        const Outcome run =
            OpenCalculateAndPrint(std::string(KELVO_TEST_DATA) + "/lateral/" + name, folder, kProductLateral);
        EXPECT_EQ(run.problem, "") << name;
        EXPECT_TRUE(run.calculated) << name;
        EXPECT_GT(run.pages, 5) << name << "\n" << testing::PrintToString(run.said);
    }
}

// Damaged files of each product mode that their readers accept (tests/data/damaged/): the last stage
// without a pond, counts and pitches beyond every table (flood arrival times of 3e8 min and more,
// recorded rain at a pitch of 0.0001 min, Δt 0.0001, a print pitch of 327680, a channel reach whose
// ends are swapped, a width-rule count of 2^31 − 1). Each is refused by the print frame with a
// message naming what is wrong, or prints a bounded report.
TEST(DamagedReports, AcceptedDamagedFilesAreRefusedOrPrintABoundedReport)
{
    struct Folder {
        const char* name;
        int16_t mode;
    };
    for (const Folder& f : {Folder{"first", kProductNetwork}, Folder{"second", kProductLateral}})
        for (const fs::path& file : FilesIn(f.name)) {
            fixture::TempFolder folder;
            const Outcome run = OpenCalculateAndPrint(file.string(), folder, f.mode);
            const std::string at = std::string(f.name) + "/" + file.filename().string();
            EXPECT_EQ(run.problem, "") << at << "\n" << testing::PrintToString(run.said);
            if (run.read && run.pages == 0) {
                ASSERT_FALSE(run.said.empty()) << at;
                EXPECT_NE(run.said.back().find("印刷できません"), std::string::npos) << at << "\n" << run.said.back();
            }
        }
}

// Second-mode ponds holding a channel value no screen accepts (tests/data/lateral/hostile/), whose
// calculation meets values that are not finite. A bottom width or a side slope of 3.4E+38 or a series
// value of -1E+308 let the calculation finish: the report shows no page and the print frame says why
// it cannot print. A bed-slope denominator of -1 or a distance of -1E+308 stop the calculation, which
// says so: nothing is printed. No text of any page holds an infinity or a NaN.
TEST(DamagedReports, PondsWhoseResultsAreNotFinitePrintNothingOfThem)
{
    struct Case {
        const char* file;
        bool refusedByThePrintFrame;
    };
    const Case cases[] = {
        {"lateral_section_width_3.4e38.dat", true},
        {"lateral_side_slope_3.4e38.dat", true},
        {"lateral_series_line57_field13_-1e308.dat", true},
        {"lateral_bed_slope_-1.dat", false},
        {"lateral_section_distance_-1e308.dat", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fixture::TempFolder folder;
        const fs::path file = fs::path(KELVO_TEST_DATA) / "lateral" / "hostile" / c.file;
        ASSERT_TRUE(fs::exists(file));
        const Outcome run = OpenCalculateAndPrint(file.string(), folder, kProductLateral);
        EXPECT_EQ(run.problem, "") << testing::PrintToString(run.said);
        EXPECT_FALSE(report::HoldsNonFiniteNumber(run.texts)) << run.texts;
        ASSERT_FALSE(run.said.empty());
        if (c.refusedByThePrintFrame) {
            EXPECT_EQ(run.pages, 0) << run.texts;
            EXPECT_NE(run.said.back().find("印刷できません"), std::string::npos) << run.said.back();
        } else {
            EXPECT_EQ(run.texts, "");
        }
    }
}

// The same files, and the second mode's ponds whose channel values no screen accepts, with the
// print frame's check of the project skipped: through the report choice and the preview as they go
// on once the check has passed, and through the page procedures directly, for the whole report and
// each result view, after the calculation and from the project as read (its stored results, which
// the calculation has not judged again). The pages meet what the files hold (a step of 0.0001 min,
// a print pitch of 327680, a level table without rows, a last stage without ponds, arrival times of
// 3e8 min and more, which would ask for tables of 4 to 41 GB) and guard their own indices and
// counts. Each run goes in a child whose memory may grow by 2 GB at most: no page throws anything
// but PageRefused, none asks for memory beyond the bound, and every run either refuses with the
// print frame's message or draws a bounded report in its time.
TEST(DamagedReports, PagesGuardThemselvesWithoutThePrintFramesCheck)
{
    struct Folder {
        const char* name;
        int16_t mode;
    };
    const Folder folders[] = {{"damaged/first", kProductNetwork},
                              {"damaged/second", kProductLateral},
                              {"lateral/hostile", kProductLateral}};
    std::vector<int16_t> views = {kChoicePreview};
    views.insert(views.end(), std::begin(kResultViews), std::end(kResultViews));
    int refused = 0;
    for (const Folder& f : folders)
        for (const auto& entry : fs::directory_iterator(fs::path(KELVO_TEST_DATA) / f.name))
            for (const bool calculate : {true, false})
                for (const Gate gate : {Gate::Skipped, Gate::PagesOnly})
                    for (const int16_t view : views) {
                        const std::string at = std::string(f.name) + "/" + entry.path().filename().string() +
                                               " view " + std::to_string(view) +
                                               (gate == Gate::PagesOnly ? ", pages only" : "") +
                                               (calculate ? "" : ", as read");
                        const Outcome run = InChild([&] {
                            fixture::TempFolder folder;
                            return OpenCalculateAndPrint(entry.path().string(), folder, f.mode, {gate, view, calculate});
                        });
                        EXPECT_EQ(run.problem, "") << at << "\n" << testing::PrintToString(run.said);
                        if (run.refused) {
                            ++refused;
                            EXPECT_NE(run.said.back().find("印刷できません"), std::string::npos)
                                << at << "\n" << run.said.back();
                        }
                    }
    // the guards are met: pages of the damaged files refuse themselves
    EXPECT_GT(refused, 0);
}

// Damaged printer-settings files beside a sound project (a count of -32768, a font scale of
// 100000, a font name of a million bytes): the report prints, within its time limit.
TEST(DamagedReports, DamagedPrinterSettingsLeaveTheReportPrintable)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::path& file : FilesIn("printer")) files.emplace_back(file.filename(), *ReadWholeFile(file));
    files.emplace_back("long font name",
                       "\"Office\",\"" + std::string(1000000, 'M') + "\",\"\",\"\",1,1,1,0.926,1,1\r\n");
    for (const auto& [name, bytes] : files) {
        fixture::TempFolder folder;
        fs::create_directories(folder / "data/SystemData");
        ASSERT_TRUE(WriteFileAtomically(PrinterSettingsPath(folder / "data"), bytes));
        const Outcome run =
            OpenCalculateAndPrint(std::string(KELVO_TEST_DATA) + "/lateral/constant_series.dat", folder, kProductLateral);
        EXPECT_EQ(run.problem, "") << name;
        EXPECT_GT(run.pages, 5) << name << "\n" << testing::PrintToString(run.said);
    }
}

// The corpus of damaged copies of `bytes`: truncations at evenly spread places, then single bytes
// replaced by bytes that matter to the readers (digits, signs, separators, quotes, line ends, a
// lead byte of the code page), at places drawn from a fixed seed.
std::vector<std::string> DamagedCopies(const std::string& bytes, int truncations, int flips, unsigned seed)
{
    std::vector<std::string> copies;
    for (int k = 1; k <= truncations; ++k) copies.push_back(bytes.substr(0, bytes.size() * k / (truncations + 1)));
    const std::string replacements = "09-.E,\"\n\r\x81 ";
    std::mt19937 random(seed);
    for (int k = 0; k < flips; ++k) {
        std::string copy = bytes;
        const std::size_t at = random() % copy.size();
        copy[at] = replacements[random() % replacements.size()];
        if (k % 3 == 0) copy[random() % copy.size()] = replacements[random() % replacements.size()];
        copies.push_back(std::move(copy));
    }
    return copies;
}

// Reads, calculates and prints every damaged copy of `bytes` as a file named `name` of product
// mode `mode`; reports every copy whose run was unsound.
void PrintDamagedCopies(const std::string& bytes, const char* name, int16_t mode, unsigned seed)
{
    int read = 0, printed = 0;
    const std::vector<std::string> copies = DamagedCopies(bytes, 20, 60, seed);
    for (std::size_t k = 0; k < copies.size(); ++k) {
        fixture::TempFolder folder;
        const std::string path = folder / name;
        ASSERT_TRUE(WriteFileAtomically(path, copies[k]));
        const Outcome run = OpenCalculateAndPrint(path, folder, mode);
        EXPECT_EQ(run.problem, "") << "copy " << k << " of " << name << "\n" << testing::PrintToString(run.said);
        if (run.read) ++read;
        if (run.pages > 0) ++printed;
        // the pages of the copy without the print frame's check, from the project as read and after
        // its calculation, each in a child bounded as above
        if (!run.read) continue;
        for (const bool calculate : {true, false}) {
            const Outcome unchecked = InChild([&] {
                fixture::TempFolder other;
                const std::string again = other / name;
                WriteFileAtomically(again, copies[k]);
                return OpenCalculateAndPrint(again, other, mode, {Gate::Skipped, kChoicePreview, calculate});
            });
            EXPECT_EQ(unchecked.problem, "") << "copy " << k << " of " << name << (calculate ? "" : ", as read")
                                             << " without the check\n" << testing::PrintToString(unchecked.said);
        }
    }
    // the corpus reaches the report: many copies are read, some print
    EXPECT_GT(read, static_cast<int>(copies.size()) / 4) << name;
    EXPECT_GT(printed, 0) << name;
}

// A first-mode network as its screens save it: two ponds above a receiving pond, a 1-minute step,
// a 3-hour rain; the bytes of its file.
std::string SavedNetworkBytes()
{
    fixture::TempFolder folder;
    auto model = std::make_unique<Model>();
    Model& m = *model;
    fixture::SetNetworkSettings(m, 1.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {2, 1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 1, 2, {10.0, 10.0f, 1.0f, {0.4f, 0.3f}});
    fixture::FillDesignPond(m, 2, 1, {});
    for (int st = 1; st <= 2; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) m.RainHours(st, p) = 3.0f;
    m.DataFolder = folder / "data";
    ScriptedPrompt prompt;
    std::string path = folder / "network.kel";
    EXPECT_TRUE(ProjectWrite(m, path, prompt).ok);
    return ReadWholeFile(path).value_or("");
}

std::string SoundPondBytes()
{
    return ReadWholeFile(std::string(KELVO_TEST_DATA) + "/lateral/constant_series.dat").value_or("");
}

// Damaged copies of a saved first-mode network and of a pond the second mode's screens saved.
TEST(DamagedReports, DamagedCopiesOfSoundFilesNeverBreakTheReport)
{
    PrintDamagedCopies(SavedNetworkBytes(), "network.kel", kProductNetwork, 7);
    PrintDamagedCopies(SoundPondBytes(), "pond.dat", kProductLateral, 11);
}

// The reads alone, over wider corpora of the same files: every copy the reader refuses is refused
// with a message, so that a user who opens it sees why nothing opened.
TEST(DamagedReports, EveryRefusedDamagedCopyIsRefusedWithAMessage)
{
    struct Corpus {
        std::string bytes;
        const char* name;
        int16_t mode;
    };
    const Corpus corpora[] = {{SavedNetworkBytes(), "network.kel", kProductNetwork},
                              {SoundPondBytes(), "pond.dat", kProductLateral}};
    for (const Corpus& corpus : corpora)
        for (const unsigned seed : {7u, 11u, 1234u}) {
            int refused = 0;
            const std::vector<std::string> copies = DamagedCopies(corpus.bytes, 200, 600, seed);
            for (std::size_t k = 0; k < copies.size(); ++k) {
                fixture::TempFolder folder;
                std::string path = folder / corpus.name;
                ASSERT_TRUE(WriteFileAtomically(path, copies[k]));
                auto model = std::make_unique<Model>();
                ScriptedPrompt prompt;
                Outcome run;
                if (!OpenAsTheMainWindow(*model, path, folder, corpus.mode, prompt, run)) ++refused;
                EXPECT_EQ(run.problem, "") << "copy " << k << " of " << corpus.name << ", seed " << seed;
            }
            // the corpus meets the reader's refusals
            EXPECT_GT(refused, 0) << corpus.name << ", seed " << seed;
        }
}

// A pond file whose version field was damaged in front of its record ("6.02" became ",.02"): the
// reader has no version to go by and refuses the file as damaged, as it refuses a file cut short.
TEST(DamagedReports, APondFileWithoutItsVersionIsRefusedAsDamaged)
{
    std::string bytes = SoundPondBytes();
    const std::size_t at = bytes.find("\r\n6.02,");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2] = ',';
    for (const int16_t mode : {kProductLateral, kProductNetwork}) {
        fixture::TempFolder folder;
        std::string path = folder / "pond.dat";
        ASSERT_TRUE(WriteFileAtomically(path, bytes));
        auto model = std::make_unique<Model>();
        ScriptedPrompt prompt;
        Outcome run;
        EXPECT_FALSE(OpenAsTheMainWindow(*model, path, folder, mode, prompt, run));
        EXPECT_EQ(run.problem, "") << mode;
        EXPECT_NE(Said(prompt).find(kReadDamaged), std::string::npos) << mode << "\n" << Said(prompt);
        EXPECT_EQ(model->ReadStatus, kReadStatusRefused) << mode;
    }
}

// A calculated first-mode network whose pond (1, 2) result file is then damaged, printed from its
// stored results: the whole report through the report choice and the print frame, and the main
// window's graph views through the dispatcher's preparation. Each is refused with the reader's
// message, said once, and no page is drawn; the sound network prints.
TEST(DamagedReports, APondWhoseResultFileIsRefusedRefusesTheReportWithTheReadersMessage)
{
    std::vector<std::optional<fixture::ResultDamage>> damages = {std::nullopt};
    for (const fixture::ResultDamage& d : fixture::ResultDamages()) damages.emplace_back(d);
    const std::string bytes = SavedNetworkBytes();
    for (const std::optional<fixture::ResultDamage>& d : damages)
        for (const Walk walk : {Walk{Gate::Kept, kChoicePreview, false}, Walk{Gate::PagesOnly, kChoicePreview, false},
                                Walk{Gate::PagesOnly, 3, false}, Walk{Gate::PagesOnly, 4, false}}) {
            SCOPED_TRACE(std::string(d ? d->name : "sound") + ", view " + std::to_string(walk.view) +
                         (walk.gate == Gate::PagesOnly ? ", pages only" : ""));
            fixture::TempFolder folder;
            std::string path = folder / "network.kel";
            ASSERT_TRUE(WriteFileAtomically(path, bytes));
            auto model = std::make_unique<Model>();
            Model& m = *model;
            ScriptedPrompt opened;
            Outcome run;
            ASSERT_TRUE(OpenAsTheMainWindow(m, path, folder, kProductNetwork, opened, run));
            m.DataFileName = path;
            m.JobKind = kJobNetwork;
            m.CurStage = 2;
            m.CurPond = 1;
            NullCalcView view;
            MainCalc(m, view, kCalcAll, opened);
            ASSERT_EQ(m.ReadStatus, kReadStatusOk) << Said(opened);
            if (d) {
                ASSERT_TRUE(fixture::DamageResultFile(m, 1, 2, *d));
            }

            ScriptedPrompt prompt;
            CalculateAndPrint(m, prompt, run, walk);
            EXPECT_EQ(run.problem, "") << testing::PrintToString(run.said);
            if (!d) {
                EXPECT_GT(run.pages, 0);
                EXPECT_TRUE(run.said.empty()) << testing::PrintToString(run.said);
                continue;
            }
            const std::string message =
                "1段目②の計算結果は現在のデータと合わないため読み込めません" + d->place + "。再計算してください。";
            std::vector<std::string> messages;  // what was said, its beeps left out
            for (const std::string& said : run.said)
                if (!said.empty()) messages.push_back(said);
            EXPECT_EQ(messages, std::vector<std::string>{message});
            if (walk.gate == Gate::Kept) {
                // the print frame keeps no page of a refused report
                EXPECT_EQ(run.pages, 0);
                EXPECT_EQ(run.texts, "");
            } else {
                EXPECT_TRUE(run.refused);
            }
        }
}

}  // namespace
}  // namespace kelvo::gui
