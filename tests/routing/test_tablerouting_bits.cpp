// Table routing gives the same bits as recorded: every routed level, outflow, area, storage and
// result column of a set of ponds (the benchmark's pond of ten facilities, the reference pond with
// and without a pump, three-decimal flows, an infiltration-only pond, a small flood, the raised
// table after the rain) hashed over their exact bit patterns. A change that speeds the routing up
// must leave every hash as it is; a hash that moves means a result moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/routing/hqtable.h"
#include "core/routing/tablerouting.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr int kTableRows = 400;
constexpr double kPi = 3.14159265358979;

struct Slot {
    int16_t kind;
    double level;
    float bl, dl;
    double c1;
    float c2, m2, lenN;
};

struct BitsCase {
    const char* name;
    std::vector<Slot> facilities;
    Slot spillway;
    double bottom, top, area;
    int steps;
    double peak;         // m3/s
    double period;       // min between flood peaks (a train of sin^4 floods)
    float rainMinutes;   // rain duration (min)
    int16_t decimals;    // 1 four decimals, 2 three
    int16_t raiseRule;   // OrificeRaiseRule
    uint64_t hash;       // recorded before the search was changed
};

// Prismatic pond with refined rows every 0.1 m, in the manner of the routing tests and benchmark.
void SetUpBitsPond(Model& m, const BitsCase& c)
{
    fixture::SizeOnePond(m);
    m.RoutingOption = kRoutingTable;
    m.FlowDecimals = c.decimals;
    m.FlowRoundFactor = c.decimals == 1 ? 10000.0f : 1000.0f;
    m.RoundFactor4 = 10000;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.OrificeRaiseRule = c.raiseRule;
    m.RiverConditions = kRiverConditionsOff;
    m.DeltaT = 1.0f;
    m.RoutingResultStep = 1.0f;
    m.CalcCutoffCode = 6;
    m.RainDurationMin = c.rainMinutes;
    m.RainEndStep = static_cast<int32_t>(c.rainMinutes) + 1;
    m.DataVersion(1, 1) = 6.02f;
    m.HyetoShape(1, 1) = kHyetoShapeCentral;
    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    m.CombinedUse(1, 1) = kCombinedWithOthers;
    m.PondFacilityClass(1, 1) = kFacilityClassStorage;
    m.HvInputMode(1, 1) = kHvLevelArea;
    m.SectionCaseCount(1, 1) = 1;
    m.RiverLevelInfluence(1, 1) = kNoCode;
    const int n = static_cast<int>(c.facilities.size());
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    auto put = [&](int k, const Slot& f) {
        fixture::SetRoutingSlot(m, k, f.kind, f.level, f.bl, f.dl, f.c1, f.c2);
        m.OutletRtM2(1, 1, k, 1) = f.m2;
        m.OutletRtLenN(1, 1, k, 1) = f.lenN;
    };
    for (int k = 1; k <= n; ++k) put(k, c.facilities[static_cast<std::size_t>(k - 1)]);
    put(n + 1, c.spillway);
    m.PondHWL(1, 1) = c.spillway.level;
    m.PondCircumference(1, 1) = 2 * std::sqrt(kPi * c.area);
    m.SedimentLevel(1, 1) = c.bottom;

    const int rows = static_cast<int>(std::lround((c.top - c.bottom) / 0.1)) + 1;
    m.HvPitchH.growLast(rows);
    m.HvPitchA.growLast(rows);
    m.HvPitchV.growLast(rows);
    m.HvUsedH.growLast(rows);
    for (int r = 1; r <= rows; ++r) {
        const double h = c.bottom + (r - 1) * 0.1;
        m.HvPitchH(1, 1, r) = h;
        m.HvPitchA(1, 1, r) = c.area;
        m.HvPitchV(1, 1, r) = c.area * (h - c.bottom);
        m.HvUsedH(1, 1, r) = h;
    }
    m.LevelTableRowCount(1, 1) = static_cast<int16_t>(rows);
    m.HvUsedRowCountBase(1, 1) = static_cast<int16_t>(rows);
    m.DischargePitch(1, 1) = 0.05f;
    m.HqTableRowCount(1, 1) = kTableRows;

    m.PondStepCount(1, 1) = c.steps;
    m.PondInflowSeries.growLast(c.steps);
    m.PondInfilSeries.growLast(c.steps);
    m.RiverLevelAtStep.growLast(c.steps);
    m.PondSummarySeries.growLast(c.steps);
    double peak = 0;
    for (int t = 1; t <= c.steps; ++t) {
        const double phase = std::fmod(t - 1, c.period) / c.period;
        const double q = c.peak * std::pow(std::sin(kPi * phase), 4);
        m.PondInflowSeries(1, 1, t) = q;
        peak = std::max(peak, q);
    }
    m.PeakInflow(1, 1) = peak;
    fixture::SizeResultTables(m, n + 5, c.steps, 1);
    m.HqLevel.redim({1, kTableRows});
    m.HqVolume.redim({1, kTableRows});
    m.HqDischarge.redim({1, 2, n + 3, kTableRows});
    LevelDischargeTable(m);
}

// FNV-1a over the bytes of the values.
struct Fnv {
    uint64_t h = 14695981039346656037ULL;
    void add(double x)
    {
        unsigned char b[sizeof x];
        std::memcpy(b, &x, sizeof x);
        for (unsigned char c : b) h = (h ^ c) * 1099511628211ULL;
    }
};

uint64_t RoutedHash(Model& m, int n)
{
    NullProgress progress;
    TableRouting(m, progress);
    Fnv f;
    const int32_t steps = m.PondStepCount(1, 1);
    f.add(m.CaseStepCount(1, 1, 1));
    for (int32_t t = 1; t <= steps; ++t) {
        f.add(m.ResLevel(t, 1));
        f.add(m.ResInflow(t, 1));
        f.add(m.ResArea(t, 1));
        f.add(m.ResStorage(t, 1));
        for (int k = 1; k <= n + 5; ++k) f.add(m.RoutingResultTable(k, t, 1));
    }
    for (double x : {m.CaseHMax(1, 1, 1), m.CaseVMax(1, 1, 1), m.CaseQoMax(1, 1, 1), m.CaseFMax(1, 1, 1),
                     m.CaseQsMax(1, 1, 1), static_cast<double>(m.CaseEndTime(1, 1, 1))})
        f.add(x);
    return f.h;
}

const Slot kSpillway{kOutletRectOrifice, 12.0, 5.0f, 0.5f, 0.6, 1.8f, 0, 0};
const std::vector<Slot> kReference = {{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f, 0, 0},
                                      {kOutletTrapWeir, 10.8, 2.0f, 3.0f, 0.6, 0.6f, 0.0f, 0}};
// The benchmark's pond: orifices, weirs, a trench and a constant infiltration at staggered levels.
const std::vector<Slot> kBench = {
    {kOutletRectOrifice, 10.0, 0.4f, 0.4f, 0.6, 1.8f, 0, 0},   {kOutletRectOrifice, 10.5, 0.5f, 0.3f, 0.6, 1.8f, 0, 0},
    {kOutletCircOrifice, 11.0, 0.6f, 0.6f, 0.6, 1.8f, 0, 0},   {kOutletRaisedOrifice, 11.4, 0.5f, 0.5f, 0.6, 1.8f, 0.8f, 0},
    {kOutletTrench, 10.2, 0, 0, 0.002, 0.01f, 0, 40.0f},       {kOutletRectOrifice, 12.0, 1.0f, 0.5f, 0.6, 1.8f, 0, 0},
    {kOutletTrapWeir, 12.5, 2.0f, 2.0f, 0.6, 0.6f, 0.5f, 0},   {kOutletRectOrifice, 13.0, 1.0f, 1.0f, 0.6, 1.8f, 0, 0},
    {kOutletConstInfil, 10.1, 0, 14.0f, 0.01, 0.001f, 0, 0},   {kOutletRectOrifice, 14.0, 2.0f, 1.0f, 0.6, 1.8f, 0, 0}};
const Slot kBenchSpillway{kOutletRectOrifice, 15.5, 10.0f, 0.5f, 0.6, 1.8f, 0, 0};
const std::vector<Slot> kWithPump = {kReference[0], kReference[1], {kOutletPump, 10.5, 0.0f, 11.8f, 0.2, 0, 0, 0}};
const std::vector<Slot> kInfiltrationOnly = {{kOutletConstInfil, 10.0, 0, 14.0f, 0.01, 0.001f, 0, 0},
                                             {kOutletTrench, 10.2, 0, 0, 0.002, 0.01f, 0, 40.0f}};

class TableRoutingBits : public ::testing::TestWithParam<BitsCase> {};

TEST_P(TableRoutingBits, RoutedValuesKeepTheirRecordedBits)
{
    const BitsCase& c = GetParam();
    Model m;
    SetUpBitsPond(m, c);
    const uint64_t h = RoutedHash(m, static_cast<int>(c.facilities.size()));
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(h));
    EXPECT_EQ(h, c.hash) << c.name << " hashes to " << text;
}

INSTANTIATE_TEST_SUITE_P(
    TableRouting, TableRoutingBits,
    ::testing::Values(
        BitsCase{"bench", kBench, kBenchSpillway, 10.0, 16.0, 5000.0, 6000, 8.0, 1000.0, 12000.0f, 1, 0, 0x26ddd92a102ff3ac},
        BitsCase{"benchAfterRain", kBench, kBenchSpillway, 10.0, 16.0, 5000.0, 3000, 8.0, 700.0, 1500.0f, 1, 1, 0xf5588d74b975d06c},
        BitsCase{"reference", kReference, kSpillway, 10.0, 12.1, 1000.0, 1200, 3.0, 300.0, 2000.0f, 1, 0, 0x266ae3180fa55838},
        BitsCase{"referenceThreeDecimals", kReference, kSpillway, 10.0, 12.1, 1000.0, 1200, 3.0, 300.0, 2000.0f, 2, 0, 0x9a1c561e7a58fb23},
        BitsCase{"referenceOverflowing", kReference, kSpillway, 10.0, 13.0, 1000.0, 1200, 9.0, 300.0, 2000.0f, 1, 1, 0xa754626eeb02bd6d},
        BitsCase{"pump", kWithPump, kSpillway, 10.0, 12.1, 1000.0, 1200, 3.0, 300.0, 2000.0f, 1, 0, 0x86856f1c681327a9},
        BitsCase{"infiltrationOnly", kInfiltrationOnly, kSpillway, 10.0, 12.1, 1000.0, 1200, 0.5, 300.0, 2000.0f, 1, 0, 0xbc173b65b018846c},
        BitsCase{"smallFlood", kReference, kSpillway, 10.0, 12.1, 1000.0, 1200, 0.15, 300.0, 2000.0f, 1, 0, 0xbcedc0eddd31ba7d},
        BitsCase{"smallFloodAfterRain", kReference, kSpillway, 10.0, 12.1, 1000.0, 900, 0.8, 300.0, 400.0f, 1, 1, 0xe8c52eb898ba1700}),
    [](const ::testing::TestParamInfo<BitsCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kelvo
