// The outlet facility table of a pond: the cells each facility kind writes in the compact and the
// block layout, the inflow tank's cells, the table's headings, notes and its continuation over
// pages for a long pond; the manual's C1 table page; and the sluice gate's outlet tables.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "report/pages/outlet/orificec1table.h"
#include "report/pages/outlet/outlettable.h"
#include "report/pages/outlet/rivergatepage.h"
#include "report/print/pagetable.h"
#include "tests/report/pagebench.h"

namespace kelvo::testing {
namespace {

using report::PrintFacilityList;
using report::PrintFacilityListShort;

// A page bench with one pond of `facilities` facilities and a rectangular spillway in each of
// `cases` printed cases, every case chosen.
struct TableBench {
    // The defaults give a portrait bench with one facility and its spillway in one case, in the
    // compact layout. A test changes the model after construction and before it prints, so
    // whatever is set here holds unless the test overwrites it.
    explicit TableBench(int facilities = 1, int cases = 1, bool landscape = false)
        : bench(PageBenchSetup{.landscape = landscape}), m(bench.model())
    {
        // The stage count and the pond limit are set before ModelAlloc, and the indexed tables are
        // written only after it. Keep that order when adding a setting.
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAlloc(m);
        m.PondsPerStage(1) = 1;
        m.CurStage = 1;
        m.CurPond = 1;
        m.PondKind(1, 1) = kPondKindSingle;
        m.PondFileName(1, 1) = "Pond11";
        // The count leaves the spillway out. It stands in the slot after the last facility, so
        // with 10 facilities the spillway is slot 11, and the loop below fills facilities + 1
        // slots.
        m.OutletFacilityCount(1, 1) = static_cast<int16_t>(facilities);
        m.SectionCaseCount(1, 1) = static_cast<int16_t>(cases);
        m.HydroFileCase(1, 1) = 1;
        // The area is behind the bracketed figures expected of a pump and of constant
        // infiltration: m³/s × 360 / ha gives mm/h, so 0.05 × 360 / 2.5 = 7.200 and 0.0005 × 360 /
        // 2.5 = 0.072. Another area here changes those expected cells.
        m.AreaTotal(1, 1) = 2.5;
        for (int c = 1; c <= cases; ++c) {
            m.CaseSelect(1, 1, c) = 1;
            for (int i = 1; i <= facilities + 1; ++i) {
                kind(i, c, i <= facilities ? kOutletRectOrifice : kOutletRectWeir);
                // The name carries case and slot, so each row can be told from the others in the
                // printed texts: "施設5-11" is the spillway of case 5 when there are ten facilities.
                m.OutletNamePrint(1, 1, i, c) = "施設" + std::to_string(c) + "-" + std::to_string(i);
                m.OutletPrintLevel(1, 1, i, c) = 10.0 + 0.1 * i;
                m.OutletRepBL(1, 1, i, c) = 0.3f;
                m.OutletRepDL(1, 1, i, c) = 0.25f;
                m.OutletRepC1(1, 1, i, c) = 0.6f;
                m.OutletRepC2(1, 1, i, c) = 1.6f;
            }
        }
        m.AutoHydroCalc = kHydroCalculated;
        m.OrificeCaseMode = kPrintEveryCase;
        // This selects the compact layout, one row for a plain facility. Tests of the block layout
        // set kGuidelineSheet instead.
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        m.CircularOrificeCalc = kCircularAsCircle;
        m.NoOrificeCase = 2;
        m.PrintCaseCount = static_cast<int16_t>(cases);
        m.PrintJobKind = kPrintJobMainReport;
    }
    // The kind goes into both the report copy and the routing copy, so the two agree whichever of
    // them a printer reads. Setting one alone would leave the rectangular orifice or weir from the
    // constructor in the other.
    void kind(int slot, int c, int k)
    {
        m.OutletRepShape(1, 1, slot, c) = static_cast<int16_t>(k);
        m.OutletRtShape(1, 1, slot, c) = static_cast<int16_t>(k);
    }
    // Pages count from 1. A page that does not exist makes at() throw, which fails the test
    // instead of returning an empty list. Lines and curves are skipped, and the texts keep the
    // order in which the page stores them.
    std::vector<std::string> texts(int page) const
    {
        std::vector<std::string> out;
        for (const auto& op : const_cast<PageBench&>(bench).canvas().document().pages.at(static_cast<std::size_t>(page - 1)))
            if (const auto* t = std::get_if<report::TextOp>(&op)) out.push_back(t->text);
        return out;
    }
    int pages() const { return static_cast<int>(const_cast<PageBench&>(bench).canvas().document().pages.size()); }
    // Whole texts are compared, not parts, so "施設1-1" is not counted in "施設1-11", and leading
    // blanks in a searched text have to match too.
    static int count(const std::vector<std::string>& texts, const std::string& s)
    {
        int n = 0;
        for (const std::string& t : texts)
            if (t == s) ++n;
        return n;
    }
    // The bench has to be declared before m: members are initialised in the order of declaration,
    // and m is bound to the model that the bench hands out.
    PageBench bench;
    Model& m;
};

// --- compact layout cells

struct CompactCase {
    const char* name;
    int kind;
    // What these figures mean depends on the kind. c1 is a coefficient for an orifice but the
    // discharge of a pump or of constant infiltration; dl is an opening's height, a pump's stop
    // level or the upper limit of the head formula; m2 is the second height of the after-rain
    // orifice or the side slope of the trapezoidal weir.
    float bl, dl, c1, c2, m2;
    int raiseRule;
    std::vector<std::pair<int, std::string>> cells;  // (column, text); every other column of 5..9 empty
    bool flag;                                       // MieC1TablePending set
};

// The kind under test always takes slot 1 of a two-facility pond, so it is never the spillway,
// whose manual C1 is treated differently.
TEST(OutletFacilityCells, CompactLayoutPutsEachKindsValuesUnderItsHeadings)
{
    // The raise rule gives column 7 to the second height and moves C1 and C2 one column right,
    // from 7 and 8 to 8 and 9. A plain orifice under the rule leaves column 7 empty. A manual C1
    // (9.9) leaves its own cell empty and sets the flag, while C2 stays in its column.
    const std::vector<CompactCase> table = {
        {"rect orifice", kOutletRectOrifice, 0.3f, 0.25f, 0.6f, 1.6f, 0, 0,
         {{5, "□"}, {6, " 0.300×0.250"}, {7, "0.600"}, {8, "1.600"}}, false},
        {"rect orifice under the raise rule", kOutletRectOrifice, 0.3f, 0.25f, 0.6f, 1.6f, 0, 1,
         {{5, "□"}, {6, " 0.300×0.250"}, {8, "0.600"}, {9, "1.600"}}, false},
        {"rect orifice, manual C1", kOutletRectOrifice, 0.3f, 0.25f, 9.9f, 1.6f, 0, 0,
         {{5, "□"}, {6, " 0.300×0.250"}, {8, "1.600"}}, true},
        {"after-rain orifice", kOutletRaisedOrifice, 0.3f, 0.25f, 0.6f, 1.6f, 0.5f, 1,
         {{5, "□"}, {6, " 0.300×0.250"}, {7, "0.500"}, {8, "0.600"}, {9, "1.600"}}, false},
        {"constant infiltration", kOutletConstInfil, 0, 0, 0.0005f, 0, 0, 0, {{5, "浸透"}, {9, "0.0005(0.072)"}}, false},
        {"constant infiltration with head", kOutletConstInfil, 0, 12.5f, 0.0005f, 0.00002f, 0, 0,
         {{5, "浸透"}, {9, "Qc=0.0005+0.00002×H(HL＜H(水位m)≦12.500)"}}, false},
        {"pump", kOutletPump, 0, 9.5f, 0.05f, 0, 0, 0, {{5, "ﾎﾟﾝﾌﾟ"}, {6, "停止敷高=9.500(m)"}, {9, " 0.050000(7.200)"}},
         false},
        {"trapezoidal weir", kOutletTrapWeir, 1.5f, 0.5f, 0, 1.8f, 0.5f, 0,
         {{5, "台形"}, {6, " 1.500×0.500 1:0.5"}, {8, "1.800"}}, false},
        {"pond bottom", kOutletBottom, 1, 1, 1, 1, 1, 0, {}, false},
    };
    for (const CompactCase& t : table) {
        SCOPED_TRACE(t.name);
        TableBench b(2);
        b.kind(1, 1, t.kind);
        b.m.OrificeRaiseRule = static_cast<int16_t>(t.raiseRule);
        b.m.OutletPrintLevel(1, 1, 1, 1) = 10.0;
        b.m.OutletRepBL(1, 1, 1, 1) = t.bl;
        b.m.OutletRepDL(1, 1, 1, 1) = t.dl;
        b.m.OutletRepC1(1, 1, 1, 1) = t.c1;
        b.m.OutletRepC2(1, 1, 1, 1) = t.c2;
        b.m.OutletRepM2(1, 1, 1, 1) = t.m2;
        report::ClearTableBuffer(b.m);
        // Rows 1 and 2 belong to the headings, so the first facility goes to row 3. The return
        // value is the last row written, which is the same row here because each of these kinds
        // takes a single row.
        EXPECT_EQ(PrintFacilityList(b.m, 1, 1, 3), 3);
        EXPECT_EQ(b.m.PageText(3, 4), "  10.000");
        // The loop runs on to column 13, beyond the columns the cases list, so a value that strays
        // to the right of the compact layout's cells also fails.
        for (int col = 5; col <= 13; ++col) {
            std::string expected;
            for (const auto& [c, text] : t.cells)
                if (c == col) expected = text;
            EXPECT_EQ(b.m.PageText(3, col), expected) << "column " << col;
        }
        EXPECT_EQ(b.m.MieC1TablePending == 1, t.flag);
    }
}

TEST(OutletFacilityCells, ManualC1OnTheSpillwaySlotIsPrintedAndRaisesNoFlag)
{
    // With one facility, slot 2 is the spillway. The same 9.9 on a facility slot sets the flag in
    // the compact cases above; here the flag has to stay 0 and C2 still has to stand in column 8.
    TableBench b(1);
    b.kind(2, 1, kOutletRectOrifice);
    b.m.OutletRepC1(1, 1, 2, 1) = 9.9f;
    report::ClearTableBuffer(b.m);
    PrintFacilityList(b.m, 1, 2, 3);
    EXPECT_EQ(b.m.PageText(3, 8), "1.600");
    EXPECT_EQ(b.m.MieC1TablePending, 0.0f);
}

TEST(OutletFacilityCells, PumpStopLevelFollowsThePumpsOwnLevelInBothLayouts)
{
    // The pump is slot 2; slot 1 (an orifice) lies at 0, which must not hide the pump's stop level.
    for (int layout : {kGuidelineSimpleSheet, kGuidelineSheet}) {
        SCOPED_TRACE(layout);
        TableBench b(2);
        b.m.GuidelineInfiltration = static_cast<int16_t>(layout);
        b.kind(2, 1, kOutletPump);
        b.m.OutletPrintLevel(1, 1, 1, 1) = 0;
        b.m.OutletPrintLevel(1, 1, 2, 1) = 10.0;
        b.m.OutletRepDL(1, 1, 2, 1) = 9.5f;
        b.m.OutletRepC1(1, 1, 2, 1) = 0.05f;
        report::ClearTableBuffer(b.m);
        const int last = PrintFacilityList(b.m, 1, 2, 3);
        // The compact layout joins the label and the stop level in one cell. The block layout
        // takes two rows, with the label above the level, and puts the discharge beside the level
        // in row 4.
        if (layout == kGuidelineSimpleSheet) {
            EXPECT_EQ(last, 3);
            EXPECT_EQ(b.m.PageText(3, 6), "停止敷高=9.500(m)");
        } else {
            EXPECT_EQ(last, 4);
            EXPECT_EQ(b.m.PageText(3, 6), "停止敷高");
            EXPECT_EQ(b.m.PageText(4, 6), "9.500(m)");
            EXPECT_EQ(b.m.PageText(4, 7), "0.050000");
        }
        // A pump without a stop level of its own above a positive start level prints none.
        b.m.OutletRepDL(1, 1, 2, 1) = 0;
        // The buffer still holds the first print's cells, so it is cleared before the second
        // print; otherwise a stop level left over from the first could be read as the result of
        // this one.
        report::ClearTableBuffer(b.m);
        PrintFacilityList(b.m, 1, 2, 3);
        EXPECT_EQ(b.m.PageText(3, 6), "");
    }
}

TEST(OutletFacilityCells, CircularOrificeAsSquareAddsTheSquareRow)
{
    for (int layout : {kGuidelineSimpleSheet, kGuidelineSheet}) {
        SCOPED_TRACE(layout);
        TableBench b(1);
        b.m.GuidelineInfiltration = static_cast<int16_t>(layout);
        b.m.CircularOrificeCalc = kCircularAsSquare;
        b.kind(1, 1, kOutletCircOrifice);
        // The circle's row shows the entered level and the square's row the routing level. The
        // bench leaves OutletPrintLevel at 10.1 for this slot, so the expected 10.000 cannot have
        // come from there.
        b.m.OutletEntryLevel(1, 1, 1) = 10.0;
        b.m.OutletRtLevel(1, 1, 1, 1) = 10.017;
        b.m.OutletRepDiameter(1, 1, 1, 1) = 0.3f;
        // The square has the circle's area and centre: its side is 0.3 × √π / 2 = 0.26587, and its
        // lower edge rises by (0.3 − 0.26587) / 2 = 0.017, which gives the routing level 10.017
        // above.
        b.m.OutletRepBL(1, 1, 1, 1) = b.m.OutletRepDL(1, 1, 1, 1) = 0.26587f;
        report::ClearTableBuffer(b.m);
        // The square's row is the last one printed, so the return value locates it in both
        // layouts: row 4 after a one-row circle, row 5 after a circle of two rows.
        const int last = PrintFacilityList(b.m, 1, 1, 3);
        EXPECT_EQ(b.m.PageText(3, 4), "  10.000");
        EXPECT_EQ(b.m.PageText(last, 3), "(矩形換算)");
        EXPECT_EQ(b.m.PageText(last, 4), "  10.017");
        EXPECT_EQ(b.m.PageText(last, 6), " 0.266×0.266");
        if (layout == kGuidelineSimpleSheet) {
            EXPECT_EQ(last, 4);
            EXPECT_EQ(b.m.PageText(3, 5), "φ");
            EXPECT_EQ(b.m.PageText(3, 6), " 0.300");
            EXPECT_EQ(b.m.PageText(last, 5), "□");
        } else {
            EXPECT_EQ(last, 5);
            EXPECT_EQ(b.m.PageText(4, 6), " 0.300");
            EXPECT_EQ(b.m.PageText(last, 5), "ｵﾘﾌｨｽ□");
        }
    }
}

// --- block layout cells

TEST(OutletFacilityCells, BlockLayoutInfiltrationKindsTakeThreeRowsWithTheirFacesFromTheRoutingCopy)
{
    // For the rectangular basin c1 picks the label rather than a coefficient: 1 prints the square
    // basin and 2 the rectangular one. The label may be split over rows 3 and 4, and faceColumn
    // and cmColumn each stand one further right for this kind.
    struct Row {
        int kind;
        int face;
        float bl, c1;
        const char* label;
        const char* labelBelow;
        int faceColumn;
        const char* faceText;
        int cmColumn;
    };
    // The text of a face code depends on the kind as well: 4 is one side and the bottom for a
    // trench, but prints nothing for the rectangular basin.
    const std::vector<Row> rows = {
        {kOutletTrench, 4, 1, 0, "浸透ﾄﾚﾝﾁ", "", 9, "片側面･底面", 12},
        {kOutletCylBasin, 1, 1, 0, "浸透円筒", "ます　　", 9, "側面･底面", 12},
        {kOutletRectBasin, 2, 1, 1, "浸透正方", "形ます　", 10, "底面", 13},
        {kOutletRectBasin, 4, 1, 2, "浸透矩形", "ます　　", 10, "", 13},
        {kOutletLargeInfil, 3, 1, 2, "大型貯留浸透", "", 9, "側面", 12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        TableBench b(1);
        b.m.GuidelineInfiltration = kGuidelineSheet;
        b.kind(1, 1, r.kind);
        b.m.OutletRepBL(1, 1, 1, 1) = r.bl;
        b.m.OutletRepC1(1, 1, 1, 1) = r.c1;
        b.m.OutletRepCm(1, 1, 1, 1) = 0.9f;
        // The faces are the report copy's: the entered table's and the reordered routing copy's
        // slot 1 hold another's.
        b.m.OutletRepInfilPos(1, 1, 1, 1) = r.face;
        b.m.OutletRtInfilPos(1, 1, 1, 1) = 5;
        b.m.OutletInfilPos(1, 1, 1, 1) = 5;
        report::ClearTableBuffer(b.m);
        // The three rows hold the label in row 3, the rest of the label with the faces in row 4,
        // and the clogging factor Cm in row 5.
        EXPECT_EQ(PrintFacilityList(b.m, 1, 1, 3), 5);
        EXPECT_EQ(b.m.PageText(3, 5), r.label);
        EXPECT_EQ(b.m.PageText(4, 5), r.labelBelow);
        EXPECT_EQ(b.m.PageText(4, r.faceColumn), r.faceText);
        EXPECT_EQ(b.m.PageText(5, r.cmColumn), "目づまりCm=0.900 ");
    }
}

// The inflow tank's cells come from the tank's own tables: in the block layout of the guideline
// sheet, and in the simple sheet's compact layout under the same headings as the regulating
// pond's rows (shape, size, C1 and C2 each in its column; a weir without a height its width alone).
TEST(OutletFacilityCells, InflowTankCellsReadTheTanksOwnTables)
{
    TableBench b(1);
    b.m.PondKind(1, 1) = kPondKindTwoTank;
    b.m.TankOutletCount(1, 1, 1) = 1;
    b.m.CircularOrificeCalc = kCircularAsCircle;
    b.m.TankOutletKind(1, 1, 1, 1) = kOutletCircOrifice;
    b.m.TankOutletSill(1, 1, 1, 1) = 8.0;
    b.m.TankCalcBL(1, 1, 1, 1) = 0.2f;
    // A C1 of 9 counts as taken from the manual here, as 9.9 does for a pond facility, and so
    // raises the table flag checked below.
    b.m.TankOutletC1(1, 1, 1, 1) = 9;
    b.m.TankOutletC2(1, 1, 1, 1) = 1.6f;
    // The overflow weir sits in the fixed slot 11, outside the tank's outlet count of 1. Its width
    // comes from WeirWidth and not from the tank's own size tables.
    b.m.TankOutletKind(1, 1, 11, 1) = kOutletTankWeir;
    b.m.TankOutletSill(1, 1, 11, 1) = 12.5;
    b.m.WeirWidth(1, 1) = 3;
    b.m.GuidelineInfiltration = kGuidelineSheet;
    report::ClearTableBuffer(b.m);
    EXPECT_EQ(PrintFacilityListShort(b.m, 1, 1, 3), 4);
    EXPECT_EQ(b.m.PageText(3, 4), "   8.000");
    EXPECT_EQ(b.m.PageText(4, 6), "0.200");
    EXPECT_EQ(b.m.PageText(4, 7), "堰C2 1.600");
    EXPECT_EQ(b.m.MieC1TablePending, 1.0f);
    // The buffer is not cleared between the two calls, so the weir follows in rows 5 and 6,
    // directly under the orifice's rows 3 and 4, as it would in a table.
    EXPECT_EQ(PrintFacilityListShort(b.m, 1, 11, 5), 6);
    EXPECT_EQ(b.m.PageText(5, 4), "  12.500");
    EXPECT_EQ(b.m.PageText(5, 5), "越流堰");
    EXPECT_EQ(b.m.PageText(6, 6), "3.000");

    struct Compact {
        const char* name;
        int kind;
        float bl, dl;
        double c1;
        std::vector<std::pair<int, std::string>> cells;  // columns 5..9; the others empty
    };
    // The last case puts the overflow weir in slot 1, so it is the kind and not slot 11 that
    // selects its cell. Its width is still 3.000 from WeirWidth although its own size is 0, and
    // its C2 of 1.6 is not printed.
    const std::vector<Compact> table = {
        {"circle, manual C1", kOutletCircOrifice, 0.2f, 0, 9, {{5, "φ"}, {6, " 0.200"}, {8, "1.600"}}},
        {"rectangle", kOutletRectOrifice, 0.3f, 0.25f, 0.6, {{5, "□"}, {6, " 0.300×0.250"}, {7, "0.600"}, {8, "1.600"}}},
        {"rectangular weir", kOutletRectWeir, 5, 0.5f, 0, {{5, "□"}, {6, " 5.000×0.500"}, {8, "1.600"}}},
        {"rectangular weir without a height", kOutletRectWeir, 5, 0, 0, {{5, "□"}, {6, " 5.000"}, {8, "1.600"}}},
        {"overflow weir", kOutletTankWeir, 0, 0, 0, {{6, "堰幅L=3.000"}}},
    };
    for (const Compact& t : table) {
        SCOPED_TRACE(t.name);
        b.m.GuidelineInfiltration = kGuidelineSimpleSheet;
        // The bench is shared by all these cases and the block layout part above has left the flag
        // at 1, so it is reset for each case; otherwise the cases with an ordinary C1 would fail.
        b.m.MieC1TablePending = 0;
        b.m.TankOutletKind(1, 1, 1, 1) = static_cast<int16_t>(t.kind);
        b.m.TankCalcBL(1, 1, 1, 1) = b.m.TankOutletBL(1, 1, 1, 1) = t.bl;
        b.m.TankCalcDL(1, 1, 1, 1) = b.m.TankOutletDL(1, 1, 1, 1) = t.dl;
        b.m.TankOutletC1(1, 1, 1, 1) = t.c1;
        report::ClearTableBuffer(b.m);
        EXPECT_EQ(PrintFacilityListShort(b.m, 1, 1, 3), 3);
        EXPECT_EQ(b.m.PageText(3, 4), "   8.000");
        for (int col = 5; col <= 9; ++col) {
            std::string expected;
            for (const auto& [c, text] : t.cells)
                if (c == col) expected = text;
            EXPECT_EQ(b.m.PageText(3, col), expected) << "column " << col;
            // Row 4 has to stay empty because the compact layout gives a tank facility a single
            // row, where the block layout above used two.
            EXPECT_EQ(b.m.PageText(4, col), "") << "column " << col;
        }
        EXPECT_EQ(b.m.MieC1TablePending == 1, t.c1 >= 9);
    }
}

// --- the table

TEST(OutletTable, TenFacilitiesInFiveCasesContinueOnTheNextPageUnderTheirHeadings)
{
    TableBench b(10, 5, true);
    b.m.PrintLineNo = 5;
    report::PrintOutletTable(b.bench.printer(), {});
    // (10 + 1) × 5 = 55 > 40: the table starts a page, then runs over the next.
    ASSERT_GE(b.pages(), 3);
    int names = 0;
    for (int page = 2; page <= b.pages(); ++page) {
        const auto texts = b.texts(page);
        // The last page may hold nothing but what follows the table, so its heading is required
        // only if the table's last row, the spillway of case 5, stands on it. The pages before it
        // need exactly one heading each.
        if (page < b.pages() || TableBench::count(texts, "施設5-11") > 0) {
            EXPECT_EQ(TableBench::count(texts, " Case "), 1);
        }
        for (int c = 1; c <= 5; ++c)
            for (int i = 1; i <= 11; ++i) names += TableBench::count(texts, "施設" + std::to_string(c) + "-" + std::to_string(i));
    }
    EXPECT_EQ(names, 55);  // every facility row once, none lost
    EXPECT_TRUE(b.texts(1).empty() || TableBench::count(b.texts(1), " Case ") == 0);
    // The line number has to be left inside the last page, below its top, so that whatever is
    // printed next continues under the table.
    EXPECT_GT(b.m.PrintLineNo, 0);
    EXPECT_LT(b.m.PrintLineNo, b.m.LinesPerPage);
}

// The inflow tank's rows stand first in a rule block of their own, a row a facility in the simple
// sheet's compact layout and two in the guideline sheet's block layout.
TEST(OutletTable, TwoTankPondListsTheInflowTankFirstInItsOwnRuleBlock)
{
    struct Case {
        int16_t guideline;
        int rowsPerFacility;
    };
    for (const Case c : {Case{kGuidelineSheet, 2}, Case{kGuidelineSimpleSheet, 1}}) {
        SCOPED_TRACE(c.guideline);
        TableBench b(1);
        b.m.GuidelineInfiltration = c.guideline;
        b.m.PondKind(1, 1) = kPondKindTwoTank;
        b.m.TankOutletCount(1, 1, 1) = 2;
        for (int slot : {1, 2}) {
            b.m.TankOutletKind(1, 1, slot, 1) = kOutletRectOrifice;
            b.m.TankOutletName(1, 1, slot, 1) = "槽" + std::to_string(slot);
        }
        // The weir's slot 11 does not show in the table: rows are numbered in sequence, so after
        // two outlets it is expected as number 3.
        b.m.TankOutletKind(1, 1, 11, 1) = kOutletTankWeir;
        b.m.TankOutletName(1, 1, 11, 1) = "越流";
        report::PrintOutletTable(b.bench.printer(), {});
        const int k = c.rowsPerFacility;
        // With k rows a facility, the tank's three rows start at 3, 3 + k and 3 + 2k and the pond
        // follows at 3 + 3k: rows 3, 5, 7 and 9 in the block layout, 3, 4, 5 and 6 in the compact
        // one.
        EXPECT_EQ(b.m.PageText(3, 1), "流入槽");
        EXPECT_EQ(b.m.PageText(3, 2), " 1");
        EXPECT_EQ(b.m.PageText(3 + k, 2), " 2");
        EXPECT_EQ(b.m.PageText(3 + 2 * k, 2), " 3");
        EXPECT_EQ(b.m.PageText(3 + 2 * k, 3), "越流");
        EXPECT_EQ(b.m.PageText(3 + 3 * k, 1), "調節池");
        EXPECT_EQ(b.m.TableRuleCount, 3);
        // Block 2 covers the tank's two outlets and its weir, hence 3k rows. Block 3 covers the
        // pond's one facility and its spillway, hence 2k.
        EXPECT_EQ(b.m.TableRuleRows(2), 3 * k);
        EXPECT_EQ(b.m.TableRuleRows(3), 2 * k);
    }
}

TEST(OutletTable, HeadingsNotesAndFontSize)
{
    TableBench b(1, 2);
    // The raise rule brings the second height's column and the first note, and the circle
    // calculated as a square brings the second note, so both are set to have the two notes in one
    // table.
    b.m.OrificeRaiseRule = 1;
    b.m.CircularOrificeCalc = kCircularAsSquare;
    b.kind(1, 1, kOutletCircOrifice);
    b.kind(1, 2, kOutletCircOrifice);
    report::PrintOutletTable(b.bench.printer(), {});
    EXPECT_EQ(b.m.PageText(1, 7), "高2(継続時");
    EXPECT_EQ(b.m.PageText(2, 7), "間後)DL2(m)");
    // the nine-column layout starts at 3.7 mm and steps down until its widened columns fit the line
    EXPECT_LE(b.m.TableFontSize, 3.7f);
    EXPECT_GE(b.m.TableFontSize, report::kLeastTextMm);
    EXPECT_LE(b.m.TableRightMm, b.m.PrintRightMm);
    const auto texts = b.texts(1);
    const std::string blanks(10, ' ');
    EXPECT_EQ(TableBench::count(texts, blanks + "※降雨継続時間内と時間後でオリフィスの高さが変化（静岡県榊野市）"), 1);
    EXPECT_EQ(TableBench::count(texts, blanks + "※円形断面の場合は､円の中心と断面積を同じくした正方形断面に換算"), 1);
    // Each case takes three rows: the circle, its square and the spillway. Case 1 fills rows 3 to
    // 5 and case 2 starts at row 6, and the case label stands on the first row of its case alone.
    EXPECT_EQ(b.m.PageText(3, 1), "No 1");
    EXPECT_EQ(b.m.PageText(5, 1), "");  // case 1's spillway, under its square row
    EXPECT_EQ(b.m.PageText(6, 1), "No 2");
}

TEST(OutletTable, AdoptedCaseAloneIsLabelledOneAndThePagesFollow)
{
    TableBench b(1, 3);
    b.m.OrificeCaseMode = kPrintHydroFileCase;
    b.m.HydroFileCase(1, 1) = 3;
    std::vector<int> tanks;
    // The callback draws the pages that follow the table and receives the tank number. A
    // single-tank pond has to call it exactly once, with 1; the other tests pass {} and so leave
    // those pages out.
    report::PrintOutletTable(b.bench.printer(), [&](report::PagePrinter&, int tank) { tanks.push_back(tank); });
    EXPECT_EQ(b.m.PageText(3, 1), "No 1");
    EXPECT_EQ(b.m.PageText(3, 3), "施設3-1");
    // Case 3 takes row 3 and its spillway row 4, so an empty row 5 shows that no second case was
    // printed after it.
    EXPECT_EQ(b.m.PageText(5, 1), "");
    EXPECT_EQ(tanks, std::vector<int>{1});
}

TEST(OutletTable, GuidelineLayoutHeadsItsConditionColumns)
{
    // The widths in the sum below count two bytes for a Japanese character: "幅BL(m)" is 2 + 5 = 7
    // and "条件1" is 4 + 1 = 5, which leaves two blanks on each side.
    TableBench b(1);
    b.m.GuidelineInfiltration = kGuidelineSheet;
    report::PrintOutletTable(b.bench.printer(), {});
    // Column 6 of a rectangular orifice: "幅BL(m)" (7 bytes) → p = round((7 + 2 − 5) / 2) = 2.
    EXPECT_EQ(b.m.PageText(1, 6), "  条件1  ");
    EXPECT_EQ(b.m.PageText(1, 5), "  施設種類  ");
}

// --- the C1 table page

TEST(OrificeC1Table, CodesDecideTheTableAndTheNote)
{
    struct Row {
        double c1;
        bool table, note;
    };
    for (const Row& r : std::vector<Row>{{9, true, false}, {9.9, false, true}, {9.5, false, false}}) {
        SCOPED_TRACE(r.c1);
        TableBench b(1, 2);
        // The code goes into the entered table, while the bench has written its ordinary 0.6 into
        // the report copy, so the page has to find the code in the entered values.
        b.m.OutletC1(1, 1, 1, 2) = r.c1;  // in a case that need not print
        b.m.MieC1TablePending = 1;
        report::PrintOrificeC1Table(b.bench.printer());
        const auto texts = b.texts(1);
        EXPECT_EQ(TableBench::count(texts, "X＜1.4") == 1, r.table);
        EXPECT_EQ(TableBench::count(texts, std::string(18, ' ') + "C1= 0.85固定(ベルマウス付)") == 1, r.note);
        // The flag is cleared even for 9.5, which prints neither table nor note, so a request does
        // not remain for a later page.
        EXPECT_EQ(b.m.MieC1TablePending, 0.0f);
    }
}

TEST(OrificeC1Table, BlockOfFifteenLinesBreaksOnlyWhenItWouldPassTheLastLine)
{
    // Starting 15 lines before the end, the block ends exactly at LinesPerPage and stays. Starting
    // 14 before, it would pass by one line and moves to page 2.
    for (int back : {15, 14}) {
        TableBench b(1);
        b.m.PrintLineNo = b.m.LinesPerPage - back;
        report::PrintOrificeC1Table(b.bench.printer());
        EXPECT_EQ(b.pages(), back == 15 ? 1 : 2) << back;
    }
}

// --- the sluice gate's outlet tables

TEST(GateOutletTables, LongTableContinuesUnderItsHeadingsAndRowsStayOnThePage)
{
    TableBench b(10, 5, true);
    b.m.RiverHeadFormula = kRiverHeadSluiceGate;
    report::PrintGateOutletTables(b.bench.printer());
    int names = 0;
    for (int page = 1; page <= b.pages(); ++page) {
        const auto texts = b.texts(page);
        for (int c = 1; c <= 5; ++c)
            for (int i = 1; i <= 11; ++i) names += TableBench::count(texts, "施設" + std::to_string(c) + "-" + std::to_string(i));
        // Headings are required on a page that holds the table's first or last row, since other
        // pages of this print may hold none of the table.
        if (TableBench::count(texts, "施設1-1") + TableBench::count(texts, "施設5-11") > 0) {
            EXPECT_EQ(TableBench::count(texts, "ｵﾘﾌｨｽ粗度"), 1) << page;
        }
    }
    EXPECT_EQ(names, 55);
    EXPECT_GE(b.pages(), 3);
    for (int page = 1; page <= b.pages(); ++page) {
        for (const auto& op : b.bench.canvas().document().pages.at(static_cast<std::size_t>(page - 1))) {
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                // Text positions are in twips, 56.7 to the millimetre. The limit lies 20 mm below
                // the print bottom, so texts in the lower margin pass and rows that run off the
                // page do not.
                EXPECT_LE(t->y / 56.7, b.m.PrintBottomMm + 20) << t->text;
            }
        }
    }
}

TEST(GateOutletTables, FortyRowsStayFortyOneBreak)
{
    for (int cases : {4, 5}) {
        // 7 facilities + spillway = 8 slots; 8 × 5 = 40 stays, with 10 facilities 11 × 4 = 44 breaks.
        const int facilities = cases == 5 ? 7 : 10;
        TableBench b(facilities, cases);
        b.m.PrintLineNo = 2;
        report::PrintGateOutletTables(b.bench.printer());
        // No table heading on page 1 means that the table moved to the next page, which is
        // expected with the 44 rows of four cases and not with the 40 of five.
        EXPECT_EQ(b.texts(1).empty() || TableBench::count(b.texts(1), " Case ") == 0, cases == 4) << cases;
    }
}

TEST(GateOutletTables, ALongTableAfterTheListingsPageBreakLeavesNoEmptyPage)
{
    TableBench b(10, 5);
    b.m.PrintLineNo = 10;
    report::PrintGateOutletTables(b.bench.printer());
    // Page 1 ends at the listing's block check; every later page holds more than its page number.
    ASSERT_GE(b.pages(), 2);
    for (int page = 2; page <= b.pages(); ++page) EXPECT_GT(b.texts(page).size(), 1u) << page;
}

TEST(RiverGatePage, FrictionCoefficientIsAPlainFraction)
{
    TableBench b(1);
    b.m.RiverHeadFormula = kRiverHeadSluiceGate;
    report::PrintRiverGatePage(b.bench.printer(), 0);
    const auto texts = b.texts(1);
    EXPECT_EQ(TableBench::count(texts, std::string(20, ' ') + "摩擦損失係数 f= "), 1);
    // A plain fraction: the numerator and denominator as texts, and no root sign drawn over them.
    bool numerator = false;
    // The numerator is searched for as part of a text because it is drawn as one string with other
    // factors, unlike the heading above, which has to match whole.
    for (const std::string& t : texts)
        if (t.find("2g･L･n") != std::string::npos) numerator = true;
    EXPECT_TRUE(numerator);
}

// The friction coefficient's fraction never stands on a page's first line, where its numerator
// would rise above the frame: a page broken before it keeps the blank line above it.
TEST(RiverGatePage, FrictionCoefficientStartsNoPage)
{
    bool broke = false;
    // Starting from 1 to 24 lines before the page end moves the break through the text ahead of
    // the fraction, so that some start puts the break right before it.
    for (int back = 1; back <= 24; ++back) {
        TableBench b(1);
        b.m.RiverHeadFormula = kRiverHeadSluiceGate;
        b.m.PrintLineNo = static_cast<int16_t>(b.m.LinesPerPage - back);
        report::PrintRiverGatePage(b.bench.printer(), 0);
        for (int page = 1; page <= b.pages(); ++page)
            for (const auto& op : b.bench.canvas().document().pages.at(static_cast<std::size_t>(page - 1)))
                if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text == std::string(20, ' ') + "摩擦損失係数 f= ") {
                    constexpr double kTwipsPerMm = 56.7;
                    const double lineZero = report::LineTopMm(b.m, 0);
                    broke = broke || (page > 1 && t->y / kTwipsPerMm < report::LineTopMm(b.m, 2));
                    EXPECT_GT(t->y / kTwipsPerMm, lineZero + 1) << "from " << back << " lines before the end, page " << page;
                }
    }
    EXPECT_TRUE(broke);  // some start breaks the page just before the fraction
}

// A two-tank pond's regulating pond empties through its flap gate by the submerged-orifice
// formulas whichever river-head formula is set, the inflow tank's level Hm the downstream level in
// every case's heading and radicand (no river level Hr, which the pond has not).
TEST(RiverGatePage, TwoTankFlapGateTakesTheSubmergedOrificeFormulasOnTheTanksLevel)
{
    // The explicit int16_t values give the braced list a single element type, without which the
    // loop would not compile.
    for (int16_t formula : {kRiverHeadSluiceGate, kRiverHeadSubmergedOrifice, int16_t{3}, int16_t{4}, int16_t{0}}) {
        SCOPED_TRACE(formula);
        TableBench b(1);
        b.m.PondKind(1, 1) = kPondKindTwoTank;
        b.kind(1, 1, kOutletRectOrifice);
        b.m.RiverHeadFormula = formula;
        report::PrintRiverGatePage(b.bench.printer(), 0);
        // A line break is put between texts, so a search cannot match across the end of one text
        // and the start of the next.
        std::string all;
        for (int page = 1; page <= b.pages(); ++page)
            for (const std::string& t : b.texts(page)) all += t + "\n";
        EXPECT_NE(all.find("（調節池）"), std::string::npos);
        EXPECT_NE(all.find("もぐりオリフィス計算による。"), std::string::npos);
        EXPECT_NE(all.find("Hm(流入槽水位)＜HL(オリフィス下縁)のとき(A)"), std::string::npos);
        EXPECT_NE(all.find("2g･(H-Hm)"), std::string::npos);
        // The downstream level in this radicand is midway between the tank level and the top of
        // the opening: with Hm = 1 and HL + DL = 2 it is 1 + (2 − 1) / 2 = 1.5. The radicand
        // checked before it uses Hm itself.
        EXPECT_NE(all.find("2g･[H-{Hm+(HL+DL-Hm)/2}]"), std::string::npos);
        EXPECT_EQ(all.find("Hr"), std::string::npos);
        EXPECT_EQ(all.find("樋門"), std::string::npos);
    }
}

}  // namespace
}  // namespace kelvo::testing
