// The irregular reach (sections entered one by one, "不規則"): the set-up divides every interval
// between two entered sections at the tracking pitch, so that the water surface is tracked along
// the weir in short steps whatever sections the user entered. The division itself (distances,
// interpolated sections, the entered sections' levels kept, the pitch where the sections would not
// fit), the saved fixtures against the independent calculation tracked at a fine pitch
// (lateralreference.h) and, where the pond's outlets act on the pond, against the same pond
// re-entered with a section every 0.5 m; the overflow converging as the pitch falls; the pond file
// keeping its sections as entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/calcbudget.h"
#include "core/calc/network.h"
#include "core/files/lateralblockparts.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/routing/lateralreach.h"
#include "core/routing/lateralsetup.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/routing/lateral_fixture.h"
#include "tests/routing/lateralreference.h"

namespace kelvo {
namespace {

using reference::Channel;
using reference::SideWeir;
using reference::WeirLaw;

// ---- the division ----------------------------------------------------------------------------

// Every interval in pieces of the pitch, the last one the remainder (Int(interval / pitch + 0.99));
// no pitch given: 2 m; a pitch whose sections would not fit doubles until they do; sections that
// do not fit even one piece an interval stay as entered.
TEST(LateralIrregularReach, DivisionCountsPiecesOfEveryInterval)
{
    struct Case {
        const char* name;
        std::vector<double> distances;
        float trackPitch;
        int capacity;
        float pitch;
        std::vector<int> pieces;
        int sections;
    };
    const Case cases[] = {
        {"the fixture at its default pitch", {0, 10, 30}, 0, 200, 2, {5, 10}, 16},
        {"a pitch that leaves remainders", {0, 10, 30}, 3, 200, 3, {4, 7}, 12},
        {"a remainder within 1 % of the pitch is no piece", {0, 10.01, 30}, 2, 200, 2, {5, 10}, 16},
        {"sections closer than the pitch", {0, 0.5, 1.0, 20}, 2, 200, 2, {1, 1, 10}, 13},
        {"a negative pitch takes the default", {0, 10, 30}, -1, 200, 2, {5, 10}, 16},
        {"too many sections: the pitch doubles", {0, 100, 500}, 2, 200, 4, {25, 100}, 126},
        {"more entered sections than fit", {0, 1, 2, 3}, 2, 3, 2, {1, 1, 1}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lateral::IrregularDivision d = lateral::DivideIrregularReach(c.distances, c.trackPitch, c.capacity);
        EXPECT_EQ(d.pitch, c.pitch);
        EXPECT_EQ(d.pieces, c.pieces);
        EXPECT_EQ(d.sections, c.sections);
    }
}

// A pond of the routing fixture entered irregularly: sections at 0 (the start section), 10 (the
// weir's downstream end), 20 and 30 m, the bottom 5 m up to the weir and 4 m and 3 m above it,
// the bed and the crest rising 1/1000 but 1/250 between the last two; divided at 2.5 m by the
// set-up.
fixture::LateralPond IrregularPond(bool coordinates)
{
    fixture::LateralPond d;
    d.startOffset = 10;
    d.pitch = 10;
    d.width1 = 5;
    d.width2 = 3;
    d.coordinates = coordinates;
    return d;
}

struct SetUpReach {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    lateral::ReachRun run;
    bool ok = false;
};

// `change` applied to the entered pond before the set-up runs.
template <class F>
void RunSetUp(SetUpReach& s, bool coordinates, F&& change)
{
    Model& m = *s.model;
    fixture::BuildLateralPond(m, IrregularPond(coordinates));
    m.ChannelSectionSlope(1, 1, 1, 4) = 250;
    m.SectionWeirSlope(1, 1, 1, 4) = 250;
    m.TrackPitch(1, 1) = 2.5f;
    change(m);
    m.CurStage = 1;
    m.CurPond = 1;
    s.ok = lateral::LateralReachSetup(m, true, s.run);
}

// The calculation sections: the entered ones kept with their names and levels (the bed 100.02 m
// at 20 m and 100.06 m at 30 m, the crest 101.5 m at the weir's downstream end and 101.51 m and
// 101.55 m above it, as the entered sections give them), those between every 2.5 m without a name,
// their bottom interpolated (22.5 m: a quarter of the way from 4 m to 3 m) and their bed and
// crest rising at the slope of the interval they lie in.
TEST(LateralIrregularReach, SetUpDividesBetweenTheEnteredSections)
{
    SetUpReach s;
    RunSetUp(s, false, [](Model&) {});
    ASSERT_TRUE(s.ok);
    const Model& m = *s.model;
    ASSERT_EQ(m.CalcSectionCount(1, 1, 1), 13.0f);
    std::vector<double> distances;
    for (int k = 1; k <= 13; ++k) distances.push_back(m.CalcSectionDistance(1, 1, 1, k));
    EXPECT_EQ(distances, (std::vector<double>{0, 2.5, 5, 7.5, 10, 12.5, 15, 17.5, 20, 22.5, 25, 27.5, 30}));
    EXPECT_EQ(m.WeirDownPoint(1, 1), 5);
    EXPECT_EQ(m.CalcSectionName(1, 1, 1, 5), "越流堰下流端");
    EXPECT_EQ(m.CalcSectionName(1, 1, 1, 13), "越流堰上流端");
    EXPECT_EQ(m.CalcSectionName(1, 1, 1, 10), "");
    EXPECT_FLOAT_EQ(m.CalcSectionB(1, 1, 1, 3), 5.0f);
    EXPECT_FLOAT_EQ(m.CalcSectionB(1, 1, 1, 10), 3.75f);
    EXPECT_FLOAT_EQ(m.CalcSectionB(1, 1, 1, 12), 3.25f);
    EXPECT_FLOAT_EQ(m.CalcSectionSlope(1, 1, 1, 10), 250.0f);
    EXPECT_FLOAT_EQ(m.CalcSectionSlope(1, 1, 1, 8), 1000.0f);
    EXPECT_NEAR(m.PointBedLevel(1, 1, 1, 9), 100.02, 1e-4);
    EXPECT_NEAR(m.PointBedLevel(1, 1, 1, 10), 100.03, 1e-4);
    EXPECT_NEAR(m.PointBedLevel(1, 1, 1, 13), 100.06, 1e-4);
    EXPECT_EQ(m.PointCrestLevel(1, 1, 1, 4), lateral::kNoWeirCrest);
    EXPECT_FLOAT_EQ(m.PointCrestLevel(1, 1, 1, 5), 101.5f);
    EXPECT_NEAR(m.PointCrestLevel(1, 1, 1, 9), 101.51, 1e-5);
    EXPECT_NEAR(m.PointCrestLevel(1, 1, 1, 10), 101.52, 1e-5);
    EXPECT_NEAR(m.PointCrestLevel(1, 1, 1, 13), 101.55, 1e-5);
    for (int k = 2; k <= 13; ++k) EXPECT_FLOAT_EQ(m.PointDx(1, 1, 1, k), 2.5f) << k;
    // the entered sections stay as the user entered them
    EXPECT_EQ(m.ChannelSectionCount(1, 1, 1), 4.0f);
    EXPECT_FLOAT_EQ(m.ChannelSectionB(1, 1, 1, 3), 4.0f);
}

// Coordinate sections move their banks apart by the change of the bottom width (22.5 m: the 4 m
// bottom a quarter of the way to 3 m, each bank 0.125 m in); where two entered sections differ in
// shape, those between take the nearer one's.
TEST(LateralIrregularReach, SetUpMovesCoordinatesAndKeepsTheNearerShape)
{
    SetUpReach points;
    RunSetUp(points, true, [](Model&) {});
    ASSERT_TRUE(points.ok);
    const Model& c = *points.model;
    ASSERT_EQ(c.CalcSectionCount(1, 1, 1), 13.0f);
    ASSERT_EQ(c.ChannelSectionPointCount(1, 1, 1, 10), 4.0f);
    const float x[] = {0.125f, 0.125f, 3.875f, 3.875f};
    for (int j = 1; j <= 4; ++j) EXPECT_FLOAT_EQ(c.ChannelSectionX(1, 1, 1, 10, j), x[j - 1]) << j;
    EXPECT_FLOAT_EQ(c.ChannelSectionX(1, 1, 1, 13, 3), 3.0f);  // the entered section's own points

    SetUpReach shapes;
    RunSetUp(shapes, false, [](Model& m) {
        m.ChannelSectionShape(1, 1, 1, 4) = kSectionShapeCompound;
        m.ChannelSectionBL(1, 1, 1, 4) = 2;
    });
    ASSERT_TRUE(shapes.ok);
    const Model& s = *shapes.model;
    EXPECT_EQ(s.CalcSectionShape(1, 1, 1, 10), kSectionShapeSingle);
    EXPECT_FLOAT_EQ(s.CalcSectionB(1, 1, 1, 10), 4.0f);
    EXPECT_EQ(s.CalcSectionShape(1, 1, 1, 12), kSectionShapeCompound);
    EXPECT_FLOAT_EQ(s.CalcSectionB(1, 1, 1, 12), 3.0f);
    EXPECT_FLOAT_EQ(s.CalcSectionBL(1, 1, 1, 12), 2.0f);
}

// ---- the saved fixtures ----------------------------------------------------------------------

std::string Fixture(const char* file) { return std::string(KELVO_TEST_DATA) + "/lateral/" + file; }

// The reference's pond of the calculated lateral-overflow pond (1, 1) of `m`, read from the
// sections as the user entered them (not from the engine's calculation sections): their bottom
// widths at their distances, the banks, roughness and bed slope of the first, the weir the upstream
// `WeirWidth` metres of the reach; the pond's refined level-area table and the engine's channel
// inflow of every step. The reference crosses the weir in 200 steps (0.1 m on a 20 m weir).
struct ReferencePond {
    Channel channel;
    SideWeir weir;
    reference::Pond pond;
    std::vector<double> inflow;
    double dtSeconds = 0;
};

ReferencePond ReferenceOf(const Model& m)
{
    ReferencePond s;
    const int n = static_cast<int>(m.ChannelSectionCount(1, 1, 1));
    Channel& c = s.channel;
    c.roughness = m.ChannelSectionRoughness(1, 1, 1, 1);
    c.slope = 1.0 / m.ChannelSectionSlope(1, 1, 1, 1);
    c.bed = m.RiverBedLevel(1, 1);
    c.alpha = m.WeirVelocityHeadFactor(1, 1);
    // the weir's side is the right bank of the section as entered with the pond on side 1
    c.pondBank = m.PondSide == 1 ? m.ChannelSectionDR(1, 1, 1, 1) : m.ChannelSectionDL(1, 1, 1, 1);
    c.farBank = m.PondSide == 1 ? m.ChannelSectionDL(1, 1, 1, 1) : m.ChannelSectionDR(1, 1, 1, 1);
    const double first = m.ChannelSectionDistance(1, 1, 1, 1);
    for (int j = 1; j <= n; ++j) c.widths.push_back({m.ChannelSectionDistance(1, 1, 1, j) - first, m.ChannelSectionB(1, 1, 1, j)});
    c.width = c.widths.front().width;
    s.weir.length = m.WeirWidth(1, 1);
    s.weir.offset = c.widths.back().distance - s.weir.length;
    s.weir.crest = m.WeirCrest(1, 1);
    s.weir.law = WeirLaw::Case(m.WeirCoefCase(1, 1));
    for (int r = 1; r <= m.LevelTableRowCount(1, 1); ++r) s.pond.table.push_back({m.HvPitchH(1, 1, r), m.HvPitchA(1, 1, r)});
    for (int k = 1; k <= m.CaseStepCount(1, 1, 1); ++k) s.inflow.push_back(m.ChanInflowSeries(1, 1, k));
    s.dtSeconds = m.DeltaT * 60.0;
    return s;
}

struct Calculated {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    fixture::TempFolder folder;
};

void Calculate(Calculated& c, const std::string& path, int16_t routing)
{
    ASSERT_EQ(fixture::OpenAndCalculateLateralPond(*c.model, path, c.folder / "data", routing), std::vector<std::string>{});
    ASSERT_EQ(c.model->ReadStatus, kReadStatusOk);
}

// `m` calculated again as the main window calculates; what it told the user.
std::vector<std::string> Recalculate(Model& m)
{
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    std::vector<std::string> said;
    for (const auto& e : prompt.events) said.push_back(e.text);
    return said;
}

// The reach of pond (1, 1) entered again with a section every `pitch` metres, each as the entered
// section below it with the bottom width interpolated, the entered sections' names kept.
void ReEnterEvery(Model& m, double pitch)
{
    const int n = static_cast<int>(m.ChannelSectionCount(1, 1, 1));
    struct Entered {
        double distance;
        float B;
        std::string name;
    };
    std::vector<Entered> entered;
    for (int k = 1; k <= n; ++k)
        entered.push_back({m.ChannelSectionDistance(1, 1, 1, k), m.ChannelSectionB(1, 1, 1, k), m.ChannelSectionName(1, 1, 1, k)});
    const double d1 = entered.front().distance, reach = entered.back().distance - d1;
    const int count = static_cast<int>(std::lround(reach / pitch)) + 1;
    lateralblock::FitSectionTables(m, 1, count);
    const auto copy = [&m](int from, int to) {
        for (auto* t : {&m.ChannelSectionSlope, &m.ChannelSectionRoughness, &m.ChannelSectionHL, &m.ChannelSectionHR,
                        &m.ChannelSectionDL, &m.ChannelSectionDR, &m.SectionWeirSlope})
            (*t)(1, 1, 1, to) = (*t)(1, 1, 1, from);
        m.ChannelSectionShape(1, 1, 1, to) = m.ChannelSectionShape(1, 1, 1, from);
    };
    for (int k = count; k >= 1; --k) {
        const double x = d1 + (k - 1) * pitch;
        std::size_t j = 0;
        while (j + 2 < entered.size() && entered[j + 1].distance <= x) ++j;
        const Entered &a = entered[j], &b = entered[j + 1];
        copy(static_cast<int>(j) + 1, k);
        m.ChannelSectionDistance(1, 1, 1, k) = x;
        m.ChannelSectionB(1, 1, 1, k) = static_cast<float>(a.B + (b.B - a.B) * (x - a.distance) / (b.distance - a.distance));
        m.ChannelSectionName(1, 1, 1, k) = x == a.distance ? a.name : x == b.distance ? b.name : "";
    }
    m.ChannelSectionCount(1, 1, 1) = static_cast<float>(count);
}

struct Peaks {
    double overflow, pond;
};
Peaks PeaksOf(const Model& m) { return {m.OverflowSumMax(1, 1), m.CaseHMax(1, 1, 1)}; }

// The fixtures (a 20 m weir from 10 m above the start section, entered at its two ends, the bottom
// 4 m, 3.5 m and 3 m) against the reference: the peak overflow within 0.5 % (the reach tracked
// between the entered sections alone overflowed 2.9 % more, 2.6 % for the rain's pond), the channel
// at the weir's downstream end within 3 mm at the reference's peak. The pond's peak within 3 mm of
// the reference's where the pond has no outlets; the rain's pond has an orifice and a spillway the
// reference has not (its pond stays below the crest, so that they do not act on the overflow):
// its peak within 3 mm of the same pond re-entered with a section every 0.5 m, whose peak overflow
// is within 0.5 % of the fixture's too.
TEST(LateralIrregularReach, FixturesMeetTheFinePitchReference)
{
    struct Case {
        const char* file;
        int16_t routing;
    };
    for (const Case& f : {Case{"irregular_series.dat", kRoutingDirect}, Case{"irregular_series.dat", kRoutingTable},
                          Case{"irregular_rain.dat", kRoutingDirect}, Case{"irregular_rain.dat", kRoutingTable}}) {
        SCOPED_TRACE(std::string(f.file) + (f.routing == kRoutingDirect ? " direct" : " table"));
        Calculated c;
        Calculate(c, Fixture(f.file), f.routing);
        if (HasFatalFailure()) return;
        Model& m = *c.model;
        ASSERT_EQ(m.ChannelSectionCount(1, 1, 1), 3.0f);
        const ReferencePond s = ReferenceOf(m);
        const reference::Run ref = reference::RouteLateralPond(s.channel, s.weir, s.pond, s.inflow, s.dtSeconds);
        ASSERT_EQ(ref.unsolvedSteps, 0);
        EXPECT_FALSE(ref.nearCritical);
        ASSERT_GT(ref.overflowPeakStep, 1);
        const Peaks engine = PeaksOf(m);
        const int kp = ref.overflowPeakStep;
        const double weir = m.ChanLevelSeries(1, 1, kp, m.WeirDownPoint(1, 1));
        const double refWeir = ref.steps[static_cast<std::size_t>(kp - 1)].downLevel;
        std::printf("%-22s %-6s qpeak %.4f ref %.4f %+.2f %%  start %.4f ref %.4f  weir %+.1f mm  pond %.4f ref %.4f\n", f.file,
                    f.routing == kRoutingDirect ? "direct" : "table", engine.overflow, ref.overflowPeak,
                    100 * (engine.overflow / ref.overflowPeak - 1), m.ChanLevelSeries(1, 1, kp, 1),
                    ref.steps[static_cast<std::size_t>(kp - 1)].startLevel, 1000 * (weir - refWeir), engine.pond, ref.pondPeak);
        EXPECT_NEAR(engine.overflow, ref.overflowPeak, 0.005 * ref.overflowPeak) << "peak overflow";
        EXPECT_NEAR(weir, refWeir, 0.003) << "channel level at the weir's downstream end, step " << kp;
        if (m.LatOutletPresent(1, 1) != kYesCode) {
            EXPECT_NEAR(engine.pond, ref.pondPeak, 0.003) << "pond peak level";
            continue;
        }
        EXPECT_LT(engine.pond, s.weir.crest) << "the outlets would act on the overflow";
        ReEnterEvery(m, 0.5);
        ASSERT_EQ(Recalculate(m), std::vector<std::string>{});
        ASSERT_EQ(m.CalcSectionCount(1, 1, 1), 61.0f);
        const Peaks fine = PeaksOf(m);
        std::printf("%-22s %-6s re-entered every 0.5 m: qpeak %.4f pond %.4f\n", f.file, f.routing == kRoutingDirect ? "direct" : "table",
                    fine.overflow, fine.pond);
        EXPECT_NEAR(engine.overflow, fine.overflow, 0.005 * fine.overflow) << "peak overflow";
        EXPECT_NEAR(engine.pond, fine.pond, 0.003) << "pond peak level";
    }
}

// The overflow converges as the pitch falls: irregular_series with a pitch longer than its
// intervals (its entered sections alone, as the reach was tracked before) overflows 2.9 % more
// than the reference; at 4 m within 0.5 % of it, and at 2, 1 and 0.5 m within 0.1 % of each other
// too (the overflow balance's own tolerance, 0.0001 of the 8 m3/s inflow, is 0.07 % of the
// overflow).
TEST(LateralIrregularReach, OverflowConvergesAsThePitchFalls)
{
    Calculated c;
    Calculate(c, Fixture("irregular_series.dat"), kRoutingDirect);
    if (HasFatalFailure()) return;
    Model& m = *c.model;
    const ReferencePond s = ReferenceOf(m);
    const double ref = reference::RouteLateralPond(s.channel, s.weir, s.pond, s.inflow, s.dtSeconds).overflowPeak;
    std::vector<double> fine;
    for (float pitch : {20.0f, 4.0f, 2.0f, 1.0f, 0.5f}) {
        SCOPED_TRACE(pitch);
        m.TrackPitch(1, 1) = pitch;
        ASSERT_EQ(Recalculate(m), std::vector<std::string>{});
        const double peak = m.OverflowSumMax(1, 1);
        std::printf("pitch %4.1f m: %2.0f sections, peak overflow %.4f, %+.2f %% of the reference\n", pitch, m.CalcSectionCount(1, 1, 1),
                    peak, 100 * (peak / ref - 1));
        if (pitch > 10) {
            EXPECT_EQ(m.CalcSectionCount(1, 1, 1), 3.0f);
            EXPECT_GT(peak / ref - 1, 0.025);
            continue;
        }
        EXPECT_NEAR(peak, ref, 0.005 * ref);
        if (pitch <= 2) fine.push_back(peak);
    }
    ASSERT_EQ(fine.size(), 3u);
    const auto [low, high] = std::minmax_element(fine.begin(), fine.end());
    EXPECT_LT(*high / *low - 1, 0.001);
}

// The pond file keeps its sections as entered: the fixture calculated, saved and opened again has
// its three sections, and calculates to the same peaks; the run's memory budget counts the
// sections of the division.
TEST(LateralIrregularReach, TheFileKeepsTheEnteredSections)
{
    Calculated c;
    Calculate(c, Fixture("irregular_series.dat"), kRoutingDirect);
    if (HasFatalFailure()) return;
    Model& m = *c.model;
    EXPECT_DOUBLE_EQ(LateralStepBytes(m, 1, 1), 3 * 8 + (2 + 16) * 4);
    const Peaks first = PeaksOf(m);
    std::string path = c.folder / "saved.dat";
    ScriptedPrompt quiet;
    ASSERT_TRUE(ProjectWrite(m, path, quiet).ok);

    auto again = std::make_unique<Model>();
    ASSERT_EQ(fixture::OpenAndCalculateLateralPond(*again, path, c.folder / "data", kRoutingDirect), std::vector<std::string>{});
    const Model& back = *again;
    ASSERT_EQ(back.ChannelSectionCount(1, 1, 1), 3.0f);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(back.ChannelSectionDistance(1, 1, 1, k), m.ChannelSectionDistance(1, 1, 1, k)) << k;
        EXPECT_EQ(back.ChannelSectionB(1, 1, 1, k), m.ChannelSectionB(1, 1, 1, k)) << k;
        EXPECT_EQ(back.ChannelSectionName(1, 1, 1, k), m.ChannelSectionName(1, 1, 1, k)) << k;
    }
    EXPECT_EQ(back.TrackPitch(1, 1), 0.0f);
    EXPECT_EQ(back.CalcSectionCount(1, 1, 1), 16.0f);
    EXPECT_EQ(PeaksOf(back).overflow, first.overflow);
    EXPECT_EQ(PeaksOf(back).pond, first.pond);
}

}  // namespace
}  // namespace kelvo
