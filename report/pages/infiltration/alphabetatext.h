// The texts of the corrections of an infiltration facility's design infiltration: α, the
// infiltration-position correction (浸透位置による補正係数), and β, the additional-head correction
// (付加水圧による補正係数), as general formulas, with the facility's dimensions written in, with the
// value of α, and as lists of one line per infiltration position. The texts mark their printed
// lines with "@" and are printed with PrintAtLines (report/pages/infiltration/atlines.h). β is
// never evaluated: h stays a letter.
#pragma once

#include <string>

#include "report/print/printdispatch.h"

namespace kelvo::report {

// The facility codes of the correction texts (the outlet kind codes but for the pond).
inline constexpr int kCorrTrench = 5;       // D, W; positions 1..5
inline constexpr int kCorrPond = 8;         // D; position 2 only
inline constexpr int kCorrCylinder = 10;    // D, R (passed as W); positions 1..3
inline constexpr int kCorrBasin = 11;       // D, W, L; positions 1..3 (variant 1 square, other oblong)
inline constexpr int kCorrLarge = 12;       // D, W, L; positions 1..3
// Layouts beyond the five positions: the α (β) line of every position, of the flagged positions,
// and the α-and-β lines of every / of the flagged position (trench and oblong basin only).
inline constexpr int kCorrEveryLine = 6, kCorrFlaggedLines = 7, kCorrEveryAlphaBeta = 8, kCorrFlaggedAlphaBeta = 9;
// The rectangular basin's variants.
inline constexpr int kCorrSquare = 1, kCorrOblong = 2;
// The head letter codes: "H" (0 or 1), "D" (2); any other code keeps the previous call's letter.
inline constexpr int kCorrLetterH = 1, kCorrLetterD = 2;

// The head letter the α texts of forms 1 and 2 use for the head, carried from call to call (a
// letter code outside 0..2 keeps it). Starts empty.
struct AlphaBetaLetter {
    std::string letter;
};

// The correction text of `a` (see PageProcedures::AlphaBetaArgs): the lines joined, each list line
// and most multi-line texts ending in "@"; "" for every combination the builder does not know (a
// facility code other than 5, 8, 10, 11, 12, a position outside 1..9, a form outside 1..4 with
// positions 1..5, a position the facility has not). D is written "#0.000", W and L "###0.000", α
// "###0.000" (from single precision). Values are written in only when the dimensions allow it
// (trench: form 2 W > 0, form 4 D + W > 0; oblong basin: form 2 W + L > 0, form 4 D + W + L > 0
// and D·W + D·L + W·L ≠ 0), else the formula alone stands. headFlag ≠ 1 makes every β "β=1".
// `letter` is read and set by the head letter code (a.symbol).
std::string AlphaBetaText(const PageProcedures::AlphaBetaArgs& a, AlphaBetaLetter& letter);

// The same with the report module's own head letter, kept between the calls of the report's pages
// (the report's PrintAlphaBetaPage).
std::string AlphaBetaText(const PageProcedures::AlphaBetaArgs& a);

}  // namespace kelvo::report
