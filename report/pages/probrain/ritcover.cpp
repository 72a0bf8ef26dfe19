// The cover of the probability-rainfall report (see ritcover.h).
#include "report/pages/probrain/ritcover.h"

#include <array>
#include <chrono>
#include <ctime>
#include <algorithm>
#include <memory>
#include <string>

#include "core/calc/ritfit.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/utf8.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/main/cover.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

// Lays out the report's cover page in fixed millimetre positions chosen by paper orientation. The
// calculation runs first, because the method names, formula name, time unit and period texts are
// read from its results, while the title, file name, office and date come from the model. The body
// is placed by advancing the model's PrintLineNo, which the drawing helpers turn into a height;
// the office name, date and frame are positioned from the page edges instead.
constexpr int kItem = 1;
constexpr int kFirstFormulaItem = 7;  // items 7..9 need two or more durations

// Layout (mm) of one paper orientation.
struct CoverLayout {
    // Added to kTextIndentMm, so the text starts 5 mm right of PrintLeftMm in portrait (-20 + 25)
    // and 45 mm in landscape (20 + 25).
    float textShift;   // of the text block from the left edge
    float frameShift;  // of the frame from both edges
    float raise;       // of the title and the text block
    float officeTop;   // office line below PrintTopMm
    float frameTop;    // below PrintTopMm
    float frameBottom; // above PrintBottomMm
};
constexpr CoverLayout kPortrait{-20, 5, 0, 190, 43, 70};
// The raise of 30 exceeds kTitleTopMm (25), which would put the title 5 mm above PrintTopMm; the
// lower limit on titleY exists for this case.
constexpr CoverLayout kLandscape{20, 40, 30, 140, 13, 22};

constexpr float kTitleMm = 6.5f;
constexpr float kTitleTopMm = 25, kBodyTopMm = 35, kTextIndentMm = 25;
constexpr float kByteMm = 2;          // a half-width character of a 4 mm text
constexpr float kItemIndentMm = 32;   // the list and the period's value
constexpr int kMethodFitMm = 115;
// Half the width allowed per character, used to centre text: an office name of 8 characters starts
// 15 mm left of the centre, a date of 10 characters 10 mm left.
constexpr float kOfficeHalfCharMm = 1.875f, kDateHalfCharMm = 1.0f, kDateBelowMm = 10;
constexpr float kFrameWidthMm = 0.4f;
constexpr float kFrameRightExtraMm = 5;  // the frame keeps this much further from the right edge

// Entry 0 belongs to item 2, since the cover itself is item 1 and is not listed. The order must
// follow the item numbers, and the eight entries cover items 2 to 9.
const std::array<const char*, 8> kItemLines = {
    "年最大雨量の生データ一覧表",
    "年最大雨量のソートデータ一覧表",
    "ﾄｰﾏｽ､ﾍｲｽﾞﾝの超過確率表",
    "確率雨量計算結果一覧表",
    "超過確率図",
    "確率雨量と降雨強度式の値比較表",
    "確率ごとの降雨強度式一覧表",
    "確率ごとの降雨強度式グラフ",
};

// Counts bytes, not characters: a full-width character is two bytes in CP932 and so takes 4 mm.
// The eight full-width characters of the file name label give 32 mm.
float WidthOf(const std::string& label) { return kByteMm * static_cast<float>(AnsiLenB(label)); }


}  // namespace

void PrintProbRainCover(PagePrinter& pp)
{
    Model& m = pp.model();
    if (m.ProbRainPrintItems.get(kItem) != kYesCode) return;
    // The texts of the options and the record's period come with the calculation's results.
    const auto r = std::make_unique<RitResults>();
    RitFit(static_cast<const RitTool&>(m), m.CoefBRoundFactor, *r);
    const bool formulas = m.RitDurationCount >= 2;
    const CoverLayout& lay = m.PaperOrientation == kPaperLandscape ? kLandscape : kPortrait;

    m.SectionIndex = 1;
    m.PrintLineNo = 0;
    const std::string title = formulas ? "確率雨量・降雨強度式の計算" : "確率雨量の計算";
    const float offset = CoverTitleOffset(m, title, kTitleMm);
    // raised with the text block, but no higher than the printable area's top
    const float titleY = std::max(m.PrintTopMm + kTitleTopMm - lay.raise, m.PrintTopMm - kReportLineMm + kTitleMm);
    pp.prnText({.x = m.PrintLeftMm + offset, .y = titleY, .text = title, .height = kTitleMm});

    const float x = m.PrintLeftMm + lay.textShift + kTextIndentMm;
    // Reads PrintLineNo at each call, so advancing it moves everything drawn afterwards, and texts
    // drawn without an advance share one line.
    const auto y = [&] { return m.PrintTopMm + kBodyTopMm - lay.raise + kReportLineMm * static_cast<float>(m.PrintLineNo); };
    const auto text = [&](float at, const std::string& s) { pp.prnText({.x = at, .y = y(), .text = s}); };
    const auto underlined = [&](float at, const std::string& s, int fit) {
        m.PrintUnderline = 1;
        pp.prnUnitText({.x = at, .y = y(), .fitWidth = fit, .text = s});
    };

    m.PrintLineNo += 3;
    if (!m.RitTitle.empty()) text(x, "【タイトル】　" + m.RitTitle);
    // Advances even when the title is empty, so the lines below keep their places.
    m.PrintLineNo += 2;
    const std::string fileLabel = "【ファイル名】　";
    text(x, fileLabel);
    underlined(x + WidthOf(fileLabel), m.RitFileName, 0);

    m.PrintLineNo += 2;
    const std::string methodLabel = "【確率雨量公式】";
    text(x, methodLabel);
    std::string method;
    // Joins all method names with commas, with none before the first. A code that is neither this
    // one nor within 1..kRitMethodCodes leaves the name empty.
    if (m.RitMethod == kRitMethodAll) {
        for (int i = kRitMethodPlot; i <= kRitMethodCodes; ++i)
            method += (i == kRitMethodPlot ? "" : ",") + r->RitMethodNames.get(i);
    } else if (m.RitMethod >= 1 && m.RitMethod <= kRitMethodCodes) {
        method = r->RitMethodNames.get(m.RitMethod);
    }
    underlined(x + WidthOf(methodLabel), method, kMethodFitMm);

    m.PrintLineNo += 2;
    text(x, "【降雨強度式】   " + r->RitFormulaName);

    m.PrintLineNo += 2;
    const std::string durationLabel = "【継続時間】　";
    const float w = WidthOf(durationLabel);
    text(x, durationLabel);
    text(x + w, "  単位：" + r->RitTimeUnit);
    m.PrintLineNo += 1;
    const std::string unitText = "  単位時間(" + r->RitTimeUnit + ")";
    text(x + w, unitText);
    std::string durations;
    // Bounded by the count in the results rather than the model's RitDurationCount; durations of
    // 10, 30 and 60 print as "10,30,60".
    for (int d = 1; d <= r->DurationCount; ++d)
        durations += (d == 1 ? "" : ",") + VbFormat(m.RitDurations.get(d), "##0");
    text(x + w + WidthOf(unitText), durations);

    m.PrintLineNo += 2;
    const std::string periodLabel = "【雨量対象期間】";
    text(x, periodLabel);
    text(x + WidthOf(periodLabel), r->RitPeriodStartText + "～" + r->RitPeriodEndText + "(" +
                                       VbFormat(m.RitYearCount, "##0") + "年" + ")");

    m.PrintLineNo += 2;
    text(x, "【プリントアウト内容】");
    // With fewer than two durations the list stops at item 6, even if later items are chosen.
    const int lastListed = formulas ? kProbRainPrintItems : kFirstFormulaItem - 1;
    for (int i = 2; i <= lastListed; ++i) {
        if (m.ProbRainPrintItems.get(i) != kYesCode) continue;
        // Advances only for chosen items, so skipped ones leave no gap in the list.
        m.PrintLineNo += 1;
        text(x + kItemIndentMm, kItemLines[static_cast<std::size_t>(i - 2)]);
    }

    const float centre = (m.PrintLeftMm + m.PrintRightMm) / 2;
    // The date hangs from this height too, so it stays in place when the office name is empty.
    const float officeY = m.PrintTopMm + lay.officeTop;
    if (!m.RitOffice.empty())
        pp.prnText({.x = centre - kOfficeHalfCharMm * static_cast<float>(Utf8CharCount(m.RitOffice)), .y = officeY,
                    .text = m.RitOffice});
    if (m.CoverDateFlag == kYesCode) {
        const std::string date = m.CoverDateText.empty() ? TodayShortDate() : m.CoverDateText;
        pp.prnText({.x = centre - kDateHalfCharMm * static_cast<float>(Utf8CharCount(date)),
                    .y = officeY + kDateBelowMm, .text = date});
    }
    pp.prnBox({.x1 = m.PrintLeftMm + lay.frameShift, .y1 = m.PrintTopMm + lay.frameTop,
               .x2 = m.PrintRightMm - lay.frameShift - kFrameRightExtraMm, .y2 = m.PrintBottomMm - lay.frameBottom,
               .width = kFrameWidthMm});
    pp.endSection(m.LastPrintItem == kItem);
}

}  // namespace kelvo::report
