// GridEditor: a grid of a form edited through a floating edit box, wired once for every such
// screen. The form core makes one for each grid a screen hands to editGrid (gui/form.h); the screen
// supplies only what its cells mean (GridEditing): what a touch of the grid does, whether the cell
// may be edited, how a taken edit is stored, and the hooks of the pop-up edit menu "編集".
//
// What the editor does, the same on every screen:
//   - It makes the box (a NameField named as the old form named it, "Text" by default) beside the
//     grid, hidden, and right after the grid in the tab order.
//   - A key typed on the grid or a double click opens the box over the current cell
//     (GridEditPlace); Enter, Esc, Up and Down in the box act as GridEditKey says.
//   - While the box is shown, the grid getting the focus back and its current cell about to move
//     store the edit: the box's text becomes the cell's (GridEditTake), then `commit` stores it.
//     After Enter, a stored edit moves the current cell where `commit` says; the grid's Tag "R"
//     (the Enter waiting) is then cleared, or kept when `commit` refused the value.
//   - Before `commit`, a cell whose column has a rule (`rule`, gui/headless/gridcellrule.h) checks
//     the text: a refused text beeps, says which cell and why, the cell gets its text back and
//     nothing is stored (as a refused commit: no move, an Enter stays waiting); an accepted text
//     reaches `commit` in its half-width form. The edit menu's paste applies the same rule.
//   - Every handler runs through the form's run(): the re-entry guard, the error boundary and the
//     refresh afterwards; a failed commit leaves the screen as it is with the box closed.
//   - The edit menu's commands run through run() as well, an edit still open stored first.
//   - The paste key in the open box with a block of cells on the clipboard drops the edit (as Esc)
//     and pastes the block at the cell as the menu does; with one cell it inserts that cell's
//     text, without the line break a spreadsheet copies with it (FlexGrid::EditorPaste).
//   - A stored edit whose text differs from the cell's before, and every cell the edit menu clears
//     or stores, mark the screen's data changed (FormCore::markStored); a refused edit does not.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "gui/grideditmenu.h"

class QLineEdit;

namespace kelvo::gui {

// Every mouse button (GridEditing::touchButtons).
constexpr int kGridAnyButton = 1 | 2 | 4;

// How the user touched the grid: a character typed on it (after the box opened for it) or a mouse
// button released over it.
struct GridTouch {
    enum class Kind { Key, MouseUp };
    Kind kind = Kind::Key;
    int button = 0;        // MouseUp: 1 left, 2 right, 4 middle; Key: 0
    int row = 0, col = 0;  // the grid's current cell, from 0, fixed rows and columns counted
};

// Why an open edit is stored.
enum class GridEditEnd {
    Enter,      // Enter in the box: the grid got the focus back and the screen's move follows
    FocusBack,  // the grid got the focus back otherwise (Up, Down, a click on the grid)
    Away,       // the current cell is about to move, or a command stores the open edit first
};

// An edit taken from the box: its text is already the cell's text on the grid.
struct GridEdit {
    int row = 0, col = 0;  // the cell edited, from 0
    std::string text;      // UTF-8
    GridEditEnd end = GridEditEnd::Away;
};

// What became of a stored edit.
struct GridEditStored {
    // The screen refused the value: no move follows and an Enter stays waiting (Tag "R").
    bool refused = false;
    // After Enter: where the current cell moves (row, col from 0) and is scrolled into view;
    // none: it stays. Not used for an edit that ended otherwise.
    std::optional<std::pair<int, int>> moveTo;
};

struct GridEditing {
    // The user touched the grid (runs through run()). Unset: nothing.
    std::function<void(const GridTouch& touch)> touched;
    // The mouse buttons whose release over the grid is a touch, added (1 left, 2 right, 4 middle).
    int touchButtons = kGridAnyButton;
    // Whether the current cell (row, col) may be edited once the box opened for a typed key (after
    // `touched`) or a double click; a refused cell closes the box again without storing and gives
    // the focus back to the grid. Unset: every cell.
    std::function<bool(int row, int col)> editable;
    // Stores an edit into the screen's data (runs inside run() with the other steps of the event).
    std::function<GridEditStored(const GridEdit& edit)> commit;
    // The rule of cell (row, col)'s column, for typed edits and for pastes alike (the menu's
    // `rule` when that is unset). Unset, or nullopt for a cell (a name column): the text as typed.
    std::function<std::optional<GridCellRule>(int row, int col)> rule;
    // The hooks of the pop-up edit menu (its `run` is the editor's; its `notice` the form's beep and
    // message unless set). The menu is made always.
    GridEditHooks menu;
    // The old name of the floating box.
    std::string box = "Text";
};

// A grid edited in its own in-cell editor (FlexGrid's editable cells), as the outlet sheets and
// the guideline basin grid are: FormCore::editGridInCell wires the editor's end, the keys, the
// clicks and the edit menu once; the screen gives what its cells mean. Tab and Shift+Tab keep the
// focus in the grid (FlexGrid::TabMovesInCells): in the editor they store the edit and open the
// next cell's editor with its text selected; Esc closes the editor and leaves the grid the focus.
struct InCellEditing {
    // Whether the editor opens on cell (row, col) once it becomes current. Unset: every cell.
    std::function<bool(int row, int col)> editable;
    // Stores the finished edit of (row, col) whose text the cell holds now (runs inside run(); an
    // edit finished because a handler moved the current cell is stored once that handler ended).
    std::function<void(int row, int col, const std::string& text)> commit;
    // The rule of cell (row, col)'s column (the menu's `rule` when unset), as GridEditing::rule: a
    // finished edit whose text it refuses beeps, says which cell and why, gets back the text the
    // cell showed when its editor opened and is not committed; an accepted one is committed in its
    // half-width form. nullopt for a cell (a name or a list column): the text as typed.
    std::function<std::optional<GridCellRule>(int row, int col)> rule;
    // A key pressed on the grid at its current cell (runs inside run()); Enter never makes the
    // grid's own move: the screen moves by its rule. Unset: nothing.
    std::function<void(int keyCode)> key;
    // A click on the grid (runs inside run()). Unset: nothing.
    std::function<void()> clicked;
    // The hooks of the pop-up edit menu "編集" (as FormCore::gridEditMenu).
    GridEditHooks menu;
};

// What the editor asks of the form whose grid it edits (FormCore::editGrid fills it).
struct GridEditorHost {
    // Runs a step of an event through the form: the re-entry guard, the error boundary and the
    // refresh afterwards.
    std::function<void(const std::function<void()>& work)> run;
    // The edit-menu hooks with the form's store mark after every cleared and stored cell.
    std::function<GridEditHooks(GridEditHooks hooks)> marking;
    // Marks the screen's data changed.
    std::function<void()> markStored;
    // A beep, then the message in the form's message box.
    std::function<void(const std::string& message)> refuse;
};

class GridEditor : public QObject {
    Q_OBJECT
public:
    // Wires `grid` of the form `host` stands for with a new floating box; lives as the grid's child.
    GridEditor(GridEditorHost host, FlexGrid& grid, GridEditing editing);

    FlexGrid& grid() const { return grid_; }
    QLineEdit& box() const { return *box_; }
    GridEditMenu& menu() const { return *menu_; }
    // Whether an edit is open (the box is shown).
    bool boxOpen() const;

    // Stores an edit still open into its cell as a move away does (GridEditEnd::Away); nothing
    // when the box is closed. Call it inside a handler (run() is not entered again).
    void storeOpenEdit();

private:
    void store(GridEditEnd end);
    void touch(const GridTouch& touch);
    // A beep, then `message` in the form's message box.
    void tell(const std::string& message);
    void closeIfRefused();
    void runWork(const std::function<void()>& work);
    bool eventFilter(QObject* watched, QEvent* event) override;

    GridEditorHost host_;
    FlexGrid& grid_;
    GridEditing editing_;
    QLineEdit* box_ = nullptr;
    GridEditMenu* menu_ = nullptr;
};

}  // namespace kelvo::gui
