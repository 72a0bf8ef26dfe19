// The formula lines on the page printer's fixture (a half-width character 100 twips, a 4 mm line
// 200 twips high), against positions worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/model/model.h"
#include "core/vb/utf8.h"
#include "report/print/formulatext.h"
#include "tests/report/print/pageprinter_fixture.h"

namespace kelvo::report {
namespace {

// ---- exponents

// The exponent n/m as a power prints it, as a factor, and the power of a base.
TEST(ExponentText, OneIsLeftOutADecimalPrintsAsTheDecimalAFractionAsNOverM)
{
    struct Case {
        double n, m;
        const char* exponent;
        const char* ratio;
        const char* power;  // of "ti"
    };
    const Case cases[] = {
        {1, 1, "", "1", "ti"},                   // t^1 is t
        {3, 3, "", "1", "ti"},                   // so is t^(3/3)
        {2, 3, "2/3", "2/3", "ti^^2/3"},         // a fraction of whole numbers stays n/m
        {4, 6, "4/6", "4/6", "ti^^4/6"},         // as entered, not reduced
        {4, 2, "2", "2", "ti^^2"},               // a whole quotient
        {0.8, 1, "0.8", "0.8", "ti^^0.8"},       // a decimal exponent as the decimal
        {0.8f, 1, "0.8", "0.8", "ti^^0.8"},      // a single's 0.8 too, not 0.800000011920929
        {0.75f, 1.5f, "0.5", "0.5", "ti^^0.5"},  // decimals over decimals: the decimal of n/m
        {1.5, 1.5, "", "1", "ti"},
        {1, 3, "1/3", "1/3", "ti^^1/3"},
        {2, 0, "2/0", "2/0", "ti^^2/0"},         // no division by zero: the entry as it stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.m));
        EXPECT_EQ(ExponentText(c.n, c.m), c.exponent);
        EXPECT_EQ(RatioText(c.n, c.m), c.ratio);
        EXPECT_EQ(PowerText("ti", c.n, c.m), c.power);
    }
    EXPECT_EQ(RaisedText("(ti + 40.000)", ""), "(ti + 40.000)");
    EXPECT_EQ(RaisedText("(ti + 40.000)", "3/4"), "(ti + 40.000)^^3/4");
}

// ---- formula lines (4 mm: h = 200 twips = 3.5273 mm, a half-width character 100 twips)

constexpr double kH = 200 / 56.7;
constexpr double kChar = 100 / 56.7;

TEST_F(PagePrinterTest, FormulaCentresAFractionAndChains)
{
    pp.prnFormula({.x = 30, .y = 100, .lead = "Q=", .numerator = "AB", .denominator = "CDEF**2"});
    // Lead 2 characters + 1 mm; the denominator is 7 characters less 2 blanks for "**2".
    const double xB = 30 + 2 * kChar + 1, len = 5 * kChar + 2;
    const auto s = shapes();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].coords[0] / 56.7, xB, 1e-3);
    EXPECT_NEAR(s[0].coords[2] / 56.7, xB + len, 1e-3);
    EXPECT_NEAR(s[0].coords[1] / 56.7, 100 - 0.55 * kH, 1e-3);
    const auto t = texts();
    EXPECT_EQ(t[1].text, "CDEF ");
    EXPECT_NEAR(t[1].x / 56.7, xB + (len - 5 * kChar) / 2, 1e-3);
    EXPECT_NEAR(BottomMm(t[1]), 100 + kH / 2 + kH / 6, 1e-3);  // lower by its exponent's rise
    EXPECT_EQ(t.back().text, "AB");
    EXPECT_NEAR(t.back().x / 56.7, xB + (len - 2 * kChar) / 2, 1e-3);
    EXPECT_NEAR(BottomMm(t.back()), 100 - kH / 2, 1e-3);
    EXPECT_NEAR(m.PrintPosX, xB + len + 1, 1e-3);

    const float next = m.PrintPosX;
    pp.prnFormula({.x = m.PrintPosX, .y = 100, .lead = "+", .numerator = "A", .denominator = "B"});
    EXPECT_NEAR(texts()[4].x / 56.7, next, 1e-3);
}

// A formula line's raised parts: each starts at most 0.5 mm after the end of the visible text
// before it (never over it), and none overlaps a text but the one it is raised from.
class RaisedParts : public PagePrinterTest {
protected:
    static constexpr double kRaisedPt = 10.0 * 2 / 3;  // the exponent font of a 4 mm piece
    struct Box {
        double left, top, right, bottom;
    };
    Box box(const TextOp& t) const
    {
        return {t.x, t.y, t.x + metrics.width(t.text, t.font), t.y + metrics.height(t.font)};
    }
    static bool Raised(const TextOp& t) { return std::abs(t.font.pt - kRaisedPt) < 1e-3; }
    static bool Blank(const std::u32string& s, std::size_t i) { return s[i] == U' ' || s[i] == U'\u3000'; }

    // Checks every raised part of the current page against its base text and all other texts.
    void check(const std::string& what)
    {
        const std::vector<TextOp> t = texts();
        int raised = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (!Raised(t[i])) continue;
            ++raised;
            std::size_t base = i;
            while (base > 0 && Raised(t[base])) --base;
            // the end of the longest prefix of the base ending in a visible character, up to the part
            const std::u32string chars = DecodeUtf8(t[base].text);
            double end = t[base].x;
            for (std::size_t n = 1; n <= chars.size(); ++n) {
                const double e = t[base].x + metrics.width(EncodeUtf8(chars.substr(0, n)), t[base].font);
                if (e > t[i].x + kTol) break;
                if (!Blank(chars, n - 1)) end = e;
            }
            const double gapMm = (t[i].x - end) / 56.7;
            EXPECT_GE(gapMm, 0) << what << ": \"" << t[i].text << "\" over \"" << t[base].text << "\"";
            EXPECT_LE(gapMm, 0.5) << what << ": \"" << t[i].text << "\" after \"" << t[base].text << "\"";
            const Box r = box(t[i]);
            for (std::size_t j = 0; j < t.size(); ++j) {
                if (j == i || j == base || t[j].text.find_first_not_of(' ') == std::string::npos) continue;
                const Box o = box(t[j]);
                const bool overlaps = r.left < o.right - kTol && o.left < r.right - kTol && r.top < o.bottom - kTol &&
                                      o.top < r.bottom - kTol;
                EXPECT_FALSE(overlaps) << what << ": \"" << t[i].text << "\" overlaps \"" << t[j].text << "\"";
            }
        }
        EXPECT_GT(raised, 0) << what;
    }
};

TEST_F(RaisedParts, FollowTheirTextAndKeepClearOfTheNumerator)
{
    struct Case {
        const char* numerator;
        const char* denominator;
    };
    // the intensity formulas of the simplified-method pages and their derivative, units, powers
    const Case fractions[] = {
        {"a", "ti^^n/m + b"},
        {"5000.000", "(ti^^1/1 +40.000)"},
        {"5000.000×｛(ti^^1/1 +40.000)-(1/1)×ti　^^1/1 ｝", "(ti^^1/1 +40.000)  **2 "},
        {"b-(n/m-1)･ti**n/m", "(ti**n/m +b)^^2"},
        {"Q", "m3/s"},
        {"1", "H1**0.5 - H2**0.5"},
        {"x**2", "(t1 + b1)^^n1/m1"},
    };
    for (const Case& c : fractions) {
        canvas.startDoc(DocSetup{});
        pp.prnFormula({.x = 30, .y = 100, .lead = "dy=", .numerator = c.numerator, .denominator = c.denominator});
        check(std::string(c.numerator) + " / " + c.denominator);
    }

    canvas.startDoc(DocSetup{});
    pp.prnFormula2({.x = 30, .y = 100, .lead = "Q=", .n1 = "a", .n2 = "ti^^n/m + b", .d1 = "1", .d2 = "m3"});
    check("compound fraction");
    canvas.startDoc(DocSetup{});
    pp.prnFormulaFit({.x = 30, .y = 100, .lead = "B=", .upper = "Ao", .lower = "(ti + b)^^n/m", .rootForm = 2});
    check("root over a fraction");
    canvas.startDoc(DocSetup{});
    std::string b = "(";
    pp.prnFormulaMulti({.x = 30, .y = 100, .lead = "ri=", .b = b, .r = "ti", .a = " + b)^^n/m", .o1 = "a",
                        .o2 = "ti**2", .rowOrder = 2});
    check("two-row formula");
}

TEST_F(PagePrinterTest, ExponentCorrectionCountsThreeRunsOfEachKind)
{
    // Runs of 1-2, 3-8 and 9-14 characters count 0, 2 and 4 blanks; a fourth run is not counted.
    struct Case {
        const char* den;
        int blanks;
    } cases[] = {{"AAAAAAAAAAAAAAA^^", 0}, {"AAAAAAAAAAAAAAA^^2", 2}, {"AAAAAAAAAAAAAAA^^123456", 2},
                 {"AAAAAAAAAAAAAAA^^1234567", 4}, {"(ti**n/m +b)^^2", 4},
                 {"A**2 B**2 C**2 D**2 EEEEEEEEEE", 6}};
    for (const Case& c : cases) {
        canvas.startDoc(DocSetup{});
        pp.prnFormula({.x = 30, .y = 100, .numerator = "A", .denominator = c.den});
        const double raw = std::string(c.den).size();
        EXPECT_NEAR(m.PrintPosX, 30 + 1 + (raw - c.blanks) * kChar + 2 + 1, 1e-3) << c.den;
    }
}

TEST_F(PagePrinterTest, CompoundFractionRows)
{
    pp.prnFormula2({.x = 30, .y = 100, .lead = "rc=", .n1 = "Q", .d1 = "1", .d2 = "360", .dr = "×C"});
    const auto t = texts();
    // N1 alone stands on Y; the denominator's inner fraction: D1 at Y + 1.4 h, D2 at Y + 2.4 h.
    auto find = [&](const std::string& s) {
        for (const auto& x : t)
            if (x.text == s) return x;
        ADD_FAILURE() << s;
        return TextOp{};
    };
    EXPECT_NEAR(BottomMm(find("rc=")), 100 + 0.7 * kH, 1e-3);
    EXPECT_NEAR(BottomMm(find("Q")), 100, 1e-3);
    EXPECT_NEAR(BottomMm(find("1")), 100 + 1.4 * kH, 1e-3);
    EXPECT_NEAR(BottomMm(find("360")), 100 + 2.4 * kH, 1e-3);
    EXPECT_NEAR(BottomMm(find("×C")), 100 + 1.8 * kH, 1e-3);
    // Bottom row: 0 + (3 chars + 1) + 3 chars + 1 is the longer; the main bar one more.
    const double xB = 30 + 3 * kChar + 1, mainLen = 3 * kChar + 1 + 3 * kChar + 1 + 1;
    EXPECT_NEAR(m.PrintPosX, xB + mainLen + 1, 1e-3);
    EXPECT_NEAR(m.PrintPosY, 100 + 0.7 * kH, 1e-3);
}

TEST_F(PagePrinterTest, RootOverATextAndOverAFraction)
{
    const double tw = 10 / 567.0;
    pp.prnFormulaFit({.x = 30, .y = 100, .lead = "Q=", .upper = "2gh"});
    const double xB = 30 + 2 * kChar + 1;
    auto s = shapes();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(s[0].coords[0] / 56.7, xB - 1, 1e-3);                       // the tick
    EXPECT_NEAR(s[0].coords[1] / 56.7, 100 - 5 * kH / 6, 1e-3);
    EXPECT_NEAR(s[3].coords[2] / 56.7, xB + 3 * kChar + 3.6455, 1e-3);      // the overbar's end
    EXPECT_NEAR(s[3].coords[1] / 56.7, 100 - 5 * kH / 6 + 180 * tw - 250 * tw, 1e-3);
    EXPECT_NEAR(s[0].penWidth, 2 * 5.67, 1e-3);
    EXPECT_NEAR(texts()[1].x / 56.7, xB + 2, 1e-3);
    EXPECT_NEAR(m.PrintPosX, xB + 3 * kChar + 4.6455, 1e-3);

    canvas.startDoc(DocSetup{});
    pp.prnFormulaFit({.x = 30, .y = 100, .lead = "B=", .upper = "Ao", .lower = "beta", .rootForm = 2});
    s = shapes();
    ASSERT_EQ(s.size(), 5u);
    const double barLen = 4 * kChar + 2;
    EXPECT_NEAR(s[4].coords[0] / 56.7, xB, 1e-3);  // the fraction bar
    EXPECT_NEAR(s[4].coords[2] / 56.7, xB + barLen, 1e-3);
    EXPECT_NEAR(s[3].coords[0] / 56.7, xB + 0.1455, 1e-3);  // the overbar, as long as the bar
    EXPECT_NEAR((s[3].coords[2] - s[3].coords[0]) / 56.7, barLen, 1e-3);
}

TEST_F(PagePrinterTest, MultiRowFormulaRootAndContinuation)
{
    const double tw = 10 / 567.0;
    std::string b;
    pp.prnFormulaMulti(
        {.x = 30, .y = 100, .lead = "ri=", .b = b, .r = "ti", .i = "x", .a = "+b", .o1 = "a", .rootSize = 2});
    EXPECT_EQ(b, " ");
    const auto s = shapes();
    // The root starts one blank right of xA and rises 210 twips as a text follows it.
    const double xA = 30 + 3 * kChar + 1;
    EXPECT_NEAR(s[0].coords[0] / 56.7, xA + kChar, 1e-3);
    const double y0 = 100 - kH / 2 - kH / 3;
    EXPECT_NEAR(s[2].coords[3] / 56.7, y0 - 20 * tw + 200 * tw - 210 * tw, 1e-3);
    // "+b" after the width of i and F although neither is printed; b (a blank) left out.
    const auto t = texts();
    auto find = [&](const std::string& str) {
        for (const auto& x : t)
            if (x.text == str) return x;
        ADD_FAILURE() << str;
        return TextOp{};
    };
    EXPECT_NEAR(find("+b").x / 56.7, xA + 2 * kChar + 1 * kChar + 7 + 1, 1e-3);
    for (const auto& x : t) EXPECT_NE(x.text, "x");
    // The main bar reaches 1 mm past the end of "+b" (the row's last text), and the line's next
    // piece starts 1 mm past the bar; the other side alone, centred on the bar, 5 mm below Y.
    const double plusEnd = xA + 2 * kChar + 1 * kChar + 7 + 1 + 2 * kChar;
    const double rowWidth = plusEnd + 1 - xA;
    ASSERT_GE(s.size(), 4u);
    EXPECT_NEAR(s.back().coords[2] / 56.7, xA + rowWidth, 1e-3);
    EXPECT_NEAR(find("a").x / 56.7, xA + (rowWidth - kChar) / 2, 1e-3);
    EXPECT_NEAR(BottomMm(find("a")), 105, 1e-3);
    EXPECT_NEAR(m.PrintPosX, xA + rowWidth + 1, 1e-3);
    EXPECT_NEAR(m.PrintPosY, 100 - 0.09 * kH, 1e-3);

    // Row order 2, root size 1, a text after the root: the continuation stands on the lead line.
    std::string b2 = "(";
    pp.prnFormulaMulti({.x = 30, .y = 100, .lead = "ri=", .b = b2, .r = "ti", .a = "+b)", .o1 = "a", .rowOrder = 2});
    EXPECT_NEAR(m.PrintPosY, 100 + 0.7 * kH, 1e-3);
}

}  // namespace
}  // namespace kelvo::report
