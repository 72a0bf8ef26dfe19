// What the maximum search and the volume step of every kind of the simplified method share: the
// scan of ti, the messages of the search, the results handed back to the screen and the result
// block written from the stored solutions. Standard library only.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "tools/kanben/kanbenblock.h"

namespace kelvo {

// The scan of formula forms 1 and 2: ti = 0, 0.1, ... (57,601 steps, ti advanced by adding 0.1).
inline constexpr int kKanbenScanSteps = 57601;
inline constexpr double kKanbenScanStep = 0.1;

// Messages of the maximum search.
inline const std::string kKanbenNoMaximum = "最大値は存在しません";
inline const std::string kKanbenQcMustBePositive = "-許容放流量は０より大きい値です";  // follows kKanbenNoMaximum when Qc = 0
inline const std::string kKanbenNoMaximumInRange = "条件を満たす最大値は存在しません";
inline const std::string kKanbenLargestAtPole =
    "この降雨強度式では、式の極に接する最短の降雨継続時間で貯留量が最大になるため、\r\n"
    "必要貯留量を求められません。\r\n降雨強度式の a、b と指数を確認してください";

// The shortest design duration, in the formula's unit: the first duration the intensity check takes.
inline constexpr double kKanbenShortestDuration = 1.0;

// What a maximum search (CHORYUKEISAN1, SINTOKEISAN1) hands back. KanbenNoMaximum in the model tells
// whether the volume step may follow.
struct KanbenSearchResult {
    bool ran = false;                      // false: the guard was not met and nothing changed
    std::optional<KanbenMessage> message;  // the message to show (an OK-only box)
};

// What a volume step (CHORYUKEISAN2, SINTOKEISAN2) hands back.
struct KanbenVolumeResult {
    bool ran = false;                      // false: the guard was not met and nothing changed
    std::optional<KanbenMessage> message;  // set when the volume is undefined at the time (nothing changed)
    KanbenResultView view;                 // valid when ran and no message
};

// The result block written from the stored solutions (steps 7 and 8 of CHORYUKEISAN2): rows 1 to
// KanbenSolutionCount with the masks of the ti unit, tags with two solutions. Also used by
// SINTOKEISAN2; CHORYUONLY hides the second row of what it returns.
KanbenResultView KanbenResultRows(const Model& m);

}  // namespace kelvo
