// The planned sediment volume's two calculations: the schedule with its per-term rounding in the
// development period, the cumulative and yearly totals, the largest year and the plan volume; the
// yearly removal with its geometric factor; the year count of the area table; a second run of an
// earlier case after another one.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "tools/common/toolfinite.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo {
namespace {

// One schedule item: Vt and its areas of years 1..n; the years counted from the table.
void Schedule(Model& m, double vt, std::initializer_list<double> areas, int dev)
{
    m.SedimentMethod = kTaisaBySchedule;
    m.SedimentItemCount = 1;
    m.SedimentDevYears = static_cast<int16_t>(dev);
    m.TaisaAreaName(1) = "開発地";
    m.TaisaUnitVolume(1) = vt;
    // The tables are one-based, so k is raised before each store and the first area lands in year
    // 1. Years past the list keep what they held, so a model that is used again has to be cleared
    // by the caller.
    int k = 0;
    for (double a : areas) m.TaisaArea(1, ++k) = a;
    // Counted last, because the count reads both the item count and the areas stored above.
    m.SedimentYears = TaisaYearCount(m);
}

// Within NK an area gives Vt·A in its own year and half as much again in each later year, and each
// term is rounded before the sum. In year 4 of the case "NK 4" the oldest area gives 150 · 1 ·
// 0.125 = 18.75, so 19. Rounding only the sum 281.25 would give 281 instead of 282.
TEST(TaisaSchedule, RoundsEachTermOfTheDevelopmentPeriod)
{
    struct Case {
        const char* name;
        double vt;
        std::vector<double> areas;
        int dev;
        std::vector<double> volumes;
    };
    const Case cases[] = {
        // 150, 150·(2 + 0.5), after NK: 150·0.5
        {"NK 2", 150, {1.0, 2.0, 0.5}, 2, {150, 375, 75}},
        // year 3 within NK: 37.5 → 38, + 150 → 188, + 75 → 263; year 4: 19 + 75 + 38 + 150 = 282
        {"NK 4", 150, {1.0, 2.0, 0.5, 1.0}, 4, {150, 375, 263, 282}},
        // the first term 0.5 becomes 1 before the second 0.5 is added
        {"terms rounded apart", 1, {1.0, 0.5}, 2, {1, 2}},
        // 1.5 m3 with halves upward
        {"half upward", 150, {0.01}, 1, {2}},
        // NK 0: every year Vt·A(k)
        {"no development period", 150, {1.0, 2.0}, 0, {150, 300}},
    };
    for (const Case& c : cases) {
        Model m;
        std::vector<double> areas = c.areas;
        m.SedimentItemCount = 1;
        m.TaisaUnitVolume(1) = c.vt;
        m.SedimentDevYears = static_cast<int16_t>(c.dev);
        for (std::size_t k = 0; k < areas.size(); ++k) m.TaisaArea(1, static_cast<int>(k) + 1) = areas[k];
        m.SedimentYears = TaisaYearCount(m);
        // Stops here on a wrong count, since the calculation covers just the counted years and
        // clears the areas after them; the volumes compared below would then say nothing about the
        // rounding.
        ASSERT_EQ(m.SedimentYears, static_cast<int16_t>(areas.size())) << c.name;
        PtaisaKkeisan(m);
        for (std::size_t k = 0; k < c.volumes.size(); ++k)
            EXPECT_EQ(m.TaisaVolume(1, static_cast<int>(k) + 1), c.volumes[k]) << c.name << " year " << k + 1;
    }
}

TEST(TaisaSchedule, CumulatesTheYearsAndHandsOnTheLastCumulativeVolume)
{
    Model m;
    Schedule(m, 150, {1.0, 2.0, 0.5}, 2);
    PtaisaKkeisan(m);
    // The yearly volumes are 150, 375 and 75, so the running totals are 150, 525 and 600. The plan
    // volume is the last of these, while the largest year is picked from the yearly volumes: year
    // 2 with 375.
    EXPECT_EQ(m.TaisaCumVolume(1, 1), 150);
    EXPECT_EQ(m.TaisaCumVolume(1, 2), 525);
    EXPECT_EQ(m.TaisaCumVolume(1, 3), 600);
    EXPECT_DOUBLE_EQ(m.TaisaCumArea(1, 3), 3.5);
    EXPECT_EQ(m.TaisaYearCumVolume(3), 600);
    EXPECT_DOUBLE_EQ(m.TaisaYearCumArea(3), 3.5);
    EXPECT_EQ(m.SedimentMaxYearVolume, 375);
    EXPECT_EQ(m.SedimentMaxYear, 2.0f);
    EXPECT_EQ(m.TaisaPlanVolume, 600);
    EXPECT_EQ(TaisaMethodResult(m), 600);
    EXPECT_EQ(m.SkipMainRefresh, 1);
}

TEST(TaisaSchedule, SumsTheItemsOfAYearAndTheEarliestOfEqualYearsIsTheLargest)
{
    Model m;
    m.SedimentItemCount = 2;
    // Without a development period nothing carries over from year to year, so each expected volume
    // is a plain sum of Vt·A.
    m.SedimentDevYears = 0;
    m.TaisaUnitVolume(1) = 100;
    m.TaisaUnitVolume(2) = 50;
    m.TaisaArea(1, 1) = 1, m.TaisaArea(2, 1) = 2;  // 100 + 100
    m.TaisaArea(1, 2) = 2;                         // 200
    m.TaisaArea(2, 3) = 1;                         // 50
    m.SedimentYears = TaisaYearCount(m);
    // One item with an area is enough for a year to count: year 2 has only item 1 and year 3 only
    // item 2.
    ASSERT_EQ(m.SedimentYears, 3);
    PtaisaKkeisan(m);
    EXPECT_EQ(m.TaisaYearVolume(1), 200);
    EXPECT_EQ(m.TaisaYearVolume(2), 200);
    EXPECT_EQ(m.TaisaYearVolume(3), 50);
    EXPECT_DOUBLE_EQ(m.TaisaYearArea(1), 3);
    EXPECT_EQ(m.TaisaYearCumVolume(3), 450);
    // Years 1 and 2 tie at 200. A later year replaces the largest only when it is greater, so year
    // 1 stays.
    EXPECT_EQ(m.SedimentMaxYear, 1.0f);
}

TEST(TaisaSchedule, ClearsTheAreasOutsideTheScheduleAndKeepsTheResultsWithoutYears)
{
    Model m;
    m.SedimentItemCount = 3;
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 6; ++k) m.TaisaArea(i, k) = 1;
    m.TaisaArea(1, 21) = 7;  // beyond the schedule's years: left alone
    // Lowering the count after the fill leaves item 3 with areas outside the schedule.
    m.SedimentItemCount = 2;
    // Set by hand, because TaisaYearCount would find all six filled years; years 5 and 6 are
    // thereby the ones to be cleared.
    m.SedimentYears = 4;
    PtaisaKkeisan(m);
    EXPECT_EQ(m.TaisaArea(3, 1), 0);
    EXPECT_EQ(m.TaisaArea(1, 5), 0);
    EXPECT_EQ(m.TaisaArea(2, 4), 1);
    EXPECT_EQ(m.TaisaArea(1, 21), 7);

    // Marker values that no run produced. With zero years they must come through unchanged, so a
    // caller can't take a run without years as a reset of the results.
    m.TaisaPlanVolume = 123;
    m.SedimentMaxYearVolume = 9, m.SedimentMaxYear = 3;
    m.SedimentYears = 0;
    PtaisaKkeisan(m);
    EXPECT_EQ(m.TaisaPlanVolume, 123);
    EXPECT_EQ(m.SedimentMaxYearVolume, 9);
    EXPECT_EQ(m.SedimentMaxYear, 3.0f);
}

TEST(TaisaSchedule, TheYearCountStopsAtTheFirstEmptyYear)
{
    Model m;
    m.SedimentItemCount = 2;
    EXPECT_EQ(TaisaYearCount(m), 0);
    for (int k = 1; k <= 6; ++k) m.TaisaArea(2, k) = 0.5;
    EXPECT_EQ(TaisaYearCount(m), 6);
    // The gap in year 3 hides years 4 to 6 although they still hold areas, so the count drops from
    // 6 to 2.
    m.TaisaArea(2, 3) = 0;
    EXPECT_EQ(TaisaYearCount(m), 2);
    // Item 1 now fills the gap left by item 2, and the count runs on until the schedule's limit
    // ends it, not an empty year.
    for (int k = 1; k <= kTaisaYears; ++k) m.TaisaArea(1, k) = 1;
    EXPECT_EQ(TaisaYearCount(m), kTaisaScheduleYears);
    // an item above the count does not count
    Model other;
    other.SedimentItemCount = 1;
    other.TaisaArea(2, 1) = 1;
    EXPECT_EQ(TaisaYearCount(other), 0);
}

TEST(TaisaSchedule, ACountAboveFourWorksOnFourItems)
{
    Model m;
    m.SedimentItemCount = 99;
    // The totals' row is filled like an item as well, so a run that took it in would give more
    // than 4 · 10 · 1 = 40.
    for (int i = 1; i <= kTaisaTotalItem; ++i) m.TaisaUnitVolume(i) = 10, m.TaisaArea(i, 1) = 1;
    m.SedimentYears = 1;
    PtaisaKkeisan(m);
    EXPECT_EQ(m.TaisaYearVolume(1), 40);
    // The removal runs on the same model. With one year its factor is 1, so the four items again
    // give 10 each.
    m.SedimentMethod = kTaisaByRemoval;
    PtaisaJkeisan(m);
    EXPECT_EQ(m.TaisaYearVolume(1), 40);
}

// The factor is S = 1 + 0.5 + 0.25 + ..., with one term per design year, which equals 2 -
// 0.5^(n-1). Five years give 1.9375, one year gives 1, and no year gives 0. Here the years are a
// design period and not a count of filled table years, so the area and the volume stand in year 1
// alone.
TEST(TaisaRemoval, TheGeometricFactorOfTheDesignYears)
{
    struct Case {
        double vt, area;
        int years;
        double volume;
    };
    const Case cases[] = {
        {150, 2.5, 5, 727},  // S 1.9375: 726.5625
        {150, 2.5, 50, 750}, // S 2 - 0.5^49: just below 750
        {1, 0.5, 1, 1},      // 0.5 upward
        {150, 2.5, 0, 0},    // no year: S 0
        {150, 0, 5, 0},
    };
    for (const Case& c : cases) {
        Model m;
        m.SedimentMethod = kTaisaByRemoval;
        m.SedimentItemCount = 1;
        m.SedimentYears = static_cast<int16_t>(c.years);
        m.TaisaUnitVolume(1) = c.vt;
        m.TaisaArea(1, 1) = c.area;
        PtaisaJkeisan(m);
        EXPECT_EQ(m.TaisaVolume(1, 1), c.volume) << c.vt << " " << c.area << " " << c.years;
        EXPECT_EQ(m.TaisaYearVolume(1), c.volume);
        EXPECT_EQ(m.TaisaPlanVolume, c.volume);
        EXPECT_EQ(TaisaMethodResult(m), c.volume);
    }
}

TEST(TaisaRemoval, ClearsTheItemsAboveTheCountAndSumsTheOthers)
{
    Model m;
    m.SedimentItemCount = 4;
    for (int i = 1; i <= 4; ++i) {
        m.TaisaAreaName(i) = "項目" + std::to_string(i);
        m.TaisaUnitVolume(i) = 100;
        m.TaisaArea(i, 1) = i;
    }
    m.SedimentYears = 1;
    // Four items were filled, and the count of 2 makes the run empty the name, unit volume and
    // area of items 3 and 4. Raising the count later therefore doesn't bring their old values
    // back.
    m.SedimentItemCount = 2;
    PtaisaJkeisan(m);
    EXPECT_EQ(m.TaisaAreaName(3), "");
    EXPECT_EQ(m.TaisaUnitVolume(4), 0);
    EXPECT_EQ(m.TaisaArea(3, 1), 0);
    EXPECT_EQ(m.TaisaAreaName(2), "項目2");
    // The totals' row lies above the count too, yet it isn't left empty: it receives the sum of
    // the counted areas, 1 + 2.
    EXPECT_DOUBLE_EQ(m.TaisaArea(kTaisaTotalItem, 1), 3);
    EXPECT_DOUBLE_EQ(m.TaisaYearArea(1), 3);
    EXPECT_EQ(m.TaisaYearVolume(1), 300);
}

// Areas or unit volumes no screen takes (1E+308) drive the volumes beyond every number: each method
// then tells the first such result and keeps no result or plan volume; the largest values the
// boxes take give numbers.
TEST(TaisaCalc, ResultsThatAreNoNumberLeaveNoResult)
{
    struct Case {
        const char* what;
        int16_t method;
        double vt, area;
        const char* named;  // "" for a result
    };
    // 1E+308 is itself still a finite double; the product with the other factor, 100 or 10, is
    // what overflows to infinity. The largest box values multiply to just under 1E+9, far from
    // that limit.
    const Case cases[] = {
        {"schedule, area 1E+308", kTaisaBySchedule, 100, 1e308, "堆積土砂量"},
        {"schedule, unit volume 1E+308", kTaisaBySchedule, 1e308, 10, "堆積土砂量"},
        {"removal, area 1E+308", kTaisaByRemoval, 100, 1e308, "堆積土砂量"},
        {"schedule within the boxes", kTaisaBySchedule, 99999, 9999.99, ""},
        {"removal within the boxes", kTaisaByRemoval, 99999, 9999.99, ""},
    };
    for (const Case& c : cases) {
        Model m;
        if (c.method == kTaisaBySchedule) {
            Schedule(m, c.vt, {c.area, c.area, c.area}, 2);
        } else {
            m.SedimentMethod = kTaisaByRemoval;
            m.SedimentItemCount = 1;
            m.TaisaUnitVolume(1) = c.vt;
            m.TaisaArea(1, 1) = c.area;
            // The longest period brings the factor closest to 2, the largest volume the removal
            // can reach for these inputs.
            m.SedimentYears = kTaisaRemovalYearsMax;
        }
        // Shows that a failed run sets the plan volume to 0, unlike a run without years, which
        // keeps the earlier one.
        m.TaisaPlanVolume = 42;  // an earlier result
        const std::optional<std::string> told = c.method == kTaisaBySchedule ? PtaisaKkeisan(m) : PtaisaJkeisan(m);
        // An empty name marks a case that must succeed: no message comes back, and the checks for
        // cleared results are skipped.
        if (*c.named == 0) {
            EXPECT_FALSE(told) << c.what << ": " << told.value_or("");
            EXPECT_GT(m.TaisaPlanVolume, 0) << c.what;
            continue;
        }
        ASSERT_TRUE(told) << c.what;
        EXPECT_EQ(*told, NonFiniteResultMessage(c.named)) << c.what;
        EXPECT_EQ(m.TaisaPlanVolume, 0) << c.what;
        // Goes through the whole table for both methods, so no finite year from before the
        // overflow may remain beside the message.
        for (int k = 1; k <= kTaisaYears; ++k) {
            EXPECT_EQ(m.TaisaVolume(1, k), 0) << c.what;
            EXPECT_EQ(m.TaisaYearCumVolume(k), 0) << c.what;
        }
        EXPECT_EQ(TaisaMethodResult(m), 0) << c.what;
    }
}

// Run A, then B, then A again: A comes out the same.
TEST(TaisaCalc, ASecondRunOfACaseAfterAnotherGivesTheSameResults)
{
    // A's inputs are its whole area table: three years, nothing after them
    auto scheduleA = [](Model& m) {
        // B fills eight years and Schedule stores only three. Without this clearing the second A
        // would count B's years 4 to 8 as its own, since the count ends at the first empty year.
        for (int k = 1; k <= kTaisaYears; ++k) m.TaisaArea(1, k) = 0;
        Schedule(m, 150, {1.0, 2.0, 0.5}, 4);
    };
    auto scheduleB = [](Model& m) {
        m.SedimentItemCount = 2;
        m.SedimentDevYears = 1;
        m.TaisaUnitVolume(2) = 80;
        for (int k = 1; k <= 8; ++k) m.TaisaArea(1, k) = m.TaisaArea(2, k) = 0.25 * k;
        m.SedimentYears = TaisaYearCount(m);
    };
    Model m;
    scheduleA(m);
    PtaisaKkeisan(m);
    // A copy of the model's TaisaTool part, taken before B overwrites the tables; it keeps A's
    // yearly volumes for the comparison at the end.
    const TaisaTool first = m;
    const double firstPlan = m.TaisaPlanVolume;
    const double firstYear3 = m.TaisaYearCumVolume(3);
    scheduleB(m);
    PtaisaKkeisan(m);
    // Makes sure B really changed the result, from 788 to more than 2000; otherwise the equality
    // after the second A would prove nothing.
    EXPECT_NE(m.TaisaPlanVolume, firstPlan);
    scheduleA(m);
    PtaisaKkeisan(m);
    EXPECT_EQ(m.TaisaPlanVolume, firstPlan);
    EXPECT_EQ(m.TaisaYearCumVolume(3), firstYear3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.TaisaVolume(1, k), first.TaisaVolume.get(1, k)) << k;

    Model r;
    auto removalA = [](Model& x) {
        // Items 2 and 3 aren't reset here. The count of 1 puts them outside the calculation, which
        // clears them itself.
        x.SedimentItemCount = 1, x.SedimentYears = 5, x.TaisaUnitVolume(1) = 150, x.TaisaArea(1, 1) = 2.5;
    };
    removalA(r);
    PtaisaJkeisan(r);
    const double a = r.TaisaPlanVolume;
    r.SedimentItemCount = 3, r.SedimentYears = 50;
    r.TaisaUnitVolume(2) = r.TaisaUnitVolume(3) = 10, r.TaisaArea(2, 1) = r.TaisaArea(3, 1) = 4;
    PtaisaJkeisan(r);
    removalA(r);
    PtaisaJkeisan(r);
    EXPECT_EQ(r.TaisaPlanVolume, a);
    // Areas left over from items 2 and 3 would make this 2.5 + 4 + 4 = 10.5.
    EXPECT_DOUBLE_EQ(r.TaisaYearArea(1), 2.5);
}

}  // namespace
}  // namespace kelvo
