// The special-standard defaults screens' controllers of both product modes: the opening states, the
// cross-rules between the outlet standard, the inflow formula and the river formula, the guideline
// refused with the table, and OK leaving the unsaved-data flags alone.
#include <gtest/gtest.h>

#include "app/settings/settingstexts.h"
#include "app/settings/zkizyun.h"
#include "tests/app/settings/settings_fixture.h"

namespace kelvo::gui {
namespace {

// Stored defaults (−1: as a first start leaves them) and what the first mode's screen shows.
struct OpenCase {
    const char* name;
    int o, mie, r, rc, rh, pc, ps;
    OutletStandard outlet;
    int rAfter, rhAfter, psAfter;
    bool gate, submerged, mieRiver, triangular, riverShown, storageShown;
};

class ZKizyunOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(ZKizyunOpening, GivesTheStoredDefaultsTheirButtonsAndRules)
{
    const OpenCase& c = GetParam();
    SettingsFixture f;
    Model& m = f.h.m;
    auto set = [](int16_t& field, int v) {
        if (v >= 0) field = static_cast<int16_t>(v);
    };
    set(m.OrificeRaiseRuleDefault, c.o), set(m.MieFlowFormulaDefault, c.mie), set(m.RunoffMethodDefault, c.r);
    set(m.RiverConditionsDefault, c.rc), set(m.RiverHeadFormulaDefault, c.rh);
    set(m.PeakCutStdDefault, c.pc), set(m.PeakCutStorageFormulaDefault, c.ps);
    ZKizyunController ctl(m, f.h.prompt, false);
    ctl.open();
    const ZKizyunState& s = ctl.state();
    EXPECT_EQ(ctl.outlet(), c.outlet);
    EXPECT_EQ(m.RunoffMethodDefault, c.rAfter);
    EXPECT_EQ(m.RiverHeadFormulaDefault, c.rhAfter);
    EXPECT_EQ(m.PeakCutStorageFormulaDefault, c.psAfter);
    EXPECT_EQ(s.gateEnabled, c.gate);
    EXPECT_EQ(s.submergedEnabled, c.submerged);
    EXPECT_EQ(s.mieRiverEnabled, c.mieRiver);
    EXPECT_EQ(s.triangularEnabled, c.triangular);
    EXPECT_EQ(s.riverFormulaShown, c.riverShown);
    EXPECT_EQ(s.storageFormulaShown, c.storageShown);
    EXPECT_EQ(s.peakCutFrameWidth, c.storageShown ? kPeakCutFrameWide : kPeakCutFrameNarrow);
}

constexpr OutletStandard kGeneral = OutletStandard::General, kRaise = OutletStandard::OrificeRaise,
                         kMie = OutletStandard::Mie;

INSTANTIATE_TEST_SUITE_P(
    Edges, ZKizyunOpening,
    ::testing::Values(
        // a first start: general outlet, rational formula, 考慮する with もぐりｵﾘﾌｨｽ公式, 一般基準による
        OpenCase{"first start", -1, -1, -1, -1, -1, -1, -1, kGeneral, 0, 2, 0, true, true, false, true, true, false},
        // Mie outlet with 樋門公式 stored: the river formula becomes Mie, R the rational formula, and
        // the triangular method is enabled again by the opening
        OpenCase{"mie", 0, 1, 1, 1, 1, -1, -1, kMie, 0, 3, 0, false, false, true, true, true, false},
        // the 榊野市 rule with the Mie river formula stored: もぐりｵﾘﾌｨｽ公式
        OpenCase{"raise", 1, 0, -1, 1, 3, -1, -1, kRaise, 0, 2, 0, true, true, false, true, true, false},
        // the triangular method stored with the general outlet stays
        OpenCase{"triangular", 0, 0, 1, -1, -1, -1, -1, kGeneral, 1, 2, 0, true, true, false, true, true, false},
        // river level not considered: no river formula
        OpenCase{"no river", -1, -1, -1, 2, 2, -1, -1, kGeneral, 0, 0, 0, true, true, false, true, false, false},
        // Kumamoto peak cut without a storage formula: the frame shows, the formula becomes 1
        OpenCase{"kumamoto", -1, -1, -1, -1, -1, 1, 0, kGeneral, 0, 2, 1, true, true, false, true, true, true},
        // both outlet flags set: no outlet button, nothing of the outlet rules runs
        OpenCase{"both flags", 1, 1, 1, 2, -1, -1, -1, OutletStandard::None, 1, 0, 0, true, true, true, true, false,
                 false}),
    NameCases<OpenCase>([](const OpenCase& c) { return CaseName(c.name); }));

TEST(ZKizyunController, ChangingTheOutletStandardResetsTheInflowFormula)
{
    SettingsFixture f;
    Model& m = f.h.m;
    m.RunoffMethodDefault = 1;
    ZKizyunController c(m, f.h.prompt, false);
    c.open();
    c.chooseOutlet(OutletStandard::OrificeRaise);
    EXPECT_EQ(m.RunoffMethodDefault, 0);
    c.chooseInflow(1);
    c.chooseOutlet(OutletStandard::Mie);
    EXPECT_EQ(m.RunoffMethodDefault, 0);
    EXPECT_EQ(m.RiverHeadFormulaDefault, 3);
    EXPECT_FALSE(c.state().triangularEnabled);
    c.chooseRiver(2);
    EXPECT_EQ(m.RiverHeadFormulaDefault, 0);
    c.chooseRiver(1);  // with the Mie outlet: the Mie river formula
    EXPECT_EQ(m.RiverHeadFormulaDefault, 3);
    c.chooseOutlet(OutletStandard::General);
    EXPECT_EQ(m.RiverHeadFormulaDefault, 2);
    EXPECT_TRUE(c.state().triangularEnabled);
    c.choosePeakCut(1);
    c.chooseStorage(2);
    c.choosePeakCut(2);
    EXPECT_EQ(m.PeakCutStorageFormulaDefault, 0);
}

TEST(ZKizyunController, TheGuidelineIsRefusedWithTheTableOnly)
{
    for (int routing : {kRoutingDirect, kRoutingTable}) {
        SettingsFixture f;
        f.h.m.RoutingOption = static_cast<int16_t>(routing);
        ZKizyunController c(f.h.m, f.h.prompt, false);
        c.open();
        c.chooseGuideline(2);
        c.guidelineMouseUp();
        const bool refused = routing == kRoutingTable;
        EXPECT_EQ(f.h.m.GuidelineInfiltrationDefault, refused ? 1 : 2) << routing;
        EXPECT_EQ(f.h.messages(), refused ? std::vector<std::string>{kGuidelineNeedsDirect} : std::vector<std::string>{});
    }
}

TEST(ZKizyunController, OkStoresTheRecordAndLeavesTheUnsavedDataFlags)
{
    for (bool secondMode : {false, true}) {
        SettingsFixture f;
        Model& m = f.h.m;
        m.OptionsChanged = 1;
        m.OptionsDirty = 1;
        m.KanbenStdDefault = 1, m.RiverConditionsDefault = 2, m.RiverHeadFormulaDefault = 0;
        m.GuidelineInfiltrationDefault = 1, m.PeakCutStdDefault = 1, m.CircularOrificeCalcDefault = 1;
        m.PeakCutStorageFormulaDefault = 2;
        ZKizyunController c(m, f.h.prompt, secondMode);
        c.open();
        c.chooseFormula(2);
        ASSERT_TRUE(c.ok());
        EXPECT_EQ(m.OptionsChanged, 1);
        EXPECT_EQ(m.OptionsDirty, 1);
        const std::vector<int> fields = f.stored();
        ASSERT_EQ(fields.size(), 36u);
        EXPECT_EQ(fields[2], 2);  // field 3, the choice made
        // fields 4, 10, 15 and 23..26 as they are in memory
        EXPECT_EQ((std::vector<int>{fields[3], fields[9], fields[14], fields[22], fields[23], fields[24], fields[25]}),
                  (std::vector<int>{1, 2, 0, 1, 1, 1, 2}))
            << secondMode;
    }
}

TEST(ZKizyunController, AnUnwritableFileKeepsTheScreen)
{
    SettingsFixture f;
    ZKizyunController c(f.h.m, f.h.prompt, false);
    c.open();
    f.makeUnwritable();
    EXPECT_FALSE(c.ok());
    EXPECT_EQ(f.h.messages(), std::vector<std::string>{kOptionFileNotWritten});
}

TEST(ZKizyunK2Controller, OnlyTheMieOutletActsOnTheInflowFormula)
{
    struct Case {
        int o, mie, r;
        OutletStandard outlet;
        int rAfter;
    };
    for (const Case& c : {Case{0, 1, 1, kMie, 0}, Case{1, 0, 1, kRaise, 1}}) {
        SettingsFixture f;
        Model& m = f.h.m;
        m.OrificeRaiseRuleDefault = static_cast<int16_t>(c.o);
        m.MieFlowFormulaDefault = static_cast<int16_t>(c.mie);
        m.RunoffMethodDefault = static_cast<int16_t>(c.r);
        m.RiverConditionsDefault = 0;
        ZKizyunController ctl(m, f.h.prompt, true);
        ctl.open();
        EXPECT_EQ(ctl.outlet(), c.outlet);
        EXPECT_EQ(m.RunoffMethodDefault, c.rAfter);
        EXPECT_TRUE(ctl.state().triangularEnabled);
        EXPECT_EQ(m.RiverConditionsDefault, 0);  // not this screen's
    }
    SettingsFixture f;
    Model& m = f.h.m;
    m.RunoffMethodDefault = 1;
    m.RiverHeadFormulaDefault = 1;
    ZKizyunController ctl(m, f.h.prompt, true);
    ctl.open();
    ctl.chooseOutlet(OutletStandard::Mie);
    EXPECT_EQ(m.RunoffMethodDefault, 0);
    EXPECT_FALSE(ctl.state().triangularEnabled);
    EXPECT_EQ(m.RiverHeadFormulaDefault, 1);
    ctl.chooseOutlet(OutletStandard::General);  // R stays 0; the triangular method may be chosen again
    EXPECT_EQ(m.RunoffMethodDefault, 0);
    EXPECT_TRUE(ctl.state().triangularEnabled);
}

}  // namespace
}  // namespace kelvo::gui
