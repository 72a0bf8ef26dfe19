// The ponding-time screen without widgets (see ghaisui.h).
#include "tools/kanben/ghaisui.h"

#include "chains/pondchains.h"
#include "core/format/formatr.h"
#include "tools/common/toolresult.h"
#include "tools/kanben/kanbenchainscreen.h"

namespace kelvo::gui {

namespace {

// Calculates the ponding time from five drain inputs and keeps track of whether the shown time
// still matches them. The inputs and the result live in the model; result_ records edits, results
// and withdrawals. Storing a different value marks the result stale, leaving the last field
// calculates, and the ways out go through result_ so that a stale time can be calculated again.
// back() insists on inputs that pass the check and a calculation that was not refused, while
// first() and menu() leave in either case.
struct DrainField {
    const char* name;
    const char* mask;
    int length;
};
// Each length equals the number of characters in its mask: "###0.000" has 8, just enough for
// 1234.567.
constexpr DrainField kArea{"Text1", "###0.000", 8};
constexpr DrainField kCoef{"Text2", "0.0", 3};
constexpr DrainField kOrifice{"Text3", "#0.000", 6};
constexpr DrainField kH1{"Text4", "##0.000", 7};
constexpr DrainField kH2{"Text5", "##0.000", 7};

}  // namespace

Ghaisui::Ghaisui(Model& m, Prompt& prompt)
    : m_(m), prompt_(prompt), result_(m, [this] {
          // DrainH1 holds an input in element 1 and the ponding time in element 2, so only element
          // 2 is cleared. A time of 0 means there is no result: load() shows it as blank and
          // back() calculates.
          m_.DrainH1(2) = 0;
          state_.setText("Label47", "");
      })
{
}

void Ghaisui::load()
{
    // Inputs taken from the current pond are new inputs of the ponding time.
    if (m_.KanbenFromHfv == kReturnFromRoughVolume && TakeDrainFromPond(m_)) result_.edited();
    result_.loading([this] { DefaultDrainInputs(m_); });
    // The ponding time stands until an input of it is stored.
    state_.setText("Label47", m_.DrainH1(2) > 0 && !result_.editedSinceResult() ? FormatR(m_.DrainH1(2), kPondingTimeMask) : "");
    const KanbenRouteContext c = routeContext();
    state_.show("Command1", KanbenFirstShown(kKanbenPondingScreen, c));
    state_.show("Command4");
    state_.setText("Command4", KanbenMenuCaption(kKanbenPondingScreen, c));
}

KanbenRouteContext Ghaisui::routeContext() const
{
    return KanbenRouteContextOf(m_);
}

FieldRows Ghaisui::fields()
{
    KanbenTool& t = m_;
    // A changed input makes the last ponding time stale: a way out calculates again.
    auto input = [this](float& value) {
        return BindThrough<float>([&value] { return value; },
                                  [this, &value](float v) {
                                      // The comparison must come before the assignment. Storing
                                      // 0.6 over 0.6 leaves the result standing; 0.7 over 0.6
                                      // marks it edited.
                                      if (v != value) result_.edited();
                                      value = v;
                                  });
    };
    auto rule = [](const DrainField& f) { return NumericRule(f.mask).setTypingLimit(f.length); };
    // Leaving checks what was stored: a value outside its range beeps and is told, the focus goes on.
    auto check = [this](const float& value, const FieldRange& range) {
        // Value and range are held by reference, so the check reads what is stored when the focus
        // leaves, not what was there when the rows were built.
        return [this, &value, &range] {
            if (!range.holds(value)) refuse(std::string(range.message));
        };
    };
    FieldRows rows;
    rows.push_back(FieldRow{kArea.name, rule(kArea), input(t.DrainArea)}
                       .onEnter([this, &t] { return entered(kDrainAreaRange.holds(t.DrainArea), kDrainAreaMessage, kCoef.name); })
                       .refocusOnRefusal(false));
    rows.push_back(FieldRow{kCoef.name, rule(kCoef), input(t.DrainCoefC)}
                       .onEnter([this, &t] { return entered(kDrainCoefRange.holds(t.DrainCoefC), kDrainCoefMessage, kOrifice.name); })
                       .onLeft(check(t.DrainCoefC, kDrainCoefRange))
                       .refocusOnRefusal(false));
    rows.push_back(FieldRow{kOrifice.name, rule(kOrifice), input(t.DrainOrificeArea)}
                       .onEnter([this, &t] {
                           return entered(kDrainOrificeRange.holds(t.DrainOrificeArea), kDrainOrificeMessage, kH1.name);
                       })
                       .onLeft(check(t.DrainOrificeArea, kDrainOrificeRange))
                       .refocusOnRefusal(false));
    rows.push_back(FieldRow{kH1.name, rule(kH1), input(t.DrainH1(1))}
                       .onEnter([this, &t] { return entered(kDrainH1Range.holds(t.DrainH1(1)), kDrainH1Message, kH2.name); })
                       .onLeft(check(t.DrainH1(1), kDrainH1Range))
                       .refocusOnRefusal(false));
    rows.push_back(FieldRow{kH2.name, rule(kH2), input(t.DrainH2)}
                       .onEnter([this, &t] { return entered(kDrainH2Range.holds(t.DrainH2), kDrainH2Message, "Command20"); })
                       .onLeft([this, &t] {
                           // This is the last input, so leaving it in range starts the
                           // calculation. Out of range, the old result is not recalculated and
                           // only the message appears.
                           if (kDrainH2Range.holds(t.DrainH2))
                               calculate();
                           else
                               refuse(kDrainH2Message);
                       })
                       .refocusOnRefusal(false));
    return rows;
}

std::string Ghaisui::refuse(const std::string& message)
{
    prompt_.refuse(message);
    // The empty text tells entered()'s caller that there is no next control to go to.
    return {};
}

std::string Ghaisui::entered(bool positive, const std::string& message, const std::string& next)
{
    // `positive` carries the outcome of a range check, not a sign test; H1 in range, for example,
    // gives "Text5".
    return positive ? next : refuse(message);
}

bool Ghaisui::calculate()
{
    // A returned message means refusal. The result is then withdrawn, so no time from earlier
    // inputs stays on show as if it belonged to these.
    if (const std::optional<std::string> refused = HAISUIKEISAN(m_)) {
        refuse(*refused);
        result_.withdraw();
        return false;
    }
    result_.resulted();
    showResult();
    return true;
}

void Ghaisui::showResult() { state_.setText("Label47", FormatR(m_.DrainH1(2), kPondingTimeMask)); }

std::optional<Route> Ghaisui::back()
{
    if (const std::optional<std::string> refused = DrainInputRefusal(m_)) {
        refuse(*refused);
        return std::nullopt;
    }
    // With a time already present, leave() decides whether to calculate again, and only a
    // withdrawn result blocks the way. With none, calculate() runs directly and its failure
    // blocks.
    if (m_.DrainH1(2) > 0 ? result_.leave([this] { return calculate(); }) == ToolLeave::Withdrawn : !calculate())
        return std::nullopt;
    return KanbenNavigatorRoute(KanbenRouteOf(kKanbenPondingScreen, KanbenButton::Back, routeContext()));
}

Route Ghaisui::first()
{
    // The outcome is not looked at: a refused calculation does not keep the user on this screen,
    // unlike in back().
    result_.leave([this] { return calculate(); });
    return KanbenNavigatorRoute(KanbenRouteOf(kKanbenPondingScreen, KanbenButton::First, routeContext()));
}

Route Ghaisui::menu()
{
    result_.leave([this] { return calculate(); });
    return KanbenNavigatorRoute(KanbenRouteOf(kKanbenPondingScreen, KanbenButton::Menu, routeContext()));
}

RouteTarget Ghaisui::target(KanbenButton button) const
{
    return KanbenRouteTarget(kKanbenPondingScreen, button, routeContext());
}

}  // namespace kelvo::gui
