// FlexGrid: headings, cell texts, the leave-before-move order, merged headings, clipboard texts,
// its own editor's commit and a grid taken down with the focus inside.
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
using kelvo::gui::GridBlock;

using kelvo::gui::gridtest::GuiTest;
using kelvo::gui::gridtest::GridWindow;

using FlexGridTest = GuiTest;

// The grid shows its headings in two further table views, found by the object names fixedRows and
// fixedCols, while the main view hides its own row 0 and column 0. Each view has its own viewport,
// so the alignment checks below compare global positions.
TEST_F(FlexGridTest, FixedCellsAreGreyHeadingsThatAreNeverEditedAndNeverScrollAway)
{
    GridWindow w(30, 4);
    // Editing is switched on for the whole grid, so a refusal in a heading cell comes from the
    // cell being fixed and not from a read-only grid.
    w.grid->setEditable(true);
    w.grid->setTextMatrix(0, 1, QStringLiteral("水位"));
    w.grid->setTextMatrix(29, 0, QStringLiteral("29"));
    GuiTest::Activate(w.window);
    QTableWidget* view = w.grid->view();

    EXPECT_EQ(w.grid->CellBackColor(0, 1), w.grid->BackColorFixed());
    EXPECT_EQ(w.grid->CellBackColor(5, 0), w.grid->BackColorFixed());
    EXPECT_EQ(w.grid->CellBackColor(5, 2), w.grid->BackColor());
    EXPECT_NE(w.grid->BackColorFixed(), w.grid->BackColor());

    struct Case { int row, col; bool editable; };
    // The data cell comes last: its editor stays open. Qt warns of each refused edit.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // An open editor is a QLineEdit child of the viewport, so finding one tells whether edit() was
    // accepted. An editor left open by an earlier case would be found again by the next, which is
    // why the refused cells have to come first.
    for (const Case& c : {Case{0, 1, false}, Case{0, 0, false}, Case{4, 0, false}, Case{4, 2, true}}) {
        view->edit(view->model()->index(c.row, c.col));
        EXPECT_EQ(view->viewport()->findChild<QLineEdit*>() != nullptr, c.editable) << c.row << "," << c.col;
    }
    qInstallMessageHandler(previous);

    // Scrolled to the bottom, the heading row stays on top and the fixed column follows the rows.
    auto* headings = w.grid->findChild<QTableView*>(QStringLiteral("fixedRows"));
    auto* rowNumbers = w.grid->findChild<QTableView*>(QStringLiteral("fixedCols"));
    ASSERT_TRUE(headings && rowNumbers);
    const QRect headingBefore = headings->visualRect(headings->model()->index(0, 1));
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QApplication::processEvents();
    // The scroll bar must really have moved. If all 30 rows fitted in the window, the position
    // checks after this would hold without testing anything.
    ASSERT_GT(view->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(headings->isVisible());
    EXPECT_EQ(headings->visualRect(headings->model()->index(0, 1)), headingBefore);
    const QRect lastData = view->visualRect(view->model()->index(29, 2));
    const QRect lastNumber = rowNumbers->visualRect(rowNumbers->model()->index(29, 0));
    // Row 29 is looked up in both the main view and the row number view. Equal global y means the
    // two scrolled by the same amount.
    EXPECT_EQ(view->viewport()->mapToGlobal(lastData.topLeft()).y(),
              rowNumbers->viewport()->mapToGlobal(lastNumber.topLeft()).y());
    // Scrolled sideways, the headings follow the columns and the fixed column stays.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(view->horizontalScrollBar()->value(), 0);
    const QRect heading3 = headings->visualRect(headings->model()->index(0, 3));
    const QRect data3 = view->visualRect(view->model()->index(29, 3));
    EXPECT_EQ(headings->viewport()->mapToGlobal(heading3.topLeft()).x(),
              view->viewport()->mapToGlobal(data3.topLeft()).x());
    // This x is relative to the row number view's own viewport, so 0 means that view did not
    // scroll sideways with the data.
    EXPECT_EQ(rowNumbers->visualRect(rowNumbers->model()->index(29, 0)).x(), 0);
    EXPECT_TRUE(view->isRowHidden(0));
    EXPECT_TRUE(view->isColumnHidden(0));
}

// Each text is written by row and column, then read back both ways: by the same pair through
// TextMatrix and by the single number from GridCellIndex through TextArray. The two ways must name
// the same cell, for fixed and data cells alike.
TEST_F(FlexGridTest, TextMatrixRoundTripsAndAgreesWithTextArray)
{
    FlexGrid grid;
    grid.setRows(4);
    grid.setCols(3);
    struct Case { int row, col; QString text; };
    const std::vector<Case> cases = {
        {0, 0, QStringLiteral("  No")},            // a fixed cell
        {1, 1, QStringLiteral("   3.142")},        // leading blanks kept
        {3, 2, QStringLiteral("浸透処理区域")},
        {2, 1, QString()},
    };
    for (const Case& c : cases) {
        grid.setTextMatrix(c.row, c.col, c.text);
        EXPECT_EQ(grid.TextMatrix(c.row, c.col), c.text);
        EXPECT_EQ(grid.TextArray(kelvo::gui::GridCellIndex(grid, c.row, c.col)), c.text);
    }
    // With 4 rows the last is row 3, so row 4 is one past the end. The write must neither throw
    // nor add a row, and the read gives an empty text. QString treats null and empty as equal, so
    // the check accepts either.
    grid.setTextMatrix(4, 0, QStringLiteral("x"));  // outside: ignored
    EXPECT_EQ(grid.TextMatrix(4, 0), QString());
    EXPECT_EQ(grid.Rows(), 4);

    // Text() has no arguments and reads the current cell, here (3, 2), which setRow and setCol
    // choose one after the other.
    grid.setRow(3);
    grid.setCol(2);
    EXPECT_EQ(grid.Text(), QStringLiteral("浸透処理区域"));
    // Clear empties the texts but leaves the current row at 3.
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());
    EXPECT_EQ(grid.Row(), 3);
}

TEST_F(FlexGridTest, CellLeavingComesWhileTheOldCellIsStillCurrent)
{
    GridWindow w(10, 4);
    GuiTest::Activate(w.window);
    FlexGrid& grid = *w.grid;
    // The starting cell (2, 1) is set before the signals are connected, so these two moves stay
    // out of the log.
    grid.setRow(2);
    grid.setCol(1);
    std::vector<std::string> log;
    auto cell = [](int r, int c) { return std::to_string(r) + "," + std::to_string(c); };
    // The slot runs directly inside the signal, so grid.Row() and grid.Col() show the grid's state
    // at that very moment. Were the grid to move first, the first entry would read "leave 2,1
    // current 3,1".
    QObject::connect(&grid, &FlexGrid::cellLeaving, [&](int r, int c) {
        log.push_back("leave " + cell(r, c) + " current " + cell(grid.Row(), grid.Col()));
    });
    QObject::connect(&grid, &FlexGrid::cellEntered, [&](int r, int c) { log.push_back("enter " + cell(r, c)); });

    grid.setRow(3);                                  // from code
    SendKey(grid.view(), Qt::Key_Down);              // by the keyboard
    GuiTest::Click(grid, 2, 3);                      // by the mouse
    // A move gives one leave and one enter, whatever caused it. The mouse click goes from (4, 1)
    // to (2, 3), changing row and column together, and must still give a single pair with no stop
    // at (2, 1) or (4, 3).
    const std::vector<std::string> expected = {
        "leave 2,1 current 2,1", "enter 3,1",
        "leave 3,1 current 3,1", "enter 4,1",
        "leave 4,1 current 4,1", "enter 2,3",
    };
    EXPECT_EQ(log, expected);
}

// Rows 0 and 1 are headings and column 0 is fixed. Merging needs equal, non-empty texts in
// neighbouring heading cells and the flag of the direction: the row's flag to merge sideways, the
// column's flag to merge downwards. Only row 0 has its row flag, while every column has its column
// flag.
TEST_F(FlexGridTest, EqualHeadingsMergeAlongFlaggedRowsAndDownFlaggedColumns)
{
    GridWindow w(5, 5, 2, 1);
    FlexGrid& grid = *w.grid;
    grid.setMergeCells(FlexGrid::MergeMode::FixedOnly);
    grid.setMergeRow(0, true);
    for (int c = 0; c < grid.Cols(); ++c) grid.setMergeCol(c, true);
    const QStringList row0 = {QStringLiteral("No"), QStringLiteral("設計水頭"), QStringLiteral("設計水頭"),
                              QStringLiteral("面積"), QString()};
    const QStringList row1 = {QStringLiteral("No"), QStringLiteral("Q"), QStringLiteral("Q"),
                              QStringLiteral("面積"), QString()};
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.setTextMatrix(0, c, row0[c]);
        grid.setTextMatrix(1, c, row1[c]);
    }
    // This text equals the heading directly above it at (1, 3), and column 3 is flagged, so only
    // the border between headings and data keeps the two apart.
    grid.setTextMatrix(2, 3, QStringLiteral("面積"));  // a data cell never merges into a heading
    GuiTest::Activate(w.window);

    struct Case { int row, col; GridBlock block; };
    const std::vector<Case> cases = {
        {0, 0, {0, 0, 1, 0}},  // one tall cell down the fixed column
        {0, 2, {0, 1, 0, 2}},  // a group heading over two columns
        {1, 2, {1, 2, 1, 2}},  // row 1 is not flagged: equal texts stay apart
        {1, 3, {0, 3, 1, 3}},  // a column heading written in both heading rows
        {0, 4, {0, 4, 0, 4}},  // empty headings stay apart
        {2, 3, {2, 3, 2, 3}},
    };
    // MergedBlock takes any cell of a block and returns the whole block, with both ends included:
    // asking at (0, 2) gives columns 1 to 2. A cell that merges with nothing returns itself as a
    // block of one cell.
    for (const Case& c : cases) {
        const GridBlock b = grid.MergedBlock(c.row, c.col);
        EXPECT_EQ(std::vector<int>({b.top, b.left, b.bottom, b.right}),
                  std::vector<int>({c.block.top, c.block.left, c.block.bottom, c.block.right}))
            << c.row << "," << c.col;
    }
    auto* headings = grid.findChild<QTableView*>(QStringLiteral("fixedRows"));
    ASSERT_NE(headings, nullptr);
    // The merge must also reach the heading view as table spans, asked at each block's top left
    // cell: (0, 1) spans two columns and (0, 3) two rows.
    EXPECT_EQ(headings->columnSpan(0, 1), 2);
    EXPECT_EQ(headings->rowSpan(0, 3), 2);
}

TEST_F(FlexGridTest, CopiedBlockHasTabsBetweenCellsAndCrLfAfterEveryRow)
{
    FlexGrid grid;
    grid.setRows(4);
    grid.setCols(3);
    grid.setTextMatrix(1, 1, QStringLiteral("  10.000"));
    grid.setTextMatrix(1, 2, QStringLiteral("   5.5"));
    grid.setTextMatrix(2, 1, QStringLiteral("  11.000"));
    // The selection runs upwards and to the left, from the current cell (2, 2) to the far corner
    // (1, 1). Selection() puts the corners in order as (1, 1) to (2, 2), while RowSel and ColSel
    // keep the far corner as it was set.
    grid.setRow(2);
    grid.setCol(2);
    grid.setRowSel(1);
    grid.setColSel(1);
    const GridBlock selected = grid.Selection();
    EXPECT_EQ(std::vector<int>({selected.top, selected.left, selected.bottom, selected.right}),
              std::vector<int>({1, 1, 2, 2}));
    EXPECT_EQ(grid.RowSel(), 1);
    EXPECT_EQ(grid.ColSel(), 1);

    grid.CopySelection();
    // Cell (2, 2) was never filled but keeps its place, so the second row ends with a tab before
    // its CR LF. Leading blanks are copied as they stand.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("  10.000\t   5.5\r\n  11.000\t\r\n"));
}

TEST_F(FlexGridTest, PasteTakesRowsEndedByCrLfOrLfAndDropsWhatFallsOutside)
{
    struct Case { const char* name; QString text; int row, col; std::vector<QString> cells; GridBlock block; };
    // cells: rows 1..3 × cols 1..2 after the paste, row by row.
    const std::vector<Case> cases = {
        {"CR LF", QStringLiteral("1\t2\r\n3\t4\r\n"), 1, 1, {"1", "2", "3", "4", "", ""}, {1, 1, 2, 2}},
        {"LF, no last break", QStringLiteral("1\t2\n3\t4"), 1, 1, {"1", "2", "3", "4", "", ""}, {1, 1, 2, 2}},
        {"empty line between", QStringLiteral("1\r\n\r\n5\r\n"), 1, 2, {"", "1", "", "", "", "5"}, {1, 2, 3, 2}},
        {"clipped at the edges", QStringLiteral("1\t2\t3\n4\t5\t6\n7\n8\n"), 2, 2, {"", "", "", "1", "", "4"}, {2, 2, 3, 2}},
        {"nothing", QString(), 1, 1, {"", "", "", "", "", ""}, {}},
        {"Japanese cells", QStringLiteral("水位\t容量\r\n"), 1, 1, {"水位", "容量", "", "", "", ""}, {1, 1, 1, 2}},
    };
    // In the clipped case the paste starts at (2, 2), the last column of a grid with rows 0 to 3.
    // Thus "1" lands in (2, 2) and "4" in (3, 2), the texts to their right have no column, and the
    // lines "7" and "8" would need rows 4 and 5. The returned block covers only what landed, (2,
    // 2) to (3, 2). An empty line still uses up a row, but a final line break adds none.
    for (const Case& c : cases) {
        FlexGrid grid;
        grid.setRows(4);
        grid.setCols(3);
        const GridBlock b = grid.PasteText(c.text, c.row, c.col);
        std::vector<QString> cells;
        for (int r = 1; r <= 3; ++r) {
            for (int col = 1; col <= 2; ++col) cells.push_back(grid.TextMatrix(r, col));
        }
        EXPECT_EQ(cells, c.cells) << c.name;
        EXPECT_EQ(b.empty(), c.block.empty()) << c.name;
        // An empty block has no corners worth comparing, and the check above has already matched
        // emptiness on both sides.
        if (!b.empty()) {
            EXPECT_EQ(std::vector<int>({b.top, b.left, b.bottom, b.right}),
                      std::vector<int>({c.block.top, c.block.left, c.block.bottom, c.block.right}))
                << c.name;
        }
    }
}

TEST_F(FlexGridTest, OwnEditorCommitRaisesAfterEditWithTheCell)
{
    GridWindow w(6, 3);
    w.grid->setEditable(true);
    GuiTest::Activate(w.window);
    std::vector<std::pair<int, int>> edits;
    QObject::connect(w.grid, &FlexGrid::afterEdit, [&](int r, int c) { edits.emplace_back(r, c); });
    QTableWidget* view = w.grid->view();
    w.grid->setRow(3);
    w.grid->setCol(2);
    // The editor opens on the view's current index, which has to follow setRow and setCol for the
    // edit to belong to (3, 2).
    view->edit(view->currentIndex());
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("12.5"));
    SendKey(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits on a queued call
    EXPECT_EQ(w.grid->TextMatrix(3, 2), QStringLiteral("12.5"));
    // Comparing the whole list checks that the signal came exactly once as well as for which cell.
    EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{{3, 2}}));
}

// Enter in the own editor, with a screen that moves the current cell on Enter: the edit is
// committed into its own cell before the grid sees the key, and Qt finds no stray editor after.
TEST_F(FlexGridTest, EnterInTheOwnEditorCommitsBeforeTheGridMovesOn)
{
    GridWindow w(6, 3);
    w.grid->setEditable(true);
    GuiTest::Activate(w.window);
    std::vector<std::string> events;
    QObject::connect(w.grid, &FlexGrid::afterEdit, [&](int r, int c) {
        events.push_back("edit " + std::to_string(r) + "," + std::to_string(c));
    });
    // The key arrives as the old code, 13 for Enter. This handler plays the screen's part and
    // moves from row 2 to row 3 while the editor is being finished, which is where a late commit
    // would go wrong.
    QObject::connect(w.grid, &FlexGrid::keyPressed, [&](int key, int) {
        if (key != 13) return;
        events.push_back("enter");
        w.grid->setRow(w.grid->Row() + 1);
        w.grid->SuppressKey();
    });
    // A Qt message handler is a plain function pointer, so the lambda cannot capture. It can reach
    // the list only because the list is static, and the list is therefore emptied before use in
    // case the test runs more than once in a process.
    static std::vector<QString> warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) warnings.push_back(text);
    });
    QTableWidget* view = w.grid->view();
    w.grid->setRow(2);
    w.grid->setCol(2);
    view->edit(view->currentIndex());
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("7"));
    SendKey(editor, Qt::Key_Return);
    // Queued work is run while the collecting handler is still installed, so a warning raised by a
    // late close of the editor is caught too.
    QApplication::processEvents();
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, std::vector<QString>{});
    // The order of the entries is the point: the edit is reported for row 2 before the Enter
    // handler moves the current row to 3.
    EXPECT_EQ(events, (std::vector<std::string>{"edit 2,2", "enter"}));
    EXPECT_EQ(w.grid->TextMatrix(2, 2), QStringLiteral("7"));
    EXPECT_EQ(w.grid->Row(), 3);
}

// A grid taken down (as a form's member grid is, its window still up) while the focus is in it
// raises no signal: Qt takes the focus from a widget's children, hides and deletes them only after
// the widget's own destructor has run, when the grid is no longer one, and the screen it would
// tell is going down too.
TEST_F(FlexGridTest, GridTakenDownWithTheFocusInsideRaisesNoSignal)
{
    struct Case {
        const char* name;
        bool editorOpen;  // the grid's own cell editor holds the focus, with an edited text
    };
    const Case cases[] = {
        {"table focused", false},
        {"own editor focused", true},
    };
    for (const Case& c : cases) {
        // The window is held by a plain pointer because the test deletes the grid by itself first
        // and the window afterwards.
        auto* w = new GridWindow(6, 3);
        FlexGrid* grid = w->grid;
        grid->setEditable(c.editorOpen);
        GuiTest::Activate(w->window);
        grid->setRow(2);
        grid->setCol(1);
        grid->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTableWidget* view = grid->view();
        if (c.editorOpen) {
            view->edit(view->currentIndex());
            auto* editor = view->viewport()->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr) << c.name;
            editor->setText(QStringLiteral("5"));
        }
        const QWidget* focused = QApplication::focusWidget();
        // The focus must be in the table or in something inside it, such as the open editor.
        // Without it the deletion would move no focus and the test would pass without proving
        // anything.
        ASSERT_TRUE(focused == view || view->isAncestorOf(focused)) << c.name;

        QObject screen;  // a receiver that outlives the grid
        // Signals count only while this flag is set, and it is set around the deletion of the grid
        // alone.
        bool goingDown = false;
        std::vector<std::string> raised;
        // The returned slot copies the name pointer, since the parameter is gone once note
        // returns, and refers to the flag and the list, which live on. It takes no arguments,
        // which Qt allows for signals with any parameters, so one slot serves them all.
        auto note = [&](const char* signal) {
            return [&, signal] {
                if (goingDown) raised.push_back(signal);
            };
        };
        QObject::connect(grid, &FlexGrid::cellLeaving, &screen, note("cellLeaving"));
        QObject::connect(grid, &FlexGrid::cellEntered, &screen, note("cellEntered"));
        QObject::connect(grid, &FlexGrid::clicked, &screen, note("clicked"));
        QObject::connect(grid, &FlexGrid::doubleClicked, &screen, note("doubleClicked"));
        QObject::connect(grid, &FlexGrid::keyPressed, &screen, note("keyPressed"));
        QObject::connect(grid, &FlexGrid::keyTyped, &screen, note("keyTyped"));
        QObject::connect(grid, &FlexGrid::keyReleased, &screen, note("keyReleased"));
        QObject::connect(grid, &FlexGrid::mousePressed, &screen, note("mousePressed"));
        QObject::connect(grid, &FlexGrid::mouseReleased, &screen, note("mouseReleased"));
        QObject::connect(grid, &FlexGrid::gotFocus, &screen, note("gotFocus"));
        QObject::connect(grid, &FlexGrid::lostFocus, &screen, note("lostFocus"));
        QObject::connect(grid, &FlexGrid::afterEdit, &screen, note("afterEdit"));

        goingDown = true;
        delete grid;
        goingDown = false;
        delete w;
        EXPECT_EQ(raised, std::vector<std::string>{}) << c.name;
    }
}

}  // namespace
