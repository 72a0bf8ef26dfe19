// The regulating-pond required volume page: a worked on-site case against its approved text, the
// statements of the scan and of a changed time, the rounded volume of every kind, how the page ends
// (no root, the pitch table, the combined reduction) and its layout in both orientations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "report/pages/kanben/kanbenspecs.h"
#include "report/pages/kanben/pondrequiredvolume.h"
#include "report/print/pagetable.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tests/report/textlayout.h"
#include "tests/report/pages/kanben/printednumbers.h"
#include "core/vb/vbtext.h"
#include "tools/kanben/kanbencalc.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo::report {
namespace {

using testing::PageBench;
using testing::pagetexts::Has;
using testing::pagetexts::HasPart;
using testing::pagetexts::Texts;

// Kind 1 on-site, minutes: A 20 ha, f 0.9, a 100, b 4, n = m = 1, T 60, Qc 0.25, Z 1.25 (one root,
// X = 6, V = 108 m3), with the ponding-time inputs of a small storage.
void WorkedCase(Model& m, int16_t form = kFormulaFormGeneral, int16_t unit = kKanbenTiMinutes)
{
    // The text size is set for at least 21 lines a page, before anything is printed.
    SizePageText(m, std::max<int>(21, m.LinesPerPage));
    m.KanbenKind = kKanbenKindStorage, m.KanbenSite = kKanbenOnSite, m.KanbenTiUnit = unit;
    m.KanbenArea = 20, m.KanbenCoefF = 0.9f, m.KanbenA = 100, m.KanbenB = 4, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenDuration = 60, m.KanbenQc = 0.25f, m.KanbenZ = 1.25f, m.KanbenFormulaForm = form;
    m.KanbenPitch = 1;
    CHORYUONLY(m);
    // Runs after all its inputs are set. With P = 4 the quadratic is 4X² + 32X - 336 = 0, whose
    // roots are 6 and -14; V = (100 / (6 + 4) - 4) × 3 × 6 = 108. A test that changes an input
    // afterwards must calculate again, while one that plants results must not, or they would be
    // overwritten.
    KanbenCalculate(m);
    m.DrainArea = 1000, m.DrainCoefC = 0.6f, m.DrainOrificeArea = 0.05f, m.DrainH2 = 0.5f;
    m.DrainH1(1) = 2.0f, m.DrainH1(2) = 12.34f;
}

// The empty callback prints no facilities section, which the tests of kind 5 that look only at the
// legend or the layout rely on.
void Print(PageBench& bench) { PrintPondRequiredVolume(bench.printer(), {}); }

TEST(PondRequiredVolume, WorkedOnSiteCaseMatchesTheApprovedPage)
{
    PageBench bench;
    Model& m = bench.model();
    WorkedCase(m);
    // The texts expected below hold only for this root, so the test stops if the calculation gives
    // another one.
    ASSERT_DOUBLE_EQ(m.KanbenRootX1, 6);
    Print(bench);
    EXPECT_EQ(bench.canvas().pageCount(), 2);  // the ponding time's block moves on; no empty page after it
    EXPECT_EQ(m.PageCounter, 2);
    EXPECT_EQ(m.KanbenTAdopted, 6);
    const auto texts = Texts(bench);
    // The rejected second root is -14, which is why the statement speaks of one negative value.
    EXPECT_TRUE(Has(texts, "  ２次方程式より、Viが最大となるtの値は、(Xの２値のうち１つは負の値で不適)"));
    EXPECT_TRUE(HasPart(texts, "    = 108.000 (m"));  // "m3" prints raised
    EXPECT_TRUE(HasPart(texts, "また、湛水時間Ｔ(分)は、"));
    // The rounding note belongs to volumes from 10000 up, and 108 is far below that.
    EXPECT_FALSE(HasPart(texts, "１００未満四捨五入"));
    EXPECT_EQ(bench.approve("pondrequiredvolume_onsite"), "");
}

TEST(PondRequiredVolume, TheScanStatementNamesTheUnitInUse)
{
    struct Case {
        int16_t form, unit;
        const char* statement;
    };
    // The expected limit is 5760 steps of the unit in use: 5760 minutes are 96 hours, 5760 hours
    // are 240 days. The unit therefore has to change the number's label and the bracket together.
    const Case cases[] = {
        {kFormulaFormNagano, kKanbenTiMinutes, "  tiを0.1分から5760分(96時間)まで、0.1分刻みで変化させ、Viを求めた結果、"},
        {kFormulaFormKinki, kKanbenTiMinutes, "  tiを0.1分から5760分(96時間)まで、0.1分刻みで変化させ、Viを求めた結果、"},
        {kFormulaFormNagano, kKanbenTiHours, "  tiを0.1時間から5760時間(240日)まで、0.1時間刻みで変化させ、Viを求めた結果、"},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        WorkedCase(m, c.form, c.unit);
        Print(bench);
        const auto texts = Texts(bench);
        EXPECT_TRUE(Has(texts, c.statement)) << c.form << "/" << c.unit;
        EXPECT_TRUE(HasPart(texts, "Viが最大となるtiとViの値は､ti=")) << c.form;
        // These forms find the maximum by scanning ti, so the text that leads to the quadratic
        // must be absent.
        EXPECT_FALSE(HasPart(texts, "とおいて上式を整理すると")) << c.form;
    }
}

TEST(PondRequiredVolume, AChangedTimeNamesTheTimeTheVolumeWasComputedWith)
{
    struct Case {
        double duration;
        const char* statement;
    };
    // The two cases differ only in the duration. 60 is not below the computed time of 6, so the
    // first wording appears; 5 is below 6, so the second one does. Both have to name 6.000 as the
    // time used.
    const Case cases[] = {
        {60, "  t=7.500　分であるが､降雨継続時間6.000　分を使用する。"},
        {5, "  5.000　分(降雨継続時間)<6.000　分より、t=6.000　分を採用する。"},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        WorkedCase(m);
        // Set after WorkedCase and without calculating again, so the volume still belongs to t = 6
        // while the page is told of an earlier 7.5.
        m.KanbenTimeBasis = 1;
        m.KanbenTimeBeforeChange(2) = 7.5;
        m.KanbenTFormula = c.duration;
        Print(bench);
        const auto texts = Texts(bench);
        EXPECT_TRUE(Has(texts, c.statement)) << c.duration;
        EXPECT_TRUE(HasPart(texts, " = 7.500 　分")) << c.duration;  // the time before the change
        EXPECT_TRUE(HasPart(texts, "×6.000")) << c.duration;                      // the volume's own time
    }
}

TEST(PondRequiredVolume, EveryOnSiteKindPrintsTheRoundedVolume)
{
    struct Case {
        int16_t kind;
        double vcr, sumArea, volume;
        bool rounded;
    };
    // The limit is tested from both sides: 10000 is rounded and carries the note, 9999.999 is
    // neither.
    const Case cases[] = {{1, 0, 0, 10000, true}, {1, 0, 0, 9999.999, false}, {4, 5, 0, 12345.6, true},
                          {5, 0, 1.5, 10000, true}, {4, 5, 0, 9999.999, false}};
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        WorkedCase(m);
        m.KanbenKind = c.kind;
        m.KanbenSite = 0;
        m.KanbenVcr = c.vcr;
        m.KanbenSumArea = c.sumArea;
        // Planted over the calculated result; calling KanbenCalculate after this would replace it.
        m.KanbenRootV(1) = c.volume;
        // Rounds half up to hundreds: 12345.6 gives floor(123.456 + 0.5) × 100 = 12300, and 10000
        // stays 10000.
        m.KanbenRootVAdopted(1) = c.volume >= 10000 ? std::floor(c.volume / 100 + 0.5) * 100 : c.volume;
        int specsCalls = 0;
        // Takes the place of the facilities section: it counts its calls, closes the page and
        // moves the heading number on. It must run once for kind 5 and not at all for the other
        // kinds.
        PrintPondRequiredVolume(bench.printer(), [&](PagePrinter& pp, int kind) {
            ++specsCalls;
            EXPECT_EQ(kind, 5);
            pp.breakPage(-1);
            pp.model().HeadingNumber = 2;
        });
        EXPECT_EQ(specsCalls, c.kind == 5 ? 1 : 0);
        const auto texts = Texts(bench);
        // For 9999.999 this is "10,000", which must then be missing: the volume may not appear
        // rounded up to the limit.
        const std::string line = Blanks(14) + (c.volume >= 12000 ? "12,300" : "10,000") + " (m";  // "m3" raised
        EXPECT_EQ(HasPart(texts, line), c.rounded) << c.kind << " " << c.volume;
        EXPECT_EQ(HasPart(texts, "１００未満四捨五入"), c.rounded) << c.kind << " " << c.volume;
    }
}

using Number = testing::PrintedNumber;

// Hands each text to MatchPrinted as it is. The explicit return type keeps the projection
// returning a reference; without it the lambda would copy every string.
std::vector<Number> Match(const std::vector<std::string>& texts, const std::string& pattern)
{
    return testing::MatchPrinted(texts, pattern, [](const std::string& t) -> const std::string& { return t; });
}

TEST(PondRequiredVolume, TheQuadraticAndTheVolumeAgreeWithTheirPrintedOperands)
{
    // P = rc/Z + Fc is a single at 3 decimals (23.8 is 23.7999992 in one): the coefficients and the
    // volume, recomputed from P, F6, a, b, n/m and t as printed, agree to the last printed digit
    struct Case {
        int16_t kind;
        double area, a, b;
        float f, qc, z, n, m;
        double vcr, sumArea;  // kind 3: the treated zone's Q (m3/hr) and area (m2)
    };
    const Case cases[] = {
        {3, 5, 5000, 40, 0.9f, 0.3f, 1.25f, 1, 1, 230, 28000},  {1, 5, 5000, 40, 0.9f, 0.3f, 1.25f, 1, 1, 0, 0},
        {1, 20, 1234.5, 7.5, 0.7f, 0.45f, 1.1f, 3, 4, 0, 0},    {1, 12.5, 800, 3.3, 0.65f, 0.27f, 2, 2, 3, 0, 0},
        {3, 8, 2500, 15, 0.85f, 0.9f, 1.25f, 1, 1, 410.7, 33300},
    };
    // One captured number with an optional sign, thousands commas and decimals. Each use in a
    // pattern below adds one entry to the result, in printed order.
    const std::string num = R"(([-+]?[0-9,]+(?:\.[0-9]+)?))";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.a));
        PageBench bench;
        Model& m = bench.model();
        WorkedCase(m);
        m.KanbenKind = c.kind, m.KanbenArea = c.area, m.KanbenA = c.a, m.KanbenB = c.b, m.KanbenCoefF = c.f;
        m.KanbenQc = c.qc, m.KanbenZ = c.z, m.KanbenN = c.n, m.KanbenM = c.m;
        m.KanbenVcr = c.vcr, m.KanbenSumArea = c.sumArea, m.FcFormula = 0;
        // WorkedCase has already calculated with its own inputs, so the results must be renewed
        // for this case before printing.
        KanbenCalculate(m);
        ASSERT_EQ(m.KanbenNoMaximum, 0);
        // A second usable root would add the choice between the two values, and the single t and V
        // read below would no longer be certain.
        ASSERT_EQ(m.KanbenSolutionCount, 1);
        Print(bench);
        const auto texts = Texts(bench);
        // A printed number stands for anything within half of its last digit, so that is the
        // tolerance; the relative 1e-9 only absorbs floating-point error in the recomputation.
        const auto agree = [](const char* what, double computed, const Number& printed) {
            EXPECT_NEAR(computed, printed.value, printed.halfUnit + 1e-9 * std::abs(printed.value)) << what;
        };
        // The wide gap after the first X is where the raised 2 stands. The plus is optional
        // because a negative coefficient brings its own sign: with k = 0.75 the term (k - 1) a
        // pulls the middle one down. The three captures are P, the factor of X and the constant.
        const auto q = Match(texts, R"(\s*)" + num + R"( X  \+?\s*)" + num + R"( X\+?\s*)" + num + " = 0");
        ASSERT_EQ(q.size(), 3u);
        const double p = q[0].value, k = static_cast<double>(c.n) / c.m;
        // In the worked case, with P = 4, b = 4, a = 100 and k = 1, these two give 32 and -336.
        agree("2 P b + (k - 1) a", 2 * p * c.b + (k - 1) * c.a, q[1]);
        agree("b (P b - a)", c.b * (p * c.b - c.a), q[2]);
        // Captures P, the area factor and t from the line that puts the numbers into the volume
        // formula.
        const auto v = Match(texts, " -" + num + "）×" + num + "×" + num);
        const auto volume = Match(texts, "    = " + num + R"( \(m \))");
        ASSERT_TRUE(v.size() == 3 && volume.size() == 1);
        // Compared exactly, since the same P has to be printed with the same digits in both
        // formulas.
        EXPECT_EQ(v[0].value, p);
        const double t = v[2].value;
        agree("V", (c.a / (std::pow(t, k) + c.b) - p) * v[1].value * t, volume[0]);
    }
}

TEST(PondRequiredVolume, TheLegendGivesTheAreasInTheUnitOfTheirTable)
{
    // kind 3's treated-area tables give Ai in m2 with Qi and Ni; kind 5's facility table in ha
    // with fc, L and rc
    struct Case {
        int16_t kind;
        double sumArea;
        std::vector<std::string> has, hasNot;
    };
    // The divisor follows the unit. Ai in m2 needs 10000·A, since A is in ha: 28000 / (10000 × 20)
    // = 0.14. Ai in ha is divided by A alone. The number format differs too, 28000 against 0.750.
    const Case cases[] = {
        {3, 28000,
         {"Ai :個々の浸透施設の集水面積(m )", "Σ(Ai)=28000", "強度(mm/hr)  Fc=rcc･Σ(Ai)／(10000･A)",
          "rcc=Σ(Qi･Ni)×1000／Σ(Ai)", "Qi :Ai内の浸透施設の単位設計浸透量", "Ni :Aiに対する浸透施設の設置量"},
         {"集水面積(ha)", "rc=fc･L", "fc :", "L  :"}},
        {5, 0.75,
         {"Ai :個々の浸透施設の集水面積(ha)", "Σ(Ai)=0.750", "強度(mm/hr)  Fc=rcc･Σ(Ai)／A", "透強度(mm/hr)  rc=fc･L／10000／Ai"},
         {"Qi :", "Ni :"}},
    };
    for (const bool landscape : {false, true}) {
        for (const Case& c : cases) {
            PageBench bench({.landscape = landscape});
            Model& m = bench.model();
            WorkedCase(m);
            // Changed without a new calculation, because only the legend is looked at here.
            m.KanbenKind = c.kind, m.KanbenSumArea = c.sumArea;
            Print(bench);
            const auto texts = Texts(bench);
            for (const std::string& s : c.has) EXPECT_TRUE(HasPart(texts, s)) << c.kind << " " << landscape << ": " << s;
            for (const std::string& s : c.hasNot) EXPECT_FALSE(HasPart(texts, s)) << c.kind << " " << landscape << ": " << s;
        }
    }
}

TEST(PondRequiredVolume, NoUsableRootPrintsNoVolumeAndEndsTheReport)
{
    for (const bool landscape : {false, true}) {
        PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        WorkedCase(m);
        // Without P the volume grows with a·t / (t + b), which rises towards a and has no peak, so
        // KanbenCalculate must report that there is no maximum.
        m.KanbenQc = 0;  // P = 0: no maximum
        KanbenCalculate(m);
        ASSERT_EQ(m.KanbenNoMaximum, 1);
        // Asks for the pitch table on purpose: the page has to end the report even so, which the
        // last expectation checks.
        m.KanbenPitchPrint = 1;
        Print(bench);
        // The page holding the statement is the last one: numbered, and no page after it.
        const int pages = bench.canvas().pageCount();
        EXPECT_EQ(pages, landscape ? 2 : 1);
        EXPECT_EQ(m.PageCounter, pages);
        EXPECT_NE(bench.canvas().dump(pages).find("必要調節容量は０です。"), std::string::npos);
        const auto texts = Texts(bench);
        // Landscape joins the sentence into one text, while portrait breaks it and prints the
        // bracketed part by itself.
        EXPECT_TRUE(landscape ? Has(texts, "  ２次方程式より、Viが最大となるtの値は、(Xの２値のうち、２つとも不適)、必要調節容量は０です。")
                              : Has(texts, "  (Xの２値のうち、２つとも不適)、必要調節容量は０です。"));
        EXPECT_FALSE(HasPart(texts, "必要調節容量(V)は"));
        EXPECT_FALSE(HasPart(texts, "t =｛"));
        EXPECT_FALSE(HasPart(texts, "湛水時間"));
        EXPECT_FALSE(HasPart(texts, "tiとViの関係"));
    }
}

TEST(PondRequiredVolume, TheLastPageOpensANewOneOnlyForAFollowingPage)
{
    struct Case {
        int16_t kind, site, pitch;
        double vcr;
        int pages;
        bool table;
    };
    // Kind 1 gets a second page from the ponding time at site 1 and a third from the table. Kind 4
    // opens one for the combined reduction only if Vcr is not 0; with the table that makes
    // calculation, table and the page opened after it, so 3.
    const Case cases[] = {{1, 2, 2, 0, 1, false}, {1, 1, 2, 0, 2, false}, {1, 1, 1, 0, 3, true},
                          {4, 0, 2, 5, 2, false}, {4, 0, 2, 0, 1, false}, {4, 0, 1, 5, 3, true}};
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        WorkedCase(m);
        m.KanbenKind = c.kind, m.KanbenSite = c.site, m.KanbenPitchPrint = c.pitch, m.KanbenVcr = c.vcr;
        // The table prints volumes stored in the model, so they have to be filled before printing
        // when it is requested.
        if (c.pitch == 1) KanbenFillPitchVolumes(m);
        Print(bench);
        EXPECT_EQ(bench.canvas().pageCount(), c.pages) << c.kind << "/" << c.pitch;
        const auto texts = Texts(bench);
        EXPECT_EQ(HasPart(texts, "tiとViの関係"), c.table) << c.kind;
        EXPECT_EQ(HasPart(texts, "湛水時間"), c.kind == 1 && c.site == 1) << c.kind;
        EXPECT_EQ(HasPart(texts, "調節池単独の場合の必要調節容量(Vi)は、"), c.kind == 4 && c.vcr != 0) << c.kind;
    }
}

TEST(PondRequiredVolume, TwoRootsStateBothAndAdoptTheChosenOne)
{
    for (const bool landscape : {false, true}) {
        PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        WorkedCase(m);
        // Both roots are planted, since the worked case yields only one. X, t, sign and volume
        // share an index, and all four need their second entry for the choice below to be
        // consistent.
        m.KanbenRootX1 = 6, m.KanbenRootX2 = 2;
        m.KanbenSolutionX(1) = 6, m.KanbenSolutionX(2) = 2;
        m.KanbenSignText(1) = "+", m.KanbenSignText(2) = "-";
        m.KanbenSolutionT(1) = 6, m.KanbenSolutionT(2) = 2;
        m.KanbenRootV(2) = 50;
        // Selects index 2 throughout: X = 2, the minus sign, the volume 50, and the adopted time
        // that Print stores in the model.
        m.KanbenValueChoice = 2;
        Print(bench);
        const auto texts = Texts(bench);
        const std::string r0 = "２次方程式より、Viが最大となるtの値は、", two = "２値存在(X=6.000､2.000)するため、";
        if (landscape) {
            EXPECT_TRUE(Has(texts, "  " + r0 + two));
        } else {
            EXPECT_TRUE(Has(texts, "  " + r0));
            EXPECT_TRUE(Has(texts, "  " + two));
        }
        EXPECT_TRUE(Has(texts, "  X=2.000を採用")) << landscape;
        // B is still the 32 of the worked case, because the quadratic's coefficients were not
        // touched.
        EXPECT_TRUE(Has(texts, "-32.000-")) << landscape;  // -B and the sign of the chosen root
        EXPECT_TRUE(HasPart(texts, "= 50.000 (m")) << landscape;
        EXPECT_EQ(m.KanbenTAdopted, 2);
    }
}

TEST(PondRequiredVolume, TheFacilitiesSectionComesFirstOnItsOwnPage)
{
    PageBench bench;
    Model& m = bench.model();
    WorkedCase(m);
    m.KanbenKind = kKanbenKindCombinedInfil, m.KanbenSite = 0;
    m.KanbenFacilityRows = 1;
    m.KanbenFacilityName(1) = "浸透ます";
    m.KanbenFacArea(1) = 1.5;
    // The sum is given by hand and has to equal the facility areas, here the single 1.5.
    m.KanbenSumArea = 1.5;
    // Uses the real facilities section as the callback, so the heading number 2 on the second page
    // results from both functions working together.
    PrintPondRequiredVolume(bench.printer(), PrintCombinedInfilSpecs);
    // The dump of page 2 below needs that page to exist.
    ASSERT_GE(bench.canvas().pageCount(), 2);
    EXPECT_NE(bench.canvas().dump(2).find("\"2. 貯留・浸透施設との併用計算(浸透施設を併用)\""), std::string::npos);
    EXPECT_NE(bench.canvas().dump(2).find("Fc=rcc･Σ(Ai)／A"), std::string::npos);
    EXPECT_EQ(bench.canvas().dump(1).find("Vi=(ri-rc/Z"), std::string::npos);
    EXPECT_EQ(m.PageCounter, bench.canvas().pageCount());
}

TEST(PondRequiredVolume, LayoutOfBothOrientations)
{
    struct Case {
        int16_t kind, form;
        double sumArea;
    };
    const Case cases[] = {{1, kFormulaFormGeneral, 0}, {5, kFormulaFormGeneral, 1.5}, {1, kFormulaFormKinki, 0},
                          {5, kFormulaFormNagano, 1.5}, {3, kFormulaFormGeneral, 28000}};
    for (const bool landscape : {false, true}) {
        for (const Case& c : cases) {
            PageBench bench({.landscape = landscape});
            Model& m = bench.model();
            // The form goes in through WorkedCase so that the calculation already uses it; kind
            // and area sum are changed afterwards and affect the printing only.
            WorkedCase(m, c.form);
            m.KanbenKind = c.kind;
            m.KanbenSumArea = c.sumArea;
            Print(bench);
            // No two texts touch, raised exponents included.
            for (const std::string& fault : testing::textlayout::Faults(bench.canvas().document(), 0, 0))
                ADD_FAILURE() << (landscape ? "landscape " : "portrait ") << c.kind << "/" << c.form << ": " << fault;
        }
    }
}

}  // namespace
}  // namespace kelvo::report
