// The on-site input screen's calculation steps for every kind (see kanbencalc.h).
#include "tools/kanben/kanbencalc.h"

#include <cmath>

#include "core/calc/hyetograph.h"
#include "core/format/formatr.h"
#include "core/vb/vbtext.h"
#include "tools/common/toolfinite.h"
#include "tools/kanben/infiltrationpondvolume.h"
#include "tools/kanben/kanbencommon.h"

namespace kelvo {

namespace {

// Pitches of the per-pitch table beyond KanbenStepCount that the table holds (left 0).
constexpr int kPitchTableSpare = 41;
// Vi of the pond per pitch: ri ti / 6 f A - 60 qo ti.
constexpr double kRainDivisor = 6.0;
constexpr double kSecondsPerMinute = 60.0;

// Kind 2 has its own pair of steps, and a kind outside 1 to 5 such as 0 (new data) belongs to
// neither group.
bool IsStorageKind(int16_t kind)
{
    return kind == kKanbenKindStorage || kind == kKanbenKindWithInfil || kind == kKanbenKindWithStorage ||
           kind == kKanbenKindCombinedInfil;
}

}  // namespace

// The search message comes before the volume message, which may be the one KanbenCalculate put
// there for a result that is not finite.
std::vector<KanbenMessage> KanbenCalcResult::messages() const
{
    std::vector<KanbenMessage> out;
    if (search.message) out.push_back(*search.message);
    if (volume && volume->message) out.push_back(*volume->message);
    return out;
}

KanbenCalcResult KanbenCalculate(Model& m)
{
    KanbenCalcResult r;
    if (IsStorageKind(m.KanbenKind)) {
        r.search = CHORYUKEISAN1(m);
        if (m.KanbenNoMaximum == 0) r.volume = CHORYUKEISAN2(m);
    } else if (m.KanbenKind == kKanbenKindInfilPond) {
        r.search = SINTOKEISAN1(m);
        // When the guard of the first step fails, the flag keeps the value of an earlier run;
        // SINTOKEISAN2 may then still be called, but the same guard makes it return an empty
        // result.
        if (m.KanbenNoMaximum == 0) r.volume = SINTOKEISAN2(m);
    }
    // every result the block shows and the report prints is a number, or the volume is none
    if (r.volume && r.volume->ran && !r.volume->message) {
        // The order matters: the first entry that is not finite is the one the message names, so
        // the inputs of the volumes stand before the volumes.
        std::vector<ToolResultValue> results = {{"降雨強度rc", m.KanbenRc},           {"rc/Z+Fc", m.KanbenRcZFc},
                                                {"f･A/6", m.KanbenFA6},               {"浸透能力qo", m.KanbenInfilQo},
                                                {"判別式", m.KanbenDiscriminant(1)}, {"解", m.KanbenRootX1},
                                                {"解", m.KanbenRootX2},               {"解", m.KanbenRootX},
                                                {"最大容量の時間", m.KanbenTiMax},    {"必要調節容量", m.RoughVolume}};
        // Both slots are tested even with a single solution, so the second one must hold finite
        // numbers too.
        for (int i = 1; i <= kKanbenPairSize; ++i) {
            results.push_back({"必要調節容量", m.KanbenRootV(i)});
            results.push_back({"必要調節容量", m.KanbenRootVAdopted(i)});
            results.push_back({"時間", m.KanbenSolutionT(i)});
        }
        if (const auto bad = FirstNonFiniteResult(results)) {
            r.volume->message = KanbenMessage{NonFiniteResultMessage(*bad), true};
            r.volume->view = {};
            // Only the solutions, their count and RoughVolume are zeroed; the roots, rc and the
            // other intermediate results stay in the model as calculated.
            for (int i = 1; i <= kKanbenPairSize; ++i) m.KanbenRootV(i) = m.KanbenRootVAdopted(i) = m.KanbenSolutionT(i) = 0;
            m.KanbenSolutionCount = 0;
            m.RoughVolume = 0;
        }
    }
    return r;
}

KanbenIntensityCheck KanbenCheckIntensity(const Model& m, bool nextScreen)
{
    KanbenIntensityCheck check;
    const double k = KanbenExponent(m);
    const int16_t form = m.KanbenFormulaForm;
    for (int t = 1; t <= kKanbenCheckDurations; ++t) {
        // Stricter than the general test: with b = -1 the bracket is already 0 at t = 1 and gives
        // code 2, whatever the exponent is.
        if (nextScreen && form == kFormulaFormKinki && std::sqrt(static_cast<double>(t)) + m.KanbenB <= 0) {
            check.code = kKanbenIntensityUndefined;
            break;
        }
        const auto ri = FormulaMeanIntensityChecked(form, m.KanbenA, m.KanbenB, k, t);
        if (!ri) {
            check.code = kKanbenIntensityUndefined;
            break;
        }
        // The first failing duration decides the code, so a negative intensity hides an undefined
        // one at a later t.
        if (*ri < 0) {
            check.code = kKanbenIntensityIsNegative;
            break;
        }
    }
    if (check.code == kKanbenIntensityUndefined) {
        check.message = KanbenMessage{kKanbenIntensityBracket, true};
    } else if (check.code == kKanbenIntensityIsNegative) {
        check.message = KanbenMessage{kKanbenIntensityNegative, true};
        check.rows.reserve(kKanbenCheckDurations);
        // Starts again from 1 because the loop above stopped at the first negative value; a later
        // duration may be undefined, and its cell is then left blank.
        for (int t = 1; t <= kKanbenCheckDurations; ++t) {
            const auto ri = FormulaMeanIntensityChecked(form, m.KanbenA, m.KanbenB, k, t);
            check.rows.push_back({FormatR(t, kKanbenCheckTimeMask), ri ? FormatR(*ri, kKanbenCheckIntensityMask) : ""});
        }
    }
    return check;
}

void KanbenFillPitchVolumes(Model& m)
{
    // Has to run before KanbenStepCount is read for the table size and the loop.
    KANBNSUBB(m);
    const int steps = m.KanbenStepCount;
    m.KanbenPitchVolumes.redim({steps + kPitchTableSpare});
    const double k = KanbenExponentExact(m);
    const double factor = KanbenFactor(m);
    const bool pond = m.KanbenKind == kKanbenKindInfilPond;
    for (int i = 1; i <= steps; ++i) {
        const double ti = static_cast<double>(m.KanbenPitch) * i;
        // ti stays in minutes for the volume, while the formula takes its own unit: with a pitch
        // of 10 and a factor of 60, entry 6 has ti = 60 and is evaluated at 1.
        const auto ri = FormulaMeanIntensityChecked(m.KanbenFormulaForm, m.KanbenA, m.KanbenB, k, ti / factor);
        if (!ri) continue;
        // the single-precision inputs and terms as the decimals the pages print
        if (pond)
            m.KanbenPitchVolumes(i) = *ri * ti / kRainDivisor * SingleValue(m.KanbenCoefF) * m.KanbenArea -
                                      kSecondsPerMinute * m.KanbenInfilQo * ti;
        else
            m.KanbenPitchVolumes(i) = (*ri - SingleValue(m.KanbenRcZFc)) * m.KanbenFA6 * ti;
    }
}

}  // namespace kelvo
