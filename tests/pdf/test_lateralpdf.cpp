// The lateral-overflow result pages of a pond routed in code (a side weir along a trapezoidal
// reach, a pond with an orifice and its spillway), drawn with the report fonts' metrics, written as
// a PDF and checked with the report check on both papers: every word inside the printable area, no
// two words overlapping; the peak table's storage equals the time table's underlined storage and
// the routing's largest.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "core/routing/dispatch.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "core/vb/vbformat.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/lateral/channelsectionfigure.h"
#include "report/pages/lateral/lateralconditions.h"
#include "report/pages/lateral/lateralpeakresults.h"
#include "report/pages/lateral/lateralroutingtable.h"
#include "report/pages/lateral/sectionlevels.h"
#include "report/pages/lateral/sectionmax.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/routing/lateral_fixture.h"

namespace kelvo::gui {
namespace {

// The routed pond, set up for printing as the dispatcher sets it: result steps, pitch and masks.
void RoutedPond(Model& m, const fixture::LateralPond& d)
{
    fixture::BuildLateralPond(m, d);
    ScriptedPrompt prompt;
    NullProgress progress;
    RoutingDispatch(m, progress, prompt);
    m.ResultStepCount = d.steps;
    m.RoutingResultStep = d.dt;
    m.PrintEndMinutes = d.dt * static_cast<float>(d.steps);
    m.PrintPitch = 10 * d.dt;
    report::SetReportPitch(m);
    m.FlowFormat = "###0.000";
    m.LevelFormat = "###0.000";
    m.LevelDecimals = 3;
    m.HeadingNumber = 3;
    m.PrintStage = 1;
    m.PrintPond = 1;
    m.CurSectionCase = m.AdoptedCase = 1;
    m.LastPrintItem = kPrintItems;
    m.SupercriticalMsgMode = 1;
    m.StartSectionHWL(1, 1) = d.hwl;
}

// The two end sections of the reach side by side, the conditions and the four result pages, on
// paper of the orientation.
report::PageDocument Pages(Model& m, bool landscape, const report::TextMetrics& metrics)
{
    testing::ReportDocument doc(m, metrics, landscape);
    report::PagePrinter& pp = doc.pp;
    m.PrintJobKind = kPrintJobMainReport;
    m.PrintLineNo = 0;
    const float y = m.PrintTopMm + 5;
    const auto first = report::DrawPondChannelSection(pp, 2, 1, m.PrintLeftMm + 20, y, false);
    report::DrawPondChannelSection(pp, 2, m.ChannelSectionCount(1, 1, 1), first.x + 25, y, true);
    m.PrintLineNo = 12;
    report::PrintLateralConditions(pp);
    report::PrintLateralPeakResults(pp);
    report::PrintLateralSectionMax(pp);
    report::PrintLateralRoutingTable(pp);
    m.LastPrintItem = 7;
    report::PrintLateralSectionLevels(pp);
    return doc.finish();
}

// The texts of the document.
std::vector<report::TextOp> Texts(const report::PageDocument& doc)
{
    std::vector<report::TextOp> out;
    for (const auto& page : doc.pages)
        for (const auto& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) out.push_back(*t);
    return out;
}

std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

TEST(LateralPdf, EveryWordInsideThePrintableAreaAndNoneOverlapping)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    fixture::LateralPond d;
    d.sideSlope = 1.5f;
    d.width2 = 8;
    d.weirLength = 60;  // 31 points: the slope table runs on in blocks
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        auto model = std::make_unique<Model>();
        Model& m = *model;
        RoutedPond(m, d);
        const report::PageDocument doc = Pages(m, landscape, metrics);
        const testing::WrittenPdf pdf(doc, landscape ? "lateral_landscape" : "lateral");
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_GE(pdf.info().pages, 3);
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});

        // the storage: the routing's largest, the peak table's Vmax and the time table's underlined V,
        // both at two decimals, as the level table and the main report print storage
        double top = 0;
        for (int s = 1; s <= d.steps; ++s) top = std::max(top, m.ResStorage(s, 1));
        EXPECT_NEAR(m.CaseVMax(1, 1, 1), top, 0.001);
        // (the unit text prints the "3" of m3 raised, apart)
        const std::string vmax = "Ｖmax=" + VbFormat(m.CaseVMax(1, 1, 1), "###,###,###,##0.00") + "(m";
        std::vector<std::string> underlined;
        bool peakTable = false;
        for (const report::TextOp& t : Texts(doc)) {
            if (Trim(t.text).rfind(vmax, 0) == 0) peakTable = true;
            if (t.font.underline) underlined.push_back(Trim(t.text));
        }
        EXPECT_TRUE(peakTable) << vmax;
        EXPECT_NE(std::find(underlined.begin(), underlined.end(), VbFormat(top, "#,###,###,###,##0.00")),
                  underlined.end());
    }
}

// A pond without outlets that stands above the crest once the channel flood has passed flows back
// over the weir: its routing table and section levels print every row balanced (Qo = Qi - Σq as
// printed, a back-flow row with Qi 0 giving the back-flow downstream, its channel's highest level
// below the crest while the pond stands above it), with every word inside the page and none
// overlapping.
TEST(LateralPdf, ABackFlowingPondPrintsBalancedRows)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    fixture::LateralPond d;
    d.outlets = false;
    d.pondArea = 6000;
    auto model = std::make_unique<Model>();
    Model& m = *model;
    RoutedPond(m, d);
    m.FlowFormat = "###0.0000";
    m.PrintPitch = 50 * d.dt;
    report::SetReportPitch(m);
    testing::ReportDocument doc(m, metrics, false);
    m.PrintJobKind = kPrintJobMainReport;
    m.PrintLineNo = 0;
    report::PrintLateralRoutingTable(doc.pp);
    m.LastPrintItem = 7;
    report::PrintLateralSectionLevels(doc.pp);
    const testing::WrittenPdf pdf(doc.finish(), "lateral_back_flow");
    ASSERT_TRUE(pdf.written()) << pdf.error();
    EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});

    // the rows of the routing table after the first: No, minutes, Qi, Qo, Ho, Hm, Σq, H, F, V
    int rows = 0, backFlowRows = 0;
    std::istringstream in(pdf.text());
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.size() != 10 || w[0].find_first_not_of("0123456789") != std::string::npos) continue;
        const double qi = std::stod(w[2]), qo = std::stod(w[3]), overflow = std::stod(w[6]);
        ++rows;
        EXPECT_NEAR(qo, qi - overflow, 0.00005) << line;
        if (qi != 0 || overflow >= 0) continue;
        ++backFlowRows;
        EXPECT_GT(qo, 0) << line;
        EXPECT_LT(std::stod(w[5]), d.crest) << "the channel's highest level, under the pond above the crest: " << line;
    }
    EXPECT_GT(rows, 5);
    EXPECT_GT(backFlowRows, 0);
}

// The time of a 100,000-step, 100-point pond's result pages to PDF (run by hand:
// --gtest_also_run_disabled_tests --gtest_filter=*LargePondTimed*).
TEST(LateralPdf, DISABLED_LargePondTimed)
{
    const QtTextMetrics metrics;
    auto model = std::make_unique<Model>();
    Model& m = *model;
    fixture::LateralPond d;
    d.steps = 2000;
    d.weirLength = 198;  // 100 points at the 2 m pitch
    RoutedPond(m, d);
    // stretch the results to 100,000 steps (the routing itself is not what is timed)
    const int steps = 100000;
    const int points = static_cast<int>(m.CalcSectionCount(1, 1, 1));
    m.ChanInflowSeries.growLast(steps);
    m.ChanDownFlowSeries.growLast(steps);
    m.OverflowSeries.growLast(steps);
    m.ChanDownLevelSeries.growLast(steps);
    m.PondLevelSeries.growLast(steps);
    m.ChanLevelSeries.redim({1, 1, steps, points});
    m.ResStorage.redim({steps, 1});
    m.ResArea.redim({steps, 1});
    m.RoutingResultTable.redim({m.OutletFacilityCount(1, 1) + 5, steps, 1});
    for (int s = 1; s <= steps; ++s) {
        m.ResStorage(s, 1) = 1000.0 + (s % 997);
        for (int q = 1; q <= points; ++q) m.ChanLevelSeries(1, 1, s, q) = 100.0f + 0.001f * static_cast<float>(q);
    }
    m.ResultStepCount = steps;
    m.PrintEndMinutes = static_cast<float>(steps);
    QElapsedTimer timer;
    timer.start();
    const report::PageDocument doc = Pages(m, false, metrics);
    const long long drawn = timer.elapsed();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("large.pdf"));
    QString error;
    ASSERT_TRUE(WritePdf(doc, pdf, &error));
    std::printf("points %d, pages %zu, drawn in %lld ms, with the PDF %lld ms\n", points, doc.pages.size(), drawn,
                static_cast<long long>(timer.elapsed()));
}

}  // namespace
}  // namespace kelvo::gui
