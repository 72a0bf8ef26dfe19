// The lateral-overflow pond's level table (the row 1 m above the crest, volumes from areas) and
// the look-ups of each step: level from volume, start-section level from discharge, the gate.
#include "core/routing/laterallevels.h"

#include <gtest/gtest.h>
#include <vector>

#include "tests/routing/pond_fixture.h"

namespace kelvo::lateral {
namespace {

using Row = fixture::Row;

TEST(LatLevelTablePrep, RowAboveTheCrest)
{
    struct Case {
        const char* what;
        int16_t mode;
        float crest;
        std::vector<Row> rows;
        int expectedRows;     // used rows afterwards
        double topLevel, topArea, topVolume;
    };
    const Case cases[] = {
        // 12.3004 and 11.3 + 1 both round to 12.300: no row
        {"top already 1 m above", kHvLevelVolume, 11.3f, {{10, 0, 0}, {12.3004, 0, 900}}, 2, 12.3004, 0, 900},
        {"a single row of volumes: taken back", kHvLevelVolume, 11.0f, {{10, 0, 0}}, 1, 10, 0, 0},
        // 10.0 (500), 10.5 (700), crest 11.0: the row at 12.0 extends 400 m3 a metre over 1.5 m
        {"volumes extended along the last segment", kHvLevelVolume, 11.0f, {{9, 0, 0}, {10, 0, 500}, {10.5, 0, 700}}, 4, 12.0, 0, 700 + 400 * 1.5},
        // equal top levels: the segment back to the rising row
        {"volumes with a flat top", kHvLevelVolume, 11.0f, {{9.5, 0, 300}, {10, 0, 500}, {10, 0, 500}}, 4, 12.0, 0, 500 + 400 * 2},
        // areas: the top area continues, trapezoid volumes over the millimetre heights
        {"areas", kHvLevelArea, 11.0f, {{10, 100, 0}, {11, 400, 0}}, 3, 12.0, 400, 250 + 400},
    };
    for (const Case& c : cases) {
        Model model;
        Model& m = fixture::SizeOnePond(model);
        fixture::FillUsedTable(m, c.rows);
        m.HvInputMode(1, 1) = c.mode;
        m.SedimentRecalcAt(1, 1) = kSedimentAtEntered;
        m.WeirCrest(1, 1) = c.crest;
        LatLevelTablePrep(m);
        EXPECT_EQ(m.HvUsedRowCountBase(1, 1), static_cast<int>(c.rows.size())) << c.what;
        ASSERT_EQ(m.HvUsedRowCount(1, 1), c.expectedRows) << c.what;
        const int n = c.expectedRows;
        EXPECT_NEAR(m.HvUsedH(1, 1, n), c.topLevel, 1e-6) << c.what;
        if (c.mode == kHvLevelArea) {
            EXPECT_NEAR(m.HvUsedA(1, 1, n), c.topArea, 1e-9) << c.what;
        }
        EXPECT_NEAR(m.HvUsedV(1, 1, n), c.topVolume, 1e-6) << c.what;
        EXPECT_EQ(m.LevelTableRowCount(1, 1), n) << c.what;
        EXPECT_NEAR(m.HvPitchV(1, 1, n), c.topVolume, 1e-6) << c.what;
        // again: no second row
        LatLevelTablePrep(m);
        EXPECT_EQ(m.HvUsedRowCount(1, 1), n) << c.what;
    }
}

TEST(LateralLookups, PondLevelFromVolume)
{
    const std::vector<double> h{10, 11, 12, 12.5}, a{100, 200, 300, 400}, v{0, 100, 200, 200};
    struct Case {
        double volume;
        float level;
        double area;
    };
    const Case cases[] = {
        {0, 10, 100},            // the bottom row
        {150.0004, 11.5f, 250},  // the excess 50.000 m3 after rounding
        {100, 11, 200},          // exactly a row's volume
        {500, 12.5f, 400},       // above the table: its top row; the flat top row passed over
    };
    for (const Case& c : cases) {
        const PondAtVolume got = PondLevelFromVolume(h, a, v, c.volume);
        EXPECT_FLOAT_EQ(got.level, c.level) << c.volume;
        EXPECT_NEAR(got.area, c.area, 1e-9) << c.volume;
    }
}

TEST(LateralLookups, StartLevelFromFlow)
{
    const std::vector<float> h{10.0f, 10.5f, 11.0f};
    const std::vector<double> f{0, 2, 6};
    EXPECT_FLOAT_EQ(*StartLevelFromFlow(h, f, 2, 10000), 10.5f);
    EXPECT_FLOAT_EQ(*StartLevelFromFlow(h, f, 4, 10000), 10.75f);
    // above the table: dH 0.5, dQ 3.0: 11.0 + 3.0 × 0.5 / 3.0
    EXPECT_FLOAT_EQ(*StartLevelFromFlow(h, f, 9, 10000), 11.5f);
    EXPECT_FALSE(StartLevelFromFlow(std::vector<float>{10}, std::vector<double>{0}, 1, 10000).has_value());
    EXPECT_FALSE(StartLevelFromFlow(std::vector<float>{10, 11}, std::vector<double>{0, 0}, 1, 10000).has_value());
}

TEST(LateralLookups, GateTilt)
{
    const std::vector<float> h{10, 11, 12};
    const std::vector<double> f{0, 10, 30};
    float kept = 0;
    EXPECT_FALSE(GateTiltCheck(h, f, 5, 11, kept));
    EXPECT_FLOAT_EQ(kept, 10.5f);
    EXPECT_TRUE(GateTiltCheck(h, f, 10, 11, kept));  // exactly the overturning level
    EXPECT_TRUE(GateTiltCheck(h, f, 50, 12.5f, kept));  // above the table: the last rows extended
    EXPECT_FLOAT_EQ(kept, 13);
    // two rows of one discharge keep the level found last
    kept = 11.7f;
    EXPECT_TRUE(GateTiltCheck(std::vector<float>{10, 11}, std::vector<double>{5, 5}, 3, 11.5f, kept));
}

}  // namespace
}  // namespace kelvo::lateral
