// The data of the simulation window: what the load copies out of the calculated results once (so
// that showing a frame reads no file), and the geometry of the network picture that every layout
// computes. Plain values without Qt: the loading, the layout, the picture, the pond states and the
// graph panel all work on these structs, and the tests build them directly.
//
// Indices follow the model: stage 1..lastStage, pond 1..pondBound, calculation step t = 1..; a
// frame t >= 1 shows step t, frame 0 comes before the first step. Every accessor returns 0 (or the
// default) outside the loaded ranges, so a drawing routine never reads beyond a table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::anim {

// The window handles networks of at most 5 stages of at most 5 ponds; the fixed per-pond tables
// are sized like the model's (10 x 10) so that slot and pond numbers up to 10 index them safely.
inline constexpr int kAnimMaxStages = 5;
inline constexpr int kAnimMaxPondsPerStage = 5;
inline constexpr int kAnimGrid = 10;

// A per-pond table indexed (stage 1..10, pond 1..10); 0 or outside reads the default.
template <class T>
struct PondGrid {
    std::array<std::array<T, kAnimGrid + 1>, kAnimGrid + 1> cells{};

    T at(int s, int p) const {
        if (s < 1 || s > kAnimGrid || p < 1 || p > kAnimGrid) return T{};
        return cells[s][p];
    }
    T& ref(int s, int p) { return cells[s][p]; }  // caller keeps 1..10
    void set(int s, int p, T v) {
        if (s >= 1 && s <= kAnimGrid && p >= 1 && p <= kAnimGrid) cells[s][p] = v;
    }
    void fill(T v) {
        for (auto& row : cells) row.fill(v);
    }
};

// The frames of one pond, copied from its stage results at load.
struct PondFrames {
    bool hasDataFile = false;          // the pond has a data file (PondFilePath not empty)
    int steps = 0;                     // CaseStepCount(s, p, 1): steps loaded (0 without results)
    int facilities = 0;                // facility columns before the summary columns of `result`:
                                       // OutletFacilityCount(s, p), TankOutletCount(s, p, 1) for
                                       // a two-tank pond
    std::vector<double> level;         // FrameLevel: water level (m) at step t (index t, 0 unused)
    std::vector<double> tankLevel;     // FrameTankLevel: inflow-tank level of a two-tank pond
    std::vector<double> storage;       // FrameStorage: storage (m3) at step t
    // FrameResult: column c = 1..facilities + 5 of the routing result of case 1 (for a two-tank
    // pond the inflow tank's) at step t, stored as result[c][t]; column facilities + 4 is the
    // infiltration, facilities + 5 the discharge.
    std::vector<std::vector<double>> result;
    // The river level (m) at the pond's outlet at step t while the river conditions act on the
    // pond (the level its outflow is routed against); empty otherwise. Steps 1..riverSteps hold it.
    std::vector<double> riverLevel;
    int riverSteps = 0;
};

// Everything the load prepares (the window's frame arrays, level ranges and drawing flags).
struct AnimData {
    // Network bounds.
    int firstStage = 1;
    int lastStage = 0;                 // StageCount rounded
    int pondBound = 0;                 // MaxPondsPerStage
    std::array<int, kAnimGrid + 1> stagePondCount{};  // PondsPerStage of each stage
    int productMode = 0;               // ProductMode: 1 = the second product mode (lateral pond)
    PondGrid<int16_t> pondSlot;        // PondSlot: diagram slot 1..10 of each pond
    PondGrid<int16_t> pondKind;        // PondKind: 1 single-tank, 2 two-tank pond

    // Frames.
    int firstFrame = 0;                // FirstFrame: the scroll bar's minimum
    int frameCount = 0;                // FrameCount: the last frame, the largest CaseStepCount
    int stepBound = 0;                 // StepBound: steps the frame arrays hold
    int maxFacilities = 0;             // MaxFacilities: the largest facility count of a pond
    int pitchSteps = 1;                // steps between two frames on the print pitch (>= 1)
    int pitchFramePondCount = 0;       // PitchFramePondCount: video bitmaps at the print pitch
    double deltaT = 0;                 // DeltaT (min) the results were calculated with
    double printPitch = 0;             // PrintPitch (min)

    // frames[s][p], s and p 1..10 (index 0 unused).
    std::array<std::array<PondFrames, kAnimGrid + 1>, kAnimGrid + 1> frames{};

    // Per-pond results of the load.
    PondGrid<int32_t> peakStorageStep;   // PeakStorageStep: last step with the case-1 maximum storage
    PondGrid<int32_t> lastPitchStep;     // LastPitchStep: last step on the print pitch
    PondGrid<int32_t> pondInfilSeen;     // PondInfilSeen: 1 when the infiltration column is ever > 0
    PondGrid<int32_t> pondDischargeSeen; // PondDischargeSeen: 1 when the discharge is ever > 0 (two-tank: 1)
    PondGrid<double> pondLevelBottom;    // PondLevelRange(s, p, 1): bottom level (m)
    PondGrid<double> pondLevelTop;       // PondLevelRange(s, p, 2): top level (m)
    PondGrid<double> pondVolumeBottom;   // PondVolumeRange(s, p, 1)
    PondGrid<double> pondVolumeTop;      // PondVolumeRange(s, p, 2)
    PondGrid<int32_t> pondTopRow;        // PondTopRow: row of HvPitchH holding the top level, 0 none
    PondGrid<float> pondDepth;           // PondDepth: top - bottom (m), 0 when not found or equal
    double maxPondDepth = 0;             // MaxPondDepth
    int32_t maxPondMeanArea = 0;         // MaxPondMeanArea (m2, rounded)
    PondGrid<int32_t> pondDrawFlag;      // PondDrawFlag: 1 drawn, 2 kind known but no top row, 0 none
    std::array<int32_t, kAnimGrid + 1> stageFirstDrawn{};  // StageFirstDrawn(s): first drawn pond, 0 none
    std::array<int32_t, kAnimGrid + 1> stageLastDrawn{};   // StageLastDrawn(s): last drawn pond, 0 none
    PondGrid<int32_t> pondInStageSpan;   // PondInStageSpan: 1 inside the stage's drawn span, else 2

    // Graph panel rainfall.
    int graphStage = 0;                  // GraphStage: the stage whose first pond's rain is shown
    int graphPond = 1;                   // GraphPond
    int rainSteps = 0;                   // the rainfall steps n the peak was taken over
    double graphRainPeak = 0;            // GraphRainPeak: largest rainfall of those steps (>= 0)
    // The pond whose level and river level the graph panel shows beside the rainfall: the graph
    // pond when the river acts on it, else the first pond (stage by stage) on which it acts; 0, 0
    // when the river acts on none.
    int levelStage = 0, levelPond = 0;

    // Refusals of the load: one line per pond whose result file was missing or refused, each the
    // pond's name and the result file's text; shown once when the window opens.
    std::vector<std::string> missingResults;

    // Accessors (0 outside the loaded ranges).
    const PondFrames* pond(int s, int p) const {
        if (s < 1 || s > kAnimGrid || p < 1 || p > kAnimGrid) return nullptr;
        return &frames[s][p];
    }
    double frameLevel(int s, int p, int t) const { return seriesAt(s, p, t, &PondFrames::level); }
    double frameTankLevel(int s, int p, int t) const { return seriesAt(s, p, t, &PondFrames::tankLevel); }
    double frameStorage(int s, int p, int t) const { return seriesAt(s, p, t, &PondFrames::storage); }
    double frameResult(int s, int p, int c, int t) const {
        const PondFrames* f = pond(s, p);
        if (!f || c < 1 || c >= static_cast<int>(f->result.size())) return 0;
        const auto& col = f->result[c];
        return (t >= 1 && t < static_cast<int>(col.size())) ? col[t] : 0;
    }
    // Whether the picture and the graph show the river level of pond (s, p), and its level at step t.
    bool riverShown(int s, int p) const {
        const PondFrames* f = pond(s, p);
        return f && f->riverSteps > 0;
    }
    double frameRiverLevel(int s, int p, int t) const {
        const PondFrames* f = pond(s, p);
        return f && t >= 1 && t <= f->riverSteps && t < static_cast<int>(f->riverLevel.size()) ? f->riverLevel[t] : 0;
    }
    int pondsOfStage(int s) const { return (s >= 1 && s <= kAnimGrid) ? stagePondCount[s] : 0; }

private:
    double seriesAt(int s, int p, int t, std::vector<double> PondFrames::*m) const {
        const PondFrames* f = pond(s, p);
        if (!f) return 0;
        const auto& v = f->*m;
        return (t >= 1 && t < static_cast<int>(v.size())) ? v[t] : 0;
    }
};

// Window states as the main window keeps them (MainWindowState).
inline constexpr int kAnimStateNormal = 0;
inline constexpr int kAnimStateMinimised = 1;
inline constexpr int kAnimStateMaximised = 2;

// A rectangle in twips (window coordinates).
struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// The places of the window's controls that the layout sets (twips).
struct AnimControlPlaces {
    TwipRect picture;       // Picture1
    TwipRect scroll;        // HScroll1
    TwipRect progress;      // ProgressBar1
    double videoFrameLeft = 0, videoFrameTop = 0;  // Frame2 ("ＡＶＩ ファイル作成及び実行")
    double playFrameLeft = 0, playFrameTop = 0;    // Frame3 ("シミュレーション")
    double captionLeft = 0, captionTop = 0;        // Label7
};

// The geometry of the network picture (twips inside Picture1, x right, y down), kept between
// layouts: the table values stay when a layout skips them (minimised window).
struct AnimLayout {
    int windowState = kAnimStateNormal;  // the state the layout was made for (MainWindowState)
    double pictureWidth = 0;             // Picture1 width
    double pictureHeight = 0;            // Picture1 height
    double pondBoxSize = 0;              // PondBoxSize: a pond's full box
    double pondGap = 0;                  // PondGap: gap between two neighbouring slots
    double stagePitch = 0;               // StagePitch: distance between two stage rows
    int32_t labelFontSize = 8;           // LabelFontSize (points)
    PondGrid<double> pondCentreX;        // PondCentreX
    PondGrid<double> pondRowTop;         // PondRowTop: the pond's bottom line lies at
                                         // pondRowTop + 1.5 * pondBoxSize + 40
    PondGrid<double> pondDrawHeight;     // PondDrawHeight: 0 for a pond that is not drawn
    PondGrid<double> pondDrawWidth;      // PondDrawWidth
    double graphTop = 0;                 // GraphTop: top of the graph panel
    double timeAxisWidth = 0;            // TimeAxisWidth: width the layout gives the time axis (the
                                         // cursor stands on the panel's own scale, TimeAxisX)
    double printPosX = 0;                // PrintPosX: width of the graph panel
    double printPosY = 0;                // PrintPosY: height of the graph panel
    double graphX0 = 0;                  // GraphX0: left end of the time axis (the graph panel sets it)
    float graphHoursPerDivision = 0;     // the time axis's scale as the graph panel set it: hours of
    double graphDivisionLength = 0;      // one division and its drawn length (0 before the panel)
    AnimControlPlaces controls;          // places of the controls (window coordinates)
};

}  // namespace kelvo::anim
