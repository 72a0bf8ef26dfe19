// Clearing the lateral-overflow data: what each level empties and what it keeps.
#include "core/files/lateralblockclear.h"

#include <gtest/gtest.h>

#include "core/files/lateralblock.h"
#include "tests/files/lateralblock_fixture.h"

namespace kelvo {
namespace {

using fixture::FillPond;
using fixture::LateralModel;

// ---------------------------------------------------------------------------------------------
// Clearing

TEST(LateralBlock, ClearLevels)
{
    struct Case {
        int level;
        bool pondRecord;  // group A cleared
        bool lateral;     // groups B and C cleared
    };
    // Level 4 empties all three groups and level 3 keeps the pond record. Level 2 is here to show
    // that a lower level changes none of the checked values.
    const Case cases[] = {{3, false, true}, {4, true, true}, {2, false, false}};
    for (const Case& c : cases) {
        Model m = LateralModel();
        FillPond(m);
        m.PondName(1, 1) = "第1調節池";
        m.TiUnitText(1, 1) = "分";
        m.RecRainStartDate(1, 1) = "2024.02.28";
        // High indices such as outlet 11, level row 100 and section 200 show that the clear
        // reaches far into a table and not just its first entry.
        m.OutletSill(1, 1, 11) = 13.5;
        m.OutletName(1, 1, 2, 3) = "オリフィス";
        m.HvEntH(1, 1, 100) = 9.5;
        m.BasinRowQNTotal(1, 1, 10) = 2.5;
        // The last dimension is extended to 500 with the stored flows kept, so that a clear has a
        // size to put back as well as values to empty.
        m.InflowFlows.growLast(500);
        m.CalcSectionName(1, 1, 1, 1) = "No.1";
        m.CalcSectionB(1, 1, 1, 200) = 4.0f;
        m.ChannelSectionX(1, 1, 1, 1, 1) = 3.0f;
        m.SectionTableLevel(1, 1, 1, 1, 1) = 11.0f;
        m.WeirCoef = 0.9f;
        m.TrackLevelTol = 0.0001f;
        const Model before = m;

        LateralDataClear(m, c.level);

        // group A
        EXPECT_EQ(m.PondName(1, 1), c.pondRecord ? "" : "第1調節池") << c.level;
        // The cleared text is not the same everywhere: names become empty, while this unit and the
        // recorded-rain dates and times become "0".
        EXPECT_EQ(m.TiUnitText(1, 1), c.pondRecord ? "0" : "分") << c.level;
        EXPECT_EQ(m.RecRainStartDate(1, 1), c.pondRecord ? "0" : "2024.02.28") << c.level;
        // This test never sets the end time, so the "0" shows that the clear writes its text into
        // entries that were empty before.
        EXPECT_EQ(m.RecRainEndTime(1, 1), c.pondRecord ? "0" : "") << c.level;
        EXPECT_EQ(m.OutletSill(1, 1, 11), c.pondRecord ? 0.0 : 13.5) << c.level;
        EXPECT_EQ(m.OutletName(1, 1, 2, 3), c.pondRecord ? "" : "オリフィス") << c.level;
        EXPECT_EQ(m.HvEntH(1, 1, 100), c.pondRecord ? 0.0 : 9.5) << c.level;
        EXPECT_EQ(m.BasinRowQNTotal(1, 1, 10), c.pondRecord ? 0.0 : 2.5) << c.level;
        EXPECT_EQ(m.InflowFlows.ubound(3), c.pondRecord ? kLatClearedSteps : 500) << c.level;
        EXPECT_EQ(m.InflowFlows(1, 1, 1), c.pondRecord ? 0.0 : 0.5) << c.level;
        // The bound goes from 1 up to kLatClearedSteps here, so the clear sets the size and does
        // not merely zero the existing steps.
        EXPECT_EQ(m.RainSeries.ubound(3), c.pondRecord ? kLatClearedSteps : 1) << c.level;
        EXPECT_EQ(m.StageFloodName(1), c.pondRecord ? "" : "計画洪水 \"A\"") << c.level;
        // group B
        EXPECT_EQ(m.WeirWidth(1, 1), c.lateral ? 0.0f : 45.5f) << c.level;
        EXPECT_EQ(m.PondSide, c.lateral ? 0 : 2) << c.level;
        EXPECT_EQ(m.WeirCoef, c.lateral ? 0.0f : 0.9f) << c.level;
        EXPECT_EQ(m.TrackLevelTol, c.lateral ? 0.0f : 0.0001f) << c.level;
        EXPECT_EQ(m.ChannelSectionName(1, 1, 1, 1), c.lateral ? "" : "越流堰下流端") << c.level;
        EXPECT_EQ(m.ChannelSectionHUR(1, 1, 1, 2), c.lateral ? 0.0f : 1.4f) << c.level;
        EXPECT_EQ(m.LatSectionY(1, 1, 1, 1, 4), c.lateral ? 0.0f : 14.5f) << c.level;
        EXPECT_EQ(m.StartTableFlow(1, 1, 1, 3), c.lateral ? 0.0 : 61.25) << c.level;
        EXPECT_EQ(m.ChannelSectionCount(1, 1, 1), c.lateral ? 0.0f : 2.0f) << c.level;
        // group C
        EXPECT_EQ(m.CalcSectionName(1, 1, 1, 1), c.lateral ? "0" : "No.1") << c.level;
        EXPECT_EQ(m.CalcSectionName(1, 1, 1, 200), c.lateral ? "0" : "") << c.level;
        EXPECT_EQ(m.CalcSectionB(1, 1, 1, 200), c.lateral ? 0.0f : 4.0f) << c.level;
        EXPECT_EQ(m.ChannelSectionX(1, 1, 1, 1, 1), c.lateral ? 0.0f : 3.0f) << c.level;
        // never cleared: start-table mode, bed level, input mode, gate table and trip level,
        // per-section level tables
        for (const char* name : {"StartTableMode", "RiverBedLevel", "ChanSectionInputMode", "GateTableLevel",
                                 "GateTableFlow", "GateTripLevel", "SectionTableLevel"}) {
            Model& mm = m;
            // The kept model is const, so the lookup by name is made on a copy. Whole tables are
            // compared, including the level 11 set above.
            Model b = before;
            EXPECT_TRUE(mm.find(name)->sameAs(*b.find(name))) << name << " level " << c.level;
        }
    }
}

}  // namespace
}  // namespace kelvo
