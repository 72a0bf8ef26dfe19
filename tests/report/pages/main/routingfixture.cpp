// The small routed pond of the time-table page tests (see routingfixture.h).
#include "tests/report/pages/main/routingfixture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/model/modelalloc.h"
#include "report/print/printdispatch.h"

namespace kelvo::testing {

// Builds a routed pond from simple formulas instead of running the routing, so the expected table
// values can be worked out by hand. The counts go in first because ModelAlloc sizes the tables
// from them; the time series and the per-case result tables are then enlarged to the step count.
// Outlet data is written for all ponds of all stages, but inflow, rain and peaks only for pond (1,
// 1). The peaks are stored last and must agree with the series.
void FillRoutingFixture(Model& m, const RoutingFixture& f)
{
    m.StageCount = static_cast<float>(f.stages);
    m.MaxPondsPerStage = static_cast<int16_t>(f.ponds);
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 1;
    m.CurSectionCase = 1;
    m.AdoptedCase = static_cast<int16_t>(f.cases);
    m.PrintStage = 1;
    m.PrintPond = 1;
    m.LastPrintItem = 10;
    m.PrintEveryStage = 1;
    m.HeadingNumber = 6;
    m.DeltaT = f.deltaT;
    m.PrintPitch = f.printPitch;
    report::SetReportPitch(m);
    m.FlowFormat = "###0.000";
    m.FlowRoundFactor = 1000;
    m.LevelFormat = "##0.000";
    m.LevelDecimals = 3;
    m.OrificeCaseMode = kPrintEveryCase;
    m.CircularOrificeCalc = 2;
    const int n = f.facilities, steps = f.steps;
    m.PondInflowSeries.growLast(steps + 1);
    m.RainSeries.growLast(steps + 1);
    m.ResultStepCount = steps;
    m.RoutingResultStep = f.deltaT;
    m.PrintEndMinutes = f.deltaT * static_cast<float>(steps);
    // With 30 steps of 5 minutes both entries are 145, one step short of the end at 150; the cast
    // drops any fraction of a minute.
    m.PrintMinutes = {static_cast<int32_t>(f.deltaT * static_cast<float>(steps - 1)),
                      static_cast<int32_t>(f.deltaT * static_cast<float>(steps - 1))};
    // At least one case is kept even when f.cases is 0, because the result loops below still write
    // case 1.
    m.RoutingResultTable.redim({n + 5, steps + 1, std::max(f.cases, 1)});
    m.ResLevel.redim({steps + 1, std::max(f.cases, 1)});
    m.ResArea.redim({steps + 1, std::max(f.cases, 1)});
    m.ResStorage.redim({steps + 1, std::max(f.cases, 1)});
    m.CaseVMax.growLast(std::max(f.cases, 1));
    for (int st = 1; st <= f.stages; ++st) {
        m.PondsPerStage(st) = static_cast<int16_t>(f.ponds);
        for (int p = 1; p <= f.ponds; ++p) {
            m.PondFileName(st, p) = "Pond" + std::to_string(st) + std::to_string(p);
            m.PondType(st, p) = kPondTypeRegulatingStorage;
            m.PondKind(st, p) = kPondKindSingle;
            m.SectionCaseCount(st, p) = static_cast<int16_t>(f.cases);
            m.OutletFacilityCount(st, p) = static_cast<int16_t>(n);
            m.HydroFileCase(st, p) = 1;
            m.OutletMix(st, p) = 3;
            m.HvInputMode(st, p) = 2;
            m.RainPitch(st, p) = 10;
            m.TiUnitText(st, p) = "分";
            m.SedimentLevel(st, p) = 10.0;
            for (int c = 1; c <= f.cases; ++c) {
                m.CaseSelect(st, p, c) = kYesCode;
                for (int k = 1; k <= n; ++k) {
                    m.OutletRtShape(st, p, k, c) = static_cast<int16_t>(k == 1 ? 0 : 1);
                    m.OutletRtBL(st, p, k, c) = 0.3f * static_cast<float>(k);
                    // The only outlet value that differs between cases: facility 1 has 0.2 in case
                    // 1 and 0.4 in case 2.
                    m.OutletRtDL(st, p, k, c) = 0.2f * static_cast<float>(k + c - 1);
                    m.OutletRtM2(st, p, k, c) = 0.6f;
                }
                // One more entry is stored past the facility count n, so the outlet tables need
                // room for n + 1.
                m.OutletRtShape(st, p, n + 1, c) = 1;
                m.OutletRtBL(st, p, n + 1, c) = 5.0f;
                m.OutletRtDL(st, p, n + 1, c) = 0.5f;
            }
        }
    }
    // a triangle peaking at the middle step; storage follows it with a lag of two steps
    const int top = steps / 2;
    // Taken from the values as they are written, so the stored peak equals the largest inflow in
    // the series.
    double peakQ = 0;
    for (int i = 1; i <= steps; ++i) {
        // With 30 steps this rises from 1 at step 1 to 15 at step 15 and is back to 0 at step 30.
        // The clamp matters for an odd step count, where the last step would otherwise give -1.
        const double tri = std::max(0, top - std::abs(i - top));
        const double qi = 0.1 * tri;
        peakQ = std::max(peakQ, qi);
        m.PondInflowSeries(1, 1, i) = qi;
        m.RainSeries(1, 1, i) = tri;
        // Largest at step top + 2: with 30 steps, 50 * 17 = 850 at step 17, which gives level
        // 10.85 and area 485. The level never drops below the sediment level of 10.
        const double v = 50.0 * std::max(0, top + 2 - std::abs(i - top - 2));
        for (int c = 1; c <= std::max(f.cases, 1); ++c) {
            // Rows are placed relative to n, so they move with the number of facilities; all cases
            // get the same results.
            m.RoutingResultTable(n + 2, i, c) = qi / 2;
            m.RoutingResultTable(n + 4, i, c) = qi / 20;
            m.RoutingResultTable(n + 5, i, c) = qi / 4;
            m.ResStorage(i, c) = v;
            m.ResLevel(i, c) = 10.0 + v / 1000;
            m.ResArea(i, c) = 400.0 + v / 10;
        }
    }
    m.PeakInflow(1, 1) = peakQ;
    // Matches the largest storage in the series only from three steps up; with fewer, the loop
    // ends before step top + 2.
    for (int c = 1; c <= std::max(f.cases, 1); ++c) m.CaseVMax(1, 1, c) = 50.0 * (top + 2);
}

}  // namespace kelvo::testing
