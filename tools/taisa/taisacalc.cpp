// The two calculations of the planned sediment volume (see taisacalc.h).
#include "tools/taisa/taisacalc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/vb/vbmath.h"
#include "tools/common/toolfinite.h"

namespace kelvo {

namespace {

constexpr double kHalf = 0.5;  // the yearly ratio of the sediment that stays

// The items a calculation works on: the count taken within 0..4.
int ItemsOf(const Model& m) { return std::clamp<int>(m.SedimentItemCount, 0, kTaisaMethodItems); }

// A volume made whole, halves upward.
double Whole(double v) { return Int(v + 0.5); }

// The end of both calculations: the first result that is no finite number clears every result
// and the plan volume, and is told (NonFiniteResultMessage); none when all are numbers.
std::optional<std::string> KeepOnlyNumbers(Model& m)
{
    // each item's year first, where an overflow begins; the totals and the plan volume after it
    std::vector<ToolResultValue> results;
    for (int k = 1; k <= kTaisaYears; ++k) {
        for (int i = 1; i <= kTaisaAreaItems; ++i) {
            results.push_back({"堆積土砂量", m.TaisaVolume(i, k)});
            results.push_back({"累計堆積土砂量", m.TaisaCumVolume(i, k)});
            results.push_back({"累計面積", m.TaisaCumArea(i, k)});
            results.push_back({"面積", m.TaisaArea(i, k)});
        }
        results.push_back({"年間堆積土砂量の計", m.TaisaYearVolume(k)});
        results.push_back({"累計堆積土砂量の計", m.TaisaYearCumVolume(k)});
        results.push_back({"面積の計", m.TaisaYearArea(k)});
        results.push_back({"累計面積の計", m.TaisaYearCumArea(k)});
    }
    results.push_back({"最大年間堆積土砂量", m.SedimentMaxYearVolume});
    results.push_back({"計画堆積土砂量", m.TaisaPlanVolume});
    const auto bad = FirstNonFiniteResult(results);
    if (!bad) return std::nullopt;
    for (int k = 1; k <= kTaisaYears; ++k) {
        for (int i = 1; i <= kTaisaAreaItems; ++i) m.TaisaVolume(i, k) = m.TaisaCumVolume(i, k) = m.TaisaCumArea(i, k) = 0;
        m.TaisaArea(kTaisaTotalItem, k) = 0;
        m.TaisaYearVolume(k) = m.TaisaYearCumVolume(k) = m.TaisaYearArea(k) = m.TaisaYearCumArea(k) = 0;
    }
    m.SedimentMaxYearVolume = 0;
    m.SedimentMaxYear = 0;
    m.TaisaPlanVolume = 0;
    return NonFiniteResultMessage(*bad);
}

}  // namespace

int16_t TaisaYearCount(const Model& m)
{
    const int items = ItemsOf(m);
    for (int k = 1; k <= kTaisaScheduleYears; ++k) {
        bool any = false;
        for (int i = 1; i <= items && !any; ++i) any = m.TaisaArea.get(i, k) != 0;
        if (!any) return static_cast<int16_t>(k - 1);
    }
    return kTaisaScheduleYears;
}

std::optional<std::string> PtaisaKkeisan(Model& m)
{
    const int items = ItemsOf(m);
    const int years = std::clamp<int>(m.SedimentYears, 0, kTaisaScheduleYears);
    const int dev = m.SedimentDevYears;

    // the areas outside the schedule (item slot 5 and the years after 20 are left alone)
    for (int i = 1; i <= kTaisaMethodItems; ++i)
        for (int k = 1; k <= kTaisaScheduleYears; ++k)
            if (i > items || k > years) m.TaisaArea(i, k) = 0;

    for (int i = 1; i <= items; ++i) {
        const double vt = m.TaisaUnitVolume.get(i);
        for (int k = 1; k <= years; ++k) {
            double v = 0;
            if (k > dev) {
                v = Whole(m.TaisaArea.get(i, k) * vt);
            } else {
                // V(k) = Σ 0.5^(k-j)·(A(j)·Vt), whole after each term
                for (int j = 1; j <= k; ++j) v = Whole(std::pow(kHalf, k - j) * (m.TaisaArea.get(i, j) * vt) + v);
            }
            m.TaisaVolume(i, k) = v;
            const double prevV = k == 1 ? 0 : m.TaisaCumVolume.get(i, k - 1);
            const double prevA = k == 1 ? 0 : m.TaisaCumArea.get(i, k - 1);
            m.TaisaCumVolume(i, k) = prevV + v;
            m.TaisaCumArea(i, k) = prevA + m.TaisaArea.get(i, k);
        }
    }

    for (int k = 1; k <= years; ++k) {
        double v = 0, cumV = 0, a = 0, cumA = 0;
        for (int i = 1; i <= items; ++i) {
            v += m.TaisaVolume.get(i, k);
            cumV += m.TaisaCumVolume.get(i, k);
            a += m.TaisaArea.get(i, k);
            cumA += m.TaisaCumArea.get(i, k);
        }
        m.TaisaYearVolume(k) = v;
        m.TaisaYearCumVolume(k) = cumV;
        m.TaisaYearArea(k) = a;
        m.TaisaYearCumArea(k) = cumA;
    }

    if (years > 0) {
        // the largest yearly total; the earliest year wins a tie
        m.SedimentMaxYearVolume = 0;
        for (int k = 1; k <= years; ++k)
            if (m.TaisaYearVolume.get(k) > m.SedimentMaxYearVolume) {
                m.SedimentMaxYearVolume = m.TaisaYearVolume.get(k);
                m.SedimentMaxYear = static_cast<float>(k);
            }
        m.TaisaPlanVolume = m.TaisaYearCumVolume.get(years);
    }
    m.SkipMainRefresh = 1;
    return KeepOnlyNumbers(m);
}

std::optional<std::string> PtaisaJkeisan(Model& m)
{
    const int items = ItemsOf(m);
    for (int i = items + 1; i <= kTaisaMethodItems; ++i) {
        m.TaisaAreaName(i).clear();
        m.TaisaUnitVolume(i) = 0;
        m.TaisaArea(i, 1) = 0;
    }

    double area = 0;
    for (int i = 1; i <= items; ++i) area += m.TaisaArea.get(i, 1);
    m.TaisaArea(kTaisaTotalItem, 1) = area;

    // S = Σ_{k=1..N} 0.5^(k-1), term by term
    double s = 0;
    for (int k = 1; k <= m.SedimentYears; ++k) s = std::pow(kHalf, k - 1) + s;

    double volume = 0;
    for (int i = 1; i <= items; ++i) {
        // V = Int(Vt·A·S + 0.5), left to right
        const double v = Whole(m.TaisaUnitVolume.get(i) * m.TaisaArea.get(i, 1) * s);
        m.TaisaVolume(i, 1) = v;
        volume += v;
    }
    m.TaisaYearVolume(1) = volume;
    m.TaisaYearArea(1) = area;
    m.TaisaPlanVolume = volume;
    m.SkipMainRefresh = 1;
    return KeepOnlyNumbers(m);
}

double TaisaMethodResult(const Model& m)
{
    if (m.SedimentMethod == kTaisaBySchedule) {
        if (m.SedimentYears < 1 || m.SedimentYears > kTaisaYears) return 0;
        return m.TaisaYearCumVolume.get(m.SedimentYears);
    }
    return m.TaisaYearVolume.get(1);
}

}  // namespace kelvo
