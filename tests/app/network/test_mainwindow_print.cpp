// The main window's print entries and its preview: the printer settings, the report choice and the
// graph-data export open from the menus; the report choice refuses to open before a calculation;
// its "ﾌﾟﾚﾋﾞｭｰ" opens the preview window, whose "中止" brings the main window back; the orientation
// options rewrite the printer-settings file; the print buttons follow the printers there are.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMouseEvent>
#include <QRadioButton>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/results/mainprint.h"
#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/seams/calcview.h"
#include "core/files/paths.h"
#include "gui/headless/printjob.h"
#include "gui/print/pagepreview.h"
#include "printframe/kprinter.h"
#include "printframe/zprintout.h"
#include "report/print/reportcheck.h"
#include "gui/print/printers.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/app/network/previewwindow_fixture.h"

namespace kelvo::gui {
namespace {

using windowtest::ChooseAndPreview;
using windowtest::OpenProject;
using windowtest::PreviewSeen;
using windowtest::ReadPreviewWindow;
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
    std::string choice, preview, pagesSaid;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        choice = modal->objectName().toStdString();
        Shot(*modal, "ZprintOut-main");
        modal->findChild<QPushButton*>(QStringLiteral("Command21"))->click();  // 設定了
        // the choice counts the pages of the report it gives, through the main window's pages
        if (auto* count = modal->findChild<QLabel*>(QStringLiteral("Label23"))) pagesSaid = count->text().toStdString();
        Shot(*modal, "ZprintOut-counted");
        ClickInModal("KPrinter", "Cancel", &preview);
        modal->findChild<QPushButton*>(QStringLiteral("Command7"))->click();  // ﾌﾟﾚﾋﾞｭｰ
    });
    win.m.PreviewScale = kPreviewScaleWindow;
    win.menu("mnuFilePrint");
    EXPECT_EQ(choice, "ZprintOut");
    EXPECT_EQ(pagesSaid.rfind(kPagesCountedHead, 0), 0u) << pagesSaid;
    EXPECT_EQ(preview, "KPrinter");
    EXPECT_EQ(win.m.AutoPrintRequest, 0);
    Shot(*win.w, "Modelmenu-after-preview");
}

// After a run that stopped before it calculated every pond, the report is not drawn from the
// emptied results: the report choice names the ponds not calculated and does not open.
TEST(MainWindowPrint, TheReportOfAStoppedRunIsRefusedNamingThePondsNotCalculated)
{
    Window win;
    OpenProject(win);
    ASSERT_NE(win.m.CurStage, 0);
    win.m.ArrivalTime(1, 1) = win.m.DeltaT * 3.5f;  // no multiple of the pitch: the run stops there
    NullCalcView quiet;
    ScriptedPrompt said;
    MainCalc(win.m, quiet, kCalcAll, said);
    ASSERT_EQ(win.m.PondNotCalculated(1, 1), 1);
    std::string shown;
    ClickInModal("ZprintOut", "Command22", &shown);  // would close the choice, were it shown
    win.menu("mnuFilePrint");
    EXPECT_EQ(shown, "");
    ASSERT_FALSE(win.prompt.texts(ScriptedPrompt::Kind::Message).empty());
    const std::string told = win.prompt.texts(ScriptedPrompt::Kind::Message).back();
    EXPECT_EQ(told.rfind(report::kReportNotCalculatedHead, 0), 0u) << told;
    EXPECT_NE(told.find(PondName(win.m, 1, 1)), std::string::npos) << told;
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

// Every text of the document on show in the main window's preview, page by page.
std::vector<std::string> PreviewTexts(const Window& win)
{
    std::vector<std::string> pages;
    for (const auto& page : win.find<PagePreview>("Printer2")->document().pages) {
        std::string texts;
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) texts += t->text + "\n";
        pages.push_back(texts);
    }
    return pages;
}

// The result kinds "計算書全体" and "結果数値" of a calculated project show the report's pages: the
// whole report from its cover through the routing table, and the peak table of the current pond.
TEST(MainWindowPrint, TheResultKindsShowTheReportsPages)
{
    Window win;
    OpenProject(win);
    auto click = [&](const char* option) {
        auto* button = win.find<QRadioButton>(option);
        const QPointF at(8, button->height() / 2.0);  // on the option's round mark
        QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(button, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(button, &release);
        QApplication::processEvents();
    };
    auto anyPageHas = [](const std::vector<std::string>& pages, const std::string& text) {
        return std::any_of(pages.begin(), pages.end(), [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    win.m.PreviewScale = 2;  // the whole report in the main window's own preview, not its window
    // the items as the report choice leaves them when every item is chosen
    for (int i = 1; i <= kPrintItems; ++i) win.m.PrintItemFlags(i) = kYesCode;
    win.m.ResultPrintOn = kYesCode;
    win.m.OrificeCaseMode = kPrintEveryCase;
    for (int p = 1; p <= win.m.PondsPerStage(win.m.stageBound()); ++p) win.m.PrintPondSelect(win.m.stageBound(), p) = kYesCode;
    click("Option27");  // 計算書全体
    EXPECT_EQ(win.m.PreviewKind, 5);
    const std::vector<std::string> whole = PreviewTexts(win);
    EXPECT_GT(whole.size(), 5u);
    for (const char* heading : {"【タイトル】", "計算条件", "計算結果（仮定断面ごとの各項目最大値）", "洪水調節計算結果"})
        EXPECT_TRUE(anyPageHas(whole, heading)) << heading;
    Shot(*win.w, "Modelmenu-whole-report");

    click("Option28");  // 結果数値
    EXPECT_EQ(win.m.PreviewKind, 6);
    const std::vector<std::string> peaks = PreviewTexts(win);
    ASSERT_FALSE(peaks.empty());
    EXPECT_TRUE(anyPageHas(peaks, "許容値"));
    EXPECT_FALSE(anyPageHas(peaks, "洪水調節計算結果"));
    Shot(*win.w, "Modelmenu-result-values");
}

// The result kind "評価図" of a calculated project shows the network's evaluation diagram alone:
// its nodes with the ponds' names and the final pond's result lines, without the report page's
// title, caption and legend.
TEST(MainWindowPrint, TheEvaluationKindShowsTheNetworksDiagram)
{
    Window win;
    OpenProject(win);
    auto click = [&](const char* option) {
        auto* button = win.find<QRadioButton>(option);
        const QPointF at(8, button->height() / 2.0);  // on the option's round mark
        QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(button, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(button, &release);
        QApplication::processEvents();
    };
    click("Option28");  // 結果数値 first, so that the diagram is chosen anew
    click("Option23");
    EXPECT_EQ(win.m.PreviewKind, kPreviewEvaluation);
    const std::vector<std::string> pages = PreviewTexts(win);
    ASSERT_EQ(pages.size(), 1u);
    const std::string name = SplitPath(win.m.PondFilePath(win.m.stageBound(), 1)).file;
    ASSERT_FALSE(name.empty());
    EXPECT_NE(pages[0].find(name), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find(" Qo="), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find(" Vmax="), std::string::npos) << pages[0];
    EXPECT_EQ(pages[0].find("流出抑制評価"), std::string::npos) << pages[0];
    EXPECT_EQ(pages[0].find("凡例"), std::string::npos) << pages[0];
    Shot(*win.w, "Modelmenu-evaluation-diagram");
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

// Presses and releases the mouse on the round mark of the option `name`, as the user chooses it.
void ClickOption(Window& win, const char* name)
{
    auto* button = win.find<QRadioButton>(name);
    const QPointF at(8, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
    QApplication::processEvents();
}

// Shows the whole report in the main window's own preview, every item chosen.
void ShowWholeReport(Window& win)
{
    win.m.PreviewScale = kPreviewScaleSmall;
    for (int i = 1; i <= kPrintItems; ++i) win.m.PrintItemFlags(i) = kYesCode;
    win.m.ResultPrintOn = kYesCode;
    win.m.OrificeCaseMode = kPrintEveryCase;
    for (int p = 1; p <= win.m.PondsPerStage(win.m.stageBound()); ++p) win.m.PrintPondSelect(win.m.stageBound(), p) = kYesCode;
    ClickOption(win, "Option27");  // 計算書全体
}

// "全印刷" first shows the print dialog over the chosen printer; the copies and pages chosen there
// are what is sent, under the project's name, and the window says the data went to the printer. A
// cancelled dialog sends nothing; a failed send says why and not that it was sent.
TEST(MainWindowPrint, PrintAllAsksThePrintDialogSendsWhatWasChosenAndSaysSo)
{
    struct Case {
        const char* name;
        ScriptedPrintSender::Answer answer;
        bool sendOk;
        std::size_t sent;
        std::vector<std::string> messages;
    };
    const std::string failed = kPrintFailed + "\r\n" + ScriptedPrintSender{}.sendError;
    const Case cases[] = {
        {"two copies of pages 2 to 3", {true, 2, {{2, 3}}, "", ""}, true, 1, {kPrintSent}},
        {"every page on another printer", {true, 1, {}, "二階のプリンタ", ""}, true, 1, {kPrintSent}},
        {"the dialog cancelled", {false, 1, {}, "", ""}, true, 0, {}},
        {"the printer refuses", {true, 1, {}, "", ""}, false, 1, {failed}},
    };
    for (const Case& c : cases) {
        Window win;
        ScriptedPrintSender sender;
        sender.printerNames = {"検査用プリンタ", "二階のプリンタ"};
        win.w->setPrintSender(sender);
        OpenProject(win);
        ShowWholeReport(win);
        auto* ok = static_cast<QPushButton*>(win.find("Ok"));
        const int pages = win.find<PagePreview>("Printer2")->pageCount();
        ASSERT_GT(pages, 3) << c.name;
        ASSERT_TRUE(ok->isVisibleTo(win.w.get()) && ok->isEnabled()) << c.name;
        sender.answers = {c.answer};
        sender.sendOk = c.sendOk;
        win.prompt.events.clear();
        ok->click();
        QApplication::processEvents();

        ASSERT_EQ(sender.chosen.size(), 1u) << c.name;
        EXPECT_EQ(sender.chosen[0].printer, "検査用プリンタ") << c.name;  // the dialog opens over it
        EXPECT_EQ(sender.shownPageCounts[0], pages) << c.name;
        const std::string jobName = MainPrintJobName(win.m);
        EXPECT_EQ(sender.chosen[0].name, jobName) << c.name;
        EXPECT_TRUE(jobName.starts_with("KELVO - ") && jobName.size() > 8) << jobName;
        ASSERT_EQ(sender.sent.size(), c.sent) << c.name;
        if (c.sent == 1) {
            const PrintJob& job = sender.sent[0];
            EXPECT_EQ(job.name, jobName) << c.name;
            EXPECT_EQ(job.copies, c.answer.copies) << c.name;
            EXPECT_EQ(job.pages, c.answer.pages) << c.name;
            EXPECT_EQ(job.printer, c.answer.printer.empty() ? "検査用プリンタ" : c.answer.printer) << c.name;
            EXPECT_EQ(sender.sentPageCounts[0], static_cast<std::size_t>(pages)) << c.name;
        }
        EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), c.messages) << c.name;
    }
}

// "頁印刷" sends the page on show at once, under the project's name, without the dialog.
TEST(MainWindowPrint, PrintPageSendsThePageOnShowUnderTheProjectsName)
{
    Window win;
    ScriptedPrintSender sender;
    win.w->setPrintSender(sender);
    OpenProject(win);
    ShowWholeReport(win);
    auto* preview = win.find<PagePreview>("Printer2");
    ASSERT_GT(preview->pageCount(), 2);
    preview->setCurrentPage(2);
    win.prompt.events.clear();
    static_cast<QPushButton*>(win.find("PrintPage"))->click();
    EXPECT_TRUE(sender.chosen.empty());
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].pages, (std::vector<PageRun>{{2, 2}}));
    EXPECT_EQ(sender.sent[0].name, MainPrintJobName(win.m));
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
}

// The result choice shows the kind whose document the preview shows, however the kind came to be
// chosen: after the whole report a project opened again shows its evaluation diagram with its
// option; the report choice's "設定了" chooses the whole report's kind, which the preview then shows
// with the choice's ponds.
TEST(MainWindowPrint, TheResultChoiceShowsTheKindOnShow)
{
    auto checkedKind = [](Window& win) {
        for (int kind = 1; kind <= kKindCount; ++kind)
            if (win.find<QRadioButton>(("Option" + std::to_string(kFirstKindOption + kind - 1)).c_str())->isChecked())
                return kind;
        return 0;
    };
    Window win;
    const std::string project = OpenProject(win);
    ShowWholeReport(win);
    ASSERT_EQ(checkedKind(win), kPreviewWholeReport);
    const std::size_t wholePages = PreviewTexts(win).size();
    ASSERT_GT(wholePages, 1u);

    // 開く: the evaluation diagram, and its option
    win.files.answers = {project};
    win.menu("mnuFileOpen");
    EXPECT_EQ(win.m.PreviewKind, kPreviewEvaluation);
    EXPECT_EQ(PreviewTexts(win).size(), 1u);
    EXPECT_EQ(checkedKind(win), kPreviewEvaluation);

    // the report choice's 設定了, then its window closed
    std::string shown;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        shown = modal->objectName().toStdString();
        modal->findChild<QPushButton*>(QStringLiteral("Command21"))->click();  // 設定了
        if (modal->isVisible()) modal->close();
    });
    win.menu("mnuFilePrint");
    ASSERT_EQ(shown, "ZprintOut");
    EXPECT_EQ(checkedKind(win), win.m.PreviewKind);
    // the choice's own ponds (the final stage's by default): the report, at most the whole of it
    if (win.m.PreviewKind == kPreviewWholeReport) {
        EXPECT_GT(PreviewTexts(win).size(), 1u);
        EXPECT_LE(PreviewTexts(win).size(), wholePages);
    } else {
        EXPECT_EQ(PreviewTexts(win).size(), 1u);
    }
}


// The pages the report choice counts are the pages its preview shows, also after the final pond's
// per-pond menu was left by "Cancel" and when the preview is asked for again.
TEST(MainWindowPrint, ThePreviewShowsThePagesTheChoiceCounted)
{
    Window win;
    OpenProject(win);
    {
        // the final pond's own file, which the per-pond menu reads the pond from
        Model pond = win.m;
        pond.JobKind = kJobPondData;
        pond.CurStage = 2;
        pond.CurPond = 1;
        std::string path = pond.PondFilePath(2, 1);
        ASSERT_TRUE(ProjectWrite(pond, path, win.prompt).ok);
    }
    win.w->activate();
    win.m.PreviewScale = kPreviewScaleWindow;
    std::string menu;
    ClickInModal("ZikeInKei", "Command4", &menu);  // the per-pond menu's Cancel
    QLabel* pond = win.find<QLabel>("Label2_4");  // the final pond
    const QPointF at(pond->width() / 2.0, pond->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, pond->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pond, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, pond->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pond, &release);
    QApplication::processEvents();
    EXPECT_EQ(menu, "ZikeInKei");
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        PreviewSeen seen;
        const std::string said = ChooseAndPreview(win, &seen, time == 1 ? "KPrinter-after-choice" : "KPrinter-again");
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(said, kPagesCountedHead + std::to_string(seen.pages) + kPagesCountedTail);
        EXPECT_GT(seen.pages, 3);
        EXPECT_NE(seen.minutes, "0") << seen.minutes;
    }
}

// A report choice that leaves every item out but the first and the eighth, and prints the
// hydrograph file's case alone.
void ChooseTwoItems(Model& m)
{
    m.ReportChoiceDone = 1;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = 2;
    m.PrintItemFlags(1) = m.PrintItemFlags(8) = 1;
    m.OrificeCaseMode = 2;
}

// "計算書全体" is the whole report with every item: right after 開く (no report choice made), after
// a report choice that left items, the cases and the routing pages out, and with the final pond's
// automatic calculation, in the main window's preview and in the preview window alike.
TEST(MainWindowPrint, TheWholeReportHoldsEveryItem)
{
    struct Case {
        const char* name;
        std::function<void(Model&)> before;  // what the project holds when 計算書全体 is chosen
    };
    const Case cases[] = {
        {"right after 開く", [](Model&) {}},
        {"after a choice of two items", ChooseTwoItems},
        {"after an automatic calculation", [](Model& m) { m.AutoCalcMode(2, 1) = 2; }},
        {"after a choice of one upper pond",
         [](Model& m) {
             m.ReportChoiceDone = 1;
             for (int st = 1; st <= m.StageCount; ++st)
                 for (int p = 1; p <= m.PondsPerStage(st); ++p) m.PrintPondSelect(st, p) = 2;
             m.PrintPondSelect(1, 1) = 1;
         }},
    };
    const char* headings[] = {"【タイトル】", "計算条件", "計算結果（仮定断面ごとの各項目最大値）", "洪水調節計算結果"};
    for (const Case& c : cases) {
        for (const int16_t scale : {kPreviewScaleSmall, kPreviewScaleWindow}) {
            SCOPED_TRACE(std::string(c.name) + (scale == kPreviewScaleWindow ? " in the preview window" : " in the main window"));
            Window win;
            OpenProject(win);
            c.before(win.m);
            win.m.PreviewScale = scale;
            std::vector<std::string> pages;
            PreviewSeen seen;
            if (scale == kPreviewScaleWindow) ReadPreviewWindow(&seen, "KPrinter-whole-report");
            ClickOption(win, "Option27");  // 計算書全体
            if (scale == kPreviewScaleWindow) {
                ASSERT_TRUE(seen.shown);
                pages = seen.texts;
                EXPECT_NE(seen.minutes, "0");
            } else {
                pages = PreviewTexts(win);
            }
            ASSERT_GT(pages.size(), 5u);
            for (const char* heading : headings)
                EXPECT_TRUE(std::any_of(pages.begin(), pages.end(),
                                        [&](const std::string& p) { return p.find(heading) != std::string::npos; }))
                    << heading;
            for (int i = 1; i <= kPrintItems; ++i) EXPECT_EQ(win.m.PrintItemFlags(i), 1) << i;
            for (int st = 1; st <= win.m.StageCount; ++st)
                for (int p = 1; p <= win.m.PondsPerStage(st); ++p) EXPECT_EQ(win.m.PrintPondSelect(st, p), 1) << st << "-" << p;
        }
    }
}

// The second mode: a lateral-overflow pond's file opened, "計算書全体" in the preview window is the
// whole report with every item, right after 開く and after a report choice that left items and the
// cases out; and its pages are the pages the report choice then counts and previews.
TEST(MainWindowPrint, TheSecondModesWholeReportHoldsEveryItemAndThePagesCounted)
{
    struct Case {
        const char* name;
        std::function<void(Model&)> before;  // what the pond holds when 計算書全体 is chosen
    };
    const Case cases[] = {
        {"right after 開く", [](Model&) {}},
        {"after a choice of two items", ChooseTwoItems},
    };
    const char* headings[] = {"【プリントアウト内容】", "1. 計算条件", "2. 計算結果", "3. 時間・雨量・降雨強度・流出量",
                              "4. 横越流式調節池の洪水調節計算結果", "5. 計算時間ごとの各河道断面水位",
                              "6. 計算時刻における各放流施設", "遊水池の水位－容量グラフ",
                              "洪水調節計算（雨量・水位・流量）グラフ", "洪水調節計算(流入量・放流量)グラフ"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window win;
        win.m.ProductMode = kProductLateral;
        win.menu("mnuFileNew");
        win.w->activate();
        const std::string path = win.data + "/lateral pond.dat";
        std::filesystem::copy_file(std::string(KELVO_TESTS_DIR) + "/data/lateral/constant_rain.dat", path);
        win.files.answers = {path};
        win.menu("mnuFileOpen");
        ASSERT_EQ(win.m.ProjectFilePath, path);
        EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
        win.w->activate();
        ASSERT_GT(win.m.CaseHMax(1, 1, 1), 0.0);
        c.before(win.m);

        win.m.PreviewScale = kPreviewScaleWindow;
        PreviewSeen whole;
        ReadPreviewWindow(&whole, "KPrinter-second-mode-whole-report");
        ClickOption(win, "Option27");  // 計算書全体
        ASSERT_TRUE(whole.shown);
        EXPECT_NE(whole.minutes, "0");
        for (const char* heading : headings)
            EXPECT_TRUE(std::any_of(whole.texts.begin(), whole.texts.end(),
                                    [&](const std::string& p) { return p.find(heading) != std::string::npos; }))
                << heading;
        for (int i = 1; i <= kPrintItems; ++i) EXPECT_EQ(win.m.PrintItemFlags(i), 1) << i;

        PreviewSeen chosen;
        const std::string said = ChooseAndPreview(win, &chosen, "KPrinter-second-mode-after-choice");
        ASSERT_TRUE(chosen.shown);
        EXPECT_EQ(said, kPagesCountedHead + std::to_string(whole.pages) + kPagesCountedTail);
        EXPECT_EQ(chosen.pages, whole.pages);
    }
}

}  // namespace
}  // namespace kelvo::gui
