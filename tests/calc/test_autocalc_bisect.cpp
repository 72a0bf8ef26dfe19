// The bisecting automatic search against the linear scan it replaces: over many generated ponds
// (one to three orifices, prismatic or widening tables, storms of every size, steps of 0.1 to 1 min,
// every orifice limit, section ratios, growing and shrinking volume searches, up to three times the
// volume) both searches end on the same trial and leave every routed value, the routing copy, the
// level table, the rate and the notice bit for bit the same. Ponds where the search cannot show
// that its trials change only once (table routing, coefficients whose limits let the flow fall, the
// discharge-only limit) are among them and must take the linear scan, trial for trial.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/calc/autocalc.h"
#include "core/model/modelalloc.h"
#include "core/routing/dispatch.h"
#include "core/routing/outletcopy.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/routing/dice.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr int kColumns = 8;   // RoutingResultTable columns: up to 3 slots + 5
constexpr int kHqRows = 400;  // rows of the level-discharge-storage table
constexpr int kOrificePonds = 40;  // ponds of the orifice search
constexpr int kVolumePonds = 24;   // ponds of the volume search (more trials each)

using fixture::Dice;  // the same ponds on every machine

// What a pond is expected to take.
struct PondShape {
    bool linearOnly = false;  // the search cannot show its trials change once: the linear scan
};

// Pond `seed` under search `mode`: a single-tank pond from 10 m to its crest with 1..3 orifices, a
// triangular storm, calculated once as the per-pond chain does before the search; its areas times
// `areaScale`.
PondShape BuildPond(Model& m, uint64_t seed, int16_t mode, double areaScale = 1.0)
{
    Dice dice(seed);
    PondShape shape;
    m = Model();
    fixture::SizeOnePond(m);
    m.ProductMode = kProductNetwork;
    m.FlowDecimals = kDecimalsFour;
    const float dt = std::array<float, 3>{0.1f, 0.5f, 1.0f}[static_cast<std::size_t>(dice.whole(0, 2))];
    const double minutes = dice.real(40.0, 100.0);
    const int steps = static_cast<int>(minutes / dt);
    fixture::SetEndlessRun(m, dt, steps);
    fixture::SetSingleTankDesign(m);
    m.RoutingOption = dice.chance(0.15) ? kRoutingTable : kRoutingDirect;
    if (m.RoutingOption == kRoutingTable) shape.linearOnly = true;
    m.FlowFormat = "###0.0000";
    m.LevelFormat = "###0.000";
    m.DataVersion(1, 1) = 6.02f;
    m.CombinedUse(1, 1) = kCombinedWithOthers;
    m.DischargePitch(1, 1) = dt;
    m.HqTableRowCount(1, 1) = kHqRows;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.AutoCalcMode(1, 1) = kAutoCalcNone;

    // the table: levels from 10 m to the crest, areas constant or widening
    const double bottom = 10.0;
    const double crest = bottom + dice.real(1.0, 4.0);
    const int rows = dice.whole(3, 12);
    const double area = dice.real(200.0, 2000.0) * areaScale;
    const double widening = dice.chance(0.5) ? dice.real(0.0, 0.4) : 0.0;
    double volume = 0.0, previous = area;
    for (int r = 1; r <= rows; ++r) {
        const double h = std::round((bottom + (crest - bottom) * (r - 1) / (rows - 1)) * 1000.0) / 1000.0;
        const double a = std::round(area * (1.0 + widening * (h - bottom)));
        if (r > 1) volume += (a + previous) / 2 * (h - m.HvUsedH(1, 1, r - 1));
        m.HvUsedH(1, 1, r) = h;
        m.HvUsedA(1, 1, r) = a;
        m.HvUsedV(1, 1, r) = std::round(volume * 1000.0) / 1000.0;
        previous = a;
    }
    m.HvUsedRowCount(1, 1) = m.HvUsedRowCountBase(1, 1) = static_cast<int16_t>(rows);

    // the orifices: the lowest at the bottom, the others higher; the spillway at the crest
    const int n = dice.whole(1, 3);
    m.SectionCaseCount(1, 1) = 1;
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        const double sill = k == 1 ? bottom : std::round(dice.real(bottom + 0.2, crest - 0.1) * 1000.0) / 1000.0;
        m.OutletShape(1, 1, k, 1) = dice.chance(0.2) ? kOutletCircOrifice : kOutletRectOrifice;
        const float side = static_cast<float>(std::round(dice.real(0.1, 0.8) * 1000.0) / 1000.0);
        m.OutletBL(1, 1, k, 1) = side;
        m.OutletDL(1, 1, k, 1) = side;
        // mostly the usual coefficients; now and then ones whose limits let the flow fall as the
        // width grows (the orifice search of the lowest one must scan), or as the level rises
        // (every search must scan)
        const int odd = dice.chance(0.12) ? dice.whole(1, 2) : 0;
        m.OutletC1(1, 1, k, 1) = std::array<double, 3>{0.6, 0.9, 0.5}[static_cast<std::size_t>(odd)];
        m.OutletC2(1, 1, k, 1) = std::array<float, 3>{1.8f, 0.9f, 2.0f}[static_cast<std::size_t>(odd)];
        if (odd == 2 || (odd == 1 && k == 1 && mode == kAutoCalcMinOrifice)) shape.linearOnly = true;
        m.OutletSill(1, 1, k) = sill;
        m.OutletEntryLevel(1, 1, k) = sill;
    }
    m.OutletShape(1, 1, 11, 1) = kOutletRectOrifice;
    m.OutletBL(1, 1, 11, 1) = static_cast<float>(dice.real(2.0, 10.0));
    m.OutletDL(1, 1, 11, 1) = 0.5f;
    m.OutletC1(1, 1, 11, 1) = 0.6;
    m.OutletC2(1, 1, 11, 1) = 1.8f;
    m.OutletSill(1, 1, 11) = crest;
    m.OutletEntryLevel(1, 1, n + 1) = crest;

    // the storm: a triangle of `peak` m3/s
    const double peak = dice.real(1.0, 8.0);
    const double rise = dice.real(5.0, 30.0), fall = dice.real(10.0, 60.0);
    fixture::SizePondSeries(m, steps);
    for (int i = 1; i <= steps; ++i) {
        const double t = (i - 1) * dt;
        m.PondInflowSeries(1, 1, i) = t <= rise ? peak * t / rise : std::max(0.0, peak * (rise + fall - t) / fall);
    }
    m.PeakInflow(1, 1) = peak;
    fixture::SizeSearchTables(m, kColumns, steps, kHqRows);

    // what the search keeps
    m.AllowableQc(1, 1) = static_cast<float>(std::round(peak * dice.real(0.1, 0.9) * 1000.0) / 1000.0);
    m.AutoOrificeLimit = static_cast<int16_t>(dice.whole(1, 3));
    if (mode == kAutoCalcMinOrifice && m.AutoOrificeLimit == kAutoLimitDischarge) shape.linearOnly = true;
    m.OrificeRatioH = static_cast<float>(dice.whole(0, 3));
    m.OrificeRatioW = static_cast<float>(dice.whole(1, 3));
    m.AutoVolumeMaxMultiple = static_cast<int16_t>(dice.whole(2, 3));

    // the ordinary calculation before the search
    RoutingCopyRefresh(m);
    NullProgress progress;
    ScriptedPrompt prompt;
    RoutingDispatch(m, progress, prompt);
    m.AutoCalcMode(1, 1) = mode;
    return shape;
}

// Every value the search leaves behind, as bytes.
template <class Table>
void AddTable(std::string& bytes, const Table& t)
{
    for (const auto& v : t.raw()) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            bytes += v;
            bytes += '\0';
        } else {
            bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
        }
    }
}
template <class T>
void AddValue(std::string& bytes, const T& v)
{
    bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
}

std::string State(const Model& m, const RecordingCalcView& view)
{
    std::string b;
    AddTable(b, m.ResLevel);
    AddTable(b, m.ResStorage);
    AddTable(b, m.ResArea);
    AddTable(b, m.RoutingResultTable);
    for (const auto* t : {&m.CaseQoMax, &m.CaseQohorMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax}) AddTable(b, *t);
    AddTable(b, m.CaseStepCount);
    AddTable(b, m.CaseEndTime);
    AddTable(b, m.PondSummarySeries);
    AddTable(b, m.OutletRtBL);
    AddTable(b, m.OutletRtDL);
    AddTable(b, m.OutletRtDiameter);
    AddTable(b, m.OutletRtLevel);
    AddTable(b, m.HvUsedH);
    AddTable(b, m.HvUsedA);
    AddTable(b, m.HvUsedV);
    AddTable(b, m.AutoHvSavedA);
    AddTable(b, m.AutoHvSavedV);
    AddTable(b, m.AutoVolumeScaled);
    AddTable(b, m.CaseSelect);
    AddTable(b, m.SectionQOverMark);
    AddTable(b, m.SectionHOverMark);
    AddTable(b, m.HqLevel);
    AddTable(b, m.HqVolume);
    AddTable(b, m.HqDischarge);
    for (float v : {m.AutoVolumeRate, m.AutoOrificeRatio, m.OrificeRatioH, m.OrificeRatioW}) AddValue(b, v);
    for (int16_t v : {m.CurSectionCase, m.PondFullFlag, m.ReadStatus, m.PrintLoopLimit}) AddValue(b, v);
    AddValue(b, m.PeakOutflow);
    b += view.notice + '\0' + (view.noticeAlert ? "alert" : "black") + '\0';
    if (!view.results.empty()) b += view.results.back().outflow + view.results.back().level;
    return b;
}

// Counts the routings through the "計算中" label the dispatcher shows for every trial.
class CountingView : public RecordingCalcView {
public:
    int routings = 0;
    void setCalculatingVisible(bool visible) override
    {
        routings += visible ? 1 : 0;
        RecordingCalcView::setCalculatingVisible(visible);
    }
};

// What a search of a copy of the pond leaves: every value, its routings, the values it showed and
// the trial graphs it drew.
struct Outcome {
    std::string state;
    int routings = 0, shown = 0;
    std::vector<int> volumeTrials;
};

Outcome Search(const Model& pond, AutoSearch kind)
{
    Model m = pond;
    CountingView view;
    ScriptedPrompt prompt;
    AutoCalcSearch(m, view, kCalcFromCurrentStage, prompt, kind);
    return {State(m, view), view.routings, static_cast<int>(view.results.size()), view.volumeTrials};
}

void ExpectSameAsLinear(int16_t mode, uint64_t firstSeed)
{
    const int ponds = mode == kAutoCalcMinOrifice ? kOrificePonds : kVolumePonds;
    int fewer = 0, linearOnly = 0;
    for (int k = 0; k < ponds; ++k) {
        const uint64_t seed = firstSeed + static_cast<uint64_t>(k);
        SCOPED_TRACE(testing::Message() << "pond " << seed);
        Model pond;
        const PondShape shape = BuildPond(pond, seed, mode);
        const Outcome linear = Search(pond, AutoSearch::Linear);
        const Outcome bisected = Search(pond, AutoSearch::Bisecting);
        EXPECT_TRUE(linear.state == bisected.state);
        // every volume trial routed draws its graph, numbered 1, 2, ...
        for (std::size_t i = 0; i < bisected.volumeTrials.size(); ++i)
            EXPECT_EQ(bisected.volumeTrials[i], static_cast<int>(i) + 1);
        if (shape.linearOnly) {
            ++linearOnly;
            EXPECT_EQ(bisected.routings, linear.routings);
        } else if (bisected.routings < linear.routings) {
            // every trial routed shows its values, and the end once more; the volume search's
            // first routing (the table as entered) shows none
            EXPECT_EQ(bisected.shown, bisected.routings + (mode == kAutoCalcMinOrifice ? 1 : 0));
            ++fewer;
        }
    }
    // the ponds exercise both ways
    EXPECT_GT(fewer, ponds / 3);
    EXPECT_GT(linearOnly, 0);
}

TEST(AutoCalcBisecting, SmallestOrificeEndsOnTheLinearScansTrialWithTheSameState)
{
    ExpectSameAsLinear(kAutoCalcMinOrifice, 1000);
}

TEST(AutoCalcBisecting, SmallestVolumeEndsOnTheLinearScansRateWithTheSameState)
{
    ExpectSameAsLinear(kAutoCalcMinVolume, 5000);
}

// A pond of a few square metres under orifices a good part of a metre wide: its level swings from
// step to step, a higher level before may leave a lower one after, and the trials need not change
// once. The search must see it from the pond's table and outlets before it routes a trial, and
// scan, trial for trial. The same ponds at their own size are bisected (the check is what tells).
TEST(AutoCalcBisecting, PondsWhoseStepsMayReverseTheLevelsAreScanned)
{
    struct Case {
        int16_t mode;
        uint64_t firstSeed;
        int ponds;
    };
    constexpr int kTinyPonds = 4;  // of each search
    for (const Case& c : {Case{kAutoCalcMinOrifice, 1000, kOrificePonds}, Case{kAutoCalcMinVolume, 5000, kVolumePonds}}) {
        int tiny = 0;
        for (int k = 0; k < c.ponds && tiny < kTinyPonds; ++k) {
            const uint64_t seed = c.firstSeed + static_cast<uint64_t>(k);
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " pond " << seed);
            Model pond;
            if (BuildPond(pond, seed, c.mode).linearOnly) continue;
            const Outcome full = Search(pond, AutoSearch::Bisecting);
            if (full.routings >= Search(pond, AutoSearch::Linear).routings) continue;
            ++tiny;
            BuildPond(pond, seed, c.mode, 0.002);
            const Outcome linear = Search(pond, AutoSearch::Linear);
            const Outcome bisected = Search(pond, AutoSearch::Bisecting);
            EXPECT_EQ(bisected.routings, linear.routings);
            EXPECT_TRUE(linear.state == bisected.state);
        }
        EXPECT_EQ(tiny, kTinyPonds);
    }
}

// Searches that end at an end of their trials: a pond that holds its whole storm, whose first width
// keeps the level; a pond so small that only its last widths keep it or none does; a growing volume
// search that no rate keeps (AllowableQc 0), whose scan goes on through its finer steps past its
// largest rate and ends on the last of them. The bisecting search ends on the same trial with the
// same state in a few routings where the scan routes many.
TEST(AutoCalcBisecting, SearchesEndingAtTheEndsOfTheirTrials)
{
    struct Case {
        const char* name;
        int16_t mode;
        uint64_t firstSeed;
        double areaScale;
        bool noDischarge;  // AllowableQc 0: no volume keeps it
        int linearFrom, linearTo;  // the linear scan's routings that put the search at its end
        int bisectedAtMost;
    };
    constexpr int kPondsOfEachCase = 3;
    constexpr int kSeedsTried = 60;
    constexpr int kMany = 1000000;
    const Case cases[] = {
        {"the first width keeps", kAutoCalcMinOrifice, 1000, 50.0, false, 1, 1, 1},
        {"the last width keeps or none", kAutoCalcMinOrifice, 1000, 0.1, false, 20, kMany, 4},
        {"no rate keeps", kAutoCalcMinVolume, 5000, 1.0, true, 100, kMany, 6},
    };
    for (const Case& c : cases) {
        int found = 0;
        for (uint64_t seed = c.firstSeed; seed < c.firstSeed + kSeedsTried && found < kPondsOfEachCase; ++seed) {
            SCOPED_TRACE(testing::Message() << c.name << ", pond " << seed);
            Model pond;
            if (BuildPond(pond, seed, c.mode, c.areaScale).linearOnly) continue;
            if (c.noDischarge) pond.AllowableQc(1, 1) = 0.0f;
            const Outcome linear = Search(pond, AutoSearch::Linear);
            if (linear.routings < c.linearFrom || linear.routings > c.linearTo) continue;
            const Outcome bisected = Search(pond, AutoSearch::Bisecting);
            // a pond whose steps may reverse the levels is scanned
            if (bisected.routings == linear.routings && linear.routings > 1) continue;
            ++found;
            EXPECT_TRUE(linear.state == bisected.state);
            EXPECT_LE(bisected.routings, c.bisectedAtMost);
        }
        EXPECT_EQ(found, kPondsOfEachCase) << c.name;
    }
}

}  // namespace
}  // namespace kelvo
