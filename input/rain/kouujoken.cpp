// The rainfall-conditions screen's rules (see kouujoken.h).
#include "input/rain/kouujoken.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "core/calc/handedrain.h"
#include "core/calc/intensitytools.h"
#include "core/calc/rainformula.h"
#include "core/format/formatr.h"
#include "core/model/entrymark.h"
#include "core/model/pondclear.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

using namespace rainscreen;

namespace {

constexpr int kLevelRowsCleared = 30;   // rows of the level-area-volume tables the forward step clears
constexpr int kRrlRowsCleared = 50;     // rows of the modified-RRL surface storage

// Control groups of the pond's screen by their old names.
constexpr Names kReturnPeriod = {"Label38", "Text3", "Label18"};
constexpr Names kRange = {"Label22", "Label36", "Label21", "Text8", "Label23"};
constexpr Names kCoefFields = {"Label4", "Label5", "Label6", "Label7", "Text10", "Text11", "Text12", "Text13"};

}  // namespace

RainfallConditions::RainfallConditions(Model& m, Prompt& prompt) : RainfallScreen(m, prompt, Kind::Pond) {}

// --- choices -------------------------------------------------------------------------------------

void RainfallConditions::shapeGroups(int shape)
{
    // A recorded rainfall uses no return period, range or formula, so all of those groups are
    // hidden together. For the other shapes just one value frame is shown, picked by FormulaForm;
    // a form outside the known range leaves the frames as they are.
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

// Stores the shape in the model and then lays out the controls that go with it. load() calls this
// as well as the user's choice, so it must give the right screen from any earlier layout: each
// branch both shows and hides.
void RainfallConditions::shapeClick(int shape)
{
    // Option k stands for shape k, and marking one clears the others. The array counts from 0,
    // hence k - 1.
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
        // The fields may still be editing formula 2, so the edit returns to formula 1 before the
        // count is set to 1.
        backToFormulaOne();
        m_.FormulaCount(s, q) = 1;
        // With this shape the junction follows from the duration, which is why Text8 is disabled
        // below. When the hours give no junction, the stored one stays.
        if (const auto r = junctionOfHours(m_.RainHours(s, q))) m_.FormulaJunction(s, q) = *r;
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
        // Only the shape is assigned in this branch. The coefficients are zeroed later, in
        // leaveForward(), so they are still in the model if the user picks a formula shape again
        // before going forward.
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
    // RainMinutes is derived from the mode and the hours, so every change of either must compute
    // it again; hoursLeft() does the same for the hours. For a whole-duration formula Text8 then
    // shows the new span.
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

void RainfallConditions::chooseShape(int shape) { shapeClick(shape); }

void RainfallConditions::nextPeakLeftTicked(bool ticked)
{
    // The flag is kept for any shape, because shapeClick() reads it when the central shape is
    // chosen later. The model changes only if the shape is already one of the two central ones.
    nextPeakLeft_ = ticked;
    state_.setChecked("Check1", ticked);
    int16_t& shape = m_.HyetoShape(st(), p());
    const int16_t before = shape;
    if (shape == kHyetoShapeCentral || shape == kHyetoShapeCentralLeft)
        shape = ticked ? kHyetoShapeCentralLeft : kHyetoShapeCentral;
    // load() ticks the box for a pond already stored as 12: the shape goes from 12 to 12, and
    // merely opening the screen does not mark the entry unsaved.
    if (shape != before) MarkEntryUnsaved(m_);
}

void RainfallConditions::chooseDurationMode(int mode)
{
    durationClick(mode);
    stale();
}

void RainfallConditions::chooseFormulaCount(int count)
{
    countClick(count);
    stale();
}

void RainfallConditions::chooseMerge(int merge)
{
    mergeClick(merge);
    stale();
}

void RainfallConditions::chooseTiUnit(int unit)
{
    unitClick(unit);
    stale();
}

// --- load and activation -------------------------------------------------------------------------

void RainfallConditions::formulaLayout() { LayOutFormulaValues(state_, m_); }

void RainfallConditions::takeOverToolFormula()
{
    // ReturnContext tells which tool the user comes back from, if any, and so which set of a, b
    // and exponent to read. load() must call this before it resets ReturnContext.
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
    // The tool's formula is shown in the labels in any case, but is taken over only by a pond
    // whose a, b, n and m are all 0. One nonzero value is enough to keep the pond's own formula.
    if (m_.FormulaA1(s, q) != 0 || m_.FormulaB1(s, q) != 0 || m_.FormulaN1(s, q) != 0 || m_.FormulaM1(s, q) != 0)
        return;
    MarkEntryUnsaved(m_);  // the tool's formula becomes the pond's
    m_.FormulaA1(s, q) = a;
    m_.FormulaB1(s, q) = b;
    ParseExponentText(exponent, m_.FormulaN1(s, q), m_.FormulaM1(s, q));
}

// Fills in what the pond has not set, with 0 read as "not set" for hours, junction and unit. It
// writes straight to the model and must run before load() reads the shape.
void RainfallConditions::defaults()
{
    const int s = st(), q = p();
    // A pond without a rainfall of its own starts from the previous pond's, whole.
    TakeHandedRainfall(m_, s, q);
    // A reference into the model, so the assignments below store the shape.
    int16_t& shape = m_.HyetoShape(s, q);
    // The triangular method takes recorded rainfall whatever shape was stored; the other default
    // applies only when no shape is set.
    if (m_.RunoffMethod == kRunoffTriangular) shape = kHyetoShapeRecorded;
    else if (shape == 0 && (m_.RunoffMethod == 0 || m_.RunoffMethod == kRunoffModifiedRrl)) shape = kHyetoShapeBack;
    if (m_.RainHours(s, q) == 0) {
        m_.RainHours(s, q) = static_cast<float>(kDayHours);
        m_.FormulaCount(s, q) = 1;
        m_.FormulaJunction(s, q) = kDefaultJunction;
    }
    // A duration of up to one day has a single whole-duration formula. The 1440 minutes set here
    // are a first value: for the formula shapes load() computes RainMinutes again from the mode
    // and the hours.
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
    // Written as a negated range test so that a NaN, which fails both comparisons, is replaced by
    // the default as well.
    if (!(ch >= 0 && ch <= 1)) m_.PeakPosition(s, q) = static_cast<float>(kDefaultPeak);
    if (m_.TiUnit(s, q) == 0) m_.TiUnit(s, q) = kTiUnitMinutes;
    unitAndReturnPeriodDefaults();
}

// Works in a fixed order: the tool's formula, the defaults, the shape's Click actions, then the
// texts and formula 1. The later steps read what the earlier ones stored in the model.
void RainfallConditions::load()
{
    const int s = st(), q = p();
    startLoad();
    nextPeakLeft_ = false;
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
    // Cleared once used, so the next load is not taken for a return from a tool.
    m_.ReturnContext = 0;
    defaults();
    state_.setChecked("Check1", false);

    // The shape's option (its Click actions run) and the groups of its row.
    const int16_t shape = m_.HyetoShape(s, q);
    // The box must be ticked first. For a stored 12, shapeClick() is given the central shape and
    // writes 12 back only because nextPeakLeft_ is already true; in the other order the pond would
    // lose its left-hand variant.
    if (shape == kHyetoShapeCentralLeft) nextPeakLeftTicked(true);
    if (shape == kHyetoShapeCentralLeft) shapeClick(kHyetoShapeCentral);
    else if (shape >= kHyetoShapeFront && shape <= kHyetoShapeRecorded) shapeClick(shape);

    if (isShape123(shape) || shape == kHyetoShapeIshiguro) fieldText("Text2", m_.RainHours(s, q));
    if (isShape123(shape)) durationRule();
    state_.hide("Label35");
    state_.hide("Label41");
    // The Ishiguro shape covers the whole duration too.
    if (isShape123(shape) || shape == kHyetoShapeIshiguro)
        m_.RainMinutes = RainMinutesOf(m_.DurationMode(s, q), m_.RainHours(s, q));
    if (shape != kHyetoShapeRecorded) fieldText("Text3", m_.ReturnPeriod(s, q));
    if (shape == kHyetoShapeIshiguro) {
        if (const auto r = junctionOfHours(m_.RainHours(s, q))) m_.FormulaJunction(s, q) = *r;
        fieldText("Text8", m_.FormulaJunction(s, q));
        fieldText("Text9", m_.PeakPosition(s, q));
    }
    if (isShape123(shape)) countRule();
    if (isShape123(shape) || shape == kHyetoShapeIshiguro) unitRule();
    // The rest concerns the formula fields, which a recorded rainfall does not have.
    if (shape == kHyetoShapeRecorded) return;

    state_.setText("Label36", "0");
    state_.show("Text8");
    fieldText("Text8", m_.FormulaJunction(s, q));
    // The edit values always start from formula 1, and FormulaEntry and the button colours are set
    // to match, since coefficientFocused() relies on FormulaEntry to find the right formula.
    m_.FormulaAEdit = m_.FormulaA1(s, q);
    m_.FormulaBEdit = m_.FormulaB1(s, q);
    m_.FormulaNEdit = m_.FormulaN1(s, q);
    m_.FormulaMEdit = m_.FormulaM1(s, q);
    m_.FormulaEntry = 1;
    colourFormulaButtons(1);
    // An a of 0 means that no formula has been entered, so no coefficients are shown.
    if (m_.FormulaAEdit != 0) showFormula(m_.FormulaAEdit, m_.FormulaBEdit, m_.FormulaNEdit, m_.FormulaMEdit, true);
    Show(state_, kLongRain, false);
    state_.setText("Command20", "前画面");
    state_.show("Command21");
}

void RainfallConditions::activate()
{
    // load() hides the long-duration group at its end for the formula shapes, so the rule for
    // these fields is applied again here.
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

// --- fields --------------------------------------------------------------------------------------

void RainfallConditions::hoursLeft()
{
    const int s = st(), q = p();
    const float before = m_.RainHours(s, q);
    const auto t = static_cast<float>(Int(static_cast<double>(before) + 0.5));  // whole hours, halves up
    // The rounded value (23.5 becomes 24, 23.4 becomes 23) is stored and shown before the check.
    // When it is refused, the junction and RainMinutes are left as they were.
    m_.RainHours(s, q) = t;
    fieldText("Text2", t);
    if (!RainHoursAccepted(t)) {
        refuse(kRainHoursMessage);
        return;
    }
    if (t != m_.RainHoursCur) stale();
    longRainFields();
    // Not every duration gives a junction; without one the stored value is kept and shown again.
    if (const auto r = junctionOfHours(t)) m_.FormulaJunction(s, q) = *r;
    fieldText("Text8", m_.FormulaJunction(s, q));
    // The span of a whole-duration formula follows the duration.
    if (isShape123(m_.HyetoShape(s, q)) && m_.DurationMode(s, q) == kDurationModeOwn)
        m_.RainMinutes = RainMinutesOf(kDurationModeOwn, t);
}

bool RainfallConditions::junctionAccepted(int r) const
{
    // Apart from the mean setting, a junction must be positive and lie inside the formula's span,
    // except that a least-squares merge has no upper limit. With RainMinutes at 1440, 60 is
    // accepted either way, but 1440 only with least squares.
    return r == kFormulaJunctionMean ||
           (r > 0 && (m_.FormulaMerge(st(), p()) == kFormulaMergeLeastSquares || r < m_.RainMinutes));
}

bool RainfallConditions::coefficientsRequired() const { return m_.AreaTotal(st(), p()) > 0; }

void RainfallConditions::coefficientFocused(std::string_view name)
{
    // Focus on Text10 reloads a from the formula being edited. fillGuard_ stops this while next()
    // shows the synthesized formula, whose a would otherwise be replaced by that of formula 1 or
    // 2.
    if (name != "Text10" || fillGuard_ || (m_.FormulaEntry != 1 && m_.FormulaEntry != 2)) return;
    colourFormulaButtons(m_.FormulaEntry);
    m_.FormulaAEdit = (m_.FormulaEntry == 2 ? m_.FormulaA2 : m_.FormulaA1)(st(), p());
    fieldText("Text10", m_.FormulaAEdit);
}

// --- buttons -------------------------------------------------------------------------------------

std::optional<Route> RainfallConditions::next()
{
    // An empty result keeps the user on this screen, after a refusal or for confirmation. When two
    // formulas are synthesized, going forward takes two presses: the first computes and shows the
    // result, the second leaves.
    const int s = st(), q = p();
    if (m_.HyetoShape(s, q) == kHyetoShapeCentral && nextPeakLeft_) m_.HyetoShape(s, q) = kHyetoShapeCentralLeft;
    // Second press: the shown formula is confirmed, so the checks and the synthesis are not
    // repeated.
    if (resume_) {
        resume_ = false;
        state_.hide("Label41");
        return leaveForward();
    }
    // The handed-on rainfall and the previous values are written before any check, so they follow
    // the entry even when this press is then refused.
    HandRainfallOn(m_, s, q);
    m_.FormulaA1Prev = m_.FormulaA1(s, q);
    m_.FormulaB1Prev = m_.FormulaB1(s, q);
    m_.FormulaN1Saved = m_.FormulaN1(s, q);
    m_.FormulaM1Saved = m_.FormulaM1(s, q);
    m_.ReturnPeriodPrev = m_.ReturnPeriod(s, q);
    m_.TiUnitPrev = m_.TiUnit(s, q);
    if (m_.HyetoShape(s, q) == kHyetoShapeRecorded) return leaveForward();

    RainConditions c = PondRainConditions(m_, s, q);
    const RainCheckResult check = CheckRainConditions(c);
    // Stored before the result is looked at, so a refused check may still update the 24-hour
    // rainfall.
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
    // Without an area no runoff depends on the formula, so the sign check and the synthesis are
    // skipped.
    if (c.area <= 0) return leaveForward();

    // A negative intensity is refused together with a table of the computed points, where a value
    // that is not finite gets a fixed text instead of a number. A bracket error has only its
    // message.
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
    // c is a local copy made before the junction was adjusted. SynthesisWanted() reads c, so the
    // new junction has to go into both.
    c.junction = m_.FormulaJunction(s, q);
    if (!SynthesisWanted(c)) return leaveForward();

    const SynthesisResult synth = FormulaSynthesis(PondSynthesisInputs(m_, s, q));
    // On failure nothing has been stored and LsqSynthDone is not set, so the next press tries the
    // synthesis again.
    if (!synth.ok) {
        refuse(synth.message);
        return std::nullopt;
    }
    // The result is stored before the user confirms it. With the flag set, a later pass through
    // the checks leaves without computing it again.
    m_.LsqSynthDone(s, q) = 1;
    m_.FormulaAAdopted(s, q) = synth.formula.a;
    m_.FormulaBAdopted(s, q) = synth.formula.b;
    m_.FormulaNSynth(s, q) = synth.formula.n;
    m_.FormulaMSynth(s, q) = synth.formula.m;
    // The synthesized formula shown for confirmation.
    state_.setText("Label35", kSynthConfirmHint);
    state_.show("Label35");
    // One formula now covers the whole span, so the buttons that choose between two are hidden and
    // the range reads from 0 to RainMinutes.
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

// Zeroes whatever the chosen duration, shape, count and method do not use, so that no old value
// stays in the model, and then asks forwardRoute() for the screen. Both methods branch on the same
// conditions; a change to one has to be checked against the other.
Route RainfallConditions::leaveForward()
{
    const int s = st(), q = p();
    const float t = m_.RainHours(s, q);
    const int16_t shape = m_.HyetoShape(s, q);
    // Long-duration totals the duration, mode and shape do not use.
    const bool longUsed = t > kDayHours && (shape < kHyetoShapeIshiguro || shape >= 10) &&
                          m_.DurationMode(s, q) != kDurationModeOwn;
    // The left-hand central shape, 12, counts as a long-duration shape like front, central and
    // back; Ishiguro and recorded do not.
    if (!longUsed) m_.Rain48(s, q) = m_.Rain72(s, q) = m_.RainLong(s, q) = 0;
    // Each total is kept only if the duration goes past the step before it. For exactly two days
    // Rain48 stays and the other two become 0; for exactly three days only RainLong becomes 0.
    if (t <= kTwoDayHours) m_.Rain72(s, q) = m_.RainLong(s, q) = 0;
    if (t <= kThreeDayHours) m_.RainLong(s, q) = 0;
    const int16_t count = m_.FormulaCount(s, q);
    // The upper bound of 9 keeps shape 12 out, since it may well use two formulas.
    if (count == 1 || (shape >= kHyetoShapeIshiguro && shape <= 9)) {
        m_.FormulaA2(s, q) = m_.FormulaB2(s, q) = 0;
        m_.FormulaN2(s, q) = m_.FormulaM2(s, q) = 0;
    }
    // Returns before the recorded data is cleared further down, because the recorded-rainfall
    // screen comes next and works on it.
    if (shape == kHyetoShapeRecorded) {
        m_.FormulaA1(s, q) = m_.FormulaB1(s, q) = 0;
        m_.FormulaN1(s, q) = m_.FormulaM1(s, q) = 0;
        return forwardRoute();
    }
    // A single formula is adopted as entered. With two, the adopted values are those next() stored
    // from the synthesis and must not be overwritten here.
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
    // Called only where the method is not modified RRL; that method still needs its surface
    // storage on the screens that follow.
    auto clearRrl = [&] {
        m_.RrlK(s, q) = m_.RrlN(s, q) = m_.RrlS1Full(s, q) = 0;
        for (int k = 1; k <= kRrlRowsCleared; ++k) m_.RrlS2Q(s, q, k) = m_.RrlS2(s, q, k) = 0;
    };
    // These facility classes have no level-area-volume tables of their own, so the used and the
    // pitch rows are both emptied, whatever the runoff method.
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
        // Only a pond chain gets this far; it goes on to the save step, so outlet data of the pond
        // must not remain.
        ClearOutletSections(m_, s, q, kClearOutletSill);
        return forwardRoute();
    }
    if (lateral || m_.RunoffMethod == kRunoffModifiedRrl) return forwardRoute();
    clearRrl();
    return forwardRoute();
}

Route RainfallConditions::forwardRoute() const
{
    // Reads the model and changes nothing. The order of the tests decides: recorded rainfall comes
    // before everything else, then the facility class, then the lateral types, and only after
    // these the method and the guideline.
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
    // The lateral types are tested first, so a lateral pond returns to its inflow screen even with
    // the modified RRL method.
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
    // Only a pond chain outside the lateral product starts at the Z input; every other job starts
    // at the file dialog.
    if (m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain) return Route::first(kZInputScreen);
    return Route::first(kFileDialogScreen);
}

Route RainfallConditions::menu() const { return PondChainMenuRoute(m_); }

Route RainfallConditions::done() const { return Route::done(); }

void RainfallConditions::editFormula(int formula)
{
    // Text8 holds the upper end of the formula's range, so its meaning changes with the button:
    // the junction for formula 1 (0 to r), RainMinutes for formula 2 (r to the end).
    const int s = st(), q = p();
    colourFormulaButtons(formula);
    stale();
    m_.FormulaEntry = static_cast<int16_t>(formula);
    int16_t& r = m_.FormulaJunction(s, q);
    const double minutes = Int(static_cast<double>(m_.RainHours(s, q)) * units::kMinutesPerHour + 0.5);
    // The junction must lie below both the duration and RainMinutes, or the second range would be
    // empty. For 24 hours and a span of 1440, 60 is kept, while 1440 is replaced by the button's
    // default. r is a reference, so the model changes too.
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

Route RainfallConditions::synthTool()
{
    // Must be set before leaving: on the way back takeOverToolFormula() knows by this value whose
    // result to fetch.
    m_.ReturnContext = kReturnFromSynthTool;
    return Route::to(kSynthMethodScreen);
}

Route RainfallConditions::convTool()
{
    m_.ReturnContext = kReturnFromConvTool;
    return Route::to(kConvScreen);
}

void RainfallConditions::toolButtonReleased() { state_.hide("Label35"); }

}  // namespace kelvo::gui
