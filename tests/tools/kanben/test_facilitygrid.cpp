// The table screens' grid family as one table over its three members: which rows count, the Enter
// advance, what a cut resets and a paste stores, the moved rows of "一行追加" / "一行削除" with the
// refused 21st row, "数値消去" asked first, and the zone that does not fit an Integer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/model/toolrecords.h"
#include "core/seams/prompt.h"
#include "tools/kanben/facilitygrid.h"
#include "tools/kanben/kanbenranges.h"

namespace kelvo::gui {
namespace {

struct Member {
    const char* name;
    KanbenGridMember member;
    int nameCol;        // the name column
    int areaCol;        // the first number column (the area)
    std::string name7;  // the cut name of row 7
    int lastAdvance;    // the column whose Enter goes to the next row
};

const Member kMembers[] = {
    {"Storage", KanbenGridMember::Storage, 1, 2, "施設-7", 4},
    {"Infiltration", KanbenGridMember::Infiltration, 1, 2, "施設-7", 4},
    {"SubArea", KanbenGridMember::SubArea, 2, 3, "区域-7", 10},
};

// Fills table row r so that it counts under every member's rule (off-site for the sub-areas).
void FillRow(Model& m, int r, double area)
{
    m.KanbenFacilityName(r) = "row" + std::to_string(r);
    m.KanbenFacArea(r) = area;
    m.KanbenFacVolume(r) = 10 * r;
    m.KanbenFacQ(r) = 0.5;
    m.KanbenRowZone(r) = 1;
    m.KanbenSubCoef(r) = 0.5f;
    m.KanbenSubBasinQ(r) = 1;
}

class FacilityGridFamily : public ::testing::TestWithParam<Member> {
protected:
    Model m;
    ScriptedPrompt prompt;
    void SetUp() override { m.KanbenSite = kKanbenOffSite; }
};

// The area column takes a number narrower than its column's limit, the one a file's rows are held
// to; one as wide or wider is refused with the row's message and leaves the cell as it showed.
TEST_P(FacilityGridFamily, AnAreaAsWideAsItsColumnsLimitIsRefusedWithTheRowsMessage)
{
    const Member& p = GetParam();
    const KanbenRowColumn& column =
        p.member == KanbenGridMember::SubArea ? kKanbenSubAreaColumns[0]
        : p.member == KanbenGridMember::Storage ? kKanbenStorageColumns[0]
                                                : kKanbenInfilColumns[0];
    FillRow(m, 2, 3);
    m.KanbenFacilityRows = 2;
    FacilityGrid grid(m, prompt, p.member);
    for (const double wide : {column.limit, -column.limit, 1e308}) {
        SCOPED_TRACE(wide);
        ScriptedPrompt told;
        FacilityGrid typed(m, told, p.member);
        typed.display(1);
        const std::string shown = typed.cell(1, p.areaCol);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(typed.commit(1, p.areaCol, std::to_string(wide), true), std::nullopt);
        EXPECT_EQ(told.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{KanbenRowRefusal(2, column)});
        EXPECT_EQ(told.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
        EXPECT_EQ(m.KanbenFacArea(2), 3.0);
        EXPECT_EQ(typed.cell(1, p.areaCol), shown);
    }
    grid.commit(1, p.areaCol, std::to_string(static_cast<long long>(column.limit) - 1), false);
    EXPECT_EQ(m.KanbenFacArea(2), column.limit - 1);
    EXPECT_TRUE(prompt.events.empty());
}

// A pasted block leaves out its numbers as wide as their column's limit and tells the first of them
// once, after the block; the other cells are stored.
TEST_P(FacilityGridFamily, APasteLeavesOutAWideNumberAndTellsTheFirstOnce)
{
    const Member& p = GetParam();
    const KanbenRowColumn& column =
        p.member == KanbenGridMember::SubArea ? kKanbenSubAreaColumns[0]
        : p.member == KanbenGridMember::Storage ? kKanbenStorageColumns[0]
                                                : kKanbenInfilColumns[0];
    FillRow(m, 2, 3);
    FacilityGrid grid(m, prompt, p.member);
    grid.pasteCell(0, p.areaCol, "5");
    grid.pasteCell(1, p.areaCol, "1E+308");
    grid.pasteCell(2, p.areaCol, std::to_string(static_cast<long long>(column.limit)));
    EXPECT_TRUE(prompt.events.empty());
    grid.afterBlockEdit();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{KanbenRowRefusal(2, column)});
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_EQ(m.KanbenFacArea(1), 5.0);
    EXPECT_EQ(m.KanbenFacArea(2), 3.0);
    EXPECT_EQ(m.KanbenFacArea(3), 0.0);
    grid.afterBlockEdit();  // told once
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u);
}

TEST_P(FacilityGridFamily, CutResetsNameToItsRowAndNumbersToZero)
{
    const Member& p = GetParam();
    FillRow(m, 7, 3);
    FacilityGrid grid(m, prompt, p.member);
    grid.setCell(6, p.nameCol, "x");
    grid.cutCell(6, p.nameCol);
    grid.cutCell(6, p.areaCol);
    EXPECT_EQ(m.KanbenFacilityName(7), p.name7);
    EXPECT_EQ(m.KanbenFacArea(7), 0.0);
    EXPECT_EQ(grid.cell(6, p.nameCol), "");
    // a pasted empty name stays empty
    grid.pasteCell(6, p.nameCol, "");
    EXPECT_EQ(m.KanbenFacilityName(7), "");
    // a committed blank name takes the default
    grid.commit(6, p.nameCol, "  ", false);
    EXPECT_EQ(m.KanbenFacilityName(7), p.name7);
    EXPECT_EQ(grid.cell(6, p.nameCol), p.name7);
}

TEST_P(FacilityGridFamily, PasteStoresLeadingNumberWithoutCheck)
{
    const Member& p = GetParam();
    FacilityGrid grid(m, prompt, p.member);
    grid.pasteCell(0, p.areaCol, "12.5abc");
    EXPECT_EQ(m.KanbenFacArea(1), 12.5);
    EXPECT_EQ(grid.cell(0, p.areaCol), "12.5abc");  // shown as pasted until redisplayed
    grid.pasteCell(0, p.areaCol, "letters");
    EXPECT_EQ(m.KanbenFacArea(1), 0.0);
    grid.pasteCell(0, p.areaCol, "-3");
    EXPECT_EQ(m.KanbenFacArea(1), -3.0);
}

TEST_P(FacilityGridFamily, EnterAdvancesAlongTheRowThenDown)
{
    const Member& p = GetParam();
    m.KanbenRowZone(1) = 1;
    FacilityGrid grid(m, prompt, p.member);
    EXPECT_EQ(grid.enterMove(0, 1), std::make_pair(0, 2));
    EXPECT_EQ(grid.enterMove(0, p.lastAdvance), std::make_pair(1, 1));
    EXPECT_EQ(grid.enterMove(19, p.lastAdvance), std::nullopt);  // the last grid row stays
    if (p.lastAdvance + 1 < grid.cols()) {
        EXPECT_EQ(grid.enterMove(0, p.lastAdvance + 1), std::nullopt);
    }
}

TEST_P(FacilityGridFamily, InsertDeleteMoveTheRowsAndRefuseTheTwentyFirst)
{
    const Member& p = GetParam();
    for (int r = 1; r <= 3; ++r) FillRow(m, r, r);
    m.KanbenFacilityRows = 3;
    FacilityGrid grid(m, prompt, p.member);

    m.GridRow = 4;  // below the counted rows: nothing
    EXPECT_EQ(grid.insertDelete(true, false), KanbenRowEdit::Nothing);
    EXPECT_EQ(m.KanbenFacilityRows, 3);

    m.GridRow = 2;
    EXPECT_EQ(grid.insertDelete(true, false), KanbenRowEdit::Done);
    EXPECT_EQ(m.KanbenFacilityRows, 4);
    EXPECT_EQ(m.KanbenFacilityName(2), "");
    EXPECT_EQ(m.KanbenFacArea(2), 0.0);
    EXPECT_EQ(m.KanbenFacilityName(3), "row2");
    EXPECT_EQ(m.KanbenFacArea(4), 3.0);

    m.GridRow = 4;  // delete the last counted row
    EXPECT_EQ(grid.insertDelete(false, true), KanbenRowEdit::Done);
    EXPECT_EQ(m.KanbenFacilityRows, 3);
    EXPECT_EQ(m.KanbenFacArea(4), 0.0);
    EXPECT_EQ(m.KanbenFacilityName(4), "");
    EXPECT_EQ(grid.cell(3, p.areaCol), "");

    for (int r = 1; r <= kKanbenGridRows; ++r) FillRow(m, r, r);
    m.KanbenFacilityRows = kKanbenGridRows;
    m.GridRow = 5;
    EXPECT_EQ(grid.insertDelete(true, false), KanbenRowEdit::Refused);
    EXPECT_EQ(m.KanbenFacilityRows, kKanbenGridRows);
    EXPECT_EQ(m.KanbenFacArea(20), 20.0);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
}

TEST_P(FacilityGridFamily, ClearAsksFirstAndEmptiesTheCountedRows)
{
    const Member& p = GetParam();
    FillRow(m, 1, 2);
    m.KanbenFacilityRows = 1;
    int totals = 0;
    FacilityGrid grid(m, prompt, p.member, [&totals] { ++totals; });
    prompt.answers = {false};
    EXPECT_FALSE(grid.clearValues());
    EXPECT_EQ(m.KanbenFacArea(1), 2.0);
    prompt.answers = {true};
    EXPECT_TRUE(grid.clearValues());
    EXPECT_EQ(m.KanbenFacArea(1), 0.0);
    EXPECT_EQ(m.KanbenFacilityRows, 0);
    EXPECT_EQ(totals, 1);  // the totals follow the cleared table
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question),
              (std::vector<std::string>{kKanbenClearQuestion, kKanbenClearQuestion}));
    EXPECT_EQ(grid.takeCursor(), std::make_pair(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Members, FacilityGridFamily, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& info) { return std::string(info.param.name); });

TEST(FacilityGrid, EachMemberCountsItsOwnRows)
{
    Model m;
    ScriptedPrompt prompt;
    // row 1 a volume only, row 2 area and fc without L, row 3 all three
    m.KanbenFacVolume(1) = 5;
    m.KanbenFacArea(2) = 1;
    m.KanbenFacVolume(2) = 400;
    m.KanbenFacArea(3) = 1;
    m.KanbenFacVolume(3) = 400;
    m.KanbenFacQ(3) = 100;
    m.KanbenFacQ(4) = 7;  // a discharge alone counts nowhere
    FacilityGrid storage(m, prompt, KanbenGridMember::Storage);
    EXPECT_EQ(storage.recount(), 3);
    FacilityGrid infiltration(m, prompt, KanbenGridMember::Infiltration);
    m.KanbenFacQ(3) = 0;
    EXPECT_EQ(infiltration.recount(), 0);
    m.KanbenFacQ(3) = 100;
    EXPECT_EQ(infiltration.recount(), 3);
    FacilityGrid subArea(m, prompt, KanbenGridMember::SubArea);
    m.KanbenSite = kKanbenOffSite;
    m.KanbenSubCoef(2) = 0.5f;
    m.KanbenRowZone(2) = 2;
    EXPECT_EQ(subArea.recount(), 2);
    m.KanbenSite = kKanbenOnSite;  // on-site: an area and a Q
    EXPECT_EQ(subArea.recount(), 0);
    m.KanbenSubTrenchQ(3) = 1;
    EXPECT_EQ(subArea.recount(), 3);
}

TEST(FacilityGrid, SubAreaZonesAndAreas)
{
    Model m;
    ScriptedPrompt prompt;
    m.KanbenSite = kKanbenOffSite;
    FacilityGrid grid(m, prompt, KanbenGridMember::SubArea);
    struct Case {
        const char* text;
        bool committed;
        int16_t zone;
    };
    for (const Case c : {Case{"1.5", true, 2}, Case{"2.5", true, 2}, Case{"0", true, 2}, Case{"", true, 2},
                         Case{"1", true, 1}, Case{"0", false, 0}, Case{"40000", false, 0}, Case{"-40000", true, 0},
                         Case{"1e300", false, 0}}) {
        if (c.committed) grid.commit(0, 1, c.text, false);
        else grid.pasteCell(0, 1, c.text);
        EXPECT_EQ(m.KanbenRowZone(1), c.zone) << c.text << (c.committed ? " typed" : " pasted");
    }
    grid.commit(0, 3, "234.5", false);
    EXPECT_EQ(m.KanbenFacArea(1), 235.0);
    EXPECT_EQ(grid.cell(0, 3), "     235");
    grid.commit(0, 3, "234.4", false);
    EXPECT_EQ(m.KanbenFacArea(1), 234.0);
    grid.pasteCell(0, 3, "234.4");
    EXPECT_EQ(m.KanbenFacArea(1), 234.4);  // a pasted area is rounded by the calculation only
    m.KanbenSite = kKanbenOnSite;
    grid.commit(0, 1, "2", false);
    EXPECT_EQ(m.KanbenRowZone(1), 1);  // on-site every zone is 1
    grid.commit(0, 4, "0.8", false);
    EXPECT_EQ(m.KanbenSubCoef(1), 0.0f);
    EXPECT_EQ(grid.cell(0, 4), "");
    // zone 2 ends the Enter advance at column 4
    m.KanbenRowZone(1) = 2;
    EXPECT_EQ(grid.enterMove(0, 4), std::make_pair(1, 1));
    EXPECT_EQ(grid.enterMove(0, 6), std::nullopt);
}

TEST(FacilityGrid, DisplayModesAndTheCommit)
{
    Model m;
    ScriptedPrompt prompt;
    int totals = 0;
    FacilityGrid grid(m, prompt, KanbenGridMember::Storage, [&totals] { ++totals; });
    grid.writeRowNumbers();
    EXPECT_EQ(grid.cell(19, 0), "20");
    // a stale row after the count is left out of mode 1, taken back by mode 2's recount
    m.KanbenFacArea(2) = 1.5;
    m.KanbenFacilityRows = 0;
    grid.setCell(1, 2, "stale");
    grid.display(1);
    EXPECT_EQ(grid.cell(1, 2), "");
    EXPECT_EQ(totals, 1);
    grid.display(2);
    EXPECT_EQ(m.KanbenFacilityRows, 2);
    EXPECT_EQ(grid.cell(1, 2), "    1.500");
    EXPECT_EQ(totals, 1);  // no calculation after a cut or a paste
    // a commit stores, re-shows, counts, totals, and moves on Enter
    const auto moved = grid.commit(2, 3, "25", true);
    EXPECT_EQ(m.GridRow, 3);
    EXPECT_EQ(m.KanbenFacVolume(3), 25.0);
    EXPECT_EQ(grid.cell(2, 3), "        25.00");
    EXPECT_EQ(m.KanbenFacilityRows, 3);
    EXPECT_EQ(totals, 2);
    EXPECT_EQ(moved, std::make_pair(2, 4));
    // text typed into the computed column stays there and stores nothing
    grid.commit(2, 5, "9", false);
    EXPECT_EQ(grid.cell(2, 5), "9");
    EXPECT_EQ(m.KanbenFacRc(3), 0.0);
    // "次画面" empties the rows after the count
    m.KanbenFacArea(3) = 0;
    m.KanbenFacVolume(3) = 0;
    m.KanbenFacilityName(3) = "left";
    m.KanbenFacRc(3) = 1.8;
    grid.recount();
    grid.emptyRowsAfterCount();
    EXPECT_EQ(m.KanbenFacilityName(3), "");
    EXPECT_EQ(m.KanbenFacRc(3), 0.0);
}

}  // namespace
}  // namespace kelvo::gui
