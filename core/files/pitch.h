// Calculation-pitch checks and resampling: every series of the network is kept at the calculation
// step DeltaT (minutes), so the ponds' flood arrival times and travel times must be whole multiples
// of it, and a series entered at another pitch is interpolated onto it.
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "core/vb/seriesarray.h"
#include "core/vb/vbarray.h"

namespace kelvo {

// Texts of the pitch messages; numbers go between them as their shortest single-precision text
// and "\r" (a carriage return alone) breaks the line.
inline const std::string kPitchStageText = "段目､";
inline const std::string kPitchArrivalText = "列目の洪水到達時間(";
inline const std::string kPitchLinkText = "列目の下流池への到達時間(";
inline const std::string kPitchNotDivisible1 = ")が、";
inline const std::string kPitchNotDivisible2 = "計算時間ビッチ(";
inline const std::string kPitchNotDivisible3 = "分)で割り切れません。修正してください";
inline const std::string kPitchPropose1 = "各洪水到達時間が割り切れる計算時間ビッチは、(";
inline const std::string kPitchPropose2 = "分)です。";
inline const std::string kPitchPropose3 = "現在の";
inline const std::string kPitchPropose4 = "を";
inline const std::string kPitchPropose5 = "に変更しますか";
inline const std::string kPitchLineBreak = "\r";

// Candidate pitches of PitchCheck: steps of 1 min down to 1 min, or of 0.1 min down to 0.1 min
// when DeltaT is below 1 min.
inline constexpr float kPitchStepWhole = 1.0f;
inline constexpr float kPitchStepTenth = 0.1f;

// IsNotMultiple(a, b): 1 when a is not a whole multiple of b, else 0. The quotient a / b is taken
// in single precision; b <= 0 counts as a multiple (0).
int IsNotMultiple(float a, float b);

// What a pitch check decided. `pitch` is the largest pitch (min) that fits every pond, 0 when none
// fits; `cancel` tells the network calculation not to run (its PitchCancel).
struct PitchCheckResult {
    float pitch = 0;
    bool cancel = false;
};

// PitchCheck: finds the largest pitch, from DeltaT downwards in steps of 1 min (0.1 min when DeltaT
// is below 1 min; the candidates are kept in single precision, so from 0.9 the last is near 0.2),
// of which the ArrivalTime of every pond with a data file (non-empty PondFilePath), stage by stage
// and pond by pond, is a whole multiple.
// mode 1: when no pitch fits, shows the stage, pond and arrival time of the first pond that fails
// the last candidate and cancels; when the pitch differs from DeltaT, asks whether DeltaT should be
// changed to it: Yes sets DeltaT, No cancels. mode 2: only finds the pitch.
PitchCheckResult PitchCheck(Model& m, Prompt& prompt, int mode);

// DownstreamPitchCheck: the first pond of stages 1..StageCount-1 with a data file whose travel time
// to the downstream pond (PondLinkTime) is not a whole multiple of DeltaT is shown, and the run is
// cancelled (true). No other pitch is proposed. False when every pond fits.
bool DownstreamPitchCheck(Model& m, Prompt& prompt);

// Number of steps at `deltaT` that cover `count` values entered every `pitch` minutes, the last
// entered value included: (count - 1) * pitch / deltaT + 1, taken up to the next whole step when
// the span is not a whole number of steps (within a tolerance of 0.001 step). 0 for no values or
// deltaT <= 0; 1 for a single value.
int ResampledStepCount(int count, float pitch, float deltaT);

// StepInterpolate: the value of the series `values` (value i at (i - 1) * pitch) at time `t` (min),
// interpolated linearly between its neighbours; 0 beyond the last value or for fewer than 2 values.
double StepInterpolate(float t, float pitch, const std::vector<double>& values);

// The series `values` (entered every `pitch` minutes) at the steps 0, deltaT, 2 deltaT, ..., with
// ResampledStepCount steps. The last step holds the last entered value: when the entered span is
// not a whole number of steps, the last step lies just beyond it and takes that value.
std::vector<double> ResampleSeries(const std::vector<double>& values, float pitch, float deltaT);

// SeriesResample: rebuilds the series of the current pond (CurStage, CurPond) at the calculation
// step DeltaT from `count` values of `values` entered every `pitch` minutes. All five tables are
// per-pond tables (the river-level ones: RiverLevelPitch, RiverLevelCount, RiverLevels,
// RiverLevelSteps, RiverLevelAtStep).
//   steps(pond)  = ResampledStepCount(count, pitch, DeltaT) (the last entered value keeps its step);
//   series       = sized to (stages, MaxPondsPerStage, B), B the largest of the steps, its present
//                  step bound and the pond's PondStepCount, keeping every other pond's series;
//   series(pond, i) = ResampleSeries(...)[i] for i = 1..steps, 0 for the later steps.
// A count larger than the values table holds uses the values it holds. Nothing is changed when
// DeltaT is not above 0.
void SeriesResample(Model& m, const VbArray<float, 2>& pitch, const VbArray<float, 2>& count,
                    const SeriesArray<double, 3>& values, VbArray<float, 2>& steps, SeriesArray<double, 3>& series);
void SeriesResample(Model& m, const VbArray<float, 2>& pitch, const VbArray<float, 2>& count,
                    const SeriesArray<double, 3>& values, VbArray<float, 2>& steps, VbArray<double, 3>& series);

}  // namespace kelvo
