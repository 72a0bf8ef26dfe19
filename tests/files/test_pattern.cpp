// Rainfall-pattern libraries: the library choice and folder naming, a round trip, the older file
// without version, the names-only read, a missing pattern and refused files.
#include "core/files/pattern.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/model/modelalloc.h"
#include "core/vb/cp932.h"
#include "tests/tools/recordsweep.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

class Pattern : public ::testing::Test {
protected:
    void SetUp() override
    {
        data_ = fs::temp_directory_path() / ("kelvo-pattern-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data_);
        fs::create_directories(data_);
        m_.StageCount = 1;
        m_.MaxPondsPerStage = 2;
        ModelAlloc(m_);
        m_.CurStage = 1;
        m_.CurPond = 2;
        m_.DataFolder = data_.string();
        m_.RunoffMethod = kRunoffRational;
        m_.MieRainPattern = kMiePatternUsed;
    }
    void TearDown() override { fs::remove_all(data_); }

    // Gives the current pond a recorded rainfall of `rows` rows.
    void Rainfall(int rows)
    {
        m_.RecRainStartDate(1, 2) = "2004.07.01";
        m_.RecRainEndDate(1, 2) = "2004.07.02";
        m_.RecRainStartTime(1, 2) = "22:00";
        m_.RecRainEndTime(1, 2) = "01:00";
        m_.RecRainEntryCount(1, 2) = static_cast<int16_t>(rows);
        m_.RecRainValues.growLast(rows);
        m_.RecRainDates.growLast(rows);
        m_.RecRainTimes.growLast(rows);
        for (int k = 1; k <= rows; ++k) {
            m_.RecRainValues(1, 2, k) = 0.5 * k;
            m_.RecRainDates(1, 2, k) = k < 3 ? "2004.07.01" : "2004.07.02";
            m_.RecRainTimes(1, 2, k) = k < 3 ? "2" + std::to_string(k + 1) + ":00" : "00:00";
        }
    }

    void WriteText(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(WriteFileAtomically(path, Cp932Encode(text)));
    }
    void ExpectRefusedUnchanged(const std::string& text, const std::string& sentence);

    fs::path data_;
    Model m_;
};

struct LibraryCase {
    int runoff, mie;
    const char* folder;
    const char* prefix;
};

TEST_F(Pattern, TheLibraryFollowsTheSettings)
{
    const std::vector<LibraryCase> cases = {
        {0, 1, "三重県降雨パターン", "miepattern"},
        {0, 2, "札幌市建設局パターン", "saporopattern"},
        {1, 1, "札幌市建設局パターン", "saporopattern"},  // another runoff method: the second library
        {2, 1, "札幌市建設局パターン", "saporopattern"},
    };
    for (const LibraryCase& c : cases) {
        m_.RunoffMethod = static_cast<int16_t>(c.runoff);
        m_.MieRainPattern = static_cast<int16_t>(c.mie);
        EXPECT_EQ(PatternLibraryFor(m_).folder, c.folder);
        EXPECT_EQ(PatternLibraryFor(m_).prefix, c.prefix);
    }
    m_.RunoffMethod = kRunoffTriangular;
    EXPECT_EQ(PatternPath(m_, 3, 7), data_.string() + "/SystemData/札幌市建設局パターン/Area-no3/saporopattern7");
    EXPECT_EQ(PatternAreaFolder(20), "Area-no20");
}

TEST_F(Pattern, AWrittenPatternLoadsIntoAnotherPond)
{
    Rainfall(3);
    ASSERT_TRUE(PatternWrite(m_, 3, 10, "更新 2004", "三重県", "0"));  // the region folder is created
    const fs::path file = data_ / "SystemData" / "三重県降雨パターン" / "Area-no3" / "miepattern10";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(Cp932Decode(*ReadWholeFile(file)),
              "\"2.00\"\r\n"
              "\"2004.07.01\",\"2004.07.02\",\"22:00\",\"01:00\"\r\n"
              "3\r\n"
              "0.5,\"2004.07.01\",\"22:00\"\r\n"
              "1,\"2004.07.01\",\"23:00\"\r\n"
              "1.5,\"2004.07.02\",\"00:00\"\r\n"
              "\"更新 2004\",\"三重県\",\"0\",0,0,0,0,\"\",\"\",\"\",\"\",\"\"\r\n");

    // Load it into pond 1, whose grid held more rows.
    m_.CurPond = 1;
    m_.RecRainValues.growLast(1000);
    for (int k = 1; k <= 1000; ++k) m_.RecRainValues(1, 1, k) = 9;
    ScriptedPrompt prompt;
    ASSERT_EQ(PatternRead(m_, 3, 10, 1, prompt), PatternReadResult::Read);
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(m_.RecRainStartDate(1, 1), "2004.07.01");
    EXPECT_EQ(m_.RecRainEndTime(1, 1), "01:00");
    EXPECT_EQ(m_.RecRainEntryCount(1, 1), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(m_.RecRainValues(1, 1, k), 0.5 * k);
        EXPECT_EQ(m_.RecRainDates(1, 1, k), m_.RecRainDates(1, 2, k));
        EXPECT_EQ(m_.RecRainTimes(1, 1, k), m_.RecRainTimes(1, 2, k));
    }
    EXPECT_EQ(m_.RecRainValues(1, 1, 4), 0);     // later rows up to 1000 are cleared
    EXPECT_EQ(m_.RecRainValues(1, 1, 1000), 0);
    EXPECT_EQ(m_.PatternNote, "更新 2004");
    EXPECT_EQ(m_.PatternAreaName, "三重県");
    EXPECT_EQ(m_.PatternPlaceName, "");          // a stored "0" is no name
}

struct OldFileCase {
    int number;
    const char* place;
};

TEST_F(Pattern, AnOldFileWithoutVersionIsNamedByItsNumber)
{
    const std::vector<OldFileCase> cases = {{1, "四日市"}, {5, "尾鷲"}, {8, "勢田川流域"}, {9, ""}, {10, ""}};
    for (const OldFileCase& c : cases) {
        WriteText(data_ / "SystemData" / "三重県降雨パターン" / "Area-no1" / ("miepattern" + std::to_string(c.number)),
                  "\"1998.08.01\",\"1998.08.01\",\"10:00\",\"11:00\"\r\n2\r\n4,\"1998.08.01\",\"10:00\"\r\n"
                  "6,\"1998.08.01\",\"11:00\"\r\n\"旧データ\"\r\n");
        ScriptedPrompt prompt;
        ASSERT_EQ(PatternRead(m_, 1, c.number, 1, prompt), PatternReadResult::Read) << c.number;
        EXPECT_EQ(m_.RecRainStartDate(1, 2), "1998.08.01");
        EXPECT_EQ(m_.RecRainEntryCount(1, 2), 2);
        EXPECT_EQ(m_.RecRainValues(1, 2, 2), 6);
        EXPECT_EQ(m_.PatternNote, "旧データ");
        EXPECT_EQ(m_.PatternAreaName, "三重県");
        EXPECT_EQ(m_.PatternPlaceName, c.place) << c.number;
    }
}

TEST_F(Pattern, NamesOnlyLeaveThePondAlone)
{
    Rainfall(3);
    ASSERT_TRUE(PatternWrite(m_, 2, 4, "note", "地域", "地点"));
    m_.RecRainEntryCount(1, 2) = 2;
    m_.RecRainValues(1, 2, 1) = 42;
    Model before = m_;
    ScriptedPrompt prompt;
    ASSERT_EQ(PatternRead(m_, 2, 4, 2, prompt), PatternReadResult::Read);
    EXPECT_EQ(m_.PatternNote, "note");
    EXPECT_EQ(m_.PatternAreaName, "地域");
    EXPECT_EQ(m_.PatternPlaceName, "地点");
    for (const TableBase* t : m_.tables()) EXPECT_TRUE(t->sameAs(*before.find(t->name()))) << t->name();
}

TEST_F(Pattern, AMissingPatternReadsEmpty)
{
    Rainfall(3);
    m_.PatternAreaName = "old";
    m_.PatternNote = "old";
    ScriptedPrompt prompt;
    EXPECT_EQ(PatternRead(m_, 4, 1, 2, prompt), PatternReadResult::Missing);
    EXPECT_EQ(m_.RecRainValues(1, 2, 2), 1);  // names only: the rainfall stays
    EXPECT_EQ(m_.PatternAreaName, "");
    EXPECT_EQ(m_.PatternNote, "");

    EXPECT_EQ(PatternRead(m_, 4, 1, 1, prompt), PatternReadResult::Missing);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(m_.RecRainValues(1, 2, k), 0);
    EXPECT_EQ(m_.RecRainEntryCount(1, 2), 3);  // dates, times and counts stay
    EXPECT_EQ(m_.RecRainDates(1, 2, 1), "2004.07.01");
    EXPECT_TRUE(prompt.events.empty());
}

TEST_F(Pattern, FoldersSpelledInAnotherCaseAreFound)
{
    m_.RunoffMethod = kRunoffTriangular;
    WriteText(data_ / "systemdata" / "札幌市建設局パターン" / "AREA-NO2" / "SaporoPattern3",
              "\"2.00\"\r\n\"2001.01.01\",\"2001.01.01\",\"00:00\",\"01:00\"\r\n0\r\n\"n\",\"a\",\"p\"\r\n");
    ScriptedPrompt prompt;
    EXPECT_EQ(PatternRead(m_, 2, 3, 2, prompt), PatternReadResult::Read);  // the spares may be missing
    EXPECT_EQ(m_.PatternPlaceName, "p");

    // Writing into that region uses the existing folders.
    Rainfall(1);
    ASSERT_TRUE(PatternWrite(m_, 2, 5, "", "", ""));
    EXPECT_TRUE(fs::exists(data_ / "systemdata" / "札幌市建設局パターン" / "AREA-NO2" / "saporopattern5"));
    EXPECT_FALSE(fs::exists(data_ / "SystemData"));
}

// Pattern 1 of region 1 of the Mie library, where the cases below are written.
fs::path PatternOneFile(const fs::path& data)
{
    return data / "SystemData" / "三重県降雨パターン" / "Area-no1" / "miepattern1";
}

// Loading pattern 1 of region 1 holding `text` is refused with `sentence` + "。" CR LF + its path, and
// changes neither the names nor any table.
void Pattern::ExpectRefusedUnchanged(const std::string& text, const std::string& sentence)
{
    const fs::path file = PatternOneFile(data_);
    WriteText(file, text);
    Model before = m_;
    m_.PatternNote = "keep";
    ScriptedPrompt prompt;
    EXPECT_EQ(PatternRead(m_, 1, 1, 1, prompt), PatternReadResult::Refused);
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].text, sentence + "。\r\n" + file.string());
    EXPECT_EQ(m_.PatternAreaName, "keep");
    EXPECT_EQ(m_.PatternNote, "keep");
    for (const TableBase* t : m_.tables()) EXPECT_TRUE(t->sameAs(*before.find(t->name()))) << t->name();
}

TEST_F(Pattern, BrokenPatternFilesAreRefusedUnchanged)
{
    struct Broken {
        const char* text;
        const char* place;  // where a number beyond its type stands
    };
    const std::vector<Broken> files = {
        {"\"2.00\"\r\n\"2001.01.01\",\"2001.01.01\",\"00:00\",\"01:00\"\r\n3\r\n1,\"d\",\"t\"\r\n", ""},  // rows missing
        {"\"2.00\"\r\n\"2001.01.01\",\"2001.01.01\",\"00:00\",\"01:00\"\r\n1001\r\n", ""},  // above the grid
        {"\"2.00\"\r\n\"2001.01.01\",\"2001.01.01\",\"00:00\",\"01:00\"\r\n-1\r\n", ""},
        {"\"2.00\"\r\n\"2001.01.01\",\"2001.01.01\",\"00:00\",\"01:00\"\r\n40000\r\n",  // beyond an integer
         "（3行目の1番目の値）"},
        {"\"2.00\"\r\n\"2001.01.01\",\"2001.01.01\",\"00:00\",\"01:00\"\r\n1\r\n1E+400,\"d\",\"t\"\r\n\"n\",\"a\",\"p\"\r\n",
         "（4行目の1番目の値）"},
        {"\"2.00\"\r\n\"2001.01.01\",\"2001.01.01\",\"00:00\",\"01:00\"\r\n0\r\n\"n\"\r\n", ""},  // names missing
        {"", ""},
    };
    Rainfall(2);
    m_.PatternAreaName = "keep";
    for (const Broken& c : files) {
        SCOPED_TRACE(c.text);
        ExpectRefusedUnchanged(c.text, std::string("降雨パターンファイルの内容が正しくありません") + c.place);
    }
}

// A number beyond the range of the type its value is kept in (the row count an integer, a rainfall a
// double), put in place of one value of a sound file, is named by its line and place; in a file of
// the older layout (no version line) the lines count from its first.
TEST_F(Pattern, ANumberBeyondItsTypeIsNamedByItsPlace)
{
    using namespace testing::recordsweep;
    const RecordLines seed = SplitRecord(
        "\"2.00\"\r\n\"2001.01.01\",\"2001.01.02\",\"00:00\",\"01:00\"\r\n3\r\n"
        "1.5,\"2001.01.01\",\"00:10\"\r\n2.5,\"2001.01.01\",\"00:20\"\r\n3.5,\"2001.01.01\",\"00:30\"\r\n"
        "\"n\",\"a\",\"p\",0,0,0,0,\"\",\"\",\"\",\"\",\"\"\r\n");
    RecordLines old(seed.begin() + 1, seed.begin() + 6);  // the same without version, ended by its remark
    old.push_back({"\"n\""});
    Rainfall(2);
    m_.PatternAreaName = "keep";
    for (const RecordLines* sound : {&seed, static_cast<const RecordLines*>(&old)}) {
        Model m = m_;
        WriteText(PatternOneFile(data_), JoinRecord(*sound));
        ScriptedPrompt prompt;
        ASSERT_EQ(PatternRead(m, 1, 1, 1, prompt), PatternReadResult::Read);
        EXPECT_TRUE(prompt.events.empty());
        EXPECT_EQ(m.RecRainValues(1, 2, 3), 3.5);
    }

    struct Beyond {
        const RecordLines* file;
        std::size_t line, field;
        const char* value;
    };
    const Beyond cases[] = {
        {&seed, 2, 0, "2147483648"}, {&seed, 2, 0, "32768"}, {&seed, 2, 0, "1E+308"}, {&seed, 2, 0, "-1E+308"},
        {&seed, 3, 0, "1E+309"},     {&seed, 4, 0, "-1E+309"}, {&seed, 5, 0, "1E+309"},  // the first, a later, the last rainfall
        {&old, 1, 0, "2147483648"},  {&old, 4, 0, "-1E+309"},
    };
    for (const Beyond& c : cases) {
        SCOPED_TRACE((c.file == &old ? "older layout " : "") + PlaceOf(c.line, c.field) + c.value);
        ExpectRefusedUnchanged(JoinRecord(WithField(*c.file, c.line, c.field, c.value)),
                               "降雨パターンファイルの内容が正しくありません" + PlaceOf(c.line, c.field));
    }
}

}  // namespace
}  // namespace kelvo
