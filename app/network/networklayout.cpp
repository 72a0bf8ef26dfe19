// The pond network's rules: slot placement, views, colours, clicks, confirmation and the moving of
// pond data past deleted ponds.
#include "app/network/networklayout.h"

#include <algorithm>
#include <cmath>

#include "core/files/paths.h"
#include "core/format/formatr.h"
#include "core/model/entrymark.h"
#include "core/model/modelalloc.h"
#include "core/model/networkshape.h"
#include "core/vb/vbmath.h"
#include "app/network/pitchbox.h"

namespace kelvo::gui {

namespace {

constexpr int kSlots = kMaxPondsPerStage;   // diagram slots per stage row
constexpr int kStages = kMaxStages;         // stage rows of the layout tables
constexpr int kMarkStages = 9;              // stages whose deletion marks the re-layout clears
constexpr int kStagesCalculated = 10;       // stage-count entries with calculated hydrographs
constexpr int kStagesByHand = 2;            // ... with hydrographs given by hand
constexpr int kNashingResults = 2;          // Nashing: the result and printing controls

int WholeStageCount(const Model& m) { return std::clamp(static_cast<int>(RoundHalfEven(m.StageCount)), 0, kStages); }

// One function writes and recognises the box entries: CountFromText compares against this same
// text, so a change of mask changes both sides together.
std::string CountText(int n) { return FormatR(n, kCountMask); }

}  // namespace

// ---- model routines --------------------------------------------------------------------------

void SetBack(Model& m)
{
    for (int st = 1; st <= kStages; ++st)
        for (int s = 1; s <= kSlots; ++s) {
            m.SlotUsed(st, s) = 0;
            m.PondSlot(st, s) = 0;
            m.SlotPond(st, s) = 0;
        }
    // The flag and both directions of the slot numbering are written together, so that slot 5
    // leads to pond 1 and pond 1 leads back to slot 5 without a confirmation in between.
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    m.PondsPerStage(1) = 1;
    m.PondSlot(1, 1) = kCentreSlot;
    m.SlotPond(1, kCentreSlot) = 1;
    m.SlotUsed(1, kCentreSlot) = kFlagOn;
    m.AutoCalcActive = 0;
}

void PlaceMissingCentrePonds(Model& m)
{
    const int stages = WholeStageCount(m);
    for (int st = 1; st <= stages; ++st) {
        bool any = false;
        // Only the flag SlotUsed decides whether a stage counts as empty; a stage with one used
        // slot keeps its slots, numbers and count untouched.
        for (int s = 1; s <= kSlots && !any; ++s) any = m.SlotUsed(st, s) == kFlagOn;
        if (any) continue;
        m.SlotUsed(st, kCentreSlot) = kFlagOn;
        m.PondSlot(st, 1) = kCentreSlot;
        m.SlotPond(st, kCentreSlot) = 1;
        m.PondsPerStage(st) = 1;
    }
}

void ConfirmLayoutTables(Model& m)
{
    // The data must move before the loop below renumbers the ponds. DataSort finds the deleted
    // ponds through the old PondsPerStage and PondSlot, and the loop overwrites both.
    if (m.RelayoutMode == kFlagOn) DataSort(m);
    m.ProjectSaved = 0;
    // Both limits start at slot 5 and only widen, so the range includes the centre even when no
    // slot is used. Used slots 4, 5 and 6 give 4..6; slot 7 alone gives 5..7.
    m.UsedSlotMin = kCentreSlot;
    m.UsedSlotMax = kCentreSlot;
    for (int st = 1; st <= kStages; ++st) {
        int16_t k = 0;
        for (int s = 1; s <= kSlots; ++s) {
            // k grows only on used slots, so the pond numbers have no gaps. With slots 3, 5 and 7
            // used, SlotPond gives 1, 2 and 3 there, PondSlot(st, 1..3) becomes 3, 5, 7 and the
            // count becomes 3.
            if (m.SlotUsed(st, s) != kFlagOn) continue;
            m.UsedSlotMin = static_cast<int16_t>(std::min<int>(m.UsedSlotMin, s));
            m.UsedSlotMax = static_cast<int16_t>(std::max<int>(m.UsedSlotMax, s));
            ++k;
            m.SlotPond(st, s) = k;
            m.PondSlot(st, k) = static_cast<int16_t>(s);
        }
        m.PondsPerStage(st) = k;
    }
    const int stages = WholeStageCount(m);
    // Unlike the renumbering, which covers all ten rows, the maximum looks at stages
    // 1..StageCount, with stage 1 as the starting value even when the count is 0.
    m.MaxPondsPerStage = m.PondsPerStage(1);
    for (int st = 2; st <= stages; ++st) m.MaxPondsPerStage = std::max(m.MaxPondsPerStage, m.PondsPerStage(st));
    for (int st = 1; st <= stages; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            // Only an unset class gets the default, so a class already chosen survives each
            // confirmation; CombinedUse on the next line is overwritten every time.
            if (m.PondFacilityClass(st, p) == kCodeUnset) m.PondFacilityClass(st, p) = kFacilityClassStorage;
            m.CombinedUse(st, p) = LayoutCombinedUse(m);
        }
}

void DataSort(Model& m)
{
    // The stage count and pond counts are clamped before use, since they index the slot and pond
    // tables.
    const int stages = WholeStageCount(m);
    for (int st = 1; st <= stages; ++st) {
        const int n = std::clamp<int>(m.PondsPerStage(st), 0, kMaxPondsPerStage);
        int d = 0;
        // Ponds are taken in rising order, so the target j - d was itself dropped or already moved
        // and no data is overwritten before its turn. With four ponds of which 1 and 3 are marked,
        // pond 2 moves to 1 (d = 1) and pond 4 to 2 (d = 2).
        for (int j = 1; j <= n; ++j) {
            const int slot = m.PondSlot(st, j);
            // The marks are kept by diagram slot while the data is kept by pond number, hence the
            // way through PondSlot. A slot number outside 1..10 counts as not marked.
            if (slot >= 1 && slot <= kSlots && m.RemovedPondMarks(st, slot) == kFlagOn)
                ++d;
            else if (d > 0)
                MovePondData(m, st, j, j - d);
        }
    }
}

int CountFromText(const std::string& text, int limit)
{
    // The match is exact, padding included, so the text must be an entry as CountText writes it.
    // An entry above the limit, such as \"10\" with limit 2, gives 0 just like foreign text.
    for (int i = 1; i <= limit; ++i)
        if (CountText(i) == text) return i;
    return 0;
}

// ---- the controller --------------------------------------------------------------------------

NetworkLayoutController::NetworkLayoutController(Model& m, MainWindowPort& main, NetworkWindow& window)
    : m_(m), main_(main), window_(window)
{
    for (int r = 1; r <= kStages; ++r)
        for (int s = 1; s <= kSlots; ++s) {
            // Table indices start at 1 and array indices at 0, hence the - 1. Slot 3 of row 2
            // lands at left 600 + 2 * 240 = 1080 and top 240 + 480 = 720. Slot 5 lands at 1560,
            // the position Settei gives back to it later.
            PondLabel& l = state_.labels[r - 1][s - 1];
            l.caption = std::to_string(s);
            l.left = kSlotLeft0 + kSlotPitch * (s - 1);
            l.top = kRowTop0 + kRowPitch * (r - 1);
        }
    // Design colours of the slot-5 labels.
    state_.labels[0][kCentreSlot - 1].colour = kPondColour;
    state_.labels[1][kCentreSlot - 1].colour = kReceivingPondColour;
    for (int r = 3; r <= kDiagramRows; ++r) state_.labels[r - 1][kCentreSlot - 1].colour = kFinalPondDesignColour;
    // Row 10 has a single real label, so its grid position and caption from the loop are replaced
    // here; the other nine elements of that row stay out of reach through label().
    PondLabel& last = state_.labels[kFinalRow - 1][kCentreSlot - 1];
    last.caption = kFinalPondCaption;
    last.colour = kFinalPondDesignColour;
    last.left = kFinalLabelLeft;
    last.top = kLabel10Top;
    last.width = kFinalLabelWidth;
    last.height = kLabel10Height;
    updateCountBoxesEnabled();
}

void NetworkLayoutController::changed()
{
    // The callback is optional: until setChangedCallback has run, the state changes without notice
    // to anybody.
    if (changed_) changed_();
}

// Turns a stage and slot into the label's state, or null where the diagram has no label: outside
// 1..10, or in row 10 at any slot but 5. Callers rely on the null, for instance when the selection
// is 0, 0. The pointer leads into state_, so writing through it changes what the widget shows.
PondLabel* NetworkLayoutController::label(int stage, int slot)
{
    if (stage < 1 || stage > kStages || slot < 1 || slot > kSlots) return nullptr;
    if (stage == kFinalRow && slot != kCentreSlot) return nullptr;
    return &state_.labels[stage - 1][slot - 1];
}

std::string NetworkLayoutController::fileLabel() const
{
    return window_.projectFileLabel();
}

std::string NetworkLayoutController::frame16Suffix() const
{
    if (m_.ProductMode == kProductLateral) return {};
    return m_.AutoHydroCalc == kHydroCalculated ? kHydroAutoSuffix : kHydroManualSuffix;
}

void NetworkLayoutController::layoutStage(int stage, int count)
{
    // The count is stored first; the tables are enlarged, if they need it, before the slots are
    // laid out for it.
    m_.PondsPerStage(stage) = static_cast<int16_t>(count);
    // A new layout that outgrows the per-pond tables: they are sized for it (no pond has data
    // yet), so that a calculation before the confirmation finds every pond drawn.
    if (m_.RelayoutMode != kFlagOn && count > m_.MaxPondsPerStage) ModelAllocReset(m_);
    LayoutStageSlots(m_, stage, count);
    Bancolor(stage, stage);
    // The selection names a slot that the new layout may no longer use, so it is dropped.
    m_.SelStage = 0;
    m_.SelPond = 0;
    MarkProjectUnsaved(m_);  // the layout is kept by the project file only
    // The focus is asked for only while the confirm button is shown; the widget takes the request
    // back through clearFocusRequest.
    if (state_.confirmVisible) state_.focusConfirmRequested = true;
}

void NetworkLayoutController::updateCountBoxesEnabled()
{
    // The search stops at the first mark. A mark locks the boxes only together with RelayoutMode,
    // so marks still standing after a confirmation, which ends that mode, do no harm. The lock
    // matters because a choice of count would overwrite PondsPerStage, which DataSort needs as it
    // was before the deletion.
    bool marked = false;
    for (int st = 1; st <= kStages && !marked; ++st)
        for (int s = 1; s <= kSlots && !marked; ++s) marked = m_.RemovedPondMarks(st, s) == kFlagOn;
    state_.combo1Enabled = !(m_.RelayoutMode == kFlagOn && marked);
}

// ---- the pond-count and stage-count boxes

void NetworkLayoutController::pondCountChosen(int index, const std::string& text)
{
    if (index < 0 || index >= kDiagramRows) return;
    const int stage = index + 1;
    // The old count is read before anything can change it, since a refused choice must put it back
    // into the box.
    const int old = m_.PondsPerStage(stage);
    const int n = CountFromText(text, kMaxPondsPerStage);
    updateCountBoxesEnabled();
    // During the deletion edit a stage can only shrink: with 4 ponds a choice of 5 is refused, and
    // 3 is accepted as long as no pond is marked. Outside that edit every valid count passes.
    if (n == 0 || !state_.combo1Enabled || (m_.RelayoutMode == kFlagOn && n > old)) {
        state_.combo1Text[index] = CountText(old);
    } else {
        state_.combo1Text[index] = CountText(n);
        layoutStage(stage, n);
    }
    changed();
}

void NetworkLayoutController::stageCountChosen(const std::string& text)
{
    // The old count is kept from before the cap. With hand-given hydrographs and StageCount 4,
    // choosing 2 is therefore still seen as a change and handled, although the cap has just set
    // StageCount to 2.
    const float old = m_.StageCount;
    const int limit = m_.AutoHydroCalc == kHydroCalculated ? kStagesCalculated : kStagesByHand;
    if (m_.AutoHydroCalc != kHydroCalculated && m_.StageCount > kStagesByHand) m_.StageCount = kStagesByHand;
    const int n = CountFromText(text, limit);
    // Stopping on an unchanged count matters, because applyStageCount clears the file path and
    // flood name of every pond.
    if (n == 0 || static_cast<float>(n) == old) {
        // Not an entry of the list, or no change: the box shows the count again.
        state_.combo2Text = CountText(WholeStageCount(m_));
        changed();
        return;
    }
    m_.StageCount = static_cast<float>(n);
    state_.combo2Text = CountText(n);
    applyStageCount(old, n);
    changed();
}

// Prepares SlotUsed alone; pond numbers and counts follow at the next IKEKAKUTEI. From 3 stages to
// 5, rows 3..10 are emptied and slot 5 is set in rows 1..5. Rows 1 and 2 keep their ponds, while
// row 3, the former last stage, starts again with one.
void NetworkLayoutController::setStageSlots(float oldCount, int newCount)
{
    // Rows from the smaller count on are emptied; slot 5 holds the first pond of every stage.
    const int low = oldCount <= 0 ? newCount
                                  : std::clamp(static_cast<int>(RoundHalfEven(std::min<float>(oldCount, static_cast<float>(newCount)))), 1, kStages);
    for (int st = low; st <= kStages; ++st)
        for (int s = 1; s <= kSlots; ++s) m_.SlotUsed(st, s) = 0;
    // This runs over all rows, not just the emptied ones, so slot 5 is also switched off in every
    // row past the new count.
    for (int st = 1; st <= kStages; ++st) m_.SlotUsed(st, kCentreSlot) = st <= newCount ? 1 : 0;
}

// Carries out a chosen stage count: slots first, because Settei colours the diagram from them and
// IKEKAKUTEI numbers the ponds from them. After that the per-pond data is dropped, as the old pond
// numbers no longer stand for the same ponds.
void NetworkLayoutController::applyStageCount(float oldCount, int newCount)
{
    setStageSlots(oldCount, newCount);
    MarkProjectUnsaved(m_);  // the layout is kept by the project file only
    Settei();
    // Must be read before IKEKAKUTEI, which recomputes MaxPondsPerStage; the comparison below
    // tells whether the table size has changed.
    const int16_t oldMax = m_.MaxPondsPerStage;
    IKEKAKUTEI();
    // Every pond loses its data file (and so its bold mark) and its flood name.
    for (auto& row : state_.labels)
        for (PondLabel& l : row) l.bold = false;
    for (int st = 1; st <= kStages; ++st)
        for (int p = 1; p <= kMaxPondsPerStage; ++p) {
            m_.PondFilePath(st, p).clear();
            m_.HydroFloodName(st, p).clear();
        }
    if (m_.MaxPondsPerStage != oldMax || static_cast<float>(newCount) != oldCount) {
        for (int st = 1; st <= kStages; ++st) {
            m_.StageCombinedFlag(st) = 0;
            for (int p = 1; p <= kMaxPondsPerStage; ++p) {
                m_.PeakInflowStep(st, p) = 0;
                m_.PondLinkTime(st, p) = 0;
                m_.CombinedUse(st, p) = kCodeUnset;
            }
        }
        ModelAlloc(m_);
    }
    window_.clearPreview();
    // The preview was just cleared, and it is drawn again only when a current pond is set; 0 in
    // either value means none.
    if (m_.CurStage != 0 && m_.CurPond != 0) main_.printerPrintm(kViewChosenKind);
}

// Does nothing for calculated hydrographs, and nothing when the count is already within the limit,
// so a repeated call does not empty the slots again. The old count goes to setStageSlots so that
// stage 1 keeps its ponds when, for example, 4 becomes 2.
void NetworkLayoutController::capStageCount(bool nonPositiveToo)
{
    if (m_.AutoHydroCalc == kHydroCalculated) return;
    const float old = m_.StageCount;
    if (!(old > kStagesByHand || (nonPositiveToo && old <= 0))) return;
    m_.StageCount = kStagesByHand;
    setStageSlots(old, kStagesByHand);
    Settei();
}

void NetworkLayoutController::refillStageCountBox()
{
    capStageCount(false);
    fillStageCountBox(m_.AutoHydroCalc == kHydroCalculated ? kStagesCalculated : kStagesByHand);
}

void NetworkLayoutController::fillStageCountBox(int limit)
{
    // The list is rebuilt from nothing at each call, so changing the limit from 10 to 2 leaves no
    // entries behind. The phase must be set before the call, because it decides whether the box is
    // filled.
    state_.combo2Items.clear();
    state_.combo2Text.clear();
    if (m_.NetworkPhase != kNetworkPhaseConfirmed) {
        for (int i = 1; i <= limit; ++i) state_.combo2Items.push_back(CountText(i));
        state_.combo2Text = CountText(WholeStageCount(m_));
    }
    changed();
}

void NetworkLayoutController::LayOutForProductMode()
{
    // In the first mode the stage-count box and the click-mode button, which share their place,
    // and the grey swatch of the empty slots show as the view has them (a light activation does
    // not draw the view again).
    const bool firstMode = m_.ProductMode != kProductLateral;
    // The two controls share one place, so their conditions exclude each other: the box needs an
    // unconfirmed layout, the button a confirmed one. During a deletion edit neither shows.
    const bool confirmed = m_.NetworkPhase == kNetworkPhaseConfirmed;
    state_.combo2Visible = firstMode && !confirmed && m_.RelayoutMode != kFlagOn;
    state_.clickModeVisible = firstMode && confirmed;
    state_.label26Visible = firstMode;
    state_.label14Visible = state_.label15Visible = state_.label19Visible = state_.label20Visible = firstMode;
    state_.label18Visible = state_.label22Visible = firstMode && !confirmed;
    state_.frame16Height = firstMode ? kFrame16Height : kFrame16SecondModeHeight;
    state_.frame14Height = firstMode ? kFrame14Height : kFrame14SecondModeHeight;
    state_.frame14Top = firstMode ? kFrame14Top : kFrame14SecondModeTop;
    changed();
}

void NetworkLayoutController::ShowConfirmHint()
{
    state_.label26Caption = kConfirmThenClickHint;
    changed();
}

void NetworkLayoutController::setFrame14Caption(const std::string& caption)
{
    state_.frame14Caption = caption;
    changed();
}

void NetworkLayoutController::ShowInputSteps(bool show)
{
    const bool firstMode = m_.ProductMode != kProductLateral;
    state_.label27Visible = show && firstMode;
    state_.label28Visible = show && !firstMode;
    changed();
}

void NetworkLayoutController::clickModeToggled()
{
    if (m_.ProductMode == kProductLateral) return;
    // Any mode other than the menu mode switches to the menu mode, so an unset value also ends up
    // in one of the two known modes.
    if (m_.PondClickMode == kPondClickOpensMenu) {
        state_.clickModeCaption = kClickModeSelectCaption;
        m_.PondClickMode = kPondClickSelects;
    } else {
        state_.clickModeCaption = kClickModeInputCaption;
        m_.PondClickMode = kPondClickOpensMenu;
    }
    changed();
}

// ---- views

void NetworkLayoutController::legendForViews()
{
    // These texts and tips replace the ones set at load, and nothing here brings the load-time
    // ones back. The visibility of Labels 18 and 22 is left to the caller, since it differs
    // between the two views.
    state_.label14Visible = true;
    state_.label19Visible = true;
    state_.label20Caption = kLegendNoInflowCaption;
    state_.label22Caption = kLegendUnselectedCaption;
    state_.label15Tip = kLegendNoInflowCaption;
    state_.label20Tip = kLegendNoInflowCaption;
    state_.label18Tip = kLegendUnselectedCaption;
    state_.label22Tip = kLegendUnselectedCaption;
}

void NetworkLayoutController::ShowLayoutEditing()
{
    // The phase comes first: Bancolor returns without colouring while it is unset.
    m_.NetworkPhase = kNetworkPhaseEditing;
    Bancolor(1, WholeStageCount(m_));
    state_.confirmColour = kConfirmButtonColour;
    state_.frame14Caption = (m_.RelayoutMode == kFlagOn ? kFrame14DeletePrefix : kFrame14EditPrefix) + fileLabel();
    state_.label12Visible = true;
    if (m_.ProductMode != kProductLateral) {
        state_.combo2Visible = m_.RelayoutMode != kFlagOn;
        state_.clickModeVisible = false;
        legendForViews();
        // the grey swatch of the empty slots is what the editing view shows
        state_.label18Visible = true;
        state_.label22Visible = true;
    }
    // In this view every slot of the ordinary rows is shown, also the empty ones, so that the user
    // can click them to add a pond.
    IKEBHYOJI(kNetworkPhaseEditing);
    updateCountBoxesEnabled();
    changed();
}

// Draws the diagram for StageCount. With 3 stages, rows 1 and 2 show all ten slots and their
// lines, row 3 shows only slot 5 in the wide final shape, and the count boxes of stages 1 and 2
// are visible. Callers adjust SlotUsed first, since the closing Bancolor reads it.
void NetworkLayoutController::Settei()
{
    const float c = m_.StageCount;
    // Slot 5 of each ordinary row gets its normal shape and caption back, because an earlier,
    // different stage count may have left one of them as the wide final pond.
    for (int r = 1; r <= kDiagramRows; ++r) {
        PondLabel& l = state_.labels[r - 1][kCentreSlot - 1];
        l.height = kPondLabelSize;
        l.width = kPondLabelSize;
        l.left = kCentreLabelLeft;
        l.caption = std::to_string(kCentreSlot);
    }
    // Labels and lines change only for a whole count within 1..10; for any other value they keep
    // their visibility and just the count boxes and colours follow.
    const bool whole = c >= 1 && c <= kStages && std::floor(c) == c;
    const int ci = whole ? static_cast<int>(c) : 0;
    if (whole) {
        for (int s = 1; s <= kSlots; ++s) {
            for (int r = 1; r <= kDiagramRows; ++r) {
                state_.labels[r - 1][s - 1].visible = r <= ci - 1;
                state_.lines[r - 1][s - 1] = r <= ci - 1;
            }
        }
        // With ten stages the last one is the separate label of row 10, which already has its
        // final shape from the constructor. For fewer stages slot 5 of the last row is reshaped
        // below, after the loop above has hidden that row.
        state_.labels[kFinalRow - 1][kCentreSlot - 1].visible = ci == kStages;
        if (ci <= kDiagramRows) {
            PondLabel& fin = state_.labels[ci - 1][kCentreSlot - 1];
            fin.visible = true;
            fin.height = kFinalLabelHeight;
            fin.width = kFinalLabelWidth;
            fin.left = kFinalLabelLeft;
            fin.caption = ci == 1 && m_.ProductMode == kProductLateral ? kSecondModeInputCaption : kFinalPondCaption;
        }
    }
    for (int k = 1; k <= kDiagramRows; ++k) {
        state_.combo1Visible[k - 1] = k <= c - 1;
        const int n = m_.PondsPerStage(k);
        state_.combo1Text[k - 1] = n > 0 ? CountText(n) : std::string();
    }
    // The last stage is left out, so the final pond's label keeps its colour here; callers that
    // want it coloured pass the full stage count to Bancolor themselves.
    Bancolor(1, static_cast<int>(std::floor(c)) - 1);
    changed();
}

// Gives rows firstStage..lastStage their base colours from SlotUsed. The range is cut to rows
// 1..9, so row 10 is never touched and an empty range does nothing. An unused slot 5 keeps the
// colour it has. A selected pond loses its highlight here, so Bancolor2 has to run afterwards.
void NetworkLayoutController::Bancolor(int firstStage, int lastStage)
{
    if (m_.NetworkPhase == kCodeUnset) return;
    for (int r = std::max(firstStage, 1); r <= std::min(lastStage, kDiagramRows); ++r)
        for (int s = 1; s <= kSlots; ++s) {
            PondLabel& l = state_.labels[r - 1][s - 1];
            if (m_.SlotUsed(r, s) == kFlagOn)
                l.colour = s == kCentreSlot && r >= 2 ? kReceivingPondColour : kPondColour;
            else if (s != kCentreSlot)
                l.colour = kEmptySlotColour;
        }
}

// Moves the highlight: with modori 0 the selected pond is coloured and the one before gets its
// base colour back; with any other value only the restoring is done. SelPond holds a diagram slot
// here, not a pond number.
void NetworkLayoutController::Bancolor2(int modori)
{
    if (modori == 0)
        if (PondLabel* l = label(m_.SelStage, m_.SelPond)) l->colour = kSelectedPondColour;
    const uint32_t restore =
        m_.PrevSelStage > 1 && m_.PrevSelSlot == kCentreSlot ? kReceivingPondColour : kPondColour;
    // When the same pond is selected again, restoring the previous one would wipe out the
    // highlight just set.
    if (modori == 0 && m_.SelStage == m_.PrevSelStage && m_.SelPond == m_.PrevSelSlot) return;
    if (PondLabel* l = label(m_.PrevSelStage, m_.PrevSelSlot)) l->colour = restore;
}

void NetworkLayoutController::highlightSelection()
{
    Bancolor2(0);
    m_.PrevSelStage = m_.SelStage;
    m_.PrevSelSlot = m_.SelPond;
}

// Shows the ordinary rows, those before the last stage, for the given view. The confirmed view
// hides empty slots and their lines as well as the count boxes; the editing view shows them all.
// The tool tip of a shown slot is the file name of its pond's data.
void NetworkLayoutController::IKEBHYOJI(int view)
{
    const int c = WholeStageCount(m_);
    for (int r = 1; r <= std::min(c - 1, kDiagramRows); ++r)
        for (int s = 1; s <= kSlots; ++s) {
            PondLabel& l = state_.labels[r - 1][s - 1];
            const bool shown = view != kNetworkPhaseConfirmed || m_.SlotUsed(r, s) == kFlagOn;
            l.visible = shown;
            state_.lines[r - 1][s - 1] = shown;
            if (!shown) continue;
            // A slot that has not been numbered gives 0 here, which must not be used as an index
            // into PondFilePath.
            const int p = m_.SlotPond(r, s);
            l.tooltip = p >= 1 && p <= kMaxPondsPerStage ? SplitPath(m_.PondFilePath(r, p)).file : std::string();
        }
    // The last stage lies outside the loop above. Its label stands for pond 1 of that stage, so
    // the path is read directly.
    if (view == kNetworkPhaseConfirmed && c >= 1)
        if (PondLabel* fin = label(c, kCentreSlot)) fin->tooltip = SplitPath(m_.PondFilePath(c, 1)).file;
    if (c != 0)
        for (int k = 1; k <= kDiagramRows; ++k) {
            state_.combo1Visible[k - 1] = view != kNetworkPhaseConfirmed && k <= c - 1;
            if (view != kNetworkPhaseConfirmed) state_.combo1Text[k - 1] = CountText(m_.PondsPerStage(k));
        }
    // Comes last, over the base colours: the confirmed view sets the highlight, the editing view
    // takes it away.
    Bancolor2(view == kNetworkPhaseConfirmed ? 0 : 1);
}

// Switches the controls around the diagram to one of the two views and ignores any other form. For
// editing it also sets NetworkPhase, through ShowLayoutEditing; for the confirmed view it does
// not, and confirmClick sets the phase itself.
void NetworkLayoutController::ISESEN(int form)
{
    if (m_.AutoHydroCalc == kCodeUnset) return;
    if (form != kNetworkPhaseEditing && form != kNetworkPhaseConfirmed) return;
    const bool firstMode = m_.ProductMode != kProductLateral;
    if (form == kNetworkPhaseEditing) {
        ShowLayoutEditing();
        // The stage-count box is refilled without running its handling; with hand-given
        // hydrographs a count above 2 or not above 0 becomes 2 first.
        if (m_.AutoHydroCalc != kHydroCalculated) {
            // ShowLayoutEditing has already set the editing phase, which fillStageCountBox needs
            // to list any entries. The cap goes before the fill so that the box shows the
            // corrected count.
            capStageCount(true);
            fillStageCountBox(kStagesByHand);
        } else if (m_.StageCount > 0) {
            fillStageCountBox(kStagesCalculated);
        }
        state_.confirmVisible = true;
        state_.label12Visible = true;
        state_.combo2Visible = m_.RelayoutMode != kFlagOn;
        state_.frame16Caption = kFrame16EditCaption + frame16Suffix();
        if (firstMode) state_.clickModeVisible = false;
    } else {
        state_.confirmVisible = false;
        state_.label12Visible = false;
        state_.combo2Visible = false;
        state_.frame16Caption = frame16Suffix();
        if (firstMode) state_.clickModeVisible = true;
    }
    changed();
}

// Takes a pond number and finds its label through PondSlot, so it has to run after the ponds were
// renumbered. A pond without a data file is left as it is, even with clear 1; clearDataMarks is
// the way to reset every label.
void NetworkLayoutController::Fbold(int stage, int pond, int clear)
{
    if (stage < 1 || stage > kStages || pond < 1 || pond > kMaxPondsPerStage) return;
    if (m_.PondFilePath(stage, pond).empty()) return;
    const int slot = m_.PondSlot(stage, pond);
    if (PondLabel* l = label(stage, slot)) l->bold = clear != 1;
}

void NetworkLayoutController::clearDataMarks()
{
    for (auto& row : state_.labels)
        for (PondLabel& l : row) l.bold = false;
    changed();
}

void NetworkLayoutController::IKEKAKUTEI()
{
    ConfirmLayoutTables(m_);
    // The confirmation rewrites the counts but not the marks, so the boxes stay locked until
    // RelayoutMode is ended as well.
    updateCountBoxesEnabled();
}

// ---- confirmation

void NetworkLayoutController::confirmPressed()
{
    // The click part has to come first: it moves the data of deleted ponds while RelayoutMode is
    // still on, and the release part then switches that mode off.
    confirmClick();
    confirmRelease();
}

void NetworkLayoutController::confirmClick()
{
    const bool firstMode = m_.ProductMode != kProductLateral;
    ISESEN(kNetworkPhaseConfirmed);
    state_.label27Visible = false;
    state_.label28Visible = false;
    m_.NetworkPhase = kNetworkPhaseConfirmed;
    const int c = WholeStageCount(m_);
    // The base colours go on before IKEBHYOJI, which puts the highlight of the selected pond on
    // top; the other way round the highlight would be lost.
    Bancolor(1, c);
    state_.label26Caption = kBoldLegendConfirmed;
    state_.confirmColour = kConfirmButtonColour;
    state_.frame14Caption = kFrame14SelectPrefix + fileLabel();
    state_.label12Visible = false;
    if (firstMode) {
        state_.combo2Visible = false;
        state_.clickModeVisible = true;
        legendForViews();
        state_.label18Visible = false;
        state_.label22Visible = false;
    }
    IKEBHYOJI(kNetworkPhaseConfirmed);
    // Must come before the Fbold loop, which goes by the new counts, slots and moved file paths.
    IKEKAKUTEI();
    for (int st = 1; st <= WholeStageCount(m_); ++st)
        for (int p = 1; p <= m_.PondsPerStage(st); ++p) Fbold(st, p, 0);
    changed();
    main_.nashing(kNashingResults, true);
    window_.hidePageListAndPrintAll();
}

void NetworkLayoutController::confirmRelease()
{
    // After a deletion the selection moves to the final pond and the whole network is calculated
    // again. CurStage and CurPond are filled in only when they are 0, so a current pond already
    // chosen stays.
    if (m_.RelayoutMode == kFlagOn) {
        const int c = WholeStageCount(m_);
        if (m_.CurStage == 0) m_.CurStage = static_cast<int16_t>(c);
        if (m_.CurPond == 0) m_.CurPond = 1;
        m_.SelStage = static_cast<int16_t>(c);
        m_.SelPond = kCentreSlot;
        highlightSelection();
        changed();
        main_.mainCalc(kCalcAll);
    }
    main_.printerPrintm(kViewChosenKind);
    // Reads RelayoutMode and therefore has to stand before the line that clears it: after a pond
    // deletion the tables are not allocated again here.
    if (m_.JobKind != kJobProject && m_.RelayoutMode == 0) ModelAlloc(m_);
    m_.RelayoutMode = 0;
    window_.JidoSet();
    // Once the mode is off, marks no longer count and the boxes become usable again.
    updateCountBoxesEnabled();
    changed();
}

// ---- pond clicks and the re-layout

bool NetworkLayoutController::pondClickEnabled(int stage) const
{
    // In the second mode only the label of stage 1 depends on the start screen, as only that one
    // opens it.
    if (m_.ProductMode == kProductLateral) return stage != 1 || window_.startScreenAvailable();
    if (m_.NetworkPhase == kNetworkPhaseConfirmed && m_.PondClickMode == kPondClickOpensMenu) return window_.pondMenuAvailable();
    return true;
}

// What a click does depends on mode and phase: the second product mode opens the input, the
// editing phase adds or removes a pond, and the confirmed phase selects one. In any other case
// only the closing refresh runs.
void NetworkLayoutController::labelClicked(int stage, int slot, bool fromUser)
{
    if (!label(stage, slot)) return;
    if (m_.ProductMode == kProductLateral) {
        // Second product mode: the first row's label opens the pond's input.
        if (!fromUser || stage != 1) return;
        // The current pond and the job values are set before the screen opens, since the screen is
        // modal and control returns only when it closes.
        m_.CurStage = 1;
        m_.CurPond = 1;
        m_.PrintJobKind = kPrintJobMainReport;
        m_.PrintJobSubKind = kPrintSubPondInput;
        m_.JobKind = kJobPondChain;
        if (!m_.DataFileName.empty()) m_.DataFileName = m_.PondFilePath(1, 1);
        window_.openStartScreen();
        return;
    }
    window_.hideResultFrame();
    if (m_.NetworkPhase == kNetworkPhaseEditing) {
        // Slot 5 holds the pond that every stage in use must have, so it cannot be switched by a
        // click.
        if (slot == kCentreSlot) {
            changed();
            return;
        }
        if (stage <= kDiagramRows) {
            if (m_.RelayoutMode == kFlagOn) {
                // Pond deletion: the clicked pond alone leaves; its data goes at the confirmation.
                if (m_.SlotUsed(stage, slot) == kFlagOn) {
                    // Only the flag and the mark change. PondsPerStage and PondSlot keep their old
                    // values on purpose, because DataSort needs them at the confirmation to find
                    // which pond number stood in this slot.
                    m_.SlotUsed(stage, slot) = 0;
                    m_.RemovedPondMarks(stage, slot) = kFlagOn;
                    MarkProjectUnsaved(m_);
                    int left = 0;
                    for (int s = 1; s <= kSlots; ++s) left += m_.SlotUsed(stage, s) == kFlagOn;
                    state_.combo1Text[stage - 1] = CountText(left);
                    updateCountBoxesEnabled();
                }
            } else {
                // The count decides the slots, as a choice of that count in the box does.
                m_.SlotUsed(stage, slot) = m_.SlotUsed(stage, slot) == kFlagOn ? 0 : kFlagOn;
                int used = 0;
                for (int s = 1; s <= kSlots; ++s) used += m_.SlotUsed(stage, s) == kFlagOn;
                state_.combo1Text[stage - 1] = CountText(used);
                layoutStage(stage, used);
            }
        }
        Bancolor(stage, stage);
        m_.SelStage = 0;
        m_.SelPond = 0;
    } else if (m_.NetworkPhase == kNetworkPhaseConfirmed && m_.SlotUsed(stage, slot) == kFlagOn) {
        m_.SelStage = static_cast<int16_t>(stage);
        m_.SelPond = static_cast<int16_t>(slot);
        // Bancolor2 has to see the previous selection in order to restore its colour, so
        // PrevSelStage and PrevSelSlot are updated only afterwards.
        Bancolor2(0);
        m_.PrevSelStage = static_cast<int16_t>(stage);
        m_.PrevSelSlot = static_cast<int16_t>(slot);
        changed();
        window_.selectEvaluationDiagram();
        m_.CurStage = m_.SelStage;
        // SelPond is a slot, CurPond a pond number; SlotPond translates. With slots 4, 5 and 6
        // used, a click on slot 6 gives SelPond 6 and CurPond 3.
        m_.CurPond = m_.SlotPond(m_.SelStage, m_.SelPond);
        if (fromUser && m_.PondClickMode == kPondClickOpensMenu) window_.openPondMenu();
    }
    afterLabelClick();
    changed();
}

// Brings the captions and orifice boxes in line with the current pond. It also runs after clicks
// that selected nothing, so the current pond may be 0 or no longer part of the layout; the checks
// then end it before AutoCalcMode is read.
void NetworkLayoutController::afterLabelClick()
{
    window_.Jmenuno();
    window_.Frame2Set();
    const int st = m_.CurStage;
    const int p = m_.CurPond;
    if (st < 1 || st > WholeStageCount(m_) || p < 1 || p > m_.PondsPerStage(st)) return;
    // The layout can already have more ponds than this table was allocated for, so its own bounds
    // are checked too.
    if (!m_.AutoCalcMode.inBounds({st, p})) return;
    switch (m_.AutoCalcMode(st, p)) {
    case kAutoCalcMinOrifice: window_.Disp3(); break;
    case kAutoCalcMinVolume: window_.Disp4(); break;
    case kAutoCalcGivenOrifice: window_.Disp5(); break;
    default: break;
    }
}

void NetworkLayoutController::startRelayout()
{
    // The mode is set before ISESEN, which picks the deletion caption and hides the stage-count
    // box by it. Old marks are cleared at the start, otherwise ponds of an earlier deletion would
    // be dropped again at the next confirmation.
    m_.RelayoutMode = kFlagOn;
    for (int st = 1; st <= kMarkStages; ++st)
        for (int s = 1; s <= kSlots; ++s) m_.RemovedPondMarks(st, s) = 0;
    m_.NetworkPhase = kNetworkPhaseEditing;
    ISESEN(kNetworkPhaseEditing);
    updateCountBoxesEnabled();
    changed();
}

}  // namespace kelvo::gui
