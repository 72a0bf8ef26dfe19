// The side weir's longitudinal section and plan (see weirfigures.h).
#include "report/pages/lateral/weirfigures.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/cp932.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// The figures keep their size; their texts are at the report's least label size (3 mm, three
// quarters of the body text), each set in the room the drawing leaves it.
constexpr float kTitleMm = 3.0f;
constexpr float kTextMm = 3.0f;
constexpr float kLabelGapMm = 0.6f;  // a label stands this far off the line it names
constexpr float kWeirLeft = 20, kWeirRight = 59, kChannelEnd = 79;  // mm from x0
constexpr float kNotchDepth = 14, kBedDepth = 26;                     // mm below y0
constexpr float kSectionPitch = 6.5f;
constexpr int kSectionLines = 7;
constexpr int kArrows = 12;
constexpr int kFigureLines = 19;
constexpr float kNoteRowMm = 3.5f;    // the rows of the note right of the plan
constexpr float kNamesDx = 70;        // the names of the plan's label rows

}  // namespace

std::string WeirSlopeRatio(float ratio) { return ratio != 0 ? "1/" + VbFormat(ratio, "####0.0") : "なし"; }

void DrawLateralWeirFigures(PagePrinter& pp, float x0, float y0)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    const float outline = 2 * m.ThinLineWidth, thin = m.ThinLineWidth;
    const auto line = [&](float xa, float ya, float xb, float yb, float width) {
        pp.prnLine({.x1 = x0 + xa, .y1 = y0 + ya, .x2 = x0 + xb, .y2 = y0 + yb, .width = width});
    };
    const auto text = [&](float dx, float dy, const std::string& t, float height = kTextMm) {
        m.PrintText = t;
        pp.prnText({.x = x0 + dx, .y = y0 + dy, .text = m.PrintText, .height = height});
    };
    const auto width = [](const std::string& t) { return static_cast<float>(AnsiLenB(t)) * kTextMm / 2; };

    // --- longitudinal section
    line(0, 0, kWeirLeft, 0, outline);
    line(kWeirLeft, 0, kWeirLeft, kNotchDepth, outline);
    line(kWeirLeft, kNotchDepth, kWeirRight, kNotchDepth, outline);
    line(kWeirRight, kNotchDepth, kWeirRight, 0, outline);
    line(kWeirRight, 0, kChannelEnd, 0, outline);
    line(0, kBedDepth, kChannelEnd, kBedDepth, outline);
    line(kWeirLeft, 5, kWeirRight, 5, thin);
    for (int k = 0; k < kSectionLines; ++k)
        line(kWeirLeft + kSectionPitch * static_cast<float>(k), 15, kWeirLeft + kSectionPitch * static_cast<float>(k),
             kBedDepth, thin);
    text(25, -10, "横越流堰縦断面図", kTitleMm);
    pp.prnGroundMark(x0 + 76, y0 + kBedDepth);
    // the level mark, its text right of the mark under the level line
    pp.prnWaterLevelMark(x0 + 55, y0 + 5, " ");
    text(55 + 20 * m.PrintScaleX * m.MmPerTwip, 5 + kLabelGapMm + kTextMm,
         "HWL(m)=" + VbFormat(m.StartSectionHWL.get(st, p), "##0.000") + "(計算開始河道HWL)");
    // the weir's width over the notch, its text centred under the dimension line
    pp.prnDimensionLine({.mode = 1, .x1 = x0 + kWeirLeft, .y1 = y0 - 3, .x2 = x0 + kWeirRight, .y2 = y0 - 3});
    const std::string weirWidth = "堰幅L(m)=" + VbFormat(m.WeirWidth.get(st, p), "##0.000");
    text((kWeirLeft + kWeirRight) / 2 - width(weirWidth) / 2, -3 + kLabelGapMm + kTextMm, weirWidth);
    std::string slope = "堰縦断勾配";
    const float r = m.WeirSlope.get(st, p);
    if (m.WeirSlopeMode.get(st, p) == 2) slope += r != 0 ? "1/is=" + WeirSlopeRatio(r) : "=" + WeirSlopeRatio(r);
    else slope += "=河道勾配";
    text(22, 13, slope);
    line(kWeirRight, kNotchDepth, 66, kNotchDepth, thin);
    text(67, kNotchDepth, "堰敷高Hc(m)=" + VbFormat(m.WeirCrest.get(st, p), "##0.000"));
    text(1, 24, "→→流れ");
    line(kWeirRight, kBedDepth, 67, 20, thin);
    line(kWeirRight, 40, 67, 20, thin);
    // the starting section's bed, in two rows where the leaders meet
    text(68, 20.5f, "計算開始断面:");
    text(68, 20.5f + kNoteRowMm, "河床高=" + VbFormat(m.StartTableLevel.get(st, p, 1, 1), "##0.000") + "(m)");

    // --- plan
    line(0, 40, kChannelEnd, 40, outline);
    line(0, 60, kChannelEnd, 60, outline);
    line(kWeirLeft, 60, kWeirLeft, 70, outline);
    line(kWeirLeft, 70, kWeirRight, 70, outline);
    line(kWeirRight, 70, kWeirRight, 60, outline);
    for (int k = 0; k < kSectionLines; ++k)
        line(kWeirLeft + kSectionPitch * static_cast<float>(k), 40, kWeirLeft + kSectionPitch * static_cast<float>(k), 60,
             thin);
    for (int i = 1; i <= kArrows; ++i) {
        const float x = kWeirLeft + 3 * static_cast<float>(i);
        line(x, 63.8f, x, 66.5f, thin);
        line(x, 66.5f, x - 0.5f, 65.9f, thin);
        line(x, 66.5f, x + 0.5f, 65.9f, thin);
    }
    text(30, 36, "横越流堰平面図", kTitleMm);
    text(1, 50, "→→流れ");
    // the pond's names between the plan's lines and over and under its arrows
    text(37, 60 + kLabelGapMm + kTextMm, "越流堰");
    text(37, 70 - 0.4f, "遊水池");
    const bool fixed = RoundHalfEven(m.WidthChangeRule.get(st, p, 1)) == 1;
    text(62, 63, "●計算断面位置の選択（注意）");
    text(62, 63 + kNoteRowMm, fixed ? "No1=越流堰下流端に固定" : "No1=越流堰下流端か､その下流点");
    text(62, 63 + 2 * kNoteRowMm, "Non=越流堰上流端に固定");
    // the label rows of the calculation sections: the upstream end's left of the first section
    // line, the third and second centred between the lines, the first right of the last line (a
    // section further right when the first section may lie downstream of the weir's end), and the
    // row's name beyond the channel
    struct Row {
        float dy;
        const char *n, *third, *second, *first, *name;
    };
    const Row rows[] = {{45, "Non", "No3", "No2", "No1", "計算断面"},
                        {49, "Lrn", "Lr3", "Lr2", "Lr1", "累加距離"},
                        {53, "irn", "ir3", "ir2", "ir1", "河床勾配"},
                        {57, "Sn", "S3", "S2", "S1", "粗度係数"}};
    const float lastLine = kWeirLeft + kSectionPitch * static_cast<float>(kSectionLines - 1) + (fixed ? 0 : kSectionPitch);
    for (const Row& r : rows) {
        text(kWeirLeft - kLabelGapMm - width(r.n), r.dy, r.n);
        text(lastLine - kSectionPitch * 1.5f - width(r.third) / 2, r.dy, r.third);
        text(lastLine - kSectionPitch * 0.5f - width(r.second) / 2, r.dy, r.second);
        text(lastLine + kLabelGapMm, r.dy, r.first);
        text(kNamesDx + (fixed ? 0 : kSectionPitch), r.dy, r.name);
    }
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + kFigureLines);
}

}  // namespace kelvo::report
