// The combined level table of a two-tank pond: each level of both tables once, sorted, cut at the
// lower top (matched at 0.00001 m), with the sums of the two tanks' areas and volumes; the
// interpolation in either table; and a combined table larger than its allocation.
#include "core/routing/twotankprep.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr double kLevelTol = 1e-6;  // m: combined levels are kept in single precision once moved
constexpr double kTol = 1e-9;       // m2, m3: values rounded to 0.001

using Row = fixture::Row;

// One pond (fixture::SizeOnePond) of two tanks.
Model& TwoTankPond(Model& m)
{
    fixture::SizeOnePond(m);
    m.PondKind(1, 1) = kPondKindTwoTank;
    return m;
}

// The inflow tank's table (which = 1) and the regulating pond's refined table (which = 2).
void SetTables(Model& m, const std::vector<Row>& tank, const std::vector<Row>& pond)
{
    for (std::size_t i = 0; i < tank.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        m.TankHvH(1, 1, r, 1) = tank[i].h;
        m.TankHvA(1, 1, r, 1) = tank[i].a;
        m.TankHvV(1, 1, r, 1) = tank[i].v;
    }
    m.TankHvCount(1, 1, 1) = static_cast<int16_t>(tank.size());
    fixture::FillRefinedTable(m, pond);
}

std::vector<Row> LevelsOnly(const std::vector<double>& levels)
{
    std::vector<Row> rows;
    for (double h : levels) rows.push_back({h, 0, 0});
    return rows;
}

TEST(TwoTankPrep, LevelsOfBothTanksOnceSortedAndCutAtTheLowerTop)
{
    struct Case {
        const char* what;
        std::vector<double> tank, pond, combined;
    };
    const std::vector<Case> cases = {
        {"13.0 lies above the lower top 12.0; 11.0 once",
         {10.0, 11.0, 12.0}, {10.5, 11.0, 11.5, 13.0}, {10.0, 10.5, 11.0, 11.5, 12.0}},
        {"a level twice within one table occurs once",
         {10.0, 11.0, 11.0, 12.0}, {10.5, 12.5}, {10.0, 10.5, 11.0, 12.0}},
        {"the top matched at 0.00001 m: 11.999996 ends the table at the top 12.0",
         {10.0, 11.0, 12.0}, {10.5, 11.999996, 12.5}, {10.0, 10.5, 11.0, 11.999996}},
    };
    for (const Case& cs : cases) {
        Model model;
        Model& m = TwoTankPond(model);
        SetTables(m, LevelsOnly(cs.tank), LevelsOnly(cs.pond));
        TwoTankPrep(m);
        ASSERT_EQ(m.TankHvUsedCount(1, 1, 1), static_cast<int>(cs.combined.size())) << cs.what;
        for (std::size_t i = 0; i < cs.combined.size(); ++i)
            EXPECT_NEAR(m.TankHvUsedH(1, 1, static_cast<int>(i) + 1, 1), cs.combined[i], kLevelTol) << cs.what;
    }
}

TEST(TwoTankPrep, AreasAndVolumesOfBothTanksAreSummed)
{
    Model model;
    Model& m = TwoTankPond(model);
    SetTables(m, {{10.0, 50, 0}, {11.0, 60, 55}, {12.0, 70, 120}},
              {{10.5, 100, 0}, {11.0, 200, 75}, {11.5, 300, 200}, {13.0, 400, 725}});
    TwoTankPrep(m);
    // tank + pond at each level, linear in each table:
    //   10.0: tank 50 / 0; pond below its first row, extrapolated along rows 1-2:
    //         100 + (−0.5)(100)/0.5 = 0 and 0 + (−0.5)(75)/0.5 = −75
    //   10.5: tank 55 / 27.5; pond 100 / 0
    //   11.0: tank 60 / 55; pond 200 / 75
    //   11.5: tank 65 / 87.5; pond 300 / 200
    //   12.0: tank 70 / 120; pond 300 + 0.5 × 100 / 1.5 = 333.333, 200 + 0.5 × 525 / 1.5 = 375
    const std::vector<Row> want = {{10.0, 50, -75},    {10.5, 155, 27.5},   {11.0, 260, 130},
                                   {11.5, 365, 287.5}, {12.0, 403.333, 495}};
    ASSERT_EQ(m.TankHvUsedCount(1, 1, 1), 5);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_NEAR(m.TankHvUsedA(1, 1, r, 1), want[static_cast<std::size_t>(r - 1)].a, kTol) << r;
        EXPECT_NEAR(m.TankHvUsedV(1, 1, r, 1), want[static_cast<std::size_t>(r - 1)].v, kTol) << r;
    }
}

TEST(TwoTankAreaAt, ValueAtARowLevelIsRoundedToTheThousandth)
{
    struct Case {
        double volume;  // entered at the level 11.0
        double want;    // Int(v × 1000 + 0.5) / 1000
    };
    for (Case cs : {Case{55.0004, 55.0}, Case{55.0005, 55.001}, Case{-3.2104, -3.21}}) {
        Model model;
        Model& m = TwoTankPond(model);
        SetTables(m, {{10.0, 40.0004, 0}, {11.0, 60, cs.volume}}, {{10.0, 0, 0}, {11.0, 0, 0}});
        EXPECT_NEAR(TwoTankVolumeAt(m, 1, 11.0), cs.want, kTol) << cs.volume;
        EXPECT_NEAR(TwoTankAreaAt(m, 1, 10.0), 40.0, kTol);
    }
}

TEST(TwoTankPrep, CombinedTableGrowsBeyondItsHundredRows)
{
    Model model;
    Model& m = TwoTankPond(model);
    // Tank: 100 rows 10.00 .. 10.99 (area 50, volume 1 per row); pond: 60 rows 10.005 .. 10.595
    // (area 100). Lower top 10.595: 60 tank rows and 60 pond rows stay, 120 in all.
    std::vector<Row> tank, pond;
    for (int i = 0; i < 100; ++i) tank.push_back({(1000 + i) / 100.0, 50, static_cast<double>(i)});
    for (int i = 0; i < 60; ++i) pond.push_back({(10005 + 10 * i) / 1000.0, 100, 0});
    SetTables(m, tank, pond);
    TwoTankPrep(m);
    ASSERT_EQ(m.TankHvUsedCount(1, 1, 1), 120);
    EXPECT_GE(m.TankHvUsedH.ubound(3), 160);
    EXPECT_NEAR(m.TankHvUsedH(1, 1, 120, 1), 10.595, kLevelTol);
    for (int r = 2; r <= 120; ++r) EXPECT_LT(m.TankHvUsedH(1, 1, r - 1, 1), m.TankHvUsedH(1, 1, r, 1)) << r;
    // Both areas are constant: 150 at every level of the combined table.
    for (int r = 1; r <= 120; ++r) EXPECT_NEAR(m.TankHvUsedA(1, 1, r, 1), 150.0, kTol) << r;
}

TEST(TwoTankPrep, BuildingAnotherPondBetweenLeavesNoTrace)
{
    Model model;
    Model& m = TwoTankPond(model);
    auto pondA = [&] {
        SetTables(m, {{10.0, 50, 0}, {11.0, 60, 55}, {12.0, 70, 120}},
                  {{10.5, 100, 0}, {11.0, 200, 75}, {11.5, 300, 200}, {13.0, 400, 725}});
    };
    auto snapshot = [&] {
        std::vector<double> s;
        for (int r = 1; r <= m.TankHvUsedCount(1, 1, 1); ++r)
            s.insert(s.end(), {m.TankHvUsedH(1, 1, r, 1), m.TankHvUsedA(1, 1, r, 1), m.TankHvUsedV(1, 1, r, 1)});
        return s;
    };
    pondA();
    TwoTankPrep(m);
    const std::vector<double> first = snapshot();
    SetTables(m, {{8.0, 10, 0}, {9.0, 20, 15}}, {{8.5, 1, 0}, {8.7, 2, 1}, {9.5, 3, 2}});
    TwoTankPrep(m);
    pondA();
    TwoTankPrep(m);
    EXPECT_EQ(snapshot(), first);
}

}  // namespace
}  // namespace kelvo
