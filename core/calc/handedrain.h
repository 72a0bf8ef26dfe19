// The rainfall one pond hands to the next pond entered: a pond whose rainfall screen opens without
// a rainfall of its own starts from the rainfall of the pond whose rainfall screen was last left
// forward in the project in memory, whole (the formula or the recorded series with everything
// entered beside it), or from the screen's defaults when there is none. A project closed, opened or
// begun anew hands nothing on.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Whether pond (st, p) holds a rainfall of its own: an intensity formula 1 or a return period, or a
// recorded series with rows entered. A pond never entered holds none.
bool PondHasOwnRainfall(const Model& m, int st, int p);

// The rainfall screen of pond (st, p) was left forward: its rainfall is the one the next pond takes.
void HandRainfallOn(Model& m, int st, int p);

// Pond (st, p) without a rainfall of its own takes the handed pond's whole rainfall (every value the
// rainfall screens enter, the recorded series with its dates and times among them). Nothing when
// the pond has one, when no pond hands one on, when the handing pond is (st, p) itself or lies
// outside the network, or when it holds no rainfall itself. Returns whether the pond took one.
bool TakeHandedRainfall(Model& m, int st, int p);

// Nothing is handed on any more (the project in memory is closed, replaced or begun anew): neither
// the pond's rainfall nor the formula the river-side rainfall screen seeds from.
void ForgetHandedRainfall(Model& m);

}  // namespace kelvo
