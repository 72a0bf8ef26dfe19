// The grid edit menu: cut, copy and paste through the pop-up menu on a small grid with the screen's
// hooks (the clipboard splitter itself: tests/gui/headless/test_gridclipboard.cpp).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/grideditmenu.h"
#include "gui/headless/gridcellrule.h"

// Qt's own delivery of a key to the shortcut system (as tests/app/network/test_mainmenus.cpp uses it).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

using kelvo::gui::FlexGrid;
using kelvo::gui::GridBlock;
using kelvo::gui::GridEditChoice;
using kelvo::gui::GridEditHooks;
using kelvo::gui::GridEditMenu;

// A grid of 6 rows × 4 columns with one fixed row and column whose cells stand for a model table
// `model[row][col]`, with hooks that record what the menu does.
class GridEditMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setRows(6);
        grid.setCols(4);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        for (int r = 1; r < 6; ++r) {
            for (int c = 1; c < 4; ++c) {
                model[r][c] = QString::number(r * 10 + c);
                grid.setTextMatrix(r, c, QStringLiteral(" ") + model[r][c]);
            }
        }
        GridEditHooks hooks;
        hooks.clear = [this](int r, int c) { model[r][c] = QStringLiteral("0"); };
        hooks.store = [this](int r, int c, const std::string& text) { model[r][c] = QString::fromStdString(text); };
        hooks.writable = [](int r, int) { return r != 5; };  // row 5 is not the user's
        hooks.redraw = [this] { ++redraws; };
        hooks.run = [this](const std::function<void()>& command) { ++runs; command(); };
        menu = new GridEditMenu(&grid, hooks);
        grid.resize(400, 200);
        grid.show();
        QApplication::processEvents();
    }

    void Select(int row, int col, int rowSel, int colSel)
    {
        grid.setRow(row);
        grid.setCol(col);
        grid.setRowSel(rowSel);
        grid.setColSel(colSel);
    }

    // Presses the right button on cell (row, col) and, once the menu is up, picks `choice` (None:
    // closes the menu as Esc does).
    void RightClick(int row, int col, GridEditChoice choice)
    {
        QTimer::singleShot(0, [this, choice] {
            QWidget* popup = QApplication::activePopupWidget();
            popupSeen = popup == menu->menu();
            if (QAction* item = menu->item(choice)) item->trigger();
            menu->menu()->hide();
        });
        QTableWidget* view = grid.view();
        const QPointF at = view->visualRect(view->model()->index(row, col)).center();
        const QPointF global = view->viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &release);
    }

    FlexGrid grid;
    GridEditMenu* menu = nullptr;
    QString model[6][4];
    int redraws = 0;
    int runs = 0;
    bool popupSeen = false;
};

TEST_F(GridEditMenuTest, MenuHasTheEditCaptionsAndLivesOnTheGrid)
{
    EXPECT_EQ(grid.findChild<GridEditMenu*>(), menu);
    EXPECT_EQ(menu->menu()->objectName(), QStringLiteral("mnuEdit"));
    EXPECT_EQ(menu->menu()->title(), QStringLiteral("編集"));
    std::vector<QString> captions;
    for (QAction* a : menu->menu()->actions()) captions.push_back(a->objectName() + QLatin1Char(' ') + a->text());
    EXPECT_EQ(captions, (std::vector<QString>{"mniED_1 切り取り(&T)", "mniED_2 コピー(&C)", "mniED_3 貼り付け(&P)"}));
}

TEST_F(GridEditMenuTest, CopyCutAndPasteThroughTheMenu)
{
    // Copy rows 1..2 of columns 1..2 (selected from the far corner): cells as shown, TAB, CR LF.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    Select(2, 2, 1, 1);
    RightClick(2, 2, GridEditChoice::Copy);
    EXPECT_TRUE(popupSeen);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" 11\t 12\r\n 21\t 22\r\n"));
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(runs, 1);

    // Paste it at row 3, column 2: trimmed values written and stored, column 4 does not exist.
    Select(3, 2, 3, 2);
    RightClick(3, 2, GridEditChoice::Paste);
    EXPECT_EQ(grid.TextMatrix(3, 2), QStringLiteral("11"));
    EXPECT_EQ(grid.TextMatrix(4, 3), QStringLiteral("22"));
    EXPECT_EQ(model[3][2], QStringLiteral("11"));
    EXPECT_EQ(model[3][3], QStringLiteral("12"));
    EXPECT_EQ(model[4][2], QStringLiteral("21"));
    EXPECT_EQ(model[4][1], QStringLiteral("41"));
    EXPECT_EQ(std::vector<int>({grid.Row(), grid.Col()}), std::vector<int>({4, 3}));
    EXPECT_EQ(redraws, 1);

    // Cut rows 4..5 of column 1: row 5 is refused by the screen, row 4 blanked and cleared.
    Select(4, 1, 5, 1);
    RightClick(4, 1, GridEditChoice::Cut);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" 41\r\n 51\r\n"));
    EXPECT_EQ(grid.TextMatrix(4, 1), QString());
    EXPECT_EQ(model[4][1], QStringLiteral("0"));
    EXPECT_EQ(grid.TextMatrix(5, 1), QStringLiteral(" 51"));
    EXPECT_EQ(model[5][1], QStringLiteral("51"));
    EXPECT_EQ(redraws, 2);

    // Closing the menu without a choice changes nothing, right after a cut too.
    RightClick(1, 1, GridEditChoice::None);
    EXPECT_TRUE(popupSeen);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" 41\r\n 51\r\n"));
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(runs, 3);

    // The left button shows no menu.
    QTimer::singleShot(0, [this] { popupSeen = QApplication::activePopupWidget() != nullptr; });
    QTableWidget* view = grid.view();
    const QPointF at = view->visualRect(view->model()->index(1, 1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &press);
    QApplication::processEvents();
    EXPECT_FALSE(popupSeen);
}

TEST_F(GridEditMenuTest, PasteClipsStoresReadBackTextsAndMovesTheCurrentCell)
{
    // Four lines of three cells at row 3, column 2: rows 3..4 written (row 5 refused, 6 beyond the
    // grid), columns 2..3 (column 4 beyond); the short line empties its other cells.
    menu->PasteText(QStringLiteral("a\tb\tc\r\nd\r\ne\tf\r\ng\r\n"), 3, 2);
    EXPECT_EQ(std::vector<QString>({grid.TextMatrix(3, 2), grid.TextMatrix(3, 3), grid.TextMatrix(4, 2),
                                    grid.TextMatrix(4, 3), grid.TextMatrix(5, 2)}),
              std::vector<QString>({"a", "b", "d", "", " 52"}));
    EXPECT_EQ(std::vector<QString>({model[3][2], model[3][3], model[4][2], model[4][3], model[5][2]}),
              std::vector<QString>({"a", "b", "d", "", "52"}));
    EXPECT_EQ(std::vector<int>({grid.Row(), grid.Col()}), std::vector<int>({5, 3}));

    // An empty clipboard writes nothing, keeps the current cell and still redraws.
    const int before = redraws;
    grid.setRow(1);
    grid.setCol(1);
    menu->PasteText(QString(), 1, 1);
    EXPECT_EQ(model[1][1], QStringLiteral("11"));
    EXPECT_EQ(std::vector<int>({grid.Row(), grid.Col()}), std::vector<int>({1, 1}));
    EXPECT_EQ(redraws, before + 1);

    // Japanese cells reach the grid and the model as typed (full-width space kept).
    menu->PasteText(QStringLiteral("水位\t\u3000容量 \r\n"), 1, 1);
    EXPECT_EQ(std::vector<QString>({grid.TextMatrix(1, 1), grid.TextMatrix(1, 2)}),
              std::vector<QString>({QStringLiteral("水位"), QStringLiteral("\u3000容量")}));
    EXPECT_EQ(std::vector<QString>({model[1][1], model[1][2]}),
              std::vector<QString>({QStringLiteral("水位"), QStringLiteral("\u3000容量")}));
}

TEST_F(GridEditMenuTest, BlocksStartingInAFixedRowOrColumnOrBeforeTheScreensStartDoNothing)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("x\r\n"));
    menu->Copy(GridBlock{0, 1, 2, 2});
    menu->Cut(GridBlock{1, 0, 2, 2});
    menu->PasteText(QStringLiteral("9\r\n"), 0, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x\r\n"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral(" 11"));
    EXPECT_EQ(redraws, 0);

    // A screen may set its own first row and column.
    GridEditHooks hooks;
    hooks.firstRow = 2;
    hooks.firstCol = 2;
    FlexGrid other;
    other.setRows(4);
    other.setCols(4);
    GridEditMenu own(&other, hooks);
    EXPECT_FALSE(own.CanStart(1, 3));
    EXPECT_FALSE(own.CanStart(3, 1));
    EXPECT_TRUE(own.CanStart(2, 2));
}

TEST_F(GridEditMenuTest, TenLinesAtRow95OfAHundredRowTableWriteRows95To100)
{
    FlexGrid big;
    big.setRows(101);
    big.setCols(3);
    big.setFixedRows(1);
    big.setFixedCols(1);
    std::vector<int> stored;
    GridEditHooks hooks;
    hooks.store = [&](int r, int c, const std::string&) { if (c == 1) stored.push_back(r); };
    GridEditMenu own(&big, hooks);
    QString text;
    for (int i = 1; i <= 10; ++i) text += QStringLiteral("%1\t%2\r\n").arg(i).arg(i * 2);
    own.PasteText(text, 95, 1);
    EXPECT_EQ(stored, (std::vector<int>{95, 96, 97, 98, 99, 100}));
    EXPECT_EQ(big.TextMatrix(100, 2), QStringLiteral("12"));
    EXPECT_EQ(std::vector<int>({big.Row(), big.Col()}), std::vector<int>({100, 2}));
}

// A pasted text goes through its column's rule, as a typed one does: refused cells keep their text
// and their model value, accepted ones are stored half-width; one message names the first refused
// cell, the count of refused cells and the lines that fell below the grid.
TEST(GridEditMenuRule, PastedCellsGoThroughTheirColumnsRuleAndTheLeftOutsAreTold)
{
    using kelvo::NumericRange;
    using kelvo::gui::GridCellRule;
    using kelvo::gui::NumericRule;
    using kelvo::gui::NumericStorage;
    const std::string beyond(NumericRule::kBeyondStorageMessage);
    const std::string notNumber(kelvo::gui::kGridNotNumberMessage);
    struct Case {
        const char* name;
        const char* pasted;  // one cell at (1, col)
        int col;             // 1 a double of no negatives, 2 a single, 3 a 16-bit integer
        const char* stored;  // the model's text afterwards; the cell shows the same
        std::string told;    // "" when nothing is told
    };
    const Case cases[] = {
        {"a number", "2.5", 1, "2.5", ""},
        {"too large for any double", "1e400", 1, "old", "No.1 列1\r\n" + beyond},
        {"a negative where none is taken", "-5", 1, "old", "No.1 列1\r\n0以上"},
        {"letters", "abc", 1, "old", "No.1 列1\r\n" + notNumber},
        {"full-width digits", "１２", 1, "12", ""},
        {"a double's largest", "1.7976931348623157e308", 1, "1.7976931348623157e308", ""},
        {"a float column with 1e308", "1e308", 2, "old", "No.1 列2\r\n" + beyond},
        {"a single's largest", "3.4028234663852886e38", 2, "3.4028234663852886e38", ""},
        {"a single's smallest", "-3.4028234663852886e38", 2, "-3.4028234663852886e38", ""},
        {"an integer's largest", "32767", 3, "32767", ""},
        {"an integer's smallest", "-32768", 3, "-32768", ""},
        {"beyond an integer", "32768", 3, "old", "No.1 列3\r\n" + beyond},
    };
    for (const Case& c : cases) {
        FlexGrid grid;
        grid.setRows(4);
        grid.setCols(4);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        grid.setTextMatrix(1, c.col, QStringLiteral("old"));
        std::string model = "old";
        std::vector<std::string> told;
        GridEditHooks hooks;
        hooks.store = [&](int, int, const std::string& text) { model = text; };
        hooks.rule = [](int row, int col) -> std::optional<GridCellRule> {
            const NumericStorage kinds[] = {NumericStorage::Double, NumericStorage::Single, NumericStorage::Integer};
            NumericRule rule("0.000", kinds[col - 1]);
            if (col == 1) rule.refuseOutside(NumericRange::AtLeast(0), "0以上");
            return GridCellRule{rule, "No." + std::to_string(row) + " 列" + std::to_string(col)};
        };
        hooks.notice = [&](const std::string& message) { told.push_back(message); };
        GridEditMenu menu(&grid, hooks);
        menu.PasteText(QString::fromUtf8(c.pasted), 1, c.col);
        EXPECT_EQ(model, c.stored) << c.name;
        EXPECT_EQ(grid.TextMatrix(1, c.col).toStdString(), c.stored) << c.name;
        EXPECT_EQ(told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told}) << c.name;
    }
}

TEST(GridEditMenuRule, APasteLongerThanTheGridSaysHowManyLinesWereDropped)
{
    FlexGrid grid;
    grid.setRows(101);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    std::vector<std::string> told;
    GridEditHooks hooks;
    hooks.notice = [&](const std::string& message) { told.push_back(message); };
    hooks.rule = [](int row, int) -> std::optional<kelvo::gui::GridCellRule> {
        return kelvo::gui::GridCellRule{kelvo::gui::NumericRule(), "No." + std::to_string(row)};
    };
    GridEditMenu menu(&grid, hooks);
    QString text;
    for (int i = 1; i <= 10; ++i) text += QStringLiteral("%1\t%2\r\n").arg(i).arg(i * 2);
    text.replace(QStringLiteral("3\t6"), QStringLiteral("x\ty"));  // line 3: two cells refused
    menu.PasteText(text, 95, 1);
    EXPECT_EQ(grid.TextMatrix(100, 2), QStringLiteral("12"));
    EXPECT_EQ(told, std::vector<std::string>{"No.97\r\n数値を入力してください\r\n貼り付けなかったセル：2個\r\n"
                                             "表に入りきらない4行は貼り付けませんでした"});

    // a paste that fits says nothing
    told.clear();
    menu.PasteText(QStringLiteral("1\t2\r\n"), 100, 1);
    EXPECT_TRUE(told.empty());
}

// Sends Ctrl+`key` to `target` as Qt delivers a key: the focus widget is asked first whether the
// key is its own (ShortcutOverride); when it is not, a shortcut of the window takes it. Returns
// whether a shortcut took it; otherwise the key press goes to `target`.
bool CtrlKey(QWidget* target, int key)
{
    if (qt_sendShortcutOverrideEvent(target, 0, key, Qt::ControlModifier, QString(), false, 1)) return true;
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QCoreApplication::sendEvent(target, &press);
    return false;
}

// While a grid has the focus Ctrl+C copies its selection and Ctrl+V pastes at it through its edit
// menu (the window's Ctrl+C and Ctrl+V shortcuts, as the main window has them, do not run); a grid
// without an edit menu claims the keys all the same and pastes nothing; elsewhere the shortcuts run.
TEST(GridEditMenuKeys, CtrlCAndCtrlVAreTheGridsWhileItHasTheFocus)
{
    QWidget window;
    int shortcuts = 0;
    for (const char* keys : {"Ctrl+C", "Ctrl+V"}) {
        auto* act = new QAction(&window);
        act->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        act->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(act, &QAction::triggered, [&shortcuts] { ++shortcuts; });
        window.addAction(act);
    }
    auto* grid = new FlexGrid(&window);
    auto* plain = new FlexGrid(&window);
    auto* other = new QPushButton(QStringLiteral("ok"), &window);
    for (FlexGrid* g : {grid, plain}) {
        g->setRows(4);
        g->setCols(3);
        g->setFixedRows(1);
        g->setFixedCols(1);
    }
    plain->move(0, 150);
    other->move(0, 300);
    std::vector<std::string> stored;
    GridEditHooks hooks;
    hooks.store = [&stored](int r, int c, const std::string& text) {
        stored.push_back(std::to_string(r) + "," + std::to_string(c) + " " + text);
    };
    new GridEditMenu(grid, hooks);
    grid->setTextMatrix(1, 1, QStringLiteral("7"));
    grid->setTextMatrix(1, 2, QStringLiteral("8"));
    window.resize(400, 400);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();

    // copy: the selection as the menu copies it
    grid->setFocus();
    grid->setRow(1);
    grid->setCol(1);
    grid->setColSel(2);
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(CtrlKey(grid->view(), Qt::Key_C));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("7\t8\r\n"));

    // paste: at the selection's first cell, every cell stored
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\t4\r\n"));
    grid->setRow(2);
    grid->setCol(1);
    EXPECT_FALSE(CtrlKey(grid->view(), Qt::Key_V));
    EXPECT_EQ(stored, (std::vector<std::string>{"2,1 1", "2,2 2", "3,1 3", "3,2 4"}));
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("4"));

    // a grid without an edit menu: the keys are its own, nothing pasted
    plain->setFocus();
    EXPECT_FALSE(CtrlKey(plain->view(), Qt::Key_V));
    EXPECT_EQ(plain->TextMatrix(1, 1), QString());
    EXPECT_FALSE(CtrlKey(plain->view(), Qt::Key_C));
    EXPECT_EQ(shortcuts, 0);

    // elsewhere the window's shortcuts take the keys
    other->setFocus();
    EXPECT_TRUE(CtrlKey(other, Qt::Key_C));
    EXPECT_TRUE(CtrlKey(other, Qt::Key_V));
    EXPECT_EQ(shortcuts, 2);
}

}  // namespace
