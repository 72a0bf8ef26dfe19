// A pond's snapshot: whatever is done to the pond after it was taken, the pond comes back element
// for element, and the other ponds are never touched. The second product mode's pond also brings
// back the values of the whole model its data file holds; the first mode's leaves them.
#include "core/model/pondentries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/files/newinput.h"
#include "core/model/model.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

// Pond (1, 1) of the filled network (its recorded rainfall of five rows) emptied by new input, its
// fixed entries changed, the dates of its rainfall cut to two rows and its rainfall values cut and
// grown on to eight rows, the last one set; pond (1, 2) changed after the snapshot was taken too.
TEST(PondSnapshot, APondComesBackWhateverWasDoneToIt)
{
    Model m;
    fixture::FillNetwork(m, "/data/");
    ASSERT_EQ(m.RecRainValues.ubound(3), 5);
    const PondSnapshot snapshot(m, 1, 1);
    m.PondName(1, 2) = "後から変えた池";
    const Model before = m;

    m.CurStage = 1;
    m.CurPond = 1;
    PondNewInput(m, NewInputScreen::ConditionStart);
    m.PondFilePath(1, 1) = "/data/other.dat";
    m.PondLinkTime(1, 1) = 99.0f;
    m.CombinedUse(1, 1) = 0;
    m.PondResultCaptions(1, 1, 1) = "変更";
    m.RecRainDates.redimPreserve(2);
    m.RecRainValues.redimPreserve(2);
    m.RecRainValues.growLast(8);
    m.RecRainValues(1, 1, 8) = 3.0;
    ASSERT_NE(m.RecRainValues(1, 1, 3), before.RecRainValues(1, 1, 3));

    snapshot.restore(m);

    const std::vector<const TableBase*> was = before.tables();
    const std::vector<TableBase*> now = m.tables();
    ASSERT_EQ(now.size(), was.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (std::string(now[i]->name()) == "RecRainValues") continue;  // grown: compared below
        EXPECT_TRUE(now[i]->sameAs(*was[i])) << now[i]->name();
    }
    EXPECT_EQ(m.RecRainValues.ubound(3), 8) << "a grown series keeps its length";
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(m.RecRainValues(1, 1, r), before.RecRainValues(1, 1, r)) << r;
    for (int r = 6; r <= 8; ++r) EXPECT_EQ(m.RecRainValues(1, 1, r), 0.0) << r;
    EXPECT_TRUE(m.PondFilePath == before.PondFilePath);
    EXPECT_TRUE(m.PondLinkTime == before.PondLinkTime);
    EXPECT_TRUE(m.CombinedUse == before.CombinedUse);
    EXPECT_TRUE(m.PondResultCaptions == before.PondResultCaptions);
    EXPECT_EQ(m.PondName(1, 2), "後から変えた池");
}

// The side of the river, the pitch, a standard, the chain's data file and the stage's entry of the
// recorded-rain span changed after the snapshot: back in the second mode only.
TEST(PondSnapshot, TheSecondModeBringsBackTheValuesOfTheWholeModelItsPondFileHolds)
{
    for (const int16_t mode : {kProductNetwork, kProductLateral}) {
        SCOPED_TRACE(mode);
        Model m;
        fixture::FillNetwork(m, "/data/");
        m.ProductMode = mode;
        m.PondSide = kPondSideRight;
        m.DeltaT = 10.0f;
        m.OrificeRaiseRule = 0;
        m.DataFileName = "/data/pond.dat";
        ASSERT_TRUE(m.RecRainSpanCount.inBounds({1}));
        m.RecRainSpanCount(1) = 7;
        const Model before = m;
        const PondSnapshot snapshot(m, 1, 1);

        m.PondSide = kPondSideLeft;
        m.DeltaT = 5.0f;
        m.OrificeRaiseRule = 1;
        m.DataFileName.clear();
        m.RecRainSpanCount(1) = 30;
        snapshot.restore(m);

        const bool back = mode == kProductLateral;
        EXPECT_EQ(m.PondSide == before.PondSide, back);
        EXPECT_EQ(m.DeltaT == before.DeltaT, back);
        EXPECT_EQ(m.OrificeRaiseRule == before.OrificeRaiseRule, back);
        EXPECT_EQ(m.DataFileName == before.DataFileName, back);
        EXPECT_EQ(m.RecRainSpanCount(1) == before.RecRainSpanCount(1), back);
    }
}

}  // namespace
}  // namespace kelvo
