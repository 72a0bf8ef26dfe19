// The pond check of the outlet facilities, the spillway and the infiltration facilities.
#include "core/calc/pondcheck.h"

namespace kelvo {

void CheckOutletFacilities(PondCheck& c)
{
    (void)c;
}

}  // namespace kelvo
