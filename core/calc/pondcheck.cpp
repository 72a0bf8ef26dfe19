// The check of a pond's data before it is calculated: the collector and the driver.
#include "core/calc/pondcheck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/files/resultfile.h"
#include "core/model/networkshape.h"
#include "core/model/rangetext.h"
#include "core/vb/units.h"
#include "core/vb/vbformat.h"

namespace kelvo {

namespace {

std::string FieldName(std::string_view where, std::string_view caption, int row)
{
    std::string name(where);
    name += caption;
    if (row > 0) name += " (" + std::to_string(row) + "行目)";
    return name;
}

// The one-step bound of a pond's outflow: what flowed in at most (`in`) plus what its largest
// storage (`stored`) can release within one step of `seconds`, twice over for the step's mean of
// two outflows. An outflow `out` beyond it, past a rounding of kOutflowTolerance, is the fault
// named by `where` ("ケース2の", "流入槽の", "" for a lateral pond).
std::optional<PondFault> OutflowBeyondBound(int st, int p, const std::string& where, double out, double in,
                                            double stored, double seconds)
{
    const double bound = in + 2 * stored / seconds;
    if (out > bound + kOutflowTolerance * (1 + bound)) return PondFault{st, p, where + kPondOutflowField, kPondOutflowBeyondInflow};
    return std::nullopt;
}

// The fixed amount (m3/s) a rate infiltration of the outlet sheet passes whatever water the pond
// holds: a constant infiltration's C1, the simple sheet's trench's length times its rate a metre
// (the head term comes on top); 0 for every other facility.
double FixedInfiltration(const Model& m, int st, int p, int e, int c)
{
    const int16_t kind = m.OutletShape.get(st, p, e, c);
    if (kind == kOutletConstInfil) return m.OutletC1.get(st, p, e, c);
    if (kind == kOutletTrench && m.GuidelineInfiltration == kGuidelineSimpleSheet)
        return m.OutletLenN.get(st, p, e, c) * m.OutletC1.get(st, p, e, c);
    return 0.0;
}

// The facility of case c whose fixed infiltration alone passes more than the pond's peak inflow
// `peak`, as the fault that names it: the pond then never holds the water that amount takes, and
// the calculation refuses its outflow (OutflowBeyondBound). Nothing when no facility does.
std::optional<PondFault> InfiltrationBeyondInflow(const Model& m, int st, int p, int c, const std::string& where, double peak)
{
    const int n = std::min<int>(m.OutletFacilityCount.get(st, p), kOutletSlots - 1);  // the spillway row apart
    for (int e = 1; e <= n; ++e) {
        const double fixed = FixedInfiltration(m, st, p, e, c);
        if (!(fixed > peak * (1 + kOutflowTolerance) + kOutflowTolerance)) continue;
        return PondFault{st, p, where + kFacilityWord + std::to_string(e) + kCaseWord2 + kInfiltrationAmountField,
                         kInfiltrationBeyondInflow1 + VbFormat(fixed, "#,##0.0000") + kInfiltrationBeyondInflow2 +
                             VbFormat(peak, "#,##0.0000") + kInfiltrationBeyondInflow3};
    }
    return std::nullopt;
}

// m: how far a sill may stand below the pond's floor and still count as at it (half the millimetre
// the levels are kept to)
constexpr double kSillBelowFloorSlack = 0.0005;

// The first orifice or weir of case c (the spillway apart) whose sill stands below the pond's floor,
// the first level of its level table: from the first step it would pass water as if the pond stood
// over it to that depth, and the routing lets it go no more than the pond receives, so the pond
// holds nothing and no number of the run is one to sign. Nothing when every sill stands at or above
// the floor.
bool SillBelowFloor(const Model& m, int st, int p, int c)
{
    if (!(m.HvUsedH.ubound(3) >= 1)) return false;
    const double floor = m.HvUsedH.get(st, p, 1);
    const int n = std::min<int>(m.OutletFacilityCount.get(st, p), kOutletSlots - 1);
    // the sheet as entered (the routing copy's levels are the routing's, moved by its searches)
    for (int k = 1; k <= n; ++k) {
        if (IsOrificeOrWeirKind(m.OutletShape.get(st, p, k, c)) && m.OutletSill.get(st, p, k) < floor - kSillBelowFloorSlack)
            return true;
    }
    return false;
}

}  // namespace

// A finite value outside the range is told the field's message with the range where the message
// leaves a bound unsaid (RefusalNamingRange).
bool PondCheck::range(double value, const FieldRange& field, std::string_view where, int row)
{
    if (fault_) return true;
    if (field.holds(value)) return true;
    return fail(FieldName(where, field.caption, row),
                std::isfinite(value) ? RefusalNamingRange(field) : kValueNotFinite);
}

bool PondCheck::code(int value, std::initializer_list<int> codes, std::string_view caption, std::string_view where)
{
    if (fault_) return true;
    if (std::find(codes.begin(), codes.end(), value) != codes.end()) return true;
    return fail(FieldName(where, caption, 0), kCodeOutsideSet + " (" + std::to_string(value) + ")");
}

bool PondCheck::finite(double value, std::string_view caption, std::string_view where, int row)
{
    if (fault_) return true;
    if (std::isfinite(value)) return true;
    return fail(FieldName(where, caption, row), kValueNotFinite);
}

bool PondCheck::fail(std::string field, std::string message)
{
    if (!fault_) fault_ = PondFault{st, p, std::move(field), std::move(message)};
    return false;
}

std::optional<PondFault> CheckPondData(const Model& m, int st, int p)
{
    PondCheck c(m, st, p);
    if (!NetworkShapeFits(m) || !(st >= 1 && st <= m.stageBound() && p >= 1 && p <= m.PondsPerStage(st))) {
        c.fail(kNetworkShapeField, kNetworkShapeFault);
        return c.fault();
    }
    CheckRainAndRunoff(c);
    CheckPondKindAndLevels(c);
    CheckOutletFacilities(c);
    CheckRiverSectionAndNetwork(c);
    const int16_t type = m.PondType.get(st, p);
    if (c.ok() && m.ProductMode == kProductLateral && type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant)
        CheckLateralPond(c);
    return c.fault();
}

std::optional<PondFault> CheckPondResults(const Model& m, int st, int p)
{
    std::optional<PondFault> fault;
    // elements 1..last of a table's last index, for this pond
    auto scan = [&](const auto& table, int last, const char* caption) {
        if (fault) return;
        last = std::min(last, table.ubound(3));
        for (int k = 1; k <= last; ++k)
            if (!std::isfinite(table.get(st, p, k))) {
                fault = PondFault{st, p, caption, kResultNotFinite};
                return;
            }
    };
    // the same for a step series, read as one run
    auto scanSteps = [&](const auto& series, int last, const char* caption) {
        if (fault) return;
        const auto run = series.getRun(std::min(last, series.ubound(3)), st, p);
        if (!std::all_of(run.begin(), run.end(), [](double v) { return std::isfinite(v); }))
            fault = PondFault{st, p, caption, kResultNotFinite};
    };
    const int cases = m.CaseQoMax.ubound(3);
    scan(m.CaseQoMax, cases, "最大放流量");
    scan(m.CaseQohorMax, cases, "施設からの最大放流量");
    scan(m.CaseQsMax, cases, "最大浸透量");
    scan(m.CaseHMax, cases, "最大水位");
    scan(m.CaseFMax, cases, "最大水面積");
    scan(m.CaseVMax, cases, "最大貯留量");
    const int steps = m.PondStepCount.get(st, p);
    scanSteps(m.InflowFlows, steps, "流入量");
    scanSteps(m.UpstreamOutflow, steps, "放流量");
    if (m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence.get(st, p) == kYesCode)
        scanSteps(m.RiverLevelAtStep, steps, "河川水位");
    if (!fault && !std::isfinite(m.PeakInflow.get(st, p))) fault = PondFault{st, p, "最大流入量", kResultNotFinite};
    if (!fault) fault = LateralOutflowBeyondInflow(m, st, p);
    if (!fault) fault = PondOutflowBeyondInflow(m, st, p);
    return fault;
}

std::optional<PondFault> PondOutflowBeyondInflow(const Model& m, int st, int p)
{
    const int16_t type = m.PondType.get(st, p);
    if (m.ProductMode == kProductLateral && type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant) return std::nullopt;
    const double seconds = m.DeltaT * units::kSecondsPerMinute;
    if (!(seconds > 0)) return std::nullopt;
    // What flowed in: the peak and the whole volume of the combined inflow series.
    const int steps = std::min(m.PondStepCount.get(st, p), m.PondInflowSeries.ubound(3));
    const std::vector<double> inflow = m.PondInflowSeries.getRun(steps, st, p);
    double peak = m.PeakInflow.get(st, p), volume = 0;
    for (int k = 1; k <= steps; ++k) {
        const double q = inflow[static_cast<std::size_t>(k)];
        peak = std::max(peak, q);
        if (k > 1) volume += (inflow[static_cast<std::size_t>(k - 1)] + q) / 2 * seconds;
    }
    // the last decimal of a flow of four, every step, and single precision's share of the whole
    const double volumeSlack = kOutflowTolerance * (seconds * std::max(steps, 1) + volume);
    const bool twoTank = m.PondKind.get(st, p) == kPondKindTwoTank;
    const int cases = std::min({m.CaseQoMax.ubound(3), m.CaseVMax.ubound(3), twoTank ? int{kRegulatingPondIndex} : m.CaseVMax.ubound(3)});
    // the storage the outflow may draw on: a case's own, or both tanks' of a two-tank pond
    double tanks = 0;
    if (twoTank)
        for (int t = 1; t <= cases; ++t) tanks += std::max(0.0, m.CaseVMax.get(st, p, t));
    auto where = [&](int c) {
        if (twoTank) return c == kInflowTankIndex ? kInflowTankWord : kRegulatingPondWord;
        return kCaseWord1 + std::to_string(c) + kCaseWord2;
    };
    for (int c = 1; c <= cases; ++c) {
        if (!twoTank && c <= m.SectionCaseCount.get(st, p) && SillBelowFloor(m, st, p, c)) return PondFault{st, p, where(c) + kPondOutflowField, kPondSillBelowFloor};
        const double stored = m.CaseVMax.get(st, p, c);
        // the water below a raised lowest sill that the case starts with came in before the run
        const double held = m.ResStorage.inBounds({1, c}) ? std::max(0.0, m.ResStorage.get(1, c)) : 0.0;
        if (stored - held > volume + volumeSlack) return PondFault{st, p, where(c) + kPondVolumeField, kPondVolumeBeyondInflow};
        double out = m.CaseQoMax.get(st, p, c);
        if (c <= m.CaseQohorMax.ubound(3)) out = std::max(out, m.CaseQohorMax.get(st, p, c));
        if (c <= m.CaseQsMax.ubound(3)) out = std::max(out, m.CaseQsMax.get(st, p, c));
        if (auto fault = OutflowBeyondBound(st, p, where(c), out, peak, twoTank ? tanks : std::max(0.0, stored), seconds)) {
            // a fixed infiltration above the peak inflow is the value to change
            if (!twoTank)
                if (auto named = InfiltrationBeyondInflow(m, st, p, c, where(c), peak)) return named;
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<PondFault> LateralOutflowBeyondInflow(const Model& m, int st, int p)
{
    const int16_t type = m.PondType.get(st, p);
    if (m.ProductMode != kProductLateral || type < kPondTypeLateralStorage || type > kPondTypeLateralVariant) return std::nullopt;
    const double seconds = m.DeltaT * units::kSecondsPerMinute;
    if (!(seconds > 0)) return std::nullopt;
    // What reaches the pond at most: the larger of the channel's inflow peak and the weir's overflow
    // peak; each outlet's peak against the one-step bound of the storage behind it.
    const double in = std::max(m.PeakInflow.get(st, p), m.OverflowSumMax.get(st, p));
    const int weirs = std::min(m.LatOutletQMax.ubound(3), m.CaseVMax.ubound(3));
    for (int w = 1; w <= weirs; ++w)
        if (auto fault = OutflowBeyondBound(st, p, "", m.LatOutletQMax.get(st, p, w), in, m.CaseVMax.get(st, p, w), seconds))
            return fault;
    return std::nullopt;
}

std::string PondFaultText(const Model& m, const PondFault& fault, const std::string& head)
{
    return PondName(m, fault.stage, fault.pond) + head + kPondFaultLineBreak + fault.field + kPondFieldSeparator +
           fault.message;
}

std::string PondFaultsText(const Model& m, const std::vector<PondFault>& faults, const std::string& head)
{
    std::string text;
    for (std::size_t k = 0; k < faults.size() && k < kShownPondFaults; ++k) {
        if (k > 0) text += kPondFaultLineBreak + kPondFaultLineBreak;
        text += PondFaultText(m, faults[k], head);
    }
    if (faults.size() > kShownPondFaults)
        text += kPondFaultLineBreak + kPondFaultLineBreak + kMoreFaultsText1 +
                std::to_string(faults.size() - kShownPondFaults) + kMoreFaultsText2;
    return text;
}

}  // namespace kelvo
