// The spillway and overflow-weir calculation with its display: the worked examples of both laws,
// the rows listed around the adopted candidate, a design without a fitting candidate, a zero
// factor, the drain tower's labels, every refusal leaving everything as it was, Hhyoji outside
// the table, the flood level the report prints and a run A, B, A.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "report/pages/spillway/spillwayreport.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tools/spillway/spillwaycalc.h"

namespace kelvo {
namespace {

// What the screen would show.
struct RecordedView : SpillView {
    std::map<std::string, std::string, std::less<>> labels;
    std::optional<std::optional<int>> adopted;  // outer: told at all
    std::optional<std::vector<SpillTableRow>> rows;
    void label(std::string_view name, std::string text) override { labels[std::string(name)] = std::move(text); }
    void adoptedNumber(std::optional<int> p) override { adopted = p; }
    void table(std::vector<SpillTableRow> r) override { rows = std::move(r); }
    std::vector<int> blue() const
    {
        std::vector<int> out;
        for (const SpillTableRow& r : *rows)
            if (r.fits) out.push_back(std::stoi(r.cells[0]));
        return out;
    }
};

// A = 10 ha, f = 0.9, T = 10 min, r = 5000 / (t + 40), factors 1.0 and 1.2, S = 0.6 m, EL 101 m,
// HWL 100 m: r = 100, Q = 0.9 × 100 × 10 / 360 = 2.5, Qd = 3.0, Ho = 0.4.
void FillWorked(Model& m, float coefficient)
{
    m.SpillBasinArea = 10, m.SpillRunoffCoef = 0.9f, m.SpillArrivalTime = 10;
    m.SpillFormulaForm = kFormulaFormGeneral;
    m.SpillRainA = 5000, m.SpillRainB = 40, m.SpillRainN = 1, m.SpillRainM = 1;
    m.SpillRainFactor = 1.0f, m.SpillQFactor = 1.2f;
    m.SpillCrestCoef = m.SpillWeirMu = coefficient, m.SpillFreeboard = 0.6f;
    m.SpillTopLevel = 101.0f, m.SpillCrestLevel = 100.0f;
    m.SpillwayType = kSpillwayGeneral;
}

std::unique_ptr<Model> Worked(float coefficient = 1.8f)
{
    auto m = std::make_unique<Model>();
    FillWorked(*m, coefficient);
    return m;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

TEST(SpillwayHbakikeisan, WorkedSpillwayShownAndCandidateSevenAdopted)
{
    auto m = Worked();
    RecordedView v;
    const SpillRun run = Hbakikeisan(*m, SpillFormula::Spillway, v);
    ASSERT_TRUE(run.done) << run.message;
    EXPECT_NEAR(run.design.intensity, 100.0, 1e-9);
    EXPECT_NEAR(run.design.q, 2.5, 1e-9);
    EXPECT_NEAR(run.design.designQ, 3.0, 1e-9);
    // first diagram: L0 = 3 / (0.4^1.5 × 1.8) = 6.588, HHWL = 100.4, Ho, EL - HWL - Ho
    EXPECT_EQ(v.labels["Label10"], "  6.588");
    EXPECT_EQ(v.labels["Label8"], "100.400");
    EXPECT_EQ(v.labels["Label12"], "  0.400");
    EXPECT_EQ(v.labels["Label11"], "  0.600");
    EXPECT_EQ(m->SpillCurvePoint, 7);
    EXPECT_EQ(v.adopted, std::optional<std::optional<int>>(7));
    // candidates 2..27 listed; 6 is too deep (base 3 / 10.8 = 0.278, H 0.426), 7..27 fit
    ASSERT_TRUE(v.rows);
    ASSERT_EQ(v.rows->size(), 26u);
    EXPECT_EQ(v.rows->front().cells[0], "2");
    EXPECT_EQ((*v.rows)[4].cells, (std::array<std::string, 5>{"6", "  6.0", "  0.278", "  0.426", "  0.574"}));
    EXPECT_EQ((*v.rows)[5].cells, (std::array<std::string, 5>{"7", "  7.0", "  0.238", "  0.384", "  0.616"}));
    EXPECT_EQ(v.blue(), Range(7, 27));
    // Hhyoji: 7.0, H2 0.38, F2 1 - 0.38, HHWL2 100.38
    EXPECT_EQ(v.labels["Label22"], "  7.0");
    EXPECT_EQ(v.labels["Label20"], "  0.38");
    EXPECT_EQ(v.labels["Label21"], "  0.62");
    EXPECT_EQ(v.labels["Label23"], "100.38");
    EXPECT_EQ(m->ToolCalcDone, 1);
    EXPECT_EQ(m->SkipMainRefresh, 1);
}

TEST(SpillwayHbakikeisan, WorkedWeirAdoptsCandidateEightWithTheGeneralLabels)
{
    auto m = Worked(0.35f);
    m->SpillwayType = kSpillwayDrainTower;  // the weir has one form whatever the spillway's is
    RecordedView v;
    ASSERT_TRUE(Hbakikeisan(*m, SpillFormula::Weir, v).done);
    // L0 = 3 / (0.4 × √(19.6 × 0.4) × 0.35); candidate 7: A = (3 / 2.45)² / 19.6 = 0.0765, H 0.4245;
    // candidate 8: A 0.0586, H 0.3884, freeboard 0.612 (the depths of the unrounded A)
    EXPECT_EQ(v.labels["Label10"], "  7.653");
    EXPECT_EQ((*v.rows)[4].cells, (std::array<std::string, 5>{"7", "  7.0", "  0.076", "  0.425", "  0.575"}));
    EXPECT_EQ((*v.rows)[5].cells, (std::array<std::string, 5>{"8", "  8.0", "  0.059", "  0.388", "  0.612"}));
    EXPECT_EQ(m->SpillCurvePoint, 8);
    EXPECT_EQ(v.rows->front().cells[0], "3");
    EXPECT_EQ(v.rows->back().cells[0], "28");
    EXPECT_EQ(v.labels["Label22"], "  8.0");
    EXPECT_EQ(v.labels["Label20"], "  0.39");
    EXPECT_EQ(v.labels["Label21"], "  0.61");
    EXPECT_EQ(v.labels["Label23"], "100.39");
    EXPECT_EQ(v.labels.count("Label45"), 0u);
    EXPECT_EQ(v.labels.count("Label5"), 0u);
}

struct RowsCase {
    const char* name;
    float qFactor, rainFactor, top;
    int adopted;  // 0: none fits
    int first, last;
    std::vector<int> blue;
};

// Qd = 1.2 × 2.5 × (qFactor / 1.2); a smaller Ho from a lower top level.
const RowsCase kRowsCases[] = {
    {"adopted3", 0.48f, 1.0f, 101.0f, 3, 1, 23, Range(3, 23)},    // Qd 1.2: L0 2.635
    {"adopted40", 7.2f, 1.0f, 101.0f, 40, 35, 50, Range(40, 50)},  // Qd 18: L0 39.528
    // Ho 0.1: L0 = 3 / (0.0316 × 1.8) = 52.7, beyond the table
    {"noneFits", 1.2f, 1.0f, 100.7f, 0, 1, 21, {}},
    // a factor 0: Qd 0, every depth 0, every candidate fits
    {"zeroFactor", 1.2f, 0.0f, 101.0f, 1, 1, 21, Range(1, 21)},
};

class SpillwayRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(SpillwayRows, ListedAroundTheAdoptedCandidate)
{
    const RowsCase& c = GetParam();
    auto m = Worked();
    m->SpillQFactor = c.qFactor, m->SpillRainFactor = c.rainFactor, m->SpillTopLevel = c.top;
    m->SpillCurvePoint = 33;
    RecordedView v;
    const SpillRun run = Hbakikeisan(*m, SpillFormula::Spillway, v);
    ASSERT_TRUE(run.done) << run.message;
    EXPECT_EQ(m->SpillCurvePoint, c.adopted);
    EXPECT_EQ(v.rows->front().cells[0], std::to_string(c.first));
    EXPECT_EQ(v.rows->back().cells[0], std::to_string(c.last));
    EXPECT_EQ(v.blue(), c.blue);
    if (c.adopted == 0) {
        // "なし": no adopted number, no second diagram; the first diagram keeps the width
        EXPECT_EQ(v.adopted, std::optional<std::optional<int>>(std::optional<int>()));
        EXPECT_EQ(run.design.requiredWidth, 0.0f);
        EXPECT_EQ(v.labels["Label10"], " 52.705");
        EXPECT_EQ(v.labels.count("Label22"), 0u);
    } else {
        EXPECT_EQ(v.adopted, std::optional<std::optional<int>>(c.adopted));
        EXPECT_EQ(v.labels["Label22"], FormatR(static_cast<float>(c.adopted), "##0.0"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpillwayRows, ::testing::ValuesIn(kRowsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpillwayHbakikeisan, DrainTowerFillsOnlyItsOwnLabels)
{
    auto m = Worked();
    m->SpillwayType = kSpillwayDrainTower;
    RecordedView v;
    ASSERT_TRUE(Hbakikeisan(*m, SpillFormula::Spillway, v).done);
    EXPECT_EQ(v.labels["Label45"], "  6.588");
    EXPECT_EQ(v.labels["Label59"], "100.400");
    EXPECT_EQ(v.labels["Label5"], "  7.0");
    EXPECT_EQ(v.labels["Label53"], "  0.38");
    EXPECT_EQ(v.labels["Label54"], "  0.62");
    EXPECT_EQ(v.labels["Label46"], "100.38");
    for (const char* general : {"Label10", "Label8", "Label12", "Label11", "Label20", "Label21", "Label22", "Label23"})
        EXPECT_EQ(v.labels.count(general), 0u) << general;
}

struct RefusalCase {
    const char* name;
    void (*change)(Model&);
    const char* message;
    bool beep;
};

const RefusalCase kRefusals[] = {
    {"incomplete", [](Model& m) { m.SpillBasinArea = 0; }, "データが入力されていません", false},
    {"noDepth", [](Model& m) { m.SpillFreeboard = 1.0f; }, "(EL-HWL-基本余裕高)>0になるように\r\n高さを入力してください", false},
    {"generalDenominatorZero", [](Model& m) { m.SpillRainB = -10; }, "この降雨強度式は\r\n括弧の中が負の値になっています", true},
    {"naganoBracketZero",
     [](Model& m) { m.SpillFormulaForm = kFormulaFormNagano, m.SpillRainB = -10; },
     "この降雨強度式は\r\n括弧の中が負の値になっています", true},
    {"kinkiBracketNegative",
     [](Model& m) { m.SpillFormulaForm = kFormulaFormKinki, m.SpillRainB = -4; },
     "この降雨強度式は\r\n括弧の中が負の値になっています", true},
    {"negativeTime", [](Model& m) { m.SpillArrivalTime = -10, m.SpillFormulaForm = kFormulaFormNagano, m.SpillRainB = 40; },
     "T＞0のこと", true},
    {"negativeCoefficient", [](Model& m) { m.SpillCrestCoef = m.SpillWeirMu = -1.8f; }, "C＞0のこと", true},
    {"negativeIntensity", [](Model& m) { m.SpillRainA = -5000; },
     "設計降雨強度r'が負の値になります\r\nａ及び倍数を確かめてください", true},
    {"negativeFlood", [](Model& m) { m.SpillRunoffCoef = -0.9f; },
     "設計洪水流量Qdが負の値になります\r\nf､A及び倍数を確かめてください", true},
};

class SpillwayRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SpillwayRefusals, ToldAndNothingChanged)
{
    const RefusalCase& c = GetParam();
    for (SpillFormula law : {SpillFormula::Spillway, SpillFormula::Weir}) {
        auto m = Worked();
        c.change(*m);
        m->SpillCurvePoint = 33;
        m->ToolCalcDone = 0, m->SkipMainRefresh = 0;
        RecordedView v;
        const SpillRun run = Hbakikeisan(*m, law, v);
        EXPECT_FALSE(run.done);
        EXPECT_EQ(run.message, c.message);
        EXPECT_EQ(run.beep, c.beep);
        EXPECT_TRUE(v.labels.empty());
        EXPECT_FALSE(v.adopted);
        EXPECT_FALSE(v.rows);
        EXPECT_EQ(m->SpillCurvePoint, 33);
        EXPECT_EQ(m->ToolCalcDone, 0);
        EXPECT_EQ(m->SkipMainRefresh, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpillwayRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpillwayHhyoji, ANumberOutsideTheTableShowsNothing)
{
    auto m = Worked();
    RecordedView first;
    const SpillRun run = Hbakikeisan(*m, SpillFormula::Spillway, first);
    for (int16_t p : {int16_t(0), int16_t(-1), int16_t(51)}) {
        m->SpillCurvePoint = p;
        RecordedView v;
        Hhyoji(*m, SpillFormula::Spillway, run.design, v);
        EXPECT_TRUE(v.labels.empty()) << p;
    }
    m->SpillCurvePoint = 10;  // a typed number: only the second diagram follows
    RecordedView v;
    Hhyoji(*m, SpillFormula::Spillway, run.design, v);
    EXPECT_EQ(v.labels["Label22"], " 10.0");
    EXPECT_EQ(v.labels.size(), 4u);
}

// The second diagram's flood level is the design report's HHWL (HWL plus the depth to four
// decimals) to two decimals, not HWL plus the depth rounded first: a crest level with a third
// decimal shows where the two part.
TEST(SpillwayHhyoji, TheFloodLevelIsTheOneTheReportPrints)
{
    struct Case {
        const char* name;
        SpillFormula law;
        float hwl;
        const char* printed;  // the report's "○設計洪水位 HHWL = … (m)"
        const char* shown;    // Label23 (HWL + H2 rounded would give the other last digit)
    } const cases[] = {
        {"spillway, HWL 100", SpillFormula::Spillway, 100.0f, "100.384", "100.38"},
        {"spillway, H 0.384 over 100.004", SpillFormula::Spillway, 100.004f, "100.388", "100.39"},  // not 100.38
        {"weir, H 0.388 over 100.006", SpillFormula::Weir, 100.006f, "100.394", "100.39"},  // not 100.40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::PageBench bench;
        Model& m = bench.model();
        FillWorked(m, c.law == SpillFormula::Spillway ? 1.8f : 0.35f);
        m.SpillCrestLevel = c.hwl, m.SpillTopLevel = c.hwl + 1;
        m.SpillReturnPeriod = 100, m.FormulaBFormat = "####0.000";
        m.PrintJobKind = c.law == SpillFormula::Spillway ? kPrintJobSpillway : kPrintJobOverflowWeir;
        RecordedView v;
        ASSERT_TRUE(Hbakikeisan(m, c.law, v).done);
        EXPECT_EQ(v.labels["Label23"], c.shown);
        report::PrintSpillwayDesign(bench.printer());
        EXPECT_TRUE(testing::pagetexts::HasPart(testing::pagetexts::Texts(bench),
                                                std::string("○設計洪水位 HHWL = ") + c.printed + " (m)"));
    }
}

TEST(SpillwayHbakikeisan, RunAThenBThenAGivesAAgain)
{
    auto m = Worked();
    RecordedView a1, b, a2;
    ASSERT_TRUE(Hbakikeisan(*m, SpillFormula::Spillway, a1).done);
    const float top = m->SpillTopLevel;
    m->SpillTopLevel = 100.7f;  // B: no candidate fits
    ASSERT_TRUE(Hbakikeisan(*m, SpillFormula::Weir, b).done);
    m->SpillTopLevel = top;
    ASSERT_TRUE(Hbakikeisan(*m, SpillFormula::Spillway, a2).done);
    EXPECT_EQ(a1.labels, a2.labels);
    EXPECT_EQ(a1.adopted, a2.adopted);
    EXPECT_EQ(a1.blue(), a2.blue());
    EXPECT_EQ(m->SpillCurvePoint, 7);
}

}  // namespace
}  // namespace kelvo
