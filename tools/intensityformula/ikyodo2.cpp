// The minute/hour conversion screen's rules (see ikyodo2.h).
#include "tools/intensityformula/ikyodo2.h"

#include <cmath>

#include "chains/pondchains.h"
#include "core/files/toolblocks.h"
#include "core/format/formatr.h"
#include "core/model/runvalues.h"
#include "tools/intensityformula/intensityranges.h"

namespace kelvo::gui {

namespace {

// Runs the conversion screen without widgets: the inputs live in the shared model, the outcome in
// result_ and in the screen state that the window applies. load fills and normalises the inputs,
// then calculates silently. A stored input goes through inputStored, which compares the model with
// calculatedWith_ and sets ToolCalcFresh to 0 on a difference; runCalculation sets it to 1 after a
// success. leaveMain recalculates only when that flag is stale, while leaveBack hands the decision
// to rule_.
constexpr double kDefaultMaxDuration = 1440;  // minutes
constexpr double kDefaultPitch = 5;           // minutes
constexpr int16_t kPrintOn = 1;
constexpr int16_t kFresh = 1, kStale = 0;
constexpr const char* kThreeDecimalB = "####0.000";

// Exact == is enough, as an untouched value keeps its bits; an input left out here could change
// without its result going stale.
bool SameInputs(const ConvInput& x, const ConvInput& y)
{
    return x.direction == y.direction && x.maxDuration == y.maxDuration && x.pitch == y.pitch && x.a == y.a &&
           x.b == y.b && x.n == y.n && x.m == y.m && x.bRoundFactor == y.bRoundFactor;
}

std::string BMask(const Model& m) { return m.FormulaBFormat.empty() ? kThreeDecimalB : m.FormulaBFormat; }

// Typing limits of the fields.
constexpr int kDurationChars = 11, kAChars = 10, kExpChars = 8;
constexpr int kBCharsThree = 9, kBCharsFour = 10;

// The check holds range by reference, so the range has to outlive the rule and must not be a
// temporary.
NumericRule PositiveRule(const char* mask, int chars, const FieldRange& range)
{
    NumericRule rule(mask);
    rule.setTypingLimit(chars);
    rule.refuseUnless([&range](double v) { return range.holds(v); }, std::string(range.message));
    return rule;
}

}  // namespace

// The callback given to rule_ withdraws a formula by zeroing IntensityToolConvA alone; it leaves
// the other converted values in the model.
UnitConversion::UnitConversion(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
                               std::string defaultPrinter)
    : ToolPrintHost(m, ToolPrintPanelSetup{kConvPrintPanelNames, ToolButtonRule::Conversion, kReturnFromConvTool,
                                           kJobConvTool},
                    std::move(preview), std::move(printers), std::move(defaultPrinter)),
      m_(m),
      prompt_(prompt),
      rule_(m, [&m] { m.IntensityToolConvA = 0; })
{
}

bool UnitConversion::fromRainfall() const { return m_.ReturnContext == kReturnFromConvTool; }

std::string UnitConversion::caption() const
{
    return fromRainfall() && !m_.InputCaption.empty() ? m_.InputCaption : kConvCaption;
}

void UnitConversion::load()
{
    ScreenState& s = *state_;
    s.setText("Command20", kToolButtonBack);
    s.setText("Command21", kToolButtonReturn);
    s.hide("Command1");
    s.hide("Command4");

    // The settings file is judged when it is read; the values a project or pond file brought are
    // judged here, once, before the screen calculates or prints them.
    CheckHeldTool<IntensityTool>(m_, prompt_, kHeldToolIntensity2, ConvSettingsValues(m_));
    // b is absent from this test because 0 is a valid value for it; one unset input among the
    // other five is enough to read the file.
    if (!(m_.IntensityToolPitch > 0 && m_.IntensityToolMaxDuration > 0 && m_.IntensityToolA > 0 &&
          m_.IntensityToolN > 0 && m_.IntensityToolM > 0))
        ToolSettingsLoad(m_, ToolFile::Kyod2, prompt_, [](const Model& read) { return ConvSettingsValues(read); });
    // Only TK, T and the direction get defaults. a, n and m may still be 0 afterwards, and then
    // the calculation below returns without a result.
    if (m_.IntensityToolMaxDuration == 0) m_.IntensityToolMaxDuration = kDefaultMaxDuration;
    if (m_.IntensityToolPitch == 0) m_.IntensityToolPitch = kDefaultPitch;
    if (m_.IntensityUnitConvert == 0) m_.IntensityUnitConvert = kConvMinutesToHours;
    m_.ToolCalcFresh = kStale;

    // Has to precede the heading copies, because it writes the unit labels they take.
    chooseDirection(m_.IntensityUnitConvert == kConvHoursToMinutes ? kConvHoursToMinutes : kConvMinutesToHours);
    headSrc_ = m_.ConvSrcUnitLabel;
    headDst_ = m_.ConvDstUnitLabel;
    // Sized first, since runCalculation returns early on a missing input and would leave the grid
    // without rows; TK 1440 and T 5 give 288 + 1 = 289.
    sizeGrid();
    runCalculation(false);
    showFormula();
    loadPrintPanel();
}

void UnitConversion::chooseDirection(int direction)
{
    const bool toHours = direction != kConvHoursToMinutes;
    m_.IntensityUnitConvert = toHours ? kConvMinutesToHours : kConvHoursToMinutes;
    m_.ConvSrcUnitText = toHours ? kConvMinuteText : kConvHourText;
    m_.ConvSrcUnitLabel = toHours ? kConvMinuteLabel : kConvHourLabel;
    m_.ConvDstUnitText = toHours ? kConvHourText : kConvMinuteText;
    m_.ConvDstUnitLabel = toHours ? kConvHourLabel : kConvMinuteLabel;
    ScreenState& s = *state_;
    s.setChecked("Option1", toHours);
    s.setChecked("Option2", !toHours);
    s.setText("Label5", "(" + m_.ConvSrcUnitLabel + "の降雨強度式の定数を入力)");
    s.setText("Label4", "変換元の式(" + m_.ConvSrcUnitLabel + ")");
    s.setText("Label7", "変換後の式(" + m_.ConvDstUnitLabel + ")");
    // The direction is one of the compared inputs, so this marks the old result stale. headSrc_
    // and headDst_ are left alone: the grid still shows the old rows and needs their units.
    inputStored();
}

FieldRows UnitConversion::fields()
{
    // b gets a mask and a typing limit but no range check, so 0 and negative values pass.
    NumericRule b(BMask(m_));
    b.setTypingLimit(m_.FormulaBDecimals == kBDecimalsFour ? kBCharsFour : kBCharsThree);
    // Each input: stored on leaving and on Enter, which moves to the next one.
    auto row = [this](const char* name, NumericRule rule, double& value, const char* next) {
        return FieldRow(name, std::move(rule), BindValue(value))
            .enterTo(next)
            .onEnterDo([this] { inputStored(); })
            .onLeft([this] { inputStored(); });
    };
    FieldRows rows;
    rows.push_back(row(kConvFieldTk, PositiveRule(kConvDurationMask, kDurationChars, kToolTkRange),
                       m_.IntensityToolMaxDuration, kConvFieldA));
    rows.push_back(row(kConvFieldA, PositiveRule(kConvAMask, kAChars, kToolA1Range), m_.IntensityToolA, kConvFieldB));
    rows.push_back(row(kConvFieldB, std::move(b), m_.IntensityToolB, kConvFieldN));
    rows.push_back(row(kConvFieldN, PositiveRule(kConvExpMask, kExpChars, kToolNRange), m_.IntensityToolN, kConvFieldM));
    rows.push_back(row(kConvFieldM, PositiveRule(kConvExpMask, kExpChars, kToolMRange), m_.IntensityToolM,
                       kConvFieldPitch));
    // Enter in the pitch calculates.
    rows.push_back(row(kConvFieldPitch, PositiveRule(kConvDurationMask, kDurationChars, kToolPitchRange),
                       m_.IntensityToolPitch, "Command3")
                       .onEnterDo([this] { pitchEntered(); }));
    return rows;
}

// Does nothing before the first calculation. Going back to the calculated value does not restore
// freshness: changing T from 5 to 10 marks the result stale, and it stays so after a return to 5
// until the next calculation.
void UnitConversion::inputStored()
{
    if (calculated_ && !SameInputs(ConvInputFromModel(m_), calculatedWith_)) {
        m_.ToolCalcFresh = kStale;
        rule_.edited();
    }
}

// Stores first, so that the old formula is already marked stale if a missing input stops the
// calculation.
void UnitConversion::pitchEntered()
{
    inputStored();
    runCalculation(true);
}

// Stops at the first failure, so at most one message appears. Only the lower bound is tested here,
// and a NaN fails it too.
bool UnitConversion::inputsPass(bool report)
{
    const std::pair<double, const std::string*> checks[] = {
        {m_.IntensityToolMaxDuration, &kToolMsgTk}, {m_.IntensityToolA, &kToolMsgA1},
        {m_.IntensityToolN, &kToolMsgN},            {m_.IntensityToolM, &kToolMsgM},
        {m_.IntensityToolPitch, &kToolMsgPitch},
    };
    for (const auto& [value, message] : checks) {
        if (value > 0) continue;
        if (report) {
            prompt_.refuse(*message);
        }
        return false;
    }
    return true;
}

// The check does more than give the message: on a bad input runCalculation returns silently, and
// result_.ok would still be that of an earlier calculation.
bool UnitConversion::calculate()
{
    if (!inputsPass(true)) return false;
    runCalculation(true);
    return result_.ok;
}

// A bad input leaves the shown result and its version untouched. Otherwise the inputs are
// remembered even when the conversion fails, so later edits are compared with the failed attempt.
void UnitConversion::runCalculation(bool report)
{
    if (!inputsPass(false)) return;
    const ConvInput in = ConvInputFromModel(m_);
    result_ = ConvertFormulaUnit(in);
    calculatedWith_ = in;
    calculated_ = true;
    // Counted up even if the number of rows stays the same, because the form refills its cells
    // only on a new version.
    ++gridVersion_;
    headSrc_ = m_.ConvSrcUnitLabel;
    headDst_ = m_.ConvDstUnitLabel;
    if (result_.ok) {
        StoreConvResult(m_, result_);
        rule_.resulted();
        gridRows_ = static_cast<int>(result_.gridRows);
        m_.ToolCalcFresh = kFresh;
        m_.SkipMainRefresh = 1;
    } else {
        // cell returns blanks for a failed result, so the grid keeps the size that TK and T ask
        // for but shows no values.
        sizeGrid();
        m_.ToolCalcFresh = kStale;
        if (report) {
            prompt_.refuse(result_.message);
        }
    }
    showFormula();
}

void UnitConversion::sizeGrid()
{
    // Int(TK / T) + 1 data rows; none when the pitch would need an unreasonable table.
    const double tk = m_.IntensityToolMaxDuration, t = m_.IntensityToolPitch;
    // The count stays a double until it has passed the limit, since casting a value too large for
    // int is undefined. TK 60 with T 7 gives floor(8.57) + 1 = 9 rows.
    const double rows = t > 0 && tk > 0 ? std::floor(tk / t) + 1 : 0;
    gridRows_ = rows <= static_cast<double>(kToolMaxSamples) ? static_cast<int>(rows) : 0;
    ++gridVersion_;
}

void UnitConversion::showFormula()
{
    ScreenState& s = *state_;
    const bool shown = result_.ok;
    for (const char* name : {"Label20", "Label9", "Line3", "Label14", "Label18", "Label17", "Label16"})
        s.show(name, shown);
    s.show("Label8", gridRows_ > kConvGridScrollRows);
    if (!shown) return;
    s.setText("Label20", kConvResultLead);
    s.setText("Label14", "ti");
    s.setText("Label9", FormatR(result_.a, kConvAMask));
    // The sign has its own label, so the number beside it is formatted from the absolute value: b
    // = -2.5 shows a minus and the text of 2.5.
    s.setText("Label17", result_.b < 0 ? "-" : "+");
    s.setText("Label16", FormatR(std::fabs(result_.b), BMask(m_)));
    s.setText("Label18", result_.expText);
}

std::string UnitConversion::heading(int col) const
{
    switch (col) {
    case 0: return headSrc_;
    case 2: return headDst_;
    default: return kConvIntensityHeading;
    }
}

// Row 0 is the header, so row 1 reads rows[0]. The bound is the size of the result itself, not
// gridRows_, which can be larger after a failure.
std::string UnitConversion::cell(int row, int col) const
{
    if (!result_.ok || row < 1 || row > static_cast<int>(result_.rows.size())) return {};
    const ConvSample& r = result_.rows[static_cast<size_t>(row - 1)];
    switch (col) {
    case 0: return FormatR(r.t, kConvDurationMask);
    case 1: return FormatR(r.r, kConvAMask);
    case 2: return FormatR(r.u, kConvDurationMask);
    case 3: return FormatR(r.fit, kConvAMask);
    default: return {};
    }
}

std::optional<Route> UnitConversion::leaveMain()
{
    if (!inputsPass(true)) return std::nullopt;
    // Has to run before the flag is read, so that a changed input leads to a recalculation.
    inputStored();
    if (m_.ToolCalcFresh == kStale) {
        runCalculation(true);
        if (!result_.ok) return std::nullopt;
    }
    // Pressing the button again therefore recalculates, even with unchanged inputs.
    m_.ToolCalcFresh = kStale;
    // A failed save is told but does not keep the user on the screen; printing and the route still
    // follow.
    if (!ToolSettingsSave(m_, ToolFile::Kyod2)) {
        prompt_.refuse(kToolFileSaveFailed);
    }
    m_.PageNumberOn = 1;
    m_.HeadingNumber = 0;

    return FinishToolAndPrint(m_, kPrintSubConv, fromRainfall(), preview());
}

RouteTarget UnitConversion::leaveTarget() const { return ToolReturnTarget(fromRainfall()); }

// inputStored comes first so that rule_ hears of the last edit before it decides whether to call
// calculate. Unlike leaveMain, this path neither saves the settings file nor goes through
// FinishToolAndPrint.
Route UnitConversion::leaveBack()
{
    inputStored();
    rule_.leave([this] { return calculate(); });
    if (fromRainfall()) return Route::to(kRainfallScreen);
    m_.SkipToolPrint = 0;
    return Route::menu();
}

}  // namespace kelvo::gui
