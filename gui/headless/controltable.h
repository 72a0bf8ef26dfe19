// Control tables: a screen lists its controls as a constant array of rows, one row a control of the
// old form (its old name, kind, caption, place in twips, parent frame, the layouts that show it,
// its tab order, tool tip and look); the form builds the widgets from the table (gui/form.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kelvo::gui {

// What a row builds.
enum class ControlKind {
    Label,          // MouseUpLabel: a caption that also reports clicks (clicked, mouseUp)
    WrappedText,    // WrappedText: a read-only text wrapped where Japanese text allows; scrolls when
                    // longer than its place
    NumericField,   // NumericField over the form's Prompt (its rule and binding set in code)
    NameField,      // NameField: a text limited in code-page-932 bytes (setByteLimit in code)
    CommandButton,  // QPushButton (Enter or Space on the focused button presses it)
    MouseUpButton,  // MouseUpButton: a command button that also reports the mouse release
    OptionButton,   // MouseUpRadio; the option buttons sharing a parent exclude each other
    CheckBox,       // QCheckBox
    ComboBox,       // QComboBox, a drop-down list (items set in code)
    ListBox,        // QListWidget (items set in code)
    Frame,          // QGroupBox titled with the caption; may hold other controls
    PictureBox,     // QLabel with a single border: shows a picture; may hold other controls
    ScrollPicture,  // ScrollPicture: a picture box showing a drawing at its size, scrolled when larger
    Image,          // QLabel without border showing a picture scaled to its place
    Shape,          // QFrame drawn as a rectangle
    Grid,           // FlexGrid
    ProgressBar,    // QProgressBar 0..100 without text
    Line,           // LineControl from (left, top) to (left + width, top + height); either may be 0
    Custom,         // made by the factory the screen hands to the form's build
};

// The layouts of a form are numbered 0..31; a control names the layouts that show it as a bit set.
using LayoutMask = std::uint32_t;
inline constexpr LayoutMask kAllLayouts = 0xFFFFFFFFu;
// The set of the given layouts: Layouts(0, 2).
template <class... L>
constexpr LayoutMask Layouts(L... layout)
{
    return ((LayoutMask{1} << layout) | ... | LayoutMask{0});
}

// A place in twips (1440 per inch, 15 per pixel), relative to the parent's client area.
struct TwipsPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A control array laid out at regular steps: `count` controls named name + "_" + index for
// index first..first + count - 1, each `stepLeft`, `stepTop` twips from the one before. The
// elements may carry captions and tool tips of their own, element k the k-th of the list (counted
// from the first element); an empty list leaves the row's.
struct Repeat {
    int first = 0;
    int count = 0;  // 0: a single control, named as the row says
    int stepLeft = 0;
    int stepTop = 0;
    std::span<const std::string> captions = {};
    std::span<const std::string> toolTips = {};
};

// The edge of its parent a control keeps its distance to when the parent is resized: the left
// edge (the place's left counts from it), or the right edge (the place's left counts back from
// it: the control's left side stands `left` twips before the parent's right edge).
enum class Anchor { Left, Right };

inline constexpr int kNoTab = -1;

// The parent of a control that stands beside the form rather than on it: on the widget that
// holds the form's surface (a frame of a part that takes the part's place on its window), or on
// the surface itself while the form stands alone.
inline constexpr const char kBesideForm[] = "<beside>";

// The look the old form gave a control by its properties. Every field left at its default keeps
// what the control's kind gives (a label: text at the left and top, no border, one line, the
// form's font and colours).
enum class Align : std::uint8_t { Default, Left, Centre, Right };  // the text across its place
enum class VAlign : std::uint8_t { Default, Top, Middle };         // the text down its place
enum class Border : std::uint8_t {
    Default,
    None,    // no border
    Single,  // a single line (the old fixed single border)
    Panel,   // a raised panel
};
enum class Face : std::uint8_t { Inherit, Gothic, Mincho };  // "ＭＳ ゴシック", "ＭＳ 明朝"
inline constexpr std::uint32_t kNoColour = 0xFFFFFFFFu;      // the colour the control would have

struct ControlStyle {
    Align align = Align::Default;
    VAlign valign = VAlign::Default;
    Border border = Border::Default;
    bool wrap = false;  // a caption too long for one line goes on at the next
    Face face = Face::Inherit;
    double points = 0;  // the font's size in points; 0: the inherited size
    bool bold = false;
    // Colours as 0xRRGGBB; a palette entry is PaletteRgb(n) (gui/headless/palette.h).
    std::uint32_t fore = kNoColour;  // the text
    std::uint32_t back = kNoColour;  // the background, filled
    bool opaque = false;             // the background filled also without a colour of its own
};

struct ControlRow {
    const char* name;                 // old control name = objectName ("Text2", "Label24_3")
    ControlKind kind;
    const char* caption = "";         // UTF-8, byte-exact; the text of a field
    TwipsPlace place = {};
    const char* parent = "";          // the frame (any control built before) holding it; "": the form;
                                      // kBesideForm: the widget holding the form
    LayoutMask layouts = kAllLayouts;  // the layouts that show it
    int tab = kNoTab;                 // tab order (ascending); kNoTab: after those, in table order
    const char* toolTip = "";
    Repeat repeat = {};
    Anchor anchor = Anchor::Left;
    ControlStyle style = {};
};

// `row` with the look `style`: Styled({"Label3", ControlKind::Label, ...}, {.wrap = true}).
constexpr ControlRow Styled(ControlRow row, const ControlStyle& style)
{
    row.style = style;
    return row;
}

}  // namespace kelvo::gui
