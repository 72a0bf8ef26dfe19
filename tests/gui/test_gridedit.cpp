// The floating edit box over a FlexGrid: the cell index, the box opened over the current cell, and
// its keys (Enter stores, Esc cancels, Up, Down, Tab and Shift+Tab store then move).
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/gridedit.h"
#include "tests/gui/flexgrid_fixture.h"

namespace {

using kelvo::gui::FlexGrid;

using kelvo::gui::gridtest::GuiTest;
using kelvo::gui::gridtest::GridWindow;

using GridEditTest = GuiTest;

TEST_F(GridEditTest, CellIndexCountsRowByRowFromTheTopLeftCell)
{
    struct Case { int row, col, cols, index; };
    for (const Case& c : {Case{2, 3, 5, 13}, Case{0, 0, 5, 0}, Case{0, 4, 5, 4}, Case{1, 0, 5, 5},
                          Case{100, 3, 4, 403}}) {
        EXPECT_EQ(kelvo::gui::GridCellIndex(c.row, c.col, c.cols), c.index);
    }
}

TEST_F(GridEditTest, PlaceOpensTheBoxOverTheCurrentCell)
{
    GridWindow w(10, 4);
    w.grid->setTextMatrix(3, 2, QStringLiteral("  12.500"));
    GuiTest::Activate(w.window);
    w.grid->setRow(3);
    w.grid->setCol(2);
    const QRect cell = w.grid->CellRect();
    ASSERT_FALSE(cell.isEmpty());

    struct Case { const char* name; int key; QString typed; QString text; int caret; };
    const std::vector<Case> cases = {
        {"digit", '5', QString(), QStringLiteral("5"), 1},
        {"double-byte character", -32096, QStringLiteral("あ"), QStringLiteral("あ"), 1},
        {"double click", kelvo::gui::kGridDoubleClickKey, QString(), QStringLiteral("  12.500"), 8},
        {"Backspace", 8, QStringLiteral("\b"), QStringLiteral("  12.500"), 8},
    };
    for (const Case& c : cases) {
        w.box->hide();
        kelvo::gui::GridEditPlace(*w.grid, *w.box, c.key, c.typed);
        EXPECT_EQ(w.box->text(), c.text) << c.name;
        EXPECT_EQ(w.box->cursorPosition(), c.caret) << c.name;
        EXPECT_EQ(w.box->geometry(), cell.translated(w.grid->pos())) << c.name;
        EXPECT_TRUE(w.box->isVisible()) << c.name;
        EXPECT_TRUE(w.box->hasFocus()) << c.name;
    }
}

// A screen's store handlers as the grid screens write them: while the box is shown, gotFocus and
// cellLeaving take its text into the cell; after Enter, gotFocus moves one column right.
struct ScreenHandlers {
    int stores = 0;
    ScreenHandlers(FlexGrid& grid, QLineEdit& box)
    {
        QObject::connect(&grid, &FlexGrid::gotFocus, [this, &grid, &box] {
            if (!box.isVisible()) return;
            kelvo::gui::GridEditTake(grid, box);
            ++stores;
            if (grid.Tag() == kelvo::gui::kGridTagEnter && grid.Col() < grid.Cols() - 1) grid.setCol(grid.Col() + 1);
            grid.setTag(QString());
        });
        QObject::connect(&grid, &FlexGrid::cellLeaving, [this, &grid, &box](int, int) {
            if (!box.isVisible()) return;
            kelvo::gui::GridEditTake(grid, box);
            ++stores;
        });
    }
};

TEST_F(GridEditTest, EnterStoresWithTagREscCancelsUpAndDownStoreThenMove)
{
    struct Case {
        const char* name;
        int startRow;
        int key;
        QString cell;      // text of the edited cell (start row, column 1) afterwards
        int row, col;      // current cell afterwards
        int stores;
    };
    const std::vector<Case> cases = {
        {"Enter", 4, Qt::Key_Return, QStringLiteral("7"), 4, 2, 1},
        {"Esc", 4, Qt::Key_Escape, QStringLiteral("old"), 4, 1, 0},
        {"Up", 4, Qt::Key_Up, QStringLiteral("7"), 3, 1, 1},
        {"Up on the first data row", 1, Qt::Key_Up, QStringLiteral("7"), 1, 1, 1},
        {"Down", 4, Qt::Key_Down, QStringLiteral("7"), 5, 1, 1},
        {"Down on the last row", 9, Qt::Key_Down, QStringLiteral("7"), 9, 1, 1},
    };
    for (const Case& c : cases) {
        GridWindow w(10, 4);
        kelvo::gui::GridEditBinding binding(*w.grid, *w.box);
        ScreenHandlers screen(*w.grid, *w.box);
        GuiTest::Activate(w.window);
        w.grid->setRow(c.startRow);
        w.grid->setCol(1);
        w.grid->setTextMatrix(c.startRow, 1, QStringLiteral("old"));
        w.grid->setFocus();
        QApplication::processEvents();

        SendKey(w.grid->view(), Qt::Key_7, QStringLiteral("7"));  // typed on the grid: opens the box
        ASSERT_TRUE(w.box->isVisible()) << c.name;
        EXPECT_TRUE(w.box->hasFocus()) << c.name;
        EXPECT_TRUE(SendKey(w.box, c.key)) << c.name << ": the key is used up";

        EXPECT_FALSE(w.box->isVisible()) << c.name;
        EXPECT_TRUE(w.grid->hasFocus()) << c.name;
        EXPECT_EQ(w.grid->TextMatrix(c.startRow, 1), c.cell) << c.name;
        EXPECT_EQ(w.grid->Row(), c.row) << c.name;
        EXPECT_EQ(w.grid->Col(), c.col) << c.name;
        EXPECT_EQ(screen.stores, c.stores) << c.name;
        EXPECT_EQ(w.grid->Tag(), QString()) << c.name;
    }
}

// Tab and Shift+Tab in the open box store the edit as Up and Down do, then move to the next or the
// previous cell along the rows; the focus stays on the grid. (The grid: 10 rows, 4 columns, one of
// each fixed.)
TEST_F(GridEditTest, TabAndShiftTabStoreThenMoveAlongTheRows)
{
    struct Case {
        const char* name;
        int startRow, startCol;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, col;  // current cell afterwards
    };
    const std::vector<Case> cases = {
        {"Tab to the next column", 4, 1, Qt::Key_Tab, Qt::NoModifier, 4, 2},
        {"Tab from the last column to the next row", 4, 3, Qt::Key_Tab, Qt::NoModifier, 5, 1},
        {"Tab on the last cell stays", 9, 3, Qt::Key_Tab, Qt::NoModifier, 9, 3},
        {"Shift+Tab to the previous column", 4, 2, Qt::Key_Backtab, Qt::ShiftModifier, 4, 1},
        {"Shift+Tab from the first column to the row above", 4, 1, Qt::Key_Backtab, Qt::ShiftModifier, 3, 3},
        {"Backtab without the shift modifier", 4, 2, Qt::Key_Backtab, Qt::NoModifier, 4, 1},
        {"Shift+Tab on the first cell stays", 1, 1, Qt::Key_Backtab, Qt::ShiftModifier, 1, 1},
    };
    for (const Case& c : cases) {
        GridWindow w(10, 4);
        kelvo::gui::GridEditBinding binding(*w.grid, *w.box);
        ScreenHandlers screen(*w.grid, *w.box);
        GuiTest::Activate(w.window);
        w.grid->setRow(c.startRow);
        w.grid->setCol(c.startCol);
        w.grid->setFocus();
        QApplication::processEvents();

        SendKey(w.grid->view(), Qt::Key_7, QStringLiteral("7"));
        ASSERT_TRUE(w.box->isVisible()) << c.name;
        EXPECT_TRUE(SendKey(w.box, c.key, QString(), c.modifiers)) << c.name << ": the key is used up";

        EXPECT_FALSE(w.box->isVisible()) << c.name;
        EXPECT_TRUE(w.grid->hasFocus()) << c.name;
        EXPECT_EQ(w.grid->TextMatrix(c.startRow, c.startCol), QStringLiteral("7")) << c.name;
        EXPECT_EQ(screen.stores, 1) << c.name;
        EXPECT_EQ(w.grid->Row(), c.row) << c.name;
        EXPECT_EQ(w.grid->Col(), c.col) << c.name;
    }
}

}  // namespace
