// Projects of the project generator (tests/data/generated) whose calculation was refused for an
// open water balance, opened with 開く as the user opens them (the settings' routing, the layout
// step and the calculation of every pond): each now calculates without a message, every case's
// balance closed (the calculation refuses, saying so, a case whose balance does not close).
//   seed 62: table routing, pond 2-2 after a recorded rain near its crest: the table search's
//            widened tolerance let the orifice's nearly flat rows below the crest take steps that
//            stood over it; the step kept the storage of that row's outflow while the facilities
//            at the level reached discharged another (148 m3 more released than came in).
//   seed 76: table routing, pond 1-2, a small flood held at the HWL at every step that reaches it:
//            its refined row at the HWL stood a binary digit off the HWL, so the held pond took the
//            volume of the row 0.5 m above and never drained (5,090 m3 out of 1,672 m3 in).
//   seed 146: direct routing, pond 3-1 under a recorded rain, the square of its circular orifice
//            standing above the pond floor: counted empty at the rain's end while it still filled
//            from upstream, its level raised to the sill (1,266 m3 stored of 780 m3 in).
// And a project whose ponds overflow their HWL, opened under either routing: both hold them there
// alike (seed 56).
#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/pondcheck.h"
#include "core/calc/network.h"
#include "core/files/resultfile.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/app/network/mainwindow_fixture.h"

namespace kelvo::gui {
namespace {

using windowtest::Window;

TEST(KeptGeneratedSeeds, ProjectsRefusedForTheirBalanceCalculateEveryPond)
{
    struct Kept {
        const char* file;
        int16_t routing;
    };
    const Kept kept[] = {{"seed_62.kel", kRoutingTable}, {"seed_76.kel", kRoutingTable}, {"seed_146.kel", kRoutingDirect}};
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.file);
        Window win;
        const std::string path = std::string(KELVO_TESTS_DIR) + "/data/generated/" + k.file;
        win.m.RoutingOption = k.routing;
        win.files.answers = {path};
        win.menu("mnuFileOpen");
        ASSERT_EQ(win.m.ProjectFilePath, path);
        ASSERT_EQ(win.m.RoutingOption, k.routing);
        std::vector<std::string> said;
        for (const auto& e : win.prompt.events)
            if (!e.text.empty()) said.push_back(e.text);
        EXPECT_EQ(said, std::vector<std::string>{});
        EXPECT_EQ(win.m.ReadStatus, kReadStatusOk);
    }
}

// Seed 2002's pond 3-1 (direct routing) has a trench of 181 m at 0.00076 m3/s a metre beside its
// orifice, 0.1376 m3/s whatever the pond holds, above the 0.0664 m3/s that ever flows in: the pond
// never holds water, the trench taking the inflow as it comes. It is calculated so: each step lets
// the inflow go through the trench, never more (its outflow once swung about the inflow, each
// step's rounding made up by the next, until it passed the peak inflow and the pond was refused,
// naming the trench).
TEST(KeptGeneratedSeeds, AFixedInfiltrationAboveThePeakInflowTakesTheInflowAsItComes)
{
    Window win;
    const std::string path = std::string(KELVO_TESTS_DIR) + "/data/generated/seed_2002_all_dimensions.kel";
    win.m.RoutingOption = kRoutingDirect;
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, path);
    std::string said;
    for (const auto& e : win.prompt.events) said += e.text + "\n";
    EXPECT_EQ(said, "");
    EXPECT_NE(win.m.PondNotCalculated(3, 1), 1);
    const double peak = win.m.PeakInflow(3, 1);
    EXPECT_NEAR(peak, 0.0664, 0.00005);
    EXPECT_GT(win.m.CaseQsMax(3, 1, 1), peak - kOutflowTolerance);
    EXPECT_LE(win.m.CaseQsMax(3, 1, 1), peak + kOutflowTolerance);
    EXPECT_EQ(win.m.CaseQoMax(3, 1, 1), 0.0);
}

// Seed 56 (all dimensions), two ponds of the second stage that overflow their HWL: 2-1, three
// orifices and a constant infiltration at 0.5 min steps, and 2-2 under a river. The direct routing
// holds each at the HWL, its spillway passing what the others leave of the inflow. The table
// routing let them rise over the rim, where the straight lines of its rows over the rim's overflow
// (from nothing at the HWL to some hundred m3/s a metre above) passed more than they held: 2-1 rose
// to 14.055 m and passed 2.642 m3/s of a peak inflow of 2.528 (the held direct 2.509), one of its
// rows 4 m3 off its Qi - Qo; 2-2 passed 0.1656 against the direct's 0.1569. Now the table holds
// them as the direct does: at the HWL (+0.0001 m), the peak outflow within the two methods' sum of
// allowances (0.5 % each against the independent level pool) and within the peak inflow, every
// held step's storage the continuity of its outflow (the step that fills the pond within half a
// step of the change of its I - O, the bound of a step the routing fixes at its end).
TEST(KeptGeneratedSeeds, OverflowingPondsAreHeldAtTheHwlWhicheverWayTheyAreRouted)
{
    constexpr double kFlowShare = 0.01;     // the two methods' allowances against the level pool, 0.5 % each
    constexpr double kFlowDigit = 1e-4;     // m3/s: the last digit of a routed flow
    constexpr double kHeldRise = 0.0001;    // m: the table's held level stands this much above the HWL
    constexpr double kLevelDigit = 1e-6;    // m: the direct's level unit
    constexpr double kStorageUnit = 0.001;  // m3: a kept storage
    constexpr double kFlowHalfUnit = 0.5e-4;  // m3/s: a kept flow's rounding
    struct Held {
        int st, p;
    };
    const Held ponds[] = {{2, 1}, {2, 2}};
    const std::string path = std::string(KELVO_TESTS_DIR) + "/data/generated/seed_56_all_dimensions.kel";
    double peak[2][2] = {};  // routing (direct, table) x pond: the case's peak outflow
    for (const int16_t routing : {kRoutingDirect, kRoutingTable}) {
        SCOPED_TRACE(routing == kRoutingDirect ? "direct" : "table");
        Window win;
        win.m.RoutingOption = routing;
        win.files.answers = {path};
        win.menu("mnuFileOpen");
        ASSERT_EQ(win.m.ProjectFilePath, path);
        ASSERT_EQ(win.m.RoutingOption, routing);
        for (std::size_t k = 0; k < 2; ++k) {
            const int st = ponds[k].st, p = ponds[k].p, c = 1;
            SCOPED_TRACE(testing::Message() << "pond " << st << "-" << p);
            Model m = win.m;
            m.CurStage = static_cast<int16_t>(st);
            m.CurPond = static_cast<int16_t>(p);
            ASSERT_EQ(ReadPondResults(m, PondResultBounds(m, st, p)), StageResultStatus::Read);
            const double hwl = m.PondHWL(st, p);
            EXPECT_NEAR(m.CaseHMax(st, p, c), hwl, kHeldRise + kLevelDigit) << "held at the HWL";
            EXPECT_LE(m.CaseQoMax(st, p, c), m.PeakInflow(st, p) + kFlowDigit);
            peak[routing == kRoutingDirect ? 0 : 1][k] = m.CaseQoMax(st, p, c);
            if (routing != kRoutingTable) continue;
            const int n = m.OutletFacilityCount(st, p);
            const double dt30 = static_cast<double>(m.DeltaT) * 30.0;  // s: half the step
            for (int t = 2; t <= m.CaseStepCount(st, p, c); ++t) {
                if (m.ResLevel(t, c) < hwl && m.ResLevel(t - 1, c) < hwl) continue;
                const double i0 = m.PondInflowSeries(st, p, t - 1), i1 = m.PondInflowSeries(st, p, t);
                const double o0 = m.RoutingResultTable(n + 2, t - 1, c), o1 = m.RoutingResultTable(n + 2, t, c);
                const bool filling = m.ResLevel(t, c) >= hwl && m.ResLevel(t - 1, c) < hwl;
                const double bound = 2 * kStorageUnit + 4 * kFlowHalfUnit * dt30 + (filling ? std::fabs((i1 - o1) - (i0 - o0)) * dt30 : 0.0);
                EXPECT_NEAR(m.ResStorage(t, c) - m.ResStorage(t - 1, c), (i0 + i1 - o0 - o1) * dt30, bound) << "step " << t;
            }
        }
    }
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_NEAR(peak[1][k], peak[0][k], kFlowShare * peak[0][k] + kFlowDigit) << "pond " << ponds[k].st << "-" << ponds[k].p;
}

}  // namespace
}  // namespace kelvo::gui
