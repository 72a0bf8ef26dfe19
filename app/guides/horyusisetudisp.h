// The input help window of the outlet facilities (horyusisetuDisp), read-only and modal: the outlet
// facility screen opens it when an entry of its facility-kind list is clicked, and it shows the
// sketch and input items of that kind in one of its eight frames "入力の説明". Which frame and
// window caption follow from the clicked list index (the window's Tag, as text) and the current pond.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "gui/form.h"

class QWidget;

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

// Reads only the current pond's PondType, ProductMode and OrificeRaiseRule of `m`.
class OutletHelpWindow : public Form {
public:
    // `tag`: the clicked list index as text.
    OutletHelpWindow(const Model& m, const std::string& tag, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    std::optional<OutletHelpChoice> choice_;
};

// Opens the window for the clicked entry `listIndex` of the facility-kind list, modally over
// `parent`. The caller ignores the indexes outside the clickable range of its list.
void ShowOutletHelp(QWidget* parent, const Model& m, int listIndex);

}  // namespace kelvo::gui
