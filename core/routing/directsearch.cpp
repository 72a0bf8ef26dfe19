// The bracketing level search of the direct routing.
#include "core/routing/directsearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/routing/directstep.h"
#include "core/routing/miecoef.h"
#include "core/routing/outletdischarge.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kMargin = 1e-9;              // m: a switching level's margin ...
constexpr double kMarginPerMetre = 1e-12;     // ... and its part proportional to the level
constexpr double kSingleMarginPerMetre = 0x1p-22;  // two units of a single's last place, per metre
constexpr double kVolumeRoundFactor = 1000.0; // storages compared to 0.001 m3
constexpr double kCutSafety = 2.0;              // the roundings of a cut, doubled
constexpr double kCutRelative = 1e-9;           // the rounding of the storage equation, per m3 it handles
// trials per metre of each digit (kDirectDecade): a prediction of the trial index multiplies by it
// instead of dividing by the increment (the prediction only chooses the order of the probes)
constexpr std::array<double, kDirectDigits> kTrialsPerMetre = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};

bool IsOpening(int16_t kind, bool guideline) { return IsOrificeOrWeirKind(kind) && (guideline || kind != kOutletRectWeir); }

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

// A trial evaluated, and the piece it lies in: the switching levels passed, or kNoPiece where it
// proves the trials around it nothing (inside a margin, or at or above the top).
struct Probe {
    double t;        // trial level (m)
    double reached;  // level of its storage (m), as the conversion gave it
    double out;      // the outflow its storage was formed from (m3/s)
    int64_t piece;

    static constexpr int64_t kNoPiece = -1;
};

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
        : m_(m), run_(run), i_(i), level_(m.ResLevel(i, run.c)), before_(m), highest_(-HUGE_VAL), walk_(run.digitWalk)
    {
    }

    void run(bool againUnconverted)
    {
        // The first probe: the last digit's first trial above the level of the storage the step
        // is expected to reach, its outflow going on as over the two steps before.
        const double expected = ExpectedLevel();
        highestReach_ = HighestReach();
        bool probed = false;
        if (expected > run_.searchBase && expected < run_.searchBase + kDirectMetreTrials) {
            Evaluate(WalkAbove(expected));
            probed = true;
        }
        // most steps end where the first probe stands: its walk is then the search's own, and
        // where it is so for the first digits only, the search goes on from there
        const int settled = probed ? ProbeSettledDigits() : 0;
        const double lastTarget = settled == kDirectDigits ? digitLast_[kDirectLastDigit] : Walk(settled);
        // the step as the digit-by-digit search leaves it: evaluated at its last trial
        if (!(lastEvaluated_ == lastTarget)) Evaluate(lastTarget);
        LeaveWorkValues();
        if (lastFell_ && againUnconverted) {
            // The digit-by-digit search evaluates that trial once more without converting its
            // storage. The step was just evaluated at it, and an evaluation reads nothing but the
            // level and the step itself: the columns, the storage and the work values would come
            // out as they stand, so only the level is left unconverted.
            level_ = lastTarget;
        }
    }

private:
    // The level of the storage of the step at the outflow the two steps before point to (the
    // step's frame read here, as its evaluations read it).
    double ExpectedLevel()
    {
        const StepFrame& fr = DirectStepFrame(m_, run_, i_);
        const int n = run_.n;
        const double before = fr.colPrev[n + 1];
        const double out = i_ >= 3 ? before + (before - m_.RoutingResultTable(n + 2, i_ - 2, run_.c)) : before;
        return DirectVolumeToLevel(run_, DirectStorageAt(m_, run_, out), fr.levelPrev, run_.row);
    }

    // The highest level the storage of the step reaches at any trial. Below the top every
    // discharge is one of the chains above, from nothing below its sill; at and above it the
    // spillway passes what keeps the pond full, never less than nothing, beside the same chains
    // of the other facilities (and a cut by the outflow limit keeps each discharge at or above
    // nothing): so no outflow is below 0 and no storage above the one of no outflow (each
    // operation of the storage equation never rises as the outflow does); the conversion never
    // falls as the storage rises. None where that storage lies beyond the last row.
    double HighestReach() const
    {
        const double v = DirectStorageAt(m_, run_, 0.0);
        const int row = DirectVolumeRowNear(run_, v, run_.row);
        if (row == 0 || !(v >= 0.0)) return HUGE_VAL;
        return DirectLevelOnRow(run_, row, v, run_.frame.levelPrev, run_.stepCase.hwl);
    }

    // The walk of the first probe: the digits from the search base, each ending at its first trial
    // above `expected` (a level between the search base and its last 1 m trial), the trials formed
    // as the digit-by-digit search forms them; returns the last digit's last trial. What it found
    // at each digit is kept in the run's digitWalk (ProbeSettledDigits and Walk read it). A digit
    // that starts from the level it started from at the step before, with `expected` between the
    // same two of its trials, ends where it ended then. The finer digits start from a new level at
    // almost every step: their trials are formed anew, one addition each, and the walk stops at the
    // first above.
    double WalkAbove(double expected)
    {
        walked_ = true;
        double best = run_.searchBase;
        for (int d = 0; d < kDirectDigits; ++d) {
            const double inc = kDirectDecade[static_cast<std::size_t>(d)];
            const int count = d == 0 ? kDirectMetreTrials : kDirectDigitTrials;
            DirectDigitWalk& w = walk_[static_cast<std::size_t>(d)];
            const bool same = w.first > 0 && SameBits(w.start, best) &&
                              (w.first == 1                ? expected < w.t1
                               : w.first <= count          ? w.before <= expected && expected < w.at
                                                           : w.at <= expected);
            if (!same) {
                w.start = best;
                if (d == 0) {
                    WalkMetre(w, expected);
                } else {
                    double v = best + inc;
                    w.t1 = v;
                    double before = best;
                    int k = 1;
                    while (k < count && !(v > expected)) {
                        before = v;
                        v = v + inc;
                        ++k;
                    }
                    const bool above = v > expected;
                    w.first = above ? k : count + 1;
                    w.before = above ? before : v;
                    w.at = v;
                }
            }
            best = w.first <= count ? w.at - inc : w.at;
        }
        return walk_[kDirectLastDigit].at;
    }

    // The 1 m digit of the walk of the first probe: it always starts from the search base, its
    // trials kept for the run.
    void WalkMetre(DirectDigitWalk& w, double expected)
    {
        DirectDigitTrials& metre = run_.digitTrials[0];
        if (!(metre.formed >= 0 && SameBits(metre.t[0], w.start))) {
            metre.t[0] = w.start;
            metre.formed = 0;
        }
        digit_ = &metre;
        inc_ = kDirectDecade[0];
        perInc_ = kTrialsPerMetre[0];
        w.first = LastAtOrBelow(0, kDirectMetreTrials, expected) + 1;
        w.t1 = Trial(1);
        w.before = Trial(std::min(w.first - 1, kDirectMetreTrials));
        w.at = Trial(std::min(w.first, kDirectMetreTrials));
    }

    // The digits of the search from digit `from` (from the search base, or from the level the walk
    // of the first probe started that digit from), each digit's trials formed as the
    // digit-by-digit search forms them, each digit ending at its first trial whose storage stands
    // below it, proved or evaluated (FirstBelow); returns the last digit's last trial.
    double Walk(int from)
    {
        double best = from == 0 ? run_.searchBase : walk_[static_cast<std::size_t>(from)].start;
        double lastTarget = best;
        Bracket bracket;  // of the piece of the digit's first trial
        for (int d = from; d < kDirectDigits; ++d) {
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
            // the digit ends at its last trial `at`: where it fell, the next digit starts one
            // increment below it, else from it
            auto end = [&](double at, bool fell) {
                best = fell ? at - inc : at;
                lastTarget = at;
                digitLast_[static_cast<std::size_t>(d)] = at;
                lastFell_ = fell;
            };
            // a digit after the first the walk of the first probe did not settle, started where
            // that walk started it, may be settled by the probes held now
            const DirectDigitWalk& w = walk_[static_cast<std::size_t>(d)];
            if (walked_ && d > from && SameBits(best, w.start)) {
                if (bracket.probes != probeCount_ || !bracket.In(w.t1)) bracket = BracketAt(w.t1);
                if (bracket.held && DigitSettles(d, bracket)) {
                    end(w.at, w.first <= count);
                    continue;
                }
            }
            const int first = FirstBelow(count);
            end(Trial(std::min(first, count)), first <= count);
        }
        return lastTarget;
    }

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

    // The last of the trials a..b up to which every trial after a lies at or below x (below x
    // where `orAt` is false; a when trial a + 1 does not). The trials never fall, so that holds up
    // to one trial and not after it (for no trial when x is NaN): from a predicted trial, a few
    // steps down or up find that one.
    template <bool orAt>
    int LastUpTo(int a, int b, double x)
    {
        auto within = [x](double t) { return orAt ? t <= x : t < x; };
        if (b <= a) return a;
        int j = std::clamp(Index(x, digit_->t[0], perInc_, b), a + 1, b);
        while (j > a + 1 && !within(Trial(j - 1))) --j;
        while (j <= b && within(Trial(j))) ++j;
        return j - 1;
    }
    int LastAtOrBelow(int a, int b, double x) { return LastUpTo<true>(a, b, x); }
    int LastBelow(int a, int b, double x) { return LastUpTo<false>(a, b, x); }

    // Index of the first trial above `level` among best + k inc (1..count), nearly: (level - best)
    // is multiplied by perInc = 1 / inc as rounded to a whole number.
    static int Index(double level, double best, double perInc, int count)
    {
        const double k = Int((level - best) * perInc) + 1.0;  // Int: floor, inline
        if (!(k >= 1.0)) return 1;
        if (k > count) return count;
        return static_cast<int>(k);
    }

    // Where the straight line through two probes, one standing and one below its trial, crosses
    // the trial level.
    static double Secant(const Probe& a, const Probe& b)
    {
        const double fa = a.reached - a.t, fb = b.reached - b.t;
        const double df = fa - fb;
        if (!(df > 0.0)) return b.t;
        return a.t + (b.t - a.t) * fa / df;
    }

    // The piece the level `t` lies in: the switching levels passed (lo's at or below it, hi's below
    // it), counted from those the level looked up before passed (the levels lie close together;
    // the piece found last is kept for the run).
    int64_t PieceAt(double t)
    {
        if (run_.pieceFrom < t && t < run_.pieceTo) return run_.piece;  // the piece looked up last
        const DirectPieces& pc = run_.pieces;
        const double* lo = pc.lo.data();
        const double* hi = pc.hi.data();
        const int count = static_cast<int>(pc.lo.size());
        int& passedLo = run_.piecesPassedLo;
        int& passedHi = run_.piecesPassedHi;
        // (a count that rose need not fall: the level it last passed is at or below the trial)
        if (passedLo < count && lo[passedLo] <= t) {
            do ++passedLo;
            while (passedLo < count && lo[passedLo] <= t);
        } else {
            while (passedLo > 0 && !(lo[passedLo - 1] <= t)) --passedLo;
        }
        if (passedHi < count && hi[passedHi] < t) {
            do ++passedHi;
            while (passedHi < count && hi[passedHi] < t);
        } else {
            while (passedHi > 0 && !(hi[passedHi - 1] < t)) --passedHi;
        }
        if (!(passedLo == passedHi && t < pc.top)) return Probe::kNoPiece;
        // the piece: above the margin of the switching level below, below the next one's and the top
        run_.piece = passedHi;
        run_.pieceFrom = passedHi > 0 ? hi[passedHi - 1] : -HUGE_VAL;
        run_.pieceTo = passedHi < count ? std::min(lo[passedHi], pc.top) : pc.top;
        return run_.piece;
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
        // (mostly the 1 m digit's last trial: the same level step after step)
        if (!(run_.reachKnown && SameBits(run_.reachLevel, reach))) {
            run_.reachLevel = reach;
            run_.reachWrites = StepWorkWrites(sc, reach);
            run_.reachKnown = true;
        }
        if ((run_.reachWrites & ~kept) == 0) return;
        before_.restore(m_);
        for (int d = 0; d < kDirectLastDigit; ++d) {
            const double t = digitLast_[static_cast<std::size_t>(d)];
            if ((StepWorkWrites(sc, t) & ~kept) != 0) EvaluateAt(t);
        }
        EvaluateAt(last);
    }

    // The storage above which an evaluation of the step was not cut by the outflow limit (read
    // once the step's frame is read). A cut keeps the outflow at what draws the pond to its floor
    // but for the roundings down of each facility and of the totals: the storage of a cut
    // evaluation lies at most that much above the floor (0, or the lowest outlet's volume, never
    // above the storage before the step); doubled, and with a part proportional to the volumes
    // for the rounding of the storage equation.
    double ClearAbove() const
    {
        const StepCase& sc = run_.stepCase;
        const StepFrame& fr = run_.frame;
        const double rounding = run_.pieces.cutRounding;
        if (!(rounding < HUGE_VAL)) return HUGE_VAL;
        const double floor =
            sc.slots[1].kind == kOutletBottom ? std::clamp(m_.LowestOutletVolume, 0.0, fr.vPrev) : 0.0;
        const double span = sc.dt * units::kSecondsPerMinute;
        const double volumes =
            std::fabs(fr.vPrev) + (std::fabs(fr.ip) + std::fabs(fr.ic) + std::fabs(fr.colPrev[sc.n + 1])) * span;
        const double above = floor + rounding + volumes * kCutRelative;
        return std::isfinite(above) ? above : HUGE_VAL;
    }

    // The step evaluated at `trial`, kept as a probe (the oldest one giving way when all are held).
    // A probe the outflow limit may have cut proves nothing beyond itself: below its trial the
    // outflow may be more than it gave. One it did not cut proves the trials of its piece below it
    // (their outflows are no more than its own, so the limit cuts none of them) and above it (where
    // a cut leaves at most the storage of a cut, below its own).
    void Evaluate(double trial)
    {
        EvaluateAt(trial);
        if (probeCount_ == 0) clearAbove_ = ClearAbove();
        Probe& p = probes_[static_cast<std::size_t>(probeCount_ % kProbes)];
        ++probeCount_;
        p.t = trial;
        p.reached = level_;
        p.out = run_.frame.col[run_.n + 1];
        p.piece = *run_.frame.storage > clearAbove_ ? PieceAt(trial) : Probe::kNoPiece;
    }

    // What the probes prove of trial t of piece `piece`: 1 that its storage stands at or above it,
    // with every trial from t up to `upTo` standing as well; -1 that it stands below it; 0 nothing.
    //
    // Within one piece the level of the storage never rises with the trial: a trial at or below a
    // probe of its piece reaches at least the level that probe reaches, one at or above it at most
    // that level.
    int Proved(double t, int64_t piece, double& upTo) const
    {
        int proved = 0;
        const int held = std::min(probeCount_, kProbes);
        for (int k = 0; k < held; ++k) {
            const Probe& p = probes_[static_cast<std::size_t>(k)];
            if (SameBits(p.t, t)) {
                if (!(p.reached >= t)) return -1;
                if (proved == 0 || t > upTo) upTo = t;
                proved = 1;
            } else if (piece != Probe::kNoPiece && p.piece == piece) {
                if (p.t <= t) {
                    if (p.reached < t) return -1;
                } else if (t <= p.reached) {
                    const double top = std::min(p.t, p.reached);
                    if (proved == 0 || top > upTo) upTo = top;
                    proved = 1;
                }
            }
        }
        if (proved != 0) return proved;
        proved = ProvedByOutflow(t);
        if (proved > 0) upTo = t;
        return proved;
    }

    // The levels trial t reaches at least and at most by what the probes prove of it, in whatever
    // piece it and they lie, where the memo of the facilities' columns holds its total (an
    // evaluation at t takes its columns and that total from there: t lies below the spillway) and
    // that total lies within the step's outflow limit: the total is then the outflow its storage
    // would be formed from. The storage never rises as the outflow does, nor does the conversion
    // fall as the storage rises (with a storage beyond the last row standing at the HWL, above a
    // trial below the top): t reaches at least the level a probe of no less outflow reaches, and
    // at most the level one of no more outflow reaches. False where the memo does not hold it so,
    // and for a trial at or above the top.
    bool OutflowBounds(double t, double& atLeast, double& atMost) const
    {
        // (below the top: a storage beyond the last row, standing at the HWL, stands above t)
        if (!(t < run_.pieces.top)) return false;
        double total = 0.0;
        if (!run_.levelMemo.heldTotal(t, run_.frame.afterRain, total)) return false;
        if (total - run_.frame.allowedOutflow > 0.0) return false;  // the limit cuts it (LimitOutflow)
        atLeast = -HUGE_VAL;
        atMost = HUGE_VAL;
        const int held = std::min(probeCount_, kProbes);
        for (int k = 0; k < held; ++k) {
            const Probe& p = probes_[static_cast<std::size_t>(k)];
            if (total <= p.out) atLeast = std::max(atLeast, p.reached);
            if (total >= p.out) atMost = std::min(atMost, p.reached);
        }
        return true;
    }

    // 1 where the outflow proves trial t to stand, -1 to stand below it, 0 neither (OutflowBounds).
    int ProvedByOutflow(double t) const
    {
        double atLeast = 0.0, atMost = 0.0;
        if (!OutflowBounds(t, atLeast, atMost)) return 0;
        if (atLeast >= t) return 1;
        if (atMost < t) return -1;
        return 0;
    }

    // The trial to evaluate where trial j (of piece `piece`) is proved neither way, among the
    // trials of its piece: the first one above the level where the probes of the piece say the
    // storage meets the trial (where none lies in the piece, the level the last probe reached), or
    // the piece's highest one where that lies beyond the piece (it proves every trial below it
    // that stands at or below the level it reaches); trial j itself where that one is evaluated
    // already or j is in no piece.
    int NextProbe(int j, int count, int64_t piece)
    {
        if (piece == Probe::kNoPiece || probeCount_ == 0) return j;
        // the piece ends below the next switching level's margin and below the top
        const DirectPieces& pc = run_.pieces;
        const std::size_t next = static_cast<std::size_t>(piece);
        const double end = next < pc.lo.size() ? std::min(pc.lo[next], pc.top) : pc.top;
        const int last = LastBelow(j, count, end);
        const Probe* lo = nullptr;  // the highest probe of the piece that stands
        const Probe* hi = nullptr;  // the lowest one below its trial
        const int held = std::min(probeCount_, kProbes);
        for (int k = 0; k < held; ++k) {
            const Probe& p = probes_[static_cast<std::size_t>(k)];
            if (p.piece != piece) continue;
            if (p.reached >= p.t) {
                if (!lo || p.t > lo->t) lo = &p;
            } else if (!hi || p.t < hi->t) {
                hi = &p;
            }
        }
        // where no probe lies in the piece, the level the last probe reached
        const double meet = lo && hi ? Secant(*lo, *hi)
                            : lo     ? lo->reached
                            : hi     ? hi->reached
                                     : probes_[static_cast<std::size_t>((probeCount_ - 1) % kProbes)].reached;
        const int k = std::clamp(Index(meet, digit_->t[0], perInc_, count), j, last);
        if (k == j) return j;
        const double t = Trial(k);
        for (int q = 0; q < held; ++q) {
            if (SameBits(probes_[static_cast<std::size_t>(q)].t, t)) return j;
        }
        return k;
    }

    // What the probes held prove of the trials of one piece, where they prove it without
    // contradiction: every trial of the piece at or below `stands` stands (a probe at or above it
    // reaches at least its level), every one at or above `falls` (above it, with `fallsAbove`)
    // stands below it (a probe at or below it reaches less). For a trial of the piece Proved gives
    // the same: 1 at or below `stands` (with upTo `stands`), -1 where it falls, 0 between. The
    // probes of other pieces, and those the outflow limit may have cut, prove nothing of its
    // trials and are passed over.
    struct Bracket {
        bool held = false;  // a probe lies in the piece, and the probes of the piece contradict nothing
        int64_t piece = Probe::kNoPiece;
        int probes = -1;    // the probes evaluated when it was taken
        double from = 0, to = 0;  // the piece: the levels between which it lies (PieceAt)
        double stands = -HUGE_VAL;
        double falls = HUGE_VAL;
        bool fallsAbove = false;
        bool In(double t) const { return from < t && t < to; }
        bool Falls(double t) const { return fallsAbove ? t > falls : t >= falls; }
    };

    // The bracket of the piece level t lies in (none held where t lies in none).
    Bracket BracketAt(double t)
    {
        Bracket b;
        b.probes = probeCount_;
        b.piece = PieceAt(t);
        if (b.piece == Probe::kNoPiece) return b;
        b.from = run_.pieceFrom;
        b.to = run_.pieceTo;
        bool any = false;
        const int held = std::min(probeCount_, kProbes);
        for (int k = 0; k < held; ++k) {
            const Probe& q = probes_[static_cast<std::size_t>(k)];
            if (q.piece != b.piece) continue;
            any = true;
            // q proves the trials t <= min(q.t, q.reached) to stand, those t >= q.t with t > q.reached below
            b.stands = std::max(b.stands, std::min(q.t, q.reached));
            const bool above = q.reached >= q.t;
            const double from = above ? q.reached : q.t;
            if (from < b.falls || (from == b.falls && !above)) {
                b.falls = from;
                b.fallsAbove = above;
            }
        }
        b.held = any && !b.Falls(b.stands);
        return b;
    }

    // For how many digits, from the first, the walk of the first probe (WalkAbove) is the one the
    // search takes: at each, what FirstBelow would find from the probes held without evaluating
    // another, the first trial the walk took. FirstBelow looks at trial 1, then (where trial 1 is
    // proved to stand) at the first trial above the level up to which the probes prove the trials
    // to stand; it ends at the first of them that stands below it by the highest reach or by a
    // probe. Each of those digits' last trial is left as the search leaves it (and, where every
    // digit ends so, whether the last one fell); the search goes on from the first digit that
    // would look further, from the level the walk started that digit from (the one the search
    // starts it from too: the digits before ended at the same trials).
    int ProbeSettledDigits()
    {
        const Bracket b = BracketAt(probes_[0].t);
        if (!b.held) return 0;
        for (int d = 0; d < kDirectDigits; ++d) {
            if (!DigitSettles(d, b)) return d;
            digitLast_[static_cast<std::size_t>(d)] = walk_[static_cast<std::size_t>(d)].at;
        }
        lastFell_ = walk_[kDirectLastDigit].first <= kDirectDigitTrials;
        return kDirectDigits;
    }

    // Whether digit d, started from the level the walk of the first probe started it from, ends
    // at the trial that walk ended it at, by what the probes held prove (their bracket `b`, held).
    bool DigitSettles(int d, const Bracket& b)
    {
        const DirectDigitWalk& w = walk_[static_cast<std::size_t>(d)];
        const int count = d == 0 ? kDirectMetreTrials : kDirectDigitTrials;
        if (w.t1 > highestReach_) return w.first == 1;
        if (w.first == 1) return b.In(w.t1) && b.Falls(w.t1);
        // trials 1 .. first - 1 stand: those of the bracket's piece, at or below `stands`, by the
        // bracket, and those below the piece by their outflow (LowerTrialsStand); the search
        // looks next at the first trial above `stands`, which must be `first` and fall
        if (!(w.before <= b.stands)) return false;
        if (!b.In(w.t1) && !(d > 0 && LowerTrialsStand(d, w, b))) return false;
        if (w.first > count) return true;
        return w.at > b.stands && (w.at > highestReach_ || (b.In(w.at) && b.Falls(w.at)));
    }

    // Whether the trials of digit d (of a finer digit) up to the one before the walk's first
    // above that lie below the bracket's piece all stand, by the proof of their outflow: the
    // highest of them in each piece proved so, every one below it in its piece reaches at least
    // the level it reaches (within a piece the level reached never rises with the trial).
    bool LowerTrialsStand(int d, const DirectDigitWalk& w, const Bracket& b)
    {
        const double inc = kDirectDecade[static_cast<std::size_t>(d)];
        std::array<double, kDirectDigitTrials + 1> t;
        t[0] = w.start;
        const int last = w.first - 1;  // at most the digit's count
        for (int k = 1; k <= last; ++k) t[static_cast<std::size_t>(k)] = t[static_cast<std::size_t>(k) - 1] + inc;
        int k = last;
        while (k >= 1 && t[static_cast<std::size_t>(k)] > b.from) --k;  // in the bracket's piece
        while (k >= 1) {
            const double tk = t[static_cast<std::size_t>(k)];
            double atLeast = 0.0, atMost = 0.0;
            if (!OutflowBounds(tk, atLeast, atMost) || !(atLeast >= tk)) return false;
            const int64_t piece = PieceAt(tk);
            --k;
            if (piece == Probe::kNoPiece) continue;  // it proves nothing beyond itself
            const double low = run_.pieceFrom;
            while (k >= 1 && t[static_cast<std::size_t>(k)] > low) --k;
        }
        return true;
    }

    // The first trial (1..count) whose storage stands below it, count + 1 when none: each trial
    // from the first proved to stand or evaluated, the trials a proof covers passed at once.
    int FirstBelow(int count)
    {
        int j = 1;
        int guessed = 0;  // probes evaluated in place of trial j
        for (;;) {
            const double t = Trial(j);
            // above the level the storage of no outflow reaches, the storage stands below the trial
            if (t > highestReach_) return j;
            const int64_t piece = PieceAt(t);
            double upTo = 0.0;
            const int proved = Proved(t, piece, upTo);
            if (proved < 0) return j;
            if (proved > 0) {
                // trials j..upTo lie in the piece, at or below the levels they are proved by
                j = LastAtOrBelow(j, count, upTo) + 1;
                guessed = 0;
                if (j > count) return count + 1;
                continue;
            }
            const int k = guessed < kGuesses ? NextProbe(j, count, piece) : j;
            // Where the outflow proves the trial to evaluate to stand, reaching at least some
            // level, every trial of its piece at or below it reaches that level too (within a
            // piece the level reached never rises with the trial): those at or below that level
            // stand, from trial j (of the same piece) on.
            double atLeast = 0.0, atMost = 0.0;
            if (k != j && OutflowBounds(Trial(k), atLeast, atMost) && atLeast >= Trial(k)) {
                j = LastAtOrBelow(j, count, Trial(k)) + 1;
                guessed = 0;
                if (j > count) return count + 1;
                continue;
            }
            if (k != j) ++guessed;
            Evaluate(Trial(k));
        }
    }

    static constexpr int kProbes = 16;  // probes held
    static constexpr int kGuesses = 3;  // probes evaluated in place of one trial before the trial itself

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
    bool walked_ = false;  // the walk of the first probe was taken (the run's digitWalk)
    std::array<DirectDigitWalk, kDirectDigits>& walk_;
    bool lastFell_ = false;  // the last digit ended at a trial whose storage stands below it
    double clearAbove_ = HUGE_VAL;    // storages above this were not cut (ClearAbove)
    double highestReach_ = HUGE_VAL;  // no trial reaches above this (HighestReach)
    std::array<Probe, kProbes> probes_;  // (left unset: only those evaluated are read)
    int probeCount_ = 0;  // probes evaluated (the last kProbes of them held)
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
    // The level of a storage never falls as the storage rises (below the last row's volume, beyond
    // which a storage stands at the HWL, above every trial a piece holds): each row's conversion is a
    // chain of a subtraction, a product with a non-negative factor, a quotient by a positive one,
    // an addition and a rounding, none of which falls as its argument rises; so it is enough that
    // each row ends at or below where the next row starts. A flat first row, on which a storage
    // takes the level of the step before, is taken where a storage can lie on it.
    const std::vector<double>& tv = run.tableV;
    if (run.rows >= 2 && tv[2] == tv[1] && tv[2] > 0.0) return pc;
    bool rowBefore = false;
    double endBefore = 0.0;  // the level at the volume of the row before
    for (int r = 2; r <= run.rows; ++r) {
        const std::size_t k = static_cast<std::size_t>(r);
        if (!(tv[k] > tv[k - 1])) continue;  // a flat row from 3 on holds no storage
        const double start = DirectLevelOnRow(run, r, tv[k - 1], 0.0, 0.0);
        const double end = DirectLevelOnRow(run, r, tv[k], 0.0, 0.0);
        if (!std::isfinite(start) || !std::isfinite(end) || (rowBefore && !(endBefore <= start))) return pc;
        rowBefore = true;
        endBefore = end;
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
        for (double x : {d.level, sc.L1 + d.off, sc.L1 + d.top, sc.L1 + d.wl, sc.L1 + d.ol, sc.L1 + d.wl2, sc.L1 + d.ol2,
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
    // a cut keeps each facility's discharge and the totals rounded down to 1/F and 1/rf4 (see ClearAbove)
    pc.cutRounding = HUGE_VAL;
    if (sc.F > 0.0 && sc.rf4 > 0.0 && std::isfinite(sc.F) && std::isfinite(sc.rf4)) {
        pc.cutRounding = kCutSafety * ((sc.n + 1) / sc.F + 2.0 / sc.rf4) * (sc.dt * units::kSecondsPerMinute);
    }
    return pc;
}

bool DirectBracketingAllowed(const Model& m, const DirectRun& run, int32_t i)
{
    if (!run.pieces.usable || run.singlePit) return false;
    // where the pond starts the step empty, or facility 1 infiltrates or is a pond bottom at its
    // floor, the outflow limit may cut the step, and its cut is not one of the rising chains the
    // brackets prove: the digit-by-digit search
    const StepCase& sc = run.stepCase;
    // (the storage before the step as its frame read it, where the frame is the step's)
    const double vPrev = run.frame.i == i ? run.frame.vPrev : m.ResStorage(i - 1, run.c);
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
