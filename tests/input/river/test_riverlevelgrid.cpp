// The entered river water-level series: the rows the pitch asks for, the pitch field, the count
// after a commit, a cut and a paste, the row commands and the erase, and the river water-level file
// read into the series and written from it.
#include "input/river/riverlevelgrid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/riverlevel.h"
#include "core/model/modelalloc.h"
#include "core/vb/cp932.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// One stage of two ponds, pond (1, 2) the current one: calculation pitch 5 min, cut-off code 1 and
// a 24-hour rainfall, so the grid covers 7200 min (1441 rows at 5 min, 6 rows at 1440 min).
class LevelGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stage and pond counts must be set before ModelAlloc, which sizes the tables from
        // them; the entries for pond (1, 2) are written after it.
        m.StageCount = 1;
        m.MaxPondsPerStage = 2;
        ModelAlloc(m);
        m.CurStage = 1;
        m.CurPond = 2;
        m.DeltaT = 5;
        m.CalcCutoffCode = 1;
        m.RainHours(1, 2) = 24;
        // The process id and the test name keep test processes running side by side out of one
        // another's folder.
        dir = fs::temp_directory_path() / ("kelvo-levelgrid-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The series `levels` at `pitch`, counted, and the grid built for it.
    void series(const std::vector<double>& levels, float pitch = 1440)
    {
        m.RiverLevelPitch(1, 2) = pitch;
        // Old levels are zeroed up to the table's end, not just over the new length. Otherwise a
        // case with 3 levels after one with 20 would keep 17 leftovers, and a recount would find
        // them.
        m.RiverLevels.fillLast(0.0, 1, m.RiverLevels.ubound(3), 1, 2);
        m.RiverLevels.growLast(static_cast<int>(levels.size()));
        for (size_t i = 0; i < levels.size(); ++i) m.RiverLevels(1, 2, int(i) + 1) = levels[i];
        m.RiverLevelCount(1, 2) = static_cast<float>(levels.size());
        // build raises the build and fill flags, and the two calls after it use them up. A flag
        // seen later in a test was therefore raised by the action under test.
        g.build();
        g.takeBuild();
        g.takeFill();
    }
    std::vector<double> levels(int n) const
    {
        std::vector<double> out;
        // valueOr gives 0 for an index the table has not grown to, so a test may ask for more
        // levels than it stored.
        for (int k = 1; k <= n; ++k) out.push_back(m.RiverLevels.valueOr(0.0, 1, 2, k));
        return out;
    }
    float count() const { return m.RiverLevelCount(1, 2); }

    // A river water-level file (UTF-8 text written as CP932) and its path.
    std::string file(const std::string& name, const std::string& text)
    {
        const fs::path path = dir / name;
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // returning a string. The target folder must already exist.
        EXPECT_TRUE(WriteFileAtomically(path, Cp932Encode(text)));
        return path.string();
    }
    static std::string levelFile(const std::string& line2, int n)
    {
        std::string s = "\"河川水位\"\r\n" + line2 + "\r\n";
        // Level k is k + 0.5, so a value tells its row: three levels give 1.5, 2.5 and 3.5, and
        // none is 0.
        for (int k = 1; k <= n; ++k) s += std::to_string(k) + ".5\r\n";
        return s;
    }

    // Members are built in the order they are declared, so the model, prompt and chooser must stay
    // above the grid that is constructed from them. The grid works on this same model, which is
    // how tests can change it between calls.
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    RiverLevelGrid g{m, prompt, files};
    fs::path dir;
};

TEST_F(LevelGrid, BuildCoversTheCutOffSpanAtThePitch)
{
    // The span is 6 × 5 × 24 h = 43,200 min. At a pitch of 1 min that makes 43,201 rows, because
    // row 1 stands for time 0.
    m.CalcCutoffCode = 6;
    m.RiverLevelPitch(1, 2) = 1;
    g.build();
    EXPECT_EQ(g.rows(), 43201);
    EXPECT_EQ(m.RiverLevelGridRows, 43201);
    EXPECT_GE(m.RiverLevels.ubound(3), 43201);
    EXPECT_TRUE(g.takeBuild());
    EXPECT_EQ(g.timeText(1), "      0");
    EXPECT_EQ(g.timeText(43201), "  43,200");  // wider than the mask: whole
    EXPECT_EQ(g.levelText(43201), "    0.000000");  // a level never entered shows as 0
    EXPECT_EQ(g.currentCell(), (std::pair<int, int>{1, 2}));
}

TEST_F(LevelGrid, BuildTakesDeltaTForAPitchOfZeroAndCountsAnUncountedSeries)
{
    // The pitch is left at 0 here, so build writes DeltaT (5) into the model and gets 7200 / 5 + 1
    // = 1441 rows. The count comes from the last nonzero level, row 40, although the 39 before it
    // are 0.
    m.RiverLevels.growLast(40);
    m.RiverLevels(1, 2, 40) = 1.25;  // a level of an earlier showing, not counted
    g.build();
    EXPECT_EQ(m.RiverLevelPitch(1, 2), 5.0f);
    EXPECT_EQ(g.rows(), 1441);
    EXPECT_EQ(count(), 40);
    EXPECT_EQ(m.RiverLevelCount(1, 1), 0);  // the other pond is untouched
}

TEST_F(LevelGrid, PitchFieldReadsTheLeadingNumberAndFallsBackToDeltaT)
{
    struct Case {
        const char* text;
        float pitch;
        int rows;
        const char* shown;
    };
    // Rows are the whole steps in 7200 min plus one: 0.1 gives 72,001. With 0.1234567 the span
    // holds 58,320 full steps and a fraction; the fraction is dropped, leaving 58,321 rows.
    const Case cases[] = {
        {"0.1", 0.1f, 72001, "     0.1"},  // the single 0.1 itself is accepted
        {"0.09", 5, 1441, "       5"},
        {"0", 5, 1441, "       5"},
        {"-5", 5, 1441, "       5"},
        {"abc", 5, 1441, "       5"},
        {" 10分", 10, 721, "      10"},
        {"0.1234567", 0.1234567f, 58321, ".1234567"},  // a longer text keeps its last 8 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 1440 shows that a bad text really leads to DeltaT: had the former pitch
        // been kept, the result would be 1440 and not 5.
        m.RiverLevelPitch(1, 2) = 1440;
        g.pitchLeft(c.text);
        EXPECT_EQ(m.RiverLevelPitch(1, 2), c.pitch);
        EXPECT_EQ(g.rows(), c.rows);
        EXPECT_EQ(g.pitchText(), c.shown);
        // While the field has the focus its text loses the leading blanks that right-align it
        // otherwise, so "      10" becomes "10".
        EXPECT_EQ(g.pitchFocusText(), std::string(c.shown).substr(std::string(c.shown).find_first_not_of(' ')));
        EXPECT_TRUE(g.takeBuild());
    }
    EXPECT_TRUE(prompt.events.empty());  // none of them is reported
}

TEST_F(LevelGrid, APitchNeedingMoreThanTheLargestSeriesIsRefusedAndTheFormerKept)
{
    // 5 × 5 × 32 h = 48 000 min: 0.5 min needs 96 001 rows, 0.48 min 100 001
    m.CalcCutoffCode = 5;
    m.RainHours(1, 2) = 32;
    series({1, 2, 3}, 1);
    ASSERT_EQ(g.rows(), 48001);
    // 48,000 / 0.48 + 1 = 100,001 rows is over the limit. The refusal has to come before anything
    // is changed: pitch, rows and build flag stay as they were, and the user gets a beep and then
    // the message.
    g.pitchLeft("0.48");
    EXPECT_EQ(m.RiverLevelPitch(1, 2), 1.0f);
    EXPECT_EQ(g.rows(), 48001);
    EXPECT_FALSE(g.takeBuild());
    ASSERT_EQ(prompt.events.size(), 2u);
    EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(prompt.events[1].text, kRiverLevelPitchTooFine);
    g.pitchLeft("0.5");
    EXPECT_EQ(g.rows(), 96001);
    // Levels belong to rows, not to times. Level 3 stood at 2 min with the pitch of 1 and stands
    // at 1 min with 0.5.
    EXPECT_EQ(levels(3), (std::vector<double>{1, 2, 3}));  // the levels keep their rows
}

TEST_F(LevelGrid, ACommitStoresTheLeadingNumberAndRecounts)
{
    struct Case {
        const char* what;
        std::vector<double> before;
        int row;
        const char* text;
        float count;
        const char* shown;
    };
    // After a commit the count is the row of the last nonzero level. In {1, 0, 3} the text "abc"
    // stores 0 in row 3, row 2 is 0 already, and so the count drops to 1. When no nonzero level is
    // left, the former count stands.
    const Case cases[] = {
        {"a level after the last", {1, 2}, 5, "2.5m", 5, "    2.500000"},
        {"0 into the last nonzero level", {1, 2, 3}, 3, "0", 2, "    0.000000"},
        {"a text without a number into the last", {1, 0, 3}, 3, "abc", 1, "    0.000000"},
        {"0 into every level keeps the count", {4}, 1, "0", 1, "    0.000000"},
        // the sign goes in front of the mask's leading blank, as Format puts it
        {"a negative level rounded to the mask", {1}, 1, "-12.3456789", 1, "  -12.345679"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        series(c.before);
        // storeCell returns the text to show in the cell, twelve characters wide with six
        // decimals, so the caller can replace what was typed.
        EXPECT_EQ(g.storeCell(c.row, c.text), c.shown);
        EXPECT_EQ(count(), c.count);
        EXPECT_EQ(m.DataChanged, 0);  // a commit does not mark the data
    }
}

TEST_F(LevelGrid, EnterMovesDownButStaysOnTheLastRow)
{
    // At 1440 min the 7200 min span gives 7200 / 1440 + 1 = 6 rows. On row 6 there is no next row,
    // and enterMove returns nullopt instead of wrapping round.
    series({1});
    ASSERT_EQ(g.rows(), 6);
    EXPECT_EQ(g.enterMove(1), 2);
    EXPECT_EQ(g.enterMove(5), 6);
    EXPECT_EQ(g.enterMove(6), std::nullopt);
}

TEST_F(LevelGrid, RuleRefusesLevelsOutsideTheRiverRangeAndNamesTheCell)
{
    const GridCellRule rule = g.rule(3);
    EXPECT_EQ(rule.cell, "No.3 河川水位(m)");
    // Negative levels are valid input, so the lower limit of the range must stay below zero.
    EXPECT_FALSE(CheckGridCell(rule, "-5.25").refusal);
    const GridCellVerdict high = CheckGridCell(rule, "20000");
    ASSERT_TRUE(high.refusal);
    EXPECT_NE(high.refusal->find(kRiverLevelRange.message), std::string::npos);
}

TEST_F(LevelGrid, RowCommandsActWithinTheLevelsAtTheTouchedRow)
{
    enum Op { Insert, Delete };
    struct Case {
        const char* what;
        std::vector<double> before;
        int touched;  // 0: no row touched
        Op op;
        std::vector<double> after;  // levels 1..6 afterwards
        float count;
        int16_t changed;
    };
    // An insert is accepted up to the row just after the last level: with 3 levels, row 4 appends
    // a 0 and row 5 does nothing. A delete needs a row within the count. DataChanged becomes 1
    // just in the cases where the series or its count changed.
    const Case cases[] = {
        {"insert into an empty series before any touch", {}, 0, Insert, {0, 0, 0, 0, 0, 0}, 1, 1},
        {"delete on an empty series", {}, 0, Delete, {0, 0, 0, 0, 0, 0}, 0, 0},
        {"delete the only level", {7}, 1, Delete, {0, 0, 0, 0, 0, 0}, 0, 1},
        {"insert in the middle", {1, 2, 3}, 2, Insert, {1, 0, 2, 3, 0, 0}, 4, 1},
        {"delete in the middle", {1, 2, 3}, 2, Delete, {1, 3, 0, 0, 0, 0}, 2, 1},
        {"insert right after the last appends a 0 level", {1, 2, 3}, 4, Insert, {1, 2, 3, 0, 0, 0}, 4, 1},
        {"insert further after the last", {1, 2, 3}, 5, Insert, {1, 2, 3, 0, 0, 0}, 3, 0},
        {"delete after the last", {1, 2, 3}, 4, Delete, {1, 2, 3, 0, 0, 0}, 3, 0},
        {"delete the last row of a full grid", {1, 2, 3, 4, 5, 6}, 6, Delete, {1, 2, 3, 4, 5, 0}, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is reset for every case, since a command that does nothing leaves it as it is
        // and would pass on the 1 of the case before.
        m.DataChanged = 0;
        series(c.before);
        RiverLevelGrid fresh{m, prompt, files};  // a new showing: no row touched yet
        fresh.build();
        // The fill raised by build is used up here, so the one tested below comes from the row
        // command.
        fresh.takeFill();
        if (c.touched) fresh.touched(c.touched);
        c.op == Insert ? fresh.insertRow() : fresh.deleteRow();
        EXPECT_EQ(levels(6), c.after);
        EXPECT_EQ(count(), c.count);
        EXPECT_EQ(m.DataChanged, c.changed);
        EXPECT_TRUE(fresh.takeFill());  // the level column is redrawn in every case
        const int n = static_cast<int>(c.count);
        // A row is blank exactly when it lies past the count. An inserted 0 within the count
        // therefore shows as a number, which tells it from a row without a level.
        for (int r = 1; r <= 6; ++r) EXPECT_EQ(fresh.levelText(r).empty(), r > n) << "row " << r;
    }
    EXPECT_TRUE(prompt.events.empty());
}

TEST_F(LevelGrid, InsertIntoAFullGridIsRefused)
{
    // Six levels fill the six rows of the 1440 min pitch. Shifting them down would push the last
    // one to a seventh row the grid does not have, so the insert is refused before any level
    // moves.
    series({1, 2, 3, 4, 5, 6});
    g.touched(2);
    g.insertRow();
    EXPECT_EQ(levels(7), (std::vector<double>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(count(), 6);
    EXPECT_EQ(m.DataChanged, 0);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kRiverLevelTableFull});
}

TEST_F(LevelGrid, ATouchOutsideTheGridIsNoRowOfIt)
{
    series({1, 2, 3});
    g.touched(2);
    // Row 99 does not replace the touched row: the delete still acts on row 2 and turns {1, 2, 3}
    // into {1, 3}.
    g.touched(99);
    g.deleteRow();
    EXPECT_EQ(levels(3), (std::vector<double>{1, 3, 0}));
}

TEST_F(LevelGrid, EraseAsksFirstAndThenZeroesEveryLevelKeepingTheCount)
{
    series({1, 2, 3});
    // With no answer scripted the prompt says No, and erase must then leave the levels, the data
    // flag and the fill flag alone.
    g.erase();  // No
    EXPECT_EQ(levels(3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(m.DataChanged, 0);
    EXPECT_FALSE(g.takeFill());

    prompt.answers = {true};
    g.erase();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question),
              (std::vector<std::string>{kRiverLevelClearQuestion, kRiverLevelClearQuestion}));
    EXPECT_EQ(levels(6), (std::vector<double>(6, 0.0)));
    // The count stays at 3 although no nonzero level is left, the same rule as for a commit of 0
    // into a single level. The cells go blank all the same.
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(m.DataChanged, 1);
    EXPECT_TRUE(g.takeFill());
    EXPECT_EQ(g.levelText(1), "");
    EXPECT_EQ(g.currentCell(), (std::pair<int, int>{1, 2}));
}

TEST_F(LevelGrid, CutAndPasteStoreTheLevelsAndRecountAtOnce)
{
    series({1, 2, 3});
    // a three-column block pasted at row 2: the form hands over the level column only
    g.pasteCell(2, "   4.5");
    g.pasteCell(3, "abc");
    g.pasteCell(4, "6");
    // pasteCell stores one cell at a time, and cellsChanged follows once after the whole block to
    // recount and ask for a rebuild. "abc" overwrites the 3 with 0, and the 6 in row 4 sets the
    // count to 4.
    g.cellsChanged();
    EXPECT_EQ(levels(5), (std::vector<double>{1, 4.5, 0, 6, 0}));
    EXPECT_EQ(count(), 4);
    EXPECT_TRUE(g.takeBuild());
    EXPECT_EQ(g.currentCell(), (std::pair<int, int>{1, 2}));
    EXPECT_EQ(m.DataChanged, 0);

    // Clearing row 4 leaves 1, 4.5, 0, 0. The last nonzero level is now in row 2, so the count
    // falls from 4 to 2, past the 0 in row 3.
    g.clearCell(4);
    g.cellsChanged();
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(g.levelText(2), "    4.500000");
}

TEST_F(LevelGrid, FileDialogsProposeTheDefaultFileUnderTheDataFolder)
{
    m.DataFolder = dir.string();
    // The dialog proposes the folder even though it does not exist yet; the test's own folder is
    // still empty at this point.
    g.readFile();  // cancelled
    ASSERT_EQ(files.requests.size(), 1u);
    const FileDialogRequest& d = files.requests[0].dialog;
    EXPECT_EQ(d.folder, dir.string() + "/KelvoData/");
    EXPECT_EQ(d.fileName, "河川水位ﾃﾞｰﾀ.dat");
    EXPECT_EQ(d.filter, kRiverLevelFileFilter);
    EXPECT_NE(m.DialogErrNo, 0);

    // a file copied from Windows in another case is proposed in its own spelling
    fs::create_directories(dir / "kelvodata");
    file("kelvodata/河川水位ﾃﾞｰﾀ.DAT", levelFile("1", 1));
    g.writeFile();  // cancelled
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[1].kind, ScriptedFileChooser::Kind::Save);
    EXPECT_EQ(files.requests[1].dialog.folder, (dir / "kelvodata").string() + "/");
    EXPECT_EQ(files.requests[1].dialog.fileName, "河川水位ﾃﾞｰﾀ.DAT");
}

TEST_F(LevelGrid, ACancelledDialogChangesNothing)
{
    // The cancel must leave the former series on display, so no fill is asked for and the file
    // name stays empty.
    series({1, 2, 3}, 5);
    g.readFile();
    EXPECT_EQ(m.DialogErrNo, 1);
    EXPECT_EQ(levels(3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(g.fileName(), "");
    EXPECT_FALSE(g.takeFill());
}

TEST_F(LevelGrid, AFileReplacesTheWholeSeries)
{
    struct Case {
        const char* what;
        std::string line2;
        int levelsInFile;
        float count, pitch;
        int rows;
    };
    // The second line of the file holds the count and, after a comma, the pitch. A pitch of 60
    // gives 7200 / 60 + 1 = 121 rows. A pitch of 1440 would give 6, but the grid grows to 10 rows
    // so that all levels of the file have one.
    const Case cases[] = {
        {"10 levels into a series of 20", "10,5", 10, 10, 5, 1441},
        {"a line without a comma takes the pitch of the pond", "120", 120, 120, 5, 1441},
        {"another pitch rebuilds the rows", "3,60", 3, 3, 60, 121},
        {"more levels than the pitch's rows", "10,1440", 10, 10, 1440, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> twenty;
        for (int k = 1; k <= 20; ++k) twenty.push_back(100 + k);
        series(twenty, 5);
        // A nonzero code is planted so that the 0 checked below must have been set by the read
        // itself.
        m.DialogErrNo = 7;
        files.answers = {file("levels.dat", levelFile(c.line2, c.levelsInFile))};
        g.readFile();
        EXPECT_EQ(m.DialogErrNo, 0);
        EXPECT_EQ(g.fileName(), "levels.dat");
        EXPECT_EQ(count(), c.count);
        EXPECT_EQ(m.RiverLevelPitch(1, 2), c.pitch);
        EXPECT_EQ(m.RiverLevels(1, 2, 1), 1.5);
        EXPECT_EQ(m.RiverLevels(1, 2, c.levelsInFile), c.levelsInFile + 0.5);
        // Levels of the former series past the end of the file must be zeroed, or a later recount
        // would take the old level 20 as the last.
        for (int k = c.levelsInFile + 1; k <= 20; ++k) EXPECT_EQ(m.RiverLevels(1, 2, k), 0.0) << "level " << k;
        EXPECT_EQ(g.rows(), c.rows);
        // Row 2 is one pitch after time 0, so its text shows whether the time column follows the
        // pitch from the file.
        EXPECT_EQ(g.timeText(2), c.pitch == 60 ? "     60" : c.pitch == 1440 ? "  1,440" : "      5");
        EXPECT_TRUE(g.takeFill());
        EXPECT_NE(g.levelText(c.levelsInFile), "");
        EXPECT_EQ(g.levelText(c.levelsInFile + 1), "");
        EXPECT_EQ(m.DataChanged, 0);
        EXPECT_TRUE(prompt.events.empty());
    }
}

TEST_F(LevelGrid, ARefusedFileLeavesTheSeriesAndNamesTheChosenFile)
{
    series({1, 2, 3}, 5);
    // The heading in the first line differs from the one levelFile writes, and that is enough to
    // refuse the file, before any level or the count is touched.
    files.answers = {file("other.dat", "\"水位表\"\r\n2\r\n1\r\n2\r\n")};
    g.readFile();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kRiverLevelNotLevels});
    EXPECT_EQ(levels(4), (std::vector<double>{1, 2, 3, 0}));
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(m.RiverLevelPitch(1, 2), 5.0f);
    EXPECT_EQ(g.fileName(), "other.dat");
    EXPECT_TRUE(g.takeFill());  // shown again from the unchanged series
}

TEST_F(LevelGrid, OutputGetsTheDatExtensionAndReadsBack)
{
    struct Case {
        std::string chosen;
        std::string written;
    };
    const Case cases[] = {
        {"  out.txt  ", "out.dat"},
        {"out.html", "out.dat"},
        {"out.DAT", "out.DAT"},
        {"out", "out.dat"},
        {"out.", "out.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        series({1.25, 2.5}, 30);
        // The folder is emptied for every case so that the count of one file below proves that
        // nothing else, such as a file under the chosen name, was left beside the result.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The leading blanks of the case go in front of the whole path, not before the file name,
        // so the chosen text begins and ends with blanks that writeFile has to strip.
        const std::string chosen = c.chosen.substr(0, c.chosen.find_first_not_of(' ')) + dir.string() + "/" +
                                   c.chosen.substr(c.chosen.find_first_not_of(' '));
        files.answers = {chosen};
        g.writeFile();
        EXPECT_EQ(m.DialogErrNo, 0);
        ASSERT_TRUE(fs::exists(dir / c.written));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

        // The file is read into a separate model with a single pond. The series written from pond
        // (1, 2) arrives in pond (1, 1), because reading goes to the current pond.
        Model back;
        back.StageCount = 1;
        back.MaxPondsPerStage = 1;
        ModelAlloc(back);
        back.CurStage = back.CurPond = 1;
        ASSERT_TRUE(RiverLevelRead(back, (dir / c.written).string(), prompt));
        EXPECT_EQ(back.RiverLevelCount(1, 1), 2);
        EXPECT_EQ(back.RiverLevelPitch(1, 1), 30);
        EXPECT_EQ(back.RiverLevels(1, 1, 2), 2.5);
    }
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(m.DataChanged, 0);
}

TEST_F(LevelGrid, AFailedWriteIsReported)
{
    series({1}, 30);
    // The write fails because the folder is missing, and writeFile must report that without
    // creating the folder.
    files.answers = {(dir / "missing" / "out.dat").string()};
    g.writeFile();
    ASSERT_EQ(prompt.events.size(), 2u);
    EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(prompt.events[1].text, kRiverLevelWriteFailed);
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace
}  // namespace kelvo::gui
