// River water level at the pond's discharge point from the river flow of each step.
#include "core/routing/riverstep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

constexpr int kSectionWeir = 1;      // the discharge-point section is weir 1, section 1 of the
constexpr int kSectionNo = 1;        // channel-section tables

// Decimal search of the depth: increments 1, 0.1, .., 0.0001 m (single), 20 tries of 1 m, then 10
// tries of each finer decimal; the deepest depth reached is 20 + 1 + 0.1 + 0.01 + 0.001 = 21.111 m.
constexpr std::array<float, 5> kDepthIncrements = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f};
constexpr int kFirstDecimalTries = 20;
constexpr int kOtherDecimalTries = 10;

// Masks through which values are rounded by formatting and reading the text back.
constexpr const char* kDepthMask = "######.######";        // a raised depth, 6 decimals
constexpr const char* kStepBackMask = "######.########";   // a depth after a step back, 8 decimals
constexpr const char* kCoordLevelMask = "#####.######";    // water level in a coordinate section
constexpr const char* kSectionSumMask = "#######.#####";   // perimeter and area sums, 5 decimals

constexpr double kManningExponent = 2.0 / 3.0;  // (A / P)^(2/3)
constexpr double kSlopeExponent = 0.5;          // (1 / r)^0.5

double ReadBack(double value, const char* mask) { return Val(VbFormat(value, mask)); }

// Manning's formula Q = (A / n) (A / P)^(2/3) (1 / r)^0.5 (m3/s, single), with n the roughness and
// r the slope denominator; no discharge when n, P or r is 0.
std::optional<float> ManningFlow(float area, float perimeter, float roughness, float slopeDenom)
{
    if (roughness == 0.0f || perimeter == 0.0f || slopeDenom == 0.0f) return std::nullopt;
    const float areaOverN = area / roughness;
    const float radius = area / perimeter;
    const float inverseSlope = 1.0f / slopeDenom;
    return static_cast<float>(static_cast<double>(areaOverN) *
                              std::pow(static_cast<double>(radius), kManningExponent) *
                              std::pow(static_cast<double>(inverseSlope), kSlopeExponent));
}

// One zone of a single or compound section: at a height y above the zone's bottom the flow area is
// a0 + width y + slopeSum y^2 / 2 and the wetted perimeter p0 + sides y (areas m2, lengths m).
struct ZoneForm {
    double a0 = 0, width = 0, slopeSum = 0, p0 = 0, sides = 0;
    float area(double y) const { return static_cast<float>(a0 + width * y + slopeSum * y * y / 2.0); }
    float perimeter(double y) const { return static_cast<float>(p0 + sides * y); }
};

double SideLength(float slope) { return std::sqrt(1.0 + static_cast<double>(slope) * slope); }

// The discharge-point section and the constants derived from it.
struct RiverSection {
    int16_t shape = 0;
    float b = 0, hl = 0, hr = 0, dl = 0, dr = 0, bl = 0, br = 0, hul = 0, hur = 0, ul = 0, ur = 0;
    float slope = 0, roughness = 0, bed = 0;
    // single and compound sections
    int zones = 1;
    float h1 = 0, d2 = 0, d3 = 0;
    float q0 = 0, q1 = 0, q2 = 0;
    ZoneForm first, secondBoth, secondOneBerm, third;
    // coordinate section
    int count = 0;
    float ymin = 0;
    std::vector<float> x, y;

    std::optional<float> flow(const ZoneForm& z, double h) const
    {
        return ManningFlow(z.area(h), z.perimeter(h), roughness, slope);
    }
};

RiverSection ReadSection(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond, w = kSectionWeir, s = kSectionNo;
    RiverSection r;
    r.shape = m.ChannelSectionShape(st, p, w, s);
    r.b = m.ChannelSectionB(st, p, w, s);
    r.hl = m.ChannelSectionHL(st, p, w, s);
    r.hr = m.ChannelSectionHR(st, p, w, s);
    r.dl = m.ChannelSectionDL(st, p, w, s);
    r.dr = m.ChannelSectionDR(st, p, w, s);
    r.bl = m.ChannelSectionBL(st, p, w, s);
    r.br = m.ChannelSectionBR(st, p, w, s);
    r.hul = m.ChannelSectionHUL(st, p, w, s);
    r.hur = m.ChannelSectionHUR(st, p, w, s);
    r.ul = m.ChannelSectionUL(st, p, w, s);
    r.ur = m.ChannelSectionUR(st, p, w, s);
    r.slope = m.ChannelSectionSlope(st, p, w, s);
    r.roughness = m.ChannelSectionRoughness(st, p, w, s);
    r.bed = m.RiverBedLevel(st, p);
    return r;
}

// Section constants of a single or compound section: zone heights, zone-top areas, perimeters and
// bank-full capacities, and the area/perimeter forms of each zone.
void PrepareZones(RiverSection& r)
{
    r.h1 = std::min(r.hl, r.hr);
    const double h1 = r.h1;
    // first zone: A = B y + (DR + DL) y^2 / 2, P = B + (sqrt(1 + DR^2) + sqrt(1 + DL^2)) y
    r.first = ZoneForm{0.0, r.b, static_cast<double>(r.dr) + r.dl, r.b, SideLength(r.dr) + SideLength(r.dl)};
    const float a0 = r.first.area(h1), p0 = r.first.perimeter(h1);
    r.q0 = r.flow(r.first, h1).value_or(0.0f);
    r.zones = 1;
    // width of the main channel at its bank top: H1 DR + B + H1 DL
    const double topWidth = h1 * r.dr + r.b + h1 * r.dl;
    const double upperSlopes = static_cast<double>(r.ur) + r.ul;
    const double upperSides = SideLength(r.ur) + SideLength(r.ul);
    // second zone over both berms: A0 + (H1 DR + B + H1 DL + BR + BL) y + (UR + UL) y^2 / 2
    r.secondBoth = ZoneForm{a0, topWidth + r.br + r.bl, upperSlopes, static_cast<double>(p0) + r.br + r.bl, upperSides};
    if (r.shape != kSectionShapeCompound) return;

    if (r.hl != r.hr) {
        // the lower bank is the right one when HL > HR; its berm floods first
        const bool rightLower = r.hl > r.hr;
        r.d2 = std::fabs(r.hl - r.hr);
        const float lowerBerm = rightLower ? r.br : r.bl;
        const float higherBerm = rightLower ? r.bl : r.br;
        const float s1 = rightLower ? r.ur : r.ul;  // upper slope on the lower-bank side
        const float s2 = rightLower ? r.dl : r.dr;  // main-channel slope of the higher bank
        // second zone over the lower berm: A0 + (H1 DR + B + H1 DL + berm) y + (UR + UL) y^2 / 2
        r.secondOneBerm = ZoneForm{a0, topWidth + lowerBerm, upperSlopes, static_cast<double>(p0) + lowerBerm,
                                   SideLength(s1) + SideLength(s2)};
        const float a1 = r.secondOneBerm.area(r.d2), p1 = r.secondOneBerm.perimeter(r.d2);
        r.q1 = r.flow(r.secondOneBerm, r.d2).value_or(0.0f);
        r.zones = 2;
        // D3: the lower of the two upper tops (the right one when equal) less the higher bank
        const float upperTop = (r.hr + r.hur <= r.hl + r.hul) ? r.hr + r.hur : r.hl + r.hul;
        r.d3 = upperTop - r.d2 - r.h1;
        if (r.d3 >= 0.0f) {
            r.third = ZoneForm{a1, topWidth + r.br + r.bl, upperSlopes, static_cast<double>(p1) + higherBerm, upperSides};
            r.q2 = r.flow(r.third, r.d3).value_or(0.0f);
            r.zones = 3;
        } else {
            r.d3 = 0.0f;
        }
    } else {
        // equal banks: one second zone over both berms up to the lower upper part
        r.d2 = (r.hr + r.hur > r.hl + r.hul) ? r.hul : r.hur;
        r.q1 = r.flow(r.secondBoth, r.d2).value_or(0.0f);
        r.zones = 2;
    }
}

// Coordinate section: the points, and the lowest elevation Ymin, base of the depth.
void PrepareCoordinates(const Model& m, RiverSection& r)
{
    const int st = m.CurStage, p = m.CurPond, w = kSectionWeir, s = kSectionNo;
    const int stored = m.ChannelSectionX.ubound(5);
    r.count = std::clamp(static_cast<int>(RoundHalfEven(m.ChannelSectionPointCount(st, p, w, s))), 0, stored);
    r.x.resize(static_cast<std::size_t>(r.count));
    r.y.resize(static_cast<std::size_t>(r.count));
    for (int k = 1; k <= r.count; ++k) {
        r.x[static_cast<std::size_t>(k - 1)] = m.ChannelSectionX(st, p, w, s, k);
        r.y[static_cast<std::size_t>(k - 1)] = m.ChannelSectionY(st, p, w, s, k);
    }
    r.ymin = r.count > 0 ? *std::min_element(r.y.begin(), r.y.end()) : 0.0f;
}

// Outcome of one depth try.
struct DepthTry {
    enum Kind { Flow, Skip, BankTop } kind = Skip;
    float q = 0;        // Flow: discharge at the depth (m3/s)
    double level = 0;   // BankTop: the level that ends the step (m)
};

DepthTry FlowTry(std::optional<float> q)
{
    // a depth without discharge (zero roughness, slope or perimeter) is skipped like a depth below
    // the zone: the search then runs on to its deepest depth
    if (!q) return DepthTry{DepthTry::Skip};
    return DepthTry{DepthTry::Flow, *q};
}

DepthTry BankTopTry(float level) { return DepthTry{DepthTry::BankTop, 0.0f, static_cast<double>(level)}; }

// Evaluation of a single or compound section at depth h for the river flow qr: the zone that qr
// selects gives the discharge; a flow above the section's capacity ends the step at the bank top.
DepthTry TryZones(const RiverSection& r, double h, float qr)
{
    switch (r.zones) {
    case 1:
        if (qr > r.q0) return BankTopTry(r.bed + r.h1);
        return FlowTry(r.flow(r.first, h));
    case 2:
        if (qr > r.q1) return BankTopTry(r.bed + r.h1 + r.d2);
        if (qr > r.q0) {
            const double y = h - r.h1;
            if (y <= 0.0) return DepthTry{DepthTry::Skip};
            return FlowTry(r.flow(r.secondBoth, y));
        }
        return FlowTry(r.flow(r.first, h));
    default:
        if (qr > r.q2) return BankTopTry(r.bed + r.h1 + r.d2 + r.d3);
        if (qr > r.q1) {
            const double y = h - r.h1 - r.d2;
            if (y <= 0.0) return DepthTry{DepthTry::Skip};
            return FlowTry(r.flow(r.third, y));
        }
        if (qr > r.q0) {
            const double y = h - r.h1;
            if (y <= 0.0) return DepthTry{DepthTry::Skip};
            return FlowTry(r.flow(r.secondOneBerm, y));
        }
        return FlowTry(r.flow(r.first, h));
    }
}

// Evaluation of a coordinate section at depth h above its lowest point.
DepthTry TryCoordinates(const RiverSection& r, double h)
{
    const double level = ReadBack(static_cast<double>(r.ymin) + h, kCoordLevelMask);
    const float perimeter = static_cast<float>(SectionWettedPerimeter(level, r.x, r.y, r.count));
    const float area = static_cast<float>(SectionFlowArea(level, r.x, r.y, r.count));
    return FlowTry(ManningFlow(area, perimeter, r.roughness, r.slope));
}

// River level (m) for the flow qr: the deepest grid depth whose discharge does not exceed qr,
// searched decimal by decimal, added to the base and rounded with FineRoundFactor; or the bank-top
// level that a flow above the section's capacity gives (unrounded).
double SearchLevel(const RiverSection& r, float qr, float fineRoundFactor)
{
    double h = 0.0;
    for (std::size_t k = 0; k < kDepthIncrements.size(); ++k) {
        const float inc = kDepthIncrements[k];
        const int tries = k == 0 ? kFirstDecimalTries : kOtherDecimalTries;
        for (int t = 1; t <= tries; ++t) {
            h = ReadBack(h + static_cast<double>(inc), kDepthMask);
            const DepthTry d = r.shape == kSectionShapeCoordinates ? TryCoordinates(r, h) : TryZones(r, h, qr);
            if (d.kind == DepthTry::BankTop) return d.level;
            if (d.kind == DepthTry::Skip) continue;
            if (qr < d.q) {
                // overshoot: step back and go on with the next decimal
                h = ReadBack(h - static_cast<double>(inc), kStepBackMask);
                break;
            }
        }
    }
    const float base = r.shape == kSectionShapeCoordinates ? r.ymin : r.bed;
    // Int((base + h) * FineRoundFactor + 0.5001) / FineRoundFactor
    return Round5001(static_cast<double>(base) + h, static_cast<double>(fineRoundFactor));
}

// Adds the perimeter and area of one segment from (x1, y1) to (x2, y2) below the level L.
void AddSegment(double L, double x1, double y1, double x2, double y2, double& perimeter, double& area)
{
    if (y1 >= L && y2 >= L) return;  // dry, also a segment lying at the level
    if (y1 <= L && y2 <= L) {
        perimeter += std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        area += std::fabs(x2 - x1) * ((L - y1) + (L - y2)) / 2.0;
        return;
    }
    // crossing abscissa xL = (L - Y1) (X2 - X1) / (Y2 - Y1) + X1
    const double xl = (L - y1) * (x2 - x1) / (y2 - y1) + x1;
    if (y1 < L && L < y2) {  // rising through the surface
        perimeter += std::sqrt((xl - x1) * (xl - x1) + (L - y1) * (L - y1));
        area += std::fabs(xl - x1) * (L - y1) / 2.0;
    } else if (y1 > L && L > y2) {  // falling through the surface
        perimeter += std::sqrt((xl - x2) * (xl - x2) + (L - y2) * (L - y2));
        area += std::fabs(xl - x2) * (L - y2) / 2.0;
    }
}

void SectionSums(double level, const std::vector<float>& x, const std::vector<float>& y, int count,
                 double& perimeter, double& area)
{
    perimeter = 0.0;
    area = 0.0;
    const int n = std::min({count, static_cast<int>(x.size()), static_cast<int>(y.size())});
    for (int i = 0; i + 1 < n; ++i) {
        const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(i + 1);
        AddSegment(level, x[a], y[a], x[b], y[b], perimeter, area);
    }
}

}  // namespace

double SectionWettedPerimeter(double level, const std::vector<float>& x, const std::vector<float>& y, int count)
{
    double perimeter, area;
    SectionSums(level, x, y, count, perimeter, area);
    return ReadBack(perimeter, kSectionSumMask);
}

double SectionFlowArea(double level, const std::vector<float>& x, const std::vector<float>& y, int count)
{
    double perimeter, area;
    SectionSums(level, x, y, count, perimeter, area);
    return ReadBack(area, kSectionSumMask);
}

void RoutingStep(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const int steps = m.PondStepCount(st, p);
    m.RiverLevelAtStep.growLast(steps);
    for (int j = 1; j <= steps; ++j) m.RiverLevelAtStep(st, p, j) = 0.0;

    RiverSection r = ReadSection(m);
    if (r.shape == kSectionShapeSingle || r.shape == kSectionShapeCompound) {
        PrepareZones(r);
    } else if (r.shape == kSectionShapeCoordinates) {
        PrepareCoordinates(m, r);
    } else {
        return;  // no section: the levels stay 0
    }
    for (int j = 1; j <= steps; ++j) {
        const float qr = static_cast<float>(m.RiverFlow(st, p, j));
        m.RiverLevelAtStep(st, p, j) = SearchLevel(r, qr, m.FineRoundFactor);
    }
}

}  // namespace kelvo
