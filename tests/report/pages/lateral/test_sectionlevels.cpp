// The channel levels per time step: the level list split into table lines, the values a line holds
// on each paper (the whole row inside the printable width), steps without levels at points 2 and 3
// list nothing, the underlined rows, and the approved recording.
#include "report/pages/lateral/sectionlevels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/pages/lateral/lateralpagefixture.h"

namespace kelvo::testing {
namespace {

using report::LevelListLines;
using report::LevelsPerRow;
using report::PrintLateralSectionLevels;

int Values(const std::string& line)
{
    int n = 0;
    for (std::size_t k = 0; k < line.size(); ++k)
        if (line[k] == '.') ++n;
    return n;
}

// 20 points at 15 a line: 15 values, then 5 values and 79 blanks; 15 points: a second line of 119
// blanks; at 7 a line, 20 points take 7, 7 and 6 values; every line as wide as a full one.
TEST(SectionLevels, LevelListLines)
{
    struct Case {
        int points, perRow;
        std::vector<int> values;
    };
    for (const Case& c : {Case{20, 15, {15, 5}}, Case{15, 15, {15, 0}}, Case{20, 7, {7, 7, 6}}, Case{3, 7, {3}}}) {
        std::vector<float> levels;
        for (int q = 1; q <= c.points; ++q) levels.push_back(100.0f + 0.125f * static_cast<float>(q));
        const std::vector<std::string> lines = LevelListLines(levels, c.perRow);
        ASSERT_EQ(lines.size(), c.values.size()) << c.points << "/" << c.perRow;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            EXPECT_EQ(Values(lines[k]), c.values[k]);
            EXPECT_EQ(lines[k].size(), static_cast<std::size_t>(c.perRow * 8 - 1));
        }
    }
    EXPECT_EQ(LevelListLines({100.125f, 2.5f}, 15)[0].substr(0, 16), "100.125   2.500 ");
    // a level of 1000 m or more widens every value's slot instead of running into the next
    const std::vector<std::string> wide = LevelListLines({1000.0f, 2.5f, 999.5f}, 2, 9);
    EXPECT_EQ(wide, (std::vector<std::string>{"1000.000    2.500", " 999.500         "}));
    // at the report's level decimals, as the routing table prints the levels
    EXPECT_EQ(LevelListLines({100.126f, 2.5f}, 15, 7, 2)[0].substr(0, 14), "100.13   2.50 ");
    EXPECT_EQ(LevelListLines({100.126f, 2.5f}, 15, 9, 4)[0].substr(0, 18), "100.1260   2.5000 ");
}

// The values a line holds: as many as fit the printable width beside the six other columns, never
// more than 15; the printed block stays inside the width on both papers.
TEST(SectionLevels, RowsFitThePrintableWidth)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        SetUpLateralPond(m, {.steps = 20, .points = 40, .peak = 8});
        const int perRow = LevelsPerRow(m, landscape ? 3.5f : 2.8f);
        EXPECT_GE(perRow, landscape ? 10 : 6);
        EXPECT_LE(perRow, 15);
        PrintLateralSectionLevels(bench.printer());
        EXPECT_LE(m.TableRightMm, m.PrintLeftMm + m.PrintWidthMm);
        EXPECT_GT(m.TableRightMm, m.PrintLeftMm + m.PrintWidthMm - 20);  // the width is used
    }
}

// A step lists its levels when point 2 or 3 holds one (or the pond is of type 13), step 1 (the
// channel at the start) as every other.
TEST(SectionLevels, StepsWithoutALevelList)
{
    struct Case {
        int16_t type;
        bool listed;
    };
    for (const Case c : {Case{kPondTypeLateralStorage, false}, Case{kPondTypeLateralVariant, true}}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m, {.steps = 3, .points = 4, .peak = 2});
        m.PondType(1, 1) = c.type;
        m.WidthChangeRule(1, 1, 1) = 2;
        for (int s = 1; s <= 3; ++s) m.ChanLevelSeries(1, 1, s, 2) = m.ChanLevelSeries(1, 1, s, 3) = 0;
        m.ChanLevelSeries(1, 1, 1, 1) = 101.111f;
        m.ChanLevelSeries(1, 1, 2, 1) = 102.222f;
        PrintLateralSectionLevels(bench.printer());
        std::string all;
        for (const PageText& t : AllTexts(bench)) all += t.text + "\n";
        EXPECT_EQ(all.find("101.111") != std::string::npos, c.listed);  // step 1
        EXPECT_EQ(all.find("102.222") != std::string::npos, c.listed);
    }
}

// The underline marks the rows that hold a point's largest level (the steps the section maxima
// print), also off the print pitch and apart from the storage's peak; step 1 lists the dry
// channel's beds; a reach divided between its end sections lists its points from point 2, as the
// conditions table does.
TEST(SectionLevels, UnderlinedRowsHoldTheMaxima)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpLateralPond(m, {.steps = 60, .points = 4, .peak = 40});
    m.OutputPitchSteps = 10;  // steps 1, 11, 21, ... and 30..50 around the storage's peak
    m.WidthChangeRule(1, 1, 1) = 1;
    m.PointBedLevel(1, 1, 1, 1) = 99.5f;  // the start section: not listed
    m.PointBedLevel(1, 1, 1, 2) = 100.125f;
    m.ChanLevelSeries(1, 1, 1, 2) = 100.111f;  // the routing's starting line below the bed
    m.ChanLevelSeries(1, 1, 13, 2) = 104.5f;  // point 2 highest at step 13 (12 min)
    m.ChanLevelSeries(1, 1, 13, 3) = 104.25f;  // point 3 as well, first at 13
    m.ChanLevelSeries(1, 1, 17, 3) = 104.25f;
    m.ChanLevelSeries(1, 1, 17, 4) = 104.75f;  // point 4 at step 17
    PrintLateralSectionLevels(bench.printer());
    std::string all;
    for (const PageText& t : AllTexts(bench)) all += t.text + "\n";
    EXPECT_NE(all.find("100.125"), std::string::npos) << "step 1: the dry channel's beds";
    EXPECT_EQ(all.find("100.111"), std::string::npos);
    EXPECT_EQ(all.find("99.500"), std::string::npos) << "the start section";
    const std::vector<std::string> under = UnderlinedTexts(bench);
    ASSERT_EQ(under.size(), 12u);  // two rows of six cells
    EXPECT_EQ(under[1], "12");
    EXPECT_EQ(under[7], "16");
}

TEST(SectionLevels, ApprovedRecording)
{
    PageBench bench;
    SetUpLateralPond(bench.model(), {.steps = 30, .points = 20, .peak = 10});
    PrintLateralSectionLevels(bench.printer());
    EXPECT_EQ(bench.approve("lateralsectionlevels"), "");
}

}  // namespace
}  // namespace kelvo::testing
