// The rainfall conditions "(2)降雨条件" and the given inflow table "(1)調節前流量" on the page
// bench: the lines of each kind of intensity formula and duration, the probable rainfalls, formulas
// in hours evaluated and compared in one unit, the short form of a pond without a basin, the river
// basin's page at the end, and the blocks of a long inflow series.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "report/pages/main/rainconditions.h"
#include "report/pages/main/runoffformula.h"
#include "report/print/printdispatch.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::PageProcedures;
using report::PagePrinter;
using report::PrintGivenInflowTable;
using report::PrintRainfallConditions;

constexpr double kMmTol = 0.01;

std::vector<std::string> AllTexts(PageBench& bench)
{
    std::vector<std::string> out;
    for (int page = 1; page <= bench.canvas().pageCount(); ++page)
        for (const PageText& t : TextsOf(bench, page)) out.push_back(t.text);
    return out;
}

bool Has(PageBench& bench, const std::string& text)
{
    for (const std::string& t : AllTexts(bench))
        if (t == text) return true;
    return false;
}

bool HasStart(PageBench& bench, const std::string& start)
{
    for (const std::string& t : AllTexts(bench))
        if (t.rfind(start, 0) == 0) return true;
    return false;
}

struct RainCase {
    const char* name;
    std::function<void(Model&)> setUp;
    std::vector<std::string> present;  // whole texts that are printed
    std::vector<std::string> absent;   // beginnings of texts that are not
};

class RainLines : public ::testing::TestWithParam<RainCase> {};

// The one-stage pond of the fixture (24-hour central rainfall, 5000 / (ti + 40) in minutes),
// changed by each case.
TEST_P(RainLines, PrintedAndLeftOut)
{
    const RainCase& c = GetParam();
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    c.setUp(m);
    PrintRainfallConditions(bench.printer(), PageProcedures{});
    for (const std::string& want : c.present) EXPECT_TRUE(Has(bench, want)) << want;
    for (const std::string& not_ : c.absent) EXPECT_FALSE(HasStart(bench, not_)) << not_;
}

void TwoFormulas(Model& m, int16_t merge, int16_t junction)
{
    m.FormulaCount(1, 1) = 2;
    m.FormulaMerge(1, 1) = merge;
    m.FormulaJunction(1, 1) = junction;
    m.FormulaA2(1, 1) = 3000;
    m.FormulaB2(1, 1) = 20;
    m.FormulaN2(1, 1) = 0.7f;
    m.FormulaM2(1, 1) = 1;
}

void Hours(Model& m)
{
    m.TiUnit(1, 1) = kTiUnitHours;
    m.TiUnitFactor(1, 1) = 60;
    m.TiUnitText(1, 1) = "時間";
    m.FormulaA1(1, 1) = m.FormulaAAdopted(1, 1) = 200;
    m.FormulaB1(1, 1) = m.FormulaBAdopted(1, 1) = 0.5;
}

const std::string kRange24h = "       ○降雨継続時間  0≦ti(分)≦1440のとき";

INSTANTIATE_TEST_SUITE_P(
    PrintRainfallConditions, RainLines,
    ::testing::Values(
        RainCase{"OneFormula",
                 [](Model&) {},
                 {"  (2)降雨条件", "    ①降雨波形       中央集中型", "    ②降雨継続時間   TK=24(時間)[1440(分)]",
                  "    ③降雨強度式", kRange24h, "(確率年 1/10)", "    ④流入公式", "･f･ri･A"},
                 {"       ○降雨強度式", "       　◇24時間雨量", "    (池用)"}},
        // Two formulas used by ranges, junction 60 minutes: 1 and 2 with their ranges, no formula 3.
        RainCase{"TwoFormulasByRange",
                 [](Model& m) { TwoFormulas(m, kFormulaMergeSideBySide, 60); },
                 {"       ○降雨継続時間  0≦ti(分)≦60のとき", "       ○降雨継続時間   60＜ti(分)≦1440のとき"},
                 {kRange24h, "         以降"}},
        // The simple mean: formulas 1 and 2 numbered, the sentence, no formula 3.
        RainCase{"SimpleMean",
                 [](Model& m) { TwoFormulas(m, kFormulaMergeSideBySide, kFormulaJunctionMean); },
                 {"       ○降雨強度式1  ri＝", "       ○降雨強度式2  ri＝",
                  "         tiに対応する上記２式の単純平均値を降雨強度として使用する。"},
                 {"       ○降雨継続時間"}},
        // Made one with the junction at the duration: numbered 1 and 2, the three sentences (the
        // first on the mean of the two), formula 3 with its range.
        RainCase{"MergedAtTheDuration",
                 [](Model& m) { TwoFormulas(m, kFormulaMergeLeastSquares, 1440); },
                 {"       ○降雨強度式1  ri＝", "       ○降雨強度式2  ri＝",
                  "         上記二式から降雨継続時間とそれに対応する２式の降雨強度平均値をプロットし",
                  "         その関係を最小二乗法を使って君島型の降雨強度式に近似させた。",
                  "         以降、次式を使用する。", kRange24h},
                 {"         上記二式から降雨継続時間とそれに対応する式の"}},
        // Made one with the junction below the duration: every formula by its range.
        RainCase{"MergedBelowTheDuration",
                 [](Model& m) { TwoFormulas(m, kFormulaMergeLeastSquares, 60); },
                 {"       ○降雨継続時間  0≦ti(分)≦60のとき", "       ○降雨継続時間   60＜ti(分)≦1440のとき",
                  "         上記二式から降雨継続時間とそれに対応する式の降雨強度の値をプロットし", kRange24h},
                 {"       ○降雨強度式"}},
        RainCase{"IshiguroPeak",
                 [](Model& m) {
                     m.HyetoShape(1, 1) = kHyetoShapeIshiguro;
                     m.PeakPosition(1, 1) = 0.5f;
                     m.RainHours(1, 1) = 12;
                     m.RainDurationMin = 720;
                 },
                 {"    ①降雨波形       石黒型{ピークの位置(0～1)=0.50}", "    ②降雨継続時間   TK=12(時間)[720(分)]",
                  "       ○降雨継続時間  0≦ti(分)≦720のとき"},
                 {}},
        // 96 hours: R24 (the formula at 1440 min: Int(5000 / 1480 × 24 + 0.5) = 81), R48, R72, R96.
        RainCase{"NinetySixHours",
                 [](Model& m) {
                     m.RainHours(1, 1) = 96;
                     m.Rain48(1, 1) = 300;
                     m.Rain72(1, 1) = 350;
                     m.RainLong(1, 1) = 400;
                 },
                 {"       　◇24時間雨量　　 R24=  81.000(mm)", "       　◇48時間雨量　　 R48= 300.000(mm)",
                  "       　◇72時間雨量　　 R72= 350.000(mm)", "       　◇96時間雨量　　 R96= 400.000(mm)"},
                 {}},
        RainCase{"OwnDurationHasNoProbableRains",
                 [](Model& m) {
                     m.RainHours(1, 1) = 96;
                     m.DurationMode(1, 1) = kDurationModeOwn;
                     m.RainDurationMin = 5760;
                 },
                 {"       ○降雨継続時間  0≦ti(分)≦5760のとき"},
                 {"       　◇"}},
        RainCase{"RecordedRainfall",
                 [](Model& m) {
                     m.HyetoShape(1, 1) = kHyetoShapeRecorded;
                     m.RecRainEntryCount(1, 1) = 36;
                     m.JisekiPitch(1, 1) = 10;
                 },
                 {"    ①降雨波形       実績降雨", "    ②降雨継続時間   TK=6(時間)[360(分)]", "         ○実績降雨"},
                 {"(確率年", "       ○降雨継続時間"}},
        // Decision: a formula in hours is evaluated at 24 h (R24 = Int(200 / 24.5 × 24 + 0.5) =
        // 196) and its junction (1440 min) compared with the duration in one unit.
        RainCase{"FormulaInHours",
                 [](Model& m) {
                     Hours(m);
                     m.RainHours(1, 1) = 48;
                 },
                 {"       ○降雨継続時間  0≦ti(時間)≦24.000のとき", "       　◇24時間雨量　　 R24= 196.000(mm)"},
                 {}},
        RainCase{"JunctionInHoursComparedInOneUnit",
                 [](Model& m) {
                     Hours(m);
                     TwoFormulas(m, kFormulaMergeLeastSquares, 1440);
                 },
                 {"         上記二式から降雨継続時間とそれに対応する２式の降雨強度平均値をプロットし",
                  "       ○降雨強度式1  ri＝"},
                 {}},
        RainCase{"NoBasinInASharedRainfall",
                 [](Model& m) { m.AreaTotal(1, 1) = 0; },
                 {"  (2)降雨条件(本池は流域なし､他池の流域の条件)"},
                 {"    流域がない"}},
        RainCase{"PondRainfallBesideTheRiver's",
                 [](Model& m) { m.RiverRainOwnUsed = 1; },
                 {"    (池用)", "      ①降雨波形       中央集中型", "      ④流入公式"},
                 {}}),
    [](const ::testing::TestParamInfo<RainCase>& info) {
        std::string name = info.param.name;
        name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
        return name;
    });

// b is printed with its sign: "+" for 0 and positive, "-" and its absolute value for negative.
TEST(PrintRainfallConditions, SignOfB)
{
    for (const double b : {0.0, -5.0}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        m.FormulaBAdopted(1, 1) = b;
        PrintRainfallConditions(bench.printer(), PageProcedures{});
        bool found = false;
        for (const std::string& t : AllTexts(bench))
            if (t.find(b == 0 ? "+ 0.000" : "- 5.000") != std::string::npos) found = true;
        EXPECT_TRUE(found) << b;
    }
}

// The intensity formula's exponent n/m on the page: raised as the decimal or the fraction, left out
// when it is 1, never "n/1".
TEST(PrintRainfallConditions, ExponentOfTheIntensityFormula)
{
    struct Case {
        float n, m;
        const char* raised;  // the exponent's own text, "" for none
    };
    const Case cases[] = {{0.8f, 1, "0.8"}, {1, 1, ""}, {2, 3, "2/3"}, {0.75f, 1, "0.75"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.m));
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        m.FormulaNSynth(1, 1) = c.n;
        m.FormulaMSynth(1, 1) = c.m;
        PrintRainfallConditions(bench.printer(), PageProcedures{});
        const auto texts = AllTexts(bench);
        const auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
        if (*c.raised) {
            EXPECT_TRUE(has(c.raised));
        }
        for (const char* never : {"1/1", "0.8/1", "0.75/1"}) EXPECT_FALSE(has(never)) << never;
        // the denominator's own text keeps no room for an exponent it does not print
        EXPECT_EQ(has("ti + 40.000"), !*c.raised);
    }
}

// The return period follows the formula's denominator clear of it in every form, with and without
// an exponent and for a wide b: a/(√t+b)^x printed its "+ b)" under "(確率年 1/10)".
TEST(PrintRainfallConditions, ReturnPeriodClearOfTheFormulaInEveryForm)
{
    struct Case {
        int16_t form;
        float n;
        double b;
    };
    const Case cases[] = {{kFormulaFormKinki, 0.8f, 4.9},   {kFormulaFormKinki, 1, 4.9},
                          {kFormulaFormKinki, 0.75f, -1234.5}, {kFormulaFormNagano, 0.8f, 4.9},
                          {kFormulaFormNagano, 1, 1234.5},  {kFormulaFormGeneral, 2.0f / 3, 4.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.form) + " n=" + std::to_string(c.n) + " b=" + std::to_string(c.b));
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        m.FormulaForm = c.form;
        m.FormulaNSynth(1, 1) = c.n;
        m.FormulaBAdopted(1, 1) = c.b;
        PrintRainfallConditions(bench.printer(), PageProcedures{});
        EXPECT_TRUE(HasStart(bench, "(確率年 1/"));
        for (const char* check : {"overlap", "outside"})
            for (const std::string& f : layoutcheck::RunCheck(check, bench.canvas().document())) ADD_FAILURE() << f;
    }
}

// The short form of a final pond without a basin among ponds of other rainfalls: the two lines,
// then the river basin's rainfall page when the river's own rainfall is used.
TEST(PrintRainfallConditions, ShortFormOfAPondWithoutABasin)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1, 1});
    m.AreaTotal(2, 1) = 0;
    m.RainDiffersFlag = 1;
    m.RiverRainOwnUsed = 1;
    m.PrintLineNo = 10;
    std::vector<std::string> log;
    PageProcedures pages;
    pages.PrintRainConditions = [&](PagePrinter&) { log.push_back("river rain"); };
    PrintRainfallConditions(bench.printer(), pages);
    EXPECT_EQ(AllTexts(bench), (std::vector<std::string>{"  (2)降雨条件", "    流域がないため上流池からの流入のみ"}));
    EXPECT_NEAR(FindText(bench, "    流域がない").bottom, 25 + 5 * 14, kMmTol);
    EXPECT_EQ(log, std::vector<std::string>{"river rain"});
}

// A network of five stages of ten ponds whose rains differ lists every pond under ①, ② and ③:
// the listing runs on over the next pages, every line inside the page's foot, none left out.
TEST(PrintRainfallConditions, AListingOfManyPondsRunsOnToTheNextPages)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {10, 10, 10, 10, 10});
    m.RainDiffersFlag = 1;
    for (int st = 1; st <= 5; ++st)
        for (int p = 1; p <= 10; ++p) m.RainHours(st, p) = st == 5 ? 24.0f : 2.0f;  // the durations differ
    m.PrintLineNo = 10;
    PrintRainfallConditions(bench.printer(), PageProcedures{});
    EXPECT_GT(bench.canvas().pageCount(), 1);
    for (const char* label : {"        1段目①", "        4段目⑩", "        5段目⑩(最終池)"}) EXPECT_TRUE(HasStart(bench, label)) << label;
    for (const std::string& f : layoutcheck::RunCheck("outside", bench.canvas().document())) ADD_FAILURE() << f;
}

// Ponds listed with their labels: a pond's two numbered formulas (the simple mean of both, or the
// two made one at the whole duration) stand clear of each other and of the formula of the pond
// listed before, each formula's a over its root and denominator on two lines.
TEST(PrintRainfallConditions, ListedNumberedFormulasStandClearOfEachOther)
{
    for (const int16_t merge : {kFormulaMergeSideBySide, kFormulaMergeLeastSquares}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1, 1});
        m.RainDiffersFlag = 1;
        m.FormulaForm = kFormulaFormKinki;  // a / (sqrt(ti) + b)^x, the tallest of the forms
        m.FormulaCount(2, 1) = 2;
        m.FormulaMerge(2, 1) = merge;
        m.FormulaJunction(2, 1) = merge == kFormulaMergeSideBySide ? kFormulaJunctionMean : 1440;
        m.FormulaA2(2, 1) = 3000;
        m.FormulaB2(2, 1) = 20;
        m.FormulaN2(2, 1) = 0.7f;
        m.FormulaM2(2, 1) = 1;
        m.PrintLineNo = 10;
        PrintRainfallConditions(bench.printer(), PageProcedures{});
        EXPECT_TRUE(HasStart(bench, "        2段目①(最終池)")) << merge;
        // every a (the numerators 5000 of formula 1 and 3000 of formula 2) stands below each
        // denominator's b printed above it
        const std::vector<PageText> all = TextsOf(bench, 1);
        for (const PageText& a : all) {
            if (a.text.find("5000.000") == std::string::npos && a.text.find("3000.000") == std::string::npos) continue;
            for (const PageText& b : all) {
                if (b.text.rfind("+ ", 0) != 0 || b.bottom >= a.bottom) continue;
                EXPECT_LE(b.bottom, a.bottom - a.height) << merge << ": " << a.text << " over " << b.text;
            }
        }
        const std::vector<std::string> texts = AllTexts(bench);
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("○降雨強度式") != std::string::npos; }), 2)
            << merge;
        for (const std::string& f : layoutcheck::RunCheck("overlap", bench.canvas().document())) ADD_FAILURE() << merge << ": " << f;
    }
}

// The triangular unit hydrograph names the method and hands the runoff formula its indent.
TEST(PrintRainfallConditions, TriangularUnitHydrograph)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    m.RunoffMethod = kRunoffTriangular;
    std::vector<float> indents;
    PageProcedures pages;
    pages.PrintRunoffFormula = [&](PagePrinter&, float indent) { indents.push_back(indent); };
    PrintRainfallConditions(bench.printer(), pages);
    EXPECT_TRUE(Has(bench, "           三角形単位図法"));
    EXPECT_EQ(indents, std::vector<float>{22});
}

// The triangular unit hydrograph's formula stays on the page of its heading wherever the heading
// falls near the page's foot, on either paper, over one line (tc 30) and two (tc 60): it ran past
// the page's foot where the heading was among the page's last lines.
TEST(PrintRainfallConditions, TriangularFormulaStaysOnThePageOfItsHeading)
{
    constexpr float kMainReportTopMm = 35;  // the main report's top margin: its last line at the frame's foot
    for (const bool landscape : {false, true})
        for (const float tc : {30.0f, 60.0f})
            for (int back = 1; back <= 20; ++back) {
                PageBench bench({.landscape = landscape});
                Model& m = bench.model();
                SetUpNetwork(m, {1});
                m.PrintTopMm = kMainReportTopMm;
                m.RunoffMethod = kRunoffTriangular;
                m.ArrivalTime(m.CurStage, m.CurPond) = tc;
                m.PrintLineNo = static_cast<int16_t>(m.LinesPerPage - back);
                PageProcedures pages;
                pages.PrintRunoffFormula = report::PrintRunoffFormula;
                PrintRainfallConditions(bench.printer(), pages);
                const std::string where = (landscape ? "landscape tc " : "portrait tc ") + std::to_string(static_cast<int>(tc)) +
                                          ", " + std::to_string(back) + " lines up";
                for (const std::string& f : layoutcheck::RunCheck("outside", bench.canvas().document()))
                    ADD_FAILURE() << where << ": " << f;
                const int last = bench.canvas().pageCount();
                EXPECT_FALSE(FindText(bench, "Qo=", last).text.empty()) << where;
                EXPECT_FALSE(FindText(bench, "    ④流入公式", last).text.empty()) << where;
            }
}

// In landscape the formula follows its range on the same line; in portrait the range stands on a
// line of its own and the formula two lines below it after 26 blanks.
TEST(PrintRainfallConditions, RangeBeforeTheFormulaByOrientation)
{
    for (const bool landscape : {false, true}) {
        PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        PrintRainfallConditions(bench.printer(), PageProcedures{});
        const PageText name = FindText(bench, landscape ? kRange24h + " ri＝" : std::string(27, ' ') + "ri＝");
        ASSERT_FALSE(name.text.empty()) << landscape;
        const PageText heading = FindText(bench, "    ③降雨強度式");
        EXPECT_NEAR(name.bottom, heading.bottom + (landscape ? 10 : 20), kMmTol) << landscape;
        EXPECT_EQ(Has(bench, kRange24h), !landscape);
    }
}

TEST(ProbableRain24, FormulaAtTwentyFourHoursInItsOwnUnit)
{
    Model m;
    SetUpNetwork(m, {1});
    EXPECT_EQ(report::ProbableRain24(m), 81);  // Int(5000 / 1480 × 24 + 0.5)
    Hours(m);
    EXPECT_EQ(report::ProbableRain24(m), 196);  // Int(200 / 24.5 × 24 + 0.5)
    m.FormulaForm = kFormulaFormNagano;           // 200 / (24 + 0.5)^1: the same at n/m = 1
    EXPECT_EQ(report::ProbableRain24(m), 196);
}

TEST(PrintRainfallConditions, OneStagePondHoursRecording)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    Hours(m);
    TwoFormulas(m, kFormulaMergeLeastSquares, 60);
    m.RainHours(1, 1) = 72;
    m.RainDurationMin = 4320;
    m.Rain48(1, 1) = 210.5;
    m.Rain72(1, 1) = 250;
    PrintRainfallConditions(bench.printer(), PageProcedures{});
    EXPECT_EQ(bench.approve("rainconditions_hours"), "");
}

// --- the given inflow table

void InflowSeries(Model& m, int count)
{
    m.InflowCount(1, 1) = static_cast<int16_t>(count);
    m.PondInflowSeries.redim({1, 1, std::max(count, 1)});
    for (int i = 1; i <= count; ++i) m.PondInflowSeries(1, 1, i) = 0.125 * i;
    m.ArrivalTime(1, 1) = 10;
}

// Four steps of 10 minutes: the title, the pitch two lines below (no flood name), the table of
// step, time (30 for step 4, six wide) and flow; PrintLineNo ends below the table.
TEST(PrintGivenInflowTable, ShortSeries)
{
    PageBench bench;
    Model& m = bench.model();
    m.ProductMode = kProductLateral;
    SetUpNetwork(m, {1});
    InflowSeries(m, 4);
    m.PrintLineNo = 2;
    PrintGivenInflowTable(bench.printer());
    EXPECT_NEAR(FindText(bench, "  (1)調節前流量").bottom, 25 + 10, kMmTol);
    EXPECT_NEAR(FindText(bench, "    調節前流量波形の時間ピッチ t= 10分").bottom, 25 + 20, kMmTol);
    EXPECT_TRUE(Has(bench, "    30"));
    EXPECT_TRUE(Has(bench, "  4"));
    EXPECT_TRUE(Has(bench, "   0.500"));
    EXPECT_TRUE(Has(bench, "Qi(m3/s)") || HasStart(bench, "Qi(m"));
    EXPECT_EQ(m.PrintLineNo, 5 + 6);
}

// A flood name adds its line two below the title; no values: no table, the line below the pitch.
TEST(PrintGivenInflowTable, FloodNameAndNoValues)
{
    PageBench bench;
    Model& m = bench.model();
    m.ProductMode = kProductLateral;
    SetUpNetwork(m, {1});
    InflowSeries(m, 0);
    m.StageFloodName(1) = "H30.7洪水";
    PrintGivenInflowTable(bench.printer());
    EXPECT_NEAR(FindText(bench, "    洪水名称=H30.7洪水").bottom, 25 + 10, kMmTol);
    EXPECT_NEAR(FindText(bench, "    調節前流量波形").bottom, 25 + 20, kMmTol);
    EXPECT_FALSE(HasStart(bench, "  No  "));
    EXPECT_EQ(m.PrintLineNo, 5);
}

// A long series: blocks side by side as the first block's width allows, then a new page; every
// block under its heading, nothing below the printable area.
TEST(PrintGivenInflowTable, LongSeriesInBlocks)
{
    PageBench bench;
    Model& m = bench.model();
    m.ProductMode = kProductLateral;
    SetUpNetwork(m, {1});
    InflowSeries(m, 200);
    PrintGivenInflowTable(bench.printer());
    const int pages = bench.canvas().pageCount();
    ASSERT_EQ(pages, 2);
    std::vector<double> blocks;
    for (const PageText& t : TextsOf(bench, 1)) {
        if (t.text == "  No  ") blocks.push_back(t.x);
        EXPECT_LE(t.bottom, m.PrintBottomMm + kMmTol) << t.text;
    }
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_LT(blocks[0], blocks[1]);
    EXPECT_LT(blocks[1], blocks[2]);
    EXPECT_TRUE(Has(bench, "200"));
    int onSecond = 0;
    for (const PageText& t : TextsOf(bench, 2))
        if (t.text == "  No  ") ++onSecond;
    EXPECT_GE(onSecond, 1);
}

TEST(PrintGivenInflowTable, Recording)
{
    PageBench bench;
    Model& m = bench.model();
    m.ProductMode = kProductLateral;
    SetUpNetwork(m, {1});
    InflowSeries(m, 12);
    m.StageFloodName(1) = "計画洪水";
    PrintGivenInflowTable(bench.printer());
    EXPECT_EQ(bench.approve("giveninflow"), "");
}

}  // namespace
}  // namespace kelvo::testing
