// The detailed outlet and infiltration facility sheet's controller (see horyusisetusinto.h).
#include "input/detailedoutlet/horyusisetusinto.h"

#include <algorithm>

#include "chains/pondchains.h"
#include "chains/chainroutes.h"
#include "chains/screennames.h"
#include "core/format/formatr.h"
#include "gui/headless/palette.h"
#include "input/detailedoutlet/sheetpage.h"
#include "report/pages/infiltration/infilpages.h"
#include "input/detailedoutlet/sheetslot.h"
#include "input/outlet/outletsheet.h"

namespace kelvo::gui {

namespace {

// Green marks the section in hand and white the other counted sections; colourSections paints
// both.
constexpr int kGreen = kPaletteLightGreen;
constexpr int kWhite = kPaletteBrightWhite;
// Grid row and row number differ by a fixed 2 throughout: facility 1 sits in grid row 3. The
// methods below write that as row - 2 or rowNo + 2, so a change in the heading rows needs those
// offsets changed too.
constexpr int kFirstRow = kSintoHeadRows;  // grid row of facility 1
constexpr int kEnterKey = 13;

// Section 1 is Label7, section 2 is Label8, and so on.
std::string SectionLabel(int n) { return "Label" + std::to_string(6 + n); }

// The controls "なし" hides and "あり" shows again.
constexpr const char* kFacilityControls[] = {"Label2", "Combo3", "fa", "Command3", "Command8",
                                             "Command9", "Command10", "Label43", "Label44", "Command7"};

// The bar goes before each item, the first included: {"a", "b"} gives "|a|b", and no items give an
// empty string.
std::string JoinList(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items) list += "|" + item;
    return list;
}

}  // namespace

// For a kind other than the rectangular orifice this returns with Frame1 as it was, so a caller
// that changes kind has to hide Frame1 first, as printerprint does.
void ShowSintoMieFrame(ScreenState& state, const Model& m, int kind)
{
    if (kind != kOutletRectOrifice) return;
    state.show("Frame1", m.MieFlowFormula == 1);
    state.setText("Label61", std::string(m.MieFlowFormula == 1 ? kSintoC1MieCaption : kSintoC1Caption));
}

const std::array<SintoKindFrame, kSintoKindCount>& SintoKindFrames()
{
    // The position in this table is the kind code itself: printerprint and sketchCaption index it
    // with the stored OutletShape. Reordering the entries would pair kinds with the wrong frame
    // and caption.
    static const std::array<SintoKindFrame, kSintoKindCount> frames = {{
        {"Frame14", "静岡県榊野市指導によるオリフィス"},
        {"Frame4", "矩形オリフィス"},
        {"Frame5", "円形オリフィス"},
        {"Frame13", "浸透施設 浸透-一定量差引モデル"},
        {"Frame6", "ポンプ"},
        {"Frame10", "中小型浸透トレンチ"},
        {"Frame7", "穴無底(施設のない池底)"},
        {"Frame8", "台形堰(洪水吐のみ)"},
        {"Frame15", "矩形堰(洪水吐)"},
        {"Frame9", "浸透池(水頭により浸透量が変化)"},
        {"Frame11", "中小型浸透円筒ます"},
        {"Frame12", "中小型浸透矩形ます"},
        {"Frame16", "大型貯留浸透施設"},
    }};
    return frames;
}

DetailedOutletSheet::DetailedOutletSheet(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// --- Load ---------------------------------------------------------------------------------------

void DetailedOutletSheet::load()
{
    // LoadSintoSheet runs twice in this method: here it settles the circular-orifice mode the
    // options show, and again further down once the facility and section counts are at least 1.
    const int16_t st = m_.CurStage, p = m_.CurPond;
    lateral_ = IsLateralOutletSheet(m_);
    scale_ = 1;
    faultList_.clear();
    state_.setText("Label1", std::string(kSintoSheetTitle));

    // the circular-orifice mode (forced to the equivalent rectangle under the river level's influence)
    const bool forced = LoadSintoSheet(m_);
    // Option32 stands for the circle mode alone and Option31 for every other mode. A forced mode
    // disables both, so the user cannot change it here.
    state_.setChecked("Option31", m_.CircularOrificeCalc != kCircularAsCircle);
    state_.setChecked("Option32", m_.CircularOrificeCalc == kCircularAsCircle);
    state_.enable("Option31", !forced);
    state_.enable("Option32", !forced);
    state_.setText("Label64", std::string(m_.CircularOrificeCalc == kCircularAsCircle ? kSintoC2Small : kSintoC2Weir));

    // The sheet's frame, Frame3, starts hidden; a click on a grid row or showSheet(true) brings it
    // up.
    state_.hide("Frame1");
    state_.hide("Frame3");
    for (const char* name : {"Label3", "Combo1", "Label12"}) state_.show(name, !lateral_);
    for (const char* name : {"Label35", "Frame2"}) state_.show(name, lateral_);
    state_.show("Command5", !lateral_);
    state_.setText("Command20", "前画面");
    state_.show("Command21");
    state_.show("Command1");

    // the result of the tool that has just returned
    state_.hide("Label34");
    state_.hide("Label36");
    state_.hide("Label37");
    // ReturnContext was set by inletTool or sintoTool on the way out and picks the result shown
    // now. A rectangular inlet needs two labels, height and width; another shape puts its one
    // size, held in InletHeight, after φ.
    if (m_.ReturnContext == kReturnFromInletTool) {
        state_.show("Label34");
        if (m_.InletSectionShape == kInletRectangle) {
            state_.setText("Label34", "縦" + FormatR(m_.InletHeight, "#0.000"));
            state_.setText("Label36", "横" + FormatR(m_.InletWidth, "#0.000"));
            state_.show("Label36");
        } else {
            state_.setText("Label34", "φ" + FormatR(m_.InletHeight, "##0.000"));
        }
    } else if (m_.ReturnContext == kReturnFromInfilTool && !lateral_) {
        state_.setText("Label37", FormatR(m_.SintoQD, "###0.000"));
        state_.show("Label37");
    }
    // Cleared once used, so a later load that does not come from a tool shows no old result.
    m_.ReturnContext = 0;

    // This has to follow the tool results above: with no outlets present chooseOutlets hides
    // Label34, Label36 and Label37 again.
    if (lateral_) chooseOutlets(m_.LatOutletPresent(st, p) == 1);
    // A count still at zero becomes 1 in the model, so there is a facility and a section to work
    // on.
    if (m_.OutletFacilityCount(st, p) == 0) m_.OutletFacilityCount(st, p) = 1;
    if (m_.SectionCaseCount(st, p) == 0) m_.SectionCaseCount(st, p) = 1;
    LoadSintoSheet(m_);  // the spillway's defaults of the sections now counted

    rowNo_ = 1;
    slot_ = 1;
    if (const auto pos = SintoNormaliseKind(m_, slot_, 1)) kindIndex_ = *pos;
    sectionLabels();

    // the grid: headings and row numbers, then every row
    for (auto& row : grid_) row.fill(std::string());
    headings();
    state_.setBackColour("Label7", kGreen);
    hyoji(true);
    // A request rather than a move: it waits in cursor_ until takeCursor collects it.
    cursor_ = SintoCell{kFirstRow, 1};
    printerprint();
}

void DetailedOutletSheet::headings()
{
    // All heading rows of a column get the same text.
    for (int c = 0; c < kSintoGridCols; ++c)
        for (int r = 0; r < kSintoHeadRows; ++r)
            grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                std::string(SintoColumns()[static_cast<std::size_t>(c)].heading);
    // Grid row 3 is numbered 1. Column 0 is filled here and left alone by drawRow and hyoji, which
    // start at column 1.
    for (int r = kSintoHeadRows; r < kSintoGridRows; ++r)
        grid_[static_cast<std::size_t>(r)][0] = std::to_string(r - 2);
}

void DetailedOutletSheet::sectionLabels()
{
    // The clamp keeps a stored count outside 0 to kSectionCases from reaching labels that do not
    // exist. The lateral sheet shows no section labels.
    const int count = std::clamp<int>(m_.SectionCaseCount(m_.CurStage, m_.CurPond), 0, kSectionCases);
    for (int k = 1; k <= kSectionCases; ++k) state_.show(SectionLabel(k), !lateral_ && k <= count);
}

void DetailedOutletSheet::colourSections()
{
    const int count = std::clamp<int>(m_.SectionCaseCount(m_.CurStage, m_.CurPond), 0, kSectionCases);
    for (int k = 1; k <= count; ++k)
        state_.setBackColour(SectionLabel(k), k == m_.SectionCase ? kGreen : kWhite);
}

std::vector<std::string> DetailedOutletSheet::countItems() const
{
    // Entry 0 reads "1", which is why chooseFacilityCount adds 1 to the index it receives.
    std::vector<std::string> items;
    for (int i = 1; i <= kSintoMaxFacilities; ++i) items.push_back(FormatR(i, "#0"));
    return items;
}

std::vector<std::string> DetailedOutletSheet::sectionItems() const
{
    std::vector<std::string> items;
    for (int i = 1; i <= kSectionCases; ++i) items.push_back(FormatR(i, "#0"));
    return items;
}

int DetailedOutletSheet::kindComboIndex() const
{
    // The combo lists just the kinds from SintoKindFirst to SintoKindLast, so the index is
    // relative to the first: with first 2, position 5 gives 3. A kind outside that range, or none,
    // gives -1. chooseKind adds the offset back.
    const auto pos = SintoKindPosition(headingKind());
    if (!pos || *pos < SintoKindFirst(m_) || *pos > SintoKindLast(m_)) return -1;
    return *pos - SintoKindFirst(m_);
}

std::string DetailedOutletSheet::kindColumnList() const { return JoinList(SintoKindItems(m_)); }

std::string DetailedOutletSheet::faceColumnList() const
{
    // A kind that offers no faces gets the full list here, whereas faceOptions hides the face
    // frame for it. The kind may be -1, so SintoFacesOffered has to accept that.
    const int k = headingKind();
    const int offered = SintoFacesOffered(k) == 0 ? kSintoFaceCount : SintoFacesOffered(k);
    std::vector<std::string> items;
    for (int i = 0; i < offered; ++i) items.emplace_back(SintoFaces()[static_cast<std::size_t>(i)]);
    return JoinList(items);
}

int DetailedOutletSheet::headingKind() const
{
    // An unknown code becomes -1, which callers must test before using the result as a table
    // index. SectionCase is clamped for the lookup alone; the model keeps its value.
    const int k = m_.OutletShape.get(m_.CurStage, m_.CurPond, slot_, std::clamp<int>(m_.SectionCase, 1, kSectionCases));
    return k >= 0 && k < kSintoKindCount ? k : -1;
}

// The three take methods hand over a pending request and reset it in the same step, so a second
// call gets false, nullopt or an empty string until a new request is made.
bool DetailedOutletSheet::takeGridRefresh() { return std::exchange(gridDirty_, false); }
std::optional<SintoCell> DetailedOutletSheet::takeCursor() { return std::exchange(cursor_, std::nullopt); }
std::string DetailedOutletSheet::takeFocus() { return std::exchange(focus_, std::string()); }

std::string DetailedOutletSheet::sketchCaption() const
{
    const int k = headingKind();
    return k < 0 ? std::string() : SintoKindFrames()[static_cast<std::size_t>(k)].caption;
}

void DetailedOutletSheet::drawSheetPage(report::PageCanvas& canvas)
{
    PrintSheetPage(m_, canvas, headingKind(), static_cast<float>(scale_));
}

void DetailedOutletSheet::drawPrintedPage(report::PageCanvas& canvas)
{
    // Kinds with an infiltration page have a paper version of their own; the others print the page
    // drawn on the sheet, at the scale chosen there.
    const int kind = headingKind();
    if (report::HasInfiltrationPage(kind)) PrintSheetPaperPage(m_, canvas, kind);
    else drawSheetPage(canvas);
}

// --- Redisplays -----------------------------------------------------------------------------------

void DetailedOutletSheet::drawRow(int rowNo)
{
    // kindIndex_ follows the row just drawn even if there are no texts. After a full redraw it
    // therefore belongs to the last row, and callers that need the sheet row's kind set it again.
    const std::optional<SintoRowTexts> texts = SintoDrawRow(m_, rowNo);
    if (const auto pos = SintoKindPosition(m_.OutletShape(m_.CurStage, m_.CurPond, SintoSlotOfRow(rowNo, n()),
                                                          std::clamp<int>(m_.SectionCase, 1, kSectionCases))))
        kindIndex_ = *pos;
    if (!texts) return;
    auto& row = grid_[static_cast<std::size_t>(rowNo + 2)];
    for (int c = 1; c < kSintoGridCols; ++c) row[static_cast<std::size_t>(c)] = (*texts)[static_cast<std::size_t>(c)];
}

// Hyoji: every row (the spare rows emptied, the other section labels white) or the sheet's row.
void DetailedOutletSheet::hyoji(bool all)
{
    // With n() at 2, rows 1 to 3 fill grid rows 3 to 5 and clearing starts at grid row 6, which is
    // n() + 4.
    if (all) {
        for (int r = 1; r <= n() + 1; ++r) drawRow(r);
        for (int gr = n() + 4; gr < kSintoGridRows; ++gr)
            for (int c = 1; c < kSintoGridCols; ++c) grid_[static_cast<std::size_t>(gr)][static_cast<std::size_t>(c)].clear();
        colourSections();
    } else {
        drawRow(rowNo_);
    }
    // The texts change in grid_ only; this flag, read through takeGridRefresh, tells the window to
    // show them.
    gridDirty_ = true;
}

void DetailedOutletSheet::redisplayRow() { hyoji(false); }

void DetailedOutletSheet::faceOptions(int kind)
{
    // Face code 1 is Option3, so the option number is the code plus 2. If two faces are offered,
    // Option3 and Option4 are enabled and the rest disabled.
    const int offered = SintoFacesOffered(kind);
    state_.show("Frame21", offered > 0);
    for (int code = 1; code <= kSintoFaceCount; ++code) state_.enable("Option" + std::to_string(code + 2), code <= offered);
}

// Printerprint with Hyoji1: the row label, the kind's entry, the kind's frame and the shared frames,
// the captions by the settings, the sketch's caption, and the defaults the sheet's display stores.
void DetailedOutletSheet::printerprint()
{
    // Works from rowNo_ and slot_, so setRow has to run first when the row changes. It also writes
    // defaults into the model, so it is more than a display step.
    const int16_t st = m_.CurStage, p = m_.CurPond;
    const int sec = std::clamp<int>(m_.SectionCase, 1, kSectionCases);
    state_.setText("Label54", "No" + std::to_string(rowNo_));
    // Everything is hidden before the kind is looked at, so a change of kind leaves no earlier
    // frame showing and an unknown code ends with none.
    for (const SintoKindFrame& f : SintoKindFrames()) state_.hide(f.name);
    state_.hide("Frame1");
    state_.hide("Frame21");
    state_.hide("Frame19");
    state_.hide("Frame20");
    const int k = m_.OutletShape(st, p, slot_, sec);
    if (k < 0 || k >= kSintoKindCount) return;
    state_.show(SintoKindFrames()[static_cast<std::size_t>(k)].name);
    ShowSintoMieFrame(state_, m_, k);
    // In a mode other than these two Label64 keeps the text it had.
    const int16_t mode = m_.CircularOrificeCalc;
    if (k == kOutletCircOrifice && (mode == kCircularAsSquare || mode == kCircularAsCircle))
        state_.setText("Label64", std::string(mode == kCircularAsCircle ? kSintoC2Small : kSintoC2Weir));
    const bool infil = IsStoringInfiltrationKind(k);
    state_.show("Frame19", infil);
    state_.show("Frame20", infil);
    faceOptions(k);
    // Hyoji1's stored defaults: the influence coefficients and the faces
    FillInfluenceDefaults(PondSheetSlot(m_, slot_, sec), k);
    // face refers to the model's own value: an unset 0, or a code above what the kind offers, is
    // stored as 1. With two faces offered, 4 becomes 1. A kind that offers none keeps its stored
    // code.
    if (const int offered = SintoFacesOffered(k)) {
        int32_t& face = m_.OutletInfilPos(st, p, slot_, sec);
        if (face == 0 || face > offered) face = 1;
        for (int code = 1; code <= kSintoFaceCount; ++code) state_.setChecked("Option" + std::to_string(code + 2), face == code);
    }
    state_.setChecked("Check1", m_.OutletAddHead(st, p, slot_, sec) == 1);
}

void DetailedOutletSheet::setRow(int rowNo)
{
    // The clamp lets callers pass a row that is no longer in range, such as the old rowNo_ after a
    // deletion. The slot is worked out again because it depends on n() as well as on the row.
    rowNo_ = std::clamp(rowNo, 1, n() + 1);
    slot_ = SintoSlotOfRow(rowNo_, n());
    if (const auto pos = SintoNormaliseKind(m_, slot_, std::clamp<int>(m_.SectionCase, 1, kSectionCases))) kindIndex_ = *pos;
}

// Steps 3 to 5 of a click: the sheet follows row `rowNo`, and every row is drawn again.
void DetailedOutletSheet::syncRow(int rowNo)
{
    // A row not in use leaves the sheet and grid as they are. Otherwise printerprint comes before
    // the redraw, so that defaults it stores are in the model when the grid reads it.
    if (!SintoRowInUse(rowNo, n())) return;
    setRow(rowNo);
    printerprint();
    hyoji(true);
    // The full redraw left kindIndex_ at the last row drawn; this puts it back to the sheet's row.
    if (const auto pos = SintoKindPosition(headingKind())) kindIndex_ = *pos;
}

// --- Grid events -------------------------------------------------------------------------------------

void DetailedOutletSheet::gridClicked(int row)
{
    // Grid row 5 is row number 3. A click below the rows in use sends the cursor home, and one on
    // the headings, where the number is below 1, does nothing.
    const int rowNo = row - 2;
    if (rowNo > n() + 1) {
        cursor_ = SintoCell{kFirstRow, 1};
        return;
    }
    if (rowNo < 1) return;
    state_.show("Frame3");
    syncRow(rowNo);
    // Recorded for the row commands; deleteRow compares it with n() + 1.
    m_.GridRow = static_cast<int16_t>(rowNo);
}

void DetailedOutletSheet::gridKey(int row, int col, int keyCode)
{
    if (row - 2 > n() + 1) {
        cursor_ = SintoCell{kFirstRow, 1};
        return;
    }
    if (keyCode == kEnterKey) {
        // Enter steps right and, from the last column, goes on to column 1 of the next row; in the
        // last cell of the grid it stays put.
        if (col >= 1 && col <= kSintoGridCols - 2) cursor_ = SintoCell{row, col + 1};
        else if (col == kSintoGridCols - 1 && row < kSintoGridRows - 1) cursor_ = SintoCell{row + 1, 1};
        // The sheet follows the cell Enter leads to, not the one being left.
        if (cursor_) row = cursor_->row;
    }
    if (row - 2 >= 1 && row - 2 <= n() + 1) syncRow(row - 2);
    m_.GridRow = static_cast<int16_t>(row - 2);
}

bool DetailedOutletSheet::cellEditable(int row, int col) const { return SintoCellEditable(m_, row - 2, col); }

std::string DetailedOutletSheet::commitCell(int row, int col, const std::string& text)
{
    // Nothing is stored below the rows in use; the text already there is returned. The row is
    // clamped for that lookup but col is not, so it must be a valid column.
    if (row - 2 > n() + 1) {
        cursor_ = SintoCell{kFirstRow, 1};
        return grid_[static_cast<std::size_t>(std::clamp(row, 0, kSintoGridRows - 1))][static_cast<std::size_t>(col)];
    }
    const SintoCommit done = SintoCommitCell(m_, row - 2, col, text);
    if (done.refusal) {
        if (done.beep) prompt_.beep();
        prompt_.message(*done.refusal, "");
    }
    // Column 3 holds the kind. It is read back from the model rather than taken from the typed
    // text, so a refused entry leaves the index on the stored kind.
    if (col == 3) {
        if (const auto pos = SintoKindPosition(m_.OutletShape(m_.CurStage, m_.CurPond, SintoSlotOfRow(row - 2, n()),
                                                              std::clamp<int>(m_.SectionCase, 1, kSectionCases))))
            kindIndex_ = *pos;
    }
    // An entry that was not stored gives back the previous text, which undoes the typing. Just
    // this cell is updated; the rest of the row is not redrawn here.
    std::string shown = done.stored ? done.cellText : grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = shown;
    return shown;
}

// --- Combos, sections, scroll bar, options ------------------------------------------------------------

void DetailedOutletSheet::chooseFacilityCount(int index)
{
    // Index 0 means one facility, and -1, no choice, also ends as 1 through the clamp. Section and
    // row both return to 1.
    m_.OutletFacilityCount(m_.CurStage, m_.CurPond) = static_cast<int16_t>(std::clamp(index + 1, 1, kSintoMaxFacilities));
    m_.SectionCase = 1;
    state_.setBackColour("Label7", kGreen);
    setRow(1);
    hyoji(true);
    printerprint();
    cursor_ = SintoCell{kFirstRow, 1};
}

void DetailedOutletSheet::chooseSectionCount(int index)
{
    m_.SectionCaseCount(m_.CurStage, m_.CurPond) = static_cast<int16_t>(std::clamp(index + 1, 1, kSectionCases));
    m_.SectionCase = 1;
    state_.setBackColour("Label7", kGreen);
    // This precedes the redraw so that the grid already shows those defaults.
    LoadSintoSheet(m_);  // a new section's spillway gets its defaults
    hyoji(true);
    sectionLabels();
    setRow(rowNo_);
    printerprint();
}

void DetailedOutletSheet::chooseKind(int index)
{
    // Undoes the offset of kindComboIndex: with first 2, index 3 is position 5.
    kindIndex_ = std::clamp(index + SintoKindFirst(m_), 0, kSintoKindCount - 1);
    SintoChooseKind(m_, rowNo_, kindIndex_, false);
    printerprint();
    hyoji(false);
}

void DetailedOutletSheet::chooseScale(int index)
{
    // the kind of the row on the sheet, read from its own grid row
    if (const auto pos = SintoKindOfText(m_, grid_[static_cast<std::size_t>(std::clamp(rowNo_ + 2, 0, kSintoGridRows - 1))][3]))
        kindIndex_ = *pos;
    // Index 0 is scale 1, and the clamp holds the result to 1 to 3; drawSheetPage passes it on.
    scale_ = std::clamp(index + 1, 1, 3);
    printerprint();
}

void DetailedOutletSheet::chooseSection(int n)
{
    m_.SectionCase = static_cast<int16_t>(std::clamp(n, 1, kSectionCases));
    // The label of the section being left turns white only in hyoji(true) at the end, through
    // colourSections.
    state_.setBackColour(SectionLabel(m_.SectionCase), kGreen);
    cursor_ = SintoCell{kFirstRow, 1};
    focus_ = "fa";
    setRow(1);
    printerprint();
    hyoji(true);
}

void DetailedOutletSheet::scrolled(int value)
{
    // Scrolling counts only while the sheet is open. It moves the sheet alone: the grid is not
    // redrawn and GridRow keeps its value.
    if (!sheetOpen()) return;
    setRow(value);
    printerprint();
}

void DetailedOutletSheet::chooseOutlets(bool present)
{
    // The choice goes in as 1 for present and 2 for none, while load takes anything but 1 as none.
    SelectLatOutletPresent(m_, present ? 1 : 2);
    state_.setChecked("Option1", present);
    state_.setChecked("Option2", !present);
    for (const char* name : kFacilityControls) state_.show(name, present);
    state_.hide("Command5");
    // These are hidden but not shown again when outlets return: the labels wait for a tool's
    // result and Frame3 for the user to open it.
    if (!present) {
        for (const char* name : {"Label34", "Label36", "Label37", "Frame3"}) state_.hide(name);
    }
}

void DetailedOutletSheet::chooseFace(int code)
{
    // The code is stored without a range check; printerprint replaces 0 or one above the offered
    // count with 1 when it next runs.
    m_.OutletInfilPos(m_.CurStage, m_.CurPond, slot_, std::clamp<int>(m_.SectionCase, 1, kSectionCases)) = code;
    for (int c = 1; c <= kSintoFaceCount; ++c) state_.setChecked("Option" + std::to_string(c + 2), c == code);
}

void DetailedOutletSheet::chooseCircularMode(int mode)
{
    // Choosing the mode already set must not raise the question.
    if (mode == m_.CircularOrificeCalc) return;
    // The mode is a single value for all ponds, so a change reaches circular orifices elsewhere
    // and needs consent. On a No the options go back to the stored mode.
    if (OtherPondHasCircularOrifice(m_) && !prompt_.askYesNo(std::string(kSintoModeQuestion), "")) {
        state_.setChecked("Option31", m_.CircularOrificeCalc != kCircularAsCircle);
        state_.setChecked("Option32", m_.CircularOrificeCalc == kCircularAsCircle);
        return;
    }
    m_.CircularOrificeCalc = static_cast<int16_t>(mode);
    state_.setChecked("Option31", mode != kCircularAsCircle);
    state_.setChecked("Option32", mode == kCircularAsCircle);
    state_.setText("Label64", std::string(mode == kCircularAsCircle ? kSintoC2Small : kSintoC2Weir));
}

void DetailedOutletSheet::chooseAddHead(bool on)
{
    // Off is stored as 2, not 0; printerprint ticks the box for 1 alone.
    m_.OutletAddHead(m_.CurStage, m_.CurPond, slot_, std::clamp<int>(m_.SectionCase, 1, kSectionCases)) = on ? 1 : 2;
    state_.setChecked("Check1", on);
}

void DetailedOutletSheet::showSheet(bool open)
{
    state_.show("Frame3", open);
    if (open) printerprint();
}

// --- Row commands, clipboard ----------------------------------------------------------------------------

void DetailedOutletSheet::insertRow() { 
    const SintoRowResult r = SintoInsertDelete(m_, true);
    if (r == SintoRowResult::Full) {
        prompt_.beep();
        prompt_.message(std::string(kSintoInsertFull), "");
    }
    // A full table is redrawn like a successful insert; another result just sets the focus. setRow
    // follows hyoji here, which also returns kindIndex_ to the sheet's row.
    if (r == SintoRowResult::Done || r == SintoRowResult::Full) {
        hyoji(true);
        setRow(rowNo_);
        printerprint();
        cursor_ = SintoCell{kFirstRow, 1};
    }
    focus_ = "fa";
}

void DetailedOutletSheet::deleteRow()
{
    const SintoRowResult r = SintoInsertDelete(m_, false);
    if (r == SintoRowResult::OnlyOne) {
        prompt_.beep();
        prompt_.message(std::string(kSintoDeleteOnly), "");
    }
    // A result of Outside still redraws if GridRow is n() + 1: with n() at 2, row 3 redraws and
    // row 4 just sets the focus.
    if (r != SintoRowResult::Outside || m_.GridRow == n() + 1) {
        hyoji(true);
        setRow(rowNo_);
        printerprint();
        cursor_ = SintoCell{kFirstRow, 1};
    }
    focus_ = "fa";
}

void DetailedOutletSheet::clearValues()
{
    // A No changes nothing, not even cursor or focus.
    if (!prompt_.askYesNo(std::string(kSintoClearQuestion), "")) return;
    SintoClearValues(m_);
    setRow(rowNo_);
    hyoji(true);
    printerprint();
    cursor_ = SintoCell{kFirstRow, 1};
    focus_ = "fa";
}

// Changes the model alone; cutDone brings the grid up to date, so several cells can be cut before
// one redraw.
void DetailedOutletSheet::cutCell(int row, int col) { SintoCutCell(m_, row - 2, col); }

void DetailedOutletSheet::cutDone(int cursorRow)
{
    const int rowNo = cursorRow - 2;
    if (SintoRowInUse(rowNo, n())) syncRow(rowNo);
    else hyoji(true);
}

void DetailedOutletSheet::paste(const std::string& text, int row, int col)
{
    // SintoPasteTable takes and returns grid rows, unlike the cell helpers that take row numbers,
    // so no 2 is subtracted until lastRow is turned into a row number below.
    const SintoPaste done = SintoPasteTable(m_, GridSplitTabs(text), row, col);
    gridDirty_ = true;  // a refused or partly stored block: the grid shows the model again
    if (done.refused) return;
    cursor_ = SintoCell{done.lastRow, done.lastCol};
    const int rowNo = done.lastRow - 2;
    if (SintoRowInUse(rowNo, n())) syncRow(rowNo);
    else hyoji(true);
}

// --- Buttons ------------------------------------------------------------------------------------------

std::optional<Route> DetailedOutletSheet::next()
{
    const SintoCheck check = CheckSintoSheet(m_);
    // Warnings are shown whether or not the check passes and do not stop the user from going on.
    for (const std::string& w : check.warnings) prompt_.message(w, "");
    if (!check.pass) {
        prompt_.beep();
        prompt_.message(check.refusal, "");
        faultList_ = check.refusal;
        // A check that names no control leaves an earlier focus request in place.
        if (!check.focus.empty()) focus_ = check.focus;
        hyoji(true);
        // No route means the screen stays.
        return std::nullopt;
    }
    return Route::next(kLevelTableScreen);
}

// Unlike next, going back does not run CheckSintoSheet.
Route DetailedOutletSheet::back() const { return Route::back(SintoPreviousScreen(m_)); }

Route DetailedOutletSheet::first() const
{
    // Both conditions must hold for the first input screen; a lateral job, or one outside the pond
    // chain, goes to the file dialog.
    if (m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain) return Route::first(kZInputScreen);
    return Route::first(kFileDialogScreen);
}

Route DetailedOutletSheet::menu() const { return PondChainMenuRoute(m_); }

Route DetailedOutletSheet::inletTool()
{
    // The tool's inputs are filled and the context set before the route is returned, since load
    // relies on that context to show the result.
    FillInletToolInputs(m_);
    m_.ReturnContext = kReturnFromInletTool;
    return Route::to(kInletToolScreen);
}

Route DetailedOutletSheet::sintoTool()
{
    // load shows this tool's result in Label37, but not on the lateral sheet.
    m_.ReturnContext = kReturnFromInfilTool;
    return Route::to(kSintoKindScreen);
}

}  // namespace kelvo::gui
