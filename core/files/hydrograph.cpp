// Hydrograph files and the choice of a pond's case (see hydrograph.h).
#include "core/files/hydrograph.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "core/files/pitch.h"
#include "core/files/atomicfile.h"
#include "core/files/paths.h"
#include "core/files/toolblocks.h"
#include "core/vb/record.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

// Columns of RoutingResultTable after the n facilities and the spillway.
constexpr int kColHydrograph = 3;  // n+3: the sum exported
constexpr int kColDownstream = 5;  // n+5: discharge to the downstream side
constexpr int kColTotalNoCase = 2; // column read for a pond without cases
// HydroFileFacilityOut values.
// Criteria of the case choice.
constexpr int kCriteria = 4;

bool InLayout(int st, int p) { return st >= 1 && st <= kMaxStages && p >= 1 && p <= kMaxPondsPerStage; }

// The shape of one export: single-tank (HdgWrite1) or two-tank (HdgWrite2).
struct Shape {
    bool twoTank = false;
    int n = 0;          // facilities (inflow-tank outlets of a two-tank pond)
    int cases = 0;      // SectionCaseCount or TankCaseCount
    bool peakCut = false;
    int slots = 0;      // n+1, or n+2 under peak cut
};

Shape ShapeOf(const Model& m, int st, int p, bool twoTank)
{
    Shape s;
    s.twoTank = twoTank;
    s.n = twoTank ? m.TankOutletCount.get(st, p, 1) : m.OutletFacilityCount.get(st, p);
    s.cases = twoTank ? m.TankCaseCount.get(st, p) : m.SectionCaseCount.get(st, p);
    const float qc = m.AllowableQc.get(st, p);
    s.peakCut = !twoTank && m.PeakCutMethod.get(st, p) == kPeakCutKumamoto && m.PeakCutStd == kPeakCutKumamoto && qc > 0 && qc < kNoAllowableLimit;
    s.slots = s.peakCut ? s.n + 2 : s.n + 1;
    return s;
}

int KindOfSlot(const Model& m, const Shape& s, int st, int p, int slot, int kase)
{
    return s.twoTank ? m.TankCalcKind.get(st, p, slot, kase) : m.OutletRtShape.get(st, p, slot, kase);
}

// Step 2 of an automatic call: the case to export and the unset output settings.
void ChooseCaseAndSettings(Model& m, const Shape& s, int st, int p)
{
    const int type = m.PondType.get(st, p);
    const int prev = m.HydroFileCase(st, p);
    if (s.cases != 1 && type != kPondTypeInfiltration && type != kPondTypeNoFacility) {
        const int noOutlet = m.NoOutletPond.get(st, p);
        const int rule = noOutlet != 0 ? noOutlet : BestCaseSelect(m, st, p);
        if (prev < 1 || prev > s.cases) m.HydroFileCase(st, p) = static_cast<int16_t>(rule);
        m.HydroCaseMatch(st, p) = rule == prev ? 1 : 2;
        if (static_cast<float>(st) == m.StageCount) {
            for (int a = 1; a <= std::min(m.stageBound(), kMaxStages); ++a)
                for (int b = 1; b <= std::min<int>(m.PondsPerStage(a), kMaxPondsPerStage); ++b)
                    if (m.HydroCaseMatch.get(a, b) == kHydroCaseDiffers) m.HydroCaseAnyMismatch = kHydroCaseDiffers;
        }
    } else {
        m.HydroFileCase(st, p) = 1;
    }

    if (m.HydroFileOut(st, p) == kCodeUnset) m.HydroFileOut(st, p) = kYesCode;
    m.HdgFilePath = HdgOutputPath(m.DataFileName);

    const int kase = m.HydroFileCase(st, p);
    if (m.HydroFileOut(st, p) == kYesCode && kase > 0) {
        m.HydroFileFacilityOut.growLast(s.slots);
        for (int slot = 1; slot <= s.slots; ++slot) {
            if (m.HydroFileFacilityOut(st, p, slot) != kCodeUnset) continue;
            m.HydroFileFacilityOut(st, p, slot) = HydroSlotDefault(KindOfSlot(m, s, st, p, slot, kase));
        }
    }

    if (m.HydroFileEndTime(st, p) == 0) {
        // a pond whose outflow is its inflow ends with the rain; an infiltration-type pond of the
        // guideline sheet, routed through its trench (under either routing), ends where its run
        // ends, as a pond with outlets
        const bool trench = type == kPondTypeInfiltration && m.GuidelineInfiltration == kGuidelineSheet && s.cases == 0;
        if (trench) {
            if (m.CaseEndTime.inBounds({st, p, 1})) m.HydroFileEndTime(st, p) = m.CaseEndTime(st, p, 1);
        } else if (type == kPondTypeInfiltration || type == kPondTypeNoFacility) {
            m.HydroFileEndTime(st, p) = m.RainDurationMin;
        } else {
            if (m.HydroFileCase(st, p) == 0 && type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant &&
                m.ProductMode == kProductLateral)
                m.HydroFileCase(st, p) = 1;
            const int c = m.HydroFileCase(st, p);
            if (m.CaseEndTime.inBounds({st, p, c})) m.HydroFileEndTime(st, p) = m.CaseEndTime(st, p, c);
        }
    }
}

// Rounds a flow to 4 decimals: Int(q * RoundFactor4 + 0.5) / RoundFactor4.
double RoundFlow(const Model& m, double q) { return Round5(q, m.RoundFactor4); }

bool ExportHydrograph(Model& m, int autoChoose, int writeFile, int st, int p, bool twoTank)
{
    if (!InLayout(st, p) || !m.HydroFileCase.inBounds({st, p})) return false;
    const Shape s = ShapeOf(m, st, p, twoTank);
    m.HydroCaseAnyMismatch = 0;
    m.HdgName = m.HydroFloodName(st, p);

    if (m.AutoCalcMode.get(m.CurStage, m.CurPond) == kAutoCalcNone) {
        m.AdoptedCase = static_cast<int16_t>(s.cases != 0 ? s.cases : 1);
        if (autoChoose == 1) ChooseCaseAndSettings(m, s, st, p);
    } else {
        m.AdoptedCase = 1;
    }

    const int c = m.HydroFileCase(st, p);
    if (c < 1 || c > m.AdoptedCase) return false;

    // Where the flows come from, and how many the result table holds.
    const VbArray<double, 3>& table = m.RoutingResultTable;
    const int type = m.PondType.get(st, p);
    int col = s.n + kColHydrograph;
    int colCase = c;
    if (!twoTank && s.cases == 0) {
        if (type == kPondTypeInfiltration && m.GuidelineInfiltration == kGuidelineSheet) {
            col = s.n + kColDownstream;
        } else {
            col = kColTotalNoCase;
            colCase = 1;
        }
    }
    if (s.n < 0 || !table.inBounds({col, 1, colCase})) return false;
    if (s.cases != 0 && !table.inBounds({s.n + kColHydrograph, 1, c})) return false;
    const int stepBound = table.ubound(2);

    m.CurSectionCase = static_cast<int16_t>(c);
    int n = 0;
    if (s.cases != 0) {
        // N = Int(end time / result step + 0.5) + 1, at most the steps of the table.
        const float ratio = m.HydroFileEndTime(st, p) / m.RoutingResultStep;
        const double wanted = Int(static_cast<double>(ratio) + 0.5) + 1;
        n = std::isnan(wanted) ? stepBound : static_cast<int>(std::clamp<double>(wanted, 0, stepBound));
        const int sumCol = s.n + kColHydrograph;
        const float qc = m.AllowableQc.get(st, p);
        // the facilities the sum takes, the same at every step: chosen once
        std::vector<int> summed;
        for (int j = 1; j <= s.n + 1; ++j) {
            if (twoTank && j == s.n) continue;  // the inflow tank's overflow weir
            if (m.HydroFileFacilityOut.get(st, p, j) == kYesCode) summed.push_back(j);
        }
        const bool inflowPassed = s.peakCut && m.HydroFileFacilityOut.get(st, p, s.n + 2) == kYesCode;
        // the columns of step i lie side by side, the sum's column n+3 among them (checked above),
        // the steps one column count apart (both ends checked)
        double* rows = nullptr;
        std::size_t stride = 0;
        if (n >= 1) {
            static_cast<void>(m.RoutingResultTable(1, n, c));
            rows = &m.RoutingResultTable(1, 1, c) - 1;
            stride = static_cast<std::size_t>(table.dims()[0].count());
        }
        for (int i = 1; i <= n; ++i) {
            double* const row = rows + static_cast<std::size_t>(i - 1) * stride;
            double sum = 0;
            for (const int j : summed) sum = RoundFlow(m, sum + row[j]);
            if (inflowPassed) {
                // The inflow passed on without storage: min(Qi, Qc).
                const double qi = m.PondInflowSeries.get(st, p, i);
                sum = RoundFlow(m, sum + (static_cast<float>(qi) >= qc ? static_cast<double>(qc) : qi));
            }
            row[sumCol] = sum;
        }
    } else {
        n = std::clamp<int>(m.PondStepCount.get(st, p), 0, stepBound);
    }

    m.HydroCount(st, p) = n;
    m.PrintSteps[0] = n;
    const int pondSteps = m.PondStepCount.get(st, p);
    // UpstreamOutflow keeps the undelayed series; UpstreamInflow delays a copy of it into
    // UpstreamLagged for each calculation of the next stage.
    m.UpstreamLagged.growLast(std::max(n, pondSteps));
    m.UpstreamOutflow.growLast(std::max(n, pondSteps));
    m.HydroFlows.growLast(std::max(n, pondSteps));
    std::vector<float> flows(static_cast<std::size_t>(n));
    if (n >= 1) {
        // column col of step k: the steps one column count apart (both ends checked)
        static_cast<void>(table(col, n, colCase));
        const double* const first = &table(col, 1, colCase);
        const auto stride = static_cast<std::size_t>(table.dims()[0].count());
        for (std::size_t k = 0; k < flows.size(); ++k) flows[k] = static_cast<float>(RoundFlow(m, first[k * stride]));
    }

    // the series are cleared over the pond's steps; without a file the flows take the first n of them
    const int cleared = writeFile == 0 ? n + 1 : 1;
    m.UpstreamLagged.fillLast(0.0, cleared, pondSteps, st, p);
    m.UpstreamOutflow.fillLast(0.0, cleared, pondSteps, st, p);
    if (writeFile == 0) {
        const std::vector<double> outflow(flows.begin(), flows.end());
        m.UpstreamLagged.assignLast(outflow.data(), 1, n, st, p);
        m.UpstreamOutflow.assignLast(outflow.data(), 1, n, st, p);
        return true;
    }
    if (m.HdgFilePath.empty()) return false;
    RecordWriter w;
    w.str(m.HdgName).num(n).num(m.DeltaT).endLine();
    for (float q : flows) w.num(q).endLine();
    return WriteFileAtomically(m.HdgFilePath, w.bytes());
}

// Marks the cases of extreme value of one measure; returns the number of marks.
template <class T>
int MarkExtreme(const std::vector<T>& v, bool largest, std::vector<bool>& marks)
{
    marks.assign(v.size(), false);
    if (v.empty()) return 0;
    T extreme = v[0];
    for (const T& x : v)
        if (largest ? x > extreme : x < extreme) extreme = x;
    int count = 0;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == extreme) {
            marks[i] = true;
            ++count;
        }
    return count;
}

}  // namespace

int16_t HydroSlotDefault(int kind)
{
    switch (kind) {
    case kOutletRaisedOrifice:
    case kOutletRectOrifice:
    case kOutletCircOrifice:
    case kOutletPump:
    case kOutletTrapWeir:
    case kOutletRectWeir:
        return kYesCode;
    case kOutletConstInfil:
    case kOutletTrench:
    case kOutletBottom:
    case kOutletInfilPond:
    case kOutletCylBasin:
    case kOutletRectBasin:
    case kOutletLargeInfil:
    case kOutletTankWeir:
        return kNoCode;
    default:
        return 0;
    }
}

std::string HdgPathFor(const std::string& dataPath)
{
    const PathParts parts = SplitExt(dataPath);
    if (parts.folder.empty()) return {};
    // A hydrograph file chosen under ".HDG" stays that file: on a case-sensitive file system
    // "x.hdg" would be another one.
    std::string ext = parts.file;
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == kHdgExt) return dataPath;
    return parts.folder + kHdgExt;
}

std::string HdgOutputPath(const std::string& dataPath)
{
    if (dataPath.empty()) return {};
    const std::string path = HdgPathFor(dataPath);
    return path.empty() ? dataPath + "." + kHdgExt : path;
}

bool HdgWrite1(Model& m, int autoChoose, int writeFile, int stage, int pond)
{
    return ExportHydrograph(m, autoChoose, writeFile, stage, pond, false);
}

bool HdgWrite2(Model& m, int autoChoose, int writeFile, int stage, int pond)
{
    return ExportHydrograph(m, autoChoose, writeFile, stage, pond, true);
}

int BestCaseSelect(const Model& m, int stage, int pond)
{
    int cases = m.SectionCaseCount.get(stage, pond);
    if (cases < 1 || !m.CaseQoMax.inBounds({stage, pond, 1}) || !m.CaseHMax.inBounds({stage, pond, 1}) ||
        !m.CaseEmptyTime.inBounds({stage, pond, 1}))
        return 0;
    cases = std::min({cases, m.CaseQoMax.ubound(3), m.CaseHMax.ubound(3), m.CaseEmptyTime.ubound(3)});

    std::vector<double> qo, h;
    std::vector<float> empty;
    for (int c = 1; c <= cases; ++c) {
        qo.push_back(m.CaseQoMax(stage, pond, c));
        h.push_back(m.CaseHMax(stage, pond, c));
        empty.push_back(m.CaseEmptyTime(stage, pond, c));
    }
    std::vector<bool> marks[kCriteria + 1];
    int count[kCriteria + 1] = {};
    count[kCriterionQoMax] = MarkExtreme(qo, true, marks[kCriterionQoMax]);
    count[kCriterionQoMin] = MarkExtreme(qo, false, marks[kCriterionQoMin]);
    count[kCriterionHMin] = MarkExtreme(h, false, marks[kCriterionHMin]);
    count[kCriterionEmptyMin] = MarkExtreme(empty, false, marks[kCriterionEmptyMin]);

    const int order[3] = {m.CaseSelectOrder2, m.CaseSelectOrder3, m.CaseSelectOrder4};
    for (int k = 0; k < 3; ++k) {
        const int code = order[k];
        if (code < 1 || code > kCriteria) continue;
        const bool last = k == 2;
        if (count[code] == 1 || (last && count[code] > 1)) {
            for (int c = 0; c < cases; ++c)
                if (marks[code][static_cast<std::size_t>(c)]) return c + 1;
        }
    }
    return 0;
}

std::optional<HydrographText> ParseHydrograph(const std::string& bytes, int32_t maxFlows, bool strictNumbers,
                                              std::string* place)
{
    HydrographText file;
    try {
        RecordReader r(bytes);
        // A field that must hold a number: with strictNumbers only plain number text passes.
        auto number = [&r, strictNumbers]() -> double {
            if (!strictNumbers) return r.num();
            const std::string text = r.str();
            const std::size_t first = text.find_first_not_of(' ');
            if (first == std::string::npos) throw RecordError("not a number");
            const std::string trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
            char* end = nullptr;
            errno = 0;
            const double v = std::strtod(trimmed.c_str(), &end);
            const bool overflow = errno == ERANGE && std::isinf(v);
            if (end != trimmed.c_str() + trimmed.size() || (!std::isfinite(v) && !overflow))
                throw RecordError("not a number");
            if (overflow) r.failValue("number out of range");
            return v;
        };
        if (r.eof()) throw RecordError("no first record");
        file.name = r.str();
        if (strictNumbers) {
            const double count = number();
            if (count < std::numeric_limits<int32_t>::min() || count > std::numeric_limits<int32_t>::max())
                r.failValue("integer out of range");
            if (count != std::floor(count) || count < 0 || count > maxFlows) throw RecordError("bad count");
            file.count = static_cast<int32_t>(count);
            const double pitch = number();
            if (std::fabs(pitch) > std::numeric_limits<float>::max()) r.failValue("number out of range");
            file.pitch = static_cast<float>(pitch);
        } else {
            file.count = r.numL();
            file.pitch = r.numF();
        }
        if (file.count < 0 || file.count > maxFlows || !(file.pitch > 0)) throw RecordError("bad count or pitch");
        for (int32_t k = 1; k <= file.count; ++k) {
            if (r.eof()) throw RecordError("fewer flows than the count");
            file.flows.push_back(number());
        }
    } catch (const NumberOutOfRange& e) {
        if (place) *place = ValuePlaceText(e);
        return std::nullopt;
    } catch (const RecordError&) {
        return std::nullopt;
    }
    return file;
}

bool HdgRead(Model& m, Prompt& prompt)
{
    const int p = m.CurPond;
    if (!InLayout(1, p)) return false;
    return HdgReadFile(m, HdgPathFor(m.PondFilePath(1, p)), 1, p, prompt);
}

bool HdgReadFile(Model& m, const std::string& path, int st, int p, Prompt& prompt)
{
    if (!InLayout(st, p) || path.empty()) return false;

    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes || !m.HydroFlows.inBounds({st, p, 1}) || !m.UpstreamLagged.inBounds({st, p, 1}) ||
        !m.PondStepCount.inBounds({st, p})) {
        prompt.message(kHdgUnreadable + path);
        return false;
    }

    std::string place;
    std::optional<HydrographText> file = ParseHydrograph(*bytes, kHdgMaxFlows, false, &place);
    if (!file) {
        prompt.message(kHdgDamagedSentence + place + "。\r\n" + path);
        return false;
    }
    const std::string name = file->name;
    const float pitch = file->pitch;
    std::vector<double> flows = std::move(file->flows);

    const bool resample = m.DeltaT > 0 && pitch != m.DeltaT;
    if (resample) {
        // The flows at the calculation step; refuse a series that would become too long.
        const int steps = ResampledStepCount(static_cast<int>(flows.size()), pitch, m.DeltaT);
        if (steps > kHdgMaxFlows) {
            prompt.message(kHdgTooLong + path);
            return false;
        }
        flows = ResampleSeries(flows, pitch, m.DeltaT);
    }

    const int n = static_cast<int>(flows.size());
    m.HydroFloodName(st, p) = name;
    m.HydroCount(st, p) = n;
    m.UpstreamLagged.growLast(n);
    m.HydroFlows.growLast(n);
    m.PondStepCount(st, p) = n;
    // Nothing of an earlier, longer series stays after the flows read.
    m.HydroFlows.fillLast(0.0, n + 1, m.HydroFlows.ubound(3), st, p);
    m.UpstreamLagged.fillLast(0.0, n + 1, m.UpstreamLagged.ubound(3), st, p);
    for (int k = 1; k <= n; ++k) {
        m.HydroFlows(st, p, k) = flows[static_cast<std::size_t>(k - 1)];
        m.UpstreamLagged(st, p, k) = m.HydroFlows(st, p, k);
    }
    if (resample)
        prompt.message(kHdgPitchNote1 + NumText(pitch) + kHdgPitchNote2 + NumText(m.DeltaT) + kHdgPitchNote3 + path);
    return true;
}

bool HdgWrite(Model& m)
{
    const int p = m.CurPond;
    if (!InLayout(1, p)) return false;
    return HdgWriteFile(m, HdgPathFor(m.PondFilePath(1, p)), 1, p);
}

bool HdgWriteFile(Model& m, const std::string& path, int st, int p)
{
    if (!InLayout(st, p) || path.empty() || !m.HydroCount.inBounds({st, p}) || !m.HydroFlows.inBounds({st, p, 1}))
        return false;
    const int32_t count = std::max<int32_t>(m.HydroCount(st, p), 0);
    m.HydroFlows.growLast(count);
    RecordWriter w;
    w.str(m.HydroFloodName(st, p)).num(m.HydroCount(st, p)).num(m.DeltaT).endLine();
    for (int k = 1; k <= count; ++k) w.num(m.HydroFlows(st, p, k)).endLine();
    return WriteFileAtomically(path, w.bytes());
}

}  // namespace kelvo
