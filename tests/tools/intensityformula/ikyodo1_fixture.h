// The synthesis tool's tests' worked example: the controller's and the window's.
#pragma once

#include <cstdint>

#include "tools/intensityformula/ikyodo1input.h"
#include "core/files/optionfile.h"
#include "core/files/toolblocks.h"
#include "core/format/formatr.h"
#include "core/model/model.h"

namespace kelvo::gui::ikyodo1test {

// The worked example: TK 1440 min, split 180, T 5; a1 1000, b1 10, 3/4; a2 2000, b2 20, 4/5.
inline void WorkedInputs(Model& m, int16_t method, int16_t bDecimals = kBDecimalsThree)
{
    m.SynthMethod = method;
    m.IntensityUnitConvert = 1;
    m.IntensityToolMaxDuration = 1440;
    m.IntensityToolSplitDuration = 180;
    m.IntensityToolPitch = 5;
    m.IntensityToolA1 = 1000, m.IntensityToolB1 = 10, m.IntensityToolN1 = 3, m.IntensityToolM1 = 4;
    m.IntensityToolA2 = 2000, m.IntensityToolB2 = 20, m.IntensityToolN2 = 4, m.IntensityToolM2 = 5;
    m.FormulaBDecimals = bDecimals;
    DeriveFormulaBMasks(m);
}

}  // namespace kelvo::gui::ikyodo1test
