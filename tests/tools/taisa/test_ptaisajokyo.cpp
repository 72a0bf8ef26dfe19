// The removal method's screen Ptaisajokyo without widgets: its volumes and totals at the load, the
// checks of "計算実行" in their order, and the print kinds saved for the level-area-volume screen,
// the report previewed only in the large preview window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/tools/taisa/taisa_fixture.h"
#include "tools/taisa/ptaisajokyo.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {
namespace {

using taisatest::Opened;
using taisatest::OpenBy;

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
// leads back to it; from the tools menu it goes on to the save step. Either way the tool names its
// own report, whatever job the model holds, and the removal screen previews only with the large
// preview window.
TEST(TaisaRemoval, TheReportPreviewedOnlyInTheLargeWindowThenBackToTheLevelTableOrOnToTheSaveStep)
{
    for (const Opened how : {Opened::LevelTable, Opened::Menu})
        for (int16_t scale : {kPreviewScaleWindow, kPreviewScaleSmall}) {
            const bool levelTable = how == Opened::LevelTable;
            Model m;
            OpenBy(m, how);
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
                EXPECT_EQ(job, (ReportJob{kPrintJobTaisa, kPrintSubTaisa, levelTable}));
            });
            s.load();
            m.PreviewScale = scale;  // the printer settings file may have set it
            EXPECT_EQ(s.leaveMain(), levelTable ? Route::to(kLevelTableScreen) : Route::next(kSaveStepScreen));
            EXPECT_EQ(previews, scale == kPreviewScaleWindow ? 1 : 0);
            if (scale == kPreviewScaleWindow) {
                EXPECT_EQ(m.PrintJobKind, kPrintJobTaisa);
                EXPECT_EQ(m.PrintJobKindSaved, levelTable ? 1 : 0);
            }
            EXPECT_EQ(TaisaMethodResult(m), 291);  // 150 · 1 · 1.9375 = 290.625
            EXPECT_EQ(m.HeadingNumber, 0);
        }
}

}  // namespace
}  // namespace kelvo::gui
