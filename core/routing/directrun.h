// The values one direct routing run keeps from step to step (DirectRun), with the trials and the
// switching levels of its bracketing level search: what the routing's steps (directrouting.h), the
// evaluation of a step (directstep.h) and the bracketing search (directsearch.h) all read.
// Levels m, volumes m3, flows m3/s.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/routing/casemaxima.h"
#include "core/routing/stepdischarge.h"
#include "core/vb/seriesarray.h"

namespace kelvo {

// Levels of the direct routing are kept to 0.000001 m.
inline constexpr double kDirectLevelRoundFactor = 1000000.0;

// The digits of the level search: each decade's trials step by its increment from the level the
// decade before kept.
inline constexpr int kDirectDigits = 7;  // decades searched: 1 m, 0.1 m, .. 0.000001 m
inline constexpr std::array<double, kDirectDigits> kDirectDecade = {1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};  // m
inline constexpr int kDirectLastDigit = kDirectDigits - 1;
inline constexpr int kDirectMetreTrials = 300;  // trials of the 1 m digit
inline constexpr int kDirectDigitTrials = 20;   // trials of each finer digit

// The trials of one digit of the search: t[0] the level it starts from, t[1..formed] each the one
// before plus the digit's increment. A run keeps them from step to step: a digit that starts from
// the same level as at the step before has the same trials.
struct DirectDigitTrials {
    int formed = -1;  // trials 1..formed formed (-1: none, not even t[0])
    std::array<double, kDirectMetreTrials + 1> t{};
};

// What the walk of a step's first probe found at one digit (the bracketing search): the trials
// of a digit that starts from the level it started from at the step before are the same, and
// where the expected level lies between the same two of them the digit ends at the same one.
struct DirectDigitWalk {
    double start = 0;   // the level the digit started from
    double t1 = 0;      // its first trial
    double before = 0;  // the trial before `first` (its last where none lies above)
    double at = 0;      // trial `first` (its last where none lies above)
    int first = 0;      // its first trial above the expected level (count + 1: none; 0: no walk yet)
};

// The switching levels of one case, read once per case.
struct DirectPieces {
    bool usable = false;       // the case's rules and its conversion of storages never fall with the level (see directsearch.h)
    double top = 0;            // trials from this level up prove nothing beyond themselves (m)
    double cutRounding = 0;    // the roundings of a cut by the outflow limit, doubled (m3; HUGE_VAL: not known)
    std::vector<double> lo;    // each switching level less its margin, ascending (m)
    std::vector<double> hi;    // each switching level plus its margin, ascending (m)
};

// Values of one run that outlive no run.
struct DirectRun {
    int st = 1, p = 1, c = 1;  // pond and case routed
    int n = 0;                 // OutletFacilityCount
    double rt1 = 0;            // level of facility 1 (m)
    double emptyLevel = 0;     // level at which the pond counts as empty (m)
    std::vector<double> laterInflow;  // LaterInflowPeaks of the pond: the most inflow after each step (m3/s)
    double searchBase = 0;     // whole metre below facility 1 from which every level search starts (m)
    int topVolumeRow = 1;      // row of the refined table at the high water level (TopVolumeRow)
    int heldRow = 1;           // row a full pond is held at: HvEnteredTopRow, else topVolumeRow
    bool singlePit = false;    // facility 1 is the only one and a pond bottom without outlet: direct solution
    bool storage2 = false;     // storage formula 2 of the peak-cut method
    bool basinModel = false;   // the basin infiltration models route the steps (DirectInfiltrationModel)
    double inflowPrev = 0;     // inflow pair of the storage equation (m3/s), peak-cut adjusted
    double inflowCur = 0;
    int32_t inflowStep = 0;    // the step the pair is of (DirectInflowPair; 0: none read)
    double inflow = 0;         // PondInflowSeries of that step (m3/s)
    SeriesArray<double, 3>::RunCursor inflowRun;  // PondInflowSeries of the pond along its steps (DirectCaseSetup)
    double infilPeak = 0;      // largest in-pond infiltration of the infiltration-model branch (m3/s)
    // The refined table (rows 1..count, element 0 unused), read once per run: the routing changes
    // none of it. `volumesRise` when no volume is below the one before, which lets the
    // volume-to-level conversion bisect instead of scanning and find the same row.
    std::vector<double> tableH, tableA, tableV;
    int rows = 0;
    bool volumesRise = true;
    bool levelsRise = true;  // no level from row 2 on below the one before: levels are looked up likewise
    StepCase stepCase;  // the routing copy of the case as every evaluation of a step reads it
    StepFrame frame;    // the step being searched as every evaluation of it reads it (DirectStepFrame)
    StepLevelMemo levelMemo;  // the facilities' columns at the levels evaluated before (DirectEvaluateStep)
    int row = 0;        // row of the refined table the last evaluation's storage lay on (0: beyond the last)
    bool bracketing = true;  // the level search may bracket where it provably finds the same level
    DirectPieces pieces;     // where it may (DirectBracketSearch)
    int piecesPassedLo = 0;  // switching levels (pieces.lo, pieces.hi) the level the search looked up last passed
    int piecesPassedHi = 0;
    int64_t piece = -1;      // the piece that level lay in (-1: none) ...
    double pieceFrom = 0, pieceTo = 0;  // ... and the levels between which it lies
    std::array<DirectDigitTrials, kDirectDigits> digitTrials;  // each digit's trials (DirectBracketSearch)
    std::array<DirectDigitWalk, kDirectDigits> digitWalk;      // the first probe's walk, at the step searched last
    // The highest level the search's check of the work values asked StepWorkWrites for last in
    // the case, and what it gave (where reachKnown).
    double reachLevel = 0;
    unsigned reachWrites = 0;
    bool reachKnown = false;
    // What every step's bookkeeping reads that the loop changes nowhere, looked up once before the
    // loop (DirectBookkeepingSetup): the case's maxima, the level-area test and the step at which
    // the progress is full; infilMix is set by the case set-up with the OutletMix.
    CaseMaxima maxima;
    bool infilMix = false;     // OutletMix with infiltration facilities (DirectCaseSetup)
    bool levelArea = false;    // HvInputMode is level-area: the area of each step is kept
    double progressFullAt = 0; // PondStepCount / (CalcCutoffCode x 3)
    std::array<SeriesArray<double, 4>::RunCursor, 3> summaryRuns;  // columns 1..3 of PondSummarySeries of the pond
    double* areas = nullptr;   // ResArea(k, case) at areas[k], k = 1..areaSteps (null: the table holds fewer
    int32_t areaSteps = 0;     // than PondStepCount steps, and areaSteps is 0)
    int areaRow = 0;           // row of the level whose area the step before took (LevelToArea)
    int emptyRow = 0;          // row of the empty level (DirectEndTest)
    bool rainRecorded = false; // HyetoShape is the recorded rain
    bool riverActs = false;    // RiverLevelInfluence of the pond is yes
    // What holding at the HWL reads every step, read by the case set-up (DirectCaseSetup): the HWL,
    // the held volume as compared, and the spillway's entry level (null when its index lies
    // outside the table: then it is looked up at each step as before).
    double holdHwl = 0;
    double heldVolumeRounded = 0;
    const double* spillwayEntry = nullptr;
};

}  // namespace kelvo
