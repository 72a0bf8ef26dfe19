// The callers' entry to the cylindrical basin, infiltration pond and large facility pages: the
// kinds it serves, the report's value form at the caller's cell and the sheet's label form.
#include <gtest/gtest.h>

#include "report/pages/infiltration/infilpages2.h"
#include "tests/report/pages/infiltration/infilpages2fixture.h"

namespace kelvo::testing {
namespace {

using namespace report;

TEST(InfilPagesII, ServesThePondTheCylinderAndTheLargeFacility)
{
    // The sweep compares every code from 0 to 13 with the three served kinds, so it fails both
    // when one of them is dropped and when another code in that range is let in.
    for (int kind = 0; kind <= 13; ++kind)
        EXPECT_EQ(HasInfiltrationPageII(kind),
                  kind == kOutletInfilPond || kind == kOutletCylBasin || kind == kOutletLargeInfil)
            << kind;
}

TEST(InfilPagesII, TheReportsFacilityAtItsCellAndTheSheetsSketch)
{
    // Each kind is paired with the facility of the fixture pond that has this kind, and the title
    // repeats that number: facility 2 gives "No1-2段目".
    const struct {
        int kind, facility;
        const char* title;
        const char* label;
    } cases[] = {
        {kOutletCylBasin, 1, "No1-1段目 浸透円筒ます", "浸透円筒ますの入力項目(適用範囲：設計水頭≦2m)"},
        {kOutletLargeInfil, 2, "No1-2段目 大型貯留浸透施設", "大型貯留浸透施設の入力項目(適用範囲：設計水頭≦5m)"},
        {kOutletInfilPond, 3, "No1-3段目 浸透池", "浸透池の入力項目(適用範囲：設計水頭≦2m)"},
    };
    for (const auto& c : cases) {
        // Report and sheet draw on separate benches. On a shared one, the report's title would
        // still be found by the "No1-" check at the end of the loop.
        PageBench report;
        InfilPond(report.model(), Facilities2());
        PrintInfiltrationPageII(report.printer(), c.kind, 1, 40, 50, 2, c.facility);
        const Printed2 title = Find2(report, c.title);
        EXPECT_NEAR(title.x, 40, 0.05) << c.kind;
        EXPECT_NEAR(title.bottom, 50, 0.05) << c.kind;

        PageBench sheet;
        InfilPond(sheet.model(), Facilities2());
        ASSERT_TRUE(PrintInfiltrationSheetSketchII(sheet.printer(), c.kind, 2)) << c.kind;
        EXPECT_EQ(Find2(sheet, c.label).colour, PaletteColor(kInfilLabelColour)) << c.kind;
        EXPECT_FALSE(Has2(sheet, "No1-")) << c.kind;
    }
    // Both entries are called with a kind they do not serve before the texts are read, so one
    // empty list covers them both.
    PageBench none;
    EXPECT_FALSE(PrintInfiltrationSheetSketchII(none.printer(), kOutletTrench, 1));
    PrintInfiltrationPageII(none.printer(), kOutletTrench, 1, 40, 50, 2, 1);
    EXPECT_TRUE(Texts2(none).empty());
}

}  // namespace
}  // namespace kelvo::testing
