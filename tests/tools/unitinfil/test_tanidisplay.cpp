// The unit design infiltration screen's formula box (T4) and field texts (Hyoji1).
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/unitinfil/tanifixture.h"
#include "tools/unitinfil/tanidisplay.h"
#include "tools/unitinfil/teikeisan.h"
#include "tools/unitinfil/unitinfiltexts.h"

namespace kelvo {
namespace {

using tanitest::SetDims;
using tanitest::SetSoil;

// Combination 1 is the first trench position. L stays 0 because the trench formula has no length
// in it, and Cw and Cm keep SetSoil's 0.9. teikeisan must run before T4, which builds its box from
// the stored Qo and formula texts.
UsuiTaniTool TrenchOf(float h)
{
    UsuiTaniTool t;
    SetDims(t, kTaniTrench, 1, {0.5f, 0, 1, h});
    SetSoil(t, kTaniTrench, 1, 0.01f);
    teikeisan(t);
    return t;
}

TEST(TaniFormulaBox, ShowsFourLinesOfTheTrench)
{
    EXPECT_EQ(T4(TrenchOf(0), 1),
              " Kf=(3.093×1.000+1.34×0.500+0.677)×α×β=4.440\r\n"
              " α(浸透位置による補正係数)=1\r\n"
              " β(付加水圧による補正係数)=1\r\n"
              " Qo=0.0100×4.440×0.900×0.900=0.036");
}

TEST(TaniFormulaBox, JoinsTheBetaFractionOnOneLine)
{
    // β is (2+0.75)/1.5, shown as 1.833. Kf uses that rounded figure: 4.440×1.833=8.139, where the
    // unrounded fraction would give 8.140.
    EXPECT_EQ(T4(TrenchOf(0.5f), 1),
              " Kf=(3.093×1.000+1.34×0.500+0.677)×α×β=8.139\r\n"
              " α(浸透位置による補正係数)=1\r\n"
              " β(付加水圧による補正係数)={1.000×(1.000+2×0.500)+0.500×(1.000+0.500)}/{1.000×(1.000+0.500)}=1.833\r\n"
              " Qo=0.0100×8.139×0.900×0.900=0.066");
}

TEST(TaniFormulaBox, EmptyWithoutQo)
{
    UsuiTaniTool t = TrenchOf(0);
    t.TaniKo(kTaniTrench, 1) = 0;
    // TrenchOf has already stored a result, so the zero Ko only empties the box after a second
    // calculation. Combinations 0 and 17 lie just outside 1 to 16.
    teikeisan(t);
    EXPECT_EQ(T4(t, 1), "");
    EXPECT_EQ(T4(t, 0), "");
    EXPECT_EQ(T4(t, 17), "");
}

TEST(TaniFormulaBox, LargeFacilityShowsSingleCaretsAndJoinedRows)
{
    UsuiTaniTool t;
    SetDims(t, kTaniLarge, 1, {7.5f, 30, 2, 0});
    SetSoil(t, kTaniLarge, 1, 0.01f);
    teikeisan(t);
    // W 7.5 lies halfway between the 5 m and 10 m formulas, so Kf is
    // 490.516+184.260×2.5/5=582.646.
    EXPECT_EQ(T4(t, 12),
              " (短辺幅5mの場合){8.83×(30.000/7.500)^-0.461 ×2.000+7.03}×30.000=490.516"
              "(短辺幅10mの場合){7.88×(30.000/7.500)^-0.446 ×2.000+14}×30.000=674.776"
              "Kf={(674.776-490.516)×(7.500-5)/5+490.516}×β=582.646\r\n"
              " β(付加水圧による補正係数)=1\r\n"
              " Qo=0.0100×582.646×0.900×0.900=4.719");
}

TEST(TaniFormulaBox, TurnsOnlyTheFirstThreeDoubleCarets)
{
    UsuiTaniTool t;
    // The results are set by hand, without teikeisan, to feed T4 exact text. Qo must not be zero,
    // or the box would be empty. Of the four double carets the last stays double.
    t.TaniQo(kTaniPond, 1) = 1;
    t.TaniKfText(kTaniPond, 1) = "a^^b^^c^^d^^e@f";
    t.TaniQoText(kTaniPond, 1) = "q";
    EXPECT_EQ(T4(t, 15), "a^b^c^d^^e@f\r\nq");  // a lone "@" stays
}

TEST(TaniFields, FormatWithTheMaskAndAlignInTheField)
{
    UsuiTaniTool t;
    SetSoil(t, kTaniTrench, 1, 0.9f);
    t.TaniW(kTaniTrench, 1) = 0.6f;
    const auto texts = Hyoji1(t, 1);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0].name, "Text21");
    EXPECT_EQ(texts[0].text, " 0.600");
    EXPECT_EQ(texts[4].name, "Text1");
    EXPECT_EQ(texts[4].text, "  0.9000");
    EXPECT_EQ(texts[5].name, "Text12");
    EXPECT_EQ(texts[5].text, "0.900");
    EXPECT_EQ(texts[7].text, " 0.0");
}

TEST(TaniFields, WideValuesAreNeverCut)
{
    UsuiTaniTool t;
    t.TaniL(kTaniPond, 1) = 400;
    // 1234.560 takes eight characters where the width field's mask gives six, so the text grows
    // instead of losing digits.
    t.TaniL(kTaniRectangle, 2) = 1234.56f;
    const auto pond = Hyoji1(t, 15);
    ASSERT_EQ(pond[2].name, "Text40");
    EXPECT_EQ(pond[2].text, "   400.000");
    const auto basin = Hyoji1(t, 10);
    ASSERT_EQ(basin[1].name, "Text27");
    EXPECT_EQ(basin[1].text, "1234.560");
}

TEST(TaniFields, FillOnlyTheCurrentKindsFrame)
{
    UsuiTaniTool t;
    EXPECT_EQ(Hyoji1(t, 1).size(), 8u);
    EXPECT_EQ(Hyoji1(t, 7).size(), 9u);
    EXPECT_EQ(Hyoji1(t, 11).size(), 10u);
    EXPECT_EQ(Hyoji1(t, 13).size(), 8u);
    EXPECT_EQ(Hyoji1(t, 15).size(), 8u);
    EXPECT_EQ(Hyoji1(t, 16).size(), 6u);
    EXPECT_TRUE(Hyoji1(t, 0).empty());
    EXPECT_EQ(Hyoji1(t, 7)[0].name, "Text38");
}

TEST(TaniFields, ShowTheCurrentPositionsValues)
{
    UsuiTaniTool t;
    // Combination 8 is the cylinder's position 3 and combination 6 its position 1, which was never
    // filled.
    t.TaniD(kTaniCylinder, 3) = 1.5f;
    EXPECT_EQ(Hyoji1(t, 8)[1].text, " 1.500");
    EXPECT_EQ(Hyoji1(t, 6)[1].text, " 0.000");
}

}  // namespace
}  // namespace kelvo
