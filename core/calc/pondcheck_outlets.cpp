// The pond check of the pond's kind, its level-area-volume tables, its outlets and the two-tank data.
#include "core/calc/pondcheck.h"

namespace kelvo {

void CheckStorageAndOutlets(PondCheck& c)
{
    (void)c;
}

}  // namespace kelvo
