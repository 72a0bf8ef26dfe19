// The pond's level-area-volume section: the level tables in blocks, the sentences, the refined
// table with the entered levels underlined, the sediment data, the void storage of infiltration
// facilities (the worked volumes 8.000 and 1.885), the upstream ponds of the final pond, the river
// figures in pairs, and how the section ends.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "report/pages/lateral/channelsectionfigure.h"
#include "report/pages/main/pondhvdata.h"
#include "report/print/printdispatch.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pagebench.h"

namespace kelvo::testing {
namespace {

// Pond 1 of the last of `stages` stages (`ponds` ponds a stage): a level-and-area table of `rows`
// rows used as entered, refined at 0.1 m with a row between each two, one section case.
void HvPond(Model& m, int rows, int stages = 1, int ponds = 1)
{
    m.StageCount = static_cast<float>(stages);
    m.MaxPondsPerStage = static_cast<int16_t>(ponds);
    ModelAlloc(m);
    m.PrintJobKind = kPrintJobMainReport;
    m.AutoHydroCalc = kYesCode;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kYesCode;
    for (int s = 1; s <= stages; ++s) {
        m.PondsPerStage(s) = static_cast<int16_t>(ponds);
        for (int q = 1; q <= ponds; ++q) {
            m.PondFileName(s, q) = "Pond" + std::to_string(s) + std::to_string(q);
            m.PondKind(s, q) = kPondKindSingle;
            m.HvEntRowCount(s, q) = 3;
            for (int i = 1; i <= 3; ++i) m.HvEntV(s, q, i) = 100.0 * i;
        }
    }
    const int st = stages, p = 1;
    m.CurStage = static_cast<int16_t>(st);
    m.CurPond = 1;
    m.CurSectionCase = 1;
    m.AdoptedCase = 1;
    m.PrintStage = m.CurStage;
    m.PrintPond = 1;
    m.LastPrintItem = 10;
    m.PondType(st, p) = kPondTypeRegulatingStorage;
    m.SectionCaseCount(st, p) = 1;
    m.HvInputMode(st, p) = kHvLevelArea;
    m.SedimentRecalc(st, p) = kNoCode;
    m.SedimentRecalcAt(st, p) = kSedimentAtPitch;
    m.HvRecalcPitch(st, p) = 0.1f;
    m.HvUsedRowCountBase(st, p) = static_cast<int16_t>(rows);
    m.HvUsedRowCountSaved(st, p) = static_cast<int16_t>(rows);
    m.HvUsedH.growLast(rows);
    m.HvUsedA.growLast(rows);
    m.HvUsedV.growLast(rows);
    for (int i = 1; i <= rows; ++i) {
        m.HvUsedH(st, p, i) = 10.0 + 0.2 * (i - 1);
        m.HvUsedA(st, p, i) = 1000.0 + 10.0 * (i - 1);
        m.HvUsedV(st, p, i) = 200.0 * (i - 1);
    }
    const int refined = 2 * rows - 1;
    m.LevelTableRowCount(st, p) = static_cast<int16_t>(refined);
    m.HvTopRow = static_cast<int16_t>(refined);
    m.HvPitchH.growLast(refined);
    m.HvPitchA.growLast(refined);
    m.HvPitchV.growLast(refined);
    for (int r = 1; r <= refined; ++r) {
        m.HvPitchH(st, p, r) = 10.0 + 0.1 * (r - 1);
        m.HvPitchA(st, p, r) = 1000.0 + 5.0 * (r - 1);
        m.HvPitchV(st, p, r) = 100.0 * (r - 1);
    }
}

// Facility f of case 1 of pond (st, p): its kind and the columns BL, C1, LenN, DL, M2; sill 10.5.
void Facility(Model& m, int st, int p, int f, int16_t kind, float bl, float c1, float lenN, float dl, float m2)
{
    m.OutletFacilityCount(st, p) = std::max<int16_t>(m.OutletFacilityCount(st, p), static_cast<int16_t>(f));
    m.OutletRepShape(st, p, f, 1) = kind;
    m.OutletRepBL(st, p, f, 1) = bl;
    m.OutletRepC1(st, p, f, 1) = c1;
    m.OutletRepLenN(st, p, f, 1) = lenN;
    m.OutletRepDL(st, p, f, 1) = dl;
    m.OutletRepM2(st, p, f, 1) = m2;
    m.OutletPrintLevel(st, p, f, 1) = 10.5;
}

// The storable void volume and its line by the facility's kind, with the porosity in per cent
// under the infiltration guideline and as a fraction without it.
TEST(VoidStorage, WorkedVolumesAndTheirLines)
{
    struct Case {
        const char* name;
        int16_t kind;
        float bl, c1, lenN, dl, m2;
        int16_t guideline;
        double volume;
        std::string line;
    };
    const std::string lead = "             敷高=10.500(新敷高=";
    const Case cases[] = {
        {"trench W 2, L 10, D 1, porosity 40 %", kOutletTrench, 2, 0, 10, 1, 40, kGuidelineSheet, 8.0,
         lead + "9.500) 貯留可能容量=2.000×10.000×1.000×0.400=8.000 (m3)"},
        {"cylinder R 1, D 2, N 3, porosity 0.4", kOutletCylBasin, 1, 0, 3, 2, 0.4f, 1, 1.885,
         lead + "8.500) 貯留可能容量=3.1415926×1.000×1.000/4×2.000×3×0.400=1.885 (m3)"},
        {"infiltration pond S1 100, S2 140, D 1.5", kOutletInfilPond, 0, 100, 140, 1.5f, 30, kGuidelineSheet, 54.0,
         lead + "9.000) 貯留可能容量=(100.000+140.000)/2×1.500×0.300=54.000 (m3)"},
        {"rectangular basin W 1, L 2, D 1, N 4", kOutletRectBasin, 1, 2, 4, 1, 0.3f, 1, 2.4,
         lead + "9.500) 貯留可能容量=1.000×2.000×1.000×4×0.300=2.400 (m3)"},
        {"large facility W 5, L 8, D 2", kOutletLargeInfil, 5, 8, 0, 2, 95, kGuidelineSheet, 76.0,
         lead + "8.500) 貯留可能容量=5.000×8.000×2.000×0.950=76.000 (m3)"},
        {"an orifice stores nothing", kOutletRectOrifice, 0.3f, 0.6f, 0, 0.2f, 0, 1, 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        HvPond(m, 2);
        m.GuidelineInfiltration = c.guideline;
        Facility(m, 1, 1, 1, c.kind, c.bl, c.c1, c.lenN, c.dl, c.m2);
        EXPECT_DOUBLE_EQ(report::VoidStorageVolume(m, 1, 1, 1, 1), c.volume);
        EXPECT_EQ(report::VoidStorageLine(m, 1, 1, 1, 1), c.line);
    }
}

// The refined table of a case with void storage as its page prints it: rows at one level that hold
// one volume are one row, every further row has the mean area of the interval below it, whose
// product with the interval's height is its volume less the one before; rows at one level with two
// volumes stay apart.
TEST(VoidStorage, OneRowPerLevelWithTheIntervalsMeanArea)
{
    struct Row {
        double h, a, v;
    };
    struct Want {
        double h, v;
        bool hasArea;
        double meanArea;
    };
    struct Case {
        const char* name;
        std::vector<Row> refined;
        int top;
        std::vector<Want> want;
    };
    // the basins alone from 8.5 to 9.0 (3.142 m3), the three facilities up to the pond's bottom,
    // then the pond
    const std::vector<Row> facilities = {{8.5, 15.708, 0},      {9.0, 15.708, 3.142},  {9.0, 935.708, 3.142},
                                         {10.0, 1035.708, 397.425}, {10.0, 10000, 397.425}, {11.0, 10000, 10397.425}};
    const Case cases[] = {
        {"the facilities' two rows at 9.0 and at 10.0", facilities, 6,
         {{8.5, 0, false, 0}, {9.0, 3.142, true, 6.284}, {10.0, 397.425, true, 394.283}, {11.0, 10397.425, true, 10000}}},
        {"the rows up to the used table's top", facilities, 3, {{8.5, 0, false, 0}, {9.0, 3.142, true, 6.284}}},
        {"two volumes at one level", {{10.0, 100, 0}, {10.0, 100, 8}, {11.0, 100, 108}}, 3,
         {{10.0, 0, false, 0}, {10.0, 8, false, 0}, {11.0, 108, true, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        HvPond(m, 2);
        const int n = static_cast<int>(c.refined.size());
        m.HvPitchH.growLast(n);
        m.HvPitchA.growLast(n);
        m.HvPitchV.growLast(n);
        for (int r = 1; r <= n; ++r) {
            const Row& row = c.refined[static_cast<std::size_t>(r - 1)];
            m.HvPitchH(1, 1, r) = row.h;
            m.HvPitchA(1, 1, r) = row.a;
            m.HvPitchV(1, 1, r) = row.v;
        }
        const std::vector<report::VoidTableRow> rows = report::VoidStorageRows(m, 1, 1, c.top);
        ASSERT_EQ(rows.size(), c.want.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].level, c.want[i].h) << i;
            EXPECT_EQ(rows[i].volume, c.want[i].v) << i;
            EXPECT_EQ(rows[i].hasArea, c.want[i].hasArea) << i;
            if (c.want[i].hasArea) {
                EXPECT_NEAR(rows[i].meanArea, c.want[i].meanArea, 1e-9) << i;
            }
        }
    }
}

// Rows of a level table to text lines at 3.7 mm and the 10.5 point font scale.
TEST(PondHvData, LevelTableLines)
{
    Model m;
    m.TableFontSize = 3.7f;
    m.PrinterFontScale = 0.926f;
    EXPECT_EQ(report::LevelTableLines(m, 14), 12);  // 14 × 3.7 / 4 × 0.926 = 11.99
    EXPECT_EQ(report::LevelTableLines(m, 3), 3);    // 2.57
    EXPECT_EQ(report::LevelTableLines(m, 0), 0);
}

// The input-data table in blocks: up to 12 rows one block; 13 rows two blocks of 10 and 3 side by
// side; 41 rows in portrait blocks of 20, the third under the first; 100 rows in landscape four
// blocks of 25, the fourth under the first. The blocks stand 10, 88, 164 mm from the margin.
TEST(PondHvData, InputDataTableInBlocks)
{
    struct Case {
        int rows;
        bool landscape;
        std::vector<int> dxMm;       // each block's x less the first's (mm)
        std::vector<bool> belowFirst;  // whether a block stands lower than the first
    };
    const Case cases[] = {
        {12, false, {0}, {false}},
        {13, false, {0, 78}, {false, false}},
        {41, false, {0, 78, 0}, {false, false, true}},
        {100, true, {0, 78, 154, 0}, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        HvPond(m, c.rows);
        m.SedimentRecalcAt(1, 1) = kSedimentAtEntered;  // no computed data after the table
        report::PrintPondHVData(bench.printer(), report::PageProcedures{});
        struct Header {
            std::size_t page;
            const report::TextOp* op;
        };
        std::vector<Header> headers;
        const auto& pages = bench.canvas().document().pages;
        for (std::size_t page = 0; page < pages.size(); ++page)
            for (const report::DrawOp& op : pages[page])
                if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text == "水位H(m) ") headers.push_back({page, t});
        ASSERT_EQ(headers.size(), c.dxMm.size());
        for (std::size_t k = 0; k < headers.size(); ++k) {
            EXPECT_NEAR((headers[k].op->x - headers[0].op->x) / 56.7, c.dxMm[k], 0.05) << k;
            const bool below = headers[k].page > headers[0].page || headers[k].op->y > headers[0].op->y;
            EXPECT_EQ(below, c.belowFirst[k]) << k << " (under it, or on the next page when it does not fit)";
        }
    }
}

// A level-and-area table of 13 rows recalculated at a pitch, with a trench in the case under the
// infiltration guideline: the heading, "○入力データ", blocks of 10 and 3 side by side, the computed
// data with its four sentences, the void storage, and the refined table (not underlined with a
// trench). The peak results follow on the same page.
TEST(PondHvData, SectionOfAPondWithATrench)
{
    PageBench bench;
    Model& m = bench.model();
    HvPond(m, 13);
    m.GuidelineInfiltration = kGuidelineSheet;
    m.SectionHasTrench(1, 1, 1) = 1;
    Facility(m, 1, 1, 1, kOutletRectOrifice, 0.3f, 0.6f, 0, 0.2f, 0);
    Facility(m, 1, 1, 2, kOutletTrench, 2, 0, 10, 1, 40);
    m.PrintLineNo = 10;
    report::PrintPondHVData(bench.printer(), report::PageProcedures{});
    EXPECT_EQ(bench.canvas().pageCount(), 2);
    const std::string dump = bench.dump();
    EXPECT_NE(dump.find("\"  (4)池の水位・容量\""), std::string::npos);
    EXPECT_NE(dump.find("○計算データ(浸透施設による空隙貯留を考慮した場合)"), std::string::npos);
    EXPECT_EQ(dump.find("%U"), std::string::npos);
    EXPECT_EQ(bench.approve("pondhvdata_trench"), "");
}

// Without a trench the refined rows at the entered levels are underlined; a level-and-area table
// recalculated at the entered levels has the volume sentence above its table and no computed data.
TEST(PondHvData, EnteredLevelsUnderlinedAndTheVolumeSentence)
{
    {
        PageBench bench;
        Model& m = bench.model();
        HvPond(m, 3);
        report::PrintPondHVData(bench.printer(), report::PageProcedures{});
        // the refined rows 1, 3, 5 lie at the entered levels 10.0, 10.2, 10.4
        EXPECT_EQ(bench.approve("pondhvdata_plain"), "");
    }
    {
        PageBench bench;
        Model& m = bench.model();
        HvPond(m, 3);
        m.SedimentRecalcAt(1, 1) = kSedimentAtEntered;
        report::PrintPondHVData(bench.printer(), report::PageProcedures{});
        const std::string page = bench.canvas().dump(1);
        EXPECT_NE(page.find("\"    ･湛水容量は、対象水位とその前の水位における"),
                  std::string::npos);
        EXPECT_EQ(page.find("○計算データ"), std::string::npos);
        EXPECT_EQ(page.find("○入力データ"), std::string::npos);
    }
}

// The sediment variant: the entered table, the sediment data (no pit line for a pit area of 0;
// the level-and-volume table's sediment-top line ends with "(m)" and three blanks) and the closing
// sentence with the section's prefix, "(4)-①" alone and "①" for the final pond of a network.
TEST(PondHvData, SedimentVariant)
{
    struct Case {
        int stages;
        int16_t mode;
        double pit;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {1, kHvLevelArea, 1.5,
         {"\"    (4)-① 堆砂量を考慮しない場合の水位・容量データ\"", "\"    (4)-② ①に堆砂量を考慮した場合の水位・容量データ\"",
          "\"           ｵﾘﾌｨｽに通じる桝の内面積=1.500(m", "\"           堆砂上面の水位=10.050(m)   堆砂上面の水面積=1,002.50(m",
          "\"           ･(4)-①の池底に堆砂量を設置したものである。\"", "\"      ○堆砂量考慮データ\"",
          "\"      ○単位ピッチごとに計算したデータ\""},
         {}},
        {2, kHvLevelVolume, 0,
         {"\"    ① 堆砂量を考慮しない場合の水位・容量データ\"", "\"    ② ①に堆砂量を考慮した場合の水位・容量データ\"",
          "\"           堆砂上面の水位=10.050(m)   \"", "\"           ･①の池底に堆砂量を設置したものである。\""},
         {"内面積", "堆砂上面の水面積", "○単位ピッチごとに計算したデータ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        PageBench bench;
        Model& m = bench.model();
        HvPond(m, 4, c.stages);
        const int st = c.stages;
        m.HvInputMode(st, 1) = c.mode;
        m.SedimentRecalc(st, 1) = kYesCode;
        m.SedimentVolume(st, 1) = 50.0;
        m.PitArea(st, 1) = c.pit;
        m.SedimentLevel(st, 1) = 10.05;
        m.SedimentLevelArea(st, 1) = 1002.5;
        m.HvEntRowCount(st, 1) = 4;
        for (int i = 1; i <= 4; ++i) {
            m.HvEntH(st, 1, i) = 10.0 + 0.2 * (i - 1);
            m.HvEntA(st, 1, i) = 1000.0 + 10.0 * (i - 1);
            m.HvEntV(st, 1, i) = 200.0 * (i - 1);
        }
        report::PrintPondHVData(bench.printer(), report::PageProcedures{});
        const std::string dump = bench.dump();
        for (const std::string& t : c.present) EXPECT_NE(dump.find(t), std::string::npos) << t;
        for (const std::string& t : c.absent) EXPECT_EQ(dump.find(t), std::string::npos) << t;
        EXPECT_NE(dump.find("\"           堆砂量=50.000(m"), std::string::npos);
    }
}

// The model write of the section: a saved row count of 0 becomes the base count, and that many
// rows print; a pond without section cases prints no heading and no table, and the section ends
// its page; item 2 as the report's last page leaves no empty page after it.
TEST(PondHvData, SavedRowCountEmptySectionAndTheReportsEnd)
{
    {
        PageBench bench;
        Model& m = bench.model();
        HvPond(m, 5);
        m.HvUsedRowCountSaved(1, 1) = 0;
        report::PrintPondHVData(bench.printer(), report::PageProcedures{});
        EXPECT_EQ(m.HvUsedRowCountSaved(1, 1), 5);
        EXPECT_NE(bench.canvas().dump(1).find("\"    1,040.00\""), std::string::npos) << "row 5's area";
    }
    {
        PageBench bench;
        Model& m = bench.model();
        HvPond(m, 5);
        m.SectionCaseCount(1, 1) = 0;
        m.PrintItemFlags(3) = kNoCode;
        report::PrintPondHVData(bench.printer(), report::PageProcedures{});
        EXPECT_EQ(bench.canvas().dump(1).find("池の水位・容量"), std::string::npos);
        EXPECT_EQ(bench.canvas().pageCount(), 2);
    }
    {
        PageBench bench;
        Model& m = bench.model();
        HvPond(m, 5);
        m.PrintItemFlags(3) = kNoCode;
        m.LastPrintItem = 2;
        report::PrintPondHVData(bench.printer(), report::PageProcedures{});
        EXPECT_EQ(bench.canvas().pageCount(), 1);
    }
}

// The final pond of a three-stage network: the upstream ponds' tables through PrintHVTableA (a pond
// without entered rows skipped, "(池無し)" after an empty pond, the inflow tank first for a two-tank
// pond), then the final pond's name; the current pond is restored.
TEST(PondHvData, UpstreamPondsOfTheFinalPond)
{
    PageBench bench;
    Model& m = bench.model();
    HvPond(m, 3, 3, 2);
    m.HvEntRowCount(2, 2) = 0;
    m.HvEntV(1, 2, 3) = 0;
    m.PondKind(2, 1) = kPondKindTwoTank;
    std::vector<std::string> calls;
    report::PageProcedures pages;
    pages.PrintHVTableA = [&](report::PagePrinter& pp, int mode) {
        calls.push_back(std::to_string(pp.model().CurStage) + "-" + std::to_string(pp.model().CurPond) + " mode " +
                        std::to_string(mode));
        pp.model().PrintLineNo += 4;
    };
    report::PrintPondHVData(bench.printer(), pages);
    EXPECT_EQ(calls, (std::vector<std::string>{"1-1 mode 1", "1-2 mode 1", "2-1 mode 2", "2-1 mode 1"}));
    EXPECT_EQ(m.CurStage, 3);
    EXPECT_EQ(m.CurPond, 1);
    EXPECT_EQ(bench.approve("pondhvdata_upstream"), "");
}

// The figures of a network's final pond stand one under the other, each below the lowest text of
// the one before: a compound section of a short main channel between wide floodplains (its bank
// heights' labels, longer than the banks, reach below the bed, and the bed texts go under them)
// takes more lines than its depth and bed width suggest, and the next pond's label and figure start
// under its texts, not on them.
TEST(PondHvData, ChannelFiguresStandBelowTheTextsOfTheOneBefore)
{
    PageBench bench;
    Model& m = bench.model();
    HvPond(m, 2, 3, 1);
    m.RiverRainSameUsed = 1;
    for (int s = 1; s <= 3; ++s) {
        m.PondRiverMark(s, 1) = kRiverMarkPondRain;
        m.ChannelSectionShape(s, 1, 1, 1) = report::kSectionCompound;
        m.ChannelSectionB(s, 1, 1, 1) = 7.6f;
        m.ChannelSectionHL(s, 1, 1, 1) = 0.5f;
        m.ChannelSectionHR(s, 1, 1, 1) = 0.7f;
        m.ChannelSectionDL(s, 1, 1, 1) = 0.9f;
        m.ChannelSectionDR(s, 1, 1, 1) = 1.2f;
        m.ChannelSectionBL(s, 1, 1, 1) = 4.8f;
        m.ChannelSectionBR(s, 1, 1, 1) = 6.3f;
        m.ChannelSectionHUL(s, 1, 1, 1) = 2.7f;
        m.ChannelSectionHUR(s, 1, 1, 1) = 2.8f;
        m.ChannelSectionUL(s, 1, 1, 1) = 2;
        m.ChannelSectionUR(s, 1, 1, 1) = 1;
        m.ChannelSectionSlope(s, 1, 1, 1) = 1000;
        m.ChannelSectionRoughness(s, 1, 1, 1) = 0.036f;
        m.RiverBedLevel(s, 1) = 9.3f;
    }
    report::PageProcedures pages;
    pages.DrawChannelSection = report::DrawChannelSectionForReport;
    report::PrintPondHVData(bench.printer(), pages);
    const std::string dump = bench.dump();
    ASSERT_NE(dump.find("\" 3段目①(最終池)\""), std::string::npos);
    ASSERT_NE(dump.find("粗度係数=0.0360"), std::string::npos);
    for (const char* check : {"overlap", "crossed"})
        EXPECT_EQ(layoutcheck::RunCheck(check, bench.canvas().document()), std::vector<std::string>{}) << check;
}

// River conditions of the final pond of nine stages of ten ponds, every river level computed: 90
// channel figures, two to a row on landscape paper, each labelled, the second of a pair right of
// the first; the figures after the first keep its scale.
TEST(PondHvData, NinetyChannelFiguresInPairs)
{
    PageBench bench({.landscape = true});
    Model& m = bench.model();
    HvPond(m, 2, 9, 10);
    m.RiverRainSameUsed = 1;
    for (int s = 1; s <= 9; ++s)
        for (int q = 1; q <= 10; ++q) m.PondRiverMark(s, q) = kRiverMarkPondRain;
    std::vector<std::string> calls;
    report::PageProcedures pages;
    // (a figure measured before it is drawn runs on a scratch printer: only the drawn ones count)
    pages.DrawChannelSection = [&](report::PagePrinter& pp, int mode, int section, float x, float, int figures, int reuse) {
        if (&pp == &bench.printer())
            calls.push_back(std::to_string(mode) + std::to_string(section) + " x" + std::to_string(static_cast<int>(x)) +
                        " n" + std::to_string(figures) + " r" + std::to_string(reuse));
        return x + 100.0f;
    };
    report::PrintPondHVData(bench.printer(), pages);
    ASSERT_EQ(calls.size(), 90u);
    EXPECT_EQ(calls[0], "11 x45 n90 r0");
    EXPECT_EQ(calls[1], "11 x145 n90 r1");
    EXPECT_EQ(calls[2], "11 x45 n90 r1");
    const std::string dump = bench.dump();
    EXPECT_NE(dump.find("\"  (5)河川条件\""), std::string::npos);
    EXPECT_NE(dump.find("\" 9段目⑩(最終池)\""), std::string::npos);
    EXPECT_NE(dump.find("\" 1段目① 　　　 \""), std::string::npos);
}

// A row's first figure is drawn knowing its partner, the next pond whose river level is computed
// (a pond between them without a figure passed over, the next stage's first where the stage ends),
// and the second stands at the x it returns on the first's line, whatever lines the first took; an
// odd last figure stands alone. The final pond of a network lists every pond's figure; a pond of a
// one-stage network of several draws its own alone.
TEST(PondHvData, FirstFigureOfARowKnowsItsPartner)
{
    struct Call {
        int stage, pond, x, reuse;
        float y;
        int partnerStage, partner;  // the partner of a row's first figure; 0 for a figure drawn by itself
    };
    const auto draw = [](int stages, int ponds, const std::vector<std::pair<int, int>>& marked) {
        PageBench bench({.landscape = true});
        Model& m = bench.model();
        HvPond(m, 2, stages, ponds);
        m.RiverRainSameUsed = 1;
        for (const auto& [s, q] : marked) m.PondRiverMark(s, q) = kRiverMarkPondRain;
        std::vector<Call> calls;
        report::PageProcedures pages;
        // (a figure measured before it is drawn runs on a scratch printer: only the drawn ones count)
        pages.DrawChannelSection = [&](report::PagePrinter& pp, int, int, float x, float y, int, int reuse) {
            if (&pp == &bench.printer()) calls.push_back({m.CurStage, m.CurPond, static_cast<int>(x), reuse, y, 0, 0});
            return x + 100.0f;
        };
        pages.DrawFirstChannelSectionOfPair = [&](report::PagePrinter& pp, int, int, float x, float y, int, int reuse, int ps,
                                                  int pq) {
            if (&pp != &bench.printer()) return x + 70.0f;
            calls.push_back({m.CurStage, m.CurPond, static_cast<int>(x), reuse, y, ps, pq});
            m.PrintLineNo += 2;  // as a coordinate section takes two lines
            return x + 70.0f;
        };
        report::PrintPondHVData(bench.printer(), pages);
        return calls;
    };
    const auto calls = draw(2, 3, {{1, 1}, {1, 3}, {2, 1}, {2, 2}, {2, 3}});
    ASSERT_EQ(calls.size(), 5u);
    const int expected[][6] = {{1, 1, 45, 0, 1, 3}, {1, 3, 115, 1, 0, 0}, {2, 1, 45, 1, 2, 2}, {2, 2, 115, 1, 0, 0},
                               {2, 3, 45, 1, 0, 0}};
    for (std::size_t k = 0; k < calls.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(calls[k].stage, expected[k][0]);
        EXPECT_EQ(calls[k].pond, expected[k][1]);
        EXPECT_EQ(calls[k].x, expected[k][2]);
        EXPECT_EQ(calls[k].reuse, expected[k][3]);
        EXPECT_EQ(calls[k].partnerStage, expected[k][4]);
        EXPECT_EQ(calls[k].partner, expected[k][5]);
    }
    EXPECT_FLOAT_EQ(calls[1].y, calls[0].y);
    EXPECT_FLOAT_EQ(calls[3].y, calls[2].y);
    EXPECT_GT(calls[2].y, calls[0].y);
    // pond 1-1 of one stage of six, every river level computed: its own figure alone
    const auto own = draw(1, 6, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].pond, 1);
    EXPECT_EQ(own[0].partner, 0);
}

}  // namespace
}  // namespace kelvo::testing
