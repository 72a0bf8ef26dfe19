// The regulating pond's outlet sheet's controller: what the load says and selects, the kind box's
// choices with their fallbacks, the scroll bar, the row commands that keep the one facility, 数値消去
// after its question, and the sketch's page leaving the print settings as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/seams/prompt.h"
#include "input/twotank/toshigatahoryusisetu2.h"
#include "report/canvas/pagecanvas.h"
#include "tests/files/model_fixture.h"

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

}  // namespace
}  // namespace kelvo::gui
