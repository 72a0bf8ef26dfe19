// Line breaking of Japanese text, standard library only: the screens' guide texts and the labels of
// the drawings wrap through it, each measuring with its own font.
//
// A line may end between two characters where Japanese typesetting allows it:
//   - no line begins with a closing bracket, 、。，．・：；？！, a prolonged-sound mark ー, an
//     iteration mark (々ゝゞヽヾ), a small kana (ぁっゃ ァッャ ｧｯｬ...) or a blank;
//   - no line ends with an opening bracket (「『（［｛〈《【 and their half-width forms);
//   - a run of Latin letters and digits (half- or full-width; half-width signs within a Latin run
//     too, as in "Qc=Qo+a･H") is never split: it breaks only at its blanks;
//   - the blanks at the end of a line are dropped.
// Of the places that fit, the last after 、。 (or a blank or a closing bracket: a clause's end) is
// taken when it leaves the line at least 70 % full; else the last before a kanji, katakana, Latin
// run or opening bracket that follows hiragana (a phrase's end) when it leaves the line at least
// 80 % full; else the last between two scripts (ファイル|として) when it leaves the line at least
// 90 % full; else the last place that fits: a word is split only where nothing better is near.
// Where no allowed place fits (a Latin run wider than the line), the line is cut after the last
// character that fits.
//
// A line break in the text ("\n", "\r\n") ends a paragraph. A paragraph that begins with blanks
// keeps them as the indent of each of its lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::report {

// The width of a piece of text (UTF-8) in the unit of the wrapping width.
using TextWidthOf = std::function<double(std::string_view text)>;

// The lines of `text` (UTF-8) as they fit `width`, measured by `widthOf`; at least one character a
// line. An empty paragraph gives an empty line.
std::vector<std::string> BreakLines(std::string_view text, double width, const TextWidthOf& widthOf);

}  // namespace kelvo::report
