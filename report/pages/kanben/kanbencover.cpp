// The cover of the simplified-method report (see kanbencover.h).
#include "report/pages/kanben/kanbencover.h"

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/pages/main/cover.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

// Layout (mm) of one paper orientation.
struct CoverLayout {
    // Shifts the heading, info and contents texts only; the office name and date are centred, and
    // the frame is set from the margins.
    float indent;        // d: of every left-aligned text
    int firstRowStep;    // rows from the heading to the title line
    float officeTop;     // e: office name below PrintTopMm
    float frameLeft;     // frame inset from PrintLeftMm
    float frameTop;      // below PrintTopMm
    float frameRight;    // inset from PrintRightMm
    float frameBottom;   // above PrintBottomMm
};
// The values are positional, in field order: portrait starts the title 6 rows down, puts the
// office name 190 mm below the top margin and insets the frame by 25, 40, 22 and 105 mm. A new
// field must keep that order in both layouts.
constexpr CoverLayout kPortrait{0, 6, 190, 25, 40, 22, 105};
constexpr CoverLayout kLandscape{40, 2, 125, 65, 30, 65, 55};

constexpr float kHeadingIndentMm = 35, kInfoIndentMm = 30, kContentsIndentMm = 35;
// The two per-character factors turn a text's halved byte length into the distance from the centre
// line to its left edge, so each already stands for half of the width.
constexpr float kOfficeMmPerChar = 1.875f, kDateMmPerChar = 1.0f, kDateBelowMm = 10;
constexpr float kFrameWidthMm = 0.4f;
constexpr int kReductionStorageOnly = 1, kReductionInfilOnly = 2;

// An empty list is a valid result: kinds 1 and 3 with neither site, and unknown kinds, give a
// cover without contents rows.
std::vector<std::string> ContentsLines(const Model& m)
{
    const bool on = m.KanbenSite == kKanbenOnSite, off = m.KanbenSite == kKanbenOffSite;
    switch (m.KanbenKind) {
    case 1:
        if (on) return {"貯留施設(オンサイト)の計算"};
        if (off) return {"貯留施設(オフサイト)の計算"};
        return {};
    case 2: return {"浸透池の調節容量の計算"};
    case 3:
        if (on) return {"貯留施設と浸透施設との併用(オンサイト)計算"};
        if (off) return {"貯留施設と浸透施設との併用(オフサイト)計算"};
        return {};
    case 4: {
        std::vector<std::string> lines = {"貯留・浸透施設との併用計算(貯留･浸透施設を併用)",
                                          "調節池単独での必要調節容量の計算", "併用施設による容量低減量の計算"};
        const int reduction = m.KanbenReductionKind;
        // Both tests exclude, so a kind other than 1 or 2 lists both lines; 1 drops the
        // infiltration line and 2 the storage line.
        if (reduction != kReductionInfilOnly) lines.emplace_back("・貯留施設による容量低減量");
        if (reduction != kReductionStorageOnly) lines.emplace_back("・浸透施設による容量低減量");
        lines.emplace_back("調節池の必要調節容量計算");
        return lines;
    }
    case 5: return {"貯留・浸透施設との併用計算(浸透施設を併用)"};
    default: return {};
    }
}

// Whether the print dispatcher prints calculation pages after the cover.
bool PagesFollow(const Model& m)
{
    // Has to agree with what is really printed next, since true makes PrintKanbenCover open a new
    // page. Only kind 3 depends on the site.
    switch (m.KanbenKind) {
    case 1:
    case 2:
    case 4:
    case 5: return true;
    case 3: return m.KanbenSite == kKanbenOnSite || m.KanbenSite == kKanbenOffSite;
    default: return false;
    }
}

// Halves the byte length, so a name of 20 bytes gives 10 and starts 10 × 1.875 = 18.75 mm left of
// the centre.
float HalfWidthChars(const std::string& text) { return static_cast<float>(AnsiLenB(text)) / 2; }

}  // namespace

void PrintKanbenCover(PagePrinter& pp)
{
    Model& m = pp.model();
    const CoverLayout& lay = m.PaperOrientation == kPaperLandscape ? kLandscape : kPortrait;
    const float left = m.PrintLeftMm + lay.indent;
    PrintKanbenCoverHead(pp, left, kHeadingIndentMm, kInfoIndentMm, lay.firstRowStep, KanbenFileName(m));
    // Together with the step inside the loop this leaves one empty row: the first contents line
    // stands two rows below the row the head ended on, the others one row apart.
    m.PrintLineNo += 1;
    for (const std::string& line : ContentsLines(m)) {
        m.PrintLineNo += 1;
        PrintKanbenCoverRow(pp, left, kContentsIndentMm, line);
    }

    const float centre = (m.PrintLeftMm + m.PrintRightMm) / 2;
    const float officeY = m.PrintTopMm + lay.officeTop;
    if (!m.KanbenOfficeName.empty())
        pp.prnText({.x = centre - kOfficeMmPerChar * HalfWidthChars(m.KanbenOfficeName), .y = officeY,
                    .text = m.KanbenOfficeName});
    if (m.CoverDateFlag == kYesCode) {
        const std::string date = m.CoverDateText.empty() ? TodayShortDate() : m.CoverDateText;
        pp.prnText({.x = centre - kDateMmPerChar * HalfWidthChars(date), .y = officeY + kDateBelowMm, .text = date});
    }
    pp.prnBox({.x1 = m.PrintLeftMm + lay.frameLeft, .y1 = m.PrintTopMm + lay.frameTop,
               .x2 = m.PrintRightMm - lay.frameRight, .y2 = m.PrintBottomMm - lay.frameBottom,
               .width = kFrameWidthMm});
    // Ending the page may move PrintLineNo, so the row of the last contents line is kept and put
    // back for the caller.
    const int16_t lastRow = m.PrintLineNo;
    KanbenEndPage(pp, PagesFollow(m));
    m.PrintLineNo = lastRow;
}

}  // namespace kelvo::report
