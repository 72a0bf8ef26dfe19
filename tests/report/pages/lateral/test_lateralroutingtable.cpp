// The lateral-overflow routing time table: the peak step (ties to three decimals go to the earlier
// step), the last printed step, the printed steps around the peak and at the pitch, the columns by
// outlets, areas and recorded rainfall, the empty Hm cell of step 1, the underlined peak row, the
// cut-off line of a table that ends with water in the pond, and the approved recording.
#include "report/pages/lateral/lateralroutingtable.h"
#include "report/pages/lateral/sectionlevels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "report/pages/lateral/lateralblocks.h"
#include "report/pages/main/timerows.h"
#include "report/pages/reportpages.h"
#include "report/print/pageprinter.h"
#include "tests/report/pages/lateral/lateralpagefixture.h"

namespace kelvo::testing {
namespace {

using report::LateralLastStep;
using report::LateralPeakStep;
using report::PrintLateralRoutingTable;

TEST(LateralRoutingTable, PeakStepIsTheEarliestOfTheLargestStorageToThreeDecimals)
{
    struct Case {
        std::vector<double> storages;
        int peak;
    };
    const std::vector<Case> cases = {
        {{1, 5, 1234.5671, 7, 8, 1234.5674, 3}, 3},  // a tie at three decimals: the earlier
        {{1, 5, 1234.5671, 7, 8, 1234.5684, 3}, 6},  // 1234.568 > 1234.567: the later
        {{4, 4, 4}, 1},                               // flat: the first
        {{}, 0},                                      // no steps
    };
    for (const Case& c : cases) {
        Model m;
        m.ResultStepCount = static_cast<int32_t>(c.storages.size());
        m.ResStorage.redim({std::max<int>(1, static_cast<int>(c.storages.size())), 1});
        for (std::size_t s = 0; s < c.storages.size(); ++s) m.ResStorage(static_cast<int>(s) + 1, 1) = c.storages[s];
        EXPECT_EQ(LateralPeakStep(m), c.peak);
    }
}

TEST(LateralRoutingTable, LastStepRoundsHalfToEven)
{
    struct Case {
        float endMinutes, stepMinutes;
        int count, last;
    };
    for (const Case c : {Case{30.5f, 1, 100, 30}, Case{31.5f, 1, 100, 32}, Case{31.5f, 1, 20, 20},
                         Case{60, 2, 100, 30}, Case{60, 0, 45, 45}}) {
        Model m;
        m.PrintEndMinutes = c.endMinutes;
        m.RoutingResultStep = c.stepMinutes;
        m.ResultStepCount = c.count;
        EXPECT_EQ(LateralLastStep(m), c.last) << c.endMinutes << " / " << c.stepMinutes;
    }
}

// The times printed: a peak at step 3, every fifth step, the last step 60 gives steps 1-13, 16,
// 21, ..., 56, 60 (DeltaT 0.5 min: the times 0.0 .. 6.0, 7.5, 10.0, ..., 27.5, 29.5).
TEST(LateralRoutingTable, PrintedStepsAroundThePeakAndAtThePitch)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpLateralPond(m, {.steps = 80, .peak = 3});
    m.DeltaT = 0.5f;
    m.PrintPitch = 2.5f;
    m.OutputPitchSteps = 5;
    m.DeltaTFormat = "####0.0";
    m.PrintPitchFormat = "####0.0";
    m.RoutingResultStep = 0.5f;
    m.PrintEndMinutes = 30;  // step 60
    PrintLateralRoutingTable(bench.printer());
    std::set<std::string> times;
    for (const PageText& t : AllTexts(bench)) {
        const std::string s = Trimmed(t.text);
        if (s.size() >= 3 && s[s.size() - 2] == '.' && s.find('.') == s.size() - 2) times.insert(s);
    }
    std::set<std::string> expected;
    std::vector<int> steps;
    for (int s = 1; s <= 13; ++s) steps.push_back(s);
    for (int s = 16; s <= 56; s += 5) steps.push_back(s);
    steps.push_back(60);
    for (int s : steps) expected.insert(VbFormat(0.5f * static_cast<float>(s - 1), "0.0"));
    EXPECT_EQ(times, expected);
    EXPECT_NE(FindText(bench, "  計算は0.5(分)毎に行っていますが､出力はピーク時間前後を除き2.5(分)毎に行っています").text, "");
}

// A flood of two peaks: the storage peaks at step 3, the overflow Σq (and with it the outflow of
// the outlets) at step 40, far outside the printed window around the storage peak and off the
// pitch. Both time tables print the overflow's peak row, so that each holds the maximum the peak
// results list; the section levels table underlines only the levels' maxima.
TEST(LateralRoutingTable, BothTimeTablesPrintTheRowOfEachColumnsMaximum)
{
    for (const bool sections : {false, true}) {
        SCOPED_TRACE(sections ? "section levels" : "routing table");
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m, {.steps = 80, .peak = 3, .outlets = true});
        m.OutputPitchSteps = 5;
        m.PrintPitch = 5;
        m.FlowFormat = "###0.0000";
        constexpr int kOverflowPeak = 40;  // (40 - 1) is no multiple of the pitch
        m.OverflowSeries(1, 1, kOverflowPeak) = 9.5;
        m.RoutingResultTable(m.OutletFacilityCount(1, 1) + 5, kOverflowPeak, 1) = 0.9;
        if (sections)
            report::PrintLateralSectionLevels(bench.printer());
        else
            PrintLateralRoutingTable(bench.printer());
        std::set<std::string> texts;
        for (const PageText& t : AllTexts(bench)) texts.insert(Trimmed(t.text));
        EXPECT_TRUE(texts.count("9.5000"));
        EXPECT_TRUE(texts.count("39"));  // its time (min)
        // the step before it stays out (the one after it, at 40 min, is on the pitch)
        EXPECT_FALSE(texts.count("38"));
    }
}

// Columns: 9 without outlets (level-volume input), 10 with a recorded rainfall; 11 with outlets and
// areas, 12 with a recorded rainfall.
TEST(LateralRoutingTable, ColumnsByOutletsAreasAndRecordedRain)
{
    struct Case {
        bool outlets, areas, recorded;
        int columns;
    };
    for (const Case c : {Case{false, false, false, 9}, Case{false, false, true, 10}, Case{true, true, false, 11},
                         Case{true, true, true, 12}}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m, {.steps = 12, .peak = 5, .outlets = c.outlets, .areas = c.areas});
        if (c.recorded) {
            m.HyetoShape(1, 1) = kHyetoShapeRecorded;
            m.StepDateTime.growLast(12);
        }
        PrintLateralRoutingTable(bench.printer());
        int columns = 0;
        while (columns < 20 && !m.PageText(1, columns + 1).empty()) ++columns;
        EXPECT_EQ(columns, c.columns) << c.outlets << c.areas << c.recorded;
    }
}

// On portrait paper a table too wide at the least report size prints at its own size in parts one
// under the other, each headed by the row number and the time (and the date), every other column
// once; nothing past the printable width, no text under the least size (a unit's raised exponent
// not under two thirds of it).
TEST(LateralRoutingTable, TooWideTablePrintsInPartsAtTheLeastSizeOrLarger)
{
    struct Case {
        bool outlets, areas, recorded;
        float fontScale;
    };
    for (const Case c : {Case{true, true, false, kFontScale11pt}, Case{true, true, true, kFontScale11pt},
                         Case{true, true, true, 1.0f}, Case{false, true, false, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.outlets) + std::to_string(c.areas) + std::to_string(c.recorded));
        PageBench bench({.fontScale = c.fontScale});
        Model& m = bench.model();
        SetUpLateralPond(m, {.steps = 12, .peak = 5, .outlets = c.outlets, .areas = c.areas});
        if (c.recorded) {
            m.HyetoShape(1, 1) = kHyetoShapeRecorded;
            m.StepDateTime.growLast(12);
        }
        PrintLateralRoutingTable(bench.printer());
        int numbers = 0, times = 0, storages = 0, levels = 0;
        for (const PageText& t : AllTexts(bench)) {
            const std::string s = Trimmed(t.text);
            const bool exponent = s == "2" || s == "3";
            EXPECT_GE(t.height, (exponent ? report::kLeastTextMm * 2 / 3 : report::kLeastTextMm) - 0.01) << t.text;
            EXPECT_LE(t.x + static_cast<double>(AnsiLenB(t.text)) * t.height / 2 * m.PrinterFontScale, m.PrintRightMm + 0.5)
                << t.text;
            numbers += s == "Ｎo";
            times += s == "時　刻";
            storages += s == "遊水池貯留量";
            levels += s == "最下流河道";
        }
        EXPECT_GE(numbers, 2);
        EXPECT_EQ(times, numbers);
        EXPECT_EQ(storages, 1);
        EXPECT_EQ(levels, 1);
    }
}

// A table whose last row still holds water says so under its title, in the main report's words:
// the run's end and what the pond held at its last step when water was left there, "池空迄" when the
// printout was cut before a pond that then emptied; a table that ends empty (or under half of the
// printed 0.01 m3) has no such line. The fixture drains its storage of 8,000 m3 from step 12 to
// step 24 of 40. The run's last row is found from the routing's own steps, not from the print
// settings a main report leaves (here none).
TEST(LateralRoutingTable, ATableEndingWithWaterLeftSaysWhereItWasCutAndWhatWasLeft)
{
    struct Case {
        const char* what;
        double heldFrom24;  // storage (m3) of steps 24..40
        float printEnd;     // PrintEndMinutes: the last printed step is PrintEndMinutes / 1 min
        const char* line;   // the cut-off line as recorded (the m3's 3 raised apart), "" none
    };
    const Case cases[] = {
        {"emptied, printed to the end", 0, 40, ""},
        {"under half a printed hundredth left", 0.004, 40, ""},
        {"water left at the run's end", 1234.5, 40, "\"(出力打切継続時刻0,039分／計算終了39分：池内残量1,234.50m )\""},
        {"cut while draining, emptied later", 0, 19, "\"(出力打切継続時刻0,018分／池空迄39分)\""},
        {"cut while draining, water left", 1234.5, 19, "\"(出力打切継続時刻0,018分／計算終了39分：池内残量1,234.50m )\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m, {.steps = 40, .peak = 12});
        for (int s = 24; s <= 40; ++s) m.ResStorage(s, 1) = c.heldFrom24;
        m.PrintEndMinutes = c.printEnd;
        m.PrintMinutes[0] = 0;  // what the print settings hold where no main report was printed
        PrintLateralRoutingTable(bench.printer());
        const std::string d = bench.dump();
        if (*c.line == 0) {
            EXPECT_EQ(d.find("出力打切継続時刻"), std::string::npos) << d;
            continue;
        }
        EXPECT_NE(d.find(c.line), std::string::npos) << d;
        // on the line under the title, 10 mm in, above the table's heading
        const PageText title = FindText(bench, "3. 横越流式調節池"), cut = FindText(bench, "(出力打切継続時刻");
        EXPECT_NEAR(cut.bottom - title.bottom, 5.0, 0.01);
        EXPECT_NEAR(cut.x - title.x, report::kCutOffLineMm, 0.01);
        EXPECT_GT(FindText(bench, " Ｎo").bottom, cut.bottom + 2);
    }
}

TEST(LateralRoutingTable, ApprovedRecordingAndAvailableItems)
{
    PageBench bench;
    SetUpLateralPond(bench.model(), {.steps = 40, .peak = 12});
    PrintLateralRoutingTable(bench.printer());
    EXPECT_EQ(bench.approve("lateralroutingtable"), "");
    const auto lateral = report::AvailableMainItems(report::ReportPages(), true);
    EXPECT_TRUE(lateral[2]);  // peak results
    EXPECT_TRUE(lateral[5]);  // routing table
    EXPECT_TRUE(lateral[6]);  // channel levels
}

}  // namespace
}  // namespace kelvo::testing
