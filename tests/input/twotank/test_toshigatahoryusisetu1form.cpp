// The inflow-tank outlet sheet's window over its controller: the layout in its states (a new tank,
// the individual-input sheet open on each kind the sheet offers); an orifice entered through the
// grid's own cells and kind list, left by "次画面", which says the regulating pond's sheet is not
// there yet and changes nothing; a refused kind; a numeric cell refusing a text that is not a
// number; the row commands with their limits.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/seams/filechooser.h"
#include "gui/captionlabel.h"
#include "gui/flexgrid.h"
#include "gui/headless/gridcellrule.h"
#include "gui/headless/route.h"
#include "gui/scrollpicture.h"
#include "input/twotank/toshigatahoryusisetu1.h"
#include "input/twotank/toshigatahoryusisetu1form.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/input/twotank/twotankwindow_fixture.h"

namespace kelvo::gui {
namespace {


void TwoTankPond(Model& m)
{
    fixture::EnteredPond(m, 1, 9);
    m.WeirCrest(1, 1) = 10.5f;
}

// The sheet's window over pond (1, 1) of TwoTankPond that `adjust` changes.
struct SheetWindow : twotankwindow::Window<TankOutletSheet, TankOutletSheetForm> {
    explicit SheetWindow(const std::function<void(Model&)>& adjust = {},
                         const std::function<void(TankOutletSheetForm&)>& beforeOpen = {})
        : Window([&adjust](Model& m) {
              TwoTankPond(m);
              if (adjust) adjust(m);
          }, beforeOpen)
    {
    }
};

TEST(TankOutletSheetWindow, LaysOutWholeForEveryKindItOffers)
{
    SheetWindow w([](Model& m) {
        m.OrificeRaiseRule = 1;
        m.MieFlowFormula = 1;
    });
    ScreenHarness& h = w.h;
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(h.text("Label1"), "２槽式洪水調節池の流入槽､調節池の放流施設諸元の入力");
    EXPECT_FALSE(h.shown("Frame3"));
    auto& grid = h.find<FlexGrid>("fa");
    EXPECT_EQ(grid.TextMatrix(4, 3).toStdString(), "越流堰");
    EXPECT_EQ(grid.TextMatrix(5, 2).toStdString(), "槽HWL");
    h.click("Command7");
    EXPECT_TRUE(h.shown("Frame3"));
    struct Case { int row; int16_t kind; };
    for (const Case c : {Case{3, 0}, Case{3, 1}, Case{3, 2}, Case{5, 8}, Case{5, 7}}) {
        const int slot = c.row == 5 ? kTankHwlSlot : 1;
        h.m.TankOutletKind(1, 1, slot, 1) = c.kind;
        ClickCell(grid, c.row, 1);
        const TankKindFrame& f = TankKindFrames()[static_cast<std::size_t>(*TankKindPosition(c.kind))];
        EXPECT_TRUE(h.shown(f.name)) << c.kind;
        // the sketch area shows the facility's page and names its kind on hover
        EXPECT_EQ(h.find<ScrollPicture>("Printer1").toolTip().toStdString(), TankKindCaption(c.kind));
        EXPECT_FALSE(h.find<ScrollPicture>("Printer1").image().isNull()) << c.kind;
        // 頁コピー puts the page on the clipboard
        QApplication::clipboard()->clear();
        h.click("CopyPage");
        EXPECT_FALSE(QApplication::clipboard()->image().isNull()) << c.kind;
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "kind " << c.kind;
    }
}

// Tab through the window: from the facility count into the shown panel's first box, and from the
// panel's last box to the circular-orifice options, then the chain's buttons, for every panel the
// sheet offers, whichever option is chosen.
TEST(TankOutletSheetWindow, TabRunsThroughThePanelToTheOptionsAndTheButtons)
{
    struct Case {
        int row;
        int16_t kind;
        const char* first;  // the panel's first and last boxes
        const char* last;
    };
    const Case cases[] = {{3, kOutletRaisedOrifice, "Text60", "Text66"}, {3, kOutletRectOrifice, "Text7", "Text12"},
                          {3, kOutletCircOrifice, "Text13", "Text17"}, {5, kOutletRectWeir, "Text1", "Text5"},
                          {5, kOutletTrapWeir, "Text24", "Text29"}};
    for (const int16_t calc : {int16_t(1), int16_t(2)}) {
        SheetWindow w([calc](Model& m) {
            m.OrificeRaiseRule = 1;
            m.CircularOrificeCalc = calc;
        });
        ScreenHarness& h = w.h;
        h.click("Command7");
        auto& grid = h.find<FlexGrid>("fa");
        for (const Case& c : cases) {
            h.m.TankOutletKind(1, 1, c.row == 5 ? kTankHwlSlot : 1, 1) = c.kind;
            ClickCell(grid, c.row, 1);
            h.find<QComboBox>("Combo3").setFocus();
            ScreenHarness::settle();
            h.leave();
            EXPECT_EQ(h.focused(), c.first) << c.kind;
            h.find<QWidget>(c.last).setFocus();
            ScreenHarness::settle();
            std::vector<std::string> after;
            for (int i = 0; i < 5; ++i) {
                h.leave();
                after.push_back(h.focused());
            }
            // the options are one group: Tab enters it once, on either button
            EXPECT_TRUE(after[0] == "Option31" || after[0] == "Option32") << after[0];
            after.erase(after.begin());
            EXPECT_EQ(after, (std::vector<std::string>{"Command21", "Command20", "Command4", "Command1"}))
                << "kind " << c.kind << ", circular orifices computed as " << calc;
        }
    }
}

TEST(TankOutletSheetWindow, AnOrificeEnteredInTheGridAndTheRegulatingSheetNotThereYet)
{
    // the chain's screens as registered now: the regulating pond's sheet is not among them
    SheetWindow w({}, [](TankOutletSheetForm& form) {
        form.form().setRouteCheck([](const std::string& screen) { return screen != kTankRegulatingSheetScreen; });
    });
    ScreenHarness& h = w.h;
    const std::vector<Route>& routes = w.routes;
    auto& grid = h.find<FlexGrid>("fa");
    EditCell(grid, 3, 1, "9.8");
    EditCell(grid, 3, 4, "0.4");
    EditCell(grid, 3, 5, "0.3");
    EditCell(grid, 5, 1, "11.2");
    EXPECT_EQ(h.m.TankOutletSill(1, 1, 1, 1), 9.8);
    EXPECT_EQ(h.m.TankOutletBL(1, 1, 1, 1), 0.4f);
    EXPECT_EQ(grid.TextMatrix(3, 4).toStdString(), " 0.400");
    EXPECT_EQ(h.m.TankOutletSill(1, 1, 11, 1), 11.2);

    // a weir at position 1 is refused and the kind stays
    EditCell(grid, 3, 3, "矩形堰(槽HWLのみ)");
    EXPECT_EQ(h.m.TankOutletKind(1, 1, 1, 1), kOutletRectOrifice);
    EXPECT_EQ(h.messages().back(), "選択できません\r\n矩形堰･台形堰以外を選択");

    // "次画面" leads nowhere yet: it says so and leaves the tables as they are
    h.m.TankOutletLenN(1, 1, 1, 1) = 3.0f;
    h.click("Command21");
    EXPECT_EQ(h.messages().back(), kScreenNotAvailableMessage);
    EXPECT_TRUE(routes.empty());
    EXPECT_EQ(h.m.TankOutletLenN(1, 1, 1, 1), 3.0f);

    h.click("Command20");
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0], Route::back(kTwoTankPondScreen));
}

// A text typed into a numeric cell and ended by Return goes through the cell's rule: one that is not
// a number is refused with a beep and the cell's name, and the cell and its value stay as they were.
TEST(TankOutletSheetWindow, ANumericCellRefusesATextThatIsNotANumber)
{
    struct Case {
        const char* typed;
        int col;
        const char* cell;  // the refusal names the cell; nullptr: accepted
        double stored;     // the value behind the cell afterwards
    };
    const Case cases[] = {
        {"0.45", 4, nullptr, 0.45},
        {"abc", 4, "No.1 ｵﾘﾌｨｽ呑口断面幅", 0.4},
        {"0.3.4", 4, "No.1 ｵﾘﾌｨｽ呑口断面幅", 0.4},
        {"12abc", 4, "No.1 ｵﾘﾌｨｽ呑口断面幅", 0.4},
        {"9.x", 1, "No.1 敷高(m)", 9.8},
        {"11.4", 1, nullptr, 11.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SheetWindow w;
        ScreenHarness& h = w.h;
        auto& grid = h.find<FlexGrid>("fa");
        EditCell(grid, 3, 1, "9.8");
        EditCell(grid, 3, 4, "0.4");
        const auto stored = [&] {
            return c.col == 1 ? h.m.TankOutletSill(1, 1, 1, 1) : static_cast<double>(h.m.TankOutletBL(1, 1, 1, 1));
        };
        ASSERT_DOUBLE_EQ(stored(), c.col == 1 ? 9.8 : static_cast<double>(0.4f));
        const QString shown = grid.TextMatrix(3, c.col);
        grid.setFocus();
        ScreenHarness::settle();
        grid.setRow(3);
        grid.setCol(c.col);
        for (const char* k = c.typed; *k; ++k) h.pressKey(static_cast<Qt::Key>(*k), QString(QChar(*k)));
        h.pressEnter();
        ScreenHarness::settle();
        EXPECT_DOUBLE_EQ(stored(), c.col == 1 ? c.stored : static_cast<double>(static_cast<float>(c.stored)));
        if (c.cell) {
            ASSERT_EQ(h.messages().size(), 1u);
            EXPECT_EQ(h.messages()[0], std::string(c.cell) + "\r\n" + std::string(kGridNotNumberMessage));
            EXPECT_EQ(h.beeps(), 1);
            EXPECT_EQ(grid.TextMatrix(3, c.col), shown);
        } else {
            EXPECT_EQ(h.messages(), std::vector<std::string>{});
            EXPECT_EQ(h.beeps(), 0);
        }
    }
}

TEST(TankOutletSheetWindow, PanelBoxesStoreWithinTheKeptRangeAndAVisitRoundsNothing)
{
    struct Case {
        const char* what;
        const char* box;
        const char* typed;  // nullptr: only visited
        // the orifice's width afterwards (m): a refused value is not stored, as in every box of the
        // sheets, and the message says why; the row is not redrawn with it
        float bl;
        double c1;          // its C1 afterwards
        std::string message;
    };
    const Case cases[] = {
        {"a width", "Text9", "0.45", 0.45f, 0.61234, ""},
        {"a width above 10", "Text9", "12", 0.3f, 0.61234, "0＜呑口幅BL(m)≦10の範囲の数値を入力のこと"},
        {"C1 only visited", "Text11", nullptr, 0.3f, 0.61234, ""},
        {"C1 below 0.3", "Text11", "0.2", 0.3f, 0.61234, "0.3≦オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetWindow w([](Model& m) {
            m.TankOutletKind(1, 1, 1, 1) = kOutletRectOrifice;
            m.TankOutletBL(1, 1, 1, 1) = 0.3f;
            m.TankOutletC1(1, 1, 1, 1) = 0.61234;
        });
        ScreenHarness& h = w.h;
        h.click("Command7");
        if (c.typed) h.type(c.box, QString::fromUtf8(c.typed));
        else h.find<QWidget>(c.box).setFocus();
        ScreenHarness::settle();
        h.leave();
        EXPECT_EQ(h.m.TankOutletBL(1, 1, 1, 1), c.bl);
        EXPECT_EQ(h.m.TankOutletC1(1, 1, 1, 1), c.c1);
        EXPECT_EQ(h.messages().empty() ? std::string() : h.messages().back(), c.message);
    }
}

// Enter in a panel's box: an accepted value moves on to the next box of the panel, from its last
// box to "次画面"; a name box moves on without storing (leaving stores). The circular orifice's C1 of
// a 三重県 code passes Enter and is refused as the box is left; its C2 is named by the way it is
// computed.
TEST(TankOutletSheetWindow, EnterMovesThroughThePanelAndTheCircularOrificeIsCheckedAsTheSheetSays)
{
    struct Case {
        const char* what;
        int16_t kind;
        int16_t circularCalc;
        const char* box;
        const char* typed;
        std::string focusAfter;  // where Enter left the focus
        std::string message;     // the last message once Enter has been handled ("" none)
    };
    const Case cases[] = {
        {"sill to name", kOutletRectOrifice, 1, "Text7", "9.5", "Text8", ""},
        {"name to width", kOutletRectOrifice, 1, "Text8", "放流口", "Text9", ""},
        {"width to height", kOutletRectOrifice, 1, "Text9", "0.4", "Text10", ""},
        {"C2 to the next screen's button", kOutletRectOrifice, 1, "Text12", "1.8", "Command21", ""},
        {"refused width stays", kOutletRectOrifice, 1, "Text9", "0", "Text9", "0＜呑口幅BL(m)≦10の範囲の数値を入力のこと"},
        {"raised: DL to DL2", kOutletRaisedOrifice, 1, "Text63", "0.3", "Text64", ""},
        {"raised: C2 to the button", kOutletRaisedOrifice, 1, "Text66", "1.8", "Command21", ""},
        {"circular C1 0.6", kOutletCircOrifice, 1, "Text16", "0.6", "Text17", ""},
        {"circular C1 code 9", kOutletCircOrifice, 1, "Text16", "9", "Text17", "三重県基準は円形オリフィスには対応していません"},
        {"circular C1 9.9", kOutletCircOrifice, 1, "Text16", "9.9", "Text17", "三重県基準は円形オリフィスには対応していません"},
        {"circular C1 8.99 outside the kept range", kOutletCircOrifice, 1, "Text16", "8.99", "Text16",
         "0.3≦オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと"},
        {"circular C2 as a weir", kOutletCircOrifice, 1, "Text17", "0", "Text17", "0.3≦堰の流量係数(C2)≦1の範囲の数値を入力のこと"},
        {"circular C2 as a circle", kOutletCircOrifice, 2, "Text17", "0", "Text17",
         "0.3≦微小オリフィスの流量係数(C2)≦1の範囲の数値を入力のこと"},
        {"circular C2 to the button", kOutletCircOrifice, 2, "Text17", "0.6", "Command21", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetWindow w([&c](Model& m) {
            m.OrificeRaiseRule = 1;
            m.CircularOrificeCalc = c.circularCalc;
            m.TankOutletKind(1, 1, 1, 1) = c.kind;
        });
        ScreenHarness& h = w.h;
        h.click("Command7");
        h.type(c.box, QString::fromUtf8(c.typed));
        h.pressEnter();
        ScreenHarness::settle();
        EXPECT_EQ(h.focused(), c.focusAfter);
        // the box has been left by Enter's move (or kept the focus): its own message only
        EXPECT_EQ(h.messages().empty() ? std::string() : h.messages().back(), c.message);
    }
}

// The inlet-section tool goes back to the regulating pond's sheet, so its button is disabled here
// and nothing of it is shown; the tank selector is never shown.
TEST(TankOutletSheetWindow, TheInletToolIsCalledFromThePondSheetAndTheTankSelectorHidden)
{
    SheetWindow w([](Model& m) {
        m.ReturnContext = kReturnFromInletTool;
        m.InletSectionShape = 1;
    });
    ScreenHarness& h = w.h;
    EXPECT_FALSE(h.shown("Label34"));
    EXPECT_FALSE(h.shown("Label36"));
    EXPECT_EQ(h.m.ReturnContext, 0);
    EXPECT_FALSE(h.enabled("Command3"));
    for (const char* name : {"Label3", "Combo1", "Label12", "Label7", "Label11"}) EXPECT_FALSE(h.shown(name)) << name;
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

TEST(TankOutletSheetWindow, TheRowCommandsKeepTheCountBetweenTwoAndTen)
{
    SheetWindow w;
    ScreenHarness& h = w.h;
    // the row commands act on the row of the grid's cursor, as their help says
    EXPECT_EQ(h.find<QWidget>("Command8").toolTip().toStdString(), "カーソルのある行の上に１行挿入される");
    EXPECT_EQ(h.find<QWidget>("Command9").toolTip().toStdString(), "カーソルのある行が削除される");
    h.click("Command9");
    EXPECT_EQ(h.messages().back(), std::string(kTankDeleteLast));
    for (int k = 0; k < 8; ++k) h.click("Command8");
    EXPECT_EQ(h.m.TankOutletCount(1, 1, 1), 10);
    EXPECT_EQ(h.find<QComboBox>("Combo3").currentText().toStdString(), "10");
    h.click("Command8");
    EXPECT_EQ(h.messages().back(), "放流施設数は１０までです");
    EXPECT_EQ(h.m.TankOutletCount(1, 1, 1), 10);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.answerNext(false);
    h.click("Command10");
    EXPECT_EQ(h.questions().back(), std::string(kTankClearQuestion));
    EXPECT_EQ(h.m.TankOutletName(1, 1, 10, 1), "越流堰");
}

// Registered with the pond chain's screens, together with the regulating pond's sheet it leads to.
// The coefficients' captions that set their two parts apart with a run of blanks wrap at it: the
// rectangular orifice's C1 and the small orifice's C2 on two lines; the circular orifice's C1 fits.
TEST(TankOutletSheetWindow, CoefficientCaptionsWrapAtTheirRunOfBlanks)
{
    SheetWindow w([](Model& m) {
        m.MieFlowFormula = 0;
        m.CircularOrificeCalc = 2;
    });
    w.h.click("Command7");  // the individual-input sheet
    twotankwindow::ExpectCoefficientCaptionsWrap(w, [](Model& m, int16_t kind) { m.TankOutletKind(1, 1, 1, 1) = kind; });
}

TEST(TankOutletSheetChain, RegisteredWithThePondChainsScreens)
{
    Model m;
    TwoTankPond(m);
    BoxPrompt prompt;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    RegisterPondScreens(screens, m, prompt, files);
    EXPECT_TRUE(screens.contains(kTankSheetScreen));
    EXPECT_TRUE(screens.contains(kTankRegulatingSheetScreen));  // "次画面" leads on to it
}

}  // namespace
}  // namespace kelvo::gui
