// The largest level per channel section (see sectionmax.h).
#include "report/pages/lateral/sectionmax.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/lateral/lateralblocks.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kItemPeak = 3;
constexpr int kBlockLines = 15;
constexpr float kOffsetMm = 14;
constexpr float kFontMm = 4.0f;
constexpr const char* kHeading = "    (2)河道各断面の計算最大水位(ｱﾝﾀﾞｰﾗｲﾝは､堰下流端)";

}  // namespace

void PrintLateralSectionMax(PagePrinter& pp)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    if (!pp.pageCheck(kBlockLines, 0)) m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 2);
    pp.printLine({.text = kHeading});

    const int n = static_cast<int>(RoundHalfEven(m.CalcSectionCount.get(st, p, 1)));
    // the rows of the channel conditions table, numbered as it numbers them: a reach divided
    // between its two end sections begins with the start section, which stands at the weir's
    // downstream end (point 2) and is not a row of its own
    const int mode = RoundHalfEven(m.WidthChangeRule.get(st, p, 1)) == 1.0f ? 1 : 2;
    const int from = 3 - mode;
    const int weirEnd = m.WeirDownPoint.get(st, p);
    const std::string levelMask = LateralLevelMask(m.LevelDecimals);
    LateralBlocks blocks(pp, {.offsetMm = kOffsetMm, .fontMm = kFontMm, .portraitTop = true}, [&m] {
        m.PageText(1, 1) = "断面No";
        m.PageText(1, 2) = " 距離(Lr) ";
        m.PageText(1, 3) = "最大水位(Hoi)";
        m.PageText(1, 4) = "最大水位迄の時間(toi)";
        m.PageText(2, 2) = "(m)";
        m.PageText(2, 3) = "(m)";
        m.PageText(2, 4) = "(分)";
    });
    for (int q = from; q <= n; ++q) {
        const std::string u = q == weirEnd ? kUnderlineMark : "";
        const int r = blocks.addRow();
        blocks.cell(r, 1) = u + VbFormat(q + mode - 2, "####0");
        blocks.cell(r, 2) = u + VbFormat(m.CalcSectionDistance.get(st, p, 1, q), "###0.000");
        // at the routing table's decimals, from the level as computed (a single formats to seven
        // significant digits only)
        blocks.cell(r, 3) = u + VbFormat(static_cast<double>(m.PointLevelMax.get(st, p, q)), levelMask);
        blocks.cell(r, 4) = u + VbFormat(m.PointLevelMaxTime.get(st, p, q), "####0");
        blocks.itemDone(q == n);
    }
    blocks.finish();
    pp.endSection(pp.endsReport(kItemPeak));
}

}  // namespace kelvo::report
