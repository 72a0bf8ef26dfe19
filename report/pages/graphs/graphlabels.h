// Where a graph's labels stand: each label takes the first free place of those it may stand at,
// clear of the labels placed before it and of the curves' ink, so that no label is written over
// another or crossed by a curve.
#pragma once

#include <string>
#include <vector>

#include "report/pages/graphs/hydrographcurves.h"

namespace kelvo::report {

// The box (mm) of a text `height` mm high whose bottom-left corner is at (x, y): a half-width
// character half as wide as high, a full-width character as wide as high. The raised exponent of a
// unit text (`unit`: the "3" of "m3/s") reaches a fifth of the height above the text's top.
GraphBox LabelBox(float x, float y, const std::string& text, float height, bool unit = false);

// The smallest box holding both.
GraphBox BoxUnion(const GraphBox& a, const GraphBox& b);

// One line of a block of labels that moves as a whole, drawn once the block has its place: its
// text's bottom-left corner at (x, y), fitted into fitWidth mm when that is above 0. A legend row's
// line also holds its sample line, drawn with `sample`, sampleMm long, ending 1 mm left of the text
// and sampleDropMm above its foot. `part` numbers the part of its block a line belongs to (the
// lines of one column of values), which a block too large for any free place is parted by.
struct LabelLine {
    float x = 0, y = 0;
    std::string text;
    float height = 0;
    int colour = 0;
    bool unit = false;
    int fitWidth = 0;
    const CurvePen* sample = nullptr;
    float sampleMm = 0, sampleDropMm = 0;
    int part = 0;
};

// The box of a line with its sample line; of a block, the smallest box holding its lines' (a block
// has at least one line).
GraphBox LabelLineBox(const LabelLine& line);
GraphBox LabelBlockBox(const std::vector<LabelLine>& lines);

// Whether two boxes overlap (touching edges do not).
bool BoxesOverlap(const GraphBox& a, const GraphBox& b);

// The places a label (or a block of label lines) in `box` may stand at inside `area`, nearest its
// own place first: its own place, then the rows `pitch` mm apart up and down the area on its own
// side, then the same rows on the area's other side (the label as far from the right edge as it
// stood from the left), and last the same rows at columns 5 mm apart across the area, nearest its
// own place first.
std::vector<GraphBox> LabelPlaces(const GraphBox& box, const GraphBox& area, float pitch);

// The places of a label that names a reference line at lineY, its box `own` at its own place over
// the line: above the line, else under it, at its own place, then at the area's other side (as far
// from the right edge as it stood from the left), then from firstX on along the line `step` mm
// apart; after all of those, for a line the curves run along, the rows further from the line, the
// label's height apart, above and under it nearest the line first, at the same columns. All inside
// `area`; a place right over the line may stand up to `ceiling` (at most the area's top).
std::vector<GraphBox> LineLabelPlaces(const GraphBox& own, const GraphBox& area, float lineY, float firstX, float step,
                                      float ceiling);

// Lowers the rows of a block of label lines whose raised exponent (the "3" of "m3/s", standing a
// sixth of the height over the text's top) would reach into the letters of the row just above it:
// where the rows' values differ in width the exponents stand in different columns, and a row's
// exponent then stands under the row above's letters instead of under its exponent's gap. Such a
// row drops until its exponent clears the row above, and the rows under it drop with it.
void DropRaisedRows(std::vector<LabelLine>& lines);

class GraphLabelPlacer {
public:
    explicit GraphLabelPlacer(const CurveTraces& ink) : ink_(ink) {}
    // A box already taken on the page (a legend, a warning), which later labels keep clear of.
    void occupy(const GraphBox& box) { taken_.push_back(box); }
    // The first of `places` clear of the taken boxes and of the ink; without one, the first clear
    // of the taken boxes (a curve then crosses the label, but no label covers another); without
    // that, the first. The chosen place is taken.
    GraphBox place(const std::vector<GraphBox>& places);
    // Whether `box` is clear of the taken boxes (and, when `ink`, of the ink, which keeps half a
    // millimetre off the box for the pen's width and the letters' side bearings).
    bool clear(const GraphBox& box, bool ink) const;

private:
    const CurveTraces& ink_;
    std::vector<GraphBox> taken_;
};

}  // namespace kelvo::report
