// The intensity-duration graph page of the probability-rainfall report as the print frame calls
// it: the calculation run on the record, only the return periods ticked for printing drawn.
#include <gtest/gtest.h>

#include <string>

#include "report/pages/reportpages.h"
#include "tests/report/pagebench.h"
#include "tests/tools/probrain/ritrecord_fixture.h"

namespace kelvo::report {
namespace {

TEST(RitGraphPage, RegisteredPageDrawsTheTickedReturnPeriodsOnly)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m);
    m.ProbRainPrintPeriods(fixture::kRitT10) = 1;  // 1/10
    m.ProbRainPrintPeriods(10) = 1;                // 1/50
    ASSERT_TRUE(ReportPages().PrintIntensityGraph);
    ReportPages().PrintIntensityGraph(bench.printer());
    const std::string page = bench.dump();
    EXPECT_NE(page.find("( 10)"), std::string::npos);
    EXPECT_NE(page.find("( 50)"), std::string::npos);
    EXPECT_EQ(page.find("(500)"), std::string::npos);
    EXPECT_EQ(page.find("( 20)"), std::string::npos);
}

}  // namespace
}  // namespace kelvo::report
