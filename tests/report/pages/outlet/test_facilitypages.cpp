// The outlet facilities' input-item pages on the page bench: the report variant's headings, labels
// and formula lines at their sketch positions with the report copies' values, the sheet variant's
// origin, text height and item colour by zoom, the pages that choose their texts from the settings
// (circular orifice as a rectangle or a circle, the prefectural flow formula, the constant-rate
// model's head coefficient, the two-tank pump's opening), and a mode other than 1.
#include "report/pages/outlet/facilitypages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using namespace report;

// Used for text positions and heights, and for shape coordinates once they are divided by 56.7.
// Values the pages write back into the args are compared exactly instead.
constexpr double kMmTol = 0.05;
constexpr float kX = 45, kY = 50, kTextMm = 2;  // the report variant's origin and text height
// The slot shows up in the report headings as the 3 of "No1-3段目". Being neither 0 nor 1, it keeps
// a page that ignores the slot from matching by chance.
constexpr int kSlot = 3;

using Page = void (*)(PagePrinter&, FacilityPageArgs&);

// One pond whose facility kSlot carries the values the pages print.
void Facility(Model& m)
{
    SetUpNetwork(m, {1});
    // The args built in these tests name a facility slot but no stage or pond, so the current ones
    // must match the (1, 1, ...) cells filled below.
    m.CurStage = m.CurPond = 1;
    // Four decimals on purpose: the pages print three, so the expected text is the rounded 12.346.
    m.OutletPrintLevel(1, 1, kSlot, 1) = 12.3456;
    m.OutletRepBL(1, 1, kSlot, 1) = 0.5f;
    // One field serves several pages: the orifices print it as the height DL, the pump page as its
    // stop level Hu=0.250.
    m.OutletRepDL(1, 1, kSlot, 1) = 0.25f;
    // The orifice pages print this as C1 with three decimals (0.600), the pump and infiltration
    // pages as the rate Qo with six (0.600000).
    m.OutletRepC1(1, 1, kSlot, 1) = 0.6f;
    m.OutletRepC2(1, 1, kSlot, 1) = 1.8f;
    // Read by two pages with different meanings: the changed opening height DL2 of the after-rain
    // orifice and the side slope 1:0.400 of the trapezoidal weir.
    m.OutletRepM2(1, 1, kSlot, 1) = 0.4f;
}

// At scale 1 one sketch unit is 1 mm, which is why ExpectAt can add a and b to the origin
// unscaled.
FacilityPageArgs ReportArgs() { return {.mode = 1, .scale = 1, .x = kX, .y = kY, .height = kTextMm, .facility = kSlot}; }

// The text `start`, or else the first text beginning with it, expected with its left edge at sketch point (a, b) of the
// report variant's origin.
void ExpectAt(const PageBench& bench, const std::string& start, double a, double b)
{
    // A prefix match alone can pick the wrong text. On the pump page "ポンプ" also begins the
    // explanatory sentence at (0, 4) and the label "ポンプ仕事量Qo=", while the caption meant stands at
    // (14, 9); the loop below replaces the match with the whole text.
    PageText t = FindText(bench, start);
    for (const PageText& whole : TextsOf(bench))  // a whole text before one it only begins
        if (whole.text == start) t = whole;
    // A fatal assertion leaves just this helper, so the caller still goes on to its next label. It
    // also keeps the position checks from running on an empty result.
    ASSERT_FALSE(t.text.empty()) << start;
    EXPECT_NEAR(t.x, kX + a, kMmTol) << start;
    // b grows downwards: "BL=0.500(m)" at (40, 9.5) is expected with its left edge at 85 mm and
    // its bottom at 59.5 mm.
    EXPECT_NEAR(t.bottom, kY + b, kMmTol) << start;
    EXPECT_NEAR(t.height, kTextMm, kMmTol) << start;
}

TEST(FacilityPages, ReportHeadingsLabelsAndFormulasAtTheirSketchPoints)
{
    struct Label {
        const char* start;
        double a, b;
    };
    struct Case {
        Page page;
        std::vector<Label> labels;
    };
    // An entry may be just the beginning of the drawn text, such as "放流量Q=" or
    // "ポンプ仕事量Qo=0.600000(m"; whatever follows on the page is not compared.
    const Case cases[] = {
        {PrintRectOrificePage,
         {{"No1-3段目 矩形オリフィス", 0, 0}, {"敷高HL=12.346(m)", 40, 14}, {"BL=0.500(m)", 40, 9.5},
          {"DL=0.250(m)", 40, 11.5}, {"放流量Q (HL+1.8･DL≦H) Q=0.600･DL･BL", 0, 21},
          {"　　　  (H≦HL+1.2･DL) Q=1.800･BL(H-HL)", 0, 25}, {"　　　  (HL+1.2･DL<H<HL+1.8･DL) 直線近似", 0, 28}}},
        {PrintAfterRainOrificePage,
         {{"No1-3段目 静岡県榊野市指導(雨降後のオリフィス高変更)", 0, 0}, {"敷高HL=12.346(m)", 40, 14},
          {"BL=0.500(m)", 40, 7.5}, {"DL=0.250(m)", 40, 9.5}, {"雨降後呑口高さDL2=0.400(m)", 40, 11.5},
          {"放流量Q (HL+1.8･DL≦H) Q=0.600･DL･BL", 0, 21}, {"　　　  (HL+1.2･DL<H<HL+1.8･DL) 直線近似", 0, 28}}},
        {PrintPumpPage,
         {{"No1-3段目 ポンプ", 0, 0}, {"ポンプはその敷高から作動開始し、停止敷高で停止する", 0, 4}, {"ポンプ", 14, 9},
          {"ポンプ仕事量Qo=0.600000(m", 23, 9}, {"開始敷高HL=12.346(m)", 25, 21}, {"停止敷高Hu=0.250(m)", 25, 18}}},
        {PrintTrapWeirPage,
         {{"No1-3段目 台形堰(洪水吐のみ)", 0, 0}, {"敷高HL=12.346(m)", 32, 17}, {"法勾配(1:0.400)", 26, 12},
          {"洪水吐", 17, 13}, {"放流量Q=", 2, 26}}},
        {PrintRectWeirPage,
         {{"No1-3段目 矩形堰(洪水吐のみ)", 0, 0}, {"敷高HL=12.346(m)", 33, 17}, {"洪水吐", 17, 13},
          {"放流量Q=1.800･BL･(H-HL)", 8, 26}}},
        {PrintOpenBottomPage,
         {{"No1-3段目 穴無底(施設のない池底)", 0, 0}, {"放流施設がなく、堀り込んだ池底を作る場合(ため池を", 0, 4},
          {"兼用する場合等)に、最下段に使用し、池底の敷高設定", 0, 6}, {"放流施設", 36, 13.5},
          {"敷高HL=12.346(m)", 32, 19}, {"ため池", 17, 15}}},
        {PrintConstInfilPage,
         {{"No1-3段目 一定量浸透差引モデル", 0, 0}, {"敷高HL=12.346(m)", 32, 14}, {"浸透量Qo=0.600000(m", 20, 19},
          {"Qo＋1.8×水頭(H) により浸透量が変化", 8, 27}}},
    };
    for (const Case& c : cases) {
        // A new bench for each page, so that a label left by an earlier page cannot satisfy a
        // later case.
        PageBench bench;
        Facility(bench.model());
        FacilityPageArgs args = ReportArgs();
        c.page(bench.printer(), args);
        for (const Label& l : c.labels) ExpectAt(bench, l.start, l.a, l.b);
        EXPECT_EQ(args.x, kX);  // the report variant writes nothing back
        // The angle mode and the line number live in the model, not in the args, so a page that
        // left either changed would pass it on to whatever prints next.
        EXPECT_EQ(bench.model().PrintTextAngleMode, 0);
        EXPECT_EQ(bench.model().PrintLineNo, 0);
        // "C2(" occurs in the weirs' sheet labels, such as "堰の流量係数C2(一般にC2=1.8)"; finding it here
        // would mean sheet wording had got into the report variant.
        for (const PageText& t : TextsOf(bench)) EXPECT_EQ(t.text.find("C2("), std::string::npos) << t.text;
    }
}

TEST(FacilityPages, DimensionLabelsOfTheWeirsCarryTheValuesOrTheNames)
{
    struct Case {
        Page page;
        bool sheet;
        std::vector<const char*> texts;
    };
    // The same dimension appears as "下幅BL=0.500(m)" in the report and as "下幅BL(m)" on a sheet. The
    // trapezoid's BH and H carry no number in either variant.
    const Case cases[] = {
        {PrintTrapWeirPage, false, {"水面幅BH(m)", "下幅BL=0.500(m)", "DL=0.250(m)", "水位H(m)"}},
        {PrintTrapWeirPage, true, {"水面幅BH(m)", "下幅BL(m)", "高さDL(m)", "水位H(m)", "堰の流量係数C2(C2=0.6～0.66)"}},
        {PrintRectWeirPage, false, {"DL=0.250(m)", "水位H(m)", "BL=0.500(m)"}},
        {PrintRectWeirPage, true, {"高さDL(m)", "幅BL(m)", "堰の流量係数C2(一般にC2=1.8)", "放流量Q=C2･BL･(H-HL)"}},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Facility(bench.model());
        FacilityPageArgs args = ReportArgs();
        // The assignment replaces the whole struct, so origin, text height and facility fall back
        // to their defaults and the page draws its sheet variant.
        if (c.sheet) args = {.mode = 1, .scale = 1};
        c.page(bench.printer(), args);
        for (const char* t : c.texts) EXPECT_FALSE(FindText(bench, t).text.empty()) << t;
    }
}

TEST(FacilityPages, SheetVariantOriginTextHeightAndItemColourByZoom)
{
    struct Case {
        float scale;
        float origin, textMm;
    };
    // The origin is 5 mm times the zoom, but the text height goes in steps: zooms 1.5 and 2 share
    // 3 mm, and zoom 3 gives 4 mm rather than 6.
    const Case cases[] = {{1, 5, 2}, {1.5f, 7.5f, 3}, {2, 10, 3}, {3, 15, 4}};
    for (const Case& c : cases) {
        PageBench bench;
        Facility(bench.model());
        FacilityPageArgs args{.mode = 1, .scale = c.scale};
        PrintRectOrificePage(bench.printer(), args);
        // The args went in with no origin or height; the page chooses them from the zoom and
        // writes them back, which is why it takes the args by non-const reference.
        EXPECT_EQ(args.x, c.origin);
        EXPECT_EQ(args.y, c.origin);
        EXPECT_EQ(args.height, c.textMm);
        const PageText heading = FindText(bench, "矩形オリフィスの入力項目");
        EXPECT_NEAR(heading.x, c.origin, kMmTol);
        EXPECT_NEAR(heading.bottom, c.origin, kMmTol);
        EXPECT_NEAR(heading.height, c.textMm, kMmTol);
        const PageText width = FindText(bench, "呑口断面幅(BL)");
        // Offsets inside the sketch scale along with the origin: at zoom 1.5 the left edge is 7.5
        // + 60 = 67.5 mm and the bottom 7.5 + 14.25 = 21.75 mm.
        EXPECT_NEAR(width.x, c.origin + 40 * c.scale, kMmTol);
        EXPECT_NEAR(width.bottom, c.origin + 9.5 * c.scale, kMmTol);
        // the usual C1 after the C1 formula: Int(7 × zoom) blanks, 24 mm right of the formula's start,
        // or further right so that its text begins after the formula's measured end
        const std::string blanks(static_cast<std::size_t>(std::floor(7 * c.scale)), ' ');
        // The leading blanks belong to the drawn text, so this lookup checks their number too:
        // zoom 1.5 needs floor(10.5) = 10 of them.
        const PageText note = FindText(bench, blanks + "(一般にC1=0.6)");
        ASSERT_FALSE(note.text.empty()) << c.scale;
        PageText rootLine;  // the formula's radicand, whose bar ends 1 mm before PrintPosX
        for (const PageText& t : TextsOf(bench))
            if (t.text == "2g(H-HL-0.5･DL)") rootLine = t;
        ASSERT_FALSE(rootLine.text.empty());
        // A half-width character is taken as half the text height wide, so at zoom 1 the
        // radicand's 15 characters reach at most 15 mm.
        const double radicandEnd = rootLine.x + 15 * c.textMm / 2;  // 15 half-width characters at most
        EXPECT_GE(note.x, c.origin + 25 * c.scale + 24 - kMmTol) << c.scale;
        // The blanks themselves may lie over the radicand; what must clear it is the visible part.
        // At zoom 2 that part starts 14 blanks of 1.5 mm, or 21 mm, after note.x.
        EXPECT_GE(note.x + static_cast<double>(blanks.size()) * c.textMm / 2, radicandEnd - kMmTol) << c.scale;
        // At zoom 1 the formula is short enough for the plain 24 mm step, so the position is
        // exact: 5 + 25 + 24 = 54 mm.
        if (c.scale == 1) {
            EXPECT_NEAR(note.x, c.origin + 25 + 24, kMmTol);
        }
        // item names light blue, the other texts black
        Rgb item{}, plain{};
        // The colour is read from the raw text operations in drawing order. The width label must
        // therefore come before the C2 label, whose colour is compared with the one already
        // stored.
        for (const auto& op : bench.canvas().document().pages.at(0))
            if (const auto* t = std::get_if<TextOp>(&op)) {
                if (t->text == "呑口断面幅(BL)") item = t->colour;
                if (t->text == "堰の流量係数(C2)") {
                    EXPECT_EQ(t->colour, item);
                }
                if (t->text.rfind("Q=C2･BL(H-HL)", 0) == 0) plain = t->colour;
            }
        // If neither text had been found, both colours would still hold their equal defaults and
        // this check would fail.
        EXPECT_NE(item, plain);
        EXPECT_TRUE(FindText(bench, "No1-").text.empty());
    }
    // above zoom 3 the page keeps the origin and height it was given
    PageBench bench;
    FacilityPageArgs args{.mode = 1, .scale = 4, .x = 0, .y = 30, .height = 5};
    PrintRectWeirPage(bench.printer(), args);
    EXPECT_EQ(args.x, 0.0f);
    EXPECT_EQ(args.y, 30.0f);
    EXPECT_EQ(args.height, 5.0f);
    EXPECT_NEAR(FindText(bench, "矩形堰(洪水吐のみ)断面の入力項目").height, 5, kMmTol);
}

TEST(FacilityPages, ModeOtherThanOneDrawsNothingExceptTheTwoTankPump)
{
    for (Page page : {PrintAfterRainOrificePage, PrintRectOrificePage, PrintCircOrificePage, PrintConstInfilPage,
                      PrintPumpPage, PrintOpenBottomPage, PrintTrapWeirPage, PrintRectWeirPage}) {
        PageBench bench;
        Facility(bench.model());
        // With mode 1 this zoom would write back an origin of 10 and a height of 3, so the zeros
        // checked below show that the page left the args alone as well as the canvas.
        FacilityPageArgs args{.mode = 0, .scale = 2};
        page(bench.printer(), args);
        EXPECT_TRUE(bench.canvas().document().pages.at(0).empty());
        EXPECT_EQ(args.x, 0.0f);
        EXPECT_EQ(args.height, 0.0f);
    }
    // the two-tank pump's second argument is the inflow tank's opening: a disc for 2, else a square
    for (const int opening : {1, 2, 13}) {
        PageBench bench;
        Facility(bench.model());
        FacilityPageArgs args = ReportArgs();
        // This page reads the mode field as the shape of the opening, so the rule that a mode
        // other than 1 draws nothing does not apply to it.
        args.mode = opening;
        PrintPumpPageTwoTank(bench.printer(), args);
        int discs = 0, squares = 0;
        for (const ShapeOp& s : ShapesOf(bench)) {
            if (s.kind == ShapeOp::Circle && s.brushStyle == BrushStyle::Solid) ++discs;
            // The square is recognised by a line starting at its corner, sketch point (10.5, 14).
            // More than one line may start there, hence the test for more than zero instead of a
            // fixed count.
            if (s.kind == ShapeOp::Line && std::abs(s.coords[0] / 56.7 - (kX + 10.5)) < kMmTol &&
                std::abs(s.coords[1] / 56.7 - (kY + 14)) < kMmTol)
                ++squares;
        }
        EXPECT_EQ(discs, opening == 2 ? 1 : 0) << opening;
        EXPECT_EQ(squares > 0, opening != 2) << opening;
        ExpectAt(bench, "調整槽", 9, 13);
        ExpectAt(bench, "HHWL", 2, 7);
    }
}

TEST(FacilityPages, TwoTankPumpShowsTheEnteredValuesTheSingleTankPumpTheReportCopies)
{
    PageBench bench;
    Model& m = bench.model();
    Facility(m);
    // These entered values differ from the report copies set by Facility (0.6, 12.3456 and 0.25),
    // so a page reading the wrong source prints visibly different numbers.
    m.OutletC1(1, 1, kSlot, 1) = 0.05;
    m.OutletSill(1, 1, kSlot) = 10;
    m.OutletDL(1, 1, kSlot, 1) = 9.5f;
    FacilityPageArgs args = ReportArgs();
    PrintPumpPageTwoTank(bench.printer(), args);
    ExpectAt(bench, "ポンプ仕事量Qo=0.050000(m", 35, 8);
    ExpectAt(bench, "開始敷高HL=10.000(m)", 35, 17);
    ExpectAt(bench, "停止敷高Hu=9.500(m)", 35, 13);
}

TEST(FacilityPages, CircularOrificeAsRectangleOrAsCircle)
{
    struct Case {
        int16_t calc;
        const char* sill;
        const char* diameter;
        std::vector<std::pair<const char*, double>> lines;  // formula texts and their b
    };
    // The setting also decides where the values come from. With 1 the sill is the entry level and
    // R the report diameter; with 2 the sill is the print level 12.346 and R the report copy of
    // BL, 0.500.
    const Case cases[] = {
        {1, "敷高HL=10.017(m)", "直径R=0.300(m)",
         {{"放流量Q (HL+1.8･DL≦H) Q=0.600･DL･BL", 21}, {"　　　  (HL+1.2･DL<H<HL+1.8･DL) 直線近似", 29}}},
        {2, "敷高HL=12.346(m)", "直径R=0.500(m)",
         {{"(HL+1.8･R≦H) Q=0.600･π･(R/2)", 21}, {"(H≦HL+R) Q=Σ(1.800･BL･dZ･", 26},
          {"(微小ｵﾘﾌｨｽの集合で計算 BL:幅 dZ:高さ Z:水位-ｵﾘﾌｨｽ間の高さ)", 30}, {"(HL+R<H<HL+1.8･R) 直線近似", 35}}},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        Facility(m);
        m.CircularOrificeCalc = c.calc;
        // Both sources are filled in both cases, so the printed number tells which one the page
        // read.
        m.OutletEntryLevel(1, 1, kSlot) = 10.017;
        m.OutletRepDiameter(1, 1, kSlot, 1) = 0.3f;
        FacilityPageArgs args = ReportArgs();
        PrintCircOrificePage(bench.printer(), args);
        ExpectAt(bench, "No1-3段目 円形オリフィス", 0, 0);
        ExpectAt(bench, c.sill, 40, 14);
        ExpectAt(bench, c.diameter, 40, 11.5);
        // The remark at b = 30 is the one line indented by 5 mm; no other line in the table uses
        // that b, so it can serve as the key.
        for (const auto& [text, b] : c.lines) ExpectAt(bench, text, b == 30 ? 5 : 0, b);
    }
    // the sheet's circle variant names the small orifices' coefficient
    PageBench bench;
    Facility(bench.model());
    bench.model().CircularOrificeCalc = 2;
    FacilityPageArgs args{.mode = 1, .scale = 1};
    PrintCircOrificePage(bench.printer(), args);
    EXPECT_FALSE(FindText(bench, "微小ｵﾘﾌｨｽの流量係数(C2)").text.empty());
    EXPECT_FALSE(FindText(bench, "(微小ｵﾘﾌｨｽの集合で計算)").text.empty());
}

TEST(FacilityPages, PrefecturalFormulaPrintsNoCoefficientValues)
{
    PageBench bench;
    Model& m = bench.model();
    Facility(m);
    m.MieFlowFormula = 1;
    FacilityPageArgs args = ReportArgs();
    PrintRectOrificePage(bench.printer(), args);
    ExpectAt(bench, "放流量Q (HL≦H≦HL+DL) Q=0.6･", 0, 21);
    ExpectAt(bench, "　　　  (HL+DL＜H) Q=C1･DL･BL", 0, 25);
    EXPECT_FALSE(FindText(bench, "･BL(H-HL)").text.empty());
    // Facility has set C1 to 0.6 and C2 to 1.8, which would print as 0.600 and 1.800. The constant
    // in "Q=0.6･" has one decimal and does not trip the search.
    for (const PageText& t : TextsOf(bench)) {
        EXPECT_EQ(t.text.find("0.600"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("1.800"), std::string::npos) << t.text;
    }
    // on a sheet the two codes are explained
    PageBench sheet;
    Facility(sheet.model());
    sheet.model().MieFlowFormula = 1;
    FacilityPageArgs sheetArgs{.mode = 1, .scale = 1};
    PrintRectOrificePage(sheet.printer(), sheetArgs);
    EXPECT_FALSE(FindText(sheet, " C1=9.0を入力した場合 hi/aによりC1が変化").text.empty());
    EXPECT_FALSE(FindText(sheet, " C1=9.9を入力した場合 C1=0.85(ﾍﾞﾙﾏｳｽ)固定").text.empty());
}

TEST(FacilityPages, ConstantRateHeadCoefficientAndRate)
{
    struct Case {
        float coef;
        int facility;
        const char* line;
    };
    // The wording depends on the unrounded coefficient, the number on the rounded one: 0.000004
    // prints as 0.0 yet still says that the rate varies, while exactly 0 switches to the sentence
    // without a formula.
    const Case cases[] = {
        {0.0015f, kSlot, "Qo＋0.0015×水頭(H) により浸透量が変化"},
        {2.0f, kSlot, "Qo＋2.0×水頭(H) により浸透量が変化"},
        {0.000004f, kSlot, "Qo＋0.0×水頭(H) により浸透量が変化"},
        {0.0f, kSlot, "水頭(H)により浸透量が変化しない"},
        {0.0015f, 0, "水頭(H)により浸透量が変化しない"},  // a sheet reads no coefficient
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        Facility(m);
        m.OutletRepC2(1, 1, kSlot, 1) = c.coef;
        m.OutletRepC1(1, 1, kSlot, 1) = 0.012f;
        FacilityPageArgs args = ReportArgs();
        if (c.facility == 0) args = {.mode = 1, .scale = 1};
        PrintConstInfilPage(bench.printer(), args);
        const PageText t = FindText(bench, c.line);
        // Compared in full because FindText accepts a text that merely begins with the line.
        ASSERT_EQ(t.text, c.line);
        // Read after the call, since a sheet has by then written its origin into the args: 5 + 27
        // = 32 mm there, against 50 + 27 = 77 mm in the report.
        EXPECT_NEAR(t.bottom, args.y + 27 * args.scale, kMmTol);
        if (c.facility != 0) {
            EXPECT_FALSE(FindText(bench, "浸透量Qo=0.012000(m").text.empty());
        }
    }
}

TEST(FacilityPages, SheetSketchOfEveryKindWithAPage)
{
    // The range runs past both ends of the kinds that have a page, and kind 5 is a gap between
    // them.
    for (int kind = -1; kind <= 13; ++kind) {
        PageBench bench;
        Facility(bench.model());
        const bool drawn = PrintFacilitySheetSketch(bench.printer(), kind, 2);
        const bool expected = (kind >= 0 && kind <= 4) || (kind >= 6 && kind <= 8);
        EXPECT_EQ(drawn, expected) << kind;
        if (!expected) {
            EXPECT_TRUE(bench.canvas().document().pages.at(0).empty()) << kind;
            // The heading lookup must agree with the sketch: a kind that draws nothing has an
            // empty heading.
            EXPECT_EQ(FacilitySheetHeading(kind), "") << kind;
            continue;
        }
        const PageText heading = FindText(bench, std::string(FacilitySheetHeading(kind)));
        // Zoom 2 gives the origin of 10 mm and the 3 mm text of the zoom table above.
        EXPECT_NEAR(heading.x, 10, kMmTol) << kind;
        EXPECT_NEAR(heading.height, 3, kMmTol) << kind;
    }
}

}  // namespace
}  // namespace kelvo::testing
