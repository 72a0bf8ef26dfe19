// Basin zone and infiltration-facility totals of a pond, recomputed from its basin rows.
#include "core/routing/routingsummary.h"

#include <algorithm>
#include <cstdint>

#include "core/model/pondclear.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kHaToMmPerM3 = 10.0;           // m3/hr over ha x 10 gives mm/hr

// The three products of one facility kind of a row.
struct FacilityProducts {
    double qn = 0;    // design infiltration (m3/hr)
    double voids = 0; // void storage (m3)
    double qh = 0;    // design infiltration x design head
};

// InfilTableKind 1: QN = Round5001To3(Q N), void = Round5001To3(unit void N) and
// QH = Round5001To3(N Q head), from the unrounded Q N.
FacilityProducts FromUnitRates(double q, double n, double unitVoid, double head)
{
    return FacilityProducts{Round5001To3(q * n), Round5001To3(unitVoid * n), Round5001To3(n * q * head)};
}

// InfilTableKind 2: QN and the void storage as entered; QH = QN head, not rounded.
FacilityProducts FromAmounts(double qn, double voids, double head) { return FacilityProducts{qn, voids, qn * head}; }

void ClearTotals(Model& m, int st, int p)
{
    ClearBasinTotals(m, st, p,
                     kClearZoneSums | kClearInfilQuantities | kClearInfilProducts | kClearInfilQNTotal |
                         kClearFacilityVoid | kClearInfilQ);
}

// The facilities of one row of the infiltration-treated zone: the row's products, totals and mean
// head, and their share of the pond totals. Rows of another table kind add nothing.
void AddRowFacilities(Model& m, int st, int p, int row)
{
    const int16_t kind = m.InfilTableKind(st, p);
    FacilityProducts basins, trench, pavement;
    if (kind == kInfilTableUnitRates) {
        m.BasinInfilNTrench(st, p) += m.BasinRowNTrench(st, p, row);
        m.BasinInfilNBasins(st, p) += m.BasinRowNBasins(st, p, row);
        m.BasinInfilNPavement(st, p) += m.BasinRowNPavement(st, p, row);
        basins = FromUnitRates(m.BasinRowQBasins(st, p, row), m.BasinRowNBasins(st, p, row),
                               m.BasinRowUnitVoidBasins(st, p, row), m.BasinRowHeadBasins(st, p, row));
        trench = FromUnitRates(m.BasinRowQTrench(st, p, row), m.BasinRowNTrench(st, p, row),
                               m.BasinRowUnitVoidTrench(st, p, row), m.BasinRowHeadTrench(st, p, row));
        pavement = FromUnitRates(m.BasinRowQPavement(st, p, row), m.BasinRowNPavement(st, p, row),
                                 m.BasinRowUnitVoidPavement(st, p, row), m.BasinRowHeadPavement(st, p, row));
        m.BasinRowQNBasins(st, p, row) = basins.qn;
        m.BasinRowQNTrench(st, p, row) = trench.qn;
        m.BasinRowQNPavement(st, p, row) = pavement.qn;
        m.BasinRowVoidBasins(st, p, row) = basins.voids;
        m.BasinRowVoidTrench(st, p, row) = trench.voids;
        m.BasinRowVoidPavement(st, p, row) = pavement.voids;
    } else if (kind == kInfilTableAmounts) {
        basins = FromAmounts(m.BasinRowQNBasins(st, p, row), m.BasinRowVoidBasins(st, p, row),
                             m.BasinRowHeadBasins(st, p, row));
        trench = FromAmounts(m.BasinRowQNTrench(st, p, row), m.BasinRowVoidTrench(st, p, row),
                             m.BasinRowHeadTrench(st, p, row));
        pavement = FromAmounts(m.BasinRowQNPavement(st, p, row), m.BasinRowVoidPavement(st, p, row),
                               m.BasinRowHeadPavement(st, p, row));
    } else {
        return;
    }
    m.BasinRowQHBasins(st, p, row) = basins.qh;
    m.BasinRowQHTrench(st, p, row) = trench.qh;
    m.BasinRowQHPavement(st, p, row) = pavement.qh;

    m.BasinRowQNTotal(st, p, row) = basins.qn + trench.qn + pavement.qn;
    m.BasinRowVoidFacilities(st, p, row) = basins.voids + trench.voids + pavement.voids;
    m.BasinInfilQNBasins(st, p) += basins.qn;
    m.BasinInfilQNTrench(st, p) += trench.qn;
    m.BasinInfilQNPavement(st, p) += pavement.qn;
    m.BasinVoidBasinsTotal(st, p) += basins.voids;
    m.BasinVoidTrenchTotal(st, p) += trench.voids;
    m.BasinVoidPavementTotal(st, p) += pavement.voids;
    m.BasinRowQHTotal(st, p, row) = basins.qh + trench.qh + pavement.qh;
    // row mean head = Round5001To3(QH total / QN total), only for a row that infiltrates
    if (m.BasinRowQNTotal(st, p, row) > 0.0)
        m.BasinRowMeanHead(st, p, row) = Round5001To3(m.BasinRowQHTotal(st, p, row) / m.BasinRowQNTotal(st, p, row));
    m.BasinQHTotal(st, p) += m.BasinRowQHTotal(st, p, row);
}

// Zone areas and area-weighted coefficient sums (held in the single-precision coefficient fields
// until they are divided), and the facilities of the infiltration-treated rows.
void AddRows(Model& m, int st, int p)
{
    const int rows = std::min<int>(m.BasinRowCount(st, p), m.BasinRowZone.ubound(3));
    for (int row = 1; row <= rows; ++row) {
        const double area = m.BasinRowArea(st, p, row);
        const double weighted = area * static_cast<double>(m.BasinRowCoef(st, p, row));
        const int16_t zone = m.BasinRowZone(st, p, row);
        if (zone == kBasinZoneDirect) {
            m.AreaDirectZone(st, p) += area;
            m.CoefDirectZone(st, p) = static_cast<float>(m.CoefDirectZone(st, p) + weighted);
        } else if (zone == kBasinZoneInfil) {
            m.AreaInfilZone(st, p) += area;
            m.CoefInfilZone(st, p) = static_cast<float>(m.CoefInfilZone(st, p) + weighted);
            AddRowFacilities(m, st, p, row);
        }
    }
}

// Areas, runoff coefficients (Round5To3), facility totals, mean head (Round5001To3), infiltration intensity Fc
// (Round5To3, mm/hr) and design infiltration rate (m3/s at the flow resolution).
void PondTotals(Model& m, int st, int p)
{
    m.AreaTotal(st, p) = m.AreaInfilZone(st, p) + m.AreaDirectZone(st, p);
    if (m.AreaTotal(st, p) != 0.0) {
        // from the two area-weighted sums before they are divided
        const double weighted = static_cast<double>(m.CoefInfilZone(st, p)) + m.CoefDirectZone(st, p);
        m.CoefTotal(st, p) = static_cast<float>(Round5To3(weighted / m.AreaTotal(st, p)));
    }
    if (m.AreaInfilZone(st, p) != 0.0)
        m.CoefInfilZone(st, p) = static_cast<float>(Round5To3(m.CoefInfilZone(st, p) / m.AreaInfilZone(st, p)));
    if (m.AreaDirectZone(st, p) != 0.0)
        m.CoefDirectZone(st, p) = static_cast<float>(Round5To3(m.CoefDirectZone(st, p) / m.AreaDirectZone(st, p)));

    m.BasinInfilQNTotal(st, p) = m.BasinInfilQNTrench(st, p) + m.BasinInfilQNBasins(st, p) + m.BasinInfilQNPavement(st, p);
    m.BasinVoidFacilitiesTotal(st, p) =
        m.BasinVoidBasinsTotal(st, p) + m.BasinVoidTrenchTotal(st, p) + m.BasinVoidPavementTotal(st, p);
    // mean design head of the merged facility = Round5001To3(QH total / QN total)
    if (m.BasinVoidFacilitiesTotal(st, p) > 0.0 && m.BasinInfilQNTotal(st, p) != 0.0)
        m.BasinMeanHead(st, p) = Round5001To3(m.BasinQHTotal(st, p) / m.BasinInfilQNTotal(st, p));
    // Fc (mm/hr) = Round5To3(QN total (m3/hr) / (infiltration-zone area (ha) x 10))
    if (m.AreaInfilZone(st, p) != 0.0)
        m.BasinInfilFc(st, p) = Round5To3(m.BasinInfilQNTotal(st, p) / (m.AreaInfilZone(st, p) * kHaToMmPerM3));
    // BasinInfilQ = Int(QN total / 3600 x FlowRoundFactor + 0.5) / FlowRoundFactor (m3/s)
    m.BasinInfilQ(st, p) = Round5(m.BasinInfilQNTotal(st, p) / units::kSecondsPerHour, m.FlowRoundFactor);
}

}  // namespace

void RoutingSummary(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    ClearTotals(m, st, p);
    // The modified RRL method keeps its areas and losses in the basin rows: nothing to total.
    if (m.RunoffMethod == kRunoffModifiedRrl) return;
    AddRows(m, st, p);
    PondTotals(m, st, p);
}

}  // namespace kelvo
