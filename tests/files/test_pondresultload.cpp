// The one loader of a pond's stored results (ReadPondResults with PondResultBounds): a pond
// calculated, its results written by the calculation, the tables then holding something else, and
// the pond loaded back: every result table has the bounds the calculation gave it and holds what
// the calculation left in it, the last steps included, for ponds of several cases, two tanks,
// table routing and a recorded rainfall.
#include <gtest/gtest.h>

#include <functional>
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

// Compares table `got` with the calculation's `want` element by element; the cases from
// `unstoredCase` on are not stored and must come back cleared.
template <int N>
void ExpectSameTable(const char* name, const VbArray<double, N>& got, const VbArray<double, N>& want, int caseDim,
                     int unstoredCase)
{
    SCOPED_TRACE(name);
    ASSERT_EQ(got.dims(), want.dims());
    std::array<int, N> at{};
    for (int k = 0; k < N; ++k) at[k] = got.lbound(k + 1);
    int faults = 0;
    while (faults < 5) {
        const bool cleared = at[caseDim - 1] >= unstoredCase;
        const double expected = cleared ? 0.0 : want.get(at);
        if (got.get(at) != expected) {
            ++faults;
            ADD_FAILURE() << "element " << ::testing::PrintToString(at) << ": " << got.get(at) << " after loading, "
                          << expected << " after the calculation";
        }
        int k = N - 1;
        while (k >= 0 && ++at[k] > got.ubound(k + 1)) {
            at[k] = got.lbound(k + 1);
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
    int unstoredCase;                  // first case the file does not keep (beyond the tables: none)
};

TEST(PondResultLoad, TheLoadedTablesAreTheCalculatedOnes)
{
    const LoadCase cases[] = {
        {"three cases, direct routing", 5.0f, kRoutingDirect,
         [](Model& m) { fixture::FillDesignPond(m, 1, 1, {.orifices = {0.4f, 0.3f, 0.2f}}); }, 99},
        {"two cases, table routing", 5.0f, kRoutingTable,
         [](Model& m) { fixture::FillDesignPond(m, 1, 1, {.orifices = {0.4f, 0.3f}}); }, 99},
        {"recorded rainfall", 5.0f, kRoutingDirect,
         [](Model& m) {
             fixture::FillDesignPond(m, 1, 1, {});
             fixture::MakeRecordedRainPond(m, 1, 1);
         },
         99},
        // the joined tanks' level, storage and area (case 3) are the calculation's own: not stored
        {"two-tank pond", 0.1f, kRoutingDirect,
         [](Model& m) {
             fixture::FillDesignPond(m, 1, 1, {});
             fixture::MakeTwoTankPond(m, 1, 1);
         },
         kJoinedTanksIndex},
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
        ExpectSameTable("ResLevel", loaded.resLevel, calculated.resLevel, 2, c.unstoredCase);
        ExpectSameTable("ResArea", loaded.resArea, calculated.resArea, 2, c.unstoredCase);
        ExpectSameTable("ResStorage", loaded.resStorage, calculated.resStorage, 2, c.unstoredCase);
        ExpectSameTable("RoutingResultTable", loaded.routing, calculated.routing, 3, c.unstoredCase);
        ExpectSameTable("HqLevel", loaded.hqLevel, calculated.hqLevel, 1, c.unstoredCase);
        ExpectSameTable("HqVolume", loaded.hqVolume, calculated.hqVolume, 1, c.unstoredCase);
        ExpectSameTable("HqDischarge", loaded.hqDischarge, calculated.hqDischarge, 1, c.unstoredCase);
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
