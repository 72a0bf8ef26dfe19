// The basin screens' rules (see modelinput.h).
#include "input/basin/modelinput.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "input/basin/basingrid.h"
#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "core/files/pitch.h"
#include "core/format/formatr.h"
#include "core/model/pondclear.h"
#include "core/vb/vbmath.h"

namespace kelvo::gui {

namespace {

// Masks and typing limits of the fields.
constexpr std::string_view kMaskQc = "##0.0000";
constexpr std::string_view kMaskT = "##0";
constexpr std::string_view kMaskPitch = "##0.0";
// Each limit is the length of its mask: 8 characters for "##0.0000", 3 for "##0", 5 for "##0.0".
// fieldText right-aligns to the same limit, so mask and limit must change together.
constexpr int kCharsQc = 8, kCharsT = 3, kCharsPitch = 5;

constexpr float kSmallestPitch = 0.1f;       // min: the smallest Δt and print pitch
constexpr float kTwoTankDeltaT = 0.1f;       // min: the Δt of a network with a two-tank pond
constexpr int kPondSlotFirst = 5;            // the diagram slot of a stage's first pond
constexpr int kLevelRowsCleared = 30;        // rows of the level tables cleared for classes 1 and 5
constexpr int kGuidelineFirstRow = 4;        // grid row of basin row 1 on the guideline screen
constexpr int kGuidelineNameCol = 2;         // its land-use column
constexpr int kGeneralFirstCol = 1;          // the general grid's first input column

using Names = std::initializer_list<const char*>;
// The controls "あり" shows and "なし" hides (besides the two-tank note of the guideline screen).
constexpr Names kDtInputs = {"Label52", "Text4", "Label2_0"};
// The print pitch controls have different names on the two screens; dtFields picks the set by
// guideline_.
constexpr Names kPpInputsGeneral = {"Label9_1", "Text5", "Label2_6"};
constexpr Names kPpInputsGuideline = {"Label9", "Text5", "Label2_5"};
// Heading labels of the general screen's input columns, light green.
constexpr Names kInputHeadings = {"Label13", "Label28", "Label25", "Label27"};
constexpr int kLightGreen = 10;

bool IsTenthOrWhole(float pitch) { return PitchStepAccepted(pitch); }

// t is not below `base` and a whole multiple of it (single-precision quotient).
bool WholeMultiple(float t, float base) { return !(t < base) && IsNotMultiple(t, base) == 0; }

// The facility class a basin screen gives design type `type`; 0 keeps the class as it is.
int16_t BasinClass(int16_t type, bool guideline)
{
    // The screens differ in two places. The infiltration variants of the regulating, adjusting and
    // sewer types are of the infiltration class on the guideline screen but mixed on the general
    // one, and the on-site mixed type keeps its present class on the guideline screen.
    switch (type) {
    case kPondTypeRegulatingStorage:
    case kPondTypeAdjustingStorage:
    case kPondTypeSewerStorage:
    case kPondTypeOnsiteStorage: return kFacilityClassStorage;
    case kPondTypeRegulatingInfil:
    case kPondTypeAdjustingInfil:
    case kPondTypeSewerInfil: return guideline ? kFacilityClassInfilType : kFacilityClassMixed;
    case kPondTypeOnsiteMixed: return guideline ? 0 : kFacilityClassMixed;
    case kPondTypeInfiltration: return kFacilityClassInfilType;
    case kPondTypeNoFacility: return kFacilityClassNone;
    default: return 0;
    }
}

// Strength order of the grid refreshes, used by ask() to compare two requests. A new GridRefresh
// value needs its place here, otherwise it ranks as None and is never kept.
int Rank(GridRefresh r)
{
    switch (r) {
    case GridRefresh::None: return 0;
    case GridRefresh::BlankTail: return 1;
    case GridRefresh::Fill: return 2;
    case GridRefresh::Cleared: return 3;
    case GridRefresh::Layout: return 4;
    }
    return 0;
}

}  // namespace

BasinInput::BasinInput(Model& m, Prompt& prompt, bool guideline, BasinInputHooks hooks)
    : m_(m), prompt_(prompt), guideline_(guideline), hooks_(std::move(hooks))
{
}

// --- helpers -------------------------------------------------------------------------------------

void BasinInput::ask(GridRefresh refresh)
{
    // Several steps of one action may each ask for a refresh; only the strongest survives until
    // takeGridRefresh collects it. A Fill asked after a Layout changes nothing, a Layout after a
    // Fill replaces it.
    if (Rank(refresh) > Rank(refresh_)) refresh_ = refresh;
}

bool BasinInput::withBasin() const
{
    // The area must be positive and also not count as zero for AreaSumIsZero, so a tiny remainder
    // of a sum does not pass for a basin.
    const double area = m_.AreaTotal(st(), p());
    return area > 0 && !AreaSumIsZero(area);
}

std::string BasinInput::refuse(const std::string& message)
{
    // The empty string returned lets an Enter handler show the message and name no next field in
    // one return statement.
    prompt_.refuse(message);
    return {};
}

void BasinInput::fieldText(std::string_view name, double value)
{
    // Mask and width come from the same fieldRule the input field uses, so displayed and typed
    // text have one format.
    const NumericRule rule = fieldRule(name);
    state_.setText(name, RightAlignText(FormatR(value, rule.mask()), rule.typingLimit()));
}

void BasinInput::showTotals()
{
    for (const BasinLabelText& l : BasinTotalLabels(m_, screen())) state_.setText(l.name, l.text);
}

void BasinInput::fullDisplay()
{
    const int s = st(), q = p();
    // The "no limit" marker is replaced by 0 in the model itself, not only on the screen; the
    // marker is gone once a pond has been displayed here.
    if (m_.AllowableQc(s, q) == kNoAllowableLimit) m_.AllowableQc(s, q) = 0;
    fieldText("Text2", m_.AllowableQc(s, q));
    fieldText("Text3", m_.ArrivalTime(s, q));
    state_.setText("Label5", guideline_ ? kTRoundingNoteGuideline : kTRoundingNoteGeneral);
    state_.setText("Label50", FormatR(m_.DeltaT, kMaskPitch));
    if (dtChange_ == kDtChangeYes) {
        fieldText("Text4", m_.DeltaT);
        fieldText("Text5", m_.PrintPitch);
    }
    // Teikeisan runs before showTotals, here as in cellStored and cellsChanged, because the labels
    // are read from the model.
    Teikeisan(m_, screen());
    showTotals();
    ask(guideline_ ? GridRefresh::Layout : GridRefresh::Fill);
}

void BasinInput::dtFields(bool shown)
{
    // Only visibility changes here; the values stay in the model and are written into the fields
    // by chooseDtChange or fullDisplay.
    for (const char* n : kDtInputs) state_.show(n, shown);
    for (const char* n : guideline_ ? kPpInputsGuideline : kPpInputsGeneral) state_.show(n, shown);
    if (guideline_) state_.show("Label10", shown);
}

void BasinInput::facilityClass()
{
    // A result of 0 from BasinClass leaves NodeClass as it was, so a class set elsewhere survives
    // for types this screen does not map.
    if (const int16_t c = BasinClass(m_.PondType(st(), p()), guideline_)) m_.NodeClass = c;
}

void BasinInput::generalHeadings()
{
    if (guideline_) return;
    const int16_t kind = m_.InfilTableKind(st(), p());
    // The labels of the other kind are hidden before those of the current kind are shown; in this
    // order a label belonging to both kinds would end up visible.
    const int16_t other = kind == kInfilTableUnitRates ? kInfilTableAmounts : kInfilTableUnitRates;
    for (const std::string& n : GeneralKindLabels(other)) state_.hide(n);
    for (const std::string& n : GeneralKindLabels(kind)) state_.show(n);
    const bool input = GeneralInfilHeadingsInput(m_.NodeClass);
    for (const std::string& n : GeneralInfilHeadingLabels(m_, input))
        state_.setBackColour(n, input ? kLightGreen : kWindowBackColour);
}

std::string FacilityGapText(const FacilityGap& gap)
{
    // For a gap in row 3 the text starts with "No.3 ", followed by the field name, the separator
    // and the common message.
    return "No." + std::to_string(gap.row) + " " + gap.field + kPondFieldSeparator + kFacilityGapMessage;
}

void ClearPondFacilities(Model& m, int s, int q, bool influence)
{
    // Entry level and conduit are cleared in every case, the influence section only on request;
    // the basin screens ask for it on the guideline screen alone.
    ClearOutletSections(m, s, q, kClearOutletEntryLevel | kClearOutletConduit | (influence ? kClearOutletInfluence : 0u));
    m.HvInputMode(s, q) = 0;
    m.HvEntRowCount(s, q) = 0;
    m.SedimentRecalcAt(s, q) = m.SedimentRecalc(s, q) = 0;
    m.HvRecalcPitch(s, q) = 0;
    m.SedimentLevel(s, q) = m.PitArea(s, q) = m.SedimentVolume(s, q) = 0;
    // The entered, the used and the pitch tables are emptied together over rows 1..30, so no level
    // row outlives the others.
    for (int k = 1; k <= kLevelRowsCleared; ++k) {
        m.HvEntH(s, q, k) = m.HvEntA(s, q, k) = m.HvEntV(s, q, k) = 0;
        m.HvUsedH(s, q, k) = m.HvUsedA(s, q, k) = m.HvUsedV(s, q, k) = 0;
        m.HvPitchH(s, q, k) = m.HvPitchA(s, q, k) = m.HvPitchV(s, q, k) = 0;
    }
}

void TakeOverTocResult(Model& m, ScreenState& state, int st, int p)
{
    state.hide("Label34_1");
    // A result counts only on the return from the concentration tool. On any other entry the label
    // stays hidden and neither t nor Δt is touched.
    if (m.ReturnContext != kReturnFromTocTool) return;
    std::optional<double> result;
    if (m.TocFormula == kTocKadoya) {
        // A step outside 1..kKadoyaTrials means there is no usable trial, and the result stays
        // empty. A trial of 1.5 in hours becomes 1.5 * 60 = 90 minutes.
        const int step = m.KadoyaConvergedStep;
        // The trial is in the unit of the formula's ti: hours are handed over in minutes.
        constexpr int16_t kKadoyaHours = 2;
        constexpr double kMinutesPerHour = 60;
        if (step >= 1 && step <= kKadoyaTrials)
            result = m.TocKadoyaTpTrial(step) * (m.KadoyaTimeUnit == kKadoyaHours ? kMinutesPerHour : 1.0);
    } else if (m.TocResult != 0) {
        result = m.TocResult;
    }
    if (!result) return;
    state.show("Label34_1");
    state.setText("Label34_1", FormatR(*result, kMaskPitch) + kMinutesUnit);
    // Only a t that is still 0 is filled, so an entered value is never overwritten; the label
    // shows the result either way. It is rounded to whole minutes: 12.4 gives Int(12.9) = 12 and
    // 12.5 gives Int(13.0) = 13. Δt is set equal to t, which makes t a whole multiple of it.
    float& t = m.ArrivalTime(st, p);
    if (t == 0) {
        t = static_cast<float>(Int(*result + 0.5));
        m.DeltaT = t;
    }
}

void BasinInput::clearFacilities() { ClearPondFacilities(m_, st(), p(), guideline_); }

void BasinInput::takeOverToolResult() { TakeOverTocResult(m_, state_, st(), p()); }

// --- load, activation, unload --------------------------------------------------------------------

void BasinInput::load()
{
    // load starts from a blank ScreenState and drops pending focus and refresh requests, so
    // nothing of a previously shown pond carries over.
    const int s = st(), q = p();
    state_ = ScreenState();
    focus_.clear();
    refresh_ = GridRefresh::None;
    activated_ = false;
    dtChange_ = kDtChangeNo;
    // Δt is remembered before takeOverToolResult may change it; unload compares against this value
    // and so notices that change too.
    deltaTAtLoad_ = m_.DeltaT;
    if (!guideline_) m_.PrintAbort = 0;
    state_.hide("Command2");

    // The peak-cut frame.
    int16_t& method = m_.PeakCutMethod(s, q);
    // The reference writes any correction back to the pond: with the Kumamoto standard an unknown
    // method becomes the general one, with another standard the general one is forced.
    // choosePeakCut shows no tip here because activated_ is still false.
    if (m_.PeakCutStd == kPeakCutKumamoto) {
        state_.show("Frame5");
        if (method != kPeakCutKumamoto && method != kPeakCutGeneral) method = kPeakCutGeneral;
        choosePeakCut(method);
    } else {
        state_.hide("Frame5");
        method = kPeakCutGeneral;
    }
    if (!guideline_) state_.show("Command5", m_.ProductMode != kProductLateral);
    for (const RaisedThree& r : kRaisedThrees)
        if (!guideline_ || std::string_view(r.unitLabel) == "Label4") state_.setText(r.unitLabel, r.caption);

    // The notes beside t.
    state_.setText("Label54", kUpstreamOnlyNote);
    // True for the pond in the first slot of a stage after the first. The rational method ties
    // both notes to it; the triangular and modified RRL methods show Label55 on every pond.
    const bool firstOfStage = m_.PondSlot(s, q) == kPondSlotFirst && s > 1;
    switch (m_.RunoffMethod) {
    case kRunoffRational:
        state_.show("Label54", firstOfStage);
        state_.setText("Label55", kRationalTNote);
        state_.show("Label55", firstOfStage);
        break;
    case kRunoffTriangular:
        state_.show("Label54", firstOfStage);
        state_.setText("Label55", kTriangularTNote);
        state_.show("Label55");
        break;
    case kRunoffModifiedRrl:
        state_.show("Label54", firstOfStage);
        state_.setText("Label55", kRrlTNote);
        state_.show("Label55");
        break;
    default: break;
    }

    // This has to run while ReturnContext still holds the tool's mark, which is reset to 0 two
    // steps later. The print pitch is raised afterwards, since the tool's result may have raised
    // Δt above it.
    takeOverToolResult();
    if (m_.PrintPitch == 0 || m_.PrintPitch < m_.DeltaT) m_.PrintPitch = m_.DeltaT;
    m_.ReturnContext = 0;
    dtFields(false);
    if (!guideline_) {
        int16_t& kind = m_.InfilTableKind(s, q);
        // A pond without a table kind starts with amounts on this screen; the guideline screen
        // starts it with unit rates.
        if (kind == 0) kind = kInfilTableAmounts;
        chooseTableKind(kind == kInfilTableUnitRates ? kInfilTableUnitRates : kInfilTableAmounts);
    }
    chooseDtChange(kDtChangeNo);
    // The class must be settled before cls is read: the clearing, the heading, the row zones and
    // the table options below all depend on it.
    facilityClass();
    const int16_t cls = m_.NodeClass;
    // For these two classes merely opening the screen erases the pond's outlet and level data.
    if (cls == kFacilityClassInfilType || cls == kFacilityClassNone) clearFacilities();
    m_.ToolCalcDone = 0;
    // At least one row is counted, so the zone loop and the grid have a row to work on in an empty
    // pond.
    if (m_.BasinRowCount(s, q) == 0) m_.BasinRowCount(s, q) = 1;

    switch (cls) {
    case kFacilityClassInfilType: state_.setText("Label1_1", kHeadingClass1); break;
    case kFacilityClassStorage: state_.setText("Label1_1", kHeadingClass2); break;
    // BasinClass never gives the mixed class on the guideline screen, but one already stored can
    // remain; it gets an empty heading there.
    case kFacilityClassMixed: state_.setText("Label1_1", guideline_ ? std::string() : kHeadingClass3); break;
    case kFacilityClassNone: state_.setText("Label1_1", kHeadingClass5); break;
    default: state_.setText("Label1_1", ""); break;
    }
    const bool zoneOne = cls == kFacilityClassInfilType || cls == kFacilityClassMixed;
    if (!guideline_) {
        state_.setBackColour("Label23", kWindowBackColour);
        for (const char* n : kInputHeadings) state_.setBackColour(n, kLightGreen);
        state_.setText("Label12", zoneOne ? kZoneLegendBoth : kZoneLegendDirect);
        generalHeadings();
    }

    // Zones of the counted rows.
    for (int r = 1; r <= m_.BasinRowCount(s, q); ++r) {
        // Only counted rows get a zone that suits the class. Rows after the count are left alone;
        // pasted ones are adjusted in cellsChanged.
        int16_t& zone = m_.BasinRowZone(s, q, r);
        zone = RowZoneOfClass(zone, cls, screen());
    }

    // The table's options and the full display.
    if (guideline_ && cls == kFacilityClassInfilType) {
        int16_t& kind = m_.InfilTableKind(s, q);
        int16_t& model = m_.InfilModel(s, q);
        if (kind == 0) kind = kInfilTableUnitRates;
        const bool infilPond = m_.PondType(s, q) == kPondTypeInfiltration;
        // The model is settled before the option calls below, because chooseTableKind already
        // makes a full display. Only an infiltration pond has a model, by default the storage one;
        // other types of this class get 0.
        if (!infilPond) model = 0;
        else if (model == 0) model = kInfilModelStorage;
        chooseTableKind(kind == kInfilTableUnitRates ? kInfilTableUnitRates : kInfilTableAmounts);
        if (infilPond && model >= kInfilModelEffectiveRain && model <= kInfilModelStorage) chooseInfilModel(model);
    } else {
        // The storage classes; a class this screen never gives (converted data) is shown alike.
        if (guideline_ && (cls == kFacilityClassStorage || cls == kFacilityClassNone)) m_.InfilTableKind(s, q) = 0;
        fullDisplay();
    }
    // Starting cell of the grid: row 4, column 2 on the guideline screen, which is the land use of
    // basin row 1, and row 0, column 1 on the general one.
    cell_ = guideline_ ? std::pair{kGuidelineFirstRow, kGuidelineNameCol} : std::pair{0, kGeneralFirstCol};
    ask(GridRefresh::Layout);
}

// From now on choosing the Kumamoto method shows the tip; the choice made while loading stays
// silent.
void BasinInput::activate() { activated_ = true; }

void BasinInput::unload()
{
    // The river levels are resampled when the user left the change option on "yes" or when Δt
    // differs from its value at load, even if something other than the field changed it.
    if (dtChange_ != kDtChangeYes && m_.DeltaT == deltaTAtLoad_) return;
    ResampleRiverLevels(m_);
}

// Reading empties the request, so a focus move is carried out once; takeGridRefresh works the same
// way.
std::string BasinInput::takeFocus() { return std::exchange(focus_, std::string()); }

GridRefresh BasinInput::takeGridRefresh() { return std::exchange(refresh_, GridRefresh::None); }

// --- option frames -------------------------------------------------------------------------------

void BasinInput::chooseDtChange(int choice)
{
    // Any value other than kDtChangeYes counts as "no".
    dtChange_ = choice == kDtChangeYes ? kDtChangeYes : kDtChangeNo;
    state_.setChecked("Option3", dtChange_ == kDtChangeYes);
    state_.setChecked("Option4", dtChange_ == kDtChangeNo);
    dtFields(dtChange_ == kDtChangeYes);
    // The fields are filled from the model each time they appear, as they may have been hidden
    // while Δt or the print pitch changed.
    if (dtChange_ == kDtChangeYes) {
        state_.setText("Label50", FormatR(m_.DeltaT, kMaskPitch));
        fieldText("Text4", m_.DeltaT);
        fieldText("Text5", m_.PrintPitch);
    }
}

void BasinInput::chooseInfilModel(int model)
{
    // A number outside the three models is ignored and leaves options and model as they were.
    if (model < kInfilModelEffectiveRain || model > kInfilModelStorage) return;
    m_.InfilModel(st(), p()) = static_cast<int16_t>(model);
    state_.setChecked("Option5", model == kInfilModelEffectiveRain);
    state_.setChecked("Option6", model == kInfilModelConstant);
    state_.setChecked("Option7", model == kInfilModelStorage);
    fullDisplay();
    // fullDisplay has already asked for a Layout on the guideline screen; on the general one it
    // asks for a Fill only, which this request outranks.
    ask(GridRefresh::Layout);
}

void BasinInput::choosePeakCut(int method)
{
    const bool kumamoto = method == kPeakCutKumamoto;
    m_.PeakCutMethod(st(), p()) = kumamoto ? kPeakCutKumamoto : kPeakCutGeneral;
    state_.setChecked("Option9", kumamoto);
    state_.setChecked("Option8", !kumamoto);
    // The tip follows a choice on the active screen only, and only if the form supplied the hook.
    if (kumamoto && activated_ && hooks_.peakCutTip) hooks_.peakCutTip();
}

void BasinInput::chooseTableKind(int kind)
{
    const bool units = kind == kInfilTableUnitRates;
    m_.InfilTableKind(st(), p()) = units ? kInfilTableUnitRates : kInfilTableAmounts;
    state_.setChecked("Option1", units);
    state_.setChecked("Option2", !units);
    // The guideline screen redisplays in full; the general one refills the grid only, the totals
    // labels of the new kind keep what they last showed.
    if (guideline_) fullDisplay();
    else generalHeadings();
    ask(GridRefresh::Layout);
}

void BasinInput::optionMouseUp(int option)
{
    // Focus follows the mouse choice: the Δt field after "yes", the next control after "no", the
    // first land-use cell after an infiltration model. Options 5 to 7 do nothing on the general
    // screen.
    switch (option) {
    case 3: focus_ = "Text4"; break;
    case 4: focus_ = "Command21"; break;
    case 5:
    case 6:
    case 7:
        if (!guideline_) break;
        cell_ = {kGuidelineFirstRow, kGuidelineNameCol};
        focus_ = "fa";
        break;
    case 8:
    case 9: focus_ = state_.shown("Text3") ? "Text3" : "Command21"; break;
    default: break;
    }
}

// --- fields --------------------------------------------------------------------------------------

NumericRule BasinInput::fieldRule(std::string_view name) const
{
    // The pitch mask is the default and serves both Text4 and Text5; only Qc and t have their own.
    std::string_view mask = kMaskPitch;
    int chars = kCharsPitch;
    if (name == "Text2") mask = kMaskQc, chars = kCharsQc;
    else if (name == "Text3") mask = kMaskT, chars = kCharsT;
    NumericRule rule{std::string(mask)};
    rule.setTypingLimit(chars);
    return rule;
}

FieldRows BasinInput::fields()
{
    // Stage and pond are looked up at each call, so the bound cells follow the current pond rather
    // than the one at the time fields() ran.
    auto here = [this] { return std::array{st(), p()}; };
    // Each field: on receiving the focus the zone and land-use cells of the rows after
    // BasinRowCount are emptied (except for the print pitch) and the field re-formatted; leaving
    // re-formats it, then checks. The checks are the controller's; it never brings the focus back.
    auto row = [this](const char* name, FieldCell cell, bool blanksTail, std::function<std::string()> entered,
                      std::function<void()> left) {
        // The getter is copied before the cell is moved into the FieldRow; the focus and leave
        // handlers would otherwise capture it from a moved-from object.
        const auto get = cell.get;
        return FieldRow(name, fieldRule(name), std::move(cell))
            .onFocus([this, name, get, blanksTail] {
                if (blanksTail) ask(GridRefresh::BlankTail);
                fieldText(name, get());
            })
            .onEnter(std::move(entered))
            .onLeft([this, name, get, left = std::move(left)] {
                // Re-formatting comes before the check, because the check may itself correct the
                // value and write the field again, as dtRefusal does for a two-tank pond.
                fieldText(name, get());
                left();
            })
            .refocusOnRefusal(false);
    };
    FieldRows rows;
    rows.push_back(row(
        "Text2", BindCell(m_.AllowableQc, here), true,
        [this] {
            // Zero is accepted; only a negative Qc is refused, with the same test on Enter, on
            // leaving and in next().
            if (m_.AllowableQc(st(), p()) < 0) return refuse(kQcMessage);
            return std::string("Text3");
        },
        [this] {
            if (m_.AllowableQc(st(), p()) < 0) refuse(kQcMessage);
        }));
    rows.push_back(row(
        "Text3", BindCell(m_.ArrivalTime, here), true,
        [this] {
            if (const auto r = tRefusal()) return refuse(*r);
            // Enter goes to whichever of the two Δt options is checked at that moment.
            return std::string(dtChange_ == kDtChangeYes ? "Option3" : "Option4");
        },
        [this] {
            if (const auto r = tRefusal()) refuse(*r);
        }));
    // Δt: an accepted value raises the print pitch to it when that is 0 or smaller.
    rows.push_back(row(
        "Text4", BindValue(m_.DeltaT), true,
        [this] {
            if (const auto r = dtRefusal()) return refuse(*r);
            // Text5 is the next field only while the pitch fields are shown.
            return std::string(state_.shown("Text5") ? "Text5" : "Command21");
        },
        [this] {
            if (const auto r = dtRefusal()) {
                refuse(*r);
                return;
            }
            // The print pitch is raised only after Δt has been accepted, so a refused value never
            // spreads to it. With a pitch of 5, a new Δt of 10 makes it 10, while a Δt of 2 leaves
            // it at 5.
            if (m_.PrintPitch == 0 || m_.PrintPitch < m_.DeltaT) m_.PrintPitch = m_.DeltaT;
            state_.setText("Label50", FormatR(m_.DeltaT, kMaskPitch));
        }));
    // The print pitch: Enter moves nowhere while the relations are not tested.
    rows.push_back(row(
        "Text5", BindValue(m_.PrintPitch), false,
        [this] {
            bool tested = false;
            if (const auto r = ppRefusal(true, tested)) return refuse(*r);
            return std::string(tested ? "Command21" : "");
        },
        [this] {
            bool tested = false;
            if (const auto r = ppRefusal(false, tested)) refuse(*r);
        }));
    return rows;
}

std::optional<std::string> BasinInput::tRefusal() const
{
    const float t = m_.ArrivalTime(st(), p());
    // The triangular method allows only the listed arrival times, compared exactly. It is tested
    // first, so neither the basin area nor Δt plays a part in it.
    if (m_.RunoffMethod == kRunoffTriangular) {
        for (float allowed : kTriangularArrivals)
            if (t == allowed) return std::nullopt;
        return kTriangularTMessage;
    }
    // Without a basin the guideline screen accepts any t; the general screen goes on to test it.
    if (guideline_ && !withBasin()) return std::nullopt;
    if (!(t > 0)) return kTPositiveMessage;
    // With t = 30, a Δt of 10 passes (quotient 3) and a Δt of 20 is refused (quotient 1.5).
    if (!WholeMultiple(t, m_.DeltaT)) return kTMultipleMessage;
    return std::nullopt;
}

std::optional<std::string> BasinInput::dtRefusal()
{
    const int s = st(), q = p();
    if (guideline_ && m_.PondKind(s, q) == kPondKindTwoTank) {
        // A two-tank pond takes Δt = 0.1 only. Another value is reported and replaced at once, and
        // the test against t then runs with the corrected value; this is why the method is not
        // const.
        if (m_.DeltaT != kTwoTankDeltaT) {
            refuse(kTwoTankDtHead + FormatR(kTwoTankDeltaT, kMaskPitch) + kTwoTankDtTail);
            m_.DeltaT = kTwoTankDeltaT;
            fieldText("Text4", m_.DeltaT);
        }
    } else {
        const float dt = m_.DeltaT;
        if (dt < kSmallestPitch) return kDtMinMessage;
        // A refused step from 1.0 upwards gets the whole-number message, a smaller one the message
        // about tenths.
        if (!IsTenthOrWhole(dt)) return dt >= 1.0f ? kDtWholeMessage : kDtTenthsMessage;
    }
    const float t = m_.ArrivalTime(s, q), dt = m_.DeltaT;
    // The relation is tested only when there is a basin and both values are positive, so the
    // fields can be filled in any order.
    if (withBasin() && t > 0 && dt > 0 && !WholeMultiple(t, dt)) return kDtArrivalMessage;
    return std::nullopt;
}

std::optional<std::string> BasinInput::ppRefusal(bool enter, bool& relationsTested) const
{
    relationsTested = false;
    const float pp = m_.PrintPitch;
    if (pp < kSmallestPitch) return kPpMinMessage;
    if (!IsTenthOrWhole(pp)) return pp >= 1.0f ? kPpWholeMessage : kPpTenthsMessage;
    const float t = m_.ArrivalTime(st(), p()), dt = m_.DeltaT;
    // Enter on the guideline screen tests the relations even without a basin; leaving the field,
    // and the general screen in both cases, need one.
    const bool areaAsked = !(enter && guideline_);
    if (!(t > 0 && dt > 0 && (!areaAsked || withBasin()))) return std::nullopt;
    // Set before the outcome is known: it tells the Enter handler that the relations were really
    // tested, and only then does the focus move on.
    relationsTested = true;
    // Δt must divide the print pitch and the print pitch must divide t. With t = 30 and Δt = 5, a
    // pitch of 10 passes (30/10 = 3, 10/5 = 2), while 20 fails because 30/20 is not whole.
    const bool ok = WholeMultiple(t, dt) && !(t < pp) && !(dt > pp) && IsNotMultiple(t, pp) == 0 &&
                    IsNotMultiple(pp, dt) == 0;
    if (!ok) return kPpRelationMessage;
    return std::nullopt;
}

// --- grid ----------------------------------------------------------------------------------------

void BasinInput::gridRow(int row) { m_.GridRow = static_cast<int16_t>(row); }

void BasinInput::cellStored(int row)
{
    gridRow(row);
    // The general screen derives the row count from the leading complete rows after each stored
    // cell, before Teikeisan uses the model; the guideline screen keeps its count here.
    if (!guideline_) m_.BasinRowCount(st(), p()) = LeadingCompleteRows(m_);
    Teikeisan(m_, screen());
    if (!guideline_) m_.ToolCalcDone = 0;
    showTotals();
}

void BasinInput::gridLeft()
{
    // Ifcad runs when the guideline grid loses the focus, not after each cell; the general grid
    // does nothing here.
    if (guideline_) Ifcad(m_);
}

void BasinInput::cellsChanged(const std::vector<int>& pastedRows)
{
    for (const int r : pastedRows) {
        // Row numbers outside the grid are skipped. The zones are corrected before the count is
        // taken, so LeadingCompleteRows sees the final rows.
        if (r < 1 || r > kBasinRowsMax) continue;
        int16_t& zone = m_.BasinRowZone(st(), p(), r);
        zone = RowZoneOfClass(zone, m_.NodeClass, screen());
    }
    m_.BasinRowCount(st(), p()) = LeadingCompleteRows(m_);
    Teikeisan(m_, screen());
    m_.ToolCalcDone = 0;
    showTotals();
    ask(GridRefresh::Fill);

    // the rows "次画面" keeps: the leading complete ones, whichever count the screen shows
    const int kept = LeadingCompleteRows(m_);
    std::string notKept;
    for (const int r : pastedRows) {
        // Pasted rows behind the first incomplete one are listed: with 3 rows kept and rows 3, 4
        // and 5 pasted, the text names "No.4, No.5". The paste itself stays in the grid; the
        // message only warns.
        if (r <= kept || r > kBasinRowsMax) continue;
        if (!notKept.empty()) notKept += ", ";
        notKept += "No." + std::to_string(r);
    }
    if (!notKept.empty()) refuse(kPastedRowsNotKeptHead + notKept + kPastedRowsNotKeptTail);
}

// --- row commands --------------------------------------------------------------------------------

void BasinInput::addRow()
{
    // GridRow is 0 as long as no cell was current; the command then works on row 1.
    if (m_.GridRow == 0) m_.GridRow = 1;
    if (InsertDelete(m_, screen(), m_.GridRow, true, false)) fullDisplay();
    focus_ = "fa";
}

void BasinInput::deleteRow()
{
    if (m_.GridRow == 0) m_.GridRow = 1;
    // The two flags select insertion or deletion; here only the second is set. If InsertDelete
    // reports no change, the display is left as it is.
    if (InsertDelete(m_, screen(), m_.GridRow, false, true)) fullDisplay();
    focus_ = "fa";
}

void BasinInput::clearRows()
{
    ClearBasinRows(m_, screen());
    m_.ToolCalcDone = 0;  // the totals shown belong to values no longer there
    // The current cell returns to the starting cell set by load, since the row it stood on is now
    // empty.
    cell_ = guideline_ ? std::pair{kGuidelineFirstRow, kGuidelineNameCol} : std::pair{0, kGeneralFirstCol};
    ask(GridRefresh::Cleared);
}

// --- buttons -------------------------------------------------------------------------------------

std::optional<Route> BasinInput::next()
{
    const int s = st(), q = p();
    // The rows tidied and the totals always recomputed from the rows that remain.
    TidyAndTotal(m_, screen());
    showTotals();
    const float t = m_.ArrivalTime(s, q), dt = m_.DeltaT, pp = m_.PrintPitch;
    const bool hasBasin = withBasin();
    // Every refusal below leaves through this helper: it shows the message, refreshes the grid and
    // returns no route, so the screen stays open.
    auto stay = [&](const std::string& message) -> std::optional<Route> {
        refuse(message);
        ask(GridRefresh::Fill);  // the grid shows the tidied rows
        return std::nullopt;
    };
    // A facility of the storage-infiltration model whose size is entered needs its other values,
    // also those right of the grid's visible part: the cell that lacks one becomes current.
    if (guideline_ && m_.NodeClass == kFacilityClassInfilType)
        if (const auto gap = StorageModelFacilityGap(m_, s, q)) {
            const BasinGridLayout layout = GuidelineGridLayout(m_);
            // The cell moves only if the layout has a column for the missing value; the message
            // appears in either case.
            if (const int col = GuidelineColumnOf(m_, layout, gap->table); col > 0)
                cell_ = {GridRowOfBasinRow(BasinScreen::Guideline, gap->row), col};
            focus_ = "fa";
            return stay(FacilityGapText(*gap));
        }
    // The fields' own checks of Qc and of t (t only for a pond with a basin, as the pitch checks).
    if (m_.AllowableQc(s, q) < 0) return stay(kQcMessage);
    if (hasBasin)
        if (const auto r = tRefusal()) return stay(*r);
    // The pitch checks.
    if (dt < kSmallestPitch) return stay(kDtMinMessage);
    if (!IsTenthOrWhole(dt)) return stay(dt >= 1.0f ? kDtWholeMessage : kDtTenthsMessage);
    // The relations matter only with a basin and positive t and Δt; a pond without area needs just
    // valid steps for Δt and print pitch.
    const bool related = hasBasin && t > 0 && dt > 0;
    if (related && (t < dt || (t > dt && IsNotMultiple(t, dt) == 1))) return stay(kDtArrivalMessage);
    if (pp < kSmallestPitch) return stay(kPpMinMessage);
    if (!IsTenthOrWhole(pp)) return stay(pp >= 1.0f ? kPpWholeMessage : kPpTenthsMessage);
    if (related && (IsNotMultiple(t, dt) == 1 || t < dt || t < pp || dt > pp || IsNotMultiple(t, pp) == 1 ||
                    IsNotMultiple(pp, dt) == 1))
        return stay(kPpRelationMessage);

    // The target comes from nextTarget, so the route taken and the target reported elsewhere
    // cannot differ.
    return Route::next(nextTarget().screens.front());
}

RouteTarget BasinInput::nextTarget() const
{
    const int16_t type = m_.PondType(st(), p());
    // The lateral inflow screen needs both the lateral product mode and one of the two lateral
    // pond types; all other cases go to the rainfall screen.
    if (m_.ProductMode == kProductLateral && (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil))
        return kLateralInflowScreen;
    return kRainfallScreen;
}

Route BasinInput::back() const { return Route::back(kDesignTypeScreen); }

Route BasinInput::first() const
{
    // Only a pond chain job outside the lateral mode returns to the Z input screen; the others go
    // to the file dialog.
    if (m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain) return Route::first(kZInputScreen);
    return Route::first(kFileDialogScreen);
}

Route BasinInput::menu()
{
    m_.NavBackFlag = kNavBackward;  // also where the pond chain goes on to its own menu screen
    return PondChainMenuRoute(m_);
}

// Gives the same route as menu() but leaves NavBackFlag alone, so asking for the target does not
// count as navigating.
RouteTarget BasinInput::menuTarget() const { return PondChainMenuRoute(m_); }

Route BasinInput::done() const { return Route::done(); }

Route BasinInput::concentrationTool()
{
    // This mark makes the next load() take over the tool's result; load() resets it, so the result
    // is used once.
    m_.ReturnContext = kReturnFromTocTool;
    return Route::to(kTocToolScreen);
}

void BasinInput::peakCutNote()
{
    // Shown on request, whether or not the screen has been activated, unlike the tip in
    // choosePeakCut.
    if (hooks_.peakCutTip) hooks_.peakCutTip();
}

void BasinInput::basinNote() { prompt_.message(kBasinNoteMessage); }

void BasinInput::zoneStored(int16_t zone)
{
    // On the general screen the heading colours follow the zone just stored: light green for the
    // infiltration zone, window colour for the direct one. Any other value leaves them unchanged.
    if (guideline_ || (zone != kBasinZoneInfil && zone != kBasinZoneDirect)) return;
    const bool input = zone == kBasinZoneInfil;
    for (const std::string& n : GeneralInfilHeadingLabels(m_, input))
        state_.setBackColour(n, input ? kLightGreen : kWindowBackColour);
}

}  // namespace kelvo::gui
