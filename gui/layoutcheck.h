// The layout check of a screen: controls that overlap one another and captions that do not fit
// their controls with the fonts the screen is drawn with. A test renders a screen in each of its
// states and expects the check to find nothing.
//
// The check walks the visible controls of a top-level widget. Containers (the window itself, its
// central widget, group boxes, plain frames and plain widgets) are entered; any other widget (a
// combo box, a grid, a line edit, a custom control) is a control whose inner parts are its own.
//
// Faults, each one readable line naming the controls by their objectName (a control without a
// name by its class and its parent's name):
//   - overlap: two visible sibling controls of one parent whose rectangles overlap, or a control
//     over the title of the group box that holds it. Controls that share only a border line (an
//     overlap one pixel wide or high) do not overlap.
//   - outside: a visible control that reaches beyond its parent, which cuts it off.
//   - caption cut: a visible control whose text does not fit it by the font metrics:
//       labels (plain text, every line; the label's contents rectangle, its height too),
//       push buttons (the style's contents rectangle), option buttons and check boxes (the area
//       beside the indicator), group-box titles (within the box), line edits (the text within the
//       edit area), combo boxes (every entry within the edit field).
//   - column cut: a table view whose last column is partly hidden behind its edge or its vertical
//     scroll bar (a table wider by whole columns scrolls on purpose).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace kelvo::gui {

// One fault of the check.
struct LayoutFault {
    enum class Kind {
        Overlap,        // `control` and `other` overlap
        OverTitle,      // `control` lies over the title of the group box `other`
        Outside,        // `control` reaches beyond `other`, its parent
        CaptionWidth,   // the caption `text` is wider than `control` leaves it
        CaptionHeight,  // the caption `text` is taller than `control` leaves it
        TextCut,        // the text or combo-box entry `text` does not fit the field `control`
        ColumnCut,      // a table of `control` hides part of its last column
    };
    Kind kind;
    QString control;  // names as in the fault's line
    QString other;
    QString text;
    QString line;  // the fault as one readable line
};

// Every fault of `top` and its visible controls, in the order the controls were found.
std::vector<LayoutFault> FindLayoutFaults(const QWidget& top);

// The faults as readable lines; empty when the layout is clean.
QStringList CheckLayout(const QWidget& top);

}  // namespace kelvo::gui
