// The schedule method's screen Ptaisakouku without widgets: its defaults and first calculation at the
// load, the removal years beyond the table taken as 20, the area table offering the years 1..20
// only, the checks that run before the main button leaves a stale screen, and the checks of
// "計算実行" in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/tools/taisa/taisa_fixture.h"
#include "tools/taisa/ptaisakouku.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {
namespace {

using taisatest::Opened;
using taisatest::OpenBy;

TEST(TaisaSchedule, LoadAppliesTheDefaultsAndCalculates)
{
    Model m;
    m.TaisaAreaName(2) = "宅地";
    m.TaisaUnitVolume(3) = 80;
    ScriptedPrompt prompt;
    SedimentSchedule s(m, prompt);
    s.load();
    EXPECT_EQ(m.SedimentItemCount, 4);
    EXPECT_EQ(m.SedimentYears, 5);
    EXPECT_EQ(m.SedimentDevYears, 1);
    EXPECT_EQ(m.TaisaAreaName(1), "開発地");
    EXPECT_EQ(m.TaisaAreaName(2), "宅地");
    EXPECT_EQ(m.TaisaAreaName(4), "その他");
    EXPECT_EQ(m.TaisaUnitVolume(3), 80);
    EXPECT_EQ(m.TaisaUnitVolume(4), 150);
    EXPECT_FALSE(s.frame().fresh());
    EXPECT_EQ(s.state().text("Label21_1"), "宅地");
    EXPECT_EQ(s.fbCell(0, 1), "年間");
    EXPECT_EQ(s.fbCell(0, 10), "累計");
    EXPECT_EQ(s.fbCell(5, 9), "     0 ");
    EXPECT_EQ(s.fbCell(6, 9), "");
    EXPECT_EQ(s.faCols(), 5);
    EXPECT_TRUE(prompt.events.empty());
}

TEST(TaisaSchedule, TheRemovalYearsBeyondTheTableAreTakenAsTwenty)
{
    Model m;
    m.SedimentItemCount = 1;
    m.SedimentYears = 30;
    ScriptedPrompt prompt;
    SedimentSchedule s(m, prompt);
    s.load();
    EXPECT_EQ(m.SedimentYears, kTaisaScheduleYears);
    EXPECT_EQ(s.fbCell(20, 0), "20");
}

TEST(TaisaSchedule, AreaTableOffersTheYearsOneToTwentyAndCountsThem)
{
    Model m;
    m.AreaFormatWide = "##0.0000";
    m.SedimentItemCount = 2;
    ScriptedPrompt prompt;
    SedimentSchedule s(m, prompt);
    s.load();
    EXPECT_EQ(s.faCommit(0, 1, "1.5", true), (std::pair<int, int>{0, 2}));
    EXPECT_EQ(s.faCell(0, 1), "         1.5000");
    EXPECT_EQ(m.SedimentYears, 1);
    EXPECT_EQ(s.faCommit(0, 2, "0", true), (std::pair<int, int>{1, 1}));
    EXPECT_EQ(s.faCommit(19, 2, "2", true), std::nullopt);  // the last cell of year 20 stays
    EXPECT_FALSE(s.faEditable(20, 1));
    EXPECT_FALSE(s.faEditable(0, 3));
    EXPECT_FALSE(s.faEditable(0, 0));
    EXPECT_EQ(s.faCommit(20, 1, "9", true), std::nullopt);
    EXPECT_EQ(m.TaisaArea(1, 21), 0);
    EXPECT_EQ(m.SedimentYears, 1);  // year 2 is empty
    EXPECT_EQ(m.ToolEditedSinceResult, 1);
}

// Decision: only accepted inputs leave. A stale screen runs the checks of "計算実行" before it
// leaves, and stays on a refusal.
TEST(TaisaSchedule, TheMainButtonChecksAStaleScreenAndStaysOnARefusal)
{
    Model m;
    OpenBy(m, Opened::Menu);
    m.SedimentItemCount = 1;
    ScriptedPrompt prompt;
    SedimentSchedule s(m, prompt);
    s.load();
    m.TaisaUnitVolume(1) = 0;  // a Vt the field would refuse, as a data file may carry it
    s.faCommit(0, 1, "1", false);
    EXPECT_EQ(s.leaveMain(), std::nullopt);
    ASSERT_FALSE(prompt.events.empty());
    EXPECT_EQ(prompt.events.back().text, kTaisaUnitVolumeMessage);

    m.TaisaUnitVolume(1) = 150;
    s.faCommit(1, 1, "2", false);
    m.ResultPrintOn = 2;
    EXPECT_EQ(s.leaveMain(), Route::next(kSaveStepScreen));
    EXPECT_EQ(m.TaisaPlanVolume, 450);  // 150 + 300 after NK 1
    EXPECT_EQ(m.ToolEditedSinceResult, 0);
}

TEST(TaisaSchedule, CalculateRefusesInTheOrderOfItsChecks)
{
    Model m;
    ScriptedPrompt prompt;
    SedimentSchedule s(m, prompt);
    s.load();
    m.SedimentYears = 0;
    m.SedimentDevYears = 0;
    EXPECT_FALSE(s.calculate());
    EXPECT_EQ(prompt.events.back().text, kTaisaNoAreaMessage);
    m.SedimentYears = 2;
    EXPECT_FALSE(s.calculate());
    EXPECT_EQ(prompt.events.back().text, kTaisaDevYearsMessage);
    m.SedimentDevYears = 50;
    EXPECT_TRUE(s.calculate());
    EXPECT_TRUE(s.frame().fresh());
}

}  // namespace
}  // namespace kelvo::gui
