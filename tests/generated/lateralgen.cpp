// The seeded generator of lateral-overflow projects (see lateralgen.h).
#include "tests/generated/lateralgen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <numbers>
#include <sstream>
#include <utility>

#include "core/files/optionfile.h"
#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/model/identitytables.h"
#include "core/model/lateraltables.h"
#include "core/model/leveltables.h"
#include "core/model/outlettables.h"
#include "core/model/projectvalues.h"
#include "core/model/rivertables.h"
#include "core/seams/prompt.h"
#include "tests/routing/dice.h"

namespace kelvo::generated {

namespace {

// Turns a seed into a plan of a channel, side weir and pond, and writes such a plan into a model.
// The drawing sizes the channel on the peak's normal depth, then derives the crest, start table,
// inflow and pond from values fixed before them. The filling reads a saved pond as its base and
// overwrites the channel, level, outlet and inflow fields. The choke check and the description
// work on the plan alone, and the check shares the section and Manning helpers with the drawing.
// All draws come from one dice in sequence, so a draw added, dropped or moved shifts what existing
// seeds give after it.
constexpr double kGravity = 9.8;          // m/s2
constexpr int kSpillwaySlot = 11;         // the outlet sheet's row of the spillway
constexpr double kOrificeC = 0.6;         // the saved ponds' orifice coefficient
constexpr float kWeirC = 1.8f;            // and their weir coefficient
constexpr double kSecondsPerMinute = 60;
// 1 mm of rain on 1 ha is 10 m3, and 10 m3 in 3600 s is 1/360 m3/s.
constexpr double kRationalUnits = 360;    // Q (m3/s) = f r (mm/hr) A (ha) / 360
// The calculation pitches the main window's box takes (whole minutes) and the series' pitches,
// each a multiple of every calculation pitch that divides it.
constexpr float kPitches[] = {1, 2, 5, 10};
constexpr int kArrivals[] = {10, 20, 30};  // min
constexpr float kTrackPitches[] = {0.5f, 1, 2, 4};  // m
// The peak Froude number at section 1 the generator keeps the channel under (a flatter bed where
// its first draw is steeper), so that the reach stays subcritical along the weir: a flood drawn
// down to critical flow by the weir has no side-weir profile to track.
constexpr double kFroudeMax = 0.5;
// A crest drawn above the peak stands at least this high over the peak's normal-depth level
// (m), beyond the start table's interpolation between its rows.
constexpr double kAboveMargin = 0.15;
constexpr int kStartRows = 12;            // rows of an entered start-section table
// The saved ponds the plan fills: a flow series entered, and the pond's rainfall.
constexpr const char* kSeriesTemplate = "/data/lateral/constant_series.dat";
constexpr const char* kRainTemplate = "/data/lateral/constant_rain.dat";

// Rounds to the nearest multiple of unit, so 12.347 with 0.01 gives 12.35. The result is a float,
// so a double field filled from it, such as pondFloor, still carries only float precision.
float Rounded(double v, double unit) { return static_cast<float>(std::round(v / unit) * unit); }

// ---- the generator's own channel hydraulics: a section as points from the left bank's top, its
// flow area, wetted perimeter and top width at a depth above its lowest point (the sections are
// drawn tall enough for every flood).
using Points = std::vector<std::pair<double, double>>;

struct Wet {
    double A = 0, P = 0, T = 0;
};

// Clips each segment to its part below y and adds up trapezoids, lengths and horizontal runs.
// Banks 4 m high at 1:1 with a 5 m bed, at y = 2, give A = 2 + 10 + 2 = 14, T = 9 and P = 10.66. A
// vertical wall adds to P alone.
Wet WetAt(const Points& pts, double y)
{
    Wet w;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        auto [x1, y1] = pts[i];
        auto [x2, y2] = pts[i + 1];
        // Past this test at least one end lies below y, so the divisions by the level difference
        // below cannot be by zero. A level berm exactly at y counts as dry.
        if (y1 >= y && y2 >= y) continue;
        // the part of the segment below y
        double ax = x1, ay = y1, bx = x2, by = y2;
        if (ay > y) {
            // Moves the dry end along the segment to the point where the bank crosses the water
            // level.
            ax = x1 + (x2 - x1) * (ay - y) / (ay - by);
            ay = y;
        }
        if (by > y) {
            bx = x2 + (x1 - x2) * (by - y) / (by - ay);
            by = y;
        }
        // The bracket is the sum of the water depths over the two ends, and half of it is the mean
        // depth over the run.
        w.A += std::abs(bx - ax) * (2 * y - ay - by) / 2;
        w.P += std::hypot(bx - ax, by - ay);
        w.T += std::abs(bx - ax);
    }
    return w;
}

double Manning(const Points& pts, double y, double n, double slope)
{
    const Wet w = WetAt(pts, y);
    // At y = 0 no segment is wet and P is 0. Returning 0 here avoids 0 / 0 and lets NormalDepth
    // start its search from the bed.
    if (w.P <= 0) return 0;
    return w.A * std::pow(w.A / w.P, 2.0 / 3.0) * std::sqrt(slope) / n;
}

double NormalDepth(const Points& pts, double q, double n, double slope)
{
    // Doubles hi until the section carries q, then halves the interval, keeping the discharge at
    // hi no less than q. The doubling stops at 1024 m, which bounds the loop when q is not
    // reached, as with a zero slope.
    double lo = 0, hi = 1;
    while (Manning(pts, hi, n, slope) < q && hi < 1000) hi *= 2;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (Manning(pts, mid, n, slope) < q ? lo : hi) = mid;
    }
    // The upper end is returned, the side on which the discharge has reached q.
    return hi;
}

double Froude(const Points& pts, double y, double q)
{
    const Wet w = WetAt(pts, y);
    if (w.A <= 0 || w.T <= 0) return 0;
    // Mean velocity over the wave speed at the mean depth A / T. With A = 14, T = 9 and q = 20 the
    // velocity is 1.43 m/s, the wave speed 3.90 m/s and the number 0.37.
    return q / w.A / std::sqrt(kGravity * w.A / w.T);
}

// The points of a section of bottom width B, bed at 0.
Points SectionPoints(const LateralPlan& p, float B)
{
    const double h = p.bankHeight, m = p.sideSlope;
    // A coordinates plan takes the same four points as a single section, so the two differ only in
    // how FillChannel enters them.
    if (p.section != LatSection::Compound) return {{0, h}, {m * h, 0}, {m * h + B, 0}, {2 * m * h + B, h}};
    const double h2 = p.upperHeight, u = p.upperSlope, bw = p.bermWidth;
    // Running distances from the left top to the right top. With h = 2, m = 0.5, h2 = 1, u = 1, bw
    // = 3 and B = 5 they are 1, 4, 5, 10, 11, 14 and 15.
    const double x0 = u * h2, x1 = x0 + bw, x2 = x1 + m * h, x3 = x2 + B, x4 = x3 + m * h, x5 = x4 + bw, x6 = x5 + u * h2;
    return {{0, h + h2}, {x0, h}, {x1, h}, {x2, 0}, {x3, 0}, {x4, h}, {x5, h}, {x6, h + h2}};
}

double SectionHeight(const LateralPlan& p) { return p.bankHeight + (p.section == LatSection::Compound ? p.upperHeight : 0.0); }

std::vector<double> SeriesOf(fixture::Dice& dice, LatInflow shape, double peak, int pitch)
{
    const double riseMin = dice.real(60, 240), fallMin = dice.real(120, 480);
    // At least two steps each way keep a flow between zero and the peak on both limbs. A rise of
    // 100 min at a pitch of 30 becomes 3 steps.
    const int rise = std::max(2, static_cast<int>(std::lround(riseMin / pitch)));
    const int fall = std::max(2, static_cast<int>(std::lround(fallMin / pitch)));
    const double second = dice.real(0.4, 0.8);
    const int gap = std::max(1, rise / 2);
    std::vector<double> q;
    // The extra 1 counts row 0. With rise 4, fall 6 and gap 2 a single wave takes 11 rows and two
    // peaks take 17, the second peak falling on row 10.
    const int count = rise + fall + 1 + (shape == LatInflow::TwoPeaks ? rise + gap : 0);
    auto triangle = [&](int i) {
        // The second wave is asked for rows before its own start and the first for rows after its
        // end; both must read as 0.
        if (i < 0) return 0.0;
        if (i <= rise) return static_cast<double>(i) / rise;
        return std::max(0.0, 1.0 - static_cast<double>(i - rise) / fall);
    };
    for (int i = 0; i < count; ++i) {
        double v = 0;
        switch (shape) {
        case LatInflow::Triangle: v = triangle(i); break;
        case LatInflow::Smooth: {
            const double t = triangle(i);
            // The squared sine flattens the foot and the crest of the triangle: 0.25 becomes
            // 0.146, while 0.5 and 1 stay as they are.
            v = std::pow(std::sin(std::numbers::pi / 2 * t), 2);
            break;
        }
        // Takes the higher of the two waves, not their sum. As second is below 1, the largest flow
        // stays the first peak.
        case LatInflow::TwoPeaks: v = std::max(triangle(i), second * triangle(i - rise - gap)); break;
        case LatInflow::Rain: break;
        }
        q.push_back(std::round(peak * v * 1000) / 1000);
    }
    q.front() = 0;
    q.push_back(0);  // the series ends with no flow
    return q;
}

}  // namespace

// SectionPoints and SectionHeight read the bank, berm and slope fields of the plan, so those must
// be set before each call here. Some draws are made only on one branch, so two seeds can use
// different numbers of draws.
LateralPlan DrawLateral(uint64_t seed)
{
    fixture::Dice dice(seed);
    LateralPlan p;
    p.seed = seed;
    p.deltaT = kPitches[dice.whole(0, 3)];
    p.arrival = kArrivals[dice.whole(0, 2)];
    if (p.arrival % static_cast<int>(p.deltaT) != 0) p.arrival = 10 * static_cast<int>(p.deltaT);
    p.routing = dice.chance(0.5) ? kRoutingTable : kRoutingDirect;
    p.width = dice.chance(0.5) ? LatWidth::Irregular : LatWidth::Constant;
    const int kind = dice.whole(0, 2);
    p.section = kind == 0 ? LatSection::Single : kind == 1 ? LatSection::Compound : LatSection::Coordinates;
    p.pondSide = dice.chance(0.5) ? kPondSideRight : kPondSideLeft;
    p.bedLevel = Rounded(dice.real(5, 200), 0.01);
    // Drawn evenly in the logarithm, so half the slopes fall below 1225, the geometric mean of 300
    // and 5000. The value is r of 1/r: larger is flatter. The peak below is drawn the same way.
    p.bedSlope = Rounded(std::exp(dice.real(std::log(300.0), std::log(5000.0))), 10);
    p.roughness = Rounded(dice.real(0.02, 0.045), 0.001);
    p.sideSlope = dice.chance(0.2) ? 0.0f : Rounded(dice.real(0.3, 2.0), 0.1);
    p.trackPitch = kTrackPitches[dice.whole(0, 3)];
    p.startEntered = dice.chance(0.3);
    // The cast relies on LatInflow having four enumerators numbered from 0.
    p.inflow = static_cast<LatInflow>(dice.whole(0, 3));
    p.peak = Rounded(std::exp(dice.real(std::log(3.0), std::log(80.0))), 0.01);
    p.weirLength = Rounded(dice.real(10, 80), 0.5);
    const float B1 = Rounded(dice.real(2, 15), 0.1);
    const bool uniform = dice.chance(0.4);
    // With uniform set, B2 must equal B1 exactly, as crestAbovePeak later rests on a reach of
    // constant width.
    const float B2 = uniform ? B1 : Rounded(B1 * dice.real(0.6, 1.3), 0.1);

    // the low channel's banks and, for a compound section, its upper part, sized on the peak's
    // normal depth in a deep section of the first width
    p.bankHeight = 100;
    // With no upper height yet and the berms 100 m up, a compound plan is first measured as its
    // low channel alone.
    p.upperHeight = 0;
    Points deep = SectionPoints(p, B1);
    double yn = NormalDepth(deep, p.peak, p.roughness, 1.0 / p.bedSlope);
    // A flatter bed runs deeper and slower, which lowers the Froude number. A slope of 1/300 goes
    // to 1/450 and then 1/680, and the depth is worked out anew each time because the test needs
    // it. The count of 40 bounds the loop.
    for (int i = 0; i < 40 && Froude(deep, yn, p.peak) > kFroudeMax; ++i) {
        p.bedSlope = Rounded(p.bedSlope * 1.5, 10);
        yn = NormalDepth(deep, p.peak, p.roughness, 1.0 / p.bedSlope);
    }
    if (p.section == LatSection::Compound) {
        // The bank is a share of the low channel's depth, so that the peak rises over the berms.
        p.bankHeight = Rounded(yn * dice.real(0.4, 0.8), 0.01);
        p.bermWidth = Rounded(dice.real(1, 8), 0.1);
        p.upperSlope = Rounded(dice.real(0.5, 2.0), 0.1);
        p.upperHeight = 100;
        // The berms change the area and the top width, so depth and Froude number are worked out
        // again on the full compound section. The bank height stays as drawn while the bed is
        // flattened further.
        deep = SectionPoints(p, B1);
        yn = NormalDepth(deep, p.peak, p.roughness, 1.0 / p.bedSlope);
        for (int i = 0; i < 40 && Froude(deep, yn, p.peak) > kFroudeMax; ++i) {
            p.bedSlope = Rounded(p.bedSlope * 1.5, 10);
            yn = NormalDepth(deep, p.peak, p.roughness, 1.0 / p.bedSlope);
        }
        // Leaves room above the peak for larger floods. A depth of 3 m over a 2 m bank gives an
        // upper part of 1 * 1.6 + 1 = 2.6 m.
        p.upperHeight = Rounded(std::max(yn - p.bankHeight, 0.0) * 1.6 + 1.0, 0.01);
    } else {
        p.bankHeight = Rounded(yn * 1.6 + 1.0, 0.01);
    }
    // The depth that goes with the final slope and section; the crest below is set as a share of
    // it.
    p.normalDepth = yn;

    // the crest: most near the peak's level, some above it (a uniform reach among them takes
    // nothing), none above the banks
    const bool above = dice.chance(0.2);
    p.crestShare = above ? dice.real(1.05, 1.4) : dice.real(0.35, 0.97);
    const double height = SectionHeight(p);
    // The crest stays 0.2 m below the top of the banks, whatever the share.
    double crestHeight = std::min(p.crestShare * yn, height - 0.2);
    // A share alone can leave a shallow flood almost no margin: at yn = 1 a share of 1.05 gives
    // 1.05 m, which is lifted here to 1.15 m.
    if (above) crestHeight = std::max(crestHeight, std::min(yn + kAboveMargin, height - 0.2));
    p.ownSlope = dice.chance(0.25);
    // Drawn even when the weir follows the bed, so ownSlope does not shift the later draws.
    // FillChannel writes it only for a weir with its own slope.
    p.weirSlope = Rounded(p.bedSlope * dice.real(0.5, 2.0), 10);
    p.coefCase = static_cast<int16_t>(dice.whole(1, 4));
    p.faceM1 = 1;
    p.faceN1 = static_cast<float>(dice.whole(1, 5));
    p.faceM2 = 1;
    p.faceN2 = static_cast<float>(dice.whole(1, 5));
    p.crestLength = Rounded(dice.real(0.5, 3), 0.1);
    p.velocityHead = dice.chance(0.5) ? 1.0f : 1.1f;

    // the sections
    double offset = 0;
    if (p.width == LatWidth::Irregular) {
        // An irregular reach starts 2 to 30 m below the weir. A constant one starts at the weir's
        // downstream end, where the offset stays 0.
        offset = Rounded(dice.real(2, 30), 0.5);
        p.sections.push_back({0, Rounded(B1 * dice.real(0.9, 1.2), 0.1)});
        const int mids = dice.whole(0, 3);
        p.sections.push_back({offset, B1});
        // Spreads the middle sections evenly along the weir, with widths between B1 and B2 varied
        // by up to a tenth. An offset of 10, a weir of 40 m and three middles give distances 20,
        // 30 and 40.
        for (int j = 1; j <= mids; ++j) {
            const double share = static_cast<double>(j) / (mids + 1);
            p.sections.push_back({Rounded(offset + p.weirLength * share, 0.1),
                                  Rounded((B1 + (B2 - B1) * share) * dice.real(0.9, 1.1), 0.1)});
        }
    } else {
        p.sections.push_back({0, B1});
    }
    // Sections must be added in order of distance with the upstream end last, since FillChannel
    // and ChokesAt take the last one for it.
    p.sections.push_back({offset + p.weirLength, B2});
    // the bed rises upstream to the weir's downstream end
    p.crest = Rounded(p.bedLevel + offset / p.bedSlope + crestHeight, 0.001);
    // a crest above the peak in a reach whose water surface is uniform takes nothing
    p.crestAbovePeak = above && uniform && p.width == LatWidth::Constant && !p.ownSlope && !p.startEntered &&
                       crestHeight >= yn + kAboveMargin;

    if (p.startEntered) {
        // Uses the start section's own width, which in an irregular reach can differ from B1.
        const Points s1 = SectionPoints(p, p.sections.front().B);
        const double slope = 1.0 / p.bedSlope;
        for (int j = 0; j < kStartRows; ++j) {
            // Equal steps from the bed to the top of the banks: a height of 4.4 m gives rows 0.4 m
            // apart.
            const double y = height * j / (kStartRows - 1);
            // the screen asks every flow above the one before: kept a digit above it where the
            // rounding would leave two alike
            const double q = j == 0 ? 0.0 : std::round(Manning(s1, y, p.roughness, slope) * 1000) / 1000;
            p.startTable.push_back({Rounded(p.bedLevel + y, 0.001), j == 0 ? q : std::max(q, p.startTable.back().second + 0.001)});
        }
    }

    // the inflow
    int pitch = p.arrival;
    if (p.inflow == LatInflow::Rain) {
        p.coefficient = Rounded(dice.real(0.5, 0.9), 0.01);
        pitch = p.arrival;
    } else {
        p.flows = SeriesOf(dice, p.inflow, p.peak, pitch);
    }
    double floodVolume = 0;
    // Each flow is held for one pitch, so 20 m3/s at a pitch of 10 min adds 12000 m3.
    for (double q : p.flows) floodVolume += q * pitch * kSecondsPerMinute;
    // With rain the flows are empty and the sum is 0, so a triangle stands in: a peak of 20 m3/s
    // gives 108000 m3.
    if (p.inflow == LatInflow::Rain) floodVolume = p.peak * 3 * 3600 / 2;  // about a three-hour flood

    // the pond: floored below the crest, its table above the channel's peak level (the highest a
    // pond without outlets may rise) and the spillway's head
    p.outlets = dice.chance(0.7);
    p.pondFloor = Rounded(p.crest - dice.real(0.3, 2.5), 0.01);
    // Two rows are the least FillLevels can take, as it divides by rows - 1.
    p.levelRows = dice.whole(2, 6);
    p.areaGrowth = dice.chance(0.4) ? 0.0 : Rounded(dice.real(0.0, 0.3), 0.01);
    p.circular = dice.chance(0.3);
    p.orifice = Rounded(dice.real(0.2, 1.2), 0.05);
    p.spillwayWeir = dice.chance(0.7);
    p.spillWidth = Rounded(dice.real(2, 10), 0.5);
    p.riverInfluence = dice.chance(0.3);
    const double channelTop = p.bedLevel + (offset + p.weirLength) / p.bedSlope + height;
    // The floor lies about 0.3 m or more below the crest, and the crest at least 0.2 m below the
    // channel top, so the lower bound stays under the upper one as std::clamp requires.
    p.hwl = Rounded(std::clamp(p.crest + dice.real(-0.3, 1.0), p.pondFloor + 0.3, channelTop), 0.01);
    // Solves Q = C B h^1.5 for h, the head at which the spillway alone passes the peak. A peak of
    // 18 m3/s over 10 m gives 1 m.
    const double spillHead = std::pow(p.peak / (kWeirC * p.spillWidth), 2.0 / 3.0);
    // The highest of three needs decides. Without outlets the third is 0 and drops out.
    p.pondTop = Rounded(std::max({channelTop + 0.5, p.crest + 1.0, p.outlets ? p.hwl + spillHead + 0.5 : 0.0}), 0.1);
    const double depth = p.pondTop - p.pondFloor;
    const double volume = floodVolume * std::exp(dice.real(std::log(0.02), std::log(0.6)));
    // Inverts volume = area * depth * (1 + growth * depth / 2), the content of a pond whose area
    // grows linearly. 12000 m3 in 4 m with a growth of 0.1 needs 12000 / 4 / 1.2 = 2500 m2. The
    // limits can move the pond away from the drawn share of the flood.
    p.pondArea = Rounded(std::clamp(volume / depth / (1 + p.areaGrowth * depth / 2), 200.0, 1e6), 1);
    return p;
}

namespace {

// The mode, folder, options and job state are set before the read. On failure the model keeps
// these changes, so a caller should not go on using it as a filled project.
bool ReadTemplate(Model& m, const std::string& file, const std::string& dataFolder, std::string& why)
{
    m.ProductMode = kProductLateral;
    m.DataFolder = dataFolder;
    // An existing folder is accepted. A folder that cannot be made throws a filesystem error and
    // does not come back through why.
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    OptionDefaults(m);
    m.JobKind = kJobProject;
    m.CurStage = 1;
    m.CurPond = 1;
    m.InputOrigin = 1;
    m.ReadStatus = kReadStatusOk;
    OptionSetZero(m);
    OptionNewSet(m, kOptionAfterStartup);
    // No answers are scripted, so a yes-or-no question from the reader gets No and the run does
    // not wait for a user.
    ScriptedPrompt quiet;
    std::string path = std::string(KELVO_TESTS_DIR) + file;
    if (ProjectRead(m, path, kReadModeFull, quiet) != ReadOutcome::Read) {
        why = "the saved pond " + path + " was not read";
        return false;
    }
    return true;
}

void FillLevels(Model& m, const LateralPlan& p)
{
    const int st = 1, pd = 1, rows = p.levelRows;
    m.HvInputMode(st, pd) = kHvLevelArea;
    // Room is asked for one row more than the plan has, matching the stored row count below; the
    // loop writes rows 1 to rows only.
    m.HvEntH.growLast(rows + 1);
    m.HvEntA.growLast(rows + 1);
    m.HvEntV.growLast(rows + 1);
    m.HvUsedH.growLast(rows + 1);
    m.HvUsedA.growLast(rows + 1);
    m.HvUsedV.growLast(rows + 1);
    m.HvEntRowCount(st, pd) = static_cast<int16_t>(rows);
    m.HvUsedRowCount(st, pd) = static_cast<int16_t>(rows);
    m.HvStoredRowCount(st, pd) = static_cast<int16_t>(rows + 1);
    // Starting from the floor's level and area makes the first row add no volume beyond rounding.
    double v = 0, lastH = p.pondFloor, lastA = p.pondArea;
    for (int r = 1; r <= rows; ++r) {
        // Levels are evenly spaced and rounded to the centimetre: 99 to 103 m in 5 rows gives 99,
        // 100, 101, 102 and 103.
        const double h = std::round((p.pondFloor + (p.pondTop - p.pondFloor) * (r - 1) / (rows - 1)) * 100) / 100;
        // Worked out from the rounded level, so that each row's area belongs to the level written
        // beside it.
        const double a = std::round(p.pondArea * (1 + p.areaGrowth * (h - p.pondFloor)));
        // Mean of the two areas times the step: 2000 and 2200 m2 one metre apart add 2100 m3.
        v += (h - lastH) * (a + lastA) / 2;
        m.HvEntH(st, pd, r) = m.HvUsedH(st, pd, r) = h;
        m.HvEntA(st, pd, r) = m.HvUsedA(st, pd, r) = a;
        m.HvEntV(st, pd, r) = m.HvUsedV(st, pd, r) = v;
        lastH = h;
        lastA = a;
    }
    m.SedimentLevel(st, pd) = p.pondFloor;
}

// Sets both coefficients whatever the kind, so an opening and a weir can share this one path.
void SetOutlet(Model& m, int k, int16_t kind, float bl, float dl, const char* name)
{
    m.OutletShape(1, 1, k, 1) = kind;
    m.OutletBL(1, 1, k, 1) = bl;
    m.OutletDL(1, 1, k, 1) = dl;
    m.OutletC1(1, 1, k, 1) = kOrificeC;
    m.OutletC2(1, 1, k, 1) = kWeirC;
    m.OutletName(1, 1, k, 1) = name;
}

void FillOutlets(Model& m, const LateralPlan& p)
{
    const int st = 1, pd = 1;
    // The outlet rows below are filled in either case; this code alone says that the pond has
    // none.
    m.LatOutletPresent(st, pd) = p.outlets ? kYesCode : kNoCode;
    m.LatRiverInfluence(st, pd) = p.riverInfluence ? kYesCode : kNoCode;
    m.OutletSill(st, pd, 1) = p.pondFloor;
    // The spillway's sill and the pond's high water level come from the same value and must stay
    // equal.
    m.OutletSill(st, pd, kSpillwaySlot) = p.hwl;
    m.PondHWL(st, pd) = p.hwl;
    // One drawn size serves as both width and height of a square opening, or as the diameter of a
    // round one.
    SetOutlet(m, 1, p.circular ? kOutletCircOrifice : kOutletRectOrifice, p.orifice, p.orifice, "ｵﾘﾌｨｽ");
    if (p.spillwayWeir) SetOutlet(m, kSpillwaySlot, kOutletRectWeir, p.spillWidth, 0.5f, "余水吐");
    else SetOutlet(m, kSpillwaySlot, kOutletRectOrifice, p.spillWidth, 0.5f, "余水吐");
}

void FillChannel(Model& m, const LateralPlan& p)
{
    const int st = 1, pd = 1;
    m.PondSide = p.pondSide;
    m.LatWeirCount(st, pd) = 1;
    m.WeirCrest(st, pd) = p.crest;
    m.WeirWidth(st, pd) = p.weirLength;
    m.WeirCoefCase(st, pd) = p.coefCase;
    m.WeirM1(st, pd) = p.faceM1;
    m.WeirN1(st, pd) = p.faceN1;
    m.WeirM2(st, pd) = p.faceM2;
    m.WeirN2(st, pd) = p.faceN2;
    m.WeirCrestLength(st, pd) = p.coefCase == kWeirCoefCaseRectangular ? 0.0f : p.crestLength;
    m.WeirSlopeMode(st, pd) = p.ownSlope ? kWeirSlopeModeOwn : 1;
    m.WeirSlope(st, pd) = p.ownSlope ? p.weirSlope : 0.0f;
    m.GatePresent(st, pd) = 2;
    m.WeirVelocityHeadFactor(st, pd) = p.velocityHead;
    m.WeirFroude(st, pd) = 1.0f;
    m.TrackPitch(st, pd) = p.trackPitch;
    m.RiverBedLevel(st, pd) = p.bedLevel;
    m.StartSectionHWL(st, pd) = p.bedLevel + SectionHeight(p) - 0.1;
    m.StartTableMode(st, pd) = p.startEntered ? kStartTableEntered : kStartTableComputed;
    // For a computed table the vector is empty, so the count is 0 and the loop below writes
    // nothing.
    m.StartTableRowCount(st, pd, 1) = static_cast<float>(p.startTable.size());
    for (std::size_t j = 0; j < p.startTable.size(); ++j) {
        // The model's rows count from 1 and the plan's vector from 0.
        m.StartTableLevel(st, pd, 1, static_cast<int>(j) + 1) = p.startTable[j].first;
        m.StartTableFlow(st, pd, 1, static_cast<int>(j) + 1) = p.startTable[j].second;
    }
    m.GateTableRowCount(st, pd, 1) = 0;
    m.WidthChangeRule(st, pd, 1) = p.width == LatWidth::Irregular ? 2.0f : 1.0f;
    m.SectionDataKind(st, pd, 1) = kSectionKindDimensions;
    const bool points = p.section == LatSection::Coordinates;
    m.ChanSectionInputMode(st, pd, 1) = points ? kSectionInputCoordinates : kSectionInputDimensions;
    const int count = static_cast<int>(p.sections.size());
    m.ChannelSectionCount(st, pd, 1) = static_cast<float>(count);
    // Distance of the weir's lower end. Sections at 0, 10, 30 and 50 with a 40 m weir give 10, the
    // second section; a constant reach gives 0, the first.
    const double weirDown = p.sections.back().distance - p.weirLength;
    for (int k = 1; k <= count; ++k) {
        const LatSectionPlan& s = p.sections[static_cast<std::size_t>(k - 1)];
        const bool down = std::abs(s.distance - weirDown) < 1e-9;
        // The test for the weir's lower end comes first because in a constant reach that section
        // is also number 1 and would otherwise be named as the one downstream.
        m.ChannelSectionName(st, pd, 1, k) = down ? "越流堰下流端" : k == count ? "越流堰上流端" : k == 1 ? "下流断面" : "No" + std::to_string(k);
        m.ChannelSectionDistance(st, pd, 1, k) = s.distance;
        m.ChannelSectionSlope(st, pd, 1, k) = p.bedSlope;
        m.SectionWeirSlope(st, pd, 1, k) = p.ownSlope ? p.weirSlope : p.bedSlope;
        m.ChannelSectionRoughness(st, pd, 1, k) = p.roughness;
        const int16_t shape = points ? kSectionShapeCoordinates
                              : p.section == LatSection::Compound ? kSectionShapeCompound
                                                                  : kSectionShapeSingle;
        m.ChannelSectionShape(st, pd, 1, k) = shape;
        const float H = p.bankHeight, D = p.sideSlope;
        // Sections entered by points get zero dimensions here, and those entered by dimensions get
        // a point count of 0 below, so only one description holds values.
        m.ChannelSectionB(st, pd, 1, k) = points ? 0.0f : s.B;
        m.ChannelSectionHL(st, pd, 1, k) = m.ChannelSectionHR(st, pd, 1, k) = points ? 0.0f : H;
        m.ChannelSectionDL(st, pd, 1, k) = m.ChannelSectionDR(st, pd, 1, k) = points ? 0.0f : D;
        const bool compound = shape == kSectionShapeCompound;
        m.ChannelSectionBL(st, pd, 1, k) = m.ChannelSectionBR(st, pd, 1, k) = compound ? p.bermWidth : 0.0f;
        m.ChannelSectionUL(st, pd, 1, k) = m.ChannelSectionUR(st, pd, 1, k) = compound ? p.upperSlope : 0.0f;
        m.ChannelSectionHUL(st, pd, 1, k) = m.ChannelSectionHUR(st, pd, 1, k) = compound ? p.upperHeight : 0.0f;
        if (points) {
            const Points pts = SectionPoints(p, s.B);
            // The points are drawn with the bed at 0, so each section is lifted to its own bed: 20
            // m up a slope of 1/1000 adds 0.02 m.
            const float bed = static_cast<float>(p.bedLevel + s.distance / p.bedSlope);
            m.LatSectionPointCount(st, pd, 1, k) = static_cast<float>(pts.size());
            for (std::size_t j = 0; j < pts.size(); ++j) {
                m.LatSectionX(st, pd, 1, k, static_cast<int>(j) + 1) = Rounded(pts[j].first, 0.001);
                m.LatSectionY(st, pd, 1, k, static_cast<int>(j) + 1) = Rounded(bed + pts[j].second, 0.001);
            }
        } else {
            m.LatSectionPointCount(st, pd, 1, k) = 0;
        }
    }
}

// The scale acts on the values written, not on the plan, so one plan can fill several models with
// different floods.
void FillInflow(Model& m, const LateralPlan& p, double scale)
{
    const int st = 1, pd = 1;
    m.DeltaT = p.deltaT;
    m.ArrivalTime(st, pd) = static_cast<float>(p.arrival);
    if (p.inflow == LatInflow::Rain) {
        m.InflowMethod(st, pd) = kInflowFromRain;
        // the basin whose rational peak under the saved pond's intensity formula is the drawn peak
        const double t = p.arrival, n = m.FormulaNSynth(st, pd) / std::max(m.FormulaMSynth(st, pd), 1.0f);
        const double intensity = m.FormulaAAdopted(st, pd) / (std::pow(t, n) + m.FormulaBAdopted(st, pd));  // mm/hr
        // The rational formula solved for the area: a peak of 20 m3/s, a coefficient of 0.8 and 90
        // mm/hr give 20 * 360 / 72 = 100 ha.
        const double basin = p.peak * kRationalUnits / (p.coefficient * intensity);
        const double ha = std::round(basin * scale * 100) / 100;
        // Row 1 holds the whole basin, so the total and the direct zone take the same area and
        // coefficient.
        m.BasinRowArea(st, pd, 1) = ha;
        m.AreaTotal(st, pd) = ha;
        m.AreaDirectZone(st, pd) = ha;
        m.BasinRowCoef(st, pd, 1) = m.CoefTotal(st, pd) = m.CoefDirectZone(st, pd) = p.coefficient;
        return;
    }
    m.InflowMethod(st, pd) = kInflowSeries;
    const int count = static_cast<int>(p.flows.size());
    // Asks for no less than the present upper bound, so a short series does not request a smaller
    // table.
    m.InflowFlows.growLast(std::max(count, m.InflowFlows.ubound(3)));
    for (int j = 1; j <= count; ++j)
        m.InflowFlows(st, pd, j) = std::round(p.flows[static_cast<std::size_t>(j - 1)] * scale * 1000) / 1000;
    m.InflowCount(st, pd) = static_cast<int16_t>(count);
    // The series was drawn with the arrival time as its pitch, so both fields get the same number.
    m.InflowPitch(st, pd) = static_cast<int16_t>(p.arrival);
}

}  // namespace

bool FillLateral(Model& m, const LateralPlan& p, const std::string& dataFolder, double floodScale, std::string& why)
{
    // The read has to come before the fills, which overwrite parts of what it loaded. The rain
    // template is also the source of the intensity formula FillInflow uses.
    if (!ReadTemplate(m, p.inflow == LatInflow::Rain ? kRainTemplate : kSeriesTemplate, dataFolder, why)) return false;
    const int needed = static_cast<int>(p.sections.size());
    // Checked before FillChannel writes by section number. An irregular plan can have 6 sections:
    // the start, the weir's two ends and up to three between. On failure the model holds the saved
    // pond, not the plan.
    if (m.ChannelSectionDistance.ubound(4) < needed) {
        why = "the section tables hold fewer sections than the plan";
        return false;
    }
    FillChannel(m, p);
    FillLevels(m, p);
    FillOutlets(m, p);
    FillInflow(m, p, floodScale);
    // what the reader derives after reading a pond
    OutletRoutingCopy(m, 1, 1);
    LevelExtraRows(m, 1, 1, kReadModeFull);
    m.JobKind = kJobProject;
    m.CurStage = 1;
    m.CurPond = 1;
    return true;
}

namespace {

// The specific energy (m) of discharge q at depth y of a section, velocity-head factor alpha.
double SpecificEnergy(const Points& pts, double y, double q, double alpha)
{
    const Wet w = WetAt(pts, y);
    // A dry section counts as infinitely costly, so the search for the least energy moves away
    // from it and nothing is divided by zero.
    if (w.A <= 0) return std::numeric_limits<double>::infinity();
    return y + alpha * q * q / (2 * kGravity * w.A * w.A);
}

// The critical depth of discharge q: the depth of least specific energy (ternary search, the
// energy falling to it from the bed and rising above it).
double CriticalDepth(const Points& pts, double q, double alpha, double height)
{
    // Starts just above the bed to keep the area above zero, and looks no higher than the top of
    // the banks.
    double lo = 1e-9, hi = height;
    for (int i = 0; i < 200; ++i) {
        const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        // The third next to the costlier point cannot hold the minimum and is dropped. After 200
        // rounds the interval is narrower than a double can resolve.
        if (SpecificEnergy(pts, a, q, alpha) > SpecificEnergy(pts, b, q, alpha)) lo = a;
        else hi = b;
    }
    return (lo + hi) / 2;
}

// The friction slope of discharge q at depth y (Manning).
double FrictionSlope(const Points& pts, double y, double q, double n)
{
    const Wet w = WetAt(pts, y);
    if (w.A <= 0 || w.P <= 0) return 0;
    // Manning's formula without the slope. Dividing q by it and squaring gives the slope back, so
    // at normal depth the result equals the bed slope.
    const double conveyance = w.A * std::pow(w.A / w.P, 2.0 / 3.0) / n;
    return q * q / (conveyance * conveyance);
}

}  // namespace

bool ChokesAt(const LateralPlan& p, double q)
{
    // Written as a negation so that a NaN discharge is turned away as well.
    if (!(q > 0) || p.sections.empty()) return false;
    const double alpha = p.velocityHead, height = SectionHeight(p), slope = 1.0 / p.bedSlope;
    const Points start = SectionPoints(p, p.sections.front().B);
    double depth = NormalDepth(start, q, p.roughness, slope);
    if (p.startEntered && p.startTable.size() >= 2) {
        // A negative depth means no row found yet and also ends the loop at the first match. Each
        // entered flow is above the one before, so the division is not by zero. Rows of 100.4 m at
        // 5 and 100.8 m at 15 m3/s give level 100.6 for q = 10, a depth of 0.6 m over a bed at
        // 100.
        depth = -1;
        for (std::size_t j = 1; j < p.startTable.size() && depth < 0; ++j) {
            const auto [h0, q0] = p.startTable[j - 1];
            const auto [h1, q1] = p.startTable[j];
            if (q <= q1) depth = h0 + (h1 - h0) * (q - q0) / (q1 - q0) - p.bedLevel;
        }
        if (depth <= 0) return false;  // beyond the table, or at its bed: not this reason
    }
    const double held = SpecificEnergy(start, depth, q, alpha);
    // Starting from the bed slope keeps steepest - slope from going negative.
    double steepest = slope;
    for (const LatSectionPlan& s : p.sections) {
        const Points pts = SectionPoints(p, s.B);
        steepest = std::max(steepest, FrictionSlope(pts, CriticalDepth(pts, q, alpha, height), q, p.roughness));
    }
    // The weir's upstream end, where the flow is still all of q.
    const LatSectionPlan& up = p.sections.back();
    const Points pts = SectionPoints(p, up.B);
    const double ec = SpecificEnergy(pts, CriticalDepth(pts, q, alpha, height), q, alpha);
    // Energies are measured from the local bed, so going upstream friction adds and the bed's rise
    // takes away. With 1.5 m held, 50 m of reach and slopes of 0.004 and 0.001 the bound is 1.65
    // m; a critical energy of 1.7 m then means choking.
    if (held + up.distance * (steepest - slope) < ec) return true;
    return false;
}

std::string DescribeLateral(const LateralPlan& p)
{
    // These names are indexed by the enum values, so their order must follow the enumerators and a
    // new enumerator needs its own entry.
    static const char* widths[] = {"constant", "irregular"};
    static const char* sections[] = {"single", "compound", "coordinates"};
    static const char* inflows[] = {"triangle", "smooth", "two peaks", "rain"};
    std::ostringstream s;
    // Takes the first and last section, so the plan must have at least one.
    s << "lateral seed " << p.seed << ": dt " << p.deltaT << " min, " << (p.routing == kRoutingTable ? "table" : "direct")
      << ", " << widths[static_cast<int>(p.width)] << " " << sections[static_cast<int>(p.section)] << " x"
      << p.sections.size() << ", B " << p.sections.front().B << ".." << p.sections.back().B << " m, slope 1/" << p.bedSlope
      << ", n " << p.roughness << ", pitch " << p.trackPitch << " m" << (p.startEntered ? ", start table entered" : "")
      << "; weir " << p.weirLength << " m crest " << p.crest << " (" << p.crestShare << " of yn " << p.normalDepth << ")"
      << (p.crestAbovePeak ? " above the peak" : "") << ", case " << p.coefCase << (p.ownSlope ? ", own slope" : "")
      << "; pond " << p.pondFloor << ".." << p.pondTop << " m, " << p.pondArea << " m2 +" << p.areaGrowth << "/m, "
      << p.levelRows << " rows, " << (p.outlets ? "outlets" : "no outlets");
    if (p.outlets)
        s << " (" << (p.circular ? "circular " : "square ") << p.orifice << ", spillway " << (p.spillwayWeir ? "weir " : "opening ")
          << p.spillWidth << " at " << p.hwl << (p.riverInfluence ? ", river influence" : "") << ")";
    s << "; inflow " << inflows[static_cast<int>(p.inflow)] << " peak " << p.peak << " m3/s, t " << p.arrival << " min\n";
    return s.str();
}

}  // namespace kelvo::generated
