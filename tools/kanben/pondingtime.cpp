// The ponding time through an orifice (see pondingtime.h).
#include "tools/kanben/pondingtime.h"

#include <cmath>

#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr int kHighWaterSlot = 11;   // OutletSill slot of the high water level (the spillway crest)
constexpr int kFirstFacility = 1;    // the facility whose orifice drains the storage
constexpr int kFirstSection = 1;     // its assumed section
constexpr double kPiApprox = 3.14159;  // the circle's area as the tool has always computed it
constexpr float kHundredths = 100.0f;  // T to 0.01 min
constexpr float kThousandths = 1000.0f;

}  // namespace

std::optional<std::string> DrainInputRefusal(const KanbenTool& t)
{
    if (!(t.DrainArea > 0)) return kDrainAreaMessage;
    if (!(t.DrainCoefC > 0)) return kDrainCoefMessage;
    if (!(t.DrainOrificeArea > 0)) return kDrainOrificeMessage;
    if (!(t.DrainH1(1) > 0)) return kDrainH1Message;
    if (!(t.DrainH2 > 0)) return kDrainH2Message;
    return std::nullopt;
}

std::optional<std::string> HAISUIKEISAN(Model& m)
{
    KanbenTool& t = m;
    const float ca = t.DrainCoefC * t.DrainOrificeArea;  // C·a, a single
    if (ca == 0 || t.DrainArea == 0 || t.DrainH1(1) == 0 || t.DrainH2 == 0) return kDrainMissingMessage;
    // A negative depth has no root, a negative area or C·a no meaning: refused with the field's message.
    if (const std::optional<std::string> refused = DrainInputRefusal(t)) return refused;
    if (!(ca > 0)) return kDrainCoefMessage;
    m.ToolCalcFresh = 1;

    // T = (√H1 − √H2) · (2A / (C·a·√(2g))) / 60
    const float twoA = 2 * t.DrainArea;
    const double seconds = (std::pow(static_cast<double>(t.DrainH1(1)), 0.5) - std::pow(static_cast<double>(t.DrainH2), 0.5)) *
                           (twoA / (ca * std::sqrt(2 * kDrainGravity)));
    const float raw = static_cast<float>(seconds / kSecondsPerMinute);
    float minutes = static_cast<float>(Round5f(raw, kHundredths));
    if (!(minutes > 0)) minutes = 0;
    t.DrainH1(2) = minutes;
    return std::nullopt;
}

bool TakeDrainFromPond(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const bool lateralWithout = m.LatOutletPresent(st, p) == 2 && m.ProductMode == kProductLateral;
    const double d = lateralWithout ? static_cast<double>(m.WeirCrest(st, p)) - m.RiverBedLevel(st, p)
                                    : m.OutletSill(st, p, kHighWaterSlot) - m.OutletSill(st, p, kFirstFacility);
    if (!(d > 0)) return false;  // no depth, no area: the stored inputs stay

    KanbenTool& t = m;
    t.DrainArea = static_cast<float>(Int(m.RoughVolume / d));
    const float bl = m.OutletBL(st, p, kFirstFacility, kFirstSection);
    const float dl = m.OutletDL(st, p, kFirstFacility, kFirstSection);
    const bool circle = m.OutletRtShape(st, p, kFirstFacility, kFirstSection) == kOutletCircOrifice &&
                        m.CircularOrificeCalc == kCircularAsCircle;
    // a = BL²·π/4 for a circle (BL its diameter), BL·DL otherwise, to 0.001 m2
    t.DrainOrificeArea = circle ? static_cast<float>(Round5001(std::pow(static_cast<double>(bl), 2) * kPiApprox / 4, kThousandths))
                                : static_cast<float>(Round5001f(bl * dl, kThousandths));
    t.DrainH1(1) = static_cast<float>(d - dl / 2);
    return true;
}

void DefaultDrainInputs(KanbenTool& t)
{
    if (t.DrainCoefC == 0) t.DrainCoefC = kDrainDefaultCoef;
    if (t.DrainArea == 0) t.DrainArea = kDrainDefaultArea;
}

}  // namespace kelvo
