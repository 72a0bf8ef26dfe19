// The pond chain's start screen's window over its controller: its wiring and layout, the focus
// after the title and after new input, and the layout outside the last stage and in a tool's chain.
#include "app/chain/zinput.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/chain/zinputform.h"
#include "core/files/optionfile.h"
#include "core/files/projectwrite.h"
#include "core/model/modelalloc.h"
#include "tests/app/chain/zinput_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using zinputtest::PondChain;

TEST(ZInputForm, WiringAndLayout)
{
    ScreenHarness h;
    PondChain(h.m);
    h.m.StandardsChosen = 1;
    h.m.PondName(1, 1) = "調節池";
    ScriptedFileChooser files;
    std::vector<Route> left;
    ZInputForm form(h.m, h.prompt, files, ScreenExit([&](const Route& r) { left.push_back(r); }));
    h.open(form);
    EXPECT_EQ(h.text("Text4"), "調節池");
    EXPECT_EQ(h.text("Label7"), "全体のタイトル");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});

    h.type("Text4", QStringLiteral("新しい池"));
    EXPECT_EQ(h.m.PondName(1, 1), "新しい池");
    h.click("Option14");
    EXPECT_EQ(h.m.RunoffMethod, kRunoffTriangular);
    h.click("Option1");
    EXPECT_TRUE(h.shown("Frame14"));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Option3");  // Mie: the triangular button greys
    EXPECT_FALSE(h.enabled("Option14"));
    h.answerNext(true);  // the pond's data erased
    h.click("Command7");
    EXPECT_EQ(h.prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>{kZInputNewInputQuestion});
    EXPECT_EQ(h.text("Text4"), "");
    h.click("Command21");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], Route::next("Sekkeishurui"));
}

// Leaving the title box, however the user leaves it, takes the focus on to the office name where
// it shows, else to "次へ".
TEST(ZInputForm, LeavingTheTitleGoesOnToTheOfficeNameOrNext)
{
    enum class Way { Tab, BackTab, Click };
    struct Case {
        const char* what;
        float stages;  // 1: the last stage's pond, the office name shows (2: hidden, options grey)
        Way way;
        const char* to;
    };
    const Case cases[] = {
        {"Tab, office shown", 1, Way::Tab, "Text5"},
        {"Shift+Tab, office shown", 1, Way::BackTab, "Text5"},
        {"click on an option, office shown", 1, Way::Click, "Text5"},
        {"Tab, office hidden", 2, Way::Tab, "Command21"},
        {"Shift+Tab, office hidden", 2, Way::BackTab, "Command21"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ScreenHarness h;
        PondChain(h.m, k.stages);
        h.m.StandardsChosen = 1;
        ScriptedFileChooser files;
        ZInputForm form(h.m, h.prompt, files, ScreenExit());
        h.open(form);
        if (h.enabled("Option1")) h.click("Option1");
        h.type("Text4", QStringLiteral("池"));
        ASSERT_EQ(h.focused(), "Text4");
        switch (k.way) {
        case Way::Tab: h.leave(); break;
        case Way::BackTab: h.pressKey(Qt::Key_Backtab, {}, Qt::ShiftModifier); break;
        case Way::Click: h.click("Option2"); break;
        }
        h.settle();
        EXPECT_EQ(h.focused(), k.to);
        EXPECT_EQ(h.m.PondName(1, 1), "池");
    }
}

// "新規入力" sends the focus to the title once; from then on it stays where the user puts it: the
// refresh after every typed character does not pull it back to the title, so the office name gets
// what is typed there and its own Ctrl+A, Backspace empty the office name alone.
TEST(ZInputForm, AfterNewInputTheFocusStaysWhereTheUserPutsIt)
{
    ScreenHarness h;
    PondChain(h.m);
    ScriptedFileChooser files;
    ZInputForm form(h.m, h.prompt, files, ScreenExit());
    h.open(form);
    h.click("Command7");
    ASSERT_EQ(h.focused(), "Text4");
    for (const QChar c : QStringLiteral("題名")) h.pressKey(Qt::Key_unknown, QString(c));
    ASSERT_EQ(h.text("Text4"), "題名");

    h.click("Text5");
    EXPECT_EQ(h.focused(), "Text5");
    for (const QChar c : QStringLiteral("事業所")) {
        h.pressKey(Qt::Key_unknown, QString(c));
        EXPECT_EQ(h.focused(), "Text5");
    }
    EXPECT_EQ(h.text("Text5"), "事業所");
    h.pressKey(Qt::Key_A, {}, Qt::ControlModifier);
    h.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(h.text("Text5"), "");
    EXPECT_EQ(h.text("Text4"), "題名");
    EXPECT_EQ(ChainTitle(h.m, kPrintJobMainReport), "題名");
    EXPECT_EQ(ChainOffice(h.m, kPrintJobMainReport), "");
}

TEST(ZInputForm, LayoutOutsideTheLastStageAndInAToolWorkflow)
{
    for (int state = 0; state < 2; ++state) {
        ScreenHarness h;
        PondChain(h.m, state == 0 ? 2 : 1);
        if (state == 1) h.m.PrintJobKind = kPrintJobKanben;
        ScriptedFileChooser files;
        ZInputForm form(h.m, h.prompt, files, ScreenExit());
        h.open(form);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << state;
        EXPECT_EQ(h.shown("Text5"), state == 1);
        EXPECT_EQ(h.enabled("Option5"), state == 1);
    }
}

}  // namespace
}  // namespace kelvo::gui
