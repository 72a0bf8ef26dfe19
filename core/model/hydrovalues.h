// Values of the hydrograph-file and rainfall-pattern work that the screens and reports share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kelvo {

// Values of the hydrograph export that the screens, the network calculation and the reports share.
struct HydrographValues {
    std::string HdgName;               // flood name of the hydrograph file in work (line 1)
    std::string HdgFilePath;           // path of the hydrograph file in work: set by the hydrograph-output screen before an export, by an automatic call to the pond's data file with the extension "hdg"
    int16_t HydroCaseAnyMismatch = 0;  // 2 when, at the automatic call for a pond of the last stage, some pond of the network has HydroCaseMatch 2; else 0
    int16_t AdoptedCase = 0;           // cases whose results the reports print (SectionCaseCount, 1 when 0, under AutoCalcMode 1; else 1); the last case an export considers
    std::array<int32_t, 2> PrintSteps{};  // (0..1): element 0 the number of flows of the last hydrograph built; element 1 the printed duration (min) of the reports
};

// Values of the pattern library that the recorded-rainfall screens share (the region and place
// names of the last pattern read are PatternAreaName and PatternPlaceName of the model).
struct PatternValues {
    std::string PatternNote;  // remark ("update text") of the last pattern read; empty when none
};

}  // namespace kelvo
