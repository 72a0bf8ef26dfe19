// The calculation-condition start screen's controller: titles on entering each chain, the standards
// of the second mode's pond and of the simplified method, the silent cancel, the simplified method
// from the level-area-volume screen, and the routes.
#include "app/chain/filedialog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>

#include "core/files/optionfile.h"
#include "core/files/toolblocks.h"
#include "core/model/rangetext.h"
#include "tests/app/chain/filedialog_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/tools/probrain/ritrecord_fixture.h"
#include "tools/probrain/ritranges.h"

namespace kelvo::gui {
namespace {

using filedialogtest::Chain;

TEST(FileDialogController, ForwardEntryEmptiesAToolsTitleBackwardsKeepsIt)
{
    for (int16_t nav : {kNavForward, kNavBackward}) {
        Model m;
        Chain(m, kPrintJobTaisa);
        m.NavBackFlag = nav;
        m.TaisaTitle = "題";
        m.TaisaOfficeName = "所";
        m.TaisaFilePath = "/t/a.dat";
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        FileDialogController f(m, prompt, files);
        f.load();
        f.activate();
        const std::string title = nav == kNavBackward ? "題" : "";
        EXPECT_EQ(f.title(), title);
        EXPECT_EQ(m.TaisaTitle, title);
        EXPECT_EQ(m.TaisaOfficeName, nav == kNavBackward ? "所" : "");
        EXPECT_EQ(f.caption(), "計画堆砂量の計算  a.dat");
        EXPECT_FALSE(f.frame21Shown());
        EXPECT_FALSE(f.frame22Shown());
    }
}

TEST(FileDialogController, NewInputOfProbabilityRainfallNamesNoFileInTheTitleBar)
{
    Model m;
    Chain(m, kPrintJobRit);
    m.RitFilePath = "/r/old.rit";
    m.RitFolder = "/r";
    m.RitFileName = "old.rit";
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    FileDialogController f(m, prompt, files);
    f.load();
    f.activate();
    EXPECT_EQ(f.caption(), "確率雨量・降雨強度式の計算  old.rit");
    f.newInput();
    EXPECT_EQ(f.caption(), "確率雨量・降雨強度式の計算");
    EXPECT_EQ(m.RitFormCaption, "確率雨量・降雨強度式の計算");  // the tool's screens take their title from it
    EXPECT_EQ(m.RitFilePath, "");                               // nor does saving offer to overwrite it
    EXPECT_EQ(m.RitFolder, "/r");
}

TEST(FileDialogController, StandardsOfTheSecondModesPondAndOfTheSimplifiedMethod)
{
    // A chosen "一般基準" and "一般合理式" stay; never-chosen data takes the defaults.
    for (int16_t chosen : {0, 1}) {
        Model m;
        Chain(m, kPrintJobMainReport, kProductLateral);
        m.DataFileName = "/d/p.dat";
        m.StandardsChosen = chosen;
        m.OrificeRaiseRuleDefault = 1;
        m.RunoffMethodDefault = kRunoffTriangular;
        m.FormulaForm = 0;
        m.FormulaFormDefault = 2;
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        FileDialogController f(m, prompt, files);
        f.activate();
        EXPECT_TRUE(f.frame21Shown());
        EXPECT_EQ(f.selected(FGroup::Discharge), chosen ? 1 : 2) << chosen;
        EXPECT_EQ(f.selected(FGroup::Runoff), chosen ? 1 : 2) << chosen;
        EXPECT_EQ(f.selected(FGroup::Formula), 1) << chosen;  // 0 is a form, not "unset"
        EXPECT_EQ(m.RiverConditions, kRiverConditionsOff);
        EXPECT_EQ(m.RiverHeadFormula, kRiverHeadSubmergedOrifice);
        EXPECT_EQ(f.focus(), "Command21");
        // Mie greys the triangular unit hydrograph and takes the rational formula
        f.click(FGroup::Discharge, 3);
        EXPECT_FALSE(f.enabled("Option16"));
        EXPECT_EQ(m.RunoffMethod, kRunoffRational);
        EXPECT_EQ(f.selected(FGroup::Runoff), 1);
        // the triangular method calculates at 10 minutes
        f.click(FGroup::Discharge, 1);
        f.click(FGroup::Runoff, 2);
        EXPECT_EQ(f.next(), Route::next("Sekkeishurui"));
        EXPECT_FLOAT_EQ(m.DeltaT, 10);
    }
    for (int16_t mode : {kProductNetwork, kProductLateral}) {
        Model m;
        Chain(m, kPrintJobKanben, mode);
        m.KanbenStd = 0;
        m.KanbenStdChosen = 1;
        m.KanbenStdDefault = 1;
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        FileDialogController f(m, prompt, files);
        f.activate();
        EXPECT_TRUE(f.frame22Shown());
        EXPECT_EQ(f.selected(FGroup::KanbenStd), 1) << mode;  // the chosen "一般基準" stays
        EXPECT_EQ(f.enabled("Option1"), mode == kProductNetwork);
        EXPECT_EQ(f.next(), Route::next("Gkanshurui"));
        EXPECT_EQ(m.SkipToolPrint, 1);
    }
}

TEST(FileDialogController, CancelIsSilentAndKeepsTheLastFolderFile)
{
    QTemporaryDir dir;
    Model m;
    Chain(m, kPrintJobKanben);
    m.DataFolder = dir.path().toStdString();
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    std::ofstream(m.DataFolder + "/SystemData/Wkbn.dir") << "\"/x/\",\"\"\r\n";
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    FileDialogController f(m, prompt, files);
    f.activate();
    f.openFile();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].dialog.folder, "/x/");
    EXPECT_EQ(files.requests[0].dialog.fileName, "ZUDIR8.dat");
    EXPECT_EQ(files.requests[0].dialog.filter, "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*");
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_TRUE(std::filesystem::exists(m.DataFolder + "/SystemData/Wkbn.dir"));
    EXPECT_EQ(m.KanbenInputOrigin, 1);
    // the pond chain alone refuses to go on without a file
    EXPECT_EQ(f.next(), Route::next("Gkanshurui"));
}

TEST(FileDialogController, SimplifiedMethodFromTheLevelTableScreen)
{
    Model m;
    Chain(m, kPrintJobKanben);
    m.ReturnContext = kReturnFromRoughVolume;
    m.PondType(1, 1) = 6;
    m.RainHours(1, 1) = 2.5f;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    FileDialogController f(m, prompt, files);
    f.load();
    f.activate();
    EXPECT_EQ(m.KanbenInputOrigin, 2);
    EXPECT_EQ(m.KanbenSite, kKanbenOnSite);
    EXPECT_FLOAT_EQ(m.KanbenDuration, 150);
    EXPECT_EQ(f.focus(), "Command7");
    EXPECT_EQ(f.menu(), Route::to("hfv"));
}

// New data and a simplified-method file read both start the block's rows and work values empty:
// new data every row, a file the rows beyond its count (the file's own rows come back).
TEST(FileDialogController, SimplifiedMethodNewDataAndAFileReadEmptyTheBlocksRows)
{
    auto fill = [](Model& m) {
        for (int r = 1; r <= kKanbenRows; ++r) {
            m.KanbenFacilityName(r) = "施設" + std::to_string(r);
            m.KanbenFacArea(r) = r;
            m.KanbenSubCoef(r) = 0.5f;
            m.KanbenRowZone(r) = 2;
        }
        m.KanbenRootX1 = 6;
        m.KanbenFA6 = 3;
    };
    QTemporaryDir dir;
    {
        Model m;
        Chain(m, kPrintJobKanben);
        fill(m);
        m.KanbenFacilityRows = 5;
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        FileDialogController f(m, prompt, files);
        f.newInput();
        EXPECT_EQ(m.KanbenFacilityRows, 0);
        for (int r = 1; r <= kKanbenRows; ++r) {
            EXPECT_EQ(m.KanbenFacilityName(r), "") << r;
            EXPECT_EQ(m.KanbenFacArea(r), 0.0) << r;
            EXPECT_EQ(m.KanbenRowZone(r), 0) << r;
        }
    }
    // A file of two rows, read into a model whose rows are all filled.
    const std::string path = dir.path().toStdString() + "/two.dat";
    {
        Model saved;
        fill(saved);
        saved.KanbenFacilityRows = 2;
        saved.KanbenKind = 4;
        ASSERT_TRUE(ToolRecordSave(saved, ToolRecord::Kanbn, path));
    }
    Model m;
    Chain(m, kPrintJobKanben);
    m.DataFolder = dir.path().toStdString();
    fill(m);
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    files.answers.push_back(path);
    FileDialogController f(m, prompt, files);
    f.activate();
    f.openFile();
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(m.KanbenKind, 4);
    EXPECT_EQ(m.KanbenFacilityRows, 2);
    EXPECT_EQ(m.KanbenFacilityName(2), "施設2");
    EXPECT_EQ(m.KanbenFacArea(2), 2.0);
    EXPECT_EQ(m.KanbenFacilityName(3), "");
    EXPECT_EQ(m.KanbenFacArea(20), 0.0);
    EXPECT_EQ(m.KanbenSubCoef(3), 0.0f);
    EXPECT_EQ(m.KanbenRootX1, 0.0);
    EXPECT_EQ(m.KanbenFA6, 0.0f);
}

// A probability-rainfall record whose first rainfall no cell writes: refused through the dialog
// with the cell's message, nothing of it taken and the file kept.
TEST(FileDialogController, ARainfallRecordHoldingAValueNoCellTakesIsRefusedNamingTheCell)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/wide.rid";
    {
        Model saved;
        fixture::PutRitRecord(saved);
        saved.RitRain(1, 1) = 3.4e38f;
        ASSERT_TRUE(ToolRecordSave(saved, ToolRecord::Rit, path));
    }
    const auto bytes = [&path] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    Model m;
    Chain(m, kPrintJobRit);
    m.DataFolder = dir.path().toStdString();
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    files.answers.push_back(path);
    FileDialogController f(m, prompt, files);
    f.activate();
    f.openFile();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"'" + path + "'は､\r\n継続時間No.1のNo.1の" + RefusalNamingRange(kRitRainRange)});
    EXPECT_EQ(m.RitDurationCount, 0);
    EXPECT_EQ(m.RitRain(1, 1), 0);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(f.focus(), "Command6");
}

}  // namespace
}  // namespace kelvo::gui
