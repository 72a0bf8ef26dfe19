// The print dispatcher: the one entry through which every printed report is drawn. It sizes the
// page buffer for the job and calls the report's page procedures in order; for the main design
// report it also decides which ponds print and in which order (the last stage first), rebuilds each
// printed pond's result tables from its stored results, works out the printed durations, loops over
// the assumed-section cases and keeps the heading numbers, the section list and the progress bar.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/files/resultfile.h"

namespace kelvo {
struct Model;
class ProgressSink;
}  // namespace kelvo

namespace kelvo::report {

class PagePrinter;

// The bounds of the result tables of pond (st, p) as its calculation sizes them (PondResultBounds),
// refused (PageRefused with the pond's page refusal) beyond those any calculated pond has.
ResultTableBounds ReportPondResultBounds(const Model& m, int st, int p);

// PrintDispatch's `mode`.
inline constexpr int kDispatchDraw = 0;     // draw the report
inline constexpr int kDispatchPrepare = 1;  // main report: rebuild the result tables of the ponds it would print, draw nothing

// Time masks of the printed tables: for a pitch with a tenths digit, and for a whole-minute pitch.
inline constexpr const char* kTimeMaskTenths = "####0.0";
inline constexpr const char* kTimeMaskTenthsWide = "######0.0";
inline constexpr const char* kTimeMaskWhole = "####0";
inline constexpr const char* kTimeMaskWholeWide = "######0";

// The page procedures the dispatcher calls, one member each, named as the report pages name them.
// Each draws its pages into the open document through the printer's primitives. A member left
// empty is a page not built yet: the dispatcher passes over it as if its item were not chosen (no
// page, no heading number), so a report prints what exists.
struct PageProcedures {
    using Page = std::function<void(PagePrinter&)>;

    // --- main design report (PrintJobKind 1); the int of the first two is PrintLateralFlag
    std::function<void(PagePrinter&, int lateralFlag)> PrintMainCover;        // item 1
    std::function<void(PagePrinter&, int lateralFlag)> PrintCalcConditions;   // item 2
    Page PrintLateralConditions, PrintPondHVData;                              // item 2
    Page PrintPeakResults, PrintLateralPeakResults, PrintLateralSectionMax;    // item 3
    Page PrintRainRunoffTable, PrintRiverRainRunoffTable;                      // item 4
    Page PrintHQVTable;                                                        // item 5
    Page PrintRoutingResultTable, PrintRoutingTableTwoTank, PrintLateralRoutingTable;  // item 6
    Page PrintOutletFlowTable, PrintOutletFlowTableTwoTank, PrintLateralSectionLevels; // item 7
    std::function<void(PagePrinter&, int, int)> PrintHVGraph;                  // item 8 (called with 0, 0)
    std::function<void(PagePrinter&, int)> PrintRainLevelFlowGraph;            // item 9 (called with 0)
    Page PrintInflowOutflowGraph;                                              // item 10
    // --- the evaluation diagram (a result view of its own, not an item of the main report): the
    // diagram over the used slots (UsedSlotMin, UsedSlotMax), then its values
    std::function<void(PagePrinter&, int slotMin, int slotMax)> PrintEvaluationDiagram;
    Page PrintEvaluationValues;

    // --- simplified method (2)
    Page PrintGuidelineCover, PrintGuidelinePond, PrintKanbenCover, PrintPondRequiredVolume,
        PrintInfiltrationPondVolume, PrintMixedAreaVolume, PrintCombinedReduction;
    // Whether the simplified method's combined results (Vcr, the sum of Qcs) of the model are not
    // zero, which asks for PrintCombinedReduction; empty = they are zero.
    std::function<bool(const Model&)> KanbenReductionPresent;
    // --- flood concentration time (3), by TocFormula 1..5
    Page PrintTcToryu, PrintTcKraben, PrintTcRuciha, PrintTcDoken, PrintTcKadoya;
    // --- the other tool reports (4..8, 10..13)
    Page PrintInletSection, PrintSedimentSchedule, PrintSedimentRemoval, PrintIntensityMerge,
        PrintIntensityUnitConversion, PrintTestInfiltration, PrintSpillwayDesign, PrintNonUniformFlow,
        PrintInfilSizing, PrintUnitInfiltration;
    // --- probable rainfall and intensity formulas (9); PrintIntensityGraph shows its progress text
    // in a status label of the caller's, which the caller binds into the function
    Page PrintProbRainCover, PrintAnnualMaxRaw, PrintAnnualMaxSorted, PrintPlottingPositionTable,
        PrintProbRainResults, PrintIntensityConstants, PrintIntensityFormulaList, PrintIntensityGraph;

    // --- called by the time tables of the main report (rainfall and runoff, river rainfall) and by
    // the calculation conditions
    // The runoff formula of the triangular unit hydrograph, `indentMm` right of the left margin from
    // the current text line on.
    std::function<void(PagePrinter&, float indentMm)> PrintRunoffFormula;

    // --- called by the pond's level-area-volume section (PrintPondHVData)
    // A whole level table of the current pond from the current line, leaving PrintLineNo below it:
    // mode 1 the table as entered, mode 2 the inflow tank's table.
    std::function<void(PagePrinter&, int mode)> PrintHVTableA;
    // The current pond's inflow-tank table from the current line, leaving PrintLineNo below it.
    Page PrintHVTableB;
    // The cross-section figure of river-channel section `section` of the current pond with its top
    // left at (x, y) mm: mode 1 the section at the discharge point of a pond of the first product
    // mode; `figures` the number the report draws; `reuse` 0 fits the drawing scale to this
    // section, 1 keeps the previous figure's. Returns the x (mm) at which a second figure can
    // stand to its right.
    std::function<float(PagePrinter&, int mode, int section, float x, float y, int figures, int reuse)>
        DrawChannelSection;
    // The first of two such figures in one row, as DrawChannelSection draws it, the figure of
    // section `section` of pond (partnerStage, partnerPond) to be drawn at the returned x with reuse
    // 1: when both sections are given by coordinates, the two figures take one scale and the first
    // leaves the second the room its texts need, so that neither figure's texts stand on the other's.
    // Left empty, the first of a row is drawn by DrawChannelSection.
    std::function<float(PagePrinter&, int mode, int section, float x, float y, int figures, int reuse,
                        int partnerStage, int partnerPond)>
        DrawFirstChannelSectionOfPair;

    // --- called by the calculation conditions (PrintCalcConditions); they call PrintRunoffFormula too
    // The basin table of the current pond by land use, and that of an infiltration-type pond under
    // the infiltration guideline: the ponds shown in the stage, the stage, and the tallest table of
    // the current row (lines), which they raise; they lay their tables side by side through
    // PrintBlocksAcross and ScratchE and set StorageInfilNote 1 when the storage-infiltration note is
    // due.
    std::function<void(PagePrinter&, int pondsShown, int stage, int& tallest)> PrintLandUseInfiltration,
        PrintInfiltrationModel;
    Page PrintRainConditions;  // the rainfall conditions of the river basin

    // --- called by the calculation conditions' outlet sub-section (the outlet facilities, their
    // formulas and the spillway); each empty member is left out with the lines it would take
    // The schematic of a lateral-overflow pond (channel, side weir, retarding basin, outlet) from the
    // current line; the outlet-facility table of the pond (CurStage, CurPond) with its facility pages,
    // which sets MieC1TablePending for an orifice whose C1 is a manual code; the orifice formulas
    // with the C1 table, which clears it.
    Page DrawLateralSchematic, PrintOutletTable, PrintOrificeC1Table;
    // The two-tank pond's figure (figureKind 1: the reference sketch; pageKind 1 flap gate, else
    // pump) or a facility page, `unitMm` to a figure unit, its top left at (x, y) mm, texts heightMm.
    std::function<void(PagePrinter&, int figureKind, int pageKind, int tankShape, int gateShape, float unitMm, float x,
                       float y, float heightMm, int facility, int sectionCase)>
        PrintInflowTankPage;
    // The input-item pages of the current pond's facilities after its outlet table: tank 1 the pond
    // (or a two-tank pond's regulating pond), 2 the inflow tank.
    std::function<void(PagePrinter&, int tank)> PrintOutletPages;
    // The input-item page of an infiltration facility of kind `kind` (5 trench, 9 infiltration pond,
    // 10 cylindrical basin, 11 rectangular basin, 12 large facility) for facility slot `facility` of
    // the current pond, `unitMm` to a sketch unit, its heading's base line at (x, y) mm, texts
    // heightMm high.
    std::function<void(PagePrinter&, int kind, float unitMm, float x, float y, float heightMm, int facility)>
        PrintInfiltrationPage;
    // The outlet formulas under a river level, a lateral-overflow pond's outlets or a two-tank pond
    // from the current line on (circular 1: circular orifices computed as circles), leaving
    // PrintLineNo on its last line.
    std::function<void(PagePrinter&, int circular)> PrintRiverGatePage;
    // The correction lines α (infiltrating faces) and β (additional head) of an infiltration
    // facility, each line ended by "@"; it prints nothing.
    struct AlphaBetaArgs {
        int facilityCode = 0;             // 5 trench, 8 infiltration pond, 10 cylinder, 11 rectangular basin, 12 large facility
        int layout = 0;                   // 1..5 one face; 6..9 the α (and β) lines of every or of the flagged faces
        int form = 0;                     // which part of the text, and whether values are put in
        float dim1 = 0, dim2 = 0, dim3 = 0;  // D, W or R, L (0 where not put in)
        std::array<int, 5> faces{};       // face flags 1..5 (1 = include) of layouts 7 and 9
        int variant = 0;                  // rectangular basin: 1 the square's texts, 2 the oblong's
        int symbol = 1;                   // 1 the head written "H", 2 written "D"
        int headFlag = 2;                 // additional head: 1 the β formulas, any other "β=1"
    };
    std::function<std::string(const AlphaBetaArgs&)> PrintAlphaBetaPage;
    // Prints `text` run by run between the separators, each on the next line (line + step) at x,
    // y = topMm + pitchMm × line, through the unit text; the last line used.
    std::function<int(PagePrinter&, const std::string& text, const std::string& separator, float x, float topMm,
                      int line, float pitchMm, int step, float heightMm)>
        PrintAtLines;
};

// Draws the report PrintJobKind (1..13) of the printer's model into the document the caller has
// opened, through `pages`; a job kind outside 1..13 draws nothing. `mode` is kDispatchDraw, or
// kDispatchPrepare for the main report. The main report moves `progress` within 0..100 and
// expects a current pond (CurStage, CurPond at least 1); it restores CurStage, CurPond and the
// print item flags 5..8 however it ends. An exception of a page procedure or of a result-file read
// ends the call and reaches the caller; a pond's result file that its reader refuses throws
// PageRefused with the reader's message (StageResultRefusal), as PrepareMainReport does.
void PrintDispatch(PagePrinter& printer, const PageProcedures& pages, int mode, ProgressSink& progress);

// The main report's preparation for a view of the current pond (the main window's graph
// previews): what PrintDispatch does in kDispatchPrepare mode for the ponds the report would print,
// then, when the last of them was not the current pond, the current pond's own preparation (its
// stored results loaded through ReadPondResults, its top level row, its graph curve count
// PrintLoopLimit). The model then holds the current pond as the report holds it when it prints
// it; nothing is drawn. Restores CurStage, CurPond and the print item flags 5..8 as PrintDispatch
// does.
void PrepareMainReport(PagePrinter& printer, const PageProcedures& pages, ProgressSink& progress);

// Whether the report of pond `st` is the whole network's: the final stage's report of a network of
// more than one stage with the network pages on, which prints every pond and is the project's.
bool PrintsWholeNetwork(const Model& m, int st);

// Whether `x` has tenths: Int(x × 10) / 10 against Int(x), in single precision.
bool HasTenths(float x);
// The print pitch the report's tables use: PrintPitch, or DeltaT when it is 0 or below DeltaT.
float ReportPrintPitch(const Model& m);

// The main report's M1 step as a function of its own: the time masks of DeltaT and (after a print
// pitch of 0 or below DeltaT has become DeltaT) of PrintPitch, and OutputPitchSteps (1 when DeltaT
// is not above 0).
void SetReportPitch(Model& m);

// The curves of the rainfall, level and flow graph of pond (st, p) of the first product mode: 5 when
// infiltration kinds are among its outlets (OutletMix 1, 2 or 5) or its basin has an infiltration
// zone (InfilZonePresent 1), else 4.
int PondGraphCurves(const Model& m, int st, int p);

// The highest item 1..10 of PrintItemFlags that is 1; 0 when none.
int LastChosenItem(const Model& m);

// Whether report item 1..10 has a page procedure to draw it for a pond of its kind (lateral
// overflow, two-tank or other).
bool ItemHasPages(const PageProcedures& pages, int item, bool lateral, bool twoTank);

// Whether report item 1..10 prints for a lateral-overflow pond whose routing was refused for its
// results (LateralRunFailed: a step without a solution, a pond above its level table): the cover,
// the conditions, the peak results (which then say why) and the rainfall table, none of the run's
// results.
bool ItemPrintsWithoutLateralResults(int item);

}  // namespace kelvo::report
