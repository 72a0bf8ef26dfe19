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

// The "他の施設との併用" value (CombinedUse) the layout gives every pond: with other facilities in a
// network of several stages, where each pond passes its outflow on or takes the stage's, else none.
// No pond's input changes it: the layout sets it, and a pond entered anew takes it.
int16_t LayoutCombinedUse(const Model& m);

}  // namespace kelvo
