// Design hyetographs: the rainfall blocks of a pond's (and of its river basin's) design rainfall
// from the intensity formulas, arranged into the chosen shape.
#pragma once

#include <cstdint>
#include <optional>

#include "core/model/model.h"

namespace kelvo {

// The design hyetograph of the current pond (CurStage, CurPond) into RainIntensitySeries
// (RiverRainSeries) and RainSeries (blocks 1..RainStepCount of RainPitch minutes, intensity in
// mm/hr, rain in mm), PeakRain, NegativeIntensity (set, never cleared) and the formula edit buffers.
// The caller sets RainPitch and RainStepCount; the series' step bound grows to RainStepCount.
// Nothing happens when the pond's tables are not sized.
void BasinHydrograph(Model& m);
// The mean intensity r (mm/hr) of the formula a, b, n, m (exponent x = n / m, a single quotient) in
// the form `form` (FormulaForm) at the duration t in the formula's own time unit, as the hyetograph
// evaluates it: form 0 a / (t^x + b), form 1 a / (t + b)^x, form 2 a / (sqrt(t) + b)^x. False when
// the form cannot be evaluated at t (form 2 needs t > 0; an unknown form gives nothing).
bool FormulaMeanIntensity(int16_t form, double a, double b, float n, float m, float t, double& r);
// Shape 4 (Ishiguro type) of the current pond; called by BasinHydrograph. The peak sits at
// Int(M x PeakPosition + 0.5), kept within 1..M.
void IshiguroHyetograph(Model& m);
// The river-basin hyetograph of the current pond into RiverStepMeanIntensity and RiverStepRain
// (blocks 1..RiverRainStepCount of RiverRainPitch minutes) and RiverPeakRain. With RiverRainSame 1
// the pond's rainfall settings (all but PeakPosition) are first copied to the river side.
void RiverHydrograph(Model& m);
// Shape 4 of the river basin; called by RiverHydrograph.
void RiverIshiguroHyetograph(Model& m);

// The blocks of `pitch` minutes in `hours` of design rainfall: Int(60 / pitch x hours + 0.5); 0
// without a pitch above 0.
int32_t DesignRainSteps(float pitch, float hours);

// Mean intensity r (mm/hr) over the duration t (in the formula's own time unit) of an intensity
// formula with coefficients a, b and exponent x, in FormulaForm `form`:
//   form 0: a / (t^x + b)    form 1: a / (t + b)^x    form 2: a / (sqrt(t) + b)^x
// The one evaluator of every intensity formula. False, r unchanged, when the form cannot be
// evaluated at t (form 2 needs t > 0) or is unknown.
bool FormulaMeanIntensity(int16_t form, double a, double b, double x, double t, double& r);

// The same mean intensity where it is defined, for the scans that must pass over the times where it
// is not: nothing when the bracket t + b (form 1) or sqrt(t) + b (form 2) is not above 0 under a
// non-whole exponent x, when t is negative in form 2 (or in form 0 under a non-whole x), when the
// denominator is 0, when the result is not finite, or for an unknown form. Form 2 is evaluated at
// t = 0 as well (sqrt(0) = 0).
std::optional<double> FormulaMeanIntensityChecked(int16_t form, double a, double b, double x, double t);

}  // namespace kelvo
