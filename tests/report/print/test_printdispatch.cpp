// The print dispatcher with recording page procedures: the order of ponds and items of the main
// report, the time masks, the river marks, the progress bar, the item flags kept however printing
// ends, and the job table of the other reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/kanbenpole.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/seams/progresssink.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"
#include "report/print/printdispatch.h"

namespace kelvo::report {
namespace {

class PrintDispatchTest : public ::testing::Test {
protected:
    PrintDispatchTest() : canvas(metrics), pp(canvas, m) {}

    // A network of `ponds` per stage, every pond with a data file, one assumed section, selected;
    // the current pond is pond 1 of the last stage; every item chosen.
    void network(const std::vector<int>& ponds)
    {
        m.StageCount = static_cast<float>(ponds.size());
        m.MaxPondsPerStage = static_cast<int16_t>(*std::max_element(ponds.begin(), ponds.end()));
        ModelAlloc(m);
        for (int st = 1; st <= static_cast<int>(ponds.size()); ++st) {
            m.PondsPerStage(st) = static_cast<int16_t>(ponds[st - 1]);
            for (int p = 1; p <= ponds[st - 1]; ++p) {
                m.PondFilePath(st, p) = "/data/Pond" + std::to_string(st) + std::to_string(p) + ".kel";
                m.PrintPondSelect(st, p) = kYesCode;
                m.SectionCaseCount(st, p) = 1;
                m.CaseSelect(st, p, 1) = kYesCode;
                m.AutoCalcMode(st, p) = kAutoCalcNone;
                m.PondType(st, p) = kPondTypeRegulatingStorage;
                m.PondKind(st, p) = kPondKindSingle;
                m.LevelTableRowCount(st, p) = 5;
                m.HydroFileCase(st, p) = 1;
            }
        }
        m.DataFolder = ::testing::TempDir() + "kelvo_dispatch_no_results";
        m.CurStage = static_cast<int16_t>(ponds.size());
        m.CurPond = 1;
        m.AutoHydroCalc = kYesCode;
        m.PrintJobKind = kPrintJobMainReport;
        m.ResultPrintOn = kYesCode;
        m.OrificeCaseMode = kPrintEveryCase;
        m.RoutingOption = kRoutingTable;
        m.DeltaT = 5.0f;
        m.PaperOrientation = kPaperPortrait;
        m.LinesPerPage = 48;
        for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kYesCode;
        recordMainReport();
    }

    std::string where() const
    {
        return std::to_string(m.CurStage) + "-" + std::to_string(m.CurPond) + " c" + std::to_string(m.CurSectionCase);
    }

    void recordMainReport()
    {
        auto page = [&](const char* name) {
            return [this, name](PagePrinter&) { log.push_back(std::string(name) + " " + where()); };
        };
        pages.PrintMainCover = [this](PagePrinter&, int flag) {
            log.push_back("cover " + where() + " flag" + std::to_string(flag));
        };
        pages.PrintCalcConditions = [this](PagePrinter&, int) {
            log.push_back("conditions " + where() + " #" + std::to_string(m.HeadingNumber));
        };
        pages.PrintPondHVData = page("hv-data");
        pages.PrintPeakResults = page("peak");
        pages.PrintRainRunoffTable = page("rain");
        pages.PrintHQVTable = page("hqv");
        pages.PrintRoutingResultTable = [this](PagePrinter&) {
            log.push_back("routing " + where() + " #" + std::to_string(m.HeadingNumber));
        };
        pages.PrintOutletFlowTable = page("outlet");
        pages.PrintHVGraph = [this](PagePrinter&, int, int) { log.push_back("hv-graph " + where()); };
        pages.PrintRainLevelFlowGraph = [this](PagePrinter&, int) { log.push_back("rain-graph " + where()); };
        pages.PrintInflowOutflowGraph = page("flow-graph");
    }

    std::vector<std::string> logged(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& s : log)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }

    void dispatch(int mode = kDispatchDraw) { PrintDispatch(pp, pages, mode, progress); }

    FixedPitchMetrics metrics;
    RecordingCanvas canvas;
    Model m;
    PagePrinter pp;
    PageProcedures pages;
    RecordingProgress progress;
    std::vector<std::string> log;
};

// With the current pond in the last stage of three, the selected ponds print stage 3 first, then
// stages 1 and 2; the last pond of stage 2 is the report's last; the current pond comes back.
TEST_F(PrintDispatchTest, ThreeStagesPrintLastStageFirst)
{
    network({2, 2, 1});
    m.CurPond = 1;
    dispatch();
    EXPECT_EQ(logged("cover"), (std::vector<std::string>{"cover 3-1 c1 flag2", "cover 1-1 c1 flag2",
                                                         "cover 1-2 c1 flag2", "cover 2-1 c1 flag2",
                                                         "cover 2-2 c1 flag2"}));
    EXPECT_EQ(m.PrintStage, 2);
    EXPECT_EQ(m.PrintPond, 2);
    EXPECT_EQ(m.CurStage, 3);
    EXPECT_EQ(m.CurPond, 1);
    EXPECT_EQ(m.PondFileName(2, 1), "Pond21.kel");
    EXPECT_EQ(m.PrintEveryStage, 3);

    // Stage 2 without a selected pond: the last is that of stage 1.
    log.clear();
    m.PrintPondSelect(2, 1) = kNoCode;
    m.PrintPondSelect(2, 2) = kNoCode;
    dispatch();
    EXPECT_EQ(logged("cover").back(), "cover 1-2 c1 flag2");
    EXPECT_EQ(m.PrintStage, 1);
    EXPECT_EQ(m.PrintPond, 2);
}

// A current pond in an upstream stage prints alone, selected or not, when no other pond is
// selected; a selection beyond it ("全選択") is the network's report, printed from the final stage
// whichever pond is current, and the current pond is put back.
TEST_F(PrintDispatchTest, UpstreamCurrentPondPrintsAloneUnlessOtherPondsAreSelected)
{
    network({2, 2, 1});
    m.CurStage = 1;
    m.CurPond = 2;
    for (int st = 1; st <= 3; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) m.PrintPondSelect(st, p) = kNoCode;
    dispatch();
    EXPECT_EQ(logged("cover"), std::vector<std::string>{"cover 1-2 c1 flag2"});
    EXPECT_EQ(m.PrintEveryStage, 1);

    log.clear();
    for (int st = 1; st <= 3; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) m.PrintPondSelect(st, p) = kYesCode;
    dispatch();
    std::vector<std::string> ponds;
    for (const std::string& cover : logged("cover")) ponds.push_back(cover.substr(0, cover.find(" c")));
    EXPECT_EQ(ponds, (std::vector<std::string>{"cover 3-1", "cover 1-1", "cover 1-2", "cover 2-1", "cover 2-2"}));
    EXPECT_EQ(m.PrintEveryStage, 3);
    EXPECT_EQ(m.CurStage, 1);
    EXPECT_EQ(m.CurPond, 2);
}

// Items 1 to 4 once with case 1, items 5 to 7 per case whose CaseSelect is 1, items 8 to 10 once;
// the heading numbers run on within the pond. With OrificeCaseMode 2 only HydroFileCase prints.
TEST_F(PrintDispatchTest, ItemsPerCase)
{
    network({1});
    m.SectionCaseCount(1, 1) = 3;
    for (int c = 1; c <= 3; ++c) m.CaseSelect(1, 1, c) = kYesCode;
    m.CaseSelect(1, 1, 2) = kNoCode;
    dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "cover 1-1 c1 flag2", "conditions 1-1 c1 #1", "hv-data 1-1 c1", "peak 1-1 c1", "rain 1-1 c1",
                       "hqv 1-1 c1", "routing 1-1 c1 #5", "outlet 1-1 c1",  //
                       "hqv 1-1 c3", "routing 1-1 c3 #8", "outlet 1-1 c3",  //
                       "hv-graph 1-1 c3", "rain-graph 1-1 c3", "flow-graph 1-1 c3"}));
    EXPECT_EQ(m.AdoptedCase, 3);
    EXPECT_EQ(m.PrintCaseCount, 2);
    EXPECT_EQ(m.LastPrintItem, 10);

    log.clear();
    m.OrificeCaseMode = kPrintHydroFileCase;
    m.HydroFileCase(1, 1) = 3;
    dispatch();
    EXPECT_EQ(logged("cover"), std::vector<std::string>{"cover 1-1 c3 flag2"});
    EXPECT_EQ(logged("routing"), std::vector<std::string>{"routing 1-1 c3 #5"});
}

// A page not built yet is passed over without using a heading number; RoutingOption 1 never
// prints item 5.
TEST_F(PrintDispatchTest, MissingPagesAndDirectRouting)
{
    network({1});
    pages.PrintPeakResults = nullptr;
    pages.PrintRainRunoffTable = nullptr;
    m.RoutingOption = kRoutingDirect;
    dispatch();
    EXPECT_TRUE(logged("hqv").empty());
    EXPECT_EQ(logged("routing"), std::vector<std::string>{"routing 1-1 c1 #2"});
}

// The report's last item is the last chosen item that has its pages, so that its last page ends
// the report without an empty page after it: with the graphs and the outlet tables missing it is
// the routing table (a two-tank pond's own table missing too: the rain table, for its tanks are
// routed directly and it prints no level-outflow-storage table).
TEST_F(PrintDispatchTest, TheLastItemIsTheLastThatHasItsPages)
{
    struct Case {
        const char* what;
        int16_t kind;
        int lastItem;
    };
    const Case cases[] = {{"single tank", kPondKindSingle, 6}, {"two tanks", kPondKindTwoTank, 4}};
    for (const Case& c : cases) {
        network({1});
        m.PondKind(1, 1) = c.kind;
        pages.PrintOutletFlowTable = nullptr;
        pages.PrintHVGraph = nullptr;
        pages.PrintRainLevelFlowGraph = nullptr;
        pages.PrintInflowOutflowGraph = nullptr;
        int seen = -1;
        pages.PrintRainRunoffTable = [&](PagePrinter&) { seen = m.LastPrintItem; };
        bool hqv = false;
        pages.PrintHQVTable = [&](PagePrinter&) { hqv = true; };
        dispatch();
        EXPECT_EQ(seen, c.lastItem) << c.what;
        EXPECT_EQ(hqv, c.kind == kPondKindSingle) << c.what;
    }
}

// A pond without sections prints no items 5 to 8 (item 6 only for an infiltration pond on the
// guideline sheet); the next pond prints them as chosen; the flags are back afterwards, also when
// a page procedure throws.
TEST_F(PrintDispatchTest, ItemFlagsFiveToEightComeBack)
{
    network({2, 1});  // printed 2-1, 1-1, 1-2
    m.SectionCaseCount(1, 1) = 0;
    std::vector<int> seen;
    pages.PrintPeakResults = [&](PagePrinter&) { seen.push_back(m.PrintItemFlags(6)); };
    dispatch();
    EXPECT_EQ(seen, (std::vector<int>{kYesCode, kNoCode, kYesCode}));
    EXPECT_EQ(logged("routing"), (std::vector<std::string>{"routing 2-1 c1 #5", "routing 1-2 c1 #5"}));
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(m.PrintItemFlags(i), kYesCode) << i;

    log.clear();
    m.PondType(1, 1) = kPondTypeInfiltration;
    m.GuidelineInfiltration = kGuidelineSheet;
    dispatch();
    EXPECT_EQ(logged("routing").at(1), "routing 1-1 c1 #4");
    EXPECT_TRUE(logged("hv-graph 1-1").empty());

    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    pages.PrintPeakResults = [&](PagePrinter&) {  // fails while pond 1-1 has items 5..8 off
        if (m.CurStage == 1 && m.CurPond == 1) throw std::runtime_error("page failed");
    };
    EXPECT_THROW(dispatch(), std::runtime_error);
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(m.PrintItemFlags(i), kYesCode) << i;
    EXPECT_EQ(m.CurStage, 2);
    EXPECT_EQ(m.CurPond, 1);
}

// The cover's contents are what the report prints for its pond: no level-outflow-storage table
// under direct routing, no time table for a lateral pond whose channel inflow is given as flows,
// the two-tank pond's per-outlet table, nothing of items 5 to 8 but the routing table of a pond
// without sections on the guideline sheet; the final pond's cover of a network speaks for every
// pond the report prints (a two-tank pond upstream, the upstream inflow of the receiving pond).
TEST_F(PrintDispatchTest, TheCoverListsWhatTheReportPrints)
{
    struct Case {
        const char* what;
        std::vector<int> ponds;
        std::function<void(Model&)> set;
        std::vector<int> items;  // the items listed
        bool outlets, tankOutlets, upstream, levels;
    };
    const Case cases[] = {
        {"table routing", {1}, [](Model&) {}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, true, false, false, false},
        {"direct routing", {1}, [](Model& m) { m.RoutingOption = kRoutingDirect; }, {2, 3, 4, 6, 7, 8, 9, 10}, true, false,
         false, false},
        // routed tank by tank under the table option too: no level-outflow-storage table
        {"two tanks", {1}, [](Model& m) { m.PondKind(1, 1) = kPondKindTwoTank; }, {2, 3, 4, 6, 7, 8, 9, 10}, false,
         true, false, false},
        {"no sections, guideline sheet", {1},
         [](Model& m) {
             m.SectionCaseCount(1, 1) = 0;
             m.PondType(1, 1) = kPondTypeInfiltration;
             m.GuidelineInfiltration = kGuidelineSheet;
         },
         {2, 3, 4, 6, 9, 10}, false, false, false, false},
        {"lateral, inflow as flows", {1},
         [](Model& m) {
             m.ProductMode = kProductLateral;
             m.PondType(1, 1) = kPondTypeLateralStorage;
             m.InflowMethod(1, 1) = 2;
         },
         {2, 3, 6, 7, 8, 9, 10}, false, false, false, true},
        {"network, a two-tank pond upstream", {1, 1},
         [](Model& m) {
             m.NetworkPagesOn = kYesCode;
             m.PondKind(1, 1) = kPondKindTwoTank;
             m.CombinedUse(2, 1) = kYesCode;
             m.PondSlot(2, 1) = 5;
         },
         {2, 3, 4, 5, 6, 7, 8, 9, 10}, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m = Model{};
        log.clear();
        network(c.ponds);
        pages.PrintLateralPeakResults = pages.PrintLateralRoutingTable = pages.PrintLateralSectionLevels =
            pages.PrintRoutingTableTwoTank = pages.PrintOutletFlowTableTwoTank = [](PagePrinter&) {};
        c.set(m);
        std::vector<CoverContents> covers;
        pages.PrintMainCover = [&](PagePrinter&, int) { covers.push_back(m.Cover); };
        dispatch();
        ASSERT_FALSE(covers.empty());
        const CoverContents& cover = covers.front();
        std::vector<int> items;
        for (int i = 2; i <= kPrintItems; ++i)
            if (cover.item[static_cast<std::size_t>(i)]) items.push_back(i);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(cover.outletFlows, c.outlets);
        EXPECT_EQ(cover.tankOutletFlows, c.tankOutlets);
        EXPECT_EQ(cover.upstreamInflow, c.upstream);
        EXPECT_EQ(cover.sectionLevels, c.levels);
    }
}

// Masks from DeltaT, and from the print pitch after a pitch of 0 became DeltaT.
TEST_F(PrintDispatchTest, TimeMasksAndOutputPitch)
{
    struct Case {
        float deltaT, pitch;
        const char *stepMask, *pitchMask;
        float pitchAfter;
        int steps;
    };
    const Case cases[] = {
        {2.5f, 0.0f, "####0.0", "####0.0", 2.5f, 1},  // the pitch keeps its tenths
        {5.0f, 0.0f, "####0", "####0", 5.0f, 1},
        {2.5f, 10.0f, "####0.0", "####0", 10.0f, 4},
        {10.0f, 5.0f, "####0", "####0", 10.0f, 1},  // a pitch below DeltaT becomes DeltaT
        {0.1f, 0.5f, "####0.0", "####0.0", 0.5f, 5},
        {0.0f, 10.0f, "####0", "####0", 10.0f, 1},  // no step: every row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deltaT);
        m.DeltaT = c.deltaT;
        m.PrintPitch = c.pitch;
        SetReportPitch(m);
        EXPECT_EQ(m.DeltaTFormat, c.stepMask);
        EXPECT_EQ(m.PrintPitchFormat, c.pitchMask);
        EXPECT_EQ(m.PrintPitchFormatWide, std::string(c.pitchMask).insert(0, "##"));
        EXPECT_FLOAT_EQ(m.PrintPitch, c.pitchAfter);
        EXPECT_EQ(m.OutputPitchSteps, c.steps);
    }
}

// One code set for the river marks: 1 own rainfall, 2 the pond's rainfall, 3 an entered level.
TEST_F(PrintDispatchTest, RiverMarks)
{
    network({3, 1});
    m.RiverConditions = kYesCode;
    ModelAlloc2(m);
    m.RiverLevelInfluence(1, 1) = kYesCode;
    m.RiverLevelMethod(1, 1) = 1.0f;
    m.RiverRainSame(1, 1) = 2.0f;
    m.RiverLevelInfluence(1, 2) = kYesCode;
    m.RiverLevelMethod(1, 2) = 1.0f;
    m.RiverRainSame(1, 2) = 1.0f;
    m.RiverLevelInfluence(1, 3) = kYesCode;
    m.RiverLevelMethod(1, 3) = 2.0f;
    m.RiverLevelInfluence(2, 1) = kNoCode;
    dispatch(kDispatchPrepare);
    EXPECT_EQ(m.PondRiverMark(1, 1), kRiverMarkOwnRain);
    EXPECT_EQ(m.PondRiverMark(1, 2), kRiverMarkPondRain);
    EXPECT_EQ(m.PondRiverMark(1, 3), kRiverMarkEntered);
    EXPECT_EQ(m.PondRiverMark(2, 1), kRiverMarkNone);
    EXPECT_EQ(m.RiverRainOwnUsed, 1);
    EXPECT_EQ(m.RiverRainSameUsed, 1);
    EXPECT_TRUE(log.empty()) << "prepare mode draws nothing";
}

// The progress bar stays within 0..100, also when the current pond prints with no pond selected.
TEST_F(PrintDispatchTest, ProgressStaysInRange)
{
    network({1});
    m.PrintPondSelect(1, 1) = kNoCode;
    dispatch();
    ASSERT_FALSE(progress.values.empty());
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    EXPECT_EQ(progress.values.back(), 100);

    progress.values.clear();
    network({3, 1});
    m.SectionCaseCount(2, 1) = 3;  // the current pond sets fewer cases than the estimate assumes
    dispatch();
    for (int v : progress.values) EXPECT_TRUE(v >= 0 && v <= 100) << v;
}

// The page buffer of the main report: a page of 2.2 mm rows, 87 in portrait and 56 in landscape;
// a job kind outside 1..13 draws nothing and leaves the buffer as it was.
TEST_F(PrintDispatchTest, PageBufferByJob)
{
    network({1});
    dispatch(kDispatchPrepare);
    EXPECT_EQ(m.PageTextRows, 87);
    EXPECT_EQ(m.PageText.rows(), 87);
    m.PaperOrientation = kPaperLandscape;
    m.LinesPerPage = 31;
    dispatch(kDispatchPrepare);
    EXPECT_EQ(m.PageTextRows, 56);

    m.PageText(3, 3) = "kept";
    for (int job : {0, 14}) {
        m.PrintJobKind = static_cast<int16_t>(job);
        dispatch();
        EXPECT_EQ(m.PageTextRows, 0);
        EXPECT_EQ(m.PageText(3, 3), "kept");
    }
    EXPECT_TRUE(log.empty());

    m.PrintJobKind = 3;
    m.TocFormula = 2;
    pages.PrintTcKraben = [&](PagePrinter&) { log.push_back("kraben"); };
    dispatch();
    EXPECT_EQ(log, std::vector<std::string>{"kraben"});
    EXPECT_EQ(m.PageTextRows, 53);
}

// The simplified-method report of each kind prints its pages, and none at all after a search refused
// because its storage was largest next to the formula's pole (the menu prints a loaded tool as well).
TEST_F(PrintDispatchTest, TheSimplifiedMethodPrintsNothingOfASearchRefusedAtThePole)
{
    pages.PrintKanbenCover = [&](PagePrinter&) { log.push_back("cover"); };
    pages.PrintPondRequiredVolume = [&](PagePrinter&) { log.push_back("pond"); };
    pages.PrintInfiltrationPondVolume = [&](PagePrinter&) { log.push_back("infiltration"); };
    m.PrintJobKind = 2;
    m.KanbenStd = 0;
    for (const int16_t kind : {int16_t{1}, int16_t{2}}) {
        const std::string page = kind == 1 ? "pond" : "infiltration";
        m.KanbenKind = kind;
        for (const int16_t noMaximum : {int16_t{0}, int16_t{1}, kKanbenNoMaximumAtPole}) {
            log.clear();
            m.KanbenNoMaximum = noMaximum;
            dispatch();
            const std::vector<std::string> expected =
                noMaximum == kKanbenNoMaximumAtPole ? std::vector<std::string>{} : std::vector<std::string>{"cover", page};
            EXPECT_EQ(log, expected) << kind << " " << noMaximum;
        }
    }
}

// The probability-rainfall report with items 1, 3 and 9 and one rainfall duration prints the
// cover, the sorted maxima (heading 1) and the results, and counts only what it prints, so its
// last page is the results page.
TEST_F(PrintDispatchTest, ProbabilityReportCountsPrintedItems)
{
    m.PrintJobKind = 9;
    m.LinesPerPage = 48;
    for (int i : {1, 3, 9}) m.ProbRainPrintItems(i) = kYesCode;
    m.RitDurationCount = 1;
    auto page = [&](const char* name) {
        return [this, name](PagePrinter&) { log.push_back(name + std::string(" #") + std::to_string(m.HeadingNumber)); };
    };
    pages.PrintProbRainCover = page("cover");
    pages.PrintAnnualMaxSorted = page("sorted");
    pages.PrintProbRainResults = page("results");
    pages.PrintIntensityGraph = page("graph");
    dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"cover #0", "sorted #1", "results #1"}));
    EXPECT_EQ(m.LastPrintItem, 3);
    EXPECT_EQ(m.PageTextRows, 96);

    log.clear();
    m.RitDurationCount = 2;
    dispatch();
    EXPECT_EQ(log.back(), "graph #2");
    EXPECT_EQ(m.LastPrintItem, 9);
}

}  // namespace
}  // namespace kelvo::report
