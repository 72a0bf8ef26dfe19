// The most bytes (code page 932) a name keeps when it is read from a file: a name longer than any
// screen accepts is cut at the read (RecordIn::name, LeftBytes), so that a hand-edited or damaged file
// never brings a name that no box could hold and that no report line could print.
#pragma once

#include <cstdint>

namespace kelvo {

// OutletName and TankOutletName: what a facility's name box on the outlet sheets takes by typing.
inline constexpr int32_t kFacilityNameBytes = 20;

// A name whose box sets no limit of its own (a title, an office, a pond, a land use, a channel
// section): more than the widest line of any report holds (an A4 landscape line at the least text
// size, 3 mm, takes about 185 bytes), so that nothing a report prints is lost, while a name of
// thousands of characters can no longer carry a report's widths and line counts beyond their ranges.
inline constexpr int32_t kNameBytesKept = 255;

}  // namespace kelvo
