// The basin screens' rules (see modelinput.h).
#include "app/modelinput.h"

#include <utility>

namespace kelvo::gui {

// Keeps the basin screen's pending requests and choices in the controller and names the screens it
// leads to. Focus and grid refresh are held until the window takes them, and taking one clears it.
// The hooks arrive by value and are moved into hooks_, so later code must use the member, not the
// parameter.
BasinInput::BasinInput(Model& m, Prompt& prompt, bool guideline, BasinInputHooks hooks)
    : m_(m), prompt_(prompt), guideline_(guideline), hooks_(std::move(hooks))
{
}

void BasinInput::load() {}
void BasinInput::activate() { activated_ = true; }
void BasinInput::unload() {}
std::string BasinInput::takeFocus() { return std::exchange(focus_, std::string()); }
// Returns the pending refresh and resets it to None, so that one request does not redraw the grid
// twice.
GridRefresh BasinInput::takeGridRefresh() { return std::exchange(refresh_, GridRefresh::None); }
// The choice is stored as given, with no range check, and stays out of the model.
void BasinInput::chooseDtChange(int choice) { dtChange_ = choice; }
void BasinInput::chooseInfilModel(int) {}
void BasinInput::choosePeakCut(int) {}
void BasinInput::chooseTableKind(int) {}
void BasinInput::optionMouseUp(int) {}
NumericRule BasinInput::fieldRule(std::string_view) const { return NumericRule(); }
double BasinInput::fieldValue(std::string_view) const { return 0; }
void BasinInput::storeField(std::string_view, double) {}
void BasinInput::fieldFocused(std::string_view) {}
std::string BasinInput::fieldEntered(std::string_view) { return {}; }
void BasinInput::fieldLeft(std::string_view) {}
void BasinInput::gridRow(int) {}
void BasinInput::cellStored(int) {}
void BasinInput::gridLeft() {}
void BasinInput::cellsChanged() {}
void BasinInput::addRow() {}
void BasinInput::deleteRow() {}
void BasinInput::clearRows() {}
// nullopt means there is no route to follow, so test the result first.
std::optional<Route> BasinInput::next() { return std::nullopt; }
Route BasinInput::back() { return Route::back(kDesignTypeScreen); }
Route BasinInput::first() { return Route::first(kFileDialogScreen); }
Route BasinInput::menu() { return Route::menu(); }
Route BasinInput::done() { return Route::done(); }
Route BasinInput::concentrationTool() { return Route::to(kTocToolScreen); }
void BasinInput::peakCutNote() {}
void BasinInput::basinNote() {}

}  // namespace kelvo::gui
