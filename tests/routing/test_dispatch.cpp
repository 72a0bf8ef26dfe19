// The routing dispatcher: the method it chooses by RoutingOption and PondKind, its refusal of the
// lateral-overflow ponds in either product mode, the preparation it skips, the pond's peak
// outflow, and the used level table it puts back after every call.
#include "core/routing/dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/modelalloc.h"
#include "core/routing/outletcopy.h"
#include "core/routing/twotankrouting.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr int kSteps = 300;
constexpr int kColumns = 8;           // RoutingResultTable columns: up to 3 slots + 5
constexpr int kHqRows = 200;          // rows the test sizes the level-discharge-storage table for
constexpr double kSentinel = -7.0;    // a value no routing writes
constexpr int kUsedRows = 5;          // rows of the used table as entered

class DispatchTest : public ::testing::Test {
protected:
    // A single-tank pond of 1000 m2 from 10 to 12 m as entered (levels and areas, the volumes at the
    // entered levels): an orifice 0.3 x 0.3 m at 10 m and the spillway at 12 m, one case; the routing
    // copy refreshed from the sheets as the per-pond chain does before it calls the dispatcher.
    void SetUp() override
    {
        m.StageCount = 1;
        m.MaxPondsPerStage = 2;
        ModelAlloc(m);
        m.CurStage = m.CurSectionCase = 1;
        m.CurPond = static_cast<int16_t>(p);
        m.ProductMode = kProductNetwork;
        fixture::SetEndlessRun(m, 0.1f, kSteps, p);
        fixture::SetSingleTankDesign(m, p);
        m.FlowDecimals = kDecimalsFour;
        m.OrificeRaiseRule = 0;
        m.MieFlowFormula = 0;
        m.DataVersion(1, p) = 6.02f;
        m.AutoCalcMode(1, p) = kAutoCalcNone;
        m.CombinedUse(1, p) = kCombinedWithOthers;
        m.SectionCaseCount(1, p) = 1;
        m.DischargePitch(1, p) = 0.05f;
        m.HqTableRowCount(1, p) = kHqRows;

        // used table: 10, 10.5, .. 12 m, 1000 m2
        m.SedimentRecalcAt(1, p) = kSedimentAtEntered;
        m.HvUsedRowCount(1, p) = kUsedRows;
        m.HvUsedRowCountBase(1, p) = kUsedRows;
        for (int r = 1; r <= kUsedRows; ++r) {
            m.HvUsedH(1, p, r) = 10.0 + 0.5 * (r - 1);
            m.HvUsedA(1, p, r) = 1000.0;
            m.HvUsedV(1, p, r) = 500.0 * (r - 1);
        }
        SetSheets(1);

        fixture::SizePondSeries(m, kSteps, p);
        double peak = 0.0;
        for (int i = 1; i <= kSteps; ++i) {
            const double t = (i - 1) * 0.1;  // min
            const double q = t <= 10.0 ? 0.2 * t : std::max(0.0, 2.0 - 0.1 * (t - 10.0));
            m.PondInflowSeries(1, p, i) = q;
            peak = std::max(peak, q);
        }
        m.PeakInflow(1, p) = peak;
        SizeResults(1);
    }

    // The outlet sheets of cases 1..cases, all alike.
    void SetSheets(int cases)
    {
        m.SectionCaseCount(1, p) = static_cast<int16_t>(cases);
        m.OutletFacilityCount(1, p) = 1;
        for (int c = 1; c <= cases; ++c) {
            m.OutletShape(1, p, 1, c) = kOutletRectOrifice;
            m.OutletBL(1, p, 1, c) = 0.3f;
            m.OutletDL(1, p, 1, c) = 0.3f;
            m.OutletC1(1, p, 1, c) = 0.6;
            m.OutletC2(1, p, 1, c) = 1.8f;
            m.OutletShape(1, p, 11, c) = kOutletRectOrifice;  // the spillway (simple sheet: code 1)
            m.OutletBL(1, p, 11, c) = 5.0f;
            m.OutletDL(1, p, 11, c) = 0.5f;
            m.OutletC1(1, p, 11, c) = 0.6;
            m.OutletC2(1, p, 11, c) = 1.8f;
        }
        m.OutletEntryLevel(1, p, 1) = 10.0;
        m.OutletEntryLevel(1, p, 2) = 12.0;
        RoutingCopyRefresh(m);
    }

    // The per-step and per-case tables the driver sizes, with `cases` case indexes; every level
    // filled with a sentinel that no routing writes.
    void SizeResults(int cases)
    {
        fixture::SizeResultTables(m, kColumns, kSteps, cases);
        m.HqLevel.redim({cases, kHqRows});
        m.HqVolume.redim({cases, kHqRows});
        m.HqDischarge.redim({cases, 2, kColumns, kHqRows});
        fixture::GrowCaseMaxima(m, cases);
        for (int i = 1; i <= kSteps; ++i)
            for (int c = 1; c <= cases; ++c) m.ResLevel(i, c) = kSentinel;
    }

    // A two-tank pond: the pond above becomes the regulating pond (its weir at 11 m is facility 2),
    // the inflow tank of 200 m2 from 9 to 13 m drains through an orifice at 9 m and overflows at
    // the crest of 11 m.
    void MakeTwoTank()
    {
        m.PondKind(1, p) = kPondKindTwoTank;
        m.OutletFacilityCount(1, p) = 2;
        m.OutletShape(1, p, 2, 1) = kOutletTankWeir;
        m.OutletEntryLevel(1, p, 2) = 11.0;
        m.OutletEntryLevel(1, p, 3) = 12.0;
        RoutingCopyRefresh(m);
        m.WeirCrest(1, p) = 11.0f;
        m.WeirWidth(1, p) = 2.0f;
        m.WeirCoefCase(1, p) = 4;
        m.TankOutletCount(1, p, 1) = 2;
        auto slot = [&](int s, int16_t kind, double level, float bl, float dl, double c1, float c2) {
            m.TankCalcKind(1, p, s, 1) = kind;
            m.TankCalcSill(1, p, s, 1) = level;
            m.TankCalcBL(1, p, s, 1) = bl;
            m.TankCalcDL(1, p, s, 1) = dl;
            m.TankCalcC1(1, p, s, 1) = c1;
            m.TankCalcC2(1, p, s, 1) = c2;
        };
        slot(1, kOutletRectOrifice, 9.0, 0.3f, 0.3f, 0.6, 1.8f);
        slot(2, kOutletTankWeir, 11.0, 0.0f, 0.0f, 0.0, 0.0f);
        slot(3, kOutletRectWeir, 13.0, 5.0f, 0.0f, 0.0, 1.8f);
        m.TankHvCount(1, p, 1) = 5;
        for (int r = 1; r <= 5; ++r) {
            m.TankHvH(1, p, r, 1) = 9.0 + (r - 1);
            m.TankHvA(1, p, r, 1) = 200.0;
            m.TankHvV(1, p, r, 1) = 200.0 * (r - 1);
        }
        SizeResults(3);
    }

    bool ResultsUntouched() const
    {
        for (int i = 1; i <= kSteps; ++i)
            if (m.ResLevel(i, 1) != kSentinel) return false;
        return true;
    }
    bool ResInflowCarriesOutflow() const
    {
        for (int i = 1; i <= kSteps; ++i)
            if (m.ResInflow(i, 1) > 0.0) return true;
        return false;
    }

    Model m;
    int p = 1;  // the pond routed: (1, p)
    NullProgress progress;
    ScriptedPrompt prompt;
};

// Which method routes the case: RoutingOption 1 routes directly by PondKind (1 the single tank,
// 2 the two tanks, any other kind nothing), RoutingOption 2 a single tank through the table and the
// two tanks directly (the table knows one tank).
// Marks: the direct single-tank routing clears ResInflow and starts case 1 at the pond bottom; the
// table routing keeps its total outflow in ResInflow and has built the table; the two-tank routing
// starts the inflow tank at its own bottom, 9 m, and fills the joined index 3.
TEST_F(DispatchTest, MethodByRoutingOptionAndPondKind)
{
    struct Case {
        const char* what;
        int16_t option;
        bool twoTank;
        int16_t kind;  // PondKind
        enum { Direct1, Direct2, Table, None } method;
    };
    const std::vector<Case> cases = {
        {"direct, single tank", 1, false, 1, Case::Direct1},
        {"direct, two tanks", 1, true, 2, Case::Direct2},
        {"table, single tank", 2, false, 1, Case::Table},
        {"table, two tanks", 2, true, 2, Case::Direct2},
        {"direct, unknown kind", 1, false, 3, Case::None},
    };
    for (const Case& c : cases) {
        SetUp();
        m.RoutingOption = c.option;
        if (c.twoTank) MakeTwoTank();
        m.PondKind(1, 1) = c.kind;
        RoutingDispatch(m, progress, prompt);
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(prompt.events.empty());
        switch (c.method) {
        case Case::Direct1:
            EXPECT_EQ(m.ResLevel(1, 1), 10.0);
            EXPECT_FALSE(ResInflowCarriesOutflow());
            EXPECT_GT(m.CaseHMax(1, 1, 1), 10.0);
            break;
        case Case::Direct2:
            EXPECT_EQ(m.ResLevel(1, 1), 9.0);
            EXPECT_FALSE(ResInflowCarriesOutflow());
            EXPECT_GT(*std::max_element(&m.TankOverflowSeries(1, 1, 1), &m.TankOverflowSeries(1, 1, kSteps) + 1), 0.0);
            break;
        case Case::Table:
            EXPECT_TRUE(ResInflowCarriesOutflow());
            EXPECT_EQ(m.HqLevel(1, 1), 10.0);
            break;
        case Case::None:
            EXPECT_TRUE(ResultsUntouched());
            break;
        }
    }
}

// A lateral-overflow pond (types 11, 12, 13) is not routed in the first product mode: a beep and the
// two lines of the setting to choose, ReadStatus 2. The peak outflow stays; a type 13 pond gets no
// outlet preparation at all. (The second mode routes them: test_lateralrouting.cpp.)
TEST_F(DispatchTest, LateralOverflowPondsAreRefusedInTheFirstMode)
{
    struct Case {
        int16_t type, mode, status;
        std::string text;
    };
    const std::string firstMode = "横越流計算オプションで\r\n《横越流計算の池あり》に設定してください";
    const std::vector<Case> cases = {
        {11, kProductNetwork, 2, firstMode},        {12, kProductNetwork, 2, firstMode},
        {13, kProductNetwork, 2, firstMode},
    };
    for (const Case& c : cases) {
        SetUp();
        m.PondType(1, 1) = c.type;
        m.ProductMode = c.mode;
        m.PeakOutflow = kSentinel;
        m.ReadStatus = kReadStatusOk;
        m.HvUsedRowCountSaved(1, 1) = 77;  // what a type 13 pond keeps: no preparation
        prompt = ScriptedPrompt{};
        RoutingDispatch(m, progress, prompt);
        SCOPED_TRACE(std::to_string(c.type) + " mode " + std::to_string(c.mode));
        ASSERT_EQ(prompt.events.size(), 2u);
        EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
        EXPECT_EQ(prompt.events[1].kind, ScriptedPrompt::Kind::Message);
        EXPECT_EQ(prompt.events[1].text, c.text);
        EXPECT_EQ(prompt.events[1].title, "ﾒｯｾｰｼﾞ");
        EXPECT_EQ(m.ReadStatus, c.status);
        EXPECT_TRUE(ResultsUntouched());
        EXPECT_EQ(m.PeakOutflow, kSentinel);
        EXPECT_EQ(m.HvUsedRowCount(1, 1), kUsedRows);
        EXPECT_EQ(m.HvUsedRowCountSaved(1, 1), c.type == 13 ? 77 : kUsedRows);
    }
}

// After every call the used level table has its rows as before and the row after them is clear,
// although the preparation extended it by a row half a metre above the HWL for the routing.
TEST_F(DispatchTest, UsedLevelTableIsPutBackAfterTheRouting)
{
    for (int16_t option : {int16_t{1}, int16_t{2}}) {
        SetUp();
        m.RoutingOption = option;
        RoutingDispatch(m, progress, prompt);
        EXPECT_EQ(m.HvUsedRowCount(1, 1), kUsedRows) << option;
        EXPECT_EQ(m.HvUsedRowCountSaved(1, 1), kUsedRows) << option;
        EXPECT_EQ(m.HvUsedH(1, 1, kUsedRows + 1), 0.0) << option;
        EXPECT_EQ(m.HvUsedA(1, 1, kUsedRows + 1), 0.0) << option;
        EXPECT_EQ(m.HvUsedV(1, 1, kUsedRows + 1), 0.0) << option;
        EXPECT_EQ(m.HvUsedH(1, 1, kUsedRows), 12.0) << option;
    }
}

// Only the pond routed gets its used table back: the used table of another pond, whatever its
// saved row count says, stays as it is.
TEST_F(DispatchTest, OnlyThePondRoutedGetsItsUsedTableBack)
{
    p = 2;
    SetUp();  // pond 2 the one routed
    m.HvUsedRowCount(1, 1) = 4;  // pond 1: rows and a saved count that differ
    m.HvUsedRowCountSaved(1, 1) = 2;
    m.HvUsedH(1, 1, 3) = 11.0;
    RoutingDispatch(m, progress, prompt);
    EXPECT_GT(m.CaseHMax(1, 2, 1), 10.0);  // pond 2 was routed
    EXPECT_EQ(m.HvUsedRowCount(1, 2), kUsedRows);
    EXPECT_EQ(m.HvUsedRowCount(1, 1), 4);
    EXPECT_EQ(m.HvUsedRowCountSaved(1, 1), 2);
    EXPECT_EQ(m.HvUsedH(1, 1, 3), 11.0);
}

// A first-mode pond without outlet section gets no preparation and no table; it is still routed
// (the direct routing passes its inflow as case 1), and the used table is not touched.
TEST_F(DispatchTest, PondWithoutSectionIsRoutedWithoutPreparation)
{
    m.SectionCaseCount(1, 1) = 0;
    m.HvUsedRowCountSaved(1, 1) = 77;
    m.LevelTableRowCount(1, 1) = 0;
    RoutingDispatch(m, progress, prompt);
    EXPECT_EQ(m.HvUsedRowCountSaved(1, 1), 77);
    EXPECT_EQ(m.LevelTableRowCount(1, 1), 0);  // no refined table was built
    EXPECT_EQ(m.NoOutletPond(1, 1), 1);
    EXPECT_EQ(m.ResInflow(101, 1), m.PondInflowSeries(1, 1, 101));
    EXPECT_EQ(m.PeakOutflow, 0.0);  // no case to take a peak from
}

// The peak outflow is the largest CaseQoMax over the cases 1..SectionCaseCount: 0.8, 1.2, 1.2 give
// 1.2 (a pond of an unknown kind is not routed, so the maxima stay as set); for a two-tank pond it
// is the inflow tank's entry, whatever the regulating pond's holds.
TEST_F(DispatchTest, PeakOutflowOverTheCasesOrOfTheInflowTank)
{
    SetSheets(3);
    SizeResults(3);
    m.PondKind(1, 1) = 3;
    m.CaseQoMax(1, 1, 1) = 0.8;
    m.CaseQoMax(1, 1, 2) = 1.2;
    m.CaseQoMax(1, 1, 3) = 1.2;
    RoutingDispatch(m, progress, prompt);
    EXPECT_EQ(m.PeakOutflow, 1.2);

    SetUp();
    MakeTwoTank();
    RoutingDispatch(m, progress, prompt);
    ASSERT_GT(m.CaseQoMax(1, 1, 1), 0.0);
    EXPECT_EQ(m.PeakOutflow, m.CaseQoMax(1, 1, 1));
    EXPECT_NE(m.PeakOutflow, m.CaseQoMax(1, 1, 2));
}

TEST_F(DispatchTest, CompactGraphsGetAnInfiltrationCurveWhenThePondInfiltrates)
{
    struct Case {
        int16_t zone;
        int16_t want;
    };
    for (const Case c : {Case{0, 4}, Case{1, 5}}) {
        SetUp();
        SetSheets(1);
        SizeResults(1);
        m.InfilZonePresent(1, 1) = c.zone;
        RoutingDispatch(m, progress, prompt);
        EXPECT_EQ(m.PrintLoopLimit, c.want) << c.zone;
    }
}

}  // namespace
}  // namespace kelvo
