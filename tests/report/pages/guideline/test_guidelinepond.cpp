// The guideline pond report: the worked example against its approved text in both orientations,
// the doubling mark of a development of 2 ha, the rc warning, the spillway verdict, the shape of
// each intensity formula form, the ti factor of hours, the page breaks (never above the page's top
// line) and a report that leaves the model as it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/guideline/guidelinepond.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tests/report/textlayout.h"
#include "tools/guideline/guidelinecalc.h"

namespace kelvo::report {
namespace {

using testing::PageBench;
using testing::pagetexts::Has;
using testing::pagetexts::HasPart;
using testing::pagetexts::Texts;

constexpr double kTwipsPerMm = 1440 / 25.4;
// A text's line as recorded, to the twip (a line is 283.5 twips).
constexpr double kLineTolerance = 0.01;
// How far (lines) a raised exponent's bottom stands above the line of its text.
constexpr double kExponentRaiseLines = 0.5;

// The worked example of the guideline pond calculation, as the tool leaves it: f1 0.9, f2 0.6,
// ti 30 min, A1 3.0, A2 0.8, A3 0.2 ha, h 2.5, hh 0.5 m, B0 3, B1 4 m and the default formulas
// 697.7 / (t^(1/2) + 1.8698), 81 / (t^(2/5) - 0.841), 768.3 / (t^(1/2) + 2.0454); the results
// r 95, 27, 102; Q1 0.1800, Q2 0.0475, Qc 0.1325; a 0.03155, B 0.178, D 0.177, Q 0.1316;
// rc 20.779, rc1 20.8; k 2; V1 2378, V2 406, V 2784; Qp 1.35, Qs 2.129.
void WorkedExample(Model& m)
{
    m.KanbenStd = 1;
    m.KanbenFormulaForm = kFormulaFormGeneral;
    m.FormulaBFormat = "####0.000";
    m.KanbenTiUnit = 1, m.KanbenTiFactor = 1, m.KanbenTiUnitText = "　分";
    m.KanbenAreaInside = 3.0, m.KanbenAreaOutside = 0.8, m.KanbenAreaDirect = 0.2;
    m.KanbenCoefF1 = 0.9f, m.KanbenCoefF2 = 0.6f;
    m.KanbenA50 = 697.7, m.KanbenB50 = 1.8698, m.KanbenN50 = 1, m.KanbenM50 = 2;
    m.KanbenA1y = 81, m.KanbenB1y = -0.841, m.KanbenN1y = 2, m.KanbenM1y = 5;
    m.KanbenA100 = 768.3, m.KanbenB100 = 2.0454, m.KanbenN100 = 1, m.KanbenM100 = 2;
    // the simplified method's rain duration T stays apart from the guideline's ti
    m.KanbenDuration = 1440, m.KanbenGuideTi = 30, m.KanbenHeadH = 2.5f, m.KanbenOverflowHh = 0.5f;
    m.KanbenSpillB0 = 3.0f, m.KanbenSpillB1 = 4.0f;
    m.KanbenR1 = 95, m.KanbenR2 = 27, m.KanbenR3 = 102;
    m.KanbenArea = 3.8;
    m.KanbenGuideQf2r2 = 0.18f, m.KanbenGuideQDirect = 0.0475f, m.KanbenQc = 0.1325f;
    m.KanbenQuadA = 0.03155, m.KanbenQuadB = 0.178, m.KanbenQuadC = 0.177, m.KanbenOrificeQ = 0.1316f;
    m.KanbenRcZFc = 20.779f, m.KanbenFA6 = 20.8f;
    m.KanbenDiscriminant(1) = 2;
    m.KanbenRootV(1) = 2378, m.KanbenRootV(2) = 406, m.KanbenVolume = 2784;
    m.KanbenRootX1 = 1.35, m.KanbenRootX2 = 2.129;
}

void Print(PageBench& bench) { PrintGuidelinePond(bench.printer()); }

// The number of recorded texts that hold `part`.
int Count(const std::vector<std::string>& texts, const std::string& part)
{
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [&](const std::string& t) { return t.find(part) != std::string::npos; }));
}

// The recorded texts that hold `part`, with the page they stand on (1-based).
struct Found {
    const TextOp* op;
    int page;
};
std::vector<Found> Find(PageBench& bench, const std::string& part)
{
    std::vector<Found> out;
    int page = 0;
    for (const auto& ops : bench.canvas().document().pages) {
        ++page;
        for (const auto& op : ops)
            if (const auto* t = std::get_if<TextOp>(&op); t && t->text.find(part) != std::string::npos)
                out.push_back({t, page});
    }
    return out;
}

// The line (PrintTopMm + 5 mm × line = the text's bottom) a recorded text stands on.
double LineOf(PageBench& bench, const TextOp& t)
{
    const double bottomMm = (t.y + bench.canvas().metrics().height(t.font)) / kTwipsPerMm;
    return (bottomMm - bench.model().PrintTopMm) / 5.0;
}

TEST(GuidelinePond, WorkedExampleMatchesTheApprovedPages)
{
    for (const bool landscape : {false, true}) {
        PageBench bench({.landscape = landscape});
        WorkedExample(bench.model());
        Print(bench);
        const auto texts = Texts(bench);
        EXPECT_TRUE(HasPart(texts, "Ｑ = Ｑ１ - Ｑ２ = 0.1800 - 0.0475 = 0.1325 (m")) << landscape;
        EXPECT_TRUE(HasPart(texts, "= 0.1316 (m")) << landscape;
        EXPECT_TRUE(Has(texts, " = 20.779 = 20.8 (mm/h)  ")) << landscape;
        EXPECT_TRUE(HasPart(texts, "Ｖ　= Ｖ１+Ｖ２ = 2,378 + 406 = 2,784 (m")) << landscape;
        EXPECT_TRUE(HasPart(texts, "　　= 2.13 (m")) << landscape;
        EXPECT_FALSE(HasPart(texts, "(不適)")) << landscape;
        EXPECT_FALSE(HasPart(texts, "危険")) << landscape;
        EXPECT_EQ(bench.model().PageCounter, bench.canvas().pageCount()) << "the last page has its number, no new page";
        EXPECT_EQ(bench.approve(landscape ? "guidelinepond_landscape" : "guidelinepond_worked"), "");
    }
}

// The volume formula's legend names the rc the calculation takes (the adopted orifice's intensity,
// not the 1-year r2 beside it), so the printed volume follows from the printed legend: V1 worked out
// here from the legend's rc, ri, f1, f2, ti and A1 is the V1 the page prints. The flows of the
// legends are in m3/s; only the volume's legend is in m3.
TEST(GuidelinePond, TheLegendsRcIsTheOneTheVolumesAreTakenWith)
{
    struct Case {
        const char* name;
        float head;  // h1 (m): moves the orifice and with it rc
    };
    const Case cases[] = {{"worked", 2.5f}, {"low head", 0.3f}, {"high head", 8.0f}};
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        WorkedExample(m);
        m.KanbenHeadH = c.head;
        const GuidelineResult r = Gkeisan(m);
        ASSERT_TRUE(r.computed()) << c.name;
        ASSERT_NE(m.KanbenR2, m.KanbenFA6) << c.name;
        Print(bench);
        const auto texts = Texts(bench);

        const std::string head = "ｒｃ:下流無害流量に対応した降雨強度(mm/hr)　ｒｃ=";
        const auto legend = Find(bench, head);
        ASSERT_EQ(legend.size(), 1u) << c.name;
        const double rc = std::stod(legend[0].op->text.substr(legend[0].op->text.find(head) + head.size()));
        EXPECT_NEAR(rc, m.KanbenFA6, 1e-5) << c.name;
        EXPECT_TRUE(HasPart(texts, "ｒｃ(決定オリフィスでの放流量)= " + legend[0].op->text.substr(
                                       legend[0].op->text.find(head) + head.size()) + " (mm/h)"))
            << c.name;

        // V1 = (ri f1 - rc / 2 f2) x 2 x ti x 60 x A1 / 360 (3 ha of development: doubled)
        const double v1 = std::floor((95 * 0.9 - rc / 2 * 0.6) * 2 * 30 * 60 * 3.0 / 360 + 0.5);
        EXPECT_DOUBLE_EQ(m.KanbenRootV(1), v1) << c.name;
        char printed[32];
        std::snprintf(printed, sizeof printed, "　　= %d,%03d (m", static_cast<int>(v1) / 1000,
                      static_cast<int>(v1) % 1000);
        EXPECT_TRUE(HasPart(texts, printed)) << c.name << " " << printed;

        for (const char* flow : {"Ｑ１:開発前流出量(m /s)", "　Ｑ:許容放流量(m /s)", "Ｑ２:開発後直接流出量(m /s)"})
            EXPECT_TRUE(HasPart(texts, flow)) << c.name << " " << flow;
        EXPECT_EQ(Count(texts, "量(m )"), 1) << c.name << ": only the volume's legend is in m3";
        EXPECT_TRUE(HasPart(texts, "　Ｖ:必要調整容量(m )")) << c.name;
    }
}

TEST(GuidelinePond, ADevelopmentOfTwoHectaresDoublesTheVolume)
{
    struct Case {
        double inside, direct;
        bool doubled;
    };
    const Case cases[] = {{1.5, 0.5, true}, {1.49, 0.5, false}, {3.0, 0.2, true}};
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        WorkedExample(m);
        m.KanbenAreaInside = c.inside, m.KanbenAreaDirect = c.direct;
        Print(bench);
        const auto texts = Texts(bench);
        EXPECT_EQ(Has(texts, "  イ 洪水調節容量の算定方法"), c.doubled) << c.inside;
        EXPECT_EQ(Has(texts, "  イ 洪水調節容量の算定方法(開発面積が２ha未満の場合)"), !c.doubled) << c.inside;
        // the method's formula and the two lines of V1 and of V2
        EXPECT_EQ(Count(texts, ")×2×"), c.doubled ? 5 : 0) << c.inside;
    }
}

TEST(GuidelinePond, AnOutflowUnderFifteenMillimetresWarnsInRed)
{
    const std::string warning = "(下流放流が降雨強度15mm/hrを下回って危険。)";
    struct Case {
        float rc1;
        bool landscape;
        bool warns;
    };
    const Case cases[] = {{15.0f, false, false}, {14.9f, false, true}, {15.0f, true, false}, {14.9f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rc1 << (c.landscape ? " landscape" : " portrait"));
        PageBench bench({.landscape = c.landscape});
        WorkedExample(bench.model());
        bench.model().KanbenFA6 = c.rc1;
        Print(bench);
        const auto found = Find(bench, warning);
        ASSERT_EQ(found.size(), c.warns ? 2u : 0u);
        for (const Found& f : found) EXPECT_EQ(f.op->colour, PaletteColor(12)) << f.op->text;
        if (!c.warns) continue;
        if (c.landscape) {
            EXPECT_EQ(found[0].op->text, " = 20.779 = 14.9 (mm/h)  " + warning);
            EXPECT_EQ(found[1].op->text, "       ｒｃ(決定オリフィスでの放流量)= 14.9 (mm/h)  " + warning);
        } else {
            EXPECT_EQ(found[0].op->text, "    " + warning);
            EXPECT_EQ(found[1].op->text, "        " + warning);
            // the rc texts themselves stay black
            for (const Found& f : Find(bench, "14.9 (mm/h)")) EXPECT_EQ(f.op->colour, PaletteColor(0)) << f.op->text;
        }
    }
}

TEST(GuidelinePond, ASpillwayUnderTheInflowIsMarkedUnfit)
{
    // The unit text leaves the room of each raised "3" of "m3" blank in its line.
    struct Case {
        double qs;
        const char* line;
    };
    const Case cases[] = {{2.129, " 　　= 2.13 (m /s)　≧ 1.35 (m /s)  "},
                          {1.35, " 　　= 1.35 (m /s)　≧ 1.35 (m /s)  "},
                          {1.349, " 　　= 1.35 (m /s)　＜ 1.35 (m /s)  (不適)"},
                          {0.388, " 　　= 0.39 (m /s)　＜ 1.35 (m /s)  (不適)"}};
    for (const Case& c : cases) {
        PageBench bench;
        WorkedExample(bench.model());
        bench.model().KanbenRootX2 = c.qs;
        Print(bench);
        const auto texts = Texts(bench);
        EXPECT_TRUE(Has(texts, c.line)) << c.qs;
        EXPECT_EQ(HasPart(texts, "(不適)"), c.qs < 1.35) << c.qs;
    }
}

TEST(GuidelinePond, WithoutAnOutsideAreaOnlyTheVolumeOfTheDevelopmentPrints)
{
    PageBench bench;
    Model& m = bench.model();
    WorkedExample(m);
    m.KanbenAreaOutside = 0, m.KanbenArea = 3.0, m.KanbenRootV(2) = 0, m.KanbenVolume = 2378;
    Print(bench);
    const auto texts = Texts(bench);
    EXPECT_FALSE(HasPart(texts, "洪水調節容量(開発区域内)"));
    EXPECT_FALSE(HasPart(texts, "洪水調節容量(開発区域外)"));
    EXPECT_FALSE(HasPart(texts, "Ｖ２="));
    EXPECT_FALSE(HasPart(texts, "Ｖ１+Ｖ２"));
    EXPECT_TRUE(Has(texts, "    Ｖ　= (ｒｉ×ｆ１－"));
    const auto result = Find(bench, "　　= 2,378 (m");
    const auto rc = Find(bench, "ｒｃ(決定オリフィスでの放流量)= 20.8 (mm/h)");
    ASSERT_EQ(result.size(), 1u);
    ASSERT_EQ(rc.size(), 1u);
    EXPECT_EQ(rc[0].page, result[0].page);
    EXPECT_NEAR(LineOf(bench, *rc[0].op) - LineOf(bench, *result[0].op), 2, kLineTolerance);
}

TEST(GuidelinePond, EachFormulaFormPrintsTheShapeItWasEvaluatedIn)
{
    struct Case {
        int16_t form;
        std::vector<std::string> pieces;  // recorded texts of the 1/50-year formula's line
    };
    // The exponent runs print raised, their room left blank in the text they stand in; a root's
    // radicand is a text of its own.
    const Case cases[] = {
        {kFormulaFormGeneral, {"ｔ１      + ｂ１", "n1/m1", "30.000    +1.870", "1/2", " = 95(mm/h)"}},
        {kFormulaFormNagano, {"(ｔ１ + ｂ１)", "n1/m1", "(30.000 +1.870)", "1/2", " = 95(mm/h)"}},
        {kFormulaFormKinki, {" + ｂ１)", "n1/m1", " +1.870)", "1/2", " = 95(mm/h)"}},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        WorkedExample(m);
        m.KanbenFormulaForm = c.form;
        Print(bench);
        const auto texts = Texts(bench);
        for (const std::string& piece : c.pieces) EXPECT_TRUE(HasPart(texts, piece)) << c.form << ": " << piece;
        // under the root sign of the root form: t and ti alone
        EXPECT_EQ(Has(texts, "ｔ１"), c.form == kFormulaFormKinki) << c.form;
        EXPECT_EQ(Has(texts, "30.000"), c.form == kFormulaFormKinki) << c.form;
        // the 1-year formula's negative b prints its sign before the magnitude
        EXPECT_TRUE(HasPart(texts, "-0.841")) << c.form;
        EXPECT_FALSE(HasPart(texts, "+-")) << c.form;
        EXPECT_EQ(HasPart(texts, "(ｔ１ + ｂ１)"), c.form == kFormulaFormNagano) << c.form;
        EXPECT_EQ(HasPart(texts, "ｔ１      + ｂ１"), c.form == kFormulaFormGeneral) << c.form;
        // the three formulas stay on one page, under their headings
        const auto first = Find(bench, "５０年確率短時間降雨強度(mm/h)"), last = Find(bench, "１００年確率短時間降雨強度(mm/h)");
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(first[0].page, last[0].page) << c.form;
    }
}

TEST(GuidelinePond, HoursMultiplyEveryVolumeLineByTheirFactor)
{
    for (const int16_t unit : {1, 2}) {
        PageBench bench;
        Model& m = bench.model();
        WorkedExample(m);
        m.KanbenTiUnit = unit;
        m.KanbenTiFactor = unit == 2 ? 60.0f : 1.0f;
        m.KanbenTiUnitText = unit == 2 ? "時間" : "　分";
        Print(bench);
        const auto texts = Texts(bench);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "×60"), unit == 2 ? 4 : 0) << unit;
        EXPECT_TRUE(HasPart(texts, unit == 2 ? "ｔｉ:継続時間(時間)  ｔｉ=" : "ｔｉ:継続時間(分)  ｔｉ=")) << unit;
    }
}

// Every block begins on a page that holds it, and no text stands above the page's first line (the
// volume's heading, whose block starts with a blank line, on it too): run on pages of every height from 20 lines to the portrait page's 48, in each formula form.
TEST(GuidelinePond, BlocksBreakToTheTopOfTheNextPageNeverAboveIt)
{
    int breaksBeforeVolume = 0;
    for (const int16_t form : {kFormulaFormGeneral, kFormulaFormKinki}) {
        for (int lines = 20; lines <= 48; ++lines) {
            SCOPED_TRACE(::testing::Message() << "form " << form << ", " << lines << " lines");
            PageBench bench;
            Model& m = bench.model();
            WorkedExample(m);
            m.KanbenFormulaForm = form;
            m.LinesPerPage = static_cast<int16_t>(lines);
            Print(bench);
            int page = 0;
            for (const auto& ops : bench.canvas().document().pages) {
                ++page;
                double top = 1e9;
                for (const auto& op : ops)
                    if (const auto* t = std::get_if<TextOp>(&op))
                        top = std::min(top, LineOf(bench, *t));
                EXPECT_GE(top, -kExponentRaiseLines) << "page " << page;
            }
            const auto volume = Find(bench, "(4) 洪水調節容量の算出");
            ASSERT_EQ(volume.size(), 1u);
            const auto& first = bench.canvas().document().pages.at(static_cast<std::size_t>(volume[0].page - 1));
            const auto firstText = std::find_if(first.begin(), first.end(),
                                                [](const auto& op) { return std::holds_alternative<TextOp>(op); });
            if (volume[0].page > 1 && &std::get<TextOp>(*firstText) == volume[0].op) {
                ++breaksBeforeVolume;
                EXPECT_NEAR(LineOf(bench, *volume[0].op), 0, kLineTolerance);
            }
        }
    }
    EXPECT_GT(breaksBeforeVolume, 0) << "no page height breaks before the volume's heading";
}

TEST(GuidelinePond, TheReportLeavesTheModelAsItFoundIt)
{
    const auto run = [](PageBench& bench) {
        Model& m = bench.model();
        WorkedExample(m);
        m.KanbenA = 5000, m.KanbenB = 40, m.KanbenN = 3, m.KanbenM = 4;  // the formula of another tool run
        Print(bench);
        EXPECT_EQ(m.KanbenA, 5000);
        EXPECT_EQ(m.KanbenB, 40);
        EXPECT_EQ(m.KanbenN, 3);
        EXPECT_EQ(m.KanbenM, 4);
        EXPECT_EQ(m.KanbenRootV(1), 2378);
        EXPECT_EQ(m.KanbenR3, 102);
    };
    PageBench first, second;
    run(first);
    run(second);
    EXPECT_EQ(first.dump(), second.dump());
}

TEST(GuidelinePond, NoTwoTextsOverlapInAnyFormOrOrientation)
{
    for (const bool landscape : {false, true})
        for (const int16_t form : {kFormulaFormGeneral, kFormulaFormNagano, kFormulaFormKinki}) {
            PageBench bench({.landscape = landscape});
            Model& m = bench.model();
            WorkedExample(m);
            m.KanbenFormulaForm = form;
            m.KanbenFA6 = 14.9f;      // the warnings too
            m.KanbenRootX2 = 0.388;   // and the unfit spillway
            m.KanbenTiUnit = 2, m.KanbenTiFactor = 60, m.KanbenTiUnitText = "時間";
            Print(bench);
            for (const std::string& fault : testing::textlayout::Faults(bench.canvas().document(), 0, 0))
                ADD_FAILURE() << (landscape ? "landscape" : "portrait") << " form " << form << ": " << fault;
        }
}

}  // namespace
}  // namespace kelvo::report
