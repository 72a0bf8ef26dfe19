// Copying an entered channel section into its calculation section. The block's reader and the
// earlier record's import copy each section as they read it; the routing's set-up copies the whole
// reach afresh before every run (core/routing/lateralcalcsections.h).
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Copies section k of weir w of pond (st, p), entered by dimensions or coordinates, into its
// calculation section: name, distance, slope, roughness, shape, the eleven dimensions and the weir
// slope (the points are the caller's).
void CopyDimensionSection(Model& m, int st, int p, int w, int k);

// Copies the name, distance, roughness and weir slope of section k of weir w of pond (st, p), a
// section given by a table.
void CopyTableSection(Model& m, int st, int p, int w, int k);

// The loop count of a stored count (a Single count rounded half to even) as the block's writer and
// the copies of a reach take it: 0 for a count of 0 or less, at most 32767.
int LateralLoopCount(double n);

}  // namespace kelvo
