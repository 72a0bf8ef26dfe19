// The layout of the runoff-control evaluation diagram (see evaluationlayout.h).
#include "report/pages/graphs/evaluationlayout.h"

#include <algorithm>
#include <cmath>

#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbmath.h"

namespace kelvo::report {

namespace {

constexpr float kRowConnectors = 8.0f;               // connector lengths d in a row pitch
// The labels stacked along a connector (the collector's pair, the trunk's pair, the next stage's name
// and flow) need connectors at least this long for labels of the least size: a size whose own
// connectors are shorter takes these where the rows still fit, the own ones where they do not.
constexpr int kLeastConnectorMm = 2;
constexpr float kJunctionConnectors = 3.5f;  // from the junction to the next stage's top, in d
// A label of the least height under a box, half a millimetre above the connector's end: its ink
// (from a fifth of its height down) clears the box.
constexpr int kUnderBoxConnectorMm = 3;
constexpr float kLabelGapMm = 1.0f;  // between a label and the next column's name or facility
constexpr float kLineMm = 5.0f;                      // a text line
constexpr int kMaxSlot = 10;

}  // namespace

std::pair<int, int> EvaluationUsedSlots(const Model& m, int slotMin, int slotMax)
{
    const int stages = std::clamp(m.stageBound(), 0, kEvalStageRows - 1);
    if (slotMin >= 1 && slotMax <= kMaxSlot && slotMin <= kEvalSlotCentre && kEvalSlotCentre <= slotMax) return {slotMin, slotMax};
    int lo = kEvalSlotCentre, hi = kEvalSlotCentre;
    for (int l = 1; l <= stages; ++l)
        for (int j = 1; j <= m.PondsPerStage.get(l); ++j) {
            const int t = m.PondSlot.get(l, j);
            if (t < 1 || t > kMaxSlot) continue;
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
    return {lo, hi};
}

int EvaluationNameLineBytes(int s, float columnPitch, float byteMm)
{
    const float room = std::max(static_cast<float>(s), std::floor(columnPitch) - 1);
    return std::max(2, static_cast<int>(room / byteMm));
}

int EvaluationNameRows(float nameMm, int s, float columnPitch, float byteMm)
{
    if (nameMm <= std::max(static_cast<float>(s), std::floor(columnPitch) - 1)) return 1;
    // the lines are wrapped a byte short of the room, and a line may end a byte shorter where a
    // full-width character does not fit
    const int bytes = static_cast<int>(std::ceil(nameMm / byteMm - 1e-3f));
    const int line = std::max(1, EvaluationNameLineBytes(s, columnPitch, byteMm) - 2);
    return std::clamp((bytes + line - 1) / line, 2, kEvalMaxNameRows);
}

float EvaluationNameRoom(const Model& m, int l, int j, int c, int slotMin, int columns, int s, float pitch, float x,
                         float leftMm, float rightMm)
{
    const float sf = static_cast<float>(s), own = std::max(sf, std::floor(pitch) - 1);
    if (j == 0) return std::max(own, x + sf - leftMm);
    if (c + 1 >= columns) return std::max(own, rightMm - x);
    for (int k = 1; k <= m.PondsPerStage.get(l); ++k) {
        const int slot = m.PondSlot.get(l, k);
        if (slot - slotMin + 1 != c + 1) continue;
        return l >= 2 && slot == kEvalSlotCentre ? std::max(own, pitch + sf / 2 - kLabelGapMm) : own;
    }
    return std::max(own, std::min(std::floor(2 * pitch) - 1, rightMm - x));
}

std::vector<std::string> EvaluationNameLines(const std::string& name, int bytes)
{
    std::vector<std::string> lines(1);
    int used = 0;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t n = 1;
        const auto lead = static_cast<unsigned char>(name[i]);
        if (lead >= 0xF0) n = 4;
        else if (lead >= 0xE0) n = 3;
        else if (lead >= 0xC0) n = 2;
        const std::string ch = name.substr(i, n);
        const int w = AnsiLenB(ch);
        if (used > 0 && used + w > bytes) {
            lines.emplace_back();
            used = 0;
        }
        lines.back() += ch;
        used += w;
        i += n;
    }
    return lines;
}

EvaluationNodeSize EvaluationNodeSizeFor(int columns, float stages, float widthMm, int linesPerPage, float nameMm,
                                         float valueMm, float heightMm, float byteMm, float laterNameMm)
{
    // first with the labels' connectors and pitch; then with their connectors and as much of their
    // pitch as the width gives (the columns spread over it): the largest size whose pitch still
    // leaves a flow label beside a facility's upper half clear of the next column's labels, else
    // the smallest that fits, the nodes giving the labels the most room; then with the sizes' own
    enum Pass { kLabelled, kSpread, kOwn };
    if (laterNameMm < 0) laterNameMm = nameMm;
    for (const Pass pass : {kLabelled, kSpread, kOwn}) {
        EvaluationNodeSize tight;
        bool tightFits = false;
        for (int s = kEvalLargestNode; s >= kEvalSmallestNode; --s) {
            const bool labelled = pass != kOwn;
            EvaluationNodeSize size;
            size.s = s;
            const float sf = static_cast<float>(s);
            const int own = static_cast<int>(RoundHalfEven((s - kEvalSmallestNode) / 2.0));
            size.d = labelled ? std::max(kLeastConnectorMm, own) : own;
            size.columnPitch = static_cast<float>(s + size.d);
            if (labelled) {
                // a flow label right of the centre line, or where an infiltration pair does not fit
                // in its facility (H wide, H / 2 high), right of the facility
                const float h = kEvalFacilityWidth * static_cast<float>(s);
                const bool inside = valueMm <= h && kEvaluationLeastLabelMm <= h / 4;
                const float beside = inside ? h / 2 : h;
                float pitch = std::max(nameMm + kLabelGapMm, kLabelGapMm + valueMm + beside + kLabelGapMm);
                if (pass == kSpread && columns > 0) pitch = std::min(pitch, std::floor(widthMm / static_cast<float>(columns) * 10) / 10);
                size.columnPitch = std::max(size.columnPitch, pitch);
                // names in k lines: the collector's pair, the next stage's k names and its flow 5d
                // apart, the junction's flow and the next stage's names and flow 3.5d apart
                size.nameRows = EvaluationNameRows(laterNameMm, s, size.columnPitch, byteMm);
                if (size.nameRows > 1) {
                    const float k = static_cast<float>(size.nameRows);
                    const auto least = [](float mm) { return static_cast<int>(std::ceil(mm - 1e-4f)); };
                    const int rowsD = std::max(least((k + 2) * kEvaluationLeastLabelMm / 5),
                                               least((k + 1) * kEvaluationLeastLabelMm / kJunctionConnectors));
                    if (rowsD > size.d) {
                        size.d = rowsD;
                        size.columnPitch = std::max(size.columnPitch, static_cast<float>(s + size.d));
                        size.nameRows = EvaluationNameRows(laterNameMm, s, size.columnPitch, byteMm);
                    }
                }
                // Where the columns are too narrow for an infiltration pair beside a mixed
                // facility's upper box, the pair's lower label goes under the box: the connector
                // between the facilities holds it.
                if (pass == kSpread && size.columnPitch < kLabelGapMm + valueMm + kEvalFacilityWidth * sf / 2 + kLabelGapMm / 2 &&
                    size.d < kUnderBoxConnectorMm) {
                    size.d = kUnderBoxConnectorMm;
                    size.columnPitch = std::max(size.columnPitch, static_cast<float>(s + size.d));
                }
                size.labelled = true;
            }
            size.rowPitch = sf * kEvalSqrt3 / 2 + kRowConnectors * static_cast<float>(size.d) + kEvalFacilityWidth * sf;
            size.fitting = static_cast<int>(Int(widthMm / size.columnPitch));
            // the final node down to its outflow labels: basin, connectors, facilities, two labels
            const float df = static_cast<float>(size.d);
            const float last = sf * kEvalSqrt3 / 2 + 2 * df + kEvalFacilityWidth * sf + kEvaluationOutflowBelowMm +
                               2 * kEvaluationLeastLabelMm;
            const bool foot = !labelled || heightMm <= 0 || (stages - 1) * size.rowPitch + last <= heightMm;
            if (static_cast<float>(linesPerPage) * kLineMm / size.rowPitch >= stages && size.fitting >= columns && foot) {
                const float beside = kLabelGapMm + valueMm + kEvalFacilityWidth * sf / 2 + kLabelGapMm / 2;
                if (pass != kSpread || size.columnPitch >= beside) return size;
                tight = size;
                tightFits = true;
            }
        }
        if (tightFits) return tight;
    }
    EvaluationNodeSize smallest;
    smallest.fitting = static_cast<int>(Int(widthMm / smallest.columnPitch));
    return smallest;
}

}  // namespace kelvo::report
