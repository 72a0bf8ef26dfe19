// The level-area-volume screen's rules (see hfv.h).
#include "input/leveltable/hfv.h"

#include <initializer_list>
#include <utility>

#include "chains/chainroutes.h"
#include "chains/screennames.h"
#include "core/calc/sediment.h"
#include "core/format/formatr.h"
#include "core/model/entrymark.h"

namespace kelvo::gui {

namespace {

using Names = std::initializer_list<const char*>;
// The inputs of the sediment recalculation that "あり" shows and "なし" hides (besides the sketches).
constexpr Names kSedimentInputs = {"Label4", "Label12", "Label25", "Label45", "Label5", "Label46",
                                   "Label24", "Text2", "Text3", "Label17", "Label19", "fb"};
// The orifice and pit parts of the lateral sketches, hidden when the lateral pond has no outlets.
constexpr Names kLateralOutletParts = {"Line7_1", "Line7_2", "Line10_1", "Line10_4", "Label9_1", "Label9_4",
                                       "Label8_2"};
// The item "３．容量計算は、" of level-and-area input.
constexpr Names kRecalcAtItem = {"Label6", "Frame3", "Option5", "Option6"};

constexpr int16_t kSedimentOn = 1;  // SedimentRecalc "あり"
// Column 1 holds the level and column 2 the area or the volume, by the input mode; row 0 and
// column 0 get no rule from cellRule and so count as outside the data.
constexpr int kFirstDataRow = 1, kLevelCol = 1, kSecondCol = 2;

// Every name without a branch of its own falls through to PitArea, which is how "Text2" gets its
// field; a new field needs its own branch here or it would read and show the pit area.
HvField FieldOf(std::string_view name)
{
    if (name == "Text3") return HvField::SedimentVolume;
    if (name == "Text5") return HvField::BottomLevel;
    if (name == "Text8") return HvField::Pitch;
    return HvField::PitArea;
}

// Relies on the enumerators standing in order of strength: None, then Texts, then Layout.
int Rank(HvGridRefresh r) { return static_cast<int>(r); }

}  // namespace

// Keeps references to the model and the prompt, so both must outlive the controller. Nothing is
// read from the model until load().
LevelTableInput::LevelTableInput(Model& m, Prompt& prompt, LevelTableHooks hooks)
    : m_(m), prompt_(prompt), hooks_(hooks)
{
}

bool LevelTableInput::lateral() const { return HvLateralPond(m_); }
bool LevelTableInput::lateralWithoutOutlets() const { return HvLateralWithoutOutlets(m_); }

// ---- what the controls show

std::string LevelTableInput::takeFocus() { return std::exchange(focus_, std::string()); }

// Taking the request resets it to None, so a second take with no event in between redraws nothing.
HvGridRefresh LevelTableInput::takeGridRefresh(HvGrid grid)
{
    return std::exchange(grid == HvGrid::Entered ? faRefresh_ : fbRefresh_, HvGridRefresh::None);
}

std::optional<std::pair<int, int>> LevelTableInput::takeCurrentCell(HvGrid grid)
{
    return std::exchange(grid == HvGrid::Entered ? faCell_ : fbCell_, std::nullopt);
}

// The columns come from the input mode in the model but the row count from the held texts, so a
// change of mode must reset the texts before the form asks for the layout.
HvGridLayout LevelTableInput::layout(HvGrid grid) const
{
    return HvGridLayoutFor(m_.HvInputMode(st(), p()), texts(grid).dataRows());
}

// Requests made before the next take merge into the strongest. After Layout, a later Texts changes
// nothing, because a new layout writes the texts as well; letting the last request win would lose
// the layout.
void LevelTableInput::ask(HvGrid grid, HvGridRefresh refresh)
{
    HvGridRefresh& r = grid == HvGrid::Entered ? faRefresh_ : fbRefresh_;
    if (Rank(refresh) > Rank(r)) r = refresh;
}

// Unlike ask(), the last request wins: a second call before the take replaces the first cell.
void LevelTableInput::cell(HvGrid grid, int row, int col)
{
    (grid == HvGrid::Entered ? faCell_ : fbCell_) = std::pair{row, col};
}

void LevelTableInput::refuse(std::string_view message, bool beep)
{
    if (beep) prompt_.beep();
    prompt_.message(std::string(message));
}

// ---- load

void LevelTableInput::load()
{
    const bool lat = lateral();
    state_.setText("Label1_1", lat ? kLevelTitleLateral : kLevelTitle);
    state_.hide("Command6");
    for (const char* name : {"Command20", "Command21", "Command1"}) state_.show(name);
    state_.hide("Command2");
    state_.hide("Label19");
    if (lat) {
        state_.setText("Label18", kLevelNoteLateral);
        state_.setText("Label21", kWeirCrestCaption);
        state_.setText("Label20", kRiverBedCaption);
        state_.show("Label29");
        const bool outlets = m_.LatOutletPresent(st(), p()) == 1;
        for (const char* name : kLateralOutletParts) state_.show(name, outlets);
        state_.hide("Frame6");
    } else {
        state_.setText("Label18", kLevelNote);
        state_.setText("Label21", kSpillwayCaption);
        state_.setText("Label20", kLowestSillCaption);
        state_.hide("Label29");
        state_.hide("Frame5");
        state_.show("Frame6");
        // For a pond that is not lateral, sedimentInputs(true) switches only Frame6 and Frame5, so
        // Frame10 has to be hidden here.
        state_.hide("Frame10");
    }
    for (const char* name : {"Label34", "Label15", "Label16"}) state_.hide(name);

    // Has to follow the hiding of Command6, Label34 and Label15 above, since it shows them again
    // when a tool has handed back a result. It also has to come before the option frames and
    // fields, which read the model values it fills in.
    takeToolResult();
    showSills();

    const int s = st(), q = p();
    // The three option actions run with the values already stored, so the load and a click share
    // one path. They also write to the model: for example, any SedimentRecalc other than 1 is
    // handled as "なし" and runs HvSedimentOff.
    chooseInputMode(m_.HvInputMode(s, q));
    chooseSediment(m_.SedimentRecalc(s, q));
    chooseRecalcAt(m_.SedimentRecalcAt(s, q));
    // Comes after the option actions because the recalculation or the clearing in chooseSediment
    // can change the values shown in the fields.
    showFields();

    // chooseInputMode has filled fa_ once already; it is filled again so that the texts match the
    // model as all three option actions left it.
    fa_.reset(m_.HvInputMode(s, q), m_.HvGridFaRows);
    HvGridDisplay(m_, HvGrid::Entered, fa_, 1);
    ask(HvGrid::Entered, HvGridRefresh::Layout);
    cell(HvGrid::Entered, kFirstDataRow, kLevelCol);
    selRow_ = 0;
}

void LevelTableInput::takeToolResult()
{
    // Called on every load, not just after a tool, because the pond's defaults are set here too;
    // the returned flags only say which result labels to show.
    const HvToolReturn r = HvLoadDefaults(m_);
    if (r.showSedimentLabel) {
        state_.show("Label34");
        state_.setText("Label34", FormatR(r.sedimentLabel, kSedimentResultMask));
    }
    if (r.showRoughVolume) {
        state_.show("Label15");
        state_.setText("Label15", FormatR(r.roughVolume, kRoughVolumeMask));
        // The button for the automatic table appears only together with a rough volume handed back
        // by the tool; every other load leaves it hidden.
        state_.show("Command6");
    }
}

void LevelTableInput::showSills()
{
    const int s = st(), q = p();
    if (lateral()) {
        const bool outlets = m_.LatOutletPresent(s, q) == 1;
        state_.show("Label20", outlets);
        state_.show("Label22", outlets);
        if (outlets) state_.setText("Label22", FormatR(m_.RiverBedLevel(s, q), kSillMask));
        state_.setText("Label23", FormatR(m_.WeirCrest(s, q), kSillMask));
    } else {
        state_.show("Label20");
        state_.show("Label22");
        // Slot 1 supplies the lowest sill and the last slot, kOutletSlots, the spillway level,
        // matching the captions load() gives Label20 and Label21.
        state_.setText("Label22", FormatR(m_.OutletSill(s, q, 1), kSillMask));
        state_.setText("Label23", FormatR(m_.OutletSill(s, q, kOutletSlots), kSillMask));
    }
}

void LevelTableInput::fieldText(std::string_view name, double value)
{
    const HvFieldRule rule = HvFieldRuleOf(FieldOf(name));
    state_.setText(name, RightAlignText(FormatR(value, rule.mask), rule.maxLength));
}

void LevelTableInput::showFields()
{
    for (const char* name : {"Text2", "Text3", "Text5", "Text8"}) fieldText(name, HvFieldValue(m_, FieldOf(name)));
}

// ---- option frames

void LevelTableInput::chooseInputMode(int16_t mode)
{
    HvSetInputMode(m_, mode);
    // The mode is read back from the model instead of using the argument, so the controls show
    // what HvSetInputMode really stored.
    const bool areas = m_.HvInputMode(st(), p()) == kHvLevelArea;
    state_.setChecked("Option1", areas);
    state_.setChecked("Option2", !areas);
    // The second column changes its meaning with the mode, so the old texts are dropped and the
    // grid is laid out again; a Texts refresh alone would leave the former columns in place.
    fa_.reset(m_.HvInputMode(st(), p()), m_.HvGridFaRows);
    HvGridDisplay(m_, HvGrid::Entered, fa_, 1);
    ask(HvGrid::Entered, HvGridRefresh::Layout);
    // The item number depends on the mode: level-and-area input shows item 3 (kRecalcAtItem), so
    // the bottom level is item 4. Without that item it moves up to 3.
    state_.setText("Label7", areas ? kBottomCaptionArea : kBottomCaptionVolume);
    for (const char* name : kRecalcAtItem) state_.show(name, areas);
    const bool pitch = areas && m_.SedimentRecalcAt(st(), p()) == kSedimentAtPitch;
    state_.show("Label14", pitch);
    state_.show("Text8", pitch);
    // The used grid is rebuilt only while the recalculation is on. While it is off the grid is
    // hidden, and chooseSediment rebuilds it when "あり" is chosen.
    if (m_.SedimentRecalc(st(), p()) == kSedimentOn) {
        fb_.reset(m_.HvInputMode(st(), p()), m_.HvGridFbRows);
        HvGridDisplay(m_, HvGrid::Used, fb_, 2);
        ask(HvGrid::Used, HvGridRefresh::Layout);
    }
}

void LevelTableInput::sedimentInputs(bool shown)
{
    for (const char* name : kSedimentInputs) state_.show(name, shown);
    if (!shown) {
        for (const char* name : {"Frame5", "Frame6", "Frame10"}) state_.hide(name);
        return;
    }
    if (lateral()) {
        // At most one sketch frame is shown. A lateral pond gets Frame5 when LatRiverInfluence is
        // 1 and Frame10 otherwise; any other pond gets Frame6.
        const bool influence = m_.LatRiverInfluence(st(), p()) == 1;
        state_.show("Frame5", influence);
        state_.show("Frame10", !influence);
        state_.hide("Frame6");
    } else {
        state_.show("Frame6");
        state_.hide("Frame5");
    }
}

void LevelTableInput::chooseSediment(int16_t choice)
{
    const bool on = choice == kSedimentOn;
    state_.setChecked("Option3", on);
    state_.setChecked("Option4", !on);
    sedimentInputs(on);
    if (on) {
        m_.SedimentRecalc(st(), p()) = kSedimentOn;
        // The stored used table is displayed before the recalculation because recalc() draws
        // nothing when its outcome is Skipped; fb would then keep outdated rows.
        fb_.reset(m_.HvInputMode(st(), p()), m_.HvGridFbRows);
        HvGridDisplay(m_, HvGrid::Used, fb_, 2);
        ask(HvGrid::Used, HvGridRefresh::Layout);
        recalc();
    } else {
        HvSedimentOff(m_);
        // HvSedimentOff works on the model alone. Without rewriting these two texts, a later "あり"
        // would bring the fields back with their former contents, since that branch does not
        // refresh them.
        fieldText("Text2", m_.PitArea(st(), p()));
        fieldText("Text3", m_.SedimentVolume(st(), p()));
    }
}

void LevelTableInput::chooseRecalcAt(int16_t at)
{
    const bool pitch = at == kSedimentAtPitch;
    // Anything other than kSedimentAtPitch is stored as kSedimentAtEntered, so the model and the
    // two option buttons always agree. The recalculation is not started from here.
    m_.SedimentRecalcAt(st(), p()) = pitch ? kSedimentAtPitch : kSedimentAtEntered;
    state_.setChecked("Option5", !pitch);
    state_.setChecked("Option6", pitch);
    // The pitch belongs to level-and-area input only; its item is hidden in level-and-volume input.
    const bool shown = pitch && m_.HvInputMode(st(), p()) == kHvLevelArea;
    state_.show("Label14", shown);
    state_.show("Text8", shown);
}

void LevelTableInput::optionMouseUp(int option)
{
    switch (option) {
    case 1:
    case 2:
        cell(HvGrid::Entered, kFirstDataRow, kLevelCol);
        focus("fa");
        break;
    case 3: focus("Text2"); break;
    case 4:
        // Options 5 and 6 are visible only in level-and-area input. In level-and-volume input the
        // next visible item is the bottom level, so the focus skips to Text5.
        if (m_.HvInputMode(st(), p()) == kHvLevelArea)
            focus(m_.SedimentRecalcAt(st(), p()) == kSedimentAtEntered ? "Option5" : "Option6");
        else
            focus("Text5");
        break;
    case 5: focus("Text5"); break;
    case 6: focus("Text8"); break;
    default: break;
    }
}

// ---- the recalculation

void LevelTableInput::showUsed(int k)
{
    // A recalculation can leave a different number of used rows than fb_ holds. The texts must be
    // resized before the display writes into them, and the form has to lay the grid out again.
    if (fb_.dataRows() != m_.HvGridFbRows) {
        fb_.reset(m_.HvInputMode(st(), p()), m_.HvGridFbRows);
        ask(HvGrid::Used, HvGridRefresh::Layout);
    }
    HvGridDisplay(m_, HvGrid::Used, fb_, k);
    // If the layout was requested just above, this weaker request is absorbed by ask().
    ask(HvGrid::Used, HvGridRefresh::Texts);
}

void LevelTableInput::recalc()
{
    if (HfvSedimentRecalc(m_) == SedimentRecalcOutcome::Skipped) return;
    // The bottom level is rewritten along with the grid because the recalculation may replace it,
    // even one the user typed.
    fieldText("Text5", m_.SedimentLevel(st(), p()));
    showUsed(1);
}

// ---- fields

NumericRule LevelTableInput::fieldRule(HvField f) const
{
    const HvFieldRule rule = HvFieldRuleOf(f);
    NumericRule out{std::string(rule.mask)};
    out.setTypingLimit(rule.maxLength);
    return out;
}

FieldRows LevelTableInput::fields()
{
    // Passed as a function and not as a fixed index pair, so that the cells can follow the current
    // stage and pond.
    auto here = [this] { return std::array{st(), p()}; };
    auto row = [this](const char* name, HvField f, FieldCell cell) {
        // The handlers capture `name` as a bare pointer, which holds only because the callers
        // below pass string literals; a pointer into a temporary string would dangle.
        return FieldRow(name, fieldRule(f), std::move(cell))
            .onEnter([this, f] { return fieldEntered(f); })
            .onLeft([this, name, f] { fieldLeft(name, f); })
            .refocusOnRefusal(false);
    };
    FieldRows rows;
    rows.push_back(row("Text2", HvField::PitArea, BindCell(m_.PitArea, here)));
    rows.push_back(row("Text3", HvField::SedimentVolume, BindCell(m_.SedimentVolume, here)));
    rows.push_back(row("Text5", HvField::BottomLevel, BindCell(m_.SedimentLevel, here)));
    rows.push_back(row("Text8", HvField::Pitch, BindCell(m_.HvRecalcPitch, here)));
    return rows;
}

std::string LevelTableInput::fieldEntered(HvField f)
{
    // The test looks at the value in the model, not at the typed text, so it relies on Enter
    // having stored the entry before this runs.
    if (!HvFieldValid(m_, f)) {
        const HvFieldRule rule = HvFieldRuleOf(f);
        refuse(rule.message, rule.beep);
        return {};
    }
    switch (f) {
    case HvField::PitArea: return "Text3";
    case HvField::SedimentVolume: return "fb";
    case HvField::BottomLevel: return state_.shown("Command21") ? "Command21" : "Command4";
    case HvField::Pitch: return "Text5";
    }
    return {};
}

void LevelTableInput::fieldLeft(std::string_view name, HvField f)
{
    // Written from the model before any check, so the field shows the stored value in its mask
    // whether or not a message follows.
    fieldText(name, HvFieldValue(m_, f));
    if (!HvFieldValid(m_, f) && HvFieldMessageOnLeave(m_, f)) {
        const HvFieldRule rule = HvFieldRuleOf(f);
        refuse(rule.message, rule.beep);
    }
    // A separate test and not an else branch: a refused value can still call for the
    // recalculation, and an accepted one does not always need it.
    if (HvFieldRecalcOnLeave(m_, f)) recalc();
}

// ---- grids

void LevelTableInput::gridKeyTyped(HvGrid grid, int row)
{
    if (grid == HvGrid::Entered) selRow_ = row;
}

void LevelTableInput::gridCommit(HvGrid grid, int row, int col, std::string_view text, bool enterMove)
{
    const bool entered = grid == HvGrid::Entered;
    HvGridTexts& texts = entered ? fa_ : fb_;
    if (entered) selRow_ = row;
    // A reference into the model, so the tests further down see the count as the read-back leaves
    // it; `before` is the copy that keeps the old one. If the count goes from 5 to 3, `count <
    // before` holds and the entered grid is redrawn.
    int16_t& count = entered ? m_.HvEntRowCount(st(), p()) : m_.HvUsedRowCount(st(), p());
    const int before = count;
    HvGridStoreCell(m_, grid, texts, row, col, text);
    if (col == kLevelCol || col == kSecondCol) {
        HvGridReadBack(m_, grid, texts);
        // A 0 that ends the table early is shown: the rows after the new end are redrawn blank.
        if (entered && count < before) HvGridDisplay(m_, grid, texts, 1);
    }
    ask(grid, HvGridRefresh::Texts);
    // The move is settled before the checks, so Enter moves the current cell on even when the
    // table is then refused. Without a target from HvEnterMove the cell stays.
    if (enterMove) {
        if (const auto move = HvEnterMove(row, col, texts.dataRows())) cell(grid, move->first, move->second);
    }
    // With no rows left there is nothing to check or copy. An emptied entered table therefore does
    // not overwrite the used one.
    if (count == 0) {
        if (!entered) focus("Text2");
        return;
    }
    if (!entered) {
        // Clears what lies beyond the end of the used table so that no old rows stay in the model.
        // With a count of 4 and 10 grid rows, rows 5 to 10 are set to 0.
        for (int r = count + 1; r <= m_.HvGridFbRows; ++r) {
            m_.HvUsedH(st(), p(), r) = 0;
            m_.HvUsedA(st(), p(), r) = 0;
            m_.HvUsedV(st(), p(), r) = 0;
        }
    }
    // The order of the operands matters: commitChecks must run for both grids because it shows the
    // message, while `entered` only limits the copy. Swapped, the checks on the used grid would be
    // skipped.
    if (commitChecks(grid, row) && entered) HvCopyEnteredToUsed(m_);
}

bool LevelTableInput::commitChecks(HvGrid grid, int row)
{
    const HvCellCheckResult r = HvCheckCommittedTable(m_, grid, row);
    if (r.check == HvCellCheck::Passed) return true;
    refuse(r.message, r.beep);
    return false;
}

void LevelTableInput::gridMouseUp(HvGrid grid, int row)
{
    if (grid == HvGrid::Entered) selRow_ = row;
    HvGridReadBack(m_, grid, grid == HvGrid::Entered ? fa_ : fb_);
    ask(grid, HvGridRefresh::Texts);
}

void LevelTableInput::gridLeft(HvGrid grid)
{
    // Each passed commit on fa overwrites the used table with a copy of the entered one, so the
    // sediment has to be worked in again once the user leaves the grid.
    if (grid == HvGrid::Entered && m_.SedimentRecalc(st(), p()) == kSedimentOn) recalc();
}

std::string LevelTableInput::cutCells(HvGrid grid, int c1, int c2, int r1, int r2)
{
    const std::string clip = HvGridCut(m_, grid, grid == HvGrid::Entered ? fa_ : fb_, c1, c2, r1, r2);
    ask(grid, HvGridRefresh::Texts);
    return clip;
}

std::string LevelTableInput::copyCells(HvGrid grid, int c1, int c2, int r1, int r2) const
{
    return HvGridCopy(texts(grid), c1, c2, r1, r2);
}

void LevelTableInput::pasteCells(HvGrid grid, int c1, int r1, std::string_view clip)
{
    // A paste that gives no cell leaves the current cell where it is; the texts are redrawn in
    // both cases.
    if (const auto moved = HvGridPaste(m_, grid, grid == HvGrid::Entered ? fa_ : fb_, c1, r1, clip))
        cell(grid, moved->first, moved->second);
    ask(grid, HvGridRefresh::Texts);
}

std::optional<GridCellRule> LevelTableInput::cellRule(HvGrid grid, int row, int col) const
{
    const HvGridTexts& t = grid == HvGrid::Entered ? fa_ : fb_;
    if (row < kFirstDataRow || row > t.dataRows() || (col != kLevelCol && col != kSecondCol)) return std::nullopt;
    const HvGridLayout l = layout(grid);
    // Guards the index into l.columns below when the layout has fewer columns than the one asked
    // for.
    if (col >= l.cols()) return std::nullopt;
    const HvGridColumn& column = l.columns[static_cast<std::size_t>(col)];
    // The storage kind is taken from the entered levels and applied to both columns of both grids,
    // so the level, area and volume tables have to keep one element type.
    NumericRule rule(column.mask, StorageOf<std::remove_cvref_t<decltype(m_.HvEntH.get(st(), p(), 1))>>());
    const bool areas = m_.HvInputMode.get(st(), p()) == kHvLevelArea;
    const FieldRange& range = col == kLevelCol ? kHvLevelRange : areas ? kHvAreaRange : kHvVolumeRange;
    rule.refuseOutside(range.accepted, std::string(range.message));
    std::string heading = column.heading;
    // Strips the blanks that pad the heading, so row 3 is named "番号3", one space and the bare
    // heading. A heading of blanks alone becomes empty, since erase then runs to the end.
    heading.erase(0, heading.find_first_not_of(' '));
    return GridCellRule{std::move(rule), std::string(kHvRowNamePrefix) + std::to_string(row) + " " + heading};
}

void LevelTableInput::clearCell(HvGrid grid, int row, int col)
{
    HvGridTexts& t = grid == HvGrid::Entered ? fa_ : fb_;
    t.setText(row, col, {});
    HvPasteStore(m_, grid, row, col, {});  // an empty text stores 0 into the field behind the column
}

void LevelTableInput::storePasted(HvGrid grid, int row, int col, std::string_view text)
{
    (grid == HvGrid::Entered ? fa_ : fb_).setText(row, col, std::string(text));
    HvPasteStore(m_, grid, row, col, text);
}

// Ends a run of clearCell or storePasted calls. Those change single texts and model fields without
// asking for a redraw, so the grid is displayed again once, here.
void LevelTableInput::cellsChanged(HvGrid grid)
{
    HvGridDisplay(m_, grid, grid == HvGrid::Entered ? fa_ : fb_, 2);
    ask(grid, HvGridRefresh::Texts);
}

// Each hook holds the controller by reference, so the controller must outlive the menu that uses
// them.
GridEditHooks LevelTableEditHooks(LevelTableInput& c, HvGrid grid)
{
    GridEditHooks hooks;
    hooks.clear = [&c, grid](int row, int col) { c.clearCell(grid, row, col); };
    hooks.store = [&c, grid](int row, int col, const std::string& text) { c.storePasted(grid, row, col, text); };
    hooks.rule = [&c, grid](int row, int col) { return c.cellRule(grid, row, col); };
    hooks.redraw = [&c, grid] { c.cellsChanged(grid); };
    return hooks;
}

// ---- row commands and the automatic table

void LevelTableInput::insertOrDeleteRow(bool insert)
{
    int16_t sel = static_cast<int16_t>(selRow_);
    // Exactly one of the two flags is true: inserting passes true and false, deleting false and
    // true. The grid is redrawn only if the table changed.
    if (HvInsertDelete(m_, sel, insert, !insert)) {
        HvGridDisplay(m_, HvGrid::Entered, fa_, 1);
        ask(HvGrid::Entered, HvGridRefresh::Texts);
    }
    // Takes back the row HvInsertDelete leaves in `sel`, so the next row command starts from
    // there; this and the focus change happen even when nothing was inserted or deleted.
    selRow_ = sel;
    focus("fa");
}

void LevelTableInput::insertRow() { insertOrDeleteRow(true); }

void LevelTableInput::deleteRow() { insertOrDeleteRow(false); }

void LevelTableInput::clearTable()
{
    // The texts are blanked here because HvClearEntered is given only the model; leaving out
    // either step would let the grid and the table disagree.
    fa_.blankRows(kFirstDataRow, fa_.dataRows());
    HvClearEntered(m_);
    ask(HvGrid::Entered, HvGridRefresh::Texts);
    cell(HvGrid::Entered, kFirstDataRow, kLevelCol);
}

void LevelTableInput::autoTable()
{
    const HvAutoResult r = HvAutoTable(m_, prompt_);
    // When no table was built, the grid, the note and the unsaved mark all stay as they were.
    if (!r.built) return;
    MarkEntryUnsaved(m_);
    state_.show("Label16", r.showNote);
    if (r.showNote) state_.setText("Label16", std::string(kHvAutoBottomNote));
    HvGridDisplay(m_, HvGrid::Entered, fa_, 1);
    ask(HvGrid::Entered, HvGridRefresh::Texts);
}

void LevelTableInput::autoTableMouseUp() { focus("Command21"); }

// ---- buttons

std::optional<Route> LevelTableInput::next()
{
    const HvNextResult r = HvNextChecks(m_, lastLevelShown_);
    // The used table and the bottom level as the checks' preparation left them.
    showFields();
    if (m_.SedimentRecalc(st(), p()) == kSedimentOn) showUsed(1);
    // The first press that meets the last-level message sets the flag, and the next press hands it
    // to HvNextChecks, which then lets that check pass. Any other outcome resets it, so the two
    // presses must follow each other directly.
    lastLevelShown_ = r.check == HvNextCheck::LastLevel;
    if (r.check != HvNextCheck::Passed) {
        refuse(r.message, true);
        switch (r.focus) {
        case HvFocus::GridLevel:
            cell(HvGrid::Entered, kFirstDataRow, kLevelCol);
            focus("fa");
            break;
        case HvFocus::GridSecond:
            cell(HvGrid::Entered, kFirstDataRow, kSecondCol);
            focus("fa");
            break;
        case HvFocus::PitArea: focus("Text2"); break;
        case HvFocus::SedimentVolume: focus("Text3"); break;
        case HvFocus::BottomLevel: focus("Text5"); break;
        case HvFocus::Pitch: focus("Text8"); break;
        case HvFocus::InputModeArea: focus("Option1"); break;
        case HvFocus::BackButton: focus("Command20"); break;
        case HvFocus::None: break;
        }
        return std::nullopt;
    }
    // The navigation flags are written only after every check has passed, so a refusal leaves them
    // untouched.
    m_.NavBackFlag = kNavForward;
    if (m_.ProductMode == kProductLateral) m_.SkipMainRefresh = 1;
    switch (HvForwardTarget(m_)) {
    case HvForward::RiverConditions: return Route::next(kRiverConditionsScreen);
    case HvForward::RiverOutlet: return Route::next(kRiverOutletSheetScreen);
    case HvForward::FileOut: return Route::next(kSaveStepScreen);
    case HvForward::Return: break;
    }
    return Route::done();
}

RouteTarget LevelTableInput::nextTarget() const
{
    // Uses HvForwardOf and not HvForwardTarget, because asking for the target must not change the
    // model. The screens named here have to match those in next(); Return yields an empty target.
    switch (HvForwardOf(m_)) {
    case HvForward::RiverConditions: return kRiverConditionsScreen;
    case HvForward::RiverOutlet: return kRiverOutletSheetScreen;
    case HvForward::FileOut: return kSaveStepScreen;
    case HvForward::Return: break;
    }
    return {};
}

Route LevelTableInput::back() const
{
    return Route::back(m_.GuidelineInfiltration == kGuidelineSimpleSheet ? kOutletSheetScreen
                                                                         : kOutletInfilSheetScreen);
}

Route LevelTableInput::first() const
{
    if (m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain) return Route::first(kZInputScreen);
    return Route::first(kFileDialogScreen);
}

Route LevelTableInput::menu() const { return Route::menu(); }

Route LevelTableInput::roughVolumeTool()
{
    // Must be set before leaving: on the way back, the load uses this value to tell which tool's
    // result to pick up.
    m_.ReturnContext = kReturnFromRoughVolume;
    m_.PrintJobKind = kPrintJobKanben;
    m_.PrintJobSubKind = 0;
    return Route::to(kFileDialogScreen);
}

RouteTarget LevelTableInput::roughVolumeTarget() const
{
    // The job kind is passed explicitly because PrintJobKind is not set until roughVolumeTool()
    // runs.
    return {kFileDialogScreen, ToolChainScreen(m_, kPrintJobKanben)};
}

Route LevelTableInput::sedimentTool()
{
    m_.ReturnContext = kReturnFromSedimentTool;
    return Route::to(kTaisaKindScreen);
}

}  // namespace kelvo::gui
