// Span in minutes of a recorded rainfall: calendar dates (leap years, several month and year ends),
// the borrow of hours and days, unreadable dates, spans the tables cannot hold, the minutes the
// calculation and the reports take, the refusal messages and the river twin.
#include "core/calc/recordedrain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/modelalloc.h"

namespace kelvo {
namespace {

using S = RecordedSpanStatus;

struct SpanCase {
    const char* startDate;
    const char* startTime;
    const char* endDate;
    const char* endTime;
    float pitch;
    S status;
    int32_t minutes;   // RecordedSpan::minutes
    int32_t values;    // RecordedSpan::values
    float used;        // the minutes the calculation and the reports take
};

const std::vector<SpanCase> kSpans = {
    {"2023.05.10", "22:00", "2023.05.11", "01:30", 10, S::Ok, 210, 22, 210},     // 3 h 30 min across midnight
    {"2023.12.31", "23:00", "2024.01.01", "01:00", 10, S::Ok, 120, 13, 120},     // December to January
    {"2023.02.28", "23:30", "2023.03.01", "00:30", 10, S::Ok, 60, 7, 60},        // February of a common year
    {"2024.02.28", "23:30", "2024.03.01", "00:30", 10, S::Ok, 1500, 151, 1500},  // 29 February of a leap year
    {"2000.02.28", "23:30", "2000.03.01", "00:30", 60, S::Ok, 1500, 26, 1500},   // 2000 is a leap year
    {"1900.02.28", "23:30", "1900.03.01", "00:30", 60, S::Ok, 60, 2, 60},        // 1900 is not
    {"1987.02.28", "23:50", "1987.03.01", "00:20", 10, S::Ok, 30, 4, 30},        // the screen's example: 4 values
    {"2023.01.31", "00:00", "2023.03.01", "00:00", 60, S::Ok, 41760, 697, 41760},  // two month ends: 29 days
    {"2023.11.30", "12:00", "2024.02.01", "12:00", 120, S::Ok, 90720, 757, 90720}, // across a year end: 63 days
    {"2023.07.07", "09:15", "2023.07.07", "09:15", 10, S::Ok, 0, 1, 0},            // equal times
    {"2023.07.07", "23:00", "2023.07.07", "24:00", 10, S::Ok, 60, 7, 60},          // 24:00 ends the day
    {"2023.07.07", "24:00", "2023.07.08", "00:00", 10, S::Ok, 0, 1, 0},
    {"2023/07/07", " 9:15", "2023/07/07", "10:15", 10, S::Ok, 60, 7, 60},         // other separators, a blank-led hour
    {"2023.07.07", "09:15", "2023.07.07", "08:00", 10, S::EndBeforeStart, -75, 0, -75},  // kept negative
    // the tables hold 1000 values: at most 999 pitches
    {"2023.07.01", "00:00", "2023.07.07", "22:30", 10, S::Ok, 9990, 1000, 9990},
    {"2023.07.01", "00:00", "2023.07.07", "22:31", 10, S::TooLong, 9991, 0, 9991},
    {"2023.07.01", "00:00", "2023.07.31", "00:00", 10, S::TooLong, 43200, 0, 43200},  // 30 days at 10 min
    {"2023.07.01", "00:00", "2023.07.31", "00:00", 60, S::Ok, 43200, 721, 43200},   // beyond 16 bits, within the rows
    {"2023.07.01", "00:00", "2023.07.31", "00:00", 0, S::Ok, 43200, 0, 43200},      // no pitch: no row limit
    {"0001.01.01", "00:00", "9999.12.31", "24:00", 0, S::TooLong, 0, 0, 2147483647.0f},  // beyond 32 bits of minutes
    {"2000.01.01", "00:00", "6083.01.22", "24:00", 0, S::Ok, 2147483520, 0, 2147483520.0f},  // the last day within 32 bits
    {"2000.01.01", "00:00", "6083.01.23", "00:00", 0, S::TooLong, 0, 0, 2147483647.0f},       // a day more
    // unreadable dates and times
    {"2023.07.07", "ab:15", "2023.07.07", "01:00", 10, S::BadDate, 0, 0, 0},
    {"2023.07.07", "09:15", "2023.07.07", "01:xy", 10, S::BadDate, 0, 0, 0},
    {"", "", "2023.07.01", "00:00", 10, S::BadDate, 0, 0, 0},
    {"2023.02.29", "00:00", "2023.03.01", "00:00", 10, S::BadDate, 0, 0, 0},  // no 29 February in 2023
    {"2023.13.01", "00:00", "2024.01.01", "00:00", 10, S::BadDate, 0, 0, 0},
    {"2023.07.00", "00:00", "2023.07.01", "00:00", 10, S::BadDate, 0, 0, 0},
    {"2023.07.07", "09:60", "2023.07.07", "10:00", 10, S::BadDate, 0, 0, 0},
    {"2023.07.07", "24:30", "2023.07.08", "01:00", 10, S::BadDate, 0, 0, 0},
    {"0000.07.07", "00:00", "2023.07.08", "01:00", 0, S::BadDate, 0, 0, 0},
};

std::string Label(const SpanCase& c)
{
    return std::string(c.startDate) + " " + c.startTime + " - " + c.endDate + " " + c.endTime + " at " +
           std::to_string(c.pitch);
}

TEST(RecordedRain, SpanOnTheCalendar)
{
    for (const SpanCase& c : kSpans) {
        const RecordedSpan r = RecordedRainSpan(c.startDate, c.startTime, c.endDate, c.endTime, c.pitch);
        EXPECT_EQ(r.status, c.status) << Label(c);
        EXPECT_EQ(r.minutes, c.minutes) << Label(c);
        EXPECT_EQ(r.values, c.values) << Label(c);
        EXPECT_EQ(RecordedSpanUsedMinutes(r), c.used) << Label(c);
        EXPECT_EQ(RecordedSpanMessage(r).empty(), r.ok()) << Label(c);
    }
}

TEST(RecordedRain, ModelPondsAndRiverTakeTheirWholeSpan)
{
    for (const SpanCase& c : kSpans) {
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
        m.JisekiPitch(1, 1) = m.RiverJisekiPitch(1, 1) = c.pitch;
        EXPECT_EQ(RecordedRainMinutes(m), c.used) << Label(c);
        EXPECT_EQ(RecordedRainMinutesOf(m, 1, 1), c.used) << Label(c);
        EXPECT_EQ(RecordedRainMinutesRiver(m), c.used) << Label(c);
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
    // a pond outside the sized tables
    EXPECT_EQ(RecordedRainMinutesOf(m, 2, 1), 0.0f);
}

TEST(RecordedRain, RefusalMessages)
{
    const RecordedSpan longSpan = RecordedRainSpan("2023.07.01", "00:00", "2023.07.31", "00:00", 10);
    EXPECT_EQ(RecordedSpanMessage(longSpan),
              "実績降雨の期間が長すぎます。\r\n入力時間ピッチ 10 分では、開始から終了まで 9990 分までです。");
    const RecordedSpan huge = RecordedRainSpan("0001.01.01", "00:00", "9999.12.31", "00:00", 0);
    EXPECT_EQ(RecordedSpanMessage(huge), "実績降雨の期間が長すぎます。開始・終了の日付を見直してください。");
    const RecordedSpan bad = RecordedRainSpan("2023.02.30", "00:00", "2023.03.01", "00:00", 10);
    EXPECT_EQ(RecordedSpanMessage(bad), "実績降雨の開始・終了の日付または時刻が正しくありません。\r\n"
                                        "日付は yyyy.mm.dd、時刻は hh:mm (00:00～24:00) で入力してください。");
    const RecordedSpan back = RecordedRainSpan("2023.07.02", "00:00", "2023.07.01", "00:00", 10);
    EXPECT_EQ(RecordedSpanMessage(back), "実績降雨の終了日時が開始日時より前です。");
}

}  // namespace
}  // namespace kelvo
