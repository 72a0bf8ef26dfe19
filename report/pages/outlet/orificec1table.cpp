// The orifice formulas and the C1 table of the prefectural manual (see orificec1table.h).
#include "report/pages/outlet/orificec1table.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/model/model.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr float kTableIndentMm = 32.0f;
constexpr float kTableFontMm = 4.0f;
// Lines reserved ahead of each part. The table's 11 take in its heading, its eight rows and the
// bell-mouth note, which has no page check of its own; without a table that note follows the
// pressure formula inside that formula's block.
constexpr int kFormulaBlock = 15, kPressureBlock = 11, kTableBlock = 11;
constexpr int kRestartLine = -1;
constexpr double kBandCode = 9.0;       // C1 from the manual's table of X = (H - HL) / DL
constexpr double kBellMouthCode = 9.9;  // C1 = 0.85 for a bell-mouthed inlet
constexpr int kTableRows = 8, kTableColumns = 4;

// Read down the left pair of columns, then down the right; the first condition that holds gives
// C1. X = 2.2 fails X＜2.0 and meets X＜2.5, so C1 = 0.65 + 0.06 × 0.2 = 0.662. Neighbouring
// formulas agree at their limits, so a changed coefficient must be matched in the next row.
constexpr std::array<std::array<const char*, kTableColumns>, kTableRows> kC1Table = {{
    {" 条 件 ", "         C1の値         ", " 条 件 ", "         C1の値         "},
    {"X＜1.4", "C1=0.60               ", "X＜5.0", "C1=0.75+0.04×(X-4.5) "},
    {"X＜1.5", "C1=0.60+0.10×(X-1.4) ", "X＜6.0", "C1=0.77+0.01×(X-5.0) "},
    {"X＜2.0", "C1=0.61+0.08×(X-1.5) ", "X＜6.5", "C1=0.78+0.02×(X-6.0) "},
    {"X＜2.5", "C1=0.65+0.06×(X-2.0) ", "X＜7.5", "C1=0.79+0.006×(X-6.5)"},
    {"X＜3.0", "C1=0.68+0.06×(X-2.5) ", "X＜8.0", "C1=0.796+0.008×(X-7.5)"},
    {"X＜3.5", "C1=0.71+0.04×(X-3.0) ", "X≧8.0", "C1=0.8                "},
    {"X＜4.5", "C1=0.73+0.02×(X-3.5) ", "", ""},
}};

float LineY(const Model& m) { return LineTopMm(m, m.PrintLineNo); }

// Advances first and prints second, so PrintLineNo stays on the line last printed, not on the next
// free one.
void NextLine(PagePrinter& pp, int blanks, const std::string& text)
{
    Model& m = pp.model();
    ++m.PrintLineNo;
    m.PrintText = std::string(static_cast<std::size_t>(blanks), ' ') + text;
    pp.prnText({.x = m.PrintLeftMm, .y = LineY(m), .text = m.PrintText});
}

}  // namespace

void PrintOrificeC1Table(PagePrinter& pp)
{
    Model& m = pp.model();
    pp.pageCheck(kFormulaBlock, kRestartLine);
    NextLine(pp, 8, "（流量公式と係数）三重県宅地等開発事業に関する技術マニュアル準拠");
    NextLine(pp, 12, "○ 放流口が開水路状態(HL≦H≦HL+DL)のとき");
    // Q = 0.6･√g･BL(H-HL)^1.5
    ++m.PrintLineNo;
    pp.prnFormulaFit({.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(15, ' ') + "Q = 0.6･", .upper = "g"});
    // Continues the formula on the same line from PrintPosX, so it has to come after the root is
    // printed.
    pp.prnUnitText({.x = m.PrintPosX, .y = LineY(m), .text = "･BL(H-HL)**1.5"});
    pp.pageCheck(kPressureBlock, kRestartLine);
    NextLine(pp, 12, "○ 放流口が圧力水状態(HL+DL＜H)のとき");
    // Q = C1･BL･DL･√(2g(H-HL-0.5･DL))
    ++m.PrintLineNo;
    pp.prnFormulaFit(
        {.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(15, ' ') + "Q = C1･BL･DL･", .upper = "2g(H-HL-0.5･DL)"});

    // Every entered C1 of the pond, whichever cases print; the spillway has none.
    const int st = m.CurStage, p = m.CurPond;
    // Both counts are held to the table bounds, and a negative count becomes 0, which skips the
    // loops. The facility limit is one below the slot count, leaving room for the spillway's slot
    // behind the last facility.
    const int cases = std::clamp<int>(m.SectionCaseCount(st, p), 0, kSectionCases);
    const int facilities = std::clamp<int>(m.OutletFacilityCount(st, p), 0, kOutletSlots - 1);
    int bands = 0, bellMouths = 0;
    for (int c = 1; c <= cases; ++c)
        for (int i = 1; i <= facilities; ++i) {
            const double c1 = m.OutletC1(st, p, i, c);
            if (c1 == kBandCode) ++bands;
            if (c1 == kBellMouthCode) ++bellMouths;
        }

    if (bands > 0) {
        pp.pageCheck(kTableBlock, kRestartLine);
        NextLine(pp, 17, "C1は下記による(X=hi/a=(H-HL)/DL)");
        ClearTableBuffer(m);
        m.TableFontSize = kTableFontMm;
        for (int r = 1; r <= kTableRows; ++r)
            for (int c = 1; c <= kTableColumns; ++c) {
                const char* cell = kC1Table[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
                if (*cell != '\0') m.PageText(r, c) = cell;
            }
        m.TableRuleCount = kTableRows;
        for (int g = 1; g <= kTableRows; ++g) m.TableRuleRows(g) = 1;
        float height = kTableFontMm;
        PrintTableBuffer(pp, m.PrintLeftMm + kTableIndentMm, 0, 0, height, 0, 0);
        m.PrintLineNo += kTableRows;
    }
    if (bellMouths > 0) NextLine(pp, 18, "C1= 0.85固定(ベルマウス付)");
    // Cleared even when neither code was found and only the formulas were printed.
    m.MieC1TablePending = 0;
}

}  // namespace kelvo::report
