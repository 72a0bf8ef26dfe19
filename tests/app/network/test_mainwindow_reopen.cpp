// A network saved and opened again through the main window's 開く routes every pond as the network
// calculated before the save did: the same steps, peaks and outflow handed down to the next stage,
// whichever pond was current at the save, and a file that an earlier save wrote with the counts of
// its other ponds' last runs opens the same way.
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/network.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"

namespace kelvo::gui {
namespace {

using windowtest::Window;

constexpr int kStages = 3;
constexpr int kRainSteps = 24 * 60 + 10 + 1;  // steps of the 24-hour rain and a 10-minute arrival at 1 min
constexpr int kCutoffSteps = 5 * 24 * 60 + 1;  // the first cut-off code's five days at 1 min

// Three stages of 2, 2 and 1 ponds at 1 min, each pond one case of its own orifice; the first pond
// of stages 2 and 3 receives the stage before.
void BuildNetwork(Model& m, const std::string& folder)
{
    fixture::SetNetworkSettings(m, 1.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {2, 2, 1}, folder, 10.0f);
    fixture::FillDesignPond(m, 1, 1, {10.0, 10.0f, 1.0f, {0.6f}});
    fixture::FillDesignPond(m, 1, 2, {5.0, 10.0f, 1.0f, {0.5f}});
    fixture::FillDesignPond(m, 2, 1, {8.0, 10.0f, 1.0f, {0.7f}});
    fixture::FillDesignPond(m, 2, 2, {4.0, 10.0f, 1.0f, {0.4f}});
    fixture::FillDesignPond(m, 3, 1, {6.0, 20.0f, 1.0f, {0.8f}});
    m.InputCaptionHead = "厳密解法データ入力";
    m.JobKind = kJobProject;
}

// Each pond saved to its own file, as its input chain saves it.
void SaveEachPond(Model& m, Prompt& prompt)
{
    for (int st = 1; st <= kStages; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            m.JobKind = kJobPondChain;
            m.CurStage = static_cast<int16_t>(st);
            m.CurPond = static_cast<int16_t>(p);
            std::string path = m.PondFilePath(st, p);
            ASSERT_TRUE(ProjectWrite(m, path, prompt).ok) << st << "-" << p;
        }
    m.JobKind = kJobProject;
}

// Calculates `m` as the network calculation does, its results in `dataFolder`.
void Calculate(Model& m, const std::string& dataFolder, int16_t st, int16_t p)
{
    m.DataFolder = dataFolder;
    std::filesystem::create_directories(dataFolder + "/SystemData");
    m.CurStage = st;
    m.CurPond = p;
    ScriptedPrompt quiet;
    NullCalcView view;
    MainCalc(m, view, kCalcAll, quiet);
    ASSERT_TRUE(quiet.events.empty());
}

// What a run leaves of one pond.
struct PondRun {
    int steps = 0, routed = 0;
    float end = 0;
    double level = 0, outflow = 0, volume = 0, inflow = 0;
    std::vector<double> handedDown, inflows;
    bool operator==(const PondRun&) const = default;
};

std::vector<PondRun> RunOf(const Model& m)
{
    std::vector<PondRun> runs;
    for (int st = 1; st <= kStages; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            PondRun r;
            r.steps = m.PondStepCount(st, p);
            r.routed = m.CaseStepCount(st, p, 1);
            r.end = m.CaseEndTime(st, p, 1);
            r.level = m.CaseHMax(st, p, 1);
            r.outflow = m.CaseQoMax(st, p, 1);
            r.volume = m.CaseVMax(st, p, 1);
            r.inflow = m.PeakInflow(st, p);
            for (int k = 1; k <= r.steps; ++k) {
                r.handedDown.push_back(m.UpstreamOutflow(st, p, k));
                r.inflows.push_back(m.PondInflowSeries(st, p, k));
            }
            runs.push_back(std::move(r));
        }
    return runs;
}

const char* const kPondNames[] = {"1-1", "1-2", "2-1", "2-2", "3-1"};

void ExpectSameRuns(const std::vector<PondRun>& got, const std::vector<PondRun>& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const std::string at = what + ", pond " + kPondNames[i];
        EXPECT_EQ(got[i].steps, want[i].steps) << at;
        EXPECT_EQ(got[i].routed, want[i].routed) << at;
        EXPECT_EQ(got[i].end, want[i].end) << at;
        EXPECT_EQ(got[i].level, want[i].level) << at;
        EXPECT_EQ(got[i].outflow, want[i].outflow) << at;
        EXPECT_EQ(got[i].volume, want[i].volume) << at;
        EXPECT_EQ(got[i].inflow, want[i].inflow) << at;
        EXPECT_TRUE(got[i].handedDown == want[i].handedDown) << at << ": the outflow handed down differs";
        EXPECT_TRUE(got[i].inflows == want[i].inflows) << at << ": the inflow differs";
    }
}

// The network as the program holds it once each pond was entered and saved, calculated.
std::vector<PondRun> ProgramBuiltRun(const std::string& folder)
{
    Model m;
    BuildNetwork(m, folder + "/");
    ScriptedPrompt quiet;
    SaveEachPond(m, quiet);
    Calculate(m, folder + "/reference", 3, 1);
    return RunOf(m);
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The project file as a save that brought the current pond's step count up to date alone wrote it:
// the step count of each pond record (the first field after its tag line) becomes `steps` of that
// pond, in the records' order.
void WriteStoredSteps(const std::string& path, const std::vector<int>& steps)
{
    std::string text = FileText(path);
    const std::string tag = "\"KE-GEN-I\"\r\n";
    std::size_t at = 0;
    for (const int n : steps) {
        at = text.find(tag, at);
        ASSERT_NE(at, std::string::npos);
        at += tag.size();
        const std::size_t comma = text.find(',', at);
        ASSERT_NE(comma, std::string::npos);
        text.replace(at, comma - at, std::to_string(n));
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The program's network, calculated, saved with each pond current in turn and opened again: the
// same run as before the save. Every pond is routed past its rain, and the outflow pond 1-1 still
// hands down after the rain reaches the receiving pond.
TEST(MainWindowReopen, EveryPondIsRoutedAsBeforeTheSaveWhicheverPondWasCurrent)
{
    const std::pair<int16_t, int16_t> currents[] = {{3, 1}, {1, 1}, {2, 2}};
    for (const auto& [st, p] : currents) {
        const std::string what = "saved with pond " + std::to_string(st) + "-" + std::to_string(p) + " current";
        Window win;
        const std::vector<PondRun> before = ProgramBuiltRun(win.data);
        for (const PondRun& r : before) ASSERT_GT(r.routed, kRainSteps) << what << ": routed past the rain";
        ASSERT_GT(before[0].handedDown[kRainSteps], 0.0) << what << ": pond 1-1 still discharges after the rain";

        Model built;
        BuildNetwork(built, win.data + "/");
        ScriptedPrompt quiet;
        SaveEachPond(built, quiet);
        Calculate(built, win.data + "/before", st, p);
        ASSERT_TRUE(RunOf(built) == before) << what;
        std::string path = win.data + "/net.kel";
        ASSERT_TRUE(ProjectWrite(built, path, quiet).ok) << what;

        win.files.answers = {path};
        win.menu("mnuFileOpen");
        ASSERT_EQ(win.m.ProjectFilePath, path) << what;
        ExpectSameRuns(RunOf(win.m), before, what);
    }
}

// A network built without a save of its ponds keeps the counts its last run left (its rain's
// steps). Saved now with any pond current, or as an earlier save wrote it (the current pond's
// count brought up to date, every other pond's as its run left it), it opens with every pond routed
// as the program's network is.
TEST(MainWindowReopen, ANetworkSavedWithItsRunsCountsOpensWithEveryPondRoutedAlike)
{
    struct Case {
        const char* what;
        int16_t st, p;
        bool earlierSave;
    };
    const Case cases[] = {
        {"saved with the final pond current", 3, 1, false},
        {"saved with pond 1-2 current", 1, 2, false},
        {"as an earlier save wrote it with the final pond current", 3, 1, true},
        {"as an earlier save wrote it with pond 2-1 current", 2, 1, true},
    };
    for (const Case& c : cases) {
        Window win;
        const std::vector<PondRun> program = ProgramBuiltRun(win.data);

        Model built;
        BuildNetwork(built, win.data + "/");
        Calculate(built, win.data + "/before", c.st, c.p);
        std::vector<int> counts;
        for (int st = 1; st <= kStages; ++st)
            for (int p = 1; p <= built.PondsPerStage(st); ++p) counts.push_back(built.PondStepCount(st, p));
        ASSERT_EQ(counts[0], kRainSteps) << c.what << ": the run left the rain's steps";
        std::string path = win.data + "/net.kel";
        ScriptedPrompt quiet;
        ASSERT_TRUE(ProjectWrite(built, path, quiet).ok) << c.what;
        if (c.earlierSave) {
            int record = 0;
            for (int st = 1; st <= kStages; ++st)
                for (int p = 1; p <= built.PondsPerStage(st); ++p, ++record)
                    if (st == c.st && p == c.p) counts[static_cast<std::size_t>(record)] = kCutoffSteps;
            WriteStoredSteps(path, counts);
        }

        win.files.answers = {path};
        win.menu("mnuFileOpen");
        ASSERT_EQ(win.m.ProjectFilePath, path) << c.what;
        ExpectSameRuns(RunOf(win.m), program, c.what);
    }
}

}  // namespace
}  // namespace kelvo::gui
