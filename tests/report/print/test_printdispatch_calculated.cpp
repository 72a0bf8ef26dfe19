// The print dispatcher on a pond the network calculation has just calculated and stored: the
// number of printed result steps and the printed durations each routing page is handed, and the
// row of the refined level table at the top of the used table, from the stored results as the
// report reads them back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/network.h"
#include "core/files/readprep.h"
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo::report {
namespace {

// What the routing page of a case sees of the dispatcher's values.
struct Seen {
    int caseNo = 0;
    int32_t steps = 0;
    int32_t printed = 0;
    float end = 0;
    int32_t minutes0 = 0, minutes1 = 0;
    int16_t topRow = 0;
};

struct CalculatedPond {
    // `edit`, when given, changes the filled pond before it is calculated.
    explicit CalculatedPond(float deltaT, int16_t routingOption, std::vector<float> orifices,
                            const std::function<void(Model&)>& edit = {})
    {
        fixture::SetNetworkSettings(m, deltaT, routingOption);
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::DesignPond d;
        d.orifices = std::move(orifices);
        fixture::FillDesignPond(m, 1, 1, d);
        if (edit) edit(m);
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        ScriptedPrompt quiet;
        NullCalcView view;
        MainCalc(m, view, kCalcAll, quiet);
        for (const auto& e : quiet.events) said.push_back(e.text);
    }

    // Prints item 6 of every case of pond (1, 1) with the user's cut-off `endMinutes` (0: none),
    // after a print that left the end of a short case behind.
    std::vector<Seen> print(float endMinutes)
    {
        m.CurStage = 1;
        m.CurPond = 1;
        m.PrintJobKind = kPrintJobMainReport;
        m.ResultPrintOn = kYesCode;
        m.OrificeCaseMode = kPrintEveryCase;
        m.PaperOrientation = kPaperPortrait;
        m.LinesPerPage = 48;
        m.PrintPondSelect(1, 1) = kYesCode;
        for (int c = 1; c <= m.SectionCaseCount(1, 1); ++c) m.CaseSelect(1, 1, c) = kYesCode;
        for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kNoCode;
        m.PrintItemFlags(6) = kYesCode;
        m.PrintEndChosen = endMinutes;
        m.PrintEndMinutes = 60.0f;
        std::vector<Seen> seen;
        PageProcedures pages;
        pages.PrintRoutingResultTable = [&](PagePrinter&) {
            seen.push_back({m.CurSectionCase, m.ResultStepCount, m.PrintSteps[1], m.PrintEndMinutes,
                            m.PrintMinutes[0], m.PrintMinutes[1], m.HvTopRow});
        };
        FixedPitchMetrics metrics;
        RecordingCanvas canvas(metrics);
        PagePrinter pp(canvas, m);
        NullProgress progress;
        PrintDispatch(pp, pages, kDispatchDraw, progress);
        return seen;
    }

    fixture::TempFolder folder;
    Model m;
    std::vector<std::string> said;  // what the calculation told the user
};

// Every printed case covers its routing up to the stored end of the hydrograph file: the step
// count reaches at least the last stored time and stops within a step and a half after it (the
// pond is still or moving at its end), never beyond the pond's steps (the fixture pond routes to
// its last step, so the pond's step count is the one printed); the printed duration is the count's
// minutes; the user's cut-off holds when it lies inside it, else the whole duration.
TEST(PrintDispatchCalculated, StepCountsAndDurationsFollowTheStoredResults)
{
    struct Case {
        const char* what;
        float deltaT;
        int16_t routing;
        std::vector<float> orifices;
        float cutOff;
        int32_t steps, printed;  // what the fixture pond's stored results give
    };
    const Case cases[] = {
        {"direct, whole duration", 5.0f, kRoutingDirect, {0.4f}, 0.0f, 291, 1455},
        {"direct, cut at 120 min, two cases", 5.0f, kRoutingDirect, {0.4f, 0.3f}, 120.0f, 291, 1455},
        {"table, cut beyond the end", 2.0f, kRoutingTable, {0.4f}, 1.0e6f, 726, 1452},
        {"direct, half-minute step, cut at 10 min", 0.5f, kRoutingDirect, {0.4f}, 10.0f, 2901, 1450},
    };
    for (const Case& c : cases) {
        CalculatedPond pond(c.deltaT, c.routing, c.orifices);
        ASSERT_EQ(pond.said, std::vector<std::string>{}) << c.what;
        const std::vector<Seen> seen = pond.print(c.cutOff);
        const Model& m = pond.m;
        ASSERT_EQ(seen.size(), c.orifices.size()) << c.what;
        const float step = m.RoutingResultStep;
        ASSERT_GT(step, 0.0f) << c.what;
        for (const Seen& s : seen) {
            const std::string at = std::string(c.what) + " case " + std::to_string(s.caseNo);
            const float end = s.caseNo == m.HydroFileCase(1, 1) ? m.HydroFileEndTime(1, 1) : m.CaseEndTime(1, 1, s.caseNo);
            EXPECT_EQ(s.steps, c.steps) << at;
            EXPECT_EQ(s.printed, c.printed) << at;
            EXPECT_LE(s.steps, m.PondStepCount(1, 1)) << at;
            EXPECT_GE(s.steps * step, end - 0.1f * step) << at;
            EXPECT_LE(s.steps * step, end + 1.5f * step + 0.01f) << at;
            EXPECT_EQ(s.printed, static_cast<int32_t>(std::nearbyint(step * s.steps))) << at;
            const float expectedEnd = c.cutOff > 0 && c.cutOff <= s.printed ? c.cutOff : static_cast<float>(s.printed);
            EXPECT_EQ(s.end, expectedEnd) << at;
            EXPECT_EQ(s.minutes0, static_cast<int32_t>(std::nearbyint(static_cast<double>(step * s.steps) - step))) << at;
            EXPECT_EQ(s.minutes1, static_cast<int32_t>(std::nearbyint(expectedEnd - step))) << at;
        }
    }
}

// A pond that empties after a 6-hour rain: a constant infiltration of 0.2 m3/s at its floor beside
// the orifice, routed for four days at the step `deltaT`.
void EmptiedByInfiltration(Model& m, float deltaT)
{
    m.RainHours(1, 1) = 6.0f;
    m.PondStepCount(1, 1) = static_cast<int32_t>(std::lround(4 * 1440 / deltaT));
    m.OutletFacilityCount(1, 1) = 2;
    m.OutletSill(1, 1, 2) = m.OutletSill(1, 1, 1);
    for (int c = 1; c <= m.SectionCaseCount(1, 1); ++c) {
        m.OutletShape(1, 1, 2, c) = kOutletConstInfil;
        m.OutletName(1, 1, 2, c) = "一定量浸透";
        m.OutletDL(1, 1, 2, c) = 12.0f;
        m.OutletC1(1, 1, 2, c) = 0.2;
    }
    OutletRoutingCopy(m, 1, 1);
}

// Each case prints to its own end: after a 6-hour rain the pond empties (a constant infiltration of 0.2 m3/s at its
// floor beside the orifice), its 0.3 m orifice case later than its 0.4 m one, and the second case
// is not cut at the first case's end; a cut-off the user typed cuts both.
TEST(PrintDispatchCalculated, EachCasePrintsToItsOwnEnd)
{
    auto infiltration = [](Model& m) { EmptiedByInfiltration(m, 2.0f); };
    for (const int16_t routing : {kRoutingDirect, kRoutingTable}) {
        CalculatedPond pond(2.0f, routing, {0.4f, 0.3f}, infiltration);
        ASSERT_EQ(pond.said, std::vector<std::string>{}) << routing;
        const std::vector<Seen> whole = pond.print(0.0f);
        ASSERT_EQ(whole.size(), 2u) << routing;
        EXPECT_LT(whole[0].printed, whole[1].printed) << routing << ": the smaller orifice empties later";
        EXPECT_LT(whole[1].printed, pond.m.PondStepCount(1, 1) * 2 - 2) << routing << ": both cases empty";
        for (const Seen& s : whole) {
            EXPECT_EQ(s.end, static_cast<float>(s.printed)) << routing << " case " << s.caseNo;
            EXPECT_EQ(s.minutes1, s.minutes0) << routing << " case " << s.caseNo;
        }
        const std::vector<Seen> cut = pond.print(120.0f);
        for (const Seen& s : cut) EXPECT_EQ(s.end, 120.0f) << routing << " case " << s.caseNo;
    }
}

// A case that empties prints to the step its run ended at, at a step of a minute and at fractional
// steps (0.5, 0.1 min), whose end times the routing keeps to the minute: the last printed step is
// the step a step of a minute prints (the case's own last step), no row missing before it (its
// storage left, under 池空迄) and none past it; 池空迄 names that row's time to the minute.
TEST(PrintDispatchCalculated, AnEmptiedCasePrintsToItsLastStepAtFractionalSteps)
{
    for (const int16_t routing : {kRoutingDirect, kRoutingTable})
        for (const float deltaT : {1.0f, 0.5f, 0.1f}) {
            auto infiltration = [deltaT](Model& m) { EmptiedByInfiltration(m, deltaT); };
            const std::string at = std::string(routing == kRoutingTable ? "table" : "direct") + " at " + std::to_string(deltaT);
            CalculatedPond pond(deltaT, routing, {0.4f, 0.3f}, infiltration);
            ASSERT_EQ(pond.said, std::vector<std::string>{}) << at;
            const std::vector<Seen> seen = pond.print(0.0f);
            ASSERT_EQ(seen.size(), 2u) << at;
            const Model& m = pond.m;
            for (const Seen& s : seen) {
                const int k = m.CaseStepCount(1, 1, s.caseNo);
                ASSERT_LT(k, m.PondStepCount(1, 1)) << at << " case " << s.caseNo << ": the case empties";
                EXPECT_EQ(m.ResStorage(k, s.caseNo), 0.0) << at << " case " << s.caseNo << ": the run ends empty";
                EXPECT_EQ(s.steps, k) << at << " case " << s.caseNo << (s.steps < k ? ": rows missing" : ": rows past the end");
                // 池空迄 names the last row's time to the minute
                EXPECT_EQ(s.minutes0, static_cast<int32_t>(std::nearbyint(static_cast<double>(deltaT) * (k - 1))))
                    << at << " case " << s.caseNo;
            }
        }
}

// The row handed as the top of the level table is the refined table's row at the top level of the
// used table of the calculated pond (13 m, the top of the fixture's table), whatever the step.
TEST(PrintDispatchCalculated, TopRowIsTheRefinedRowAtTheUsedTablesTop)
{
    for (const float deltaT : {5.0f, 1.0f}) {
        CalculatedPond pond(deltaT, kRoutingTable, {0.4f});
        const std::vector<Seen> seen = pond.print(0.0f);
        const Model& m = pond.m;
        ASSERT_EQ(seen.size(), 1u) << deltaT;
        const int top = seen[0].topRow;
        ASSERT_GE(top, 1) << deltaT;
        ASSERT_LE(top, m.LevelTableRowCount(1, 1)) << deltaT;
        EXPECT_EQ(m.HvPitchH(1, 1, top), m.HvUsedH(1, 1, m.HvUsedRowCount(1, 1))) << deltaT;
        EXPECT_NEAR(m.HvPitchH(1, 1, top), 13.0, 1e-9) << deltaT;
        for (int i = 1; i < top; ++i) EXPECT_LT(m.HvPitchH(1, 1, i), m.HvPitchH(1, 1, top)) << deltaT << " row " << i;
    }
}

// The report of a selection beyond the current pond is the network's, whichever pond is current: with
// every pond selected ("全選択") while an upstream pond is current (as after its input chain), every
// pond is printed, the final pond first as the report prints a network; with only the current pond
// selected, that pond alone.
TEST(PrintDispatchCalculated, ASelectionBeyondTheCurrentPondPrintsEverySelectedPond)
{
    struct Case {
        const char* what;
        bool everyPond;
        std::vector<std::pair<int, int>> printed;
    };
    const Case cases[] = {
        {"every pond selected", true, {{2, 1}, {1, 1}, {1, 2}}},
        {"the current pond alone", false, {{1, 1}}},
    };
    for (const Case& c : cases) {
        fixture::TempFolder folder;
        Model m;
        fixture::SetNetworkSettings(m, 10.0f, kRoutingDirect);
        fixture::SizeNetwork(m, {2, 1}, folder.root(), 10.0f);
        fixture::FillDesignPond(m, 1, 1, {});
        fixture::FillDesignPond(m, 1, 2, {2.0, 10.0f, 1.0f, {0.3f}});
        fixture::FillDesignPond(m, 2, 1, {5.0, 20.0f, 0.05f, {0.4f}});
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.CurStage = 2;
        m.CurPond = 1;
        ScriptedPrompt quiet;
        NullCalcView view;
        MainCalc(m, view, kCalcAll, quiet);
        ASSERT_EQ(m.ReadStatus, 0) << c.what;

        m.CurStage = 1;  // the upstream pond whose chain just ended
        m.CurPond = 1;
        m.PrintJobKind = kPrintJobMainReport;
        m.ResultPrintOn = kYesCode;
        m.OrificeCaseMode = kPrintEveryCase;
        m.PaperOrientation = kPaperPortrait;
        m.LinesPerPage = 48;
        for (int st = 1; st <= 2; ++st)
            for (int p = 1; p <= m.PondsPerStage(st); ++p) {
                m.PrintPondSelect(st, p) = c.everyPond || (st == 1 && p == 1) ? kYesCode : int16_t{0};
                for (int k = 1; k <= m.SectionCaseCount(st, p); ++k) m.CaseSelect(st, p, k) = kYesCode;
            }
        for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kNoCode;
        m.PrintItemFlags(6) = kYesCode;
        std::vector<std::pair<int, int>> printed;
        PageProcedures pages;
        pages.PrintRoutingResultTable = [&](PagePrinter&) {
            if (m.CurSectionCase == 1) printed.emplace_back(m.CurStage, m.CurPond);
        };
        FixedPitchMetrics metrics;
        RecordingCanvas canvas(metrics);
        PagePrinter pp(canvas, m);
        NullProgress progress;
        PrintDispatch(pp, pages, kDispatchDraw, progress);
        EXPECT_EQ(printed, c.printed) << c.what;
        EXPECT_EQ(m.CurStage, 1) << c.what << ": the current pond is put back";
        EXPECT_EQ(m.CurPond, 1) << c.what;
    }
}

}  // namespace
}  // namespace kelvo::report
