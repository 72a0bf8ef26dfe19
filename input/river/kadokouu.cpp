// The river basin's rainfall screen's rules (see kadokouu.h).
#include "input/river/kadokouu.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/calc/riverrainformula.h"
#include "core/format/formatr.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

// Masks of the fields; each field's typing limit is its mask's length.
constexpr std::string_view kMaskHours = "###0";
constexpr std::string_view kMaskReturnPeriod = "##0";
constexpr std::string_view kMaskJunction = "####0";
constexpr std::string_view kMaskLowerBound = "###0";
constexpr std::string_view kMaskPeak = "0.000";
constexpr std::string_view kMaskA = "#####0.000";
constexpr std::string_view kMaskExponent = "###0.000";
constexpr std::string_view kMaskRain = "##0.000";
constexpr std::string_view kMaskListingTi = "##########0";
constexpr std::string_view kMaskListingTiHours = "####0.00000";
constexpr std::string_view kMaskListingIntensity = "##########0.000";

constexpr double kDayHours = 24.0;
constexpr double kTwoDayHours = 48.0;
constexpr double kThreeDayHours = 72.0;
constexpr double kDefaultPeak = 0.5;
constexpr float kMinutesFactor = 1.0f;
constexpr float kHoursFactor = 60.0f;
constexpr int16_t kDefaultJunction = 1440;  // R (min) of a river rainfall without one
constexpr int16_t kButtonJunction = 180;    // R (min) the formula buttons fall back to
constexpr double kJunctionMax = 32767;      // RiverFormulaJunction is 16-bit
constexpr double kJunctionMin = -32768;
// Return period N of a new river rainfall by pond type: 1/50 up to type 2, 1/30 for 3 and 4, else 1/10.
constexpr int16_t kReturnPeriodRegulating = 50;
constexpr int16_t kReturnPeriodAdjusting = 30;
constexpr int16_t kReturnPeriodOther = 10;
const std::string kHoursText = "時間";

// Control groups by their old names.
using Names = std::initializer_list<const char*>;
constexpr Names kDurationChoice = {"Frame2", "Option6", "Option7"};
constexpr Names kCountChoice = {"Frame3", "Option8", "Option9"};
constexpr Names kMergeChoice = {"Label33", "Frame4", "Option10", "Option11"};
constexpr Names kFormulaButtons = {"Command18", "Command19"};
constexpr Names kPeak = {"Label3", "Text9"};
constexpr Names kLongRain = {"Label31", "Text14", "Label32", "Text15", "Label34", "Text17"};
constexpr Names kListing = {"Label48", "Command6", "fb"};
// The formula panel: T, N, the coefficients, the formula with values, the range of ti, the unit.
constexpr Names kFormulaPanel = {"Label8",  "Label9",  "Text2",   "Label38", "Text3",   "Label18", "Label4",
                                 "Label5",  "Label6",  "Label7",  "Text10",  "Text11",  "Text12",  "Text13",
                                 "Label28", "Label39", "Line3",   "Label30", "Label43", "Label40", "Line4",
                                 "Label42", "Label22", "Label36", "Label21", "Text8",   "Label23", "Label20",
                                 "Frame5",  "Option12", "Option13"};
constexpr Names kValueFrames = {"Frame9", "Frame10", "Frame11"};
constexpr std::array<const char*, 5> kShapeOptions = {"Option1", "Option2", "Option3", "Option4", "Option5"};

void Show(ScreenState& s, Names names, bool shown = true)
{
    for (const char* n : names) s.show(n, shown);
}

// Selects option value `v` of a pair of options (value 1 the first, 2 the second).
void Select(ScreenState& s, const char* first, const char* second, int v)
{
    s.setChecked(first, v == 1);
    s.setChecked(second, v == 2);
}

bool IsShape123(int16_t shape) { return shape >= kHyetoShapeFront && shape <= kHyetoShapeBack; }

// T x 60 as R (min): only for a duration the field accepts (so it always fits 16 bits).
std::optional<int16_t> JunctionOfHours(float hours)
{
    if (!RainHoursAccepted(hours)) return std::nullopt;
    return static_cast<int16_t>(RoundHalfEven(static_cast<double>(hours) * units::kMinutesPerHour));
}

// The number a field shows for `value` with `mask`, read back (what a field stores once shown).
double AsShown(double value, std::string_view mask) { return NumericRule::Parse(FormatR(value, mask)); }

// Rows 1.. of pond (st, p) of a per-row series := value.
template <class Series, class T>
void ClearRows(Series& t, int st, int p, const T& value)
{
    if (t.allocated() && t.inBounds({st, p, 1})) t.fillLast(value, 1, t.ubound(3), st, p);
}

}  // namespace

RiverRainfallInput::RiverRainfallInput(Model& m, Prompt& prompt, RiverRainfallHooks hooks)
    : m_(m), prompt_(prompt), hooks_(std::move(hooks))
{
}

// --- helpers -------------------------------------------------------------------------------------

bool RiverRainfallInput::formulaOneOfTwo() const
{
    return m_.RiverFormulaCount(st(), p()) == 2 && m_.FormulaEntry == 1;
}

std::string RiverRainfallInput::refuse(const std::string& message, bool beep)
{
    if (beep) prompt_.beep();
    prompt_.message(message);
    return {};
}

void RiverRainfallInput::stale() { m_.RiverLsqSynthDone.setIfInBounds(0, st(), p()); }

bool RiverRainfallInput::mergeWanted() const
{
    const int s = st(), q = p();
    return IsShape123(m_.RiverHyetoShape(s, q)) && m_.RiverFormulaCount(s, q) == 2 &&
           m_.RiverFormulaMerge(s, q) == kFormulaMergeLeastSquares &&
           m_.RiverFormulaJunction(s, q) != kFormulaJunctionMean;
}

bool RiverRainfallInput::mergeCurrent() const { return m_.RiverLsqSynthDone.get(st(), p()) == 1; }

void RiverRainfallInput::fieldText(std::string_view name, double value)
{
    const NumericRule rule = fieldRule(name);
    state_.setText(name, RightAlignText(FormatR(value, rule.mask()), rule.typingLimit()));
}

void RiverRainfallInput::colourFormulaButtons(int formula)
{
    state_.setBackColour("Command18", formula == 1 ? kEnteredFormulaColour : kWindowBackColour);
    state_.setBackColour("Command19", formula == 2 ? kEnteredFormulaColour : kWindowBackColour);
}

void RiverRainfallInput::showFormula(double a, double b, float n, float mm, bool store)
{
    fieldText("Text10", a);
    fieldText("Text11", b);
    fieldText("Text12", n);
    fieldText("Text13", mm);
    const double as = AsShown(a, kMaskA), bs = AsShown(b, bMask());
    const auto ns = static_cast<float>(AsShown(n, kMaskExponent));
    const auto ms = static_cast<float>(AsShown(mm, kMaskExponent));
    if (store && (m_.FormulaEntry == 1 || m_.FormulaEntry == 2)) {
        m_.FormulaAEdit = as;
        m_.FormulaBEdit = bs;
        m_.FormulaNEdit = ns;
        m_.FormulaMEdit = ms;
        const int s = st(), q = p();
        const bool two = m_.FormulaEntry == 2;
        double& ca = (two ? m_.RiverFormulaA2 : m_.RiverFormulaA1)(s, q);
        double& cb = (two ? m_.RiverFormulaB2 : m_.RiverFormulaB1)(s, q);
        float& cn = (two ? m_.RiverFormulaN2 : m_.RiverFormulaN1)(s, q);
        float& cm = (two ? m_.RiverFormulaM2 : m_.RiverFormulaM1)(s, q);
        if (ca != as || cb != bs || cn != ns || cm != ms) stale();
        ca = as;
        cb = bs;
        cn = ns;
        cm = ms;
    }
    ShowFormulaValues(state_, m_, as, bs, ns, ms);
}

void RiverRainfallInput::showEnteredCoefficients()
{
    const bool two = m_.FormulaEntry == 2;
    const int s = st(), q = p();
    ShowFormulaValues(state_, m_, (two ? m_.RiverFormulaA2 : m_.RiverFormulaA1)(s, q),
                      (two ? m_.RiverFormulaB2 : m_.RiverFormulaB1)(s, q),
                      (two ? m_.RiverFormulaN2 : m_.RiverFormulaN1)(s, q),
                      (two ? m_.RiverFormulaM2 : m_.RiverFormulaM1)(s, q));
}

void RiverRainfallInput::coefficientsFocused()
{
    if (m_.FormulaEntry != 1 && m_.FormulaEntry != 2) return;
    const bool two = m_.FormulaEntry == 2;
    const int s = st(), q = p();
    showFormula((two ? m_.RiverFormulaA2 : m_.RiverFormulaA1)(s, q), (two ? m_.RiverFormulaB2 : m_.RiverFormulaB1)(s, q),
                (two ? m_.RiverFormulaN2 : m_.RiverFormulaN1)(s, q), (two ? m_.RiverFormulaM2 : m_.RiverFormulaM1)(s, q),
                true);
}

void RiverRainfallInput::backToFormulaOne()
{
    // The fields showed formula 2: show formula 1 again, or they would offer formula 2's values as
    // formula 1's.
    const bool wasTwo = m_.FormulaEntry == 2;
    m_.FormulaEntry = 1;
    if (!wasTwo) return;
    const int s = st(), q = p();
    colourFormulaButtons(1);
    state_.setText("Label36", "0");
    showFormula(m_.RiverFormulaA1(s, q), m_.RiverFormulaB1(s, q), m_.RiverFormulaN1(s, q), m_.RiverFormulaM1(s, q),
                true);
}

void RiverRainfallInput::formulaPanel(bool shown)
{
    Show(state_, kFormulaPanel, shown);
    if (!shown) {
        Show(state_, kValueFrames, false);
    } else if (m_.FormulaForm >= kFormulaFormGeneral && m_.FormulaForm <= kFormulaFormKinki) {
        state_.show("Frame11", m_.FormulaForm == kFormulaFormGeneral);
        state_.show("Frame10", m_.FormulaForm == kFormulaFormNagano);
        state_.show("Frame9", m_.FormulaForm == kFormulaFormKinki);
    }
}

void RiverRainfallInput::junctionToHours()
{
    if (const auto r = JunctionOfHours(m_.RiverRainHours(st(), p()))) {
        int16_t& cell = m_.RiverFormulaJunction(st(), p());
        if (cell != *r) stale();
        cell = *r;
    }
}

bool RiverRainfallInput::junctionAccepted(int r) const
{
    if (r == kFormulaJunctionMean) return true;
    const int32_t rm = m_.RainMinutes;
    const bool merged = m_.RiverFormulaMerge(st(), p()) == kFormulaMergeLeastSquares;
    return r >= 1 && (r < rm || (merged && r == rm));
}

// --- choices -------------------------------------------------------------------------------------

void RiverRainfallInput::shapeClick(int shape)
{
    for (int k = 1; k <= static_cast<int>(kShapeOptions.size()); ++k)
        state_.setChecked(kShapeOptions[static_cast<std::size_t>(k - 1)], k == shape);
    shapeSel_ = shape;
    const int s = st(), q = p();
    const bool recorded = shape == kHyetoShapeRecorded;
    state_.setText("Command21", recorded ? kRiverConfirmNext : kRiverConfirmBack);
    state_.show("Command20", recorded);
    if (m_.RiverHyetoShape(s, q) != shape) stale();
    m_.RiverHyetoShape(s, q) = static_cast<int16_t>(shape);
    if (IsShape123(static_cast<int16_t>(shape))) {
        state_.show("Label19");
        durationRule();
        longRainFields();
        Show(state_, kCountChoice);
        countRule();
        Show(state_, kPeak, false);
        formulaPanel(true);
        fieldText("Text3", m_.RiverReturnPeriod(s, q));
        fieldText("Text8", m_.RiverFormulaJunction(s, q));
        unitRule();
    } else if (shape == kHyetoShapeIshiguro) {
        Show(state_, kDurationChoice, false);
        longRainFields();
        Show(state_, kMergeChoice, false);
        Show(state_, kCountChoice, false);
        // One formula only: the fields edit formula 1.
        Show(state_, kFormulaButtons, false);
        backToFormulaOne();
        m_.RiverFormulaCount(s, q) = 1;
        junctionToHours();
        Show(state_, kPeak);
        fieldText("Text9", m_.RiverPeakPosition(s, q));
        formulaPanel(true);
        fieldText("Text3", m_.RiverReturnPeriod(s, q));
        fieldText("Text8", m_.RiverFormulaJunction(s, q));
        state_.enable("Text8", false);
        state_.hide("Label19");
        Show(state_, kLongRain, false);
        unitRule();
    } else if (recorded) {
        longRainFields();
        for (Names g : {kDurationChoice, kCountChoice, kMergeChoice, kFormulaButtons, kPeak, kLongRain})
            Show(state_, g, false);
        state_.hide("Label19");
        formulaPanel(false);
    }
}

void RiverRainfallInput::durationClick(int mode)
{
    durationSel_ = mode;
    Select(state_, "Option6", "Option7", mode);
    const int s = st(), q = p();
    if (m_.RiverDurationMode(s, q) != mode) stale();
    m_.RiverDurationMode(s, q) = static_cast<int16_t>(mode);
    if (mode == kDurationMode24h) {
        m_.RainMinutes = units::kMinutesPerDayInt;
        return;
    }
    if (RainHoursAccepted(m_.RiverRainHours(s, q))) m_.RainMinutes = RainMinutesOf(kDurationModeOwn, m_.RiverRainHours(s, q));
    fieldText("Text8", m_.RainMinutes);
    longRainFields();
}

void RiverRainfallInput::countClick(int count)
{
    countSel_ = count;
    Select(state_, "Option8", "Option9", count);
    const int s = st(), q = p();
    if (m_.RiverFormulaCount(s, q) != count) stale();
    m_.RiverFormulaCount(s, q) = static_cast<int16_t>(count);
    backToFormulaOne();
    if (count == 1) {
        m_.RiverFormulaMerge(s, q) = 0;
        Show(state_, kMergeChoice, false);
        Show(state_, kFormulaButtons, false);
        state_.enable("Text8", false);
        return;
    }
    Show(state_, kMergeChoice);
    Show(state_, kFormulaButtons);
    if (m_.RiverFormulaMerge(s, q) == 0) m_.RiverFormulaMerge(s, q) = kFormulaMergeSideBySide;
    const int merge = m_.RiverFormulaMerge(s, q) == kFormulaMergeLeastSquares ? 1 : 2;
    if (mergeSel_ != merge) mergeClick(merge);
    state_.enable("Text8");
}

void RiverRainfallInput::mergeClick(int merge)
{
    mergeSel_ = merge;
    Select(state_, "Option10", "Option11", merge);
    if (m_.RiverFormulaMerge(st(), p()) != merge) stale();
    m_.RiverFormulaMerge(st(), p()) = static_cast<int16_t>(merge);
}

void RiverRainfallInput::unitClick(int unit)
{
    unitSel_ = unit;
    Select(state_, "Option12", "Option13", unit);
    const int s = st(), q = p();
    if (m_.RiverTiUnit(s, q) != unit) stale();
    m_.RiverTiUnit(s, q) = static_cast<int16_t>(unit);
    m_.RiverTiUnitFactor(s, q) = unit == kTiUnitHours ? kHoursFactor : kMinutesFactor;
    m_.RiverTiUnitText(s, q) = unit == kTiUnitHours ? kHoursText : std::string(kTiUnitMinutesText);
}

void RiverRainfallInput::durationRule()
{
    const int s = st(), q = p();
    if (m_.RiverRainHours(s, q) > kDayHours) {
        Show(state_, kDurationChoice);
        if (m_.RiverDurationMode(s, q) == 0) m_.RiverDurationMode(s, q) = kDurationModeOwn;
        const int mode = m_.RiverDurationMode(s, q) == kDurationMode24h ? 1 : 2;
        if (durationSel_ != mode) durationClick(mode);
    } else {
        if (m_.RiverDurationMode(s, q) != kDurationModeOwn) stale();
        m_.RiverDurationMode(s, q) = kDurationModeOwn;
        Show(state_, kDurationChoice, false);
    }
}

void RiverRainfallInput::countRule()
{
    const int s = st(), q = p();
    if (m_.RiverFormulaCount(s, q) == 0) m_.RiverFormulaCount(s, q) = 1;
    if (m_.RiverFormulaCount(s, q) == 1) {
        if (countSel_ != 1) countClick(1);
        state_.enable("Text8", false);
        m_.RiverFormulaMerge(s, q) = 0;
        Show(state_, kMergeChoice, false);
        Show(state_, kFormulaButtons, false);
        return;
    }
    if (countSel_ != 2) countClick(2);
    state_.enable("Text8");
    Show(state_, kMergeChoice);
    Show(state_, kFormulaButtons);
    if (m_.RiverFormulaMerge(s, q) == 0) m_.RiverFormulaMerge(s, q) = kFormulaMergeSideBySide;
    const int merge = m_.RiverFormulaMerge(s, q) == kFormulaMergeLeastSquares ? 1 : 2;
    if (mergeSel_ != merge) mergeClick(merge);
}

void RiverRainfallInput::unitRule()
{
    int16_t& unit = m_.RiverTiUnit(st(), p());
    if (unit == 0) unit = kTiUnitMinutes;
    const int v = unit == kTiUnitMinutes ? 1 : 2;
    if (unitSel_ != v) unitClick(v);
}

void RiverRainfallInput::longRainFields()
{
    const int s = st(), q = p();
    const LongRainFields f =
        LongRainFieldsShown(m_.RiverRainHours(s, q), m_.RiverDurationMode(s, q), m_.RiverHyetoShape(s, q));
    Show(state_, {"Label31", "Text14"}, f.rain48);
    Show(state_, {"Label32", "Text15"}, f.rain72);
    Show(state_, {"Label34", "Text17"}, f.rainLong);
    if (f.rain48) fieldText("Text14", m_.RiverRain48(s, q));
    if (f.rain72) fieldText("Text15", m_.RiverRain72(s, q));
    if (f.rainLong) {
        state_.setText("Label34", f.longCaption);
        fieldText("Text17", m_.RiverRainLong(s, q));
    }
}

void RiverRainfallInput::chooseShape(int shape) { shapeClick(shape); }
void RiverRainfallInput::chooseDurationMode(int mode) { durationClick(mode); }
void RiverRainfallInput::chooseFormulaCount(int count) { countClick(count); }
void RiverRainfallInput::chooseMerge(int merge) { mergeClick(merge); }
void RiverRainfallInput::chooseTiUnit(int unit) { unitClick(unit); }

void RiverRainfallInput::formulaCountLeft()
{
    const int s = st(), q = p();
    if (m_.RiverHyetoShape(s, q) == kHyetoShapeIshiguro) m_.RiverFormulaCount(s, q) = 1;
    if (m_.RiverFormulaCount(s, q) == 1) m_.RiverFormulaMerge(s, q) = 0;
}

void RiverRainfallInput::optionMouseUp(int option)
{
    const int s = st(), q = p();
    const std::string unitOption = m_.RiverTiUnit(s, q) == kTiUnitMinutes ? "Option12" : "Option13";
    switch (option) {
    case 1: case 2: case 3: case 4: focus_ = "Text2"; break;
    case 5: focus_ = "Command21"; break;
    case 6:
        longRainFields();
        focus_ = m_.RiverRainHours(s, q) >= kTwoDayHours ? "Text14" : "Text3";
        break;
    case 7: focus_ = "Text3"; break;
    case 8: case 10: case 11: focus_ = unitOption; break;
    case 9: focus_ = m_.RiverFormulaMerge(s, q) == kFormulaMergeLeastSquares ? "Option10" : "Option11"; break;
    case 12: case 13: focus_ = state_.enabled("Text8") && state_.shown("Text8") ? "Text8" : ""; break;
    default: break;
    }
}

// --- load and activation -------------------------------------------------------------------------

void RiverRainfallInput::defaults()
{
    const int s = st(), q = p();
    int16_t& shape = m_.RiverHyetoShape(s, q);
    const bool neverEntered = shape == 0;
    if (neverEntered) shape = m_.HyetoShape(s, q);
    if (m_.RiverRainHours(s, q) == 0) {
        m_.RiverRainHours(s, q) = m_.RainHours(s, q);
        m_.RiverFormulaCount(s, q) = m_.FormulaCount(s, q);
        m_.RiverFormulaJunction(s, q) = m_.FormulaJunction(s, q);
    }
    if (m_.RiverRainHours(s, q) <= kDayHours) {
        m_.RiverDurationMode(s, q) = kDurationModeOwn;
        m_.RainMinutes = units::kMinutesPerDayInt;
    }
    if (shape == kHyetoShapeIshiguro) m_.RiverDurationMode(s, q) = kDurationModeOwn;
    if (m_.RiverFormulaJunction(s, q) == 0) {
        m_.RiverFormulaJunction(s, q) = kDefaultJunction;
        m_.RiverFormulaCount(s, q) = 1;
    }
    const float ch = m_.RiverPeakPosition(s, q);
    // A river rainfall never entered starts with the peak in the middle.
    if (!(ch >= 0 && ch <= 1) || (neverEntered && ch == 0)) m_.RiverPeakPosition(s, q) = static_cast<float>(kDefaultPeak);
    // The last confirmed formula 1 only into an empty formula 1 (a deliberate b = 0 stays).
    RainFormula f1{m_.RiverFormulaA1(s, q), m_.RiverFormulaB1(s, q), m_.RiverFormulaN1(s, q), m_.RiverFormulaM1(s, q)};
    if (SeedFormulaFromPrevious(f1, {m_.FormulaA1Prev, m_.FormulaB1Prev, m_.FormulaN1Saved, m_.FormulaM1Saved})) {
        m_.RiverFormulaA1(s, q) = f1.a;
        m_.RiverFormulaB1(s, q) = f1.b;
        m_.RiverFormulaN1(s, q) = f1.n;
        m_.RiverFormulaM1(s, q) = f1.m;
    }
    if (m_.RiverTiUnit(s, q) == 0) m_.RiverTiUnit(s, q) = kTiUnitMinutes;
    if (m_.RiverReturnPeriod(s, q) == 0) {
        const int16_t type = m_.PondType(s, q);
        m_.RiverReturnPeriod(s, q) =
            type <= 2 ? kReturnPeriodRegulating : type <= 4 ? kReturnPeriodAdjusting : kReturnPeriodOther;
    }
    if (m_.RiverTiUnit(s, q) == kTiUnitMinutes) {
        m_.RiverTiUnitFactor(s, q) = kMinutesFactor;
        m_.RiverTiUnitText(s, q) = kTiUnitMinutesText;
    } else if (m_.RiverTiUnit(s, q) == kTiUnitHours) {
        m_.RiverTiUnitFactor(s, q) = kHoursFactor;
        m_.RiverTiUnitText(s, q) = kHoursText;
    }
}

void RiverRainfallInput::load()
{
    const int s = st(), q = p();
    fillGuard_ = false;
    resume_ = false;
    junctionRefused_ = false;
    shapeSel_ = durationSel_ = countSel_ = mergeSel_ = unitSel_ = 0;
    state_ = ScreenState();
    listing_.clear();
    state_.setPlace("Label3", kPeakLabelPlace);
    state_.setPlace("Text9", kPeakFieldPlace);
    // The symbolic formula of the standard, and the formula with values laid out for it.
    if (m_.FormulaForm >= kFormulaFormGeneral && m_.FormulaForm <= kFormulaFormKinki) {
        state_.show("Frame8", m_.FormulaForm == kFormulaFormGeneral);
        state_.show("Frame7", m_.FormulaForm == kFormulaFormNagano);
        state_.show("Frame6", m_.FormulaForm == kFormulaFormKinki);
    }
    LayOutFormulaValues(state_, m_);
    Show(state_, kListing, false);
    state_.hide("Label37");
    defaults();

    const int16_t shape = m_.RiverHyetoShape(s, q);
    const bool formulaShape = IsShape123(shape) || shape == kHyetoShapeIshiguro;
    if (shape >= kHyetoShapeFront && shape <= kHyetoShapeRecorded) shapeClick(shape);
    if (formulaShape) fieldText("Text2", m_.RiverRainHours(s, q));
    if (IsShape123(shape)) durationRule();
    state_.hide("Label35");
    state_.hide("Label41");
    // The span the formulas cover; the Ishiguro shape covers the whole duration.
    if (formulaShape && (m_.RiverDurationMode(s, q) == kDurationMode24h || RainHoursAccepted(m_.RiverRainHours(s, q))))
        m_.RainMinutes = RainMinutesOf(m_.RiverDurationMode(s, q), m_.RiverRainHours(s, q));
    if (shape != kHyetoShapeRecorded) fieldText("Text3", m_.RiverReturnPeriod(s, q));
    if (shape == kHyetoShapeIshiguro) {
        junctionToHours();
        fieldText("Text8", m_.RiverFormulaJunction(s, q));
        fieldText("Text9", m_.RiverPeakPosition(s, q));
    }
    if (IsShape123(shape)) countRule();
    if (formulaShape) unitRule();
    if (shape == kHyetoShapeRecorded) return;

    state_.setText("Label36", "0");
    state_.show("Text8");
    fieldText("Text8", m_.RiverFormulaJunction(s, q));
    m_.FormulaAEdit = m_.RiverFormulaA1(s, q);
    m_.FormulaBEdit = m_.RiverFormulaB1(s, q);
    m_.FormulaNEdit = m_.RiverFormulaN1(s, q);
    m_.FormulaMEdit = m_.RiverFormulaM1(s, q);
    m_.FormulaEntry = 1;
    colourFormulaButtons(1);
    if (m_.FormulaAEdit != 0) showFormula(m_.FormulaAEdit, m_.FormulaBEdit, m_.FormulaNEdit, m_.FormulaMEdit, true);
    Show(state_, kLongRain, false);
    state_.setText("Command21", kRiverConfirmBack);
}

void RiverRainfallInput::activate()
{
    longRainFields();
    const int k = currentSketch();
    if (k > 0) focus_ = kShapeOptions[static_cast<std::size_t>(k - 1)];
}

int RiverRainfallInput::currentSketch() const
{
    const int16_t shape = m_.RiverHyetoShape.get(st(), p());
    return shape >= kHyetoShapeFront && shape <= kHyetoShapeRecorded ? shape : 0;
}

std::string RiverRainfallInput::caption() const { return m_.InputCaption; }

ListingRow RiverRainfallInput::listingHeading() const
{
    return {" 継続時間(" + m_.RiverTiUnitText(st(), p()) + ")", " 降雨強度(mm/hr)"};
}

std::string RiverRainfallInput::takeFocus() { return std::exchange(focus_, std::string()); }

// --- fields --------------------------------------------------------------------------------------

NumericRule RiverRainfallInput::fieldRule(std::string_view name) const
{
    struct Row {
        std::string_view name;
        std::string_view mask;
    };
    static constexpr std::array<Row, 11> kMasks = {{
        {"Text2", kMaskHours},
        {"Text3", kMaskReturnPeriod},
        {"Text8", kMaskJunction},
        {"Text9", kMaskPeak},
        {"Text10", kMaskA},
        {"Text11", ""},
        {"Text12", kMaskExponent},
        {"Text13", kMaskExponent},
        {"Text14", kMaskRain},
        {"Text15", kMaskRain},
        {"Text17", kMaskRain},
    }};
    for (const Row& r : kMasks) {
        if (r.name != name) continue;
        NumericRule rule(name == "Text11" ? bMask() : std::string(r.mask));
        rule.setBeepOnRefusal(name != "Text10");
        return rule;
    }
    return NumericRule();
}

// A coefficient of the formula FormulaEntry names: the field stores into the edit buffer and,
// unless the merged coefficients are being written, into formula 1 or 2.
template <class T>
FieldCell RiverRainfallInput::coefficientCell(VbArray<T, 2>& one, VbArray<T, 2>& two, T& buffer)
{
    return BindThrough<T>([this, &one, &two] { return (m_.FormulaEntry == 2 ? two : one)(st(), p()); },
                          [this, &one, &two, &buffer](T value) {
                              buffer = value;
                              if (fillGuard_ || (m_.FormulaEntry != 1 && m_.FormulaEntry != 2)) return;
                              T& cell = (m_.FormulaEntry == 2 ? two : one)(st(), p());
                              if (cell != buffer) stale();
                              cell = buffer;
                          });
}

FieldRows RiverRainfallInput::fields()
{
    auto here = [this] { return std::array{st(), p()}; };
    auto row = [this](const char* name, FieldCell cell) {
        const auto get = cell.get;
        return FieldRow(name, fieldRule(name), std::move(cell).then([this, name, get] { fieldText(name, get()); }));
    };
    auto coefficient = [this](const char* name, FieldCell cell) {
        const auto get = cell.get;
        return FieldRow(name, fieldRule(name), std::move(cell).then([this, name, get] {
            showEnteredCoefficients();
            fieldText(name, get());
        }));
    };
    auto longRain = [&](const char* name, VbArray<double, 2>& table, std::function<RainFieldCheck()> check,
                        std::function<std::string()> next) {
        return row(name, BindCell(table, here))
            .onEnter([this, check, next] {
                if (const RainFieldCheck c = check(); !c.ok) return refuse(c.message);
                return next();
            })
            .onLeft([this, check] {
                if (const RainFieldCheck c = check(); !c.ok) refuse(c.message);
            });
    };
    auto hours = [this] { return static_cast<double>(m_.RiverRainHours(st(), p())); };

    FieldRows rows;
    // T: a changed duration makes the merge stale.
    rows.push_back(row("Text2", BindThrough<float>([this] { return m_.RiverRainHours(st(), p()); },
                                                   [this](float t) {
                                                       float& cell = m_.RiverRainHours(st(), p());
                                                       if (cell != t) stale();
                                                       cell = t;
                                                   }))
                       .onFocus([this] { hoursFocused(); })
                       .onEnter([this] { return hoursEntered(); })
                       .onLeft([this] { hoursLeft(); }));
    rows.push_back(row("Text3", BindCell(m_.RiverReturnPeriod, here))
                       .onEnter([this] {
                           if (m_.RiverReturnPeriod(st(), p()) < 1) return refuse(kReturnPeriodMessage);
                           if (m_.RiverHyetoShape(st(), p()) == kHyetoShapeIshiguro) return std::string("Text9");
                           return std::string(m_.RiverFormulaCount(st(), p()) == 1 ? "Option8" : "Option9");
                       })
                       .onLeft([this] {
                           if (m_.RiverReturnPeriod(st(), p()) < 1) refuse(kReturnPeriodMessage);
                       }));
    // CH: a stored position outside 0..1 shows (and on focus is stored) as 0.5.
    FieldCell peak = BindCell(m_.RiverPeakPosition, here);
    peak.get = [this] {
        const float ch = m_.RiverPeakPosition(st(), p());
        return ch >= 0 && ch <= 1 ? ch : kDefaultPeak;
    };
    rows.push_back(row("Text9", std::move(peak))
                       .onFocus([this] {
                           float& ch = m_.RiverPeakPosition(st(), p());
                           if (!(ch >= 0 && ch <= 1)) ch = static_cast<float>(kDefaultPeak);
                           fieldText("Text9", ch);
                       })
                       .onEnter([this] {
                           const float ch = m_.RiverPeakPosition(st(), p());
                           if (!(ch >= 0 && ch <= 1)) return refuse(kPeakMessage);
                           return std::string(m_.RiverTiUnit(st(), p()) == kTiUnitMinutes ? "Option12" : "Option13");
                       }));
    // R: edited only for formula 1 of two (otherwise it shows RainMinutes and stores nothing).
    rows.push_back(FieldRow("Text8", fieldRule("Text8"),
                            BindThrough<double>([this] { return junctionShown(); },
                                                [this](double value) { storeJunction(value); }))
                       .onFocus([this] {
                           fieldText("Text8", junctionShown());
                           state_.setText("Label35", kJunctionHint);
                           state_.show("Label35");
                       })
                       .onEnter([this] { return junctionEntered(); })
                       .onLeft([this] {
                           if (junctionRefused_) refuse(kJunctionRangeMessage);
                       }));
    rows.push_back(coefficient("Text10", coefficientCell(m_.RiverFormulaA1, m_.RiverFormulaA2, m_.FormulaAEdit))
                       .onFocus([this] {
                           if (fillGuard_ || resume_ || (m_.FormulaEntry != 1 && m_.FormulaEntry != 2)) return;
                           colourFormulaButtons(m_.FormulaEntry);
                           coefficientsFocused();
                       })
                       .onEnter([this] {
                           if (!(m_.FormulaAEdit > 0)) return refuse(std::string(kFormulaARange.message), false);
                           return std::string("Text11");
                       })
                       .onLeft([this] {
                           state_.setText("Label39", NumText(m_.FormulaAEdit));
                           if (!(m_.FormulaAEdit > 0)) refuse(std::string(kFormulaARange.message), false);
                       }));
    rows.push_back(coefficient("Text11", coefficientCell(m_.RiverFormulaB1, m_.RiverFormulaB2, m_.FormulaBEdit))
                       .onFocus([this] {
                           if (!fillGuard_ && !resume_) coefficientsFocused();
                       })
                       .onEnter([] { return std::string("Text12"); }));
    rows.push_back(coefficient("Text12", coefficientCell(m_.RiverFormulaN1, m_.RiverFormulaN2, m_.FormulaNEdit))
                       .onFocus([this] {
                           if (!fillGuard_ && !resume_) coefficientsFocused();
                       })
                       .onEnter([this] {
                           if (!(m_.FormulaNEdit > 0)) return refuse(std::string(kFormulaNRange.message));
                           return std::string("Text13");
                       })
                       .onLeft([this] {
                           if (!(m_.FormulaNEdit > 0)) refuse(std::string(kFormulaNRange.message));
                       }));
    // Enter on m of formula 1 of two goes on to formula 2 (as "2式目入力").
    rows.push_back(coefficient("Text13", coefficientCell(m_.RiverFormulaM1, m_.RiverFormulaM2, m_.FormulaMEdit))
                       .onFocus([this] {
                           if (!fillGuard_ && !resume_) coefficientsFocused();
                       })
                       .onEnter([this] {
                           if (!(m_.FormulaMEdit > 0)) return refuse(std::string(kFormulaMRange.message));
                           if (!fillGuard_ && formulaOneOfTwo() && !resume_) {
                               editFormula(2);
                               switchedToFormulaTwo_ = true;  // the field now shows formula 2's m
                               return std::string("Text10");
                           }
                           return std::string("Command21");
                       })
                       .onLeft([this] {
                           // leaving m after Enter went on to formula 2 is no entry of formula 2's m
                           if (std::exchange(switchedToFormulaTwo_, false)) return;
                           if (!(m_.FormulaMEdit > 0)) refuse(std::string(kFormulaMRange.message));
                       }));
    rows.push_back(longRain(
        "Text14", m_.RiverRain48, [this] { return CheckRain48(m_.RiverRain48(st(), p())); },
        [hours] { return std::string(hours() >= kThreeDayHours ? "Text15" : "Text3"); }));
    rows.push_back(longRain(
        "Text15", m_.RiverRain72, [this] { return CheckRain72(m_.RiverRain48(st(), p()), m_.RiverRain72(st(), p())); },
        [hours] { return std::string(hours() > kThreeDayHours ? "Text17" : "Text3"); }));
    rows.push_back(longRain(
        "Text17", m_.RiverRainLong,
        [this] { return CheckRainLong(m_.RiverRain72(st(), p()), m_.RiverRainLong(st(), p())); },
        [] { return std::string("Text3"); }));
    for (FieldRow& r : rows) r = std::move(r).refocusOnRefusal(false).onTouch([this] { hideHint(); });
    return rows;
}

double RiverRainfallInput::junctionShown() const
{
    return formulaOneOfTwo() ? m_.RiverFormulaJunction(st(), p()) : m_.RainMinutes;
}

void RiverRainfallInput::storeJunction(double value)
{
    if (!formulaOneOfTwo()) return;
    junctionRefused_ = !(value >= kJunctionMin && value <= kJunctionMax);
    if (junctionRefused_) return;
    const int16_t r = CInt(value);
    if (r != m_.RiverFormulaJunction(st(), p())) stale();
    m_.RiverFormulaJunction(st(), p()) = r;
    fieldText("Text8", junctionShown());
}

std::string RiverRainfallInput::junctionEntered()
{
    if (junctionRefused_) return refuse(kJunctionRangeMessage);
    if (formulaOneOfTwo() && !junctionAccepted(m_.RiverFormulaJunction(st(), p())))
        return refuse(kJunctionHead + NumText(m_.RainMinutes) + kJunctionTail);
    return "Text10";
}

void RiverRainfallInput::hoursFocused()
{
    const int s = st(), q = p();
    fieldText("Text2", m_.RiverRainHours(s, q));
    Show(state_, kLongRain, false);
    state_.hide("Label35");
    m_.RainHoursCur = m_.RiverRainHours(s, q);
    const int16_t shape = m_.RiverHyetoShape(s, q);
    if (IsShape123(shape)) {
        durationRule();
    } else if (shape == kHyetoShapeIshiguro) {
        junctionToHours();
        fieldText("Text8", m_.RiverFormulaJunction(s, q));
        state_.enable("Text8", false);
    }
    longRainFields();
}

std::string RiverRainfallInput::hoursEntered()
{
    const int s = st(), q = p();
    const int16_t shape = m_.RiverHyetoShape(s, q);
    const double t = m_.RiverRainHours(s, q);
    if (!RainHoursAccepted(t)) return refuse(kRainHoursMessage);
    if (IsShape123(shape)) {
        if (t > kDayHours) {
            Show(state_, kDurationChoice);
            int16_t& mode = m_.RiverDurationMode(s, q);
            if (mode == 0 || (m_.RainHoursCur <= kDayHours && t >= kTwoDayHours)) {
                if (mode != kDurationModeOwn) stale();
                mode = kDurationModeOwn;
            }
            const int v = mode == kDurationMode24h ? 1 : 2;
            if (durationSel_ != v) durationClick(v);
        } else {
            if (m_.RiverDurationMode(s, q) != kDurationModeOwn) stale();
            m_.RiverDurationMode(s, q) = kDurationModeOwn;
            Show(state_, kDurationChoice, false);
        }
    } else if (shape == kHyetoShapeIshiguro) {
        junctionToHours();
        fieldText("Text8", m_.RiverFormulaJunction(s, q));
        state_.enable("Text8", false);
    }
    return IsShape123(shape) && m_.RiverDurationMode(s, q) == kDurationMode24h ? "Option6" : "Text3";
}

void RiverRainfallInput::hoursLeft()
{
    const int s = st(), q = p();
    const float before = m_.RiverRainHours(s, q);
    const auto t = static_cast<float>(Int(static_cast<double>(before) + 0.5));  // whole hours, halves up
    if (t != before) stale();
    m_.RiverRainHours(s, q) = t;
    fieldText("Text2", t);
    if (!RainHoursAccepted(t)) {
        refuse(kRainHoursMessage);
        return;
    }
    const int16_t shape = m_.RiverHyetoShape(s, q);
    // The span of a whole-duration formula follows the duration.
    if ((IsShape123(shape) || shape == kHyetoShapeIshiguro) && m_.RiverDurationMode(s, q) == kDurationModeOwn)
        m_.RainMinutes = RainMinutesOf(kDurationModeOwn, t);
    longRainFields();
    // R is the whole duration for one formula (and the Ishiguro shape); two formulas keep theirs.
    if (m_.RiverFormulaCount(s, q) == 1 || shape == kHyetoShapeIshiguro) {
        junctionToHours();
        fieldText("Text8", junctionShown());
    }
}

void RiverRainfallInput::hideHint() { state_.hide("Label35"); }

// --- buttons -------------------------------------------------------------------------------------

void RiverRainfallInput::editFormula(int formula)
{
    const int s = st(), q = p();
    colourFormulaButtons(formula);
    stale();
    m_.FormulaEntry = static_cast<int16_t>(formula);
    // R stays the user's while the fields accept it; otherwise it falls back to 180 minutes.
    int16_t& r = m_.RiverFormulaJunction(s, q);
    if (!junctionAccepted(r)) r = kButtonJunction;
    if (formula == 1) {
        state_.setText("Label36", "0");
        fieldText("Text8", r);
    } else {
        state_.setText("Label36", FormatR(r, kMaskLowerBound));
        fieldText("Text8", m_.RainMinutes);
    }
    const bool two = formula == 2;
    showFormula((two ? m_.RiverFormulaA2 : m_.RiverFormulaA1)(s, q), (two ? m_.RiverFormulaB2 : m_.RiverFormulaB1)(s, q),
                (two ? m_.RiverFormulaN2 : m_.RiverFormulaN1)(s, q), (two ? m_.RiverFormulaM2 : m_.RiverFormulaM1)(s, q),
                true);
}

void RiverRainfallInput::formulaButtonReleased()
{
    state_.hide("Label35");
    focus_ = "Text10";
}

void RiverRainfallInput::reenter()
{
    state_.hide("Label35");
    Show(state_, kListing, false);
    listing_.clear();
}

bool RiverRainfallInput::settleAdopted()
{
    const int s = st(), q = p();
    const int16_t shape = m_.RiverHyetoShape(s, q);
    const int16_t count = m_.RiverFormulaCount(s, q);
    if (shape == kHyetoShapeRecorded) return true;
    if (count == 1 || shape == kHyetoShapeIshiguro) {
        // One formula's 9999 would read a mean with an empty formula 2: it covers the duration.
        m_.RiverFormulaJunction(s, q) = JunctionAfterChecks(count, m_.RiverFormulaJunction(s, q), m_.RiverRainHours(s, q));
        SetRiverAdoptedFormula(m_, s, q,
                               {m_.RiverFormulaA1(s, q), m_.RiverFormulaB1(s, q), m_.RiverFormulaN1(s, q),
                                m_.RiverFormulaM1(s, q)});
        return true;
    }
    if (!mergeWanted() || mergeCurrent()) return true;
    const SynthesisResult synth = FormulaSynthesis(RiverSynthesisInputs(m_, s, q));
    SetRiverAdoptedFormula(m_, s, q, synth.ok ? synth.formula : RainFormula{});
    m_.RiverLsqSynthDone(s, q) = synth.ok ? 1 : 0;
    return synth.ok;
}

bool RiverRainfallInput::back()
{
    m_.NavBackFlag = 0;
    settleAdopted();
    return true;
}

bool RiverRainfallInput::cancel() { return back(); }

bool RiverRainfallInput::confirm()
{
    const int s = st(), q = p();
    // The merged formula was on display: the second click leaves while it is the merge of what the
    // fields hold; a change since then checks and merges again.
    if (std::exchange(resume_, false)) {
        state_.hide("Label41");
        if (mergeCurrent()) return leave();
        // The fields show the formula being entered again instead of the outdated merge.
        state_.hide("Label37");
        Show(state_, kFormulaButtons);
        state_.setText("Label36", "0");
        backToFormulaOne();
        fieldText("Text8", junctionShown());
        coefficientsFocused();
    }
    m_.NavBackFlag = 0;
    m_.FormulaA1Prev = m_.RiverFormulaA1(s, q);
    m_.FormulaB1Prev = m_.RiverFormulaB1(s, q);
    m_.FormulaN1Saved = m_.RiverFormulaN1(s, q);
    m_.FormulaM1Saved = m_.RiverFormulaM1(s, q);
    if (m_.RiverHyetoShape(s, q) == kHyetoShapeRecorded) return leave();

    RainConditions c = RiverRainConditions(m_, s, q);
    const RainCheckResult check = CheckRainConditions(c);
    if (check.rain24) m_.Rain24FromFormula = *check.rain24;
    if (!check.ok) {
        refuse(check.message);
        switch (check.focus) {
        case RainCheckFocus::Duration: focus_ = "Text2"; break;
        case RainCheckFocus::Rain48: focus_ = "Text14"; break;
        case RainCheckFocus::ReturnPeriod: focus_ = "Text3"; break;
        case RainCheckFocus::Coefficients: focus_ = "Text10"; break;
        case RainCheckFocus::Unchanged: break;
        }
        return false;
    }
    // R of two formulas as the field accepts it.
    if (IsShape123(c.shape) && c.formulaCount == 2) {
        m_.RainMinutes = RainMinutesOf(c.durationMode, c.rainHours);
        if (!junctionAccepted(c.junction)) {
            refuse(kJunctionHead + NumText(m_.RainMinutes) + kJunctionTail);
            if (m_.FormulaEntry == 1) focus_ = "Text8";
            return false;
        }
    }
    const SignCheckResult sign = FormulaSignCheck(c);
    if (sign.code == kSignCheckNegative) {
        refuse(sign.message);
        Show(state_, kListing);
        state_.setText("Label48", kListingWarning);
        const bool hours = c.tiUnitFactor != kMinutesFactor;
        listing_.clear();
        listing_.reserve(sign.listing.size());
        for (const SignCheckRow& row : sign.listing)
            listing_.emplace_back(FormatR(row.ti, hours ? kMaskListingTiHours : kMaskListingTi),
                                  std::isfinite(row.intensity) ? FormatR(row.intensity, kMaskListingIntensity)
                                                               : kListingNotComputable);
        return false;
    }
    if (sign.code == kSignCheckBracket) {
        refuse(sign.message);
        return false;
    }
    reenter();
    if (!mergeWanted() || mergeCurrent()) return leave();

    const SynthesisResult synth = FormulaSynthesis(RiverSynthesisInputs(m_, s, q));
    if (!synth.ok) {
        refuse(synth.message);
        return false;
    }
    SetRiverAdoptedFormula(m_, s, q, synth.formula);
    m_.RiverLsqSynthDone(s, q) = 1;
    // The pond-side series built from the previous formulas; the next calculation builds it again.
    m_.RiverRainSeries.clearValues();
    // The merged formula shown for confirmation.
    state_.setText("Label35", kSynthConfirmHint);
    state_.show("Label35");
    Show(state_, kFormulaButtons, false);
    state_.show("Label37");
    state_.setText("Label36", "0");
    fieldText("Text8", m_.RainMinutes);
    fillGuard_ = true;
    showFormula(synth.formula.a, synth.formula.b, synth.formula.n, synth.formula.m, false);
    fillGuard_ = false;
    state_.enable("Text8");
    state_.show("Label41");
    resume_ = true;
    return false;
}

bool RiverRainfallInput::leave()
{
    const int s = st(), q = p();
    m_.NavBackFlag = 0;
    const int16_t shape = m_.RiverHyetoShape(s, q);
    if (shape == kHyetoShapeRecorded) {
        // Recorded rain: every condition of the formulas is cleared, the shape stays.
        m_.RiverTiUnitText(s, q).clear();
        for (auto* t : {&m_.RiverFormulaCount, &m_.RiverFormulaMerge, &m_.RiverFormulaJunction, &m_.RiverDurationMode,
                        &m_.RiverTiUnit, &m_.RiverReturnPeriod})
            (*t)(s, q) = 0;
        for (auto* t : {&m_.RiverTiUnitFactor, &m_.RiverRainHours, &m_.RiverPeakPosition, &m_.RiverFormulaN1,
                        &m_.RiverFormulaM1, &m_.RiverFormulaN2, &m_.RiverFormulaM2, &m_.RiverFormulaN3,
                        &m_.RiverFormulaM3})
            (*t)(s, q) = 0;
        for (auto* t : {&m_.RiverFormulaA1, &m_.RiverFormulaB1, &m_.RiverFormulaA2, &m_.RiverFormulaB2,
                        &m_.RiverFormulaA3, &m_.RiverFormulaB3, &m_.RiverRain48, &m_.RiverRain72, &m_.RiverRainLong})
            (*t)(s, q) = 0;
        stale();
        if (hooks_.recordedRain) hooks_.recordedRain();
        return true;
    }
    const float t = m_.RiverRainHours(s, q);
    if (t <= kDayHours || shape == kHyetoShapeIshiguro || m_.RiverDurationMode(s, q) == kDurationModeOwn)
        m_.RiverRain48(s, q) = m_.RiverRain72(s, q) = m_.RiverRainLong(s, q) = 0;
    if (t <= kTwoDayHours) m_.RiverRain72(s, q) = m_.RiverRainLong(s, q) = 0;
    if (t <= kThreeDayHours) m_.RiverRainLong(s, q) = 0;
    if (m_.RiverFormulaCount(s, q) == 1 || shape == kHyetoShapeIshiguro) {
        m_.RiverFormulaA2(s, q) = m_.RiverFormulaB2(s, q) = 0;
        m_.RiverFormulaN2(s, q) = m_.RiverFormulaM2(s, q) = 0;
    }
    settleAdopted();
    // The recorded river rainfall is not used.
    for (auto* d : {&m_.RiverRecRainStartDate, &m_.RiverRecRainEndDate, &m_.RiverRecRainStartTime, &m_.RiverRecRainEndTime})
        (*d)(s, q).clear();
    ClearRows(m_.RiverRecRainTimes, s, q, std::string());
    ClearRows(m_.RiverRecRainDates, s, q, std::string());
    ClearRows(m_.RiverRecRain, s, q, 0.0);
    m_.RiverRecRainCount(s, q) = 0;
    m_.RiverRecRainRows(s, q) = 0;
    m_.RiverStepCount.setIfInBounds(0, s);
    m_.RiverJisekiPitch(s, q) = 0;
    return true;
}

}  // namespace kelvo::gui
