// The river conditions screen's rules (see kadojoken.h).
#include "input/river/kadojoken.h"

#include "chains/chainroutes.h"
#include "chains/screennames.h"
#include "core/calc/leveltable.h"
#include "core/files/pitch.h"
#include "core/files/riverlevel.h"
#include "core/format/formatr.h"
#include "core/model/modelalloc.h"
#include "core/model/rivertables.h"
#include "core/vb/vbtext.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

namespace {

// Taken where the stored roughness is 0, which counts as not entered yet. Both load() and method()
// apply it, so a pond gets it whether the computed level is restored or chosen by a click.
constexpr float kDefaultChannelRoughness = 0.03f;

}  // namespace

// The model and the prompt are kept by reference and must outlive the controller. levels_ and
// points_ work on the same model. load() has to run before the events: it sizes the tables the
// other methods index and brings state_ in line with the stored choices.
RiverConditionsInput::RiverConditionsInput(Model& m, Prompt& prompt, FileChooser& files, RiverConditionsHooks hooks)
    : m_(m), prompt_(prompt), hooks_(std::move(hooks)), levels_(m, prompt, files), points_(m, prompt)
{
}

// Table sizes come first, then defaults, then the shown texts, and the stored influence after
// them. influence() runs method(), which runs rainFormula() and shape(), so that one call settles
// which nested frames show, from cells that already hold their defaults.
void RiverConditionsInput::load()
{
    // the river's tables, sized when the settings made the project skip them (the river level
    // considered only since the pond was read); tables already sized keep their contents
    if (!m_.RiverBasinArea.allocated() || !m_.ChannelSectionShape.allocated() || !m_.RiverLevels.allocated())
        ModelAllocRiverScreen(m_);
    const int s = st(), q = p();
    state_.hide("Command2");
    // defaults of a pond shown for the first time
    if (m_.ChannelSectionShape(s, q, 1, 1) == 0) m_.ChannelSectionShape(s, q, 1, 1) = kSectionShapeSingle;
    if (m_.ChannelSectionRoughness(s, q, 1, 1) == 0) m_.ChannelSectionRoughness(s, q, 1, 1) = kDefaultChannelRoughness;
    // With at least one counted row, arrivalFocused() leaves row 1 of a new pond alone.
    if (m_.RiverBasinCount(s, q) == 0) m_.RiverBasinCount(s, q) = 1;
    if (m_.RiverLevelInfluence(s, q) == 0) m_.RiverLevelInfluence(s, q) = kRiverInfluenceOff;
    // One calculation step is a multiple of itself, so a new pond starts with a time that agrees
    // with the label below: for a DeltaT of 10 the stored time is 10 and the label asks for
    // multiples of 10.0.
    if (m_.RiverArrivalTime(s, q) == 0) m_.RiverArrivalTime(s, q) = m_.DeltaT;
    state_.setText("Label6", Trim(FormatR(m_.DeltaT, "##0.0")) + "の倍数");
    showBasin();
    showTotals();
    // the stored choices, applied in order as their clicks apply them
    influence(m_.RiverLevelInfluence(s, q) == kRiverInfluenceOn ? kRiverInfluenceOn : kRiverInfluenceOff);
    // Matches method(), which turns a stored formula of the river's own back to the pond's for
    // this pattern.
    state_.enable("Option8", m_.MieRainPattern != 1);
    showChoices();
    basinCell_ = {1, 1};
    // Each opening asks for the formula screen again, even if an earlier opening visited it.
    formulaVisited_ = false;
    unloaded_ = false;
}

// --- the choices ---------------------------------------------------------------------------------

void RiverConditionsInput::influence(int choice)
{
    const int s = st(), q = p();
    if (choice == kRiverInfluenceOn) {
        m_.RiverLevelInfluence(s, q) = kRiverInfluenceOn;
        state_.show("Label10");
        state_.show("Frame7");
        // Switching off clears the method to 0, so switching on again lands on the computed level
        // even if a series had been chosen before.
        if (m_.RiverLevelMethod(s, q) == 0) m_.RiverLevelMethod(s, q) = kRiverLevelComputed;
        // run also when the option inside the frame is still chosen from before, so that the
        // frames of that choice show again
        method(m_.RiverLevelMethod(s, q) == kRiverLevelComputed ? kRiverMethodComputed : kRiverMethodEntered);
    } else {
        m_.RiverLevelInfluence(s, q) = kRiverInfluenceOff;
        for (const char* name : {"Label10", "Frame7", "Frame1", "Frame5", "Frame8"}) state_.hide(name);
        // 0 means no choice in both cells; showChoices() then leaves the buttons of the hidden
        // groups as they were.
        m_.RiverLevelMethod(s, q) = 0;
        m_.RiverRainSame(s, q) = 0;
    }
    showChoices();
}

// The computed level shows the basin and channel frames, the entered one the series frame. The
// computed branch runs rainFormula() and shape() on the stored values, so that Command3 and the
// section frames match them. The entered branch clears the rainfall choice, so a return to the
// computed level starts from the pond's formula.
void RiverConditionsInput::method(int choice)
{
    const int s = st(), q = p();
    if (choice == kRiverMethodComputed) {
        m_.RiverLevelMethod(s, q) = kRiverLevelComputed;
        state_.show("Frame1");
        state_.show("Frame5");
        state_.hide("Frame8");
        if (m_.MieRainPattern == 1 || m_.RiverRainSame(s, q) == 0) m_.RiverRainSame(s, q) = kRiverRainSameAsPond;
        rainFormula(m_.RiverRainSame(s, q) != kRiverRainSameAsPond ? kRiverRainOwnFormula : kRiverRainSame);
        if (m_.ChannelSectionShape(s, q, 1, 1) == 0) m_.ChannelSectionShape(s, q, 1, 1) = kSectionShapeSingle;
        if (m_.ChannelSectionRoughness(s, q, 1, 1) == 0) m_.ChannelSectionRoughness(s, q, 1, 1) = kDefaultChannelRoughness;
        if (m_.RiverBasinCount(s, q) == 0) m_.RiverBasinCount(s, q) = 1;
        const int16_t form = m_.ChannelSectionShape(s, q, 1, 1);
        // Other stored values are not passed on: shape() would give Frame5 the coordinate height
        // for them and show none of the section frames.
        if (form >= kSectionShapeSingle && form <= kSectionShapeCoordinates) shape(form);
    } else {
        m_.RiverLevelMethod(s, q) = kRiverLevelEntered;
        state_.hide("Frame1");
        state_.hide("Frame5");
        state_.show("Frame8");
        levels_.build();
        m_.RiverRainSame(s, q) = 0;
    }
    showChoices();
}

void RiverConditionsInput::rainFormula(int choice)
{
    const bool own = choice == kRiverRainOwnFormula;
    m_.RiverRainSame(st(), p()) = own ? kRiverRainOwn : kRiverRainSameAsPond;
    state_.show("Command3", own);
    showChoices();
}

// One section frame shows at a time and Frame5 takes the height to hold it: the single frame ends
// at 840 + 3480 = 4320 inside 4575, the compound one at 840 + 4440 = 5280 inside 5535. Left, top
// and width come from the frame's present place; the constant serves only while none is set.
void RiverConditionsInput::shape(int choice)
{
    const int s = st(), q = p();
    TwipsPlace frame = kRiverChannelFramePlace;
    if (const auto placed = state_.place("Frame5")) frame = *placed;
    state_.show("Frame4", choice == kSectionShapeSingle);
    state_.show("Frame3", choice == kSectionShapeCompound);
    state_.show("Frame11", choice == kSectionShapeCoordinates);
    switch (choice) {
    case kSectionShapeSingle: frame.height = kRiverChannelHeightSingle; break;
    case kSectionShapeCompound: frame.height = kRiverChannelHeightCompound; break;
    default: frame.height = kRiverChannelHeightCoordinates; break;
    }
    // The coordinate form is handed to points_, the other two are stored directly. Either has to
    // come before showChoices(), which reads the form back from the model.
    if (choice == kSectionShapeCoordinates) {
        points_.choose();
    } else {
        m_.ChannelSectionShape(s, q, 1, 1) = static_cast<int16_t>(choice);
    }
    state_.setPlace("Frame5", frame);
    showChoices();
}

// Relies on influence() having settled the method, so that the focus lands on the option already
// chosen in Frame7. With the influence off there is nothing more to fill in, and the focus goes to
// "次画面".
void RiverConditionsInput::influenceMouseUp(int choice)
{
    if (choice == kRiverInfluenceOn)
        focus_ = m_.RiverLevelMethod(st(), p()) != kRiverLevelComputed ? "Option6" : "Option5";
    else
        focus_ = "Command21";
}

void RiverConditionsInput::methodMouseUp(int choice)
{
    if (choice == kRiverMethodComputed) {
        // With the pond's formula the basin grid is next, from its first cell; with a formula of
        // the river's own the focus stops at that option first.
        if (m_.RiverRainSame(st(), p()) == kRiverRainSameAsPond) {
            basinCell_ = {1, 1};
            focus_ = "fa";
        } else {
            focus_ = "Option8";
        }
    } else {
        focus_ = "fb";
    }
}

void RiverConditionsInput::rainFormulaMouseUp(int choice)
{
    if (choice == kRiverRainSame) {
        basinCell_ = {1, 1};
        focus_ = "fa";
    } else {
        focus_ = "Command3";
    }
}

void RiverConditionsInput::shapeMouseUp(int choice)
{
    switch (choice) {
    case kSectionShapeSingle: focus_ = "Text17"; break;
    case kSectionShapeCompound: focus_ = "Text4"; break;
    default: focus_ = "fc"; break;
    }
}

void RiverConditionsInput::formulaInput()
{
    // Set before the screen opens and kept whatever happens in it, so guardHolds() lets the user
    // leave from then on.
    formulaVisited_ = true;
    if (hooks_.formulaInput)
        hooks_.formulaInput();
    else
        prompt_.message(kScreenNotAvailableMessage);
}

// What the option buttons show: the stored choices, without running their clicks.
void RiverConditionsInput::showChoices()
{
    const int s = st(), q = p();
    // This local and the one named method hide the member functions of the same names inside this
    // function. An influence of 0 shows as "無", while 0 in the other groups leaves their buttons
    // untouched.
    const int16_t influence = m_.RiverLevelInfluence(s, q);
    state_.setChecked("Option3", influence == kRiverInfluenceOn);
    state_.setChecked("Option4", influence != kRiverInfluenceOn);
    const float method = m_.RiverLevelMethod(s, q);
    // the choice inside a hidden frame stays as it was
    if (method != 0) {
        state_.setChecked("Option5", method == kRiverLevelComputed);
        state_.setChecked("Option6", method == kRiverLevelEntered);
    }
    const float same = m_.RiverRainSame(s, q);
    if (same != 0) {
        state_.setChecked("Option7", same == kRiverRainSameAsPond);
        state_.setChecked("Option8", same == kRiverRainOwn);
    }
    const int16_t form = m_.ChannelSectionShape(s, q, 1, 1);
    if (form != 0) {
        state_.setChecked("Option1", form == kSectionShapeSingle);
        state_.setChecked("Option2", form == kSectionShapeCompound);
        state_.setChecked("Option9", form == kSectionShapeCoordinates);
    }
}

// --- the river basin grid -------------------------------------------------------------------------

void RiverConditionsInput::showBasin()
{
    const int s = st(), q = p();
    for (int r = 1; r <= kRiverBasinRows; ++r) {
        const double area = m_.RiverBasinArea(s, q, r);
        const float coef = m_.RiverBasinCoef(s, q, r);
        // A stored 0 shows as an empty cell, so after a redraw an entered zero looks the same as
        // an unused row.
        basin_[r][1] = area != 0 ? FormatR(area, kRiverBasinMask) : std::string();
        basin_[r][2] = coef != 0 ? FormatR(coef, kRiverBasinMask) : std::string();
    }
    // takeBasinFill() hands this on once and clears it, which tells the window that basin_ has new
    // texts.
    basinFill_ = true;
}

void RiverConditionsInput::showTotals()
{
    state_.setText("Label15_0", FormatR(m_.RiverBasinAreaTotal(st(), p()), kRiverBasinMask));
    state_.setText("Label17", FormatR(m_.RiverBasinCoefMean(st(), p()), kRiverBasinMask));
}

std::string RiverConditionsInput::basinText(int row, int col) const
{
    // Row 0 and column 0 exist in basin_ but hold no values; they answer empty like cells beyond
    // the grid.
    if (row < 1 || row > kRiverBasinRows || col < 1 || col > 2) return {};
    return basin_[row][col];
}

GridCellRule RiverConditionsInput::basinRule(int row, int col) const
{
    const FieldRange& range = col == 1 ? kRiverBasinAreaRange : kRiverBasinCoefRange;
    NumericRule rule(kRiverBasinMask, col == 1 ? NumericStorage::Double : NumericStorage::Single);
    rule.refuseOutside(range.accepted, std::string(range.message));
    return {std::move(rule), MessageText("No.", row, " ", col == 1 ? "流域面積CAr(ha)" : "流出係数(fr)")};
}

// Expects a row of 1 to kRiverBasinRows and column 1 or 2, since the answer is read straight from
// basin_. The totals are computed before showTotals(), which only reads them from the model. A
// typed 0 is answered as formatted text, not as the blank showBasin() gives it.
std::string RiverConditionsInput::storeBasin(int row, int col, const std::string& text)
{
    pasteBasin(row, col, text);
    RiverBasinTotals(m_, st(), p());
    showTotals();
    return basin_[row][col];
}

// Leaves the totals alone, so that many cells can be pasted and then summed once by
// basinChanged(). The shown text is made from the stored value, not from the typed one. The range
// check belongs to basinRule().
void RiverConditionsInput::pasteBasin(int row, int col, const std::string& text)
{
    if (row < 1 || row > kRiverBasinRows) return;
    const int s = st(), q = p();
    if (col == 1) {
        m_.RiverBasinArea(s, q, row) = Val(text);
        basin_[row][1] = FormatR(m_.RiverBasinArea(s, q, row), kRiverBasinMask);
    } else if (col == 2) {
        m_.RiverBasinCoef(s, q, row) = ValF(text);
        basin_[row][2] = FormatR(m_.RiverBasinCoef(s, q, row), kRiverBasinMask);
    }
}

// Only the model changes; the cell keeps its old text until basinChanged() fills basin_ again.
void RiverConditionsInput::clearBasin(int row, int col)
{
    if (row < 1 || row > kRiverBasinRows) return;
    if (col == 1) m_.RiverBasinArea(st(), p(), row) = 0;
    if (col == 2) m_.RiverBasinCoef(st(), p(), row) = 0;
}

void RiverConditionsInput::basinChanged()
{
    RiverBasinTotals(m_, st(), p());
    showBasin();
    showTotals();
}

// From (4, 1) to (4, 2) and on to (5, 1); from (10, 2) back to (1, 1), so Enter circles inside the
// grid.
std::pair<int, int> RiverConditionsInput::basinEnterMove(int row, int col)
{
    if (col == 1) return {row, 2};
    return {row >= kRiverBasinRows ? 1 : row + 1, 1};
}

std::string RiverConditionsInput::areaTotalText() const { return state_.text("Label15_0"); }
std::string RiverConditionsInput::coefMeanText() const { return state_.text("Label17"); }

std::string RiverConditionsInput::arrivalToolTip() const
{
    return "計算時間ピッチ=" + FormatR(m_.DeltaT, "##0.0") + "(分)で割り切れる数値";
}

// --- the fields ------------------------------------------------------------------------------------

void RiverConditionsInput::arrivalFocused()
{
    // the rows after the counted ones are not taken: the grid shows them empty
    const int counted = m_.RiverBasinCount(st(), p());
    // Only the shown texts go: with 3 counted rows, rows 4 to 10 turn blank while the model keeps
    // their values.
    for (int r = counted + 1; r <= kRiverBasinRows; ++r) basin_[r][1] = basin_[r][2] = std::string();
    basinFill_ = true;
}

std::string RiverConditionsInput::arrivalEntered()
{
    switch (m_.ChannelSectionShape(st(), p(), 1, 1)) {
    case kSectionShapeSingle: return "Text17";
    case kSectionShapeCompound: return "Text4";
    default: return {};
    }
}

FieldRows RiverConditionsInput::fields()
{
    FieldRows rows;
    NumericRule tr("##0");
    tr.refuseOutside(kRiverArrivalTimeRange.accepted, std::string(kRiverArrivalTimeRange.message));
    // A function instead of a fixed pair, so that the binding can follow CurStage and CurPond. It
    // holds this controller, as the row's other callbacks do, so the rows must not outlive it.
    auto here = [this] { return std::array{int(m_.CurStage), int(m_.CurPond)}; };
    rows.push_back(FieldRow{"Text3", std::move(tr), BindCell(m_.RiverArrivalTime, here)}
                       .onFocus([this] { arrivalFocused(); })
                       .onEnter([this] { return arrivalEntered(); })
                       .refocusOnRefusal(false));
    // Both forms get their fields whichever is chosen, because shape() only shows and hides
    // frames.
    for (const int16_t form : {kSectionShapeSingle, kSectionShapeCompound})
        for (FieldRow& row : RiverSectionFieldRows(m_, form)) rows.push_back(std::move(row));
    for (FieldRow& row : points_.fields()) rows.push_back(std::move(row));
    return rows;
}

// --- the ways out ---------------------------------------------------------------------------------

void RiverConditionsInput::refuse(const std::string& message, const std::string& focus)
{
    prompt_.refuse(message);
    focus_ = focus;
}

// The section of the chosen form against the bounds the pond check uses, in the order of its
// fields; the roughness is told with the other form's line break, as "次画面" always told it.
std::optional<std::string> RiverConditionsInput::sectionRefusal() const
{
    const int s = st(), q = p();
    const int16_t form = m_.ChannelSectionShape(s, q, 1, 1);
    if (form != kSectionShapeSingle && form != kSectionShapeCompound) return std::nullopt;
    for (const RiverSectionField& f : RiverSectionFields()) {
        // The bed level is passed over here, so no refusal comes from it. The first other field
        // out of its range decides the message.
        if (f.shape != form || f.range == &kRiverBedLevelRange) continue;
        const float value = f.cell(m_, s, q);
        if (f.range->holds(value)) continue;
        // Ranges are told apart by address: the field's entry must point to this very object, and
        // a copy with equal bounds would not match.
        if (f.range == &kChannelRoughnessRange) return std::string(kCompoundRoughnessRange.message);
        if (f.range == &kCompoundRoughnessRange) return std::string(kChannelRoughnessRange.message);
        return std::string(f.range->message);
    }
    return std::nullopt;
}

// Brings the model in line with the chosen way while it checks, so a refusal can come after some
// cells were cleared. unload() and the route follow only when the checks and guardHolds() pass.
std::optional<Route> RiverConditionsInput::next()
{
    const int s = st(), q = p();
    const bool on = m_.RiverLevelInfluence(s, q) == kRiverInfluenceOn;
    if (on && m_.RiverLevelMethod(s, q) != kRiverLevelComputed) {
        m_.RiverRainSame(s, q) = 0;
        // The check below goes by the count, so it is brought up to date first.
        levels_.recount();
        if (m_.RiverLevelCount(s, q) == 0) {
            refuse(kRiverLevelsMissing, "fb");
            return std::nullopt;
        }
        RiverLevelReset(m_, 1);
    } else if (on) {
        m_.RiverLevelCount(s, q) = 0;
        const RiverBasinSums sums = RiverBasinTotals(m_, s, q);
        // With sums.rows at 3, rows 4 to 10 lose area and coefficient. showBasin() then makes the
        // shown texts match.
        for (int r = sums.rows + 1; r <= kRiverBasinRows; ++r) {
            m_.RiverBasinArea(s, q, r) = 0;
            m_.RiverBasinCoef(s, q, r) = 0;
        }
        showBasin();
        if (m_.RiverRainSame(s, q) == kRiverRainSameAsPond) RiverLevelReset(m_, 2);
        // Areas without coefficients, or the reverse, are refused like an empty grid.
        if (m_.RiverBasinAreaTotal(s, q) == 0 || m_.RiverBasinCoefMean(s, q) == 0) {
            basinCell_ = {1, 1};
            refuse(std::string(kRiverBasinMissing), "fa");
            return std::nullopt;
        }
        if (const auto refusal = RiverArrivalRefusal(m_.RiverArrivalTime(s, q), m_.DeltaT)) {
            refuse(*refusal, "Text3");
            return std::nullopt;
        }
        if (m_.ChannelSectionShape(s, q, 1, 1) == kSectionShapeCoordinates) {
            if (const auto refusal = points_.refusal()) {
                refuse(refusal->first, refusal->second);
                return std::nullopt;
            }
        } else if (const auto refusal = sectionRefusal()) {
            refuse(*refusal, "");
            return std::nullopt;
        }
    } else {
        m_.RiverLevelMethod(s, q) = 0;
        m_.RiverRainSame(s, q) = 0;
        m_.RiverLevelCount(s, q) = 0;
        RiverLevelReset(m_, 1);
    }
    if (!guardHolds()) return std::nullopt;
    unload();
    if (m_.JobKind != kJobPondChain) return Route::done();
    // The sluice gate's outlet sheet comes first on this path; HvConduitDefaults() runs only on
    // the way to kSaveStepScreen.
    if (on && m_.RiverHeadFormula == kRiverHeadSluiceGate) return Route::next(kRiverOutletSheetScreen);
    HvConduitDefaults(m_);
    return Route::next(kSaveStepScreen);
}

// Names the target without checking or changing anything. Its conditions repeat the end of next(),
// so the two must be changed together; the empty target stands for Route::done().
RouteTarget RiverConditionsInput::nextTarget() const
{
    if (m_.JobKind != kJobPondChain) return {};
    const bool on = m_.RiverLevelInfluence(st(), p()) == kRiverInfluenceOn;
    return on && m_.RiverHeadFormula == kRiverHeadSluiceGate ? kRiverOutletSheetScreen : kSaveStepScreen;
}

// Unfinished fields do not hold the user here, only guardHolds() does. unload() still runs, so an
// entered series is resampled on the way back too.
std::optional<Route> RiverConditionsInput::back()
{
    if (!guardHolds()) return std::nullopt;
    unload();
    return Route::back(kLevelTableScreen);
}

std::optional<Route> RiverConditionsInput::first()
{
    if (!guardHolds()) return std::nullopt;
    unload();
    return Route::first(firstTarget().screens.front());
}

RouteTarget RiverConditionsInput::firstTarget() const
{
    return m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain ? kZInputScreen : kFileDialogScreen;
}

std::optional<Route> RiverConditionsInput::menu()
{
    if (!guardHolds()) return std::nullopt;
    unload();
    return PondChainMenuRoute(m_);
}

RouteTarget RiverConditionsInput::menuTarget() const { return PondChainMenuRoute(m_); }

// Closing returns no route and does not ask guardHolds(). After another way out has unloaded, this
// does nothing.
void RiverConditionsInput::closed() { unload(); }

// A formula of its own is chosen for a computed river level, but was never entered.
bool RiverConditionsInput::guardHolds()
{
    const int s = st(), q = p();
    // Without the hook there is no formula screen to visit, and the guard would otherwise keep the
    // user in for good.
    if (hooks_.formulaInput && m_.RiverLevelInfluence(s, q) == kRiverInfluenceOn &&
        m_.RiverLevelMethod(s, q) == kRiverLevelComputed && m_.RiverRainSame(s, q) == kRiverRainOwn &&
        !formulaVisited_) {
        prompt_.message(kRiverFormulaGuard);
        return false;
    }
    return true;
}

// Every way out: an entered series is resampled to the calculation step, so that the routing
// finds a river level at every step.
void RiverConditionsInput::unload()
{
    // A way out may be followed by closed(); the flag keeps the series from being resampled twice,
    // and load() resets it.
    if (unloaded_) return;
    unloaded_ = true;
    // Uses the current stage and pond, so it has to run before either changes.
    if (m_.RiverLevelMethod(st(), p()) == kRiverLevelEntered)
        SeriesResample(m_, m_.RiverLevelPitch, m_.RiverLevelCount, m_.RiverLevels, m_.RiverLevelSteps,
                       m_.RiverLevelAtStep);
}

}  // namespace kelvo::gui
