// The input-item pages of a pond's outlet facilities (see outletpages.h).
#include "report/pages/outlet/outletpages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/format/circlednumeral.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/pages/outlet/facilitypages.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"

namespace kelvo::report {

namespace {

// The pages are drawn one and a half times their sketches' natural size: 3 mm text (7.5 points at
// the smallest printer font, its exponents 5 points) on a 1.5 mm sketch unit, so that every size of
// a sketch grows with its text and nothing that stood clear at the natural size overlaps.
constexpr float kPageTextMm = 3.0f;        // text height of the facility pages in the report
constexpr float kPageUnitMm = 1.5f;        // one sketch unit in the report
constexpr float kFirstPlaceMm = 20.0f;     // first page's left edge right of the left margin
constexpr float kPlaceWidthUnits = 75.0f;  // distance between the pages of a row, in sketch units
constexpr float kPageWidthUnits = 65.0f;   // the widest page's texts end this far right of its edge
constexpr float kCaptionMm = 4.0f;         // the tank caption of a two-tank pond
constexpr float kPondLabelIndentMm = 1.0f; // the pond's label, as it stands over the pond's outlet table
constexpr int kCase = 1;
constexpr int kFigurePage = 2;             // PrintInflowTankPage's figure kind of a facility page
constexpr int kTankWeirPage = 3;           // its page kind of the inflow tank's overflow weir
constexpr int kShapeSquare = 1, kShapeRound = 2;

// The pages' heights in 5 mm lines at the natural size (a 1 mm sketch unit), by kind; the
// infiltration pages' with their formula lines at the report's full text size.
constexpr std::array<int, 14> kPageLines = {8, 8, 10, 8, 7, 14, 6, 8, 8, 9, 16, 17, 14, 6};

int FacilityCount(const Model& m, int tank)
{
    return tank == kOutletPagesInflowTank ? m.TankOutletCount(m.CurStage, m.CurPond, kCase)
                                          : m.OutletFacilityCount(m.CurStage, m.CurPond);
}

// The shape code (1 square, 2 round) a two-tank orifice page draws an opening of kind `kind` in.
int OpeningShape(const Model& m, int kind)
{
    return kind == kOutletCircOrifice && m.CircularOrificeCalc == kCircularAsCircle ? kShapeRound : kShapeSquare;
}

const char* TankCaption(int tank) { return tank == kOutletPagesInflowTank ? "   (流入槽)" : "   (調節池)"; }

// The labels a page the pond's pages go on to repeats above its first row, each on its own line from
// the current one on: in a network the pond's (stage, pond and file, as over its outlet table), and
// on a two-tank pond the tank's caption unless the row prints it itself (`captionFollows`, the
// tank's first row, whose caption then takes the line of the pond's label's next).
void ContinuedPageLabels(PagePrinter& pp, int tank, bool twoTank, bool captionFollows)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    if (m.StageCount > 1 && p >= 1 && p <= static_cast<int>(kCircledNumerals.size())) {
        m.PrintText = std::string(5, ' ') + VbFormat(st, "#0") + "段目" + kCircledNumerals[static_cast<std::size_t>(p - 1)] +
                      "(" + m.PondFileName(st, p) + ")";
        pp.prnText({.x = m.PrintLeftMm + kPondLabelIndentMm, .y = LineTopMm(m, m.PrintLineNo), .text = m.PrintText});
        if (!captionFollows) ++m.PrintLineNo;
    }
    if (twoTank && !captionFollows) {
        pp.prnText({.x = m.PrintLeftMm, .y = LineTopMm(m, m.PrintLineNo), .text = TankCaption(tank), .height = kCaptionMm});
        ++m.PrintLineNo;
    }
}

}  // namespace

int OutletPageLines(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(kPageLines.size())) return 0;
    return static_cast<int>(std::ceil(static_cast<float>(kPageLines[static_cast<std::size_t>(kind)]) * kPageUnitMm));
}

int OutletPagesPerRow(float printWidthMm)
{
    // the first page at its place, then as many more as end within the print width
    const float room = printWidthMm - kFirstPlaceMm - kPageWidthUnits * kPageUnitMm;
    if (room < 0) return 1;
    return 1 + static_cast<int>(std::floor(room / (kPlaceWidthUnits * kPageUnitMm)));
}

int OutletPageKind(const Model& m, int tank, int slot)
{
    const int st = m.CurStage, p = m.CurPond;
    if (tank == kOutletPagesInflowTank) return m.TankCalcKind(st, p, slot, kCase);
    const int kind = m.OutletRepShape(st, p, slot, kCase);
    const bool guideline = m.GuidelineInfiltration == 2;
    if (!guideline && slot == FacilityCount(m, tank) + 1 && kind == kOutletRectOrifice) return kOutletRectWeir;
    return kind;
}

std::vector<int> OutletPageRows(const Model& m, int tank, int perRow)
{
    std::vector<int> rows;
    const int slots = FacilityCount(m, tank) + 1;
    int place = 0, height = 0;
    for (int k = 1; k <= slots; ++k) {
        ++place;
        height = std::max(height, OutletPageLines(OutletPageKind(m, tank, k)));
        if (place == perRow || k == slots) {
            rows.push_back(height);
            place = height = 0;
        }
    }
    return rows;
}

void PrintOutletPages(PagePrinter& pp, int tank, const PageProcedures& pages)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    const int perRow = OutletPagesPerRow(m.PrintWidthMm);
    const bool twoTank = m.PondKind(st, p) == kPondKindTwoTank;
    const std::vector<int> rows = OutletPageRows(m, tank, perRow);
    const int slots = FacilityCount(m, tank) + 1;
    m.TableFontSize = kPageTextMm;
    int place = 0, row = 0;
    for (int k = 1; k <= slots; ++k) {
        ++place;
        const int rowLines = rows[static_cast<std::size_t>(row)];
        if (place == 1) {
            const int block = rowLines + (twoTank && k == 1 ? 1 : 0);
            if (pp.pageCheck(block, 0, BlockFit::ReachesLastLine)) ContinuedPageLabels(pp, tank, twoTank, twoTank && k == 1);
        }
        if (twoTank && k == 1) {
            ++m.PrintLineNo;
            pp.prnText({.x = m.PrintLeftMm, .y = LineTopMm(m, m.PrintLineNo), .text = TankCaption(tank), .height = kCaptionMm});
        }
        const float x = m.PrintLeftMm + kFirstPlaceMm + kPlaceWidthUnits * kPageUnitMm * static_cast<float>(place - 1);
        // a two-tank pond's first row stands on the line under its tank's caption, clear of it
        const int captionLine = twoTank && row == 0 ? 1 : 0;
        const float y = LineTopMm(m, m.PrintLineNo + captionLine);
        const int kind = OutletPageKind(m, tank, k);
        // a page of the inflow tank reads the tank's own values, not the regulating pond's slot k
        FacilityPageArgs args{.mode = 1, .scale = kPageUnitMm, .x = x, .y = y, .height = m.TableFontSize,
                              .facility = k, .inflowTank = tank == kOutletPagesInflowTank};
        const auto tankPage = [&](int pageKind, int tankShape, int gateShape) {
            if (pages.PrintInflowTankPage)
                pages.PrintInflowTankPage(pp, kFigurePage, pageKind, tankShape, gateShape, kPageUnitMm, x, y,
                                          m.TableFontSize, k, kCase);
        };
        const auto infiltrationPage = [&] {
            if (pages.PrintInfiltrationPage) pages.PrintInfiltrationPage(pp, kind, kPageUnitMm, x, y, m.TableFontSize, k);
        };
        switch (kind) {
        case kOutletRaisedOrifice: PrintAfterRainOrificePage(pp, args); break;
        case kOutletRectOrifice:
        case kOutletCircOrifice:
            if (twoTank)
                tankPage(3 - tank, OpeningShape(m, m.TankCalcKind(st, p, k, kCase)),
                         OpeningShape(m, m.OutletRepShape(st, p, k, kCase)));
            else if (kind == kOutletRectOrifice)
                PrintRectOrificePage(pp, args);
            else
                PrintCircOrificePage(pp, args);
            break;
        case kOutletConstInfil: PrintConstInfilPage(pp, args); break;
        case kOutletPump:
            if (twoTank) {
                args.mode = m.TankCalcKind(st, p, 1, kCase);
                PrintPumpPageTwoTank(pp, args);
            } else {
                PrintPumpPage(pp, args);
            }
            break;
        case kOutletBottom: PrintOpenBottomPage(pp, args); break;
        case kOutletTrapWeir: PrintTrapWeirPage(pp, args); break;
        case kOutletRectWeir: PrintRectWeirPage(pp, args); break;
        case kOutletTrench:
        case kOutletInfilPond:
        case kOutletCylBasin:
        case kOutletRectBasin:
        case kOutletLargeInfil: infiltrationPage(); break;
        case kOutletTankWeir: tankPage(kTankWeirPage, m.TankCalcKind(st, p, k, kCase), m.OutletRepShape(st, p, k, kCase)); break;
        default: break;
        }
        if (place == perRow || k == slots) {
            m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + rowLines);
            place = 0;
            ++row;
        }
    }
}

}  // namespace kelvo::report
