// The simple outlet sheet's rules: row slots, headings, the load's defaults, the redisplay, the
// count check, the cell commit with its checks, the row commands, clearing, cut and paste, the
// check before the next screen and the way back.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "input/outlet/outletsheet.h"
#include "chains/pondchains.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

// One pond (1, 1) of the first mode, or a lateral-overflow pond (type 12) of the second mode.
void Pond(Model& m, bool lateral = false)
{
    // The lateral variant needs two settings to agree: the mode here and the pond's type below.
    // Cases built with `lateral` reach the lateral shape codes, the HWL and river-bed steps and
    // the way back to the lateral channel screen.
    if (lateral) m.ProductMode = kProductLateral;
    fixture::OneStageOfPonds(m, 1);
    // Set after the fixture call, so that this type is the one that stands whatever the fixture
    // put there.
    if (lateral) m.PondType(1, 1) = kPondTypeLateralInfil;
}

// A facility of section `sec` in slot `k`.
void Facility(Model& m, int k, double sill, int16_t shape, float bl, float dl, double c1, float c2, int sec = 1)
{
    // The sill has no section index: one level per slot serves all sections. A call for section 2
    // therefore overwrites the level given for section 1, while shape, width, height and
    // coefficients are held per section.
    m.OutletSill(1, 1, k) = sill;
    m.OutletShape(1, 1, k, sec) = shape;
    m.OutletBL(1, 1, k, sec) = bl;
    m.OutletDL(1, 1, k, sec) = dl;
    m.OutletC1(1, 1, k, sec) = c1;
    m.OutletC2(1, 1, k, sec) = c2;
}

// A pond that passes the check: `n` rectangular orifices rising from 10 m, a rectangular spillway
// at 12 m, in sections 1..sections.
void SoundPond(Model& m, int n = 1, int sections = 1)
{
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    // Sections past this count keep whatever the model holds. Tests that write to section 3 of a
    // two-section pond use that to see where a rule stops.
    m.SectionCaseCount(1, 1) = static_cast<int16_t>(sections);
    for (int s = 1; s <= sections; ++s) {
        // The levels run 10.1, 10.2 up to 11.0 for ten facilities, so they rise strictly and stay
        // below the spillway's 12.0. Tests that want a falling sill lower one of them, for example
        // facility 2 to 9.0.
        for (int k = 1; k <= n; ++k) Facility(m, k, 10.0 + 0.1 * k, kOutletRectOrifice, 0.5f, 0.5f, 0.6, 1.8f, s);
        // The spillway has its own slot, 11, whatever the number of facilities. Its height of 9.9
        // is the value a commit would reset a too-high rectangular spillway to, so commits in
        // other tests leave it unchanged.
        Facility(m, kSpillwaySlot, 12.0, kOutletRectOrifice, 10.0f, 9.9f, 0.6, 1.8f, s);
    }
}

// ---- row slots and headings

TEST(OutletSheetRows, RowSlotsEditabilityAndGridRowFollowTheFacilityCount)
{
    // Rows count from 0 and slots from 1. The grid shows facilities on rows 0 to n-1 and the
    // spillway on row n, but the model keeps the spillway in slot 11, so the row has to be
    // translated with the current count.
    struct Case {
        int n, row;
        int slot;
        bool editable;
        int gridRowOnEvent;
    };
    // The row number kept for the row commands is row + 1 on a facility and the plain row from the
    // spillway down. With three facilities, rows 2 and 3 both give 3: a click on the spillway
    // therefore stands for the last facility.
    const Case cases[] = {
        {1, 0, 1, true, 1},   {1, 1, 11, true, 1},   {1, 2, 11, false, 2},  // spillway on row 1, blank below
        {3, 2, 3, true, 3},   {3, 3, 11, true, 3},   {3, 6, 11, false, 6},
        {10, 9, 10, true, 10}, {10, 10, 11, true, 10},
        {0, 0, 11, true, 0},  // every facility deleted: the spillway alone on row 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " row " + std::to_string(c.row));
        EXPECT_EQ(RowSlot(c.row, c.n), c.slot);
        EXPECT_EQ(OutletCellEditable(c.row, 3, c.n), c.editable);
        EXPECT_EQ(GridRowOnEvent(c.row, c.n), c.gridRowOnEvent);
        // Blank rows also translate to slot 11, so the way back from slot to row holds for
        // editable rows alone. With three facilities, row 6 gives slot 11, but slot 11 gives row
        // 3. Callers must ask for editability before they trust the slot.
        if (c.editable) {
            EXPECT_EQ(GridRowOfSlot(c.slot, c.n), c.row);
        }
    }
    EXPECT_FALSE(OutletCellEditable(0, 0, 3));  // the number column
}

TEST(OutletSheetHeadings, EachKindShowsOneLabelPerColumnWithTheRequiredColour)
{
    // Per kind, columns 4..9: '*' a green (required) heading, '-' a plain one.
    const char* required[] = {"****-*", "****--", "*-**--", "-***--", "-**---", "******", "------", "**-*-*"};
    // The position in the string is the column less 4. For kind 3, "-***--" asks for required
    // headings in columns 5, 6 and 7 and plain ones in 4, 8 and 9.
    for (int shape = 0; shape <= 7; ++shape) {
        SCOPED_TRACE(shape);
        auto shown = OutletHeadingsForShape(shape);
        ASSERT_TRUE(shown);
        for (int i = 0; i < 6; ++i) {
            const OutletHeadingLabel* found = nullptr;
            for (const OutletHeadingLabel& l : OutletHeadingLabels())
                if (l.name == (*shown)[i]) found = &l;
            // The assertion ends the test when a kind names a heading that is not in the label
            // list, so the pointer is not followed when null.
            ASSERT_NE(found, nullptr) << (*shown)[i];
            EXPECT_EQ(found->col, 4 + i);
            EXPECT_EQ(found->required, required[shape][i] == '*') << found->name;
        }
    }
    // Codes outside 0 to 7 give an empty result, so a caller has to test it before reading the
    // headings.
    EXPECT_FALSE(OutletHeadingsForShape(8));
    EXPECT_FALSE(OutletHeadingsForShape(-1));
    // The headings used when no kind is chosen are those of kind 6, which has no required column.
    EXPECT_EQ(OutletGenericHeadings(), *OutletHeadingsForShape(6));
}

// ---- the load

TEST(OutletSheetLoad, NewPondGetsOneFacilityOneSectionAndTheSpillwayDefaults)
{
    Model m;
    Pond(m);
    // The section shown and the shape flag start at values other than those expected after the
    // load, so the two resets below are really seen.
    m.SectionCase = 3;
    m.OutletCheckShape = 1;
    LoadOutletSheet(m);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 1);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 1);
    EXPECT_EQ(m.CircularOrificeCalc, 1);
    EXPECT_EQ(m.SectionCase, 1);
    EXPECT_EQ(m.OutletCheckShape, 0);
    EXPECT_EQ(m.OutletName(1, 1, 1, 1), "施設-1");
    EXPECT_EQ(m.OutletName(1, 1, 11, 1), "洪水吐");
    // Taken after the load, because the texts are formatted from the defaults the load has stored.
    // With one facility the spillway is on row 1, and its number cell shows 2, the row plus one.
    OutletGridTexts t = TakeOutletGridTexts(m);
    const std::vector<std::string> spillway = {"2", "   0.000", "洪水吐", "1", "10.000", "   9.900", " 0.600000", " 1.80000", "   0.0", " 0.000"};
    for (int c = 0; c < kOutletGridCols; ++c) EXPECT_EQ(t[1][c], spillway[c]) << c;
    // The number column is filled on blank rows too; the other columns stay empty there.
    EXPECT_EQ(t[2][0], "3");
    EXPECT_EQ(t[2][1], "");  // blank below the spillway
    EXPECT_EQ(m.OutletDL(1, 1, 11, 2), 0.0f);  // the spillway defaults stop at SectionCaseCount
}

TEST(OutletSheetLoad, ShapeZeroAndCoefficientDefaultsFollowTheCityRule)
{
    for (int16_t rule : {0, 1}) {
        Model m;
        Pond(m);
        m.OrificeRaiseRule = rule;
        // Two facilities and one kind set beforehand: slot 1 has no kind yet, while slot 2 is an
        // infiltration row that the coefficient default must leave alone.
        m.OutletFacilityCount(1, 1) = 2;
        m.OutletShape(1, 1, 2, 1) = kOutletConstInfil;
        LoadOutletSheet(m);
        const int16_t expected = rule == kOrificeRaiseOn ? kOutletRaisedOrifice : kOutletRectOrifice;
        EXPECT_EQ(m.OutletShape(1, 1, 1, 1), expected);
        // Slot 7 of section 5 is beyond both the two facilities and the section count. The kind
        // and coefficient defaults still reach it, unlike the spillway's height, which stops at
        // the section count.
        EXPECT_EQ(m.OutletShape(1, 1, 7, 5), expected);
        EXPECT_EQ(m.OutletC1(1, 1, 7, 5), 0.6);
        EXPECT_EQ(m.OutletC2(1, 1, 7, 5), 1.8f);
        EXPECT_EQ(m.OutletC1(1, 1, 2, 1), 0.0);  // an infiltration row keeps C1 = 0
    }
}

TEST(OutletSheetLoad, ToolResultsAreShownOnceByReturnContext)
{
    struct Case {
        int16_t context, shape;
        std::optional<std::string> l34, l36, l37;
    };
    // A circular inlet (shape 2) shows its diameter, taken from the height field, in one label. A
    // rectangle needs two labels, height and width. The infiltration result is shown to three
    // decimals, so 0.0123 reads 0.012.
    const Case cases[] = {
        {kReturnFromInletTool, 2, "φ  0.500", std::nullopt, std::nullopt},
        {kReturnFromInletTool, 1, "縦 0.500", "横 0.400", std::nullopt},
        {kReturnFromInfilTool, 1, std::nullopt, std::nullopt, "   0.012"},
        {0, 1, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m);
        m.ReturnContext = c.context;
        m.InletSectionShape = c.shape;
        m.InletHeight = 0.5;  // "縦", or the diameter
        m.InletWidth = 0.4;   // "横"
        m.SintoQD = 0.0123;
        OutletSheetLoad l = LoadOutletSheet(m);
        EXPECT_EQ(l.label34, c.l34);
        EXPECT_EQ(l.label36, c.l36);
        EXPECT_EQ(l.label37, c.l37);
        // The load uses the context up. If it stayed set, the next load of the sheet would show
        // the tool's result again.
        EXPECT_EQ(m.ReturnContext, 0);
    }
}

TEST(OutletSheetLoad, LateralPondNeverSetLoadsAsWithoutFacilities)
{
    Model m;
    Pond(m, true);
    OutletSheetLoad l = LoadOutletSheet(m);
    EXPECT_TRUE(l.lateral);
    // The code 2 means that the pond has no facilities, and 1 that it has. The load stores 2 but
    // does not set a river influence.
    EXPECT_EQ(m.LatOutletPresent(1, 1), 2);
    EXPECT_EQ(m.LatRiverInfluence(1, 1), 0);
    // "あり" and back: sections 1 and then 0, river influence "有" and then 0.
    SelectLatOutletPresent(m, 1);
    // Choosing "present" raises the section count from 0 to 1, so that there is a section to edit;
    // choosing "none" takes it back to 0. The river influence follows in the same way.
    EXPECT_EQ(m.SectionCaseCount(1, 1), 1);
    EXPECT_EQ(m.LatRiverInfluence(1, 1), 1);
    SelectLatOutletPresent(m, 2);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 0);
    EXPECT_EQ(m.LatRiverInfluence(1, 1), 0);
}

// ---- the redisplay

TEST(OutletSheetRedisplay, LaterSectionTakesEmptyNamesFromTheSectionBefore)
{
    Model m;
    Pond(m);
    SoundPond(m, 2, 3);
    m.OutletName(1, 1, 2, 2) = "上段";
    // The section shown decides which names are completed. Section 2 holds a name for facility 2
    // alone, so section 3 can borrow that one and nothing for facility 1.
    m.SectionCase = 3;
    OutletGridTexts t = TakeOutletGridTexts(m);
    // Taking the texts also writes to the model: the borrowed name is stored in section 3. It is
    // not a plain read, and calling it for another section can change that section's names.
    EXPECT_EQ(m.OutletName(1, 1, 2, 3), "上段");
    EXPECT_EQ(t[1][2], "上段");
    EXPECT_EQ(t[0][2], "");  // only the section just before lends its names: section 2's is empty
    EXPECT_EQ(m.OutletName(1, 1, 1, 1), "施設-1");  // section 1 gets its defaults
}

TEST(OutletSheetRedisplay, TenFacilitiesPutTheSpillwayOnTheLastRow)
{
    Model m;
    Pond(m);
    SoundPond(m, 10);
    OutletGridTexts t = TakeOutletGridTexts(m);
    // Facility 10 has the sill 10.0 + 0.1 × 10 = 11.0 and sits on row 9, which leaves row 10, the
    // eleventh, for the spillway and no blank row below it.
    EXPECT_EQ(t[9][1], "  11.000");
    EXPECT_EQ(t[10][1], "  12.000");
    EXPECT_EQ(t[10][0], "11");
}

// ---- the count

TEST(OutletSheetCount, CountIsRoundedHalfToEvenAndCheckedBeforeItIsStored)
{
    // The text is rounded first and the range 1 to 10 is tested after that. "2.5" becomes 2, while
    // ".5" becomes 0 and is refused. "1e99" must be refused as a number too, before anything is
    // narrowed to 16 bits.
    const std::pair<const char*, std::optional<int16_t>> cases[] = {
        {"3", 3}, {"1.", 1}, {".5", std::nullopt}, {"2.5", 2}, {"10", 10},
        {"0", std::nullopt}, {"11", std::nullopt}, {"", std::nullopt}, {"1e99", std::nullopt}, {"-1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(CheckedFacilityCount(text), expected) << text;
}

// ---- committing a cell

TEST(OutletSheetCommit, ShapeCodesAcceptedAndRefusedByRuleAndPond)
{
    struct Case {
        bool lateral;
        int16_t rule;
        const char* text;
        OutletCommitEvent event;
        int16_t stored;
        std::optional<std::string_view> message;
    };
    using E = OutletCommitEvent;
    // Kind 0 is accepted under the raise rule alone. A lateral pond takes 6 but not 3. The
    // refusal's text depends on the rule first; without the rule it depends on the pond and on
    // whether the cell was left or the focus moved. Halves round to even, so "2.5" gives 2 and
    // "3.5" gives 4.
    const Case cases[] = {
        {false, 0, "2.5", E::LeaveCell, 2, std::nullopt},
        {false, 0, "3.5", E::LeaveCell, 4, std::nullopt},
        {false, 0, "0", E::LeaveCell, 1, kShapeNetworkOnLeave},
        {false, 0, "0", E::GotFocus, 1, kShapeNetworkOnFocus},
        {false, 0, "8", E::GotFocus, 1, kShapeNetworkOnFocus},
        {false, 1, "0", E::LeaveCell, 0, std::nullopt},
        {false, 1, "8", E::LeaveCell, 1, kShapeRuleNetwork},
        {true, 0, "6", E::LeaveCell, 6, std::nullopt},
        {true, 1, "6", E::GotFocus, 6, std::nullopt},
        {true, 0, "3", E::GotFocus, 1, kShapeLateralOnFocus},
        {true, 0, "3", E::LeaveCell, 1, kShapeLateralOnLeave},
        {true, 1, "3", E::LeaveCell, 1, kShapeRuleLateral},
        {false, 0, "99999", E::LeaveCell, 1, kShapeNetworkOnLeave},  // beyond 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.lateral ? " lateral" : "") + " rule " + std::to_string(c.rule));
        Model m;
        Pond(m, c.lateral);
        m.OrificeRaiseRule = c.rule;
        // The sound pond gives facility 1 kind 1, which is why the refused cases expect 1: the old
        // value is kept, and the returned cell text shows it again in place of what was typed.
        SoundPond(m);
        OutletCommit r = CommitOutletCell(m, 0, 3, c.text, c.event);
        EXPECT_EQ(m.OutletShape(1, 1, 1, 1), c.stored);
        EXPECT_EQ(r.cellText, std::to_string(c.stored));
        EXPECT_EQ(r.refusal, c.message ? std::optional<std::string>(std::string(*c.message)) : std::nullopt);
        // A refusal leaves the headings; an accepted kind switches them.
        EXPECT_EQ(r.headingShape, c.message ? std::nullopt : std::optional<int>(c.stored));
    }
}

TEST(OutletSheetCommit, MieCodesInC1NeedTheMieFormula)
{
    struct Case {
        int16_t mie;
        const char* text;
        double stored;
        bool refused;
    };
    // The codes 9.0 and 9.9 are matched by value and are refused while the Mie formula is off.
    // 9.95 lies close to a code but is not one, so it is stored as an ordinary coefficient.
    const Case cases[] = {{0, "9.9", 0.6, true}, {0, "9.0", 0.6, true}, {0, "9.95", 9.95, false}, {1, "9.9", 9.9, false}};
    for (const Case& c : cases) {
        Model m;
        Pond(m);
        SoundPond(m);
        m.MieFlowFormula = c.mie;
        OutletCommit r = CommitOutletCell(m, 0, 6, c.text, OutletCommitEvent::GotFocus);
        EXPECT_EQ(m.OutletC1(1, 1, 1, 1), c.stored) << c.text;
        EXPECT_EQ(r.refusal.has_value(), c.refused) << c.text;
        if (c.refused) {
            EXPECT_EQ(*r.refusal, kMieCodeWithoutFormula);
            // After a refusal the cell gets the text of the kept coefficient, in the column's own
            // format with six decimals.
            EXPECT_EQ(r.cellText, " 0.600000");
        }
    }
}

TEST(OutletSheetCommit, RectangularSpillwayHeightIsResetAtAnyCommitInItsSections)
{
    struct Case {
        int16_t shape;
        float dl, expected;
    };
    // For a rectangular spillway, a height of 0 and heights from 10.0 up become 9.9; 9.5 and even
    // -1.0 stay as they are. A circular spillway keeps its 12.0, so the reset depends on the kind
    // as well as the height.
    const Case cases[] = {{1, 0.0f, 9.9f}, {1, 12.0f, 9.9f}, {1, 10.0f, 9.9f}, {1, -1.0f, -1.0f}, {1, 9.5f, 9.5f}, {2, 12.0f, 12.0f}};
    for (const Case& c : cases) {
        Model m;
        Pond(m);
        SoundPond(m, 2, 2);
        // The loop goes one section past the pond's two, so that section 3 shows the reset
        // stopping at the section count.
        for (int s = 1; s <= 3; ++s) {
            m.OutletShape(1, 1, 11, s) = c.shape;
            m.OutletDL(1, 1, 11, s) = c.dl;
        }
        CommitOutletCell(m, 0, 1, "10.1", OutletCommitEvent::LeaveCell);  // any cell, here facility 1's sill
        EXPECT_EQ(m.OutletDL(1, 1, 11, 1), c.expected) << c.dl;
        EXPECT_EQ(m.OutletDL(1, 1, 11, 2), c.expected) << c.dl;
        EXPECT_EQ(m.OutletDL(1, 1, 11, 3), c.dl);  // beyond SectionCaseCount
    }
}

TEST(OutletSheetCommit, NumbersNamesAndGridRow)
{
    Model m;
    Pond(m);
    SoundPond(m, 2, 2);
    // Letters read as 0 in the mask; single precision kept.
    OutletCommit r = CommitOutletCell(m, 0, 4, "abc", OutletCommitEvent::GotFocus);
    // The commit itself has no refusal for text that is not a number and stores 0. In the window,
    // the column's rule turns such a text away, and the old value stays.
    EXPECT_EQ(m.OutletBL(1, 1, 1, 1), 0.0f);
    EXPECT_EQ(r.cellText, " 0.000");
    EXPECT_EQ(m.GridRow, 1);
    CommitOutletCell(m, 1, 5, "0.1", OutletCommitEvent::GotFocus);
    // The height is kept as a float, so the comparison has to be with 0.1f; the double 0.1 would
    // not be equal.
    EXPECT_EQ(m.OutletDL(1, 1, 2, 1), 0.1f);
    r = CommitOutletCell(m, 2, 1, "1.5", OutletCommitEvent::GotFocus);
    EXPECT_EQ(r.cellText, "   1.500");
    EXPECT_EQ(m.OutletSill(1, 1, 11), 1.5);
    // A commit on the spillway row leaves the slot number 11 here, while a click on the same row
    // would give 2. As 11 is above the facility count, an insert or delete straight after such a
    // commit does nothing.
    EXPECT_EQ(m.GridRow, 11);  // a commit on the spillway row
    // An emptied name: section 2 takes section 1's, section 1 stays empty until the next commit.
    m.OutletName(1, 1, 2, 1) = "北";
    // With section 2 shown, an emptied name can be taken from section 1. Section 1 has no section
    // before it, so its emptied name stays empty through its own commit.
    m.SectionCase = 2;
    r = CommitOutletCell(m, 1, 2, "", OutletCommitEvent::LeaveCell);
    EXPECT_EQ(m.OutletName(1, 1, 2, 2), "北");
    EXPECT_EQ(r.cellText, "北");
    m.SectionCase = 1;
    CommitOutletCell(m, 1, 2, "", OutletCommitEvent::LeaveCell);
    EXPECT_EQ(m.OutletName(1, 1, 2, 1), "");
    CommitOutletCell(m, 0, 1, "10", OutletCommitEvent::LeaveCell);
    // A commit of another cell, here facility 1's sill, fills in facility 2's missing name with
    // its default.
    EXPECT_EQ(m.OutletName(1, 1, 2, 1), "施設-2");
}

TEST(OutletSheetCommit, BlankRowBelowTheSpillwayStoresNothing)
{
    Model m;
    Pond(m);
    SoundPond(m, 1);
    // A value that the commit must leave alone: a refused blank row may not move the row that
    // insert and delete act on.
    m.GridRow = 5;
    for (int col = 1; col <= 9; ++col) {
        OutletCommit r = CommitOutletCell(m, 4, col, "3", OutletCommitEvent::GotFocus);
        EXPECT_FALSE(r.stored);
    }
    // Row 4 translates to slot 11 although it is blank. If the commit did not stop first, each "3"
    // would land in the spillway's values, so those are what is looked at here.
    EXPECT_EQ(m.OutletSill(1, 1, 11), 12.0);
    EXPECT_EQ(m.OutletShape(1, 1, 11, 1), kOutletRectOrifice);
    EXPECT_EQ(m.OutletBL(1, 1, 11, 1), 10.0f);
    EXPECT_EQ(m.GridRow, 5);
}

TEST(OutletSheetCommit, EnterMovesRightThenToTheNextRow)
{
    // Columns run from 1 to 9. From column 9 the move wraps to column 1 of the next row, and from
    // column 9 of row 9 or 10 there is no move at all.
    EXPECT_EQ(OutletEnterMove(0, 4), (OutletCell{0, 5}));
    EXPECT_EQ(OutletEnterMove(3, 8), (OutletCell{3, 9}));
    EXPECT_EQ(OutletEnterMove(3, 9), (OutletCell{4, 1}));
    EXPECT_EQ(OutletEnterMove(8, 9), (OutletCell{9, 1}));
    EXPECT_EQ(OutletEnterMove(9, 9), std::nullopt);
    EXPECT_EQ(OutletEnterMove(10, 9), std::nullopt);
}

// ---- rows, clearing, cut and paste

// Facility k's sill is k and its name "Fk" in sections 1 and 2.
void NumberedPond(Model& m, int n)
{
    // The set-up is repeated on each call, so a test can call this a second time on the same model
    // to change the count and get the sills back.
    Pond(m);
    SoundPond(m, n, 2);
    for (int k = 1; k <= n; ++k) {
        // Sills equal to the slot number show where a facility has gone after a row command; up to
        // ten of them stay below the spillway's 12.0.
        m.OutletSill(1, 1, k) = k;
        for (int s = 1; s <= 2; ++s) m.OutletName(1, 1, k, s) = "F" + std::to_string(k);
    }
}
std::vector<std::string> Names(const Model& m, int sec)
{
    std::vector<std::string> names;
    // The list is as long as the facility count, so comparing it checks the count together with
    // the order.
    for (int k = 1; k <= m.OutletFacilityCount(1, 1); ++k) names.push_back(m.OutletName(1, 1, k, sec));
    return names;
}

TEST(OutletSheetRows, InsertAndDeleteActAtGridRow)
{
    using V = std::vector<std::string>;
    struct Case {
        int16_t gridRow;
        bool insert;
        bool done;
        V names;
    };
    // The row kept in the model is a facility number, and 0 counts as 1. An insert at 2 pushes F2
    // down and leaves an empty name in its place. An insert at 3, the spillway's row, goes in
    // before F3 and not after it. Numbers above the count are refused.
    const Case cases[] = {
        {2, true, true, {"F1", "", "F2", "F3"}},  // row 1 clicked
        {2, false, true, {"F1", "F3"}},
        {3, true, true, {"F1", "F2", "", "F3"}},  // the spillway row clicked: GridRow = n
        {3, false, true, {"F1", "F2"}},
        {6, true, false, {"F1", "F2", "F3"}},  // a blank row
        {11, false, false, {"F1", "F2", "F3"}},  // after a commit on the spillway row
        {0, true, true, {"", "F1", "F2", "F3"}},  // nothing since the start: facility 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gridRow) + (c.insert ? " insert" : " delete"));
        Model m;
        NumberedPond(m, 3);
        m.GridRow = c.gridRow;
        EXPECT_EQ(OutletInsertDelete(m, c.insert), c.done);
        EXPECT_EQ(Names(m, 1), c.names);
        EXPECT_EQ(m.OutletSill(1, 1, 11), 12.0);  // the spillway never moves
    }
}

TEST(OutletSheetRows, InsertMovesSillsOfEverySectionButOtherValuesOfTheShownOne)
{
    Model m;
    NumberedPond(m, 3);
    // Section 2 is shown, so the names move there alone. The sills belong to no section and move
    // for all of them.
    m.SectionCase = 2;
    m.GridRow = 1;
    ASSERT_TRUE(OutletInsertDelete(m, true));
    EXPECT_EQ(m.OutletSill(1, 1, 2), 1.0);
    EXPECT_EQ(m.OutletSill(1, 1, 1), 0.0);
    EXPECT_EQ(Names(m, 2), (std::vector<std::string>{"", "F1", "F2", "F3"}));
    EXPECT_EQ(m.OutletName(1, 1, 1, 1), "F1");  // section 1 stays
}

TEST(OutletSheetRows, InsertRefusedAtTenAndDeleteAtNone)
{
    Model m;
    NumberedPond(m, 10);
    m.GridRow = 4;
    // Slot 11 belongs to the spillway, so an eleventh facility has no slot. The refusal has to
    // leave facility 10 and the spillway's sill as they were.
    EXPECT_FALSE(OutletInsertDelete(m, true));
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 10);
    EXPECT_EQ(m.OutletName(1, 1, 10, 1), "F10");
    EXPECT_EQ(m.OutletSill(1, 1, 11), 12.0);

    NumberedPond(m, 1);
    m.GridRow = 1;
    EXPECT_TRUE(OutletInsertDelete(m, false));
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 0);
    EXPECT_FALSE(OutletInsertDelete(m, false));
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 0);
    // With no facility left, a click on row 0 gives 0. The insert reads it as facility 1, which is
    // how an emptied sheet can get a facility again.
    m.GridRow = GridRowOnEvent(0, 0);  // a click on the spillway, now on row 0
    EXPECT_TRUE(OutletInsertDelete(m, true));
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 1);
}

TEST(OutletSheetRows, ClearEmptiesEverySlotAndSectionAndKeepsTheCounts)
{
    Model m;
    NumberedPond(m, 3);
    // These two values lie outside the pond's two sections. The clear has to reach them as well,
    // or they would come back when the section count is raised.
    m.OutletInfilPos(1, 1, 2, 5) = kInfilPosBottom;
    m.OutletM2(1, 1, 11, 4) = 1.5f;
    m.SectionCase = 2;
    ClearOutletValues(m);
    EXPECT_EQ(m.OutletSill(1, 1, 11), 0.0);
    EXPECT_EQ(m.OutletName(1, 1, 1, 2), "");
    EXPECT_EQ(m.OutletInfilPos(1, 1, 2, 5), 0);
    EXPECT_EQ(m.OutletM2(1, 1, 11, 4), 0.0f);
    EXPECT_EQ(m.OutletShape(1, 1, 11, 1), 0);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 3);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 2);
    EXPECT_EQ(m.SectionCase, 2);
}

TEST(OutletSheetClipboard, CutResetsTheBlockAndNeverTheSpillwayFromABlankRow)
{
    Model m;
    NumberedPond(m, 2);
    for (int k : {1, 2, 11}) m.OutletLenN(1, 1, k, 1) = 4.0f;
    // The arguments are the two columns and then the two rows: columns 8 to 9 of rows 0 to 1. This
    // differs from the paste, which takes its row first and its column second.
    CutOutletCells(m, 9, 8, 1, 0);  // corners in any order
    EXPECT_EQ(m.OutletLenN(1, 1, 1, 1), 0.0f);
    EXPECT_EQ(m.OutletLenN(1, 1, 2, 1), 0.0f);
    EXPECT_EQ(m.OutletLenN(1, 1, 11, 1), 4.0f);
    // Rows 3 to 10 lie below the spillway of a two-facility pond. They translate to slot 11, so
    // the cut has to skip them or it would empty the spillway.
    CutOutletCells(m, 1, 9, 3, 10);  // blank rows only
    EXPECT_EQ(m.OutletSill(1, 1, 11), 12.0);
    // A block that touches column 0 is refused as a whole: the sill in column 1 of the same block
    // keeps its value.
    CutOutletCells(m, 0, 9, 0, 2);  // starts in the number column: refused
    EXPECT_EQ(m.OutletSill(1, 1, 1), 1.0);
    EXPECT_EQ(m.OutletLenN(1, 1, 11, 1), 4.0f);
    CutOutletCells(m, 1, 3, 2, 2);  // the spillway row
    EXPECT_EQ(m.OutletSill(1, 1, 11), 0.0);
    EXPECT_EQ(m.OutletName(1, 1, 11, 1), "");
    EXPECT_EQ(m.OutletShape(1, 1, 11, 1), 0);
}

TEST(OutletSheetClipboard, PasteStoresWithoutChecksAndDropsWhatFallsBelowTheSpillway)
{
    using Lines = std::vector<std::vector<std::string>>;
    Model m;
    NumberedPond(m, 3);
    // Four lines at row 2: row 2 (facility 3) and row 3 (the spillway) stored, rows 4 and 5 dropped.
    auto last = PasteOutletLines(m, 2, 1, Lines{{"5", "A", "9"}, {"6", "B"}, {"7", "C", "2"}, {"8", "D", "2"}});
    // The result is the last cell that took a field, counted without the dropped lines: row 3 and
    // column 3, not row 5.
    EXPECT_EQ(last, (OutletCell{3, 3}));
    EXPECT_EQ(m.OutletSill(1, 1, 3), 5.0);
    EXPECT_EQ(m.OutletShape(1, 1, 3, 1), 9);  // no kind check on paste
    EXPECT_EQ(m.OutletSill(1, 1, 11), 6.0);
    EXPECT_EQ(m.OutletName(1, 1, 11, 1), "B");
    EXPECT_EQ(m.OutletShape(1, 1, 11, 1), 0);  // the short line's missing field stores 0
    // At column 8 only columns 8 and 9 take fields.
    last = PasteOutletLines(m, 0, 8, Lines{{"1.5", "0.25", "7"}});
    // Counting from column 8, the third field would fall in column 10. It is dropped, and the last
    // cell stays at column 9.
    EXPECT_EQ(last, (OutletCell{0, 9}));
    EXPECT_EQ(m.OutletLenN(1, 1, 1, 1), 1.5f);
    EXPECT_EQ(m.OutletM2(1, 1, 1, 1), 0.25f);
    // Ten facilities: three lines at row 9 fill rows 9 and 10.
    NumberedPond(m, 10);
    // The third line would need row 11, past the end of the grid, so it is dropped as a line below
    // the spillway is.
    last = PasteOutletLines(m, 9, 1, Lines{{"20"}, {"21"}, {"22"}});
    EXPECT_EQ(last, (OutletCell{10, 1}));
    EXPECT_EQ(m.OutletSill(1, 1, 10), 20.0);
    EXPECT_EQ(m.OutletSill(1, 1, 11), 21.0);
    EXPECT_EQ(PasteOutletLines(m, 0, 0, Lines{{"1"}}), std::nullopt);  // the number column
    EXPECT_EQ(m.OutletSill(1, 1, 1), 1.0);
}

// ---- the check before the next screen

TEST(OutletSheetCheck, NotesAndVerdictOfTheEightTests)
{
    struct Case {
        const char* what;
        std::function<void(Model&)> setUp;
        bool pass;
        std::string message;
    };
    // With one section, the message lists the faults themselves in the order of the tests. With
    // more, it names the section: the falling sill is common to all three sections, yet the
    // message names section 1 alone. A count outside 1 to 10 gives its own message.
    const Case cases[] = {
        {"sound", [](Model& m) { SoundPond(m, 2); }, true, ""},
        {"falling sill", [](Model& m) { SoundPond(m, 2); m.OutletSill(1, 1, 2) = 9.0; }, false, "敷高:× "},
        {"falling sill, three sections", [](Model& m) { SoundPond(m, 2, 3); m.OutletSill(1, 1, 2) = 9.0; }, false, "No1断面不備 "},
        {"pump as spillway", [](Model& m) { SoundPond(m); m.OutletShape(1, 1, 11, 1) = kOutletPump; m.OutletC1(1, 1, 11, 1) = 1.0; }, false, "形状:× "},
        {"trapezoidal facility", [](Model& m) { SoundPond(m, 2); Facility(m, 2, 10.2, kOutletTrapWeir, 1.0f, 1.0f, 0.0, 0.6f); m.OutletM2(1, 1, 2, 1) = 1.0f; }, true, ""},
        {"two faults in order", [](Model& m) { SoundPond(m); m.OutletBL(1, 1, 1, 1) = 0; m.OutletC2(1, 1, 1, 1) = 0; }, false, "幅･径:× C2､a:× "},
        {"trench without porosity, trapezoidal spillway with slope",
         [](Model& m) {
             SoundPond(m, 2);
             Facility(m, 2, 10.2, kOutletTrench, 1.0f, 1.0f, 0.001, 0.0f);
             // The length is given so that the missing porosity is the trench's single fault.
             m.OutletLenN(1, 1, 2, 1) = 20.0f;
             Facility(m, 11, 12.0, kOutletTrapWeir, 5.0f, 1.0f, 0.0, 0.6f);
             // A slope on the trapezoidal spillway meets the slope test for the section. The next
             // case leaves it at 0 and gets the second note as well.
             m.OutletM2(1, 1, 11, 1) = 0.5f;
         },
         false, "空隙率:× "},
        {"trench and trapezoidal spillway without either",
         [](Model& m) {
             SoundPond(m, 2);
             Facility(m, 2, 10.2, kOutletTrench, 1.0f, 1.0f, 0.001, 0.0f);
             m.OutletLenN(1, 1, 2, 1) = 20.0f;
             Facility(m, 11, 12.0, kOutletTrapWeir, 5.0f, 1.0f, 0.0, 0.6f);
         },
         false, "空隙率:× 法勾配m2:×"},
        {"fault in section 2 of 2", [](Model& m) { SoundPond(m, 1, 2); m.OutletDL(1, 1, 1, 2) = 0; }, false, "No2断面不備 "},
        {"pump without Qo", [](Model& m) { SoundPond(m, 2); Facility(m, 2, 10.2, kOutletPump, 0.0f, 10.0f, 0.0, 0.0f); }, false, "C1,Qo:× "},
        {"count 0", [](Model& m) { SoundPond(m); m.OutletFacilityCount(1, 1) = 0; }, false, "放流施設数は\r\n１～１0の整数値を入力のこと"},
        {"count 11", [](Model& m) { SoundPond(m); m.OutletFacilityCount(1, 1) = 11; }, false, "放流施設数は\r\n１～１0の整数値を入力のこと"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        Pond(m);
        c.setUp(m);
        // The flag starts at the opposite of what is expected, so the check has to write it both
        // when it passes and when it blocks.
        m.InputErrorShown = c.pass ? 1 : 0;
        OutletNextCheck r = CheckOutletSheet(m);
        EXPECT_EQ(r.pass, c.pass);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(m.InputErrorShown, c.pass ? 0 : 1);
    }
}

TEST(OutletSheetCheck, KindThreeWithSlopeAndNoWmIsBlockedOnceThenPasses)
{
    Model m;
    Pond(m);
    SoundPond(m, 2);
    // An infiltration row with a slope of 0.002 in C2 and no Wm in the height: the pair that is
    // blocked.
    Facility(m, 2, 10.2, kOutletConstInfil, 0.0f, 0.0f, 0.01, 0.002f);
    OutletNextCheck r = CheckOutletSheet(m);
    EXPECT_FALSE(r.pass);
    EXPECT_EQ(r.message, "高さ､Wm､停止敷高:× ");
    EXPECT_EQ(m.OutletCheckHeight, 1);
    EXPECT_EQ(m.OutletC2(1, 1, 2, 1), 0.0f);  // the slope a went with the block
    // Nothing is entered between the two calls. The first one set the slope to 0, and without a
    // slope the missing Wm no longer blocks.
    EXPECT_TRUE(CheckOutletSheet(m).pass);
}

TEST(OutletSheetCheck, TidyUpsStayWhenBlockedAndNotesArePerSection)
{
    Model m;
    Pond(m);
    SoundPond(m, 2, 2);
    // The pump is in section 1 and the blocking fault in section 2, so the tidying of the pump is
    // seen to last although the check as a whole fails.
    Facility(m, 2, 10.2, kOutletPump, 0.7f, 10.0f, 0.5, 0.3f);  // a pump with a width and a C2
    m.OutletLenN(1, 1, 2, 1) = 3.0f;
    m.OutletBL(1, 1, 1, 2) = 0;  // section 2 blocks
    m.OutletCheckNotes(4) = std::string(kNoteShape);  // left by a check when there were four sections
    OutletNextCheck r = CheckOutletSheet(m);
    EXPECT_FALSE(r.pass);
    EXPECT_EQ(r.message, "No2断面不備 ");
    EXPECT_EQ(r.checkMessage, "No2断面不備 ");
    EXPECT_EQ(m.OutletCheckNotes(1), "");
    // The detailed note is kept for the section, while the message above gives just the section's
    // number.
    EXPECT_EQ(m.OutletCheckNotes(2), "幅･径:× ");
    EXPECT_EQ(m.OutletCheckNotes(4), "");
    EXPECT_EQ(m.OutletBL(1, 1, 2, 1), 0.0f);
    EXPECT_EQ(m.OutletC2(1, 1, 2, 1), 0.0f);
    EXPECT_EQ(m.OutletLenN(1, 1, 2, 1), 0.0f);
    EXPECT_EQ(m.OutletDL(1, 1, 2, 1), 10.0f);  // the stop level stays
}

TEST(OutletSheetCheck, LateralPondSteps)
{
    struct Case {
        const char* what;
        int16_t present, river;
        double hwl;
        float bed;
        bool pass;
        std::string message;
    };
    // The level is compared at three decimals, so 12.0004 matches the spillway's 12.0 and 12.01
    // does not. The bed of 10.1f is about 10.1000004 once widened, a little above the sill's 10.1,
    // and must still count as equal; a bare comparison would block it.
    const Case cases[] = {
        {"HWL equal at three decimals", 1, 2, 12.0004, 0.0f, true, ""},
        {"HWL differs", 1, 2, 12.01, 0.0f, false, std::string(kLateralHwlMessage)},
        {"orifice sill equals the bed", 1, 1, 12.0, 10.1f, true, ""},
        {"orifice sill below the bed", 1, 1, 12.0, 10.2f, false, std::string(kLateralOrificeMessage)},
        {"bed ignored without river influence", 1, 2, 12.0, 10.2f, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        Pond(m, true);
        SoundPond(m);  // facility 1's sill 10.1, spillway 12.0
        m.LatOutletPresent(1, 1) = c.present;
        m.LatRiverInfluence(1, 1) = c.river;
        m.StartSectionHWL(1, 1) = c.hwl;
        m.RiverBedLevel(1, 1) = c.bed;
        OutletNextCheck r = CheckOutletSheet(m);
        EXPECT_EQ(r.pass, c.pass);
        EXPECT_EQ(r.message, c.message);
    }
}

TEST(OutletSheetCheck, LateralPondWithoutFacilitiesIsClearedAndGoesOn)
{
    Model m;
    Pond(m, true);
    SoundPond(m, 2);
    m.OutletSill(1, 1, 2) = 1.0;  // a fault that is never checked
    // With "none" chosen, the check clears the pond before any test is made, so the low sill
    // cannot block the way on.
    m.LatOutletPresent(1, 1) = 2;
    OutletNextCheck r = CheckOutletSheet(m);
    EXPECT_TRUE(r.pass);
    EXPECT_TRUE(r.lateralCleared);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 0);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 0);
    EXPECT_EQ(m.OutletSill(1, 1, 11), 0.0);
    EXPECT_EQ(m.OutletName(1, 1, 1, 1), "");
}

// ---- leaving

TEST(OutletSheetLeaving, PreviousScreenByItsRules)
{
    struct Case {
        bool lateral;
        int16_t hyeto, runoff;
        std::string screen;
    };
    // The rules have an order. A lateral pond goes back to its channel screen whatever the rain
    // and runoff settings. Next comes the runoff method, which wins over a recorded rainfall; the
    // rainfall's kind decides between the last two screens.
    const Case cases[] = {
        {true, kHyetoShapeRecorded, kRunoffModifiedRrl, kLateralChannelScreen},
        {false, kHyetoShapeRecorded, kRunoffRational, kRecordedRainfallScreen},
        {false, kHyetoShapeRecorded, kRunoffModifiedRrl, kRrlFixScreen},
        {false, 2, kRunoffModifiedRrl, kRrlFixScreen},
        {false, 2, kRunoffRational, kRainfallScreen},
    };
    for (const Case& c : cases) {
        Model m;
        Pond(m, c.lateral);
        m.HyetoShape(1, 1) = c.hyeto;
        m.RunoffMethod = c.runoff;
        EXPECT_EQ(PreviousOutletScreen(m), c.screen);
    }
}

TEST(OutletSheetLeaving, InletToolKeepsItsOwnInputsAndTakesZerosFromThePond)
{
    Model m;
    Pond(m);
    SoundPond(m);
    m.AllowableQc(1, 1) = 0.5f;
    m.InletHL = 9.0;  // the tool's last value
    // The filler writes to inputs that are still 0. The level of 9.0 set above is kept, while the
    // upper level takes the spillway's sill of 12.0 and the coefficient takes facility 1's 0.6.
    FillInletToolInputs(m);
    EXPECT_EQ(m.InletHHL, 12.0);
    EXPECT_EQ(m.InletHL, 9.0);
    EXPECT_EQ(m.InletQc, 0.5);
    EXPECT_EQ(m.InletC1, 0.6);
    EXPECT_EQ(m.InletSectionShape, kOutletRectOrifice);
}

// Every sheet hands facility 1 over by this one filler: its kind code and C1 as they stand, of
// whatever kind (an orifice's shape is the tool's own code, 1 rectangle and 2 circle; the tool
// calculates any other code as a circle), the 三重県 codes in C1 included; a shape the tool holds
// stays.
TEST(OutletSheetLeaving, InletToolTakesFacilityOnesKindAndC1AsTheyStandOfEveryKind)
{
    // The kind is handed over as a bare number, so the two sets of codes must agree. If either
    // changed, this would stop the build.
    static_assert(kOutletRectOrifice == kInletRectangle && kOutletCircOrifice == kInletCircle);
    for (int kind = kOutletRaisedOrifice; kind <= kOutletTankWeir; ++kind)
        for (const double c1 : {0.6, 9.0, 9.9}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", C1 " << c1);
            // A new model for each pair, because a shape left from the round before would not be 0
            // and the filler would keep it.
            Model m;
            Pond(m);
            SoundPond(m);
            m.OutletShape(1, 1, 1, 1) = static_cast<int16_t>(kind);
            m.OutletC1(1, 1, 1, 1) = c1;
            m.OutletShape(1, 1, 1, 2) = kOutletCircOrifice;  // another section's kind is not read
            FillInletToolInputs(m);
            EXPECT_EQ(m.InletSectionShape, kind);
            EXPECT_EQ(m.InletC1, c1);
            // The tool now holds a circle while the pond has a rectangle, so a filler that
            // overwrote the shape would be noticed.
            m.InletSectionShape = kInletCircle;
            m.OutletShape(1, 1, 1, 1) = kOutletRectOrifice;
            FillInletToolInputs(m);
            EXPECT_EQ(m.InletSectionShape, kInletCircle);
        }
}

}  // namespace
}  // namespace kelvo::gui
