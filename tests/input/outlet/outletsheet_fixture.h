// The pond the outlet sheet's tests open: the controller's tests and the window's tests load the
// same states.
#pragma once

#include "input/outlet/horyusisetu.h"
#include "app/chain/startchain.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::outletsheet_fixture {

// The chain's pond (1, 1) of pond type 1 on its entry screens (fixture::EnteredPond, guideline 1),
// with `facilities` rectangular orifices (sills 1.0, 1.5, ..., width 0.3, height 0.2) in each of
// `sections` sections and the spillway at 5.0.
inline void OnePond(Model& m, int facilities = 1, int sections = 1)
{
    fixture::EnteredPond(m, 1, 1);
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(facilities);
    m.SectionCaseCount(1, 1) = static_cast<int16_t>(sections);
    for (int s = 1; s <= sections; ++s) {
        for (int k = 1; k <= facilities; ++k) {
            m.OutletShape(1, 1, k, s) = kOutletRectOrifice;
            m.OutletBL(1, 1, k, s) = 0.3f;
            m.OutletDL(1, 1, k, s) = 0.2f;
        }
        m.OutletShape(1, 1, kSpillwaySlot, s) = kOutletRectOrifice;
    }
    for (int k = 1; k <= facilities; ++k) m.OutletSill(1, 1, k) = 1.0 + 0.5 * (k - 1);
    m.OutletSill(1, 1, kSpillwaySlot) = 5.0;
}

// The same pond as a lateral-overflow pond (type 12) of the second mode.
inline void LateralPond(Model& m, int16_t present)
{
    OnePond(m);
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = 12;
    m.LatOutletPresent(1, 1) = present;
}

}  // namespace kelvo::gui::outletsheet_fixture
