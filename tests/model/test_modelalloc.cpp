// ModelAlloc and ModelAlloc2 size each allocation group under its settings, clear what they size,
// and leave skipped groups as they were.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/model/modelalloc.h"

namespace kelvo {
namespace {

// Checks which tables the allocators size, clear or leave alone, and then how a model is copied
// and how ponds are placed in slots. The allocation tests set the dimensions first, since the
// allocators take their bounds from them, then compare the bounds found by table name with
// expected inclusive pairs. Values planted before a second call tell a cleared table from a kept
// one. Each test builds its own Model, so no sizes carry over between tests.
std::vector<Dim> B(std::initializer_list<std::pair<int, int>> d)
{
    std::vector<Dim> out;
    for (auto [lo, hi] : d) out.push_back(Dim{lo, hi});
    return out;
}

// An unknown name fails the check but lets the test go on with an empty list. A table not yet
// sized gives an empty list too, so only the failure tells them apart.
std::vector<Dim> BoundsOf(Model& m, const char* name)
{
    TableBase* t = m.find(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? t->bounds() : std::vector<Dim>{};
}

// Must run before the allocator it prepares. The runoff method defaults to 0, which leaves group M
// out; a test that needs RainArranged passes 1.
void Dimension(Model& m, float stages, int ponds, int productMode, int riverConditions, int runoff = 0)
{
    m.StageCount = stages;
    m.MaxPondsPerStage = static_cast<int16_t>(ponds);
    m.ProductMode = static_cast<int16_t>(productMode);
    m.RiverConditions = static_cast<int16_t>(riverConditions);
    m.RunoffMethod = static_cast<int16_t>(runoff);
}

// Types follow the old ones: integer int16_t, long int32_t, single float, double double.
static_assert(std::is_same_v<decltype(Model::OutletShape)::value_type, int16_t>);
static_assert(std::is_same_v<decltype(Model::OutletC1)::value_type, double>);
// Single here but double in OutletC1: a value carried across is rounded to about seven digits, so
// comparing the two exactly can fail.
static_assert(std::is_same_v<decltype(Model::OutletRepC1)::value_type, float>);
static_assert(std::is_same_v<decltype(Model::OutletInfilPos)::value_type, int32_t>);
static_assert(std::is_same_v<decltype(Model::DataVersion)::value_type, float>);
static_assert(std::is_same_v<decltype(Model::RecRainSpanCount)::value_type, int32_t>);
static_assert(std::is_same_v<decltype(Model::RrlBandCount)::value_type, VariantNumber>);
static_assert(std::is_same_v<decltype(Model::OverflowStatus)::value_type, Text8>);
static_assert(std::is_same_v<decltype(Model::StartSectionHWL)::value_type, double>);
static_assert(std::is_same_v<decltype(Model::ChannelSectionCount)::value_type, float>);
// StageCount is a plain number and not a table, hence no value_type.
static_assert(std::is_same_v<decltype(Model::StageCount), float>);

TEST(ModelAlloc, SizesEveryMainTableForTheNetworkAndClearsIt)
{
    Model m;
    Dimension(m, 3, 4, kProductNetwork, 2);
    ModelAlloc(m);
    EXPECT_EQ(m.ModelAllocated, 1);
    // Both ends count, so the four dimensions hold 3 x 4 x 11 x 5 = 660 elements, and the loops
    // below read each one.
    EXPECT_EQ(BoundsOf(m, "OutletShape"), B({{1, 3}, {1, 4}, {1, 11}, {1, 5}}));
    for (int st = 1; st <= 3; ++st)
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(m.PondName(st, p), "");
            for (int k = 1; k <= 11; ++k)
                for (int c = 1; c <= 5; ++c) ASSERT_EQ(m.OutletShape(st, p, k, c), 0);
        }

    // A table of shapes across the groups: (name, bounds for 3 stages x 4 ponds).
    struct Case { const char* name; std::vector<Dim> bounds; };
    const std::vector<Case> cases = {
        {"DataVersion", B({{1, 3}, {1, 4}})},
        {"OutletSill", B({{1, 3}, {1, 4}, {1, 11}})},
        {"BasinRowArea", B({{1, 3}, {1, 4}, {1, 10}})},
        {"RrlCurveS", B({{1, 3}, {1, 4}, {1, 50}, {1, 3}})},
        {"RecRainSpanCount", B({{0, 3}})},
        {"HvEntH", B({{1, 3}, {1, 4}, {1, 100}})},
        {"HvPitchH", B({{1, 3}, {1, 4}, {1, 150}})},
        {"AutoCalcOption", B({{1, 3}, {1, 4}, {1, 4}})},
        {"PondSummarySeries", B({{1, 3}, {1, 4}, {1, 3}, {1, 1}})},
        {"UpstreamInflowSum", B({{1, 3}, {1, 1}})},
        {"StageInflowTotals", B({{1, 3}, {1, 2}})},
        {"TankHvH", B({{1, 3}, {1, 4}, {1, 100}, {1, 5}})},
        {"RiverLevelAtStep", B({{1, 3}, {1, 4}, {1, 1}})},
        {"LatRiverInfluence", B({{1, 3}, {1, 4}})},
    };
    for (const Case& c : cases) EXPECT_EQ(BoundsOf(m, c.name), c.bounds) << c.name;

    m.RecRainSpanCount(0) = 5;  // the stage table has an element 0
    EXPECT_EQ(m.RecRainSpanCount(0), 5);
}

// River condition 1 and runoff 1 size the groups that 2 and 0 then skip. The second call also
// enlarges the network from 2 x 2 to 3 x 4, so a skipped table shows by its old bounds: until
// ModelAlloc2 runs, stage 3 lies outside RiverBasinArea although StageCount is 3.
TEST(ModelAlloc, SkippedGroupsKeepTheirBoundsAndContents)
{
    Model m;
    Dimension(m, 2, 2, kProductNetwork, 1, 1);
    ModelAlloc(m);  // river groups, channel (1 section) and group M sized
    m.RiverBasinArea(2, 2, 3) = 12.5;
    m.ChannelSectionB(1, 2, 1, 1) = 4.0f;
    m.RainArranged(1, 1, 1) = 3.0;

    Dimension(m, 3, 4, kProductNetwork, 2, 0);
    ModelAlloc(m);
    EXPECT_EQ(BoundsOf(m, "RiverBasinArea"), B({{1, 2}, {1, 2}, {1, 10}}));
    EXPECT_EQ(m.RiverBasinArea(2, 2, 3), 12.5);
    EXPECT_EQ(m.ChannelSectionB(1, 2, 1, 1), 4.0f);
    EXPECT_EQ(m.RainArranged(1, 1, 1), 3.0);
    EXPECT_FALSE(m.find("LatWeirCount")->bounds().size());  // group L never sized in the first mode

    // ModelAlloc2 sizes group R and the river series for the new dimensions, still not the channel.
    ModelAlloc2(m);
    EXPECT_EQ(BoundsOf(m, "RiverBasinArea"), B({{1, 3}, {1, 4}, {1, 10}}));
    EXPECT_EQ(BoundsOf(m, "RiverFlow"), B({{1, 3}, {1, 4}, {1, 1}}));
    EXPECT_EQ(BoundsOf(m, "RiverBedLevel"), B({{1, 3}, {1, 4}}));
    // The channel tables stay at 2 x 2 even now, so a loop over the current three stages would run
    // past them.
    EXPECT_EQ(BoundsOf(m, "ChannelSectionB"), B({{1, 2}, {1, 2}, {1, 1}, {1, 1}}));
    EXPECT_EQ(m.ChannelSectionB(1, 2, 1, 1), 4.0f);
}

TEST(ModelAlloc, ChannelSectionBoundsFollowTheProductMode)
{
    struct Case { int mode, river; std::vector<Dim> bounds; };
    // The lateral mode sizes the channel even under river condition 2, with 200 as the last bound;
    // the network mode gives 1 there.
    for (const Case& c : {Case{kProductLateral, 2, B({{1, 1}, {1, 1}, {1, 1}, {1, 200}})},
                          Case{kProductNetwork, 1, B({{1, 1}, {1, 1}, {1, 1}, {1, 1}})},
                          Case{kProductNetwork, 0, B({{1, 1}, {1, 1}, {1, 1}, {1, 1}})}}) {
        // A fresh model for each case: LatSectionX, sized by the lateral case, would otherwise
        // keep its bounds and fail the emptiness check in the network cases.
        Model m;
        Dimension(m, 1, 1, c.mode, c.river);
        ModelAlloc(m);
        EXPECT_EQ(BoundsOf(m, "ChannelSectionB"), c.bounds) << c.mode << "/" << c.river;
        EXPECT_EQ(BoundsOf(m, "ChannelSectionName"), c.bounds);
        EXPECT_EQ(m.find("LatSectionX")->bounds().empty(), c.mode != kProductLateral);
    }
}

TEST(ModelAlloc, CalledTwiceGivesTheSameBoundsAndClearsAgain)
{
    Model m;
    // These settings make every group apply; a skipped group would keep its contents and so could
    // not show the second clearing.
    Dimension(m, 2, 3, kProductLateral, 1, 1);
    ModelAlloc(m);
    std::vector<std::vector<Dim>> first;
    for (TableBase* t : m.tables()) first.push_back(t->bounds());
    m.PondName(2, 3) = "調節池";
    m.WeirCrest(1, 1) = 2.5f;
    m.RiverFlow(1, 2, 1) = 9.0;
    ModelAlloc(m);
    std::vector<std::vector<Dim>> second;
    for (TableBase* t : m.tables()) second.push_back(t->bounds());
    EXPECT_EQ(first, second);
    EXPECT_EQ(m.PondName(2, 3), "");
    EXPECT_EQ(m.WeirCrest(1, 1), 0.0f);
    EXPECT_EQ(m.RiverFlow(1, 2, 1), 0.0);
    EXPECT_EQ(m.ModelAllocated, 1);
}

TEST(ModelAlloc, EveryTableIsSizedWhenEveryGroupApplies)
{
    Model m;
    Dimension(m, 2, 2, kProductLateral, 1, 1);
    ModelAlloc(m);
    std::set<std::string> names;
    for (const TableBase* t : std::as_const(m).tables()) {
        EXPECT_FALSE(t->bounds().empty()) << t->name();
        // Tables are looked up by name, so two sharing one would make the lookup ambiguous.
        EXPECT_TRUE(names.insert(t->name()).second) << "twice: " << t->name();
    }
    // Without this, a model listing no tables would pass the loop.
    EXPECT_GT(names.size(), 400u);
}

// The window's start-up and reset: whatever the settings skip, every table is sized for the network
// drawn, with the pond bound its largest stage.
TEST(ModelAllocReset, SizesEveryGroupForTheLargestStageWhateverTheSettings)
{
    Model m;
    Dimension(m, 3, 0, kProductNetwork, 2, 0);  // no river, no unit hydrograph, no pond bound yet
    m.PondsPerStage(1) = 1;
    m.PondsPerStage(2) = 4;
    m.PondsPerStage(3) = 1;
    m.PondsPerStage(4) = 7;  // beyond the stage count: not counted
    // Sized small beforehand, so that the reset is also seen to enlarge a table that already has
    // bounds.
    m.AutoCalcOption.redimBounds({Dim{1, 1}, Dim{1, 1}, Dim{1, 4}});
    ModelAllocReset(m);
    EXPECT_EQ(m.MaxPondsPerStage, 4);
    EXPECT_EQ(m.ModelAllocated, 1);
    for (const TableBase* t : std::as_const(m).tables()) EXPECT_FALSE(t->bounds().empty()) << t->name();
    EXPECT_EQ(BoundsOf(m, "RiverBasinArea"), B({{1, 3}, {1, 4}, {1, 10}}));
    // ModelAlloc alone would skip the channel under these settings; the reset does not.
    EXPECT_EQ(BoundsOf(m, "ChannelSectionB"), B({{1, 3}, {1, 4}, {1, 1}, {1, 1}}));
    EXPECT_EQ(BoundsOf(m, "AutoCalcOption"), B({{1, 3}, {1, 4}, {1, 4}}));

    // No stage with a pond yet: one pond a stage.
    Model empty;
    Dimension(empty, 2, 0, kProductLateral, 2, 0);
    ModelAllocReset(empty);
    // The bound is at least 1; with 0 the pond dimension would hold no element.
    EXPECT_EQ(empty.MaxPondsPerStage, 1);
    EXPECT_EQ(BoundsOf(empty, "ChannelSectionB"), B({{1, 2}, {1, 1}, {1, 1}, {1, 200}}));
}

// Reading river data pond by pond calls ModelAlloc2 before each pond: the data of the ponds read
// earlier must survive.
TEST(ModelAlloc2, KeepsTheRiverDataOfPondsReadEarlier)
{
    Model m;
    // River condition 2 keeps ModelAlloc away from the river tables, so the clearing seen at the
    // end comes from ModelAlloc2.
    Dimension(m, 1, 2, kProductNetwork, 2);
    ModelAlloc(m);
    ModelAlloc2(m);
    m.RiverBasinArea(1, 1, 1) = 3.25;
    m.RiverBedLevel(1, 1) = 10.5f;
    m.RiverFlow(1, 1, 1) = 1.5;
    ModelAlloc2(m);
    m.RiverBasinArea(1, 2, 1) = 7.75;
    EXPECT_EQ(m.RiverBasinArea(1, 1, 1), 3.25);
    EXPECT_EQ(m.RiverBedLevel(1, 1), 10.5f);
    EXPECT_EQ(m.RiverFlow(1, 1, 1), 1.5);
    EXPECT_EQ(m.RiverBasinArea(1, 2, 1), 7.75);

    // A new ModelAlloc starts a new network: the next ModelAlloc2 clears again.
    ModelAlloc(m);
    ModelAlloc2(m);
    // The dimensions are 1 x 2 throughout, so it is the ModelAlloc in between, not a change of
    // size, that makes ModelAlloc2 clear here and keep 3.25 before.
    EXPECT_EQ(m.RiverBasinArea(1, 1, 1), 0.0);
}

TEST(Model, ACopyOwnsItsTables)
{
    Model a;
    Dimension(a, 1, 1, kProductNetwork, 1);
    ModelAlloc(a);
    a.PondName(1, 1) = "A";
    Model b = a;
    b.PondName(1, 1) = "B";
    EXPECT_EQ(a.PondName(1, 1), "A");
    auto* bt = dynamic_cast<decltype(b.PondName)*>(b.find("PondName"));
    ASSERT_NE(bt, nullptr);
    // The copy's lookup by name must lead to its own member; if it still led to the original's
    // table, writing through it would change the other model.
    EXPECT_EQ(bt, &b.PondName);
    EXPECT_EQ((*bt)(1, 1), "B");
    EXPECT_TRUE(a.find("OutletShape")->sameAs(*b.find("OutletShape")));
    EXPECT_FALSE(a.find("PondName")->sameAs(*b.find("PondName")));
}

// The checked positions spread outwards from slot 5: odd pond p sits at 5 - (p - 1) / 2 and even p
// at 5 + p / 2, so pond 3 gets slot 4, pond 9 slot 1 and pond 10 slot 10.
TEST(NetworkLayout, PondsTakeTheCentralSlotsFirst)
{
    Model m;
    LayoutStageSlots(m, 2, 3);
    EXPECT_EQ(m.PondSlot(2, 1), 5);
    EXPECT_EQ(m.PondSlot(2, 2), 6);
    EXPECT_EQ(m.PondSlot(2, 3), 4);
    for (int s = 1; s <= 10; ++s) {
        // SlotPond is the inverse of PondSlot, with 0 for a slot that holds no pond.
        int expect = s == 5 ? 1 : s == 6 ? 2 : s == 4 ? 3 : 0;
        EXPECT_EQ(m.SlotPond(2, s), expect) << s;
        EXPECT_EQ(m.SlotUsed(2, s), expect ? 1 : 0) << s;
    }
    LayoutStageSlots(m, 2, 10);
    EXPECT_EQ(m.PondSlot(2, 10), 10);
    EXPECT_EQ(m.SlotPond(2, 1), 9);
}

}  // namespace
}  // namespace kelvo
