// The side-weir screen's figures (see sideweirsketches.h).
#include "report/figures/sideweirsketches.h"

#include <array>
#include <string>
#include <utility>

namespace kelvo::report {

namespace {

constexpr const char* kFigureFont = "ＭＳ ゴシック";
constexpr double kFigurePoints = 8;
constexpr double kTitlePoints = 9;
constexpr double kPen = 15;       // one pixel, twips
constexpr double kThickPen = 30;  // two pixels
constexpr int kBlack = 0, kBlue = 9, kRed = 12, kGreen = 2, kGrey = 8;

void Font(DrawSurface& s, double points, bool bold = false)
{
    s.setFontName(kFigureFont);
    s.setFontSize(points);
    s.setFontBold(bold);
    s.setTextColor(PaletteColor(kBlack));
}

void Pen(DrawSurface& s, int colour, double width = kPen)
{
    s.setPenColor(PaletteColor(colour));
    s.setPenWidth(width);
    s.setBrushStyle(BrushStyle::Transparent);
}

// A text centred on x with its top at y.
void Centred(DrawSurface& s, double x, double y, const std::string& text)
{
    s.text(x - s.textWidth(text) / 2, y, text);
}

void Title(DrawSurface& s, double width, const std::string& title)
{
    Font(s, kTitlePoints, true);
    Centred(s, width / 2, 60, title);
    Font(s, kFigurePoints);
}

}  // namespace

void DrawSideWeirProfile(DrawSurface& s, double w, double h)
{
    Title(s, w, "横越流堰縦断面図");
    const double left = w * 0.08, right = w * 0.92;
    const double bedDown = h * 0.86, bedUp = h * 0.62;     // the bed rises upstream (to the right)
    const double crestDown = h * 0.58, crestUp = h * 0.40;
    const double weirLeft = w * 0.30, weirRight = w * 0.72;
    auto on = [&](double x, double yLeft, double yRight) { return yLeft + (yRight - yLeft) * (x - left) / (right - left); };
    // the bed
    Pen(s, kBlack, kThickPen);
    s.line(left, bedDown, right, bedUp);
    s.text(w * 0.12, on(w * 0.12, bedDown, bedUp) - 240, "河床");
    // the weir crest along its reach, with its two ends
    Pen(s, kBlue, kThickPen);
    s.line(weirLeft, on(weirLeft, crestDown, crestUp), weirRight, on(weirRight, crestDown, crestUp));
    Pen(s, kBlue);
    s.line(weirLeft, on(weirLeft, crestDown, crestUp), weirLeft, on(weirLeft, bedDown, bedUp));
    s.line(weirRight, on(weirRight, crestDown, crestUp), weirRight, on(weirRight, bedDown, bedUp));
    s.text(weirLeft, on(weirLeft, crestDown, crestUp) - 300, "堰縦断勾配1/is");
    // the flow, from upstream (right) to downstream
    s.text(w * 0.76, h * 0.30, "流れ←←");
}

void DrawSideWeirPlan(DrawSurface& s, double w, double h)
{
    Title(s, w, "横越流堰平面図");
    const double left = w * 0.05, right = w * 0.95;
    const double bankNear = h * 0.26, bankFar = h * 0.52;  // the channel between its two banks
    const double weirLeft = w * 0.32, weirRight = w * 0.80;
    // the channel and the pond behind the weir
    Pen(s, kBlack);
    s.line(left, bankNear, weirLeft, bankNear);
    s.line(weirRight, bankNear, right, bankNear);
    s.line(left, bankFar, right, bankFar);
    Pen(s, kBlue, kThickPen);
    s.line(weirLeft, bankNear, weirRight, bankNear);
    Pen(s, kGreen);
    s.rectangle(weirLeft, h * 0.10, weirRight, bankNear);
    Centred(s, (weirLeft + weirRight) / 2, h * 0.13, "遊水池");
    s.text(weirLeft + 60, bankNear + 30, "越流堰");
    s.text(w * 0.60, bankFar - 270, "流れ←←");
    // the calculation sections: the start section below the weir, No1 … Non
    const std::array<std::pair<double, const char*>, 4> sections = {
        {{w * 0.16, "No1"}, {weirLeft, "No2"}, {w * 0.56, "No3"}, {weirRight, "Non"}}};
    Pen(s, kGrey);
    for (const auto& [x, name] : sections) {
        s.line(x, bankNear, x, bankFar);
        Centred(s, x, bankFar + 30, name);
    }
    Centred(s, w * 0.16, bankNear - 270, "計算開始断面");
    // the weir's two ends
    Pen(s, kRed, kThickPen);
    for (const double x : {weirLeft, weirRight}) s.circle(x, bankNear, 60);
    // the small table of the sections
    const std::array<std::array<const char*, 6>, 4> table = {{
        {"計算断面", "No1", "No2", "No3", "…", "Non"},
        {"累加距離", "Lr1", "Lr2", "Lr3", "…", "Lrn"},
        {"河床勾配", "ir1", "ir2", "ir3", "…", "irn"},
        {"粗度係数", "S1", "S2", "S3", "…", "Sn"},
    }};
    const double top = h * 0.66, row = (h * 0.98 - top) / 4, head = w * 0.24, col = (w * 0.95 - left - head) / 5;
    Pen(s, kBlack);
    s.rectangle(left, top, w * 0.95, top + 4 * row);
    for (int r = 0; r < 4; ++r) {
        if (r > 0) s.line(left, top + r * row, w * 0.95, top + r * row);
        s.text(left + 45, top + r * row + (row - s.textHeight()) / 2, table[r][0]);
        for (int c = 1; c < 6; ++c)
            Centred(s, left + head + (c - 0.5) * col, top + r * row + (row - s.textHeight()) / 2, table[r][c]);
    }
    s.line(left + head, top, left + head, top + 4 * row);
}

void DrawSideWeirSection(DrawSurface& s, double w, double h)
{
    Title(s, w, "横越流堰横断面図");
    const double ground = h * 0.86, crest = h * 0.46;
    const double crestLeft = w * 0.42, crestRight = w * 0.58, footLeft = w * 0.30, footRight = w * 0.72;
    // the weir body
    Pen(s, kBlack, kThickPen);
    s.line(w * 0.04, ground, footLeft, ground);
    s.line(footRight, ground, w * 0.96, ground);
    const std::array<std::pair<double, double>, 4> body = {
        {{footLeft, ground}, {crestLeft, crest}, {crestRight, crest}, {footRight, ground}}};
    s.polyline(body);
    Centred(s, w / 2, h * 0.70, "台形堰");
    Centred(s, w / 2, crest - 480, "LL(m)");
    // the water on either side: the river higher than the pond
    const double river = h * 0.30, pond = h * 0.38;
    Pen(s, kBlue);
    s.line(w * 0.04, river, crestLeft, river);
    s.line(crestRight, pond, w * 0.96, pond);
    s.text(w * 0.05, river - 270, "河川側");
    s.text(w * 0.80, pond - 270, "遊水池側");
    // the heads over the crest and the weir's height
    Pen(s, kGrey);
    s.line(w * 0.20, river, w * 0.20, crest);
    s.line(w * 0.86, pond, w * 0.86, crest);
    s.line(w * 0.20, crest, crestLeft, crest);
    s.line(crestRight, crest, w * 0.86, crest);
    s.text(w * 0.21, (river + crest) / 2 - 90, "h1");
    s.text(w * 0.87, (pond + crest) / 2 - 90, "h2");
    s.line(w * 0.92, crest, w * 0.92, ground);
    s.text(w * 0.93, (crest + ground) / 2 - 90, "w");
    // the face slopes: m1/n1 upstream (river side), m2/n2 downstream (pond side)
    s.text(footLeft - 60, (crest + ground) / 2 - 90, "m1");
    s.text(footLeft + 180, ground - 270, "n1");
    s.text(footRight - 60, (crest + ground) / 2 - 90, "m2");
    s.text(footRight - 420, ground - 270, "n2");
}

}  // namespace kelvo::report
