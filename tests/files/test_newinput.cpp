// New input of the start screens: what each chain empties and what it keeps.
#include "core/files/newinput.h"

#include <gtest/gtest.h>

#include "core/model/modelalloc.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

struct PondCase {
    NewInputScreen screen;
    const char* name;
};

class PondNewInputs : public ::testing::TestWithParam<PondCase> {};

TEST_P(PondNewInputs, EmptyTheCurrentPondAndKeepItsStandardsFileAndPitch)
{
    Model m;
    fixture::FillNetwork(m, "/data/");
    m.CurStage = 1;
    m.CurPond = 1;
    m.InputCaptionHead = "厳密解法データ入力";
    m.DataFileName = m.PondFilePath(1, 1) = "/data/p.dat";
    m.ProjectReadPath = "/data/p.dat";
    m.OrificeRaiseRule = 1;
    m.RunoffMethod = 2;
    m.FormulaForm = 1;
    m.DeltaT = 5;
    const Model before = m;
    ASSERT_GT(m.OutletFacilityCount(1, 1), 0);
    ASSERT_GT(m.HvInputMode(1, 1), 0);
    ASSERT_GT(m.RecRainEntryCount(1, 1), 0);

    PondNewInput(m, GetParam().screen);

    EXPECT_EQ(m.InputOrigin, 2);
    EXPECT_EQ(m.InputCaption, "厳密解法データ入力");
    EXPECT_EQ(m.DataFileName, "");
    EXPECT_EQ(m.ProjectReadPath, GetParam().screen == NewInputScreen::PondStart ? "" : "/data/p.dat");
    // record, basin, rainfall, outlets and level table of the pond are empty
    EXPECT_EQ(m.PondName(1, 1), "");
    EXPECT_EQ(m.BasinRowCount(1, 1), 0);
    EXPECT_EQ(m.BasinRowArea(1, 1, 1), 0);
    EXPECT_EQ(m.RecRainEntryCount(1, 1), 0);
    EXPECT_EQ(m.FormulaA1(1, 1), 0);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 0);
    EXPECT_EQ(m.OutletShape(1, 1, 1, 1), 0);
    EXPECT_EQ(m.OutletSill(1, 1, 11), 0);
    EXPECT_EQ(m.HvInputMode(1, 1), 0);
    EXPECT_EQ(m.HvEntH(1, 1, 2), 0);
    // kept: the data's standards, the pond's file, the pitch, the other ponds
    EXPECT_EQ(m.OrificeRaiseRule, 1);
    EXPECT_EQ(m.RunoffMethod, 2);
    EXPECT_EQ(m.FormulaForm, 1);
    EXPECT_EQ(m.PondFilePath(1, 1), "/data/p.dat");
    EXPECT_FLOAT_EQ(m.DeltaT, 5);
    EXPECT_EQ(m.PondName(2, 1), before.PondName(2, 1));
    EXPECT_EQ(m.OutletFacilityCount(2, 1), before.OutletFacilityCount(2, 1));
}

INSTANTIATE_TEST_SUITE_P(Screens, PondNewInputs,
                         ::testing::Values(PondCase{NewInputScreen::PondStart, "PondStart"},
                                           PondCase{NewInputScreen::ConditionStart, "ConditionStart"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct KanbenCase {
    NewInputScreen screen;
    int16_t fromHfv;
    int16_t pondType;
    int16_t site;        // KanbenSite afterwards (3 = kept as it was)
    float arrivalTime;   // the pond's ArrivalTime afterwards
    float duration;      // KanbenDuration afterwards
};

TEST(KanbenNewInput, PrefillsFromThePondOnlyFromTheLevelTableScreen)
{
    const KanbenCase cases[] = {
        // from the level-area-volume screen: on-site for design types 6 and 7, else off-site;
        // a duration of 2.5 hours gives 150 minutes
        {NewInputScreen::ConditionStart, 9, 6, 1, 30, 150},
        {NewInputScreen::ConditionStart, 9, 7, 1, 30, 150},
        {NewInputScreen::ConditionStart, 9, 1, 2, 30, 150},
        // from the tools menu: KanbenSite as it was, nothing taken over
        {NewInputScreen::ConditionStart, 0, 6, 3, 30, 0},
        // the pond chain's start screen also empties the pond's arrival time
        {NewInputScreen::PondStart, 0, 6, 3, 0, 0},
    };
    for (const KanbenCase& c : cases) {
        Model m;
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAlloc(m);
        m.PondType(1, 1) = c.pondType;
        m.RainHours(1, 1) = 2.5f;
        m.ArrivalTime(1, 1) = 30;
        m.FormulaA1(1, 1) = 5000;
        m.DeltaT = 5;
        m.KanbenFromHfv = c.fromHfv;
        m.KanbenSite = 3;
        m.KanbenTitle = "題";
        m.KanbenA = 1;
        m.KanbenStd = 1;
        m.ToolFilePath = "/t/k.dat";
        m.ToolFileName = "k.dat";
        KanbenNewInput(m, c.screen);
        const std::string at = "hfv " + std::to_string(c.fromHfv) + " type " + std::to_string(c.pondType);
        EXPECT_EQ(m.KanbenInputOrigin, 2) << at;
        EXPECT_EQ(m.KanbenSite, c.site) << at;
        EXPECT_FLOAT_EQ(m.ArrivalTime(1, 1), c.arrivalTime) << at;
        EXPECT_FLOAT_EQ(m.KanbenDuration, c.duration) << at;
        EXPECT_DOUBLE_EQ(m.KanbenA, c.fromHfv ? 5000 : 0) << at;
        EXPECT_FLOAT_EQ(m.KanbenPitch, c.fromHfv ? 5 : 0) << at;
        EXPECT_EQ(m.KanbenTitle, "") << at;
        EXPECT_EQ(m.KanbenStd, 1) << at;              // the standard is not reset
        EXPECT_EQ(m.ToolFilePath, "/t/k.dat") << at;  // the path stays, the name goes
        EXPECT_EQ(m.ToolFileName, "") << at;
    }
}

TEST(ToolNewInput, SedimentAndInfiltrationKeepTheirPathAndTables)
{
    Model m;
    m.TaisaFilePath = "/t/t.dat";
    m.TaisaTitle = "題";
    m.SedimentItemCount = 2;
    m.TaisaArea(1, 1) = 4;
    m.SintoFilePath = "/t/s.dat";
    m.SintoTitle = "題";
    m.InfilTestRows = 3;
    m.SintoA15 = 1.5f;
    m.SintoTestQ(1) = 7;
    TaisaNewInput(m);
    SintoNewInput(m);
    EXPECT_EQ(m.TaisaInputOrigin, 2);
    EXPECT_EQ(m.SintoInputOrigin, 2);
    EXPECT_EQ(m.TaisaTitle, "");
    EXPECT_EQ(m.SedimentItemCount, 0);
    EXPECT_EQ(m.SintoTitle, "");
    EXPECT_EQ(m.InfilTestRows, 0);
    EXPECT_EQ(m.TaisaFilePath, "/t/t.dat");
    EXPECT_EQ(m.SintoFilePath, "/t/s.dat");
    EXPECT_EQ(m.TaisaArea(1, 1), 4);
    EXPECT_EQ(m.SintoTestQ(1), 7);
    EXPECT_FLOAT_EQ(m.SintoA15, 1.5f);
}

}  // namespace
}  // namespace kelvo
