#include "core/startup/memorypolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kelvo {

bool KeepFreedMemory()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // the block limit first: setting either value ends the library's own moving of both
    const bool block = mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockLimit)) == 1;
    const bool kept = mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreedBytes)) == 1;
    return block && kept;
#else
    return false;
#endif
}

}  // namespace kelvo
