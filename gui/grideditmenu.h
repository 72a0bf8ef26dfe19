// GridEditMenu: the pop-up edit menu "編集" of a FlexGrid (cut, copy, paste of a block of cells
// through the system clipboard as tab-separated text). The splitter of clipboard texts
// (GridSplitTabs) and the screen's hooks (GridEditHooks) need no widgets: gui/headless/gridclipboard.h.
//
// A right-button press on the grid shows the menu at the pointer; once it has closed, the chosen
// command acts on the grid's selection as it stands then (corners ordered). What a cut clears and
// what a paste stores in the model, which cells a paste may write and how the grid is redrawn are
// the screen's rules, handed in as hooks (GridEditHooks). Rows and columns are the grid's, counted
// from 0, fixed ones included.
//
//   Copy:  the block text (cells as shown, TAB between the cells of a row, CR LF after every row,
//          the last included) replaces the clipboard's contents.
//   Cut:   as copy; then every cell of the block, row by row, loses its text and its model field is
//          cleared (hook `clear`); then the grid is redrawn (hook `redraw`).
//   Paste: the clipboard's text is split by GridSplitTabs into W columns and L lines; line l and
//          cell k go to grid cell (row + l, col + k), what falls beyond the grid's last row or
//          column is dropped; after writing, every written cell's text is read back from the grid
//          and stored (hook `store`), row by row; the current cell moves to the last cell written
//          (row + L − 1, col + W − 1, each at most the grid's last); then the grid is redrawn. An
//          empty clipboard (L = 0) writes nothing and leaves the current cell, but still redraws.
//          A cell whose column has a rule (hook `rule`) takes the text only when the rule accepts
//          it, as a typed edit would; a refused cell keeps its text and is not stored. After the
//          redraw, refused cells and lines that fell below the grid's last row are told (hook
//          `notice`, one message: GridPasteReport).
// The paste key on the grid (Ctrl+V; also in an edit box open over a cell when the clipboard holds
// a block, FlexGrid::EditorPaste) pastes at the selection as the menu's paste does; the copy key
// copies the selection as the grid always does (FlexGrid).
// Every command does nothing (no clipboard change, no redraw) when the block starts above the
// first row or left of the first column where a block may start (by default the grid's fixed
// rows and columns).
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/headless/gridclipboard.h"

class QMenu;
class QAction;

namespace kelvo::gui {

// ---- texts: the menu and its items (object names "mnuEdit", "mniED_1" .. "mniED_3")

inline constexpr const char* kGridEditMenuCaption = "編集";
inline constexpr const char* kGridEditCutCaption = "切り取り(&T)";
inline constexpr const char* kGridEditCopyCaption = "コピー(&C)";
inline constexpr const char* kGridEditPasteCaption = "貼り付け(&P)";

// The command chosen in the menu; the values are the item indexes (0: the menu closed without a
// choice).
enum class GridEditChoice : int { None = 0, Cut = 1, Copy = 2, Paste = 3 };

// The clipboard text splitter GridSplitTabs, the paste block and the hooks GridEditHooks are in
// gui/headless/gridclipboard.h.

// ---- the menu

class GridEditMenu : public QObject {
    Q_OBJECT
public:
    // Attaches the pop-up menu to `grid` (it becomes the grid's child, found by
    // grid->findChild<GridEditMenu*>()): a right-button press on the grid pops it up.
    GridEditMenu(FlexGrid* grid, GridEditHooks hooks);
    ~GridEditMenu() override;

    FlexGrid* grid() const { return grid_; }
    // The pop-up menu "編集" (objectName "mnuEdit"), never in a menu bar.
    QMenu* menu() const { return menu_; }
    // The item of a choice (objectName "mniED_1" .. "mniED_3"); nullptr for None.
    QAction* item(GridEditChoice choice) const;

    // Shows the menu at `globalPos` and waits until it closes; then carries out the chosen command
    // (none when the menu closed without a choice). Returns the choice.
    GridEditChoice Popup(const QPoint& globalPos);
    // Carries out a command on the grid's selection as it stands now, through the `run` hook.
    void Carry(GridEditChoice choice);

    // The commands themselves (no `run` hook); block corners in any order.
    bool CanStart(int row, int col) const;
    void Copy(const GridBlock& block) const;
    void Cut(const GridBlock& block);
    void Paste(int row, int col);
    // Paste of a given text in place of the clipboard's.
    void PasteText(const QString& text, int row, int col);

private:
    void OnMousePressed(int button, int shift, int x, int y);
    void Redraw();

    FlexGrid* grid_ = nullptr;
    GridEditHooks hooks_;
    QMenu* menu_ = nullptr;
    std::vector<QAction*> items_;  // index choice − 1
    GridEditChoice choice_ = GridEditChoice::None;  // the item chosen while the menu is up
};

}  // namespace kelvo::gui
