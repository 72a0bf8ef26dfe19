// The large storage-infiltration facility block of teikeisan: positions 1 and 2 from the width
// table (rows 5 to 50 m, K = (a·(L/W)^(−b)·D + c)·L, linear in W between the two rows enclosing W),
// position 3 the difference of their bases times its own β.
//
// A short side outside the table's 5 to 50 m gives no result (Kf 0, no β, a Kf text that says so):
// the table is never extrapolated. Position 3 has no result when position 1 or 2 computed nothing
// in the same run.
#include <array>
#include <cmath>
#include <string>

#include "tools/unitinfil/teikeisan.h"
#include "tools/unitinfil/unitinfiltexts.h"

namespace kelvo {

namespace {

constexpr const char* kMask = "#0.000";
constexpr const char* kRowMask = "###0.000";
std::string N(float v) { return TaniNum(v, kMask); }
std::string N(double v) { return TaniNum(v, kMask); }
std::string K(double v) { return TaniNum(v, kRowMask); }

// One row of the width table for one position: K = (a·r^(−b)·D + c)·L, and the three pieces of its
// text (the coefficients as the guideline prints them).
struct WidthRow {
    double width;  // short side of the row (m)
    double a, b, c;
    const char* piece1;
    const char* piece2;
    const char* piece3;
};
constexpr int kRows = 6;
using WidthTable = std::array<WidthRow, kRows>;

constexpr WidthTable kSidesBottomRows = {{
    {5, 8.83, 0.461, 7.03, " (短辺幅5mの場合){8.83×(", ")^^-0.461 ×", "+7.03}"},
    {10, 7.88, 0.446, 14, " (短辺幅10mの場合){7.88×(", ")^^-0.446 ×", "+14}"},
    {20, 7.06, 0.452, 27.06, " (短辺幅20mの場合){7.06×(", ")^^-0.452 ×", "+27.06}"},
    {30, 6.43, 0.444, 39.75, " (短辺幅30mの場合){6.43×(", ")^^-0.444 ×", "+39.75}"},
    {40, 5.97, 0.44, 52.25, " (短辺幅40mの場合){5.97×(", ")^^-0.440 ×", "+52.25}"},
    {50, 5.62, 0.442, 64.68, " (短辺幅50mの場合){5.62×(", ")^^-0.442 ×", "+64.68}"},
}};
constexpr WidthTable kBottomRows = {{
    {5, 1.94, 0.328, 7.57, " (短辺幅5mの場合){1.94×(", ")^^-0.328 ×", "+7.57}"},
    {10, 2.29, 0.397, 13.84, " (短辺幅10mの場合){2.29×(", ")^^-0.397 ×", "+13.84}"},
    {20, 2.37, 0.488, 26.36, " (短辺幅20mの場合){2.37×(", ")^^-0.488 ×", "+26.36}"},
    {30, 2.17, 0.518, 38.79, " (短辺幅30mの場合){2.17×(", ")^^-0.518 ×", "+38.79}"},
    {40, 1.96, 0.554, 51.16, " (短辺幅40mの場合){1.96×(", ")^^-0.554 ×", "+51.16}"},
    {50, 1.76, 0.609, 63.5, " (短辺幅50mの場合){1.76×(", ")^^-0.609 ×", "+63.5}"},
}};
// The interval pieces of the Kf expression, interval [row i, row i + 1].
constexpr std::array<const char*, kRows - 1> kIntervalPieces = {"-5)/5+", "-10)/10+", "-20)/10+", "-30)/10+",
                                                               "-40)/10+"};

// What position 1 or 2 leaves for position 3.
struct WidthBase {
    bool computed = false;
    double base = 0;       // the value before β
    std::string expression;  // the Kf expression, ending "×β"
};

// β of position p with its text (after the β head); false where h > 0 but the test fails.
bool Beta(int p, float d, float w, float l, float h, double& beta, std::string& text)
{
    const std::string tD = N(d), tW = N(w), tL = N(l), th = N(h);
    const double D = d, W = w, L = l, H = h;
    switch (p) {
    case kTaniSidesBottom: {
        if (!(d * (d * w + d * l + w * l) > 0)) return false;
        // ((D + 2h)(D·W + D·L) + (D + h)·W·L) / (D·(D·W + D·L + W·L))
        beta = TaniR3(((D + 2 * H) * (D * W + D * L) + (D + H) * W * L) / (D * (D * W + D * L + W * L)));
        text = "{(" + tD + "+" + "2×" + th + ")×(" + tD + "×" + tW + "+" + tD + "×" + tL + ")+(" + tD + "+" + th +
               ")@ ×" + tW + "×" + tL + "}/{" + tD + "×(" + tD + "×" + tW + "+" + tD + "×" + tL + "+" + tW + "×" +
               tL + ")}=";
        break;
    }
    case kTaniBottom:
        if (!(d > 0)) return false;
        beta = TaniR3((D + H) / D);
        text = "{(" + tD + "+" + th + ")/" + tD + "}=";
        break;
    default:
        if (!(d > 0)) return false;
        beta = TaniR3((D + 2 * H) / D);
        text = "{(" + tD + "+" + "2×" + th + ")/" + tD + "}=";
        break;
    }
    text = kTaniBetaHead + text + N(beta);
    return true;
}

// β of position p into its table cells: 1 and the text "=1" for h <= 0, 1 and no text where the
// test fails.
double ApplyBeta(UsuiTaniTool& t, int p)
{
    constexpr int k = kTaniLarge;
    const float d = t.TaniD(k, p), w = t.TaniW(k, p), l = t.TaniL(k, p), h = t.TaniH(k, p);
    if (!(h > 0)) {
        t.TaniBetaText(k, p) = kTaniBetaOne;
        return 1;
    }
    double beta = 1;
    std::string text;
    if (Beta(p, d, w, l, h, beta, text)) t.TaniBetaText(k, p) = text;
    return beta;
}

// Positions 1 and 2 from their width table.
WidthBase FromWidthTable(UsuiTaniTool& t, int p, const WidthTable& rows)
{
    constexpr int k = kTaniLarge;
    const float l = t.TaniL(k, p), w = t.TaniW(k, p), d = t.TaniD(k, p);
    // 1. The ratio r = L / W in single precision; nothing without a positive ratio.
    const float r = w > 0 ? l / w : 0.0f;
    if (!(r > 0)) return {};
    // 2. The first closed interval [5, 10], [10, 20], ... [40, 50] holding W.
    int lo = -1;
    for (int i = 0; i + 1 < kRows; ++i)
        if (w >= rows[i].width && w <= rows[i + 1].width) {
            lo = i;
            break;
        }
    if (lo < 0) {
        t.TaniKfText(k, p) = kTaniLargeOutsideFirst + N(w) + kTaniLargeOutsideEnd;
        return {};
    }
    const WidthRow& low = rows[static_cast<std::size_t>(lo)];
    const WidthRow& high = rows[static_cast<std::size_t>(lo + 1)];
    // 3. Row values K = (a·r^(−b)·D + c)·L, the power in double on the single r.
    auto rowValue = [&](const WidthRow& row) {
        return (row.a * std::pow(static_cast<double>(r), -row.b) * d + row.c) * l;
    };
    const double kLo = rowValue(low), kHi = rowValue(high);
    // 4. Linear in W between the two rows.
    const double span = high.width - low.width;
    const double base = kLo + (kHi - kLo) * (w - low.width) / span;
    // 5. The row texts.
    const std::string tL = N(l), tW = N(w), tD = N(d);
    auto rowText = [&](const WidthRow& row, double value) {
        return row.piece1 + tL + "/" + tW + row.piece2 + tD + row.piece3 + "×" + tL + "=" + K(value);
    };
    std::string lowText = rowText(low, kLo), highText = rowText(high, kHi);
    // 6. The Kf expression.
    std::string expression;
    if (w == low.width) {
        highText.clear();
        expression = K(kLo) + "×β";
    } else if (w == high.width) {
        lowText.clear();
        expression = K(kHi) + "×β";
    } else {
        expression = "{(" + K(kHi) + "-" + K(kLo) + ")×(" + tW + kIntervalPieces[static_cast<std::size_t>(lo)] +
                     K(kLo) + "}×β";
    }
    // 7, 8. β and Kf.
    const double beta = ApplyBeta(t, p);
    const float kf = static_cast<float>(TaniR3(base * beta));
    t.TaniKf(k, p) = kf;
    // 9. The Kf text: the rows, then the expression, joined by "@".
    std::string text = lowText;
    if (!highText.empty()) text += "@" + highText;
    text += "@ Kf=" + expression + "=" + N(kf);
    t.TaniKfText(k, p) = text;
    return {true, base, expression};
}

}  // namespace

void TaniLargeBlock(UsuiTaniTool& t)
{
    constexpr int k = kTaniLarge;
    const WidthBase first = FromWidthTable(t, kTaniSidesBottom, kSidesBottomRows);
    const WidthBase second = FromWidthTable(t, kTaniBottom, kBottomRows);
    // Position 3: (base1 − base2)·β with its own β, only when both bases stand.
    if (!first.computed || !second.computed) return;
    const double beta = ApplyBeta(t, kTaniSides);
    const float kf = static_cast<float>(TaniR3((first.base - second.base) * beta));
    t.TaniKf(k, kTaniSides) = kf;
    t.TaniKfText(k, kTaniSides) = " Kf=" + first.expression + " - " + second.expression + "=" + N(kf);
}

}  // namespace kelvo
