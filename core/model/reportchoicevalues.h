// The report choices of the report-choice window that no other group keeps.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

// GraphAxisUser: the five axis limits, in this order.
inline constexpr int kAxisHourMax = 1;
inline constexpr int kAxisRainMax = 2;
inline constexpr int kAxisLevelMax = 3;
inline constexpr int kAxisLevelMin = 4;
inline constexpr int kAxisFlowMax = 5;
inline constexpr int kAxisLimitCount = 5;

struct ReportChoiceValues {
    int16_t OrificeCaseMode = 0;    // 1 every assumed-section case printed ("全Case"), 2 the adopted one only ("１Case"), 0 not yet set
    int16_t HVTableWithGraph = 0;   // 1 the level-area-volume table is printed with its graph, 2 the graph only, 0 not yet set
    int16_t NetworkPagesOn = 0;     // 1 the final pond's report carries the network pages, 2 not
    int16_t ReportChoiceDone = 0;   // 1 the report choice was made since the last network calculation
    // the axis limits the preview takes when GraphAxisOverride is -1 (kAxisHourMax..kAxisFlowMax)
    FixedTable<float, 1> GraphAxisUser{{kAxisLimitCount}};
};

}  // namespace kelvo
