// The unit design infiltration screen (UsuiSinTani) without widgets: the choice of the current
// combination (option buttons, the combination list Combo2, the result lists), the highlight of the
// position cells, the same-value buttons, the two clearing buttons, the sketch scale, the
// recalculation after every change of the inputs and the flag DataChanged.
//
// The results (Qo, the storages) follow the tools' one rule (tools/common/toolresult.h): every
// stored change of an input recalculates them at once and marks them; a way out after a change
// calculates again first, and a visit, a preview or a cancelled print leave them as they were.
//
// The form drives it: each event calls one operation, then applies state() (frames and lists shown,
// option set, field and cell texts, the formula box Text4) and moves the focus to takeFocus().
// The sketch itself is drawn by the form's own routine, called back on every redraw.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo::gui {

// The highlight colour of the current position cell, RGB(128, 255, 128) as 0xRRGGBB; the other
// position cells have the button face.
inline constexpr unsigned kTaniHighlightRgb = 0x80FF80;

// Control names the controller speaks of.
inline constexpr const char* kTaniComboList = "Combo2";
inline constexpr const char* kTaniScaleList = "Combo4";
inline constexpr const char* kTaniFormulaBox = "Text4";
inline constexpr const char* kTaniRangeNote = "Label10";  // the note beside the basin's diameter
inline constexpr const char* kTaniPreviewButton = "Command21";

// The cell names of the result lists, element `row` of their control arrays: the position cell
// (Label201..206), the Qo cell (Label300, 302, ... 310), the body-storage box (Text100, 102, ...
// 110), the void-storage box (Text101, ... 111) and the unit-storage cell (Label301, ... 311).
std::string TaniPositionCell(int kind, int row);
std::string TaniQoCell(int kind, int row);
std::string TaniBodyBox(int kind, int row);
std::string TaniVoidBox(int kind, int row);
std::string TaniUnitCell(int kind, int row);
// The option button Option1..6 of kind 1..6.
std::string TaniOption(int kind);

class UsuiSinTani {
public:
    // Draws the sketch of `combination` at `scale` (1, 2 or 3).
    using SketchDraw = std::function<void(int16_t combination, float scale)>;

    // `m` and `prompt` must outlive the controller. The current combination is the model's
    // CurTaniCombination, so that the next opening starts where this one was left.
    UsuiSinTani(Model& m, Prompt& prompt, SketchDraw sketch = {});

    // The load: NoFocusMove, DataChanged 0, scale 1; the combination list set to the remembered
    // combination (1 the first time) as a choice in the list; `readLastFile` (the last data file,
    // when the screen has one); Cw and Cm 0.9 wherever they are 0; the redraw; the calculation.
    void load(const std::function<void()>& readLastFile = {});

    // A. The redraw of the current combination: the list's caption, the current kind's input
    // frame alone, the sketch, the focus on the frame's first field unless NoFocusMove, the
    // fields' texts (Hyoji1) and the formula box (T4). Never recalculates.
    void redraw();
    // C. The option button of kind 1..6: position 1 of that kind; TaniSelected(kind, 1) 1 where
    // it is 0 (kinds 1 to 4) or 2 (kinds 5, 6); the pavement's TaniH 0. The focus stays.
    void chooseKind(int kind);
    // D. The item `index` (0-based) of the combination list; an index outside the list changes
    // nothing. A new kind is set as in C, but the chosen position stays.
    void chooseCombination(int index);
    // E. ISUB2SET: the result-list click on `row` of the list of `kind` with its `offset` (0, 5,
    // 8, 11, 14, 15 for kinds 1..6): combination row + offset, TaniSelected := position, the row
    // highlighted, the focus stays. False (nothing changes) for a row the list of the current kind
    // does not have.
    bool clickResult(int row, int offset, int kind);
    // The same by the clicked control's name ("Label300_4", or a result box that got the focus).
    bool clickResultCell(std::string_view control);
    // F. The same-value button of kinds 1 to 4: every input the frame shows copied from position 1
    // to the current position, the fields refilled, the calculation; DataChanged 1 when the current
    // position is not 1. The focus goes to the preview button.
    void copyFromSidesAndBottom();
    // G. "数値消去": after a Yes, the current combination's inputs 0 but Cw and Cm back at 0.9, the
    // calculation, the redraw (the focus stays), DataChanged 1.
    void clearCombination();
    // H. "全数値消去": after a Yes, every input of all 30 cells 0 (Cw and Cm 0.9), TaniSelected 1,
    // the calculation, the redraw, DataChanged 1. The combination, scale and file stay.
    void clearAll();
    // I. The scale list: item `index` (0-based) gives scale index + 1, then the redraw.
    void chooseScale(int index);

    // An input field left with an accepted value (before: its value when it got the focus): the
    // calculation; DataChanged 1 when the value changed.
    void inputLeft(double before, double after);
    // A file was opened or saved, or "保存なし": DataChanged 0.
    void dataSettled();
    // A file's tables were read: new inputs of the results.
    void inputsRead() { rule_.edited(); }
    // A way out ("ﾒﾆｭｰ", "ﾌﾟﾚﾋﾞｭｰ"): after a change since the results, calculated again first.
    ToolLeave leave();
    // The calculation, the refill of the result lists and the formula box, and the sketch drawn
    // again from the stored values.
    void recalculate();

    int16_t combination() const { return m_.CurTaniCombination; }
    int16_t kind() const { return curKind_; }
    int16_t position() const { return curPos_; }
    float sketchScale() const { return sketchScale_; }
    bool noFocusMove() const { return noFocusMove_ != 0; }
    // The highlighted position of kind 1..6's list (0: none yet).
    int highlightedPosition(int kind) const;
    // What the last calculation put into the result lists (the void box's tooltip is its text).
    const TaniLists& lists() const { return lists_; }
    const ScreenState& state() const { return state_; }
    // The control the screen moves the focus to after the last operation, once.
    std::optional<std::string> takeFocus();

private:
    void showKind(int kind);        // C 1, 3, 7 for `kind`
    void highlight(int kind, int position);
    void showFormula();
    void clearInputs(int kind, int position);
    bool validKind(int kind) const { return kind >= kTaniTrench && kind <= kTaniPavement; }

    Model& m_;
    Prompt& prompt_;
    SketchDraw sketch_;
    ScreenState state_;
    TaniLists lists_;
    int16_t curKind_ = 0;
    int16_t curPos_ = 0;
    int16_t optionKind_ = 0;  // the option button that is set (0 none)
    float sketchScale_ = 1;
    int16_t noFocusMove_ = 0;
    std::array<int, kTaniKinds> highlighted_{};
    std::optional<std::string> focus_;
    ToolResultRule rule_;
};

}  // namespace kelvo::gui
