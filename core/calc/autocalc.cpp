// The automatic calculation of one pond (AutoCalcCase, AutoCalcSearch).
#include "core/calc/autocalc.h"

#include <cmath>

#include "core/format/formatr.h"
#include "core/routing/dispatch.h"
#include "core/routing/outletcopy.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr int kLowestSlot = 1;            // the lowest facility: slot 1 of the routing copy, facility 1 of the sheet
constexpr int kSpillwayElement = 11;      // the spillway's element on the outlet sheets
constexpr int kTankCase = 1;              // the inflow tank's case index
constexpr int kFirstCase = 1;

constexpr double kPiSquare = 3.1415926;   // π of the equal-area square and circle
constexpr double kPiEstimate = 3.14159;   // π of the first estimate's circle
constexpr double kMilli = 1000.0;         // levels and dimensions to 0.001 m
constexpr double kTenth = 10.0;           // the width bound to 0.1 m
constexpr double kFallbackWidth = 1.0;    // m, first width estimate when none can be formed
constexpr float kFirstWidth = 0.1f;       // m, the first trial width
constexpr float kWidthStep = 0.01f;       // m, step of the trial widths
constexpr int kMaxWidthTrials = 100000;   // guard of the width loop (1000 m of widths)
constexpr double kBoundMargin = 0.1;      // m, added to the first estimate for the width bound
constexpr int kRatePasses = 3;            // volume steps 1 %, 0.1 %, 0.01 %
constexpr int kRateTrialsPerPercent = 100;  // trials of 1 % per multiple of the volume (growing)
constexpr int kShrinkTrials = 100;        // trials of 1 % when the volume shrinks
constexpr int kFineTrials = 10;           // trials of the 0.1 % and 0.01 % passes
constexpr double kRateDecimals = 100.0;   // the rate is kept to 0.01 %

// What one trial leaves: the peak outflow (m3/s) and peak level (m) of the pond, the crest it must
// keep and the pond's HWL (m).
struct TrialResult {
    double q = 0, h = 0, crest = 0, hwl = 0;
};

// An element of a per-case table, 0 when the table does not reach it.
double CaseValue(const PondTable<double, 1>& t, int st, int p, int c)
{
    return t.inBounds({st, p, c}) ? t(st, p, c) : 0.0;
}

std::string CaseMark(const PondTable<std::string, 1>& t, int st, int p, int c)
{
    return t.inBounds({st, p, c}) ? t(st, p, c) : std::string();
}

// One search of the current pond: the pond, the case, the seams.
class PondSearch {
public:
    PondSearch(Model& m, CalcView& view, int calcMode, Prompt& prompt)
        : m_(m), view_(view), calcMode_(calcMode), prompt_(prompt), st_(m.CurStage), p_(m.CurPond),
          twoTank_(m.PondKind(st_, p_) == kPondKindTwoTank)
    {
    }

    // CurSectionCase := AutoCalcCase, the case the search works on.
    void SelectCase()
    {
        m_.CurSectionCase = static_cast<int16_t>(AutoCalcCase(m_));
        c_ = m_.CurSectionCase;
    }
    bool MinOrifice();
    bool MinVolume();
    void GivenOrifice();
    void ShowValues();
    void EndNotice(bool success);

private:
    // --- the lowest facility the search changes (routing copy of the search case, or the inflow
    // tank's calculation copy)
    float& LowestBL() { return twoTank_ ? m_.TankCalcBL(st_, p_, kLowestSlot, kTankCase) : m_.OutletRtBL(st_, p_, kLowestSlot, c_); }
    float& LowestDL() { return twoTank_ ? m_.TankCalcDL(st_, p_, kLowestSlot, kTankCase) : m_.OutletRtDL(st_, p_, kLowestSlot, c_); }
    float& LowestDiameter()
    {
        return twoTank_ ? m_.TankCalcDiameter(st_, p_, kLowestSlot, kTankCase) : m_.OutletRtDiameter(st_, p_, kLowestSlot, c_);
    }
    double& LowestLevel() { return twoTank_ ? m_.TankCalcSill(st_, p_, kLowestSlot, kTankCase) : m_.OutletRtLevel(st_, p_, kLowestSlot, c_); }
    int LowestKind() const { return twoTank_ ? m_.TankCalcKind(st_, p_, kLowestSlot, kTankCase) : m_.OutletRtShape(st_, p_, kLowestSlot, c_); }
    // The entered sill of the lowest facility.
    double EnteredSill() const { return twoTank_ ? m_.TankOutletSill(st_, p_, kLowestSlot, kTankCase) : m_.OutletEntryLevel(st_, p_, kLowestSlot); }

    bool Route();
    TrialResult Read() const;
    bool WithinQc(double q) const { return static_cast<float>(q) <= m_.AllowableQc(st_, p_); }
    bool OrificeAccepted(const TrialResult& r) const;
    // The volume a search may settle on: its peak level at most the crest, its peak outflow within Qc.
    bool VolumeKept(const TrialResult& r) const { return WithinQc(r.q) && r.h <= r.crest; }
    double WidthBound() const;
    void SetTrialOpening(float w);
    void SaveUsedTable();
    int SedimentRow() const;
    void ScaleUsedTable(int sedimentRow);

    Model& m_;
    CalcView& view_;
    int calcMode_;
    Prompt& prompt_;
    int st_, p_;
    bool twoTank_;
    int c_ = kFirstCase;
};

// Routes one trial; false when the routing stopped the calculation or refused the pond.
bool PondSearch::Route()
{
    view_.progress().setValue(0);
    const int16_t before = m_.ReadStatus;
    RoutingDispatch(m_, view_, calcMode_, /*fromSearch*/ true, prompt_);
    if (m_.ReadStatus == kReadStatusOtherKind) return false;
    return !(m_.ReadStatus == kReadStatusRefused && before != kReadStatusRefused);
}

// The trial results: those of the search case, or the inflow tank's of a two-tank pond.
TrialResult PondSearch::Read() const
{
    TrialResult r;
    const int c = twoTank_ ? kInflowTankIndex : c_;
    r.q = CaseValue(m_.CaseQoMax, st_, p_, c);
    r.h = CaseValue(m_.CaseHMax, st_, p_, c);
    r.crest = twoTank_ ? m_.TankOutletSill(st_, p_, kSpillwayElement, kTankCase)
                       : m_.OutletEntryLevel(st_, p_, m_.OutletFacilityCount(st_, p_) + 1);
    r.hwl = m_.PondHWL(st_, p_);
    return r;
}

// The four value labels: peak outflow, its mark, peak level (the regulating pond's of a two-tank
// pond), its mark.
void PondSearch::ShowValues()
{
    const int e = twoTank_ ? kRegulatingPondIndex : kFirstCase;
    view_.setResultValues(FormatR(CaseValue(m_.CaseQoMax, st_, p_, kFirstCase), m_.FlowFormat),
                          CaseMark(m_.SectionQOverMark, st_, p_, kFirstCase),
                          FormatR(CaseValue(m_.CaseHMax, st_, p_, e), m_.LevelFormat),
                          CaseMark(m_.SectionHOverMark, st_, p_, kFirstCase));
}

void PondSearch::EndNotice(bool success)
{
    if (!success) view_.setNotice(kAutoCalcNoSolution);
    view_.setNoticeAlert(!success);
}

// --- smallest lowest orifice ----------------------------------------------------------------

bool PondSearch::OrificeAccepted(const TrialResult& r) const
{
    const bool level = r.h < r.hwl && r.h <= r.crest;
    switch (m_.AutoOrificeLimit) {
    case kAutoLimitBoth: return WithinQc(r.q) && level;
    case kAutoLimitLevel: return level;
    case kAutoLimitDischarge: return WithinQc(r.q);
    default: return false;
    }
}

// Upper bound of the trial widths (m): from the opening area that lets AllowableQc through at the
// entered HWL, a = Qc / (√(19.6·(HWL − sill₁))·C1), the width w₀ = √a of a rectangle (or of a circle
// routed as its square) or 2·√(a/π) of a circle; bound Int((w₀ + 0.1)·10 + 0.5001)/10.
double PondSearch::WidthBound() const
{
    const double head = twoTank_ ? m_.TankOutletSill(st_, p_, kSpillwayElement, kTankCase) - m_.TankOutletSill(st_, p_, kLowestSlot, kTankCase)
                                 : m_.OutletSill(st_, p_, kSpillwayElement) - m_.OutletSill(st_, p_, kLowestSlot);
    const double c1 = twoTank_ ? m_.TankOutletC1(st_, p_, kLowestSlot, kTankCase) : m_.OutletC1(st_, p_, kLowestSlot, c_);
    const int kind = twoTank_ ? m_.TankOutletKind(st_, p_, kLowestSlot, kTankCase) : m_.OutletShape(st_, p_, kLowestSlot, c_);
    double w0 = kFallbackWidth;
    if (head > 0 && c1 > 0) {
        const double a = static_cast<double>(m_.AllowableQc(st_, p_)) / (std::sqrt(units::kTwoG * head) * c1);
        if (std::isfinite(a) && a >= 0) {
            const bool square = kind == kOutletRectOrifice ||
                                (kind == kOutletCircOrifice && m_.CircularOrificeCalc == kCircularAsSquare);
            w0 = square ? std::sqrt(a) : 2 * std::sqrt(a / kPiEstimate);
        }
    }
    return Round5001(w0 + kBoundMargin, kTenth);
}

// The trial opening of width w: BL = w to 0.001 m, DL = AutoOrificeRatio·BL to 0.001 m; a circular
// lowest facility gets the diameter of the circle of the rectangle's area (routed as a square) or
// BL (routed as a circle).
void PondSearch::SetTrialOpening(float w)
{
    const float bl = static_cast<float>(Round5001f(w, static_cast<float>(kMilli)));
    const float dl = static_cast<float>(Round5f(m_.AutoOrificeRatio * bl, static_cast<float>(kMilli)));
    LowestBL() = bl;
    LowestDL() = dl;
    if (LowestKind() != kOutletCircOrifice) return;
    if (m_.CircularOrificeCalc == kCircularAsSquare) {
        const float area = dl * bl;
        if (area > 0) LowestDiameter() = static_cast<float>(std::sqrt(area * 4 / kPiSquare));
    } else if (m_.CircularOrificeCalc == kCircularAsCircle) {
        LowestDiameter() = bl;
    }
}

bool PondSearch::MinOrifice()
{
    // the opening starts closed; the section ratio H/W to 0.001, both parts 1 when either is 0
    LowestBL() = 0;
    LowestDL() = 0;
    if (m_.OrificeRatioH == 0 || m_.OrificeRatioW == 0) m_.OrificeRatioH = m_.OrificeRatioW = 1;
    m_.AutoOrificeRatio = static_cast<float>(Round5f(m_.OrificeRatioH / m_.OrificeRatioW, static_cast<float>(kMilli)));

    // For w = 0.1 To bound Step 0.01, the counter a single
    const float end = static_cast<float>(WidthBound());
    int trials = 0;
    for (float w = kFirstWidth; w <= end && trials < kMaxWidthTrials; w += kWidthStep, ++trials) {
        SetTrialOpening(w);
        if (!Route()) return false;
        const TrialResult r = Read();
        ShowValues();
        if (OrificeAccepted(r)) return true;
    }
    return false;
}

// --- smallest pond volume -------------------------------------------------------------------

void PondSearch::SaveUsedTable()
{
    const int n = m_.HvUsedRowCount(st_, p_);
    m_.AutoHvSavedA.growLast(n);
    m_.AutoHvSavedV.growLast(n);
    for (int r = 1; r <= n; ++r) {
        m_.AutoHvSavedA(st_, p_, r) = m_.HvUsedA(st_, p_, r);
        m_.AutoHvSavedV(st_, p_, r) = m_.HvUsedV(st_, p_, r);
    }
}

// The last row of the used table at the sediment level (both to 0.001 m); 0 when none.
int PondSearch::SedimentRow() const
{
    const double sediment = Int(m_.SedimentLevel(st_, p_) * kMilli + 0.5);
    int row = 0;
    for (int r = 1; r <= m_.HvUsedRowCount(st_, p_); ++r)
        if (Int(m_.HvUsedH(st_, p_, r) * kMilli + 0.5) == sediment) row = r;
    return row;
}

// Areas (levels and areas entered) or volumes of the used table at the present rate: rows below
// the sediment row as saved, the others Int((rate/100 + 1)·saved·1000 + 0.5)/1000.
void PondSearch::ScaleUsedTable(int sedimentRow)
{
    const bool areas = m_.HvInputMode(st_, p_) == kHvLevelArea;
    auto& used = areas ? m_.HvUsedA : m_.HvUsedV;
    const auto& saved = areas ? m_.AutoHvSavedA : m_.AutoHvSavedV;
    const float factor = m_.AutoVolumeRate / units::kPercentF + 1.0f;
    for (int r = 1; r <= m_.HvUsedRowCount(st_, p_); ++r) {
        const double s = saved(st_, p_, r);
        used(st_, p_, r) = r < sedimentRow ? s : Round5(static_cast<double>(factor) * s, kMilli);
    }
}

// AutoVolumeRate moved by `delta` (%), kept to 0.01 %.
float MovedRate(float rate, double delta) { return static_cast<float>(Round5(delta + rate, kRateDecimals)); }

bool PondSearch::MinVolume()
{
    // the search starts from the table as entered, not from the one an earlier search scaled
    UnscaleLevelTable(m_, st_, p_);
    SaveUsedTable();
    const int sediment = SedimentRow();
    SelectCase();
    m_.AutoVolumeRate = 0;

    // grow while the peak level of the table as entered reaches the crest, else shrink; the pond's
    // present results may be those of a table an earlier search scaled or of one edited since, so
    // the table the search starts from is routed once first
    if (!Route()) {
        m_.AutoVolumeScaled(st_, p_) = kFlagOn;
        return false;
    }
    const TrialResult start = Read();
    const int sign = start.h >= start.crest ? 1 : -1;
    const int multiple = m_.AutoVolumeMaxMultiple;
    bool success = false;
    int trial = 0;
    for (int e = 0; e < kRatePasses; ++e) {
        const double step = std::pow(10.0, -e);
        const int count = e > 0 ? kFineTrials : sign > 0 ? (multiple - 1) * kRateTrialsPerPercent : kShrinkTrials;
        for (int t = 1; t <= count; ++t) {
            ++trial;
            m_.AutoVolumeRate = MovedRate(m_.AutoVolumeRate, sign * step);
            ScaleUsedTable(sediment);
            if (!Route()) {
                m_.AutoVolumeScaled(st_, p_) = kFlagOn;
                return false;
            }
            view_.drawVolumeTrial(m_, trial);
            const TrialResult r = Read();
            const bool stop = sign > 0 ? VolumeKept(r) : !WithinQc(r.q) || r.h >= r.crest;
            if (!stop) {
                ShowValues();
                continue;
            }
            // back to the last rate on the other side, except after the finest growing step
            if (!(sign > 0 && e == kRatePasses - 1)) {
                m_.AutoVolumeRate = MovedRate(m_.AutoVolumeRate, -sign * step);
                ScaleUsedTable(sediment);
                if (!Route()) {
                    m_.AutoVolumeScaled(st_, p_) = kFlagOn;
                    return false;
                }
            }
            success = true;
            break;
        }
    }
    m_.AutoVolumeScaled(st_, p_) = kFlagOn;
    // a success stands only for the rate the pond is left at, by that rate's own routing (the last
    // one): stepping back to 0 % after a first failing trial, or finer passes that never stopped,
    // can leave a rate that does not keep the crest and Qc
    return success && VolumeKept(Read());
}

// --- given orifice --------------------------------------------------------------------------

// A circular lowest facility (by its stored diameter D) becomes the trial opening: the square of
// equal area, side √(D²·π/4), its level D/2 + entered sill − side/2 to 0.001 m so that the centre
// stays; or, routed as a circle, width D, height 0 at the entered sill.
void PondSearch::GivenOrifice()
{
    if (LowestKind() == kOutletCircOrifice) {
        const float d = LowestDiameter();
        if (m_.CircularOrificeCalc == kCircularAsSquare) {
            const double dd = static_cast<double>(d);
            const float side = static_cast<float>(std::sqrt(dd * dd * kPiSquare / 4));
            LowestBL() = side;
            LowestDL() = side;
            LowestLevel() = Round5001(static_cast<double>(d / 2) + EnteredSill() - static_cast<double>(side / 2), kMilli);
        } else if (m_.CircularOrificeCalc == kCircularAsCircle) {
            LowestBL() = d;
            LowestDL() = 0;
            LowestLevel() = EnteredSill();
        }
    }
    Route();
}

}  // namespace

int AutoCalcCase(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const int count = m.SectionCaseCount(st, p);
    // a case named by `c` that the last calculation left selectable; 0 otherwise
    auto valid = [&](int c) { return c >= 1 && c <= count && m.CaseSelect(st, p, c) == kCaseListed ? c : 0; };
    int chosen = kFirstCase;
    if (count != 1) {
        const int a = valid(m.NoOutletPond(st, p));
        const int b = valid(m.HydroFileCase(st, p));
        chosen = b > 0 ? b : a > 0 ? a : kFirstCase;
    }
    for (int c = 1; c <= count; ++c)
        m.CaseSelect(st, p, c) = static_cast<int16_t>(c == chosen ? kCaseListed : kCaseSetAside);
    return chosen;
}

void AutoCalcSearch(Model& m, CalcView& view, int calcMode, Prompt& prompt)
{
    const int st = m.CurStage, p = m.CurPond;
    const int mode = m.AutoCalcMode.inBounds({st, p}) ? m.AutoCalcMode(st, p) : 0;
    if (mode < kAutoCalcMinOrifice || mode > kAutoCalcGivenOrifice) {
        view.progress().setValue(0);
        return;
    }
    PondSearch search(m, view, calcMode, prompt);
    switch (mode) {
    case kAutoCalcMinOrifice:
        search.SelectCase();
        search.EndNotice(search.MinOrifice());
        break;
    case kAutoCalcMinVolume:
        search.EndNotice(search.MinVolume());
        break;
    default:
        search.SelectCase();
        search.GivenOrifice();
        break;
    }
    search.ShowValues();
    view.progress().setValue(0);
}

}  // namespace kelvo
