// The combined-storage reduction screen of kind 4: the labels and rci column of a commit, and the
// refusals of areas above A and of a reduction above V' on commit and on "次画面", which stay until
// the table is mended.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tools/kanben/combinedvolume.h"
#include "tools/kanben/gteigenryo.h"

namespace kelvo::gui {
namespace {

Model Basin()
{
    Model m;
    m.KanbenArea = 3;  // ha
    m.KanbenCoefF = 0.9f;
    m.KanbenA = 5000;
    m.KanbenB = 40;
    m.KanbenN = 1;
    m.KanbenM = 1;
    m.KanbenTiFactor = 1;
    m.KanbenTFormula = 60;
    m.KanbenValueChoice = 1;
    m.KanbenRootV(1) = 5000;
    return m;
}

// The screen loaded and shown on the basin above.
struct Opened {
    Model m = Basin();
    ScriptedPrompt prompt;
    Gteigenryo screen{m, prompt};
    Opened()
    {
        screen.load();
        screen.activate();
    }
};

TEST(Gteigenryo, CommitShowsTheReductionAndTheRowIntensity)
{
    Opened opened;
    Model& m = opened.m;
    ScriptedPrompt& prompt = opened.prompt;
    Gteigenryo& screen = opened.screen;
    FacilityGrid& grid = screen.grid();
    grid.commit(0, 2, "2", false);
    grid.commit(0, 3, "100", false);
    EXPECT_EQ(screen.state().text("Label8"), "    2.000");
    EXPECT_EQ(screen.state().text("Label9"), "       100.00");
    EXPECT_EQ(screen.state().text("Label24"), "     4,900");  // V = 5000 - 100
    EXPECT_EQ(screen.state().text("Label19"), "");              // kind 1: no infiltration line
    grid.commit(0, 4, "0.010", false);
    // rci = 0.010 * 360 / 2 = 1.8
    EXPECT_EQ(grid.cell(0, 5), "   1.800");
    EXPECT_EQ(m.KanbenReductionKind, 3);
    EXPECT_TRUE(prompt.texts(ScriptedPrompt::Kind::Message).empty());
}

TEST(Gteigenryo, TheDischargeCellShowsTheValueTheIntensityIsFormedWith)
{
    // Qcsi 0.0225 m3/s over Si 1 ha: rci = 0.0225 x 360 / 1 = 8.1 mm/hr (0.023 would give 8.28); the
    // cell shows 0.0225 after the commit and in the full redisplay, a value of three decimals stays
    // as it was shown
    Opened opened;
    Gteigenryo& screen = opened.screen;
    FacilityGrid& grid = screen.grid();
    grid.commit(0, 2, "1", false);
    grid.commit(0, 4, "0.0225", false);
    EXPECT_EQ(grid.cell(0, 4), "  0.0225");
    EXPECT_EQ(grid.cell(0, 5), "   8.100");
    grid.commit(1, 2, "1", false);
    grid.commit(1, 4, "0.010", false);
    EXPECT_EQ(grid.cell(1, 4), "   0.010");
    screen.activate();
    EXPECT_EQ(grid.cell(0, 4), "  0.0225");
    EXPECT_EQ(grid.storedText(1, 4), "  0.0225");
}

TEST(Gteigenryo, AreasAboveTheBasinAreStoppedOnCommitAndNext)
{
    Opened opened;
    Model& m = opened.m;
    ScriptedPrompt& prompt = opened.prompt;
    Gteigenryo& screen = opened.screen;
    screen.grid().commit(0, 2, "2", false);
    screen.grid().commit(1, 2, "1.5", false);  // 3.5 ha > 3 ha
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kKanbenFacAreaOver});
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_EQ(screen.state().text("Label24"), "         0");
    EXPECT_EQ(screen.leave(KanbenButton::Next), std::nullopt);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 2u);
    EXPECT_TRUE(screen.leave(KanbenButton::Back).has_value());  // the other ways stay open
    screen.grid().commit(1, 2, "1", false);  // 3 ha = A passes
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 2u);
    m.KanbenFacilityName(5) = "後";
    m.KanbenFacQ(5) = 0.2;  // after the count: emptied by "次画面"
    ASSERT_TRUE(screen.leave(KanbenButton::Next).has_value());
    EXPECT_EQ(m.KanbenFacilityRows, 2);
    EXPECT_EQ(m.KanbenFacilityName(5), "");
    EXPECT_EQ(m.KanbenFacQ(5), 0.0);
}

TEST(Gteigenryo, AReductionAboveThePondVolumeIsStoppedOnCommitAndNext)
{
    Opened opened;
    ScriptedPrompt& prompt = opened.prompt;
    Gteigenryo& screen = opened.screen;
    screen.grid().commit(0, 2, "1", false);
    screen.grid().commit(0, 3, "6000", false);  // Vc 6000 m3 > V' 5000 m3
    ASSERT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message)[0].rfind("併用施設による容量低減量 Vc=6,000 m3", 0), 0u);
    EXPECT_EQ(screen.state().text("Label24"), "");
    EXPECT_EQ(screen.leave(KanbenButton::Next), std::nullopt);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 2u);
    screen.grid().commit(0, 3, "4000", false);
    EXPECT_EQ(screen.state().text("Label24"), "     1,000");
    EXPECT_TRUE(screen.leave(KanbenButton::Next).has_value());
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 2u);
}

}  // namespace
}  // namespace kelvo::gui
