// The pond network's rules without widgets: slot placement and numbering, views and colours, the
// pond clicks by phase, the stage-count box, the confirmation, the deletion re-layout that moves
// pond data, the reset to one stage with one pond, and the small shared routines.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/format/formatr.h"
#include "core/model/modelalloc.h"
#include "app/network/networklayout.h"
#include "tests/app/network/fakewindows.h"

namespace kelvo::gui {
namespace {

// Counts of the calls the network makes outside itself.
struct HookLog : FakeMainWindow, FakeNetworkWindow {
    HookLog() { pondMenuThere = true; }
    std::map<std::string, int> calls;
    void mainCalc(int) override { ++calls["MainCalc"]; }
    void printerPrintm(int) override { ++calls["Printerprintm"]; }
    void nashing(int part, bool show) override { ++calls["Nashing" + std::to_string(part) + (show ? "t" : "f")]; }
    void clearPreview() override { ++calls["ClearPreview"]; }
    void hidePageListAndPrintAll() override { ++calls["HidePageList"]; }
    void hideResultFrame() override { ++calls["HideResultFrame"]; }
    void selectEvaluationDiagram() override { ++calls["SelectEvaluationDiagram"]; }
    void openPondMenu() override { ++calls["OpenPondMenu"]; }
    void Jmenuno() override { ++calls["Jmenuno"]; }
    void Frame2Set() override { ++calls["Frame2Set"]; }
    void Disp3() override { ++calls["Disp3"]; }
    void Disp4() override { ++calls["Disp4"]; }
    void Disp5() override { ++calls["Disp5"]; }
    void JidoSet() override { ++calls["JidoSet"]; }
    std::string projectFileLabel() const override { return "net.kel(Ver6)"; }
    int operator[](const std::string& name) const
    {
        auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }
};

// A new project as the main window's load leaves it: one stage, calculated hydrographs, editing.
struct Fixture {
    Model m;
    HookLog log;
    NetworkLayoutController c{m, log, log};
    Fixture()
    {
        m.AutoHydroCalc = kHydroCalculated;
        SetBack(m);
        ModelAlloc(m);
        m.NetworkPhase = kNetworkPhaseEditing;
        c.Settei();
        c.ISESEN(1);
    }
    // Stage count and pond counts of the ordinary stages, then "池確定".
    void layout(const std::vector<int>& pondsOfOrdinaryStages)
    {
        c.stageCountChosen(FormatR(static_cast<int>(pondsOfOrdinaryStages.size()) + 1, "#0"));
        for (std::size_t i = 0; i < pondsOfOrdinaryStages.size(); ++i)
            c.pondCountChosen(static_cast<int>(i), FormatR(pondsOfOrdinaryStages[i], "#0"));
    }
    std::set<int> usedSlots(int st) const
    {
        std::set<int> out;
        for (int s = 1; s <= 10; ++s)
            if (m.SlotUsed(st, s) == 1) out.insert(s);
        return out;
    }
};

// ---- placement and numbering

struct PlacementCase {
    int ponds;
    std::set<int> slots;  // slots the count fills, in the standard order 5, 6, 4, 7, 3, ...
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, CountFillsSlotsFromTheCentreAndConfirmationNumbersFromTheLeft)
{
    const PlacementCase& pc = GetParam();
    Fixture f;
    f.layout({pc.ponds});
    EXPECT_EQ(f.usedSlots(1), pc.slots);
    // While editing, pond j stands in the j-th slot of the standard order.
    const int order[] = {5, 6, 4, 7, 3, 8, 2, 9, 1, 10};
    for (int j = 1; j <= pc.ponds; ++j) EXPECT_EQ(f.m.PondSlot(1, j), order[j - 1]) << "pond " << j;

    f.c.confirmPressed();
    int k = 0;
    for (int s : pc.slots) {  // ascending
        ++k;
        EXPECT_EQ(f.m.SlotPond(1, s), k) << "slot " << s;
        EXPECT_EQ(f.m.PondSlot(1, k), s);
    }
    EXPECT_EQ(f.m.PondsPerStage(1), pc.ponds);
    EXPECT_EQ(f.m.MaxPondsPerStage, pc.ponds);
    EXPECT_EQ(f.m.UsedSlotMin, *pc.slots.begin());
    EXPECT_EQ(f.m.UsedSlotMax, *pc.slots.rbegin());
}

INSTANTIATE_TEST_SUITE_P(NetworkLayout, Placement,
                         ::testing::Values(PlacementCase{1, {5}}, PlacementCase{3, {4, 5, 6}},  // pond 1 in slot 4
                                           PlacementCase{4, {4, 5, 6, 7}},
                                           PlacementCase{10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}));

TEST(NetworkLayout, ThreePondsAreNumberedOneInSlotFourTwoInFiveThreeInSix)
{
    Fixture f;
    f.layout({3});
    EXPECT_EQ(f.m.SlotPond(1, 5), 1);
    EXPECT_EQ(f.m.SlotPond(1, 6), 2);
    EXPECT_EQ(f.m.SlotPond(1, 4), 3);
    f.c.confirmPressed();
    EXPECT_EQ(f.m.SlotPond(1, 4), 1);
    EXPECT_EQ(f.m.SlotPond(1, 5), 2);
    EXPECT_EQ(f.m.SlotPond(1, 6), 3);
}

TEST(NetworkLayout, ThreeStageLayoutConfirmed)
{
    Fixture f;
    f.m.ProjectSaved = 1;
    f.m.PondFacilityClass(1, 2) = kFacilityClassMixed;
    f.layout({3, 2});
    const uint32_t before = f.m.AllocGeneration;
    const int drawn = f.log["Printerprintm"];
    f.c.confirmPressed();

    EXPECT_EQ(f.m.NetworkPhase, 2);
    EXPECT_EQ(f.m.PondsPerStage(1), 3);
    EXPECT_EQ(f.m.PondsPerStage(2), 2);
    EXPECT_EQ(f.m.PondsPerStage(3), 1);
    EXPECT_EQ(f.m.PondSlot(3, 1), 5);  // the final pond
    EXPECT_EQ(f.m.MaxPondsPerStage, 3);
    EXPECT_EQ(f.m.ProjectSaved, 0);
    // Classes: 0 becomes storage, a chosen class stays; several stages combine every pond.
    EXPECT_EQ(f.m.PondFacilityClass(1, 1), 2);
    EXPECT_EQ(f.m.PondFacilityClass(1, 2), 3);
    EXPECT_EQ(f.m.CombinedUse(3, 1), 1);
    // A new layout outside opening a project: the per-pond tables are allocated afresh.
    EXPECT_EQ(f.m.AllocGeneration, before + 1);
    EXPECT_EQ(f.m.AutoCalcMode.ubound(1), 3);
    EXPECT_EQ(f.m.AutoCalcMode.ubound(2), 3);
    EXPECT_EQ(f.log["MainCalc"], 0);  // only the deletion re-layout recalculates
    EXPECT_EQ(f.log["Printerprintm"], drawn + 1);
    EXPECT_EQ(f.log["JidoSet"], 1);
    EXPECT_EQ(f.log["Nashing2t"], 1);

    // The confirmed view: only occupied slots with their lines; the final pond below.
    const DiagramState& st = f.c.state();
    for (int s = 1; s <= 10; ++s) {
        const bool used1 = s >= 4 && s <= 6;
        const bool used2 = s == 5 || s == 6;
        EXPECT_EQ(st.labels[0][s - 1].visible, used1) << "row 1 slot " << s;
        EXPECT_EQ(st.lines[0][s - 1], used1);
        EXPECT_EQ(st.labels[1][s - 1].visible, used2) << "row 2 slot " << s;
    }
    const PondLabel& fin = st.labels[2][4];
    EXPECT_TRUE(fin.visible);
    EXPECT_EQ(fin.caption, "最終池");
    EXPECT_EQ(fin.width, 855);
    EXPECT_EQ(fin.left, 1250);
    EXPECT_EQ(st.labels[0][4].colour, kPondColour);           // stage 1 has no stage above
    EXPECT_EQ(st.labels[1][4].colour, kReceivingPondColour);  // slot 5 of stage 2 receives stage 1
    EXPECT_EQ(st.labels[1][5].colour, kPondColour);
    EXPECT_FALSE(st.combo2Visible);
    EXPECT_FALSE(st.confirmVisible);
    EXPECT_TRUE(st.clickModeVisible);
    EXPECT_EQ(st.frame14Caption, "池の選択 net.kel(Ver6)");
    EXPECT_EQ(st.frame16Caption, " Hydro自動");
    EXPECT_EQ(st.label26Caption, "太字：　　ﾃﾞｰﾀ入力済");
    for (bool v : st.combo1Visible) EXPECT_FALSE(v);
}

TEST(NetworkLayout, SetBackLeavesOneStageWithOnePondInTheCentre)
{
    Fixture f;
    f.layout({4, 2});
    f.c.confirmPressed();
    f.m.AutoCalcActive = 1;
    SetBack(f.m);
    EXPECT_EQ(f.m.StageCount, 1.0f);
    EXPECT_EQ(f.m.MaxPondsPerStage, 1);
    EXPECT_EQ(f.m.PondsPerStage(1), 1);
    EXPECT_EQ(f.usedSlots(1), std::set<int>{5});
    EXPECT_TRUE(f.usedSlots(2).empty());
    EXPECT_EQ(f.m.SlotPond(1, 5), 1);
    EXPECT_EQ(f.m.PondSlot(1, 1), 5);
    EXPECT_EQ(f.m.PondsPerStage(2), 2);  // the counts of the other stages stay
    EXPECT_EQ(f.m.AutoCalcActive, 0);
}

// ---- the stage-count box

TEST(NetworkLayout, StageCountRefillFiresNothing)
{
    Fixture f;
    f.layout({2, 2});
    f.m.PondFilePath(1, 1) = "C:\\data\\a.dat";
    f.m.ProjectChanged = 0;
    const uint32_t generation = f.m.AllocGeneration;
    f.c.refillStageCountBox();
    f.c.ISESEN(1);
    EXPECT_EQ(f.c.state().combo2Items.size(), 10u);
    EXPECT_EQ(f.c.state().combo2Items.front(), " 1");
    EXPECT_EQ(f.c.state().combo2Text, " 3");
    EXPECT_EQ(f.m.PondFilePath(1, 1), "C:\\data\\a.dat");
    EXPECT_EQ(f.m.AllocGeneration, generation);
    // The user choosing the count already in force changes nothing either.
    f.c.stageCountChosen(" 3");
    EXPECT_EQ(f.m.PondFilePath(1, 1), "C:\\data\\a.dat");
    EXPECT_EQ(f.m.AllocGeneration, generation);
    EXPECT_EQ(f.m.ProjectChanged, 0);
    // A text that is no entry of the list is refused.
    f.c.stageCountChosen("11");
    EXPECT_EQ(f.m.StageCount, 3.0f);
    EXPECT_EQ(f.c.state().combo2Text, " 3");
}

TEST(NetworkLayout, UserStageCountChangeReLaysTheNetworkAndDropsDataFiles)
{
    Fixture f;
    f.layout({3});
    f.m.PondFilePath(1, 2) = "C:\\data\\a.dat";
    f.m.HydroFloodName(1, 2) = "S56";
    f.m.ProjectSaved = 1;
    f.m.ProjectChanged = 0;
    f.c.stageCountChosen(" 3");  // growing from 2 to 3 stages
    EXPECT_EQ(f.m.StageCount, 3.0f);
    EXPECT_EQ(f.m.ProjectChanged, 1);  // closing now asks
    EXPECT_EQ(f.usedSlots(1), (std::set<int>{4, 5, 6}));  // below the old count: kept
    EXPECT_EQ(f.usedSlots(2), std::set<int>{5});
    EXPECT_EQ(f.usedSlots(3), std::set<int>{5});
    EXPECT_TRUE(f.m.PondFilePath(1, 2).empty());
    EXPECT_TRUE(f.m.HydroFloodName(1, 2).empty());
    EXPECT_EQ(f.m.ProjectSaved, 0);
    EXPECT_EQ(f.m.AutoCalcMode.ubound(1), 3);  // re-allocated for the new count
    EXPECT_TRUE(f.c.state().combo1Visible[1]);
    EXPECT_FALSE(f.c.state().combo1Visible[2]);
}

// A confirmed network of three stages whose ponds all have their files, then hydrographs given by
// hand (the setting changed while the window showed the network).
struct HandGivenAfterThreeStages : Fixture {
    uint32_t generation = 0;
    HandGivenAfterThreeStages()
    {
        layout({2, 2});
        c.confirmPressed();
        for (int st = 1; st <= 3; ++st)
            for (int p = 1; p <= m.PondsPerStage(st); ++p) {
                m.PondFilePath(st, p) = "C:\\data\\p" + std::to_string(st * 10 + p) + ".dat";
                m.HydroFloodName(st, p) = "S" + std::to_string(st * 10 + p);
            }
        m.ProjectChanged = 0;
        m.AutoHydroCalc = kHydroByHand;
        generation = m.AllocGeneration;
        log.calls.clear();
    }
    bool everyFileKept() const
    {
        for (int st = 1; st <= 3; ++st)
            for (int p = 1; p <= 2; ++p)
                if (st < 3 || p == 1)
                    if (m.PondFilePath(st, p) != "C:\\data\\p" + std::to_string(st * 10 + p) + ".dat" ||
                        m.HydroFloodName(st, p) != "S" + std::to_string(st * 10 + p))
                        return false;
        return true;
    }
};

TEST(NetworkLayout, ActivationCapsTheStageCountWithoutDroppingAnyPondsFile)
{
    HandGivenAfterThreeStages f;
    f.c.refillStageCountBox();  // as the activation refills the box of the confirmed layout
    EXPECT_EQ(f.m.StageCount, 2.0f);
    EXPECT_TRUE(f.everyFileKept());
    EXPECT_EQ(f.m.AllocGeneration, f.generation);  // nothing re-allocated
    EXPECT_EQ(f.m.ProjectChanged, 0);
    EXPECT_EQ(f.log["ClearPreview"] + f.log["Printerprintm"] + f.log["MainCalc"], 0);
    EXPECT_TRUE(f.c.state().combo2Items.empty());  // the confirmed view's box stays empty
    // The diagram follows the count: stage 2 holds the final pond alone, stage 3 nothing.
    EXPECT_EQ(f.usedSlots(1), (std::set<int>{5, 6}));
    EXPECT_EQ(f.usedSlots(2), std::set<int>{5});
    EXPECT_TRUE(f.usedSlots(3).empty());
    EXPECT_EQ(f.c.state().labels[1][4].caption, "最終池");
    EXPECT_FALSE(f.c.state().labels[2][4].visible);
    // The activation's confirmation then numbers the ponds of the capped layout.
    f.c.confirmClick();
    EXPECT_EQ(f.m.PondsPerStage(2), 1);
    EXPECT_EQ(f.m.PondsPerStage(3), 0);
    EXPECT_EQ(f.m.MaxPondsPerStage, 2);
    EXPECT_TRUE(f.everyFileKept());
}

TEST(NetworkLayout, HandGivenHydrographsOfferTwoStagesAndCapTheCount)
{
    Fixture f;
    f.layout({2, 2});  // three stages
    f.m.AutoHydroCalc = kHydroByHand;
    f.c.ISESEN(1);
    EXPECT_EQ(f.m.StageCount, 2.0f);
    EXPECT_EQ(f.c.state().combo2Items, (std::vector<std::string>{" 1", " 2"}));
    EXPECT_EQ(f.c.state().combo2Text, " 2");
    EXPECT_TRUE(f.usedSlots(3).empty());  // the network follows the capped count
    EXPECT_EQ(f.usedSlots(2), std::set<int>{5});
    EXPECT_EQ(f.c.state().frame16Caption, "池の設定と池の選択 Hydro手動");
}

TEST(NetworkLayout, EditingViewGivesHandGivenHydrographsACountOfOneOrTwo)
{
    struct Case {
        float count, after;
    };
    const Case cases[] = {{5, 2}, {3, 2}, {1, 1}, {0, 2}, {-1, 2}};
    for (const Case& k : cases) {
        Fixture f;
        f.m.AutoHydroCalc = kHydroByHand;
        f.m.StageCount = k.count;
        f.m.PondFilePath(1, 1) = "C:\\data\\a.dat";
        const uint32_t generation = f.m.AllocGeneration;
        f.c.ISESEN(1);
        EXPECT_EQ(f.m.StageCount, k.after) << k.count;
        EXPECT_EQ(f.c.state().combo2Items, (std::vector<std::string>{" 1", " 2"})) << k.count;
        EXPECT_EQ(f.c.state().combo2Text, FormatR(static_cast<int>(k.after), "#0")) << k.count;
        for (int st = 1; st <= 10; ++st) EXPECT_EQ(f.m.SlotUsed(st, 5), st <= k.after ? 1 : 0) << k.count << " " << st;
        EXPECT_EQ(f.m.PondFilePath(1, 1), "C:\\data\\a.dat") << k.count;
        EXPECT_EQ(f.m.AllocGeneration, generation) << k.count;
    }
}

TEST(NetworkLayout, EditingViewAfterTheConfirmationOffersTheStageCountsAgain)
{
    struct Case {
        int16_t hydro;
        std::size_t entries;
    };
    for (const Case& k : {Case{1, 10}, Case{2, 2}}) {
        Fixture f;
        f.m.AutoHydroCalc = k.hydro;
        f.layout({3});
        f.c.confirmPressed();
        ASSERT_EQ(f.m.NetworkPhase, 2);
        f.c.ISESEN(1);  // as the window's load runs it after 新規作成 or a clearing
        EXPECT_EQ(f.m.NetworkPhase, 1);
        EXPECT_EQ(f.c.state().combo2Items.size(), k.entries) << k.hydro;
        EXPECT_EQ(f.c.state().combo2Text, " 2") << k.hydro;
        EXPECT_TRUE(f.c.state().combo2Visible) << k.hydro;
    }
}

// ---- pond clicks

struct EditClickCase {
    int ponds;              // ponds of stage 1, placed by count
    int clickedSlot;
    std::set<int> after;    // occupied slots after the click
};

class EditClick : public ::testing::TestWithParam<EditClickCase> {};

TEST_P(EditClick, CountDecidesTheSlots)
{
    const EditClickCase& ec = GetParam();
    Fixture f;
    f.layout({ec.ponds});
    f.m.ProjectSaved = 1;
    f.m.SelStage = 1;
    f.m.SelPond = 4;
    f.c.labelClicked(1, ec.clickedSlot, true);
    EXPECT_EQ(f.usedSlots(1), ec.after);
    EXPECT_EQ(f.m.PondsPerStage(1), static_cast<int>(ec.after.size()));
    EXPECT_EQ(f.c.state().combo1Text[0], FormatR(static_cast<int>(ec.after.size()), "#0"));
    EXPECT_EQ(f.m.SelStage, 0);
    EXPECT_EQ(f.m.SelPond, 0);
    EXPECT_EQ(f.m.ProjectSaved, 0);
    EXPECT_EQ(f.m.ProjectChanged, 1);  // only the project file keeps the layout: closing asks
    EXPECT_EQ(f.log["Jmenuno"], 1);
}

INSTANTIATE_TEST_SUITE_P(NetworkLayout, EditClick,
                         ::testing::Values(EditClickCase{3, 9, {4, 5, 6, 7}},  // added: next slot of the order
                                           EditClickCase{3, 6, {5, 6}},        // removed: the last of the order
                                           EditClickCase{10, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}}));

TEST(NetworkLayout, CentreSlotClickWhileEditingDoesNothing)
{
    Fixture f;
    f.layout({3});
    f.m.ProjectSaved = 1;
    f.c.labelClicked(1, 5, true);
    f.c.labelClicked(2, 5, true);  // the final pond
    EXPECT_EQ(f.usedSlots(1), (std::set<int>{4, 5, 6}));
    EXPECT_EQ(f.m.ProjectSaved, 1);
    EXPECT_EQ(f.log["Jmenuno"], 0);
}

struct SelectCase {
    int clickMode;
    bool fromUser;
    int menus;  // per-pond menus opened
};

class ConfirmedClick : public ::testing::TestWithParam<SelectCase> {};

TEST_P(ConfirmedClick, SelectsThePondAndOpensItsMenuOnlyForAUserInInputMode)
{
    const SelectCase& sc = GetParam();
    Fixture f;
    f.layout({1, 3});  // stage 2 with ponds in slots 4, 5, 6
    f.c.confirmPressed();
    f.m.PondClickMode = static_cast<int16_t>(sc.clickMode);
    f.m.AutoCalcMode(2, 3) = kAutoCalcMinVolume;
    f.c.labelClicked(2, 6, sc.fromUser);
    EXPECT_EQ(f.m.SelStage, 2);
    EXPECT_EQ(f.m.SelPond, 6);
    EXPECT_EQ(f.m.CurStage, 2);
    EXPECT_EQ(f.m.CurPond, 3);
    EXPECT_EQ(f.m.PrevSelStage, 2);
    EXPECT_EQ(f.m.PrevSelSlot, 6);
    EXPECT_EQ(f.c.state().labels[1][5].colour, kSelectedPondColour);
    EXPECT_EQ(f.log["OpenPondMenu"], sc.menus);
    EXPECT_EQ(f.log["SelectEvaluationDiagram"], 1);
    EXPECT_EQ(f.log["Disp4"], 1);  // automatic mode 3
}

INSTANTIATE_TEST_SUITE_P(NetworkLayout, ConfirmedClick,
                         ::testing::Values(SelectCase{1, true, 1}, SelectCase{2, true, 0}, SelectCase{1, false, 0}));

TEST(NetworkLayout, SelectionMovesTheHighlightAndEmptySlotsSelectNothing)
{
    Fixture f;
    f.layout({1, 3});
    f.c.confirmPressed();
    f.m.PondClickMode = kPondClickSelects;
    f.c.labelClicked(2, 5, true);
    EXPECT_EQ(f.c.state().labels[1][4].colour, kSelectedPondColour);
    f.c.labelClicked(2, 4, true);
    EXPECT_EQ(f.c.state().labels[1][4].colour, kReceivingPondColour);  // slot 5 of stage 2 again
    EXPECT_EQ(f.c.state().labels[1][3].colour, kSelectedPondColour);
    f.c.labelClicked(2, 4, true);  // the same pond again stays highlighted
    EXPECT_EQ(f.c.state().labels[1][3].colour, kSelectedPondColour);
    f.c.labelClicked(1, 9, true);  // empty slot
    EXPECT_EQ(f.m.SelStage, 2);
    EXPECT_EQ(f.m.SelPond, 4);
    EXPECT_EQ(f.log["Jmenuno"], 4);  // refreshed on every click but slot 5 while editing
}

// The window's highlight of a selection the model was given (after a project read): the pond
// highlighted before gets its colour back and the new one is remembered for the next highlight.
TEST(NetworkLayout, HighlightOfAGivenSelectionRestoresThePreviousPondAndRemembersTheNew)
{
    struct Case {
        int fromSlot;
        uint32_t restored;
    };
    for (const Case& c : {Case{5, kReceivingPondColour}, Case{6, kPondColour}}) {
        SCOPED_TRACE(c.fromSlot);
        Fixture f;
        f.layout({1, 3});
        f.c.confirmPressed();
        f.m.PondClickMode = kPondClickSelects;
        f.c.labelClicked(2, c.fromSlot, true);
        f.m.SelStage = 2;
        f.m.SelPond = 4;
        f.c.highlightSelection();
        EXPECT_EQ(f.c.state().labels[1][c.fromSlot - 1].colour, c.restored);
        EXPECT_EQ(f.c.state().labels[1][3].colour, kSelectedPondColour);
        EXPECT_EQ(f.m.PrevSelStage, 2);
        EXPECT_EQ(f.m.PrevSelSlot, 4);
        f.m.SelPond = static_cast<int16_t>(c.fromSlot);
        f.c.highlightSelection();  // and back: slot 4 is an ordinary pond again
        EXPECT_EQ(f.c.state().labels[1][3].colour, kPondColour);
        EXPECT_EQ(f.c.state().labels[1][c.fromSlot - 1].colour, kSelectedPondColour);
        EXPECT_EQ(f.m.PrevSelSlot, c.fromSlot);
    }
}

TEST(NetworkLayout, PondClicksThatWouldOnlyOpenAMissingScreenAreDisabled)
{
    struct Case {
        const char* name;
        int16_t mode, clickMode;
        bool hooksSet, confirmed;
        int stage;
        bool enabled;
    };
    const Case cases[] = {
        {"input mode, per-pond menu there", kProductNetwork, 1, true, true, 2, true},
        {"input mode, no per-pond menu", kProductNetwork, 1, false, true, 2, false},
        {"selection mode, no per-pond menu", kProductNetwork, 2, false, true, 2, true},
        {"layout editing, no per-pond menu", kProductNetwork, 1, false, false, 1, true},
        {"second mode, start screen there", kProductLateral, 1, true, true, 1, true},
        {"second mode, no start screen", kProductLateral, 1, false, true, 1, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.layout({1, 3});
        if (c.confirmed) f.c.confirmPressed();
        f.m.ProductMode = c.mode;
        f.m.PondClickMode = c.clickMode;
        if (c.hooksSet) f.log.startScreenThere = true;
        else f.log.pondMenuThere = false;
        EXPECT_EQ(f.c.pondClickEnabled(c.stage), c.enabled) << c.name;
    }
}

TEST(NetworkLayout, ClickModeButtonToggles)
{
    Fixture f;
    f.c.clickModeToggled();  // from 0 (before the first activation)
    EXPECT_EQ(f.m.PondClickMode, 1);
    EXPECT_EQ(f.c.state().clickModeCaption, "池の選択ﾃﾞｰﾀ入力");
    f.c.clickModeToggled();
    EXPECT_EQ(f.m.PondClickMode, 2);
    EXPECT_EQ(f.c.state().clickModeCaption, "池の選択");
}

// ---- the pond-deletion re-layout

// Five ponds in slots 3..7 of stage 1 (ponds 1..5), final pond in stage 2, each pond's data file
// named after its number; confirmed.
struct FivePonds : Fixture {
    FivePonds()
    {
        layout({5});
        confirmPressed();
    }
    void confirmPressed() { c.confirmPressed(); }
};

TEST(NetworkLayout, DeletionEditMovesEveryPondsDataToItsNewNumber)
{
    FivePonds f;
    for (int p = 1; p <= 5; ++p) f.m.PondFilePath(1, p) = "C:\\d\\pond" + std::to_string(p) + ".dat";
    f.m.CurStage = 1;
    f.m.CurPond = 2;
    f.c.startRelayout();
    EXPECT_EQ(f.m.RelayoutMode, 1);
    EXPECT_EQ(f.c.state().frame14Caption, "池の削除 net.kel(Ver6)");
    EXPECT_FALSE(f.c.state().combo2Visible);
    EXPECT_TRUE(f.c.state().combo1Enabled);

    f.c.labelClicked(1, 4, true);
    f.c.labelClicked(1, 6, true);
    f.c.labelClicked(1, 9, true);  // empty: nothing
    EXPECT_EQ(f.usedSlots(1), (std::set<int>{3, 5, 7}));
    EXPECT_EQ(f.m.RemovedPondMarks(1, 4), 1);
    EXPECT_EQ(f.m.RemovedPondMarks(1, 6), 1);
    EXPECT_EQ(f.m.RemovedPondMarks(1, 9), 0);
    EXPECT_EQ(f.m.PondsPerStage(1), 5);  // unchanged until the confirmation
    EXPECT_EQ(f.c.state().combo1Text[0], " 3");
    // While ponds are marked the pond-count boxes are disabled and refuse a choice.
    EXPECT_FALSE(f.c.state().combo1Enabled);
    f.c.pondCountChosen(0, " 2");
    EXPECT_EQ(f.usedSlots(1), (std::set<int>{3, 5, 7}));

    const uint32_t generation = f.m.AllocGeneration;
    f.c.confirmPressed();
    EXPECT_EQ(f.m.PondsPerStage(1), 3);
    EXPECT_EQ(f.m.PondFilePath(1, 1), "C:\\d\\pond1.dat");
    EXPECT_EQ(f.m.PondFilePath(1, 2), "C:\\d\\pond3.dat");
    EXPECT_EQ(f.m.PondFilePath(1, 3), "C:\\d\\pond5.dat");
    EXPECT_EQ(f.m.AllocGeneration, generation);  // the data is kept, not re-allocated
    EXPECT_EQ(f.log["MainCalc"], 1);
    EXPECT_EQ(f.m.RelayoutMode, 0);
    EXPECT_EQ(f.m.SelStage, 2);  // the final pond is selected
    EXPECT_EQ(f.m.SelPond, 5);
    EXPECT_EQ(f.m.CurStage, 1);  // the current pond keeps its numbers
    EXPECT_EQ(f.m.CurPond, 2);
    EXPECT_TRUE(f.c.state().labels[0][2].bold);  // ponds with data files are marked
}

TEST(NetworkLayout, DeletionEditRefusesALargerPondCount)
{
    FivePonds f;
    f.c.startRelayout();
    f.c.pondCountChosen(0, " 7");
    EXPECT_EQ(f.c.state().combo1Text[0], " 5");
    EXPECT_EQ(f.usedSlots(1), (std::set<int>{3, 4, 5, 6, 7}));
    f.c.pondCountChosen(0, " 2");  // smaller: laid out again in the standard order
    EXPECT_EQ(f.usedSlots(1), (std::set<int>{5, 6}));
}

// Gives every pond of stages 1..2 values naming it in tables of several element types and ranks.
void Tag(Model& m, int st, int p)
{
    const double tag = st * 100 + p;
    m.PondName(st, p) = "pond" + std::to_string(st) + "-" + std::to_string(p);
    for (int k = 1; k <= 11; ++k) m.OutletSill(st, p, k) = tag + k / 100.0;
    m.OutletName(st, p, 2, 3) = "orifice" + std::to_string(st * 100 + p);
    m.OutletRtBL(st, p, 11, 5) = static_cast<float>(tag);
    m.AutoCalcMode(st, p) = static_cast<int16_t>(tag);
    m.RiverLevels(st, p, 7) = tag;  // a row beyond the entered count
    m.ChannelSectionX(st, p, 1, 1, 1) = static_cast<float>(tag);
    m.PondFilePath(st, p) = "f" + std::to_string(st * 100 + p);
    m.CombinedUse(st, p) = static_cast<int16_t>(tag);
    m.PondLinkTime(st, p) = static_cast<float>(tag);
    m.PondResultCaptions(st, p, 12) = "caption" + std::to_string(st * 100 + p);
}

// The pond whose tags pond (st, p) carries (0 when the tags are mixed). The confirmation sets
// CombinedUse afresh, so after it that table is not compared.
int TaggedAs(const Model& m, int st, int p, bool withCombinedUse = true)
{
    const int q = static_cast<int>(m.AutoCalcMode(st, p)) - st * 100;
    const double tag = st * 100 + q;
    const bool all = m.PondName(st, p) == "pond" + std::to_string(st) + "-" + std::to_string(q) &&
                     m.OutletSill(st, p, 11) == tag + 0.11 &&
                     m.OutletName(st, p, 2, 3) == "orifice" + std::to_string(st * 100 + q) &&
                     m.OutletRtBL(st, p, 11, 5) == static_cast<float>(tag) && m.RiverLevels(st, p, 7) == tag &&
                     m.ChannelSectionX(st, p, 1, 1, 1) == static_cast<float>(tag) &&
                     m.PondFilePath(st, p) == "f" + std::to_string(st * 100 + q) &&
                     (!withCombinedUse || m.CombinedUse(st, p) == tag) && m.PondLinkTime(st, p) == static_cast<float>(tag) &&
                     m.PondResultCaptions(st, p, 12) == "caption" + std::to_string(st * 100 + q);
    return all ? q : 0;
}

struct SortCase {
    const char* name;
    int ponds;                   // ponds of stage 1 (numbered left to right)
    std::vector<int> deleted;    // old pond numbers marked for deletion
    std::vector<int> survivors;  // old pond of each new number
};

class DataSortCases : public ::testing::TestWithParam<SortCase> {};

TEST_P(DataSortCases, RemainingPondsCarryTheirWholeData)
{
    const SortCase& sc = GetParam();
    Fixture f;
    f.layout({sc.ponds, 2});
    f.c.confirmPressed();
    for (int st = 1; st <= 2; ++st)
        for (int p = 1; p <= f.m.PondsPerStage(st); ++p) {
            f.m.RiverLevels.growLast(8);
            Tag(f.m, st, p);
        }
    f.m.RelayoutMode = 1;
    for (int old : sc.deleted) f.m.RemovedPondMarks(1, f.m.PondSlot(1, old)) = 1;
    f.m.RemovedPondMarks(5, 3) = 1;  // a mark in a stage above StageCount is ignored
    f.m.CurStage = 1;
    f.m.CurPond = 3;

    DataSort(f.m);
    for (std::size_t k = 0; k < sc.survivors.size(); ++k)
        EXPECT_EQ(TaggedAs(f.m, 1, static_cast<int>(k) + 1), sc.survivors[k]) << "new pond " << k + 1;
    // Places beyond the new count keep what they held.
    for (int j = static_cast<int>(sc.survivors.size()) + 1; j <= sc.ponds; ++j) EXPECT_EQ(TaggedAs(f.m, 1, j), j);
    // Another stage does not move; the current pond keeps its numbers.
    EXPECT_EQ(TaggedAs(f.m, 2, 1), 1);
    EXPECT_EQ(TaggedAs(f.m, 2, 2), 2);
    EXPECT_EQ(f.m.CurPond, 3);

    // The rebuild, then a second run of the re-ordering, which moves nothing.
    for (int old : sc.deleted) f.m.SlotUsed(1, f.m.PondSlot(1, old)) = 0;
    f.m.RelayoutMode = 0;
    ConfirmLayoutTables(f.m);
    DataSort(f.m);  // the marked slots are empty now
    EXPECT_EQ(f.m.PondsPerStage(1), static_cast<int>(sc.survivors.size()));
    for (std::size_t k = 0; k < sc.survivors.size(); ++k)
        EXPECT_EQ(TaggedAs(f.m, 1, static_cast<int>(k) + 1, false), sc.survivors[k]);
}

INSTANTIATE_TEST_SUITE_P(
    NetworkLayout, DataSortCases,
    ::testing::Values(SortCase{"NoMark", 4, {}, {1, 2, 3, 4}}, SortCase{"Middle", 4, {2}, {1, 3, 4}},
                      SortCase{"Last", 4, {4}, {1, 2, 3}}, SortCase{"First", 3, {1}, {2, 3}},
                      SortCase{"TwoAdjacent", 5, {2, 3}, {1, 4, 5}},
                      SortCase{"TwoWithOneBetween", 5, {2, 4}, {1, 3, 5}}),
    [](const ::testing::TestParamInfo<SortCase>& i) { return std::string(i.param.name); });

TEST(NetworkLayout, EveryModelTableIsKnownToThePondMove)
{
    Model m;
    int ponds = 0, stages = 0;
    for (const TableBase* t : m.tables()) {
        const TableLead lead = LeadOf(*t);
        EXPECT_NE(lead, TableLead::Unknown) << t->name() << " would not move with its pond";
        ponds += lead == TableLead::Pond;
        stages += lead == TableLead::Stage;
    }
    EXPECT_GT(ponds, 400);
    EXPECT_GT(stages, 0);
}

TEST(LayoutReset, OneStageWithOnePondInTheMiddle)
{
    Model m;
    m.StageCount = 3;
    m.MaxPondsPerStage = 4;
    for (int st = 1; st <= 3; ++st) {
        m.PondsPerStage(st) = 4;
        LayoutStageSlots(m, st, 4);
    }
    m.AutoCalcActive = 1;
    SetBack(m);
    EXPECT_EQ(m.StageCount, 1.0f);
    EXPECT_EQ(m.MaxPondsPerStage, 1);
    EXPECT_EQ(m.PondsPerStage(1), 1);
    EXPECT_EQ(m.PondsPerStage(2), 4);  // the counts of the other stages stay
    EXPECT_EQ(m.AutoCalcActive, 0);
    int used = 0;
    for (int st = 1; st <= kMaxStages; ++st)
        for (int s = 1; s <= kMaxPondsPerStage; ++s) used += m.SlotUsed(st, s) + m.SlotPond(st, s) + m.PondSlot(st, s);
    EXPECT_EQ(used, 1 + 1 + 5);
    EXPECT_EQ(m.PondSlot(1, 1), 5);
    EXPECT_EQ(m.SlotPond(1, 5), 1);
}

}  // namespace
}  // namespace kelvo::gui
