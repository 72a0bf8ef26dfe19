// The program's page procedures (see reportpages.h).
#include "report/pages/reportpages.h"

// The headers of the report pages (report/pages/<family>/), one a page.
#include "report/pages/graphs/hvgraph.h"
#include "report/pages/graphs/inflowoutflowgraph.h"
#include "report/pages/graphs/rainlevelflowgraph.h"
#include "report/pages/graphs/evaluationdiagram.h"
#include "report/pages/graphs/evaluationvalues.h"
#include "report/pages/guideline/guidelinecover.h"
#include "report/pages/guideline/guidelinepond.h"
#include "report/pages/infilsizing/infilsizing.h"
#include "report/pages/infiltration/alphabetatext.h"
#include "report/pages/infiltration/infilpages.h"
#include "report/pages/inlet/inletsection.h"
#include "report/pages/intensityformula/intensityreports.h"
#include "report/pages/kanben/combinedreduction.h"
#include "report/pages/kanben/infiltrationpondpage.h"
#include "report/pages/kanben/kanbencover.h"
#include "report/pages/kanben/kanbenspecs.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/pages/kanben/mixedareavolume.h"
#include "report/pages/kanben/pondrequiredvolume.h"
#include "report/pages/lateral/channelsectionfigure.h"
#include "report/pages/lateral/lateralconditions.h"
#include "report/pages/lateral/lateralpeakresults.h"
#include "report/pages/lateral/lateralroutingtable.h"
#include "report/pages/lateral/sectionlevels.h"
#include "report/pages/lateral/sectionmax.h"
#include "report/pages/main/calcconditions.h"
#include "report/pages/main/cover.h"
#include "report/pages/main/hqvtable.h"
#include "report/pages/main/outletflowtable.h"
#include "report/pages/main/hvtableblocks.h"
#include "report/pages/main/landuseinfiltration.h"
#include "report/pages/main/lateralschematic.h"
#include "report/pages/main/peakresults.h"
#include "report/pages/main/pondhvdata.h"
#include "report/pages/main/rainrunofftable.h"
#include "report/pages/main/riverrainconditions.h"
#include "report/pages/main/riverrainrunoff.h"
#include "report/pages/main/routingtable.h"
#include "report/pages/main/twotanktable.h"
#include "report/pages/main/runoffformula.h"
#include "report/pages/nonuniformflow/nonuniformflow.h"
#include "report/pages/outlet/outletpages.h"
#include "report/pages/outlet/inflowtankpage.h"
#include "report/pages/outlet/orificec1table.h"
#include "report/pages/outlet/outlettable.h"
#include "report/pages/outlet/rivergatepage.h"
#include "report/pages/probrain/ritconstants.h"
#include "report/pages/probrain/ritcover.h"
#include "report/pages/probrain/ritdatatables.h"
#include "report/pages/probrain/ritformulalist.h"
#include "report/pages/probrain/ritgraphpage.h"
#include "report/pages/probrain/ritresults.h"
#include "report/pages/sinto/fieldtestreport.h"
#include "report/pages/spillway/spillwayreport.h"
#include "report/pages/taisa/sedimentpages.h"
#include "report/pages/toc/tocchannel.h"
#include "report/pages/toc/tockadoya.h"
#include "report/pages/unitinfil/unitinfilreport.h"

namespace kelvo::report {

// Hands out one table shared by the whole program. It is filled on the first call and only read
// afterwards; callers get a const reference, so no page can swap an entry for another. Adding a
// page takes its header above and one assignment below.
const PageProcedures& ReportPages()
{
    // The lambda is called on the spot, so the table is complete before the const object exists.
    // Initialization of a local static runs once even if several threads arrive together, but
    // entering ReportPages() again while it runs is undefined behaviour. Nothing in this block may
    // therefore call ReportPages() directly, only inside the body of a lambda that runs later.
    static const PageProcedures pages = [] {
        PageProcedures p;
        // One line a page, as it is built (see reportpages.h): p.PrintPeakResults = PrintPeakResults;
        p.PrintRainRunoffTable = [](PagePrinter& pp) { PrintRainRunoffTable(pp, ReportPages()); };
        // The page starts other pages through the table, so it takes the table as an argument. The
        // call to ReportPages() sits in the lambda's body and is made when the page is printed, by
        // which time the static is finished.
        p.PrintRiverRainRunoffTable = [](PagePrinter& pp) { PrintRiverRainRunoffTable(pp, ReportPages()); };
        // A function whose parameters already match the entry is assigned by name; a lambda is
        // needed only where an argument has to be added or a form of the call chosen.
        p.PrintRoutingResultTable = PrintRoutingResultTable;
        p.PrintRoutingTableTwoTank = PrintRoutingTableTwoTank;
        p.PrintOutletFlowTable = PrintOutletFlowTable;
        p.PrintOutletFlowTableTwoTank = PrintOutletFlowTableTwoTank;
        p.PrintPeakResults = [](PagePrinter& pp) { PrintPeakResults(pp, ReportPages()); };
        p.PrintHQVTable = PrintHQVTable;
        p.PrintPondHVData = [](PagePrinter& pp) { PrintPondHVData(pp, ReportPages()); };
        p.PrintMainCover = PrintMainCover;
        // The caller's lateral number goes through unchanged, with the table added behind it.
        p.PrintCalcConditions = [](PagePrinter& pp, int lateral) { PrintCalcConditions(pp, lateral, ReportPages()); };
        p.PrintHVGraph = PrintHVGraph;
        p.PrintHVTableA = PrintHVTableA;
        p.PrintHVTableB = PrintHVTableB;
        p.PrintRainLevelFlowGraph = [](PagePrinter& pp, int view) { PrintRainLevelFlowGraph(pp, view); };
        p.PrintInflowOutflowGraph = PrintInflowOutflowGraph;
        p.PrintEvaluationDiagram = PrintEvaluationDiagram;
        p.PrintEvaluationValues = PrintEvaluationValues;
        p.PrintRunoffFormula = PrintRunoffFormula;
        p.DrawLateralSchematic = DrawLateralSchematic;
        p.PrintLandUseInfiltration = PrintLandUseInfiltration;
        p.PrintNonUniformFlow = PrintNonUniformFlow;
        p.PrintGuidelineCover = PrintGuidelineCover;
        p.PrintGuidelinePond = PrintGuidelinePond;
        p.PrintKanbenCover = PrintKanbenCover;
        // This page needs a single helper rather than the table, so the function itself is passed
        // and the call does not go through ReportPages().
        p.PrintPondRequiredVolume = [](PagePrinter& pp) { PrintPondRequiredVolume(pp, PrintCombinedInfilSpecs); };
        p.PrintInfiltrationPondVolume = PrintInfiltrationPondVolume;
        p.PrintMixedAreaVolume = PrintMixedAreaVolume;
        p.PrintCombinedReduction = PrintCombinedReduction;
        // The entry and the function behind it have different names; search for both when changing
        // either.
        p.KanbenReductionPresent = KanbenReductionFollows;
        p.PrintProbRainCover = PrintProbRainCover;
        p.PrintAnnualMaxRaw = PrintAnnualMaxRaw;
        p.PrintAnnualMaxSorted = PrintAnnualMaxSorted;
        p.PrintPlottingPositionTable = PrintPlottingPositionTable;
        // The name is overloaded as (pp) and (pp, r). The lambda picks the first, which runs
        // RitFit into its own RitResults and then draws items 5 and 6.
        p.PrintProbRainResults = [](PagePrinter& pp) { PrintProbRainResults(pp); };
        p.PrintIntensityConstants = PrintIntensityConstants;
        // Runs RitFit again for itself, as the results and graph entries do. The three share no
        // results, so none depends on another having been printed before it, at the cost of one
        // calculation for each.
        p.PrintIntensityFormulaList = PrintIntensityFormulaList;
        // The one-argument form, which calculates first and then calls the form taking (pp, r) to
        // draw.
        p.PrintIntensityGraph = [](PagePrinter& pp) { PrintIntensityGraph(pp); };
        p.PrintInfiltrationModel = PrintInfiltrationModel;
        p.PrintRainConditions = PrintRainConditions;
        p.PrintOutletPages = [](PagePrinter& pp, int tank) { PrintOutletPages(pp, tank, ReportPages()); };
        p.PrintIntensityMerge = PrintIntensityMerge;
        p.PrintIntensityUnitConversion = PrintIntensityUnitConversion;
        p.PrintInflowTankPage = PrintInflowTankPage;
        // Takes one entry out of the table instead of the whole of it. The entry is read at print
        // time, so it is the PrintOutletPages lambda set above, which still expects a tank number,
        // and the order of the two assignments does not matter.
        p.PrintOutletTable = [](PagePrinter& pp) { PrintOutletTable(pp, ReportPages().PrintOutletPages); };
        p.PrintOrificeC1Table = PrintOrificeC1Table;
        p.PrintRiverGatePage = PrintRiverGatePage;
        p.PrintTestInfiltration = PrintTestInfiltration;
        p.PrintSpillwayDesign = PrintSpillwayDesign;
        p.DrawChannelSection = DrawChannelSectionForReport;
        p.DrawFirstChannelSectionOfPair = DrawFirstChannelSectionOfPairForReport;
        p.PrintLateralConditions = PrintLateralConditions;
        p.PrintLateralPeakResults = PrintLateralPeakResults;
        p.PrintLateralSectionMax = PrintLateralSectionMax;
        p.PrintLateralRoutingTable = PrintLateralRoutingTable;
        p.PrintLateralSectionLevels = PrintLateralSectionLevels;
        p.PrintSedimentSchedule = PrintSedimentSchedule;
        p.PrintSedimentRemoval = PrintSedimentRemoval;
        p.PrintTcToryu = PrintTcToryu;
        p.PrintTcKraben = PrintTcKraben;
        p.PrintTcRuciha = PrintTcRuciha;
        p.PrintTcDoken = PrintTcDoken;
        p.PrintTcKadoya = PrintTcKadoya;
        p.PrintInletSection = PrintInletSection;
        p.PrintInfiltrationPage = PrintInfiltrationPage;
        // Unlike the wrappers above, this one takes an argument record instead of a printer and
        // passes a result back to its caller.
        p.PrintAlphaBetaPage = [](const PageProcedures::AlphaBetaArgs& a) { return AlphaBetaText(a); };
        p.PrintAtLines = PrintAtLinesCopy;
        p.PrintInfilSizing = PrintInfilSizing;
        p.PrintUnitInfiltration = PrintUnitInfiltration;
        return p;
    }();
    // The object lives until the program ends, so callers may keep the reference.
    return pages;
}

// Tells for each main report item whether `pages` has something to print for it. The table is a
// parameter, so the answer follows the one passed in, not necessarily ReportPages().
std::array<bool, kMainReportItems> AvailableMainItems(const PageProcedures& pages, bool lateral)
{
    // The braces set every element to false before the loop fills them in.
    std::array<bool, kMainReportItems> available{};
    // Items count from 1 and the array from 0: item 1 goes to element 0 and item kMainReportItems
    // to the last one. Starting at 0 would turn -1 into a huge index in the cast. Callers reading
    // the result need the same shift, so item 5 is found at element 4.
    for (int item = 1; item <= kMainReportItems; ++item)
        available[static_cast<std::size_t>(item - 1)] = ItemHasPages(pages, item, lateral, false);
    return available;
}

}  // namespace kelvo::report
