// The generator's runoff methods beside the rational formula (see projectgen_runoff.h).
#include "tests/generated/projectgen_runoff.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>

#include "core/calc/basintotals.h"
#include "core/calc/rrlcurve.h"
#include "core/files/pitch.h"
#include "core/model/projectvalues.h"
#include "tests/generated/projectgen.h"
#include "tests/routing/dice.h"

namespace kelvo::generated {

namespace {

// The runoff family's dice: the seed's own, shifted apart from the other families' streams.
constexpr uint64_t kRunoffSalt = 0x52554E4F4646ull;
constexpr double kTriangularShare = 0.15;  // of the projects where a method applies
constexpr double kRrlShare = 0.20;
constexpr float kTriangularPitch = 10;     // min: the pitch the triangular method calculates at
constexpr int kTriangularTensMax = 6;      // its arrival times are 10, 20, .. 60 min
constexpr float kTriangularTens = 10;      // min
constexpr int kRrlBandsMax = 49;           // equal-arrival-time bands the RRL screens take at most
constexpr double kAreaUnit = 0.001;        // ha: the RRL screen's area columns
constexpr double kLossUnit = 0.01;         // mm, mm/hr: its loss columns
// The S~Q constants the runoff-conditions screen starts from, which users often keep.
constexpr float kDefaultK = 0.522f, kDefaultN = 0.7f, kDefaultS1Full = 7;
constexpr int kSurfaceRowsMax = 3;         // user (Q, S2) rows drawn at most

float Rounded(double v, double unit)
{
    const volatile float narrowed = static_cast<float>(std::round(v / unit) * unit);
    return narrowed;
}

// The RRL rows of a pond: its land-use rows (or its one row), each split into impervious and
// pervious parts around the pond's runoff coefficient; the infiltration-type pond's rows are of
// the indirect zone, with depression storage on both parts (the only class whose rows may be).
void DrawRrlRows(fixture::Dice& later, PondPlan& p)
{
    const std::vector<double> areas = p.useHa.empty() ? std::vector<double>{p.basinHa} : p.useHa;
    const bool indirect = p.kind == PondKind::Infiltration;
    for (double ha : areas) {
        RrlRowPlan row;
        row.zone = indirect ? kBasinZoneInfil : kBasinZoneDirect;
        // whole thousandths of a hectare, so that the parts add up to the row as the screen checks
        const long long total = std::max(std::llround(ha / kAreaUnit), 1LL);
        const double share = std::clamp(p.coefficient + later.real(-0.2, 0.1), 0.1, 0.95);
        const long long imp = std::clamp(std::llround(static_cast<double>(total) * share), 0LL, total);
        const long long perv = total - imp;
        row.area = static_cast<double>(total) * kAreaUnit;
        row.fcDirect = Rounded(later.real(5, 40), kLossUnit);
        if (indirect) {
            const long long impDep = std::llround(static_cast<double>(imp) * later.real(0.2, 0.8));
            const long long pervDep = std::llround(static_cast<double>(perv) * later.real(0.2, 0.8));
            row.impDirect = static_cast<double>(imp - impDep) * kAreaUnit;
            row.impDepression = static_cast<double>(impDep) * kAreaUnit;
            row.di = Rounded(later.real(1, 5), kLossUnit);
            row.pervDirect = static_cast<double>(perv - pervDep) * kAreaUnit;
            row.pervDepression = static_cast<double>(pervDep) * kAreaUnit;
            row.dp = Rounded(later.real(5, 30), kLossUnit);
            row.fcDepression = Rounded(later.real(5, 40), kLossUnit);
        } else {
            row.impDirect = static_cast<double>(imp) * kAreaUnit;
            row.pervDirect = static_cast<double>(perv) * kAreaUnit;
        }
        p.rrl.rows.push_back(row);
    }
}

// The arrival time of an RRL pond: a multiple of the pitch, at least one and at most
// kRrlBandsMax bands of it, near the drawn time.
float RrlArrival(float drawn, float dt)
{
    const int bands = std::clamp(static_cast<int>(std::lround(drawn / dt)), 1, kRrlBandsMax);
    for (int b = bands; b > 1; --b) {
        const float t = Rounded(b * static_cast<double>(dt), dt >= 1 ? 1.0 : 0.1);
        if (IsNotMultiple(t, dt) == 0 && t / dt <= kRrlBandsMax) return t;
    }
    return dt;
}

void DrawRrlPond(fixture::Dice& later, float dt, PondPlan& p)
{
    DrawRrlRows(later, p);
    p.arrival = RrlArrival(p.arrival, dt);
    if (later.chance(0.3)) {
        p.rrl.k = kDefaultK;
        p.rrl.n = kDefaultN;
        p.rrl.s1Full = kDefaultS1Full;
    } else {
        p.rrl.k = Rounded(later.real(0.2, 1.5), 0.001);
        p.rrl.n = Rounded(later.real(0.5, 0.9), 0.01);
        p.rrl.s1Full = Rounded(later.real(2, 20), 0.1);
    }
    // surface storage rising with the outflow, so that the curve's S never falls as Q rises
    if (later.chance(0.3)) {
        const int rows = later.whole(1, kSurfaceRowsMax);
        float q = 0, s2 = 0;
        for (int r = 0; r < rows; ++r) {
            q = Rounded(q + later.real(10, 60), 1);
            s2 = Rounded(s2 + later.real(0.2, 3), 0.01);
            p.rrl.surface.emplace_back(q, s2);
        }
    }
    // the bands' areas: the basin's, spread unevenly over the bands
    double area = 0;
    for (const RrlRowPlan& row : p.rrl.rows) area += row.area;
    const int bands = static_cast<int>(std::lround(p.arrival / dt));
    for (int k = 0; k < bands; ++k)
        p.rrl.bands.push_back(std::max(Rounded(area / bands * later.real(0.3, 1.7), kAreaUnit), static_cast<float>(kAreaUnit)));
}

}  // namespace

void DrawRunoff(ProjectPlan& plan)
{
    fixture::Dice later(plan.seed ^ kRunoffSalt);
    // the Mie outlet standard takes the rational formula (the settings select it and leave the
    // other methods out)
    if (plan.outlets.mie) return;
    for (const auto& stage : plan.stages)
        for (const PondPlan& p : stage)
            if (p.kind == PondKind::TwoTank) return;
    const double method = later.real(0, 1);
    if (method < kTriangularShare) {
        plan.runoffMethod = kRunoffTriangular;
        // the pond's file is opened at the method's pitch, every pond under recorded rain; the
        // time to the next stage is a whole number of the pitch, as the calculation asks
        plan.deltaT = kTriangularPitch;
        plan.linkTime = Rounded(plan.linkTime, kTriangularPitch);
        for (auto& stage : plan.stages)
            for (PondPlan& p : stage) {
                p.rain = Rain::Recorded;
                p.arrival = kTriangularTens * static_cast<float>(later.whole(1, kTriangularTensMax));
            }
    } else if (method < kTriangularShare + kRrlShare) {
        plan.runoffMethod = kRunoffModifiedRrl;
        for (auto& stage : plan.stages)
            for (PondPlan& p : stage) DrawRrlPond(later, plan.deltaT, p);
    }
}

void FillRunoff(Model& m, int st, int p, const PondPlan& pond)
{
    const RrlPlan& rrl = pond.rrl;
    if (rrl.rows.empty()) return;
    // the RRL basin screen: its rows, the count and area of the rows, and none of the rational
    // formula's totals
    m.BasinRowCount(st, p) = static_cast<int16_t>(rrl.rows.size());
    double area = 0;
    for (std::size_t i = 0; i < rrl.rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const RrlRowPlan& row = rrl.rows[i];
        fixture::PutRrlBasinRow(m, st, p, r, row);
        m.BasinRowCoef(st, p, r) = 0;
        area += row.area;
    }
    // "次画面" empties the rows below the counted ones
    for (int r = static_cast<int>(rrl.rows.size()) + 1; r <= kBasinRowsMax; ++r) {
        m.BasinRowZone(st, p, r) = 0;
        m.BasinAreaName(st, p, r).clear();
        for (auto* t : {&m.BasinRowArea, &m.BasinRowQNBasins, &m.BasinRowQNTrench, &m.BasinRowQNPavement,
                        &m.BasinRowQNTotal, &m.BasinRowNBasins, &m.BasinRowNTrench, &m.BasinRowNPavement,
                        &m.BasinRowQBasins, &m.BasinRowQTrench, &m.BasinRowQPavement})
            (*t)(st, p, r) = 0;
    }
    m.AreaTotal(st, p) = area;
    m.CoefTotal(st, p) = 0;
    for (auto* t : {&m.AreaInfilZone, &m.AreaDirectZone, &m.BasinInfilNBasins, &m.BasinInfilNTrench,
                    &m.BasinInfilNPavement, &m.BasinInfilQNBasins, &m.BasinInfilQNTrench, &m.BasinInfilQNPavement,
                    &m.BasinVoidAreaTotal, &m.BasinVoidVolumeTotal, &m.BasinVoidStorage, &m.BasinInfilQ})
        (*t)(st, p) = 0;
    m.CoefInfilZone(st, p) = 0;
    m.CoefDirectZone(st, p) = 0;
    m.ArrivalTime(st, p) = pond.arrival;

    // the runoff conditions' screen: the constants, the user rows, the bands t / dt and their ends
    m.RrlK(st, p) = rrl.k;
    m.RrlN(st, p) = rrl.n;
    m.RrlS1Full(st, p) = rrl.s1Full;
    for (std::size_t i = 0; i < rrl.surface.size(); ++i) {
        m.RrlS2Q(st, p, static_cast<int>(i) + 1) = rrl.surface[i].first;
        m.RrlS2(st, p, static_cast<int>(i) + 1) = rrl.surface[i].second;
    }
    m.RrlS2Count(st, p) = static_cast<float>(CountRrlUserRows(m, st, p));
    m.RrlBandCount(st, p).set(m.ArrivalTime(st, p) / m.DeltaT);
    float time = 0;
    for (std::size_t k = 0; k < rrl.bands.size(); ++k) {
        time += m.DeltaT;
        m.RrlBandTime(st, p, static_cast<int>(k) + 1) = time;
        m.RrlBandArea(st, p, static_cast<int>(k) + 1) = rrl.bands[k];
    }
    StoreRrlCurve(m, st, p);
}

void RunoffDimensions(const ProjectPlan& plan, const PondPlan& pond, std::vector<std::string>& names)
{
    if (plan.runoffMethod == kRunoffTriangular) names.push_back("triangular unit hydrograph");
    if (plan.runoffMethod != kRunoffModifiedRrl) return;
    names.push_back("modified RRL");
    if (!pond.rrl.surface.empty()) names.push_back("RRL surface storage");
}

std::string DescribeRunoff(const ProjectPlan& plan, const PondPlan& pond)
{
    std::ostringstream out;
    if (plan.runoffMethod == kRunoffTriangular) out << ", triangular t " << pond.arrival << " min";
    if (plan.runoffMethod != kRunoffModifiedRrl || pond.rrl.rows.empty()) return out.str();
    out << ", RRL t " << pond.arrival << " min, " << pond.rrl.rows.size() << " rows (" << pond.rrl.rows[0].area
        << " ha: imp " << pond.rrl.rows[0].impDirect + pond.rrl.rows[0].impDepression << ", fc "
        << pond.rrl.rows[0].fcDirect << "), K " << pond.rrl.k << " N " << pond.rrl.n << " S1 " << pond.rrl.s1Full;
    for (const auto& [q, s2] : pond.rrl.surface) out << " (" << q << ", " << s2 << ")";
    out << ", " << pond.rrl.bands.size() << " bands";
    return out.str();
}

}  // namespace kelvo::generated
