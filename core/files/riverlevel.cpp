// River water-level series file and river-side data (see riverlevel.h).
#include "core/files/riverlevel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "core/vb/calendarclock.h"
#include "core/files/atomicfile.h"
#include "core/files/recordedrainfields.h"
#include "core/files/recordfields.h"
#include "core/files/toolblocks.h"
#include "core/vb/units.h"
#include "core/vb/utf8.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

// Steps of a recorded river rainfall beyond which the project file counts as broken (the routing
// itself stops at 100000 steps).
constexpr double kRiverMaxSteps = 1000000;
// Characters kept of a row's date and time texts.
constexpr std::size_t kRowDateChars = 10;
constexpr std::size_t kRowTimeChars = 5;
// Part values of a date or time text beyond this are not calendar values at all.
constexpr double kPartLimit = 1e6;

// Mid$(s, start, n) on ASCII date and time texts.
std::string MidBytes(const std::string& s, std::size_t start, std::size_t n)
{
    // Positions count from 1 as in Mid$. The check has to come first: a start of 0 would wrap
    // round in start - 1, and a start well past the end would make substr throw. Text too short
    // for the part gives an empty string instead.
    if (start < 1 || start > s.size()) return {};
    // substr stops at the end of the text, so a part may come back shorter than n: "2024.1" with
    // start 6 and n 2 gives "1".
    return s.substr(start - 1, n);
}

// The whole-number value of a part of a date or time text (Val, rounded half to even).
int PartValue(const std::string& text)
{
    double v = RoundHalfEven(Val(text));
    // The clamp must come before the cast, because converting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp(v, -kPartLimit, kPartLimit));
}

std::string Refusal(const std::string& what, const std::string& path) { return what + path; }

}  // namespace

// The whole file is parsed into count, pitch and levels before the model is written, so every
// refusal can simply return false without undoing anything.
bool RiverLevelRead(Model& m, const std::string& path, Prompt& prompt)
{
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        prompt.message(Refusal(kRiverLevelUnreadable, path));
        return false;
    }
    const int st = m.CurStage;
    const int p = m.CurPond;
    float count = 0;
    float pitch = 0;
    std::vector<double> levels;
    // An empty place is used for faults of structure; a number out of range passes its line and
    // position. The constant false result lets each handler refuse and leave in one statement.
    const auto refuse = [&](const std::string& place) {
        prompt.message(Refusal(kRiverLevelDamagedSentence + place + "。\r\n", path));
        return false;
    };
    try {
        RecordReader r(*bytes);
        // A wrong tag has its own message, without the path, and leaves directly, so it is not
        // reported as a damaged file.
        if (r.str() != kRiverLevelTag) {
            prompt.message(kRiverLevelNotLevels);
            return false;
        }
        // The count and the pitch are read from the rest of the tag's line or from the next line
        // (after the tag ended its line): their places on that line.
        const int line = r.lineNumber();
        // With the tag and the numbers on one line the tag is value 1, so the count is value 2 and
        // the pitch value 3. With the numbers on their own line they are values 1 and 2.
        const int countPlace = line == 1 ? 2 : 1;
        // The line is taken as text, so the range check has to be made here: a value such as 1e39
        // does not fit a single, comes out infinite and is reported with its position.
        const auto single = [line](const std::string& text, int place) {
            const float v = ValF(text);
            if (std::isinf(v)) throw NumberOutOfRange("number out of range", line, place);
            return v;
        };
        // Read as one text because the number of values is not known beforehand; the presence of a
        // comma decides whether a pitch follows the count.
        const std::string line2 = r.line();
        const std::size_t comma = line2.find(',');
        if (comma != std::string::npos) {
            count = single(line2.substr(0, comma), countPlace);
            pitch = single(line2.substr(comma + 1), countPlace + 1);
            // Written as a negation so that NaN, which fails every comparison, is refused as well.
            if (!(pitch > 0) || !std::isfinite(pitch)) throw RecordError("pitch not above 0");
        } else {
            count = single(line2, countPlace);
            pitch = m.DeltaT;
        }
        // NaN is caught by the negated comparison here too. A count of 0 passes and stores an
        // empty series.
        if (!(count >= 0) || !std::isfinite(count)) throw RecordError("bad count");
        // Half to even: 2.5 gives 2 levels and 3.5 gives 4.
        const double n = RoundHalfEven(count);
        // Must precede the loop: it keeps the cast to int in range and stops a broken count from
        // driving a huge read.
        if (n > kRiverLevelMaxCount) throw RecordError("count above its bound");
        for (int i = 1; i <= static_cast<int>(n); ++i) levels.push_back(r.num());
        // Only row 1 is tested, since the last dimension is enlarged when storing while stage and
        // pond must already exist. Testing before anything is stored keeps a failure from leaving
        // a half-written series.
        if (!m.RiverLevels.inBounds({st, p, 1}) || !m.RiverLevelCount.inBounds({st, p}))
            throw RecordError("river tables not sized");
    } catch (const NumberOutOfRange& e) {
        return refuse(ValuePlaceText(e));
    } catch (const RecordError&) {
        return refuse("");
    }

    // Everything was read: store it.
    m.RiverLevels.growLast(static_cast<int>(levels.size()));
    // The count is kept as read, not rounded; RiverLevelWrite rounds it again in the same way to
    // find its rows.
    m.RiverLevelCount(st, p) = count;
    m.RiverLevelPitch(st, p) = pitch;
    for (std::size_t i = 0; i < levels.size(); ++i) m.RiverLevels(st, p, static_cast<int>(i + 1)) = levels[i];
    return true;
}

bool RiverLevelWrite(Model& m, const std::string& path)
{
    const int st = m.CurStage;
    const int p = m.CurPond;
    if (!m.RiverLevelCount.inBounds({st, p})) return false;
    const float count = m.RiverLevelCount(st, p);
    // Clamping does not remove NaN, so a count that is not finite is turned into 0 rows before the
    // cast below.
    const double n = std::isfinite(count) ? std::clamp<double>(RoundHalfEven(count), 0, kRiverLevelMaxCount) : 0;

    RecordWriter w;
    w.str(kRiverLevelTag).endLine();
    // The stored count goes out unrounded: 2.5 is written as 2.5 followed by two rows, which is
    // what RiverLevelRead expects back.
    w.num(count).num(m.RiverLevelPitch(st, p)).endLine();
    for (int i = 1; i <= static_cast<int>(n); ++i)
        w.num(m.RiverLevels.inBounds({st, p, i}) ? m.RiverLevels(st, p, i) : 0.0).endLine();
    return WriteFileAtomically(path, w.bytes());
}

// Each {} stands for the default value of the table's element. The rainfall part is cleared in
// every mode, and the early return separates it from the basin and channel part.
void RiverLevelReset(Model& m, int mode)
{
    const int st = m.CurStage;
    const int p = m.CurPond;

    // River rainfall conditions.
    m.RiverHyetoShape.setIfInBounds({}, st, p);
    m.RiverTiUnitText.setIfInBounds({}, st, p);
    m.RiverFormulaCount.setIfInBounds({}, st, p);
    m.RiverFormulaMerge.setIfInBounds({}, st, p);
    m.RiverFormulaJunction.setIfInBounds({}, st, p);
    m.RiverDurationMode.setIfInBounds({}, st, p);
    m.RiverTiUnit.setIfInBounds({}, st, p);
    m.RiverReturnPeriod.setIfInBounds({}, st, p);
    m.RiverTiUnitFactor.setIfInBounds({}, st, p);
    m.RiverRainHours.setIfInBounds({}, st, p);
    m.RiverPeakPosition.setIfInBounds({}, st, p);
    m.RiverFormulaN1.setIfInBounds({}, st, p);
    m.RiverFormulaN2.setIfInBounds({}, st, p);
    m.RiverFormulaN3.setIfInBounds({}, st, p);
    m.RiverFormulaM1.setIfInBounds({}, st, p);
    m.RiverFormulaM2.setIfInBounds({}, st, p);
    m.RiverFormulaM3.setIfInBounds({}, st, p);
    m.RiverFormulaA1.setIfInBounds({}, st, p);
    m.RiverFormulaA2.setIfInBounds({}, st, p);
    m.RiverFormulaA3.setIfInBounds({}, st, p);
    m.RiverFormulaB1.setIfInBounds({}, st, p);
    m.RiverFormulaB2.setIfInBounds({}, st, p);
    m.RiverFormulaB3.setIfInBounds({}, st, p);
    m.RiverRain48.setIfInBounds({}, st, p);
    m.RiverRain72.setIfInBounds({}, st, p);
    m.RiverRainLong.setIfInBounds({}, st, p);

    // Recorded river rainfall.
    m.RiverRecRainStartDate.setIfInBounds({}, st, p);
    m.RiverRecRainEndDate.setIfInBounds({}, st, p);
    m.RiverRecRainStartTime.setIfInBounds({}, st, p);
    m.RiverRecRainEndTime.setIfInBounds({}, st, p);
    // The bound is asked for only once the table is allocated. The loop runs over all rows held,
    // not just RiverRecRainCount, so rows left by a longer earlier series are cleared too.
    if (m.RiverRecRainTimes.allocated())
        for (int k = 1; k <= m.RiverRecRainTimes.ubound(3); ++k) m.RiverRecRainTimes.setIfInBounds({}, st, p, k);
    if (m.RiverRecRainDates.allocated())
        for (int k = 1; k <= m.RiverRecRainDates.ubound(3); ++k) m.RiverRecRainDates.setIfInBounds({}, st, p, k);
    if (m.RiverRecRain.allocated())
        for (int k = 1; k <= m.RiverRecRain.ubound(3); ++k) m.RiverRecRain.setIfInBounds({}, st, p, k);
    m.RiverRecRainCount.setIfInBounds({}, st, p);
    m.RiverRecRainRows.setIfInBounds({}, st, p);
    // Indexed by stage alone, so resetting one pond clears this value for the whole stage.
    m.RiverStepCount.setIfInBounds({}, st);
    m.RiverJisekiPitch.setIfInBounds({}, st, p);
    if (mode == 2) return;

    // River basin and channel section 1.
    m.RiverBasinCount.setIfInBounds({}, st, p);
    for (int row = 1; row <= 10; ++row) {
        m.RiverBasinArea.setIfInBounds({}, st, p, row);
        m.RiverBasinCoef.setIfInBounds({}, st, p, row);
    }
    m.RiverBasinAreaTotal.setIfInBounds({}, st, p);
    m.RiverBasinCoefMean.setIfInBounds({}, st, p);
    m.RiverArrivalTime.setIfInBounds({}, st, p);
    m.RiverBedLevel.setIfInBounds({}, st, p);
    // Only element (1, 1) of the channel tables is cleared; the pond's other sections keep their
    // values.
    m.ChannelSectionShape.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionB.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionHL.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionHR.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionHUL.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionHUR.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionBL.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionBR.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionDL.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionDR.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionUL.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionUR.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionSlope.setIfInBounds({}, st, p, 1, 1);
    m.ChannelSectionRoughness.setIfInBounds({}, st, p, 1, 1);
}

namespace {

// Steps 1 and 2 of RiverRecRainLoad.
void RiverRecRainSteps(Model& m, int st, int p)
{
    // 1. Last step of the river's recorded rainfall, from the river values in place now:
    //    L = (count * pitch + arrival time) / DeltaT + 1, in single precision.
    if (m.DeltaT != 0) {
        // Example: 24 rows at a pitch of 60, arrival time 30 and DeltaT 10 give (1440 + 30) / 10 +
        // 1 = 148.
        const float last = (static_cast<float>(m.RiverRecRainCount(st, p)) * m.RiverJisekiPitch(st, p) +
                            m.ArrivalTime(st, p)) /
                               m.DeltaT +
                           1.0f;
        // Must stand before CLng, so that only a bounded value is converted; the negation also
        // refuses NaN.
        if (!(std::abs(last) <= kRiverMaxSteps)) throw RecordError("recorded river rainfall too long");
        const int32_t steps = CLng(last);
        // The step count is only ever raised here, so a shorter rainfall leaves a longer
        // calculation as it is.
        if (m.PondStepCount(st, p) < steps) m.PondStepCount(st, p) = steps;
    }

    // 2. Rows and step series at least PondStepCount long.
    const int stepBound = std::max<int>(m.PondStepCount(st, p), 1);
    // stepBound is at least 1, so row 1 exists even when the step count is 0.
    m.RiverRecRainDates.growLast(stepBound);
    m.RiverRecRainTimes.growLast(stepBound);
    m.RiverStepRain.growLast(stepBound);
    m.RiverRecRain.growLast(stepBound);
    m.RiverStepMeanIntensity.growLast(stepBound);
    m.RiverStepDateTime.growLast(stepBound);
}

// The row tables hold at least `count` rows.
void RiverRecRainRowsFit(Model& m, int count)
{
    // Needed besides the step bound, because rows can outnumber steps: 24 rows at pitch 5 with
    // DeltaT 10 and no arrival time need only step 13.
    m.RiverRecRainDates.growLast(count);
    m.RiverRecRainTimes.growLast(count);
    m.RiverRecRain.growLast(count);
}

}  // namespace

// RiverRecRainCount, RiverJisekiPitch and ArrivalTime of the current pond must be set before this
// call, since the step count is derived from them. The caller then fills the returned number of
// rows and calls RiverRecRainEnd.
int RiverRecRainBegin(Model& m)
{
    const int st = m.CurStage;
    const int p = m.CurPond;
    RiverRecRainSteps(m, st, p);
    const int count = m.RiverRecRainCount(st, p);
    RiverRecRainRowsFit(m, count);
    return count;
}

// Call it once the rows and the start date and time are in place; the labels run up to the
// PondStepCount that stands at that moment.
void RiverRecRainEnd(Model& m)
{
    const int st = m.CurStage;
    const int p = m.CurPond;
    for (int k = 1; k <= m.RiverRecRainCount(st, p); ++k) {
        m.RiverRecRainDates(st, p, k) = Utf8Left(m.RiverRecRainDates(st, p, k), kRowDateChars);
        m.RiverRecRainTimes(st, p, k) = Utf8Left(m.RiverRecRainTimes(st, p, k), kRowTimeChars);
    }

    // 4. The date-time label of every step.
    const int steps = m.PondStepCount(st, p);
    const std::vector<std::string> labels =
        RiverStepLabels(m.RiverRecRainStartDate(st, p), m.RiverRecRainStartTime(st, p), m.DeltaT, steps);
    m.RiverStepDateTime.growLast(steps);
    for (int k = 1; k <= steps; ++k) m.RiverStepDateTime(st, p, k) = labels[static_cast<std::size_t>(k - 1)];
}

void RiverRecRainLoad(Model& m, RecordReader* projectFile, int mode)
{
    const int st = m.CurStage;
    const int p = m.CurPond;
    const bool fromFile = mode == 1 && projectFile != nullptr;

    // 3. The rows: from the project file, or the pond's own recorded rainfall.
    if (fromFile) {
        const int count = RiverRecRainBegin(m);
        RecordIn io(*projectFile);
        RecordedRainRowFields(io, m.RiverRecRain, m.RiverRecRainDates, m.RiverRecRainTimes, st, p, count);
    } else {
        // Runs before the copy below, so the step count comes from the river's previous count and
        // pitch. Moving it after the copy would change PondStepCount.
        RiverRecRainSteps(m, st, p);
        m.RiverJisekiPitch(st, p) = m.JisekiPitch(st, p);
        m.RiverRecRainCount(st, p) = m.RecRainEntryCount(st, p);
        m.RiverRecRainStartDate(st, p) = m.RecRainStartDate(st, p);
        m.RiverRecRainEndDate(st, p) = m.RecRainEndDate(st, p);
        m.RiverRecRainStartTime(st, p) = m.RecRainStartTime(st, p);
        m.RiverRecRainEndTime(st, p) = m.RecRainEndTime(st, p);
        const int count = m.RiverRecRainCount(st, p);
        // The count has just been replaced, so the sizes set by RiverRecRainSteps may be too small
        // for it.
        RiverRecRainRowsFit(m, count);
        for (int k = 1; k <= count; ++k) {
            // The pond's tables may hold fewer rows than its entry count says; such rows become 0
            // with empty texts.
            const bool held = m.RecRainValues.inBounds({st, p, k});
            m.RiverRecRain(st, p, k) = held ? m.RecRainValues(st, p, k) : 0.0;
            m.RiverRecRainDates(st, p, k) = m.RecRainDates.inBounds({st, p, k}) ? m.RecRainDates(st, p, k) : "";
            m.RiverRecRainTimes(st, p, k) = m.RecRainTimes.inBounds({st, p, k}) ? m.RecRainTimes(st, p, k) : "";
        }
    }
    RiverRecRainEnd(m);
}

std::vector<std::string> RiverStepLabels(const std::string& startDate, const std::string& startTime,
                                         float deltaT, int steps)
{
    CalendarClock clock;
    // Parts are taken by fixed position and the separators are not checked: "2024.02.28" gives
    // 2024, 2 and 28, "23:50" gives 23 and 50.
    clock.year = PartValue(MidBytes(startDate, 1, 4));
    clock.month = PartValue(MidBytes(startDate, 6, 2));
    clock.day = PartValue(MidBytes(startDate, 9, 2));
    clock.hour = PartValue(MidBytes(startTime, 1, 2));
    clock.minute = PartValue(MidBytes(startTime, 4, 2));

    std::vector<std::string> labels;
    // A negative step count would turn into a huge size here; with the max it yields an empty
    // list.
    labels.reserve(static_cast<std::size_t>(std::max(steps, 0)));
    for (int k = 1; k <= steps; ++k) {
        std::string date;
        std::string time;
        if (k == 1) {
            date.assign(kStepLabelDateChars, ' ');
            time.assign(kStepLabelTimeChars, ' ');
        } else if (k == 2) {
            // Step 2 shows the start texts as given, not rebuilt from the clock, which still
            // stands at the start. From 2024.02.28 23:50 with a deltaT of 10, step 3 is the first
            // to advance it, to 2024.02.29 00:00.
            date = startDate;
            time = startTime;
        } else {
            // the clock of the recorded-rainfall rows: the minute grows by DeltaT, rounded half to
            // even, and carries on the Gregorian calendar
            AdvanceClock(clock, deltaT);
            // The clock carries over from one pass to the next, so each label depends on the one
            // before and steps cannot be skipped or reordered.
            date = ClockDateText(clock);
            time = ClockTimeText(clock);
        }
        // The cut matters for step 2, whose start texts may be longer than the label's parts.
        labels.push_back(Utf8Left(date, kStepLabelDateChars) + " " + Utf8Left(time, kStepLabelTimeChars));
    }
    return labels;
}

}  // namespace kelvo
