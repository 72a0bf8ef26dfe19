/*
 * Works out the sums of the river basin, the length of the river-level series and whether an
 * arrival time is refused, and turns a table of section fields into input rows bound to the model.
 * The calculations only read their input; RiverBasinTotals is the step that writes the basin sums
 * back to the model. RiverLevelRows for a model hands its values to the overload on plain numbers,
 * where the checks are. The field rows are picked from the table by section shape and write
 * straight into the model.
 */
#include "input/river/kadojokengrid.h"

#include <array>
#include <cmath>

#include "core/files/pitch.h"
#include "core/files/riverlevel.h"
#include "core/vb/vbmath.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

// Adds up rows until the first one whose area or coefficient is not above zero, so anything
// entered after a gap is ignored. Rows of 10 ha at 0.5 and 20 ha at 0.8 give a total of 30, a
// weighted sum of 5 + 16 = 21 and a mean of 0.7.
RiverBasinSums RiverBasinSumsOf(const Model& m, int st, int p)
{
    RiverBasinSums sums;
    float weighted = 0;  // Σ(CAr·fr)
    for (int r = 1; r <= kRiverBasinRows; ++r) {
        const double area = m.RiverBasinArea(st, p, r);
        const float coef = m.RiverBasinCoef(st, p, r);
        if (!(area > 0 && coef > 0)) break;
        ++sums.rows;
        // The sum is formed in double and cut back to float at each row; keeping it in double
        // throughout could change the last digits.
        sums.areaTotal = static_cast<float>(sums.areaTotal + area);
        weighted = static_cast<float>(weighted + area * coef);
    }
    // Without a counted row there is nothing to divide by, and the mean keeps its initial value.
    if (sums.rows > 0 && sums.areaTotal != 0)
        sums.coefMean = static_cast<float>(Round5f(weighted / sums.areaTotal, 1000.0f));
    return sums;
}

RiverBasinSums RiverBasinTotals(Model& m, int st, int p)
{
    const RiverBasinSums sums = RiverBasinSumsOf(m, st, p);
    m.RiverBasinCount(st, p) = sums.rows;
    m.RiverBasinAreaTotal(st, p) = sums.areaTotal;
    m.RiverBasinCoefMean(st, p) = sums.coefMean;
    return sums;
}

// The series spans 5 × code × hours, turned into minutes, and has one row more than whole pitches
// fit in. Code 1, 12 hours of rain and a pitch of 10 count as 24 hours: 5 × 24 × 60 = 7200, 7200 /
// 10 = 720, so 721 rows, if the maximum allows. No value means the pitch cannot be used.
std::optional<int32_t> RiverLevelRows(float pitch, int16_t cutoffCode, float rainHours)
{
    // Written as a negation so that NaN is refused along with zero and negative pitches.
    if (!(pitch > 0)) return std::nullopt;
    const float hours = rainHours >= 24.0f ? rainHours : 24.0f;
    float span = static_cast<float>(5 * cutoffCode) * hours;
    span = span * 60.0f;
    const float steps = span / pitch;
    // A very small pitch can overflow the quotient to infinity. This and the range check come
    // before the cast, which is undefined for a value outside int32_t.
    if (!std::isfinite(steps)) return std::nullopt;
    const double rows = Int(steps) + 1.0;
    if (rows < 1.0 || rows > kRiverLevelMaxCount) return std::nullopt;
    return static_cast<int32_t>(rows);
}

std::optional<int32_t> RiverLevelRows(const Model& m, int st, int p, float pitch)
{
    return RiverLevelRows(pitch, m.CalcCutoffCode, m.RainHours(st, p));
}

// An empty result means the time is accepted. The range is checked first, then that the time is a
// whole multiple of deltaT: with deltaT 10, a time of 30 passes this second check while 5 and 25
// fail. A deltaT of zero or less skips it.
std::optional<std::string> RiverArrivalRefusal(float tr, float deltaT)
{
    if (!kRiverArrivalTimeRange.holds(tr)) return std::string(kRiverArrivalTimeRange.message);
    if (deltaT > 0 && (tr < deltaT || (tr > deltaT && IsNotMultiple(tr, deltaT) != 0)))
        return kRiverArrivalPitchMessage;
    return std::nullopt;
}

namespace {

float& BedLevel(Model& m, int st, int p) { return m.RiverBedLevel(st, p); }

// The cell of the screen's section (the first weir's first section).
template <auto Table>
float& Section(Model& m, int st, int p)
{
    // The table is a template argument, so each use is a plain function without captures and fits
    // the same column of kFields as BedLevel.
    return (m.*Table)(st, p, 1, 1);
}

// The last entry of a row names the control Enter leads to, so a new field also needs the row
// before it relinked and the array size raised. Both shapes share cells such as B, HL and DL, so a
// value entered for one shape is also the other's, though some ranges differ.
const std::array<RiverSectionField, 22> kFields{{
    {kSectionShapeSingle, "Text17", "河床敷高(m)=", BedLevel, "###0.000", &kRiverBedLevelRange, "Text19"},
    {kSectionShapeSingle, "Text19", "Ｂ（ｍ）=", Section<&Model::ChannelSectionB>, "###0.000", &kChannelBRange, "Text20"},
    {kSectionShapeSingle, "Text20", "ＨＬ（ｍ）=", Section<&Model::ChannelSectionHL>, "###0.000", &kChannelHLRange, "Text23"},
    {kSectionShapeSingle, "Text23", "ＨR（ｍ）=", Section<&Model::ChannelSectionHR>, "###0.000", &kChannelHRRange, "Text21"},
    {kSectionShapeSingle, "Text21", "ＤＬ=", Section<&Model::ChannelSectionDL>, "##0.000", &kChannelDLRange, "Text22"},
    {kSectionShapeSingle, "Text22", "ＤＲ=", Section<&Model::ChannelSectionDR>, "##0.000", &kChannelDRRange, "Text15"},
    {kSectionShapeSingle, "Text15", "河床勾配= 1/", Section<&Model::ChannelSectionSlope>, "###0.0", &kChannelSlopeRange, "Text16"},
    {kSectionShapeSingle, "Text16", "粗度係数= ", Section<&Model::ChannelSectionRoughness>, "0.0000", &kChannelRoughnessRange, kRiverNextButton},
    {kSectionShapeCompound, "Text4", "河床敷高(m)=", BedLevel, "###0.000", &kRiverBedLevelRange, "Text6"},
    {kSectionShapeCompound, "Text6", "Ｂ（m）=", Section<&Model::ChannelSectionB>, "###0.000", &kChannelBRange, "Text7"},
    {kSectionShapeCompound, "Text7", "ＨＬ（m）=", Section<&Model::ChannelSectionHL>, "###0.000", &kChannelHLRange, "Text8"},
    {kSectionShapeCompound, "Text8", "ＨR（m）=", Section<&Model::ChannelSectionHR>, "###0.000", &kCompoundHRRange, "Text24"},
    {kSectionShapeCompound, "Text24", "ＨUＬ（m）=", Section<&Model::ChannelSectionHUL>, "###0.000", &kCompoundHULRange, "Text25"},
    {kSectionShapeCompound, "Text25", "ＨUR（m）=", Section<&Model::ChannelSectionHUR>, "###0.000", &kCompoundHURRange, "Text9"},
    {kSectionShapeCompound, "Text9", "ＢＬ（m）=", Section<&Model::ChannelSectionBL>, "###0.000", &kCompoundBLRange, "Text10"},
    {kSectionShapeCompound, "Text10", "ＢＲ（m）=", Section<&Model::ChannelSectionBR>, "###0.000", &kCompoundBRRange, "Text11"},
    {kSectionShapeCompound, "Text11", "ＤＬ=", Section<&Model::ChannelSectionDL>, "##0.000", &kCompoundDLRange, "Text12"},
    {kSectionShapeCompound, "Text12", "ＤＲ=", Section<&Model::ChannelSectionDR>, "##0.000", &kCompoundDRRange, "Text13"},
    {kSectionShapeCompound, "Text13", "ＵＬ=", Section<&Model::ChannelSectionUL>, "##0.000", &kCompoundULRange, "Text14"},
    {kSectionShapeCompound, "Text14", "ＵＲ=", Section<&Model::ChannelSectionUR>, "##0.000", &kCompoundURRange, "Text1"},
    {kSectionShapeCompound, "Text1", "河床勾配= 1/", Section<&Model::ChannelSectionSlope>, "###0.0", &kChannelSlopeRange, "Text2"},
    {kSectionShapeCompound, "Text2", "粗度係数= ", Section<&Model::ChannelSectionRoughness>, "0.0000", &kCompoundRoughnessRange, kRiverNextButton},
}};

}  // namespace

std::span<const RiverSectionField> RiverSectionFields() { return kFields; }

// A shape without rows in the table, such as the coordinate section, gives an empty result.
FieldRows RiverSectionFieldRows(Model& m, int16_t shape)
{
    FieldRows rows;
    for (const RiverSectionField& f : kFields) {
        if (f.shape != shape) continue;
        // The stage and pond are looked up at each read or write, so the rows follow a change of
        // the current pond. The model is held by reference and must outlive them.
        auto cell = [&m, get = f.cell]() -> float& { return get(m, m.CurStage, m.CurPond); };
        NumericRule rule{std::string(f.mask)};
        rule.refuseOutside(f.range->accepted, std::string(f.range->message));
        rows.push_back(FieldRow{std::string(f.control), std::move(rule),
                                BindThrough<float>([cell] { return cell(); }, [cell](float v) { cell() = v; })}
                           .enterTo(std::string(f.next)));
    }
    return rows;
}

}  // namespace kelvo::gui
