// The accepted values of the probability-rainfall tool's entries, declared once for its boxes and
// grid cells and for the check of a record read from a file (.rid): a value outside is refused
// with the entry's own message and nothing of the file is taken.
#pragma once

#include <string_view>

#include "core/files/recordcheck.h"
#include "core/model/fieldrange.h"
#include "core/model/toolrecords.h"

namespace kelvo {

// The counts: each with its lower and its upper bound's message.
inline constexpr FieldRange kRitCountRange{"継続時間数", NumericRange::AtLeast(1),
                                           "継続時間数は\r\n少なくとも1以上の数値を入力のこと"};
inline constexpr FieldRange kRitCountLimitRange{"継続時間数", NumericRange::AtMost(kRitDurations),
                                                "継続時間数は\r\n30以下の数値を入力のこと"};
inline constexpr FieldRange kRitYearsRange{"雨量データ数", NumericRange::AtLeast(10),
                                           "雨量データ数は\r\n少なくとも１０個以上とすること"};
inline constexpr FieldRange kRitYearsLimitRange{"雨量データ数", NumericRange::AtMost(kRitYears),
                                                "雨量データ数は\r\n２００個以下とすること"};
// The top N's upper bound is the year count, with its own message.
inline constexpr FieldRange kRitTopNRange{"上位点数", NumericRange::AtLeast(1),
                                          "上位点数は\r\n0より大きい数値を入力のこと"};
inline constexpr std::string_view kRitTopNLimitText = "上位点数は\r\n継続年数以下の数値を入力のこと";
inline constexpr FieldRange kRitDurationRange{"継続時間", NumericRange::Between(1, 32767),
                                              "継続時間は\r\n1以上32767以下の数値を入力のこと"};
// A rainfall cell shows its value as "######0.00": an annual maximum of 0 (not given yet) up to the
// widest it writes in its ten characters, 9999999.99 mm, which a single keeps as 1e7; a rainfall is
// never below 0. A wider one (2.1E+9 mm typed, or from a file) is refused, not calculated.
inline constexpr double kRitLargestRain = 1e7;
inline constexpr FieldRange kRitRainRange{"雨量", NumericRange::Between(0.0, kRitLargestRain),
                                          "雨量は\r\n0以上10000000以下の数値を入力のこと"};

// The values of a record just read, in the order the screen shows them: the counts, the top N
// (when the largest N count), each duration and each rainfall of the counts (its duration's and
// year's numbers before the message). A count or the top N is told the message of the bound it
// passes and the whole range (1 to 30 durations, 10 to 200 years, 1 to the year count). A count or
// a duration still 0 is one not given yet (the screen asks for it before it calculates); the method
// line's choices are put right by the screen.
RecordValues RitRecordValues(const RitTool& t);

}  // namespace kelvo
