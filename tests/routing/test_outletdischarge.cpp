// OutletDischarge and OutletDischarge2: every flow regime at chosen levels against hand-computed
// values, the weir-orifice transition, the after-rain set of a kind-0 orifice and the inflow tank.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/routing/outletdischarge.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr double kTolQ = 1e-6;  // m3/s: FacilityQ is a single, about 7 significant digits

class OutletDischargeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::SizeOnePond(m);
        m.RoutingOption = kRoutingTable;  // table routing unless a test says otherwise
        m.CircularOrificeCalc = kCircularAsSquare;
        m.MieFlowFormula = 0;
        m.PondHWL(1, 1) = 12.0;
        m.PondCircumference(1, 1) = 80.0;
        // slot 1: rectangular orifice 0.5 m x 0.4 m at 10.0 m, C1 0.6, C2 1.8
        SetSlot(1, kOutletRectOrifice, 10.0, 0.5f, 0.4f, 0.6, 1.8f, 0.0f);
    }

    void SetSlot(int slot, int16_t kind, double level, float bl, float dl, double c1, float c2, float m2)
    {
        m.OutletRtShape(1, 1, slot, 1) = kind;
        m.OutletRtLevel(1, 1, slot, 1) = level;
        m.OutletRtBL(1, 1, slot, 1) = bl;
        m.OutletRtDL(1, 1, slot, 1) = dl;
        m.OutletRtC1(1, 1, slot, 1) = c1;
        m.OutletRtC2(1, 1, slot, 1) = c2;
        m.OutletRtM2(1, 1, slot, 1) = m2;
    }

    // FacilityQ of slot `slot` in `regime` at RtLevel `level` over the sill offset `sill` (m).
    double Q(int slot, int16_t regime, double level, double sill = 0.0)
    {
        m.LoopI = static_cast<int16_t>(slot);
        m.RtSillOffset = sill;
        m.RtFlowRegime = regime;
        m.RtLevel = level;
        int16_t kind = m.OutletRtShape(1, 1, slot, 1);
        OutletDischarge(m, kind);
        return m.FacilityQ;
    }

    Model m;
};

struct RegimeCase {
    const char* name;
    int slot;
    int16_t regime;
    double level, sill;
    double expected;  // m3/s
};

TEST_F(OutletDischargeTest, EveryRegimeOfTheOrdinarySetAtChosenHeads)
{
    // slot 2: trapezoidal spillway, bottom 2 m, opening 0.5 m, C2 0.6, side slope 1:0.5; the outlet
    // sheet holds C1 at 0 for it
    SetSlot(2, kOutletTrapWeir, 10.0, 2.0f, 0.5f, 0.0, 0.6f, 0.5f);
    // slot 3: a second orifice like slot 1 with its sill 0.5 m above facility 1
    SetSlot(3, kOutletRectOrifice, 10.5, 0.5f, 0.4f, 0.6, 1.8f, 0.0f);
    const std::vector<RegimeCase> cases = {
        // 1: C2 BL h^1.5 = 1.8 x 0.5 x 0.3^1.5 = 0.9 x 0.1643168 = 0.1478851
        {"weir flow through the opening", 1, kRegimeOpeningWeir, 0.3, 0.0, 0.1478851},
        // the head is over the sill: RtLevel 0.8 over a sill at 0.5 is h = 0.3
        {"weir flow over a raised sill", 3, kRegimeOpeningWeir, 0.8, 0.5, 0.1478851},
        {"weir flow at a zero head", 1, kRegimeOpeningWeir, 0.0, 0.0, 0.0},
        {"weir flow below the sill", 1, kRegimeOpeningWeir, -0.1, 0.0, 0.0},
        // 2: C1 BL DL sqrt(19.6 (h - DL/2)) = 0.6 x 0.5 x 0.4 x sqrt(19.6 x 0.8) = 0.12 x 3.959798
        {"orifice flow", 1, kRegimeOrifice, 1.0, 0.0, 0.4751758},
        // h - DL/2 = 0: no discharge
        {"orifice flow at half the opening", 1, kRegimeOrifice, 0.2, 0.0, 0.0},
        // 3: the rectangular weir is C2 BL h^1.5 as regime 1 in table routing
        {"rectangular weir", 1, kRegimeRectWeir, 0.3, 0.0, 0.1478851},
        // 4: C2 10^7 h^1.5 = 1.8e7 x 0.001 = 18000 (C2 is the single 1.8: 17999.9995)
        {"unlimited weir", 1, kRegimeUnlimitedWeir, 0.01, 0.0, 17999.9995},
        // 5: (2/15) C2 sqrt(19.6) (3 BL + 2 (BL + 2 h m)) h^1.5
        //    = 0.08 x 4.427189 x (6 + 2 x 2.5) x 0.5^1.5 = 0.3541751 x 11 x 0.3535534 = 1.3774179
        {"trapezoidal weir", 2, kRegimeTrapWeir, 0.5, 0.0, 1.3774179},
        // 6: C2 (2 m DL + 2 BL) DL / 2 sqrt(19.6 (h - DL/2))
        //    = 0.6 x (0.5 + 4) x 0.25 x sqrt(19.6 x 0.75) = 0.675 x 3.834058 = 2.5879892
        {"trapezoidal opening flowing full", 2, kRegimeTrapOrifice, 1.0, 0.0, 2.5879892},
        {"trapezoidal opening at half its height", 2, kRegimeTrapOrifice, 0.25, 0.0, 0.0},
    };
    for (const RegimeCase& c : cases) {
        const double tol = std::max(kTolQ, std::fabs(c.expected) * 1e-6);
        EXPECT_NEAR(Q(c.slot, c.regime, c.level, c.sill), c.expected, tol) << c.name;
    }
}

TEST_F(OutletDischargeTest, TrapezoidalOpeningFlowingFullTakesItsSlopeFromM2NotC1)
{
    // Same spillway as above but with a non-zero C1: regime 6 still uses the side slope M2 = 0.5,
    // 0.6 x (2 x 0.5 x 0.5 + 2 x 2) x 0.5 / 2 x sqrt(19.6 x 0.75) = 2.5879892; with the slope taken
    // from C1 = 0 it would be the rectangle 0.6 x 2 x 0.5 x 3.834058 = 2.3004348.
    SetSlot(2, kOutletTrapWeir, 10.0, 2.0f, 0.5f, 0.0, 0.6f, 0.5f);
    EXPECT_NEAR(Q(2, kRegimeTrapOrifice, 1.0), 2.5879892, kTolQ);
    m.OutletRtC1(1, 1, 2, 1) = 0.9;
    EXPECT_NEAR(Q(2, kRegimeTrapOrifice, 1.0), 2.5879892, kTolQ);
    m.OutletRtM2(1, 1, 2, 1) = 0.0f;
    EXPECT_NEAR(Q(2, kRegimeTrapOrifice, 1.0), 2.3004348, kTolQ);
}

TEST_F(OutletDischargeTest, DirectRoutingAboveTheHwlOverflowsThePondRim)
{
    // Level 10 + 2.1 = 12.1 m, 0.1 m above the HWL 12.0 m: C2 x perimeter x 0.1^1.5 =
    // 1.8 x 80 x 0.0316228 = 4.5536797, whatever the opening's width.
    m.RoutingOption = kRoutingDirect;
    EXPECT_NEAR(Q(1, kRegimeOpeningWeir, 2.1), 4.5536797, kTolQ);
    m.OutletRtBL(1, 1, 1, 1) = 3.0f;
    EXPECT_NEAR(Q(1, kRegimeOpeningWeir, 2.1), 4.5536797, kTolQ);
    // In table routing the same level is a weir over the opening: 1.8 x 0.5 x 2.1^1.5 = 2.7388701.
    m.RoutingOption = kRoutingTable;
    m.OutletRtBL(1, 1, 1, 1) = 0.5f;
    EXPECT_NEAR(Q(1, kRegimeOpeningWeir, 2.1), 2.7388701, kTolQ);
}

TEST_F(OutletDischargeTest, CircularOpeningComputedAsACircleSumsStripsOfOneCentimetre)
{
    // Circle of diameter 0.3 m, C2 1.8. C2 is the weir coefficient 2/3 Cd sqrt(2g): each strip i adds
    // Cd b 0.01 sqrt(19.6 i 0.01) with Cd = 1.8 / (2/3 sqrt(19.6)) = 0.6098678, b the chord at the
    // strip's lower edge y = h - 0.01 i.
    SetSlot(1, kOutletCircOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f, 0.0f);
    m.CircularOrificeCalc = kCircularAsCircle;
    // h = 0.004: 0.4 strips round to none.
    EXPECT_EQ(Q(1, kRegimeOpeningWeir, 0.004), 0.0);
    // h = 0.10: ten strips, the lowest at the invert (chord about 0). Strip 1 at y = 0.09:
    // x = 1 - 0.6 = 0.4, b = 0.3 sin(acos 0.4) = 0.2749545, q = 0.6098678 x 0.2749545 x 0.01 x
    // sqrt(0.196) = 0.0007424; the ten strips: .0007424 .0010132 .0011869 .0012961 .0013497
    // .0013488 .0012857 .0011428 .0008725 .0000003 = 0.0102389.
    EXPECT_NEAR(Q(1, kRegimeOpeningWeir, 0.10), 0.0102389, kTolQ);
    // h = 0.5, above the top: the 20 strips above the circle add nothing, the other 30 cover it.
    // The sum 0.1115354 lies within 1 % of the integral of Cd b(y) sqrt(19.6 (h - y)) over the
    // circle, 0.1122415 (the strips take the chord at their lower edge).
    const double q = Q(1, kRegimeOpeningWeir, 0.5);
    EXPECT_NEAR(q, 0.1115354, kTolQ);
    EXPECT_NEAR(q, 0.1122415, 0.01 * 0.1122415);
    // Full, the circle passes less than its orifice flow at 1.8 D would, Cd pi D^2/4 sqrt(2g (h - D/2)):
    // the weir branch never lifts the discharge above where the orifice branch takes it up.
    EXPECT_LT(Q(1, kRegimeOpeningWeir, 0.3), 0.6 * 3.14159 * 0.09 / 4 * std::sqrt(19.6 * (0.54 - 0.15)));
    // As the square of equal area (CircularOrificeCalc 1) the same slot is the weir 1.8 x 0.3 x h^1.5.
    m.CircularOrificeCalc = kCircularAsSquare;
    EXPECT_NEAR(Q(1, kRegimeOpeningWeir, 0.5), 1.8 * 0.3f * std::pow(0.5, 1.5), kTolQ);
}

TEST_F(OutletDischargeTest, CircularOrificeComputedAsACircleUsesItsArea)
{
    // C1 pi D^2 / 4 sqrt(19.6 (h - D/2)) = 0.6 x 3.14159 x 0.09 / 4 x sqrt(19.6 x 0.85)
    // = 0.0424115 x 4.0816663 = 0.1731097
    SetSlot(1, kOutletCircOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f, 0.0f);
    m.CircularOrificeCalc = kCircularAsCircle;
    EXPECT_NEAR(Q(1, kRegimeOrifice, 1.0), 0.6 * 3.14159 * 0.3f * 0.3f / 4.0 * std::sqrt(19.6 * (1.0 - 0.3f / 2.0)),
                kTolQ);
    EXPECT_NEAR(Q(1, kRegimeOrifice, 1.0), 0.1731097, kTolQ);
}

TEST_F(OutletDischargeTest, MieSetUsesTheFixedWeirAndTheLevelDependentCoefficient)
{
    m.MieFlowFormula = kMieFormulaOn;
    m.OutletRtC1(1, 1, 1, 1) = 9.0;
    // regime 1: 0.6 sqrt(9.8) BL h^1.5 = 0.6 x 3.1304952 x 0.5 x 0.1643168 = 0.1543179
    EXPECT_NEAR(Q(1, kRegimeOpeningWeir, 0.3), 0.1543179, kTolQ);
    // regime 2 at h = 3.2: X = 3.2 / 0.4 = 8, c = 0.8;
    // 0.8 x 0.5 x 0.4 x sqrt(19.6 x 3.0) = 0.16 x 7.6681158 = 1.2268986
    EXPECT_NEAR(Q(1, kRegimeOrifice, 3.2), 1.2268986, kTolQ);
    // C1 = 9.9: c = 0.85 whatever X is: 0.17 x 7.6681158 = 1.3035797
    m.OutletRtC1(1, 1, 1, 1) = 9.9;
    EXPECT_NEAR(Q(1, kRegimeOrifice, 3.2), 1.3035797, kTolQ);
    // regime 4 is the ordinary unlimited weir: 1.8e7 x 0.01^1.5
    EXPECT_NEAR(Q(1, kRegimeUnlimitedWeir, 0.01), 17999.9995, 0.01);
}

TEST_F(OutletDischargeTest, WeirOrificeTransitionIsContinuousAtBothLimits)
{
    // Opening 0.5 x 0.4 m at the datum: WL = 1.2 x 0.4 = 0.48 m, OL = 1.8 x 0.4 = 0.72 m.
    // Q1(WL) = 1.8 x 0.5 x 0.48^1.5 = 0.2992984; Q2(OL) = 0.12 x sqrt(19.6 x 0.52) = 0.3830990.
    const double wl = 1.2 * 0.4f, ol = 1.8 * 0.4f;
    const double q1wl = 0.2992984, q2ol = 0.3830990;
    int16_t kind = kOutletRectOrifice;
    m.LoopI = 1;
    m.RtSillOffset = 0.0;
    const double eps = 1e-9;  // m
    // weir side of WL and just inside the band: both Q1(WL)
    EXPECT_NEAR(OrificeRuleDischarge(m, kind, wl, wl, ol), q1wl, kTolQ);
    EXPECT_NEAR(OrificeRuleDischarge(m, kind, wl + eps, wl, ol), q1wl, kTolQ);
    // middle of the band, h = 0.60: Q1(WL) + 0.12 x (Q2(OL) - Q1(WL)) / 0.24 = 0.3411987
    EXPECT_NEAR(OrificeRuleDischarge(m, kind, 0.60, wl, ol), 0.3411987, kTolQ);
    // top of the band and just above it: both Q2(OL)
    EXPECT_NEAR(OrificeRuleDischarge(m, kind, ol, wl, ol), q2ol, kTolQ);
    EXPECT_NEAR(OrificeRuleDischarge(m, kind, ol + eps, wl, ol), q2ol, kTolQ);
}

TEST_F(OutletDischargeTest, AfterRainSetOfAKindZeroOrificeTakesItsLimitsFromDl2)
{
    // Kind 0: DL 0.4 m during the rain, DL2 = M2 = 0.8 m after it. The callers set the after-rain
    // limits WL2 = 1.2 x 0.8 = 0.96 m and OL2 = 1.8 x 0.8 = 1.44 m; the regimes themselves read DL.
    SetSlot(1, kOutletRaisedOrifice, 10.0, 0.5f, 0.4f, 0.6, 1.8f, 0.8f);
    const float dl = 0.4f, dl2 = m.OutletRtM2(1, 1, 1, 1);
    m.LoopI = 1;
    m.RtSillOffset = 0.0;
    m.RtWeirLimit = 1.2 * dl;
    m.RtOrificeLimit = 1.8 * dl;
    m.RtWeirLimit2 = 1.2 * dl2;
    m.RtOrificeLimit2 = 1.8 * dl2;
    int16_t kind = kOutletRaisedOrifice;
    auto rain = [&](double h) { return OrificeRuleDischarge(m, kind, h, m.RtWeirLimit, m.RtOrificeLimit); };
    auto afterRain = [&](double h) { return OrificeRuleDischarge(m, kind, h, m.RtWeirLimit2, m.RtOrificeLimit2); };
    // h = 0.9: above OL during the rain, 0.12 x sqrt(19.6 x 0.7) = 0.4444862; below WL2 after it,
    // the weir 0.9 x 0.9^1.5 = 0.7684335.
    EXPECT_NEAR(rain(0.9), 0.4444862, kTolQ);
    EXPECT_NEAR(afterRain(0.9), 0.7684335, kTolQ);
    // h = 1.2, inside the after-rain band: Q1(0.96) = 0.9 x 0.96^1.5 = 0.8465440,
    // Q2(1.44) = 0.12 x sqrt(19.6 x 1.24) = 0.5915891; 0.8465440 + 0.24 x (0.5915891 - 0.8465440) / 0.48
    // = 0.7190663 (during the rain 0.12 x sqrt(19.6 x 1.0) = 0.5312626).
    EXPECT_NEAR(afterRain(1.2), 0.7190663, kTolQ);
    EXPECT_NEAR(rain(1.2), 0.5312626, kTolQ);
    // Above both orifice limits the two sets agree: 0.12 x sqrt(19.6 x 1.8) = 0.7127637.
    EXPECT_NEAR(afterRain(2.0), 0.7127637, kTolQ);
    EXPECT_NEAR(rain(2.0), 0.7127637, kTolQ);
}

TEST_F(OutletDischargeTest, RegimeOutsideOneToSixLeavesFacilityQ)
{
    m.FacilityQ = 1.25f;
    EXPECT_EQ(Q(1, 7, 0.5), 1.25f);
    EXPECT_EQ(Q(1, 0, 0.5), 1.25f);
}

TEST_F(OutletDischargeTest, InflowTankUsesItsOwnCopyAndARimOfOneHundredMetres)
{
    // Inflow tank: one orifice 0.5 x 0.4 m at 5.0 m, overflow crest (slot 2) at 6.0 m.
    m.TankOutletCount(1, 1, 1) = 1;
    m.TankCalcKind(1, 1, 1, 1) = kOutletRectOrifice;
    m.TankCalcSill(1, 1, 1, 1) = 5.0;
    m.TankCalcBL(1, 1, 1, 1) = 0.5f;
    m.TankCalcDL(1, 1, 1, 1) = 0.4f;
    m.TankCalcC1(1, 1, 1, 1) = 0.6;
    m.TankCalcC2(1, 1, 1, 1) = 1.8f;
    m.TankCalcSill(1, 1, 2, 1) = 6.0;
    m.PondCircumference(1, 1) = 0.0;
    m.RoutingOption = kRoutingDirect;
    int16_t kind = kOutletRectOrifice;
    m.LoopI = 1;
    m.RtSillOffset = 0.0;
    // level 5 + 1.1 = 6.1 m, 0.1 m over the crest: 1.8 x 100 x 0.1^1.5 = 5.6920996
    m.RtFlowRegime = kRegimeOpeningWeir;
    m.RtLevel = 1.1;
    OutletDischarge2(m, kind);
    EXPECT_NEAR(m.FacilityQ, 5.6920996, kTolQ);
    // below the crest: the weir 1.8 x 0.5 x 0.3^1.5 = 0.1478851
    m.RtLevel = 0.3;
    OutletDischarge2(m, kind);
    EXPECT_NEAR(m.FacilityQ, 0.1478851, kTolQ);
    // Mie set from the tank's own C1 code: 9.9 gives 0.85, 0.85 x 0.5 x 0.4 x sqrt(19.6 x 3.0)
    m.MieFlowFormula = kMieFormulaOn;
    m.TankCalcC1(1, 1, 1, 1) = 9.9;
    m.RtFlowRegime = kRegimeOrifice;
    m.RtLevel = 3.2;
    OutletDischarge2(m, kind);
    EXPECT_NEAR(m.FacilityQ, 1.3035797, kTolQ);
}

}  // namespace
}  // namespace kelvo
