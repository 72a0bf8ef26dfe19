// Span in minutes of a recorded rainfall: the borrow of hours and days, one month boundary with
// February at 28 days, unreadable fields, the 16-bit limit and the river twin.
#include "core/calc/recordedrain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/modelalloc.h"

namespace kelvo {
namespace {

struct SpanCase {
    const char* startDate;
    const char* startTime;
    const char* endDate;
    const char* endTime;
    float minutes;
};

TEST(RecordedRain, SpanInMinutes)
{
    const std::vector<SpanCase> cases = {
        {"2023.05.10", "22:00", "2023.05.11", "01:30", 210},   // 3 h 30 min across midnight
        {"2023.12.31", "23:00", "2024.01.01", "01:00", 120},   // December to January
        {"2024.02.28", "23:30", "2024.03.01", "00:30", 60},    // February counts 28 days, leap years too
        {"2023.01.31", "00:00", "2023.03.01", "00:00", 1440},  // only one month boundary is counted
        {"2023.07.07", "09:15", "2023.07.07", "09:15", 0},
        {"2023.07.07", "09:15", "2023.07.07", "08:00", -75},   // an end before the start stays negative
        {"2023.07.07", "ab:15", "2023.07.07", "01:xy", 45},    // unreadable fields read 0: 00:15 to 01:00
        {"2023.07.01", "00:00", "2023.07.31", "00:00", 32767},  // 30 days = 43200 min, limited to 16 bits
        {"", "", "2023.07.01", "00:00", 1440},                  // an empty start reads month 0 (no days), day 0
    };
    for (const SpanCase& c : cases) {
        Model m;
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAlloc(m);
        ModelAlloc2(m);
        m.CurStage = 1;
        m.CurPond = 1;
        m.RecRainStartDate(1, 1) = m.RiverRecRainStartDate(1, 1) = c.startDate;
        m.RecRainStartTime(1, 1) = m.RiverRecRainStartTime(1, 1) = c.startTime;
        m.RecRainEndDate(1, 1) = m.RiverRecRainEndDate(1, 1) = c.endDate;
        m.RecRainEndTime(1, 1) = m.RiverRecRainEndTime(1, 1) = c.endTime;
        const std::string label = std::string(c.startDate) + " " + c.startTime + " - " + c.endDate + " " + c.endTime;
        EXPECT_EQ(RecordedRainMinutes(m), c.minutes) << label;
        EXPECT_EQ(RecordedRainMinutesRiver(m), c.minutes) << label;
    }
}

TEST(RecordedRain, RiverReadsItsOwnDates)
{
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    ModelAlloc2(m);
    m.RecRainStartDate(1, 1) = m.RiverRecRainStartDate(1, 1) = "2023.05.10";
    m.RecRainEndDate(1, 1) = m.RiverRecRainEndDate(1, 1) = "2023.05.10";
    m.RecRainStartTime(1, 1) = m.RiverRecRainStartTime(1, 1) = "10:00";
    m.RecRainEndTime(1, 1) = "11:00";
    m.RiverRecRainEndTime(1, 1) = "12:30";
    EXPECT_EQ(RecordedRainMinutes(m), 60.0f);
    EXPECT_EQ(RecordedRainMinutesRiver(m), 150.0f);
}

}  // namespace
}  // namespace kelvo
