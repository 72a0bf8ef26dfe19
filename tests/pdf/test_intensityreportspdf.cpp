// The intensity-formula tools' reports (composition by either method, conversion either way) drawn
// with the report fonts' metrics on portrait and landscape paper, written as a PDF and checked with
// the report check: every word inside the printable area, no two words overlapping, and no word of
// a table touching one of its rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/calc/intensitytools.h"
#include "core/model/model.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/intensityformula/intensityreports.h"
#include "report/print/pageprinter.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

// A short series so that the pages stay few: TK 120 min at 5 min (formula 1 up to 30 min), then
// the conversion of 5000 / (t^(3/4) + 40) from minutes to hours and back.
report::PageDocument Pages(bool landscape, const report::TextMetrics& metrics)
{
    testing::ReportDocument doc(metrics, landscape);
    Model& m = doc.m;
    m.PrintJobKind = kPrintJobIntensityTools;
    m.FormulaBFormat = "####0.000";
    m.CoefBRoundFactor = 1000;

    m.IntensityUnitConvert = 1;
    m.SynthTimeUnitText = "分　";
    m.IntensityToolMaxDuration = 120;
    m.IntensityToolSplitDuration = 30;
    m.IntensityToolPitch = 5;
    m.IntensityToolA1 = 1000, m.IntensityToolB1 = 10, m.IntensityToolN1 = 3, m.IntensityToolM1 = 4;
    m.IntensityToolA2 = 2000, m.IntensityToolB2 = -2.5, m.IntensityToolN2 = 4, m.IntensityToolM2 = 5;
    for (int16_t method : {kSynthMethodSplit, kSynthMethodAverage}) {
        m.SynthMethod = method;
        m.PrintLineNo = 0;
        report::PrintIntensityMerge(doc.pp);
        doc.canvas.newPage();
    }
    for (int16_t direction : {kConvMinutesToHours, kConvHoursToMinutes}) {
        const bool toHours = direction == kConvMinutesToHours;
        m.IntensityUnitConvert = direction;
        m.ConvSrcUnitText = toHours ? "分　" : "時間";
        m.ConvDstUnitText = toHours ? "時間" : "分　";
        m.ConvSrcUnitLabel = toHours ? "　分単位" : "時間単位";
        m.IntensityToolMaxDuration = toHours ? 240 : 1440;
        m.IntensityToolPitch = toHours ? 10 : 60;
        m.IntensityToolA = toHours ? 5000 : 232, m.IntensityToolB = toHours ? 40 : 1.855;
        m.IntensityToolN = toHours ? 3 : 2, m.IntensityToolM = toHours ? 4 : 3;
        report::PrintIntensityUnitConversion(doc.pp);
        if (toHours) doc.canvas.newPage();
    }
    return doc.finish();
}

// Words of the written file that come closer than `padMm` to a vertical rule of the document
// beside them (a rule whose span meets the word's height), as "page n: <word>".
std::vector<std::string> WordsTouchingRules(const report::PageDocument& doc, const std::string& pdf, double padMm)
{
    constexpr double kTwipsPerPoint = 20, kPointsPerMm = 72 / 25.4;
    std::vector<std::string> faults;
    for (const testing::PdfWord& w : testing::PdfWords(pdf)) {
        for (const report::DrawOp& op : doc.pages.at(static_cast<std::size_t>(w.page - 1))) {
            const auto* s = std::get_if<report::ShapeOp>(&op);
            if (!s || s->kind != report::ShapeOp::Line || std::abs(s->coords[0] - s->coords[2]) > 0.1) continue;
            const double x = s->coords[0] / kTwipsPerPoint;
            const double top = std::min(s->coords[1], s->coords[3]) / kTwipsPerPoint;
            const double bottom = std::max(s->coords[1], s->coords[3]) / kTwipsPerPoint;
            const double pad = padMm * kPointsPerMm;
            if (w.yMax <= top || w.yMin >= bottom) continue;
            if (x > w.xMin - pad && x < w.xMax + pad) {
                faults.push_back("page " + std::to_string(w.page) + ": " + w.text);
                break;
            }
        }
    }
    return faults;
}

TEST(IntensityReportsPdf, EveryWordInsideThePrintableAreaAndNoneOverlapping)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        const report::PageDocument doc = Pages(landscape, metrics);
        const testing::WrittenPdf pdf(doc, landscape ? "intensity_landscape" : "intensity");
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_GE(pdf.info().pages, 4);
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
        // the tables' texts keep clear of their rules (the writer's cells keep half a millimetre)
        EXPECT_EQ(WordsTouchingRules(doc, pdf.path(), 0.2), std::vector<std::string>{});
        const std::string text = pdf.text();
        for (const char* word : {"2つの降雨強度式の合成", "分単位の降雨強度式と時間単位の降雨強度式の変換", "3.計算結果の詳細", "◎"})
            EXPECT_NE(text.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace kelvo::gui
