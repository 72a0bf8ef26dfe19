// The recorded rainfall of the river basin: its rules (see kadojiseki.h).
#include "input/river/kadojiseki.h"

#include "core/files/pitch.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

namespace {

constexpr float kFixedPitch = 10;  // min: the pitch of the Mie rainfall patterns

const std::string kPitchMessage = "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で\r\n割切れる値を入力のこと";

// An end at the start's minute is refused, the month is checked before rows are dated, the row
// commands mark the data changed, and the rain is read as a numeric field reads it.
const RecordedRainRules kRiverRules{.monthChecked = true,
                                    .equalEndRefused = true,
                                    .marksChanged = true,
                                    .pitchMessage = kPitchMessage,
                                    .parseRain = &NumericRule::Parse};

}  // namespace

RiverRecordedRain::RiverRecordedRain(Model& m, Prompt& prompt)
    : RecordedRainTable(m, prompt, RecordedRainTables::River(m), kRiverRules)
{
}

bool RiverRecordedRain::pitchAccepted() const
{
    if (m_.MieRainPattern == kMiePatternUsed) return true;
    const float dt = m_.DeltaT;
    if (!(pitch() >= dt) || pitch() <= 0) return false;
    if (pitch() == dt) return true;
    return IsNotMultiple(pitch(), dt) == 0 && IsNotMultiple(pitch(), m_.ArrivalTime(st(), p())) == 0;
}

void RiverRecordedRain::spanCounted(int values)
{
    if (m_.RiverStepCount.inBounds({st()})) m_.RiverStepCount(st()) = static_cast<int16_t>(values);
}

// --- load ----------------------------------------------------------------------------------------

void RiverRecordedRain::load()
{
    const int s = st(), q = p();
    begin();
    if (m_.RiverArrivalTime(s, q) == 0) m_.RiverArrivalTime(s, q) = m_.DeltaT;
    if (pitch() == 0) pitch() = m_.RiverArrivalTime(s, q);
    if (m_.MieRainPattern == kMiePatternUsed) {
        pitch() = kFixedPitch;
        state_.setText("Label10", kJisekiFixedPitch);
        state_.enable("Text6", false);
    } else {
        state_.setText("Label10", pitchHint("##0.0"));
        state_.enable("Text6");
    }
    showFields();
    m_.DataChanged = 1;
    if (startBeforeEnd()) jkeisan();
    m_.DataChanged = 0;
    fill_ = true;
    cell_ = {1, 1};
    m_.GridRow = 1;
}

// --- the fields ----------------------------------------------------------------------------------

std::string RiverRecordedRain::endTimeNext() { return m_.MieRainPattern == kMiePatternUsed ? "fa" : "Text6"; }

FieldRows RiverRecordedRain::fields()
{
    FieldRows rows;
    rows.push_back(pitchRow([this] { timeCalc(); }));
    return rows;
}

void RiverRecordedRain::timeCalc()
{
    m_.DataChanged = 1;
    if (startBeforeEnd()) jkeisan();
    m_.DataChanged = 1;
}

// --- table ---------------------------------------------------------------------------------------

std::string RiverRecordedRain::storeCell(int row, int col, const std::string& text)
{
    if (row < 1 || row > kJisekiRows || col < 1 || col > 3) return text;
    if (!boundsSized()) {
        // the rows are dated from the start and the end: nothing is stored before they are whole
        refuse(kJisekiBoundsBad);
        return row <= shownRows() ? cellText(row, col) : std::string();
    }
    touched(row);
    const std::string shown = storeTyped(row, col, text);
    countDated();
    return shown;
}

void RiverRecordedRain::pasteCell(int row, int col, const std::string& text)
{
    if (row >= 1 && row <= kJisekiRows) storePasted(row, col, text);
}

void RiverRecordedRain::cutRow(int row)
{
    if (row >= 1 && row <= kJisekiRows) emptyRow(row);
}

void RiverRecordedRain::cellsChanged()
{
    const int last = lastDated();
    shownCount() = static_cast<int16_t>(last);  // a cut of the last rows shortens it too
    fill_ = true;
}

// --- row commands --------------------------------------------------------------------------------

bool RiverRecordedRain::rowCommandAllowed() const
{
    if (!boundsWhole()) return false;
    const std::string& sd = bound("Text2");
    const std::string& ed = bound("Text3");
    if (sd > ed || (sd == ed && bound("Text4") > bound("Text5"))) return false;
    return commandRow() <= t_.shown(st(), p());
}

void RiverRecordedRain::addRow()
{
    focus_ = "fa";
    if (!rowCommandAllowed()) return;
    const int n = shownCount();
    if (n >= kJisekiRows) {
        // the last value would fall off the table
        refuse(kRiverJisekiRowsFull);
        return;
    }
    const int row = commandRow();
    insertAt(row, n + 1);
    shownCount() = static_cast<int16_t>(n + 1);
    jkeisan();
    m_.DataChanged = 1;
    cell_ = {row, 3};  // the table stays on the row whose rain moved
    fill_ = true;
}

void RiverRecordedRain::deleteRow()
{
    focus_ = "fa";
    if (!rowCommandAllowed()) return;
    const int n = shownCount();
    const int row = commandRow();
    removeAt(row, n);
    shownCount() = static_cast<int16_t>(n - 1);
    jkeisan();
    m_.DataChanged = 1;
    cell_ = {row, 3};  // the table stays on the row whose rain moved
    fill_ = true;
}

// --- ways out ------------------------------------------------------------------------------------

bool RiverRecordedRain::back()
{
    countRained();
    if (!boundsPass()) return false;
    // the river's calculation steps through the rows at the pitch
    if (!pitchAccepted()) return stay(kPitchMessage, "Text6");
    m_.NavBackFlag = 0;
    return true;
}

void RiverRecordedRain::cancel() { m_.NavBackFlag = 0; }

}  // namespace kelvo::gui
