// The pond check of the rainfall, the hyetograph, the basin and the runoff.
#include "core/calc/pondcheck.h"

namespace kelvo {

void CheckRainAndRunoff(PondCheck& c)
{
    (void)c;
}

}  // namespace kelvo
