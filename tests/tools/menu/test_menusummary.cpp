// The tools menu's summary: the texts under the tool buttons, and the take-overs of the tools'
// results into the current pond (only into values that are 0, marked as unsaved entries).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/files/model_fixture.h"
#include "tools/menu/menusummary.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {
namespace {

struct ItemCase {
    const char* name;
    int item;
    std::function<void(Model&)> set;
    const char* text;
};

class SummaryItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(SummaryItems, TextOfTheResult)
{
    Model m;
    fixture::OneStageOfPonds(m);
    m.FormulaBFormat = "####0.000";
    GetParam().set(m);
    SummaryLabels labels{};
    ICALMM(m, labels);
    EXPECT_EQ(labels[static_cast<size_t>(GetParam().item)], GetParam().text);
}

const ItemCase kItems[] = {
    // ten characters of "##,###,##0", then the unit
    {"RoughVolume", 0, [](Model& m) { m.RoughVolume = 12345.6; }, "    12,346 m3"},
    {"TocMinutes", 1, [](Model& m) { m.TocStoredTime = 33.5f; }, "33.5 (分)"},
    // a Kadoya ti in hours is shown in minutes: 0.216 h × 60 = 12.96 min
    {"KadoyaHours", 1,
     [](Model& m) {
         m.TocStoredTime = 0.216f;
         m.TocFormula = kTocKadoya;
         m.KadoyaTimeUnit = kKadoyaHours;
     },
     "13.0 (分)"},
    {"InletRectangle", 2,
     [](Model& m) {
         m.InletSectionShape = 1;
         m.InletHeight = 1.2;
         m.InletWidth = 0.8;
     },
     "縦1.20･横0.80"},
    {"InletCircle", 2,
     [](Model& m) {
         m.InletSectionShape = 2;
         m.InletHeight = 0.85;
     },
     "φ0.850"},
    {"Sediment", 3, [](Model& m) { m.TaisaPlanVolume = 1234.4; }, "   1,234 m3"},
    {"Synthesis", 4,
     [](Model& m) {
         m.IntensityToolA = 1234.5;
         m.IntensityToolB = 12.3;
         m.SynthExpText = "3/4";
     },
     "a=1234.500､b=12.300､\r\nn/m=3/4"},
    {"Conversion", 5,
     [](Model& m) {
         m.IntensityToolConvA = 500;
         m.IntensityToolConvB = 0.25;
         m.ConvExpText = "1/2";
     },
     "a=500.000､b=0.250､\r\nn/m=1/2"},
    // QD is kept in m3/s (QD l/hr / 3,600,000) and shown in l/hr, as the tool shows it
    {"DesignInfiltration", 6, [](Model& m) { m.SintoQD = 437.660 / 3600000.0; }, "437.660\r\n(l/hr)"},
    {"DesignInfiltrationLarge", 6, [](Model& m) { m.SintoQD = 0.0125; }, "45000.000\r\n(l/hr)"},
    {"SpillwayL", 7, [](Model& m) { m.SpillwayL = 12.34f; }, "L=12.3m"},
    {"SpillwayH", 8, [](Model& m) { m.SpillwayL = 12.34f, m.SpillwayH = 0.456f; }, "H=0.46m"},
    {"SpillwayS", 9, [](Model& m) { m.SpillwayL = 12.34f, m.SpillwayS = 0.5f; }, "S=0.50m"},
    {"SpillwayNegative", 7, [](Model& m) { m.SpillwayL = -1, m.SpillwayH = 1; }, ""},
    // The weir's lines are its own, under its own button: neither tool lists the other's result.
    {"WeirL", 11, [](Model& m) { m.SpillWeirL = 11.96f, m.SpillwayL = 3; }, "L=12.0m"},
    {"WeirH", 12, [](Model& m) { m.SpillWeirL = 12, m.SpillWeirH = 0.394f, m.SpillwayH = 0.1f; }, "H=0.39m"},
    {"WeirS", 13, [](Model& m) { m.SpillWeirL = 12, m.SpillWeirS = 0.606f, m.SpillwayS = 0.1f; }, "S=0.61m"},
    {"WeirNotFromTheSpillway", 11, [](Model& m) { m.SpillwayL = 11, m.SpillwayH = 0.38f; }, ""},
    {"SpillwayNotFromTheWeir", 8, [](Model& m) { m.SpillWeirL = 12, m.SpillWeirH = 0.39f; }, ""},
    {"RitKimijima", 10,
     [](Model& m) {
         m.RitAdoptA = 500, m.RitAdoptB = 2.5f, m.RitAdoptN = "0.75", m.IntensityFormulaType = 1;
     },
     "a=500.000,b=2.500,n=0.75"},
    {"RitTalbot", 10, [](Model& m) { m.RitAdoptA = 5000, m.RitAdoptB = 40, m.IntensityFormulaType = 4; },
     "a=5000.000,b=40.000"},
    {"RitSherman", 10, [](Model& m) { m.RitAdoptA = 300, m.RitAdoptN = "0.6", m.IntensityFormulaType = 3; },
     "a=300.000,n=0.6"},
    {"RitUnknownType", 10, [](Model& m) { m.RitAdoptA = 300, m.IntensityFormulaType = 7; }, ""},
};

INSTANTIATE_TEST_SUITE_P(Items, SummaryItems, ::testing::ValuesIn(kItems),
                         [](const ::testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

TEST(Summary, NothingCalculatedLeavesEveryLabelAndThePondAlone)
{
    Model m;
    fixture::OneStageOfPonds(m);
    m.CurStage = m.CurPond = 1;
    SummaryLabels labels{};
    labels[3] = "前の値";
    EXPECT_FALSE(ICALMM(m, labels));
    for (int i = 0; i < kSummaryItems; ++i) EXPECT_EQ(labels[static_cast<size_t>(i)], i == 3 ? "前の値" : "") << i;
    EXPECT_EQ(m.ArrivalTime(1, 1), 0.0f);
    EXPECT_EQ(m.EntryUnsaved, 0);
}

TEST(Summary, ExponentWithoutSlashIsNOverOne)
{
    EXPECT_EQ(SplitExponent("3/4")->n, 3);
    EXPECT_EQ(SplitExponent("3/4")->m, 4);
    EXPECT_EQ(SplitExponent("1.0")->n, 1);
    EXPECT_EQ(SplitExponent("1.0")->m, 1);
    EXPECT_FALSE(SplitExponent(""));
}

// The picture under "確率雨量･降雨強度式": the adopted formula of the tool's type, nothing while none
// is adopted or for a type the pictures do not draw.
TEST(Summary, ThePictureShowsTheAdoptedFormulaOnly)
{
    Model m;
    m.IntensityFormulaType = 2, m.RitAdoptYears = 10, m.RitAdoptA = 512.5f, m.RitAdoptB = -2.5f, m.RitAdoptN = "0.5";
    const auto formula = AdoptedFormulaPicture(m);
    ASSERT_TRUE(formula);
    EXPECT_EQ(formula->type, 2);
    EXPECT_EQ(formula->years, 10.0f);
    EXPECT_EQ(formula->a, 512.5);
    EXPECT_EQ(formula->b, -2.5);
    EXPECT_EQ(formula->n, "0.5");
    m.IntensityFormulaType = 5;
    EXPECT_FALSE(AdoptedFormulaPicture(m));
    m.IntensityFormulaType = 1, m.RitAdoptA = 0;
    EXPECT_FALSE(AdoptedFormulaPicture(m));
}

// A pond (1, 1), current, with nothing of its own yet.
Model EmptyPond()
{
    Model m;
    fixture::OneStageOfPonds(m);
    m.CurStage = m.CurPond = 1;
    m.FormulaBFormat = "####0.000";
    return m;
}

TEST(SummaryTakeOver, FormulaOfTheSynthesisIntoAnEmptyFormulaOne)
{
    Model m = EmptyPond();
    m.IntensityToolA = 1234.5, m.IntensityToolB = 12.3, m.SynthExpText = "3/4";
    m.IntensityToolConvA = 99, m.IntensityToolConvB = 9, m.ConvExpText = "1/2";
    SummaryLabels labels{};
    EXPECT_TRUE(ICALMM(m, labels));
    // the synthesis comes first; the conversion then finds formula 1 filled
    EXPECT_EQ(m.FormulaA1(1, 1), 1234.5);
    EXPECT_EQ(m.FormulaB1(1, 1), 12.3);
    EXPECT_EQ(m.FormulaN1(1, 1), 3.0f);
    EXPECT_EQ(m.FormulaM1(1, 1), 4.0f);
    // taken over like an edit: the exit guard offers to save it
    EXPECT_EQ(m.EntryUnsaved, kFlagOn);
}

TEST(SummaryTakeOver, AdoptedExponentOneTakenAsNOverOne)
{
    Model m = EmptyPond();
    m.IntensityToolConvA = 99, m.IntensityToolConvB = 9, m.ConvExpText = "1.0";
    SummaryLabels labels{};
    ICALMM(m, labels);
    EXPECT_EQ(m.FormulaN1(1, 1), 1.0f);
    EXPECT_EQ(m.FormulaM1(1, 1), 1.0f);
}

// The Kadoya result of 0.9 hours converged at trial 1.
void KadoyaHoursResult(Model& m)
{
    m.TocFormula = kTocKadoya;
    m.KadoyaTimeUnit = kKadoyaHours;
    m.KadoyaConvergedStep = 1;
    m.TocKadoyaTpTrial(1) = 0.9;
    m.TocStoredTime = 0.9f;
}

TEST(SummaryTakeOver, KadoyaHoursBecomeWholeMinutesOfArrivalTime)
{
    Model m = EmptyPond();
    KadoyaHoursResult(m);
    SummaryLabels labels{};
    ICALMM(m, labels);
    EXPECT_EQ(m.ArrivalTime(1, 1), 54.0f);  // 0.9 h × 60, not the 1 minute of the raw 0.9
    EXPECT_EQ(labels[1], "54.0 (分)");
}

TEST(SummaryTakeOver, MinutesRoundToTheWholeMinute)
{
    Model m = EmptyPond();
    m.TocFormula = 1;
    m.TocResult = m.TocStoredTime = 33.5f;
    SummaryLabels labels{};
    ICALMM(m, labels);
    EXPECT_EQ(m.ArrivalTime(1, 1), 34.0f);  // Int(33.5 + 0.5)
}

TEST(SummaryTakeOver, SedimentVolumeOfTheMethodsResult)
{
    Model m = EmptyPond();
    m.SedimentMethod = 1;
    m.SedimentYears = 30;  // beyond the old 21-year tables
    m.TaisaYearCumVolume(30) = 800;
    m.TaisaPlanVolume = 800;
    SummaryLabels labels{};
    ICALMM(m, labels);
    EXPECT_EQ(m.SedimentVolume(1, 1), 800);
}

struct KeptCase {
    const char* name;
    std::function<void(Model&)> own;  // what the pond has already, or makes it not current
    std::function<bool(const Model&)> kept;
};

class SummaryTakeOverKept : public ::testing::TestWithParam<KeptCase> {};

TEST_P(SummaryTakeOverKept, OnlyIntoAValueThatIsZero)
{
    Model m = EmptyPond();
    KadoyaHoursResult(m);
    m.SedimentMethod = 2;
    m.TaisaYearVolume(1) = 50;
    m.TaisaPlanVolume = 500;
    m.IntensityToolA = 1234.5, m.IntensityToolB = 12.3, m.SynthExpText = "3/4";
    GetParam().own(m);
    SummaryLabels labels{};
    ICALMM(m, labels);
    EXPECT_TRUE(GetParam().kept(m));
}

const KeptCase kKept[] = {
    {"ArrivalTime", [](Model& m) { m.ArrivalTime(1, 1) = 20; }, [](const Model& m) { return m.ArrivalTime(1, 1) == 20; }},
    {"SedimentVolume", [](Model& m) { m.SedimentVolume(1, 1) = 7; },
     [](const Model& m) { return m.SedimentVolume(1, 1) == 7; }},
    {"FormulaWithOnlyM", [](Model& m) { m.FormulaM1(1, 1) = 1; },
     [](const Model& m) { return m.FormulaA1(1, 1) == 0 && m.FormulaM1(1, 1) == 1; }},
    {"NoCurrentPond", [](Model& m) { m.CurPond = 0; },
     [](const Model& m) {
         return m.ArrivalTime(1, 1) == 0 && m.SedimentVolume(1, 1) == 0 && m.FormulaA1(1, 1) == 0 &&
                m.EntryUnsaved == 0;
     }},
};

INSTANTIATE_TEST_SUITE_P(Kept, SummaryTakeOverKept, ::testing::ValuesIn(kKept),
                         [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::gui
