// The network's shape and the per-pond tables: whether the stage count, the pond bound and each
// stage's pond count describe a network that the tables, as they are sized, can hold.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Whether the network's shape fits its tables:
//   StageCount is a whole number 1..kMaxStages and MaxPondsPerStage lies in 1..kMaxPondsPerStage;
//   every stage 1..StageCount counts 0..MaxPondsPerStage ponds (PondsPerStage);
//   the per-pond tables are sized for at least StageCount stages of MaxPondsPerStage ponds.
// Every read that sets the shape ends with this check, and the calculation starts with it: a
// network that fails it is refused, never indexed.
bool NetworkShapeFits(const Model& m);

}  // namespace kelvo
