// The sizing tool walked from the tools menu through the registered screens: the menu's
// "浸透施設規模決定(簡便法)" opens the screen, a typed cell makes "次画面" offer the save frame,
// the file is saved there, "次画面" shows the report (print job 11) in the preview window and,
// once it is closed, leaves back to the menu, whose pane then shows the tool's report.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/print/pagepreview.h"
#include "report/pages/reportpages.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/menu/menu_fixture.h"
#include "tools/infilsizing/usuisinkanben.h"
#include "tools/menu/zsonotakeisanform.h"

namespace kelvo::gui {
namespace {

TEST(InfilSizingWalk, FromTheMenuThroughTheSaveFrameAndThePreviewAndBack)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Model& m = h.m;
    fixture::OneStageOfPonds(m);
    m.DataFolder = folder / "data";
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    m.PaperOrientation = kPaperPortrait;
    m.ResultPrintOn = 1;
    m.KanbnTarget = 1;
    // The printer settings as the program starts with them: the preview on (2 prints at once).
    m.PreviewMode = 1;
    ScriptedFileChooser files;
    files.answers.push_back(m.DataFolder + "/walk");
    ScreenRegistry screens;
    RegisterPondScreens(screens, m, h.prompt, files);
    menutest::FakeOutput output;
    ZSonotaKeisanForm menu(m, h.prompt, files, screens, report::ReportPages(), nullptr, nullptr, &output);
    h.open(menu);
    ASSERT_TRUE(h.enabled("Command2"));

    ScreenHarness drive;
    std::vector<std::string> faults;
    int16_t previewJob = 0;
    int previewPages = 0;
    // The preview opens modally over the tool: noted and closed by "中止" once it shows.
    QTimer previewPoll;
    QObject::connect(&previewPoll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QStringLiteral("KPrinter")) {
                previewJob = m.PrintJobKind;
                if (auto* pages = top->findChild<PagePreview*>()) previewPages = pages->pageCount();
                if (auto* cancel = top->findChild<QPushButton*>(QStringLiteral("Cancel"))) cancel->click();
            }
    });
    previewPoll.start(10);
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        if (name == "KPrinter") return;
        drive.open(screen);
        for (const std::string& f : drive.layoutFaults()) faults.push_back(name + ": " + f);
        if (name == kInfilSizingToolScreen) {
            auto& grid = drive.find<FlexGrid>(kSizingGrid);
            TypeCell(drive, grid, kSizingHeadRows, 3, "3");
            TypeCell(drive, grid, kSizingHeadRows, 6, "1000");
            TypeCell(drive, grid, kSizingHeadRows, 9, "0.1");
            drive.click(kSizingNextButton);  // the save frame
            EXPECT_TRUE(drive.shown(kSizingSaveFrame));
            drive.click(kSizingSaveButton);
            EXPECT_FALSE(drive.shown(kSizingSaveFrame));
            drive.click(kSizingNextButton);  // the preview, then back to the menu
        }
        if (screen.isVisible()) screen.close();  // a screen that stayed fails the test below
    });
    walker.start();
    h.click("Command2");
    walker.stop();

    previewPoll.stop();
    EXPECT_EQ(walker.seen().front(), kInfilSizingToolScreen);
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(previewJob, kPrintJobInfilSizing);
    EXPECT_GT(previewPages, 0);
    EXPECT_TRUE(std::filesystem::exists(m.DataFolder + "/walk.ukn"));
    EXPECT_DOUBLE_EQ(m.KanbnIntensity, 3.333);  // 100 m3/hr over 3 ha
    EXPECT_EQ(m.DataChanged, 0);
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_GT(menu.pagePreview().pageCount(), 0);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
