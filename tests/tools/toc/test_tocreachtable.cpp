// The reach table of the concentration-time tool: the commit of a typed cell (its leading number,
// the code rounded and limited to 1 or 2), the Enter advance of both layouts, the recount that keeps
// the count when nothing qualifies, the second value by method, the row insertion at 50 reaches
// both ways, the deletion, cut and paste stores, "数値消去", and the edited hook.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/model/toolrecords.h"
#include "core/seams/prompt.h"
#include "tools/toc/tocreachtable.h"

namespace kelvo::gui {
namespace {

using Cell = std::optional<std::pair<int, int>>;

class TocReachTableTest : public ::testing::Test {
protected:
    Model m;
    ScriptedPrompt prompt;
    int calculations = 0;
    int edits = 0;

    TocReachTable Table(TocReachLayout layout)
    {
        TocReachTable t(m, prompt, layout, [this] { ++calculations; }, [this] { ++edits; });
        t.setUp();
        return t;
    }
    // Reaches 1..n with length 100 k, second value k and code 1 (counted under every layout).
    void Fill(int n, int formula)
    {
        m.TocFormula = static_cast<int16_t>(formula);
        for (int k = 1; k <= n; ++k) {
            m.TocSectionLength(k) = 100.0 * k;
            m.TocSectionVelocity(k) = k;
            m.TocSectionDrop(k) = k;
            m.TocRowCode(k) = 1;
        }
        m.TocRowCount = static_cast<int16_t>(n);
    }
};

TEST_F(TocReachTableTest, TypedTextStoresItsLeadingNumberAndMovesOn)
{
    m.TocFormula = kTocVelocity;
    TocReachTable t = Table(TocReachLayout::Channel);
    EXPECT_EQ(t.commit(0, 1, "12abc", true), (Cell{{0, 2}}));
    EXPECT_DOUBLE_EQ(m.TocSectionLength(1), 12);
    EXPECT_EQ(t.cell(0, 1), "   12.00");
    EXPECT_EQ(m.GridRow, 1);
    EXPECT_EQ(t.commit(4, 2, "abc", true), (Cell{{5, 1}}));
    EXPECT_DOUBLE_EQ(m.TocSectionVelocity(5), 0);
    EXPECT_EQ(t.cell(4, 2), "    0.00");
    EXPECT_EQ(t.commit(3, 1, "7", false), Cell{});
    EXPECT_EQ(edits, 2);  // the velocity 0 stored over 0 is no edit
}

TEST_F(TocReachTableTest, EnterAdvanceOfBothLayouts)
{
    m.TocFormula = kTocKraven;
    TocReachTable channel = Table(TocReachLayout::Channel);
    TocReachTable rziha = Table(TocReachLayout::Rziha);
    EXPECT_EQ(channel.enterMove(48, 2), (Cell{{49, 1}}));
    EXPECT_EQ(channel.enterMove(49, 2), Cell{});
    EXPECT_EQ(channel.enterMove(49, 1), (Cell{{49, 2}}));
    EXPECT_EQ(rziha.enterMove(10, 2), (Cell{{10, 3}}));
    EXPECT_EQ(rziha.enterMove(10, 3), (Cell{{11, 1}}));
    EXPECT_EQ(rziha.enterMove(49, 3), Cell{});
    EXPECT_EQ(channel.cols(), 3);
    EXPECT_EQ(rziha.cols(), 4);
    EXPECT_EQ(rziha.colWidth(0) + rziha.colWidth(1) + rziha.colWidth(2) + rziha.colWidth(3), 4885);  // the grid clear of the row buttons
    EXPECT_FALSE(rziha.editable(0, 0));
    EXPECT_EQ(rziha.cell(49, 0), "50");
}

TEST_F(TocReachTableTest, SecondColumnIsTheVelocityOrTheDropByMethod)
{
    m.TocFormula = kTocKraven;
    TocReachTable t = Table(TocReachLayout::Channel);
    t.commit(0, 2, "5", false);
    EXPECT_DOUBLE_EQ(m.TocSectionDrop(1), 5);
    EXPECT_DOUBLE_EQ(m.TocSectionVelocity(1), 0);
    m.TocFormula = kTocVelocity;
    t.commit(0, 2, "1.5", false);
    EXPECT_DOUBLE_EQ(m.TocSectionVelocity(1), 1.5);
    EXPECT_DOUBLE_EQ(m.TocSectionDrop(1), 5);
}

struct CodeCase {
    const char* typed;
    int16_t typedCode;   // a typed code other than 1 or 2 becomes 1
    int16_t pastedCode;  // a pasted one stays as rounded
};

TEST_F(TocReachTableTest, CodeIsRoundedHalfEvenAndATypedOtherCodeIsNatural)
{
    const CodeCase cases[] = {{"3", 1, 3}, {"1.5", 2, 2}, {"2.5", 2, 2}, {"0", 1, 0}, {"2", 2, 2}, {"-1", 1, -1}};
    TocReachTable t = Table(TocReachLayout::Rziha);
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        t.commit(0, 3, c.typed, false);
        EXPECT_EQ(m.TocRowCode(1), c.typedCode);
        EXPECT_EQ(t.cell(0, 3), std::to_string(c.typedCode));
        t.pasteCell(1, 3, c.typed);
        EXPECT_EQ(m.TocRowCode(2), c.pastedCode);
        EXPECT_EQ(t.cell(1, 3), c.typed);  // shown as pasted until the redisplay
    }
}

TEST_F(TocReachTableTest, CodeBeyondSixteenBitsIsRefusedByItsCellRule)
{
    TocReachTable t = Table(TocReachLayout::Rziha);
    const std::optional<GridCellRule> rule = t.rule(2, 3);
    ASSERT_TRUE(rule.has_value());
    const GridCellVerdict big = CheckGridCell(*rule, "40000");
    ASSERT_TRUE(big.refusal.has_value());
    EXPECT_EQ(big.refusal->rfind("河道区間No.3 流域条件\r\n", 0), 0u) << *big.refusal;
    EXPECT_FALSE(CheckGridCell(*rule, "2").refusal.has_value());
    EXPECT_FALSE(t.rule(2, 2).has_value());
    EXPECT_FALSE(Table(TocReachLayout::Channel).rule(2, 2).has_value());
}

TEST_F(TocReachTableTest, RecountTakesTheLastCompleteReachAndKeepsTheCountWhenNoneIs)
{
    Fill(5, kTocVelocity);
    TocReachTable t = Table(TocReachLayout::Channel);
    t.commit(19, 1, "50", false);  // reach 20 with a length only
    EXPECT_EQ(m.TocRowCount, 5);
    t.commit(19, 2, "2", false);
    EXPECT_EQ(m.TocRowCount, 20);
    for (int k = 1; k <= 50; ++k) m.TocSectionLength(k) = 0;
    EXPECT_EQ(t.recount(), 20);

    // Rziha: a reach with L and H but code 0 does not count
    Fill(3, kTocRziha);
    m.TocSectionLength(4) = 10;
    m.TocSectionDrop(4) = 1;
    m.TocRowCode(4) = 0;
    TocReachTable r = Table(TocReachLayout::Rziha);
    EXPECT_EQ(r.recount(), 3);
}

TEST_F(TocReachTableTest, FullDisplayCalculatesAndEmptiesTheRowsAfterTheCount)
{
    Fill(3, kTocRziha);
    TocReachTable t = Table(TocReachLayout::Rziha);
    for (int col = 1; col < 4; ++col) t.setCell(10, col, "x");
    t.display(1);
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(t.cell(2, 1), "  300.00");
    EXPECT_EQ(t.cell(2, 3), "1");
    EXPECT_EQ(t.cell(10, 2), "");
    t.setCell(10, 2, "x");
    t.display(2);  // no calculation, cells after the count kept
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(t.cell(10, 2), "x");
}

TEST_F(TocReachTableTest, DeleteMovesReachesUpAndInsertOpensAnEmptyReach)
{
    Fill(5, kTocVelocity);
    TocReachTable t = Table(TocReachLayout::Channel);
    m.GridRow = 3;
    EXPECT_EQ(t.insertDelete(false, true), TocRowEdit::Done);
    EXPECT_EQ(m.TocRowCount, 4);
    EXPECT_DOUBLE_EQ(m.TocSectionLength(3), 400);
    EXPECT_DOUBLE_EQ(m.TocSectionLength(5), 0);
    EXPECT_DOUBLE_EQ(m.TocSectionVelocity(5), 0);
    EXPECT_EQ(t.insertDelete(true, false), TocRowEdit::Done);
    EXPECT_EQ(m.TocRowCount, 5);
    EXPECT_DOUBLE_EQ(m.TocSectionLength(3), 0);
    EXPECT_DOUBLE_EQ(m.TocSectionLength(4), 400);
    EXPECT_EQ(t.cell(2, 1), "    0.00");
    EXPECT_EQ(calculations, 2);

    m.GridRow = 9;  // below the count: nothing
    EXPECT_EQ(t.insertDelete(true, false), TocRowEdit::Nothing);
    EXPECT_EQ(m.TocRowCount, 5);
}

TEST_F(TocReachTableTest, InsertAtFiftyReachesShiftsOutOnlyAnEmptyLastReach)
{
    // an empty table as loaded: the count is 50 and reach 50 holds nothing
    m.TocFormula = kTocRziha;
    m.TocRowCount = 50;
    m.TocSectionLength(49) = 7;
    TocReachTable t = Table(TocReachLayout::Rziha);
    m.GridRow = 2;
    EXPECT_EQ(t.insertDelete(true, false), TocRowEdit::Done);
    EXPECT_EQ(m.TocRowCount, 50);
    EXPECT_DOUBLE_EQ(m.TocSectionLength(50), 7);  // reach 49 moved down, the empty 50 went out
    EXPECT_TRUE(prompt.events.empty());

    // now reach 50 holds a value: refused with a beep, nothing moves
    EXPECT_EQ(t.insertDelete(true, false), TocRowEdit::Refused);
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_DOUBLE_EQ(m.TocSectionLength(50), 7);
    EXPECT_EQ(m.TocRowCount, 50);
}

TEST_F(TocReachTableTest, CutClearsTheReachValueAndPasteStoresTheLeadingNumber)
{
    Fill(2, kTocRziha);
    TocReachTable t = Table(TocReachLayout::Rziha);
    t.cutCell(1, 2);
    t.cutCell(1, 3);
    EXPECT_DOUBLE_EQ(m.TocSectionDrop(2), 0);
    EXPECT_EQ(m.TocRowCode(2), 0);
    t.afterBlockEdit();  // reach 2 no longer counts
    EXPECT_EQ(m.TocRowCount, 1);

    t.pasteCell(1, 2, "20x");
    t.pasteCell(1, 3, "2");
    EXPECT_DOUBLE_EQ(m.TocSectionDrop(2), 20);
    EXPECT_EQ(t.cell(1, 2), "20x");
    t.afterBlockEdit();
    EXPECT_EQ(m.TocRowCount, 2);
    EXPECT_EQ(t.cell(1, 2), "   20.00");
}

TEST_F(TocReachTableTest, ClearValuesZeroesTheCountedReachesAndKeepsTheCount)
{
    Fill(4, kTocKraven);
    m.TocSectionLength(6) = 9;  // beyond the count: kept
    TocReachTable t = Table(TocReachLayout::Channel);
    t.display(1);
    t.clearValues();
    EXPECT_EQ(m.TocRowCount, 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(m.TocSectionLength(k), 0);
        EXPECT_DOUBLE_EQ(m.TocSectionDrop(k), 0);
        EXPECT_DOUBLE_EQ(m.TocSectionVelocity(k), k);  // the other method's column untouched
    }
    EXPECT_DOUBLE_EQ(m.TocSectionLength(6), 9);
    EXPECT_EQ(t.cell(0, 1), "");
    EXPECT_EQ(t.cell(0, 0), "1");  // the reach numbers stay
    EXPECT_EQ(t.takeCursor(), (Cell{{0, 1}}));
    EXPECT_EQ(calculations, 1);  // no calculation of its own
}

}  // namespace
}  // namespace kelvo::gui
