// The main design report of second-mode ponds (lateral overflow) saved by the screen walk, opened
// and calculated as the main window does, drawn as its whole-report view draws it, written to PDF
// and checked as a user reads it: the approved text, every word inside the printable area, no two
// words overlapping, each item's heading once, numbered in the items' order.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "report/print/printdispatch.h"
#include "report/print/reportpages.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/pdf/pdfcheck.h"

namespace kelvo::gui {
namespace {

struct LateralReport {
    const char* name;     // mainreport_<name>.approved.txt
    const char* file;     // under tests/data/lateral/
    bool landscape;
};

// One pond with an orifice, its spillway and the channel inflow from the rainfall on portrait
// paper; one without outlets, its channel inflow a hydrograph, on landscape paper.
const LateralReport kReports[] = {
    {"lateral_outlets_portrait", "irregular_rain.dat", false},
    {"lateral_no_outlets_landscape", "irregular_series.dat", true},
};

// The lateral fixture opened and calculated, then the whole main report chosen as the report choice
// does with every item, the pond and its cases ticked.
void OpenForWholeReport(Model& m, const LateralReport& r, const std::string& dataFolder)
{
    const std::string path = std::string(KELVO_TESTS_DIR) + "/data/lateral/" + r.file;
    ASSERT_EQ(fixture::OpenAndCalculateLateralPond(m, path, dataFolder, kRoutingDirect), std::vector<std::string>{})
        << r.name;
    m.CoverDateText = "2026/12/18";
    m.PrintJobKind = kPrintJobMainReport;
    m.PreviewKind = kPreviewWholeReport;
    m.ResultPrintOn = kYesCode;
    m.OrificeCaseMode = kPrintEveryCase;
    m.PaperOrientation = r.landscape ? kPaperLandscape : kPaperPortrait;
    m.PageNumberStart = 1;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kYesCode;
    m.PrintPondSelect(1, 1) = kYesCode;
    for (int c = 1; c <= m.SectionCaseCount(1, 1); ++c) m.CaseSelect(1, 1, c) = kYesCode;
}

TEST(LateralMainReportPdf, FixturePondsPrintInsideThePageAsApproved)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QtTextMetrics metrics;
    for (const LateralReport& r : kReports) {
        SCOPED_TRACE(r.name);
        fixture::TempFolder folder;
        auto model = std::make_unique<Model>();
        Model& m = *model;
        OpenForWholeReport(m, r, folder / "data");
        if (HasFatalFailure()) return;
        NullProgress progress;
        const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        ASSERT_TRUE(drawn);
        // KELVO_SCREEN_SHOTS=<folder> keeps the reports there, to look at
        const char* keep = std::getenv("KELVO_SCREEN_SHOTS");
        const QString where = keep ? QString::fromLocal8Bit(keep) : out.path();
        const std::string pdf = (where + "/mainreport_" + QString::fromUtf8(r.name) + ".pdf").toStdString();
        QString error;
        ASSERT_TRUE(WritePdf(drawn->doc, QString::fromStdString(pdf), &error)) << error.toStdString();
        const testing::PdfInfo info = testing::ReadPdfInfo(pdf);
        EXPECT_EQ(info.width > info.height, r.landscape) << "the paper's orientation";
        EXPECT_EQ(testing::PdfLayoutFaults(pdf), std::vector<std::string>{});
        const std::string text = testing::PdfNormalisedText(pdf);
        EXPECT_EQ(text.find("]\n[page "), std::string::npos) << "an empty page";
        const std::string approved = std::string(KELVO_TESTS_DIR) + "/pdf/mainreport_" + r.name + ".approved.txt";
        EXPECT_EQ(testing::CompareWithApproved(pdf, approved), "");
    }
}

}  // namespace
}  // namespace kelvo::gui
