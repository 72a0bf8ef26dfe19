// Control tables: a screen lists its controls as a constant array of rows, one row a control of the
// old form (its old name, kind, caption, place in twips, parent frame, the layouts that show it,
// its tab order and tool tip); the form builds the widgets from the table (gui/form.h).
#pragma once

#include <cstdint>

namespace kelvo::gui {

// What a row builds.
enum class ControlKind {
    Label,          // MouseUpLabel: a caption that also reports clicks (clicked, mouseUp)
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
// index first..first + count - 1, each `stepLeft`, `stepTop` twips from the one before.
struct Repeat {
    int first = 0;
    int count = 0;  // 0: a single control, named as the row says
    int stepLeft = 0;
    int stepTop = 0;
};

inline constexpr int kNoTab = -1;

struct ControlRow {
    const char* name;                 // old control name = objectName ("Text2", "Label24_3")
    ControlKind kind;
    const char* caption = "";         // UTF-8, byte-exact; the text of a field
    TwipsPlace place = {};
    const char* parent = "";          // the frame (any control built before) holding it; "": the form
    LayoutMask layouts = kAllLayouts;  // the layouts that show it
    int tab = kNoTab;                 // tab order (ascending); kNoTab: after those, in table order
    const char* toolTip = "";
    Repeat repeat = {};
};

}  // namespace kelvo::gui
