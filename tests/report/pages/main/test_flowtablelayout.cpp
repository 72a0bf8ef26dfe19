// The flow and routing tables of the main report laid out for a reader: on portrait and landscape
// paper, each table's pages hold no text under the least size, none outside the printable area and
// none over another, also where the columns are too many or too wide for one table across the page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "report/pages/main/outletflowtable.h"
#include "report/pages/main/routingtable.h"
#include "report/pages/main/twotanktable.h"
#include "report/print/pageprinter.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/main/routingfixture.h"
#include "tests/report/pages/main/twotankfixture.h"

namespace kelvo::testing {
namespace {

struct Table {
    const char* name;
    std::function<void(Model&)> fill;
    std::function<void(report::PagePrinter&)> print;
};

// A pond of four facilities whose outflow is split into infiltration and release, with the file
// output column: the nine flow columns of the per-outlet table, and facility names as long as the
// heading holds.
void FillInfiltrationPond(Model& m)
{
    FillRoutingFixture(m, {.facilities = 4});
    m.OutletMix(1, 1) = 2;
    m.HydroFileFacilityOut.growLast(6);
    for (int k = 1; k <= 6; ++k) m.HydroFileFacilityOut(1, 1, k) = kYesCode;
    m.OutletNameSorted(1, 1, 2, 1) = "浸透トレンチ";
    for (int k = 1; k <= 4; ++k) {
        m.OutletRtShape(1, 1, k, 1) = 1;
        m.OutletRtBL(1, 1, k, 1) = 0.45f;
        m.OutletRtDL(1, 1, k, 1) = 0.45f;
    }
}

// A pond routed by the peak-cut method beside a river: the routing table's widest layout.
void FillPeakCutRiverPond(Model& m)
{
    FillRoutingFixture(m, {});
    m.RiverConditions = kYesCode;
    m.RiverLevelInfluence(1, 1) = kYesCode;
    m.RiverLevelAtStep.growLast(31);
    m.PeakCutMethod(1, 1) = 1;
    m.PeakCutStd = 1;
    m.AllowableQc(1, 1) = 0.5f;
}

void FillTwoTank(Model& m) { FillTwoTankFixture(m, {}); }

const std::vector<Table>& Tables()
{
    static const std::vector<Table> tables = {
        {"per-outlet table of nine flow columns", FillInfiltrationPond, report::PrintOutletFlowTable},
        {"per-outlet table of a two-tank pond", FillTwoTank, report::PrintOutletFlowTableTwoTank},
        {"routing table of a two-tank pond", FillTwoTank, report::PrintRoutingTableTwoTank},
        {"routing table with the peak-cut and a river level", FillPeakCutRiverPond, report::PrintRoutingResultTable},
    };
    return tables;
}

TEST(FlowTableLayout, EveryTextReadableInsideThePageAndApart)
{
    for (const bool landscape : {false, true})
        for (const Table& t : Tables()) {
            SCOPED_TRACE(std::string(t.name) + (landscape ? ", landscape" : ", portrait"));
            PageBench bench(PageBenchSetup{.landscape = landscape});
            t.fill(bench.model());
            t.print(bench.printer());
            const report::PageDocument doc = layoutcheck::ReadRecording(bench.dump(), landscape);
            for (const char* check : {"small", "outside", "overlap"})
                EXPECT_EQ(layoutcheck::RunCheck(check, doc), std::vector<std::string>{}) << check;
        }
}

}  // namespace
}  // namespace kelvo::testing
