// New input of the start screens: what each chain empties and what it keeps.
#include "core/files/newinput.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "core/model/modelalloc.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

// One start screen under test; name becomes the last part of the generated test's name, so it has
// to be unique and hold only letters and digits.
struct PondCase {
    NewInputScreen screen;
    const char* name;
};

class PondNewInputs : public ::testing::TestWithParam<PondCase> {};

// Fills a whole network, marks the values to watch with non-zero settings, runs the new input for
// the screen under test and then checks both sides: what has to be empty and what has to survive.
TEST_P(PondNewInputs, EmptyTheCurrentPondAndKeepItsStandardsFileAndPitch)
{
    Model m;
    fixture::FillNetwork(m, "/data/");
    // These two pick the pond to be emptied. Pond (2,1) of the same network is the witness that no
    // other pond is touched.
    m.CurStage = 1;
    m.CurPond = 1;
    m.InputCaptionHead = "厳密解法データ入力";
    // Both strings get the same path, so the checks below can tell them apart afterwards: the data
    // file name is emptied while the pond's own path stays.
    m.DataFileName = m.PondFilePath(1, 1) = "/data/p.dat";
    m.ProjectReadPath = "/data/p.dat";
    m.OrificeRaiseRule = 1;
    m.RunoffMethod = 2;
    m.FormulaForm = 1;
    m.DeltaT = 5;
    // A full copy from before the call; it supplies the expected values of pond (2,1) without
    // repeating the fixture's numbers here.
    const Model before = m;
    // Guards against an empty proof: if these counts were 0 already, the checks for 0 after the
    // call would pass even if nothing had been cleared.
    ASSERT_GT(m.OutletFacilityCount(1, 1), 0);
    ASSERT_GT(m.HvInputMode(1, 1), 0);
    ASSERT_GT(m.RecRainEntryCount(1, 1), 0);

    PondNewInput(m, GetParam().screen);

    EXPECT_EQ(m.InputOrigin, 2);
    // The caption comes out equal to InputCaptionHead as set above, with nothing appended.
    EXPECT_EQ(m.InputCaption, "厳密解法データ入力");
    EXPECT_EQ(m.DataFileName, "");
    // The one result that differs between the two screens: PondStart forgets the path of the
    // project read, ConditionStart keeps it.
    EXPECT_EQ(m.ProjectReadPath, GetParam().screen == NewInputScreen::PondStart ? "" : "/data/p.dat");
    // record, basin, rainfall, outlets and level table of the pond are empty
    EXPECT_EQ(m.PondName(1, 1), "");
    EXPECT_EQ(m.BasinRowCount(1, 1), 0);
    EXPECT_EQ(m.BasinRowArea(1, 1, 1), 0);
    EXPECT_EQ(m.RecRainEntryCount(1, 1), 0);
    EXPECT_EQ(m.FormulaA1(1, 1), 0);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 0);
    EXPECT_EQ(m.OutletShape(1, 1, 1, 1), 0);
    // Entry 11 lies apart from the first facilities, so clearing only as many entries as the
    // facility count could miss it.
    EXPECT_EQ(m.OutletSill(1, 1, 11), 0);
    EXPECT_EQ(m.HvInputMode(1, 1), 0);
    // Row 2 is checked rather than row 1, to show that the entered table is cleared beyond its
    // first row.
    EXPECT_EQ(m.HvEntH(1, 1, 2), 0);
    // kept: the data's standards, the pond's file, the pitch, the other ponds
    EXPECT_EQ(m.OrificeRaiseRule, 1);
    EXPECT_EQ(m.RunoffMethod, 2);
    EXPECT_EQ(m.FormulaForm, 1);
    EXPECT_EQ(m.PondFilePath(1, 1), "/data/p.dat");
    EXPECT_FLOAT_EQ(m.DeltaT, 5);
    EXPECT_EQ(m.PondName(2, 1), before.PondName(2, 1));
    EXPECT_EQ(m.OutletFacilityCount(2, 1), before.OutletFacilityCount(2, 1));
}

INSTANTIATE_TEST_SUITE_P(Screens, PondNewInputs,
                         ::testing::Values(PondCase{NewInputScreen::PondStart, "PondStart"},
                                           PondCase{NewInputScreen::ConditionStart, "ConditionStart"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first three members are the situation before the call, the last three the values expected
// after it.
struct KanbenCase {
    NewInputScreen screen;
    int16_t fromHfv;
    int16_t pondType;
    int16_t site;        // KanbenSite afterwards (3 = kept as it was)
    float arrivalTime;   // the pond's ArrivalTime afterwards
    float duration;      // KanbenDuration afterwards
};

// Runs the same prepared pond through each way in. Only the level-table way may copy the pond's
// values into the tool; the other ways have to leave the tool's copies at 0.
TEST(KanbenNewInput, PrefillsFromThePondOnlyFromTheLevelTableScreen)
{
    const KanbenCase cases[] = {
        // from the level-area-volume screen: on-site for design types 6 and 7, else off-site;
        // a duration of 2.5 hours gives 150 minutes
        {NewInputScreen::ConditionStart, kReturnFromRoughVolume, 6, 1, 30, 150},
        {NewInputScreen::ConditionStart, kReturnFromRoughVolume, 7, 1, 30, 150},
        {NewInputScreen::ConditionStart, kReturnFromRoughVolume, 1, 2, 30, 150},
        // from the tools menu: KanbenSite as it was, nothing taken over
        {NewInputScreen::ConditionStart, 0, 6, 3, 30, 0},
        // the pond chain's start screen also empties the pond's arrival time
        {NewInputScreen::PondStart, 0, 6, 3, 0, 0},
    };
    for (const KanbenCase& c : cases) {
        // A new model for each case, so that a prefill from one row cannot pass for the result of
        // the next.
        Model m;
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        // The two counts come first because the allocation sizes the pond tables from them; the
        // cells of pond (1,1) can be written only after it.
        ModelAlloc(m);
        m.PondType(1, 1) = c.pondType;
        m.RainHours(1, 1) = 2.5f;
        m.ArrivalTime(1, 1) = 30;
        m.FormulaA1(1, 1) = 5000;
        m.DeltaT = 5;
        m.KanbenFromHfv = c.fromHfv;
        // 3 is neither of the codes the prefill writes (1 and 2), so finding 3 afterwards proves
        // the value was left alone.
        m.KanbenSite = 3;
        m.KanbenTitle = "題";
        m.KanbenA = 1;
        m.KanbenStd = 1;
        m.ToolFilePath = "/t/k.dat";
        m.ToolFileName = "k.dat";
        KanbenNewInput(m, c.screen);
        const std::string at = "hfv " + std::to_string(c.fromHfv) + " type " + std::to_string(c.pondType);
        EXPECT_EQ(m.KanbenInputOrigin, 2) << at;
        EXPECT_EQ(m.KanbenSite, c.site) << at;
        EXPECT_FLOAT_EQ(m.ArrivalTime(1, 1), c.arrivalTime) << at;
        EXPECT_FLOAT_EQ(m.KanbenDuration, c.duration) << at;
        // From the level table the tool takes over FormulaA1 (5000) and, on the next line, DeltaT
        // (5). Otherwise the 1 set above has to fall back to 0, so the old value is emptied and
        // not merely left unfilled.
        EXPECT_DOUBLE_EQ(m.KanbenA, c.fromHfv ? 5000 : 0) << at;
        EXPECT_FLOAT_EQ(m.KanbenPitch, c.fromHfv ? 5 : 0) << at;
        EXPECT_EQ(m.KanbenTitle, "") << at;
        EXPECT_EQ(m.KanbenStd, 1) << at;              // the standard is not reset
        EXPECT_EQ(m.ToolFilePath, "/t/k.dat") << at;  // the path stays, the name goes
        EXPECT_EQ(m.ToolFileName, "") << at;
    }
}

// ---- The tools whose new input starts their whole record anew ---------------------------------

// A value unlike a first start's, for a single value or every cell of a table.
template <class T>
T Changed()
{
    // The branch has to be chosen at compile time: a static_cast from 7 to std::string would not
    // compile if the other branch were still instantiated for strings.
    if constexpr (std::is_same_v<T, std::string>) return "旧";
    else return static_cast<T>(7);
}
// Tells tables from single values by asking whether inBounds accepts an array of one or of two
// indexes. Inside a template an invalid expression in a requires clause just yields false, so one
// function serves every field type in the lists below.
template <class T>
void Change(T& v)
{
    if constexpr (requires { v.inBounds(std::array<int, 1>{1}); }) {
        // Counts from 1 until inBounds refuses, so the table's size need not be known here. A cell
        // at index 0 would not be changed.
        for (int i = 1; v.inBounds({i}); ++i) v(i) = Changed<typename T::value_type>();
    } else if constexpr (requires { v.inBounds(std::array<int, 2>{1, 1}); }) {
        // The outer loop tests column 1 of each row to find the last row; the inner loop then
        // walks that row to its own end.
        for (int i = 1; v.inBounds({i, 1}); ++i)
            for (int j = 1; v.inBounds({i, j}); ++j) v(i, j) = Changed<typename T::value_type>();
    } else {
        v = Changed<T>();
    }
}

// One field of a tool's record: given a value unlike a first start's, then compared by name.
struct RecordField {
    const char* name;
    // Plain function pointers, which is why the lambdas made by RECORD_FIELD capture nothing and
    // get their models as arguments.
    void (*change)(Model&);
    bool (*same)(const Model&, const Model&);
};
// Builds the name from the field's own spelling. The cast to Tool makes the compiler reject a
// field that is not part of that tool's record, so a field cannot slip into the wrong list.
#define RECORD_FIELD(Tool, f)                                                   \
    RecordField                                                                 \
    {                                                                           \
        #f, [](Model& m) { Change(static_cast<Tool&>(m).f); },                  \
            [](const Model& a, const Model& b) {                                \
                return static_cast<const Tool&>(a).f == static_cast<const Tool&>(b).f; \
            }                                                                   \
    }

// origin and fileName are pointers to members, so a single test body can reach each tool's own
// fields through m.*c.origin and m.*c.fileName.
struct ToolNewInputCase {
    const char* tool;
    void (*newInput)(Model&);
    int16_t Model::*origin;
    std::string Model::*fileName;
    std::vector<RecordField> fields;
};

// The lists are function statics: they are built on the first call and live until the program
// ends, so the returned reference stays valid.
const std::vector<ToolNewInputCase>& ToolNewInputCases()
{
// F is defined anew before each list and undefined after it, which binds every entry to the tool
// of its own list.
#define F(f) RECORD_FIELD(RitTool, f)
    // RitPlotting and RitPenColor are left out on purpose of the comparison: the test below
    // expects them to be kept.
    static const std::vector<RecordField> rit = {
        F(RitVersion),  F(RitMethod),      F(IntensityFormulaType), F(RitThomasPoints), F(RitThomasTopN),
        F(RitYearPlusOne), F(RitDurationCount), F(RitYearCount),    F(RitDurations),    F(RitDates),
        F(RitRain),     F(RitCalendar),    F(RitDurationUnit),      F(RitTitle),        F(RitOffice),
        F(RitAdoptYears), F(RitAdoptIndex), F(RitAdoptA),           F(RitAdoptB),       F(RitAdoptN),
    };
#undef F
#define F(f) RECORD_FIELD(TaisaTool, f)
    static const std::vector<RecordField> taisa = {
        F(TaisaFileTag),    F(TaisaFileVersion), F(TaisaTitle),     F(TaisaOfficeName),   F(SedimentMethod),
        F(SedimentItemCount), F(SedimentYears),  F(SedimentDevYears), F(TaisaAreaName),   F(TaisaUnitVolume),
        F(TaisaArea),       F(TaisaVolume),      F(TaisaCumVolume), F(SedimentMaxYearVolume),
    };
#undef F
#define F(f) RECORD_FIELD(SintoTool, f)
    static const std::vector<RecordField> sinto = {
        F(SintoFileTag),  F(SintoFileVersion), F(SintoTitle),      F(SintoOfficeName), F(InfilTestKind),
        F(InfilTestRows), F(A15Mode),          F(SintoTestArea),   F(SintoTestDepth),  F(SintoTestQ),
        F(InfilTestTemp), F(SintoK1),          F(SintoK5),         F(SintoAlpha),      F(SintoHD),
        F(SintoAP),       F(InfilFacilityShape), F(SintoTrenchWidth), F(InfilSideOn),  F(InfilTrenchNear),
        F(SintoCylDiameter), F(SintoLambda),   F(SintoSo),         F(SintoCatchArea),  F(SintoCoefF),
        F(SintoInfilArea), F(SintoAnnualRain), F(SintoServiceLife), F(SintoA15),       F(SintoK2Input),
        F(SintoQD),
    };
#undef F
#define F(f) RECORD_FIELD(KanbenTool, f)
    // KanbenSite and KanbenStd are absent for the same reason: they have to survive a new input. A
    // field added to the record is covered only once it is listed here.
    static const std::vector<RecordField> kanben = {
        F(KanbenFileVersion), F(KanbenTitle),   F(KanbenOfficeName), F(KanbenArea),      F(KanbenCoefF),
        F(KanbenA),        F(KanbenN),          F(KanbenDuration),   F(KanbenQc),        F(KanbenFacilityRows),
        F(KanbenKind),     F(KanbenTiUnit),     F(KanbenOffTpch),    F(KanbenRowZone),   F(KanbenSubCoef),
        F(KanbenSubBasinQ), F(KanbenSubPavementN), F(KanbenFacilityName), F(KanbenFacArea), F(KanbenFacRc),
        F(KanbenAreaDirect), F(KanbenA100),     F(KanbenHeadH),      F(KanbenSpillB1),   F(DrainArea),
        F(DrainCoefC),     F(DrainOrificeArea), F(DrainH1),          F(DrainH2),         F(FcFormula),
        F(KanbenVolume),
    };
#undef F
    // KanbenNewInput also takes the screen, so a lambda fixes it to ConditionStart and gives it
    // the signature the other tools share.
    static const std::vector<ToolNewInputCase> cases = {
        {"Rit", RitNewInput, &Model::RitInputOrigin, &Model::RitFileName, rit},
        {"Taisa", TaisaNewInput, &Model::TaisaInputOrigin, &Model::TaisaFileName, taisa},
        {"Sinto", SintoNewInput, &Model::SintoInputOrigin, &Model::SintoFileName, sinto},
        {"Kanben", [](Model& m) { KanbenNewInput(m, NewInputScreen::ConditionStart); }, &Model::KanbenInputOrigin,
         &Model::ToolFileName, kanben},
    };
    return cases;
}

TEST(ToolNewInput, EveryFieldOfTheRecordGoesBackToAFirstStart)
{
    // A default-constructed model stands for the first start; every listed field is compared with
    // it before and after the call.
    const Model fresh;
    for (const ToolNewInputCase& c : ToolNewInputCases()) {
        Model m;
        for (const RecordField& f : c.fields) f.change(m);
        // Done in a separate pass before the call: a field whose changed value equalled its
        // first-start value would otherwise pass without being reset.
        for (const RecordField& f : c.fields) ASSERT_FALSE(f.same(m, fresh)) << c.tool << " " << f.name;
        m.*c.fileName = "old.dat";
        m.RitPlotting = 2;
        m.RitPenColor(3) = 12;
        m.KanbenSite = kKanbenOffSite;
        m.KanbenStd = 1;

        c.newInput(m);

        EXPECT_EQ(m.*c.origin, kOriginNew) << c.tool;
        // The Rit file name is not compared here; the other tools have to come out with an empty
        // name.
        if (c.fileName != &Model::RitFileName) {
            EXPECT_EQ(m.*c.fileName, "") << c.tool;
        }
        for (const RecordField& f : c.fields) EXPECT_TRUE(f.same(m, fresh)) << c.tool << " " << f.name;
        // kept: the plotting formula and method chosen on the start screen itself, the graph pens,
        // the data's standard
        EXPECT_EQ(m.RitPlotting, 2.0f) << c.tool;
        EXPECT_EQ(m.RitPenColor(3), 12) << c.tool;
        EXPECT_EQ(m.KanbenSite, kKanbenOffSite) << c.tool;
        EXPECT_EQ(m.KanbenStd, 1) << c.tool;
    }
}

// The three calls run on one model and the paths are checked only at the end, so each tool also
// has to leave the paths of the others alone.
TEST(ToolNewInput, KeepsTheToolsFilePaths)
{
    Model m;
    m.TaisaFilePath = "/t/t.dat";
    m.SintoFilePath = "/t/s.dat";
    m.RitFilePath = "/t/r.rid";
    TaisaNewInput(m);
    SintoNewInput(m);
    RitNewInput(m);
    EXPECT_EQ(m.TaisaFilePath, "/t/t.dat");
    EXPECT_EQ(m.SintoFilePath, "/t/s.dat");
    EXPECT_EQ(m.RitFilePath, "/t/r.rid");
}

}  // namespace
}  // namespace kelvo
