// The frame the planned sediment volume's method screens share, without widgets: the main button's
// caption by route, and the item count kept within 1..4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/tools/taisa/taisa_fixture.h"
#include "tools/taisa/ptaisajokyo.h"
#include "tools/taisa/ptaisakouku.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {
namespace {

using taisatest::Opened;
using taisatest::OpenBy;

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

}  // namespace
}  // namespace kelvo::gui
