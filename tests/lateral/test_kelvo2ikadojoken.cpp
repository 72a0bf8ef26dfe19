// The channel-conditions screen's controller: what the load fills and what it keeps, the "次画面"
// check step by step (reach against the weir, the inserted section at the weir's downstream end,
// the section items, the start-section table, the bed level, and what the routing could not
// compute), the section count, the row commands that move whole sections, and the questions asked
// before data is lost. The typed cells of the three grids are test_kelvo2ikadojokengrid.cpp's.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "chains/pondchains.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/format/formatr.h"
#include "core/model/lateralranges.h"
#include "core/model/lateraltables.h"
#include "core/model/rivertables.h"
#include "lateral/kelvo2ikadojoken.h"
#include "tests/files/model_fixture.h"
#include "tests/lateral/kelvo2ikadojoken_fixture.h"

namespace kelvo::gui {
namespace {

using channeltest::Section;
using channeltest::Screen;
using Kind = ScriptedPrompt::Kind;


// ---- load

TEST(ChannelLoad, FreshPondGetsTheConstantRateAndItsDefaults)
{
    Screen s;
    // The weir width is the one value given; everything else checked below comes from what load
    // fills in. The 12.5 returns in Label21 with two decimals.
    s.m.WeirWidth(1, 1) = 12.5f;
    // load returns a route only when the screen must be left at once, so an empty result here
    // means the screen stays open.
    EXPECT_FALSE(s.c.load());
    EXPECT_TRUE(s.c.state().checked("Option1"));
    EXPECT_TRUE(s.c.state().checked("Option6"));
    EXPECT_TRUE(s.c.state().checked("Option10"));
    EXPECT_EQ(s.count(), 2.0f);
    EXPECT_EQ(s.m.ChannelSectionName(1, 1, 1, 1), "越流堰下流端");
    EXPECT_EQ(s.m.ChannelSectionName(1, 1, 1, 2), "越流堰上流端");
    EXPECT_FLOAT_EQ(s.m.TrackPitch(1, 1), 2.0f);
    EXPECT_EQ(s.c.state().text("Text1"), "   2.000");
    EXPECT_EQ(s.m.StartTableRowCount(1, 1, 1), 1.0f);
    EXPECT_EQ(s.m.AllowableQc(1, 1), 0.0f);
    EXPECT_EQ(s.m.PondSide, kPondSideRight);
    EXPECT_EQ(s.c.state().text("Label21"), "計算区間距離=12.50m");
    EXPECT_FALSE(s.c.state().shown("Frame5"));
    EXPECT_FALSE(s.c.state().shown("Frame10"));  // no coordinate section: the input method stays hidden
    EXPECT_FALSE(s.c.state().enabled("Command8"));
    // A single section uses the columns up to 10, and 11 onwards belong to compound sections. With
    // two single sections, column 10 is coloured as used while column 11 keeps the window's
    // colour.
    EXPECT_EQ(s.c.headingColour(10), kChannelUsedColumnColour);
    // every row of the section table shows its number, the first table drawn too
    for (int r = 1; r <= s.c.sectionRows(); ++r)
        EXPECT_EQ(s.c.texts(ChannelGrid::Sections).text(r, 0), " " + std::to_string(r)) << r;
    EXPECT_EQ(s.c.headingColour(11), kWindowBackColour);
    // The table shows nine rows although the count is 2: rows follow the count only once it passes
    // nine, as the Text5 cases with 9 and 10 sections also check.
    EXPECT_EQ(s.c.sectionRows(), 9);
    // Opening a fresh pond must fill its defaults silently: no question, no message and no beep.
    EXPECT_TRUE(s.prompt.events.empty());
}

TEST(ChannelLoad, KeepsWhatThePondHoldsAndLoadsTwiceAlike)
{
    Screen s;
    s.Channel({{0}, {10, kSectionShapeCompound}, {30}}, kWidthIrregular);
    s.m.GatePresent(1, 1) = 1;        // a gate from a file stays
    s.m.LatWeirCount(1, 1) = 2;       // and so does a second weir
    s.m.SectionDataKind(1, 1, 1) = 0;
    // Table has to follow Channel. Channel sets the start table to computed and Table switches it
    // to entered, so the other order would leave the points in a table marked as computed.
    s.Table({{10.0f, 0.0}, {10.5f, 1.2}, {11.0f, 3.5}});
    s.m.StartTableRowCount(1, 1, 1) = 3;
    s.c.load();
    EXPECT_EQ(s.m.GatePresent(1, 1), 1);
    EXPECT_EQ(s.m.LatWeirCount(1, 1), 2);
    EXPECT_EQ(s.m.SectionDataKind(1, 1, 1), kSectionKindDimensions);
    EXPECT_FLOAT_EQ(s.m.AllowableQc(1, 1), 3.5f);  // Qc 0 takes the flow of the table's last point
    EXPECT_TRUE(s.c.state().checked("Option2"));
    EXPECT_TRUE(s.c.state().checked("Option7"));
    EXPECT_EQ(s.count(), 3.0f);
    EXPECT_EQ(s.m.ChannelSectionShape(1, 1, 1, 2), kSectionShapeCompound);
    // Row 1 of the start table's grid shows point 2, whose flow is 1.2; point 1, with flow 0, is
    // not in that row. Keep this shift of one in mind when comparing grid rows with model indexes.
    EXPECT_EQ(s.c.texts(ChannelGrid::StartTable).text(1, 2), "   1.200");
    EXPECT_EQ(s.c.state().text("Label43"), "下流河川の許容放流量 Qc(m /s)=3.5000");

    // The copy is taken after the first load, so the comparison asks whether a second load changes
    // what the first one settled. For example, Qc went from 0 to 3.5 the first time and must now
    // stay 3.5.
    Model first = s.m;
    ChannelConditions again(s.m, s.prompt);
    again.load();
    EXPECT_EQ(s.m.TrackPitch(1, 1), first.TrackPitch(1, 1));
    EXPECT_EQ(s.m.ChannelSectionCount(1, 1, 1), first.ChannelSectionCount(1, 1, 1));
    EXPECT_EQ(s.m.AllowableQc(1, 1), first.AllowableQc(1, 1));
    EXPECT_EQ(s.m.ChannelSectionShape(1, 1, 1, 2), first.ChannelSectionShape(1, 1, 1, 2));
}

TEST(ChannelLoad, CoordinateSectionsOpenWithTheInputMethodShown)
{
    Screen s;
    s.Channel({{100, kSectionShapeCoordinates}, {120, kSectionShapeCoordinates}});
    s.c.load();
    EXPECT_TRUE(s.c.state().shown("Frame10"));
    EXPECT_TRUE(s.c.state().checked("Option9"));
    EXPECT_EQ(s.m.ChannelSectionShape(1, 1, 1, 1), kSectionShapeCoordinates);
    EXPECT_EQ(s.m.ChanSectionInputMode(1, 1, 1), kSectionInputCoordinates);
}

// Level-table sections are replaced by dimensions only after a Yes; No goes back untouched.
TEST(ChannelLoad, LevelTableSectionsAskFirst)
{
    for (const bool yes : {false, true}) {
        Screen s;
        s.m.SectionDataKind(1, 1, 1) = kSectionKindWidthTable;
        // The answer is queued before load because the question is asked inside it; there is no
        // point between the two where the test could reply.
        s.prompt.answers.push_back(yes);
        const std::optional<Route> leave = s.c.load();
        ASSERT_EQ(s.prompt.texts(Kind::Question).size(), 1u);
        if (yes) {
            EXPECT_FALSE(leave);
            EXPECT_EQ(s.m.SectionDataKind(1, 1, 1), kSectionKindDimensions);
        } else {
            ASSERT_TRUE(leave);
            EXPECT_EQ(*leave, Route::back(kSideWeirScreen));
            EXPECT_EQ(s.m.SectionDataKind(1, 1, 1), kSectionKindWidthTable);
            EXPECT_EQ(s.m.TrackPitch(1, 1), 0.0f);  // nothing else was filled in
        }
    }
}

TEST(ChannelLoad, FirstModePondLeavesUntouched)
{
    // The model is built by hand because Screen's constructor sets the lateral product mode before
    // sizing the tables, which is exactly the state this test must not have. load has to turn back
    // before it uses a lateral table.
    Model m;
    ScriptedPrompt prompt;
    fixture::ChainPond(m, kGuidelineSimpleSheet);  // the lateral-overflow tables never sized
    ChannelConditions c(m, prompt);
    EXPECT_EQ(c.load(), Route::back(kSideWeirScreen));
    EXPECT_TRUE(prompt.events.empty());
}

// A saved pond with a gate, a coordinate section and a compound one: opened and left as it was.
TEST(ChannelLoad, SavedPondOpenedAndLeftUnchanged)
{
    Model m;
    ScriptedPrompt prompt;
    fixture::FillLateralProject(m, "/tmp/");
    m.AllowableQc(1, 1) = 61.25f;  // set, as a saved pond has it
    // The copy is taken after Qc is set: load replaces a Qc of 0 by the last flow of the start
    // table, and that would count as a change to the saved pond.
    const Model before = m;
    ChannelConditions c(m, prompt);
    EXPECT_FALSE(c.load());
    EXPECT_TRUE(c.state().shown("Frame10"));
    EXPECT_TRUE(c.state().checked("Option9"));
    EXPECT_EQ(c.back(), Route::back(kSideWeirScreen));
    EXPECT_EQ(fixture::DifferingTables(before, m), std::set<std::string>{});
    EXPECT_EQ(m.PondSide, before.PondSide);
    EXPECT_TRUE(prompt.events.empty());
}

// The constant rate drops sections 3..n only after a Yes.
TEST(ChannelLoad, ConstantRateAsksBeforeDroppingSections)
{
    for (const bool yes : {false, true}) {
        Screen s;
        // Channel's default rule is the constant rate, which has room for two sections, so five
        // sections under it contradict the rule and force the question.
        s.Channel({{0}, {10}, {20}, {30}, {40}});
        s.prompt.answers.push_back(yes);
        s.c.load();
        EXPECT_EQ(s.prompt.texts(Kind::Question), std::vector<std::string>{kAskDropSections});
        EXPECT_EQ(s.count(), yes ? 2.0f : 5.0f);
        EXPECT_EQ(s.m.ChannelSectionDistance(1, 1, 1, 5), yes ? 0.0 : 40.0);
        // A No cannot leave the constant rate standing with five sections, so the rule itself
        // moves to irregular and all five stay. A Yes keeps the rule, and section 5's distance
        // goes from 40 to 0.
        EXPECT_EQ(s.m.WidthChangeRule(1, 1, 1), yes ? kWidthConstant : kWidthIrregular);
    }
}

// ---- "次画面"

struct ReachCase {
    const char* name;
    float rule;
    std::vector<Section> sections;
    std::string message;  // "" passes
};

// Runs once for each row of kReachCases. A passing case must return the route to the outlet sheet
// without a message; a refused one returns no route and beeps once.
class ChannelReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ChannelReach, AgainstTheWeir)
{
    const ReachCase& k = GetParam();
    Screen s;
    s.Channel(k.sections, k.rule);
    const std::optional<Route> route = s.c.next();
    if (k.message.empty()) {
        EXPECT_TRUE(s.messages().empty()) << s.lastMessage();
        ASSERT_TRUE(route);
        EXPECT_EQ(*route, Route::next(kOutletSheetScreen));
    } else {
        EXPECT_FALSE(route);
        EXPECT_EQ(s.lastMessage(), k.message);
        EXPECT_EQ(s.beeps(), 1);
    }
}

// Channel's weir is L = 20. Under the constant rate the two sections must lie L apart: 120.004 -
// 100 = 20.004 is refused. Under the irregular rule No1 to the last section must be longer than L:
// 0 to 20 is refused, while 0 to 40 passes. That case already has a section at 40 - 0 - 20 = 20,
// so nothing is inserted either.
const ReachCase kReachCases[] = {
    {"ConstantEqual", kWidthConstant, {{100}, {120}}, ""},
    {"ConstantLonger", kWidthConstant, {{100}, {120.004}},
     "堰幅(L= 20.000)と\r\n堰上下流端間距離( 20.004)が等しくなる距離を入力すること"},
    {"ConstantShapesDiffer", kWidthConstant, {{100}, {120, kSectionShapeCompound}}, kMsgShapesDiffer},
    {"IrregularAtTheEnd", kWidthIrregular, {{0}, {20}, {40}}, ""},
    {"IrregularNoRoomBelow", kWidthIrregular, {{0}, {20}},
     "堰幅L( 20.000m)＜(No.1とNo.n間距離､ 20.000)となる距離を入力すること\r\nNo1の位置は、赤丸点より下流のこと"},
    {"IrregularFalling", kWidthIrregular, {{0}, {30}, {25}, {60}}, kMsgDistancesOrder},
};
// The lambda turns each case's name into the end of the test's name. googletest needs these names
// to be unique within the suite and free of spaces and punctuation, so new rows must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelReach, ::testing::ValuesIn(kReachCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelNext, InsertsTheSectionAtTheWeirsDownstreamEnd)
{
    Screen s;
    s.Channel({{0, kSectionShapeSingle, 4.0f}, {10, kSectionShapeSingle, 4.0f}, {30, kSectionShapeSingle, 8.0f},
               {40, kSectionShapeSingle, 8.0f}},
              kWidthIrregular);
    // next changes the channel here and still returns no route: the user stays on the screen to
    // see the added section, and only the next press goes on.
    EXPECT_FALSE(s.c.next());
    EXPECT_EQ(s.lastMessage(), kMsgInserted);
    EXPECT_EQ(s.count(), 5.0f);
    // G = 40 − 0 − 20 = 20: between 10 and 30, B halfway, the rest of the section below
    EXPECT_EQ(s.m.ChannelSectionDistance(1, 1, 1, 3), 20.0);
    // B is interpolated by distance between the neighbours at 10 (B 4) and 30 (B 8): 4 + (20 - 10)
    // / (30 - 10) * (8 - 4) = 6.
    EXPECT_FLOAT_EQ(s.m.ChannelSectionB(1, 1, 1, 3), 6.0f);
    // The name is copied along with the rest: Channel named the section at distance 10 "No2", and
    // the inserted one takes that name over. No renumbering happens in this step.
    EXPECT_EQ(s.m.ChannelSectionName(1, 1, 1, 3), "No2");
    EXPECT_EQ(s.m.ChannelSectionDistance(1, 1, 1, 4), 30.0);
    EXPECT_EQ(s.m.ChannelSectionDistance(1, 1, 1, 5), 40.0);
    EXPECT_EQ(s.c.takeFocus(), "fa");
    // The grid keeps its own texts, so they have to be written again after the insertion; rows 3
    // and 5 show that both the new section and the shifted ones were redrawn.
    EXPECT_EQ(s.c.texts(ChannelGrid::Sections).text(3, 2), "  20.000");
    EXPECT_EQ(s.c.texts(ChannelGrid::Sections).text(5, 2), "  40.000");
    // the next press finds it and goes on
    EXPECT_TRUE(s.c.next());
}

// The weir's downstream end lies 10 m above No1, and No2 10.00049995 m: 10.001 to the millimetre
// as the routing's set-up rounds (+ 0.5001), where + 0.5 gave 10.000. The section is inserted, as
// the routing finds none there.
TEST(ChannelNext, TheWeirsDownstreamEndIsSearchedAsTheRoutingSearchesIt)
{
    Screen s;
    // The downstream end is at 30 - 0 - 20 = 10, which is 10000 mm. No2 in millimetres is
    // 10000.49995: adding 0.5001 gives 10001.00005, cut to 10001, so it does not match. Adding 0.5
    // would give 10000.99995, cut to 10000, and No2 would be taken for the weir's end.
    s.Channel({{0}, {10.00049995}, {30}}, kWidthIrregular);
    EXPECT_FALSE(s.c.next());
    EXPECT_EQ(s.lastMessage(), kMsgInserted);
    EXPECT_EQ(s.count(), 4.0f);
    EXPECT_EQ(s.m.ChannelSectionDistance(1, 1, 1, 2), 10.0);
    // The rounding serves the search only. The old No2 moves to row 3 with its distance unrounded,
    // and the order 10.0 before 10.00049995 still counts as rising in the next check.
    EXPECT_EQ(s.m.ChannelSectionDistance(1, 1, 1, 3), 10.00049995);
    EXPECT_TRUE(s.c.next());
}

TEST(ChannelNext, InsertionBeyondTheTablesRoomIsRefused)
{
    Screen s;
    std::vector<Section> sections;
    // This fills the table to its 200 sections: 0 to 198 in steps of 1, then 1000. The weir's
    // downstream end is at 1000 - 0 - 20 = 980, where no section lies, so the check would need a
    // 201st. It must refuse and leave the count as it was.
    for (int i = 0; i < kLatMaxSections - 1; ++i) sections.push_back({static_cast<double>(i)});
    sections.push_back({1000});
    s.Channel(sections, kWidthIrregular);
    EXPECT_FALSE(s.c.next());
    EXPECT_EQ(s.lastMessage(), kMsgTooManySections);
    EXPECT_EQ(s.count(), 200.0f);
}

struct ItemCase {
    const char* name;
    void (*spoil)(Model&);
    std::string message;
};

// Each case spoils a channel that would otherwise pass. The refusal lists the symbols of the
// faulty items in one message and, unlike the reach refusals, does not beep.
class ChannelItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ChannelItems, NamedInOneMessageWithoutBeep)
{
    Screen s;
    s.Channel({{100}, {120}, {140, kSectionShapeCompound}}, kWidthIrregular);
    s.m.WeirWidth(1, 1) = 20.0f;
    // With sections at 0, 20 and 40 and L = 20, the downstream end is at 40 - 0 - 20 = 20, on
    // section 2. Neither a reach refusal nor an insertion can then come before the check of the
    // items.
    s.m.ChannelSectionDistance(1, 1, 1, 1) = 0;
    s.m.ChannelSectionDistance(1, 1, 1, 2) = 20;
    s.m.ChannelSectionDistance(1, 1, 1, 3) = 40;
    GetParam().spoil(s.m);
    EXPECT_FALSE(s.c.next());
    EXPECT_EQ(s.lastMessage(), GetParam().message);
    EXPECT_EQ(s.beeps(), 0);
}

// The first case spoils three different sections: B in 1, the slope in 2 and BL in 3. Their
// symbols still come in one line, with the slope shown as r. BL and UR are spoilt in section 3
// because it is the compound one. UR and S need a negative value, since zero is accepted for them.
const ItemCase kItemCases[] = {
    {"BBLr",
     [](Model& m) {
         m.ChannelSectionB(1, 1, 1, 1) = 0;
         m.ChannelSectionSlope(1, 1, 1, 2) = 0;
         m.ChannelSectionBL(1, 1, 1, 3) = 0;
     },
     "B BL r は､0より大きい数値を入力のこと"},
    {"UR", [](Model& m) { m.ChannelSectionUR(1, 1, 1, 3) = -1; }, "UR は､0より大きい数値を入力のこと"},
    {"S", [](Model& m) { m.ChannelSectionRoughness(1, 1, 1, 1) = -0.01f; }, "S は､0より大きい数値を入力のこと"},
};
INSTANTIATE_TEST_SUITE_P(Cases, ChannelItems, ::testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelNext, ZeroSlopesAndRoughnessPass)
{
    Screen s;
    // Both ends are compound and 20 apart, so the constant rate's own checks pass and the slopes
    // UL and UR are really looked at.
    s.Channel({{100, kSectionShapeCompound}, {120, kSectionShapeCompound}});
    for (auto* t : {&s.m.ChannelSectionDL, &s.m.ChannelSectionDR, &s.m.ChannelSectionUL, &s.m.ChannelSectionUR,
                    &s.m.ChannelSectionRoughness})
        (*t)(1, 1, 1, 2) = 0;
    EXPECT_TRUE(s.c.next());
}

struct TableCase {
    const char* name;
    std::vector<std::pair<float, double>> points;
    std::string message;
};

// Feeds each list of points to the check on a channel that is otherwise accepted, so the start
// table alone decides the result.
class ChannelStartTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(ChannelStartTable, EnteredByHand)
{
    Screen s;
    s.Channel({{100}, {120}});
    s.Table(GetParam().points);
    const bool passed = s.c.next().has_value();
    EXPECT_EQ(passed, GetParam().message.empty()) << s.lastMessage();
    if (!passed) {
        EXPECT_EQ(s.lastMessage(), GetParam().message);
    }
}

// The first point must have flow 0 and needs at least one more point after it. Levels may repeat
// (10.5 twice passes) but not fall (10.5 then 10.4). A level of 1e9 does rise, yet it is refused
// with the same message as a falling one, while a flow of 2e5 gets the flow range's message.
const TableCase kTableCases[] = {
    {"EqualLevelsPass", {{10.0f, 0}, {10.5f, 1.2}, {10.5f, 2.0}, {11.0f, 3.5}}, ""},
    {"NoD1Flow", {{10.0f, 0.1}, {10.5f, 1.2}, {10.5f, 2.0}, {11.0f, 3.5}}, kMsgNoD1Flow},
    {"FallingLevel", {{10.0f, 0}, {10.5f, 1.2}, {10.4f, 2.0}, {11.0f, 3.5}}, kMsgStartLevels},
    {"NoD1Alone", {{10.0f, 0}}, kMsgStartMissing},
    {"LevelBeyondItsField", {{10.0f, 0}, {10.5f, 1.2}, {1e9f, 2.0}}, kMsgStartLevels},
    {"FlowBeyondTheRiversFlows", {{10.0f, 0}, {10.5f, 1.2}, {11.0f, 2e5}}, std::string(kStartTableFlowRange.message)},
};
INSTANTIATE_TEST_SUITE_P(Cases, ChannelStartTable, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelNext, MissingTableSendsTheFocusToIt)
{
    Screen s;
    s.Channel({{100}, {120}});
    s.Table({{10.0f, 0}});
    EXPECT_FALSE(s.c.next());
    // The focus goes to the control that needs the input: "fb" is the start table, where the
    // inserted section sent it to the section table "fa".
    EXPECT_EQ(s.c.takeFocus(), "fb");
    EXPECT_EQ(s.m.StartTableLevel(1, 1, 1, 1), 10.0f);  // point 1 stays
}

TEST(ChannelNext, ComputedTableIsClearedAndSlopesWritten)
{
    Screen s;
    s.Channel({{100}, {120}});
    // Points and a row count are left over while Channel has set the table to computed; next must
    // clear both, so that old hand-entered points do not stay beside a computed table.
    s.m.StartTableLevel(1, 1, 1, 3) = 11.0f;
    s.m.StartTableRowCount(1, 1, 1) = 3;
    s.m.ChannelSectionBL(1, 1, 1, 1) = 4.0f;  // left from an earlier compound choice
    ASSERT_TRUE(s.c.next());
    EXPECT_EQ(s.m.StartTableLevel(1, 1, 1, 3), 0.0f);
    EXPECT_EQ(s.m.StartTableRowCount(1, 1, 1), 0.0f);
    // The value 1000 is the slope Channel gave every section; next writes it into
    // SectionWeirSlope, which nothing in this test has filled.
    EXPECT_EQ(s.m.SectionWeirSlope(1, 1, 1, 2), 1000.0f);
    // Section 1 is single, so a BL on it has no use; next sets it to 0 instead of carrying it
    // along.
    EXPECT_EQ(s.m.ChannelSectionBL(1, 1, 1, 1), 0.0f);
}

// What the fields refuse but keep, and what the routing cannot compute, "次画面" refuses too.
struct KeptCase {
    const char* name;
    void (*spoil)(Model&);
    std::string message;
};

class ChannelKeptRefusals : public ::testing::TestWithParam<KeptCase> {};

TEST_P(ChannelKeptRefusals, AreRefusedAgain)
{
    Screen s;
    s.Channel({{100}, {120}});
    // The spoiling comes after Channel because Channel sets these same values and would overwrite
    // it.
    GetParam().spoil(s.m);
    EXPECT_FALSE(s.c.next());
    EXPECT_EQ(s.lastMessage(), GetParam().message);
}

// The limits themselves are refused: a bed at the crest (12 and 12) and a start level at the bed
// (10 and 10) both fail, so each pair has to differ strictly.
const KeptCase kKeptCases[] = {
    {"BedAtCrest", [](Model& m) { m.RiverBedLevel(1, 1) = 12.0f; }, kMsgBedLevel},
    {"PitchZero", [](Model& m) { m.TrackPitch(1, 1) = 0; }, kMsgPitch},
    {"PitchNegative", [](Model& m) { m.TrackPitch(1, 1) = -1; }, kMsgPitch},
    // 20 m at 0.1 m: Int(200 + 0.99) + 2 = 202 calculation sections, which the calculation refuses
    {"PitchTooFine", [](Model& m) { m.TrackPitch(1, 1) = 0.1f; }, kMsgPitchTooFine},
    {"HwlAtBed", [](Model& m) { m.StartSectionHWL(1, 1) = 10.0; }, kMsgHwl},
};
INSTANTIATE_TEST_SUITE_P(Cases, ChannelKeptRefusals, ::testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelNext, GuidelineSheetFollowsUnderTheGuideline)
{
    Screen s;
    s.Channel({{100}, {120}});
    s.m.GuidelineInfiltration = kGuidelineSheet;
    // The same channel that leads to kOutletSheetScreen elsewhere goes to the infiltration sheet
    // here; GuidelineInfiltration alone makes the difference. The way back does not depend on it.
    EXPECT_EQ(s.c.next(), Route::next(kOutletInfilSheetScreen));
    EXPECT_EQ(s.c.back(), Route::back(kSideWeirScreen));
}

// ---- fields

TEST(ChannelFields, SectionCountIsStoredOnlyWhenAccepted)
{
    Screen s;
    s.Channel({{0}, {10}, {20}}, kWidthIrregular);
    s.c.load();
    // The focus handler is called by hand because enter only stores the value, asks for the
    // refusal and runs the field's own rule.
    s.row("Text5").focused();
    struct Case {
        double typed;
        bool accepted;
        float count;
        int rows;
    };
    // The cases share one screen and build on each other: 201 and 1 are refused, so the count and
    // the rows must still be the 200 accepted first. Accepted counts run from 2 to 200.
    for (const Case k : {Case{200, true, 200, 200}, Case{201, false, 200, 200}, Case{1, false, 200, 200},
                         Case{9, true, 9, 9}, Case{10, true, 10, 10}}) {
        const std::string to = s.enter("Text5", k.typed);
        EXPECT_EQ(to == "fa", k.accepted) << k.typed << " " << to;
        EXPECT_EQ(s.count(), k.count) << k.typed;
        EXPECT_EQ(s.c.sectionRows(), k.rows) << k.typed;
    }
    EXPECT_EQ(s.enter("Text5", 1), "refused: " + kMsgSectionCount);
}

TEST(ChannelFields, ChecksOfTheConditionFields)
{
    Screen s;
    s.Channel({{100}, {120}});
    s.c.load();
    struct Case {
        const char* field;
        double typed;
        std::string result;
    };
    // 10.0004 has no exact binary form, so the bed level held as a float differs slightly from the
    // start level typed as a double. Compared as singles they are equal, and an equal level is
    // refused.
    s.m.RiverBedLevel(1, 1) = 10.0004f;
    // The result is the refusal's text or the name of the field that Enter goes to. The cases run
    // in order on one screen and enter stores each value before judging it, so a row inserted here
    // meets the values of the rows above it.
    const Case cases[] = {
        {"Text1", -1, "refused: " + kMsgPitch},
        {"Text1", 0, "fa"},  // refused only when left
        {"Text2", 10.0004, "refused: " + kMsgHwl},  // equal as singles
        {"Text2", 11, "Command21"},
        {"Text19", 2.5, "Text20"},
        {"Text6", 0, "refused: Ｂは\r\n0より大きい数値を入力のこと"},
        {"Text11", -1, "refused: ＤＬは\r\n0または0より大きい数値を入力のこと"},
        {"Text8", 0, "refused: ＨRは\r\n0より大きい数値を入力のこと"},
        {"Text21", 0, "Text22"},
        {"Text27", -0.1, "refused: " + kMsgDistance},
        // levels judged against each other still take no more than their characters hold
        {"Text2", 3.4e38, "refused: " + kMsgHwlRange},
        {"Text17", -1e8, "refused: " + kMsgBedLevelRange},
    };
    for (const Case& k : cases) EXPECT_EQ(s.enter(k.field, k.typed), k.result) << k.field << " " << k.typed;
    // a bed level at the crest is refused on Enter; leaving copies it into NoD1
    s.m.WeirCrest(1, 1) = 12.0f;
    s.row("Text17").cell.set(12.0);
    // An empty field name means the focus stays where it is. Here the field's own rule speaks
    // through a message, whereas the refusals above come from the numeric rule.
    EXPECT_EQ(s.row("Text17").entered(), "");
    EXPECT_EQ(s.lastMessage(), kMsgBedLevel);
    // Leaving the field still copies the refused 12 into the first point of the start table. The
    // refusal on Enter does not block the copy, which is why next checks the bed level again.
    s.row("Text17").left();
    EXPECT_EQ(s.m.StartTableLevel(1, 1, 1, 1), 12.0f);
}

// ---- commands

TEST(ChannelCommands, SectionsMoveWithTheirPoints)
{
    Screen s;
    s.Channel({{0}, {10}, {20}}, kWidthIrregular);
    s.c.load();
    // The point count and the X of point 4 mark section 2, so that the test can follow its
    // coordinate points as well as its row in the section table.
    s.m.LatSectionPointCount(1, 1, 1, 2) = 4;
    s.m.LatSectionX(1, 1, 1, 2, 4) = 7.0f;
    // Row commands act on the row touched last, so the touch has to come before the insertion; the
    // deletion further down relies on the same row 2.
    s.c.gridTouched(ChannelGrid::Sections, 2, 1);
    s.c.insertSection();
    EXPECT_EQ(s.count(), 4.0f);
    EXPECT_EQ(s.m.ChannelSectionName(1, 1, 1, 2), "No2");  // the new section is empty but named
    EXPECT_EQ(s.m.ChannelSectionDistance(1, 1, 1, 2), 0.0);
    EXPECT_EQ(s.m.ChannelSectionDistance(1, 1, 1, 3), 10.0);
    EXPECT_EQ(s.m.LatSectionPointCount(1, 1, 1, 3), 4.0f);
    EXPECT_EQ(s.m.LatSectionX(1, 1, 1, 3, 4), 7.0f);
    EXPECT_EQ(s.c.state().text("Text5"), "   4");
    s.c.deleteSection();  // section 2, the empty one
    EXPECT_EQ(s.count(), 3.0f);
    EXPECT_EQ(s.m.LatSectionX(1, 1, 1, 2, 4), 7.0f);
    // The points of the last section must move up, not be copied: after the deletion the mark 7 is
    // back on section 2 and section 3 holds 0 again.
    EXPECT_EQ(s.m.LatSectionX(1, 1, 1, 3, 4), 0.0f);
}

// ---- section names

// The names as the count, the rows and the width change move the ends: "越流堰下流端" on section 1,
// "越流堰上流端" on the last one, the sections between named by their numbers; typed names stay.
struct NamingCase {
    const char* name;
    std::vector<std::string> before;  // the irregular channel's names ("" for none)
    std::function<void(Screen&)> act;
    std::vector<std::string> after;
};

const std::string kDown = kDownstreamEndName;
const std::string kUp = kUpstreamEndName;

// Opens an irregular channel with the given names, performs one action and compares the names of
// all sections the count then covers, in the model and in the grid.
class ChannelNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(ChannelNaming, EveryEndAndSectionKeepsAFittingName)
{
    const NamingCase& k = GetParam();
    Screen s;
    std::vector<Section> sections;
    // Distances rise by 10, so the channel is in order and only the names differ between cases.
    for (std::size_t i = 0; i < k.before.size(); ++i) sections.push_back({10.0 * static_cast<double>(i)});
    s.Channel(sections, kWidthIrregular);
    // This replaces the "No1", "No2" names that Channel writes; an empty string here leaves a name
    // for load to fill.
    for (std::size_t i = 0; i < k.before.size(); ++i) s.m.ChannelSectionName(1, 1, 1, static_cast<int>(i) + 1) = k.before[i];
    ASSERT_FALSE(s.c.load());
    k.act(s);
    std::vector<std::string> names;
    // The list is as long as the count after the action, so a wrong count fails the comparison as
    // surely as a wrong name.
    for (int i = 1; i <= static_cast<int>(s.count()); ++i) names.push_back(s.m.ChannelSectionName(1, 1, 1, i));
    EXPECT_EQ(names, k.after);
    for (int r = 1; r <= static_cast<int>(names.size()); ++r)
        EXPECT_EQ(s.c.texts(ChannelGrid::Sections).text(r, 1), names[static_cast<std::size_t>(r - 1)]) << r;
}

void Count(Screen& s, double n) { s.enter("Text5", n); }
void Insert(Screen& s, int row)
{
    s.c.gridTouched(ChannelGrid::Sections, row, 1);
    s.c.insertSection();
}
void Delete(Screen& s, int row)
{
    s.c.gridTouched(ChannelGrid::Sections, row, 1);
    s.c.deleteSection();
}

// Names the screen gives by itself follow their place; typed ones stay. Inserting at row 1 of
// three gives "No1" to the new row, while the old downstream end moves to row 2 with its name and
// the old "No2" becomes "No3". When the count falls to 3 and the new last section has a typed
// name, that name is not replaced by the upstream end's.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelNaming,
    ::testing::Values(
        NamingCase{"OpeningFillsOnlyEmptyNames", {"", "", "上"}, [](Screen&) {}, {kDown, "No2", "上"}},
        NamingCase{"MoreSectionsMoveTheUpstreamEnd", {kDown, kUp}, [](Screen& s) { Count(s, 4); },
                   {kDown, "No2", "No3", kUp}},
        NamingCase{"FewerSectionsMoveItBack", {kDown, "No2", "No3", kUp}, [](Screen& s) { Count(s, 2); },
                   {kDown, kUp}},
        NamingCase{"FewerSectionsKeepATypedLastName", {kDown, "中", "上", kUp}, [](Screen& s) { Count(s, 3); },
                   {kDown, "中", "上"}},
        NamingCase{"TypedNamesStayWhenSectionsAreAdded", {"下流断面", "中", "上"}, [](Screen& s) { Count(s, 5); },
                   {"下流断面", "中", "上", "No4", kUp}},
        NamingCase{"ARefusedCountRenamesNothing", {kDown, kUp}, [](Screen& s) { Count(s, 201); }, {kDown, kUp}},
        NamingCase{"AnAddedRowIsNamedAndTheNumbersFollow", {kDown, "No2", kUp}, [](Screen& s) { Insert(s, 2); },
                   {kDown, "No2", "No3", kUp}},
        NamingCase{"ARowAddedBelowTheDownstreamEndIsNotThatEnd", {kDown, "No2", kUp},
                   [](Screen& s) { Insert(s, 1); }, {"No1", kDown, "No3", kUp}},
        NamingCase{"DeletingTheLastRowMovesTheUpstreamEnd", {kDown, "No2", kUp}, [](Screen& s) { Delete(s, 3); },
                   {kDown, kUp}},
        NamingCase{"DeletingAMiddleRowRenumbers", {kDown, "No2", "No3", kUp}, [](Screen& s) { Delete(s, 2); },
                   {kDown, "No2", kUp}},
        NamingCase{"TheConstantRateNamesItsTwoEnds", {kDown, "No2", "No3", kUp},
                   [](Screen& s) {
                       // Four sections do not fit the constant rate, so choosing it asks before
                       // dropping two; the Yes must already be waiting.
                       s.prompt.answers.push_back(true);
                       s.c.chooseWidthChange(kWidthConstant);
                   },
                   {kDown, kUp}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelCommands, ClearingAsksFirst)
{
    for (const bool yes : {false, true}) {
        Screen s;
        s.Channel({{100}, {120}});
        s.c.load();
        s.prompt.answers.push_back(yes);
        s.c.clearNumbers();
        EXPECT_EQ(s.m.ChannelSectionDistance(1, 1, 1, 2), yes ? 0.0 : 120.0);
        EXPECT_EQ(s.m.ChannelSectionName(1, 1, 1, 2), "No2");  // names stay
        s.m.LatSectionX(1, 1, 1, 1, 1) = 3.0f;
        // Clearing the points asks a question of its own, so it needs its own answer; the first
        // one was used up by clearNumbers.
        s.prompt.answers.push_back(yes);
        s.c.gridTouched(ChannelGrid::Sections, 1, 1);
        s.c.clearPoints();
        EXPECT_EQ(s.m.LatSectionX(1, 1, 1, 1, 1), yes ? 0.0f : 3.0f);
    }
}

TEST(ChannelCommands, PointRowsKeepFifty)
{
    Screen s;
    s.Channel({{100, kSectionShapeCoordinates}, {120, kSectionShapeCoordinates}});
    s.c.load();
    s.c.gridTouched(ChannelGrid::Sections, 1, 1);
    // Each point's X is its own number, which makes a shift readable: after a row is added before
    // point 1, point 50 holds 49 and the former 50 has dropped out, with the count still at 50.
    for (int k = 1; k <= kChannelCoordPoints; ++k) s.m.LatSectionX(1, 1, 1, 1, k) = static_cast<float>(k);
    s.m.LatSectionPointCount(1, 1, 1, 1) = 50;
    s.c.gridTouched(ChannelGrid::Points, 1, 1);
    s.c.insertPoint();
    EXPECT_EQ(s.m.LatSectionPointCount(1, 1, 1, 1), 50.0f);
    EXPECT_EQ(s.m.LatSectionX(1, 1, 1, 1, 1), 0.0f);
    EXPECT_EQ(s.m.LatSectionX(1, 1, 1, 1, 50), 49.0f);
    EXPECT_EQ(s.m.DataChanged, 1);
    // Enter in the Y column of point 50 goes round to point 1
    EXPECT_EQ(s.c.gridCommit(ChannelGrid::Points, 50, 2, "3", true), (std::pair{1, 1}));
}

// A coordinate takes what its cells show, six whole digits of either sign (999999.999 kept as the
// single 1E+06): one beyond is refused with the coordinate's message, the stored value kept and
// shown again.
TEST(ChannelCommands, CoordinatesBeyondTheTableAreRefused)
{
    Screen s;
    s.Channel({{100, kSectionShapeCoordinates}, {120, kSectionShapeCoordinates}});
    s.c.load();
    s.c.gridTouched(ChannelGrid::Sections, 1, 1);
    s.c.gridTouched(ChannelGrid::Points, 1, 1);
    struct Case {
        int col;
        const char* text;
        float stored;  // 0: refused, the point keeps its 0
        std::string message;
    };
    const Case cases[] = {
        {1, "-999999.999", -999999.999f, ""},
        {2, "999999.999", 999999.999f, ""},
        {1, "1000001", 0, std::string(kLatSectionXRange.message)},
        {2, "-3.4E+38", 0, std::string(kLatSectionYRange.message)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases share point 1, and a refusal keeps whatever is stored. Without this reset the
        // refused cases would find the accepted value of an earlier case instead of 0.
        s.m.LatSectionX(1, 1, 1, 1, 1) = 0;
        s.m.LatSectionY(1, 1, 1, 1, 1) = 0;
        // Messages pile up in the prompt over all the cases, so each case counts from here: none
        // more when accepted, exactly one more when refused.
        const std::size_t told = s.prompt.texts(ScriptedPrompt::Kind::Message).size();
        bool refused = false;
        s.c.gridCommit(ChannelGrid::Points, 1, c.col, c.text, false, &refused);
        EXPECT_EQ(refused, !c.message.empty());
        EXPECT_EQ((c.col == 1 ? s.m.LatSectionX : s.m.LatSectionY)(1, 1, 1, 1, 1), c.stored);
        const auto messages = s.prompt.texts(ScriptedPrompt::Kind::Message);
        if (c.message.empty()) {
            EXPECT_EQ(messages.size(), told);
        } else {
            ASSERT_EQ(messages.size(), told + 1);
            EXPECT_EQ(messages.back(), c.message);
            // After a refusal the cell must show the stored 0 in the grid's format again, not the
            // text that was typed.
            EXPECT_EQ(s.c.texts(ChannelGrid::Points).text(1, c.col), FormatR(0.0f, kChannelPointMask));
        }
    }
}

// ---- saved and read back

// A saved pond's channel entered again through the screen (dimension input, each width change),
// passed by "次画面", saved and read back: the model read equals the one saved.
TEST(ChannelSaved, EachWidthChangeReadsBackAsEntered)
{
    for (const float rule : {kWidthConstant, kWidthIrregular}) {
        fixture::TempFolder folder;
        Model saved;
        fixture::FillLateralProject(saved, folder.root());
        Model opened;
        fixture::PrepareForOpening(opened, folder);
        // Both models get the same data folder, so that the folder cannot show up as a difference
        // between the saved and the read project.
        saved.DataFolder = opened.DataFolder;
        // The distances typed below are made for L = 20: 0 and 20 under the constant rate, 0, 20
        // and 40 under the irregular rule, where the section at 20 already stands at the weir's
        // downstream end.
        saved.WeirWidth(1, 1) = 20.0f;
        saved.AllowableQc(1, 1) = 61.25f;

        ScriptedPrompt prompt;
        ChannelConditions c(saved, prompt);
        ASSERT_FALSE(c.load());
        c.chooseInputMethod(kSectionInputDimensions);
        c.chooseWidthChange(rule);
        FieldRows rows = c.fields();
        if (rule == kWidthIrregular) FindField(rows, "Text5")->cell.set(3);
        // A single section takes ten cells and a compound one sixteen. The fifth cell is the
        // shape, 1 or 2, and the cells are committed from left to right, so the shape is in place
        // before the dimensions.
        const std::vector<std::vector<std::string>> typed = {
            {"No1", "0", "1000", "0.03", "1", "5", "2", "2", "0.5", "0.5"},
            {"中", "20", "1000", "0.03", "2", "6", "2", "2", "0.5", "0.5", "1", "1", "0.5", "0.5", "1", "1"},
            {"", "40", "1000", "0.03", "2", "6", "2", "2", "0.5", "0.5", "1", "1", "0.5", "0.5", "1", "1"},
        };
        const int n = rule == kWidthConstant ? 2 : 3;
        for (int r = 1; r <= n; ++r) {
            std::vector<std::string> cells = typed[static_cast<std::size_t>(r - 1)];
            // The first row is single and the second compound, and the constant rate refuses ends
            // of different shapes. Both ends therefore use the compound row, with only the name
            // and the distance changed.
            if (rule == kWidthConstant) {  // both ends compound, L apart
                cells = typed[1];
                cells[0] = "";
                cells[1] = r == 1 ? "0" : "20";
            }
            for (std::size_t col = 1; col <= cells.size(); ++col)
                c.gridCommit(ChannelGrid::Sections, r, static_cast<int>(col), cells[col - 1], false);
        }
        const std::optional<Route> route = c.next();
        ASSERT_TRUE(route) << (prompt.events.empty() ? "" : prompt.events.back().text);

        std::string path = folder / "lateral.dat";
        ASSERT_TRUE(ProjectWrite(saved, path, prompt).ok);
        opened.ProductMode = kProductLateral;
        opened.RiverConditions = kRiverConditionsOff;
        ASSERT_EQ(ProjectRead(opened, path, kReadModeFull, prompt), ReadOutcome::Read);
        std::set<std::string> differing = fixture::DifferingTables(saved, opened);
        // Tables the read works out for itself are not expected to equal the saved ones, so they
        // are taken out; whatever is left in the set is a value lost or altered on the way through
        // the file.
        for (const std::string& t : fixture::TablesDerivedByRead()) differing.erase(t);
        EXPECT_EQ(differing, std::set<std::string>{}) << rule;
        EXPECT_EQ(opened.ChannelSectionCount(1, 1, 1), static_cast<float>(n));
        // The last row's name was typed empty under both rules, so this name was supplied by the
        // screen and then came back from the file.
        EXPECT_EQ(opened.ChannelSectionName(1, 1, 1, n), "越流堰上流端");
        EXPECT_EQ(opened.WidthChangeRule(1, 1, 1), rule);
    }
}

}  // namespace
}  // namespace kelvo::gui
