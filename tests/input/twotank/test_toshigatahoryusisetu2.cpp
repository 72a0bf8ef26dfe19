// The regulating pond's outlet sheet's controller: what the load says and selects, the kind box's
// choices with their fallbacks, the scroll bar, the row commands that keep the one facility, 数値消去
// after its question, and the sketch's page leaving the print settings as they were.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/seams/prompt.h"
#include "input/twotank/toshigatahoryusisetu2.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/outlet/facilitypages.h"
#include "tests/files/model_fixture.h"
#include "tests/input/twotank/sheetpage_fixture.h"

namespace kelvo::gui {
namespace {

constexpr float kCrest = 10.5f;  // m

void TwoTankPond(Model& m)
{
    fixture::OneStageOfPonds(m, 1);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.WeirCrest(1, 1) = kCrest;
}

std::vector<std::string> Messages(const ScriptedPrompt& p) { return p.texts(ScriptedPrompt::Kind::Message); }

TEST(PondOutletSheetLoad, AWeirAtTheFlapGateIsRefusedOnceAndBecomesARectangularOrifice)
{
    for (const int16_t weir : {int16_t(kOutletRectWeir), int16_t(kOutletTrapWeir)}) {
        Model m;
        TwoTankPond(m);
        m.OutletShape(1, 1, 1, 1) = weir;
        ScriptedPrompt prompt;
        PondOutletSheet sheet(m, prompt);
        sheet.load();
        EXPECT_EQ(Messages(prompt), std::vector<std::string>{"選択できません"});
        EXPECT_EQ(m.OutletShape(1, 1, 1, 1), kOutletRectOrifice);
        EXPECT_EQ(sheet.kindComboIndex(), 0);  // the rectangular orifice, first without the after-rain rule
    }
}

TEST(PondOutletSheetLoad, ACountAboveTwoIsLoweredAfterSayingSo)
{
    Model m;
    TwoTankPond(m);
    m.OutletFacilityCount(1, 1) = 4;
    m.OutletShape(1, 1, 1, 1) = kOutletCircOrifice;
    ScriptedPrompt prompt;
    PondOutletSheet sheet(m, prompt);
    sheet.load();
    EXPECT_EQ(Messages(prompt), std::vector<std::string>{std::string(kPondOneFacility)});
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 2);
    EXPECT_EQ(sheet.kindComboIndex(), 1);  // a circular orifice kept, no message about it
    EXPECT_EQ(sheet.grid()[4][2], "越流堰");
    EXPECT_EQ(sheet.grid()[5][2], "池HWL");
    EXPECT_EQ(sheet.grid()[12][0], "10");

    // loaded again: nothing to say
    ScriptedPrompt quiet;
    PondOutletSheet again(m, quiet);
    again.load();
    EXPECT_EQ(Messages(quiet), std::vector<std::string>{});
}

TEST(PondOutletSheetKindBox, ChoicesAndTheirFallbacks)
{
    struct Case {
        const char* what;
        int raiseRule;
        int pos;           // the position shown
        int16_t before;    // its kind before
        int entry;         // the entry chosen
        int16_t after;     // its kind after
        bool refused;
    };
    const Case cases[] = {
        {"a pump at the flap gate", 0, 1, kOutletRectOrifice, 2, kOutletPump, false},
        {"entry 0 without the after-rain rule is the rectangular orifice", 0, 1, kOutletPump, 0, kOutletRectOrifice, false},
        {"entry 0 with the rule is the after-rain orifice", 1, 1, kOutletPump, 0, kOutletRaisedOrifice, false},
        {"a weir at the flap gate keeps the pump", 0, 1, kOutletPump, 3, kOutletPump, true},
        {"a weir at the flap gate after a weir gives a rectangular orifice", 0, 1, kOutletRectWeir, 4, kOutletRectOrifice,
         true},
        {"anything on the overflow weir", 1, 2, kOutletTankWeir, 1, kOutletTankWeir, true},
        {"a pump on the HWL row keeps the trapezoidal weir", 0, 3, kOutletTrapWeir, 2, kOutletTrapWeir, true},
        {"a trapezoidal weir on the HWL row", 0, 3, kOutletRectWeir, 4, kOutletTrapWeir, false},
        {"a refusal falling back before the first entry gives a rectangular orifice", 0, 1, kOutletRaisedOrifice, 3,
         kOutletRectOrifice, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        TwoTankPond(m);
        m.OrificeRaiseRule = static_cast<int16_t>(c.raiseRule);
        ScriptedPrompt prompt;
        PondOutletSheet sheet(m, prompt);
        sheet.load();
        sheet.gridClicked(c.pos + 2);
        const int slot = c.pos == 3 ? kPondHwlSlot : c.pos;
        m.OutletShape(1, 1, slot, 1) = c.before;
        prompt.events.clear();
        sheet.chooseKind(c.entry);
        EXPECT_EQ(m.OutletShape(1, 1, slot, 1), c.after);
        EXPECT_EQ(Messages(prompt), c.refused ? std::vector<std::string>{"選択できません"} : std::vector<std::string>{});
        if (c.pos == 2) {
            EXPECT_EQ(sheet.kindListIndex(), kPondOverflowIndex);
        }
    }
}

TEST(PondOutletSheetLoad, HeadingsAndTheDefaultsOfAKindWithoutPanel)
{
    Model m;
    TwoTankPond(m);
    m.OutletShape(1, 1, 1, 1) = kOutletLargeInfil;  // carried from another sheet
    ScriptedPrompt prompt;
    PondOutletSheet sheet(m, prompt);
    sheet.load();
    EXPECT_EQ(sheet.grid()[0][0], "       No");
    EXPECT_EQ(sheet.grid()[2][2], " 　 放流施設名 　　(最下段から入力)");
    EXPECT_EQ(sheet.grid()[1][33], "側面･底面浸透及び底面浸透の選択");
    EXPECT_EQ(m.OutletShape(1, 1, 1, 1), kOutletLargeInfil);  // kept, shown without a panel
    EXPECT_EQ(m.OutletInfilPos(1, 1, 1, 1), 1);
    EXPECT_EQ(m.OutletCw(1, 1, 1, 1), 0.9f);
    EXPECT_EQ(m.OutletCm(1, 1, 1, 1), 0.9f);
    for (const PondKindFrame& f : PondKindFrames()) EXPECT_FALSE(sheet.state().shown(f.name)) << f.name;
    EXPECT_EQ(sheet.kindComboIndex(), -1);
}

TEST(PondOutletSheetCommands, ScrollRowsClearing)
{
    Model m;
    TwoTankPond(m);
    m.OutletSill(1, 1, 1) = 9.0;
    m.OutletSill(1, 1, 3) = 4.0;  // a slot the sheet does not show
    ScriptedPrompt prompt;
    PondOutletSheet sheet(m, prompt);
    sheet.load();

    sheet.scrolled(3);
    EXPECT_EQ(sheet.state().text("Label54"), "No3");
    EXPECT_EQ(sheet.slot(), kPondHwlSlot);
    EXPECT_TRUE(sheet.state().shown("Frame15"));
    sheet.showSheet(false);
    sheet.scrolled(1);
    EXPECT_EQ(sheet.position(), 3);  // the closed sheet does not follow the scroll bar

    // the row commands keep the one facility
    sheet.insertRow();
    sheet.deleteRow();
    EXPECT_EQ(Messages(prompt), (std::vector<std::string>{std::string(kPondOneFacility), std::string(kPondOneFacility)}));
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 2);

    // 数値消去 asks first, No by default
    sheet.clearValues();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>{std::string(kPondClearQuestion)});
    EXPECT_EQ(m.OutletSill(1, 1, 1), 9.0);
    prompt.answers = {true};
    sheet.clearValues();
    EXPECT_EQ(m.OutletSill(1, 1, 1), 0.0);
    EXPECT_EQ(m.OutletSill(1, 1, 2), kCrest);
    EXPECT_EQ(m.OutletSill(1, 1, 3), 4.0);
}

TEST(PondOutletSheetSketch, ThePageLeavesThePrintSettingsAsTheyWere)
{
    Model m;
    TwoTankPond(m);
    m.MarginTopMm = 12, m.MarginLeftMm = 13, m.PrintTopMm = 14, m.PageCounter = 7, m.PrinterFontIndex = 0;
    ScriptedPrompt prompt;
    PondOutletSheet sheet(m, prompt);
    sheet.load();
    report::FixedPitchMetrics metrics;
    report::RecordingCanvas canvas(metrics);
    sheet.drawSheetPage(canvas);
    EXPECT_FALSE(canvas.dump(1).empty());
    EXPECT_EQ(m.MarginTopMm, 12.0f);
    EXPECT_EQ(m.MarginLeftMm, 13.0f);
    EXPECT_EQ(m.PrintTopMm, 14.0f);
    EXPECT_EQ(m.PageCounter, 7.0f);
    EXPECT_EQ(m.PrinterFontIndex, 0);
}

// Printerprint's page: the flap gate's orifices and the overflow weir draw the two-tank pond's pages,
// the pump its two-tank page and the weirs of the pond's HWL the single-tank family's, each on one
// fresh page at the chosen scale; a kind the list lacks leaves the page blank unless it is an
// infiltrating facility with a sketch of its own (test_twotanksheetinfiltration.cpp).
TEST(PondOutletSheetSketch, EachKindDrawsItsPageAtTheScale)
{
    struct Case {
        int pos;  // 1 the flap gate or pump, 2 the overflow weir, 3 the pond's HWL weir
        int16_t kind;
        std::string title;  // the page's heading, "" a blank page
    };
    const std::string gate = "調節池内フラップゲート(オリフィス)の入力項目";
    const Case cases[] = {{1, kOutletRectOrifice, gate},
                          {1, kOutletCircOrifice, gate},
                          {1, kOutletPump, "ポンプのときの入力項目"},
                          {1, kOutletRaisedOrifice, std::string(report::FacilitySheetHeading(kOutletRaisedOrifice))},
                          {2, kOutletTankWeir, "流入槽内越流堰(入力不要)"},
                          {3, kOutletRectWeir, std::string(report::FacilitySheetHeading(kOutletRectWeir))},
                          {3, kOutletTrapWeir, std::string(report::FacilitySheetHeading(kOutletTrapWeir))},
                          {1, kOutletConstInfil, ""}};
    for (const Case& c : cases) {
        Model m;
        TwoTankPond(m);
        m.OrificeRaiseRule = 1;
        ScriptedPrompt prompt;
        PondOutletSheet sheet(m, prompt);
        sheet.load();
        if (c.pos != 2) m.OutletShape(1, 1, c.pos == 3 ? kPondHwlSlot : 1, 1) = c.kind;
        sheet.showSheet(true);
        sheet.scrolled(c.pos);
        SCOPED_TRACE(c.kind);
        std::string dumps[2];
        ASSERT_NO_FATAL_FAILURE(sheetpage::DrawAtBothScales(sheet, m, dumps));
        if (c.title.empty()) {
            EXPECT_EQ(dumps[0].find("入力項目"), std::string::npos) << c.kind;
            continue;
        }
        EXPECT_NE(dumps[0].find(c.title), std::string::npos) << c.kind;
        EXPECT_NE(dumps[0], dumps[1]) << "scale 2 draws larger, kind " << c.kind;
    }
}

// The panels the sheet keeps but never shows: their boxes follow the outlet sheet's rules on the
// shown facility of section 1, with this sheet's kept soil conductivity (up to 10), and no panel of
// the sheet wires them.
TEST(PondOutletSheetUnshownFields, RangesAndMessagesOnTheShownFacility)
{
    struct Case {
        const char* box;
        int16_t kind;
        double inside;
        double outside;
        std::string message;
    };
    const std::string ko10 = "土壌の飽和透水係数(m/hr)≦10の範囲の数値を入力のこと";
    const std::vector<Case> cases = {
        {"Text59", kOutletConstInfil, 0.002, 0.0, "浸透量Qo＞0の範囲の数値を入力のこと"},
        {"Text37", kOutletTrench, 10.0, 12.0, kTrenchWidthKeptMessage},
        {"Text38", kOutletTrench, 5.0, 6.0, kTrenchHeightKeptMessage},
        {"Text40", kOutletTrench, 10.0, 10.5, ko10},
        {"Text41", kOutletTrench, 100.0, 120.0, kPorosityKeptMessage},
        {"Text32", kOutletInfilPond, 5.0, 6.0, std::string(kInfilPondHeightRange.message)},
        {"Text67", kOutletInfilPond, 350.0, 250.0, kInfilPondBottomKeptMessage},
        {"Text33", kOutletInfilPond, 0.5, 12.0, ko10},
        {"Text44", kOutletCylBasin, 50.0, 51.0, kCylBasinDiameterKeptMessage},
        {"Text45", kOutletCylBasin, 10.0, 12.0, kBasinHeightKeptMessage},
        {"Text46", kOutletCylBasin, 3.0, 0.0, "ますの個数N＞0の範囲の数値を入力のこと"},
        {"Text47", kOutletCylBasin, 10.0, 100.0, ko10},
        {"Text51", kOutletRectBasin, 100.0, 120.0, kBasinWidthKeptMessage},
        {"Text55", kOutletRectBasin, 10.0, 11.0, ko10},
        {"Text70", kOutletLargeInfil, 50.0, 4.999, "5≦幅W≦50の値を入力のこと"},
        {"Text70", kOutletLargeInfil, 5.0, 50.01, "5≦幅W≦50の値を入力のこと"},
        {"Text72", kOutletLargeInfil, 500.0, 600.0, kLargeInfilLengthKeptMessage},
        {"Text73", kOutletLargeInfil, 10.0, 12.0, ko10},
        {"Text74", kOutletLargeInfil, 100.0, 120.0, kPorosityKeptMessage},
        {"Text76", kOutletLargeInfil, 5.0, 0.0, "影響係数(地下水位)は\r\n0より大きい数値を入力のこと"},
        {"Text77", kOutletRectBasin, 5.0, 0.0, "影響係数(目づまり)は\r\n0より大きい数値を入力のこと"},
    };
    const auto leave = NumericRule::Occasion::Leave;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Model m;
        TwoTankPond(m);
        m.OutletShape(1, 1, 1, 1) = c.kind;
        m.OutletBL(1, 1, 1, 1) = 10.0f;  // a large facility's width, for its length's ratio
        m.SectionCase = 3;               // the detailed sheet's section: not this sheet's
        ScriptedPrompt prompt;
        PondOutletSheet sheet(m, prompt);
        sheet.load();
        const FieldRows rows = sheet.unshownFields();
        const FieldRow* r = FindField(rows, c.box);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->rule.refusal(r->rule.toStorage(c.inside), leave), std::nullopt);
        EXPECT_EQ(r->rule.refusal(r->rule.toStorage(c.outside), leave), std::optional<std::string>(c.message));
        // The value lands on the shown facility of section 1.
        r->cell.set(r->rule.toStorage(c.inside));
        EXPECT_DOUBLE_EQ(r->cell.get(), r->rule.toStorage(c.inside));
        EXPECT_EQ(m.OutletShape(1, 1, 1, 1), c.kind);
    }

    // No panel of the sheet holds these boxes, so none of them can take the focus. The sheet is
    // moved first, as the screen registry moves it into its form: its boxes ask the moved sheet.
    Model m;
    TwoTankPond(m);
    m.OutletShape(1, 1, 1, 1) = kOutletLargeInfil;
    m.SectionCase = 3;
    ScriptedPrompt prompt;
    auto built = std::make_unique<PondOutletSheet>(m, prompt);
    built->load();
    PondOutletSheet sheet(std::move(*built));
    built.reset();
    const FieldRows unshown = sheet.unshownFields();
    FindField(unshown, "Text73")->cell.set(2.5);
    EXPECT_EQ(m.OutletC2(1, 1, 1, 1), 2.5f);  // section 1, the only one the sheet shows
    EXPECT_EQ(m.OutletC2(1, 1, 1, 3), 0.0f);
    const FieldRows shown = sheet.fields();
    for (const FieldRow& r : sheet.unshownFields()) {
        EXPECT_EQ(FindField(shown, r.name), nullptr) << r.name;
        for (const PondPanelField& f : PondPanelFields()) EXPECT_NE(f.field, r.name);
    }
}

}  // namespace
}  // namespace kelvo::gui
