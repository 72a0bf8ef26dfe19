// The minute/hour conversion's tests' printers and worked formula: the controller's and the window's.
#pragma once

#include <string>
#include <vector>

#include "core/files/toolblocks.h"
#include "core/model/model.h"

namespace kelvo::gui::ikyodo2test {

inline const std::vector<std::string> kPrinters = {"LP-1"};

// The given formula of the worked example: 5000 / (t^(3/4) + 40) in minutes, TK 1440, T 5.
inline void WorkedInputs(Model& m, double n = 3, double mm = 4)
{
    m.IntensityUnitConvert = kConvMinutesToHours;
    m.IntensityToolMaxDuration = 1440;
    m.IntensityToolA = 5000;
    m.IntensityToolB = 40;
    m.IntensityToolN = n;
    m.IntensityToolM = mm;
    m.IntensityToolPitch = 5;
}

}  // namespace kelvo::gui::ikyodo2test
