// The cover of the guideline pond report (see guidelinecover.h).
#include "report/pages/guideline/guidelinecover.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/utf8.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/pages/main/cover.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

// Layout (mm) of one paper orientation.
struct CoverLayout {
    float indent;       // I: of every text but the office name and the date
    int firstRowStep;   // rows from the heading to the title line
    float officeTop;    // the office name's line below PrintTopMm
    float frameLeft;    // frame inset from PrintLeftMm (from PrintRightMm 5 mm more)
    float frameTop;     // below PrintTopMm
    float frameBottom;  // above PrintBottomMm
};
// The frame closes above the office name in both orientations: in landscape its bottom stands 10 mm
// above the name's line (frame 40 mm above PrintBottomMm would put the line under the name).
constexpr CoverLayout kPortrait{5, 6, 190, 25, 40, 105};
constexpr CoverLayout kLandscape{50, 2, 125, 60, 23, 50};
constexpr float kFrameRightExtraMm = 5;

constexpr float kHeadingIndentMm = 30, kInfoIndentMm = 25;
// The office name is centred as if every character were full width, the date as if half width.
constexpr float kOfficeMmPerChar = 1.875f, kDateMmPerChar = 1.0f, kDateBelowMm = 10;
constexpr float kFrameWidthMm = 0.4f;

// The contents list: rows after the previous line, x offset (mm) and text.
struct ContentsLine {
    int step;
    float indent;
    const char* text;
};
constexpr ContentsLine kContents[] = {
    {2, 35, "1.調整池の計算"},
    {2, 45, "(1)許容放流量の計算"},
    {1, 45, "(2)オリフィスの計算"},
    {1, 45, "(3)決定オリフィスよりの放流量の計算"},
    {1, 45, "(4)洪水調節容量の計算"},
    {2, 35, "2.放流施設の設計基準"},
    {2, 40, "静岡県土地利用事業の適正化に関する指導要綱"},
};

float Chars(const std::string& text) { return static_cast<float>(Utf8CharCount(text)); }

}  // namespace

void PrintGuidelineCover(PagePrinter& pp)
{
    Model& m = pp.model();
    const CoverLayout& lay = m.PaperOrientation == kPaperLandscape ? kLandscape : kPortrait;
    const float left = m.PrintLeftMm + lay.indent;
    PrintKanbenCoverHead(pp, left, kHeadingIndentMm, kInfoIndentMm, lay.firstRowStep, m.ToolFileName);
    for (const ContentsLine& line : kContents) {
        m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + line.step);
        PrintKanbenCoverRow(pp, left, line.indent, line.text);
    }

    const float centre = (m.PrintLeftMm + m.PrintRightMm) / 2;
    const float officeY = m.PrintTopMm + lay.officeTop;
    m.PrintText = m.KanbenOfficeName;
    if (!m.KanbenOfficeName.empty())
        pp.prnText({.x = centre - kOfficeMmPerChar * Chars(m.KanbenOfficeName), .y = officeY, .text = m.PrintText});
    if (m.CoverDateFlag == kYesCode) {
        m.PrintText = m.CoverDateText.empty() ? TodayShortDate() : m.CoverDateText;
        pp.prnText({.x = centre - kDateMmPerChar * Chars(m.PrintText), .y = officeY + kDateBelowMm,
                    .text = m.PrintText});
    }
    pp.prnBox({.x1 = m.PrintLeftMm + lay.frameLeft, .y1 = m.PrintTopMm + lay.frameTop,
               .x2 = m.PrintRightMm - lay.frameLeft - kFrameRightExtraMm, .y2 = m.PrintBottomMm - lay.frameBottom,
               .width = kFrameWidthMm});
    KanbenEndPage(pp, true);
}

}  // namespace kelvo::report
