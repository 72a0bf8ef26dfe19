// The two-tank pond's figures (see inflowtankpage.h).
#include "report/pages/outlet/inflowtankpage.h"

#include <string>

#include "core/model/model.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr float kThickPenMm = 0.5f;   // walls and structures
constexpr float kCaptionMm = 4.0f;    // title and section letters, whatever the text height
constexpr int kAngleHorizontal = 0;
constexpr int kAngleVertical = 1;
constexpr int kPumpGreen = 10;        // palette colour of the pump
// The arrow into the tank's orifice stands half a unit above the orifice's caption, clear of it.
constexpr float kOrificeArrowB = 11.5f;

// Points (a, b) of the figure stand for (x + a u, y + b u).
class Figure {
public:
    Figure(PagePrinter& pp, float x, float y, float u, float h) : pp_(pp), m_(pp.model()), x_(x), y_(y), u_(u), h_(h) {}

    void moveOrigin(float da, float db)
    {
        x_ += da * u_;
        y_ += db * u_;
    }
    float X(float a) const { return x_ + a * u_; }
    float Y(float b) const { return y_ + b * u_; }

    void thick(float a1, float b1, float a2, float b2) { line(a1, b1, a2, b2, kThickPenMm); }
    void thin(float a1, float b1, float a2, float b2) { line(a1, b1, a2, b2, m_.ThinLineWidth); }
    void box(float a1, float b1, float a2, float b2)
    {
        pp_.prnBox({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .width = kThickPenMm});
    }
    void filled(float a1, float b1, float a2, float b2, int colour)
    {
        pp_.prnFilledBox({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .colour = colour});
    }
    void text(float a, float b, const std::string& s, float height = 0)
    {
        m_.PrintText = s;
        pp_.prnText({.x = X(a), .y = Y(b), .text = m_.PrintText, .height = height > 0 ? height : h_});
    }
    void waterMark(float a, float b) { pp_.prnWaterLevelMark(X(a), Y(b), " "); }

private:
    void line(float a1, float b1, float a2, float b2, float width)
    {
        pp_.prnLine({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .width = width});
    }

    PagePrinter& pp_;
    Model& m_;
    float x_, y_, u_, h_;
};

void ReferenceFigure(PagePrinter& pp, int pageKind, float u, float x, float y, float h)
{
    Model& m = pp.model();
    Figure f(pp, x, y, u, h);
    f.moveOrigin(-4.5f, 1.0f);
    f.text(9, 0, "２槽式洪水調節池参考図  (平面図)                  (a-a'断面図)", kCaptionMm);

    // plan
    f.thin(6.5f, 10, 7.7f, 10);
    f.text(5.7f, 10.5f, "a", kCaptionMm);
    f.thin(30.5f, 10, 31.7f, 10);
    f.text(32, 10.5f, "a'", kCaptionMm);
    f.thick(9, 1, 9, 6);
    f.thick(14, 1, 14, 6);
    f.box(8, 6, 15, 13);
    f.box(10.5f, 12.8f, 12.5f, 13);
    f.thick(10, 13, 10, 18);
    f.thick(13, 13, 13, 18);
    f.box(15, 3, 30, 16);
    f.box(14.8f, 8.5f, 15, 10.5f);
    f.text(10.5f, 3, "水路");
    f.text(10.5f, 16, "水路");
    f.text(9, 10, "流入槽");
    f.text(20, 10, "調節池");
    f.text(11, 4, "↓");
    f.text(11, kOrificeArrowB, "↓");
    f.text(10, 12.8f, "ｵﾘﾌｨｽ");
    f.text(11, 17, "↓");
    for (int b = 8; b <= 12; ++b) f.text(13, static_cast<float>(b), "→");  // the overflow into the pond
    m.PrintTextAngleMode = kAngleVertical;
    f.text(16, 8, "ﾌﾗｯﾌﾟｹﾞｰﾄ");
    m.PrintTextAngleMode = kAngleHorizontal;
    f.text(16, 10, "←");

    // section a-a'
    f.moveOrigin(25.5f, -2.0f);
    f.thick(8, 6, 8, 16);
    f.thick(8, 16, 15, 16);
    f.thick(15, 14, 15, 9);
    f.thick(15, 16, 29.5f, 16);
    f.thick(29.5f, 16, 29.5f, 6);
    f.thin(8, 11, 15, 11);
    f.waterMark(10.5f, 11);
    f.thin(15, 10, 29.5f, 10);
    f.waterMark(21, 10);
    f.box(10.5f, 14, 12.5f, 16);
    f.text(10, 6, "流入槽");
    f.text(14, 8.5f, "越流堰");
    f.text(20, 6, "調節池");
    f.text(11, 15, "ｵﾘﾌ");
    f.text(11, 16, "ｨｽ");
    if (pageKind == kTankPageFlapGate) {
        f.thick(13.5f, 15, 15, 14);  // the flap plate hanging from the top of the opening
        f.text(15.5f, 16, "ﾌﾗｯﾌﾟｹﾞｰﾄ(ｵﾘﾌｨｽ)");
    } else {
        f.thick(15, 14, 15, 16.2f);  // the wall closed below the weir
        f.filled(16, 15, 18, 16, kPumpGreen);
        f.filled(16.5f, 15, 17.5f, 9, kPumpGreen);
        f.text(18, 16, "ポンプ");
    }
}

}  // namespace

void PrintInflowTankPage(PagePrinter& pp, int figureKind, int pageKind, int /*tankShape*/, int /*gateShape*/,
                         float unitMm, float x, float y, float heightMm, int /*facility*/, int /*sectionCase*/)
{
    if (figureKind == kTankFigureReference) ReferenceFigure(pp, pageKind, unitMm, x, y, heightMm);
}

}  // namespace kelvo::report
