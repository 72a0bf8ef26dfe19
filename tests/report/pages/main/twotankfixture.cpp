// The small routed two-tank pond of the two-tank page tests (see twotankfixture.h).
#include "tests/report/pages/main/twotankfixture.h"

#include <algorithm>
#include <cstdlib>

#include "tests/report/pages/main/routingfixture.h"

namespace kelvo::testing {

// Builds on the routing fixture: the pond becomes a two-tank one, then the result tables get
// shapes computed directly from the step number, with no routing run. Storages are independent of
// the flows, so the peaks sit exactly where the caller puts them. tankOutlets must be at least 2;
// with 1 the weir's flow would overwrite the orifice's in row 1.
void FillTwoTankFixture(Model& m, const TwoTankFixture& f)
{
    constexpr int kTank = 1, kPond = 2;
    // Must come first: the loop below reads PondInflowSeries, which is not set here.
    FillRoutingFixture(m, {.steps = f.steps, .cases = 1, .facilities = 2});
    const int st = 1, p = 1, nT = f.tankOutlets, nP = 2, steps = f.steps;
    m.PondKind(st, p) = kPondKindTwoTank;
    m.FineRoundFactor = 10000;
    // Mode 1 keeps the area column in the printed table; the tests switch to 2 to drop it.
    m.HvInputMode(st, p) = 1;
    // the inflow tank: orifices 1..nT-1, the overflow weir nT, the crest nT + 1
    m.TankOutletCount(st, p, 1) = static_cast<int16_t>(nT);
    for (int k = 1; k < nT; ++k) {
        m.TankCalcKind(st, p, k, 1) = kOutletRectOrifice;
        m.TankCalcSill(st, p, k, 1) = 9.0 + 0.1 * (k - 1);
        m.TankCalcBL(st, p, k, 1) = 0.3f;
        m.TankCalcDL(st, p, k, 1) = 0.3f;
    }
    m.TankCalcKind(st, p, nT, 1) = kOutletTankWeir;
    m.TankCalcSill(st, p, nT, 1) = 11.0;
    m.TankCalcKind(st, p, nT + 1, 1) = kOutletRectWeir;
    m.TankCalcSill(st, p, nT + 1, 1) = 13.0;
    m.TankCalcBL(st, p, nT + 1, 1) = 5.0f;
    // the regulating pond: its outlet, the weir from the tank, its spillway
    m.OutletFacilityCount(st, p) = static_cast<int16_t>(nP);
    m.OutletRtShape(st, p, 1, 1) = kOutletRectOrifice;
    m.OutletRtBL(st, p, 1, 1) = 0.3f;
    m.OutletRtDL(st, p, 1, 1) = 0.3f;
    m.OutletRtLevel(st, p, 1, 1) = 10.0;
    m.OutletRtShape(st, p, 2, 1) = kOutletTankWeir;
    m.OutletRtShape(st, p, 3, 1) = kOutletRectOrifice;
    m.OutletRtBL(st, p, 3, 1) = 5.0f;
    m.OutletRtDL(st, p, 3, 1) = 0.5f;
    m.OutletEntryLevel(st, p, nP + 1) = 12.0;
    m.HydroFileFacilityOut(st, p, 1) = kYesCode;
    m.HydroFileFacilityOut(st, p, 2) = kNoCode;
    m.HydroFileFacilityOut(st, p, 3) = kYesCode;

    // The first dimension has to hold the larger of the two tanks' highest rows, nT + 5 and nP +
    // 2: 7 against 4 by default.
    m.RoutingResultTable.redim({std::max(nT + 5, nP + 2), steps + 1, 2});
    m.ResLevel.redim({steps + 1, 2});
    m.ResArea.redim({steps + 1, 2});
    m.ResStorage.redim({steps + 1, 2});
    m.CaseVMax.growLast(2);
    m.CaseHMax.growLast(2);
    m.TankReturnSeries.growLast(steps + 1);
    m.TankOverflowSeries.growLast(steps + 1);
    // Falls by 1 per step from half at top, and is 0 from half steps away: triangle(15, 12, 10) =
    // 7.
    auto triangle = [](int i, int top, int half) { return std::max(0, half - std::abs(i - top)); };
    double vTank = 0, vPond = 0;
    for (int i = 1; i <= steps; ++i) {
        const double qi = m.PondInflowSeries(st, p, i);
        // An inflow of 1.5 splits into 0.3 and 1.2; one of 0.2 leaves the weir at 0.
        const double orifice = std::min(qi, 0.3), weir = std::max(qi - 0.3, 0.0);
        m.RoutingResultTable(1, i, kTank) = orifice;
        m.RoutingResultTable(nT, i, kTank) = weir;
        m.RoutingResultTable(nT + 2, i, kTank) = orifice + weir;
        m.RoutingResultTable(nT + 3, i, kTank) = orifice;
        m.RoutingResultTable(nT + 5, i, kTank) = orifice + weir;
        m.TankOverflowSeries(st, p, i) = weir;
        m.TankReturnSeries(st, p, i) = i >= 22 && i <= 25 ? 0.01 : 0.0;
        const double v1 = 40.0 * triangle(i, f.tankPeak, 10);
        m.ResStorage(i, kTank) = v1;
        m.ResLevel(i, kTank) = 9.0 + v1 / 200;
        m.ResArea(i, kTank) = 200;
        // Peak 0 needs its own case, since a triangle about step 0 would still give 25 x 7 = 175
        // at step 1.
        const double v2 = f.pondPeak == 0 ? 0.0 : 25.0 * triangle(i, f.pondPeak, 8);
        m.ResStorage(i, kPond) = v2;
        m.ResLevel(i, kPond) = 10.0 + v2 / 1000;
        m.ResArea(i, kPond) = 1000 + v2;
        m.RoutingResultTable(1, i, kPond) = v2 > 0 ? 0.02 : 0.0;
        m.RoutingResultTable(nP + 2, i, kPond) = m.RoutingResultTable(1, i, kPond);
        vTank = std::max(vTank, v1);
        vPond = std::max(vPond, v2);
    }
    m.CaseVMax(st, p, kTank) = vTank;
    // Same formula as the step levels, so the maximum equals the peak row's level exactly: storage
    // 400 gives 11.0.
    m.CaseHMax(st, p, kTank) = 9.0 + vTank / 200;
    m.CaseVMax(st, p, kPond) = vPond;
    m.CaseHMax(st, p, kPond) = 10.0 + vPond / 1000;
}

}  // namespace kelvo::testing
