// The per-pond result files: their names, their layout, a round trip for single- and two-tank
// ponds, refusal of files that do not fit the current data, and their deletion.
#include "core/files/resultfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/model/modelalloc.h"
#include "tests/tools/recordsweep.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// A pond as the network calculation leaves it after routing.
struct PondSetup {
    // With these defaults the header line reads "KELVO-RES",1,6,3,4,2,3,1,1,2. The damage test
    // spells that line out, so a changed default has to be changed there too.
    int kind = 1;            // PondKind
    int type = 1;            // PondType
    int sectionCases = 3;    // SectionCaseCount
    int facilities = 2;      // OutletFacilityCount n
    int tankOutlets = 3;     // TankOutletCount(.., 1) m
    int routingOption = 2;   // RoutingOption
    int hqRows = 4;          // HqRowCount
    int steps = 6;           // PondStepCount
    int raiseRule = 1;       // OrificeRaiseRule
    int productMode = kProductNetwork;
    int guideline = 1;       // GuidelineInfiltration
};

// Both must lie within the 2 stages and 10 ponds the fixture allocates. They differ, so a swap of
// stage and pond would name another file.
constexpr int kStage = 2, kPond = 3;

// Every element gets its own value, exact in binary so that its number text reads back exactly.
struct Filler {
    // The value handed out last, so a Filler started at 0.0 gives 0.0625 first, then 0.125. A
    // start of -1000 or -500 stays below zero over the tables filled here, so it never repeats a
    // value of the file.
    double next;
    double operator()() { return next += 0.0625; }
};

// Counts from 1 up to and including the upper bound. The Filler comes by reference: the next table
// filled carries on the sequence, so no two elements of a pond share a value and a misplaced one
// shows.
void Fill(VbArray<double, 2>& a, Filler& f)
{
    for (int i = 1; i <= a.ubound(1); ++i)
        for (int j = 1; j <= a.ubound(2); ++j) a(i, j) = f();
}
void Fill(VbArray<double, 3>& a, Filler& f)
{
    for (int i = 1; i <= a.ubound(1); ++i)
        for (int j = 1; j <= a.ubound(2); ++j)
            for (int k = 1; k <= a.ubound(3); ++k) a(i, j, k) = f();
}
void Fill(VbArray<double, 4>& a, Filler& f)
{
    for (int i = 1; i <= a.ubound(1); ++i)
        for (int j = 1; j <= a.ubound(2); ++j)
            for (int k = 1; k <= a.ubound(3); ++k)
                for (int l = 1; l <= a.ubound(4); ++l) a(i, j, k, l) = f();
}

// Sizes the result tables as the calculation driver does (K cases, F facilities, T steps) and fills
// them and the scalars of the file's head.
void SetUpPond(Model& m, const PondSetup& s)
{
    // The writer and the reader take no stage or pond of their own but work on the current one, so
    // these two choose the file.
    m.CurStage = kStage;
    m.CurPond = kPond;
    m.PondKind(kStage, kPond) = static_cast<int16_t>(s.kind);
    m.PondType(kStage, kPond) = static_cast<int16_t>(s.type);
    m.SectionCaseCount(kStage, kPond) = static_cast<int16_t>(s.sectionCases);
    m.OutletFacilityCount(kStage, kPond) = static_cast<int16_t>(s.facilities);
    m.TankOutletCount(kStage, kPond, 1) = static_cast<int16_t>(s.tankOutlets);
    m.HqRowCount(kStage, kPond) = static_cast<int16_t>(s.hqRows);
    m.PondStepCount(kStage, kPond) = s.steps;
    m.RoutingOption = static_cast<int16_t>(s.routingOption);
    m.OrificeRaiseRule = static_cast<int16_t>(s.raiseRule);
    m.ProductMode = static_cast<int16_t>(s.productMode);
    m.GuidelineInfiltration = static_cast<int16_t>(s.guideline);

    // K is the number of cases the tables are sized for, not the C of the header: a pond without
    // sections still gets 1, where the file says 0, and a two-tank pond gets 3, where the file
    // holds 2.
    const int K = s.sectionCases == 0 ? 1 : s.kind == 2 ? 3 : s.sectionCases;
    // The routing table is shared by both tanks, so it takes the larger outlet count. With n = 2
    // and m = 3 a two-tank pond gets F = 3 and 8 columns, just the m + 5 its first case needs.
    const int F = std::max(s.facilities, s.kind == 2 ? s.tankOutlets : 0);
    // More rows than the file keeps: 4 + 2 + 1 = 7 for the default pond, of which only the first 4
    // are written.
    const int rows = s.hqRows + F + 1;
    Filler f{0.0};
    for (auto* t : {&m.ResLevel, &m.ResArea, &m.ResStorage, &m.ResInflow}) {
        t->redim({s.steps, K});
        Fill(*t, f);
    }
    // Here the column comes first, then step and case, while the level, area and storage tables
    // start with the step. The default pond gives 7 by 6 by 3.
    m.RoutingResultTable.redim({F + 5, s.steps, K});
    Fill(m.RoutingResultTable, f);
    // Indexed by case, discharge set, column and row. Two sets are always sized, though the file
    // holds the second only under raise rule 1.
    m.HqDischarge.redim({K, 2, F + 3, rows});
    Fill(m.HqDischarge, f);
    m.HqLevel.redim({K, rows});
    Fill(m.HqLevel, f);
    m.HqVolume.redim({K, rows});
    Fill(m.HqVolume, f);

    m.NoOrificeCase = kCaseWithOrifice;
    m.HqvPrintPitch = 1;
    m.RoutingResultStep = 0.5f;
    m.RainDurationMin = 1440.0f;
    m.RainStepCount = 144;
    m.PeakRain = 12.3;
    m.ResultFacilityCount = static_cast<int16_t>(s.facilities);
    m.GraphAxisExtendPct = 400;
    m.PeakOutflow = 0.8765;
    m.AutoHydroCalc = kHydroCalculated;
    m.FormulaForm = kFormulaFormKinki;
}

// Everything a read may change.
struct Snapshot {
    VbArray<double, 2> resLevel, resArea, resStorage, hqLevel, hqVolume;
    VbArray<double, 3> routing;
    VbArray<double, 4> hqDischarge;
    int16_t noOrificeCase, hqvPrintPitch;
    int32_t rainStepCount;
    int16_t facilityCount, axisExtend, autoHydro, raiseRule, formulaForm;
    float resultStep, rainDuration;
    double peakRain, peakOutflow;
    int32_t resultStepCount;
    // Compares member by member, so one changed element or setting is enough to make two snapshots
    // differ.
    bool operator==(const Snapshot&) const = default;
};

// The values are matched to the members by position alone. Two tables of the same type swapped
// here would still compile, and the round trip would then compare the wrong ones.
Snapshot Take(const Model& m)
{
    return {m.ResLevel,           m.ResArea,           m.ResStorage,          m.HqLevel,
            m.HqVolume,           m.RoutingResultTable, m.HqDischarge,        m.NoOrificeCase,
            m.HqvPrintPitch,      m.RainStepCount,      m.ResultFacilityCount, m.GraphAxisExtendPct,
            m.AutoHydroCalc,      m.OrificeRaiseRule,   m.FormulaForm,         m.RoutingResultStep,
            m.RainDurationMin,    m.PeakRain,           m.PeakOutflow,         m.ResultStepCount};
}

// Splits at the line feed and drops the carriage return before it. The line end closing the file
// adds no empty line: "a\r\nb\r\n" gives two lines, and empty bytes give none.
std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Splits at every comma without regard to quotes, which suits the header because its tag holds no
// comma. The tag keeps its quotes, and an empty value after a last comma is dropped.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    return out;
}

// Gives each test an allocated model and a data folder of its own. The pond itself is not set up
// here: a test calls SetUpPond before it writes or reads.
class ResultFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process number and test name together keep tests running side by side out of each
        // other's folder.
        data_ = fs::temp_directory_path() /
                ("kelvo-resultfile-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder of the same name, and a stale result file in
        // it would upset the tests of a missing file and of deletion.
        fs::remove_all(data_);
        fs::create_directories(data_ / "SystemData");
        // The counts have to stand before ModelAlloc runs. The tests index stage 2 with pond 3 and
        // stage 1 with pond 10, so smaller counts would put them outside the tables.
        m_.StageCount = 2;
        m_.MaxPondsPerStage = 10;
        ModelAlloc(m_);
        m_.DataFolder = data_.string();
        m_.DataFileName = "C:\\data\\pond.dat";
    }
    // Runs after a failed ASSERT as well, so a failing test leaves no folder behind.
    void TearDown() override { fs::remove_all(data_); }

    // Follows the two constants, not the model's current pond. After a test moves to another pond,
    // this still names the file of stage 2, pond 3.
    fs::path file() const { return data_ / "SystemData" / StageResultFileName(kStage, kPond); }
    // A file that cannot be read gives an empty string, the same as an empty file, so a test that
    // needs content has to check for it.
    std::string bytes() const { return ReadWholeFile(file()).value_or(""); }
    // A failed ASSERT leaves only this function, not the test that called it; the test goes on
    // with the file as it was.
    void rewrite(const std::string& b) const { ASSERT_TRUE(WriteFileAtomically(file(), b)); }

    fs::path data_;
    Model m_;
};

// --- names

struct NameCase {
    int stage, pond;
    const char* name;
};

TEST_F(ResultFile, NameIsStageWordCircledPondAndDollars)
{
    // The pond is written as a circled number and is accepted from 1 to 10; 0 and 11 give an empty
    // name. The stage is in plain digits and is not held to the model's 2 stages.
    const NameCase cases[] = {
        {2, 10, "2段目⑩$$$"}, {1, 1, "1段目①$$$"}, {10, 5, "10段目⑤$$$"}, {1, 0, ""}, {1, 11, ""},
    };
    m_.DataFolder = "/home/u/Documents/Lunetra/KELVO-1";
    for (const NameCase& c : cases) {
        EXPECT_EQ(StageResultFileName(c.stage, c.pond), c.name) << c.stage << "/" << c.pond;
        const std::string path = StageResultPath(m_, c.stage, c.pond);
        // Without a name the whole path is empty, not the bare folder, which a caller could take
        // for a file.
        EXPECT_EQ(path, *c.name ? "/home/u/Documents/Lunetra/KELVO-1/SystemData/" + std::string(c.name) : "");
    }
}

TEST_F(ResultFile, WriterAndReaderUseTheNamedFileAndSplitTheDataFileName)
{
    SetUpPond(m_, {});
    ASSERT_TRUE(StageResultWrite(m_));
    EXPECT_TRUE(fs::exists(data_ / "SystemData" / "2段目③$$$"));
    EXPECT_EQ(m_.PathFolder, "C:\\data\\");
    EXPECT_EQ(m_.PathFile, "pond.dat");
    // Emptied so that the folder found below can only come from the reader, not from the write
    // before it.
    m_.PathFolder.clear();
    EXPECT_EQ(StageResultRead(m_), StageResultStatus::Read);
    EXPECT_EQ(m_.PathFolder, "C:\\data\\");
}

// --- layout

TEST_F(ResultFile, PondWithoutOutletSectionHoldsTheHeaderAndLinesOneToThreeOnly)
{
    // No section means C = 0, and with it no table lines at all, yet the header still states R = 4
    // and the pond's other counts.
    PondSetup s;
    s.sectionCases = 0;
    s.raiseRule = 0;
    SetUpPond(m_, s);
    ASSERT_TRUE(StageResultWrite(m_));
    const std::vector<std::string> lines = Lines(bytes());
    const std::vector<std::string> expected = {
        "\"KELVO-RES\",1,6,0,4,2,3,1,0,2",  // tag, version, steps, C, R, n, m, kind, rule, option
        "2,0,1,0.5,1440,144,12.3",
        "2,400,0.8765,1",
        "0,2",
    };
    EXPECT_EQ(lines, expected);
    // SetUpPond does not set this count, so the 6 comes from the writer, which takes it over from
    // the pond's step count.
    EXPECT_EQ(m_.ResultStepCount, 6);
}

struct CaseCountCase {
    const char* what;
    PondSetup pond;
    int cases;  // C in the header
    int rows;   // R in the header
};

TEST_F(ResultFile, CaseAndRowCountsFollowThePond)
{
    // Applies one change to a fresh default pond, so each case shows only what differs from the
    // defaults.
    auto setup = [](auto change) {
        PondSetup s;
        change(s);
        return s;
    };
    // The first value after each pond is C, the second R. A two-tank pond has 2 cases and a single
    // row although table routing and 4 rows are set.
    const CaseCountCase cases[] = {
        {"single tank, 3 sections", setup([](PondSetup&) {}), 3, 4},
        {"direct routing: one row", setup([](PondSetup& s) { s.routingOption = 1; }), 3, 1},
        {"no outlet section", setup([](PondSetup& s) { s.sectionCases = 0; }), 0, 4},
        {"lateral pond without section", setup([](PondSetup& s) {
             // A lateral type without sections counts as one case only together with the lateral
             // product mode; the next entry leaves that mode out and gets 0.
             s.type = 11;
             s.sectionCases = 0;
             s.productMode = kProductLateral;
         }), 1, 4},
        {"lateral type in the first mode", setup([](PondSetup& s) {
             s.type = 12;
             s.sectionCases = 0;
         }), 0, 4},
        // routed directly whatever the routing: no table rows
        {"infiltration pond, guideline sheet", setup([](PondSetup& s) {
             // Both conditions together override the pond's own counts: 3 section cases become 1,
             // and 4 table rows become 1.
             s.type = 9;
             s.guideline = 2;
         }), 1, 1},
        {"two-tank pond", setup([](PondSetup& s) { s.kind = 2; }), 2, 1},
    };
    for (const CaseCountCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpPond(m_, c.pond);
        ASSERT_TRUE(StageResultWrite(m_));
        const std::vector<std::string> lines = Lines(bytes());
        // Guards the access to the first line, since a file that cannot be read gives no lines at
        // all.
        ASSERT_FALSE(lines.empty());
        const std::vector<std::string> header = Fields(lines[0]);
        ASSERT_EQ(header.size(), 10u);
        EXPECT_EQ(header[3], std::to_string(c.cases));
        EXPECT_EQ(header[4], std::to_string(c.rows));
        // Block A follows line 3: one line per step and case, level, area and storage.
        if (c.cases > 0) {
            // Index 4 is the first line after the header and its three lines of scalars.
            EXPECT_EQ(Fields(lines[4]).size(), 3u);
        }
        // The reader works out the same counts from the model and compares them with the header,
        // so it has to follow the same rules as the writer.
        EXPECT_EQ(StageResultRead(m_), StageResultStatus::Read);
    }
}

// --- round trip

struct RoundTripCase {
    const char* what;
    PondSetup pond;
};

TEST_F(ResultFile, RoundTripReproducesTheCountedRangesAndTheSettings)
{
    PondSetup single;  // table routing, 3 sections, raised orifices: two discharge sets
    PondSetup twoTank;
    twoTank.kind = 2;
    twoTank.routingOption = 1;
    twoTank.raiseRule = 0;
    twoTank.steps = 5;
    const RoundTripCase cases[] = {{"single tank", single}, {"two tanks", twoTank}};

    for (const RoundTripCase& rc : cases) {
        SCOPED_TRACE(rc.what);
        const PondSetup& s = rc.pond;
        SetUpPond(m_, s);
        ASSERT_TRUE(StageResultWrite(m_));
        // Has to be taken before the tables are spoiled below, as it is what the read values are
        // compared with.
        const Snapshot written = Take(m_);

        // Clobber: tables too small or never sized, settings and scalars changed.
        m_.ResLevel.redim({1, 1});
        // The three ways of spoiling a table differ: erase leaves it without a size, clearValues
        // keeps its bounds and loses its values, and redim makes it too small.
        m_.ResArea.erase();
        m_.ResStorage.clearValues();
        m_.HqDischarge.redim({1, 1, 1, 1});
        m_.HqLevel.erase();
        m_.HqVolume.redim({1, 1});
        m_.RoutingResultTable.redim({2, 2, 1});
        m_.AutoHydroCalc = kHydroByHand;
        // Turns 1 into 0 and 0 into 1, so the reader can get the right number of discharge sets
        // only from the file.
        m_.OrificeRaiseRule = static_cast<int16_t>(1 - s.raiseRule);
        m_.FormulaForm = kFormulaFormGeneral;
        m_.PeakOutflow = 0;
        m_.PeakRain = 0;
        m_.NoOrificeCase = 0;
        m_.GraphAxisExtendPct = 0;
        m_.ResultStepCount = 0;

        ASSERT_EQ(StageResultRead(m_), StageResultStatus::Read);

        // The counts expected in the file, worked out from the setup: C = 3 and R = 4 for the
        // single tank, C = 2 and R = 1 for the two tanks.
        const int C = s.kind == 2 ? 2 : s.sectionCases;
        const int R = s.routingOption == 1 ? 1 : s.hqRows;
        const int n = s.facilities, mt = s.tankOutlets;
        for (int k = 1; k <= s.steps; ++k)
            for (int c = 1; c <= C; ++c) {
                ASSERT_EQ(m_.ResLevel(k, c), written.resLevel(k, c));
                ASSERT_EQ(m_.ResArea(k, c), written.resArea(k, c));
                ASSERT_EQ(m_.ResStorage(k, c), written.resStorage(k, c));
                // The number of columns the file holds for this case. A single tank has n + 5 = 7;
                // of the two tanks, the first case has m + 5 = 8 and the second n + 2 = 4. Columns
                // beyond these are not stored and so not compared.
                const int w = s.kind == 2 ? (c == 1 ? mt + 5 : n + 2) : n + 5;
                for (int j = 1; j <= w; ++j) ASSERT_EQ(m_.RoutingResultTable(j, k, c), written.routing(j, k, c));
            }
        for (int c = 1; c <= C; ++c)
            for (int r = 1; r <= R; ++r) {
                ASSERT_EQ(m_.HqLevel(c, r), written.hqLevel(c, r));
                ASSERT_EQ(m_.HqVolume(c, r), written.hqVolume(c, r));
                // Raise rule 1 stores two discharge sets, rule 0 only the first.
                for (int set = 1; set <= s.raiseRule + 1; ++set)
                    for (int j = 1; j <= n + 3; ++j)
                        ASSERT_EQ(m_.HqDischarge(c, set, j, r), written.hqDischarge(c, set, j, r));
            }
        // The settings stored with the pond come back, and so do the scalars of the head.
        EXPECT_EQ(m_.AutoHydroCalc, 1);
        EXPECT_EQ(m_.OrificeRaiseRule, s.raiseRule);
        EXPECT_EQ(m_.FormulaForm, 2);
        // Neither this value nor 12.3 is exact in binary, so the plain equality also shows that
        // the number text is long enough to give the same double back.
        EXPECT_EQ(m_.PeakOutflow, 0.8765);
        EXPECT_EQ(m_.PeakRain, 12.3);
        EXPECT_EQ(m_.NoOrificeCase, 2);
        EXPECT_EQ(m_.GraphAxisExtendPct, 400);
        EXPECT_EQ(m_.RoutingResultStep, 0.5f);
        EXPECT_EQ(m_.ResultStepCount, s.steps);
        // A table that was large enough keeps its bounds; one that was too small grows to fit.
        EXPECT_EQ(m_.ResStorage.dims(), written.resStorage.dims());
        EXPECT_GE(m_.ResLevel.ubound(1), s.steps);
        EXPECT_GE(m_.ResLevel.ubound(2), C);
        // The table was cut to one set before the read, so rule 1 needs it to grow to 2, while
        // rule 0 leaves it at 1.
        EXPECT_EQ(m_.HqDischarge.ubound(2), s.raiseRule + 1);
    }
}

// The columns of a step that share values (the total the orifice's flow, the flow downstream the
// total), runs held from step to step and values that change at every column each read back as
// written, case by case.
TEST_F(ResultFile, ColumnsSharingValuesReadBack)
{
    SetUpPond(m_, {});
    // Holds two values that differ only in the fourth decimal, a zero, and numbers small and large
    // enough to need an exponent.
    const double values[] = {0.1744, 0.0, 1e-05, 0.1745, 2.5e+20, 12.345};
    VbArray<double, 3>& routing = m_.RoutingResultTable;
    // Columns 3 and 6 are always 0. Columns 2 and 4 share their value, as do 1 and 7, and k / 2
    // holds a value over two steps. At step 2, case 1, columns 2 and 4 take index 1 + 1 = 2,
    // columns 1 and 7 index 3, and column 5 index 7 % 6 = 1.
    for (int j = 1; j <= routing.ubound(1); ++j)
        for (int k = 1; k <= routing.ubound(2); ++k)
            for (int c = 1; c <= routing.ubound(3); ++c)
                routing(j, k, c) = values[(j % 3 == 0 ? 1 : (k / 2 + c + (j % 2) * j) % 6)];
    const VbArray<double, 3> written = routing;
    ASSERT_TRUE(StageResultWrite(m_));
    routing.clearValues();
    ASSERT_EQ(StageResultRead(m_), StageResultStatus::Read);
    // The whole table can be compared, since a single-tank file holds all 7 columns for every step
    // and case.
    for (int j = 1; j <= written.ubound(1); ++j)
        for (int k = 1; k <= written.ubound(2); ++k)
            for (int c = 1; c <= written.ubound(3); ++c)
                ASSERT_EQ(m_.RoutingResultTable(j, k, c), written(j, k, c)) << j << " " << k << " " << c;
}

TEST_F(ResultFile, ReadingTwiceGivesTheSameModel)
{
    SetUpPond(m_, {});
    ASSERT_TRUE(StageResultWrite(m_));
    ASSERT_EQ(StageResultRead(m_), StageResultStatus::Read);
    const Snapshot once = Take(m_);
    // The second read starts from tables already sized by the first and from settings it has
    // restored; neither may alter the outcome.
    ASSERT_EQ(StageResultRead(m_), StageResultStatus::Read);
    EXPECT_TRUE(Take(m_) == once);
}

// --- refusal

struct ChangeCase {
    const char* what;
    PondSetup pond;
    // Applied to the model after the file is written, so the file keeps the old count and the
    // model has the new one.
    std::function<void(Model&)> change;
};

TEST_F(ResultFile, FileOfOtherCountsIsRefusedAndChangesNothing)
{
    PondSetup twoTank;
    twoTank.kind = 2;
    // Each case moves one count away from the header. Direct routing also brings R down from 4 to
    // 1, and the outlets of the inflow tank count only for a two-tank pond, hence the other setup.
    const ChangeCase cases[] = {
        {"routing option", {}, [](Model& m) { m.RoutingOption = kRoutingDirect; }},
        {"step count", {}, [](Model& m) { m.PondStepCount(kStage, kPond) = 7; }},
        {"section cases", {}, [](Model& m) { m.SectionCaseCount(kStage, kPond) = 2; }},
        {"facility count", {}, [](Model& m) { m.OutletFacilityCount(kStage, kPond) = 3; }},
        {"pond kind", {}, [](Model& m) { m.PondKind(kStage, kPond) = kPondKindTwoTank; }},
        {"table rows", {}, [](Model& m) { m.HqRowCount(kStage, kPond) = 5; }},
        {"inflow-tank outlets", twoTank, [](Model& m) { m.TankOutletCount(kStage, kPond, 1) = 4; }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpPond(m_, c.pond);
        ASSERT_TRUE(StageResultWrite(m_));
        c.change(m_);
        // Negative values stand in no file written here, so a reader that copied part of the file
        // before refusing it would be caught by the comparison.
        Filler f{-1000.0};
        Fill(m_.ResLevel, f);
        Fill(m_.HqDischarge, f);
        m_.AutoHydroCalc = kHydroByHand;
        const Snapshot before = Take(m_);
        EXPECT_EQ(StageResultRead(m_), StageResultStatus::Refused);
        EXPECT_TRUE(Take(m_) == before);
    }
}

TEST_F(ResultFile, CountsThatDoNotShapeTheFileDoNotRefuseIt)
{
    // The header does state the inflow-tank outlets, 3 here, but for a single tank the reader
    // accepts the file although the model now says 7.
    const ChangeCase cases[] = {
        // A single-tank file has no inflow-tank columns.
        {"inflow-tank outlets of a single-tank pond", {}, [](Model& m) { m.TankOutletCount(kStage, kPond, 1) = 7; }},
        // The file's own rule decides its discharge sets, and reading restores it.
        {"orifice rule", {}, [](Model& m) { m.OrificeRaiseRule = 0; }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpPond(m_, c.pond);
        ASSERT_TRUE(StageResultWrite(m_));
        c.change(m_);
        EXPECT_EQ(StageResultRead(m_), StageResultStatus::Read);
        EXPECT_EQ(m_.OrificeRaiseRule, 1);
    }
}

struct DamageCase {
    const char* what;
    // Takes the bytes of a sound file and returns those to be put in its place.
    std::function<std::string(const std::string&)> damage;
    // Lines and values are counted from 1 in this text, while the line indexes in the cases count
    // from 0. It stays empty for damage that is no number out of range.
    const char* place = "";  // where a number beyond its type stands
};

std::string ReplaceLine(const std::string& b, std::size_t index, const std::string& line)
{
    std::vector<std::string> lines = Lines(b);
    lines.at(index) = line;
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

TEST_F(ResultFile, DamagedFileIsRefusedAndChangesNothing)
{
    // To drop the last line, the search for a line end starts at size - 3, just before the final
    // CR LF at size - 2. It finds the end of the line before, and the + 2 keeps that line end.
    const DamageCase cases[] = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut in half", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
        {"last line missing",
         [](const std::string& b) { return b.substr(0, b.rfind("\r\n", b.size() - 3) + 2); }},
        {"header only", [](const std::string& b) { return b.substr(0, b.find("\r\n") + 2); }},
        {"a line too many", [](const std::string& b) { return b + "0\r\n"; }},
        {"file of the old layout (no header)",
         [](const std::string& b) { return b.substr(b.find("\r\n") + 2); }},
        {"other tag", [](const std::string& b) { return ReplaceLine(b, 0, "\"KELVO-XXX\",1,6,3,4,2,3,1,1,2"); }},
        {"newer version", [](const std::string& b) { return ReplaceLine(b, 0, "\"KELVO-RES\",2,6,3,4,2,3,1,1,2"); }},
        {"rule of the header differs from line 3", [](const std::string& b) { return ReplaceLine(b, 3, "0,2"); }},
        {"rule beyond two sets", [](const std::string& b) {
             return ReplaceLine(ReplaceLine(b, 0, "\"KELVO-RES\",1,6,3,4,2,3,1,2,2"), 3, "2,2");
         }},
        {"count beyond its type",
         [](const std::string& b) { return ReplaceLine(b, 0, "\"KELVO-RES\",1,6,99999999,4,2,3,1,1,2"); },
         "（1行目の4番目の値）"},
        {"a line of block A shortened", [](const std::string& b) { return ReplaceLine(b, 4, "1.5,2"); }},
    };
    SetUpPond(m_, {});
    ASSERT_TRUE(StageResultWrite(m_));
    // The edited headers are this line with one value changed. If it no longer matched, they could
    // be refused for some other reason and the cases would prove nothing.
    ASSERT_EQ(Lines(bytes()).at(0), "\"KELVO-RES\",1,6,3,4,2,3,1,1,2");  // the header the cases edit
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Pond and file are made anew for each case, because the case before left a damaged file
        // and overwritten tables.
        SetUpPond(m_, {});
        ASSERT_TRUE(StageResultWrite(m_));
        rewrite(c.damage(bytes()));
        Filler f{-500.0};
        Fill(m_.RoutingResultTable, f);
        // Differs from the form stored in the file, so settings taken over ahead of the refusal
        // would show up in the comparison.
        m_.FormulaForm = kFormulaFormGeneral;
        const Snapshot before = Take(m_);
        std::string place;
        EXPECT_EQ(StageResultRead(m_, &place), StageResultStatus::Refused);
        EXPECT_EQ(place, c.place);
        EXPECT_TRUE(Take(m_) == before);
    }
}

// A number beyond the range of the type its value is kept in (a count a long or an integer, the
// step and the rain's duration singles, a result a double), put in place of one value of a sound
// file, refuses it and names its line and place.
TEST_F(ResultFile, ANumberBeyondItsTypeIsNamedByItsPlace)
{
    using namespace testing::recordsweep;
    SetUpPond(m_, {});
    ASSERT_TRUE(StageResultWrite(m_));
    const RecordLines seed = SplitRecord(bytes());
    // Splitting and joining must give back the same bytes; otherwise a case would change more than
    // its one value.
    ASSERT_EQ(JoinRecord(seed), bytes());
    {
        // A successful read must leave the caller's text alone, which an empty starting value
        // could not show.
        std::string place = "kept";
        EXPECT_EQ(StageResultRead(m_, &place), StageResultStatus::Read);
        EXPECT_EQ(place, "kept");
    }
    const std::size_t last = seed.size() - 1;
    struct Beyond {
        std::size_t line, field;
        const char* value;
    };
    // Each number is too large for its own type only: 2147483648 is one more than a 32-bit integer
    // holds, 1E+308 fits a double but not a single, and 1E+309 is beyond a double.
    const Beyond cases[] = {
        {0, 2, "2147483648"}, {0, 3, "1E+308"}, {1, 3, "1E+308"}, {1, 4, "-1E+308"},
        {2, 1, "2147483648"}, {2, 2, "1E+309"}, {4, 0, "-1E+309"}, {last, seed[last].size() - 1, "1E+309"},
    };
    for (const Beyond& c : cases) {
        SCOPED_TRACE(PlaceOf(c.line, c.field) + c.value);
        SetUpPond(m_, {});
        ASSERT_TRUE(StageResultWrite(m_));
        WriteCase(file(), WithField(seed, c.line, c.field, c.value));
        Filler f{-500.0};
        Fill(m_.RoutingResultTable, f);
        const Snapshot before = Take(m_);
        std::string place;
        EXPECT_EQ(StageResultRead(m_, &place), StageResultStatus::Refused);
        EXPECT_EQ(place, PlaceOf(c.line, c.field));
        EXPECT_TRUE(Take(m_) == before);
    }
}

TEST_F(ResultFile, MissingFileReadsNothing)
{
    // The fixture's folder is new and nothing has been written, so the result is Missing, which is
    // kept apart from Refused.
    SetUpPond(m_, {});
    const Snapshot before = Take(m_);
    EXPECT_EQ(StageResultRead(m_), StageResultStatus::Missing);
    EXPECT_TRUE(Take(m_) == before);
}

TEST_F(ResultFile, WriterFailsOnATableTooSmallAndKeepsTheEarlierFile)
{
    SetUpPond(m_, {});
    ASSERT_TRUE(StageResultWrite(m_));
    const std::string earlier = bytes();
    m_.RoutingResultTable.redim({3, 6, 3});  // n + 5 = 7 columns needed
    // Makes the new content differ from the earlier file; without it, equal bytes would not show
    // that the file was left alone.
    m_.PeakOutflow = 9.0;
    EXPECT_FALSE(StageResultWrite(m_));
    EXPECT_EQ(bytes(), earlier);
}

// Each table too short by one step or one case, or (the routing table) one column: the writer
// reads none of it beyond its bounds and fails.
TEST_F(ResultFile, WriterFailsOnEveryTableShortOfTheFilesRange)
{
    SetUpPond(m_, {});  // 6 steps, 3 cases, 2 facilities
    ASSERT_TRUE(StageResultWrite(m_));
    const std::string earlier = bytes();
    // The file needs 6 steps by 3 cases, and 7 columns by 6 steps by 3 cases for routing. Each
    // entry falls short in exactly one dimension, so no other check can cause the failure.
    const std::vector<std::pair<const char*, std::function<void(Model&)>>> cases = {
        {"level steps", [](Model& m) { m.ResLevel.redim({5, 3}); }},
        {"level cases", [](Model& m) { m.ResLevel.redim({6, 2}); }},
        {"area steps", [](Model& m) { m.ResArea.redim({5, 3}); }},
        {"storage cases", [](Model& m) { m.ResStorage.redim({6, 2}); }},
        {"routing steps", [](Model& m) { m.RoutingResultTable.redim({7, 5, 3}); }},
        {"routing cases", [](Model& m) { m.RoutingResultTable.redim({7, 6, 2}); }},
        {"routing columns", [](Model& m) { m.RoutingResultTable.redim({6, 6, 3}); }},
    };
    for (const auto& [what, shrink] : cases) {
        SCOPED_TRACE(what);
        // A copy for each case keeps one shortened table from carrying over into the next. It has
        // the same data folder and current pond, so it would write to the same file.
        Model m = m_;
        shrink(m);
        m.PeakOutflow = 9.0;
        EXPECT_FALSE(StageResultWrite(m));
        EXPECT_EQ(bytes(), earlier);
    }
}

// --- deletion

TEST_F(ResultFile, DeleterRemovesWhatTheWriterWroteAndStrayResultFilesOnly)
{
    SetUpPond(m_, {});
    ASSERT_TRUE(StageResultWrite(m_));
    m_.CurStage = 1;
    m_.CurPond = 10;
    // The other counts of this pond are not set up either; SetUpPond filled in only stage 2, pond
    // 3.
    m_.PondStepCount(1, 10) = 0;  // a pond without steps or sections still has its file
    ASSERT_TRUE(StageResultWrite(m_));
    const fs::path sys = data_ / "SystemData";
    for (const char* name : {"old.$$$", "Option.$dt", "Zeze1.Dir", "pond$$$.dat"}) std::ofstream(sys / name) << "x";

    // The two files written and old.$$$ make 3. A name has to end in the three dollars:
    // pond$$$.dat only contains them and stays.
    EXPECT_EQ(DeleteStageResultFiles(m_), 3);
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(sys)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"Option.$dt", "Zeze1.Dir", "pond$$$.dat"}));
    // With nothing left to delete the count is 0, and the files of other kinds still there do not
    // add to it.
    EXPECT_EQ(DeleteStageResultFiles(m_), 0);
}

}  // namespace
}  // namespace kelvo
