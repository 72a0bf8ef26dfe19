// The tools menu window driven through the harness: its layout empty and with a report and results
// (screenshots with KELVO_SCREEN_SHOTS), the tool buttons' enablement and tool tips, "OK" and the
// close box handing back alike, the pane's buttons disabled until a report is drawn, and a walk:
// the minute/hour conversion started from the menu, its result in the summary and its report in
// the pane.
#include <QCloseEvent>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "chains/screennames.h"
#include "core/seams/filechooser.h"
#include "gui/print/pagepreview.h"
#include "report/pages/reportpages.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/intensityformula/ikyodo2.h"
#include "tests/tools/intensityformula/ikyodo2_fixture.h"
#include "tests/tools/menu/menu_fixture.h"
#include "tools/menu/zsonotakeisanform.h"

namespace kelvo::gui {
namespace {

using menutest::FakeOutput;
using menutest::FakeStarter;

struct MenuFormFixture {
    ScreenHarness h;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    FakeOutput output;
    FakeStarter starter{h.m};
    report::PageProcedures pages = menutest::InletPages(2);
    std::unique_ptr<ZSonotaKeisanForm> form;

    MenuFormFixture()
    {
        fixture::OneStageOfPonds(h.m);
        h.m.PaperOrientation = kPaperPortrait;
        h.m.FormulaBFormat = "####0.000";
        h.m.PageNumberStart = 4;
        starter.screens = {kInletToolScreen};
    }
    void open()
    {
        form = std::make_unique<ZSonotaKeisanForm>(h.m, h.prompt, files, screens, pages, nullptr, &starter, &output);
        h.open(*form);
    }
};

TEST(ToolsMenuForm, EmptyMenuIsLaidOutWithOnlyRegisteredToolsEnabled)
{
    MenuFormFixture x;
    x.open();
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(x.form->windowTitle().toStdString(), "その他計算");
    EXPECT_TRUE(x.h.enabled("Command10"));
    EXPECT_EQ(x.h.find<QPushButton>("Command10").toolTip().toStdString(),
              "放流施設の仮定断面を入力するために、断面の大きさの目安として求めます。求めた値は、画面に表示されます");
    EXPECT_FALSE(x.h.enabled("Command14"));
    EXPECT_EQ(x.h.find<QPushButton>("Command14").toolTip().toStdString(), kToolNotAvailableTip);
    for (const char* button : {"Command1", "CopyPage", "PrintPage", "Ok"}) EXPECT_FALSE(x.h.enabled(button)) << button;
    EXPECT_EQ(x.h.text("Label11_2"), "");
    // no adopted intensity formula: no empty box between 設計浸透量 and 単位設計浸透量
    EXPECT_FALSE(x.h.shown("Picture1"));
}

TEST(ToolsMenuForm, AToolsResultAndReportAreShownAndLaidOut)
{
    MenuFormFixture x;
    x.h.m.IntensityToolA = 1234.5, x.h.m.IntensityToolB = 12.3, x.h.m.SynthExpText = "3/4";
    x.h.m.IntensityToolConvA = 51234.5, x.h.m.IntensityToolConvB = 1.234, x.h.m.ConvExpText = "0.75";
    x.h.m.TaisaPlanVolume = 4064;
    x.h.m.RoughVolume = 12345.6;
    x.h.m.TocStoredTime = 63.2f;
    x.h.m.SintoQD = 437.660 / 3600000.0;  // QD 437.660 l/hr, kept in m3/s
    x.h.m.SpillwayL = 12.3f, x.h.m.SpillwayH = 0.45f, x.h.m.SpillwayS = 0.6f;
    x.h.m.SpillWeirL = 48.0f, x.h.m.SpillWeirH = 0.072f, x.h.m.SpillWeirS = 1.928f;
    x.h.m.IntensityFormulaType = 1, x.h.m.RitAdoptYears = 10, x.h.m.RitAdoptA = 512.3f, x.h.m.RitAdoptB = 2.5f;
    x.h.m.RitAdoptN = "3/4";
    x.starter.tool = [](Model& m) { m.InletSectionShape = 2, m.InletHeight = 0.85; };
    x.open();
    x.h.click("Command10");
    EXPECT_EQ(x.h.text("Label11_2"), "φ0.850");
    EXPECT_EQ(x.h.text("Label11_4"), "a=1234.500､b=12.300､\nn/m=3/4");
    EXPECT_EQ(x.h.text("Label11_6"), "437.660\n(l/hr)");
    EXPECT_EQ(x.h.text("Label11_3"), "4,064 m3");  // 堆砂量 in m3, as 簡便法's volume beside it
    // the volume and the arrival time beside it stand apart: the volume's text ends a blank before
    // the time's label begins
    EXPECT_EQ(x.h.text("Label11_0"), "12,346 m3");
    EXPECT_EQ(x.h.text("Label11_1"), "63.2 (分)");
    const auto& volume = x.h.find<QLabel>("Label11_0");
    const QFontMetrics metrics = volume.fontMetrics();
    EXPECT_LE(volume.x() + volume.contentsRect().left() + metrics.horizontalAdvance(volume.text()) +
                  metrics.horizontalAdvance(QLatin1Char(' ')),
              x.h.find<QLabel>("Label11_1").x());
    // The formulas' two lines each stand whole in their label, and neither begins with a comma.
    for (const char* name : {"Label11_4", "Label11_5"}) {
        const auto& label = x.h.find<QLabel>(name);
        const QStringList lines = label.text().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), 2) << name;
        for (const QString& line : lines) {
            EXPECT_FALSE(line.startsWith(QStringLiteral("､")) || line.startsWith(QStringLiteral("、"))) << name;
            EXPECT_LE(label.fontMetrics().horizontalAdvance(line), label.contentsRect().width())
                << name << " " << line.toStdString();
        }
    }
    EXPECT_NE(x.h.text("Label11_10"), "");
    EXPECT_TRUE(x.h.shown("Picture1"));
    // 洪水吐's result under its button, 越流堰's under its own
    EXPECT_EQ(x.h.text("Label11_7"), "L=12.3m");
    EXPECT_EQ(x.h.text("Label11_11"), "L=48.0m");
    EXPECT_EQ(x.h.text("Label11_13"), "S=1.93m");
    const auto& spillway = x.h.find<QPushButton>("Command14");
    const auto& weir = x.h.find<QPushButton>("Command4");
    EXPECT_EQ(x.h.find<QLabel>("Label11_9").x(), spillway.x());
    EXPECT_EQ(x.h.find<QLabel>("Label11_12").x(), weir.x());
    EXPECT_LE(x.h.find<QLabel>("Label11_8").geometry().right(), weir.x());
    EXPECT_EQ(x.form->pagePreview().pageCount(), 2);
    for (const char* button : {"Command1", "CopyPage", "PrintPage", "Ok"}) EXPECT_TRUE(x.h.enabled(button)) << button;
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
    // a larger window: the preview grows with it, "OK" keeps to the right edge
    const int pageWidth = x.form->pagePreview().width();
    x.form->resize(x.form->width() + 300, x.form->height() + 200);
    QApplication::processEvents();
    EXPECT_NEAR(x.form->pagePreview().width(), pageWidth + 300, 2);
    const QWidget& ok = x.h.find<QPushButton>("Command21");
    EXPECT_LT(x.form->width() - (ok.x() + ok.width()), 20);
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
    x.h.click("CopyPage");
    EXPECT_EQ(x.output.copied, std::vector<int>{1});
    x.h.click("Ok");  // 全印刷: printed, handed back, closed
    EXPECT_EQ(x.output.printed, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_FALSE(x.form->isVisible());
    EXPECT_EQ(x.h.m.PrintJobKind, 1);
    EXPECT_EQ(x.h.m.PageNumberStart, 4);
}

TEST(ToolsMenuForm, OkAndTheCloseBoxHandBackAlike)
{
    for (const bool closeBox : {false, true}) {
        MenuFormFixture x;
        x.open();
        EXPECT_EQ(x.h.m.PageNumberStart, 1);
        if (closeBox)
            x.form->close();
        else
            x.h.click("Command21");
        EXPECT_FALSE(x.form->isVisible()) << closeBox;
        EXPECT_EQ(x.h.m.PrintJobKind, 1) << closeBox;
        EXPECT_EQ(x.h.m.PrintJobSubKind, 1) << closeBox;
        EXPECT_EQ(x.h.m.SkipMainRefresh, 1) << closeBox;
        EXPECT_EQ(x.h.m.PageNumberStart, 4) << closeBox;
    }
}

TEST(ToolsMenuWalk, ConversionStartedItsResultInTheSummaryItsReportInThePane)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Model& m = h.m;
    fixture::OneStageOfPonds(m);
    m.CurStage = m.CurPond = 1;
    m.DataFolder = folder / "data";
    m.FormulaBFormat = "####0.000";
    m.CoefBRoundFactor = 1000.0f;
    m.PaperOrientation = kPaperPortrait;
    m.ResultPrintOn = 1;
    m.PreviewScale = 2;  // the tool leaves its report to the menu
    ikyodo2test::WorkedInputs(m);
    ScriptedFileChooser files;
    ScreenRegistry screens;
    RegisterPondScreens(screens, m, h.prompt, files);
    FakeOutput output;
    ZSonotaKeisanForm menu(m, h.prompt, files, screens, report::ReportPages(), nullptr, nullptr, &output);
    h.open(menu);
    ASSERT_TRUE(h.enabled("Command12_1"));

    ScreenHarness drive;
    std::vector<std::string> faults;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        for (const std::string& f : drive.layoutFaults()) faults.push_back(name + ": " + f);
        if (name == kConvScreen) drive.click("Command21");  // 印刷: calculated, stored, back to the menu
        if (screen.isVisible()) screen.close();             // a screen that stayed fails the test below
    });
    walker.start();
    h.click("Command12_1");
    walker.stop();

    EXPECT_EQ(walker.seen(), std::vector<std::string>{kConvScreen});
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(m.PrintJobKind, 6);
    EXPECT_EQ(m.PrintJobSubKind, 2);
    EXPECT_NE(m.IntensityToolConvA, 0);
    EXPECT_EQ(h.text("Label11_5").rfind("a=", 0), 0u) << h.text("Label11_5");
    EXPECT_GT(menu.pagePreview().pageCount(), 0);
    EXPECT_TRUE(h.enabled("Command1"));
    // the converted formula went into the current pond's empty formula 1, marked to be saved
    EXPECT_EQ(m.FormulaA1(1, 1), m.IntensityToolConvA);
    EXPECT_EQ(m.EntryUnsaved, kFlagOn);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command21");
    EXPECT_EQ(m.SkipMainRefresh, 0);
}

}  // namespace
}  // namespace kelvo::gui
