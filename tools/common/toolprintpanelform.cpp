// The form side of the tools' print panel (see the header).
#include "tools/common/toolprintpanelform.h"

#include <QComboBox>

#include "gui/fieldbinding.h"
#include "gui/focuskeys.h"
#include "gui/form.h"
#include "gui/optiongroup.h"

namespace kelvo::gui {

// Links a built print panel with its ToolPrintPanel controller in both directions. Wiring
// registers handlers that pass clicks, keys and focus changes to the panel's methods, and the
// panel answers with the name of the control that takes the focus next. Refreshing runs the other
// way: it reads the lists and positions from the panel, which it can't change, into the combo
// boxes. The handlers hold the form and the panel by reference, so both must live as long as the
// handlers can run.
void WireToolPrintPanel(FormCore& form, ToolPrintPanel& panel)
{
    const ToolPrintPanelNames& n = panel.names();
    auto focus = [&form](const std::string& name) {
        // An empty name means that the focus stays where it is.
        if (!name.empty()) form.control<QWidget>(name).setFocus(Qt::OtherFocusReason);
    };
    struct Choice {
        const std::string& yes;
        const std::string& no;
        void (ToolPrintPanel::*choose)(int);
    };
    const Choice choices[] = {
        {n.resultOn, n.resultOff, &ToolPrintPanel::chooseResultPrint},
        {n.pageOn, n.pageOff, &ToolPrintPanel::choosePageNumbers},
        {n.portrait, n.landscape, &ToolPrintPanel::chooseOrientation},
        {n.previewOn, n.previewOff, &ToolPrintPanel::choosePreview},
    };
    std::vector<Choice> all(std::begin(choices), std::end(choices));
    // A panel without a colour choice leaves this name empty and gets no such option group.
    if (!n.colourOn.empty()) all.push_back({n.colourOn, n.colourOff, &ToolPrintPanel::chooseColour});
    for (const Choice& c : all) {
        OptionGroup& group = form.optionGroup({{c.yes, 1}, {c.no, 2}});
        form.onChoice(group, [&panel, choose = c.choose](int v) { (panel.*choose)(v); });
        // The names are copied into the handler because `all` and its entries end with this call.
        // Value 2, for example, passes the name of the "no" option to the panel.
        form.onMouseUp(group, [&panel, focus, yes = c.yes, no = c.no](int v) {
            focus(panel.focusAfterClick(v == 1 ? yes : no));
        });
    }

    form.bindFields(panel.fields());

    form.onChosen(n.printerList, [&panel](int i) { panel.choosePrinter(i); });
    form.onChosen(n.fontList, [&panel](int i) { panel.chooseFont(i); });
    auto enterMoves = [&form, focus](const std::string& from, const std::string& to) {
        form.onKeyDown(from, [focus, to](int key, int) {
            if (key != VbKey::Enter) return false;
            focus(to);
            return true;
        });
    };
    enterMoves(n.printerList, n.fontList);
    // The target is asked for at each Enter, not fixed while wiring, so it follows the panel's
    // state at that moment.
    form.onKeyDown(n.fontList, [&panel, focus](int key, int) {
        if (key != VbKey::Enter) return false;
        focus(panel.fontEnterTarget());
        return true;
    });
    // A focus moved by another handler (a mouse release on an option) still counts.
    form.onFocusAlso(n.printerList, [&panel] { panel.printerListFocused(); });
    form.onFocusAlso(n.fontList, [&panel] { panel.fontListFocused(); });
}

void RefreshToolPrintPanel(FormCore& form, const ToolPrintPanel& panel)
{
    const ToolPrintPanelNames& n = panel.names();
    auto fill = [](QComboBox& box, const std::vector<std::string>& entries, int position) {
        // Lists are compared by length, not by text: once filled, a refresh with the same number
        // of entries only moves the selection.
        if (box.count() != static_cast<int>(entries.size())) {
            box.clear();
            for (const std::string& e : entries) box.addItem(QString::fromStdString(e));
        }
        // This comes after the fill, since clearing a combo box also drops its current index.
        box.setCurrentIndex(position);
    };
    fill(form.control<QComboBox>(n.printerList), panel.printers(), panel.printerPosition());
    fill(form.control<QComboBox>(n.fontList), panel.fonts(), panel.fontPosition());
}

}  // namespace kelvo::gui
