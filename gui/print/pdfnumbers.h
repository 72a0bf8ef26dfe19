// The numbers of the PDF writer: how its content and objects print a number, a glyph or a
// character code, and the positions and font sizes as Qt's painter rounds them.
#pragma once

#include <string>

namespace kelvo::gui::pdf {

// `v` to `decimals` places, trailing zeros cut (0 for a value not finite, never -0), and a blank.
void Num(std::string& o, double v, int decimals);
// `v` as Qt's PDF writer prints it, and a blank.
void QtNum(std::string& o, double v);
// The value QtNum prints for `v`, exactly, in units of 1e-9.
long long QtNumUnits(double v);
// A number given in units of 1e-9, as a decimal without trailing zeros, and a blank.
void UnitsNum(std::string& o, long long units);
// What a reader takes a number printed by UnitsNum for.
double ReadBack(long long units);
// A whole number, without a blank.
void Int(std::string& o, long long v);
// Four hexadecimal digits (capitals) of `v`.
void Hex4(std::string& o, unsigned v);
// Qt's 26.6 fixed point of a position (cut towards zero).
double Fixed(double v);
// The whole pixels of a font of `pt` points on the PDF writer's device.
int PixelSize(double pt);

}  // namespace kelvo::gui::pdf
