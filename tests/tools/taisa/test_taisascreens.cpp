// The planned sediment volume's screens without widgets: the method choice's buttons and routes by
// the way the tool was opened, the method screens' defaults, the main button's caption by route,
// the checks that run before anything leaves a stale screen, the print kinds saved for the
// level-area-volume screen, the item count kept within 1..4, and the schedule's area table offering
// the years 1..20 only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tools/taisa/ptaisajokyo.h"
#include "tools/taisa/ptaisakouku.h"
#include "tools/taisa/ptaisashurui.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {
namespace {

enum class Opened { LevelTable, Menu, Other };

void OpenBy(Model& m, Opened how)
{
    m.ReturnContext = how == Opened::LevelTable ? kReturnFromSedimentTool : 0;
    m.JobKind = how == Opened::Menu ? kJobTaisaTool : kJobPondChain;
    m.PrintJobKind = kPrintJobTaisa;
    m.InputCaption = "厳密解法データ入力 [池１]";
}

TEST(TaisaChoice, ButtonsCaptionAndRoutesByTheWayTheToolWasOpened)
{
    struct Case {
        Opened how;
        bool firstAndMenu;
        std::string caption;
        Route back;
    };
    const Case cases[] = {
        {Opened::LevelTable, false, "厳密解法データ入力 [池１]", Route::to(kLevelTableScreen)},
        {Opened::Menu, true, "計画堆砂量の計算", Route::menu()},
        {Opened::Other, true, "計画堆砂量の計算", Route::menu()},
    };
    for (const Case& c : cases) {
        Model m;
        OpenBy(m, c.how);
        m.ResultPrintOn = 1;
        SedimentMethodChoice choice(m);
        choice.load();
        EXPECT_EQ(choice.state().shown("Command1"), c.firstAndMenu);
        EXPECT_EQ(choice.state().shown("Command4"), c.firstAndMenu);
        // the back button reads "ﾒﾆｭｰ" outside the tool's chain, as everywhere else
        EXPECT_EQ(choice.state().text("Command20"), c.how == Opened::Other ? "ﾒﾆｭｰ" : "戻る");
        EXPECT_EQ(choice.caption(), c.caption);
        EXPECT_EQ(choice.back(), c.back);
        EXPECT_EQ(m.ResultPrintOn, c.how == Opened::LevelTable ? 2 : 1);
        EXPECT_EQ(choice.first(), Route::first(kFileDialogScreen));
        EXPECT_EQ(choice.menu(), Route::menu());
    }
}

TEST(TaisaChoice, AnUnsetMethodIsTheScheduleAndNextOpensTheChosenMethod)
{
    Model m;
    SedimentMethodChoice choice(m);
    choice.load();
    EXPECT_EQ(m.SedimentMethod, kTaisaBySchedule);
    EXPECT_TRUE(choice.state().checked("Option1"));
    EXPECT_EQ(choice.next(), Route::next(kSedimentByAreaScreen));
    choice.choose(2);
    EXPECT_FALSE(choice.state().checked("Option1"));
    EXPECT_EQ(choice.next(), Route::next(kSedimentByRemovalScreen));
    choice.choose(3);
    EXPECT_EQ(m.SedimentMethod, kTaisaByRemoval);
}

// The main button's caption: "印刷" while the result prints, else "戻る" for the level-area-volume
// screen, "次画面" in the tool's own chain, "実行" otherwise.
TEST(TaisaFrame, MainButtonCaptionByRoute)
{
    struct Case {
        Opened how;
        int16_t print;
        std::string caption;
    };
    const Case cases[] = {
        {Opened::LevelTable, 2, "戻る"}, {Opened::Menu, 2, "次画面"}, {Opened::Other, 2, "実行"},
        {Opened::LevelTable, 1, "印刷"}, {Opened::Menu, 1, "印刷"},  {Opened::Other, 0, "印刷"},
    };
    for (const Case& c : cases)
        for (int method : {1, 2}) {
            Model m;
            OpenBy(m, c.how);
            m.ResultPrintOn = c.print;
            ScriptedPrompt prompt;
            std::string caption;
            bool firstShown = false;
            if (method == 1) {
                SedimentSchedule s(m, prompt);
                s.load();
                caption = s.state().text("Command21");
                firstShown = s.state().shown("Command1");
            } else {
                SedimentRemoval s(m, prompt);
                s.load();
                caption = s.state().text("Command21");
                firstShown = s.state().shown("Command1");
            }
            EXPECT_EQ(caption, c.caption) << "method " << method << " print " << c.print;
            EXPECT_EQ(firstShown, c.how != Opened::LevelTable);
            EXPECT_EQ(m.ResultPrintOn, c.print == 0 ? 1 : c.print);
        }
}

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

// Decision: the item count stays within 1..4. Enter with a refused count makes it 1, and leaving
// the field never stores a refused one.
TEST(TaisaCount, EnterWithARefusedCountMakesItOneAndNothingElseStoresIt)
{
    Model m;
    m.SedimentItemCount = 3;
    ScriptedPrompt prompt;
    SedimentRemoval s(m, prompt);
    s.load();
    FieldRows rows = s.fields();
    const FieldRow* count = FindField(rows, "Text1");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->rule.refusal(7, NumericRule::Occasion::Leave), kTaisaCountMessage);
    EXPECT_EQ(m.SedimentItemCount, 3);
    EXPECT_EQ(count->rule.refusal(7, NumericRule::Occasion::Enter), kTaisaCountMessage);
    EXPECT_EQ(m.SedimentItemCount, 1);
    EXPECT_EQ(s.takeCountText(), " 1");
    EXPECT_FALSE(s.state().shown("Text5_1"));
    EXPECT_FALSE(count->rule.beepOnRefusal());
    EXPECT_EQ(count->rule.refusal(4, NumericRule::Occasion::Enter), std::nullopt);
}

TEST(TaisaRemoval, LoadShowsTheVolumesAndTheTotals)
{
    Model m;
    m.AreaFormatWide = "##0.0000";
    m.SedimentMethod = 2;
    m.SedimentItemCount = 1;
    m.TaisaArea(1, 1) = 2.5;
    ScriptedPrompt prompt;
    SedimentRemoval s(m, prompt);
    s.load();
    EXPECT_EQ(m.SedimentYears, 5);
    EXPECT_EQ(s.state().text("Label13"), "      727");
    EXPECT_EQ(s.state().text("Label22"), "      727  ");
    EXPECT_EQ(s.state().text("Label24"), "  2.5000  ");
    EXPECT_EQ(s.state().text("Label14"), "");
    EXPECT_FALSE(s.state().shown("Text3_1"));
    EXPECT_EQ(m.TaisaPlanVolume, 727);
}

TEST(TaisaRemoval, CalculateRefusesInTheOrderOfItsChecks)
{
    Model m;
    m.SedimentItemCount = 2;
    ScriptedPrompt prompt;
    SedimentRemoval s(m, prompt);
    s.load();
    m.SedimentYears = 51;
    m.TaisaUnitVolume(2) = 10000;
    EXPECT_FALSE(s.calculate());
    EXPECT_EQ(prompt.events.back().text, kTaisaYearsMessage);
    m.SedimentYears = 50;
    EXPECT_FALSE(s.calculate());
    EXPECT_EQ(prompt.events.back().text, kTaisaUnitVolumeMessage);
    m.TaisaUnitVolume(2) = 9999.999;
    EXPECT_FALSE(s.calculate());
    EXPECT_EQ(prompt.events.back().text, kTaisaAreaMessage);
    m.TaisaArea(1, 1) = m.TaisaArea(2, 1) = 1;
    EXPECT_TRUE(s.calculate());
}

// For the level-area-volume screen the print kinds are saved before the preview and the way
// leads back to it; the removal screen previews only with the large preview window.
TEST(TaisaRemoval, BackToTheLevelTableWithTheReportPreviewedOnlyInTheLargeWindow)
{
    for (int16_t scale : {kPreviewScaleWindow, kPreviewScaleSmall}) {
        Model m;
        OpenBy(m, Opened::LevelTable);
        m.PrintJobKind = 1, m.PrintJobSubKind = 1;
        m.ResultPrintOn = 1;
        m.PreviewScale = scale;
        m.SedimentItemCount = 1;
        m.TaisaArea(1, 1) = 1;
        ScriptedPrompt prompt;
        int previews = 0;
        SedimentRemoval s(m, prompt, [&](const ReportJob& job) {
            TakeReportJob(m, job);
            ++previews;
            EXPECT_EQ(m.PrintJobKind, kPrintJobTaisa);
        });
        s.load();
        m.PreviewScale = scale;  // the printer settings file may have set it
        EXPECT_EQ(s.leaveMain(), Route::to(kLevelTableScreen));
        EXPECT_EQ(previews, scale == kPreviewScaleWindow ? 1 : 0);
        if (scale == kPreviewScaleWindow) {
            EXPECT_EQ(m.PrintJobKindSaved, 1);
        }
        EXPECT_EQ(TaisaMethodResult(m), 291);  // 150 · 1 · 1.9375 = 290.625
        EXPECT_EQ(m.HeadingNumber, 0);
    }
}

}  // namespace
}  // namespace kelvo::gui
