// The probability-rainfall tool walked through its registered screens in its chain: the start
// screen, the input, the results (back once, then on), the print selection (back once, then on)
// where 1/10 is adopted, and the save step (back once, then the ".rid" file saved); the file
// reads back equal.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
#include "tools/probrain/ritinput.h"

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
    m.PrintJobKind = kPrintJobRit;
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

// The input screen as the walk finds it after the start screen: the record, the first cells of
// the two grids (as the screen shows them) and the unit and notation options; then "次画面", whose message is kept, and back
// to the start screen and out to the menu.
struct InputSeen {
    RitTool record;
    std::string firstDuration, firstDate, firstRain;
    bool minutes = false, era = false;
    std::vector<std::string> messages;
};

InputSeen WalkToTheInput(Model& m, bool newInput)
{
    m.PrintJobKind = kPrintJobRit;
    InputSeen seen;
    chainwalk::PondChainWalk walk(m);
    ToolFileWriters writers;
    chainwalk::RegisterToolChain(walk, m, writers);
    walk.steps[kFileDialogScreen] = [newInput](ScreenHarness& h, int visit) {
        if (visit == 1 && newInput) h.click("Command7");  // 新規入力
        h.click(visit == 1 ? "Command21" : "Command20");
    };
    walk.steps[kRitInputScreen] = [&seen, &m](ScreenHarness& h, int) {
        seen.record = m;
        seen.firstDuration = h.find<FlexGrid>("fa").TextMatrix(1, 1).toStdString();
        seen.firstDate = h.find<FlexGrid>("fb").TextMatrix(1, 1).toStdString();
        seen.firstRain = h.find<FlexGrid>("fb").TextMatrix(1, 2).toStdString();
        seen.minutes = h.find<QAbstractButton>("Option1").isChecked();
        seen.era = h.find<QAbstractButton>("Option3").isChecked();
        const std::size_t before = h.messages().size();
        h.click("Command21");
        const std::vector<std::string> all = h.messages();
        seen.messages.assign(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        h.click("Command20");
    };
    EXPECT_EQ(walk.run(RitToolChain()), Route::menu());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kFileDialogScreen, kRitInputScreen, kFileDialogScreen}));
    return seen;
}

TEST(RitToolChainWalk, NewInputAfterAFullRecordOpensTheInputAsAFirstStart)
{
    Model fresh;
    const InputSeen first = WalkToTheInput(fresh, false);

    Model m;
    fixture::PutRitRecord(m);
    m.RitCalendar = 2;      // 西暦
    m.RitDurationUnit = 2;  // 時間
    m.RitMethod = kRitMethodAll;
    m.RitThomasPoints = 2;
    m.RitYearPlusOne = 1;
    m.RitTitle = "旧題";
    m.RitOffice = "旧事務所";
    m.RitAdoptYears = 10;
    m.RitAdoptA = 7189.576f;
    m.RitAdoptN = "3/4";
    for (int j = 1; j <= m.RitYearCount; ++j) m.RitDates(1, j) = "1990.07.01";
    const InputSeen after = WalkToTheInput(m, true);

    const RitTool& a = after.record;
    const RitTool& f = first.record;
#define SAME(field) EXPECT_EQ(a.field, f.field) << #field
    SAME(RitMethod);
    SAME(IntensityFormulaType);
    SAME(RitThomasPoints);
    SAME(RitThomasTopN);
    SAME(RitYearPlusOne);
    SAME(RitDurationCount);
    SAME(RitYearCount);
    SAME(RitDurations);
    SAME(RitDates);
    SAME(RitRain);
    SAME(RitCalendar);
    SAME(RitDurationUnit);
    SAME(RitTitle);
    SAME(RitOffice);
    SAME(RitAdoptYears);
    SAME(RitAdoptA);
    SAME(RitAdoptN);
#undef SAME
    // the screen shows empty grids and the first start's unit and notation, and "次画面" asks for
    // the data as on a first start
    EXPECT_EQ(after.firstDuration, first.firstDuration);
    EXPECT_EQ(after.firstDate, first.firstDate);
    EXPECT_EQ(after.firstRain, first.firstRain);
    EXPECT_EQ(after.firstDate.find("1990"), std::string::npos);
    EXPECT_EQ(after.minutes, first.minutes);
    EXPECT_EQ(after.era, first.era);
    EXPECT_TRUE(after.minutes && after.era);
    EXPECT_EQ(after.messages, first.messages);
    EXPECT_EQ(after.messages, std::vector<std::string>{kRitDurationMissingMessage});
}

}  // namespace
}  // namespace kelvo::gui
