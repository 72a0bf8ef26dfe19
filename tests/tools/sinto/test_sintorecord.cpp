// The design-infiltration record as the tool leaves it: its lines for no test points, the saved file
// ending with the extension line, the project copy with QD, and a refused file leaving the tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/toolblocks.h"
#include "core/files/toolfiles.h"
#include "core/files/toolfilewrite.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "core/vb/cp932.h"
#include "core/vb/record.h"
#include "app/chain/startchain.h"
#include "chains/pondchains.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The text is decoded before it is split, so the tests can compare lines with their own literals.
// A last line without CR LF is kept, and a closing CR LF adds no empty line: "a\r\nb\r\n" and
// "a\r\nb" both give {"a", "b"}.
std::vector<std::string> Lines(const std::string& cp932)
{
    const std::string text = Cp932Decode(cp932);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t e = text.find("\r\n"); e != std::string::npos; e = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, e - start));
        // Steps over both CR and LF.
        start = e + 2;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Each test gets its own folder and a model already holding results, so a value that a file leaves
// alone can be told from one it sets.
class SintoRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs going on side by side out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("kelvo-sintorecord-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that never reached TearDown may have left under the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Data");
        m.DataFolder = (dir_ / "home").string();
        m.SintoTitle = "浸透の題";
        m.InfilTestKind = 1, m.A15Mode = 1;
        // K2 and the typed K2 differ, so one written in the other's place would show.
        m.SintoK1 = 4, m.SintoK2 = 0.13f, m.SintoA15 = 0.765f, m.SintoK2Input = 0.5f;
        m.SintoQD = 0.0001389;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    Model m;
    ScriptedPrompt prompt;
};

// With a count of 0 the record is five lines, and the coefficients, K1 4 and K2 0.13, stand at
// index 1. Searching backwards from position 0 matches only at the line's start.
TEST_F(SintoRecord, NoTestPointsPutTheCoefficientLineAfterTheHeader)
{
    m.InfilTestRows = 0;
    m.SintoFileVersion = 2.8f;
    RecordWriter w;
    SintoRecWrite(m, w, kPlaceOwnFile);
    const std::vector<std::string> lines = Lines(w.bytes());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("\"KE-SINTO\",2.8,", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("4,0.13", 0), 0u) << lines[1];
}

TEST_F(SintoRecord, SavedFileEndsWithTheExtensionLineAndKeepsThePathsCase)
{
    m.InfilTestRows = 2;
    m.SintoTestArea(1) = 707, m.SintoTestArea(2) = 500;
    // Version 0 stands for new data; the header must still say 2.8.
    m.SintoFileVersion = 0;
    m.SintoFilePath = (dir_ / "Data" / "Kekka.dat").string();
    ASSERT_TRUE(SintoWrite(m, prompt));
    EXPECT_EQ(m.SintoFilePath, (dir_ / "Data" / "Kekka.dat").string());
    const auto bytes = ReadWholeFile(dir_ / "Data" / "Kekka.dat");
    ASSERT_TRUE(bytes);
    const std::vector<std::string> lines = Lines(*bytes);
    // The five lines of a record without points, and one more for each of the two points.
    ASSERT_EQ(lines.size(), 5u + 2u);
    EXPECT_EQ(lines[0].rfind("\"KE-SINTO\",2.8,", 0), 0u);
    // Three empty quoted fields, each with its comma, make the nine characters compared.
    EXPECT_EQ(lines.back().substr(lines.back().size() - 9), ",\"\",\"\",\"\"");
    // Read back whole: a15 and the typed K2 of the extension line, but no QD in a stand-alone file.
    Model back;
    // A marker: 7 after the take shows that QD was left alone, not set to 0.
    back.SintoQD = 7;
    const auto r = ReadSintoFile(m.SintoFilePath, back);
    ASSERT_TRUE(r.read());
    TakeToolFile(back, r);
    EXPECT_FLOAT_EQ(back.SintoA15, 0.765f);
    EXPECT_FLOAT_EQ(back.SintoK2Input, 0.5f);
    EXPECT_EQ(back.SintoTestArea(2), 500);
    EXPECT_EQ(back.SintoQD, 7);
}

// The record goes through memory only, with writer and reader given the same place. QD is compared
// exactly, so its text must carry every digit of 0.0001389.
TEST_F(SintoRecord, ProjectCopyOfNewDataReadsBackWithQD)
{
    m.SintoFileVersion = 0;
    m.InfilTestRows = 1;
    m.SintoTestQ(1) = 5000;
    RecordWriter w;
    SintoRecWrite(m, w, kPlaceProject);
    Model back;
    RecordReader r(w.bytes());
    SintoRecRead(back, r, kPlaceProject);
    EXPECT_EQ(back.SintoQD, m.SintoQD);
    EXPECT_FLOAT_EQ(back.SintoA15, 0.765f);
    EXPECT_EQ(back.SintoTestQ(1), 5000);
    EXPECT_EQ(back.SintoFileTag, "KE-SINTO");
}

TEST_F(SintoRecord, FiftyOnePointsAreRefusedAndTheTablesStay)
{
    // Only a header line, whose sixth field is the point count, 51.
    ASSERT_TRUE(WriteFileAtomically(dir_ / "rows.dat", Cp932Encode("\"KE-SINTO\",2.8,\"新\",\"新\",1,51,1\r\n")));
    m.InfilTestRows = 3;
    m.SintoTestArea(1) = 123;
    const auto r = ReadSintoFile((dir_ / "rows.dat").string(), m);
    EXPECT_FALSE(r.read());
    // Taking a refused result must change nothing, so it is called here on purpose.
    TakeToolFile(m, r);
    EXPECT_EQ(m.InfilTestRows, 3);
    EXPECT_EQ(m.SintoTestArea(1), 123);
    EXPECT_EQ(r.message(), "'rows.dat'は､\r\n設計浸透量の計算データではありません");
}

// A file of a version above the one this program writes (2.8) is refused as newer, with the
// program's message for newer data: the start screen beeps, names the file and takes nothing. 2.8
// itself reads.
TEST_F(SintoRecord, AFileOfANewerVersionIsRefusedWithTheNewerVersionMessage)
{
    // What follows the version: with a count of 0 the coefficient line comes next, and the last
    // line is the extension line, whose fourth field is a15, 1.25.
    const std::string body = ",\"新\",\"新\",1,0,1\r\n1,2,3,4,5,6,7,8\r\n1,30,0,1,100,0.5\r\n0.1,200,0.8,50,1.5,25\r\n"
                             "0,0,0,1.25,0.5,0,0,0,0,0,0,0,0,\"\",\"\",\"\"\r\n";
    struct Case {
        const char* version;
        bool read;
    };
    // 2.81 is just above the limit; 10.5 would pass as older if versions were compared as text.
    const Case cases[] = {{"2.8", true}, {"2.81", false}, {"2.9", false}, {"3", false}, {"10.5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string name = std::string("v") + c.version + ".dat";
        ASSERT_TRUE(WriteFileAtomically(dir_ / name, Cp932Encode("\"KE-SINTO\"," + std::string(c.version) + body)));
        // A fresh copy for each case, so that what the 2.8 file brings doesn't reach the refused
        // ones.
        Model m2 = m;
        ScriptedPrompt told;
        EXPECT_EQ(gui::OpenToolFile(m2, told, kPrintJobSinto, (dir_ / name).string(), kToolRefusalHead), c.read);
        if (c.read) {
            // A file that is read causes no prompt of any kind.
            EXPECT_TRUE(told.events.empty());
            EXPECT_EQ(m2.SintoTitle, "新");
            EXPECT_FLOAT_EQ(m2.SintoA15, 1.25f);
            continue;
        }
        EXPECT_EQ(told.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
        EXPECT_EQ(told.texts(ScriptedPrompt::Kind::Message),
                  std::vector<std::string>{"'" + name + "'は､\r\n上位バージョンのデータのため読み込めません"});
        EXPECT_EQ(m2.SintoTitle, "浸透の題");  // the data as before
        EXPECT_FLOAT_EQ(m2.SintoA15, 0.765f);
        EXPECT_EQ(m2.SintoK1, 4);
    }
}

TEST_F(SintoRecord, AVersion27FileKeepsA15AndTheTypedK2)
{
    const std::string body = ",\"t\",\"o\",1,0,1\r\n1,2,3,4,5,6,7,8\r\n1,30,0,1,100,0.5\r\n0.1,200,0.8,50,1.5,25\r\n";
    ASSERT_TRUE(WriteFileAtomically(dir_ / "s27.dat", Cp932Encode("\"KE-SINTO\",2.7" + body)));
    const auto r = ReadSintoFile((dir_ / "s27.dat").string(), m);
    ASSERT_TRUE(r.read());
    TakeToolFile(m, r);
    EXPECT_FLOAT_EQ(m.SintoA15, 0.765f);
    EXPECT_FLOAT_EQ(m.SintoK2Input, 0.5f);
    EXPECT_EQ(m.SintoServiceLife, 25);
}

}  // namespace
}  // namespace kelvo
