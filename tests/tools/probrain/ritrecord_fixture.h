// The probability-rainfall record the results and print-selection tests share: twenty years of
// annual maxima at four durations (10, 30, 60, 120 min, the sample scaled by 0.15, 0.30, 0.45,
// 0.60), by the Gumbel method and the Talbot formula. Its 1/10 formula is
// r = 7189.576 / (t + 44.571) (a to 0.001, b to 0.001).
#pragma once

#include <array>
#include <string>

#include "core/calc/ritfit.h"
#include "core/model/model.h"

namespace kelvo::fixture {

inline constexpr std::array<float, 20> kRitSample = {112.0f, 85.5f,  97.0f, 143.5f, 78.0f,  101.5f, 120.0f,
                                                     88.0f,  156.0f, 94.5f, 105.0f, 131.0f, 82.5f,  99.0f,
                                                     117.5f, 90.0f,  176.5f, 108.0f, 86.0f, 124.5f};
inline constexpr int kRitT10 = 16;  // the return-period index of 10 years

// Puts the record into `m` with `durations` of the four (1..4), as the input screen leaves it.
inline void PutRitRecord(Model& m, int durations = 4, int16_t type = kRitFormulaTalbot,
                         int16_t method = kRitMethodGumbel)
{
    constexpr std::array<int16_t, 4> kMinutes = {10, 30, 60, 120};
    constexpr std::array<double, 4> kScale = {0.15, 0.30, 0.45, 0.60};
    m.RitMethod = method;
    m.IntensityFormulaType = type;
    m.RitThomasPoints = 1;
    m.RitThomasTopN = 20;
    m.RitYearPlusOne = 2;
    m.RitPlotting = 1;
    m.RitCalendar = 1;
    m.RitDurationUnit = 1;
    m.RitDurationCount = static_cast<int16_t>(durations);
    m.RitYearCount = static_cast<int16_t>(kRitSample.size());
    for (int d = 1; d <= durations; ++d) {
        m.RitDurations(d) = kMinutes[static_cast<std::size_t>(d - 1)];
        for (int j = 1; j <= m.RitYearCount; ++j) {
            m.RitRain(d, j) = static_cast<float>(kRitSample[static_cast<std::size_t>(j - 1)] *
                                                 kScale[static_cast<std::size_t>(d - 1)]);
            const int year = j + 1;  // H02..H21
            m.RitDates(d, j) = (year < 10 ? "H0" : "H") + std::to_string(year) + ".07.01";
        }
    }
    m.CoefBRoundFactor = 1000;
    m.FormulaBFormat = "####0.000";
}

// Ten years at 10, 30 and 60 min by every method and the Talbot formula, whose 60-minute two-sided
// Iwai upper limit g = 69.158 lies below that duration's largest value 91.3 mm (worked in
// tests/calc/test_ritfit.cpp): the method takes no part in the choice of the formulas.
inline void PutBoundedIwaiRecord(Model& m)
{
    constexpr std::array<float, 10> kShort = {30.1f, 25.4f, 22.8f, 21.0f, 19.7f, 18.2f, 17.5f, 16.1f, 15.0f, 13.2f};
    constexpr std::array<float, 10> kHour = {91.3f, 60.2f, 55.4f, 52.0f, 48.7f, 45.1f, 42.3f, 40.8f, 38.5f, 25.0f};
    PutRitRecord(m, 3, kRitFormulaTalbot, kRitMethodAll);
    m.RitYearCount = static_cast<int16_t>(kHour.size());
    for (int j = 1; j <= m.RitYearCount; ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        m.RitRain(1, j) = kShort[i];
        m.RitRain(2, j) = static_cast<float>(kShort[i] * 1.9);
        m.RitRain(3, j) = kHour[i];
    }
}

}  // namespace kelvo::fixture
