// The recorded-rainfall screen without widgets (jiseki): the start and end date and time of a
// pond's recorded rainfall, its input pitch and one rainfall depth per pitch in a table of up to
// 1000 rows, each row dated on the calendar from the start; under the Mie and Sapporo standards the
// rainfall is a pattern of the library, chosen by region and number. RecordedRain holds the rules;
// RecordedRainForm (input/rain/jisekiform.h) is the window; the library's registration and deletion
// windows are input/rain/jisekisave.h.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

// --- Texts ---------------------------------------------------------------------------------------
inline const std::string kJisekiTitle = "実績降雨の入力";
inline const std::string kJisekiStartDateBad = "開始年月日の入力が不適切です";
inline const std::string kJisekiEndDateBad = "完了年月日の入力が不適切です";
inline const std::string kJisekiEndDateEarly = "完了年月日は\r\n開始年月日より後の年月日を入力すること";
inline const std::string kJisekiStartTimeBad = "開始時分の入力が不適切です";
inline const std::string kJisekiEndTimeBad = "完了時分の入力が不適切です";
inline const std::string kJisekiEndTimeEarly = "完了時分は\r\n開始時分より後の時分を入力すること";
inline const std::string kJisekiBoundsBad = "実績日時の入力を正しく行って下さい";
inline const std::string kJisekiPitchMessage =
    "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で割切れる値を入力のこと";
inline const std::string kJisekiFixedPitch = "  10分固定";
inline const std::string kJisekiClearQuestion = "実績降雨量の表をすべて消去します\r\nよろしいですか";
inline const std::string kJisekiPatternMissing =
    "未登録の降雨パターンが選択されています\r\n登録されている降雨パターンを選択してください";
inline const std::string kJisekiMultiplierMessage = "降雨倍率は\r\n0より大きい値を入力のこと";
inline const std::string kJisekiUnregistered = "未登録";

inline constexpr int kPatternRegions = 20;   // regions of a library
inline constexpr int kPatternsPerRegion = 10;

// The caption of pattern button n (1..10): "降雨パターン" + the circled number + two blanks + the
// name padded with blanks to 26 bytes (a wider name cut to 26 characters), or "未登録" and 20
// blanks for a pattern that is not registered.
std::string PatternButtonCaption(int n, bool registered, const std::string& name);

inline constexpr int kJisekiRows = 1000;  // rows of the table (grid rows 1..1000)

// The controller: each method is one user event; messages and beeps go to the Prompt.
//   Text2 / Text3  start / end date (RecRainStartDate / EndDate), at most 10 characters
//   Text4 / Text5  start / end time (RecRainStartTime / EndTime), at most 5 characters
//   Text6          input pitch JisekiPitch, "##0", whole minutes, 3 characters; enabled in the
//                  free mode of the rational formula only (10 minutes fixed otherwise)
class RecordedRain {
public:
    RecordedRain(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    void load();
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    std::string takeFocus() { return std::exchange(focus_, std::string()); }
    bool takeGridFill() { return std::exchange(fill_, false); }
    std::pair<int, int> currentCell() const { return cell_; }

    // --- the date and time fields (`end`: Text3 / Text5, else Text2 / Text4) ---
    // A change of the field's text, stored at once.
    void textChanged(const std::string& name, const std::string& text);
    // The text shown when the field takes the focus, and the focus itself.
    std::string focusText(const std::string& name) const;
    void focused(const std::string& name);
    // Enter: the checks; the focus moves on when they pass ("" stays).
    std::string dateEntered(bool end);
    std::string timeEntered(bool end);
    // Leaving: the checks, then the text completed to its full form.
    void dateLeft(bool end);
    void timeLeft(bool end);

    FieldRows fields();  // Text6, and Text1 (the multiplier) with the Mie library

    // --- the pattern library (shown under the Mie and Sapporo standards) ---
    bool library() const;
    // A region chosen in the list (index from 0): its patterns listed, pattern 1 loaded.
    void chooseRegion(int index);
    // Pattern button n (1..10): the pattern loaded into the pond.
    void choosePattern(int n);
    // "説明" shows the explanation frame, its "OK" hides it.
    void explain(bool shown);
    // Back from the registration or deletion window: the region listed again and the selected
    // pattern loaded again.
    void reactivate();

    // "時刻の計算"
    void timeCalc();
    // 時刻の計算 of the pond: the rows dated from the start at the pitch on the calendar.
    void jkeisan();

    // --- the table ---
    std::string cellText(int row, int col) const;
    int shownRows() const;
    void touched(int row);
    // Stores cell (row 1..1000, col 1..3); returns the text the cell shows.
    std::string storeCell(int row, int col, const std::string& text);
    // Where Enter moves from cell (row, col): nullopt where it stays.
    static std::optional<std::pair<int, int>> enterMove(int row, int col);
    void cellsChanged();

    void addRow();     // "一行追加"
    void deleteRow();  // "一行削除"
    void clearRows();  // "数値消去", after a Yes

    std::optional<Route> next();
    RouteTarget nextTarget() const;
    Route back();
    Route first();
    RouteTarget firstTarget() const;
    Route menu();
    RouteTarget menuTarget() const;

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    std::string& bound(const std::string& name);
    const std::string& bound(const std::string& name) const;
    bool pitchFree() const;
    bool pitchAccepted() const;
    bool boundsFull() const;
    bool startBeforeEnd() const;
    void countEntries();
    void showFields();
    void refuse(const std::string& message, bool beep = true);
    std::optional<std::string> dateRefusal(bool end) const;
    std::optional<std::string> timeRefusal(bool end) const;
    void clearRrl();
    bool mie() const;
    void listPatterns();
    void loadPattern(int n);
    bool patternRegistered(int n) const;

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    std::string focus_;
    bool fill_ = false;
    int gridRow_ = 1;
    std::pair<int, int> cell_{1, 1};
};

}  // namespace kelvo::gui
