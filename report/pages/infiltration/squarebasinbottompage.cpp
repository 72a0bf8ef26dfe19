// The rectangular basin's bottom-infiltration page of the unit design tool (see
// squarebasinbottompage.h).
#include "report/pages/infiltration/squarebasinbottompage.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/pages/infiltration/alphabetatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kBottomPosition = 2;
constexpr float kLabelX = 10, kLabelY = 15;
constexpr int kFirstLine = 45;
constexpr int kTitleGapLines = 4;      // a case title stands this many lines under the line above it
// the filter layer's name stands right of its dots, at this many drawing units from origin x
constexpr float kFilterNameUnits = 5.5f;
constexpr float kHeadTextMm = 2.0f;    // the square block's β text, this far right of origin x (mm)
constexpr float kPileDot = 0.7f, kFilterDotMm = 0.1f;
constexpr int kSideBelow = 2, kEndLower = 1;
const std::string kBlanks18(18, ' '), kBlanks8(8, ' ');

void Sketch(InfilPage& k, float d, float w, float l)
{
    Model& m = k.m();
    const float thinPen = m.ThinLineWidth;
    k.thin(-5, -5, 30, -5);
    k.groundMark(-3, -5);
    k.groundMark(24, -5);
    k.box(0, 26, 25, 33, kInfilOutlineMm);
    k.box(0, 30, 25, 33, kInfilOutlineMm);
    for (float a : {3.0f, 4.0f, 21.0f, 22.0f}) k.outline(a, -5, a, 26);
    k.thin(4, 0, 21, 0);
    k.levelMark(12, 0, " ");
    k.dimV(28, 0, 30, "D=" + VbFormat(d, "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack);
    // the corner piles, row j of 3 - j stones 1.5 apart, rows upwards from the filter layer
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 3 - j; ++i) {
            const float di = 1.5f * static_cast<float>(i - 1), b = 29.25f - 1.5f * static_cast<float>(j - 1);
            k.circle(0.9f + di, b, kPileDot, thinPen);
            k.circle(24.1f - di, b, kPileDot, thinPen);
        }
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 5; ++j)
            k.circleMm(0.5f * static_cast<float>(i), 30 + 0.5f * static_cast<float>(j), kFilterDotMm, thinPen);
    m.PrintText = "フィルター層";
    k.pp().prnText({.x = k.X(kFilterNameUnits), .y = k.Y(33), .text = m.PrintText, .height = k.h()});
    // the plan
    k.box(35, 0, 60, 25, kInfilOutlineMm);
    k.circle(47.5f, 12.5f, 8, kInfilOutlineMm);
    k.dimV(63, 0, 25, "L=" + VbFormat(l, "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack);
    k.dimH(35, 30, 60, 30, "W=" + VbFormat(w, "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack);
}

}  // namespace

void PrintSquareBasinBottomPage(PagePrinter& pp, InfilPageArgs& a)
{
    if (a.mode == kInfilFacilityMode) return;
    InfilPage k(pp, a);
    Model& m = k.m();
    if (k.label()) k.labelForm(kLabelX * a.scale, kLabelY * a.scale);
    const float d = m.TaniD(kTaniRectBasin, kBottomPosition), w = m.TaniW(kTaniRectBasin, kBottomPosition),
                l = m.TaniL(kTaniRectBasin, kBottomPosition);
    Sketch(k, d, w, l);
    const int kind = a.item, pos = a.position;
    const bool label = k.label(), square = InfilSquareBasin(w, l);
    const std::string cw = VbFormat(m.TaniCw(kind, pos), "0.000"), cm = VbFormat(m.TaniCm(kind, pos), "0.000");
    const auto cwCm = [&](const std::string& lead) { return kBlanks18 + lead + (label ? "Cw×Cm" : cw + "×" + cm); };
    int n = kFirstLine;
    const auto at = [&](float a1, const std::string& t, float heightMm = 0) {
        k.unitText(a1, static_cast<float>(n), t, kInfilBlack, heightMm > 0 ? heightMm : k.lineHeight());
    };
    if (label || square) {
        at(1, "正方形ます(底面浸透の場合)", kInfilCaseTitleMm);
        n = 49, at(1, "単位設計浸透量Qo(m3/hr/個)");
        n = 51, at(0, "     W(m)≦1   Qo=ko×{(1.676×W-0.137)×D+1.496×W**2+0.671×W-0.015}");
        n = 53, at(0, cwCm("×"));
        n = 55, at(0, "  1＜W(m)≦10  Qo=ko×{(-0.204×W**2+3.166×W-1.936)");
        n = 57, at(0, cwCm("×D+1.345×W**2+0.736×W+0.251}×"));
        n = 59, at(0, "  10＜W(m)≦80 Qo=ko×{(1.265×W-15.670)×D+1.259×W**2+2.336×W");
        n = 61, at(0, cwCm("-8.13}×"));
        n = 63, at(0, "※付加水圧ありの場合は､求めたQoに");
        n = 65, at(0, "  次の補正係数βをかけて求める｡(h:付加水位(m))");
        n = k.atLines(k.correction(kCorrBasin, k.position(), 1, 0, 0, 0, kCorrSquare), a.x + kHeadTextMm, a.y, n,
                      k.lineHeight());
    }
    if (label || !square) {
        // the case title, 3 mm high at every scale, clears the square's last line at scale 1 too
        if (label) n += kTitleGapLines;
        else n = kFirstLine;
        at(1, "矩形ます(底面浸透の場合)", kInfilCaseTitleMm);
        n += 4, at(1, "単位設計浸透量Qo(m3/hr/個)");
        n += 2, at(2, "Qo=ko×{(3.297×L+1.971×W+4.663)×D+(1.401×W+0.684)×L+1.214");
        n += 2, at(1, kBlanks8 + "×W-0.834}×α×β×Cw×Cm");
        n += 2, at(2, "付加水圧なしの場合 α(浸透位置による補正係数),β=1");
        n = k.atLines(k.correction(kCorrBasin, k.position(), 1, 0, 0, 0, kCorrOblong), k.X(4), a.y, n, k.lineHeight());
        n += 2, at(2, "付加水圧ありの場合 β(付加水圧による補正係数),h:付加水位(m)");
        n = k.atLines(k.correction(kCorrBasin, k.position(), 3, 0, 0, 0, kCorrOblong), k.X(4), a.y, n, k.lineHeight());
        n += 2, at(4, "単位設計浸透量Qoの式にα,βの値を代入して求める｡");
    }
    // the arrows under the filter layer
    for (int i = 1; i <= 4; ++i) {
        const float x = 5 + 3.0f * static_cast<float>(i);
        k.arrow(x, 33.5f, x, 36, x - 1, 34, x + 1, 34);
    }
}

}  // namespace kelvo::report
