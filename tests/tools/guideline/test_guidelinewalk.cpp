// The guideline pond volume walked through its registered screens from the tools menu's chain: the
// start screen's new data under the prefectural guideline, the guideline screen (its inputs typed,
// Enter in B1 calculating), the print step back once and on, the save step back once, then the file
// saved, which reads back what was entered.
#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "app/chain/startscreens.h"
#include "app/chain/toolfilesaving.h"
#include "chains/pondchains.h"
#include "core/files/toolblocks.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/guideline/gkaninp2.h"

namespace kelvo::gui {
namespace {

// Types the worked pond's areas, heights and widths over the defaults (the focus stays in B1).
void TypeWorkedPond(ScreenHarness& h)
{
    const char* typed[][2] = {{"Text1", "3"},   {"Text2", "0.8"}, {"Text3", "0.2"}, {"Text9", "2.5"},
                              {"Text10", "0.5"}, {"Text12", "3"},  {"Text15", "4"}};
    for (const auto& [field, text] : typed) h.type(field, QString::fromUtf8(text));
}

TEST(GuidelineWalk, StartScreenGuidelinePrintStepAndSaveStepWithTheFileReadBack)
{
    fixture::TempFolder folder;
    Model m;
    m.DataFolder = folder / "data";
    m.PrintJobKind = kPrintJobKanben;
    const std::string path = folder / "guideline.dat";

    chainwalk::PondChainWalk walk(m);
    ToolFileWriters writers;
    chainwalk::RegisterToolChain(walk, m, writers);
    walk.steps[kFileDialogScreen] = [](ScreenHarness& h, int) {
        h.click("Command7");  // 新規入力
        h.click("Option1");   // the prefectural guideline
        h.type("Text4", QStringLiteral("指導要綱の調整池"));
        h.click("Command21");
    };
    std::string shownVolume;
    walk.steps[kKanbenShizuokaScreen] = [&shownVolume](ScreenHarness& h, int visit) {
        EXPECT_FALSE(h.shown("Command1"));
        EXPECT_FALSE(h.shown("Command4"));
        if (visit == 1) {
            // the opening calculation of new data stops at A1 without a word; the user types the pond
            TypeWorkedPond(h);
            h.pressEnter();  // Enter in B1: calculated, on to "次画面"
            EXPECT_EQ(h.focused(), "Command21");
        }
        shownVolume = h.text(kGuideVolumeLabel);
        h.click("Command21");
    };
    walk.steps[kSimplifiedMenuScreen] = chainwalk::BackOnceThenOn([](ScreenHarness& h, int visit) {
        EXPECT_FALSE(h.shown("Command3"));
        EXPECT_FALSE(h.shown("Command4"));
        if (visit == 1) return;
        h.click("Option2");  // no report: the save step follows at once
    });
    walk.steps[kSaveStepScreen] = [&walk, path](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command20");  // back to the print step
            return;
        }
        walk.files.answers.push_back(path);
        h.click("Command6");
        h.click("Command21");
    };
    const Route end = walk.run(KanbenToolChain());

    EXPECT_EQ(walk.seen(),
              (std::vector<std::string>{kFileDialogScreen, kKanbenShizuokaScreen, kSimplifiedMenuScreen,
                                        kKanbenShizuokaScreen, kSimplifiedMenuScreen, kSaveStepScreen,
                                        kSimplifiedMenuScreen, kSaveStepScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});  // nothing told before the user calculated
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(shownVolume, "      2784");
    EXPECT_EQ(m.RoughVolume, 2784);

    Model back;
    ScriptedPrompt quiet;
    ASSERT_TRUE(ToolRecordLoad(back, ToolRecord::Kanbn, path, quiet));
    const KanbenTool& a = m;
    const KanbenTool& b = back;
    EXPECT_EQ(back.KanbenStd, kKanbenStdShizuoka);
    EXPECT_EQ(back.KanbenFormulaForm, m.KanbenFormulaForm);
    EXPECT_EQ(b.KanbenTitle, "指導要綱の調整池");
    EXPECT_EQ(b.KanbenAreaInside, 3.0);
    EXPECT_EQ(b.KanbenAreaOutside, 0.8);
    EXPECT_EQ(b.KanbenAreaDirect, 0.2);
    EXPECT_EQ(b.KanbenCoefF1, 0.9f);
    EXPECT_EQ(b.KanbenCoefF2, 0.6f);
    EXPECT_EQ(b.KanbenA50, 697.7);
    EXPECT_EQ(b.KanbenB1y, -0.841);
    EXPECT_EQ(b.KanbenN1y, 2.0f);
    EXPECT_EQ(b.KanbenM100, 2.0f);
    EXPECT_EQ(b.KanbenGuideTi, 30.0f);
    EXPECT_EQ(b.KanbenTiUnit, a.KanbenTiUnit);
    EXPECT_EQ(b.KanbenHeadH, 2.5f);
    EXPECT_EQ(b.KanbenOverflowHh, 0.5f);
    EXPECT_EQ(b.KanbenSpillB0, 3.0f);
    EXPECT_EQ(b.KanbenSpillB1, 4.0f);
    EXPECT_EQ(b.KanbenArea, a.KanbenArea);
    EXPECT_EQ(b.KanbenQc, a.KanbenQc);
}

}  // namespace
}  // namespace kelvo::gui
