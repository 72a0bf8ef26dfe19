// The basin grids' rules: column sets and widths of every layout, the cell texts of the redisplay,
// the stores of an edited cell on both grids, the clipboard, and the Enter moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "input/basin/basingrid.h"
#include "core/vb/vbtext.h"
#include "tests/files/model_fixture.h"
#include "tests/input/basin/basingrid_fixture.h"

namespace kelvo::gui {
namespace {

using basingridtest::kArea4;
using basingridtest::Pond;
using basingridtest::CompleteRow;

// Collects the column widths in column order, so a test compares a whole column set in one vector:
// a missing, extra or swapped column fails the same check as a wrong width.
std::vector<int> Widths(const BasinGridLayout& l)
{
    std::vector<int> w;
    for (const BasinGridColumn& c : l.columns) w.push_back(c.widthTw);
    return w;
}

// ---- layouts

TEST(BasinGridLayout, GuidelineColumnSetsAndWidthsFollowClassKindAndModel)
{
    // Class, kind and model are the inputs; the other fields are the layout expected from them,
    // with positions and widths in twips.
    struct Case {
        int16_t nodeClass, kind, model;
        int cols, widthTw, leftTw, buttonsLeftTw;
        bool frames;
    };
    // The infiltration class adds groups of three columns (trench, basins, pavement) to the five
    // common ones: 5 + 3 + 3 = 11 with unit rates, 5 + 3 = 8 with amounts, and two more groups
    // under the storage model, 17 and 14. The grid is 320 twips wider than its columns while they
    // fit, as 4995 + 320 = 5315 for the five. The 17 columns sum to 18035 twips, so at 12615 the
    // last of them lie outside the visible width.
    const std::vector<Case> cases = {
        {kFacilityClassStorage, 0, 0, 5, 5315, 2280, 4570, false},
        {kFacilityClassNone, kInfilTableUnitRates, kInfilModelStorage, 5, 5315, 2280, 4570, false},
        {kFacilityClassInfilType, kInfilTableUnitRates, kInfilModelEffectiveRain, 11, 11935, 240, 10680, true},
        {kFacilityClassInfilType, kInfilTableUnitRates, kInfilModelConstant, 11, 11935, 240, 10680, true},
        {kFacilityClassInfilType, kInfilTableUnitRates, kInfilModelStorage, 17, 12615, 240, 10680, true},
        {kFacilityClassInfilType, kInfilTableAmounts, kInfilModelEffectiveRain, 8, 8525, 240, 10680, true},
        {kFacilityClassInfilType, kInfilTableAmounts, kInfilModelStorage, 14, 12615, 240, 10680, true},
    };
    for (const Case& c : cases) {
        // A fresh model for each case, so no class, kind or model setting carries over from the
        // case before.
        Model m;
        Pond(m, c.nodeClass, c.kind, c.model);
        const BasinGridLayout l = GuidelineGridLayout(m);
        SCOPED_TRACE(testing::Message() << "class " << c.nodeClass << " kind " << c.kind << " model " << c.model);
        EXPECT_EQ(l.cols(), c.cols);
        EXPECT_EQ(l.widthTw, c.widthTw);
        EXPECT_EQ(l.leftTw, c.leftTw);
        EXPECT_EQ(l.rowButtonsLeftTw, c.buttonsLeftTw);
        EXPECT_EQ(l.infilFramesVisible, c.frames);
        EXPECT_EQ(l.topTw, 1800);
        // Four heading rows and ten basin rows make the 14 rows; the two fixed columns are the row
        // number and the zone.
        EXPECT_EQ(std::make_tuple(l.rows, l.fixedRows, l.fixedCols), std::make_tuple(14, 4, 2));
    }
}

// Checks the one layout that has every unit-rate group, the 17-column one, then switches the same
// pond to amounts, where the same column index can mean another quantity.
TEST(BasinGridLayout, GuidelineColumnsCarryTheirWidthsMasksAndHeadings)
{
    Model m;
    Pond(m, kFacilityClassInfilType, kInfilTableUnitRates, kInfilModelStorage);
    const BasinGridLayout unit = GuidelineGridLayout(m);
    // Columns 0 to 4 are common to the guideline layouts; from column 5 on, each run of three is
    // one group.
    EXPECT_EQ(Widths(unit), (std::vector<int>{455, 1550, 1295, 975, 720, 1070, 1070, 1070, 1070, 1170, 1170, 1070,
                                              1070, 1070, 1070, 1070, 1070}));
    EXPECT_EQ(unit.columns[3].mask, kArea4);
    EXPECT_EQ(unit.columns[4].mask, "0.000");
    // The decimals depend on the kind as well as the column: column 5 has two decimals as a trench
    // length here and three as an amount below.
    EXPECT_EQ(unit.columns[7].mask, "#####0.00");  // quantities of kind 1: two decimals
    EXPECT_EQ(unit.columns[8].mask, "####0.000");
    EXPECT_FALSE(unit.columns[1].input);
    EXPECT_TRUE(unit.columns[2].input);
    // A column heading fills all four heading rows; a group heading stands in row 0 only.
    EXPECT_EQ(unit.headingText(2, 1), std::string(30, ' ') + "流域区分");
    // The leading blanks are part of the text and are compared exactly, so a changed count fails
    // here even if the words stay the same.
    EXPECT_EQ(unit.headingText(3, 3), std::string(18, ' ') + " 面積  (ha)");
    EXPECT_EQ(unit.headingText(0, 5), "浸透施設規模");
    EXPECT_EQ(unit.headingText(1, 5), " 浸 透     ﾄﾚﾝﾁ　(m)");
    EXPECT_EQ(unit.headingText(0, 16), "設計水頭");
    EXPECT_EQ(unit.headingText(4, 5), "");  // a data row has no heading

    // The layout was worked out for the old kind, so a new one is asked for once the kind changes.
    m.InfilTableKind(1, 1) = kInfilTableAmounts;
    const BasinGridLayout amounts = GuidelineGridLayout(m);
    EXPECT_EQ(amounts.columns[5].mask, "####0.000");
    // Column 8 is the trench's unit rate with kind 1 but its total void storage with kind 2. Code
    // that uses a bare column number must know the kind.
    EXPECT_EQ(amounts.headingText(0, 8), "総空隙貯留量");
    EXPECT_EQ(amounts.headingText(3, 13), " 透水性     舗装    (m)");
}

// The general grid has no fixed rows: its headings are labels outside the grid, so grid row 0
// already holds basin row 1.
TEST(BasinGridLayout, GeneralGridHasFourteenOrNineColumns)
{
    Model m;
    Pond(m, kFacilityClassMixed, kInfilTableUnitRates);
    const BasinGridLayout unit = GeneralGridLayout(m);
    EXPECT_EQ(Widths(unit), (std::vector<int>{455, 575, 1295, 995, 640, 935, 815, 935, 815, 935, 815, 755, 455, 380}));
    // The grid is a little wider than its columns here too: they sum to 10800 twips against 11030,
    // and with kind 2 to 8105 against 8340.
    EXPECT_EQ(std::make_tuple(unit.rows, unit.fixedRows, unit.fixedCols, unit.widthTw, unit.leftTw, unit.topTw),
              std::make_tuple(10, 0, 1, 11030, 1440, 2160));
    EXPECT_EQ(unit.columns[6].mask, "#####0");
    EXPECT_EQ(unit.columns[13].mask, "#0");

    m.InfilTableKind(1, 1) = kInfilTableAmounts;
    const BasinGridLayout amounts = GeneralGridLayout(m);
    EXPECT_EQ(Widths(amounts), (std::vector<int>{455, 575, 1295, 995, 640, 1415, 935, 815, 980}));
    EXPECT_EQ(amounts.widthTw, 8340);
    // Porosity is the last column with either kind, but its mask is five places wide here and two
    // places wide with kind 1, which changes the padding of the shown text.
    EXPECT_EQ(amounts.columns[8].mask, "####0");
}

// Basin rows count from 1. On the guideline grid they start below the four heading rows, so grid
// row = basin row + 3; on the general grid it is basin row - 1. Both directions are checked, at
// the first row and at the tenth.
TEST(BasinGridLayout, RowsOfTheTwoGrids)
{
    EXPECT_EQ(GridRowOfBasinRow(BasinScreen::Guideline, 1), 4);
    EXPECT_EQ(GridRowOfBasinRow(BasinScreen::General, 1), 0);
    EXPECT_EQ(BasinRowOfGridRow(BasinScreen::Guideline, 13), 10);
    EXPECT_EQ(BasinRowOfGridRow(BasinScreen::General, 9), 10);
}

// ---- cell texts

// Every per-row table of row 1 holds its own value, so a column that shows the wrong table shows
// the wrong number.
void DistinctRow(Model& m)
{
    m.BasinRowZone(1, 1, 1) = 1;
    m.BasinAreaName(1, 1, 1) = "宅地";
    m.BasinRowArea(1, 1, 1) = 3;
    m.BasinRowCoef(1, 1, 1) = 0.5f;
    // The order of this list fixes the expected numbers, since entry i gets 10 + i: lengths and
    // counts 10 to 12, unit rates 13 to 15, unit voids 16 to 18, heads 19 to 21, amounts 22 to 24,
    // total voids 25 to 27, overall amount 28. Inserting a table in the middle shifts every value
    // after it in the tests below.
    const std::vector<PondTable<double, 1> Model::*> doubles = {
        &Model::BasinRowNTrench,   &Model::BasinRowNBasins,          &Model::BasinRowNPavement,
        &Model::BasinRowQTrench,   &Model::BasinRowQBasins,          &Model::BasinRowQPavement,
        &Model::BasinRowUnitVoidTrench, &Model::BasinRowUnitVoidBasins, &Model::BasinRowUnitVoidPavement,
        &Model::BasinRowHeadTrench, &Model::BasinRowHeadBasins,      &Model::BasinRowHeadPavement,
        &Model::BasinRowQNTrench,  &Model::BasinRowQNBasins,         &Model::BasinRowQNPavement,
        &Model::BasinRowVoidTrench, &Model::BasinRowVoidBasins,      &Model::BasinRowVoidPavement,
        &Model::BasinRowQNTotal};
    for (std::size_t i = 0; i < doubles.size(); ++i) (m.*doubles[i])(1, 1, 1) = 10.0 + static_cast<double>(i);
    // 40 to 42 stay clear of the 10 to 28 above, so these three cannot be mistaken for one of the
    // listed tables.
    m.BasinVoidArea(1, 1, 1) = 40;
    m.BasinVoidHeight(1, 1, 1) = 41;
    m.BasinVoidPorosity(1, 1, 1) = 42;
}

// Starts at column 3 because the columns before it hold the row number, the zone and the name. Val
// reads the number out of the padded text, so masks and blanks play no part here. The 1 passed to
// BasinCellText is a basin row, not a grid row, and so is the same for both grids.
std::vector<double> RowValues(const Model& m, const BasinGridLayout& l)
{
    std::vector<double> v;
    for (int c = 3; c < l.cols(); ++c) v.push_back(Val(BasinCellText(m, l, 1, c)));
    return v;
}

TEST(BasinGridCells, EachColumnShowsItsTableForTheScreenAndKind)
{
    Model m;
    Pond(m, kFacilityClassInfilType, kInfilTableUnitRates, kInfilModelStorage);
    DistinctRow(m);
    const BasinGridLayout g1 = GuidelineGridLayout(m);
    EXPECT_EQ(BasinCellText(m, g1, 1, 1), "浸透処理区域");
    EXPECT_EQ(BasinCellText(m, g1, 1, 2), "宅地");
    // The guideline grid runs group by group, each as trench, basins, pavement, so the values of
    // DistinctRow come out in rising order.
    EXPECT_EQ(RowValues(m, g1), (std::vector<double>{3, 0.5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    const BasinGridLayout n1 = GeneralGridLayout(m);
    EXPECT_EQ(BasinCellText(m, n1, 1, 1), "1");
    // The general grid pairs rate and size for each facility, with basins first: 14 and 11 for
    // basins, 13 and 10 for the trench, 15 and 12 for pavement, then the three void columns.
    EXPECT_EQ(RowValues(m, n1), (std::vector<double>{3, 0.5, 14, 11, 13, 10, 15, 12, 40, 41, 42}));

    // Only the kind changes; the row keeps all its values. The guideline grid now reads the amount
    // and total void tables but still takes the heads, 19 to 21, from the tables kind 1 uses. The
    // general grid folds the facilities into the single overall amount, 28.
    m.InfilTableKind(1, 1) = kInfilTableAmounts;
    EXPECT_EQ(RowValues(m, GuidelineGridLayout(m)), (std::vector<double>{3, 0.5, 22, 23, 24, 25, 26, 27, 19, 20, 21}));
    EXPECT_EQ(RowValues(m, GeneralGridLayout(m)), (std::vector<double>{3, 0.5, 28, 40, 41, 42}));

    // Zone 0 is a row without a zone yet and shows an empty cell, not a caption.
    m.BasinRowZone(1, 1, 1) = 0;
    EXPECT_EQ(BasinCellText(m, GuidelineGridLayout(m), 1, 1), "");
    m.BasinRowZone(1, 1, 1) = kBasinZoneDirect;
    EXPECT_EQ(BasinCellText(m, GuidelineGridLayout(m), 1, 1), "直接流出域");
}

// Compares the exact text, because RowValues would read "   35" and "35" as the same number.
TEST(BasinGridCells, PorosityPaddingDiffersByKind)
{
    Model m;
    Pond(m, kFacilityClassMixed, kInfilTableAmounts);
    m.BasinVoidPorosity(1, 1, 2) = 35;
    EXPECT_EQ(BasinCellText(m, GeneralGridLayout(m), 2, 8), "   35");
    m.InfilTableKind(1, 1) = kInfilTableUnitRates;
    EXPECT_EQ(BasinCellText(m, GeneralGridLayout(m), 2, 13), "35");
}

TEST(BasinGridCells, AllowableDischargeOfExactly100IsShownAndKeptAsZero)
{
    Model m;
    Pond(m, kFacilityClassStorage);
    struct Case { float stored; const char* text; float kept; };
    // 100.5 passes through unchanged, which shows that exactly 100 is singled out and that values
    // above it are not cut off.
    for (const Case& c : {Case{100.0f, "  0.0000", 0.0f}, Case{100.5f, "100.5000", 100.5f}, Case{2.5f, "  2.5000", 2.5f}}) {
        m.AllowableQc(1, 1) = c.stored;
        // Asking for the text also rewrites the stored value, so the call has to come before the
        // check of what the model keeps.
        EXPECT_EQ(TakeAllowableQcText(m), c.text);
        EXPECT_EQ(m.AllowableQc(1, 1), c.kept);
    }
}

// The label lists have to fit together: the two kinds share no label, so one set can be hidden
// while the other is shown, and each coloured heading occurs exactly once among the labels of kind
// 1.
TEST(BasinGridCells, GeneralHeadingLabelsByKind)
{
    Model m;
    Pond(m, kFacilityClassMixed, kInfilTableUnitRates);
    const auto colour = GeneralInfilHeadingLabels(m, true);
    const auto uncolour = GeneralInfilHeadingLabels(m, false);
    EXPECT_EQ(uncolour.size(), colour.size() + 1);  // only the uncolouring resets the right-end cell
    EXPECT_EQ(uncolour.back(), "Label32");
    const auto kind1 = GeneralKindLabels(kInfilTableUnitRates);
    const auto kind2 = GeneralKindLabels(kInfilTableAmounts);
    for (const std::string& name : kind2) EXPECT_EQ(std::count(kind1.begin(), kind1.end(), name), 0) << name;
    for (const std::string& name : colour) EXPECT_EQ(std::count(kind1.begin(), kind1.end(), name), 1) << name;
    EXPECT_TRUE(GeneralInfilHeadingsInput(kFacilityClassInfilType));
    EXPECT_TRUE(GeneralInfilHeadingsInput(kFacilityClassMixed));
    EXPECT_FALSE(GeneralInfilHeadingsInput(kFacilityClassStorage));
    EXPECT_FALSE(GeneralInfilHeadingsInput(kFacilityClassNone));
}

// ---- the guideline grid's store

TEST(BasinGridStore, GuidelineStoresByColumnAndKindAndReformats)
{
    Model m;
    // The storage model is chosen so that the design head columns, 14 to 16, exist and can be
    // stored to.
    Pond(m, kFacilityClassInfilType, kInfilTableUnitRates, kInfilModelStorage);
    const BasinGridLayout l = GuidelineGridLayout(m);
    struct Case { int col; const char* typed; const char* shown; };
    // The cases run in order on the same basin row, so the "abc" typed into column 3 overwrites
    // the 12.5 before it. That is why the area is expected to be 0 after the loop.
    const std::vector<Case> cases = {
        {3, "12.5", " 12.5000"},   // area, four-decimal mask
        {3, "abc", "  0.0000"},    // no number: 0
        {4, "0.35", "0.350"},
        {5, "7", "     7.00"},    // trench length, two decimals
        {16, "1.25", "    1.250"},  // design head of pavement
    };
    for (const Case& c : cases) {
        const BasinCellStore s = StoreGuidelineCell(m, l, 6, c.col, c.typed);  // basin row 3
        EXPECT_EQ(s.basinRow, 3);
        EXPECT_TRUE(s.stored) << c.col;
        ASSERT_TRUE(s.cellText.has_value());
        EXPECT_EQ(*s.cellText, c.shown) << c.col << " " << c.typed;
    }
    // The shown texts are rounded to their masks, so the model's own values are checked
    // separately, and each must have landed in the table of its column.
    EXPECT_EQ(m.BasinRowArea(1, 1, 3), 0.0);
    EXPECT_EQ(m.BasinRowCoef(1, 1, 3), 0.35f);
    EXPECT_EQ(m.BasinRowNTrench(1, 1, 3), 7.0);
    EXPECT_EQ(m.BasinRowHeadPavement(1, 1, 3), 1.25);

    m.InfilTableKind(1, 1) = kInfilTableAmounts;
    const BasinGridLayout l2 = GuidelineGridLayout(m);
    StoreGuidelineCell(m, l2, 6, 8, "3.5");
    EXPECT_EQ(m.BasinRowVoidTrench(1, 1, 3), 3.5);
    EXPECT_EQ(m.BasinRowUnitVoidTrench(1, 1, 3), 0.0);
    // With kind 2 the columns end at 13. Column 14 was the trench's design head with kind 1, so
    // the next check makes sure the 9 did not reach that table.
    EXPECT_FALSE(StoreGuidelineCell(m, l2, 6, 14, "9").stored);  // no such column with kind 2
    EXPECT_EQ(m.BasinRowHeadTrench(1, 1, 3), 0.0);
    EXPECT_FALSE(StoreGuidelineCell(m, l2, 3, 3, "9").stored);   // a heading row
}

// Storing a name also gives the row its zone, taken from the facility class, and returns the
// caption for the zone cell. An empty name is stored as the default built from the basin row: grid
// row 8 is basin row 5, hence "区域-5".
TEST(BasinGridStore, GuidelineRowTakesTheZoneOfTheClassAndTheDefaultName)
{
    for (int16_t nodeClass : {kFacilityClassInfilType, kFacilityClassStorage, kFacilityClassNone}) {
        Model m;
        Pond(m, nodeClass);
        const BasinGridLayout l = GuidelineGridLayout(m);
        const BasinCellStore s = StoreGuidelineCell(m, l, 8, 2, "");  // basin row 5, empty name
        const int16_t zone = nodeClass == kFacilityClassInfilType ? kBasinZoneInfil : kBasinZoneDirect;
        EXPECT_EQ(m.BasinRowZone(1, 1, 5), zone) << nodeClass;
        EXPECT_EQ(s.zoneCaption, ZoneCaption(zone));
        EXPECT_EQ(m.BasinAreaName(1, 1, 5), "区域-5");
        EXPECT_FALSE(s.cellText.has_value());  // the cell stays empty until the next redisplay
    }
}

// ---- the general grid's store

TEST(BasinGridStore, GeneralZoneFollowsTheClassRule)
{
    // headingsInput is what the store reports about the infiltration headings: true or false when
    // the zone decides it, and no value when the zone is neither 1 nor 2.
    struct Case { int16_t nodeClass; const char* typed; int16_t zone; std::optional<bool> headingsInput; };
    // Typed text is first rounded to a whole number, then fitted to the class. "1.5" rounds to 2,
    // while "0.5" rounds to 0, which like "abc" becomes 2. Storage and no-facility ponds turn even
    // a valid 1 into 2.
    const std::vector<Case> cases = {
        {kFacilityClassStorage, "1", 2, false},
        {kFacilityClassNone, "1", 2, false},
        {kFacilityClassInfilType, "0", 2, false},
        {kFacilityClassInfilType, "1", 1, true},
        {kFacilityClassMixed, "abc", 2, false},
        {kFacilityClassMixed, "1.5", 2, false},   // halves to even
        {kFacilityClassMixed, "0.5", 2, false},   // 0, then 2
        {kFacilityClassInfilType, "3", 3, std::nullopt},  // kept as typed in classes 1 and 3
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m, c.nodeClass);
        const BasinCellStore s = StoreGeneralCell(m, 0, 1, c.typed);
        EXPECT_EQ(m.BasinRowZone(1, 1, 1), c.zone) << c.nodeClass << " " << c.typed;
        EXPECT_EQ(s.cellText, std::to_string(c.zone));
        EXPECT_EQ(s.infilHeadingsInput, c.headingsInput) << c.nodeClass << " " << c.typed;
    }
}

TEST(BasinGridStore, GeneralStoresByColumnWithTheStoreMasks)
{
    Model m;
    Pond(m, kFacilityClassMixed, kInfilTableUnitRates);
    struct Case { int col; const char* typed; const char* shown; };
    // Text after a leading number is dropped, so "12abc" stores 12.
    const std::vector<Case> cases = {
        {3, "12abc", " 12.0000"},
        {4, "0.8", "0.800"},
        {6, "7", "    7"},          // one digit shorter than the redisplay's "#####0"
        {7, "0.2", "   0.200"},
        {13, "35", "35"},
    };
    for (const Case& c : cases) {
        // The general store takes a grid row and no layout; it follows the kind set in the model.
        // Grid row 2 is basin row 3.
        const BasinCellStore s = StoreGeneralCell(m, 2, c.col, c.typed);
        EXPECT_EQ(s.cellText, std::optional<std::string>(c.shown)) << c.col;
    }
    EXPECT_EQ(m.BasinRowArea(1, 1, 3), 12.0);
    EXPECT_EQ(m.BasinRowNBasins(1, 1, 3), 7.0);
    EXPECT_EQ(m.BasinRowQTrench(1, 1, 3), 0.2);
    EXPECT_EQ(m.BasinVoidPorosity(1, 1, 3), 35.0f);
    // The same stored 7 gets one more blank on redisplay than it got when stored, because the two
    // paths use different masks for this column.
    EXPECT_EQ(BasinCellText(m, GeneralGridLayout(m), 3, 6), "     7");

    m.InfilTableKind(1, 1) = kInfilTableAmounts;
    StoreGeneralCell(m, 2, 5, "0.015");
    EXPECT_EQ(m.BasinRowQNTotal(1, 1, 3), 0.015);
    EXPECT_EQ(StoreGeneralCell(m, 2, 8, "35").cellText, std::optional<std::string>("   35"));

    const BasinCellStore name = StoreGeneralCell(m, 2, 2, "");
    EXPECT_EQ(m.BasinAreaName(1, 1, 3), "区域-3");
    EXPECT_FALSE(name.cellText.has_value());
    StoreGeneralCell(m, 2, 2, " 畑 ");
    EXPECT_EQ(m.BasinAreaName(1, 1, 3), " 畑 ");  // as typed, not trimmed
}

// The row count is the length of the unbroken run of complete rows from row 1, not the number of
// complete rows.
TEST(BasinGridStore, GeneralStoreRecountsTheLeadingCompleteRows)
{
    Model m;
    Pond(m, kFacilityClassMixed);
    for (int r : {1, 2, 4, 5}) CompleteRow(m, r);
    // Row 3 gets a zone and a coefficient but no area, which leaves a gap between the complete
    // rows 1, 2 and 4, 5.
    m.BasinRowZone(1, 1, 3) = kBasinZoneInfil;
    m.BasinRowCoef(1, 1, 3) = 0.5f;
    // The count starts out wrong on purpose: after a store into row 5's name it must drop to 2,
    // which shows that storing any text recounts from the top.
    m.BasinRowCount(1, 1) = 5;
    StoreGeneralCell(m, 4, 2, "畑");
    EXPECT_EQ(m.BasinRowCount(1, 1), 2);
    // Filling the gap joins the two runs, so the count goes from 2 to 5 in one store although rows
    // 4 and 5 were not touched.
    StoreGeneralCell(m, 2, 3, "0.5");  // row 3 gets its area
    EXPECT_EQ(m.BasinRowCount(1, 1), 5);
}

// ---- Enter

// ---- cut and paste

TEST(BasinGridClipboard, PastedZoneFollowsTheClassAndCutZoneIsTheClassDefault)
{
    struct Case { int16_t nodeClass; const char* pasted; int16_t zone; int16_t cut; };
    // The paste follows the same rounding and class rule as typing. Class 0 has no rule of its
    // own: a 3 stays 3, and both an empty paste and a cut give 0 instead of 2.
    const std::vector<Case> cases = {
        {kFacilityClassMixed, "1", 1, 2},    {kFacilityClassMixed, "", 2, 2},
        {kFacilityClassInfilType, "0", 2, 2}, {kFacilityClassInfilType, "2.5", 2, 2},  // half to even
        {kFacilityClassInfilType, "1.5", 2, 2}, {kFacilityClassInfilType, "0.5", 2, 2},
        {kFacilityClassStorage, "1", 2, 2},  {kFacilityClassOldLayout, "1", 2, 2},
        {kFacilityClassNone, "1", 2, 2},     {0, "3", 3, 0},
        {0, "", 0, 0},
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m, c.nodeClass);
        const BasinGridLayout l = GeneralGridLayout(m);
        EXPECT_TRUE(PasteBasinCell(m, l, 2, 1, c.pasted)) << c.nodeClass << " " << c.pasted;
        EXPECT_EQ(m.BasinRowZone(1, 1, 3), c.zone) << c.nodeClass << " " << c.pasted;
        // The cut runs on the zone just pasted. In the infiltration class it leaves 2, not the
        // infiltration zone that the guideline grid gives a row of that class.
        EXPECT_TRUE(CutBasinCell(m, l, 2, 1));
        EXPECT_EQ(m.BasinRowZone(1, 1, 3), c.cut) << c.nodeClass;
    }
    Model m;
    Pond(m, kFacilityClassInfilType);
    m.BasinRowZone(1, 1, 1) = 1;
    // A zone is a 16-bit number, at most 32767, so 40000 is turned down as a whole. The row starts
    // with zone 1 because a fallback to 2 or a clearing to 0 would then show.
    EXPECT_FALSE(PasteBasinCell(m, GeneralGridLayout(m), 0, 1, "40000"));  // beyond 16 bits
    EXPECT_EQ(m.BasinRowZone(1, 1, 1), 1);
}

TEST(BasinGridClipboard, CellsStoreAndClearTheFieldsOfTheirColumnsOnBothGrids)
{
    struct Case {
        const char* name;
        BasinScreen screen;
        int16_t nodeClass, kind, model;
        int col;
        // A function rather than a pointer to a table, because the fields differ in type (the
        // coefficient is a single); each is read back as a double.
        std::function<double(const Model&)> field;  // of basin row 2
    };
    const std::vector<Case> cases = {
        {"general area", BasinScreen::General, kFacilityClassMixed, kInfilTableUnitRates, 0, 3,
         [](const Model& m) { return m.BasinRowArea(1, 1, 2); }},
        {"general coef (single)", BasinScreen::General, kFacilityClassMixed, kInfilTableUnitRates, 0, 4,
         [](const Model& m) { return m.BasinRowCoef(1, 1, 2); }},
        {"general kind 1 col 8 trench length", BasinScreen::General, kFacilityClassMixed, kInfilTableUnitRates, 0, 8,
         [](const Model& m) { return m.BasinRowNTrench(1, 1, 2); }},
        {"general kind 1 col 13 porosity", BasinScreen::General, kFacilityClassMixed, kInfilTableUnitRates, 0, 13,
         [](const Model& m) { return m.BasinVoidPorosity(1, 1, 2); }},
        {"general kind 2 col 5 amount", BasinScreen::General, kFacilityClassMixed, kInfilTableAmounts, 0, 5,
         [](const Model& m) { return m.BasinRowQNTotal(1, 1, 2); }},
        {"general kind 2 col 8 porosity", BasinScreen::General, kFacilityClassMixed, kInfilTableAmounts, 0, 8,
         [](const Model& m) { return m.BasinVoidPorosity(1, 1, 2); }},
        {"guideline kind 1 col 5 trench length", BasinScreen::Guideline, kFacilityClassInfilType,
         kInfilTableUnitRates, kInfilModelStorage, 5, [](const Model& m) { return m.BasinRowNTrench(1, 1, 2); }},
        {"guideline kind 1 col 16 head", BasinScreen::Guideline, kFacilityClassInfilType, kInfilTableUnitRates,
         kInfilModelStorage, 16, [](const Model& m) { return m.BasinRowHeadPavement(1, 1, 2); }},
        {"guideline kind 2 col 8 void", BasinScreen::Guideline, kFacilityClassInfilType, kInfilTableAmounts,
         kInfilModelStorage, 8, [](const Model& m) { return m.BasinRowVoidTrench(1, 1, 2); }},
        {"guideline kind 2 col 13 head", BasinScreen::Guideline, kFacilityClassInfilType, kInfilTableAmounts,
         kInfilModelStorage, 13, [](const Model& m) { return m.BasinRowHeadPavement(1, 1, 2); }},
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m, c.nodeClass, c.kind, c.model);
        const BasinGridLayout l = BasinGridLayoutFor(m, c.screen);
        const int gridRow = GridRowOfBasinRow(c.screen, 2);
        // 12.5 is exact in single and double precision alike, so one equality check serves every
        // field.
        EXPECT_TRUE(PasteBasinCell(m, l, gridRow, c.col, "12.5abc")) << c.name;
        EXPECT_EQ(c.field(m), 12.5) << c.name;
        // Text without a number is not refused: the paste reports success and overwrites the 12.5
        // with 0.
        EXPECT_TRUE(PasteBasinCell(m, l, gridRow, c.col, "abc")) << c.name;  // no number: 0
        EXPECT_EQ(c.field(m), 0.0) << c.name;
        // Puts a value back first; after the paste of "abc" the field is already 0 and the cut
        // would prove nothing.
        PasteBasinCell(m, l, gridRow, c.col, "7");
        EXPECT_TRUE(CutBasinCell(m, l, gridRow, c.col)) << c.name;
        EXPECT_EQ(c.field(m), 0.0) << c.name;
        EXPECT_EQ(m.BasinRowZone(1, 1, 2), 0) << c.name;  // a number paste or cut leaves the zone
    }
}

TEST(BasinGridClipboard, NamesTakeTheirDefaultAndColumnsWithoutAFieldChangeNothing)
{
    for (const BasinScreen screen : {BasinScreen::General, BasinScreen::Guideline}) {
        Model m;
        Pond(m, kFacilityClassInfilType, kInfilTableUnitRates, kInfilModelEffectiveRain);
        const BasinGridLayout l = BasinGridLayoutFor(m, screen);
        const int row3 = GridRowOfBasinRow(screen, 3);
        EXPECT_TRUE(PasteBasinCell(m, l, row3, 2, "宅地"));
        EXPECT_EQ(m.BasinAreaName(1, 1, 3), "宅地");
        EXPECT_TRUE(CutBasinCell(m, l, row3, 2));
        EXPECT_EQ(m.BasinAreaName(1, 1, 3), "区域-3");
        // The name is set again so that the empty paste has something to replace; the cut has
        // already left the default there.
        PasteBasinCell(m, l, row3, 2, "宅地");
        EXPECT_TRUE(PasteBasinCell(m, l, row3, 2, ""));
        EXPECT_EQ(m.BasinAreaName(1, 1, 3), "区域-3");
        // the row number, a column beyond the layout, a heading row
        EXPECT_FALSE(PasteBasinCell(m, l, row3, 0, "5"));
        // Columns count from 0, so cols() is the first index past the last column.
        EXPECT_FALSE(PasteBasinCell(m, l, row3, l.cols(), "5"));
        EXPECT_FALSE(CutBasinCell(m, l, row3, l.cols()));
        // These checks apply to the guideline grid alone: it has heading rows, and its zone is set
        // by the screen, whereas the general grid lets the user cut and paste the zone.
        if (screen == BasinScreen::Guideline) {
            m.BasinRowZone(1, 1, 3) = 1;
            EXPECT_FALSE(CutBasinCell(m, l, row3, 1));  // the zone column is the screen's own
            EXPECT_EQ(m.BasinRowZone(1, 1, 3), 1);
            EXPECT_FALSE(PasteBasinCell(m, l, 0, 3, "5"));
        }
    }
}

// The arguments are row, column and column count. From the last column, count - 1, Enter goes to
// column 2 of the next row, skipping the fixed row number and zone. In the last row, 13, there is
// no further move and no wrap to the top.
TEST(BasinGridEnter, GuidelineMovesRightThenToTheNameOfTheNextRow)
{
    EXPECT_EQ(GuidelineEnterMove(4, 2, 11), (GridCell{4, 3}));
    EXPECT_EQ(GuidelineEnterMove(4, 9, 11), (GridCell{4, 10}));
    EXPECT_EQ(GuidelineEnterMove(4, 10, 11), (GridCell{5, 2}));
    EXPECT_EQ(GuidelineEnterMove(12, 16, 17), (GridCell{13, 2}));
    EXPECT_EQ(GuidelineEnterMove(13, 4, 5), std::nullopt);
}

// Enter returns to column 1 here, since the zone is typed on this grid. A direct outflow row ends
// at the coefficient, column 4; other rows, including those with no zone yet, run to the last
// column.
TEST(BasinGridEnter, GeneralLastInputColumnDependsOnTheZoneAndRowsWrap)
{
    EXPECT_EQ(GeneralEnterMove(0, 3, 14, kBasinZoneInfil), (GridCell{0, 4}));
    EXPECT_EQ(GeneralEnterMove(0, 13, 14, kBasinZoneInfil), (GridCell{1, 1}));
    EXPECT_EQ(GeneralEnterMove(0, 13, 14, 0), (GridCell{1, 1}));
    EXPECT_EQ(GeneralEnterMove(0, 4, 14, kBasinZoneDirect), (GridCell{1, 1}));
    // Column 6 lies past the last input column of a direct outflow row, so there is no move from
    // it.
    EXPECT_EQ(GeneralEnterMove(0, 6, 14, kBasinZoneDirect), std::nullopt);
    // Row 9 is the last basin row, and unlike the guideline grid this one wraps to row 0. The next
    // check does the same with the nine columns of kind 2, where the last column is 8.
    EXPECT_EQ(GeneralEnterMove(9, 13, 14, kBasinZoneInfil), (GridCell{0, 1}));
    EXPECT_EQ(GeneralEnterMove(9, 8, 9, kBasinZoneInfil), (GridCell{0, 1}));
}

}  // namespace
}  // namespace kelvo::gui
