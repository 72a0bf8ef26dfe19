// The recorded rainfall of the river basin without widgets (Kadojiseki): the start and end date
// and time of the rain that fell on the river basin above the current pond's discharge point, its
// input pitch and one depth per pitch in a table of up to 1000 rows dated on the calendar from the
// start. RiverRecordedRain holds the river's own rules over the shared table of
// input/rain/recordedraintable.h; RiverRecordedRainForm (input/river/kadojisekiform.h) is
// the window, opened modally over the river-basin rainfall screen. Every value goes into the
// current pond's river tables as it is entered.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "input/rain/recordedraintable.h"

namespace kelvo::gui {

inline const std::string kRiverJisekiScreen = "Kadojiseki";
inline const std::string kRiverJisekiTitle = "実績降雨の入力";
inline const std::string kRiverJisekiRowsFull = kJisekiRowsFull;

inline constexpr int kRiverJisekiRows = kJisekiRows;  // rows of the table (grid rows 1..1000)

// The controller: each method is one user event; messages and beeps go to the Prompt. Over the
// shared table (input/rain/recordedraintable.h):
//   Text2..Text5   RiverRecRainStartDate / EndDate / StartTime / EndTime
//   Text6          input pitch RiverJisekiPitch, whole minutes; 10 fixed with the Mie patterns
// The row commands take a row of the dated table only, and the edit menu stores what it pastes
// without messages.
class RiverRecordedRain : public RecordedRainTable {
public:
    RiverRecordedRain(Model& m, Prompt& prompt);

    void load() override;
    FieldRows fields() override;  // Text6
    // Whether the pitch is one the calculation takes: Δt itself, or a whole multiple of both Δt
    // and the pond's flood arrival time t (always with the fixed pitch of the Mie patterns).
    bool pitchAccepted() const override;

    void timeCalc() override;  // "時刻の計算"

    // Nothing is stored before the bounds are whole: the cell keeps what it showed.
    std::string storeCell(int row, int col, const std::string& text) override;
    // The edit menu: a pasted cell stored (dates and times tidied as a commit tidies them, without
    // messages), a cut row cleared, and the count taken again once the command is done.
    void pasteCell(int row, int col, const std::string& text);
    void cutRow(int row);
    void menuCleared(int row, int) override { cutRow(row); }
    void menuPasted(int row, int col, const std::string& text) override { pasteCell(row, col, text); }
    void cellsChanged() override;

    void addRow() override;
    void deleteRow() override;

    // "戻る": true when the checks pass and the window may close.
    bool back();
    // "Cancel": the window closes; every value is stored already.
    void cancel();

private:
    std::string endTimeNext() override;
    void spanCounted(int values) override;
    bool rowCommandAllowed() const;
    int commandRow() const { return m_.GridRow == 0 ? 1 : m_.GridRow; }
};

}  // namespace kelvo::gui
