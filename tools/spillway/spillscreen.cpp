// The controller of the spillway and overflow-weir screens (see spillscreen.h).
#include "tools/spillway/spillscreen.h"

#include <utility>

#include "core/files/toolblocks.h"
#include "core/format/formatr.h"

namespace kelvo::gui {

namespace {

constexpr int16_t kOff = 2;
constexpr int16_t kDefaultReturnPeriod = 200;
constexpr float kDefaultRainFactor = 1.0f, kDefaultQFactor = 1.2f;
constexpr int kAdoptedChars = 3;
constexpr int kBNarrowChars = 9, kBWideChars = 10, kBNarrowWidth = 1075, kBWideWidth = 1175;
constexpr int16_t kBThreeDecimals = 1;  // FormulaBDecimals
constexpr const char* kBDefaultMask = "####0.000";

// The formula block's rows (offsets from the heading, see spillscreen.h): the numerators over the
// bars, the denominators' fields and captions under them, and the exponents raised by about half
// a line over the denominators, still under the bars.
constexpr int kBarGap = 60;
constexpr int kFieldHeight = 285, kCaptionHeight = 255;
constexpr int kNumeratorTop = kSpillFormulaBarTop - kBarGap - kFieldHeight;
constexpr int kBaseTop = kSpillFormulaBarTop + 260, kBaseCaptionTop = kBaseTop + 30;
constexpr int kRaisedTop = kSpillFormulaBarTop + 40;
constexpr int kSymbolicExponentTop = kSpillFormulaBarTop + 170, kSymbolicExponentHeight = 240;
// The widths of the parts (the captions' in the screen font, the fields' by their masks).
constexpr int kAWidth = 1180, kALetterWidth = 200, kExponentWidth = 980, kSlashWidth = 170;
constexpr int kPlusWidth = 150, kBracketWidth = 120, kSymbolicExponentWidth = 300, kSymbolicPlusBWidth = 330;
constexpr int kEqualsLeft = kSpillFormulaValueLeft - 260, kEqualsWidth = 180;

// What the standard shows: the symbolic denominator and the lead of the formula with the values.
struct FormulaTexts {
    const char* symbolic;
    int symbolicWidth;
    const char* lead;
    int leadWidth;
};
constexpr FormulaTexts kFormulaTexts[3] = {
    {"ti", 255, "ti", 255},                 // ti^(n/m) + b
    {"(ti + b)", 880, "(ti", 355},          // (ti + b)^(n/m)
    {"(√ti + b)", 1000, "(√ti", 600},      // (√ti + b)^(n/m)
};

// The places of the block's parts for standard `form` and b's field `bWidth` wide, each part
// beside the one before it.
std::vector<std::pair<const char*, TwipsPlace>> FormulaPlaces(int16_t form, int bWidth)
{
    const FormulaTexts& t = kFormulaTexts[form];
    const bool general = form == kFormulaFormGeneral;
    std::vector<std::pair<const char*, TwipsPlace>> places;
    const auto add = [&places](const char* name, int left, int top, int width, int height) {
        places.emplace_back(name, TwipsPlace{kSpillHeadingLeft + left, kSpillHeadingTop + top, width, height});
    };
    const auto bar = [&](const char* line, const char* numerator, int numeratorWidth, int numeratorHeight,
                         int left, int right) {
        add(line, left - kBarGap, kSpillFormulaBarTop, right - left + 2 * kBarGap, 0);
        add(numerator, (left + right - numeratorWidth) / 2, kSpillFormulaBarTop - kBarGap - numeratorHeight,
            numeratorWidth, numeratorHeight);
    };

    // the symbolic formula
    int x = kSpillFormulaSymbolicLeft;
    add("Label28", x, kBaseCaptionTop, t.symbolicWidth, kCaptionHeight);
    x += t.symbolicWidth;
    add("Label26", x, kSymbolicExponentTop, kSymbolicExponentWidth, kSymbolicExponentHeight);
    x += kSymbolicExponentWidth;
    if (general) {
        add("Label29", x + 40, kBaseCaptionTop, kSymbolicPlusBWidth, kCaptionHeight);
        x += 40 + kSymbolicPlusBWidth;
    }
    bar("Line12", "Label27", kALetterWidth, kCaptionHeight, kSpillFormulaSymbolicLeft, x);
    add("Label48", kEqualsLeft, kSpillFormulaBarTop - kCaptionHeight / 2, kEqualsWidth, kCaptionHeight);

    // the formula with the values
    x = kSpillFormulaValueLeft;
    add("Label40", x, kBaseCaptionTop, t.leadWidth, kCaptionHeight);
    x += t.leadWidth;
    const auto exponent = [&] {
        x += 20;
        add("Text4", x, kRaisedTop, kExponentWidth, kFieldHeight);
        x += kExponentWidth;
        // the slash rises from the bottom left to the top right
        add("Line13", x + kSlashWidth - 20, kRaisedTop, -(kSlashWidth - 40), kFieldHeight);
        x += kSlashWidth;
        add("Text5", x, kRaisedTop, kExponentWidth, kFieldHeight);
        x += kExponentWidth;
    };
    const auto plusB = [&] {
        x += 40;
        add("Label41", x, kBaseCaptionTop, kPlusWidth, kCaptionHeight);
        x += kPlusWidth + 20;
        add("Text3", x, kBaseTop, bWidth, kFieldHeight);
        x += bWidth;
    };
    if (general) {
        exponent();
        plusB();
    } else {
        plusB();
        x += 10;
        add("Label34", x, kBaseCaptionTop, kBracketWidth, kCaptionHeight);
        x += kBracketWidth;
        exponent();
    }
    bar("Line14", "Text2", kAWidth, kFieldHeight, kSpillFormulaValueLeft, x);
    return places;
}

}  // namespace

SpillDesignInputs::SpillDesignInputs(const Model& m, SpillFormula law)
    : values{m.SpillArrivalTime, m.SpillBasinArea,  m.SpillRunoffCoef,   m.SpillRainA,
             m.SpillRainB,       m.SpillRainN,      m.SpillRainM,        static_cast<double>(m.SpillFormulaForm),
             m.SpillRainFactor,  m.SpillQFactor,    SpillCoefficientOf(m, law), m.SpillFreeboard,
             m.SpillTopLevel,    m.SpillCrestLevel}
{
}

// The view of a calculation: labels and the adopted number into the screen's state, the rows kept.
class SpillScreen::View : public SpillView {
public:
    explicit View(SpillScreen& s) : s_(s) {}
    void label(std::string_view name, std::string text) override { s_.state_->setText(name, std::move(text)); }
    void adoptedNumber(std::optional<int> p) override
    {
        s_.state_->show(kSpillAdoptedBox, p.has_value());
        s_.state_->show(kSpillNoneLabel, !p.has_value());
        if (p) s_.state_->setText(kSpillAdoptedBox, RightAlignText(FormatR(*p, kSpillAdoptedMask), kAdoptedChars));
    }
    void table(std::vector<SpillTableRow> rows) override { s_.rows_ = std::move(rows); }

private:
    SpillScreen& s_;
};

ToolPrintPanelNames SpillPrintPanelNames()
{
    return {.startBox = "Text13", .fromPageBox = "Text14", .menuButton = "Command20"};
}

SpillScreen::SpillScreen(Model& m, Prompt& prompt, SpillScreenSetup setup, Preview preview,
                         std::vector<std::string> printers, std::string defaultPrinter)
    : ToolPrintHost(m, ToolPrintPanelSetup{SpillPrintPanelNames(), ToolButtonRule::Conversion, 0, setup.jobKind},
                    std::move(preview), std::move(printers), std::move(defaultPrinter)),
      m_(m),
      prompt_(prompt),
      setup_(std::move(setup)),
      result_(m, [&m, spillway = setup_.law == SpillFormula::Spillway] {
          // each tool withdraws its own result; the other tool's stays as it was
          (spillway ? m.SpillwayL : m.SpillWeirL) = 0;
          (spillway ? m.SpillwayH : m.SpillWeirH) = 0;
          (spillway ? m.SpillwayS : m.SpillWeirS) = 0;
      })
{
}

void SpillScreen::load()
{
    // What the other tool's result was worked out from, so that closing can tell whether this
    // visit changed it.
    otherInputsAtLoad_ = SpillDesignInputs(m_, otherLaw());
    // The settings file is judged when it is read; the values a project or pond file brought (the
    // two tools share them) are judged here, once by each tool's own boxes, before it calculates or
    // prints them: the spillway's longer boxes take a level or freeboard the weir's refuse. A
    // refusal sets the shared block back to its defaults for both tools.
    CheckHeldTool<SpillTool>(m_, prompt_, isSpillway() ? kHeldToolSpillway : kHeldToolWeir,
                             SpillSettingsValues(m_, setup_.law));
    // Each tool's coefficient is its own: the other tool's inputs, complete but for it, are kept
    // with this tool's default in its place instead of being read again from the settings file.
    float& coefficient = SpillCoefficientOf(m_, setup_.law);
    if (coefficient == 0) coefficient = setup_.defaultCoefficient;
    if (!SpillInputsComplete(m_, setup_.law))
        ToolSettingsLoad(m_, ToolFile::Kouzibaki, prompt_,
                         [law = setup_.law](const Model& read) { return SpillSettingsValues(read, law); });
    if (isSpillway() && m_.SpillwayType == 0) m_.SpillwayType = kSpillwayGeneral;
    if (coefficient == 0) coefficient = setup_.defaultCoefficient;
    if (m_.SpillReturnPeriod == 0) m_.SpillReturnPeriod = kDefaultReturnPeriod;
    if (m_.SpillRainFactor == 0) m_.SpillRainFactor = kDefaultRainFactor;
    if (m_.SpillQFactor == 0) m_.SpillQFactor = kDefaultQFactor;
    if (m_.SpillCurvePoint < 1 || m_.SpillCurvePoint > kSpillCandidates) m_.SpillCurvePoint = 0;
    if (m_.FormulaBFormat.empty()) m_.FormulaBFormat = kBDefaultMask;
    if (m_.SpillFormulaForm < kFormulaFormGeneral || m_.SpillFormulaForm > kFormulaFormKinki)
        m_.SpillFormulaForm = m_.FormulaFormDefault;
    if (m_.SpillFormulaForm < kFormulaFormGeneral || m_.SpillFormulaForm > kFormulaFormKinki)
        m_.SpillFormulaForm = kFormulaFormGeneral;
    result_.loading([this] {
        chooseStandard(m_.SpillFormulaForm);
        if (isSpillway()) chooseForm(m_.SpillwayType == kSpillwayGeneral ? kSpillwayGeneral : kSpillwayDrainTower);
    });
    state_->hide("Frame13");
    graph_ = false;
    state_->hide("Picture3");
    state_->show("fb");
    // Nothing calculated yet: the adopted number stands as it is stored, the table is empty.
    state_->show(kSpillAdoptedBox, m_.SpillCurvePoint != 0);
    state_->show(kSpillNoneLabel, false);
    if (m_.SpillCurvePoint != 0)
        state_->setText(kSpillAdoptedBox, RightAlignText(FormatR(m_.SpillCurvePoint, kSpillAdoptedMask), kAdoptedChars));
    rows_.clear();
    last_.reset();
    calculatedOnce_ = false;
    loadPrintPanel();
    m_.ToolCalcDone = 0;
    applyButtons();
    ++draws_;
}

void SpillScreen::activated()
{
    if (!SpillInputsComplete(m_, setup_.law)) return;
    calculate();
    ++draws_;
}

void SpillScreen::inputChanged()
{
    m_.ToolCalcDone = 0;
    result_.edited();
}

FieldCell SpillScreen::keep(FieldCell cell, const NumericRule& rule, bool resultInput)
{
    // A box left with the text it showed keeps the stored value (a visit never rounds it to the
    // mask); only a typed number is stored, and a changed input makes the result stale.
    return FieldCell{cell.get,
                     [this, get = cell.get, set = cell.set, rule, resultInput](double v) {
                         const double before = get();
                         if (v == rule.toStorage(NumericRule::Parse(rule.display(before)))) return;
                         set(v);
                         if (resultInput && get() != before) inputChanged();
                     },
                     cell.storage};
}

FieldRows SpillScreen::fields()
{
    auto rule = [](const char* mask, int chars) {
        NumericRule r(mask);
        r.setTypingLimit(chars);
        return r;
    };
    FieldRows rows;
    auto add = [&](const char* name, NumericRule r, FieldCell cell, bool resultInput = true) -> FieldRow& {
        r.setStorage(cell.storage);
        FieldCell kept = keep(std::move(cell), r, resultInput);
        rows.push_back(FieldRow(name, std::move(r), std::move(kept)).refocusOnRefusal(false));
        return rows.back();
    };
    auto enterTo = [&](FieldRow& row, std::string next) { row = std::move(row).enterTo(std::move(next)); };
    auto onEnter = [&](FieldRow& row, std::function<std::string()> f) { row = std::move(row).onEnter(std::move(f)); };

    // a box refusing what its range does not hold, with the range's message
    auto ranged = [&rule](const char* mask, int chars, const FieldRange& range) {
        return rule(mask, chars).refuseOutside(range.accepted, std::string(range.message));
    };

    NumericRule area = rule("###0.000", 8);
    area.setBeepOnRefusal(false).refuseUnless([this](double v) { return !calculatedOnce_ || kSpillAreaRange.holds(v); },
                                              kSpillAreaMessage);
    enterTo(add("Text1", std::move(area), BindValue(m_.SpillBasinArea)), "Text6");
    enterTo(add("Text6", ranged("#0.000", 6, kSpillRunoffRange), BindValue(m_.SpillRunoffCoef)), "Text7");
    enterTo(add("Text7", ranged("##0", 3, kSpillTimeRange), BindValue(m_.SpillArrivalTime)), "Text15");
    enterTo(add("Text15", ranged("###0", 4, kSpillYearsRange), BindValue(m_.SpillReturnPeriod)), "Text16");
    enterTo(add("Text16", ranged("#0.0", 4, kSpillRainFactorRange), BindValue(m_.SpillRainFactor)), "Text2");
    enterTo(add("Text2", ranged("#####0.000", 10, kSpillARange), BindValue(m_.SpillRainA)), "Text3");
    const bool narrowB = m_.FormulaBDecimals == kBThreeDecimals;
    enterTo(add("Text3", rule(m_.FormulaBFormat.empty() ? kBDefaultMask : m_.FormulaBFormat.c_str(),
                              narrowB ? kBNarrowChars : kBWideChars),
                BindValue(m_.SpillRainB)),
            "Text4");
    enterTo(add("Text4", ranged("###0.000", 8, kSpillNRange), BindValue(m_.SpillRainN)), "Text5");
    enterTo(add("Text5", ranged("###0.000", 8, kSpillMRange), BindValue(m_.SpillRainM)), "Text8");
    enterTo(add("Text8", ranged(setup_.freeboardMask, setup_.freeboardChars, SpillFreeboardRange(setup_.law)),
                BindValue(m_.SpillFreeboard)),
            "Text9");
    enterTo(add("Text9", ranged("#0.000", 6, kSpillCoefRange), BindValue(SpillCoefficientOf(m_, setup_.law))),
            "Text19");
    onEnter(add("Text19", ranged("#0.00", 5, kSpillQFactorRange), BindValue(m_.SpillQFactor)),
            [this] { return std::string(!isSpillway() || m_.SpillwayType == kSpillwayGeneral ? "Text10" : "Text17"); });
    const auto calculateThenButton = [this] {
        calculate();
        ++draws_;
        return std::string("Command1");
    };
    const char* levelMask = setup_.levelMask;
    const int levelChars = setup_.levelChars;
    const FieldRange& top = SpillTopRange(setup_.law);
    const FieldRange& crest = SpillCrestRange(setup_.law);
    enterTo(add("Text10", ranged(levelMask, levelChars, top), BindValue(m_.SpillTopLevel)), "Text11");
    onEnter(add("Text11", ranged(levelMask, levelChars, crest), BindValue(m_.SpillCrestLevel)), calculateThenButton);
    if (isSpillway()) {
        enterTo(add("Text17", ranged(levelMask, levelChars, top), BindValue(m_.SpillTopLevel)), "Text18");
        onEnter(add("Text18", ranged(levelMask, levelChars, crest), BindValue(m_.SpillCrestLevel)),
                calculateThenButton);
    }
    NumericRule adopted = rule(kSpillAdoptedMask, kAdoptedChars);
    adopted.refuseOutside(NumericRange::AtLeast(1), kSpillAdoptedLowMessage)
        .refuseOutside(NumericRange::AtMost(kSpillCandidates), kSpillAdoptedHighMessage);
    onEnter(add("Text12", std::move(adopted), BindValue(m_.SpillCurvePoint), false), [this] {
        adoptedEntered();
        return std::string("Combo1");
    });
    for (FieldRow& row : panel().fields()) rows.push_back(std::move(row));
    return rows;
}

void SpillScreen::adoptedEntered()
{
    // Only the adopted candidate and the second diagram change; the table stays as calculated.
    if (last_) {
        View view(*this);
        Hhyoji(m_, setup_.law, *last_, view);
    }
    ++draws_;
}

void SpillScreen::chooseStandard(int16_t form)
{
    if (form < kFormulaFormGeneral || form > kFormulaFormKinki) return;
    if (m_.SpillFormulaForm != form) inputChanged();
    m_.SpillFormulaForm = form;
    ScreenState& s = *state_;
    s.setChecked("Option30", form == kFormulaFormGeneral);
    s.setChecked("Option31", form == kFormulaFormNagano);
    s.setChecked("Option32", form == kFormulaFormKinki);
    const FormulaTexts& t = kFormulaTexts[form];
    s.setText("Label28", t.symbolic);
    s.setText("Label40", t.lead);
    s.show("Label29", form == kFormulaFormGeneral);
    s.show("Label34", form != kFormulaFormGeneral);
    const int bWidth = m_.FormulaBDecimals == kBThreeDecimals ? kBNarrowWidth : kBWideWidth;
    for (const auto& [name, place] : FormulaPlaces(form, bWidth)) s.setPlace(name, place);
}

void SpillScreen::chooseForm(int16_t type)
{
    if (!isSpillway()) return;
    const bool general = type == kSpillwayGeneral;
    if (m_.SpillwayType != type) inputChanged();
    m_.SpillwayType = general ? kSpillwayGeneral : kSpillwayDrainTower;
    ScreenState& s = *state_;
    s.setChecked("Option1", general);
    s.setChecked("Option2", !general);
    s.show("Frame9", general);
    s.show("Frame8", general);
    s.show("Frame7", !general);
    s.show("Frame10", !general);
}

std::string SpillScreen::focusAfterStandard() const
{
    if (!setup_.focusAfterStandard.empty()) return setup_.focusAfterStandard;
    return m_.SpillwayType == kSpillwayGeneral ? "Option1" : "Option2";
}

bool SpillScreen::calculate()
{
    View view(*this);
    const SpillRun run = Hbakikeisan(m_, setup_.law, view);
    if (!run.done) {
        if (run.beep) prompt_.beep();
        prompt_.message(run.message);
        return false;
    }
    last_ = run.design;
    result_.resulted();
    calculatedOnce_ = true;
    ++draws_;
    return true;
}

void SpillScreen::showTable()
{
    graph_ = false;
    state_->hide("Picture3");
    state_->show("fb");
    ++draws_;
}

void SpillScreen::showGraph()
{
    graph_ = true;
    state_->hide("fb");
    state_->show("Picture3");
    calculate();
    ++draws_;
}

std::optional<report::SpillCurve> SpillScreen::curve() const
{
    if (!last_) return std::nullopt;
    const SpillwayDesign& d = *last_;
    report::SpillCurve c;
    c.widthM = d.curveL;
    c.depthM = d.curveH;
    c.rowFirst = d.rowFirst;
    c.rowLast = d.rowLast;
    // Without an adopted candidate the curve is drawn without its mark.
    c.adopted = m_.SpillCurvePoint;
    c.requiredWidthM = d.requiredWidth;
    c.availableDepthM = d.ho;
    return c;
}

std::string SpillScreen::focusAfterResult() const { return state_->shown(kSpillAdoptedBox) ? kSpillAdoptedBox : ""; }

void SpillScreen::applyButtons()
{
    ScreenState& s = *state_;
    s.show("Command20");
    s.setText("Command20", kToolButtonMenu);
    s.show("Command21", m_.ResultPrintOn != kOff);
    s.setText("Command21", kToolButtonPrint);
}

void SpillScreen::unload()
{
    const int p = m_.SpillCurvePoint;
    std::optional<SpillwayDesign> d = last_;
    if (SpillInputsRefusal(m_, setup_.law)) {
        // Inputs this tool's boxes refuse (told when it calculated) give no result to hand on.
        d.reset();
        (isSpillway() ? m_.SpillwayL : m_.SpillWeirL) = 0;
        (isSpillway() ? m_.SpillwayH : m_.SpillWeirH) = 0;
        (isSpillway() ? m_.SpillwayS : m_.SpillWeirS) = 0;
    } else if (!d && p >= 1 && p <= kSpillCandidates) {
        // Nothing calculated on this visit: the curve of the inputs shown.
        SpillwayDesign again = SpillwayDesignOf(m_, setup_.law);
        if (again.done()) d = again;
    }
    if (!d) return;
    // Each tool hands on its own result; the other tool's stays as it was.
    const bool spillway = isSpillway();
    float& l = spillway ? m_.SpillwayL : m_.SpillWeirL;
    float& h = spillway ? m_.SpillwayH : m_.SpillWeirH;
    float& s = spillway ? m_.SpillwayS : m_.SpillWeirS;
    if (p >= 1 && p <= kSpillCandidates) {
        l = d->L(p);
        h = d->H(p);
        s = d->freeboard(p);
    } else {
        // The calculation found no candidate: no adopted width is handed on.
        l = h = s = 0;
    }
}

SpillFormula SpillScreen::otherLaw() const { return isSpillway() ? SpillFormula::Weir : SpillFormula::Spillway; }

void SpillScreen::refreshOtherResult()
{
    // The other tool's result stands for the inputs it was worked out from: after this visit
    // changed one of them it is worked out again, as that tool adopts it when it next calculates
    // (its first fitting candidate), so that the menu never lists a width of earlier inputs. A
    // tool that has handed on nothing is left so.
    const SpillFormula other = otherLaw();
    if (SpillDesignInputs(m_, other) == otherInputsAtLoad_) return;
    const bool spillway = other == SpillFormula::Spillway;
    float& l = spillway ? m_.SpillwayL : m_.SpillWeirL;
    float& h = spillway ? m_.SpillwayH : m_.SpillWeirH;
    float& s = spillway ? m_.SpillwayS : m_.SpillWeirS;
    if (l == 0) return;
    l = h = s = 0;
    if (SpillInputsRefusal(m_, other)) return;
    const SpillwayDesign d = SpillwayDesignOf(m_, other);
    if (!d.done() || !d.fits) return;
    l = d.L(d.adopted);
    h = d.H(d.adopted);
    s = d.freeboard(d.adopted);
}

Route SpillScreen::leaveMenu()
{
    // After an edit the inputs shown are calculated first; a refusal (told) hands nothing on.
    const ToolLeave left = result_.leave([this] { return calculate(); });
    if (m_.JobKind == setup_.jobKind) m_.SkipToolPrint = 0;
    m_.NavBackFlag = -1;
    if (left == ToolLeave::Withdrawn) last_.reset();
    else unload();
    refreshOtherResult();
    return Route::menu();
}

std::optional<Route> SpillScreen::leavePrint()
{
    // Only a report of the inputs shown: a refused calculation keeps the screen open.
    if (m_.ToolCalcDone == 0 && !calculate()) return std::nullopt;
    m_.HeadingNumber = 0;
    m_.NavBackFlag = 0;
    if (!ToolSettingsSave(m_, ToolFile::Kouzibaki)) {
        prompt_.refuse(kToolFileSaveFailed);
    }
    if (m_.ResultPrintOn != kOff && m_.PreviewScale == kPreviewScaleWindow) {
        if (m_.JobKind == setup_.jobKind) m_.SkipToolPrint = 1;
        // The report reads the adopted candidate as closing would hand it on.
        showPreview({setup_.printJobKind, setup_.printJobSubKind});
        if (m_.JobKind == setup_.jobKind) m_.SkipToolPrint = 0;
        activated();
        return std::nullopt;
    }
    if (m_.JobKind == setup_.jobKind) m_.SkipToolPrint = 0;
    unload();
    refreshOtherResult();
    return Route::done();
}

}  // namespace kelvo::gui
