// Which calculation steps of the main report's time tables get a row: every k-th step, every step
// near the table's peak and the table's last step; the note that states the two pitches; the last
// step of a routing time table; and the cut-off line that says where a routing time table ends and
// whether the pond was empty there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

// Steps on each side of a peak that print in full.
inline constexpr int kPeakWindowSteps = 10;

// The note under a rain time table's heading when a row holds the rain of every rain interval that
// ended since the row before (a print pitch that leaves out the end of a rain interval); such a
// table heads its rain column "区間雨量".
inline constexpr const char* kGatheredRainNote =
    "    区間雨量R:前の行の時刻より後､この行の時刻までに終わる降雨時間間隔の雨量の計(Riはその平均)";

// The row rule of one time table over steps 1..lastStep: step i gets a row when (i - 1) is a
// multiple of pitchSteps (OutputPitchSteps, taken as 1 when below 1), when it lies in one of the
// windows (both ends included), or when it is the last step. Nothing outside 1..lastStep prints.
class TimeRowRule {
public:
    TimeRowRule(int lastStep, int pitchSteps);
    // Steps peak - 10 .. peak + 10; a peak of 0 (no step qualified) gives steps 1..10.
    TimeRowRule& peak(int step);
    // Steps lo..hi.
    TimeRowRule& window(int lo, int hi);

    int lastStep() const { return last_; }
    bool printed(int step) const;
    // The printed steps in order (the printed-row number of steps()[q - 1] is q).
    std::vector<int> steps() const;

private:
    struct Window {
        int lo, hi;
    };
    int last_;
    int pitch_;
    std::vector<Window> windows_;
};

// The first step of 1..lastStep at which value(step) is highest (0 when lastStep < 1): a thinned
// time table prints it, so that the table holds each column's maximum.
template <class F>
int FirstHighestStep(int lastStep, F value)
{
    int at = 0;
    double top = 0;
    for (int i = 1; i <= lastStep; ++i)
        if (const double v = value(i); at == 0 || v > top) {
            at = i;
            top = v;
        }
    return at;
}

// The note above a time table when the print pitch is longer than the calculation step:
// `blanks` blanks, "計算は", DeltaT with DeltaTFormat, "(分)毎に行っていますが､出力はピーク時間前後を除き",
// PrintPitch with PrintPitchFormat, "(分)毎に行っています" (numbers not padded). Empty when
// PrintPitch is not above DeltaT.
std::string PitchNoteText(const Model& m, int blanks);

// The last step of a routing time table: the step at the printed duration's end when the printed
// duration ends before the results do, M = PrintEndMinutes / RoutingResultStep rounded (halves to
// even) and M < ResultStepCount give (PrintEndMinutes / RoutingResultStep + 1) rounded the same
// way; otherwise ResultStepCount (also when RoutingResultStep is not above 0).
int RoutingLastStep(const Model& m);

// The cut-off line stands this far (mm) right of the left margin.
inline constexpr float kCutOffLineMm = 10;

// How the minutes of a cut-off line are written: as plain numbers (VbFormat), or right-aligned in
// the widths of their masks (FormatR).
enum class CutOffMinutes { Plain, Aligned };

// The cut-off line of a routing time table: "(出力打切継続時刻", the time of the table's last row
// `lastMinutes` with "#0,000", "分／", then for a run that ended with the pond empty (no `residue`)
// "池空迄", the time of the run's last row `endMinutes` with "##,##0" and "分)"; for a run that ended
// with water left "計算終了", `endMinutes` the same way, "分：", `residue` (what the pond still held
// there, in m3: PondResidueText for one pond) and "m3)".
std::string CutOffText(float lastMinutes, int32_t endMinutes, const std::optional<std::string>& residue,
                       CutOffMinutes minutes);
// What one pond still held at the run's end: "池内残量" and `volume` (m3) with "#,##0.00".
std::string PondResidueText(double volume);

}  // namespace kelvo::report
