// The start screens' tool-file readers: the read goes into a temporary record, the model changes
// only through TakeToolFile, a refusal names the file in either screen's wording, and a KanbenStd
// of 0 read from a file stays 0.
#include "core/files/toolfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/files/atomicfile.h"
#include "core/vb/cp932.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

class ToolFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("kelvo-toolfiles-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        m.KanbenTitle = "前の題";
        m.KanbenOfficeName = "前の所";
        m.KanbenStd = 1;
        m.KanbenFormulaForm = kFormulaFormUnset;
        m.KanbenInfilK = 9;
        m.TaisaTitle = "前の題";
        m.SintoTitle = "前の題";
        m.SintoOfficeName = "前の所";
        m.InfilTestRows = 7;
        m.SintoA15 = 9;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void put(const std::string& name, const std::string& utf8) const
    {
        ASSERT_TRUE(WriteFileAtomically(dir_ / name, Cp932Encode(utf8)));
    }

    fs::path dir_;
    Model m;
};

TEST_F(ToolFiles, UntaggedSimplifiedMethodFileReadsAsVersion221IntoTheRecordOnly)
{
    // Title, office, area, f, a, b, n (a fraction), T, Qc, Z, rows, kind; one facility row.
    put("old.dat", "\"題\",\"所\",12.5,0.8,500,10,0.5,60,1.5,1,1,3\r\n\"池\",1,2,3,4\r\n");
    const auto r = ReadKanbenFile(path("old.dat"), m);
    ASSERT_TRUE(r.read());
    EXPECT_EQ(r.message(), "");
    EXPECT_EQ(m.KanbenTitle, "前の題");  // the model is untouched until the read is taken

    TakeToolFile(m, r);
    EXPECT_EQ(m.KanbenFileTag, "KE-KANBN");
    EXPECT_FLOAT_EQ(m.KanbenFileVersion, 2.21f);
    EXPECT_EQ(m.KanbenTitle, "題");
    EXPECT_FLOAT_EQ(m.KanbenN, 500);   // 0.5 x 1000
    EXPECT_FLOAT_EQ(m.KanbenM, 1000);
    EXPECT_EQ(m.KanbenSite, 2);
    EXPECT_EQ(m.KanbenKind, 4);        // 3 moved up one
    EXPECT_EQ(m.KanbenFacilityName(1), "池");
    EXPECT_EQ(m.KanbenStd, 1);         // no 22-value line: as it was
    EXPECT_EQ(m.KanbenFormulaForm, 0); // -1 normalised
    EXPECT_FLOAT_EQ(m.KanbenInfilK, 9);  // not in a 2.21 file: as it was
    EXPECT_FALSE(KanbenStdFromFile(m.KanbenFileVersion));
}

TEST_F(ToolFiles, Version261ShiftsTheKindReadsTheStandardLineAndKeepsAStandardOfZero)
{
    // Head up to KanbenKind 3 (no site at 2.61), m, infiltration pond, ti unit, no rows, F1 F2,
    // then the 22-value line with KanbenStd 0 and TiUnit 3; no drain line before 2.62.
    put("k.dat", "\"KE-KANBN\",2.61,\"t\",\"o\",1,0.5,2,3,0.75,60,1,1,0,3,0.9,5,0.1,2,0.8,0.7"
                 ",0,1,1,1,45,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3\r\n");
    m.DrainArea = 8;
    const auto r = ReadKanbenFile(path("k.dat"), m);
    ASSERT_TRUE(r.read());
    TakeToolFile(m, r);
    EXPECT_EQ(m.KanbenKind, 4);
    EXPECT_EQ(m.KanbenSite, 2);
    EXPECT_EQ(m.KanbenStd, 0);  // the file's "一般基準", not replaced by a settings default
    EXPECT_FLOAT_EQ(m.KanbenDuration, 45);
    EXPECT_FLOAT_EQ(m.KanbenGuideTi, 0);  // the place repeats T in a file of that age
    EXPECT_EQ(m.KanbenTiUnit, 3);
    EXPECT_FLOAT_EQ(m.DrainArea, 8);
    EXPECT_TRUE(KanbenStdFromFile(m.KanbenFileVersion));
}

TEST_F(ToolFiles, SedimentAndInfiltrationVersions)
{
    put("t.dat", "\"KE-TAISA\",2.6,\"t\",\"o\",1,1,2,5\r\n\"a\",1.5\r\n10\r\n20\r\n");
    const auto t = ReadTaisaFile(path("t.dat"), m);
    ASSERT_TRUE(t.read());
    TakeToolFile(m, t);
    EXPECT_FLOAT_EQ(m.TaisaFileVersion, 2.7f);
    EXPECT_EQ(m.SedimentDevYears, 5);
    EXPECT_EQ(m.TaisaArea(1, 2), 20);

    const std::string body = ",\"t\",\"o\",1,0,1\r\n1,2,3,4,5,6,7,8\r\n1,30,0,1,100,0.5\r\n0.1,200,0.8,50,1.5,25\r\n";
    put("s27.dat", "\"KE-SINTO\",2.7" + body);
    put("s28.dat", "\"KE-SINTO\",2.8" + body + "0,0,0,1.25,0.5,0,0,0,0,0,0,0,0,\"\",\"\",\"\"\r\n");
    TakeToolFile(m, ReadSintoFile(path("s27.dat"), m));
    EXPECT_FLOAT_EQ(m.SintoA15, 9);  // 2.7 ends before the reserved line
    TakeToolFile(m, ReadSintoFile(path("s28.dat"), m));
    EXPECT_FLOAT_EQ(m.SintoA15, 1.25f);
    EXPECT_FLOAT_EQ(m.SintoK2Input, 0.5f);
}

TEST_F(ToolFiles, RefusalsLeaveTheDataAndNameTheFile)
{
    put("taisa.dat", "\"KE-TAISA\",2.7,\"t\",\"o\",1,0,0,0\r\n");
    put("cut.dat", "\"KE-SINTO\",2.8,\"新\",\"新\",1,2,1\r\n1,2,3,4\r\n");
    put("rows.dat", "\"KE-SINTO\",2.8,\"新\",\"新\",1,51,1\r\n");
    put("newer.dat", "\"KE-SINTO\",2.9,\"新\",\"新\",1,0,1\r\n");
    struct Case {
        const char* file;
        ToolRecordOutcome outcome;
        const char* sentence;
        bool titleCleared;
    };
    const Case cases[] = {
        {"taisa.dat", ToolRecordOutcome::OtherKind, "設計浸透量の計算データではありません", false},
        {"cut.dat", ToolRecordOutcome::Unreadable, "設計浸透量の計算データではありません", true},
        {"rows.dat", ToolRecordOutcome::Unreadable, "設計浸透量の計算データではありません", true},  // 51 > 50 rows
        {"none.dat", ToolRecordOutcome::Missing, "設計浸透量の計算データではありません", true},
        {"newer.dat", ToolRecordOutcome::Newer, "上位バージョンのデータのため読み込めません", false},
    };
    for (const Case& c : cases) {
        Model before = m;
        const auto r = ReadSintoFile(path(c.file), before);
        EXPECT_EQ(r.outcome, c.outcome) << c.file;
        EXPECT_EQ(r.message(), "'" + std::string(c.file) + "'は､\r\n" + c.sentence) << c.file;
        EXPECT_EQ(r.message(kPondStartRefusalHead), "'" + std::string(c.file) + "'は\r\n" + c.sentence) << c.file;
        TakeToolFile(before, r);
        EXPECT_EQ(before.SintoTitle, c.titleCleared ? "" : "前の題") << c.file;
        EXPECT_EQ(before.SintoOfficeName, c.titleCleared ? "" : "前の所") << c.file;
        EXPECT_EQ(before.InfilTestRows, 7) << c.file;  // nothing of a refused file reaches the model
    }

    // A pond record is no simplified-method file; the simplified method's data stays whole.
    put("gen.dat", "\"KE-GEN-I\",6.02\r\n");
    const auto k = ReadKanbenFile(path("gen.dat"), m);
    EXPECT_EQ(k.message(), "'gen.dat'は､\r\n簡便法の計算データではありません");
    TakeToolFile(m, k);
    EXPECT_EQ(m.KanbenTitle, "前の題");
    EXPECT_EQ(m.KanbenStd, 1);
}

}  // namespace
}  // namespace kelvo
