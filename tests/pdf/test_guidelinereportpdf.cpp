// The guideline pond report as a user gets it: the guideline data is calculated by the tool's own
// calculation, "印刷" of the print step previews it, and the preview draws the cover and the report
// with the report fonts, prints it and writes it as a PDF file. The file is checked as it is read:
// the approved text, every word inside the printable area, no two words overlapping, no empty page,
// and the tool's volume, orifice and spillway verdict printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/model/projectvalues.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tools/guideline/guidelinecalc.h"
#include "tools/kanben/gatomenu.h"

namespace kelvo::gui {
namespace {

// The worked pond of the guideline: f1 0.9, f2 0.6, ti 30 min, A1 3.0, A2 0.8, A3 0.2 ha, h 2.5 m,
// hh 0.5 m, B0 3, B1 4 m, the default formulas 697.7 / (t^(1/2) + 1.8698), 81 / (t^(2/5) - 0.841),
// 768.3 / (t^(1/2) + 2.0454): V 2784 m3, D 0.177 m, the spillway passes.
void WorkedPond(Model& m)
{
    m.KanbenStd = 1;
    m.KanbenFormulaForm = kFormulaFormGeneral;
    m.FormulaBFormat = "####0.000";
    m.KanbenTitle = "東谷団地開発に伴う防災調整池";
    m.KanbenOfficeName = "東谷土木事務所";
    m.ToolFilePath = "/data/東谷団地.knb";
    m.ToolFileName = "東谷団地.knb";
    m.KanbenTiUnit = 1, m.KanbenTiFactor = 1, m.KanbenTiUnitText = "　分";
    m.KanbenAreaInside = 3.0, m.KanbenAreaOutside = 0.8, m.KanbenAreaDirect = 0.2;
    m.KanbenCoefF1 = 0.9f, m.KanbenCoefF2 = 0.6f;
    m.KanbenA50 = 697.7, m.KanbenB50 = 1.8698, m.KanbenN50 = 1, m.KanbenM50 = 2;
    m.KanbenA1y = 81, m.KanbenB1y = -0.841, m.KanbenN1y = 2, m.KanbenM1y = 5;
    m.KanbenA100 = 768.3, m.KanbenB100 = 2.0454, m.KanbenN100 = 1, m.KanbenM100 = 2;
    m.KanbenGuideTi = 30, m.KanbenHeadH = 2.5f, m.KanbenOverflowHh = 0.5f;
    m.KanbenSpillB0 = 3.0f, m.KanbenSpillB1 = 4.0f;
    const GuidelineResult r = Gkeisan(m);
    ASSERT_EQ(r.end, GuidelineEnd::Adopted);
}

// The same pond in the root form (近畿地方整備局基準) with ti in hours, a spillway too narrow for Qp
// and an orifice letting through less than 15 mm/hr: the report marks the spillway "(不適)" and
// warns of the low outflow.
void RootFormHoursNarrowSpillway(Model& m)
{
    WorkedPond(m);
    m.KanbenFormulaForm = kFormulaFormKinki;
    m.KanbenTiUnit = 2, m.KanbenTiFactor = 60, m.KanbenTiUnitText = "時間";
    m.KanbenGuideTi = 0.5f;
    m.KanbenA50 = 70, m.KanbenB50 = 0.3, m.KanbenA1y = 15, m.KanbenB1y = 0.2, m.KanbenA100 = 80, m.KanbenB100 = 0.3;
    m.KanbenN50 = m.KanbenN1y = m.KanbenN100 = 1;
    m.KanbenM50 = m.KanbenM1y = m.KanbenM100 = 1;
    m.KanbenSpillB0 = 0.5f, m.KanbenSpillB1 = 0.8f;
    const GuidelineResult r = Gkeisan(m);
    ASSERT_TRUE(r.computed());
    ASSERT_LT(m.KanbenRootX2, m.KanbenRootX1);
    ASSERT_LT(m.KanbenFA6, 15.0f);
}

struct Case {
    const char* name;
    void (*fill)(Model&);
    bool landscape;
};

const Case kCases[] = {
    {"guideline_worked_portrait", WorkedPond, false},
    {"guideline_worked_landscape", WorkedPond, true},
    {"guideline_root_hours_landscape", RootFormHoursNarrowSpillway, true},
};

using PrintedReport = testing::KanbenPrintedReport;

TEST(GuidelineReportPdf, FixtureReportsPrintInsideThePageAsApproved)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string exported = dir.filePath(QString::fromUtf8(c.name) + ".pdf").toStdString();
        PrintedReport r(c.fill, c.landscape, dir.filePath(QString::fromUtf8(c.name)).toStdString(), exported);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(r.route.has_value());
        EXPECT_EQ(*r.route, Route::next("fileout"));
        ASSERT_GE(r.doc.pages.size(), 2u);
        ASSERT_NO_FATAL_FAILURE(testing::ExpectPrintedWhole(r, exported));
        const std::optional<std::string> printed = testing::ExpectPrintedAsApproved(r.doc, c.name);
        ASSERT_TRUE(printed.has_value());
        const std::string& text = *printed;

        // the cover, then the tool's results (the text NFKC-normalised: "Ｖ" reads "V")
        EXPECT_NE(text.find("静岡県土地利用事業の適正化に関する指導要綱"), std::string::npos);
        const bool fit = r.m.KanbenRootX2 >= r.m.KanbenRootX1;
        EXPECT_EQ(text.find("(不適)") != std::string::npos, !fit);
        EXPECT_EQ(text.find("(下流放流が降雨強度15mm/hrを下回って危険。)") != std::string::npos, r.m.KanbenFA6 < 15.0f);
        if (c.fill == WorkedPond) {
            EXPECT_NE(text.find("(1)必要調節容量 V = 2,784 (m3 )"), std::string::npos);
            EXPECT_NE(text.find("呑口断面 B(横)= 0.177(m) D(縦)= 0.177(m)"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
