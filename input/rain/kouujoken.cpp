// The rainfall-conditions screen's rules (see kouujoken.h).
#include "input/rain/kouujoken.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "core/calc/intensitytools.h"
#include "core/calc/rainformula.h"
#include "core/format/formatr.h"
#include "core/model/entrymark.h"
#include "core/model/pondclear.h"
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
constexpr std::string_view kMaskB3 = "####0.000";
constexpr std::string_view kMaskB4 = "####0.0000";
constexpr std::string_view kMaskListingTi = "##########0";
constexpr std::string_view kMaskListingTiHours = "####0.00000";
constexpr std::string_view kMaskListingIntensity = "##########0.000";

constexpr double kDayHours = 24.0;
constexpr double kTwoDayHours = 48.0;
constexpr double kThreeDayHours = 72.0;
constexpr double kDefaultPeak = 0.5;
constexpr float kMinutesFactor = 1.0f;
constexpr float kHoursFactor = 60.0f;
constexpr int16_t kDefaultJunction = 1440;  // R (min) of a new pond
constexpr int16_t kButtonJunction = 180;    // R (min) the formula buttons fall back to
constexpr double kJunctionMax = 32767;      // FormulaJunction is 16-bit
constexpr double kJunctionMin = -32768;
// Return period N of a new pond by pond type: 1/50 up to type 2, 1/30 for types 3 and 4, else 1/10.
constexpr int16_t kReturnPeriodRegulating = 50;
constexpr int16_t kReturnPeriodAdjusting = 30;
constexpr int16_t kReturnPeriodOther = 10;
constexpr int kLevelRowsCleared = 30;   // rows of the level-area-volume tables the forward step clears
constexpr int kRrlRowsCleared = 50;     // rows of the modified-RRL surface storage
const std::string kHoursText = "時間";

// Control groups by their old names.
using Names = std::initializer_list<const char*>;
constexpr Names kDurationChoice = {"Frame2", "Option6", "Option7"};
constexpr Names kCountChoice = {"Frame3", "Option8", "Option9"};
constexpr Names kMergeChoice = {"Label33", "Frame4", "Option10", "Option11"};
constexpr Names kFormulaButtons = {"Command18", "Command19"};
constexpr Names kPeak = {"Label3", "Text9"};
constexpr Names kReturnPeriod = {"Label38", "Text3", "Label18"};
constexpr Names kTiUnit = {"Label20", "Frame5", "Option12", "Option13"};
constexpr Names kRange = {"Label22", "Label36", "Label21", "Text8", "Label23"};
constexpr Names kCoefFields = {"Label4", "Label5", "Label6", "Label7", "Text10", "Text11", "Text12", "Text13"};
constexpr Names kFormulaDisplay = {"Label28", "Line3", "Line4", "Label39", "Label40", "Label42", "Label43", "Label30"};
constexpr Names kValueFrames = {"Frame9", "Frame10", "Frame11"};
constexpr Names kLongRain = {"Label31", "Text14", "Label32", "Text15", "Label34", "Text17"};
constexpr Names kListing = {"Label48", "Command6", "fb"};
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

bool IsShape123(int16_t shape)
{
    return (shape >= kHyetoShapeFront && shape <= kHyetoShapeBack) || shape == kHyetoShapeCentralLeft;
}

// T x 60 as R (min), when it fits the 16-bit table.
std::optional<int16_t> JunctionOfHours(float hours)
{
    const double r = RoundHalfEven(static_cast<double>(hours) * units::kMinutesPerHour);
    if (!(r >= kJunctionMin && r <= kJunctionMax)) return std::nullopt;
    return static_cast<int16_t>(r);
}

// The number a field shows for `value` with `mask`, read back (what a field stores once shown).
double AsShown(double value, std::string_view mask) { return NumericRule::Parse(FormatR(value, mask)); }

}  // namespace

RainfallConditions::RainfallConditions(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// --- helpers -------------------------------------------------------------------------------------

std::string FormulaBMask(const Model& m)
{
    if (!m.FormulaBFormat.empty()) return m.FormulaBFormat;
    return std::string(m.FormulaBDecimals == 2 ? kMaskB4 : kMaskB3);
}

void ShowFormulaValues(ScreenState& s, const Model& m, double a, double b, float n, float mm)
{
    s.setText("Label39", NumText(a));
    s.setText("Label43", FormatR(std::fabs(b), FormulaBMask(m)) + m.WorkSuffix);
    s.setText("Label30", b > 0 ? "＋" : "－");
    s.setText("Label40", NumText(n));
    s.setText("Label42", NumText(mm));
}

void LayOutFormulaValues(ScreenState& s, Model& m)
{
    const int form = m.FormulaForm;
    const bool four = m.FormulaBDecimals == 2;
    s.setPlace("Text11", {kBFieldLeft, kBFieldTop, four ? kBFieldWidth4 : kBFieldWidth3, kFieldHeight});
    const int bWidth = four ? kBLabelWidth4 : kBLabelWidth3;
    if (form < kFormulaFormGeneral || form > kFormulaFormKinki) return;
    const int y = kFormulaTop;
    const int d = four ? 200 : 120;  // the wider b of four decimals moves the exponent right
    s.show("Frame11", form == kFormulaFormGeneral);
    s.show("Frame10", form == kFormulaFormNagano);
    s.show("Frame9", form == kFormulaFormKinki);
    // The exponents stand just below the fraction bar (y + 140), the denominator's row below them.
    if (form == kFormulaFormGeneral) {
        m.WorkSuffix.clear();
        s.setPlace("Label30", {7600, y + kDenominatorTop, kSignLabelWidth, kValueLabelHeight});
        s.setPlace("Label43", {8000, y + kDenominatorTop, bWidth, kValueLabelHeight});
        s.setPlace("Label40", {6790, y + kExponentTop, kExponentLabelWidth, kExponentLabelHeight});
        s.setPlace("Label42", {7490, y + kExponentTop, kExponentLabelWidth, kExponentLabelHeight});
        s.setPlace("Line4", {7400, y + kExponentTop, 7280 - 7400, 120});
        return;
    }
    m.WorkSuffix = ")";
    s.setPlace("Label30", {7200, y + kDenominatorTop, kSignLabelWidth, kValueLabelHeight});
    s.setPlace("Label43", {7400, y + kDenominatorTop, bWidth, kValueLabelHeight});
    s.setPlace("Label40", {8020 + d, y + kExponentTop, kExponentLabelWidth, kExponentLabelHeight});
    s.setPlace("Label42", {8620 + d, y + kExponentTop + 90, kExponentLabelWidth, kExponentLabelHeight});
    s.setPlace("Line4", {8620 + d, y + kExponentTop, -120, 240});
}

std::string RainfallConditions::bMask() const { return FormulaBMask(m_); }

bool RainfallConditions::formulaOneOfTwo() const
{
    return m_.FormulaCount(st(), p()) == 2 && m_.FormulaEntry == 1;
}

std::string RainfallConditions::refuse(const std::string& message, bool beep)
{
    if (beep) prompt_.beep();
    prompt_.message(message);
    return {};
}

void RainfallConditions::staleSynthesis() { m_.LsqSynthDone(st(), p()) = 0; }

void RainfallConditions::fieldText(std::string_view name, double value)
{
    const NumericRule rule = fieldRule(name);
    state_.setText(name, RightAlignText(FormatR(value, rule.mask()), rule.typingLimit()));
}

void RainfallConditions::colourFormulaButtons(int formula)
{
    state_.setBackColour("Command18", formula == 1 ? kEnteredFormulaColour : kWindowBackColour);
    state_.setBackColour("Command19", formula == 2 ? kEnteredFormulaColour : kWindowBackColour);
}

void RainfallConditions::showCoefficientLabels(double a, double b, float n, float mm)
{
    ShowFormulaValues(state_, m_, a, b, n, mm);
}

void RainfallConditions::showFormula(double a, double b, float n, float mm, bool store)
{
    fieldText("Text10", a);
    fieldText("Text11", b);
    fieldText("Text12", n);
    fieldText("Text13", mm);
    Show(state_, kFormulaDisplay);
    const double as = AsShown(a, kMaskA), bs = AsShown(b, bMask());
    const auto ns = static_cast<float>(AsShown(n, kMaskExponent)), ms = static_cast<float>(AsShown(mm, kMaskExponent));
    if (store) {
        m_.FormulaAEdit = as;
        m_.FormulaBEdit = bs;
        m_.FormulaNEdit = ns;
        m_.FormulaMEdit = ms;
        const bool two = m_.FormulaEntry == 2;
        (two ? m_.FormulaA2 : m_.FormulaA1)(st(), p()) = as;
        (two ? m_.FormulaB2 : m_.FormulaB1)(st(), p()) = bs;
        (two ? m_.FormulaN2 : m_.FormulaN1)(st(), p()) = ns;
        (two ? m_.FormulaM2 : m_.FormulaM1)(st(), p()) = ms;
    }
    showCoefficientLabels(as, bs, ns, ms);
}

// --- choices -------------------------------------------------------------------------------------

void RainfallConditions::shapeGroups(int shape)
{
    const bool recorded = shape == kHyetoShapeRecorded;
    Show(state_, kReturnPeriod, !recorded);
    state_.show("Text2", !recorded);
    Show(state_, kRange, !recorded);
    Show(state_, kCoefFields, !recorded);
    Show(state_, kFormulaDisplay, !recorded);
    Show(state_, kTiUnit, !recorded);
    if (recorded) {
        Show(state_, kValueFrames, false);
    } else if (m_.FormulaForm >= kFormulaFormGeneral && m_.FormulaForm <= kFormulaFormKinki) {
        state_.show("Frame11", m_.FormulaForm == kFormulaFormGeneral);
        state_.show("Frame10", m_.FormulaForm == kFormulaFormNagano);
        state_.show("Frame9", m_.FormulaForm == kFormulaFormKinki);
    }
}

void RainfallConditions::shapeClick(int shape)
{
    for (int k = 1; k <= static_cast<int>(kShapeOptions.size()); ++k)
        state_.setChecked(kShapeOptions[static_cast<std::size_t>(k - 1)], k == shape);
    shapeSel_ = shape;
    const int s = st(), q = p();
    if (shape >= kHyetoShapeFront && shape <= kHyetoShapeBack) {
        // The central shape with the box ticked is kept as 12.
        m_.HyetoShape(s, q) = static_cast<int16_t>(shape == kHyetoShapeCentral && nextPeakLeft_ ? kHyetoShapeCentralLeft : shape);
        state_.show("Label19");
        durationRule();
        longRainFields();
        state_.show("Frame3");
        state_.show("Option8");
        state_.show("Option9");
        countRule();
        Show(state_, kPeak, false);
        fieldText("Text3", m_.ReturnPeriod(s, q));
        shapeGroups(shape);
        fieldText("Text8", m_.FormulaJunction(s, q));
        unitRule();
        state_.show("Check1", shape == kHyetoShapeCentral);
    } else if (shape == kHyetoShapeIshiguro) {
        m_.HyetoShape(s, q) = kHyetoShapeIshiguro;
        Show(state_, kDurationChoice, false);
        longRainFields();
        Show(state_, kMergeChoice, false);
        Show(state_, kCountChoice, false);
        // One formula only: nothing to choose between, and the fields edit formula 1.
        Show(state_, kFormulaButtons, false);
        backToFormulaOne();
        m_.FormulaCount(s, q) = 1;
        if (const auto r = JunctionOfHours(m_.RainHours(s, q))) m_.FormulaJunction(s, q) = *r;
        fieldText("Text8", m_.FormulaJunction(s, q));
        state_.enable("Text8", false);
        Show(state_, kPeak);
        fieldText("Text9", m_.PeakPosition(s, q));
        state_.hide("Label19");
        fieldText("Text3", m_.ReturnPeriod(s, q));
        shapeGroups(shape);
        Show(state_, kLongRain, false);
        state_.hide("Check1");
        unitRule();
    } else if (shape == kHyetoShapeRecorded) {
        m_.HyetoShape(s, q) = kHyetoShapeRecorded;
        longRainFields();
        for (Names g : {kDurationChoice, kCountChoice, kMergeChoice, kFormulaButtons, kPeak, kLongRain})
            Show(state_, g, false);
        state_.hide("Label19");
        state_.hide("Check1");
        shapeGroups(shape);
    }
}

void RainfallConditions::durationClick(int mode)
{
    durationSel_ = mode;
    Select(state_, "Option6", "Option7", mode);
    const int s = st(), q = p();
    m_.DurationMode(s, q) = static_cast<int16_t>(mode);
    m_.RainMinutes = RainMinutesOf(static_cast<int16_t>(mode), m_.RainHours(s, q));
    if (mode == kDurationModeOwn) {
        fieldText("Text8", m_.RainMinutes);
        longRainFields();
    }
}

void RainfallConditions::countClick(int count)
{
    countSel_ = count;
    Select(state_, "Option8", "Option9", count);
    const int s = st(), q = p();
    m_.FormulaCount(s, q) = static_cast<int16_t>(count);
    backToFormulaOne();
    if (count == 1) {
        m_.FormulaMerge(s, q) = 0;
        Show(state_, kMergeChoice, false);
        Show(state_, kFormulaButtons, false);
        state_.enable("Text8", false);
        return;
    }
    Show(state_, kMergeChoice);
    Show(state_, kFormulaButtons);
    if (m_.FormulaMerge(s, q) == 0) m_.FormulaMerge(s, q) = kFormulaMergeSideBySide;
    const int merge = m_.FormulaMerge(s, q) == kFormulaMergeLeastSquares ? 1 : 2;
    if (mergeSel_ != merge) mergeClick(merge);
    state_.enable("Text8");
}

void RainfallConditions::mergeClick(int merge)
{
    mergeSel_ = merge;
    Select(state_, "Option10", "Option11", merge);
    m_.FormulaMerge(st(), p()) = static_cast<int16_t>(merge);
}

void RainfallConditions::unitClick(int unit)
{
    unitSel_ = unit;
    Select(state_, "Option12", "Option13", unit);
    const int s = st(), q = p();
    m_.TiUnit(s, q) = static_cast<int16_t>(unit);
    m_.TiUnitFactor(s, q) = unit == kTiUnitHours ? kHoursFactor : kMinutesFactor;
    m_.TiUnitText(s, q) = unit == kTiUnitHours ? kHoursText : std::string(kTiUnitMinutesText);
}

void RainfallConditions::durationRule()
{
    const int s = st(), q = p();
    if (m_.RainHours(s, q) > kDayHours) {
        Show(state_, kDurationChoice);
        if (m_.DurationMode(s, q) == 0) m_.DurationMode(s, q) = kDurationModeOwn;
        const int mode = m_.DurationMode(s, q) == kDurationMode24h ? 1 : 2;
        if (durationSel_ != mode) durationClick(mode);
    } else {
        m_.DurationMode(s, q) = kDurationModeOwn;
        Show(state_, kDurationChoice, false);
    }
}

void RainfallConditions::countRule()
{
    const int s = st(), q = p();
    if (m_.FormulaCount(s, q) == 0) m_.FormulaCount(s, q) = 1;
    if (m_.FormulaCount(s, q) == 1) {
        if (countSel_ != 1) countClick(1);
        state_.enable("Text8", false);
        m_.FormulaMerge(s, q) = 0;
        Show(state_, kMergeChoice, false);
        Show(state_, kFormulaButtons, false);
        return;
    }
    if (countSel_ != 2) countClick(2);
    state_.enable("Text8");
    Show(state_, kMergeChoice);
    Show(state_, kFormulaButtons);
    if (m_.FormulaMerge(s, q) == 0) m_.FormulaMerge(s, q) = kFormulaMergeSideBySide;
    const int merge = m_.FormulaMerge(s, q) == kFormulaMergeLeastSquares ? 1 : 2;
    if (mergeSel_ != merge) mergeClick(merge);
}

void RainfallConditions::unitRule()
{
    Show(state_, kTiUnit);
    int16_t& unit = m_.TiUnit(st(), p());
    if (unit == 0) unit = kTiUnitMinutes;
    const int v = unit == kTiUnitMinutes ? 1 : 2;
    if (unitSel_ != v) unitClick(v);
}

void RainfallConditions::longRainFields()
{
    const int s = st(), q = p();
    const LongRainFields f = LongRainFieldsShown(m_.RainHours(s, q), m_.DurationMode(s, q), m_.HyetoShape(s, q));
    Show(state_, {"Label31", "Text14"}, f.rain48);
    Show(state_, {"Label32", "Text15"}, f.rain72);
    Show(state_, {"Label34", "Text17"}, f.rainLong);
    if (f.rain48) fieldText("Text14", m_.Rain48(s, q));
    if (f.rain72) fieldText("Text15", m_.Rain72(s, q));
    if (f.rainLong) {
        state_.setText("Label34", f.longCaption);
        fieldText("Text17", m_.RainLong(s, q));
    }
}

void RainfallConditions::chooseShape(int shape) { shapeClick(shape); }

void RainfallConditions::nextPeakLeftTicked(bool ticked)
{
    nextPeakLeft_ = ticked;
    state_.setChecked("Check1", ticked);
    int16_t& shape = m_.HyetoShape(st(), p());
    const int16_t before = shape;
    if (shape == kHyetoShapeCentral || shape == kHyetoShapeCentralLeft)
        shape = ticked ? kHyetoShapeCentralLeft : kHyetoShapeCentral;
    if (shape != before) MarkEntryUnsaved(m_);
}

void RainfallConditions::chooseDurationMode(int mode)
{
    durationClick(mode);
    staleSynthesis();
}

void RainfallConditions::chooseFormulaCount(int count)
{
    countClick(count);
    staleSynthesis();
}

void RainfallConditions::formulaCountLeft()
{
    const int s = st(), q = p();
    if (m_.HyetoShape(s, q) == kHyetoShapeIshiguro) m_.FormulaCount(s, q) = 1;
    if (m_.FormulaCount(s, q) == 1) m_.FormulaMerge(s, q) = 0;
}

void RainfallConditions::chooseMerge(int merge)
{
    mergeClick(merge);
    staleSynthesis();
}

void RainfallConditions::chooseTiUnit(int unit)
{
    unitClick(unit);
    staleSynthesis();
}

void RainfallConditions::optionMouseUp(int option)
{
    const int s = st(), q = p();
    const std::string unitOption = m_.TiUnit(s, q) == kTiUnitMinutes ? "Option12" : "Option13";
    switch (option) {
    case 1: case 2: case 3: case 4: focus_ = "Text2"; break;
    case 5: focus_ = "Command21"; break;
    case 6:
        longRainFields();
        focus_ = m_.RainHours(s, q) >= kTwoDayHours ? "Text14" : "Text3";
        break;
    case 7: focus_ = "Text3"; break;
    case 8: case 10: case 11: focus_ = unitOption; break;
    case 9: focus_ = m_.FormulaMerge(s, q) == kFormulaMergeLeastSquares ? "Option10" : "Option11"; break;
    case 12: case 13: focus_ = state_.enabled("Text8") && state_.shown("Text8") ? "Text8" : ""; break;
    default: break;
    }
}

// --- load and activation -------------------------------------------------------------------------

void RainfallConditions::formulaLayout() { LayOutFormulaValues(state_, m_); }

void RainfallConditions::takeOverToolFormula()
{
    const int16_t from = m_.ReturnContext;
    const bool back = from == kReturnFromSynthTool || from == kReturnFromConvTool;
    Show(state_, {"Label44", "Label45", "Label46"}, back);
    if (!back) return;
    const bool synth = from == kReturnFromSynthTool;
    const double a = synth ? m_.IntensityToolA : m_.IntensityToolConvA;
    const double b = synth ? m_.IntensityToolB : m_.IntensityToolConvB;
    const std::string& exponent = synth ? m_.SynthExpText : m_.ConvExpText;
    state_.setText("Label44", "a=" + FormatR(a, kMaskA));
    state_.setText("Label45", "b=" + FormatR(b, bMask()));
    state_.setText("Label46", "n/m=" + exponent);
    const int s = st(), q = p();
    if (m_.FormulaA1(s, q) != 0 || m_.FormulaB1(s, q) != 0 || m_.FormulaN1(s, q) != 0 || m_.FormulaM1(s, q) != 0)
        return;
    MarkEntryUnsaved(m_);  // the tool's formula becomes the pond's
    m_.FormulaA1(s, q) = a;
    m_.FormulaB1(s, q) = b;
    ParseExponentText(exponent, m_.FormulaN1(s, q), m_.FormulaM1(s, q));
}

void RainfallConditions::defaults()
{
    const int s = st(), q = p();
    int16_t& shape = m_.HyetoShape(s, q);
    if (m_.RunoffMethod == kRunoffTriangular) shape = kHyetoShapeRecorded;
    else if (shape == 0 && (m_.RunoffMethod == 0 || m_.RunoffMethod == kRunoffModifiedRrl)) shape = kHyetoShapeBack;
    if (m_.RainHours(s, q) == 0) {
        m_.RainHours(s, q) = static_cast<float>(kDayHours);
        m_.FormulaCount(s, q) = 1;
        m_.FormulaJunction(s, q) = kDefaultJunction;
    }
    if (m_.RainHours(s, q) <= kDayHours) {
        m_.DurationMode(s, q) = kDurationModeOwn;
        m_.RainMinutes = units::kMinutesPerDayInt;
    }
    if (shape == kHyetoShapeIshiguro) m_.DurationMode(s, q) = kDurationModeOwn;
    if (m_.FormulaJunction(s, q) == 0) {
        m_.FormulaJunction(s, q) = kDefaultJunction;
        m_.FormulaCount(s, q) = 1;
    }
    const float ch = m_.PeakPosition(s, q);
    if (!(ch >= 0 && ch <= 1)) m_.PeakPosition(s, q) = static_cast<float>(kDefaultPeak);
    RainFormula f1{m_.FormulaA1(s, q), m_.FormulaB1(s, q), m_.FormulaN1(s, q), m_.FormulaM1(s, q)};
    if (SeedFormulaFromPrevious(f1, {m_.FormulaA1Prev, m_.FormulaB1Prev, m_.FormulaN1Saved, m_.FormulaM1Saved})) {
        m_.FormulaA1(s, q) = f1.a;
        m_.FormulaB1(s, q) = f1.b;
        m_.FormulaN1(s, q) = f1.n;
        m_.FormulaM1(s, q) = f1.m;
    }
    if (m_.TiUnit(s, q) == 0) m_.TiUnit(s, q) = kTiUnitMinutes;
    if (m_.ReturnPeriod(s, q) == 0) {
        const int16_t type = m_.PondType(s, q);
        m_.ReturnPeriod(s, q) = type <= 2 ? kReturnPeriodRegulating : type <= 4 ? kReturnPeriodAdjusting : kReturnPeriodOther;
    }
    if (m_.TiUnit(s, q) == kTiUnitMinutes) {
        m_.TiUnitFactor(s, q) = kMinutesFactor;
        m_.TiUnitText(s, q) = kTiUnitMinutesText;
    } else if (m_.TiUnit(s, q) == kTiUnitHours) {
        m_.TiUnitFactor(s, q) = kHoursFactor;
        m_.TiUnitText(s, q) = kHoursText;
    }
}

void RainfallConditions::load()
{
    const int s = st(), q = p();
    fillGuard_ = false;
    resume_ = false;
    nextPeakLeft_ = false;
    shapeSel_ = durationSel_ = countSel_ = mergeSel_ = unitSel_ = 0;
    state_ = ScreenState();
    listing_.clear();
    state_.setPlace("Label3", kPeakLabelPlace);
    state_.setPlace("Text9", kPeakFieldPlace);
    state_.show("Command1");
    state_.hide("Command2");
    // The symbolic formula of the standard.
    if (m_.FormulaForm >= kFormulaFormGeneral && m_.FormulaForm <= kFormulaFormKinki) {
        state_.show("Frame8", m_.FormulaForm == kFormulaFormGeneral);
        state_.show("Frame7", m_.FormulaForm == kFormulaFormNagano);
        state_.show("Frame6", m_.FormulaForm == kFormulaFormKinki);
    }
    formulaLayout();
    Show(state_, kListing, false);
    takeOverToolFormula();
    m_.ReturnContext = 0;
    defaults();
    state_.setChecked("Check1", false);

    // The shape's option (its Click actions run) and the groups of its row.
    const int16_t shape = m_.HyetoShape(s, q);
    if (shape == kHyetoShapeCentralLeft) nextPeakLeftTicked(true);
    if (shape == kHyetoShapeCentralLeft) shapeClick(kHyetoShapeCentral);
    else if (shape >= kHyetoShapeFront && shape <= kHyetoShapeRecorded) shapeClick(shape);

    if (IsShape123(shape) || shape == kHyetoShapeIshiguro) fieldText("Text2", m_.RainHours(s, q));
    if (IsShape123(shape)) durationRule();
    state_.hide("Label35");
    state_.hide("Label41");
    // The Ishiguro shape covers the whole duration too.
    if (IsShape123(shape) || shape == kHyetoShapeIshiguro)
        m_.RainMinutes = RainMinutesOf(m_.DurationMode(s, q), m_.RainHours(s, q));
    if (shape != kHyetoShapeRecorded) fieldText("Text3", m_.ReturnPeriod(s, q));
    if (shape == kHyetoShapeIshiguro) {
        if (const auto r = JunctionOfHours(m_.RainHours(s, q))) m_.FormulaJunction(s, q) = *r;
        fieldText("Text8", m_.FormulaJunction(s, q));
        fieldText("Text9", m_.PeakPosition(s, q));
    }
    if (IsShape123(shape)) countRule();
    if (IsShape123(shape) || shape == kHyetoShapeIshiguro) unitRule();
    if (shape == kHyetoShapeRecorded) return;

    state_.setText("Label36", "0");
    state_.show("Text8");
    fieldText("Text8", m_.FormulaJunction(s, q));
    m_.FormulaAEdit = m_.FormulaA1(s, q);
    m_.FormulaBEdit = m_.FormulaB1(s, q);
    m_.FormulaNEdit = m_.FormulaN1(s, q);
    m_.FormulaMEdit = m_.FormulaM1(s, q);
    m_.FormulaEntry = 1;
    colourFormulaButtons(1);
    if (m_.FormulaAEdit != 0) showFormula(m_.FormulaAEdit, m_.FormulaBEdit, m_.FormulaNEdit, m_.FormulaMEdit, true);
    Show(state_, kLongRain, false);
    state_.setText("Command20", "前画面");
    state_.show("Command21");
}

void RainfallConditions::activate()
{
    longRainFields();
    switch (m_.HyetoShape(st(), p())) {
    case kHyetoShapeFront: focus_ = "Option1"; break;
    case kHyetoShapeCentral:
    case kHyetoShapeCentralLeft: focus_ = "Option2"; break;
    case kHyetoShapeBack: focus_ = "Option3"; break;
    case kHyetoShapeIshiguro: focus_ = "Option4"; break;
    case kHyetoShapeRecorded: focus_ = "Option5"; break;
    default: break;
    }
}

std::string RainfallConditions::caption() const { return m_.InputCaption; }

ListingRow RainfallConditions::listingHeading() const
{
    return {" 継続時間(" + m_.TiUnitText(st(), p()) + ")", " 降雨強度(mm/hr)"};
}

std::string RainfallConditions::takeFocus() { return std::exchange(focus_, std::string()); }

// --- fields --------------------------------------------------------------------------------------

NumericRule RainfallConditions::fieldRule(std::string_view name) const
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
        {"Text11", kMaskB3},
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

// A coefficient of the formula FormulaEntry selects: the field stores into the edit buffer and,
// unless the synthesized coefficients are being written, into formula 1 or 2 (a changed value
// makes the synthesis stale).
template <class T>
FieldCell RainfallConditions::coefficientCell(VbArray<T, 2>& one, VbArray<T, 2>& two, T& buffer)
{
    return BindThrough<T>([this, &one, &two] { return (m_.FormulaEntry == 2 ? two : one)(st(), p()); },
                          [this, &one, &two, &buffer](T value) {
                              buffer = value;
                              if (fillGuard_) return;
                              T& cell = (m_.FormulaEntry == 2 ? two : one)(st(), p());
                              if (cell != buffer) staleSynthesis();
                              cell = buffer;
                          });
}

void RainfallConditions::showEnteredCoefficients()
{
    const bool two = m_.FormulaEntry == 2;
    const int s = st(), q = p();
    showCoefficientLabels((two ? m_.FormulaA2 : m_.FormulaA1)(s, q), (two ? m_.FormulaB2 : m_.FormulaB1)(s, q),
                          (two ? m_.FormulaN2 : m_.FormulaN1)(s, q), (two ? m_.FormulaM2 : m_.FormulaM1)(s, q));
}

FieldRows RainfallConditions::fields()
{
    auto here = [this] { return std::array{st(), p()}; };
    // Every store shows the stored value as the field's text (the coefficients also in the formula
    // with values).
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
    auto area = [this] { return m_.AreaTotal(st(), p()); };
    // The long-duration totals: tested on Enter and on leaving.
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
    auto hours = [this] { return static_cast<double>(m_.RainHours(st(), p())); };

    FieldRows rows;
    // T: Enter tests T as typed; leaving stores it as whole hours and tests that.
    rows.push_back(row("Text2", BindCell(m_.RainHours, here))
                       .onFocus([this] { hoursFocused(); })
                       .onEnter([this] { return hoursEntered(); })
                       .onLeft([this] { hoursLeft(); }));
    rows.push_back(row("Text3", BindCell(m_.ReturnPeriod, here))
                       .onEnter([this] {
                           if (m_.ReturnPeriod(st(), p()) <= 0) return refuse(kReturnPeriodMessage);
                           if (m_.HyetoShape(st(), p()) == kHyetoShapeIshiguro) return std::string("Text9");
                           return std::string(m_.FormulaCount(st(), p()) == 1 ? "Option8" : "Option9");
                       })
                       .onLeft([this] {
                           if (m_.ReturnPeriod(st(), p()) < 1) refuse(kReturnPeriodMessage);
                       }));
    // CH: a stored position outside 0..1 shows (and on focus is stored) as 0.5.
    FieldCell peak = BindCell(m_.PeakPosition, here);
    peak.get = [this] {
        const float ch = m_.PeakPosition(st(), p());
        return ch >= 0 && ch <= 1 ? ch : kDefaultPeak;
    };
    rows.push_back(row("Text9", std::move(peak))
                       .onFocus([this] {
                           float& ch = m_.PeakPosition(st(), p());
                           if (!(ch >= 0 && ch <= 1)) ch = static_cast<float>(kDefaultPeak);
                           fieldText("Text9", ch);
                       })
                       .onEnter([this] {
                           const float ch = m_.PeakPosition(st(), p());
                           if (!(ch >= 0 && ch <= 1)) return refuse(kPeakMessage);
                           return std::string(m_.TiUnit(st(), p()) == kTiUnitMinutes ? "Option12" : "Option13");
                       }));
    // R: edited only for formula 1 of two (otherwise it shows RainMinutes and stores nothing); the
    // field stores as typed and the 16-bit range is checked here.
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
    // a, b, n, m of the formula being entered; a, n and m must be positive on a pond with a basin.
    rows.push_back(coefficient("Text10", coefficientCell(m_.FormulaA1, m_.FormulaA2, m_.FormulaAEdit))
                       .onFocus([this] {
                           if (fillGuard_ || (m_.FormulaEntry != 1 && m_.FormulaEntry != 2)) return;
                           colourFormulaButtons(m_.FormulaEntry);
                           m_.FormulaAEdit = (m_.FormulaEntry == 2 ? m_.FormulaA2 : m_.FormulaA1)(st(), p());
                           fieldText("Text10", m_.FormulaAEdit);
                       })
                       .onEnter([this, area] {
                           if (area() > 0 && !(m_.FormulaAEdit > 0))
                               return refuse(std::string(kFormulaARange.message), false);
                           return std::string("Text11");
                       })
                       .onLeft([this, area] {
                           state_.setText("Label39", NumText(m_.FormulaAEdit));
                           if (area() > 0 && !(m_.FormulaAEdit > 0)) refuse(std::string(kFormulaARange.message), false);
                       }));
    rows.push_back(coefficient("Text11", coefficientCell(m_.FormulaB1, m_.FormulaB2, m_.FormulaBEdit))
                       .onEnter([] { return std::string("Text12"); }));
    rows.push_back(coefficient("Text12", coefficientCell(m_.FormulaN1, m_.FormulaN2, m_.FormulaNEdit))
                       .onEnter([this, area] {
                           if (area() > 0 && !(m_.FormulaNEdit > 0)) return refuse(std::string(kFormulaNRange.message));
                           return std::string("Text13");
                       })
                       .onLeft([this, area] {
                           if (area() > 0 && !(m_.FormulaNEdit > 0)) refuse(std::string(kFormulaNRange.message));
                       }));
    // Enter on m of formula 1 of two goes on to formula 2 (as "2式目入力").
    rows.push_back(coefficient("Text13", coefficientCell(m_.FormulaM1, m_.FormulaM2, m_.FormulaMEdit))
                       .onEnter([this, area] {
                           if (area() > 0 && !(m_.FormulaMEdit > 0)) return refuse(std::string(kFormulaMRange.message));
                           if (!fillGuard_ && formulaOneOfTwo()) {
                               editFormula(2);
                               switchedToFormulaTwo_ = true;  // the field now shows formula 2's m
                               m_.FormulaEntry = 2;
                               return std::string("Text10");
                           }
                           return std::string("Command21");
                       })
                       .onLeft([this, area] {
                           // leaving m after Enter went on to formula 2 is no entry of formula 2's m
                           if (std::exchange(switchedToFormulaTwo_, false)) return;
                           if (area() > 0 && !(m_.FormulaMEdit > 0)) refuse(std::string(kFormulaMRange.message));
                       }));
    rows.push_back(longRain(
        "Text14", m_.Rain48, [this] { return CheckRain48(m_.Rain48(st(), p())); },
        [hours] { return std::string(hours() >= kThreeDayHours ? "Text15" : "Text3"); }));
    rows.push_back(longRain(
        "Text15", m_.Rain72, [this] { return CheckRain72(m_.Rain48(st(), p()), m_.Rain72(st(), p())); },
        [hours] { return std::string(hours() > kThreeDayHours ? "Text17" : "Text3"); }));
    rows.push_back(longRain(
        "Text17", m_.RainLong, [this] { return CheckRainLong(m_.Rain72(st(), p()), m_.RainLong(st(), p())); },
        [] { return std::string("Text3"); }));
    // The controller reports its own refusals, after the field has stored the value; a click or a
    // key in any field hides the hint.
    for (FieldRow& r : rows) r = std::move(r).refocusOnRefusal(false).onTouch([this] { hideHint(); });
    return rows;
}

double RainfallConditions::junctionShown() const
{
    return formulaOneOfTwo() ? m_.FormulaJunction(st(), p()) : m_.RainMinutes;
}

void RainfallConditions::storeJunction(double value)
{
    if (!formulaOneOfTwo()) return;
    junctionRefused_ = !(value >= kJunctionMin && value <= kJunctionMax);
    if (junctionRefused_) return;
    const int16_t r = CInt(value);
    if (r != m_.FormulaJunction(st(), p())) staleSynthesis();
    m_.FormulaJunction(st(), p()) = r;
    fieldText("Text8", junctionShown());
}

std::string RainfallConditions::junctionEntered()
{
    if (junctionRefused_) return refuse(kJunctionRangeMessage);
    if (formulaOneOfTwo()) {
        const int r = m_.FormulaJunction(st(), p());
        const bool ok = r == kFormulaJunctionMean ||
                        (r > 0 && (m_.FormulaMerge(st(), p()) == kFormulaMergeLeastSquares || r < m_.RainMinutes));
        if (!ok) return refuse(kJunctionHead + NumText(m_.RainMinutes) + kJunctionTail);
    }
    return "Text10";
}

void RainfallConditions::hoursFocused()
{
    const int s = st(), q = p();
    fieldText("Text2", m_.RainHours(s, q));
    Show(state_, kLongRain, false);
    state_.hide("Label35");
    m_.RainHoursCur = m_.RainHours(s, q);
    const int16_t shape = m_.HyetoShape(s, q);
    if (IsShape123(shape)) {
        durationRule();
    } else if (shape == kHyetoShapeIshiguro) {
        if (const auto r = JunctionOfHours(m_.RainHours(s, q))) m_.FormulaJunction(s, q) = *r;
        fieldText("Text8", m_.FormulaJunction(s, q));
        state_.enable("Text8", false);
    }
    longRainFields();
}

std::string RainfallConditions::hoursEntered()
{
    const int s = st(), q = p();
    const int16_t shape = m_.HyetoShape(s, q);
    const double t = m_.RainHours(s, q);
    if (!RainHoursAccepted(t)) return refuse(kRainHoursMessage);
    if (IsShape123(shape)) {
        if (t > kDayHours) {
            Show(state_, kDurationChoice);
            int16_t& mode = m_.DurationMode(s, q);
            if (mode == 0 || (m_.RainHoursCur <= kDayHours && t >= kTwoDayHours)) mode = kDurationModeOwn;
            const int v = mode == kDurationMode24h ? 1 : 2;
            if (durationSel_ != v) durationClick(v);
        } else {
            m_.DurationMode(s, q) = kDurationModeOwn;
            Show(state_, kDurationChoice, false);
        }
    } else if (shape == kHyetoShapeIshiguro) {
        if (const auto r = JunctionOfHours(static_cast<float>(t))) m_.FormulaJunction(s, q) = *r;
        fieldText("Text8", m_.FormulaJunction(s, q));
        state_.enable("Text8", false);
    }
    return shape <= kHyetoShapeBack && m_.DurationMode(s, q) == kDurationMode24h ? "Option6" : "Text3";
}

void RainfallConditions::hoursLeft()
{
    const int s = st(), q = p();
    const float before = m_.RainHours(s, q);
    const auto t = static_cast<float>(Int(static_cast<double>(before) + 0.5));  // whole hours, halves up
    m_.RainHours(s, q) = t;
    fieldText("Text2", t);
    if (!RainHoursAccepted(t)) {
        refuse(kRainHoursMessage);
        return;
    }
    if (t != m_.RainHoursCur) staleSynthesis();
    longRainFields();
    if (const auto r = JunctionOfHours(t)) m_.FormulaJunction(s, q) = *r;
    fieldText("Text8", m_.FormulaJunction(s, q));
    // The span of a whole-duration formula follows the duration.
    if (IsShape123(m_.HyetoShape(s, q)) && m_.DurationMode(s, q) == kDurationModeOwn)
        m_.RainMinutes = RainMinutesOf(kDurationModeOwn, t);
}

void RainfallConditions::hideHint() { state_.hide("Label35"); }

// --- buttons -------------------------------------------------------------------------------------

std::optional<Route> RainfallConditions::next()
{
    const int s = st(), q = p();
    if (m_.HyetoShape(s, q) == kHyetoShapeCentral && nextPeakLeft_) m_.HyetoShape(s, q) = kHyetoShapeCentralLeft;
    if (resume_) {
        resume_ = false;
        state_.hide("Label41");
        return leaveForward();
    }
    m_.FormulaA1Prev = m_.FormulaA1(s, q);
    m_.FormulaB1Prev = m_.FormulaB1(s, q);
    m_.FormulaN1Saved = m_.FormulaN1(s, q);
    m_.FormulaM1Saved = m_.FormulaM1(s, q);
    if (m_.HyetoShape(s, q) == kHyetoShapeRecorded) return leaveForward();

    RainConditions c = PondRainConditions(m_, s, q);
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
        return std::nullopt;
    }
    if (c.area <= 0) return leaveForward();

    SignCheckResult sign = FormulaSignCheck(c);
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
        return std::nullopt;
    }
    if (sign.code == kSignCheckBracket) {
        refuse(sign.message);
        return std::nullopt;
    }
    state_.hide("Label35");
    reenter();

    // A pond whose two formulas were made one in this run keeps that formula until its inputs change.
    if (m_.LsqSynthDone(s, q) == 1) return leaveForward();
    m_.FormulaJunction(s, q) = JunctionAfterChecks(c.formulaCount, c.junction, c.rainHours);
    c.junction = m_.FormulaJunction(s, q);
    if (!SynthesisWanted(c)) return leaveForward();

    const SynthesisResult synth = FormulaSynthesis(PondSynthesisInputs(m_, s, q));
    if (!synth.ok) {
        refuse(synth.message);
        return std::nullopt;
    }
    m_.LsqSynthDone(s, q) = 1;
    m_.FormulaAAdopted(s, q) = synth.formula.a;
    m_.FormulaBAdopted(s, q) = synth.formula.b;
    m_.FormulaNSynth(s, q) = synth.formula.n;
    m_.FormulaMSynth(s, q) = synth.formula.m;
    // The synthesized formula shown for confirmation.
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
    return std::nullopt;
}

Route RainfallConditions::leaveForward()
{
    const int s = st(), q = p();
    const float t = m_.RainHours(s, q);
    const int16_t shape = m_.HyetoShape(s, q);
    // Long-duration totals the duration, mode and shape do not use.
    const bool longUsed = t > kDayHours && (shape < kHyetoShapeIshiguro || shape >= 10) &&
                          m_.DurationMode(s, q) != kDurationModeOwn;
    if (!longUsed) m_.Rain48(s, q) = m_.Rain72(s, q) = m_.RainLong(s, q) = 0;
    if (t <= kTwoDayHours) m_.Rain72(s, q) = m_.RainLong(s, q) = 0;
    if (t <= kThreeDayHours) m_.RainLong(s, q) = 0;
    const int16_t count = m_.FormulaCount(s, q);
    if (count == 1 || (shape >= kHyetoShapeIshiguro && shape <= 9)) {
        m_.FormulaA2(s, q) = m_.FormulaB2(s, q) = 0;
        m_.FormulaN2(s, q) = m_.FormulaM2(s, q) = 0;
    }
    if (shape == kHyetoShapeRecorded) {
        m_.FormulaA1(s, q) = m_.FormulaB1(s, q) = 0;
        m_.FormulaN1(s, q) = m_.FormulaM1(s, q) = 0;
        return forwardRoute();
    }
    if (count == 1) {
        m_.FormulaAAdopted(s, q) = m_.FormulaA1(s, q);
        m_.FormulaBAdopted(s, q) = m_.FormulaB1(s, q);
        m_.FormulaNSynth(s, q) = m_.FormulaN1(s, q);
        m_.FormulaMSynth(s, q) = m_.FormulaM1(s, q);
    }
    // The recorded rainfall of the pond.
    m_.RecRainEntryCount(s, q) = 0;
    if (m_.JobKind != kJobPondChain) m_.RainPitch(s, q) = m_.JisekiPitch(s, q) = 0;
    m_.RecRainStartDate(s, q).clear();
    m_.RecRainStartTime(s, q).clear();

    const bool lateral = m_.ProductMode == kProductLateral &&
                         (m_.PondType(s, q) == kPondTypeLateralStorage || m_.PondType(s, q) == kPondTypeLateralInfil);
    auto clearRrl = [&] {
        m_.RrlK(s, q) = m_.RrlN(s, q) = m_.RrlS1Full(s, q) = 0;
        for (int k = 1; k <= kRrlRowsCleared; ++k) m_.RrlS2Q(s, q, k) = m_.RrlS2(s, q, k) = 0;
    };
    if (m_.NodeClass == kFacilityClassInfilType || m_.NodeClass == kFacilityClassNone) {
        for (int k = 1; k <= kLevelRowsCleared; ++k) {
            m_.HvUsedH(s, q, k) = m_.HvUsedA(s, q, k) = m_.HvUsedV(s, q, k) = 0;
            m_.HvPitchH(s, q, k) = m_.HvPitchA(s, q, k) = m_.HvPitchV(s, q, k) = 0;
        }
        if (m_.RunoffMethod == kRunoffModifiedRrl) return forwardRoute();
        clearRrl();
        if (m_.JobKind != kJobPondChain) {
            // No screen follows: the chain ends here.
            if (m_.ProductMode == kProductLateral) m_.SkipMainRefresh = 1;
            return forwardRoute();
        }
        ClearOutletSections(m_, s, q, kClearOutletSill);
        return forwardRoute();
    }
    if (lateral || m_.RunoffMethod == kRunoffModifiedRrl) return forwardRoute();
    clearRrl();
    return forwardRoute();
}

Route RainfallConditions::forwardRoute() const
{
    const int s = st(), q = p();
    if (m_.HyetoShape(s, q) == kHyetoShapeRecorded) return Route::next(kRecordedRainfallScreen);
    const bool lateral = m_.ProductMode == kProductLateral &&
                         (m_.PondType(s, q) == kPondTypeLateralStorage || m_.PondType(s, q) == kPondTypeLateralInfil);
    if (m_.NodeClass == kFacilityClassInfilType || m_.NodeClass == kFacilityClassNone) {
        if (m_.RunoffMethod == kRunoffModifiedRrl) return Route::next(lateral ? kSideWeirScreen : kRrlFixScreen);
        if (m_.JobKind != kJobPondChain) return Route::done();  // no screen follows: the chain ends here
        return Route::next(kSaveStepScreen);
    }
    if (lateral) return Route::next(kSideWeirScreen);
    if (m_.RunoffMethod == kRunoffModifiedRrl) return Route::next(kRrlFixScreen);
    if (m_.GuidelineInfiltration == kGuidelineSimpleSheet) return Route::next(kOutletSheetScreen);
    if (m_.PondKind(s, q) == kPondKindSingle) return Route::next(kOutletInfilSheetScreen);
    return Route::next(kTwoTankPondScreen);
}

Route RainfallConditions::back() const
{
    const int s = st(), q = p();
    if (m_.ProductMode == kProductLateral &&
        (m_.PondType(s, q) == kPondTypeLateralStorage || m_.PondType(s, q) == kPondTypeLateralInfil))
        return Route::back(kLateralInflowScreen);
    if (m_.RunoffMethod == kRunoffModifiedRrl) return Route::back(kRrlBasinScreen);
    if (m_.GuidelineInfiltration == kGuidelineSimpleSheet) return Route::back(kBasinScreen);
    if (m_.GuidelineInfiltration == kGuidelineSheet) return Route::back(kBasinGuidelineScreen);
    return Route::menu();  // no screen to go back to: out of the chain
}

Route RainfallConditions::first() const
{
    if (m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain) return Route::first(kZInputScreen);
    return Route::first(kFileDialogScreen);
}

Route RainfallConditions::menu() const { return PondChainMenuRoute(m_); }

Route RainfallConditions::done() const { return Route::done(); }

void RainfallConditions::editFormula(int formula)
{
    const int s = st(), q = p();
    colourFormulaButtons(formula);
    staleSynthesis();
    m_.FormulaEntry = static_cast<int16_t>(formula);
    int16_t& r = m_.FormulaJunction(s, q);
    const double minutes = Int(static_cast<double>(m_.RainHours(s, q)) * units::kMinutesPerHour + 0.5);
    if (!(r == kFormulaJunctionMean || (minutes > r && m_.RainMinutes > r))) r = kButtonJunction;
    if (formula == 1) {
        state_.setText("Label36", "0");
        fieldText("Text8", r);
    } else {
        state_.setText("Label36", FormatR(r, kMaskLowerBound));
        fieldText("Text8", m_.RainMinutes);
    }
    const bool two = formula == 2;
    showFormula((two ? m_.FormulaA2 : m_.FormulaA1)(s, q), (two ? m_.FormulaB2 : m_.FormulaB1)(s, q),
                (two ? m_.FormulaN2 : m_.FormulaN1)(s, q), (two ? m_.FormulaM2 : m_.FormulaM1)(s, q), true);
}

void RainfallConditions::backToFormulaOne()
{
    // The fields showed formula 2: show formula 1 again, or they would offer formula 2's values as
    // formula 1's.
    const bool wasTwo = m_.FormulaEntry == 2;
    m_.FormulaEntry = 1;
    if (wasTwo) {
        const int s = st(), q = p();
        colourFormulaButtons(1);
        showFormula(m_.FormulaA1(s, q), m_.FormulaB1(s, q), m_.FormulaN1(s, q), m_.FormulaM1(s, q), true);
    }
}

void RainfallConditions::formulaButtonReleased()
{
    state_.hide("Label35");
    focus_ = "Text10";
}

Route RainfallConditions::synthTool()
{
    m_.ReturnContext = kReturnFromSynthTool;
    return Route::to(kSynthMethodScreen);
}

Route RainfallConditions::convTool()
{
    m_.ReturnContext = kReturnFromConvTool;
    return Route::to(kConvScreen);
}

void RainfallConditions::toolButtonReleased() { state_.hide("Label35"); }

void RainfallConditions::reenter()
{
    state_.hide("Label35");
    Show(state_, kListing, false);
    listing_.clear();
}

}  // namespace kelvo::gui
