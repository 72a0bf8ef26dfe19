// Calculating one model twice leaves what calculating it once leaves: for networks of every routing
// method, every registered table, the routing state of the pond routed last, the run's scalars and
// every file the run writes are the same after the second run as after the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/readprep.h"
#include "core/model/modelalloc.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;

// Every file under `root`, by its path relative to it, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::string& root)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[std::filesystem::relative(e.path(), root).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Text of a table's bounds, "1..2 x 1..5".
std::string BoundsText(const TableBase& t)
{
    std::string s;
    for (const Dim& d : t.bounds()) s += (s.empty() ? "" : " x ") + std::to_string(d.lo) + ".." + std::to_string(d.hi);
    return s;
}

// The registered tables that differ between a and b, each with its bounds when they differ.
std::set<std::string> DifferingTablesWithBounds(const Model& a, const Model& b)
{
    std::set<std::string> out;
    const std::vector<const TableBase*> ta = a.tables(), tb = b.tables();
    for (std::size_t i = 0; i < ta.size() && i < tb.size(); ++i) {
        if (ta[i]->sameAs(*tb[i])) continue;
        const std::string ba = BoundsText(*ta[i]), bb = BoundsText(*tb[i]);
        out.insert(std::string(ta[i]->name()) + (ba == bb ? "" : " (" + ba + " -> " + bb + ")"));
    }
    return out;
}

// Names of the run's scalars and of the unregistered per-step tables that differ between a and b.
std::set<std::string> DifferingRunValues(const Model& a, const Model& b)
{
    std::set<std::string> names;
#define KELVO_SAME(x) \
    if (!(a.x == b.x)) names.insert(#x)
    // time bases, current case and status of the run
    KELVO_SAME(DeltaT);
    KELVO_SAME(CurStage);
    KELVO_SAME(CurPond);
    KELVO_SAME(CurSectionCase);
    KELVO_SAME(LoopI);
    KELVO_SAME(RoutingResultStep);
    KELVO_SAME(RainDurationMin);
    KELVO_SAME(JisekiDurationMin);
    KELVO_SAME(RowTimeMin);
    KELVO_SAME(RainEndStep);
    KELVO_SAME(PeakRain);
    KELVO_SAME(ReadStatus);
    KELVO_SAME(DataFileName);
    KELVO_SAME(FlowFormat);
    KELVO_SAME(OrificeRaiseRule);
    KELVO_SAME(FlowRoundFactor);
    KELVO_SAME(RoundFactor4);
    // the routing of the pond routed last
    KELVO_SAME(ResLevel);
    KELVO_SAME(ResStorage);
    KELVO_SAME(ResArea);
    KELVO_SAME(ResInflow);
    KELVO_SAME(RoutingResultTable);
    KELVO_SAME(HqLevel);
    KELVO_SAME(HqVolume);
    KELVO_SAME(HqDischarge);
    KELVO_SAME(NoOrificeCase);
    KELVO_SAME(PeakOutflow);
    KELVO_SAME(RoutedStepCount);
    KELVO_SAME(CurCaseStepCount);
    KELVO_SAME(PondFullFlag);
    KELVO_SAME(LowestOutletVolume);
    KELVO_SAME(FacilityQ);
    KELVO_SAME(RtFlowRegime);
    KELVO_SAME(RtLevel);
    KELVO_SAME(ResultStepCount);
    KELVO_SAME(ResultFacilityCount);
    KELVO_SAME(RainStepCount);
    // hyetographs, inflow and the automatic search
    KELVO_SAME(RiverRainStepCount);
    KELVO_SAME(RiverPeakRain);
    KELVO_SAME(NegativeIntensity);
    KELVO_SAME(FormulaAEdit);
    KELVO_SAME(FormulaBEdit);
    KELVO_SAME(FormulaNEdit);
    KELVO_SAME(FormulaMEdit);
    KELVO_SAME(RainLagSteps);
    KELVO_SAME(RiverRainLagSteps);
    KELVO_SAME(PrintEndMinutes);
    KELVO_SAME(PrintEndChosen);
    KELVO_SAME(PrintChoiceMade);
    KELVO_SAME(RoutingDoneMark);
    KELVO_SAME(ToolCalcFresh);
    KELVO_SAME(DischargePitchCur);
    KELVO_SAME(AutoOrificeRatio);
    KELVO_SAME(AutoVolumeRate);
    // the hydrograph export
    KELVO_SAME(HdgName);
    KELVO_SAME(HdgFilePath);
    KELVO_SAME(HydroCaseAnyMismatch);
    KELVO_SAME(AdoptedCase);
    KELVO_SAME(PrintSteps);
#undef KELVO_SAME
    return names;
}

// ---- the networks ----------------------------------------------------------------------------------

// Design ponds (one 0.4 m orifice case each) in `pondsPerStage`, at `deltaT`, `routingOption`.
void Design(Model& m, const TempFolder& folder, const std::vector<int>& pondsPerStage, float deltaT = 1.0f,
            int16_t routingOption = 1)
{
    fixture::SetNetworkSettings(m, deltaT, routingOption);
    fixture::SizeNetwork(m, pondsPerStage, folder.root(), 10.0f);
    for (int st = 1; st <= static_cast<int>(pondsPerStage.size()); ++st)
        for (int p = 1; p <= pondsPerStage[static_cast<std::size_t>(st - 1)]; ++p)
            fixture::FillDesignPond(m, st, p, {5.0, 10.0f, 1.0f, {0.4f, 0.3f}});
    m.DataFolder = folder / "data";
}

// Pond (st, p) gets an infiltration trench at its bottom beside the orifice in every case, as the
// reader derives the routing copy.
void AddTrench(Model& m, int st, int p)
{
    m.OutletFacilityCount(st, p) = 2;
    m.OutletSill(st, p, 2) = 10.0;
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
        m.OutletShape(st, p, 2, c) = kOutletTrench;
        m.OutletBL(st, p, 2, c) = 0.5f;
        m.OutletDL(st, p, 2, c) = 1.0f;
        m.OutletC1(st, p, 2, c) = 0.01;
        m.OutletLenN(st, p, 2, c) = 20.0f;
        m.OutletM2(st, p, 2, c) = 0.4f;  // porosity of the gravel fill
        m.OutletName(st, p, 2, c) = "ﾄﾚﾝﾁ";
    }
    OutletRoutingCopy(m, st, p);
}

// The lowest orifice of pond (st, p) circular, of the diameter `d` (m), in every case.
void MakeCircular(Model& m, int st, int p, float d)
{
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
        m.OutletShape(st, p, 1, c) = kOutletCircOrifice;
        m.OutletBL(st, p, 1, c) = d;
        m.OutletDL(st, p, 1, c) = 0.0f;
    }
    OutletRoutingCopy(m, st, p);
}

// River conditions on, the river level of pond (1, 1) computed from the river's own rainfall.
void RiverNetwork(Model& m, const TempFolder& folder, int16_t routingOption)
{
    fixture::SetNetworkSettings(m, 1.0f, routingOption);
    m.RiverConditions = kRiverConditionsOn;
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    m.DataFolder = folder / "data";
    fixture::FillComputedRiver(m, 1, 1);
}

// Two stages whose first stage is given as hydrographs: a triangle of `peak` m3/s over 200 steps.
void HandHydrographs(Model& m, const TempFolder& folder)
{
    Design(m, folder, {2, 1});
    m.AutoHydroCalc = kHydroByHand;
    constexpr int kFlows = 200;
    m.HydroFlows.growLast(kFlows);
    for (int p = 1; p <= 2; ++p) {
        m.HydroCount(1, p) = kFlows;
        for (int j = 1; j <= kFlows; ++j) m.HydroFlows(1, p, j) = p * 0.01 * (j <= 100 ? j : kFlows - j);
    }
    m.CurStage = 2;
}

// A recorded rainfall of 30 rows of 10 min on pond (1, 1).
void RecordedRain(Model& m, const TempFolder& folder)
{
    Design(m, folder, {1});
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m.JisekiPitch(1, 1) = 10.0f;
    m.RecRainEntryCount(1, 1) = 30;
    m.RainPitch(1, 1) = 1.0f;
    m.RainSeries.growLast(301);
    for (int i = 1; i <= 300; ++i) m.RainSeries(1, 1, i) = i < 150 ? 0.01 * i : 0.01 * (300 - i);
    m.RecRainValues.growLast(30);  // the rows as entered: each the sum of its ten steps
    for (int i = 1; i <= 300; ++i) m.RecRainValues(1, 1, (i + 9) / 10) += m.RainSeries(1, 1, i);
}

struct Network {
    const char* name;
    std::function<void(Model&, const TempFolder&)> build;
    int calcMode = kCalcAll;
};

const std::vector<Network>& Networks()
{
    static const std::vector<Network> networks = {
        {"direct, two stages", [](Model& m, const TempFolder& f) { Design(m, f, {2, 1}); }},
        {"through the table, two stages", [](Model& m, const TempFolder& f) { Design(m, f, {2, 1}, 1.0f, 2); }},
        {"two tanks, three ponds", [](Model& m, const TempFolder& f) {
             fixture::FillThreePondProject(m, f.root());
             m.DataFolder = f / "data";
         }},
        {"two tanks through the table", [](Model& m, const TempFolder& f) {
             fixture::FillThreePondProject(m, f.root());
             m.RoutingOption = 2;
             m.DataFolder = f / "data";
         }},
        {"infiltration trench, direct", [](Model& m, const TempFolder& f) { Design(m, f, {1}); AddTrench(m, 1, 1); }},
        {"infiltration trench, table", [](Model& m, const TempFolder& f) {
             Design(m, f, {1}, 1.0f, 2);
             AddTrench(m, 1, 1);
         }},
        {"circular orifice as its square", [](Model& m, const TempFolder& f) {
             Design(m, f, {1});
             MakeCircular(m, 1, 1, 0.75f);
         }},
        {"circular orifice as a circle", [](Model& m, const TempFolder& f) {
             Design(m, f, {1}, 1.0f, 2);
             m.CircularOrificeCalc = kCircularAsCircle;
             MakeCircular(m, 1, 1, 0.75f);
         }},
        {"river conditions, direct", [](Model& m, const TempFolder& f) { RiverNetwork(m, f, 1); }},
        {"river conditions, table", [](Model& m, const TempFolder& f) { RiverNetwork(m, f, 2); }},
        {"hand-given hydrographs", HandHydrographs},
        {"recorded rainfall", RecordedRain},
        {"smallest orifice", [](Model& m, const TempFolder& f) {
             Design(m, f, {1});
             m.AutoCalcMode(1, 1) = kAutoCalcMinOrifice;
         }, kCalcFromCurrentStage},
        {"smallest volume", [](Model& m, const TempFolder& f) {
             Design(m, f, {1}, 1.0f, 2);
             m.AllowableQc(1, 1) = 0.3f;
             m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
         }, kCalcFromCurrentStage},
        {"given circular orifice", [](Model& m, const TempFolder& f) {
             Design(m, f, {1});
             MakeCircular(m, 1, 1, 0.75f);
             m.AutoCalcMode(1, 1) = kAutoCalcGivenOrifice;
         }, kCalcFromCurrentStage},
        {"a searched pond in a run over every stage", [](Model& m, const TempFolder& f) {
             Design(m, f, {1, 1}, 1.0f, 2);
             m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
             m.AutoCalcMode(2, 1) = kAutoCalcGivenOrifice;
         }},
    };
    return networks;
}

// ---- the runs ----------------------------------------------------------------------------------------

TEST(RepeatedRun, TheSecondRunLeavesWhatTheFirstLeft)
{
    for (const Network& n : Networks()) {
        SCOPED_TRACE(n.name);
        TempFolder folder;
        Model m;
        n.build(m, folder);
        const Model before = m;
        NullCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, n.calcMode, prompt);
        ASSERT_EQ(m.ReadStatus, kReadStatusOk) << testing::PrintToString(prompt.texts(ScriptedPrompt::Kind::Message));
        const std::size_t events = prompt.events.size();
        const Model first = m;
        const std::map<std::string, std::string> written = FilesUnder(folder.root());
        ASSERT_FALSE(written.empty());

        Model again = first;
        MainCalc(again, view, n.calcMode, prompt);
        EXPECT_EQ(prompt.events.size(), 2 * events) << "the second run says what the first said";
        // The hydrograph export fills a case where none was stored and tells whether its choice
        // agrees with the case stored before the run: after a first run that filled one, the
        // second run agrees where the first could not.
        std::set<std::string> tables = DifferingTablesWithBounds(first, again);
        std::set<std::string> values = DifferingRunValues(first, again);
        if (fixture::DifferingTables(before, first).count("HydroFileCase")) {
            tables.erase("HydroCaseMatch");
            values.erase("HydroCaseAnyMismatch");
        }
        EXPECT_EQ(tables, std::set<std::string>{});
        EXPECT_EQ(values, std::set<std::string>{});
        const std::map<std::string, std::string> rewritten = FilesUnder(folder.root());
        std::set<std::string> names, differing;
        for (const auto& [name, bytes] : written) names.insert(name);
        for (const auto& [name, bytes] : rewritten) names.insert(name);
        for (const std::string& name : names) {
            const auto a = written.find(name), b = rewritten.find(name);
            if (a == written.end() || b == rewritten.end() || a->second != b->second) differing.insert(name);
        }
        EXPECT_EQ(differing, std::set<std::string>{}) << "files written differently";
    }
}

// The routing copy a search or a given orifice starts from is the one made from the entered data,
// whether or not a run without automatic calculation refreshed it before: a given circular orifice
// of 0.75 m routes the same on a model as read as on one calculated before without the search.
TEST(RepeatedRun, AGivenCircularOrificeDoesNotDependOnAnEarlierRun)
{
    for (int16_t calc : {kCircularAsSquare, kCircularAsCircle}) {
        SCOPED_TRACE(calc);
        TempFolder folder;
        Model read;
        Design(read, folder, {1});
        read.CircularOrificeCalc = calc;
        MakeCircular(read, 1, 1, 0.75f);
        read.AutoCalcMode(1, 1) = kAutoCalcGivenOrifice;
        Model refreshed = read;
        NullCalcView view;
        ScriptedPrompt prompt;
        refreshed.AutoCalcMode(1, 1) = kAutoCalcNone;
        MainCalc(refreshed, view, kCalcAll, prompt);
        refreshed.AutoCalcMode(1, 1) = kAutoCalcGivenOrifice;
        for (Model* m : {&read, &refreshed}) MainCalc(*m, view, kCalcFromCurrentStage, prompt);
        EXPECT_EQ(read.OutletRtDiameter(1, 1, 1, 1), 0.75f);
        EXPECT_EQ(refreshed.OutletRtDiameter(1, 1, 1, 1), 0.75f);
        EXPECT_EQ(read.OutletRtBL(1, 1, 1, 1), refreshed.OutletRtBL(1, 1, 1, 1));
        EXPECT_EQ(read.OutletRtLevel(1, 1, 1, 1), refreshed.OutletRtLevel(1, 1, 1, 1));
        EXPECT_EQ(read.CaseQoMax(1, 1, 1), refreshed.CaseQoMax(1, 1, 1));
        EXPECT_EQ(read.CaseHMax(1, 1, 1), refreshed.CaseHMax(1, 1, 1));
        EXPECT_GT(read.CaseQoMax(1, 1, 1), 0.0) << "the orifice is open";
    }
}

}  // namespace
}  // namespace kelvo
