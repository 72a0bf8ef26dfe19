// Length in minutes of a recorded rainfall, from its start and end date and time.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/model.h"

namespace kelvo {

// How a recorded rainfall's span was found.
enum class RecordedSpanStatus {
    Ok,              // the span is in `minutes`
    BadDate,         // a date is not a calendar date yyyy.mm.dd or a time is not hh:mm (00:00 to 24:00)
    EndBeforeStart,  // the end lies before the start: `minutes` is negative
    TooLong,         // more values than the tables hold at the pitch, or beyond 32 bits of minutes
};

// The span of a recorded rainfall and what it fills at its input pitch.
struct RecordedSpan {
    RecordedSpanStatus status = RecordedSpanStatus::Ok;
    int32_t minutes = 0;     // end less start (0 for a bad date; the true span when too long, if it fits 32 bits)
    int32_t values = 0;      // Int(minutes / pitch + 1.5): the values from the start to the end inclusive (0 without a pitch)
    int32_t maxMinutes = 0;  // the longest span the tables hold at the pitch: (maxValues - 1) x pitch (0 without a pitch)
    float pitch = 0;         // the input pitch (min) the span was measured against
    bool ok() const { return status == RecordedSpanStatus::Ok; }
};

// Minutes from startDate startTime to endDate endTime on the calendar (leap years, any number of
// month and year ends between them). Dates are read as yyyy.mm.dd (year at characters 1-4, month
// at 6-7, day at 9-10, any separators), times as hh:mm (hour at 1-2, minutes at 4-5; 24:00 is the
// end of the day); a field may be led by blanks. With a pitch above 0 the span may hold at most
// maxValues values, Int(minutes / pitch + 1.5) <= maxValues; without one only the 32-bit range
// limits it. All arithmetic is 32-bit.
RecordedSpan RecordedRainSpan(const std::string& startDate, const std::string& startTime, const std::string& endDate,
                              const std::string& endTime, float pitch, int32_t maxValues = kRecRainMaxRows);

// Messages that refuse a span. A span too long for the tables at a pitch: kSpanLongText1 + pitch
// + kSpanLongText2 + the longest span in minutes + kSpanLongText3.
inline const std::string kSpanBadDateText = "実績降雨の開始・終了の日付または時刻が正しくありません。\r\n"
                                            "日付は yyyy.mm.dd、時刻は hh:mm (00:00～24:00) で入力してください。";
inline const std::string kSpanBackwardText = "実績降雨の終了日時が開始日時より前です。";
inline const std::string kSpanLongText1 = "実績降雨の期間が長すぎます。\r\n入力時間ピッチ ";
inline const std::string kSpanLongText2 = " 分では、開始から終了まで ";
inline const std::string kSpanLongText3 = " 分までです。";
inline const std::string kSpanHugeText = "実績降雨の期間が長すぎます。開始・終了の日付を見直してください。";

// The message that refuses a span that is not Ok; "" for an Ok span.
std::string RecordedSpanMessage(const RecordedSpan& span);

// The minutes a calculation or report takes from a span: the span itself, also when it is negative
// or too long for the tables (the calculation's step limits then judge it); 2e8 minutes (more steps
// than a pond may have) beyond 32 bits; 0 for a bad date.
float RecordedSpanUsedMinutes(const RecordedSpan& span);

// The recorded rainfall of pond (st, p) per step of the run's pitch DeltaT (min), from its rows as
// they stand: RainSeries (mm per step) with RainPitch = DeltaT, as reading the pond's file derives
// them (RecRainSeriesRebuild), and, where `river` is true, the river basin's recorded rainfall
// (RiverStepRain with RiverRainPitch = DeltaT, RiverStepRainBuild). A file read while the project
// had another pitch, or none yet, leaves series of that pitch; the calculation takes them at its own.
// Nothing changes without a pitch of the run or of the rows (DeltaT or JisekiPitch not above 0).
void RecordedRainAtRunPitch(Model& m, int st, int p, bool river);

// The steps of the run's pitch DeltaT (min) that pond (st, p)'s recorded rainfall fills: its
// RecRainEntryCount rows of JisekiPitch minutes, the first row's rain falling before the first step
// (a stored pattern finer than the step: one step more); 0 without a pitch of the run.
int32_t RecordedRainSteps(const Model& m, int st, int p);

// RecordedSpanUsedMinutes of the current pond's (CurStage, CurPond) recorded rainfall
// (RecRainStartDate/Time to RecRainEndDate/Time at JisekiPitch). 0 when the pond's tables are not
// sized.
float RecordedRainMinutes(const Model& m);
// The same for pond (st, p).
float RecordedRainMinutesOf(const Model& m, int st, int p);
// The same for the river basin's recorded rainfall of the current pond (RiverRecRainStartDate ...
// at RiverJisekiPitch).
float RecordedRainMinutesRiver(const Model& m);

}  // namespace kelvo
