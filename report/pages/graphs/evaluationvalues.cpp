// The values and warnings of the evaluation diagram (see evaluationvalues.h).
#include "report/pages/graphs/evaluationvalues.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/paths.h"
#include "core/format/circlednumeral.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/routing/lateralrouting.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/pages/graphs/evaluationlayout.h"
#include "report/pages/main/routingtable.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr float kLabelMm = kEvaluationLabelMm;  // label height before fitting
constexpr float kLeastLabelMm = kEvaluationLeastLabelMm;  // a fitted label is never smaller
constexpr float kLineGapMm = 0.5f;          // a label right of the line it names
constexpr float kInkFoot = 0.8f;            // a label's ink ends this part of its height under its top
constexpr float kInkHead = 0.2f;            // ... and starts this part under it
constexpr int kZeroTotalBlanks = 7;         // blanks fitted into a node without a total flow
constexpr double kFour = 10000;             // four decimals of the limit comparisons
constexpr int kRed = 12;
constexpr int kSlotCentre = 5;
constexpr float kBlockLeftMm = 5;           // result lines right of the lower facility
// Result lines stand this many label heights apart, so that the raised exponent of a unit stays
// clear of the line above it.
constexpr float kResultPitch = 1.2f;
constexpr float kPrintedWidthSlack = 1.05f;  // a printed result line's width over its estimate
constexpr float kTitleRoomMm = 8;          // the title's line under the printable area's top
constexpr float kCrestLeftMm = 10;
constexpr float kOutflowLeftMm = 7;         // final outflow left of the facility's centre
constexpr float kOutflowBelowMm = kEvaluationOutflowBelowMm;  // ... and below its bottom
constexpr int kWarningWidthMm = 50;
constexpr float kJunctionGapMm = 0.5f;      // the junction's flow right of node 0's line
constexpr float kQcGapMm = 0.1f;            // the Qc part after the Qo text
constexpr int kCentre = 7;                  // node point on the node's centre line (the connectors)
constexpr int kFacilityRight = 9;           // node point on the facilities' right side
constexpr int kTrapezoidFootRight = 11;     // node point at the right end of a trapezoid's foot
constexpr int kUpperBoxLeft = 4, kUpperBoxRight = 5;  // node points of a mixed facility's upper box
constexpr float kSupercriticalFroude = 1;   // a Froude number above this is supercritical
constexpr int kSupercriticalMin = 100;      // warned about above this many supercritical points
constexpr const char* kAreaMask = "#,###,##0.00";
constexpr const char* kFroudeMask = "###0.0";
constexpr const char* kCountMask = "######0";

bool PositiveRounded(double v) { return Round5(v, kFour) > 0; }

int FinalStage(const Model& m) { return std::clamp(m.stageBound(), 0, kEvalStageRows - 1); }

// The pond whose results the block beside the final stage states: the pond the report is about,
// which the report makes current (a pond of the final stage, whichever pond the window had
// current); where the current pond is not of the final stage (the diagram shown for a pond
// upstream), the network's final pond, the final stage's first.
struct ResultPond {
    int st = 0, p = 0;
};
ResultPond ResultPondOf(const Model& m)
{
    const int n = FinalStage(m);
    return {n, m.CurStage == n && m.CurPond >= 1 ? m.CurPond : 1};
}

// Whether the network has more than one pond: then the result block names its pond, as every
// other block of a network's report does.
bool ResultBlockNamed(const Model& m)
{
    const int n = FinalStage(m);
    int ponds = 0;
    for (int l = 1; l <= n; ++l) ponds += m.PondsPerStage.get(l);
    return ponds > 1;
}

bool Lateral(const Model& m)
{
    const ResultPond r = ResultPondOf(m);
    const int type = m.PondType.get(r.st, r.p);
    return (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil) && m.ProductMode == kProductLateral;
}
bool LateralWithOutlets(const Model& m)
{
    const ResultPond r = ResultPondOf(m);
    return Lateral(m) && m.LatOutletPresent.get(r.st, r.p) == kYesCode;
}

std::string FileNameOf(const Model& m, int st, int p) { return SplitPath(m.PondFilePath.get(st, p)).file; }

// "3段目②(pond3_2.dat)": the label of a pond's block, as the network's report labels them.
std::string PondLabel(const Model& m, int st, int p)
{
    return VbFormat(st, "#0") + "段目" + CircledNumeral(p) + "(" + FileNameOf(m, st, p) + ")";
}

class Values {
public:
    explicit Values(PagePrinter& pp) : pp_(pp), m_(pp.model()), stages_(std::clamp(m_.stageBound(), 0, kEvalStageRows - 1)) {}

    // The stages of the diagram's last page: from the last stage whose row does not stand under
    // the row before it (a page of one stage each has every row at the same height).
    int lastPageFirst() const
    {
        int first = 1;
        for (int l = 2; l <= stages_; ++l)
            if (Y(l, 0) <= Y(l - 1, 0)) first = l;
        return first;
    }

    void print(int first, int lastStage)
    {
        if (m_.CurStage == 0 || m_.CurPond == 0 || stages_ < 1) return;
        if (!m_.EvalPointX.allocated() || !m_.EvalPointY.allocated()) return;
        if (first < 1) first = lastPageFirst();
        lastStage = std::min(lastStage, stages_);
        slotMin_ = EvaluationUsedSlots(m_, m_.UsedSlotMin, m_.UsedSlotMax).first;
        s_ = static_cast<int>(Int(X(0, 1) - X(0, 0)));
        nameWidth();
        lineBytes_ = EvaluationNameLineBytes(s_, X(1, 0) - X(0, 0), kLeastLabelMm / 2 * m_.PrinterFontScale);

        columns_ = std::min(EvaluationUsedSlots(m_, m_.UsedSlotMin, m_.UsedSlotMax).second - slotMin_ + 2, kEvalColumns);
        nameRows_ = 1;  // (the first stage's names stand under the title)
        for (int l = 1; l <= stages_; ++l)
            for (int j = l == stages_ ? 1 : 0; j <= m_.PondsPerStage.get(l); ++j) {
                const int sl = j >= 1 ? l : l + 1, pn = j >= 1 ? j : m_.SlotPond.get(l + 1, kSlotCentre);
                // (the trunk's pond of a later stage has no name)
                if (l == 1 || pn < 1 || (j >= 1 && m_.PondSlot.get(l, j) == kSlotCentre)) continue;
                const std::string own = FileNameOf(m_, sl, pn);
                if (wraps(l, j, column(l, j), own))
                    nameRows_ = std::max(nameRows_, static_cast<int>(EvaluationNameLines(own, lineBytes_ - 1).size()));
            }
        const double total = m_.StageInflowTotals.get(stages_, 2);
        mask_ = EvaluationFlowMask(total, m_.FlowFormat);
        labelHeight(total);
        for (int l = first; l <= lastStage; ++l) {
            const bool last = l == stages_;
            for (int j = last ? 1 : 0; j <= m_.PondsPerStage.get(l); ++j) node(l, j);
            if (m_.PeakInflowStep.get(l, 1) == 0) continue;
            if (last) resultBlock();
            else junction(l);
        }
        if (lastStage < stages_) return;
        // a lateral routing refused for its results leaves no result lines, only why
        if (finalColumn_ < 0 && LateralRunFailed(m_)) finalColumn_ = column(stages_, m_.PondsPerStage.get(stages_));
        warnings();
    }

private:
    float X(int c, int p) const { return m_.EvalPointX.get(c, p); }
    float Y(int l, int p) const { return m_.EvalPointY.get(l, p); }

    int column(int l, int j) const
    {
        const int slot = m_.PondSlot.get(l, std::max(j, 1));
        return slot < 1 ? -1 : j == 0 ? slot - slotMin_ : slot - slotMin_ + 1;
    }

    std::string plain(double v) const { return " " + FormatR(v, mask_) + " "; }
    std::string parenthesised(double v) const { return "(" + FormatR(v, mask_) + ")"; }
    std::string braced(double v) const { return "{" + FormatR(v, mask_) + "}"; }
    std::string sum(double v) const { return "=" + FormatR(v, mask_) + " "; }

    // A label in the label height, or smaller where it is wider than `fit` mm (fit > 0), but never
    // below the least label height.
    float heightFor(const std::string& t, int fit) const
    {
        const float wide = static_cast<float>(AnsiLenB(t)) * h_ / 2 * m_.PrinterFontScale;
        if (fit <= 0 || wide <= static_cast<float>(fit)) return h_;
        return std::max(kLeastLabelMm, h_ * static_cast<float>(fit) / wide);
    }
    void text(float x, float y, const std::string& t, int fit, int colour = 0)
    {
        pp_.prnText({.x = x, .y = y, .text = t, .height = heightFor(t, fit), .colour = colour});
    }
    void unitText(float x, float y, const std::string& t, int fit, int colour = 0)
    {
        pp_.prnUnitText({.x = x, .y = y, .text = t, .height = heightFor(t, fit), .colour = colour});
    }
    // The width (mm) of a label in the label height.
    float widthOf(const std::string& t) const { return static_cast<float>(AnsiLenB(t)) * h_ / 2 * m_.PrinterFontScale; }

    // The room (mm) of a name over its column: as wide as the column, short of the next one's.
    int nameRoom() const { return std::max(s_, static_cast<int>(X(1, 0) - X(0, 0)) - 1); }
    // Whether pond name `own` of node j over column c of stage l wraps: wider in the least height
    // than its room (EvaluationNameRoom).
    bool wraps(int l, int j, int c, const std::string& own) const
    {
        return c >= 0 && static_cast<float>(AnsiLenB(own)) * kLeastLabelMm / 2 * m_.PrinterFontScale >
                             EvaluationNameRoom(m_, l, j, c, slotMin_, columns_, s_, X(1, 0) - X(0, 0), X(c, 0),
                                                m_.PrintLeftMm, m_.PrintRightMm);
    }

    // Where a name over column c of stage l starts at the least: in the column right of the
    // trunk, under the previous stage, clear of the trunk's flow labels.
    float clearOfTrunk(int l, int c) const
    {
        const int trunk = kSlotCentre - slotMin_ + 1;
        if (l < 2 || c != trunk + 1) return 0;
        return X(trunk, kCentre) + kLineGapMm + static_cast<float>(AnsiLenB(mask_) + 2) * h_ / 2 * m_.PrinterFontScale + kLineGapMm;
    }

    void nameWidth()
    {
        width_ = 0;
        for (int l = 1; l <= stages_; ++l)
            for (int p = 1; p <= m_.PondsPerStage.get(l); ++p) width_ = std::max(width_, AnsiLenB(FileNameOf(m_, l, p)));
    }

    // The label height: the height at which a blank text as wide as a flow label fits a node.
    void labelHeight(double total)
    {
        m_.PrnFittedHeight = 0;
        const int blanks = total != 0 ? AnsiLenB(NumText(total)) : kZeroTotalBlanks;
        pp_.prnText({.fitWidth = s_, .text = std::string(static_cast<std::size_t>(blanks) + 2, ' '), .height = kLabelMm});
        h_ = m_.PrnFittedHeight != 0 ? m_.PrnFittedHeight : kLabelMm;
        // Small nodes have short connectors d, and the labels stacked along them must fit their
        // room: the collector's pair and the trunk's pair 3d apart, the collector's pair and the
        // next stage's name and flow 5d apart, the infiltration pair in the lower facility and
        // the collector's pair H/4 + d apart.
        const float d = Y(1, 13) - Y(1, 12), facility = X(0, 9) - X(0, 8);
        // With k rows of names the collector's pair and the next stage's names and flow stand 5d
        // apart in k + 2 heights, the junction's flow and those names and flow 3.5d in k + 1.
        const float k = static_cast<float>(nameRows_);
        if (d > 0) h_ = std::min({h_, 1.5f * d, 5 * d / (k + 2), 3.5f * d / (k + 1), (facility / 4 + d) / 2});
        h_ = std::max(h_, kLeastLabelMm);
    }

    // The labels of node j of stage l (node 0: the slot-5 pond of the next stage's own basin).
    void node(int l, int j)
    {
        const int c = column(l, j);
        if (c < 0) return;
        const int sl = j >= 1 ? l : l + 1;
        const int pn = j >= 1 ? j : m_.SlotPond.get(l + 1, kSlotCentre);
        std::string name = FileNameOf(m_, sl, pn);
        if (name.empty()) return;
        // centred on the widest name that fits a column
        if (const int g = std::min(width_, lineBytes_) - AnsiLenB(name); g > 0)
            name = std::string(static_cast<std::size_t>(g / 2), ' ') + name + std::string(static_cast<std::size_t>(g - g / 2), ' ');
        const bool trunkPond = j >= 1 && l >= 2 && m_.PondSlot.get(l, j) == kSlotCentre;
        if (!trunkPond) {
            // the name as wide as the column (short of the next one's) before it is made smaller
            const int room = nameRoom();
            const std::string own = FileNameOf(m_, sl, pn);
            const bool wide = static_cast<float>(AnsiLenB(own)) * heightFor(own, room) / 2 * m_.PrinterFontScale >
                              static_cast<float>(room);
            if (wraps(l, j, c, own)) {
                // with a pond in the next column it wraps within its room, a byte short of it,
                // each line centred in the column's pitch and the last one over the flow
                const std::vector<std::string> lines = EvaluationNameLines(own, lineBytes_ - 1);
                const auto n = static_cast<float>(lines.size());
                const float pitch = X(1, 0) - X(0, 0) - kLineGapMm;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const float w = static_cast<float>(AnsiLenB(lines[i])) * heightFor(lines[i], room) / 2 * m_.PrinterFontScale;
                    const float x = X(c, 0) + std::max(0.0f, (pitch - w) / 2);
                    text(std::max(x, clearOfTrunk(l, c)), Y(l, 0) - h_ * (n - static_cast<float>(i)), lines[i], room);
                }
            } else if (j == 0 && wide) {
                // node 0 stands left of the stage's ponds: its name ends at its basin's right corner
                const float height = heightFor(own, room);
                const float x = X(c, 0) + static_cast<float>(s_) - static_cast<float>(AnsiLenB(own)) * height / 2 * m_.PrinterFontScale;
                text(std::max(m_.PrintLeftMm, x), Y(l, 0) - h_, own, room);
            } else {
                // else on one line, into the free column right of it where it is wider
                text(std::max(X(c, 0), clearOfTrunk(l, c)), Y(l, 0) - h_, name, room);
            }
            unitText(X(c, 0), Y(l, 0), basinFlow(sl, pn), room);
        }
        if (j >= 1) facilityLabels(c, l, j);
    }

    // The basin flow of pond (sl, pn) at its inflow peak, plain; empty when not shown.
    std::string basinFlow(int sl, int pn) const
    {
        const int k = m_.PeakInflowStep.get(sl, pn);
        if (k <= 0 || k > m_.InflowFlows.ubound(3)) return {};
        const double v = m_.InflowFlows.get(sl, pn, k);
        const bool shown = m_.AutoHydroCalc == kYesCode || (m_.AutoHydroCalc == kNoCode && (stages_ == 1 || sl == 2));
        return shown && PositiveRounded(v) ? plain(v) : std::string();
    }

    void facilityLabels(int c, int l, int j)
    {
        const int cls = m_.PondFacilityClass.get(l, j);
        const bool last = l == stages_;
        // The infiltration pair inside its facility box (the lower one, or a mixed facility's upper
        // one, H wide and H / 2 high) where it fits in it; else standing on the lower facility's
        // top, right of the line or the box above it (the final pond's result lines then stand
        // right of the pair).
        const auto infiltration = [&](int p) {
            const double qs = m_.UpstreamQsAtPeak.get(l, j);
            const std::string upper = qs != 0 ? plain(qs) : std::string(), lower = parenthesised(m_.PondQsDiagram.get(l, j));
            const float wide = std::max(widthOf(upper), widthOf(lower));
            const float room = X(c, kFacilityRight) - X(c, p), facilityWidth = X(c, kFacilityRight) - X(c, 8);
            float x = X(c, p), y = Y(l, p), lowerX = x;
            if (wide > room || h_ > facilityWidth / 4) {
                y = Y(l, kCentre) - kLineGapMm - h_;
                x = (cls == kFacilityClassMixed ? X(c, kUpperBoxRight) : X(c, kCentre)) + kLineGapMm;
                lowerX = x;
                // Right of a mixed facility's upper box the pair may run into the next column's
                // centre line. Where the lower label stands under the box it moves to the centre
                // line, and the upper one left as far as its leading blank keeps its ink clear of
                // the box.
                const float next = X(c, kCentre) + (X(1, 0) - X(0, 0)) - kLineGapMm;
                const bool underBox = y + h_ - kInkFoot * h_ >= Y(l, kUpperBoxRight);
                if (cls == kFacilityClassMixed && x + wide > next && underBox) {
                    x = std::max(X(c, kCentre) + kLineGapMm, x - widthOf(" "));
                    lowerX = X(c, kCentre) + kLineGapMm;
                }
                if (last) finalPairRight_ = std::max(x, lowerX) + wide;
            }
            if (!upper.empty()) unitText(x, y, upper, 0);
            text(lowerX, y + h_, lower, 0);
        };
        if (cls == kFacilityClassInfilType) infiltration(18);
        if (cls == kFacilityClassMixed) infiltration(19);
        const bool facility = cls == kFacilityClassInfilType || cls == kFacilityClassStorage ||
                              cls == kFacilityClassMixed || cls == kFacilityClassNone;
        if (!facility || last) return;
        // right of the connector down to the collector (and of the trunk below it)
        const double q = m_.UpstreamQAtPeak.get(l, j);
        const float x = X(c, kCentre) + kLineGapMm + collectorShift(l, j);
        if (q != 0) unitText(x, Y(l, 13), plain(q), 0);
        text(x, Y(l, 13) + h_, parenthesised(m_.PondQoDiagram.get(l, j)), 0);
    }

    // How far the collector's pair of pond j of stage l (before the final one) stands right of its
    // place beside the connector down to the collector. Where that connector is shorter than the
    // upper label reaches above the collector, the label's ink would run into the foot of the
    // lower facility (a box's right side, a trapezoid's slanting one): its digits then start half
    // a millimetre past it, the label under it with them.
    float collectorShift(int l, int j) const
    {
        const int c = column(l, j);
        const double q = m_.UpstreamQAtPeak.get(l, j);
        const float inkTop = Y(l, 13) - h_ + kInkHead * h_, foot = Y(l, 12);
        if (c < 0 || q == 0 || inkTop >= foot) return 0;
        float right = 0;
        switch (m_.PondFacilityClass.get(l, j)) {
        case kFacilityClassInfilType:
            right = X(c, kFacilityRight);
            break;
        case kFacilityClassStorage:
        case kFacilityClassMixed:
            // the slanting side from the top's right corner to the foot's
            right = X(c, kTrapezoidFootRight) +
                    (X(c, kFacilityRight) - X(c, kTrapezoidFootRight)) * (foot - inkTop) / (foot - Y(l, kFacilityRight));
            break;
        default:
            return 0;
        }
        const std::string t = plain(q);
        const auto blanks = static_cast<int>(std::min(t.find_first_not_of(' '), t.size()));
        const float digits = X(c, kCentre) + kLineGapMm + widthOf(std::string(static_cast<std::size_t>(blanks), ' '));
        return std::max(0.0f, right + kLineGapMm - digits);
    }
    // The collector pairs' shift in column c of stage l (see collectorShift).
    float columnShift(int l, int c) const
    {
        float shift = 0;
        for (int j = 1; j <= m_.PondsPerStage.get(l); ++j)
            if (column(l, j) == c) shift = std::max(shift, collectorShift(l, j));
        return shift;
    }

    // Where stage l meets the next: the next slot-5 pond's basin flow at the junction, the stage's
    // total right of its collector, and the flow going down the trunk.
    void junction(int l)
    {
        const int p5 = m_.SlotPond.get(l + 1, kSlotCentre);
        const int k1 = m_.PeakInflowStep.get(l + 1, p5), k = m_.PeakInflowStep.get(l, 1);
        const int zero = column(l, 0);
        // right of node 0's line down to the junction, left of the next column's line, where no other
        // label stands (left of it, it would run past the printable area's left edge)
        if (k1 != 0 && m_.InflowFlows.get(l + 1, p5, k1) != 0 && zero >= 0)
            unitText(X(zero, 17) + kJunctionGapMm, Y(l, 17), plain(m_.InflowFlows.get(l + 1, p5, k1)), 0);
        const double upstream = m_.UpstreamInflowSum.get(l, k);
        // the line of the stage's rightmost pond
        int rightmost = std::max(0, column(l, m_.PondsPerStage.get(l)));
        for (int j = 1; j <= m_.PondsPerStage.get(l); ++j) rightmost = std::max(rightmost, column(l, j));
        const float right = X(rightmost, 20) + columnShift(l, rightmost);
        // right of the flow labels that stand right of that column's line, where it fits in the
        // printable area
        const float sumX = right + kLineGapMm + widthOf(plain(upstream)) + h_;
        if (upstream != 0 && m_.AutoHydroCalc == kYesCode && sumX + widthOf(sum(upstream)) <= m_.PrintRightMm) {
            unitText(sumX, Y(l, 13), sum(upstream), 0);
            unitText(sumX, Y(l, 13) + h_, braced(m_.StageInflowTotals.get(l, 1)), 0);
        }
        if (k1 == 0) return;
        const int trunk = kSlotCentre - slotMin_ + 1;
        // right of the trunk
        const float x = X(trunk, kCentre) + kLineGapMm;
        unitText(x, Y(l, 20), plain(m_.PondInflowSeries.get(l + 1, p5, k1)), 0);
        if (m_.AutoHydroCalc == kYesCode) unitText(x, Y(l, 20) + h_, braced(m_.StageInflowTotals.get(l + 1, 2)), 0);
    }

    // The result lines of the report's pond (ResultPondOf) beside the final stage's last facility,
    // under the pond's label where the network has more than one pond.
    void resultBlock()
    {
        const int n = stages_;
        const ResultPond r = ResultPondOf(m_);
        const int st = r.st, p = r.p;
        const int c = column(n, m_.PondsPerStage.get(n));
        if (c < 0) return;
        finalColumn_ = c;
        // under the facility, and under the stage's collector where the stage has one (several ponds)
        float outflowY = Y(n, 11) + h_ + kOutflowBelowMm;
        if (const int first = column(n, 1); first >= 0 && first != c) outflowY = std::max(outflowY, Y(n, 13) + kLineGapMm + h_);
        if (!m_.PondFilePath.get(n, 1).empty()) {
            // (the network's outflow, the final pond's, under the final stage's last facility)
            unitText(X(c, 7) - kOutflowLeftMm, outflowY, plain(m_.PondQoDiagram.get(n, 1)), s_);
            if (m_.AutoHydroCalc == kYesCode)
                unitText(X(c, 7) - kOutflowLeftMm, outflowY + h_, braced(m_.StageInflowTotals.get(n, 2)), s_);
        }
        const bool twoTank = m_.PondKind.get(st, p) == kPondKindTwoTank;
        // the case the peak table adopts
        const int picked = AdoptedCase(m_, st, p);
        const int sc = twoTank ? 2 : picked != 0 ? picked : 1;
        const double hmax = m_.CaseHMax.get(st, p, sc), fmax = m_.CaseFMax.get(st, p, sc), vmax = m_.CaseVMax.get(st, p, sc);
        const bool lateralNoOutlet = !twoTank && m_.LatOutletPresent.get(st, p) == kNoCode;
        const double hwl = lateralNoOutlet ? m_.StartSectionHWL.get(st, p)
                                           : m_.OutletEntryLevel.get(st, p, m_.OutletFacilityCount.get(st, p) + 1);
        const double qo = m_.PondQoDiagram.get(st, p);
        const float qc = m_.AllowableQc.get(st, p);
        const std::string label = ResultBlockNamed(m_) ? PondLabel(m_, st, p) : std::string();
        float y = Y(n, 9);
        int line = 0;
        auto yAt = [&](int i) { return y + static_cast<float>(i) * kResultPitch * h_; };

        // beside the facility, further left where the widest line (the Qo line with its Qc part, or
        // the Hmax line with the HWL) would run past the printable area's right edge
        // the Hmax line of a two-tank pond whose inflow tank reached its top has the tank's mark after it
        const bool tankOver = twoTank && m_.CaseHMax.get(st, p, 1) >= m_.TankHvH.get(st, p, m_.TankHvCount.get(st, p, 1), 1);
        const float tankOverWide = tankOver ? kQcGapMm + widthOf(kEvalTankOver) : 0;
        const float qcWide = widthOf(":Qc=" + VbFormat(qc, mask_)) + kQcGapMm;
        const float widest = std::max({widthOf(" Qo=" + VbFormat(qo, mask_) + "(m3/s)") + qcWide,
                                       widthOf(" Hmax=" + VbFormat(hmax, LevelMask(m_.LevelDecimals)) + "(m):HWL=" +
                                               VbFormat(hwl, LevelMask(m_.LevelDecimals))) + tankOverWide,
                                       widthOf(" " + label)});
        const float beside = std::max(X(c, 9) + kBlockLeftMm, finalPairRight_ + kLineGapMm);
        float x = std::max(X(c, 9) + kLineGapMm, std::min(beside, m_.PrintRightMm - widest));
        // Where they do not fit there (a final pond near the right edge, as the last of a wide final
        // stage), they stand under its outflow labels, ending at the right edge, where the page holds
        // them; else at the right edge over the final stage's names, right of the stages above.
        const int peak = m_.PeakInflowStep.get(st, p);
        const bool lateralOutlets = lateralWithOutlets();
        const int count = EvaluationResultLines(m_);
        const float block = static_cast<float>(count - 1) * kResultPitch * h_;
        const float under = outflowY + h_ + kResultPitch * h_;
        const float over = Y(n, 0) - static_cast<float>(nameRows_ + 1) * h_ - kLineGapMm - block;
        // (the printed lines run a little wider than their half-width count: kept clear of the edge)
        const float printed = widest * kPrintedWidthSlack;
        if (x + printed > m_.PrintRightMm || (finalPairRight_ > 0 && x < finalPairRight_ + kLineGapMm)) {
            const float left = std::max(m_.PrintLeftMm, m_.PrintRightMm - printed);
            if (under + block <= m_.PrintBottomMm) {
                x = left;
                y = under;
                blockLeft_ = x;
            } else if (over - h_ >= m_.PrintTopMm + kTitleRoomMm && left >= upperRight()) {
                x = left;
                y = over;
                blockLeft_ = x;
            }
        }
        // Beside a final facility near the page's foot the lines would run past the foot: they rise
        // until the last one ends on it, at most until the first one's top meets the final basin's
        // top (right of the facility nothing of the final node stands over the lower facility).
        if (y + block > m_.PrintBottomMm && blockLeft_ < 0)
            y = std::max(m_.PrintBottomMm - block, Y(n, 0) + h_);
        if (!label.empty()) {
            text(x, yAt(line), " " + label, 0);
            ++line;
        }
        if (m_.PondInflowSeries.ubound(3) >= peak) {
            double qi = m_.PondInflowSeries.get(st, p, peak);
            if (m_.PeakCutMethod.get(st, p) == kPeakCutKumamoto && m_.PeakCutStd == kPeakCutKumamoto && qc > 0 &&
                qc < kNoAllowableLimit)
                qi = std::max(qi - qc, 0.0);
            unitText(x, yAt(line), " Qi=" + VbFormat(qi, mask_) + "(m3/s)", 0);
        }
        ++line;  // (the Qi line's place is kept without it)
        const int qoColour = Round5001f(qc, m_.RoundFactor4) < Round5001(qo, m_.RoundFactor4) ? kRed : 0;
        const std::string qoText = " Qo=" + VbFormat(qo, mask_) + "(m3/s)";
        unitText(x, yAt(line), qoText, 0, qoColour);
        // (from here on `line` is the index of the line last printed)
        if (qc > 0 && qc < kNoAllowableLimit) {
            // right after the Qo text, whose width is half a character height a byte
            const float a = static_cast<float>(AnsiLenB(qoText)) * h_ / 2 * m_.PrinterFontScale;
            unitText(x + a + kQcGapMm, yAt(line), ":Qc=" + VbFormat(qc, mask_), 0);
        }
        if (lateralOutlets) unitText(x, yAt(++line), " Qmax=" + VbFormat(m_.LatOutletQMax.get(st, p, 1), mask_) + "(m3/s)", 0, qoColour);
        const bool withHwl = m_.InfilModel.get(st, p) == 0;
        std::string hText = " Hmax=" + VbFormat(hmax, LevelMask(m_.LevelDecimals)) + "(m)";  // as the tables print it
        if (withHwl) hText += ":HWL=" + VbFormat(hwl, LevelMask(m_.LevelDecimals));  // as the peak table's 許容値
        text(x, yAt(++line), hText, 0, withHwl && Round5001(hmax, kFour) > Round5001(hwl, kFour) ? kRed : 0);
        if (tankOver) text(x + widthOf(hText) + kQcGapMm, yAt(line), kEvalTankOver, 0, kRed);
        if (lateralOutlets && !m_.LatCrestOverMark.empty())
            text(blockLeft_ >= 0 ? x : X(c, 9) + kCrestLeftMm, yAt(++line), m_.LatCrestOverMark, 0, kRed);
        if (m_.HvInputMode.get(st, p) == kHvLevelArea) unitText(x, yAt(++line), " Fmax=" + VbFormat(fmax, kAreaMask) + "(m2)", 0);
        unitText(x, yAt(++line), " Vmax=" + VbFormat(vmax, kAreaMask) + "(m3)", 0);
        lines_ = line;
        nextLineY_ = yAt(line + 1);
    }

    // The right end (mm) of the stages above the final one: of the flows and sums right of each
    // stage's rightmost pond (see junction).
    float upperRight() const
    {
        float right = m_.PrintLeftMm;
        for (int l = 1; l < stages_; ++l) {
            int rightmost = std::max(0, column(l, m_.PondsPerStage.get(l)));
            for (int j = 1; j <= m_.PondsPerStage.get(l); ++j) rightmost = std::max(rightmost, column(l, j));
            const double upstream = m_.UpstreamInflowSum.get(l, m_.PeakInflowStep.get(l, 1));
            const float sumX = X(rightmost, 20) + columnShift(l, rightmost) + kLineGapMm + widthOf(plain(upstream)) + h_;
            right = std::max({right, X(rightmost, 0) + (X(1, 0) - X(0, 0)), sumX + widthOf(sum(upstream)) + kLineGapMm});
        }
        return right;
    }

    bool lateralWithOutlets() const { return LateralWithOutlets(m_); }
    bool lateral() const { return Lateral(m_); }

    // The warnings of a lateral-overflow pond's routing under its result lines: 4 and 5 label
    // heights below the first line, the line counter added in millimetres, and never above the line
    // after the last result line.
    void warnings()
    {
        if (!lateral() || finalColumn_ < 0) return;
        const float x = blockLeft_ >= 0 ? blockLeft_ : X(finalColumn_, 9) + kBlockLeftMm, y9 = Y(stages_, 9);
        int counter = lines_;
        float below = nextLineY_;
        // each in the label height, or smaller to keep within kWarningWidthMm, but never below the
        // least label height, and inside the printable area's right edge
        const auto warning = [&](float y, const std::string& t, bool unit) {
            const float height = heightFor(t, kWarningWidthMm);
            const float wide = static_cast<float>(AnsiLenB(t)) * height / 2 * m_.PrinterFontScale;
            const float at = std::max(blockLeft_ >= 0 ? m_.PrintLeftMm : X(finalColumn_, 9) + kLineGapMm,
                                      std::min(x, m_.PrintRightMm - wide));
            const TextArgs a{.x = at, .y = y, .text = t, .height = height, .colour = kRed};
            if (unit) pp_.prnUnitText(a);
            else pp_.prnText(a);
        };
        if (LateralRunFailed(m_)) {
            ++counter;
            const float y = std::max(y9 + 4 * h_ + static_cast<float>(counter), below);
            below = y + h_;
            warning(y, " " + LateralFailedText(m_), true);
        }
        if (m_.FroudeMax > kSupercriticalFroude && m_.SupercriticalCount > kSupercriticalMin)
            warning(std::max(y9 + 5 * h_ + static_cast<float>(counter), below),
                    kEvalSupercriticalHead + VbFormat(m_.FroudeMax, kFroudeMask) + kEvalSupercriticalCount +
                        VbFormat(m_.SupercriticalCount, kCountMask) + ")",
                    false);
    }

    PagePrinter& pp_;
    Model& m_;
    int stages_;
    int slotMin_ = kSlotCentre;
    int s_ = 0;
    int width_ = 0;
    int nameRows_ = 1;   // lines of the longest name over a stage after the first
    int lineBytes_ = 2;  // a name line's room (half-width characters)
    int columns_ = 2;
    std::string mask_;
    float h_ = kLabelMm;
    int finalColumn_ = -1;
    float blockLeft_ = -1;      // the result lines' start where they stand under the final pond
    float finalPairRight_ = 0;  // right end of the final pond's infiltration pair above its facility
    int lines_ = 3;
    float nextLineY_ = 0;  // where a line after the result lines would stand
};

}  // namespace

std::string EvaluationFlowMask(double total, const std::string& flowFormat)
{
    if (total == 0) return flowFormat;
    const std::string t = NumText(total);
    const auto dot = t.find('.');
    int n = dot == std::string::npos ? -2 : static_cast<int>(dot) + 1 - 2;
    if (n < 0) n += 2;
    // the decimals the report's tables print flows with
    const auto point = flowFormat.find('.');
    const std::string decimals = point == std::string::npos ? std::string(".0000") : flowFormat.substr(point);
    return std::string(static_cast<std::size_t>(n), '#') + "0" + decimals;
}

int EvaluationResultLines(const Model& m)
{
    const ResultPond r = ResultPondOf(m);
    const bool outlets = LateralWithOutlets(m);
    return (ResultBlockNamed(m) ? 1 : 0) + (m.PondInflowSeries.ubound(3) >= m.PeakInflowStep.get(r.st, r.p) ? 1 : 0) + 3 +
           (outlets ? 1 : 0) + (outlets && !m.LatCrestOverMark.empty() ? 1 : 0) +
           (m.HvInputMode.get(r.st, r.p) == kHvLevelArea ? 1 : 0);
}

void PrintEvaluationValues(PagePrinter& pp) { Values(pp).print(0, kEvalStageRows); }

void PrintEvaluationStageValues(PagePrinter& pp, int firstStage, int lastStage) { Values(pp).print(firstStage, lastStage); }

}  // namespace kelvo::report
