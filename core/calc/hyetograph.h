// Design hyetographs: the rainfall blocks of a pond's (and of its river basin's) design rainfall
// from the intensity formulas, arranged into the chosen shape.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// The design hyetograph of the current pond (CurStage, CurPond) into RainIntensitySeries and
// RainSeries (blocks 1..RainStepCount of RainPitch minutes), PeakRain and NegativeIntensity.
void BasinHydrograph(Model& m);
// Shape 4 (Ishiguro type) of the current pond; called by BasinHydrograph.
void IshiguroHyetograph(Model& m);
// The river-basin hyetograph of the current pond into RiverStepMeanIntensity and RiverStepRain
// (blocks 1..RiverRainStepCount of RiverRainPitch minutes) and RiverPeakRain.
void RiverHydrograph(Model& m);
// Shape 4 of the river basin; called by RiverHydrograph.
void RiverIshiguroHyetograph(Model& m);

}  // namespace kelvo
