// The floating edit box of the grid screens: a typed key or a double click opens one text box
// over the grid's current cell; Enter, Esc, Up and Down in the box end the edit. The grid's
// gotFocus and cellLeaving take the box's text into the cell while the box is shown; a screen gets
// all of this wired by its form core's editGrid (gui/grideditor.h).
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

class QLineEdit;

namespace kelvo::gui {

class FlexGrid;

// Key codes the helpers act on (the old runtime's codes).
constexpr int kGridKeyEnter = 13;
constexpr int kGridKeyEscape = 27;
constexpr int kGridKeyUp = 38;
constexpr int kGridKeyDown = 40;
constexpr int kGridKeyTab = 9;     // Tab, and Shift+Tab with the shift state 1
// Ctrl+A typed on the grid: opens the box with the cell's text selected.
constexpr int kGridSelectAllKey = 1;
// The key a double click passes to GridEditPlace: opens the box with the cell's text.
constexpr int kGridDoubleClickKey = 32;
// The grid's Tag while an edit ended by Enter waits for the screen to move on.
inline const QString kGridTagEnter = QStringLiteral("R");

// Opens the edit box over the grid's current cell.
// key: the character code typed on the grid (as FlexGrid::keyTyped gives it), 32 for a double
// click. A printable key (above 32) or a character of the double-byte code page (below 0) starts
// the box with that character, `typed` when given (an input method may commit several at once),
// and the caret behind it; any other key (0..32: Enter, Backspace, Esc, space, double click)
// puts the cell's present text in the box with the caret at its end. The box is then laid over
// the cell (its left, top, width and height), shown, raised and given the focus. Ctrl+A (key 1)
// puts the cell's text in the box selected whole, so that what is typed next replaces it.
void GridEditPlace(FlexGrid& grid, QLineEdit& box, int key, const QString& typed = QString());

// The keys of the open edit box; key is the key code of a key pressed in it (VbKeyCode).
// Enter: the grid's Tag becomes "R" and the grid gets the focus (its gotFocus handler stores the
// edit and moves on). Esc: the box is hidden, its text dropped, and the grid gets the focus.
// Up / Down: the grid gets the focus (the edit is stored into the cell being edited), pending
// events run, then the current row moves one up unless it is the first non-fixed row, or one down
// unless it is the last row. Tab / Shift+Tab (`shift` 1): stored as Up and Down store, then the
// current cell moves to the next cell of the row (after its last column to the first non-fixed
// column of the next row) or to the previous one (before the first non-fixed column to the last
// column of the row above); it stays at the grid's last cell and at its first non-fixed cell.
// Any other key: nothing.
void GridEditKey(FlexGrid& grid, QLineEdit& box, int key, int shift = 0);

// The number of cell (row, col) counted row by row from 0 at the top-left cell:
// row × cols + col (row 2, col 3 of 5 columns is 13).
int32_t GridCellIndex(int row, int col, int cols);
int32_t GridCellIndex(const FlexGrid& grid, int row, int col);

// The first step of storing an open edit: the box's text becomes the text of the grid's current
// cell and the box is hidden. Returns that text.
QString GridEditTake(FlexGrid& grid, QLineEdit& box);

// Wires a grid and its floating edit box as every such screen does: a key typed on the grid (Esc
// excepted: it opens nothing) and a double click open the box (GridEditPlace); the keys pressed in the box go to GridEditKey, and
// Enter, Esc, Up, Down and Tab are used up there (Enter never presses a default button, Tab never
// takes the focus to the next control with the edit left open). Storing the
// edit is GridEditor's (gui/grideditor.h).
// Lives as a child of the box.
class GridEditBinding : public QObject {
    Q_OBJECT
public:
    GridEditBinding(FlexGrid& grid, QLineEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FlexGrid& grid_;
    QLineEdit& box_;
};

}  // namespace kelvo::gui
