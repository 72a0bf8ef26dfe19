// The channel-conditions screen's grid rules, driven as the screen drives them: the shape cell
// under the input method, where Enter moves by the section's shape, the cells that take input, a
// flow typed before its level, and a pasted cell stored as a typed one.
#include "lateral/kelvo2ikadojokengrid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/lateral/kelvo2ikadojoken_fixture.h"

namespace kelvo::gui {
namespace {

using channeltest::Screen;

TEST(ChannelGrids, ShapeCellFollowsTheInputMethod)
{
    struct Case {
        const char* typed;
        int16_t stored;
    };
    for (const Case k : {Case{"2.5", 2}, Case{"3", 1}, Case{"0", 1}, Case{"1", 1}, Case{"2", 2}}) {
        Screen s;
        s.Channel({{100}, {120}});
        s.c.load();
        s.c.gridCommit(ChannelGrid::Sections, 1, 5, k.typed, false);
        EXPECT_EQ(s.m.ChannelSectionShape(1, 1, 1, 1), k.stored) << k.typed;
        EXPECT_TRUE(s.messages().empty());
    }
}

TEST(ChannelGrids, EnterMovesByTheSectionsShape)
{
    Screen s;
    s.Channel({{100}, {120, kSectionShapeCompound}});
    s.c.load();
    EXPECT_EQ(s.c.gridCommit(ChannelGrid::Sections, 1, 10, "1", true), (std::pair{2, 1}));
    EXPECT_EQ(s.c.gridCommit(ChannelGrid::Sections, 2, 10, "1", true), (std::pair{2, 11}));
    EXPECT_EQ(s.c.gridCommit(ChannelGrid::Sections, 2, 16, "1", true), std::nullopt);
    EXPECT_EQ(s.c.gridCommit(ChannelGrid::Sections, 1, 1, "", false), std::nullopt);
    EXPECT_EQ(s.m.ChannelSectionName(1, 1, 1, 1), "越流堰下流端");
}

TEST(ChannelGrids, RowsWithoutASectionOrPointTakeNothing)
{
    Screen s;
    s.Channel({{100}, {120}});
    s.c.load();
    EXPECT_FALSE(s.c.editable(ChannelGrid::Sections, 3, 2));
    EXPECT_TRUE(s.c.editable(ChannelGrid::Sections, 2, 2));
    EXPECT_FALSE(s.c.editable(ChannelGrid::StartTable, 100, 1));  // no 101st point
    EXPECT_TRUE(s.c.editable(ChannelGrid::StartTable, 99, 2));
    s.c.storePasted(ChannelGrid::Sections, 3, 2, "55");
    EXPECT_EQ(s.m.ChannelSectionDistance(1, 1, 1, 3), 0.0);
}

TEST(ChannelGrids, FlowTypedBeforeItsLevelStays)
{
    Screen s;
    s.Channel({{100}, {120}});
    s.Table({{10.0f, 0}, {10.5f, 1.2}});
    s.m.StartTableRowCount(1, 1, 1) = 2;
    s.c.load();
    s.c.gridCommit(ChannelGrid::StartTable, 2, 2, "2.5", false);  // NoD3's flow, no level yet
    EXPECT_EQ(s.m.StartTableRowCount(1, 1, 1), 2.0f);
    EXPECT_EQ(s.m.StartTableFlow(1, 1, 1, 3), 2.5);
    EXPECT_EQ(s.c.texts(ChannelGrid::StartTable).text(2, 2), "   2.500");
    s.c.gridCommit(ChannelGrid::StartTable, 2, 1, "11", false);
    s.c.gridCommit(ChannelGrid::StartTable, 2, 2, "2.5", false);
    EXPECT_EQ(s.m.StartTableRowCount(1, 1, 1), 3.0f);
}

TEST(ChannelGrids, PastedShapeActsAsATypedOne)
{
    Screen s;
    s.Channel({{100, kSectionShapeCompound}, {120, kSectionShapeCompound}});
    s.c.load();
    s.c.storePasted(ChannelGrid::Sections, 1, 5, "1");
    EXPECT_EQ(s.m.ChannelSectionShape(1, 1, 1, 1), kSectionShapeSingle);
    EXPECT_EQ(s.m.ChannelSectionBL(1, 1, 1, 1), 0.0f);  // a single section has no berms
    EXPECT_EQ(s.c.headingColour(11), kWindowBackColour);
}

}  // namespace
}  // namespace kelvo::gui
