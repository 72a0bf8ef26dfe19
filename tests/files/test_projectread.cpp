// Opening a project file: the refusals and their messages, what a refused read leaves behind (the
// current project exactly as it was), the hydrograph-option question, the preparation after
// reading, and a project saved and read back.
#include "core/files/projectread.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/oldversions.h"
#include "core/files/optionfile.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/model/modelalloc.h"
#include "core/seams/prompt.h"
#include "core/vb/cp932.h"
#include "core/vb/record.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::DifferingTables;
using fixture::OldPondRecord;
using fixture::OldRecordLayout;
using fixture::SinglePondFile;
using fixture::TempFolder;
using Kind = ScriptedPrompt::Kind;

const std::string kM3Tail = "'は､\r\n厳密解法による洪水調節計算データではありません";

std::set<std::string> Without(std::set<std::string> names, const std::set<std::string>& drop)
{
    for (const std::string& n : drop) names.erase(n);
    return names;
}

// The scalars and layout values a refused read must leave as they were, besides the tables.
void ExpectSameProject(const Model& before, const Model& after)
{
    EXPECT_EQ(DifferingTables(before, after), std::set<std::string>{});
    EXPECT_EQ(after.StageCount, before.StageCount);
    EXPECT_EQ(after.MaxPondsPerStage, before.MaxPondsPerStage);
    EXPECT_EQ(after.DeltaT, before.DeltaT);
    EXPECT_EQ(after.AutoHydroCalc, before.AutoHydroCalc);
    EXPECT_EQ(after.ProjectFolder, before.ProjectFolder);
    EXPECT_EQ(after.ProjectFileTitle, before.ProjectFileTitle);
    EXPECT_EQ(after.CurStage, before.CurStage);
    EXPECT_EQ(after.CurPond, before.CurPond);
    EXPECT_EQ(after.GraphHourMax, before.GraphHourMax);
    for (int st = 1; st <= kMaxStages; ++st) {
        EXPECT_EQ(after.PondsPerStage(st), before.PondsPerStage(st));
        for (int j = 1; j <= kMaxPondsPerStage; ++j) {
            EXPECT_EQ(after.PondFilePath(st, j), before.PondFilePath(st, j));
            EXPECT_EQ(after.SlotUsed(st, j), before.SlotUsed(st, j));
        }
    }
}

class ProjectReadTest : public ::testing::Test {
protected:
    void SetUp() override { fixture::PrepareForOpening(m_, folder_); }

    // Writes `bytes` as `name` and reads it into m_.
    ReadOutcome read(const std::string& name, const std::string& bytes)
    {
        path_ = folder_ / name;
        fixture::WriteBytes(path_, bytes);
        return ProjectRead(m_, path_, kReadModeFull, prompt_);
    }
    ReadOutcome readSingle(const OldRecordLayout& s, float deltaT = 10.0f, const std::string& name = "pond.dat")
    {
        return read(name, SinglePondFile(deltaT, OldPondRecord(s)));
    }

    // Makes m_ a filled two-stage project and saves it as `name`; returns the file's bytes.
    std::string savedNetwork(const std::string& name)
    {
        Model saved;
        fixture::FillNetwork(saved, folder_.root());
        saved.DataFolder = m_.DataFolder;
        std::string path = folder_ / name;
        EXPECT_TRUE(ProjectWrite(saved, path, prompt_).ok);
        return ReadWholeFile(path).value_or("");
    }

    // m_ as an open project: the filled network, as the main window holds it.
    void openProject()
    {
        const std::string dataFolder = m_.DataFolder;
        fixture::FillNetwork(m_, folder_.root());
        m_.DataFolder = dataFolder;
        m_.ProjectFolder = folder_.root();
        m_.ProjectFileTitle = "current.kel";
    }

    TempFolder folder_;
    Model m_;
    ScriptedPrompt prompt_;
    std::string path_;
};

// ---- refusals ---------------------------------------------------------------------------------

TEST_F(ProjectReadTest, VersionOfThePondRecord)
{
    struct Case {
        const char* text;
        ReadOutcome outcome;
        int16_t status;
        const char* message;  // nullptr: none; "M3": the read-error message; "damaged": the damaged file's
        bool beep;
    };
    const Case cases[] = {
        {"6.99", ReadOutcome::Read, 0, nullptr, false},
        {"7", ReadOutcome::Unreadable, 2, "上位バージョンのデータは計算できません", true},
        {"0", ReadOutcome::OtherKind, 1, "M3", true},
        {"abc", ReadOutcome::OtherKind, 1, "M3", true},
        // the version lost from a tagged pond file: damaged, as a file cut short is
        {"", ReadOutcome::Unreadable, 2, "damaged", true},
    };
    for (const Case& c : cases) {
        m_.ReadStatus = kReadStatusOk;
        prompt_.events.clear();
        OldRecordLayout s;
        s.versionText = c.text;
        s.emptyVersion = c.text[0] == '\0';
        EXPECT_EQ(readSingle(s), c.outcome) << c.text;
        EXPECT_EQ(m_.ReadStatus, c.status) << c.text;
        const std::vector<std::string> messages = prompt_.texts(Kind::Message);
        if (!c.message) {
            EXPECT_TRUE(messages.empty()) << c.text;
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.text;
            const std::string message = c.message;
            EXPECT_EQ(messages[0], message == "M3"        ? "'" + path_ + kM3Tail
                                   : message == "damaged" ? "'" + path_ + "'は､\r\n" + kReadDamaged
                                                          : message);
        }
        EXPECT_EQ(prompt_.texts(Kind::Beep).size(), c.beep ? 1u : 0u) << c.text;
    }
    EXPECT_EQ(m_.DataVersion(1, 1), 6.99f);
    // An untagged file whose first field is empty (read in the second mode, where a first value of
    // 0 is no refusal) has no version either: it is not routing data.
    m_.ProductMode = kProductLateral;
    prompt_.events.clear();
    EXPECT_EQ(read("early.dat", ",1,2\r\n"), ReadOutcome::Unreadable);
    EXPECT_EQ(m_.ReadStatus, kReadStatusRefused);
    EXPECT_EQ(prompt_.texts(Kind::Message), std::vector<std::string>{"'" + path_ + kM3Tail});
}

TEST_F(ProjectReadTest, ExtensionsOfOtherKindsAreRefusedCaseSensitively)
{
    OldRecordLayout s;
    const std::string single = SinglePondFile(10.0f, OldPondRecord(s));
    for (const char* name : {"list.CSV", "a.rid", "a.fut", "tool.ukn", "tool.usi"}) {
        prompt_.events.clear();
        EXPECT_EQ(read(name, single), ReadOutcome::Unreadable) << name;
        EXPECT_EQ(m_.ReadStatus, 2);
        ASSERT_EQ(prompt_.events.size(), 1u) << "no beep";
        EXPECT_EQ(prompt_.events[0].text, "'" + std::string(name) + "'は\r\n対象データではありません");
    }
    // lower-case csv is judged by its contents
    m_.ReadStatus = kReadStatusOk;
    EXPECT_EQ(read("pond.csv", single), ReadOutcome::Read);
    EXPECT_EQ(m_.ReadStatus, 0);
}

TEST_F(ProjectReadTest, HydrographFileMissingFileAndEmptyPath)
{
    openProject();
    m_.JobKind = kJobPondChain;  // a pond screen: its entries would be cleared before the read
    const Model before = m_;

    path_ = folder_ / "flood.hdg";
    fixture::WriteBytes(path_, "x");
    EXPECT_EQ(ProjectRead(m_, path_, kReadModeFull, prompt_), ReadOutcome::OtherKind);
    EXPECT_EQ(prompt_.texts(Kind::Beep).size(), 1u);
    EXPECT_EQ(prompt_.texts(Kind::Message),
              std::vector<std::string>{"'" + path_ + "'は､\r\n総合計算のための流出ハイドロデータです"});
    EXPECT_EQ(m_.ReadStatus, 1);
    m_.ReadStatus = kReadStatusOk;
    ExpectSameProject(before, m_);
    EXPECT_EQ(path_, folder_ / "flood.hdg");

    prompt_.events.clear();
    std::string missing = folder_ / "none.kel";
    EXPECT_EQ(ProjectRead(m_, missing, kReadModeFull, prompt_), ReadOutcome::OtherKind);
    EXPECT_TRUE(prompt_.texts(Kind::Beep).empty());
    EXPECT_EQ(prompt_.texts(Kind::Message), std::vector<std::string>{"'" + missing + kM3Tail});
    m_.ReadStatus = kReadStatusOk;
    ExpectSameProject(before, m_);

    prompt_.events.clear();
    std::string empty;
    EXPECT_EQ(ProjectRead(m_, empty, kReadModeFull, prompt_), ReadOutcome::OtherKind);
    EXPECT_TRUE(prompt_.events.empty());
    m_.ReadStatus = kReadStatusOk;
    ExpectSameProject(before, m_);
}

TEST_F(ProjectReadTest, RefusalsLeaveTheCurrentProjectAsItWas)
{
    const std::string network = savedNetwork("other.kel");
    RecordWriter zero;
    zero.num(0.0f).str("全データ").num(int16_t{1}).num(int16_t{1}).num(10.0f).endLine();
    OldRecordLayout wrongTag;
    wrongTag.tag = "KE-GEN-X";
    OldRecordLayout newer;
    newer.versionText = "7.5";
    OldRecordLayout tooManyRows;
    tooManyRows.basinRows = 11;
    OldRecordLayout tooManyFacilities;
    tooManyFacilities.kinds = std::vector<int16_t>(11, 1);
    OldRecordLayout tooManyCases;
    tooManyCases.cases = 6;
    OldRecordLayout lateral;
    lateral.pondType = 12;

    struct Case {
        const char* name;
        std::string bytes;
        int16_t jobKind;
        ReadOutcome outcome;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"whole project in the per-pond menu", network, kJobPondData, ReadOutcome::OtherKind,
         "全データファイル'.kel'のデータは読み込めません"},
        {"first number 0", zero.bytes(), kJobProject, ReadOutcome::Unreadable, "厳密解法のデータではありません"},
        {"wrong record tag", SinglePondFile(10.0f, OldPondRecord(wrongTag)), kJobProject, ReadOutcome::OtherKind, "M3"},
        {"newer version", SinglePondFile(10.0f, OldPondRecord(newer)), kJobProject, ReadOutcome::Unreadable,
         "上位バージョンのデータは計算できません"},
        // a pond file of this program holding what it never writes: damaged
        {"basin rows above 10", SinglePondFile(10.0f, OldPondRecord(tooManyRows)), kJobProject, ReadOutcome::OtherKind,
         "damaged"},
        {"facilities above 10", SinglePondFile(10.0f, OldPondRecord(tooManyFacilities)), kJobProject,
         ReadOutcome::OtherKind, "damaged"},
        {"cases above 5", SinglePondFile(10.0f, OldPondRecord(tooManyCases)), kJobProject, ReadOutcome::OtherKind,
         "damaged"},
        {"lateral pond in the first mode", SinglePondFile(10.0f, OldPondRecord(lateral)), kJobProject,
         ReadOutcome::Unreadable, "当初メニューで'Kelvo2'に設定して下さい"},
        {"lateral block in the first mode", SinglePondFile(10.0f, "\"YOKO-K\"\r\n1.01\r\n"), kJobProject,
         ReadOutcome::Unreadable, "基準等の設定､Kelvo1･Kelvo2の切替で\r\n'Kelvo2'に設定して下さい"},
    };
    for (const Case& c : cases) {
        openProject();
        m_.JobKind = c.jobKind;
        m_.ReadStatus = kReadStatusOk;
        prompt_.events.clear();
        const Model before = m_;
        path_ = folder_ / "refused.kel";
        fixture::WriteBytes(path_, c.bytes);
        const std::string pathBefore = path_;
        EXPECT_EQ(ProjectRead(m_, path_, kReadModeFull, prompt_), c.outcome) << c.name;
        EXPECT_EQ(m_.ReadStatus, c.outcome == ReadOutcome::Unreadable ? 2 : 1) << c.name;
        EXPECT_EQ(prompt_.texts(Kind::Beep).size(), 1u) << c.name;
        const std::string expected = c.message == "M3"        ? "'" + pathBefore + kM3Tail
                                     : c.message == "damaged" ? "'" + pathBefore + "'は､\r\n" + kReadDamaged
                                                              : c.message;
        EXPECT_EQ(prompt_.texts(Kind::Message), std::vector<std::string>{expected}) << c.name;
        EXPECT_EQ(path_, pathBefore) << c.name;
        m_.ReadStatus = kReadStatusOk;
        ExpectSameProject(before, m_);
    }
}

TEST_F(ProjectReadTest, ProductModeOfTheRecord)
{
    struct Case {
        float version;
        int16_t type, mode;
        ReadOutcome outcome;
        std::string message;
    };
    const Case cases[] = {
        {3.2f, 1, kProductLateral, ReadOutcome::Unreadable,
         "Kelvo2の設定でKelvo1のデータを読もうとしています\r\n基準等の設定､Kelvo1･Kelvo2の切替で'Kelvo1'に設定して下さい"},
        {6.02f, 1, kProductLateral, ReadOutcome::Unreadable, "当初メニューで'Kelvo1'に設定して下さい"},
        {6.02f, 12, kProductNetwork, ReadOutcome::Unreadable, "当初メニューで'Kelvo2'に設定して下さい"},
        // a type-11 pond counts as a lateral-overflow pond only from 3.5 on
        {3.4f, 11, kProductNetwork, ReadOutcome::Read, ""},
        {3.5f, 11, kProductNetwork, ReadOutcome::Unreadable, "当初メニューで'Kelvo2'に設定して下さい"},
    };
    for (const Case& c : cases) {
        m_.ProductMode = c.mode;
        prompt_.events.clear();
        OldRecordLayout s;
        s.version = c.version;
        s.pondType = c.type;
        EXPECT_EQ(readSingle(s), c.outcome) << c.version << " " << c.type;
        const std::vector<std::string> messages = prompt_.texts(Kind::Message);
        EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

// A project cut short is refused as damaged once its first line named it a project of this program
// (a cut before the name "全データ" leaves a file of no known kind); the model stays as it was.
TEST_F(ProjectReadTest, TruncatedFilesAreReadErrorsAndChangeNothing)
{
    const std::string network = savedNetwork("whole.kel");
    ASSERT_GT(network.size(), 400u);
    const std::size_t tagEnd = network.find('"', network.find('"') + 1) + 1;  // after "全データ"
    openProject();
    const Model before = m_;
    // Every cut short of the last line's values (a cut right after its last comma would leave an
    // empty value, which reads as 0 as every empty field does), and the file cut in half.
    std::vector<std::size_t> cuts = {network.size() / 2};
    for (std::size_t cut = 1; cut + 16 < network.size(); cut += network.size() / 31) cuts.push_back(cut);
    for (const std::size_t cut : cuts) {
        prompt_.events.clear();
        ASSERT_EQ(read("cut.kel", network.substr(0, cut)), ReadOutcome::OtherKind) << "cut at " << cut;
        const std::string tail = cut >= tagEnd ? "'は､\r\n" + kReadDamaged : kM3Tail;
        EXPECT_EQ(prompt_.texts(Kind::Message), std::vector<std::string>{"'" + path_ + tail}) << cut;
        m_.ReadStatus = kReadStatusOk;
        ExpectSameProject(before, m_);
    }
}

TEST_F(ProjectReadTest, DamagedValuesAreReadOrRefusedNeverHalfRead)
{
    const std::string network = savedNetwork("whole.kel");
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = network.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(network.substr(start, end - start));
    openProject();
    const Model before = m_;
    // Every eleventh line replaced by a value far out of range, negative, or beyond every type.
    for (std::size_t i = 0; i < lines.size(); i += 11) {
        for (const char* damage : {"99999", "-3", "1E+30"}) {
            std::string bytes;
            for (std::size_t k = 0; k < lines.size(); ++k) bytes += (k == i ? std::string(damage) : lines[k]) + "\r\n";
            const ReadOutcome outcome = read("damaged.kel", bytes);
            if (outcome == ReadOutcome::Read) {
                openProject();
                continue;
            }
            EXPECT_NE(outcome, ReadOutcome::Declined) << "line " << i + 1 << " " << damage;
            m_.ReadStatus = kReadStatusOk;
            ExpectSameProject(before, m_);
        }
    }
}

TEST_F(ProjectReadTest, ANumberBeyondItsValuesTypeIsRefusedAsDamagedNamingItsLine)
{
    const std::string network = savedNetwork("whole.kel");
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = network.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(network.substr(start, end - start));
    openProject();
    const Model before = m_;
    // each line of one unquoted value in turn set to a number no single holds: the values after it
    // stay where they were, so a refusal for a number beyond its type is for this one
    int named = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i].find_first_of(",\"") != std::string::npos) continue;
        std::string bytes;
        for (std::size_t k = 0; k < lines.size(); ++k) bytes += (k == i ? std::string("1E+308") : lines[k]) + "\r\n";
        prompt_.events.clear();
        const ReadOutcome outcome = read("beyond.kel", bytes);
        if (outcome == ReadOutcome::Read) {
            openProject();
            continue;
        }
        const std::vector<std::string> said = prompt_.texts(Kind::Message);
        ASSERT_EQ(said.size(), 1u) << "line " << i + 1;
        if (said[0].find("行目の") == std::string::npos) continue;
        ++named;
        EXPECT_EQ(said[0], "'" + path_ + "'は､\r\n" + kReadDamagedFirst + "（" + std::to_string(i + 1) +
                               "行目の1番目の値）\r\n" + kReadDamagedSecond);
        m_.ReadStatus = kReadStatusOk;
        ExpectSameProject(before, m_);
    }
    EXPECT_GT(named, 0);
}

TEST_F(ProjectReadTest, HydrographOptionQuestion)
{
    const std::string network = savedNetwork("asked.kel");  // saved with "有"
    openProject();
    m_.AutoHydroCalc = kHydroByHand;
    const Model before = m_;
    const std::string question =
        "ﾊｲﾄﾞﾛ自動計算が有のデータで､計算ｵﾌﾟｼｮﾝが無になっています｡\r計算ｵﾌﾟｼｮﾝを有に変更しますか｡";

    // No: nothing is read, the settings file is not written, the caller keeps its path.
    prompt_.answers = {false};
    EXPECT_EQ(read("asked.kel", network), ReadOutcome::Declined);
    ASSERT_EQ(prompt_.events.size(), 2u);
    EXPECT_EQ(prompt_.events[0].kind, Kind::Beep);
    EXPECT_EQ(prompt_.events[1].kind, Kind::Question);
    EXPECT_EQ(prompt_.events[1].text, question);
    EXPECT_EQ(path_, folder_ / "asked.kel");
    EXPECT_FALSE(ReadWholeFile(OptionFilePath(m_)).has_value());
    ExpectSameProject(before, m_);
    EXPECT_EQ(m_.ReadStatus, 0);

    // Yes: the project's option is adopted and written to the settings file after the read.
    prompt_.events.clear();
    prompt_.answers = {true};
    m_.HqPitchCode = 3;
    EXPECT_EQ(read("asked.kel", network), ReadOutcome::Read);
    EXPECT_EQ(m_.AutoHydroCalc, 1);
    EXPECT_EQ(m_.ProjectAutoHydroCalc, 1);
    const std::optional<std::string> option = ReadWholeFile(OptionFilePath(m_));
    ASSERT_TRUE(option.has_value());
    RecordReader r(*option);
    int fields[7] = {};
    for (int& f : fields) f = r.numI();
    EXPECT_EQ(fields[5], 1) << "field 6: AutoHydroCalc";
    EXPECT_EQ(fields[6], 3) << "field 7: HqPitchCode";

    // A file whose extension is not kel or kem is never asked about (a one-stage project: with two
    // stages the option decides whether stage 1 has records).
    Model one;
    fixture::FillNetwork(one, folder_.root());
    one.DataFolder = m_.DataFolder;
    one.StageCount = 1.0f;
    std::string onePath = folder_ / "one.dat";
    ASSERT_TRUE(ProjectWrite(one, onePath, prompt_).ok);
    prompt_.events.clear();
    m_.AutoHydroCalc = kHydroByHand;
    EXPECT_EQ(read("one.dat", ReadWholeFile(onePath).value_or("")), ReadOutcome::Read);
    EXPECT_TRUE(prompt_.texts(Kind::Question).empty());
    EXPECT_EQ(m_.AutoHydroCalc, 2);
}

TEST_F(ProjectReadTest, TableRoutingWithTheGuidelineIsWarnedAbout)
{
    m_.RoutingOption = kRoutingTable;
    OldRecordLayout s;
    s.guideline = 2;
    EXPECT_EQ(readSingle(s), ReadOutcome::Read);
    EXPECT_TRUE(prompt_.texts(Kind::Beep).empty());
    EXPECT_EQ(prompt_.texts(Kind::Message),
              std::vector<std::string>{"[水位-放流量-貯留量テーブルの作成有無][する(従来)]には対応していません\r\n"
                                       "[メニュー][基準等の設定][基本設定]で\r\n"
                                       "[水位-放流量-貯留量テーブルの作成有無][しない]に設定して下さい"});
}

// ---- a pond read into an open project -----------------------------------------------------------

TEST_F(ProjectReadTest, PondScreenReadsIntoTheCurrentPondOnly)
{
    openProject();
    m_.JobKind = kJobPondChain;
    m_.CurStage = 2;
    m_.CurPond = 1;
    m_.BasinRowArea(2, 1, 3) = 99.0;  // row 3 of the pond: not in the file, cleared before reading
    const Model before = m_;
    OldRecordLayout s;
    s.name = "読んだ池";
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    EXPECT_EQ(m_.PondName(2, 1), "読んだ池");
    EXPECT_EQ(m_.BasinRowArea(2, 1, 3), 0.0);
    EXPECT_EQ(m_.PondName(1, 1), before.PondName(1, 1));
    EXPECT_EQ(m_.StageCount, 2.0f);
    EXPECT_EQ(m_.DeltaT, before.DeltaT) << "a pond file does not change the project's pitch";
    EXPECT_EQ(m_.InputCaption, "厳密解法データ入力【" + s.typeName + "】 pond.dat");
    EXPECT_EQ(m_.CurStage, 2);
    EXPECT_EQ(m_.CurPond, 1);
}

// A pond read keeps at least the step count of the routing cut-off at the pitch its project is
// calculated at, whatever count its file kept (a save derives it for the pond then current alone,
// and at that save's pitch); a longer count read stays.
TEST_F(ProjectReadTest, APondReadKeepsAtLeastTheStepCountOfTheCutoff)
{
    struct Case {
        const char* what;
        int32_t stored, expected;
    };
    // the open project at 1 min, the record's cut-off code 1, 12 h of rain taken as 24 h:
    // Int(5 x 1 x 24 x 60 / 1) + 1
    const Case cases[] = {
        {"the count of the pond's last run", 1451, 7201},
        {"the count of a save at 10 min", 721, 7201},
        {"a longer count", 9000, 9000},
    };
    for (const Case& c : cases) {
        m_ = Model{};
        fixture::PrepareForOpening(m_, folder_);
        openProject();
        m_.JobKind = kJobPondChain;
        m_.CurStage = 2;
        m_.CurPond = 1;
        OldRecordLayout s;
        s.steps = c.stored;
        s.settings[21] = 1;  // field 22: the cut-off code
        ASSERT_EQ(readSingle(s), ReadOutcome::Read) << c.what;
        EXPECT_EQ(m_.PondStepCount(2, 1), c.expected) << c.what;
    }
}

TEST_F(ProjectReadTest, EnteredLevelTablesLongerThan100Rows)
{
    OldRecordLayout s;
    s.levelRows = 150;
    s.usedRows = 120;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    EXPECT_EQ(m_.HvEntRowCount(1, 1), 150);
    EXPECT_GE(m_.HvEntH.ubound(3), 150);
    EXPECT_EQ(m_.HvEntH(1, 1, 150), 160.0);
    EXPECT_EQ(m_.HvEntV(1, 1, 150), 7500.0);
    EXPECT_EQ(m_.HvUsedA(1, 1, 120), 10800.0);
}

// ---- preparation after reading --------------------------------------------------------------------

TEST_F(ProjectReadTest, RecordedRainfallAtTheCalculationStep)
{
    struct Case {
        const char* name;
        float pitch, deltaT;
        std::vector<double> rows;
        std::vector<int16_t> mie;  // settings fields 2 (MieFlowFormula) and 7 (MieRainPattern)
        float kouu;
        std::vector<double> steps;
        int16_t entries;
    };
    std::vector<double> long120(120, 0.0);
    for (int i = 0; i < 100; ++i) long120[static_cast<std::size_t>(i)] = 0.5;
    const std::vector<Case> cases = {
        {"spread 60 min over 10-min steps", 60.0f, 10.0f, {6.0, 12.0}, {0, 0}, 0.0f,
         {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 0.0}, 2},
        {"sum 10-min rows into 30-min steps", 10.0f, 30.0f, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}, {0, 0}, 0.0f,
         {6.0, 15.0, 7.0, 0.0}, 7},
        {"trailing dry rows dropped", 10.0f, 10.0f, long120, {0, 0}, 0.0f, {0.5, 0.5}, 100},
        {"pattern factor 0 taken as 1", 10.0f, 10.0f, {2.0, 4.0}, {1, 1}, 0.0f, {2.0, 4.0, 0.0}, 2},
        {"pattern factor 1.5", 10.0f, 10.0f, {2.0, 4.0}, {1, 1}, 1.5f, {3.0, 6.0, 0.0}, 2},
    };
    for (const Case& c : cases) {
        OldRecordLayout s;
        s.hyetoStored = 5;
        s.recValues = c.rows;
        s.jisekiPitch = c.pitch;
        s.kouu = c.kouu;
        s.settings[1] = c.mie[0];
        s.settings[6] = c.mie[1];
        ASSERT_EQ(readSingle(s, c.deltaT), ReadOutcome::Read) << c.name;
        EXPECT_EQ(m_.RecRainEntryCount(1, 1), c.entries) << c.name;
        for (std::size_t k = 0; k < c.steps.size(); ++k)
            EXPECT_DOUBLE_EQ(m_.RainSeries(1, 1, static_cast<int>(k) + 1), c.steps[k]) << c.name << " step " << k + 1;
        EXPECT_EQ(m_.RainPitch(1, 1), c.deltaT) << c.name;
        if (c.mie[1] == 1) {
            EXPECT_EQ(m_.KouuBairitsu, c.kouu == 0.0f ? 1.0f : c.kouu) << c.name;
        }
    }
}

TEST_F(ProjectReadTest, RecordedRainfallRowsStepsAndLabels)
{
    OldRecordLayout s;
    s.hyetoStored = 5;
    s.recValues = {1.0, 2.0, 3.0};
    s.jisekiPitch = 10.0f;
    s.arrival = 20.0f;
    s.steps = 4;
    ASSERT_EQ(readSingle(s, 10.0f), ReadOutcome::Read);
    // PondStepCount raised to (3 x 10 + 20) / 10 + 1 = 6; the labels cover 2 more steps
    EXPECT_EQ(m_.PondStepCount(1, 1), 6);
    EXPECT_EQ(m_.StepDateTime.ubound(3), 8);
    EXPECT_EQ(m_.RecRainDates(1, 1, 1), "2004.02.28");  // cut to 10 characters
    EXPECT_EQ(m_.RecRainTimes(1, 1, 1), "23:50");       // cut to 5
    EXPECT_EQ(m_.StepDateTime(1, 1, 1), "2004.02.28 23:50");
    EXPECT_EQ(m_.StepDateTime(1, 1, 2), "2004.02.29 00:00");
    EXPECT_EQ(m_.StepDateTime(1, 1, 8), "2004.02.29 01:00");
}

TEST(ProjectReadLabels, StepLabelsCarryOverDaysMonthsAndSeconds)
{
    struct Case {
        const char* date;
        const char* time;
        float deltaT;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"2004.02.28", "23:50", 10.0f, {"2004.02.28 23:50", "2004.02.29 00:00", "2004.02.29 00:10"}},
        {"2003.02.28", "23:50", 10.0f, {"2003.02.28 23:50", "2003.03.01 00:00"}},
        {"2004.12.31", "23:30", 30.0f, {"2004.12.31 23:30", "2005.01.01 00:00"}},
        {"2004.05.06", "09:00", 0.5f, {"2004.05.06 09:00:00", "2004.05.06 09:00:30", "2004.05.06 09:01:00"}},
        {"2004.05.06", "09:00", 0.1f, {"2004.05.06 09:00:00", "2004.05.06 09:00:06"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecRainStepLabels(c.date, c.time, c.deltaT, static_cast<int>(c.labels.size())), c.labels)
            << c.date << " " << c.time << " " << c.deltaT;
}

TEST_F(ProjectReadTest, RoutingCopyOfTheOutlets)
{
    struct Case {
        std::vector<int16_t> kinds;
        float bl;
        int16_t autoCalc;
    };
    const Case cases[] = {{{1, 2, 5}, 0.4f, 0}, {{1, 2, 5}, 0.0f, 2}, {{2}, 0.0f, 2}, {{4}, 0.0f, 0}};
    for (const Case& c : cases) {
        OldRecordLayout s;
        s.kinds = c.kinds;
        s.bl = c.bl;
        ASSERT_EQ(readSingle(s), ReadOutcome::Read);
        const int n = static_cast<int>(c.kinds.size());
        for (int e = 1; e <= n; ++e) {
            EXPECT_EQ(m_.OutletEntryLevel(1, 1, e), 10.0 + e);
            EXPECT_EQ(m_.OutletRtShape(1, 1, e, 1), c.kinds[static_cast<std::size_t>(e - 1)]);
            EXPECT_EQ(m_.OutletNameSorted(1, 1, e, 1), "施設" + std::to_string(e));
        }
        // the spillway follows the facilities
        EXPECT_EQ(m_.OutletEntryLevel(1, 1, n + 1), 21.0);
        EXPECT_EQ(m_.OutletRtShape(1, 1, n + 1, 1), 8);
        EXPECT_EQ(m_.OutletRtAddHead(1, 1, n + 1, 1), 2);
        EXPECT_EQ(m_.AutoCalcMode(1, 1), c.autoCalc);
        for (int i = 1; c.autoCalc == 2 && i <= 4; ++i) {
            EXPECT_EQ(m_.AutoCalcOption(1, 1, i), i == 1 ? 1 : 0);
        }
    }
}

TEST_F(ProjectReadTest, ExtraLevelRows)
{
    struct Case {
        int16_t inputMode, recalcAt;
        float pitch;
        int16_t rows;
    };
    // used rows at 10.5 and 11.0; two infiltration facilities (kinds 5 and 9): 2 x 2 = 4
    const Case cases[] = {{1, 2, 0.25f, 6}, {2, 2, 0.25f, 4}, {1, 1, 0.25f, 4}, {1, 2, 0.0f, 7}};
    for (const Case& c : cases) {
        m_.StageCount = 1;
        m_.MaxPondsPerStage = 1;
        OldRecordLayout s;
        s.kinds = {5, 9, 1};
        s.hvInputMode = c.inputMode;
        s.sedimentRecalcAt = c.recalcAt;
        s.hvRecalcPitch = c.pitch;
        // the same pond read again: a zero pitch keeps the rows the previous read gave
        m_.JobKind = c.pitch == 0.0f ? kJobPondChain : kJobProject;
        if (c.pitch == 0.0f) m_.HvExtraRows(1, 1) = 7;
        ASSERT_EQ(readSingle(s), ReadOutcome::Read);
        EXPECT_EQ(m_.HvExtraRows(1, 1), c.rows) << c.inputMode << " " << c.recalcAt << " " << c.pitch;
        EXPECT_EQ(m_.HvUsedRowCountBase(1, 1), 2);
    }
}

TEST_F(ProjectReadTest, EnteredRiverLevelsWithAndWithoutTheirPitch)
{
    struct Case {
        const char* line;
        float pitch;
    };
    for (const Case& c : {Case{"5", 10.0f}, Case{"5,30", 30.0f}}) {
        OldRecordLayout s;
        s.riverConditions = 1;
        s.riverBlock = std::string("1\n2,1\n") + c.line + "\n7.5\n7.75\n8\n8.25\n8.5\n";
        ASSERT_EQ(readSingle(s, 10.0f), ReadOutcome::Read) << c.line;
        EXPECT_EQ(m_.RiverLevelCount(1, 1), 5.0f);
        EXPECT_EQ(m_.RiverLevelPitch(1, 1), c.pitch) << c.line;
        EXPECT_EQ(m_.RiverLevels.ubound(3), 14400);
        EXPECT_EQ(m_.RiverLevels(1, 1, 5), 8.5);
        EXPECT_EQ(m_.RiverLevelAtStep(1, 1, 1), 7.5) << c.line;
        EXPECT_GT(m_.RiverLevelSteps(1, 1), 0.0f) << c.line;
    }
}

TEST_F(ProjectReadTest, MultiCaseNetworkAndSeriesSizes)
{
    savedNetwork("multi.kel");
    std::string path = folder_ / "multi.kel";
    ASSERT_EQ(ProjectRead(m_, path, kReadModeFull, prompt_), ReadOutcome::Read);
    EXPECT_EQ(m_.MultiCaseNetwork, 1);  // two stages, ponds of two cases
    EXPECT_GE(m_.UpstreamLagged.ubound(3), 7201);
    EXPECT_GE(m_.HydroFlows.ubound(3), 7201);
    EXPECT_GE(m_.UpstreamInflowSum.ubound(2), 7201);

    OldRecordLayout s;
    s.cases = 2;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    EXPECT_EQ(m_.MultiCaseNetwork, 2);  // one stage
}

TEST_F(ProjectReadTest, FirstStageGivenAsHydrographFiles)
{
    Model saved;
    fixture::FillNetwork(saved, folder_.root());
    saved.DataFolder = m_.DataFolder;
    saved.AutoHydroCalc = kHydroByHand;
    // the entries of a hydrograph stage keep outlet data from earlier in memory: the save must
    // still read back (their hydrograph flags are written for no facilities, as the reader sees them)
    ASSERT_GT(saved.OutletFacilityCount(1, 1), 0);
    std::string path = folder_ / "hydro.kem";
    ASSERT_TRUE(ProjectWrite(saved, path, prompt_).ok);
    for (int j = 1; j <= 2; ++j) {
        RecordWriter w;
        w.str("洪水" + std::to_string(j)).num(int32_t{3}).num(1.0f).endLine();
        for (int k = 1; k <= 3; ++k) w.num(0.5 * k * j).endLine();
        fixture::WriteBytes(folder_ / ("pond1" + std::to_string(j) + ".hdg"), w.bytes());
    }
    m_.AutoHydroCalc = kHydroByHand;
    ASSERT_EQ(ProjectRead(m_, path, kReadModeFull, prompt_), ReadOutcome::Read);
    EXPECT_EQ(m_.CurStage, 2);
    EXPECT_EQ(m_.CurPond, 1);
    EXPECT_EQ(m_.DataVersion(1, 1), 0.0f) << "no records for stage 1";
    EXPECT_EQ(m_.PondName(2, 1), saved.PondName(2, 1));
    EXPECT_EQ(m_.HydroFloodName(1, 2), "洪水2");
    EXPECT_EQ(m_.HydroCount(1, 2), 3);
    EXPECT_EQ(m_.HydroFlows(1, 2, 3), 3.0);
    EXPECT_EQ(m_.UpstreamLagged(1, 1, 2), 1.0);
}

TEST_F(ProjectReadTest, PageNumberingOfZeroBecomesOne)
{
    Model saved;
    fixture::FillNetwork(saved, folder_.root());
    saved.DataFolder = m_.DataFolder;
    saved.PageNumberStart = saved.PageNumberFromPage = saved.PageNumberStyle = saved.PageNumberPosition = 0;
    std::string path = folder_ / "pages.kel";
    ASSERT_TRUE(ProjectWrite(saved, path, prompt_).ok);
    ASSERT_EQ(ProjectRead(m_, path, kReadModeFull, prompt_), ReadOutcome::Read);
    EXPECT_EQ(m_.PageNumberStart, 1);
    EXPECT_EQ(m_.PageNumberFromPage, 1);
    EXPECT_EQ(m_.PageNumberStyle, 1);
    EXPECT_EQ(m_.PageNumberPosition, 1);
}

// ---- the earlier lateral-overflow record ----------------------------------------------------------

// An earlier lateral-overflow record of version 1.01 with a flow series, after its tag.
std::string LateralImportRecord()
{
    RecordWriter w;
    w.str("YOKO-K").endLine();
    w.num(1.01f).endLine();
    w.str("旧調節池").str("旧事業所").endLine();
    w.num(int32_t{40}).num(int16_t{50}).num(int16_t{20}).num(int16_t{2});
    w.num(int16_t{3}).num(int16_t{0}).num(int32_t{12}).num(int32_t{12}).endLine();
    w.num(int16_t{1}).endLine();
    w.num(int16_t{2}).num(1.75).num(0.8f).num(30.0f).num(10.0f).num(15.5f).num(9.5).endLine();
    w.num(int16_t{2}).endLine();
    w.str("旧洪水").num(int16_t{8}).num(int16_t{0}).endLine();
    for (int i = 1; i <= 40; ++i) w.num(0.25 * i).endLine();
    w.num(int16_t{3}).num(int16_t{1}).num(int16_t{2}).num(0.5f).endLine();
    for (int r = 1; r <= 3; ++r) w.num(10.0 + r).num(100.0 * r).num(0.0).endLine();
    w.num(int16_t{2}).num(int16_t{2}).num(0.0).num(0.0).num(0.0).num(0.0).endLine();
    for (int r = 1; r <= 2; ++r) w.num(10.0 + r).num(150.0 * r).num(0.0).endLine();
    w.num(int16_t{1});
    for (int k = 0; k < 2; ++k) w.num(0.5);
    for (int k = 0; k < 2; ++k) w.num(0.6f);
    for (int k = 0; k < 12; ++k) w.num(0.0);
    w.endLine();
    for (int r = 1; r <= 2; ++r) {
        w.num(int16_t{1}).str("宅地");
        for (int k = 0; k < 10; ++k) w.num(0.0);
        w.num(0.0f).num(0.0f).num(0.0f).num(0.0).num(0.0).endLine();
    }
    w.num(12.0f).endLine();
    w.num(int16_t{2}).num(int16_t{7}).num(int16_t{1}).num(40.0f).num(0.0f).num(11.5f).num(int16_t{1}).endLine();
    w.num(1.0f).num(1.1f).num(0.0f).num(0.0f).num(0.0f).num(0.0f).num(0.0f).endLine();
    w.num(int16_t{2}).num(3.0f).num(1.0f).num(2.0f).num(1.0f).num(2.0f);
    w.num(0.0f).num(0.0f).num(0.0f).num(0.0f).endLine();
    for (int k = 0; k < 5; ++k) w.num(0.0f);
    for (int k = 0; k < 5; ++k) w.str("");
    w.endLine();
    w.num(1.0f).num(2.0f).num(3.0f).num(2.0f).num(0.0f).num(0.0f).endLine();
    float b = 5.0f;
    for (const char* n : {"下流端", "上流端"}) {
        w.str(n).num(20.0).num(1500.0f).num(0.03f).num(int16_t{1}).num(b).num(1.5f).num(2.0f).num(2.2f);
        w.num(0.0f).num(0.0f).num(0.0f).num(0.0f).num(1500.0f).num(0.0f).num(0.0f).num(0.0f).endLine();
        b += 1.0f;
    }
    w.num(2.0f).num(0.0).num(13.75).endLine();
    for (int j = 1; j <= 3; ++j) w.num(9.0f + static_cast<float>(j)).num(5.0 * j).endLine();
    return w.bytes();
}

TEST_F(ProjectReadTest, EarlierLateralRecordGetsTheExtensionDat)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* after;
    };
    const Case cases[] = {{"", "pond.k2d", "pond.dat"}, {"old.v2/", "Pond.K2D", "Pond.dat"}, {"x/", "pond", "pond.dat"}};
    for (const Case& c : cases) {
        Model m;
        fixture::PrepareForOpening(m, folder_);
        m.ProductMode = kProductLateral;
        std::filesystem::create_directories(folder_ / c.folder);
        std::string path = folder_ / (std::string(c.folder) + c.name);
        fixture::WriteBytes(path, LateralImportRecord());
        ASSERT_EQ(ProjectRead(m, path, kReadModeFull, prompt_), ReadOutcome::Read) << c.name;
        EXPECT_EQ(path, folder_ / (std::string(c.folder) + c.after));
        EXPECT_EQ(m.FileTag, "YOKO-K");
        EXPECT_EQ(m.PondName(1, 1), "旧調節池");
        EXPECT_EQ(m.PrintPitch, m.DeltaT);
        EXPECT_EQ(m.PondFilePath(1, 1), folder_ / (std::string(c.folder) + c.name)) << "the file read";
    }
}

// ---- saved and read back ----------------------------------------------------------------------------

TEST_F(ProjectReadTest, NetworkSavedAndReadBack)
{
    Model saved;
    fixture::FillNetwork(saved, folder_.root());
    saved.DataFolder = m_.DataFolder;
    std::string path = folder_ / "round.kel";
    ASSERT_TRUE(ProjectWrite(saved, path, prompt_).ok);
    const std::string bytes = ReadWholeFile(path).value_or("");

    ASSERT_EQ(ProjectRead(m_, path, kReadModeFull, prompt_), ReadOutcome::Read);
    EXPECT_TRUE(prompt_.events.empty());
    EXPECT_EQ(path, folder_ / "round.kel");
    EXPECT_EQ(Without(DifferingTables(saved, m_), fixture::TablesDerivedByRead()), std::set<std::string>{});
    for (int st = 1; st <= kMaxStages; ++st) {
        EXPECT_EQ(m_.PondsPerStage(st), saved.PondsPerStage(st));
        for (int j = 1; j <= kMaxPondsPerStage; ++j) {
            EXPECT_EQ(m_.SlotUsed(st, j), saved.SlotUsed(st, j));
            EXPECT_EQ(m_.SlotPond(st, j), saved.SlotPond(st, j));
            EXPECT_EQ(m_.PondSlot(st, j), saved.PondSlot(st, j));
            EXPECT_EQ(m_.PondFilePath(st, j), saved.PondFilePath(st, j));
            EXPECT_EQ(m_.HydroFloodName(st, j), saved.HydroFloodName(st, j));
            EXPECT_EQ(m_.PondLinkTime(st, j), saved.PondLinkTime(st, j));
            EXPECT_EQ(m_.PondFacilityClass(st, j), saved.PondFacilityClass(st, j));
        }
    }
    EXPECT_EQ(m_.StageCount, 2.0f);
    EXPECT_EQ(m_.MaxPondsPerStage, 2);
    EXPECT_EQ(m_.PatternPlaceName, "地点\"B\"");
    EXPECT_EQ(m_.KouuBairitsu, 1.5f);
    EXPECT_EQ(m_.CurStage, 1);
    EXPECT_EQ(m_.CurPond, 1);

    // What the reader derived: the routing copy, the recorded rainfall at DeltaT 1 min (10-min
    // rows spread over 10 steps, x 1.5), the river's step rainfall and the entered river levels.
    EXPECT_EQ(m_.OutletRtShape(1, 2, 4, 2), 8);   // three facilities, then the spillway
    EXPECT_EQ(m_.OutletRtShape(2, 1, 11, 2), 8);  // ten facilities, then the spillway
    EXPECT_EQ(m_.OutletEntryLevel(1, 1, 4), saved.OutletSill(1, 1, 11));
    EXPECT_DOUBLE_EQ(m_.RainSeries(1, 1, 21), 1.5 * 12.25 / 10);
    EXPECT_EQ(m_.StepDateTime(1, 1, 11), "2004.02.29 00:00");
    EXPECT_DOUBLE_EQ(m_.RiverStepRain(2, 1, 11), 0.5);
    EXPECT_EQ(m_.RiverLevelAtStep(1, 2, 31), saved.RiverLevels(1, 2, 2));

    EXPECT_EQ(m_.HydroFileFacilityOut(2, 1, 11), 1) << "ten facilities: the spillway's flag";

    // Saving the read model gives the same file.
    std::string again = folder_ / "again.kel";
    ASSERT_TRUE(ProjectWrite(m_, again, prompt_).ok);
    EXPECT_EQ(ReadWholeFile(again).value_or(""), bytes);

    // A model whose settings left the river tables unsized sizes them at the first pond with river
    // data and keeps what every river pond read.
    Model unsized;
    fixture::PrepareForOpening(unsized, folder_);
    unsized.RiverConditions = kRiverConditionsOff;
    ASSERT_EQ(ProjectRead(unsized, path, kReadModeFull, prompt_), ReadOutcome::Read);
    const std::set<std::string> channelCore = {"ChannelSectionCount", "ChannelSectionName", "ChannelSectionDistance"};
    EXPECT_EQ(Without(Without(DifferingTables(saved, unsized), fixture::TablesDerivedByRead()), channelCore),
              std::set<std::string>{});
    EXPECT_EQ(unsized.RiverBasinArea(2, 1, 2), 301.0);
    EXPECT_EQ(unsized.RiverFormulaA1(2, 1), 4000.5);
    EXPECT_EQ(unsized.ChannelSectionX(2, 1, 1, 1, 4), 12.5f);
    EXPECT_EQ(unsized.RiverLevels(1, 2, 5), 9.75);
}

TEST_F(ProjectReadTest, LateralProjectSavedAndReadBack)
{
    Model saved;
    fixture::FillLateralProject(saved, folder_.root());
    saved.DataFolder = m_.DataFolder;
    std::string path = folder_ / "lateral.dat";
    ASSERT_TRUE(ProjectWrite(saved, path, prompt_).ok);
    const std::string bytes = ReadWholeFile(path).value_or("");

    m_.ProductMode = kProductLateral;
    m_.RiverConditions = kRiverConditionsOff;  // as the project was allocated: the river tables stay unsized
    ASSERT_EQ(ProjectRead(m_, path, kReadModeFull, prompt_), ReadOutcome::Read);
    EXPECT_EQ(path, folder_ / "lateral.dat");
    EXPECT_EQ(Without(DifferingTables(saved, m_), fixture::TablesDerivedByRead()), std::set<std::string>{});
    EXPECT_EQ(m_.PondSide, 2);
    EXPECT_EQ(m_.CalcSectionName(1, 1, 1, 2), "越流堰上流端");

    // (a one-stage project stores its own path: saved again under the same name)
    ASSERT_TRUE(ProjectWrite(m_, path, prompt_).ok);
    EXPECT_EQ(ReadWholeFile(path).value_or(""), bytes);
}

}  // namespace
}  // namespace kelvo
