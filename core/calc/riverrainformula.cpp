// The river basin's rainfall for the pond's rainfall calculations (see riverrainformula.h).
#include "core/calc/riverrainformula.h"

namespace kelvo {

namespace {

// Copies one pond's river-side rainfall settings from the model tables into the structures used by
// the rainfall checks and the synthesis, and writes an adopted formula back. Formulas 1 and 2 feed
// both structures. Formula 3 is what SetRiverAdoptedFormula stores and RiverFormulaEntered later
// tests, unless formulas 1 and 2 are used side by side.
constexpr double kUnknownBasinArea = 1.0;  // ha: stands for a river basin whose area is not yet known

RainFormula Formula1(const Model& m, int st, int p)
{
    // The values are positional, so the order a, b, n, m has to match RainFormula.
    return {m.RiverFormulaA1.get(st, p), m.RiverFormulaB1.get(st, p), m.RiverFormulaN1.get(st, p),
            m.RiverFormulaM1.get(st, p)};
}

RainFormula Formula2(const Model& m, int st, int p)
{
    return {m.RiverFormulaA2.get(st, p), m.RiverFormulaB2.get(st, p), m.RiverFormulaN2.get(st, p),
            m.RiverFormulaM2.get(st, p)};
}

RainFormula Formula3(const Model& m, int st, int p)
{
    return {m.RiverFormulaA3.get(st, p), m.RiverFormulaB3.get(st, p), m.RiverFormulaN3.get(st, p),
            m.RiverFormulaM3.get(st, p)};
}

// The hyetograph divides by m and needs a to give rain.
bool Entered(const RainFormula& f) { return f.a != 0 && f.m != 0; }

}  // namespace

RainConditions RiverRainConditions(const Model& m, int st, int p)
{
    RainConditions c;
    c.form = m.FormulaForm;
    c.shape = m.RiverHyetoShape.get(st, p);
    c.rainHours = m.RiverRainHours.get(st, p);
    const double area = m.RiverBasinAreaTotal.get(st, p);
    // A zero, negative or NaN total fails the comparison and becomes 1 ha; a total of 2.5 stays
    // 2.5.
    c.area = area > 0 ? area : kUnknownBasinArea;
    c.durationMode = m.RiverDurationMode.get(st, p);
    c.returnPeriod = m.RiverReturnPeriod.get(st, p);
    c.formulaCount = m.RiverFormulaCount.get(st, p);
    c.merge = m.RiverFormulaMerge.get(st, p);
    c.junction = m.RiverFormulaJunction.get(st, p);
    c.f1 = Formula1(m, st, p);
    c.f2 = Formula2(m, st, p);
    c.tiUnitFactor = m.RiverTiUnitFactor.get(st, p);
    c.rain48 = m.RiverRain48.get(st, p);
    c.arrivalTime = m.ArrivalTime.get(st, p);
    c.deltaT = m.DeltaT;
    return c;
}

SynthesisInputs RiverSynthesisInputs(const Model& m, int st, int p)
{
    SynthesisInputs in;
    in.form = m.FormulaForm;
    in.f1 = Formula1(m, st, p);
    in.f2 = Formula2(m, st, p);
    in.junction = m.RiverFormulaJunction.get(st, p);
    in.rainMinutes = RainMinutesOf(m.RiverDurationMode.get(st, p), m.RiverRainHours.get(st, p));
    in.tiUnitFactor = m.RiverTiUnitFactor.get(st, p);
    in.coefBRoundFactor = m.CoefBRoundFactor;
    return in;
}

bool RiverFormulasSideBySide(const Model& m, int st, int p)
{
    // Tested first, because the junction and merge cells may still hold values that would
    // otherwise select formulas 1 and 2.
    if (m.RiverHyetoShape.get(st, p) == kHyetoShapeIshiguro) return false;
    return m.RiverFormulaJunction.get(st, p) == kFormulaJunctionMean ||
           m.RiverFormulaMerge.get(st, p) == kFormulaMergeSideBySide;
}

bool RiverFormulaEntered(const Model& m, int st, int p)
{
    // One incomplete formula is enough to fail: a = 0 in formula 2 gives false even when formula 1
    // is complete.
    if (RiverFormulasSideBySide(m, st, p)) return Entered(Formula1(m, st, p)) && Entered(Formula2(m, st, p));
    return Entered(Formula3(m, st, p));
}

void SetRiverAdoptedFormula(Model& m, int st, int p, const RainFormula& f)
{
    // These writes index the tables directly, unlike the get reads, so st and p must name an
    // existing cell.
    m.RiverFormulaA3(st, p) = f.a;
    m.RiverFormulaB3(st, p) = f.b;
    m.RiverFormulaN3(st, p) = f.n;
    m.RiverFormulaM3(st, p) = f.m;
}

}  // namespace kelvo
