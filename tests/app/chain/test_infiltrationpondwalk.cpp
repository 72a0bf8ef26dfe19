// An infiltration-type pond ("浸透型施設の設計") of the infiltration guideline entered by hand in a
// network of two stages, as the designer walks it from the main window: design type 9, the basin on
// the guideline's grid with its trench (the storage-infiltration model the screen chooses), the
// rainfall, and the save step, with no outlet or level screen between. The main window then
// calculates the whole network: the infiltration pond by its basin's model, the final pond with the
// upstream ponds' outflow, and the final pond's per-pond menu opens. The pond's report, drawn as the
// whole-report view draws it, ends where its run ends: the trench empty. Under the table routing the
// pond, which has no level table, is routed by its basin's model all the same.
#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "chains/screennames.h"
#include "core/calc/network.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/flexgrid.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "tests/app/chain/pondwalk_fixture.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

using windowtest::Window;

constexpr int kInfilStage = 1, kInfilPond = 2;  // the walked pond, Label1_5

// The project of the walk: the infiltration guideline's sheet, stage 1 an ordinary pond and the pond
// the walk enters (an ordinary pond until then), stage 2 the final pond; every pond with its data.
void WriteGuidelineProject(const std::string& path, const std::string& folder, Prompt& prompt)
{
    Model w;
    fixture::SetNetworkSettings(w, 10.0f, kRoutingDirect);
    fixture::SizeNetwork(w, {2, 1}, folder, 10.0f);
    fixture::FillDesignPond(w, 1, 1, {});
    fixture::FillDesignPond(w, 1, 2, {2.0, 10.0f, 1.0f, {0.3f}});
    fixture::FillDesignPond(w, 2, 1, {5.0, 20.0f, 0.5f, {0.4f}});
    w.GuidelineInfiltration = kGuidelineSheet;
    w.InputCaptionHead = "厳密解法データ入力";
    w.JobKind = kJobProject;
    w.CurStage = 2;
    w.CurPond = 1;
    std::string p = path;
    ASSERT_TRUE(ProjectWrite(w, p, prompt).ok);
}

// The infiltration basin on the guideline's grid (unit rates, storage-infiltration model): 宅地 of
// 2 ha at 0.9 with 400 m of trench taking 0.5 m3/hr a metre, 0.4 m3 of voids a metre, 1 m of design
// head; Qc 0.2 m3/s, t 10 min.
void EnterInfiltrationBasin(ScreenHarness& drive)
{
    auto& grid = drive.find<FlexGrid>("fa");
    const std::vector<std::pair<int, const char*>> row = {{2, "宅地"}, {3, "2"},    {4, "0.9"},  {5, "400"},
                                                          {8, "0.5"},  {11, "0.4"}, {14, "1.0"}};
    for (const auto& [col, text] : row) TypeCell(drive, grid, 4, col, QString::fromUtf8(text));
    drive.type("Text2", "0.2");
    drive.pressEnter();
    drive.type("Text3", "10");
    drive.pressEnter();
}

// The rows of the storage-infiltration model's routing table in a report's text: the row number,
// the time (min), Qi, the infiltration, the storage (m3), the depth and Qo; a line may hold the rows
// of blocks printed side by side.
struct ModelRow {
    double minutes = 0, storage = 0;
    bool operator==(const ModelRow&) const = default;
};
std::vector<ModelRow> StorageModelRows(const std::string& text)
{
    constexpr std::size_t kCells = 7;
    std::vector<ModelRow> rows;
    const std::size_t table = text.find("貯留浸透モデルによる流出計算");
    if (table == std::string::npos) return rows;
    const auto number = [](const std::string& w, const char* chars) {
        return !w.empty() && w.find_first_not_of(chars) == std::string::npos;
    };
    std::istringstream in(text.substr(table));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[page ", 0) == 0) continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty() || w.size() % kCells != 0) continue;
        for (std::size_t at = 0; at < w.size(); at += kCells) {
            if (!number(w[at], "0123456789") || !number(w[at + 1], "0123456789,.") ||
                !number(w[at + 4], "0123456789,.-"))
                break;
            auto value = [](std::string cell) {
                cell.erase(std::remove(cell.begin(), cell.end(), ','), cell.end());
                return std::stod(cell);
            };
            rows.push_back({value(w[at + 1]), value(w[at + 4])});
        }
    }
    return rows;
}

// The infiltration pond of the walk calculated, by the storage-infiltration model: the trench takes
// part of the inflow and lets the rest run on, its depth the model's up to the design head, the run
// going on until the trench is empty; and the final pond took the stage's outflow.
void ExpectCalculatedByItsModel(const Model& m, double finalAlone)
{
    ASSERT_EQ(m.ReadStatus, 0);
    ASSERT_EQ(m.PondType(kInfilStage, kInfilPond), kPondTypeInfiltration);
    ASSERT_EQ(m.InfilModel(kInfilStage, kInfilPond), kInfilModelStorage);
    EXPECT_EQ(m.SectionCaseCount(kInfilStage, kInfilPond), 0);
    EXPECT_FALSE(CheckPondData(m, kInfilStage, kInfilPond).has_value());
    const double qi = m.PeakInflow(kInfilStage, kInfilPond);
    const double qs = m.CaseQsMax(kInfilStage, kInfilPond, 1);
    const double qo = m.CaseQoMax(kInfilStage, kInfilPond, 1);
    ASSERT_GT(qi, 0.1);
    // the trench takes at most its design amount: 400 m x 0.5 m3/hr/m = 200 m3/hr
    EXPECT_GT(qs, 0.0);
    EXPECT_LE(qs, 400 * 0.5 / 3600 + 1e-4);
    EXPECT_GT(qo, 0.0);
    EXPECT_LT(qo, qi);
    // the depth in the trench is the model's, from 0 up to the 1 m design head (no level of the
    // orifice the pond held before its new input), and the run goes on until the trench is empty
    EXPECT_GT(m.CaseHMax(kInfilStage, kInfilPond, 1), 0.0);
    EXPECT_LE(m.CaseHMax(kInfilStage, kInfilPond, 1), 1.0 + 1e-3);
    EXPECT_GT(m.PondEmptyTimeMax(kInfilStage, kInfilPond), 24 * 60);
    EXPECT_EQ(m.RoutingEndState(kInfilStage, kInfilPond), kRoutingEndEmpty);

    // the final pond received the stage's outflow (it peaks above its own basin's alone)
    EXPECT_GT(m.PeakInflow(2, 1), 0.0);
    EXPECT_NE(m.PeakInflow(2, 1), finalAlone);
    EXPECT_GT(m.CaseQoMax(2, 1, 1), 0.0);
}

// The pond's report, drawn as the whole-report view draws it, ends where its run ends: the routing
// table's last row at the trench's emptying, its storage gone, and the graphs' hours spanning the
// run. Gives the routing table's rows (none without the PDF tools).
std::vector<ModelRow> ExpectReportEndsWithTheRun(const Model& m, const std::string& name)
{
    if (!testing::PdfToolsAvailable()) return {};
    const float end = m.CaseEndTime(kInfilStage, kInfilPond, 1);
    auto copy = std::make_unique<Model>(m);
    Model& r = *copy;
    r.CurStage = kInfilStage;
    r.CurPond = kInfilPond;
    r.PrintJobKind = kPrintJobMainReport;
    r.PreviewKind = kPreviewWholeReport;
    r.ResultPrintOn = kYesCode;
    r.OrificeCaseMode = kPrintEveryCase;
    r.PaperOrientation = kPaperPortrait;
    for (int i = 1; i <= kPrintItems; ++i) r.PrintItemFlags(i) = kYesCode;
    r.PrintPondSelect(kInfilStage, kInfilPond) = kYesCode;
    const QtTextMetrics metrics;
    NullProgress progress;
    const auto drawn = RenderMainView(r, 1, report::ReportPages(), metrics, progress);
    EXPECT_TRUE(drawn);
    if (!drawn) return {};
    const testing::WrittenPdf pdf(drawn->doc, name, testing::Keep::FileAndPictures);
    EXPECT_TRUE(pdf.written()) << pdf.error();
    EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
    const std::string text = pdf.text();
    const std::vector<ModelRow> rows = StorageModelRows(text);
    EXPECT_GT(rows.size(), 10u);
    if (rows.empty()) return rows;
    const auto last = std::max_element(rows.begin(), rows.end(),
                                       [](const ModelRow& a, const ModelRow& b) { return a.minutes < b.minutes; });
    EXPECT_GT(last->minutes, 24 * 60) << "the table goes on after the rain's end";
    EXPECT_EQ(last->minutes, end) << "and ends at the run's end";
    EXPECT_NEAR(last->storage, 0.0, 0.5) << "with the trench empty";
    EXPECT_NEAR(r.GraphHours * 60.0f, end, 60.0f) << "the graphs span the run";
    return rows;
}

// The walk, then the same network under the table routing (the settings' other choice): the pond
// has no level table, so its basin's model routes it as before, to the same results and report; the
// final pond, routed through its table, takes the same inflow.
TEST(InfiltrationPondWalk, TheInfiltrationPondIsCalculatedByItsModelAndTheNetworkBehindIt)
{
    Window win;
    const std::string project = win.data + "/guideline.kel";
    ASSERT_NO_FATAL_FAILURE(WriteGuidelineProject(project, win.data + "/", win.prompt));
    win.files.answers = {project};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, project);
    win.w->activate();
    const double finalAlone = win.m.PeakInflow(2, 1);
    const std::string saved = win.data + "/infiltration pond.dat";

    pondwalk::EntryWalk walk(win, saved);
    walk.title = "浸透池";
    ScreenHarness& drive = walk.drive;
    walk.fill[kDesignTypeScreen] = [&drive] { drive.click("Command3_9"); };  // 浸透型施設の設計
    walk.fill[kBasinGuidelineScreen] = [&drive] {
        EXPECT_TRUE(drive.find<QAbstractButton>("Option7").isChecked());  // 貯留浸透モデル, the infiltration pond's model
        EnterInfiltrationBasin(drive);
    };
    walk.fill[kRainfallScreen] = [&drive] { pondwalk::EnterRainfallFormula(drive); };
    ASSERT_NO_FATAL_FAILURE(walk.walkFrom("Label1_5"));

    // the chain: no outlet sheet and no level table
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen,
                                                     kBasinGuidelineScreen, kRainfallScreen, kSaveStepScreen,
                                                     kPondMenuScreen}));
    EXPECT_EQ(walk.check.list(), std::vector<std::string>{});
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    ASSERT_TRUE(std::filesystem::exists(saved));

    // the pond the chain accepted is calculated
    ASSERT_NO_FATAL_FAILURE(ExpectCalculatedByItsModel(win.m, finalAlone));

    // the final pond's per-pond menu opens
    std::vector<std::string> shown;
    ChainWalker menu([&](QWidget& screen, const std::string& name) {
        shown.push_back(name);
        ScreenHarness h;
        h.open(screen);
        h.click("Command4");  // Cancel
    });
    menu.start();
    QLabel* finalPond = win.find<QLabel>("Label2_4");
    ASSERT_TRUE(finalPond->isEnabled());
    ClickWithMouse(*finalPond);
    menu.stop();
    EXPECT_EQ(shown, std::vector<std::string>{kPondMenuScreen});
    EXPECT_EQ(win.m.CurStage, 2);
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    const std::vector<ModelRow> directRows = ExpectReportEndsWithTheRun(win.m, "infiltration_pond_walk_report");

    // the table routing: the pond routed by its model as before (before, it passed its inflow on
    // with no infiltration at a "level" of 10 m, over its rainfall's steps alone, and the final pond
    // took a cut series)
    const auto direct = std::make_unique<Model>(win.m);
    win.m.RoutingOption = kRoutingTable;
    win.m.CurStage = 2;
    win.m.CurPond = 1;
    win.w->mainCalc(kCalcAll);
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(ExpectCalculatedByItsModel(win.m, finalAlone));
    const Model& m = win.m;
    const int st = kInfilStage, p = kInfilPond;
    EXPECT_EQ(m.PondStepCount(st, p), direct->PondStepCount(st, p));
    EXPECT_EQ(m.CaseQsMax(st, p, 1), direct->CaseQsMax(st, p, 1));
    EXPECT_EQ(m.CaseQoMax(st, p, 1), direct->CaseQoMax(st, p, 1));
    EXPECT_EQ(m.CaseHMax(st, p, 1), direct->CaseHMax(st, p, 1));
    EXPECT_EQ(m.CaseVMax(st, p, 1), direct->CaseVMax(st, p, 1));
    EXPECT_EQ(m.CaseEndTime(st, p, 1), direct->CaseEndTime(st, p, 1));
    EXPECT_EQ(m.PeakInflow(2, 1), direct->PeakInflow(2, 1));
    EXPECT_NEAR(m.CaseHMax(2, 1, 1), direct->CaseHMax(2, 1, 1), 0.002) << "the final pond routed through its table";
    const std::vector<ModelRow> tableRows = ExpectReportEndsWithTheRun(win.m, "infiltration_pond_walk_report_table");
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    EXPECT_TRUE(tableRows == directRows) << "the pond's routing table prints alike";
}

}  // namespace
}  // namespace kelvo::gui
