// How the program's heap treats memory it has freed. The calculations, the reports and the
// simulation window build tables of several megabytes, let them go and build them again: the C
// library's default hands the freed top of the heap back to the system after each, and the next
// build then takes every page of it afresh (a page fault each 4 KiB, in the simulation window's
// load about half its time). KeepFreedMemory, called once at start, keeps up to
// kKeptFreedBytes of freed heap for the next build and takes blocks up to kHeapBlockLimit from
// the heap rather than mapping each on its own. Elsewhere than the GNU C library, or under a
// sanitizer's allocator, it does nothing.
#pragma once

#include <cstddef>

namespace kelvo {

inline constexpr std::size_t kKeptFreedBytes = std::size_t{64} << 20;
inline constexpr std::size_t kHeapBlockLimit = std::size_t{32} << 20;

// Returns true when the policy took effect.
bool KeepFreedMemory();

}  // namespace kelvo
