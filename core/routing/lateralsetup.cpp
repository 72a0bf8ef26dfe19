// The shared preparation of the lateral-overflow routings (see lateralsetup.h).
#include "core/routing/lateralsetup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/routing/lateralcalcsections.h"
#include "core/routing/laterallevels.h"
#include "core/routing/lateralreach.h"
#include "core/routing/twotankrouting.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo::lateral {

namespace {

constexpr float kTolerance = 0.0001f;         // overflow balance factor
// The tracking's level tolerance (m): a tenth of a millimetre at every section was enough to make
// a drowned weir's overflow jump by percents between two downstream discharges a litre apart.
constexpr float kLevelTolerance = 0.00001f;
constexpr float kLevelStepUnit = 0.1f;        // LatStartLevelPitchIndex counts tenths of a metre
constexpr float kStartTableRise = 0.6f;       // the computed start table reaches this far above the HWL (m)
constexpr float kRowRoundUp = 0.9991f;        // rows = Int(span / step + 0.9991) + 1
constexpr float kFlatSlope = 0.00001f;        // a slope denominator below this counts as level
constexpr int kEndSections = 2;               // the two entered end sections of a divided reach
constexpr double kG = 9.8;
constexpr double kUpperRating = 10000;        // the rating's level search reaches this far above the bed (m)
constexpr double kRatingTolerance = 1e-6;     // m
constexpr int kRatingHalvings = 80;
// m: a coordinate section's top width from its area's rise over this step either side (exact
// between two points, where the area is quadratic in the level; the area's rounding to 1e-5 m2
// errs by 1e-4 m of width at most), or over half the depth where that is less, not below the least
constexpr double kWidthStep = 0.05, kWidthStepLeast = 0.001;
// A bank or berm top reads its level to the thousandth (its wetted perimeter may jump up to half
// a millimetre either side): the flow just below it is taken this far below (m).
constexpr double kBreakGuard = 0.001;
constexpr int kBreakSamples = 10;             // samples across a top's two guards (0.2 mm apart)

// The eleven dimensions of a section by dimensions, in one order.
constexpr int kDims = 11;
using Dims = std::array<float, kDims>;

template <class F>
void ForEachDim(Model& m, F&& f)
{
    f(m.CalcSectionB, 0);
    f(m.CalcSectionDL, 1);
    f(m.CalcSectionDR, 2);
    f(m.CalcSectionHL, 3);
    f(m.CalcSectionHR, 4);
    f(m.CalcSectionBL, 5);
    f(m.CalcSectionBR, 6);
    f(m.CalcSectionUL, 7);
    f(m.CalcSectionUR, 8);
    f(m.CalcSectionHUL, 9);
    f(m.CalcSectionHUR, 10);
}

Dims SectionDims(Model& m, int st, int p, int w, int k)
{
    Dims d{};
    ForEachDim(m, [&](auto& t, int i) { d[static_cast<std::size_t>(i)] = t(st, p, w, k); });
    return d;
}

void SetSectionDims(Model& m, int st, int p, int w, int k, const Dims& d)
{
    ForEachDim(m, [&](auto& t, int i) { t(st, p, w, k) = d[static_cast<std::size_t>(i)]; });
}

// Slope, weir slope, roughness, name and shape of section `from` given to section `to`.
void CopySectionHeader(Model& m, int st, int p, int w, int from, int to)
{
    m.CalcSectionSlope(st, p, w, to) = m.CalcSectionSlope(st, p, w, from);
    m.CalcSectionWeirSlope(st, p, w, to) = m.CalcSectionWeirSlope(st, p, w, from);
    m.CalcSectionRoughness(st, p, w, to) = m.CalcSectionRoughness(st, p, w, from);
    m.CalcSectionName(st, p, w, to) = m.CalcSectionName(st, p, w, from);
    m.CalcSectionShape(st, p, w, to) = m.CalcSectionShape(st, p, w, from);
}

int PointCount(const Model& m, int st, int p, int w, int k)
{
    const double c = RoundHalfEven(m.ChannelSectionPointCount.get(st, p, w, k));
    return std::clamp(static_cast<int>(c > 0 ? c : 0), 0, m.ChannelSectionX.ubound(5));
}

std::vector<float> Points(const Model& m, const VbArray<float, 5>& t, int st, int p, int w, int k)
{
    const int n = PointCount(m, st, p, w, k);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j) v[static_cast<std::size_t>(j - 1)] = t(st, p, w, k, j);
    return v;
}

// Area and hydraulic radius of the start section (section 1 of weir 1) at `depth` above its bed.
SectionFlow StartSection(const Model& m, int st, int p, float bed, float depth)
{
    SectionFlow f;
    const float kind = m.SectionDataKind.get(st, p, 1);
    const float level = bed + depth;
    if (kind == kSectionKindDimensions) {
        const int shape = static_cast<int>(m.CalcSectionShape(st, p, 1, 1));
        if (shape == kSectionShapeCoordinates) {
            CoordinateSectionHydraulics(Points(m, m.ChannelSectionX, st, p, 1, 1), Points(m, m.ChannelSectionY, st, p, 1, 1), bed,
                                        level, depth, std::nullopt, m.PondSide, m.LatRevetmentOverMode, f);
        } else {
            const Banks entered{m.CalcSectionHL(st, p, 1, 1), m.CalcSectionHR(st, p, 1, 1), m.CalcSectionDL(st, p, 1, 1),
                                m.CalcSectionDR(st, p, 1, 1), m.CalcSectionBL(st, p, 1, 1), m.CalcSectionBR(st, p, 1, 1),
                                m.CalcSectionHUL(st, p, 1, 1), m.CalcSectionHUR(st, p, 1, 1), m.CalcSectionUL(st, p, 1, 1),
                                m.CalcSectionUR(st, p, 1, 1)};
            SectionHydraulics(shape, PondSideBanks(entered, m.PondSide), bed, m.CalcSectionB(st, p, 1, 1), level, depth,
                              std::nullopt, m.LatRevetmentOverMode, f);
        }
    }
    return f;
}

// Manning's discharge Q = (1/r)^0.5 A R^(2/3) / n of a section's flow.
double ManningFlow(const SectionFlow& f, float r, float n) { return std::sqrt(1.0 / r) * f.A * std::pow(f.R, 2.0 / 3.0) / n; }

// Step 3: the start section's level-discharge table by Manning's formula, Q = (1/r)^0.5 A R^(2/3) / n.
void ComputeStartTable(Model& m, int st, int p, float step)
{
    m.StartTableLevel(st, p, 1, 1) = m.RiverBedLevel(st, p);
    float rows = m.StartTableRowCount(st, p, 1);
    if (step != 0) rows = (m.StartSectionHWL(st, p) + kStartTableRise - m.StartTableLevel(st, p, 1, 1)) / step;
    rows = static_cast<float>(Int(rows + kRowRoundUp) + 1);
    const int count = std::clamp(static_cast<int>(RoundHalfEven(rows)), 0, m.StartTableLevel.ubound(4));
    m.StartTableRowCount(st, p, 1) = static_cast<float>(count);
    const float bed = m.StartTableLevel(st, p, 1, 1);
    const float r = m.CalcSectionSlope(st, p, 1, 1);
    const float n = m.CalcSectionRoughness(st, p, 1, 1);
    for (int k = 1; k <= count; ++k) {
        const float level = bed + step * static_cast<float>(k - 1);
        m.StartTableLevel(st, p, 1, k) = level;
        m.ChanTrialLevel = level;
        const SectionFlow f = StartSection(m, st, p, bed, level - bed);
        if (r != 0 && n != 0) m.StartTableFlow(st, p, 1, k) = ManningFlow(f, r, n);
    }
}

// Step 7: the pond volume (and area) at the weir crest, linear between the rows around it.
void CrestVolume(Model& m, int st, int p, ReachRun& run)
{
    const int rows = m.LevelTableRowCount(st, p);
    const float crest = m.WeirCrest(st, p);
    for (int i = 2; i <= rows; ++i) {
        const double h0 = m.HvPitchH(st, p, i - 1), h1 = m.HvPitchH(st, p, i);
        if (!(static_cast<float>(h0) <= crest && crest <= static_cast<float>(h1))) continue;
        if (h1 == h0) return;
        const double rise = Round5001To3(crest - h0);
        run.crestVolume = rise * (m.HvPitchV(st, p, i) - m.HvPitchV(st, p, i - 1)) / (h1 - h0) + m.HvPitchV(st, p, i - 1);
        if (m.HvInputMode(st, p) == kHvLevelArea)
            run.crestArea = rise * (m.HvPitchA(st, p, i) - m.HvPitchA(st, p, i - 1)) / (h1 - h0) + m.HvPitchA(st, p, i - 1);
        return;
    }
}

// Steps 10-12: weir w's reach divided at the tracking pitch between its two entered end sections.
bool DivideReach(Model& m, int st, int p, int w)
{
    const int entered = static_cast<int>(RoundHalfEven(m.CalcSectionCount(st, p, w)));
    if (entered < kEndSections) return true;
    const double d1 = m.CalcSectionDistance(st, p, w, 1);
    const double L = Round5To3(m.CalcSectionDistance(st, p, w, entered) - d1);
    const float pitch = m.TrackPitch(st, p);
    if (pitch < 0) return false;
    int n = entered;
    if (pitch != 0) {
        const double count = DividedReachSections(L, pitch);
        if (!(count <= kMaxReachSections) || count > m.CalcSectionName.ubound(4)) return false;
        n = static_cast<int>(count);
    }
    const bool coordinates = m.ChanSectionInputMode.get(st, p, 1) == kSectionInputCoordinates;
    if (coordinates && n > m.ChannelSectionX.ubound(4)) return false;
    m.CalcSectionCount(st, p, w) = static_cast<float>(n);

    // the changes between the entered sections, taken before anything moves
    const Dims first = SectionDims(m, st, p, w, 1), last = SectionDims(m, st, p, w, entered);
    std::vector<float> x1, y1;
    int a1 = 0, b1 = 0;
    float halfWidening = 0, dYa = 0, dYb = 0;
    if (coordinates) {
        x1 = Points(m, m.ChannelSectionX, st, p, w, 1);
        y1 = Points(m, m.ChannelSectionY, st, p, w, 1);
        const std::vector<float> x2 = Points(m, m.ChannelSectionX, st, p, w, entered);
        const std::vector<float> y2 = Points(m, m.ChannelSectionY, st, p, w, entered);
        const auto s1 = SectionBottomSegment(y1), s2 = SectionBottomSegment(y2);
        if (s1 && s2) {
            a1 = s1->left;
            b1 = s1->right;
            const auto at = [](const std::vector<float>& v, int i) { return v[static_cast<std::size_t>(i - 1)]; };
            const float W1 = at(x1, s1->right) - at(x1, s1->left), W2 = at(x2, s2->right) - at(x2, s2->left);
            halfWidening = (W2 - W1) / 2;
            dYa = at(y2, s2->left) - at(y1, s1->left);
            dYb = at(y2, s2->right) - at(y1, s1->right);
        }
        const int count2 = static_cast<int>(x2.size());
        m.ChannelSectionPointCount(st, p, w, n) = static_cast<float>(count2);
        for (int j = 1; j <= count2; ++j) {
            m.ChannelSectionX(st, p, w, n, j) = x2[static_cast<std::size_t>(j - 1)];
            m.ChannelSectionY(st, p, w, n, j) = y2[static_cast<std::size_t>(j - 1)];
        }
        m.ChannelSectionPointCount(st, p, w, 2) = static_cast<float>(x1.size());
        for (std::size_t j = 0; j < x1.size(); ++j) {
            m.ChannelSectionX(st, p, w, 2, static_cast<int>(j + 1)) = x1[j];
            m.ChannelSectionY(st, p, w, 2, static_cast<int>(j + 1)) = y1[j];
        }
    }
    CopySectionHeader(m, st, p, w, entered, n);
    SetSectionDims(m, st, p, w, n, last);
    if (n != 2) {
        CopySectionHeader(m, st, p, w, 1, 2);
        SetSectionDims(m, st, p, w, 2, first);
    }

    // distances: sections 1 and 2 at the start, then every pitch, the last at the reach's end
    m.CalcSectionDistance(st, p, w, 2) = d1;
    for (int k = 3; k < n; ++k) m.CalcSectionDistance(st, p, w, k) = Round5To3(d1 + (k - 2) * static_cast<double>(pitch));
    m.CalcSectionDistance(st, p, w, n) = Round5To3(d1 + L);

    // the sections between, interpolated from section 1's
    for (int k = 3; k < n; ++k) {
        const double t = L != 0 ? (m.CalcSectionDistance(st, p, w, k) - d1) / L : 0.0;
        CopySectionHeader(m, st, p, w, 1, k);
        m.CalcSectionName(st, p, w, k).clear();
        Dims d{};
        for (int i = 0; i < kDims; ++i) {
            const auto u = static_cast<std::size_t>(i);
            d[u] = static_cast<float>(Round5To3(first[u] + (last[u] - first[u]) * t));
        }
        SetSectionDims(m, st, p, w, k, d);
        if (!coordinates) continue;
        const int count = static_cast<int>(x1.size());
        m.ChannelSectionPointCount(st, p, w, k) = static_cast<float>(count);
        float dx = 0, dy = 0;
        for (int j = 1; j <= count; ++j) {
            if (j <= a1) {
                dx = static_cast<float>(-halfWidening * t);
                dy = static_cast<float>(dYa * t);
            } else if (j >= b1) {
                dx = static_cast<float>(halfWidening * t);
                dy = static_cast<float>(dYb * t);
            }  // points inside the bottom move like the point before them
            m.ChannelSectionX(st, p, w, k, j) = static_cast<float>(Round5To3(x1[static_cast<std::size_t>(j - 1)] + dx));
            m.ChannelSectionY(st, p, w, k, j) = static_cast<float>(Round5To3(y1[static_cast<std::size_t>(j - 1)] + dy));
        }
    }
    return true;
}

// One entered calculation section of a weir, as the division of an irregular reach reads and writes it.
struct ReachSectionData {
    double distance = 0;
    float slope = 0, weirSlope = 0, roughness = 0, shape = 0;
    std::string name;
    Dims dims{};
    std::vector<float> x, y;  // coordinate points
};

ReachSectionData ReadSection(Model& m, int st, int p, int w, int k, bool coordinates)
{
    ReachSectionData s;
    s.distance = m.CalcSectionDistance(st, p, w, k);
    s.slope = m.CalcSectionSlope(st, p, w, k);
    s.weirSlope = m.CalcSectionWeirSlope(st, p, w, k);
    s.roughness = m.CalcSectionRoughness(st, p, w, k);
    s.shape = m.CalcSectionShape(st, p, w, k);
    s.name = m.CalcSectionName(st, p, w, k);
    s.dims = SectionDims(m, st, p, w, k);
    if (coordinates) {
        s.x = Points(m, m.ChannelSectionX, st, p, w, k);
        s.y = Points(m, m.ChannelSectionY, st, p, w, k);
    }
    return s;
}

void WriteSection(Model& m, int st, int p, int w, int k, const ReachSectionData& s, bool coordinates)
{
    m.CalcSectionDistance(st, p, w, k) = s.distance;
    m.CalcSectionSlope(st, p, w, k) = s.slope;
    m.CalcSectionWeirSlope(st, p, w, k) = s.weirSlope;
    m.CalcSectionRoughness(st, p, w, k) = s.roughness;
    m.CalcSectionShape(st, p, w, k) = s.shape;
    m.CalcSectionName(st, p, w, k) = s.name;
    SetSectionDims(m, st, p, w, k, s.dims);
    if (!coordinates) return;
    m.ChannelSectionPointCount(st, p, w, k) = static_cast<float>(s.x.size());
    for (std::size_t j = 0; j < s.x.size(); ++j) {
        m.ChannelSectionX(st, p, w, k, static_cast<int>(j + 1)) = s.x[j];
        m.ChannelSectionY(st, p, w, k, static_cast<int>(j + 1)) = s.y[j];
    }
}

// The section `along` metres above entered section a on the way to entered section b (the next one
// up), the interval being `interval` metres: without a name; the bed and weir slopes of b, which
// hold over the whole interval, so that b keeps its bed and crest levels; the roughness and, where
// both sections have one shape, the dimensions interpolated linearly (a coordinate section's points
// moved as a constant-rate reach moves them: its banks apart by the change of the bottom width, each
// side up by the change of its bottom end's level); where the shapes differ, the shape and
// dimensions of the nearer section.
ReachSectionData BetweenSections(const ReachSectionData& a, const ReachSectionData& b, double along, double interval)
{
    const double t = interval > 0 ? along / interval : 0.0;
    ReachSectionData s;
    s.distance = Round5To3(a.distance + along);
    s.slope = b.slope;
    s.weirSlope = b.weirSlope;
    s.roughness = static_cast<float>(a.roughness + (b.roughness - a.roughness) * t);
    if (a.shape != b.shape) {
        const ReachSectionData& nearer = t < 0.5 ? a : b;
        s.shape = nearer.shape;
        s.dims = nearer.dims;
        s.x = nearer.x;
        s.y = nearer.y;
        return s;
    }
    s.shape = a.shape;
    for (std::size_t i = 0; i < s.dims.size(); ++i) s.dims[i] = static_cast<float>(Round5To3(a.dims[i] + (b.dims[i] - a.dims[i]) * t));
    if (a.x.empty()) return s;
    s.x = a.x;
    s.y = a.y;
    const auto sa = SectionBottomSegment(a.y), sb = SectionBottomSegment(b.y);
    if (!sa || !sb) return s;
    const auto at = [](const std::vector<float>& v, int i) { return v[static_cast<std::size_t>(i - 1)]; };
    const double halfWidening = ((at(b.x, sb->right) - at(b.x, sb->left)) - (at(a.x, sa->right) - at(a.x, sa->left))) / 2.0;
    const double dYa = at(b.y, sb->left) - at(a.y, sa->left), dYb = at(b.y, sb->right) - at(a.y, sa->right);
    double dx = 0, dy = 0;
    for (int j = 1; j <= static_cast<int>(a.x.size()); ++j) {
        if (j <= sa->left) {
            dx = -halfWidening * t;
            dy = dYa * t;
        } else if (j >= sa->right) {
            dx = halfWidening * t;
            dy = dYb * t;
        }  // points inside the bottom move like the point before them
        s.x[static_cast<std::size_t>(j - 1)] = static_cast<float>(Round5To3(at(a.x, j) + dx));
        s.y[static_cast<std::size_t>(j - 1)] = static_cast<float>(Round5To3(at(a.y, j) + dy));
    }
    return s;
}

// Weir w's irregular reach divided: every interval between two entered sections in pieces of the
// pitch (IrregularDivision), the entered sections kept as they are between the new ones.
bool DivideIrregular(Model& m, int st, int p, int w)
{
    const int entered = static_cast<int>(RoundHalfEven(m.CalcSectionCount(st, p, w)));
    if (entered < kEndSections) return true;
    const bool coordinates = m.ChanSectionInputMode.get(st, p, 1) == kSectionInputCoordinates;
    int capacity = std::min(kMaxReachSections, m.CalcSectionName.ubound(4));
    if (coordinates) capacity = std::min(capacity, m.ChannelSectionX.ubound(4));
    if (entered > capacity) return false;
    std::vector<ReachSectionData> sections;
    std::vector<double> distances;
    for (int k = 1; k <= entered; ++k) {
        sections.push_back(ReadSection(m, st, p, w, k, coordinates));
        distances.push_back(sections.back().distance);
    }
    const IrregularDivision division = DivideIrregularReach(distances, m.TrackPitch(st, p), capacity);
    int k = 1;
    WriteSection(m, st, p, w, k, sections.front(), coordinates);
    for (int j = 1; j < entered; ++j) {
        const ReachSectionData& a = sections[static_cast<std::size_t>(j - 1)];
        const ReachSectionData& b = sections[static_cast<std::size_t>(j)];
        const double interval = Round5To3(b.distance - a.distance);
        const int pieces = division.pieces[static_cast<std::size_t>(j - 1)];
        for (int i = 1; i < pieces; ++i)
            WriteSection(m, st, p, w, ++k, BetweenSections(a, b, i * static_cast<double>(division.pitch), interval), coordinates);
        WriteSection(m, st, p, w, ++k, b, coordinates);
    }
    m.CalcSectionCount(st, p, w) = static_cast<float>(k);
    return true;
}

// Steps 13, 15 and 16: spacing, the weir's downstream end, bed and crest levels of weir w.
void ReachGeometry(Model& m, int st, int p, int w, const ReachRun& run, bool divided, bool halfUpSpacing)
{
    const int n = static_cast<int>(RoundHalfEven(m.CalcSectionCount(st, p, w)));
    const double d1 = m.CalcSectionDistance(st, p, w, 1);
    int weirDown = 0;
    for (int k = 2; k <= n; ++k) {
        const double spacing = m.CalcSectionDistance(st, p, w, k) - m.CalcSectionDistance(st, p, w, k - 1);
        m.PointDx(st, p, w, k) = static_cast<float>(halfUpSpacing ? Round5To3(spacing) : Round5001To3(spacing));
        if (Round5001To3(m.CalcSectionDistance(st, p, w, k) - d1) == run.startOffset) weirDown = k;
    }
    m.PointDx(st, p, w, 1) = 0;
    if (divided && n >= 2) m.PointDx(st, p, w, 2) = 0;
    // a reach without a section at the offset keeps no earlier run's value: the check refuses it
    m.WeirDownPoint(st, p) = static_cast<int16_t>(weirDown);

    m.PointBedLevel(st, p, w, 1) = m.StartTableLevel(st, p, w, 1);
    if (m.SectionDataKind(st, p, w) != kSectionKindDimensions) {
        for (int k = 1; k <= n; ++k) m.PointBedLevel(st, p, w, k) = m.SectionTableLevel(st, p, w, k, 1);
    } else {
        for (int k = 2; k <= n; ++k) {
            const float r = m.CalcSectionSlope(st, p, w, k);
            m.PointBedLevel(st, p, w, k) = m.PointBedLevel(st, p, w, k - 1) + (std::fabs(r) < kFlatSlope ? 0.0f : m.PointDx(st, p, w, k) / r);
        }
    }
    for (int k = 1; k <= n; ++k) {
        if (k < weirDown || weirDown == 0) {
            m.PointCrestLevel(st, p, w, k) = kNoWeirCrest;
        } else if (k == weirDown) {
            m.PointCrestLevel(st, p, w, k) = m.WeirCrest(st, p);
        } else {
            const float r = m.CalcSectionWeirSlope(st, p, w, k);
            m.PointCrestLevel(st, p, w, k) =
                m.PointCrestLevel(st, p, w, k - 1) + (std::fabs(r) < kFlatSlope ? 0.0 : m.PointDx(st, p, w, k) / static_cast<double>(r));
        }
    }
}

// The per-section tables of the reach hold n sections.
void FitReachTables(Model& m, int n)
{
    for (auto* t : {&m.PointLevelMax, &m.PointLevelMaxTime}) t->growLast(n);
    for (auto* t : {&m.PointDx, &m.PointBedLevel}) t->growLast(n);
    m.PointCrestLevel.growLast(n);
}

// The highest level of section k's outline: its banks (the upper banks of a compound section),
// its highest coordinate point, or its table's highest level.
float SectionTop(const Model& m, int st, int p, int w, int k, float bed)
{
    if (m.SectionDataKind.get(st, p, w) != kSectionKindDimensions) {
        float top = bed;
        for (int j = 1; j <= m.SectionTableLevel.ubound(5); ++j) top = std::max(top, m.SectionTableLevel.get(st, p, w, k, j));
        return top;
    }
    const int shape = static_cast<int>(m.CalcSectionShape.get(st, p, w, k));
    if (shape == kSectionShapeCoordinates) {
        const std::vector<float> y = Points(m, m.ChannelSectionY, st, p, w, k);
        return y.empty() ? bed : *std::max_element(y.begin(), y.end());
    }
    float left = m.CalcSectionHL.get(st, p, w, k), right = m.CalcSectionHR.get(st, p, w, k);
    if (shape == kSectionShapeCompound) {
        left += m.CalcSectionHUL.get(st, p, w, k);
        right += m.CalcSectionHUR.get(st, p, w, k);
    }
    return bed + std::max(left, right);
}

}  // namespace

bool LateralReachSetup(Model& m, bool halfUpSpacing, ReachRun& run)
{
    const int st = m.CurStage, p = m.CurPond;
    run = ReachRun{};
    // 1-2
    m.OverflowTolFactor = kTolerance;
    m.TrackLevelTol = kLevelTolerance;
    run.levelStep = static_cast<float>(m.LatStartLevelPitchIndex) * kLevelStepUnit;
    m.PondKind(st, p) = kPondKindSingle;

    // every run starts from the entered sections
    const int weirsEntered = std::max<int>(1, m.LatWeirCount(st, p));
    for (int w = 1; w <= std::min(weirsEntered, m.CalcSectionCount.ubound(3)); ++w) CopyCalcSections(m, st, p, w);

    // 3
    if (m.StartTableMode(st, p) == kStartTableComputed) ComputeStartTable(m, st, p, run.levelStep);
    // 4
    m.RainDurationMin = m.RainHours(st, p) * units::kMinutesPerHourF;
    if (m.HyetoShape(st, p) != kHyetoShapeRecorded) m.RainPitch(st, p) = m.ArrivalTime(st, p);
    // 5
    const int16_t coefCase = m.WeirCoefCase(st, p);
    if (coefCase >= 1 && coefCase <= kWeirCoefCaseRectangular) WeirCoefficientSet(m, coefCase);
    // 6
    if (m.WidthChangeRule(st, p, 1) == 2.0f) {
        const int n = static_cast<int>(RoundHalfEven(m.CalcSectionCount(st, p, 1)));
        if (n >= 1) run.startOffset = Round5001To3(m.CalcSectionDistance(st, p, 1, n) - m.CalcSectionDistance(st, p, 1, 1) - m.WeirWidth(st, p));
    }
    // 7
    if (m.PondType(st, p) == kPondTypeLateralVariant) {
        m.LatWeirCount(st, p) = 1;
    } else {
        LatLevelTablePrep(m);
        CrestVolume(m, st, p, run);
    }
    // 8
    m.NonConvergeCount = 0;
    m.StartBelowCritical = false;
    m.PondAboveTableStep = 0;
    m.FroudeMax = 0;
    m.SupercriticalCount = 0;
    // 9-16
    const int weirs = std::min<int>(std::max<int>(1, m.LatWeirCount(st, p)), m.CalcSectionCount.ubound(3));
    for (int w = 1; w <= weirs; ++w) {
        const bool dimensions = m.SectionDataKind(st, p, w) == kSectionKindDimensions;
        const bool divide = dimensions && m.WidthChangeRule(st, p, w) == 1.0f;
        if (divide && !DivideReach(m, st, p, w)) return false;
        if (dimensions && m.WidthChangeRule(st, p, w) == 2.0f && !DivideIrregular(m, st, p, w)) return false;
        const int n = static_cast<int>(RoundHalfEven(m.CalcSectionCount(st, p, w)));
        if (n < 1 || n > kMaxReachSections) return false;
        FitReachTables(m, n);
        if (w == 1) run.divided = divide;
        ReachGeometry(m, st, p, w, run, divide, halfUpSpacing);
    }
    run.alphaOverG = static_cast<float>(m.WeirVelocityHeadFactor(st, p) / kG);
    return true;
}

std::optional<StartRating> StartRating::Computed(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (m.StartTableMode.get(st, p) != kStartTableComputed || m.SectionDataKind.get(st, p, 1) != kSectionKindDimensions)
        return std::nullopt;
    StartRating r;
    r.m_ = &m;
    r.bed_ = m.StartTableLevel.get(st, p, 1, 1);
    r.slope_ = m.CalcSectionSlope.get(st, p, 1, 1);
    r.roughness_ = m.CalcSectionRoughness.get(st, p, 1, 1);
    if (!(r.slope_ > 0) || !(r.roughness_ > 0)) return std::nullopt;
    // the depths of the section's bank and berm tops, or of its points
    const int shape = static_cast<int>(m.CalcSectionShape.get(st, p, 1, 1));
    if (shape == kSectionShapeCoordinates) {
        for (const float y : Points(m, m.ChannelSectionY, st, p, 1, 1)) r.breaks_.push_back(y - r.bed_);
    } else {
        const float HL = m.CalcSectionHL.get(st, p, 1, 1), HR = m.CalcSectionHR.get(st, p, 1, 1);
        r.breaks_ = {HL, HR};
        if (shape == kSectionShapeCompound)
            r.breaks_.insert(r.breaks_.end(), {HL + m.CalcSectionHUL.get(st, p, 1, 1), HR + m.CalcSectionHUR.get(st, p, 1, 1)});
    }
    std::erase_if(r.breaks_, [](double d) { return !(d > kBreakGuard); });
    std::sort(r.breaks_.begin(), r.breaks_.end());
    r.breaks_.erase(std::unique(r.breaks_.begin(), r.breaks_.end()), r.breaks_.end());
    return r;
}

namespace {

// The level in [lo, hi] (flow(lo) < q <= flow(hi), the flow rising between them) that carries q.
template <class Flow>
float Bisected(const Flow& flow, double q, double lo, double hi)
{
    for (int i = 0; i < kRatingHalvings && hi - lo > kRatingTolerance; ++i) {
        const double mid = (lo + hi) / 2;
        (flow(mid) < q ? lo : hi) = mid;
    }
    return static_cast<float>((lo + hi) / 2);
}

}  // namespace

float StartRating::level(double q) const
{
    const int st = m_->CurStage, p = m_->CurPond;
    const auto flow = [&](double h) {
        const SectionFlow f = StartSection(*m_, st, p, bed_, static_cast<float>(h - bed_));
        return f.A > 0 && f.R > 0 ? ManningFlow(f, slope_, roughness_) : 0.0;
    };
    if (!(q > 0)) return bed_;
    double lo = bed_, hi = bed_ + 1.0;
    while (flow(hi) < q && hi - bed_ < kUpperRating) {
        lo = hi;
        hi = bed_ + 2 * (hi - bed_);
    }
    const float found = Bisected(flow, q, lo, hi);
    // Where a bank or berm top widens the wetted perimeter at once, the section's flow falls there
    // before it rises again, and a discharge just below the bank-full one is carried at two or three
    // levels, of which the search may find any: the level is the lowest of them, as the table is read
    // from its bed upwards, so that it never falls as the discharge rises. Between two tops the flow
    // rises with the level, so a lower level carries q only where the flow just below a top under
    // the level found reaches it.
    lo = bed_;
    for (const double top : breaks_) {
        const double below = bed_ + top - kBreakGuard, at = bed_ + top;
        if (!(at < found)) break;
        if (below > lo && flow(below) >= q) return Bisected(flow, q, lo, below);
        // across the top's millimetre either side, where its perimeter jumps: the first sample
        // that carries q, the flow rising from the one before it
        double before = std::max(lo, below);
        for (int i = 1; i <= kBreakSamples; ++i) {
            const double h = below + 2 * kBreakGuard * i / kBreakSamples;
            if (flow(h) >= q) return Bisected(flow, q, before, h);
            before = h;
        }
        lo = at + kBreakGuard;
    }
    return found;
}

std::vector<ReachSection> ReachSections(const Model& m, int w)
{
    const int st = m.CurStage, p = m.CurPond;
    const int n = static_cast<int>(RoundHalfEven(m.CalcSectionCount.get(st, p, w)));
    const bool table = m.SectionDataKind.get(st, p, w) != kSectionKindDimensions;
    std::vector<ReachSection> s(static_cast<std::size_t>(std::max(n, 0)));
    for (int k = 1; k <= n; ++k) {
        ReachSection& r = s[static_cast<std::size_t>(k - 1)];
        r.dx = m.PointDx.get(st, p, w, k);
        r.bed = m.PointBedLevel.get(st, p, w, k);
        r.crest = m.PointCrestLevel.get(st, p, w, k);
        r.roughness = m.CalcSectionRoughness.get(st, p, w, k);
        r.table = table;
        r.top = SectionTop(m, st, p, w, k, r.bed);
    }
    return s;
}

ModelReach::ModelReach(const Model& m, int w)
{
    const int st = m.CurStage, p = m.CurPond;
    kind_ = m.SectionDataKind.get(st, p, w);
    pondSide_ = m.PondSide;
    revetment_ = m.LatRevetmentOverMode;
    coefficients_ = LoadedWeirCoefficients(m);
    floorAtCrest_ = m.LevelTableRowCount.get(st, p) >= 1 && static_cast<float>(m.HvPitchH.get(st, p, 1)) == m.WeirCrest.get(st, p);
    const int n = static_cast<int>(RoundHalfEven(m.CalcSectionCount.get(st, p, w)));
    sections_.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (int k = 1; k <= n; ++k) {
        Section& s = sections_[static_cast<std::size_t>(k - 1)];
        s.bed = m.PointBedLevel.get(st, p, w, k);
        s.crest = m.PointCrestLevel.get(st, p, w, k);
        if (kind_ == kSectionKindDimensions) {
            s.shape = static_cast<int>(m.CalcSectionShape.get(st, p, w, k));
            s.B = m.CalcSectionB.get(st, p, w, k);
            const Banks entered{m.CalcSectionHL.get(st, p, w, k),  m.CalcSectionHR.get(st, p, w, k),
                                m.CalcSectionDL.get(st, p, w, k),  m.CalcSectionDR.get(st, p, w, k),
                                m.CalcSectionBL.get(st, p, w, k),  m.CalcSectionBR.get(st, p, w, k),
                                m.CalcSectionHUL.get(st, p, w, k), m.CalcSectionHUR.get(st, p, w, k),
                                m.CalcSectionUL.get(st, p, w, k),  m.CalcSectionUR.get(st, p, w, k)};
            s.banks = PondSideBanks(entered, pondSide_);
            if (s.shape == kSectionShapeCoordinates) {
                s.x = Points(m, m.ChannelSectionX, st, p, w, k);
                s.y = Points(m, m.ChannelSectionY, st, p, w, k);
            }
        } else {
            const int rows = m.SectionTableLevel.ubound(5);
            for (int j = 1; j <= rows; ++j) {
                s.z.push_back(m.SectionTableLevel.get(st, p, w, k, j));
                s.b.push_back(m.SectionTableWidth.get(st, p, w, k, j));
                if (kind_ == kSectionKindFullTable) s.s.push_back(m.SectionTablePerimeter.get(st, p, w, k, j));
            }
        }
    }
}

void ModelReach::section(int k, float level, SectionFlow& io)
{
    const Section& s = sections_[static_cast<std::size_t>(k)];
    if (kind_ != kSectionKindDimensions) {
        TableSectionAtLevel(s.z, s.b, s.s, s.crest, level, io);
        return;
    }
    io = SectionFlow{};
    const float depth = level - s.bed;
    if (s.shape == kSectionShapeCoordinates) {
        CoordinateSectionHydraulics(s.x, s.y, s.bed, level, depth, static_cast<float>(s.crest), pondSide_, revetment_, io);
    } else {
        SectionHydraulics(s.shape, s.banks, s.bed, s.B, level, depth, s.crest, revetment_, io);
    }
}

float ModelReach::overflow(int k, float level, float previous)
{
    const Section& s = sections_[static_cast<std::size_t>(k)];
    return LateralOverflowDischarge(OverflowAt{level, pondLevel, s.crest, s.bed, floorAtCrest_}, coefficients_,
                                    keptCoefficient_, previous);
}

// A coordinate section's critical level for discharge q: the lowest level at which g A^3 reaches
// q^2 T (A^3 / T rises with the level), its area as the march takes it and its top width from the
// area's rise about the level (its hydraulics give no top width).
std::optional<double> ModelReach::CoordinateCritical(int k, double q)
{
    const Section& s = sections_[static_cast<std::size_t>(k)];
    const auto area = [&](double level) {
        SectionFlow f;
        section(k, static_cast<float>(level), f);
        return static_cast<double>(f.A);
    };
    const auto critical = [&](double level) {
        const double step = std::clamp((level - s.bed) / 2, kWidthStepLeast, kWidthStep);
        const double A = area(level), T = (area(level + step) - area(level - step)) / (2 * step);
        return A > 0 && kG * A * A * A >= q * q * T;
    };
    if (!(q > 0)) return s.bed;
    double lo = s.bed, hi = s.bed + 1.0;
    while (!critical(hi) && hi - s.bed < kUpperRating) {
        lo = hi;
        hi = s.bed + 2 * (hi - s.bed);
    }
    for (int i = 0; i < kRatingHalvings && hi - lo > kRatingTolerance; ++i) {
        const double mid = (lo + hi) / 2;
        (critical(mid) ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

std::optional<double> ModelReach::critical(int k, float level, double q)
{
    const Section& s = sections_[static_cast<std::size_t>(k)];
    if (kind_ != kSectionKindDimensions) return std::nullopt;
    if (s.shape == kSectionShapeCoordinates) return CoordinateCritical(k, q);
    if (s.shape != 1 && s.shape != 2) return std::nullopt;
    const Banks& b = s.banks;
    return CriticalWaterLevel(s.shape, level, q, b.HL, b.HR, b.DL, b.DR, b.BL, b.BR, b.UL, b.UR, s.bed, s.B);
}

}  // namespace kelvo::lateral
