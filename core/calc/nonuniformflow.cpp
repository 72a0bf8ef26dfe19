// The non-uniform flow tool's standard-step calculation (see nonuniformflow.h).
#include "core/calc/nonuniformflow.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/routing/lateralsection.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr float kStepSizes[kFutoStartStepSizes] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f};
constexpr float kCriticalFroude = 1.0f;     // the critical-depth start always uses Fr = 1 with A/T
constexpr float kMillimetre = 1000.0f;      // the start level is rounded to the millimetre
constexpr float kFirstTrialAboveBed = 1.0f; // a section's first trial is at least its bed + 1 m
constexpr double kFrictionExponent = 4.0 / 3.0;
constexpr double kManningExponent = 2.0 / 3.0;
constexpr float kAlpha100 = 1.0f, kAlpha110 = 1.1f;
// A level search accepts its trial within the case's tolerance, but never wider than this: the
// error each section keeps would otherwise add up along the reach (a 1 mm acceptance puts 200
// sections of a mild reach 30 mm off the converged profile).
constexpr float kLevelAcceptance = 1e-5f;  // m
// The refusal's text after a section's label when a trial level is no number.
constexpr const char* kNoLevelText = "の水位が求まらないため､計算できません";

std::string SectionLabel(const FutoTool& c, int i)
{
    std::string s = "断面" + std::to_string(i);
    if (!c.FutoSecName(i).empty()) s += "(" + c.FutoSecName(i) + ")";
    return s;
}

// A refusal on its way out of the calculation.
struct Refused {
    std::string message;
};

class Run {
public:
    Run(FutoTool& c, int16_t revetment) : c_(c), revetment_(revetment) {}

    void all(int n)
    {
        if (c_.FutoAlphaChoice == kFutoAlpha100) c_.FutoAlpha = kAlpha100;
        else if (c_.FutoAlphaChoice == kFutoAlpha110) c_.FutoAlpha = kAlpha110;
        if (c_.FutoStartMode == kFutoStartGiven) c_.FutoSecLevel(1) = c_.FutoStartLevel;
        else c_.FutoSecLevel(1) = startLevel();
        evaluate(1, c_.FutoSecLevel(1));
        c_.FutoSecFroude(1) = froude(1);
        supercritical(1);
        for (int i = 2; i <= n; ++i) {
            standardStep(i);
            c_.FutoSecFroude(i) = froude(i);
            supercritical(i);
        }
    }

private:
    lateral::Banks banks(int i) const
    {
        lateral::Banks k;
        k.HL = c_.FutoSecHL(i), k.HR = c_.FutoSecHR(i), k.DL = c_.FutoSecDL(i), k.DR = c_.FutoSecDR(i);
        k.BL = c_.FutoSecBL(i), k.BR = c_.FutoSecBR(i), k.HUL = c_.FutoSecHUL(i), k.HUR = c_.FutoSecHUR(i);
        k.UL = c_.FutoSecUL(i), k.UR = c_.FutoSecUR(i);
        return k;
    }

    // The section's values at level h, from zeroed results.
    lateral::SectionFlow hydraulics(int i, float h) const
    {
        lateral::SectionFlow f;
        const float z = c_.FutoSecBedLevel(i);
        lateral::SectionHydraulics(c_.FutoSectionType, banks(i), z, c_.FutoSecB(i), h, h - z, std::nullopt, revetment_, f);
        return f;
    }

    // Section evaluation at trial level h: level, perimeter, area, radius, width and velocity of
    // section i, and D for its Froude number. A section without area (or, with A/T, without a
    // surface width) is refused: nothing below could divide by it.
    void evaluate(int i, float h)
    {
        if (!std::isfinite(h)) throw Refused{SectionLabel(c_, i) + kNoLevelText};
        c_.FutoSecLevel(i) = h;
        const lateral::SectionFlow f = hydraulics(i, h);
        if (!(f.A > 0)) throw Refused{SectionLabel(c_, i) + "の断面積が0のため､計算できません"};
        c_.FutoSecPerimeter(i) = f.P;
        c_.FutoSecArea(i) = f.A;
        c_.FutoSecRadius(i) = static_cast<float>(f.R);
        c_.FutoSecWidth(i) = f.T;
        c_.FutoSecVelocity(i) = static_cast<float>(c_.FutoSecQ(i) / f.A);
        if (c_.FutoFroudeDepthMode == kFutoDepthAT) {
            if (!(f.T > 0)) throw Refused{SectionLabel(c_, i) + "の水面幅が0のため､計算できません"};
            d_ = static_cast<double>(f.A) / f.T;
        } else {
            if (!(f.R > 0)) throw Refused{SectionLabel(c_, i) + "の径深が0のため､計算できません"};
            d_ = static_cast<float>(f.R);
        }
    }

    // Fr = V / sqrt(g D) of the last evaluation.
    float froude(int i) const { return static_cast<float>(c_.FutoSecVelocity(i) / std::sqrt(kFutoG * d_)); }

    // The start level of section 1 by uniform flow or critical depth: the first level of the
    // 0.0001 m grid above the bed at which the condition trips, rounded to the millimetre.
    float startLevel()
    {
        const float z = c_.FutoSecBedLevel(1);
        const double q = c_.FutoSecQ(1);
        // Manning: Qn = (A / n) R^(2/3) sqrt(S0), S0 the bed slope of the first reach.
        const double slope = static_cast<double>(c_.FutoSecBedLevel(2) - z) / (c_.FutoSecDistance(2) - c_.FutoSecDistance(1));
        float h = z, last = z;
        bool tripped = false;
        for (float s : kStepSizes) {
            tripped = false;
            for (int k = 0; k < kFutoStepsPerSize && !tripped; ++k) {
                h = h + s;
                last = h;
                const lateral::SectionFlow f = hydraulics(1, h);
                if (!(f.A > 0) || !(f.T > 0)) throw Refused{SectionLabel(c_, 1) + "の断面積が0のため､計算できません"};
                bool trips;
                if (c_.FutoStartMode == kFutoStartNormal) {
                    const double qn = f.A / c_.FutoSecRoughness(1) * std::pow(f.R, kManningExponent) * std::sqrt(slope);
                    trips = qn > q;
                } else {
                    // Fr = (Q / A) / sqrt(g A / T), always with A/T and the limit 1.
                    const double fr = q / f.A / std::sqrt(kFutoG * f.A / f.T);
                    trips = fr < kCriticalFroude;
                }
                if (trips) {
                    h = h - s;
                    tripped = true;
                }
            }
        }
        // The finest step never tripped: the level lies beyond the search's 11.111 m.
        if (!tripped) {
            const char* what = c_.FutoStartMode == kFutoStartNormal ? "常流水深" : "限界水深";
            throw Refused{SectionLabel(c_, 1) + "の" + what + "が河床から11.111mまでに見つからないため､計算できません"};
        }
        return static_cast<float>(Round5001f(last, kMillimetre));
    }

    // The acceptance of a level search: the case's tolerance, at most kLevelAcceptance.
    float acceptance() const { return std::min(c_.FutoTolerance, kLevelAcceptance); }

    // Whether a level search is done with trial h and its equation's level h2 in the bracket
    // [lo, hi]: they agree within the acceptance, or the bracket is narrower than it.
    bool settled(float h, float h2, float lo, float hi) const
    {
        const float tol = acceptance();
        return std::fabs(static_cast<float>(h - h2)) < tol || std::fabs(hi - lo) < tol;
    }

    // Narrows the bracket [lo, hi] around the root of h = h2 and gives the next trial.
    static float nextTrial(float h, float h2, float& lo, float& hi)
    {
        if (h > h2) {
            hi = h;
            return std::max((h + lo) / 2, h2);
        }
        lo = h;
        return std::min((h + hi) / 2, h2);
    }

    // The level of section i that satisfies the energy equation with section i - 1.
    void standardStep(int i)
    {
        const float z = c_.FutoSecBedLevel(i);
        float h = i == 2 ? c_.FutoSecLevel(1) : 2 * c_.FutoSecLevel(i - 1) - c_.FutoSecLevel(i - 2);
        if (z + kFirstTrialAboveBed >= h) h = z + kFirstTrialAboveBed;
        float lo = z, hi = kFutoLevelCeiling;
        const double q = c_.FutoSecQ(i), n = c_.FutoSecRoughness(i);
        const double aDown = c_.FutoSecArea(i - 1), rDown = c_.FutoSecRadius(i - 1), hDown = c_.FutoSecLevel(i - 1);
        const double kd = 1.0 / (aDown * aDown * std::pow(rDown, kFrictionExponent));
        const double hv = c_.FutoAlpha * q * q / kFutoTwoG;
        const double friction = n * n * 0.5 * q * q * (static_cast<double>(c_.FutoSecDistance(i)) - c_.FutoSecDistance(i - 1));
        for (int trial = 0; trial < kFutoMaxTrials; ++trial) {
            evaluate(i, h);
            const double a = c_.FutoSecArea(i), r = c_.FutoSecRadius(i);
            // h2 = H(i-1) + alpha Q^2/2g (1/A(i-1)^2 - 1/A^2) + n^2 Q^2 dx / 2 (1/(A^2 R^4/3) + Kd)
            const double rhs = hDown + hv * (1.0 / (aDown * aDown) - 1.0 / (a * a)) +
                               friction * (1.0 / (a * a * std::pow(r, kFrictionExponent)) + kd);
            const float h2 = static_cast<float>(rhs);
            if (!std::isfinite(h2)) throw Refused{SectionLabel(c_, i) + kNoLevelText};
            if (settled(h, h2, lo, hi)) return;
            const float next = nextTrial(h, h2, lo, hi);
            if (next == h) return;  // no single-precision level left between: as close as it gets
            h = next;
        }
        throw Refused{SectionLabel(c_, i) + "の水位が収束しないため､計算できません"};
    }

    // Replaces a supercritical level by the level at which the Froude number equals the limit:
    // V^2 = F^2 g D, solved as h2 = h + Q^2 / (A^2 F^2 g) - D. The section keeps the values of the
    // replaced level, its Froude number (the limit, within the acceptance) included.
    void supercritical(int i)
    {
        const float limit = c_.FutoFroudeLimit;
        if (!(c_.FutoSecFroude(i) >= limit)) return;
        float lo = c_.FutoSecBedLevel(i), hi = kFutoLevelCeiling;
        float h = c_.FutoSecLevel(i) + 0.5f;
        const double q = c_.FutoSecQ(i);
        for (int trial = 0;; ++trial) {
            if (trial == kFutoMaxTrials) throw Refused{SectionLabel(c_, i) + "の射流の水位が収束しないため､計算できません"};
            evaluate(i, h);
            const double a = c_.FutoSecArea(i);
            const float h2 = static_cast<float>(h + q * q / (a * a * limit * limit * kFutoG) - d_);
            if (!std::isfinite(h2)) throw Refused{SectionLabel(c_, i) + kNoLevelText};
            if (settled(h, h2, lo, hi)) break;
            const float next = nextTrial(h, h2, lo, hi);
            if (next == h) break;  // no single-precision level left between
            h = next;
        }
        c_.FutoSecFroude(i) = froude(i);
    }

    FutoTool& c_;
    int16_t revetment_;
    double d_ = 0;  // the depth of the Froude number at the last evaluation (m)
};

void ClearResults(FutoTool& c, int n)
{
    for (int i = 1; i <= n; ++i) {
        c.FutoSecLevel(i) = 0, c.FutoSecArea(i) = 0, c.FutoSecRadius(i) = 0, c.FutoSecPerimeter(i) = 0;
        c.FutoSecWidth(i) = 0, c.FutoSecVelocity(i) = 0, c.FutoSecFroude(i) = 0;
    }
}

}  // namespace

std::string NonUniformFlowInputRefusal(const FutoTool& c)
{
    const int n = c.sectionCount();
    if (n < 2 || c.FutoSecName.ubound() < n) return kFutoMsgSectionCount;
    if (!(c.FutoFroudeLimit > 0)) return kFutoMsgFroudeLimit;
    if (c.FutoStartMode < kFutoStartNormal || c.FutoStartMode > kFutoStartGiven) return kFutoMsgStartKind;
    if (!(c.FutoTolerance > 0)) return "収束判定値は､0より大きい数値を入力のこと";
    if (c.FutoStartMode == kFutoStartGiven && !(c.FutoStartLevel > c.FutoSecBedLevel(1)))
        return SectionLabel(c, 1) + "の出発水位が河床高以下(水深0)のため､計算できません";
    if (c.FutoStartMode == kFutoStartNormal) {
        if (!(c.FutoSecRoughness(1) > 0)) return SectionLabel(c, 1) + "の粗度係数が0のため､常流水深を求められません";
        if (c.FutoSecDistance(2) == c.FutoSecDistance(1))
            return SectionLabel(c, 2) + "の距離が断面1と同じため､常流水深を求められません";
        if (!(c.FutoSecBedLevel(2) > c.FutoSecBedLevel(1)))
            return SectionLabel(c, 2) + "の河床高が断面1の河床高以下のため､常流水深を求められません";
        if (!((c.FutoSecBedLevel(2) - c.FutoSecBedLevel(1)) / (c.FutoSecDistance(2) - c.FutoSecDistance(1)) > 0))
            return SectionLabel(c, 2) + "の距離が断面1より小さいため､常流水深を求められません";
    }
    return {};
}

NonUniformFlowRun ComputeNonUniformFlow(FutoTool& c, int16_t revetmentMode)
{
    NonUniformFlowRun result;
    result.refusal = NonUniformFlowInputRefusal(c);
    const int n = c.sectionCount();
    if (!result.refusal.empty()) {
        if (n >= 1 && c.FutoSecName.ubound() >= n) ClearResults(c, n);
        return result;
    }
    ClearResults(c, n);
    try {
        Run(c, revetmentMode).all(n);
    } catch (const Refused& r) {
        ClearResults(c, n);
        result.refusal = r.message;
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace kelvo
