// The design infiltration amount screen's rules (see ssintoryo.h).
#include "tools/sinto/ssintoryo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

#include "chains/screennames.h"
#include "core/format/formatr.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/rangetext.h"
#include "core/vb/vbtext.h"
#include "tools/sinto/sintochain.h"

namespace kelvo::gui {

namespace {

// ResultPrintOn is compared with this value alone: in printing(), anything other than 2 counts as
// printing on.
constexpr int16_t kPrintOff = 2;
// The two states of ToolCalcFresh. Edits and option changes set kStale, calculate() sets kFresh,
// and leaveMain() calculates first unless it finds kFresh.
constexpr int16_t kFresh = 1, kStale = 0;

// Masks and widths of the fields.
constexpr const char* kLengthMask = "#####0.000";  // L (cm), D (cm), λ
// The character limits match the longest value of each range: 999999.999 is 10 characters long,
// 999.999 is 7 and 99999.999 is 9. Positive numbers above the range therefore do not fit the box,
// which is why the field rules test the lower bound alone. Change a mask, its limit and its range
// together.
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
// The mask has one integer digit but the limit is 5 characters, because the accepted range goes up
// to 99.99.
constexpr const char* kK2InputMask = "0.00";
constexpr int kK2InputChars = 5;
constexpr const char* kA15ShownMask = "##0.000";

// The values the fields take, typed or read from a file. "> 0" takes at least the least value the
// field's decimals show: a smaller divisor (L, D, the area L, Ro, T) carries K1 or X past a single.
// The top is what the mask's digits hold, so that the product QD of K1..AP stays inside a single.
constexpr NumericRange kLengthAccepted{0.001, true, 999999.999, true};  // L (cm), D (cm), λ
// The lower bound is the smallest step of the mask: 0.001 is taken, while 0.0004, which "##0.000"
// would show as 0.000, is below the range.
constexpr NumericRange kCoefAccepted{0.001, true, 999.999, true};       // So, K3..AP
constexpr NumericRange kAreaAccepted{1.0, true, 99999999.0, true};      // A, L (m2)
constexpr NumericRange kCoefFAccepted{0.001, true, 9.999, true};        // f
constexpr NumericRange kRainAccepted{0.001, true, 99999.999, true};     // Ro
constexpr NumericRange kYearsAccepted{1.0, true, 999.0, true};          // T
constexpr NumericRange kYAccepted{0.01, true, 9999.99, true};           // y
constexpr NumericRange kK2InputAccepted{0.0, true, 99.99, true};        // K2 typed (0: from the formula)

// One field's values: its name, its symbol (named in a file's refusal above the range), its mask,
// its range and its message below the range.
struct SintoFieldRange {
    // The control name, by which RangeOf() finds the row for a field rule.
    const char* name;
    const char* symbol;
    // Used here to write the upper bound into a file's refusal; fields() passes the box's own mask
    // separately, so both have to agree.
    const char* mask;
    NumericRange accepted;
    // A reference to one of the header's constants, which live as long as the program; a temporary
    // string must not be put here.
    const std::string& message;
};

// The row order is a contract: SintoRecordValues() pairs its list of values with these rows by
// index, while the field rules look them up by name. A new field needs a row here and a value at
// the same position there.
const SintoFieldRange kSintoFieldRanges[] = {
    {"Text17", "L", kLengthMask, kLengthAccepted, kSintoTrenchWidthLeft},
    {"Text2", "D", kLengthMask, kLengthAccepted, kSintoDiameterMessage},
    {"Text3", "λ", kLengthMask, kLengthAccepted, kSintoLambdaMessage},
    {"Text5", "SO", kCoefMask, kCoefAccepted, kSintoSoMessage},
    {"Text6", "A", kAreaMask, kAreaAccepted, kSintoCatchAreaMessage},
    {"Text7", "f", kCoefFMask, kCoefFAccepted, kSintoCoefFMessage},
    {"Text8", "L", kAreaMask, kAreaAccepted, kSintoMsgInfilArea},
    {"Text9", "RO", kRainMask, kRainAccepted, kSintoRoLeft},
    {"Text10", "T", kYearsMask, kYearsAccepted, kSintoServiceLifeMessage},
    {"Text4", "y", kYMask, kYAccepted, kSintoYMessage},
    {"Text18", "Ｋ2", kK2InputMask, kK2InputAccepted, kSintoK2InputMessage},
    {"Text11", "Ｋ3", kCoefMask, kCoefAccepted, kSintoK3Message},
    {"Text12", "Ｋ4", kCoefMask, kCoefAccepted, kSintoK4Message},
    {"Text13", "Ｋ5", kCoefMask, kCoefAccepted, kSintoK5Message},
    {"Text14", "α", kCoefMask, kCoefAccepted, kSintoAlphaMessage},
    {"Text15", "HD", kCoefMask, kCoefAccepted, kSintoHDMessage},
    {"Text16", "AP", kCoefMask, kCoefAccepted, kSintoAPMessage},
};

// Returns a reference into the static table, so callers may keep it, or its address, inside
// long-lived rules.
const SintoFieldRange& RangeOf(const char* name)
{
    for (const SintoFieldRange& f : kSintoFieldRanges)
        if (std::string_view(f.name) == name) return f;
    // A name without a row gets the row of Text17, so every name passed to Ranged() has to stand
    // in the table exactly as spelled there.
    return kSintoFieldRanges[0];
}

// Whether `v` lies below field `f`'s range (typed, a value above it is too wide for the box).
bool Below(const SintoFieldRange& f, double v)
{
    // The test v != v is true for NaN alone, so a NaN counts as below the range and gets the lower
    // refusal. A value equal to the minimum is not below: for T, 1 passes and 0 does not.
    return v != v || (f.accepted.min && v < *f.accepted.min);
}

// Tells the inputs of the clogging formula from the other fields, so that fields() can hook their
// touches. Text18, the typed K2, is deliberately not among them, since it replaces the formula.
bool SintoIsCloggingField(const std::string& name)
{
    for (const char* clogging : {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text4"})
        if (name == clogging) return true;
    return false;
}

// A field of the screen: a visit that types nothing in it judges nothing.
NumericRule SintoFieldRule(const char* mask, int chars, bool beep = true)
{
    // The common base of the screen's own rules: mask, character limit, beep, and no judgement
    // when the field is left untouched.
    NumericRule rule(mask);
    rule.setTypingLimit(chars).setBeepOnRefusal(beep).setJudgesUntouchedOnLeave(false);
    return rule;
}

// A field refused outside its range; Enter may say the lower refusal in its own words.
NumericRule Ranged(const char* name, const char* mask, int chars, bool beep = true, const std::string& enterMessage = {},
                   std::function<bool()> judged = {})
{
    // The row is held by reference and captured by address in the predicate below, which works
    // because the table is static.
    const SintoFieldRange& f = RangeOf(name);
    NumericRule rule = SintoFieldRule(mask, chars, beep);
    // Without a separate text for Enter, both ways of leaving the box give the table's message.
    // Text9 is a field with two texts: kSintoRoEnter on Enter, kSintoRoLeft otherwise.
    const std::string enter = enterMessage.empty() ? f.message : enterMessage;
    // The predicate says when a value is accepted: it is not below the range, or a condition was
    // given and is false at this moment. The condition is asked at each judgement, not when the
    // rule is built, so one rule follows the screen's changing state.
    rule.refuseUnless([&f, judged](double v) { return !Below(f, v) || (judged && !judged()); }, f.message, enter);
    return rule;
}
NumericRule Positive(const char* name, const char* mask, int chars, bool beep = true, const std::string& enterMessage = {})
{
    // No condition is handed on, so a value below the range is refused at every judgement.
    return Ranged(name, mask, chars, beep, enterMessage);
}

// A clogging input: refused outside its range only while the screen judges the clogging inputs.
NumericRule Clogging(const SintoAmount& screen, const char* name, const char* mask, int chars, bool beep = true,
                     const std::string& enterMessage = {})
{
    // The screen is captured by reference, so the rule must not outlive the controller.
    return Ranged(name, mask, chars, beep, enterMessage, [&screen] { return screen.judgesClogging(); });
}

}  // namespace

// Builds a list of values, each with a function that returns nothing when the value is accepted
// and the refusal text otherwise. The functions capture table rows or a column number, never `t`,
// so the list can be judged after `t` is gone.
RecordValues SintoRecordValues(const SintoTool& t)
{
    // The order has to follow kSintoFieldRanges row by row, since value i is judged by row i.
    const double values[] = {t.SintoTrenchWidth, t.SintoCylDiameter, t.SintoLambda,    t.SintoSo,
                             t.SintoCatchArea,   t.SintoCoefF,       t.SintoInfilArea, t.SintoAnnualRain,
                             static_cast<double>(t.SintoServiceLife), t.SintoYInput,   t.SintoK2Input,
                             t.SintoK3,          t.SintoK4,          t.SintoK5,        t.SintoAlpha,
                             t.SintoHD,          t.SintoAP};
    // Catches a missing or surplus entry at compile time, but not two entries swapped.
    static_assert(std::size(values) == std::size(kSintoFieldRanges));
    RecordValues judged;
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const SintoFieldRange& f = kSintoFieldRanges[i];
        // The row's address is captured, which stays valid because the table is static.
        judged.push_back({values[i], [&f](double v) -> std::optional<std::string> {
                              // a 0 is a value not entered: the calculation asks for it where it needs it
                              if (v == 0 || (f.accepted.contains(v) && std::isfinite(v))) return std::nullopt;
                              // the box's words name one bound: the file's refusal names its range
                              if (Below(f, v)) return RefusalNamingRange(f.message, f.accepted);
                              // Reached by values above the maximum. For T = 1000 the maximum 999
                              // is formatted with "##0" and trimmed, so the text says that 999 or
                              // less is to be entered.
                              return RefusalNamingRange(std::string(f.symbol) + "は\r\nこの欄には " +
                                                            Trim(FormatR(*f.accepted.max, f.mask)) +
                                                            " 以下の数値を入力してください",
                                                        f.accepted);
                          }});
    }
    // a15 typed on the kind screen ("入力する"); evaluated from the test points it is calculated
    if (t.A15Mode == kSintoA15Typed)
        judged.push_back({t.SintoA15, [](double v) -> std::optional<std::string> {
                              if (v == 0 || (kSintoA15Accepted.contains(v) && std::isfinite(v))) return std::nullopt;
                              // Written as a negated comparison so that a NaN, for which every
                              // comparison is false, gets the lower message rather than the upper
                              // one.
                              if (!(v > *kSintoA15Accepted.min)) return RefusalNamingRange(kSintoA15Message, kSintoA15Accepted);
                              return RefusalNamingRange("a15は\r\nこの欄には " +
                                                            Trim(FormatR(*kSintoA15Accepted.max, kA15ShownMask)) +
                                                            " 以下の数値を入力してください",
                                                        kSintoA15Accepted);
                          }});
    // the test points in use, each input as its grid column takes it, named by its point
    const int points = std::clamp<int>(t.InfilTestRows, 0, kSintoTestRows);
    // Points count from 1. The clamp keeps a row count read from a file within the table: a
    // negative count judges no point, and one above kSintoTestRows judges kSintoTestRows points.
    for (int i = 1; i <= points; ++i) {
        // The order is that of the grid columns 1 to 4: area, depth, Q and temperature. Column
        // `col` finds its value at index col - 1 and its message through SintoTestRange(col).
        const double inputs[] = {t.SintoTestArea(i), t.SintoTestDepth(i), t.SintoTestQ(i),
                                 static_cast<double>(t.InfilTestTemp(i))};
        for (int col = 1; col <= 4; ++col)
            judged.push_back(HeadedValue(SintoTestPointHead(i),
                                         {inputs[col - 1], [col](double v) -> std::optional<std::string> {
                                              if (SintoTestValueHeld(col, v)) return std::nullopt;
                                              return std::string(SintoTestRange(col)->message);
                                          }}));
    }
    return judged;
}

SintoAmount::SintoAmount(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
                         std::string defaultPrinter)
    : ToolPrintHost(m, ToolPrintPanelSetup{kSintoPrintPanelNames, ToolButtonRule::Sediment, kReturnFromInfilTool,
                                           kJobSintoTool},
                    std::move(preview), std::move(printers), std::move(defaultPrinter)),
      m_(m),
      prompt_(prompt),
      result_(m, [&m] { m.SintoQD = 0; })
{
}

// The context is read from the model at each call, so captions, buttons and routes follow it.
bool SintoAmount::fromSheet() const { return SintoFromSheet(m_); }

std::string SintoAmount::caption() const { return fromSheet() ? m_.InputCaption : kSintoAmountCaption; }

// Ties a box directly to a model field. The cell keeps a reference to the field, so the model has
// to outlive the rows.
template <class T>
FieldCell SintoAmount::bind(T& value)
{
    // A changed input makes the result shown stale: the navigation button calculates again.
    return BindThrough<T>([&value] { return value; },
                          [this, &value](T v) {
                              // The new value is compared after conversion to the field's type, so
                              // confirming the same number again leaves the result fresh. Typing
                              // 12.5 over 12.5 changes nothing, while 12.6 makes the result stale
                              // and reports the edit to the result rule.
                              if (value != v) {
                                  m_.ToolCalcFresh = kStale;
                                  result_.edited();
                              }
                              value = v;
                          });
}

// The order matters: defaults come before the headings and the shape's work, the model values
// before the region that displays them, and the print panel before applyButtons(), which has the
// last word on the buttons.
void SintoAmount::load()
{
    ScreenState& s = *state_;
    s.hide(kSintoFirstButtonName);
    // This start value survives in the one branch of applyButtons() that does not set menuShown_,
    // the one that shows kSintoRunButton.
    menuShown_ = !fromSheet();
    s.hide(kSintoPrintPanelNames.previewFrame);
    // the defaults
    if (m_.InfilFacilityShape == 0) m_.InfilFacilityShape = kSintoShapeCylinder;
    if (m_.SintoK3 == 0) m_.SintoK3 = kSintoDefaultK3;
    if (m_.SintoK4 == 0) m_.SintoK4 = kSintoDefaultK4;
    if (m_.SintoK5 == 0) m_.SintoK5 = kSintoDefaultK5;
    if (m_.SintoAlpha == 0) m_.SintoAlpha = kSintoDefaultAlpha;
    // A model test needs no shape conversion, and showResults() displays this K1 before any
    // calculation has run.
    if (m_.InfilTestKind == kSintoTestModel) m_.SintoK1 = 1;
    showHeadings();
    m_.ToolCalcFresh = kStale;
    // the shape chosen, with the option's work
    if (m_.InfilTestKind != kSintoTestModel)
        SintoSelectShape(m_, m_.InfilFacilityShape == kSintoShapeTrench ? kSintoShapeTrench : kSintoShapeCylinder);
    // Applied after the shape has been set up, so that a K2 typed earlier is in force again when
    // the screen opens.
    if (m_.SintoK2Input > 0) SintoEnterK2Input(m_, m_.SintoK2Input);
    showRegion();
    // The labels start blank, since numbers left in the model may belong to other inputs;
    // activated() fills them.
    k1Shown_ = k2Shown_ = qdShown_ = false;
    showResults();
    // 0 means no choice was made yet and becomes printing on. This precedes the panel's load and
    // applyButtons(), so both see the settled value.
    if (m_.ResultPrintOn == 0) m_.ResultPrintOn = 1;
    loadPrintPanel();
    // Hidden once more after loadPrintPanel(), so the frame ends hidden whatever the panel's load
    // does with it.
    s.hide(kSintoPrintPanelNames.previewFrame);
    applyButtons();
}

// Quiet: a stop is kept in lastStop_ but not told.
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
    // The number depends on how a15 was obtained and the title on the kind of test, which gives
    // four possible headings.
    s.setText("Label2", (m_.A15Mode == kSintoA15Typed ? kSintoHeadingNumberTyped : kSintoHeadingNumberComputed) +
                            (model ? kSintoTitleModel : kSintoTitleCylinder));
    s.setText("Label29", FormatR(m_.SintoA15, kA15ShownMask));
}

void SintoAmount::showRegion()
{
    ScreenState& s = *state_;
    // Everything in the region is hidden first and each case then shows its own controls, so
    // nothing remains from the previous shape. A new control of this region has to be added to
    // kSintoK1Region as well, or it will stay visible.
    for (const std::string& name : kSintoK1Region) s.hide(name);
    s.show("Label4");
    if (m_.InfilTestKind == kSintoTestModel) {
        s.show("Label40");
        return;
    }
    // Any shape other than trench is displayed as a cylinder, as in load().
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
    // λ is used with side infiltration, so its label and box appear with that option alone;
    // fields() sends Enter from the diameter past the box in the other case.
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
    // A result that does not hold becomes an empty text, which also clears what the label showed
    // before.
    auto shown = [](bool on, const std::string& text) { return on ? text : std::string(); };
    const bool model = m_.InfilTestKind == kSintoTestModel;
    const bool trench = !model && m_.InfilFacilityShape == kSintoShapeTrench;
    const std::string k1 = FormatR(m_.SintoK1Calc, kSintoMaskK1);
    // The calculated K1 appears beside the controls of the active shape, Label44 for a trench and
    // Label46 for a cylinder, and the other label is cleared.
    s.setText("Label44", shown(k1Shown_ && trench, k1));
    s.setText("Label46", shown(k1Shown_ && !model && !trench, k1));
    // Shown for a model test even before a calculation, because load() sets K1 to 1 there.
    s.setText("Label51", shown(k1Shown_ || model, FormatR(m_.SintoK1, kSintoMaskK1)));
    // y and the load are intermediate values of the clogging formula. With K2 typed, for example
    // 0.8, both labels stay blank and K2 alone is shown.
    const bool formula = k2Shown_ && !(m_.SintoK2Input > 0);
    s.setText("Label47", shown(formula, FormatR(m_.SintoYCalc, kSintoMaskY)));
    s.setText("Label48", shown(formula, FormatR(m_.SintoSSLoad, kSintoMaskX)));
    s.setText("Label49", shown(k2Shown_, FormatR(m_.SintoK2, kSintoMaskK2)));
    s.setText("Label33", shown(qdShown_, FormatR(m_.SintoQDLitre, kSintoMaskQDLitre)));
    s.setText("Label34", shown(qdShown_, FormatR(m_.SintoQD, kSintoMaskQD)));
}

FieldRows SintoAmount::fields()
{
    // Wraps a step of the calculation into an action for Enter: run the step on the tool's values,
    // mark K1 as shown, redraw. The step is captured by value because the rows outlive this call.
    auto k1 = [this](auto enter) {
        return [this, enter] {
            enter(static_cast<SintoTool&>(m_));
            k1Shown_ = true;
            showResults();
        };
    };
    // The same wrapper for the steps that end in K2.
    auto k2 = [this](auto enter) {
        return [this, enter] {
            enter(static_cast<SintoTool&>(m_));
            k2Shown_ = true;
            showResults();
        };
    };
    // One action shared by the rows Text6 to Text10, each of which needs nothing more than K2
    // computed again.
    auto clogging = k2([](SintoTool& t) { SintoCalcK2Only(t); });

    FieldRows rows;
    rows.push_back(FieldRow("Text17",
                            Positive("Text17", kLengthMask, kLengthChars, false, kSintoMsgTrenchWidth),
                            bind(m_.SintoTrenchWidth))
                       .enterTo("Text5")
                       .onEnterDo(k1([](SintoTool& t) { SintoEnterTrenchWidth(t); })));
    rows.push_back(FieldRow("Text2", Positive("Text2", kLengthMask, kLengthChars),
                            bind(m_.SintoCylDiameter))
                       .onEnter([this, act = k1([](SintoTool& t) { SintoEnterDiameter(t); })] {
                           // The diameter's step runs first and the next field is chosen
                           // afterwards, so the choice sees the state the step leaves.
                           act();
                           return std::string(m_.InfilSideOn == kSintoYes ? "Text3" : "Text5");
                       }));
    rows.push_back(FieldRow("Text3", Positive("Text3", kLengthMask, kLengthChars), bind(m_.SintoLambda))
                       .enterTo("Text5")
                       .onEnterDo(k1([](SintoTool& t) { SintoEnterLambda(t); })));
    rows.push_back(FieldRow("Text5", Clogging(*this, "Text5", kCoefMask, kCoefChars, false),
                            bind(m_.SintoSo))
                       .enterTo("Text6")
                       .onEnterDo(k2([](SintoTool& t) { SintoEnterSo(t); })));
    rows.push_back(FieldRow("Text6", Clogging(*this, "Text6", kAreaMask, kAreaChars),
                            bind(m_.SintoCatchArea))
                       .enterTo("Text7")
                       .onEnterDo(clogging));
    rows.push_back(FieldRow("Text7", Clogging(*this, "Text7", kCoefFMask, kCoefFChars),
                            bind(m_.SintoCoefF))
                       .enterTo("Text8")
                       .onEnterDo(clogging));
    rows.push_back(FieldRow("Text8", Clogging(*this, "Text8", kAreaMask, kAreaChars, false),
                            bind(m_.SintoInfilArea))
                       .enterTo("Text9")
                       .onEnterDo(clogging));
    rows.push_back(FieldRow("Text9", Clogging(*this, "Text9", kRainMask, kRainChars, true, kSintoRoEnter),
                            bind(m_.SintoAnnualRain))
                       .enterTo("Text10")
                       .onEnterDo(clogging));
    rows.push_back(FieldRow("Text10", Clogging(*this, "Text10", kYearsMask, kYearsChars),
                            bind(m_.SintoServiceLife))
                       .enterTo("Text4")
                       .onEnterDo(clogging));
    // Enter goes on to Text11 and passes over Text18: typing K2 directly is an alternative to the
    // formula, not a step after it.
    rows.push_back(FieldRow("Text4", Clogging(*this, "Text4", kYMask, kYChars), bind(m_.SintoYInput))
                       .enterTo("Text11")
                       .onEnterDo(k2([](SintoTool& t) { SintoEnterY(t, t.SintoYInput); })));
    // K2 not typed (0) shows an empty box.
    NumericRule k2Input = Ranged("Text18", kK2InputMask, kK2InputChars);
    k2Input.setBlankForZero(true);
    rows.push_back(FieldRow("Text18", std::move(k2Input), bind(m_.SintoK2Input))
                       .enterTo("Text11")
                       .onEnterDo(k2([](SintoTool& t) { SintoEnterK2Input(t, t.SintoK2Input); })));
    // One link of the Enter chain through the plain coefficients: the box, its model field and the
    // control that follows.
    struct Coefficient {
        const char* name;
        float* value;
        const char* next;
    };
    // The chain ends at the calculation button, so Enter in Text16 leaves the focus there.
    const Coefficient coefficients[] = {
        {"Text11", &m_.SintoK3, "Text12"}, {"Text12", &m_.SintoK4, "Text13"}, {"Text13", &m_.SintoK5, "Text14"},
        {"Text14", &m_.SintoAlpha, "Text15"}, {"Text15", &m_.SintoHD, "Text16"}, {"Text16", &m_.SintoAP, kSintoCalcButtonName},
    };
    for (const Coefficient& c : coefficients)
        rows.push_back(FieldRow(c.name, Positive(c.name, kCoefMask, kCoefChars), bind(*c.value)).enterTo(c.next));
    // rows.back() is Text16 here, so this must stay before the panel's rows are appended. Enter in
    // it computes QD alone and does not touch ToolCalcFresh or lastStop_; a stale result is still
    // calculated in full by the navigation button.
    rows.back().enterAction = [this] {
        SintoCalcQD(m_);
        qdShown_ = true;
        showResults();
    };
    // A key or a click in a clogging input puts the clogging inputs under judgement again; a refused
    // value left in any field is told and the focus goes on where the user sent it.
    for (FieldRow& row : rows) {
        // This loop runs before the panel's rows are added, so the page boxes keep their own
        // refocus setting.
        row.refocus = false;
        if (SintoIsCloggingField(row.name)) row.touched = [this] { k2Unreached_ = false; };
    }
    // The panel's rows are moved behind the screen's own, with the same rule that an untouched
    // visit judges nothing.
    for (FieldRow& row : panel().fields()) {
        row.rule.setJudgesUntouchedOnLeave(false);
        rows.push_back(std::move(row));
    }
    return rows;
}

void SintoAmount::chooseShape(int shape)
{
    // Other values are ignored, so nothing unknown reaches the model.
    if (shape != kSintoShapeTrench && shape != kSintoShapeCylinder) return;
    // The comparison has to come before SintoSelectShape(), which is given the new shape. Clicking
    // the option already chosen keeps the result fresh but still runs the shape's work and shows
    // K1.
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
    // Runs after the comparison above, as in chooseShape(); the region is then rebuilt because the
    // λ box depends on this option.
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
    // Same order as for the shape and the side: compare, mark stale, select, redraw.
    SintoSelectNear(m_, static_cast<int16_t>(near));
    k1Shown_ = true;
    showRegion();
    showResults();
}

// Walks the cylinder's options in order: Option4 leads to the checked side option, that to the
// checked nearness option, and that to the diameter box. A model test has no K1 inputs, so its
// shape options lead to Text5. Other names are left to the print panel.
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

// The one place where a full calculation updates the screen: it sets the shown flags, lastStop_
// and k2Unreached_ together, then redraws. Callers decide about ToolCalcFresh.
SintoOutcome SintoAmount::runCalculation(bool quiet)
{
    const SintoOutcome outcome = SintoCalculate(m_);
    // Any stop suspends the judgement of the clogging inputs until one of them is touched, so a
    // user is not refused in a field just passed through.
    k2Unreached_ = !outcome.ok();
    switch (outcome.stop) {
    case SintoStop::None:
        k1Shown_ = k2Shown_ = qdShown_ = true;
        m_.SkipMainRefresh = 1;
        // Clearing the stop lets leaveMain() pass while the result stays fresh.
        lastStop_.reset();
        result_.resulted();
        break;
    // This stop comes after K1 was computed, so K1 stays visible and the later results are
    // blanked.
    case SintoStop::InfilArea:
        k1Shown_ = true;
        k2Shown_ = qdShown_ = false;
        lastStop_ = outcome;
        break;
    // At every other stop no result is taken as valid, K1 included.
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
    // Set even after a stop. leaveMain() then finds the result fresh, repeats the stop held in
    // lastStop_ and stays, without calculating again.
    m_.ToolCalcFresh = kFresh;
    return outcome;
}

bool SintoAmount::printing() const { return m_.ResultPrintOn != kPrintOff; }

// Chooses the caption of the main button and the visibility of the menu button. For example, from
// the tools menu with printing on, the large preview gives kSintoPrintButton with the menu button,
// and the small one gives kSintoNextButton without it.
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
        // menuShown_ is left as it was in this branch, so the menu button keeps its last state.
        main = kSintoRunButton;
    }
    s.setText(kSintoMainButton, main);
    s.show(kSintoMenuButtonName, menuShown_);
    s.setText(kSintoMenuButtonName, kSintoMenuButton);
}

std::string SintoAmount::mainIcon() const { return printing() ? kSintoPrintIcon : kSintoNextIcon; }

// First makes sure that QD belongs to the current inputs, then marks the result stale, shows the
// preview if one is due and returns the route. An empty return means the user was told of a stop
// and the screen stays.
std::optional<Route> SintoAmount::leaveMain()
{
    if (!fresh()) {
        if (!runCalculation().ok()) return std::nullopt;
    } else if (lastStop_) {
        // The last calculation stopped: no earlier QD leaves the screen.
        tell(*lastStop_);
        return std::nullopt;
    }
    // Done on the way out, so that a later use of the button calculates again instead of relying
    // on this QD.
    m_.ToolCalcFresh = kStale;
    m_.HeadingNumber = 0;
    if (fromSheet()) {
        if (printing()) showPreview({kPrintJobSinto, kPrintSubSinto, true});
        return Route::to(SintoReturnSheet(m_));
    }
    if (printing() && m_.PreviewScale == kPreviewScaleWindow) showPreview({kPrintJobSinto, kPrintSubSinto});
    return Route::next(kSaveStepScreen);
}

Route SintoAmount::leaveMenu()
{
    // The calculation is handed over as a callback for the result rule to use. Its outcome does
    // not hold the user back: the route to the menu is returned in either case.
    result_.leave([this] { return runCalculation().ok(); });
    return Route::menu();
}

Route SintoAmount::leaveBack()
{
    // As in leaveMenu(), a stop does not prevent the way back.
    result_.leave([this] { return runCalculation().ok(); });
    // Back leads to where a15 came from: the kind screen if it was typed, the evaluation screen if
    // it was computed from test points.
    return Route::back(m_.A15Mode == kSintoA15Typed ? kSintoKindScreen : kSintoEvalScreen);
}

RouteTarget SintoAmount::mainTarget() const
{
    // Names the same destinations as leaveMain(), but without calculating, telling or changing
    // anything; keep the two in step.
    return fromSheet() ? RouteTarget(SintoReturnSheet(m_)) : RouteTarget(kSaveStepScreen);
}

RouteTarget SintoAmount::backTarget() const
{
    // Has to match the choice made in leaveBack().
    return RouteTarget(m_.A15Mode == kSintoA15Typed ? kSintoKindScreen : kSintoEvalScreen);
}

}  // namespace kelvo::gui
