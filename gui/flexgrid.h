// FlexGrid: the one grid of the screens, a QTableWidget dressed in the vocabulary of the two old
// grid controls (rows, columns, fixed heading rows and columns, TextMatrix, Row/Col, merged
// headings, cell colours, in-place editing with AfterEdit, and the events of both controls).
//
// Rows and columns are counted from 0, fixed ones included, as the old controls counted them.
// Fixed rows and columns are real cells of the grid (their texts are set with TextMatrix like any
// other), shown in frozen strips at the top and left that never scroll away, never take the current
// cell and are never edited. Sizes are in twips (15 twips = 1 pixel). Mouse positions in the
// signals are in twips from the grid's top-left corner; key codes and shift states are those of
// the old runtime (Enter 13, Esc 27, Up 38, Down 40; shift 1, ctrl 2, alt 4), see gui/focuskeys.h.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "gui/focuskeys.h"
#include "gui/headless/gridclipboard.h"

class QKeyEvent;
class QLineEdit;
class QTableView;
class QTableWidget;

namespace kelvo::gui {

class FlexTable;
class FixedView;

// GridBlock, a block of cells: gui/headless/gridclipboard.h.

class FlexGrid : public QWidget {
    Q_OBJECT
public:
    // Which cells merge with equal neighbours: none, or fixed cells only (the heading rows along a
    // row flagged by setMergeRow, the heading columns down a column flagged by setMergeCol), or
    // the cells of the heading rows only (as FixedOnly, but the fixed columns beside the other rows
    // never merge).
    enum class MergeMode { Never, FixedOnly, HeadingsOnly };

    // Default size of a grid of the old controls: 2 rows, 2 columns, one of each fixed.
    static constexpr int kDefaultRows = 2;
    static constexpr int kDefaultCols = 2;

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // --- Shape ---------------------------------------------------------------------------------
    int Rows() const;
    void setRows(int rows);                 // rows ≥ 0; fixed rows shrink to fit
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);            // clamped to 0..Rows
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);
    bool IsFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // --- Cell texts ----------------------------------------------------------------------------
    // Text of cell (row, col); "" for a cell outside the grid.
    QString TextMatrix(int row, int col) const;
    // Sets the text of cell (row, col); a cell outside the grid is ignored.
    void setTextMatrix(int row, int col, const QString& text);
    // Text of the cell numbered row × Cols + col (see GridCellIndex).
    QString TextArray(int index) const;
    void setTextArray(int index, const QString& text);
    // Text of the current cell.
    QString Text() const { return TextMatrix(Row(), Col()); }
    void setText(const QString& text) { setTextMatrix(Row(), Col(), text); }
    // Clears the text and the colours of every cell, fixed cells included; shape, sizes,
    // alignments and the current cell stay.
    void Clear();
    // Inserts a row before row `index` (at the end when index is −1 or Rows), its cells filled
    // from `item`, cells separated by TAB.
    void AddItem(const QString& item, int index = -1);
    // Deletes row `index`; a fixed row or the last non-fixed row is not deleted.
    void RemoveItem(int index);

    // --- Current cell and selection -------------------------------------------------------------
    // The current cell. Setting it (also from code) raises cellLeaving first, selects just that
    // cell and raises cellEntered; a row or column outside the grid is ignored.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    // The far corner of the selection (the current cell is the other one).
    int RowSel() const;
    void setRowSel(int row);
    int ColSel() const;
    void setColSel(int col);
    // The selected block, corners ordered.
    GridBlock Selection() const;
    // Scrolls cell (row, col) into view.
    void ShowCell(int row, int col);
    // Rectangle of the current cell in this widget's pixels (the old CellLeft, CellTop, CellWidth,
    // CellHeight); empty when the cell is not laid out.
    QRect CellRect() const;
    // The cell under the mouse at the last mouse event; −1 when none.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // --- Sizes (twips) ---------------------------------------------------------------------------
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // --- Look ----------------------------------------------------------------------------------
    // Alignment of the non-fixed cells of a column (left and vertically centred by default).
    Qt::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    // Alignment of the fixed cells of a column (the column's alignment until set).
    Qt::Alignment FixedAlignment(int col) const;
    void setFixedAlignment(int col, Qt::Alignment alignment);
    // Colours of one cell: the colour set for it, else the grid's (fixed or normal) colour.
    // An invalid colour removes the cell's own colour.
    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);
    void setCellBackColor(const GridBlock& block, const QColor& color);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    void setCellForeColor(const GridBlock& block, const QColor& color);
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    QColor BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(const QColor& color);
    // Texts wrap at blanks within their cells (off by default, as the old grids).
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // While off, the grid is not repainted (for filling many cells).
    bool Redraw() const;
    void setRedraw(bool on);

    // --- Merged headings -----------------------------------------------------------------------
    MergeMode MergeCells() const { return mergeMode_; }
    void setMergeCells(MergeMode mode);
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool on);
    bool MergeCol(int col) const;
    void setMergeCol(int col, bool on);
    // The merged block that cell (row, col) belongs to (the cell alone when it is not merged).
    GridBlock MergedBlock(int row, int col) const;

    // --- Editing in the cells (the second old grid) ----------------------------------------------
    // When on, a non-fixed cell opens the grid's own editor on a typed key, F2 or a double click;
    // a committed edit raises afterEdit. Off by default: cells are edited through a floating box
    // (gui/gridedit.h).
    bool Editable() const { return editable_; }
    void setEditable(bool on);
    // While afterEdit is raised: the text the edited cell showed when its editor opened (what a
    // refused edit gives back).
    QString EditedStartText() const { return editedStartText_; }
    // Whether Tab and Shift+Tab move the current cell along the rows (GridTabCell)
    // while the grid has the focus, leaving the grid only from its last (first) cell; off, they
    // move the focus to the next control. In the cell editor they always store the edit, move on
    // and open the editor there with its text selected, so that typing replaces it.
    bool TabMovesInCells() const { return tabInCells_; }
    void setTabMovesInCells(bool on) { tabInCells_ = on; }
    // A drop-down list for the cells of a column, items separated by "|": a list that starts with
    // "|" lets the user also type a text of their own; "" removes the list.
    QString ColComboList(int col) const;
    void setColComboList(int col, const QString& list);

    // --- Tag ------------------------------------------------------------------------------------
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // --- Clipboard ------------------------------------------------------------------------------
    // Text of a block: the cells of a row separated by TAB, every row (the last included) ended
    // by CR LF; cells as shown, blanks included. Corners in any order; clipped to the grid.
    QString BlockText(const GridBlock& block) const;
    // Copies the selected block to the system clipboard as BlockText.
    void CopySelection() const;
    // Splits a clipboard text into rows of cells: the table of GridSplitTabs (gui/headless/gridclipboard.h),
    // rows end at CR LF, LF or CR, cells are separated by TAB and trimmed of spaces, every row has
    // as many cells as the first.
    static std::vector<std::vector<QString>> SplitClipText(const QString& text);
    // Writes the rows of `text` into the grid with the first cell at (row, col), dropping what
    // falls beyond the last row or column; returns the block written (empty when nothing was).
    GridBlock PasteText(const QString& text, int row, int col);
    // PasteText of the system clipboard's text at the current cell.
    GridBlock PasteClipboard();
    // The paste key (Ctrl+V, Shift+Insert) on the grid: raises pasteRequested, which the grid's
    // edit menu answers with its paste at the selection (gui/grideditmenu.h); a grid without one
    // does nothing. The copy and paste keys are the grid's while it has the focus: a window's
    // shortcut on the same keys does not run.
    void RequestPaste();
    // Whether the grid's paste key pastes blocks (an edit menu answers pasteRequested).
    bool PastesBlocks() const;
    // The paste key in an edit box open over a cell (the grid's own editor, or a screen's floating
    // box): with a clipboard text of more than one cell (GridSplitTabs) on a grid that pastes
    // blocks, returns true and writes nothing: the caller drops the edit and calls RequestPaste,
    // so that the block lands at the cell as the menu's paste puts it. Otherwise the text of the
    // first cell (without its TAB and line break) is inserted into `editor` at its cursor and it
    // returns false; an empty clipboard inserts nothing.
    bool EditorPaste(QLineEdit& editor) const;

    // For tests and rare needs: the view of the non-fixed cells.
    QTableWidget* view() const;

signals:
    // The current cell is about to move away from (row, col); Row() and Col() still name it.
    void cellLeaving(int row, int col);
    // (row, col) has become the current cell.
    void cellEntered(int row, int col);
    // A left click on the grid (the release that ends a double click is none), and a double click.
    // The right button leaves the current cell and the selection as they were (for pop-up menus).
    void clicked();
    void doubleClicked();
    // Key down on the grid, before the grid acts on it; a handler may call SuppressKey.
    void keyPressed(int keyCode, int shift);
    // A character typed on the grid (also Enter 13, Esc 27, Backspace 8, space 32); the text is
    // what was typed (a full-width character comes with its negative double-byte code, see
    // VbCharCode; an input method may commit several characters at once).
    void keyTyped(int charCode, const QString& text);
    void keyReleased(int keyCode, int shift);
    // Mouse buttons: 1 left, 2 right, 4 middle; x, y in twips from the grid's top-left corner.
    void mousePressed(int button, int shift, int x, int y);
    void mouseReleased(int button, int shift, int x, int y);
    // The grid took or lost the focus within its window (not when a message box or another
    // window takes the focus for a while and gives it back).
    void gotFocus();
    void lostFocus();
    // An edit in the grid's own editor was committed into cell (row, col).
    void afterEdit(int row, int col);
    // The paste key was pressed on the grid, or in an edit box over it with a block on the
    // clipboard (RequestPaste).
    void pasteRequested();

public:
    // Called from a keyPressed or keyTyped handler: the grid does nothing more with the key.
    void SuppressKey() { keySuppressed_ = true; }

private:
    friend class FlexTable;
    friend class FixedView;
    friend class FixedHeader;
    friend class FlexDelegate;
    friend class LeavingSelectionModel;

    enum class MouseKind { Press, Release, Double };
    // Why the grid lost the focus without telling lostFocus: to its own cell editor, or to another
    // window or a pop-up menu for a while.
    enum class FocusPark { None, Editor, Window };

    // Hooks of the inner views.
    void HandleKeyPress(QKeyEvent* event);
    bool HandleTyped(const QString& text);
    // Tab (forward) or Shift+Tab on the grid itself when TabMovesInCells: the current cell moved
    // along the rows; false (the focus moves on) when it is off or the cell is the last (first).
    bool TabInCells(bool forward);
    void NoteLeaving(int row, int col);
    void NoteEdited(int row, int col);
    void NoteEditorClosed();
    void NoteMouse(QWidget* from, MouseKind kind, const QPoint& pos, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers, int row, int col);
    void FocusIn(Qt::FocusReason reason);
    void FocusOut(Qt::FocusReason reason);

    void changeEvent(QEvent* event) override;

    void SyncFixed();
    void LayoutFixedViews();
    void SyncScroll();
    void EnsureMerged() const;
    void MarkMergesDirty();
    void ApplyMerges() const;
    void EnsureCurrent();
    void SetCurrent(int row, int col);
    int FixedHeight() const;
    int FixedWidth() const;
    int DefaultRowHeightPx() const;
    std::vector<QTableView*> AllViews() const;
    QTableView* ViewFor(int row, int col) const;
    void ApplyToAll(const std::function<void(QTableView&)>& apply) const;
    bool InGrid(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < Cols(); }

    FlexTable* table_ = nullptr;       // every cell; shows the non-fixed ones
    FixedView* topView_ = nullptr;     // fixed rows over the non-fixed columns
    FixedView* leftView_ = nullptr;    // fixed columns beside the non-fixed rows
    FixedView* cornerView_ = nullptr;  // fixed rows × fixed columns; keeps every row and column size
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    QString tag_;
    bool editable_ = false;
    bool wordWrap_ = false;
    bool keySuppressed_ = false;
    bool inLeaving_ = false;
    bool layingOut_ = false;
    bool rowHeightsSet_ = false;
    FocusPark focusPark_ = FocusPark::None;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    bool leftDownInGrid_ = false;
    bool afterDoubleClick_ = false;
    int editedRow_ = -1;
    int editedCol_ = -1;
    QString editStartText_;    // the text of the cell whose editor opened last
    QString editedStartText_;  // that of the edit committed last
    bool tabInCells_ = false;
    QColor backColor_;
    QColor backColorFixed_;
    MergeMode mergeMode_ = MergeMode::Never;
    std::vector<bool> mergeRows_;
    std::vector<bool> mergeCols_;
    mutable bool mergesDirty_ = false;
    bool mergeQueued_ = false;
    std::vector<Qt::Alignment> colAlign_;
    std::vector<Qt::Alignment> fixedAlign_;  // empty alignment: the column's alignment
    std::vector<QString> comboLists_;
    mutable std::vector<GridBlock> spans_;
};

// The cell Tab (forward) or Shift+Tab moves to from the current cell, in the grid and in its edit
// boxes alike (GridEditKey): along the non-fixed cells row by row; the current cell itself at
// either end.
std::pair<int, int> GridTabCell(const FlexGrid& grid, bool forward);

}  // namespace kelvo::gui
