// The unit design infiltration tool walked from the tools menu through the registered screens:
// the menu's "単位設計浸透量" opens the screen, typed values are saved, "ﾌﾟﾚﾋﾞｭｰ" opens the preview
// of print job 12 over the screen, "ﾒﾆｭｰ" leaves back to the menu, and the combination last shown
// is shown again at the next opening.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "core/seams/filechooser.h"
#include "gui/print/pagepreview.h"
#include "report/pages/reportpages.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/menu/menu_fixture.h"
#include "tools/menu/zsonotakeisan.h"
#include "tools/menu/zsonotakeisanform.h"
#include "tools/unitinfil/usuisintani.h"

namespace kelvo::gui {
namespace {

TEST(UnitInfilWalk, FromTheMenuThroughSaveAndPreviewAndBack)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Model& m = h.m;
    fixture::OneStageOfPonds(m);
    m.DataFolder = folder / "data";
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    m.PaperOrientation = kPaperPortrait;
    m.ResultPrintOn = 1;
    // The printer settings as the program starts with them: the preview on (2 prints at once).
    m.PreviewMode = 1;
    ScriptedFileChooser files;
    files.answers.push_back(m.DataFolder + "/walk");
    ScreenRegistry screens;
    RegisterPondScreens(screens, m, h.prompt, files);
    menutest::FakeOutput output;
    ZSonotaKeisanForm menu(m, h.prompt, files, screens, report::ReportPages(), nullptr, nullptr, &output);
    h.open(menu);
    ASSERT_TRUE(h.enabled("Command3"));

    ScreenHarness drive;
    std::vector<std::string> faults;
    int16_t previewJob = 0;
    int previewPages = 0;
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
    int openings = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        if (name == "KPrinter") return;
        drive.open(screen);
        for (const std::string& f : drive.layoutFaults()) faults.push_back(name + ": " + f);
        if (name == kUnitInfilToolScreen) {
            ++openings;
            drive.type("Text21", "0.6");
            drive.pressEnter();
            drive.type("Text18", "1");
            drive.pressEnter();
            drive.pressEnter();
            drive.type("Text19", "0.15");
            drive.pressEnter();
            drive.type("Text1", "0.36");
            drive.pressEnter();
            drive.click("Command13");  // saved
            drive.click("Command21");  // the preview over the screen
            drive.click("Command20");  // back to the menu
        }
        if (screen.isVisible()) screen.close();
    });
    walker.start();
    h.click("Command3");
    walker.stop();
    previewPoll.stop();

    ASSERT_FALSE(walker.seen().empty());
    EXPECT_EQ(walker.seen().front(), kUnitInfilToolScreen);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(previewJob, kPrintJobUnitInfiltration);
    EXPECT_GT(previewPages, 0);
    EXPECT_TRUE(std::filesystem::exists(m.DataFolder + "/walk.usi"));
    EXPECT_GT(m.TaniQo(1, 1), 0.0f);
    EXPECT_EQ(m.DataChanged, 0);
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
