// The runoff-control evaluation diagram of the pond network (see evaluationdiagram.h).
#include "report/pages/graphs/evaluationdiagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/files/paths.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbmath.h"
#include "report/pages/graphs/evaluationvalues.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr float kLeftMm = 25.0f;                     // left edge of column 0 (before centring)
constexpr float kLeftSinglePondMm = 20.0f;           // ... with one stage of one pond
constexpr float kTopMm = 45.0f;                      // top of stage row 1, or lower:
// under the title's base line, a gap and the first stage's name and flow labels of at most 4 mm
constexpr float kUnderTitleMm = 1.0f, kFirstLabelsMm = 8.0f;
constexpr float kTitleMm = 7.0f, kCaptionMm = 4.0f;  // character heights
constexpr float kCaptionOffsetMm = 42.0f;            // caption right of the title's start
constexpr float kStubMm = 2.0f;                      // stub below the legend anchor
constexpr float kLegendLeftMm = 90.0f;               // legend start left of the anchor
constexpr float kLegendTextMm = 3.5f;
constexpr float kLegendSymbolMm = 5.0f;              // height of the legend's symbols
constexpr float kLegendWidthMm = 53.0f;              // from the legend's start to its last text
constexpr float kLegendClearMm = 1.0f;               // room between the legend and the final facility
constexpr float kLegendSymbolsAboveMm = 4.0f;        // the symbols' top over the legend texts' foot
// A diagram whose legend would end past the page's foot is sized again with the room short by the
// overrun, at most this many times (each try takes at least kLegendRetryLeastMm off).
constexpr int kLegendFitTries = 8;
constexpr float kLegendRetryLeastMm = 1.0f;
// Where the legend goes down when its own place is taken: under the final pond's outflow labels
// (two lines of at most 4 mm and 2 mm below its facility), or under its result lines (at most eight
// lines 1.2 × 4 mm apart from the facility's top, and the gaps of the warnings).
constexpr float kLegendBelowLabelsMm = 14.0f;
constexpr float kLegendBelowResultsMm = 48.0f;
constexpr float kResultPitchLines = 1.2f;            // the result lines' pitch in label heights
constexpr float kResultLeftMm = 5.0f;                // the result lines' start right of the facility

// Node point numbers.
enum Point {
    kTopLeft = 0, kTopRight = 1, kApex = 2, kBasinEnd = 3, kUpperBoxTopLeft = 4, kUpperBoxBottomRight = 5,
    kUpperBoxBottom = 6, kLowerTop = 7, kLowerTopLeft = 8, kLowerTopRight = 9, kTrapezoidLeft = 10,
    kTrapezoidRight = 11, kLowerBottom = 12, kCollector = 13, kLowerBoxBottomLeft = 14,
    kLowerBoxBottomRight = 15, kTopCentre = 16, kJunction = 17, kTrunkLabels = 20
};

class Diagram {
public:
    Diagram(PagePrinter& pp, int slotMin, int slotMax)
        : pp_(pp), m_(pp.model()), stages_(std::clamp(m_.stageBound(), 0, kEvalStageRows - 1))
    {
        const auto [lo, hi] = EvaluationUsedSlots(m_, slotMin, slotMax);
        slotMin_ = lo;
        columns_ = std::min(hi - lo + 2, kEvalColumns);
    }

    void draw()
    {
        const bool page = m_.PreviewKind != kPreviewEvaluation;
        if (page) titleAndCaption();
        if (stages_ < 1) return;
        layOut();
        for (int first = 1; first <= stages_; first += perPage_) {
            const int last = std::min(stages_, first + perPage_ - 1);
            if (first > 1) {
                pp_.breakPage(0);
                if (page) titleAndCaption();
            }
            nodes(first, last);
            if (last == stages_) line(anchorX_, anchorY_, anchorX_, anchorY_ + kStubMm);
            collectors(first, last);
            if (last < stages_) PrintEvaluationStageValues(pp_, first, last);
        }
        if (page) legend();
    }

private:
    float X(int c, int p) const { return m_.EvalPointX(c, p); }
    float Y(int l, int p) const { return m_.EvalPointY(l, p); }
    void line(float x1, float y1, float x2, float y2)
    {
        pp_.prnLine({.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .width = m_.ThinLineWidth});
    }
    // A line between points p and q of the node in column c of stage l.
    void line(int c, int l, int p, int q) { line(X(c, p), Y(l, p), X(c, q), Y(l, q)); }
    // Column of pond j of stage l (node 0: the column left of the stage's leftmost pond); -1 when
    // the pond has no slot of the diagram.
    int column(int l, int j) const
    {
        const int slot = m_.PondSlot.get(l, std::max(j, 1));
        const int c = j == 0 ? slot - slotMin_ : slot - slotMin_ + 1;
        return slot >= 1 && c >= 0 && c < columns_ ? c : -1;
    }

    // The title and the caption on one base line, the title's top at the printable area's top.
    void titleAndCaption()
    {
        const float base = m_.PrintTopMm + kTitleMm;
        pp_.prnText({.x = m_.PrintLeftMm, .y = base, .text = kEvaluationTitle, .height = kTitleMm});
        std::string caption = kEvaluationCaption;
        if (m_.AutoHydroCalc == kYesCode) caption += kEvaluationCaptionNoFacility;
        pp_.prnUnitText({.x = m_.PrintLeftMm + kCaptionOffsetMm, .y = base, .text = caption, .height = kCaptionMm});
    }

    // The connector length d of the node points.
    float connector() const { return Y(1, kCollector) - Y(1, kLowerBottom); }
    // The top of stage row 1.
    float top() const
    {
        const float labels = std::max(kFirstLabelsMm, static_cast<float>(firstNameRows_ + 1) * kEvaluationLabelMm);
        return std::max(kTopMm, m_.PrintTopMm + kTitleMm + kUnderTitleMm + labels);
    }
    // The width (mm) of a label of `bytes` half-width characters in the least label height.
    float labelWidth(int bytes) const
    {
        return static_cast<float>(bytes) * kEvaluationLeastLabelMm / 2 * m_.PrinterFontScale;
    }
    // The longest pond file name of the stages from `from` on, and the longest flow label (the
    // flows' mask between two blanks).
    int nameBytes(int from = 1) const
    {
        int n = 0;
        for (int l = from; l <= stages_; ++l)
            for (int p = 1; p <= m_.PondsPerStage.get(l); ++p) n = std::max(n, AnsiLenB(SplitPath(m_.PondFilePath.get(l, p)).file));
        return n;
    }
    // The widest name (mm, in the least height) over the rows after the first that is wider than
    // its room with nodes of `size` (and so wraps), node 0's included.
    float wrappingNameMm(const EvaluationNodeSize& size) const
    {
        const int offset = size.fitting > columns_ ? static_cast<int>(Int((size.fitting - columns_) / 2.0 + 0.5)) : 0;
        const float left = stages_ == 1 && columns_ == 2 ? kLeftSinglePondMm : kLeftMm;
        float widest = 0;
        for (int l = 1; l <= stages_; ++l)
            for (int j = l == stages_ ? 1 : 0; j <= m_.PondsPerStage.get(l); ++j) {
                const int c = column(l, j), sl = j >= 1 ? l : l + 1;
                const int pn = j >= 1 ? j : m_.SlotPond.get(l + 1, kEvalSlotCentre);
                // (the trunk's pond of a later stage has no name)
                if (c < 0 || l == 1 || pn < 1 || (j >= 1 && m_.PondSlot.get(l, j) == kEvalSlotCentre)) continue;
                const float w = labelWidth(AnsiLenB(SplitPath(m_.PondFilePath.get(sl, pn)).file));
                const float x = size.columnPitch * static_cast<float>(c + offset) + left;
                if (w > EvaluationNameRoom(m_, l, j, c, slotMin_, columns_, size.s, size.columnPitch, x, m_.PrintLeftMm, m_.PrintRightMm))
                    widest = std::max(widest, w);
            }
        return widest;
    }
    int valueBytes() const
    {
        return AnsiLenB(EvaluationFlowMask(m_.StageInflowTotals.get(stages_, 2), m_.FlowFormat)) + 2;
    }

    // The node size and the stages a page holds: all of them where a size with the labels'
    // connectors fits them on one page; else the fewest pages whose share of the stages such a
    // size fits, a page before the last with room under its last stage for the trunk's labels;
    // else all of them with the size's own connectors.
    // A final stage of several ponds leaves its final pond's result lines room under its outflow
    // labels (its last pond often stands in the last column, with no room right of it) where the
    // labels keep their connectors with that room taken.
    EvaluationNodeSize sizeAndPages()
    {
        if (m_.PondsPerStage.get(stages_) > 1) {
            const float results = kEvaluationLabelMm * (kResultPitchLines * static_cast<float>(EvaluationResultLines(m_)) + 1);
            if (const EvaluationNodeSize size = sizeAndPages(results + legendReserve_); size.labelled) return size;
        }
        return sizeAndPages(legendReserve_);
    }
    EvaluationNodeSize sizeAndPages(float reserveMm)
    {
        const float names = labelWidth(nameBytes()), values = labelWidth(valueBytes());
        const float full = m_.PrintBottomMm - top(), height = full - reserveMm;
        // the names over the rows after the first that wrap with the size found without them
        const auto sized = [&](float stages, float room) {
            const EvaluationNodeSize plain = EvaluationNodeSizeFor(columns_, stages, m_.PrintWidthMm, m_.LinesPerPage, names,
                                                                   values, room, labelWidth(1), 0);
            if (!plain.labelled) return plain;
            return EvaluationNodeSizeFor(columns_, stages, m_.PrintWidthMm, m_.LinesPerPage, names, values, room,
                                         labelWidth(1), wrappingNameMm(plain));
        };
        const EvaluationNodeSize one = sized(m_.StageCount, height);
        perPage_ = stages_;
        if (one.labelled) return one;
        for (int pages = 2; pages <= stages_; ++pages) {
            const int rows = (stages_ + pages - 1) / pages, lastRows = stages_ - (pages - 1) * rows;
            // The largest node that fits the rows may leave no room under a page's last stage for
            // the trunk's labels (they stand lower than the final node's outflow labels the size
            // is found for), or on the last page for the room kept at its foot: then a smaller
            // one, asked for with the room short by what was missing, before the stages are
            // shared over more pages.
            float room = full;
            for (int tries = 0; tries <= kEvalLargestNode - kEvalSmallestNode; ++tries) {
                const EvaluationNodeSize size = sized(static_cast<float>(rows), room);
                if (!size.labelled) break;
                // the last stage of a full page: basin, connectors, facilities, the collector and
                // the trunk's pair 3d under it; the final node: down to its outflow labels
                const float sf = static_cast<float>(size.s), df = static_cast<float>(size.d);
                const float node = sf * kEvalSqrt3 / 2 + kEvalFacilityWidth * sf;
                const float trunkEnd = node + 6 * df + 2 * kEvaluationLeastLabelMm;
                const float finalEnd = node + 2 * df + kEvaluationOutflowBelowMm + 2 * kEvaluationLeastLabelMm;
                const float need = std::max(static_cast<float>(rows - 1) * size.rowPitch + trunkEnd,
                                            static_cast<float>(lastRows - 1) * size.rowPitch + finalEnd + reserveMm);
                if (need <= full) {
                    perPage_ = rows;
                    return size;
                }
                room -= std::max(need - full, 1.0f);
            }
        }
        return one;
    }

    // The node points (placePoints). The legend under the final pond's labels (where it has no
    // room beside them) must end on the page too: where it would not, the diagram is sized again
    // with less room for its rows, as long as a size with the labels' connectors is left.
    void layOut()
    {
        for (int tries = 0;; ++tries) {
            const EvaluationNodeSize size = placePoints();
            if (m_.PreviewKind == kPreviewEvaluation || !size.labelled || tries == kLegendFitTries) return;
            const float over = legendFoot() - m_.PrintBottomMm;
            if (over <= 0) return;
            const float before = legendReserve_;
            legendReserve_ += std::max(over, kLegendRetryLeastMm);
            if (!sizeAndPages().labelled) {
                legendReserve_ = before;
                placePoints();
                return;
            }
        }
    }

    // The lowest ink of the legend on the diagram's last page: its symbols' foot.
    float legendFoot()
    {
        const int lastFirst = (stages_ - 1) / perPage_ * perPage_ + 1;
        anchor(lastFirst, stages_);
        return legendPlace().second - kLegendSymbolsAboveMm + kLegendSymbolMm;
    }

    // Node size, column and row origins, and every node point; the rows of each page from its top.
    EvaluationNodeSize placePoints()
    {
        EvaluationNodeSize size = sizeAndPages();
        // the first stage's names stand under the title, in as many lines as they wrap to
        const float before = top();
        firstNameRows_ = EvaluationNameRows(labelWidth(nameBytes()), size.s, size.columnPitch, labelWidth(1));
        if (top() != before) size = sizeAndPages();
        const float s = static_cast<float>(size.s), d = static_cast<float>(size.d), h = kEvalFacilityWidth * s;
        const int offset = size.fitting > columns_ ? static_cast<int>(Int((size.fitting - columns_) / 2.0 + 0.5)) : 0;
        const float left = stages_ == 1 && columns_ == 2 ? kLeftSinglePondMm : kLeftMm;
        m_.EvalPointX.redimBounds({Dim{0, kEvalColumns - 1}, Dim{0, kEvalPoints - 1}});
        m_.EvalPointY.redimBounds({Dim{0, kEvalStageRows - 1}, Dim{0, kEvalPoints - 1}});
        for (int c = 0; c < columns_; ++c) {
            const float x = size.columnPitch * static_cast<float>(c + offset) + left;
            float px[kEvalPoints];
            px[0] = x;
            px[1] = x + s;
            px[2] = x + s / 2;
            px[3] = px[2];
            px[4] = px[2] - h / 2;
            px[5] = px[2] + h / 2;
            px[6] = px[2];
            px[7] = px[6];
            px[8] = px[7] - h / 2;
            px[9] = px[8] + h;
            px[10] = px[7] - h / 3;
            px[11] = px[7] + h / 3;
            px[12] = px[7];
            px[13] = px[7];
            px[14] = px[8];
            px[15] = px[9];
            px[16] = x + s / 2;
            px[17] = px[13];
            px[18] = px[8];
            px[19] = px[8];
            px[20] = px[17];
            for (int p = 0; p < kEvalPoints; ++p) m_.EvalPointX(c, p) = px[p];
        }
        for (int l = 1; l <= stages_; ++l) {
            const float y = size.rowPitch * static_cast<float>((l - 1) % perPage_) + top();
            float py[kEvalPoints];
            py[0] = y;
            py[1] = y;
            py[2] = y + s * static_cast<float>(std::sqrt(3.0)) / 2;
            py[3] = py[2] + d;
            py[4] = py[3];
            py[5] = py[3] + h / 2;
            py[6] = py[5];
            py[7] = py[6] + d;
            py[8] = py[7];
            py[9] = py[8];
            py[10] = py[9] + h / 2;
            py[11] = py[9] + h / 2;
            py[12] = py[9] + h / 2;
            py[13] = py[12] + d;
            py[14] = py[8] + h / 2;
            py[15] = py[9] + h / 2;
            py[16] = y;
            py[17] = py[13] + 1.5f * d;
            py[18] = py[7] + h / 4;
            py[19] = py[4] + h / 4;
            py[20] = py[17] + 1.5f * d;
            for (int p = 0; p < kEvalPoints; ++p) m_.EvalPointY(l, p) = py[p];
        }
        return size;
    }

    // The nodes of stages first..last; the legend's anchor from them.
    void nodes(int first, int last)
    {
        for (int l = first; l <= last; ++l) {
            const bool final = l == stages_;
            for (int j = final ? 1 : 0; j <= m_.PondsPerStage.get(l); ++j) {
                const int c = column(l, j);
                if (c < 0) continue;
                // the basin, or the trunk passing through the slot-5 pond of a later stage
                if (j >= 1 && m_.PondSlot.get(l, j) == kEvalSlotCentre && l > 1) {
                    line(c, l, kTopCentre, kApex);
                } else {
                    line(c, l, kTopLeft, kTopRight);
                    line(c, l, kTopLeft, kApex);
                    line(c, l, kTopRight, kApex);
                }
                line(c, l, kApex, kBasinEnd);
                const int cls = j == 0 ? kFacilityClassNone : m_.PondFacilityClass.get(l, j);
                facility(c, l, cls);
                if (!final) line(c, l, kLowerBottom, kCollector);
                if (j == 0) line(c, l, kCollector, kJunction);
            }
        }
        anchor(first, last);
    }

    // The legend's anchor from the nodes of stages first..last: the last pond's lower facility, or
    // without any pond with a facility the last pond.
    void anchor(int first, int last)
    {
        bool anchored = false;
        for (int l = first; l <= last; ++l)
            for (int j = 1; j <= m_.PondsPerStage.get(l); ++j) {
                const int c = column(l, j);
                if (c < 0) continue;
                if (HasSymbol(m_.PondFacilityClass.get(l, j))) {
                    anchorX_ = X(c, kLowerBottom);
                    anchorY_ = Y(l, kLowerBottom);
                    anchorLeft_ = X(c, kLowerTopLeft);
                    anchorRight_ = X(c, kLowerTopRight);
                    anchorTop_ = Y(l, kLowerTopRight);
                    anchored = true;
                } else if (!anchored) {
                    fallbackX_ = X(c, kLowerBottom);
                    fallbackY_ = Y(l, kLowerBottom);
                    fallbackLeft_ = X(c, kLowerTopLeft);
                    fallbackRight_ = X(c, kLowerTopRight);
                    fallbackTop_ = Y(l, kLowerTopRight);
                }
            }
        if (!anchored) {
            anchorX_ = fallbackX_;
            anchorY_ = fallbackY_;
            anchorLeft_ = fallbackLeft_;
            anchorRight_ = fallbackRight_;
            anchorTop_ = fallbackTop_;
        }
    }
    static bool HasSymbol(int cls)
    {
        return cls == kFacilityClassInfilType || cls == kFacilityClassStorage || cls == kFacilityClassMixed ||
               cls == kFacilityClassNone;
    }

    // The facility symbol of class `cls`; whether the class has one (1, 2, 3 or 5).
    bool facility(int c, int l, int cls)
    {
        auto trapezoid = [&] {
            line(c, l, kLowerTopLeft, kLowerTopRight);
            line(c, l, kLowerTopLeft, kTrapezoidLeft);
            line(c, l, kLowerTopRight, kTrapezoidRight);
            line(c, l, kTrapezoidLeft, kTrapezoidRight);
        };
        auto box = [&](int p, int q) {
            pp_.prnBox({.x1 = X(c, p), .y1 = Y(l, p), .x2 = X(c, q), .y2 = Y(l, q), .width = m_.ThinLineWidth});
        };
        switch (cls) {
        case kFacilityClassInfilType:
            line(c, l, kBasinEnd, kLowerTop);
            box(kLowerTopLeft, kLowerBoxBottomRight);
            return true;
        case kFacilityClassStorage:
            line(c, l, kBasinEnd, kLowerTop);
            trapezoid();
            return true;
        case kFacilityClassMixed:
            box(kUpperBoxTopLeft, kUpperBoxBottomRight);
            line(c, l, kUpperBoxBottom, kLowerTop);
            trapezoid();
            return true;
        case kFacilityClassNone:
            line(c, l, kBasinEnd, kLowerBottom);
            return true;
        default:
            return false;
        }
    }

    // The collector of each of stages first..last; before the final stage the trunk down to the
    // next stage and the junction from node 0. Under a page's last stage the trunk runs on past
    // its labels to the page's foot, and over a page's first stage it comes in from the top.
    void collectors(int first, int last)
    {
        const int trunk = kEvalSlotCentre - slotMin_ + 1;
        const bool trunkShown = trunk >= 0 && trunk < columns_;
        if (first > 1 && trunkShown)
            line(X(trunk, kCollector), std::max(m_.PrintTopMm + kTitleMm + kUnderTitleMm, top() - 5 * connector()),
                 X(trunk, kCollector), Y(first, kTopLeft));
        for (int l = first; l <= last; ++l) {
            const int first = column(l, 1), lastPond = column(l, m_.PondsPerStage.get(l));
            // (none under a stage of one pond, where it would be a dot on the line down)
            if (first >= 0 && lastPond >= 0 && first != lastPond)
                line(X(first, kCollector), Y(l, kCollector), X(lastPond, kCollector), Y(l, kCollector));
            if (l == stages_ || !trunkShown) continue;
            const float down = l == last ? Y(l, kTrunkLabels) + 2 * kEvaluationLeastLabelMm : Y(l + 1, kTopLeft);
            line(X(trunk, kCollector), Y(l, kCollector), X(trunk, kCollector), down);
            const int zero = column(l, 0);
            if (zero >= 0) line(X(zero, kJunction), Y(l, kJunction), X(trunk, kJunction), Y(l, kJunction));
        }
    }

    // The legend 90 mm left of its anchor, on the anchor's level. Where that would run into the
    // final facility (a final pond near the left margin) it starts at the left margin under the
    // final pond's outflow labels, or, when the pond's result lines reach back over that place,
    // under them.
    std::pair<float, float> legendPlace() const
    {
        float lx = std::max(anchorX_ - kLegendLeftMm, m_.PrintLeftMm), ly = anchorY_;
        const float lastText = static_cast<float>(AnsiLenB(kEvaluationLegendStorage)) * kLegendTextMm / 2 * m_.PrinterFontScale;
        // (a final stage of several ponds: the legend may not stand over another of its nodes)
        const float pitch = columns_ > 1 ? X(1, kTopLeft) - X(0, kTopLeft) : 0;
        bool overNode = false;
        for (int j = 1; j <= m_.PondsPerStage.get(stages_); ++j)
            if (const int c = column(stages_, j); c >= 0 && X(c, kTopLeft) < lx + kLegendWidthMm + lastText + kLegendClearMm &&
                                                  X(c, kTopLeft) + pitch > lx)
                overNode = true;
        if (overNode || lx + kLegendWidthMm + lastText + kLegendClearMm > anchorLeft_) {
            lx = m_.PrintLeftMm;
            const bool clearOfResults = lx + kLegendWidthMm + lastText + kLegendClearMm < anchorRight_ + kResultLeftMm;
            ly = clearOfResults ? anchorY_ + kLegendBelowLabelsMm : anchorTop_ + kLegendBelowResultsMm;
        }
        return {lx, ly};
    }
    void legend()
    {
        auto [lx, ly] = legendPlace();
        pp_.prnText({.x = lx, .y = ly, .text = kEvaluationLegend});
        const float hgt = kLegendSymbolMm;
        lx += 10;
        ly -= kLegendSymbolsAboveMm;
        line(lx, ly, lx + 5, ly);
        line(lx + 5, ly, lx + 2.5f, ly + hgt);
        line(lx + 2.5f, ly + hgt, lx, ly);
        pp_.prnText({.x = lx + 5.1f, .y = ly + 4, .text = kEvaluationLegendBasin, .height = kLegendTextMm});
        lx += 13;
        pp_.prnBox({.x1 = lx, .y1 = ly, .x2 = lx + 7, .y2 = ly + hgt, .width = m_.ThinLineWidth});
        pp_.prnText({.x = lx + 7.5f, .y = ly + 4, .text = kEvaluationLegendInfil, .height = kLegendTextMm});
        lx += 23;
        line(lx, ly, lx + 7, ly);
        line(lx + 7, ly, lx + 5, ly + hgt);
        line(lx, ly, lx + 2, ly + hgt);
        line(lx + 5, ly + hgt, lx + 2, ly + hgt);
        pp_.prnText({.x = lx + 7, .y = ly + 4, .text = kEvaluationLegendStorage, .height = kLegendTextMm});
    }

    PagePrinter& pp_;
    Model& m_;
    int stages_;
    int slotMin_ = kEvalSlotCentre;
    int columns_ = 2;
    int perPage_ = 1;   // stages a page holds
    int firstNameRows_ = 1;  // lines of the first stage's longest name
    float legendReserve_ = 0;  // room kept under the final stage for the legend (see layOut)
    float anchorX_ = 0, anchorY_ = 0, fallbackX_ = 0, fallbackY_ = 0;
    // the anchor's lower facility: left and right edge, top
    float anchorLeft_ = 0, fallbackLeft_ = 0, anchorRight_ = 0, fallbackRight_ = 0, anchorTop_ = 0, fallbackTop_ = 0;
};

}  // namespace

void PrintEvaluationDiagram(PagePrinter& pp, int slotMin, int slotMax)
{
    Diagram(pp, slotMin, slotMax).draw();
}

}  // namespace kelvo::report
