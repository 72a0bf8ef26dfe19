// The general settings screen's controller of the first product mode: the criteria order and its
// corrections, what opening does to the settings, the flags OK raises, "初期値に戻す", and an
// unwritable settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/settings/settingstexts.h"
#include "app/settings/zoption.h"
#include "tests/app/settings/settings_fixture.h"

namespace kelvo::gui {
namespace {

// CaseOrderValid accepts an order that holds 3 and 4 and exactly one of 1 and 2, in any sequence.
// That gives two sets of six arrangements, twelve valid orders in all.
TEST(ZOptionCaseOrder, OnlyArrangementsOfOneOrTwoWithThreeAndFourAreValid)
{
    // Both base arrays are in ascending order, which the do-while needs. next_permutation returns
    // false as it wraps back to the sorted order, so a base that started further along would skip
    // its earlier arrangements.
    for (const std::array<int, 3> base : {std::array<int, 3>{1, 3, 4}, std::array<int, 3>{2, 3, 4}}) {
        std::array<int, 3> order = base;
        do {
            EXPECT_TRUE(CaseOrderValid(order[0], order[1], order[2])) << order[0] << order[1] << order[2];
        } while (std::next_permutation(order.begin(), order.end()));
    }
    // The wrong orders cover both ways to fail: 1 together with 2 (1,2,3 and 4,1,2) and a repeated
    // criterion (3,3,4 and 1,3,1).
    for (const std::array<int, 3> wrong : {std::array<int, 3>{1, 2, 3}, std::array<int, 3>{3, 3, 4},
                                           std::array<int, 3>{4, 1, 2}, std::array<int, 3>{1, 3, 1}})
        EXPECT_FALSE(CaseOrderValid(wrong[0], wrong[1], wrong[2])) << wrong[0] << wrong[1] << wrong[2];
}

// The first three numbers are the criteria stored before the pick, and the last two are the third
// and fourth criterion expected after it. The second has no expected value because the cases pick
// only in the boxes of the third and fourth.
struct PickCase {
    int second, third, fourth;
    ZOptionBox box;
    int picked;  // the value picked (position + 1)
    int thirdAfter, fourthAfter;
    bool message;
};

class ZOptionPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(ZOptionPick, CorrectsAConflictingCriterionWhereItCanAndSaysSo)
{
    const PickCase& c = GetParam();
    SettingsFixture f;
    // The orders are written straight into the model and open() is not called, so pick() works on
    // exactly the criteria of the case.
    f.h.m.CaseSelectOrder2 = static_cast<int16_t>(c.second);
    f.h.m.CaseSelectOrder3 = static_cast<int16_t>(c.third);
    f.h.m.CaseSelectOrder4 = static_cast<int16_t>(c.fourth);
    ZOptionController controller(f.h.m, f.h.prompt);
    // pick() takes the zero-based position in the list while the cases give the criterion's value,
    // so value 3 is passed as position 2.
    controller.pick(c.box, c.picked - 1);
    EXPECT_EQ(f.h.m.CaseSelectOrder3, c.thirdAfter);
    EXPECT_EQ(f.h.m.CaseSelectOrder4, c.fourthAfter);
    EXPECT_EQ(f.h.messages(), c.message ? std::vector<std::string>{kPickAnotherCase} : std::vector<std::string>{});
}

// Only the box that was picked is corrected. In the first case the third criterion becomes 1
// although the fourth is already 1, and the fourth is expected to stay as it is. The last case is
// the one where a message appears and the conflicting pick still stands.
INSTANTIATE_TEST_SUITE_P(
    Rules, ZOptionPick,
    ::testing::Values(
        // the third equal to the second (3): becomes 1
        PickCase{3, 4, 1, ZOptionBox::CaseOrder3, 3, 1, 1, true},
        // the third 2 beside a second 1: both discharge criteria, becomes 3
        PickCase{1, 3, 4, ZOptionBox::CaseOrder3, 2, 3, 4, true},
        // a free pick stays, silently
        PickCase{2, 3, 1, ZOptionBox::CaseOrder3, 4, 4, 1, false},
        // the fourth against second 1 and third 3: picks 1, 2 and 3 become 4
        PickCase{1, 3, 4, ZOptionBox::CaseOrder4, 1, 3, 4, true},
        PickCase{1, 3, 4, ZOptionBox::CaseOrder4, 2, 3, 4, true},
        PickCase{1, 3, 2, ZOptionBox::CaseOrder4, 3, 3, 4, true},
        // second 4 and third 2, picking 4: becomes 3
        PickCase{4, 2, 1, ZOptionBox::CaseOrder4, 4, 2, 3, true},
        // second 3 and third 4, picking 3: no criterion is left, it stays 3
        PickCase{3, 4, 1, ZOptionBox::CaseOrder4, 3, 4, 3, true}),
    NameCases<PickCase>([](const PickCase& c) {
        // The name is made of the stored order, the box and the picked value, because gtest needs
        // a different name for each case and the two fourth-box cases on 1,3,4 differ in the pick
        // alone.
        return CaseName("order", c.second, c.third, c.fourth, "box", static_cast<int>(c.box), "pick", c.picked);
    }));

// Opening is not neutral: it replaces some unset values by the button it selects, leaves others at
// 0 and rebuilds the flow mask. The two Lat fields get values other than their defaults 2 and 10,
// so that a reset to the defaults would show.
TEST(ZOptionController, OpeningSelectsFromTheSettingsAndLeavesTheSecondModeFieldsAlone)
{
    SettingsFixture f;
    Model& m = f.h.m;
    m.HqvPrintPitch = 0;  // "間引きしたピッチ" is selected: 2
    m.HqPitchCode = 0;    // no pitch selected: stays 0
    m.FlowDecimals = 2;
    m.FlowFormat.clear();
    m.CalcCutoffCode = 0;
    m.LatRevetmentOverMode = 1;
    m.LatStartLevelPitchIndex = 7;
    ZOptionController c(m, f.h.prompt);
    c.open();
    EXPECT_EQ(m.HqvPrintPitch, 2);
    EXPECT_EQ(m.HqPitchCode, 0);
    EXPECT_EQ(m.FlowFormat, "###0.000");  // the flow button's effect
    EXPECT_EQ(m.CalcCutoffCode, 2);
    EXPECT_FALSE(c.pitchFramesShown());  // RoutingOption 1
    EXPECT_EQ(m.LatRevetmentOverMode, 1);
    EXPECT_EQ(m.LatStartLevelPitchIndex, 7);

    ASSERT_TRUE(c.ok());
    const std::vector<int> fields = f.stored();
    ASSERT_EQ(fields.size(), 36u);
    EXPECT_EQ(fields[6], 0);   // field 7: the level pitch stays unset
    EXPECT_EQ(fields[16], 1);  // fields 17 and 18 as they were
    EXPECT_EQ(fields[17], 7);
}

// The raw line is compared instead of the parsed fields, so the separators, the closing CR LF and
// the sequence of all 36 fields are checked too. A new or moved field must be carried into this
// string.
TEST(ZOptionController, OkAfterAFirstStartStoresTheWholeRecord)
{
    SettingsFixture f;
    ZOptionController c(f.h.m, f.h.prompt);
    c.open();
    ASSERT_TRUE(c.ok());
    // field 8 became 2 on opening; fields 17 and 18 keep their defaults 2 and 10
    EXPECT_EQ(f.storedLine(), "0,0,0,0,0,1,0,2,1,0,1,3,4,2,0,1,2,10,1,1,2,2,2,0,2,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

// The cases are read as the change made, whether a pond is current, OptionsChanged before, and
// then OptionsChanged and AutoHydroCalcChanged after OK.
class ZOptionFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ZOptionFlags, OkTellsTheMainWindowWhatChanged)
{
    const FlagCase& c = GetParam();
    SettingsFixture f;
    Model& m = f.h.m;
    // Opening would turn an unset print pitch into 2. Presetting 2 keeps that out of the
    // comparison, so the case's own change is the one under test.
    m.HqvPrintPitch = 2;
    // Stage 0 stands for no current pond. CurPond stays 1 in both situations, so the stage alone
    // makes the difference.
    m.CurStage = c.pondCurrent ? 2 : 0;
    m.CurPond = 1;
    m.OptionsChanged = static_cast<int16_t>(c.changedBefore);
    ZOptionController ctl(m, f.h.prompt);
    ctl.open();
    const std::string change = c.change;
    if (change == "flow") ctl.chooseFlowDecimals(2);
    if (change == "hydro") ctl.chooseHydro(2);
    // Choosing 2 and then 1 again ends at the value found on opening and must not raise the flag:
    // OK goes by the values, not by the clicks.
    if (change == "hydro and back") ctl.chooseHydro(2), ctl.chooseHydro(1);
    if (change == "stages") ctl.pick(ZOptionBox::StageCount, 3);
    if (change == "second mode") m.LatStartLevelPitchIndex = 3;  // not this screen's
    ASSERT_TRUE(ctl.ok());
    EXPECT_EQ(m.OptionsChanged, c.changedAfter);
    EXPECT_EQ(m.OptionsDirty, c.changedAfter);
    EXPECT_EQ(m.AutoHydroCalcChanged, c.hydroChanged);
}

// With a current pond OK writes its result even over an earlier 1, as "nothing" shows by going
// from 1 to 0. Without one, a changed flow precision leaves the flag as it was, 0 or 1, and
// OptionsDirty follows it. The hydro choice is reported through its own flag only, and the stage
// count through none.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZOptionFlags,
    ::testing::Values(FlagCase{"nothing", true, 1, 0, 0}, FlagCase{"flow", true, 0, 1, 0},
                      FlagCase{"flow", false, 0, 0, 0}, FlagCase{"flow", false, 1, 1, 0},
                      FlagCase{"hydro", true, 0, 0, 1}, FlagCase{"hydro and back", true, 0, 0, 0},
                      FlagCase{"stages", true, 0, 0, 0}, FlagCase{"second mode", true, 0, 0, 0}),
    FlagCaseNames());

// Each round factor is ten to the number of decimals in its mask, for example "###0.000" with
// 1000. The codes run opposite ways: 2 means three decimals for flow and area but four for formula
// B. Choosing 2 and then 1 shows that a later choice replaces the mask and the factor together.
TEST(ZOptionController, PrecisionChoicesDeriveTheirMasks)
{
    SettingsFixture f;
    Model& m = f.h.m;
    ZOptionController c(m, f.h.prompt);
    c.chooseFlowDecimals(2);
    c.chooseAreaDecimals(2);
    c.chooseFormulaBDecimals(2);
    EXPECT_EQ(m.FlowFormat, "###0.000");
    EXPECT_EQ(m.FlowRoundFactor, 1000.0f);
    EXPECT_EQ(m.AreaFormat, "##0.000");
    EXPECT_EQ(m.AreaFormatWide, "###0.000");
    EXPECT_EQ(m.AreaRoundFactor, 1000.0f);
    EXPECT_EQ(m.FormulaBFormat, "####0.0000");
    EXPECT_EQ(m.CoefBRoundFactor, 10000.0f);
    c.chooseFlowDecimals(1);
    c.chooseAreaDecimals(1);
    c.chooseFormulaBDecimals(1);
    EXPECT_EQ(m.FlowFormat, "###0.0000");
    EXPECT_EQ(m.FlowRoundFactor, 10000.0f);
    EXPECT_EQ(m.AreaFormatWide, "##0.0000");
    EXPECT_EQ(m.AreaRoundFactor, 10000.0f);
    EXPECT_EQ(m.FormulaBFormat, "####0.000");
    EXPECT_EQ(m.CoefBRoundFactor, 1000.0f);
}

TEST(ZOptionController, ResetChoosesTheDefaultsAndKeepsThePitches)
{
    SettingsFixture f;
    Model& m = f.h.m;
    // Each value preset here differs from the one expected after the reset, except the two
    // pitches, which have to come through as 3 and 1.
    m.AutoHydroCalc = 2, m.RoutingOption = 2, m.FlowDecimals = 2, m.AreaDecimals = 2, m.PreferredExt = 3;
    m.FormulaBDecimals = 2, m.CaseSelectOrder2 = 2, m.CaseSelectOrder3 = 4, m.CaseSelectOrder4 = 3;
    m.InitStageCount = 4, m.CalcCutoffCode = 6, m.HqPitchCode = 3, m.HqvPrintPitch = 1;
    ZOptionController c(m, f.h.prompt);
    c.open();
    c.resetDefaults();
    const std::array<int, 13> expected = {1, 1, 1, 1, 2, 1, 1, 3, 4, 2, 2, 3, 1};
    const std::array<int, 13> actual = {m.AutoHydroCalc, m.RoutingOption, m.FlowDecimals, m.AreaDecimals,
                                        m.PreferredExt, m.FormulaBDecimals, m.CaseSelectOrder2, m.CaseSelectOrder3,
                                        m.CaseSelectOrder4, m.InitStageCount, m.CalcCutoffCode, m.HqPitchCode,
                                        m.HqvPrintPitch};
    EXPECT_EQ(actual, expected);
    EXPECT_FALSE(c.pitchFramesShown());
    EXPECT_EQ(m.FlowFormat, "###0.0000");
    // Going from 2,4,3 to 1,3,4 one box after the other passes through 1,3,3, a conflict that a
    // user's pick would report. The reset has to stay silent.
    EXPECT_TRUE(f.h.messages().empty());
    EXPECT_TRUE(f.stored().empty());  // nothing stored before OK
}

TEST(ZOptionController, OkRefusesAWrongOrderAndAnUnwritableFileKeepingTheFlags)
{
    SettingsFixture f;
    Model& m = f.h.m;
    m.OptionsChanged = 0;
    m.OptionsDirty = 0;
    ZOptionController c(m, f.h.prompt);
    c.open();
    c.chooseFlowDecimals(2);
    // A pick of the second criterion is not corrected on the spot, unlike one of the third or
    // fourth. The repeated 3 stays in the model until OK checks the whole order, and OK then
    // stores nothing.
    c.pick(ZOptionBox::CaseOrder2, 2);  // 3, 3, 4
    EXPECT_FALSE(c.ok());
    EXPECT_EQ(f.h.messages(), std::vector<std::string>{kCaseOrderWrong});
    EXPECT_TRUE(f.stored().empty());

    // The order has to be valid again, or OK would stop at the order check and never reach the
    // file.
    c.pick(ZOptionBox::CaseOrder2, 0);  // 1, 3, 4
    f.makeUnwritable();
    EXPECT_FALSE(c.ok());
    // The refusal of the order is still the first entry of the list, so only the last message
    // belongs to this attempt.
    EXPECT_EQ(f.h.messages().back(), kOptionFileNotWritten);
    EXPECT_EQ(m.OptionsChanged, 0);
    EXPECT_EQ(m.OptionsDirty, 0);
}

}  // namespace
}  // namespace kelvo::gui
