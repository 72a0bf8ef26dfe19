// The lateral-overflow block's tests share one second-mode pond: the model with the values a pond
// record's common part gives, the pond's lateral-overflow data, and the block written and read back.
#pragma once

#include <string>

#include "core/model/model.h"

namespace kelvo::fixture {

// A second-mode model of one pond with the values the pond record's common part gives.
Model LateralModel();

// The lateral-overflow block of the file tests (FillLateralBlock: one weir of two sections entered
// by coordinates and by dimensions, a start table of three rows, a tilting gate and a flow series
// of four values), with a flood name holding quotes, values with no exact binary form (as the
// screens take them typed), and the allowable discharge.
void FillPond(Model& m);

// The lateral-overflow block of the current pond as written, and read back into `m`.
std::string BlockBytes(Model& m);
void ReadBlockBytes(Model& m, const std::string& bytes);

}  // namespace kelvo::fixture
