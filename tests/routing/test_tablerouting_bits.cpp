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

using fixture::PondSlot;
using fixture::PrismaticPond;

struct BitsCase {
    const char* name;
    PrismaticPond pond;
    uint64_t hash;  // recorded before the search was changed; the two ponds that rise over their rim
                    // again when the table routing came to follow its storage there; the bench's
                    // ponds, the pump's and the infiltration-only pond's again when the storage of a
                    // step with a pump or an infiltration came to follow the outflow it records (the
                    // same peaks, the balance of the kept series closed: the bench's 17.6 m3 of
                    // 1,080,000 m3 to 0.07, the pump's 1.38 m3 of 81,000 m3 to 0.005; the ponds that
                    // overflow their HWL again when the table routing came to hold them there as the
                    // direct does; the five ponds of orifices and weirs alone again when their
                    // facilities came to be read at the level of the storage the step keeps and that
                    // storage to follow the outflow the step records: the same peak levels and end
                    // times, the peak outflows within 0.0025 m3/s and the storages within 0.09 m3, the
                    // largest step whose flows do not give its storage from 0.085 m3 to 0.0025 m3; and with a
                    // pond of gates and weirs alone keeping that storage unrounded, the same peaks and
                    // storages within 0.002 m3 of those)
};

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

const PondSlot kSpillway{kOutletRectOrifice, 12.0, 5.0f, 0.5f, 0.6, 1.8f, 0, 0};
const std::vector<PondSlot> kReference = {{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f, 0, 0},
                                          {kOutletTrapWeir, 10.8, 2.0f, 3.0f, 0.6, 0.6f, 0.0f, 0}};
const std::vector<PondSlot> kWithPump = {kReference[0], kReference[1], {kOutletPump, 10.5, 0.0f, 11.8f, 0.2, 0, 0, 0}};
const std::vector<PondSlot> kInfiltrationOnly = {{kOutletConstInfil, 10.0, 0, 14.0f, 0.01, 0.001f, 0, 0},
                                                 {kOutletTrench, 10.2, 0, 0, 0.002, 0.01f, 0, 40.0f}};
const std::vector<PondSlot>& kBench = fixture::kTenTableFacilities;
const PondSlot& kBenchSpillway = fixture::kTenTableSpillway;

class TableRoutingBits : public ::testing::TestWithParam<BitsCase> {};

TEST_P(TableRoutingBits, RoutedValuesKeepTheirRecordedBits)
{
    const BitsCase& c = GetParam();
    Model m;
    fixture::BuildPrismaticPond(m, c.pond);
    const uint64_t h = RoutedHash(m, static_cast<int>(c.pond.facilities.size()));
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(h));
    EXPECT_EQ(h, c.hash) << c.name << " hashes to " << text;
}

// Every step wholly below the HWL keeps the storage its recorded flows leave, to the roundings of
// the flows (0.0001 m3/s, half a unit each over the step's half) and of the storage (0.001 m3, half a
// unit at each end): orifices and weirs alone read at the level rounded to the millimetre once left
// the table's storage off the outflow recorded by up to 0.08 m3 a step. The step that leaves the
// hold at the HWL is such a step too (it was sub-stepped from the held outflow and kept the
// sub-steps' storage). (Steps at the HWL are held; the balance check bounds those.)
TEST_P(TableRoutingBits, EveryStepBelowTheRimKeepsTheStorageItsFlowsLeave)
{
    const BitsCase& c = GetParam();
    Model m;
    fixture::BuildPrismaticPond(m, c.pond);
    NullProgress progress;
    TableRouting(m, progress);
    const int n = static_cast<int>(c.pond.facilities.size());
    const double halfStep = m.DeltaT * 30.0;  // s
    const double bound = 4 * 0.00005 * halfStep + 2 * 0.0005;  // m3
    const double hwl = m.PondHWL(1, 1);
    for (int32_t t = 2; t <= m.CaseStepCount(1, 1, 1); ++t) {
        if (m.ResLevel(t, 1) >= hwl) continue;
        const double left = m.ResStorage(t - 1, 1) +
                            (m.PondInflowSeries(1, 1, t - 1) + m.PondInflowSeries(1, 1, t) - m.RoutingResultTable(n + 2, t - 1, 1) -
                             m.RoutingResultTable(n + 2, t, 1)) * halfStep -
                            m.ResStorage(t, 1);
        EXPECT_LE(std::fabs(left), bound) << c.name << " step " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TableRouting, TableRoutingBits,
    ::testing::Values(
        BitsCase{"bench", {kBench, kBenchSpillway, 10.0, 16.0, 5000.0, 6000, 8.0, 1000.0, 12000.0f, 1, 0}, 0x9c8bf3a858e5fd85},
        BitsCase{"benchAfterRain", {kBench, kBenchSpillway, 10.0, 16.0, 5000.0, 3000, 8.0, 700.0, 1500.0f, 1, 1}, 0x21d8e71b4784e811},
        BitsCase{"reference", {kReference, kSpillway, 10.0, 12.1, 1000.0, 1200, 3.0, 300.0, 2000.0f, 1, 0}, 0x598016dd83c56733},
        BitsCase{"referenceThreeDecimals", {kReference, kSpillway, 10.0, 12.1, 1000.0, 1200, 3.0, 300.0, 2000.0f, 2, 0}, 0x0cbeb0530e9b7bf2},
        BitsCase{"referenceOverflowing", {kReference, kSpillway, 10.0, 13.0, 1000.0, 1200, 9.0, 300.0, 2000.0f, 1, 1}, 0x075005aee79c7191},
        BitsCase{"pump", {kWithPump, kSpillway, 10.0, 12.1, 1000.0, 1200, 3.0, 300.0, 2000.0f, 1, 0}, 0x754748da77474d6a},
        BitsCase{"infiltrationOnly", {kInfiltrationOnly, kSpillway, 10.0, 12.1, 1000.0, 1200, 0.5, 300.0, 2000.0f, 1, 0}, 0xa5805ca84a280ee7},
        BitsCase{"smallFlood", {kReference, kSpillway, 10.0, 12.1, 1000.0, 1200, 0.15, 300.0, 2000.0f, 1, 0}, 0x15f0499f28eff33a},
        BitsCase{"smallFloodAfterRain", {kReference, kSpillway, 10.0, 12.1, 1000.0, 900, 0.8, 300.0, 400.0f, 1, 1}, 0x92289ea3d185363d}),
    [](const ::testing::TestParamInfo<BitsCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kelvo
