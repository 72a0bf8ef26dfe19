// The two calculations of the planned sediment volume on the shared sediment values of the model
// (TaisaTool, the yearly totals of RunValues, TaisaPlanVolume): the construction-area schedule
// (PtaisaKkeisan) and the yearly removal (PtaisaJkeisan), and the year count of the schedule's area
// table. No screen: the method screens show what these leave in the model. Standard library only.
//
// Both act on items 1..SedimentItemCount only, the count taken within 0..kTaisaMethodItems, so a
// count outside the screens' range never reaches beyond the item rows (row 5 holds the total).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/model.h"

namespace kelvo {

// Items a method works on, and item slot 5 of the area table that holds the removal total area.
inline constexpr int kTaisaMethodItems = 4;
inline constexpr int kTaisaTotalItem = 5;
// Years the schedule counts and computes.
inline constexpr int kTaisaScheduleYears = 20;
// The removal method's design years.
inline constexpr int kTaisaRemovalYearsMax = 50;

// SedimentMethod.
inline constexpr int16_t kTaisaBySchedule = 1;
inline constexpr int16_t kTaisaByRemoval = 2;

// The year count of the schedule: the number of leading years among 1..20 in which at least one
// of the items 1..count has an area other than 0; the first year without any area ends it (20
// when none of the 20 years is empty).
int16_t TaisaYearCount(const Model& m);

// The schedule calculation. With NK = SedimentDevYears, N = SedimentYears (taken up to 20) and, for
// each item i, Vt = TaisaUnitVolume(i), A(k) = TaisaArea(i, k):
//   within the development period (k <= NK): V(k) = Σ_{j=1..k} 0.5^(k-j)·Vt·A(j), made whole after
//     every term (Int(x + 0.5), halves upward), so each term counts as its own whole number;
//   after it (k > NK): V(k) = Int(Vt·A(k) + 0.5).
// Clears the areas of items above the count and of years above N (years 1..20), then fills
// TaisaVolume, TaisaCumVolume, TaisaCumArea, the four yearly totals, Vnmax with its year (the
// earliest of equal ones; kept when no year is above 0) and, when N > 0, TaisaPlanVolume =
// TaisaYearCumVolume(N). N = 0 leaves the results, Vnmax and the plan volume as they were.
// SkipMainRefresh = 1. Ends with the check of its results: the first that is no finite number
// clears every result, Vnmax and the plan volume, and is returned as its message
// (NonFiniteResultMessage); none when the results are numbers.
std::optional<std::string> PtaisaKkeisan(Model& m);

// The removal calculation: for each item i = 1..count with A = TaisaArea(i, 1),
//   V = Int(Vt·A·S + 0.5),  S = Σ_{k=1..N} 0.5^(k-1)  (N = SedimentYears; S = 0 for N < 1).
// Items above the count (up to 4) lose their name, Vt and area; TaisaArea(5, 1) and
// TaisaYearArea(1) become the sum of the areas, TaisaYearVolume(1) and TaisaPlanVolume the sum of
// the volumes. SkipMainRefresh = 1. Ends with the same check of its results as PtaisaKkeisan.
std::optional<std::string> PtaisaJkeisan(Model& m);

// The planned sediment volume the method of SedimentMethod leaves for the screens that take it
// over (the level-area-volume screen, the tools menu): method 1 TaisaYearCumVolume(N) for N within
// 1..kTaisaYears, else 0; method 2 TaisaYearVolume(1).
double TaisaMethodResult(const Model& m);

}  // namespace kelvo
