// The river conditions screen without widgets (kadojoken, "放流地点河川条件の入力"): whether the
// river level at the pond's discharge point acts on its outflow ("有"/"無") and whether that
// level is computed from the river basin and the channel section ("計算") or entered as a series
// ("手入力"); the river basin grid with its totals and the flood arrival time Tr, the choice of
// the river basin's rainfall formula, the single and compound section fields, and the checks and
// clearing of "次画面". The entered series is RiverLevelGrid (input/river/riverlevelgrid.h), the
// section by coordinates RiverSectionPoints (input/river/sectionpoints.h); the window is
// RiverConditionsForm (input/river/kadojokenform.h).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/gridcellrule.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "input/river/kadojokengrid.h"
#include "input/river/riverlevelgrid.h"
#include "input/river/sectionpoints.h"

namespace kelvo::gui {

// --- Texts -------------------------------------------------------------------------------------
inline const std::string kRiverConditionsTitle = "放流地点河川条件の入力";
inline const std::string kRiverFormulaGuard =
    "降雨強度式が異なる設定です。「式入力」ボタンをクリックして入力してください";
inline const std::string kRiverLevelsMissing = "河川水位が、未入力";
inline const std::string kRiverBasinMask = "#########0.000";

// The choices (option values of the groups).
inline constexpr int kRiverInfluenceOn = 1;   // "有"
inline constexpr int kRiverInfluenceOff = 2;  // "無"
inline constexpr int kRiverMethodComputed = 1;  // "計算"
inline constexpr int kRiverMethodEntered = 2;   // "手入力"
inline constexpr int kRiverRainSame = 1;        // "同じ"
inline constexpr int kRiverRainOwnFormula = 2;  // "異なる"

// Heights (twips) of the channel frame Frame5 per section form.
inline constexpr int kRiverChannelHeightSingle = 4575;
inline constexpr int kRiverChannelHeightCompound = 5535;
inline constexpr int kRiverChannelHeightCoordinates = 6255;
// Frame5's place with the single form's height; a form changes only the height.
inline constexpr TwipsPlace kRiverChannelFramePlace = {6720, 480, 4455, kRiverChannelHeightSingle};

// What the screen opens over itself.
struct RiverConditionsHooks {
    // "式入力": the river basin's rainfall screen, shown modally over this one. Unset: the screen
    // says kScreenNotAvailableMessage, and leaving is not held back for a formula of its own.
    std::function<void()> formulaInput;
};

// The controller: each method is one user event; messages and beeps go to the Prompt.
//   Option3 / Option4   "有" / "無" (RiverLevelInfluence)
//   Option5 / Option6   "計算" / "手入力" (RiverLevelMethod)
//   Option7 / Option8   "同じ" / "異なる" (RiverRainSame)
//   Option1 / Option2 / Option9   "単断面" / "複断面" / "座標入力" (ChannelSectionShape)
//   fa      the river basin grid (rows 1..10, CAr in column 1, fr in column 2)
//   Text3   Tr (RiverArrivalTime), "##0", 3 characters
class RiverConditionsInput {
public:
    RiverConditionsInput(Model& m, Prompt& prompt, FileChooser& files, RiverConditionsHooks hooks = {});

    Model& model() { return m_; }
    RiverLevelGrid& levels() { return levels_; }
    RiverSectionPoints& points() { return points_; }

    // The screen opens: defaults, the grids and the stored choices applied in order.
    void load();
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    // The control the focus moves to once the event is done ("" none), and the current cell of
    // the basin grid it then takes.
    std::string takeFocus() { return std::exchange(focus_, std::string()); }
    std::pair<int, int> basinCell() const { return basinCell_; }

    // --- the choices: a click (or a selection from code); a click on the chosen option does nothing
    void influence(int choice);
    void method(int choice);
    void rainFormula(int choice);
    void shape(int choice);
    // The mouse release after a choice: the focus moves on.
    void influenceMouseUp(int choice);
    void methodMouseUp(int choice);
    void rainFormulaMouseUp(int choice);
    void shapeMouseUp(int choice);
    // "式入力".
    void formulaInput();

    // --- the river basin grid fa
    std::string basinText(int row, int col) const;
    bool takeBasinFill() { return std::exchange(basinFill_, false); }
    GridCellRule basinRule(int row, int col) const;
    // Commits a typed CAr (col 1) or fr (col 2): stored, the totals computed again; returns the
    // text the cell shows.
    std::string storeBasin(int row, int col, const std::string& text);
    // Where Enter moves: CAr → fr of the row, fr → CAr of the next row (row 10 → row 1).
    static std::pair<int, int> basinEnterMove(int row, int col);
    // The edit menu: a cut clears one value, a paste stores as a commit does; then basinChanged
    // computes the totals again and redraws.
    void clearBasin(int row, int col);
    void pasteBasin(int row, int col, const std::string& text);
    void basinChanged();
    std::string areaTotalText() const;  // Label15_0
    std::string coefMeanText() const;   // Label17

    // The tool tip of Tr and its caption (from the calculation pitch).
    std::string arrivalToolTip() const;

    // The numeric fields: Tr, the single and compound section fields and the coordinate frame's.
    FieldRows fields();

    // --- the ways out; each leaves the screen when it returns a route
    std::optional<Route> next();
    RouteTarget nextTarget() const;
    std::optional<Route> back();
    std::optional<Route> first();
    RouteTarget firstTarget() const;
    std::optional<Route> menu();
    RouteTarget menuTarget() const;
    // The window closed by its close box: what every way out does on leaving.
    void closed();

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    void showFrames();
    void showBasin();
    void showTotals();
    void showChoices();
    bool guardHolds();
    void unload();
    void refuse(const std::string& message, const std::string& focus);
    std::optional<std::string> sectionRefusal() const;
    std::string arrivalEntered();
    void arrivalLeft();
    void arrivalFocused();

    Model& m_;
    Prompt& prompt_;
    RiverConditionsHooks hooks_;
    RiverLevelGrid levels_;
    RiverSectionPoints points_;
    ScreenState state_;
    std::string focus_;
    bool formulaVisited_ = false;
    bool basinFill_ = false;
    bool unloaded_ = false;
    std::pair<int, int> basinCell_{1, 1};
    std::array<std::array<std::string, 3>, kRiverBasinRows + 1> basin_{};  // shown texts [row][col]
};

}  // namespace kelvo::gui
