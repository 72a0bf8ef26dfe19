// The detailed outlet sheet's grid rules without widgets: the kind lists, the redisplay's
// corrections, the columns of each kind, the edits with their slot rules, the row commands, cut and
// paste, the check before the level table, and the decisions that hold over the old behaviour
// (circular C2 by mode, rows moving whole, read-only cells, ratios only of a width above 0, stores
// only of pasted text, the pump that never runs, the inlet tool's shape).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/startchain.h"
#include "core/seams/prompt.h"
#include "input/detailedoutlet/horyusisetusintogrid.h"
#include "tests/files/model_fixture.h"
#include "tests/input/detailedoutlet/sheet_fixture.h"

namespace kelvo::gui {
namespace {

using sheettest::kSpill;
using sheettest::Pond;
using sheettest::Infil;

// The raise rule adds one entry at the head of the list, so the other kinds start one place later;
// 12 entries become 13. The rule is still on when the pond is made lateral, so the six entries
// expected there also show that the raised orifice no longer comes on top of them.
TEST(DetailedOutletLoad, KindListsByPondAndRule)
{
    Model m;
    fixture::EnteredPond(m, 2, 1);
    m.OrificeRaiseRule = 0;
    std::vector<std::string> items = SintoKindItems(m);
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items.front(), "オリフィス呑口断面(矩形)");
    m.OrificeRaiseRule = 1;
    items = SintoKindItems(m);
    ASSERT_EQ(items.size(), 13u);
    EXPECT_EQ(items.front(), "雨降後のオリフィス高変更(榊野市)");
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = 12;
    items = SintoKindItems(m);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items.back(), "台形堰(洪水吐のみ)");
}

// Normalising does two things at once: it replaces a kind that the slot or the rule does not allow
// in the model itself, and returns the list position for the kind that is then stored. Both
// results are checked for that reason.
TEST(DetailedOutletLoad, NormalisedKindAndItsListPosition)
{
    // The slot, kind and rule are what goes in; storedAfter is the kind the model holds afterwards
    // and position the value returned.
    struct Case {
        int slot, kind, rule, storedAfter, position;
    };
    // Kinds 0 and 1 on the spillway slot both become 8, while kind 0 on an ordinary slot survives
    // only under the raise rule and otherwise becomes 1. Positions do not follow the kind numbers:
    // 5 stands at 9, 9 at 8 and 3 at 7. Kind 1 is at position 1 with the rule off too, although
    // the twelve-entry list then begins with the rectangular orifice, so the position must not be
    // used as an index into that shorter list.
    const Case cases[] = {
        {kSpill, 0, 0, 8, 5}, {kSpill, 1, 1, 8, 5}, {2, 0, 0, 1, 1}, {2, 0, 1, 0, 0},
        {1, 5, 0, 5, 9},      {1, 4, 0, 4, 3},      {1, 9, 0, 9, 8}, {1, 3, 0, 3, 7},
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m, 2);
        m.OrificeRaiseRule = static_cast<int16_t>(c.rule);
        m.OutletShape(1, 1, c.slot, 1) = static_cast<int16_t>(c.kind);
        EXPECT_EQ(SintoNormaliseKind(m, c.slot, 1), c.position) << c.slot << " " << c.kind;
        EXPECT_EQ(m.OutletShape(1, 1, c.slot, 1), c.storedAfter);
    }
    Model m;
    Pond(m);
    // A kind with no entry in the list gives no position at all, so a caller has to handle the
    // empty result before selecting an entry.
    m.OutletShape(1, 1, 1, 1) = kOutletTankWeir;
    EXPECT_EQ(SintoNormaliseKind(m, 1, 1), std::nullopt);
}

// ---- the redisplay

// One stored value of a kind, and what the redisplay keeps of it.
struct Correction {
    // The name of the case, printed when an expectation fails.
    const char* what;
    int kind;
    SintoTable table;
    double stored;
    double kept;
    // By default the circular orifice is computed as a weir (1); 2 computes it as a circle, and
    // this decides which C2 is acceptable.
    int circularMode = 1;
    int mie = 0;
};

// Drawing a row is not a pure read: SintoDrawRow writes its corrections back into the model. Each
// case therefore stores a raw value through SintoStore, draws the row and reads the same table
// again.
TEST(DetailedOutletRedisplay, RangeCorrectionsByKind)
{
    using T = SintoTable;
    // In these cases a coefficient out of range falls back to its usual value, such as C1 0.25 to
    // 0.6, while a dimension out of range becomes 0, such as a width of 31. The limits belong to
    // the kind and not to the table: in C1 a length of 301 is cleared for kind 11, yet 500 stays
    // for kind 12. Pairs such as 300 and 300.5 pin the side on which a limit falls.
    const Correction cases[] = {
        {"raised C1 0.25", 0, T::C1, 0.25, 0.6},
        {"raised C1 0.3", 0, T::C1, 0.3, 0.3},
        {"rect C1 code without Mie", 1, T::C1, 9.9, 0.6},
        {"rect C1 code with Mie", 1, T::C1, 9.9, 9.9, 1, 1},
        {"rect C2 0.6", 1, T::C2, 0.6, 1.8},
        {"rect BL 31", 1, T::BL, 31, 0},
        // the circular orifice's C2 by the mode it is used in
        {"circle C2 1.8 as weir", 2, T::C2, 1.8, 1.8, 1},
        {"circle C2 0.6 as weir", 2, T::C2, 0.6, 1.8, 1},
        {"circle C2 1.8 as circle", 2, T::C2, 1.8, 0.6, 2},
        {"circle C2 0.6 as circle", 2, T::C2, 0.6, 0.6, 2},
        {"trench W 12", 5, T::BL, 12, 0},
        {"trench ko 100", 5, T::C2, 100, 0},
        {"trench porosity 100", 5, T::M2, 100, 100},
        {"trap C2 0.45", 7, T::C2, 0.45, 0.6},
        {"trap C2 0.7", 7, T::C2, 0.7, 0.7},
        {"pond S1 300", 9, T::C1, 300, 0},
        {"pond S1 300.5", 9, T::C1, 300.5, 300.5},
        {"pond D 6", 9, T::DL, 6, 0},
        {"cylinder face 4", 10, T::Faces, 4, 1},
        {"trench face 4", 5, T::Faces, 4, 4},
        {"rect basin L 301", 11, T::C1, 301, 0},
        {"large L 500", 12, T::C1, 500, 500},
    };
    for (const Correction& c : cases) {
        Model m;
        Pond(m, 2);
        m.CircularOrificeCalc = static_cast<int16_t>(c.circularMode);
        m.MieFlowFormula = static_cast<int16_t>(c.mie);
        Infil(m, 2, c.kind);
        // C2 means something different from kind to kind, so it is first given a value suited to
        // the kind. This must come before SintoStore, because the cases that test C2 itself
        // overwrite it there: "trench ko 100" sets 0.01 here and then 100.
        m.OutletC2(1, 1, 2, 1) = c.kind <= 2 ? 1.8f : c.kind == kOutletTrapWeir ? 0.6f : 0.01f;
        // Kind 0 exists only under this rule; without it SintoNormaliseKind stores kind 1 in its
        // place.
        if (c.kind == kOutletRaisedOrifice) m.OrificeRaiseRule = 1;
        SintoStore(m, c.table, 2, 1, c.stored);
        ASSERT_TRUE(SintoDrawRow(m, 2)) << c.what;
        // Some tables hold float, and 0.6f read back as double is not exactly 0.6, hence the
        // tolerance.
        EXPECT_NEAR(SintoValue(m, c.table, 2, 1), c.kept, 1e-5) << c.what;
    }
}

// One list of columns per kind is held against two functions, the texts of SintoDrawRow and the
// green headings of SintoHeadingGreen. A column given to a kind in one of them but not in the
// other fails here.
TEST(DetailedOutletRedisplay, EachKindFillsItsOwnColumnsOnly)
{
    struct Case {
        int kind;
        std::vector<int> filled;  // columns 4..35 with a text
    };
    const Case cases[] = {
        {1, {4, 5, 8, 9}},
        {2, {7, 8, 9}},
        {3, {30}},
        {4, {10, 11}},
        {5, {18, 19, 20, 21, 22, 33, 34, 35}},
        {6, {}},
        {9, {17, 18, 19, 31, 32, 34, 35}},
        {10, {18, 19, 23, 24, 25, 33, 34, 35}},
        {11, {18, 19, 26, 27, 28, 29, 33, 34, 35}},
        {12, {18, 19, 26, 27, 28, 33, 34, 35}},
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m, 2);
        Infil(m, 2, c.kind);
        const auto texts = SintoDrawRow(m, 2);
        ASSERT_TRUE(texts);
        // Columns 1 to 3 hold the sill, the name and the kind, which belong to every row, so the
        // comparison by kind begins at 4.
        for (int col = 4; col < kSintoGridCols; ++col) {
            const bool filled = std::find(c.filled.begin(), c.filled.end(), col) != c.filled.end();
            EXPECT_EQ(!(*texts)[static_cast<std::size_t>(col)].empty(), filled) << "kind " << c.kind << " col " << col;
            EXPECT_EQ(SintoHeadingGreen(col, c.kind), filled) << "kind " << c.kind << " col " << col;
        }
        for (int col = 1; col <= 3; ++col) EXPECT_TRUE(SintoHeadingGreen(col, c.kind));
    }
}

// The leading blanks are part of the mask: 1.5 fills eight characters with three decimals, 12
// fills six with none, and the coefficient in column 34 has no padding. The infiltration faces are
// stored as a number but drawn as their text.
TEST(DetailedOutletRedisplay, MasksOfTheCells)
{
    Model m;
    Pond(m, 2);
    Infil(m, 2, kOutletCylBasin);
    m.OutletLenN(1, 1, 2, 1) = 12.0f;
    const auto texts = SintoDrawRow(m, 2);
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[1], "   1.500");
    EXPECT_EQ((*texts)[25], "    12");
    EXPECT_EQ((*texts)[33], "全側面･底面浸透");
    EXPECT_EQ((*texts)[34], "0.900");
}

// A pump's DL is a level to be compared with its sill, not a size with a range. Here 1.0 lies
// below the sill of 1.5, and the redraw must neither clear nor raise it; telling the user is left
// to the check before the next screen.
TEST(DetailedOutletRedisplay, PumpBelowItsStopLevelIsLeftAsEntered)
{
    Model m;
    Pond(m, 2);
    m.OutletShape(1, 1, 2, 1) = kOutletPump;
    m.OutletSill(1, 1, 2) = 1.5;
    m.OutletDL(1, 1, 2, 1) = 1.0f;
    m.OutletC1(1, 1, 2, 1) = 0.05;
    const auto texts = SintoDrawRow(m, 2);
    ASSERT_TRUE(texts);
    EXPECT_EQ(m.OutletDL(1, 1, 2, 1), 1.0f);
    EXPECT_EQ((*texts)[10], "   1.000");
}

// ---- editing

TEST(DetailedOutletEdit, KindChoiceFollowsTheSlotRules)
{
    // The row number counts from 1 without the heading rows, and a null message means that the
    // choice is accepted.
    struct Case {
        int rowNo;
        const char* kindText;
        int kept;
        const char* message;
    };
    // With three facilities, row 4 is the spillway, which takes only the two weirs. Row 1 may be a
    // bottom without an outlet but not a weir, and row 2 may be neither. A refused choice leaves
    // the kind the row had before.
    const Case cases[] = {
        {1, "穴無底(放流施設のない池底)", kOutletBottom, nullptr},
        {1, "矩形堰(洪水吐のみ)", kOutletRectOrifice, "選択できません\r\n矩形堰･台形堰以外を選択"},
        {2, "穴無底(放流施設のない池底)", kOutletRectOrifice, "選択できません\r\n穴無底･矩形堰･台形堰以外を選択"},
        {2, "ポンプ", kOutletPump, nullptr},
        {4, "ポンプ", kOutletRectWeir, "選択できません\r\n矩形堰か台形堰を選択"},
        {4, "台形堰(洪水吐のみ)", kOutletTrapWeir, nullptr},
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m, 3);
        const SintoCommit done = SintoCommitCell(m, c.rowNo, 3, c.kindText);
        // SintoSlotOfRow is needed because the spillway keeps a fixed slot of its own: row 4 of a
        // three-facility pond is not slot 4.
        EXPECT_EQ(m.OutletShape(1, 1, SintoSlotOfRow(c.rowNo, 3), 1), c.kept) << c.kindText;
        EXPECT_EQ(done.refusal.value_or(""), c.message ? c.message : "");
    }
}

TEST(DetailedOutletEdit, CellsStoreIntoTheirTablesAndOtherColumnsAreReadOnly)
{
    Model m;
    Pond(m, 2, 3);
    // Edits go to the section being shown, so a value stored in section 3 must leave section 1
    // alone.
    m.SectionCase = 3;
    SintoCommit done = SintoCommitCell(m, 1, 1, "2.25");  // a sill is every section's
    EXPECT_EQ(done.cellText, "   2.250");
    EXPECT_EQ(m.OutletSill(1, 1, 1), 2.25);
    // The trailing unit is dropped and the number before it stored.
    done = SintoCommitCell(m, 1, 4, "0.45m");
    EXPECT_EQ(m.OutletBL(1, 1, 1, 3), 0.45f);
    EXPECT_EQ(m.OutletBL(1, 1, 1, 1), 0.3f);
    // The commit also records the edited row as the current one, which the row commands then work
    // on.
    EXPECT_EQ(m.GridRow, 1);
    // a trench column of an orifice row takes nothing
    EXPECT_FALSE(SintoCellEditable(m, 1, 20));
    done = SintoCommitCell(m, 1, 20, "12");
    EXPECT_FALSE(done.stored);
    // Columns 4 and 20 both live in the BL table, as orifice width and trench width. Without the
    // check by kind, the 12 typed into column 20 would have replaced the orifice's 0.45.
    EXPECT_EQ(m.OutletBL(1, 1, 1, 3), 0.45f);
    // an emptied name of section 3 takes section 2's
    m.OutletName(1, 1, 2, 2) = "二の施設";
    SintoCommitCell(m, 2, 2, "");
    EXPECT_EQ(m.OutletName(1, 1, 2, 3), "二の施設");
}

// The code 9.9 is accepted in C1 only while the Mie formula is selected. A refusal leaves the
// model at 0.6 and returns the old value as the cell text, so that the grid can put it back.
TEST(DetailedOutletEdit, MieCodeInC1NeedsTheFormula)
{
    Model m;
    Pond(m);
    m.MieFlowFormula = 0;
    SintoCommit done = SintoCommitCell(m, 1, 8, "9.9");
    EXPECT_EQ(done.refusal.value_or(""), "三重県流量公式基準を選択");
    EXPECT_TRUE(done.beep);
    EXPECT_EQ(m.OutletC1(1, 1, 1, 1), 0.6);
    EXPECT_EQ(done.cellText, " 0.600");
    m.MieFlowFormula = 1;
    done = SintoCommitCell(m, 1, 8, "9.9");
    EXPECT_FALSE(done.refusal);
    EXPECT_EQ(m.OutletC1(1, 1, 1, 1), 9.9);
}

// The cell carries a text and the model a number, so the text is looked up among the faces offered
// for the row's kind; one that is not found changes nothing.
TEST(DetailedOutletEdit, FacesByTheirTextWithinWhatTheKindOffers)
{
    Model m;
    Pond(m, 2);
    Infil(m, 2, kOutletCylBasin);
    SintoCommitCell(m, 2, 33, "全側面浸透");
    EXPECT_EQ(m.OutletInfilPos(1, 1, 2, 1), 3);
    SintoCommitCell(m, 2, 33, "片側面浸透");  // not a basin's face: unchanged
    EXPECT_EQ(m.OutletInfilPos(1, 1, 2, 1), 3);
}

// ---- rows, clearing, cut and paste

TEST(DetailedOutletRows, InsertAndDeleteMoveEverySectionTheSillAndTheAdditionalHead)
{
    Model m;
    Pond(m, 3, 2);
    // Each facility gets a name in section 2 and an additional head equal to its number, so the
    // expectations below can tell which row landed where.
    for (int k = 1; k <= 3; ++k) {
        m.OutletName(1, 1, k, 2) = "二-" + std::to_string(k);
        m.OutletAddHead(1, 1, k, 1) = k;
    }
    m.GridRow = 2;
    // Inserting at row 2 moves facility 2 to slot 3 and facility 3 to slot 4, and leaves a
    // rectangular orifice with sill 0 in slot 2. Everything a facility owns has to move together;
    // otherwise its name would end up beside another one's sill.
    ASSERT_EQ(SintoInsertDelete(m, true), SintoRowResult::Done);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 4);
    EXPECT_EQ(m.OutletShape(1, 1, 2, 1), kOutletRectOrifice);
    EXPECT_EQ(m.OutletSill(1, 1, 2), 0.0);
    EXPECT_EQ(m.OutletName(1, 1, 3, 2), "二-2");
    EXPECT_EQ(m.OutletName(1, 1, 4, 2), "二-3");
    EXPECT_EQ(m.OutletAddHead(1, 1, 3, 1), 2);
    EXPECT_EQ(m.OutletSill(1, 1, 4), 2.0);
    // The spillway's slot lies outside the facilities that move, so its crest stays as it was.
    EXPECT_EQ(m.OutletSill(1, 1, kSpill), 5.0);
    // The current row is still 2, so this removes the row just inserted and the three facilities
    // return to their first places.
    ASSERT_EQ(SintoInsertDelete(m, false), SintoRowResult::Done);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 3);
    EXPECT_EQ(m.OutletName(1, 1, 2, 2), "二-2");
    EXPECT_EQ(m.OutletAddHead(1, 1, 3, 1), 3);
    EXPECT_EQ(m.OutletSill(1, 1, 3), 2.0);
}

TEST(DetailedOutletRows, LimitsOfInsertAndDelete)
{
    Model m;
    // Ten facilities are the most a pond can hold; a refused insert must not touch the count or
    // the spillway.
    Pond(m, 10);
    m.GridRow = 3;
    EXPECT_EQ(SintoInsertDelete(m, true), SintoRowResult::Full);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 10);
    EXPECT_EQ(m.OutletSill(1, 1, kSpill), 5.0);
    Model one;
    Pond(one, 1);
    one.GridRow = 1;
    EXPECT_EQ(SintoInsertDelete(one, false), SintoRowResult::OnlyOne);
    EXPECT_EQ(one.OutletFacilityCount(1, 1), 1);
    one.GridRow = 2;  // the spillway row
    EXPECT_EQ(SintoInsertDelete(one, true), SintoRowResult::Done);
    EXPECT_EQ(one.OutletFacilityCount(1, 1), 2);
    EXPECT_EQ(one.OutletSill(1, 1, 1), 1.0);  // appended after the last facility
    EXPECT_EQ(one.OutletShape(1, 1, 2, 1), kOutletRectOrifice);
}

TEST(DetailedOutletRows, CutClearsOnlyWhatTheRowsKindUses)
{
    Model m;
    Pond(m, 2);
    Infil(m, 2, kOutletTrench);
    SintoCutCell(m, 2, 4);  // an orifice width column on a trench row
    EXPECT_EQ(m.OutletBL(1, 1, 2, 1), 1.5f);
    // This is the same stored BL value that the cut in column 4 left alone: the row's kind decides
    // which column may clear it.
    SintoCutCell(m, 2, 20);
    EXPECT_EQ(m.OutletBL(1, 1, 2, 1), 0.0f);
    // A row always needs a kind, so cutting the kind cell leaves it as it is.
    SintoCutCell(m, 1, 3);
    EXPECT_EQ(m.OutletShape(1, 1, 1, 1), kOutletRectOrifice);
    SintoCutCell(m, 3, 1);  // the spillway's crest
    EXPECT_EQ(m.OutletSill(1, 1, kSpill), 0.0);
}

TEST(DetailedOutletPaste, BlocksStoreByTheRowsKindAndRefuseWhole)
{
    Model m;
    Pond(m, 3);
    // a kind text turns row 2 into a trench; its width and porosity come with the block
    std::string text;
    // The block covers columns 3 to 22 with most fields empty; tabs stand between the fields and
    // none follows the last.
    for (int c = 3; c <= 22; ++c) {
        if (c == 3) text += "中小型浸透施設 浸透トレンチ-砕石空隙貯留浸透モデル";
        else if (c == 19) text += "35";
        else if (c == 20) text += "1.2m";
        if (c < 22) text += "\t";
    }
    text += "\r\n";
    // Paste takes grid rows, which include the three heading rows, so grid row 4 is facility 2;
    // SintoCommitCell counts facilities from 1 instead.
    SintoPaste done = SintoPasteTable(m, GridSplitTabs(text), 4, 3);
    ASSERT_FALSE(done.refused);
    EXPECT_EQ(m.OutletShape(1, 1, 2, 1), kOutletTrench);
    // Column 20 belongs to the trench, so this value can be stored only if the kind in column 3 of
    // the same block has already taken effect.
    EXPECT_EQ(m.OutletBL(1, 1, 2, 1), 1.2f);
    EXPECT_EQ(m.OutletM2(1, 1, 2, 1), 35.0f);
    EXPECT_EQ(done.lastRow, 4);
    EXPECT_EQ(done.lastCol, 22);
    // cells outside the block are not stored again (no rounding to the mask)
    m.OutletSill(1, 1, 3) = 2.12345;
    SintoPasteTable(m, GridSplitTabs("0.25\r\n"), 5, 4);
    // Storing the cell again from its shown text would have left 2.123.
    EXPECT_EQ(m.OutletSill(1, 1, 3), 2.12345);
    EXPECT_EQ(m.OutletBL(1, 1, 3, 1), 0.25f);
    // refused whole: on the spillway row, one column too wide, one row too deep
    EXPECT_TRUE(SintoPasteTable(m, GridSplitTabs("1\r\n"), 6, 4).refused);
    EXPECT_TRUE(SintoPasteTable(m, GridSplitTabs("1\t2\r\n"), 3, 35).refused);
    EXPECT_TRUE(SintoPasteTable(m, GridSplitTabs("1\r\n2\r\n"), 13, 4).refused);
    // The checks on the block's extent come before the first store, so a refused block leaves no
    // part of itself behind.
    EXPECT_EQ(m.OutletBL(1, 1, 1, 1), 0.3f);
}

// ---- the check before the next screen

TEST(DetailedOutletCheck, SillOrderAndFaultLists)
{
    Model m;
    Pond(m, 3);
    // A facility lower than the one before it is refused with a message of its own, before any
    // list of incomplete rows.
    m.OutletSill(1, 1, 2) = 0.5;
    SintoCheck c = CheckSintoSheet(m);
    EXPECT_FALSE(c.pass);
    EXPECT_EQ(c.refusal, "敷高の設定が間違ってします");
    m.OutletSill(1, 1, 2) = 1.0;  // equal sills pass
    m.OutletDL(1, 1, 2, 1) = 0;
    m.OutletBL(1, 1, kSpill, 1) = 0;
    c = CheckSintoSheet(m);
    // The spillway is numbered as the row after the last facility, hence No4 with three
    // facilities.
    EXPECT_EQ(c.refusal, " No2 No4 に入力不備あり");
    Model two;
    Pond(two, 2, 2);
    two.OutletC2(1, 1, 2, 1) = 0;
    two.OutletC1(1, 1, 1, 2) = 0;
    c = CheckSintoSheet(two);
    // With more than one section, each list is preceded by its section's name, and the lists are
    // joined into one message.
    EXPECT_EQ(c.refusal, "仮定断面1･ No2仮定断面2･ No1 に入力不備あり");
}

// Departing from the guideline gives only a warning: the check still passes, and comparing the
// whole list shows that nothing else was reported.
TEST(DetailedOutletCheck, GuidelineWarningsDoNotStop)
{
    struct Case {
        const char* what;
        int kind;
        SintoTable table;
        double value;
        std::string warning;
    };
    using T = SintoTable;
    // The values lie just past the limits quoted in the messages, such as 399 against 400 and
    // 10.01 against 10.
    const Case cases[] = {
        {"trench W", 5, T::BL, 2.5, "仮定断面1･No2 トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか"},
        {"pond S1", 9, T::C1, 399, "仮定断面1･No2 浸透池底面積S1(㎡)≧400と規定されていますが\r\nよろしいですか"},
        {"cylinder R", 10, T::BL, 10.01, "仮定断面1･No2 0.2≦直径R(m)＜10と規定されていますが\r\nよろしいですか"},
        {"rect basin W", 11, T::BL, 4.5, "仮定断面1･No2 矩形ます(W<L)の場合は､幅W=4程度\r\nと規定されていますがよろしいですか"},
        {"large D", 12, T::DL, 5.5, "仮定断面1･No2 高さD(m)≦5の範囲とされていますが\r\nよろしいですか"},
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m, 2);
        Infil(m, 2, c.kind);
        SintoStore(m, c.table, 2, 1, c.value);
        const SintoCheck check = CheckSintoSheet(m);
        EXPECT_TRUE(check.pass) << c.what << ": " << check.refusal;
        EXPECT_EQ(check.warnings, std::vector<std::string>{c.warning}) << c.what;
    }
    // a cylinder of R exactly 10 and a square basin of 3.0004 × 3.0001 say nothing
    Model m;
    Pond(m, 3);
    Infil(m, 2, kOutletCylBasin);
    m.OutletBL(1, 1, 2, 1) = 10.0f;
    Infil(m, 3, kOutletRectBasin);
    // The sides differ by 0.0003, so they have to be compared with some tolerance to count as a
    // square.
    m.OutletBL(1, 1, 3, 1) = 3.0004f;
    m.OutletC1(1, 1, 3, 1) = 3.0001;
    EXPECT_EQ(CheckSintoSheet(m).warnings, std::vector<std::string>{});
}

// With W = 0 there is no L/W to judge, so the row is reported as incomplete and no ratio warning
// is added. With W = 5 and L = 30 the ratio is 6, outside 1 to 5.
TEST(DetailedOutletCheck, LargeFacilityRatioOnlyOfAWidthAboveZero)
{
    Model m;
    Pond(m, 2);
    Infil(m, 2, kOutletLargeInfil);
    m.OutletBL(1, 1, 2, 1) = 0.0f;
    const SintoCheck c = CheckSintoSheet(m);
    EXPECT_EQ(c.refusal, " No2 に入力不備あり");
    EXPECT_EQ(c.warnings, std::vector<std::string>{});
    m.OutletBL(1, 1, 2, 1) = 5.0f;
    m.OutletC1(1, 1, 2, 1) = 30.0;
    EXPECT_EQ(CheckSintoSheet(m).warnings,
              std::vector<std::string>{"仮定断面1･No2 1≦L/W≦5の範囲とされていますが\r\nよろしいですか"});
}

TEST(DetailedOutletCheck, PumpThatNeverRunsIsAcceptedWithAWarning)
{
    Model m;
    Pond(m, 2);
    m.OutletShape(1, 1, 2, 1) = kOutletPump;
    m.OutletSill(1, 1, 2) = 1.5;
    // A level equal to the sill already counts as never running; 1.6 against 1.5 is enough to
    // silence the warning.
    m.OutletDL(1, 1, 2, 1) = 1.5f;
    m.OutletC1(1, 1, 2, 1) = 0.05;
    const SintoCheck c = CheckSintoSheet(m);
    EXPECT_TRUE(c.pass);
    ASSERT_EQ(c.warnings.size(), 1u);
    EXPECT_NE(c.warnings[0].find("ポンプは運転されません"), std::string::npos);
    m.OutletDL(1, 1, 2, 1) = 1.6f;
    EXPECT_EQ(CheckSintoSheet(m).warnings, std::vector<std::string>{});
}

// Sections are examined in order. The trench warning of section 1 has been collected by the time
// section 2 refuses, and it stays in the result beside the refusal.
TEST(DetailedOutletCheck, CircularOrificeWithAMieCodeStopsAtItsSection)
{
    Model m;
    Pond(m, 2, 2);
    Infil(m, 2, kOutletTrench);
    m.OutletBL(1, 1, 2, 1) = 2.5f;  // a warning of section 1
    m.OutletShape(1, 1, 1, 2) = kOutletCircOrifice;
    m.OutletC1(1, 1, 1, 2) = 9.9;
    const SintoCheck c = CheckSintoSheet(m);
    EXPECT_EQ(c.refusal, "三重県基準は円形オリフィスには対応していません");
    EXPECT_EQ(c.warnings.size(), 1u);
}

TEST(DetailedOutletCheck, PassedCheckZeroesWhatTheKindDoesNotUse)
{
    Model m;
    Pond(m, 2, 2);
    for (int s = 1; s <= 2; ++s) {
        // A rectangular orifice draws none of these four values, so the user could not see them in
        // the grid. They are set in both sections to show that the clearing is not limited to the
        // section on display.
        m.OutletLenN(1, 1, 1, s) = 3.0f;
        m.OutletM2(1, 1, 1, s) = 0.5f;
        m.OutletCw(1, 1, 1, s) = 0.9f;
        m.OutletInfilPos(1, 1, 1, s) = 2;
    }
    const SintoCheck c = CheckSintoSheet(m);
    ASSERT_TRUE(c.pass) << c.refusal;
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(m.OutletLenN(1, 1, 1, s), 0.0f);
        EXPECT_EQ(m.OutletM2(1, 1, 1, s), 0.0f);
        EXPECT_EQ(m.OutletCw(1, 1, 1, s), 0.0f);
        EXPECT_EQ(m.OutletInfilPos(1, 1, 1, s), 0);
        // A value that the kind does use must come through the clearing unchanged.
        EXPECT_EQ(m.OutletBL(1, 1, 1, s), 0.3f);
    }
}

}  // namespace
}  // namespace kelvo::gui
