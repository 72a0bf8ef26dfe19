// The one loader of a pond's stored results (ReadPondResults with PondResultBounds): a pond
// calculated, its results written by the calculation, the tables then holding something else, and
// the pond loaded back: every result table has the bounds the calculation gave it and holds what
// the calculation left in it, the last steps included, for ponds of several cases, two tanks,
// table routing and a recorded rainfall.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>
#include <string>

#include "core/calc/network.h"
#include "core/files/resultfile.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

// The result tables the file keeps.
struct Tables {
    VbArray<double, 2> resLevel, resArea, resStorage, hqLevel, hqVolume;
    VbArray<double, 3> routing;
    VbArray<double, 4> hqDischarge;
};

Tables Take(const Model& m)
{
    return {m.ResLevel, m.ResArea, m.ResStorage, m.HqLevel, m.HqVolume, m.RoutingResultTable, m.HqDischarge};
}

// Other contents of other bounds, as another pond's results or an earlier loader leave them.
void Clobber(Model& m)
{
    for (auto* t : {&m.ResLevel, &m.ResArea, &m.ResStorage, &m.HqLevel, &m.HqVolume}) {
        t->redim({20000, 4});
        t->fillFirst(7.0, 1, 20000, 1);
    }
    m.RoutingResultTable.redim({12, 20000, 4});
    m.RoutingResultTable.fillFirst(7.0, 1, 12, 20000, 1);
    m.HqDischarge.redimBounds({Dim{1, 4}, Dim{0, 2}, Dim{1, 9}, Dim{1, 40}});
}

// Compares table `got` with the calculation's `want` element by element, to the 16 significant
// digits of the file's number text; an element the file does not keep (`kept` false) must come
// back cleared. Dimension `roomDim` (0: none) may be shorter than the calculation's, whose rows
// beyond it are the room the level-discharge table builder adds and hold nothing.
template <int N>
void ExpectSameTable(const char* name, const VbArray<double, N>& got, const VbArray<double, N>& want,
                     const std::function<bool(const std::array<int, N>&)>& kept, int roomDim = 0)
{
    SCOPED_TRACE(name);
    auto value = [](const VbArray<double, N>& t, const std::array<int, N>& i) {
        return std::apply([&](auto... k) { return t.get(k...); }, i);
    };
    ASSERT_TRUE(got.allocated() && want.allocated());
    for (int k = 1; k <= N; ++k) {
        EXPECT_EQ(got.lbound(k), want.lbound(k)) << "dimension " << k;
        if (k == roomDim)
            EXPECT_LE(got.ubound(k), want.ubound(k)) << "dimension " << k;
        else
            EXPECT_EQ(got.ubound(k), want.ubound(k)) << "dimension " << k;
    }
    std::array<int, N> at{};
    for (int k = 0; k < N; ++k) at[k] = want.lbound(k + 1);
    int faults = 0;
    while (faults < 5) {
        const double expected = kept(at) ? value(want, at) : 0.0;
        const double loaded = value(got, at);
        if (std::abs(loaded - expected) > 1e-14 * std::max(1.0, std::abs(expected))) {
            ++faults;
            ADD_FAILURE() << "element " << ::testing::PrintToString(at) << ": " << loaded << " after loading, "
                          << expected << " after the calculation";
        }
        int k = N - 1;
        while (k >= 0 && ++at[k] > want.ubound(k + 1)) {
            at[k] = want.lbound(k + 1);
            --k;
        }
        if (k < 0) break;
    }
}

struct LoadCase {
    const char* name;
    float deltaT;
    int16_t routingOption;
    std::function<void(Model&)> pond;  // fills pond (1, 1), the only one
};

TEST(PondResultLoad, TheLoadedTablesAreTheCalculatedOnes)
{
    const LoadCase cases[] = {
        {"three cases, direct routing", 5.0f, kRoutingDirect,
         [](Model& m) { fixture::FillDesignPond(m, 1, 1, {.orifices = {0.4f, 0.3f, 0.2f}}); }},
        {"two cases, table routing", 5.0f, kRoutingTable,
         [](Model& m) { fixture::FillDesignPond(m, 1, 1, {.orifices = {0.4f, 0.3f}}); }},
        {"recorded rainfall", 5.0f, kRoutingDirect,
         [](Model& m) {
             fixture::FillDesignPond(m, 1, 1, {});
             fixture::MakeRecordedRainPond(m, 1, 1);
         }},
        {"two-tank pond", 0.1f, kRoutingDirect,
         [](Model& m) {
             fixture::FillDesignPond(m, 1, 1, {});
             fixture::MakeTwoTankPond(m, 1, 1);
         }},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::TempFolder folder;
        Model m;
        fixture::SetNetworkSettings(m, c.deltaT, c.routingOption);
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        c.pond(m);
        m.DataFolder = folder / "data";
        NullCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, kCalcAll, prompt);
        ASSERT_GT(m.CaseStepCount(1, 1, 1), 0) << "the pond was routed";
        const Tables calculated = Take(m);
        ASSERT_EQ(m.ResLevel.ubound(2), m.PondKind(1, 1) == kPondKindTwoTank ? kTwoTankResultCases
                                                                               : m.SectionCaseCount(1, 1));
        ASSERT_GT(m.ResLevel.ubound(1), m.PondStepCount(1, 1)) << "the tables reach past the routed steps";

        Clobber(m);
        m.CurStage = 1;
        m.CurPond = 1;
        ASSERT_EQ(ReadPondResults(m, PondResultBounds(m, 1, 1)), StageResultStatus::Read);
        const Tables loaded = Take(m);
        // A two-tank pond's file keeps the inflow tank and the regulating pond, the latter's discharge
        // columns 1..n + 2 only (its infiltration and downstream columns and the joined tanks' case
        // are the calculation's own: no page reads them).
        const bool twoTank = m.PondKind(1, 1) == kPondKindTwoTank;
        const int n = m.OutletFacilityCount(1, 1);
        auto keptStep = [&](const std::array<int, 2>& at) { return !twoTank || at[1] < kJoinedTanksIndex; };
        auto keptRouting = [&](const std::array<int, 3>& at) {
            return !twoTank || at[2] == kInflowTankIndex || (at[2] == kRegulatingPondIndex && at[0] <= n + 2);
        };
        auto keptRow = [&](const std::array<int, 2>& at) { return !twoTank || at[0] < kJoinedTanksIndex; };
        auto keptDischarge = [&](const std::array<int, 4>& at) { return !twoTank || at[0] < kJoinedTanksIndex; };
        ExpectSameTable<2>("ResLevel", loaded.resLevel, calculated.resLevel, keptStep);
        ExpectSameTable<2>("ResArea", loaded.resArea, calculated.resArea, keptStep);
        ExpectSameTable<2>("ResStorage", loaded.resStorage, calculated.resStorage, keptStep);
        ExpectSameTable<3>("RoutingResultTable", loaded.routing, calculated.routing, keptRouting);
        ExpectSameTable<2>("HqLevel", loaded.hqLevel, calculated.hqLevel, keptRow, 2);
        ExpectSameTable<2>("HqVolume", loaded.hqVolume, calculated.hqVolume, keptRow, 2);
        ExpectSameTable<4>("HqDischarge", loaded.hqDischarge, calculated.hqDischarge, keptDischarge, 4);
        EXPECT_GE(m.HqLevel.ubound(2), m.HqRowCount(1, 1));
        // the discharge sets are 1 (as entered) and 2 (after the rain), as the routing writes them
        EXPECT_EQ(m.HqDischarge.lbound(2), kSetAsEntered);
        EXPECT_EQ(m.HqDischarge.ubound(2), kSetAfterRain);
    }
}

// A pond without a result file: the tables sized for it and cleared, nothing of the earlier
// contents left.
TEST(PondResultLoad, WithoutAFileTheTablesAreSizedAndCleared)
{
    fixture::TempFolder folder;
    Model m;
    fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {.orifices = {0.4f, 0.3f}});
    m.DataFolder = folder / "data";
    m.PondStepCount(1, 1) = 30;
    Clobber(m);
    const ResultTableBounds b = PondResultBounds(m, 1, 1);
    EXPECT_EQ(b.cases, 2);
    EXPECT_EQ(b.facilities, m.OutletFacilityCount(1, 1));
    EXPECT_EQ(ReadPondResults(m, b), StageResultStatus::Missing);
    EXPECT_EQ(m.ResLevel.ubound(1), b.steps);
    EXPECT_EQ(m.ResLevel.ubound(2), 2);
    EXPECT_EQ(m.RoutingResultTable.ubound(1), b.facilities + 5);
    EXPECT_EQ(m.HqDischarge.ubound(3), b.facilities + 3);
    EXPECT_EQ(m.ResLevel.get(1, 1), 0.0);
    EXPECT_EQ(m.RoutingResultTable.get(1, 1, 1), 0.0);
}

}  // namespace
}  // namespace kelvo
