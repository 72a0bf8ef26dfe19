// The infiltration-facility table of kind 5: the row intensities and totals by their roundings,
// which rows count, "次画面" emptying the rows after the count, and the buttons of the tools menu.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "chains/pondchains.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tools/kanben/gteigenryos.h"

namespace kelvo::gui {
namespace {

struct Row {
    double ai, fc, l;  // ha, l/hr per m, m
};

void SetRows(Model& m, std::initializer_list<Row> rows)
{
    int i = 0;
    for (const Row& r : rows) {
        ++i;
        m.KanbenFacArea(i) = r.ai;
        m.KanbenFacVolume(i) = r.fc;
        m.KanbenFacQ(i) = r.l;
    }
}

TEST(Gteigenryos, OneRowGivesItsIntensityAndTotals)
{
    Model m;
    ScriptedPrompt prompt;
    SetRows(m, {{2.5, 400, 100}});
    m.KanbenFacilityRows = 1;
    Gteigenryos screen(m, prompt);
    screen.load();
    // rci = 400 * 100 / 10^4 / 2.5 = 1.6; Vcr = 1.6 * 2.5 = 4
    EXPECT_DOUBLE_EQ(m.KanbenFacRc(1), 1.6);
    EXPECT_DOUBLE_EQ(m.KanbenVcr, 4.0);
    EXPECT_DOUBLE_EQ(m.KanbenSumArea, 2.5);
    EXPECT_DOUBLE_EQ(m.KanbenSumQcs, 100.0);
    EXPECT_EQ(screen.state().text("Label8"), "    2.500");
    EXPECT_EQ(screen.state().text("Label31"), "  100.000");
    EXPECT_EQ(screen.grid().cell(0, 3), "       400.000");
    EXPECT_EQ(screen.grid().cell(1, 2), "");
}

TEST(Gteigenryos, RowsWithAZeroBeforeACompleteRowCount)
{
    Model m;
    ScriptedPrompt prompt;
    // row 1: Ai and L without fc; row 2 complete; row 3 Ai only (not counted); row 4 complete after
    // a row without Ai keeps the earlier rci of that row
    SetRows(m, {{1, 0, 50}, {2.5, 400, 100}, {3, 0, 0}});
    m.KanbenFacRc(3) = 9;
    Gteigenryos screen(m, prompt);
    screen.load();
    screen.grid().commit(1, 4, "100", false);  // a commit counts the rows again
    EXPECT_EQ(m.KanbenFacilityRows, 2);
    EXPECT_DOUBLE_EQ(m.KanbenSumArea, 3.5);
    EXPECT_DOUBLE_EQ(m.KanbenSumQcs, 150.0);
    EXPECT_DOUBLE_EQ(m.KanbenFacRc(1), 0.0);
    EXPECT_DOUBLE_EQ(m.KanbenVcr, 4.0);

    SetRows(m, {{0, 400, 100}, {2.5, 400, 100}});
    screen.grid().commit(0, 2, "0", false);
    EXPECT_EQ(m.KanbenFacilityRows, 2);
    EXPECT_DOUBLE_EQ(m.KanbenFacRc(1), 0.0);  // Ai 0: rci keeps its value
    EXPECT_DOUBLE_EQ(m.KanbenSumQcs, 200.0);

    // "次画面" empties the partly filled row 3, its rci stays
    SetRows(m, {{1, 10, 10}, {2.5, 400, 100}, {3, 0, 0}});
    m.KanbenFacilityName(3) = "名前";
    const std::optional<Route> next = screen.leave(KanbenButton::Next);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(m.KanbenFacArea(3), 0.0);
    EXPECT_EQ(m.KanbenFacilityName(3), "");
    EXPECT_DOUBLE_EQ(m.KanbenFacRc(3), 9.0);
}

TEST(Gteigenryos, ToolsMenuHidesFirstAndMenu)
{
    for (const int16_t job : {int16_t{0}, kJobKanbenTool}) {
        Model m;
        ScriptedPrompt prompt;
        m.JobKind = job;
        Gteigenryos screen(m, prompt);
        screen.load();
        EXPECT_EQ(screen.state().shown("Command1"), job != kJobKanbenTool);
        EXPECT_EQ(screen.state().shown("Command4"), job != kJobKanbenTool);
    }
}

}  // namespace
}  // namespace kelvo::gui
