// The limits of the lateral-overflow block of a pond record (lateralblock.h): the counts its
// readers accept, and the sizes of the tables and series a read or a clear re-creates.
#pragma once

#include "core/model/leveltables.h"

namespace kelvo {

// Limits of the counts the readers accept.
inline constexpr int kLatMaxWeirs = 5;            // weirs: the weir is also the case of the outlet tables
inline constexpr int kLatMaxSections = 200;       // sections per weir
inline constexpr int kLatMaxTableRows = 100;      // rows of the start-section and gate tables
inline constexpr int kLatMaxPoints = 50;          // coordinate points per section
inline constexpr int kLatSectionTableRows = 14;   // rows of a section described by a table
inline constexpr int kLatClearedSteps = 300;      // steps of the series that a clear re-creates
inline constexpr int kLatMaxRecRainRows = 1000;   // rows of a recorded rainfall
inline constexpr int kLatMaxSeriesSteps = 2 * kMaxPondSteps; // length of a re-created inflow series

}  // namespace kelvo
