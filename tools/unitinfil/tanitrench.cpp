// The infiltration trench block of teikeisan: Kf = (3.093·D + 1.34·W + 0.677)·α·β for the five
// positions. The base is position 1's; positions 2 to 5 scale it by their own α and β, and their
// Kf text shows position 1's numbers.
#include <string>

#include "tools/unitinfil/teikeisan.h"
#include "tools/unitinfil/unitinfiltexts.h"

namespace kelvo {

namespace {

constexpr const char* kMask = "#0.000";
std::string N(float v) { return TaniNum(v, kMask); }
std::string N(double v) { return TaniNum(v, kMask); }

// α of positions 2..5 with its text (after the α head, ending in "=" α). Guarded by D + W > 0.
double Alpha(int p, double d, double w, const std::string& tD, const std::string& tW, std::string& text)
{
    double a = 0;
    switch (p) {
    case kTaniBottom:  // W / (D + W)
        a = w / (d + w);
        text = "{" + tW + "/(" + tD + "+" + tW + ")}=";
        break;
    case kTaniSides:  // D / (D + W)
        a = d / (d + w);
        text = "{" + tD + "/(" + tD + "+" + tW + ")}=";
        break;
    case kTaniOneSideBottom:  // (D/2 + W) / (D + W)
        a = (d / 2 + w) / (d + w);
        text = "{(" + tD + "/2+" + tW + ")/(" + tD + "+" + tW + ")}=";
        break;
    default:  // one side: (D/2) / (D + W)
        a = (d / 2) / (d + w);
        text = "{" + tD + "/2/(" + tD + "+" + tW + ")}=";
        break;
    }
    a = TaniR3(a);
    text += N(a);
    return a;
}

// Whether the β of position p can be computed (h > 0 assumed); the products in single precision.
bool BetaTest(int p, float d, float w)
{
    if (p == kTaniSidesBottom) return (d + w) * d > 0;
    if (p == kTaniOneSideBottom) return (d / 2 + w) * d > 0;
    return d > 0;
}

// β of position p with its text (after the β head, ending in "=" β).
double Beta(int p, double d, double w, double h, const std::string& tD, const std::string& tW,
            const std::string& th, std::string& text)
{
    double b = 0;
    switch (p) {
    case kTaniSidesBottom:  // {D·(D + 2h) + W·(D + h)} / {D·(D + W)}
        b = (d * (d + 2 * h) + w * (d + h)) / (d * (d + w));
        text = "{" + tD + "×(" + tD + "+2×" + th + ")+" + tW + "×(" + tD + "+" + th + ")}@ /{" + tD + "×(" + tD +
               "+" + tW + ")}=";
        break;
    case kTaniBottom:  // (D + h) / D
        b = (d + h) / d;
        text = "{(" + tD + "+" + th + ")/" + tD + "}=";
        break;
    case kTaniOneSideBottom:  // {D·(D + 2h)/2 + W·(D + h)} / {D·(D/2 + W)}
        b = (d * (d + 2 * h) / 2 + w * (d + h)) / (d * (d / 2 + w));
        text = "{" + tD + "×(" + tD + "+2×" + th + ")/2+" + tW + "×(" + tD + "+" + th + ")}@ /{" + tD + "×(" + tD +
               "/2+" + tW + ")}=";
        break;
    default:  // sides, one side: (D + 2h) / D
        b = (d + 2 * h) / d;
        text = "{(" + tD + "+2×" + th + ")/" + tD + "}=";
        break;
    }
    b = TaniR3(b);
    text += N(b);
    return b;
}

}  // namespace

void TaniTrenchBlock(UsuiTaniTool& t)
{
    constexpr int k = kTaniTrench;
    // base1 = 3.093·D + 1.34·W + 0.677 of position 1, also when both are 0.
    const float d1 = t.TaniD(k, 1), w1 = t.TaniW(k, 1);
    const double base1 = 3.093 * d1 + 1.34 * w1 + 0.677;
    const std::string text1 = " Kf=(3.093×" + N(d1) + "+1.34×" + N(w1) + "+0.677)×α×β";

    for (int p = 1; p <= kTaniPositions; ++p) {
        const float d = t.TaniD(k, p), w = t.TaniW(k, p), h = t.TaniH(k, p);
        const std::string tD = N(d), tW = N(w), th = N(h);
        float kf = 0;
        bool computed = true;
        if (p == kTaniSidesBottom) {
            kf = static_cast<float>(base1);
            t.TaniKfText(k, p) = text1;
            t.TaniAlphaText(k, p) = kTaniAlphaOne;
        } else if (d + w > 0) {
            std::string alphaText;
            const double alpha = Alpha(p, d, w, tD, tW, alphaText);
            kf = static_cast<float>(base1 * alpha);
            t.TaniKfText(k, p) = text1;
            t.TaniAlphaText(k, p) = kTaniAlphaHead + alphaText;
        } else {
            computed = false;  // Kf 0, no α or β text
        }
        if (computed) {
            if (!(h > 0)) {
                t.TaniBetaText(k, p) = kTaniBetaOne;
            } else if (BetaTest(p, d, w)) {
                std::string betaText;
                const double beta = Beta(p, d, w, h, tD, tW, th, betaText);
                kf = static_cast<float>(kf * beta);
                t.TaniBetaText(k, p) = kTaniBetaHead + betaText;
            }
        }
        kf = static_cast<float>(TaniR3(kf));
        t.TaniKf(k, p) = kf;
        t.TaniKfText(k, p) += "=" + N(kf);
    }
}

}  // namespace kelvo
