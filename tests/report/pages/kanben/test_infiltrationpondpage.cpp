// The infiltration-pond required volume page: the worked line layout of the closed form, the scan
// forms' result with the volume as the tool adopted it, the root statements with and without a
// maximum, the changed time, the rounded volume and the page ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/projectvalues.h"
#include "core/vb/vbformat.h"
#include "report/pages/kanben/infiltrationpondpage.h"
#include "report/print/pagetable.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/kanben/printednumbers.h"
#include "tools/kanben/infiltrationpondvolume.h"
#include "tools/kanben/kanbencalc.h"

namespace kelvo::report {
namespace {

// Kind 2 in minutes, calculated by the tool: A 10 ha, f 0.8, a 1000, b 10, n = m = 1, T 60 min,
// K 0.001 cm/s, a' 1000 m2 (qo 0.01 m3/s; form 0 gives t = 139.071 min and V = 1160.448 m3).
void Pond(Model& m, int16_t form, double b = 10, int16_t unit = 1)
{
    m.KanbenStd = 0;
    m.KanbenKind = 2;
    m.KanbenTiUnit = unit;
    // With these values the coefficients are 360 × 0.01 = 3.6, 720 × 10 × 0.01 + 0 = 72 and 10 ×
    // (36 - 8000) = -79640. Since n/m = 1, X is t itself, and the positive root of 3.6 X² + 72 X -
    // 79640 = 0 is (-72 + 1073.313) / 7.2 = 139.071.
    m.KanbenArea = 10, m.KanbenCoefF = 0.8f, m.KanbenA = 1000, m.KanbenB = b, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenDuration = 60, m.KanbenInfilK = 0.001f, m.KanbenInfilPondArea = 1000;
    m.KanbenFormulaForm = form;
    m.FormulaBFormat = "####0.000";
    // The tool runs last because it works from the inputs set above. A test that changes an input
    // after Pond has to call KanbenCalculate again; a test that overwrites a result must not, or
    // its value would be computed afresh.
    SINTOONLY(m);
    KanbenCalculate(m);
}

// The recorded y of a 4 mm text is its top, this far above the line it stands on (mm).
constexpr float kAscentMm = 3.7f;

// A text drawn on the bench: its page, its x and the line it stands on (mm and line of 5 mm).
struct Text {
    int page;
    // Absolute position on the paper, left margin included, so expectations add PrintLeftMm.
    float x;
    // Counted from 0 at PrintTopMm and starting again on each page: two texts can share a line
    // number and still stand on different pages.
    int line;
    std::string text;
};

std::vector<Text> Texts(testing::PageBench& bench)
{
    std::vector<Text> out;
    const Model& m = bench.model();
    for (int p = 1; p <= bench.canvas().pageCount(); ++p) {
        const std::string dump = bench.canvas().dump(p);
        std::size_t at = 0;
        while (at < dump.size()) {
            std::size_t end = dump.find('\n', at);
            // The last row of a dump may lack its newline; it then runs to the end of the string,
            // and `at` moves past the end and stops the loop.
            if (end == std::string::npos) end = dump.size();
            const std::string row = dump.substr(at, end - at);
            at = end + 1;
            double x = 0, y = 0;
            // sscanf returns how many numbers it read, so a text row without both coordinates is
            // skipped like a row of another type.
            if (row.rfind("T ", 0) != 0 || std::sscanf(row.c_str(), "T %lf %lf", &x, &y) != 2) continue;
            // Taking the first and the last quote keeps quotes inside the printed text; whatever
            // follows the last one is dropped.
            const std::size_t q1 = row.find('"'), q2 = row.rfind('"');
            const float ymm = TwipsToMm(static_cast<float>(y));
            out.push_back({p, TwipsToMm(static_cast<float>(x)),
                           static_cast<int>(std::lround((ymm + kAscentMm - m.PrintTopMm) / kReportLineMm)),
                           row.substr(q1 + 1, q2 - q1 - 1)});
        }
    }
    return out;
}

// The first text that begins with `head` (or is `head` when exact), or nullptr.
const Text* Find(const std::vector<Text>& texts, const std::string& head, bool exact = false)
{
    // rfind with position 0 compares the start of the text only. The result points into `texts`,
    // so the vector must outlive it; when several texts fit, the one earliest in page order wins.
    for (const Text& t : texts)
        if (exact ? t.text == head : t.text.rfind(head, 0) == 0) return &t;
    return nullptr;
}
// Looks inside one drawn text at a time: a sentence that the page draws in two pieces is not found
// as a whole.
bool Contains(const std::vector<Text>& texts, const std::string& part)
{
    for (const Text& t : texts)
        if (t.text.find(part) != std::string::npos) return true;
    return false;
}

TEST(InfiltrationPondPage, ClosedFormOnPortraitPaperAsApproved)
{
    testing::PageBench bench;
    Pond(bench.model(), kFormulaFormGeneral);
    PrintInfiltrationPondVolume(bench.printer());
    // An empty string means agreement with the approved text; anything else is shown in the
    // failure message.
    EXPECT_EQ(bench.approve("infiltrationpond_form0"), "");
}

TEST(InfiltrationPondPage, WorkedLineLayoutOfTheClosedForm)
{
    testing::PageBench bench;
    Pond(bench.model(), kFormulaFormGeneral);
    PrintInfiltrationPondVolume(bench.printer());
    const auto texts = Texts(bench);
    const float left = bench.model().PrintLeftMm;
    struct Case {
        const char* head;
        int line;
        float dx;  // mm from PrintLeftMm
        bool exact = false;
    };
    // The last three rows hold one coefficient. Portrait paper breaks it before its equals signs
    // and sets the two continuations 10 mm in, while landscape paper prints the same chain as a
    // single text.
    const Case cases[] = {
        {"浸透池の必要調節容量を求める。", 0, 0},
        {"Vi=Qi-qi", 1, 0},
        {"Qi=1/360･f･ri･A･60･ti ･･･････････(2)", 2, 0},
        {"qi=qo･60･ti ･････････････････････(3)", 3, 0},
        {"qo=K･a'/100", 4, 0},
        {"ri= ", 5, 0},
        {"Vi :貯水容量", 1, 80},
        {"  n=1  m=1", 13, 80},
        {"本計算は任意ti", 15, 0},
        {"(1)式に(2)及び(3)式を代入する。", 16, 0},
        {"Vi=", 18, 0, true},
        {"ri=", 20, 0, true},
        {"qo=K･a'/100=0.0010000×1,000/100=0.0100000", 22, 0},
        {"貯水容量Viが最大となるのは", 24, 0},
        {"360･qo･X", 30, 0},
        {"(7)式の各係数を計算", 32, 0},
        {"  {720･b･qo+(n/m-1)･a･f･A}", 36, 0},
        {" = {720×10.000×0.0100000 + (1-1)×1000.000×0.800×10.000}", 37, 10},
        {" = 72.000", 38, 10},
    };
    for (const Case& c : cases) {
        const Text* t = Find(texts, c.head, c.exact);
        ASSERT_NE(t, nullptr) << c.head;
        EXPECT_EQ(t->page, 1) << c.head;
        EXPECT_EQ(t->line, c.line) << c.head;
        // The tolerance leaves room for positions recorded in twips, one of which is about 0.018
        // mm.
        EXPECT_NEAR(t->x, left + c.dx, 0.05f) << c.head;
    }
    // (1) to (5) on lines 1 to 5 and (6) on line 18 as the worked layout says; the equation block
    // then breaks the page and prints the quadratic with its roots and the volume of 1160.448 m3.
    const Text* v = Find(texts, "   = 1,160.448 (m");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->page, 2);
    // 1,160.448 lies below 10,000 m3, where the rounded line and its note begin.
    EXPECT_FALSE(Contains(texts, "(１００未満四捨五入)"));
}

TEST(InfiltrationPondPage, LandscapeCoefficientsStandOnOneLine)
{
    testing::PageBench bench({.landscape = true});
    Pond(bench.model(), kFormulaFormGeneral);
    PrintInfiltrationPondVolume(bench.printer());
    const auto texts = Texts(bench);
    EXPECT_TRUE(Contains(texts, "  {720･b･qo+(n/m-1)･a･f･A} = {720×10.000×0.0100000 + (1-1)×1000.000×0.800×10.000} = 72.000"));
    // The value follows as 10 × (360 × 0.01 × 10 - 1000 × 0.8 × 10) = 10 × (36 - 8000) = -79640.
    EXPECT_TRUE(Contains(texts, "  b･(360･qo･b-a･f･A) = 10.000×(360×0.0100000×10.000 - 1000.000×0.800×10.000) = -79640.000"));
}

using Number = testing::PrintedNumber;

std::vector<Number> Match(const std::vector<Text>& texts, const std::string& pattern)
{
    // The spelled-out return type hands back a reference; without it the lambda would return a
    // copy of each string. An empty result means that no text matched, so callers check the size
    // before they index.
    return testing::MatchPrinted(texts, pattern, [](const Text& t) -> const std::string& { return t.text; });
}

TEST(InfiltrationPondPage, EveryResultAgreesWithItsPrintedOperands)
{
    // f and K are singles (0.8 is 0.800000011920929 in one); each line's result is recomputed from
    // the operands as printed and must agree to the last printed digit
    struct Case {
        float f, k;
        double area, a, b, pondArea;
        float n, m;
        // Kept as text because it is pasted into the pattern for the second coefficient, where the
        // page shows a fraction such as 3/4 and not 0.75.
        const char* ratio;  // n/m as the factor prints
    };
    const Case cases[] = {
        {0.8f, 0.001f, 10, 1000, 10, 1000, 1, 1, "1"},      {0.9f, 0.0003f, 25.5, 3456.7, 5.5, 850, 1, 1, "1"},
        {0.7f, 0.0025f, 3.7, 500, 0.3, 1200, 3, 4, "3/4"},  {0.65f, 0.001f, 12.3, 1234.5, 8.25, 2000, 2, 3, "2/3"},
        {0.85f, 0.0007f, 40, 800, 12, 3000, 4, 5, "4/5"},
    };
    // One number with an optional minus, thousands commas and decimals. The decimals sit in a
    // non-capturing group, so each use adds exactly one result; the sizes asserted below and the
    // indexes after them depend on that.
    const std::string num = R"((-?[0-9,]+(?:\.[0-9]+)?))";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.f) + " " + std::to_string(c.k));
        // Landscape keeps each coefficient with its operands and result in one text, which is
        // required because a pattern has to match a text from end to end.
        testing::PageBench bench({.landscape = true});
        Model& m = bench.model();
        Pond(m, kFormulaFormGeneral, c.b);
        m.KanbenCoefF = c.f, m.KanbenInfilK = c.k, m.KanbenArea = c.area, m.KanbenA = c.a, m.KanbenB = c.b;
        m.KanbenInfilPondArea = c.pondArea, m.KanbenN = c.n, m.KanbenM = c.m;
        // Pond has already calculated with its own inputs; this second run replaces those results
        // with the ones for the case.
        KanbenCalculate(m);
        ASSERT_EQ(m.KanbenNoMaximum, 0);
        PrintInfiltrationPondVolume(bench.printer());
        const auto texts = Texts(bench);
        // Rounding can move a printed result by up to half a unit of its last digit, 0.0005 for
        // 72.000. The small relative term covers floating-point error when a value falls right on
        // that limit.
        const auto agree = [](const char* what, double computed, const Number& printed) {
            EXPECT_NEAR(computed, printed.value, printed.halfUnit + 1e-9 * std::abs(printed.value)) << what;
        };
        const auto qo = Match(texts, R"(qo=K･a'/100=)" + num + "×" + num + "/100=" + num + " .*");
        ASSERT_EQ(qo.size(), 3u);
        agree("qo", qo[0].value * qo[1].value / 100, qo[2]);
        const auto qa = Match(texts, "  360･qo = 360×" + num + " = " + num);
        ASSERT_EQ(qa.size(), 2u);
        agree("360 qo", 360 * qa[0].value, qa[1]);
        const auto qb = Match(texts, R"(  \{720･b･qo\+\(n/m-1\)･a･f･A\} = \{720×)" + num + "×" + num + R"( \+ \()" + c.ratio +
                                         R"(-1\)×)" + num + "×" + num + "×" + num + R"(\} = )" + num);
        ASSERT_EQ(qb.size(), 6u);
        // Recomputed from the case, since the page prints the ratio as a fraction and the pattern
        // does not capture it.
        const double k = static_cast<double>(c.n) / c.m;
        // For the 3/4 case qo is 0.03, and the sum is 720 × 0.3 × 0.03 - 0.25 × 500 × 0.7 × 3.7 =
        // 6.48 - 323.75 = -317.27.
        agree("720 b qo + (k - 1) a f A", 720 * qb[0].value * qb[1].value + (k - 1) * qb[2].value * qb[3].value * qb[4].value,
              qb[5]);
        const auto qc = Match(texts, R"(  b･\(360･qo･b-a･f･A\) = )" + num + R"(×\(360×)" + num + "×" + num + " - " + num + "×" +
                                         num + "×" + num + R"(\) = )" + num);
        ASSERT_EQ(qc.size(), 7u);
        agree("b (360 qo b - a f A)", qc[0].value * (360 * qc[1].value * qc[2].value - qc[3].value * qc[4].value * qc[5].value),
              qc[6]);
        // the volume at the printed time, where dV/dt = 0
        const auto f = Match(texts, "×" + num + "×");
        // The volume formula is drawn in pieces around its fraction: the piece before holds f, and
        // this one holds A, qo and t. The a and b of the fraction are taken from the coefficient
        // lines, qb[2] and qc[0].
        const auto rest = Match(texts, "×" + num + " - " + num + "×60×" + num);
        const auto v = Match(texts, "   = " + num + R"( \(m \))");
        ASSERT_TRUE(f.size() == 1 && rest.size() == 3 && v.size() == 1);
        const double t = rest[2].value;
        // Because dV/dt is 0 at this time, rounding t to three decimals hardly moves V. First
        // case: 139.071 / 6 × 0.8 × 1000 / 149.071 × 10 = 1,243.891, less 0.01 × 60 × 139.071 =
        // 83.443, gives 1,160.448.
        agree("V", t / 6 * f[0].value * qb[2].value / (std::pow(t, k) + qc[0].value) * rest[0].value - rest[1].value * 60 * t,
              v[0]);
    }
}

TEST(InfiltrationPondPage, ScanFormsPrintTheAdoptedVolumeInTheirUnit)
{
    struct Case {
        int16_t form;
        int16_t unit;
        const char* scan;
    };
    const Case cases[] = {
        {kFormulaFormNagano, 1, "tiを0.1分から5760分(96時間)まで、0.1分刻みで変化させ、Viを求めた結果、"},
        {kFormulaFormKinki, 1, "tiを0.1分から5760分(96時間)まで、0.1分刻みで変化させ、Viを求めた結果、"},
        {kFormulaFormNagano, 2, "tiを0.1時間から5760時間"},
    };
    for (const Case& c : cases) {
        testing::PageBench bench;
        Model& m = bench.model();
        Pond(m, c.form, 10, c.unit);
        // the scan's volume as computed; from 10000 m3 the tool adopts it rounded to whole hundreds
        m.KanbenVolumeRounded = 12300;
        // Overwritten after the calculation so that the computed and the adopted volume differ
        // visibly: 12,345.678 rounds to 12,300 in whole hundreds.
        m.KanbenRootV(1) = 12345.678;
        m.KanbenRootVAdopted(1) = 12300;
        PrintInfiltrationPondVolume(bench.printer());
        const auto texts = Texts(bench);
        EXPECT_TRUE(Contains(texts, c.scan)) << c.form;
        // the sentence states Vi as computed, the next line the rounded design value with its note
        const Text* v = Find(texts, "Viが最大となるtiとViの値は､ti=");
        const Text* r = Find(texts, "              12,300 (m");
        ASSERT_TRUE(v != nullptr && r != nullptr) << c.form;
        EXPECT_NE(v->text.find("､必要調節容量 Vi=12,345.678 (m"), std::string::npos) << v->text;
        EXPECT_EQ(r->line, v->line + 1) << c.form;
        EXPECT_TRUE(Contains(texts, ") (１００未満四捨五入)")) << c.form;
        EXPECT_FALSE(Contains(texts, "(7)式の各係数を計算")) << c.form;
        EXPECT_EQ(bench.canvas().pageCount(), 1) << c.form;
    }
}

TEST(InfiltrationPondPage, RoundedVolumeLineFromTenThousand)
{
    struct Case {
        double volume, adopted;
        bool line;
    };
    // The first two cases stand on either side of the limit: exactly 10,000 gets the extra line,
    // 9,999.999 does not.
    for (const Case& c : {Case{10000, 10000, true}, Case{9999.999, 9999.999, false}, Case{12345.6, 12300, true}}) {
        testing::PageBench bench;
        Model& m = bench.model();
        Pond(m, kFormulaFormGeneral);
        m.KanbenRootV(1) = c.volume;
        m.KanbenRootVAdopted(1) = c.adopted;
        PrintInfiltrationPondVolume(bench.printer());
        const auto texts = Texts(bench);
        const Text* v = Find(texts, "   = " + VbFormat(c.volume, "##,###,##0.000") + " (m");
        ASSERT_NE(v, nullptr) << c.volume;
        // The leading blanks tell the rounded line from the line above it, which has an equals
        // sign before its number.
        const Text* r = Find(texts, "              " + VbFormat(c.adopted, "##,###,##0") + " (m");
        EXPECT_EQ(r != nullptr, c.line) << c.volume;
        if (r) {
            EXPECT_EQ(r->line, v->line + 1);
        }
    }
}

TEST(InfiltrationPondPage, NoMaximumEndsWithoutVolumeOrNewPage)
{
    testing::PageBench bench;
    Model& m = bench.model();
    m.KanbenPitchPrint = 1;
    // a = 1: the bottom infiltrates more than the rain brings, the quadratic has no positive root
    Pond(m, kFormulaFormGeneral);
    // Now a f A is only 8, so the equation becomes 3.6 X² + 72 X + 10 × (36 - 8) = 0. With all
    // coefficients positive both roots are negative, about -5.3 and -14.7, and neither can be a
    // time.
    m.KanbenA = 1;
    m.KanbenPitchPrint = 1;
    KanbenCalculate(m);
    ASSERT_EQ(m.KanbenNoMaximum, 1);
    PrintInfiltrationPondVolume(bench.printer());
    const auto texts = Texts(bench);
    const Text* r0 = Find(texts, "２次方程式より、Viが最大となるtの値は、");
    ASSERT_NE(r0, nullptr);
    const Text* none = Find(texts, "(Xの２値のうち、２つとも不適)、必要調節容量は０です。");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->line, r0->line + 1);
    EXPECT_NEAR(none->x, m.PrintLeftMm + 4, 0.05f);
    EXPECT_FALSE(Contains(texts, " t =｛"));
    EXPECT_FALSE(Contains(texts, "この時の必要調節容量"));
    // A page opened for the pitch table but left without text would make the page count larger
    // than the page of the last text.
    const int pages = bench.canvas().pageCount();
    EXPECT_EQ(texts.back().page, pages);
    EXPECT_EQ(texts.back().text, "-" + std::to_string(pages) + "-") << "the last page is numbered";
}

TEST(InfiltrationPondPage, TwoRootsSplitOnPortraitPaper)
{
    testing::PageBench bench;
    Model& m = bench.model();
    Pond(m, kFormulaFormGeneral);
    // Pond's own equation has just one positive root, so two usable roots are written over the
    // results; choice 2 then has to pick X = 50 and print the sign stored for the second solution.
    m.KanbenRootX1 = 100, m.KanbenRootX2 = 50;
    m.KanbenSolutionX(1) = 100, m.KanbenSolutionX(2) = 50;
    m.KanbenValueChoice = 2;
    m.KanbenSignText(2) = "-";
    PrintInfiltrationPondVolume(bench.printer());
    const auto texts = Texts(bench);
    const Text* r0 = Find(texts, "２次方程式より、Viが最大となるtの値は、");
    const Text* both = Find(texts, "２値存在(X=100.000､50.000)するため、");
    const Text* chosen = Find(texts, "X=50.000を採用");
    ASSERT_TRUE(r0 && both && chosen);
    // Find compares only the beginning; the full comparison shows that the sentence ends here on
    // portrait paper and goes on in the next two lines.
    EXPECT_EQ(r0->text, "２次方程式より、Viが最大となるtの値は、");
    EXPECT_EQ(both->line, r0->line + 1);
    EXPECT_EQ(chosen->line, r0->line + 2);
    EXPECT_TRUE(Contains(texts, "-72.000-"));  // -B and the sign of the second solution
}

TEST(InfiltrationPondPage, ChangedTimeNamesTheTimeOfTheVolume)
{
    struct Case {
        double typed;
        const char* sentence;
    };
    // The typed 50 lies below the rain duration of 60 and the typed 200 above it, and the two
    // sides have different sentences.
    const Case cases[] = {
        {50, "  t=139.071であるが､降雨継続時間50.000を使用する。"},
        {200, "  60.000(降雨継続時間)<200.000であるが、t=200.000を採用する。"},
    };
    for (const Case& c : cases) {
        testing::PageBench bench;
        Model& m = bench.model();
        Pond(m, kFormulaFormGeneral);
        // the user typed a time: the tool computed the volume with it
        m.KanbenTimeBasis = 1;
        // The computed time must be saved before the next line overwrites it, because the page
        // still prints 139.071 as the result of the root formula.
        m.KanbenTimeBeforeChange(2) = m.KanbenSolutionT(1);
        m.KanbenSolutionT(1) = c.typed;
        PrintInfiltrationPondVolume(bench.printer());
        const auto texts = Texts(bench);
        EXPECT_TRUE(Contains(texts, c.sentence)) << c.typed;
        EXPECT_TRUE(Contains(texts, "   = 139.071")) << "the time as computed, t*";
        // The test does not set this field itself: printing has to carry the typed time into it.
        EXPECT_NEAR(m.KanbenTAdopted, c.typed, 1e-9);
        EXPECT_TRUE(Contains(texts, "×10.000 - 0.0100000×60×" + VbFormat(c.typed, "######0.000"))) << c.typed;
    }
}

TEST(InfiltrationPondPage, PitchTableFollowsOnANewPage)
{
    for (const int16_t print : {int16_t{1}, int16_t{2}}) {
        testing::PageBench bench;
        Model& m = bench.model();
        m.KanbenPitchPrint = print;
        m.KanbenPitch = 10;
        Pond(m, kFormulaFormNagano);
        // Runs after Pond so that the table's volumes belong to the inputs set there, and before
        // printing, which needs them.
        KanbenFillPitchVolumes(m);
        SizePageText(m, m.LinesPerPage);
        PrintInfiltrationPondVolume(bench.printer());
        const auto texts = Texts(bench);
        const Text* result = Find(texts, "Viが最大となるtiとViの値は､ti=");
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->page, 1);
        // The two sides are compared as truth values: more than one page exactly when the setting
        // is 1.
        EXPECT_EQ(bench.canvas().pageCount() > 1, print == 1) << print;
        EXPECT_EQ(texts.back().text, "-" + std::to_string(bench.canvas().pageCount()) + "-") << print;
    }
}

TEST(InfiltrationPondPage, HoursAddTheirFactors)
{
    testing::PageBench bench;
    Model& m = bench.model();
    Pond(m, kFormulaFormGeneral, 0.5, 2);
    PrintInfiltrationPondVolume(bench.printer());
    const auto texts = Texts(bench);
    // qo is per second, so ti in minutes takes one factor of 60 and ti in hours a second one.
    EXPECT_TRUE(Contains(texts, "Qi=1/360･f･ri･A･60･ti･60 ････････(2)"));
    EXPECT_TRUE(Contains(texts, "qi=qo･60･ti･60 ･･････････････････(3)"));
    EXPECT_TRUE(Contains(texts, "･A - qo･60･ti･60 ･････････(6)"));
    EXPECT_TRUE(Contains(texts, "Qi :ti時間における雨水流出量 (m"));
    EXPECT_TRUE(Contains(texts, "×60"));
}

TEST(InfiltrationPondPage, ALargestVolumeBeyondTheLongestDurationIsTakenThere)
{
    // a 81, b -0.841, n/m 2/5, A 30 ha, f 0.6, K 0.0002, a' 2000: the larger root lies at
    // 9,106,797.5 min; V(5760) = 3 x 81 x 5760 / (5760^0.4 - 0.841) - 0.24 x 5760 = 43,642.498 m3
    testing::PageBench bench;
    Model& m = bench.model();
    Pond(m, kFormulaFormGeneral, -0.841);
    m.KanbenA = 81, m.KanbenN = 2, m.KanbenM = 5, m.KanbenArea = 30, m.KanbenCoefF = 0.6f;
    m.KanbenInfilK = 0.0002f, m.KanbenInfilPondArea = 2000;
    // Taking the volume at the longest duration counts as a normal result and raises no message.
    // Here f A / 6 = 0.6 × 30 / 6 = 3 and 60 qo = 60 × 0.0002 × 2000 / 100 = 0.24, the factors in
    // the volume worked out above.
    ASSERT_TRUE(KanbenCalculate(m).messages().empty());
    PrintInfiltrationPondVolume(bench.printer());
    const auto texts = Texts(bench);
    const auto has = [&texts](const std::string& part) { return Contains(texts, part); };
    // the root formula still gives the root's own time, the sentence names the duration taken
    EXPECT_TRUE(has("= 9,106,79"));
    EXPECT_TRUE(has("は本方法で扱う降雨継続時間の上限5,760.000　分を超えるため、t=5,760.000　分を採用する。"));
    EXPECT_TRUE(has("5760.000"));
    EXPECT_TRUE(has("43,642.498"));
}

}  // namespace
}  // namespace kelvo::report
