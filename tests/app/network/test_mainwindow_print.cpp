// The main window's print entries and its preview: the printer settings, the report choice and the
// graph-data export open from the menus; the report choice refuses to open before a calculation;
// its "ﾌﾟﾚﾋﾞｭｰ" opens the preview window, whose "中止" brings the main window back; the orientation
// options rewrite the printer-settings file; the print buttons follow the printers there are.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMouseEvent>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gui/print/pagepreview.h"
#include "gui/print/printers.h"
#include "tests/app/network/mainwindow_fixture.h"

namespace kelvo::gui {
namespace {

using windowtest::OpenProject;
using windowtest::Window;

// Saves `widget` as a picture when KELVO_SCREEN_SHOTS names a folder.
void Shot(QWidget& widget, const char* name)
{
    if (const char* dir = std::getenv("KELVO_SCREEN_SHOTS"))
        widget.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}

// Once the window named `window` shows, saves its picture and clicks its button `name` (or
// closes it when it has none); `shown` gets the window's name. Gives up after a few seconds.
void ClickInModal(const char* window, const char* name, std::string* shown)
{
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* modal = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QString::fromLatin1(window)) modal = top;
        const bool found = modal != nullptr;
        if (!found && ++*tries < 300) return;
        poll->stop();
        poll->deleteLater();
        if (!found) return;
        *shown = modal->objectName().toStdString();
        Shot(*modal, window);
        if (auto* button = modal->findChild<QPushButton*>(QString::fromLatin1(name))) button->click();
        else modal->close();
    });
    poll->start(10);
}

TEST(MainWindowPrint, ThePrintEntriesShowTheirWindows)
{
    Window win;
    // No pond current yet: the report choice is refused.
    win.menu("mnuFilePrint");
    ASSERT_FALSE(win.prompt.texts(ScriptedPrompt::Kind::Message).empty());
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message).back(), "計算が終わっていません");
    win.menu("mnuFileNew");
    std::string shown;
    ClickInModal("ZPriSet", "Cancel", &shown);
    win.menu("mnuFilePageSetup");
    EXPECT_EQ(shown, "ZPriSet");
    ClickInModal("ZPriGraph", "", &shown);
    win.menu("mnuGraphFileOut");
    EXPECT_EQ(shown, "ZPriGraph");
}

TEST(MainWindowPrint, TheReportChoicePreviewOpensThePreviewWindow)
{
    Window win;
    OpenProject(win);
    ASSERT_NE(win.m.CurStage, 0);
    std::string choice, preview;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        choice = modal->objectName().toStdString();
        Shot(*modal, "ZprintOut-main");
        modal->findChild<QPushButton*>(QStringLiteral("Command21"))->click();  // 設定了
        ClickInModal("KPrinter", "Cancel", &preview);
        modal->findChild<QPushButton*>(QStringLiteral("Command7"))->click();  // ﾌﾟﾚﾋﾞｭｰ
    });
    win.m.PreviewScale = kPreviewScaleWindow;
    win.menu("mnuFilePrint");
    EXPECT_EQ(choice, "ZprintOut");
    EXPECT_EQ(preview, "KPrinter");
    EXPECT_EQ(win.m.AutoPrintRequest, 0);
    Shot(*win.w, "Modelmenu-after-preview");
}

TEST(MainWindowPrint, OrientationIsKeptInThePrinterSettingsAndPrintingFollowsThePrinters)
{
    Window win;
    OpenProject(win);
    auto* landscape = win.find<QRadioButton>("Option22");
    const QPointF at(landscape->width() / 2.0, landscape->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, landscape->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(landscape, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, landscape->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(landscape, &release);
    QApplication::processEvents();
    EXPECT_EQ(win.m.PaperOrientation, kPaperLandscape);
    EXPECT_EQ(win.m.LinesPerPage, 31);
    EXPECT_EQ(win.find<PagePreview>("Printer2")->document().setup.landscape, true);
    std::ifstream file(win.data + "/SystemData/Zeze.prn");
    std::string line;
    std::getline(file, line);
    EXPECT_NE(line.find(",2,"), std::string::npos) << line;
    // Without a printer of the system, only the page copy works.
    const bool printers = !PrinterNames().isEmpty();
    EXPECT_EQ(win.find("PrintPage")->isEnabled(), printers);
    EXPECT_TRUE(win.find("CopyPage")->isEnabled());
}

// "頁コピｰ" puts the page on show on the clipboard and says so.
TEST(MainWindowPrint, CopyPageCopiesTheShownPageAndSaysSo)
{
    Window win;
    OpenProject(win);
    QApplication::clipboard()->clear();
    win.prompt.events.clear();
    static_cast<QPushButton*>(win.find("CopyPage"))->click();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"頁をコピーしました"});
}

}  // namespace
}  // namespace kelvo::gui
