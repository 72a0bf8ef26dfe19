// The design infiltration report from field tests: the page without a result, the sections and
// their numbers by how a15 was found, the K1 derivation and the substituted formula's lines.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/pages/sinto/fieldtestreport.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"

namespace kelvo::testing {
namespace {

using pagetexts::Has;
using pagetexts::Texts;

// Stores a finished result by hand, with no calculation run, so the values have to agree with one
// another: after changing an input, rework a15 and QD too.
void Fill(Model& m)
{
    m.PrintJobKind = 7;
    m.InfilTestKind = 1;
    m.A15Mode = 1;
    m.InfilTestRows = 2;
    for (int i = 1; i <= 2; ++i) {
        m.SintoTestArea(i) = 1000;
        m.SintoTestDepth(i) = 50;
        m.SintoTestQ(i) = 12000;
        m.InfilTestTemp(i) = 15;
        m.InfilTestViscRatio(i) = 1;
        m.InfilTestQ15(i) = 12000;
        // Q15 / (area × depth) = 12000 / (1000 × 50) = 0.24; the viscosity ratio of 1 keeps Q15
        // equal to Q.
        m.InfilTestA15(i) = 0.24f;
    }
    m.SintoA15 = 0.24f;
    m.InfilFacilityShape = 1;
    m.SintoTrenchWidth = 60;
    // The trench test relies on these two being equal, since its K1 derivation is printed for this
    // state.
    m.SintoK1 = m.SintoK1Calc = 0.167f;
    m.SintoK2 = 0.9f;
    m.SintoK2Input = 0.9f;
    m.SintoK3 = m.SintoK4 = m.SintoK5 = m.SintoAlpha = 1;
    m.SintoHD = 0.5f;
    m.SintoAP = 2;
    // 1000 × 0.167 × 0.9 × 0.24 × 0.5 × 2 = 36.072 l/hr, the other factors being 1.
    m.SintoQDLitre = 36.072;
    // 36.072 / 1000 / 3600 = 0.00001002, the same flow in m3/s.
    m.SintoQD = 0.0000100;
}

// The model is left as the bench makes it, without Fill.
TEST(FieldTestReport, WithoutAResultThePageSaysSo)
{
    PageBench bench;
    report::PrintTestInfiltration(bench.printer());
    const auto texts = Texts(bench);
    EXPECT_TRUE(Has(texts, "    " + std::string(report::kFieldTestNoResult)));
    EXPECT_EQ(bench.canvas().document().pages.size(), 1u);
}

// In mode 2 the test table drops out, so the later sections move up by one number and a15 appears
// as a line of its own.
TEST(FieldTestReport, SectionsFollowHowA15WasFound)
{
    struct Row {
        int a15Mode;
        const char* qdSection;
        const char* resultSection;
        bool table, a15Line;
    };
    for (const Row& r : std::vector<Row>{{1, " ２．円筒型施設による設計浸透量ＱD(l/hr)の計算", " ３．計算結果", true, false},
                                         {2, " １．円筒型施設による設計浸透量ＱD(l/hr)の計算", " ２．計算結果", false, true}}) {
        SCOPED_TRACE(r.a15Mode);
        PageBench bench;
        Fill(bench.model());
        // Has to follow Fill, which sets mode 1.
        bench.model().A15Mode = static_cast<int16_t>(r.a15Mode);
        report::PrintTestInfiltration(bench.printer());
        const auto texts = Texts(bench);
        EXPECT_TRUE(Has(texts, r.qdSection));
        EXPECT_TRUE(Has(texts, r.resultSection));
        // Comparing with the flag also checks that the table is absent in mode 2.
        EXPECT_EQ(Has(texts, "νt/ν15"), r.table);
        EXPECT_EQ(Has(texts, "    (9)a15-浸透能力係数(1/hr) a15= 0.240"), r.a15Line);
    }
}

TEST(FieldTestReport, TrenchK1DerivationAndTheSubstitutedFormulaOnTwoLinesInPortrait)
{
    PageBench bench;
    Fill(bench.model());
    report::PrintTestInfiltration(bench.printer());
    const auto texts = Texts(bench);
    EXPECT_TRUE(Has(texts, "           ﾄﾚﾝﾁ幅 L(cm)= 60.000"));
    // The four 1.000 factors are K3, K4, K5 and alpha; being equal, they would not reveal a
    // swapped order.
    EXPECT_TRUE(Has(texts, "      　= 1000×0.167×0.90×1.000×1.000×1.000×1.000×0.240"));
    EXPECT_TRUE(Has(texts, "×0.500×2.000"));
    // A K1 typed by hand prints its value line only.
    PageBench typed;
    Fill(typed.model());
    // SintoK1Calc stays 0.167, so the two K1 values now differ and the trench width line goes.
    typed.model().SintoK1 = 0.2f;
    report::PrintTestInfiltration(typed.printer());
    EXPECT_FALSE(Has(Texts(typed), "           ﾄﾚﾝﾁ幅 L(cm)= 60.000"));
}

}  // namespace
}  // namespace kelvo::testing
