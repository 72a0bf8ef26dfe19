// The level-outflow-storage table: the rows it prints at the thinned pitch and its note, the
// heading, the heading rows of the facilities, the blocks across pages, and a table wider than the
// page buffer printed in parts of columns.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "report/pages/main/hqvtable.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/main/printareamargins.h"

namespace kelvo::testing {
namespace {

// Pond 1 of a one-stage network (or of the last of `stages` stages), its level-discharge table of
// `rows` rows at 0.01 m for `cases` cases and `facilities` outlet facilities (orifice 1 square,
// orifice 2 circular, the others pumps), a rectangular-weir spillway.
void HqvPond(Model& m, int rows, int facilities, int cases = 1, int stages = 1)
{
    m.StageCount = static_cast<float>(stages);
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.PrintJobKind = kPrintJobMainReport;
    m.FlowFormat = "##0.000";
    m.HeadingNumber = 5;
    m.HqvPrintPitch = kHqvPrintThinned;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.OrificeCaseMode = kPrintEveryCase;
    for (int st = 1; st <= stages; ++st) m.PondsPerStage(st) = 1;
    const int st = stages, p = 1;
    m.CurStage = static_cast<int16_t>(st);
    m.CurPond = 1;
    m.CurSectionCase = 1;
    m.AdoptedCase = static_cast<int16_t>(cases);
    m.PrintStage = m.CurStage;
    m.PrintPond = 1;
    m.LastPrintItem = 10;
    m.PrintEveryStage = static_cast<int16_t>(stages);
    m.PondFileName(st, p) = "Pond";
    m.SectionCaseCount(st, p) = static_cast<int16_t>(cases);
    m.HydroFileCase(st, p) = 1;
    m.HqRowCount(st, p) = static_cast<int16_t>(rows);
    m.DischargePitch(st, p) = 0.01f;
    m.OutletFacilityCount(st, p) = static_cast<int16_t>(facilities);
    m.OutletEntryLevel(st, p, facilities + 1) = 10.6;
    m.PondHWL(st, p) = 10.6;  // as the calculation sets it: the spillway's crest, the table's top below it
    for (int i = 1; i <= facilities + 1; ++i) {
        const int16_t kind = i == facilities + 1 ? kOutletRectWeir
                             : i == 1           ? kOutletRectOrifice
                             : i == 2           ? kOutletCircOrifice
                                                : kOutletPump;
        m.OutletRtShape(st, p, i, 1) = kind;
        m.OutletRtLevel(st, p, i, 1) = 10.0 + 0.1 * i;
        m.OutletRtBL(st, p, i, 1) = 0.3f;
        m.OutletRtDL(st, p, i, 1) = 0.2f;
        m.OutletRtDiameter(st, p, i, 1) = 0.25f;
    }
    m.HqLevel.redim({cases, rows});
    m.HqVolume.redim({cases, rows});
    m.HqDischarge.redim({cases, 2, facilities + 3, rows});
    for (int r = 1; r <= rows; ++r) {
        m.HqLevel(1, r) = 10.0 + 0.01 * (r - 1);
        m.HqVolume(1, r) = 25.0 * (r - 1);
        for (int j = 1; j <= facilities + 2; ++j) {
            m.HqDischarge(1, 1, j, r) = 0.001 * j * (r - 1);
            m.HqDischarge(1, 2, j, r) = 0.002 * j * (r - 1);
        }
    }
}

// The thinned print keeps a row every 0.1 m and always the last row, once.
TEST(HqvRows, ThinnedRowsKeepTheLastRowOnce)
{
    struct Case {
        int rows, step;
        std::vector<int> printed;
    };
    const Case cases[] = {
        {51, 10, {1, 11, 21, 31, 41, 51}},
        {50, 10, {1, 11, 21, 31, 41, 50}},
        {45, 10, {1, 11, 21, 31, 41, 45}},
        {4, 1, {1, 2, 3, 4}},
        {1, 5, {1}},
        {0, 10, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(report::HqvPrintedRows(c.rows, c.step), c.printed) << c.rows;
    EXPECT_EQ(report::HqvRowStep(kHqvPrintThinned, 0.01f), 10);
    EXPECT_EQ(report::HqvRowStep(kHqvPrintThinned, 0.02f), 5);
    EXPECT_EQ(report::HqvRowStep(kHqvPrintThinned, 0.05f), 2);
    EXPECT_EQ(report::HqvRowStep(kHqvPrintThinned, 0.1f), 1);
    EXPECT_EQ(report::HqvRowStep(kHqvPrintAtTablePitch, 0.01f), 1);
}

// The note on the computed pitch follows the thinned rows only when the row count is not a whole
// multiple of the step: 51 and 45 rows have it, 50 rows and the unthinned print do not.
TEST(HqvTable, NoteOnlyWhenTheRowsAreNotAMultipleOfTheStep)
{
    struct Case {
        int rows;
        int16_t print;
        bool note;
    };
    for (const Case c : {Case{51, kHqvPrintThinned, true}, Case{50, kHqvPrintThinned, false},
                         Case{45, kHqvPrintThinned, true}, Case{45, kHqvPrintAtTablePitch, false}}) {
        SCOPED_TRACE(c.rows);
        PageBench bench;
        Model& m = bench.model();
        HqvPond(m, c.rows, 2);
        m.HqvPrintPitch = c.print;
        report::PrintHQVTable(bench.printer());
        const std::string page = bench.canvas().dump(1);
        const std::string top = c.rows == 51 ? "10.500" : c.rows == 50 ? "10.490" : "10.440";
        EXPECT_EQ(page.find("   実際の計算は、10.000m～" + top + "mまでを0.01mピッチごとに") != std::string::npos, c.note)
            << page.substr(0, 400);
    }
}

// A table reaching above the HWL: its spillway column holds the overflow over the pond rim, and the
// page states that term; a table that stays below the HWL, or a pond without a rim length, has no
// such note.
TEST(HqvTable, RimOverflowNoteAboveTheHwl)
{
    struct Case {
        int rows;
        double rim;
        bool note;
    };
    for (const Case c : {Case{80, 120.0, true}, Case{55, 120.0, false}, Case{80, 0.0, false}}) {
        SCOPED_TRACE(c.rows);
        PageBench bench;
        Model& m = bench.model();
        HqvPond(m, c.rows, 2);
        m.PondHWL(1, 1) = 10.6;
        m.PondCircumference(1, 1) = c.rim;
        m.OutletRtC2(1, 1, 3, 1) = 1.8f;
        report::PrintHQVTable(bench.printer());
        const std::string d = bench.dump();
        EXPECT_EQ(d.find("Qr = C2･L(H-HWL)") != std::string::npos, c.note) << d.substr(0, 600);
        EXPECT_EQ(d.find("(C2=1.800, L=120.000m)") != std::string::npos, c.note);
        EXPECT_EQ(d.find("HWL=10.600mを超える水位の洪水吐放流量は池周囲からの越流量を含む") != std::string::npos, c.note);
    }
}

// A level table entered above the spillway's crest puts the pond's HWL at the table's top (10.800
// above a crest at 10.600): the routing holds the pond there, and the rim overflows above it. The
// page names that one level HWL, in the rim note; the spillway column gives its crest as every
// facility's level is given (HL3=10.600). Where the crest is the HWL the column names it HWL.
TEST(HqvTable, OneLevelIsCalledHwl)
{
    struct Case {
        double hwl;
        std::string spillwayCell;
        std::vector<std::string> hwls;  // every "HWL=" the page prints, in order
    };
    for (const Case& c : {Case{10.8, "HL3=10.600", {"HWL=10.800"}},
                          Case{10.6, "HWL=10.600  ", {"HWL=10.600", "HWL=10.600"}}}) {
        SCOPED_TRACE(c.hwl);
        PageBench bench;
        Model& m = bench.model();
        HqvPond(m, 101, 2);
        m.PondHWL(1, 1) = c.hwl;
        m.PondCircumference(1, 1) = 120.0;
        report::PrintHQVTable(bench.printer());
        const std::string d = bench.canvas().dump(1);
        EXPECT_NE(d.find("\"" + c.spillwayCell + "\""), std::string::npos) << d.substr(0, 1500);
        std::vector<std::string> hwls;
        for (std::size_t at = d.find("HWL="); at != std::string::npos; at = d.find("HWL=", at + 1))
            hwls.push_back(d.substr(at, 10));
        EXPECT_EQ(hwls, c.hwls);
    }
}

// One case of two, three facilities: the heading with its case, the names, units, levels and
// sections of the facilities and the spillway, the thinned rows.
TEST(HqvTable, TableOfASmallPond)
{
    PageBench bench;
    Model& m = bench.model();
    HqvPond(m, 45, 3, 2, 2);
    m.OutletNameSorted(2, 1, 3, 1) = "ポンプ";
    report::PrintHQVTable(bench.printer());
    EXPECT_EQ(bench.canvas().pageCount(), 2);
    EXPECT_EQ(bench.approve("hqvtable"), "");
}

// More rows than a page holds: blocks side by side (two across a portrait page), then a further
// page; no block runs past the page's last line.
TEST(HqvTable, LongTableInBlocksAcrossPages)
{
    PageBench bench;
    Model& m = bench.model();
    HqvPond(m, 200, 1);
    m.HqvPrintPitch = kHqvPrintAtTablePitch;
    report::PrintHQVTable(bench.printer());
    // One block across: 41 rows under the heading, then 42 a page: five pages and the next item's.
    EXPECT_EQ(bench.canvas().pageCount(), 6);
    EXPECT_NE(bench.canvas().dump(5).find("\"  11.990\""), std::string::npos) << "the last row";
    EXPECT_EQ(bench.canvas().dump(6), "");
    EXPECT_EQ(m.SectionIndex, 0);
}

// The discharges after the rain double the discharge columns: 8 facilities need 2 × 10 + 2 = 22
// columns, more than the page buffer's 20, and are wider than the page; the table prints in parts
// of columns, each with the level column and the heading, the last with the total and the storage,
// and no part runs past the right margin. Every column is as wide as its widest cell (a level
// "HL1=10.000" or a section "□0.300×0.200" wider than its unit) at the least height or above, so
// that 10 facilities take two parts as well, and 8 facilities after the rain three on portrait paper.
TEST(HqvTable, WideTablesPrintInPartsOfColumnsWithinTheMargins)
{
    struct Case {
        bool landscape;
        int facilities;
        int16_t raised;
        int parts;
    };
    for (const Case c : {Case{true, 8, 1, 2}, Case{false, 8, 1, 3}, Case{false, 3, 1, 2}, Case{false, 10, 0, 2},
                         Case{true, 10, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.facilities) + (c.landscape ? " landscape" : " portrait") +
                     (c.raised ? " raised" : ""));
        PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        HqvPond(m, 11, c.facilities);
        m.OrificeRaiseRule = c.raised;
        m.HqvPrintPitch = kHqvPrintAtTablePitch;
        ASSERT_NO_THROW(report::PrintHQVTable(bench.printer()));
        EXPECT_EQ(bench.canvas().pageCount(), c.parts + 1);
        const double right = report::MmToTwips(m.PrintRightMm) + 1;
        for (int page = 1; page <= c.parts; ++page) {
            const std::string text = bench.canvas().dump(page);
            EXPECT_NE(text.find("\"5. 水位・放流量・貯留量"), std::string::npos) << page;
            EXPECT_NE(text.find(" H(m) "), std::string::npos) << page;
            EXPECT_EQ(text.find("放流量合計") != std::string::npos, page == c.parts) << page;
            EXPECT_EQ(text.find("V(m ") != std::string::npos, page == c.parts) << page;
            for (const report::DrawOp& op : bench.canvas().document().pages[static_cast<std::size_t>(page - 1)]) {
                if (const auto* line = std::get_if<report::ShapeOp>(&op)) {
                    EXPECT_LE(std::max(line->coords[0], line->coords[2]), right) << page;
                }
            }
        }
        if (c.raised) {
            EXPECT_NE(bench.canvas().dump(1).find("\"(  0.002)\""), std::string::npos) << "after the rain";
        }
    }
}

// Discharges of a long flow format widen their columns past what the parts were measured on (the
// unit row): the part's first block starts nearer the left margin, its right edge inside the right
// margin, whatever the count of facilities.
TEST(HqvTable, CellsWiderThanTheirUnitsKeepThePartInsideTheRightMargin)
{
    for (const int facilities : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(std::to_string(facilities) + " facilities");
        PageBench bench;
        Model& m = bench.model();
        HqvPond(m, 11, facilities);
        m.FlowFormat = "######0.00000";
        m.HqvPrintPitch = kHqvPrintAtTablePitch;
        ASSERT_NO_THROW(report::PrintHQVTable(bench.printer()));
        for (const std::string& f : kelvo::testing::layoutcheck::RunCheck("outside", bench.canvas().document()))
            ADD_FAILURE() << f;
    }
}

// On landscape paper the table stands centred, the margins it leaves to the printable width equal:
// a single block, blocks side by side over several sheets (all sheets at the same place, so the
// margins are those of the sheets together), and a table in parts of columns, each part on its own
// sheet centred by its own width. The left edge is put back afterwards.
TEST(HqvTable, CentredOnLandscapePaper)
{
    struct Case {
        const char* name;
        int rows, facilities;
        int16_t raised;
        int sheets;
        bool partPerSheet;
    };
    const Case cases[] = {
        {"one block", 11, 3, 0, 1, false},
        {"blocks side by side", 200, 1, 0, 9, false},  // one block a sheet: its orifice column fits its section
        {"parts of columns", 11, 8, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench({.landscape = true});
        Model& m = bench.model();
        HqvPond(m, c.rows, c.facilities);
        m.OrificeRaiseRule = c.raised;
        m.HqvPrintPitch = kHqvPrintAtTablePitch;
        const float left = m.PrintLeftMm;
        report::PrintHQVTable(bench.printer());
        EXPECT_EQ(m.PrintLeftMm, left);
        ASSERT_EQ(bench.canvas().pageCount(), c.sheets + 1);
        for (int sheet = c.partPerSheet ? 1 : 0; sheet <= (c.partPerSheet ? c.sheets : 0); ++sheet) {
            const PrintAreaMargins g = MarginsOf(bench.canvas().document(), m, sheet);
            EXPECT_GE(g.right, 0) << sheet;
            EXPECT_NEAR(g.left, g.right, 1.0) << sheet;
        }
    }
}

}  // namespace
}  // namespace kelvo::testing
