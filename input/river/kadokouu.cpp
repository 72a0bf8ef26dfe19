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

using namespace rainscreen;

namespace {

// The formula panel: T, N, the coefficients, the formula with values, the range of ti, the unit.
constexpr Names kFormulaPanel = {"Label8",  "Label9",  "Text2",   "Label38", "Text3",   "Label18", "Label4",
                                 "Label5",  "Label6",  "Label7",  "Text10",  "Text11",  "Text12",  "Text13",
                                 "Label28", "Label39", "Line3",   "Label30", "Label43", "Label40", "Line4",
                                 "Label42", "Label22", "Label36", "Label21", "Text8",   "Label23", "Label20",
                                 "Frame5",  "Option12", "Option13"};

// Rows 1.. of pond (st, p) of a per-row series := value.
template <class Series, class T>
void ClearRows(Series& t, int st, int p, const T& value)
{
    // Row 0 is left alone. The guard skips a series that was never dimensioned or has no row 1 for
    // this pond, so ubound(3) is read from an allocated array.
    if (t.allocated() && t.inBounds({st, p, 1})) t.fillLast(value, 1, t.ubound(3), st, p);
}

}  // namespace

RiverRainfallInput::RiverRainfallInput(Model& m, Prompt& prompt, RiverRainfallHooks hooks)
    : RainfallScreen(m, prompt, Kind::RiverBasin), hooks_(std::move(hooks))
{
}

// --- helpers -------------------------------------------------------------------------------------

bool RiverRainfallInput::mergeWanted() const
{
    // The merge applies when all four stored conditions hold. With R at the mean code or with
    // another merge choice, two formulas stay separate. confirm() and settleAdopted() both ask
    // here, so they agree on when formula 3 has to be a merge.
    const int s = st(), q = p();
    return isShape123(m_.RiverHyetoShape(s, q)) && m_.RiverFormulaCount(s, q) == 2 &&
           m_.RiverFormulaMerge(s, q) == kFormulaMergeLeastSquares &&
           m_.RiverFormulaJunction(s, q) != kFormulaJunctionMean;
}

// In this class the flag becomes 1 only after a synthesis succeeded and its result went into
// formula 3, so 1 means that formula 3 can be used without merging again.
bool RiverRainfallInput::mergeCurrent() const { return m_.RiverLsqSynthDone.get(st(), p()) == 1; }

void RiverRainfallInput::coefficientsFocused()
{
    // Any other code means that no formula is being entered, so the fields keep what they show.
    if (m_.FormulaEntry != 1 && m_.FormulaEntry != 2) return;
    const bool two = m_.FormulaEntry == 2;
    const int s = st(), q = p();
    // Each ternary picks the whole series first and indexes it with the pond afterwards.
    showFormula((two ? m_.RiverFormulaA2 : m_.RiverFormulaA1)(s, q), (two ? m_.RiverFormulaB2 : m_.RiverFormulaB1)(s, q),
                (two ? m_.RiverFormulaN2 : m_.RiverFormulaN1)(s, q), (two ? m_.RiverFormulaM2 : m_.RiverFormulaM1)(s, q),
                true);
}

void RiverRainfallInput::coefficientFocused(std::string_view name)
{
    // fillGuard_ is set while confirm() writes the merged formula into the fields, and resume_
    // while that formula is on display. A focus event in either state would otherwise replace it
    // with formula 1 or 2.
    if (fillGuard_ || resume_ || (m_.FormulaEntry != 1 && m_.FormulaEntry != 2)) return;
    if (name == "Text10") colourFormulaButtons(m_.FormulaEntry);
    coefficientsFocused();
}

void RiverRainfallInput::formulaPanel(bool shown)
{
    // The value frames are handled apart from the panel: hiding the panel hides them all, and
    // showing it brings up the one that matches FormulaForm. A form code outside the three leaves
    // the frames as they were.
    Show(state_, kFormulaPanel, shown);
    if (!shown) {
        Show(state_, kValueFrames, false);
    } else if (m_.FormulaForm >= kFormulaFormGeneral && m_.FormulaForm <= kFormulaFormKinki) {
        state_.show("Frame11", m_.FormulaForm == kFormulaFormGeneral);
        state_.show("Frame10", m_.FormulaForm == kFormulaFormNagano);
        state_.show("Frame9", m_.FormulaForm == kFormulaFormKinki);
    }
}

bool RiverRainfallInput::junctionAccepted(int r) const
{
    // The mean code passes before the range test because it is a marker, not a time in minutes,
    // and the upper limit would refuse it.
    if (r == kFormulaJunctionMean) return true;
    const int32_t rm = m_.RainMinutes;
    const bool merged = m_.RiverFormulaMerge(st(), p()) == kFormulaMergeLeastSquares;
    // With RainMinutes = 1440, R may be 1 to 1439, which leaves formula 2 a span of its own; R =
    // 1440 passes when the two are merged. The answer depends on RainMinutes, so callers must have
    // it up to date.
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
    // The comparison has to come before the store. load() calls this method with the shape already
    // stored, so merely opening the screen does not discard a current merge.
    if (m_.RiverHyetoShape(s, q) != shape) stale();
    m_.RiverHyetoShape(s, q) = static_cast<int16_t>(shape);
    if (isShape123(static_cast<int16_t>(shape))) {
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
        // Formula 1 becomes the one being entered before the count drops to 1; the buttons that
        // switch between formulas are already hidden for this shape.
        backToFormulaOne();
        m_.RiverFormulaCount(s, q) = 1;
        junctionToHours();
        Show(state_, kPeak);
        fieldText("Text9", m_.RiverPeakPosition(s, q));
        formulaPanel(true);
        fieldText("Text3", m_.RiverReturnPeriod(s, q));
        fieldText("Text8", m_.RiverFormulaJunction(s, q));
        // R follows from T for this shape (24 hours give 1440 minutes), so the field shows it but
        // takes no typing.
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
    // Choosing the mode that is already stored keeps the merge; a real change makes it outdated,
    // because the span of the formulas changes with it.
    if (m_.RiverDurationMode(s, q) != mode) stale();
    m_.RiverDurationMode(s, q) = static_cast<int16_t>(mode);
    // The 24-hour span does not depend on T, so it needs no accepted duration.
    if (mode == kDurationMode24h) {
        m_.RainMinutes = units::kMinutesPerDayInt;
        return;
    }
    // An unaccepted T keeps the former span, so RainMinutes never takes a value from a refused
    // duration here. An accepted T of 48 hours gives 2880 minutes.
    if (RainHoursAccepted(m_.RiverRainHours(s, q))) m_.RainMinutes = RainMinutesOf(kDurationModeOwn, m_.RiverRainHours(s, q));
    fieldText("Text8", m_.RainMinutes);
    longRainFields();
}

void RiverRainfallInput::chooseShape(int shape) { shapeClick(shape); }
void RiverRainfallInput::chooseDurationMode(int mode) { durationClick(mode); }
void RiverRainfallInput::chooseFormulaCount(int count) { countClick(count); }
void RiverRainfallInput::chooseMerge(int merge) { mergeClick(merge); }
void RiverRainfallInput::chooseTiUnit(int unit) { unitClick(unit); }

// --- load and activation -------------------------------------------------------------------------

void RiverRainfallInput::defaults()
{
    const int s = st(), q = p();
    // A reference, so the assignment below writes the pond's shape into the model.
    int16_t& shape = m_.RiverHyetoShape(s, q);
    // Remembered before the shape is filled in, because the peak rule further down still has to
    // tell a new river rainfall from one entered earlier.
    const bool neverEntered = shape == 0;
    if (neverEntered) shape = m_.HyetoShape(s, q);
    // T = 0 marks river conditions not yet entered. Duration, count and junction are taken from
    // the pond together so that they fit each other.
    if (m_.RiverRainHours(s, q) == 0) {
        m_.RiverRainHours(s, q) = m_.RainHours(s, q);
        m_.RiverFormulaCount(s, q) = m_.FormulaCount(s, q);
        m_.RiverFormulaJunction(s, q) = m_.FormulaJunction(s, q);
    }
    // Up to 24 hours there is no separate 24-hour span to choose. The 1440 minutes are
    // provisional: for a formula shape load() replaces them with the span of T once T is accepted.
    if (m_.RiverRainHours(s, q) <= kDayHours) {
        m_.RiverDurationMode(s, q) = kDurationModeOwn;
        m_.RainMinutes = units::kMinutesPerDayInt;
    }
    if (shape == kHyetoShapeIshiguro) m_.RiverDurationMode(s, q) = kDurationModeOwn;
    // R = 0 means unset. The count is put back to 1 with it, so two formulas are never left with a
    // junction nobody chose.
    if (m_.RiverFormulaJunction(s, q) == 0) {
        m_.RiverFormulaJunction(s, q) = kDefaultJunction;
        m_.RiverFormulaCount(s, q) = 1;
    }
    // The negated range test also catches a NaN. A stored 0 is a valid peak at the very start and
    // is kept, except for a rainfall that was never entered, where it just means empty.
    const float ch = m_.RiverPeakPosition(s, q);
    // A river rainfall never entered starts with the peak in the middle.
    if (!(ch >= 0 && ch <= 1) || (neverEntered && ch == 0)) m_.RiverPeakPosition(s, q) = static_cast<float>(kDefaultPeak);
    // The last confirmed formula 1 only into an empty formula 1 (a deliberate b = 0 stays).
    RainFormula f1{m_.RiverFormulaA1(s, q), m_.RiverFormulaB1(s, q), m_.RiverFormulaN1(s, q), m_.RiverFormulaM1(s, q)};
    // These four cells hold formula 1 as confirm() last stored it, whichever pond it was for. The
    // pond's own cells are written when the call reports that it filled f1.
    if (SeedFormulaFromPrevious(f1, {m_.FormulaA1Prev, m_.FormulaB1Prev, m_.FormulaN1Saved, m_.FormulaM1Saved})) {
        m_.RiverFormulaA1(s, q) = f1.a;
        m_.RiverFormulaB1(s, q) = f1.b;
        m_.RiverFormulaN1(s, q) = f1.n;
        m_.RiverFormulaM1(s, q) = f1.m;
    }
    if (m_.RiverTiUnit(s, q) == 0) m_.RiverTiUnit(s, q) = kTiUnitMinutes;
    unitAndReturnPeriodDefaults();
}

void RiverRainfallInput::load()
{
    const int s = st(), q = p();
    startLoad();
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

    // Read after defaults(), which may just have taken the shape from the pond.
    const int16_t shape = m_.RiverHyetoShape(s, q);
    const bool formulaShape = isShape123(shape) || shape == kHyetoShapeIshiguro;
    // A code outside 1 to 5 runs no click, so none of the shape's display rules are applied for
    // it.
    if (shape >= kHyetoShapeFront && shape <= kHyetoShapeRecorded) shapeClick(shape);
    if (formulaShape) fieldText("Text2", m_.RiverRainHours(s, q));
    if (isShape123(shape)) durationRule();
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
    if (isShape123(shape)) countRule();
    if (formulaShape) unitRule();
    // Recorded rain has no formulas, so nothing below applies to it.
    if (shape == kHyetoShapeRecorded) return;

    state_.setText("Label36", "0");
    state_.show("Text8");
    fieldText("Text8", m_.RiverFormulaJunction(s, q));
    // The edit cells carry the formula being entered, and FormulaEntry says which one that is.
    // Loading starts with formula 1, so both are set for it together.
    m_.FormulaAEdit = m_.RiverFormulaA1(s, q);
    m_.FormulaBEdit = m_.RiverFormulaB1(s, q);
    m_.FormulaNEdit = m_.RiverFormulaN1(s, q);
    m_.FormulaMEdit = m_.RiverFormulaM1(s, q);
    m_.FormulaEntry = 1;
    colourFormulaButtons(1);
    // a = 0 stands for a formula not entered yet, and the fields are then not filled from it.
    if (m_.FormulaAEdit != 0) showFormula(m_.FormulaAEdit, m_.FormulaBEdit, m_.FormulaNEdit, m_.FormulaMEdit, true);
    // Hidden for now; activate() runs longRainFields(), which decides about these fields again.
    Show(state_, kLongRain, false);
    // shapeClick() has set this caption for shapes 1 to 4; setting it here also covers a shape
    // code for which no click ran.
    state_.setText("Command21", kRiverConfirmBack);
}

void RiverRainfallInput::activate()
{
    longRainFields();
    // An unknown shape gives 0 and leaves the focus alone; otherwise sketch k belongs to the
    // option at index k - 1.
    const int k = currentSketch();
    if (k > 0) focus_ = kShapeOptions[static_cast<std::size_t>(k - 1)];
}

int RiverRainfallInput::currentSketch() const
{
    const int16_t shape = m_.RiverHyetoShape.get(st(), p());
    return shape >= kHyetoShapeFront && shape <= kHyetoShapeRecorded ? shape : 0;
}

// --- fields --------------------------------------------------------------------------------------

void RiverRainfallInput::hoursLeft()
{
    const int s = st(), q = p();
    // The field has already stored the typed value, so this is what the user entered, not the
    // duration from before the edit.
    const float before = m_.RiverRainHours(s, q);
    const auto t = static_cast<float>(Int(static_cast<double>(before) + 0.5));  // whole hours, halves up
    // Typing 23.5 becomes 24 and makes the merge outdated here; 24 stays 24 and changes nothing at
    // this point.
    if (t != before) stale();
    m_.RiverRainHours(s, q) = t;
    fieldText("Text2", t);
    // A refused T stays stored in its rounded form: 30.4 is kept and shown as 30. The span, the
    // long totals and R are not derived from it.
    if (!RainHoursAccepted(t)) {
        refuse(kRainHoursMessage);
        return;
    }
    const int16_t shape = m_.RiverHyetoShape(s, q);
    // The span of a whole-duration formula follows the duration.
    if ((isShape123(shape) || shape == kHyetoShapeIshiguro) && m_.RiverDurationMode(s, q) == kDurationModeOwn)
        m_.RainMinutes = RainMinutesOf(kDurationModeOwn, t);
    longRainFields();
    // R is the whole duration for one formula (and the Ishiguro shape); two formulas keep theirs.
    if (m_.RiverFormulaCount(s, q) == 1 || shape == kHyetoShapeIshiguro) {
        // After an accepted 48 hours R becomes 2880, so the single formula still covers the whole
        // duration.
        junctionToHours();
        fieldText("Text8", junctionShown());
    }
}

// --- buttons -------------------------------------------------------------------------------------

void RiverRainfallInput::editFormula(int formula)
{
    const int s = st(), q = p();
    colourFormulaButtons(formula);
    // Opening a formula for entry counts as a change even when nothing is typed, so the next
    // confirmation of two merged formulas merges them again.
    stale();
    // The fields store into the formula named here, so it must be set before showFormula() fills
    // them, or one formula's values would land in the other.
    m_.FormulaEntry = static_cast<int16_t>(formula);
    // R stays the user's while the fields accept it; otherwise it falls back to 180 minutes.
    int16_t& r = m_.RiverFormulaJunction(s, q);
    // r refers to the model cell, so the fallback is stored. Typical case: one formula over 24
    // hours left R = 1440; with two unmerged formulas R must be below 1440, so it becomes 180.
    if (!junctionAccepted(r)) r = kButtonJunction;
    // Label36 and Text8 show the two ends of the formula's span. With R = 180 and RainMinutes =
    // 1440, formula 1 runs from 0 to 180 and formula 2 from 180 to 1440.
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

bool RiverRainfallInput::settleAdopted()
{
    const int s = st(), q = p();
    const int16_t shape = m_.RiverHyetoShape(s, q);
    const int16_t count = m_.RiverFormulaCount(s, q);
    // No formula is used for recorded rain, so formula 3 is left as it is.
    if (shape == kHyetoShapeRecorded) return true;
    if (count == 1 || shape == kHyetoShapeIshiguro) {
        // One formula's 9999 would read a mean with an empty formula 2: it covers the duration.
        m_.RiverFormulaJunction(s, q) = JunctionAfterChecks(count, m_.RiverFormulaJunction(s, q), m_.RiverRainHours(s, q));
        SetRiverAdoptedFormula(m_, s, q,
                               {m_.RiverFormulaA1(s, q), m_.RiverFormulaB1(s, q), m_.RiverFormulaN1(s, q),
                                m_.RiverFormulaM1(s, q)});
        return true;
    }
    // Two formulas that are kept apart leave formula 3 untouched, and a merge that is still
    // current is not calculated twice.
    if (!mergeWanted() || mergeCurrent()) return true;
    const SynthesisResult synth = FormulaSynthesis(RiverSynthesisInputs(m_, s, q));
    // A refused merge stores zeros rather than leaving the result of earlier formulas, and the
    // flag stays 0 so that the next way out tries again.
    SetRiverAdoptedFormula(m_, s, q, synth.ok ? synth.formula : RainFormula{});
    m_.RiverLsqSynthDone(s, q) = synth.ok ? 1 : 0;
    return synth.ok;
}

bool RiverRainfallInput::back()
{
    m_.NavBackFlag = 0;
    // The result is ignored on purpose of leaving: this way out closes the screen even when the
    // merge is refused, with formula 3 then at 0.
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
        // The checks passed before the merge was displayed and nothing has made it outdated since,
        // so they are not repeated.
        if (mergeCurrent()) return leave();
        // The fields show the formula being entered again instead of the outdated merge.
        state_.hide("Label37");
        Show(state_, kFormulaButtons);
        state_.setText("Label36", "0");
        // The fields still hold the merged formula. Formula 1 becomes the one being entered first,
        // and coefficientsFocused() then refills the fields from its stored values.
        backToFormulaOne();
        fieldText("Text8", junctionShown());
        coefficientsFocused();
    }
    m_.NavBackFlag = 0;
    // Kept before any check, so a refused confirmation updates these too. It must also precede
    // leave(), which sets the formula to 0 for recorded rain; defaults() later offers these
    // coefficients to a pond with an empty formula 1.
    m_.FormulaA1Prev = m_.RiverFormulaA1(s, q);
    m_.FormulaB1Prev = m_.RiverFormulaB1(s, q);
    m_.FormulaN1Saved = m_.RiverFormulaN1(s, q);
    m_.FormulaM1Saved = m_.RiverFormulaM1(s, q);
    m_.ReturnPeriodPrev = m_.RiverReturnPeriod(s, q);
    m_.TiUnitPrev = m_.RiverTiUnit(s, q);
    if (m_.RiverHyetoShape(s, q) == kHyetoShapeRecorded) return leave();

    RainConditions c = RiverRainConditions(m_, s, q);
    const RainCheckResult check = CheckRainConditions(c);
    // Stored whenever the check delivers it, even if a later condition was refused.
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
    if (isShape123(c.shape) && c.formulaCount == 2) {
        // junctionAccepted() compares R with RainMinutes and the message quotes it, so the span is
        // worked out again from the conditions being confirmed.
        m_.RainMinutes = RainMinutesOf(c.durationMode, c.rainHours);
        if (!junctionAccepted(c.junction)) {
            refuse(kJunctionHead + NumText(m_.RainMinutes) + kJunctionTail);
            // R can be typed while formula 1 is being entered; with formula 2 the field shows the
            // end of the span, so the focus stays where it is.
            if (m_.FormulaEntry == 1) focus_ = "Text8";
            return false;
        }
    }
    const SignCheckResult sign = FormulaSignCheck(c);
    if (sign.code == kSignCheckNegative) {
        refuse(sign.message);
        Show(state_, kListing);
        state_.setText("Label48", kListingWarning);
        // ti is listed in the unit the user chose, and the two units need different masks.
        const bool hours = c.tiUnitFactor != kMinutesFactor;
        listing_.clear();
        listing_.reserve(sign.listing.size());
        // An intensity that came out infinite or NaN has no number to format and is listed with a
        // fixed text instead.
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
    // Nothing is left to show for confirmation when no merge is wanted or formula 3 already holds
    // it, so one click is enough.
    if (!mergeWanted() || mergeCurrent()) return leave();

    const SynthesisResult synth = FormulaSynthesis(RiverSynthesisInputs(m_, s, q));
    // Formula 3 and the flag are not touched on this path, and the screen stays open for the user
    // to change the conditions.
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
    // The merged formula replaces both, so its span is shown as 0 to RainMinutes instead of ending
    // at R.
    state_.setText("Label36", "0");
    fieldText("Text8", m_.RainMinutes);
    // Filling the fields must not count as entering them. The final false, unlike the true used
    // for formulas 1 and 2, sets this apart from a formula being entered, so those two keep their
    // own coefficients.
    fillGuard_ = true;
    showFormula(synth.formula.a, synth.formula.b, synth.formula.n, synth.formula.m, false);
    fillGuard_ = false;
    state_.enable("Text8");
    state_.show("Label41");
    // Makes the next click take the short way at the top of confirm(); returning false keeps the
    // screen open until then.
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
        // The loops are split by element type, since the pointers in one braced list must all have
        // the same type.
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
        // The hook is optional, and calling an empty std::function would throw.
        if (hooks_.recordedRain) hooks_.recordedRain();
        return true;
    }
    // The three tests build on each other and keep just the totals that T reaches: 48 hours keeps
    // RiverRain48, 72 also keeps RiverRain72, and 96 keeps all three. Up to 24 hours, for the
    // Ishiguro shape or with a span equal to the duration, none remain.
    const float t = m_.RiverRainHours(s, q);
    if (t <= kDayHours || shape == kHyetoShapeIshiguro || m_.RiverDurationMode(s, q) == kDurationModeOwn)
        m_.RiverRain48(s, q) = m_.RiverRain72(s, q) = m_.RiverRainLong(s, q) = 0;
    if (t <= kTwoDayHours) m_.RiverRain72(s, q) = m_.RiverRainLong(s, q) = 0;
    if (t <= kThreeDayHours) m_.RiverRainLong(s, q) = 0;
    // Formula 2 is emptied before settleAdopted(), which for these cases copies formula 1 into
    // formula 3.
    if (m_.RiverFormulaCount(s, q) == 1 || shape == kHyetoShapeIshiguro) {
        m_.RiverFormulaA2(s, q) = m_.RiverFormulaB2(s, q) = 0;
        m_.RiverFormulaN2(s, q) = m_.RiverFormulaM2(s, q) = 0;
    }
    // After a merge confirmed on display the flag is still 1, so this does not run the synthesis a
    // second time.
    settleAdopted();
    // The recorded river rainfall is not used.
    for (auto* d : {&m_.RiverRecRainStartDate, &m_.RiverRecRainEndDate, &m_.RiverRecRainStartTime, &m_.RiverRecRainEndTime})
        (*d)(s, q).clear();
    ClearRows(m_.RiverRecRainTimes, s, q, std::string());
    ClearRows(m_.RiverRecRainDates, s, q, std::string());
    // The fill value's type follows the series: empty strings for times and dates, a double for
    // the rainfall.
    ClearRows(m_.RiverRecRain, s, q, 0.0);
    m_.RiverRecRainCount(s, q) = 0;
    m_.RiverRecRainRows(s, q) = 0;
    // This count is indexed by the stage alone, so it is reset for the whole stage; a stage
    // outside the array is skipped.
    m_.RiverStepCount.setIfInBounds(0, s);
    m_.RiverJisekiPitch(s, q) = 0;
    return true;
}

}  // namespace kelvo::gui
