// The spillway and overflow-weir design report (general spillway, drain tower, overflow weir, a
// design without a fitting width) drawn with the report fonts' metrics on portrait and landscape
// paper, written as a PDF and checked with the report check: every word inside the printable area,
// none overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/model.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/spillway/spillwayreport.h"
#include "report/print/pageprinter.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

struct Variant {
    const char* name;
    int16_t job, type, form;
    float qFactor;
};

// A = 10 ha, f = 0.9, T = 10 min, factors 1.2, C = 1.8 (μ = 0.35), S = 0.6 m, EL 101 m, HWL 100 m.
void Fill(Model& m, const Variant& v)
{
    m.PrintJobKind = v.job;
    m.SpillwayType = v.type;
    m.SpillFormulaForm = v.form;
    m.SpillBasinArea = 10, m.SpillRunoffCoef = 0.9f, m.SpillArrivalTime = 10;
    m.SpillRainA = v.form == kFormulaFormKinki ? 1000 : 5000;
    m.SpillRainB = v.form == kFormulaFormKinki ? 2 : 40;
    m.SpillRainN = v.form == kFormulaFormGeneral ? 1 : 3;
    m.SpillRainM = v.form == kFormulaFormGeneral ? 1 : 4;
    m.SpillReturnPeriod = 100;
    m.SpillRainFactor = 1.2f, m.SpillQFactor = v.qFactor;
    m.SpillCrestCoef = 1.8f, m.SpillWeirMu = 0.35f;
    m.SpillFreeboard = 0.6f, m.SpillTopLevel = 101, m.SpillCrestLevel = 100;
    m.SpillCurvePoint = 0;
}

report::PageDocument Pages(bool landscape, const report::TextMetrics& metrics, const std::vector<Variant>& variants)
{
    testing::ReportDocument doc(metrics, landscape);
    Model& m = doc.m;
    m.FormulaBFormat = "####0.000";
    bool first = true;
    for (const Variant& v : variants) {
        if (!first) doc.canvas.newPage();
        first = false;
        Fill(m, v);
        report::PrintSpillwayDesign(doc.pp);
    }
    return doc.finish();
}

TEST(SpillwayReportPdf, EveryWordInsideThePrintableAreaAndNoneOverlapping)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    const std::vector<Variant> variants = {
        {"general", kPrintJobSpillway, kSpillwayGeneral, kFormulaFormGeneral, 1.2f},
        {"tower", kPrintJobSpillway, kSpillwayDrainTower, kFormulaFormKinki, 1.2f},
        {"weir", kPrintJobOverflowWeir, 0, kFormulaFormNagano, 1.2f},
        {"no width", kPrintJobSpillway, kSpillwayGeneral, kFormulaFormGeneral, 20.0f},
    };
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        const testing::WrittenPdf pdf(Pages(landscape, metrics, variants), landscape ? "spillway_landscape" : "spillway");
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_GE(pdf.info().pages, 4);
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
        const std::string text = pdf.text();
        for (const char* word : {"洪水吐きおよび非越流部天端高の設計", "排水塔形式による洪水吐きおよび非越流部天端高の設計",
                                 "越流堰の幅及び水深の設計", "越流幅L(m)", "設計洪水位(m)"})
            EXPECT_NE(text.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace kelvo::gui
