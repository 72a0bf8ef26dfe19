// The lateral-overflow block: its round trip, its records, sections given by tables, the choices
// a read normalises, and refusal of counts above their limits.
#include "core/files/lateralblock.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/files/lateralblockclear.h"
#include "core/vb/cp932.h"
#include "tests/files/lateralblock_fixture.h"

namespace kelvo {
namespace {

using fixture::BlockBytes;
using fixture::FillPond;
using fixture::LateralModel;
using fixture::ReadBlockBytes;

// Names of the tables that differ between two models.
std::set<std::string> DifferingTables(Model& a, Model& b)
{
    // The walk goes over the tables of a only. One that b lacks counts as different, but one that
    // only b has goes unnoticed, so compare models with the same set of tables.
    std::set<std::string> names;
    for (TableBase* t : a.tables()) {
        TableBase* o = b.find(t->name());
        if (!o || !t->sameAs(*o)) names.insert(t->name());
    }
    return names;
}

// Tables that a read derives rather than restores; checked separately.
const std::set<std::string> kDerivedTables = {
    "CalcSectionCount", "CalcSectionName", "CalcSectionDistance", "CalcSectionSlope", "CalcSectionRoughness",
    "CalcSectionShape", "CalcSectionB", "CalcSectionHL", "CalcSectionHR", "CalcSectionDL", "CalcSectionDR",
    "CalcSectionBL", "CalcSectionBR", "CalcSectionUL", "CalcSectionUR", "CalcSectionHUL", "CalcSectionHUR",
    "CalcSectionWeirSlope", "ChannelSectionPointCount", "ChannelSectionX", "ChannelSectionY", "InflowFlows",
    "PondInfilSeries", "LatStepCount", "LatArrivalSteps", "SectionTableLevel", "SectionTableWidth",
    "SectionTablePerimeter"};

// The set is taken by value, so the caller's set stays whole. Names in drop that s does not hold
// are ignored.
std::set<std::string> Without(std::set<std::string> s, const std::set<std::string>& drop)
{
    for (const std::string& n : drop) s.erase(n);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Round trip of the block

TEST(LateralBlock, RoundTripRestoresEveryLateralTable)
{
    Model m = LateralModel();
    FillPond(m);
    // Writing also changes the model: it works out the largest section, start-row and gate-row
    // counts and stores them in the LatMax tables checked next.
    const std::string bytes = BlockBytes(m);
    EXPECT_EQ(m.LatMaxSectionCount(1, 1), 2);
    EXPECT_EQ(m.LatMaxStartRowCount(1, 1), 3);
    EXPECT_EQ(m.LatMaxGateRowCount(1, 1), 2);
    // The copy is taken after the write so that it holds those largest counts too. Taken earlier,
    // it could differ from the model read back in tables that are not at fault.
    Model written = m;

    LateralDataClear(m, 3);
    ReadBlockBytes(m, bytes);

    // Comparing name sets instead of a flag makes a failure print the tables that did not come
    // back.
    EXPECT_EQ(Without(DifferingTables(m, written), kDerivedTables), std::set<std::string>{});
    EXPECT_EQ(m.PondSide, 2);
    EXPECT_EQ(m.StageFloodName(1), "計画洪水 \"A\"");
    // Writing the restored model again must give the same bytes, which also covers whatever the
    // writer takes from tables left out of the comparison above.
    EXPECT_EQ(BlockBytes(m), bytes);

    // The calculation sections are the entered ones; beyond them the cleared text "0" stays.
    EXPECT_EQ(m.CalcSectionCount(1, 1, 1), 2.0f);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(m.CalcSectionName(1, 1, 1, k), m.ChannelSectionName(1, 1, 1, k));
        EXPECT_EQ(m.CalcSectionDistance(1, 1, 1, k), m.ChannelSectionDistance(1, 1, 1, k));
        EXPECT_EQ(m.CalcSectionShape(1, 1, 1, k), m.ChannelSectionShape(1, 1, 1, k));
        EXPECT_EQ(m.CalcSectionHR(1, 1, 1, k), m.ChannelSectionHR(1, 1, 1, k));
        EXPECT_EQ(m.CalcSectionHUR(1, 1, 1, k), m.ChannelSectionHUR(1, 1, 1, k));
        EXPECT_EQ(m.CalcSectionWeirSlope(1, 1, 1, k), m.SectionWeirSlope(1, 1, 1, k));
        EXPECT_EQ(m.ChannelSectionPointCount(1, 1, 1, k), m.LatSectionPointCount(1, 1, 1, k));
    }
    EXPECT_EQ(m.CalcSectionName(1, 1, 1, 3), "0");
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(m.ChannelSectionX(1, 1, 1, 1, j), m.LatSectionX(1, 1, 1, 1, j));
        EXPECT_EQ(m.ChannelSectionY(1, 1, 1, 1, j), m.LatSectionY(1, 1, 1, 1, j));
    }

    // Inflow series: PondStepCount 100 + L, L = Int((30 + 10) / 10 + 0.5001) = 4.
    EXPECT_EQ(m.InflowFlows.ubound(3), 104);
    EXPECT_EQ(m.PondInfilSeries.ubound(3), 104);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(m.InflowFlows(1, 1, j), written.InflowFlows(1, 1, j));
    // The record holds four flows. The series is longer than that, and its later steps are zero.
    EXPECT_EQ(m.InflowFlows(1, 1, 5), 0.0);
    EXPECT_EQ(m.LatArrivalSteps(1, 1), 3);  // Int(30 / 10)
    EXPECT_EQ(m.LatStepCount(1, 1), 4);     // 4 flows x 10 min / 10 min
    // per-section level tables: 1 weir x LatMaxSectionCount 2 x 14 rows
    EXPECT_EQ(m.SectionTableLevel.ubound(4), 2);
    EXPECT_EQ(m.SectionTableLevel.ubound(5), 14);
}

TEST(LateralBlock, RecordsOfTheBlock)
{
    Model m = LateralModel();
    FillPond(m);
    // The bytes are in code page 932, so they are decoded before being compared with the UTF-8
    // literals below.
    const std::string text = Cp932Decode(BlockBytes(m));
    std::vector<std::string> lines;
    // Each pass takes the text up to the next CR LF and goes on 2 characters later. For
    // "1\r\n2\r\n" the pieces start at 0 and 3, and no empty last line is added. Text after the
    // last CR LF would not be collected.
    for (std::size_t a = 0, b; (b = text.find("\r\n", a)) != std::string::npos; a = b + 2) lines.push_back(text.substr(a, b - a));
    // The first three numbers are the largest section, start-row and gate-row counts: 2, 3 and 2.
    // A quote inside a text is doubled. The first section line is followed by its point count 4
    // and four point lines, the second only by "0". At the end come three start rows, two gate
    // rows and the trip level 13.1.
    const std::vector<std::string> expected = {
        "2,3,2,37,37",                        // 1 largest counts, recorded-rain span twice
        "1",                                  // 2 weirs
        "2",                                  // 3 inflow method
        "\"計画洪水 \"\"A\"\"\",4,10",         // 4.1
        "0.5", "12.25", "30.125", "8",        // 4.2
        "2,1,2,45.5,800,12.34,1",             // 5
        "1,1.1,0,0,0,0,0",                    // 6
        "3,2.5,1,2,1,3,2,0,0,0",              // 7
        "0,0,0,0,0,\"\",\"\",\"\",\"\",\"\"",  // 8
        "1,2,3,1,2,0",                        // 9.1
        "2",                                  // 9.2.1 input mode
        "\"越流堰下流端\",0,1200,0.035,3,0,0,0,0,0,0,0,0,800,0,0,0",
        "4", "0,14.5", "2,10", "8,10", "10,14.5",
        "\"越流堰上流端\",45.5,1200,0.03,2,6,1.5,2,2.5,4,3,2,2.5,800,2.7,1.2,1.4",
        "0",                                  // no points
        "2,15.5,14.256",                      // 9.2.3
        "2,10",                               // 9.4
        "10,0", "12,20.5", "14.5,61.25",      // 9.5
        "12,0", "13,4.75", "13.1",            // 9.6
    };
    EXPECT_EQ(lines, expected);
}

struct TableKindCase {
    // Kind 2 gives a section by a level and a width table; kind 3 adds a perimeter table.
    float kind;
    int linesPerSection;  // 1 section line + 14 lines per table
};

TEST(LateralBlock, SectionsGivenByTables)
{
    const TableKindCase cases[] = {{2.0f, 1 + 28}, {3.0f, 1 + 42}};
    for (const TableKindCase& c : cases) {
        Model m = LateralModel();
        FillPond(m);
        m.SectionDataKind(1, 1, 1) = c.kind;
        m.GatePresent(1, 1) = 2;     // no gate: neither rows nor trip level are written
        m.InflowMethod(1, 1) = kInflowFromRain;    // computed inflow: no flow series
        m.RainHours(1, 1) = 2.0f;
        // The tables must hold both sections and all 14 rows before the loops fill them, and the
        // writer then takes its values from here.
        m.SectionTableLevel.redim({1, 1, 1, 2, 14});
        m.SectionTableWidth.redim({1, 1, 1, 2, 14});
        m.SectionTablePerimeter.redim({1, 1, 1, 2, 14});
        for (int k = 1; k <= 2; ++k) {
            for (int j = 1; j <= 14; ++j) {
                // Levels are the same in both sections, but widths depend on k, so swapped
                // sections would be noticed. The values are multiples of a quarter, which a float
                // holds exactly, so they can be compared for equality after the round trip.
                m.SectionTableLevel(1, 1, 1, k, j) = 10.0f + 0.25f * static_cast<float>(j);
                m.SectionTableWidth(1, 1, 1, k, j) = 5.0f + static_cast<float>(j + k);
                if (c.kind == 3.0f) m.SectionTablePerimeter(1, 1, 1, k, j) = 0.5f * static_cast<float>(j);
            }
        }
        const std::string bytes = BlockBytes(m);
        // header 3 + weir 4 + 9.1 + sections + 9.4 + 3 start rows
        const std::string text = Cp932Decode(bytes);
        int lines = 0;
        for (std::size_t a = 0; (a = text.find("\r\n", a)) != std::string::npos; a += 2) ++lines;
        // With one weir of two sections this is 3 + 4 + 1 + 58 + 1 + 3 = 70 lines for kind 2 and
        // 98 lines for kind 3.
        EXPECT_EQ(lines, 3 + 4 + 1 + 2 * c.linesPerSection + 1 + 3) << c.kind;

        Model written = m;
        LateralDataClear(m, 3);
        ReadBlockBytes(m, bytes);
        // A section given by a table carries no dimensions, no points and no reach values.
        const std::set<std::string> notCarried = {
            "ChannelSectionSlope", "ChannelSectionShape", "ChannelSectionB", "ChannelSectionHL", "ChannelSectionHR",
            "ChannelSectionDL", "ChannelSectionDR", "ChannelSectionBL", "ChannelSectionBR", "ChannelSectionUL",
            "ChannelSectionUR", "ChannelSectionHUL", "ChannelSectionHUR", "LatSectionPointCount", "LatSectionX",
            "LatSectionY", "TrackPitch", "StartSectionHWL"};
        // The sets must be equal, so each listed table has to come back different and no other
        // may. FillPond must therefore go on giving each of them a value that the clear removes.
        EXPECT_EQ(Without(DifferingTables(m, written), kDerivedTables), notCarried) << c.kind;
        EXPECT_EQ(m.ChannelSectionB(1, 1, 1, 2), 0.0f) << c.kind;
        EXPECT_TRUE(m.SectionTableLevel.sameAs(written.SectionTableLevel)) << c.kind;
        EXPECT_TRUE(m.SectionTableWidth.sameAs(written.SectionTableWidth)) << c.kind;
        // Row 14 of the perimeter is 0.5 x 14 = 7 for kind 3. For kind 2 no perimeter is written,
        // and it reads as 0.
        EXPECT_EQ(m.SectionTablePerimeter(1, 1, 1, 2, 14), c.kind == 3.0f ? 7.0f : 0.0f) << c.kind;
        EXPECT_EQ(m.CalcSectionName(1, 1, 1, 2), "越流堰上流端") << c.kind;
        EXPECT_EQ(m.CalcSectionB(1, 1, 1, 2), 0.0f) << c.kind;  // tables carry no dimensions
        // FillPond puts a flow in this step and a clear at level 3 keeps it, so the zero comes
        // from the read itself.
        EXPECT_EQ(m.InflowFlows(1, 1, 1), 0.0) << c.kind;
        // (2 h x 60 + 30 min) / 10 min + 1 = 16 steps
        EXPECT_EQ(m.LatStepCount(1, 1), 16) << c.kind;
    }
}

TEST(LateralBlock, ReadNormalisesOutletAndRiverChoices)
{
    struct Case {
        int outlet, river;
        int outletRead, riverRead;
    };
    // The outlet choices 0 and 3 both become 2, while 1 and 2 stay. For the river only 0 is
    // replaced, by 1; a value such as 5 is passed through unchanged.
    const Case cases[] = {{0, 0, 2, 1}, {3, 2, 2, 2}, {1, 1, 1, 1}, {2, 5, 2, 5}};
    for (const Case& c : cases) {
        Model m = LateralModel();
        FillPond(m);
        m.LatOutletPresent(1, 1) = static_cast<int16_t>(c.outlet);
        m.LatRiverInfluence(1, 1) = static_cast<int16_t>(c.river);
        const std::string bytes = BlockBytes(m);
        LateralDataClear(m, 3);
        ReadBlockBytes(m, bytes);
        EXPECT_EQ(m.LatOutletPresent(1, 1), c.outletRead) << c.outlet;
        EXPECT_EQ(m.LatRiverInfluence(1, 1), c.riverRead) << c.river;
    }
}

TEST(LateralBlock, HalfCountsRoundToEven)
{
    // Rounding halves up would give 3, 2 and 1 instead. Writer and reader must round alike, or the
    // reader would take the wrong number of start rows.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {1.5f, 2}, {0.5f, 0}};
    for (auto [count, loops] : cases) {
        Model m = LateralModel();
        FillPond(m);
        m.StartTableRowCount(1, 1, 1) = count;
        const std::string bytes = BlockBytes(m);
        EXPECT_EQ(m.LatMaxStartRowCount(1, 1), loops) << count;
        // Nothing is filled into this model, so rows past the rounded count show 0. With 1.5, rows
        // 1 and 2 are restored and row 3 stays empty.
        Model fresh = LateralModel();
        ReadBlockBytes(fresh, bytes);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(fresh.StartTableLevel(1, 1, 1, j), j <= loops ? m.StartTableLevel(1, 1, 1, j) : 0.0f) << count;
        }
        // The trip level is the last value of the block, after the start and gate rows. One start
        // row too many or too few would put some other number here or run out of data.
        EXPECT_EQ(fresh.GateTripLevel(1, 1, 1), 13.1f) << count;  // the block stays in step
    }
}

// ---------------------------------------------------------------------------------------------
// Refusals

TEST(LateralBlock, CountsAboveTheirLimitsAreRefused)
{
    struct Case {
        const char* name;
        // Applied to a filled model before its block is written, so the count that is too large
        // reaches the reader through the bytes.
        std::function<void(Model&)> change;
    };
    // Most cases go one above a limit. The last sets the pond step count to the limit itself,
    // which is already too much because the series is made longer by the extra steps L, 4 for this
    // pond.
    const Case cases[] = {
        {"weirs", [](Model& m) { m.LatWeirCount(1, 1) = kLatMaxWeirs + 1; }},
        {"sections", [](Model& m) { m.ChannelSectionCount(1, 1, 1) = kLatMaxSections + 1; }},
        {"start rows", [](Model& m) { m.StartTableRowCount(1, 1, 1) = kLatMaxTableRows + 1; }},
        {"gate rows", [](Model& m) { m.GateTableRowCount(1, 1, 1) = kLatMaxTableRows + 1; }},
        {"points", [](Model& m) { m.LatSectionPointCount(1, 1, 1, 2) = kLatMaxPoints + 1; }},
        {"table sections above the largest count",
         [](Model& m) {
             m.SectionDataKind(1, 1, 1) = 2;
             m.LatWeirCount(1, 1) = 1;
             m.ChannelSectionCount(1, 1, 1) = 2;  // the block's largest count is made 1 below
         }},
        {"steps", [](Model& m) { m.PondStepCount(1, 1) = kLatMaxSeriesSteps; }},
    };
    for (const Case& c : cases) {
        Model m = LateralModel();
        FillPond(m);
        c.change(m);
        // The writer does not check the limits. This call stands outside EXPECT_THROW, so a
        // refusal here would fail the test; the reader has to refuse.
        std::string bytes = BlockBytes(m);
        // The block starts with the largest section count, and the writer works that out itself,
        // so a count that contradicts the weir can only be made in the bytes. The first record
        // then says 1 while the weir still states 2 sections.
        if (std::string(c.name).rfind("table sections", 0) == 0) bytes[0] = '1';  // largest count 1
        Model fresh = LateralModel();
        // The pond step count is taken from the model and not from the block, so the "steps" case
        // would lose its large value without this copy.
        fresh.PondStepCount(1, 1) = m.PondStepCount(1, 1);
        EXPECT_THROW(ReadBlockBytes(fresh, bytes), RecordError) << c.name;
    }
}

}  // namespace
}  // namespace kelvo
