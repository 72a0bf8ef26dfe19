// The intensity-formula tools' reports: the composition of two formulas and the minute/hour
// conversion, from the tools' worked examples (their procedure lines with the user's values, the
// formula cells, the adopted trial, tables that run over several pages with every page numbered),
// and the single sentence a report prints when its inputs admit no formula.
#include "report/pages/intensityformula/intensityreports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/calc/intensitytools.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "report/print/printdispatch.h"
#include "report/pages/reportpages.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::PrintIntensityMerge;
using report::PrintIntensityUnitConversion;

constexpr double kMmTol = 0.05;
constexpr int kMergeTableMargin = 5;  // lines the duration table leaves free at a page's foot

// The composition tool's worked example: formula 1 = 1000 / (t^(3/4) + 10) up to 180 minutes,
// formula 2 = 2000 / (t^(4/5) + 20) above, TK 1440 min, pitch 5 min (289 sampled durations).
void MergeExample(Model& m, int16_t method)
{
    m.PrintJobKind = kPrintJobIntensityTools;
    m.PrintJobSubKind = 1;
    m.FormulaBFormat = "####0.000";
    m.CoefBRoundFactor = 1000;
    m.SynthMethod = method;
    m.IntensityUnitConvert = 1;
    m.SynthTimeUnitText = "分　";
    m.IntensityToolMaxDuration = 1440;
    m.IntensityToolSplitDuration = 180;
    m.IntensityToolPitch = 5;
    m.IntensityToolA1 = 1000, m.IntensityToolB1 = 10, m.IntensityToolN1 = 3, m.IntensityToolM1 = 4;
    m.IntensityToolA2 = 2000, m.IntensityToolB2 = 20, m.IntensityToolN2 = 4, m.IntensityToolM2 = 5;
}

// The conversion tool's worked example: 5000 / (t^(3/4) + 40) with t in minutes, to hours.
void ConvExample(Model& m, int16_t direction, double pitch, double tk)
{
    m.PrintJobKind = kPrintJobIntensityTools;
    m.PrintJobSubKind = 2;
    m.FormulaBFormat = "####0.000";
    m.CoefBRoundFactor = 1000;
    m.IntensityUnitConvert = direction;
    const bool toHours = direction == kConvMinutesToHours;
    m.ConvSrcUnitText = toHours ? "分　" : "時間";
    m.ConvDstUnitText = toHours ? "時間" : "分　";
    m.ConvSrcUnitLabel = toHours ? "　分単位" : "時間単位";
    m.IntensityToolPitch = pitch;
    m.IntensityToolMaxDuration = tk;
    m.IntensityToolA = 5000, m.IntensityToolB = 40, m.IntensityToolN = 3, m.IntensityToolM = 4;
}

int Pages(PageBench& bench) { return bench.canvas().pageCount(); }

// Every text of every page joined in the order printed (a wrapped line joins up again).
std::string AllTexts(PageBench& bench)
{
    std::string out;
    for (int p = 1; p <= Pages(bench); ++p)
        for (const PageText& t : TextsOf(bench, p)) out += t.text;
    return out;
}

std::string OneLine(const std::string& text)
{
    std::string out;
    for (char ch : text)
        if (ch != '\r' && ch != '\n') out += ch;
    return out;
}

bool HasText(PageBench& bench, const std::string& text, int page)
{
    for (const PageText& t : TextsOf(bench, page))
        if (t.text == text) return true;
    return false;
}

TEST(IntensityMergeReport, WorkedSplitExampleAsRecorded)
{
    PageBench bench;
    MergeExample(bench.model(), kSynthMethodSplit);
    bench.model().IntensityToolMaxDuration = 120;  // 25 rows: the recording stays short
    bench.model().IntensityToolSplitDuration = 30;
    PrintIntensityMerge(bench.printer());
    EXPECT_EQ(bench.approve("intensitymerge_split"), "");
}

TEST(IntensityMergeReport, ProcedureLinesCarryTheUsersValuesByMethod)
{
    struct Case {
        int16_t method;
        std::vector<std::string> texts;  // texts that must be printed
        bool underlineNote;
    };
    const Case cases[] = {
        {kSynthMethodSplit,
         {"    （１）降雨強度式１による降雨強度を降雨継続時間0.00000≦t分　≦180.00000において",
          "    （２）降雨強度式２による降雨強度を降雨継続時間180.00000≦t分　≦1440.00000において",
          "  ２．計算結果(数値のｱﾝﾀﾞｰﾗｲﾝは、採用値)"},
         true},
        {kSynthMethodAverage,
         {"    （１）降雨強度式１による降雨強度を降雨継続時間0≦t分　≦ 1440.00000において    5.00000分　",
          "    （３）①及び②の降雨継続時間ごとの降雨強度の平均値を求め", "  ２．計算結果"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        PageBench bench;
        MergeExample(bench.model(), c.method);
        PrintIntensityMerge(bench.printer());
        const std::string all = AllTexts(bench);
        for (const std::string& t : c.texts) EXPECT_NE(all.find(t), std::string::npos) << t;
        EXPECT_EQ(all.find("(数値のｱﾝﾀﾞｰﾗｲﾝは、採用値)") != std::string::npos, c.underlineNote);
        const PageText title = FindText(bench, "２つの降雨強度式の合成");
        EXPECT_NEAR(title.height, 5.0, kMmTol);
        EXPECT_NEAR(title.bottom, bench.model().PrintTopMm, kMmTol);
    }
}

// The formula cells: a over t^e ± |b| with the numerator centred in 18 columns; the adopted trial's
// row of the trial table carries "◎" and the others a full-width blank.
TEST(IntensityMergeReport, FormulaCellsAndTheAdoptedTrial)
{
    PageBench bench;
    Model& m = bench.model();
    MergeExample(m, kSynthMethodSplit);
    m.IntensityToolA1 = 3000, m.IntensityToolB1 = -20.5;
    PrintIntensityMerge(bench.printer());
    EXPECT_TRUE(HasText(bench, "     3000.000     ", 1));   // five blanks either side
    const std::string all = AllTexts(bench);
    EXPECT_NE(all.find("-20.500"), std::string::npos);
    EXPECT_NE(all.find("+20.000"), std::string::npos);  // formula 2's b written with "+"
    int adopted = 0, others = 0;
    for (int p = 1; p <= Pages(bench); ++p)
        for (const PageText& t : TextsOf(bench, p)) {
            adopted += t.text == "◎";
            others += t.text == "　";
        }
    EXPECT_EQ(adopted, 1);
    EXPECT_EQ(others, 9);
}

// With the split method the intensity the composition uses is underlined: formula 1 up to and at
// the hand-over duration (30 min here, a sampled duration), formula 2 above it; the average
// method underlines nothing in the duration table. A numerator wider than its column gets no blanks.
TEST(IntensityMergeReport, UnderlinesTheIntensityUsedAndWideNumerators)
{
    struct Case {
        int16_t method;
        std::vector<std::pair<std::string, bool>> cells;  // value text, underlined
    };
    const Case cases[] = {
        {kSynthMethodSplit, {{"    43.824", true}, {"    56.826", false}, {"    41.001", false}, {"    53.779", true}}},
        {kSynthMethodAverage, {{"    43.824", false}, {"    56.826", false}, {"    41.001", false}, {"    53.779", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        PageBench bench;
        MergeExample(bench.model(), c.method);
        bench.model().IntensityToolMaxDuration = 60;
        bench.model().IntensityToolSplitDuration = 30;
        PrintIntensityMerge(bench.printer());
        for (const auto& [text, underlined] : c.cells) {
            SCOPED_TRACE(text);
            int found = 0;
            for (const auto& op : bench.canvas().document().pages.at(0))
                if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text == text) {
                    ++found;
                    EXPECT_EQ(t->font.underline, underlined);
                }
            EXPECT_EQ(found, 1);
        }
    }
    PageBench bench;
    MergeExample(bench.model(), kSynthMethodSplit);
    bench.model().IntensityToolA2 = 1e15;  // "1000000000000000.000": 20 characters in a column of 18
    PrintIntensityMerge(bench.printer());
    EXPECT_TRUE(HasText(bench, "1000000000000000.000", 1));
}

// 289 rows run over several pages: every page is numbered, every continuation page starts with
// the table's heading at its top line, and the details follow the table, never over it.
TEST(IntensityMergeReport, LongSeriesRunsOverNumberedPages)
{
    PageBench bench;
    MergeExample(bench.model(), kSynthMethodSplit);
    PrintIntensityMerge(bench.printer());
    const Model& m = bench.model();
    ASSERT_GE(Pages(bench), 3);
    EXPECT_EQ(static_cast<int>(m.PageCounter), Pages(bench));
    for (int p = 1; p <= Pages(bench); ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(HasText(bench, "-" + std::to_string(p) + "-", p));
    }
    for (int p = 2; p <= Pages(bench); ++p) {
        const PageText heading = FindText(bench, "    継続時間     ", p);
        if (heading.text.empty()) continue;  // the trial-intensity pages
        EXPECT_LT(heading.bottom, m.PrintTopMm + 5.0 + kMmTol) << p;
    }
    // "３．計算結果の詳細" below the last row of the duration table
    for (int p = 1; p <= Pages(bench); ++p) {
        const PageText detail = FindText(bench, "  ３．計算結果の詳細", p);
        if (detail.text.empty()) continue;
        const PageText last = FindText(bench, " 1445.00000", p);
        if (!last.text.empty()) {
            EXPECT_GT(detail.bottom, last.bottom);
        }
    }
}

// The duration rows each page holds (texts "####0.00000" in the duration table's column, left of
// its second column).
int DurationRows(PageBench& bench, int page)
{
    const PageText second = FindText(bench, " 降雨強度式（１） ", page);
    int rows = 0;
    for (const PageText& t : TextsOf(bench, page)) {
        const auto dot = t.text.find('.');
        rows += !second.text.empty() && t.x < second.x && dot != std::string::npos && t.text.size() - dot == 6;
    }
    return rows;
}

// A page that the duration table continues on holds as many rows as its room, the second page
// as many as the third: its rows are counted from its own top, not from where the first page's
// rows began.
TEST(IntensityMergeReport, EveryContinuationPageHoldsAFullPageOfRows)
{
    PageBench bench;
    MergeExample(bench.model(), kSynthMethodSplit);
    PrintIntensityMerge(bench.printer());
    ASSERT_GE(Pages(bench), 4);
    const int full = bench.model().LinesPerPage - kMergeTableMargin;
    EXPECT_EQ(DurationRows(bench, 2), full);
    EXPECT_EQ(DurationRows(bench, 3), full);
    EXPECT_LT(DurationRows(bench, 1), full);  // under the procedure
}

// The trial-intensity table prints at the page's text size on either paper: in bands of the trials
// that fit the printable width, each trial's column once, the durations and the original
// intensities standing at the left of every band.
TEST(IntensityReports, TrialIntensitiesPrintAtTheTextSizeInBandsThatFitThePage)
{
    for (bool landscape : {false, true})
        for (int sub : {1, 2}) {
            SCOPED_TRACE(std::string(landscape ? "landscape " : "portrait ") + (sub == 1 ? "merge" : "conversion"));
            PageBench bench({.landscape = landscape});
            Model& m = bench.model();
            if (sub == 1) {
                MergeExample(m, kSynthMethodSplit);
                m.IntensityToolMaxDuration = 120, m.IntensityToolSplitDuration = 30;
                PrintIntensityMerge(bench.printer());
            } else {
                ConvExample(m, kConvMinutesToHours, 5, 120);
                PrintIntensityUnitConversion(bench.printer());
            }
            // the trials of each band's heading row (a band split over pages repeats its heading)
            std::map<std::pair<int, long>, std::vector<std::string>> bands;
            for (int p = 1; p <= Pages(bench); ++p)
                for (const PageText& t : TextsOf(bench, p)) {
                    const bool head = t.text == " 元の強度  ", trial = t.text.find("の強度") != std::string::npos;
                    if (!trial && t.text.find("(mm/hr)") == std::string::npos) continue;
                    if (t.text.find("強度(mm/hr)") != std::string::npos) continue;  // the headings above the tables
                    EXPECT_NEAR(t.height, 4.0, kMmTol) << t.text;
                    EXPECT_LE(t.x, m.PrintLeftMm + m.PrintWidthMm) << t.text;
                    if (trial) bands[{p, std::lround(t.bottom * 10)}].push_back(head ? "I" : t.text);
                }
            std::set<std::vector<std::string>> kinds;
            for (const auto& [row, heads] : bands) kinds.insert(heads);
            // ten trials are wider than either paper: two bands of five
            const std::set<std::vector<std::string>> expected = {
                {"I", " 式1の強度 ", " 式2の強度 ", " 式3の強度 ", " 式4の強度 ", " 式5の強度 "},
                {"I", " 式6の強度 ", " 式7の強度 ", " 式8の強度 ", " 式9の強度 ", " 式10の強度"}};
            EXPECT_EQ(kinds, expected);
        }
}

// Inputs that admit no formula give one page with one sentence naming the reason; the average
// method is printed whatever the hand-over duration, which it does not use.
TEST(IntensityMergeReport, RefusedInputsPrintOneSentence)
{
    struct Case {
        const char* name;
        void (*spoil)(Model&);
        std::string reason;  // "" when the report prints
    };
    const Case cases[] = {
        {"pitch 0", [](Model& m) { m.IntensityToolPitch = 0; }, kToolMsgPitch},
        {"unit not chosen", [](Model& m) { m.IntensityUnitConvert = 0; }, report::kIntensityMsgUnit},
        {"method not chosen", [](Model& m) { m.SynthMethod = 0; }, kToolMsgMethod},
        {"split = TK", [](Model& m) { m.IntensityToolSplitDuration = 1440; }, kToolMsgSplit},
        {"m2 0", [](Model& m) { m.IntensityToolM2 = 0; }, kToolMsgM2},
        {"pitch over TK", [](Model& m) { m.IntensityToolPitch = 2000; }, kToolMsgTooFewRows},
        {"average, split = TK", [](Model& m) { m.SynthMethod = kSynthMethodAverage, m.IntensityToolSplitDuration = 1440; },
         ""},
        {"average, split 0", [](Model& m) { m.SynthMethod = kSynthMethodAverage, m.IntensityToolSplitDuration = 0; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench;
        MergeExample(bench.model(), kSynthMethodSplit);
        c.spoil(bench.model());
        PrintIntensityMerge(bench.printer());
        if (c.reason.empty()) {
            EXPECT_FALSE(FindText(bench, "２つの降雨強度式の合成").text.empty());
            continue;
        }
        ASSERT_EQ(Pages(bench), 1);
        EXPECT_TRUE(HasText(bench, report::kIntensityMergeRefused + "（" + OneLine(c.reason) + "）", 1));
        EXPECT_EQ(TextsOf(bench).size(), 2u);  // the sentence and the page number
    }
}

TEST(IntensityConversionReport, WorkedExampleAsRecorded)
{
    PageBench bench;
    ConvExample(bench.model(), kConvMinutesToHours, 5, 120);  // 24 rows: the recording stays short
    PrintIntensityUnitConversion(bench.printer());
    EXPECT_EQ(bench.approve("intensityconversion"), "");
}

// The pitch padded to eleven characters and the range in the given formula's unit.
TEST(IntensityConversionReport, PitchAndRangeInTheGivenUnit)
{
    struct Case {
        int16_t direction;
        double pitch, tk;
        const char* pitchText;
        const char* range;
    } cases[] = {
        {kConvHoursToMinutes, 60, 1440, "を    1.00000(時間)ピッチ", "(0≦t時間≦24.00000)"},
        {kConvMinutesToHours, 5, 1440, "を    5.00000(分　)ピッチ", "(0≦t分　≦1440.00000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        PageBench bench;
        ConvExample(bench.model(), c.direction, c.pitch, c.tk);
        PrintIntensityUnitConversion(bench.printer());
        const std::string all = AllTexts(bench);
        EXPECT_NE(all.find(c.pitchText), std::string::npos);
        EXPECT_NE(all.find(c.range), std::string::npos);
        EXPECT_EQ(static_cast<int>(bench.model().PageCounter), Pages(bench));
    }
}

// A given exponent that is no candidate (7/10): the given formula shows its own n/m, the converted
// one the adopted trial's exponent.
TEST(IntensityConversionReport, GivenAndAdoptedExponentsDiffer)
{
    PageBench bench;
    ConvExample(bench.model(), kConvMinutesToHours, 5, 1440);
    bench.model().IntensityToolN = 7, bench.model().IntensityToolM = 10;
    PrintIntensityUnitConversion(bench.printer());
    const std::string all = AllTexts(bench);
    EXPECT_NE(all.find("7/10"), std::string::npos);
    EXPECT_NE(all.find("2/3"), std::string::npos);  // slot 4, the adopted exponent
}

TEST(IntensityConversionReport, RefusedInputsPrintOneSentence)
{
    const struct {
        const char* name;
        void (*spoil)(Model&);
        const std::string* reason;
    } cases[] = {
        {"TK 0", [](Model& m) { m.IntensityToolMaxDuration = 0; }, &kToolMsgTk},
        {"a 0", [](Model& m) { m.IntensityToolA = 0; }, &kToolMsgA1},
        {"m 0", [](Model& m) { m.IntensityToolM = 0; }, &kToolMsgM},
        {"pitch 0", [](Model& m) { m.IntensityToolPitch = 0; }, &kToolMsgPitch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench;
        ConvExample(bench.model(), kConvMinutesToHours, 5, 1440);
        c.spoil(bench.model());
        PrintIntensityUnitConversion(bench.printer());
        ASSERT_EQ(Pages(bench), 1);
        EXPECT_TRUE(HasText(bench, report::kIntensityConversionRefused + "（" + OneLine(*c.reason) + "）", 1));
    }
}

// The print dispatcher reaches both reports through the program's page procedures.
TEST(IntensityReports, DispatchedByJobSubKind)
{
    for (int sub : {1, 2}) {
        SCOPED_TRACE(sub);
        PageBench bench;
        if (sub == 1)
            MergeExample(bench.model(), kSynthMethodSplit);
        else
            ConvExample(bench.model(), kConvMinutesToHours, 5, 1440);
        NullProgress progress;
        report::PrintDispatch(bench.printer(), report::ReportPages(), report::kDispatchDraw, progress);
        const char* title = sub == 1 ? "２つの降雨強度式の合成" : "分単位の降雨強度式と時間単位の降雨強度式の変換";
        EXPECT_FALSE(FindText(bench, title).text.empty());
    }
}

}  // namespace
}  // namespace kelvo::testing
