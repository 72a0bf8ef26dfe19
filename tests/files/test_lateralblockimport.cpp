// The import of the earlier "YOKO-K" record, its refusal of unusable records, and cut-off data of
// both the block and the earlier record.
#include "core/files/lateralblockimport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/lateralblock.h"
#include "core/files/lateralblockclear.h"
#include "core/vb/cp932.h"
#include "tests/files/lateralblock_fixture.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using fixture::BlockBytes;
using fixture::FillPond;
using fixture::LateralModel;
using fixture::ReadBlockBytes;

// ---------------------------------------------------------------------------------------------
// Import of the earlier record

struct OldWeir {
    // Kind 1 writes sections by dimensions, 2 by level and width tables, and 3 adds perimeters.
    float kind;
    // One section is written per name, and the number of names is the section count stored for the
    // weir.
    std::vector<std::string> names;
};

// The defaults make a record that can be read, so a test changes only the fields it is about. The
// values also decide which items ImportBytes writes.
struct OldRecord {
    // Items 10 and 13 are written from 1.01 on.
    float version = 1.01f;
    // Setting this lets the record state more weirs than it contains.
    int16_t weirCount = -1;  // -1: the number of weirs given
    int16_t maxSections = 2;
    // Counts whole arrival times, not calculation steps. With the defaults 40 values at 3 steps
    // each give 120 steps.
    int32_t storedSteps = 40;
    float arrival = 30.0f;
    float pitch = 10.0f;
    // Method 1 writes the rainfall items 8.1 to 8.3; other values write the flow series of 8.4 and
    // 8.5.
    int16_t method = 2;
    int16_t basinRows = 2;
    // Only 5, together with method 1, writes the recorded rainfall rows.
    int16_t hyeto = 2;
    int16_t recRows = 0;
    std::string startDate = "2024.02.28";
    std::string startTime = "23:40";
    int16_t hvRows = 3;
    float startRows = 3.0f;
    std::vector<OldWeir> weirs = {{1.0f, {"下流端", "上流端"}}};
};

// An earlier "YOKO-K" record after its tag, item by item.
std::string ImportBytes(const OldRecord& s)
{
    // Nothing in the record names its values, so the order of these calls is the layout. A value
    // moved or left out shifts everything after it.
    RecordWriter w;
    w.num(s.version).endLine();                                                           // 2
    w.str("旧調節池").str("旧事業所").endLine();                                           // 3
    // This record has no endLine yet; the next statement adds four more values to it and closes
    // it.
    w.num(s.storedSteps).num(int16_t{50}).num(int16_t{20}).num(s.maxSections);             // 4
    w.num(int16_t{3}).num(int16_t{0}).num(int32_t{12}).num(int32_t{12}).endLine();
    const int16_t weirs = s.weirCount >= 0 ? s.weirCount : static_cast<int16_t>(s.weirs.size());
    w.num(weirs).endLine();                                                               // 5
    w.num(s.basinRows).num(1.75).num(0.8f).num(s.arrival).num(s.pitch).num(15.5f).num(9.5).endLine();  // 6
    w.num(s.method).endLine();                                                            // 7
    if (s.method == 1) {
        for (int r = 1; r <= s.basinRows; ++r) w.num(0.5 * r).num(0.7f).endLine();       // 8.1
        w.num(s.hyeto).num(int16_t{0}).num(0.0).num(0.0).num(int16_t{1}).num(1.0f).str("分");  // 8.2
        w.num(int16_t{1}).num(24.0f).num(0.0).num(int16_t{2}).num(int16_t{60});
        w.num(5000.0).num(40.0).num(0.75f).num(6000.0).num(45.0).num(0.8f).num(5500.0).num(42.0).num(0.78f);
        w.num(1.0f).num(1.0f).num(1.0f).num(s.recRows).num(0.5f).num(int16_t{0}).num(int16_t{10});
        w.str(s.startDate).str(s.startTime).str("2024.02.29").str("00:20").num(int16_t{0}).num(0.0f).endLine();
        if (s.hyeto == 5) {
            // Date and time are made longer than the 10 and 5 characters the import keeps, so that
            // its cutting is exercised. Row 4 has the rainfall 2.5 x 4 = 10.
            for (int r = 1; r <= s.recRows; ++r) w.num(2.5 * r).str(s.startDate + "X").str("23:40:00").endLine();  // 8.3
        }
    } else {
        w.str("旧洪水").num(int16_t{8}).num(int16_t{0}).endLine();                          // 8.4
        // Value i is 0.25 i, so a flow found at some step tells which stored value it came from:
        // 10.0 is the 40th.
        for (int i = 1; i <= s.storedSteps; ++i) w.num(0.25 * i).endLine();               // 8.5
    }
    w.num(s.hvRows).num(int16_t{1}).num(int16_t{2}).num(0.5f).endLine();                  // 9
    for (int r = 1; r <= s.hvRows; ++r) w.num(10.0 + r).num(100.0 * r).num(0.0).endLine();
    // The f suffix matters. 1.01f is slightly below the double 1.01, so a comparison with a double
    // literal would treat the default version as older and leave out item 10.
    if (s.version >= 1.01f) {
        // Two used rows against three entered ones let a test tell whether the used table was read
        // or copied from the entered one.
        w.num(int16_t{2}).num(int16_t{2}).num(0.0).num(0.0).num(0.0).num(0.0).endLine();  // 10.1
        for (int r = 1; r <= 2; ++r) w.num(10.0 + r).num(150.0 * r).num(0.0).endLine();
        w.num(int16_t{1});                                                                // 10.2
        for (int k = 0; k < 2; ++k) w.num(0.5);
        for (int k = 0; k < 2; ++k) w.num(0.6f);
        for (int k = 0; k < 12; ++k) w.num(0.0);
        w.endLine();
        for (int r = 1; r <= s.basinRows; ++r) {                                         // 10.3
            w.num(int16_t{1}).str("宅地");
            for (int k = 0; k < 10; ++k) w.num(0.0);
            w.num(0.0f).num(0.0f).num(0.0f).num(0.0).num(0.0).endLine();
        }
        w.num(12.0f).endLine();                                                           // 10.4
    }
    // The 7 is no valid outlet choice; the import is expected to turn it into 2.
    w.num(int16_t{2}).num(int16_t{7}).num(int16_t{1}).num(40.0f).num(0.0f).num(11.5f).num(int16_t{1}).endLine();  // 11
    w.num(1.0f).num(1.1f).num(0.0f).num(0.0f).num(0.0f).num(0.0f).num(0.0f).endLine();     // 12
    if (s.version >= 1.01f) {
        w.num(int16_t{2}).num(3.0f).num(1.0f).num(2.0f).num(1.0f).num(2.0f);              // 13
        w.num(0.0f).num(0.0f).num(0.0f).num(0.0f).endLine();
    }
    for (int k = 0; k < 5; ++k) w.num(0.0f);                                             // 14
    for (int k = 0; k < 5; ++k) w.str("");
    w.endLine();
    for (const OldWeir& ws : s.weirs) {                                                  // 15
        const float count = static_cast<float>(ws.names.size());
        w.num(ws.kind).num(count).num(s.startRows).num(2.0f).num(0.0f).num(0.0f).endLine();
        if (ws.kind == 1.0f) {
            // The width grows by 1 per section, 5 and then 6, so that a test can tell the sections
            // apart.
            float b = 5.0f;
            for (const std::string& n : ws.names) {
                w.str(n).num(20.0).num(1500.0f).num(0.03f).num(int16_t{1}).num(b).num(1.5f).num(2.0f).num(2.2f);
                w.num(0.0f).num(0.0f).num(0.0f).num(0.0f).num(1500.0f).num(0.0f).num(0.0f).num(0.0f).endLine();
                b += 1.0f;
            }
            // Written once per weir after all its sections, and only for sections given by
            // dimensions: the track pitch 2 and the start level 13.75.
            w.num(2.0f).num(0.0).num(13.75).endLine();
        } else {
            // Each table section has its 14 levels first, one to a line, and then its 14 widths.
            // Row 14 has level 10 + 7 = 17 and width 4 + 14 = 18.
            for (const std::string& n : ws.names) {
                w.str(n).num(30.0).num(0.04f).num(900.0f).num(0.0f).num(0.0f).endLine();
                for (int j = 1; j <= 14; ++j) w.num(10.0f + 0.5f * static_cast<float>(j)).endLine();
                for (int j = 1; j <= 14; ++j) w.num(4.0f + static_cast<float>(j)).endLine();
                if (ws.kind == 3.0f) {
                    for (int j = 1; j <= 14; ++j) w.num(1.0f).endLine();
                }
            }
        }
        // Start rows follow for each kind of section. With three rows the levels are 10, 11 and 12
        // and the flows 5, 10 and 15.
        for (int j = 1; j <= static_cast<int>(s.startRows); ++j) w.num(9.0f + static_cast<float>(j)).num(5.0 * j).endLine();  // 15.4
    }
    return w.bytes();
}

// Each test has its own project folder, which starts empty, so a test can also check that the
// import leaves nothing behind in it.
class LateralImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("kelvo-latimport-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The project reader's steps around the import: clear at level 4, then read.
    Model import(const OldRecord& s)
    {
        Model m = LateralModel();
        m.ProjectFolder = folder_.string() + "/";
        LateralDataClear(m, 4);
        RecordReader r(ImportBytes(s));
        LateralDataRead(m, r);
        // A read that stops early leaves data over, so reaching the end shows that the reader took
        // every item written. The check does not stop the test, and the model is still returned.
        EXPECT_TRUE(r.eof());
        return m;
    }

    fs::path folder_;
};

TEST_F(LateralImport, FlowSeriesRecordOfVersion101)
{
    // Arrival 30 min with a stored pitch of 10 min: DeltaT 10, 3 steps per arrival time, and the
    // 40 stored values land on steps 3, 6, ..., 120.
    const Model m = import(OldRecord{});
    // 30 / 10 gives 3 steps per arrival time, and 40 x 3 gives 120 steps. Stored value i goes to
    // step 3i, and the steps between stay 0 instead of being interpolated.
    EXPECT_EQ(m.DeltaT, 10.0f);
    EXPECT_EQ(m.LatArrivalSteps(1, 1), 3);
    EXPECT_EQ(m.LatStepCount(1, 1), 120);
    EXPECT_EQ(m.PondStepCount(1, 1), 120);
    // The series has room for one more arrival time: 120 + 3 = 123.
    EXPECT_EQ(m.InflowFlows.ubound(3), 123);
    // In this table the steps run along the first dimension, and the second one starts at 0.
    EXPECT_EQ(m.ResArea.lbound(2), 0);
    EXPECT_EQ(m.ResArea.ubound(1), 123);
    EXPECT_EQ(m.InflowFlows(1, 1, 3), 0.25);
    EXPECT_EQ(m.InflowFlows(1, 1, 120), 10.0);
    EXPECT_EQ(m.InflowFlows(1, 1, 4), 0.0);
    EXPECT_EQ(m.InflowPitch(1, 1), 30);  // 0 becomes the arrival time
    EXPECT_EQ(m.RainHours(1, 1), 4.0f);  // 8 values x 30 min
    EXPECT_EQ(m.StageFloodName(1), "旧洪水");

    EXPECT_EQ(m.DataVersion(1, 1), 1.01f);
    EXPECT_EQ(m.PondName(1, 1), "旧調節池");
    // The two rows come from item 10; the entered table of item 9 has three.
    EXPECT_EQ(m.HvUsedRowCount(1, 1), 2);
    EXPECT_EQ(m.HvUsedH(1, 1, 2), 12.0);
    EXPECT_EQ(m.HvExtraRows(1, 1), 2);  // Int((12 - 11) / 0.5 + 0.5)
    EXPECT_EQ(m.BasinRowZone(1, 1, 2), 1);
    EXPECT_EQ(m.RainPitch(1, 1), 12.0f);
    EXPECT_EQ(m.WeirCoefCase(1, 1), 2);
    EXPECT_EQ(m.LatOutletPresent(1, 1), 2);  // 7 is no choice
    EXPECT_EQ(m.WeirCrest(1, 1), 11.5f);
    // The record has no such value and the clear sets it to 0, so the import must supply it.
    EXPECT_EQ(m.TrackLevelTol, 0.0001f);

    // sections: the right bank as high as the left, copied into the calculation sections
    EXPECT_EQ(m.ChannelSectionName(1, 1, 1, 2), "上流端");
    EXPECT_EQ(m.ChannelSectionHR(1, 1, 1, 2), 2.2f);
    EXPECT_EQ(m.CalcSectionHR(1, 1, 1, 2), 2.2f);
    EXPECT_EQ(m.CalcSectionB(1, 1, 1, 2), 6.0f);
    EXPECT_EQ(m.CalcSectionCount(1, 1, 1), 2.0f);
    EXPECT_EQ(m.ChannelSectionName.ubound(4), 2);  // re-created with LatMaxSectionCount sections
    EXPECT_EQ(m.TrackPitch(1, 1), 2.0f);
    EXPECT_EQ(m.StartSectionHWL(1, 1), 13.75);
    // the start table counts as entered; its first row is the bed level
    EXPECT_EQ(m.StartTableMode(1, 1), 2.0f);
    EXPECT_EQ(m.RiverBedLevel(1, 1), 10.0f);
    EXPECT_EQ(m.StartTableFlow(1, 1, 1, 3), 15.0);
    EXPECT_EQ(m.ChanSectionInputMode(1, 1, 1), 1);

    // what the earlier layout never had
    EXPECT_EQ(m.GatePresent(1, 1), 2);
    EXPECT_EQ(m.PondSide, 1);  // the stored side 2 is ignored
    EXPECT_EQ(m.LatRiverInfluence(1, 1), 0);
    EXPECT_EQ(m.PondType(1, 1), 11);
    EXPECT_EQ(m.PondTypeName(1, 1), "横越流施設（オフサイト貯留施設）の設計");
    EXPECT_EQ(m.StageCount, 1.0f);
    EXPECT_FALSE(fs::exists(folder_ / kLateralWorkFileName));
}

TEST_F(LateralImport, RecordedRainfallOfVersion100IsReadWithoutAWorkFile)
{
    OldRecord s;
    s.version = 1.0f;
    // 20 / 10 gives 2 steps per arrival time. With method 1 no flow values are stored, but the
    // stored step count still sets the length.
    s.arrival = 20.0f;
    s.storedSteps = 3;  // 3 arrival times of 2 steps: 6 steps
    s.method = 1;
    s.hyeto = 5;
    s.recRows = 4;
    // The weirs differ in kind and in number of sections, so the reader has to choose the layout
    // for each weir anew.
    s.weirs = {{2.0f, {"No.1", "No.2"}}, {3.0f, {"No.3"}}};
    const Model m = import(s);

    EXPECT_EQ(m.LatStepCount(1, 1), 6);
    EXPECT_EQ(m.RecRainValues.ubound(3), 4);
    EXPECT_EQ(m.RecRainDates(1, 1, 2), "2024.02.28");  // cut to 10 characters
    EXPECT_EQ(m.RecRainTimes(1, 1, 2), "23:40");       // cut to 5 characters
    // The rainfall series is filled from the recorded rows: the fourth is 2.5 x 4.
    EXPECT_EQ(m.RainSeries(1, 1, 4), 10.0);
    EXPECT_EQ(m.FormulaMerge(1, 1), 1);  // two formulas, merge 0
    EXPECT_EQ(m.TiUnitText(1, 1), "分");

    // version 1.00: no item 10 and no item 13
    EXPECT_EQ(m.HvUsedRowCount(1, 1), 3);
    // Without item 10 the used table is a copy of the entered one, with all three rows.
    EXPECT_EQ(m.HvUsedH(1, 1, 3), m.HvEntH(1, 1, 3));
    EXPECT_EQ(m.SedimentRecalc(1, 1), 2);
    EXPECT_EQ(m.BasinRowZone(1, 1, 1), 2);
    EXPECT_EQ(m.BasinRowZone(1, 1, 2), 2);
    // Item 10.4 is absent, so the arrival time serves as the rain pitch.
    EXPECT_EQ(m.RainPitch(1, 1), 20.0f);
    EXPECT_EQ(m.WeirCoefCase(1, 1), 4);

    // two weirs of table sections
    EXPECT_EQ(m.LatWeirCount(1, 1), 2);
    EXPECT_EQ(m.SectionTableLevel.ubound(3), 2);
    EXPECT_EQ(m.SectionTableLevel.ubound(4), 2);
    // 10 + 0.5 x 14 = 17, the last level row of the second weir's only section.
    EXPECT_EQ(m.SectionTableLevel(1, 1, 2, 1, 14), 17.0f);
    EXPECT_EQ(m.SectionTablePerimeter(1, 1, 2, 1, 1), 1.0f);
    EXPECT_EQ(m.CalcSectionName(1, 1, 2, 1), "No.3");
    EXPECT_EQ(m.CalcSectionRoughness(1, 1, 1, 2), 0.04f);
    EXPECT_EQ(m.StartTableLevel(1, 1, 2, 1), 10.0f);

    // nothing is written beside the project, not even into a folder that can be written to
    EXPECT_FALSE(fs::exists(folder_ / kLateralWorkFileName));
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(LateralImport, PitchThatDoesNotDivideTheArrivalTime)
{
    OldRecord s;
    s.arrival = 25.0f;  // not a multiple of 10: the pitch becomes 25
    s.storedSteps = 5;
    const Model m = import(s);
    EXPECT_EQ(m.DeltaT, 25.0f);
    EXPECT_EQ(m.LatArrivalSteps(1, 1), 1);
    EXPECT_EQ(m.LatStepCount(1, 1), 5);
    // With one step per arrival time the stored values keep their places: the fifth is 0.25 x 5 =
    // 1.25 at step 5.
    EXPECT_EQ(m.InflowFlows(1, 1, 5), 1.25);
}

TEST_F(LateralImport, ImportedTwoWeirPondSavesAndReadsBack)
{
    OldRecord s;
    s.weirs = {{1.0f, {"A", "B"}}, {2.0f, {"C"}}};
    Model m = import(s);
    // The import leaves 0 here, and a block read turns 0 into 1. Without this line the second
    // writing at the end would differ from the first.
    m.LatRiverInfluence(1, 1) = kYesCode;  // the outlet sheet stores 1 for the unset choice
    const std::string bytes = BlockBytes(m);

    // A fresh second-mode model holds one weir; the read enlarges the tables.
    Model fresh = LateralModel();
    // A block is read into a model whose pond record is already in place, so these two values are
    // carried over by hand.
    fresh.PondStepCount(1, 1) = m.PondStepCount(1, 1);
    fresh.RainPitch(1, 1) = m.RainPitch(1, 1);
    ReadBlockBytes(fresh, bytes);
    EXPECT_EQ(fresh.LatWeirCount(1, 1), 2);
    EXPECT_EQ(fresh.ChannelSectionName(1, 1, 2, 1), "C");
    EXPECT_EQ(fresh.ChannelSectionName(1, 1, 1, 2), "B");
    EXPECT_EQ(fresh.ChannelSectionB(1, 1, 1, 2), 6.0f);
    // Row 14 of the second weir's table: 4 + 14 = 18.
    EXPECT_EQ(fresh.SectionTableWidth(1, 1, 2, 1, 14), 18.0f);
    EXPECT_EQ(fresh.StartTableFlow(1, 1, 2, 3), 15.0);
    EXPECT_EQ(fresh.CalcSectionName(1, 1, 2, 1), "C");
    // The third dimension counts weirs and has grown from one to two.
    EXPECT_EQ(fresh.SectionDataKind.ubound(3), 2);
    EXPECT_EQ(BlockBytes(fresh), bytes);
}

// ---------------------------------------------------------------------------------------------
// Refusals

TEST_F(LateralImport, UnusableRecordsAreRefused)
{
    struct Case {
        const char* name;
        // Changes a record that is otherwise good, so the refusal can be traced to the one thing
        // named by the case.
        std::function<void(OldRecord&)> change;
    };
    // Recorded rows and the start date are stored only with method 1 and hyeto 5, so those cases
    // set both. The case of too many steps uses method 1 so that no long flow series has to be
    // written; at 3 steps per arrival time its count comes to three times the limit.
    const Case cases[] = {
        {"weirs", [](OldRecord& s) { s.weirCount = kLatMaxWeirs + 1; }},
        {"largest section count", [](OldRecord& s) { s.maxSections = kLatMaxSections + 1; }},
        {"sections above the largest count", [](OldRecord& s) { s.maxSections = 1; }},
        {"start rows", [](OldRecord& s) { s.startRows = kLatMaxTableRows + 1; }},
        {"basin rows", [](OldRecord& s) { s.basinRows = 11; }},
        {"level rows", [](OldRecord& s) { s.hvRows = 101; }},
        {"recorded rows", [](OldRecord& s) { s.method = 1; s.hyeto = 5; s.recRows = kLatMaxRecRainRows + 1; }},
        {"arrival time 0", [](OldRecord& s) { s.arrival = 0.0f; }},
        {"pitch 0", [](OldRecord& s) { s.pitch = 0.0f; }},
        {"negative step count", [](OldRecord& s) { s.storedSteps = -1; }},
        {"too many steps", [](OldRecord& s) { s.storedSteps = kLatMaxSeriesSteps; s.method = 1; }},
        {"start date", [](OldRecord& s) { s.method = 1; s.hyeto = 5; s.recRows = 2; s.startDate = std::string("0"); }},  // no month
    };
    for (const Case& c : cases) {
        OldRecord s;
        c.change(s);
        Model m = LateralModel();
        m.ProjectFolder = folder_.string() + "/";
        LateralDataClear(m, 4);
        // import() is not used here, because only the read itself may throw. The record is built
        // outside EXPECT_THROW.
        RecordReader r(ImportBytes(s));
        EXPECT_THROW(LateralDataRead(m, r), RecordError) << c.name;
    }
}

// Every cut of a good block or record either reads or is refused; nothing else escapes.
TEST_F(LateralImport, CutOffDataNeverEscapesAsAnotherError)
{
    Model filled = LateralModel();
    FillPond(filled);
    const std::string block = BlockBytes(filled);
    OldRecord s;
    // Recorded rainfall with its dates and times is chosen so that the cuts also fall inside those
    // rows.
    s.method = 1;
    s.hyeto = 5;
    s.recRows = 2;
    const std::string record = ImportBytes(s);

    struct Data {
        // Points to one of the two strings above, which live until the test ends.
        const std::string* bytes;
        bool import;
    };
    Model base = LateralModel();
    base.ProjectFolder = folder_.string() + "/";
    for (const Data& d : {Data{&block, false}, Data{&record, true}}) {
        int refused = 0;
        // The cut runs from no bytes at all up to one byte short; the complete data is not tried
        // here.
        for (std::size_t cut = 0; cut < d.bytes->size(); ++cut) {
            // A read that is refused may already have changed part of the model, so each cut
            // starts from a fresh copy.
            Model m = base;
            RecordReader r(d.bytes->substr(0, cut));
            try {
                // An import is preceded by the clear at level 4, as the fixture does it; a block
                // is read straight into the model.
                if (d.import) {
                    LateralDataClear(m, 4);
                    LateralDataRead(m, r);
                } else {
                    LateralDataRead2(m, r);
                }
            } catch (const RecordError&) {
                // Only RecordError is caught. Any other exception leaves the loop and fails the
                // test.
                ++refused;
            }
        }
        // only a cut inside the very last number can still read
        EXPECT_GE(refused, static_cast<int>(d.bytes->size()) - 8) << d.import;
    }
}

}  // namespace
}  // namespace kelvo
