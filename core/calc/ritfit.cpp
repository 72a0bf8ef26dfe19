#include "core/calc/ritfit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/calc/intensitytools.h"
#include "core/calc/ritnormal.h"
#include "core/vb/utf8.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

constexpr const std::array<float, kRitReturnPeriods>& kReturnPeriods = kRitReturnPeriodYears;

// The standard normal variate z whose upper-tail probability is q (0 < q < 1): a rational
// approximation of the quantile (relative error about 1e-9), then one third-order correction with
// the exact tail Q(z) = erfc(z / √2) / 2, which brings it to double precision. The tail itself is
// the argument, so that q = 1/T of a long return period loses no digits to 1 − 1/T.
double UpperNormalQuantile(double q)
{
    static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                                   1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                   6.680131188771972e+01,  -1.328068155288572e+01};
    static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                   -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                   3.754408661907416e+00};
    constexpr double kTail = 0.02425;
    // The quantile z of the non-exceedance probability p = 1 − q.
    const double p = 1.0 - q;
    double z;
    if (q > 1.0 - kTail) {
        const double t = std::sqrt(-2.0 * std::log(1.0 - q));
        z = (((((c[0] * t + c[1]) * t + c[2]) * t + c[3]) * t + c[4]) * t + c[5]) /
            ((((d[0] * t + d[1]) * t + d[2]) * t + d[3]) * t + 1.0);
    } else if (q < kTail) {
        const double t = std::sqrt(-2.0 * std::log(q));
        z = -(((((c[0] * t + c[1]) * t + c[2]) * t + c[3]) * t + c[4]) * t + c[5]) /
            ((((d[0] * t + d[1]) * t + d[2]) * t + d[3]) * t + 1.0);
    } else {
        const double u = p - 0.5, r = u * u;
        z = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * u /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
    }
    const double e = 0.5 * std::erfc(z / std::sqrt(2.0)) - q;  // Q(z) − q
    const double u = e * std::sqrt(2.0 * std::numbers::pi) * std::exp(z * z / 2.0);
    z += u / (1.0 - z * u / 2.0);
    return z;
}

// Normal variate ξ of a return period of t years: the standard normal quantile of 1 − 1/t divided
// by √2, so that erfc(ξ) = 2/t; 0 at two years, and −2 for one year, which has no quantile.
float IwaiXiOf(float t)
{
    if (t == 2.0f) return 0.0f;
    if (!(t > 1.0f)) return -2.0f;
    return static_cast<float>(UpperNormalQuantile(1.0 / static_cast<double>(t)) / std::sqrt(2.0));
}

const char* const kFormulaNames[4] = {"君島式", "久野・石黒式", "Sherman式", "Talbot式"};

bool Finite(double v) { return std::isfinite(v); }

float Log10f(float x) { return static_cast<float>(std::log10(static_cast<double>(x))); }
float Pow10f(double e) { return static_cast<float>(std::pow(10.0, e)); }
float Sqrtf(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }

// Round5 to five decimals, the resolution of the reduced variates and probabilities.
float Round5Dec(float v) { return static_cast<float>(Round5(static_cast<double>(v), 100000.0)); }

// ---- texts ----------------------------------------------------------------------------------

void PeriodTexts(const RitTool& in, int n, RitResults& r)
{
    if (n < 1) return;
    if (in.RitCalendar == 1) {
        // Oldest era with a date for the start (its smallest year), newest era for the end.
        const int eras = static_cast<int>(kRitEras.size());
        for (int pass = 0; pass < 2; ++pass) {
            const bool start = pass == 0;
            for (int q = 0; q < eras; ++q) {
                const RitEra& era = kRitEras[static_cast<std::size_t>(start ? q : eras - 1 - q)];
                const std::string_view letter = era.letter;
                bool found = false;
                std::string best;
                for (int j = 1; j <= n; ++j) {
                    const std::string& date = in.RitDates(1, j);
                    if (date.compare(0, letter.size(), letter) != 0) continue;
                    std::string head = Utf8Left(date, 3);
                    if (!found || (start ? head < best : head > best)) best = std::move(head);
                    found = true;
                }
                if (!found) continue;
                std::string text = std::string(era.name) + Utf8Mid(best, 2, 2) + "年";
                (start ? r.RitPeriodStartText : r.RitPeriodEndText) = std::move(text);
                break;
            }
        }
    } else {
        std::string lo = Utf8Left(in.RitDates(1, 1), 4);
        std::string hi = lo;
        for (int j = 2; j <= n; ++j) {
            std::string head = Utf8Left(in.RitDates(1, j), 4);
            if (head < lo) lo = head;
            if (head > hi) hi = head;
        }
        r.RitPeriodStartText = lo + "年";
        r.RitPeriodEndText = hi + "年";
    }
}

}  // namespace

RitResults::RitResults()
{
    for (int k = 1; k <= kRitReturnPeriods; ++k) {
        ReturnPeriods(k) = kReturnPeriods[static_cast<std::size_t>(k - 1)];
        ReturnPeriodsUp(k) = static_cast<int16_t>(kReturnPeriods[static_cast<std::size_t>(kRitReturnPeriods - k)]);
    }
}

void RitFillNames(const RitTool& in, RitResults& r)
{
    const bool thomas = in.RitPlotting == 1.0f;
    r.RitMethodNames(1) = "５公式計算･偏差最小選択";
    r.RitMethodNames(2) = thomas ? "トーマスプロット法" : "ヘイズンプロット法";
    r.RitMethodNames(3) = "ガンベル法";
    r.RitMethodNames(4) = "対数正規法";
    r.RitMethodNames(5) = "岩井法(片側)";
    r.RitMethodNames(6) = "岩井法(両側)";
    r.RitMethodShortNames(1) = thomas ? "トーマス" : "ヘイズン";
    r.RitMethodShortNames(2) = "ガンベル";
    r.RitMethodShortNames(3) = "対数正規";
    r.RitMethodShortNames(4) = "岩井(片)";
    r.RitMethodShortNames(5) = "岩井(両)";
    if (in.IntensityFormulaType >= 1 && in.IntensityFormulaType <= 4)
        r.RitFormulaName = kFormulaNames[in.IntensityFormulaType - 1];
    r.RitTimeUnit = in.RitDurationUnit == 1 ? "分" : "時間";
}

namespace {

// ---- sort -----------------------------------------------------------------------------------

// Partition-exchange sort into descending order; the dates follow their values. The order of equal
// values is the one this partition scheme gives (it is part of what the tables show).
void SortDescending(std::vector<float>& v, std::vector<std::string>& dates)
{
    const int n = static_cast<int>(v.size());
    if (n < 2) return;
    auto at = [&](int i) -> float& { return v[static_cast<std::size_t>(i - 1)]; };
    std::vector<std::pair<int, int>> pending;
    pending.emplace_back(1, n);
    while (!pending.empty()) {
        auto [l, r] = pending.back();
        pending.pop_back();
        do {
            int i = l, j = r;
            const float x = at(static_cast<int>(RoundHalfEven((l + r) / 2.0)));
            do {
                while (at(i) > x) ++i;
                while (at(j) < x) --j;
                if (i <= j) {
                    std::swap(at(i), at(j));
                    std::swap(dates[static_cast<std::size_t>(i - 1)], dates[static_cast<std::size_t>(j - 1)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (i < r) pending.emplace_back(i, r);
            r = j;
        } while (l < r);
    }
}

// ---- methods --------------------------------------------------------------------------------

// The series of one duration as the methods read it: x(i) the i-th largest, i = 1..N.
struct Series {
    const RitResults& r;
    int d;
    int n;
    float x(int i) const { return r.RitSortedRain(d, i); }
    bool allPositive() const
    {
        for (int i = 1; i <= n; ++i)
            if (!(x(i) > 0) || !Finite(x(i))) return false;
        return true;
    }
    bool allEqual() const { return x(1) == x(n); }  // sorted: first and last bound the rest
};

// The return period as the frequency formulas use it.
float PeriodT(const RitTool& in, int k)
{
    const float t = kReturnPeriods[static_cast<std::size_t>(k - 1)];
    return in.RitYearPlusOne == 1 ? t + 1.0f : t;
}

// Marks the values of slot m and duration d computed when every one is finite; otherwise clears them.
void Settle(RitResults& r, FixedTable<float, 2>& table, int m, int d)
{
    bool ok = true;
    for (int k = 1; k <= kRitReturnPeriods; ++k)
        if (!Finite(table(d, k))) ok = false;
    if (!ok) table.fillLast(0.0f, 1, kRitReturnPeriods, d);
    r.ProbRainComputed(m, d) = ok ? 1 : 0;
}

void PlotMethod(const RitTool& in, int D, int N, RitResults& r)
{
    r.MethodRan(kRitSlotPlot) = 1;
    for (int i = 1; i <= N; ++i) {
        const float p = in.RitPlotting == 1.0f ? r.ThomasPos(i) : r.HazenPos(i);
        r.PlotPosZ(i) = NormalZ(p);
    }
    for (int k = 1; k <= kRitReturnPeriods; ++k) {
        const float t = PeriodT(in, k);
        r.PlotNonExceed(k) = (t == 1.0f || t == 0.0f) ? 0.01f : Round5Dec(1.0f - 1.0f / t);
    }
    const int n = r.PlotPoints;
    for (int d = 1; d <= D; ++d) {
        const Series s{r, d, N};
        if (n < 2 || !s.allPositive() || s.x(1) == s.x(n)) continue;
        float sy = 0, syy = 0, sz = 0, syz = 0;
        for (int i = 1; i <= n; ++i) {
            const float y = Log10f(s.x(i));
            const float z = r.PlotPosZ(i);
            sy += y;
            syy += y * y;
            sz += z;
            syz += y * z;
        }
        const float fn = static_cast<float>(n);
        const float det = fn * syy - sy * sy;
        if (!(det != 0)) continue;
        const float slope = (fn * syz - sy * sz) / det;
        const float intercept = (syy * sz - sy * syz) / det;
        if (!(slope != 0) || !Finite(slope) || !Finite(intercept)) continue;
        r.PlotSlope(d) = slope;
        r.PlotIntercept(d) = intercept;
        for (int k = 1; k <= kRitReturnPeriods; ++k) {
            const float zt = NormalZ(1.0f - r.PlotNonExceed(k));
            r.ProbRainPlot(d, k) = Pow10f(static_cast<double>((zt - intercept) / slope));
        }
        Settle(r, r.ProbRainPlot, kRitSlotPlot, d);
    }
}

// ȳn and σn for N years: the mean and the standard deviation (divisor N) of the reduced variates
// −ln(−ln(i / (N + 1))), i = 1..N, of the ranks' Thomas positions.
void GumbelCoefficients(int N, float& yn, float& sn)
{
    yn = sn = 0;
    if (N < 1) return;
    std::vector<double> y(static_cast<std::size_t>(N));
    double sum = 0;
    for (int i = 1; i <= N; ++i) {
        y[static_cast<std::size_t>(i - 1)] = -std::log(-std::log(static_cast<double>(i) / (N + 1)));
        sum += y[static_cast<std::size_t>(i - 1)];
    }
    const double mean = sum / N;
    double ss = 0;
    for (double v : y) ss += (v - mean) * (v - mean);
    yn = static_cast<float>(mean);
    sn = static_cast<float>(std::sqrt(ss / N));
}

void GumbelMethod(const RitTool& in, int D, int N, RitResults& r)
{
    r.MethodRan(kRitSlotGumbel) = 1;
    float yn = 0, sn = 0;
    GumbelCoefficients(N, yn, sn);
    r.GumbelYn = yn;
    r.GumbelSn = sn;
    for (int k = 1; k <= kRitReturnPeriods; ++k) {
        const float t = PeriodT(in, k);
        r.GumbelY(k) = (t == 1.0f || t == 0.0f)
                           ? -2.0f
                           : Round5Dec(static_cast<float>(-std::log(-std::log(static_cast<double>(1.0f - 1.0f / t)))));
    }
    if (N < 2 || !(sn > 0)) return;
    const float fn = static_cast<float>(N);
    for (int d = 1; d <= D; ++d) {
        const Series s{r, d, N};
        if (s.allEqual()) continue;
        float sx = 0, sxx = 0;
        for (int i = 1; i <= N; ++i) {
            sx += s.x(i);
            sxx += s.x(i) * s.x(i);
        }
        const float mean = sx / fn;
        const float var = sxx / fn - mean * mean;
        if (!(var > 0)) continue;
        const float invA = Sqrtf(var) / sn;
        const float x0 = mean - invA * yn;
        r.GumbelInvA(d) = invA;
        r.GumbelX0(d) = x0;
        for (int k = 1; k <= kRitReturnPeriods; ++k) r.ProbRainGumbel(d, k) = invA * r.GumbelY(k) + x0;
        Settle(r, r.ProbRainGumbel, kRitSlotGumbel, d);
    }
}

// Number of extreme pairs that estimate b and g: Int(N / 10 + 0.5), at least 1.
int PairCount(int N) { return std::max(1, static_cast<int>(Int(N / 10.0 + 0.5))); }

// LogMean (over the positive values) and GeoMean of one duration.
void LogMeans(const Series& s, RitResults& r)
{
    float sum = 0;
    for (int i = 1; i <= s.n; ++i)
        if (s.x(i) > 0) sum += Log10f(s.x(i));
    r.LogMean(s.d) = sum / static_cast<float>(s.n);
    r.GeoMean(s.d) = Pow10f(r.LogMean(s.d));
}

void LogNormalAndIwai1(int D, int N, RitResults& r)
{
    r.MethodRan(kRitSlotLogNormal) = 1;
    r.MethodRan(kRitSlotIwai1) = 1;
    if (N < 2) return;
    const int m = PairCount(N);
    const float fn = static_cast<float>(N);
    for (int d = 1; d <= D; ++d) {
        const Series s{r, d, N};
        if (!s.allPositive() || s.allEqual()) continue;
        LogMeans(s, r);
        const float xg = r.GeoMean(d);
        // b from the m extreme pairs; a pair whose denominator vanishes leaves b undefined.
        bool bOk = true;
        float sumB = 0;
        for (int i = 1; i <= m; ++i) {
            const float x1 = s.x(i), x2 = s.x(N + 1 - i);
            const float den = 2.0f * xg - x1 - x2;
            if (!(den != 0)) {
                bOk = false;
                break;
            }
            sumB += (x1 * x2 - xg * xg) / den;
        }
        float b = bOk ? sumB / static_cast<float>(m) : 0.0f;
        if (b > 0) b = 0;
        // A b that would take the smallest value to zero or below is dropped for the whole series.
        if (s.x(N) + b <= 0) b = 0;
        float sl = 0, sll = 0, sdev = 0;
        for (int i = 1; i <= N; ++i) {
            const float dl = Log10f(s.x(i)) - r.LogMean(d);
            sdev += dl * dl;
            const float l = Log10f(s.x(i) + b);
            sl += l;
            sll += l * l;
        }
        const float logSd = Sqrtf(sdev / fn);
        r.LogStdDev(d) = logSd;
        if (logSd > 0) {
            for (int k = 1; k <= kRitReturnPeriods; ++k)
                r.ProbRainLogNormal(d, k) =
                    Pow10f(static_cast<double>(logSd * r.IwaiXi(k) * 1.41421356f + r.LogMean(d)));
            Settle(r, r.ProbRainLogNormal, kRitSlotLogNormal, d);
        }
        const float x0 = sl / fn;
        const float var = sll / fn - x0 * x0;
        if (!bOk || !(var > 0)) continue;
        const float invA = Sqrtf(var) * static_cast<float>(std::sqrt(2.0 * N / (N - 1)));
        r.IwaiB(d) = b;
        r.IwaiLogX0(d) = x0;
        r.IwaiInvA(d) = invA;
        for (int k = 1; k <= kRitReturnPeriods; ++k)
            r.ProbRainIwai1(d, k) = Pow10f(static_cast<double>(invA * r.IwaiXi(k) + x0)) - b;
        Settle(r, r.ProbRainIwai1, kRitSlotIwai1, d);
    }
}

void Iwai2Method(int D, int N, RitResults& r)
{
    r.MethodRan(kRitSlotIwai2) = 1;
    if (N < 2) return;
    const int m = PairCount(N);
    for (int d = 1; d <= D; ++d) {
        const Series s{r, d, N};
        if (!s.allPositive() || s.allEqual()) continue;
        LogMeans(s, r);
        const float xg = r.GeoMean(d);
        // From start index 1 on, the first start whose upper limit spreads the series at all.
        for (int start = 1; start <= N; ++start) {
            float sumG = 0;
            int c = 0;
            for (int i = start; i <= N && c < m; ++i) {
                const float x1 = s.x(i), x2 = s.x(N + 1 - i);
                const float den = x1 * x2 - xg * xg;
                if (!(den != 0)) continue;
                const float g = xg * (1.0f + (xg - x1) * (xg - x2) / den);
                if (g > 0) {
                    sumG += g;
                    ++c;
                }
            }
            if (c == 0) break;  // no positive g from here on: later starts see fewer pairs still
            const float G = sumG / static_cast<float>(c);
            if (!(G != xg)) continue;
            const float C = xg / (G - xg);
            float l0 = 0;
            if (!(G < xg)) {
                if (!(C > 0)) continue;
                l0 = Log10f(C);
            }
            float S = 0;
            for (int i = 1; i <= N; ++i) {
                const float x = s.x(i);
                const float l = (x != 0 && G > x) ? Log10f(x / (G - x)) : 0.0f;
                S += (l - l0) * (l - l0);
            }
            if (!(S > 0)) continue;
            const float a = 1.0f / Sqrtf(2.0f * S / static_cast<float>(N - 1));
            r.Iwai2G(d) = G;
            r.Iwai2C(d) = C;
            r.Iwai2A(d) = a;
            r.Iwai2Start(d) = static_cast<int16_t>(start);
            if (!(G > s.x(1))) {
                r.Iwai2BelowMax(d) = 1;
                r.Iwai2Excluded = true;
            }
            for (int k = 1; k <= kRitReturnPeriods; ++k) {
                const float w = Pow10f(static_cast<double>(r.IwaiXi(k) / a));
                r.ProbRainIwai2(d, k) = C * w * G / (C * w + 1.0f);
            }
            Settle(r, r.ProbRainIwai2, kRitSlotIwai2, d);
            break;
        }
    }
}

// ---- intensities and fitting ----------------------------------------------------------------

void Intensities(const RitTool& in, int D, RitResults& r)
{
    const float f = in.RitDurationUnit == 1 ? 60.0f : 1.0f;
    r.SlotCount = in.RitMethod == kRitMethodAll ? kRitMethodSlots : 1;
    for (int slot = 1; slot <= r.SlotCount; ++slot) {
        const int method = in.RitMethod == kRitMethodAll ? slot : in.RitMethod - 1;
        if (method < 1 || method > kRitMethodSlots) continue;
        r.SlotMethod(slot) = static_cast<int16_t>(method);
        const FixedTable<float, 2>& rain = r.ProbRain(method);
        for (int d = 1; d <= D; ++d) {
            const int16_t t = in.RitDurations(d);
            if (t <= 0 || !r.ProbRainOk(method, d)) continue;
            for (int k = 1; k <= kRitReturnPeriods; ++k)
                r.ProbIntensity(slot, d, k) = rain(d, k) * f / static_cast<float>(t);
            r.ProbIntensityComputed(slot, d) = 1;
        }
    }
}

// r by the formula type at duration t.
double FormulaValue(int type, double a, double b, double n, double t)
{
    switch (type) {
    case kRitFormulaKimijima: return a / (std::pow(t, n) + b);
    case kRitFormulaKunoIshiguro: return a / (std::sqrt(t) + b);
    case kRitFormulaSherman: return a / std::pow(t, n);
    default: return a / (t + b);
    }
}

// Sherman's form r = a / t^n, by least squares on its logarithms y = log10 r, x = log10 t over
// the D durations (y = log10 a - n·x):
//   S1 = Σ y (in double), S2 = Σ x, S3 = Σ x·x, S4 = Σ x·y (in single)
//   det = S2·S2 - D·S3
//   a = 10^((S4·S2 - S3·S1) / det)
//   n = (D·S4 - S2·S1) / det, rounded to hundredths
// No fit when an intensity is not above 0, det is 0, or a or n is not finite.
bool FitLogForm(const RitTool& in, int D, int m, int k, int e, RitResults& r)
{
    const float fd = static_cast<float>(D);
    double s1 = 0;
    float s2 = 0, s3 = 0, s4 = 0;
    bool ok = true;
    for (int d = 1; d <= D; ++d) {
        const float rd = r.ProbIntensity(m, d, k);
        if (!(rd > 0)) ok = false;
        const float y = rd > 0 ? Log10f(rd) : 0.0f;
        const float x = Log10f(static_cast<float>(in.RitDurations(d)));
        s1 += y;
        s2 += x;
        s3 += x * x;
        s4 += x * y;
    }
    const float det = s2 * s2 - fd * s3;
    if (!ok || !(det != 0)) return false;
    const double a = std::pow(10.0, (s4 * s2 - s3 * s1) / det);
    const double nFit = (fd * s4 - s2 * s1) / det;
    if (!Finite(a) || !Finite(nFit)) return false;
    r.FitA(m, k, e) = a;
    r.FitN(m, k, e) = static_cast<float>(Round5(nFit, 100.0));
    r.FitNText(m, k) = NumText(r.FitN(m, k, e));
    return true;
}

// The forms r = a / (u + b) with u = t^n (Kimijima with candidate n, Kuno-Ishiguro with n = 0.5,
// Talbot with n = 1), by least squares on r·u = a - b·r over the D durations:
//   S1 = Σ r (in double), S2 = Σ r·r, S3 = Σ r·r·u, S4 = Σ r·u (in single)
//   det = S1·S1 - D·S2
//   a = (S3·S1 - single(S2·S4)) / det
//   b = (D·S3 - S4·S1) / det
// No fit when every intensity is the same, det is 0, or a or b is not finite.
bool FitReciprocalForm(const RitTool& in, int D, int m, int k, int e, RitResults& r)
{
    const float fd = static_cast<float>(D);
    const float n = r.FitExponents(e);
    double s1 = 0;
    float s2 = 0, s3 = 0, s4 = 0;
    float rMin = r.ProbIntensity(m, 1, k), rMax = rMin;
    for (int d = 1; d <= D; ++d) {
        const float rd = r.ProbIntensity(m, d, k);
        const float u = static_cast<float>(std::pow(static_cast<double>(in.RitDurations(d)), n));
        rMin = std::min(rMin, rd);
        rMax = std::max(rMax, rd);
        s1 += rd;
        s2 += rd * rd;
        s3 += rd * rd * u;
        s4 += rd * u;
    }
    const double det = s1 * s1 - fd * s2;
    if (rMin == rMax || !(det != 0)) return false;
    const double a = (s3 * s1 - static_cast<float>(s2 * s4)) / det;
    const double b = (fd * s3 - s4 * s1) / det;
    if (!Finite(a) || !Finite(b)) return false;
    r.FitA(m, k, e) = a;
    r.FitB(m, k, e) = b;
    r.FitN(m, k, e) = n;
    return true;
}

// The deviation of fit (m, k, e) from the probable intensities r at the D durations t, with
// r̂(t) the fitted formula's value:
//   σ = sqrt(Σ (r - r̂(t))² / D), set only when Σ / D is above 0
// A formula whose denominator vanishes at an entered duration is no fit: its constants and
// fitted values are cleared.
void FitDeviation(const RitTool& in, int D, int type, int m, int k, int e, RitResults& r)
{
    double ss = 0;
    bool ok = true;
    for (int d = 1; d <= D; ++d) {
        const double t = in.RitDurations(d);
        const double fit = FormulaValue(type, r.FitA(m, k, e), r.FitB(m, k, e), r.FitN(m, k, e), t);
        if (!Finite(fit)) {
            ok = false;
            break;
        }
        r.FitIntensity(m, k, d, e) = fit;
        const double diff = r.ProbIntensity(m, d, k) - fit;
        ss += diff * diff;
    }
    if (!ok) {
        r.FitComputed(m, k, e) = 0;
        r.FitA(m, k, e) = r.FitB(m, k, e) = 0;
        r.FitN(m, k, e) = 0;
        for (int d = 1; d <= D; ++d) r.FitIntensity(m, k, d, e) = 0;
        return;
    }
    if (ss / D > 0) r.FitStdDev(m, k, e) = std::sqrt(ss / D);
}

// The choice for period k among its fits, candidates e outer and slots m inner:
//   best = the first fit of least σ (a later one only when its σ is strictly less)
// A slot of the two-sided Iwai method whose upper limit lies at or below a duration's largest value
// (Iwai2Excluded) takes no part: with every method it would pick the lowest estimate, alone it
// leaves the period without a formula.
void ChooseFit(int type, int E, int M, int k, RitResults& r)
{
    double best = 0;
    for (int e = 1; e <= E; ++e) {
        for (int m = 1; m <= M; ++m) {
            if (!r.FitComputed(m, k, e)) continue;
            if (r.Iwai2Excluded && r.SlotMethod(m) == kRitSlotIwai2) continue;
            const double dev = r.FitStdDev(m, k, e);
            if (!r.FitBestComputed(k) || dev < best) {
                best = dev;
                r.FitBestComputed(k) = 1;
                r.FitBestMethod(k) = static_cast<int16_t>(m);
                r.FitBestExponent(k) = static_cast<int16_t>(e);
                if (type == kRitFormulaKimijima) r.FitNText(m, k) = r.FitExponentTexts(e);
            }
        }
    }
}

// The adopted constants of every period with a chosen fit and the adopted formula minute by
// minute:
//   a rounded to thousandths, b rounded by bFactor, r(t) for t = 1 .. kRitCurveSteps
void AdoptFits(int type, float bFactor, RitResults& r)
{
    NumTextBuffer buf;
    for (int k = 1; k <= kRitReturnPeriods; ++k) {
        if (!r.FitBestComputed(k)) continue;
        const int mb = r.FitBestMethod(k), eb = r.FitBestExponent(k);
        const double a = r.FitA(mb, k, eb), b = r.FitB(mb, k, eb), n = r.FitN(mb, k, eb);
        r.FitBestA(k) = static_cast<float>(Round5(a, 1000.0));
        r.FitBestB(k) = static_cast<float>(Round5(b, static_cast<double>(bFactor)));
        if (type == kRitFormulaKimijima) r.FitNText(mb, k) = r.FitExponentTexts(eb);
        for (int t = 1; t <= kRitCurveSteps; ++t) {
            const double v = FormulaValue(type, a, b, n, t);
            r.FitCurveText(k, t) = Finite(v) ? std::string(NumText(v, buf)) : kRitNotComputed;
        }
    }
}

// The fitting of the formula type to the probable intensities of two or more durations: each
// slot's least squares per period and candidate (when its intensities are complete and the
// durations not all equal), the deviation of every fit, the choice per period, its adoption.
void Fitting(const RitTool& in, int D, float bFactor, RitResults& r)
{
    const int type = in.IntensityFormulaType;
    const int E = r.FitExponentCount;
    const int M = r.SlotCount;
    r.FitDone = true;

    bool durationsSpread = false;
    for (int d = 2; d <= D; ++d)
        if (in.RitDurations(d) != in.RitDurations(1)) durationsSpread = true;

    // Least squares per slot, period and candidate.
    for (int m = 1; m <= M; ++m) {
        bool complete = durationsSpread;
        for (int d = 1; d <= D; ++d)
            if (!r.ProbIntensityComputed(m, d)) complete = false;
        for (int k = 1; k <= kRitReturnPeriods; ++k) {
            for (int e = 1; e <= E; ++e) {
                if (!complete) continue;
                const bool fitted = type == kRitFormulaSherman ? FitLogForm(in, D, m, k, e, r)
                                                               : FitReciprocalForm(in, D, m, k, e, r);
                if (fitted) r.FitComputed(m, k, e) = 1;
            }
        }
    }

    // Deviation of every fit, then per period the first fit of least deviation.
    for (int k = 1; k <= kRitReturnPeriods; ++k)
        for (int e = 1; e <= E; ++e)
            for (int m = 1; m <= M; ++m)
                if (r.FitComputed(m, k, e)) FitDeviation(in, D, type, m, k, e, r);
    for (int k = 1; k <= kRitReturnPeriods; ++k) ChooseFit(type, E, M, k, r);

    AdoptFits(type, bFactor, r);
}

// Sizes of the fit tables of formula `type` over D durations: ten exponent candidates for the
// Kimijima type, one otherwise, with the candidates' exponents (and texts).
void SizeFits(int type, int D, RitResults& r)
{
    const int E = type == kRitFormulaKimijima ? kRitExponentMax : 1;
    r.FitExponentCount = E;
    r.FitExponents.redim({E});
    r.FitExponentTexts.redim({E});
    r.FitA.redim({kRitMethodSlots, kRitReturnPeriods, E});
    r.FitB.redim({kRitMethodSlots, kRitReturnPeriods, E});
    r.FitStdDev.redim({kRitMethodSlots, kRitReturnPeriods, E});
    r.FitN.redim({kRitMethodSlots, kRitReturnPeriods, E});
    r.FitComputed.redim({kRitMethodSlots, kRitReturnPeriods, E});
    r.FitIntensity.redim({kRitMethodSlots, kRitReturnPeriods, std::max(D, 1), E});
    if (type == kRitFormulaKimijima) {
        for (int e = 1; e <= E; ++e) {
            r.FitExponents(e) = static_cast<float>(kExponentCandidates[static_cast<std::size_t>(e - 1)].value);
            r.FitExponentTexts(e) = kExponentCandidates[static_cast<std::size_t>(e - 1)].text;
        }
    } else if (type == kRitFormulaKunoIshiguro) {
        r.FitExponents(1) = 0.5f;
    } else if (type == kRitFormulaTalbot) {
        r.FitExponents(1) = 1.0f;
    }
}

}  // namespace

std::string RitIwai2ExclusionNote(const RitResults& r, const FixedTable<int16_t, 1>& durations)
{
    if (!r.Iwai2Excluded) return {};
    std::string list;
    int named = 0;
    for (int d = 1; d <= r.DurationCount; ++d) {
        if (!r.Iwai2BelowMax.get(d)) continue;
        if (named == kRitIwai2NoteDurations) {
            list += " ほか";
            break;
        }
        list += (named++ == 0 ? "" : ", ") + std::to_string(durations.get(d)) + r.RitTimeUnit;
    }
    return kRitIwai2ExcludedLead + "\r\n" + kRitIwai2ExcludedTail + list + ")";
}

const FixedTable<float, 2>& RitResults::ProbRain(int m) const
{
    switch (m) {
    case kRitSlotGumbel: return ProbRainGumbel;
    case kRitSlotLogNormal: return ProbRainLogNormal;
    case kRitSlotIwai1: return ProbRainIwai1;
    case kRitSlotIwai2: return ProbRainIwai2;
    default: return ProbRainPlot;
    }
}

void RitFit(const RitTool& in, float coefBRoundFactor, RitResults& r)
{
    r = RitResults{};
    const float bFactor = coefBRoundFactor > 0 ? coefBRoundFactor : 1000.0f;
    const int D = std::clamp<int>(in.RitDurationCount, 0, kRitDurations);
    const int N = std::clamp<int>(in.RitYearCount, 0, kRitYears);
    const int type = in.IntensityFormulaType;
    r.DurationCount = D;
    r.YearCount = N;

    SizeFits(type, D, r);

    RitFillNames(in, r);
    if (D >= 1) PeriodTexts(in, N, r);
    r.PlotPoints = in.RitThomasPoints == 1 ? N : std::clamp<int>(in.RitThomasTopN, std::min(1, N), N);

    // Sorted series with their dates.
    std::vector<float> v;
    std::vector<std::string> dates;
    for (int d = 1; d <= D; ++d) {
        v.assign(static_cast<std::size_t>(N), 0.0f);
        dates.assign(static_cast<std::size_t>(N), std::string());
        for (int j = 1; j <= N; ++j) {
            v[static_cast<std::size_t>(j - 1)] = in.RitRain(d, j);
            dates[static_cast<std::size_t>(j - 1)] = in.RitDates(d, j);
        }
        SortDescending(v, dates);
        for (int j = 1; j <= N; ++j) {
            r.RitSortedRain(d, j) = v[static_cast<std::size_t>(j - 1)];
            const std::string& date = dates[static_cast<std::size_t>(j - 1)];
            r.RitSortedDates(d, j) = in.RitCalendar == 1 ? Utf8Left(date, 9) + " " : Utf8Left(date, 10);
        }
    }
    for (int i = 1; i <= N; ++i) {
        r.ThomasPos(i) = static_cast<float>(i) / static_cast<float>(N + 1);
        r.HazenPos(i) = static_cast<float>(2 * i - 1) / static_cast<float>(2 * N);
    }
    for (int k = 1; k <= kRitReturnPeriods; ++k) r.IwaiXi(k) = IwaiXiOf(PeriodT(in, k));

    const int16_t method = in.RitMethod;
    const bool all = method == kRitMethodAll;
    if (all || method == kRitMethodPlot) PlotMethod(in, D, N, r);
    if (all || method == kRitMethodGumbel) GumbelMethod(in, D, N, r);
    if (all || method == kRitMethodLogNormal || method == kRitMethodIwai1) LogNormalAndIwai1(D, N, r);
    if (all || method == kRitMethodIwai2) Iwai2Method(D, N, r);

    if (D >= 2) {
        Intensities(in, D, r);
        if (type >= kRitFormulaKimijima && type <= kRitFormulaTalbot) Fitting(in, D, bFactor, r);
    }
}

RitResults RitFit(const RitTool& input, float coefBRoundFactor)
{
    RitResults r;
    RitFit(input, coefBRoundFactor, r);
    return r;
}

}  // namespace kelvo
