// The version window: its two lines for each product mode and version, and its wiring (the icon,
// centring, OK, and the main window's help-menu entry that opens it modally).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/network/mainmenus.h"
#include "app/network/mainwindow.h"
#include "app/network/versionwindow.h"
#include "core/seams/filechooser.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

struct LinesCase {
    int16_t productMode;
    VersionNumbers version;
    const char* productLine;
    const char* versionLine;
};

class VersionWindowLines : public ::testing::TestWithParam<LinesCase> {};

// The window's version line is the splash's (VersionLine): one text for one version.
TEST_P(VersionWindowLines, ShowTheModeAndTheSplashsVersionLine)
{
    const LinesCase& c = GetParam();
    ScreenHarness h;
    h.m.ProductMode = c.productMode;
    VersionWindow window(h.m, h.prompt, c.version);
    h.open(window);
    EXPECT_EQ(h.text("lblTitle"), c.productLine);
    EXPECT_EQ(h.text("lblVersion"), c.versionLine);
    EXPECT_EQ(h.text("lblVersion"), VersionLine(c.version.major, c.version.minor, c.version.revision));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Edges, VersionWindowLines,
    ::testing::Values(
        // the first product mode (2), version 2.0 revision 5
        LinesCase{2, {2, 0, 5}, " KELVO1   雨水流出抑制施設の総合設計", "Version 2.00 [Rev.5]"},
        // the second product mode (1)
        LinesCase{1, {1, 3, 12}, " KELVO2   横越流式調節池の設計", "Version 1.03 [Rev.12]"},
        // a two-digit minor number is written as it is, and any mode other than 1 is the first
        LinesCase{0, {10, 12, 0}, " KELVO1   雨水流出抑制施設の総合設計", "Version 10.12 [Rev.0]"}),
    NameCases<LinesCase>([](const LinesCase& c) {
        return CaseName("mode", c.productMode, "v", c.version.major, c.version.minor, "rev", c.version.revision);
    }));

TEST(VersionWindow, CarriesTheProgramIconIsCentredAndClosesWithOk)
{
    ScreenHarness h;
    VersionWindow window(h.m, h.prompt);
    h.open(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    EXPECT_FALSE(h.find<QLabel>("Image1").pixmap().isNull());
    EXPECT_EQ(h.text("lblVersion"), VersionInfo(h.m.ProductMode, {}).versionLine());
    EXPECT_EQ(h.text("lblVersion"), VersionLine(kVersionMajor, kVersionMinor, kVersionRevision));
    const QRect screen = window.screen()->geometry();
    EXPECT_NEAR(window.frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(window.frameGeometry().center().y(), screen.center().y(), 1);
    EXPECT_EQ(h.focused(), "Command1");

    h.click("Command1");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(h.prompt.events.empty());
}

TEST(VersionWindow, TheHelpMenuShowsItModally)
{
    QTemporaryDir home;
    ScreenHarness h;
    h.m.DataFolder = home.path().toStdString() + "/data";
    std::filesystem::create_directories(h.m.DataFolder + "/SystemData");
    h.m.CurStage = 0;
    h.m.CurPond = 0;
    ScriptedFileChooser files;
    MainWindow main(h.m, h.prompt, files);
    h.open(main);
    main.activate();

    QAction* entry = main.menus().action(QStringLiteral("mnuHelpAbout"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    std::string shown;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        shown = modal->objectName().toStdString();
        h.open(*modal);
        shown += " " + h.text("lblTitle");
        h.click("Command1");
    });
    entry->trigger();  // returns when the window is closed
    EXPECT_EQ(shown, "frmVersionInfo  KELVO1   雨水流出抑制施設の総合設計");
}

}  // namespace
}  // namespace kelvo::gui
