// Basin totals of both basin screens, the two row counts, the tidy before leaving the screen and
// the row commands add / delete / clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/basintotals.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

constexpr double kTol = 1e-9;      // totals on the 0.001 (0.0001) grid, in their units
constexpr float kTolCoef = 1e-6f;  // single-precision coefficients

constexpr auto kGeneral = BasinScreen::General;
constexpr auto kGuideline = BasinScreen::Guideline;

class BasinTotalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::OneStageOfPonds(m);
        m.FlowRoundFactor = 1000;
        m.FlowFormat = "###0.000";
        m.AreaFormat = "##0.0000";
        m.InfilTableKind(1, 1) = kInfilTableUnitRates;
        m.InfilModel(1, 1) = kInfilModelEffectiveRain;
    }

    void Row(int r, int16_t zone, double area, float coef, const std::string& name = "")
    {
        m.BasinRowZone(1, 1, r) = zone;
        m.BasinRowArea(1, 1, r) = area;
        m.BasinRowCoef(1, 1, r) = coef;
        m.BasinAreaName(1, 1, r) = name;
    }
    // n complete rows of zone 1, row r with area r ha, coefficient 0.5, name "区域-r".
    void CompleteRows(int n)
    {
        for (int r = 1; r <= n; ++r) Row(r, kBasinZoneInfil, r, 0.5f, "区域-" + std::to_string(r));
        m.BasinRowCount(1, 1) = static_cast<int16_t>(n);
    }
    int16_t Count() const { return m.BasinRowCount(1, 1); }

    Model m;
};

// ---- totals: the worked values as a table

struct TotalsCase {
    const char* what;
    BasinScreen screen;
    int16_t tableKind;
    float flowFactor;
    // rows: zone, area (ha), coefficient, basins Q and N, trench Q and N, amount (kind 2, m3/s),
    // void area (ha), height (m), porosity (%)
    struct R {
        int16_t zone;
        double area;
        float coef;
        double qb = 0, nb = 0, qt = 0, nt = 0, amount = 0;
        float voidArea = 0, voidHeight = 0, porosity = 0;
    };
    std::vector<R> rows;
    double areaInfil, areaDirect;
    float coefInfil, coefDirect, coefTotal;
    double qnTotal, fc, infilQ, voidVolume, voidStorage;
};

TEST_F(BasinTotalsTest, TotalsOfTheWorkedExamples)
{
    using R = TotalsCase::R;
    const std::vector<TotalsCase> cases = {
        // 2.0 x 0.9 + 1.0 x 0.5 = 2.3 over 3.0 ha: R3(0.7667) = 0.767
        {"weighted coefficient, general", kGeneral, 1, 1000, {{1, 2.0, 0.9f}, {1, 1.0, 0.5f}},
         3.0, 0.0, 0.767f, 0.0f, 0.767f, 0, 0, 0, 0, 0},
        {"weighted coefficient, guideline", kGuideline, 1, 1000, {{1, 2.0, 0.9f}, {1, 1.0, 0.5f}},
         3.0, 0.0, 0.767f, 0.0f, 0.767f, 0, 0, 0, 0, 0},
        // both zones: (1.8 + 0.4) / 3.0 = 0.7333 overall, each zone its own
        {"two zones", kGeneral, 1, 1000, {{1, 2.0, 0.9f}, {2, 1.0, 0.4f}},
         2.0, 1.0, 0.9f, 0.4f, 0.733f, 0, 0, 0, 0, 0},
        // 10 basins x 0.5 + 100 m x 0.2 = 5 + 20 = 25 m3/hr; Fc = R3(25 / 20) = 1.25 mm/hr;
        // Q = RF(25 / 3600 = 0.006944)
        {"unit rates, factor 1000", kGeneral, 1, 1000, {{1, 2.0, 0.9f, 0.5, 10, 0.2, 100}},
         2.0, 0.0, 0.9f, 0.0f, 0.9f, 25.0, 1.25, 0.007, 0, 0},
        {"unit rates, factor 10000", kGeneral, 1, 10000, {{1, 2.0, 0.9f, 0.5, 10, 0.2, 100}},
         2.0, 0.0, 0.9f, 0.0f, 0.9f, 25.0, 1.25, 0.0069, 0, 0},
        // amounts 0.010 + 0.005 m3/s summed unrounded
        {"amounts", kGeneral, 2, 1000, {{1, 1.0, 0.5f, 0.5, 10, 0.2, 100, 0.010}, {1, 1.0, 0.5f, 0, 0, 0, 0, 0.005}},
         2.0, 0.0, 0.5f, 0.0f, 0.5f, 0, 0, 0.015, 0, 0},
        // void: R3(0.01 ha x 1.5 m x 10000) = 150 m3; 40 % of it = 60 m3
        {"void storage", kGeneral, 1, 1000, {{1, 1.0, 0.5f, 0, 0, 0, 0, 0, 0.01f, 1.5f, 40.0f}},
         1.0, 0.0, 0.5f, 0.0f, 0.5f, 0, 0, 0, 150.0, 60.0},
        // the guideline screen has no mean void storage and leaves the design infiltration alone
        {"guideline clears void", kGuideline, 1, 1000, {{1, 1.0, 0.5f, 0.5, 10, 0, 0, 0, 0.01f, 1.5f, 40.0f}},
         1.0, 0.0, 0.5f, 0.0f, 0.5f, 0, 0, 0, 0, 0},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        m.InfilTableKind(1, 1) = c.tableKind;
        m.FlowRoundFactor = c.flowFactor;
        int r = 0;
        for (const R& row : c.rows) {
            ++r;
            Row(r, row.zone, row.area, row.coef);
            m.BasinRowQBasins(1, 1, r) = row.qb;
            m.BasinRowNBasins(1, 1, r) = row.nb;
            m.BasinRowQTrench(1, 1, r) = row.qt;
            m.BasinRowNTrench(1, 1, r) = row.nt;
            if (c.tableKind == 2) m.BasinRowQNTotal(1, 1, r) = row.amount;
            m.BasinVoidArea(1, 1, r) = row.voidArea;
            m.BasinVoidHeight(1, 1, r) = row.voidHeight;
            m.BasinVoidPorosity(1, 1, r) = row.porosity;
        }
        m.BasinRowCount(1, 1) = static_cast<int16_t>(r);

        Teikeisan(m, c.screen);

        EXPECT_NEAR(m.AreaInfilZone(1, 1), c.areaInfil, kTol);
        EXPECT_NEAR(m.AreaDirectZone(1, 1), c.areaDirect, kTol);
        EXPECT_NEAR(m.AreaTotal(1, 1), c.areaInfil + c.areaDirect, kTol);
        EXPECT_NEAR(m.CoefInfilZone(1, 1), c.coefInfil, kTolCoef);
        EXPECT_NEAR(m.CoefDirectZone(1, 1), c.coefDirect, kTolCoef);
        EXPECT_NEAR(m.CoefTotal(1, 1), c.coefTotal, kTolCoef);
        if (c.screen == kGeneral && c.tableKind == 1) {
            EXPECT_NEAR(m.BasinInfilQNTotal(1, 1), c.qnTotal, kTol);
            EXPECT_NEAR(m.BasinInfilFc(1, 1), c.fc, kTol);
        }
        EXPECT_NEAR(m.BasinInfilQ(1, 1), c.infilQ, kTol);
        EXPECT_NEAR(m.BasinVoidVolumeTotal(1, 1), c.voidVolume, kTol);
        EXPECT_NEAR(m.BasinVoidStorage(1, 1), c.voidStorage, kTol);
        EXPECT_EQ(m.ToolCalcDone, 1);
    }
}

TEST_F(BasinTotalsTest, RowProductsAndZoneClearingOfTheGeneralScreen)
{
    // kind 1: Q·N per kind on the zone-1 row; the zone-2 row loses N and void but keeps Q
    Row(1, kBasinZoneInfil, 2.0, 0.9f);
    m.BasinRowQBasins(1, 1, 1) = 0.5;
    m.BasinRowNBasins(1, 1, 1) = 10;
    m.BasinRowQTrench(1, 1, 1) = 0.2;
    m.BasinRowNTrench(1, 1, 1) = 100;
    Row(2, kBasinZoneDirect, 1.0, 0.5f);
    m.BasinRowQBasins(1, 1, 2) = 0.7;
    m.BasinRowNBasins(1, 1, 2) = 3;
    m.BasinVoidArea(1, 1, 2) = 0.5f;
    m.BasinRowCount(1, 1) = 2;
    Teikeisan(m, kGeneral);
    EXPECT_NEAR(m.BasinRowQNBasins(1, 1, 1), 5.0, kTol);
    EXPECT_NEAR(m.BasinRowQNTrench(1, 1, 1), 20.0, kTol);
    EXPECT_NEAR(m.BasinRowQNTotal(1, 1, 1), 25.0, kTol);
    EXPECT_NEAR(m.BasinInfilNBasins(1, 1), 10.0, kTol);
    EXPECT_NEAR(m.BasinInfilNTrench(1, 1), 100.0, kTol);
    EXPECT_EQ(m.BasinRowNBasins(1, 1, 2), 0.0);
    EXPECT_EQ(m.BasinVoidArea(1, 1, 2), 0.0f);
    EXPECT_EQ(m.BasinRowQBasins(1, 1, 2), 0.7);  // unit rate survives the zone switch

    // kind 2: the zone-1 row's unit rates, quantities and products become 0
    m.InfilTableKind(1, 1) = kInfilTableAmounts;
    Teikeisan(m, kGeneral);
    EXPECT_EQ(m.BasinRowQBasins(1, 1, 1), 0.0);
    EXPECT_EQ(m.BasinRowNTrench(1, 1, 1), 0.0);
    EXPECT_EQ(m.BasinRowQNBasins(1, 1, 1), 0.0);
}

TEST_F(BasinTotalsTest, GuidelineCountsToTheLastCompleteRowAndClearsDirectRows)
{
    // rows 1, 2 complete, row 3 zone 0 (but with an area), row 4 complete (zone 2)
    Row(1, kBasinZoneInfil, 2.0, 0.9f);
    Row(2, kBasinZoneInfil, 1.0, 0.5f);
    Row(3, 0, 5.0, 0.5f);
    m.BasinRowNBasins(1, 1, 3) = 7;
    m.BasinVoidArea(1, 1, 3) = 0.2f;
    Row(4, kBasinZoneDirect, 1.0, 0.4f);
    m.BasinRowQBasins(1, 1, 4) = 0.5;
    m.BasinRowHeadTrench(1, 1, 4) = 1.0;
    m.BasinRowQNTotal(1, 1, 4) = 3.0;
    Teikeisan(m, kGuideline);
    EXPECT_EQ(Count(), 4);
    EXPECT_NEAR(m.AreaInfilZone(1, 1), 3.0, kTol);
    EXPECT_NEAR(m.AreaDirectZone(1, 1), 1.0, kTol);
    EXPECT_NEAR(m.CoefTotal(1, 1), 0.675f, kTolCoef);  // (1.8 + 0.5 + 0.4) / 4
    EXPECT_EQ(m.BasinRowNBasins(1, 1, 3), 7.0);       // row 3 adds nothing and keeps its values
    EXPECT_EQ(m.BasinVoidArea(1, 1, 3), 0.0f);        // except the void storage
    EXPECT_EQ(m.BasinRowQBasins(1, 1, 4), 0.0);       // a direct row loses every infiltration value
    EXPECT_EQ(m.BasinRowHeadTrench(1, 1, 4), 0.0);
    EXPECT_EQ(m.BasinRowQNTotal(1, 1, 4), 0.0);
}

TEST_F(BasinTotalsTest, NoAreaKeepsTheOldCoefficientAndMarksNothingComputed)
{
    for (BasinScreen screen : {kGeneral, kGuideline}) {
        SetUp();
        m.CoefTotal(1, 1) = 0.8f;
        m.BasinInfilFc(1, 1) = 2.5;
        m.ToolCalcDone = 1;
        Teikeisan(m, screen);
        EXPECT_EQ(m.CoefTotal(1, 1), 0.8f);
        EXPECT_EQ(m.ToolCalcDone, 0);
        // an area sum below the last of the four decimals counts as no area
        Row(1, kBasinZoneInfil, 0.00001, 0.5f);
        m.BasinRowCount(1, 1) = 1;
        Teikeisan(m, screen);
        EXPECT_EQ(m.CoefTotal(1, 1), 0.8f);
        EXPECT_EQ(m.ToolCalcDone, 0);
        if (screen == kGeneral) {
            EXPECT_EQ(m.BasinInfilFc(1, 1), 2.5);
        }
    }
    EXPECT_FALSE(AreaSumIsZero(0.0001));  // 1 m2 is an area
}

// Settings not derived yet (FlowRoundFactor 0, no FlowFormat): the design infiltration and its
// label take the rounding of FlowDecimals, four decimals unless it says three, never 0/0.
TEST_F(BasinTotalsTest, DesignInfiltrationWithTheFlowRoundingNotYetDerived)
{
    struct Case {
        int16_t flowDecimals;
        double infilQ;
        const char* label;
    };
    for (const Case& c : {Case{0, 0.0069, "   0.0069(m3/s)"}, Case{kDecimalsFour, 0.0069, "   0.0069(m3/s)"},
                          Case{kDecimalsThree, 0.007, "   0.007(m3/s)"}}) {
        SCOPED_TRACE(c.flowDecimals);
        SetUp();
        m.FlowRoundFactor = 0;
        m.FlowFormat.clear();
        m.FlowDecimals = c.flowDecimals;
        Row(1, kBasinZoneInfil, 2.0, 0.5f);
        m.BasinRowQTrench(1, 1, 1) = 0.2;
        m.BasinRowNTrench(1, 1, 1) = 125;  // 25 m3/hr
        m.BasinRowCount(1, 1) = 1;
        Teikeisan(m, kGeneral);
        EXPECT_NEAR(m.BasinInfilQ(1, 1), c.infilQ, kTol);
        std::string shown;
        for (const BasinLabelText& l : BasinTotalLabels(m, kGeneral))
            if (l.name == "Label8_3") shown = l.text;
        EXPECT_EQ(shown, c.label);
    }
}

// ---- labels

TEST_F(BasinTotalsTest, LabelTextsOfTheGeneralScreen)
{
    Row(1, kBasinZoneInfil, 2.0, 0.9f);
    m.BasinRowQBasins(1, 1, 1) = 0.5;
    m.BasinRowNBasins(1, 1, 1) = 10;
    m.BasinRowQTrench(1, 1, 1) = 0.2;
    m.BasinRowNTrench(1, 1, 1) = 100;
    m.BasinVoidArea(1, 1, 1) = 0.01f;
    m.BasinVoidHeight(1, 1, 1) = 1.5f;
    m.BasinVoidPorosity(1, 1, 1) = 40.0f;
    m.BasinRowCount(1, 1) = 1;
    Teikeisan(m, kGeneral);
    EXPECT_EQ(BasinInfilTotalText(m), " 設計浸透量計=      25.000(m3/hr)  強度Fc=   1.250(mm/hr)");

    auto text = [](const std::vector<BasinLabelText>& labels, const std::string& name) {
        for (const auto& l : labels)
            if (l.name == name) return l.text;
        return std::string("(none)");
    };
    auto labels = BasinTotalLabels(m, kGeneral);
    EXPECT_EQ(text(labels, "Label6_0"), "  2.0000");
    EXPECT_EQ(text(labels, "Label7_2"), "0.900");
    EXPECT_EQ(text(labels, "Label9_0"), "    10");
    EXPECT_EQ(text(labels, "Label10_1"), " Q･N=    20.000");
    EXPECT_EQ(text(labels, "Label8_2"), BasinInfilTotalText(m));
    EXPECT_EQ(text(labels, "Label8_3"), "   0.007(m3/s)");
    EXPECT_EQ(text(labels, "Label8_4"), "    60.0(m3)");
    EXPECT_EQ(text(labels, "Label8_7"), "(none)");

    m.InfilTableKind(1, 1) = kInfilTableAmounts;
    m.BasinRowQNTotal(1, 1, 1) = 0.015;
    Teikeisan(m, kGeneral);
    labels = BasinTotalLabels(m, kGeneral);
    EXPECT_EQ(text(labels, "Label8_7"), "   0.015(m3/s)");
    EXPECT_EQ(text(labels, "Label8_10"), "    60.0(m3)");
    EXPECT_EQ(text(labels, "Label8_2"), "(none)");
}

TEST_F(BasinTotalsTest, GuidelineShowsOneTotalsLineByFacilityClass)
{
    Row(1, kBasinZoneInfil, 2.0, 0.9f);
    Row(2, kBasinZoneDirect, 1.0, 0.4f);
    Teikeisan(m, kGuideline);
    struct Case {
        int16_t nodeClass;
        std::vector<std::string> texts;  // Label21_0, Label6_0, Label7_0; none for other classes
    };
    for (const Case& c : std::vector<Case>{{kFacilityClassInfilType, {"浸透流出域計", "  2.0000", "0.900"}},
                                           {kFacilityClassStorage, {"直接流出域計", "  1.0000", "0.400"}},
                                           {kFacilityClassNone, {"直接流出域計", "  1.0000", "0.400"}},
                                           {kFacilityClassMixed, {}}}) {
        m.NodeClass = c.nodeClass;
        std::vector<std::string> texts;
        for (const auto& l : BasinTotalLabels(m, kGuideline)) texts.push_back(l.text);
        EXPECT_EQ(texts, c.texts) << "class " << c.nodeClass;
    }
}

// ---- row counts and the tidy before leaving

TEST_F(BasinTotalsTest, LeadingAndLastCompleteRows)
{
    // each character a row: C complete, z zone 0, a area 0, f coefficient 0, '.' empty
    struct Case {
        const char* rows;
        int16_t leading, last;
    };
    for (const Case& c : std::vector<Case>{{"", 0, 0},
                                           {"CCaC", 2, 4},
                                           {"fCC", 0, 3},
                                           {"CzC..", 1, 3},
                                           {"CCCCCCCCCC", 10, 10},
                                           {".........C", 0, 10}}) {
        SetUp();
        for (int r = 1; c.rows[r - 1] != '\0'; ++r) {
            const char k = c.rows[r - 1];
            if (k != '.') Row(r, k == 'z' ? 0 : kBasinZoneInfil, k == 'a' ? 0.0 : 1.0, k == 'f' ? 0.0f : 0.5f);
        }
        EXPECT_EQ(LeadingCompleteRows(m), c.leading) << c.rows;
        EXPECT_EQ(LastCompleteRow(m), c.last) << c.rows;
        Ifcad(m);
        EXPECT_EQ(Count(), c.last) << c.rows;
    }
}

TEST_F(BasinTotalsTest, TidyCountsTheLeadingRowsAndEmptiesTheRest)
{
    for (BasinScreen screen : {kGeneral, kGuideline}) {
        SetUp();
        CompleteRows(4);
        m.BasinRowArea(1, 1, 3) = 0.0;
        m.BasinRowQBasins(1, 1, 4) = 0.5;
        m.BasinRowHeadTrench(1, 1, 4) = 1.0;
        TidyBasinRows(m, screen);
        EXPECT_EQ(Count(), 2);
        EXPECT_EQ(m.BasinAreaName(1, 1, 2), "区域-2");
        for (int r : {3, 4}) {
            EXPECT_EQ(m.BasinRowZone(1, 1, r), 0);
            EXPECT_EQ(m.BasinAreaName(1, 1, r), "");
            EXPECT_EQ(m.BasinRowArea(1, 1, r), 0.0);
            EXPECT_EQ(m.BasinRowCoef(1, 1, r), 0.0f);
        }
        EXPECT_EQ(m.BasinRowQBasins(1, 1, 4), 0.0);
        EXPECT_EQ(m.BasinRowHeadTrench(1, 1, 4), screen == kGuideline ? 0.0 : 1.0);  // a guideline column
    }
    // row 1 without a coefficient: nothing counted, every row emptied
    CompleteRows(3);
    m.BasinRowCoef(1, 1, 1) = 0.0f;
    TidyBasinRows(m, kGeneral);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(m.BasinRowZone(1, 1, 3), 0);
}

TEST_F(BasinTotalsTest, TidyAndTotalNeverKeepsTotalsOfErasedRows)
{
    // totals computed with four rows (ToolCalcDone 1), then row 3 loses its area: leaving the
    // screen must give the totals of rows 1 and 2 only, on both screens
    for (BasinScreen screen : {kGeneral, kGuideline}) {
        SetUp();
        CompleteRows(4);
        Teikeisan(m, screen);
        ASSERT_EQ(m.ToolCalcDone, 1);
        ASSERT_NEAR(m.AreaTotal(1, 1), 10.0, kTol);
        m.BasinRowArea(1, 1, 3) = 0.0;
        TidyAndTotal(m, screen);
        EXPECT_EQ(Count(), 2);
        EXPECT_NEAR(m.AreaTotal(1, 1), 3.0, kTol);  // rows 1 + 2

        // a second run changes nothing
        const Model once = m;
        TidyAndTotal(m, screen);
        EXPECT_TRUE(fixture::DifferingTables(once, m).empty());
        EXPECT_EQ(m.ToolCalcDone, once.ToolCalcDone);
    }
}

TEST_F(BasinTotalsTest, TidyAndTotalZeroesInfiltrationWithoutTreatedArea)
{
    // a direct-runoff basin with infiltration totals left from an earlier zone-1 row
    for (BasinScreen screen : {kGeneral, kGuideline}) {
        SetUp();
        Row(1, kBasinZoneDirect, 1.0, 0.5f);
        m.BasinInfilQNTotal(1, 1) = 25.0;
        m.BasinInfilFc(1, 1) = 1.25;
        m.BasinVoidStorage(1, 1) = 60.0;
        m.BasinInfilNBasins(1, 1) = 10.0;
        TidyAndTotal(m, screen);
        EXPECT_EQ(m.BasinInfilQNTotal(1, 1), 0.0);
        EXPECT_EQ(m.BasinInfilFc(1, 1), 0.0);
        EXPECT_EQ(m.BasinVoidStorage(1, 1), 0.0);
        EXPECT_EQ(m.BasinInfilNBasins(1, 1), 0.0);
    }
}

TEST_F(BasinTotalsTest, GuidelineTidyKeepsOnlyTheColumnsOfItsTableAndModel)
{
    // storage-infiltration model, one zone-1 row with every facility column filled
    auto fill = [&] {
        SetUp();
        m.InfilModel(1, 1) = kInfilModelStorage;
        Row(1, kBasinZoneInfil, 1.0, 0.5f);
        m.BasinRowQBasins(1, 1, 1) = 1;
        m.BasinRowNBasins(1, 1, 1) = 2;
        m.BasinRowQNBasins(1, 1, 1) = 3;
        m.BasinRowUnitVoidBasins(1, 1, 1) = 4;
        m.BasinRowVoidBasins(1, 1, 1) = 5;
        m.BasinRowHeadBasins(1, 1, 1) = 6;
    };
    fill();
    TidyBasinRows(m, kGuideline);
    EXPECT_EQ(m.BasinRowQBasins(1, 1, 1), 1.0);
    EXPECT_EQ(m.BasinRowNBasins(1, 1, 1), 2.0);
    EXPECT_EQ(m.BasinRowQNBasins(1, 1, 1), 0.0);
    EXPECT_EQ(m.BasinRowVoidBasins(1, 1, 1), 0.0);
    EXPECT_EQ(m.BasinRowHeadBasins(1, 1, 1), 6.0);

    fill();
    m.InfilTableKind(1, 1) = kInfilTableAmounts;
    TidyBasinRows(m, kGuideline);
    EXPECT_EQ(m.BasinRowQBasins(1, 1, 1), 0.0);
    EXPECT_EQ(m.BasinRowNBasins(1, 1, 1), 0.0);
    EXPECT_EQ(m.BasinRowUnitVoidBasins(1, 1, 1), 0.0);
    EXPECT_EQ(m.BasinRowQNBasins(1, 1, 1), 3.0);
    EXPECT_EQ(m.BasinRowVoidBasins(1, 1, 1), 5.0);

    // a model without storage: unit void, head and void storage go in any case
    fill();
    m.InfilModel(1, 1) = kInfilModelConstant;
    TidyBasinRows(m, kGuideline);
    EXPECT_EQ(m.BasinRowUnitVoidBasins(1, 1, 1), 0.0);
    EXPECT_EQ(m.BasinRowHeadBasins(1, 1, 1), 0.0);
}

// ---- rows add / delete / clear

TEST_F(BasinTotalsTest, AddInsertsAnEmptyRowAtTheCursor)
{
    for (BasinScreen screen : {kGeneral, kGuideline}) {
        SetUp();
        CompleteRows(5);
        ASSERT_TRUE(InsertDelete(m, screen, 3, true, false));
        EXPECT_EQ(Count(), 6);
        EXPECT_EQ(m.BasinRowZone(1, 1, 3), 0);
        EXPECT_EQ(m.BasinAreaName(1, 1, 3), "");
        for (int r : {4, 5, 6}) EXPECT_EQ(m.BasinAreaName(1, 1, r), "区域-" + std::to_string(r - 1));
        EXPECT_NEAR(m.AreaTotal(1, 1), 15.0, kTol);  // rows 1, 2, 4, 5, 6 = old rows 1..5
    }
}

TEST_F(BasinTotalsTest, DeleteMovesTheRowsBelowUp)
{
    CompleteRows(5);
    ASSERT_TRUE(InsertDelete(m, kGeneral, 5, false, true));
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(m.BasinRowZone(1, 1, 5), 0);

    CompleteRows(5);
    ASSERT_TRUE(InsertDelete(m, kGeneral, 2, false, true));
    EXPECT_EQ(Count(), 4);
    for (int r : {2, 3, 4}) EXPECT_EQ(m.BasinRowArea(1, 1, r), r + 1.0);
    EXPECT_EQ(m.BasinRowArea(1, 1, 5), 0.0);
    EXPECT_NEAR(m.AreaTotal(1, 1), 13.0, kTol);  // 1 + 3 + 4 + 5

    // the cursor row 0 counts as row 1
    ASSERT_TRUE(InsertDelete(m, kGeneral, 0, false, true));
    EXPECT_EQ(m.BasinRowArea(1, 1, 1), 3.0);
}

TEST_F(BasinTotalsTest, RowCommandsThatChangeNothing)
{
    struct Case {
        const char* what;
        int rows, cursor;
        bool add, del;
    };
    for (const Case& c : std::vector<Case>{{"add when ten rows are full", 10, 3, true, false},
                                           {"add below the counted rows", 5, 6, true, false},
                                           {"delete below the counted rows", 5, 7, false, true},
                                           {"no counted rows", 0, 1, true, false},
                                           {"no flag", 5, 3, false, false}}) {
        SetUp();
        CompleteRows(c.rows);
        if (c.rows < kBasinRowsMax) Row(c.rows + 1, kBasinZoneInfil, 0.0, 0.5f, "途中");
        const Model before = m;
        EXPECT_FALSE(InsertDelete(m, kGeneral, c.cursor, c.add, c.del)) << c.what;
        EXPECT_TRUE(fixture::DifferingTables(before, m).empty()) << c.what;
    }
}

TEST_F(BasinTotalsTest, RowCommandsMoveOnlyTheScreensRowSet)
{
    // general screen, amount table: the amount and the void values move, the unit design values
    // of basins and trenches stay in their rows; the pavement moves in both kinds (rows of zone 0,
    // which the totals leave as they are)
    CompleteRows(3);
    m.InfilTableKind(1, 1) = kInfilTableAmounts;
    for (int r = 1; r <= 3; ++r) {
        m.BasinRowZone(1, 1, r) = 0;
        m.BasinRowQNTotal(1, 1, r) = 0.01 * r;
        m.BasinVoidHeight(1, 1, r) = static_cast<float>(r);
        m.BasinRowQBasins(1, 1, r) = 10.0 * r;
        m.BasinRowNPavement(1, 1, r) = 100.0 * r;
    }
    ASSERT_TRUE(InsertDelete(m, kGeneral, 2, true, false));
    EXPECT_EQ(m.BasinRowQNTotal(1, 1, 3), 0.02);
    EXPECT_EQ(m.BasinVoidHeight(1, 1, 3), 2.0f);
    EXPECT_EQ(m.BasinRowNPavement(1, 1, 3), 200.0);
    EXPECT_EQ(m.BasinRowQBasins(1, 1, 3), 30.0);
    EXPECT_EQ(m.BasinRowQNTotal(1, 1, 2), 0.0);

    // guideline screen, unit table: heads and unit voids move, the amounts' Q·N stay
    SetUp();
    CompleteRows(3);
    for (int r = 1; r <= 3; ++r) {
        m.BasinRowHeadBasins(1, 1, r) = r;
        m.BasinRowUnitVoidTrench(1, 1, r) = r;
        m.BasinRowQNPavement(1, 1, r) = r;
    }
    ASSERT_TRUE(InsertDelete(m, kGuideline, 1, false, true));
    EXPECT_EQ(m.BasinRowHeadBasins(1, 1, 1), 2.0);
    EXPECT_EQ(m.BasinRowUnitVoidTrench(1, 1, 2), 3.0);
    EXPECT_EQ(m.BasinRowQNPavement(1, 1, 1), 1.0);
}

TEST_F(BasinTotalsTest, ClearEmptiesTheCountedRowsOnly)
{
    for (BasinScreen screen : {kGeneral, kGuideline}) {
        SetUp();
        CompleteRows(5);
        Row(6, kBasinZoneInfil, 0.0, 0.3f, "途中");
        Teikeisan(m, screen);
        m.BasinVoidHeight(1, 1, 2) = 1.5f;
        ClearBasinRows(m, screen);
        EXPECT_EQ(Count(), 5);
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(m.BasinRowZone(1, 1, r), 0);
            EXPECT_EQ(m.BasinRowArea(1, 1, r), 0.0);
            EXPECT_EQ(m.BasinAreaName(1, 1, r), "");
        }
        EXPECT_EQ(m.BasinVoidHeight(1, 1, 2), screen == kGeneral ? 0.0f : 1.5f);  // not in the guideline set
        EXPECT_EQ(m.BasinAreaName(1, 1, 6), "途中");
        EXPECT_NEAR(m.AreaTotal(1, 1), 15.0, kTol);  // totals are left for the next run
        EXPECT_EQ(m.ToolCalcDone, 1);
    }
}

}  // namespace
}  // namespace kelvo
