// The probability-rainfall tool walked through its registered screens in its chain: the start
// screen, the input, the results (back once, then on), the print selection (back once, then on)
// where 1/10 is adopted, and the save step (back once, then the ".rid" file saved); the file
// reads back equal.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/chain/pondscreens.h"
#include "app/chain/startscreens.h"
#include "app/chain/toolfilesaving.h"
#include "chains/pondchains.h"
#include "core/files/toolblocks.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/probrain/ritrecord_fixture.h"

namespace kelvo::gui {
namespace {

// Pastes `text` into `grid` of the window `h` drives, at row 1, column 1, through its edit menu.
void PasteAtTheTop(ScreenHarness& h, const char* grid, const QString& text)
{
    auto& g = h.find<FlexGrid>(grid);
    auto* menu = g.findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr) << grid;
    g.setRow(1);
    g.setCol(1);
    QApplication::clipboard()->setText(text);
    menu->Carry(GridEditChoice::Paste);
    ScreenHarness::settle();
}

// The record of the walk as a spreadsheet would hold it: the durations as one column, and per
// duration its dates and rainfall as two.
QString DurationsText(const RitTool& t)
{
    QString text;
    for (int d = 1; d <= t.RitDurationCount; ++d) text += QString::number(t.RitDurations(d)) + "\r\n";
    return text;
}
QString RecordsText(const RitTool& t, int d)
{
    QString text;
    for (int j = 1; j <= t.RitYearCount; ++j)
        text += QString::fromStdString(t.RitDates(d, j)) + "\t" + QString::number(t.RitRain(d, j), 'g', 9) + "\r\n";
    return text;
}

TEST(RitToolChainWalk, InputResultsPrintSelectionAndSaveStepWithTheAdoptedFormula)
{
    fixture::TempFolder folder;
    Model m;
    m.DataFolder = folder / "data";
    // the options and counts of the record; its durations, dates and rainfall are pasted on the
    // input screen
    Model entered;
    fixture::PutRitRecord(entered);
    fixture::PutRitRecord(m);
    for (int d = 1; d <= kRitDurations; ++d) {
        m.RitDurations(d) = 0;
        for (int j = 1; j <= kRitYears; ++j) {
            m.RitDates(d, j).clear();
            m.RitRain(d, j) = 0;
        }
    }
    m.PrintJobKind = kChainRit;
    const std::string path = folder / "kouu.rid";

    chainwalk::PondChainWalk walk(m);
    ToolFileWriters writers;
    chainwalk::RegisterToolChain(walk, m, writers);
    walk.steps[kFileDialogScreen] = [](ScreenHarness& h, int) {
        h.type("Text4", QStringLiteral("確率雨量の検討"));
        h.click("Command21");
    };
    walk.steps[kRitInputScreen] = [&entered](ScreenHarness& h, int visit) {
        if (visit == 1) {
            PasteAtTheTop(h, "fa", DurationsText(entered));
            for (int d = 1; d <= entered.RitDurationCount; ++d) {
                PasteAtTheTop(h, "fb", RecordsText(entered, d));
                h.click("Command2");  // "次へ": the next duration's records
            }
        }
        h.click("Command21");
    };
    walk.steps[kRitResultsScreen] = [](ScreenHarness& h, int visit) {
        if (visit == 1) {
            // the graphs on the way: the tables come back with the button's second press
            h.click("Command3");
            EXPECT_TRUE(h.shown("Picture3"));
            EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
            h.click("Command3");
            EXPECT_TRUE(h.shown("fc"));
        }
        h.click(visit == 1 ? "Command20" : "Command21");
    };
    walk.steps[kRainfallPrintScreen] = chainwalk::BackOnceThenOn([](ScreenHarness& h, int visit) {
        if (visit == 1) return;
        h.click("Check2_15");  // 1/10
        h.click("Option2");    // no report: the save step follows at once
        EXPECT_EQ(h.text("Command21"), "次画面");
    });
    // the save step: back to the print selection once, then the file saved and out to the menu
    walk.steps[kSaveStepScreen] = [&walk, path](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command20");
            return;
        }
        walk.files.answers.push_back(path);
        h.click("Command6");
        h.click("Command21");
    };
    const Route end = walk.run(RitToolChain());

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kFileDialogScreen, kRitInputScreen, kRitResultsScreen,
                                                     kRitInputScreen, kRitResultsScreen, kRainfallPrintScreen,
                                                     kRitResultsScreen, kRainfallPrintScreen, kSaveStepScreen,
                                                     kRainfallPrintScreen, kSaveStepScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(m.SkipToolPrint, 0);
    // the adopted formula r = 7189.576 / (t + 44.571)
    EXPECT_EQ(m.RitAdoptYears, 10.0f);
    EXPECT_NEAR(m.RitAdoptA, 7189.576f, 7189.576f * 1e-5f);  // the fit's sums are singles
    EXPECT_NEAR(m.RitAdoptB, 44.571f, 0.0005f);
    EXPECT_EQ(m.RitAdoptN, "");

    // the file holds the record as it was entered
    ASSERT_TRUE(std::filesystem::exists(path));
    Model back;
    ScriptedPrompt quiet;
    ASSERT_TRUE(ToolRecordLoad(back, ToolRecord::Rit, path, quiet));
    const RitTool& a = entered;
    const RitTool& b = back;
    EXPECT_EQ(b.RitMethod, a.RitMethod);
    EXPECT_EQ(b.IntensityFormulaType, a.IntensityFormulaType);
    EXPECT_EQ(b.RitDurationCount, 4);
    EXPECT_EQ(b.RitYearCount, 20);
    EXPECT_EQ(b.RitTitle, "確率雨量の検討");
    EXPECT_EQ(b.RitPlotting, a.RitPlotting);
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(b.RitDurations(d), a.RitDurations(d)) << d;
        for (int j = 1; j <= 20; ++j) {
            EXPECT_EQ(b.RitRain(d, j), a.RitRain(d, j)) << d << "," << j;
            EXPECT_EQ(b.RitDates(d, j), a.RitDates(d, j)) << d << "," << j;
        }
    }
    EXPECT_EQ(b.RitAdoptA, 0.0f);  // the tool's own file keeps no adoption
}

}  // namespace
}  // namespace kelvo::gui
