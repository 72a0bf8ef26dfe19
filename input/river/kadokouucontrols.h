// The controls of the river-basin rainfall screen (KadoKouu, "河川水位計算用降雨条件の入力") as
// its control table, laid out as the pond's rainfall-conditions screen (input/rain/kouujokenform.cpp):
//   - the title row: Label1 and, to its right, the status line Label35 (the hint of Text8 and the
//     reports of the least-squares merge);
//   - section 1 in the box Shape2: the waveform sketches Picture3 with the five waveforms Option1..
//     Option5 (in Frame1) each under its sketch;
//   - section 2 in the box Shape37: the duration Text2, the range Frame2 (Option6, Option7), the
//     probable rainfalls Label31/Text14, Label32/Text15, Label34/Text17, the reference table;
//   - the negative-intensity listing Label48, fb and Command6, in the place of section 2: while the
//     listing shows, the form hides Shape37 (and with it everything of section 2);
//   - the first row of section 3: the return period, the formula count (Label19, Frame3), the
//     merge (Label33, Frame4), and in their place for "石黒型" the peak position Label3/Text9;
//   - the formula box Shape1: the unit of ti (Frame5), the range of ti, the formula buttons
//     Command18/Command19, the symbolic formula of each standard (Frame8, Frame7, Frame6), the
//     formula with values (Label39, Line3, Frame11/Frame10/Frame9, Label30, Label43, Label40,
//     Line4, Label42), the coefficients Text10..Text13, and the merged-formula captions Label37 and
//     Label41 (clear of the formula buttons, so either may show with the other);
//   - the buttons Command1 "Cancel", Command20 "戻る", Command21 (captioned by the waveform).
//
// Places the screen's state gives (Label3, Text9, Text11's width, Label30, Label43, Label40,
// Label42, Line4) are those of the pond's screen, in the window's client twips: the constants of
// input/rain/kouujoken.h (kFormulaTop, kFormulaFrameLeft, kValueFrameLeft, kExponentTop,
// kDenominatorTop, kBFieldLeft/Top/Width3/Width4, kBLabelWidth3/4, kPeakLabelPlace,
// kPeakFieldPlace). The table holds them as designed for the general standard with three decimals
// of b; a place in window twips is put on a control inside a box by PlaceInWindow below.
// Buttons carry captions only; a picture on Command21 is the form's to add.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "gui/form.h"
#include "gui/headless/controltable.h"
#include "input/rain/rainformulacontrols.h"

namespace kelvo::gui {

// The client area (twips); the window is kRiverRainWindowHeight high with its title bar.
inline constexpr int kRiverRainClientWidth = 12975;
inline constexpr int kRiverRainClientHeight = 9390;
inline constexpr int kRiverRainWindowHeight = 9720;

// The section boxes (form twips): the waveforms, the duration (hidden while the listing shows), the
// formula.
inline constexpr TwipsPlace kRiverRainShapeBox = {240, 480, 12495, 2520};     // Shape2
inline constexpr TwipsPlace kRiverRainDurationBox = {240, 3060, 12495, 2340}; // Shape37
inline constexpr TwipsPlace kRiverRainFormulaBox = kRainFormulaBox;  // Shape1

// The sketch picture Picture3 (its drawing is made for this size).
inline constexpr int kRiverRainSketchWidth = 7215;
inline constexpr int kRiverRainSketchHeight = 835;

// The listing fb: a heading row and room for 1440 rows, two columns (ti, intensity); the first
// column wide enough for its heading " 継続時間(時間)".
inline constexpr int kRiverRainListingRows = 1441;
inline constexpr std::array<int, 2> kRiverRainListingColumnWidths = {1700, 1700};

// The rows of the screen's controls (old names), a parent before what it holds, with the tab
// order of the screen's load (Option5, which the load leaves out, between Option4 and Text2; the
// buttons Command20 and Command1 after Command21).
std::span<const ControlRow> RiverRainControls();

// Makes the screen's Custom rows: Picture3, a SketchPicture drawing the five waveform sketches
// (DrawRainShapeSketches), and the borderless frames Frame1..Frame11 that only group controls.
FormCore::ControlFactory RiverRainFactory();

// Moves control `name` of `form` to `windowPlace`, given in twips of the window's client area (as
// the screen's state gives places), counting it from the control's parent (a section box).
void PlaceInWindow(Form& form, std::string_view name, TwipsPlace windowPlace);

}  // namespace kelvo::gui
