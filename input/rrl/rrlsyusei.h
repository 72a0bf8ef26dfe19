// The modified RRL runoff-conditions screen without widgets (RRLsyusei): the constants K and N of
// the pipe storage S1 = K·Q^N with its full-pipe storage, the user's surface-storage rows (Q, S2),
// the areas of the equal-arrival-time bands, and the S~Q table built from them (rebuilt on every
// change, so the table stored with the pond is always that of the values shown). RrlConditions
// holds the rules; RrlConditionsForm (input/rrl/rrlsyuseiform.h) is the window.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "report/figures/sqcurve.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

inline const std::string kRrlConditionsTitle = "修正RRL法による流出ハイドロ計算条件";
inline const std::string kRrlTableFullMessage = "S～Qカーブに追加できる流出高Qは10点までです";
inline const std::string kRrlGridTip = "Qは0～200までの値、入力数値間は、直線近似値とする";

// Data rows of both grids (the model holds 50).
inline constexpr int kRrlGridDataRows = 49;

// Where Enter moves in grid fa (Q and S2 columns 1 and 2) and in grid fb (the area, column 2):
// (row, col), rows 1..49.
std::pair<int, int> RrlRowsEnterMove(int row, int col);
std::pair<int, int> RrlBandsEnterMove(int row);

// The controller: each method is one user event; messages and beeps go to the Prompt.
//   Text1 K (RrlK), Text2 N (RrlN), Text3 full-pipe storage (RrlS1Full): float, "##0.000",
//   8 chars. K > 0, N > 0, storage >= 0. Enter: Text2, Text3, then the grid fa at row 1 column 1.
class RrlConditions {
public:
    RrlConditions(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    // The opening: K 0.522, N 0.7 and storage 7 where 0; the band table for t / Δt; the S~Q table.
    void load();

    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    std::string takeFocus() { return std::exchange(focus_, std::string()); }
    // Whether both grids must be refilled from the model since the last take.
    bool takeGridFill() { return std::exchange(fill_, false); }
    // Whether the graph changed since the last take.
    bool takeGraphChanged() { return std::exchange(graph_, false); }

    FieldRows fields();

    // --- grids ---
    // The texts of row `row` (1..49): fa column 1 and 2 (blank beyond the counted rows unless
    // entered), fb column 1 (the band's time) and 2 (its area; blank beyond the bands).
    std::string rowText(int row, int col) const;
    std::string bandText(int row, int col) const;
    // Stores an edit of fa cell (row 1..49, col 1 or 2); returns the text the cell shows, or
    // nullopt when the value is refused (an eleventh point off the base Q).
    std::optional<std::string> storeRow(int row, int col, const std::string& text);
    // Stores an edit of fb row `row` (1..49); returns the text the area cell shows.
    std::string storeBand(int row, const std::string& text);
    // Cut and paste wrote the model.
    void rowsChanged();

    // The points to draw: the built table, none while K or N is not above 0.
    std::vector<report::SqPoint> graphPoints() const;
    // "グラフ表示": the table rebuilt and drawn again.
    void showGraph();

    // --- buttons ---
    std::optional<Route> next();
    RouteTarget nextTarget() const;
    Route back();
    RouteTarget backTarget() const;
    Route first();
    RouteTarget firstTarget() const;
    Route menu();
    RouteTarget menuTarget() const;

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    void rebuild();
    void fieldText(const char* name, double value);
    std::string refuse(const std::string& message);

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    std::string focus_;
    bool fill_ = false;
    bool graph_ = false;
};

}  // namespace kelvo::gui
