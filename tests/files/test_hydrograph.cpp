// Hydrograph export of a routed pond (case choice, facility flags, sums, flow count, file), the
// choice of the best case, and the hand-entered hydrograph file (round trip, other pitch, refusals).
#include "core/files/hydrograph.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/model/modelalloc.h"
#include "core/vb/cp932.h"
#include "core/vb/record.h"
#include "tests/tools/recordsweep.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

class Hydrograph : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("kelvo-hydro-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // One routed pond (1, 1) of a one-stage network: n facilities, `cases` cases, `steps` steps of
    // 10 minutes, no automatic calculation, every result table sized and cleared.
    void RoutedPond(int n, int cases, int steps, int kind = 1)
    {
        m_.StageCount = 1;
        m_.MaxPondsPerStage = 1;
        ModelAlloc(m_);
        m_.PondsPerStage(1) = 1;
        m_.CurStage = 1;
        m_.CurPond = 1;
        m_.PondKind(1, 1) = static_cast<int16_t>(kind);
        m_.PondType(1, 1) = kPondTypeRegulatingStorage;
        m_.AutoCalcMode(1, 1) = kAutoCalcNone;
        m_.PeakCutMethod(1, 1) = kPeakCutGeneral;
        m_.OutletFacilityCount(1, 1) = static_cast<int16_t>(kind == 1 ? n : 0);
        m_.TankOutletCount(1, 1, 1) = static_cast<int16_t>(kind == 2 ? n : 0);
        m_.SectionCaseCount(1, 1) = static_cast<int16_t>(kind == 1 ? cases : 1);
        m_.TankCaseCount(1, 1) = static_cast<int16_t>(kind == 2 ? cases : 0);
        m_.PondStepCount(1, 1) = steps;
        m_.RoutingResultStep = 10;
        m_.DeltaT = 10;
        m_.RoundFactor4 = 10000;
        m_.CaseSelectOrder2 = kCriterionQoMax;
        m_.CaseSelectOrder3 = kCriterionHMin;
        m_.CaseSelectOrder4 = kCriterionEmptyMin;
        m_.RoutingResultTable.redim({n + 5, steps, std::max(cases, 1)});
        m_.PondInflowSeries.growLast(steps);
        m_.CaseQoMax.growLast(5);
        m_.CaseHMax.growLast(5);
        m_.HydroFloodName(1, 1) = "洪水A";
        m_.DataFileName = (dir_ / "Pond.Dat").string();
    }

    std::string FileText(const fs::path& path)
    {
        auto bytes = ReadWholeFile(path);
        return bytes ? Cp932Decode(*bytes) : std::string("(missing)");
    }

    fs::path dir_;
    Model m_;
};

struct BestCase {
    std::vector<double> qo, h;
    std::vector<float> empty;
    int order2, order3, order4;
    int chosen;
};

TEST_F(Hydrograph, BestCaseByTheThreeCriteria)
{
    const std::vector<BestCase> cases = {
        {{1, 3, 2}, {5, 5, 5}, {9, 9, 9}, 1, 3, 4, 2},  // one largest outflow
        {{1, 3, 2}, {5, 5, 5}, {9, 9, 9}, 2, 3, 4, 1},  // smallest outflow
        // Largest outflow shared: the lowest level over ALL cases decides, even a case outside the tie.
        {{5, 5, 3}, {3, 2, 1}, {9, 9, 9}, 1, 3, 4, 3},
        // Outflow and level shared: the third criterion takes the first of the shortest emptying times.
        {{5, 5, 3}, {2, 2, 2}, {30, 20, 20}, 1, 3, 4, 2},
        {{5, 5, 3}, {2, 2, 2}, {30, 20, 10}, 1, 3, 4, 3},
        // A shared extreme does not decide the first or second criterion, only the third.
        {{5, 5}, {1, 1}, {7, 7}, 1, 3, 4, 1},
        {{5, 5}, {1, 1}, {7, 7}, 1, 3, 0, 0},
        {{5, 5}, {1, 1}, {7, 7}, 9, 9, 9, 0},
    };
    for (const BestCase& c : cases) {
        RoutedPond(1, static_cast<int>(c.qo.size()), 3);
        for (std::size_t k = 0; k < c.qo.size(); ++k) {
            const int kase = static_cast<int>(k + 1);
            m_.CaseQoMax(1, 1, kase) = c.qo[k];
            m_.CaseHMax(1, 1, kase) = c.h[k];
            m_.CaseEmptyTime(1, 1, kase) = c.empty[k];
        }
        m_.CaseSelectOrder2 = static_cast<int16_t>(c.order2);
        m_.CaseSelectOrder3 = static_cast<int16_t>(c.order3);
        m_.CaseSelectOrder4 = static_cast<int16_t>(c.order4);
        EXPECT_EQ(BestCaseSelect(m_, 1, 1), c.chosen) << c.qo[0] << " " << c.h[0] << " " << c.order4;
    }
}

struct StoredCase {
    int stored;
    int noOutlet;  // the network calculation's optimum case
    int exported;
    int match;
};

TEST_F(Hydrograph, AnAutomaticCallKeepsAStoredCaseInRange)
{
    const std::vector<StoredCase> cases = {
        {3, 1, 1, 2},  // out of range: the optimum case is taken
        {0, 2, 2, 2},
        {2, 2, 2, 1},  // kept, and it agrees
        {2, 1, 2, 2},  // kept, and it differs
    };
    for (const StoredCase& c : cases) {
        RoutedPond(2, 2, 4);
        m_.HydroFileCase(1, 1) = static_cast<int16_t>(c.stored);
        m_.NoOutletPond(1, 1) = static_cast<int16_t>(c.noOutlet);
        m_.CaseEndTime(1, 1, c.exported) = 30;
        EXPECT_TRUE(HdgWrite1(m_, 1, 0, 1, 1));
        EXPECT_EQ(m_.HydroFileCase(1, 1), c.exported);
        EXPECT_EQ(m_.HydroCaseMatch(1, 1), c.match);
        EXPECT_EQ(m_.HydroCaseAnyMismatch, c.match == 2 ? 2 : 0);  // the last stage looks at every pond
        EXPECT_EQ(m_.AdoptedCase, 2);
        EXPECT_EQ(m_.CurSectionCase, c.exported);
    }
}

TEST_F(Hydrograph, AnAutomaticCallFillsUnsetSettings)
{
    RoutedPond(3, 1, 6);
    // Facility kinds of case 1: rectangular orifice, trench, pump; spillway a rectangular weir.
    const int kinds[] = {kOutletRectOrifice, kOutletTrench, kOutletPump, kOutletRectWeir};
    for (int slot = 1; slot <= 4; ++slot) m_.OutletRtShape(1, 1, slot, 1) = static_cast<int16_t>(kinds[slot - 1]);
    m_.HydroFileFacilityOut(1, 1, 3) = kNoCode;  // set by the user: kept
    m_.CaseEndTime(1, 1, 1) = 40;
    EXPECT_TRUE(HdgWrite1(m_, 1, 0, 1, 1));
    EXPECT_EQ(m_.HydroFileCase(1, 1), 1);
    EXPECT_EQ(m_.HydroFileOut(1, 1), 1);
    EXPECT_EQ(m_.HydroFileFacilityOut(1, 1, 1), 1);
    EXPECT_EQ(m_.HydroFileFacilityOut(1, 1, 2), 2);
    EXPECT_EQ(m_.HydroFileFacilityOut(1, 1, 3), 2);
    EXPECT_EQ(m_.HydroFileFacilityOut(1, 1, 4), 1);
    EXPECT_EQ(m_.HydroFileFacilityOut(1, 1, 5), 0);  // no such slot without peak cut
    EXPECT_FLOAT_EQ(m_.HydroFileEndTime(1, 1), 40);
    EXPECT_EQ(m_.HdgFilePath, (dir_ / "Pond.hdg").string());  // the case of the path is kept
    EXPECT_EQ(m_.HydroCount(1, 1), 5);                          // Int(40 / 10 + 0.5) + 1

    // Every kind code and its default.
    const int16_t expected[] = {1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 2, 2, 2};
    for (int kind = 0; kind <= 13; ++kind) EXPECT_EQ(HydroSlotDefault(kind), expected[kind]) << kind;
    EXPECT_EQ(HydroSlotDefault(14), 0);
}

TEST_F(Hydrograph, FlaggedSlotsAreSummedRoundingAfterEachAddition)
{
    RoutedPond(2, 1, 5);
    m_.HydroFileCase(1, 1) = 1;
    m_.HydroFileEndTime(1, 1) = 20;  // three flows
    m_.HydroFileFacilityOut(1, 1, 1) = kYesCode;
    m_.HydroFileFacilityOut(1, 1, 2) = kNoCode;
    m_.HydroFileFacilityOut(1, 1, 3) = kYesCode;
    for (int i = 1; i <= 5; ++i) {
        m_.RoutingResultTable(1, i, 1) = 0.12344 * i;
        m_.RoutingResultTable(2, i, 1) = 7;  // excluded
        m_.RoutingResultTable(3, i, 1) = 0.00004;
    }
    m_.UpstreamLagged.growLast(5);
    for (int k = 1; k <= 5; ++k) m_.UpstreamLagged(1, 1, k) = 99;

    EXPECT_TRUE(HdgWrite1(m_, 0, 0, 1, 1));
    // 0.12344 -> 0.1234, + 0.00004 -> 0.1234 (the sum rounded once would be 0.1235).
    const double expected[] = {0.1234, 0.2469, 0.3703};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(m_.RoutingResultTable(5, i, 1), expected[i - 1], 1e-12) << i;
        EXPECT_EQ(m_.UpstreamLagged(1, 1, i), static_cast<double>(static_cast<float>(expected[i - 1]))) << i;
    }
    EXPECT_EQ(m_.UpstreamLagged(1, 1, 4), 0);  // cleared up to PondStepCount
    EXPECT_EQ(m_.UpstreamLagged(1, 1, 5), 0);
    EXPECT_EQ(m_.HydroCount(1, 1), 3);
    EXPECT_EQ(m_.PrintSteps[0], 3);
    EXPECT_EQ(m_.HdgName, "洪水A");
}

TEST_F(Hydrograph, AnEndTimeBeyondTheTableGivesTheStepsOfTheTable)
{
    RoutedPond(1, 1, 4);
    m_.HydroFileCase(1, 1) = 1;
    m_.HydroFileEndTime(1, 1) = 600;
    EXPECT_TRUE(HdgWrite1(m_, 0, 0, 1, 1));
    EXPECT_EQ(m_.HydroCount(1, 1), 4);
}

TEST_F(Hydrograph, NothingIsExportedWithoutAChosenCase)
{
    RoutedPond(1, 2, 4);
    m_.HydroFileCase(1, 1) = 0;
    EXPECT_FALSE(HdgWrite1(m_, 0, 0, 1, 1));
    EXPECT_EQ(m_.HydroCount(1, 1), 0);

    // Under an automatic calculation only case 1 is exported, and only when it is the chosen case.
    m_.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
    m_.HydroFileCase(1, 1) = 2;
    EXPECT_FALSE(HdgWrite1(m_, 1, 0, 1, 1));
    EXPECT_EQ(m_.AdoptedCase, 1);
    m_.HydroFileCase(1, 1) = 1;
    m_.HydroFileEndTime(1, 1) = 10;
    EXPECT_TRUE(HdgWrite1(m_, 1, 0, 1, 1));
    EXPECT_EQ(m_.HydroCount(1, 1), 2);
}

TEST_F(Hydrograph, TheInflowTanksLastFacilityIsNeverSummed)
{
    RoutedPond(2, 3, 3, 2);  // two-tank pond: outlets 1..2 of the inflow tank, slot 2 its overflow weir
    m_.HydroFileCase(1, 1) = 1;
    m_.HydroFileEndTime(1, 1) = 20;
    for (int slot = 1; slot <= 3; ++slot) m_.HydroFileFacilityOut(1, 1, slot) = kYesCode;
    for (int i = 1; i <= 3; ++i) {
        m_.RoutingResultTable(1, i, 1) = 0.5;
        m_.RoutingResultTable(2, i, 1) = 4;  // the overflow weir
        m_.RoutingResultTable(3, i, 1) = 0.25;
    }
    EXPECT_TRUE(HdgWrite2(m_, 0, 0, 1, 1));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(m_.UpstreamLagged(1, 1, i), 0.75) << i;
    EXPECT_EQ(m_.AdoptedCase, 3);
}

struct PeakCutCase {
    float qc;
    double expected[3];  // flows of steps 1..3
};

TEST_F(Hydrograph, PeakCutPassesTheInflowOnUpToQc)
{
    const std::vector<PeakCutCase> cases = {
        {0.5f, {0.1 + 0.3, 0.1 + 0.5, 0.1 + 0.5}},  // min(Qi, Qc) added
        {100, {0.1, 0.1, 0.1}},                     // Qc 100: no pass-through slot
    };
    for (const PeakCutCase& c : cases) {
        RoutedPond(1, 1, 3);
        m_.PeakCutMethod(1, 1) = kPeakCutKumamoto;
        m_.PeakCutStd = kPeakCutKumamoto;
        m_.AllowableQc(1, 1) = c.qc;
        m_.HydroFileCase(1, 1) = 1;
        m_.CaseEndTime(1, 1, 1) = 20;
        const double inflow[] = {0.3, 0.5, 0.9};
        for (int i = 1; i <= 3; ++i) {
            m_.RoutingResultTable(1, i, 1) = 0.1;
            m_.PondInflowSeries(1, 1, i) = inflow[i - 1];
        }
        EXPECT_TRUE(HdgWrite1(m_, 1, 0, 1, 1));  // fills the flags: slot 3 (pass-through) included
        EXPECT_EQ(m_.HydroFileFacilityOut(1, 1, 3), c.qc < 100 ? 1 : 0);
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(m_.UpstreamLagged(1, 1, i), c.expected[i - 1], 1e-6) << c.qc << " " << i;
    }
}

TEST_F(Hydrograph, AnExportedFileHoldsNameCountPitchAndFlows)
{
    RoutedPond(1, 1, 3);
    m_.HydroFileCase(1, 1) = 1;
    m_.HydroFileEndTime(1, 1) = 20;
    m_.HydroFileFacilityOut(1, 1, 1) = kYesCode;
    m_.RoutingResultTable(1, 1, 1) = 0;
    m_.RoutingResultTable(1, 2, 1) = 1.23456;
    m_.RoutingResultTable(1, 3, 1) = 0.5;
    m_.HdgFilePath = (dir_ / "Out.hdg").string();
    EXPECT_TRUE(HdgWrite1(m_, 0, 1, 1, 1));
    EXPECT_EQ(FileText(dir_ / "Out.hdg"), "\"洪水A\",3,10\r\n0\r\n1.2346\r\n0.5\r\n");

    // A folder that cannot take the file: false, nothing written.
    m_.HdgFilePath = (dir_ / "missing" / "x.hdg").string();
    EXPECT_FALSE(HdgWrite1(m_, 0, 1, 1, 1));
}

TEST_F(Hydrograph, HandEnteredHydrographRoundTrip)
{
    RoutedPond(1, 1, 1);
    m_.PondFilePath(1, 1) = (dir_ / "Inflow.dat").string();
    m_.HydroFloodName(1, 1) = "計画 \"100年\"";
    m_.HydroCount(1, 1) = 4;
    m_.HydroFlows.growLast(4);
    const double flows[] = {0, 1.5, 2.123456789012, 0.25};
    for (int k = 1; k <= 4; ++k) m_.HydroFlows(1, 1, k) = flows[k - 1];
    ASSERT_TRUE(HdgWrite(m_));
    ASSERT_TRUE(fs::exists(dir_ / "Inflow.hdg"));

    Model back;
    back.StageCount = 1;
    back.MaxPondsPerStage = 1;
    ModelAlloc(back);
    back.CurPond = 1;
    back.DeltaT = 10;
    back.PondFilePath(1, 1) = (dir_ / "Inflow.whatever").string();
    ScriptedPrompt prompt;
    ASSERT_TRUE(HdgRead(back, prompt));
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(back.HydroFloodName(1, 1), "計画 \"100年\"");
    EXPECT_EQ(back.HydroCount(1, 1), 4);
    EXPECT_EQ(back.PondStepCount(1, 1), 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(back.HydroFlows(1, 1, k), flows[k - 1]) << k;
        EXPECT_EQ(back.UpstreamLagged(1, 1, k), flows[k - 1]) << k;
    }
}

TEST_F(Hydrograph, AFileReadForAPondOutsideTheFirstStageLandsInThatPondAlone)
{
    Model m;
    m.StageCount = 3;
    m.MaxPondsPerStage = 2;
    ModelAlloc(m);
    m.DeltaT = 10;
    m.CurStage = 3;
    m.CurPond = 2;
    m.PondFilePath(1, 2) = (dir_ / "first.dat").string();  // the first-stage pond of the same number
    RecordWriter w;
    w.str("Q3").num(2).num(10.0f).endLine();
    for (double q : {0.5, 1.25}) w.num(q).endLine();
    ASSERT_TRUE(WriteFileAtomically(dir_ / "chosen.hdg", w.bytes()));

    ScriptedPrompt prompt;
    ASSERT_TRUE(HdgReadFile(m, (dir_ / "chosen.hdg").string(), 3, 2, prompt));
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(m.HydroFloodName(3, 2), "Q3");
    EXPECT_EQ(m.HydroCount(3, 2), 2);
    EXPECT_EQ(m.PondStepCount(3, 2), 2);
    EXPECT_EQ(m.UpstreamLagged(3, 2, 2), 1.25);
    EXPECT_EQ(m.HydroFloodName(1, 2), "");
    EXPECT_EQ(m.HydroCount(1, 2), 0);

    // Outside the layout, or without a path: nothing read, nothing said.
    EXPECT_FALSE(HdgReadFile(m, (dir_ / "chosen.hdg").string(), 11, 2, prompt));
    EXPECT_FALSE(HdgReadFile(m, "", 3, 2, prompt));
    EXPECT_TRUE(prompt.events.empty());
}

TEST_F(Hydrograph, AFileOfAnotherPitchIsInterpolatedOntoTheCalculationStep)
{
    RoutedPond(1, 1, 1);
    m_.DeltaT = 5;
    m_.PondFilePath(1, 1) = (dir_ / "h.dat").string();
    RecordWriter w;
    w.str("Q").num(3).num(10.0f).endLine();
    for (double q : {0.0, 2.0, 1.0}) w.num(q).endLine();
    ASSERT_TRUE(WriteFileAtomically(dir_ / "h.hdg", w.bytes()));

    ScriptedPrompt prompt;
    ASSERT_TRUE(HdgRead(m_, prompt));
    // Flows at 0, 10, 20 min become flows at 0, 5, .., 20 min: the last flow keeps its step.
    const double expected[] = {0, 1, 2, 1.5, 1};
    EXPECT_EQ(m_.HydroCount(1, 1), 5);
    EXPECT_EQ(m_.PondStepCount(1, 1), 5);
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(m_.UpstreamLagged(1, 1, k), expected[k - 1], 1e-12) << k;
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].text, "ハイドロファイルのピッチ(10分)が計算時間ピッチ(5分)と異なるため、"
                                     "計算時間ピッチの流量に補間して読み込みました。\r\n" +
                                         (dir_ / "h.hdg").string());
}

// Refuses the hydrograph file of (1, 1) holding `bytes`, saying `message` + its path, and changes
// nothing of the model.
void ExpectRefusedUnchanged(Model& m, const fs::path& dir, const std::string& bytes, const std::string& message)
{
    m.PondFilePath(1, 1) = (dir / "b.dat").string();
    m.HydroFloodName(1, 1) = "old";
    m.HydroCount(1, 1) = 7;
    m.PondStepCount(1, 1) = 7;
    ASSERT_TRUE(WriteFileAtomically(dir / "b.hdg", bytes));
    Model before = m;
    ScriptedPrompt prompt;
    EXPECT_FALSE(HdgRead(m, prompt));
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].text, message + (dir / "b.hdg").string());
    EXPECT_EQ(m.HydroFloodName(1, 1), "old");
    for (const TableBase* t : m.tables()) EXPECT_TRUE(t->sameAs(*before.find(t->name()))) << t->name();
}

TEST_F(Hydrograph, BrokenHydrographFilesAreRefusedUnchanged)
{
    struct Broken {
        const char* text;
        const char* place;  // where a number beyond its type stands
    };
    const std::vector<Broken> files = {
        {"\"Q\",3,10\r\n1\r\n2\r\n", ""},                        // fewer flows than the count
        {"\"Q\",-1,10\r\n", ""},                                 // negative count
        {"\"Q\",100001,10\r\n", ""},                             // above the bound
        {"\"Q\",1E+12,10\r\n1\r\n", "（1行目の2番目の値）"},       // beyond a long
        {"\"Q\",2,0\r\n1\r\n2\r\n", ""},                         // pitch 0
        {"\"Q\",2,10\r\n1\r\n1E+999\r\n", "（3行目の1番目の値）"},  // a flow beyond the number range
        {"\"Q", ""},                                             // string without its end
        {"", ""},
    };
    for (const Broken& c : files) {
        SCOPED_TRACE(c.text);
        RoutedPond(1, 1, 1);
        ExpectRefusedUnchanged(m_, dir_, c.text, std::string("ハイドロファイルの内容が正しくありません") + c.place + "。\r\n");
    }

    // Interpolated onto a fine step, too many flows.
    RoutedPond(1, 1, 1);
    m_.DeltaT = 0.1f;
    m_.PondFilePath(1, 1) = (dir_ / "b.dat").string();
    std::string text = "\"Q\",2000,60\r\n";
    for (int k = 0; k < 2000; ++k) text += "1\r\n";
    ASSERT_TRUE(WriteFileAtomically(dir_ / "b.hdg", text));
    ScriptedPrompt prompt;
    EXPECT_FALSE(HdgRead(m_, prompt));
    ASSERT_EQ(prompt.events.size(), 1u);
    EXPECT_EQ(prompt.events[0].text, "ハイドロファイルの流量数が多すぎます。\r\n" + (dir_ / "b.hdg").string());

    // A missing file is named; an entry without a file name reads nothing and says nothing.
    m_.PondFilePath(1, 1) = (dir_ / "none.dat").string();
    ScriptedPrompt missing;
    EXPECT_FALSE(HdgRead(m_, missing));
    ASSERT_EQ(missing.events.size(), 1u);
    EXPECT_EQ(missing.events[0].text, "ハイドロファイルを読み込めません。\r\n" + (dir_ / "none.hdg").string());
    m_.PondFilePath(1, 1) = (dir_ / "noext").string();
    ScriptedPrompt silent;
    EXPECT_FALSE(HdgRead(m_, silent));
    EXPECT_FALSE(HdgWrite(m_));
    EXPECT_TRUE(silent.events.empty());
}

// A number beyond the range of the type its value is kept in (the count a long, the pitch a single,
// a flow a double), put in place of one value of a sound file, is named by its line and place.
TEST_F(Hydrograph, ANumberBeyondItsTypeIsNamedByItsPlace)
{
    using namespace testing::recordsweep;
    const RecordLines seed = SplitRecord("\"Q\",3,10\r\n0.5\r\n1.25\r\n2\r\n");
    RoutedPond(1, 1, 1);
    m_.PondFilePath(1, 1) = (dir_ / "b.dat").string();
    WriteCase(dir_ / "b.hdg", seed);
    ScriptedPrompt sound;
    ASSERT_TRUE(HdgRead(m_, sound));
    EXPECT_TRUE(sound.events.empty());
    EXPECT_EQ(m_.HydroFlows(1, 1, 3), 2);

    struct Beyond {
        std::size_t line, field;
        const char* value;
    };
    const Beyond cases[] = {
        {0, 1, "2147483648"}, {0, 1, "-2147483649"}, {0, 1, "1E+308"},  // the count
        {0, 2, "1E+308"},     {0, 2, "-1E+308"},                        // the pitch
        {1, 0, "1E+309"},     {2, 0, "-1E+309"},     {3, 0, "1E+309"},  // the first, a later and the last flow
    };
    for (const Beyond& c : cases) {
        SCOPED_TRACE(PlaceOf(c.line, c.field) + c.value);
        RoutedPond(1, 1, 1);
        ExpectRefusedUnchanged(m_, dir_, JoinRecord(WithField(seed, c.line, c.field, c.value)),
                               "ハイドロファイルの内容が正しくありません" + PlaceOf(c.line, c.field) + "。\r\n");
    }
}

// The hydrograph screens' file rules: the pond pair given, no stale tail, the path's case kept and
// only the file name's extension replaced.
TEST_F(Hydrograph, AShorterFileClearsTheFlowsAfterItsCount)
{
    Model m;
    m.StageCount = 2;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.DeltaT = 10;
    m.HydroFlows.growLast(6);
    m.UpstreamLagged.growLast(6);
    for (int k = 1; k <= 6; ++k) m.HydroFlows(2, 1, k) = m.UpstreamLagged(2, 1, k) = m.HydroFlows(1, 1, k) = 9;
    RecordWriter w;
    w.str("short").num(2).num(10.0f).endLine().num(0.0).endLine().num(1.5).endLine();
    ASSERT_TRUE(WriteFileAtomically(dir_ / "Short.HDG", w.bytes()));

    ScriptedPrompt prompt;
    ASSERT_TRUE(HdgReadFile(m, (dir_ / "Short.HDG").string(), 2, 1, prompt));
    EXPECT_EQ(m.HydroCount(2, 1), 2);
    EXPECT_EQ(m.HydroFlows(2, 1, 2), 1.5);
    for (int k = 3; k <= 6; ++k) {
        EXPECT_EQ(m.HydroFlows(2, 1, k), 0) << k;
        EXPECT_EQ(m.UpstreamLagged(2, 1, k), 0) << k;
        EXPECT_EQ(m.HydroFlows(1, 1, k), 9) << "the first stage's pond is another pond: " << k;
    }
}

TEST_F(Hydrograph, AHandEnteredHydrographIsWrittenForItsOwnPondToThePathAsGiven)
{
    Model m;
    m.StageCount = 2;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.DeltaT = 5;
    m.CurPond = 1;
    m.HydroFloodName(2, 1) = "二段目";
    m.HydroCount(2, 1) = 2;
    m.HydroFlows.growLast(2);
    m.HydroFlows(2, 1, 2) = 0.75;
    m.HydroFloodName(1, 1) = "一段目";
    const fs::path path = dir_ / "Case.Dir" / "Given.HDG";
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(HdgWriteFile(m, path.string(), 2, 1));
    EXPECT_EQ(FileText(path), "\"二段目\",2,5\r\n0\r\n0.75\r\n");
    // A folder that does not exist: false, nothing written; no path or no pond: false.
    EXPECT_FALSE(HdgWriteFile(m, (dir_ / "missing" / "x.hdg").string(), 2, 1));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    EXPECT_FALSE(HdgWriteFile(m, "", 2, 1));
    EXPECT_FALSE(HdgWriteFile(m, path.string(), 0, 1));
}

TEST(HydrographPaths, OnlyTheFileNamesExtensionIsReplacedAndTheCaseKept)
{
    struct Case {
        const char* data;
        const char* hdg;     // HdgPathFor
        const char* output;  // HdgOutputPath
    };
    const Case cases[] = {
        {"/Data/Pond.DAT", "/Data/Pond.hdg", "/Data/Pond.hdg"},
        {"/Data/pond.old.dat", "/Data/pond.old.hdg", "/Data/pond.old.hdg"},
        {"/a.b/c", "", "/a.b/c.hdg"},
        {"a.b/c", "", "a.b/c.hdg"},
        {"C:\\My.Data\\Pond", "", "C:\\My.Data\\Pond.hdg"},
        {"/x/Pond.", "/x/Pond.hdg", "/x/Pond.hdg"},
        {"/x/Flood.HDG", "/x/Flood.HDG", "/x/Flood.HDG"},  // a hydrograph file keeps its own name
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HdgPathFor(c.data), c.hdg) << c.data;
        EXPECT_EQ(HdgOutputPath(c.data), c.output) << c.data;
    }
}

}  // namespace
}  // namespace kelvo
