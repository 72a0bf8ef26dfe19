// The design-type screen's tests' pond: the controller's and the window's.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::sekkeishuruitest {

// The chain's pond (1, 1) (fixture::ChainPond) in `productMode` under `guideline`, as the design
// type screen finds it: two outlets of one case, the general peak-cut standard, guideline 2 the
// default.
inline void DesignTypePond(Model& m, int16_t productMode, int16_t guideline)
{
    fixture::ChainPond(m, guideline, productMode);
    m.GuidelineInfiltrationDefault = 2;
    m.PeakCutStd = kPeakCutGeneral;
    m.OutletFacilityCount(1, 1) = 2;
    m.SectionCaseCount(1, 1) = 1;
}

}  // namespace kelvo::gui::sekkeishuruitest
