// Design infiltration of the infiltration pond, trench, cylindrical and rectangular basins and the
// large storage-infiltration facility, with the formula texts of the reports.
#include "core/routing/infilformulas.h"

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "core/vb/units.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Pieces of the formula texts; "@" breaks the printed line.
constexpr std::string_view kTextTimes = "×";
constexpr std::string_view kTextPer3600Break = "/3600@ =";
constexpr std::string_view kTextPer3600 = "/3600=";
constexpr std::string_view kTextUnit = "(m3/s)";
constexpr std::string_view kTextTrenchOpen = "×(3.093";
constexpr std::string_view kTextPlus = "+";
constexpr std::string_view kTextTrenchWidth = "1.34×";
constexpr std::string_view kTextTrenchClose = "+0.677)@";
constexpr std::size_t kTrenchIndent = 14;  // blanks that indent the second printed line of a trench
// Number masks of the texts.
constexpr std::string_view kMaskKo = "#0.0###";       // ko (m/hr)
constexpr std::string_view kMaskKf = "#0.000";        // Kf (m2)
constexpr std::string_view kMaskCoef = "0.0##";       // Cw, Cm
constexpr std::string_view kMaskFactor = "0.000";     // α
constexpr std::string_view kMaskDim = "#0.000";       // trench D and W (m)
constexpr std::string_view kMaskArea = "###0.0##";    // pond bottom area S1 (m2)
constexpr std::string_view kMaskLength = "####0.000"; // trench length L (m)
constexpr std::string_view kMaskCount = "###0.000";   // number of basins N
constexpr std::string_view kMaskQ = "####0.000000";   // Q (m3/s)

// The inputs of one facility, as the formulas see them (all single; C1 is read as a single).
struct Inputs {
    float ko = 0;          // saturated hydraulic conductivity (m/hr)
    float cw = 0;          // groundwater-level influence coefficient
    float cm = 0;          // clogging influence coefficient
    float d = 0;           // height D (m)
    int32_t addHead = 0;   // additional head: 1 considered
    int32_t faces = 0;     // infiltrating faces 1..5
    float bl = 0;          // width W or diameter R (m)
    float lenN = 0;        // trench length L (m) or number of basins N
    float c1 = 0;          // pond bottom area S1 (m2) or basin / large-facility length L (m)
};

Inputs ReadInputs(const Model& m, int16_t slot, int16_t c)
{
    const int16_t st = m.CurStage, p = m.CurPond;
    Inputs in;
    in.ko = m.OutletRtC2(st, p, slot, c);
    in.cw = m.OutletRtCw(st, p, slot, c);
    in.cm = m.OutletRtCm(st, p, slot, c);
    in.d = m.OutletRtDL(st, p, slot, c);
    in.addHead = m.OutletRtAddHead(st, p, slot, c);
    in.faces = m.OutletRtInfilPos(st, p, slot, c);
    in.bl = m.OutletRtBL(st, p, slot, c);
    in.lenN = m.OutletRtLenN(st, p, slot, c);
    in.c1 = static_cast<float>(m.OutletRtC1(st, p, slot, c));
    return in;
}

// Where the head puts the evaluation: at or below D the factors are taken at x = H; above D at
// x = D, with the additional water level h = H − D (single precision throughout).
struct Head {
    bool above = false;
    float x = 0;  // head at which Kf and α are evaluated (m)
    float h = 0;  // additional water level (m), 0 at or below D
};

Head SplitHead(float head, float d)
{
    if (head > d) return {true, d, head - d};
    return {false, head, 0.0f};
}

// What one evaluation gives: the factors of the formula and the discharge.
struct Eval {
    double kf = 0;          // specific infiltration (m2), never below 0
    float alpha = 1;        // position factor as used (rounded at or below D)
    float beta = 1;         // additional-head factor as used (rounded)
    float q = 0;            // design infiltration (m3/s), never below 0
    bool showAlpha = false; // the text shows α (trench, oblong basin)
};

// num / den, or `fallback` where the dimensions leave no denominator.
float Quotient(float num, float den, float fallback) { return den != 0.0f ? num / den : fallback; }

// A specific infiltration below 0 is held at 0: infiltration never adds water to a pond.
double NonNegative(double k) { return k > 0.0 ? k : 0.0; }

// Kf chosen by face code from the all-faces value K1 and the bottom value K2: 1 K1, 2 K2,
// 3 K1 − K2 (all sides); any other code defines none (0).
double KfByFace(int32_t faces, double k1, double k2)
{
    switch (faces) {
    case kInfilPosAllAndBottom: return NonNegative(k1);
    case kInfilPosBottom: return NonNegative(k2);
    case kInfilPosAllSides: return NonNegative(k1 - k2);
    default: return 0.0;
    }
}

// α as used: rounded to 0.001 at or below D, unrounded above.
float UsedAlpha(const Head& hd, float alpha) { return hd.above ? alpha : static_cast<float>(Round5001fTo3(alpha)); }

// β as used: the kind's formula when the head is above D and the additional head is considered,
// else 1; rounded to 0.001 either way.
template <class BetaFormula>
float UsedBeta(const Inputs& in, const Head& hd, BetaFormula formula)
{
    const float beta = (hd.above && in.addHead == kAddHeadConsidered) ? formula() : 1.0f;
    return static_cast<float>(Round5001fTo3(beta));
}

// Q = ko × Kf × α × β × Cw × Cm × quantity / 3600, formed in double and returned as a single;
// held at 0 and above.
Eval Finish(const Inputs& in, double kf, float alpha, float beta, float quantity, bool showAlpha)
{
    const double q = in.ko * kf * alpha * beta * in.cw * in.cm * quantity / units::kSecondsPerHour;
    Eval e;
    e.kf = kf;
    e.alpha = alpha;
    e.beta = beta;
    e.q = q > 0.0 ? static_cast<float>(q) : 0.0f;
    e.showAlpha = showAlpha;
    return e;
}

// The additional-head factors shared by every kind: β = (D + h) / D for the bottom alone and
// (D + 2h) / D for the sides alone.
float BetaBottom(float d, float h) { return Quotient(d + h, d, 1.0f); }
float BetaSides(float d, float h) { return Quotient(d + 2.0f * h, d, 1.0f); }

// --- infiltration pond (kind 9)

Eval EvalPond(const Inputs& in, float head)
{
    const Head hd = SplitHead(head, in.d);
    // Kf(x) = 0.014 x + 1.287
    const double kf = NonNegative(0.014 * hd.x + 1.287);
    // β = (D + h) / D
    const float beta = UsedBeta(in, hd, [&] { return BetaBottom(in.d, hd.h); });
    return Finish(in, kf, 1.0f, beta, in.c1, false);
}

// "×Cw×Cm" of the formula texts.
void AppendCwCm(std::string& t, const Inputs& in)
{
    t += kTextTimes;
    t += VbFormat(in.cw, kMaskCoef);
    t += kTextTimes;
    t += VbFormat(in.cm, kMaskCoef);
}

// "/3600=Q(m3/s)" (with the line break the shape's text asks for) closing the formula texts.
void AppendQ(std::string& t, std::string_view per3600, const Eval& e)
{
    t += per3600;
    t += VbFormat(e.q, kMaskQ);
    t += kTextUnit;
}

// ko×Kf×Cw×Cm×S1/3600@ =Q(m3/s)
std::string TextPond(const Inputs& in, const Eval& e)
{
    std::string t = VbFormat(in.ko, kMaskKo);
    t += kTextTimes;
    t += VbFormat(e.kf, kMaskKf);
    AppendCwCm(t, in);
    t += kTextTimes;
    t += VbFormat(in.c1, kMaskArea);
    AppendQ(t, kTextPer3600Break, e);
    return t;
}

// --- infiltration trench (kind 5)

// Position factor α(x) of a trench of width W by face code.
float TrenchAlpha(int32_t faces, float x, float w)
{
    switch (faces) {
    case kInfilPosAllAndBottom: return 1.0f;
    case kInfilPosBottom: return Quotient(w, x + w, 0.0f);                    // W / (x + W)
    case kInfilPosAllSides: return Quotient(x, x + w, 0.0f);                  // x / (x + W)
    case kInfilPosOneSideBottom: return Quotient(x / 2.0f + w, x + w, 0.0f);  // (x/2 + W) / (x + W)
    case kInfilPosOneSide: return Quotient(x / 2.0f, x + w, 0.0f);            // (x/2) / (x + W)
    default: return 0.0f;
    }
}

// Additional-head factor β of a trench of width W by face code.
float TrenchBeta(int32_t faces, float d, float h, float w)
{
    switch (faces) {
    case kInfilPosAllAndBottom:
        // (D (D + 2h) + W (D + h)) / ((D + W) D)
        return Quotient(d * (d + 2.0f * h) + w * (d + h), (d + w) * d, 1.0f);
    case kInfilPosBottom: return BetaBottom(d, h);
    case kInfilPosAllSides: return BetaSides(d, h);
    case kInfilPosOneSideBottom:
        // (D (D + 2h) / 2 + W (D + h)) / (D D / 2 + W D)
        return Quotient(d * (d + 2.0f * h) / 2.0f + w * (d + h), d * d / 2.0f + w * d, 1.0f);
    case kInfilPosOneSide: return BetaSides(d, h);
    default: return 1.0f;
    }
}

Eval EvalTrench(const Inputs& in, float head)
{
    const Head hd = SplitHead(head, in.d);
    const float w = in.bl;
    // Kf(x) = 3.093 x + 1.34 W + 0.677
    const double kf = NonNegative(3.093 * hd.x + 1.34 * w + 0.677);
    const float alpha = UsedAlpha(hd, TrenchAlpha(in.faces, hd.x, w));
    const float beta = UsedBeta(in, hd, [&] { return TrenchBeta(in.faces, in.d, hd.h, w); });
    return Finish(in, kf, alpha, beta, in.lenN, true);
}

// ko×(3.093×D+1.34×W+0.677)@<14 blanks>×α×Cw×Cm×L/3600=Q(m3/s)
std::string TextTrench(const Inputs& in, const Eval& e)
{
    std::string t = VbFormat(in.ko, kMaskKo);
    t += kTextTrenchOpen;
    t += kTextTimes;
    t += VbFormat(in.d, kMaskDim);
    t += kTextPlus;
    t += kTextTrenchWidth;
    t += VbFormat(in.bl, kMaskDim);
    t += kTextTrenchClose;
    t.append(kTrenchIndent, ' ');
    t += kTextTimes;
    t += VbFormat(e.alpha, kMaskFactor);
    AppendCwCm(t, in);
    t += kTextTimes;
    t += VbFormat(in.lenN, kMaskLength);
    AppendQ(t, kTextPer3600, e);
    return t;
}

// --- cylindrical and rectangular basins (kinds 10, 11)

// Range bounds (m) of the basin regressions, inclusive as written.
constexpr double kSmallBasin = 1.0;   // R or W up to 1 m: the quadratic forms
constexpr double kMediumBasin = 10.0; // square W over 1 and up to 10 m

// Specific infiltration of one cylindrical basin of diameter R at head x: K1 (all sides and
// bottom) and K2 (bottom).
void CylinderK(double r, double x, double& k1, double& k2)
{
    if (r >= 0.0 && r <= kSmallBasin) {
        // K1 = (0.475R + 0.945) x² + (6.07R + 1.01) x + 2.57R − 0.188
        k1 = (0.475 * r + 0.945) * (x * x) + (6.07 * r + 1.01) * x + 2.57 * r - 0.188;
        // K2 = (1.497R − 0.1) x + 1.13R² + 0.638R − 0.011
        k2 = (1.497 * r - 0.1) * x + 1.13 * (r * r) + 0.638 * r - 0.011;
    } else {
        // K1 = (6.244R + 2.853) x + 0.93R² + 1.606R − 0.773
        k1 = (6.244 * r + 2.853) * x + 0.93 * (r * r) + 1.606 * r - 0.773;
        // K2 = (2.556R − 2.052) x + 0.924R² + 0.993R − 0.087
        k2 = (2.556 * r - 2.052) * x + 0.924 * (r * r) + 0.993 * r - 0.087;
    }
}

// Specific infiltration of one square basin of width W at head x: K1 and K2.
void SquareK(double w, double x, double& k1, double& k2)
{
    if (w >= 0.0 && w <= kSmallBasin) {
        // K1 = (0.12W + 0.985) x² + (7.837W + 0.82) x + 2.858W − 0.283
        k1 = (0.12 * w + 0.985) * (x * x) + (7.837 * w + 0.82) * x + 2.858 * w - 0.283;
        // K2 = (1.676W − 0.137) x + 1.496W² + 0.671W − 0.015
        k2 = (1.676 * w - 0.137) * x + 1.496 * (w * w) + 0.671 * w - 0.015;
    } else if (w > kSmallBasin && w <= kMediumBasin) {
        // K1 = (−0.453W² + 8.289W + 0.753) x + 1.458W² + 1.27W + 0.362
        k1 = (-0.453 * (w * w) + 8.289 * w + 0.753) * x + 1.458 * (w * w) + 1.27 * w + 0.362;
        // K2 = (−0.204W² + 3.166W − 1.936) x + 1.345W² + 0.736W + 0.251
        k2 = (-0.204 * (w * w) + 3.166 * w - 1.936) * x + 1.345 * (w * w) + 0.736 * w + 0.251;
    } else {
        // K1 = (0.747W + 21.355) x + 1.263W² + 4.295W − 7.649
        k1 = (0.747 * w + 21.355) * x + 1.263 * (w * w) + 4.295 * w - 7.649;
        // K2 = (1.265W − 15.67) x + 1.259W² + 2.336W − 8.13
        k2 = (1.265 * w - 15.67) * x + 1.259 * (w * w) + 2.336 * w - 8.13;
    }
}

// β of a cylindrical or square basin of size s (diameter R or width W) by face code.
float BasinBeta(int32_t faces, float d, float h, float s)
{
    switch (faces) {
    case kInfilPosAllAndBottom:
        // (2D (D + 2h) + s (D + h)) / ((2D + s) D)
        return Quotient(2.0f * d * (d + 2.0f * h) + s * (d + h), (2.0f * d + s) * d, 1.0f);
    case kInfilPosBottom: return BetaBottom(d, h);
    case kInfilPosAllSides: return BetaSides(d, h);
    default: return 1.0f;
    }
}

// β of a rectangular body W × L (oblong basin, large facility) by face code.
float BoxBeta(int32_t faces, float d, float h, float w, float l)
{
    switch (faces) {
    case kInfilPosAllAndBottom:
        // ((D + 2h)(D W + D L) + (D + h) W L) / ((D W + D L + W L) D)
        return Quotient((d + 2.0f * h) * (d * w + d * l) + (d + h) * w * l, (d * w + d * l + w * l) * d, 1.0f);
    case kInfilPosBottom: return BetaBottom(d, h);
    case kInfilPosAllSides: return BetaSides(d, h);
    default: return 1.0f;
    }
}

Eval EvalCylBasin(const Inputs& in, float head)
{
    const Head hd = SplitHead(head, in.d);
    const float r = in.bl;
    double k1 = 0, k2 = 0;
    CylinderK(r, hd.x, k1, k2);
    const double kf = KfByFace(in.faces, k1, k2);
    const float beta = UsedBeta(in, hd, [&] { return BasinBeta(in.faces, in.d, hd.h, r); });
    return Finish(in, kf, 1.0f, beta, in.lenN, false);
}

// A rectangular basin is square when W and L agree to 0.001 m (rounded values compared in double).
bool IsSquare(float w, float l) { return Round5001fTo3(w) == Round5001fTo3(l); }

// Position factor α(x) of an oblong basin W × L by face code.
float OblongAlpha(int32_t faces, float x, float w, float l)
{
    const float all = x * w + x * l + w * l;
    switch (faces) {
    case kInfilPosAllAndBottom: return 1.0f;
    case kInfilPosBottom: return Quotient(w * l, all, 0.0f);              // W L / (x W + x L + W L)
    case kInfilPosAllSides: return Quotient(x * w + x * l, all, 0.0f);    // (x W + x L) / (x W + x L + W L)
    default: return 0.0f;
    }
}

Eval EvalRectBasin(const Inputs& in, float head)
{
    const Head hd = SplitHead(head, in.d);
    const float w = in.bl, l = in.c1;
    if (IsSquare(w, l)) {
        double k1 = 0, k2 = 0;
        SquareK(w, hd.x, k1, k2);
        const double kf = KfByFace(in.faces, k1, k2);
        const float beta = UsedBeta(in, hd, [&] { return BasinBeta(in.faces, in.d, hd.h, w); });
        return Finish(in, kf, 1.0f, beta, in.lenN, false);
    }
    // Oblong: Kf(x) = (3.297L + 1.971W + 4.663) x + (1.401W + 0.684) L + 1.214W − 0.834
    const double wd = w, ld = l, x = hd.x;
    const double kf = NonNegative((3.297 * ld + 1.971 * wd + 4.663) * x + (1.401 * wd + 0.684) * ld + 1.214 * wd - 0.834);
    const float alpha = UsedAlpha(hd, OblongAlpha(in.faces, hd.x, w, l));
    const float beta = UsedBeta(in, hd, [&] { return BoxBeta(in.faces, in.d, hd.h, w, l); });
    return Finish(in, kf, alpha, beta, in.lenN, true);
}

// ko×Kf[×α]×Cw×Cm×N/3600@ =Q(m3/s); α only for an oblong basin.
std::string TextBasin(const Inputs& in, const Eval& e)
{
    std::string t = VbFormat(in.ko, kMaskKo);
    t += kTextTimes;
    t += VbFormat(e.kf, kMaskKf);
    if (e.showAlpha) {
        t += kTextTimes;
        t += VbFormat(e.alpha, kMaskFactor);
    }
    AppendCwCm(t, in);
    t += kTextTimes;
    t += VbFormat(in.lenN, kMaskCount);
    AppendQ(t, kTextPer3600Break, e);
    return t;
}

// --- large storage-infiltration facility (kind 12)

// Coefficients of Kp(x) = (a χ^(−b) x + c) L at one width point, for all sides and bottom (1) and
// for the bottom (2).
struct LargeCoefs {
    double wp;  // width point (m)
    double a1, b1, c1;
    double a2, b2, c2;
};
constexpr LargeCoefs kLargeTable[] = {
    {5.0, 8.83, 0.461, 7.03, 1.94, 0.328, 7.57},
    {10.0, 7.88, 0.446, 14.00, 2.29, 0.397, 13.84},
    {20.0, 7.06, 0.452, 27.06, 2.37, 0.488, 26.36},
    {30.0, 6.43, 0.444, 39.75, 2.17, 0.518, 38.79},
    {40.0, 5.97, 0.440, 52.25, 1.96, 0.554, 51.16},
    {50.0, 5.62, 0.442, 64.68, 1.76, 0.609, 63.50},
};
constexpr int kLargeIntervals = static_cast<int>(std::size(kLargeTable)) - 1;

// Kp(x) = (a χ^(−b) x + c) L
double LargeKp(double a, double b, double c, double chi, double x, double l)
{
    return (a * std::pow(chi, -b) * x + c) * l;
}

// K1 and K2 of the whole facility W × L at head x, interpolated linearly in W between the width
// points of the first interval [5, 10], [10, 20], ..., [40, 50] (bounds included) that holds W:
//   K(x) = Klo(x) + (Khi(x) − Klo(x)) (W − Wlo) / (Whi − Wlo)
// Returns false (K1 = K2 = 0) when no interval holds W or the body has no length.
bool LargeK(float w, float l, float x, double& k1, double& k2)
{
    k1 = k2 = 0.0;
    // χ = L / W, single precision
    const float chi = w != 0.0f ? l / w : 0.0f;
    if (!(chi > 0.0f)) return false;
    for (int i = 0; i < kLargeIntervals; ++i) {
        const LargeCoefs& lo = kLargeTable[i];
        const LargeCoefs& hi = kLargeTable[i + 1];
        if (!(w >= lo.wp && w <= hi.wp)) continue;
        const double weight = (w - lo.wp) / (hi.wp - lo.wp);
        const double k1lo = LargeKp(lo.a1, lo.b1, lo.c1, chi, x, l), k1hi = LargeKp(hi.a1, hi.b1, hi.c1, chi, x, l);
        const double k2lo = LargeKp(lo.a2, lo.b2, lo.c2, chi, x, l), k2hi = LargeKp(hi.a2, hi.b2, hi.c2, chi, x, l);
        k1 = k1lo + (k1hi - k1lo) * weight;
        k2 = k2lo + (k2hi - k2lo) * weight;
        return true;
    }
    return false;
}

Eval EvalLarge(const Inputs& in, float head)
{
    const Head hd = SplitHead(head, in.d);
    const float w = in.bl, l = in.c1;
    double k1 = 0, k2 = 0;
    const double kf = LargeK(w, l, hd.x, k1, k2) ? KfByFace(in.faces, k1, k2) : 0.0;
    const float beta = UsedBeta(in, hd, [&] { return BoxBeta(in.faces, in.d, hd.h, w, l); });
    constexpr float kOneBody = 1.0f;  // the facility is one body: L is inside Kf
    return Finish(in, kf, 1.0f, beta, kOneBody, false);
}

// ko×Kf×Cw×Cm/3600=Q(m3/s)
std::string TextLarge(const Inputs& in, const Eval& e)
{
    std::string t = VbFormat(in.ko, kMaskKo);
    t += kTextTimes;
    t += VbFormat(e.kf, kMaskKf);
    AppendCwCm(t, in);
    AppendQ(t, kTextPer3600, e);
    return t;
}

// --- the common frame

// One kind: its evaluation, its formula text and its text builder.
struct KindFormula {
    Eval (*evaluate)(const Inputs&, float head);
    std::string (*text)(const Inputs&, const Eval&);
    float (*textBuilder)(Model&, int16_t&, int16_t&, float&);
};

constexpr KindFormula kPond{EvalPond, TextPond, InfilTextPond};
constexpr KindFormula kTrench{EvalTrench, TextTrench, InfilTextTrench};
constexpr KindFormula kCylBasin{EvalCylBasin, TextBasin, InfilTextCylBasin};
constexpr KindFormula kRectBasin{EvalRectBasin, TextBasin, InfilTextRectBasin};
constexpr KindFormula kLarge{EvalLarge, TextLarge, InfilTextLarge};

// Formula function: Q at `head`, keeping the facility's formula text. At H = D the text of this
// evaluation replaces the stored one; below D the text builder writes it at H = D when none is
// stored; above D the stored text stays.
float CalcWithText(const KindFormula& kind, Model& m, int16_t& slot, int16_t& caseNo, float& head)
{
    const Inputs in = ReadInputs(m, slot, caseNo);
    const Eval e = kind.evaluate(in, head);
    if (head == in.d) {
        m.OutletQdText(m.CurStage, m.CurPond, slot) = kind.text(in, e);
    } else if (head < in.d && m.OutletQdText(m.CurStage, m.CurPond, slot).empty()) {
        float atHeight = in.d;
        kind.textBuilder(m, slot, caseNo, atHeight);
    }
    return e.q;
}

// Text builder: Q at `head`; the formula text is stored when `head` equals D.
float BuildText(const KindFormula& kind, Model& m, int16_t slot, int16_t caseNo, float head)
{
    const Inputs in = ReadInputs(m, slot, caseNo);
    const Eval e = kind.evaluate(in, head);
    if (head == in.d) m.OutletQdText(m.CurStage, m.CurPond, slot) = kind.text(in, e);
    return e.q;
}

}  // namespace

float InfilCalcPond(Model& m, int16_t& slot, int16_t& caseNo, float& head) { return CalcWithText(kPond, m, slot, caseNo, head); }
float InfilCalcTrench(Model& m, int16_t& slot, int16_t& caseNo, float& head) { return CalcWithText(kTrench, m, slot, caseNo, head); }
float InfilCalcCylBasin(Model& m, int16_t& slot, int16_t& caseNo, float& head) { return CalcWithText(kCylBasin, m, slot, caseNo, head); }
float InfilCalcRectBasin(Model& m, int16_t& slot, int16_t& caseNo, float& head) { return CalcWithText(kRectBasin, m, slot, caseNo, head); }
float InfilCalcLarge(Model& m, int16_t& slot, int16_t& caseNo, float& head) { return CalcWithText(kLarge, m, slot, caseNo, head); }

float InfilTextPond(Model& m, int16_t& slot, int16_t& caseNo, float& head) { return BuildText(kPond, m, slot, caseNo, head); }
float InfilTextTrench(Model& m, int16_t& slot, int16_t& caseNo, float& head) { return BuildText(kTrench, m, slot, caseNo, head); }
float InfilTextCylBasin(Model& m, int16_t& slot, int16_t& caseNo, float& head) { return BuildText(kCylBasin, m, slot, caseNo, head); }
float InfilTextRectBasin(Model& m, int16_t& slot, int16_t& caseNo, float& head) { return BuildText(kRectBasin, m, slot, caseNo, head); }
float InfilTextLarge(Model& m, int16_t& slot, int16_t& caseNo, float& head) { return BuildText(kLarge, m, slot, caseNo, head); }

float InfilCalcOfKind(Model& m, int16_t kind, int16_t& slot, int16_t& caseNo, float& head)
{
    switch (kind) {
    case kOutletTrench: return InfilCalcTrench(m, slot, caseNo, head);
    case kOutletInfilPond: return InfilCalcPond(m, slot, caseNo, head);
    case kOutletCylBasin: return InfilCalcCylBasin(m, slot, caseNo, head);
    case kOutletRectBasin: return InfilCalcRectBasin(m, slot, caseNo, head);
    case kOutletLargeInfil: return InfilCalcLarge(m, slot, caseNo, head);
    default: return 0.0f;
    }
}

}  // namespace kelvo
