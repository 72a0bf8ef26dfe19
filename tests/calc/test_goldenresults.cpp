// Golden results: the routing fixtures (direct, table and two-tank routing of ponds with every kind
// of outlet facility), the network fixtures (calculated by MainCalc, direct and through the
// level-discharge-storage table) and the lateral-overflow ponds saved by the second mode's screens
// (opened and calculated as the main window does it) must route to exactly the same bits as when
// these hashes were recorded. Each hash is FNV-1a over the exact bytes of every routed level, storage, area, discharge
// and maximum the run leaves, and of every file a network run writes. A change that alters a single
// bit of any of them fails here and prints the new hash, so that a deliberate change of results is
// recorded by replacing the constant below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/calc/network.h"
#include "core/files/atomicfile.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/routing/directrouting.h"
#include "core/routing/hqtable.h"
#include "core/routing/routingbalance.h"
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
    {"direct_ten_facilities", 0xAE949EDF333A9AA4ULL},
    {"table_ten_facilities", 0xD596D3DB61FC5DBBULL},
    // recorded again when the step that fills a tank came to stop short of its top by the half step
    // the held spill takes in next, each tank read its own hold and the tanks no longer joined on a
    // step that fills the pond: peaks the same (Qomax 1.1202 and 3.9297 m3/s, Hmax 12.5797 and
    // 12.5000 m, Vmax 773.922 and 9,062.500 m3), the misfit of both tanks over their own trapezoid
    // from 9.673 to 9.741 m3 of 56,159.70 m3 (the held steps' own bound)
    {"twotank_joining_tanks", 0x5A07BD39CA4E5F4FULL},
    {"network_3x3_direct", 0x8F6F0481C99332F0ULL},
    // the table-routed networks recorded again when a pond of orifices and weirs alone came to read
    // its facilities at the level of its step's storage and that storage to follow the outflow the
    // step records (the last pond's peaks within 0.0001 m3/s and 0.26 m3 of 9,430 m3, the largest
    // step whose flows do not give its storage from 0.011 m3 to 0.0005 m3); and with a pond of gates
    // and weirs alone keeping that storage unrounded (every pond's Hmax and end time the same, Qomax
    // within 0.0001 m3/s, Vmax within 0.2 m3)
    {"network_3x3_table", 0xF527FD2DA2B75CCEULL},
    {"network_3x3_direct_tenth_minute", 0x5BC699F8C3E3D594ULL},
    {"three_ponds_direct", 0x03ED178D03EC65D8ULL},
    {"three_ponds_table", 0xF2E4F53629D78760ULL},
    {"lateral_constant_series_direct", 0x08B3D036A00A1B03ULL},
    {"lateral_constant_series_table", 0x46419A9D8E62133FULL},
    {"lateral_constant_rain_direct", 0xE206B8866F9952A2ULL},
    {"lateral_constant_rain_table", 0x2670228B16A865DCULL},
    {"lateral_irregular_series_direct", 0x5349737CB738693AULL},
    {"lateral_irregular_series_table", 0x3274C51B8421117EULL},
    {"lateral_irregular_rain_direct", 0x9010948949B85E39ULL},
    {"lateral_irregular_rain_table", 0xE0FF3B2ADD1C68BEULL},
    {"lateral_coordinate_series_direct", 0x08B3D036A00A1B03ULL},
    {"lateral_coordinate_series_table", 0x46419A9D8E62133FULL},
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

// The routed case closes its water balance to 1e-3 of its inflow and passes the check of a routed
// case (finite, no negative flow); the network fixtures are checked by the calculation itself, which
// tells a case that does not (and the run there must tell nothing).
void ExpectBalanceCloses(const Model& m, const char* fixture)
{
    const CaseBalance b = RoutedCaseBalance(m, 1);
    EXPECT_GT(b.inflow, 0.0) << fixture;
    EXPECT_LE(std::abs(b.misfit()), kBalanceTolerance * b.inflow) << fixture;
    EXPECT_EQ(RoutedCaseFault(m), std::nullopt) << fixture;
}

// The ten-facility pond routed directly at 1 min over 4000 steps of daily-shaped storms (one every
// 1000 min).
uint64_t DirectTenFacilities()
{
    Model m;
    fixture::BuildTenFacilityDirectPond(m, 4000, 1000.0);
    NullProgress progress;
    DirectRouting1(m, progress);
    ExpectBalanceCloses(m, "direct_ten_facilities");
    Fnv1a h;
    HashRouting(h, m);
    return h.value();
}

// The ten-facility prismatic pond of 5000 m2 routed through its 400-row level-discharge-storage
// table at 1 min over 3000 steps of floods up to 8 m3/s, in a rain that never ends.
uint64_t TableTenFacilities()
{
    Model m;
    fixture::BuildPrismaticPond(m, {fixture::kTenTableFacilities, fixture::kTenTableSpillway, 10.0, 16.0, 5000.0, 3000, 8.0,
                                    1000.0, 1.0e9f, kDecimalsFour, 0});
    NullProgress progress;
    TableRouting(m, progress);
    ExpectBalanceCloses(m, "table_ten_facilities");
    Fnv1a h;
    h.table(m.HqLevel);
    h.table(m.HqVolume);
    h.table(m.HqDischarge);
    HashRouting(h, m);
    return h.value();
}

// The two-tank pond routed directly at 0.1 min over 7200 steps of storms every 6 hours that join
// the tanks at their peaks.
uint64_t TwoTankJoiningTanks()
{
    Model m;
    fixture::BuildTwoTankPond(m, 7200);
    NullProgress progress;
    DirectRouting2(m, progress);
    ExpectBalanceCloses(m, "twotank_joining_tanks");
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

// ---- the lateral-overflow fixtures -----------------------------------------------------------
// The ponds the second mode's screens saved as the user entered them (tests/data/lateral/: both
// width changes, both inflows, with and without outlets), and the first of them with its two
// sections given as coordinate points of the same trapezoid, each opened as the main window opens
// it and calculated by MainCalc through either routing.

// Every result of the lateral run beside the routing's: the channel's and the pond's step series,
// the levels along the reach, the maxima, the status texts and the run's counters.
void HashLateral(Fnv1a& h, const Model& m)
{
    h.table(m.ChanInflowSeries);
    h.table(m.ChanDownFlowSeries);
    h.table(m.OverflowSeries);
    h.table(m.ChanDownLevelSeries);
    h.table(m.PondLevelSeries);
    h.table(m.ChanLevelSeries);
    h.table(m.PointLevelMax);
    h.table(m.PointLevelMaxTime);
    h.table(m.DownRiverFlowMax);
    h.table(m.LatOutletQMax);
    h.table(m.ChanDownLevelMax);
    h.table(m.OverflowSumMax);
    for (const Text8& status : m.OverflowStatus.raw()) h.text(status.str());
    h.value(m.NonConvergeCount);
    h.value(m.SupercriticalCount);
    h.value(m.FroudeMax);
    h.text(m.LatCrestOverMark);
}

struct LateralCase {
    const char* fixture;
    const char* file;  // under tests/data/lateral/
    int16_t routingOption;
    bool coordinates;  // the sections turned into coordinate points before the file is opened
};

TEST(GoldenResults, LateralFixturesCalculateToTheRecordedBits)
{
    const LateralCase cases[] = {
        {"lateral_constant_series_direct", "constant_series.dat", kRoutingDirect, false},
        {"lateral_constant_series_table", "constant_series.dat", kRoutingTable, false},
        {"lateral_constant_rain_direct", "constant_rain.dat", kRoutingDirect, false},
        {"lateral_constant_rain_table", "constant_rain.dat", kRoutingTable, false},
        {"lateral_irregular_series_direct", "irregular_series.dat", kRoutingDirect, false},
        {"lateral_irregular_series_table", "irregular_series.dat", kRoutingTable, false},
        {"lateral_irregular_rain_direct", "irregular_rain.dat", kRoutingDirect, false},
        {"lateral_irregular_rain_table", "irregular_rain.dat", kRoutingTable, false},
        {"lateral_coordinate_series_direct", "constant_series.dat", kRoutingDirect, true},
        {"lateral_coordinate_series_table", "constant_series.dat", kRoutingTable, true},
    };
    for (const LateralCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        fixture::TempFolder folder;
        std::string path = std::string(KELVO_TEST_DATA) + "/lateral/" + c.file;
        if (c.coordinates) {
            // the fixture read, its reach turned into coordinates and written again
            Model entered;
            ASSERT_EQ(fixture::OpenAndCalculateLateralPond(entered, path, folder / "data", c.routingOption),
                      std::vector<std::string>{});
            fixture::MakeCoordinateReach(entered);
            path = folder / "coordinates.dat";
            ScriptedPrompt quiet;
            ASSERT_TRUE(ProjectWrite(entered, path, quiet).ok);
        }
        auto model = std::make_unique<Model>();
        Model& m = *model;
        ASSERT_EQ(fixture::OpenAndCalculateLateralPond(m, path, folder / "data", c.routingOption),
                  std::vector<std::string>{});
        ASSERT_EQ(m.ReadStatus, kReadStatusOk);
        ASSERT_EQ(m.ChannelSectionShape(1, 1, 1, 2), c.coordinates ? kSectionShapeCoordinates : kSectionShapeSingle);
        Fnv1a h;
        HashRouting(h, m);
        HashLateral(h, m);
        h.table(m.PondStepCount);
        // the result files the run wrote; the last-folder files name this machine's folders
        for (const auto& e : fs::directory_iterator(fs::path(folder / "data") / "SystemData"))
            if (e.path().extension() == ".Dir") fs::remove(e.path());
        HashFiles(h, folder / "data");
        ExpectGolden(c.fixture, h.value());
    }
}

}  // namespace
}  // namespace kelvo
