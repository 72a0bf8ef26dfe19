// The design-type screen's controller: the pond's type made valid for the arrangement on opening,
// the class, caption and standards a choice sets, the two-tank refusals, the screens its buttons
// lead to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/chain/sekkeishurui.h"
#include "tests/app/chain/sekkeishurui_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using sekkeishuruitest::DesignTypePond;

struct OpenCase {
    int16_t productMode;
    int16_t guideline;
    int16_t typeStored;
    float version;
    int16_t type;        // after opening
    int16_t facilityClass;
    int16_t outlets;     // OutletFacilityCount after opening
};

TEST(DesignType, OpeningMakesTheTypeValidForTheArrangement)
{
    const OpenCase cases[] = {
        {kProductNetwork, 1, 0, 6.02f, 1, 2, 2},    // a new pond
        {kProductLateral, 2, 0, 6.02f, 11, 2, 2},   // the second mode (its guideline becomes 1)
        {kProductLateral, 1, 13, 6.02f, 11, 2, 2},
        {kProductNetwork, 1, 12, 6.02f, 1, 2, 2},
        {kProductNetwork, 1, 8, 3.53f, 8, 3, 2},    // guideline 1 offers type 8
        {kProductNetwork, 2, 8, 3.53f, 9, 1, 0},    // an old type 8 is an infiltration-type facility
        {kProductNetwork, 2, 8, 6.02f, 7, 2, 2},
        {kProductNetwork, 2, 2, 6.02f, 1, 2, 2},
        {kProductNetwork, 2, 6, 6.02f, 5, 2, 2},
    };
    for (const OpenCase& c : cases) {
        Model m;
        ScriptedPrompt prompt;
        DesignTypePond(m, c.productMode, c.guideline);
        m.PondType(1, 1) = c.typeStored;
        m.DataVersion(1, 1) = c.version;
        DesignType design(m, prompt);
        design.load();
        const std::string at = CaseName("mode", c.productMode, "g", c.guideline, "type", c.typeStored, "v", c.version);
        EXPECT_EQ(m.PondType(1, 1), c.type) << at;
        EXPECT_EQ(m.PondFacilityClass(1, 1), c.facilityClass) << at;
        EXPECT_EQ(m.NodeClass, c.facilityClass) << at;
        EXPECT_EQ(m.OutletFacilityCount(1, 1), c.outlets) << at;
        EXPECT_EQ(m.CombinedUse(1, 1), kCombinedNone) << at;
        EXPECT_EQ(m.PondTypeName(1, 1), DesignTypeCaption(design.arrangement(), c.type)) << at;
        EXPECT_TRUE(prompt.events.empty()) << at;
    }
}

// A new pond (no kind yet) of the second mode or of guideline 2 becomes a single-tank pond, as its
// saved file reads back: the second mode's main window calculates the pond it holds after the chain
// without reading it again. A two-tank pond stays one; guideline 1 leaves the kind alone (see
// TwoTankRefusals).
TEST(DesignType, ANewPondIsASingleTankPond)
{
    struct KindCase {
        int16_t productMode;
        int16_t guideline;
        int16_t kindStored;
        int16_t kind;  // after opening
    };
    const KindCase cases[] = {
        {kProductLateral, 1, kCodeUnset, kPondKindSingle},
        {kProductLateral, 2, kCodeUnset, kPondKindSingle},  // the second mode's guideline becomes 1
        {kProductNetwork, 2, kCodeUnset, kPondKindSingle},
        {kProductNetwork, 2, kPondKindTwoTank, kPondKindTwoTank},
    };
    for (const KindCase& c : cases) {
        Model m;
        ScriptedPrompt prompt;
        DesignTypePond(m, c.productMode, c.guideline);
        m.PondKind(1, 1) = c.kindStored;
        DesignType design(m, prompt);
        design.load();
        EXPECT_EQ(m.PondKind(1, 1), c.kind) << CaseName("mode", c.productMode, "g", c.guideline, "kind", c.kindStored);
    }
}

TEST(DesignType, ChoiceSetsClassCaptionAndStandards)
{
    Model m;
    ScriptedPrompt prompt;
    DesignTypePond(m, kProductNetwork, 1);
    m.InputCaptionHead = "厳密解法データ入力";
    m.DataFileName = "/data/池/a.dat";
    DesignType design(m, prompt);
    design.load();
    EXPECT_EQ(design.caption(), "厳密解法データ入力【防災調節池（オフサイト貯留施設）の設計】a.dat");

    design.choose(10);
    EXPECT_EQ(m.PondFacilityClass(1, 1), kFacilityClassNone);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 0);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 0);
    EXPECT_EQ(m.PondTypeName(1, 1), "全流出域（施設なし）の設計");

    design.choose(2);
    EXPECT_EQ(m.PondFacilityClass(1, 1), kFacilityClassMixed);
    EXPECT_EQ(design.caption(), "厳密解法データ入力【防災調節池（オフサイト貯留･浸透施設）の設計】a.dat");

    design.choose(6);
    EXPECT_EQ(design.standardTitle(0), " 下水道雨水調整池技術基準(案) 日本下水道協会");
    EXPECT_EQ(design.standardTitle(1), " 宅地開発に伴い設置される浸透施設等設置技術指針 日本宅地開発協会");
    design.choose(9);
    EXPECT_EQ(design.standardTitle(0), " 宅地開発に伴い設置される浸透施設等設置技術指針 日本宅地開発協会");
    EXPECT_EQ(design.standardTitle(1), " 防災調節池等技術基準(案) 日本河川協会");
    design.choose(13);  // the type without a button keeps the titles
    EXPECT_EQ(design.standardTitle(1), " 防災調節池等技術基準(案) 日本河川協会");
}

// A design type or pond kind other than the pond's marks the entered data unsaved; the same one again
// does not.
TEST(DesignType, AChangedChoiceMarksTheEnteredDataUnsaved)
{
    Model m;
    ScriptedPrompt prompt;
    DesignTypePond(m, kProductNetwork, 1);
    m.PondKind(1, 1) = kPondKindSingle;
    DesignType design(m, prompt);
    design.load();
    m.EntryUnsaved = 0;
    design.choose(design.type());
    design.chooseConventional();
    EXPECT_EQ(m.EntryUnsaved, 0) << "the pond's own choices again";
    design.choose(10);
    EXPECT_EQ(m.EntryUnsaved, kFlagOn) << "another design type";
    m.EntryUnsaved = 0;
    design.chooseTwoTank();
    EXPECT_EQ(m.EntryUnsaved, kFlagOn) << "the two-tank kind";
}

TEST(DesignType, TwoTankRefusals)
{
    Model m;
    ScriptedPrompt prompt;
    DesignTypePond(m, kProductNetwork, 2);
    m.PeakCutStd = kPeakCutKumamoto;
    m.MieFlowFormula = kMieFormulaOn;
    m.PondKind(1, 1) = kPondKindTwoTank;
    DesignType design(m, prompt);
    // opening re-checks the stored two-tank pond at once
    design.load();
    const std::vector<std::string> both = {
        "熊本県のピークカット方式と２槽式洪水調節池の設計\r\nは同時選択できません",
        "三重県流量公式と２槽式洪水調節池の設計\r\nは同時選択できません"};
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), both);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 2u);
    EXPECT_EQ(m.PondKind(1, 1), kPondKindSingle);

    // the settings' default, not the data's guideline, is checked
    m.PeakCutStd = kPeakCutGeneral;
    m.MieFlowFormula = 0;
    m.GuidelineInfiltrationDefault = 1;
    prompt.events.clear();
    design.chooseTwoTank();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"雨水浸透施設技術指針(案)-（社）\r\n雨水貯留浸透技術協会による浸透計算を\r\n使用する(推奨)に設定のこと"});
    EXPECT_EQ(m.PondKind(1, 1), kPondKindSingle);

    m.GuidelineInfiltrationDefault = 2;
    design.chooseTwoTank();
    EXPECT_EQ(m.PondKind(1, 1), kPondKindTwoTank);

    // the modified RRL method routes a single storage: a two-tank pond is refused with it
    m.RunoffMethod = kRunoffModifiedRrl;
    prompt.events.clear();
    design.chooseTwoTank();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"修正RRL法と２槽式洪水調節池の設計\r\nは同時選択できません"});
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_EQ(m.PondKind(1, 1), kPondKindSingle);
    m.RunoffMethod = kRunoffRational;
    // outside guideline 2 the screen leaves the pond's kind alone
    Model g1;
    DesignTypePond(g1, kProductNetwork, 1);
    g1.PondKind(1, 1) = 0;
    DesignType(g1, prompt).load();
    EXPECT_EQ(g1.PondKind(1, 1), 0);
}

struct RouteCase {
    int16_t productMode;
    int16_t guideline;
    int16_t runoff;
    int16_t jobKind;
    Route next, back, menu;
};

TEST(DesignType, RoutesOfTheChainButtons)
{
    const Route toMenu = Route::to("ZikeInKei");
    const RouteCase cases[] = {
        {kProductNetwork, 1, kRunoffRational, kJobPondChain, Route::next("Modelinput"), Route::back("ZInput"), toMenu},
        {kProductNetwork, 2, kRunoffRational, kJobPondChain, Route::next("ModelinputUsui"), Route::back("ZInput"), toMenu},
        {kProductNetwork, 2, kRunoffModifiedRrl, 0, Route::next("RRLryuiki"), Route::back("FileDialog"), Route::menu()},
        {kProductNetwork, 0, kRunoffRational, kJobPondChain, Route::next(""), Route::back("ZInput"), toMenu},
        {kProductLateral, 2, kRunoffRational, kJobPondChain, Route::next("Modelinput"), Route::back("FileDialog"), Route::menu()},
    };
    for (const RouteCase& c : cases) {
        Model m;
        ScriptedPrompt prompt;
        DesignTypePond(m, c.productMode, c.guideline);
        m.RunoffMethod = c.runoff;
        m.JobKind = c.jobKind;
        DesignType design(m, prompt);
        design.load();
        const std::string at = CaseName("mode", c.productMode, "g", c.guideline, "runoff", c.runoff, "job", c.jobKind);
        EXPECT_EQ(design.next(), c.next) << at;
        EXPECT_EQ(design.back(), c.back) << at;
        EXPECT_EQ(design.first(), Route::first(c.back.screen)) << at;
        EXPECT_EQ(design.menu(), c.menu) << at;
    }
}

}  // namespace
}  // namespace kelvo::gui
