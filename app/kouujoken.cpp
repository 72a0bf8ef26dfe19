// The rainfall-conditions screen's rules (see kouujoken.h).
#include "app/kouujoken.h"

namespace kelvo::gui {

// Gives the rainfall-conditions screen its caption, a focus request that is served once, and the
// routes by which it is left. The navigation methods only return a Route value and change no state
// here, so the move itself is left to the caller.
RainfallConditions::RainfallConditions(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

void RainfallConditions::load() {}
void RainfallConditions::activate() {}
std::string RainfallConditions::caption() const { return m_.InputCaption; }
ListingRow RainfallConditions::listingHeading() const { return {}; }
// Reads focus_ and empties it in one step, so a request is served once: a second call with nothing
// set in between returns an empty string.
std::string RainfallConditions::takeFocus() { return std::exchange(focus_, std::string()); }
void RainfallConditions::chooseShape(int) {}
// The tick is kept in the controller's own nextPeakLeft_; the model is not written here.
void RainfallConditions::nextPeakLeftTicked(bool ticked) { nextPeakLeft_ = ticked; }
void RainfallConditions::chooseDurationMode(int) {}
void RainfallConditions::chooseFormulaCount(int) {}
void RainfallConditions::formulaCountLeft() {}
void RainfallConditions::chooseMerge(int) {}
void RainfallConditions::chooseTiUnit(int) {}
void RainfallConditions::optionMouseUp(int) {}
NumericRule RainfallConditions::fieldRule(std::string_view) const { return NumericRule(); }
double RainfallConditions::fieldValue(std::string_view) const { return 0; }
void RainfallConditions::storeField(std::string_view, double) {}
void RainfallConditions::fieldFocused(std::string_view) {}
std::string RainfallConditions::fieldEntered(std::string_view) { return {}; }
void RainfallConditions::fieldLeft(std::string_view) {}
void RainfallConditions::hideHint() {}
// The result is optional, unlike that of the other navigation methods: nullopt carries no route,
// so a caller must test it before use.
std::optional<Route> RainfallConditions::next() { return std::nullopt; }
Route RainfallConditions::back() { return Route::back(); }
Route RainfallConditions::first() { return Route::first(); }
Route RainfallConditions::menu() { return Route::menu(); }
Route RainfallConditions::done() { return Route::done(); }
void RainfallConditions::editFormula(int) {}
void RainfallConditions::formulaButtonReleased() {}
Route RainfallConditions::synthTool() { return Route::to(kSynthMethodScreen); }
Route RainfallConditions::convTool() { return Route::to(kConvScreen); }
void RainfallConditions::toolButtonReleased() {}
void RainfallConditions::reenter() {}

}  // namespace kelvo::gui
