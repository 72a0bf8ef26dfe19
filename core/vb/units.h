// Unit constants: gravity, time, area, per cent and twips, each in the type its calculations use
// (double unless the name ends in F for single precision or Int for a whole number), so that every
// result stays as it was computed with the number written in place.
#pragma once

namespace kelvo::units {

// Gravity, as the discharge formulas write it: 2g is the number 19.6, not 2 × 9.8 computed.
inline constexpr double kGravity = 9.8;  // g (m/s²)
inline constexpr double kTwoG = 19.6;    // 2g (m/s²)

// Time.
inline constexpr double kSecondsPerMinute = 60.0;
inline constexpr float kSecondsPerMinuteF = 60.0f;
inline constexpr double kSecondsPerHour = 3600.0;
inline constexpr double kMinutesPerHour = 60.0;
inline constexpr float kMinutesPerHourF = 60.0f;
inline constexpr int kMinutesPerHourInt = 60;
inline constexpr float kHoursPerDayF = 24.0f;
inline constexpr int kHoursPerDayInt = 24;
inline constexpr int kMinutesPerDayInt = 1440;
inline constexpr int kMonthsPerYearInt = 12;

// Area: hectares per square kilometre.
inline constexpr double kHaPerKm2 = 100.0;

// Per cent.
inline constexpr double kPercent = 100.0;
inline constexpr float kPercentF = 100.0f;

// Twips, the unit of screen and page positions: 1440 per inch; the print frame counts 56.7 per
// millimetre.
inline constexpr int kTwipsPerInchInt = 1440;
inline constexpr double kTwipsPerMm = 56.7;

}  // namespace kelvo::units

namespace kelvo {

// Millimetres to twips and back: mm × 56.7 and twips ÷ 56.7, worked in double precision and
// rounded once to single precision.
inline float MmToTwips(float mm) { return static_cast<float>(static_cast<double>(mm) * units::kTwipsPerMm); }
inline float TwipsToMm(float twips) { return static_cast<float>(static_cast<double>(twips) / units::kTwipsPerMm); }

}  // namespace kelvo
