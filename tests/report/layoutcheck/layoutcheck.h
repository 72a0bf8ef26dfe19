// The layout check of a recorded report page, check by check: no two texts' ink overlapping, no
// text crossed by a line, a curve, a frame edge or a circle's ring drawn on its page nor lying on a
// filled area (a white one is the ground it is set on), every text inside the printable
// area of the print window's margins, and no text under the least size. A page is read back from
// its recording dump (RecordingCanvas::dump) and measured with the recordings' fixed pitch, so the
// checks hold the approved recordings to the same boxes the pages were laid out with.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "report/canvas/pagecanvas.h"

namespace kelvo::testing::layoutcheck {

// The report's body size (the 10.5 point printer font) and the least size a text may have: the
// body size less a small step, three quarters of it (7.875 pt: the 3 mm labels of the graphs pass,
// the shrunk names and the 5 to 7 pt tables and figures do not). An exponent (a smaller text on the
// line of the full-size text before it, within its span) may be half the body size. The recordings round sizes
// to 0.1 pt.
inline constexpr double kBodyPt = 10.5;
inline constexpr double kLeastPt = kBodyPt * 0.75;
inline constexpr double kLeastExponentPt = kBodyPt * 0.5;

// The print window's margins (mm), which the recordings were laid out in. The pages' text line 0
// stands with its foot on the top margin (line n's foot at the margin + 5 n mm), so the printable
// area reaches one line pitch above it.
inline constexpr double kMarginTopMm = 25, kMarginBottomMm = 20, kMarginLeftMm = 25, kMarginRightMm = 20;
inline constexpr double kFirstLineMm = 5;

// The document of a recording dump ("[page n]" lines, then one operation a line); A4 in the given
// orientation.
report::PageDocument ReadRecording(const std::string& dump, bool landscape);

struct Check {
    const char* name;
    const char* says;
};
// overlap, crossed, outside, small.
const std::vector<Check>& Checks();

// The faults check `name` finds in `doc`, one a line, each naming its page, its texts and their
// boxes (mm from the paper's top left corner):
//   overlap  "p.1: "Qc=1.5000" [x1,y1 x2,y2] / "Qomax(2)=0.8940" [..]"
//   crossed  "p.1: "Hmax=10.850(m)" [..] by line (x1,y1)-(x2,y2)" (a line, frame, curve, polygon,
//            circle or ellipse edge: the piece that crosses), or "… by filled rectangle [x1,y1 x2,y2]"
//            (a filled rectangle, polygon, circle or ellipse: its bounds)
//   outside  "p.1: "Hr" [..] outside [25,25 190,277]"
//   small    "12 texts at 5.2pt < 7.875pt: p.1 "(㎡)" [..], p.3 "10.0" [..], …" (one fault a size, the
//            first three texts named)
// A text's boxes are its runs of non-blank characters (an axis number's leading blanks are no ink).
// The texts are measured with `metrics` (the recordings' fixed pitch unless told).
std::vector<std::string> RunCheck(const std::string& name, const report::PageDocument& doc);
std::vector<std::string> RunCheck(const std::string& name, const report::PageDocument& doc,
                                  const report::TextMetrics& metrics);

// The faults a set of pages is known to hold while the items that mend them are open: the lines of
// tests/report/layoutcheck/expected/<file> (fields apart by tabs), set against `found`, lines of the same
// form. Each found line not expected, and each expected line no longer found, is a failure message;
// with KELVO_APPROVE=1 the file is rewritten with `found` instead (look over its diff: a line that
// comes is a new fault, one that goes a mended one) and nothing is returned. No file lists no
// fault: a set that holds none removes it.
std::vector<std::string> CompareWithExpected(const std::string& file, const std::set<std::string>& found);

}  // namespace kelvo::testing::layoutcheck
