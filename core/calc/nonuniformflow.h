// The non-uniform flow tool's calculation: the steady, gradually varied water-surface profile of
// a channel case (toolrecords.h FutoTool) by the standard step method, from the downstream end
// (section 1) upstream. The start level at section 1 is the uniform-flow level, the critical level
// or a given level; where a level found makes the flow supercritical (Froude number at or above
// the case's limit), the level is replaced by the one at which the Froude number equals the limit.
// Section values come from the lateral engine's section hydraulics (no weir crest). g = 9.8 m/s2.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/toolrecords.h"

namespace kelvo {

// Gravity and the upper bound of every level search.
inline constexpr double kFutoG = 9.8;           // m/s2
inline constexpr double kFutoTwoG = 19.6;       // 2g, m/s2
inline constexpr float kFutoLevelCeiling = 10000.0f;  // m
// The start search steps 1, 0.1, ... 0.0001 m, at most ten steps of each size.
inline constexpr int kFutoStartStepSizes = 5;
inline constexpr int kFutoStepsPerSize = 10;
// The most trials of one level search of the standard step or the supercritical check.
inline constexpr int kFutoMaxTrials = 1000;

// The refusals, as the calculate command shows them. A section is named "断面i(name)" (the name
// left out when empty).
inline const std::string kFutoMsgFroudeLimit = "射流判定のフルード数は､0より大きい数値を入力のこと";
inline const std::string kFutoMsgStartKind = "出発水位の種類を選択のこと";
inline const std::string kFutoMsgSectionCount = "断面数は､2以上の整数を入力のこと";

// Why the case cannot be computed before anything runs: a Froude limit not above 0, a start kind
// outside 1..3, fewer than 2 sections, a given start level not above the bed of section 1 (a
// depth of 0), and under the uniform-flow start a roughness of 0 at section 1, equal distances of
// sections 1 and 2 or a bed of section 2 not above that of section 1 (no slope to flow down).
// Empty when the case may be computed.
std::string NonUniformFlowInputRefusal(const FutoTool& c);

struct NonUniformFlowRun {
    bool ok = false;
    std::string refusal;  // why the case was not computed; empty when ok
};

// FutoKeisan: computes FutoAlpha and the results of sections 1..N (level, area, radius,
// perimeter, width, velocity, Froude number); elements above N are not touched. Each level search
// accepts its trial within FutoTolerance but never wider than 1e-5 m (or as close as single
// precision allows), so that the acceptance does not add up along a reach of many sections. A
// section whose level is replaced by the Froude limit's level keeps the values of that level,
// its Froude number (the limit) included.
// `revetmentMode`: LatRevetmentOverMode (1 a bank rises vertically above its top).
// Refuses (see NonUniformFlowInputRefusal) before computing; refuses, naming the section, when a
// section's area or (with the A/T depth) its surface width is 0 at a trial level, when the start
// search finds no level within 11.111 m above the bed, when a level search does not settle within
// kFutoMaxTrials trials, or when a value is not finite. A refused run leaves every result of
// sections 1..N at 0. Never throws for a case whose tables hold N sections.
NonUniformFlowRun ComputeNonUniformFlow(FutoTool& c, int16_t revetmentMode);

}  // namespace kelvo
