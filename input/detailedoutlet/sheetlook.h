// The look the individual-input outlet sheets share (the detailed outlet sheet and the two sheets of a
// two-tank pond): the heights of their labels, lists and buttons, the places of the facility grid, the
// individual-input sheet with its kind panels, side frames and sketch area, the lines of a kind's
// panel, and the styles of the row mark, the green sample and the sketch area. Each sheet's window
// keeps its own control table; these are the values those tables have in common.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/headless/controltable.h"
#include "gui/headless/palette.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/detailedoutlet/sheetpage.h"

namespace kelvo::gui {

// ---- heights and places (twips)

inline constexpr int kSheetLabelHeight = 240;
inline constexpr int kSheetComboHeight = 300;
inline constexpr int kSheetOptionHeight = 270;
inline constexpr int kSheetButtonHeight = 420;
inline constexpr int kSheetButtonTop = 8880;  // the row of the tools' and the chain's buttons
inline constexpr TwipsPlace kSheetGridPlace{600, 1320, 14100, 3080};  // the facility grid "fa"
// The individual-input sheet (Frame3) and, within it, the kind panels, the frames beside them and
// the sketch area.
inline constexpr TwipsPlace kSheetPlace{300, 4800, 14700, 3900};
inline constexpr TwipsPlace kKindFramePlace{5460, 120, 6000, 3750};
inline constexpr int kSheetSideLeft = 11520, kSheetSideWidth = 3060;
inline constexpr TwipsPlace kSheetSketchPlace{120, 1020, kSheetPictureWidthTw, kSheetPictureHeightTw};

// ---- styles

// The sheet's number label ("No1") in the colour of the grid's marked row.
inline constexpr ControlStyle kSheetRowMarkStyle = {Align::Centre, VAlign::Middle, Border::Single, false, Face::Inherit,
                                                    0, false, kNoColour, static_cast<std::uint32_t>(kSintoRowMark)};
// The sample of the colour of the headings that need a value.
inline constexpr ControlStyle kSheetGreenSample = {.back = PaletteRgb(kPaletteLightGreen)};
// The sketch area: a white page in a single border.
inline constexpr ControlStyle kSheetSketchStyle = {Align::Centre, VAlign::Middle, Border::Single, true, Face::Inherit, 0,
                                                   false, kNoColour, PaletteRgb(kPaletteBrightWhite)};

// ---- a kind panel's lines

inline constexpr int kSheetFieldHeight = 330;  // a box of a panel or of a side frame

// One line of a kind's panel: the label with its caption and the box, a name box or a numeric field.
struct SheetPanelBox {
    const char* frame;  // the kind's panel
    int line;           // 0 the panel's first line
    const char* label;
    const char* caption;
    const char* field;
    bool name;
    int tab;                    // the box's tab number
    const char* toolTip = "";  // the box's hover help
};

// Adds the two rows of `box` to a control table, the box on its line under the line before and the
// label a little above it, its caption going on at a second line in a smaller font when long.
inline void AddSheetPanelBox(std::vector<ControlRow>& rows, const SheetPanelBox& box)
{
    constexpr int kFieldTop = 300, kFieldStep = 420;
    constexpr int kFieldLabelLeft = 120, kFieldLabelWidth = 3700, kFieldLeft = 3900;
    constexpr int kNumberWidth = 1300, kNameWidth = 1950;
    constexpr int kFieldLabelLift = 30;  // the label stands this much above its box
    constexpr ControlStyle kFieldLabelStyle = {Align::Default, VAlign::Middle, Border::Default, true, Face::Inherit, 8};
    const int top = kFieldTop + kFieldStep * box.line;
    const TwipsPlace labelPlace{kFieldLabelLeft, top - kFieldLabelLift, kFieldLabelWidth, kFieldStep - kFieldLabelLift};
    rows.push_back(Styled({box.label, ControlKind::Label, box.caption, labelPlace, box.frame}, kFieldLabelStyle));
    const TwipsPlace boxPlace{kFieldLeft, top, box.name ? kNameWidth : kNumberWidth, kSheetFieldHeight};
    rows.push_back({box.field, box.name ? ControlKind::NameField : ControlKind::NumericField, "", boxPlace, box.frame,
                    kAllLayouts, box.tab, box.toolTip});
}

}  // namespace kelvo::gui
