// What the unit design infiltration screen shows of the current combination: the input fields of
// the six frames (their table, caption, mask, typing limit and note), their texts (Hyoji1) and the
// formula box (T4).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model/fieldrange.h"
#include "core/model/toolrecords.h"

namespace kelvo {

// The input tables a field edits.
enum class TaniInput { W, L, D, H, R1, D2, Ko, Cw, Cm, Porosity };

// The element (kind, position) of an input table.
float& TaniInputCell(UsuiTaniTool& t, TaniInput input, int kind, int position);
float TaniInputCell(const UsuiTaniTool& t, TaniInput input, int kind, int position);

// The rule texts of the refusals.
inline const std::string kTaniAboveZero = "0より大きい数値を入力のこと";
inline const std::string kTaniZeroOrAbove = "0か0より大きい数値を入力のこと";
inline const std::string kTaniZeroOrAboveAlt = "0又は0より大きい数値を入力のこと";
inline const std::string kTaniConductivityMessage = "土壌の飽和透水係数(m/hr)＞0の範囲の数値を入力のこと";
// Above a field's range, in a file: its first line, then the words of the box that refuses a value
// too wide for it ("この欄には 99.999 以下の数値を入力してください").
inline const std::string kTaniWidthHead = "この欄には ";
inline const std::string kTaniWidthTail = " 以下の数値を入力してください";
inline const std::string kTaniConductivityItem = "土壌の飽和透水係数(m/hr)は";

// What a field accepts: above 0, 0 or above (said in one of two wordings), or the soil's
// conductivity above 0 (said by its own message).
enum class TaniAccept { AboveZero, ZeroOrAbove, ZeroOrAboveAlt, Conductivity };

// How a warning ends after its range text: "の範囲とされていますがよろしいですか",
// "の範囲ですがよろしいですか" or "とされていますがよろしいですか".
enum class TaniWarningTail { Guideline, Range, Plain };

// The guideline warning of a field: asked when an accepted value lies outside the recommended
// range (`recommended` false; the tables hold the other inputs of the same cell).
struct TaniWarning {
    bool (*recommended)(float value, const UsuiTaniTool& t, int kind, int position) = nullptr;
    const char* range = "";
    TaniWarningTail tail = TaniWarningTail::Guideline;
};

// One input field of a frame.
struct TaniField {
    const char* name;     // the control's old name ("Text21")
    const char* caption;  // its caption
    TaniInput input;      // the table it shows and stores at (current kind, current position)
    const char* mask;     // the display mask
    int maxLength;        // characters the user may type; the program's own texts are never cut
    const char* note;     // the note right of the field ("" for none)
    TaniAccept accept;    // how its refusal words what it accepts
    NumericRange accepted;  // the values it takes, typed or read from a file
    const char* item;     // the refusal's first line ("幅W(m)は"; none for the conductivity)
    TaniWarning warning{};
};

// The refusal of `value` by field `f` below its range (none when not below): the field's rule text
// below its first line. Typed, a value above the range is refused by the box, too wide for it.
std::optional<std::string> TaniBelowRange(const TaniField& f, double value);
// The refusal of `value` read from a file (none when the field takes it): below its range as
// TaniBelowRange, above it the field's first line and the box's words of its widest value; each
// followed by the range (RefusalNamingRange), which the words name only one bound of.
std::optional<std::string> TaniRefusal(const TaniField& f, double value);

// The fields of kind 1..6's frame in table order (also the order Hyoji1 fills them, the tab order
// and the order Enter walks them in); empty for any other kind. The pond's two areas take 10 characters, as areas of 400 m² and
// more need.
const std::vector<TaniField>& TaniFrameFields(int kind);

// The input frames Frame10, Frame11, Frame12, Frame16, Frame9, Frame19 and the result lists
// Frame20..Frame25 of kinds 1..6, and the first field of each frame.
inline const std::array<std::string, 6> kTaniInputFrames = {"Frame10", "Frame11", "Frame12", "Frame16", "Frame9", "Frame19"};
inline const std::array<std::string, 6> kTaniResultFrames = {"Frame20", "Frame21", "Frame22", "Frame23", "Frame24", "Frame25"};
inline const std::array<std::string, 6> kTaniFirstFields = {"Text21", "Text38", "Text25", "Text52", "Text37", "Text28"};

struct TaniFieldText {
    std::string name;
    std::string text;
};

// Hyoji1's field texts of combination 1..16 (none for another number): each value of (kind,
// position) as its single's decimal text formatted with the field's mask (FormatR) and
// right-aligned within the field's maximum length; a text wider than the field stays whole.
std::vector<TaniFieldText> Hyoji1(const UsuiTaniTool& t, int combination);

// T4, the formula box of combination 1..16: empty where Qo is not above 0; otherwise the Kf text,
// the α and β texts where not empty and the Qo text, one line each (CR LF between), every "@ "
// taken out (RemoveMarker), then the first three "^^" each turned into "^" (of the text after each
// keeping at most 600 characters).
std::string T4(const UsuiTaniTool& t, int combination);

}  // namespace kelvo
