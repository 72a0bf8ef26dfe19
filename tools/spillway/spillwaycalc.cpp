// The spillway and overflow-weir calculation and its display (see spillwaycalc.h).
#include "tools/spillway/spillwaycalc.h"

#include <cmath>

#include "core/format/formatr.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kTwoG = 19.6;         // 2g (m/s2) of the complete-overflow formula
constexpr double kHundredths = 100.0;  // the second diagram: two decimals, half up

// L0, the width at which the law gives H = Ho (three decimals, half up): Qd / (Ho^1.5 × C), or
// Qd / (Ho × √(19.6 Ho) × μ); 0 when Ho or the coefficient is 0.
float WidthAtHo(const Model& m, SpillFormula law, const SpillwayDesign& d)
{
    const double ho = d.ho, c = m.SpillWeirCoef, qd = d.designQ;
    if (ho == 0 || c == 0) return 0;
    const double l = law == SpillFormula::Spillway ? qd / (std::pow(ho, 1.5) * c) : qd / (ho * std::sqrt(ho * kTwoG) * c);
    return static_cast<float>(Round5To3(l));
}

// The refusal of inputs that give the intensity formula or the depths no real value.
std::optional<std::string> NoRealValue(const Model& m)
{
    const double t = m.SpillArrivalTime, b = m.SpillRainB;
    if (t < 0) return kSpillArrivalNegative;
    if (m.SpillWeirCoef < 0) return kSpillCoefNegative;
    const double x = static_cast<double>(m.SpillRainN) / static_cast<double>(m.SpillRainM);
    double bracket = 0;
    switch (m.SpillFormulaForm) {
    case kFormulaFormNagano: bracket = t + b; break;
    case kFormulaFormKinki: bracket = std::sqrt(t) + b; break;
    default: bracket = std::pow(t, x) + b; break;
    }
    if (!(bracket > 0)) return kSpillBracket;
    // r = a / bracket^(n/m) (or a / (T^(n/m) + b)): negative with a; r' with the rainfall factor.
    const double r = m.SpillFormulaForm == kFormulaFormNagano || m.SpillFormulaForm == kFormulaFormKinki
                         ? m.SpillRainA / std::pow(bracket, x)
                         : m.SpillRainA / bracket;
    const double rDesign = static_cast<double>(m.SpillRainFactor) * Round5To3(r);
    if (!std::isfinite(rDesign) || Round5To3(rDesign) < 0) return kSpillIntensityNegative;
    const double q = static_cast<double>(m.SpillRunoffCoef) * Round5To3(rDesign) * m.SpillBasinArea;
    const double qd = static_cast<double>(m.SpillQFactor) * Round5To3(q / 360.0);
    if (!std::isfinite(qd) || Round5To3(qd) < 0) return kSpillFloodNegative;
    return std::nullopt;
}

}  // namespace

const SpillLabels& SpillLabelsOf(const Model& m, SpillFormula law)
{
    if (law == SpillFormula::Spillway && m.SpillwayType != kSpillwayGeneral) return kSpillTowerLabels;
    return kSpillGeneralLabels;
}

bool SpillInputsComplete(const Model& m)
{
    return m.SpillArrivalTime != 0 && m.SpillBasinArea != 0 && m.SpillRunoffCoef != 0 && m.SpillRainA != 0 &&
           m.SpillRainN != 0 && m.SpillRainM != 0 && m.SpillWeirCoef != 0 && m.SpillTopLevel != 0 &&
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
    if (!SpillInputsComplete(m)) {
        run.message = kSpillIncomplete;
        return run;
    }
    if (!(SpillAvailableDepth(m) > 0.0f)) {
        run.message = kSpillNoDepth;
        return run;
    }
    if (std::optional<std::string> refused = NoRealValue(m)) {
        run.message = *refused;
        run.beep = true;
        return run;
    }
    run.design = SpillwayDesignOf(m, law);
    const SpillwayDesign& d = run.design;
    if (!d.done()) {
        run.message = d.refusal == SpillRefusal::NegativeBracket ? kSpillBracket : kSpillFloodNegative;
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
    const float el = m.SpillTopLevel, hwl = m.SpillCrestLevel;
    const auto h2 = static_cast<float>(Round5(static_cast<double>(d.H(p)), kHundredths));
    const auto f2 = static_cast<float>(Round5(static_cast<double>(el) - hwl - h2, kHundredths));
    const auto level2 = static_cast<float>(Round5(static_cast<double>(hwl) + h2, kHundredths));
    const SpillLabels& l = SpillLabelsOf(m, law);
    view.label(l.adoptedWidth, FormatR(d.L(p), kSpillWidthMask));
    view.label(l.adoptedFreeboard, FormatR(f2, kSpillSecondMask));
    view.label(l.adoptedLevel, FormatR(level2, kSpillSecondMask));
    view.label(l.adoptedDepth, FormatR(h2, kSpillSecondMask));
}

}  // namespace kelvo
