// Golden results: the routing fixtures (direct, table and two-tank routing of ponds with every kind
// of outlet facility) and the network fixtures (calculated by MainCalc, direct and through the
// level-discharge-storage table) must route to exactly the same bits as when these hashes were
// recorded. Each hash is FNV-1a over the exact bytes of every routed level, storage, area, discharge
// and maximum the run leaves, and of every file a network run writes. A change that alters a single
// bit of any of them fails here and prints the new hash, so that a deliberate change of results is
// recorded by replacing the constant below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/calc/network.h"
#include "core/files/atomicfile.h"
#include "core/model/model.h"
#include "core/routing/directrouting.h"
#include "core/routing/hqtable.h"
#include "core/routing/tablerouting.h"
#include "core/routing/twotankrouting.h"
#include "core/seams/calcview.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The recorded hashes, one per fixture.
struct Golden {
    const char* fixture;
    uint64_t hash;
};
constexpr Golden kGolden[] = {
    {"direct_ten_facilities", 0x4C476BEE0B7906E2ULL},
    {"table_ten_facilities", 0xBD9CD5AB99419D6BULL},
    {"twotank_joining_tanks", 0x4AC12EB7E019901DULL},
    {"network_3x3_direct", 0x29135BDCDA66F082ULL},
    {"network_3x3_table", 0xBCD9BFAE35F4C902ULL},
    {"network_3x3_direct_tenth_minute", 0x8B6BA324A934CED5ULL},
    {"three_ponds_direct", 0xDADEBEBBD021EF0EULL},
    {"three_ponds_table", 0x84A5BCE67828247BULL},
};

// 64-bit FNV-1a over bytes.
class Fnv1a {
public:
    void bytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= b[i];
            h_ *= kPrime;
        }
    }
    void text(std::string_view s)
    {
        const uint64_t n = s.size();
        bytes(&n, sizeof n);
        bytes(s.data(), s.size());
    }
    // A table's bounds and the exact bytes of its elements (strings by their text).
    template <class Table>
    void table(const Table& t)
    {
        for (const auto& d : t.dims()) {
            bytes(&d.lo, sizeof d.lo);
            bytes(&d.hi, sizeof d.hi);
        }
        for (const auto& v : t.raw()) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                text(v);
            else
                bytes(&v, sizeof v);
        }
    }
    template <class T>
    void value(const T& v)
    {
        bytes(&v, sizeof v);
    }
    uint64_t value() const { return h_; }

private:
    static constexpr uint64_t kPrime = 0x100000001b3ULL;
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

// Every per-step and per-case result of the routing of the current pond.
void HashRouting(Fnv1a& h, const Model& m)
{
    h.table(m.ResLevel);
    h.table(m.ResStorage);
    h.table(m.ResArea);
    h.table(m.RoutingResultTable);
    for (const auto* t : {&m.CaseQoMax, &m.CaseQohorMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax})
        h.table(*t);
    h.table(m.CaseStepCount);
    h.table(m.CaseEndTime);
    h.table(m.PondSummarySeries);
    h.table(m.TankOverflowSeries);
    h.table(m.TankReturnSeries);
    h.value(m.PeakOutflow);
    h.value(m.CurCaseStepCount);
}

// Every file under `root`, in name order: its path below `root` and its bytes.
void HashFiles(Fnv1a& h, const fs::path& root)
{
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        h.text(fs::relative(f, root).string());
        h.text(ReadWholeFile(f).value_or("<unreadable>"));
    }
}

uint64_t Recorded(std::string_view fixture)
{
    for (const Golden& g : kGolden)
        if (fixture == g.fixture) return g.hash;
    ADD_FAILURE() << "no recorded hash for " << fixture;
    return 0;
}

void ExpectGolden(std::string_view fixture, uint64_t hash)
{
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, Recorded(fixture)) << "{\"" << fixture << "\", " << text << "ULL},";
}

// ---- the routing fixtures ---------------------------------------------------------------------
// The ponds of the routing benchmarks, routed over fewer steps: every outlet kind of the simple
// sheet below a spillway, and floods that fill them and let them empty again.

constexpr double kTwoPi = 6.283185307179586;

struct Facility {
    int16_t kind;
    double level;  // m
    float bl, dl;  // m
    double c1;
    float c2, lenN, m2;
};

void PutFacilities(Model& m, const std::vector<Facility>& set)
{
    for (std::size_t i = 0; i < set.size(); ++i) {
        const Facility& f = set[i];
        const int slot = static_cast<int>(i) + 1;
        fixture::SetRoutingSlot(m, slot, f.kind, f.level, f.bl, f.dl, f.c1, f.c2);
        m.OutletRtLenN(1, 1, slot, 1) = f.lenN;
        m.OutletRtM2(1, 1, slot, 1) = f.m2;
    }
}

// A single-tank pond of 20000 + 2000 (H - 10) m2 with 10 facilities and a spillway at 14 m, routed
// directly at 1 min over 4000 steps of daily-shaped storms (one every 1000 min) up to 6 m3/s.
uint64_t DirectTenFacilities()
{
    constexpr int kSteps = 4000, kRows = 61, kFacilities = 10;
    constexpr double kHwl = 14.0;
    Model m;
    fixture::SizeOnePond(m);
    fixture::SetEndlessRun(m, 1.0f, kSteps);
    fixture::SetSingleTankDesign(m);
    m.SectionCaseCount(1, 1) = 1;
    m.PondCircumference(1, 1) = 600.0;
    std::vector<fixture::Row> rows;
    double v = 0.0;
    for (int k = 1; k <= kRows; ++k) {
        const double hgt = 10.0 + 0.1 * (k - 1);
        const double a = 20000.0 + 2000.0 * (hgt - 10.0);
        if (k > 1) v += 0.1 * (a + rows.back().a) / 2.0;
        rows.push_back({hgt, a, v});
    }
    fixture::FillRefinedTable(m, rows);
    m.HvUsedRowCountBase(1, 1) = 1;
    m.HvUsedH(1, 1, 1) = kHwl;
    m.PondHWL(1, 1) = kHwl;
    m.OutletFacilityCount(1, 1) = kFacilities;
    PutFacilities(m, {{kOutletRectOrifice, 10.0, 0.6f, 0.5f, 0.6, 1.6f, 0, 0},
                      {kOutletCircOrifice, 10.3, 0.4f, 0.4f, 0.6, 1.6f, 0, 0},
                      {kOutletRaisedOrifice, 10.6, 0.5f, 0.3f, 0.6, 1.6f, 0, 0.5f},
                      {kOutletConstInfil, 10.0, 0.0f, 11.0f, 0.02, 0.01f, 0, 0},
                      {kOutletTrench, 10.1, 0.5f, 1.0f, 0.0005, 0.001f, 50.0f, 0},
                      {kOutletPump, 10.2, 0.0f, 13.0f, 0.1, 0.0f, 0, 0},
                      {kOutletRectOrifice, 11.0, 0.8f, 0.6f, 0.6, 1.6f, 0, 0},
                      {kOutletTrapWeir, 11.5, 2.0f, 1.0f, 0.0, 0.6f, 0, 0.5f},
                      {kOutletRectOrifice, 12.0, 1.0f, 0.6f, 0.6, 1.6f, 0, 0},
                      {kOutletRectOrifice, 12.5, 1.2f, 0.8f, 0.6, 1.6f, 0, 0},
                      {kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f, 0, 0}});
    m.PondStepCount(1, 1) = kSteps;
    fixture::SizeResultTables(m, kFacilities + 5, kSteps, 1);
    m.HqVolume.redim({1, 1});
    m.PondInflowSeries.growLast(kSteps);
    m.PondSummarySeries.growLast(kSteps);
    for (int i = 1; i <= kSteps; ++i) {
        const double s = std::sin(kTwoPi * (i - 1) / 1000.0);
        m.PondInflowSeries(1, 1, i) = 0.2 + (s > 0.0 ? 6.0 * s * s : 0.0);
    }
    NullProgress progress;
    DirectRouting1(m, progress);
    Fnv1a h;
    HashRouting(h, m);
    return h.value();
}

// A pond of 5000 m2 from 10 to 16 m with 10 facilities and a spillway at 15.5 m, routed through its
// 400-row level-discharge-storage table at 1 min over 3000 steps of floods up to 8 m3/s.
uint64_t TableTenFacilities()
{
    constexpr int kSteps = 3000, kFacilities = 10, kTableRows = 400;
    constexpr double kHwl = 15.5, kArea = 5000.0, kPi = 3.14159265358979;
    Model m;
    fixture::SizeOnePond(m);
    fixture::SetEndlessRun(m, 1.0f, kSteps);
    m.RoutingOption = kRoutingTable;
    m.CalcCutoffCode = 6;
    m.DataVersion(1, 1) = 6.02f;
    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    m.CombinedUse(1, 1) = kCombinedWithOthers;
    m.SectionCaseCount(1, 1) = 1;
    m.RiverLevelInfluence(1, 1) = kNoCode;
    m.OutletFacilityCount(1, 1) = kFacilities;
    PutFacilities(m, {{kOutletRectOrifice, 10.0, 0.4f, 0.4f, 0.6, 1.8f, 0, 0},
                      {kOutletRectOrifice, 10.5, 0.5f, 0.3f, 0.6, 1.8f, 0, 0},
                      {kOutletCircOrifice, 11.0, 0.6f, 0.6f, 0.6, 1.8f, 0, 0},
                      {kOutletRaisedOrifice, 11.4, 0.5f, 0.5f, 0.6, 1.8f, 0, 0.8f},
                      {kOutletTrench, 10.2, 0, 0, 0.002, 0.01f, 40.0f, 0},
                      {kOutletRectOrifice, 12.0, 1.0f, 0.5f, 0.6, 1.8f, 0, 0},
                      {kOutletTrapWeir, 12.5, 2.0f, 2.0f, 0.6, 0.6f, 0, 0.5f},
                      {kOutletRectOrifice, 13.0, 1.0f, 1.0f, 0.6, 1.8f, 0, 0},
                      {kOutletConstInfil, 10.1, 0, 14.0f, 0.01, 0.001f, 0, 0},
                      {kOutletRectOrifice, 14.0, 2.0f, 1.0f, 0.6, 1.8f, 0, 0},
                      {kOutletRectOrifice, kHwl, 10.0f, 0.5f, 0.6, 1.8f, 0, 0}});
    m.PondHWL(1, 1) = kHwl;
    m.PondCircumference(1, 1) = 2 * std::sqrt(kPi * kArea);
    m.SedimentLevel(1, 1) = 10.0;
    std::vector<fixture::Row> rows;
    for (int r = 1; r <= 61; ++r) {
        const double hgt = 10.0 + (r - 1) * 0.1;
        rows.push_back({hgt, kArea, kArea * (hgt - 10.0)});
    }
    fixture::FillRefinedTable(m, rows);
    fixture::FillUsedTable(m, rows);
    m.DischargePitch(1, 1) = 0.05f;
    m.HqTableRowCount(1, 1) = kTableRows;
    m.PondStepCount(1, 1) = kSteps;
    m.PondInflowSeries.growLast(kSteps);
    m.PondInfilSeries.growLast(kSteps);
    m.RiverLevelAtStep.growLast(kSteps);
    m.PondSummarySeries.growLast(kSteps);
    double peak = 0;
    for (int t = 1; t <= kSteps; ++t) {
        const double q = 8.0 * std::pow(std::sin(kPi * std::fmod(t - 1, 1000.0) / 1000.0), 4);
        m.PondInflowSeries(1, 1, t) = q;
        peak = std::max(peak, q);
    }
    m.PeakInflow(1, 1) = peak;
    fixture::SizeResultTables(m, kFacilities + 5, kSteps, 1);
    m.HqLevel.redim({1, kTableRows});
    m.HqVolume.redim({1, kTableRows});
    m.HqDischarge.redim({1, 2, kFacilities + 3, kTableRows});
    LevelDischargeTable(m);
    NullProgress progress;
    TableRouting(m, progress);
    Fnv1a h;
    h.table(m.HqLevel);
    h.table(m.HqVolume);
    h.table(m.HqDischarge);
    HashRouting(h, m);
    return h.value();
}

// An inflow tank of 300 m2 with three orifices, the overflow weir and a spillway, and a regulating
// pond of 3000 + 500 (H - 10) m2 behind a flap gate, routed directly at 0.1 min over 7200 steps of
// storms every 6 hours that join the tanks at their peaks.
uint64_t TwoTankJoiningTanks()
{
    constexpr int kSteps = 7200, kTankRows = 31, kPondRows = 61;
    constexpr float kStep = 0.1f, kCrest = 11.2f;
    constexpr double kPondHwl = 12.5;
    Model m;
    fixture::SizeOnePond(m);
    fixture::SetEndlessRun(m, kStep, kSteps);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.SectionCaseCount(1, 1) = 1;
    m.PondCircumference(1, 1) = 200.0;
    m.WeirCrest(1, 1) = kCrest;
    m.WeirWidth(1, 1) = 3.0f;
    m.WeirCoefCase(1, 1) = 1;
    const Facility tank[] = {{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f, 0, 0},
                             {kOutletCircOrifice, 10.4, 0.3f, 0.3f, 0.6, 1.8f, 0, 0},
                             {kOutletRectOrifice, 10.8, 0.4f, 0.3f, 0.6, 1.8f, 0, 0},
                             {kOutletTankWeir, kCrest, 0.0f, 0.0f, 0.0, 0.0f, 0, 0},
                             {kOutletRectWeir, 13.0, 5.0f, 0.0f, 0.0, 1.8f, 0, 0}};
    m.TankOutletCount(1, 1, 1) = 4;
    for (int s = 1; s <= 5; ++s) {
        const Facility& f = tank[s - 1];
        m.TankCalcKind(1, 1, s, 1) = f.kind;
        m.TankCalcSill(1, 1, s, 1) = f.level;
        m.TankCalcBL(1, 1, s, 1) = f.bl;
        m.TankCalcDL(1, 1, s, 1) = f.dl;
        m.TankCalcC1(1, 1, s, 1) = f.c1;
        m.TankCalcC2(1, 1, s, 1) = f.c2;
    }
    m.TankHvCount(1, 1, 1) = kTankRows;
    for (int r = 1; r <= kTankRows; ++r) {
        m.TankHvH(1, 1, r, 1) = 10.0 + 0.1 * (r - 1);
        m.TankHvA(1, 1, r, 1) = 300.0;
        m.TankHvV(1, 1, r, 1) = 30.0 * (r - 1);
    }
    m.OutletFacilityCount(1, 1) = 2;
    PutFacilities(m, {{kOutletRectOrifice, 10.0, 0.4f, 0.4f, 0.6, 1.8f, 0, 0},
                      {kOutletTankWeir, kCrest, 0.0f, 0.0f, 0.0, 0.0f, 0, 0},
                      {kOutletRectWeir, kPondHwl, 8.0f, 0.0f, 0.0, 1.8f, 0, 0}});
    std::vector<fixture::Row> rows;
    double v = 0.0;
    for (int r = 1; r <= kPondRows; ++r) {
        const double hgt = 10.0 + 0.05 * (r - 1);
        const double a = 3000.0 + 500.0 * (hgt - 10.0);
        if (r > 1) v += 0.05 * (a + rows.back().a) / 2.0;
        rows.push_back({hgt, a, v});
    }
    fixture::FillRefinedTable(m, rows);
    m.HvUsedRowCountBase(1, 1) = 1;
    m.HvUsedH(1, 1, 1) = kPondHwl;
    m.PondHWL(1, 1) = kPondHwl;
    m.PondStepCount(1, 1) = kSteps;
    fixture::SizeResultTables(m, 4 + 5, kSteps, 3);
    fixture::GrowCaseMaxima(m, 3);
    m.PondInflowSeries.growLast(kSteps);
    m.PondSummarySeries.growLast(kSteps);
    m.TankOverflowSeries.growLast(kSteps);
    m.TankReturnSeries.growLast(kSteps);
    double peak = 0.0;
    for (int i = 1; i <= kSteps; ++i) {
        const double s = std::sin(kTwoPi * (i - 1) * kStep / 360.0);
        const double q = 0.05 + (s > 0.0 ? 5.0 * s * s : 0.0);
        m.PondInflowSeries(1, 1, i) = q;
        peak = std::max(peak, q);
    }
    m.PeakInflow(1, 1) = peak;
    NullProgress progress;
    DirectRouting2(m, progress);
    Fnv1a h;
    HashRouting(h, m);
    return h.value();
}

TEST(GoldenResults, RoutingFixturesRouteToTheRecordedBits)
{
    ExpectGolden("direct_ten_facilities", DirectTenFacilities());
    ExpectGolden("table_ten_facilities", TableTenFacilities());
    ExpectGolden("twotank_joining_tanks", TwoTankJoiningTanks());
}

// ---- the network fixtures ---------------------------------------------------------------------

// MainCalc over the whole network, then the results it leaves and every file it wrote.
uint64_t CalculateNetwork(Model& m, const fixture::TempFolder& folder)
{
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    EXPECT_TRUE(prompt.events.empty());
    Fnv1a h;
    HashRouting(h, m);
    h.table(m.NoOutletPond);
    h.table(m.PondQoDiagram);
    h.table(m.PondStepCount);
    h.table(m.StageInflowTotals);
    h.table(m.UpstreamOutflow);
    h.table(m.SectionQOverMark);
    h.table(m.SectionHOverMark);
    HashFiles(h, folder.root());
    return h.value();
}

struct NetworkCase {
    const char* fixture;
    bool threePonds;  // the end-to-end project; else 3 stages of 3 benchmark ponds of 2 cases
    float deltaT;     // min
    int16_t routingOption;
};

TEST(GoldenResults, NetworkFixturesCalculateToTheRecordedBits)
{
    const NetworkCase cases[] = {
        {"network_3x3_direct", false, 1.0f, kRoutingDirect},
        {"network_3x3_table", false, 1.0f, kRoutingTable},
        {"network_3x3_direct_tenth_minute", false, 0.1f, kRoutingDirect},
        {"three_ponds_direct", true, 0.1f, kRoutingDirect},
        {"three_ponds_table", true, 0.1f, kRoutingTable},
    };
    for (const NetworkCase& c : cases) {
        fixture::TempFolder folder;
        Model m;
        if (c.threePonds) {
            fixture::FillThreePondProject(m, folder.root());
            m.RoutingOption = c.routingOption;
        } else {
            fixture::FillBenchNetwork(m, 3, 3, c.deltaT, c.routingOption, folder.root());
        }
        m.DataFolder = folder / "data";
        ExpectGolden(c.fixture, CalculateNetwork(m, folder));
    }
}

}  // namespace
}  // namespace kelvo
