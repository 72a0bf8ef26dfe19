// One pond's state at one frame, painted over the static network picture (animpicture.h): the
// water in the pond and in its inflow tank or river channel, the gates, the water in the outlet
// pipe and the pond's collector segment, the infiltration band, the red warnings and the labels
// "H=", "V=" and "Ho=". Each call first clears the areas it paints, so any frame can follow any
// other. Standard library only; drawn on a DrawSurface in twips of the picture.
#pragma once

#include <array>
#include <string>

#include "anim/animdata.h"
#include "anim/animpicture.h"
#include "report/canvas/drawsurface.h"

namespace kelvo {
struct Model;
}

namespace kelvo::anim {

// The warnings, printed in red above the pond; they stay until the static picture is drawn again.
inline constexpr const char* kPondLevelOverText = "調節池水位Over";
inline constexpr const char* kDischargeOverText = "放流量Over";

// The label layout of a pond by its drawn width W (twips): the x shift of the labels and the
// masks of the level and the volume.
struct PondLabelLayout {
    double shift = 0;
    std::string levelMask;
    std::string volumeMask;
};
// W below 1000: 0, "###0.00", "######0"; 1000..1500: 100; above 1500..2000: 200; above 2000..2500:
// 300; above 2500: 500, all with "###0.000" and "######0.00".
PondLabelLayout PondLabelLayoutFor(double width);

// Paints pond (stage, pond) at `frame` over the static picture: clears its areas and pipes, then
// for 0 < frame <= FrameCount its water, gates, warnings, pipe water, infiltration band and labels.
// Nothing at all for a frame above FrameCount or a pond outside the network. Reads and writes the
// frame values of `st` (DrawStateFlag is carried between calls).
void MakeAnimeData(const Model& m, const AnimData& d, const AnimLayout& layout, AnimPictureState& st, int stage,
                   int pond, int frame, report::DrawSurface& s);

// The y (twips) at which the river level at the outlet of pond (stage, pond) stands at `frame` on
// the pond's own scale (that of its water: B - 30 at the bottom level, Hd above it at the top
// level; half the pond pen's width inside those, so that each frame clears the whole line), for a pond of the first product mode whose outflow the river level acts on
// and a river above the pond's bottom; 0 when there is none to draw.
double RiverLevelY(const AnimData& d, const PondBox& b, int stage, int pond, int frame);

// Pond i of the stage discharges at `frame`: a single-tank pond with a positive discharge column,
// facilities and water above its bottom; a two-tank pond with either part above its bottom.
bool PondDischarges(const Model& m, const AnimData& d, int stage, int i, int frame);
// Water comes along the collector from the right (HORYUR: ponds pond + k whose slot + k lies in
// 1..10 and holds a pond) or from the left (HORYUL: ponds pond - k whose slot - k lies in 1..4):
// 1 when a tested pond discharges at `frame`, else 0. Only ponds of the stage are tested.
int HORYUR(const Model& m, const AnimData& d, int stage, int pond, int frame);
int HORYUL(const Model& m, const AnimData& d, int stage, int pond, int frame);

// The ends of a collector segment: YOKOHORYU_1_X1X2 for a pond left of the centre, offsets from
// its middle towards pond + 1; YOKOHORYU_2_X1X2 for a pond right of the centre, offsets from its
// outlet column towards pond - 1. Returns `current` unchanged for a pond of another kind.
std::array<double, 2> YOKOHORYU_1_X1X2(const Model& m, const AnimLayout& layout, int stage, int pond,
                                       std::array<double, 2> current);
std::array<double, 2> YOKOHORYU_2_X1X2(const Model& m, const AnimLayout& layout, int stage, int pond,
                                       std::array<double, 2> current);

}  // namespace kelvo::anim
