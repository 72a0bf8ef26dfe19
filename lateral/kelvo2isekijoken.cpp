// The side-weir conditions screen's rules (see kelvo2isekijoken.h).
#include "lateral/kelvo2isekijoken.h"

#include <array>
#include <utility>

#include "chains/pondchains.h"
#include "core/model/lateralranges.h"

namespace kelvo::gui {

namespace {

// The defaults a pond never edited gets.
constexpr int16_t kSlopeFollowsBed = 1;  // "河道縦断勾配"
constexpr int16_t kSlopeOwn = kWeirSlopeModeOwn;  // "独自勾配"
constexpr float kDefaultFroude = 1.0f;
constexpr float kDefaultVelocityHeadFactor = 1.0f;

// The rule of a field: its mask, typing limit and the range's message on Enter and on leaving
// (`enterTail` follows the message on Enter).
NumericRule Rule(const char* mask, int limit, const FieldRange& range, const char* enterTail = "")
{
    NumericRule rule(mask);
    rule.setTypingLimit(limit);
    // The first text is the one for leaving the field, the second the one for Enter; without a
    // tail they are equal.
    rule.refuseOutside(range.accepted, std::string(range.message), std::string(range.message) + enterTail);
    return rule;
}

// Case 1 gives "Option3", case 4 "Option6", as the first two option numbers belong to the slope
// modes.
std::string CaseOption(int kase) { return "Option" + std::to_string(kCaseOptionFirst + kase - 1); }

}  // namespace

SideWeirConditions::SideWeirConditions(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

bool SideWeirConditions::usable() const
{
    // The other methods index these tables by stage and pond without checking, so this has to hold
    // before any of them is called.
    return m_.WeirSlopeMode.inBounds({st(), p()}) && m_.WeirWidth.inBounds({st(), p()}) &&
           m_.InflowMethod.inBounds({st(), p()}) && m_.HyetoShape.inBounds({st(), p()});
}

// Zero stands for "never set" in these four cells. The defaults are written into the model itself,
// so a pond gets them by being opened here, even if nothing is typed.
void SideWeirConditions::load()
{
    const int s = st(), q = p();
    if (m_.WeirSlopeMode(s, q) == 0) m_.WeirSlopeMode(s, q) = kSlopeFollowsBed;
    if (m_.WeirCoefCase(s, q) == 0) m_.WeirCoefCase(s, q) = kWeirCoefCaseRectangular;
    if (m_.WeirFroude(s, q) == 0) m_.WeirFroude(s, q) = kDefaultFroude;
    if (m_.WeirVelocityHeadFactor(s, q) == 0) m_.WeirVelocityHeadFactor(s, q) = kDefaultVelocityHeadFactor;
    // The crest-length box of the old figure is never shown.
    state_.hide("Label40");
    state_.hide("Text3");
    // The options of the stored choices, as clicks from code; an unknown code selects none.
    const int16_t mode = m_.WeirSlopeMode(s, q);
    // Choosing stores the same code again and shows its controls. An unknown code, say 3, takes
    // the other path: it stays in the model, neither option is checked and the own-slope box is
    // hidden.
    if (mode == kSlopeFollowsBed || mode == kSlopeOwn) chooseSlopeMode(mode);
    else showSlope();
    const int16_t kase = m_.WeirCoefCase(s, q);
    if (kase >= 1 && kase <= kWeirCoefCaseRectangular) chooseCase(kase);
    else showCase();
}

void SideWeirConditions::showSlope()
{
    const int16_t mode = m_.WeirSlopeMode(st(), p());
    state_.setChecked("Option1", mode == kSlopeFollowsBed);
    state_.setChecked("Option2", mode == kSlopeOwn);
    // Hiding the box does not clear WeirSlope; a slope typed earlier is there again when the own
    // slope is chosen once more.
    for (const char* name : {"Label43", "Label44", "Text4"}) state_.show(name, mode == kSlopeOwn);
}

void SideWeirConditions::showCase()
{
    const int16_t kase = m_.WeirCoefCase(st(), p());
    for (int k = 1; k <= kWeirCoefCaseRectangular; ++k) state_.setChecked(CaseOption(k), k == kase);
    // The face slopes of a trapezoidal weir: cases 1..3.
    const bool trapezoid = kase >= 1 && kase < kWeirCoefCaseRectangular;
    // For case 2 the eight controls appear; for case 4, the rectangular weir, or a code outside
    // 1..4 they are hidden. The stored face slopes are not touched.
    for (const char* name : {"Label46", "Label47", "Label48", "Label49", "Text5", "Text6", "Text7", "Text8"})
        state_.show(name, trapezoid);
}

void SideWeirConditions::chooseSlopeMode(int mode)
{
    // Stored first, because showSlope() reads the mode back from the model.
    m_.WeirSlopeMode(st(), p()) = static_cast<int16_t>(mode);
    showSlope();
}

void SideWeirConditions::chooseCase(int kase)
{
    m_.WeirCoefCase(st(), p()) = static_cast<int16_t>(kase);
    showCase();
}

// Only notes the target in focus_; the move happens when the form calls takeFocus(). Option 1
// passes over Text4, which it hides, and goes to the crest; option 6 has no face slopes to enter
// and goes straight to the next-screen button.
void SideWeirConditions::optionMouseUp(int option)
{
    switch (option) {
    case 1: focus_ = "Text2"; break;
    case 2: focus_ = "Text4"; break;
    case 3:
    case 4:
    case 5: focus_ = "Text5"; break;
    case 6: focus_ = "Command21"; break;
    default: break;
    }
}

FieldRows SideWeirConditions::fields()
{
    // Reads the stage and pond when called instead of fixing them here. It and the onEnter lambdas
    // hold this controller's address, so the rows must not outlive it.
    auto here = [this] { return std::array{st(), p()}; };
    FieldRows rows;
    // Set for each field in one place: leaving with a refused value does not pull the focus back.
    // next() therefore has to check the values again.
    auto add = [&rows](FieldRow row) { rows.push_back(std::move(row).refocusOnRefusal(false)); };
    add(FieldRow("Text9", Rule("0.00", 4, kWeirFroudeRange, " "), BindCell(m_.WeirFroude, here)).enterTo("Text10"));
    add(FieldRow("Text10", Rule("0.00", 4, kWeirVelocityHeadRange, " "), BindCell(m_.WeirVelocityHeadFactor, here))
            .enterTo("Text1"));
    // The target is worked out when Enter is pressed, since the slope mode may have changed after
    // the rows were built.
    add(FieldRow("Text1", Rule("###0.000", 8, kSideWeirWidthRange), BindCell(m_.WeirWidth, here)).onEnter([this] {
        return std::string(m_.WeirSlopeMode(st(), p()) == kSlopeOwn ? "Option2" : "Option1");
    }));
    add(FieldRow("Text4", Rule("#####0.0", 8, kWeirSlopeRange), BindCell(m_.WeirSlope, here)).enterTo("Text2"));
    add(FieldRow("Text2", Rule("##0.000", 7, kSideWeirCrestRange, " "), BindCell(m_.WeirCrest, here)).onEnter([this] {
        const int16_t kase = m_.WeirCoefCase(st(), p());
        // An empty name means no move, for a case code that has no option.
        return kase >= 1 && kase <= kWeirCoefCaseRectangular ? CaseOption(kase) : std::string();
    }));
    add(FieldRow("Text5", Rule("####0", 5, kWeirM2Range), BindCell(m_.WeirM2, here)).enterTo("Text6"));
    add(FieldRow("Text6", Rule("####0", 5, kWeirN2Range), BindCell(m_.WeirN2, here)).enterTo("Text7"));
    add(FieldRow("Text7", Rule("####0", 5, kWeirM1Range), BindCell(m_.WeirM1, here)).enterTo("Text8"));
    add(FieldRow("Text8", Rule("####0", 5, kWeirN1Range), BindCell(m_.WeirN1, here)).enterTo("Command21"));
    return rows;
}

std::optional<Route> SideWeirConditions::next()
{
    const int s = st(), q = p();
    // The checks in order; the first failing one is told.
    std::vector<std::pair<const FieldRange*, float>> checks = {
        {&kWeirFroudeRange, m_.WeirFroude(s, q)},
        {&kWeirVelocityHeadRange, m_.WeirVelocityHeadFactor(s, q)},
        {&kSideWeirWidthRange, m_.WeirWidth(s, q)},
        {&kSideWeirCrestRange, m_.WeirCrest(s, q)},
    };
    // The own slope counts only in the mode that shows its box; a leftover value must not block a
    // pond that follows the river bed.
    if (m_.WeirSlopeMode(s, q) == kSlopeOwn) checks.push_back({&kWeirSlopeRange, m_.WeirSlope(s, q)});
    const int16_t kase = m_.WeirCoefCase(s, q);
    // A trapezoidal weir adds four checks, in the order of its boxes: case 2 with its own slope
    // makes 4 + 1 + 4 = 9, case 4 following the bed makes 4.
    if (kase != kWeirCoefCaseRectangular) {
        checks.push_back({&kWeirM2Range, m_.WeirM2(s, q)});
        checks.push_back({&kWeirN2Range, m_.WeirN2(s, q)});
        checks.push_back({&kWeirM1Range, m_.WeirM1(s, q)});
        checks.push_back({&kWeirN1Range, m_.WeirN1(s, q)});
    }
    // Stops at the first failure, so one message appears at a time: with a width of 0 and a valid
    // Froude number and factor, the third check is told and the crest is not looked at.
    for (const auto& [range, value] : checks) {
        if (range->holds(value)) continue;
        prompt_.refuse(std::string(range->message));
        return std::nullopt;
    }
    return Route::next(kLateralChannelScreen);
}

// Names the destination without running the checks, so it can be asked at any time; whether the
// screen may be left is decided by next().
RouteTarget SideWeirConditions::nextTarget() const { return RouteTarget(kLateralChannelScreen); }

// Changes nothing in the model, which lets both back() and backTarget() use it. Method 1 splits by
// the hyetograph shape, since recorded rainfall has a screen of its own.
Route SideWeirConditions::backRoute() const
{
    switch (m_.InflowMethod(st(), p())) {
    case kInflowFromRain:
        return Route::back(m_.HyetoShape(st(), p()) == kHyetoShapeRecorded ? kRecordedRainfallScreen : kRainfallScreen);
    case kInflowSeries:
    case kInflowSeriesAlt: return Route::back(kLateralInflowScreen);
    default: return Route::menu();  // no screen before: the chain ends
    }
}

// Kept apart from backRoute() for its side effect: the flag may be set only when the user really
// leaves, not when the target is merely asked for.
Route SideWeirConditions::back()
{
    const Route route = backRoute();
    // Leaving backwards out of the chain still spares the main window its refresh.
    if (route.kind == RouteKind::Menu) m_.SkipMainRefresh = 1;
    return route;
}

RouteTarget SideWeirConditions::backTarget() const { return RouteTarget(backRoute()); }

Route SideWeirConditions::first() const { return Route::first(kFileDialogScreen); }

Route SideWeirConditions::menu() const { return Route::menu(); }

// The swap empties focus_ as it is read, so a second call returns "" and a later refresh does not
// drag the focus back to an old target.
std::string SideWeirConditions::takeFocus()
{
    std::string f;
    f.swap(focus_);
    return f;
}

}  // namespace kelvo::gui
