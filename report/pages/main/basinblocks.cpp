// The steps the two basin-table pages share (see basinblocks.h).
#include "report/pages/main/basinblocks.h"

#include <algorithm>
#include <cmath>

#include "core/format/formatr.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "report/pages/main/conditionstext.h"
#include "report/print/formulatext.h"

namespace kelvo::report::basinblocks {

using namespace conditions;

namespace {

constexpr int kBlockBaseLines = 4;       // heading, header rows and a blank beyond the land-use rows
constexpr int kRateInfilLines = 3;       // the Fc line and its blank lines
constexpr int kBothZoneLines = 4;        // three total rows and a blank
constexpr int kOneZoneLines = 1;         // one total row
constexpr int kAfterBlockLines = 3;
constexpr int16_t kAmountKindPair1 = 0, kAmountKindPair2 = 2;  // InfilTableKind 0 and 2 print alike

bool StandsAlone(const Model& m, int st, int p)
{
    return m.InfilZonePresent.get(st, p) != 0 || m.InfilRatePresent.get(st, p) != 0;
}

// The whole part of a width, as the free width of a row is kept.
float Whole(float mm) { return static_cast<float>(RoundHalfEven(mm)); }

}  // namespace

Placement PlaceBlock(Model& m, int& tallest)
{
    const int st = m.CurStage, p = m.CurPond;
    Placement place;
    if (StandsAlone(m, st, p)) {
        m.ScratchE = 0;
        tallest = 0;
        return place;
    }
    ++m.ScratchE;
    const float w = m.TableRightMm - m.TableLeftMm;
    if (m.ScratchE == 1) {
        m.PrintBlocksAcross = Whole(m.PrintWidthMm);
        tallest = 0;
    } else if (w + kBlockGapMm > m.PrintBlocksAcross) {
        m.PrintLineNo += 1;
        m.PrintBlocksAcross = Whole(m.PrintWidthMm);
        m.ScratchE = 1;
        tallest = 0;
    } else {
        place.offsetMm = static_cast<float>(m.ScratchE - 1) * (w + kBlockGapMm);
        m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo - tallest - (Stages(m) > 1 ? 1 : 0));
    }
    return place;
}

bool MakeRoom(PagePrinter& pp, bool rateLayout, Placement& place, int& tallest, int extraLines)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    const bool infil = m.InfilZonePresent.get(st, p) == 1;
    int lines = m.BasinRowCount.get(st, p) + kBlockBaseLines + extraLines;
    if (rateLayout && infil) lines += kRateInfilLines;
    lines += m.DirectZonePresent.get(st, p) == 1 && infil ? kBothZoneLines : kOneZoneLines;
    if (!pp.pageCheck(lines, -1, BlockFit::ReachesLastLine)) return false;
    // a block carried over to a new page opens a row there
    place.offsetMm = 0;
    if (m.ScratchE > 0) m.ScratchE = 1;
    m.PrintBlocksAcross = Whole(m.PrintWidthMm);
    tallest = 0;
    return true;
}

float HeadingX(const Model& m, const Placement& place, bool wide)
{
    if (place.offsetMm > 0) return m.TableRightMm + kBlockGapMm;
    return m.PrintLeftMm + kTableIndentMm - (wide ? kWideShiftMm : 0);
}

std::string PondMark(int stage, int pond) { return FormatR(stage, "#0") + "段目" + Circled(pond); }

bool RowPrinted(const Model& m, int i)
{
    const int st = m.CurStage, p = m.CurPond;
    const int16_t zone = m.BasinRowZone.get(st, p, i);
    return (zone == kZoneInfiltration || zone == kZoneDirect) && m.BasinRowArea.get(st, p, i) > 0 &&
           m.BasinRowCoef.get(st, p, i) > 0;
}

std::string LandUseName(const std::string& name)
{
    const int bytes = AnsiLenB(name);
    return bytes >= kLandUseNameBytes ? name : name + Space(kLandUseNameBytes - bytes);
}

void CloseBlock(Model& m, int& tallest)
{
    m.PrintBlocksAcross = Whole(m.PrintBlocksAcross - (m.TableRightMm - m.TableLeftMm + kBlockGapMm));
    tallest = std::max(tallest, m.TableRuleRows(1) + m.TableRuleRows(2) + m.TableRuleRows(3));
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + tallest);
}

void FcLine(PagePrinter& pp, const std::string& lead)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    // the fraction's numerators stand on the line above the line's own: at the top of a page the
    // line goes down to the page's second line, so that they stay under the top margin
    constexpr int16_t kFirstFractionLine = 2;
    m.PrintLineNo = std::max(m.PrintLineNo, kFirstFractionLine);
    const float y = LineY(m);
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = lead + "浸透量Fc(m3/s)=", .numerator = "設計浸透量(m3/hr)",
                   .denominator = "3600", .height = kFcLineMm});
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = "=", .numerator = VbFormat(m.BasinInfilQNTotal.get(st, p), "#####0.000"),
                   .denominator = "3600", .height = kFcLineMm});
    m.PrintText = "= " + VbFormat(m.BasinInfilQ.get(st, p), m.FlowFormat) + " (m3/s)";
    pp.prnUnitText({.x = m.PrintPosX, .y = y, .text = m.PrintText, .height = kFcLineMm});
}

void BreakAfterBlock(PagePrinter& pp, int pondsShown)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    const int stages = Stages(m);
    int ns = 0, np = 0;
    if (p + 1 > pondsShown && st + 1 <= stages) {
        ns = st + 1;
        np = 1;
    } else if (p + 1 <= pondsShown && p + 1 <= m.MaxPondsPerStage) {
        ns = st;
        np = p + 1;
    }
    const auto kind = [&](int s, int q) {
        const int16_t k = m.InfilTableKind.get(s, q);
        return k == kAmountKindPair1 ? kAmountKindPair2 : k;
    };
    const bool beside = ns > 0 && m.TableRightMm - m.TableLeftMm + kBlockGapMm <= m.PrintBlocksAcross &&
                        m.BasinRowCount.get(ns, np) == m.BasinRowCount.get(st, p) &&
                        m.DirectZonePresent.get(ns, np) == m.DirectZonePresent.get(st, p) &&
                        m.InfilZonePresent.get(ns, np) == m.InfilZonePresent.get(st, p) && kind(ns, np) == kind(st, p);
    // a page ended here ends the row too: the next block opens one at the top of the new page
    if (!beside && pp.pageCheck(kAfterBlockLines, -1)) m.ScratchE = 0;
}

}  // namespace kelvo::report::basinblocks
