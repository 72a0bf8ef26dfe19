// Hydraulics of the channel cross-sections of a lateral-overflow pond's weir reach: flow area A,
// hydraulic radius R, wetted perimeter P and top width T at a water level, for single and compound
// trapezoidal sections, sections entered as coordinate points and sections given as level-width
// tables; the bottom segment of a coordinate section; and the critical water level of a single or
// compound section. Above the weir crest the pond-side bank is replaced by the vertical plane of
// the side weir, so that the reach's flow section ends at the weir. Pure functions, g = 9.8.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace kelvo::lateral {

// A section's banks (m, or slope ratios 1:m, m horizontal per unit rise; 0 a vertical wall). L is
// the bank that carries the side weir (see PondSideBanks). The berm and upper-bank values are
// read only for a compound section.
struct Banks {
    float HL = 0, HR = 0;    // bank heights of the low-water channel above the bed
    float DL = 0, DR = 0;    // side slopes of the low-water channel
    float BL = 0, BR = 0;    // berm widths (compound)
    float HUL = 0, HUR = 0;  // heights of the upper banks above their berms (compound)
    float UL = 0, UR = 0;    // side slopes of the upper banks (compound)
};

// The entered left and right banks as the hydraulics take them: pondSide 1 (the pond on the
// river's right bank) puts the entered right bank on the weir side, any other value keeps them.
Banks PondSideBanks(const Banks& entered, int16_t pondSide);

// The results of one evaluation. R and T are written only where the rules below say so; the
// caller's values stay otherwise (callers start from 0).
struct SectionFlow {
    float A = 0;   // flow area (m2)
    double R = 0;  // hydraulic radius A/P (m), only when P > 0
    float P = 0;   // wetted perimeter (m)
    float T = 0;   // top width (m)
};

// LatRevetmentOverMode 1: above its top point a bank rises vertically; any other value continues
// its last slope.
inline constexpr int16_t kRevetmentVertical = 1;

// Single (shape 1) or compound (shape 2) section with bed level zb and bottom width B at water
// level H, the water points built at zb + depth (callers pass depth = H - zb). `crestLevel`: the
// side weir's crest at this section (1000 where the section lies below the weir), or none for the
// start section and the non-uniform flow tool. T is the distance from the start of the wetted
// perimeter to the right water edge (the slant from the crest point when the crest is under
// water). Any other shape leaves `out` as it is.
void SectionHydraulics(int shape, const Banks& banks, float zb, float B, float H, float depth,
                       std::optional<double> crestLevel, int16_t revetmentMode, SectionFlow& out);

// A section entered as points (x, y) from the top of the left bank down, along the bed and up
// to the top of the right bank (at most 50), placed with its lowest point on zb; the level H and
// the water points at zb + depth as above. With a crest, the bank on the pond side above it is
// cut: pondSide 1 the right bank, any other the left. T is not computed (left as it is).
void CoordinateSectionHydraulics(std::span<const float> x, std::span<const float> y, float zb, float H, float depth,
                                 std::optional<float> crestLevel, int16_t pondSide, int16_t revetmentMode,
                                 SectionFlow& out);

// The two neighbouring points (1-based) that bound the lowest part of a coordinate section: the
// lowest point and its lower neighbour (the right one when both are as high), or the two lowest
// points when there are two. None for three or more lowest points, or a single lowest point at
// either end of the section.
struct BottomSegment {
    int left = 0, right = 0;
};
std::optional<BottomSegment> SectionBottomSegment(std::span<const float> y);

// A section given as a table of rising levels z with their water-surface widths b (and, with
// `perimeter`, the wetted perimeter s(1) at row 1 and the perimeter added by each row after it),
// evaluated at level h. Without a perimeter table P = T. Above the crest (crestLevel below h)
// the pond-side half of the widening above the crest is cut off. Above the top row the section
// rises with vertical walls from the top row (no crest cut there). `out` carries the previous
// values where a band of zero height gives none.
void TableSectionAtLevel(std::span<const float> z, std::span<const float> b, std::span<const float> perimeter,
                         double crestLevel, float h, SectionFlow& out);

// The level at which discharge q flows at critical depth (q^2 T = g A^3) in a single (shape 1) or
// compound (shape 2) trapezoidal section with bed level zb and bottom width B; side 1 and side 2
// may be given in either order. For a compound section `level` (the present water level) decides
// which berms count as flooded. 0 for any other shape; zb for a bottom width not above 0.
double CriticalWaterLevel(int shape, float level, double q, float H1, float H2, float D1, float D2, float BB1,
                          float BB2, float U1, float U2, float zb, float B);

}  // namespace kelvo::lateral
