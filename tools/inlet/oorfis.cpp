// The inlet-section screen's rules (see oorfis.h).
#include "tools/inlet/oorfis.h"

#include <array>
#include <string_view>
#include <utility>

#include "chains/screennames.h"
#include "core/files/toolblocks.h"
#include "core/format/formatr.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

// The widest value the mask shows, such as "1234.5678", takes nine characters; ten leave one to
// spare.
constexpr int kInputChars = 10;
// The ratio boxes show their "0.00" text whole, up to the widest value the ratio rule accepts
// ("1000.00"), so that the rule, not the box's width, refuses.
constexpr int kRatioTyping = 7;
constexpr const char* kInputMask = "###0.0000";
constexpr const char* kRatioMask = "0.00";
constexpr const char* kResultMask = "##0.000";
// The code here compares ResultPrintOn with kOff alone, so a 0 that was never set counts as
// printing on.
constexpr int16_t kOn = 1, kOff = 2;

// The seven inputs the settings file holds.
struct InletInputs {
    int16_t shape;
    double alpha, beta, qc, c1, hl, hhl;
};

// Copies by value, so the copy outlasts a settings load that overwrites the tool. The braces fill
// InletInputs by position: six members are doubles, and two of them swapped here would still
// compile.
InletInputs InputsOf(const InletTool& t)
{
    return {t.InletSectionShape, t.InletAlpha, t.InletBeta, t.InletQc, t.InletC1, t.InletHL, t.InletHHL};
}

}  // namespace

// The guideline is tested first, so the simple sheet wins whatever the pond's kind. The answer
// follows the current stage and pond.
std::string InletReturnSheet(const Model& m)
{
    if (m.GuidelineInfiltration == kGuidelineSimpleSheet) return kOutletSheetScreen;
    if (m.PondKind(m.CurStage, m.CurPond) == kPondKindSingle) return kOutletInfilSheetScreen;
    return kTankRegulatingSheetScreen;
}

Oorfis::Oorfis(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
               std::string defaultPrinter)
    : ToolPrintHost(m, ToolPrintPanelSetup{kInletPrintPanelNames, ToolButtonRule::ConcentrationTime, kReturnFromInletTool,
                                           kJobInletTool},
                    std::move(preview), std::move(printers), std::move(defaultPrinter)),
      m_(m),
      prompt_(prompt),
      result_(m, [&m] { InletClearResults(m); })
{
}

std::string Oorfis::caption() const { return fromSheet() ? m_.InputCaption : kInletMenuCaption; }

// Remembers the inputs, lets the file overwrite them, then puts back those that were not 0. With
// HHL 12.5 and Qc 0 from the sheet, and 10 and 0.8 in the file, the tool ends with 12.5 and 0.8.
void Oorfis::loadSettings()
{
    if (InletInputsComplete(m_)) return;
    const InletInputs before = InputsOf(m_);
    // When the load returns false the method ends here, and the remembered values are not written
    // back.
    if (!ToolSettingsLoad(m_, ToolFile::Orifis, prompt_, [](const Model& read) { return InletSettingsValues(read); }))
        return;
    if (!fromSheet()) return;
    // From a sheet the file fills only what neither the sheet nor an earlier use gave.
    if (before.shape != 0) m_.InletSectionShape = before.shape;
    const std::array<std::pair<double, double*>, 6> kept = {{{before.alpha, &m_.InletAlpha},
                                                             {before.beta, &m_.InletBeta},
                                                             {before.qc, &m_.InletQc},
                                                             {before.c1, &m_.InletC1},
                                                             {before.hl, &m_.InletHL},
                                                             {before.hhl, &m_.InletHHL}}};
    for (const auto& [value, cell] : kept)
        if (value != 0) *cell = value;
}

// The order matters: held values are judged, the file fills the gaps, a sheet's values are judged
// together with the file's, and only then do the defaults go in. The shape and the buttons come
// last, because they set the controls from the settled inputs.
void Oorfis::load()
{
    m_.ToolCalcFresh = 0;
    // The settings file is judged when it is read. Opened from the menu, the values a project or
    // pond file brought are judged here, once, named by the project's file.
    if (!fromSheet()) CheckHeldTool<InletTool>(m_, prompt_, kHeldToolInlet, InletSettingsValues(m_));
    loadSettings();
    // From a sheet every input meets the boxes as a sheet's level is judged, on every opening: the
    // sheet's hand-over (not a file) and what a project brought before it, which the menu's opening
    // judges by its own boxes still. A refused one sets the inputs back to the screen's defaults,
    // told by its box's message.
    if (fromSheet()) {
        if (const std::optional<std::string> refusal = FirstRefusal(InletSettingsValues(m_, true))) {
            prompt_.refuse(*refusal);
            // Replaces only the InletTool part of the model; the rest of the project keeps its
            // values.
            static_cast<InletTool&>(m_) = InletTool{};
        }
    }
    if (m_.InletC1 == 0) m_.InletC1 = kInletDefaultC1;
    // Without a shape a ratio already held is not kept: both parts become 1.
    if (m_.InletSectionShape == 0) {
        m_.InletSectionShape = kInletRectangle;
        m_.InletAlpha = m_.InletBeta = 1;
    }
    state_->hide(kInletPrintPanelNames.previewFrame);
    clearResult();
    // chooseShape reports a change of shape as an edit. Here it only sets up the controls, so it
    // runs inside result_.loading.
    result_.loading([this] {
        if (m_.InletSectionShape == kInletRectangle || m_.InletSectionShape == kInletCircle) {
            chooseShape(m_.InletSectionShape);
        } else {
            // Another kind code handed over by a sheet: calculated, and shown, as a circle; neither
            // option is chosen.
            const int16_t kept = m_.InletSectionShape;
            // This call stores the circle's code, so the sheet's own code is put back right after
            // it and the calculation still sees that one.
            chooseShape(kInletCircle);
            m_.InletSectionShape = kept;
            state_->setChecked("Option2", false);
        }
    });
    m_.ToolCalcFresh = 0;
    loadPrintPanel();
    // Has to follow loadPrintPanel, whose own writes to the shared buttons would otherwise stand.
    applyButtons();
}

FieldRows Oorfis::fields()
{
    // The setter keeps the old value before storing, because inputChanged compares the two. Both
    // accessors refer to the model's own members, so the rows must not outlive the model.
    auto bind = [this](double& value) {
        return BindThrough<double>([&value] { return value; },
                                   [this, &value](double v) {
                                       const double before = value;
                                       value = v;
                                       inputChanged(before, v);
                                   });
    };
    NumericRule hhl(kInputMask);
    hhl.setTypingLimit(kInputChars).setBeepOnRefusal(false);
    // From a sheet the level is the pond's: any level a sheet takes.
    hhl.refuseUnless([this](double v) { return fromSheet() || kInletHHLRange.holds(v); }, kInletHHLMessage)
        .refuseUnless([this](double v) { return !fromSheet() || kInletSheetHHLRange.holds(v); }, kInletSheetHHLMessage);
    NumericRule hl(kInputMask);
    // HHL is read when the box is judged, not when the rows are built. With HHL 12.5 an HL of 12.4
    // passes this rule and 12.5 is refused; what passes must still lie in the fixed range.
    hl.setTypingLimit(kInputChars)
        .refuseUnless([this](double v) { return v >= 0 && v < m_.InletHHL; }, kInletHLMessage)
        .refuseOutside(kInletHLRange.accepted, kInletHLLimitMessage);
    NumericRule qc(kInputMask);
    qc.setTypingLimit(kInputChars).refuseOutside(kInletQcRange.accepted, kInletQcMessage);
    NumericRule c1(kInputMask);
    c1.setTypingLimit(kInputChars).refuseOutside(kInletC1Range.accepted, kInletC1Message);
    NumericRule alpha(kRatioMask);
    alpha.setTypingLimit(kRatioTyping).refuseUnless(InletRatioAccepted, kInletAlphaMessage);
    NumericRule beta(kRatioMask);
    beta.setTypingLimit(kRatioTyping).refuseUnless(InletRatioAccepted, kInletBetaMessage);

    FieldRows rows;
    rows.push_back(FieldRow("Text1", std::move(hhl), bind(m_.InletHHL)).enterTo("Text2").refocusOnRefusal(false));
    rows.push_back(FieldRow("Text2", std::move(hl), bind(m_.InletHL)).enterTo("Text3").refocusOnRefusal(false));
    rows.push_back(FieldRow("Text3", std::move(qc), bind(m_.InletQc)).enterTo("Text4").refocusOnRefusal(false));
    // The target is worked out when Enter is pressed, so it follows the shape chosen by then. A
    // code that is neither option goes to Option2, as it is shown as a circle.
    rows.push_back(FieldRow("Text4", std::move(c1), bind(m_.InletC1))
                       .onEnter([this] {
                           return std::string(m_.InletSectionShape == kInletRectangle ? "Option1" : "Option2");
                       })
                       .refocusOnRefusal(false));
    rows.push_back(FieldRow("Text5", std::move(alpha), bind(m_.InletAlpha)).enterTo("Text6").refocusOnRefusal(false));
    rows.push_back(FieldRow("Text6", std::move(beta), bind(m_.InletBeta))
                       .enterTo(kInletCalcButton)
                       .onLeft([this] { calculate(); })
                       .refocusOnRefusal(false));
    return rows;
}

// Typing 0.60 over 0.6 is no edit: the values are equal and the section stays current.
void Oorfis::inputChanged(double before, double after)
{
    if (before == after) return;
    m_.ToolCalcFresh = 0;
    result_.edited();
}

void Oorfis::chooseShape(int16_t shape)
{
    ScreenState& s = *state_;
    const bool rectangle = shape == kInletRectangle;
    // Compared before the new shape is stored, so choosing the option already in force leaves the
    // result current.
    if (m_.InletSectionShape != shape) {
        m_.ToolCalcFresh = 0;
        result_.edited();
    }
    m_.InletSectionShape = rectangle ? kInletRectangle : kInletCircle;
    s.setChecked("Option1", rectangle);
    s.setChecked("Option2", !rectangle);
    for (const std::string& name : kInletRatioRow) s.show(name, rectangle);
    s.show("Shape2", rectangle);
    s.show("Label3", rectangle);
    s.show(kInletWidthLabel, rectangle);
    s.show("Shape3", !rectangle);
    s.show("Line42", !rectangle);
    s.setText("Label4", rectangle ? kInletHeightCaption : kInletDiameterCaption);
    // A rectangle needs both parts, and one 0 resets both: 2 : 0 becomes 1 : 1, not 2 : 1.
    if (rectangle && (m_.InletAlpha == 0 || m_.InletBeta == 0)) {
        if (m_.InletAlpha != 1 || m_.InletBeta != 1) {
            m_.ToolCalcFresh = 0;
            result_.edited();
        }
        m_.InletAlpha = m_.InletBeta = 1;
    }
}

// InletCalculate works on the model itself. An end without a result blanks the labels, and stays
// silent when it brings no message. The result is marked fresh only after it has been shown.
InletEnd Oorfis::calculate()
{
    const InletOutcome outcome = InletCalculate(m_);
    if (outcome.end != InletEnd::Result) {
        clearResult();
        if (!outcome.message.empty()) {
            prompt_.refuse(outcome.message);
        }
        return outcome.end;
    }
    showResult();
    m_.ToolCalcFresh = 1;
    result_.resulted();
    m_.SkipMainRefresh = 1;
    return outcome.end;
}

// The height label also carries a circle's diameter. The width is blanked for a circle, so that an
// earlier rectangle's width does not stay behind.
void Oorfis::showResult()
{
    state_->setText(kInletAreaLabel, FormatR(m_.InletAo2, kResultMask));
    state_->setText(kInletHeightLabel, FormatR(m_.InletHeight, kResultMask));
    state_->setText(kInletWidthLabel, InletIsRectangle(m_) ? FormatR(m_.InletWidth, kResultMask) : std::string());
}

// Empties the labels only; the results in the model are cleared by the function given to result_.
void Oorfis::clearResult()
{
    for (const char* label : {kInletAreaLabel, kInletWidthLabel, kInletHeightLabel}) state_->setText(label, "");
}

bool Oorfis::printable() const
{
    if (m_.ResultPrintOn == kOff) return false;
    if (InletIsRectangle(m_) && (m_.InletAlpha == 0 || m_.InletBeta == 0)) return false;
    // As a negated range this also turns away a Qc that is not a number. 0 and the limit itself
    // are both outside.
    if (!(m_.InletQc > 0 && m_.InletQc < kInletInputLimit)) return false;
    return m_.InletHeight > 0;
}

// Each branch sets the visibility of both buttons, so nothing is left over from the previous call.
void Oorfis::applyButtons()
{
    ScreenState& s = *state_;
    const bool printing = m_.ResultPrintOn != kOff;
    const bool large = m_.PreviewScale == kPreviewScaleWindow;
    const std::string& leave = fromSheet() ? kInletReturnButton : kInletMenuButton;
    if (printing && large) {
        s.show(kInletBackButton);
        s.setText(kInletBackButton, leave);
        s.show(kInletMainButton);
        s.setText(kInletMainButton, kInletPrintButton);
    } else if (printing) {
        s.hide(kInletBackButton);
        s.show(kInletMainButton);
        s.setText(kInletMainButton, leave);
    } else if (fromSheet()) {
        s.show(kInletBackButton);
        s.setText(kInletBackButton, leave);
        s.hide(kInletMainButton);
    } else {
        s.hide(kInletBackButton);
        s.show(kInletMainButton);
        s.setText(kInletMainButton, leave);
    }
}

// Both exits ignore the answer: a withdrawn section does not hold the user on the screen.
bool Oorfis::recalculateIfStale()
{
    return result_.leave([this] { return calculate() == InletEnd::Result; }) != ToolLeave::Withdrawn;
}

Route Oorfis::leaveBack()
{
    // The section handed back is always one of the inputs shown.
    recalculateIfStale();
    if (fromSheet()) {
        if (m_.ProductMode == kProductLateral) m_.SkipMainRefresh = 1;
        return Route::to(InletReturnSheet(m_));
    }
    return Route::menu();
}

std::optional<Route> Oorfis::leaveMain()
{
    // Comes before printable(), which reads the height this may change or clear.
    recalculateIfStale();
    // A failed save is told, but the exit goes on.
    if (!ToolSettingsSave(m_, ToolFile::Orifis)) {
        prompt_.refuse(kToolFileSaveFailed);
    }
    const bool preview = printable() && m_.PreviewScale == kPreviewScaleWindow;
    if (fromSheet()) {
        if (m_.ProductMode == kProductLateral) m_.SkipMainRefresh = 1;
        if (preview) {
            m_.HeadingNumber = 0;
            showPreview({kPrintJobInlet, kPrintSubInlet, true});
        }
        return Route::to(InletReturnSheet(m_));
    }
    if (preview) {
        m_.HeadingNumber = 0;
        // Stands at 1 only while showPreview runs, and is 0 again before the screen recalculates.
        m_.SkipToolPrint = 1;
        showPreview({kPrintJobInlet, kPrintSubInlet});
        m_.SkipToolPrint = 0;
        // Active again: the screen calculates as on every activation.
        activated();
        return std::nullopt;
    }
    m_.SkipToolPrint = 0;
    return Route::done();
}

// Names the destination without calculating or writing anything, so asking for it does not start
// the exit. From the menu the target is empty.
RouteTarget Oorfis::backTarget() const
{
    if (fromSheet()) return InletReturnSheet(m_);
    return {};
}

RouteTarget Oorfis::mainTarget() const
{
    if (fromSheet()) return InletReturnSheet(m_);
    return {};
}

}  // namespace kelvo::gui
