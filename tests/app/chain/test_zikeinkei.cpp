// The per-pond menu's controller: where the pond lies, which ponds take a given hydrograph, the
// facility class, the arrival time's checks and change flag, the file input (cancel, the reader
// chosen, the pond the hydrograph lands in, the path recorded only after a read), the hydrograph
// output's refusal (no file, a result file its reader refuses) and case count, "入力" and "Cancel"
// (the facility kind put back, the arrival time kept).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/zikeinkei.h"
#include "core/files/lastdir.h"
#include "core/model/modelalloc.h"
#include "core/vb/record.h"
#include "tests/app/chain/zikeinkei_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/files/resultdamage.h"

namespace kelvo::gui {
namespace {

using zikeinkeitest::Network;

struct MenuFixture {
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    PondMenuSession session;
    PondMenu menu{m, prompt, files, session};
};

TEST(PondMenu, PlaceTellsTheFinalPondOrStageAndSlot)
{
    MenuFixture f;
    Network(f.m, 3, 2, 2, 5);
    EXPECT_EQ(f.menu.place(), "2段目5番");
    EXPECT_FALSE(f.menu.lastStage());
    f.m.SelStage = 3;
    EXPECT_EQ(f.menu.place(), "最終池");
    EXPECT_TRUE(f.menu.lastStage());
}

struct HydroCase {
    int16_t autoHydro;
    int stages;
    int stage;
    bool hydrographInput;
};

TEST(PondMenu, PondsTakingAGivenHydrograph)
{
    const HydroCase cases[] = {
        {kHydroCalculated, 3, 1, false}, {kHydroCalculated, 3, 3, false},
        // given by hand: stage 2 is ordinary, the others take a hydrograph
        {kHydroByHand, 3, 1, true},      {kHydroByHand, 3, 2, false},      {kHydroByHand, 3, 3, true},
        {kHydroByHand, 1, 1, false},  // a one-stage model is ordinary
    };
    for (const HydroCase& c : cases) {
        MenuFixture f;
        Network(f.m, c.stages, c.stage, 1);
        f.m.AutoHydroCalc = c.autoHydro;
        EXPECT_EQ(f.menu.hydrographInput(), c.hydrographInput) << c.autoHydro << " " << c.stages << " " << c.stage;
        EXPECT_EQ(f.menu.inputScreen(), c.hydrographInput ? "HydoGamenInput" : "ZInput");
        EXPECT_EQ(f.menu.fileDialog().filter.substr(0, 20),
                  std::string(c.hydrographInput ? "ﾊｲﾄﾞﾛﾌｧｲﾙ(*.hdg)|*.hdg" : "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat").substr(0, 20));
    }
}

TEST(PondMenu, FacilityClassOfTheComboAndClassZeroStoredAsStorage)
{
    MenuFixture f;
    Network(f.m, 2, 1, 1);
    f.menu.load();
    EXPECT_EQ(f.m.PondFacilityClass(1, 1), kFacilityClassStorage);
    EXPECT_EQ(f.menu.kindIndex(), 1);
    const int16_t classes[] = {1, 2, 3, 5};
    for (int index = 0; index < 4; ++index) {
        f.menu.chooseKind(index);
        EXPECT_EQ(f.m.PondFacilityClass(1, 1), classes[index]);
        EXPECT_EQ(f.menu.kindIndex(), index);
    }
    f.menu.chooseKind(-1);
    EXPECT_EQ(f.m.PondFacilityClass(1, 1), 0);
}

TEST(PondMenu, CancelPutsTheFacilityKindBackAndInputKeepsIt)
{
    // A kind chosen in the combo and then cancelled must not reach the report's conditions table
    // ("施設なし" printed for a pond with an orifice and a level table).
    MenuFixture f;
    Network(f.m, 2, 1, 1);
    f.m.PondLinkTime(1, 1) = 10;
    f.menu.load();
    f.menu.chooseKind(3);
    f.menu.linkTimeFocused();
    f.m.PondLinkTime(1, 1) = 20;
    f.menu.linkTimeStored();
    f.menu.cancel();
    EXPECT_EQ(f.m.PondFacilityClass(1, 1), kFacilityClassStorage);
    EXPECT_EQ(f.m.PondLinkTime(1, 1), 20);  // entered and checked: stored at once

    // "入力" carries the choice into the chain; the menu the chain comes back to keeps it.
    f.menu.load();
    f.menu.chooseKind(0);
    f.m.AutoCalcMode(1, 1) = kAutoCalcNone;
    ASSERT_EQ(f.menu.input(), Route::next("ZInput"));
    PondMenu back{f.m, f.prompt, f.files, f.session};
    back.load();
    back.cancel();
    EXPECT_EQ(f.m.PondFacilityClass(1, 1), 1);
}

struct LinkCase {
    float deltaT;
    float minutes;
    const char* message;  // "" accepted
};

TEST(PondMenu, ArrivalTimeChecks)
{
    const LinkCase cases[] = {
        {10, 0, ""},     {10, 120, ""},  {10, 120.5f, "0＜HHL≦120の数値を入力のこと"},
        {10, -1, "0＜HHL≦120の数値を入力のこと"},
        {10, 25, "計算時間(10分)の倍数を入力すること"}, {10, 30, ""},
        {0.5f, 25, ""},  {0.5f, 0.7f, "計算時間(0.5分)の倍数を入力すること"},
        {0, 7, ""},  // without a pitch every time in range passes
    };
    for (const LinkCase& c : cases) {
        MenuFixture f;
        Network(f.m, 2, 1, 1);
        f.m.DeltaT = c.deltaT;
        EXPECT_EQ(f.menu.linkTimeRefusal(c.minutes).value_or(""), c.message) << c.deltaT << " " << c.minutes;
    }
}

TEST(PondMenu, AChangedArrivalTimeLetsCancelRefreshTheMainWindow)
{
    MenuFixture f;
    Network(f.m, 2, 1, 1);
    f.m.PondLinkTime(1, 1) = 10;
    f.menu.load();
    f.menu.linkTimeFocused();
    f.menu.linkTimeStored();  // left unchanged
    EXPECT_EQ(f.m.OptionsChanged, 0);
    EXPECT_EQ(f.menu.cancel(), Route::done());
    EXPECT_EQ(f.m.SkipMainRefresh, 1);

    f.m.SkipMainRefresh = 0;
    f.menu.load();
    f.menu.linkTimeFocused();
    f.m.PondLinkTime(1, 1) = 20;
    f.menu.linkTimeStored();
    EXPECT_EQ(f.m.OptionsChanged, 1);
    f.menu.cancel();
    EXPECT_EQ(f.m.SkipMainRefresh, 0);
}

TEST(PondMenu, InputLeadsIntoTheChainOrTheHydrographTable)
{
    MenuFixture f;
    Network(f.m, 3, 2, 1);
    f.m.AutoCalcMode(2, 1) = 3;
    EXPECT_EQ(f.menu.input(), std::nullopt);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"自動計算メニューのなし(解除)に設定してください"});
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);

    f.m.AutoCalcMode(2, 1) = kAutoCalcNone;
    EXPECT_EQ(f.menu.input(), Route::next("ZInput"));
    EXPECT_EQ(f.m.JobKind, kJobPondChain);
    // Back from the chain, "Cancel" leaves the main window to catch up.
    EXPECT_EQ(f.menu.cancel(), Route::done());
    EXPECT_EQ(f.m.SkipMainRefresh, 0);

    f.m.AutoHydroCalc = kHydroByHand;
    f.m.CurStage = 3;
    f.m.AutoCalcMode(3, 1) = kAutoCalcNone;
    EXPECT_EQ(f.menu.input(), Route::to("HydoGamenInput"));
    EXPECT_EQ(f.m.JobKind, kJobPondData);
    EXPECT_EQ(f.m.SkipMainRefresh, 1);
}

TEST(PondMenu, HydrographOutputNeedsAFileAndLoadsThePondsResults)
{
    MenuFixture f;
    Network(f.m, 2, 1, 2);
    EXPECT_EQ(f.menu.hydroOutput(), std::nullopt);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"ファイルがありません"});

    // A two-tank pond of three sections: its results loaded into tables of the three tank indexes
    // the calculation gives it (the inflow tank, the regulating pond, the two joined).
    f.m.PondFilePath(1, 2) = "/nowhere/p.dat";
    f.m.PondKind(1, 2) = kPondKindTwoTank;
    f.m.SectionCaseCount(1, 2) = 3;
    f.m.PondStepCount(1, 2) = 20;
    f.menu.load();
    EXPECT_EQ(f.menu.hydroOutput(), Route::to("ksogofileoutToshiGata"));
    EXPECT_EQ(f.m.ResLevel.ubound(2), 3);
    // its 20 steps and the one step of the rainfall's response (a block of DeltaT, no arrival time)
    EXPECT_EQ(f.m.ResLevel.ubound(1), 21);
    EXPECT_EQ(f.m.JobKind, kJobHydroOut);
    EXPECT_EQ(f.m.SkipMainRefresh, 1);
}

// A calculated stage of two ponds whose second pond's result file is damaged: "ハイドロ出力" says the
// reader's refusal once and the menu stays (no empty result table opens); the sound pond beside it
// opens its results.
TEST(PondMenu, HydrographOutputSaysARefusedResultFileOnceAndStays)
{
    for (const fixture::ResultDamage& d : fixture::ResultDamages()) {
        SCOPED_TRACE(d.name);
        fixture::TempFolder folder;
        MenuFixture f;
        fixture::CalculateOneStage(f.m, folder, 2);
        ASSERT_TRUE(fixture::DamageResultFile(f.m, 1, 2, d));

        f.m.CurStage = 1;
        f.m.CurPond = 2;
        f.menu.load();
        const int16_t job = f.m.JobKind;
        EXPECT_EQ(f.menu.hydroOutput(), std::nullopt);
        EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message),
                  std::vector<std::string>{"1段目②の計算結果は現在のデータと合わないため読み込めません" + d.place +
                                           "。再計算してください。"});
        EXPECT_EQ(f.m.JobKind, job) << "no result screen is asked for";

        f.m.CurPond = 1;
        f.menu.load();
        EXPECT_EQ(f.menu.hydroOutput(), Route::to(kHydroOutScreen));
        EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u) << "nothing more is said";
        EXPECT_GT(f.m.ResLevel.get(1, 1), 0.0) << "the sound pond's results are loaded";
    }
}

// ---- file input

class PondMenuFileInput : public ::testing::Test {
protected:
    void SetUp() override { f.m.DataFolder = folder.root() + "data"; }

    void WriteHydrograph(const std::string& path, std::initializer_list<double> flows)
    {
        RecordWriter w;
        w.str("洪水").num(static_cast<int32_t>(flows.size())).num(10.0f).endLine();
        for (double q : flows) w.num(q).endLine();
        fixture::WriteBytes(path, w.bytes());
    }

    fixture::TempFolder folder;
    MenuFixture f;
};

TEST_F(PondMenuFileInput, ACancelledDialogChangesNothingAndKeepsTheMenu)
{
    Network(f.m, 2, 1, 1);
    f.menu.load();
    const Model before = f.m;
    EXPECT_EQ(f.menu.fileInput(), std::nullopt);
    EXPECT_TRUE(f.prompt.events.empty());
    EXPECT_EQ(f.m.JobKind, before.JobKind);
    EXPECT_EQ(f.m.ProjectFolder, before.ProjectFolder);
    EXPECT_EQ(f.m.DialogErrNo, before.DialogErrNo);
}

TEST_F(PondMenuFileInput, TheDialogProposesTheLastSinglePondFile)
{
    Network(f.m, 2, 1, 1);
    f.menu.load();
    EXPECT_EQ(f.menu.fileDialog().folder, f.m.DataFolder + "/Kelvo1Data/");
    EXPECT_EQ(f.menu.fileDialog().fileName, "*.dat");
    EXPECT_EQ(f.menu.fileDialog().filter,
              "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|ﾊｲﾄﾞﾛﾌｧｲﾙ(*.hdg)|*.hdg|全てのﾌｧｲﾙ(*.*)|*.*");
    ASSERT_TRUE(SaveLastDir(f.m.DataFolder, kProductNetwork, kJobPondData, "/last/", ""));
    EXPECT_EQ(f.menu.fileDialog().folder, "/last/");
    EXPECT_EQ(f.menu.fileDialog().fileName, "ZUDIR8.dat");
}

TEST_F(PondMenuFileInput, AHydrographLandsInTheChosenPond)
{
    // Hydrographs by hand, three stages: the pond of stage 3 takes a hydrograph whatever the
    // extension chosen; an ordinary pond takes one when a ".hdg" is chosen.
    Network(f.m, 3, 3, 2, 6);
    f.m.AutoHydroCalc = kHydroByHand;
    WriteHydrograph(folder / "in3.hdg", {0, 2.5, 1});
    f.files.answers.push_back(folder / "in3.dat");
    f.menu.load();
    EXPECT_EQ(f.menu.fileInput(), Route::done());
    EXPECT_EQ(f.m.HydroCount(3, 2), 3);
    EXPECT_EQ(f.m.HydroFlows(3, 2, 2), 2.5);
    EXPECT_EQ(f.m.HydroCount(1, 2), 0);
    EXPECT_EQ(f.m.PondFilePath(3, 2), folder / "in3.dat");
    EXPECT_EQ(f.m.JobKind, kJobPondData);

    f.m.CurStage = 2;
    WriteHydrograph(folder / "in2.hdg", {1, 1});
    f.files.answers.push_back(folder / "in2.hdg");
    f.menu.load();
    f.menu.fileInput();
    EXPECT_EQ(f.m.HydroCount(2, 2), 2);
    EXPECT_EQ(f.m.PondFilePath(2, 2), folder / "in2.hdg");
    EXPECT_TRUE(f.prompt.events.empty());
}

TEST_F(PondMenuFileInput, OnlyAFileThatWasReadMarksThePond)
{
    Network(f.m, 2, 1, 1);
    fixture::WriteBytes(folder / "bad.dat", "not a pond\r\n");
    f.files.answers.push_back(folder / "bad.dat");
    f.menu.load();
    f.m.DataFileName = "/kept/Kept.dat";
    f.m.ProjectFolder = "/kept/";
    f.m.ProjectFileTitle = "Kept.dat";
    EXPECT_EQ(f.menu.fileInput(), Route::done());
    EXPECT_FALSE(f.prompt.texts(ScriptedPrompt::Kind::Message).empty());
    EXPECT_EQ(f.m.PondFilePath(1, 1), "");
    // nor names the window's file: the caption keeps the file it had
    EXPECT_EQ(f.m.DataFileName, "/kept/Kept.dat");
    EXPECT_EQ(f.m.ProjectFolder, "/kept/");
    EXPECT_EQ(f.m.ProjectFileTitle, "Kept.dat");

    f.prompt.events.clear();
    fixture::OldRecordLayout pond;
    fixture::WriteBytes(folder / "Good.dat", fixture::SinglePondFile(10.0f, fixture::OldPondRecord(pond)));
    f.files.answers.push_back(folder / "Good.dat");
    f.menu.load();
    EXPECT_EQ(f.menu.fileInput(), Route::done());
    EXPECT_EQ(f.m.PondFilePath(1, 1), folder / "Good.dat");  // the case the user chose is kept
    EXPECT_EQ(f.m.PondName(1, 1), "旧調節池");
    EXPECT_EQ(f.menu.fileTitle(), "Good.dat");
}

}  // namespace
}  // namespace kelvo::gui
