// The design of a pond's spillway or overflow weir from the tool's inputs: the design rainfall
// intensity, the flood discharge by the rational formula, the design flood discharge, the overflow
// depth the freeboard leaves, the width at the inflection point of the depth-width curve and the
// table of the 50 candidate widths 1 m .. 50 m with the first candidate that fits.
// The tools store only their inputs and the adopted row; the report works its results out here.
#pragma once

#include <array>
#include <cstdint>

#include "core/model/model.h"

namespace kelvo {

inline constexpr int kSpillCandidates = 50;  // candidate widths 1 m .. 50 m

// Which overflow formula the tool uses.
enum class SpillFormula {
    Spillway,  // free overflow over a rectangular crest: Qd = C × L × H^1.5
    Weir,      // Honma's formula at complete overflow: Qd = μ × L × H × √(2g × H), 2g = 19.6
};

// Why a design cannot be worked out (Done when it can).
enum class SpillRefusal {
    Done,
    Incomplete,      // one of T, A, f, a, n, m, C (μ), EL, HWL is 0
    NoDepth,         // EL - HWL - S is not above 0
    NegativeBracket, // T + b (Nagano) or √T + b (Kinki) is not above 0
    NoRealValue,     // the intensity, the discharge or a depth has no real value (SpillNoValue)
};

// What has no real value in a design refused with NoRealValue.
enum class SpillNoValue {
    None,
    Time,         // T is below 0
    Coefficient,  // C (μ) is below 0
    Denominator,  // the general form's denominator T^(n/m) + b is not above 0
    Intensity,    // the design intensity r' is negative
    Flood,        // the design flood Qd is negative
    Depth,        // a candidate's depth has no value
};

// The results (each rounded to three decimals, Int(x × 1000 + 0.5) / 1000).
struct SpillwayDesign {
    SpillRefusal refusal = SpillRefusal::Incomplete;
    SpillNoValue noValue = SpillNoValue::None;  // with NoRealValue
    double intensity = 0;        // r at t = T (mm/hr)
    double intensityDesign = 0;  // r × SpillRainFactor (mm/hr)
    double q = 0;                // f × r' × A / 360 (m3/s)
    double designQ = 0;          // Qd = SpillQFactor × Q (m3/s)
    float ho = 0;                // Ho = EL - HWL - S (m)
    float requiredWidth = 0;     // Lo, the width at which the formula gives H = Ho (m); 0 when no
                                 // candidate fits
    // Candidate i (element i - 1): width L = i (m), the base of the depth formula (Qd / (C × L), or
    // (Qd / (μ × L))² / 19.6), the depth H (base^(2/3), or base^(1/3)) and the freeboard left
    // EL - HWL - H (m). The depth is the exact root of the law at L, rounded to three decimals only
    // after the power: the base is rounded for its own column and never enters the depth rounded.
    std::array<float, kSpillCandidates> curveL{}, curveBase{}, curveH{}, curveFreeboard{};
    int adopted = 1;     // the first candidate with H <= Ho, L >= Lo and freeboard >= S; 1 when none
    bool fits = false;   // whether any candidate fits
    int rowFirst = 1;    // max(1, adopted - 5): the first row the tool shows and prints
    int rowLast = 1;     // min(50, adopted + 20)

    bool done() const { return refusal == SpillRefusal::Done; }
    float L(int i) const { return curveL[static_cast<std::size_t>(i - 1)]; }
    float H(int i) const { return curveH[static_cast<std::size_t>(i - 1)]; }
    float freeboard(int i) const { return curveFreeboard[static_cast<std::size_t>(i - 1)]; }
};

// The coefficient of `formula`: the spillway's crest coefficient C (SpillCrestCoef) or the weir's
// μ (SpillWeirMu). The two tools share every other input.
float SpillCoefficientOf(const Model& m, SpillFormula formula);
float& SpillCoefficientOf(Model& m, SpillFormula formula);

// Works the design out from the tool's inputs in `m` (SpillArrivalTime, SpillBasinArea,
// SpillRunoffCoef, SpillRainA/B/N/M, SpillFormulaForm 0..2, SpillRainFactor, SpillQFactor, the
// coefficient of `formula`, SpillFreeboard, SpillTopLevel, SpillCrestLevel) with `formula`. The arithmetic is
// double precision, each result kept in its stored precision (Ho, Lo and the curve single) and
// compared in single precision. Refused, in this order: incomplete inputs, no depth, T or C below
// 0, a bracket of the Nagano or Kinki form not above 0, no real intensity (the general form's
// denominator not above 0), a negative design intensity, a negative design flood. The intensity is
// that of the checked evaluator of every intensity formula (FormulaMeanIntensityChecked). A
// refused design carries only its refusal (and what has no value). Reads the model only.
SpillwayDesign SpillwayDesignOf(const Model& m, SpillFormula formula);

// The design flood level HHWL of an adopted depth, as the design report prints it: the crest level
// HWL plus the depth H to four decimals, the sum to four decimals (half up). The tools' screens
// show this level too, so that screen and page agree.
float SpillFloodLevel(float crestLevel, float depth);

}  // namespace kelvo
