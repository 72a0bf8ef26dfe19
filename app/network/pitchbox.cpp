// The calculation-pitch box's checks and what an accepted pitch sets off (see pitchbox.h).
#include "app/network/pitchbox.h"

#include <algorithm>
#include <array>

#include "core/calc/network.h"
#include "core/files/pitch.h"
#include "core/model/currentpond.h"
#include "core/model/entrymark.h"
#include "core/vb/vbmath.h"

namespace kelvo::gui {

namespace {

constexpr float kWholeMinute = 1.0f;
// The pitches below one minute that the box accepts, as singles.
constexpr std::array<float, 9> kTenths = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};

// The current pond, when one is set and its tables hold it.
bool HasCurrentPond(const Model& m)
{
    // The stage and pond are tested before the tables are asked, and both tables must hold the
    // pair because the arrival check reads both.
    return m.CurStage > 0 && m.CurPond > 0 && m.ArrivalTime.inBounds({m.CurStage, m.CurPond}) &&
           m.AreaTotal.inBounds({m.CurStage, m.CurPond});
}

}  // namespace

bool PitchPasses(const Model& m, PitchCheck check, float deltaT)
{
    switch (check) {
    case PitchCheck::Minimum:
        return deltaT >= kMinCalcPitch;
    case PitchCheck::Tenths:
        // Exact comparison works because both sides are the single nearest to the same decimal; a
        // double 0.3 would not equal 0.3f. Pitches from 1 up pass here and are left to the Whole
        // check.
        return deltaT >= kWholeMinute || std::find(kTenths.begin(), kTenths.end(), deltaT) != kTenths.end();
    case PitchCheck::Whole:
        return deltaT < kWholeMinute || static_cast<double>(deltaT) == Int(deltaT);
    case PitchCheck::Arrival: {
        if (!HasCurrentPond(m)) return true;
        const float arrival = m.ArrivalTime(m.CurStage, m.CurPond);
        if (!(m.AreaTotal(m.CurStage, m.CurPond) > 0 && arrival > 0)) return true;
        if (arrival < deltaT) return false;
        // With an arrival time of 10, a pitch of 5 passes and 3 is refused.
        return !(arrival > deltaT && IsNotMultiple(arrival, deltaT) == 1);
    }
    }
    return true;
}

const std::string& PitchMessage(PitchCheck check)
{
    switch (check) {
    case PitchCheck::Minimum:
        return kPitchBelowMinimum;
    case PitchCheck::Tenths:
        return kPitchTenthsOnly;
    case PitchCheck::Whole:
        return kPitchWholeOnly;
    case PitchCheck::Arrival:
        break;
    }
    return kPitchArrivalNotDivisible;
}

std::optional<std::string> PitchRefusal(const Model& m, float deltaT)
{
    // The first failure decides the message: 0.05 fails both Minimum and Tenths, and the Minimum
    // message is given.
    for (PitchCheck check : kPitchChecks)
        if (!PitchPasses(m, check, deltaT)) return PitchMessage(check);
    return std::nullopt;
}

PitchBoxController::PitchBoxController(Model& m, MainWindowPort& window) : m_(m), window_(window) {}

NumericRule PitchBoxController::rule() const
{
    NumericRule rule(kPitchBoxMask, NumericStorage::Single);
    rule.setTypingLimit(kPitchBoxChars);
    // The checks capture the model, not this controller, so the rule needs the model to stay alive
    // and reads the current pond at the time of each check.
    const Model& m = m_;
    for (PitchCheck check : kPitchChecks)
        rule.refuseUnless([&m, check](double v) { return PitchPasses(m, check, static_cast<float>(v)); },
                          PitchMessage(check));
    return rule;
}

bool PitchBoxController::apply()
{
    if (refusal(m_.DeltaT)) return false;
    if (m_.DeltaT == m_.LastDeltaT) return false;
    window_.repaintWindow();
    // Taken before the calculation, which may replace DeltaT.
    m_.PrintPitch = m_.DeltaT;
    MarkProjectUnsaved(m_);
    // Every entered series follows the new step before the network is calculated with it.
    ResampleRiverLevels(m_);
    window_.mainCalc(kCalcAll);
    window_.printerPrintm(kViewChosenKind);
    // Read again after the calculation: if 5 was entered and the calculation left 1, LastDeltaT
    // becomes 1, and leaving the box again with 1 does nothing.
    m_.LastDeltaT = m_.DeltaT;
    return true;
}

}  // namespace kelvo::gui
