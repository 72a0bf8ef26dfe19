// The table of the trapezoid weir's flow coefficients (see weircoefficients.h).
#include "report/pages/main/weircoefficients.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/model/model.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

// The table: two heading rows and the rows of the cases ① to ④, fixed texts.
constexpr int kTableColumns = 7;
constexpr int kHeadingRows = 2, kCaseRows = 4;
constexpr std::array<std::array<const char*, kTableColumns>, kHeadingRows + kCaseRows> kCoefficientTable = {{
    {" Case ", " 下流面勾配 ", " 上流面勾配 ", " 越流状態の境界(h2/h1) ", "  完全越流係数  ", " 不完全越流係数 ", " μ/μ' "},
    {"", "(m2/n2)", "(m1/n1)", " 完全  不完全   潜り ", "(μ)", "(-α/μ)(β/μ)", ""},
    {"①", "3/5以下", "0～3/4", "     0.6     0.7     ", "0.31+0.23･h1/W", "  0.030  1.018 ", "2.6"},
    {"②", "1/1付近", "0～3/2", "     0.45    0.8     ", "0.29+0.32･h1/W", "  0.200  1.090 ", "2.6"},
    {"③", "3/2付近", "0～3/1", "     0.25    0.8     ", "0.28+0.37･h1/W", "  0.124  1.032 ", "2.6"},
    {"④", "長方形断面", "h1/L<1/2", "     2/3     2/3     ", "0.35", "    -      -   ", "2.6"},
}};
constexpr const char* kUnderline = "%U";

}  // namespace

void PrintWeirCoefficientTable(PagePrinter& pp, float xMm, float heightMm)
{
    Model& m = pp.model();
    ClearTableBuffer(m);
    const int weirCase = m.WeirCoefCase(m.CurStage, m.CurPond);
    for (int r = 1; r <= kHeadingRows + kCaseRows; ++r)
        for (int c = 1; c <= kTableColumns; ++c) {
            const std::string cell = kCoefficientTable[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
            const bool underlined = r > kHeadingRows && r - kHeadingRows == weirCase;
            m.PageText(r, c) = (underlined ? kUnderline : "") + cell;
        }
    m.TableRuleCount = 2;
    m.TableRuleRows(1) = kHeadingRows;
    m.TableRuleRows(2) = kCaseRows;
    float height = heightMm;
    // every column as wide as its widest cell, so the headings print at the table's size
    PrintTableBuffer(pp, xMm, 0, 0, height, 0, 0, CellFit{.widenThrough = kTableColumns});
    m.PrintLineNo += kHeadingRows + kCaseRows;
}

}  // namespace kelvo::report
