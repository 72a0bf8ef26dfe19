// How a pond is routed, as everything that follows from its routing asks it: the level-discharge-
// storage table built, checked, counted, written and printed only for a pond routed through it.
#pragma once

namespace kelvo {

struct Model;

// Whether pond (st, p) is an infiltration-type pond of the infiltration guideline's sheet: it has no
// outlet section and no level table, and its trench is routed by the basin's storage-infiltration
// model (DirectRouting1) whichever routing the settings choose.
bool GuidelineInfiltrationTypePond(const Model& m, int st, int p);

// Whether pond (st, p) is routed through its level-discharge-storage table: the settings choose the
// table routing and the pond is neither a two-tank pond (its table knows one tank, so both tanks are
// routed directly) nor the guideline's infiltration-type pond.
bool RoutedThroughTable(const Model& m, int st, int p);

}  // namespace kelvo
