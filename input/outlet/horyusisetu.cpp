// The outlet-facility screen's controller (see horyusisetu.h).
#include "input/outlet/horyusisetu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "core/format/formatr.h"
#include "core/model/entrymark.h"
#include "gui/headless/palette.h"

namespace kelvo::gui {

namespace {

// Section boxes Label7..Label11 for sections 1..5.
std::string SectionBox(int n) { return "Label" + std::to_string(6 + n); }

// The headings of columns 0 to 3, the legend square and its caption.
constexpr std::array<const char*, 6> kFixedHeadings = {"Label23", "Label24", "Label25", "Label27", "Label43", "Label44"};

// The controls the choice "なし" hides and "あり" shows again (beside the headings).
constexpr std::array<const char*, 8> kFacilityControls = {"List1", "Label2", "Text3", "fa",
                                                          "Command3", "Command8", "Command9", "Command10"};

constexpr int kGreen = kPaletteLightGreen;
constexpr int kWhite = kPaletteBrightWhite;

}  // namespace

// The model and the prompt are kept by reference, so both must outlive the controller. The help
// hook may be left empty; listClicked tests it before the call.
OutletSheetInput::OutletSheetInput(Model& m, Prompt& prompt, OutletSheetHooks hooks)
    : m_(m), prompt_(prompt), hooks_(std::move(hooks))
{
}

// The facility count the grid rules work with. It is separate from typedCount_, which may hold a
// refused number while the field is being edited.
int OutletSheetInput::count() const { return SheetFacilityCount(m_); }

// The last redraw asked wins: a fill writes every cell, a clearing empties them.
void OutletSheetInput::ask(OutletGridRefresh refresh) { refresh_ = refresh; }

// Each take hands over the pending request and resets it in the same step, so a second call before
// the next event reports nothing to do.
std::string OutletSheetInput::takeFocus() { return std::exchange(focus_, std::string()); }
OutletGridRefresh OutletSheetInput::takeGridRefresh() { return std::exchange(refresh_, OutletGridRefresh::None); }
std::optional<OutletCell> OutletSheetInput::takeCursor() { return std::exchange(cursor_, std::nullopt); }

// --- Load ---------------------------------------------------------------------------------------

void OutletSheetInput::load()
{
    // This runs before the rest because the choice of layout and the texts of the returned tool
    // both come from its result, and the later steps branch on lateral_.
    const OutletSheetLoad loaded = LoadOutletSheet(m_);
    lateral_ = loaded.lateral;
    typedCount_ = m_.OutletFacilityCount(st(), p());

    // the layout
    state_.setText("Label1", std::string(kOutletSheetTitle));
    // The two branches show and hide opposite sets of controls, so loading a pond of the other
    // kind leaves nothing of the former layout on the screen.
    if (lateral_) {
        state_.setText("Label2", std::string(kCountCaptionLateral));
        state_.setPlace("Label2", kCountLabelLateralPlace);
        state_.setPlace("Text3", kCountFieldLateralPlace);
        for (const char* name : {"Label3", "Combo1", "Label12", "Label26", "Command5", "Label37", "Label47"})
            state_.hide(name);
        for (const char* name : {"Label35", "Frame2", "Frame8", "Label53"}) state_.show(name);
    } else {
        state_.setText("Label2", std::string(kCountCaptionNetwork));
        state_.setPlace("Label2", kCountLabelNetworkPlace);
        state_.setPlace("Text3", kCountFieldNetworkPlace);
        for (const char* name : {"Label3", "Combo1", "Label12", "Label26", "Command5", "Label47"}) state_.show(name);
        for (const char* name : {"Frame8", "Label35", "Frame2", "Label53"}) state_.hide(name);
    }
    state_.setText("Command20", "前画面");
    state_.show("Command21");
    state_.show("Command1");
    state_.hide("Command2");
    state_.show("Frame1", m_.MieFlowFormula == 1);

    // the result of the tool that has just returned
    auto result = [this](const char* name, const std::optional<std::string>& text) {
        // A result without a text hides its label, so an earlier result does not linger. This has
        // to come before outletControls, which hides the three labels again when the pond has no
        // outlets.
        state_.show(name, text.has_value());
        if (text) state_.setText(name, *text);
    };
    result("Label34", loaded.label34);
    result("Label36", loaded.label36);
    result("Label37", loaded.label37);

    checkMessage_.clear();
    for (int n = 1; n <= kSectionCases; ++n) state_.hide(SectionBox(n));
    ask(OutletGridRefresh::Cleared);

    if (lateral_) {
        // the choice as the load made it, with what its Click shows
        const bool present = m_.LatOutletPresent(st(), p()) == 1;
        // Only the control-setting halves are called here, not chooseOutlets and
        // chooseRiverInfluence, so showing the stored options does not write them back to the
        // model.
        outletControls(present);
        if (present) riverControls(m_.LatRiverInfluence(st(), p()) == 1);
    } else {
        // The clamp guards the index: a stored 0 becomes 1 case and index 0, and
        // chooseSectionCount adds the 1 back. A count already within range is stored unchanged and
        // does not mark the entry unsaved.
        const int cases = std::clamp<int>(m_.SectionCaseCount(st(), p()), 1, kSectionCases);
        chooseSectionCount(cases - 1);
    }
    m_.SectionCase = 1;
    checkMessage_.clear();
    // The Fill asked in here replaces the Cleared asked above, so the form draws the cells from
    // the model. SectionCase must already be 1, since the box colours depend on it.
    hyoji(true);
    // For a lateral pond without outlets the headings stay hidden, as outletControls left them.
    if (!lateral_ || m_.LatOutletPresent(st(), p()) == 1) genericHeadings();
    cursor_ = OutletCell{0, 1};
}

std::vector<std::string> OutletSheetInput::listItems() const
{
    // The same two arguments go to OutletHelpRange in listClicked; they must stay alike so that a
    // clicked index is judged against the list shown.
    return OutletKindListItems(lateral_, m_.OrificeRaiseRule != 0);
}

std::vector<std::string> OutletSheetInput::comboItems() const
{
    std::vector<std::string> items;
    for (int i = 1; i <= kSectionCases; ++i) items.push_back(FormatR(i, "#0"));
    return items;
}

std::string OutletSheetInput::cellText(int row, int col) const { return OutletCellText(m_, row, col); }

// Hyoji: the defaults and copied names of the section shown, the other boxes white, the check's
// verdict cleared, the grid redrawn; the current cell home or the focus in the grid.
void OutletSheetInput::hyoji(bool cursorHome)
{
    // This may change the model, so it comes first; the form reads the cells through cellText only
    // when it carries out the Fill asked below.
    TakeOutletGridTexts(m_);
    colourSectionBoxes();
    checkMessage_.clear();
    ask(OutletGridRefresh::Fill);
    if (cursorHome) cursor_ = OutletCell{0, 1};
    else focus_ = "fa";
}

void OutletSheetInput::colourSectionBoxes()
{
    // With 3 cases and section 2 shown, boxes 1 and 3 turn white and box 2 green. Boxes 4 and 5
    // keep their old colour, which does not show because showSectionBoxes hides them.
    const int cases = std::clamp<int>(m_.SectionCaseCount(st(), p()), 0, kSectionCases);
    for (int n = 1; n <= kSectionCases; ++n) {
        if (n == m_.SectionCase) state_.setBackColour(SectionBox(n), kGreen);
        else if (n <= cases) state_.setBackColour(SectionBox(n), kWhite);
    }
}

void OutletSheetInput::showSectionBoxes()
{
    const int cases = std::clamp<int>(m_.SectionCaseCount(st(), p()), 0, kSectionCases);
    for (int n = 1; n <= kSectionCases; ++n) state_.show(SectionBox(n), !lateral_ && n <= cases);
}

void OutletSheetInput::genericHeadings()
{
    const auto shown = OutletGenericHeadings();
    // The loop runs over the whole label table, not just the generic ones, so headings left from a
    // particular shape are hidden.
    for (const OutletHeadingLabel& label : OutletHeadingLabels()) {
        const bool on = std::find(shown.begin(), shown.end(), label.name) != shown.end();
        state_.show(label.name, on);
        if (on) state_.setBackColour(label.name, label.required ? kGreen : kWindowBackColour);
    }
}

void OutletSheetInput::headingsForShape(int shape)
{
    const auto shown = OutletHeadingsForShape(shape);
    // A shape without a heading set of its own leaves the present headings as they are.
    if (!shown) return;
    for (const OutletHeadingLabel& label : OutletHeadingLabels()) {
        const bool on = std::find(shown->begin(), shown->end(), label.name) != shown->end();
        state_.show(label.name, on);
        if (on) state_.setBackColour(label.name, label.required ? kGreen : kWindowBackColour);
    }
}

// The heading area of the grid: the headings of columns 0 to 3, the legend and the green legend,
// and the generic headings of columns 4 to 9; or none of them.
void OutletSheetInput::showGridArea(bool shown)
{
    for (const char* name : kFixedHeadings) state_.show(name, shown);
    state_.show("Label53", shown);
    if (shown) {
        genericHeadings();
        return;
    }
    for (const OutletHeadingLabel& label : OutletHeadingLabels()) state_.hide(label.name);
}

// --- Facility count -------------------------------------------------------------------------------

NumericRule OutletSheetInput::countRule() const
{
    NumericRule rule("#0");
    rule.setTypingLimit(2);
    rule.refuseOutside(NumericRange::Between(1, kMaxFacilities), std::string(kOutletFacilityCountRange.message));
    return rule;
}

// The typed count is kept as the field's value; the model takes it only within 1..10.
void OutletSheetInput::storeCount(double count)
{
    // With 3 facilities stored, typing 12 makes typedCount_ 12 while the model stays at 3, so the
    // grid rules do not see a count out of range.
    typedCount_ = count;
    if (count >= 1 && count <= kMaxFacilities) m_.OutletFacilityCount(st(), p()) = static_cast<int16_t>(count);
}

FieldRows OutletSheetInput::fields()
{
    FieldRows rows;
    // The field is bound to typedCount_ and not to the model, so it can hold a number the rule
    // refuses. The lambdas capture this controller, so the rows must not be used after it is gone.
    rows.push_back(FieldRow("Text3", countRule(),
                            BindThrough<int16_t>([this] { return static_cast<int16_t>(typedCount_); },
                                                 [this](int16_t count) { storeCount(count); }))
                       .onEnter([this] { return countEntered(); }));
    return rows;
}

std::string OutletSheetInput::countEntered()
{
    m_.SectionCase = 1;
    hyoji(true);
    // The grid is tried first, then the section combo. The lateral layout hides Combo1, so there
    // the focus falls through to Command21 when the grid is hidden.
    if (m_.LatOutletPresent(st(), p()) == 1 && state_.shown("fa")) return "fa";
    if (state_.shown("Combo1")) return "Combo1";
    return "Command21";
}

// --- Sections -------------------------------------------------------------------------------------

void OutletSheetInput::chooseSectionCount(int index)
{
    // Index 2 gives 3 sections; an index of -1, as for no selection, gives 1.
    const auto count = static_cast<int16_t>(std::clamp(index + 1, 1, kSectionCases));
    // The comparison must precede the store: choosing the count already held does not mark the
    // entry unsaved.
    if (m_.SectionCaseCount(st(), p()) != count) MarkEntryUnsaved(m_);
    m_.SectionCaseCount(st(), p()) = count;
    // The section shown may lie beyond the new count, for example section 4 when the count drops
    // to 2, so the display goes back to the first.
    m_.SectionCase = 1;
    hyoji(true);
    showSectionBoxes();
}

void OutletSheetInput::chooseSection(int n)
{
    m_.SectionCase = static_cast<int16_t>(std::clamp(n, 1, kSectionCases));
    hyoji(true);
    // With its argument true, hyoji moves only the current cell, so the focus has to be asked for
    // separately.
    focus_ = "fa";
}

// --- Explanation list -----------------------------------------------------------------------------

void OutletSheetInput::listClicked(int index)
{
    const auto [first, last] = OutletHelpRange(lateral_, m_.OrificeRaiseRule != 0);
    // Both ends of the range are included; a click on any other list line opens no help.
    if (index < first || index > last) return;
    if (hooks_.help) hooks_.help(index);
}

// --- Options of a lateral-overflow pond ------------------------------------------------------------

void OutletSheetInput::chooseOutlets(bool present)
{
    SelectLatOutletPresent(m_, present ? 1 : 2);
    outletControls(present);
    // This also stores the influence again as 1 or 2, so a value that was neither, such as 0,
    // becomes 2.
    if (present) chooseRiverInfluence(m_.LatRiverInfluence(st(), p()) == 1);
}

void OutletSheetInput::outletControls(bool present)
{
    state_.setChecked("Option1", present);
    state_.setChecked("Option2", !present);
    for (const char* name : kFacilityControls) state_.show(name, present);
    state_.show("Frame8", present);
    // Command5 and Label47 belong to the network layout, so they are hidden whichever option is
    // chosen.
    state_.hide("Command5");
    state_.hide("Label47");
    // Choosing "あり" afterwards does not bring these results back; only a load shows them.
    if (!present)
        for (const char* name : {"Label34", "Label36", "Label37"}) state_.hide(name);
    showGridArea(present);
}

void OutletSheetInput::chooseRiverInfluence(bool influence)
{
    m_.LatRiverInfluence(st(), p()) = influence ? 1 : 2;
    riverControls(influence);
}

void OutletSheetInput::riverControls(bool influence)
{
    state_.setChecked("Option7", influence);
    state_.setChecked("Option8", !influence);
    // Exactly one of the two frames is visible after each call.
    state_.show("Frame4", influence);
    state_.show("Frame9", !influence);
}

void OutletSheetInput::optionMouseUp(int option) { focus_ = option == 1 ? "Text3" : "Command21"; }

// --- Grid -----------------------------------------------------------------------------------------

void OutletSheetInput::gridTouched(int row) { m_.GridRow = GridRowOnEvent(row, count()); }

// Column 1 stands for the whole row here; cellWritable asks about the actual column.
bool OutletSheetInput::rowEditable(int row) const { return OutletCellEditable(row, 1, count()); }

OutletCellCommit OutletSheetInput::commitCell(int row, int col, const std::string& text, OutletCommitEvent event)
{
    const OutletCommit commit = CommitOutletCell(m_, row, col, text, event);
    OutletCellCommit done;
    // When nothing was stored, the text is read through cellText after the commit has run, so the
    // cell shows the state the commit left behind and not the text typed.
    done.text = commit.stored ? commit.cellText : cellText(row, col);
    // A refusal returns before the headings are switched, so they still match the shape shown
    // before.
    if (commit.refusal) {
        prompt_.beep();
        prompt_.message(*commit.refusal, "");
        done.refused = true;
        return done;
    }
    if (commit.headingShape) headingsForShape(*commit.headingShape);
    return done;
}

// --- Row commands, clearing, clipboard -----------------------------------------------------------

void OutletSheetInput::insertRow() { insertDelete(true); }
void OutletSheetInput::deleteRow() { insertDelete(false); }

// InsertDelete at GridRow: the count shown again and the grid redrawn, the grid gets the focus. At
// 10 facilities "一行追加" is refused with a message; a row below the spillway changes nothing.
void OutletSheetInput::insertDelete(bool insert)
{
    // GridRow may be 0 when the heading row was touched last; the command then works on row 1.
    const int row = std::max<int>(m_.GridRow, 1);
    if (insert && row <= count() && count() >= kMaxFacilities) {
        prompt_.beep();
        prompt_.message(kInsertFullMessage, "");
        focus_ = "fa";
        return;
    }
    // The count field shows typedCount_, so it must be copied from the model again after a change
    // or it would keep the old number. The redraw and the focus on the grid follow even when
    // nothing changed.
    if (OutletInsertDelete(m_, insert)) typedCount_ = m_.OutletFacilityCount(st(), p());
    hyoji(false);
}

void OutletSheetInput::clearValues()
{
    ClearOutletValues(m_);
    // Cleared is asked directly and not through hyoji, which would take the section's defaults
    // into the model again right after the values were emptied.
    ask(OutletGridRefresh::Cleared);
    cursor_ = OutletCell{0, 1};
    focus_ = "fa";
}

bool OutletSheetInput::cellWritable(int row, int col) const { return OutletCellEditable(row, col, count()); }

// The callee takes the column range before the row range, the reverse of this method's order.
// Neither this nor pasteCell asks for a redraw; cellsChanged does so once after the last cell.
void OutletSheetInput::cutCell(int row, int col) { CutOutletCells(m_, col, col, row, row); }

void OutletSheetInput::pasteCell(int row, int col, const std::string& text) { StorePastedOutletCell(m_, row, col, text); }

void OutletSheetInput::cellsChanged() { hyoji(false); }

// --- Buttons ----------------------------------------------------------------------------------------

std::optional<Route> OutletSheetInput::next()
{
    const OutletNextCheck check = CheckOutletSheet(m_);
    // The message is kept before the verdict is tested, so a passing check also replaces the text
    // of an earlier failure.
    checkMessage_ = check.checkMessage;
    if (!check.pass) {
        prompt_.beep();
        prompt_.message(check.message, "");
        focus_ = "Text3";
        return std::nullopt;
    }
    return Route::next(kLevelTableScreen);
}

Route OutletSheetInput::back() const { return Route::back(PreviousOutletScreen(m_)); }

Route OutletSheetInput::first() const
{
    // Both conditions are needed: a pond-chain job in the lateral product mode still goes to the
    // file dialog.
    if (m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain) return Route::first(kZInputScreen);
    return Route::first(kFileDialogScreen);
}

Route OutletSheetInput::menu() const { return PondChainMenuRoute(m_); }

Route OutletSheetInput::inletTool()
{
    FillInletToolInputs(m_);
    // The context is set before leaving so that the load on return can tell which tool's result to
    // show.
    m_.ReturnContext = kReturnFromInletTool;
    return Route::to(kInletToolScreen);
}

Route OutletSheetInput::sintoTool()
{
    // Unlike inletTool, no inputs are prepared here; only the return context is set.
    m_.ReturnContext = kReturnFromInfilTool;
    return Route::to(kSintoKindScreen);
}

}  // namespace kelvo::gui
