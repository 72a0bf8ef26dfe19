// The recorded-rainfall screen without widgets (jiseki): the start and end date and time of a
// pond's recorded rainfall, its input pitch and one rainfall depth per pitch in a table of up to
// 1000 rows, each row dated on the calendar from the start; under the Mie and Sapporo standards the
// rainfall is a pattern of the library, chosen by region and number. RecordedRain holds the pond's
// own rules over the shared table of input/rain/recordedraintable.h; RecordedRainForm (input/rain/jisekiform.h) is the window; the library's registration and deletion
// windows are input/rain/jisekisave.h.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "input/rain/recordedraintable.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

// --- Texts ---------------------------------------------------------------------------------------
inline const std::string kJisekiTitle = "実績降雨の入力";
inline const std::string kJisekiPitchMessage =
    "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で割切れる値を入力のこと";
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

// The controller: each method is one user event; messages and beeps go to the Prompt. Over the
// shared table (recordedraintable.h):
//   Text2..Text5   RecRainStartDate / EndDate / StartTime / EndTime
//   Text6          input pitch JisekiPitch; enabled in the free mode of the rational formula only
//                  (10 minutes fixed otherwise)
//   Text1          the multiplier, with the Mie library
class RecordedRain : public RecordedRainTable {
public:
    RecordedRain(Model& m, Prompt& prompt);

    void load() override;
    FieldRows fields() override;  // Text6, and Text1 (the multiplier) with the Mie library
    bool pitchAccepted() const override;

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

    void timeCalc() override;  // "時刻の計算"

    // Stores cell (row 1..1000, col 1..3) even before the bounds are whole (with the message then).
    std::string storeCell(int row, int col, const std::string& text) override;
    void addRow() override;
    void deleteRow() override;

    std::optional<Route> next();
    RouteTarget nextTarget() const;
    Route back();
    Route first();
    RouteTarget firstTarget() const;
    Route menu();
    RouteTarget menuTarget() const;

private:
    bool pitchFree() const;
    std::string endTimeNext() override;
    bool checkedOnLeaving() const override;
    void endTimeLeft() override;
    void spanCounted(int values) override;
    void clearRrl();
    bool mie() const;
    void listPatterns();
    void loadPattern(int n);
    bool patternRegistered(int n) const;
};

}  // namespace kelvo::gui
