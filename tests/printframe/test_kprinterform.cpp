// The preview window over its controller, drawn from a fake page procedure: its pages, a jump, a PDF
// in a temporary folder, the axis fields and the redraw, and the layout in each state.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "printframe/kprinter.h"
#include "printframe/kprinterform.h"
#include "core/model/modelalloc.h"
#include "gui/freedmemory.h"
#include "gui/print/pagepainter.h"
#include "gui/print/pagepreview.h"
#include "report/print/pageprinter.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/printframe/preview_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;


struct WindowFixture {
    ScreenHarness h;
    ScriptedFileChooser files;
    FakeOutput output;
    BarProgress progress;
    report::PageProcedures pages = ThreePages();
    std::unique_ptr<KPrinter> printer;
    std::unique_ptr<KPrinterForm> form;

    void open()
    {
        printer = std::make_unique<KPrinter>(h.m, h.prompt, files, output, pages, progress);
        ASSERT_TRUE(printer->load());
        form = std::make_unique<KPrinterForm>(*printer, progress, h.prompt);
        h.open(*form);
        ScreenHarness::settle();  // the activation draws the document
    }
};

TEST(PreviewWindow, ShowsPagesJumpsWritesPdfAndRefusesClosing)
{
    WindowFixture w;
    SetUpProject(w.h.m);
    w.open();
    PagePreview& preview = w.h.find<PagePreview>("Printer1");
    EXPECT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(w.h.text("Label3_6"), "ｵﾘﾌｨｽごとの計算放流量");
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});

    w.h.click("Label3_7");
    EXPECT_EQ(preview.currentPage(), 3);
    w.h.click("Label3_1");
    EXPECT_EQ(preview.currentPage(), 2);

    const fs::path dir = fs::temp_directory_path() / "kelvo_kprinter_test";
    fs::create_directories(dir);
    w.files.answers.push_back((dir / "out").string());
    w.h.click("Command1");
    EXPECT_TRUE(fs::exists(dir / "out.pdf"));
    EXPECT_GT(fs::file_size(dir / "out.pdf"), 0u);
    EXPECT_EQ(w.h.focused(), "Cancel");
    w.files.answers.push_back((dir / "missing" / "out").string());
    w.h.click("Command1");
    EXPECT_FALSE(fs::exists(dir / "missing" / "out.pdf"));
    ASSERT_FALSE(w.h.messages().empty());
    EXPECT_EQ(w.h.messages().back().rfind(kPdfFailed, 0), 0u);
    fs::remove_all(dir);

    EXPECT_FALSE(w.form->close());  // the title bar's close is refused
    w.h.click("Cancel");
    EXPECT_TRUE(w.h.m.PrintAbort == -1);
    EXPECT_FALSE(w.form->isVisible());
}

// The window of a tool's report is titled with the tool's file, not with the project that is open.
TEST(PreviewWindow, AToolsReportIsTitledWithTheToolsFile)
{
    WindowFixture w;
    SetUpProject(w.h.m);
    w.h.m.PrintJobKind = 9;
    w.h.m.RitFilePath = "/home/kato/tools/静岡雨量.rid";
    w.open();
    EXPECT_EQ(w.form->windowTitle().toStdString(), "【データファイル名】静岡雨量.rid");
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    w.h.click("Cancel");
}

TEST(PreviewWindow, AxisFieldsAndRedraw)
{
    WindowFixture w;
    SetUpProject(w.h.m);
    w.open();
    w.h.m.GraphScaleMode = 0;
    w.h.type("Text1", "30");
    w.h.pressEnter();
    EXPECT_EQ(w.h.focused(), "Text2");
    w.h.leave();
    w.h.leave();  // through Text3 and Text4 unchanged
    w.h.leave();
    EXPECT_EQ(w.h.m.GraphHourMax, 30.0f);
    EXPECT_EQ(w.h.m.GraphScaleMode, 1);
    w.h.type("Text5", "0");
    w.h.pressEnter();
    EXPECT_EQ(w.h.messages().back(), kFlowMaxMessage);
    EXPECT_EQ(w.h.focused(), "Text5");
    w.h.type("Text5", "4");
    w.h.click("Command2");
    EXPECT_EQ(w.h.find<PagePreview>("Printer1").pageCount(), 3);
    EXPECT_EQ(w.h.text("Label7"), "600");
}

TEST(PreviewWindow, LayoutInEachState)
{
    {   // no printer: the print buttons are disabled with a note
        WindowFixture w;
        SetUpProject(w.h.m);
        w.output.printers.clear();
        w.open();
        EXPECT_FALSE(w.h.enabled("Ok"));
        EXPECT_FALSE(w.h.enabled("PrintPage"));
        EXPECT_TRUE(w.h.enabled("CopyPage"));
        EXPECT_EQ(w.h.text("lblNoPrinter"), kNoPrinterNote);
        EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    }
    {   // a lateral pond with supercritical flow: the message frame above the axes
        WindowFixture w;
        SetUpProject(w.h.m);
        w.h.m.ProductMode = kProductLateral;
        ModelAlloc(w.h.m);
        w.h.m.PondsPerStage(1) = 1;
        w.h.m.PondType(1, 1) = 11;
        w.h.m.FroudeMax = 1.5f;
        w.h.m.SupercriticalCount = 200;
        w.open();
        EXPECT_TRUE(w.h.shown("Frame6"));
        EXPECT_EQ(w.h.m.SupercriticalMsgMode, 1);
        EXPECT_EQ(w.h.text("Label3_6"), "各河道断面水位");
        EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    }
    {   // a tool's report: no section list, no axis frames
        WindowFixture w;
        SetUpProject(w.h.m);
        w.h.m.PrintJobKind = 4;
        w.open();
        EXPECT_FALSE(w.h.shown("Frame2"));
        EXPECT_FALSE(w.h.shown("Frame7"));
        EXPECT_FALSE(w.h.shown("Frame1"));
        EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    }
}

// A network's whole report previewed and closed, as 計算書全体 → ﾌﾟﾚﾋﾞｭｰ → キャンセル: the program's
// resident memory afterwards within 1.3 times what it held before the report (the report's
// document, its copy in the preview and the pages' pictures are freed; the allocator keeps freed
// memory for the program unless it is handed back).
TEST(PreviewWindow, AClosedReportGivesItsMemoryBack)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator holds freed memory in its quarantine";
#endif
    // 計算書全体 → ﾌﾟﾚﾋﾞｭｰ, closed with キャンセル once its pages are drawn; returns the pages drawn and
    // the resident memory while they were shown
    auto previewAndClose = [](Model& m, long long& shown) {
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        int pages = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->isVisible() || window->objectName() != "KPrinter") continue;
                auto* preview = window->findChild<PagePreview*>("Printer1");
                if (!preview || preview->pageCount() == 0) return;
                pages = preview->pageCount();
                shown = ResidentBytes();
                if (auto* cancel = window->findChild<QPushButton*>("Cancel")) cancel->click();
            }
        });
        poll.start(50);
        ShowPreviewWindow(nullptr, m, report::ReportPages(), prompt, files);
        return pages;
    };
    // a one-pond report first, as a program that has shown its screens and a report has loaded its
    // fonts and their caches, which stay
    fixture::TempFolder folder;
    long long shown = 0;
    {
        Model small;
        fixture::FillBenchNetwork(small, 1, 1, 1.0f, kRoutingTable, folder.root() + "small/");
        ASSERT_EQ(fixture::CalculateForWholeReport(small, folder / "small", "2026/12/18"), std::vector<std::string>{});
        ASSERT_GT(previewAndClose(small, shown), 0);
    }
    Model m;
    fixture::FillBenchNetwork(m, 3, 10, 1.0f, kRoutingTable, folder.root());
    ASSERT_EQ(fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18"), std::vector<std::string>{});
    ReturnFreedMemory();  // what the calculation freed is not the report's
    const long long before = ResidentBytes();
    ASSERT_GT(before, 0);
    ASSERT_GT(previewAndClose(m, shown), 30);
    const long long after = ResidentBytes();
    RecordProperty("before_mb", std::to_string(before >> 20));
    RecordProperty("shown_mb", std::to_string(shown >> 20));
    RecordProperty("after_mb", std::to_string(after >> 20));
    // the report must have cost something to give back, or the check proves nothing
    EXPECT_GT(shown, 2 * before) << shown << " " << before;
    EXPECT_LT(static_cast<double>(after), 1.3 * static_cast<double>(before)) << after << " " << before;
}

}  // namespace
}  // namespace kelvo::gui
