// The level a pond empties to after the rain, as the report names it: the pond's bottom in the note
// under the peak table and on the routing table's last row.
#pragma once

namespace kelvo {

struct Model;

// The lowest level the facilities of case c of pond (st, p) drain the pond to: the level of slot 1
// of the routing copy (the lowest facility; an infiltration facility by its bottom, where the
// refined level table then begins), or the level of a facility after it that stands lower and
// still passes water there. A constant infiltration or a pump beside an orifice keeps its own
// level, and the routing copy keeps the facilities in the sheet's order where none is a storing
// infiltration, so it may stand below slot 1: below a circular orifice routed as its square, whose
// sill lies above the circle's invert, it drains the water under that sill. No lower than the
// refined level table's first row, below which the pond holds nothing. A pond bottom without
// outlet and the weirs of the spillway and the two-tank pond drain nothing below slot 1. Both
// routings start an empty pond there and pass its inflow through there.
double LowestDrainedLevel(const Model& m, int st, int p, int c);

// The level case c of pond (st, p) empties to, to 0.001 m: the top of the pond's sediment
// (SedimentLevel) when it lies between the lowest drained level (LowestDrainedLevel) and the
// spillway and facility 1's sill is not above that lowest level; else the lowest drained level.
// Read from the routing copy the calculation left, so the same whichever routing option
// calculated the pond; a sediment top below the lowest level (one never entered reads 0) is no
// bottom the pond can empty to.
double PondEmptyLevel(const Model& m, int st, int p, int c);

// Marks case c of pond (st, p) as ended before the pond emptied ("*" in SectionCutoffMark) when
// `waterLeft` (its last routed step stands above its empty level): the report then says where the
// run ended and what the pond held there, not "池空迄" (until the pond is empty).
void MarkWaterLeft(Model& m, int st, int p, int c, bool waterLeft);

// Whether case c of pond (st, p) ended with the pond empty (the report's "池空迄").
bool CaseEndedEmpty(const Model& m, int st, int p, int c);

}  // namespace kelvo
