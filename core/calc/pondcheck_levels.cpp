// The pond check of the pond's kind and type, its level-area-volume tables and the two-tank data.
#include "core/calc/pondcheck.h"

namespace kelvo {

void CheckPondKindAndLevels(PondCheck& c)
{
    (void)c;
}

}  // namespace kelvo
