// The layout of the runoff-control evaluation diagram: the node size that lets the network's stages
// and columns fit the page, the lines and room of the pond names, the diagram slots it spans and the
// node points' grid. The diagram (evaluationdiagram.h) draws by it, and its values
// (evaluationvalues.h) are placed by it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

// Node sizes s (mm) the diagram tries, from large to small.
inline constexpr int kEvalLargestNode = 20, kEvalSmallestNode = 5;
inline constexpr float kEvalSqrt3 = 1.732f;          // the row pitch's √3
inline constexpr float kEvalFacilityWidth = 0.9f;    // facility width H as a part of s
inline constexpr int kEvalSlotCentre = 5;            // the diagram slot every stage uses

// The least height (mm) of the diagram's labels: at the report pages' font scale the least size of
// the report's texts.
inline constexpr float kEvaluationLeastLabelMm = 3.0f;
// The height (mm) of the diagram's labels where the nodes leave them room.
inline constexpr float kEvaluationLabelMm = 4.0f;
// The final pond's outflow labels stand this far under its facility, clear of the stub below it.
inline constexpr float kEvaluationOutflowBelowMm = 2.5f;

// Node points of the diagram: a node's 21 points lie at fixed offsets from its column's left edge
// and its stage's top (see evaluationdiagram.cpp).
inline constexpr int kEvalPoints = 21;    // points 0..20
inline constexpr int kEvalColumns = 11;   // columns 0..10: column 0 left of the leftmost used slot
inline constexpr int kEvalStageRows = 10; // stage rows 1..9 (row 0 unused)

// The node size the diagram takes: the largest s (mm, 20 down to 5) whose column pitch lets
// `columns` columns fit into `widthMm` and whose row pitch lets `stages` rows fit into
// `linesPerPage` text lines of 5 mm, with connectors of at least 2 mm (room for the labels stacked
// along them); without such a size the largest with its own connectors; s = 5 when none does.
struct EvaluationNodeSize {
    int s = 5;               // side of the basin triangle (mm)
    int d = 0;               // connector length (mm): (s - 5) / 2, halves to even, at least 2 where that fits
    float columnPitch = 5;   // s + d, or wider for the labels
    float rowPitch = 8.83f;  // s·1.732/2 + 8d + 0.9s
    int fitting = 0;         // whole columns of that pitch in widthMm
    int nameRows = 1;        // lines of the widest name over the stages after the first (EvaluationNameRows)
    bool labelled = false;   // whether the connectors leave the stacked labels their room
};
// The lines a pond name takes over its basin: one where the widest name (`nameMm` wide in the
// least label height, `byteMm` a half-width character) fits its column's room, the larger of the
// node side `s` and the column pitch less 1 mm; else as many as that name takes wrapped at the
// room (EvaluationNameLines), at most kEvalMaxNameRows.
inline constexpr int kEvalMaxNameRows = 4;
int EvaluationNameRows(float nameMm, int s, float columnPitch, float byteMm);
// The room (half-width characters) of a name's line in a column: EvaluationNameRows's room.
int EvaluationNameLineBytes(int s, float columnPitch, float byteMm);
// The room (mm) of the name of pond j of stage l over column c, whose left edge is at x (the
// diagram's `columns` columns from slot slotMin on, node side s, column pitch `pitch`): its
// column's, the larger of s and the pitch less 1 mm; with no pond right of it also the next
// column's; with the trunk's pond there (no name) up to 1 mm short of the trunk; in the last
// column up to the printable area's right edge `rightMm`. Node 0 (j = 0) stands left of the
// stage's ponds: its room runs from its basin's right corner leftwards to `leftMm`.
float EvaluationNameRoom(const Model& m, int l, int j, int c, int slotMin, int columns, int s, float pitch, float x,
                         float leftMm, float rightMm);
// `name` in lines of at most `bytes` half-width characters, a full-width one counting two and
// never split.
std::vector<std::string> EvaluationNameLines(const std::string& name, int bytes);
// Where the names over the stages after the first (`laterNameMm` the widest, `nameMm` unless
// given) need more than one line, the connectors are long enough for those lines too.
// `nameMm` and `valueMm` are the widths of the widest pond name and flow label: a column is at least
// as wide as a name and 1 mm, and leaves a flow label room right of a facility (or of its centre
// line), clear of the next column's facility, where the columns still fit; else as much of that
// as `widthMm` gives the columns; without 2 mm connectors the node's own pitch, s + d. With `heightMm` > 0 (the room from the diagram's top to the page's foot)
// a size with such connectors also leaves the final stage's node its outflow labels above the foot.
EvaluationNodeSize EvaluationNodeSizeFor(int columns, float stages, float widthMm, int linesPerPage,
                                         float nameMm = 0, float valueMm = 0, float heightMm = 0,
                                         float byteMm = kEvaluationLeastLabelMm / 2, float laterNameMm = -1);

// The first and last diagram slot the diagram spans: slotMin..slotMax (UsedSlotMin, UsedSlotMax)
// when they hold slot 5 within 1..10, else the slots the ponds of the network occupy.
std::pair<int, int> EvaluationUsedSlots(const Model& m, int slotMin, int slotMax);

}  // namespace kelvo::report
