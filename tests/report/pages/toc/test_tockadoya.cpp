// The Kadoya and PWRI concentration-time reports on the recording canvas: the worked example of the
// Kadoya formula, its result line in minutes and in hours, the intensity formula of each form, a
// calculation that did not converge, the iteration table that starts on a new page or continues
// over pages; the PWRI page of each basin kind and its range of application; the approved pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "report/pages/toc/tockadoya.h"
#include "report/print/pagetable.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/toc/tocpagecells.h"

namespace kelvo::report {
namespace {

using toctest::Cell;
using toctest::Cells;
using toctest::Find;
using toctest::FindPart;

// CA1 10 ha (F1 0.9), CA2 30 ha (F2 0.5), C as the weighted mean, r = a / (t + b) in minutes with
// a 5000, b 40: F 0.600, C 150, A 0.4 km2; the trials r(1) = 300, then r(i) of the trial before,
// until |r - r(i)| <= 0.05.
void KadoyaExample(Model& m)
{
    SizePageText(m, 53);
    m.TocFormula = 5;
    m.KadoyaArea1 = 10, m.KadoyaArea2 = 30, m.KadoyaArea = 40;
    m.TocKadoyaCoef1 = 0.9f, m.TocKadoyaCoef2 = 0.5f, m.TocKadoyaF = 0.6f;
    m.KadoyaCoefCMode = 1, m.TocKadoyaC = 150;
    m.TocKadoyaAreaKm2 = 0.4f;
    m.KadoyaFormulaForm = kFormulaFormGeneral;
    m.KadoyaA = 5000, m.KadoyaB = 40, m.KadoyaN = 1, m.KadoyaM = 1;
    m.KadoyaTimeUnit = 1, m.KadoyaTiDivisor = 1, m.KadoyaTiUnitText = "分";
    m.FormulaBFormat = "####0.000";
    double r = 300;
    int k = 0;
    for (;;) {
        ++k;
        const double re = m.TocKadoyaF * r;
        const double pow = std::pow(re, -0.35);
        const double tp = m.TocKadoyaC * std::pow(static_cast<double>(m.TocKadoyaAreaKm2), 0.22) * pow;
        const double ri = m.KadoyaA / (tp + m.KadoyaB);
        m.TocKadoyaRTrial(k) = r, m.TocKadoyaReTrial(k) = re, m.TocKadoyaRePowTrial(k) = pow;
        m.TocKadoyaTpTrial(k) = tp, m.TocKadoyaRFormulaTrial(k) = ri;
        if (std::fabs(r - ri) <= 0.05 || k == kKadoyaTrials) break;
        r = ri;
    }
    m.KadoyaConvergedStep = static_cast<int16_t>(k);
}

// `steps` trials with r = 300 - k (to tell the rows apart) and tp 20.
void ManyTrials(Model& m, int steps)
{
    KadoyaExample(m);
    for (int k = 1; k <= steps; ++k) {
        m.TocKadoyaRTrial(k) = 300 - k;
        m.TocKadoyaTpTrial(k) = 20;
    }
    m.KadoyaConvergedStep = static_cast<int16_t>(steps);
}

TEST(TocKadoyaReport, WorkedExample)
{
    testing::PageBench bench;
    Model& m = bench.model();
    KadoyaExample(m);
    ASSERT_EQ(m.KadoyaConvergedStep, 5);
    const double r[] = {300, 83.4504, 70.2575, 68.3980, 68.1070};
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(m.TocKadoyaRTrial(k), r[k - 1], 5e-5) << k;
    EXPECT_NEAR(m.TocKadoyaTpTrial(5), 33.4637, 5e-5);
    PrintTcKadoya(bench.printer());
    const auto cells = Cells(bench);
    EXPECT_EQ(FindPart(cells, "流域面積").text,
              "     流域面積 CA=  40.00ha(開発流域CA1=  10.00 非開発流域CA2=  30.00)");
    EXPECT_EQ(FindPart(cells, "流出係数").text, "     流出係数  F=0.600    (開発流域 F1=0.900   非開発流域 F2=0.500)");
    EXPECT_EQ(FindPart(cells, "係数 C=").text,
              "     係数 C=150(開発流域(C=60)､非開発流域(C=180)の流域面積による加重平均)");
    for (const char* r : {"300.00", "83.45", "70.26", "68.40", "68.11"}) EXPECT_FALSE(Find(cells, r).empty()) << r;
    for (const char* tp : {"19.9", "31.2", "33.1", "33.4", "33.5"}) EXPECT_FALSE(Find(cells, tp).empty()) << tp;
    EXPECT_EQ(FindPart(cells, "計算結果より").text, "     計算結果より tp= 33.5=33  (分)");
    EXPECT_EQ(bench.canvas().pageCount(), 1);
    EXPECT_EQ(m.PageCounter, 1);
    EXPECT_EQ(bench.approve("toc_kadoya"), "");
}

TEST(TocKadoyaReport, ResultLineInMinutesAndInHours)
{
    struct Case {
        int16_t unit;
        const char* unitText;
        double tp;
        const char* line;
    };
    const Case cases[] = {{1, "分", 23.4, "     計算結果より tp= 23.4=23  (分)"},
                          {2, "時間", 0.39, "     計算結果より tp= 0.390 (時間) =23 (分)"},
                          {2, "時間", 0.21645, "     計算結果より tp= 0.216 (時間) =13 (分)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        testing::PageBench bench;
        Model& m = bench.model();
        KadoyaExample(m);
        m.KadoyaTimeUnit = c.unit;
        m.KadoyaTiUnitText = c.unitText;
        m.TocKadoyaTpTrial(m.KadoyaConvergedStep) = c.tp;
        PrintTcKadoya(bench.printer());
        const auto cells = Cells(bench);
        EXPECT_EQ(FindPart(cells, "計算結果より").text, c.line);
        EXPECT_FALSE(Find(cells, c.unit == 1 ? "(分)" : "(時間)").empty());  // the tp column's unit
    }
}

TEST(TocKadoyaReport, IntensityFormulaOfEachForm)
{
    struct Case {
        int16_t form;
        double b;
        std::vector<std::string> parts;  // texts of the substituted formula
    };
    const Case cases[] = {
        {kFormulaFormGeneral, 12.3, {"ti    + b", "ti    +12.300"}},
        {kFormulaFormNagano, 12.3, {"(ti + b)", "(ti  +12.300)"}},
        {kFormulaFormNagano, -12.3, {"(ti  -12.300)"}},
        {kFormulaFormKinki, 12.3, {"+ b)", " +12.300)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts.front());
        testing::PageBench bench;
        Model& m = bench.model();
        KadoyaExample(m);
        m.KadoyaFormulaForm = c.form;
        m.KadoyaB = c.b, m.KadoyaN = 3, m.KadoyaM = 4;
        PrintTcKadoya(bench.printer());
        const auto cells = Cells(bench);
        for (const std::string& p : c.parts) EXPECT_NE(FindPart(cells, p).page, 0) << p;
        EXPECT_FALSE(Find(cells, "3/4").empty());  // the raised exponent
        // the root form takes one line more: everything below it moves down a line
        const Cell heading = FindPart(cells, "2.降雨強度式");
        const Cell section3 = FindPart(cells, "3.洪水到達時間 tp(");
        EXPECT_NEAR(section3.y - heading.y, c.form == kFormulaFormKinki ? 35 : 30, 0.05);
    }
}

TEST(TocKadoyaReport, FormNotSetLeavesTheFormulaLineEmpty)
{
    testing::PageBench bench;
    Model& m = bench.model();
    KadoyaExample(m);
    m.KadoyaFormulaForm = kFormulaFormUnset;
    PrintTcKadoya(bench.printer());
    EXPECT_EQ(FindPart(Cells(bench), "r(i) = ").page, 0);
}

TEST(TocKadoyaReport, NoConvergedTrialPrintsTheHeaderRowsAndNoResult)
{
    testing::PageBench bench;
    Model& m = bench.model();
    KadoyaExample(m);
    m.KadoyaConvergedStep = 0;
    PrintTcKadoya(bench.printer());
    const auto cells = Cells(bench);
    EXPECT_EQ(FindPart(cells, "計算結果より").page, 0);
    EXPECT_FALSE(Find(cells, "r=r(i-1)").empty());
    EXPECT_TRUE(Find(cells, "300.00").empty());
    EXPECT_EQ(m.PageCounter, 1);  // the page still ends with its number
}

TEST(TocKadoyaReport, ShortAreaAndCoefficientLinesWhenAnAreaIsZero)
{
    testing::PageBench bench;
    Model& m = bench.model();
    KadoyaExample(m);
    m.KadoyaArea2 = 0, m.KadoyaArea = 10, m.TocKadoyaCoef2 = 0, m.TocKadoyaF = 0.9f;
    m.KadoyaCoefCMode = 2, m.TocKadoyaC = 60;
    PrintTcKadoya(bench.printer());
    const auto cells = Cells(bench);
    EXPECT_EQ(FindPart(cells, "流域面積").text, "     流域面積 CA=  10.00ha");
    EXPECT_EQ(FindPart(cells, "流出係数").text, "     流出係数  F=0.900");
    EXPECT_EQ(FindPart(cells, "係数 C=").text, "     係数 C= 60");
}

// Where the trial rows, the header rows and the result line stand over the pages.
struct TrialLayout {
    std::vector<int> rowPage;        // page of trial k (index k - 1); 0 when not printed
    std::vector<int> headerPages;    // pages with the header "r=r(i-1)"
    int headingPage = 0;             // page of "仮定強度"
    Cell result;
    double lowestY = 0;              // the lowest text of every page but its number
};

TrialLayout Layout(testing::PageBench& bench, int steps)
{
    TrialLayout t;
    const auto cells = Cells(bench);
    for (int k = 1; k <= steps; ++k) {
        char r[16];
        std::snprintf(r, sizeof r, "%d.00", 300 - k);
        const auto found = Find(cells, r);
        t.rowPage.push_back(found.size() == 1 ? found[0].page : 0);
    }
    for (const Cell& c : Find(cells, "r=r(i-1)")) t.headerPages.push_back(c.page);
    const auto heading = Find(cells, "仮定強度");
    t.headingPage = heading.size() == 1 ? heading[0].page : 0;
    t.result = FindPart(cells, "計算結果より");
    for (const Cell& c : cells)
        if (c.trimmed.empty() || c.trimmed.front() != '-') t.lowestY = std::max(t.lowestY, c.y);
    return t;
}

TEST(TocKadoyaReport, FiftyTrialsContinueOverPagesUnderTheirHeaderRows)
{
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        testing::PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        ManyTrials(m, 50);
        PrintTcKadoya(bench.printer());
        const TrialLayout t = Layout(bench, 50);
        const int pages = bench.canvas().pageCount();
        EXPECT_EQ(t.headingPage, 2);  // the table does not fit below the explanations
        ASSERT_GE(pages, 3);
        for (int k = 1; k <= 50; ++k) EXPECT_NE(t.rowPage[static_cast<std::size_t>(k - 1)], 0) << k;
        // in order, each page of rows under its own header rows
        std::vector<int> expectHeaders;
        for (int k = 1; k <= 50; ++k) {
            const int p = t.rowPage[static_cast<std::size_t>(k - 1)];
            if (k > 1) {
                EXPECT_GE(p, t.rowPage[static_cast<std::size_t>(k - 2)]);
            }
            if (expectHeaders.empty() || expectHeaders.back() != p) expectHeaders.push_back(p);
        }
        EXPECT_EQ(t.headerPages, expectHeaders);
        EXPECT_EQ(t.result.page, pages);
        EXPECT_EQ(t.rowPage.back(), pages);  // the result line keeps the last rows with it
        // nothing below the last text line of the page
        const double lastLine = m.PrintTopMm + 5.0 * m.LinesPerPage;
        EXPECT_LE(t.lowestY, lastLine + 0.05);
        EXPECT_EQ(m.PageCounter, pages);
    }
}

TEST(TocKadoyaReport, TableAndResultMoveToTheNextPageWhenTheyDoNotFitBelowTheExplanations)
{
    // portrait: the explanations end on line 24; 17 trials still fit with the result on line 48,
    // 18 would put the result below it
    struct Case {
        int steps;
        int headingPage;
    };
    for (const Case c : {Case{17, 1}, Case{18, 2}, Case{40, 2}}) {
        SCOPED_TRACE(c.steps);
        testing::PageBench bench;
        Model& m = bench.model();
        ManyTrials(m, c.steps);
        PrintTcKadoya(bench.printer());
        const TrialLayout t = Layout(bench, c.steps);
        EXPECT_EQ(t.headingPage, c.headingPage);
        EXPECT_EQ(bench.canvas().pageCount(), c.headingPage);  // the whole table on that page
        EXPECT_EQ(t.result.page, c.headingPage);
        EXPECT_LE(t.lowestY, m.PrintTopMm + 5.0 * m.LinesPerPage + 0.05);
    }
}

// --- PWRI

void DokenExample(Model& m, int kind)
{
    SizePageText(m, 53);
    m.TocFormula = 4;
    m.DokenL = 1000, m.DokenH = 10, m.DokenS = 0.01, m.DokenK = 10000;
    m.TocRowCode(1) = static_cast<int16_t>(kind);
    m.TocResult = static_cast<float>(std::pow(10000.0, 0.7) * (kind == 2 ? 0.00024 : 0.00167) * 60);
}

TEST(TocDokenReport, RangeOfApplicationIncludesBothBounds)
{
    struct Case {
        double k;
        bool in;
    };
    const Case cases[] = {{3999.99, false}, {4000, true},     {4000.5, true},   {10000, true},
                          {400000, true},   {400000.01, true}, {400001, false}, {0, false}};
    for (const Case& c : cases) EXPECT_EQ(DokenKInRange(c.k), c.in) << c.k;
    for (const Case& c : {cases[1], cases[4], cases[6]}) {
        testing::PageBench bench;
        Model& m = bench.model();
        DokenExample(m, 1);
        m.DokenK = c.k;
        PrintTcDoken(bench.printer());
        const Cell range = FindPart(Cells(bench), "土研式の範囲");
        EXPECT_EQ(range.text.find(c.in ? "土研式の範囲内" : "土研式の範囲外") != std::string::npos, true) << range.text;
    }
}

TEST(TocDokenReport, FormulaOfTheBasinKind)
{
    struct Case {
        int kind;
        const char* heading;  // nullptr: none
        const char* value;    // the substituted value, in hours and minutes
        int section5Line;
    };
    const Case cases[] = {{1, "  自然流域における到達時間式", "=1.05(時間) = 63(分)", 18},
                          {2, "  都市流域における到達時間式", "=0.15(時間) = 9(分)", 18},
                          {0, nullptr, nullptr, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        testing::PageBench bench;
        Model& m = bench.model();
        DokenExample(m, c.kind);
        PrintTcDoken(bench.printer());
        const auto cells = Cells(bench);
        EXPECT_EQ(FindPart(cells, "1.懸案地点").text, "1.懸案地点から流域最遠点までの距離(m)  L= 1000.00 (m)");
        EXPECT_EQ(FindPart(cells, "2.懸案地点").text, "2.懸案地点と流域最遠点の標高差(m)      H= 10.00 (m)");
        EXPECT_NE(FindPart(cells, " = 0.01000").page, 0);
        if (c.heading) {
            EXPECT_EQ(FindPart(cells, "流域における到達時間式").text, c.heading);
            EXPECT_NE(FindPart(cells, c.value).page, 0) << c.value;
            // the values continue the formula's line, level with its lead
            EXPECT_NEAR(FindPart(cells, c.value).y, FindPart(cells, "  tc = ").y, 0.05);
        } else {
            EXPECT_EQ(FindPart(cells, "流域における到達時間式").page, 0);
        }
        const Cell one = FindPart(cells, "1.懸案地点");  // line 3
        const Cell five = FindPart(cells, "5.土研式の適用範囲");
        EXPECT_NEAR(five.y - one.y, 5.0 * (c.section5Line - 3), 0.05);
        const Cell range = FindPart(cells, "(4000≦K=10000≦400000 土研式の範囲内)");
        EXPECT_NE(range.page, 0);
        EXPECT_NEAR(range.y, FindPart(cells, "  K = ").y, 0.05);
        EXPECT_EQ(m.PageCounter, 1);
    }
}

TEST(TocDokenReport, PagesMatchTheApprovedTexts)
{
    for (int kind : {1, 2}) {
        testing::PageBench bench;
        DokenExample(bench.model(), kind);
        PrintTcDoken(bench.printer());
        EXPECT_EQ(bench.approve(kind == 1 ? "toc_doken_natural" : "toc_doken_urban"), "");
    }
}

TEST(TocKadoyaReport, HoursWithTheRootFormMatchesTheApprovedText)
{
    testing::PageBench bench;
    Model& m = bench.model();
    KadoyaExample(m);
    m.KadoyaFormulaForm = kFormulaFormKinki;
    m.KadoyaA = 1000, m.KadoyaB = 0.5, m.KadoyaN = 1, m.KadoyaM = 2;
    m.KadoyaTimeUnit = 2, m.KadoyaTiDivisor = 60, m.KadoyaTiUnitText = "時間";
    m.TocKadoyaTpTrial(m.KadoyaConvergedStep) = 0.21645;
    PrintTcKadoya(bench.printer());
    EXPECT_EQ(bench.approve("toc_kadoya_hours_root"), "");
}

}  // namespace
}  // namespace kelvo::report
