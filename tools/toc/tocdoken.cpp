// The PWRI formula of the concentration-time tool (see tocdoken.h).
#include "tools/toc/tocdoken.h"

#include <cmath>
#include <utility>

namespace kelvo {

DokenEnd DokenCalculate(Model& m)
{
    const double l = m.DokenL, h = m.DokenH;
    if (l <= 0) return DokenEnd::NoLength;
    if (h <= 0) return DokenEnd::NoDrop;
    const int16_t kind = m.TocRowCode(1);
    if (kind != 1 && kind != 2) return DokenEnd::UnknownBasin;

    // S = H / L; K = L / √S.
    const double s = h / l;
    const double k = l / std::sqrt(s);
    // t = K^0.7 × factor × 60 (minutes), the products formed in this order.
    const double factor = kind == 1 ? kDokenNaturalFactor : kDokenUrbanFactor;
    m.DokenS = s;
    m.DokenK = k;
    m.TocResult = static_cast<float>(std::pow(k, kDokenExponent) * factor * kDokenMinutesPerHour);
    return DokenEnd::Result;
}

bool DokenInRange(double k) { return k >= kDokenRangeLow && k <= kDokenRangeHigh; }

RecordValues DokenSettingsValues(const TocTool& t)
{
    if (t.TocFormula != kTocPwri) return {};
    return {GivenValue(kDokenLRange, t.DokenL), GivenValue(kDokenHRange, t.DokenH)};
}

}  // namespace kelvo
