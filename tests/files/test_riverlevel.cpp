// River water-level series file (line 2 with and without pitch, round trip, refusals), the reset of
// the river-side data, and the recorded river rainfall with its step labels.
#include "core/files/riverlevel.h"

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

class RiverLevel : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("kelvo-river-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Network(m_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Two stages of two ponds with the river tables sized; the current pond is (2, 1).
    static void Network(Model& m)
    {
        m.StageCount = 2;
        m.MaxPondsPerStage = 2;
        m.RiverConditions = kRiverConditionsOn;
        ModelAlloc(m);
        m.CurStage = 2;
        m.CurPond = 1;
        m.DeltaT = 5;
    }

    // Writes `text` (UTF-8) as a CP932 file and returns its path.
    std::string File(const std::string& name, const std::string& text)
    {
        const fs::path path = dir_ / name;
        EXPECT_TRUE(WriteFileAtomically(path, Cp932Encode(text)));
        return path.string();
    }

    void ExpectRefusedUnchanged(const std::string& text, const std::string& message, bool withPath);

    fs::path dir_;
    Model m_;
};

std::string Levels(int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(100 + i) + ".5\r\n";
    return s;
}

struct Line2Case {
    const char* line2;
    float count, pitch;
};

TEST_F(RiverLevel, LineTwoWithOrWithoutThePitch)
{
    const std::vector<Line2Case> cases = {
        {"120", 120, 5},      // no pitch: the calculation step
        {"120,10", 120, 10},
        {"120,10,3", 120, 10},
        {"3.5", 3.5f, 5},     // 4 levels read (half to even)
    };
    for (const Line2Case& c : cases) {
        Network(m_);
        const int n = c.count == 3.5f ? 4 : static_cast<int>(c.count);
        const std::string path = File("levels.dat", "\"河川水位\"\r\n" + std::string(c.line2) + "\r\n" + Levels(n));
        ScriptedPrompt prompt;
        ASSERT_TRUE(RiverLevelRead(m_, path, prompt)) << c.line2;
        EXPECT_TRUE(prompt.events.empty());
        EXPECT_FLOAT_EQ(m_.RiverLevelCount(2, 1), c.count) << c.line2;
        EXPECT_FLOAT_EQ(m_.RiverLevelPitch(2, 1), c.pitch) << c.line2;
        ASSERT_GE(m_.RiverLevels.ubound(3), n);  // enlarged to the levels read
        EXPECT_EQ(m_.RiverLevels(2, 1, 1), 101.5);
        EXPECT_EQ(m_.RiverLevels(2, 1, n), 100 + n + 0.5);
        EXPECT_EQ(m_.RiverLevelCount(1, 1), 0);  // other ponds untouched
    }
}

TEST_F(RiverLevel, WrittenSeriesReadsBack)
{
    m_.RiverLevelCount(2, 1) = 3;
    m_.RiverLevelPitch(2, 1) = 7.5f;
    m_.RiverLevels.growLast(3);
    m_.RiverLevels(2, 1, 1) = 1.25;
    m_.RiverLevels(2, 1, 2) = -0.000012;
    m_.RiverLevels(2, 1, 3) = 12.345678901234;
    const std::string path = (dir_ / "Kawa.DAT").string();
    ASSERT_TRUE(RiverLevelWrite(m_, path));
    EXPECT_EQ(Cp932Decode(*ReadWholeFile(path)), "\"河川水位\"\r\n3,7.5\r\n1.25\r\n-1.2E-05\r\n12.345678901234\r\n");

    Model back;
    Network(back);
    ScriptedPrompt prompt;
    ASSERT_TRUE(RiverLevelRead(back, path, prompt));
    EXPECT_FLOAT_EQ(back.RiverLevelCount(2, 1), 3);
    EXPECT_FLOAT_EQ(back.RiverLevelPitch(2, 1), 7.5f);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(back.RiverLevels(2, 1, i), m_.RiverLevels(2, 1, i)) << i;

    EXPECT_FALSE(RiverLevelWrite(m_, (dir_ / "no" / "x.dat").string()));
}

// Reading `text` as the level file of the current pond is refused with `message` (the path
// follows it when `withPath`), changing nothing.
void RiverLevel::ExpectRefusedUnchanged(const std::string& text, const std::string& message, bool withPath)
{
    Network(m_);
    m_.RiverLevelCount(2, 1) = 9;
    const std::string path = File("bad.dat", text);
    Model before = m_;
    ScriptedPrompt prompt;
    EXPECT_FALSE(RiverLevelRead(m_, path, prompt));
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].text, withPath ? message + path : message);
    for (const TableBase* t : m_.tables()) EXPECT_TRUE(t->sameAs(*before.find(t->name()))) << t->name();
}

TEST_F(RiverLevel, OtherAndBrokenFilesAreRefusedUnchanged)
{
    struct Refusal {
        const char* text;
        bool notLevels;     // the tag message, else the damage message
        const char* place;  // where a number beyond its type stands
    };
    const std::vector<Refusal> cases = {
        {"\"水位\"\r\n2\r\n1\r\n2\r\n", true, ""},
        {"河川水位X\r\n2\r\n1\r\n2\r\n", true, ""},
        {"", false, ""},
        {"\"河川水位\"\r\n", false, ""},                 // no line 2
        {"\"河川水位\"\r\n3\r\n1\r\n2\r\n", false, ""},  // fewer levels than the count
        {"\"河川水位\"\r\n-1\r\n", false, ""},
        {"\"河川水位\"\r\n100001\r\n", false, ""},
        {"\"河川水位\"\r\n1E+39\r\n", false, "（2行目の1番目の値）"},
        {"\"河川水位\"\r\n2,0\r\n1\r\n2\r\n", false, ""},  // pitch 0
        {"\"河川水位\"\r\n2,x\r\n1\r\n2\r\n", false, ""},
        {"\"河川水位\"\r\n2,10\r\n1\r\n1E+400\r\n", false, "（4行目の1番目の値）"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.notLevels)
            ExpectRefusedUnchanged(c.text, "河川水位のデータではありません\r\nデータは、'河川水位'の文字列、次にデータ数、水位データの順です", false);
        else
            ExpectRefusedUnchanged(c.text, std::string("河川水位ファイルの内容が正しくありません") + c.place + "。\r\n", true);
    }
    ScriptedPrompt missing;
    EXPECT_FALSE(RiverLevelRead(m_, (dir_ / "none.dat").string(), missing));
    ASSERT_EQ(missing.events.size(), 1u);
    EXPECT_EQ(missing.events[0].text, "河川水位ファイルを読み込めません。\r\n" + (dir_ / "none.dat").string());
}

// A number beyond the range of the type its value is kept in (the count and the pitch singles, a
// level a double), put in place of one value of a sound file, is named by its line and place, also
// where the count and pitch follow the tag on its own line or the pitch is left out.
TEST_F(RiverLevel, ANumberBeyondItsTypeIsNamedByItsPlace)
{
    using namespace testing::recordsweep;
    const RecordLines seed = SplitRecord("\"河川水位\"\r\n3,10\r\n101.5\r\n102.5\r\n103.5\r\n");
    const RecordLines noPitch = SplitRecord("\"河川水位\"\r\n3\r\n101.5\r\n102.5\r\n103.5\r\n");
    const RecordLines oneLine = SplitRecord("\"河川水位\",3,10\r\n101.5\r\n102.5\r\n103.5\r\n");
    for (const RecordLines* sound : {&seed, &noPitch, &oneLine}) {
        Network(m_);
        ScriptedPrompt prompt;
        ASSERT_TRUE(RiverLevelRead(m_, File("sound.dat", JoinRecord(*sound)), prompt)) << JoinRecord(*sound);
        EXPECT_TRUE(prompt.events.empty());
        EXPECT_EQ(m_.RiverLevelCount(2, 1), 3);
        EXPECT_EQ(m_.RiverLevels(2, 1, 3), 103.5);
    }

    struct Beyond {
        const RecordLines* file;
        std::size_t line, field;
        const char* value;
    };
    const Beyond cases[] = {
        {&seed, 1, 0, "1E+308"},     {&seed, 1, 0, "-1E+308"},    {&seed, 1, 1, "1E+308"},   // count, pitch
        {&seed, 1, 1, "-1E+308"},    {&seed, 2, 0, "1E+309"},     {&seed, 3, 0, "-1E+309"},  // the first and a later level
        {&seed, 4, 0, "1E+309"},                                                             // the last value
        {&noPitch, 1, 0, "1E+308"},  {&oneLine, 0, 1, "1E+308"},  {&oneLine, 0, 2, "-1E+308"},
        {&oneLine, 3, 0, "-1E+309"},
    };
    for (const Beyond& c : cases) {
        SCOPED_TRACE(JoinRecord(WithField(*c.file, c.line, c.field, c.value)));
        ExpectRefusedUnchanged(JoinRecord(WithField(*c.file, c.line, c.field, c.value)),
                               "河川水位ファイルの内容が正しくありません" + PlaceOf(c.line, c.field) + "。\r\n", true);
    }
}

TEST_F(RiverLevel, ResetClearsTheRiverRainfallAndWithMode1AlsoBasinAndChannel)
{
    for (int mode : {1, 2}) {
        Network(m_);
        m_.RiverHyetoShape(2, 1) = kHyetoShapeRecorded;
        m_.RiverTiUnitText(2, 1) = "分";
        m_.RiverFormulaA1(2, 1) = 500;
        m_.RiverRecRainStartDate(2, 1) = "2004.02.28";
        m_.RiverRecRain.growLast(3);
        m_.RiverRecRainDates.growLast(3);
        m_.RiverRecRain(2, 1, 3) = 4;
        m_.RiverRecRainDates(2, 1, 3) = "2004.02.28";
        m_.RiverRecRainCount(2, 1) = 3;
        m_.RiverStepCount(2) = 3;
        m_.RiverJisekiPitch(2, 1) = 10;
        m_.RiverBasinCount(2, 1) = 2;
        m_.RiverBasinArea(2, 1, 10) = 1.5;
        m_.RiverBedLevel(2, 1) = 3;
        m_.ChannelSectionB(2, 1, 1, 1) = 4;
        m_.ChannelSectionRoughness(2, 1, 1, 1) = 0.03f;
        m_.RiverHyetoShape(1, 1) = kHyetoShapeRecorded;  // another pond

        RiverLevelReset(m_, mode);
        EXPECT_EQ(m_.RiverHyetoShape(2, 1), 0);
        EXPECT_EQ(m_.RiverTiUnitText(2, 1), "");
        EXPECT_EQ(m_.RiverFormulaA1(2, 1), 0);
        EXPECT_EQ(m_.RiverRecRainStartDate(2, 1), "");
        EXPECT_EQ(m_.RiverRecRain(2, 1, 3), 0);
        EXPECT_EQ(m_.RiverRecRainDates(2, 1, 3), "");
        EXPECT_EQ(m_.RiverRecRainCount(2, 1), 0);
        EXPECT_EQ(m_.RiverStepCount(2), 0);
        EXPECT_EQ(m_.RiverJisekiPitch(2, 1), 0);
        EXPECT_EQ(m_.RiverHyetoShape(1, 1), 5);
        const bool kept = mode == 2;
        EXPECT_EQ(m_.RiverBasinCount(2, 1), kept ? 2 : 0) << mode;
        EXPECT_EQ(m_.RiverBasinArea(2, 1, 10), kept ? 1.5 : 0) << mode;
        EXPECT_EQ(m_.RiverBedLevel(2, 1), kept ? 3 : 0) << mode;
        EXPECT_EQ(m_.ChannelSectionB(2, 1, 1, 1), kept ? 4 : 0) << mode;
        EXPECT_EQ(m_.ChannelSectionRoughness(2, 1, 1, 1), kept ? 0.03f : 0) << mode;
    }

    // Without the river tables (river level not considered) nothing is touched and nothing breaks.
    Model plain;
    plain.StageCount = 1;
    plain.MaxPondsPerStage = 1;
    plain.RiverConditions = kRiverConditionsOff;
    ModelAlloc(plain);
    RiverLevelReset(plain, 1);
}

struct LabelCase {
    const char* date;
    const char* time;
    float deltaT;
    std::vector<std::string> labels;  // steps 1..n
};

TEST_F(RiverLevel, StepLabelsCountFromTheStartOnTheSecondStep)
{
    const std::string blank(16, ' ');
    const std::vector<LabelCase> cases = {
        {"2004.02.28", "23:50", 10, {blank, "2004.02.28 23:50", "2004.02.29 00:00", "2004.02.29 00:10"}},
        {"2003.02.28", "23:50", 10, {blank, "2003.02.28 23:50", "2003.03.01 00:00"}},
        {"2004.12.31", "23:55", 5, {blank, "2004.12.31 23:55", "2005.01.01 00:00"}},
        {"2004.03.05", "09:05", 60, {blank, "2004.03.05 09:05", "2004.03.05 10:05", "2004.03.05 11:05"}},
        // The minutes are rounded to whole minutes, halves to even: 7.5 -> 8, 10.5 -> 10.
        {"2004.03.05", "09:05", 2.5f, {blank, "2004.03.05 09:05", "2004.03.05 09:08", "2004.03.05 09:10"}},
        // The texts are read by position: a short date has no day (0), a short time no minute.
        {"2004.3.5", "9:5", 60, {blank, "2004.3.5 9:5", "2004.03.00 10:00"}},
    };
    for (const LabelCase& c : cases) {
        const auto labels = RiverStepLabels(c.date, c.time, c.deltaT, static_cast<int>(c.labels.size()));
        EXPECT_EQ(labels, c.labels) << c.date << " " << c.time;
    }
}

TEST_F(RiverLevel, RecordedRiverRainfallFromTheProjectFile)
{
    m_.DeltaT = 10;
    m_.ArrivalTime(2, 1) = 20;
    m_.PondStepCount(2, 1) = 2;
    m_.RiverRecRainCount(2, 1) = 3;
    m_.RiverJisekiPitch(2, 1) = 10;
    m_.RiverRecRainStartDate(2, 1) = "2004.02.28";
    m_.RiverRecRainStartTime(2, 1) = "23:50";
    RecordWriter w;
    w.num(1.5).str("2004.02.28 extra").str("23:50:00").endLine();
    w.num(0.0).str("2004.02.29").str("00:00").endLine();
    w.num(2.25).str("2004.02.29").str("00:10").endLine();
    w.str("next record").endLine();
    RecordReader r(w.bytes());

    RiverRecRainLoad(m_, &r, 1);
    EXPECT_EQ(r.str(), "next record");       // the file is left at the next record
    EXPECT_EQ(m_.PondStepCount(2, 1), 6);    // (3 x 10 + 20) / 10 + 1
    EXPECT_GE(m_.RiverStepDateTime.ubound(3), 6);
    EXPECT_GE(m_.RiverStepRain.ubound(3), 6);
    EXPECT_EQ(m_.RiverRecRain(2, 1, 1), 1.5);
    EXPECT_EQ(m_.RiverRecRainDates(2, 1, 1), "2004.02.28");  // cut to 10 characters
    EXPECT_EQ(m_.RiverRecRainTimes(2, 1, 1), "23:50");       // cut to 5
    EXPECT_EQ(m_.RiverRecRain(2, 1, 3), 2.25);
    EXPECT_EQ(m_.RiverStepDateTime(2, 1, 1), std::string(16, ' '));
    EXPECT_EQ(m_.RiverStepDateTime(2, 1, 3), "2004.02.29 00:00");
    EXPECT_EQ(m_.RiverStepDateTime(2, 1, 6), "2004.02.29 00:30");

    // A project file that ends inside the rows is an error for the project reader to refuse.
    Network(m_);
    m_.RiverRecRainCount(2, 1) = 2;
    RecordWriter shortFile;
    shortFile.num(1.0).str("2004.02.28").str("23:50").endLine();
    RecordReader shortReader(shortFile.bytes());
    EXPECT_THROW(RiverRecRainLoad(m_, &shortReader, 1), RecordError);
}

TEST_F(RiverLevel, RecordedRiverRainfallCopiedFromThePond)
{
    m_.DeltaT = 10;
    m_.PondStepCount(2, 1) = 4;
    m_.JisekiPitch(2, 1) = 10;
    m_.RecRainEntryCount(2, 1) = 2;
    m_.RecRainStartDate(2, 1) = "2003.02.28";
    m_.RecRainEndDate(2, 1) = "2003.03.01";
    m_.RecRainStartTime(2, 1) = "23:50";
    m_.RecRainEndTime(2, 1) = "00:00";
    m_.RecRainValues.growLast(2);
    m_.RecRainDates.growLast(2);
    m_.RecRainTimes.growLast(2);
    m_.RecRainValues(2, 1, 2) = 3.5;
    m_.RecRainDates(2, 1, 2) = "2003.03.01";
    m_.RecRainTimes(2, 1, 2) = "00:00";

    RiverRecRainLoad(m_, nullptr, 2);
    EXPECT_EQ(m_.RiverJisekiPitch(2, 1), 10);
    EXPECT_EQ(m_.RiverRecRainCount(2, 1), 2);
    EXPECT_EQ(m_.RiverRecRainStartDate(2, 1), "2003.02.28");
    EXPECT_EQ(m_.RiverRecRainEndTime(2, 1), "00:00");
    EXPECT_EQ(m_.RiverRecRain(2, 1, 2), 3.5);
    EXPECT_EQ(m_.RiverRecRainDates(2, 1, 2), "2003.03.01");
    EXPECT_EQ(m_.PondStepCount(2, 1), 4);  // L came from the river values before the copy: 0 + 1
    EXPECT_EQ(m_.RiverStepDateTime(2, 1, 2), "2003.02.28 23:50");
    EXPECT_EQ(m_.RiverStepDateTime(2, 1, 3), "2003.03.01 00:00");
}

}  // namespace
}  // namespace kelvo
