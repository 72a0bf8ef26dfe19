// The level-area-volume screen ("hfv") without widgets: LevelTableInput loads the current pond's
// level-area-volume tables (the results a tool hands back, the defaults, the option frames with
// their click actions), runs the options and the four fields (pit area, sediment volume, bottom
// level, level pitch) with their checks, the commits, read-backs and clipboard commands of the two
// grids, the row commands, the automatic table and every way of leaving, and keeps what each
// control shows in a ScreenState by the controls' old names. The grids' layouts, texts and stores
// are the grid rules' (input/leveltable/hfvgrid.h). The form builds the controls, applies state() and the grid
// texts in its refresh, moves the focus and the current cells as asked, and calls one method below
// per user event.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/calc/leveltable.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/gridclipboard.h"
#include "gui/headless/route.h"
#include "gui/headless/numericrule.h"
#include "gui/headless/screenstate.h"
#include "gui/headless/fieldrows.h"
#include "input/leveltable/hfvgrid.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

// ReturnContext while a tool runs for this screen: kReturnFromSedimentTool (5, the planned-sediment
// tool) and kReturnFromRoughVolume (9, the simplified method), core/model/runvalues.h.

// Window height (twips) set on every activation.
inline constexpr int kLevelTableWindowHeight = 9720;

// Width (twips) of the title Label1(1) of a lateral pond and of any other pond.
inline constexpr int kLevelTitleLateralWidthTw = 5535;
inline constexpr int kLevelTitleWidthTw = 4455;
// Height and top (twips) of the note Label18 of a lateral pond and of any other pond.
inline constexpr int kLevelNoteLateralHeightTw = 495, kLevelNoteLateralTopTw = 3120;
inline constexpr int kLevelNoteHeightTw = 855, kLevelNoteTopTw = 2760;

// --- Texts ---------------------------------------------------------------------------------------
inline const std::string kLevelTitle = "水位・水面積・容量の入力";
inline const std::string kLevelTitleLateral = "遊水池の水位・水面積・容量の入力";
inline const std::string kLevelNote = "*同じ水位の入力可能 *湛水容量は自動計算  *最後の水位は洪水吐     敷高以上の天端高";
inline const std::string kLevelNoteLateral = "*同じ水位の入力可能 *湛水容量は自動計算";
inline const std::string kLowestSillCaption = "最下施設の敷高(m)=";     // Label20
inline const std::string kRiverBedCaption = "河床の敷高(m)=";          // Label20, lateral pond
inline const std::string kSpillwayCaption = "洪水吐（ＨＷＬ）(m)=";     // Label21
inline const std::string kWeirCrestCaption = "堰敷高(m)=";             // Label21, lateral pond
inline const std::string kBottomCaptionArea = "４．池が一般的に空の状態と思われる底の敷高(m)";    // Label7
inline const std::string kBottomCaptionVolume = "３．池が一般的に空の状態と思われる底の敷高(m)";  // Label7
// Masks of the display labels.
inline constexpr std::string_view kSillMask = "###0.000";              // Label22, Label23
inline constexpr std::string_view kSedimentResultMask = "####,##0";    // Label34
inline constexpr std::string_view kRoughVolumeMask = "##,###,##0";     // Label15

// Messages of "次画面", the fields and the automatic table: the table rules' (core/calc/leveltable.h),
// besides the first-volume message of the model (kHvFirstVolumeNotZero).

// What the form redraws of a grid after an event (the strongest asked since the last take).
enum class HvGridRefresh {
    None,    // nothing
    Texts,   // the cell texts (texts(grid)) written into the grid
    Layout,  // laid out again (layout(grid)), then the texts written
};

// Hooks the registration hands in (tests pass fakes). None is needed yet: every message goes to
// the Prompt and every other screen is reached by a route.
struct LevelTableHooks {};

// The controller. Every method is one user event (or the load and activation) and runs to its end
// without widgets; messages and beeps go to the Prompt. After each call the form applies state(),
// redraws each grid as takeGridRefresh(grid) says, moves its current cell to takeCurrentCell(grid)
// when that gives one, and the focus to takeFocus() when that names a control ("fa", "fb",
// "Text2", "Command21", ...).
//
// The numeric fields: fields() declares them as rows (gui/headless/fieldrows.h), each with its
// mask, its model cell (the storage kind from the cell's type) and its rules; the form binds them
// with bindFields(fields()). The checks are the controller's, not the rule's:
//   - receiving the focus: nothing of the controller's (the rule formats and selects);
//   - accepted Enter: the row's Enter rule checks what Enter stored and returns where the focus
//     goes ("" keeps it in the field after a refusal);
//   - leaving: the row's leaving rule re-formats, checks and runs the after-effects; it never
//     brings the focus back.
//   Text2  pit area PitArea, "####0.000", 9 chars: >= 0, else kPitAreaMessage (no beep). Enter:
//          Text3. Leaving accepted: the sediment recalculation. Its message ignores InputErrorShown.
//   Text3  sediment volume SedimentVolume, "#######0.000", 12 chars: > 0 and <= HvEntV(HvEntRowCount),
//          else beep + kSedimentVolumeMessage. Enter: fb. Leaving: the recalculation when accepted,
//          and also when refused while InputErrorShown is 1 (then no message).
//   Text5  bottom level SedimentLevel, "###0.000", 8 chars: >= OutletSill(1) (lateral pond without
//          outlets: >= HvEntH(1)), else beep + kBottomLevelMessage. Enter: Command21 when shown,
//          else Command4. Leaving refused: the message unless InputErrorShown is 1 (a lateral pond
//          without outlets always shows it).
//   Text8  level pitch HvRecalcPitch (single), "#0.000", 6 chars: > 0, else kPitchMessage (no
//          beep). Enter: Text5. Leaving refused: the message unless InputErrorShown is 1.
class LevelTableInput {
public:
    LevelTableInput(Model& m, Prompt& prompt, LevelTableHooks hooks = {});

    Model& model() { return m_; }
    // The current pond is a lateral pond (PondType 11 or 12 in the second product mode), and one
    // without outlets (LatOutletPresent 2).
    bool lateral() const;
    bool lateralWithoutOutlets() const;

    // --- Load and activation ---
    // The load, in its order: captions and title by pond kind, "H-F-Vの自動作成" hidden, "完了" and
    // "　再計算結果" hidden, the tool results (ReturnContext 5: Label34 and a zero SedimentVolume;
    // 9: Label15 and "H-F-Vの自動作成"), ReturnContext and KanbenFromHfv 0, the pond's defaults
    // (HvEntH(1) := lowest sill, SedimentLevel, ...), Label20..23, the three option frames selected
    // with their click actions (layout of fb, the recalculation or the clearing), the fields, the
    // layout and display of fa, current cell (1, 1), HvSelRow 0.
    void load();
    // Nothing of the controller's: the window height (kLevelTableWindowHeight) and centring are the
    // form's.
    void activate() {}

    // --- What the controls show ---
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    // The control the focus moves to after the last events, once; "" when it does not move.
    std::string takeFocus();
    // What the form redraws of `grid` after the last events, once.
    HvGridRefresh takeGridRefresh(HvGrid grid);
    // The current cell (row, col) `grid` moves to after the last events, once.
    std::optional<std::pair<int, int>> takeCurrentCell(HvGrid grid);
    // The layout and the cell texts of a grid (fb's only meaningful while SedimentRecalc is 1).
    HvGridLayout layout(HvGrid grid) const;
    const HvGridTexts& texts(HvGrid grid) const { return grid == HvGrid::Entered ? fa_ : fb_; }
    // HvSelRow: the row of fa last keyed into, clicked or committed; 0 after the load.
    int selectedRow() const { return selRow_; }

    // --- Option frames (Click: any selection; the load runs them too) ---
    void chooseInputMode(int16_t mode);  // Option1 (kHvLevelArea), Option2 (kHvLevelVolume)
    void chooseSediment(int16_t recalc); // Option3 (1 "あり"), Option4 (2 "なし")
    void chooseRecalcAt(int16_t at);     // Option5 (kSedimentAtEntered), Option6 (kSedimentAtPitch)
    // The mouse released over Option`option` (1..6): where the focus goes (takeFocus); Option1 and
    // Option2 also put fa's current cell at (1, 1).
    void optionMouseUp(int option);

    // --- Fields (see the table above) ---
    // The rows of the four numeric fields; their rules keep a reference to the controller.
    FieldRows fields();

    // --- Grids ---
    // A character typed on fa at `row` (before the edit box opens): HvSelRow := row. fb: nothing.
    void gridKeyTyped(HvGrid grid, int row);
    // The commit of an open edit box (the grid's GotFocus, or LeaveCell before the current cell
    // moves): `text` is the box's text for cell (row, col); `enterMove` when the commit runs on
    // GotFocus with the Enter marker "R" (the form clears the marker after the call). Stores the
    // cell, reads the grid back, moves on Enter, runs the checks and, on fa when they pass, copies
    // the entered table to the used one. A 0 area or volume that ends the table before its earlier
    // end redraws fa, so the user sees the shortened table.
    void gridCommit(HvGrid grid, int row, int col, std::string_view text, bool enterMove);
    // The mouse released on a grid at `row`: fa sets HvSelRow; both read the grid back.
    void gridMouseUp(HvGrid grid, int row);
    // fa lost the focus: the sediment recalculation when SedimentRecalc is 1.
    void gridLeft(HvGrid grid);
    // The pop-up edit menu's commands on the block (c1..c2, r1..r2), corners in order: the text to
    // put on the clipboard (cut and copy; "" when the block starts in a fixed row or column), and
    // the paste of the clipboard's text `clip` at (c1, r1).
    std::string cutCells(HvGrid grid, int c1, int c2, int r1, int r2);
    std::string copyCells(HvGrid grid, int c1, int c2, int r1, int r2) const;
    void pasteCells(HvGrid grid, int c1, int r1, std::string_view clip);
    // The same commands when the edit menu (gui/grideditmenu.h) writes the grid itself: its hooks
    // clear (cut: the cell's text and model field emptied), store (paste: the written text stored)
    // and redraw (Hdisp / Hdisp2 with 2) keep the texts and the model in step with the grid.
    // The rule of a typed or pasted cell (row, col) of `grid` (gui/headless/gridcellrule.h): doubles
    // within the ranges the pond check holds the tables to, with their messages (kHvLevelRange,
    // kHvAreaRange or kHvVolumeRange by the input method); the cell is named by its row number and
    // its column's heading. nullopt for the other columns and rows.
    std::optional<GridCellRule> cellRule(HvGrid grid, int row, int col) const;
    void clearCell(HvGrid grid, int row, int col);
    void storePasted(HvGrid grid, int row, int col, std::string_view text);
    void cellsChanged(HvGrid grid);

    // --- Row commands and the automatic table ---
    void insertRow();   // "一行追加" (Command8): InsertDelete at HvSelRow; refused when 100 rows are full
    void deleteRow();   // "一行削除" (Command9)
    void clearTable();  // "数値消去" (Command10)
    void autoTable();   // "H-F-Vの自動作成" (Command6)
    void autoTableMouseUp();  // the mouse released over Command6: focus to "次画面"

    // --- Buttons ---
    // "次画面": the checks in their order; nothing when one refuses, else the route on: the
    // river-conditions screen (RiverConditions 1), in a pond's chain the river-influenced outlet
    // sheet (lateral pond, LatOutletPresent 1, RiverHeadFormula 1) or the save step (lateral ponds
    // get their conduit defaults first), in any other job done.
    std::optional<Route> next();
    Route back() const;    // "前画面": horyusisetu (GuidelineInfiltration 1) or horyusisetuSinto
    Route first() const;   // "当初": ZInput (first mode, pond chain) or FileDialog
    Route menu() const;    // "ﾒﾆｭｰ"
    Route roughVolumeTool();  // "概略容量m3": ReturnContext 9, PrintJobKind 2 / 0, to FileDialog
    Route sedimentTool();     // "計画堆砂量計算m3": ReturnContext 5, to Ptaisashurui
    // Where the buttons lead, told without side effects: "次画面" once its checks pass, and
    // "概略容量m3" (the start screen and the screen the simplified method goes on to from it).
    RouteTarget nextTarget() const;
    RouteTarget roughVolumeTarget() const;

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    void ask(HvGrid grid, HvGridRefresh refresh);
    void focus(std::string control) { focus_ = std::move(control); }
    void cell(HvGrid grid, int row, int col);
    void takeToolResult();
    void applyDefaults();
    void showSills();
    void fieldText(std::string_view name, double value);
    NumericRule fieldRule(HvField f) const;  // the mask and typing limit of a field
    std::string fieldEntered(HvField f);
    void fieldLeft(std::string_view name, HvField f);
    void showFields();
    void layoutGrid(HvGrid grid);
    void sedimentInputs(bool shown);
    void recalc();
    // The checks of a commit on the whole table of `grid` (committed row `row`); true when both pass.
    bool commitChecks(HvGrid grid, int row);
    // fb laid out again when its rows differ from HvGridFbRows, then Hdisp2 with `k`.
    void showUsed(int k);
    void refuse(std::string_view message, bool beep);
    // A row inserted or deleted at HvSelRow, the entered grid redrawn when the table changed.
    void insertOrDeleteRow(bool insert);

    Model& m_;
    Prompt& prompt_;
    LevelTableHooks hooks_;
    ScreenState state_;
    HvGridTexts fa_;
    HvGridTexts fb_;
    std::string focus_;
    HvGridRefresh faRefresh_ = HvGridRefresh::None;
    HvGridRefresh fbRefresh_ = HvGridRefresh::None;
    std::optional<std::pair<int, int>> faCell_;
    std::optional<std::pair<int, int>> fbCell_;
    int selRow_ = 0;
    // The last press of "次画面" showed the last-level message (its next press passes that check once).
    bool lastLevelShown_ = false;
};

// A typed or pasted cell is named "番号<row> <heading>".
inline constexpr std::string_view kHvRowNamePrefix = "番号";

// The edit menu's hooks of `grid` over the controller (clear, store, rule, redraw); the form adds its
// `run` (its error boundary and refresh) before it attaches the menu.
GridEditHooks LevelTableEditHooks(LevelTableInput& c, HvGrid grid);

}  // namespace kelvo::gui
