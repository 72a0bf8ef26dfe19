// The side weir's longitudinal section and plan (see weirfigures.h).
#include "report/pages/lateral/weirfigures.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr float kTitleMm = 3.0f;
constexpr float kTextMm = 2.0f;
constexpr float kWeirLeft = 20, kWeirRight = 59, kChannelEnd = 79;  // mm from x0
constexpr float kNotchDepth = 14, kBedDepth = 26;                     // mm below y0
constexpr float kSectionPitch = 6.5f;
constexpr int kSectionLines = 7;
constexpr int kArrows = 12;
constexpr int kFigureLines = 19;
constexpr int kGapFixed = 20, kGapFree = 27;  // label gap G by StartSectionMode 1 / 2

}  // namespace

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
    pp.prnWaterLevelMark(x0 + 55, y0 + 5,
                         "HWL(m)=" + VbFormat(m.StartSectionHWL.get(st, p), "##0.000") + "(計算開始河道HWL)");
    pp.prnDimensionLine({.mode = 1, .x1 = x0 + kWeirLeft, .y1 = y0 - 3, .x2 = x0 + kWeirRight, .y2 = y0 - 3,
                         .label = "堰幅L(m)=" + VbFormat(m.WeirWidth.get(st, p), "##0.000"), .labelSide = 2,
                         .labelEnd = 1, .labelHeight = kTextMm});
    std::string slope = "堰縦断勾配";
    const float r = m.WeirSlope.get(st, p);
    if (m.WeirSlopeMode.get(st, p) == 2) slope += r != 0 ? "1/is=1/" + VbFormat(r, "####0.0") : "=なし";
    else slope += "=河道勾配";
    text(22, 13, slope);
    line(kWeirRight, kNotchDepth, 66, kNotchDepth, thin);
    text(67, kNotchDepth, "堰敷高Hc(m)=" + VbFormat(m.WeirCrest.get(st, p), "##0.000"));
    text(1, 24, "→→流れ");
    line(kWeirRight, kBedDepth, 67, 20, thin);
    line(kWeirRight, 40, 67, 20, thin);
    text(68, 21, "計算開始断面:河床高=" + VbFormat(m.StartTableLevel.get(st, p, 1, 1), "##0.000") + "(m)");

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
    text(37, 69, "遊水池");
    text(37, 63, "越流堰");
    const bool fixed = RoundHalfEven(m.WidthChangeRule.get(st, p, 1)) == 1;
    text(62, 63, "●計算断面位置の選択（注意）");
    text(62, 66, fixed ? "No1=越流堰下流端に固定" : "No1=越流堰下流端か､その下流点");
    text(62, 69, "Non=越流堰上流端に固定");
    const int g = fixed ? kGapFixed : kGapFree;
    text(17, 45, "Non" + Blanks(g + 5) + "No3    No2    No1" + Blanks(g) + "計算断面");
    text(17, 49, "Lrn" + Blanks(g + 5) + "Lr3    Lr2    Lr1" + Blanks(g) + "累加距離");
    text(15, 53, "irn" + Blanks(g + 5) + "ir3    ir2    ir1" + Blanks(g) + "  河床勾配");
    text(17, 57, "Sn" + Blanks(g + 6) + " S3     S2     S1" + Blanks(g) + "粗度係数");
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + kFigureLines);
}

}  // namespace kelvo::report
