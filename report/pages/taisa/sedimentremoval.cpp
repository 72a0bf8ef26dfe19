// The report of the planned sediment volume removed every year (see sedimentpages.h).
#include <algorithm>
#include <string>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbtext.h"
#include "report/pages/taisa/sedimentpages.h"
#include "report/pages/taisa/sedimenttext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

// The page is drawn from top to bottom with the model's PrintLineNo as the cursor: the code moves
// it, and the shared helpers print at the line it holds. Both tables pass through the model's one
// table buffer, so each is filled and printed before the next one clears it. Block checks come
// before the parts that must stay together.
constexpr float kFileDxMm = 113;
constexpr int kFileFitMm = 45;
constexpr float kTableDxMm = 10;
constexpr const char* kUnitVolumeMask = "###0.000";
constexpr const char* kTotalAreaMask = "###0.000";
constexpr const char* kVolumeMask = "#,###,##0";

// Rows 1 to 3 of the columns of items 1..n: the name, Vt and the area.
void ItemColumns(Model& m, int n)
{
    const std::string area = SedimentAreaMask(m);
    for (int i = 1; i <= n; ++i) {
        m.PageText(1, i + 1) = SedimentNameCell(m.TaisaAreaName(i));
        m.PageText(2, i + 1) = FormatR(m.TaisaUnitVolume(i), kUnitVolumeMask);
        // Index 1 is the only year read here; the schedule report runs the same index over its
        // years k.
        m.PageText(3, i + 1) = FormatR(m.TaisaArea(i, 1), area);
    }
}

void ConditionsTable(Model& m, int n)
{
    ClearTableBuffer(m);
    m.PageText(1, 1) = "      土地利用        ";
    m.PageText(2, 1) = "単位堆砂量Vt(m3/ha･年)";
    m.PageText(3, 1) = "集水域内面積A(ha)     ";
    ItemColumns(m, n);
}

void ResultTable(Model& m, int n)
{
    ClearTableBuffer(m);
    m.PageText(1, 1) = "      土地利用        ";
    m.PageText(2, 1) = "設計単位堆砂量Vt(m3/ha･年)";
    m.PageText(3, 1) = "集水域内造成面積A(ha)     ";
    m.PageText(4, 1) = "設計堆積土砂量V(m3)       ";
    ItemColumns(m, n);
    for (int i = 1; i <= n; ++i) m.PageText(4, i + 1) = FormatR(m.TaisaVolume(i, 1), kVolumeMask);
    // With 3 items, columns 2 to 4 hold the items and column 5 the total; its row 2 stays blank,
    // since volumes per hectare do not add up.
    m.PageText(1, n + 2) = "計画堆砂量(計)";
    m.PageText(3, n + 2) = FormatR(m.TaisaYearArea(1), kTotalAreaMask);
    m.PageText(4, n + 2) = FormatR(m.TaisaYearVolume(1), kVolumeMask);
}

}  // namespace

void PrintSedimentRemoval(PagePrinter& pp)
{
    Model& m = pp.model();
    const int n = std::clamp<int>(m.SedimentItemCount, 0, kTaisaAreaItems - 1);
    SedimentTitleLine(pp, "計画堆砂量の計算(毎年堆積土砂を除去する場合)", kFileDxMm, kFileFitMm);

    m.PrintLineNo = 3;
    SedimentLine(pp, Blanks(1) + "１．設計堆砂量の計算方法");
    m.PrintLineNo = 6;
    pp.prnFormula({.x = m.PrintLeftMm, .y = pp.lineY(), .lead = Blanks(5) + "V＝Vt×{Σ(", .numerator = "1",
                   .denominator = "2"});
    m.PrintText = ")^^i }･A";
    pp.prnUnitText({.x = m.PrintPosX, .y = pp.lineY(), .text = m.PrintText});
    // This text must equal the lead above up to its Σ, because the limits are placed by its
    // measured width.
    SedimentSigmaLimits(pp, 6, Blanks(5) + "V＝Vt×{", "N-1", "i=0");
    m.PrintLineNo = 7;

    SedimentBlockCheck(pp, 4, kSedimentRestartHeading);
    m.PrintLineNo += 2;
    SedimentLine(pp, Blanks(1) + "２．計算条件");
    m.PrintLineNo += 2;
    SedimentLine(pp, Blanks(5) + "設計堆積年数  N=" + FormatR(m.SedimentYears, "#0") + "(年)");

    SedimentBlockCheck(pp, 5, kSedimentRestartTable);
    ConditionsTable(m, n);
    SedimentPrintTable(pp, kTableDxMm, {1, 1, 1});
    m.PrintLineNo += 3;

    // The 7 lines are the 2 down to the heading, 1 more, and the 4 table rows.
    SedimentBlockCheck(pp, 7, kSedimentRestartHeading);
    m.PrintLineNo += 2;
    SedimentLine(pp, Blanks(1) + "３．計算結果");
    m.PrintLineNo += 1;
    ResultTable(m, n);
    SedimentPrintTable(pp, kTableDxMm, {1, 1, 1, 1});
    m.PrintLineNo += 4;
    pp.prnPageNo(1);
}

}  // namespace kelvo::report
