// The graph-data CSV files: byte for byte (CP932, CR LF, the level-volume mask's padding, the
// general number form), the long and short column sets, the lateral-overflow variant, the storage
// column's interpolation and what happens to the path and the file when a write fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/model/modelalloc.h"
#include "core/vb/cp932.h"
#include "report/pages/graphs/graphdata.h"

namespace kelvo::report {
namespace {

namespace fs = std::filesystem;

// Entry 0 of the table is the pair (0, 0), so a level under the first row is still interpolated: 5
// gives 50. The two ends differ: above the top row the volume stays at the last value, below level
// 0 it is 0.
TEST(InterpolateTable, LinearBetweenRowsTopVolumeAboveAndZeroBelow)
{
    // levels 0 (the pairs' entry 0), 10, 12, 12.000005 (closer than 0.00001 to 12), 14
    const std::vector<double> xs{0, 10, 12, 12.000005, 14};
    const std::vector<double> ys{0, 100, 300, 350, 700};
    // Plain interpolation would fail on the close pair: 12.000002 lies 0.4 of the way from 12 to
    // 12.000005 and would give 320, not the lower row's 300. Past the pair the upper of the two
    // rows is the start: 13.0000025 is midway to 14, so (350 + 700) / 2 = 525.
    struct Case {
        double x, volume;
        const char* why;
    } cases[] = {
        {5, 50, "between (0, 0) and the first row"},
        {11, 200, "halfway between two rows"},
        {10, 100, "on a row"},
        {12.000002, 300, "two levels closer than 0.00001: the lower row's volume"},
        {13.0000025, 525, "halfway after the close pair"},
        {14, 700, "on the top row"},
        {14.5, 700, "above the top row: the top volume, not 0"},
        {-0.5, 0, "below level 0"},
    };
    for (const Case& c : cases) EXPECT_NEAR(InterpolateTable(c.x, xs, ys), c.volume, 1e-6) << c.why;
    EXPECT_EQ(InterpolateTable(3, {}, {}), 0.0);
    EXPECT_EQ(InterpolateTable(3, {0}, {0}), 0.0);  // a table of no rows: only the pair (0, 0)
}

// One pond (1, 1), current, with a refined level table of three rows and a routing of `steps` steps.
struct Pond {
    // Must stay declared before m, which is bound to the object this pointer owns; members are
    // initialised in declaration order.
    std::unique_ptr<Model> owned = std::make_unique<Model>();
    Model& m = *owned;
    explicit Pond(int steps = 4, int facilities = 2)
    {
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAlloc(m);
        m.CurStage = 1;
        m.CurPond = 1;
        m.ProductMode = 2;
        m.PondType(1, 1) = 1;
        m.DeltaT = 5;
        // GraphDataExport writes nothing while this is 0, so the file tests depend on it; the CSV
        // text functions are called directly.
        m.GraphDataSaved = 1;
        m.OutletFacilityCount(1, 1) = static_cast<int16_t>(facilities);
        m.OutletMix(1, 1) = kMixNoneInfiltrate;
        m.LevelTableRowCount(1, 1) = 3;
        // The values exercise the rounding and the field width: 150.0004 becomes 150.000,
        // 1234.5678 becomes 1234.568, and 12345678.9 with three decimals fills all twelve places
        // without padding.
        const double h[] = {10, 10.5, 11.5}, a[] = {100, 150.0004, 1234.5678}, v[] = {0, 62.5, 12345678.9};
        for (int r = 1; r <= 3; ++r) {
            m.HvPitchH(1, 1, r) = h[r - 1];
            m.HvPitchA(1, 1, r) = a[r - 1];
            m.HvPitchV(1, 1, r) = v[r - 1];
        }
        m.RainSeries.growLast(steps);
        m.PondInflowSeries.growLast(steps - 1);  // one step short: the last row's inflow is 0
        m.ResLevel.redim({steps, 1});
        m.RoutingResultTable.redim({facilities + 5, steps, 1});
        for (int i = 1; i <= steps; ++i) {
            // The flood curve rows print the rain of the step before: the row at 0 min shows 0,
            // the row at 5 min shows RainSeries 1 = 1.5, and with four steps the last value, 6,
            // does not appear.
            m.RainSeries(1, 1, i) = 1.5 * i;
            if (i < steps) m.PondInflowSeries(1, 1, i) = 0.125 * i;
            // Levels 10, 10.25, 10.5 and 10.75 fall on and between the level table's rows, which
            // makes the storage column interpolate: 10.25 gives 31.25, and 10.75 gives 62.5 + 0.25
            // * (12345678.9 - 62.5) = 3086466.6.
            m.ResLevel(i, 1) = 10 + 0.25 * (i - 1);
            // The result columns are counted from the number of facilities: + 2 is the total
            // outflow, + 4 the infiltration and + 5 the discharge, here their difference. A change
            // of `facilities` shifts all three.
            m.RoutingResultTable(facilities + 2, i, 1) = 0.1 * i;
            m.RoutingResultTable(facilities + 4, i, 1) = 0.01 * i;
            m.RoutingResultTable(facilities + 5, i, 1) = 0.1 * i - 0.01 * i;
        }
    }
};

TEST(GraphDataCsv, LevelVolumeRowsArePaddedToTwelvePlacesWithThreeDecimals)
{
    Pond pond;
    EXPECT_EQ(LevelVolumeCsv(pond.m),
              "水位-容量曲線\r\n"
              "水位,水面積,容量\r\n"
              "(m),(m2),(m3)\r\n"
              "      10.000,     100.000,       0.000\r\n"
              "      10.500,     150.000,      62.500\r\n"
              "      11.500,    1234.568,12345678.900\r\n");
    pond.m.LevelTableRowCount(1, 1) = 0;  // no rows: the head lines only
    EXPECT_EQ(LevelVolumeCsv(pond.m), "水位-容量曲線\r\n水位,水面積,容量\r\n(m),(m2),(m3)\r\n");
}

TEST(GraphDataCsv, FloodCurvesShortAndLongColumnSets)
{
    // A mix with infiltration in it adds the infiltration and discharge columns between total
    // outflow and storage; the other mixes, and a mix of 0, give the short set. The figures shared
    // by both sets are the same.
    struct Case {
        int16_t mix;
        bool longSet;
    } cases[] = {{kMixAllInfiltrate, true}, {kMixSomeInfiltrate, true}, {kMixInfilPump, true},
                 {kMixNoneInfiltrate, false}, {kMixAllPumps, false}, {0, false}};
    for (const Case& c : cases) {
        Pond pond;
        pond.m.OutletMix(1, 1) = c.mix;
        const std::string expected =
            c.longSet ? "雨量･水位･流入流出量曲線\r\n"
                        "継続時間,雨量,水位,流入量,流出量計,浸透量,放流量,貯留量\r\n"
                        "(min),(mm/5min),(m),(m3/s),(m3/s),(m3/s),(m3/s),(m3)\r\n"
                        "0,0,10,0.125,0.1,0.01,0.09,0\r\n"
                        "5,1.5,10.25,0.25,0.2,0.02,0.18,31.25\r\n"
                        "10,3,10.5,0.375,0.3,0.03,0.27,62.5\r\n"
                        "15,4.5,10.75,0,0.4,0.04,0.36,3086466.6\r\n"
                      : "雨量･水位･流入流出量曲線\r\n"
                        "継続時間,雨量,水位,流入量,流出量計,貯留量\r\n"
                        "(min),(mm/5min),(m),(m3/s),(m3/s),(m3)\r\n"
                        "0,0,10,0.125,0.1,0\r\n"
                        "5,1.5,10.25,0.25,0.2,31.25\r\n"
                        "10,3,10.5,0.375,0.3,62.5\r\n"
                        "15,4.5,10.75,0,0.4,3086466.6\r\n";
        EXPECT_EQ(FloodCurvesCsv(pond.m), expected) << "OutletMix " << c.mix;
    }
}

TEST(GraphDataCsv, FloodCurvesTimeAndRainUnitFollowTheStep)
{
    // A row's time is (row - 1) * DeltaT, so row 4 at 2.5 minutes is 7.5. The step 0.1f is not
    // exactly 0.1, and its float error must show neither in the time, 0.3, nor in the unit.
    struct Case {
        float deltaT;
        int row;  // data row (1-based) whose time is checked
        const char* time;
        const char* unit;
    } cases[] = {{5, 3, "10", "(mm/5min)"}, {2.5f, 4, "7.5", "(mm/2.5min)"}, {0.1f, 4, "0.3", "(mm/0.1min)"}};
    for (const Case& c : cases) {
        Pond pond;
        pond.m.DeltaT = c.deltaT;
        const std::string csv = FloodCurvesCsv(pond.m);
        std::vector<std::string> lines;
        // Collects only lines that end in CR LF, so a last line without its ending would be
        // missing from the count: three head lines and four rows make 7.
        for (std::size_t at = 0, next; (next = csv.find("\r\n", at)) != std::string::npos; at = next + 2)
            lines.push_back(csv.substr(at, next - at));
        ASSERT_EQ(lines.size(), 7u);
        // The search starts at 6, just after the comma that follows "(min)", and so stops at the
        // comma behind the rain unit.
        EXPECT_EQ(lines[2].substr(0, lines[2].find(',', 6)), std::string("(min),") + c.unit) << c.deltaT;
        const std::string& row = lines[static_cast<std::size_t>(2 + c.row)];
        EXPECT_EQ(row.substr(0, row.find(',')), c.time) << c.deltaT;
    }
}

TEST(GraphDataCsv, LateralOverflowPondHasItsOwnColumns)
{
    Pond pond;
    Model& m = pond.m;
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = kPondTypeLateralStorage;
    // Product mode and pond type are set before the reset, so that it runs for a lateral pond, and
    // again after it, so that the test does not depend on which fields the reset keeps.
    ModelAllocReset(m);
    m.CurStage = 1;
    m.CurPond = 1;
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = kPondTypeLateralStorage;
    m.DeltaT = 0.5f;
    m.LatStepCount(1, 1) = 3;
    for (auto* s : {&m.ChanInflowSeries, &m.ChanDownFlowSeries, &m.OverflowSeries}) s->growLast(3);
    for (auto* s : {&m.ChanDownLevelSeries, &m.PondLevelSeries}) s->growLast(3);
    for (int i = 1; i <= 3; ++i) {
        m.ChanDownLevelSeries(1, 1, i) = 20.1f + static_cast<float>(i);
        m.PondLevelSeries(1, 1, i) = 18.5f;
        m.ChanInflowSeries(1, 1, i) = 10.0 * i;
        m.OverflowSeries(1, 1, i) = 1.25 * (i - 1);
        // The flow after regulation is the inflow less the overflow: 20 - 1.25 = 18.75 in the
        // second row.
        m.ChanDownFlowSeries(1, 1, i) = 10.0 * i - 1.25 * (i - 1);
    }
    EXPECT_EQ(FloodCurvesCsv(m),
              "水位･流入流量曲線\r\n"
              "継続時間,河川水位,池内水位,調節前量,調節後量,越流量\r\n"
              "(min),(m),(m),(m3/s),(m3/s),(m3/s)\r\n"
              "0,21.1,18.5,10,10,0\r\n"
              "0.5,22.1,18.5,20,18.75,1.25\r\n"
              "1,23.1,18.5,30,27.5,2.5\r\n");
}

class GraphDataFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // folders; the removal below clears what an earlier process with the same id may have
        // left.
        dir_ = fs::temp_directory_path() / ("kelvo-graphdata-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Out");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(GraphDataFiles, WritesCp932WithCrLfToThePathAsChosen)
{
    Pond pond;
    pond.m.HvGraphCsvPath = (dir_ / "Out" / "Level.csv").string();
    pond.m.FloodGraphCsvPath = (dir_ / "Out" / "Flood.CSV").string();
    std::string error;
    ASSERT_TRUE(GraphDataExport(pond.m, kGraphDataBoth, &error)) << error;
    EXPECT_EQ(pond.m.HvGraphCsvPath, (dir_ / "Out" / "Level.csv").string());  // the case stays
    const auto hv = ReadWholeFile(dir_ / "Out" / "Level.csv");
    const auto flood = ReadWholeFile(dir_ / "Out" / "Flood.CSV");
    // Both results are dereferenced below, so a file that could not be read must end the test
    // here.
    ASSERT_TRUE(hv && flood);
    // Together with the path check above, this shows that neither the stored path nor the name on
    // disk is turned to lower case.
    EXPECT_FALSE(fs::exists(dir_ / "out" / "level.csv"));
    // "水位-容量曲線" CR LF in code page 932
    EXPECT_EQ(hv->substr(0, 15), "\x90\x85\x88\xca-\x97\x65\x97\xca\x8b\xc8\x90\xfc\r\n");
    // The literal bytes above pin the encoding without relying on Cp932Encode: six two-byte
    // characters, the one-byte hyphen and CR LF make 15. This comparison then covers the rest of
    // the file.
    EXPECT_EQ(*hv, Cp932Encode(LevelVolumeCsv(pond.m)));
    // "雨量･水位･流入流出量曲線": the half-width middle dot is the one byte 0xA5
    EXPECT_EQ(flood->substr(0, 8), "\x89\x4a\x97\xca\xa5\x90\x85\x88");
    EXPECT_EQ(*flood, Cp932Encode(FloodCurvesCsv(pond.m)));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "Out"), fs::directory_iterator{}), 2)
        << "the two files and no temporary file";
}

TEST_F(GraphDataFiles, OnlyTheChosenKindIsWrittenAndNothingWithoutTheSavedMark)
{
    struct Case {
        int kind;
        int16_t saved;
        bool hv, flood;
    } cases[] = {{kGraphDataLevelVolume, 1, true, false},
                 {kGraphDataFlood, 1, false, true},
                 {kGraphDataBoth, 1, true, true},
                 {kGraphDataBoth, 0, false, false}};
    for (const Case& c : cases) {
        // Each case needs an empty folder: the level file of the first case would otherwise still
        // be there in the second, which expects none.
        fs::remove_all(dir_ / "Out");
        fs::create_directories(dir_ / "Out");
        Pond pond;
        pond.m.GraphDataSaved = c.saved;
        pond.m.HvGraphCsvPath = (dir_ / "Out" / "a_hfvgraph.csv").string();
        pond.m.FloodGraphCsvPath = (dir_ / "Out" / "a_kozuigraph.csv").string();
        // Having nothing to write counts as success, so the case without the saved mark also
        // returns true.
        EXPECT_TRUE(GraphDataExport(pond.m, c.kind));
        EXPECT_EQ(fs::exists(dir_ / "Out" / "a_hfvgraph.csv"), c.hv) << c.kind << " " << c.saved;
        EXPECT_EQ(fs::exists(dir_ / "Out" / "a_kozuigraph.csv"), c.flood) << c.kind << " " << c.saved;
    }
}

TEST_F(GraphDataFiles, AFailedWriteSaysWhyAndLeavesTheEarlierFile)
{
    Pond pond;
    const fs::path target = dir_ / "Out" / "a_hfvgraph.csv";
    ASSERT_TRUE(WriteFileAtomically(target, "earlier"));
    // Without write permission on the folder no file can be created or renamed in it, although the
    // existing file itself could still be overwritten in place.
    fs::permissions(dir_ / "Out", fs::perms::owner_read | fs::perms::owner_exec);
    pond.m.HvGraphCsvPath = target.string();
    std::string error;
    const bool written = GraphDataExport(pond.m, kGraphDataLevelVolume, &error);
    // Restored before the checks, because TearDown cannot delete the files of a folder that is not
    // writable.
    fs::permissions(dir_ / "Out", fs::perms::owner_all);
    if (::geteuid() != 0) {  // the superuser writes into any folder
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadWholeFile(target), "earlier");
    }

    // A missing folder fails for the superuser too, so this part runs for every user. The export
    // does not create the folder.
    pond.m.HvGraphCsvPath = (dir_ / "Missing" / "a_hfvgraph.csv").string();
    // Cleared so that the message checked next can only come from this call.
    error.clear();
    EXPECT_FALSE(GraphDataExport(pond.m, kGraphDataLevelVolume, &error));
    EXPECT_FALSE(error.empty());

    // An empty path makes the level-volume file fail; it is written before the flood file, whose
    // valid path is then never used.
    pond.m.HvGraphCsvPath.clear();
    pond.m.FloodGraphCsvPath = (dir_ / "Out" / "f.csv").string();
    EXPECT_FALSE(GraphDataExport(pond.m, kGraphDataBoth));  // stops at the first file
    EXPECT_FALSE(fs::exists(dir_ / "Out" / "f.csv"));
}

}  // namespace
}  // namespace kelvo::report
