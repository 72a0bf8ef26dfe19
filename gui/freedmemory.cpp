/*
 * Hands the heap's free pages back through glibc's malloc_trim, and works out resident memory as
 * the resident page count in statm times the page size.
 */
#include "gui/freedmemory.h"

#include <fstream>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kelvo::gui {

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

long long ResidentBytes()
{
    // /proc/self/statm: total and resident pages
    std::ifstream in("/proc/self/statm");
    long long total = 0, resident = 0;
    if (!(in >> total >> resident)) return 0;
    return resident * static_cast<long long>(sysconf(_SC_PAGESIZE));
}

}  // namespace kelvo::gui
