// The input screen of the probability-rainfall tool (RitInput) without widgets: the durations and
// their unit, the year count and the date notation, the two annual-maximum grids (`fa` the
// durations, `fb` the date and rainfall of each year of the current duration) with their commits,
// the date commands and the clipboard stores, the probability method, the points of the plot
// method (with the years it needs beside it), "確率年の１年増" and the intensity-formula type;
// "次画面" checks the record, runs the
// calculation and leads to the results screen. Every value lives in the tool's record (RitTool of
// the model); the screen keeps only the current duration (shared with the results screen through
// the reference it is given) and the grids' pending cursor moves.
//
// Bounds: at most 30 durations and 200 years (the record's tables), durations of 1..32767 in their
// unit, a top N of 1..the year count. Counts and N outside them are refused by the fields and by
// "次画面"; a typed duration outside them is refused by its cell.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/ritfit.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/gridcellrule.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"
#include "tools/probrain/ritdates.h"
#include "tools/probrain/ritranges.h"
#include "tools/probrain/ritscreens.h"

namespace kelvo::gui {

// Texts of the screen.
inline const std::string kRitInputTitle = "年最大時間降雨データの入力";
inline const std::string kRitEraHelp =
    "例 S1.5.5\r\nR:令和 H:平成 S:昭和 T:大正 M:明治\r\n○年月日間は（．）";
inline const std::string kRitWesternHelp = "例 1910.5.5        ○年月日間は（．）";
inline const std::string kRitTopNCaption = "上位数点";
inline const std::string kRitThomasPointsLabel = "ﾄｰﾏｽ法の計算点数";
inline const std::string kRitHazenPointsLabel = "ﾍｲｽﾞﾝの計算点数";
inline const std::string kRitDateNote = "年月日の入力\r\n\r\n○初年度の年月日を入力したあと\r\n"
                                        "　ﾘﾀｰﾝ2回で次年度欄に+1年度･同月日を自動入力\r\n"
                                        "　又は次年度欄にﾏｳｽ右ｸﾘｯｸで同機能(連続可)\r\n"
                                        "○年月日が入力されている欄に月日のみを入力\r\n"
                                        "　すると欄の年と入力した月日を表示";

// Messages (CR LF between the lines).
inline const std::string kRitCountMessage{kRitCountRange.message};
inline const std::string kRitCountLimitMessage{kRitCountLimitRange.message};
inline const std::string kRitYearsMessage{kRitYearsRange.message};
inline const std::string kRitYearsLimitMessage{kRitYearsLimitRange.message};
inline const std::string kRitTopNMessage{kRitTopNRange.message};
inline const std::string kRitTopNLimitMessage{kRitTopNLimitText};
inline const std::string kRitDurationMissingMessage = "継続時間の一部が未入力";
inline const std::string kRitDurationRangeMessage{kRitDurationRange.message};
inline const std::string kRitRainMissingTail = "における\r\n降雨データの一部が未入力";
// Beside the method's choice, for a method that needs more years than the count's least (every
// method that includes the Gumbel method).
inline const std::string kRitGumbelYearsNote = "（15年以上の資料が必要）";
inline const std::string kRitGumbelMessage = "ガンベル法の場合､年数が１５年未満は計算不可能\r\n公式の再選択を行って下さい";
inline const std::string kRitNotComputedHead = "次の値は計算できませんでした";
inline const std::string kRitNothingComputedMessage = "確率雨量を計算できませんでした\r\n雨量データを確認して下さい";

// The label of the method's note.
inline constexpr const char* kRitMethodNoteLabel = "Label17";

// Bounds of the entries.
inline constexpr int kRitLeastYears = static_cast<int>(*kRitYearsRange.accepted.min);
inline constexpr int kRitGumbelLeastYears = 15;
inline constexpr int kRitDurationMax = static_cast<int>(*kRitDurationRange.accepted.max);

// The grids' columns.
inline constexpr int kRitFaCols = 2;  // 0 row number, 1 duration
inline constexpr int kRitFbCols = 3;  // 0 row number, 1 date, 2 rainfall (mm)

// Which grid.
enum class RitGrid { Durations, Records };  // fa, fb

// A move of a grid's current cell that the controller asks for (row and column from 0, the fixed
// row and column counted); the window carries it out and gives the grid the focus when `focus`.
struct RitCursor {
    RitGrid grid = RitGrid::Durations;
    int row = 1, col = 1;
    bool focus = false;
};

class RitInput {
public:
    // `curDuration` is RitCurDuration, the current duration the results screen also shows; it and
    // `m`, `prompt` must outlive the controller.
    RitInput(Model& m, Prompt& prompt, int16_t& curDuration);

    Model& model() { return m_; }
    const ScreenState& state() const { return state_; }
    int16_t curDuration() const { return cur_; }

    // The activation: the record a project or pond file brought, judged once (the entry's message
    // after the project's name, and the tool then starts from its defaults); unset or out-of-range
    // values take their defaults (2 durations in minutes,
    // 10 years in the era notation, method 1, all points, N 10, "なし", "君島式"; counts above the
    // record's bounds become the bounds), the current duration lies in 1..the count, the method
    // names follow the plotting position, every control shows the record.
    void load();

    // --- the fields Text1 (duration count), Text2 (year count), Text3 (N)
    FieldRows fields();

    // --- choices
    void chooseUnit(int16_t unit);          // Option1 / Option2
    void chooseCalendar(int16_t calendar);  // Option3 / Option4
    void choosePoints(int16_t points);      // Option6 (1) / Option5 (2)
    void choosePlusOne(int16_t choice);     // Option11 (1) / Option12 (2)
    void chooseFormula(int16_t type);       // Option7..Option10 (1..4)
    void chooseMethod(int index);           // Combo1, item index from 0
    // The method names of Combo1 (RitMethodNames 1..6).
    std::vector<std::string> methodNames() const;
    // Where the focus goes after a mouse click on a choice (old names).
    std::string focusAfterUnit() const { return "Text1"; }
    std::string focusAfterCalendar() const { return "Text2"; }
    std::string focusAfterPoints() const;
    std::string focusAfterPlusOne() const;
    std::string focusAfterMethod() const;
    std::string plusOneOption() const { return m_.RitYearPlusOne == 1 ? "Option11" : "Option12"; }
    std::string formulaOption() const;

    // --- the grids
    int faRows() const { return m_.RitDurationCount + 1; }
    int fbRows() const { return m_.RitYearCount + 1; }
    std::string faCell(int row, int col) const;
    std::string fbCell(int row, int col) const;
    // The rule of a grid's numeric column (typed edits and pastes alike); none for the date column.
    std::optional<GridCellRule> faRule(int row, int col) const;
    std::optional<GridCellRule> fbRule(int row, int col) const;
    // A committed edit of a cell; `enter` when it came from Enter: the cursor moves as the screen
    // steps (the moves are returned, none when the edit was refused or stays).
    std::optional<std::pair<int, int>> commitFa(int row, const std::string& text, bool enter);
    // Returns the move, or refused = a date that could not be tidied (told; no move).
    struct FbCommit {
        bool refused = false;
        std::optional<std::pair<int, int>> moveTo;
    };
    FbCommit commitFb(int row, int col, const std::string& text, bool enter);
    // The mouse released over a grid with its current cell at (row, col).
    void faReleased(int row);
    void fbReleased(int row, int col);
    // The edit menu's stores: a cut cell cleared, a pasted cell stored (as pasted, not tidied).
    void clearFa(int row, int col);
    void storeFa(int row, int col, const std::string& text);
    void clearFb(int row, int col);
    void storeFb(int row, int col, const std::string& text);
    // The cursor move the controller asked for since the last call.
    std::optional<RitCursor> takeCursor();

    // --- commands
    void previousDuration();  // Command1
    void nextDuration();      // Command2
    void autoDates();         // Command3 "年月日　自動作成"
    void clearDates();        // Command4 "年月日全削除"
    void tidyDates();         // Command5 "年月日整理"

    // --- navigation
    // "次画面": the checks in order, then the calculation; the route to the results screen, or
    // nothing after a message.
    std::optional<Route> next();
    // "前画面": back to the start screen. An input stored since the adopted formula withdraws it
    // (the formula is adopted on the print selection, by its chosen return period, so this screen
    // cannot adopt it again); without one the formula stays.
    Route back();
    RouteTarget nextTarget() const { return kRitResultsScreen; }

    // The results of the last "次画面" (its calculation), for the tests.
    const RitResults& results() const { return *results_; }

private:
    // Marks an edit when the inputs the adopted formula depends on differ from those shown at the
    // load (or at the last way out); a store that leaves them as they were is no edit.
    void noteEdits();
    void show();
    void showDuration();
    void showPoints();
    void showFormulas();
    void setCur(int d);
    void clampCur();
    void countStored();
    void yearsStored();
    void ask(RitGrid grid, int row, int col, bool focus);
    std::string notComputed() const;

    Model& m_;
    Prompt& prompt_;
    int16_t& cur_;
    ScreenState state_;
    // the names before a run, the results after "次画面"; large, so kept apart
    std::unique_ptr<RitResults> results_ = std::make_unique<RitResults>();
    std::optional<RitCursor> cursor_;
    ToolResultRule rule_;
    std::string inputs_;  // the inputs at the load or the last way out, as a key
};

// Clears the adopted formula the tools menu lists and prints (RitAdoptA 0 = none adopted); the
// chosen return period stays.
void WithdrawRitFormula(Model& m);

}  // namespace kelvo::gui
