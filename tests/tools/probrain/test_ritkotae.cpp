// The probability-rainfall results screen without widgets: the two tables, their sizes, the graph
// buttons and the stepper, what shows where nothing could be computed, and the ways out.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/probrain/ritrecord_fixture.h"
#include "tools/probrain/ritkotae.h"

namespace kelvo::gui {
namespace {

using fixture::kRitT10;
using fixture::PutRitRecord;

constexpr int kPeriodCol10 = kRitT10 + 2;  // fb's column of 1/10

TEST(RitKotae, TablesOfFourDurationsByGumbelAndTalbot)
{
    Model m;
    PutRitRecord(m);
    RitKotae s(m);
    // fb: one row a duration, the return periods from 500 years across to 1 year
    EXPECT_EQ(s.fbRows(), 5);
    EXPECT_EQ(s.fbWidth(), kRitResultWidthOne);
    EXPECT_EQ(s.fbText(0, 1), "継続時間(分)");
    EXPECT_EQ(s.fbText(0, 2), "　解 法");
    EXPECT_EQ(s.fbText(0, 3), "500年");
    EXPECT_EQ(s.fbText(0, 27), "1年");
    for (int c = 3; c < kRitResultCols; ++c) EXPECT_EQ(RitKotae::fbColWidth(c), 860);
    EXPECT_EQ(s.fbText(2, 0), "2");
    EXPECT_EQ(s.fbText(2, 1), "        30");  // "   ###,##0"
    EXPECT_EQ(s.fbText(2, 2), "ガンベル");
    // the 60-minute rainfall of 1/10: 0.45 × 151.13 mm of the unscaled sample
    EXPECT_NEAR(std::stod(s.fbText(3, kPeriodCol10)), 68.010, 0.002);
    EXPECT_EQ(s.fbText(3, kPeriodCol10).find('.') + 4, s.fbText(3, kPeriodCol10).size());  // three decimals
    // fc: Talbot has four columns; row k is the return period k
    EXPECT_TRUE(s.formulasShown());
    EXPECT_EQ(s.fcCols(), 4);
    EXPECT_EQ(s.fcWidth(), kRitFormulaNarrowWidth);
    EXPECT_EQ(s.fcText(0, 3), "   b");
    EXPECT_EQ(s.fcText(1, 0), "1/500");
    EXPECT_EQ(s.fcText(25, 0), "1/1");
    EXPECT_EQ(s.fcText(kRitT10, 0), "1/10");
    EXPECT_EQ(s.fcText(kRitT10, 1), "ガンベル");
    // a 7189.576 to 1e-5 (the sums of the fit are singles), written with three decimals
    EXPECT_NEAR(std::stod(s.fcText(kRitT10, 2)), 7189.576, 7189.576 * 1e-5);
    EXPECT_EQ(s.fcText(kRitT10, 2).size(), std::string("7189.576").size());
    EXPECT_EQ(s.fcText(kRitT10, 3), "44.571");
    EXPECT_EQ(s.fcCaption(), "降雨強度結果(T:分)");
}

TEST(RitKotae, ATwoSidedIwaiMethodLeftOutOfTheChoiceIsSaidUnderTheTables)
{
    Model m;
    fixture::PutBoundedIwaiRecord(m);
    RitKotae s(m);
    EXPECT_EQ(s.exclusionNote(), kRitIwai2ExcludedLead + "\r\n" + kRitIwai2ExcludedTail + "60分)");
    for (int k = 1; k <= kRitReturnPeriods; ++k) EXPECT_NE(s.fcText(k, 1), "岩井法両") << k;

    Model plain;
    PutRitRecord(plain, 4, kRitFormulaTalbot, kRitMethodAll);
    EXPECT_EQ(RitKotae(plain).exclusionNote(), "");
}

TEST(RitKotae, FormulaColumnsByType)
{
    struct Case {
        int16_t type;
        int cols;
        const char* col3;
        const char* col4;
        const char* n;  // the exponent of 1/10 where the type has one
    };
    const Case cases[] = {
        {kRitFormulaKimijima, 5, "   b", "   n", "2/3"},
        {kRitFormulaKunoIshiguro, 4, "   b", "", ""},
        {kRitFormulaSherman, 4, "   n", "", "0.43"},
    };
    for (const Case& c : cases) {
        Model m;
        PutRitRecord(m, 4, c.type);
        RitKotae s(m);
        EXPECT_EQ(s.fcCols(), c.cols) << c.type;
        EXPECT_EQ(s.fcText(0, 3), c.col3) << c.type;
        EXPECT_EQ(s.fcText(0, 4), c.col4) << c.type;
        const int nCol = c.type == kRitFormulaSherman ? 3 : 4;
        if (c.type == kRitFormulaSherman || c.type == kRitFormulaKimijima) {
            EXPECT_EQ(s.fcText(kRitT10, nCol), c.n) << c.type;
        }
    }
}

TEST(RitKotae, RainTableRowsAndHeightByMethodAndDurations)
{
    struct Case {
        int durations;
        int16_t method;
        int dataRows;
        bool fitted;
    };
    const Case cases[] = {
        {4, kRitMethodAll, 20, true},    // 20 rows: sized to its rows
        {4, kRitMethodGumbel, 4, true},
        {1, kRitMethodAll, 5, true},
    };
    constexpr int kRowHeight = 240;
    for (const Case& c : cases) {
        Model m;
        PutRitRecord(m, c.durations, kRitFormulaTalbot, c.method);
        RitKotae s(m);
        EXPECT_EQ(s.fbDataRows(), c.dataRows);
        EXPECT_EQ(s.fbVerticalScroll(), !c.fitted);
        EXPECT_EQ(s.fbHeight(kRowHeight), kRowHeight * (c.dataRows + 2) + 50);
    }
    // five durations by every method: 25 rows, the full height with both scroll bars
    Model m;
    PutRitRecord(m, 4, kRitFormulaTalbot, kRitMethodAll);
    m.RitDurationCount = 5;
    m.RitDurations(5) = 180;
    for (int j = 1; j <= m.RitYearCount; ++j) m.RitRain(5, j) = m.RitRain(4, j) * 1.2f;
    RitKotae s(m);
    EXPECT_EQ(s.fbDataRows(), 25);
    EXPECT_TRUE(s.fbVerticalScroll());
    EXPECT_EQ(s.fbHeight(kRowHeight), kRitResultFullHeight);
    EXPECT_EQ(s.fbWidth(), kRitResultWidthAll);
    // every method's row in its place: duration 2, Iwai two-sided on row 10
    EXPECT_EQ(s.fbText(6, 1), "        30");
    EXPECT_EQ(s.fbText(7, 1), "");
    EXPECT_EQ(s.fbText(10, 2), "岩井法両");
    EXPECT_EQ(s.fbText(6, 2), "トーマス");
}

TEST(RitKotae, GraphButtonsSwitchAndTheStepperWraps)
{
    Model m;
    PutRitRecord(m);
    RitKotae s(m);
    EXPECT_EQ(s.graph(), RitGraph::None);
    s.pressGraph();  // first press of a run: every return period
    EXPECT_EQ(s.graph(), RitGraph::Intensity);
    EXPECT_EQ(s.graphButtonCaption(), kRitTablesButton);
    EXPECT_EQ(m.RitGraphPeriod, 1);
    EXPECT_EQ(s.stepValue(), "全確率");
    s.stepForward();
    EXPECT_EQ(s.stepValue(), "確率 1/500");
    s.stepBack();
    s.stepBack();  // from every return period back to 1/1
    EXPECT_EQ(m.RitGraphPeriod, 26);
    s.stepForward();
    EXPECT_EQ(m.RitGraphPeriod, 1);
    // the other button switches straight to its graph and the first reads its own caption again
    s.pressChart();
    EXPECT_EQ(s.graph(), RitGraph::Exceedance);
    EXPECT_EQ(s.graphButtonCaption(), kRitGraphButton);
    EXPECT_EQ(s.chartButtonCaption(), kRitTablesButton);
    EXPECT_EQ(s.graphCaption(), "超過確率図(10分)");
    EXPECT_EQ(s.stepName(), "継続時間");
    s.stepBack();  // 1 → N
    EXPECT_EQ(m.RitCurDuration, 4);
    s.stepForward();
    EXPECT_EQ(m.RitCurDuration, 1);
    s.pressChart();  // back to the tables
    EXPECT_EQ(s.graph(), RitGraph::None);
    EXPECT_EQ(s.chartButtonCaption(), kRitChartButton);
    // a later showing starts with the tables and the graph where it was left
    m.RitCurDuration = 3;
    s.activate();
    EXPECT_EQ(s.graph(), RitGraph::None);
    s.pressChart();
    EXPECT_EQ(m.RitCurDuration, 3);
}

TEST(RitKotae, OneDurationHasNoFormulasAndTheStepperStays)
{
    Model m;
    PutRitRecord(m, 1);
    RitKotae s(m);
    EXPECT_FALSE(s.formulasShown());
    EXPECT_EQ(s.fcText(kRitT10, 2), "");
    s.pressGraph();
    EXPECT_EQ(s.graph(), RitGraph::None);
    s.pressChart();
    s.stepForward();
    EXPECT_EQ(m.RitCurDuration, 1);
    s.stepBack();
    EXPECT_EQ(m.RitCurDuration, 1);
}

TEST(RitKotae, ValuesThatCouldNotBeComputedShowSo)
{
    Model m;
    PutRitRecord(m);
    // every year of the 30-minute duration alike: no Gumbel line there, so no formula either
    for (int j = 1; j <= m.RitYearCount; ++j) m.RitRain(2, j) = 25;
    RitKotae s(m);
    EXPECT_EQ(s.fbText(2, kPeriodCol10), kRitNotComputed);
    EXPECT_NE(s.fbText(1, kPeriodCol10), kRitNotComputed);
    for (int k = 1; k <= kRitReturnPeriods; ++k)
        if (!s.results().FitBestOk(k)) {
            EXPECT_EQ(s.fcText(k, 2), kRitNotComputed) << k;
        }
    for (int r = 0; r < s.fbRows(); ++r)
        for (int c = 0; c < kRitResultCols; ++c) {
            const std::string t = s.fbText(r, c);
            EXPECT_EQ(t.find("nan"), std::string::npos) << r << "," << c;
            EXPECT_EQ(t.find("NaN"), std::string::npos) << r << "," << c;
            EXPECT_EQ(t.find("Inf"), std::string::npos) << r << "," << c;
        }
}

TEST(RitKotae, WaysOut)
{
    Model m;
    PutRitRecord(m);
    const RitKotae s(m);
    EXPECT_EQ(s.first(), Route::first());
    EXPECT_EQ(s.back(), Route::back(kRitInputScreen));
    EXPECT_EQ(s.next(), Route::next(kRainfallPrintScreen));
}

}  // namespace
}  // namespace kelvo::gui
