// The runoff of a recorded rainfall through the network calculation, against a calculation written
// apart from the program: the rational formula over a linear time-area curve (the mean intensity of
// the last t minutes), each recorded value falling evenly over its pitch from its row's time on.
//   - An ordinary pond: its inflow at every step is the runoff of the time the step stands for
//     ((step − 1) × Δt after the rain's start), at every calculation pitch.
//   - The infiltration-type pond of the guideline (浸透型施設, the storage-infiltration model) under
//     a recorded rainfall in a network of two stages: its basin runs off, its trenches take what
//     the storage model gives them and pass the rest on, and the final pond receives that with its
//     own basin's runoff; whether the pond's rows were read while the project had no pitch yet, at
//     another pitch, or at the run's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/basintotals.h"
#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/files/readprep.h"
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/routing/levelpoolreference.h"

namespace kelvo {
namespace {

namespace ref = reference;
using fixture::TempFolder;

constexpr double kSecondsPerMinute = 60.0;
constexpr double kMinutesPerHour = 60.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kRationalDivisor = 360.0;  // Q (m3/s) = f × I (mm/hr) × A (ha) / 360
constexpr int kSpillwayRow = 11;            // the outlet sheet's row of the spillway
// PondSummarySeries columns: what the pond's facilities take in, and what goes on downstream
constexpr int kSummaryInfiltration = 2, kSummaryDownstream = 3;

// The recorded rainfall of the network: 2025.07.10 13:10 to 15:00, a value every 10 minutes (mm).
const std::vector<double> kRainRows = {2, 5, 8, 12, 20, 15, 10, 6, 4, 2, 1, 1};
constexpr float kRainPitch = 10.0f;  // min
constexpr float kTenthMinute = 0.1f;  // min, the finest calculation pitch

// ---- the calculation written apart ---------------------------------------------------------------

// Runoff (m3/s) of a basin of `areaHa` ha and runoff coefficient `coef` whose flood takes `arrival`
// minutes, `minutes` after the rain's start: the mean intensity of the window (τ − t, τ],
//   Q = f × A × (rain in the window, mm) × 60 / t / 360,
// row i (from 0) of `rows` (mm) falling evenly from i × pitch to (i + 1) × pitch.
double RationalRunoff(double coef, double areaHa, double arrival, double minutes,
                      const std::vector<double>& rows = kRainRows)
{
    const double from = minutes - arrival;
    double rain = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double start = static_cast<double>(i) * kRainPitch, end = start + kRainPitch;
        const double within = std::min(end, minutes) - std::max(start, from);
        if (within > 0) rain += rows[i] * within / kRainPitch;
    }
    return coef * areaHa * rain * kMinutesPerHour / arrival / kRationalDivisor;
}

// The storage-infiltration model of a basin's facilities, as the guideline describes it: the
// facilities are one storage of `voids` m3 over an equivalent area Ae = voids / H (H the design
// head, m); at the depth h = S / Ae it infiltrates q = rate × h (rate, m3/s per metre of depth, the
// design amount over the design head) up to the design amount `design` (m3/s), and what it cannot
// hold runs on downstream. Each step of `dtMinutes` receives the runoff of its own time, Q × Δt
// (the model's step, as the pond's table prints it); with W = S + Q × Δt:
//   q = min(design, rate × W / Ae),  over = max(0, W − q × Δt − voids) / Δt,  S' = W − (q + over) × Δt.
struct StorageModel {
    double voids = 0;   // m3
    double head = 0;    // m
    double rate = 0;    // m3/s per metre of depth
    double design = 0;  // m3/s
};
struct StorageStep {
    double infiltration = 0, downstream = 0, storage = 0;
};
std::vector<StorageStep> StorageInfiltration(const std::vector<double>& inflow, double dtMinutes, const StorageModel& f)
{
    const double dt = dtMinutes * kSecondsPerMinute;
    const double area = f.voids / f.head;
    std::vector<StorageStep> out(inflow.size());
    double s = 0;
    for (std::size_t i = 1; i < inflow.size(); ++i) {
        const double w = s + inflow[i] * dt;
        StorageStep& r = out[i];
        r.infiltration = std::min(f.design, f.rate * w / area);
        r.downstream = std::max(0.0, w - r.infiltration * dt - f.voids) / dt;
        s = w - (r.infiltration + r.downstream) * dt;
        r.storage = s;
    }
    return out;
}

// ---- the network -----------------------------------------------------------------------------------

// How the recorded rows of a pond reached the calculation.
enum class RowsRead {
    AtRunPitch,     // its file read at the run's pitch
    AtTenMinutes,   // its file read while the project's pitch was 10 min
    AtTenthMinute,  // its file read while the project's pitch was 0.1 min
    WithoutSeries,  // as the screens leave them before any read derives a series
};

// The recorded rainfall of pond (st, p), its rows as the recorded-rainfall screen stores them.
void EnterRecordedRain(Model& m, int st, int p, RowsRead read)
{
    m.HyetoShape(st, p) = kHyetoShapeRecorded;
    m.JisekiPitch(st, p) = kRainPitch;
    m.RecRainEntryCount(st, p) = static_cast<int16_t>(kRainRows.size());
    m.RecRainRowCount(st, p) = 20;
    m.RecRainStartDate(st, p) = "2025.07.10";
    m.RecRainStartTime(st, p) = "13:10";
    m.RecRainEndDate(st, p) = "2025.07.10";
    m.RecRainEndTime(st, p) = "15:00";
    const int rows = RecRainRowsPrepare(m, st, p, kReadModeFull);
    for (int r = 1; r <= rows; ++r) {
        const bool entered = r <= static_cast<int>(kRainRows.size());
        m.RecRainValues(st, p, r) = entered ? kRainRows[static_cast<std::size_t>(r - 1)] : 0.0;
        const int minutes = 13 * 60 + 10 + 10 * (r - 1);
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d", minutes / 60, minutes % 60);
        m.RecRainDates(st, p, r) = "2025.07.10";
        m.RecRainTimes(st, p, r) = clock;
    }
    RecRainRowsFinish(m, st, p, rows, kReadModeFull);
    switch (read) {
    case RowsRead::AtRunPitch:
        RecRainSeriesRebuild(m, st, p);
        break;
    case RowsRead::AtTenMinutes:
    case RowsRead::AtTenthMinute: {
        const float run = m.DeltaT;
        m.DeltaT = read == RowsRead::AtTenMinutes ? kRainPitch : kTenthMinute;
        RecRainSeriesRebuild(m, st, p);
        m.DeltaT = run;
        break;
    }
    case RowsRead::WithoutSeries:
        m.RainPitch(st, p) = 0.0f;  // as 新規入力 leaves it
        break;
    }
}

// Pond (st, p) as an infiltration-type pond of the guideline entered on its basin screen: 宅地 of
// 3.0 ha at 0.8 with 600 m of trench taking 0.250 m3/hr a metre, holding 0.4 m3 of voids a metre at
// a design head of 1.0 m, the storage-infiltration model; Qc 0.3 m3/s, t 10 min; no outlet.
constexpr double kTrenchMetres = 600, kTrenchRate = 0.25, kTrenchUnitVoid = 0.4, kTrenchHead = 1.0;
void EnterInfiltrationPond(Model& m, int st, int p)
{
    fixture::FillDesignPond(m, st, p, {3.0, 10.0f, 0.3f, {0.3f}});
    m.PondType(st, p) = kPondTypeInfiltration;
    m.PondFacilityClass(st, p) = kFacilityClassInfilType;
    m.SectionCaseCount(st, p) = 0;
    m.OutletFacilityCount(st, p) = 0;
    m.InfilModel(st, p) = kInfilModelStorage;
    m.InfilTableKind(st, p) = kInfilTableUnitRates;
    m.BasinRowZone(st, p, 1) = kBasinZoneInfil;
    m.BasinRowNTrench(st, p, 1) = kTrenchMetres;
    m.BasinRowQTrench(st, p, 1) = kTrenchRate;
    m.BasinRowUnitVoidTrench(st, p, 1) = kTrenchUnitVoid;
    m.BasinRowHeadTrench(st, p, 1) = kTrenchHead;
    m.CurStage = static_cast<int16_t>(st);
    m.CurPond = static_cast<int16_t>(p);
    m.NodeClass = kFacilityClassInfilType;
    TidyAndTotal(m, BasinScreen::Guideline);  // "次画面" of the basin screen
}

// The final pond (st, p): 宅地 of 2.0 ha at 0.8, t 10 min, Qc 0.5 m3/s; levels 0, 1, 2, 3 m of
// 1000, 1200, 1400, 1600 m2; a square orifice of 0.3 m at 0 m and the spillway, a weir 3.0 m wide
// and 1.0 m deep, at 2.5 m.
void EnterFinalPond(Model& m, int st, int p)
{
    fixture::FillDesignPond(m, st, p, {2.0, 10.0f, 0.5f, {0.3f}});
    const double areas[] = {1000, 1200, 1400, 1600};
    double volume = 0;
    for (int r = 1; r <= 4; ++r) {
        const double h = r - 1;
        if (r > 1) volume += (areas[r - 2] + areas[r - 1]) / 2;
        m.HvEntH(st, p, r) = m.HvUsedH(st, p, r) = h;
        m.HvEntA(st, p, r) = m.HvUsedA(st, p, r) = areas[r - 1];
        m.HvEntV(st, p, r) = m.HvUsedV(st, p, r) = volume;
    }
    m.HqTableRowCount(st, p) = 35;  // 0 to 3.5 m at 0.1 m
    m.OutletSill(st, p, 1) = 0;
    m.OutletSill(st, p, kSpillwayRow) = 2.5;
    m.OutletShape(st, p, kSpillwayRow, 1) = kOutletRectWeir;  // the guideline sheet's spillway
    m.OutletBL(st, p, kSpillwayRow, 1) = 3.0f;
    m.OutletDL(st, p, kSpillwayRow, 1) = 1.0f;
    OutletRoutingCopy(m, st, p);
    LevelExtraRows(m, st, p, kReadModeFull);
}

// The network of two stages at `deltaT`, pond 1-1 the infiltration-type pond whose rows reached the
// calculation as `read` says, the final pond's rows read at the run's pitch; calculated as 計算開始
// calculates it. Returns what the calculation told the user.
std::vector<std::string> CalculateNetwork(Model& m, const TempFolder& folder, float deltaT, RowsRead read,
                                          const std::function<void(Model&)>& adjust = {})
{
    fixture::SetNetworkSettings(m, deltaT, kRoutingDirect);
    fixture::SizeNetwork(m, {1, 1}, folder.root(), 10.0f);
    m.GuidelineInfiltration = kGuidelineSheet;
    EnterInfiltrationPond(m, 1, 1);
    EnterRecordedRain(m, 1, 1, read);
    EnterFinalPond(m, 2, 1);
    EnterRecordedRain(m, 2, 1, RowsRead::AtRunPitch);
    m.DataFolder = folder / "data";
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    m.CurStage = 2;
    m.CurPond = 1;
    if (adjust) adjust(m);
    ScriptedPrompt prompt;
    NullCalcView view;
    MainCalc(m, view, kCalcAll, prompt);
    return prompt.texts(ScriptedPrompt::Kind::Message);
}

// ---- the tests -------------------------------------------------------------------------------------

// The runoff is printed to 4 decimals: half the last decimal, and single-precision noise.
constexpr double kFourDecimals = 0.6e-4;  // m3/s

TEST(RecordedRunoff, EveryStepCarriesTheRunoffOfItsOwnTime)
{
    struct Case {
        float dt, arrival;  // min
    };
    // the pitches the rows of 10 minutes allow: Δt dividing them, t a divisor of them unless Δt is
    // theirs; t above the pitch lets each value run off after the rain has moved on
    for (const Case c : {Case{1, 10}, Case{5, 10}, Case{10, 10}, Case{10, 20}, Case{10, 30}}) {
        SCOPED_TRACE("Δt " + std::to_string(c.dt) + ", t " + std::to_string(c.arrival));
        const double dt = c.dt, t = c.arrival;
        TempFolder folder;
        Model m;
        fixture::SetNetworkSettings(m, c.dt, kRoutingDirect);
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::FillDesignPond(m, 1, 1, {5.0, c.arrival, 1.0f, {0.4f}});
        EnterRecordedRain(m, 1, 1, RowsRead::AtRunPitch);
        ASSERT_EQ(fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18"), std::vector<std::string>{});

        // nothing has run off when the rain begins; with t = 10 the first value's peak,
        // 0.8 × 12 × 5 / 360, is due at 10 min
        EXPECT_NEAR(m.PondInflowSeries(1, 1, 1), 0.0, kFourDecimals);
        if (c.arrival == 10) {
            EXPECT_NEAR(m.PondInflowSeries(1, 1, static_cast<int>(std::lround(10 / dt)) + 1), 0.8 * 12 * 5 / 360,
                        kFourDecimals);
        }
        // and every step until the last value has run off, 120 min + t, and after
        const int last = static_cast<int>(std::lround((120 + t) / dt)) + 2;
        for (int j = 1; j <= last; ++j)
            EXPECT_NEAR(m.PondInflowSeries(1, 1, j), RationalRunoff(0.8, 5.0, t, (j - 1) * dt), kFourDecimals) << j;
        double peak = 0;
        for (int j = 1; j <= last; ++j) peak = std::max(peak, RationalRunoff(0.8, 5.0, t, (j - 1) * dt));
        EXPECT_NEAR(m.PeakInflow(1, 1), peak, kFourDecimals);
    }
}

// The main report's pond of a recorded rainfall (the design pond of 10 ha at 0.8, t 10 min, under the
// fixture's twelve 10-minute values from 09:00, routed on 5-minute steps), whose printed runoff table
// and peaks the approved report holds: its inflow is the independent runoff, and its peaks are
// those the independent level pool gives that runoff.
TEST(RecordedRunoff, TheReportPondRoutesTheIndependentRunoffAsTheLevelPoolDoes)
{
    const std::vector<double> rows = {2, 5, 10, 15, 25, 15, 10, 6, 4, 3, 2, 0.5};  // MakeRecordedRainPond's
    constexpr float kDt = 5.0f;
    TempFolder folder;
    Model m;
    fixture::SetNetworkSettings(m, kDt, kRoutingDirect);
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::MakeRecordedRainPond(m, 1, 1);
    ASSERT_EQ(fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18"), std::vector<std::string>{});

    ref::ModelPond described = ref::FromModel(m, 1, 1, 1);
    ASSERT_TRUE(described.refused.empty()) << described.refused;
    for (std::size_t i = 0; i < described.forcing.inflow.size(); ++i) {
        const double runoff = RationalRunoff(0.8, 10.0, 10.0, static_cast<double>(i) * kDt, rows);
        EXPECT_NEAR(m.PondInflowSeries(1, 1, static_cast<int>(i) + 1), runoff, kFourDecimals) << i + 1;
        described.forcing.inflow[i] = runoff;
    }
    const ref::RoutingResult pool = ref::Route(described.pond, described.forcing);
    double poolStorage = 0;
    for (const ref::StepState& state : pool.steps) poolStorage = std::max(poolStorage, state.storage);
    std::printf("[ measure  ] report pond: level pool Qomax %.4f m3/s, Hmax %.4f m, Vmax %.2f m3; program %.4f, %.4f, %.2f\n",
                pool.peakOutflow, pool.peakLevel, poolStorage, m.CaseQoMax(1, 1, 1), m.CaseHMax(1, 1, 1),
                m.CaseVMax(1, 1, 1));
    EXPECT_NEAR(m.PeakInflow(1, 1), 0.8 * 150 * 10 / 360, kFourDecimals);  // 25 mm in 10 min, at 50 min
    EXPECT_NEAR(m.CaseQoMax(1, 1, 1), pool.peakOutflow, 0.005 * pool.peakOutflow);
    EXPECT_NEAR(m.CaseHMax(1, 1, 1), pool.peakLevel, 1e-3);
    EXPECT_NEAR(m.CaseVMax(1, 1, 1), poolStorage, 0.005 * poolStorage);
}

// Item by item, the two ponds of the network against the calculation written apart: pond 1-1's
// basin runoff, its trenches' infiltration and what they pass on, and the final pond's inflow (its
// own basin's runoff and pond 1-1's outflow 10 minutes later), however the rows of pond 1-1 came to
// the calculation; the final pond's peak outflow is the independent level pool's of that inflow.
TEST(RecordedRunoff, AnInfiltrationPondRunsOffTakesItsShareAndPassesTheRestOn)
{
    struct Case {
        const char* what;
        float dt;
        RowsRead read;
    };
    const Case cases[] = {
        {"rows read at the run's pitch, Δt 1", 1.0f, RowsRead::AtRunPitch},
        {"rows read before the project had a pitch, Δt 1", 1.0f, RowsRead::WithoutSeries},
        {"rows read at 10 min, run at Δt 1", 1.0f, RowsRead::AtTenMinutes},
        // the pitch changed to 10 min after the pond was read at 0.1 min: its blocks of 0.1 min
        // were no step of the run, and it ran off nothing ("降雨量 0.0000(mm/0分)")
        {"rows read at 0.1 min, run at Δt 10", 10.0f, RowsRead::AtTenthMinute},
        {"rows read before the project had a pitch, Δt 10", 10.0f, RowsRead::WithoutSeries},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Model m;
        ASSERT_EQ(CalculateNetwork(m, folder, c.dt, c.read), std::vector<std::string>{});
        const double dt = c.dt;

        // pond 1-1's rainfall at the run's pitch: 20 mm in the fifth 10 minutes
        EXPECT_EQ(m.RainPitch(1, 1), c.dt);
        EXPECT_NEAR(m.PeakRain, 20 * dt / kRainPitch, 1e-9);

        // pond 1-1's basin runs off: 0.8 × 120 × 3.0 / 360 = 0.800 m3/s at 50 min
        EXPECT_NEAR(m.PeakInflow(1, 1), 0.800, kFourDecimals);
        const int steps = static_cast<int>(std::lround(240 / dt)) + 1;  // four hours
        std::vector<double> runoff(static_cast<std::size_t>(steps) + 1, 0.0);
        for (int j = 1; j <= steps; ++j) {
            runoff[static_cast<std::size_t>(j)] = RationalRunoff(0.8, 3.0, 10.0, (j - 1) * dt);
            EXPECT_NEAR(m.PondInflowSeries(1, 1, j), runoff[static_cast<std::size_t>(j)], kFourDecimals) << j;
        }

        // its trenches, 240 m3 of voids taking at most 600 × 0.25 = 150 m3/hr, against the storage
        // model on the independent runoff, with the two constants as the pond's report prints them:
        // the design amount 150 / 3600 at the flow's 4 decimals (0.0417 m3/s) and the rate per metre
        // of depth at 3 (0.042 m3/s/m). The program rounds each step's infiltration to 4 decimals
        // and routes the runoff it rounded to 4 decimals: a few last decimals a step, which the
        // storage carries on to the step that fills it
        constexpr double kTrenchTolerance = 2e-4;  // m3/s
        const double design = kTrenchMetres * kTrenchRate / kSecondsPerHour;
        StorageModel model;
        model.voids = kTrenchMetres * kTrenchUnitVoid;
        model.head = kTrenchHead;
        model.design = std::round(design * 1e4) / 1e4;
        model.rate = std::round(design / kTrenchHead * 1e3) / 1e3;
        const std::vector<StorageStep> trench = StorageInfiltration(runoff, dt, model);
        double peakInfil = 0, peakDown = 0;
        for (int j = 2; j <= steps; ++j) {
            const StorageStep& r = trench[static_cast<std::size_t>(j)];
            EXPECT_NEAR(m.PondSummarySeries(1, 1, kSummaryInfiltration, j), r.infiltration, kTrenchTolerance)
                << "infiltration, step " << j;
            EXPECT_NEAR(m.PondSummarySeries(1, 1, kSummaryDownstream, j), r.downstream, kTrenchTolerance)
                << "downstream, step " << j;
            EXPECT_NEAR(m.UpstreamOutflow(1, 1, j), r.downstream, kTrenchTolerance) << "handed down, step " << j;
            peakInfil = std::max(peakInfil, r.infiltration);
            peakDown = std::max(peakDown, r.downstream);
        }
        EXPECT_GT(peakInfil, 0.9 * design) << "the trenches fill";
        EXPECT_LE(m.CaseQsMax(1, 1, 1), design + kTrenchTolerance);
        EXPECT_NEAR(m.CaseQsMax(1, 1, 1), peakInfil, kTrenchTolerance);
        EXPECT_NEAR(m.CaseQoMax(1, 1, 1), peakDown, kTrenchTolerance);
        EXPECT_GT(m.CaseVMax(1, 1, 1), 0.9 * kTrenchMetres * kTrenchUnitVoid);

        // the final pond receives its own basin's runoff and pond 1-1's outflow, 10 minutes later
        const int lag = static_cast<int>(std::lround(10 / dt));
        std::vector<double> finalInflow(static_cast<std::size_t>(steps) + 1, 0.0);
        for (int j = 1; j <= steps; ++j) {
            const double upstream = j > lag ? trench[static_cast<std::size_t>(j - lag)].downstream : 0.0;
            finalInflow[static_cast<std::size_t>(j)] = RationalRunoff(0.8, 2.0, 10.0, (j - 1) * dt) + upstream;
            EXPECT_NEAR(m.PondInflowSeries(2, 1, j), finalInflow[static_cast<std::size_t>(j)], kTrenchTolerance) << j;
        }
        EXPECT_GT(m.PeakInflow(2, 1), 0.8 * 120 * 2.0 / 360 + 0.1) << "more than its own basin's peak";

        // and lets out what the independent level pool lets out of that inflow
        ref::ModelPond described = ref::FromModel(m, 2, 1, 1);
        ASSERT_TRUE(described.refused.empty()) << described.refused;
        for (std::size_t i = 0; i < described.forcing.inflow.size(); ++i)
            described.forcing.inflow[i] = i + 1 < finalInflow.size() ? finalInflow[i + 1] : 0.0;
        const ref::RoutingResult pool = ref::Route(described.pond, described.forcing);
        EXPECT_NEAR(m.CaseQoMax(2, 1, 1), pool.peakOutflow, 0.005 * pool.peakOutflow);
    }
}

// The trenches' void storage and design head stand right of the basin grid's visible part: a pond
// whose trenches lack either would infiltrate nothing, and one whose value lies outside its range
// would be calculated from it; either is refused before anything is calculated, with the message
// of the basin screen.
TEST(RecordedRunoff, AnInfiltrationPondLackingItsTrenchesVoidsOrHeadIsRefused)
{
    struct Case {
        const char* what;
        double unitVoid, head;
        std::string field, message;
    };
    const std::vector<Case> cases = {
        {"neither entered", 0, 0, "流域 (1行目)の浸透トレンチの単位施設空隙貯留量", kFacilityGapMessage},
        {"no design head", 0.4, 0, "流域 (1行目)の浸透トレンチの設計水頭", kFacilityGapMessage},
        {"a negative design head", 0.4, -1, "流域設計水頭 (1行目)", std::string(kBasinDesignHeadRange.message)},
        {"a void storage beyond its range", 2e6, 1, "流域空隙貯留量 (1行目)", std::string(kBasinUnitVoidRange.message)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Model m;
        const std::vector<std::string> said =
            CalculateNetwork(m, folder, 1.0f, RowsRead::AtRunPitch, [&c](Model& n) {
                n.BasinRowUnitVoidTrench(1, 1, 1) = c.unitVoid;
                n.BasinRowHeadTrench(1, 1, 1) = c.head;
            });
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(PondName(m, 1, 1) + kPondRefusedHead), std::string::npos) << said[0];
        EXPECT_NE(said[0].find(c.field + kPondFieldSeparator + c.message), std::string::npos) << said[0];
        EXPECT_EQ(m.PondNotCalculated(1, 1), kFlagOn);
        EXPECT_EQ(m.PondNotCalculated(2, 1), kFlagOn) << "nor the pond that takes its outflow";
    }
}

}  // namespace
}  // namespace kelvo
