// The Kadoya-formula screen's rules (see tkadoya.h).
#include "tools/toc/tkadoya.h"

#include "core/format/formatr.h"
#include "core/model/optionvalues.h"
#include "tools/toc/tockadoya.h"

namespace kelvo::gui {

namespace {

// Holds the rules of the Kadoya screen: inputs and option codes live in the Model, what the window
// shows in a ScreenState shared with the TocFrame. load() replaces missing codes by defaults and
// then goes through the same choose methods as a click. fields() binds the boxes straight to the
// Model. calculate() checks the inputs, brings unit and C mode in line and lets run() calculate
// and fill the result panel; each of its ends is reported through the frame.
constexpr int kAreaChars = 9, kCoefChars = 9, kCChars = 4, kAChars = 10, kExpChars = 8;
constexpr float kDefaultC = 180;
constexpr const char* kThreeDecimalB = "####0.000";

// The formula's denominator as the screen shows it under " a", by form.
const std::string kFormulaText[3] = {"ti       + b", "(ti + b)", "(√ti + b)"};

// Guards the two tables indexed by form, kFormulaText and kKadoyaExponentOffset, which have three
// entries each.
bool KnownForm(int16_t form) { return form >= kKadoyaFormGeneral && form <= kKadoyaFormKinki; }

}  // namespace

// The frame keeps working on *state_, so state_ must be declared, and thereby built, before
// frame_. Holding both by pointer keeps their addresses fixed.
Tkadoya::Tkadoya(Model& m, Prompt& prompt, TocFrame::Preview preview, std::vector<std::string> printers,
                 std::string defaultPrinter)
    : state_(std::make_unique<ScreenState>()),
      frame_(std::make_unique<TocFrame>(m, prompt, *state_, kKadoyaPrintPanelNames, std::move(preview),
                                        std::move(printers), std::move(defaultPrinter)))
{
}

void Tkadoya::load()
{
    Model& m = model();
    frame_->load();
    // Zero stands for a value not given yet in these three; other values pass through here
    // unchanged.
    if (m.KadoyaCoefCMode == 0) m.KadoyaCoefCMode = kKadoyaCWeighted;
    if (m.TocKadoyaC == 0) m.TocKadoyaC = kDefaultC;
    if (m.KadoyaTimeUnit == 0) m.KadoyaTimeUnit = kKadoyaMinutes;
    // The settings default may itself be no known form, so the next line checks again and falls
    // back to the general one. With a stored form of -1 and a default of 5, the screen opens on
    // the general form.
    if (!KnownForm(m.KadoyaFormulaForm)) m.KadoyaFormulaForm = m.FormulaFormDefault;
    if (!KnownForm(m.KadoyaFormulaForm)) m.KadoyaFormulaForm = kKadoyaFormGeneral;
    // A stored mode or unit that is neither known code is rewritten here, and the choose methods
    // call edited() on such a change. They therefore run inside the frame's loading().
    frame_->loading([&] {
        chooseForm(m.KadoyaFormulaForm);
        chooseCMode(m.KadoyaCoefCMode == kKadoyaCEntered ? kKadoyaCEntered : kKadoyaCWeighted);
        chooseUnit(m.KadoyaTimeUnit == kKadoyaHours ? kKadoyaHours : kKadoyaMinutes);
    });
    // Stands until run() writes its own caption, for a result or for a failure.
    state_->setText("Label13", kKadoyaResultDesigned);
    state_->setText("Label19", "");
    frame_->loadPrint();
}

// The rows write directly into the Model's members, so the Model must outlive them. Enter walks
// down one sub-basin and then the other, passes the options, and goes through a, b, n and m to the
// calculation button.
FieldRows Tkadoya::fields()
{
    Model& m = model();
    auto edited = [this] { frame_->edited(); };
    // The typing limits equal the length of the mask: "#####0.00" has nine characters, as
    // kAreaChars.
    auto rule = [](const char* mask, int chars, NumericRange range, const std::string& message) {
        NumericRule r(mask);
        r.setTypingLimit(chars).refuseOutside(range, message);
        return r;
    };
    // The mask of b comes from the settings, with three decimals when none is given, and the limit
    // grows from 9 to 10 characters for four decimals. Both are read when the rows are made; a
    // later change of the setting needs new rows.
    NumericRule b(m.FormulaBFormat.empty() ? kThreeDecimalB : m.FormulaBFormat);
    b.setTypingLimit(m.FormulaBDecimals == kBDecimalsFour ? kKadoyaBCharsFour : kKadoyaBCharsThree)
        .refuseOutside(kKadoyaBRange.accepted, kKadoyaBMessage);

    FieldRows rows;
    rows.push_back(FieldRow("Text2_0", rule(kKadoyaAreaMask, kAreaChars, kKadoyaAreaRange.accepted, kKadoyaAreaMessage),
                            ToolEdits(BindValue(m.KadoyaArea1), edited))
                       .enterTo("Text4_0"));
    rows.push_back(FieldRow("Text4_0", rule(kKadoyaCoefMask, kCoefChars, kKadoyaCoefRange.accepted, kKadoyaCoefMessage),
                            ToolEdits(BindValue(m.TocKadoyaCoef1), edited))
                       .enterTo("Text2_1"));
    rows.push_back(FieldRow("Text2_1", rule(kKadoyaAreaMask, kAreaChars, kKadoyaAreaRange.accepted, kKadoyaAreaMessage),
                            ToolEdits(BindValue(m.KadoyaArea2), edited))
                       .enterTo("Text4_1"));
    rows.push_back(FieldRow("Text4_1", rule(kKadoyaCoefMask, kCoefChars, kKadoyaCoefRange.accepted, kKadoyaCoefMessage),
                            ToolEdits(BindValue(m.TocKadoyaCoef2), edited))
                       .onEnter([this] {
                           // Decided when Enter is pressed, since the mode can change after the
                           // rows were made. It leads to the option that is checked.
                           return std::string(model().KadoyaCoefCMode == kKadoyaCWeighted ? "Option3" : "Option4");
                       }));
    rows.push_back(FieldRow("Text1", rule(kKadoyaCMask, kCChars, kKadoyaCRange.accepted, kKadoyaCMessage),
                            ToolEdits(BindValue(m.TocKadoyaC), edited))
                       .onEnter([this] { return focusAfterCMode(); }));
    rows.push_back(FieldRow("Text5", rule(kKadoyaAMask, kAChars, kKadoyaARange.accepted, kKadoyaAMessage),
                            ToolEdits(BindValue(m.KadoyaA), edited))
                       .enterTo("Text6"));
    // b is moved into the row and must not be used after this line.
    rows.push_back(FieldRow("Text6", std::move(b), ToolEdits(BindValue(m.KadoyaB), edited)).enterTo("Text7"));
    rows.push_back(FieldRow("Text7", rule(kKadoyaExpMask, kExpChars, kKadoyaNRange.accepted, kKadoyaNMessage),
                            ToolEdits(BindValue(m.KadoyaN), edited))
                       .enterTo("Text8"));
    rows.push_back(FieldRow("Text8", rule(kKadoyaExpMask, kExpChars, kKadoyaMRange.accepted, kKadoyaMMessage),
                            ToolEdits(BindValue(m.KadoyaM), edited))
                       .enterTo(kTocCalcButtonName));
    return rows;
}

// A form outside the table becomes the general one, so the index into kFormulaText below stays
// valid.
void Tkadoya::chooseForm(int16_t form)
{
    Model& m = model();
    if (!KnownForm(form)) form = kKadoyaFormGeneral;
    // Compared before the store; after it the two would be equal and a change would never be
    // noticed.
    if (m.KadoyaFormulaForm != form) frame_->edited();
    m.KadoyaFormulaForm = form;
    state_->setChecked("Option30", form == kKadoyaFormGeneral);
    state_->setChecked("Option31", form == kKadoyaFormNagano);
    state_->setChecked("Option32", form == kKadoyaFormKinki);
    state_->setText("Label11", kFormulaText[form]);
}

// Checks the form itself instead of relying on load(), as the Model's value is used as an index
// here.
int Tkadoya::exponentOffset() const
{
    const int16_t form = model().KadoyaFormulaForm;
    return kKadoyaExponentOffset[KnownForm(form) ? form : kKadoyaFormGeneral];
}

std::string Tkadoya::focusAfterForm() const { return state_->shown("Text2_0") ? "Text2_0" : kTocMainButton; }

// Anything but the entered mode shows as weighted. The box for C and its label are visible in
// entered mode only.
void Tkadoya::chooseCMode(int16_t mode)
{
    Model& m = model();
    if (m.KadoyaCoefCMode != mode) frame_->edited();
    m.KadoyaCoefCMode = mode;
    const bool entered = mode == kKadoyaCEntered;
    state_->setChecked("Option3", !entered);
    state_->setChecked("Option4", entered);
    state_->show("Label7", entered);
    state_->show("Text1", entered);
}

// Leads to the unit option that is checked at the moment.
std::string Tkadoya::focusAfterCMode() const
{
    return model().KadoyaTimeUnit == kKadoyaMinutes ? "Option8" : "Option7";
}

// Keeps five things in step: unit code, divisor, unit text, mask of tp and the label beside the
// result. Setting KadoyaTimeUnit alone would leave the others on the old unit.
void Tkadoya::chooseUnit(int16_t unit)
{
    Model& m = model();
    const bool hours = unit == kKadoyaHours;
    if (m.KadoyaTimeUnit != unit) frame_->edited();
    m.KadoyaTimeUnit = hours ? kKadoyaHours : kKadoyaMinutes;
    m.KadoyaTiDivisor = hours ? kMinutesPerHour : 1.0f;
    m.KadoyaTiUnitText = hours ? kKadoyaHourText : kKadoyaMinuteText;
    timeMask_ = hours ? kKadoyaHourMask : kKadoyaMinuteMask;
    state_->setChecked("Option8", !hours);
    state_->setChecked("Option7", hours);
    state_->setText("Label24", "(" + m.KadoyaTiUnitText + ")");
}

void Tkadoya::refuse(const std::string& message)
{
    Prompt& prompt = frame_->prompt();
    prompt.refuse(message);
}

// Checks, prepares and runs the calculation. An area of zero is allowed, and then its coefficient
// may be zero too; an area of 10 with coefficient 0 is refused with kKadoyaCoefZeroMessage.
TocOutcome Tkadoya::calculate()
{
    Model& m = model();
    // A fresh screen (no formula yet) calculates nothing and says nothing.
    if (m.KadoyaA == 0 || m.KadoyaM == 0) {
        clearResult();
        return frame_->calculated(TocOutcome::Nothing);
    }
    const double ca1 = m.KadoyaArea1, ca2 = m.KadoyaArea2;
    const float f1 = m.TocKadoyaCoef1, f2 = m.TocKadoyaCoef2;
    // Points to one of the message constants of the header, which live as long as the program. The
    // else-if chain stops at the first failure, so one message at most is shown.
    const std::string* refusal = nullptr;
    if (!kKadoyaAreaRange.holds(ca1) || !kKadoyaAreaRange.holds(ca2)) refusal = &kKadoyaAreaMessage;
    else if (!kKadoyaCoefRange.holds(f1) || !kKadoyaCoefRange.holds(f2))
        refusal = &kKadoyaCoefMessage;
    else if ((ca1 != 0 && f1 == 0) || (ca2 != 0 && f2 == 0)) refusal = &kKadoyaCoefZeroMessage;
    else if (m.KadoyaCoefCMode == kKadoyaCEntered && !kKadoyaCRange.holds(m.TocKadoyaC)) refusal = &kKadoyaCMessage;
    else if (!kKadoyaARange.holds(m.KadoyaA)) refusal = &kKadoyaAMessage;
    else if (!kKadoyaBRange.holds(m.KadoyaB)) refusal = &kKadoyaBMessage;
    else if (!kKadoyaNRange.holds(m.KadoyaN)) refusal = &kKadoyaNMessage;
    else if (!kKadoyaMRange.holds(m.KadoyaM)) refusal = &kKadoyaMMessage;
    // The old number is emptied on a refusal, so it cannot be read as the result of the refused
    // inputs.
    if (refusal) {
        refuse(*refusal);
        clearResult();
        return frame_->calculated(TocOutcome::Refused);
    }
    // Restores the unit label, which a run ending in NotComputable leaves blank, and refreshes the
    // divisor in the Model before KadoyaCalculate gets it. This call and the next may mark the
    // inputs as edited, so they come before run() stores its result.
    chooseUnit(m.KadoyaTimeUnit == kKadoyaMinutes ? kKadoyaMinutes : kKadoyaHours);
    // One part without area: the C entered is used.
    if (ca1 == 0 || ca2 == 0) chooseCMode(kKadoyaCEntered);
    return frame_->calculated(run());
}

// Turns the end of the calculation into what the panel shows and the outcome the frame is told.
// Only Converged leaves the switch and goes on to store a tp.
TocOutcome Tkadoya::run()
{
    Model& m = model();
    switch (KadoyaCalculate(m)) {
    case KadoyaEnd::NoInput:
        clearResult();
        return TocOutcome::Nothing;
    case KadoyaEnd::Bracket:
        refuse(kKadoyaBracketMessage);
        clearResult();
        return TocOutcome::Refused;
    case KadoyaEnd::TooLong:
        refuse(kKadoyaTooLongMessage);
        clearResult();
        return TocOutcome::Refused;
    case KadoyaEnd::NotComputable:
        // This end speaks through the panel and not through a message: the caption itself says so,
        // and unit and number are blanked.
        state_->setText("Label13", kKadoyaNotComputable);
        state_->setText("Label24", "");
        state_->setText("Label19", "");
        return TocOutcome::Refused;
    case KadoyaEnd::Converged: break;
    }
    // The converged step picks the trial whose tp is the answer, so it is read on this path alone.
    const double tp = m.TocKadoyaTpTrial(m.KadoyaConvergedStep);
    // Caption and unit are set again each time, because an earlier run may have replaced the one
    // and blanked the other.
    state_->setText("Label13", kKadoyaResultCaption);
    state_->setText("Label24", "(" + m.KadoyaTiUnitText + ")");
    // The mask rounds the display only: in minutes 90.04 shows as 90.0, while storeResult() below
    // is handed the full tp.
    state_->setText("Label19", FormatR(tp, timeMask_));
    frame_->storeResult(tp, false);
    return TocOutcome::Result;
}

// Empties the number only; caption and unit stay as they are.
void Tkadoya::clearResult() { state_->setText("Label19", ""); }

// The calculation is handed over as a callback, so the frame can run it on the way out with the
// same checks and messages as the button.
std::optional<Route> Tkadoya::leaveMain()
{
    return frame_->leaveMain([this] { return calculate(); });
}

}  // namespace kelvo::gui
