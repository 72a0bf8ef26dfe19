// The volume reduction by combined facilities: the whole page family with both kinds of facility
// against its approved text, the blocks of each reduction kind, the texts of b in the substituted
// formulas of every formula form, the rc condition and R1 rows in the shape of the form the tool
// solved, and the rounded approximate volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/projectvalues.h"
#include "report/pages/kanben/combinedreduction.h"
#include "report/print/pagetable.h"
#include "tests/report/pagebench.h"
#include "tools/kanben/combinedvolume.h"

namespace kelvo::report {
namespace {

struct Row {
    const char* name;
    double si, vci, q;  // ha, m3, m3/s
};

// Kind 4 after the regulating-pond page: a basin of 10 ha, f 0.9, a 1000, n 2, m 3, ti in minutes,
// T 60 min, V' 5000 m3 (solution 1), heading 3 printed; the facilities reduced by the tool.
void Basin(Model& m, int16_t form, double b, std::initializer_list<Row> rows, double rootV = 5000)
{
    m.KanbenKind = 4;
    m.KanbenStd = 0;
    m.KanbenArea = 10;
    m.KanbenCoefF = 0.9f;
    m.KanbenA = 1000;
    m.KanbenB = b;
    m.KanbenN = 2;
    m.KanbenM = 3;
    m.KanbenFormulaForm = form;
    m.FormulaBFormat = "####0.000";
    m.KanbenTiUnit = 1;
    m.KanbenTiFactor = 1;
    m.KanbenTiUnitText = "　分";
    m.KanbenDuration = 60;
    m.KanbenTFormula = 60;
    m.KanbenValueChoice = 1;
    m.KanbenRootV(1) = rootV;
    m.HeadingNumber = 3;
    int i = 0;
    for (const Row& r : rows) {
        ++i;
        m.KanbenFacilityName(i) = r.name;
        m.KanbenFacArea(i) = r.si;
        m.KanbenFacVolume(i) = r.vci;
        m.KanbenFacQ(i) = r.q;
    }
    m.KanbenFacilityRows = static_cast<int16_t>(i);
    teikeisan(m);
}

const std::initializer_list<Row> kBoth = {{"貯留槽", 1.0, 300, 0}, {"浸透ます", 2.0, 0, 0.1}};
const std::initializer_list<Row> kInfilOnly = {{"浸透ます", 2.0, 0, 0.1}};
const std::initializer_list<Row> kStorageOnly = {{"貯留槽", 1.0, 300, 0}};

void Print(testing::PageBench& bench)
{
    SizePageText(bench.model(), std::max<int>(21, bench.model().LinesPerPage));
    PrintCombinedReduction(bench.printer());
}

// The texts of the bench's pages, in order, with their page.
struct Text {
    int page;
    std::string text;
};
std::vector<Text> Texts(testing::PageBench& bench)
{
    std::vector<Text> out;
    for (int p = 1; p <= bench.canvas().pageCount(); ++p) {
        const std::string dump = bench.canvas().dump(p);
        std::size_t at = 0;
        while (at < dump.size()) {
            std::size_t end = dump.find('\n', at);
            if (end == std::string::npos) end = dump.size();
            const std::string row = dump.substr(at, end - at);
            at = end + 1;
            if (row.rfind("T ", 0) != 0) continue;
            const std::size_t q1 = row.find('"'), q2 = row.rfind('"');
            out.push_back({p, row.substr(q1 + 1, q2 - q1 - 1)});
        }
    }
    return out;
}
bool Contains(const std::vector<Text>& texts, const std::string& part)
{
    for (const Text& t : texts)
        if (t.text.find(part) != std::string::npos) return true;
    return false;
}
bool Starts(const std::vector<Text>& texts, const std::string& head)
{
    for (const Text& t : texts)
        if (t.text.rfind(head, 0) == 0) return true;
    return false;
}

TEST(CombinedReductionPage, BothKindsAsApproved)
{
    testing::PageBench bench;
    Basin(bench.model(), kFormulaFormGeneral, 1.87, kBoth);
    ASSERT_EQ(bench.model().KanbenReductionKind, 3);
    Print(bench);
    EXPECT_EQ(bench.approve("combinedreduction_both"), "");
}

TEST(CombinedReductionPage, TheBlocksOfEachReductionKind)
{
    struct Case {
        std::initializer_list<Row> rows;
        int16_t kind;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {kStorageOnly, 1,
         {"Vc=ΣVci    ････････････････････････････････････ ①-(1)", "(Vc)", "        Vc=ΣVi=300.000 (m", "5. 必要調節容量の概算値"},
         {"R1,R2:浸透強度(rc)以下の総雨量(mm)", " 浸透量  ", "浸透施設併用の場合", "Vcr=", "Vcs="}},
        {kInfilOnly, 2,
         {"Vc=(R1+R2)･S･10   ･････････････････････････････････････ ①-(1)", "Vc :浸透施設による容量低減量(m",
          "これにより、容量低減量(Vc)は式①-(1)により次のように求まる。", "(Qcs)", "(rm)"},
         {"貯留施設併用の場合", "貯留可能容量", "Vc=Vcr+Vcs=", "Vcr="}},
        {kBoth, 3,
         {"Vc=(Vcr+Vcs)", "①貯留施設併用の場合", "②浸透施設併用の場合", "Vcr=ΣVci   ････････････････････････････････････ ①-(1)",
          "Vcs=(R1+R2)･S･10   ････････････････････････････････････ ②-(1)", "(Vcr)", "(Qcs) ", "Vc=Vcr+Vcs=",
          "貯留施設による容量低減量  　Vcr=", "浸透施設による容量低減量  　Vcs="},
         {"Vc=ΣVci "}},
    };
    for (const Case& c : cases) {
        testing::PageBench bench;
        Basin(bench.model(), kFormulaFormGeneral, 1.87, c.rows);
        ASSERT_EQ(bench.model().KanbenReductionKind, c.kind);
        Print(bench);
        const auto texts = Texts(bench);
        EXPECT_TRUE(Starts(texts, "4. 併用施設による容量低減量の計算")) << c.kind;
        EXPECT_TRUE(Contains(texts, "5. 必要調節容量の概算値")) << c.kind;
        for (const std::string& p : c.present) EXPECT_TRUE(Contains(texts, p)) << c.kind << " " << p;
        for (const std::string& a : c.absent) EXPECT_FALSE(Contains(texts, a)) << c.kind << " " << a;
        EXPECT_EQ(texts.back().text, "-" + std::to_string(bench.canvas().pageCount()) + "-") << "the last page is numbered";
    }
}

TEST(CombinedReductionPage, TextsOfBInTheSubstitutedFormulas)
{
    struct Case {
        int16_t form;
        double b;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        // form 0: the term -b with its own sign in the t1 rows, b with its own sign in R1
        {kFormulaFormGeneral, 1.87, {"-1.870)", "60.000     +1.870"}, {"+-1.870", " +-1.870"}},
        {kFormulaFormGeneral, -0.841, {" +0.841)", "60.000    -0.841"}, {"+-0.841", "60.000     +-0.841"}},
        // forms 1 and 2: the sign text " +" or "-" before |b| in the rc condition
        {kFormulaFormNagano, 1.87, {"×{(t1 +1.870)", "(60.000 +1.870)"}, {"(t1-1.870"}},
        {kFormulaFormNagano, -0.841, {"×{(t1-0.841)", "(60.000-0.841)"}, {"(t1 +0.841", "(t1 -0.841"}},
        {kFormulaFormKinki, 1.87, {"×{(√t1 +1.870)", "(√60.000 +1.870)"}, {}},
        {kFormulaFormKinki, -0.841, {"×{(√t1-0.841)", "(√60.000-0.841)"}, {}},
    };
    for (const Case& c : cases) {
        testing::PageBench bench;
        Basin(bench.model(), c.form, c.b, kInfilOnly);
        Print(bench);
        const auto texts = Texts(bench);
        for (const std::string& p : c.present) EXPECT_TRUE(Contains(texts, p)) << c.form << " " << c.b << " " << p;
        for (const std::string& a : c.absent) EXPECT_FALSE(Contains(texts, a)) << c.form << " " << c.b << " " << a;
        if (c.form == kFormulaFormGeneral) {
            // the row "  =(" writes the sign of -b without the blank
            const std::string nb = c.b < 0 ? "+0.841)" : "-1.870)";
            int n = 0;
            for (const Text& t : texts) n += t.text.rfind(nb, 0) == 0;
            EXPECT_EQ(n, c.b < 0 ? 1 : 2) << c.b;
        }
    }
}

TEST(CombinedReductionPage, FormulasInTheShapeOfTheSolvedForm)
{
    struct Case {
        int16_t form;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {kFormulaFormGeneral, {"T    +b", "t1    +b", "1 - (n/m) +", "        t1=("}, {"        rc=ft"}},
        {kFormulaFormNagano, {"(T+b)", "(t1+b)", "ft･a･{(t1+b)", "-n/m･t1･(t1+b)", "×t1×(t1 +1.870)"}, {"√"}},
        {kFormulaFormKinki,
         {"(√T+b)", "(√t1+b)", "ft･a･{(√t1+b)", "-n/m･√t1/2･(√t1+b)", "×√t1/2×(√t1 +1.870)", "(√t1  + 1.870)"},
         {"×t1×(t1"}},
    };
    for (const Case& c : cases) {
        testing::PageBench bench;
        Basin(bench.model(), c.form, 1.87, kInfilOnly);
        Print(bench);
        const auto texts = Texts(bench);
        for (const std::string& p : c.present) EXPECT_TRUE(Contains(texts, p)) << c.form << " " << p;
        for (const std::string& a : c.absent) EXPECT_FALSE(Contains(texts, a)) << c.form << " " << a;
    }
}

TEST(CombinedReductionPage, RoundedApproximateVolumeFromTenThousand)
{
    struct Case {
        double net, rounded;
        bool line;
    };
    for (const Case& c : {Case{10000, 10000, true}, Case{9999.999, 9999.999, false}}) {
        testing::PageBench bench;
        Basin(bench.model(), kFormulaFormGeneral, 1.87, kStorageOnly);
        bench.model().KanbenVNet = c.net;
        bench.model().KanbenVNetRounded = c.rounded;
        Print(bench);
        const auto texts = Texts(bench);
        EXPECT_EQ(Contains(texts, "    10,000 (m"), c.line) << c.net;
        EXPECT_EQ(Contains(texts, "(１００未満四捨五入)"), c.line) << c.net;
    }
}

TEST(CombinedReductionPage, AT1AfterTheRainIsHeldToTheDuration)
{
    // One facility of 3.5 ha with Q 0.0225 m3/s (rc 2.314 mm/hr). Form 2, r = 1000 / (sqrt t + 3),
    // T 1440 min: the runoff stays above rc through the rain (t1 of the condition 37,800 min), so
    // t1 = T, R1 = 0, R2 = 2.314 * 1440 / 60 = 55.536 mm and Vcs = 55.536 * 3.5 * 10 = 1,943.760 m3.
    // Form 0, r = 1000 / (t^(2/3) + 1.87), T 60 min: f dI t/dt at 60 min is 21.2 mm/hr, so again
    // t1 = T and R2 = 2.314 mm; the closed formula's own t1 is printed before it is held.
    struct Case {
        int16_t form;
        double b;
        float n, m;
        double duration;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {kFormulaFormKinki, 3, 1, 1, 1440,
         {"①-(4)式のt1が降雨継続時間T以上のため、t1=T=1440.000　分とする。", "= 55.536 (mm)",
          "=1,943.760 (m"},
         {"t1を求めると"}},
        {kFormulaFormGeneral, 1.87, 2, 3, 60,
         {"t1が降雨継続時間T以上のため、t1=T=60.000　分とする。", "= 2.314 (mm)", "=80.990 (m"},
         {"  = 60.000 　分"}},
    };
    for (const Case& c : cases) {
        testing::PageBench bench;
        Model& m = bench.model();
        Basin(m, c.form, c.b, {{"浸透ます", 3.5, 0, 0.0225}}, 583646.7);
        m.KanbenN = c.n, m.KanbenM = c.m;
        m.KanbenDuration = static_cast<float>(c.duration), m.KanbenTFormula = c.duration;
        teikeisan(m);
        ASSERT_EQ(m.KanbenT1, c.duration) << c.form;
        Print(bench);
        const auto texts = Texts(bench);
        for (const std::string& p : c.present) EXPECT_TRUE(Contains(texts, p)) << c.form << " " << p;
        for (const std::string& a : c.absent) EXPECT_FALSE(Contains(texts, a)) << c.form << " " << a;
    }
}

TEST(CombinedReductionPage, AReductionAboveThePondVolumePrintsNoVolume)
{
    testing::PageBench bench;
    Basin(bench.model(), kFormulaFormGeneral, 1.87, {{"貯留槽", 1.0, 6000, 0}});
    Print(bench);
    const auto texts = Texts(bench);
    EXPECT_TRUE(Contains(texts, "容量低減量(Vc)が調節池単独での調節容量(Vi)を超えるため、必要調節容量の概算値は求められない。"));
    EXPECT_TRUE(Contains(texts, "施設の集水面積・貯留可能容量・浸透量を見直すこと。"));
    EXPECT_FALSE(Contains(texts, "V=Vi-Vc="));
    EXPECT_FALSE(Contains(texts, "-1,000"));
}

TEST(CombinedReductionPage, HoursAddTheirFactors)
{
    testing::PageBench bench;
    Model& m = bench.model();
    Basin(m, kFormulaFormGeneral, 1.87, kInfilOnly);
    m.KanbenTiUnit = 2;
    m.KanbenTiUnitText = "時間";
    Print(bench);
    const auto texts = Texts(bench);
    EXPECT_TRUE(Contains(texts, "･60    ･････････ ①-(2)"));
    EXPECT_TRUE(Contains(texts, "･60          ････････････････････････････････ ①-(3)"));
    EXPECT_TRUE(Starts(texts, "× 60 = "));
    EXPECT_TRUE(Contains(texts, " T :降雨継続時間(時間)"));
}

}  // namespace
}  // namespace kelvo::report
