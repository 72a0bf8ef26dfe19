// Item 6 of the main design report, "洪水調節計算結果": the flood-routing result table of the current
// case (CurSectionCase) of a single-tank pond (CurStage, CurPond).
#pragma once

#include <string>

#include "report/pages/main/timerows.h"

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// The title block (pond, case and output cut-off, the outlet facilities, the peak-cut method or the
// infiltration model) and the time table of the routing: one row per printed step (see
// timerows.h), the peak-storage row underlined, in blocks side by side. Ends its last page, without
// a new page when it is the report's last output.
void PrintRoutingResultTable(PagePrinter& pp);

// The text of facility `facility` of the outlet sheet of case `c` of pond (st, p) (1..n in the
// sheet's order, n+1 the spillway) in the title block's facility list, read from the routing slot
// that holds it: a facility numbered `facility` or, with `spillway`, the spillway; empty for a kind
// without text.
std::string RoutingFacilityText(const Model& m, int st, int p, int c, int facility, bool spillway);

// One outlet slot as a facility list reads it: its kind code (OutletKind) and dimensions (m): width
// BL, height DL, side slope (a kind-0 orifice's opening height after the rain) and the diameter of
// a circular orifice.
struct FacilityDims {
    int kind = 0;
    float bl = 0, dl = 0, m2 = 0, diameter = 0;
};
// The piece of facility `slot` in a facility list: its number "(#0)" right-aligned in four
// characters, its kind mark and dimensions, padded with blanks; empty for the spillway weirs (7, 8)
// and any kind without a text (13 included).
std::string FacilityListPiece(int slot, const FacilityDims& f);
// The piece of a spillway: rectangular (1, 8) and circular (2) ones after two blanks and
// `crestMark` (a rectangular weir without a height, DL 0, by its width "BL=" alone), a
// trapezoidal one (7) with its slope; empty for any other kind.
std::string SpillwayListPiece(const FacilityDims& f, const std::string& crestMark);

// The steps of the current pond and case (CurStage, CurPond, CurSectionCase) over steps 1..last
// around which its time tables (the routing table and the per-outlet table) print every step: the
// first step of the largest outflow, the first step of the largest spillway flow (0 when the
// spillway carries nothing) and the last step whose storage (not 0) equals the case's largest
// storage CaseVMax, both rounded to 0.001 m3 (where a pond held at its crest leaves the crest). For a
// pond without section cases only the last step whose inflow equals PeakInflow, both rounded with
// FlowRoundFactor, as `outflow`. A step none qualifies for is 0.
struct RoutingPeaks {
    int outflow = 0, spillway = 0, storage = 0;
};
RoutingPeaks RoutingPeakSteps(const Model& m, int last);

// The peak row of the routing table (the row it underlines): the step of the largest outflow, or,
// when no step has one, the last step at the largest storage; 0 when no step qualifies.
int RoutingPeakStep(const Model& m, int last);

// The windows of kPeakWindowSteps on each side of every peak step found; steps 1..10 when none is.
void AddPeakWindows(TimeRowRule& rule, const RoutingPeaks& peaks);

// The mask of a printed water level with `decimals` (2..6; 3 for any other) decimals, 11 wide.
std::string LevelMask(int decimals);

}  // namespace kelvo::report
