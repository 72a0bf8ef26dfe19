// The rules both rainfall screens share (see rainfallscreen.h).
#include "input/rain/rainfallscreen.h"

#include <cmath>
#include <functional>

#include "core/calc/rainformula.h"
#include "core/format/formatr.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

using namespace rainscreen;

// Drives the state behind the pond's and the river basin's rainfall screens, two screens over two
// sets of per-pond tables. The constructor binds one set as references, and the methods reach
// their cells through st() and p(), so the current stage and pond decide what is edited. The rows
// built by fields() and the option clicks write the tables, then put texts and visibility into the
// screen state and messages into the prompt. Edits that affect the merge of formulas 1 and 2 clear
// its done flag. startLoad() has to come before the display rules, because they compare against
// the remembered option selections it clears.
RainfallTables PondRainfallTables(Model& m)
{
    // The initialisers are matched to the members of RainfallTables by position. Neighbours such
    // as Rain48 and Rain72 have the same type, so a swapped pair would still compile and edit the
    // wrong table.
    return {m.HyetoShape,  m.PeakPosition, m.ReturnPeriod, m.DurationMode,    m.RainHours,    m.Rain48,
            m.Rain72,      m.RainLong,     m.FormulaCount, m.FormulaMerge,    m.FormulaJunction,
            m.TiUnit,      m.TiUnitFactor, m.TiUnitText,   m.FormulaA1,       m.FormulaB1,    m.FormulaN1,
            m.FormulaM1,   m.FormulaA2,    m.FormulaB2,    m.FormulaN2,       m.FormulaM2,    m.LsqSynthDone};
}

RainfallTables RiverRainfallTables(Model& m)
{
    // The same member order as in PondRainfallTables() has to be kept here, for the same reason.
    return {m.RiverHyetoShape,     m.RiverPeakPosition,  m.RiverReturnPeriod, m.RiverDurationMode,
            m.RiverRainHours,      m.RiverRain48,        m.RiverRain72,       m.RiverRainLong,
            m.RiverFormulaCount,   m.RiverFormulaMerge,  m.RiverFormulaJunction, m.RiverTiUnit,
            m.RiverTiUnitFactor,   m.RiverTiUnitText,    m.RiverFormulaA1,    m.RiverFormulaB1,
            m.RiverFormulaN1,      m.RiverFormulaM1,     m.RiverFormulaA2,    m.RiverFormulaB2,
            m.RiverFormulaN2,      m.RiverFormulaM2,     m.RiverLsqSynthDone};
}

namespace {

constexpr std::string_view kMaskB3 = "####0.000";
constexpr std::string_view kMaskB4 = "####0.0000";

}  // namespace

// --- the formula with values ---------------------------------------------------------------------

std::string FormulaBMask(const Model& m)
{
    // A format held by the model wins over the decimals setting. FormulaBDecimals is a code and
    // not a digit count: 2 selects the mask with four decimals, and every other value, 0 included,
    // the one with three.
    if (!m.FormulaBFormat.empty()) return m.FormulaBFormat;
    return std::string(m.FormulaBDecimals == 2 ? kMaskB4 : kMaskB3);
}

void ShowFormulaValues(ScreenState& s, const Model& m, double a, double b, float n, float mm)
{
    // The sign and the size of b go to separate labels, so b = -3.5 with three decimals gives "－"
    // in Label30 and "3.500" plus the suffix in Label43. A b of exactly 0 takes "－" too.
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
    // Text11 is placed before this test because its width depends only on the decimals of b. For a
    // form outside the known range the frames, the labels and WorkSuffix keep what they had.
    if (form < kFormulaFormGeneral || form > kFormulaFormKinki) return;
    const int y = kFormulaTop;
    const int d = four ? 200 : 120;  // the wider b of four decimals moves the exponent right
    s.show("Frame11", form == kFormulaFormGeneral);
    s.show("Frame10", form == kFormulaFormNagano);
    s.show("Frame9", form == kFormulaFormKinki);
    // The exponents stand just below the fraction bar (y + 140), the denominator's row below them.
    if (form == kFormulaFormGeneral) {
        // The suffix reaches the screen only when ShowFormulaValues() next writes Label43, so a
        // change of form needs this layout first and the values after it.
        m.WorkSuffix.clear();
        s.setPlace("Label30", {7600, y + kDenominatorTop, kSignLabelWidth, kValueLabelHeight});
        s.setPlace("Label43", {8000, y + kDenominatorTop, bWidth, kValueLabelHeight});
        s.setPlace("Label40", {6790, y + kExponentTop, kExponentLabelWidth, kExponentLabelHeight});
        s.setPlace("Label42", {7490, y + kExponentTop, kExponentLabelWidth, kExponentLabelHeight});
        // The negative width makes the slash lean: with the top at 6450 + 170 = 6620 it runs from
        // (7400, 6620) down to (7280, 6740).
        s.setPlace("Line4", {7400, y + kExponentTop, 7280 - 7400, 120});
        return;
    }
    m.WorkSuffix = ")";
    s.setPlace("Label30", {7200, y + kDenominatorTop, kSignLabelWidth, kValueLabelHeight});
    s.setPlace("Label43", {7400, y + kDenominatorTop, bWidth, kValueLabelHeight});
    s.setPlace("Label40", {8020 + d, y + kExponentTop, kExponentLabelWidth, kExponentLabelHeight});
    s.setPlace("Label42", {8620 + d, y + kExponentTop + 90, kExponentLabelWidth, kExponentLabelHeight});
    // With three decimals d is 120, so the slash runs from (8740, 6620) to (8620, 6860). It is
    // twice as tall as in the general form because m stands 90 lower here.
    s.setPlace("Line4", {8620 + d, y + kExponentTop, -120, 240});
}

namespace rainscreen {

void Show(ScreenState& s, Names names, bool shown)
{
    for (const char* n : names) s.show(n, shown);
}

void Select(ScreenState& s, const char* first, const char* second, int v)
{
    // A value other than 1 or 2, such as the 0 of a cleared selection, leaves both options
    // unchecked.
    s.setChecked(first, v == 1);
    s.setChecked(second, v == 2);
}

// Formatting and parsing back drops the digits the mask does not show, so a value stored this way
// equals the text in its field.
double AsShown(double value, std::string_view mask) { return NumericRule::Parse(FormatR(value, mask)); }

}  // namespace rainscreen

// The tables are picked from the parameter kind and not through river(), because kind_ is declared
// last in the class and is not yet set when t_ is initialised.
RainfallScreen::RainfallScreen(Model& m, Prompt& prompt, Kind kind)
    : m_(m), prompt_(prompt), t_(kind == Kind::RiverBasin ? RiverRainfallTables(m) : PondRainfallTables(m)),
      kind_(kind)
{
}

// --- helpers -------------------------------------------------------------------------------------

bool RainfallScreen::isShape123(int16_t shape) const
{
    return (shape >= kHyetoShapeFront && shape <= kHyetoShapeBack) ||
           (!river() && shape == kHyetoShapeCentralLeft);
}

std::optional<int16_t> RainfallScreen::junctionOfHours(float hours) const
{
    if (river() && !RainHoursAccepted(hours)) return std::nullopt;
    // 24 hours give 1440. Ties go to the even minute: 0.375 hours are 22.5 minutes and give 22.
    const double r = RoundHalfEven(static_cast<double>(hours) * units::kMinutesPerHour);
    // The range has to be tested before the cast, since converting a value outside 16 bits is
    // undefined. 547 hours would be 32820 minutes and give no junction. Written as a negated
    // range, the test also turns away NaN.
    if (!(r >= kJunctionMin && r <= kJunctionMax)) return std::nullopt;
    return static_cast<int16_t>(r);
}

void RainfallScreen::stale() { t_.LsqSynthDone.setIfInBounds(0, st(), p()); }

void RainfallScreen::changed()
{
    // On the pond's screen this does nothing. Edits of R and of a coefficient field call stale()
    // directly instead, and so clear the flag on both screens.
    if (river()) stale();
}

std::string RainfallScreen::refuse(const std::string& message, bool beep)
{
    if (beep) prompt_.beep();
    prompt_.message(message);
    // The Enter handlers return the name of the next control, so the empty string stands for no
    // control to go on to.
    return {};
}

bool RainfallScreen::formulaOneOfTwo() const { return t_.FormulaCount(st(), p()) == 2 && m_.FormulaEntry == 1; }

std::string RainfallScreen::bMask() const { return FormulaBMask(m_); }

void RainfallScreen::fieldText(std::string_view name, double value)
{
    // The rule is made anew at each call, so the text of b follows the model's present mask, while
    // the rule handed to a row stays as it was when fields() ran. One rule gives both the mask and
    // the width for right alignment.
    const NumericRule rule = fieldRule(name);
    state_.setText(name, RightAlignText(FormatR(value, rule.mask()), rule.typingLimit()));
}

NumericRule RainfallScreen::fieldRule(std::string_view name) const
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
        {"Text11", ""},  // the mask of b
        {"Text12", kMaskExponent},
        {"Text13", kMaskExponent},
        {"Text14", kMaskRain},
        {"Text15", kMaskRain},
        {"Text17", kMaskRain},
    }};
    for (const Row& r : kMasks) {
        if (r.name != name) continue;
        // Text11 has an empty entry in the table because its mask depends on the model and cannot
        // be a constant; it is filled in here.
        NumericRule rule(name == "Text11" ? bMask() : std::string(r.mask));
        // Text10 is the one field that does not beep, which matches the refusals of a in fields(),
        // where refuse() is called with beep off.
        rule.setBeepOnRefusal(name != "Text10");
        return rule;
    }
    // A name missing from the table gets a default rule and no error, so a new numeric field needs
    // its own entry above.
    return NumericRule();
}

void RainfallScreen::colourFormulaButtons(int formula)
{
    state_.setBackColour("Command18", formula == 1 ? kEnteredFormulaColour : kWindowBackColour);
    state_.setBackColour("Command19", formula == 2 ? kEnteredFormulaColour : kWindowBackColour);
}

void RainfallScreen::showFormula(double a, double b, float n, float mm, bool store)
{
    fieldText("Text10", a);
    fieldText("Text11", b);
    fieldText("Text12", n);
    fieldText("Text13", mm);
    // The river's formula with values is shown and hidden with its panel.
    if (!river()) Show(state_, kFormulaDisplay);
    // The values are taken as the masks show them, so the tables, the edit buffers, the fields and
    // the labels agree on the same digits.
    const double as = AsShown(a, kMaskA), bs = AsShown(b, bMask());
    const auto ns = static_cast<float>(AsShown(n, kMaskExponent));
    const auto ms = static_cast<float>(AsShown(mm, kMaskExponent));
    // The river's screen stores only while formula 1 or 2 is being entered. The pond's screen
    // stores for any FormulaEntry, and everything except 2 goes to formula 1.
    if (store && (m_.FormulaEntry == 1 || m_.FormulaEntry == 2 || !river())) {
        m_.FormulaAEdit = as;
        m_.FormulaBEdit = bs;
        m_.FormulaNEdit = ns;
        m_.FormulaMEdit = ms;
        const int s = st(), q = p();
        const bool two = m_.FormulaEntry == 2;
        double& ca = (two ? t_.FormulaA2 : t_.FormulaA1)(s, q);
        double& cb = (two ? t_.FormulaB2 : t_.FormulaB1)(s, q);
        float& cn = (two ? t_.FormulaN2 : t_.FormulaN1)(s, q);
        float& cm = (two ? t_.FormulaM2 : t_.FormulaM1)(s, q);
        // The comparison has to come before the four assignments, or no difference would ever be
        // seen. A stored coefficient with more decimals than its mask counts as changed too,
        // because it is compared with its shortened value.
        if (ca != as || cb != bs || cn != ns || cm != ms) changed();
        ca = as;
        cb = bs;
        cn = ns;
        cm = ms;
    }
    ShowFormulaValues(state_, m_, as, bs, ns, ms);
}

void RainfallScreen::showEnteredCoefficients()
{
    const bool two = m_.FormulaEntry == 2;
    const int s = st(), q = p();
    // These are the stored values of the selected formula and not the edit buffers, so the labels
    // show what the tables hold.
    ShowFormulaValues(state_, m_, (two ? t_.FormulaA2 : t_.FormulaA1)(s, q), (two ? t_.FormulaB2 : t_.FormulaB1)(s, q),
                      (two ? t_.FormulaN2 : t_.FormulaN1)(s, q), (two ? t_.FormulaM2 : t_.FormulaM1)(s, q));
}

void RainfallScreen::backToFormulaOne()
{
    // The fields showed formula 2: show formula 1 again, or they would offer formula 2's values as
    // formula 1's.
    const bool wasTwo = m_.FormulaEntry == 2;
    // FormulaEntry has to be 1 before showFormula() runs below, since it selects the tables that
    // call stores into. With 2 still set, formula 1's values would overwrite formula 2.
    m_.FormulaEntry = 1;
    if (!wasTwo) return;
    const int s = st(), q = p();
    colourFormulaButtons(1);
    if (river()) state_.setText("Label36", "0");
    showFormula(t_.FormulaA1(s, q), t_.FormulaB1(s, q), t_.FormulaN1(s, q), t_.FormulaM1(s, q), true);
}

void RainfallScreen::junctionToHours()
{
    // When T gives no junction, R keeps its previous value.
    if (const auto r = junctionOfHours(t_.RainHours(st(), p()))) {
        int16_t& cell = t_.FormulaJunction(st(), p());
        if (cell != *r) changed();
        cell = *r;
    }
}

double RainfallScreen::junctionShown() const
{
    return formulaOneOfTwo() ? t_.FormulaJunction(st(), p()) : m_.RainMinutes;
}

void RainfallScreen::storeJunction(double value)
{
    if (!formulaOneOfTwo()) return;
    // The outcome is remembered for the Enter and leave handlers, because the store itself reports
    // nothing. An entry of 40000 sets the flag and leaves the old R in place; a following 1440
    // clears it and is stored. The test also keeps CInt() within 16 bits.
    junctionRefused_ = !(value >= kJunctionMin && value <= kJunctionMax);
    if (junctionRefused_) return;
    const int16_t r = CInt(value);
    if (r != t_.FormulaJunction(st(), p())) stale();
    t_.FormulaJunction(st(), p()) = r;
    fieldText("Text8", junctionShown());
}

std::string RainfallScreen::junctionEntered()
{
    // The range refusal has to come first: the table still holds the old R, which could pass the
    // second test although the number typed was not stored.
    if (junctionRefused_) return refuse(kJunctionRangeMessage);
    if (formulaOneOfTwo() && !junctionAccepted(t_.FormulaJunction(st(), p())))
        return refuse(kJunctionHead + NumText(m_.RainMinutes) + kJunctionTail);
    return "Text10";
}

void RainfallScreen::hoursFocused()
{
    const int s = st(), q = p();
    fieldText("Text2", t_.RainHours(s, q));
    Show(state_, kLongRain, false);
    state_.hide("Label35");
    // T is remembered as it was on focus, so that hoursEntered() can tell whether the new entry
    // jumps from at most 24 hours to 48 or more.
    m_.RainHoursCur = t_.RainHours(s, q);
    const int16_t shape = t_.HyetoShape(s, q);
    if (isShape123(shape)) {
        durationRule();
    } else if (shape == kHyetoShapeIshiguro) {
        junctionToHours();
        fieldText("Text8", t_.FormulaJunction(s, q));
        // R follows from T for this shape, so the field only displays it.
        state_.enable("Text8", false);
    }
    longRainFields();
}

std::string RainfallScreen::hoursEntered()
{
    const int s = st(), q = p();
    const int16_t shape = t_.HyetoShape(s, q);
    const double t = t_.RainHours(s, q);
    if (!RainHoursAccepted(t)) return refuse(kRainHoursMessage);
    if (isShape123(shape)) {
        if (t > kDayHours) {
            Show(state_, kDurationChoice);
            int16_t& mode = t_.DurationMode(s, q);
            // The span falls back to the rainfall's own duration when none is set, or when T jumps
            // past the days between. From 24 to 48 the choice is reset; from 30 to 48 it is kept,
            // because the value on focus was already above 24.
            if (mode == 0 || (m_.RainHoursCur <= kDayHours && t >= kTwoDayHours)) {
                if (mode != kDurationModeOwn) changed();
                mode = kDurationModeOwn;
            }
            const int v = mode == kDurationMode24h ? 1 : 2;
            // The click action runs only when the option is not selected yet, so confirming T
            // again does not repeat its effects.
            if (durationSel_ != v) durationClick(v);
        } else {
            if (t_.DurationMode(s, q) != kDurationModeOwn) changed();
            // Up to 24 hours there is no span to choose, so the mode is fixed and the choice
            // hidden.
            t_.DurationMode(s, q) = kDurationModeOwn;
            Show(state_, kDurationChoice, false);
        }
    } else if (shape == kHyetoShapeIshiguro) {
        junctionToHours();
        fieldText("Text8", t_.FormulaJunction(s, q));
        state_.enable("Text8", false);
    }
    // The pond's screen goes on to the span choice from shapes 1 to 3 only.
    const bool spanChoice = river() ? isShape123(shape) : shape <= kHyetoShapeBack;
    return spanChoice && t_.DurationMode(s, q) == kDurationMode24h ? "Option6" : "Text3";
}

void RainfallScreen::startLoad()
{
    fillGuard_ = false;
    resume_ = false;
    junctionRefused_ = false;
    // Zero matches none of the options, so the first run of each rule after a load finds a
    // difference and performs the click action that sets up the display.
    shapeSel_ = durationSel_ = countSel_ = mergeSel_ = unitSel_ = 0;
    // Replacing the state drops all places and texts, so the two places below have to be set after
    // it.
    state_ = ScreenState();
    listing_.clear();
    state_.setPlace("Label3", kPeakLabelPlace);
    state_.setPlace("Text9", kPeakFieldPlace);
}

void RainfallScreen::unitAndReturnPeriodDefaults()
{
    const int s = st(), q = p();
    if (t_.ReturnPeriod(s, q) == 0) {
        const int16_t type = m_.PondType(s, q);
        t_.ReturnPeriod(s, q) = type <= 2 ? kReturnPeriodRegulating : type <= 4 ? kReturnPeriodAdjusting : kReturnPeriodOther;
    }
    // A unit of 0 matches neither branch and leaves factor and text alone. unitRule() later turns
    // it into minutes, and unitClick() then sets all three together.
    if (t_.TiUnit(s, q) == kTiUnitMinutes) {
        t_.TiUnitFactor(s, q) = kMinutesFactor;
        t_.TiUnitText(s, q) = kTiUnitMinutesText;
    } else if (t_.TiUnit(s, q) == kTiUnitHours) {
        t_.TiUnitFactor(s, q) = kHoursFactor;
        t_.TiUnitText(s, q) = kHoursText;
    }
}

// --- choices -------------------------------------------------------------------------------------

void RainfallScreen::countClick(int count)
{
    countSel_ = count;
    Select(state_, "Option8", "Option9", count);
    const int s = st(), q = p();
    // The old count is compared before it is overwritten, so that choosing the same count again
    // leaves the merge flag alone.
    if (t_.FormulaCount(s, q) != count) changed();
    t_.FormulaCount(s, q) = static_cast<int16_t>(count);
    backToFormulaOne();
    if (count == 1) {
        // With one formula there is nothing to merge, so the choice goes back to 0, meaning unset.
        // Choosing two formulas later then starts from side by side again.
        t_.FormulaMerge(s, q) = 0;
        Show(state_, kMergeChoice, false);
        Show(state_, kFormulaButtons, false);
        state_.enable("Text8", false);
        return;
    }
    Show(state_, kMergeChoice);
    Show(state_, kFormulaButtons);
    if (t_.FormulaMerge(s, q) == 0) t_.FormulaMerge(s, q) = kFormulaMergeSideBySide;
    const int merge = t_.FormulaMerge(s, q) == kFormulaMergeLeastSquares ? 1 : 2;
    if (mergeSel_ != merge) mergeClick(merge);
    state_.enable("Text8");
}

void RainfallScreen::mergeClick(int merge)
{
    mergeSel_ = merge;
    Select(state_, "Option10", "Option11", merge);
    if (t_.FormulaMerge(st(), p()) != merge) changed();
    // The option number itself is stored as the merge code, so the numbers passed in have to stay
    // equal to the codes that the count rules compare with.
    t_.FormulaMerge(st(), p()) = static_cast<int16_t>(merge);
}

void RainfallScreen::unitClick(int unit)
{
    unitSel_ = unit;
    Select(state_, "Option12", "Option13", unit);
    const int s = st(), q = p();
    if (t_.TiUnit(s, q) != unit) changed();
    t_.TiUnit(s, q) = static_cast<int16_t>(unit);
    t_.TiUnitFactor(s, q) = unit == kTiUnitHours ? kHoursFactor : kMinutesFactor;
    t_.TiUnitText(s, q) = unit == kTiUnitHours ? kHoursText : std::string(kTiUnitMinutesText);
}

void RainfallScreen::durationRule()
{
    const int s = st(), q = p();
    if (t_.RainHours(s, q) > kDayHours) {
        Show(state_, kDurationChoice);
        // Unlike hoursEntered(), this rule fills in only an unset mode and keeps an existing
        // choice, since it is about display and not about a new T.
        if (t_.DurationMode(s, q) == 0) t_.DurationMode(s, q) = kDurationModeOwn;
        const int mode = t_.DurationMode(s, q) == kDurationMode24h ? 1 : 2;
        if (durationSel_ != mode) durationClick(mode);
    } else {
        if (t_.DurationMode(s, q) != kDurationModeOwn) changed();
        t_.DurationMode(s, q) = kDurationModeOwn;
        Show(state_, kDurationChoice, false);
    }
}

void RainfallScreen::countRule()
{
    const int s = st(), q = p();
    if (t_.FormulaCount(s, q) == 0) t_.FormulaCount(s, q) = 1;
    if (t_.FormulaCount(s, q) == 1) {
        // countClick() also returns to formula 1, so it must not run when the count is already
        // selected: that would throw the user out of formula 2. The display steps below are
        // repeated for the case where the click is skipped.
        if (countSel_ != 1) countClick(1);
        state_.enable("Text8", false);
        t_.FormulaMerge(s, q) = 0;
        Show(state_, kMergeChoice, false);
        Show(state_, kFormulaButtons, false);
        return;
    }
    if (countSel_ != 2) countClick(2);
    state_.enable("Text8");
    Show(state_, kMergeChoice);
    Show(state_, kFormulaButtons);
    if (t_.FormulaMerge(s, q) == 0) t_.FormulaMerge(s, q) = kFormulaMergeSideBySide;
    const int merge = t_.FormulaMerge(s, q) == kFormulaMergeLeastSquares ? 1 : 2;
    if (mergeSel_ != merge) mergeClick(merge);
}

void RainfallScreen::unitRule()
{
    // The river's unit choice is shown and hidden with its formula panel.
    if (!river()) Show(state_, kTiUnit);
    int16_t& unit = t_.TiUnit(st(), p());
    if (unit == 0) unit = kTiUnitMinutes;
    // Any unit other than minutes selects the hours option, and unitClick() then stores that as
    // the unit.
    const int v = unit == kTiUnitMinutes ? 1 : 2;
    if (unitSel_ != v) unitClick(v);
}

void RainfallScreen::longRainFields()
{
    const int s = st(), q = p();
    const LongRainFields f = LongRainFieldsShown(t_.RainHours(s, q), t_.DurationMode(s, q), t_.HyetoShape(s, q));
    Show(state_, {"Label31", "Text14"}, f.rain48);
    Show(state_, {"Label32", "Text15"}, f.rain72);
    Show(state_, {"Label34", "Text17"}, f.rainLong);
    // Only the totals on display are refreshed. The hidden ones keep their stored values and show
    // them again when T, the span or the shape brings them back.
    if (f.rain48) fieldText("Text14", t_.Rain48(s, q));
    if (f.rain72) fieldText("Text15", t_.Rain72(s, q));
    if (f.rainLong) {
        state_.setText("Label34", f.longCaption);
        fieldText("Text17", t_.RainLong(s, q));
    }
}

void RainfallScreen::formulaCountLeft()
{
    const int s = st(), q = p();
    // The count is forced to 1 before the next test, so that leaving the option with this shape
    // also clears the merge choice.
    if (t_.HyetoShape(s, q) == kHyetoShapeIshiguro) t_.FormulaCount(s, q) = 1;
    if (t_.FormulaCount(s, q) == 1) t_.FormulaMerge(s, q) = 0;
}

void RainfallScreen::optionMouseUp(int option)
{
    const int s = st(), q = p();
    const std::string unitOption = t_.TiUnit(s, q) == kTiUnitMinutes ? "Option12" : "Option13";
    switch (option) {
    case 1: case 2: case 3: case 4: focus_ = "Text2"; break;
    case 5: focus_ = "Command21"; break;
    case 6:
        // The choice of span decides which totals are visible, so they are updated before the
        // focus may go to one of them.
        longRainFields();
        focus_ = t_.RainHours(s, q) >= kTwoDayHours ? "Text14" : "Text3";
        break;
    case 7: focus_ = "Text3"; break;
    case 8: case 10: case 11: focus_ = unitOption; break;
    case 9: focus_ = t_.FormulaMerge(s, q) == kFormulaMergeLeastSquares ? "Option10" : "Option11"; break;
    // R can be disabled or hidden, for instance with a single formula; the empty name then means
    // that the focus does not move.
    case 12: case 13: focus_ = state_.enabled("Text8") && state_.shown("Text8") ? "Text8" : ""; break;
    default: break;
    }
}

ListingRow RainfallScreen::listingHeading() const
{
    return {" 継続時間(" + t_.TiUnitText(st(), p()) + ")", " 降雨強度(mm/hr)"};
}

void RainfallScreen::hideHint() { state_.hide("Label35"); }

void RainfallScreen::formulaButtonReleased()
{
    state_.hide("Label35");
    focus_ = "Text10";
}

void RainfallScreen::reenter()
{
    state_.hide("Label35");
    Show(state_, kListing, false);
    listing_.clear();
}

// --- fields --------------------------------------------------------------------------------------

// A coefficient of the formula FormulaEntry selects: the field stores into the edit buffer and,
// unless the made coefficients are being written, into formula 1 or 2 (a changed value makes the
// merge stale).
template <class T>
FieldCell RainfallScreen::coefficientCell(PondTable<T>& one, PondTable<T>& two, T& buffer)
{
    // Both tables are captured and the choice between them is made at each access. One row
    // therefore edits formula 1 or 2 as FormulaEntry changes, without the rows being built again.
    return BindThrough<T>([this, &one, &two] { return (m_.FormulaEntry == 2 ? two : one)(st(), p()); },
                          [this, &one, &two, &buffer](T value) {
                              // The edit buffer takes the value even when the tables are left
                              // alone below, and the positivity tests of Enter and leave read that
                              // buffer.
                              buffer = value;
                              if (fillGuard_ || (river() && m_.FormulaEntry != 1 && m_.FormulaEntry != 2)) return;
                              T& cell = (m_.FormulaEntry == 2 ? two : one)(st(), p());
                              if (cell != buffer) stale();
                              cell = buffer;
                          });
}

FieldRows RainfallScreen::fields()
{
    // The position is worked out at each access and not once here, so the rows follow a change of
    // stage or pond.
    auto here = [this] { return std::array{st(), p()}; };
    // Every store shows the stored value as the field's text (the coefficients also in the formula
    // with values).
    auto row = [this](const char* name, FieldCell cell) {
        // The getter is copied before the cell is moved into the row, because the step after each
        // store still needs it to show the value.
        const auto get = cell.get;
        return FieldRow(name, fieldRule(name), std::move(cell).then([this, name, get] { fieldText(name, get()); }));
    };
    auto coefficient = [this](const char* name, FieldCell cell) {
        const auto get = cell.get;
        return FieldRow(name, fieldRule(name), std::move(cell).then([this, name, get] {
                   showEnteredCoefficients();
                   fieldText(name, get());
               }))
            .onFocus([this, name] { coefficientFocused(name); });
    };
    // The long-duration totals: tested on Enter and on leaving.
    auto longRain = [&](const char* name, PondTable<double>& table, std::function<RainFieldCheck()> check,
                        std::function<std::string()> next) {
        // The test and the next step are captured by value, as the returned rows outlive the local
        // functions of this call.
        return row(name, BindCell(table, here))
            .onEnter([this, check, next] {
                // Enter stops at a failed test, whereas leaving only reports it, since that
                // handler has no next control to hold back.
                if (const RainFieldCheck c = check(); !c.ok) return refuse(c.message);
                return next();
            })
            .onLeft([this, check] {
                if (const RainFieldCheck c = check(); !c.ok) refuse(c.message);
            });
    };
    auto hours = [this] { return static_cast<double>(t_.RainHours(st(), p())); };
    // a, n and m must be positive where the screen asks for them.
    auto positive = [this](double v) { return !coefficientsRequired() || v > 0; };

    FieldRows rows;
    // T: Enter tests T as typed; leaving stores it as whole hours and tests that.
    rows.push_back(row("Text2", BindThrough<float>([this] { return t_.RainHours(st(), p()); },
                                                   [this](float t) {
                                                       float& cell = t_.RainHours(st(), p());
                                                       if (cell != t) changed();
                                                       cell = t;
                                                   }))
                       .onFocus([this] { hoursFocused(); })
                       .onEnter([this] { return hoursEntered(); })
                       .onLeft([this] { hoursLeft(); }));
    rows.push_back(row("Text3", BindCell(t_.ReturnPeriod, here))
                       .onEnter([this] {
                           if (t_.ReturnPeriod(st(), p()) < 1) return refuse(kReturnPeriodMessage);
                           if (t_.HyetoShape(st(), p()) == kHyetoShapeIshiguro) return std::string("Text9");
                           return std::string(t_.FormulaCount(st(), p()) == 1 ? "Option8" : "Option9");
                       })
                       .onLeft([this] {
                           if (t_.ReturnPeriod(st(), p()) < 1) refuse(kReturnPeriodMessage);
                       }));
    // CH: a stored position outside 0..1 shows (and on focus is stored) as 0.5.
    FieldCell peak = BindCell(t_.PeakPosition, here);
    // Only reading is replaced, and that has to happen before row() copies the getter. After an
    // entry of 1.5 the field shows 0.500, but the table holds 1.5, so the Enter handler, which
    // reads the table, still refuses it.
    peak.get = [this] {
        const float ch = t_.PeakPosition(st(), p());
        return ch >= 0 && ch <= 1 ? ch : kDefaultPeak;
    };
    rows.push_back(row("Text9", std::move(peak))
                       .onFocus([this] {
                           float& ch = t_.PeakPosition(st(), p());
                           if (!(ch >= 0 && ch <= 1)) ch = static_cast<float>(kDefaultPeak);
                           fieldText("Text9", ch);
                       })
                       .onEnter([this] {
                           const float ch = t_.PeakPosition(st(), p());
                           if (!(ch >= 0 && ch <= 1)) return refuse(kPeakMessage);
                           return std::string(t_.TiUnit(st(), p()) == kTiUnitMinutes ? "Option12" : "Option13");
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
                           // Leaving repeats only the range refusal; the junctionAccepted() test
                           // belongs to Enter.
                           if (junctionRefused_) refuse(kJunctionRangeMessage);
                       }));
    // a, b, n, m of the formula being entered.
    rows.push_back(coefficient("Text10", coefficientCell(t_.FormulaA1, t_.FormulaA2, m_.FormulaAEdit))
                       .onEnter([this, positive] {
                           if (!positive(m_.FormulaAEdit)) return refuse(std::string(kFormulaARange.message), false);
                           return std::string("Text11");
                       })
                       .onLeft([this, positive] {
                           state_.setText("Label39", NumText(m_.FormulaAEdit));
                           if (!positive(m_.FormulaAEdit)) refuse(std::string(kFormulaARange.message), false);
                       }));
    // b may be negative or zero, as the formula shows its sign separately, so this row has no
    // positivity test.
    rows.push_back(coefficient("Text11", coefficientCell(t_.FormulaB1, t_.FormulaB2, m_.FormulaBEdit))
                       .onEnter([] { return std::string("Text12"); }));
    rows.push_back(coefficient("Text12", coefficientCell(t_.FormulaN1, t_.FormulaN2, m_.FormulaNEdit))
                       .onEnter([this, positive] {
                           if (!positive(m_.FormulaNEdit)) return refuse(std::string(kFormulaNRange.message));
                           return std::string("Text13");
                       })
                       .onLeft([this, positive] {
                           if (!positive(m_.FormulaNEdit)) refuse(std::string(kFormulaNRange.message));
                       }));
    // Enter on m of formula 1 of two goes on to formula 2 (as "2式目入力").
    rows.push_back(coefficient("Text13", coefficientCell(t_.FormulaM1, t_.FormulaM2, m_.FormulaMEdit))
                       .onEnter([this, positive] {
                           if (!positive(m_.FormulaMEdit)) return refuse(std::string(kFormulaMRange.message));
                           // After the switch FormulaEntry is expected to be 2, which makes
                           // formulaOneOfTwo() false, so the next Enter on m goes on to Command21.
                           if (!fillGuard_ && formulaOneOfTwo() && !resume_) {
                               editFormula(2);
                               switchedToFormulaTwo_ = true;  // the field now shows formula 2's m
                               return std::string("Text10");
                           }
                           return std::string("Command21");
                       })
                       .onLeft([this, positive] {
                           // leaving m after Enter went on to formula 2 is no entry of formula 2's m
                           if (std::exchange(switchedToFormulaTwo_, false)) return;
                           if (!positive(m_.FormulaMEdit)) refuse(std::string(kFormulaMRange.message));
                       }));
    // The totals are entered as a chain by T: 48 hours ask for the first only, 72 for the first
    // two, and anything above 72 for all three. The 72-hour total is checked together with the
    // 48-hour one, and the long total together with the 72-hour one.
    rows.push_back(longRain(
        "Text14", t_.Rain48, [this] { return CheckRain48(t_.Rain48(st(), p())); },
        [hours] { return std::string(hours() >= kThreeDayHours ? "Text15" : "Text3"); }));
    // The comparison is strict here, unlike the one above: at exactly 72 hours this total already
    // covers the whole rainfall and the focus goes on to the return period.
    rows.push_back(longRain(
        "Text15", t_.Rain72, [this] { return CheckRain72(t_.Rain48(st(), p()), t_.Rain72(st(), p())); },
        [hours] { return std::string(hours() > kThreeDayHours ? "Text17" : "Text3"); }));
    rows.push_back(longRain(
        "Text17", t_.RainLong, [this] { return CheckRainLong(t_.Rain72(st(), p()), t_.RainLong(st(), p())); },
        [] { return std::string("Text3"); }));
    // The screen reports its own refusals, after the field has stored the value; a click or a key
    // in any field hides the hint.
    for (FieldRow& r : rows) r = std::move(r).refocusOnRefusal(false).onTouch([this] { hideHint(); });
    return rows;
}

}  // namespace kelvo::gui
