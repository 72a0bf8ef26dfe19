// The shared texts of the simplified-method pages: b's sign and magnitude, the exponent texts, the
// effective kind, the rounded-volume line and the file name.
#include <gtest/gtest.h>

#include "core/model/model.h"
#include "report/pages/kanben/kanbentext.h"

namespace kelvo::report {
namespace {

// Checks the text helpers directly on a bare model, without printing a page. Each helper reads the
// model's current fields, so a test changes fields and calls again on the same model, and values
// set earlier stay in force until overwritten. For b, the sign comes as its own text and the
// magnitude is printed without it: -0.841 gives " -" and "0.841", zero counts as positive, and an
// empty mask yields three decimals.
TEST(KanbenText, SignAndMagnitudeOfB)
{
    Model m;
    struct Case { double b; const char* mask; const char* sign; const char* mag; };
    const Case cases[] = {{-0.841, "", " -", "0.841"}, {0.0, "", " +", "0.000"}, {12.5, "####0.0000", " +", "12.5000"}};
    for (const Case& c : cases) {
        m.KanbenB = c.b;
        m.FormulaBFormat = c.mask;
        EXPECT_EQ(KanbenBSign(m), c.sign) << c.b;
        EXPECT_EQ(KanbenBMagnitude(m), c.mag) << c.b;
    }
}

// A whole-number pair prints as a fraction, and a denominator of 1 is dropped, so 0.75 over 1
// reads "0.75". An exponent of exactly 1 becomes an empty text, while the ratio still prints "1".
TEST(KanbenText, ExponentsAreGeneralTextsOfSingles)
{
    Model m;
    m.KanbenN = 2;
    m.KanbenM = 3;
    EXPECT_EQ(KanbenExpNM(m), "2/3");
    EXPECT_EQ(KanbenExpMN(m), "3/2");
    EXPECT_EQ(KanbenRatioNM(m), "2/3");
    m.KanbenN = 0.75f;
    m.KanbenM = 1;
    EXPECT_EQ(KanbenExpNM(m), "0.75");
    m.KanbenN = 1;
    EXPECT_EQ(KanbenExpNM(m), "");
    EXPECT_EQ(KanbenExpMN(m), "");
    EXPECT_EQ(KanbenRatioNM(m), "1");
}

TEST(KanbenText, EffectiveKindFallsBackToStorageWithoutFacilities)
{
    Model m;
    struct Case { int kind; double sumArea, vcr, qcs; int k; };
    // Kind 5 with no facility area falls back to 1. Kind 4 does so when both vcr and qcs are 0;
    // either one alone keeps it at 4.
    const Case cases[] = {{5, 0, 0, 0, 1}, {5, 1.5, 0, 0, 5}, {4, 0, 0, 0, 1}, {4, 0, 0, 2, 4}, {4, 0, 3, 0, 4},
                          {3, 0, 0, 0, 3}, {2, 0, 0, 0, 2}};
    for (const Case& c : cases) {
        m.KanbenKind = static_cast<int16_t>(c.kind);
        m.KanbenSumArea = c.sumArea;
        m.KanbenVcr = c.vcr;
        m.KanbenSumQcs = c.qcs;
        EXPECT_EQ(KanbenEffectiveKind(m), c.k) << c.kind;
    }
    m.KanbenSite = 1;
    EXPECT_TRUE(KanbenInfiltrationCase(m, 3));
    EXPECT_TRUE(KanbenInfiltrationCase(m, 5));
    EXPECT_FALSE(KanbenInfiltrationCase(m, 1));
    m.KanbenSite = 2;
    EXPECT_FALSE(KanbenInfiltrationCase(m, 3));
}

TEST(KanbenText, RoundedLineFromTenThousand)
{
    EXPECT_TRUE(KanbenVolumeRounded(10000.0));
    EXPECT_FALSE(KanbenVolumeRounded(9999.999));
    EXPECT_EQ(KanbenRoundedVolumeText(12300), "12,300 (m3) (１００未満四捨五入)");
}

TEST(KanbenText, FileNameIsTheNamePartOnly)
{
    Model m;
    struct Case { const char* path; const char* name; };
    // A drive colon also counts as a separator, so "A:pond.kan" yields a name where plain
    // "pond.kan" yields none.
    const Case cases[] = {{"C:\\data\\pond.kan", "pond.kan"}, {"/home/u/x/pond.kan", "pond.kan"},
                          {"pond.kan", ""}, {"", ""}, {"C:\\data\\", ""}, {"A:pond.kan", "pond.kan"}};
    for (const Case& c : cases) {
        m.ToolFilePath = c.path;
        EXPECT_EQ(KanbenFileName(m), c.name) << c.path;
    }
}

TEST(KanbenText, ScanStatementNamesTheUnitInUse)
{
    Model m;
    m.KanbenTiUnit = 1;
    EXPECT_EQ(KanbenScanStatement(m), "tiを0.1分から5760分(96時間)まで、0.1分刻みで変化させ、Viを求めた結果、");
    m.KanbenTiUnit = 2;
    EXPECT_EQ(KanbenScanStatement(m).find("時間刻み") != std::string::npos, true);
    // Only the trailing ASCII space is cut; the leading full-width space belongs to the text and
    // stays.
    m.KanbenTiUnitText = "　分 ";
    EXPECT_EQ(KanbenTiUnitTrimmed(m), "　分");
}

}  // namespace
}  // namespace kelvo::report
