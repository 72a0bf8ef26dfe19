// The heap's freed memory handed back to the system after a large piece of work (a report's
// preview) is done with: the allocator keeps what a program frees for its next requests, so a
// program that drew a report of hundreds of pages would otherwise stay at the report's size.
#pragma once

namespace kelvo::gui {

// Returns the free pages the allocator holds to the system (the C library's trim where it has
// one; nothing elsewhere).
void ReturnFreedMemory();

// The program's resident memory (bytes), 0 where the system does not tell it.
long long ResidentBytes();

}  // namespace kelvo::gui
