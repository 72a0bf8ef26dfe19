// The general settings screen's controller of the second product mode: what opening fills, which
// changes OK reports, the discharge formula that belongs to the data and not to the settings file,
// "初期値に戻す", and an unwritable settings file.
#include <gtest/gtest.h>

#include "app/settings/settingstexts.h"
#include "app/settings/zoptionk2.h"
#include "tests/app/settings/settings_fixture.h"

namespace kelvo::gui {
namespace {

// OK compares with the values from before open() filled them in. A setting that was 0 and became
// its default therefore counts as changed although the user touched nothing.
TEST(ZOptionK2Controller, OpeningFillsUnsetValuesAndAFilledValueCountsAsChanged)
{
    SettingsFixture f;
    Model& m = f.h.m;
    m.HqvPrintPitch = 1;
    m.LatRevetmentOverMode = 0;
    m.LatStartLevelPitchIndex = 0;
    m.CalcCutoffCode = 0;
    m.RiverHeadFormula = 0;
    m.OptionsChanged = 0;
    ZOptionK2Controller c(m, f.h.prompt);
    c.open();
    EXPECT_EQ(m.LatRevetmentOverMode, 2);
    EXPECT_EQ(m.LatStartLevelPitchIndex, 10);
    EXPECT_EQ(m.CalcCutoffCode, 2);
    EXPECT_EQ(m.RiverHeadFormula, 2);
    // The stored index is the list position plus one, and each step is 0.1: index 10 is position 9
    // and reads "1.0".
    EXPECT_EQ(c.position(ZOptionK2List::StartPitch), 9);  // "1.0"
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(m.OptionsChanged, 1);
    EXPECT_EQ(m.OptionsDirty, 1);
    EXPECT_EQ(m.AutoHydroCalcChanged, 0);
}

class ZOptionK2Flags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ZOptionK2Flags, OkComparesTheNineSettings)
{
    const FlagCase& c = GetParam();
    SettingsFixture f;
    Model& m = f.h.m;
    // These two are set beforehand so that opening has no unset pitch to fill, which OK would
    // count as a change in the "nothing" case.
    m.HqvPrintPitch = 1;
    m.HqPitchCode = 1;
    m.CurStage = c.pondCurrent ? 1 : 0;
    m.OptionsChanged = static_cast<int16_t>(c.changedBefore);
    // Starting from 1 shows that OK clears this flag; an untouched 0 would prove nothing.
    m.AutoHydroCalcChanged = 1;
    ZOptionK2Controller ctl(m, f.h.prompt);
    ctl.open();
    const std::string change = c.change;
    if (change == "river formula") ctl.chooseRiverHead(1);
    // Position 4 is index 5, which differs from the default 10.
    if (change == "start pitch") ctl.pick(ZOptionK2List::StartPitch, 4);
    if (change == "revetment") ctl.chooseRevetment(1);
    ASSERT_TRUE(ctl.ok());
    EXPECT_EQ(m.OptionsChanged, c.changedAfter);
    EXPECT_EQ(m.OptionsDirty, c.changedAfter);
    EXPECT_EQ(m.AutoHydroCalcChanged, 0);
}

// The river formula belongs to the data, so changing it leaves the flags at 0, while the start
// pitch and the revetment choice raise them. The last case makes the same change without a current
// pond and the flag stays 0. The hydro flag is left out of the rows and is therefore zero.
INSTANTIATE_TEST_SUITE_P(Cases, ZOptionK2Flags,
                         ::testing::Values(FlagCase{"nothing", true, 1, 0}, FlagCase{"river formula", true, 0, 0},
                                           FlagCase{"start pitch", true, 0, 1}, FlagCase{"revetment", true, 0, 1},
                                           FlagCase{"start pitch", false, 0, 0}),
                         FlagCaseNames());

TEST(ZOptionK2Controller, ResetThenOkStoresTheDefaultsButNeverTheDataFormula)
{
    SettingsFixture f;
    Model& m = f.h.m;
    m.RoutingOption = 2, m.FlowDecimals = 2, m.AreaDecimals = 2, m.FormulaBDecimals = 2;
    // The level pitch 4 is the one value here that the reset keeps, and it comes back as field 7.
    // The revetment choice and the start pitch return from 1 and 20 to 2 and 10.
    m.LatRevetmentOverMode = 1, m.LatStartLevelPitchIndex = 20, m.CalcCutoffCode = 6, m.HqPitchCode = 4;
    m.RiverHeadFormula = 1;
    ZOptionK2Controller c(m, f.h.prompt);
    c.open();
    EXPECT_TRUE(c.pitchFramesShown());
    c.resetDefaults();
    EXPECT_FALSE(c.pitchFramesShown());
    // The reset sets the data's river formula to 2 as well, yet field 15 is expected to be 0. The
    // two are separate values, and OK must not write the first in place of the second.
    EXPECT_EQ(m.RiverHeadFormula, 2);
    EXPECT_EQ(m.FormulaBFormat, "####0.000");
    ASSERT_TRUE(c.ok());
    const std::vector<int> fields = f.stored();
    ASSERT_EQ(fields.size(), 36u);
    // fields 7, 9, 15 (the settings default, not the data's formula), 16..20, 22
    const std::vector<int> expected = {4, 1, 0, 1, 2, 10, 1, 1, 2};
    EXPECT_EQ((std::vector<int>{fields[6], fields[8], fields[14], fields[15], fields[16], fields[17], fields[18],
                                fields[19], fields[21]}),
              expected);
}

TEST(ZOptionK2Controller, AnUnwritableFileKeepsTheScreenAndTheFlags)
{
    SettingsFixture f;
    // Both flags start at 1 so that a failed OK which cleared them would be noticed. They may
    // change only once the file has been written.
    f.h.m.OptionsChanged = 1;
    f.h.m.OptionsDirty = 1;
    ZOptionK2Controller c(f.h.m, f.h.prompt);
    c.open();
    f.makeUnwritable();
    EXPECT_FALSE(c.ok());
    EXPECT_EQ(f.h.messages(), std::vector<std::string>{kOptionFileNotWritten});
    EXPECT_EQ(f.h.m.OptionsChanged, 1);
    EXPECT_EQ(f.h.m.OptionsDirty, 1);
}

}  // namespace
}  // namespace kelvo::gui
