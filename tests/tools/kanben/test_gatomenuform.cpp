// The simplified method's print step window: laid out well with the results printed and not, the
// exit button's caption following the choice, the cover-date button writing the settings file and
// the ways out.
#include <gtest/gtest.h>

#include <QComboBox>

#include <string>
#include <vector>

#include "core/files/printersettings.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/kanben/gatomenuform.h"

namespace kelvo::gui {
namespace {

// The screen is checked in its printing state first, then after Option2, since the frames that
// disappear change the layout. Kind 1 and site 1 are set because the way back at the end depends
// on them.
TEST(PrintStepForm, LaidOutPrintingAndNotAndTheCoverDateStored)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    h.m.DataFolder = folder / "data";
    h.m.ToolCaption = "簡便法による洪水調節容量計算 [新規]";
    h.m.KanbenKind = 1;
    h.m.KanbenSite = 1;
    std::vector<Route> left;
    // The printer names are passed in, so the result does not hang on the machine's printers. The
    // preselected one is second in the list, which tells it apart from a combo box simply showing
    // its first entry.
    PrintStepMenu menu(h.m, h.prompt, {}, {"プリンタA", "プリンタB"}, "プリンタB");
    PrintStepForm form(menu, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(h.text("Command21"), "印刷");
    EXPECT_EQ(h.text("Command1"), "表紙の日付あり");
    EXPECT_TRUE(h.shown("Frame15"));
    EXPECT_FALSE(h.shown("Option7"));
    EXPECT_EQ(h.find<QComboBox>("Combo1").currentText().toStdString(), "プリンタB");
    EXPECT_EQ(h.focused(), "Combo1");

    h.click("Option2");
    EXPECT_EQ(h.text("Command21"), "次画面");
    EXPECT_FALSE(h.shown("Frame15"));
    EXPECT_FALSE(h.shown("Frame14"));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});

    // Picked before the date button, so the orientation is already 2 when that button writes the
    // file.
    h.click("Option4");  // 横
    h.click("Command1");
    EXPECT_EQ(h.text("Command1"), "表紙の日付なし");
    // A fresh model, so the 2s below can only come from the file and not from the screen's own
    // model.
    Model stored;
    PrinterSettingsRead(stored, h.m.DataFolder);
    EXPECT_EQ(stored.CoverDateFlag, 2);
    EXPECT_EQ(stored.PaperOrientation, 2);

    h.click("Command20");
    EXPECT_EQ(left, std::vector<Route>{Route::back("Gkaninp")});
}

TEST(PrintStepForm, StartNumberRefusesZeroOnEnter)
{
    ScreenHarness h;
    PrintStepMenu menu(h.m, h.prompt, {}, {"プリンタA"}, "プリンタA");
    PrintStepForm form(menu, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    h.type("Text3", "0");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"ﾍﾟｰｼﾞ開始番号は\r\n0より大きい正の数値を入力のこと"});
    EXPECT_EQ(h.focused(), "Text3");
    // A fraction is accepted and stored whole: 3.5 becomes 4, where cutting it off would give 3.
    // Only an accepted number lets Enter move on to Text4.
    h.type("Text3", "3.5");
    h.pressEnter();
    EXPECT_EQ(h.m.PageNumberStart, 4);
    EXPECT_EQ(h.focused(), "Text4");
}

}  // namespace
}  // namespace kelvo::gui
