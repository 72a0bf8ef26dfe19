// Saving the project file: the pond record's groups and conditions, the two containers, the
// network description, the derived counts, the automatic-calculation result, and what a failed
// save leaves behind.
#include "core/files/projectwrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/filestamp.h"
#include "core/files/projectread.h"
#include "core/files/lateralblock.h"
#include "core/files/pondrecord.h"
#include "core/model/modelalloc.h"
#include "core/vb/cp932.h"
#include "core/vb/record.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The lines of CP932 text `bytes` in UTF-8, without their CR LF.
std::vector<std::string> Lines(const std::string& bytes)
{
    const std::string text = Cp932Decode(bytes);
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t e = text.find("\r\n"); e != std::string::npos; e = text.find("\r\n", start)) {
        out.push_back(text.substr(start, e - start));
        start = e + 2;
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

// Index of the first line equal to `line` at or after `from`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& line, int from = 0)
{
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)] == line) return i;
    return -1;
}

// Line index of G7 in a record whose HyetoShape is not 5: G1, G2, G3, the basin rows, G5.
int G7Index(int basinRows) { return 4 + basinRows; }
// Line index of G10: G7, the 11 sills of G8, two lines per facility entry (11) and case in G9.
int G10Index(int basinRows, int cases) { return G7Index(basinRows) + 1 + 11 + 2 * 11 * cases; }

// A network of `ponds[st - 1]` ponds per stage, allocated, with small plain pond data: one basin
// row, one facility, one case, a two-row level table; river influence as `riverConditions` says
// (2: not considered, so ModelAlloc leaves the river tables unsized).
void MakeNetwork(Model& m, const std::vector<int>& ponds, int16_t productMode = kProductNetwork,
                 int16_t riverConditions = 2)
{
    m.StageCount = static_cast<float>(ponds.size());
    m.MaxPondsPerStage = static_cast<int16_t>(*std::max_element(ponds.begin(), ponds.end()));
    m.ProductMode = productMode;
    m.RiverConditions = riverConditions;
    m.RunoffMethod = kRunoffRational;
    ModelAlloc(m);
    m.AutoHydroCalc = kHydroCalculated;
    m.DeltaT = 1.0f;
    m.CalcCutoffCode = 1;
    m.PrintPitch = 7.25f;
    m.PatternAreaName = "areaX";
    m.CurStage = 1;
    m.CurPond = 1;
    for (int st = 1; st <= static_cast<int>(ponds.size()); ++st) {
        m.PondsPerStage(st) = static_cast<int16_t>(ponds[static_cast<std::size_t>(st - 1)]);
        LayoutStageSlots(m, st, ponds[static_cast<std::size_t>(st - 1)]);
        for (int p = 1; p <= ponds[static_cast<std::size_t>(st - 1)]; ++p) {
            m.PondName(st, p) = "池" + std::to_string(st) + "-" + std::to_string(p);
            m.PondType(st, p) = kPondTypeRegulatingStorage;
            m.PondKind(st, p) = kPondKindSingle;
            m.BasinRowCount(st, p) = 1;
            m.BasinRowArea(st, p, 1) = 12.5;
            m.BasinRowCoef(st, p, 1) = 0.9f;
            m.RainHours(st, p) = 24.0f;
            m.HyetoShape(st, p) = kHyetoShapeCentral;
            m.OutletFacilityCount(st, p) = 1;
            m.SectionCaseCount(st, p) = 1;
            m.HvEntRowCount(st, p) = 2;
            m.HvUsedRowCount(st, p) = 2;
            for (int r = 1; r <= 2; ++r) {
                m.HvEntH(st, p, r) = m.HvUsedH(st, p, r) = 10.0 + r;
                m.HvEntA(st, p, r) = m.HvUsedA(st, p, r) = 100.0 * r;
                m.HvEntV(st, p, r) = m.HvUsedV(st, p, r) = 50.0 * r;
            }
            m.RrlK(st, p) = 0.522f;
            m.RrlN(st, p) = 0.7f;
            m.RrlS1Full(st, p) = 3.0f;
        }
    }
}

// The pond record of (st, p) alone, as lines.
std::vector<std::string> RecordLines(Model& m, int st, int p)
{
    RecordWriter w;
    PondRecordWrite(m, w, st, p);
    return Lines(w.bytes());
}

class ProjectWriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("kelvo-projectwrite-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        m_.DataFolder = (dir_ / "data").string();
        m_.InputCaptionHead = "厳密解法データ入力";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string pathOf(const std::string& name) const { return (dir_ / name).string(); }
    std::vector<std::string> fileLines(const std::string& path) const
    {
        auto bytes = ReadWholeFile(path);
        return bytes ? Lines(*bytes) : std::vector<std::string>{};
    }

    fs::path dir_;
    Model m_;
    ScriptedPrompt prompt_;
};

// ---------------------------------------------------------------------------------------------
// Pond record

TEST_F(ProjectWriteTest, RecordHeadCarriesVersionTagAndQuotedTexts)
{
    MakeNetwork(m_, {1});
    m_.PondName(1, 1) = "池\"A\",1";  // a quote and a comma inside a name
    m_.PondOfficeName(1, 1) = "事務所";
    const auto lines = RecordLines(m_, 1, 1);
    EXPECT_EQ(lines[0], "6.02,\"KE-GEN-I\"");
    EXPECT_EQ(m_.DataVersion(1, 1), 6.02f);
    EXPECT_EQ(m_.RecordTag(1, 1), "KE-GEN-I");
    EXPECT_EQ(lines[2].rfind("\"池\"\"A\"\",1\",\"事務所\",1,", 0), 0u) << lines[2];
    // The record ends with the settings line (36 values) and PrintPitch.
    EXPECT_EQ(lines.back(), "7.25");
    EXPECT_EQ(std::count(lines[lines.size() - 2].begin(), lines[lines.size() - 2].end(), ','), 35);
}

TEST_F(ProjectWriteTest, RecordWritesEveryFacilityEntryForEveryCase)
{
    struct Case {
        int cases;
        int g9Lines;  // 11 entries × cases × 2 lines
    };
    for (const Case& c : {Case{0, 0}, Case{1, 22}, Case{2, 44}}) {
        Model m;
        MakeNetwork(m, {1});
        m.SectionCaseCount(1, 1) = static_cast<int16_t>(c.cases);
        m.OutletFacilityCount(1, 1) = 1;  // entries 2..11 are written all the same
        m.OutletName(1, 1, 11, 1) = "余水吐";
        m.HvInputMode(1, 1) = kHvLevelVolume;
        m.HvRecalcPitch(1, 1) = 0.25f;
        const auto lines = RecordLines(m, 1, 1);
        const int g7 = G7Index(1);
        EXPECT_EQ(lines[static_cast<std::size_t>(g7)], "1," + std::to_string(c.cases));
        const int g10 = G10Index(1, c.cases);
        EXPECT_EQ(g10 - (g7 + 12), c.g9Lines);
        EXPECT_EQ(lines[static_cast<std::size_t>(g10)], "2,2,0,0.25") << "cases " << c.cases;
        if (c.cases > 0) {
            // First line of an entry: 13 values; its second line: 3 values.
            EXPECT_EQ(lines[static_cast<std::size_t>(g7 + 12)], "0,0,0,0,0,\"\",0,0,0,0,0,0,0");
            EXPECT_EQ(lines[static_cast<std::size_t>(g7 + 13)], "0,0,0");
            // Entry 11 (the spillway), case 1: the last entry's first line.
            EXPECT_EQ(lines[static_cast<std::size_t>(g10 - 2 * c.cases)], "0,0,0,0,0,\"余水吐\",0,0,0,0,0,0,0");
        }
    }
}

TEST_F(ProjectWriteTest, RecordReservedGroupAndBandCount)
{
    MakeNetwork(m_, {1});
    m_.RrlBandCount(1, 1).set(12);
    for (int r = 1; r <= 12; ++r) {
        m_.RrlBandTime(1, 1, r) = 10.0f * r;
        m_.RrlBandArea(1, 1, r) = 0.5f;
    }
    auto lines = RecordLines(m_, 1, 1);
    // G14 follows the two used-table rows after G12.
    const int g14 = G10Index(1, 1) + 1 + 2 + 1 + 2;
    EXPECT_EQ(lines[static_cast<std::size_t>(g14)], "0,0,0,0,0");
    EXPECT_EQ(lines[static_cast<std::size_t>(g14 + 1)], "0,0,0,0,0");
    EXPECT_EQ(lines[static_cast<std::size_t>(g14 + 2)], "0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(lines[static_cast<std::size_t>(g14 + 3)], "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");

    // G24: K N S1, the S2 count, the curve count, then the band count and its rows.
    const int g24 = Find(lines, "0.522,0.7,3");
    ASSERT_GT(g24, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(g24 + 3)], "12");
    EXPECT_EQ(lines[static_cast<std::size_t>(g24 + 4)], "10,0.5");
    EXPECT_EQ(lines[static_cast<std::size_t>(g24 + 15)], "120,0.5");
    EXPECT_EQ(lines[static_cast<std::size_t>(g24 + 16)], "1");  // PondKind of G26

    m_.RrlBandCount(1, 1) = VariantNumber{};  // holds nothing: an empty line and no rows
    lines = RecordLines(m_, 1, 1);
    EXPECT_EQ(lines[static_cast<std::size_t>(g24 + 3)], "");
    EXPECT_EQ(lines[static_cast<std::size_t>(g24 + 4)], "1");
}

TEST_F(ProjectWriteTest, RecordRiverGroupsFollowTheRiverSettings)
{
    struct Case {
        const char* what;
        int16_t conditions, influence;
        float method, rainSame;
        std::vector<std::string> lines;  // from G18 up to G24
    };
    const std::vector<Case> cases = {
        {"not considered", 2, 0, 0, 0, {"2"}},
        {"no influence", 1, 2, 0, 0, {"1", "2"}},
        {"entered levels", 1, 1, 2, 1, {"1", "1", "2,1", "2,10", "1.5", "2.5"}},
        {"levels from the river flow",
         1,
         1,
         1,
         1,
         {"1", "1", "1,1", "1", "100,0.5", "1,100,0.5,30", "3,2,0,0,0,0,0,0,0,0,0,0,500,0.03", "0"}},
    };
    for (const Case& c : cases) {
        Model m;
        MakeNetwork(m, {1}, kProductNetwork, 1);  // river tables sized
        m.RiverConditions = c.conditions;
        m.RiverLevelInfluence(1, 1) = c.influence;
        m.RiverLevelMethod(1, 1) = c.method;
        m.RiverRainSame(1, 1) = c.rainSame;
        m.RiverLevelCount(1, 1) = 2;
        m.RiverLevelPitch(1, 1) = 10;
        m.RiverLevels.growLast(2);
        m.RiverLevels(1, 1, 1) = 1.5;
        m.RiverLevels(1, 1, 2) = 2.5;
        if (m.RiverBasinCount.allocated()) {
            m.RiverBasinCount(1, 1) = 1;
            m.RiverBasinArea(1, 1, 1) = 100;
            m.RiverBasinCoef(1, 1, 1) = 0.5f;
            m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeSingle;
            m.RiverBasinAreaTotal(1, 1) = 100;
            m.RiverBasinCoefMean(1, 1) = 0.5f;
            m.RiverArrivalTime(1, 1) = 30;
            m.RiverBedLevel(1, 1) = 3;
            m.ChannelSectionB(1, 1, 1, 1) = 2;
            m.ChannelSectionSlope(1, 1, 1, 1) = 500;
            m.ChannelSectionRoughness(1, 1, 1, 1) = 0.03f;
        }
        const auto lines = RecordLines(m, 1, 1);
        // G18 comes after G16 (found by its pattern-area name) and the two G17 lines of the basin row.
        int g16 = -1;
        for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<std::size_t>(i)].find("\"areaX\"") != std::string::npos) g16 = i;
        ASSERT_GT(g16, 0);
        const int g24 = Find(lines, "0.522,0.7,3", g16);
        ASSERT_GT(g24, g16);
        const std::vector<std::string> river(lines.begin() + g16 + 3, lines.begin() + g24);
        EXPECT_EQ(river, c.lines) << c.what;
    }
}

TEST_F(ProjectWriteTest, RecordRiverRainfallOfItsOwnAddsTwoLinesBeforeTheBasin)
{
    MakeNetwork(m_, {1}, kProductNetwork, 1);
    m_.RiverLevelInfluence(1, 1) = kYesCode;
    m_.RiverLevelMethod(1, 1) = kRiverLevelComputed;
    m_.RiverRainSame(1, 1) = kRiverRainOwn;
    m_.RiverJisekiPitch(1, 1) = 10;
    m_.RiverStepCount(1) = 42;
    m_.RiverTiUnitText(1, 1) = "分";
    const auto lines = RecordLines(m_, 1, 1);
    int g16 = -1;
    for (int i = 0; i < static_cast<int>(lines.size()) && g16 < 0; ++i)
        if (lines[static_cast<std::size_t>(i)].find("\"areaX\"") != std::string::npos) g16 = i;
    ASSERT_GT(g16, 0);
    const int g20 = g16 + 5;  // after G17 (two lines), G18 and G19
    ASSERT_EQ(lines[static_cast<std::size_t>(g20)], "1,2");
    const std::string& g21 = lines[static_cast<std::size_t>(g20 + 1)];
    EXPECT_EQ(std::count(g21.begin(), g21.end(), ','), 32) << g21;  // 33 values
    EXPECT_EQ(g21.substr(g21.size() - 3), ",42");                   // RiverStepCount of the stage last
    EXPECT_EQ(lines[static_cast<std::size_t>(g20 + 2)], "10");      // RiverJisekiPitch
    EXPECT_EQ(lines[static_cast<std::size_t>(g20 + 3)], "0");       // RiverBasinCount of G22
}

TEST_F(ProjectWriteTest, RecordOfALateralPondCarriesItsBlockInPlaceOfTheTwoTankSection)
{
    MakeNetwork(m_, {1}, kProductLateral);
    m_.PondType(1, 1) = kPondTypeLateralStorage;
    const auto lines = RecordLines(m_, 1, 1);
    RecordWriter block;
    LateralDataWrite(m_, block);
    const auto blockLines = Lines(block.bytes());

    // The record runs ... G24 (RRL line, S2 count, curve count, band count), the block, G27, G28.
    const int g24 = Find(lines, "0.522,0.7,3");
    ASSERT_GT(g24, 0);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(g24 + 4) + blockLines.size() + 2);
    EXPECT_TRUE(std::equal(blockLines.begin(), blockLines.end(), lines.begin() + g24 + 4));
    EXPECT_EQ(lines.back(), "7.25");
}

// ---------------------------------------------------------------------------------------------
// Containers

TEST_F(ProjectWriteTest, SinglePondFileIsItsHeaderAndOneRecord)
{
    MakeNetwork(m_, {2});
    m_.CurPond = 2;
    m_.JobKind = kJobPondChain;
    std::string path = pathOf("pond.dat");
    const auto result = ProjectWrite(m_, path, prompt_);
    ASSERT_TRUE(result.ok);

    RecordWriter expected;
    expected.num(int16_t{1}).str("個データ").num(1.0f).endLine();
    PondRecordWrite(m_, expected, 1, 2);
    EXPECT_EQ(ReadWholeFile(path), expected.bytes());
    EXPECT_EQ(fileLines(path)[0], "1,\"個データ\",1");
    EXPECT_EQ(m_.CurStage, 1);
    EXPECT_EQ(m_.CurPond, 2);
}

TEST_F(ProjectWriteTest, WholeNetworkHeaderLayoutAndPageNumbering)
{
    MakeNetwork(m_, {3});
    m_.JobKind = kJobProject;
    m_.PageNumberStart = 3;
    m_.PageNumberFromPage = 2;
    m_.PageNumberStyle = 4;
    m_.PageNumberPosition = 5;
    std::string path = pathOf("net.kel");
    ASSERT_TRUE(ProjectWrite(m_, path, prompt_).ok);
    const auto lines = fileLines(path);
    EXPECT_EQ(lines[0], "1,\"全データ\",3,1,1");
    EXPECT_EQ(lines[1], "3");  // ponds of stage 1, then their records
    EXPECT_EQ(lines[2], "6.02,\"KE-GEN-I\"");

    // C3 follows the last record (which ends with PrintPitch): the slots of the three ponds are
    // 5, 6 and 4.
    int c3 = -1;
    for (int i = Find(lines, "7.25"); i >= 0; i = Find(lines, "7.25", i + 1)) c3 = i + 1;
    const std::vector<std::string> slotUsed(lines.begin() + c3, lines.begin() + c3 + 10);
    const std::vector<std::string> pondSlot(lines.begin() + c3 + 10, lines.begin() + c3 + 13);
    const std::vector<std::string> slotPond(lines.begin() + c3 + 13, lines.begin() + c3 + 23);
    EXPECT_EQ(slotUsed, (std::vector<std::string>{"0", "0", "0", "1", "1", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(pondSlot, (std::vector<std::string>{"5", "6", "4"}));
    EXPECT_EQ(slotPond, (std::vector<std::string>{"0", "0", "0", "3", "1", "2", "0", "0", "0", "0"}));

    // C6..C8 end the file; the stored copies of the page numbering follow a whole-network save.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "3");
    EXPECT_EQ(lines[lines.size() - 2], "2");
    EXPECT_EQ(lines[lines.size() - 1], "4,5");
    EXPECT_EQ(m_.PageNumberStartStored, 3);
    EXPECT_EQ(m_.PageNumberFromPageStored, 2);
    EXPECT_EQ(m_.PageNumberStyleStored, 4);
    EXPECT_EQ(m_.PageNumberPositionStored, 5);
}

TEST_F(ProjectWriteTest, FirstStageOfHydrographFilesHasNoRecords)
{
    MakeNetwork(m_, {2, 1});
    m_.JobKind = kJobProject;
    m_.AutoHydroCalc = kHydroByHand;
    std::string path = pathOf("net.kem");
    ASSERT_TRUE(ProjectWrite(m_, path, prompt_).ok);
    const auto lines = fileLines(path);
    EXPECT_EQ(lines[0], "2,\"全データ\",2,2,1");
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[2], "1");
    EXPECT_EQ(lines[3], "6.02,\"KE-GEN-I\"");
    EXPECT_EQ(lines[5].rfind("\"池2-1\"", 0), 0u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "6.02,\"KE-GEN-I\""), 1);
}

TEST_F(ProjectWriteTest, HydrographFileFlagsPackTheTwoSlotsAfterTheFacilities)
{
    struct Case {
        int facilities;
        std::vector<int16_t> flags;  // slots 1..11
        std::vector<std::string> lines;  // the facility lines and the packed line
    };
    const std::vector<Case> cases = {
        {3, {1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {"1", "2", "1", "10"}},
        {9, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "12"}},
        // Ten facilities: slot 11 gives the tens; there is no 12th slot, so the units are 0.
        {10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "20"}},
    };
    for (const Case& c : cases) {
        Model m;
        m.DataFolder = m_.DataFolder;
        MakeNetwork(m, {1});
        m.JobKind = kJobProject;
        m.OutletFacilityCount(1, 1) = static_cast<int16_t>(c.facilities);
        m.HydroFileOut(1, 1) = kYesCode;
        m.HydroFileEndTime(1, 1) = 120.5f;
        m.HydroFileCase(1, 1) = 2;
        for (int k = 1; k <= 11; ++k) m.HydroFileFacilityOut(1, 1, k) = c.flags[static_cast<std::size_t>(k - 1)];
        std::string path = pathOf("flags" + std::to_string(c.facilities) + ".kel");
        ASSERT_TRUE(ProjectWrite(m, path, prompt_).ok) << c.facilities;

        // C3a of the only pond names the project file itself (a one-stage network).
        const auto lines = fileLines(path);
        int c3a = -1;
        for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<std::size_t>(i)].find("\"" + path + "\"") != std::string::npos) c3a = i;
        ASSERT_GT(c3a, 0);
        EXPECT_EQ(lines[static_cast<std::size_t>(c3a + 1)], "1,120.5,2");
        const std::vector<std::string> got(lines.begin() + c3a + 2,
                                           lines.begin() + c3a + 2 + static_cast<int>(c.lines.size()));
        EXPECT_EQ(got, c.lines) << c.facilities << " facilities";
    }
}

TEST_F(ProjectWriteTest, OneStageNetworkNamesTheProjectFileAndKeepsTheCapitals)
{
    MakeNetwork(m_, {1});
    m_.JobKind = kJobProject;
    std::string path = pathOf("Dam Plans/North.KEL");
    fs::create_directories(dir_ / "Dam Plans");
    const std::string given = path;
    const auto result = ProjectWrite(m_, path, prompt_);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(path, given);
    EXPECT_TRUE(fs::is_regular_file(dir_ / "Dam Plans" / "North.KEL"));
    EXPECT_FALSE(fs::exists(dir_ / "dam plans" / "north.kel"));
    EXPECT_EQ(m_.PondFilePath(1, 1), given);
    EXPECT_EQ(m_.ProjectFolder, (dir_ / "Dam Plans").string() + "/");
    EXPECT_EQ(m_.ProjectFileTitle, "North.KEL");
    EXPECT_EQ(result.caption, "厳密解法データ入力  North.KEL");
    EXPECT_EQ(m_.InputCaption, result.caption);
    // The last-folder file remembers the folder and the name as given.
    const auto lastDir = ReadWholeFile(fs::path(m_.DataFolder) / "SystemData" / "Zeze1.Dir");
    ASSERT_TRUE(lastDir.has_value());
    EXPECT_NE(Cp932Decode(*lastDir).find("\"North.KEL\""), std::string::npos);
}

TEST_F(ProjectWriteTest, TwoSavesOfTheSameModelAreByteIdentical)
{
    for (int16_t job : {kJobProject, kJobPondChain}) {
        Model m;
        m.DataFolder = m_.DataFolder;
        MakeNetwork(m, {2, 3});
        m.JobKind = job;
        m.HydroFloodName(2, 3) = "洪水\"1\"";
        std::string path = pathOf("twice" + std::to_string(job) + ".kel");
        ASSERT_TRUE(ProjectWrite(m, path, prompt_).ok);
        const auto first = ReadWholeFile(path);
        ASSERT_TRUE(ProjectWrite(m, path, prompt_).ok);
        EXPECT_EQ(ReadWholeFile(path), first) << "JobKind " << job;
    }
}

// Two instances of the program on one project: the second opens it, saves a change; the first,
// which saved it before, is asked before it replaces the second's work (No keeps the file as the
// second saved it), while a save over the file as this instance last read or wrote it asks nothing.
TEST_F(ProjectWriteTest, ASaveAsksBeforeItReplacesAFileChangedSinceItWasOpenedOrSaved)
{
    Model first, second;
    for (Model* m : {&first, &second}) {
        m->DataFolder = m_.DataFolder;
        MakeNetwork(*m, {2});
        m->JobKind = kJobProject;
    }
    std::string path = pathOf("shared.kel");
    ASSERT_TRUE(ProjectWrite(first, path, prompt_).ok);
    ASSERT_TRUE(ProjectWrite(first, path, prompt_).ok);  // its own file as it left it: no question
    std::string read = path;
    ASSERT_EQ(ProjectRead(second, read, kReadModeFull, prompt_), ReadOutcome::Read);
    second.PondName(1, 2) = "二番目の変更";
    ASSERT_TRUE(ProjectWrite(second, read, prompt_).ok);  // the file as it read it: no question
    for (const auto& e : prompt_.events) EXPECT_NE(e.kind, ScriptedPrompt::Kind::Question) << e.text;
    const auto secondsWork = ReadWholeFile(path);

    first.PondName(1, 2) = "一番目の変更";
    prompt_.answers = {false};
    EXPECT_FALSE(ProjectWrite(first, path, prompt_).ok);
    ASSERT_FALSE(prompt_.events.empty());
    EXPECT_EQ(prompt_.events.back().text, ChangedSinceQuestion("shared.kel"));
    EXPECT_EQ(ReadWholeFile(path), secondsWork);
    prompt_.answers = {true};
    EXPECT_TRUE(ProjectWrite(first, path, prompt_).ok);
    EXPECT_NE(ReadWholeFile(path), secondsWork);
    // its own save is now the state it knows
    prompt_.events.clear();
    EXPECT_TRUE(ProjectWrite(first, path, prompt_).ok);
    EXPECT_TRUE(prompt_.events.empty());
}

// ---------------------------------------------------------------------------------------------
// Derived counts

TEST_F(ProjectWriteTest, DerivedCountsOfTheCurrentPondOnly)
{
    struct Case {
        float rainHours;
        int16_t cutoff;
        float deltaT;
        int32_t steps;
    };
    const std::vector<Case> cases = {
        {6.0f, 1, 1.0f, 7201},    // Int(5 × 1 × 24 × 60 / 1) + 1: a short rain counts as 24 h
        {48.0f, 2, 1.0f, 28801},  // Int(5 × 2 × 48 × 60 / 1) + 1
        // 28800 / 0.1f is 287999.9957 in double but rounds to 288000 in single precision.
        {48.0f, 2, 0.1f, 288001},
    };
    for (const Case& c : cases) {
        Model m;
        MakeNetwork(m, {2});
        m.CurPond = 2;
        m.RainHours(1, 2) = c.rainHours;
        m.CalcCutoffCode = c.cutoff;
        m.DeltaT = c.deltaT;
        m.PondStepCount(1, 1) = 5;
        m.DischargePitch(1, 2) = 0.1f;
        m.HqTableRowCount(1, 1) = 9;
        ProjectDerivedCounts(m, 1, 2);
        EXPECT_EQ(m.PondStepCount(1, 2), c.steps) << c.rainHours << " h, ΔT " << c.deltaT;
        // Used table 11 .. 12 m at 0.1 m: Int((12 + 0.5 − 11) / 0.1 + 0.5) = 15 rows.
        EXPECT_EQ(m.HqTableRowCount(1, 2), 15);
        EXPECT_EQ(m.HvStoredRowCount(1, 2), 3);
        EXPECT_EQ(m.PondStepCount(1, 1), 5);
        EXPECT_EQ(m.HqTableRowCount(1, 1), 9);
    }

    // No pitch, or no outlet section: the level-discharge row count stays.
    Model m;
    MakeNetwork(m, {1});
    m.HqTableRowCount(1, 1) = 9;
    m.DischargePitch(1, 1) = 0.0f;
    ProjectDerivedCounts(m, 1, 1);
    EXPECT_EQ(m.HqTableRowCount(1, 1), 9);
    m.DischargePitch(1, 1) = 0.1f;
    m.SectionCaseCount(1, 1) = 0;
    ProjectDerivedCounts(m, 1, 1);
    EXPECT_EQ(m.HqTableRowCount(1, 1), 9);
}

TEST_F(ProjectWriteTest, SaveWritesTheDerivedCountsIntoTheRecord)
{
    MakeNetwork(m_, {1});
    m_.JobKind = kJobPondChain;
    m_.RainHours(1, 1) = 6.0f;
    m_.DischargePitch(1, 1) = 0.1f;
    std::string path = pathOf("pond.dat");
    ASSERT_TRUE(ProjectWrite(m_, path, prompt_).ok);
    EXPECT_EQ(fileLines(path)[2], "7201,15,3");
}

// A whole-project save gives every pond record the step count of the cut-off, whichever pond is
// current: a pond left with its last run's count would be routed over its rain only once opened.
TEST_F(ProjectWriteTest, AWholeProjectSaveWritesEveryPondsStepCount)
{
    MakeNetwork(m_, {2, 1});
    for (const auto& [st, p] : {std::pair{1, 1}, {1, 2}, {2, 1}}) m_.PondStepCount(st, p) = 1451;
    m_.JobKind = kJobProject;
    m_.CurStage = 2;
    m_.CurPond = 1;
    std::string path = pathOf("net.kel");
    ASSERT_TRUE(ProjectWrite(m_, path, prompt_).ok);
    const std::vector<std::string> lines = fileLines(path);
    std::vector<std::string> steps;
    for (int i = Find(lines, "6.02,\"KE-GEN-I\""); i >= 0; i = Find(lines, "6.02,\"KE-GEN-I\"", i + 1)) {
        const std::string& counts = lines[static_cast<std::size_t>(i + 1)];
        steps.push_back(counts.substr(0, counts.find(',')));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"7201", "7201", "7201"}));
    EXPECT_EQ(m_.PondStepCount(1, 2), 7201);
}

// ---------------------------------------------------------------------------------------------
// Automatic-calculation result

TEST_F(ProjectWriteTest, AutoCalcResultSavesTheRefinedTableAndOutletsThenGivesTheTableBack)
{
    MakeNetwork(m_, {2});
    m_.JobKind = kJobProject;
    m_.AutoCalcSaveResult = 1;
    m_.AutoCalcActive = 1;
    m_.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
    m_.AutoCalcOption(1, 1, 3) = 1;
    m_.AutoCalcOption(1, 1, 1) = 0;

    // Pond 1: 100 entered rows, a refined table of 150 rows that differs from it.
    m_.HvEntRowCount(1, 1) = 100;
    for (int r = 1; r <= 100; ++r) {
        m_.HvEntH(1, 1, r) = r;
        m_.HvEntA(1, 1, r) = 10.0 * r;
        m_.HvEntV(1, 1, r) = 100.0 * r;
    }
    m_.HvPitchH.growLast(150);
    m_.HvPitchA.growLast(150);
    m_.HvPitchV.growLast(150);
    m_.LevelTableRowCount(1, 1) = 150;
    for (int r = 1; r <= 150; ++r) {
        m_.HvPitchH(1, 1, r) = 0.5 * r;
        m_.HvPitchA(1, 1, r) = 3.0 * r;
        m_.HvPitchV(1, 1, r) = 7.0 * r;
    }
    // Pond 2: the refined table equals the entered one, which stays as it is.
    m_.LevelTableRowCount(1, 2) = 2;
    for (int r = 1; r <= 2; ++r) {
        m_.HvPitchH(1, 2, r) = m_.HvEntH(1, 2, r);
        m_.HvPitchA(1, 2, r) = m_.HvEntA(1, 2, r);
        m_.HvPitchV(1, 2, r) = m_.HvEntV(1, 2, r);
    }
    // Pond 1's outlets found by the search, in compact order: two facilities and the spillway.
    m_.OutletFacilityCount(1, 1) = 2;
    const double levels[] = {1.25, 1.5, 2.75};
    for (int e = 1; e <= 3; ++e) {
        m_.OutletEntryLevel(1, 1, e) = levels[e - 1];
        m_.OutletRtShape(1, 1, e, 1) = static_cast<int16_t>(e == 3 ? 8 : 1);
        m_.OutletRtBL(1, 1, e, 1) = 0.5f * e;
        m_.OutletNameSorted(1, 1, e, 1) = "施設" + std::to_string(e);
    }

    std::string path = pathOf("auto.kel");
    ASSERT_TRUE(ProjectWrite(m_, path, prompt_).ok);

    // The file holds the refined table of pond 1 (150 rows) and the entered table of pond 2.
    const auto lines = fileLines(path);
    const int g10 = 2 + G10Index(1, 1);  // after the header line and the stage's pond count
    EXPECT_EQ(lines[static_cast<std::size_t>(g10)].rfind("150,", 0), 0u) << lines[static_cast<std::size_t>(g10)];
    EXPECT_EQ(lines[static_cast<std::size_t>(g10 + 1)], "0.5,3,7");
    EXPECT_EQ(lines[static_cast<std::size_t>(g10 + 150)], "75,450,1050");
    const int pond2 = Find(lines, "6.02,\"KE-GEN-I\"", g10);
    ASSERT_GT(pond2, g10);
    EXPECT_EQ(lines[static_cast<std::size_t>(pond2 + G10Index(1, 1))], "2,0,0,0");
    EXPECT_EQ(lines[static_cast<std::size_t>(pond2 + G10Index(1, 1) + 1)], "11,100,50");

    // The outlets stay copied into the entered tables, the spillway back at entry 11.
    EXPECT_EQ(m_.OutletSill(1, 1, 1), 1.25);
    EXPECT_EQ(m_.OutletSill(1, 1, 2), 1.5);
    EXPECT_EQ(m_.OutletSill(1, 1, 11), 2.75);
    EXPECT_EQ(m_.OutletShape(1, 1, 11, 1), 8);
    EXPECT_EQ(m_.OutletBL(1, 1, 2, 1), 1.0f);
    EXPECT_EQ(m_.OutletName(1, 1, 11, 1), "施設3");

    // The entered table is the one entered before the save, all 100 rows of it.
    EXPECT_EQ(m_.HvEntRowCount(1, 1), 100);
    for (int r : {1, 50, 51, 100}) {
        EXPECT_EQ(m_.HvEntH(1, 1, r), r);
        EXPECT_EQ(m_.HvEntV(1, 1, r), 100.0 * r);
    }
    EXPECT_EQ(m_.HvEntRowCount(1, 2), 2);
    EXPECT_EQ(m_.HvEntH(1, 2, 2), 12.0);

    // The automatic calculation of the current pond is reset.
    EXPECT_EQ(m_.AutoCalcMode(1, 1), 1);
    EXPECT_EQ(m_.AutoCalcOption(1, 1, 1), 1);
    EXPECT_EQ(m_.AutoCalcOption(1, 1, 3), 0);
    EXPECT_EQ(m_.AutoCalcActive, 0);
    EXPECT_EQ(m_.CurStage, 1);
    EXPECT_EQ(m_.CurPond, 1);
}

// A save that keeps no automatic result (the question answered いいえ, or never asked) stores a pond
// whose used table a volume search scaled as it was entered: the file is the one saved before the
// search, and the pond in memory keeps the search's table until the search is released.
TEST_F(ProjectWriteTest, ASaveKeepingNoSearchResultStoresTheTableAsEntered)
{
    MakeNetwork(m_, {2});
    m_.JobKind = kJobProject;
    std::string path = pathOf("net.kel");
    ASSERT_TRUE(ProjectWrite(m_, path, prompt_).ok);
    const auto before = ReadWholeFile(path);
    ASSERT_TRUE(before);

    m_.AutoVolumeScaled(1, 2) = kFlagOn;
    m_.AutoHvSavedA.growLast(2);
    m_.AutoHvSavedV.growLast(2);
    for (int r = 1; r <= 2; ++r) {
        m_.AutoHvSavedA(1, 2, r) = m_.HvUsedA(1, 2, r);
        m_.AutoHvSavedV(1, 2, r) = m_.HvUsedV(1, 2, r);
        m_.HvUsedA(1, 2, r) *= 1.0896;
        m_.HvUsedV(1, 2, r) *= 1.0896;
    }
    ASSERT_TRUE(ProjectWrite(m_, path, prompt_).ok);
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_EQ(m_.HvUsedA(1, 2, 2), 200.0 * 1.0896);
    EXPECT_EQ(m_.HvUsedV(1, 2, 1), 50.0 * 1.0896);
}

// ---------------------------------------------------------------------------------------------
// Failed saves

TEST_F(ProjectWriteTest, FailedWriteReturnsFalseAndLeavesTheOldFileAlone)
{
    MakeNetwork(m_, {1});
    m_.JobKind = kJobProject;

    // A folder that does not exist, and a "folder" that is a regular file.
    ASSERT_TRUE(WriteFileAtomically(dir_ / "plain", "keep me"));
    for (const std::string& target : {pathOf("missing/net.kel"), pathOf("plain/net.kel")}) {
        ScriptedPrompt prompt;
        std::string path = target;
        const auto result = ProjectWrite(m_, path, prompt);
        EXPECT_FALSE(result.ok) << target;
        EXPECT_TRUE(result.caption.empty());
        // A beep, why, then the retry question.
        ASSERT_EQ(prompt.events.size(), 3u);
        EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
        EXPECT_EQ(prompt.events[1].kind, ScriptedPrompt::Kind::Message);
        EXPECT_EQ(prompt.events[1].text, "保存先のフォルダが見つかりません。");
        EXPECT_EQ(prompt.events[2].text, "ファイルの登録ができません。再度登録を試みますか");
    }
    EXPECT_EQ(ReadWholeFile(dir_ / "plain"), "keep me");

    // An existing file that is not replaced (read-only, and the user says No) keeps its content; the
    // page numbering does not count as saved, the caption is not set.
    const fs::path locked = dir_ / "locked.kel";
    ASSERT_TRUE(WriteFileAtomically(locked, "old project"));
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    m_.PageNumberStart = 7;
    m_.InputCaption = "before";
    std::string path = locked.string();
    EXPECT_FALSE(ProjectWrite(m_, path, prompt_).ok);
    EXPECT_EQ(ReadWholeFile(locked), "old project");
    EXPECT_EQ(m_.PageNumberStartStored, 0);
    EXPECT_EQ(m_.InputCaption, "before");
}

// A read-only file is replaced only after the user's Yes; No is the end of the save, without the
// retry question. The superuser is asked too: the permission bits decide.
TEST_F(ProjectWriteTest, ReadOnlyFileIsReplacedOnlyAfterYes)
{
    MakeNetwork(m_, {1});
    m_.JobKind = kJobProject;
    const fs::path target = dir_ / "net.kel";
    // an earlier project (its header alone): a file the save may replace
    RecordWriter header;
    header.num(1.0f).str("全データ").num(int16_t{1}).num(int16_t{1}).num(1.0f).endLine();
    const std::string oldProject = header.bytes();
    for (bool yes : {false, true}) {
        ASSERT_TRUE(WriteFileAtomically(target, oldProject, WriteFileOptions{.replaceReadOnly = true}));
        ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
        ScriptedPrompt prompt;
        prompt.answers = {yes};
        std::string path = target.string();
        EXPECT_EQ(ProjectWrite(m_, path, prompt).ok, yes);
        ASSERT_EQ(prompt.events.size(), 1u) << yes;
        EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Question);
        EXPECT_EQ(prompt.events[0].text, "net.kel は読み取り専用です。上書きしますか？");
        if (yes) {
            EXPECT_NE(fileLines(target.string())[0].find("\"全データ\""), std::string::npos);
            EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0444));
        } else {
            EXPECT_EQ(ReadWholeFile(target), oldProject);
        }
    }
}

// Names up to the file system's limit save; a link to the project file is saved through.
TEST_F(ProjectWriteTest, LongNameAndLinkedFileSave)
{
    MakeNetwork(m_, {1});
    m_.JobKind = kJobProject;
    fs::create_directories(dir_ / "real");
    fs::create_symlink("real/linked.kel", dir_ / "linked.kel");
    for (const std::string& name : {std::string(250, 'n') + ".kel", std::string("linked.kel")}) {
        std::string path = pathOf(name);
        EXPECT_TRUE(ProjectWrite(m_, path, prompt_).ok) << name;
        EXPECT_TRUE(prompt_.events.empty());
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / "linked.kel"));
    EXPECT_NE(fileLines((dir_ / "real" / "linked.kel").string())[0].find("\"全データ\""), std::string::npos);
}

TEST_F(ProjectWriteTest, FailedAutoCalcSaveGivesTheEnteredTableBackAndKeepsTheChoice)
{
    MakeNetwork(m_, {1});
    m_.JobKind = kJobProject;
    m_.AutoCalcSaveResult = 1;
    m_.AutoCalcActive = 1;
    m_.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
    m_.LevelTableRowCount(1, 1) = 3;
    for (int r = 1; r <= 3; ++r) m_.HvPitchH(1, 1, r) = 20.0 + r;
    std::string path = pathOf("missing/net.kel");
    EXPECT_FALSE(ProjectWrite(m_, path, prompt_).ok);
    EXPECT_EQ(m_.HvEntRowCount(1, 1), 2);
    EXPECT_EQ(m_.HvEntH(1, 1, 1), 11.0);
    EXPECT_EQ(m_.AutoCalcMode(1, 1), 2);
    EXPECT_EQ(m_.AutoCalcActive, 1);
}

// A prompt that makes the missing folder when it is asked to try again.
class FolderMakingPrompt : public ScriptedPrompt {
public:
    explicit FolderMakingPrompt(fs::path folder) : folder_(std::move(folder)) {}
    bool askYesNo(const std::string& text, const std::string& title) override
    {
        ScriptedPrompt::askYesNo(text, title);
        fs::create_directories(folder_);
        return true;
    }

private:
    fs::path folder_;
};

TEST_F(ProjectWriteTest, RetryAfterAFailureWritesTheFile)
{
    MakeNetwork(m_, {1});
    m_.JobKind = kJobPondChain;
    FolderMakingPrompt prompt(dir_ / "later");
    std::string path = pathOf("later/pond.dat");
    const auto result = ProjectWrite(m_, path, prompt);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question).size(), 1u);
    EXPECT_EQ(fileLines(path)[0], "1,\"個データ\",1");
}

TEST_F(ProjectWriteTest, EmptyPathDoesNothing)
{
    MakeNetwork(m_, {1});
    m_.ProjectFolder = "kept/";
    m_.ProjectFileTitle = "kept.kel";
    m_.PondStepCount(1, 1) = 5;
    std::string path;
    EXPECT_FALSE(ProjectWrite(m_, path, prompt_).ok);
    EXPECT_EQ(m_.ProjectFolder, "kept/");
    EXPECT_EQ(m_.ProjectFileTitle, "kept.kel");
    EXPECT_EQ(m_.PondStepCount(1, 1), 5);
    EXPECT_TRUE(prompt_.events.empty());
}

// ---------------------------------------------------------------------------------------------
// What a save may replace

// A save never replaces a file of another kind or of the other product mode; it says so and
// leaves the file.
TEST_F(ProjectWriteTest, SaveRefusesAFileOfAnotherKindOrMode)
{
    // The existing file: a first-mode pond file, a first-mode project of two ponds, or no data.
    enum class Held { Pond, Project, Text };
    struct Case {
        const char* name;
        Held held;
        std::vector<int> ponds;  // the saver's network
        int16_t job;
        int16_t mode;
        bool replaced;
    };
    const std::vector<Case> cases = {
        {"pond over pond", Held::Pond, {2}, kJobPondChain, kProductNetwork, true},
        {"project over project", Held::Project, {2}, kJobProject, kProductNetwork, true},
        {"one-pond project over its pond file", Held::Pond, {1}, kJobProject, kProductNetwork, true},
        {"project over a pond file", Held::Pond, {2}, kJobProject, kProductNetwork, false},
        {"pond over a project", Held::Project, {2}, kJobPondChain, kProductNetwork, false},
        {"second mode over a first-mode pond", Held::Pond, {1}, kJobProject, kProductLateral, false},
        {"pond over a text", Held::Text, {2}, kJobPondChain, kProductNetwork, false},
    };
    for (const Case& c : cases) {
        const std::string path = pathOf(std::string(c.held == Held::Project ? "held.kel" : "held.dat"));
        fs::remove(path);
        if (c.held == Held::Text) {
            ASSERT_TRUE(WriteFileAtomically(path, "memo\r\n"));
        } else {
            Model old;
            MakeNetwork(old, {2});
            old.JobKind = c.held == Held::Project ? kJobProject : kJobPondChain;
            std::string p = path;
            ASSERT_TRUE(ProjectWrite(old, p, prompt_).ok) << c.name;
        }
        const auto before = ReadWholeFile(path);

        Model m;
        m.DataFolder = m_.DataFolder;
        MakeNetwork(m, c.ponds, c.mode);
        m.JobKind = c.job;
        m.PondName(1, 1) = "新しい池";
        ScriptedPrompt prompt;
        std::string p = path;
        EXPECT_EQ(ProjectWrite(m, p, prompt).ok, c.replaced) << c.name;
        if (c.replaced) {
            EXPECT_NE(ReadWholeFile(path), before) << c.name;
            EXPECT_TRUE(prompt.events.empty()) << c.name;
        } else {
            EXPECT_EQ(ReadWholeFile(path), before) << c.name;
            EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
                      std::vector<std::string>{fs::path(path).filename().string() +
                                               "は別の種類のファイルのため上書きできません。"})
                << c.name;
        }
    }
}

// A one-stage network of several ponds saved as a project: pond (1, 1) keeps its own file.
TEST_F(ProjectWriteTest, ProjectSaveOfSeveralPondsKeepsTheFirstPondsFile)
{
    MakeNetwork(m_, {3});
    m_.JobKind = kJobProject;
    m_.PondFilePath(1, 1) = pathOf("first.dat");
    std::string path = pathOf("projA.kel");
    ASSERT_TRUE(ProjectWrite(m_, path, prompt_).ok);
    EXPECT_EQ(m_.PondFilePath(1, 1), pathOf("first.dat"));
    EXPECT_EQ(m_.ProjectFileTitle, "projA.kel");
}

}  // namespace
}  // namespace kelvo
