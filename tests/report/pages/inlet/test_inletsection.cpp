// The inlet-section report on the recording canvas: the worked sections of the tool (a square, a
// rectangle of ratio 1:2, a circle) with their substituted formulas and final statement, the task
// text wrapped on portrait paper only, where the final statement and the symbol list stand on each
// paper, the shape codes that print the circle, the page breaks before the rectangle's
// recalculation and before the final statement, the number texts wider than their masks, and the
// approved pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "report/pages/inlet/inletsection.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/toc/tocpagecells.h"

namespace kelvo::report {
namespace {

using toctest::Cell;
using toctest::Cells;
using toctest::Find;
using toctest::FindPart;

constexpr double kLineMm = 5;
constexpr int kTaskLine = 3;

// The tool's worked inputs, HHL 10, HL 8, Qc 1, C1 0.6, and the results of a section: shape 1 with
// the ratio α:β, else the circle.
struct Section {
    int16_t shape;
    double alpha, beta;
    double ao, b1, h1, ao2, width, height;
};
constexpr Section kSquare{1, 1, 1, 0.266, 0.52, 0.52, 0.285, 0.534, 0.534};
constexpr Section kOneToTwo{1, 1, 2, 0.266, 0.73, 0.36, 0.279, 0.747, 0.373};
constexpr Section kCircle{2, 0, 0, 0.266, 0, 0.58, 0.288, 0, 0.606};

void Fill(Model& m, const Section& s)
{
    m.InletHHL = 10, m.InletHL = 8, m.InletQc = 1, m.InletC1 = 0.6;
    m.InletSectionShape = s.shape;
    m.InletAlpha = s.alpha, m.InletBeta = s.beta;
    m.InletAo = s.ao, m.InletB1 = s.b1, m.InletH1 = s.h1, m.InletAo2 = s.ao2;
    m.InletWidth = s.width, m.InletHeight = s.height;
}

std::vector<Cell> Print(testing::PageBench& bench, const Section& s)
{
    Fill(bench.model(), s);
    PrintInletSection(bench.printer());
    return Cells(bench);
}

// The text line of `c` counted from the task's first line (line 3 of the first page).
double LineOf(const std::vector<Cell>& cells, const Cell& c)
{
    const Cell task = FindPart(cells, "下流許容放流量(Ｑｃ)");
    return kTaskLine + (c.y - task.y) / kLineMm;
}

TEST(InletSectionReport, WorkedSectionsPrintTheirFormulasAndFinalSize)
{
    struct Case {
        const char* name;
        Section section;
        std::vector<std::string> parts;  // texts the page holds
        std::string statement;
    };
    const Case cases[] = {
        {"square",
         kSquare,
         {"  呑口断面を長方形とすると、縦、横(縦横比率α:β=1.00:1.00)の長さＨ(m)､Ｂ(m)は、", "0.266×1.00",
          " = 0.52(m)", " = 0.52×", "0.285×1.00", " = 0.534(m)", " = 0.534×",
          "2×9.8×(10.000-8.000-0.52/2)"},
         "  よって、呑口断面（横×縦）は、0.534 (m)  × 0.534 (m)  です。"},
        {"one to two",
         kOneToTwo,
         {"縦横比率α:β=1.00:2.00)", "0.266×2.00", " = 0.73(m)", " = 0.73×", " = 0.36(m)", "0.279×2.00",
          " = 0.747(m)", " = 0.747×", " = 0.373(m)", "-0.36/2)"},
         "  よって、呑口断面（横×縦）は、0.747 (m)  × 0.373 (m)  です。"},
        {"circle",
         kCircle,
         {"  呑口断面を円形とすると、直径Ｒ(m)は、", "   R =  ", "×2 = 0.58(m)", "   このＲの値を第一次近似として",
          "   R = ", "0.288", "×2 = 0.606(m)", "3.14159", "-0.58/2)"},
         "  よって、呑口円形断面の直径は、0.606 (m)  です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::PageBench bench;
        const auto cells = Print(bench, c.section);
        EXPECT_EQ(Find(cells, "防災調節池の呑口（オリフィス）断面計算").size(), 1u);
        // the orifice formula in symbols, then with the numbers: HHL and HL apart by " -"
        EXPECT_FALSE(Find(cells, "C1").empty());
        EXPECT_FALSE(Find(cells, "2･g･HO").empty());
        EXPECT_FALSE(Find(cells, "Qc").empty());
        EXPECT_FALSE(Find(cells, "0.600").empty());
        EXPECT_EQ(Find(cells, "2×9.8×(10.000 -8.000)").size(), 1u);
        EXPECT_FALSE(Find(cells, "1.000").empty());
        EXPECT_NE(FindPart(cells, " = 0.266 (m").page, 0);
        for (const std::string& p : c.parts) EXPECT_NE(FindPart(cells, p).page, 0) << p;
        EXPECT_EQ(FindPart(cells, "よって、").text, c.statement);
        EXPECT_EQ(bench.canvas().pageCount(), 1);
        EXPECT_EQ(bench.model().PageCounter, 1);  // the page ends with its number, no new page
    }
}

TEST(InletSectionReport, TaskTextWrapsAfterYoOnPortraitPaperOnly)
{
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        testing::PageBench bench({.landscape = landscape});
        const auto cells = Print(bench, kSquare);
        const Cell first = FindPart(cells, "  下流許容放流量(Ｑｃ)");
        ASSERT_NE(first.page, 0);
        const Model& m = bench.model();
        if (landscape) {
            EXPECT_EQ(first.text, "  下流許容放流量(Ｑｃ)､調節池計画高水位(ＨＨＬ)､呑口(オリフィス)､敷高(ＨＬ)より"
                                  "呑口断面寸法を求める。");
            continue;
        }
        EXPECT_EQ(first.text, "  下流許容放流量(Ｑｃ)､調節池計画高水位(ＨＨＬ)､呑口(オリフィス)､敷高(ＨＬ)よ");
        const Cell rest = FindPart(cells, "り呑口断面寸法を求める。");
        EXPECT_EQ(rest.text, "り呑口断面寸法を求める。");
        EXPECT_NEAR(rest.y - first.y, kLineMm, 0.01);
        EXPECT_NEAR(rest.x - first.x, 4, 0.01);
        EXPECT_NEAR(first.x, m.PrintLeftMm, 0.01);
    }
}

// The final statement's line and the symbol list's rows and column on each paper: the rectangle's
// list beside the body on rows 13..19, a portrait circle's two lines below the final statement.
TEST(InletSectionReport, FinalStatementAndSymbolListStandOnTheirLines)
{
    struct Case {
        const char* name;
        Section section;
        bool landscape;
        int statementLine;
        int firstListRow;
        float listOffsetMm;
    };
    const Case cases[] = {
        {"rectangle portrait", kSquare, false, 28, 13, 90},
        {"rectangle landscape", kSquare, true, 27, 13, 130},
        {"circle portrait", kCircle, false, 25, 27, 30},
        {"circle landscape", kCircle, true, 24, 13, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::PageBench bench({.landscape = c.landscape});
        const auto cells = Print(bench, c.section);
        EXPECT_NEAR(LineOf(cells, FindPart(cells, "よって、")), c.statementLine, 0.01);
        const char* list[] = {" Ao : 呑口断面積", " Qc : 下流許容放流量 (   1.0000 m", " HO : 湛水深　　　　 (HHL-HL m)",
                              "HHL : 池の計画高水位 (  10.0000 m  HWL)", " HL : 呑口の敷高　　 (   8.0000 m)",
                              " C1 : 流量係数　　　 (   0.600)", "  g : 重力の加速度　 (   9.800 m/s"};
        for (int k = 0; k < 7; ++k) {
            const Cell row = FindPart(cells, list[k]);
            ASSERT_NE(row.page, 0) << list[k];
            EXPECT_NEAR(LineOf(cells, row), c.firstListRow + k, 0.01) << list[k];
            EXPECT_NEAR(row.x - bench.model().PrintLeftMm, c.listOffsetMm, 0.05) << list[k];
        }
        EXPECT_EQ(bench.model().PrintLineNo, c.statementLine);  // the list leaves the line counter
    }
}

TEST(InletSectionReport, EveryShapeButOnePrintsTheCircle)
{
    for (int16_t shape : {0, 1, 2, 3, 9}) {
        SCOPED_TRACE(shape);
        testing::PageBench bench;
        Section s = kCircle;
        s.shape = shape;
        const auto cells = Print(bench, s);
        const bool rectangle = shape == 1;
        EXPECT_EQ(FindPart(cells, "呑口断面を長方形とすると").page != 0, rectangle);
        EXPECT_EQ(FindPart(cells, "呑口断面を円形とすると").page != 0, !rectangle);
    }
}

// Fewer lines a page than the print set-up gives, so that the page checks fire: the rectangle's
// recalculation starts on line 0 of the next page (its final statement then on line 7) with its
// symbol list on rows 13..19 there; the circle has no check before its recalculation, and its
// final statement goes to the next page alone when its two lines do not fit, the list following it.
TEST(InletSectionReport, PageChecksStartTheRecalculationOrTheStatementOnANewPage)
{
    struct Case {
        const char* name;
        Section section;
        int16_t linesPerPage;
        int pages;
        const char* onPageTwo;  // the first text of the second page's block
        int statementLine;      // on the last page
        int hhlRow;             // the symbol list's HHL row on the last page
    };
    const Case cases[] = {
        {"rectangle recalculation", kSquare, 30, 2, "2×9.8×(10.000-8.000-0.52/2)", 7, 16},
        {"rectangle fits", kSquare, 31, 1, nullptr, 28, 16},
        {"circle statement", kCircle, 24, 2, "よって、", 0, 5},
        {"circle fits", kCircle, 25, 1, nullptr, 25, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::PageBench bench;
        bench.model().LinesPerPage = c.linesPerPage;
        const auto cells = Print(bench, c.section);
        EXPECT_EQ(bench.canvas().pageCount(), c.pages);
        EXPECT_EQ(bench.model().PageCounter, c.pages);
        const Cell statement = FindPart(cells, "よって、");
        EXPECT_EQ(statement.page, c.pages);
        EXPECT_NEAR(LineOf(cells, statement), c.statementLine, 0.01);
        const Cell hhl = FindPart(cells, "HHL : 池の計画高水位");
        EXPECT_EQ(hhl.page, c.pages);
        EXPECT_NEAR(LineOf(cells, hhl), c.hhlRow, 0.01);
        if (c.onPageTwo) {
            EXPECT_EQ(FindPart(cells, c.onPageTwo).page, 2);
        }
        if (c.pages == 2) {
            EXPECT_EQ(FindPart(cells, "第一次近似として再計算").page, 1);
        }
    }
}

TEST(InletSectionReport, NumbersWiderThanTheirMasksPrintWhole)
{
    testing::PageBench bench;
    Section s = kSquare;
    s.ao = 12.345, s.width = 12.5, s.height = 25.25;
    Model& m = bench.model();
    Fill(m, s);
    m.InletQc = 1234.5;
    PrintInletSection(bench.printer());
    const auto cells = Cells(bench);
    EXPECT_NE(FindPart(cells, " = 12.345 (m").page, 0);
    EXPECT_EQ(FindPart(cells, "よって、").text, "  よって、呑口断面（横×縦）は、12.500 (m)  × 25.250 (m)  です。");
    EXPECT_NE(FindPart(cells, " Qc : 下流許容放流量 ( 1234.5000 m").page, 0);
    EXPECT_FALSE(Find(cells, "1234.500").empty());  // the numerator of the formulas
}

TEST(InletSectionReport, ApprovedPages)
{
    {
        testing::PageBench bench;
        Print(bench, kOneToTwo);
        EXPECT_EQ(bench.approve("inletsection_rectangle"), "");
    }
    {
        testing::PageBench bench({.landscape = true});
        Print(bench, kCircle);
        EXPECT_EQ(bench.approve("inletsection_circle_landscape"), "");
    }
}

}  // namespace
}  // namespace kelvo::report
