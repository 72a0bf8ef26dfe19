// The floating edit box of the grid screens (see gridedit.h).
#include "gui/gridedit.h"

#include "gui/flexgrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace kelvo::gui {

namespace {

// The caret position the old screens asked for to put the caret at the end of the text.
constexpr int kCaretAtEnd = 1000;
// The highest key code that opens the box with the cell's text (32: space or a double click).
constexpr int kLastControlKey = 32;

}  // namespace

void GridEditPlace(FlexGrid& grid, QLineEdit& box, int key, const QString& typed)
{
    if (key < 0 || key > kLastControlKey) {
        box.setText(typed.isEmpty() ? QString(QChar(key)) : typed);
        box.setCursorPosition(static_cast<int>(box.text().size()));
    } else {
        box.setText(grid.Text());
        box.setCursorPosition(std::min(kCaretAtEnd, static_cast<int>(box.text().size())));
        if (key == kGridSelectAllKey) box.selectAll();
    }
    const QRect cell = grid.CellRect();
    QWidget* parent = box.parentWidget();
    QPoint topLeft = cell.topLeft();
    if (parent && parent->isAncestorOf(&grid)) {
        topLeft = grid.mapTo(parent, topLeft);
    } else if (parent) {
        topLeft = parent->mapFromGlobal(grid.mapToGlobal(topLeft));
    } else {
        topLeft = grid.mapToGlobal(topLeft);
    }
    box.setGeometry(QRect(topLeft, cell.size()));
    box.show();
    box.raise();
    box.setFocus(Qt::OtherFocusReason);
}

void GridEditKey(FlexGrid& grid, QLineEdit& box, int key, int shift)
{
    switch (key) {
    case kGridKeyEnter:
        grid.setTag(kGridTagEnter);
        grid.setFocus(Qt::OtherFocusReason);
        break;
    case kGridKeyEscape:
        // The box lets go of the focus before it hides, so that hiding it hands the focus to no
        // other control on the way back to the grid.
        box.clearFocus();
        box.hide();
        grid.setFocus(Qt::OtherFocusReason);
        break;
    case kGridKeyUp:
        grid.setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (grid.Row() > grid.FixedRows()) grid.setRow(grid.Row() - 1);
        break;
    case kGridKeyDown:
        grid.setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (grid.Row() < grid.Rows() - 1) grid.setRow(grid.Row() + 1);
        break;
    case kGridKeyTab: {
        grid.setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const auto [row, col] = GridTabCell(grid, (shift & VbShiftState::Shift) == 0);
        if (row != grid.Row()) grid.setRow(row);
        if (col != grid.Col()) grid.setCol(col);
        grid.ShowCell(row, col);
        break;
    }
    default:
        break;
    }
}

int32_t GridCellIndex(int row, int col, int cols)
{
    return static_cast<int32_t>(col) + static_cast<int32_t>(row) * static_cast<int32_t>(cols);
}

int32_t GridCellIndex(const FlexGrid& grid, int row, int col)
{
    return GridCellIndex(row, col, grid.Cols());
}

QString GridEditTake(FlexGrid& grid, QLineEdit& box)
{
    const QString text = box.text();
    grid.setText(text);
    if (box.hasFocus()) box.clearFocus();
    box.hide();
    return text;
}

GridEditBinding::GridEditBinding(FlexGrid& grid, QLineEdit& box)
    : QObject(&box), grid_(grid), box_(box)
{
    box_.installEventFilter(this);
    // Esc on the grid opens nothing: the grid keeps the focus
    connect(&grid_, &FlexGrid::keyTyped, this, [this](int charCode, const QString& text) {
        if (charCode != kGridKeyEscape) GridEditPlace(grid_, box_, charCode, text);
    });
    connect(&grid_, &FlexGrid::doubleClicked, this,
            [this] { GridEditPlace(grid_, box_, kGridDoubleClickKey); });
}

bool GridEditBinding::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &box_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& press = *static_cast<QKeyEvent*>(event);
    const int key = VbKeyCode(press);
    // Shift+Tab arrives as Backtab, with or without the shift modifier
    const int shift = press.key() == Qt::Key_Backtab ? VbShiftState::Shift : VbShift(press.modifiers());
    GridEditKey(grid_, box_, key, shift);
    return key == kGridKeyEnter || key == kGridKeyEscape || key == kGridKeyUp || key == kGridKeyDown ||
           key == kGridKeyTab;
}

}  // namespace kelvo::gui
