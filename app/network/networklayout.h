// The pond network of the main window without widgets: the stage rows and pond slots, the per-stage
// pond-count boxes and the stage-count box, the layout-editing and confirmed views with their
// colours, tool tips and bold marks, the pond clicks, the confirmation "池確定" that renumbers the
// ponds, the pond-deletion re-layout that moves every pond's data past the deleted ponds, and the
// reset to one stage with one pond.
//
// The controller works on the Model (layout tables in projectvalues.h, the window's state in
// mainwindowvalues.h) and keeps the look of the frame's controls in a plain state (DiagramState)
// that the widget NetworkPanel shows; stages st 1..10, diagram slots s 1..10 (left to right),
// pond numbers p 1..10. Positions are in twips, relative to the frame that holds the control.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/pondentries.h"
#include "app/results/mainwindowport.h"

namespace kelvo::gui {

// ---- texts ----------------------------------------------------------------------------------
inline const std::string kFinalPondCaption = "最終池";
inline const std::string kSecondModeInputCaption = "入　力";
inline const std::string kFrame16Caption = "池の設定と選択";
inline const std::string kFrame16EditCaption = "池の設定と池の選択";
inline const std::string kHydroAutoSuffix = " Hydro自動";
inline const std::string kHydroManualSuffix = " Hydro手動";
inline const std::string kFrame14EditPrefix = "池の設定 ";
inline const std::string kFrame14DeletePrefix = "池の削除 ";
inline const std::string kFrame14SelectPrefix = "池の選択 ";
inline const std::string kConfirmCaption = "池確定";
inline const std::string kClickModeSelectCaption = "池の選択";
inline const std::string kClickModeInputCaption = "池の選択ﾃﾞｰﾀ入力";
inline const std::string kStageCountLabel = "池の段数";
inline const std::string kStageCountTip = "下流の１池に流入する池の集まりを一段とする(最終池も１段)";
inline const std::string kLegendInflowCaption = "上池から流入あり池";    // Label19
inline const std::string kLegendNoInflowCaption = "上池から流入ない池";  // Label20
inline const std::string kLegendUnselectedCaption = "未選択の池";        // Label22
inline const std::string kLegendInflowTip = "上段池から流入のある池";      // Label14
inline const std::string kLegendNoInflowTip = "上段池から流入のない池";    // Label15 at load
inline const std::string kBoldLegendDesign = "太字･ﾗｲﾝ有＝入力済";         // Label26 at load
inline const std::string kBoldLegendConfirmed = "太字：　　ﾃﾞｰﾀ入力済";  // Label26 once confirmed
inline const std::string kConfirmThenClickHint = "池確定後､入力池をｸﾘｯｸ";  // Label26 after the window's load
// Tool tips of the pond-count boxes of stages 1..9.
inline const std::array<std::string, 9> kPondCountTips = {
    "１段目の池数", "２段目の池数", "３段目の池数", "４段目の池数", "５段目の池数",
    "６段目の池数", "７段目の池数", "８段目の池数", "９段目の池数"};
// Mask of the entries of the pond-count and stage-count boxes (" 1" .. "10").
inline constexpr const char* kCountMask = "#0";

// ---- colours (0xRRGGBB) ----------------------------------------------------------------------
inline constexpr uint32_t kDefaultBackground = 0xFFFFFFFFu;  // the label's default background
inline constexpr uint32_t kReceivingPondColour = 0x52C7C1;   // occupied slot 5 of stage 2 or later
inline constexpr uint32_t kPondColour = 0x00FFFF;            // any other occupied slot
inline constexpr uint32_t kEmptySlotColour = 0xC0C0C0;       // empty slot other than 5
inline constexpr uint32_t kSelectedPondColour = 0xFF00FF;    // the selected pond
inline constexpr uint32_t kFinalPondDesignColour = 0x00C0C0;  // slot 5 of rows 3..9 and Label10 at load
inline constexpr uint32_t kConfirmButtonColour = 0xFFA0C8;   // "池確定" once a view was shown
inline constexpr uint32_t kLegendInflowColour = 0x00C0C0;    // Label14
inline constexpr uint32_t kLegendNoInflowColour = 0x80FFFF;  // Label15
inline constexpr uint32_t kLegendUnselectedColour = 0xC0C0C0;  // Label18

// ---- geometry (twips) ------------------------------------------------------------------------
inline constexpr int kDiagramRows = 9;        // ordinary rows with a label per slot (Label1..Label9)
inline constexpr int kFinalRow = 10;          // Label10: only its slot-5 label exists
inline constexpr int kCentreSlot = 5;
inline constexpr int kSlotLeft0 = 600, kSlotPitch = 240;   // Left = 600 + 240 (s - 1)
inline constexpr int kRowTop0 = 240, kRowPitch = 480;      // Top = 240 + 480 (r - 1)
inline constexpr int kPondLabelSize = 255;
inline constexpr int kCentreLabelLeft = 1560;
inline constexpr int kFinalLabelLeft = 1250, kFinalLabelWidth = 855, kFinalLabelHeight = 320;
inline constexpr int kLabel10Top = 4560, kLabel10Height = 300;
// Heights of the frames Frame16 and Frame14 in the first product mode and in the second, which has
// no diagram but the single pond's label. In the first mode the stage-count row and the pitch row
// stand above Frame14, the hint Label26 below its tenth row, the legend and "池確定" below it; in
// the second mode the pitch row alone stands above it.
inline constexpr int kFrame16Height = 7350, kFrame16SecondModeHeight = 1600;
inline constexpr int kFrame14Height = 5250, kFrame14SecondModeHeight = 800;
inline constexpr int kFrame14Top = 1110, kFrame14SecondModeTop = 750;

// One pond label: element s-1 of the array of its row.
struct PondLabel {
    bool visible = false;
    uint32_t colour = kDefaultBackground;
    std::string tooltip;
    bool bold = false;  // bold and underlined: the pond has a data file
    std::string caption;
    int left = 0, top = 0, width = kPondLabelSize, height = kPondLabelSize;
};

// What the frame's controls show.
struct DiagramState {
    // labels[r-1][s-1], rows 1..10; row 10 has only slot 5 (Label10 element 4)
    std::array<std::array<PondLabel, 10>, 10> labels;
    // connector line of pond (r, s) to slot 5 of row r + 1, rows 1..9
    std::array<std::array<bool, 10>, 9> lines{};
    // pond-count boxes Combo1(0..8) of stages 1..9
    std::array<bool, 9> combo1Visible{};
    std::array<std::string, 9> combo1Text;
    bool combo1Enabled = true;
    // stage-count box Combo2 with its label Label12
    bool combo2Visible = false;
    std::vector<std::string> combo2Items;
    std::string combo2Text;
    bool label12Visible = false;
    bool confirmVisible = true;                // Command27 "池確定"
    uint32_t confirmColour = kDefaultBackground;
    bool clickModeVisible = false;             // Command1
    std::string clickModeCaption = kClickModeInputCaption;
    std::string frame14Caption;
    std::string frame16Caption = kFrame16Caption;
    std::string label26Caption = kBoldLegendDesign;
    bool label26Visible = true;
    bool label27Visible = true, label28Visible = true;
    bool label14Visible = true, label15Visible = true, label18Visible = true;
    bool label19Visible = true, label20Visible = true, label22Visible = true;
    std::string label20Caption = kLegendNoInflowCaption, label22Caption = kLegendUnselectedCaption;
    std::string label15Tip = kLegendNoInflowTip, label20Tip, label18Tip = kLegendUnselectedCaption,
                label22Tip;
    // heights of Frame16 and Frame14 (twips), by product mode
    int frame16Height = kFrame16Height;
    int frame14Height = kFrame14Height;
    int frame14Top = kFrame14Top;
    // set when "池確定" should take the focus (the widget gives it and clears the request)
    bool focusConfirmRequested = false;
};

// Procedures of the main window that the other parts of the window own, besides MainWindowPort
// (MainCalc of the whole network, Printerprintm(Printer2, 1), Nashing): the main window
// implements them.
class NetworkWindow {
public:
    // Clear the preview control Printer2.
    virtual void clearPreview() = 0;
    // Hide the page list "表示ページ" (Frame17) and the button "全印刷" (Ok).
    virtual void hidePageListAndPrintAll() = 0;
    // Hide the result frame "計算結果" (Frame5).
    virtual void hideResultFrame() = 0;
    // When the result kind "流出抑制効 果 図" (Option23) is not selected: select it, run its Click
    // and redraw the preview (Printerprintm); otherwise nothing.
    virtual void selectEvaluationDiagram() = 0;
    // Show the per-pond menu ZikeInKei modally for the current pond and, when it has closed, run
    // the main window's catching-up work (its activation) by an explicit call.
    virtual void openPondMenu() = 0;
    // Second product mode: show the start screen of the pond's input modally, then the catching-up.
    virtual void openStartScreen() = 0;
    // Whether the per-pond menu and the start screen exist yet: when they do not, the pond clicks of
    // the input mode and the single pond's label "入　力" are disabled (pondClickEnabled).
    virtual bool pondMenuAvailable() const = 0;
    virtual bool startScreenAvailable() const = 0;
    // Jmenuno: caption the automatic-calculation and result frames for the current pond.
    virtual void Jmenuno() = 0;
    // Frame2Set, only while the automatic-calculation frame is visible (the window checks).
    virtual void Frame2Set() = 0;
    // DISP3, DISP4, DISP5: the orifice boxes of automatic modes 2, 3 and 4.
    virtual void Disp3() = 0;
    virtual void Disp4() = 0;
    virtual void Disp5() = 0;
    // JidoSet: every pond's automatic calculation back to mode 1, options (1, 0, 0, 0), not scaled.
    virtual void JidoSet() = 0;
    // ProjectFileLabel (MenuFnameS): the data-file label shown after the frame caption's prefix.
    virtual std::string projectFileLabel() const = 0;

protected:
    ~NetworkWindow() = default;
};

// ---- model routines without a screen ---------------------------------------------------------

// SETBACK: the layout tables SlotUsed, PondSlot and SlotPond emptied (10 x 10), then one stage with
// one pond in slot 5 (StageCount 1, MaxPondsPerStage 1, PondsPerStage(1) 1); AutoCalcActive 0.
// The counts of stages 2..10 stay.
void SetBack(Model& m);

// A stage of 1..StageCount without any used slot gets its first pond in slot 5 (SlotUsed,
// PondSlot, SlotPond, PondsPerStage 1), as a choice of the stage count gives it: a network reset
// to the start-up stage count can be confirmed as it is drawn.
void PlaceMissingCentrePonds(Model& m);

// IKEKAKUTEI without the screen: DATASORT first while RelayoutMode is 1; ProjectSaved 0; the used
// slots of every stage numbered from the left (SlotPond, PondSlot, PondsPerStage; entries of empty
// slots and pond numbers above the count stay); UsedSlotMin/Max over all stages (5 when only slot 5
// is used); MaxPondsPerStage the largest count of stages 1..StageCount; for every pond of stages
// 1..StageCount a facility class 0 becomes 2 and CombinedUse becomes 1 (several stages) or 2.
void ConfirmLayoutTables(Model& m);

// DATASORT: for every stage 1..StageCount, pond j = 1..PondsPerStage whose slot PondSlot(st, j) is
// marked in RemovedPondMarks is dropped, and every later pond's whole data moves down over it (MovePondData)
// (to j - d, d the ponds dropped so far in the stage). The places beyond the new count keep their
// old contents. Reads PondsPerStage and PondSlot as they stood before the deletion edit.
void DataSort(Model& m);

// The index 1..10 of `text` among FormatR(i, "#0") for i = 1..limit, or 0 when it is none.
int CountFromText(const std::string& text, int limit);

// ---- the controller --------------------------------------------------------------------------

class NetworkLayoutController {
public:
    // `main` and `window`: what the other parts of the main window do for the network. Both must
    // outlive the controller.
    NetworkLayoutController(Model& m, MainWindowPort& main, NetworkWindow& window);

    const DiagramState& state() const { return state_; }
    // Called after every action that changed the state (the widget shows it again).
    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }
    // The widget took the focus request.
    void clearFocusRequest() { state_.focusConfirmRequested = false; }

    // ---- the user's actions
    // Combo1(index) Click: the count `text` (" 1".."10") was picked for stage index + 1 (index 0..8).
    // Refused (the box shows the stage's count again) for a text that is no count, for a larger
    // count during the pond-deletion edit, and while ponds are marked for deletion.
    void pondCountChosen(int index, const std::string& text);
    // Combo2 Click by the user: the stage count `text` was chosen. Acts only when it differs from
    // StageCount; a text that is no entry of the list is refused (the box shows StageCount again).
    void stageCountChosen(const std::string& text);
    // Command1 Click: switches PondClickMode between 1 and 2 (first product mode only).
    void clickModeToggled();
    // "池確定" pressed by mouse or keyboard: its click part and then its release part.
    void confirmPressed();
    // The two parts on their own, for the commands that run only the first (open, activation).
    void confirmClick();
    void confirmRelease();
    // Whether a user's click on a pond label of `stage` does anything the user can
    // see: false when the click would only open a screen that is not there (its hook unset) — the
    // per-pond menu of a click in the input mode (PondClickMode 1) of the confirmed layout, or the
    // second mode's start screen. The widget disables such a label.
    bool pondClickEnabled(int stage) const;
    // LabelClick(stage, slot, fromUser): a click on the pond label of `stage` (1..10) and `slot`
    // (1..10); fromUser false when the window re-selects its selection (no per-pond menu then).
    void labelClicked(int stage, int slot, bool fromUser);
    // mnuKeisanSet: starts the pond-deletion edit of the confirmed layout.
    void startRelayout();

    // ---- the window's procedures that the other parts call
    void ShowLayoutEditing();
    void Settei();
    void Bancolor(int firstStage, int lastStage);
    void Bancolor2(int modori);
    // Bancolor2(0), then the selected pond (SelStage, SelPond) remembered as the one highlighted
    // (PrevSelStage, PrevSelSlot), whose colour the next highlight gives back.
    void highlightSelection();
    void IKEBHYOJI(int view);
    void ISESEN(int form);
    void IKEKAKUTEI();
    void Fbold(int stage, int pond, int clear);
    // Every pond label back to normal weight: after a reset or a clearing no pond has its data.
    void clearDataMarks();
    // The activation's refill of the stage-count box: with hand-given hydrographs a StageCount
    // above 2 first becomes 2 (see capStageCount); then " 1".."10", or " 1" and " 2" with
    // hand-given hydrographs, showing StageCount; empty in the confirmed view. A refill never runs
    // the stage-count handling: no pond loses its file and nothing is re-allocated.
    void refillStageCountBox();
    // The activation's controls of the product mode: in the first mode the legend shown, the
    // stage-count box (unless ponds are being deleted) or, for a confirmed layout, the click-mode
    // button in its place, Frame16 7350 and Frame14 5250 twips high, Frame14 at 1110; in the second
    // mode the box, the button and the legend hidden, Frame16 1600 and Frame14 800 twips high, at 750.
    void LayOutForProductMode();
    // The window's load: Label26 reads the hint "池確定後､入力池をｸﾘｯｸ".
    void ShowConfirmHint();
    // Decides the pond-count boxes' enabled state (disabled while ponds are marked for deletion).
    void updateCountBoxesEnabled();
    // The caption of the network frame Frame14, set by the project commands (after a save).
    void setFrame14Caption(const std::string& caption);
    // The input-steps note of the product mode (Label27 in the first, Label28 in the second)
    // shown, or both hidden.
    void ShowInputSteps(bool show);

private:
    void layoutStage(int stage, int count);
    void legendForViews();
    std::string fileLabel() const;
    std::string frame16Suffix() const;
    PondLabel* label(int stage, int slot);
    void afterLabelClick();
    void changed();
    void applyStageCount(float oldCount, int newCount);
    // The stage rows' slots for a stage count changed from oldCount to newCount: the rows from the
    // smaller count (the new one when the old was not above 0) to 10 emptied, then slot 5 used
    // exactly in stages 1..newCount.
    void setStageSlots(float oldCount, int newCount);
    // With hand-given hydrographs a StageCount above 2 (or, with nonPositiveToo, not above 0)
    // becomes 2 and the diagram is laid out again for it (slots and Settei). The ponds keep their
    // data files and the tables their contents; the confirmation renumbers the ponds later.
    void capStageCount(bool nonPositiveToo);
    // The stage-count box's entries " 1".."limit" showing StageCount, or empty in the confirmed view.
    void fillStageCountBox(int limit);

    Model& m_;
    MainWindowPort& main_;
    NetworkWindow& window_;
    DiagramState state_;
    std::function<void()> changed_;
};

}  // namespace kelvo::gui
