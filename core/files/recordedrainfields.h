// The field list of a recorded rainfall's rows, which the pond record (pondrecord.h) and the river
// data (riverlevel.h) read and write alike.
#pragma once

#include <string>

#include "core/vb/seriesarray.h"

namespace kelvo {

// The rows 1..`rows` of a recorded rainfall of pond (st, p), one line each: the rainfall (mm), its
// date and its time. The pond's own rows (G6) and the river basin's (G21) have this layout.
template <class IO>
void RecordedRainRowFields(IO& io, SeriesArray<double, 3>& values, SeriesArray<std::string, 3>& dates,
                           SeriesArray<std::string, 3>& times, int st, int p, int rows)
{
    for (int j = 1; j <= rows; ++j)
        io.field(values(st, p, j)).field(dates(st, p, j)).field(times(st, p, j)).endLine();
}

}  // namespace kelvo
