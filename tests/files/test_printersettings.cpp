// The printer-settings file "Zeze.prn": the written line, round trip, tolerant and partial reading,
// a file with a field out of range, a failed write, and its reading when the settings record is completed.
#include "core/files/printersettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/files/atomicfile.h"
#include "core/files/optionfile.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch data folder with an empty SystemData in it and a Model whose
// DataFolder points there, so a test finds no settings file except the one it puts there itself.
class PrinterSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name together keep the paths apart, so tests running at the
        // same time in several processes do not delete each other's folders.
        data_ = fs::temp_directory_path() /
                ("kelvo-prn-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was cut short can leave a folder of the same name; remove_all does
        // not mind when there is none.
        fs::remove_all(data_);
        fs::create_directories(data_ / "SystemData");
        m_.DataFolder = data_.string();
    }
    void TearDown() override { fs::remove_all(data_); }

    // Takes UTF-8 and stores CP932. Another `name` lets a test spell the file name differently. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void putFile(const std::string& utf8, const char* name = "Zeze.prn")
    {
        ASSERT_TRUE(WriteFileAtomically(data_ / "SystemData" / name, Cp932Encode(utf8)));
    }
    std::string fileText() const
    {
        auto bytes = ReadWholeFile(data_ / "SystemData" / "Zeze.prn");
        return bytes ? Cp932Decode(*bytes) : "<none>";
    }
    // Sets every setting of the file to a value no file of the tests holds.
    void presetAll()
    {
        m_.PrinterDeviceName = "old";
        m_.PrinterFontName = "old font";
        m_.PrintSettingsField3 = "old3";
        m_.PrintSettingsField4 = "old4";
        // 7 lies beyond the codes the set-up gives (1 and 2), so a 7 found after reading means the
        // field was not assigned. It is also exact as a float, which allows plain equality for the
        // font factor.
        m_.PaperOrientation = 7;
        m_.PreviewMode = 7;
        m_.PreviewScale = 7;
        m_.PrinterFontScale = 7;
        m_.CoverDateFlag = 7;
        m_.DuplexMode = 7;
    }

    fs::path data_;
    Model m_;
};

TEST_F(PrinterSettings, WritesOneCrLfLineAndReadsItBack)
{
    // The comma inside the quotes checks that the line is split between fields only, not within a
    // text.
    m_.PrinterDeviceName = "Office, 2F";
    m_.PrinterFontName = "ＭＳ 明朝";
    m_.PrintSettingsField3 = "";
    m_.PrintSettingsField4 = "x";
    m_.PaperOrientation = 2;
    m_.PreviewMode = 1;
    m_.PreviewScale = 2;
    m_.PrinterFontScale = kFontScale11pt;
    m_.CoverDateFlag = 2;
    m_.DuplexMode = 2;
    // Filled beforehand to show that a successful write does not touch the error text.
    std::string error = "untouched";
    ASSERT_TRUE(PrinterSettingsWrite(m_, m_.DataFolder, &error));
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(fileText(), "\"Office, 2F\",\"ＭＳ 明朝\",\"\",\"x\",2,1,2,0.97,2,2\r\n");

    // Reading into a new Model keeps the values set above from passing the checks in place of the
    // file's.
    Model back;
    PrinterSettingsRead(back, m_.DataFolder);
    EXPECT_EQ(back.PrinterDeviceName, "Office, 2F");
    EXPECT_EQ(back.PrinterFontName, "ＭＳ 明朝");
    EXPECT_EQ(back.PrintSettingsField3, "");
    EXPECT_EQ(back.PrintSettingsField4, "x");
    EXPECT_EQ(back.PaperOrientation, 2);
    EXPECT_EQ(back.PreviewMode, 1);
    EXPECT_EQ(back.PreviewScale, 2);
    // Exact equality is meant: the factor goes out as 0.97 and must come back as the very same
    // float.
    EXPECT_EQ(back.PrinterFontScale, kFontScale11pt);
    EXPECT_EQ(back.CoverDateFlag, 2);
    EXPECT_EQ(back.DuplexMode, 2);
}

TEST_F(PrinterSettings, CarriesFieldsThreeAndFourUnchanged)
{
    putFile("\"P\",\"ＭＳ ゴシック\",\"keep, me\",\"機種２\",1,1,1,0.926,1,1\r\n");
    PrinterSettingsRead(m_, m_.DataFolder);
    // Only the fifth field changes between reading and writing, so the expected line differs from
    // the one put there in that single 1 turned 2.
    m_.PaperOrientation = 2;
    ASSERT_TRUE(PrinterSettingsWrite(m_, m_.DataFolder, nullptr));
    EXPECT_EQ(fileText(), "\"P\",\"ＭＳ ゴシック\",\"keep, me\",\"機種２\",2,1,1,0.926,1,1\r\n");
}

TEST_F(PrinterSettings, ReadsOldNumberTextsTolerantly)
{
    // Old files wrote reals without their leading zero; whole numbers round halves to even and
    // text reads 0, as the old reader's numbers did.
    struct Case {
        const char* orientation;
        const char* scale;
        int16_t wantOrientation;
        float wantScale;
    };
    // 1.5 and 2.5 both give 2, which rounding halves upwards would not do. The last case also
    // shows that a 0 is accepted for the orientation and the font factor, although 0.88 is refused
    // as too small.
    for (const Case c : {Case{"1", ".926", 1, 0.926f}, Case{"1.5", ".88175", 2, 0.88175f},
                         Case{"2.5", "0.97", 2, 0.97f}, Case{"abc", "", 0, 0.0f}}) {
        putFile(std::string("\"\",\"ＭＳ ゴシック\",\"\",\"\",") + c.orientation + ",1,1," + c.scale + ",1,1\r\n");
        presetAll();
        PrinterSettingsRead(m_, m_.DataFolder);
        EXPECT_EQ(m_.PaperOrientation, c.wantOrientation) << c.orientation;
        EXPECT_EQ(m_.PrinterFontScale, c.wantScale) << c.scale;
        // The preset was 7, so a 1 here shows that reading went on past the odd number texts.
        EXPECT_EQ(m_.DuplexMode, 1) << "the fields after them are read";
    }
}

TEST_F(PrinterSettings, AShortOrMissingFileSetsOnlyWhatItHolds)
{
    presetAll();
    PrinterSettingsRead(m_, m_.DataFolder);  // no file
    EXPECT_EQ(m_.PrinterDeviceName, "old");
    EXPECT_EQ(m_.DuplexMode, 7);

    // Five of the ten fields are present. The presets from above are still in place, so the five
    // missing ones must keep their 7.
    putFile("\"LP\",\"ＭＳ 明朝\",\"a\",\"b\",2\r\n");
    PrinterSettingsRead(m_, m_.DataFolder);
    EXPECT_EQ(m_.PrinterDeviceName, "LP");
    EXPECT_EQ(m_.PrinterFontName, "ＭＳ 明朝");
    EXPECT_EQ(m_.PrintSettingsField3, "a");
    EXPECT_EQ(m_.PrintSettingsField4, "b");
    EXPECT_EQ(m_.PaperOrientation, 2);
    EXPECT_EQ(m_.PreviewMode, 7);
    EXPECT_EQ(m_.PreviewScale, 7);
    EXPECT_EQ(m_.PrinterFontScale, 7.0f);
    EXPECT_EQ(m_.CoverDateFlag, 7);
    EXPECT_EQ(m_.DuplexMode, 7);

    // A number too large for its field ends the reading there.
    presetAll();
    // 99999 does not fit an int16_t (at most 32767). The orientation before it is kept, while the
    // sound values after it are not read.
    putFile("\"LP\",\"ＭＳ 明朝\",\"a\",\"b\",2,99999,2,0.97,2,2\r\n");
    PrinterSettingsRead(m_, m_.DataFolder);
    EXPECT_EQ(m_.PaperOrientation, 2);
    EXPECT_EQ(m_.PreviewMode, 7);
    EXPECT_EQ(m_.DuplexMode, 7);
}

// A value that can be read but is outside its allowed range rejects the whole file, including the
// fields before it, unlike a number too large for its type, which only stops the reading.
TEST_F(PrinterSettings, AFileWithAFieldOutOfRangeSetsNothing)
{
    // Four sound texts that all differ from the presets, so a reader that assigned fields before
    // checking the rest of the line would be caught.
    const std::string head = "\"LP\",\"ＭＳ 明朝\",\"a\",\"b\",";
    // One byte over the longest accepted name; M takes a single byte in CP932, so characters and
    // bytes agree.
    const std::string name256(256, 'M');
    struct Case {
        std::string line;
        const char* what;
    };
    // Each line has one bad value among sound ones, so a refusal can be traced to it. 0.88 and
    // 0.971 lie just outside the accepted ends 0.88175 and 0.97.
    const Case cases[] = {
        {"\"" + name256 + "\",\"ＭＳ 明朝\",\"\",\"\",1,1,1,0.926,1,1", "printer name of 256 bytes"},
        {"\"LP\",\"" + name256 + "\",\"\",\"\",1,1,1,0.926,1,1", "font name of 256 bytes"},
        {"\"LP\",\"ＭＳ 明朝\",\"\",\"" + name256 + "\",1,1,1,0.926,1,1", "carried text of 256 bytes"},
        {head + "3,1,1,0.926,1,1", "orientation 3"},
        {head + "-1,1,1,0.926,1,1", "orientation -1"},
        {head + "1,3,1,0.926,1,1", "preview mode 3"},
        {head + "1,1,3,0.926,1,1", "preview size 3"},
        {head + "1,1,1,100000,1,1", "font factor 100000"},
        {head + "1,1,1,-32768,1,1", "font factor -32768"},
        {head + "1,1,1,0.88,1,1", "font factor below the smallest font's"},
        {head + "1,1,1,0.971,1,1", "font factor above the largest font's"},
        {head + "1,1,1,0.926,3,1", "cover date 3"},
        {head + "1,1,1,0.926,1,32767", "duplex 32767"},
        {head + "3", "a short file"},
    };
    auto expectUntouched = [this](const std::string& what) {
        EXPECT_EQ(m_.PrinterDeviceName, "old") << what;
        EXPECT_EQ(m_.PrinterFontName, "old font") << what;
        EXPECT_EQ(m_.PrintSettingsField3, "old3") << what;
        EXPECT_EQ(m_.PrintSettingsField4, "old4") << what;
        for (int16_t v : {m_.PaperOrientation, m_.PreviewMode, m_.PreviewScale, m_.CoverDateFlag, m_.DuplexMode})
            EXPECT_EQ(v, 7) << what;
        EXPECT_EQ(m_.PrinterFontScale, 7.0f) << what;
    };
    for (const Case& c : cases) {
        putFile(c.line + "\r\n");
        presetAll();
        PrinterSettingsRead(m_, m_.DataFolder);
        expectUntouched(c.what);
    }
    // the damaged files of the report's tests: a font factor of -32768 and one of 100000
    int damaged = 0;
    for (const auto& file : fs::directory_iterator(fs::path(KELVO_TEST_DATA) / "damaged" / "printer")) {
        // Copied as raw bytes, without the encoding step of putFile. Overwriting is needed because
        // the cases above left a Zeze.prn behind.
        fs::copy_file(file.path(), data_ / "SystemData" / "Zeze.prn", fs::copy_options::overwrite_existing);
        presetAll();
        PrinterSettingsRead(m_, m_.DataFolder);
        expectUntouched(file.path().filename().string());
        ++damaged;
    }
    // Without this count an empty data folder would let the loop pass without checking anything.
    EXPECT_GE(damaged, 2);

    // The longest names, the codes the set-up gives and the smallest font factor are taken.
    const std::string name255(255, 'M');
    // The upper side of the limits: 255 bytes where 256 was refused, and 0.88175 where 0.88 was.
    putFile("\"" + name255 + "\",\"" + name255 + "\",\"\",\"\",2,2,2,0.88175,2,2\r\n");
    presetAll();
    PrinterSettingsRead(m_, m_.DataFolder);
    EXPECT_EQ(m_.PrinterDeviceName, name255);
    EXPECT_EQ(m_.PrinterFontName, name255);
    EXPECT_EQ(m_.PaperOrientation, 2);
    EXPECT_EQ(m_.PreviewScale, 2);
    EXPECT_EQ(m_.PrinterFontScale, kFontScale10pt);
    EXPECT_EQ(m_.DuplexMode, 2);
}

TEST_F(PrinterSettings, FindsTheFileSpelledInAnotherCase)
{
    // On a file system that tells case apart, opening the exact name Zeze.prn would miss this
    // file, so the reader has to search for it.
    putFile("\"X\"\r\n", "ZEZE.PRN");
    PrinterSettingsRead(m_, m_.DataFolder);
    EXPECT_EQ(m_.PrinterDeviceName, "X");
}

// A plain file in the folder's place makes the write fail whatever the user's permissions, so the
// test also holds when run as root.
TEST_F(PrinterSettings, AFailedWriteIsReportedAndLeavesTheSettings)
{
    // SystemData is a file: neither the folder nor the settings file can be made.
    fs::remove_all(data_ / "SystemData");
    { std::ofstream(data_ / "SystemData") << "x"; }
    presetAll();
    std::string error;
    EXPECT_FALSE(PrinterSettingsWrite(m_, m_.DataFolder, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(m_.PrinterDeviceName, "old");

    // Emptied so that the first call's message cannot satisfy the check on the second.
    error.clear();
    EXPECT_FALSE(PrinterSettingsWrite(m_, "", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(PrinterSettings, CompletingTheSettingsRecordReadsTheFile)
{
    // At start, "新規作成" and file open the file is read; the cover date defaults to 1 and the
    // preview size is reset whatever the file held. Only the start gives the printer defaults.
    putFile("\"LP\",\"ＭＳ 明朝\",\"\",\"\",2,2,2,0.97,0,2\r\n");
    for (int marker : {kOptionAtStartup, kOptionAfterStartup}) {
        // A new Model for each marker, otherwise the defaults set at start would still be there in
        // the second round.
        Model m;
        m.DataFolder = m_.DataFolder;
        OptionNewSet(m, marker);
        EXPECT_EQ(m.PrinterDeviceName, "LP") << marker;
        EXPECT_EQ(m.PaperOrientation, 2) << marker;
        EXPECT_EQ(m.PreviewMode, 2) << marker;
        EXPECT_EQ(m.PrinterFontScale, kFontScale11pt) << marker;
        // The file holds 0 here, which is replaced by 1; the preview size is reset to 1 although
        // the file holds a valid 2.
        EXPECT_EQ(m.CoverDateFlag, 1) << marker;
        EXPECT_EQ(m.PreviewScale, 1) << marker;
        // After the start these settings keep the 0 of a new Model; at the start they become 1.
        const int16_t startDefault = marker == kOptionAtStartup ? 1 : 0;
        for (int16_t v : {m.PageNumberOn, m.PageNumberStart, m.PageNumberFromPage, m.PageNumberStyle,
                          m.PageNumberPosition, m.ColorPrint})
            EXPECT_EQ(v, startDefault) << marker;
    }
    // With the file gone, the values checked below can come only from the start defaults.
    fs::remove(data_ / "SystemData" / "Zeze.prn");
    Model fresh;
    fresh.DataFolder = m_.DataFolder;
    OptionNewSet(fresh, kOptionAtStartup);
    EXPECT_EQ(fresh.PrinterFontScale, kFontScale105pt);
    EXPECT_EQ(fresh.PaperOrientation, 1);
    EXPECT_EQ(fresh.DuplexMode, 1);
    EXPECT_EQ(fresh.PreviewMode, 1);
}

}  // namespace
}  // namespace kelvo
