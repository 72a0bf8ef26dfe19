// New input ("新規入力") on the start screens of the input chains: the chain's data is marked as
// new (its origin flag 2) and every value that the chain's screens enter is emptied (0, or the
// empty text), so that the following screens open blank. The special standards of the data are
// never touched. Per-pond tables are emptied for the current pond (CurStage, CurPond) and only
// where they are allocated.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Which start screen asks: the pond chain's own start screen of the first product mode, or the
// calculation-condition start screen of the tools and of the second mode's pond. The two empty
// slightly different lists.
enum class NewInputScreen { PondStart, ConditionStart };

// Origin of a chain's data (InputOrigin, KanbenInputOrigin, ...).
inline constexpr int16_t kOriginUnset = 0;
inline constexpr int16_t kOriginFile = 1;
inline constexpr int16_t kOriginNew = 2;

// The pond chain: InputOrigin 2, InputCaption = InputCaptionHead alone, DataFileName empty
// (PondStart also ProjectReadPath), then the current pond's record, basin, rainfall, outlet and
// level-table values (PondStart: basin rows and level rows as far as the start screen lists them;
// ConditionStart: also the void storage and design heads of the basin rows, the basin totals, the
// stored-pattern choice, GuidelineInfiltration and CircularOrificeCalc). In the second product
// mode also LateralDataClear(3). PondFilePath, DeltaT, the stage count and the layout's CombinedUse keep
// their values (a pond entered anew in a network still takes its stage's inflow).
void PondNewInput(Model& m, NewInputScreen screen);

// Whether the current pond (CurStage, CurPond) holds any of the values that PondNewInput(PondStart)
// empties in its tables (CombinedUse, which the layout sets, aside): the start screen asks before it
// empties a pond that does.
bool PondHoldsInput(const Model& m);

// The simplified method: KanbenInputOrigin 2, ToolFileName empty (ToolFilePath kept), the whole
// tool (record, grids, options and results) as on a first start, except KanbenSite, the method the
// user opened, and KanbenStd and KanbenFormulaForm of the data's standards. PondStart also empties
// ArrivalTime of the current pond. With KanbenFromHfv 9 (ConditionStart only) the new data is then
// taken from the current pond: KanbenSite 1 for design types 6 and 7 else 2, KanbenPitch = DeltaT,
// area, coefficients, ti unit, Qc, KanbenDuration = Int(RainHours x 60) and a, b, n, m of formula 1.
void KanbenNewInput(Model& m, NewInputScreen screen);

// The tools below start their whole record anew: every value, grid, unit and option of the tool
// goes back to what a first start of the tool with no file and no settings holds.

// Planned sediment: TaisaInputOrigin 2, TaisaFileName emptied (TaisaFilePath kept), the record
// (items, names, unit volumes and the area table) and its results as on a first start.
void TaisaNewInput(Model& m);

// Design infiltration: SintoInputOrigin 2, SintoFileName emptied (SintoFilePath kept), the record
// (test points, factors, a15, K2 and the facility) and its results as on a first start.
void SintoNewInput(Model& m);

// Probability rainfall: RitInputOrigin 2, the record (method, durations, dates, rainfalls, the
// duration unit, the date notation, title, office and the adopted formula) as on a first start;
// RitPlotting, chosen on the start screen itself, and the graph pens are kept.
void RitNewInput(Model& m);

}  // namespace kelvo
