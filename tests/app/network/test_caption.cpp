// The main window's caption and data-file label: the standards' marks in their fixed order, the
// program version of a data version, and the title with the current pond's version.
#include <gtest/gtest.h>

#include <string>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "app/network/caption.h"

namespace kelvo::gui {
namespace {

TEST(MainWindowCaption, MarksFollowTheStandardsInTheirFixedOrder)
{
    struct Case {
        int16_t hydro, orifice, mieFlow, mieRain, formula, runoff, peakCut, kanben, mode;
        std::string caption;
    };
    const std::string first = "雨水流出抑制計算及び総合評価メニュー";
    const std::string second = "横越流式調節池の設計メニュー";
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0, 0, 0, kProductNetwork, first},
        // the modified RRL method alone brings no "特殊基準："
        {1, 0, 0, 0, 0, 2, 0, 0, kProductNetwork, first + "   ★修正RRL"},
        // hand-given hydrographs alone: the caption ends in three blanks
        {2, 0, 0, 0, 0, 0, 0, 0, kProductNetwork, first + "   ●ﾊｲﾄﾞﾛ自動(無)   "},
        // both Mie settings give one mark
        {1, 0, 1, 1, 0, 0, 0, 0, kProductNetwork, first + "   特殊基準：★三重県"},
        {2, 0, 0, 0, 1, 1, 0, 0, kProductNetwork, first + "   ●ﾊｲﾄﾞﾛ自動(無)   特殊基準：★長野県★札幌市"},
        {1, 0, 0, 0, 2, 0, 0, 0, kProductNetwork, first + "   ★近畿地方整備局"},
        {1, 1, 0, 0, 2, 0, 1, 1, kProductLateral,
         second + "   特殊基準：★榊野市★近畿地方整備局★熊本県ﾋﾟｰｸｶｯﾄ☆簡便法(静岡県)"},
        {1, 0, 0, 0, 0, 0, 0, 0, kProductLateral, second},
    };
    for (const Case& c : cases) {
        Model m;
        m.AutoHydroCalc = c.hydro;
        m.OrificeRaiseRule = c.orifice;
        m.MieFlowFormula = c.mieFlow;
        m.MieRainPattern = c.mieRain;
        m.FormulaForm = c.formula;
        m.RunoffMethod = c.runoff;
        m.PeakCutStd = c.peakCut;
        m.KanbenStd = c.kanben;
        m.ProductMode = c.mode;
        EXPECT_EQ(MainWindowCaption(m), c.caption) << c.caption;
    }
}

TEST(DataFileLabel, ProgramVersionOfTheDataVersion)
{
    struct Case {
        float v;
        bool second;
        std::string n;
    };
    const Case cases[] = {
        {2.4f, false, "2"},  {2.5f, false, "2.5"}, {3.0f, false, "3"},   {3.52f, false, "3.5"},
        {3.53f, false, "4"}, {4.5f, false, "5"},   {6.02f, false, "6"},
        {1.0f, true, "1"},   {1.1f, true, "1.1"},  {2.6f, true, "1.1"},  // 2.6 - 1.5 in single precision
        {3.0f, true, "2.5"}, {4.5f, true, "3"},    {6.02f, true, "4"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgramVersionOfData(c.v, c.second), c.n) << c.v << " " << c.second;
}

TEST(DataFileLabel, TitleWithTheVersionOfTheCurrentPond)
{
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 2;
    ModelAlloc(m);
    m.ProjectFileTitle = "池.kel";
    m.CurStage = 1;
    m.CurPond = 2;
    MenuFnameS(m);
    EXPECT_EQ(m.ProjectFileLabel, "池.kel");  // no data: the bare name
    m.DataVersion(1, 2) = 6.02f;
    MenuFnameS(m);
    EXPECT_EQ(m.ProjectFileLabel, "池.kel(Ver6)");
    m.CurPond = 0;  // no pond current
    EXPECT_EQ(ProjectFileLabelFor(m), "池.kel");
}

}  // namespace
}  // namespace kelvo::gui
