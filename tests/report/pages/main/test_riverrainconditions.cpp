// The river basin's rainfall block "(河川用)": the single pond (no labels, whatever its mark), the
// listing of the final pond of a network (entered levels left out, the pond's own rainfall read
// "池用と同じ", an upstream pond with the final pond's formula left out of ③), the formulas printed
// for each combination of count, junction and merge, the probable rainfalls, the range lines by
// orientation, the hours unit compared in minutes with R24 at 24 hours, and the approved recording.
#include "report/pages/main/riverrainconditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::PrintRainConditions;

// The river rainfall of pond (s, p): its own central rainfall of `hours`, formula 1 (and the
// adopted one) 3000 / (ti + 30) in minutes.
void RiverRain(Model& m, int s, int p, int16_t mark, float hours = 24)
{
    m.PondRiverMark(s, p) = mark;
    m.RiverHyetoShape(s, p) = kHyetoShapeCentral;
    m.RiverRainHours(s, p) = hours;
    m.RiverDurationMode(s, p) = kDurationMode24h;
    m.RiverTiUnit(s, p) = kTiUnitMinutes;
    m.RiverTiUnitFactor(s, p) = 1;
    m.RiverTiUnitText(s, p) = "分";
    m.RiverFormulaCount(s, p) = 1;
    m.RiverFormulaJunction(s, p) = 60;
    m.RiverFormulaMerge(s, p) = kFormulaMergeSideBySide;
    m.RiverFormulaA1(s, p) = m.RiverFormulaA3(s, p) = 3000;
    m.RiverFormulaB1(s, p) = m.RiverFormulaB3(s, p) = 30;
    m.RiverFormulaN1(s, p) = m.RiverFormulaN3(s, p) = 1;
    m.RiverFormulaM1(s, p) = m.RiverFormulaM3(s, p) = 1;
    m.RiverFormulaA2(s, p) = 2000;
    m.RiverFormulaB2(s, p) = 10;
    m.RiverFormulaN2(s, p) = 1;
    m.RiverFormulaM2(s, p) = 2;
    m.RiverReturnPeriod(s, p) = 30;
    m.RiverRain48(s, p) = 150;
    m.RiverRain72(s, p) = 180;
    m.RiverRainLong(s, p) = 200;
}

// The block's plain lines (texts at the left margin), in order.
std::vector<std::string> Lines(const PageBench& bench)
{
    std::vector<std::string> out;
    const int pages = const_cast<PageBench&>(bench).canvas().pageCount();
    for (int page = 1; page <= pages; ++page)
        for (const PageText& t : TextsOf(bench, page))
            if (std::abs(t.x - 25) < 0.01 && t.text.rfind("-", 0) != 0) out.push_back(t.text);
    return out;
}

// The lines from the one starting with `from` up to (not including) the one starting with `to`.
std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& from, const std::string& to)
{
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : lines) {
        if (l.rfind(from, 0) == 0) in = true;
        else if (in && l.rfind(to, 0) == 0) break;
        if (in) out.push_back(l);
    }
    return out;
}

TEST(PrintRainConditions, SinglePondWithoutLabels)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    RiverRain(m, 1, 1, kRiverMarkNone);
    m.PrintLineNo = 3;
    PrintRainConditions(bench.printer());
    EXPECT_EQ(Lines(bench), (std::vector<std::string>{"    (河川用)", "      ①降雨波形       池用と同じ",
                                                      "      ②降雨継続時間       池用と同じ", "      ③降雨強度式",
                                                      "         ○池用と同じ", "      ④流入公式　　池用と同じ"}));
    EXPECT_EQ(m.CurStage, 1);
}

// The final pond of a network lists every pond of stages 1..2 but the entered level's; a pond
// whose river rainfall is the pond's reads "池用と同じ"; an upstream pond whose adopted formula is
// the final pond's has no entry in ③.
TEST(PrintRainConditions, ListingOfTheFinalPond)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {4, 1});
    RiverRain(m, 1, 1, kRiverMarkNone);
    m.RiverFormulaA3(1, 1) = 2000;  // (a pond's copy of its own rainfall's formula)
    RiverRain(m, 1, 2, kRiverMarkEntered);
    RiverRain(m, 1, 3, kRiverMarkOwnRain, 48);
    m.RiverHyetoShape(1, 3) = kHyetoShapeIshiguro;
    m.RiverPeakPosition(1, 3) = 0.4f;
    m.RiverFormulaA3(1, 3) = 2500;
    RiverRain(m, 1, 4, kRiverMarkOwnRain);  // the final pond's formula
    RiverRain(m, 2, 1, kRiverMarkOwnRain);
    m.PrintLineNo = 3;
    PrintRainConditions(bench.printer());
    const std::vector<std::string> lines = Lines(bench);
    EXPECT_EQ(Between(lines, "      ①", "      ②"),
              (std::vector<std::string>{"      ①降雨波形        1段目① 　　　   池用と同じ",
                                        "                        1段目③ 　　　   石黒型{ピークの位置(0～1)=0.40}",
                                        "                        1段目④ 　　　   中央集中型",
                                        "                        2段目①(最終池)  中央集中型"}));
    EXPECT_EQ(Between(lines, "      ②", "      ③"),
              (std::vector<std::string>{"      ②降雨継続時間    1段目① 　　　   池用と同じ",
                                        "                        1段目③ 　　　   TK=48(時間)[2880(分)]",
                                        "                        1段目④ 　　　   TK=24(時間)[1440(分)]",
                                        "                        2段目①(最終池)  TK=24(時間)[1440(分)]"}));
    std::vector<std::string> labels;
    for (const std::string& l : Between(lines, "      ③", "      ④"))
        if (l.rfind("        ", 0) == 0 && l.find("段目") != std::string::npos) labels.push_back(l);
    EXPECT_EQ(labels, (std::vector<std::string>{"         1段目①", "         1段目③", "         2段目①(最終池)"}));
    // (the labels are the stage as "#0": one blank before a one-digit stage)
    EXPECT_NE(std::find(lines.begin(), lines.end(), "         ○池用と同じ"), lines.end());
    EXPECT_EQ(m.CurStage, 2);
    EXPECT_EQ(m.CurPond, 1);
}

// A listing whose last pond's root formula has no probable rainfalls after it (a rain under 48
// hours, or its own duration) and no line below it: its denominator's line stays its own, "④流入公式" below it, clear
// of the formula, whatever the count of formulas and the paper.
TEST(PrintRainConditions, TheInflowFormulaLineClearOfTheLastFormula)
{
    for (const bool landscape : {false, true})
        for (const int16_t count : {1, 2})
            for (const int16_t mode : {kDurationMode24h, kDurationModeOwn}) {
            SCOPED_TRACE(std::string(landscape ? "landscape" : "portrait") + ", formulas " + std::to_string(count) +
                         ", duration mode " + std::to_string(mode));
            PageBench bench({.landscape = landscape});
            Model& m = bench.model();
            SetUpNetwork(m, {2, 1});
            RiverRain(m, 1, 1, kRiverMarkOwnRain);
            m.RiverFormulaA3(1, 1) = 2000;
            RiverRain(m, 1, 2, kRiverMarkNone);
            RiverRain(m, 2, 1, kRiverMarkOwnRain);
            m.RiverDurationMode(2, 1) = mode;
            m.RiverRainHours(2, 1) = 12;  // under 48 hours: no probable rainfalls printed
            m.FormulaForm = kFormulaFormKinki;  // a/(√ti+b)^x: its lead stands on the denominator's row
            m.RiverFormulaN3(2, 1) = 3;
            m.RiverFormulaM3(2, 1) = 5;
            m.RiverFormulaCount(2, 1) = count;
            m.PrintLineNo = 3;
            PrintRainConditions(bench.printer());
            EXPECT_TRUE(Between(Lines(bench), "      ④", "").size() == 1);
            for (const char* check : {"overlap", "outside"})
                for (const std::string& f : layoutcheck::RunCheck(check, bench.canvas().document())) ADD_FAILURE() << f;
        }
}

// The block started anywhere near the page's foot: a formula and its range line go on to the next
// page together, none stands past the page's last line.
TEST(PrintRainConditions, AFormulaNearTheFootGoesOnToTheNextPage)
{
    for (const bool landscape : {false, true}) {
        PageBench probe({.landscape = landscape});
        const int lines = probe.model().LinesPerPage;
        for (int start = lines - 12; start <= lines; ++start) {
            SCOPED_TRACE(std::string(landscape ? "landscape" : "portrait") + ", from line " + std::to_string(start));
            PageBench bench({.landscape = landscape});
            Model& m = bench.model();
            SetUpNetwork(m, {1});
            RiverRain(m, 1, 1, kRiverMarkOwnRain, 12);
            m.RiverDurationMode(1, 1) = kDurationModeOwn;
            m.PrintLineNo = start;
            PrintRainConditions(bench.printer());
            // the bench's lines: line k stands kLineMm x k below kTopMm; a denominator reaches below its line
            constexpr double kTopMm = 25, kLineMm = 5, kDenominatorMm = 2;
            for (int pg = 1; pg <= bench.canvas().pageCount(); ++pg)
                for (const PageText& t : TextsOf(bench, pg)) {
                    if (t.text == "-" + std::to_string(pg) + "-") continue;  // the page number, in the foot
                    EXPECT_LE(t.bottom, kTopMm + kLineMm * lines + kDenominatorMm) << t.text << " p." << pg;
                }
            for (const std::string& f : layoutcheck::RunCheck("outside", bench.canvas().document())) ADD_FAILURE() << f;
        }
    }
}

// The formulas of ③ by count, junction and merge: their names (ranged or labelled), the range
// lines and the explanation before the adopted formula (landscape: range and formula on one line).
TEST(PrintRainConditions, FormulasByCase)
{
    const struct {
        const char* what;
        int16_t count, junction, merge;
        std::vector<std::string> lines;  // the lines of ③ after its heading that start with 9 or 11 blanks
    } cases[] = {
        {"one formula", 1, 60, kFormulaMergeSideBySide,
         {"         ○降雨継続時間    0≦ti(分)≦1440のとき ri＝"}},
        {"simple mean", 2, kFormulaJunctionMean, kFormulaMergeSideBySide,
         {"         ○降雨強度式1  ri＝", "         ○降雨強度式2  ri＝",
          "           tiに対応する上記２式の単純平均値を降雨強度として使用する。"}},
        {"side by side", 2, 60, kFormulaMergeSideBySide,
         {"         ○降雨継続時間    0≦ti(分)≦  60のとき ri＝", "         ○降雨継続時間   60＜ti(分)≦1440のとき ri＝"}},
        {"merged at the duration", 2, 1440, kFormulaMergeLeastSquares,
         {"         ○降雨強度式1  ri＝", "         ○降雨強度式2  ri＝",
          "           上記二式から降雨継続時間とそれに対応する２式の降雨強度平均値をプロットし",
          "           その関係を最小二乗法を使って君島型の降雨強度式に近似させた。", "           以降、次式を使用する。",
          "         ○降雨継続時間    0≦ti(分)≦1440のとき ri＝"}},
        {"merged before the duration", 2, 60, kFormulaMergeLeastSquares,
         {"         ○降雨継続時間    0≦ti(分)≦  60のとき ri＝", "         ○降雨継続時間   60＜ti(分)≦1440のとき ri＝",
          "           上記二式から降雨継続時間とそれに対応する式の降雨強度の値をプロットし",
          "           その関係を最小二乗法を使って君島型の降雨強度式に近似させた。", "           以降、次式を使用する。",
          "         ○降雨継続時間    0≦ti(分)≦1440のとき ri＝"}},
    };
    for (const auto& c : cases) {
        PageBench bench({.landscape = true});
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        RiverRain(m, 1, 1, kRiverMarkOwnRain);
        m.RiverFormulaCount(1, 1) = c.count;
        m.RiverFormulaJunction(1, 1) = c.junction;
        m.RiverFormulaMerge(1, 1) = c.merge;
        PrintRainConditions(bench.printer());
        std::vector<std::string> got;
        for (const std::string& l : Between(Lines(bench), "      ③", "      ④"))
            if (l.rfind("         ○", 0) == 0 || l.rfind("           ", 0) == 0) got.push_back(l);
        EXPECT_EQ(got, c.lines) << c.what;
    }
}

// Portrait: the range alone on its line and the formula two lines below (clear of it), 28 blanks in.
TEST(PrintRainConditions, PortraitRangeLine)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    RiverRain(m, 1, 1, kRiverMarkOwnRain);
    m.PrintLineNo = 3;
    PrintRainConditions(bench.printer());
    const PageText range = FindText(bench, "         ○降雨継続時間    0≦ti(分)≦1440のとき");
    EXPECT_EQ(range.text, "         ○降雨継続時間    0≦ti(分)≦1440のとき");
    const PageText name = FindText(bench, std::string(28, ' ') + " ri＝");
    EXPECT_NEAR(name.bottom, range.bottom + 10, 0.01);
    EXPECT_FALSE(FindText(bench, "(確率年 1/30)").text.empty());
}

// Probable rainfalls: 96 hours with the 24-hour range prints R24 (formula 1 at 1440 minutes:
// Int(3000 / (1440 + 30) × 24 + 0.5) = 49),
// R48, R72 and R96 and a blank line; the own-duration range prints none.
TEST(PrintRainConditions, ProbableRainfalls)
{
    const struct {
        float hours;
        int16_t mode;
        std::vector<std::string> lines;
    } cases[] = {
        {96, kDurationMode24h,
         {"         　◇24時間雨量　　 R24=  49.000(mm)", "         　◇48時間雨量　　 R48= 150.000(mm)",
          "         　◇72時間雨量　　 R72= 180.000(mm)", "         　◇96時間雨量　　 R96= 200.000(mm)"}},
        {48, kDurationMode24h, {"         　◇24時間雨量　　 R24=  49.000(mm)", "         　◇48時間雨量　　 R48= 150.000(mm)"}},
        {24, kDurationMode24h, {}},
        {96, kDurationModeOwn, {}},
    };
    for (const auto& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        RiverRain(m, 1, 1, kRiverMarkOwnRain, c.hours);
        m.RiverDurationMode(1, 1) = c.mode;
        PrintRainConditions(bench.printer());
        std::vector<std::string> got;
        for (const std::string& l : Lines(bench))
            if (l.find("◇") != std::string::npos) got.push_back(l);
        EXPECT_EQ(got, c.lines) << c.hours;
    }
}

// ti in hours: the junction (minutes) is compared with the duration in minutes, so a junction of
// 1440 minutes meets a 24-hour range (the formulas are labelled); R24 is formula 1 at 24 hours.
TEST(PrintRainConditions, HoursUnitComparedInMinutes)
{
    PageBench bench({.landscape = true});
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    RiverRain(m, 1, 1, kRiverMarkOwnRain, 48);
    m.RiverTiUnit(1, 1) = 2;
    m.RiverTiUnitFactor(1, 1) = 60;
    m.RiverTiUnitText(1, 1) = "時間";
    m.RiverFormulaCount(1, 1) = 2;
    m.RiverFormulaJunction(1, 1) = 1440;
    m.RiverFormulaMerge(1, 1) = kFormulaMergeLeastSquares;
    m.RiverFormulaA1(1, 1) = 100;
    m.RiverFormulaB1(1, 1) = 0;
    PrintRainConditions(bench.printer());
    const std::vector<std::string> lines = Lines(bench);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "         ○降雨強度式1  ri＝"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "           上記二式から降雨継続時間とそれに対応する２式の降雨強度平均値をプロットし"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "         ○降雨継続時間    0≦ti(時間)≦ 24.000のとき ri＝"),
              lines.end());
    // 100 / 24 × 24 = 100 mm (at 1440 it would be 2)
    EXPECT_NE(std::find(lines.begin(), lines.end(), "         　◇24時間雨量　　 R24= 100.000(mm)"), lines.end());
}

TEST(PrintRainConditions, ApprovedListing)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {2, 1});
    RiverRain(m, 1, 1, kRiverMarkPondRain);
    RiverRain(m, 1, 2, kRiverMarkOwnRain, 96);
    m.RiverFormulaA3(1, 2) = 2800;
    RiverRain(m, 2, 1, kRiverMarkOwnRain);
    m.RiverFormulaCount(2, 1) = 2;
    m.RiverFormulaMerge(2, 1) = kFormulaMergeLeastSquares;
    m.PrintLineNo = 3;
    PrintRainConditions(bench.printer());
    EXPECT_EQ(bench.approve("riverrainconditions_network"), "");
}

}  // namespace
}  // namespace kelvo::testing
