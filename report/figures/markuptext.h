// Marked-up text on a screen drawing: one line written at the surface's current position, whose
// inline codes change the size, underline, bold or italic of the characters after them, so that a
// unit's exponent or a formula's power stands raised ("(m%S3%N/s)" shows m³/s).
//
// Codes ("%" and one character, compared without regard to case; each first sets the size back to
// the base size, the surface's font size when the call starts, and switches underline off):
//   %U underline   %L 1.5 × base   %S base / 2   %M base × 2 / 3   %B bold   %I italic
//   %N base size   %% a "%"        any other code, or a "%" at the end, writes nothing
// Every piece of a line has its top edge at the starting y, so a smaller piece stands raised. The
// line ends after the text (the current position at the left edge, one line lower in the font then
// in force: base × 1.5 after a last size code L, else the base size) when the text holds a size
// code (L, S, M or N) and does not end in ";"; a ";" at the very end is not written and keeps the
// line open, so the next text continues it. Afterwards the size is the base size and underline is
// off; bold and italic stay as the codes left them. Standard library only.
#pragma once

#include <string_view>

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

void MarkupText(DrawSurface& s, std::string_view text);

}  // namespace kelvo::report
