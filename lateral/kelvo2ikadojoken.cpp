// The channel-conditions screen's controller (see kelvo2ikadojoken.h).
#include "lateral/kelvo2ikadojoken.h"

#include <algorithm>
#include <cmath>

#include "chains/pondchains.h"
#include "core/format/formatr.h"
#include "core/model/lateralranges.h"
#include "core/model/lateraltables.h"
#include "core/model/rivertables.h"
#include "core/routing/lateralreach.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

// The weir index this screen works on. It is the third index of the section and start tables, the
// section or row number is the fourth, and for the coordinate tables the point number is the
// fifth.
constexpr int kW1 = kChannelWeir;
constexpr int kColShape = kChannelColShape;
constexpr int kLastSingleCol = kChannelLastSingleCol, kLastCol = kChannelLastCol;
// Masks and lengths of the fields.
constexpr const char* kPitchMask = "###0.00";
// showPitchField writes the stored pitch with three decimals, while the typing rule of the same
// field, Text1, takes kPitchMask with two.
constexpr const char* kPitchLoadMask = "###0.000";
constexpr const char* kLevelFieldMask = "###0.000";
constexpr const char* kCountMask = "###0";
constexpr const char* kDistanceMask = "###0.000";
constexpr const char* kSlopeMask = "###0.0";
constexpr const char* kRoughnessMask = "0.0000";
constexpr const char* kQcMask = "##0.0000";
constexpr const char* kReachMask = "###0.00";
constexpr const char* kMessageNumberMask = "##0.000";
// Each serves both as a typing limit and as the width a value is right-aligned to in setFieldText.
constexpr int kLongField = 8, kShortField = 6, kCountField = 4;


// The frame of a shape: 0 and 1 the single-section frame.
std::string FrameOf(int16_t shape)
{
    // A shape code that is neither compound nor coordinates falls to the single-section frame.
    // FieldsOf makes the same choice, and the two must agree, or fillPanel would write into the
    // fields of a hidden frame.
    if (shape == kSectionShapeCompound) return "Frame3";
    if (shape == kSectionShapeCoordinates) return "Frame11";
    return "Frame4";
}

// The panel fields of each frame: name, distance, slope, roughness.
struct FrameFields {
    const char* name;
    const char* distance;
    const char* slope;
    const char* roughness;
    // "fc" stands for the points grid, and fields() then also asks for its first cell. The other
    // two frames go on to their first dimension field.
    const char* after;  // where Enter in the roughness field goes
};
constexpr FrameFields kSingleFields{"Text26", "Text27", "Text15", "Text16", "Text19"};
constexpr FrameFields kCompoundFields{"Text30", "Text31", "Text28", "Text29", "Text6"};
constexpr FrameFields kCoordFields{"Text34", "Text35", "Text32", "Text33", "fc"};

const FrameFields& FieldsOf(int16_t shape)
{
    if (shape == kSectionShapeCompound) return kCompoundFields;
    if (shape == kSectionShapeCoordinates) return kCoordFields;
    return kSingleFields;
}

// The dimension fields of the single and compound frames.
enum class Dim { B, HL, HR, DL, DR, BL, BR, UL, UR, HUL, HUR };
// One row drives three things: fillPanel shows the value, fields() builds the typing rule and
// message, and `next` chains the Enter key. The mask's length is also the field's width and typing
// limit, so "###0.000" allows 8 characters and "##0.000" allows 7.
struct DimField {
    const char* name;
    Dim dim;
    const char* mask;
    bool positive;      // > 0; else >= 0
    const char* prefix;
    const char* next;
};
// The order matters: fillPanel tells the frames apart by position, with kSingleDimFields as the
// border. A new single-frame field must go among the first rows and raise that constant. A `next`
// of "fa" ends the chain in the section grid.
constexpr DimField kDimFields[] = {
    {"Text19", Dim::B, "###0.000", true, "Ｂは", "Text20"},
    {"Text20", Dim::HL, "###0.000", true, "ＨＬは", "Text23"},
    {"Text23", Dim::HR, "###0.000", true, "ＨＲは", "Text21"},
    {"Text21", Dim::DL, "##0.000", false, "ＤＬは", "Text22"},
    {"Text22", Dim::DR, "##0.000", false, "ＤＲは", "fa"},
    {"Text6", Dim::B, "###0.000", true, "Ｂは", "Text7"},
    {"Text7", Dim::HL, "###0.000", true, "ＨＬは", "Text8"},
    {"Text8", Dim::HR, "###0.000", true, "ＨRは", "Text11"},
    {"Text11", Dim::DL, "##0.000", false, "ＤＬは", "Text12"},
    {"Text12", Dim::DR, "##0.000", false, "ＤＲは", "Text9"},
    {"Text9", Dim::BL, "###0.000", true, "ＢＬは", "Text10"},
    {"Text10", Dim::BR, "###0.000", true, "ＢＲは", "Text13"},
    {"Text13", Dim::UL, "##0.000", false, "ＵＬは", "Text14"},
    {"Text14", Dim::UR, "##0.000", false, "ＵＲは", "Text24"},
    {"Text24", Dim::HUL, "###0.000", true, "ＨULは", "Text25"},
    {"Text25", Dim::HUR, "###0.000", true, "ＨURは", "fa"},
};

// The first five are the single frame's, the others the compound frame's.
constexpr std::size_t kSingleDimFields = 5;

// Returns the model's table itself, not a copy, so a field bound to it writes straight into the
// model. The return after the switch covers a value outside the enumerators.
PondTable<float, 2>& DimTable(Model& m, Dim d)
{
    switch (d) {
    case Dim::B: return m.ChannelSectionB;
    case Dim::HL: return m.ChannelSectionHL;
    case Dim::HR: return m.ChannelSectionHR;
    case Dim::DL: return m.ChannelSectionDL;
    case Dim::DR: return m.ChannelSectionDR;
    case Dim::BL: return m.ChannelSectionBL;
    case Dim::BR: return m.ChannelSectionBR;
    case Dim::UL: return m.ChannelSectionUL;
    case Dim::UR: return m.ChannelSectionUR;
    case Dim::HUL: return m.ChannelSectionHUL;
    case Dim::HUR: return m.ChannelSectionHUR;
    }
    return m.ChannelSectionB;
}

}  // namespace

// ---- the controller

ChannelConditions::ChannelConditions(Model& m, Prompt& prompt) : m_(m), prompt_(prompt)
{
    headColour_.fill(kWindowBackColour);
    ChannelGridHeadings(fa_, fb_, fc_);
}

// A stored count of 0 reads as 1, so section 1 can be addressed even before a count was set. Code
// that must know whether the count was ever set tests the stored value instead, as
// chooseWidthChange does.
int ChannelConditions::count() const
{
    return std::max(1, static_cast<int>(CInt(m_.ChannelSectionCount(st(), p(), kW1))));
}

// The old count is read before the new one is stored, since both the clearing and the naming need
// it. The tables are fitted before nameSections touches the new sections. The caller shows the
// values afterwards with hdisp, as layoutSections is given only the count.
void ChannelConditions::setCount(int n)
{
    const int before = count();
    m_.ChannelSectionCount(st(), p(), kW1) = static_cast<float>(n);
    fitTables();
    // Sections beyond the new count are gone, as a shrinking table drops them.
    if (n < before) clearSectionsAfter(n);
    nameSections(before);
    layoutSections();
}

// The typed number is kept even when it is out of range, so the field can show what was typed
// while the model keeps its last accepted count. An accepted smaller count empties the sections
// beyond it, so raising the count again brings up blank sections.
void ChannelConditions::acceptCount(float v)
{
    typedCount_ = v;
    if (!kLatSectionCountRange.holds(v)) return;
    const int before = count();
    m_.ChannelSectionCount(st(), p(), kW1) = v;
    fitTables();
    if (count() < before) clearSectionsAfter(count());
    nameSections(before);
    hdisp();
}

// Must run after the count is raised and before a new section is read or written. The section
// tables have the section as their last dimension and grow to the count. LatSectionX and
// LatSectionY have the point there, so they grow to the number of points a section can hold.
void ChannelConditions::fitTables()
{
    const int n = std::max(count(), 1);
    for (auto* t : ChannelSectionDimensions(m_)) t->growLast(n);
    m_.ChannelSectionName.growLast(n);
    m_.ChannelSectionDistance.growLast(n);
    m_.ChannelSectionShape.growLast(n);
    m_.ChannelSectionSlope.growLast(n);
    m_.ChannelSectionRoughness.growLast(n);
    m_.SectionWeirSlope.growLast(n);
    m_.LatSectionX.growLast(kChannelCoordPoints);
    m_.LatSectionY.growLast(kChannelCoordPoints);
}

void ChannelConditions::refuse(const std::string& message, bool beep)
{
    if (beep) prompt_.beep();
    prompt_.message(message);
}

// Requests to the window are handed over once: exchange returns the pending one and leaves none,
// so a later refresh doesn't move the focus again. The grid refresh flags and the current cells
// below work the same way.
std::string ChannelConditions::takeFocus() { return std::exchange(focus_, {}); }

bool ChannelConditions::takeGridRefresh(ChannelGrid grid)
{
    // The enumerators serve as 1-based numbers, the array is 0-based.
    return std::exchange(refresh_[static_cast<std::size_t>(grid) - 1], false);
}

std::optional<std::pair<int, int>> ChannelConditions::takeCurrentCell(ChannelGrid grid)
{
    return std::exchange(cell_[static_cast<std::size_t>(grid) - 1], std::nullopt);
}

// Only records the wish. The window fetches it with takeCurrentCell, so of several calls for one
// grid before that, the last one counts.
void ChannelConditions::cell(ChannelGrid grid, int row, int col)
{
    cell_[static_cast<std::size_t>(grid) - 1] = std::pair{row, col};
}

const ChannelGridTexts& ChannelConditions::texts(ChannelGrid grid) const
{
    return grid == ChannelGrid::Sections ? fa_ : grid == ChannelGrid::StartTable ? fb_ : fc_;
}

ChannelGridTexts& ChannelConditions::grid(ChannelGrid g)
{
    return g == ChannelGrid::Sections ? fa_ : g == ChannelGrid::StartTable ? fb_ : fc_;
}

int ChannelConditions::sectionRows() const { return fa_.rows() - 1; }

// Gives the current section's points as x, y pairs. It is empty while the tables are not
// allocated. With no section chosen yet (0) it reads section 1, and the point count is held to 0
// up to kChannelCoordPoints, so a stored count can't run past the tables.
std::vector<std::pair<float, float>> ChannelConditions::sectionPoints() const
{
    std::vector<std::pair<float, float>> points;
    if (!tablesSized()) return points;
    const int s = std::clamp(curSection_, 1, count());
    const int n = std::clamp(static_cast<int>(CInt(m_.LatSectionPointCount(st(), p(), kW1, s))), 0, kChannelCoordPoints);
    for (int k = 1; k <= n; ++k) points.emplace_back(m_.LatSectionX(st(), p(), kW1, s, k), m_.LatSectionY(st(), p(), kW1, s, k));
    return points;
}

// ---- load

bool ChannelConditions::tablesSized() const
{
    // load() leaves the screen when one of these is missing, so the rest of the code may index
    // them without asking again. A table that load() or a later step comes to rely on belongs in
    // this list.
    const Model& m = m_;
    return m.ChannelSectionCount.allocated() && m.ChannelSectionName.allocated() && m.ChannelSectionShape.allocated() &&
           m.ChannelSectionB.allocated() && m.ChannelSectionSlope.allocated() && m.LatSectionX.allocated() &&
           m.LatSectionY.allocated() && m.LatSectionPointCount.allocated() && m.ChanSectionInputMode.allocated() &&
           m.WidthChangeRule.allocated() && m.SectionDataKind.allocated() && m.StartTableRowCount.allocated() &&
           m.StartTableLevel.allocated() && m.StartTableFlow.allocated() && m.SectionWeirSlope.allocated() &&
           m.TrackPitch.allocated() && m.StartTableMode.allocated() && m.LatWeirCount.allocated() &&
           m.GatePresent.allocated() && m.RiverBedLevel.allocated() && m.WeirSlopeMode.allocated();
}

std::optional<Route> ChannelConditions::load()
{
    // A pond of the first product mode has no channel reach to show: back at once, untouched.
    if (!tablesSized()) return back();
    // Sections described by level tables are replaced only when the user agrees.
    const float kind = m_.SectionDataKind(st(), p(), kW1);
    // Nothing in the model has been changed up to here, so answering no goes back with the tables
    // as they were.
    if (kind == kSectionKindWidthTable || kind == kSectionKindFullTable) {
        if (!prompt_.askYesNo(kAskReplaceTables)) return back();
        m_.SectionDataKind(st(), p(), kW1) = kSectionKindDimensions;
    }
    // Only what is unset is filled: a gate or a second weir from a file stays.
    if (m_.LatWeirCount(st(), p()) == 0) m_.LatWeirCount(st(), p()) = 1;
    if (m_.GatePresent(st(), p()) == 0) m_.GatePresent(st(), p()) = 2;
    if (m_.SectionDataKind(st(), p(), kW1) == 0) m_.SectionDataKind(st(), p(), kW1) = kSectionKindDimensions;
    if (m_.PondSide == 0) m_.PondSide = kPondSideRight;
    if (m_.StartTableRowCount(st(), p(), kW1) == 0) m_.StartTableRowCount(st(), p(), kW1) = 1;
    if (m_.AllowableQc(st(), p()) == 0) {
        // The last counted row of the start table supplies the flow: with a row count of 5 it is
        // the flow of row 5. The row count was given its default just above, and the clamp keeps
        // an odd stored count inside the table.
        const int last = std::clamp(static_cast<int>(CInt(m_.StartTableRowCount(st(), p(), kW1))), 1, kChannelStartPoints);
        m_.AllowableQc(st(), p()) = static_cast<float>(m_.StartTableFlow(st(), p(), kW1, last));
    }
    if (m_.WidthChangeRule(st(), p(), kW1) == 0) m_.WidthChangeRule(st(), p(), kW1) = kWidthConstant;
    // The defaults are in place, and the loops over the sections below need the tables to reach
    // the count.
    fitTables();

    state_.hide("Frame5");  // the section panel
    state_.setText("Frame6", kStartFrameCaption);
    headColour_.fill(kWindowBackColour);

    // The input method: coordinate sections open with the group shown and "座標" chosen.
    bool coordinates = m_.ChanSectionInputMode(st(), p(), kW1) == kSectionInputCoordinates;
    for (int i = 1; i <= count() && !coordinates; ++i)
        coordinates = m_.ChannelSectionShape(st(), p(), kW1, i) == kSectionShapeCoordinates;
    m_.ChanSectionInputMode(st(), p(), kW1) = coordinates ? kSectionInputCoordinates : kSectionInputDimensions;
    state_.show("Frame10", coordinates);

    // The width change with its click action (the constant rate asks before dropping sections).
    chooseWidthChange(m_.WidthChangeRule(st(), p(), kW1) != kWidthConstant ? kWidthIrregular : kWidthConstant);
    // Shown without its click: the sections keep the shapes they have.
    showInputMethod(coordinates ? kSectionInputCoordinates : kSectionInputDimensions);
    hdisp();
    // The column colours follow section 1, which is also the current cell asked for next.
    headingsForShape(m_.ChannelSectionShape(st(), p(), kW1, 1));
    cell(ChannelGrid::Sections, 1, 1);
    cell(ChannelGrid::StartTable, 0, 1);  // NoD1's level
    hdisp();

    state_.setText("Label21", kReachCaptionHead + Trim(FormatR(m_.WeirWidth(st(), p()), kReachMask)) + "m");
    setFieldText("Text17", m_.RiverBedLevel(st(), p()), kLevelFieldMask, kLongField);
    setFieldText("Text2", m_.StartSectionHWL(st(), p()), kLevelFieldMask, kLongField);

    // A reference into the model: any value other than the two known modes is replaced there by
    // the computed one before the options are shown.
    float& mode = m_.StartTableMode(st(), p());
    if (mode != kStartTableComputed && mode != kStartTableEntered) mode = kStartTableComputed;
    chooseStartTable(mode);
    choosePondSide(m_.PondSide == kPondSideRight ? kPondSideRight : kPondSideLeft);
    return std::nullopt;
}

// Formats with the mask and pads on the left up to the field's length, so the figures line up at
// the right edge.
void ChannelConditions::setFieldText(const std::string& name, double value, const char* mask, int maxLength)
{
    state_.setText(name, RightAlignText(FormatR(value, mask), maxLength));
}

// ---- display

void ChannelConditions::layoutSections()
{
    // Works from the count alone and reads no section values. hdisp is the call that brings the
    // model's values into the grid.
    ChannelLayoutSections(fa_, count());
    ask(ChannelGrid::Sections);
}

void ChannelConditions::hdisp()
{
    ChannelShowSections(m_, fa_, count());
    ask(ChannelGrid::Sections);
}

// `recount` is set after cells were pasted or cleared, when the number of filled rows may have
// changed. The other callers show the table with the count as it stands.
void ChannelConditions::hdisp2(bool recount)
{
    ChannelShowStartTable(m_, fb_, recount);
    ask(ChannelGrid::StartTable);
}

void ChannelConditions::hdisp3(bool recount)
{
    ChannelShowPoints(m_, fc_, std::clamp(curSection_, 1, count()), recount);
    ask(ChannelGrid::Points);
}

void ChannelConditions::showCountField()
{
    // Brings the typed number back in line with the stored count, so a number that was refused
    // earlier doesn't linger in the field.
    typedCount_ = m_.ChannelSectionCount(st(), p(), kW1);
    setFieldText("Text5", typedCount_, kCountMask, kCountField);
}

void ChannelConditions::showPitchField() { setFieldText("Text1", m_.TrackPitch(st(), p()), kPitchLoadMask, kLongField); }

void ChannelConditions::showQc()
{
    state_.setText("Label43", kQcCaptionHead + Trim(FormatR(m_.AllowableQc(st(), p()), kQcMask)));
}

// Colours the headings of the columns the shape uses: a single section up to kLastSingleCol, a
// compound one up to the last column, a coordinate section no further than the shape column, since
// its form is given by points. Shape 0, not chosen yet, counts as single.
void ChannelConditions::headingsForShape(int16_t shape)
{
    int used = 0;
    if (shape == 0 || shape == kSectionShapeSingle) used = kLastSingleCol;
    else if (shape == kSectionShapeCompound) used = kLastCol;
    else if (shape == kSectionShapeCoordinates) used = kColShape;
    else return;  // any other code leaves the colours alone
    for (int c = 1; c <= kLastCol; ++c)
        headColour_[static_cast<std::size_t>(c)] = c <= used ? kChannelUsedColumnColour : kWindowBackColour;
    ask(ChannelGrid::Sections);
}

void ChannelConditions::showFrameOf(int16_t shape)
{
    // Exactly one of the three frames is shown, as FrameOf returns one of these names for any
    // shape.
    const std::string frame = FrameOf(shape);
    for (const char* f : {"Frame4", "Frame3", "Frame11"}) state_.show(f, frame == f);
}

void ChannelConditions::fillPanel(int s)
{
    // With the panel closed or no valid section this does nothing, so callers need no test of
    // their own. It also means that a caller opening the panel has to show Frame5 before calling.
    if (!panelOpen() || s < 1 || s > count()) return;
    const int16_t shape = m_.ChannelSectionShape(st(), p(), kW1, s);
    showFrameOf(shape);
    state_.setText("Label34", "No." + std::to_string(s));
    const FrameFields& f = FieldsOf(shape);
    state_.setText(f.name, m_.ChannelSectionName(st(), p(), kW1, s));
    setFieldText(f.distance, m_.ChannelSectionDistance(st(), p(), kW1, s), kDistanceMask, kLongField);
    setFieldText(f.slope, m_.ChannelSectionSlope(st(), p(), kW1, s), kSlopeMask, kShortField);
    setFieldText(f.roughness, m_.ChannelSectionRoughness(st(), p(), kW1, s), kRoughnessMask, kShortField);
    const bool compound = shape == kSectionShapeCompound;
    for (std::size_t k = 0; k < std::size(kDimFields); ++k) {
        const DimField& d = kDimFields[k];
        // Skips the fields of the other frame. For a compound section, k = 0 to 4 gives false
        // against true and is passed over, and k = 5 onwards is filled. For a coordinate section
        // all are skipped.
        if ((k >= kSingleDimFields) != compound || shape == kSectionShapeCoordinates) continue;
        setFieldText(d.name, DimTable(m_, d.dim)(st(), p(), kW1, s), d.mask, static_cast<int>(std::string_view(d.mask).size()));
    }
    if (shape == kSectionShapeCoordinates) {
        // A coordinate section opens with its points table and not with the drawing, so the button
        // has to read as the way to the drawing, as toggleDrawing leaves it.
        hdisp3(false);
        state_.show("Frame12");
        state_.hide("Picture1");
        state_.setText("Command7", "表示");
        // Point 0 means no point was touched yet. Otherwise the cell the user was in stays.
        if (curPoint_ == 0) cell(ChannelGrid::Points, 1, 1);
    }
    // the shape option of the section, shown without its click
    state_.setChecked("Option3", shape == 0 || shape == kSectionShapeSingle);
    state_.setChecked("Option4", shape == kSectionShapeCompound);
    state_.setChecked("Option5", shape == kSectionShapeCoordinates);
}

// ---- options

void ChannelConditions::chooseWidthChange(float rule)
{
    // Sections 3..n are dropped only when the user agrees; otherwise they stay, irregular.
    if (rule == kWidthConstant && count() > 2 && !prompt_.askYesNo(kAskDropSections)) {
        // Ends after one more call, because the irregular rule never asks. The call also puts the
        // option buttons back to the rule that stays in force.
        chooseWidthChange(kWidthIrregular);
        return;
    }
    m_.WidthChangeRule(st(), p(), kW1) = rule;
    m_.SectionDataKind(st(), p(), kW1) = kSectionKindDimensions;
    const bool constant = rule == kWidthConstant;
    state_.setChecked("Option1", constant);
    state_.setChecked("Option2", !constant);
    state_.enable("Command8", !constant);
    state_.enable("Command9", !constant);
    state_.show("Frame8", constant);   // the distance pitch
    state_.show("Frame9", !constant);  // the section count
    state_.show("Picture2", constant);  // the plan sketches
    state_.show("Picture3", !constant);
    state_.setText("Label14", constant ? kNoteConstant : kNoteIrregular);
    state_.setPlace("fa", kChannelFaPlace);  // the table fills its place under either rule
    if (constant) {
        // Empties the sections beyond 2 and names the ends. It runs only after the user has agreed
        // or when there were no further sections.
        setCount(2);
        if (m_.TrackPitch(st(), p()) == 0) m_.TrackPitch(st(), p()) = kChannelDefaultPitch;
        hdisp();
        showPitchField();
    } else {
        // The irregular rule has no pitch. Coming back to the constant rule therefore finds 0 and
        // starts from kChannelDefaultPitch, not from the pitch used before.
        m_.TrackPitch(st(), p()) = 0;
        if (m_.ChannelSectionCount(st(), p(), kW1) == 0) m_.ChannelSectionCount(st(), p(), kW1) = 2;
        fitTables();
        // Passing the present count as the former one keeps existing names, so this call just
        // fills the empty ones.
        nameSections(count());
        layoutSections();
        showCountField();
    }
    showCountField();
}

std::string ChannelSectionAutoName(int section) { return "No" + std::to_string(section); }

// Expects the section count already changed and `before` holding the former one. Growing from 3 to
// 5, a section 3 still called by the upstream end's name becomes "No3", and an empty section 5
// gets the end's name. Names typed by the user stay.
void ChannelConditions::nameSections(int before)
{
    const int n = count();
    auto name = [this](int s) -> std::string& { return m_.ChannelSectionName(st(), p(), kW1, s); };
    // The upstream end's name follows the last section: a former last section that kept it is
    // no longer the weir's upstream end.
    if (before != n && before >= 1 && before < n && name(before) == kUpstreamEndName)
        name(before) = ChannelSectionAutoName(before);
    // After shrinking, the new last section may still carry its number. From 5 to 4, "No4" is
    // emptied here so that the loop below names it as the upstream end.
    if (before != n && name(n) == ChannelSectionAutoName(n)) name(n).clear();
    // Empty names read as the ends, and the sections between them by their numbers.
    for (int s = 1; s <= n; ++s) {
        std::string& nm = name(s);
        if (!nm.empty()) continue;
        // The last section is tested before the first, so a lone section gets the upstream end's
        // name.
        nm = s == n ? kUpstreamEndName : s == 1 ? kDownstreamEndName : ChannelSectionAutoName(s);
    }
}

// The shape is stored before fillPanel, which reads it back to choose the frame. The values of the
// former shape stay in the model, so switching back shows them again. tidySections drops what
// doesn't fit when the screen is left forward.
void ChannelConditions::chooseShape(int16_t shape)
{
    if (curSection_ < 1 || curSection_ > count()) return;
    m_.ChannelSectionShape(st(), p(), kW1, curSection_) = shape;
    fillPanel(curSection_);
    hdisp();
}

void ChannelConditions::chooseStartTable(float mode)
{
    // The entered table is kept when the computed mode is chosen and is merely hidden.
    // checkStartTable clears it on the way to the next screen.
    m_.StartTableMode(st(), p()) = mode;
    const bool entered = mode == kStartTableEntered;
    state_.setChecked("Option6", !entered);
    state_.setChecked("Option7", entered);
    for (const char* name :
         {"Label20_0", "Label20_1", "Label20_2", "Label15_15", "Picture6", "fb", "Label43", "Label20_7", "Label20_4"})
        state_.show(name, entered);
    if (entered) {
        hdisp2(false);
        showQc();
    }
}

// Sets the mode and the option buttons but no section's shape, which is why load() can use it on
// existing data. chooseInputMethod adds the change of the shapes. Shapes that don't belong to the
// method are disabled.
void ChannelConditions::showInputMethod(int16_t method)
{
    m_.ChanSectionInputMode(st(), p(), kW1) = method;
    const bool coordinates = method == kSectionInputCoordinates;
    state_.setChecked("Option8", !coordinates);
    state_.setChecked("Option9", coordinates);
    state_.enable("Option3", !coordinates);
    state_.enable("Option4", !coordinates);
    state_.enable("Option5", coordinates);
}

// The click on an input method. Choosing coordinates turns every section into a coordinate one.
// Choosing dimensions keeps single and compound sections and makes the rest single. So going to
// coordinates and back leaves former compound sections as single.
void ChannelConditions::chooseInputMethod(int16_t method)
{
    showInputMethod(method);
    const bool coordinates = method == kSectionInputCoordinates;
    const int n = count();
    for (int i = 1; i <= n; ++i) {
        int16_t& shape = m_.ChannelSectionShape(st(), p(), kW1, i);
        if (coordinates) shape = kSectionShapeCoordinates;
        else if (shape != kSectionShapeSingle && shape != kSectionShapeCompound) shape = kSectionShapeSingle;
    }
    if (curSection_ == 0) curSection_ = 1;
    // Under the coordinate method all sections share one shape. Otherwise the headings follow the
    // current section, whose shape was settled in the loop above.
    headingsForShape(coordinates ? kSectionShapeCoordinates : m_.ChannelSectionShape(st(), p(), kW1, std::clamp(curSection_, 1, n)));
    fillPanel(curSection_);
    hdisp();
}

void ChannelConditions::choosePondSide(int16_t side)
{
    // One value for the whole model, not one for each stage and pond as with the tables above.
    m_.PondSide = side;
    state_.setChecked("Option10", side == kPondSideRight);
    state_.setChecked("Option11", side != kPondSideRight);
}

// `option` is the number in the option's control name. This only sends the focus on to where
// typing continues. The choice itself is made by the choose methods. The pond side options, 10 and
// 11, fall to the default.
void ChannelConditions::optionMouseUp(int option)
{
    switch (option) {
    case 1: focus("Text1"); break;
    case 2: focus("Text5"); break;
    case 3: focus("Text19"); break;
    case 4: focus("Text6"); break;
    case 5:
        cell(ChannelGrid::Points, 1, 1);
        focus("fc");
        break;
    case 6:
    case 7: focus("Text17"); break;
    case 8:
    case 9:
        cell(ChannelGrid::Sections, 1, 1);
        focus("fa");
        break;
    default: focus("Command21"); break;
    }
}

// ---- fields

FieldRows ChannelConditions::fields()
{
    // The indices are given as functions, not as values, because the current section moves on
    // after the rows are built. The clamp lets the bindings work while no section is chosen (0) or
    // after the count has dropped below the current one.
    auto pond = [this] { return std::array{int(m_.CurStage), int(m_.CurPond)}; };
    auto section = [this] {
        return std::array{int(m_.CurStage), int(m_.CurPond), kW1, std::clamp(curSection_, 1, count())};
    };
    FieldRows rows;
    // the distance pitch: < 0 refused on Enter, 0 also on leaving
    rows.push_back(FieldRow{"Text1", NumericRule(kPitchMask).setTypingLimit(kLongField).refuseOutside(
                                         kLatTrackPitchTyped, kMsgPitch),
                            BindCell(m_.TrackPitch, pond)}
                       .onFocus([this] {
                           // An unset pitch gets its default as soon as the field is entered, so
                           // the user edits a usable number.
                           if (m_.TrackPitch(st(), p()) == 0) m_.TrackPitch(st(), p()) = kChannelDefaultPitch;
                       })
                       .onEnter([this] {
                           cell(ChannelGrid::Sections, 1, 1);
                           return std::string("fa");
                       })
                       .onLeft([this] {
                           if (!kLatTrackPitchRange.holds(m_.TrackPitch(st(), p()))) refuse(kMsgPitch);
                       }));
    // the section count: the typed count becomes n only when accepted
    rows.push_back(FieldRow{"Text5",
                            NumericRule(kCountMask).setTypingLimit(kCountField).refuseOutside(
                                kLatSectionCountRange.accepted, kMsgSectionCount),
                            BindThrough<float>([this] { return typedCount_; }, [this](float v) { acceptCount(v); })}
                       .onFocus([this] {
                           // Tests the stored value, since count() would report 1 for an unset
                           // count.
                           if (m_.ChannelSectionCount(st(), p(), kW1) == 0) m_.ChannelSectionCount(st(), p(), kW1) = 2;
                           typedCount_ = m_.ChannelSectionCount(st(), p(), kW1);
                       })
                       .onEnter([this] {
                           cell(ChannelGrid::Sections, 1, 1);
                           return std::string("fa");
                       }));
    // the bed level: within what its characters hold, not at or above the crest (Enter only); a
    // valid leave copies it to NoD1
    rows.push_back(FieldRow{"Text17",
                            NumericRule(kLevelFieldMask).setTypingLimit(kLongField).refuseOutside(
                                kLatBedLevelRange.accepted, kMsgBedLevelRange),
                            BindCell(m_.RiverBedLevel, pond)}
                       .onEnter([this] {
                           // The crest test sits on Enter. The message is given and no next
                           // control is named. next() repeats the test, so leaving the field by
                           // the mouse doesn't get round it.
                           if (m_.RiverBedLevel(st(), p()) >= m_.WeirCrest(st(), p())) {
                               refuse(kMsgBedLevel);
                               return std::string();
                           }
                           return std::string("Text2");
                       })
                       .onLeft([this] {
                           // The first row of the start table stands at the bed level, so it
                           // follows each accepted change. The grid is shown again only in the
                           // entered mode, when it is visible.
                           m_.StartTableLevel(st(), p(), kW1, 1) = m_.RiverBedLevel(st(), p());
                           if (m_.StartTableMode(st(), p()) == kStartTableEntered) hdisp2(false);
                       }));
    // the HWL: within what its characters hold, above the bed level, compared as singles
    rows.push_back(FieldRow{"Text2",
                            NumericRule(kLevelFieldMask)
                                .setTypingLimit(kLongField)
                                .refuseOutside(kLatStartHwlRange.accepted, kMsgHwlRange)
                                .refuseUnless([this](double v) { return static_cast<float>(v) > m_.RiverBedLevel(st(), p()); },
                                              kMsgHwl),
                            BindCell(m_.StartSectionHWL, pond)}
                       .onEnter([this] {
                           // Enter goes into the start table only when the user fills it in and it
                           // is on screen. In the computed mode it skips to the next button.
                           if (m_.StartTableMode(st(), p()) != kStartTableComputed && state_.shown("fb")) {
                               cell(ChannelGrid::StartTable, 0, 1);
                               return std::string("fb");
                           }
                           return std::string("Command21");
                       }));
    // the section fields of the three frames
    for (const FrameFields* f : {&kSingleFields, &kCompoundFields, &kCoordFields}) {
        // The three frames have separate fields for distance, slope and roughness, but they bind
        // to the same model cells. A section keeps these three values when its shape, and with it
        // the frame, changes.
        const std::string slope = f->slope, roughness = f->roughness, after = f->after;
        rows.push_back(FieldRow{f->distance,
                                NumericRule(kDistanceMask).setTypingLimit(kLongField).refuseOutside(
                                    kLatSectionDistanceRange.accepted, kMsgDistance),
                                BindCell(m_.ChannelSectionDistance, section)}
                           .enterTo(slope)
                           .onLeft([this] { hdisp(); }));
        rows.push_back(FieldRow{f->slope,
                                NumericRule(kSlopeMask).setTypingLimit(kShortField).refuseOutside(
                                    kLatSectionSlopeRange.accepted, kMsgSlope),
                                BindCell(m_.ChannelSectionSlope, section)}
                           .enterTo(roughness)
                           .onLeft([this] { hdisp(); }));
        rows.push_back(FieldRow{f->roughness,
                                NumericRule(kRoughnessMask).setTypingLimit(kShortField).refuseOutside(
                                    kLatSectionRoughnessRange.accepted, kMsgRoughness),
                                BindCell(m_.ChannelSectionRoughness, section)}
                           .onEnter([this, after] {
                               // The points grid has to be told which cell to stand on. For the
                               // other frames `after` is a plain field and the name is enough.
                               if (after == "fc") cell(ChannelGrid::Points, 1, 1);
                               return after;
                           })
                           .onLeft([this] { hdisp(); }));
    }
    // the dimension fields of the single and compound frames
    for (const DimField& d : kDimFields) {
        // The field's prefix on the first line and the general rule on the second make up the
        // refusal text, so the rule's wording is kept in one place for lengths and one for side
        // slopes.
        const std::string message =
            std::string(d.prefix) + "\r\n" + std::string(d.positive ? kLatSectionLengthRule : kLatSectionSideSlopeRule);
        const NumericRange accepted = d.positive ? kLatSectionLengthAccepted : kLatSectionSideSlopeAccepted;
        const std::string next = d.next;
        rows.push_back(FieldRow{d.name,
                                NumericRule(d.mask)
                                    .setTypingLimit(static_cast<int>(std::string_view(d.mask).size()))
                                    .refuseOutside(accepted, message),
                                BindCell(DimTable(m_, d.dim), section)}
                           .onEnter([this, next] {
                               // The chain ends in the grid row of the section just filled in, at
                               // its first column.
                               if (next == "fa") cell(ChannelGrid::Sections, std::clamp(curSection_, 1, count()), 1);
                               return next;
                           })
                           .onLeft([this] { hdisp(); }));
    }
    // A value refused on leaving is not stored, and the focus goes where the user sent it.
    for (FieldRow& r : rows) r.refocus = false;
    return rows;
}

// Stores the name as it changes, without touching the grid. nameLeft shows it there once the field
// is left.
void ChannelConditions::nameChanged(std::string_view text)
{
    if (curSection_ < 1 || curSection_ > count()) return;
    m_.ChannelSectionName(st(), p(), kW1, curSection_) = std::string(text);
}

// Offers a name for the two ends only, and only when none is stored. The upstream test comes last,
// so a lone section gets that name, as in nameSections. A section between the ends stays empty
// here.
void ChannelConditions::nameFocused()
{
    if (curSection_ < 1 || curSection_ > count()) return;
    std::string& name = m_.ChannelSectionName(st(), p(), kW1, curSection_);
    if (!name.empty()) return;
    if (curSection_ == 1) name = kDownstreamEndName;
    if (curSection_ == count()) name = kUpstreamEndName;
}

std::string ChannelConditions::nameEntered(std::string_view field)
{
    // The name fields aren't in the rows of fields(), so their Enter step is decided here: each
    // goes to the distance field of its own frame.
    if (field == kCompoundFields.name) return kCompoundFields.distance;
    if (field == kCoordFields.name) return kCoordFields.distance;
    return kSingleFields.distance;
}

void ChannelConditions::nameLeft(std::string_view) { hdisp(); }

// ---- grids

bool ChannelConditions::editable(ChannelGrid g, int row, int col) const
{
    return ChannelCellEditable(g, row, col, count(), curSection_);
}

void ChannelConditions::gridTouched(ChannelGrid g, int row, int col)
{
    if (g == ChannelGrid::Sections) {
        // The row is kept as it comes, even when it lies beyond the count. That is why the other
        // methods clamp or test curSection_ before they index with it.
        curSection_ = row;
        curSectionCol_ = col;
        if (panelOpen() && row >= 1 && row <= count()) fillPanel(row);
    } else if (g == ChannelGrid::Points) {
        curPoint_ = row;
    }
}

// Follows a shape code typed into the grid, after it was stored. Single clears the dimensions that
// only a compound section has, in the model and in the grid from column 11 on. Coordinates opens
// the panel, where the points are entered. An unknown code gives a message and leaves the options,
// panel and headings as they are.
void ChannelConditions::actOnShape(int s, int16_t shape)
{
    if (shape == kSectionShapeSingle) {
        for (auto* t : {&m_.ChannelSectionBL, &m_.ChannelSectionBR, &m_.ChannelSectionUL, &m_.ChannelSectionUR,
                        &m_.ChannelSectionHUL, &m_.ChannelSectionHUR})
            (*t)(st(), p(), kW1, s) = 0;
        for (int c = 11; c <= kLastCol; ++c) fa_.setText(s, c, ChannelSectionText(m_, s, c));
    } else if (shape == kSectionShapeCoordinates) {
        state_.show("Frame5");
    } else if (shape != kSectionShapeCompound) {
        refuse(kMsgShape);
        return;
    }
    state_.setChecked("Option3", shape == kSectionShapeSingle);
    state_.setChecked("Option4", shape == kSectionShapeCompound);
    state_.setChecked("Option5", shape == kSectionShapeCoordinates);
    fillPanel(s);
    headingsForShape(shape);
}

// Takes a typed cell into the model and returns the cell to go to, or nothing when Enter wasn't
// pressed or the value was refused. `refused` may be null. It is set when falling levels or a
// coordinate out of range are reported, so the caller can tell these from a plain commit without
// Enter.
std::optional<std::pair<int, int>> ChannelConditions::gridCommit(ChannelGrid g, int row, int col, std::string_view text,
                                                                 bool enter, bool* refused)
{
    if (refused) *refused = false;
    if (!editable(g, row, col)) {
        // A row with no place in the model keeps nothing.
        grid(g).setText(row, col, {});
        ask(g);
        return std::nullopt;
    }
    ask(g);
    if (g == ChannelGrid::Sections) {
        curSection_ = row;
        curSectionCol_ = col;
        // Stored before actOnShape, because the next line reads the shape back from the model.
        ChannelStoreSectionCell(m_, fa_, row, col, text, count());
        if (col == kColShape) actOnShape(row, m_.ChannelSectionShape(st(), p(), kW1, row));
        if (panelOpen()) fillPanel(row);
        if (!enter) return std::nullopt;
        return ChannelSectionEnterMove(m_.ChannelSectionShape(st(), p(), kW1, row), row, col, count());
    }
    if (g == ChannelGrid::StartTable) {
        ChannelStoreStartCell(m_, fb_, row, col, text);
        // The order of the levels is tested when a cell outside column 1, the level column, is
        // committed. The value has been stored by then, so the refusal reports the fault but
        // doesn't undo the entry. checkStartTable tests the order again.
        if (col != 1 && ChannelStartLevelsFall(m_, ChannelRecountStart(m_))) {
            refuse(kMsgLevelsFall);
            if (refused) *refused = true;
            return std::nullopt;
        }
        // The points after the count are cleared by "次画面", so that a flow typed before its level
        // stays as it is shown.
        if (m_.StartTableFlow(st(), p(), kW1, 1) != 0) refuse(kMsgNoD1Flow);
        if (!enter) return std::nullopt;
        return ChannelStartEnterMove(row, col);
    }
    // the coordinate points of the current section: a value beyond what the table takes is refused
    // and the cell shows the stored one again
    curPoint_ = row;
    const FieldRange& point = col == 1 ? kLatSectionXRange : kLatSectionYRange;
    if (!point.holds(Val(text))) {
        // Unlike the start table, a coordinate is tested before it is stored, so the model still
        // has the previous value to put back into the cell.
        const float stored = (col == 1 ? m_.LatSectionX : m_.LatSectionY)(st(), p(), kW1, curSection_, row);
        fc_.setText(row, col, FormatR(stored, kChannelPointMask));
        refuse(std::string(point.message));
        if (refused) *refused = true;
        return std::nullopt;
    }
    ChannelStorePointCell(m_, fc_, curSection_, row, col, text);
    if (!enter) return std::nullopt;
    return ChannelPointEnterMove(row, col);
}

void ChannelConditions::clearCell(ChannelGrid g, int row, int col)
{
    if (!editable(g, row, col)) return;
    // Doesn't show the grid again. The redraw hook does that through cellsChanged.
    ChannelClearCell(m_, g, row, col, curSection_);
}

void ChannelConditions::storePasted(ChannelGrid g, int row, int col, std::string_view text)
{
    // A pasted cell is stored as a typed one, with the same rules and messages.
    if (!editable(g, row, col)) return;
    if (g == ChannelGrid::StartTable) {
        // Goes round gridCommit, so the tests for falling levels and for a flow in the first row
        // give no messages during a paste, when the rows may be only partly replaced.
        // checkStartTable applies both later.
        ChannelStoreStartCell(m_, fb_, row, col, text, false);
        return;
    }
    gridCommit(g, row, col, text, false);
}

void ChannelConditions::cellsChanged(ChannelGrid g)
{
    if (g == ChannelGrid::Sections) hdisp();
    else if (g == ChannelGrid::StartTable) hdisp2(true);
    else hdisp3(true);
}

// Frame5 is shown before fillPanel, which does nothing while the panel is closed.
void ChannelConditions::sectionDoubleClick(int row)
{
    if (row < 1 || row > count()) return;
    state_.show("Frame5");
    curSection_ = row;
    fillPanel(row);
    cell(ChannelGrid::Sections, row, 1);
    focus("fa");
}

// ---- commands

void ChannelConditions::emptySection(int s)
{
    // Sets every value of the section back to unset, shape included. The points are cleared over
    // the table's whole length and not up to the point count, so no old point reappears when the
    // count grows.
    m_.ChannelSectionName(st(), p(), kW1, s).clear();
    m_.ChannelSectionDistance(st(), p(), kW1, s) = 0;
    m_.ChannelSectionShape(st(), p(), kW1, s) = 0;
    m_.ChannelSectionSlope(st(), p(), kW1, s) = 0;
    m_.ChannelSectionRoughness(st(), p(), kW1, s) = 0;
    for (auto* t : ChannelSectionDimensions(m_)) (*t)(st(), p(), kW1, s) = 0;
    m_.SectionWeirSlope(st(), p(), kW1, s) = 0;
    m_.LatSectionPointCount(st(), p(), kW1, s) = 0;
    for (int k = 1; k <= m_.LatSectionX.ubound(5); ++k) {
        m_.LatSectionX(st(), p(), kW1, s, k) = 0;
        m_.LatSectionY(st(), p(), kW1, s, k) = 0;
    }
}

// Section `to` takes every value of section `from`, its points and weir slope included.
void ChannelConditions::moveSection(int to, int from)
{
    // `from` keeps its values, so callers must empty or overwrite it afterwards. A new table held
    // per section has to be added here and in emptySection, or its values would stay behind when
    // sections are inserted or deleted.
    m_.ChannelSectionName(st(), p(), kW1, to) = m_.ChannelSectionName(st(), p(), kW1, from);
    m_.ChannelSectionDistance(st(), p(), kW1, to) = m_.ChannelSectionDistance(st(), p(), kW1, from);
    m_.ChannelSectionShape(st(), p(), kW1, to) = m_.ChannelSectionShape(st(), p(), kW1, from);
    m_.ChannelSectionSlope(st(), p(), kW1, to) = m_.ChannelSectionSlope(st(), p(), kW1, from);
    m_.ChannelSectionRoughness(st(), p(), kW1, to) = m_.ChannelSectionRoughness(st(), p(), kW1, from);
    for (auto* t : ChannelSectionDimensions(m_)) (*t)(st(), p(), kW1, to) = (*t)(st(), p(), kW1, from);
    m_.SectionWeirSlope(st(), p(), kW1, to) = m_.SectionWeirSlope(st(), p(), kW1, from);
    m_.LatSectionPointCount(st(), p(), kW1, to) = m_.LatSectionPointCount(st(), p(), kW1, from);
    for (int k = 1; k <= m_.LatSectionX.ubound(5); ++k) {
        m_.LatSectionX(st(), p(), kW1, to, k) = m_.LatSectionX(st(), p(), kW1, from, k);
        m_.LatSectionY(st(), p(), kW1, to, k) = m_.LatSectionY(st(), p(), kW1, from, k);
    }
}

void ChannelConditions::clearSectionsAfter(int n)
{
    // The name and coordinate tables are sized separately, so the smaller bound keeps the index
    // inside both.
    const int last = std::min(m_.ChannelSectionName.ubound(4), m_.LatSectionX.ubound(4));
    for (int s = n + 1; s <= last; ++s) emptySection(s);
}

// Opens a gap by moving the sections from `at` on one place up. Section `at` keeps its old values,
// so it is a double of `at` + 1 until the caller empties or fills it. Returns false with a
// message, and nothing changed, when the maximum number of sections is reached.
bool ChannelConditions::insertSectionAt(int at)
{
    const int n = count();
    if (n >= kLatMaxSections) {
        refuse(kMsgTooManySections);
        return false;
    }
    m_.ChannelSectionCount(st(), p(), kW1) = static_cast<float>(n + 1);
    fitTables();
    // Runs from the top down so that no section is overwritten before it was copied. With 4
    // sections and `at` = 2 it copies 4 to 5, 3 to 4 and 2 to 3.
    for (int k = n + 1; k > at; --k) moveSection(k, k - 1);
    // A section still named by its number keeps reading as its number.
    for (int k = at + 1; k <= n + 1; ++k) {
        std::string& name = m_.ChannelSectionName(st(), p(), kW1, k);
        // A section that moved from 3 to 4 as "No3" becomes "No4". Other names move unchanged.
        if (name == ChannelSectionAutoName(k - 1)) name = ChannelSectionAutoName(k);
    }
    layoutSections();
    return true;
}

void ChannelConditions::insertSection()
{
    const int n = count();
    int c = curSection_ <= 0 ? 1 : curSection_;
    // A row beyond the last section inserts nothing. The cell and the focus are still set.
    if (c <= n) {
        curSection_ = c;
        if (insertSectionAt(c)) {
            emptySection(c);
            // A new first section below one named as the weir's downstream end is not that end.
            if (c == 1 && m_.ChannelSectionName(st(), p(), kW1, 2) == kDownstreamEndName)
                m_.ChannelSectionName(st(), p(), kW1, 1) = ChannelSectionAutoName(1);
            // The former count is passed equal to the present one, so only empty names are filled,
            // here that of the new section.
            nameSections(count());
        }
        showCountField();
        hdisp();
    }
    cell(ChannelGrid::Sections, c, 1);
    focus("fa");
}

void ChannelConditions::deleteSection()
{
    const int n = count();
    int c = curSection_ <= 0 ? 1 : curSection_;
    if (c <= n) {
        curSection_ = c;
        // Upwards this time, each section taking the values of the next. With 5 sections and c = 2
        // it copies 3 to 2, 4 to 3 and 5 to 4, and then the spare section 5 is emptied.
        for (int k = c; k < n; ++k) moveSection(k, k + 1);
        emptySection(n);
        for (int k = c; k < n; ++k) {
            std::string& name = m_.ChannelSectionName(st(), p(), kW1, k);
            if (name == ChannelSectionAutoName(k + 1)) name = ChannelSectionAutoName(k);
        }
        // The count stays at 1 at least, so deleting the only section leaves one empty section.
        m_.ChannelSectionCount(st(), p(), kW1) = static_cast<float>(std::max(n - 1, 1));
        // With the former count given, a new last section still called by its number takes the
        // upstream end's name.
        nameSections(n);
        showCountField();
        hdisp();
    }
    cell(ChannelGrid::Sections, c, 1);
    focus("fa");
}

void ChannelConditions::clearNumbers()
{
    if (!prompt_.askYesNo(kAskClearNumbers)) return;
    // Goes beyond the count up to the tables' bounds, so leftovers in unused sections are cleared
    // as well. Names and shapes are saved around emptySection, which would wipe them.
    const int last = std::min(m_.ChannelSectionName.ubound(4), m_.LatSectionX.ubound(4));
    for (int s = 1; s <= last; ++s) {
        const std::string name = m_.ChannelSectionName(st(), p(), kW1, s);
        const int16_t shape = m_.ChannelSectionShape(st(), p(), kW1, s);
        emptySection(s);
        m_.ChannelSectionName(st(), p(), kW1, s) = name;
        m_.ChannelSectionShape(st(), p(), kW1, s) = shape;
    }
    for (int r = 1; r < fa_.rows(); ++r)
        for (int c = 1; c < kChannelFaCols; ++c) fa_.setText(r, c, {});
    ask(ChannelGrid::Sections);
    cell(ChannelGrid::Sections, 1, 1);
    focus("fa");
}

void ChannelConditions::openPanel()
{
    state_.show("Frame5");
    // The current section is brought into 1 to count() before it is used as an index. After this
    // the panel always has a section to show.
    if (curSection_ <= 0) curSection_ = 1;
    if (curSection_ > count()) curSection_ = count();
    const int16_t shape = m_.ChannelSectionShape(st(), p(), kW1, curSection_);
    state_.setText("Label34", "No." + std::to_string(curSection_));
    // Stores the same shape again, for the sake of what follows it: the panel is filled and the
    // grid shown. A section without a shape must not be given one here, so its panel is only
    // filled.
    if (shape != 0) chooseShape(shape);
    else fillPanel(curSection_);
    cell(ChannelGrid::Sections, curSection_, 1);
    focus("fa");
}

void ChannelConditions::closePanel()
{
    state_.hide("Frame5");
    const int s = std::clamp(curSection_, 1, count());
    // A coordinate section has no use for the dimensions, so closing its panel zeroes them and
    // shows the grid without them.
    if (m_.ChannelSectionShape(st(), p(), kW1, s) == kSectionShapeCoordinates) {
        for (auto* t : ChannelSectionDimensions(m_)) (*t)(st(), p(), kW1, s) = 0;
        hdisp();
    }
    // Closing moves on to the next section's first column, ready for the next entry. On the last
    // section the cell stays in the column it was in. The max covers column 0, when no column was
    // touched yet.
    if (s >= count()) cell(ChannelGrid::Sections, s, std::max(curSectionCol_, 1));
    else cell(ChannelGrid::Sections, s + 1, 1);
    focus("fa");
}

void ChannelConditions::insertPoint()
{
    const int s = std::clamp(curSection_, 1, count());
    const int at = curPoint_ <= 0 ? 1 : std::min(curPoint_, kChannelCoordPoints);
    curPoint_ = at;
    // The count goes up by one but not past the table. When the table is already full, the last
    // point is pushed out by the shift below.
    const int n = std::min(static_cast<int>(CInt(m_.LatSectionPointCount(st(), p(), kW1, s))) + 1, kChannelCoordPoints);
    m_.LatSectionPointCount(st(), p(), kW1, s) = static_cast<float>(n);
    // From the end backwards, so each point is copied before it is overwritten. With 3 points and
    // `at` = 2, n is 4: 3 goes to 4, 2 to 3, and point 2 is set to zero for the user to fill in.
    for (int k = n; k > at; --k) {
        m_.LatSectionX(st(), p(), kW1, s, k) = m_.LatSectionX(st(), p(), kW1, s, k - 1);
        m_.LatSectionY(st(), p(), kW1, s, k) = m_.LatSectionY(st(), p(), kW1, s, k - 1);
    }
    m_.LatSectionX(st(), p(), kW1, s, at) = 0;
    m_.LatSectionY(st(), p(), kW1, s, at) = 0;
    m_.DataChanged = 1;
    hdisp3(false);
    cell(ChannelGrid::Points, at, 1);
    focus("fc");
}

void ChannelConditions::deletePoint()
{
    const int s = std::clamp(curSection_, 1, count());
    const int at = curPoint_ <= 0 ? 1 : std::min(curPoint_, kChannelCoordPoints);
    curPoint_ = at;
    const int m = static_cast<int>(CInt(m_.LatSectionPointCount(st(), p(), kW1, s)));
    // Closes the gap: with 4 points and `at` = 2, 3 goes to 2 and 4 to 3. The count becomes 3, and
    // the spare point 4 is cleared below.
    for (int k = at; k < m; ++k) {
        m_.LatSectionX(st(), p(), kW1, s, k) = m_.LatSectionX(st(), p(), kW1, s, k + 1);
        m_.LatSectionY(st(), p(), kW1, s, k) = m_.LatSectionY(st(), p(), kW1, s, k + 1);
    }
    const int n = std::max(m - 1, 1);
    m_.LatSectionPointCount(st(), p(), kW1, s) = static_cast<float>(n);
    // With one point left over at the table's end there may be no place after the count, so the
    // bound is tested before writing.
    if (n + 1 <= kChannelCoordPoints) {
        m_.LatSectionX(st(), p(), kW1, s, n + 1) = 0;
        m_.LatSectionY(st(), p(), kW1, s, n + 1) = 0;
    }
    m_.DataChanged = 1;
    hdisp3(false);
    cell(ChannelGrid::Points, at, 1);
    focus("fc");
}

void ChannelConditions::clearPoints()
{
    if (!prompt_.askYesNo(kAskClearPoints)) return;
    const int s = std::clamp(curSection_, 1, count());
    // Clears the full length of the table and not just the counted points, so nothing typed after
    // the count survives.
    for (int k = 1; k <= kChannelCoordPoints; ++k) {
        m_.LatSectionX(st(), p(), kW1, s, k) = 0;
        m_.LatSectionY(st(), p(), kW1, s, k) = 0;
    }
    m_.LatSectionPointCount(st(), p(), kW1, s) = 0;
    hdisp3(false);
    cell(ChannelGrid::Points, 1, 1);
    focus("fa");
}

void ChannelConditions::toggleDrawing()
{
    const int s = std::clamp(curSection_, 1, count());
    // Needs at least 3 points to draw. With fewer, the points table stays in view even when the
    // drawing was asked for.
    const bool show = !drawingShown() && m_.LatSectionPointCount(st(), p(), kW1, s) > 2;
    state_.show("Picture1", show);
    // The table and the drawing share the panel in turn: one is shown when the other is hidden,
    // and the button's caption names the other view.
    state_.show("Frame12", !show);
    state_.setText("Command7", show ? "当初" : "表示");
}

// ---- "次画面"

bool ChannelConditions::checkReach()
{
    using lateral::ReachFault;
    // The screen's sections are entered by dimensions: the load converts any other kind.
    const lateral::ReachCheck r = lateral::CheckReach(m_, st(), p(), count(), kSectionKindDimensions);
    // Only a reach without faults lets next() go on. All other paths return false, including the
    // one that puts a section in, so the user sees the changed table first and the next press
    // checks it afresh.
    if (r.ok()) return true;
    const float L = m_.WeirWidth(st(), p());
    // The two branches tell apart the faults CheckReach reports for a divided reach and for one
    // with sections at given distances. In the divided branch the last message stands for whatever
    // fault is left.
    if (r.divided) {
        if (r.has(ReachFault::ReachNotWeir)) {
            refuse("堰幅(L=" + FormatR(L, kMessageNumberMask) + ")と\r\n堰上下流端間距離(" +
                   FormatR(r.reach, kMessageNumberMask) + ")が等しくなる距離を入力すること");
        } else if (r.has(ReachFault::EndShapesDiffer)) {
            refuse(kMsgShapesDiffer);
        } else if (r.has(ReachFault::PitchNotPositive)) {
            refuse(kMsgPitch);
        } else {
            refuse(kMsgPitchTooFine);
        }
        return false;
    }
    // Falling distances are reported before the position of the weir, which can't be judged on
    // distances out of order.
    if (r.has(ReachFault::DistancesFall)) {
        refuse(kMsgDistancesOrder);
        return false;
    }
    if (r.has(ReachFault::WeirNotWithin) || r.insertAt == 0) {
        refuse("堰幅L(" + FormatR(L, kMessageNumberMask) + "m)＜(No.1とNo.n間距離､" + FormatR(r.reach, kMessageNumberMask) +
               ")となる距離を入力すること\r\nNo1の位置は、赤丸点より下流のこと");
        return false;
    }
    // A section at the weir's downstream end, B interpolated by distance.
    const int k = r.insertAt;
    // This fails when the maximum number of sections is reached and has then already given its
    // message.
    if (!insertSectionAt(k)) return false;
    // The new section starts as a copy of its downstream neighbour, so it has a shape, slope and
    // dimensions of its own. Then just the distance and B are changed.
    moveSection(k, k - 1);
    auto D = [this](int i) { return m_.ChannelSectionDistance(st(), p(), kW1, i); };
    auto B = [this](int i) { return m_.ChannelSectionB(st(), p(), kW1, i); };
    // Set before B, because D(k) is read in the interpolation below.
    m_.ChannelSectionDistance(st(), p(), kW1, k) = D(1) + r.weirEnd;
    // After the insertion, k - 1 and k + 1 are the two former neighbours. With B of 4 and 6 at
    // distances 10 and 20, a new section at 15 gets 4 + (6 - 4) * 5 / 10 = 5. D and B read the
    // model at each call, so the new D(k) is used.
    m_.ChannelSectionB(st(), p(), kW1, k) =
        static_cast<float>(B(k - 1) + (B(k + 1) - B(k - 1)) * (D(k) - D(k - 1)) / (D(k + 1) - D(k - 1)));
    showCountField();
    hdisp();  // the table shows the inserted section at once
    refuse(kMsgInserted);
    cell(ChannelGrid::Sections, k, 1);
    focus("fa");
    return false;
}

// Checks the values that each section's shape uses and gathers the faults into one message, so the
// user hears of all wrong items at once. The order of `items` is the order of their names in the
// message.
bool ChannelConditions::checkSections()
{
    struct Item {
        const char* name;
        PondTable<float, 2>* table;
        NumericRange accepted;
        // Which shapes use the item. A single section isn't held to the compound dimensions, and a
        // coordinate section answers only for slope and roughness.
        bool single, compound, coords;
    };
    const NumericRange length = kLatSectionLengthAccepted, side = kLatSectionSideSlopeAccepted;
    const Item items[] = {
        {"B ", &m_.ChannelSectionB, length, true, true, false},
        {"HL ", &m_.ChannelSectionHL, length, true, true, false},
        {"HR ", &m_.ChannelSectionHR, length, true, true, false},
        {"DL ", &m_.ChannelSectionDL, side, true, true, false},
        {"DR ", &m_.ChannelSectionDR, side, true, true, false},
        {"HUL ", &m_.ChannelSectionHUL, length, false, true, false},
        {"HUR ", &m_.ChannelSectionHUR, length, false, true, false},
        {"BL ", &m_.ChannelSectionBL, length, false, true, false},
        {"BR ", &m_.ChannelSectionBR, length, false, true, false},
        {"UL ", &m_.ChannelSectionUL, side, false, true, false},
        {"UR ", &m_.ChannelSectionUR, side, false, true, false},
        {"r ", &m_.ChannelSectionSlope, kLatSectionSlopeNextAccepted, true, true, true},
        {"S ", &m_.ChannelSectionRoughness, kLatSectionRoughnessRange.accepted, true, true, true},
    };
    constexpr std::size_t kItems = std::size(items);
    std::array<bool, kItems> failed{};
    bool noShape = false;
    const int n = count();
    for (int i = 1; i <= n; ++i) {
        const int16_t shape = m_.ChannelSectionShape(st(), p(), kW1, i);
        // The points are counted afresh here and not taken from the stored count.
        if (shape == kSectionShapeCoordinates && ChannelRecountPoints(m_, i) < kChannelMinCoordPoints) noShape = true;
        for (std::size_t k = 0; k < kItems; ++k) {
            const Item& it = items[k];
            const bool applies = (shape == kSectionShapeSingle && it.single) ||
                                 (shape == kSectionShapeCompound && it.compound) ||
                                 (shape == kSectionShapeCoordinates && it.coords);
            if (!applies) continue;
            const float v = (*it.table)(st(), p(), kW1, i);
            // One flag for each item, whatever the number of sections. If HL is wrong in sections
            // 1 and 3 and r in section 2, the message names "HL r " once, followed by the tail.
            if (!it.accepted.contains(v)) failed[k] = true;
        }
    }
    std::string message;
    for (std::size_t k = 0; k < kItems; ++k)
        if (failed[k]) message += items[k].name;
    if (!message.empty()) message += kMsgItemsTail;
    if (noShape) message += message.empty() ? kMsgNoShape : " " + kMsgNoShape;
    if (message.empty()) return true;
    refuse(message, false);
    return false;
}

void ChannelConditions::weirSlopes()
{
    // Despite its name, `own` means the weir's single slope, which is then given to every section.
    // In mode 1 each section takes its own bed slope. This runs after checkReach, so an inserted
    // section is covered too.
    const bool own = m_.WeirSlopeMode(st(), p()) != 1;
    for (int i = 1; i <= count(); ++i)
        m_.SectionWeirSlope(st(), p(), kW1, i) = own ? m_.WeirSlope(st(), p()) : m_.ChannelSectionSlope(st(), p(), kW1, i);
}

// Besides testing, this tidies the table. In the computed mode it clears the tables of the weirs
// and accepts. In the entered mode it tests the first flow, the levels and the flows in that
// order, clears the rows after the count and asks for at least two rows.
bool ChannelConditions::checkStartTable()
{
    const float mode = m_.StartTableMode(st(), p());
    if (mode == kStartTableComputed) {
        // At least one weir is cleared even when the stored number is 0, and the table's own bound
        // limits the loop when the number is larger than the table.
        const int weirs = std::min<int>(std::max<int>(m_.LatWeirCount(st(), p()), 1), m_.StartTableRowCount.ubound(3));
        for (int w = 1; w <= weirs; ++w) {
            m_.StartTableRowCount(st(), p(), w) = 0;
            for (int k = 1; k <= kChannelStartPoints; ++k) {
                m_.StartTableLevel(st(), p(), w, k) = 0;
                m_.StartTableFlow(st(), p(), w, k) = 0;
            }
        }
        return true;
    }
    if (mode != kStartTableEntered) return true;
    if (m_.StartTableFlow(st(), p(), kW1, 1) != 0) {
        refuse(kMsgNoD1Flow);
        return false;
    }
    const int n = ChannelRecountStart(m_);
    bool wrong = false;
    for (int j = 2; j <= n; ++j) {
        const float below = m_.StartTableLevel(st(), p(), kW1, j - 1);
        // Each step compares a level with the next and tests the range of the lower one. Equal
        // levels pass. The last level is never the lower one, so its range is tested after the
        // loop.
        if (below > m_.StartTableLevel(st(), p(), kW1, j) || !kLatStartLevelRange.holds(below)) wrong = true;
    }
    if (n >= 2 && !kLatStartLevelRange.holds(m_.StartTableLevel(st(), p(), kW1, n))) wrong = true;
    if (wrong) {
        refuse(kMsgStartLevels);
        return false;
    }
    for (int j = 1; j <= n; ++j) {
        if (kStartTableFlowRange.holds(m_.StartTableFlow(st(), p(), kW1, j))) continue;
        refuse(std::string(kStartTableFlowRange.message));
        return false;
    }
    // NoD1 (the bed level) is never cleared, even before the count was ever set.
    for (int k = std::max(n, 1) + 1; k <= kChannelStartPoints; ++k) {
        // With n = 3 this clears from row 4 on. With n = 0 the max makes it start at row 2.
        m_.StartTableLevel(st(), p(), kW1, k) = 0;
        m_.StartTableFlow(st(), p(), kW1, k) = 0;
    }
    // Shown after the clearing, so the user sees what was kept even when the table is then refused
    // as too short.
    hdisp2(false);
    if (n < 2) {
        refuse(kMsgStartMissing);
        cell(ChannelGrid::StartTable, 0, 1);
        focus("fb");
        return false;
    }
    return true;
}

// Drops what the section's final shape doesn't use: the compound dimensions of a single section,
// the points of a single or compound one, the dimensions of a coordinate one. next() calls it
// after all checks have passed, so a refused press doesn't cost the user the values of a shape
// tried before.
void ChannelConditions::tidySections()
{
    for (int i = 1; i <= count(); ++i) {
        const int16_t shape = m_.ChannelSectionShape(st(), p(), kW1, i);
        if (shape == kSectionShapeSingle) {
            for (auto* t : {&m_.ChannelSectionBL, &m_.ChannelSectionBR, &m_.ChannelSectionUL, &m_.ChannelSectionUR,
                            &m_.ChannelSectionHUL, &m_.ChannelSectionHUR})
                (*t)(st(), p(), kW1, i) = 0;
        }
        if (shape == kSectionShapeSingle || shape == kSectionShapeCompound) {
            m_.LatSectionPointCount(st(), p(), kW1, i) = 0;
            for (int k = 1; k <= kChannelCoordPoints; ++k) {
                m_.LatSectionX(st(), p(), kW1, i, k) = 0;
                m_.LatSectionY(st(), p(), kW1, i, k) = 0;
            }
        } else if (shape == kSectionShapeCoordinates) {
            for (auto* t : ChannelSectionDimensions(m_)) (*t)(st(), p(), kW1, i) = 0;
        }
    }
}

// The order counts. The tables are fitted before anything indexes them. The reach comes first, as
// it may add a section that the later steps must see. tidySections is last, because it deletes
// values. Each check gives its own message, and an empty result keeps the screen open.
std::optional<Route> ChannelConditions::next()
{
    fitTables();
    if (!checkReach()) return std::nullopt;
    if (!checkSections()) return std::nullopt;
    weirSlopes();
    if (!checkStartTable()) return std::nullopt;
    // The fields test this and the HWL as well, but the bed level can change after the HWL was
    // accepted, so both are tested again on the way out.
    if (m_.RiverBedLevel(st(), p()) >= m_.WeirCrest(st(), p())) {
        refuse(kMsgBedLevel);
        return std::nullopt;
    }
    // The routing needs an HWL above the bed level.
    if (!(static_cast<float>(m_.StartSectionHWL(st(), p())) > m_.RiverBedLevel(st(), p()))) {
        refuse(kMsgHwl);
        focus("Text2");
        return std::nullopt;
    }
    tidySections();
    // nextTarget makes the same choice and must be changed together with this line.
    return Route::next(std::string(m_.GuidelineInfiltration == 1 ? kOutletSheetScreen : kOutletInfilSheetScreen));
}

RouteTarget ChannelConditions::nextTarget() const
{
    return RouteTarget(m_.GuidelineInfiltration == 1 ? kOutletSheetScreen : kOutletInfilSheetScreen);
}

Route ChannelConditions::back() const { return Route::back(kSideWeirScreen); }
Route ChannelConditions::first() const { return Route::first(kFileDialogScreen); }
Route ChannelConditions::menu() const { return Route::menu(); }

// The hooks hold `c` by reference, so the controller must outlive the grid editor that uses them.
// Clearing and storing change the model alone, and the redraw hook then shows the grid, recounting
// the rows of the start table or the points.
GridEditHooks ChannelEditHooks(ChannelConditions& c, ChannelGrid grid)
{
    GridEditHooks hooks;
    hooks.clear = [&c, grid](int row, int col) { c.clearCell(grid, row, col); };
    hooks.store = [&c, grid](int row, int col, const std::string& text) { c.storePasted(grid, row, col, text); };
    hooks.writable = [&c, grid](int row, int col) { return c.editable(grid, row, col); };
    hooks.redraw = [&c, grid] { c.cellsChanged(grid); };
    return hooks;
}

}  // namespace kelvo::gui
