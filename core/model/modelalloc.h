// Sizing of the per-pond tables: ModelAlloc for the whole model, ModelAlloc2 for the river tables.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Sizes and clears the per-pond tables for the current StageCount and MaxPondsPerStage and sets
// ModelAllocated to 1. The groups sized depend on RiverConditions, RunoffMethod and ProductMode:
//   always the main tables; group R and the river series when RiverConditions is 0 or 1;
//   group M when RunoffMethod is 1; the lateral tables when ProductMode is 1; the channel
//   sections (1 weir x 200 sections in the second mode, 1 x 1 otherwise) when ProductMode is 1
//   or RiverConditions is 0 or 1. Skipped groups keep their bounds and contents.
// The caller has set StageCount and MaxPondsPerStage to 1..10; nothing is reported.
void ModelAlloc(Model& m);

// Sizes the river-influence tables for the current dimensions, whatever RiverConditions says, so
// that a pond's river data can be read under settings that made ModelAlloc skip them: group R,
// RiverBedLevel and the river series, and the channel-section shape tables when ProductMode is 1
// or RiverConditions is 0 or 1. A table already sized since the last ModelAlloc keeps its
// contents, so calling it once per pond never loses the river data of ponds read earlier.
void ModelAlloc2(Model& m);

// The tables the river conditions screen shows, sized for the current dimensions whatever the
// settings say: those of ModelAlloc2 and the channel section at the discharge point. A table
// already sized since the last ModelAlloc keeps its contents.
void ModelAllocRiverScreen(Model& m);

// The allocation of the main window's start-up and of every reset (新規作成, 閉じる, the
// clearings): MaxPondsPerStage becomes the largest pond count of stages 1..StageCount (at least 1),
// then every table of every group is sized and cleared for the current dimensions, whatever the
// settings say, as ModelAlloc with every group wanted. Before any pond has data, each screen can
// then read any table of a pond of the layout. The caller has set StageCount to 1..10.
void ModelAllocReset(Model& m);

}  // namespace kelvo
