// The result frame "計算結果": the automatic calculation of the current pond (Jidokeisan) with its
// labels and "Over" marks, the level-table grids, and the captions kept per pond.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/readprep.h"
#include "core/model/modelalloc.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "app/network/pitchbox.h"
#include "app/results/autocalcframe.h"
#include "app/results/resultframe.h"
#include "app/results/resultframekinds.h"
#include "tests/app/network/fakewindows.h"

namespace kelvo::gui {
namespace {

constexpr int kSpillway = 11;  // entered element of the spillway

// One routable single-tank pond (1, 1): a 10 ha basin (runoff coefficient 0.8, direct runoff),
// arrival time 10 min, a 24-hour central rainfall r = 1000 / (t^0.6 + 5); a pond of 10000 m2 from
// 10 to 13 m (the spillway, 5 m wide, at 13 m) with one square orifice of side `orifice` at 10 m;
// allowable discharge `qc`; step 1 min.
void MakeCalculablePond(Model& m, float qc, float orifice)
{
    m.ProductMode = kProductNetwork;
    m.AutoHydroCalc = kHydroCalculated;
    m.RunoffMethod = kRunoffRational;
    m.RiverConditions = kRiverConditionsOff;
    m.GuidelineInfiltration = kGuidelineSimpleSheet;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.PeakCutStd = kPeakCutGeneral;
    m.FlowDecimals = kDecimalsFour;
    m.AreaDecimals = kDecimalsThree;
    m.HqPitchCode = 1;
    m.HqvPrintPitch = 1;
    m.CalcCutoffCode = 1;
    m.RoutingOption = kRoutingDirect;
    m.DeltaT = 1.0f;
    m.PrintPitch = 10.0f;
    m.CaseSelectOrder2 = kCriterionQoMax;
    m.CaseSelectOrder3 = kCriterionHMin;
    m.CaseSelectOrder4 = kCriterionEmptyMin;
    m.LevelFormat = "##0.000";

    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.JobKind = kJobProject;
    m.PondsPerStage(1) = 1;
    LayoutStageSlots(m, 1, 1);
    m.PondFilePath(1, 1) = "/tmp/pond1_1.dat";
    m.CombinedUse(1, 1) = kCombinedNone;
    m.PondFacilityClass(1, 1) = kFacilityClassStorage;
    m.CurStage = 1;
    m.CurPond = 1;

    m.PondName(1, 1) = "調節池";
    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    m.PondTypeName(1, 1) = PondTypeCaption(1);
    m.PondKind(1, 1) = kPondKindSingle;
    m.PeakCutMethod(1, 1) = kPeakCutGeneral;
    m.AutoCalcMode(1, 1) = kAutoCalcNone;
    m.AutoCalcOption(1, 1, 1) = 1;
    m.RiverLevelInfluence(1, 1) = kNoCode;
    m.BasinRowCount(1, 1) = 1;
    m.BasinAreaName(1, 1, 1) = "宅地";
    m.BasinRowZone(1, 1, 1) = kBasinZoneDirect;
    m.BasinRowArea(1, 1, 1) = 10.0;
    m.BasinRowCoef(1, 1, 1) = 0.8f;
    m.AreaDirectZone(1, 1) = m.AreaTotal(1, 1) = 10.0;
    m.CoefDirectZone(1, 1) = m.CoefTotal(1, 1) = 0.8f;
    m.InfilTableKind(1, 1) = kInfilTableUnitRates;
    m.ArrivalTime(1, 1) = 10.0f;
    m.AllowableQc(1, 1) = qc;
    m.HyetoShape(1, 1) = kHyetoShapeCentral;
    m.DurationMode(1, 1) = kDurationMode24h;
    m.RainHours(1, 1) = 24.0f;
    m.ReturnPeriod(1, 1) = 10;
    m.FormulaCount(1, 1) = 1;
    m.FormulaMerge(1, 1) = kFormulaMergeLeastSquares;
    m.TiUnit(1, 1) = kTiUnitMinutes;
    m.TiUnitFactor(1, 1) = 1.0f;
    m.TiUnitText(1, 1) = "分";
    m.FormulaA1(1, 1) = m.FormulaAAdopted(1, 1) = 1000.0;
    m.FormulaB1(1, 1) = m.FormulaBAdopted(1, 1) = 5.0;
    m.FormulaN1(1, 1) = m.FormulaNSynth(1, 1) = 3.0f;
    m.FormulaM1(1, 1) = m.FormulaMSynth(1, 1) = 5.0f;
    m.PeakPosition(1, 1) = 0.5f;

    m.OutletFacilityCount(1, 1) = 1;
    m.SectionCaseCount(1, 1) = 1;
    m.OutletSill(1, 1, 1) = 10.0;
    m.OutletSill(1, 1, kSpillway) = 13.0;
    auto outlet = [&](int k, float bl, float dl, const char* name) {
        m.OutletShape(1, 1, k, 1) = kOutletRectOrifice;
        m.OutletBL(1, 1, k, 1) = bl;
        m.OutletDL(1, 1, k, 1) = dl;
        m.OutletC1(1, 1, k, 1) = 0.6;
        m.OutletC2(1, 1, k, 1) = 1.8f;
        m.OutletName(1, 1, k, 1) = name;
    };
    outlet(1, orifice, orifice, "ｵﾘﾌｨｽ");
    outlet(kSpillway, 5.0f, 0.5f, "余水吐");

    m.HvInputMode(1, 1) = kHvLevelArea;
    m.HvEntRowCount(1, 1) = m.HvUsedRowCount(1, 1) = 4;
    m.HvStoredRowCount(1, 1) = 5;
    for (int r = 1; r <= 4; ++r) {
        const double h = 10.0 + (r - 1);
        m.HvEntH(1, 1, r) = m.HvUsedH(1, 1, r) = h;
        m.HvEntA(1, 1, r) = m.HvUsedA(1, 1, r) = 10000.0;
        m.HvEntV(1, 1, r) = m.HvUsedV(1, 1, r) = 10000.0 * (h - 10.0);
    }
    m.SedimentRecalc(1, 1) = kNoCode;
    m.SedimentRecalcAt(1, 1) = kSedimentAtEntered;
    m.DischargePitch(1, 1) = 0.1f;
    m.HqTableRowCount(1, 1) = 35;
    OutletRoutingCopy(m, 1, 1);
    LevelExtraRows(m, 1, 1, kReadModeFull);
}

// The frame in a main window whose calculation runs for real (RunMainCalc with the frame's view)
// unless a test replaces it, and which records the views of the previews it is asked to draw.
struct Frame : FakeMainWindow, FakeResultFrameWindow {
    Model& m;
    ScriptedPrompt prompt;
    NullProgress progress;
    ResultFrameController results;
    std::function<void(int calcMode)> calculation = [this](int mode) { RunMainCalc(m, results.calcView(), mode, prompt); };
    std::vector<int> views;
    explicit Frame(Model& model) : m(model), results(model, progress, *this, *this) {}
    void mainCalc(int calcMode) override { calculation(calcMode); }
    void printerPrintm(int view) override { views.push_back(view); }
};

// Jidokeisan on a calculated pond: the calculation runs from the current stage, the labels show
// the peak outflow and level with their marks, the limits, the storage, and the twelve captions
// are kept for the pond.
TEST(ResultFrame, AutomaticCalculationShowsThePeaksWithTheirOverMarks)
{
    Model m;
    MakeCalculablePond(m, 0.5f, 0.8f);  // a wide orifice: the outflow exceeds Qc
    Frame f(m);
    const std::vector<int>& views = f.views;

    f.results.Jidokeisan(1);

    const ResultFrameState& s = f.results.state();
    const double qmax = m.CaseQoMax(1, 1, 1), hmax = m.CaseHMax(1, 1, 1);
    ASSERT_GT(qmax, 0.5);  // the pond was routed
    ASSERT_GT(hmax, 10.0);
    ASSERT_LT(hmax, 13.0);
    EXPECT_FALSE(m.FlowFormat.empty());
    EXPECT_EQ(s.text("Label49"), VbFormat(qmax, m.FlowFormat));
    EXPECT_EQ(s.text("Label53"), "Over");
    EXPECT_EQ(s.text("Label34"), VbFormat(hmax, "##0.000"));
    EXPECT_EQ(s.text("Label42"), "    ");
    EXPECT_EQ(s.text("Label40"), "Qc=0.500");
    EXPECT_EQ(s.text("Label41"), "HWL=13.000");
    EXPECT_TRUE(s.shown("Label38"));  // levels entered with areas
    EXPECT_EQ(s.text("Label38"), VbFormat(m.CaseFMax(1, 1, 1), "#,###,##0.00"));
    EXPECT_EQ(m.NetCaseVolume, m.CaseVMax(1, 1, 1) - m.CaseVoidVolume(1, 1, 1));
    EXPECT_EQ(s.text("Label39"), VbFormat(m.NetCaseVolume, "#,###,##0.00"));
    // level-volume graph before, flood-control graph and main preview after
    EXPECT_EQ(views, (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(s.printer3Visible);
    EXPECT_EQ(m.PrintLoopLimit, 4);
    EXPECT_EQ(m.GraphAxisExtendPct, 400);
    // the captions kept for 表示, in their order
    EXPECT_EQ(m.PondResultCaptions(1, 1, 5), s.text("Label49"));
    EXPECT_EQ(m.PondResultCaptions(1, 1, 7), "Over");
    EXPECT_EQ(m.PondResultCaptions(1, 1, 10), "HWL=13.000");
    EXPECT_EQ(m.PondResultCaptions(1, 1, 12), s.text("Label39"));
}

// After the pond's data changed and the network was calculated again (as a chain's end does), the
// shown frame gives the results of the data in force, and so does "表示" of captions kept before the
// change; a pond the run left without results shows no value and says it is not calculated.
TEST(ResultFrame, TheFrameShowsTheResultsOfTheDataInForce)
{
    Model m;
    MakeCalculablePond(m, 0.5f, 0.3f);
    Frame f(m);
    f.results.Jidokeisan(1);
    f.results.state().visible = true;
    const ResultFrameState& s = f.results.state();
    const std::string qBefore = s.text("Label49"), hBefore = s.text("Label34");
    ASSERT_EQ(m.PondResultCaptions(1, 1, 5), qBefore);

    // the orifice widened through the pond's chain, the network calculated again
    m.OutletBL(1, 1, 1, 1) = m.OutletDL(1, 1, 1, 1) = 0.35f;
    OutletRoutingCopy(m, 1, 1);
    f.calculation(kCalcAll);
    f.results.RefreshAfterCalculation();
    const std::string qNow = VbFormat(m.CaseQoMax(1, 1, 1), m.FlowFormat), hNow = VbFormat(m.CaseHMax(1, 1, 1), "##0.000");
    ASSERT_NE(qNow, qBefore) << "the wider orifice discharges more";
    ASSERT_NE(hNow, hBefore);
    EXPECT_EQ(s.text("Label49"), qNow);
    EXPECT_EQ(s.text("Label34"), hNow);
    EXPECT_EQ(m.PondResultCaptions(1, 1, 5), qNow) << "kept as the pond's captions";

    // 表示 of captions kept before the change: the values of the data in force
    m.PondResultCaptions(1, 1, 5) = qBefore;
    m.PondResultCaptions(1, 1, 8) = hBefore;
    f.results.RestoreCaptions();
    EXPECT_EQ(s.text("Label49"), qNow);
    EXPECT_EQ(s.text("Label34"), hNow);

    // a run that left the pond without results
    MarkPondNotCalculated(m, 1, 1);
    f.results.RefreshAfterCalculation();
    for (const char* value : {"Label49", "Label34", "Label39"}) EXPECT_EQ(s.text(value), "") << value;
    EXPECT_EQ(s.text("Label47"), kNotRecalculatedNotice);
    EXPECT_TRUE(s.shown("Label47"));
    EXPECT_TRUE(s.noticeAlert);
}

// A pond of two cases whose trenches differ (10 m and 50 m of a 1 m square trench, 40 % voids):
// the frame shows the adopted results, case 1's, and beside them the level table case 1 was routed
// through, with its own 4 m3 of voids below the floor, not the 20 m3 of case 2, which the routing
// prepared last.
TEST(ResultFrame, TheLevelTableShownIsTheOneOfTheAdoptedCase)
{
    for (const int16_t routing : {kRoutingDirect, kRoutingTable}) {
        Model m;
        MakeCalculablePond(m, 0.5f, 0.3f);
        m.RoutingOption = routing;
        constexpr int kTrench = 2;
        const float lengths[] = {10.0f, 50.0f};  // m, case 1 and case 2
        m.OutletFacilityCount(1, 1) = kTrench;
        m.SectionCaseCount(1, 1) = 2;
        m.OutletSill(1, 1, kTrench) = 10.0;
        for (int c = 1; c <= 2; ++c) {
            for (int k : {1, kSpillway}) {
                m.OutletShape(1, 1, k, c) = m.OutletShape(1, 1, k, 1);
                m.OutletBL(1, 1, k, c) = m.OutletBL(1, 1, k, 1);
                m.OutletDL(1, 1, k, c) = m.OutletDL(1, 1, k, 1);
                m.OutletC1(1, 1, k, c) = m.OutletC1(1, 1, k, 1);
                m.OutletC2(1, 1, k, c) = m.OutletC2(1, 1, k, 1);
                m.OutletName(1, 1, k, c) = m.OutletName(1, 1, k, 1);
            }
            m.OutletShape(1, 1, kTrench, c) = kOutletTrench;
            m.OutletBL(1, 1, kTrench, c) = 1.0f;  // m wide
            m.OutletDL(1, 1, kTrench, c) = 1.0f;  // m high
            m.OutletC1(1, 1, kTrench, c) = 0.0001f;  // m3/s a metre
            m.OutletLenN(1, 1, kTrench, c) = lengths[c - 1];
            m.OutletM2(1, 1, kTrench, c) = 0.4f;
            m.OutletName(1, 1, kTrench, c) = "浸透ﾄﾚﾝﾁ";
        }
        OutletRoutingCopy(m, 1, 1);
        Frame f(m);
        f.results.Jidokeisan(1);
        ASSERT_EQ(m.CasePitchRowCount(1, 1, 1), m.CasePitchRowCount(1, 1, 2)) << routing;
        const int rows = m.CasePitchRowCount(1, 1, 1);
        ASSERT_GT(rows, 1) << routing;
        // the pond holds 10,000 m2 a metre from 10 m, a case's voids 1 x 1 x L x 0.4 below the floor
        const double top = m.CasePitchH(1, 1, 1, rows);
        ASSERT_GE(top, 13.0) << routing;
        const double case1Top = 10000.0 * (top - 10.0) + 0.4 * lengths[0];
        ASSERT_EQ(m.CasePitchV(1, 1, 1, rows), case1Top) << routing;
        ASSERT_NE(m.HvPitchV(1, 1, rows), case1Top) << routing << ": the routing left case 2's table in place";

        f.results.LayoutLevelGrids();
        f.results.Hdisp();
        const ResultFrameState& s = f.results.state();
        ASSERT_EQ(s.fb.rows(), rows + 1) << routing;
        EXPECT_EQ(s.fb.cell(rows, 1), FormatR(m.CasePitchH(1, 1, 1, rows), kGridLevelMask)) << routing;
        EXPECT_EQ(s.fb.cell(rows, 3), FormatR(case1Top, kGridVolumeMask)) << routing;
    }
}

// The same pond with a narrow orifice keeps Qc; the run after a wider one shows no stale mark.
TEST(ResultFrame, AutomaticCalculationOfAPondWithinItsLimitsMarksNothing)
{
    Model m;
    MakeCalculablePond(m, 0.5f, 0.2f);
    Frame f(m);
    f.results.Jidokeisan(1);
    ASSERT_LE(m.CaseQoMax(1, 1, 1), 0.5);
    EXPECT_EQ(f.results.state().text("Label53"), "    ");
    EXPECT_EQ(f.results.state().text("Label42"), "    ");
}

// A calculation at a pitch the calculation refuses calculates nothing, and the frame shows no
// peak or "Over" mark of the run before it: the labels and the pond's marks are emptied.
TEST(ResultFrame, RefusedPitchCalculatesNothingAndClearsTheEarlierPeaksAndMarks)
{
    Model m;
    MakeCalculablePond(m, 0.5f, 0.8f);  // a wide orifice: the outflow exceeds Qc
    Frame f(m);
    f.results.Jidokeisan(1);
    ASSERT_EQ(f.results.state().text("Label53"), "Over");
    const double qmax = m.CaseQoMax(1, 1, 1);

    m.DeltaT = 0.0f;
    f.results.Jidokeisan(1);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"Δt≧0.1の値を入力のこと"});
    EXPECT_EQ(m.CaseQoMax(1, 1, 1), qmax);  // nothing calculated
    const ResultFrameState& s = f.results.state();
    for (const char* label : {"Label49", "Label53", "Label34", "Label42", "Label38", "Label39"})
        EXPECT_EQ(s.text(label), "") << label;
    EXPECT_EQ(m.SectionQOverMark(1, 1, 1), "");
    EXPECT_EQ(m.SectionHOverMark(1, 1, 1), "");
    // the limits are the pond's data, not results: they stay
    EXPECT_EQ(s.text("Label40"), "Qc=0.500");
    EXPECT_EQ(s.text("Label41"), "HWL=13.000");
    // 表示 brings back the emptied labels, not the earlier run's
    EXPECT_EQ(m.PondResultCaptions(1, 1, 7), "");
    // nor does the window's refresh after the refused calculation, nor 表示
    f.results.state().visible = true;
    f.results.RefreshAfterCalculation();
    f.results.RestoreCaptions();
    for (const char* label : {"Label49", "Label34", "Label39"}) EXPECT_EQ(s.text(label), "") << label;
    EXPECT_EQ(s.text("Label47"), kNotRecalculatedNotice);
}

// Marks without a calculation (the calculation stubbed): the pond's kind, Qc 100 and the limit
// level decide; a two-tank pond compares the inflow tank's outflow and the regulating pond's level.
TEST(ResultFrame, OverMarksFollowTheKindOfPondAndItsLimits)
{
    struct Case {
        const char* what;
        int16_t kind;
        float qc;
        int16_t latOutlets;
        double channelHwl;
        std::vector<double> q, h;   // CaseQoMax, CaseHMax of cases 1, 2
        int cases;
        std::vector<std::string> qMarks, hMarks;
    };
    const std::string over = "Over", within = "    ";
    const std::vector<Case> cases = {
        {"single-tank", 1, 1.0f, 1, 0, {1.2, 0.8}, {13.1, 12.0}, 2, {over, within}, {over, within}},
        {"Qc 100 is no limit", 1, 100.0f, 1, 0, {500, 0.8}, {12, 12}, 2, {within, within}, {within, within}},
        {"exactly at the limits", 1, 1.0f, 1, 0, {1.0, 1.0}, {13.0, 13.0}, 2, {within, within}, {within, within}},
        {"no lateral outlets: the channel HWL", 1, 1.0f, 2, 12.5, {0.5, 0.5}, {12.6, 12.4}, 2, {within, within},
         {over, within}},
        {"two-tank: tank outflow, pond level, every case", 2, 1.0f, 1, 0, {1.5, 0.2}, {12.0, 13.5}, 2,
         {over, over}, {over, over}},
        {"two-tank with a channel HWL", 2, 1.0f, 1, 13.6, {0.5, 0.2}, {12.0, 13.5}, 1, {within}, {within}},
    };
    for (const Case& c : cases) {
        Model m;
        MakeCalculablePond(m, c.qc, 0.5f);
        m.PondKind(1, 1) = c.kind;
        m.LatOutletPresent(1, 1) = c.latOutlets;
        m.StartSectionHWL(1, 1) = c.channelHwl;
        m.SectionCaseCount(1, 1) = static_cast<int16_t>(c.cases);
        m.OutletEntryLevel(1, 1, 2) = 13.0;  // the spillway crest (one facility)
        m.CaseQoMax.redim({1, 1, 2});
        m.CaseHMax.redim({1, 1, 2});
        for (int k = 1; k <= 2; ++k) {
            m.CaseQoMax(1, 1, k) = c.q[static_cast<size_t>(k - 1)];
            m.CaseHMax(1, 1, k) = c.h[static_cast<size_t>(k - 1)];
        }
        Frame f(m);
        f.results.SetAutoCalcOverMarks();
        for (int k = 1; k <= c.cases; ++k) {
            EXPECT_EQ(m.SectionQOverMark(1, 1, k), c.qMarks[static_cast<size_t>(k - 1)]) << c.what << " case " << k;
            EXPECT_EQ(m.SectionHOverMark(1, 1, k), c.hMarks[static_cast<size_t>(k - 1)]) << c.what << " case " << k;
        }
    }
}

// The minimum-volume search run for real hands every trial, numbered from 1, to Printer3.
TEST(ResultFrame, VolumeSearchShowsEachTrialOnPrinter3)
{
    Model m;
    MakeCalculablePond(m, 0.5f, 0.8f);
    m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
    Frame f(m);
    f.results.Jidokeisan(1);
    ASSERT_FALSE(f.volumeTrials.empty());
    for (std::size_t i = 0; i < f.volumeTrials.size(); ++i) EXPECT_EQ(f.volumeTrials[i], static_cast<int>(i + 1));
}

// The result frame with the automatic-calculation frame over it, the calculation run for real.
struct SearchFrame : Frame, AutoCalcFrameWindow {
    AutoCalcFrameController frame;
    explicit SearchFrame(Model& model) : Frame(model), frame(model, prompt, results, *this, *this) {}
    int previewBottomTwips() const override { return 0; }
    void tokushu() override {}
    void selectFirstResultKind() override {}
    // "最小池容量" chosen and "計算開始" pressed (はい to the question of the 1-minute pitch).
    void searchVolume()
    {
        prompt.answers.push_back(true);
        frame.optionClick(kAutoCalcMinVolume);
        frame.optionMouseUp(kAutoCalcMinVolume);
        frame.command2Click();
    }
};

// A search repeated after "なし(解除)" or "全解除" starts again from the table as entered: its
// "当初" table is the entered one, its rate and its result those of the first search, and the
// frame says which table the rate is against.
TEST(ResultFrame, ARepeatedVolumeSearchStartsFromTheEnteredTable)
{
    for (const bool releaseAll : {false, true}) {
        SCOPED_TRACE(releaseAll ? "全解除" : "なし(解除)");
        Model m;
        MakeCalculablePond(m, 0.5f, 0.3f);
        SearchFrame f(m);
        f.searchVolume();
        const float rate = m.AutoVolumeRate;
        ASSERT_NE(rate, 0.0f) << "the first search scales the table";
        const double qmax = m.CaseQoMax(1, 1, 1), hmax = m.CaseHMax(1, 1, 1);
        const ResultFrameState& s = f.results.state();
        ASSERT_TRUE(s.fa.visible);
        EXPECT_EQ(s.fa.cell(1, 2), FormatR(10000.0, kGridAreaMask));
        const std::string rateText = s.text("Label47");

        if (releaseAll) f.frame.command8Click();
        else f.frame.optionMouseUp(kAutoCalcNone);
        EXPECT_EQ(m.HvUsedA(1, 1, 2), 10000.0) << "released, the pond is the pond as entered";

        f.searchVolume();
        EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
        EXPECT_EQ(m.AutoVolumeRate, rate);
        EXPECT_EQ(m.CaseQoMax(1, 1, 1), qmax);
        EXPECT_EQ(m.CaseHMax(1, 1, 1), hmax);
        EXPECT_EQ(s.text("Label47"), rateText);
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(s.fa.cell(r, 2), FormatR(10000.0, kGridAreaMask)) << r;
        EXPECT_EQ(s.text("Label46"), kEnteredTableCaption);  // the frame says which table
    }
}

TEST(ResultFrame, VolumeModeShowsTheLevelTableAndVolumesEnteredHideTheArea)
{
    Model m;
    MakeCalculablePond(m, 1.0f, 0.5f);
    m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
    m.HvInputMode(1, 1) = kHvLevelVolume;
    m.CaseVMax.redim({1, 1, 1});
    m.CaseVMax(1, 1, 1) = 100.0;
    m.CaseVoidVolume(1, 1, 1) = 150.0f;  // more void storage than storage
    m.LevelTableRowCount(1, 1) = 2;
    m.HvPitchH(1, 1, 1) = 10.0;
    m.HvPitchH(1, 1, 2) = 10.1;
    m.HvPitchV(1, 1, 2) = 1000.0;
    Frame f(m);
    const std::vector<int>& views = f.views;
    f.calculation = [](int mode) { EXPECT_EQ(mode, kCalcFromCurrentStage); };
    f.results.LayoutLevelGrids();
    f.results.Jidokeisan(1);

    const ResultFrameState& s = f.results.state();
    EXPECT_FALSE(s.shown("Label38"));
    EXPECT_EQ(s.text("Label39"), "0.00");
    EXPECT_FALSE(s.printer3Visible);
    EXPECT_TRUE(s.fb.visible);
    EXPECT_EQ(views, std::vector<int>{1});  // no compact graphs in this mode
    ASSERT_EQ(s.fb.cols(), 3);
    EXPECT_EQ(s.fb.cell(0, 2), "  容量(m3)");
    EXPECT_EQ(s.fb.cell(2, 1), "  10.100");
    EXPECT_EQ(s.fb.cell(2, 2), "      1000.000");
    EXPECT_EQ(s.fb.widthTwips, 2660);
}

TEST(ResultFrame, WhileStartingUpOnlyTheLabelsAreEmptied)
{
    Model m;
    MakeCalculablePond(m, 1.0f, 0.5f);
    m.StartingUp = 1;
    Frame f(m);
    f.results.state().labels["Label49"].text = "1.0";
    f.results.state().printer3Visible = false;
    bool calculated = false;
    f.calculation = [&](int) { calculated = true; };
    f.results.Jidokeisan(1);
    EXPECT_EQ(f.results.state().text("Label49"), "");
    EXPECT_TRUE(f.results.state().printer3Visible);
    EXPECT_FALSE(calculated);
    EXPECT_EQ(m.PondResultCaptions(1, 1, 5), "");
}

// Hdisp2 of a two-tank pond with areas: volumes by the trapezoid rule over level steps rounded to
// the millimetre, restarting at the sill with no area, stored back into HvUsedV.
TEST(ResultFrame, TwoTankInitialTableComputesItsVolumes)
{
    Model m;
    MakeCalculablePond(m, 1.0f, 0.5f);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.OutletSill(1, 1, 1) = 10.0;
    const std::vector<double> h = {9.0, 9.5, 10.0, 10.0004, 10.0012};
    const std::vector<double> a = {100, 100, 0, 200, 200};
    m.HvUsedRowCount(1, 1) = 5;
    for (int r = 1; r <= 5; ++r) {
        m.HvUsedH(1, 1, r) = h[static_cast<size_t>(r - 1)];
        m.HvUsedA(1, 1, r) = a[static_cast<size_t>(r - 1)];
        m.HvUsedV(1, 1, r) = 999;  // replaced
    }
    Frame f(m);
    f.results.LayoutLevelGrids();
    f.results.Hdisp2();
    // V1 = 0; V2 = 0.5 × (100 + 100)/2 = 50; V3 = 0 (sill, no area); V4: step 0.0004 → 0;
    // V5: step 0.0008 → 0.001 × (200 + 200)/2 = 0.2
    const std::vector<double> expected = {0, 50, 0, 0, 0.2};
    for (int r = 1; r <= 5; ++r) EXPECT_NEAR(m.HvUsedV(1, 1, r), expected[static_cast<size_t>(r - 1)], 1e-9) << r;
    const LevelGrid& fa = f.results.state().fa;
    EXPECT_EQ(fa.rows(), 6);  // grown from the entered table's 4 rows to the used table's 5
    EXPECT_EQ(fa.cell(5, 0), "5");
    EXPECT_EQ(fa.cell(2, 3), "        50.000");
    EXPECT_EQ(fa.cell(1, 3), "         0.000");
    EXPECT_EQ(fa.tintedCol, 3);
    EXPECT_EQ(fa.cell(0, 2), "水面積(㎡)");
}

}  // namespace
}  // namespace kelvo::gui
