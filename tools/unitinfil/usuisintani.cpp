// The unit design infiltration screen's rules (see usuisintani.h).
#include "tools/unitinfil/usuisintani.h"

#include <charconv>
#include <vector>
#include <utility>

#include "tools/unitinfil/tanicombination.h"
#include "tools/unitinfil/tanidisplay.h"
#include "tools/unitinfil/unitinfiltexts.h"

namespace kelvo::gui {

namespace {

// The default of the two influence coefficients Cw and Cm.
constexpr float kDefaultCoefficient = 0.9f;
// TaniSelected as the option buttons and the clear-all leave it.
constexpr int16_t kSelectedFirst = 1;
constexpr int16_t kSelectedBottomOnly = 2;
// The combination before the first of kinds 1..6 (ISUB2SET's offsets).
constexpr std::array<int, kTaniKinds> kOffsets = {0, 5, 8, 11, 14, 15};
// chooseScale() accepts an index below this, so items 0, 1 and 2 give the scales 1, 2 and 3.
constexpr int kScales = 3;

// Control array element names: "Label300_4".
std::string Element(const char* prefix, int number, int row)
{
    // clickResultCell() parses this same shape back into number and row, so a change to the format
    // has to be made in both places.
    return std::string(prefix) + std::to_string(number) + "_" + std::to_string(row);
}

// The inputs of kind 1..4 that its same-value button copies.
std::vector<TaniInput> SameValueInputs(int kind)
{
    using I = TaniInput;
    // Kinds 5 and 6 fall to the default and get an empty list, which makes
    // copyFromSidesAndBottom() return before it touches anything.
    switch (kind) {
    case kTaniTrench: return {I::W, I::D, I::H, I::R1, I::Ko, I::Cw, I::Cm, I::Porosity};
    case kTaniCylinder: return {I::W, I::D, I::H, I::R1, I::D2, I::Ko, I::Cw, I::Cm, I::Porosity};
    case kTaniRectangle: return {I::W, I::L, I::D, I::H, I::R1, I::D2, I::Ko, I::Cw, I::Cm, I::Porosity};
    case kTaniLarge: return {I::W, I::L, I::D, I::H, I::Ko, I::Cw, I::Cm, I::Porosity};
    default: return {};
    }
}

// clearInputs() walks this list, so an input left out of it would keep its value through both
// clearing buttons.
constexpr std::array<TaniInput, 10> kAllInputs = {TaniInput::W,  TaniInput::L,  TaniInput::D,  TaniInput::H,
                                                  TaniInput::R1, TaniInput::D2, TaniInput::Ko, TaniInput::Cw,
                                                  TaniInput::Cm, TaniInput::Porosity};

}  // namespace

std::string TaniPositionCell(int kind, int row) { return Element("Label", 200 + kind, row); }
// Each kind owns two consecutive numbers, the even one for Qo and the odd one for the unit
// storage: kind 3 has Label304 and Label305. clickResultCell() relies on this pairing when it
// halves the number.
std::string TaniQoCell(int kind, int row) { return Element("Label", 300 + 2 * (kind - 1), row); }
std::string TaniUnitCell(int kind, int row) { return Element("Label", 301 + 2 * (kind - 1), row); }
// Paired like the labels, body even and void odd: kind 3 has Text104 and Text105.
std::string TaniBodyBox(int kind, int row) { return Element("Text", 100 + 2 * (kind - 1), row); }
std::string TaniVoidBox(int kind, int row) { return Element("Text", 101 + 2 * (kind - 1), row); }
std::string TaniOption(int kind) { return "Option" + std::to_string(kind); }

// curKind_ and curPos_ stay 0 until load() chooses a combination; validKind() refuses 0, so an
// earlier redraw() changes nothing. The sketch callback may be empty and is tested before each
// call.
UsuiSinTani::UsuiSinTani(Model& m, Prompt& prompt, SketchDraw sketch)
    : m_(m), prompt_(prompt), sketch_(std::move(sketch)), rule_(m, {})
{
}

void UsuiSinTani::load(const std::function<void()>& readLastFile)
{
    noFocusMove_ = 0;
    m_.DataChanged = 0;
    sketchScale_ = 1;
    if (m_.CurTaniCombination < 1 || m_.CurTaniCombination > kTaniCombinations)
        m_.CurTaniCombination = 1;
    // The list index is 0-based, the stored combination 1-based. This sets curKind_ and curPos_,
    // which the later redraw and calculation depend on.
    chooseCombination(m_.CurTaniCombination - 1);
    state_.setText(kTaniScaleList, kTaniScaleItems[0]);
    // Comes before the coefficient defaults, so that zeros brought in by the file are filled too,
    // and before the final redraw, which then shows the file's values.
    if (readLastFile) readLastFile();
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p) {
            // A stored 0 counts as not entered. All positions are filled, also those a kind does
            // not list, and the fill itself does not raise DataChanged.
            if (m_.TaniCw(k, p) == 0) m_.TaniCw(k, p) = kDefaultCoefficient;
            if (m_.TaniCm(k, p) == 0) m_.TaniCm(k, p) = kDefaultCoefficient;
        }
    redraw();
    recalculate();
}

void UsuiSinTani::redraw()
{
    const int16_t c = m_.CurTaniCombination;
    if (c < 1 || c > kTaniCombinations || !validKind(curKind_)) return;
    state_.setText(kTaniComboList, kTaniComboCaptions[static_cast<std::size_t>(c - 1)]);
    for (int k = 1; k <= kTaniKinds; ++k) state_.show(kTaniInputFrames[static_cast<std::size_t>(k - 1)], k == curKind_);
    // Only the cylinder's note depends on the position: the bottom has its own text, so it is
    // written again at each redraw.
    if (curKind_ == kTaniCylinder)
        state_.setText(kTaniRangeNote, curPos_ == kTaniBottom ? kTaniCylinderBottomRangeNote : kTaniCylinderRangeNote);
    if (sketch_) sketch_(c, sketchScale_);
    // With noFocusMove_ set, a focus request already waiting in focus_ is left as it is rather
    // than cleared.
    if (noFocusMove_ == 0) focus_ = kTaniFirstFields[static_cast<std::size_t>(curKind_ - 1)];
    for (const TaniFieldText& f : Hyoji1(m_, c)) state_.setText(f.name, f.text);
    showFormula();
}

void UsuiSinTani::showKind(int kind)
{
    for (int k = 1; k <= kTaniKinds; ++k) {
        state_.show(kTaniResultFrames[static_cast<std::size_t>(k - 1)], k == kind);
        state_.setChecked(TaniOption(k), k == kind);
    }
    // chooseCombination() compares this with the kind it arrives at, to tell whether the option
    // button must follow.
    optionKind_ = static_cast<int16_t>(kind);
    // Kinds 1 to 4 keep a selection already made; for kinds 5 and 6 the value is written each
    // time.
    if (kind <= kTaniLarge) {
        if (m_.TaniSelected(kind, 1) == 0) m_.TaniSelected(kind, 1) = kSelectedFirst;
    } else {
        m_.TaniSelected(kind, 1) = kSelectedBottomOnly;
    }
}

void UsuiSinTani::chooseKind(int kind)
{
    if (!validKind(kind)) return;
    // 1-3. The kind's list, position 1, TaniSelected.
    showKind(kind);
    curKind_ = static_cast<int16_t>(kind);
    curPos_ = 1;
    // 4, 5. The highlight and the combination.
    highlight(kind, 1);
    // Needs curKind_ and curPos_ already set, and must come before redraw(), which takes
    // everything it shows from CurTaniCombination.
    m_.CurTaniCombination = NoSub2(curKind_, curPos_, m_.CurTaniCombination);
    // 6. The list set to it and the redraw, the focus left on the option button.
    noFocusMove_ = 1;
    redraw();
    noFocusMove_ = 0;
    // 7. The pavement has no additional head.
    if (kind == kTaniPavement) m_.TaniH(kTaniPavement, 1) = 0;
}

void UsuiSinTani::chooseCombination(int index)
{
    // Also catches the -1 a combo box reports when no item is current.
    if (index < 0 || index >= kTaniCombinations) return;
    m_.CurTaniCombination = static_cast<int16_t>(index + 1);
    // NoSub() writes the kind and position of the combination into its last two arguments. By
    // kOffsets, index 9 is combination 10, which is kind 3 (offset 8), position 2.
    NoSub(m_.CurTaniCombination, curKind_, curPos_);
    // Skipped while the kind stays the same, so moving between positions leaves TaniSelected
    // alone. At load optionKind_ is still 0, so the first choice always passes here.
    if (optionKind_ != curKind_) {
        showKind(curKind_);
        if (curKind_ == kTaniPavement) m_.TaniH(kTaniPavement, 1) = 0;
    }
    highlight(curKind_, curPos_);
    // noFocusMove_ is 0 here, unlike in chooseKind() and clickResult(), so a choice in the list
    // sends the focus to the kind's first field.
    redraw();
}

bool UsuiSinTani::clickResult(int row, int offset, int kind)
{
    if (kind != curKind_ || row < 1 || row > TaniPositionCount(kind) ||
        offset != kOffsets[static_cast<std::size_t>(kind - 1)])
        return false;
    // Row 3 of the cylinder's list, offset 5, gives combination 8.
    m_.CurTaniCombination = static_cast<int16_t>(row + offset);
    NoSub(m_.CurTaniCombination, curKind_, curPos_);
    // Must follow NoSub(), since curPos_ is both the index and the value stored.
    m_.TaniSelected(curKind_, curPos_) = curPos_;
    highlight(kind, row);
    noFocusMove_ = 1;
    redraw();
    noFocusMove_ = 0;
    return true;
}

bool UsuiSinTani::clickResultCell(std::string_view control)
{
    // "<prefix><number>_<row>"
    const std::size_t digits = control.find_first_of("0123456789");
    const std::size_t bar = control.find('_');
    // Refuses a name with no digits, with no bar, or with the bar before the first digit.
    if (digits == std::string_view::npos || bar == std::string_view::npos || bar < digits) return false;
    const std::string_view prefix = control.substr(0, digits);
    int number = 0, row = 0;
    // The digits must run right up to the bar. A number too large for int also gets that far but
    // leaves number at 0, which no range below accepts.
    if (std::from_chars(control.data() + digits, control.data() + bar, number).ptr != control.data() + bar) return false;
    // An empty or overflowing row passes this test with row still 0, and clickResult() then
    // refuses it as below 1.
    if (std::from_chars(control.data() + bar + 1, control.data() + control.size(), row).ptr !=
        control.data() + control.size())
        return false;
    int kind = 0;
    // The integer division in the next two branches folds each even and odd pair into one kind:
    // Text105_2 gives (105 - 100) / 2 + 1 = 3, then row 2 + offset 8 = combination 10.
    if (prefix == "Label" && number >= 201 && number <= 206)
        kind = number - 200;
    else if (prefix == "Label" && number >= 300 && number <= 311)
        kind = (number - 300) / 2 + 1;
    else if (prefix == "Text" && number >= 100 && number <= 111)
        kind = (number - 100) / 2 + 1;
    else
        return false;
    // The offset is looked up from the kind just found, so what clickResult() really decides here
    // is whether that kind is current and has the row.
    return clickResult(row, kOffsets[static_cast<std::size_t>(kind - 1)], kind);
}

void UsuiSinTani::copyFromSidesAndBottom()
{
    const std::vector<TaniInput> inputs = SameValueInputs(curKind_);
    if (inputs.empty()) return;
    // At position 1 each cell is copied onto itself, which is why the change is not marked below.
    for (TaniInput input : inputs)
        TaniInputCell(m_, input, curKind_, curPos_) = TaniInputCell(m_, input, curKind_, 1);
    if (curPos_ > 1) {
        m_.DataChanged = 1;
        rule_.edited();
    }
    // The fields are refilled directly rather than through redraw(), which would also ask for the
    // focus on the first field.
    for (const TaniFieldText& f : Hyoji1(m_, m_.CurTaniCombination)) state_.setText(f.name, f.text);
    showFormula();
    recalculate();
    focus_ = kTaniPreviewButton;
}

void UsuiSinTani::clearInputs(int kind, int position)
{
    // The list includes Cw and Cm, so their defaults have to be stored after this loop.
    for (TaniInput input : kAllInputs) TaniInputCell(m_, input, kind, position) = 0;
    // Cw and Cm come back at their default, so that Qo follows the next dimensions typed.
    m_.TaniCw(kind, position) = kDefaultCoefficient;
    m_.TaniCm(kind, position) = kDefaultCoefficient;
}

void UsuiSinTani::clearCombination()
{
    // The kind is tested first, so no question appears when there is nothing to clear.
    if (!validKind(curKind_) || !prompt_.askYesNo(kTaniClearQuestion)) return;
    clearInputs(curKind_, curPos_);
    recalculate();
    noFocusMove_ = 1;
    redraw();
    noFocusMove_ = 0;
    m_.DataChanged = 1;
    rule_.edited();
}

void UsuiSinTani::clearAll()
{
    if (!prompt_.askYesNo(kTaniClearAllQuestion)) return;
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p) {
            clearInputs(k, p);
            m_.TaniSelected(k, p) = kSelectedFirst;
        }
    // Runs once after all cells are cleared, and before redraw().
    recalculate();
    noFocusMove_ = 1;
    redraw();
    noFocusMove_ = 0;
    m_.DataChanged = 1;
    rule_.edited();
}

void UsuiSinTani::chooseScale(int index)
{
    if (index < 0 || index >= kScales) return;
    // The scale affects the drawing alone: nothing is recalculated and DataChanged stays as it
    // was.
    sketchScale_ = static_cast<float>(index + 1);
    state_.setText(kTaniScaleList, kTaniScaleItems[static_cast<std::size_t>(index)]);
    redraw();
}

void UsuiSinTani::inputLeft(double before, double after)
{
    // Runs even when the value is unchanged; just the marking below depends on a difference.
    recalculate();
    if (before != after) {
        m_.DataChanged = 1;
        rule_.edited();
    }
}

ToolLeave UsuiSinTani::leave()
{
    // The calculation has no refusal: with no input it finds no result, and the report shows none.
    return rule_.leave([this] {
        recalculate();
        return true;
    });
}

// Clears the model's flag alone; rule_ is not told, so results waiting for a recalculation still
// wait.
void UsuiSinTani::dataSettled() { m_.DataChanged = 0; }

void UsuiSinTani::recalculate()
{
    lists_ = teikeisan(m_);
    // A refusal is shown but does not stop the refill: the cells below still take what lists_
    // holds.
    if (lists_.refusal) {
        prompt_.refuse(*lists_.refusal);
    }
    // The sketch prints the stored dimensions and porosity: it follows every store.
    if (sketch_ && validKind(curKind_)) sketch_(m_.CurTaniCombination, sketchScale_);
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= TaniPositionCount(k); ++p) {
            const TaniListCell& cell = lists_.at(k, p);
            state_.setText(TaniQoCell(k, p), cell.qo);
            state_.setText(TaniBodyBox(k, p), cell.body);
            state_.setText(TaniVoidBox(k, p), cell.voids);
            state_.setText(TaniUnitCell(k, p), cell.unit);
        }
    showFormula();
}

int UsuiSinTani::highlightedPosition(int kind) const
{
    return validKind(kind) ? highlighted_[static_cast<std::size_t>(kind - 1)] : 0;
}

// Empties focus_ as it returns it, so a second call gives nothing until another operation asks for
// the focus.
std::optional<std::string> UsuiSinTani::takeFocus() { return std::exchange(focus_, std::nullopt); }

void UsuiSinTani::highlight(int kind, int position)
{
    // Each kind remembers its own row; highlighting in one list leaves the marks of the others in
    // place.
    if (validKind(kind)) highlighted_[static_cast<std::size_t>(kind - 1)] = position;
}

// T4() reads the model at the moment of the call, so it has to run after the inputs and the
// combination are stored.
void UsuiSinTani::showFormula() { state_.setText(kTaniFormulaBox, T4(m_, m_.CurTaniCombination)); }

}  // namespace kelvo::gui
