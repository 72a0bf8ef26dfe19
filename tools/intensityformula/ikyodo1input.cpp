// The synthesis tool's input and result screen (see ikyodo1input.h).
#include "tools/intensityformula/ikyodo1input.h"

#include <cmath>
#include <utility>

#include "core/files/optionfile.h"
#include "core/files/toolblocks.h"
#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "tools/intensityformula/intensityranges.h"

namespace kelvo::gui {

namespace {

// Holds the input and result screen's logic without widgets: the inputs live in the Model, what is
// shown lives in a ScreenState, and the last calculation in result_. An edit reaches the Model
// through store() or chooseUnit(), which report it to the result rule; run() then calculates from
// the Model and either stores the formula there or refuses. load() must come first, since it
// settles the unit and the defaults that the later steps read. Each run replaces result_ and
// raises the serial by which the window knows that its grid is out of date.
constexpr double kMinutesPerHour = 60;
constexpr double kHourDecimalsFactor = 100000;  // durations in hours keep five decimals

// The controls that show the range of each formula (split method only).
constexpr const char* kRangeControls[] = {"Label21", "Text11", "Label4", "Label5", "Label11",
                                          "Label22", "Label23", "Label30", "Label37", "Label38"};
// The controls of the synthesized formula.
constexpr const char* kResultControls[] = {"Label8", "Label9", "Line3", "Label14", "Label18", "Label17", "Label16"};

// Gives whole minutes: 0.083 hours is 4.98, which becomes 5.
double ToMinutes(double v) { return Round5(v * kMinutesPerHour, 1); }
// 5 minutes is 0.083333... hours and is kept as 0.08333; ToMinutes() turns that into 4.9998 and so
// back to 5.
double ToHours(double v) { return Round5001(v / kMinutesPerHour, kHourDecimalsFactor); }

// What a refused calculation leaves handed on: no composed formula (the menu's summary line, the
// rainfall screen and the conversion all read it).
void WithdrawSynthResult(Model& m)
{
    // Numbers, texts and row count are cleared together, so that no reader finds a text without
    // its coefficients. The entered values of the two formulas are left as they are.
    m.IntensityToolA = 0;
    m.IntensityToolB = 0;
    m.IntensityToolN = 0;
    m.IntensityToolM = 0;
    m.SynthExpText.clear();
    m.SynthExpText1.clear();
    m.SynthExpText2.clear();
    m.SynthRowCount = 0;
    m.SynthMarkedRow = 0;
}

}  // namespace

// Members are initialised in the order of their declaration, so state_ must stay declared before
// panel_, which is given *state_ here. The callback of rule_ captures the Model by reference, so
// the Model must outlive this object. Nothing is calculated until load().
SynthEntry::SynthEntry(Model& m, Prompt& prompt, PreviewHook preview, std::vector<std::string> printers,
                       std::string defaultPrinter)
    : m_(m),
      prompt_(prompt),
      preview_(std::move(preview)),
      printers_(std::move(printers)),
      defaultPrinter_(std::move(defaultPrinter)),
      panel_(m, *state_,
             ToolPrintPanelSetup{kSynthPrintPanelNames, ToolButtonRule::Synthesis, kReturnFromSynthTool, kJobSynthTool}),
      rule_(m, [&m] { WithdrawSynthResult(m); })
{
}

// show() runs inside the rule's loading(), because it calls chooseUnit() and run(), and both can
// report to rule_. Calling show() directly would let the filling of a default count as an edit by
// the user.
void SynthEntry::load()
{
    rule_.loading([this] { show(); });
}

// The order matters: the unit is settled first because the defaults depend on it, the calculation
// follows because it reads both, and the print panel comes last because its print choice may
// replace the caption given to "Command21" here.
void SynthEntry::show()
{
    m_.ToolCalcFresh = 0;
    state_->setText("Command21", "戻る");
    state_->hide("Command1");
    state_->show("Command4", !SynthFromRainfall(m_));

    state_->setText("Label1_1", splitMethod() ? kSynthSplitTitle : kSynthAverageTitle);
    for (const char* name : kRangeControls) state_->show(name, splitMethod());

    // Any value other than hours, an unset 0 included, becomes minutes. The previous unit is set
    // with it, so that both agree.
    if (m_.IntensityUnitConvert != kSynthUnitHours) {
        m_.IntensityUnitConvert = kSynthUnitMinutes;
        m_.SynthPrevUnit = kSynthUnitMinutes;
    }
    const bool hours = m_.IntensityUnitConvert == kSynthUnitHours;
    // These defaults are filled in the unit already stored, with no conversion: an unset TK
    // becomes 1440 in minutes or 24 in hours.
    if (m_.IntensityToolMaxDuration <= 0) m_.IntensityToolMaxDuration = hours ? kDefaultTkHours : kDefaultTkMinutes;
    if (m_.IntensityToolSplitDuration <= 0)
        m_.IntensityToolSplitDuration = hours ? kDefaultSplitHours : kDefaultSplitMinutes;
    if (m_.IntensityToolPitch <= 0) m_.IntensityToolPitch = hours ? kDefaultPitchHours : kDefaultPitchMinutes;
    // A TK of 1440 with the unit on hours becomes 24. The split is replaced too, whatever it was,
    // because one such as 180 would lie above the new TK.
    if (hours && m_.IntensityToolMaxDuration >= kHourTkLimit) {
        m_.IntensityToolMaxDuration = kDefaultTkHours;
        m_.IntensityToolSplitDuration = kDefaultSplitHours;
    }
    // Tested apart from TK: a pitch of 10 becomes 0.083, while one of 5 stays as 5 hours.
    if (hours && m_.IntensityToolPitch >= kHourPitchLimit) m_.IntensityToolPitch = kDefaultPitchHours;

    // Choosing the stored unit converts nothing.
    chooseUnit(m_.IntensityUnitConvert);
    run(true);
    panel_.load(printers_, defaultPrinter_);
}

std::string SynthEntry::caption() const { return SynthFromRainfall(m_) ? m_.InputCaption : kSynthToolCaption; }

// Lets one switch serve reading and writing. Casting const away is valid because the reference
// comes out of m_, which is a non-const Model&.
double& SynthEntry::input(SynthInputField f)
{
    return const_cast<double&>(std::as_const(*this).input(f));
}

// Pitch leaves the switch and is answered by the last return, so every path yields a reference
// into the Model. A new enumerator needs its own case, or it would read and write the pitch.
const double& SynthEntry::input(SynthInputField f) const
{
    switch (f) {
    case SynthInputField::MaxDuration: return m_.IntensityToolMaxDuration;
    case SynthInputField::Split: return m_.IntensityToolSplitDuration;
    case SynthInputField::A1: return m_.IntensityToolA1;
    case SynthInputField::B1: return m_.IntensityToolB1;
    case SynthInputField::N1: return m_.IntensityToolN1;
    case SynthInputField::M1: return m_.IntensityToolM1;
    case SynthInputField::A2: return m_.IntensityToolA2;
    case SynthInputField::B2: return m_.IntensityToolB2;
    case SynthInputField::N2: return m_.IntensityToolN2;
    case SynthInputField::M2: return m_.IntensityToolM2;
    case SynthInputField::Pitch: break;
    }
    return m_.IntensityToolPitch;
}

double SynthEntry::value(SynthInputField f) const { return input(f); }

// The comparison must come before the assignment: passing through a field and storing the same
// number again is no edit, and the result stays fresh.
void SynthEntry::store(SynthInputField f, double v)
{
    double& stored = input(f);
    if (stored != v) {
        m_.ToolCalcFresh = 0;
        rule_.edited();
    }
    stored = v;
}

// Builds the rows in the order in which Enter moves. Text1 needs the fallback Text2 because its
// next field, Text11, is hidden under the average method.
FieldRows SynthEntry::fields()
{
    struct Spec {
        const char* name;
        SynthInputField input;
        const char* mask;         // nullptr: the mask of b
        const FieldRange* range;  // nullptr: any value
        const char* next;
        const char* fallback;
    };
    const Spec specs[] = {
        {"Text1", SynthInputField::MaxDuration, kSynthDurationMask, &kToolTkRange, "Text11", "Text2"},
        {"Text11", SynthInputField::Split, kSynthDurationMask, &kToolSplitRange, "Text2", ""},
        // each formula in the order it is drawn, a over ti^(n/m) + b, as Tab goes (the form's tab order)
        {"Text2", SynthInputField::A1, kSynthCoefMask, &kToolA1Range, "Text4", ""},
        {"Text4", SynthInputField::N1, kSynthExpMask, &kToolN1Range, "Text5", ""},
        {"Text5", SynthInputField::M1, kSynthExpMask, &kToolM1Range, "Text3", ""},
        {"Text3", SynthInputField::B1, nullptr, nullptr, "Text6", ""},
        {"Text6", SynthInputField::A2, kSynthCoefMask, &kToolA2Range, "Text8", ""},
        {"Text8", SynthInputField::N2, kSynthExpMask, &kToolN2Range, "Text9", ""},
        {"Text9", SynthInputField::M2, kSynthExpMask, &kToolM2Range, "Text7", ""},
        {"Text7", SynthInputField::B2, nullptr, nullptr, "Text14", ""},
        {"Text14", SynthInputField::Pitch, kSynthDurationMask, &kToolPitchRange, "Command3", ""},
    };
    // The mask of b is fixed when the rows are built; a later change of FormulaBDecimals does not
    // reach them. The window widens the two b fields on the same test.
    const bool fourDecimals = m_.FormulaBDecimals == kBDecimalsFour;
    FieldRows rows;
    for (const Spec& spec : specs) {
        NumericRule rule(spec.mask ? spec.mask : (fourDecimals ? kFormulaBFormat4 : kFormulaBFormat3));
        if (const FieldRange* range = spec.range) {
            // the split duration lies further below the longest duration
            const bool split = spec.input == SynthInputField::Split;
            // The range pointer is copied into the lambda because the specs array ends with this
            // function. The check reads m_ when it runs, so the limits follow the current inputs.
            rule.refuseUnless([this, range, split](double v) { return SynthInputAccepted(*range, split, v, m_); },
                              std::string(range->message));
        }
        // Copied out of spec for the same reason: the binding is used long after the array is
        // gone.
        const SynthInputField f = spec.input;
        rows.push_back(FieldRow(spec.name, std::move(rule),
                                BindThrough<double>([this, f] { return value(f); }, [this, f](double v) { store(f, v); }))
                           .enterTo(spec.next, spec.fallback)
                           .refocusOnRefusal(false));
    }
    // These actions are attached by position, so the first, second and last specs must remain TK,
    // the split and the pitch. Reordering the table would attach them to other fields.
    rows[0] = std::move(rows[0]).onEnterDo([this] { maxDurationEntered(); });
    rows[1] = std::move(rows[1]).onEnterDo([this] { splitEntered(); });
    rows.back() = std::move(rows.back()).onEnterDo([this] { pitchEntered(); });
    return rows;
}

// Reads the Model, not the field, so the accepted value must already be stored when this runs.
void SynthEntry::maxDurationEntered()
{
    state_->setText("Label23", FormatR(m_.IntensityToolMaxDuration, kSynthDurationMask));
}

void SynthEntry::splitEntered()
{
    state_->setText("Label22", FormatR(m_.IntensityToolSplitDuration, kSynthDurationMask));
    maxDurationEntered();
}

// With inputs that fail the check, Enter here does nothing and shows no message, unlike the
// calculate button.
void SynthEntry::pitchEntered()
{
    if (SynthInputsValid(m_)) run(false);
}

// Going from minutes to hours turns TK 1440 into 24, the split 180 into 3 and the pitch 5 into
// 0.08333. The coefficients of the two formulas are not converted.
void SynthEntry::chooseUnit(int16_t unit)
{
    // The old unit is saved before it is overwritten, as the difference between the two decides
    // whether values are converted. Choosing the same unit again therefore only fills unset
    // values.
    m_.SynthPrevUnit = m_.IntensityUnitConvert;
    m_.IntensityUnitConvert = unit;
    const bool hours = unit == kSynthUnitHours;
    const bool converted = m_.SynthPrevUnit != unit;
    auto adjust = [&](double& v, double minutesDefault, double hoursDefault) {
        const double before = v;
        if (v <= 0) v = hours ? hoursDefault : minutesDefault;
        else if (converted) v = hours ? ToHours(v) : ToMinutes(v);
        // Marks an edit only when the number really changed, so choosing the current unit again
        // leaves the result fresh.
        if (v != before) {
            m_.ToolCalcFresh = 0;
            rule_.edited();
        }
    };
    adjust(m_.IntensityToolMaxDuration, kDefaultTkMinutes, kDefaultTkHours);
    adjust(m_.IntensityToolSplitDuration, kDefaultSplitMinutes, kDefaultSplitHours);
    adjust(m_.IntensityToolPitch, kDefaultPitchMinutes, kDefaultPitchHours);
    // Tested after the conversion: 30000 minutes gives 500 hours, which reaches the limit and
    // becomes 24 with a split of 3.
    if (hours && m_.IntensityToolMaxDuration >= kHourTkLimit) {
        m_.IntensityToolMaxDuration = kDefaultTkHours;
        m_.IntensityToolSplitDuration = kDefaultSplitHours;
        m_.ToolCalcFresh = 0;
        rule_.edited();
    }
    showUnit();
    showDurations();
}

// The unit text is kept in the Model as well as in the labels, because cell() reads it for the
// grid's second heading row.
void SynthEntry::showUnit()
{
    const bool hours = m_.IntensityUnitConvert == kSynthUnitHours;
    m_.SynthTimeUnitText = hours ? kSynthUnitTextHours : kSynthUnitTextMinutes;
    state_->setChecked("Option1", !hours);
    state_->setChecked("Option2", hours);
    state_->setText("Label39", hours ? kSynthUnitNoteHours : kSynthUnitNoteMinutes);
    for (const char* name : {"Label6", "Label10", "Label5", "Label37"}) state_->setText(name, m_.SynthTimeUnitText);
}

void SynthEntry::showDurations()
{
    state_->setText("Label22", FormatR(m_.IntensityToolSplitDuration, kSynthDurationMask));
    state_->setText("Label23", FormatR(m_.IntensityToolMaxDuration, kSynthDurationMask));
}

bool SynthEntry::calculate() { return run(false); }

// One calculation: a refusal clears the result shown and, unless quiet, is reported.
bool SynthEntry::run(bool quiet)
{
    // Works on a copy of the inputs and returns a separate result, so the formula handed on is
    // untouched until the outcome is known.
    SynthResult r = SynthesizeFormulas(SynthInputFromModel(m_));
    if (!r.ok && !quiet) {
        prompt_.refuse(r.message);
    }
    if (r.ok) {
        StoreSynthResult(m_, r);
        rule_.resulted();
        m_.ToolCalcFresh = 1;
        m_.SkipMainRefresh = 1;
    } else {
        // a silent calculation (on opening) withdraws nothing: only an edit does
        if (!quiet) rule_.withdraw();
        m_.ToolCalcFresh = 0;
    }
    // The move comes last because r is still needed above for the message and the storing. A
    // refused result is taken over too, even a quiet one, and the serial rises, so the window
    // drops the earlier rows.
    result_ = std::move(r);
    ++serial_;
    showResult();
    return result_.ok;
}

// A format held in the Model goes before the one derived from the number of decimals.
std::string SynthEntry::bMask() const
{
    if (!m_.FormulaBFormat.empty()) return m_.FormulaBFormat;
    return m_.FormulaBDecimals == kBDecimalsFour ? kFormulaBFormat4 : kFormulaBFormat3;
}

// After a refusal the labels are hidden with their old texts in them. The sign of b has its own
// label, so a b of -2.5 is shown as "-" followed by the absolute value, not with two signs.
void SynthEntry::showResult()
{
    const bool shown = result_.ok;
    for (const char* name : kResultControls) state_->show(name, shown);
    if (!shown) return;
    state_->setText("Label9", FormatR(result_.a, kSynthCoefMask));
    state_->setText("Label17", result_.b < 0 ? "-" : "+");
    state_->setText("Label16", FormatR(std::fabs(result_.b), bMask()));
    state_->setText("Label18", result_.expText);
}

int SynthEntry::gridRows() const { return kSynthGridHeadRows + static_cast<int>(result_.rows.size()); }

// Row 0 holds the titles, row 1 the units, and row 2 is sample 0. Indices outside the grid give an
// empty text, so the sample lookup and the default case see only valid ones.
std::string SynthEntry::cell(int row, int col) const
{
    static const std::array<std::string, kSynthGridCols> kHeads = {" 継続時間", "  Ii1強度", "  Ii2強度", "  Ii3強度"};
    if (col < 0 || col >= kSynthGridCols || row < 0 || row >= gridRows()) return {};
    if (row == 0) return kHeads[static_cast<std::size_t>(col)];
    if (row == 1) return col == 0 ? "   " + m_.SynthTimeUnitText : "(mm/hr) ";
    const SynthSample& s = result_.rows[static_cast<std::size_t>(row - kSynthGridHeadRows)];
    switch (col) {
    case 0: return FormatR(s.t, kSynthDurationMask);
    case 1: return FormatR(s.r1, kSynthCoefMask);
    case 2: return FormatR(s.r2, kSynthCoefMask);
    default: return FormatR(s.fit, kSynthCoefMask);
    }
}

// A sample whose source is 1 has columns 1 and 3 blue; one whose source is neither 1 nor 2 has
// column 3 alone.
bool SynthEntry::cellBlue(int row, int col) const
{
    if (row < kSynthGridHeadRows || row >= gridRows()) return false;
    const SynthSample& s = result_.rows[static_cast<std::size_t>(row - kSynthGridHeadRows)];
    return col == 3 || (col >= 1 && col <= 2 && s.source == col);
}

RouteTarget SynthEntry::leaveTarget() const { return ToolReturnTarget(SynthFromRainfall(m_)); }

// The rule is handed the calculation and decides whether to run it. Its outcome is not looked at,
// so a refusal does not hold the user here.
Route SynthEntry::back()
{
    rule_.leave([this] { return calculate(); });
    return Route::back(kSynthMethodScreen);
}

Route SynthEntry::menu()
{
    rule_.leave([this] { return calculate(); });
    return Route::menu();
}

std::optional<Route> SynthEntry::leave()
{
    // A refusal ends here with no route, before the settings are saved or the print settings
    // touched.
    if (!fresh() && !calculate()) return std::nullopt;
    m_.ToolCalcFresh = 0;
    // A failed save is reported, but the tool still finishes and prints.
    if (!ToolSettingsSave(m_, ToolFile::Kyod1)) {
        prompt_.refuse(kToolFileSaveFailed);
    }
    // Set before FinishToolAndPrint(), which is handed both the Model and the preview hook.
    m_.PageNumberOn = 1;
    m_.HeadingNumber = 0;
    return FinishToolAndPrint(m_, kPrintSubSynth, SynthFromRainfall(m_), preview_);
}

}  // namespace kelvo::gui
