// The modified RRL basin screen without widgets (RRLryuiki): the current pond's basin rows as the
// modified RRL method reads them (zone, land use, total area; impervious area with its direct and
// depression parts and DI; pervious area with its direct part and fc, its depression part with Dp
// and fc), the allowable discharge Qc, the arrival time t and, on request, the network's pitch Δt.
// RrlBasin holds the rules; RrlBasinForm (input/rrl/rrlryuikiform.h) is the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/numericrule.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

// --- Texts ---------------------------------------------------------------------------------------
inline const std::string kRrlBasinTitle = "修正ＲＲＬにおける流域の面積･損失量等の入力";
inline const std::string kRrlZoneLegendBoth = "流域区分　1-間接流出域               2-直接流出域";
inline const std::string kRrlZoneLegendDirect = "流域区分　2-直接流出域";
inline const std::string kRrlTRoundingNote = "洪水到達時間は、全体統一計算時間ﾋﾟｯﾁの倍数になるように丸めること";
inline const std::string kRrlDtPositiveMessage = "(Δt)は\r\n０より大きい整数値を入力のこと";
inline const std::string kRrlBandLimitMessage = "洪水到達時間(t)は\r\nΔtの49倍までの値を入力のこと";
inline const std::string kRrlRowsFullMessage = "流域は10行までです\r\nこれ以上行を追加できません";
inline const std::string kRrlZoneMessageHead = "流域No";  // + row + tail
inline const std::string kRrlZoneMessageTail = "の流域区分は\r\n1か2を入力のこと";
inline const std::string kRrlClearQuestion = "入力表のデータをすべて消去します\r\nよろしいですか";
inline const std::string kRrlAreaTail = "\r\nになるように入力";
inline const std::string kRrlAreaTotal = "全体面積＝不浸透域面積＋浸透域面積";
inline const std::string kRrlImperviousBoth = "不浸透域の面積＝直接流出域面積＋凹地貯留域面積";
inline const std::string kRrlImperviousDirect = "不浸透域の面積＝直接流出域面積";
inline const std::string kRrlPerviousBoth = "浸透域の面積＝直接流出域面積＋凹地貯留域面積";
inline const std::string kRrlPerviousDirect = "浸透域の面積＝直接流出域面積";

// The grid: 10 rows (model row = grid row + 1), column 0 the row number, columns 1..13 the inputs.
inline constexpr int kRrlGridRows = 10;
inline constexpr int kRrlGridCols = 14;

// Where Enter in cell (grid row, column) of a row of zone `zone` moves: the next input column of the
// row, from its last input column (10 for zone 2, else 13) to column 1 of the next row, from the
// tenth row to the first; nullopt where it stays.
std::optional<std::pair<int, int>> RrlEnterMove(int gridRow, int col, int16_t zone);

// The controller: each method is one user event; messages and beeps go to the Prompt. After each
// call the form applies state(), redraws the grid as takeGridFill() says and moves the focus to
// takeFocus().
//   Text2  Qc, AllowableQc float, "##0.000", 7 chars. Qc >= 0. Enter: Text3.
//   Text3  t, ArrivalTime float, "##0", 3 chars. t > 0; t >= Δt and a whole multiple of it; at most
//          49 Δt (the bands of the runoff conditions). Enter: the Δt option chosen.
//   Text4  Δt, DeltaT float, "##0.0", 3 chars (shown under "あり"). Δt > 0; a pitch the
//          calculation takes (whole from 1 on, tenths below); with a basin and t > 0: t a whole
//          multiple of Δt. Enter: Command21.
class RrlBasin {
public:
    RrlBasin(Model& m, Prompt& prompt);

    Model& model() { return m_; }
    const Model& model() const { return m_; }

    // The load: the concentration-time result taken over, "なし", the facility class from the
    // design type, the outlets and level rows of classes 1 and 5 cleared, at least one row, the
    // zones of the counted rows, headings and legend, the full display, the cursor at row 1.
    void load();

    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    std::string takeFocus() { return std::exchange(focus_, std::string()); }
    // Whether the grid must be refilled from the model since the last take.
    bool takeGridFill() { return std::exchange(fill_, false); }
    std::pair<int, int> currentCell() const { return cell_; }
    // The zones the pond's class offers: both (classes 1 and 3) or the direct-runoff zone only.
    bool bothZones() const;

    // --- the grid ---
    // The text of cell (model row 1..10, column 1..13) from the model (zone "0", land use as
    // stored, the numbers with their masks).
    std::string cellText(int row, int col) const;
    // Rows the grid shows filled: 1..BasinRowCount.
    int shownRows() const;
    // The user touched grid row `gridRow` (0..9): the row commands act on it.
    void touched(int gridRow);
    // Stores the text of cell (grid row, column) into the model; returns the cells (column, text)
    // to show again on that row (the cell itself, and the direct part a zone-2 row copies).
    std::vector<std::pair<int, std::string>> storeCell(int gridRow, int col, const std::string& text);
    // Cut and paste wrote the model: the rows are recounted and the grid refilled.
    void cellsChanged();

    // --- the Δt choice ---
    void chooseDtChange(bool change);  // Option3 "あり" (true), Option4 "なし"
    void optionMouseUp(bool change);    // the focus to Δt ("あり") or to "次画面"

    FieldRows fields();

    // --- row commands ---
    void addRow();     // "一行追加"
    void deleteRow();  // "一行削除"
    void clearRows();  // "ﾃﾞｰﾀ 消去", after a Yes

    // --- buttons ---
    std::optional<Route> next();  // "次画面": rows tidied and checked, then the rainfall screen
    Route back() const;           // "前画面": the design-type screen
    Route first() const;          // "当初"
    Route menu();                 // "ﾒﾆｭｰ"
    RouteTarget menuTarget() const;
    Route concentrationTool();    // "洪水到達時間計算"

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    void recount();
    void teikeisan();
    void fullDisplay();
    void headings(int16_t zone);
    void fieldText(std::string_view name, double value);
    NumericRule fieldRule(std::string_view name) const;
    std::string refuse(const std::string& message);
    std::optional<std::string> tRefusal() const;
    std::optional<std::string> dtRefusal() const;
    bool withBasin() const;
    void emptyRow(int row);
    void moveRow(int from, int to);
    void takeOverToolResult();
    void clearFacilities();

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    std::string focus_;
    bool fill_ = false;
    bool dtChange_ = false;
    int gridRow_ = 1;  // the model row the row commands act on
    std::pair<int, int> cell_{0, 1};
};

}  // namespace kelvo::gui
