// The per-pond menu walked on screen with a pond whose result file its reader refuses:
// "ハイドロ出力" says the reader's message once and the menu stays, no result screen opening.
#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "chains/pondchains.h"
#include "core/model/model.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/files/resultdamage.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

TEST(ResultRefusalWalk, TheHydrographOutputOfARefusedResultFileIsSaidAndTheMenuStays)
{
    for (const fixture::ResultDamage& d : fixture::ResultDamages()) {
        SCOPED_TRACE(d.name);
        fixture::TempFolder folder;
        Model m;
        fixture::CalculateOneStage(m, folder, 2);
        ASSERT_TRUE(fixture::DamageResultFile(m, 1, 2, d));
        m.CurStage = m.SelStage = 1;
        m.CurPond = 2;
        chainwalk::PondChainWalk walk(m);
        std::vector<std::string> said;
        walk.steps[kPondMenuScreen] = [&](ScreenHarness& drive, int) {
            drive.click("Command2");  // ハイドロ出力
            said = walk.messages();
            // the menu as the refusal leaves it (KELVO_SCREEN_SHOTS keeps its picture)
            EXPECT_EQ(drive.layoutFaults(), std::vector<std::string>{});
            drive.click("Command4");  // Cancel
        };
        EXPECT_EQ(walk.run(PondMenuChain()), Route::done());
        EXPECT_EQ(walk.seen(), std::vector<std::string>{kPondMenuScreen});
        EXPECT_EQ(said, std::vector<std::string>{"1段目②の計算結果は現在のデータと合わないため読み込めません" + d.place +
                                                 "。再計算してください。"});
        EXPECT_EQ(walk.prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    }
}

}  // namespace
}  // namespace kelvo::gui
