// The infiltration test evaluation window over its controller, driven through the harness: laid out
// for both test kinds from the menu and from an outlet sheet, typing with the Enter advance, the
// pop-up paste of two lines, the row buttons and the ways out.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "tests/gui/screenharness.h"
#include "tools/sinto/ssintokeisuform.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {
namespace {

// One way into the window: `sheet` picks the route and `kind` the test facility; `name` only
// labels a failure's trace.
struct Way {
    const char* name;
    bool sheet;
    int16_t kind;
};

// Members are destroyed in reverse order, so the form goes before the controller it refers to, and
// both go before the harness that holds the model and the prompt. Keep this order when adding
// members.
struct OpenedEval {
    ScreenHarness h;
    std::vector<Route> left;
    std::unique_ptr<Ssintokeisu> c;
    std::unique_ptr<SsintokeisuForm> form;
    FlexGrid* grid = nullptr;

    // Only the model is set here. The window is built in open(), so a test can still change the
    // model in between, as those that preset InfilTestRows do.
    explicit OpenedEval(const Way& way)
    {
        h.m.ReturnContext = way.sheet ? kReturnFromInfilTool : 0;
        h.m.JobKind = way.sheet ? 14 : kJobSintoTool;
        // Set for both routes although only the sheet route is expected to show it, so a menu
        // window that took its title from here would fail the layout test.
        h.m.InputCaption = "厳密解法データ入力";
        h.m.InfilTestKind = way.kind;
        h.m.A15Mode = kSintoA15FromTests;
    }
    void open()
    {
        c = std::make_unique<Ssintokeisu>(h.m, h.prompt);
        // Routes are recorded in `left` instead of being followed; an empty `left` means the
        // window refused to leave.
        form = std::make_unique<SsintokeisuForm>(*c, h.prompt, ScreenExit([this](const Route& r) { left.push_back(r); }));
        h.open(*form);
        ScreenHarness::settle();
        grid = &h.find<FlexGrid>("fa");
    }
    // Trimmed, so expected cell values carry no padding, unlike the label texts, which are
    // compared with theirs.
    std::string cell(int row, int col) const { return grid->TextMatrix(row, col).trimmed().toStdString(); }
    // Pastes through the grid's own right-click menu with (row, col) as the whole selection. The
    // ASSERT ends only this helper, not the calling test.
    void paste(const QString& text, int row, int col)
    {
        GridEditMenu* menu = grid->findChild<GridEditMenu*>();
        ASSERT_NE(menu, nullptr);
        QGuiApplication::clipboard()->setText(text);
        grid->setRow(row), grid->setCol(col), grid->setRowSel(row), grid->setColSel(col);
        // Queued before the click, so it can still run if the open menu holds up the press in an
        // event loop of its own. Hiding the menu afterwards closes it even when there is no Paste
        // item.
        QTimer::singleShot(0, [menu] {
            if (QAction* item = menu->item(GridEditChoice::Paste)) item->trigger();
            menu->menu()->hide();
        });
        QTableWidget* view = grid->view();
        const QPointF at = view->visualRect(view->model()->index(row, col)).center();
        const QPointF global = view->viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &release);
        ScreenHarness::settle();
    }
};

const Way kWays[] = {
    {"menu, cylinder", false, kSintoTestCylinder},
    {"menu, model", false, kSintoTestModel},
    {"sheet, cylinder", true, kSintoTestCylinder},
    {"sheet, model", true, kSintoTestModel},
};

TEST(SsintokeisuForm, LaidOutForEachTestKindAndRoute)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        OpenedEval x(way);
        x.open();
        EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
        EXPECT_EQ(x.form->windowTitle().toStdString(), way.sheet ? "厳密解法データ入力" : "設計浸透量の計算");
        EXPECT_EQ(x.h.shown("Command4"), !way.sheet);
        EXPECT_EQ(x.h.text("Label1_1"),
                  way.kind == kSintoTestCylinder ? "円筒型施設による現地浸透実験の場合" : "モデル施設による現地浸透実験の場合");
        EXPECT_EQ(x.cell(0, 7), "a15");
        // Point n stands in grid row n + 1, so row 2 is point 1 and row 11 is point 10.
        EXPECT_EQ(x.cell(2, 1), "707");
        EXPECT_EQ(x.cell(11, 5), "1.580");
        EXPECT_EQ(x.cell(12, 1), "");
        EXPECT_EQ(x.grid->Row(), 2);
        EXPECT_EQ(x.grid->Col(), 1);
    }
}

TEST(SsintokeisuForm, TypedPointsAreEvaluatedAndTheCursorAdvances)
{
    OpenedEval x({"menu", false, kSintoTestCylinder});
    // Starts at 2 so that the count of 1 expected below proves a recount: only point 1 gets a
    // depth and an amount.
    x.h.m.InfilTestRows = 2;
    x.open();
    TypeCell(x.h, *x.grid, 2, 2, "10");
    EXPECT_EQ(x.grid->Col(), 3);
    TypeCell(x.h, *x.grid, 2, 3, "5000");
    TypeCell(x.h, *x.grid, 2, 4, "12");
    // Column 4 is the last typed one; Enter skips the computed columns 5 to 7 and goes to the next
    // point's first column.
    EXPECT_EQ(x.grid->Row(), 3);
    EXPECT_EQ(x.grid->Col(), 1);
    EXPECT_EQ(x.cell(2, 6), "5480.000");
    // Column 7 is column 6 over area times depth: 5480 / (707 · 10) = 0.7751.
    EXPECT_EQ(x.cell(2, 7), "0.775");
    EXPECT_EQ(x.h.text("Label5"), "    0.775");  // the count is the last complete point
    EXPECT_EQ(x.h.m.InfilTestRows, 1);
    EXPECT_EQ(x.h.beeps(), 0);
}

TEST(SsintokeisuForm, ATypedValueItsColumnRefusesIsToldAndTheCellShowsTheStoredValue)
{
    OpenedEval x({"menu", false, kSintoTestCylinder});
    x.h.m.InfilTestRows = 1;
    x.open();
    TypeCell(x.h, *x.grid, 2, 4, "-5");
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{"水温(ﾟC)は\r\n0～100の数値を入力のこと"});
    EXPECT_EQ(x.h.beeps(), 1);
    EXPECT_EQ(x.cell(2, 4), "0.0");
    EXPECT_EQ(x.h.m.InfilTestTemp(1), 0);
    EXPECT_EQ(x.grid->Row(), 2);  // the Enter does not move on
    EXPECT_EQ(x.grid->Col(), 4);
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
}

TEST(SsintokeisuForm, PasteOfTwoLinesStoresBothPointsAndMovesToItsEnd)
{
    OpenedEval x({"menu", false, kSintoTestCylinder});
    x.open();
    // The line break after the last line adds no third point, and the cursor ends on the last cell
    // filled, row 3, column 3.
    x.paste("10\t5000\r\n5\t3000\r\n", 2, 2);
    EXPECT_EQ(x.h.m.SintoTestDepth(1), 10);
    EXPECT_EQ(x.h.m.SintoTestQ(2), 3000);
    EXPECT_EQ(x.grid->Row(), 3);
    EXPECT_EQ(x.grid->Col(), 3);
    // A paste does not evaluate; a computed column takes no paste.
    EXPECT_EQ(x.cell(2, 6), "0.000");
    x.paste("9", 2, 6);
    EXPECT_EQ(x.cell(2, 6), "0.000");
    x.h.click("Command2");
    // The amount times column 5: 5000 · 1.580 = 7900.
    EXPECT_EQ(x.cell(2, 6), "7900.000");  // at 0 °C
    // A temperature left at 0 does not make a point incomplete; both count.
    EXPECT_EQ(x.h.m.InfilTestRows, 2);
}

TEST(SsintokeisuForm, ButtonsLeaveOrRefuse)
{
    OpenedEval x({"menu", false, kSintoTestCylinder});
    x.open();
    x.h.click("Command21");
    EXPECT_TRUE(x.left.empty());
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{"測点データは\r\n最低１個は入力のこと"});
    // Set by hand because the paste below does not evaluate, and the delete button is to find one
    // point.
    x.h.m.InfilTestRows = 1;
    x.paste("10\t5000\t12", 2, 2);
    x.h.click("Command9");  // point 1 of 1 deleted
    EXPECT_EQ(x.h.m.InfilTestRows, 0);
    x.paste("707\t10\t5000\t12", 2, 1);  // the deleted point lost its area too
    // No evaluation was asked for after the paste, so this button must do it itself before
    // leaving.
    x.h.click("Command21");
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::next(kInfiltrationScreen));
    // The quotient is 0.77511, outside the tolerance of this check, so the value handed on has
    // been brought to three decimals.
    EXPECT_FLOAT_EQ(x.h.m.SintoA15, 0.775f);
}

TEST(SsintokeisuForm, AnA15BeyondTheTypedRangeIsToldByItsPoint)
{
    OpenedEval x({"menu", false, kSintoTestCylinder});
    x.open();
    x.paste("707\t10\t5000\t12\r\n707\t0.001\t5000\t12\r\n", 2, 1);  // point 2's depth mistyped
    x.h.click("Command2");
    // 5480 / (707 · 0.001) = 7751.061: the cell still shows the result, while the message names
    // the point and the way on stays shut.
    EXPECT_EQ(x.cell(3, 7), "7751.061");
    EXPECT_EQ(x.h.messages().back(), SintoA15PointMessage(2));
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
    x.h.click("Command21");
    EXPECT_TRUE(x.left.empty());
}

}  // namespace
}  // namespace kelvo::gui
