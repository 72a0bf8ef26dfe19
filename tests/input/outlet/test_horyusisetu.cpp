// The outlet sheet's controller without widgets: what the load shows in each layout (a table of
// states), the tool results it takes once, the count field and the section boxes, the explanation
// list, the options of a lateral-overflow pond, a refused commit, the row commands at their limits,
// and every way of leaving with its route and the check that blocks "次画面".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/outlet/horyusisetu.h"
#include "app/chain/startchain.h"
#include "gui/palette16.h"
#include "tests/input/outlet/outletsheet_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using outletsheet_fixture::LateralPond;
using outletsheet_fixture::OnePond;

struct LoadCase {
    const char* name;
    std::function<void(Model&)> setUp;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    int listItems;
};

const LoadCase kLoads[] = {
    {"network_1facility_1section", [](Model& m) { OnePond(m); },
     {"Label3", "Combo1", "Label12", "Label7", "Label26", "Command5", "Label47", "fa", "Label28", "Label33"},
     {"Label8", "Frame8", "Frame2", "Label35", "Label53", "Frame1", "Label34", "Label36", "Label37", "Command2",
      "Label13", "Label51"},
     9},
    {"network_10facilities_5sections_mie", [](Model& m) { OnePond(m, 10, 5); m.MieFlowFormula = 1; },
     {"Label7", "Label11", "Frame1"}, {"Frame8"}, 9},
    {"lateral_present_river", [](Model& m) { LateralPond(m, 1); },
     {"Label35", "Frame2", "Frame8", "Frame4", "Label53", "fa", "Text3", "Label2", "Command3"},
     {"Label3", "Combo1", "Label12", "Label7", "Label26", "Command5", "Label47", "Frame9"},
     6},
    {"lateral_never_set_is_none", [](Model& m) { LateralPond(m, 0); },
     {"Label35", "Frame2"},
     {"fa", "Text3", "Label2", "List1", "Frame8", "Command3", "Command8", "Label53", "Label23", "Label28", "Label43"},
     6},
};

class OutletSheetLoads : public ::testing::TestWithParam<LoadCase> {};

TEST_P(OutletSheetLoads, ShowTheLayoutOfThePond)
{
    const LoadCase& c = GetParam();
    Model m;
    c.setUp(m);
    ScriptedPrompt prompt;
    OutletSheetInput sheet(m, prompt);
    sheet.load();
    const ScreenState& s = sheet.state();
    for (const std::string& name : c.shown) EXPECT_TRUE(s.shown(name)) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(s.shown(name)) << name;
    EXPECT_EQ(static_cast<int>(sheet.listItems().size()), c.listItems);
    EXPECT_EQ(sheet.section(), 1);
    EXPECT_EQ(s.backColour("Label7"), std::optional<int>(kPaletteLightGreen));
    EXPECT_EQ(sheet.takeCursor(), (std::optional<OutletCell>(OutletCell{0, 1})));
    EXPECT_EQ(sheet.takeGridRefresh(), OutletGridRefresh::Fill);
    EXPECT_EQ(m.CircularOrificeCalc, 1);
    EXPECT_TRUE(prompt.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, OutletSheetLoads, ::testing::ValuesIn(kLoads),
                         NameCases<LoadCase>([](const LoadCase& c) { return std::string(c.name); }));

// The places of the count caption and field follow the layout.
TEST(OutletSheetInput, CountFieldStandsLowerInTheLateralLayout)
{
    Model m;
    OnePond(m);
    ScriptedPrompt prompt;
    OutletSheetInput network(m, prompt);
    network.load();
    EXPECT_EQ(network.state().place("Text3")->top, kCountFieldNetworkPlace.top);
    EXPECT_EQ(network.state().text("Label2"), "１．放流施設数(1～10､含同敷高施設)");
    LateralPond(m, 1);
    OutletSheetInput lateral(m, prompt);
    lateral.load();
    EXPECT_EQ(lateral.state().place("Text3")->top, kCountFieldLateralPlace.top);
    EXPECT_EQ(lateral.state().text("Label2"), "放流施設数(1～10､含同敷高施設)");
}

// The inlet-section tool's result shows once: the next load hides it again.
TEST(OutletSheetInput, ToolResultShowsOnTheLoadAfterTheTool)
{
    Model m;
    OnePond(m);
    m.ReturnContext = kReturnFromInletTool;
    m.InletSectionShape = 2;
    m.InletHeight = 0.5;
    ScriptedPrompt prompt;
    OutletSheetInput sheet(m, prompt);
    sheet.load();
    EXPECT_TRUE(sheet.state().shown("Label34"));
    EXPECT_EQ(sheet.state().text("Label34").substr(0, 2), "φ");
    EXPECT_FALSE(sheet.state().shown("Label36"));
    EXPECT_EQ(m.ReturnContext, 0);
    OutletSheetInput again(m, prompt);
    again.load();
    EXPECT_FALSE(again.state().shown("Label34"));
}

// The count: Enter on an accepted count shows section 1 and moves on by the layout; a count
// outside 1..10 is refused by the field's rule and never reaches the model.
TEST(OutletSheetInput, CountIsStoredOnlyWithinOneToTen)
{
    Model m;
    OnePond(m, 2, 3);
    ScriptedPrompt prompt;
    OutletSheetInput sheet(m, prompt);
    sheet.load();
    sheet.chooseSection(3);
    const NumericRule rule = FindField(sheet.fields(), "Text3")->rule;  // as the form binds it
    for (const double refused : {0.0, 11.0}) {
        sheet.storeCount(refused);
        EXPECT_EQ(rule.refusal(sheet.countValue(), NumericRule::Occasion::Enter),
                  std::optional<std::string>("放流施設数は\r\n１～１0の整数値を入力のこと"));
        EXPECT_EQ(m.OutletFacilityCount(1, 1), 2);
    }
    EXPECT_EQ(rule.toStorage(2.5), 2.0);  // halves to the even neighbour
    sheet.storeCount(4);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 4);
    EXPECT_EQ(sheet.countEntered(), "Combo1");
    EXPECT_EQ(sheet.section(), 1);

    LateralPond(m, 1);
    OutletSheetInput lateral(m, prompt);
    lateral.load();
    lateral.storeCount(3);
    EXPECT_EQ(lateral.countEntered(), "fa");
    lateral.chooseOutlets(false);
    EXPECT_EQ(lateral.countEntered(), "Command21");
}

// Section boxes and the section count: only the boxes of the sections are shown, the box of the
// section shown green and the others white.
TEST(OutletSheetInput, SectionBoxesFollowTheCountAndTheChoice)
{
    Model m;
    OnePond(m, 1, 1);
    ScriptedPrompt prompt;
    OutletSheetInput sheet(m, prompt);
    sheet.load();
    sheet.chooseSectionCount(2);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 3);
    sheet.chooseSection(3);
    const ScreenState& s = sheet.state();
    EXPECT_TRUE(s.shown("Label9"));
    EXPECT_FALSE(s.shown("Label10"));
    EXPECT_EQ(s.backColour("Label9"), std::optional<int>(kPaletteLightGreen));
    EXPECT_EQ(s.backColour("Label7"), std::optional<int>(kPaletteBrightWhite));
    EXPECT_EQ(s.backColour("Label8"), std::optional<int>(kPaletteBrightWhite));
    EXPECT_EQ(sheet.section(), 3);
    EXPECT_EQ(sheet.takeFocus(), "fa");
}

// The explanation list opens the help window only for the items of the layout's range.
TEST(OutletSheetInput, ListOpensTheHelpForItsRangeOnly)
{
    struct Case {
        bool lateral;
        int16_t rule;
        std::vector<int> opened;  // of the indexes 0..8
    };
    const Case cases[] = {
        {false, 0, {2, 3, 4, 5, 6, 7, 8}},
        {false, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {true, 0, {2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        Model m;
        if (c.lateral) LateralPond(m, 1);
        else OnePond(m);
        m.OrificeRaiseRule = c.rule;
        ScriptedPrompt prompt;
        std::vector<int> opened;
        OutletSheetInput sheet(m, prompt, OutletSheetHooks{[&](int index) { opened.push_back(index); }});
        sheet.load();
        for (int index = 0; index <= 8; ++index) sheet.listClicked(index);
        EXPECT_EQ(opened, c.opened) << c.lateral << c.rule;
    }
}

// "あり" and "なし" of a lateral-overflow pond switch the counts, the river choice and the controls.
TEST(OutletSheetInput, LateralOutletsChoiceSwitchesCountsAndRiver)
{
    Model m;
    LateralPond(m, 1);
    m.LatRiverInfluence(1, 1) = 0;
    ScriptedPrompt prompt;
    OutletSheetInput sheet(m, prompt);
    sheet.load();
    EXPECT_EQ(m.LatRiverInfluence(1, 1), 1);
    EXPECT_TRUE(sheet.state().checked("Option7"));
    sheet.chooseRiverInfluence(false);
    EXPECT_EQ(m.LatRiverInfluence(1, 1), 2);
    EXPECT_TRUE(sheet.state().shown("Frame9"));
    EXPECT_FALSE(sheet.state().shown("Frame4"));
    sheet.chooseOutlets(false);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 0);
    EXPECT_EQ(m.LatRiverInfluence(1, 1), 0);
    EXPECT_FALSE(sheet.state().shown("fa"));
    EXPECT_FALSE(sheet.state().shown("Frame8"));
    sheet.chooseOutlets(true);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 1);
    EXPECT_EQ(m.LatRiverInfluence(1, 1), 1);
    EXPECT_TRUE(sheet.state().shown("fa"));
    EXPECT_TRUE(sheet.state().shown("Frame4"));
    sheet.optionMouseUp(1);
    EXPECT_EQ(sheet.takeFocus(), "Text3");
    sheet.optionMouseUp(8);
    EXPECT_EQ(sheet.takeFocus(), "Command21");
}

// A refused shape beeps and shows the message laid out by the event, keeps the headings; an
// accepted shape switches them.
TEST(OutletSheetInput, CommitRefusesAShapeAndSwitchesHeadingsOnAGoodOne)
{
    Model m;
    OnePond(m, 2);
    ScriptedPrompt prompt;
    OutletSheetInput sheet(m, prompt);
    sheet.load();
    const OutletCellCommit refused = sheet.commitCell(0, 3, "0", OutletCommitEvent::LeaveCell);
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.text, "1");
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"呑口形状は１～７の整数値\r\n0を入力したい場合は静岡県榊野市基準を選択"});
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_TRUE(sheet.state().shown("Label28"));  // still the generic headings

    const OutletCellCommit pump = sheet.commitCell(1, 3, "4", OutletCommitEvent::GotFocus);
    EXPECT_FALSE(pump.refused);
    EXPECT_EQ(m.OutletShape(1, 1, 2, 1), kOutletPump);
    EXPECT_EQ(m.GridRow, 2);
    EXPECT_TRUE(sheet.state().shown("Label45"));   // "停止敷高"
    EXPECT_FALSE(sheet.state().shown("Label29"));
    EXPECT_EQ(sheet.state().backColour("Label45"), std::optional<int>(kPaletteLightGreen));

    // a blank row below the spillway stores nothing
    const OutletCellCommit blank = sheet.commitCell(5, 4, "3", OutletCommitEvent::LeaveCell);
    EXPECT_EQ(blank.text, "");
    EXPECT_EQ(m.OutletBL(1, 1, kSpillwaySlot, 1), 10.0f);
}

// The row commands: an insert at 10 facilities is refused with a message; a row below the spillway
// changes nothing; a delete moves the facilities up and redraws.
TEST(OutletSheetInput, RowCommandsAtTheirLimits)
{
    Model m;
    OnePond(m, 10);
    ScriptedPrompt prompt;
    OutletSheetInput sheet(m, prompt);
    sheet.load();
    sheet.gridTouched(2);
    sheet.insertRow();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"放流施設数は１０までです"});
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 10);
    sheet.deleteRow();
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 9);
    EXPECT_DOUBLE_EQ(m.OutletSill(1, 1, 3), 2.5);  // facility 4 moved up
    EXPECT_EQ(sheet.countValue(), 9);
    EXPECT_EQ(sheet.takeGridRefresh(), OutletGridRefresh::Fill);
    EXPECT_EQ(sheet.takeFocus(), "fa");

    Model small;
    OnePond(small, 3);
    OutletSheetInput three(small, prompt);
    three.load();
    three.gridTouched(6);  // a blank row
    three.insertRow();
    three.deleteRow();
    EXPECT_EQ(small.OutletFacilityCount(1, 1), 3);
}

// "次画面": a facility count the check refuses blocks with its message, the focus in the count
// field; a good sheet goes to the level-area-volume screen.
TEST(OutletSheetInput, NextIsBlockedByTheCheckOrGoesToTheLevelTable)
{
    Model m;
    OnePond(m, 2, 2);
    m.OutletShape(1, 1, kSpillwaySlot, 2) = kOutletPump;  // a pump as the spillway of section 2
    ScriptedPrompt prompt;
    OutletSheetInput sheet(m, prompt);
    sheet.load();
    EXPECT_EQ(sheet.next(), std::nullopt);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"No2断面不備 "});
    EXPECT_EQ(sheet.checkMessage(), "No2断面不備 ");
    EXPECT_EQ(sheet.takeFocus(), "Text3");
    EXPECT_EQ(m.InputErrorShown, 1);

    // the tidy-up of the blocked check took the width and C2 of the pump
    EXPECT_EQ(m.OutletBL(1, 1, kSpillwaySlot, 2), 0.0f);
    m.OutletShape(1, 1, kSpillwaySlot, 2) = kOutletRectOrifice;
    m.OutletBL(1, 1, kSpillwaySlot, 2) = 10.0f;
    m.OutletC2(1, 1, kSpillwaySlot, 2) = 1.8f;
    EXPECT_EQ(sheet.next(), Route::next(kLevelTableScreen));
    EXPECT_EQ(m.InputErrorShown, 0);
}

// The other ways out: back by the pond's rainfall, first and menu by the chain, and the two tools
// with their ReturnContext.
TEST(OutletSheetInput, LeavingRoutes)
{
    Model m;
    OnePond(m);
    m.RunoffMethod = 2;
    m.AllowableQc(1, 1) = 0.4f;
    ScriptedPrompt prompt;
    OutletSheetInput sheet(m, prompt);
    sheet.load();
    EXPECT_EQ(sheet.back(), Route::back(kRrlFixScreen));
    EXPECT_EQ(sheet.first(), Route::first(kZInputScreen));
    EXPECT_EQ(sheet.menu(), Route::to(kPondMenuScreen));
    m.InletQc = 0.7;
    EXPECT_EQ(sheet.inletTool(), Route::to(kInletToolScreen));
    EXPECT_EQ(m.ReturnContext, kReturnFromInletTool);
    EXPECT_DOUBLE_EQ(m.InletHHL, 5.0);  // the spillway crest
    EXPECT_DOUBLE_EQ(m.InletQc, 0.7);   // the tool's own value stays
    EXPECT_EQ(sheet.sintoTool(), Route::to(kSintoKindScreen));
    EXPECT_EQ(m.ReturnContext, kReturnFromInfilTool);
}

}  // namespace
}  // namespace kelvo::gui
