// Rules of the river conditions screen (kadojoken) without its widgets: the totals of the river
// basin grid, the row count of the entered river-level grid, the check of the flood arrival time
// Tr against the calculation pitch, and the numeric fields of the single and compound channel
// sections as data rows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/model/fieldrange.h"
#include "core/model/model.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

// --- River basin grid (fa): up to ten sub-basins, area CAr (ha) and runoff coefficient fr

inline constexpr int kRiverBasinRows = 10;

// What the basin rows of one pond add up to.
struct RiverBasinSums {
    int16_t rows = 0;        // leading rows from row 1 with both CAr and fr above 0
    float areaTotal = 0;     // ΣCAr over those rows
    float coefMean = 0;      // Σ(CAr·fr)/ΣCAr rounded to 0.001 (Round5f): 0 when no row counts
};

// The sums of the basin rows of pond (st, p). Both sums are accumulated in single precision, the
// mean is Int(S / ΣCAr × 1000 + 0.5) / 1000 with the quotient and its product taken as singles.
RiverBasinSums RiverBasinSumsOf(const Model& m, int st, int p);

// Stores the sums into RiverBasinCount, RiverBasinAreaTotal and RiverBasinCoefMean of pond
// (st, p) and returns them. Run after every stored cell, cut and paste of the basin grid and
// before the screen's checks; rows after the counted ones keep their values.
RiverBasinSums RiverBasinTotals(Model& m, int st, int p);

// --- Entered river-level grid (fb)

// Rows of the level grid at `pitch` (min): Int(5 × cutoffCode × H × 60 / pitch) + 1 with
// H = max(rainHours, 24), the levels that cover the longest routing the cut-off setting allows
// (computed in single precision, as the count of a 32-bit grid). Nothing for a pitch that is not
// above 0 or that needs more than kRiverLevelMaxCount rows: the caller keeps the former pitch
// and its rows.
std::optional<int32_t> RiverLevelRows(float pitch, int16_t cutoffCode, float rainHours);
// The same for pond (st, p) of `m` (CalcCutoffCode, RainHours).
std::optional<int32_t> RiverLevelRows(const Model& m, int st, int p, float pitch);

// --- Flood arrival time Tr (Text3)

// Tr must lie in kRiverArrivalTimeRange and, with a calculation pitch deltaT above 0, be deltaT
// or a whole multiple of it (IsNotMultiple, single precision).
inline const std::string kRiverArrivalPitchMessage = "洪水到達時間(tr)は\r\n計算ピッチ(Δt)で割切れる値を入力のこと";

// The message refusing `tr` (min) at the pitch `deltaT` (min); nothing when it passes.
std::optional<std::string> RiverArrivalRefusal(float tr, float deltaT);

// --- Channel section fields of the single (Frame4) and compound (Frame3) forms

// The button that follows the last field of either form.
inline constexpr std::string_view kRiverNextButton = "Command21";

// One numeric field of a section form. Both forms store into the same model cells, so a value
// typed in one form shows in the other.
struct RiverSectionField {
    int16_t shape;             // kSectionShapeSingle or kSectionShapeCompound
    std::string_view control;  // the text box's old name
    std::string_view caption;  // the label before it
    float& (*cell)(Model& m, int st, int p);  // the model cell of pond (st, p), section (1, 1)
    std::string_view mask;     // FormatR mask; its length is also the typing limit
    const FieldRange* range;   // accepted values and the refusal message
    std::string_view next;     // where Enter moves when that control is shown
};

// The fields of both forms, the single form's eight first, each form in its Enter and tab order.
std::span<const RiverSectionField> RiverSectionFields();

// The field rows of the form `shape` (single or compound; none for another shape), bound to the
// current pond (CurStage, CurPond) of `m`, which must outlive them.
FieldRows RiverSectionFieldRows(Model& m, int16_t shape);

}  // namespace kelvo::gui
