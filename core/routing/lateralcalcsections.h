// The calculation sections of a lateral-overflow pond's weir reach, copied from its entered sections.
// The routing's set-up (lateralsetup.h) copies them afresh before every run, so that a run never
// works on what an earlier run divided.
#pragma once

#include "core/model/model.h"

namespace kelvo::lateral {

// Copies the entered sections of weir w of pond (st, p) into its calculation sections as the
// block reader does: CalcSectionCount from ChannelSectionCount, each section's name, distance,
// slopes, roughness, shape and dimensions, and the points of a coordinate section (LatSection* into
// ChannelSectionPointCount/X/Y); a section given by a table copies its name, distance, roughness and
// weir slope. Sections beyond the tables' bounds are skipped; never throws.
void CopyCalcSections(Model& m, int st, int p, int w);

}  // namespace kelvo::lateral
