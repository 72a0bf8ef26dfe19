// The pond check's collector, the field ranges it judges with, and the guard that keeps results
// that are not numbers from being shown or passed on.
#include "core/calc/pondcheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/calc/network.h"
#include "core/files/readprep.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "core/vb/vbformat.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

TEST(FieldRangeHolds, BoundsAndNonNumbers)
{
    constexpr FieldRange above{"幅", NumericRange::Above(0.0), "0より大きい値"};
    constexpr FieldRange between{"係数", NumericRange::Between(0.1, 1.0), "範囲外"};
    constexpr FieldRange open{"標高", NumericRange{}, ""};
    struct Row {
        const FieldRange& range;
        double value;
        bool holds;
    };
    const Row rows[] = {{above, 0.0, false},    {above, 1e-9, true},  {above, 1e30, true},  {above, kInf, false},
                        {above, kNaN, false},   {between, 0.1, true}, {between, 1.0, true}, {between, 1.0001, false},
                        {open, -1e30, true},    {open, -kInf, false}, {open, kNaN, false}};
    for (const Row& r : rows) EXPECT_EQ(r.range.holds(r.value), r.holds) << r.range.caption << " " << r.value;
}

TEST(PondCheckCollector, KeepsTheFirstFaultNamedAsTheUserKnowsIt)
{
    Model m;
    PondCheck c(m, 2, 3);
    constexpr FieldRange width{"幅", NumericRange::Above(0.0), "0より大きい値を入力してください"};
    EXPECT_TRUE(c.range(0.5, width, "放流施設1の"));
    EXPECT_TRUE(c.code(2, {1, 2}, "池の種類"));
    EXPECT_FALSE(c.range(0.0, width, "放流施設2の", 4));
    EXPECT_TRUE(c.code(7, {1, 2}, "池の種類")) << "after the first fault nothing more is judged";
    ASSERT_TRUE(c.fault());
    EXPECT_EQ(c.fault()->stage, 2);
    EXPECT_EQ(c.fault()->pond, 3);
    EXPECT_EQ(c.fault()->field, "放流施設2の幅 (4行目)");
    EXPECT_EQ(c.fault()->message, "0より大きい値を入力してください");

    PondCheck code(m, 1, 1);
    EXPECT_FALSE(code.code(7, {1, 2}, "池の種類"));
    EXPECT_EQ(code.fault()->message, kCodeOutsideSet + " (7)");
    PondCheck inf(m, 1, 1);
    EXPECT_FALSE(inf.range(kInf, width));
    EXPECT_EQ(inf.fault()->message, kValueNotFinite);
}

TEST(PondCheckText, NamesStageAndPondAndFile)
{
    Model m;
    m.PondFilePath(2, 10) = "/data/池A.dat";
    const std::string text = PondFaultText(m, PondFault{2, 10, "放流施設1の幅", "0より大きい値"});
    EXPECT_EQ(text, "2段目⑩の池(池A.dat)" + kPondRefusedHead + "\r\n放流施設1の幅：0より大きい値");
}

// Results of a calculated pond that are not numbers are found wherever they are.
TEST(PondCheckResults, FindsEveryNonFiniteResult)
{
    fixture::TempFolder folder;
    Model m;
    fixture::SetNetworkSettings(m, 1.0f, 1);
    fixture::SizeNetwork(m, {2}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 1, 2, {});
    m.DataFolder = folder / "data";
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    ASSERT_EQ(m.ReadStatus, kReadStatusOk);
    EXPECT_FALSE(CheckPondResults(m, 1, 2));

    struct Row {
        const char* field;
        double* value;
    };
    const int steps = m.PondStepCount(1, 2);
    const Row rows[] = {{"最大放流量", &m.CaseQoMax(1, 2, 1)},
                        {"最大水位", &m.CaseHMax(1, 2, 1)},
                        {"最大貯留量", &m.CaseVMax(1, 2, 1)},
                        {"流入量", &m.InflowFlows(1, 2, steps)},
                        {"放流量", &m.UpstreamOutflow(1, 2, 1)}};
    // the river level per step counts only while the river acts on the pond
    m.RiverLevelAtStep(1, 2, 1) = kNaN;
    EXPECT_FALSE(CheckPondResults(m, 1, 2));
    m.RiverConditions = kRiverConditionsOn;
    m.RiverLevelInfluence(1, 2) = kYesCode;
    ASSERT_TRUE(CheckPondResults(m, 1, 2));
    EXPECT_EQ(CheckPondResults(m, 1, 2)->field, "河川水位");
    m.RiverLevelAtStep(1, 2, 1) = 0;
    for (const Row& r : rows) {
        for (double bad : {kInf, kNaN}) {
            const double kept = *r.value;
            *r.value = bad;
            const auto fault = CheckPondResults(m, 1, 2);
            ASSERT_TRUE(fault) << r.field;
            EXPECT_EQ(fault->field, r.field);
            EXPECT_EQ(fault->message, kResultNotFinite);
            EXPECT_FALSE(CheckPondResults(m, 1, 1)) << "the other pond is not blamed";
            *r.value = kept;
        }
    }
}

// A one-pond network of the design pond, calculated after `shape` made it the pond wanted.
struct CalculatedPond {
    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    template <class Shape>
    CalculatedPond(int16_t routingOption, Shape shape, bool river = false)
    {
        fixture::SetNetworkSettings(m, 1.0f, routingOption);
        if (river) m.RiverConditions = kRiverConditionsOn;  // the river's tables are sized with the network
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::FillDesignPond(m, 1, 1, {.orifices = {0.4f, 0.6f}});
        m.DataFolder = folder / "data";
        shape(m);
        NullCalcView view;
        MainCalc(m, view, kCalcAll, prompt);
    }
    std::string told() const
    {
        std::string text;
        for (const auto& e : prompt.events) text += e.text + "\n";
        return text;
    }
};

// The design pond's basin made `ha` hectares.
void SetBasin(Model& m, double ha)
{
    m.BasinRowArea(1, 1, 1) = ha;
    m.AreaDirectZone(1, 1) = m.AreaTotal(1, 1) = ha;
}

// Sound ponds of every kind the bound must not refuse: its inflow's peak and volume hold whatever
// the pond lets out or keeps, with the river above its gate, infiltration facilities, two tanks or
// the routing through the level-discharge-storage table.
TEST(PondCheckResults, SoundPondsKeepWithinWhatFlowedIn)
{
    struct Row {
        const char* what;
        int16_t routing;
        void (*shape)(Model&);
        bool river = false;
    };
    const Row rows[] = {
        {"direct", 1, [](Model&) {}},
        {"table", 2, [](Model&) {}},
        {"river above the gate", 1, [](Model& m) { fixture::FillComputedRiver(m, 1, 1); }, true},
        {"river above the gate, table", 2, [](Model& m) { fixture::FillComputedRiver(m, 1, 1); }, true},
        {"infiltration facilities", 1, [](Model& m) { fixture::MakeInfiltrationFacilitiesPond(m, 1, 1); }},
        {"infiltration facilities, table", 2, [](Model& m) { fixture::MakeInfiltrationFacilitiesPond(m, 1, 1); }},
        {"guideline trench", 1, [](Model& m) { fixture::MakeGuidelineInfiltrationPond(m, 1, 1); }},
        {"two tanks", 1, [](Model& m) { fixture::MakeTwoTankPond(m, 1, 1); }},
        {"two tanks, table", 2, [](Model& m) { fixture::MakeTwoTankPond(m, 1, 1); }},
        // the rounding of four-decimal flows weighs most on a trickle, single precision on a flood
        {"a trickle", 1, [](Model& m) { SetBasin(m, 0.01); }},
        {"a trickle, table", 2, [](Model& m) { SetBasin(m, 0.01); }},
        {"a small basin, table", 2, [](Model& m) { SetBasin(m, 0.2); }},
        {"a flood over the spillway", 1, [](Model& m) { SetBasin(m, 2000); }},
        {"a flood over the spillway, table", 2, [](Model& m) { SetBasin(m, 2000); }},
    };
    for (const Row& r : rows) {
        CalculatedPond c(r.routing, r.shape, r.river);
        EXPECT_NE(c.m.PondNotCalculated(1, 1), 1) << r.what << "\n" << c.told();
        EXPECT_FALSE(CheckPondResults(c.m, 1, 1)) << r.what;
        EXPECT_GT(c.m.CaseVMax(1, 1, 1), 0) << r.what << ": the pond held water";
    }
}

// A result beyond what flowed in, by the least the routing's rounding cannot explain, is refused
// with the case named; one at the bound passes.
TEST(PondCheckResults, RefusesOutflowOrStorageBeyondTheInflow)
{
    CalculatedPond c(1, [](Model&) {});
    Model& m = c.m;
    ASSERT_FALSE(CheckPondResults(m, 1, 1)) << c.told();
    const double seconds = 60.0;
    double peak = 0, volume = 0;
    for (int k = 1; k <= m.PondStepCount(1, 1); ++k) {
        peak = std::max(peak, m.PondInflowSeries(1, 1, k));
        if (k > 1) volume += (m.PondInflowSeries(1, 1, k - 1) + m.PondInflowSeries(1, 1, k)) / 2 * seconds;
    }
    ASSERT_GT(volume, 1000.0);
    const double stored = m.CaseVMax(1, 1, 2);
    const double outBound = peak + 2 * stored / seconds;
    struct Row {
        const char* what;
        double* value;
        double set;
        const char* field;  // empty: passes
        const std::string* message;
    };
    const Row rows[] = {
        {"outflow at its bound", &m.CaseQoMax(1, 1, 2), outBound * (1 + 0.5 * kOutflowTolerance), "", nullptr},
        {"outflow over it", &m.CaseQoMax(1, 1, 2), outBound * (1 + 3 * kOutflowTolerance), "ケース2の池からの最大放流量",
         &kPondOutflowBeyondInflow},
        {"facilities' discharge over it", &m.CaseQohorMax(1, 1, 2), 9000.001, "ケース2の池からの最大放流量",
         &kPondOutflowBeyondInflow},
        {"infiltration over it", &m.CaseQsMax(1, 1, 2), 9000.001, "ケース2の池からの最大放流量", &kPondOutflowBeyondInflow},
        {"storage at the inflow's volume", &m.CaseVMax(1, 1, 2), volume, "", nullptr},
        {"storage over it", &m.CaseVMax(1, 1, 2), volume * 1.01, "ケース2の最大貯留量", &kPondVolumeBeyondInflow},
        {"storage of the first case", &m.CaseVMax(1, 1, 1), 1e30, "ケース1の最大貯留量", &kPondVolumeBeyondInflow},
    };
    for (const Row& r : rows) {
        const double kept = *r.value;
        *r.value = r.set;
        const auto fault = CheckPondResults(m, 1, 1);
        if (*r.field == 0) {
            EXPECT_FALSE(fault) << r.what << ": " << (fault ? fault->field : "");
        } else {
            ASSERT_TRUE(fault) << r.what;
            EXPECT_EQ(fault->field, r.field) << r.what;
            EXPECT_EQ(fault->message, *r.message) << r.what;
        }
        *r.value = kept;
    }
    // a case that starts holding the water below a raised lowest sill stores that besides its
    // inflow; beyond both it is still refused
    m.CaseVMax(1, 1, 2) = volume * 1.01;
    m.ResStorage(1, 2) = volume * 0.02;
    EXPECT_FALSE(CheckPondResults(m, 1, 1));
    m.ResStorage(1, 2) = volume * 0.005;
    const auto fault = CheckPondResults(m, 1, 1);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->field, "ケース2の最大貯留量");
}

// An outflow beyond the inflow that a fixed infiltration explains (a constant infiltration, or the
// simple sheet's trench, passing more than the pond's peak inflow whatever the pond holds) names
// that facility and the amount to make smaller; one within the peak leaves the outflow's own words.
TEST(PondCheckResults, AFixedInfiltrationAboveThePeakInflowIsTheValueNamed)
{
    CalculatedPond c(1, [](Model&) {});
    Model& m = c.m;
    ASSERT_FALSE(CheckPondResults(m, 1, 1)) << c.told();
    double peak = 0;
    for (int k = 1; k <= m.PondStepCount(1, 1); ++k) peak = std::max(peak, m.PondInflowSeries(1, 1, k));
    m.OutletFacilityCount(1, 1) = 2;
    m.OutletSill(1, 1, 2) = m.HvUsedH(1, 1, 1);  // the facility added stands at the pond's floor
    m.CaseQsMax(1, 1, 2) = 9000.001;            // the infiltration beyond any bound
    struct Row {
        const char* what;
        int16_t kind;
        double c1, length;
        const char* amount;  // empty: the outflow's own words
    };
    const Row rows[] = {
        {"constant infiltration above the peak", kOutletConstInfil, 2 * peak, 0, "constant"},
        {"trench above the peak", kOutletTrench, 2 * peak / 50, 50, "trench"},
        {"constant infiltration within the peak", kOutletConstInfil, 0.5 * peak, 0, ""},
        {"an orifice", kOutletRectOrifice, 2 * peak, 0, ""},
    };
    for (const Row& r : rows) {
        m.OutletShape(1, 1, 2, 2) = r.kind;
        m.OutletC1(1, 1, 2, 2) = r.c1;
        m.OutletLenN(1, 1, 2, 2) = static_cast<float>(r.length);
        const auto fault = CheckPondResults(m, 1, 1);
        ASSERT_TRUE(fault) << r.what;
        if (*r.amount == 0) {
            EXPECT_EQ(fault->field, "ケース2の" + kPondOutflowField) << r.what;
            EXPECT_EQ(fault->message, kPondOutflowBeyondInflow) << r.what;
            continue;
        }
        EXPECT_EQ(fault->field, "ケース2の放流施設2の浸透量") << r.what;
        const double fixed = r.length > 0 ? r.length * r.c1 : r.c1;
        EXPECT_EQ(fault->message, kInfiltrationBeyondInflow1 + VbFormat(fixed, "#,##0.0000") + kInfiltrationBeyondInflow2 +
                                      VbFormat(peak, "#,##0.0000") + kInfiltrationBeyondInflow3)
            << r.what;
    }
}

// The network calculation ends at such a pond with its name and leaves it without results: an
// orifice whose sill lies far below the pond's floor would discharge from the first step as if the
// pond stood full over it; the routing lets it pass no more than comes in, and the pond holds
// nothing. The sill is named as what to change. A sill at the floor is the design pond itself.
TEST(PondCheckResults, TheRunEndsAtAPondThatReleasesMoreThanCameIn)
{
    struct Row {
        double sill;
        int16_t routing;
        bool refused;
        const char* told;  // part of the message, empty when the pond is calculated
    };
    const Row rows[] = {
        {10.0, 1, false, ""},
        {10.0, 2, false, ""},
        {0.0, 1, true, "ケース1の池からの最大放流量"},
        {0.0, 2, true, "物理的にあり得ない値"},  // the table routing's own check stops it first
    };
    for (const Row& r : rows) {
        CalculatedPond c(r.routing, [&](Model& m) {
            m.OutletSill(1, 1, 1) = r.sill;
            OutletRoutingCopy(m, 1, 1);
        });
        const std::string where = "sill " + std::to_string(r.sill) + " routing " + std::to_string(r.routing);
        EXPECT_EQ(c.m.PondNotCalculated(1, 1) == 1, r.refused) << where << "\n" << c.told();
        if (!r.refused) continue;
        EXPECT_NE(c.told().find(r.told), std::string::npos) << where << "\n" << c.told();
        EXPECT_EQ(c.m.CaseQoMax(1, 1, 2), 0) << where << ": nothing of it is kept";
    }
    // the sill's own words, the pond named
    CalculatedPond c(1, [](Model& m) {
        m.OutletSill(1, 1, 1) = 0.0;
        OutletRoutingCopy(m, 1, 1);
    });
    EXPECT_NE(c.told().find(PondFaultText(c.m, {1, 1, "ケース1の" + kPondOutflowField, kPondSillBelowFloor})),
              std::string::npos)
        << c.told();
}

// A value that is not a number, met where the chain formats a text it keeps (here the formula text
// of an infiltration facility, from a routing copy spoilt after the check), stops the pond with its
// name instead of keeping an empty text; the sound pond keeps every such text.
TEST(PondCheckResults, AFormattedValueThatIsNoNumberStopsThePond)
{
    for (bool spoilt : {false, true}) {
        CalculatedPond c(1, [spoilt](Model& m) {
            fixture::MakeInfiltrationFacilitiesPond(m, 1, 1);
            if (!spoilt) return;
            // the chain keeps the routing copy an automatic search left
            m.AutoCalcMode(1, 1) = kAutoCalcGivenOrifice;
            for (int c = 1; c <= m.SectionCaseCount(1, 1); ++c)
                for (int slot = 2; slot <= 4; ++slot) m.OutletRtC2(1, 1, slot, c) = std::numeric_limits<float>::infinity();
        });
        if (!spoilt) {
            EXPECT_NE(c.m.PondNotCalculated(1, 1), 1) << c.told();
            for (int slot = 2; slot <= 3; ++slot) EXPECT_FALSE(c.m.OutletQdText(1, 1, slot).empty()) << slot;
            continue;
        }
        EXPECT_EQ(c.m.PondNotCalculated(1, 1), 1) << c.told();
        EXPECT_NE(c.told().find(PondFaultText(c.m, {1, 1, kFormattedValueField, kResultNotFinite})), std::string::npos)
            << c.told();
    }
}

}  // namespace
}  // namespace kelvo
