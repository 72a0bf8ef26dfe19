// The row selection of the time tables (see timerows.h).
#include "report/pages/main/timerows.h"

#include <algorithm>
#include <string_view>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"

namespace kelvo::report {

// The pitch is held at 1 or more because printed() takes a remainder by it, and a zero would
// divide by zero.
TimeRowRule::TimeRowRule(int lastStep, int pitchSteps) : last_(lastStep), pitch_(std::max(pitchSteps, 1)) {}

// The bounds are stored unclipped: a peak at 3 gives -7..13, and printed() drops the steps below
// 1.
TimeRowRule& TimeRowRule::peak(int step) { return window(step - kPeakWindowSteps, step + kPeakWindowSteps); }

TimeRowRule& TimeRowRule::window(int lo, int hi)
{
    windows_.push_back({lo, hi});
    return *this;
}

bool TimeRowRule::printed(int step) const
{
    if (step < 1 || step > last_) return false;
    // With pitch 5 and last step 12, this passes 1, 6, 11 and 12.
    if ((step - 1) % pitch_ == 0 || step == last_) return true;
    return std::any_of(windows_.begin(), windows_.end(),
                       [step](const Window& w) { return w.lo <= step && step <= w.hi; });
}

// Each step is tested once, so overlapping windows never give a duplicate row.
std::vector<int> TimeRowRule::steps() const
{
    std::vector<int> out;
    for (int i = 1; i <= last_; ++i)
        if (printed(i)) out.push_back(i);
    return out;
}

std::string PitchNoteText(const Model& m, int blanks)
{
    if (!(m.PrintPitch > m.DeltaT)) return {};
    // A negative count cast to size_t would become a huge length, hence the floor at 0.
    return std::string(static_cast<std::size_t>(std::max(blanks, 0)), ' ') + "計算は" + VbFormat(m.DeltaT, m.DeltaTFormat) +
           "(分)毎に行っていますが､出力はピーク時間前後を除き" + VbFormat(m.PrintPitch, m.PrintPitchFormat) +
           "(分)毎に行っています";
}

int RoutingLastStep(const Model& m)
{
    if (!(m.RoutingResultStep > 0.0f)) return m.ResultStepCount;
    const float quotient = m.PrintEndMinutes / m.RoutingResultStep;
    const double whole = RoundHalfEven(quotient);
    // Step 1 is time 0, so 60 minutes at 5 per step end at step 13. The sum is rounded afresh: 2.5
    // rounds to 2, but 3.5 to 4.
    if (whole < static_cast<double>(m.ResultStepCount)) return static_cast<int>(RoundHalfEven(quotient + 1.0f));
    return m.ResultStepCount;
}

std::string CutOffText(float lastMinutes, int32_t endMinutes, const std::optional<std::string>& residue,
                       CutOffMinutes minutes)
{
    const auto format = [minutes](auto value, std::string_view mask) {
        return minutes == CutOffMinutes::Aligned ? FormatR(value, mask) : VbFormat(value, mask);
    };
    std::string t = "(出力打切継続時刻" + format(lastMinutes, "#0,000") + "分／";
    // Only a missing residue means an empty pond; an empty string still takes the branch below.
    if (!residue) return t + "池空迄" + format(endMinutes, "##,##0") + "分)";
    return t + "計算終了" + format(endMinutes, "##,##0") + "分：" + *residue + "m3)";
}

std::string PondResidueText(double volume) { return "池内残量" + VbFormat(volume, "#,##0.00"); }

}  // namespace kelvo::report
