// The cylindrical basin's pages: the recorded blocks, the formula of the diameter, the label form's
// origins, the unit design arrows moving the caller's origin, the correction text's fixed indent,
// every facility's own correction, and the bottom page's layout.
#include <gtest/gtest.h>

#include <string>

#include "report/pages/infiltration/alphabetatext.h"
#include "report/pages/infiltration/cylbasinbottompage.h"
#include "report/pages/infiltration/cylbasinpage.h"
#include "tests/report/pages/infiltration/infilpages2fixture.h"

namespace kelvo::testing {
namespace {

using namespace report;

// Slack in millimetres for positions; text heights are compared exactly.
constexpr double kMmTol = 0.05;

TEST(CylBasinPage, RecordedBlocks)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must stay without captures;
        // whatever a block needs stands as constants in its own call.
        void (*draw)(PageBench&);
    };
    // The trailing 0 of the sheet and screen cases asks for the label form, which chooses its own
    // origin; the other cases draw at the fixture's origin.
    const Case cases[] = {
        {"cylbasin_facility_both", [](PageBench& b) { Facility2(b, PrintCylBasinPage, 1); }},
        {"cylbasin_sheet_zoom1", [](PageBench& b) { Facility2(b, PrintCylBasinPage, 0, 0); }},
        {"cylbasin_unit_sides", [](PageBench& b) { Unit2(b, PrintCylBasinPage, 2, 3); }},
        {"cylbasinbottom_unit", [](PageBench& b) { Unit2(b, PrintCylBasinBottomPage, 2, 2); }},
        {"cylbasinbottom_screen", [](PageBench& b) { Unit2(b, PrintCylBasinBottomPage, 2, 2, 0); }},
    };
    for (const Case& c : cases) {
        // A fresh bench for each case keeps the texts of one block out of the next one's
        // recording.
        PageBench bench;
        c.draw(bench);
        // An empty result means agreement, so on failure the test prints what ApproveTexts
        // returned.
        EXPECT_EQ(ApproveTexts(bench, c.name), "") << c.name;
    }
}

TEST(CylBasinPage, TheDiameterChoosesTheFormulaOneMetreTakingTheNarrowOne)
{
    // 1.0 is the last diameter of the narrow row and 1.001 lies just past it, so a comparison with
    // < in place of ≦ fails the first case.
    const struct {
        float r;
        const char* range;
        const char* other;
    } cases[] = {{1.0f, "   0＜R(m)≦1  Q=ko×{(0.475×R+0.945)×H", "   1＜R(m)≦10 "},
                 {1.001f, "   1＜R(m)≦10 Q=ko×{(6.244×R+2.853)×H", "   0＜R(m)≦1  "}};
    for (const auto& c : cases) {
        PageBench bench;
        std::vector<InfilFacility> f = Facilities2();
        // The width field carries the diameter R here. It has to change before InfilPond puts the
        // list into the model; f[0] is the facility that item 1 asks for, as items count from 1.
        f[0].w = c.r;
        InfilPond(bench.model(), f);
        InfilPageArgs a{.x = 25, .y = 30, .height = 2, .item = 1};
        PrintCylBasinPage(bench.printer(), a);
        EXPECT_TRUE(Has2(bench, c.range)) << c.r;
        EXPECT_FALSE(Has2(bench, c.other)) << c.r;
        // This continuation holds the narrow row's coefficients, so it is required at 1.0 only; at
        // 1.001 the second operand already makes the expectation true.
        EXPECT_TRUE(Has2(bench, std::string(22, ' ') + "×H+2.570×R-0.188}×0.9×0.9×N/3600") || c.r > 1) << c.r;
    }
}

TEST(CylBasinPage, TheLabelFormWritesItsOriginAndTextHeightBack)
{
    // In facility mode both coordinates are 5 mm times the zoom and the height is zoom + 1: zoom 3
    // gives 15, 15 and 4. The unit design has its own origin, 20 and 30 at zoom 2.
    const struct {
        int mode;
        float zoom, x, y, h;
    } cases[] = {{kInfilFacilityMode, 1, 5, 5, 2},  {kInfilFacilityMode, 2, 10, 10, 3},
                 {kInfilFacilityMode, 3, 15, 15, 4}, {kInfilUnitMode, 2, 20, 30, 3}};
    for (const auto& c : cases) {
        PageBench bench;
        InfilPond(bench.model(), Facilities2());
        TaniTables2(bench.model());
        // position 2 (bottom) leaves the unit design sketch without arrows, so the origin stays
        InfilPageArgs a{.mode = c.mode, .scale = c.zoom, .item = c.mode == kInfilUnitMode ? 2 : 0, .position = 2};
        PrintCylBasinPage(bench.printer(), a);
        EXPECT_NEAR(a.x, c.x, kMmTol) << c.zoom;
        EXPECT_NEAR(a.y, c.y, kMmTol) << c.zoom;
        EXPECT_EQ(a.height, c.h) << c.zoom;
    }
}

TEST(CylBasinPage, TheUnitDesignArrowsLeaveTheCallersOriginMoved)
{
    // The shifts are in drawing units and grow with the scale: position 1 at scale 2 ends at x =
    // 25 - 26 = -1 and y = 30 + 8 = 38. Code that goes on using the same arguments after the call
    // starts from there.
    const struct {
        int position;
        float dx, dy;  // units
    } cases[] = {{1, -13, 4}, {3, -13, 2}, {2, 0, 0}};
    for (float scale : {1.0f, 2.0f})
        for (const auto& c : cases) {
            PageBench bench;
            const InfilPageArgs a = Unit2(bench, PrintCylBasinPage, 2, c.position, 25, scale);
            EXPECT_NEAR(a.x, 25 + c.dx * scale, kMmTol) << c.position;
            EXPECT_NEAR(a.y, 30 + c.dy * scale, kMmTol) << c.position;
        }
}

TEST(CylBasinPage, TheCorrectionStandsTwoMillimetresRightOfTheOriginAtEveryScale)
{
    // At zoom 3 the correction still stands 2 mm right of the origin while the side block's line
    // stands 6 mm right, so the two indents must not share one factor.
    for (float zoom : {1.0f, 2.0f, 3.0f}) {
        PageBench bench;
        InfilPond(bench.model(), Facilities2());
        InfilPageArgs a{.scale = zoom};
        PrintCylBasinPage(bench.printer(), a);
        PageProcedures::AlphaBetaArgs args;
        args.facilityCode = kCorrCylinder, args.layout = kCorrEveryLine, args.form = 0, args.symbol = 1, args.headFlag = 1;
        const std::string text = AlphaBetaText(args);
        // The text is printed in pieces split at "@", so only a single piece can be found on the
        // page. Without a separator, find gives npos and substr keeps the whole text.
        const std::string first = text.substr(0, text.find('@'));
        // An empty string is contained in every text, so searching for it would prove nothing.
        ASSERT_FALSE(first.empty());
        const Printed2 p = Find2(bench, first);
        EXPECT_NEAR(p.x, a.x + 2, kMmTol) << zoom;
        // the side block's second line stands 2 units right
        EXPECT_NEAR(Find2(bench, "Q=側面･底面浸透量①-底面浸透量②").x, a.x + 2 * zoom, kMmTol) << zoom;
    }
}

TEST(CylBasinPage, EveryFacilityPrintsTheCorrectionOfItsOwnFaceAndDimensions)
{
    for (int facility : {1, 4}) {
        PageBench bench;
        Facility2(bench, PrintCylBasinPage, facility);
        PageProcedures::AlphaBetaArgs own;
        // The layout follows the facility's face, and the dimensions have to agree with the
        // fixture's facilities, or the expected text differs from the printed one.
        own.facilityCode = kCorrCylinder, own.layout = facility == 1 ? 1 : 3, own.form = 1, own.dim1 = 1.5f,
        own.dim2 = 1.0f, own.symbol = 1, own.headFlag = 1;
        const std::string text = AlphaBetaText(own);
        EXPECT_TRUE(Has2(bench, text.substr(0, text.find('@')))) << facility;
        // and the faces' blocks: the sides print ③, ① and ② in that order
        if (facility == 4) {
            // Bottoms grow down the page, so the smaller one is printed higher; the two
            // comparisons together fix the whole order.
            EXPECT_LT(Find2(bench, "③側面浸透の場合の").bottom, Find2(bench, "①側面･底面浸透の場合の").bottom);
            EXPECT_LT(Find2(bench, "①側面･底面浸透の場合の").bottom, Find2(bench, "②底面浸透の場合の").bottom);
        }
    }
}

TEST(CylBasinBottomPage, TheLabelFormsOriginAndHeightFollowTheZoom)
{
    // The origin is 10 and 5 mm times the zoom, but the height goes in steps: zoom 1.5 already
    // gets the 3 mm of zoom 2.
    const struct {
        float zoom, x, y, h;
    } cases[] = {{1, 10, 5, 2}, {1.5f, 15, 7.5f, 3}, {2, 20, 10, 3}, {3, 30, 15, 4}};
    for (const auto& c : cases) {
        PageBench bench;
        const InfilPageArgs a = Unit2(bench, PrintCylBasinBottomPage, 2, 2, 0, c.zoom);
        EXPECT_NEAR(a.x, c.x, kMmTol) << c.zoom;
        EXPECT_NEAR(a.y, c.y, kMmTol) << c.zoom;
        EXPECT_EQ(a.height, c.h) << c.zoom;
        // The label form shows the factors as symbols where the report page prints their values.
        EXPECT_EQ(Count2(bench, std::string(22, ' ') + "×Cw×Cm"), 2) << c.zoom;
    }
}

TEST(CylBasinBottomPage, TheReportPrintsTheFactorsAndTheBottomDimensionsWhateverItIsAskedFor)
{
    PageBench bench;
    Model& m = bench.model();
    InfilPond(m, Facilities2());
    TaniTables2(m);
    m.TaniD(2, 2) = 1.5f, m.TaniW(2, 2) = 0.8f;
    // Position 1 gets 9s so that dimensions read from the wrong position would miss the counts
    // below.
    m.TaniD(2, 1) = 9, m.TaniW(2, 1) = 9;
    // A negative x still counts as a given origin; the report page is drawn, not the label form.
    InfilPageArgs a{.mode = kInfilUnitMode, .scale = 1, .x = -3, .y = 30, .height = 2, .item = 2, .position = 2};
    PrintCylBasinBottomPage(bench.printer(), a);
    EXPECT_EQ(a.x, -3);  // a report page writes nothing back
    EXPECT_EQ(Count2(bench, std::string(22, ' ') + "×0.900×1.000"), 2);
    EXPECT_EQ(Count2(bench, "D=1.500(m)"), 1);
    EXPECT_EQ(Count2(bench, "R=0.800(m)"), 2);
}

TEST(CylBasinBottomPage, TheArrowsStayUnderTheBasinAtScaleTwo)
{
    PageBench bench;
    Unit2(bench, PrintCylBasinBottomPage, 2, 2, 25, 2);
    int found = 0;
    // Each entry holds a line's start and end as x, y, x, y. A match is vertical, at x = 41, 47,
    // 53 or 59, and runs from y = 30 + 67 = 97 to 30 + 72 = 102; a line drawn twice would raise
    // the count above 4.
    for (const auto& l : Lines2(bench))
        for (double dx : {16.0, 22.0, 28.0, 34.0})
            if (std::abs(l[0] - (25 + dx)) < kMmTol && std::abs(l[2] - l[0]) < kMmTol &&
                std::abs(l[1] - (30 + 33.5 * 2)) < kMmTol && std::abs(l[3] - (30 + 36 * 2)) < kMmTol)
                ++found;
    EXPECT_EQ(found, 4);
}

TEST(CylBasinBottomPage, FacilityModeDrawsNothing)
{
    PageBench bench;
    // An x of 0 would bring up the label form in unit mode; here the zeros must come back
    // unchanged, with no origin or height written.
    const InfilPageArgs a = Facility2(bench, PrintCylBasinBottomPage, 0, 0);
    EXPECT_TRUE(Texts2(bench).empty());
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.height, 0);
}

}  // namespace
}  // namespace kelvo::testing
