// The report of the infiltration-facility sizing tool (see infilsizing.h).
#include "report/pages/infilsizing/infilsizing.h"

#include <string>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbtext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"
#include "report/print/tablelines.h"

namespace kelvo::report {

namespace {

// Lays out one report page top to bottom: title, target, a ten-column table, the total area, the
// intensity fraction compared with the target, and the verdict. FillTable writes the model's
// results into the shared table buffer and PrintTableBuffer prints them. The results are only
// formatted here, not calculated. PrintLineNo in the model is the cursor that ties the steps
// together, so each step must set it before printing and the order of the steps fixes the layout.
constexpr const char* kValueMask = "####0.000";
constexpr const char* kCountMask = "####0";  // the basins: a count of facilities is whole
constexpr const char* kDefaultAreaMask = "##0.0000";
constexpr int kBlack = 0, kLightRed = 12;
constexpr float kPortraitTableMm = 3.0f;  // the page's least text size (7.875 pt)
constexpr float kLandscapeTableMm = 4.0f;
constexpr int kNameWidth = 12;  // display columns of a land-use name's cell line (after one blank); a longer one wraps
constexpr int kHeadRows = 2;    // the heading rows of the table body
constexpr int kFirstDataRow = 3;
// wrapBytes is 13: the blank that NameCell puts in front plus the 12 columns of the name. Change
// the blank and this sum together.
constexpr CellFit kFit{.widenThrough = 10, .wrapColumn = 1, .wrapBytes = kNameWidth + 1};

const std::string kTitle = "雨水浸透施設技術指針(案)による洪水追跡計算を行わない浸透施設規模の決定(大規模地域)";
const std::string kTargetHead = "浸透量の目標値(開発面積に対する流域対策量)=";
const std::string kUnit = "(mm/hr)";
const std::string kVerdictOk = "流域対策量より大きいのでＯＫ";
const std::string kVerdictNo = "流域対策量より小さいのでＮＯ(再設定)";

// Row 0: the spanning headings and the columns each spans.
struct Span {
    const char* text;
    int columns;
};
// The column counts must add up to the table's ten columns: 1 + 2 + 3 + 3 + 1 = 10.
constexpr Span kSpans[] = {
    {"処理区", 1}, {"流域面積(S)", 2}, {"浸透施設数量(A)", 3}, {"単位設計浸透量(B)", 3}, {"設計浸透量", 1}};
// Rows 1 and 2 of columns 1..10.
constexpr const char* kHeadings[10] = {"土地利用", "無処理区域", "浸透処理区域", "浸透ﾄﾚﾝﾁ", "浸透ます",
                                       "透水性舗装", "浸透ﾄﾚﾝﾁ", "浸透ます", "透水性舗装", "Σ(A×B)"};
constexpr const char* kUnits[10] = {"", "(ha)", "(ha)", "(m)", "(個)", "(㎡)", "(m3/hr/m)", "(m3/hr/個)", "(m3/hr/m2)", "(m3/hr)"};

std::string NameCell(const std::string& name) { return " " + name; }

// Prints at the line held in PrintLineNo, so callers move that first. The text also stays behind
// in PrintText.
void TextLine(PagePrinter& pp, const std::string& text, bool unit, int colour = kBlack)
{
    Model& m = pp.model();
    m.PrintText = text;
    const TextArgs a{.x = m.PrintLeftMm, .y = pp.lineY(), .text = text, .height = kBodyTextMm, .colour = colour};
    if (unit)
        pp.prnUnitText(a);
    else
        pp.prnText(a);
}

void FillTable(Model& m, const std::string& area)
{
    // Cleared first because several cells, such as columns 7 to 9 of the total row, are not
    // written below.
    ClearTableBuffer(m);
    auto& t = m.PageText;
    for (int k = 0; k < static_cast<int>(std::size(kSpans)); ++k) {
        t(0, k + 1) = kSpans[k].text;
        // Row 1 of PageColumnWidths takes the number of columns each heading spans, not a width in
        // millimetres.
        m.PageColumnWidths(1, k + 1) = static_cast<float>(kSpans[k].columns);
    }
    for (int c = 1; c <= 10; ++c) {
        t(1, c) = kHeadings[c - 1];
        t(2, c) = kUnits[c - 1];
    }
    const int n = m.KanbnRowCount;
    for (int i = 1; i <= n; ++i) {
        // Land use 1 goes to row 3, below the spanning row 0 and the heading rows 1 and 2.
        const int r = i + kHeadRows;
        t(r, 1) = NameCell(m.KanbnLandUse(i));
        t(r, 2) = FormatR(m.KanbnUntreatedArea(i), area);
        t(r, 3) = FormatR(m.KanbnTreatedArea(i), area);
        t(r, 4) = FormatR(m.KanbnTrenchLength(i), kValueMask);
        t(r, 5) = FormatR(m.KanbnBasinCount(i), kCountMask);
        t(r, 6) = FormatR(m.KanbnPavementArea(i), kValueMask);
        t(r, 7) = FormatR(m.KanbnQoTrench(i), kValueMask);
        t(r, 8) = FormatR(m.KanbnQoBasin(i), kValueMask);
        t(r, 9) = FormatR(m.KanbnQoPavement(i), kValueMask);
        t(r, 10) = FormatR(m.KanbnRowQ(i), kValueMask);
    }
    // The total follows the last data row directly: with 4 land uses it is row 7, with none it is
    // row 3.
    const int total = n + kFirstDataRow;
    t(total, 1) = "計";
    t(total, 2) = FormatR(m.KanbnTotalUntreated, area);
    t(total, 3) = FormatR(m.KanbnTotalTreated, area);
    t(total, 4) = FormatR(m.KanbnTotalTrench, kValueMask);
    t(total, 5) = FormatR(m.KanbnTotalBasins, kCountMask);
    t(total, 6) = FormatR(m.KanbnTotalPavement, kValueMask);
    // Columns 7 to 9 get no total, because infiltrations per metre, per piece and per square metre
    // do not add up across rows.
    t(total, 10) = FormatR(m.KanbnTotalQ, kValueMask);
    // the groups: the headings, the rows (none without rows), the total
    if (n > 0) {
        // The groups count body rows from row 1 on; the spanning row 0 is in none of them.
        // PrintInfilSizing later adds these counts to find the bottom of the table.
        m.TableRuleCount = 3;
        m.TableRuleRows(1) = kHeadRows;
        m.TableRuleRows(2) = static_cast<int16_t>(n);
        m.TableRuleRows(3) = 1;
    } else {
        m.TableRuleCount = 2;
        m.TableRuleRows(1) = kHeadRows;
        m.TableRuleRows(2) = 1;
    }
}

}  // namespace

void PrintInfilSizing(PagePrinter& pp)
{
    Model& m = pp.model();
    const std::string area = m.AreaFormat.empty() ? std::string(kDefaultAreaMask) : m.AreaFormat;
    // Compares the stored values, not the rounded texts. This one flag picks the sign, the verdict
    // and its colour, so the three agree.
    const bool ok = m.KanbnIntensity >= m.KanbnTarget;

    m.PrintLineNo = 0;
    TextLine(pp, kTitle, false);
    m.PrintLineNo = 2;
    TextLine(pp, kTargetHead + VbFormat(m.KanbnTarget, kValueMask) + kUnit, false);

    FillTable(m, area);
    m.TableFontSize = m.PaperOrientation == kPaperPortrait ? kPortraitTableMm : kLandscapeTableMm;
    float height = m.TableFontSize;
    // every column as wide as its widest cell (a long land-use name wraps), so that no cell prints
    // smaller than the table
    PrintTableBuffer(pp, m.PrintLeftMm, 0, 0, height, 0, 0, kFit);
    // past the headings, the rows (with their wrapped lines) and the total: the line of the table's bottom
    long long rows = 0;
    // Added up after the table is printed, so that wrapped lines count. With 4 land uses and no
    // wrapping the groups give 2 + 4 + 1 = 7, and TableLines gets 2 + 7 = 9.
    for (int g = 1; g <= m.TableRuleCount; ++g) rows += m.TableRuleRows(g);
    m.PrintLineNo = TableLines(m.PrintLineNo + rows);

    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 2);
    TextLine(pp,
             "  流域面積S=" + VbFormat(m.KanbnTotalUntreated, area) + "+" + VbFormat(m.KanbnTotalTreated, area) + "=" +
                 VbFormat(m.KanbnTotalArea, area) + "(ha)",
             true);

    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 2);
    // Kept once so that the fraction and the comparison after it stand at the same height.
    const float y = pp.lineY();
    // The factor 10 turns m3/hr per hectare into mm/hr, since 1 mm of water on 1 ha is 10 m3: 120
    // m3/hr on 2 ha gives 120 / (2 × 10) = 6 mm/hr.
    pp.prnFormula({.x = m.PrintLeftMm,
                   .y = y,
                   .lead = "  設計浸透強度(mm/hr)=",
                   .numerator = VbFormat(m.KanbnTotalQ, kValueMask),
                   .denominator = VbFormat(m.KanbnTotalArea, area) + "×10",
                   .height = kBodyTextMm});
    m.PrintText = "= " + VbFormat(m.KanbnIntensity, kValueMask) + kUnit + (ok ? "≧" : "＜") +
                  VbFormat(m.KanbnTarget, kValueMask) + kUnit;
    // PrintPosX is read after prnFormula has run, so the two calls must keep this order.
    pp.prnUnitText({.x = m.PrintPosX, .y = y, .text = m.PrintText, .height = kBodyTextMm, .colour = kBlack});

    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 2);
    TextLine(pp, "  " + (ok ? kVerdictOk : kVerdictNo), true, ok ? kBlack : kLightRed);
}

}  // namespace kelvo::report
