// Scenes of the simulation picture for its tests: a network of ponds described stage by stage (or
// the lateral-overflow pond), its loaded frames built directly, laid out for the normal window,
// and the static picture and the frames drawn on a recording canvas.
//
// Every pond runs the same flood over kSceneSteps steps: its level rises from the bottom to the
// top of its level range at step kScenePeakStep (above its HWL there) and falls again; a two-tank
// pond's inflow tank runs a step ahead of its regulating pond, higher while the flood rises and
// lower while it falls. The rainfall of the graph pond peaks at 35.2 mm.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "anim/animdata.h"
#include "anim/animlayout.h"
#include "anim/animpicture.h"
#include "anim/animpond.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::anim::testing {

inline constexpr int kSceneSteps = 12;
inline constexpr int kScenePeakStep = 6;
inline constexpr int kSceneFacilities = 2;
inline constexpr double kSceneWindowWidth = 16000;  // twips of the window's client area

struct PondShape {
    int kind = kPondKindSingle;
    double bottom = 10, top = 13;  // level range (m); top == bottom: the table top was not found
    double volumeTop = 30000;      // volume at the top level (m3)
    bool infiltrates = false;      // the infiltration column is positive while water stands
    bool discharges = true;        // the discharge column is positive while water stands
};

// The flood's share of the depth at step t: 0 at step 1, 1 at the peak, 0 again at the end.
inline double SceneShare(int t) { return std::max(0.0, 1.0 - std::abs(t - kScenePeakStep) / 5.0); }

class AnimScene {
public:
    // A first-mode network: stages[s - 1] are the ponds of stage s, in pond order.
    explicit AnimScene(const std::vector<std::vector<PondShape>>& stages) { build(stages, false); }
    // The lateral-overflow pond of the second product mode.
    struct Lateral {};
    explicit AnimScene(Lateral) { build({{PondShape{kPondKindSingle, 9.5, 13.0, 20000}}}, true); }

    // Stages of `counts[s - 1]` single-tank ponds each.
    static std::vector<std::vector<PondShape>> Singles(const std::vector<int>& counts)
    {
        std::vector<std::vector<PondShape>> stages;
        for (int n : counts) stages.emplace_back(static_cast<std::size_t>(n), PondShape{});
        return stages;
    }

    Model m;
    AnimData d;
    AnimLayout l;
    AnimPictureState st;
    report::FixedPitchMetrics metrics;

    // The static picture, then every pond at each of `frames`, each on a page of its own.
    report::PageDocument record(const std::vector<int>& frames)
    {
        report::RecordingCanvas canvas(metrics);
        BYOGA(m, d, l, st, canvas);
        for (int f : frames) {
            canvas.newPage();
            for (int s = d.firstStage; s <= d.lastStage; ++s)
                for (int p = 1; p <= d.pondsOfStage(s); ++p) MakeAnimeData(m, d, l, st, s, p, f, canvas);
        }
        return canvas.takeDocument();
    }

    // The same as text: "[picture]" and the picture's operations, then "[frame f]" and its own.
    std::string dump(const std::vector<int>& frames)
    {
        report::RecordingCanvas canvas(metrics);
        BYOGA(m, d, l, st, canvas);
        std::string out = "[picture]\n" + canvas.dump(1);
        int page = 1;
        for (int f : frames) {
            canvas.newPage();
            ++page;
            for (int s = d.firstStage; s <= d.lastStage; ++s)
                for (int p = 1; p <= d.pondsOfStage(s); ++p) MakeAnimeData(m, d, l, st, s, p, f, canvas);
            out += "[frame " + std::to_string(f) + "]\n" + canvas.dump(page);
        }
        return out;
    }

    // The river level at pond (s, p)'s outlet, step by step from step 1, and the graph showing it.
    void river(int s, int p, const std::vector<double>& levels)
    {
        PondFrames& f = d.frames[s][p];
        f.riverSteps = static_cast<int>(levels.size());
        f.riverLevel.assign(levels.size() + 1, 0.0);
        for (std::size_t t = 0; t < levels.size(); ++t) f.riverLevel[t + 1] = levels[t];
        d.levelStage = s;
        d.levelPond = p;
    }

private:
    void build(const std::vector<std::vector<PondShape>>& stages, bool lateral)
    {
        const int stageCount = static_cast<int>(stages.size());
        int widest = 1;
        for (const auto& st : stages) widest = std::max(widest, static_cast<int>(st.size()));
        m.StageCount = static_cast<float>(stageCount);
        m.MaxPondsPerStage = static_cast<int16_t>(widest);
        for (int s = 1; s <= stageCount; ++s) {
            m.PondsPerStage(s) = static_cast<int16_t>(stages[s - 1].size());
            LayoutStageSlots(m, s, static_cast<int>(stages[s - 1].size()));
        }
        m.ProductMode = lateral ? kProductLateral : kProductNetwork;
        ModelAllocReset(m);
        m.ProductMode = lateral ? kProductLateral : kProductNetwork;
        m.CurStage = m.CurPond = 1;
        m.DeltaT = 10.0f;
        m.PrintPitch = 20.0f;
        m.RoutingResultTable.redim({kSceneFacilities + 5, kSceneSteps, 1});
        m.ResStorage.redim({kSceneSteps, 1});
        m.PondLevelSeries.growLast(kSceneSteps);
        m.ChanDownLevelSeries.growLast(kSceneSteps);
        m.RainSeries.growLast(6);

        d.firstStage = 1;
        d.lastStage = stageCount;
        d.pondBound = widest;
        d.productMode = m.ProductMode;
        d.frameCount = kSceneSteps;
        d.stepBound = kSceneSteps + 2;
        d.maxFacilities = kSceneFacilities;
        d.deltaT = m.DeltaT;
        d.printPitch = m.PrintPitch;
        d.pitchSteps = 2;
        for (int s = 1; s <= stageCount; ++s) {
            d.stagePondCount[s] = static_cast<int>(stages[s - 1].size());
            for (int p = 1; p <= d.stagePondCount[s]; ++p) pond(s, p, stages[s - 1][p - 1], lateral);
            flags(s);
        }
        if (lateral) lateralPond();
        // the rainfall of pond 1 of the last stage
        d.graphStage = stageCount;
        d.graphPond = 1;
        d.rainSteps = 6;
        const double rain[] = {10, 20, 35.2, 15, 5, 2};
        for (int k = 1; k <= 6; ++k) m.RainSeries(stageCount, 1, k) = rain[k - 1];
        m.RainPitch(stageCount, 1) = 10.0f;
        d.graphRainPeak = 35.2;
        ResizeLayout(d, kAnimStateNormal, kSceneWindowWidth, AnimFrameSizes{}, l);
    }

    void pond(int s, int p, const PondShape& shape, bool lateral)
    {
        m.PondKind(s, p) = static_cast<int16_t>(shape.kind);
        m.OutletFacilityCount(s, p) = kSceneFacilities;
        m.PondHWL(s, p) = shape.top - 0.2;
        m.OutletMix(s, p) = 1;
        const double depth = shape.top - shape.bottom;
        const double tankBottom = shape.bottom;
        m.TankHvH(s, p, 1, 1) = tankBottom;
        m.WeirCrest(s, p) = static_cast<float>(shape.bottom + 1.0);
        d.pondSlot.set(s, p, m.PondSlot(s, p));
        d.pondKind.set(s, p, static_cast<int16_t>(shape.kind));
        PondFrames& f = d.frames[s][p];
        f.hasDataFile = true;
        f.steps = kSceneSteps;
        f.facilities = kSceneFacilities;
        const auto n = static_cast<std::size_t>(kSceneSteps) + 1;
        f.level.assign(n, 0.0);
        f.tankLevel.assign(n, 0.0);
        f.storage.assign(n, 0.0);
        f.result.assign(kSceneFacilities + 6, std::vector<double>(n, 0.0));
        for (int t = 1; t <= kSceneSteps; ++t) {
            const double h = SceneShare(t);
            f.level[t] = shape.bottom + depth * h;
            f.storage[t] = shape.volumeTop * h;
            if (shape.kind == kPondKindTwoTank) {
                f.level[t] = shape.bottom + depth * 0.8 * h;
                f.tankLevel[t] = tankBottom + depth * 0.9 * SceneShare(t + 1);
            }
            if (shape.discharges && h > 0) f.result[kSceneFacilities + 5][t] = 0.5 * h;
            if (shape.infiltrates && h > 0) f.result[kSceneFacilities + 4][t] = 0.01;
        }
        if (!lateral) {
            d.pondInfilSeen.set(s, p, shape.infiltrates ? 1 : 0);
            d.pondDischargeSeen.set(s, p, shape.discharges || shape.kind == kPondKindTwoTank ? 1 : 0);
            d.peakStorageStep.set(s, p, kScenePeakStep);
            d.lastPitchStep.set(s, p, kSceneSteps - 1);
        }
        const bool found = shape.top != shape.bottom;
        d.pondTopRow.set(s, p, found ? 5 : 0);
        d.pondLevelBottom.set(s, p, shape.bottom);
        d.pondLevelTop.set(s, p, shape.top);
        d.pondVolumeBottom.set(s, p, 0.0);
        d.pondVolumeTop.set(s, p, shape.volumeTop);
        d.pondDepth.set(s, p, found ? static_cast<float>(depth) : 0.0f);
        if (found) {
            d.maxPondDepth = std::max(d.maxPondDepth, depth);
            d.maxPondMeanArea = std::max(d.maxPondMeanArea, static_cast<int32_t>(std::nearbyint(shape.volumeTop / depth)));
        }
    }

    void flags(int s)
    {
        int first = 0, last = 0;
        for (int p = 1; p <= d.pondsOfStage(s); ++p) {
            d.pondDrawFlag.set(s, p, d.pondTopRow.at(s, p) >= 1 ? 1 : 2);
            if (d.pondDrawFlag.at(s, p) == 1) {
                if (first == 0) first = p;
                last = p;
            }
        }
        d.stageFirstDrawn[s] = first;
        d.stageLastDrawn[s] = last;
        for (int p = 1; p <= d.pondsOfStage(s); ++p)
            d.pondInStageSpan.set(s, p, first == 0 || p < first || p > last ? 2 : 1);
    }

    // The lateral-overflow pond: bottom 9.5 m below the river bed at 10 m, bank top 14 m, HWL 12.5 m,
    // side weir 11.5 m; its maxima pass the HWL and the allowable discharge. The channel runs half
    // a metre above the pond; the outlet gate opens while the pond drains faster than it fills.
    void lateralPond()
    {
        m.RiverBedLevel(1, 1) = 10.0f;
        m.StartTableRowCount(1, 1, 1) = 3;
        m.StartTableLevel(1, 1, 1, 1) = 10.0f;
        m.StartTableLevel(1, 1, 1, 2) = 12.0f;
        m.StartTableLevel(1, 1, 1, 3) = 14.0f;
        m.StartSectionHWL(1, 1) = 12.5;
        m.WeirCrest(1, 1) = 11.5f;
        m.LatOutletPresent(1, 1) = 1;
        m.LatRiverInfluence(1, 1) = 1;
        m.LatOutletQMax(1, 1, 1) = 1.2;
        m.AllowableQc(1, 1) = 1.0f;
        m.CaseHMax(1, 1, 1) = 12.8;
        m.OutletSill(1, 1, 1) = 10.0;
        PondFrames& f = d.frames[1][1];
        for (int t = 1; t <= kSceneSteps; ++t) {
            const double h = SceneShare(t);
            m.PondLevelSeries(1, 1, t) = static_cast<float>(9.5 + 3.3 * h);
            m.ChanDownLevelSeries(1, 1, t) = static_cast<float>(10.0 + 3.0 * SceneShare(t + 1));
            f.level[t] = m.PondLevelSeries(1, 1, t);
            m.ResStorage(t, 1) = f.storage[t];
            m.RoutingResultTable(kSceneFacilities + 1, t, 1) = 0.2 * h;
            m.RoutingResultTable(kSceneFacilities + 5, t, 1) = t > kScenePeakStep ? 0.6 * h : 0.1 * h;
        }
    }
};

}  // namespace kelvo::anim::testing
