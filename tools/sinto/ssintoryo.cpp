// The design infiltration amount screen's rules (see ssintoryo.h).
#include "tools/sinto/ssintoryo.h"

#include <utility>

#include "chains/screennames.h"
#include "core/format/formatr.h"
#include "core/model/mainwindowvalues.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {

namespace {

constexpr int16_t kPrintOff = 2;
constexpr int16_t kFresh = 1, kStale = 0;

// Masks and widths of the fields.
constexpr const char* kLengthMask = "#####0.000";  // L (cm), D (cm), λ
constexpr int kLengthChars = 10;
constexpr const char* kCoefMask = "##0.000";  // So, K3..AP
constexpr int kCoefChars = 7;
constexpr const char* kAreaMask = "#######0";  // A, L (m2)
constexpr int kAreaChars = 8;
constexpr const char* kCoefFMask = "0.000";
constexpr int kCoefFChars = 5;
// Ro keeps its decimals: a tab through the field never rounds it.
constexpr const char* kRainMask = "####0.000";
constexpr int kRainChars = 9;
constexpr const char* kYearsMask = "##0";
constexpr int kYearsChars = 3;
constexpr const char* kYMask = "###0.00";
constexpr int kYChars = 7;
constexpr const char* kK2InputMask = "0.00";
constexpr int kK2InputChars = 5;
constexpr const char* kA15ShownMask = "##0.000";

bool SintoIsCloggingField(const std::string& name)
{
    for (const char* clogging : {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text4"})
        if (name == clogging) return true;
    return false;
}

// A field of the screen: a visit that types nothing in it judges nothing.
NumericRule SintoFieldRule(const char* mask, int chars, bool beep = true)
{
    NumericRule rule(mask);
    rule.setTypingLimit(chars).setBeepOnRefusal(beep).setJudgesUntouchedOnLeave(false);
    return rule;
}

NumericRule Positive(const char* mask, int chars, const std::string& message, bool beep = true,
                     const std::string& enterMessage = {})
{
    NumericRule rule = SintoFieldRule(mask, chars, beep);
    rule.refuseUnless([](double v) { return v > 0; }, message, enterMessage);
    return rule;
}

// A clogging input: refused at 0 or below only while the screen judges the clogging inputs.
NumericRule Clogging(const SintoAmount& screen, const char* mask, int chars, const std::string& message,
                     bool beep = true, const std::string& enterMessage = {})
{
    NumericRule rule = SintoFieldRule(mask, chars, beep);
    rule.refuseUnless([&screen](double v) { return v > 0 || !screen.judgesClogging(); }, message, enterMessage);
    return rule;
}

}  // namespace

SintoAmount::SintoAmount(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
                         std::string defaultPrinter)
    : ToolPrintHost(m, ToolPrintPanelSetup{kSintoPrintPanelNames, ToolButtonRule::Sediment, kSintoFromSheet,
                                           kJobSintoTool},
                    std::move(preview), std::move(printers), std::move(defaultPrinter)),
      m_(m),
      prompt_(prompt),
      result_(m, [&m] { m.SintoQD = 0; })
{
}

bool SintoAmount::fromSheet() const { return SintoFromSheet(m_); }

std::string SintoAmount::caption() const { return fromSheet() ? m_.InputCaption : kSintoAmountCaption; }

template <class T>
FieldCell SintoAmount::bind(T& value)
{
    // A changed input makes the result shown stale: the navigation button calculates again.
    return BindThrough<T>([&value] { return value; },
                          [this, &value](T v) {
                              if (value != v) {
                                  m_.ToolCalcFresh = kStale;
                                  result_.edited();
                              }
                              value = v;
                          });
}

void SintoAmount::load()
{
    ScreenState& s = *state_;
    s.hide(kSintoFirstButtonName);
    menuShown_ = !fromSheet();
    s.hide(kSintoPrintPanelNames.previewFrame);
    // the defaults
    if (m_.InfilFacilityShape == 0) m_.InfilFacilityShape = kSintoShapeCylinder;
    if (m_.SintoK3 == 0) m_.SintoK3 = kSintoDefaultK3;
    if (m_.SintoK4 == 0) m_.SintoK4 = kSintoDefaultK4;
    if (m_.SintoK5 == 0) m_.SintoK5 = kSintoDefaultK5;
    if (m_.SintoAlpha == 0) m_.SintoAlpha = kSintoDefaultAlpha;
    if (m_.InfilTestKind == kSintoTestModel) m_.SintoK1 = 1;
    showHeadings();
    m_.ToolCalcFresh = kStale;
    // the shape chosen, with the option's work
    if (m_.InfilTestKind != kSintoTestModel)
        SintoSelectShape(m_, m_.InfilFacilityShape == kSintoShapeTrench ? kSintoShapeTrench : kSintoShapeCylinder);
    if (m_.SintoK2Input > 0) SintoEnterK2Input(m_, m_.SintoK2Input);
    showRegion();
    k1Shown_ = k2Shown_ = qdShown_ = false;
    showResults();
    if (m_.ResultPrintOn == 0) m_.ResultPrintOn = 1;
    loadPrintPanel();
    s.hide(kSintoPrintPanelNames.previewFrame);
    applyButtons();
}

void SintoAmount::activated() { runCalculation(true); }

std::string SintoAmount::firstField() const
{
    if (m_.InfilTestKind == kSintoTestModel) return "Text5";
    return m_.InfilFacilityShape == kSintoShapeTrench ? "Text17" : "Text2";
}

void SintoAmount::showHeadings()
{
    ScreenState& s = *state_;
    const bool model = m_.InfilTestKind == kSintoTestModel;
    s.setText("Label1_1", model ? kSintoModelTest : kSintoCylinderTest);
    s.setText("Label2", (m_.A15Mode == kSintoA15Typed ? kSintoHeadingNumberTyped : kSintoHeadingNumberComputed) +
                            (model ? kSintoTitleModel : kSintoTitleCylinder));
    s.setText("Label29", FormatR(m_.SintoA15, kA15ShownMask));
}

void SintoAmount::showRegion()
{
    ScreenState& s = *state_;
    for (const std::string& name : kSintoK1Region) s.hide(name);
    s.show("Label4");
    if (m_.InfilTestKind == kSintoTestModel) {
        s.show("Label40");
        return;
    }
    const bool trench = m_.InfilFacilityShape == kSintoShapeTrench;
    for (const char* name : {"Label51", "Label3", "Frame2"}) s.show(name);
    s.setChecked("Option3", trench);
    s.setChecked("Option4", !trench);
    if (trench) {
        for (const char* name : {"Frame8", "Label45", "Text17"}) s.show(name);
        return;
    }
    for (const char* name : {"Label5", "Frame5", "Label6", "Frame6", "Label7", "Label46", "Label8", "Text2"})
        s.show(name);
    const bool side = m_.InfilSideOn == kSintoYes;
    s.show("Label9", side);
    s.show("Text3", side);
    s.setChecked("Option7", side);
    s.setChecked("Option8", m_.InfilSideOn == kSintoNo);
    s.setChecked("Option9", m_.InfilTrenchNear(1) == kSintoYes);
    s.setChecked("Option10", m_.InfilTrenchNear(1) == kSintoNo);
    s.setText("Label7", SintoCylinderCaption(m_));
}

void SintoAmount::showResults()
{
    ScreenState& s = *state_;
    auto shown = [](bool on, const std::string& text) { return on ? text : std::string(); };
    const bool model = m_.InfilTestKind == kSintoTestModel;
    const bool trench = !model && m_.InfilFacilityShape == kSintoShapeTrench;
    const std::string k1 = FormatR(m_.SintoK1Calc, kSintoMaskK1);
    s.setText("Label44", shown(k1Shown_ && trench, k1));
    s.setText("Label46", shown(k1Shown_ && !model && !trench, k1));
    s.setText("Label51", shown(k1Shown_ || model, FormatR(m_.SintoK1, kSintoMaskK1)));
    const bool formula = k2Shown_ && !(m_.SintoK2Input > 0);
    s.setText("Label47", shown(formula, FormatR(m_.SintoYCalc, kSintoMaskY)));
    s.setText("Label48", shown(formula, FormatR(m_.SintoSSLoad, kSintoMaskX)));
    s.setText("Label49", shown(k2Shown_, FormatR(m_.SintoK2, kSintoMaskK2)));
    s.setText("Label33", shown(qdShown_, FormatR(m_.SintoQDLitre, kSintoMaskQDLitre)));
    s.setText("Label34", shown(qdShown_, FormatR(m_.SintoQD, kSintoMaskQD)));
}

FieldRows SintoAmount::fields()
{
    auto k1 = [this](auto enter) {
        return [this, enter] {
            enter(static_cast<SintoTool&>(m_));
            k1Shown_ = true;
            showResults();
        };
    };
    auto k2 = [this](auto enter) {
        return [this, enter] {
            enter(static_cast<SintoTool&>(m_));
            k2Shown_ = true;
            showResults();
        };
    };
    auto clogging = k2([](SintoTool& t) { SintoCalcK2Only(t); });

    FieldRows rows;
    rows.push_back(FieldRow("Text17",
                            Positive(kLengthMask, kLengthChars, kSintoTrenchWidthLeft, false, kSintoMsgTrenchWidth),
                            bind(m_.SintoTrenchWidth))
                       .enterTo("Text5")
                       .onEnterDo(k1([](SintoTool& t) { SintoEnterTrenchWidth(t); })));
    rows.push_back(FieldRow("Text2", Positive(kLengthMask, kLengthChars, kSintoDiameterMessage),
                            bind(m_.SintoCylDiameter))
                       .onEnter([this, act = k1([](SintoTool& t) { SintoEnterDiameter(t); })] {
                           act();
                           return std::string(m_.InfilSideOn == kSintoYes ? "Text3" : "Text5");
                       }));
    rows.push_back(FieldRow("Text3", Positive(kLengthMask, kLengthChars, kSintoLambdaMessage), bind(m_.SintoLambda))
                       .enterTo("Text5")
                       .onEnterDo(k1([](SintoTool& t) { SintoEnterLambda(t); })));
    rows.push_back(FieldRow("Text5", Clogging(*this, kCoefMask, kCoefChars, kSintoSoMessage, false),
                            bind(m_.SintoSo))
                       .enterTo("Text6")
                       .onEnterDo(k2([](SintoTool& t) { SintoEnterSo(t); })));
    rows.push_back(FieldRow("Text6", Clogging(*this, kAreaMask, kAreaChars, kSintoCatchAreaMessage),
                            bind(m_.SintoCatchArea))
                       .enterTo("Text7")
                       .onEnterDo(clogging));
    rows.push_back(FieldRow("Text7", Clogging(*this, kCoefFMask, kCoefFChars, kSintoCoefFMessage),
                            bind(m_.SintoCoefF))
                       .enterTo("Text8")
                       .onEnterDo(clogging));
    rows.push_back(FieldRow("Text8", Clogging(*this, kAreaMask, kAreaChars, kSintoMsgInfilArea, false),
                            bind(m_.SintoInfilArea))
                       .enterTo("Text9")
                       .onEnterDo(clogging));
    rows.push_back(FieldRow("Text9", Clogging(*this, kRainMask, kRainChars, kSintoRoLeft, true, kSintoRoEnter),
                            bind(m_.SintoAnnualRain))
                       .enterTo("Text10")
                       .onEnterDo(clogging));
    rows.push_back(FieldRow("Text10", Clogging(*this, kYearsMask, kYearsChars, kSintoServiceLifeMessage),
                            bind(m_.SintoServiceLife))
                       .enterTo("Text4")
                       .onEnterDo(clogging));
    rows.push_back(FieldRow("Text4", Clogging(*this, kYMask, kYChars, kSintoYMessage), bind(m_.SintoYInput))
                       .enterTo("Text11")
                       .onEnterDo(k2([](SintoTool& t) { SintoEnterY(t, t.SintoYInput); })));
    // K2 not typed (0) shows an empty box.
    NumericRule k2Input = SintoFieldRule(kK2InputMask, kK2InputChars);
    k2Input.setBlankForZero(true).refuseUnless([](double v) { return v >= 0; }, kSintoK2InputMessage);
    rows.push_back(FieldRow("Text18", std::move(k2Input), bind(m_.SintoK2Input))
                       .enterTo("Text11")
                       .onEnterDo(k2([](SintoTool& t) { SintoEnterK2Input(t, t.SintoK2Input); })));
    struct Coefficient {
        const char* name;
        float* value;
        const std::string* message;
        const char* next;
    };
    const Coefficient coefficients[] = {
        {"Text11", &m_.SintoK3, &kSintoK3Message, "Text12"},  {"Text12", &m_.SintoK4, &kSintoK4Message, "Text13"},
        {"Text13", &m_.SintoK5, &kSintoK5Message, "Text14"},  {"Text14", &m_.SintoAlpha, &kSintoAlphaMessage, "Text15"},
        {"Text15", &m_.SintoHD, &kSintoHDMessage, "Text16"},  {"Text16", &m_.SintoAP, &kSintoAPMessage, kSintoCalcButtonName},
    };
    for (const Coefficient& c : coefficients)
        rows.push_back(FieldRow(c.name, Positive(kCoefMask, kCoefChars, *c.message), bind(*c.value)).enterTo(c.next));
    rows.back().enterAction = [this] {
        SintoCalcQD(m_);
        qdShown_ = true;
        showResults();
    };
    // A key or a click in a clogging input puts the clogging inputs under judgement again; a refused
    // value left in any field is told and the focus goes on where the user sent it.
    for (FieldRow& row : rows) {
        row.refocus = false;
        if (SintoIsCloggingField(row.name)) row.touched = [this] { k2Unreached_ = false; };
    }
    for (FieldRow& row : panel().fields()) {
        row.rule.setJudgesUntouchedOnLeave(false);
        rows.push_back(std::move(row));
    }
    return rows;
}

void SintoAmount::chooseShape(int shape)
{
    if (shape != kSintoShapeTrench && shape != kSintoShapeCylinder) return;
    if (m_.InfilFacilityShape != shape) {
        m_.ToolCalcFresh = kStale;
        result_.edited();
    }
    SintoSelectShape(m_, static_cast<int16_t>(shape));
    k1Shown_ = true;
    showRegion();
    showResults();
}

void SintoAmount::chooseSide(int side)
{
    if (side != kSintoYes && side != kSintoNo) return;
    if (m_.InfilSideOn != side) {
        m_.ToolCalcFresh = kStale;
        result_.edited();
    }
    SintoSelectSide(m_, static_cast<int16_t>(side));
    k1Shown_ = true;
    showRegion();
    showResults();
}

void SintoAmount::chooseNear(int near)
{
    if (near != kSintoYes && near != kSintoNo) return;
    if (m_.InfilTrenchNear(1) != near) {
        m_.ToolCalcFresh = kStale;
        result_.edited();
    }
    SintoSelectNear(m_, static_cast<int16_t>(near));
    k1Shown_ = true;
    showRegion();
    showResults();
}

std::string SintoAmount::focusAfterClick(const std::string& option) const
{
    const bool model = m_.InfilTestKind == kSintoTestModel;
    if (option == "Option3") return model ? "Text5" : "Text17";
    if (option == "Option4") return model ? "Text5" : (m_.InfilSideOn == kSintoYes ? "Option7" : "Option8");
    if (option == "Option7" || option == "Option8") return m_.InfilTrenchNear(1) == kSintoYes ? "Option9" : "Option10";
    if (option == "Option9" || option == "Option10") return "Text2";
    return panel().focusAfterClick(option);
}

bool SintoAmount::judgesClogging() const { return !(m_.SintoK2Input > 0) && !k2Unreached_; }

SintoOutcome SintoAmount::runCalculation(bool quiet)
{
    const SintoOutcome outcome = SintoCalculate(m_);
    k2Unreached_ = !outcome.ok();
    switch (outcome.stop) {
    case SintoStop::None:
        k1Shown_ = k2Shown_ = qdShown_ = true;
        m_.SkipMainRefresh = 1;
        lastStop_.reset();
        result_.resulted();
        break;
    case SintoStop::InfilArea:
        k1Shown_ = true;
        k2Shown_ = qdShown_ = false;
        lastStop_ = outcome;
        break;
    default:
        k1Shown_ = k2Shown_ = qdShown_ = false;
        lastStop_ = outcome;
        break;
    }
    showRegion();
    showResults();
    if (!outcome.ok() && !quiet) tell(outcome);
    return outcome;
}

void SintoAmount::tell(const SintoOutcome& outcome)
{
    if (outcome.beep) prompt_.beep();
    prompt_.message(outcome.message);
}

SintoOutcome SintoAmount::calculate()
{
    const SintoOutcome outcome = runCalculation();
    m_.ToolCalcFresh = kFresh;
    return outcome;
}

bool SintoAmount::printing() const { return m_.ResultPrintOn != kPrintOff; }

void SintoAmount::applyButtons()
{
    ScreenState& s = *state_;
    s.show(kSintoBackButtonName);
    s.setText(kSintoBackButtonName, kToolButtonBack);
    s.show(kSintoMainButton);
    s.hide(kSintoFirstButtonName);
    const bool large = m_.PreviewScale == kPreviewScaleWindow;
    std::string main;
    if (printing()) {
        // With the small preview the button leads on without a preview: to the sheet or the save step.
        main = large ? kSintoPrintButton : (fromSheet() ? kSintoReturnButton : kSintoNextButton);
        menuShown_ = large && !fromSheet();
    } else if (fromSheet()) {
        main = kSintoReturnButton;
        menuShown_ = false;
    } else if (m_.JobKind == kJobSintoTool) {
        main = kSintoNextButton;
        menuShown_ = false;
    } else {
        main = kSintoRunButton;
    }
    s.setText(kSintoMainButton, main);
    s.show(kSintoMenuButtonName, menuShown_);
    s.setText(kSintoMenuButtonName, kSintoMenuButton);
}

std::string SintoAmount::mainIcon() const { return printing() ? kSintoPrintIcon : kSintoNextIcon; }

std::optional<Route> SintoAmount::leaveMain()
{
    if (!fresh()) {
        if (!runCalculation().ok()) return std::nullopt;
    } else if (lastStop_) {
        // The last calculation stopped: no earlier QD leaves the screen.
        tell(*lastStop_);
        return std::nullopt;
    }
    m_.ToolCalcFresh = kStale;
    m_.HeadingNumber = 0;
    if (fromSheet()) {
        if (printing()) {
            m_.PrintJobKindSaved = m_.PrintJobKind;
            m_.PrintJobSubKindSaved = m_.PrintJobSubKind;
            m_.PrintJobKind = kPrintJobSinto;
            m_.PrintJobSubKind = kPrintSubSinto;
            showPreview();
        }
        return Route::to(SintoReturnSheet(m_));
    }
    if (printing() && m_.PreviewScale == kPreviewScaleWindow) showPreview();
    return Route::next(kSaveStepScreen);
}

Route SintoAmount::leaveMenu()
{
    result_.leave([this] { return runCalculation().ok(); });
    return Route::menu();
}

Route SintoAmount::leaveBack()
{
    result_.leave([this] { return runCalculation().ok(); });
    return Route::back(m_.A15Mode == kSintoA15Typed ? kSintoKindScreen : kSintoEvalScreen);
}

RouteTarget SintoAmount::mainTarget() const
{
    return fromSheet() ? RouteTarget(SintoReturnSheet(m_)) : RouteTarget(kSaveStepScreen);
}

RouteTarget SintoAmount::backTarget() const
{
    return RouteTarget(m_.A15Mode == kSintoA15Typed ? kSintoKindScreen : kSintoEvalScreen);
}

}  // namespace kelvo::gui
