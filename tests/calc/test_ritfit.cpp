// The probability-rainfall calculation: the five frequency methods on one twenty-year record, the
// intensity-formula fits, and the cases that cannot be computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/ritfit.h"

namespace kelvo {
namespace {

const std::vector<float> kSample = {112.0f, 85.5f,  97.0f, 143.5f, 78.0f,  101.5f, 120.0f,
                                    88.0f,  156.0f, 94.5f, 105.0f, 131.0f, 82.5f,  99.0f,
                                    117.5f, 90.0f,  176.5f, 108.0f, 86.0f, 124.5f};

// Return-period indices of 2, 10, 50 and 100 years.
constexpr int kT2 = 24, kT10 = 16, kT50 = 10, kT100 = 7;

// A record of the given durations (minutes), every duration holding `rows[d]`.
RitTool Record(const std::vector<int>& durations, const std::vector<std::vector<float>>& rows)
{
    RitTool t;
    t.RitMethod = kRitMethodAll;
    t.IntensityFormulaType = kRitFormulaTalbot;
    t.RitThomasPoints = 1;
    t.RitYearPlusOne = 2;
    t.RitPlotting = 1;
    t.RitCalendar = 1;
    t.RitDurationUnit = 1;
    t.RitDurationCount = static_cast<int16_t>(durations.size());
    t.RitYearCount = static_cast<int16_t>(rows[0].size());
    for (std::size_t d = 0; d < durations.size(); ++d) {
        t.RitDurations(d + 1) = static_cast<int16_t>(durations[d]);
        for (std::size_t j = 0; j < rows[d].size(); ++j) {
            t.RitRain(d + 1, j + 1) = rows[d][j];
            t.RitDates(d + 1, j + 1) = "H" + std::to_string(10 + j) + ".07.01";
        }
    }
    return t;
}

std::vector<float> Scaled(const std::vector<float>& v, double f)
{
    std::vector<float> out;
    for (float x : v) out.push_back(static_cast<float>(x * f));
    return out;
}

void ExpectRel(double got, double want, double rel, const std::string& what)
{
    EXPECT_NEAR(got, want, std::fabs(want) * rel) << what;
}

// ---- frequency analysis ---------------------------------------------------------------------

TEST(RitFit, FiveMethodsOnOneDurationHoldTheirParametersAndProbableRainfall)
{
    struct Case {
        const char* name;
        float plotting;
        int slot;
        double p1, p2, p3;  // the method's parameters (see below)
        double t2, t10, t50, t100;
    };
    const Case cases[] = {
        {"Thomas", 1, kRitSlotPlot, 9.07289, -18.41808, 0, 107.16, 148.34, 180.46, 193.38},
        {"Hazen", 2, kRitSlotPlot, 10.10958, -20.52257, 0, 107.16, 143.48, 171.07, 182.02},
        {"Gumbel", 1, kRitSlotGumbel, 23.9361, 97.2670, 0, 106.04, 151.13, 190.66, 207.38},
        {"log-normal", 1, kRitSlotLogNormal, 2.03001, 0.09389, 0, 107.16, 141.36, 167.03, 177.19},
        {"Iwai one-sided", 1, kRitSlotIwai1, -57.1103, 1.67500, 0.28987, 104.43, 143.74, 181.82, 198.96},
        {"Iwai two-sided", 1, kRitSlotIwai2, 185.6641, 1.36488, 2.05809, 107.16, 146.67, 162.25, 166.32},
    };
    for (const Case& c : cases) {
        RitTool in = Record({60}, {kSample});
        in.RitPlotting = c.plotting;
        const RitResults r = RitFit(in, 1000);
        ASSERT_TRUE(r.ProbRainOk(c.slot, 1)) << c.name;
        double p[3] = {};
        switch (c.slot) {
        case kRitSlotPlot: p[0] = r.PlotSlope(1), p[1] = r.PlotIntercept(1); break;
        case kRitSlotGumbel: p[0] = r.GumbelInvA(1), p[1] = r.GumbelX0(1); break;
        case kRitSlotLogNormal: p[0] = r.LogMean(1), p[1] = r.LogStdDev(1); break;
        case kRitSlotIwai1: p[0] = r.IwaiB(1), p[1] = r.IwaiLogX0(1), p[2] = r.IwaiInvA(1); break;
        default: p[0] = r.Iwai2G(1), p[1] = r.Iwai2C(1), p[2] = r.Iwai2A(1); break;
        }
        for (int q = 0; q < 3; ++q)
            if (c.slot != kRitSlotPlot || q < 2) ExpectRel(p[q], (&c.p1)[q], 2e-4, std::string(c.name) + " parameter");
        const FixedTable<float, 2>& rain = r.ProbRain(c.slot);
        ExpectRel(rain(1, kT2), c.t2, 2e-4, std::string(c.name) + " T2");
        ExpectRel(rain(1, kT10), c.t10, 2e-4, std::string(c.name) + " T10");
        ExpectRel(rain(1, kT50), c.t50, 2e-4, std::string(c.name) + " T50");
        ExpectRel(rain(1, kT100), c.t100, 2e-4, std::string(c.name) + " T100");
        if (c.slot == kRitSlotIwai2) {
            EXPECT_EQ(r.Iwai2Start(1), 2);
        }
        // One duration: no intensities and no fitting.
        EXPECT_FALSE(r.FitDone);
        EXPECT_FALSE(r.ProbIntensityComputed(1, 1));
    }
}

TEST(RitFit, NamesAndReturnPeriodsFollowTheOptions)
{
    const RitResults empty;
    EXPECT_EQ(empty.ReturnPeriods(1), 500.0f);
    EXPECT_EQ(empty.ReturnPeriods(25), 1.0f);
    EXPECT_EQ(empty.ReturnPeriodsUp(1), 1);
    EXPECT_EQ(empty.ReturnPeriodsUp(25), 500);
    RitTool in = Record({60}, {kSample});
    in.RitPlotting = 2;
    in.RitDurationUnit = 2;
    in.IntensityFormulaType = kRitFormulaKunoIshiguro;
    in.RitYearPlusOne = 1;
    const RitResults r = RitFit(in, 1000);
    EXPECT_EQ(r.RitMethodNames(2), "ヘイズンプロット法");
    EXPECT_EQ(r.RitMethodShortNames(1), "ヘイズン");
    EXPECT_EQ(r.RitFormulaName, "久野・石黒式");
    EXPECT_EQ(r.RitTimeUnit, "時間");
    // A period counted one year larger: 1 year reads as 2.
    EXPECT_EQ(r.IwaiXi(25), 0.0f);
    EXPECT_FLOAT_EQ(r.GumbelY(25), 0.36651f);
    EXPECT_FLOAT_EQ(r.PlotNonExceed(25), 0.5f);
}

TEST(RitFit, SortKeepsDatesWithTheirValuesAndCutsThem)
{
    RitTool in = Record({60}, {{50.0f, 80.0f, 65.0f}});
    in.RitMethod = kRitMethodPlot;
    in.RitDates(1, 1) = "S50.07.01 extra";
    in.RitDates(1, 2) = "S51.08.02";
    in.RitDates(1, 3) = "S52.09.03";
    const RitResults r = RitFit(in, 1000);
    EXPECT_EQ(r.RitSortedRain(1, 1), 80.0f);
    EXPECT_EQ(r.RitSortedRain(1, 2), 65.0f);
    EXPECT_EQ(r.RitSortedRain(1, 3), 50.0f);
    EXPECT_EQ(r.RitSortedDates(1, 1), "S51.08.02 ");
    EXPECT_EQ(r.RitSortedDates(1, 3), "S50.07.01 ");
    in.RitCalendar = 2;
    EXPECT_EQ(RitFit(in, 1000).RitSortedDates(1, 3), "S50.07.01 ");  // first ten characters

    // Equal values come out in the order the partition exchanges leave them, not the input order.
    RitTool ties = Record({60}, {{5.0f, 5.0f, 5.0f}});
    ties.RitMethod = kRitMethodPlot;
    ties.RitDates(1, 1) = "A";
    ties.RitDates(1, 2) = "B";
    ties.RitDates(1, 3) = "C";
    const RitResults t = RitFit(ties, 1000);
    EXPECT_EQ(t.RitSortedDates(1, 1), "C ");
    EXPECT_EQ(t.RitSortedDates(1, 2), "B ");
    EXPECT_EQ(t.RitSortedDates(1, 3), "A ");
}

TEST(RitFit, RecordPeriodTextsFromEraLettersOrWesternYears)
{
    struct Case {
        int calendar;
        std::vector<std::string> dates;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {1, {"H30.07.01", "R01.08.02", "H29.09.03"}, "平成29年", "令和01年"},
        {1, {"R03.07.01", "R02.08.02"}, "令和02年", "令和03年"},
        {1, {"S60.07.01", "x", "S45.08.02"}, "昭和45年", "昭和60年"},
        {1, {"1999", "2001"}, "", ""},
        {2, {"2019/08/02", "1987/07/01", "2003/06/30"}, "1987年", "2019年"},
    };
    for (const Case& c : cases) {
        RitTool in = Record({60}, {std::vector<float>(c.dates.size(), 0.0f)});
        in.RitMethod = 0;  // no method: the texts alone
        in.RitCalendar = static_cast<int16_t>(c.calendar);
        for (std::size_t j = 0; j < c.dates.size(); ++j) in.RitDates(1, j + 1) = c.dates[j];
        const RitResults r = RitFit(in, 1000);
        EXPECT_EQ(r.RitPeriodStartText, c.start) << c.dates[0];
        EXPECT_EQ(r.RitPeriodEndText, c.end) << c.dates[0];
    }
}

// A record of `years` years at 60 min, the sample repeated with a small drift.
RitTool LongRecord(int years)
{
    std::vector<float> rain;
    for (int j = 0; j < years; ++j) rain.push_back(kSample[static_cast<std::size_t>(j % 20)] + 0.25f * j);
    return Record({60}, {rain});
}

// ȳn and σn straight from their definition: the mean and the deviation (divisor n) of the reduced
// variates -ln(-ln(i / (n + 1))), summed in long double.
std::pair<double, double> ReducedMoments(int n)
{
    long double s = 0, s2 = 0;
    for (int i = 1; i <= n; ++i) {
        const long double y = -std::log(-std::log(static_cast<long double>(i) / (n + 1)));
        s += y;
        s2 += y * y;
    }
    const long double mean = s / n;
    return {static_cast<double>(mean), static_cast<double>(std::sqrt(s2 / n - mean * mean))};
}

TEST(RitFit, GumbelCoefficientsAreTheMomentsOfTheReducedVariatesForEveryRecordLength)
{
    for (int n = 15; n <= kRitYears; ++n) {
        RitTool in = LongRecord(n);
        in.RitMethod = kRitMethodGumbel;
        const RitResults r = RitFit(in, 1000);
        const auto [yn, sn] = ReducedMoments(n);
        EXPECT_NEAR(r.GumbelYn, yn, 1e-6) << n;
        EXPECT_NEAR(r.GumbelSn, sn, 1e-6) << n;
        EXPECT_TRUE(r.ProbRainOk(kRitSlotGumbel, 1)) << n;
    }
    // The classical four-decimal rows where they are right, and the lengths it gave wrong
    // (17: 0.5181 / 1.0411, 21: 0.5252 / 1.0696).
    struct Case {
        int years;
        double yn, sn, tol;
    };
    const Case cases[] = {
        {15, 0.5128, 1.0206, 5e-5}, {17, 0.517680, 1.039730, 1e-6}, {21, 0.525224, 1.069377, 1e-6},
        {30, 0.5362, 1.1124, 5e-5}, {100, 0.5600, 1.2065, 5e-5},   {200, 0.5672, 1.2360, 1e-4},
    };
    for (const Case& c : cases) {
        const auto [yn, sn] = ReducedMoments(c.years);
        EXPECT_NEAR(yn, c.yn, c.tol) << c.years;
        EXPECT_NEAR(sn, c.sn, c.tol) << c.years;
    }
}

// ξ of a return period of t years, erfc(ξ) = 2 / t, by bisection; 0 at 2 years, -2 at 1 year.
double XiByBisection(double t)
{
    if (t == 1) return -2;
    double lo = -1, hi = 6;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (std::erfc(mid) > 2 / t ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST(RitFit, NormalVariateOfEveryReturnPeriodIsTheQuantileOfItsDefinition)
{
    // The reference itself against the figures quoted for the classical table's worst rows.
    EXPECT_NEAR(XiByBisection(6), 0.684070, 1e-6);
    EXPECT_NEAR(XiByBisection(151), 1.751583, 1e-6);
    EXPECT_NEAR(XiByBisection(2), 0.0, 1e-12);
    for (int16_t plusOne : {2, 1}) {
        RitTool in = Record({60}, {kSample});
        in.RitYearPlusOne = plusOne;
        const RitResults r = RitFit(in, 1000);
        for (int k = 1; k <= kRitReturnPeriods; ++k) {
            const double t = r.ReturnPeriods(k) + (plusOne == 1 ? 1 : 0);
            const double want = XiByBisection(t);
            EXPECT_NEAR(r.IwaiXi(k), want, 2e-7 * std::max(1.0, std::fabs(want))) << "T " << t;
        }
    }
}

// One probable rainfall of each method recomputed from the record: the Gumbel method at a record
// length the classical table gave wrong, the others at the return periods it gave wrong.
TEST(RitFit, ProbableRainfallOfEachMethodMeetsARecomputation)
{
    // The saved record of the reproducers: 102, 103, ..., 121 mm in the first duration.
    std::vector<float> saved;
    for (int j = 1; j <= 20; ++j) saved.push_back(static_cast<float>(101 + j));
    struct Case {
        const char* name;
        const std::vector<float>& record;
        int slot;
        int years;
        int k;           // return-period index
        int16_t plusOne; // 1: the period counted one year larger
    };
    const Case cases[] = {
        {"Gumbel N 17, 1/100", kSample, kRitSlotGumbel, 17, kT100, 2},
        {"log-normal 1/6", kSample, kRitSlotLogNormal, 20, 20, 2},
        {"Iwai one-sided 1/9", kSample, kRitSlotIwai1, 20, 17, 2},
        {"Iwai two-sided 1/7", kSample, kRitSlotIwai2, 20, 19, 2},
        {"log-normal 1/(150 + 1)", kSample, kRitSlotLogNormal, 20, 6, 1},
        {"saved record, log-normal 1/6", saved, kRitSlotLogNormal, 20, 20, 2},
        {"saved record, Iwai two-sided 1/6", saved, kRitSlotIwai2, 20, 20, 2},
    };
    for (const Case& c : cases) {
        const std::vector<float> rain(c.record.begin(), c.record.begin() + c.years);
        RitTool in = Record({60}, {rain});
        in.RitYearPlusOne = c.plusOne;
        const RitResults r = RitFit(in, 1000);
        ASSERT_TRUE(r.ProbRainOk(c.slot, 1)) << c.name;
        std::vector<double> x(rain.begin(), rain.end());
        std::sort(x.begin(), x.end(), std::greater<>());
        const int n = c.years;
        const double t = r.ReturnPeriods(c.k) + (c.plusOne == 1 ? 1 : 0);
        const double xi = XiByBisection(t);
        auto mean = [](const std::vector<double>& v) {
            double s = 0;
            for (double e : v) s += e;
            return s / static_cast<double>(v.size());
        };
        auto deviation = [&](const std::vector<double>& v) {
            const double m = mean(v);
            double s = 0;
            for (double e : v) s += (e - m) * (e - m);
            return std::sqrt(s / static_cast<double>(v.size()));
        };
        std::vector<double> lg;
        for (double e : x) lg.push_back(std::log10(e));
        double want = 0;
        switch (c.slot) {
        case kRitSlotGumbel: {
            const auto [yn, sn] = ReducedMoments(n);
            const double y = -std::log(-std::log(1 - 1 / t));
            want = mean(x) + deviation(x) / sn * (y - yn);
            break;
        }
        case kRitSlotLogNormal: want = std::pow(10.0, mean(lg) + deviation(lg) * std::sqrt(2.0) * xi); break;
        case kRitSlotIwai1: {
            const double xg = std::pow(10.0, mean(lg));
            const int pairs = std::max(1, static_cast<int>(n / 10.0 + 0.5));
            double b = 0;
            for (int i = 0; i < pairs; ++i) {
                const double x1 = x[static_cast<std::size_t>(i)], x2 = x[static_cast<std::size_t>(n - 1 - i)];
                b += (x1 * x2 - xg * xg) / (2 * xg - x1 - x2) / pairs;
            }
            if (b > 0 || x.back() + b <= 0) b = 0;
            std::vector<double> lb;
            for (double e : x) lb.push_back(std::log10(e + b));
            want = std::pow(10.0, mean(lb) + std::sqrt(2.0 * n / (n - 1)) * deviation(lb) * xi) - b;
            break;
        }
        default: {
            // the fitted upper limit, ratio and constant, with ξ of the reference
            const double w = std::pow(10.0, xi / r.Iwai2A(1));
            want = r.Iwai2C(1) * w * r.Iwai2G(1) / (r.Iwai2C(1) * w + 1);
            break;
        }
        }
        ExpectRel(r.ProbRain(c.slot)(1, c.k), want, 2e-5, c.name);
    }
}

// ---- fitting --------------------------------------------------------------------------------

// Annual maxima of a duration proportional to r(t) × t, so that every method's probable intensity
// is one common factor per return period times r(t): the formula comes back exactly.
RitTool ShapedRecord(const std::vector<int>& durations, double (*r)(double))
{
    std::vector<std::vector<float>> rows;
    for (int t : durations) rows.push_back(Scaled(kSample, r(t) * t / 60.0 / 100.0));
    return Record(durations, rows);
}

TEST(RitFit, FormulasComeBackExactlyFromTheirOwnShape)
{
    const std::vector<int> durations = {10, 20, 30, 60, 120, 180, 360, 720, 1440};
    struct Case {
        const char* name;
        int16_t type;
        double (*r)(double);
        double b;           // b of the shape
        int exponent;       // expected best candidate
        const char* nText;  // expected exponent text of the best slot
        bool exact;         // the formula met exactly (the fitted Sherman n is rounded to 0.01)
    };
    const Case cases[] = {
        {"Talbot", kRitFormulaTalbot, [](double t) { return 5000 / (t + 40); }, 40, 1, "", true},
        {"Sherman", kRitFormulaSherman, [](double t) { return 600 / std::sqrt(t); }, 0, 1, "0.5", true},
        {"Kimijima", kRitFormulaKimijima, [](double t) { return 1000 / (std::pow(t, 0.75) + 5); }, 5, 3, "3/4", true},
        {"Sherman 0.749", kRitFormulaSherman, [](double t) { return 600 / std::pow(t, 0.749); }, 0, 1, "0.75", false},
    };
    for (const Case& c : cases) {
        RitTool in = ShapedRecord(durations, c.r);
        in.IntensityFormulaType = c.type;
        const RitResults r = RitFit(in, 10000);
        ASSERT_TRUE(r.FitDone) << c.name;
        for (int k = 1; k <= kRitReturnPeriods; ++k) {
            ASSERT_TRUE(r.FitBestOk(k)) << c.name << " k " << k;
            const int m = r.FitBestMethod(k), e = r.FitBestExponent(k);
            EXPECT_EQ(e, c.exponent) << c.name << " k " << k;
            EXPECT_EQ(r.FitNText(m, k), c.nText) << c.name << " k " << k;
            EXPECT_NEAR(r.FitB(m, k, e), c.b, 1e-3 * (1 + c.b)) << c.name << " k " << k;
            if (!c.exact) {
                EXPECT_EQ(r.FitN(m, k, e), 0.75f);
                continue;
            }
            // a is the common factor times the shape's a: the fit meets every probable intensity.
            for (int d = 1; d <= static_cast<int>(durations.size()); ++d)
                ExpectRel(r.FitIntensity(m, k, d, e), r.ProbIntensity(m, d, k), 2e-5, c.name);
            EXPECT_LT(r.FitStdDev(m, k, e), 1e-3 * r.ProbIntensity(m, 1, k)) << c.name;
        }
    }
}

TEST(RitFit, FourDurationsByGumbelForEveryFormulaType)
{
    RitTool in = Record({10, 30, 60, 120}, {Scaled(kSample, 0.15), Scaled(kSample, 0.30), Scaled(kSample, 0.45),
                                            Scaled(kSample, 0.60)});
    in.RitMethod = kRitMethodGumbel;
    struct Case {
        int16_t type;
        double a, b, sigma;  // sigma 0: not checked
        const char* nText;
    };
    const Case cases[] = {
        {kRitFormulaTalbot, 7189.576, 44.5714, 3.68798, ""},
        {kRitFormulaKunoIshiguro, 561.417, 0.8687, 0, ""},
        {kRitFormulaSherman, 383.334, 0, 0, "0.43"},
        {kRitFormulaKimijima, 1372.786, 5.4078, 1.05754, "2/3"},
    };
    const double intensity[] = {136.019, 90.679, 68.010, 45.340};
    for (const Case& c : cases) {
        in.IntensityFormulaType = c.type;
        const RitResults r = RitFit(in, 10000);
        for (int d = 1; d <= 4; ++d) ExpectRel(r.ProbIntensity(1, d, kT10), intensity[d - 1], 2e-5, "intensity");
        ASSERT_TRUE(r.FitBestOk(kT10));
        EXPECT_EQ(r.FitBestMethod(kT10), 1);
        const int e = r.FitBestExponent(kT10);
        // a to 1e-5: the sums of the normal equations are singles.
        ExpectRel(r.FitBestA(kT10), c.a, 1e-5, r.RitFormulaName + " a");
        EXPECT_NEAR(r.FitBestB(kT10), c.b, 2e-4) << r.RitFormulaName << " b";
        if (c.sigma > 0) ExpectRel(r.FitStdDev(1, kT10, e), c.sigma, 2e-4, r.RitFormulaName + " sigma");
        EXPECT_EQ(r.FitNText(1, kT10), c.nText) << r.RitFormulaName;
        // The formula table holds the adopted formula with the unrounded constants.
        const double t60 = std::stod(r.FitCurveText(kT10, 60));
        EXPECT_NEAR(t60, r.FitIntensity(1, kT10, 3, e), 1e-9 * t60) << r.RitFormulaName;
    }
}

TEST(RitFit, AdoptedBIsRoundedByTheSettingHalfUpAlsoBelowZero)
{
    const std::vector<int> durations = {10, 20, 30, 60, 120};
    RitTool in = ShapedRecord(durations, [](double t) { return 900 / (t - 1.2342); });
    in.RitMethod = kRitMethodGumbel;
    EXPECT_FLOAT_EQ(RitFit(in, 1000).FitBestB(kT10), -1.234f);
    EXPECT_FLOAT_EQ(RitFit(in, 10000).FitBestB(kT10), -1.2342f);
}

// ---- what cannot be computed ----------------------------------------------------------------

bool AllFinite(const RitResults& r)
{
    auto finite = [](const auto& table) {
        for (auto v : table.raw())
            if (!std::isfinite(static_cast<double>(v))) return false;
        return true;
    };
    return finite(r.ProbRainPlot) && finite(r.ProbRainGumbel) && finite(r.ProbRainLogNormal) &&
           finite(r.ProbRainIwai1) && finite(r.ProbRainIwai2) && finite(r.ProbIntensity) && finite(r.FitA) &&
           finite(r.FitB) && finite(r.FitStdDev) && finite(r.FitIntensity) && finite(r.PlotPosZ) &&
           finite(r.PlotSlope) && finite(r.GumbelInvA) && finite(r.LogStdDev) && finite(r.IwaiInvA) &&
           finite(r.Iwai2G) && finite(r.Iwai2C) && finite(r.Iwai2A) && finite(r.FitBestA) && finite(r.FitBestB);
}

TEST(RitFit, ADurationOfEqualValuesIsComputedNowhere)
{
    RitTool in = Record({10, 60}, {std::vector<float>(20, 50.0f), kSample});
    for (int16_t type : {kRitFormulaKimijima, kRitFormulaSherman, kRitFormulaTalbot}) {
        in.IntensityFormulaType = type;
        const RitResults r = RitFit(in, 1000);
        EXPECT_TRUE(AllFinite(r));
        for (int m = 1; m <= kRitMethodSlots; ++m) {
            EXPECT_TRUE(r.MethodRan(m));
            EXPECT_FALSE(r.ProbRainOk(m, 1)) << m;
            EXPECT_TRUE(r.ProbRainOk(m, 2)) << m;
            EXPECT_FALSE(r.ProbIntensityComputed(m, 1)) << m;
            EXPECT_EQ(r.ProbRain(m)(1, kT10), 0.0f);
        }
        // A fit needs every duration: no formula for any period.
        for (int k = 1; k <= kRitReturnPeriods; ++k) EXPECT_FALSE(r.FitBestOk(k));
        EXPECT_EQ(r.FitCurveText(kT10, 60), "");
    }
}

TEST(RitFit, HostileCountsStayInsideTheTables)
{
    RitTool in = Record({60, 10}, {kSample, Scaled(kSample, 0.3)});
    in.RitYearCount = 500;   // beyond the 200 years held
    in.RitThomasPoints = 2;
    in.RitThomasTopN = 900;  // beyond the record
    in.RitDurations(2) = 0;  // a duration of 0 gives no intensity
    in.RitRain(1, 3) = std::nanf("");
    in.RitRain(2, 4) = INFINITY;
    RitResults r = RitFit(in, 1000);
    EXPECT_EQ(r.YearCount, kRitYears);
    EXPECT_EQ(r.PlotPoints, kRitYears);
    EXPECT_TRUE(AllFinite(r));
    in.RitDurationCount = 99;
    in.RitYearCount = -3;
    r = RitFit(in, 1000);
    EXPECT_EQ(r.DurationCount, kRitDurations);
    EXPECT_EQ(r.YearCount, 0);
    EXPECT_TRUE(AllFinite(r));
}

TEST(RitFit, OneSidedIwaiDropsABThatWouldTakeTheSmallestValueBelowZero)
{
    // One very small year under otherwise even maxima: the pairs estimate b near -100.
    std::vector<float> rain = {10.0f};
    for (int j = 0; j < 19; ++j) rain.push_back(90.0f + static_cast<float>(j) * 20.0f / 18.0f);
    RitTool in = Record({60}, {rain});
    in.RitMethod = kRitMethodIwai1;
    const RitResults r = RitFit(in, 1000);
    ASSERT_TRUE(r.ProbRainOk(kRitSlotIwai1, 1));
    EXPECT_EQ(r.IwaiB(1), 0.0f);
    EXPECT_NEAR(r.IwaiLogX0(1), r.LogMean(1), 1e-6);  // every value enters with b = 0
    EXPECT_TRUE(r.ProbRainOk(kRitSlotLogNormal, 1));
}

TEST(RitFit, TwoSidedIwaiRetriesOnlyTheDurationThatNeedsIt)
{
    // The sample needs start index 2; its reflection about the geometric mean does not.
    std::vector<float> mirrored;
    for (float x : kSample) mirrored.push_back(static_cast<float>(107.2 * 107.2 / x));
    RitTool in = Record({60, 120}, {kSample, mirrored});
    in.RitMethod = kRitMethodIwai2;
    const RitResults r = RitFit(in, 1000);
    ASSERT_TRUE(r.ProbRainOk(kRitSlotIwai2, 1));
    ASSERT_TRUE(r.ProbRainOk(kRitSlotIwai2, 2));
    EXPECT_EQ(r.Iwai2Start(1), 2);
    EXPECT_EQ(r.Iwai2Start(2), 1);
    ExpectRel(r.ProbRainIwai2(1, kT100), 166.32, 2e-4, "duration 1");
    // Method 6 runs nothing else.
    EXPECT_FALSE(r.MethodRan(kRitSlotPlot));
    EXPECT_FALSE(r.MethodRan(kRitSlotIwai1));
    EXPECT_EQ(r.SlotMethod(1), kRitSlotIwai2);
}

// A two-sided Iwai fit whose upper limit g lies below the record's own largest value cannot have
// produced that value (every quantile C·w·G / (C·w + 1) lies below G), so the choice of the formula
// passes its slot by. g worked by hand for N = 10 (one extreme pair: m = Int(10 / 10 + 0.5) = 1), xg
// the geometric mean, the first pair i whose g(i) = xg·(1 + (xg − x1)(xg − x2) / (x1·x2 − xg²)) > 0:
//   10 min: xg = 19.3403, pairs 1, 2 give g < 0, pair (22.8, 16.1): g = 50.468 > 30.1
//   30 min: the 10-min record × 1.9, g scales with it: 95.889 > 57.19
//   60 min: xg = 47.4426, pairs 1..3 give g < 0, pair (52.0, 42.3): g = 69.158 < 91.3
TEST(RitFit, TwoSidedIwaiWithItsLimitBelowTheRecordsMaximumTakesNoPartInTheChoice)
{
    const std::vector<float> short10 = {30.1f, 25.4f, 22.8f, 21.0f, 19.7f, 18.2f, 17.5f, 16.1f, 15.0f, 13.2f};
    const std::vector<float> hour = {91.3f, 60.2f, 55.4f, 52.0f, 48.7f, 45.1f, 42.3f, 40.8f, 38.5f, 25.0f};
    const RitTool in = Record({10, 30, 60}, {short10, Scaled(short10, 1.9), hour});
    const RitResults r = RitFit(in, 1000);
    const struct {
        double g;
        bool below;
    } byHand[] = {{50.468, false}, {95.889, false}, {69.158, true}};
    for (int d = 1; d <= 3; ++d) {
        ASSERT_TRUE(r.ProbRainOk(kRitSlotIwai2, d)) << d;
        ExpectRel(r.Iwai2G(d), byHand[d - 1].g, 1e-3, "g of duration " + std::to_string(d));
        EXPECT_EQ(r.Iwai2BelowMax(d) != 0, byHand[d - 1].below) << d;
    }
    EXPECT_TRUE(r.Iwai2Excluded);
    // Its 1/100 rainfall of an hour stays below g, under the hour's own 91.3 mm.
    EXPECT_LT(r.ProbRainIwai2(3, kT100), 69.2f);
    bool wouldHaveWon = false;
    for (int k = 1; k <= kRitReturnPeriods; ++k) {
        ASSERT_TRUE(r.FitBestOk(k)) << k;
        EXPECT_NE(r.FitBestMethod(k), kRitSlotIwai2) << k;
        // the formula kept is the least deviation among the other four methods
        double least = 1e300;
        for (int m = 1; m <= 4; ++m)
            if (r.FitOk(m, k, 1)) least = std::min(least, r.FitStdDev(m, k, 1));
        EXPECT_EQ(r.FitStdDev(r.FitBestMethod(k), k, 1), least) << k;
        if (r.FitOk(kRitSlotIwai2, k, 1) && r.FitStdDev(kRitSlotIwai2, k, 1) < least) wouldHaveWon = true;
    }
    EXPECT_TRUE(wouldHaveWon);  // the record shows the fault: the lowest estimate fits best
    EXPECT_EQ(RitIwai2ExclusionNote(r, in.RitDurations),
              "※岩井法(両側)は､上限値gが記録の最大値以下となる継続時間があるため､\r\n"
              "降雨強度式の選択から除外した(継続時間: 60分)");

    // Alone, the method leaves every period without a formula rather than one below the record.
    RitTool alone = in;
    alone.RitMethod = kRitMethodIwai2;
    const RitResults a = RitFit(alone, 1000);
    EXPECT_TRUE(a.Iwai2Excluded);
    for (int k = 1; k <= kRitReturnPeriods; ++k) EXPECT_FALSE(a.FitBestOk(k)) << k;

    // A record whose every limit lies above its maximum keeps the method in the choice, and no note.
    const RitResults kept = RitFit(Record({10, 30}, {short10, Scaled(short10, 1.9)}), 1000);
    EXPECT_FALSE(kept.Iwai2Excluded);
    EXPECT_EQ(RitIwai2ExclusionNote(kept, in.RitDurations), "");
}

TEST(RitFit, EachRunStartsFromClearedTables)
{
    RitTool in = Record({10, 60}, {Scaled(kSample, 0.4), kSample});
    RitResults r = RitFit(in, 1000);
    ASSERT_TRUE(r.ProbRainOk(kRitSlotIwai2, 1));
    in.RitMethod = kRitMethodLogNormal;  // also the one-sided Iwai method
    RitFit(in, 1000, r);
    EXPECT_TRUE(r.ProbRainOk(kRitSlotLogNormal, 1));
    EXPECT_TRUE(r.ProbRainOk(kRitSlotIwai1, 1));
    EXPECT_FALSE(r.ProbRainOk(kRitSlotIwai2, 1));
    EXPECT_EQ(r.ProbRainIwai2(1, kT10), 0.0f);
    EXPECT_EQ(r.SlotCount, 1);
    EXPECT_EQ(r.ProbIntensity(2, 1, kT10), 0.0f);
}

}  // namespace
}  // namespace kelvo
