// The inflow-tank sheet's controller without widgets: what the load shows, the facility count, the
// kind combo's entries, a click selecting a position, the row commands' messages, the question
// before clearing, and "次画面" with a failing and a passing check.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/seams/prompt.h"
#include "input/twotank/toshigatahoryusisetu1.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/outlet/facilitypages.h"
#include "tests/files/model_fixture.h"
#include "tests/input/twotank/sheetpage_fixture.h"

namespace kelvo::gui {
namespace {

void TwoTankPond(Model& m)
{
    fixture::OneStageOfPonds(m, 1);
    m.PondType(1, 1) = 9;
    m.WeirCrest(1, 1) = 10.5f;
    m.JobKind = kJobPondChain;
}

TEST(TankOutletSheet, LoadShowsTheOrificeTheOverflowWeirAndTheHwlWeir)
{
    Model m;
    TwoTankPond(m);
    ScriptedPrompt prompt;
    TankOutletSheet sheet(m, prompt);
    sheet.load();
    const TankGridTexts& g = sheet.grid();
    EXPECT_EQ(g[3][2], "施設-1");
    EXPECT_EQ(g[3][3], "オリフィス呑口断面(矩形)");
    EXPECT_EQ(g[4][1], "  10.500");
    EXPECT_EQ(g[4][3], "越流堰");
    EXPECT_EQ(g[5][2], "槽HWL");
    EXPECT_EQ(g[5][12], "10.000");
    for (int r = 6; r < kSintoGridRows; ++r) {
        EXPECT_EQ(g[static_cast<std::size_t>(r)][0], std::to_string(r - 2));
        EXPECT_EQ(g[static_cast<std::size_t>(r)][1], "");
    }
    EXPECT_EQ(g[0][33], "側面･底面浸透及び底面浸透の選択");
    EXPECT_FALSE(sheet.sheetOpen());
    EXPECT_EQ(sheet.scrollMax(), 3);
    EXPECT_EQ(sheet.countItems().front(), " 2");
    EXPECT_EQ(sheet.countItems().back(), "10");
    EXPECT_EQ(sheet.state().text("Label1"), "２槽式洪水調節池の流入槽､調節池の放流施設諸元の入力");
    EXPECT_TRUE(prompt.events.empty());
}

// A facility of an infiltrating kind carried from another sheet keeps its kind and gets the defaults
// the regulating pond's sheet writes for its own: a large facility's faces 1 unless 1 or 2, Cw and
// Cm 0.9 where 0; a value given stays, and a kind that does not infiltrate gets none.
TEST(TankOutletSheet, LoadGivesACarriedInfiltratingKindItsDefaults)
{
    struct Case {
        int kind;
        float lenN, cw, cm;           // stored before
        float lenNAfter, cwAfter, cmAfter;
    };
    const Case cases[] = {
        {kOutletTrench, 0, 0, 0, 0, 0.9f, 0.9f},
        {kOutletInfilPond, 0, 0, 0.5f, 0, 0.9f, 0.5f},
        {kOutletCylBasin, 0, 0.7f, 0, 0, 0.7f, 0.9f},
        {kOutletRectBasin, 0, 0, 0, 0, 0.9f, 0.9f},
        {kOutletLargeInfil, 0, 0, 0, 1, 0.9f, 0.9f},
        {kOutletLargeInfil, 3, 0, 0, 1, 0.9f, 0.9f},
        {kOutletLargeInfil, 2, 0.8f, 0.8f, 2, 0.8f, 0.8f},
        {kOutletConstInfil, 0, 0, 0, 0, 0, 0},
        {kOutletCircOrifice, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", LenN " << c.lenN);
        Model m;
        TwoTankPond(m);
        m.TankOutletCount(1, 1, 1) = 2;
        m.TankOutletKind(1, 1, 1, 1) = static_cast<int16_t>(c.kind);
        m.TankOutletLenN(1, 1, 1, 1) = c.lenN;
        m.TankOutletCw(1, 1, 1, 1) = c.cw;
        m.TankOutletCm(1, 1, 1, 1) = c.cm;
        ScriptedPrompt prompt;
        TankOutletSheet sheet(m, prompt);
        sheet.load();
        EXPECT_EQ(m.TankOutletKind(1, 1, 1, 1), c.kind);
        EXPECT_EQ(m.TankOutletLenN(1, 1, 1, 1), c.lenNAfter);
        EXPECT_EQ(m.TankOutletCw(1, 1, 1, 1), c.cwAfter);
        EXPECT_EQ(m.TankOutletCm(1, 1, 1, 1), c.cmAfter);
    }
}

TEST(TankOutletSheet, TheKindComboIndexFollowsTheRaisedOrificeRule)
{
    struct Case { int16_t rule; int16_t kind; int index; };
    const Case cases[] = {{0, kOutletRectOrifice, 0}, {1, kOutletRectOrifice, 1}, {1, kOutletRaisedOrifice, 0},
                          {0, kOutletCircOrifice, 1}};
    for (const Case& c : cases) {
        Model m;
        TwoTankPond(m);
        m.OrificeRaiseRule = c.rule;
        m.TankOutletCount(1, 1, 1) = 2;
        m.TankOutletKind(1, 1, 1, 1) = static_cast<int16_t>(c.kind);
        ScriptedPrompt prompt;
        TankOutletSheet sheet(m, prompt);
        sheet.load();
        EXPECT_EQ(sheet.kindComboIndex(), c.index) << c.rule << " " << c.kind;
    }
}

TEST(TankOutletSheet, ACountChosenMovesTheOverflowWeir)
{
    Model m;
    TwoTankPond(m);
    ScriptedPrompt prompt;
    TankOutletSheet sheet(m, prompt);
    sheet.load();
    sheet.chooseFacilityCount(2);  // " 4"
    EXPECT_EQ(sheet.facilityCount(), 4);
    EXPECT_EQ(sheet.grid()[6][3], "越流堰");
    EXPECT_EQ(sheet.grid()[4][2], "施設-2");
    EXPECT_EQ(sheet.grid()[7][2], "槽HWL");
    EXPECT_EQ(sheet.scrollMax(), 5);
    sheet.gridClicked(7);
    EXPECT_TRUE(sheet.sheetOpen());
    EXPECT_EQ(sheet.position(), 5);
    EXPECT_EQ(sheet.slot(), kTankHwlSlot);
    EXPECT_EQ(sheet.state().text("Label54"), "No5");
    EXPECT_TRUE(sheet.state().shown("Frame15"));
    EXPECT_FALSE(sheet.state().shown("Frame4"));
}

TEST(TankOutletSheet, ClearingAsksFirstAndNoKeepsEverything)
{
    Model m;
    TwoTankPond(m);
    ScriptedPrompt prompt;
    TankOutletSheet sheet(m, prompt);
    sheet.load();
    m.TankOutletSill(1, 1, 1, 1) = 9.0;
    prompt.answers = {false};
    sheet.clearValues();
    EXPECT_EQ(m.TankOutletSill(1, 1, 1, 1), 9.0);
    prompt.answers = {true};
    sheet.clearValues();
    EXPECT_EQ(m.TankOutletSill(1, 1, 1, 1), 0.0);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question).size(), 2u);
}

TEST(TankOutletSheet, NextChecksThenGoesToTheRegulatingPondsSheet)
{
    Model m;
    TwoTankPond(m);
    ScriptedPrompt prompt;
    TankOutletSheet sheet(m, prompt);
    sheet.load();
    m.TankOutletSill(1, 1, 11, 1) = 11.0;
    // the orifice lacks its opening: refused with a beep
    EXPECT_FALSE(sheet.next().has_value());
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).back(), " No1 に入力不備あり");
    m.TankOutletSill(1, 1, 1, 1) = 9.0;
    m.TankOutletBL(1, 1, 1, 1) = 0.4f;
    m.TankOutletDL(1, 1, 1, 1) = 0.3f;
    EXPECT_EQ(sheet.next(), Route::next(kTankRegulatingSheetScreen));
    EXPECT_EQ(sheet.back(), Route::back(kTwoTankPondScreen));
    EXPECT_EQ(sheet.first(), Route::first(kZInputScreen));
}

// Printerprint's page: the orifice raised after the rain and the weirs of the tank's HWL draw the
// single-tank family's input-item page, the tank's orifices and its overflow weir the two-tank
// pond's, at the chosen scale; every kind gets a fresh one-page document and the print state is left
// as after a page: nothing is sent to a printer.
TEST(TankOutletSheetPage, EachKindDrawsItsPageAtTheScaleOnOneFreshPage)
{
    struct Case {
        int pos;  // 1 the orifice, 2 the overflow weir, 3 the tank's HWL weir
        int16_t kind;
        std::string title;  // the page's heading
    };
    const std::string tankOrifice = "流入槽内オリフィスの入力項目";
    const Case cases[] = {{1, kOutletRaisedOrifice, std::string(report::FacilitySheetHeading(kOutletRaisedOrifice))},
                          {3, kOutletRectWeir, std::string(report::FacilitySheetHeading(kOutletRectWeir))},
                          {3, kOutletTrapWeir, std::string(report::FacilitySheetHeading(kOutletTrapWeir))},
                          {1, kOutletRectOrifice, tankOrifice},
                          {1, kOutletCircOrifice, tankOrifice},
                          {2, kOutletTankWeir, "流入槽内越流堰(入力不要)"}};
    for (const Case& c : cases) {
        Model m;
        TwoTankPond(m);
        m.OrificeRaiseRule = 1;
        ScriptedPrompt prompt;
        TankOutletSheet sheet(m, prompt);
        sheet.load();
        if (c.pos != 2) m.TankOutletKind(1, 1, c.pos == 3 ? kTankHwlSlot : 1, 1) = c.kind;
        sheet.showSheet(true);
        sheet.scrolled(c.pos);
        SCOPED_TRACE(c.kind);
        std::string dumps[2];
        ASSERT_NO_FATAL_FAILURE(sheetpage::DrawAtBothScales(sheet, m, dumps));
        EXPECT_NE(dumps[0].find(c.title), std::string::npos) << c.kind;
        EXPECT_NE(dumps[0], dumps[1]) << "scale 2 draws larger, kind " << c.kind;
    }
}

// The panel's boxes without widgets, driven as NumericField drives them on leaving (store, check,
// then the box's own step): what a typed text stores and which message it gives. A value the
// redisplay would replace is refused with the range it keeps; a number beyond its table's type is
// refused and not stored; a circular orifice's 三重県 code is refused as its box is left.
TEST(TankOutletSheetFields, WhatATypedTextStoresAndTells)
{
    struct Case {
        const char* box;
        int16_t kind;
        const char* typed;
        double stored;        // the table's entry afterwards, as its type holds it
        std::string message;  // "" none
        int16_t circularCalc = 1;
        int16_t mie = 0;
    };
    const std::string rectC1 = "0.3≦オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと";
    const Case cases[] = {
        {"Text1", kOutletRectWeir, "", 0.0, ""},
        {"Text1", kOutletRectWeir, "-1.5", -1.5, ""},
        {"Text7", kOutletRectOrifice, "1,5", 1.0, ""},
        {"Text7", kOutletRectOrifice, "2.5m", 2.5, ""},
        {"Text7", kOutletRectOrifice, "1 2", 12.0, ""},
        {"Text3", kOutletRectWeir, "0", 0.0, "0＜堰断面幅BL(m)≦500の範囲の数値を入力のこと"},
        {"Text3", kOutletRectWeir, "1e-50", 0.0, "0＜堰断面幅BL(m)≦500の範囲の数値を入力のこと"},
        {"Text4", kOutletRectWeir, "0.001", 0.001f, ""},
        {"Text5", kOutletRectWeir, "0.6", 0.6f, "1≦堰の流量係数(C2)≦2の範囲の数値を入力のこと"},
        {"Text9", kOutletRectOrifice, "12", 12.0f, "0＜呑口幅BL(m)≦10の範囲の数値を入力のこと"},
        {"Text10", kOutletRectOrifice, "abc", 0.0, "0＜呑口高さDL(m)≦10の範囲の数値を入力のこと"},
        {"Text10", kOutletRectOrifice, "0.5", 0.5f, ""},
        {"Text11", kOutletRectOrifice, "9", 9.0, rectC1},
        {"Text11", kOutletRectOrifice, "9", 9.0, "", 1, 1},
        {"Text16", kOutletCircOrifice, "9.9", 9.9, "三重県基準は円形オリフィスには対応していません"},
        {"Text16", kOutletCircOrifice, "0.6", 0.6, ""},
        {"Text17", kOutletCircOrifice, "0", 0.0, "0.3≦堰の流量係数(C2)≦1の範囲の数値を入力のこと"},
        {"Text17", kOutletCircOrifice, "0", 0.0, "0.3≦微小オリフィスの流量係数(C2)≦1の範囲の数値を入力のこと", 2},
        {"Text26", kOutletTrapWeir, "123.45", 123.45f, "0＜下幅BL(m)≦100の範囲の数値を入力のこと"},
        {"Text29", kOutletTrapWeir, "-1", -1.0f, "0≦法勾配m2≦1の範囲の数値を入力のこと"},
        {"Text62", kOutletRaisedOrifice, "0.6", 0.6f, ""},
        {"Text64", kOutletRaisedOrifice, "0.3", 0.3f, ""},  // DL2 below DL 0.5: no relation is tested
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        Model m;
        TwoTankPond(m);
        m.OrificeRaiseRule = 1;
        m.CircularOrificeCalc = c.circularCalc;
        m.MieFlowFormula = c.mie;
        const bool weir = c.kind == kOutletRectWeir || c.kind == kOutletTrapWeir;
        const int slot = weir ? kTankHwlSlot : 1;
        m.TankOutletKind(1, 1, slot, 1) = c.kind;
        m.TankOutletDL(1, 1, slot, 1) = 0.5f;
        ScriptedPrompt prompt;
        TankOutletSheet sheet(m, prompt);
        sheet.load();
        sheet.showSheet(true);
        sheet.scrolled(weir ? 3 : 1);
        const FieldRows rows = sheet.fields();
        const FieldRow* r = FindField(rows, c.box);
        ASSERT_NE(r, nullptr);
        prompt.events.clear();
        const auto leave = NumericRule::Occasion::Leave;
        const double typed = NumericRule::Parse(c.typed);
        std::optional<std::string> refused = r->rule.unheld(typed, leave);
        if (!refused) {
            r->cell.set(r->rule.toStorage(typed));
            refused = r->rule.refusal(r->cell.get(), leave);
            if (!refused && r->left) r->left();
        }
        if (refused) prompt.message(*refused, "");
        const std::vector<std::string> messages = prompt.texts(ScriptedPrompt::Kind::Message);
        EXPECT_EQ(messages.empty() ? std::string() : messages.back(), c.message);
        EXPECT_EQ(r->cell.get(), c.stored);
    }
}

// A number beyond the range of its table's type is refused and leaves the entry as it was.
TEST(TankOutletSheetFields, ANumberBeyondItsTypeIsRefusedAndNotStored)
{
    Model m;
    TwoTankPond(m);
    m.TankOutletKind(1, 1, 1, 1) = kOutletRectOrifice;
    m.TankOutletBL(1, 1, 1, 1) = 0.4f;
    ScriptedPrompt prompt;
    TankOutletSheet sheet(m, prompt);
    sheet.load();
    const FieldRows rows = sheet.fields();
    const FieldRow* r = FindField(rows, "Text9");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->rule.unheld(NumericRule::Parse("1e39"), NumericRule::Occasion::Enter));
    EXPECT_EQ(m.TankOutletBL(1, 1, 1, 1), 0.4f);
}

}  // namespace
}  // namespace kelvo::gui
