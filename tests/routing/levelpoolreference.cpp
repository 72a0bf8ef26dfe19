// An independent level-pool calculation of a single-tank pond (see levelpoolreference.h).
#include "tests/routing/levelpoolreference.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <sstream>

namespace kelvo::reference {

namespace {

constexpr double kTwoG = 19.6;  // 2g as the program's hydraulics take it
constexpr double kPi = std::numbers::pi;

// ---- openings and weirs --------------------------------------------------------------------------

// Free-surface flow through a rectangular opening (a weir of the opening's width).
double RectWeirFlow(const Facility& f, double head) { return head > 0 ? f.weirCoef * f.width * std::pow(head, 1.5) : 0.0; }

// A trapezoidal weir of bottom width B and sides 1 : m, its discharge coefficient Cd (C2): the
// rectangular middle and the triangular weir its two sloping sides make,
//     Q = 2/3 Cd sqrt(2g) B h^1.5 + 8/15 Cd sqrt(2g) m h^2.5.
double TrapWeirFlow(const Facility& f, double head)
{
    if (head <= 0) return 0.0;
    const double c = 2.0 / 3.0 * f.weirCoef * std::sqrt(kTwoG);
    return c * f.width * std::pow(head, 1.5) + 0.8 * c * f.sideSlope * std::pow(head, 2.5);
}

// The spillway's weir, rectangular or trapezoidal.
double SpillwayFlow(const Facility& f, double head)
{
    return f.kind == FacilityKind::TrapezoidWeir ? TrapWeirFlow(f, head) : RectWeirFlow(f, head);
}

// Orifice flow through a rectangular opening, on the head over its centre.
double RectOrificeFlow(const Facility& f, double head)
{
    const double h = head - f.height / 2;
    return h > 0 ? f.orificeCoef * f.width * f.height * std::sqrt(kTwoG * h) : 0.0;
}

// Free-surface flow through a circle of diameter D: the strips 0.01 m high below the surface, the
// lowest strip's lower edge at the invert, each passing Cd x chord x 0.01 x sqrt(2g x its depth below
// the surface), the chord taken at the strip's lower edge; the weir coefficient C of a rectangular
// weir, C = 2/3 Cd sqrt(2g), gives the discharge coefficient Cd of the strips.
double CircleWeirFlow(const Facility& f, double head)
{
    constexpr double kStrip = 0.01;
    const double d = f.width;
    const double cd = f.weirCoef * 1.5 / std::sqrt(kTwoG);
    const long strips = std::lround(std::nearbyint(head / kStrip));  // halves to even
    double q = 0;
    for (long i = 1; i <= strips; ++i) {
        const double y = head - static_cast<double>(i) * kStrip;  // the strip's lower edge above the invert
        if (y < 0 || y > d) continue;
        const double chord = 2 * std::sqrt(std::max(0.0, y * (d - y)));
        q += cd * chord * kStrip * std::sqrt(kTwoG * static_cast<double>(i) * kStrip);
    }
    return q;
}

double CircleOrificeFlow(const Facility& f, double head)
{
    const double h = head - f.width / 2;
    return h > 0 ? f.orificeCoef * kPi * f.width * f.width / 4 * std::sqrt(kTwoG * h) : 0.0;
}

// The square of the same area as a circular opening, its centre at the circle's centre; the
// program sets its sill to the millimetre.
Facility EquivalentSquare(const Facility& circle)
{
    Facility sq = circle;
    sq.kind = FacilityKind::RectOrifice;
    const double side = std::sqrt(kPi * circle.width * circle.width / 4);
    sq.width = sq.height = side;
    sq.level = std::floor((circle.level + circle.width / 2 - side / 2) * 1000 + 0.5001) / 1000;
    return sq;
}

// A free opening: weir flow up to `weirLimit` over the sill, orifice flow above `orificeLimit`,
// the straight line between the two in between.
template <class Weir, class Orifice>
double OpeningFlow(double head, double weirLimit, double orificeLimit, Weir weir, Orifice orifice)
{
    if (head <= 0) return 0;
    if (head <= weirLimit) return weir(head);
    if (head > orificeLimit) return orifice(head);
    const double qa = weir(weirLimit), qb = orifice(orificeLimit);
    return qa + (head - weirLimit) * (qb - qa) / (orificeLimit - weirLimit);
}

// A rectangular opening drowned by the river at `river` above its sill, the pond at `level` above the
// river: the submerged orifice on the head between the pond and the river, or between the pond and
// the middle of the river and the opening's top while the river stands within the opening; in
// the band between 1.2 DL and 1.8 DL over the sill the straight line between the two.
double SubmergedFlow(const Facility& f, double level, double river)
{
    const double s = f.level, top = f.level + f.height;
    const double area = f.width * f.height, c = f.orificeCoef;
    auto q = [&](double head) { return head > 0 ? area * c * std::sqrt(kTwoG * head) : 0.0; };
    const double hp = level - s;
    if (hp <= 0 || level <= river) return 0;
    const double wl = 1.2 * f.height, ol = 1.8 * f.height;
    const double low = river;                                     // downstream level of the weir-like flow
    const double high = river <= top ? (top + river) / 2 : river;  // of the orifice flow
    if (hp <= wl) return q(level - low);
    if (hp >= ol) return q(level - high);
    const double qa = q(s + wl - low), qb = q(s + ol - high);
    return qa + (level - (s + wl)) * (qb - qa) / (ol - wl);
}

double OrificeDischarge(const PondDescription& pond, const Facility& given, double level, double river)
{
    const bool circle = given.kind == FacilityKind::CircOrifice;
    const Facility f = circle && given.circleAsSquare ? EquivalentSquare(given) : given;
    if (level < f.level) return 0;
    if (pond.riverInfluence && !std::isnan(river) && river > f.level) return SubmergedFlow(f, level, river);
    const double head = std::min(level, pond.hwl) - f.level;  // the head stops at the HWL
    if (circle && !given.circleAsSquare)
        return OpeningFlow(
            head, f.width, 1.8 * f.width, [&](double h) { return CircleWeirFlow(f, h); },
            [&](double h) { return CircleOrificeFlow(f, h); });
    // a circle's square on the guideline sheet: the weir up to the square's top
    const double weirLimit = circle && pond.guidelineSheet ? f.height : 1.2 * f.height;
    return OpeningFlow(
        head, weirLimit, 1.8 * f.height, [&](double h) { return RectWeirFlow(f, h); },
        [&](double h) { return RectOrificeFlow(f, h); });
}

// ---- the guideline's design infiltration ---------------------------------------------------------
// Q = ko x Kf x (position factor) x (additional-head factor) x Cw x Cm x quantity / 3600, Kf the
// specific infiltration of one unit at the head x over the body's bottom (up to its height D);
// above D the head h = H - D over the body counts through the additional-head factor.

struct Heads {
    double x;      // head at which Kf is evaluated: H up to D, D above
    double extra;  // h = H - D above the body, else 0
};
Heads SplitHead(double head, double d) { return head <= d ? Heads{head, 0.0} : Heads{d, head - d}; }

double TrenchQ(const Facility& f, double head)
{
    const double w = f.width, d = f.height;
    const auto [x, h] = SplitHead(head, d);
    const double kf = 3.093 * x + 1.34 * w + 0.677;
    double alpha = 0, beta = 1;
    switch (f.faces) {
    case kAllSidesAndBottom:
        alpha = 1;
        beta = (d * (d + 2 * h) + w * (d + h)) / ((d + w) * d);
        break;
    case kBottomOnly:
        alpha = w / (x + w);
        beta = (d + h) / d;
        break;
    case kAllSides:
        alpha = x / (x + w);
        beta = (d + 2 * h) / d;
        break;
    case kOneSideAndBottom:
        alpha = (x / 2 + w) / (x + w);
        beta = (d * (d + 2 * h) / 2 + w * (d + h)) / (d * d / 2 + w * d);
        break;
    case kOneSide:
        alpha = (x / 2) / (x + w);
        beta = (d + 2 * h) / d;
        break;
    default: return 0;
    }
    if (h <= 0 || !f.additionalHead) beta = 1;
    return f.ko * kf * alpha * beta * f.cw * f.cm * f.length / 3600;
}

double InfilPondQ(const Facility& f, double head)
{
    const double d = f.height;
    const auto [x, h] = SplitHead(head, d);
    const double kf = 0.014 * x + 1.287;
    const double beta = h > 0 && f.additionalHead ? (d + h) / d : 1.0;
    return f.ko * kf * beta * f.cw * f.cm * f.bottomArea / 3600;
}

// The additional-head factor of the basins whose Kf already holds the faces: `size` the diameter or
// the width.
double BasinBeta(int faces, double d, double h, double size)
{
    switch (faces) {
    case kAllSidesAndBottom: return (2 * d * (d + 2 * h) + size * (d + h)) / ((2 * d + size) * d);
    case kBottomOnly: return (d + h) / d;
    case kAllSides: return (d + 2 * h) / d;
    default: return 1;
    }
}

// Kf of one basin by its faces from the all-faces and the bottom values.
double ByFaces(int faces, double k1, double k2)
{
    switch (faces) {
    case kAllSidesAndBottom: return k1;
    case kBottomOnly: return k2;
    case kAllSides: return k1 - k2;
    default: return 0;
    }
}

double CylBasinQ(const Facility& f, double head)
{
    const double r = f.width, d = f.height;
    const auto [x, h] = SplitHead(head, d);
    double k1, k2;
    if (r <= 1) {
        k1 = (0.475 * r + 0.945) * x * x + (6.07 * r + 1.01) * x + 2.57 * r - 0.188;
        k2 = (1.497 * r - 0.1) * x + 1.13 * r * r + 0.638 * r - 0.011;
    } else {
        k1 = (6.244 * r + 2.853) * x + 0.93 * r * r + 1.606 * r - 0.773;
        k2 = (2.556 * r - 2.052) * x + 0.924 * r * r + 0.993 * r - 0.087;
    }
    const double kf = ByFaces(f.faces, k1, k2);
    const double beta = h > 0 && f.additionalHead ? BasinBeta(f.faces, d, h, r) : 1.0;
    return f.ko * kf * beta * f.cw * f.cm * f.count / 3600;
}

double Round3(double x) { return std::floor(x * 1000 + 0.5001) / 1000; }

// The additional-head factor of a box-shaped body W x L whose Kf holds all its faces (an oblong
// basin, the large facility).
double BoxBeta(int faces, double d, double h, double w, double l)
{
    switch (faces) {
    case kAllSidesAndBottom: return ((d + 2 * h) * (d * w + d * l) + (d + h) * w * l) / ((d * w + d * l + w * l) * d);
    case kBottomOnly: return (d + h) / d;
    case kAllSides: return (d + 2 * h) / d;
    default: return 1;
    }
}

double RectBasinQ(const Facility& f, double head)
{
    const double w = f.width, l = f.length, d = f.height;
    const auto [x, h] = SplitHead(head, d);
    const bool extra = h > 0 && f.additionalHead;
    if (Round3(w) == Round3(l)) {  // a square basin: Kf by its width
        double k1, k2;
        if (w <= 1) {
            k1 = (0.12 * w + 0.985) * x * x + (7.837 * w + 0.82) * x + 2.858 * w - 0.283;
            k2 = (1.676 * w - 0.137) * x + 1.496 * w * w + 0.671 * w - 0.015;
        } else if (w <= 10) {
            k1 = (-0.453 * w * w + 8.289 * w + 0.753) * x + 1.458 * w * w + 1.27 * w + 0.362;
            k2 = (-0.204 * w * w + 3.166 * w - 1.936) * x + 1.345 * w * w + 0.736 * w + 0.251;
        } else {
            k1 = (0.747 * w + 21.355) * x + 1.263 * w * w + 4.295 * w - 7.649;
            k2 = (1.265 * w - 15.67) * x + 1.259 * w * w + 2.336 * w - 8.13;
        }
        const double beta = extra ? BasinBeta(f.faces, d, h, w) : 1.0;
        return f.ko * ByFaces(f.faces, k1, k2) * beta * f.cw * f.cm * f.count / 3600;
    }
    // an oblong basin: one Kf of all faces, the faces through the position factor
    const double kf = (3.297 * l + 1.971 * w + 4.663) * x + (1.401 * w + 0.684) * l + 1.214 * w - 0.834;
    const double sides = x * w + x * l, all = sides + w * l;
    double alpha = 0;
    switch (f.faces) {
    case kAllSidesAndBottom: alpha = 1; break;
    case kBottomOnly: alpha = w * l / all; break;
    case kAllSides: alpha = sides / all; break;
    default: return 0;
    }
    const double beta = extra ? BoxBeta(f.faces, d, h, w, l) : 1.0;
    return f.ko * kf * alpha * beta * f.cw * f.cm * f.count / 3600;
}

// The large facility's specific infiltration is that of the whole body, L x (a chi^-b x + c) with
// chi = L / W, its coefficients tabulated at six widths for all faces and for the bottom alone and
// taken linearly in W between them.
struct LargeRow {
    double width;
    double allA, allB, allC;        // all sides and the bottom
    double bottomA, bottomB, bottomC;
};
constexpr LargeRow kLargeRows[] = {
    {5, 8.83, 0.461, 7.03, 1.94, 0.328, 7.57},    {10, 7.88, 0.446, 14.00, 2.29, 0.397, 13.84},
    {20, 7.06, 0.452, 27.06, 2.37, 0.488, 26.36}, {30, 6.43, 0.444, 39.75, 2.17, 0.518, 38.79},
    {40, 5.97, 0.440, 52.25, 1.96, 0.554, 51.16}, {50, 5.62, 0.442, 64.68, 1.76, 0.609, 63.50},
};

double LargeQ(const Facility& f, double head)
{
    const double w = f.width, l = f.length, d = f.height;
    constexpr std::size_t kRows = std::size(kLargeRows);
    if (w < kLargeRows[0].width || w > kLargeRows[kRows - 1].width) return 0;  // FromModel refuses it
    const auto [x, h] = SplitHead(head, d);
    const double chi = l / w;
    std::size_t i = 0;  // the first interval that holds W, its bounds included
    while (i + 2 < kRows && w > kLargeRows[i + 1].width) ++i;
    const LargeRow &lo = kLargeRows[i], &hi = kLargeRows[i + 1];
    const double r = (w - lo.width) / (hi.width - lo.width);
    auto all = [&](const LargeRow& t) { return (t.allA * std::pow(chi, -t.allB) * x + t.allC) * l; };
    auto bottom = [&](const LargeRow& t) { return (t.bottomA * std::pow(chi, -t.bottomB) * x + t.bottomC) * l; };
    const double k1 = all(lo) + (all(hi) - all(lo)) * r;
    const double k2 = bottom(lo) + (bottom(hi) - bottom(lo)) * r;
    // all sides alone (K1 - K2) may fall below zero at small heads; the formula is not clipped
    const double kf = ByFaces(f.faces, k1, k2);
    const double beta = h > 0 && f.additionalHead ? BoxBeta(f.faces, d, h, w, l) : 1.0;
    return f.ko * kf * beta * f.cw * f.cm / 3600;
}

// ---- the level table -----------------------------------------------------------------------------

double TableStorage(const std::vector<LevelArea>& t, double level)
{
    if (t.empty() || level <= t.front().level) return 0;
    double v = 0;
    for (std::size_t k = 1; k < t.size(); ++k) {
        const LevelArea &a = t[k - 1], &b = t[k];
        const double dh = b.level - a.level;
        if (level <= b.level) {
            const double area = dh > 0 ? a.area + (b.area - a.area) * (level - a.level) / dh : b.area;
            return v + (level - a.level) * (a.area + area) / 2;
        }
        v += dh * (a.area + b.area) / 2;
    }
    return v + (level - t.back().level) * t.back().area;
}

double LowestLevel(const PondDescription& pond)
{
    double low = pond.table.empty() ? std::numeric_limits<double>::infinity() : pond.table.front().level;
    for (const Facility& f : pond.facilities)
        if (HasVoids(f.kind)) low = std::min(low, WorkingLevel(f));
    return low;
}

}  // namespace

bool Infiltrates(FacilityKind kind)
{
    return kind == FacilityKind::ConstInfil || HasVoids(kind);
}

bool HasVoids(FacilityKind kind)
{
    switch (kind) {
    case FacilityKind::GuidelineTrench:
    case FacilityKind::InfilPond:
    case FacilityKind::CylBasin:
    case FacilityKind::RectBasin:
    case FacilityKind::LargeInfil:
    case FacilityKind::SimpleTrench: return true;
    default: return false;
    }
}

double WorkingLevel(const Facility& f)
{
    if (HasVoids(f.kind)) return f.level - f.height;
    if (f.kind == FacilityKind::CircOrifice && f.circleAsSquare) return EquivalentSquare(f).level;
    return f.level;
}

double VoidVolume(const Facility& f)
{
    switch (f.kind) {
    case FacilityKind::GuidelineTrench:
    case FacilityKind::SimpleTrench: return f.width * f.length * f.height * f.porosity;
    case FacilityKind::InfilPond: return (f.bottomArea + f.topArea) / 2 * f.height * f.porosity;
    case FacilityKind::CylBasin: return kPi * f.width * f.width / 4 * f.height * f.count * f.porosity;
    case FacilityKind::RectBasin: return f.width * f.length * f.height * f.count * f.porosity;
    case FacilityKind::LargeInfil: return f.width * f.length * f.height * f.porosity;
    default: return 0;
    }
}

double PondDescription::TableRim() const { return table.empty() ? 0.0 : 2 * std::sqrt(kPi * table.back().area); }

PondDescription PondDescription::WithStorageOnStraightLines() const
{
    // The area steps from one span's to the next over this rise above their common row (a sliver
    // of 1e-9 m3 per m2 of step).
    constexpr double kStepRise = 1e-9;  // m
    PondDescription pond = *this;
    if (table.size() < 2) return pond;
    pond.table.clear();
    for (std::size_t i = 1; i < table.size(); ++i) {
        const double area = (table[i - 1].area + table[i].area) / 2;
        pond.table.push_back({table[i - 1].level + (i > 1 ? kStepRise : 0.0), area});
        pond.table.push_back({table[i].level, area});
    }
    pond.table.push_back({table.back().level + kStepRise, table.back().area});
    return pond;
}

double StorageAt(const PondDescription& pond, double level)
{
    double v = TableStorage(pond.table, level);
    for (const Facility& f : pond.facilities) {
        if (!HasVoids(f.kind) || f.height <= 0) continue;
        const double filled = std::clamp((level - WorkingLevel(f)) / f.height, 0.0, 1.0);
        v += VoidVolume(f) * filled;
    }
    return v;
}

double LevelAt(const PondDescription& pond, double storage)
{
    double lo = LowestLevel(pond);
    if (storage <= 0) return lo;
    double hi = lo + 1;
    for (int i = 0; i < 60 && StorageAt(pond, hi) < storage; ++i) hi = lo + 2 * (hi - lo);
    for (int i = 0; i < 200 && hi - lo > 1e-13; ++i) {
        const double mid = (lo + hi) / 2;
        (StorageAt(pond, mid) < storage ? lo : hi) = mid;
    }
    return hi;
}

double FacilityDischarge(const PondDescription& pond, std::size_t index, double level, double river, bool afterRain)
{
    Facility f = pond.facilities.at(index);
    if (afterRain && f.raisedHeight > 0) f.height = f.raisedHeight;
    const double head = std::min(level, pond.hwl) - WorkingLevel(f);  // no head grows above the HWL
    switch (f.kind) {
    case FacilityKind::RectOrifice:
    case FacilityKind::CircOrifice: return OrificeDischarge(pond, f, level, river);
    case FacilityKind::SpillwayWeir:
    case FacilityKind::TrapezoidWeir: return level >= f.level ? SpillwayFlow(f, level - f.level) : 0.0;
    case FacilityKind::GuidelineTrench: return head >= 0 ? TrenchQ(f, head) : 0.0;
    case FacilityKind::InfilPond: return head >= 0 ? InfilPondQ(f, head) : 0.0;
    case FacilityKind::CylBasin: return head >= 0 ? CylBasinQ(f, head) : 0.0;
    case FacilityKind::RectBasin: return head >= 0 ? RectBasinQ(f, head) : 0.0;
    case FacilityKind::LargeInfil: return head >= 0 ? LargeQ(f, head) : 0.0;
    case FacilityKind::SimpleTrench: return head >= 0 ? f.length * f.unitRate + f.slope * head : 0.0;
    case FacilityKind::ConstInfil:
        if (level < f.level) return 0;
        return f.unitRate + std::max(0.0, f.slope) * std::max(0.0, std::min(level, f.upperLevel) - f.level);
    case FacilityKind::Pump: return level >= f.level && (f.upperLevel <= 0 || level < f.upperLevel) ? f.unitRate : 0.0;
    }
    return 0;
}

double SpillwayDischarge(const PondDescription& pond, double level)
{
    if (!pond.hasSpillway || level < pond.spillway.level) return 0;
    return SpillwayFlow(pond.spillway, std::min(level, pond.hwl) - pond.spillway.level);
}

namespace {

// What leaves the pond at storage `v` with the inflow `qin` and the river at `river`.
struct Outflow {
    double level = 0;
    std::vector<double> q;
    double spill = 0, total = 0, infiltration = 0;
    bool empty = false;
};

// The spillway above the HWL of a pond that rises over it: its weir and the overflow over the rim.
double OvertoppingFlow(const PondDescription& pond, double level)
{
    if (!pond.hasSpillway || level < pond.spillway.level) return 0;
    const double rim = level > pond.hwl ? pond.spillway.weirCoef * pond.rimLength * std::pow(level - pond.hwl, 1.5) : 0.0;
    return SpillwayFlow(pond.spillway, level - pond.spillway.level) + rim;
}

Outflow OutflowAt(const PondDescription& pond, double vFull, double v, double qin, double river, bool afterRain)
{
    Outflow o;
    o.empty = v <= 0;
    o.level = LevelAt(pond, std::max(v, 0.0));
    double sum = 0;
    for (std::size_t k = 0; k < pond.facilities.size(); ++k) {
        o.q.push_back(FacilityDischarge(pond, k, o.level, river, afterRain));
        sum += o.q.back();
        if (Infiltrates(pond.facilities[k].kind)) o.infiltration += o.q.back();
    }
    // full: the spillway passes what keeps the pond at the HWL
    if (pond.rimLength > 0)
        o.spill = OvertoppingFlow(pond, o.level);
    else
        o.spill = v >= vFull ? std::max(0.0, qin - sum) : SpillwayDischarge(pond, o.level);
    o.total = sum + o.spill;
    // empty: nothing leaves but what flows in
    if (o.empty && o.total > qin) {
        const double keep = o.total > 0 ? qin / o.total : 0;
        o.infiltration *= keep;
        o.total = qin;
    }
    return o;
}

double Interpolate(const std::vector<double>& series, double dt, double t)
{
    if (series.empty()) return std::numeric_limits<double>::quiet_NaN();
    const double pos = t / dt;
    const auto i = static_cast<std::size_t>(std::clamp(std::floor(pos), 0.0, static_cast<double>(series.size() - 1)));
    if (i + 1 >= series.size()) return series.back();
    const double r = pos - static_cast<double>(i);
    return series[i] + r * (series[i + 1] - series[i]);
}

}  // namespace

RoutingResult Route(const PondDescription& pond, const Forcing& forcing, double maxSubstepSeconds)
{
    RoutingResult out;
    const double dt = forcing.dtMinutes * 60;  // s
    const int subSteps = std::max(1, static_cast<int>(std::ceil(dt / maxSubstepSeconds - 1e-9)));
    const double h = dt / subSteps;
    // a pond held at the HWL never stores more than it holds there; one that rises over it has no top
    const double vFull = pond.rimLength > 0 ? std::numeric_limits<double>::infinity() : StorageAt(pond, pond.hwl);
    auto qinAt = [&](double t) { return Interpolate(forcing.inflow, dt, t); };
    auto riverAt = [&](double t) { return Interpolate(forcing.riverLevel, dt, t); };
    auto afterRain = [&](double t) { return t > forcing.rainEndMinutes * 60; };
    auto rate = [&](double t, double v) {
        const double qin = qinAt(t);
        return qin - OutflowAt(pond, vFull, std::clamp(v, 0.0, vFull), qin, riverAt(t), afterRain(t)).total;
    };
    auto record = [&](int step, double v) {
        const double t = (step - 1) * dt;
        const double qin = qinAt(t);
        const Outflow o = OutflowAt(pond, vFull, v, qin, riverAt(t), afterRain(t));
        StepState s;
        s.time = t / 60;
        s.level = o.level;
        s.storage = v;
        s.discharge = o.q;
        s.spillway = o.spill;
        s.total = o.total;
        s.infiltration = o.infiltration;
        s.downstream = o.total - o.infiltration;
        s.empty = o.empty;
        out.steps.push_back(s);
    };
    double v = std::clamp(forcing.initialStorage, 0.0, vFull);
    const int n = static_cast<int>(forcing.inflow.size());
    for (int step = 1; step <= n; ++step) {
        if (step > 1) {
            double t = (step - 2) * dt;
            for (int k = 0; k < subSteps; ++k, t += h) {
                const double k1 = rate(t, v);
                const double k2 = rate(t + h / 2, v + h / 2 * k1);
                const double k3 = rate(t + h / 2, v + h / 2 * k2);
                const double k4 = rate(t + h, v + h * k3);
                v = std::clamp(v + h / 6 * (k1 + 2 * k2 + 2 * k3 + k4), 0.0, vFull);
            }
        }
        record(step, v);
    }
    for (std::size_t i = 0; i < out.steps.size(); ++i) {
        const StepState& s = out.steps[i];
        if (out.peakLevelStep == 0 || s.level > out.peakLevel) {
            out.peakLevel = s.level;
            out.peakLevelStep = static_cast<int>(i) + 1;
        }
        if (out.peakOutflowStep == 0 || s.downstream > out.peakOutflow) {
            out.peakOutflow = s.downstream;
            out.peakOutflowStep = static_cast<int>(i) + 1;
        }
    }
    if (!out.steps.empty()) {
        out.endLevel = out.steps.back().level;
        out.endStorage = out.steps.back().storage;
    }
    return out;
}

// ---- from the program's model ------------------------------------------------------------------

namespace {

// The facility of sheet row `k` of case `c`, or why the reference does not know it.
std::string ReadFacility(const Model& m, int st, int p, int k, int c, bool guideline, Facility& f)
{
    const int kind = m.OutletShape(st, p, k, c);
    f.row = k;
    f.name = m.OutletName(st, p, k, c);
    f.level = m.OutletSill(st, p, k);
    f.width = m.OutletBL(st, p, k, c);
    f.height = m.OutletDL(st, p, k, c);
    const double c1 = m.OutletC1(st, p, k, c), c2 = m.OutletC2(st, p, k, c);
    const double lenN = m.OutletLenN(st, p, k, c), m2 = m.OutletM2(st, p, k, c);
    f.cw = m.OutletCw(st, p, k, c);
    f.cm = m.OutletCm(st, p, k, c);
    f.faces = m.OutletInfilPos(st, p, k, c);
    f.additionalHead = m.OutletAddHead(st, p, k, c) == kAddHeadConsidered;
    std::ostringstream why;
    why << "facility " << k << " (kind " << kind << ", '" << f.name << "')";
    auto guidelineBody = [&](FacilityKind fk) {
        f.kind = fk;
        f.ko = c2;
        f.porosity = m2 / 100;
    };
    auto refuse = [&](const char* what) {
        why << ": " << what;
        return why.str();
    };
    switch (kind) {
    case kOutletRaisedOrifice:
        // as entered during the rain, its height M2 after it, under the after-rain rule (without
        // it, the opening as entered on the simple sheet)
        if (guideline) return refuse("the orifice raised after the rain is known on the simple sheet");
        if (m.OrificeRaiseRule == kOrificeRaiseOn) f.raisedHeight = m2;
        [[fallthrough]];
    case kOutletRectOrifice:
    case kOutletCircOrifice:
        f.kind = kind == kOutletCircOrifice ? FacilityKind::CircOrifice : FacilityKind::RectOrifice;
        f.orificeCoef = c1;
        f.weirCoef = c2;
        f.circleAsSquare = m.CircularOrificeCalc == kCircularAsSquare;
        if (kind == kOutletCircOrifice && m.CircularOrificeCalc != kCircularAsSquare &&
            (m.CircularOrificeCalc != kCircularAsCircle || !guideline))
            return refuse("a circle is known as the square of its area, or as a circle on the guideline sheet");
        if (c1 >= 9.0 && m.MieFlowFormula == kMieFormulaOn) return refuse("the pressure-flow codes are not known");
        return "";
    case kOutletConstInfil:
        f.kind = FacilityKind::ConstInfil;
        f.unitRate = c1;
        f.slope = guideline ? 0.0 : c2;  // the guideline sheet keeps the rate constant
        f.upperLevel = f.height;
        f.height = 0;
        return "";
    case kOutletPump:
        // its rate C1, from its level to its stop level DL (none when DL is 0 or less)
        f.kind = FacilityKind::Pump;
        f.unitRate = c1;
        f.upperLevel = std::max(0.0, f.height);
        f.height = 0;
        if (c2 != 0) return refuse("a pump whose rate grows with the head");
        if (f.upperLevel <= 0 && f.level < 0) return refuse("a pump below 0 m without a stop level");
        return "";
    case kOutletTrench:
        if (guideline) {
            guidelineBody(FacilityKind::GuidelineTrench);
            f.length = lenN;
            if (f.faces < kAllSidesAndBottom || f.faces > kOneSide) return refuse("faces outside 1..5");
        } else {
            f.kind = FacilityKind::SimpleTrench;
            f.unitRate = c1;
            f.slope = c2;
            f.length = lenN;
            f.porosity = m2;  // the simple sheet enters the fraction
        }
        break;
    case kOutletInfilPond:
        if (!guideline) return refuse("not on the simple sheet");
        guidelineBody(FacilityKind::InfilPond);
        f.bottomArea = c1;
        f.topArea = lenN;
        f.width = 0;
        break;
    case kOutletCylBasin:
    case kOutletRectBasin:
        if (!guideline) return refuse("not on the simple sheet");
        guidelineBody(kind == kOutletCylBasin ? FacilityKind::CylBasin : FacilityKind::RectBasin);
        f.count = lenN;
        if (kind == kOutletRectBasin) f.length = c1;
        if (f.faces < kAllSidesAndBottom || f.faces > kAllSides) return refuse("faces outside 1..3");
        break;
    case kOutletLargeInfil:
        if (!guideline) return refuse("not on the simple sheet");
        guidelineBody(FacilityKind::LargeInfil);
        f.length = c1;
        if (f.faces < kAllSidesAndBottom || f.faces > kAllSides) return refuse("faces outside 1..3");
        if (f.width < 5 || f.width > 50) return refuse("a short side outside the tables' 5..50 m");
        if (f.length <= 0) return refuse("no long side");
        break;
    default: return refuse("not known to the reference");
    }
    if (f.height <= 0) return refuse("no height");
    return "";
}

}  // namespace

ModelPond FromModel(const Model& m, int st, int p, int c)
{
    ModelPond out;
    std::ostringstream why;
    why << "pond (" << st << ", " << p << ") case " << c << ": ";
    auto refuse = [&](const std::string& what) {
        out.refused = why.str() + what;
        return out;
    };
    if (m.PondKind(st, p) != kPondKindSingle) return refuse("not a single-tank pond");
    if (m.AutoCalcMode(st, p) > kAutoCalcNone) return refuse("under automatic calculation");
    if (c < 1 || c > m.SectionCaseCount(st, p)) return refuse("no such case");
    if (m.GuidelineInfiltration != kGuidelineSimpleSheet && m.GuidelineInfiltration != kGuidelineSheet)
        return refuse("GuidelineInfiltration " + std::to_string(m.GuidelineInfiltration));
    const bool guideline = m.GuidelineInfiltration == kGuidelineSheet;
    if (m.PeakCutMethod(st, p) == kPeakCutKumamoto && m.PeakCutStd == kPeakCutKumamoto && m.AllowableQc(st, p) > 0 &&
        m.AllowableQc(st, p) < 100)
        return refuse("the peak cut is not known");
    if (m.HvInputMode(st, p) != kHvLevelArea) return refuse("the level table is not entered as levels and areas");

    PondDescription& pond = out.pond;
    pond.guidelineSheet = guideline;
    const int rows = m.HvUsedRowCount(st, p);
    if (rows < 1) return refuse("no level table");
    for (int r = 1; r <= rows; ++r) {
        pond.table.push_back({m.HvUsedH(st, p, r), m.HvUsedA(st, p, r)});
        if (r > 1 && pond.table[r - 1].level < pond.table[r - 2].level) return refuse("the level table falls");
    }
    const int n = m.OutletFacilityCount(st, p);
    for (int k = 1; k <= n; ++k) {
        Facility f;
        const std::string no = ReadFacility(m, st, p, k, c, guideline, f);
        if (!no.empty()) return refuse(no);
        pond.facilities.push_back(f);
    }
    // the spillway: a rectangular weir of its width, entered as the weir or under the code of an
    // opening (as the simple sheet codes it), or a trapezoidal weir
    const int spillKind = m.OutletShape(st, p, kOutletSlots, c);
    const bool rectangular = spillKind == kOutletRectWeir || (spillKind >= kOutletRaisedOrifice && spillKind <= kOutletCircOrifice);
    const bool trapezoid = spillKind == kOutletTrapWeir;
    if (!rectangular && !trapezoid) return refuse("spillway of kind " + std::to_string(spillKind) + " is not known");
    pond.hasSpillway = true;
    pond.spillway.kind = trapezoid ? FacilityKind::TrapezoidWeir : FacilityKind::SpillwayWeir;
    pond.spillway.sideSlope = trapezoid ? m.OutletM2(st, p, kOutletSlots, c) : 0.0;
    pond.spillway.row = kOutletSlots;
    pond.spillway.name = m.OutletName(st, p, kOutletSlots, c);
    pond.spillway.level = m.OutletSill(st, p, kOutletSlots);
    pond.spillway.width = m.OutletBL(st, p, kOutletSlots, c);
    pond.spillway.height = m.OutletDL(st, p, kOutletSlots, c);
    pond.spillway.weirCoef = m.OutletC2(st, p, kOutletSlots, c);
    // the pond is held at the higher of the spillway crest and the table's top
    auto mm = [](double x) { return std::floor(x * 1000 + 0.5) / 1000; };
    const double top = pond.table.back().level;
    pond.hwl = mm(top) > mm(pond.spillway.level) ? top : pond.spillway.level;
    for (const Facility& f : pond.facilities)
        if (WorkingLevel(f) >= pond.hwl) return refuse("facility '" + f.name + "' lies at or above the HWL");
    // a trapezoidal opening above its top flows towards an orifice, which is not known here
    if (trapezoid && pond.hwl > pond.spillway.level + pond.spillway.height)
        return refuse("the HWL lies above the top of the trapezoidal spillway");

    // the river
    Forcing& forcing = out.forcing;
    forcing.dtMinutes = m.DeltaT;
    forcing.rainEndMinutes = m.RainDurationMin;
    const int steps = m.PondStepCount(st, p);
    for (int i = 1; i <= steps; ++i) {
        if (!m.PondInflowSeries.inBounds({st, p, i})) return refuse("the inflow series is shorter than the steps");
        forcing.inflow.push_back(m.PondInflowSeries(st, p, i));
    }
    if (m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence(st, p) == kYesCode) {
        if (m.RiverHeadFormula == kRiverHeadSubmergedOrifice) {
            pond.riverInfluence = true;
        } else if (m.RiverHeadFormula != kRiverHeadNone) {
            return refuse("river head formula " + std::to_string(m.RiverHeadFormula) + " is not known");
        }
    }
    if (pond.riverInfluence) {
        for (int i = 1; i <= steps; ++i) {
            if (!m.RiverLevelAtStep.inBounds({st, p, i})) return refuse("the river level series is shorter than the steps");
            const double r = m.RiverLevelAtStep(st, p, i);
            if (!std::isfinite(r)) return refuse("the river level is not a number at step " + std::to_string(i));
            if (r > pond.spillway.level) return refuse("the river rises above the spillway crest");
            forcing.riverLevel.push_back(r);
        }
        for (const Facility& f : pond.facilities)
            if (f.kind == FacilityKind::CircOrifice && !f.circleAsSquare)
                return refuse("a circle computed as a circle under the river is not known");
    }
    return out;
}

std::vector<int> ProgramColumns(const Model& m, int st, int p, int c, std::string& why)
{
    const int n = m.OutletFacilityCount(st, p);
    std::vector<int> columns;
    if (c != m.SectionCaseCount(st, p)) {
        why = "the routing copy holds the order of the case routed last only";
        return {};
    }
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
    for (int k = 1; k <= n; ++k) {
        const int kind = m.OutletShape(st, p, k, c);
        const bool circle = kind == kOutletCircOrifice;
        const bool body = kind == kOutletTrench || (kind >= kOutletInfilPond && kind <= kOutletLargeInfil);
        // the level the routing works from: a body's bottom, a square circle's sill, else the entry
        double level = m.OutletSill(st, p, k);
        if (body) level -= m.OutletDL(st, p, k, c);
        if (circle && m.CircularOrificeCalc == kCircularAsSquare) {
            const double d = m.OutletBL(st, p, k, c);
            level += d / 2 - std::sqrt(kPi * d * d / 4) / 2;
        }
        int found = 0;
        for (int s = 1; s <= n; ++s) {
            if (taken[static_cast<std::size_t>(s)]) continue;
            const bool same = m.OutletRtShape(st, p, s, c) == kind &&
                              m.OutletNameSorted(st, p, s, c) == m.OutletName(st, p, k, c) &&
                              m.OutletRtC1(st, p, s, c) == m.OutletC1(st, p, k, c) &&
                              m.OutletRtC2(st, p, s, c) == m.OutletC2(st, p, k, c) &&
                              m.OutletRtLenN(st, p, s, c) == m.OutletLenN(st, p, k, c) &&
                              m.OutletRtM2(st, p, s, c) == m.OutletM2(st, p, k, c) &&
                              (circle ? m.OutletRtDiameter(st, p, s, c) == m.OutletBL(st, p, k, c)
                                      : m.OutletRtBL(st, p, s, c) == m.OutletBL(st, p, k, c) &&
                                            m.OutletRtDL(st, p, s, c) == m.OutletDL(st, p, k, c)) &&
                              std::abs(m.OutletRtLevel(st, p, s, c) - level) < 0.0015;
            if (same) {
                found = s;
                break;
            }
        }
        if (found == 0) {
            why = "no slot of the routing copy holds facility " + std::to_string(k) + " '" + m.OutletName(st, p, k, c) + "'";
            return {};
        }
        taken[static_cast<std::size_t>(found)] = true;
        columns.push_back(found);
    }
    return columns;
}

}  // namespace kelvo::reference
