// The bracketing level search of the direct routing.
#include "core/routing/directsearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/routing/directrouting.h"
#include "core/routing/miecoef.h"
#include "core/routing/outletdischarge.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kMargin = 1e-9;              // m: a switching level's margin ...
constexpr double kMarginPerMetre = 1e-12;     // ... and its part proportional to the level
constexpr double kSingleMarginPerMetre = 0x1p-22;  // two units of a single's last place, per metre
constexpr double kVolumeRoundFactor = 1000.0; // storages compared to 0.001 m3
// trials per metre of each digit (kDirectDecade): a prediction of the trial index multiplies by it
// instead of dividing by the increment (the prediction only chooses the order of the probes)
constexpr std::array<double, kDirectDigits> kTrialsPerMetre = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};

bool IsOpening(int16_t kind, bool guideline)
{
    return kind == kOutletRaisedOrifice || kind == kOutletRectOrifice || kind == kOutletCircOrifice ||
           kind == kOutletTrapWeir || (guideline && kind == kOutletRectWeir);
}

bool SameBits(double a, double b)
{
    uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

bool NotNegative(double x) { return x >= 0.0; }  // false for NaN too

// The orifice rule's straight line between the weir flow at `wl` and the orifice flow at `ol`
// rises (or there is no line): the rule never falls with the level.
bool OrificeLineRises(const StepSlot& d, double wl, double ol)
{
    if (!(ol > wl)) return true;
    float qWeir = 0.0f, qOrifice = 0.0f;
    FacilityDischarge(d.fv, kRegimeOpeningWeir, wl, d.off, qWeir);
    FacilityDischarge(d.fv, kRegimeOrifice, ol, d.off, qOrifice);
    return static_cast<double>(qOrifice) - static_cast<double>(qWeir) >= 0.0;
}

// A slot whose rules may fall with the level, or read anything but the level.
bool SlotMayFall(const StepCase& sc, const StepSlot& d)
{
    if (d.fv.mie || d.fv.circle) return true;
    if (sc.mie && d.c1 >= kMieCoefCode) return true;
    if (sc.guideline && IsStoringInfiltrationKind(d.kind)) {
        return true;  // the guideline's infiltration curves
    }
    if (!NotNegative(d.bl) || !NotNegative(d.c1) || !NotNegative(d.c2) || !NotNegative(d.m2) || !NotNegative(d.lenN) ||
        !NotNegative(d.fv.perimeter)) {
        return true;
    }
    if (IsOpening(d.kind, sc.guideline) && !NotNegative(d.dl)) return true;
    // the orifice rule of kinds 0 to 2 (on the simple sheet the spillway takes the weir rule instead)
    const bool orificeRule = (d.kind == kOutletRaisedOrifice || d.kind == kOutletRectOrifice || d.kind == kOutletCircOrifice) &&
                             (sc.guideline || &d != &sc.slots[static_cast<std::size_t>(sc.n) + 1]);
    if (orificeRule && (!OrificeLineRises(d, d.wl, d.ol) || !OrificeLineRises(d, d.wl2, d.ol2) ||
                        !OrificeLineRises(d, d.circleTop, d.circleOl))) {
        return true;
    }
    return false;
}

struct Probe {
    double t = 0;        // trial level (m)
    double reached = 0;  // level of its storage (m), as the conversion gave it
    double f = 0;        // reached less the trial (m); below 0: too high
    bool valid = false;  // evaluated
    // The piece it lies in: the switching levels passed in the high half, the table row of its
    // storage in the low half; kNoPiece when it is not evaluated or proves the trials between it
    // and a probe of its piece nothing (inside a margin, or at or above the top).
    int64_t piece = kNoPiece;

    static constexpr int64_t kNoPiece = -1;
    static int64_t PieceOf(int passed, int row)
    {
        return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(passed)) << 32 |
                                    static_cast<uint32_t>(row));
    }
};

bool SamePiece(const Probe& a, const Probe& b) { return a.piece != Probe::kNoPiece && a.piece == b.piece; }

// The outlet work values an evaluation of the step may write (StepWorkWrites).
struct WorkValues {
    float facilityQ = 0;
    int16_t regime = 0, loopI = 0;
    double level = 0, sill = 0, top = 0, weir = 0, orifice = 0, weir2 = 0, orifice2 = 0, circleTop = 0, circleOrifice = 0;

    explicit WorkValues(const Model& m)
        : facilityQ(m.FacilityQ), regime(m.RtFlowRegime), loopI(m.LoopI), level(m.RtLevel), sill(m.RtSillOffset),
          top(m.RtOpeningTop), weir(m.RtWeirLimit), orifice(m.RtOrificeLimit), weir2(m.RtWeirLimit2),
          orifice2(m.RtOrificeLimit2), circleTop(m.RtCircleTop), circleOrifice(m.RtCircleOrificeLimit)
    {
    }
    void restore(Model& m) const
    {
        m.FacilityQ = facilityQ;
        m.RtFlowRegime = regime;
        m.LoopI = loopI;
        m.RtLevel = level;
        m.RtSillOffset = sill;
        m.RtOpeningTop = top;
        m.RtWeirLimit = weir;
        m.RtOrificeLimit = orifice;
        m.RtWeirLimit2 = weir2;
        m.RtOrificeLimit2 = orifice2;
        m.RtCircleTop = circleTop;
        m.RtCircleOrificeLimit = circleOrifice;
    }
};

// One step's search.
class Bracketing {
public:
    Bracketing(Model& m, DirectRun& run, int32_t i)
        : m_(m), run_(run), i_(i), level_(m.ResLevel(i, run.c)), before_(m), highest_(-HUGE_VAL)
    {
    }

    void run(bool againUnconverted)
    {
        double best = run_.searchBase;
        const double previous = m_.ResLevel(i_ - 1, run_.c);
        double lastTarget = 0.0;
        for (int d = 0; d < kDirectDigits; ++d) {
            const double inc = kDirectDecade[static_cast<std::size_t>(d)];
            const int count = d == 0 ? kDirectMetreTrials : kDirectDigitTrials;
            // the trials exactly as the digit-by-digit search forms them, kept from the step before
            // where the digit starts from the same level (the 1 m digit always does)
            DirectDigitTrials& kept = run_.digitTrials[static_cast<std::size_t>(d)];
            if (!(kept.formed >= 0 && SameBits(kept.t[0], best))) {
                kept.t[0] = best;
                kept.formed = 0;
            }
            digit_ = &kept;
            inc_ = inc;
            perInc_ = kTrialsPerMetre[static_cast<std::size_t>(d)];

            // the first trial above the solution, predicted
            double guess = previous;
            if (d > 0 && lo_.valid && hi_.valid) guess = Secant(lo_, hi_);
            else if (d > 0 && lo_.valid) guess = lo_.reached;
            const int first = FirstBelow(count, Index(guess, best, perInc_, count));

            if (first <= count) {
                best = Trial(first) - inc;
                lastTarget = Trial(first);
            } else {
                hi_ = Probe{};
                best = Trial(count);
                lastTarget = best;
            }
            digitLast_[static_cast<std::size_t>(d)] = lastTarget;
            if (d == kDirectLastDigit) {
                // the step as the digit-by-digit search leaves it: evaluated at its last trial
                if (!(lastEvaluated_ == lastTarget)) Evaluate(lastTarget);
                LeaveWorkValues();
                if (first <= count && againUnconverted) {
                    // The digit-by-digit search evaluates that trial once more without converting
                    // its storage. The step was just evaluated at it, and an evaluation reads
                    // nothing but the level and the step itself: the columns, the storage and the
                    // work values would come out as they stand, so only the level is left
                    // unconverted.
                    level_ = lastTarget;
                    if (!(lastEvaluated_ == lastTarget)) {
                        DirectEvaluateStep(m_, run_, i_, false);
                    }
                }
            }
        }
    }

private:
    // Trial k of the digit (0: the level the digit starts from), each the one before plus the
    // increment, formed as far as they are needed.
    double Trial(int k)
    {
        DirectDigitTrials& dt = *digit_;
        if (k > dt.formed) {
            double t = dt.t[static_cast<std::size_t>(dt.formed)];
            for (int j = dt.formed + 1; j <= k; ++j) {
                t = t + inc_;
                dt.t[static_cast<std::size_t>(j)] = t;
            }
            dt.formed = k;
        }
        return dt.t[static_cast<std::size_t>(k)];
    }

    // The last of the trials a..b-1 up to which every trial after a lies at or below x (a when
    // trial a + 1 does not). The trials never fall, so "at or below x" holds up to one trial and
    // not after it (for no trial when x is NaN): from a predicted trial, a few steps down or up
    // find that one, where a walk from a would test every trial between.
    int LastAtOrBelow(int a, int b, double x, int count)
    {
        int j = std::clamp(Index(x, digit_->t[0], perInc_, count), a + 1, b);
        while (j > a + 1 && !(Trial(j - 1) <= x)) --j;
        while (j < b && Trial(j) <= x) ++j;
        return j - 1;
    }

    // Index of the first trial above `level` among best + k inc (1..count), nearly: (level - best)
    // is multiplied by perInc = 1 / inc as rounded to a whole number.
    static int Index(double level, double best, double perInc, int count)
    {
        const double k = Int((level - best) * perInc) + 1.0;  // Int: floor, inline
        if (!(k >= 1.0)) return 1;
        if (k > count) return count;
        return static_cast<int>(k);
    }

    // Where the straight line through two probes crosses the trial level.
    static double Secant(const Probe& a, const Probe& b)
    {
        const double df = a.f - b.f;
        if (!(df > 0.0)) return b.t;
        return a.t + (b.t - a.t) * a.f / df;
    }

    // The step evaluated at `trial`, its storage converted to a level.
    void EvaluateAt(double trial)
    {
        level_ = trial;
        DirectEvaluateStep(m_, run_, i_, true);
        lastEvaluated_ = trial;
        highest_ = std::max(highest_, trial);
    }

    // The outlet work values as the digit-by-digit search leaves them. Its last evaluation, at the
    // last digit's last trial, is this search's last one too; a group of work values that evaluation
    // does not write keeps what the digit-by-digit search wrote last: at the last trial of the
    // latest digit that reaches the group (each digit's trials rise, and the groups grow with the
    // level). Where this search reached a group higher than that evaluation, or a digit's last
    // trial did, the step goes back to the values before the search and evaluates those digits'
    // last trials in their order, then the last trial again.
    void LeaveWorkValues()
    {
        const StepCase& sc = run_.stepCase;
        const double last = digitLast_[kDirectLastDigit];
        const unsigned kept = StepWorkWrites(sc, last);
        double reach = highest_;
        for (int d = 0; d < kDirectLastDigit; ++d) reach = std::max(reach, digitLast_[static_cast<std::size_t>(d)]);
        if ((StepWorkWrites(sc, reach) & ~kept) == 0) return;
        before_.restore(m_);
        for (int d = 0; d < kDirectLastDigit; ++d) {
            const double t = digitLast_[static_cast<std::size_t>(d)];
            if ((StepWorkWrites(sc, t) & ~kept) != 0) EvaluateAt(t);
        }
        EvaluateAt(last);
    }

    Probe Evaluate(double trial)
    {
        EvaluateAt(trial);
        Probe p;
        p.t = trial;
        p.reached = level_;
        p.f = level_ - trial;
        p.valid = true;
        // the switching levels passed, counted from those the probe before passed (the probes lie
        // close together): lo's at or below the trial, hi's below it
        const DirectPieces& pc = run_.pieces;
        const double* lo = pc.lo.data();
        const double* hi = pc.hi.data();
        const int count = static_cast<int>(pc.lo.size());
        int& passedLo = run_.piecesPassedLo;
        int& passedHi = run_.piecesPassedHi;
        // (a count that rose need not fall: the level it last passed is at or below the trial)
        if (passedLo < count && lo[passedLo] <= trial) {
            do ++passedLo;
            while (passedLo < count && lo[passedLo] <= trial);
        } else {
            while (passedLo > 0 && !(lo[passedLo - 1] <= trial)) --passedLo;
        }
        if (passedHi < count && hi[passedHi] < trial) {
            do ++passedHi;
            while (passedHi < count && hi[passedHi] < trial);
        } else {
            while (passedHi > 0 && !(hi[passedHi - 1] < trial)) --passedHi;
        }
        // the row its storage was converted on completes the piece
        if (passedLo == passedHi && trial < pc.top) p.piece = Probe::PieceOf(passedHi, run_.row);
        return p;
    }

    // The first trial (1..count) whose storage stands below it, count + 1 when none; `guess` is
    // the predicted one. On entry lo_ is a probe at or below the digit's first level whose trials
    // up to that level stand (invalid when none was evaluated), and hi_ a probe above it or
    // invalid; on return lo_ is a probe at or below the last standing trial with every trial
    // between them standing, and hi_ a probe at or above the trial returned.
    //
    // Between two probes of one piece the level of the storage never rises with the trial: every
    // trial between them reaches at least the level hi_'s storage reaches and at most the one lo_'s
    // reaches. So a trial there at or below the first stands and a trial above the second does not,
    // without evaluating either.
    int FirstBelow(int count, int guess)
    {
        int a = 0;          // trials 1..a stand at or above their level
        int b = count + 1;  // trial b stands below (count + 1: none known)
        Probe pending;      // a trial above a that stands, not yet proved to be in lo_'s piece
        int pendingAt = 0;
        for (;;) {
            if (SamePiece(lo_, hi_)) {
                const double reachedByHi = hi_.reached;  // below hi_.t
                const double reachedByLo = lo_.reached;
                a = LastAtOrBelow(a, b, reachedByHi, count);
                for (int j = a + 1; j < b; ++j) {
                    const double t = Trial(j);
                    if (t > hi_.t) break;
                    if (t > reachedByLo) {
                        b = j;
                        break;
                    }
                }
            }
            if (pendingAt > a && pendingAt < b && (pendingAt == a + 1 || SamePiece(lo_, pending))) {
                a = pendingAt;
                lo_ = pending;
            }
            if (pendingAt <= a || pendingAt >= b) pendingAt = 0;
            if (b <= a + 1) break;

            int k;
            if (!lo_.valid || pendingAt > a) {
                k = a + 1;  // nothing proves the lowest trials (or the one found standing): walk up
            } else {
                k = std::clamp(guess, a + 1, b - 1);
            }
            const Probe e = Evaluate(Trial(k));
            if (e.f < 0.0) {
                b = k;
                hi_ = e;
            } else if (k == a + 1 || SamePiece(lo_, e)) {
                a = k;
                lo_ = e;
            } else {
                pending = e;
                pendingAt = k;
            }
            // the next prediction: through the bracket, else from the level the last standing
            // trial's storage reaches
            if (lo_.valid && hi_.valid) {
                guess = Index(Secant(lo_, hi_), digit_->t[0], perInc_, count);
            } else if (lo_.valid && guess <= a) {
                guess = std::max(Index(lo_.reached, digit_->t[0], perInc_, count), a + 1);
            }
        }
        return b;
    }

    Model& m_;
    DirectRun& run_;
    int32_t i_;
    double& level_;
    double lastEvaluated_ = std::nan("");
    DirectDigitTrials* digit_ = nullptr;  // the digit's trials (Trial)
    double inc_ = 0;
    double perInc_ = 1;  // trials per metre of the digit
    WorkValues before_;   // the outlet work values before the search
    double highest_;      // the highest trial evaluated
    std::array<double, kDirectDigits> digitLast_{};  // the last trial of each digit's digit-by-digit search
    Probe lo_;  // the highest standing probe that proves the trials below it (see FirstBelow)
    Probe hi_;  // the lowest probe known to stand below its trial
};

}  // namespace

DirectPieces DirectCasePieces(const DirectRun& run, const StepCase& sc)
{
    DirectPieces pc;
    if (sc.river || !(sc.dt > 0.0) || !run.volumesRise) return pc;
    for (int r = 2; r <= run.rows; ++r) {
        if (!(run.tableH[static_cast<std::size_t>(r)] >= run.tableH[static_cast<std::size_t>(r) - 1]) ||
            !(run.tableV[static_cast<std::size_t>(r)] >= run.tableV[static_cast<std::size_t>(r) - 1])) {
            return pc;
        }
    }
    // a level added twice (the sills of slots at one level, limits not asked for at the level of
    // facility 1) passes no probe's count differently from once: kept once
    auto add = [&pc](double level, double margin) {
        const double lo = level - margin, hi = level + margin;
        for (std::size_t k = 0; k < pc.lo.size(); ++k) {
            if (pc.lo[k] == lo && pc.hi[k] == hi) return;
        }
        pc.lo.push_back(lo);
        pc.hi.push_back(hi);
    };
    auto margin = [](double level) { return kMargin + std::fabs(level) * kMarginPerMetre; };
    for (int f = 1; f <= sc.n + 1; ++f) {
        const StepSlot& d = sc.slots[static_cast<std::size_t>(f)];
        if (SlotMayFall(sc, d)) return pc;
        // every level at which one of the slot's rules switches
        for (double x : {d.lf, sc.L1 + d.off, sc.L1 + d.top, sc.L1 + d.wl, sc.L1 + d.ol, sc.L1 + d.wl2, sc.L1 + d.ol2,
                         sc.L1 + d.circleTop, sc.L1 + d.circleOl}) {
            add(x, margin(x));
        }
        // a pump stops at its stop level, compared as singles
        if (d.kind == kOutletPump) add(d.dl, kMargin + std::fabs(d.dl) * kSingleMarginPerMetre);
    }
    for (std::size_t k = 0; k < pc.lo.size(); ++k) {
        if (!std::isfinite(pc.lo[k]) || !std::isfinite(pc.hi[k])) return DirectPieces{};
    }
    std::sort(pc.lo.begin(), pc.lo.end());
    std::sort(pc.hi.begin(), pc.hi.end());
    pc.top = sc.hwl - margin(sc.hwl);
    pc.usable = std::isfinite(pc.top);
    return pc;
}

bool DirectBracketingAllowed(const Model& m, const DirectRun& run, int32_t i)
{
    if (!run.pieces.usable || run.singlePit) return false;
    // where the pond starts the step empty, or facility 1 infiltrates or is a pond bottom at its
    // floor, the outflow limit may cut the step, and its cut is not one of the rising chains the
    // brackets prove: the digit-by-digit search
    const StepCase& sc = run.stepCase;
    const double vPrev = m.ResStorage(i - 1, run.c);
    const int16_t kind1 = sc.slots[1].kind;
    const bool infil1 = IsStoringInfiltrationKind(kind1);
    const bool lowestReached = kind1 == kOutletBottom && Round5001(m.LowestOutletVolume, kVolumeRoundFactor) ==
                                                             Round5001(vPrev, kVolumeRoundFactor);
    return !(vPrev == 0.0 || infil1 || lowestReached);
}

void DirectBracketSearch(Model& m, DirectRun& run, int32_t i, bool againUnconverted)
{
    Bracketing(m, run, i).run(againUnconverted);
}

}  // namespace kelvo
