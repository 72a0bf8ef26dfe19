// The spillway and overflow-weir calculation and its display (see spillwaycalc.h).
#include "tools/spillway/spillwaycalc.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "tools/spillway/spillranges.h"

namespace kelvo {

namespace {

constexpr double kTwoG = 19.6;         // 2g (m/s2) of the complete-overflow formula
constexpr double kHundredths = 100.0;  // the second diagram: two decimals, half up
constexpr const char* kSpillReportLevelMask = "##0.000";  // HHWL as the design report prints it

// L0, the width at which the law gives H = Ho (three decimals, half up): Qd / (Ho^1.5 × C), or
// Qd / (Ho × √(19.6 Ho) × μ); 0 when Ho or the coefficient is 0.
float WidthAtHo(const Model& m, SpillFormula law, const SpillwayDesign& d)
{
    const double ho = d.ho, c = SpillCoefficientOf(m, law), qd = d.designQ;
    if (ho == 0 || c == 0) return 0;
    const double l = law == SpillFormula::Spillway ? qd / (std::pow(ho, 1.5) * c) : qd / (ho * std::sqrt(ho * kTwoG) * c);
    return static_cast<float>(Round5To3(l));
}

// The message of a refused design and whether it beeps: the inputs and the depth are told
// quietly, whatever gives the formula or the depths no real value with a beep.
std::pair<std::string, bool> RefusalOf(const SpillwayDesign& d)
{
    switch (d.refusal) {
    case SpillRefusal::Incomplete: return {kSpillIncomplete, false};
    case SpillRefusal::NoDepth: return {kSpillNoDepth, false};
    case SpillRefusal::NegativeBracket: return {kSpillBracket, true};
    default: break;
    }
    switch (d.noValue) {
    case SpillNoValue::Time: return {kSpillArrivalNegative, true};
    case SpillNoValue::Coefficient: return {kSpillCoefNegative, true};
    case SpillNoValue::Denominator: return {kSpillBracket, true};
    case SpillNoValue::Intensity: return {kSpillIntensityNegative, true};
    default: return {kSpillFloodNegative, true};
    }
}

}  // namespace

const SpillLabels& SpillLabelsOf(const Model& m, SpillFormula law)
{
    if (law == SpillFormula::Spillway && m.SpillwayType != kSpillwayGeneral) return kSpillTowerLabels;
    return kSpillGeneralLabels;
}

bool SpillInputsComplete(const Model& m, SpillFormula law)
{
    return m.SpillArrivalTime != 0 && m.SpillBasinArea != 0 && m.SpillRunoffCoef != 0 && m.SpillRainA != 0 &&
           m.SpillRainN != 0 && m.SpillRainM != 0 && SpillCoefficientOf(m, law) != 0 && m.SpillTopLevel != 0 &&
           m.SpillCrestLevel != 0;
}

float SpillAvailableDepth(const Model& m) { return m.SpillTopLevel - m.SpillCrestLevel - m.SpillFreeboard; }

bool SpillCandidateFits(const Model& m, const SpillwayDesign& d, float widthAtHo, int i)
{
    return d.H(i) <= d.ho && d.L(i) >= widthAtHo && d.freeboard(i) >= m.SpillFreeboard;
}

std::vector<SpillTableRow> SpillTableOf(const Model& m, const SpillwayDesign& d)
{
    const float lo = d.fits ? d.requiredWidth : 0.0f;
    std::vector<SpillTableRow> rows;
    for (int i = d.rowFirst; i <= d.rowLast; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        SpillTableRow row;
        row.cells = {std::to_string(i), FormatR(d.curveL[k], kSpillWidthMask), FormatR(d.curveBase[k], kSpillTableMask),
                     FormatR(d.curveH[k], kSpillTableMask), FormatR(d.curveFreeboard[k], kSpillTableMask)};
        // Without a fitting candidate none is blue, whatever width it has.
        row.fits = d.fits && SpillCandidateFits(m, d, lo, i);
        rows.push_back(std::move(row));
    }
    return rows;
}

SpillRun Hbakikeisan(Model& m, SpillFormula law, SpillView& view)
{
    SpillRun run;
    run.design = SpillwayDesignOf(m, law);
    const SpillwayDesign& d = run.design;
    if (!d.done()) {
        std::tie(run.message, run.beep) = RefusalOf(d);
        return run;
    }
    // A design of an input the tool's own box refuses (one the other tool's longer box took) is
    // told as the box tells it, and nothing of it is shown.
    if (const std::optional<std::string> refused = SpillInputsRefusal(m, law)) {
        run = SpillRun{};
        run.message = *refused;
        run.beep = true;
        return run;
    }
    run.done = true;
    // the first diagram, the width at Ho shown also when no candidate fits
    const SpillLabels& l = SpillLabelsOf(m, law);
    const float el = m.SpillTopLevel, hwl = m.SpillCrestLevel;
    view.label(l.width, FormatR(WidthAtHo(m, law, d), kSpillDiagramMask));
    view.label(l.level, FormatR(static_cast<double>(d.ho) + hwl, kSpillDiagramMask));
    if (*l.depth) view.label(l.depth, FormatR(d.ho, kSpillDiagramMask));
    if (*l.freeboard) view.label(l.freeboard, FormatR(static_cast<double>(el) - hwl - d.ho, kSpillDiagramMask));
    m.SpillCurvePoint = static_cast<int16_t>(d.fits ? d.adopted : 0);
    view.adoptedNumber(d.fits ? std::optional<int>(d.adopted) : std::nullopt);
    view.table(SpillTableOf(m, d));
    Hhyoji(m, law, d, view);
    m.ToolCalcDone = 1;
    m.SkipMainRefresh = 1;
    return run;
}

void Hhyoji(const Model& m, SpillFormula law, const SpillwayDesign& d, SpillView& view)
{
    const int p = m.SpillCurvePoint;
    if (p < 1 || p > kSpillCandidates || !d.done()) return;
    const float hwl = m.SpillCrestLevel;
    const auto h2 = static_cast<float>(Round5(static_cast<double>(d.H(p)), kHundredths));
    // The flood level is the report's (from the depth to four decimals, not from H2): the page's
    // printed figure, to the screen's two decimals.
    const double printedLevel = Val(VbFormat(SpillFloodLevel(hwl, d.H(p)), kSpillReportLevelMask));
    const auto level2 = static_cast<float>(Round5(printedLevel, kHundredths));
    const SpillLabels& l = SpillLabelsOf(m, law);
    view.label(l.adoptedWidth, FormatR(d.L(p), kSpillWidthMask));
    // The freeboard rounded from the candidate's own, as the report and the menu round it (not from
    // the depth rounded first, which can differ by 0.01).
    view.label(l.adoptedFreeboard, FormatR(d.freeboard(p), kSpillSecondMask));
    view.label(l.adoptedLevel, FormatR(level2, kSpillSecondMask));
    view.label(l.adoptedDepth, FormatR(h2, kSpillSecondMask));
}

}  // namespace kelvo
