// The sizing screen's controller: the grid's texts and edits, the target, the row commands,
// "数値消去", the files with the save frame and the last-folder file, and the two ways out. Each of
// the screen's rules on changes, the verdict, the rows and failed saves has its case here.
#include "tools/infilsizing/usuisinkanben.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "core/files/infiltools.h"
#include "core/files/lastdir.h"
#include "tools/infilsizing/infilsizingcalc.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

constexpr int Row(int k) { return k + kSizingHeadRows - 1; }  // grid row of data row k

class SizingScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("kelvo-sizing-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        m->DataFolder = dir_.string();
        m->AreaFormat = "##0.0000";
        m->ResultPrintOn = 1;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string file(const std::string& name, const std::string& bytes)
    {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    // Two rows typed through the grid: a name, areas, a trench and its unit infiltration.
    void TwoRows()
    {
        screen.commitCell(Row(1), 1, "住宅地");
        screen.commitCell(Row(1), 3, "2.5");
        screen.commitCell(Row(1), 4, "100");
        screen.commitCell(Row(1), 7, "0.5");
        screen.commitCell(Row(2), 2, "1.5");
        screen.commitCell(Row(2), 6, "200");
        screen.commitCell(Row(2), 9, "0.1");
    }

    fs::path dir_;
    std::unique_ptr<Model> m = std::make_unique<Model>();
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    int previews = 0;
    UsuiSinKanben screen{*m, prompt, files, [this](const ReportJob& job) {
        ++previews;
        EXPECT_EQ(job, (ReportJob{kPrintJobInfilSizing, kPrintSubInfilSizing}));  // the model holds no job
    }};
};

TEST_F(SizingScreen, GridShowsTheRowsUpToTheLastWithDataAndTheTotals)
{
    screen.load();
    screen.commitCell(Row(1), 1, "住宅");
    screen.commitCell(Row(5), 3, "1.25");
    EXPECT_EQ(m->KanbnRowCount, 5);
    EXPECT_EQ(screen.cellText(Row(3), 10), "    0.000");  // padded to the nine characters of its mask
    EXPECT_EQ(screen.cellText(Row(3), 2), "  0.0000");
    EXPECT_EQ(screen.cellText(Row(5), 3), "  1.2500");
    EXPECT_EQ(screen.cellText(Row(6), 2), "");
    EXPECT_EQ(screen.cellText(Row(6), 0), "6");
    EXPECT_EQ(screen.cellText(0, 4), "浸透施設数量");
    EXPECT_EQ(screen.cellText(2, 4), "  浸 透      ﾄﾚﾝﾁ　 (m)");
    EXPECT_EQ(screen.state().text("Label7_5"), "  1.2500");
    EXPECT_EQ(screen.state().text("Label21_0"), "");  // the caption "計" stays as built
}

TEST_F(SizingScreen, EveryChangeCountsAndRetypingTheSameValueDoesNot)
{
    screen.load();
    struct Step {
        const char* what;
        int row, col;
        const char* text;
        bool counts;
    };
    const Step steps[] = {
        {"a number", Row(1), 2, "1.5", true},
        {"the same number again", Row(1), 2, " 1.50", false},
        {"a land-use name", Row(1), 1, "公園", true},
        {"the same name", Row(1), 1, "公園", false},
        {"the computed column", Row(1), 10, "99", false},
    };
    for (const Step& s : steps) {
        m->DataChanged = 0;
        screen.commitCell(s.row, s.col, s.text);
        EXPECT_EQ(m->DataChanged == kFlagOn, s.counts) << s.what;
    }
    EXPECT_DOUBLE_EQ(m->KanbnRowQ(1), 0);  // column 10 stores nothing
}

TEST_F(SizingScreen, AnAcceptedTargetRecalculatesAndANegativeOneIsRefused)
{
    screen.load();
    screen.commitCell(Row(1), 2, "10.5");
    screen.commitCell(Row(1), 4, "1");
    screen.commitCell(Row(1), 7, "123.456");
    m->DataChanged = 0;
    FieldRows fields = screen.fields();
    const FieldRow* target = FindField(fields, kSizingTargetField);
    ASSERT_NE(target, nullptr);
    target->cell.set(2);
    EXPECT_EQ(screen.resultLine(), "123.456/(10.5000×10)=1.176(mm/hr)＜2.000(mm/hr)  ＮＯ(再設定)");
    EXPECT_FALSE(screen.targetReached());
    EXPECT_EQ(m->DataChanged, kFlagOn);
    target->cell.set(1.176);  // equality reaches the target
    EXPECT_EQ(screen.resultLine(), "123.456/(10.5000×10)=1.176(mm/hr)≧1.176(mm/hr)  ＯＫ");
    EXPECT_EQ(target->rule.refusal(-1, NumericRule::Occasion::Leave), kSizingTargetMessage);
    EXPECT_FALSE(target->rule.refusal(0, NumericRule::Occasion::Enter));
    EXPECT_EQ(target->entered(), kSizingGrid);
    EXPECT_EQ(screen.takeGridMove(), (std::pair{kSizingHeadRows, 1}));
}

TEST_F(SizingScreen, RowCommandsActOnTheCurrentRowAndAFullTableRefusesWithABeep)
{
    screen.load();
    for (int k = 1; k <= 5; ++k) screen.commitCell(Row(k), 1, "r" + std::to_string(k));
    m->DataChanged = 0;
    screen.setCurrentRow(Row(3));
    ASSERT_TRUE(screen.insertRow());
    EXPECT_EQ(m->KanbnRowCount, 6);
    EXPECT_EQ(m->KanbnLandUse(4), "r3");
    EXPECT_EQ(screen.cellText(Row(3), 2), "  0.0000");
    EXPECT_EQ(m->DataChanged, kFlagOn);
    screen.setCurrentRow(Row(8));
    EXPECT_FALSE(screen.deleteRow());

    for (int k = 1; k <= 20; ++k) screen.commitCell(Row(k), 1, "r" + std::to_string(k));
    screen.setCurrentRow(Row(2));
    EXPECT_FALSE(screen.insertRow());
    EXPECT_EQ(prompt.events.back().kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(m->KanbnLandUse(20), "r20");
    EXPECT_EQ(m->KanbnRowCount, 20);
}

TEST_F(SizingScreen, ClearingAsksFirstAndKeepsTheTarget)
{
    screen.load();
    TwoRows();
    m->KanbnTarget = 0.5;
    m->DataChanged = 0;
    EXPECT_FALSE(screen.clearValues());  // No, the default
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question).back(), kSizingClearQuestion);
    EXPECT_EQ(m->KanbnLandUse(1), "住宅地");
    EXPECT_EQ(m->DataChanged, 0);
    prompt.answers.push_back(true);
    EXPECT_TRUE(screen.clearValues());
    EXPECT_EQ(m->KanbnRowCount, 0);
    EXPECT_EQ(m->KanbnLandUse(1), "");
    EXPECT_DOUBLE_EQ(m->KanbnTarget, 0.5);
    EXPECT_EQ(m->DataChanged, kFlagOn);
    // the save frame shows; after "保存なし" it is gone, and "次画面" refuses the empty table, naming
    // what is missing, stays without a preview and shows no result line
    EXPECT_TRUE(screen.saveFrameShown());
    EXPECT_TRUE(screen.state().shown(kSizingSaveFrame));
    screen.noSave();
    EXPECT_FALSE(screen.state().shown(kSizingSaveFrame));
    const std::size_t said = prompt.texts(ScriptedPrompt::Kind::Message).size();
    EXPECT_FALSE(screen.next());
    ASSERT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), said + 1);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).back(), SizingMissingInput(*m));
    EXPECT_NE(prompt.texts(ScriptedPrompt::Kind::Message).back().find("流域面積(S)"), std::string::npos);
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(screen.resultLine(), "");
    EXPECT_EQ(screen.menu(), Route::menu());  // leaving is no calculation: no message
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), said + 1);
}

// A count of basins is whole: the grid and the totals show it without decimals, and a fraction
// typed into it is refused with the message while the cell keeps its value.
TEST_F(SizingScreen, BasinCountsAreWholeNumbers)
{
    screen.load();
    TwoRows();
    screen.commitCell(Row(1), 5, "120");
    screen.commitCell(Row(1), 8, "0.1");
    EXPECT_EQ(screen.cellText(Row(1), 5), "  120");
    EXPECT_EQ(screen.state().text("Label7_2"), "  120");
    screen.commitCell(Row(1), 5, "2.5");
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).back(), kSizingCountMessage);
    EXPECT_DOUBLE_EQ(m->KanbnBasinCount(1), 120);
    EXPECT_DOUBLE_EQ(m->KanbnRowQ(1), 62);  // 100 m × 0.5 + 120 × 0.1
}

TEST_F(SizingScreen, CutAndPasteCountAsChangesOnlyWhenTheyStoreSomething)
{
    screen.load();
    TwoRows();
    m->DataChanged = 0;
    screen.editDone();  // a paste of an empty clipboard
    EXPECT_EQ(m->DataChanged, 0);
    screen.storeCell(Row(4), 1, "追加");
    screen.storeCell(Row(4), 2, "3");
    screen.storeCell(Row(4), 10, "7");  // sets nothing
    screen.editDone();
    EXPECT_EQ(m->DataChanged, kFlagOn);
    EXPECT_EQ(m->KanbnRowCount, 4);
    EXPECT_DOUBLE_EQ(m->KanbnTotalUntreated, 4.5);
    m->DataChanged = 0;
    screen.clearCell(Row(4), 1);
    screen.clearCell(Row(4), 2);
    screen.editDone();
    EXPECT_EQ(m->KanbnRowCount, 2);
    EXPECT_EQ(m->DataChanged, kFlagOn);
}

// Unsaved changes show the save frame and are asked about before each way on, which goes on after
// the answer: Yes saves first (a cancelled save stays), No lets the changes go.
TEST_F(SizingScreen, LeavingAsksAboutUnsavedChangesAndGoesOnAfterTheAnswer)
{
    screen.load();
    EXPECT_FALSE(screen.saveFrameShown());
    TwoRows();
    EXPECT_TRUE(screen.saveFrameShown());
    prompt.answers = {Prompt::Answer::Cancel, Prompt::Answer::Cancel};
    EXPECT_FALSE(screen.menu());  // Cancel: no dialog, the changes kept
    EXPECT_FALSE(screen.next());
    EXPECT_TRUE(files.requests.empty());
    EXPECT_TRUE(screen.saveFrameShown());
    prompt.events.clear();
    prompt.answers = {true};
    EXPECT_FALSE(screen.menu());  // Yes, the dialog cancelled
    EXPECT_TRUE(screen.saveFrameShown());
    prompt.answers = {true};
    files.answers.push_back((dir_ / "kept").string());
    EXPECT_EQ(screen.menu(), Route::menu());
    EXPECT_TRUE(std::filesystem::exists(dir_ / "kept.ukn"));
    EXPECT_FALSE(screen.saveFrameShown());
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>(2, kSizingSaveQuestion));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});

    // No: let go, and "ﾌｧｲﾙを開く" goes on to its dialog, "次画面" to the preview.
    screen.commitCell(Row(1), 1, "商業地");
    prompt.answers = {false};
    files.answers.push_back("");
    EXPECT_FALSE(screen.open());
    EXPECT_EQ(files.requests.back().dialog.filter, kSizingFileFilter);
    EXPECT_EQ(m->DataChanged, 0);
    screen.commitCell(Row(1), 1, "住宅地");
    prompt.answers = {false};
    EXPECT_EQ(screen.next(), Route::done());
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question).size(), 4u);
}

TEST_F(SizingScreen, NextPreviewsOnlyAResultThatIsPrinted)
{
    screen.load();
    TwoRows();
    m->KanbnTreatedArea(7) = -1;  // after the last row in use: emptied by "次画面"
    screen.noSave();
    EXPECT_EQ(screen.next(), Route::done());
    EXPECT_EQ(previews, 1);
    EXPECT_DOUBLE_EQ(m->KanbnTreatedArea(7), 0);
    m->ResultPrintOn = 2;
    EXPECT_EQ(screen.next(), Route::done());
    EXPECT_EQ(previews, 1);
}

TEST_F(SizingScreen, SavedFileOpensAgainWithTheSameTables)
{
    screen.load();
    // before the first save the file label names the tool, as the preview's caption does
    EXPECT_EQ(screen.state().text(kSizingFileLabel), " 浸透施設規模決定(簡便法)");
    TwoRows();
    m->KanbnTarget = 1.5;
    files.answers.push_back((dir_ / "Mein").string());
    ASSERT_TRUE(screen.save());
    ASSERT_FALSE(files.requests.empty());
    EXPECT_EQ(files.requests[0].dialog.folder, dir_.string() + "/");
    EXPECT_EQ(files.requests[0].dialog.fileName, kSizingDefaultFile);
    EXPECT_EQ(screen.path(), (dir_ / "Mein.ukn").string());  // the case as typed
    EXPECT_EQ(m->KanbnFilePath, screen.path());              // what the report is named by
    EXPECT_EQ(screen.state().text(kSizingFileLabel), " Mein.ukn");
    EXPECT_EQ(m->DataChanged, 0);
    const LastDir last = ReadLastDir(m->DataFolder, kLastDirInfilSizing);
    EXPECT_EQ(last.file, "Mein.ukn");
    const UsuiKanbnTool saved = *m;

    // a fresh run: the remembered file is read at the load
    auto fresh = std::make_unique<Model>();
    fresh->DataFolder = m->DataFolder;
    fresh->AreaFormat = m->AreaFormat;
    fresh->KanbnLandUse(9) = "stale";
    UsuiSinKanben again(*fresh, prompt, files);
    again.load();
    EXPECT_EQ(fresh->KanbnLandUse(1), "住宅地");
    EXPECT_EQ(fresh->KanbnLandUse(9), "");
    EXPECT_EQ(fresh->KanbnRowCount, 2);
    EXPECT_DOUBLE_EQ(fresh->KanbnTarget, 1.5);
    EXPECT_DOUBLE_EQ(fresh->KanbnIntensity, saved.KanbnIntensity);
    EXPECT_EQ(again.state().text(kSizingFileLabel), " Mein.ukn");
    EXPECT_EQ(fresh->KanbnFilePath, (dir_ / "Mein.ukn").string());
}

TEST_F(SizingScreen, OpeningReplacesEveryRowAndRemembersTheFile)
{
    screen.load();
    for (int k = 1; k <= 8; ++k) screen.commitCell(Row(k), 1, "old" + std::to_string(k));
    screen.noSave();
    const std::string three = file("three.ukn",
                                   "\"UsuiKanbn\",1.01,2,3\r\n\"a\",1,0,0,0,0,0,0,0\r\n\"b\",0,1,0,0,0,0,0,0\r\n"
                                   "\"c\",0,0,1,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n");
    files.answers.push_back(three);
    ASSERT_TRUE(screen.open());
    EXPECT_EQ(files.requests[0].dialog.fileName, "*.ukn");
    EXPECT_EQ(m->KanbnRowCount, 3);
    EXPECT_EQ(m->KanbnLandUse(3), "c");
    EXPECT_EQ(m->KanbnLandUse(4), "");
    EXPECT_DOUBLE_EQ(m->KanbnTarget, 2);
    EXPECT_EQ(ReadLastDir(m->DataFolder, kLastDirInfilSizing).file, "three.ukn");
    EXPECT_EQ(m->KanbnFilePath, three);
    // the next dialog opens at the remembered file
    files.answers.push_back("");
    EXPECT_FALSE(screen.open());
    EXPECT_EQ(files.requests[1].dialog.fileName, "three.ukn");
    EXPECT_EQ(m->DialogErrNo, 1);
}

TEST_F(SizingScreen, ARefusedFileLeavesTheTablesAsTheyWere)
{
    struct Case {
        const char* what;
        const char* bytes;
    };
    const Case cases[] = {
        {"foreign", "\"UsuiTani\",1.02\r\n0\r\n"},
        {"newer", "\"UsuiKanbn\",2.5,1,1\r\n\"a\",1,1,1,1,1,1,1,1\r\n0,0,0,0,0,0,0,0,0,0\r\n"},
        {"truncated", "\"UsuiKanbn\",1.01,1,2\r\n\"a\",1,1\r\n"},
        {"21 rows", "\"UsuiKanbn\",1.01,1,21\r\n\"a\",1,1,1,1,1,1,1,1\r\n"},
    };
    screen.load();
    TwoRows();
    screen.noSave();
    const UsuiKanbnTool before = *m;
    for (const Case& c : cases) {
        prompt.events.clear();
        files.answers.push_back(file(std::string(c.what) + ".ukn", c.bytes));
        EXPECT_FALSE(screen.open()) << c.what;
        EXPECT_EQ(m->KanbnLandUse(1), before.KanbnLandUse(1)) << c.what;
        EXPECT_EQ(m->KanbnRowCount, before.KanbnRowCount) << c.what;
        EXPECT_DOUBLE_EQ(m->KanbnTotalQ, before.KanbnTotalQ) << c.what;
        EXPECT_FALSE(prompt.texts(ScriptedPrompt::Kind::Message).empty()) << c.what;
        EXPECT_FALSE(LastDirExists(m->DataFolder, kLastDirInfilSizing)) << c.what;
        EXPECT_EQ(m->KanbnFilePath, "") << c.what;
    }
}

TEST_F(SizingScreen, AFailedSaveIsNoSave)
{
    screen.load();
    TwoRows();
    file("plain", "not a folder");
    EXPECT_TRUE(screen.saveFrameShown());
    files.answers.push_back((dir_ / "plain" / "x.ukn").string());
    EXPECT_FALSE(screen.save());
    EXPECT_EQ(m->DataChanged, kFlagOn);
    EXPECT_TRUE(screen.saveFrameShown());
    EXPECT_EQ(screen.state().text(kSizingFileLabel), " 浸透施設規模決定(簡便法)");  // still no file
    EXPECT_EQ(screen.path(), "");
    EXPECT_EQ(m->KanbnFilePath, "");
    EXPECT_FALSE(LastDirExists(m->DataFolder, kLastDirInfilSizing));
    ASSERT_FALSE(prompt.texts(ScriptedPrompt::Kind::Message).empty());
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).back(), "'x.ukn'に保存できませんでした");
    prompt.answers = {true};
    files.answers.push_back((dir_ / "plain" / "x.ukn").string());
    EXPECT_FALSE(screen.next());  // Yes, and the save fails again: still unsaved
}

TEST_F(SizingScreen, ARememberedFileThatIsGoneLeavesTheTables)
{
    WriteLastDir(m->DataFolder, kLastDirInfilSizing, dir_.string() + "/", "gone.ukn");
    m->KanbnLandUse(1) = "kept";
    screen.load();
    EXPECT_EQ(m->KanbnLandUse(1), "kept");
    EXPECT_EQ(screen.state().text(kSizingFileLabel), " gone.ukn");
    EXPECT_EQ(m->DataChanged, 0);
}

TEST_F(SizingScreen, EnterMovesAlongTheInputColumns)
{
    using Step = std::optional<std::pair<int, int>>;
    EXPECT_EQ(UsuiSinKanben::enterStep(Row(1), 1), (Step{{Row(1), 2}}));
    EXPECT_EQ(UsuiSinKanben::enterStep(Row(1), 8), (Step{{Row(1), 9}}));
    EXPECT_EQ(UsuiSinKanben::enterStep(Row(1), 9), (Step{{Row(2), 1}}));
    EXPECT_EQ(UsuiSinKanben::enterStep(Row(20), 9), Step{});
    EXPECT_EQ(UsuiSinKanben::enterStep(Row(3), 10), Step{});
    EXPECT_EQ(UsuiSinKanben::enterStep(Row(3), 0), Step{});
}

}  // namespace
}  // namespace kelvo::gui
