// The inlet-section calculation (see inletcalc.h).
#include "tools/inlet/inletcalc.h"

#include <cmath>

#include "core/vb/vbtext.h"
#include "tools/common/toolfinite.h"

namespace kelvo {

namespace {

// The area that passes `qc` through an orifice of coefficient `c1` under the head `head`.
double OrificeArea(double qc, double c1, double head) { return qc / (c1 * std::sqrt(2 * kInletGravity * head)); }

double Diameter(double area) { return area > 0 ? 2 * std::sqrt(area / kInletPi) : 0; }

}  // namespace

double InletRound(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds in the default mode: to the nearest, halves to the even neighbour.
    return std::nearbyint(value * scale) / scale;
}

bool InletInputsComplete(const InletTool& t)
{
    if (InletIsRectangle(t) && !(t.InletAlpha > 0 && t.InletBeta > 0)) return false;
    if (!(t.InletQc > 0 && t.InletQc < kInletInputLimit)) return false;
    if (!(t.InletHL >= 0 && t.InletHL < t.InletHHL)) return false;
    if (!(t.InletHHL > 0)) return false;
    return t.InletC1 > 0 && std::isfinite(t.InletC1) && std::isfinite(t.InletHHL);
}

std::string InletShallowMessage(double ho)
{
    return kInletShallowFirst + NumText(ho) + kInletShallowFirstEnd + "\r\n" + kInletShallowSecond +
           NumText(2 * ho) + kInletShallowSecondEnd;
}

void InletClearResults(InletTool& t)
{
    t.InletAo = t.InletB1 = t.InletH1 = t.InletAo2 = 0;
    t.InletHeight = t.InletWidth = 0;
}

InletOutcome InletCalculate(InletTool& t)
{
    if (!InletInputsComplete(t)) {
        InletClearResults(t);
        return {InletEnd::Incomplete, {}};
    }
    const bool rectangle = InletIsRectangle(t);
    const double alpha = t.InletAlpha, beta = t.InletBeta;

    // The first area, with the head to the sill, and the first opening.
    const double ho = t.InletHHL - t.InletHL;
    const double ao = InletRound(OrificeArea(t.InletQc, t.InletC1, ho), 3);
    double b1 = 0, h1 = 0;
    if (rectangle) {
        const double width = std::sqrt(ao * beta / alpha);
        b1 = InletRound(width, 2);
        h1 = InletRound(width * alpha / beta, 2);
    } else {
        h1 = InletRound(Diameter(ao), 2);
    }
    // a first area beyond every number is no shallow pond: it is told as what it is
    if (auto bad = FirstNonFiniteResult({{"開口面積Ao", ao}, {"開口幅B1", b1}, {"開口高H1", h1}})) {
        InletClearResults(t);
        return {InletEnd::NotFinite, NonFiniteResultMessage(*bad)};
    }
    const double head = ho - h1 / 2;
    if (!(head > 0)) {
        InletClearResults(t);
        return {InletEnd::Shallow, InletShallowMessage(ho)};
    }

    // The second area, with the head to the centre of the first opening, and the final section.
    const double ao2 = InletRound(OrificeArea(t.InletQc, t.InletC1, head), 3);
    t.InletAo = ao;
    t.InletH1 = h1;
    t.InletAo2 = ao2;
    if (rectangle) {
        t.InletB1 = b1;
        const double width = std::sqrt(ao2 * beta / alpha);
        t.InletWidth = InletRound(width, 3);
        t.InletHeight = InletRound(alpha / beta * width, 3);
    } else {
        t.InletB1 = 0;
        t.InletWidth = 0;
        t.InletHeight = InletRound(Diameter(ao2), 3);
    }
    if (auto bad = FirstNonFiniteResult({{"開口中心までの水深による開口面積Ao", t.InletAo2},
                                         {"横", t.InletWidth},
                                         {rectangle ? "縦" : "直径", t.InletHeight}})) {
        InletClearResults(t);
        return {InletEnd::NotFinite, NonFiniteResultMessage(*bad)};
    }
    return {InletEnd::Result, {}};
}

}  // namespace kelvo
