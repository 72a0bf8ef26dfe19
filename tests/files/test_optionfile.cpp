// The settings file "Option.$dt": defaults, the written line, round trip, short and damaged files.
#include "core/files/optionfile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/files/atomicfile.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The 26 settings in file order.
std::array<int, kOptionSettingCount> Settings(const Model& m)
{
    // The position in this array is the field number minus one, so PreferredExt at index 20 is
    // field 21. The expected tables below compare by position, so a changed order here breaks them
    // even when the file is read correctly.
    return {m.OrificeRaiseRuleDefault, m.MieFlowFormulaDefault, m.FormulaFormDefault, m.KanbenStdDefault,
            m.RunoffMethodDefault,     m.AutoHydroCalc,         m.HqPitchCode,        m.HqvPrintPitch,
            m.FlowDecimals,            m.RiverConditionsDefault, m.CaseSelectOrder2,  m.CaseSelectOrder3,
            m.CaseSelectOrder4,        m.InitStageCount,        m.RiverHeadFormulaDefault, m.FormulaBDecimals,
            m.LatRevetmentOverMode,    m.LatStartLevelPitchIndex, m.AreaDecimals,     m.RoutingOption,
            m.PreferredExt,            m.CalcCutoffCode,        m.GuidelineInfiltrationDefault,
            m.PeakCutStdDefault,       m.CircularOrificeCalcDefault, m.PeakCutStorageFormulaDefault};
}

// What a first start without a settings file leaves: fields 6, 9, 16, 19, 20 = 1; 11..13 = 1, 3, 4;
// 14 = 2; 17 = 2; 18 = 10; 21, 22, 23 = 2; 25 = 2; all others 0.
constexpr std::array<int, kOptionSettingCount> kFirstStart = {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 3, 4,
                                                              2, 0, 1, 2, 10, 1, 1, 2, 2, 2, 0, 2, 0};

// Gives each test its own data folder with an empty SystemData below it and a model that points
// there, so no test sees a settings file written by another.
class OptionFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time apart, and the test name
        // keeps the tests of one process apart.
        data_ = fs::temp_directory_path() /
                ("kelvo-option-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left this folder behind. A settings file still
        // in it would break the tests that expect none.
        fs::remove_all(data_);
        fs::create_directories(data_ / "SystemData");
        // The settings file is looked for in SystemData below this folder, not in the folder
        // itself. Tests that make their own Model and use the file have to set this too.
        m_.DataFolder = data_.string();
    }
    void TearDown() override { fs::remove_all(data_); }

    // Stores the bytes exactly as given, so a test can supply short or damaged records that
    // OptionFileWrite would not produce. The name can be replaced to store the file under another
    // spelling.
    void putFile(const std::string& bytes, const char* name = kOptionFileName)
    {
        ASSERT_TRUE(WriteFileAtomically(data_ / "SystemData" / name, bytes));
    }

    fs::path data_;
    Model m_;
};

TEST_F(OptionFile, FirstStartWithoutFileGivesTheDefaults)
{
    OptionSetZero(m_);
    // False means that fewer than the 36 fields were read. The model is still usable afterwards,
    // with its settings and masks filled in.
    EXPECT_FALSE(OptionFileRead(m_));
    EXPECT_EQ(Settings(m_), kFirstStart);
    EXPECT_EQ(m_.LevelFormat, "###0.000000");
    EXPECT_EQ(m_.FineRoundFactor, 10000000.0f);
    EXPECT_EQ(m_.AreaFormat, "##0.0000");
    EXPECT_EQ(m_.FormulaBFormat, "####0.000");
    EXPECT_EQ(m_.StageCount, 2.0f);  // a new network takes InitStageCount

    Model other;
    // Both values differ from the first-start ones (0 and 2). OptionDefaults has to replace them,
    // whereas a short read keeps what is in memory.
    other.HqPitchCode = 3;
    other.PreferredExt = kPreferredAny;
    OptionDefaults(other);
    EXPECT_EQ(Settings(other), kFirstStart);
}

TEST_F(OptionFile, WritesOneLineOfThirtySixIntegers)
{
    // First start, then the general settings screen's OK without a change (the screen turns field 8
    // into 2 and fields 17 and 18 into 0 when it opens).
    OptionDefaults(m_);
    m_.HqvPrintPitch = 2;
    m_.LatRevetmentOverMode = 0;
    m_.LatStartLevelPitchIndex = 0;
    ASSERT_TRUE(OptionFileWrite(m_));
    // The comparison is byte for byte: 26 settings, ten reserved zeros, no comma after the last
    // field, and a CR LF end. The changed fields show as 2 at position 8 and 0 at positions 17 and
    // 18.
    EXPECT_EQ(ReadWholeFile(OptionFilePath(m_)),
              std::string("0,0,0,0,0,1,0,2,1,0,1,3,4,2,0,1,0,0,1,1,2,2,2,0,2,0,0,0,0,0,0,0,0,0,0,0\r\n"));
}

TEST_F(OptionFile, RoundTripKeepsEverySetting)
{
    // Every value except field 2 differs from its first-start default, so a field that was lost
    // and then filled by the defaults would show up in the comparison.
    const std::array<int, kOptionSettingCount> values = {1, 0, 2, 1, 2, 2, 4, 1, 2, 2, 4, 2, 1,
                                                         3, 3, 2, 1, 17, 2, 2, 3, 6, 1, 1, 1, 2};
    Model a;
    a.DataFolder = data_.string();
    // The writable counterpart of Settings, in the same field order. It needs one pointer for each
    // entry of values, because the loop below indexes both with the same k.
    int16_t* fields[] = {&a.OrificeRaiseRuleDefault, &a.MieFlowFormulaDefault, &a.FormulaFormDefault,
                         &a.KanbenStdDefault, &a.RunoffMethodDefault, &a.AutoHydroCalc, &a.HqPitchCode,
                         &a.HqvPrintPitch, &a.FlowDecimals, &a.RiverConditionsDefault, &a.CaseSelectOrder2,
                         &a.CaseSelectOrder3, &a.CaseSelectOrder4, &a.InitStageCount, &a.RiverHeadFormulaDefault,
                         &a.FormulaBDecimals, &a.LatRevetmentOverMode, &a.LatStartLevelPitchIndex,
                         &a.AreaDecimals, &a.RoutingOption, &a.PreferredExt, &a.CalcCutoffCode,
                         &a.GuidelineInfiltrationDefault, &a.PeakCutStdDefault, &a.CircularOrificeCalcDefault,
                         &a.PeakCutStorageFormulaDefault};
    for (std::size_t k = 0; k < values.size(); ++k) *fields[k] = static_cast<int16_t>(values[k]);
    ASSERT_TRUE(OptionFileWrite(a));

    // m_ shares only the data folder with a, so the values compared here can have come only
    // through the file.
    EXPECT_TRUE(OptionFileRead(m_));
    EXPECT_EQ(Settings(m_), values);
    // Masks follow the settings read: flows to 3 decimals make the level mask plain, areas to 3
    // decimals and b to 4 decimals.
    EXPECT_EQ(m_.LevelFormat, "###0.000");
    EXPECT_EQ(m_.FineRoundFactor, 10000.0f);
    EXPECT_EQ(m_.AreaFormat, "##0.000");
    EXPECT_EQ(m_.AreaFormatWide, "###0.000");
    EXPECT_EQ(m_.AreaRoundFactor, 1000.0f);
    EXPECT_EQ(m_.FormulaBFormat, "####0.0000");
    EXPECT_EQ(m_.CoefBRoundFactor, 10000.0f);
}

struct DamagedCase {
    const char* name;
    std::string bytes;
    // The expected return value of OptionFileRead. It speaks of the whole record, so it can be
    // false although all 26 settings were taken from the file.
    bool whole;                                      // all 36 fields read
    std::array<int, kOptionSettingCount> expected;  // after the start-up defaults
};

TEST_F(OptionFile, ShortOrDamagedFileIsCompletedByTheDefaults)
{
    // There is no line end here, so that each case can append its own reserved fields. Many
    // defaults are not 1, so a default written over a value read would be noticed.
    const std::string ones26 = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
    const std::array<int, kOptionSettingCount> allOnes = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The range is that of a signed 16-bit integer: 32767 is accepted, 40000 and 99999 are not.
    // Nothing after the break is used either: with 99999 in field 4, field 5 ends as its default 0
    // although the file holds a 1 there.
    const DamagedCase cases[] = {
        {"empty", "", false, kFirstStart},
        {"only blanks and line ends", " \r\n\r\n", false, kFirstStart},
        // the first six fields are taken, the rest defaulted
        {"six fields", "1,0,2,1,2,2\r\n", false, {1, 0, 2, 1, 2, 2, 0, 0, 1, 0, 1, 3, 4, 2, 0, 1, 2, 10, 1, 1, 2, 2, 2, 0, 2, 0}},
        // field 4 does not fit a 16-bit integer: reading stops before it
        {"overflow in field 4", "1,1,2,99999,1,1,1,1\r\n", false, {1, 1, 2, 0, 0, 1, 0, 0, 1, 0, 1, 3, 4, 2, 0, 1, 2, 10, 1, 1, 2, 2, 2, 0, 2, 0}},
        // the settings are whole; a reserved field out of range only makes the record short
        {"overflow in a reserved field", ones26 + ",0,0,0,40000,0,0,0,0,0,0\r\n", false, allOnes},
        {"reserved fields of any value", ones26 + ",-5,7,0,0,0,0,0,0,0,32767\r\n", true, allOnes},
        {"fields spread over lines", ones26 + "\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n", true, allOnes},
    };
    for (const DamagedCase& c : cases) {
        // A fresh model for each case is needed because a short read leaves nonzero values in
        // memory, and those of the previous case would hide the defaults.
        Model m;
        m.DataFolder = data_.string();
        putFile(c.bytes);
        EXPECT_EQ(OptionFileRead(m), c.whole) << c.name;
        EXPECT_EQ(Settings(m), c.expected) << c.name;
    }
}

TEST_F(OptionFile, FieldsAfterTheBreakKeepTheirValuesInMemory)
{
    // The three values differ from the first-start defaults 0, 2 and 1, so a completion that
    // overwrote them would fail the checks below.
    m_.HqPitchCode = 4;       // field 7
    m_.PreferredExt = kPreferredAny;      // field 21
    m_.AreaDecimals = kDecimalsThree;      // field 19
    putFile("0,1,0\r\n");
    EXPECT_FALSE(OptionFileRead(m_));
    EXPECT_EQ(m_.MieFlowFormulaDefault, 1);
    EXPECT_EQ(m_.HqPitchCode, 4);
    EXPECT_EQ(m_.PreferredExt, 3);
    EXPECT_EQ(m_.AreaDecimals, 2);
    // The mask follows the kept value in memory. The default for field 19 would have given four
    // decimals, "##0.0000".
    EXPECT_EQ(m_.AreaFormat, "##0.000");
}

TEST_F(OptionFile, NameSpelledByWindowsInAnotherCase)
{
    // On a case-sensitive file system no file named exactly kOptionFileName exists here, so a true
    // result means the reader matched the name regardless of case. The fields checked hold values
    // other than their defaults 0, 1 and 10.
    putFile("1,0,0,0,0,2,3,1,2,1,2,3,4,3,1,2,1,5,2,2,1,3,1,1,1,1,0,0,0,0,0,0,0,0,0,0\r\n", "OPTION.$DT");
    EXPECT_TRUE(OptionFileRead(m_));
    EXPECT_EQ(m_.OrificeRaiseRuleDefault, 1);
    EXPECT_EQ(m_.AutoHydroCalc, 2);
    EXPECT_EQ(m_.LatStartLevelPitchIndex, 5);
}

TEST_F(OptionFile, StartUpOnlyDefaults)
{
    // "新規作成" and file open complete the record without touching the start-up fields.
    struct Case {
        int marker;
        int preferredExt, initStages, cutoff;
    };
    // Without the start-up marker these three fields stay at the 0 of a new model. AutoHydroCalc
    // is completed with either marker, so it is expected to be 1 in both cases.
    const Case cases[] = {{kOptionAtStartup, 2, 2, 2}, {kOptionAfterStartup, 0, 0, 0}};
    for (const Case& c : cases) {
        Model m;
        m.StageCount = 3;
        OptionNewSet(m, c.marker);
        EXPECT_EQ(m.PreferredExt, c.preferredExt) << c.marker;
        EXPECT_EQ(m.InitStageCount, c.initStages) << c.marker;
        EXPECT_EQ(m.CalcCutoffCode, c.cutoff) << c.marker;
        EXPECT_EQ(m.AutoHydroCalc, 1) << c.marker;
        EXPECT_EQ(m.StageCount, 3.0f) << c.marker;  // a set stage count stays
    }
}

TEST_F(OptionFile, EveryCompletionResetsThePreviewAndGraphDisplay)
{
    // Whatever the run set before, each call of OptionNewSet (start-up, "新規作成", file open) opens
    // the whole report in the preview window, with computed graph axes and three level decimals.
    for (int marker : {kOptionAtStartup, kOptionAfterStartup}) {
        Model m;
        // These nonzero values are replaced, unlike a StageCount already set, which the same call
        // keeps.
        m.PreviewScale = kPreviewScaleSmall;
        m.GraphAxisOverride = -1;
        m.LevelDecimals = 6;
        OptionNewSet(m, marker);
        EXPECT_EQ(m.PreviewScale, kPreviewScaleWindow) << marker;
        EXPECT_EQ(m.GraphAxisOverride, 0) << marker;
        EXPECT_EQ(m.LevelDecimals, 3) << marker;
    }
}

TEST_F(OptionFile, DerivedMasks)
{
    // The level mask has six decimals only when routing and flow are both 1; a 2 in either gives
    // three. The fine factor goes one digit further than the mask: 10000000 for six decimals,
    // 10000 for three. The area and b codes run in opposite directions: area 1 means four decimals
    // and 2 means three, while b 1 means three and 2 means four. Their round factors are ten to
    // the power of the decimals.
    struct Case {
        int routing, flow, area, formulaB;
        const char* level;
        float fine;
        const char* areaFmt;
        // Equal to areaFmt with four decimals, but one digit wider before the point with three.
        const char* areaWide;
        float areaRound;
        const char* bFmt;
        float bRound;
    };
    const Case cases[] = {
        {1, 1, 1, 1, "###0.000000", 10000000.0f, "##0.0000", "##0.0000", 10000.0f, "####0.000", 1000.0f},
        {2, 1, 2, 2, "###0.000", 10000.0f, "##0.000", "###0.000", 1000.0f, "####0.0000", 10000.0f},
        {1, 2, 1, 2, "###0.000", 10000.0f, "##0.0000", "##0.0000", 10000.0f, "####0.0000", 10000.0f},
    };
    for (const Case& c : cases) {
        Model m;
        m.RoutingOption = static_cast<int16_t>(c.routing);
        m.FlowDecimals = static_cast<int16_t>(c.flow);
        m.AreaDecimals = static_cast<int16_t>(c.area);
        m.FormulaBDecimals = static_cast<int16_t>(c.formulaB);
        OptionNewSet(m, kOptionAfterStartup);
        EXPECT_EQ(m.LevelFormat, c.level);
        EXPECT_EQ(m.FineRoundFactor, c.fine);
        EXPECT_EQ(m.AreaFormat, c.areaFmt);
        EXPECT_EQ(m.AreaFormatWide, c.areaWide);
        EXPECT_EQ(m.AreaRoundFactor, c.areaRound);
        EXPECT_EQ(m.FormulaBFormat, c.bFmt);
        EXPECT_EQ(m.CoefBRoundFactor, c.bRound);
    }
    Model m;
    m.FlowDecimals = kDecimalsThree;
    // Called directly, without OptionNewSet, so the flow mask and its factor follow from
    // FlowDecimals alone: three decimals give 1000.
    DeriveFlowMasks(m);
    EXPECT_EQ(m.FlowFormat, "###0.000");
    EXPECT_EQ(m.FlowRoundFactor, 1000.0f);
}

TEST_F(OptionFile, SetZeroClearsTheStandardsOfTheDataOnly)
{
    // Puts nonzero settings in place first, so the last check can tell that OptionSetZero leaves
    // them alone while it clears the fields set below.
    OptionDefaults(m_);
    m_.OrificeRaiseRule = kOrificeRaiseOn;
    m_.RunoffMethod = kRunoffModifiedRrl;
    m_.PeakCutStd = kPeakCutKumamoto;
    m_.FormulaForm = kFormulaFormKinki;
    m_.KadoyaFormulaForm = kFormulaFormNagano;
    m_.AutoHydroCalcChanged = 1;
    OptionSetZero(m_);
    EXPECT_EQ(m_.OrificeRaiseRule, 0);
    EXPECT_EQ(m_.RunoffMethod, 0);
    EXPECT_EQ(m_.PeakCutStd, 0);
    // The two formula form fields are cleared to -1, the other fields checked here to 0, so one
    // common test for a cleared field does not work.
    EXPECT_EQ(m_.FormulaForm, -1);
    EXPECT_EQ(m_.KadoyaFormulaForm, -1);
    EXPECT_EQ(m_.AutoHydroCalcChanged, 0);
    EXPECT_EQ(Settings(m_), kFirstStart);
}

TEST_F(OptionFile, FailedWriteLeavesTheFileAndSaysSo)
{
    putFile("1,1,1\r\n");
    // Only the folder loses its write permission; the file keeps its own. The write is therefore
    // expected to fail because no new entry can be made in the folder, and the old file can still
    // be read for comparison.
    fs::permissions(data_ / "SystemData", fs::perms::owner_read | fs::perms::owner_exec);
    const bool written = OptionFileWrite(m_);
    // Restored before any check, since TearDown cannot delete the file from a folder without write
    // permission. That is why the result is held in a variable first.
    fs::permissions(data_ / "SystemData", fs::perms::owner_all);
    if (::geteuid() != 0) {  // root writes anyway
        EXPECT_FALSE(written);
        EXPECT_EQ(ReadWholeFile(OptionFilePath(m_)), std::string("1,1,1\r\n"));
    }

    Model m;
    // No SystemData folder can exist below a regular file, so this write fails for root as well,
    // whom the permission bits above do not stop.
    m.DataFolder = (data_ / "SystemData" / kOptionFileName).string();  // a file, not a folder
    EXPECT_FALSE(OptionFileWrite(m));
}

}  // namespace
}  // namespace kelvo
