// The input help window of the outlet facilities (horyusisetuDisp) without widgets: which of its
// eight frames "入力の説明" it shows and under which window caption, from the clicked list index (the
// window's Tag, as text) and the current pond. The window itself is in horyusisetudispform.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/model.h"

namespace kelvo::gui {

inline constexpr int kOutletHelpFrames = 8;

// The frame (0..7) and window caption shown for a list index.
struct OutletHelpChoice {
    int frame = 0;
    std::string caption;
    bool operator==(const OutletHelpChoice&) const = default;
};

// The choice for list index `n` (the numeric value of the Tag):
//   any pond but a lateral-overflow pond of the second mode: 1 frame 0 "０．雨降後のｵﾘﾌｨｽ高変更(榊野市)"
//     (only while the orifice raise rule is in force), 2..8 frames 1..7 "１．矩形オリフィス" ..
//     "７．台形オリフィス(洪水吐のみ)";
//   a lateral-overflow pond (lateralPond): 2 rectangular and 3 circular orifice (frames 1, 2),
//     4 the pump (frame 4, "３．ポンプ"), 5 the pond bottom (frame 6).
// Nothing for any other index: no frame is shown and the caption stays.
std::optional<OutletHelpChoice> ChooseOutletHelp(int n, bool lateralPond, bool orificeRaiseRule);

// Whether the current pond of `m` is a lateral-overflow pond of the second mode: PondType 11 or 12
// while ProductMode is 1.
bool IsSecondModeLateralPond(const Model& m);

// The choice for the window's Tag `tag` (the list index as text, read as the old Val read it: "3",
// " 3" and "3abc" all give 3; a number that is not whole chooses nothing) over the current pond of `m`.
std::optional<OutletHelpChoice> OutletHelpForTag(const Model& m, const std::string& tag);

}  // namespace kelvo::gui
