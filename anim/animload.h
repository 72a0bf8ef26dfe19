// Loading the simulation window: every pond's calculated results copied once into the window's
// frame arrays (AnimData), with the pond level ranges, the drawing flags and the rainfall scale of
// the graph panel. Nothing is calculated here; the model is left as it was.
#pragma once

#include <string>

#include "anim/animdata.h"

namespace kelvo {
struct Model;
}

namespace kelvo::anim {

// Text told for a pond whose results could not be loaded: the pond's name ("2段目③") followed by
// the result file's refusal text, or by this text when the pond has no result file.
inline constexpr const char* kAnimNoResultText = "の計算結果がありません。計算を実行してください。";

// The pond's name in the load's messages: stage number, "段目", circled numeral ("2段目③").
std::string AnimPondName(int stage, int pond);

// Loads the frames of the network in `m`: in the first product mode each pond with a data file
// from its stage result file (read into a scratch copy of the model, so that the model's own
// result tables, its current pond and its job values stay as they were); in the second product
// mode pond (1, 1) from the lateral-overflow results in memory. A pond whose result file is
// missing or refused keeps zero frames and is named once in `missingResults`. Every calculation
// step has a frame: FrameCount is not capped.
AnimData LoadAnimation(const Model& m);

// The same from the model itself, whose result tables the reads leave behind (the copy is then not
// needed: the caller owns a scratch model).
AnimData LoadAnimationInPlace(Model& scratch);

// Steps between two frames on the print pitch: PrintPitch / DeltaT rounded half to even; 1 when
// that is 0 or DeltaT is not positive.
int AnimPitchSteps(double deltaT, double printPitch);

}  // namespace kelvo::anim
