// The detailed outlet sheet's controller without widgets: the load (a new pond's one facility and
// section with the spillway defaults, the equivalent rectangle a river's influence forces, a tool's
// result shown only on the load right after the tool), the question before clearing, and the
// controller's events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/startchain.h"
#include "core/seams/prompt.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/detailedoutlet/horyusisetusintogrid.h"
#include "report/canvas/pagecanvas.h"
#include "tests/files/model_fixture.h"
#include "tests/input/detailedoutlet/sheet_fixture.h"

namespace kelvo::gui {
namespace {

using sheettest::kSpill;
using sheettest::Pond;
using sheettest::Infil;

// ---- load and lists

TEST(DetailedOutletLoad, NewPondOpensWithOneFacilityOneSectionAndTheSpillwayDefaults)
{
    Model m;
    fixture::EnteredPond(m, 2, 1);
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 1);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 1);
    EXPECT_EQ(m.OutletBL(1, 1, kSpill, 1), 10.0f);
    EXPECT_EQ(m.OutletDL(1, 1, kSpill, 1), 9.9f);
    EXPECT_EQ(m.OutletName(1, 1, 1, 1), "施設-1");
    EXPECT_EQ(m.OutletName(1, 1, kSpill, 1), "洪水吐");
    EXPECT_EQ(m.OutletShape(1, 1, kSpill, 1), kOutletRectWeir);  // a spillway of kind 0 becomes a weir
    EXPECT_EQ(m.OutletShape(1, 1, 1, 1), kOutletRectOrifice);    // kind 0 without the raised-orifice rule
    EXPECT_EQ(sheet.grid()[3][0], "1");
    EXPECT_EQ(sheet.grid()[4][2], "洪水吐");
    EXPECT_EQ(sheet.grid()[4][3], "矩形堰(洪水吐のみ)");
    EXPECT_EQ(sheet.grid()[4][12], "10.000");
    EXPECT_EQ(sheet.grid()[4][13], " 9.900");
    EXPECT_EQ(sheet.grid()[5][1], "");  // spare rows stay empty
    EXPECT_EQ(sheet.grid()[0][0], "       No");
    EXPECT_FALSE(sheet.sheetOpen());
    EXPECT_EQ(sheet.takeCursor(), (SintoCell{3, 1}));
    EXPECT_TRUE(prompt.events.empty());
}

TEST(DetailedOutletLoad, RiverInfluenceForcesTheEquivalentRectangle)
{
    Model m;
    Pond(m);
    m.CircularOrificeCalc = 2;
    m.RiverConditions = kRiverConditionsOn;
    m.RiverLevelInfluence(1, 1) = 1;
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    EXPECT_EQ(m.CircularOrificeCalc, 1);
    EXPECT_TRUE(sheet.state().checked("Option31"));
    EXPECT_FALSE(sheet.state().enabled("Option31"));
    EXPECT_FALSE(sheet.state().enabled("Option32"));
}

TEST(DetailedOutletLoad, ToolResultShowsOnlyOnTheLoadRightAfterTheTool)
{
    Model m;
    Pond(m);
    m.ReturnContext = kReturnFromInletTool;
    m.InletSectionShape = 1;
    m.InletHeight = 0.5;  // 縦
    m.InletWidth = 0.25;  // 横
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    EXPECT_EQ(sheet.state().text("Label34"), "縦 0.500");
    EXPECT_EQ(sheet.state().text("Label36"), "横 0.250");
    EXPECT_EQ(m.ReturnContext, 0);
    DetailedOutletSheet again(m, prompt);
    again.load();
    EXPECT_FALSE(again.state().shown("Label34"));
}

TEST(DetailedOutletRows, ClearingAsksFirst)
{
    Model m;
    Pond(m, 2, 2);
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    sheet.clearValues();  // No
    EXPECT_EQ(m.OutletSill(1, 1, 1), 1.0);
    ASSERT_EQ(prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>{std::string(kSintoClearQuestion)});
    prompt.answers = {true};
    sheet.clearValues();
    EXPECT_EQ(m.OutletSill(1, 1, 1), 0.0);
    EXPECT_EQ(m.OutletBL(1, 1, 1, 2), 0.0f);
    EXPECT_EQ(m.OutletShape(1, 1, kSpill, 2), kOutletRectOrifice);
    EXPECT_EQ(m.OutletName(1, 1, 2, 1), "施設-2");
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 2);
}

// A row added to a sheet of ten facilities beeps, says that ten is the most, and adds nothing.
TEST(DetailedOutletRows, InsertOnAFullSheetSaysSo)
{
    Model m;
    Pond(m, 10);
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    prompt.events.clear();
    sheet.insertRow();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"放流施設数は１０までです"});
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 10);
}

// ---- the controller's events

TEST(DetailedOutletSheetEvents, ClickOpensTheSheetOnTheRowAndMarksItsKind)
{
    Model m;
    Pond(m, 2);
    Infil(m, 2, kOutletTrench);
    m.OutletCw(1, 1, 2, 1) = 0;
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    sheet.gridClicked(4);
    EXPECT_TRUE(sheet.sheetOpen());
    EXPECT_EQ(sheet.sheetRowNo(), 2);
    EXPECT_EQ(sheet.headingKind(), kOutletTrench);
    EXPECT_EQ(sheet.state().text("Label54"), "No2");
    EXPECT_TRUE(sheet.state().shown("Frame10"));
    EXPECT_FALSE(sheet.state().shown("Frame4"));
    EXPECT_TRUE(sheet.state().shown("Frame21"));
    EXPECT_TRUE(sheet.state().enabled("Option7"));
    EXPECT_EQ(m.OutletCw(1, 1, 2, 1), 0.9f);  // the sheet's display stores the default
    EXPECT_EQ(sheet.sketchCaption(), "中小型浸透トレンチ");
    // the spillway row reads its row number, not its slot
    sheet.gridClicked(5);
    EXPECT_EQ(sheet.state().text("Label54"), "No3");
    EXPECT_EQ(sheet.sheetSlot(), kSpill);
    // below the spillway: back to the first facility, nothing else
    sheet.gridClicked(8);
    EXPECT_EQ(sheet.takeCursor(), (SintoCell{3, 1}));
    EXPECT_EQ(sheet.sheetRowNo(), 3);
}

TEST(DetailedOutletSheetEvents, EnterMovesRightAndOnToTheNextRow)
{
    Model m;
    Pond(m, 3);
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    sheet.takeCursor();
    sheet.gridKey(3, 4, 13);
    EXPECT_EQ(sheet.takeCursor(), (SintoCell{3, 5}));
    sheet.gridKey(5, 35, 13);
    EXPECT_EQ(sheet.takeCursor(), (SintoCell{6, 1}));
    EXPECT_EQ(sheet.sheetRowNo(), 4);
    sheet.gridKey(13, 35, 13);
    EXPECT_EQ(sheet.takeCursor(), (SintoCell{3, 1}));  // a spare row: back to the first facility
}

TEST(DetailedOutletSheetEvents, KindComboOfAKindTheLateralListLacksHasNoSelection)
{
    Model m;
    Pond(m, 1);
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = 12;
    m.LatOutletPresent(1, 1) = 1;
    Infil(m, 1, kOutletInfilPond);
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    EXPECT_EQ(sheet.kindComboIndex(), -1);
    m.OutletShape(1, 1, 1, 1) = kOutletPump;
    sheet.gridClicked(3);
    EXPECT_EQ(sheet.kindComboIndex(), 2);  // 1 矩形, 2 円形, ポンプ
}

TEST(DetailedOutletSheetEvents, ScaleChoiceReadsTheKindOfTheRowOnTheSheet)
{
    Model m;
    Pond(m, 2);
    m.OutletShape(1, 1, 2, 1) = kOutletPump;
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    sheet.gridClicked(4);
    sheet.commitCell(3, 3, "オリフィス呑口断面(円形)");  // an edit of another row moves the kind index
    EXPECT_EQ(sheet.kindIndex(), 2);
    sheet.chooseScale(1);
    EXPECT_EQ(sheet.kindIndex(), 3);  // the pump's
    EXPECT_EQ(sheet.scale(), 2);
}

// 頁コピー of an infiltration kind copies the printed page, the same at every zoom of the screen's
// sketch and unlike the screen's page; another kind copies the screen's page.
TEST(DetailedOutletSheetEvents, ThePrintedPageOfAnInfiltrationKindKeepsOutOfTheScreensZoom)
{
    Model m;
    Pond(m, 2);
    Infil(m, 2, kOutletTrench);
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    sheet.gridClicked(4);
    ASSERT_EQ(sheet.headingKind(), kOutletTrench);
    const report::FixedPitchMetrics metrics;
    const auto page = [&](bool printed) {
        report::RecordingCanvas canvas(metrics);
        printed ? sheet.drawPrintedPage(canvas) : sheet.drawSheetPage(canvas);
        return canvas.dump(1);
    };
    const std::string atOne = page(true), screenAtOne = page(false);
    EXPECT_NE(atOne, screenAtOne);
    sheet.chooseScale(2);
    ASSERT_EQ(sheet.scale(), 3);
    EXPECT_EQ(page(true), atOne);
    EXPECT_NE(page(false), screenAtOne);  // the screen keeps its own zoom

    m.OutletShape(1, 1, 2, 1) = kOutletPump;
    sheet.load();
    sheet.gridClicked(4);
    ASSERT_EQ(sheet.headingKind(), kOutletPump);
    EXPECT_EQ(page(true), page(false));
}

TEST(DetailedOutletSheetEvents, CircularModeAsksWhenAnotherPondHasACircularOrifice)
{
    Model m;
    Pond(m, 1, 1, 2);  // a second pond beside the first
    m.OutletFacilityCount(1, 2) = 1;
    m.SectionCaseCount(1, 2) = 1;
    m.OutletShape(1, 2, 1, 1) = kOutletCircOrifice;
    m.CircularOrificeCalc = 1;
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    sheet.chooseCircularMode(2);  // No
    EXPECT_EQ(m.CircularOrificeCalc, 1);
    EXPECT_TRUE(sheet.state().checked("Option31"));
    prompt.answers = {true};
    sheet.chooseCircularMode(2);
    EXPECT_EQ(m.CircularOrificeCalc, 2);
    EXPECT_EQ(sheet.state().text("Label64"), std::string(kSintoC2Small));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question).size(), 2u);
}

TEST(DetailedOutletSheetEvents, NextShowsWarningsThenBlocksOrLeavesForTheLevelTable)
{
    Model m;
    Pond(m, 2);
    Infil(m, 2, kOutletTrench);
    m.OutletDL(1, 1, 2, 1) = 2.5f;
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    std::optional<Route> r = sheet.next();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, Route::next(kLevelTableScreen));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 0u);
    m.OutletC2(1, 1, 1, 1) = 0;
    r = sheet.next();
    EXPECT_FALSE(r);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).back(), " No1 に入力不備あり");
}

TEST(DetailedOutletSheetEvents, ToolsAndBackRoutes)
{
    Model m;
    Pond(m, 1);
    m.AllowableQc(1, 1) = 0.8f;
    m.InletHL = 0.7;
    m.OutletC1(1, 1, 1, 1) = 9.9;
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    EXPECT_EQ(sheet.inletTool(), Route::to("Oorfis"));
    EXPECT_EQ(m.ReturnContext, kReturnFromInletTool);
    EXPECT_EQ(m.InletHHL, 5.0);
    EXPECT_EQ(m.InletHL, 0.7);
    EXPECT_EQ(m.InletQc, 0.8f);
    EXPECT_EQ(m.InletC1, 9.9);            // as it stands: the tool's box judges it
    EXPECT_EQ(m.InletSectionShape, kInletRectangle);
    // the kind code as it stands, as the simple sheet hands it over
    for (const int16_t kind : {kOutletCircOrifice, kOutletTrench}) {
        Model c;
        Pond(c, 1);
        c.OutletShape(1, 1, 1, 1) = kind;
        DetailedOutletSheet other(c, prompt);
        other.inletTool();
        EXPECT_EQ(c.InletSectionShape, kind);
    }
    EXPECT_EQ(sheet.sintoTool(), Route::to(kSintoKindScreen));
    EXPECT_EQ(m.ReturnContext, kReturnFromInfilTool);
    EXPECT_EQ(sheet.back(), Route::back(kRainfallScreen));
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    EXPECT_EQ(sheet.back(), Route::back(kRecordedRainfallScreen));
}

}  // namespace
}  // namespace kelvo::gui
