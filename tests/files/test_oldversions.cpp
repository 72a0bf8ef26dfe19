// Older data versions of the project file: each version gate read from a record of that version,
// the stand-ins of what older records lack, and the three forms of the network description.
#include "core/files/oldversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/model/modelalloc.h"
#include "core/seams/prompt.h"
#include "core/vb/record.h"
#include "core/vb/vbmath.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::OldPondRecord;
using fixture::OldRecordLayout;
using fixture::SinglePondFile;
using fixture::TempFolder;

// Reads one pond record of `s` from a single-pond file opened as the whole model.
class OldVersions : public ::testing::Test {
protected:
    // deltaT goes into the file's header and is separate from the pitch inside the record. m_ is
    // not renewed between calls, so a second read in one test starts from what the first one left;
    // tests that need a marker set it again before each call.
    ReadOutcome readSingle(const OldRecordLayout& s, float deltaT = 10.0f)
    {
        const std::string path = folder_ / "pond.dat";
        fixture::WriteBytes(path, SinglePondFile(deltaT, OldPondRecord(s)));
        // path stays const; the read is handed a separate string that it may change.
        std::string p = path;
        return ProjectRead(m_, p, kReadModeFull, prompt_);
    }

    // Reads `bytes` as the file `name` with the model as it stands.
    ReadOutcome readFile(const std::string& name, const std::string& bytes)
    {
        // The name matters to the network tests, where the file read turns up again as the path of
        // the last stage's pond.
        const std::string path = folder_ / name;
        fixture::WriteBytes(path, bytes);
        std::string p = path;
        return ProjectRead(m_, p, kReadModeFull, prompt_);
    }

    // GoogleTest builds a new fixture object for each test, so the state of m_ is shared between
    // the reads of one test but never between tests.
    void SetUp() override { fixture::PrepareForOpening(m_, folder_); }

    // Members are destroyed in reverse order, so the folder outlives the model and the prompt.
    TempFolder folder_;
    Model m_;
    ScriptedPrompt prompt_;
};

// Marks the formula fields, reads one record per version and checks which marks were overwritten.
// A mark that survives shows that the version's gate skipped the field.
TEST_F(OldVersions, IntensityFormulaOfEachForm)
{
    // A pond screen reads the record into the open model, whose formula values are marked 777.
    struct Case {
        float version;
        double a1, a2;
        int16_t count, junction, durationMode;
        float rainHours;
    };
    // 2.15 lies between the two forms. Its expected values are therefore the marks set below: 777
    // for the formula values, 9 for the count, 7 for the duration mode and 5.0 for the hours.
    const Case cases[] = {
        {2.1f, 5000.0, 777.0, 1, 1440, 1, 48.0f},  // one formula: RainHours = 24 x RainDays 2
        {2.2f, 5000.0, 6000.0, 2, 60, 2, 12.0f},   // two formulas with duration
        {2.15f, 777.0, 777.0, 9, 777, 7, 5.0f},    // neither form: the values stay
    };
    for (const Case& c : cases) {
        // A model of its own per case, because the tables have to be allocated and marked before
        // the read.
        Model m;
        fixture::PrepareForOpening(m, folder_);
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAlloc(m);
        // Puts the model into the pond-screen state described above; the 2.15 case needs the marks
        // to live through the read.
        m.JobKind = kJobPondChain;
        m.FormulaA1(1, 1) = m.FormulaA2(1, 1) = 777.0;
        m.FormulaCount(1, 1) = 9;
        m.FormulaJunction(1, 1) = 777;
        m.DurationMode(1, 1) = 7;
        m.RainHours(1, 1) = 5.0f;
        OldRecordLayout s;
        s.version = c.version;
        const std::string path = folder_ / "pond.dat";
        fixture::WriteBytes(path, SinglePondFile(10.0f, OldPondRecord(s)));
        std::string p = path;
        // The version is streamed into each message because the three cases share these lines.
        ASSERT_EQ(ProjectRead(m, p, kReadModeFull, prompt_), ReadOutcome::Read) << c.version;
        EXPECT_EQ(m.FormulaA1(1, 1), c.a1) << c.version;
        EXPECT_EQ(m.FormulaA2(1, 1), c.a2) << c.version;
        EXPECT_EQ(m.FormulaCount(1, 1), c.count) << c.version;
        EXPECT_EQ(m.FormulaJunction(1, 1), c.junction) << c.version;
        EXPECT_EQ(m.DurationMode(1, 1), c.durationMode) << c.version;
        EXPECT_EQ(m.RainHours(1, 1), c.rainHours) << c.version;
    }
}

// Checks the translation of a stored pitch into a code, and that the translation ends after
// version 2.8.
TEST_F(OldVersions, LevelPitchSetsThePitchCodeUpTo28)
{
    struct Case {
        float version, pitch;
        int16_t code;
    };
    // The four known pitches give codes 1 to 4. 0.03 matches none of them and leaves the 9 set
    // before the read; at version 2.9 even the known 0.05 leaves it.
    const Case cases[] = {{2.8f, 0.1f, 1},  {2.8f, 0.05f, 2}, {2.8f, 0.02f, 3},
                          {2.8f, 0.01f, 4}, {2.8f, 0.03f, 9}, {2.9f, 0.05f, 9}};
    for (const Case& c : cases) {
        // Set again for every case, since m_ is shared and would otherwise still hold the code of
        // the case before.
        m_.HqPitchCode = 9;
        OldRecordLayout s;
        s.version = c.version;
        s.levelPitch = c.pitch;
        ASSERT_EQ(readSingle(s), ReadOutcome::Read);
        EXPECT_EQ(m_.HqPitchCode, c.code) << c.version << " " << c.pitch;
        EXPECT_EQ(m_.DischargePitch(1, 1), 0.0f) << "the level pitch field is never stored";
    }
}

// Reads the same stored numbers under two versions, so that any difference in the result comes
// from the version gates alone.
TEST_F(OldVersions, ShapeCodeAndExponentsOfVersion24)
{
    // Below 2.6 the shape was stored one lower; below 2.5 n was stored as n / 1000.
    OldRecordLayout s;
    // 2.4 lies below both gates, so the shape and the exponents are both converted; 2.6 further
    // down lies below neither.
    s.version = 2.4f;
    s.hyetoStored = 2;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    EXPECT_EQ(m_.HyetoShape(1, 1), 3);
    // These are exact comparisons. 0.8 and 0.7 have no exact binary form, so the products have to
    // round to 800 and 700 themselves.
    EXPECT_EQ(m_.FormulaN1(1, 1), 750.0f);   // 0.75 x 1000
    EXPECT_EQ(m_.FormulaN2(1, 1), 800.0f);   // 0.8 x 1000
    EXPECT_EQ(m_.FormulaNSynth(1, 1), 700.0f);
    EXPECT_EQ(m_.FormulaM1(1, 1), 1000.0f);
    EXPECT_EQ(m_.FormulaM2(1, 1), 1000.0f);
    EXPECT_EQ(m_.FormulaMSynth(1, 1), 1000.0f);

    // Only the version changes. The stored shape 2 is now read as 2 and not 3, and n stays 0.75.
    s.version = 2.6f;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    EXPECT_EQ(m_.HyetoShape(1, 1), 2);
    EXPECT_EQ(m_.FormulaN1(1, 1), 0.75f);
    EXPECT_EQ(m_.FormulaM1(1, 1), 1.0f);
}

// Covers the conversion from tenths around the limit of a 16-bit count, then the same stored
// number above the gate.
TEST_F(OldVersions, RowCountStoredInTenthsBelow29)
{
    struct Case {
        float version;
        int16_t stored, read;
    };
    // 3276 x 10 = 32760 still fits below 32767. 3277 x 10 = 32770 does not, and is held at 32760.
    // From 2.9 on the count is taken as stored, so 3276 stays 3276.
    const Case cases[] = {{2.8f, 3276, 32760}, {2.8f, 3277, 32760}, {2.8f, 100, 1000}, {2.9f, 3276, 3276}};
    for (const Case& c : cases) {
        OldRecordLayout s;
        s.version = c.version;
        s.hqRows = c.stored;
        ASSERT_EQ(readSingle(s), ReadOutcome::Read);
        EXPECT_EQ(m_.HqTableRowCount(1, 1), c.read) << c.version << " " << c.stored;
    }
    // The cap works on the high side only: -3276 gives -32760, which fits, but -3277 would give
    // -32770, below -32768, and throws.
    EXPECT_EQ(HqTableRowCountFromTenths(-3276), -32760);
    EXPECT_THROW(HqTableRowCountFromTenths(-3277), VbOverflow);
}

TEST_F(OldVersions, KindEightBecomesATrenchBelow353)
{
    // One version on each side of the gate. Both this list and the comparison below use the
    // literal 3.53f, so the second case compares equal and counts as not below.
    for (float version : {3.52f, 3.53f}) {
        OldRecordLayout s;
        s.version = version;
        s.kinds = {8, 1};
        ASSERT_EQ(readSingle(s), ReadOutcome::Read);
        const int16_t expected = version < 3.53f ? 5 : 8;
        EXPECT_EQ(m_.OutletShape(1, 1, 1, 1), expected) << version;
        // The spillway in entry 11 has kind 8 in the layout without being set here, and has to
        // follow the same rule as an ordinary facility.
        EXPECT_EQ(m_.OutletShape(1, 1, 11, 1), expected) << version << " spillway";
        // Kind 1 is the control: the conversion may touch no other kind.
        EXPECT_EQ(m_.OutletShape(1, 1, 2, 1), 1) << version;
    }
}

TEST_F(OldVersions, InfiltrationStandInsOfVersion353)
{
    OldRecordLayout s;
    s.version = 3.53f;
    s.kinds = {12, 5, 1, 10};
    // A tie, chosen to show the rounding: half to even gives 2 where rounding half up would give
    // 3.
    s.lenN = 2.5f;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    // position: kind 12 takes LenN rounded half to even (2.5 -> 2); kinds 5, 10, 11 take 1
    const int32_t positions[] = {2, 1, 0, 1};
    // The three infiltration kinds (12, 5 and 10) get 0.9 for both coefficients; the third
    // facility, kind 1, gets 0.
    const float cwcm[] = {0.9f, 0.9f, 0.0f, 0.9f};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(m_.OutletInfilPos(1, 1, k, 1), positions[k - 1]) << k;
        EXPECT_EQ(m_.OutletCw(1, 1, k, 1), cwcm[k - 1]) << k;
        EXPECT_EQ(m_.OutletCm(1, 1, k, 1), cwcm[k - 1]) << k;
        // Unlike the coefficients, the added head is filled in for every facility, kind 1
        // included.
        EXPECT_EQ(m_.OutletAddHead(1, 1, k, 1), 1) << k;
    }

    // A current record carries them.
    s.version = 6.02f;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    // lenN is still 2.5, which would give position 2 by the old rule. The 3 shows that the stored
    // position now wins.
    EXPECT_EQ(m_.OutletInfilPos(1, 1, 1, 1), 3);
    EXPECT_EQ(m_.OutletAddHead(1, 1, 1, 1), 2);
    EXPECT_EQ(m_.OutletCw(1, 1, 1, 1), 0.7f);
    EXPECT_EQ(m_.OutletCm(1, 1, 1, 1), 0.8f);
}

// Checks the values filled in for records older than the conduit fields, and the order in which
// the conversions of the facility kinds run.
TEST_F(OldVersions, ConduitStandInsBelow33)
{
    OldRecordLayout s;
    s.version = 3.2f;
    s.kinds = {7, 1, 3};
    // 0.625 is exact in binary, so it can move from the double C1 to the float OutletM2 and still
    // be compared exactly.
    s.c1 = 0.625;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    // the trapezoidal weir kept its side slope in C1
    EXPECT_EQ(m_.OutletM2(1, 1, 1, 1), 0.625f);
    // The slope is moved and not copied: C1 of the trapezoidal weir is 0 afterwards. Facility 2,
    // of kind 1, keeps the OutletM2 it was stored with (0.3).
    EXPECT_EQ(m_.OutletC1(1, 1, 1, 1), 0.0);
    EXPECT_EQ(m_.OutletM2(1, 1, 2, 1), 0.3f);
    // k is the facility's entry and not its kind: entry 1 has kind 7, entry 2 kind 1, entry 3 kind
    // 3 and entry 11 kind 8.
    struct Expect {
        int k;
        double length;
        float loss, roughness;
    };
    // kinds 1, 2, 7, 8 get a conduit; the spillway (kind 8) then becomes a trench (below 3.53)
    for (const Expect& e : {Expect{1, 5.0, 0.5f, 0.025f}, Expect{2, 5.0, 0.5f, 0.025f}, Expect{3, 0.0, 0.0f, 0.0f},
                            Expect{11, 5.0, 0.5f, 0.025f}}) {
        EXPECT_EQ(m_.OutletOrificeLen(1, 1, e.k, 1), e.length) << e.k;
        EXPECT_EQ(m_.OutletEntryLoss(1, 1, e.k, 1), e.loss) << e.k;
        EXPECT_EQ(m_.OutletRoughness(1, 1, e.k, 1), e.roughness) << e.k;
    }
    // The conduit has to be given while the kind is still 8. Were the change to kind 5 made first,
    // entry 11 would no longer count among the kinds that get one, and the length of 5.0 above
    // would be missing.
    EXPECT_EQ(m_.OutletShape(1, 1, 11, 1), 5);
    // below 3.3 the record ends after the river block: PrintPitch is the calculation pitch
    EXPECT_EQ(m_.PrintPitch, m_.DeltaT);
}

// Covers the file without a header: recognising it, moving its third facility to the spillway's
// entry, and filling in what later versions store.
TEST_F(OldVersions, EarliestLayoutHasNoHeaderAndThreeFacilities)
{
    // An untagged file: its first field, PondStepCount 2, reads as a version below 2.1, so the
    // record is read again from the file's start.
    OldRecordLayout s;
    s.version = 2.0f;
    // This value is what makes the file recognisable: it comes first, and has to be below 2.1 to
    // be taken for an old version.
    s.steps = 2;
    s.cases = 2;
    s.kinds = {1, 2};
    s.spillwayKind = 7;
    s.c1 = 0.5;
    // The record is written bare, without the header that SinglePondFile would put in front of it.
    ASSERT_EQ(readFile("early.dat", OldPondRecord(s)), ReadOutcome::Read);
    EXPECT_EQ(m_.DataVersion(1, 1), 2.0f);
    EXPECT_EQ(m_.PondStepCount(1, 1), 2);
    // A stored 500 times 10, by the same rule as the other versions below 2.9.
    EXPECT_EQ(m_.HqTableRowCount(1, 1), 5000);  // stored in tenths
    EXPECT_EQ(m_.PondFilePath(1, 1), folder_ / "early.dat");
    // facility 3, the spillway, moved to entry 11 with its sill, shape and coefficients
    EXPECT_EQ(m_.OutletSill(1, 1, 11), 13.0);
    // The move also clears the entry it came from, so the spillway is not counted twice, as entry
    // 3 and as entry 11.
    EXPECT_EQ(m_.OutletSill(1, 1, 3), 0.0);
    EXPECT_EQ(m_.OutletShape(1, 1, 11, 1), 7);
    EXPECT_EQ(m_.OutletShape(1, 1, 3, 1), 0);
    EXPECT_EQ(m_.OutletC2(1, 1, 11, 1), 4.5f);
    // the stand-ins of what the record lacks: the trapezoidal weir's side slope was kept in C1,
    // orifices and weirs get a conduit, every facility the added head
    EXPECT_EQ(m_.OutletM2(1, 1, 11, 1), 0.8f);
    EXPECT_EQ(m_.OutletC1(1, 1, 11, 1), 0.0);
    EXPECT_EQ(m_.OutletOrificeLen(1, 1, 2, 1), 5.0);
    // Entry 3 is empty after the move and so gets no conduit, although the line below shows that
    // it does get the added head.
    EXPECT_EQ(m_.OutletOrificeLen(1, 1, 3, 1), 0.0);
    EXPECT_EQ(m_.OutletAddHead(1, 1, 3, 1), 1);
    // case 1's coefficients hold for case 2 of the facilities; entry 11 keeps case 1's sizes
    EXPECT_DOUBLE_EQ(m_.OutletC1(1, 1, 2, 2), 0.7);
    EXPECT_EQ(m_.OutletC2(1, 1, 2, 2), 3.5f);
    EXPECT_EQ(m_.OutletDL(1, 1, 11, 2), m_.OutletDL(1, 1, 11, 1));
    EXPECT_EQ(m_.OutletBL(1, 1, 11, 2), m_.OutletBL(1, 1, 11, 1));
    // Facility 2 is the contrast to entry 11: its size for case 2 comes from the record and is not
    // copied from case 1.
    EXPECT_EQ(m_.OutletDL(1, 1, 2, 2), 1.0f);  // dl x case 2 as stored
}

// Early records hold only the entered level table and undivided basin areas; the read has to build
// the used table and the zone values from them.
TEST_F(OldVersions, UsedTableAndZonesOfEarlyRecords)
{
    OldRecordLayout s;
    s.version = 2.7f;
    s.levelRows = 3;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    // The used table is filled row by row from the three entered rows, so later code finds it
    // complete even though the record does not carry it.
    EXPECT_EQ(m_.HvUsedRowCount(1, 1), 3);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(m_.HvUsedH(1, 1, r), m_.HvEntH(1, 1, r));
        EXPECT_EQ(m_.HvUsedV(1, 1, r), 50.0 * r);
    }
    EXPECT_EQ(m_.SedimentRecalc(1, 1), 2);
    EXPECT_EQ(m_.SedimentRecalcAt(1, 1), 2);  // from 2.51 on
    EXPECT_EQ(m_.GuidelineInfiltration, 1);
    EXPECT_EQ(m_.CircularOrificeCalc, 1);
    // Without zones in the record, the basin row goes to zone 2 and its area to the direct zone
    // (12.5, coefficient 0.8), while the infiltration zone stays 0.
    EXPECT_EQ(m_.BasinRowZone(1, 1, 1), 2);
    EXPECT_EQ(m_.AreaDirectZone(1, 1), 12.5);
    EXPECT_EQ(m_.CoefDirectZone(1, 1), 0.8f);
    EXPECT_EQ(m_.AreaInfilZone(1, 1), 0.0);

    s.version = 2.5f;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    // 2.5 lies just below the 2.51 gate, so the value turns from the 2 read above to 1, although
    // m_ still held 2 before this read.
    EXPECT_EQ(m_.SedimentRecalcAt(1, 1), 1);
    EXPECT_EQ(m_.HvRecalcPitch(1, 1), 0.0f);
}

TEST_F(OldVersions, GuidelineValuesOf353)
{
    struct Case {
        int16_t guideline, circular;
        const char* place;
        int16_t circularRead;
        const char* placeRead;
    };
    // The first case corrects two values: circular 0 becomes 1 and the place name "0" becomes
    // empty. The second is taken as stored. In the third, guideline 1 forces the circular
    // calculation back to 1 although 2 is stored, and the place name stays.
    const Case cases[] = {{2, 0, "0", 1, ""}, {2, 2, "津", 2, "津"}, {1, 2, "津", 1, "津"}};
    for (const Case& c : cases) {
        OldRecordLayout s;
        s.version = 3.53f;
        s.guideline = c.guideline;
        s.circular = c.circular;
        s.placeName = c.place;
        ASSERT_EQ(readSingle(s), ReadOutcome::Read);
        EXPECT_EQ(m_.GuidelineInfiltration, c.guideline);
        EXPECT_EQ(m_.CircularOrificeCalc, c.circularRead) << c.guideline << " " << c.circular;
        EXPECT_EQ(m_.PatternPlaceName, c.placeRead);
    }
}

// The total is dropped only when both conditions meet: an infiltration facility and guideline 2.
TEST_F(OldVersions, BasinTotalsOfGuidelineFacilitiesAreNotTaken)
{
    // The facility class of a single-pond file follows its type: 2 -> 3 (infiltration facilities).
    struct Case {
        int16_t type, guideline;
        double fc;
    };
    // The second and third cases each miss one of the two conditions, so both keep the stored 3.5.
    const Case cases[] = {{2, 2, 0.0}, {1, 2, 3.5}, {2, 1, 3.5}};
    for (const Case& c : cases) {
        // Model and record are given the same value, so the expected result does not depend on
        // which of them the read consults for the total.
        m_.GuidelineInfiltration = c.guideline;  // the value of the record read before
        OldRecordLayout s;
        s.pondType = c.type;
        s.guideline = c.guideline;
        ASSERT_EQ(readSingle(s), ReadOutcome::Read);
        EXPECT_EQ(m_.BasinInfilFc(1, 1), c.fc) << c.type << " " << c.guideline;
    }
}

// Reads one list of stored settings below and from version 4.51: first the model's defaults have
// to win, then the stored values, with codes out of range replaced.
TEST_F(OldVersions, SettingsFromTheDefaultsBelow451)
{
    // The defaults differ from the values expected at 4.51, so each check shows where its value
    // came from. RiverConditions is the exception: it is 2 both times.
    m_.OrificeRaiseRuleDefault = kOrificeRaiseOn;
    m_.MieFlowFormulaDefault = 0;
    m_.KanbenStdDefault = kKanbenStdShizuoka;
    m_.RunoffMethodDefault = kRunoffModifiedRrl;
    m_.RiverConditionsDefault = kRiverConditionsOff;
    m_.RiverHeadFormulaDefault = kRiverHeadSluiceGate;
    m_.PeakCutStdDefault = kPeakCutKumamoto;
    m_.PeakCutStorageFormulaDefault = kPeakCutStorageNet;
    OldRecordLayout s;
    // The list goes by position, and the checks at 4.51 follow its order: the leading 0, 1, 2, 0,
    // 0, 25 are OrificeRaiseRule, MieFlowFormula, FormulaForm, KanbenStd, RunoffMethod and AreaNo.
    // An entry inserted or removed shifts all that follow.
    s.settings = {0, 1, 2, 0, 0, 25, 0, 9, 9, 2, 9, 9, 9, 3, 0, 9, 9, 9, 9, 9, 9, 4, 9, 2, 9, 1, -1, 3, 1, 9, 9, 9, 9, 9, 9, 9};
    s.printPitch = 15.0f;

    s.version = 4.5f;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    EXPECT_EQ(m_.OrificeRaiseRule, 1);
    EXPECT_EQ(m_.MieFlowFormula, 0);
    EXPECT_EQ(m_.KanbenStd, 1);
    EXPECT_EQ(m_.RunoffMethod, 2);
    EXPECT_EQ(m_.RiverConditions, 2);
    EXPECT_EQ(m_.RiverHeadFormula, 1);
    EXPECT_EQ(m_.PeakCutStd, 1);
    EXPECT_EQ(m_.PeakCutStorageFormula, 2);
    EXPECT_EQ(m_.MieRainPattern, 2);
    // The stored print pitch of 15 is ignored here; the 10 is the header's pitch that readSingle
    // writes by default.
    EXPECT_EQ(m_.PrintPitch, 10.0f);  // DeltaT
    // Follows PeakCutStd, which is 1 from the defaults here and 2 from the record at 4.51.
    EXPECT_EQ(m_.PeakCutMethod(1, 1), 1);

    s.version = 4.51f;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    EXPECT_EQ(m_.OrificeRaiseRule, 0);
    EXPECT_EQ(m_.MieFlowFormula, 1);
    EXPECT_EQ(m_.FormulaForm, 2);
    EXPECT_EQ(m_.KanbenStd, 0);
    EXPECT_EQ(m_.RunoffMethod, 0);
    EXPECT_EQ(m_.AreaNo, 1);           // 25 is no region
    EXPECT_EQ(m_.MieRainPattern, 1);   // 0 with the Mie formula
    EXPECT_EQ(m_.RiverConditions, 2);
    EXPECT_EQ(m_.InitStageCount, 3);
    EXPECT_EQ(m_.RiverHeadFormula, 2); // 0 becomes 2
    EXPECT_EQ(m_.CalcCutoffCode, 4);
    EXPECT_EQ(m_.PeakCutStd, 2);
    EXPECT_EQ(m_.PeakCutStorageFormula, 1);
    // Codes out of range fall back to 0: -1 here and 3 on the next line, while the valid 1 after
    // them is kept.
    EXPECT_EQ(m_.KanbenFormulaForm, 0);  // -1
    EXPECT_EQ(m_.SpillFormulaForm, 0);   // 3
    EXPECT_EQ(m_.KadoyaFormulaForm, 1);
    EXPECT_EQ(m_.PrintPitch, 15.0f);
    EXPECT_EQ(m_.PeakCutMethod(1, 1), 2);  // not stored below 6.01: PeakCutStd 2

    s.version = 6.01f;
    // 1 differs from the PeakCutStd of 2, so the check shows the method coming from its own field
    // from 6.01 on.
    s.peakCutMethod = 1;
    ASSERT_EQ(readSingle(s), ReadOutcome::Read);
    EXPECT_EQ(m_.PeakCutMethod(1, 1), 1);
}

// For a combined stage the record's own pitch decides, after being tested against the arrival
// time.
TEST_F(OldVersions, EarlyPitchOfACombinedStage)
{
    struct Case {
        float pitch, arrival;
        ReadOutcome outcome;
        float deltaT;
    };
    // A pitch of 0 makes the file unreadable. 7 does not divide 20, so the arrival time itself
    // becomes the pitch; 5 divides it and is kept.
    const Case cases[] = {{0.0f, 20.0f, ReadOutcome::Unreadable, 0.0f},
                          {7.0f, 20.0f, ReadOutcome::Read, 20.0f},  // 20 is no multiple of 7
                          {5.0f, 20.0f, ReadOutcome::Read, 5.0f}};
    for (const Case& c : cases) {
        // The flag, the status and the recorded messages are set again for each case, as the read
        // before may have left others.
        m_.StageCombinedFlag(1) = 1;
        m_.ReadStatus = kReadStatusOk;
        prompt_.events.clear();
        OldRecordLayout s;
        s.version = 3.0f;
        s.pitch = c.pitch;
        s.arrival = c.arrival;
        // The header's 10 is none of the expected pitches, so a result taken from the header would
        // fail.
        ASSERT_EQ(readSingle(s, 10.0f), c.outcome) << c.pitch;
        if (c.outcome == ReadOutcome::Read) {
            EXPECT_EQ(m_.DeltaT, c.deltaT) << c.pitch;
        } else {
            EXPECT_EQ(m_.ReadStatus, 2);
            // The events were cleared before the read, so the last message belongs to this case.
            EXPECT_EQ(prompt_.texts(ScriptedPrompt::Kind::Message).back(),
                      "'" + folder_ / "pond.dat" + "'は､\r\n厳密解法による洪水調節計算データではありません");
        }
    }
}

// ---- the network description --------------------------------------------------------------------

// A whole-project file of one stage with one pond record, then `tail`.
std::string WholeOfOneRecord(const OldRecordLayout& s, const std::string& tail)
{
    RecordWriter w;
    w.num(1.0f).str("全データ").num(int16_t{1}).num(int16_t{1}).num(10.0f).endLine();
    w.num(int16_t{1}).endLine();
    return w.bytes() + OldPondRecord(s) + tail;
}

TEST_F(OldVersions, NetworkFromTheFileListBelow29)
{
    struct Case {
        int16_t autoHydro;
        const char* first;
        const char* second;
    };
    // With autoHydro 1 both listed files get the extension dat, so UP1.KEL becomes UP1.dat. With 2
    // the names stay as listed.
    const Case cases[] = {{1, "UP1.dat", "up2.dat"}, {2, "UP1.KEL", "up2.old"}};
    for (const Case& c : cases) {
        m_.AutoHydroCalc = c.autoHydro;
        m_.StageFloodName(1) = "洪水一";
        m_.StageFloodName(2) = "洪水二";
        OldRecordLayout s;
        s.version = 2.5f;
        // The first entry carries a folder from another machine, which has to give way to the
        // folder of the file being read; the second has none and gets that folder too.
        s.legacyFiles = {"C:\\OLD\\UP1.KEL", "up2.old"};
        s.legacyTimes = {15.0f, 25.0f};
        RecordWriter header;
        header.num(1.0f).str("全データ").num(int16_t{1}).num(c.autoHydro).num(10.0f).endLine().num(int16_t{1}).endLine();
        ASSERT_EQ(readFile("old.kel", header.bytes() + OldPondRecord(s)), ReadOutcome::Read);
        // The file declares one stage, but its list adds another in front: the two listed ponds
        // become stage 1, and the file's own pond moves to stage 2.
        EXPECT_EQ(m_.StageCount, 2.0f);
        EXPECT_EQ(m_.PondsPerStage(1), 2);
        EXPECT_EQ(m_.PondsPerStage(2), 1);
        EXPECT_EQ(m_.PondSlot(1, 1), 5);
        EXPECT_EQ(m_.PondSlot(1, 2), 6);
        EXPECT_EQ(m_.SlotPond(2, 5), 1);
        EXPECT_EQ(m_.PondFilePath(1, 1), folder_ / c.first);
        EXPECT_EQ(m_.PondFilePath(1, 2), folder_ / c.second);
        EXPECT_EQ(m_.PondFilePath(2, 1), folder_ / "old.kel");
        EXPECT_EQ(m_.PondLinkTime(1, 2), 25.0f);
        // The names go by position in the list: the second upstream pond, in stage 1, takes the
        // name held under stage 2.
        EXPECT_EQ(m_.HydroFloodName(1, 2), "洪水二");
        EXPECT_EQ(m_.LegacyUpstreamCount, 2);
        EXPECT_EQ(m_.NodeClass, 4);
    }

    // Below 2.5 the list has no times.
    m_.AutoHydroCalc = kHydroCalculated;
    OldRecordLayout s;
    s.version = 2.4f;
    s.legacyFiles = {"a.dat"};
    s.legacyTimes = {15.0f};
    ASSERT_EQ(readFile("old2.kel", WholeOfOneRecord(s, "")), ReadOutcome::Read);
    // The layout is given 15, but the read may not take a time from a 2.4 record; the link time
    // has to come out as 0.
    EXPECT_EQ(m_.PondLinkTime(1, 1), 0.0f);
}

TEST_F(OldVersions, NetworkOfVersion295WithThreeUpstreamPonds)
{
    OldRecordLayout s;
    s.version = 2.95f;
    RecordWriter tail;
    tail.num(int16_t{3}).endLine();
    const char* files[] = {"D:\\net\\down.kel", "C:\\net\\u1.dat", "u2.dat", ""};
    for (int i = 0; i < 4; ++i)
        tail.num(int16_t{2}).str("洪水" + std::to_string(i)).str(files[i]).num(1.5).num(2.5).num(0.5).num(10.0f * static_cast<float>(i)).endLine();
    tail.num(1234.5).num(42.5f).num(321.25).num(int16_t{2}).num(int16_t{3}).endLine();
    ASSERT_EQ(readFile("net.kel", WholeOfOneRecord(s, tail.bytes())), ReadOutcome::Read);

    EXPECT_EQ(m_.StageCount, 2.0f);
    EXPECT_EQ(m_.PondsPerStage(1), 3);
    EXPECT_EQ(m_.PondsPerStage(2), 1);
    // The first upstream pond goes to slot 5, the second to 6 and the third to 4, on the other
    // side of the first.
    const int16_t slots[] = {5, 6, 4};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(m_.PondSlot(1, j), slots[j - 1]);
        // SlotPond is the inverse of PondSlot, and SlotUsed marks the same slots; the three have
        // to agree.
        EXPECT_EQ(m_.SlotPond(1, slots[j - 1]), j);
        EXPECT_EQ(m_.SlotUsed(1, slots[j - 1]), 1);
    }
    EXPECT_EQ(m_.SlotUsed(1, 7), 0);
    EXPECT_EQ(m_.PondSlot(2, 1), 5);
    EXPECT_EQ(m_.PondFilePath(2, 1), folder_ / "down.kel");
    EXPECT_EQ(m_.PondFilePath(1, 1), folder_ / "u1.dat");
    EXPECT_EQ(m_.PondFilePath(1, 2), folder_ / "u2.dat");
    // An empty name stays empty. Putting the folder in front of it would make it look like a file.
    EXPECT_EQ(m_.PondFilePath(1, 3), "");
    EXPECT_EQ(m_.HydroFloodName(1, 3), "洪水3");
    EXPECT_EQ(m_.PondLinkTime(1, 1), 10.0f);
    EXPECT_EQ(m_.PondFacilityClass(1, 2), 2);
    EXPECT_EQ(m_.RoughVolume, 1234.5);
    EXPECT_EQ(m_.SpillAdoptedRow, 3);
    // the diagram values of the pond of stage 2 lie beyond the tables of the one-stage file
    EXPECT_EQ(m_.PondQiDiagram(1, 1), 1.5);
}

TEST_F(OldVersions, UpstreamCountsAboveTheirLimitsAreReadErrors)
{
    OldRecordLayout s;
    s.version = 2.95f;
    RecordWriter tail;
    // 11 ponds exceed what the counted form of 2.95 takes, while the 13 further down exceed the
    // limit of the file list at 2.5.
    tail.num(int16_t{11}).endLine();
    EXPECT_EQ(readFile("net.kel", WholeOfOneRecord(s, tail.bytes())), ReadOutcome::OtherKind);

    s.version = 2.5f;
    s.legacyFiles = std::vector<std::string>(13, "x.dat");
    s.legacyTimes = std::vector<float>(13, 1.0f);
    EXPECT_EQ(readFile("net2.kel", WholeOfOneRecord(s, "")), ReadOutcome::OtherKind);
    // Status 1 goes with OtherKind; the pitch of 0 tested earlier gives status 2 with Unreadable.
    EXPECT_EQ(m_.ReadStatus, 1);
}

// ---- single conversions -------------------------------------------------------------------------

TEST(OldVersionsUnits, HydrographFlagsUnpackWithinTheTable)
{
    struct Case {
        int n, packed;
        int16_t first, second;
    };
    // 21 splits into 2 and 1. A value below 10 goes whole into the first cell, and the second gets
    // 2. With n = 9 the digits land in cells 10 and 11, the last one; with n = 10 the second digit
    // has no cell and is dropped, marked here by -1.
    const Case cases[] = {{3, 10, 1, 0}, {3, 21, 2, 1}, {3, 7, 7, 2}, {9, 12, 1, 2}, {10, 12, 1, -1}, {10, 7, 7, -1}};
    for (const Case& c : cases) {
        Model m;
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAlloc(m);
        UnpackHydroFacilityFlags(m, 1, 1, c.n, c.packed);
        EXPECT_EQ(m.HydroFileFacilityOut(1, 1, c.n + 1), c.first) << c.n << " " << c.packed;
        if (c.second >= 0) {
            EXPECT_EQ(m.HydroFileFacilityOut(1, 1, c.n + 2), c.second) << c.n << " " << c.packed;
        }
        // The table keeps its upper bound of 11: the unpacking may not enlarge it to make room.
        EXPECT_EQ(m.HydroFileFacilityOut.ubound(3), 11);
    }
}

TEST(OldVersionsUnits, PathsAreReRootedAndGivenAnExtension)
{
    // Only what follows the last separator is kept, be it a backslash or a slash, with upper and
    // lower case unchanged.
    EXPECT_EQ(RerootPath("/p/", "C:\\a\\b.dat"), "/p/b.dat");
    EXPECT_EQ(RerootPath("/p/", "/x.y/Pond.KEL"), "/p/Pond.KEL");
    EXPECT_EQ(RerootPath("/p/", "pond.dat"), "/p/pond.dat");
    EXPECT_EQ(RerootPath("/p/", ""), "");
    // The dot in the folder name d.v2 must not be taken for the start of an extension; only a dot
    // in the file name counts, and of several the last.
    EXPECT_EQ(ReplaceExtension("/d.v2/pond.k2d", "dat"), "/d.v2/pond.dat");
    EXPECT_EQ(ReplaceExtension("/d.v2/Pond", "dat"), "/d.v2/Pond.dat");
    EXPECT_EQ(ReplaceExtension("/d/a.b.KEL", "dat"), "/d/a.b.dat");
}

TEST(OldVersionsUnits, CountsOfSinglesRoundHalfToEven)
{
    // 2.5 and 3.5 are both ties and go to the even neighbour, 2 and 4. A negative count gives 0
    // rows.
    EXPECT_EQ(RowsOfCount(2.5, 50, "rows"), 2);
    EXPECT_EQ(RowsOfCount(3.5, 50, "rows"), 4);
    EXPECT_EQ(RowsOfCount(-4.0, 50, "rows"), 0);
    // Rounding comes before the limit check: 50.5 rounds to 50 and passes, while 51 exceeds the
    // limit and throws.
    EXPECT_EQ(RowsOfCount(50.5, 50, "rows"), 50);
    EXPECT_THROW(RowsOfCount(51.0, 50, "rows"), RecordError);
}

}  // namespace
}  // namespace kelvo
