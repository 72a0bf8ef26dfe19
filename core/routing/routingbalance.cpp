// The physical check of a routed pond (CheckRoutingBalance).
#include "core/routing/routingbalance.h"

#include <algorithm>
#include <cmath>

#include "core/routing/stepdischarge.h"
#include "core/vb/units.h"
#include "core/vb/vbformat.h"

namespace kelvo {

namespace {

constexpr double kNegativeFlow = -1e-9;     // m3/s: a discharge below this is negative
constexpr double kPeakSlack = 1e-4;         // m3/s: the last digit of a rounded discharge
constexpr double kBalanceFloor = 1e-6;      // m3: a misfit this small closes any balance

// Routed steps of case c: 1..CaseStepCount, within every table the check reads.
int32_t RoutedSteps(const Model& m, int c)
{
    const int st = m.CurStage, p = m.CurPond;
    int32_t steps = m.CaseStepCount.inBounds({st, p, c}) ? m.CaseStepCount(st, p, c) : 0;
    steps = std::min({steps, m.ResStorage.ubound(1), m.ResLevel.ubound(1), m.RoutingResultTable.ubound(2),
                      m.PondInflowSeries.ubound(3)});
    return std::max<int32_t>(steps, 0);
}

// The time of step k (min), as the result tables print it.
std::string StepMinutes(const Model& m, int32_t k)
{
    return VbFormat(static_cast<double>(m.RoutingResultStep) * (k - 1), "#,##0.0");
}

std::string Volume(double v) { return VbFormat(v, "#,##0.0"); }

// The case holds only gates, weirs and infiltration facilities, whose discharge rises with the
// level: its outflow can never pass its inflow's peak.
bool OutflowFollowsLevel(const Model& m, int c)
{
    const int st = m.CurStage, p = m.CurPond;
    if (PeakCutActive(m) || PeakCutStorageFormula2(m)) return false;
    if (m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence(st, p) == kYesCode) return false;
    const int n = m.OutletFacilityCount(st, p);
    for (int f = 1; f <= n + 1; ++f) {
        const int16_t kind = m.OutletRtShape(st, p, f, c);
        if (kind == kOutletPump || kind == kOutletConstInfil || kind == kOutletBottom || kind == kOutletTankWeir) return false;
    }
    return true;
}

}  // namespace

CaseBalance RoutedCaseBalance(const Model& m, int c)
{
    const int st = m.CurStage, p = m.CurPond;
    const int n = m.OutletFacilityCount(st, p);
    const int32_t steps = RoutedSteps(m, c);
    CaseBalance b;
    if (steps < 2 || n + 2 > m.RoutingResultTable.ubound(1)) return b;
    const double seconds = static_cast<double>(m.DeltaT) * units::kSecondsPerMinute;
    const bool ownStep = PeakCutStorageFormula2(m);
    auto in = [&](int32_t k) { return PeakCutInflow(m, m.PondInflowSeries(st, p, k)); };
    auto out = [&](int32_t k) { return m.RoutingResultTable(n + 2, k, c); };
    const double hwl = m.PondHWL(st, p);
    for (int32_t k = 2; k <= steps; ++k) {
        const double stepIn = ownStep ? in(k) * seconds : (in(k - 1) + in(k)) / 2 * seconds;
        const double stepOut = ownStep ? out(k) * seconds : (out(k - 1) + out(k)) / 2 * seconds;
        b.inflow += stepIn;
        b.outflow += stepOut;
        // A step held at the HWL keeps the top volume whatever the step's flows give, and a step
        // that drains the pond ends empty: what the jump of the spillway to the flood's flow, or of
        // the outflow to none, leaves over within the step is their own account.
        const bool emptied = m.ResStorage(k, c) == 0.0 && m.ResStorage(k - 1, c) > 0.0;
        if (m.ResLevel(k, c) >= hwl || emptied) b.held += stepIn - stepOut - (m.ResStorage(k, c) - m.ResStorage(k - 1, c));
    }
    b.stored = m.ResStorage(steps, c) - m.ResStorage(1, c);
    return b;
}

std::optional<std::string> RoutedCaseFault(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    if (m.PondKind(st, p) != kPondKindSingle || m.PondType(st, p) >= kPondTypeLateralStorage) return std::nullopt;
    if (m.SectionCaseCount(st, p) <= 0 || c < 1 || c > m.CaseStepCount.ubound(3)) return std::nullopt;
    const int16_t facilityClass = m.PondFacilityClass(st, p);
    if ((facilityClass == kFacilityClassInfilType || facilityClass == kFacilityClassMixed) &&
        m.GuidelineInfiltration == kGuidelineSheet && m.RoutingOption == kRoutingDirect) {
        return std::nullopt;  // the basin infiltration models keep no pond storage of this kind
    }
    const int n = m.OutletFacilityCount(st, p);
    const int32_t steps = RoutedSteps(m, c);
    if (steps < 1 || n + 5 > m.RoutingResultTable.ubound(1)) return std::nullopt;
    double peakIn = 0, peakOut = 0;
    for (int32_t k = 1; k <= steps; ++k) {
        bool finite = std::isfinite(m.ResLevel(k, c)) && std::isfinite(m.ResStorage(k, c));
        for (int col = 1; col <= n + 5; ++col) finite = finite && std::isfinite(m.RoutingResultTable(col, k, c));
        if (!finite) return kResultNotFiniteAt1 + StepMinutes(m, k) + kResultNotFiniteAt2;
        bool negative = m.ResStorage(k, c) < 0;
        for (int col = 1; col <= n + 5; ++col) {
            if (col != n + 3) negative = negative || m.RoutingResultTable(col, k, c) < kNegativeFlow;
        }
        if (negative) return kNegativeDischarge1 + StepMinutes(m, k) + kNegativeDischarge2;
        peakIn = std::max(peakIn, PeakCutInflow(m, m.PondInflowSeries(st, p, k)));
        peakOut = std::max(peakOut, m.RoutingResultTable(n + 2, k, c));
    }
    const CaseBalance b = RoutedCaseBalance(m, c);
    if (!std::isfinite(b.misfit()) || std::fabs(b.misfit()) > kBalanceTolerance * std::fabs(b.inflow) + kBalanceFloor) {
        return kBalanceMisfit1 + Volume(b.inflow) + kBalanceMisfit2 + Volume(b.outflow) + kBalanceMisfit3 +
               Volume(b.stored) + kBalanceMisfit4 + Volume(b.misfit()) + kBalanceMisfit5;
    }
    if (OutflowFollowsLevel(m, c) && peakOut > peakIn * (1 + kBalanceTolerance) + kPeakSlack) {
        return kPeakAboveInflow1 + VbFormat(peakOut, "#,##0.0000") + kPeakAboveInflow2 + VbFormat(peakIn, "#,##0.0000") +
               kPeakAboveInflow3;
    }
    return std::nullopt;
}

std::string RoutedCaseFaultMessage(const Model& m, const std::string& fault)
{
    const std::string lineBreak = "\r\n";
    return kRoutingFailedHead1 + std::to_string(m.CurSectionCase) + kRoutingFailedHead2 + lineBreak + fault + lineBreak +
           kRoutingFailedLine2 + lineBreak + kRoutingReview;
}

}  // namespace kelvo
