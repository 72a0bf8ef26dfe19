// What the files of the calculation conditions' outlet sub-section share: which cases
// print, the survey of the printed facilities, the way its lines are printed, and the blocks that
// follow one another (outlet tables and orifice formulas, infiltration formulas, overflow-weir
// formulas, outlet formulas and spillway).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"

namespace kelvo {
struct Model;
}

namespace kelvo::report {


// Text lines of the section are 5 mm apart (line n at PrintTopMm + 5 n mm).
inline constexpr float kSectionLineMm = 5.0f;

// --- printed cases and the pond's kind

// Whether assumed-section case c of pond (st, p) is printed: every case when OrificeCaseMode is 1,
// only HydroFileCase when it is 2, none when it is unset.
bool CasePrinted(const Model& m, int st, int p, int c);
// The pond's counts as the tables hold them: OutletFacilityCount within 0..10, SectionCaseCount
// within 0..5, the inflow tank's TankOutletCount (case 1) within 0..10 and TankCaseCount within 0..5.
int PondFacilities(const Model& m, int st, int p);
int PondCases(const Model& m, int st, int p);
int TankFacilities(const Model& m, int st, int p);
int TankCases(const Model& m, int st, int p);
// An infiltration-type pond designed by the infiltration guideline (PondType 9, GuidelineInfiltration 2).
bool GuidelineInfiltrationPond(const Model& m, int st, int p);
// The stage of the final pond: CurStage is the network's last stage.
bool InFinalStage(const Model& m);

// --- the facility survey

// What the printed facilities of a pond hold: the outlet kinds, the infiltrating faces of each
// infiltration kind and the additional-head setting of each kind. Every flag is 0 or 1.
struct FacilitySurvey {
    std::array<int, 14> kindPresent{};     // kind 0..13; kinds 0 and 1 (the orifices) share element 1
    std::array<int, 6> trenchFace{};       // kind 5, faces 1..5 (element 0 unused)
    std::array<int, 4> cylinderFace{};     // kind 10, faces 1..3
    std::array<int, 4> basinFace{};        // kind 11, faces 1..3
    std::array<int, 4> largeFace{};        // kind 12, faces 1..3
    int squareBasin = 0;                   // a kind 11 whose width and length are equal to the millimetre
    int oblongBasin = 0;                   // a kind 11 whose width and length differ
    std::array<int, 14> facilities{};      // facilities (× printed cases) met of kinds 5, 9, 10, 11 and 12
    // The additional-head setting of each kind: the first 1 (considered) or 2 (not) met among its
    // facilities in survey order, 0 when none has one. One value a kind, whatever the count.
    std::array<int, 14> addHead{};
};

// Surveys facilities 1..OutletFacilityCount of the printed cases of pond (st, p), or for a
// two-tank pond the inflow tank's facilities 1..TankOutletCount of its printed cases 1..TankCaseCount
// (which have no faces or head setting of their own); the spillway slot is not surveyed.
FacilitySurvey SurveyFacilities(const Model& m, int st, int p);

// The additional-head flag of the β lines of kind k's formulas: the kind's setting when it has
// one, else 2 ("β=1"), so no setting of another kind or pond carries over.
int InfilHeadFlag(const FacilitySurvey& survey, int kind);

// --- printing a line

enum class Markup { Plain, Unit };  // through PrnText, or through PrnUnitText (raised exponents)

// y (mm) of the current line PrintLineNo.
float LineY(const Model& m);
// `blanks` half-width blanks and `text` on the current line at the left edge: PrintText, an
// ordinary line (or `height` mm high), black, anchored bottom left.
void PrintLine(PagePrinter& pp, int blanks, std::string_view text, Markup markup = Markup::Plain,
               float height = 4.0f);
// The same one line further down (PrintLineNo + 1).
void PrintNextLine(PagePrinter& pp, int blanks, std::string_view text, Markup markup = Markup::Plain,
                   float height = 4.0f);
// The block check of the section before a block of `lines` lines: when the block does not fit
// (as `fit` judges) the page ends and PrintLineNo restarts at `restart`. A page that has nothing
// on it yet (PrintLineNo at or above the restart line) is not ended again, so a block taller than
// a page leaves no empty page. Whether the page was ended.
bool SectionBlockCheck(PagePrinter& pp, int lines, int restart, BlockFit fit = BlockFit::PastLastLine);

// --- the blocks of the sub-section, in their order (each for the current pond)

// The outlet tables of the pond, or of every pond for the final pond or a one-stage network; then
// the end of the section when the pond has no assumed section or its orifices take C1 from the C1
// table (false: the section ends here). Then the block estimate of the formulas.
bool PrintOutletTablesStep(PagePrinter& pp, const PageProcedures& pages);
// The peak-cut text, the facility survey, the inflow tank's heading and the orifice formulas.
FacilitySurvey PrintOrificeFormulas(PagePrinter& pp);
// The design infiltration formulas of the infiltration kinds the survey found (infiltration guideline only).
void PrintInfiltrationFormulas(PagePrinter& pp, const PageProcedures& pages, const FacilitySurvey& survey);
// The overflow-weir formulas and coefficient table of a two-tank pond (its inflow tank's overflow
// weir), with either outlet sheet.
void PrintOverflowWeirFormulas(PagePrinter& pp, const FacilitySurvey& survey);
// The outlet formulas under a river level, a lateral pond's outlets or a two-tank pond, then the
// spillway (or crest) formula; PrintLineNo stays on its formula line.
void PrintOutletAndSpillwayFormulas(PagePrinter& pp, const PageProcedures& pages, int lateralPondPrint);

}  // namespace kelvo::report
