// The basin blocks of teikeisan: the cylindrical basin (two empirical formulas of D and R, side and
// bottom minus bottom for the sides) and the rectangular basin (square formulas when R3(L) = R3(W)
// at position 1, the rectangular formula with α and β otherwise).
#include <string>

#include "tools/unitinfil/teikeisan.h"
#include "tools/unitinfil/unitinfiltexts.h"

namespace kelvo {

namespace {

constexpr const char* kMask = "#0.000";
std::string N(float v) { return TaniNum(v, kMask); }
std::string N(double v) { return TaniNum(v, kMask); }

// The bottom and side β of the basins, h > 0 and D > 0 assumed.
// bottom: (D + h) / D
double BottomBeta(double d, double h, std::string& text)
{
    const double b = TaniR3((d + h) / d);
    text = kTaniBetaHead + "{(" + N(static_cast<float>(d)) + "+" + N(static_cast<float>(h)) + ")/" +
           N(static_cast<float>(d)) + "}=" + N(b);
    return b;
}
// sides: (D + 2h) / D
double SideBeta(double d, double h, std::string& text)
{
    const double b = TaniR3((d + 2 * h) / d);
    text = kTaniBetaHead + "{(" + N(static_cast<float>(d)) + "+2×" + N(static_cast<float>(h)) + ")/" +
           N(static_cast<float>(d)) + "}=" + N(b);
    return b;
}

// β of sides and bottom of a round or square basin of width (diameter) W:
// {2D·(D + 2h) + W·(D + h)} / {D·(2D + W)}, tested with (2D + W)·D > 0 in single precision.
bool SidesBottomBeta(float d, float w, float h, double& beta, std::string& text)
{
    if (!((2 * d + w) * d > 0)) return false;
    const double dd = d, dw = w, dh = h;
    beta = TaniR3((2 * dd * (dd + 2 * dh) + dw * (dd + dh)) / (dd * (2 * dd + dw)));
    text = kTaniBetaHead + "{2×" + N(d) + "×(" + N(d) + "+2×" + N(h) + ")+" + N(w) + "×(" + N(d) + "+" + N(h) +
           ")}@ /{" + N(d) + "×(2×" + N(d) + "+" + N(w) + ")}=" + N(beta);
    return true;
}

// ---- cylindrical basin ----

// base1 (sides and bottom) and its text; the first coefficient set for 0 <= R <= 1.
double CylinderSidesBottom(float r, float d, std::string& text)
{
    const double R = r, D = d;
    if (r >= 0 && r <= 1) {
        text = "{(0.475×" + N(r) + "+0.945)×" + N(d) + "×" + N(d) + "+(6.07×" + N(r) + "+1.01)×" + N(d) + "+2.57×" +
               N(r) + "-0.188}×β";
        return (0.475 * R + 0.945) * D * D + (6.07 * R + 1.01) * D + 2.57 * R - 0.188;
    }
    text = "{(6.244×" + N(r) + "+2.853)×" + N(d) + "+0.93×" + N(r) + "×" + N(r) + "+1.606×" + N(r) + "-0.773}×β";
    return (6.244 * R + 2.853) * D + 0.93 * R * R + 1.606 * R - 0.773;
}

// base2 (bottom) and its text.
double CylinderBottom(float r, float d, std::string& text)
{
    const double R = r, D = d;
    if (r >= 0 && r <= 1) {
        text = "{(1.497×" + N(r) + "-0.1)×" + N(d) + "+1.13×" + N(r) + "×" + N(r) + "+0.638×" + N(r) + "-0.011}×β";
        return (1.497 * R - 0.1) * D + 1.13 * R * R + 0.638 * R - 0.011;
    }
    text = "{(2.556×" + N(r) + "-2.052)×" + N(d) + "+0.924×" + N(r) + "×" + N(r) + "+0.993×" + N(r) + "-0.087}×β";
    return (2.556 * R - 2.052) * D + 0.924 * R * R + 0.993 * R - 0.087;
}

// ---- square basin ----

// The width row: 1 for 0 <= W <= 1, then 2 for 1 <= W <= 10, else 3 (also negatives).
int SquareRow(float w)
{
    if (w >= 0 && w <= 1) return 1;
    if (w >= 1 && w <= 10) return 2;
    return 3;
}

double SquareSidesBottom(float w, float d, std::string& text)
{
    const double W = w, D = d;
    const std::string tW = N(w), tD = N(d);
    switch (SquareRow(w)) {
    case 1:
        text = "{(0.12×" + tW + "+0.985)×" + tD + "×" + tD + "+(7.837×" + tW + "+0.82)×" + tD + "+2.858×" + tW +
               "-0.283}×β";
        return (0.12 * W + 0.985) * D * D + (7.837 * W + 0.82) * D + 2.858 * W - 0.283;
    case 2:
        text = "{(-0.453×" + tW + "×" + tW + "+8.289×" + tW + "+0.753)×" + tD + "+1.458×" + tW + "×" + tW + "+1.27×" +
               tW + "+0.362}×β";
        return (-0.453 * W * W + 8.289 * W + 0.753) * D + 1.458 * W * W + 1.27 * W + 0.362;
    default:
        text = "{(0.747×" + tW + "+21.355)×" + tD + "+1.263×" + tW + "×" + tW + "+4.295×" + tW + "-7.649}×β";
        return (0.747 * W + 21.355) * D + 1.263 * W * W + 4.295 * W - 7.649;
    }
}

double SquareBottom(float w, float d, std::string& text)
{
    const double W = w, D = d;
    const std::string tW = N(w), tD = N(d);
    switch (SquareRow(w)) {
    case 1:
        text = "{(1.676×" + tW + "-0.137)×" + tD + "+1.496×" + tW + "×" + tW + "+0.671×" + tW + "-0.015}×β";
        return (1.676 * W - 0.137) * D + 1.496 * W * W + 0.671 * W - 0.015;
    case 2:
        text = "{(-0.204×" + tW + "×" + tW + "+3.166×" + tW + "-1.936)×" + tD + "+1.345×" + tW + "×" + tW + "+0.736×" +
               tW + "+0.251}×β";
        return (-0.204 * W * W + 3.166 * W - 1.936) * D + 1.345 * W * W + 0.736 * W + 0.251;
    default:
        text = "{(1.265×" + tW + "-15.67)×" + tD + "+1.259×" + tW + "×" + tW + "+2.336×" + tW + "-8.13}×β";
        return (1.265 * W - 15.67) * D + 1.259 * W * W + 2.336 * W - 8.13;
    }
}

// Positions 1 and 2 of the round and square basins: Kf = R3(base × β), multiplied in double and
// rounded once. `sidesBottom` picks the β formula.
void RoundedBase(UsuiTaniTool& t, int k, int p, double base, const std::string& text, bool sidesBottom)
{
    const float d = t.TaniD(k, p), w = t.TaniW(k, p), h = t.TaniH(k, p);
    double beta = 1;
    if (!(h > 0)) {
        t.TaniBetaText(k, p) = kTaniBetaOne;
    } else if (sidesBottom) {
        std::string bt;
        if (SidesBottomBeta(d, w, h, beta, bt)) t.TaniBetaText(k, p) = bt;
    } else if (d > 0) {
        beta = BottomBeta(d, h, t.TaniBetaText(k, p));
    }
    const float kf = static_cast<float>(TaniR3(base * beta));
    t.TaniKf(k, p) = kf;
    t.TaniKfText(k, p) = " Kf=" + text + "=" + N(kf);
}

// Position 3 of the round and square basins: (base1 − base2) stored as a single, × its own side β
// as a single, then R3.
void SideDifference(UsuiTaniTool& t, int k, double base1, double base2, const std::string& text1,
                    const std::string& text2)
{
    constexpr int p = kTaniSides;
    const float d = t.TaniD(k, p), h = t.TaniH(k, p);
    float kf = static_cast<float>(base1 - base2);
    if (!(h > 0)) {
        t.TaniBetaText(k, p) = kTaniBetaOne;
    } else if (d > 0) {
        const double beta = SideBeta(d, h, t.TaniBetaText(k, p));
        kf = static_cast<float>(kf * beta);
    }
    kf = static_cast<float>(TaniR3(kf));
    t.TaniKf(k, p) = kf;
    t.TaniKfText(k, p) = " Kf=" + text1 + "@" + "  - " + text2 + "=" + N(kf);
}

// ---- rectangular basin ----

void RectangleBlock(UsuiTaniTool& t)
{
    constexpr int k = kTaniRectangle;
    // Position 1: base1 = (3.297 L + 1.971 W + 4.663) D + (1.401 W + 0.684) L + 1.214 W − 0.834.
    const float l1 = t.TaniL(k, 1), w1 = t.TaniW(k, 1), d1 = t.TaniD(k, 1), h1 = t.TaniH(k, 1);
    const double L1 = l1, W1 = w1, D1 = d1;
    const double base1 = (3.297 * L1 + 1.971 * W1 + 4.663) * D1 + (1.401 * W1 + 0.684) * L1 + 1.214 * W1 - 0.834;
    const std::string text1 = " Kf={(3.297×" + N(l1) + "+1.971×" + N(w1) + "+4.663)×" + N(d1) + "+(1.401×" +
                              N(w1) + "+0.684)×" + N(l1) + "+1.214×" + N(w1) + "@ -0.834}×α×β";
    {
        float kf = static_cast<float>(base1);
        t.TaniKfText(k, 1) = text1;
        t.TaniAlphaText(k, 1) = kTaniAlphaOne;
        const float s = d1 * w1 + d1 * l1 + w1 * l1;
        if (!(h1 > 0)) {
            t.TaniBetaText(k, 1) = kTaniBetaOne;
        } else if (s * d1 > 0) {
            // β = {(2h + D)(D·W + D·L) + (D + h)·W·L} / (S·D)
            const double H1 = h1;
            const double S = D1 * W1 + D1 * L1 + W1 * L1;
            const double beta = TaniR3(((2 * H1 + D1) * (D1 * W1 + D1 * L1) + (D1 + H1) * W1 * L1) / (S * D1));
            kf = static_cast<float>(kf * beta);
            t.TaniBetaText(k, 1) = kTaniBetaHead + "{(" + N(d1) + "+" + "2×" + N(h1) + ")×(" + N(d1) + "×" + N(w1) +
                                   "+" + N(d1) + "×" + N(l1) + ")+(" + N(d1) + "+" + N(h1) + ")×" + N(w1) + "×" +
                                   N(l1) + "}@ /{" + N(d1) + "×(" + N(d1) + "×" + N(w1) + "+" + N(d1) + "×" + N(l1) +
                                   "+" + N(w1) + "×" + N(l1) + ")}=" + N(beta);
        }
        kf = static_cast<float>(TaniR3(kf));
        t.TaniKf(k, 1) = kf;
        t.TaniKfText(k, 1) += "=" + N(kf);
    }
    // Positions 2 (bottom, α = W·L/S) and 3 (sides, α = D·(W + L)/S), each on its own dimensions.
    for (int p = kTaniBottom; p <= kTaniSides; ++p) {
        const float l = t.TaniL(k, p), w = t.TaniW(k, p), d = t.TaniD(k, p), h = t.TaniH(k, p);
        const float s = d * w + d * l + w * l;
        float kf = 0;
        const bool computes = p == kTaniBottom ? (s > 0 && d > 0) : s > 0;
        if (computes) {
            const double L = l, W = w, D = d;
            const double S = D * W + D * L + W * L;
            const std::string tL = N(l), tW = N(w), tD = N(d);
            const std::string sum = "/(" + tD + "×" + tW + "+" + tD + "×" + tL + "+" + tW + "×" + tL + ")}=";
            double alpha = 0;
            std::string alphaText;
            if (p == kTaniBottom) {
                alpha = TaniR3(W * L / S);
                alphaText = "{" + tW + "×" + tL + sum;
            } else {
                alpha = TaniR3(D * (W + L) / S);
                alphaText = "{" + tD + "×(" + tW + "+" + tL + ")" + sum;
            }
            kf = static_cast<float>(base1 * alpha);
            t.TaniKfText(k, p) = text1;
            t.TaniAlphaText(k, p) = kTaniAlphaHead + alphaText + N(alpha);
            if (!(h > 0)) {
                t.TaniBetaText(k, p) = kTaniBetaOne;
            } else if (d > 0) {
                const double beta = p == kTaniBottom ? BottomBeta(d, h, t.TaniBetaText(k, p))
                                                     : SideBeta(d, h, t.TaniBetaText(k, p));
                kf = static_cast<float>(kf * beta);
            }
        }
        kf = static_cast<float>(TaniR3(kf));
        t.TaniKf(k, p) = kf;
        t.TaniKfText(k, p) += "=" + N(kf);
    }
}

void SquareBlock(UsuiTaniTool& t)
{
    constexpr int k = kTaniRectangle;
    std::string text1, text2;
    const double base1 = SquareSidesBottom(t.TaniW(k, 1), t.TaniD(k, 1), text1);
    RoundedBase(t, k, kTaniSidesBottom, base1, text1, true);
    const double base2 = SquareBottom(t.TaniW(k, 2), t.TaniD(k, 2), text2);
    RoundedBase(t, k, kTaniBottom, base2, text2, false);
    SideDifference(t, k, base1, base2, text1, text2);
}

}  // namespace

void TaniCylinderBlock(UsuiTaniTool& t)
{
    constexpr int k = kTaniCylinder;
    std::string text1, text2;
    // The diameter R is kept in TaniW.
    const double base1 = CylinderSidesBottom(t.TaniW(k, 1), t.TaniD(k, 1), text1);
    RoundedBase(t, k, kTaniSidesBottom, base1, text1, true);
    const double base2 = CylinderBottom(t.TaniW(k, 2), t.TaniD(k, 2), text2);
    RoundedBase(t, k, kTaniBottom, base2, text2, false);
    SideDifference(t, k, base1, base2, text1, text2);
}

bool TaniIsSquare(const UsuiTaniTool& t)
{
    return TaniR3(t.TaniL(kTaniRectangle, 1)) == TaniR3(t.TaniW(kTaniRectangle, 1));
}

void TaniRectangleBlock(UsuiTaniTool& t)
{
    if (TaniIsSquare(t))
        SquareBlock(t);
    else
        RectangleBlock(t);
}

}  // namespace kelvo
