// The non-uniform flow tool's ".fut" file: byte-exact records, the path kept as given with
// "Futo.dir" beside it, damaged or short files and values beyond their fields' limits refused with
// the case unchanged.
#include "core/files/futofile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/files/atomicfile.h"
#include "core/files/lastdir.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// Checks the ".fut" file by round trips through a folder of each test's own. A test fills a case
// with TwoSections, or writes file text with put, and reads it with ReadFutoFile, which gives its
// result as a separate record. The model takes that record over only in TakeFutoFile, so a read
// alone changes nothing. FutoFileBytes doubles as the comparison of two cases; results are not
// among those bytes and need checks of their own.
class FutoFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("kelvo-futo-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run may have left a folder under a process id that is now used again.
        fs::remove_all(dir_);
        // Creates dir_ as well. Data files go into "Work" while dir_ serves as the data folder, so
        // the recorded folder cannot be mistaken for the place of the record.
        fs::create_directories(dir_ / "Work");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Two sections, the first single-section values and a compound remainder left in the tables.
    static void TwoSections(FutoTool& c)
    {
        // Must come first: the tables need their bounds before an element is set. The 50 is
        // independent of the section count of 2.
        c.futoRedim(50);
        c.FutoSectionCount = 2;
        c.FutoSectionType = kFutoSingle;
        c.FutoFroudeLimit = 1;
        c.FutoTolerance = 0.001f;
        c.FutoAlphaChoice = kFutoAlpha110;
        // A single has to be written in its short form: 12.3 in the file, not the digits of its
        // nearest binary value.
        c.FutoStartLevel = 12.3f;
        c.FutoStartMode = kFutoStartGiven;
        c.FutoFroudeDepthMode = kFutoDepthR;
        c.FutoSecName(1) = "下流端";
        c.FutoSecName(2) = "上流端";
        c.FutoSecDistance(2) = 150.5f;
        c.FutoSecRoughness(1) = c.FutoSecRoughness(2) = 0.03f;
        c.FutoSecBedLevel(1) = 10;
        c.FutoSecBedLevel(2) = 10.25f;
        c.FutoSecB(1) = 5;
        c.FutoSecDL(1) = 1.5f;
        c.FutoSecDR(1) = 2;
        c.FutoSecHL(1) = 3;
        c.FutoSecHR(1) = 3.5f;
        c.FutoSecBL(2) = 4;   // compound-only values kept in a single-section case
        c.FutoSecHUR(2) = 0.5f;
        c.FutoSecQ(1) = 20;
        // Fourteen digits, more than a single holds, so a discharge that passes through a float
        // anywhere fails the comparison.
        c.FutoSecQ(2) = 12.345678901234;
        // 99 is a marker: it must read 0 after a file is taken over and still 99 after a refused
        // one.
        c.FutoSecLevel(1) = 99;  // a result: never written
    }

    std::string path(const std::string& name) const { return (dir_ / "Work" / name).string(); }
    void put(const std::string& name, const std::string& utf8) const
    {
        // ASSERT_TRUE leaves only this function when it fails; the calling test is marked as
        // failed but runs on.
        ASSERT_TRUE(WriteFileAtomically(dir_ / "Work" / name, Cp932Encode(utf8)));
    }

    fs::path dir_;
};

// Two leading records, then three for each section: 2 + 3 * 2 = 8. The section count is the second
// field of the first record. HL ends a section's first record, HR starts its second, and the
// discharge starts its third.
const char* const kTwoSectionFile =
    "1,2,1,1,0.001,2\r\n"
    "12.3,3,2,0,0,0,0,0,0,0\r\n"
    "\"下流端\",0,0.03,10,0,5,1.5,2,3\r\n"
    "3.5,0,0,0,0,0,0\r\n"
    "20,0,0,0,0\r\n"
    "\"上流端\",150.5,0.03,10.25,0,0,0,0,0\r\n"
    "0,4,0,0,0,0,0.5\r\n"
    "12.345678901234,0,0,0,0\r\n";

TEST_F(FutoFile, TwoSectionsAreEightRecordsByteForByteAndReadBackWhole)
{
    auto c = std::make_unique<FutoTool>();
    TwoSections(*c);
    EXPECT_EQ(FutoFileBytes(*c), Cp932Encode(kTwoSectionFile));

    // Saved under a mixed-case name: the path keeps its case, "Futo.dir" gets folder and name.
    const std::string target = path("Case1.FUT");
    const FutoSaveResult saved = SaveFutoFile(*c, target, dir_.string());
    ASSERT_TRUE(saved.saved) << saved.error;
    EXPECT_TRUE(saved.lastDirSaved);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(*ReadWholeFile(target), Cp932Encode(kTwoSectionFile));
    const LastDir last = ReadLastDir(dir_.string(), kLastDirNonUniformFlow);
    EXPECT_EQ(last.folder, (dir_ / "Work").string() + "/");
    EXPECT_EQ(last.file, "Case1.FUT");

    auto m = std::make_unique<Model>();
    // Set before the read so that the last two checks can tell whether taking the file over alters
    // them.
    m->FutoAlpha = 1.1f;
    m->FutoFileName = target;
    const FutoFileRead r = ReadFutoFile(target, *m);
    ASSERT_TRUE(r.read()) << r.message();
    TakeFutoFile(*m, r);
    EXPECT_EQ(m->FutoSecName.ubound(), 50);  // two sections still give 50 elements
    EXPECT_EQ(FutoFileBytes(*m), Cp932Encode(kTwoSectionFile));
    EXPECT_EQ(m->FutoSecLevel(1), 0.0f);     // results cleared
    EXPECT_EQ(m->FutoSecBL(2), 4.0f);
    EXPECT_EQ(m->FutoSecQ(2), 12.345678901234);
    EXPECT_EQ(m->FutoFileName, target);
    EXPECT_EQ(m->FutoAlpha, 1.1f);
}

TEST_F(FutoFile, SixtySectionsGiveTablesOfSixty)
{
    auto c = std::make_unique<FutoTool>();
    TwoSections(*c);
    c->FutoSectionCount = 60;
    // Grows the tables from 50 to 60 and keeps sections 1 and 2; without it element 60 set below
    // would lie outside them.
    c->futoRedimPreserve(60);
    c->FutoSecName(60) = "上流端";
    ASSERT_TRUE(SaveFutoFile(*c, path("long.fut"), dir_.string()).saved);
    // An empty base, so the names checked below can come only from the file.
    const FutoFileRead r = ReadFutoFile(path("long.fut"), FutoTool{});
    ASSERT_TRUE(r.read()) << r.message();
    EXPECT_EQ(r.record.FutoSecName.ubound(), 60);
    EXPECT_EQ(r.record.FutoSecName(60), "上流端");
    EXPECT_EQ(r.record.FutoSecName(1), "下流端");
}

TEST_F(FutoFile, DamagedFilesAreRefusedSayingWhyAndTheCaseStaysAsItWas)
{
    const std::string good = kTwoSectionFile;
    auto replaceLine = [&](int line, const std::string& text) {
        std::string s = good;
        std::size_t at = 0;
        for (int i = 1; i < line; ++i) at = s.find("\r\n", at) + 2;
        return s.replace(at, s.find("\r\n", at) - at, text);
    };
    // The sentence shows which check comes first. The huge count is refused as a count, not as a
    // short file. 1E+39 does not fit a single and is a bad value, while 3.4e38 just fits and is
    // stopped by the field's range. Cutting after the first section leaves 5 of 8 records.
    const struct {
        const char* what;
        std::string content;
        std::string sentence;
    } cases[] = {
        {"count 1", replaceLine(1, "1,1,1,1,0.001,2"), kFutoBadCount},
        {"count 2.5", replaceLine(1, "1,2.5,1,1,0.001,2"), kFutoBadCount},
        {"huge count", replaceLine(1, "1,100000000,1,1,0.001,2"), kFutoBadCount},
        {"section type 3", replaceLine(1, "1,2,3,1,0.001,2"), kFutoBadType},
        {"alpha choice 0", replaceLine(1, "1,2,1,1,0.001,0"), kFutoBadAlpha},
        {"start kind 4", replaceLine(2, "12.3,4,2,0,0,0,0,0,0,0"), kFutoBadStart},
        {"depth kind 3", replaceLine(2, "12.3,3,3,0,0,0,0,0,0,0"), kFutoBadDepthMode},
        {"text for a number", replaceLine(4, "3.5,abc,0,0,0,0,0"), FutoBadValueSentence(4)},
        {"infinite number", replaceLine(5, "1E+999,0,0,0,0"), FutoBadValueSentence(5)},
        {"beyond a single", replaceLine(4, "1E+39,0,0,0,0,0,0"), FutoBadValueSentence(4)},
        {"missing field", replaceLine(7, "0,4,0,0,0,0"), kFutoNotData},
        {"extra field", replaceLine(8, "12.3,0,0,0,0,0"), kFutoNotData},
        {"cut after a section", good.substr(0, good.find("\"上流端\"")), kFutoShortFile},
        {"one line", "1,2,1,1,0.001,2\r\n", kFutoShortFile},
        {"empty file", "", kFutoNotData},
        {"another file", "\"KE-KANBN\",2.7\r\n\"題\",\"所\"\r\n", kFutoNotData},
        {"a section too many", good + "\"余分\",0,0,0,0,0,0,0,0\r\n", kFutoNotData},
        {"a bank height of 3.4e38", replaceLine(7, "0,4,0,0,0,0,3.4e38"),
         "7行目のHUR(m)が-10000から10000までの範囲にありません"},
        {"a discharge of 2^63", replaceLine(8, "9223372036854775808,0,0,0,0"),
         "8行目の流量(m3/s)が-100000から100000までの範囲にありません"},
        {"a bed level below any river", replaceLine(3, "\"下流端\",0,0.03,-1000.5,0,5,1.5,2,3"),
         "3行目の河床高Hd(m)が-1000から10000までの範囲にありません"},
        {"a slope of 1:1e6", replaceLine(3, "\"下流端\",0,0.03,10,0,5,1e6,2,3"),
         "3行目のＤＬが-1000から1000までの範囲にありません"},
        {"a negative Froude limit", replaceLine(1, "1,2,1,-1,0.001,2"), "1行目のフルード数が0から100までの範囲にありません"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        put("bad.fut", k.content);
        auto m = std::make_unique<Model>();
        TwoSections(*m);
        // The model otherwise holds the same stored values as the undamaged file; this name makes
        // a take-over visible in the bytes.
        m->FutoSecName(1) = "前の断面";
        const std::string before = FutoFileBytes(*m);
        const FutoFileRead r = ReadFutoFile(path("bad.fut"), *m);
        EXPECT_EQ(r.outcome, FutoReadOutcome::Refused);
        EXPECT_EQ(r.sentence, k.sentence);
        EXPECT_EQ(r.message(), "'bad.fut'は､\r\n" + k.sentence);
        // Called on purpose with a refused read: it must then do nothing.
        TakeFutoFile(*m, r);
        EXPECT_EQ(FutoFileBytes(*m), before);
        EXPECT_EQ(m->FutoSecLevel(1), 99.0f);  // not even the results are touched
    }
}

TEST_F(FutoFile, ValuesAtTheEndsOfTheirRangesAreRead)
{
    // The limits themselves are allowed: a bed level of -1000 is read here, while -1000.5 is
    // refused above. The second section mostly has the opposite signs of the first, so both ends
    // of a range are tried.
    put("widest.fut", "1,2,2,100,0.001,2\r\n"
                      "10000,3,2,0,0,0,0,0,0,0\r\n"
                      "\"a\",-100000,-100,-1000,0,-10000,-1000,1000,10000\r\n"
                      "-10000,10000,-10000,-1000,1000,10000,-10000\r\n"
                      "100000,0,0,0,0\r\n"
                      "\"b\",100000,100,10000,0,10000,1000,-1000,-10000\r\n"
                      "10000,-10000,10000,1000,-1000,-10000,10000\r\n"
                      "-100000,0,0,0,0\r\n");
    const FutoFileRead r = ReadFutoFile(path("widest.fut"), FutoTool{});
    ASSERT_TRUE(r.read()) << r.message();
    EXPECT_EQ(r.record.FutoSecHUR(2), 10000.0f);
    EXPECT_EQ(r.record.FutoSecQ(1), 100000.0);
    EXPECT_EQ(r.record.FutoSecDistance(1), -100000.0f);
}

TEST_F(FutoFile, MissingFileChangesNothingSilentlyAndTrailingBlankLinesAreAllowed)
{
    auto m = std::make_unique<Model>();
    TwoSections(*m);
    // A missing file has an outcome of its own, apart from Refused, and an empty message.
    const FutoFileRead missing = ReadFutoFile(path("gone.fut"), *m);
    EXPECT_EQ(missing.outcome, FutoReadOutcome::Missing);
    EXPECT_EQ(missing.message(), "");

    // The text already ends in a line end, so this adds two blank lines; a ninth line with content
    // is refused.
    put("blank.fut", std::string(kTwoSectionFile) + "\r\n\r\n");
    EXPECT_TRUE(ReadFutoFile(path("blank.fut"), *m).read());
    // Lines ending in a bare LF, the last one without a line end.
    put("lf.fut", "1,2,1,1,0.001,1\n0,1,1,0,0,0,0,0,0,0\n\"a\",0,0.03,0,0,5,1,1,3\n3,0,0,0,0,0,0\n1,0,0,0,0\n"
                  "\"b\",100,0.03,0.1,0,5,1,1,3\n3,0,0,0,0,0,0\n1,0,0,0,0");
    const FutoFileRead lf = ReadFutoFile(path("lf.fut"), *m);
    ASSERT_TRUE(lf.read()) << lf.message();
    EXPECT_EQ(lf.record.FutoSecName(2), "b");
}

TEST_F(FutoFile, FailedSaveLeavesTheTargetAndRecordsNoFolder)
{
    auto c = std::make_unique<FutoTool>();
    TwoSections(*c);
    const FutoSaveResult r = SaveFutoFile(*c, (dir_ / "no-such-folder" / "x.fut").string(), dir_.string());
    EXPECT_FALSE(r.saved);
    EXPECT_FALSE(r.error.empty());
    // The data folder exists, so a record written in spite of the failed save would be found here.
    EXPECT_FALSE(LastDirExists(dir_.string(), kLastDirNonUniformFlow));
}

}  // namespace
}  // namespace kelvo
