// The level a pond empties to, which the report names the pond's bottom.
#include "core/model/emptylevel.h"

#include <gtest/gtest.h>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/model/outlettables.h"

namespace kelvo {
namespace {

// One pond of one case whose routing copy's slot 1 lies at `lowest` (facility 1's sill on the
// sheet at `sill`) and its spillway at 13 m; the sediment's top at `sediment`; a second facility of
// kind `beside` at `besideLevel` where one is given, the refined level table beginning at
// `tableBottom`.
TEST(PondEmptyLevel, TheSedimentsTopOrTheRoutingsLowestLevel)
{
    struct Case {
        const char* name;
        double sill, lowest, sediment, want;
        int16_t beside = -1;
        double besideLevel = 0, tableBottom = 0;
    };
    const Case cases[] = {
        {"the orifice's sill, the sediment's top where the level screen puts it", 10.0, 10.0, 10.0, 10.0},
        {"a sediment filling the pond to 10.4 m", 10.0, 10.0, 10.4, 10.4},
        {"basins ordered first by their bottom, no sediment ever entered", 10.0, 8.5, 0.0, 8.5},
        {"basins ordered first, the sediment's top on the orifice's sill", 10.0, 8.5, 10.0, 8.5},
        {"a sediment's top above the spillway", 10.0, 10.0, 13.5, 10.0},
        {"a circular orifice routed as its square, its sill above the circle's", 10.0, 10.0339, 10.0, 10.034},
        {"a constant infiltration at the circle's invert drains below the square's sill", 10.0, 10.0339, 0.0, 10.0,
         kOutletConstInfil, 10.0, 10.0},
        {"a pump below the table's first row drains the pond to that row", 10.0, 10.0339, 0.0, 9.8, kOutletPump, 9.0, 9.8},
        {"a pond bottom without outlet below the orifice drains nothing", 10.0, 10.0339, 0.0, 10.034, kOutletBottom, 9.5,
         9.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAlloc(m);
        const int n = c.beside < 0 ? 1 : 2;
        m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
        m.OutletPrintLevel(1, 1, 1, 1) = c.sill;
        m.OutletRtLevel(1, 1, 1, 1) = c.lowest;
        if (c.beside >= 0) {
            m.OutletRtShape(1, 1, 2, 1) = c.beside;
            m.OutletRtLevel(1, 1, 2, 1) = c.besideLevel;
        }
        m.OutletRtShape(1, 1, n + 1, 1) = kOutletRectWeir;
        m.OutletRtLevel(1, 1, n + 1, 1) = 13.0;
        m.HvPitchH(1, 1, 1) = c.tableBottom;
        m.SedimentLevel(1, 1) = c.sediment;
        EXPECT_DOUBLE_EQ(PondEmptyLevel(m, 1, 1, 1), c.want);
    }
}

}  // namespace
}  // namespace kelvo
