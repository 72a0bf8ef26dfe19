// The calculation-condition start screen's tests' chain: the controller's and the window's.
#pragma once

#include <cstdint>

#include "core/files/optionfile.h"
#include "core/model/model.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::filedialogtest {

// The one pond of a one-stage network (fixture::OneStageOfPonds, sized in `productMode`), options
// cleared, in the chain of tool `kind`.
inline void Chain(Model& m, int16_t kind, int16_t productMode = kProductNetwork)
{
    m.ProductMode = productMode;
    fixture::OneStageOfPonds(m);
    OptionSetZero(m);
    m.PrintJobKind = kind;
}

}  // namespace kelvo::gui::filedialogtest
