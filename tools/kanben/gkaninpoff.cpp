// The off-site input screen without widgets (see gkaninpoff.h).
#include "tools/kanben/gkaninpoff.h"

#include <functional>
#include <utility>

#include "core/model/projectvalues.h"
#include "tools/kanben/kanbenblock.h"
#include "tools/kanben/kanbenchainscreen.h"
#include "tools/kanben/kanbeninputcommon.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo::gui {

namespace {

// Masks and typing limits of the fields.
constexpr const char* kAMask = "#####0.000";
constexpr const char* kNMMask = "###0.000";
constexpr const char* kTMask = "####0.000";
constexpr const char* kTpchMask = "##0";
constexpr const char* kQcMask = "##0.0000";
constexpr const char* kZMask = "#0.00";
constexpr const char* kBMaskThree = "####0.000";
// Except for kBLengthFour, whose mask comes from the model, each limit is the character count of
// its mask, point included: "#####0.000" has 10 characters, so kALength is 10; "##0.0000" has 8,
// so kQcLength is 8. Change a mask and its limit together.
constexpr int kALength = 10, kNMLength = 8, kTLength = 9, kTpchLength = 3, kQcLength = 8, kZLength = 5;
constexpr int kBLengthThree = 9, kBLengthFour = 10;

// Limits of the fields.
// An accepted Qc of 0 is held as this (m3/s).
constexpr float kLeastQc = 0.000001f;

}  // namespace

// The callback given to result_ is what withdrawing means here: RoughVolume goes to 0. It refers
// to the caller's Model itself, not to the constructor's parameter, so it stays valid for as long
// as the Model lives.
Gkaninpoff::Gkaninpoff(Model& m, Prompt& prompt)
    : m_(m), prompt_(prompt), result_(m, [&m] { m.RoughVolume = 0; })
{
}

KanbenRouteContext Gkaninpoff::routeContext() const
{
    return KanbenRouteContextOf(m_);
}

// ---- load and activation ------------------------------------------------------------------------

void Gkaninpoff::load()
{
    KanbenTool& t = m_;
    // Taken once for both buttons, before the end of load() sets ReturnContext to 0.
    const KanbenRouteContext c = routeContext();
    state_.show("Command1", KanbenFirstShown(kKanbenOffSiteScreen, c));
    state_.show("Command4", KanbenMenuShown(kKanbenOffSiteScreen, c));
    m_.ToolCalcFresh = 0;
    calcRan_ = false;
    calcMessage_.reset();
    intensityCheck_ = kKanbenIntensityUsable;
    state_.setText("Label1_1", kGkoTitle);
    if (t.KanbenTiUnit == 0) t.KanbenTiUnit = kKanbenTiMinutes;
    if (t.KanbenPitchPrint == 0) t.KanbenPitchPrint = kKanbenPitchPrintNo;
    if (t.KanbenOffTpch == 0) t.KanbenOffTpch = kGkoDefaultTpch;
    if (t.KanbenDuration == 0) t.KanbenDuration = kGkoDefaultDuration;
    if (t.KanbenZ == 0) t.KanbenZ = kGkoDefaultZ;
    if (t.KanbenTimeBasis == 0) t.KanbenTimeBasis = kKanbenTimeBasisResult;
    KanbenApplyTiUnit(t);
    showTiUnit();
    showTimeBasis();
    state_.setText("Label14", kGkoQcUnit);
    state_.setText("Label15", "3");
    state_.setText("Label17", kGkoZHint);
    state_.setText("Label19", kGkoStorageFormula);
    state_.setText("Label22", kGkoInfilFormula);
    // the frame is empty until a calculation fills it
    for (const char* name : kGkoResultCells) state_.setText(name, "");
    // Both pond verdicts stay hidden until showView() picks one; showing either before a
    // calculation would state a result that does not exist.
    state_.hide("Label50");
    state_.hide("Label51");
    // entered backwards from the result diagram: the results are there before the window shows
    if (m_.NavBackFlag == kNavBackward) runCalculation(false);
    m_.ReturnContext = 0;
}

void Gkaninpoff::activate()
{
    // opening withdraws nothing; new data that no calculation has solved yet wait for "計算実行"
    // or "次画面"
    if (!KanbenAwaitsFirstCalculation(m_, KanbenInputCalc::TwoZones)) calculateHeld(false);
    // Requested even when the calculation was skipped or refused, so the screen opens on the first
    // coefficient either way.
    focus_ = "Text4";
}

void Gkaninpoff::showTiUnit()
{
    // Anything other than the hours code shows as minutes, so exactly one of the two buttons is
    // checked.
    const bool hours = m_.KanbenTiUnit == kKanbenTiHours;
    state_.setChecked("Option1", !hours);
    state_.setChecked("Option2", hours);
}

void Gkaninpoff::showTimeBasis()
{
    const bool duration = m_.KanbenTimeBasis == kKanbenTimeBasisDuration;
    state_.setChecked("Option5", duration);
    state_.setChecked("Option6", !duration);
}

// ---- fields -------------------------------------------------------------------------------------

template <class T>
FieldCell Gkaninpoff::tracked(T& value)
{
    // Wraps the store of the shared tracked cell. The old setter is moved into the closure before
    // cell.set is overwritten, so the new one calls the old one and not itself. The closure holds
    // `this`, so the controller must outlive the rows that fields() returns.
    FieldCell cell = KanbenTrackedCell(m_, value);
    cell.set = [this, set = std::move(cell.set)](double v) {
        // A new value may be refused with the same text as the one before it. Without this reset
        // checkedCalculation() would take that refusal for one already told and stay silent.
        leftRefusal_.clear();
        set(v);
    };
    return cell;
}

std::string Gkaninpoff::refuse(const std::string& message, bool beep)
{
    // The returned string also serves as the answer of an Enter handler, in the place where an
    // accepted value gives the name of the next control.
    return KanbenRefuse(prompt_, message, beep);
}

void Gkaninpoff::refuseOnLeaving(const std::string& message)
{
    refuse(message);
    leftRefusal_ = message;
}

FieldRows Gkaninpoff::fields()
{
    // The lambdas below outlive this call inside the rows. That works because `t` refers to the
    // model's own data, and because enter, leave and to build closures that own copies of their
    // predicate, message and target name.
    KanbenTool& t = m_;
    // Enter: accepted moves to `next`, refused tells and stays. Leaving: refused tells, the focus goes on.
    auto enter = [this](std::function<bool()> accepted, std::string message, std::function<std::string()> next) {
        return [this, accepted = std::move(accepted), message = std::move(message), next = std::move(next)] {
            return accepted() ? next() : refuse(message);
        };
    };
    auto leave = [this](std::function<bool()> accepted, std::string message) {
        return [this, accepted = std::move(accepted), message = std::move(message)] {
            if (!accepted()) refuseOnLeaving(message);
        };
    };
    auto to = [](std::string name) { return [name = std::move(name)] { return name; }; };
    auto rule = [](const char* mask, int length) { return NumericRule(mask).setTypingLimit(length); };

    // The predicates read the model when they are called, not when the rows are built, so each
    // judges the value the field has just stored.
    auto a = [&t] { return kKanbenARange.holds(t.KanbenA); };
    auto b = [&t] { return kKanbenBRange.holds(t.KanbenB); };
    auto n = [&t] { return kKanbenNRange.holds(t.KanbenN); };
    auto mm = [&t] { return kKanbenMRange.holds(t.KanbenM); };
    auto duration = [&t] { return kKanbenTRange.holds(t.KanbenDuration); };
    auto tpch = [&t] { return kKanbenTpchRange.holds(t.KanbenOffTpch); };
    auto qc = [&t] { return kKanbenQcRange.holds(t.KanbenQc); };
    auto z = [&t] { return KanbenZAccepted(t.KanbenZ); };
    // Decided once per call of fields(): a later change of FormulaBDecimals or FormulaBFormat does
    // not reach rows already handed out. An empty format falls back to the three-decimal mask.
    const bool threeDecimals = m_.FormulaBDecimals == 1;
    const std::string bMask = m_.FormulaBFormat.empty() ? std::string(kBMaskThree) : m_.FormulaBFormat;

    FieldRows rows;
    rows.push_back(FieldRow{"Text4", rule(kAMask, kALength), tracked(t.KanbenA)}
                       .onEnter(enter(a, kGkAMessage, to("Text5")))
                       .onLeft(leave(a, kGkAMessage)));
    rows.push_back(FieldRow{"Text5", NumericRule(bMask).setTypingLimit(threeDecimals ? kBLengthThree : kBLengthFour),
                            tracked(t.KanbenB)}
                       .onEnter(enter(b, kGkBMessage, to("Text6")))
                       .onLeft(leave(b, kGkBMessage)));
    rows.push_back(FieldRow{"Text6", rule(kNMMask, kNMLength), tracked(t.KanbenN)}
                       .onEnter(enter(n, kGkNMessage, to("Text7")))
                       .onLeft(leave(n, kGkNMessage)));
    rows.push_back(FieldRow{"Text7", rule(kNMMask, kNMLength), tracked(t.KanbenM)}
                       .onEnter(enter(mm, kGkMMessage, to("Text8")))
                       .onLeft(leave(mm, kGkMMessage)));
    rows.push_back(FieldRow{"Text8", rule(kTMask, kTLength), tracked(t.KanbenDuration)}
                       .onEnter(enter(duration, kGkTMessage, to("Text1")))
                       .onLeft(leave(duration, kGkTMessage)));
    // Enter runs Text4, 5, 6, 7, 8, then Text1, then Text9 and Text10: Text1 takes its place by
    // position on the screen, not by number.
    rows.push_back(FieldRow{"Text1", rule(kTpchMask, kTpchLength), tracked(t.KanbenOffTpch)}
                       .onEnter(enter(tpch, kGkoTpchMessage, to("Text9")))
                       .onLeft(leave(tpch, kGkoTpchMessage)));
    rows.push_back(FieldRow{"Text9", rule(kQcMask, kQcLength), tracked(t.KanbenQc)}
                       .onEnter(enter(qc, kGkQcMessage, to("Text10")))
                       .onLeft([this, &t, qc] {
                           // The range comes first, so a refused Qc stays stored as typed and only
                           // an accepted 0 is replaced. The replacement is written straight to the
                           // model, past the tracked setter.
                           if (!qc()) {
                               refuseOnLeaving(kGkQcMessage);
                               return;
                           }
                           if (t.KanbenQc == 0) t.KanbenQc = kLeastQc;  // the box still shows 0.0000
                       }));
    rows.push_back(FieldRow{"Text10", rule(kZMask, kZLength), tracked(t.KanbenZ)}
                       .onEnter(enter(z, kGkZMessage,
                                      [&t] {
                                          // Looked up when Enter is pressed, so the focus lands on
                                          // whichever option is checked at that moment.
                                          return std::string(t.KanbenTimeBasis == kKanbenTimeBasisDuration ? "Option5"
                                                                                                           : "Option6");
                                      }))
                       .onLeft(leave(z, kGkZMessage)));
    return rows;
}

// ---- options ------------------------------------------------------------------------------------

void Gkaninpoff::chooseTiUnit(int16_t unit)
{
    // The model is changed first, because showTiUnit() draws the buttons from the model and not
    // from `unit`.
    KanbenChooseTiUnit(m_, unit);
    showTiUnit();
    focus_ = "Text4";
}

void Gkaninpoff::chooseTimeBasis(int16_t basis)
{
    // Any value but the duration code counts as the result-time code, the same reading as in
    // showTimeBasis().
    const int16_t b = basis == kKanbenTimeBasisDuration ? kKanbenTimeBasisDuration : kKanbenTimeBasisResult;
    // Compared before the store below. Choosing the option that is already set leaves the
    // calculation fresh and does not count as an edit, so a later way out has no reason to
    // calculate again.
    if (b != m_.KanbenTimeBasis) {
        m_.ToolCalcFresh = 0;
        result_.edited();
    }
    m_.KanbenTimeBasis = b;
    showTimeBasis();
}

// ---- the calculation ----------------------------------------------------------------------------

void Gkaninpoff::showView(const OffsiteVolumeView& view)
{
    state_.setText("Label42", view.label42);
    state_.setText("Label37", view.label37);
    state_.setText("Label38", view.label38);
    state_.setText("Label43", view.label43);
    state_.setText("Label44", view.label44);
    state_.setText("Label46", view.label46);
    state_.setText("Label18", view.label18);
    state_.setText("Label21", view.label21);
    state_.setText("Label32", view.label32);
    state_.setText("Label33", view.label33);
    state_.setText("Label20", view.label20);
    state_.setText("Label23", view.label23);
    // The verdict is asked of the model, not of `view`, so showView() belongs after OFFSIOTKEISAN
    // has run on that model.
    const bool needed = KanbenOffPondIsNeeded(m_);
    state_.show("Label50", needed);
    state_.show("Label51", !needed);
}

void Gkaninpoff::runCalculation(bool tell)
{
    // This only raises calcRan_. A caller that must know whether this very run succeeded has to
    // lower it first, as checkedCalculation() does.
    const OffsiteVolumeView view = OFFSIOTKEISAN(m_);
    if (!view.ran) return;  // incomplete inputs: the frame keeps what it showed
    calcRan_ = true;
    calcMessage_ = view.message;
    showView(view);
    // Told after the frame is filled, so the message appears over the figures it belongs to. With
    // `tell` false the message is still kept in calcMessage_.
    if (tell && view.message) refuse(view.message->text, view.message->beep);
}

bool Gkaninpoff::checkIntensity()
{
    // the bracket of form 2 is tested before its intensity at each duration
    const KanbenIntensityCheck check = KanbenCheckIntensity(m_, true);
    // Noted before the outcome is judged, so intensityCheck() reports the code of a refused
    // formula too. A refusal without a message returns false silently.
    intensityCheck_ = check.code;
    if (check.code == kKanbenIntensityUsable) return true;
    if (check.message) refuse(check.message->text, check.message->beep);
    return false;
}

void Gkaninpoff::calculate() { calculateHeld(true); }

void Gkaninpoff::calculateHeld(bool settle)
{
    // With a or m at 0 nothing at all is touched: frame, volume and freshness stay as they were.
    if (m_.KanbenA == 0 || m_.KanbenM == 0) return;
    runCalculation(true);
    // The volume is settled before the intensity check below, whose refusal here only tells. With
    // `settle` false, as on activation, an unusable result leaves the volume alone.
    if (usable()) result_.resulted();
    else if (settle) result_.withdraw();
    // an undefined intensity the calculation has told already is not told twice
    if (calcMessage_ && calcMessage_->text == kKanbenIntensityBracket) {
        // Still run for its code, so intensityCheck() stays current; going past checkIntensity()
        // is what keeps it quiet.
        intensityCheck_ = KanbenCheckIntensity(m_, true).code;
        return;
    }
    checkIntensity();
}

// ---- ways out -----------------------------------------------------------------------------------

std::optional<Route> Gkaninpoff::next()
{
    KanbenTool& t = m_;
    // Set ahead of the checks, so it holds even when they refuse and the user stays.
    t.KanbenPitchPrint = kKanbenPitchPrintNo;
    if (!nextChecked()) return std::nullopt;
    if (t.KanbenValueChoice == 0) t.KanbenValueChoice = 1;
    return leave(KanbenButton::Next);
}

// The order matters: stored inputs first, then the formula, then a calculation if the result is
// stale, last the outcome. The first refusal ends the run, so at most one problem is reported at a
// time.
bool Gkaninpoff::checkedCalculation()
{
    KanbenTool& t = m_;
    // a refusal the field just left told (the click on this way out left it) is not told again
    const std::string leftTold = std::exchange(leftRefusal_, {});
    // Example: an out-of-range a is typed and "次画面" clicked. Leaving Text4 tells kGkAMessage, then
    // the same text arrives here and only false is returned. The exchange above has emptied the
    // note, so another click without leaving a field tells it again.
    auto stay = [this, leftTold](const std::string& message) {
        if (message != leftTold) refuse(message);
        return false;
    };
    if (!kKanbenARange.holds(t.KanbenA)) return stay(kGkAMessage);
    if (!kKanbenNRange.holds(t.KanbenN)) return stay(kGkNMessage);
    if (!kKanbenMRange.holds(t.KanbenM)) return stay(kGkMMessage);
    if (!kKanbenTRange.holds(t.KanbenDuration)) return stay(kGkTMessage);
    if (!kKanbenQcRange.holds(t.KanbenQc)) return stay(kGkQcMessage);
    // Must stand before the freshness test below, so that the replaced discharge is calculated
    // within this same call.
    if (t.KanbenQc == 0) {
        t.KanbenQc = kLeastQc;
        m_.ToolCalcFresh = 0;  // results of a Qc of 0 are not those of the discharge now held
    }
    if (!(KanbenZAccepted(t.KanbenZ))) return stay(kGkZMessage);
    if (!checkIntensity()) return false;
    // a Tpch the box refused keeps the calculation from running: it is told here, not passed over
    if (!(t.KanbenOffTpch > 0)) return stay(kGkoTpchMessage);
    bool told = false;
    // A nonzero ToolCalcFresh skips this block and the result in hand is judged as it stands.
    if (m_.ToolCalcFresh == 0) {
        // the results in hand belong to other inputs: only a calculation that runs now counts
        calcRan_ = false;
        calcMessage_.reset();
        runCalculation(true);
        // A run that took place has told its own message, so the outcome test below must not
        // repeat it.
        told = calcRan_;
        if (usable()) result_.resulted();
        else result_.withdraw();
    }
    if (!calcRan_) return stay(kGkoMissingDataMessage);
    // the calculation in hand stopped without a maximum: the user stays, told again when it ran before
    if (m_.KanbenNoMaximum != 0 || calcMessage_) {
        if (!told) {
            if (calcMessage_) refuse(calcMessage_->text, calcMessage_->beep);
            else refuse(kKanbenNoMaximum);
        }
        return false;
    }
    return true;
}

Route Gkaninpoff::leave(KanbenButton button)
{
    // The route is worked out before ReturnContext is overwritten; a route that carries no context
    // leaves the old one in place.
    const KanbenRoute r = KanbenRouteOf(kKanbenOffSiteScreen, button, routeContext());
    if (r.returnContext) m_.ReturnContext = *r.returnContext;
    return KanbenNavigatorRoute(r);
}

bool Gkaninpoff::nextChecked()
{
    // After an edit a refusal withdraws the volume at once: the screen stays without a result of
    // earlier inputs, and a later way out has nothing left to calculate or to tell again.
    if (!result_.editedSinceResult()) return checkedCalculation();
    // Only Recalculated lets the user on; any other answer of the rule keeps the screen.
    return result_.leave([this] { return checkedCalculation(); }) == ToolLeave::Recalculated;
}

Route Gkaninpoff::leaveTool(KanbenButton button)
{
    // Unlike in next(), the rule's answer is ignored: these ways out lead on even after a refusal.
    result_.leave([this] { return checkedCalculation(); });
    return leave(button);
}

Route Gkaninpoff::back() { return leaveTool(KanbenButton::Back); }
Route Gkaninpoff::first() { return leaveTool(KanbenButton::First); }
Route Gkaninpoff::menu() { return leaveTool(KanbenButton::Menu); }

// No route is made, since the window itself is already closing.
void Gkaninpoff::closed() { result_.leave([this] { return checkedCalculation(); }); }

RouteTarget Gkaninpoff::target(KanbenButton button) const
{
    return KanbenRouteTarget(kKanbenOffSiteScreen, button, routeContext());
}

GkFormulaDisplay Gkaninpoff::formula() const
{
    // Every form other than the two named ones, an unset one included, is drawn as "ti + b".
    switch (m_.KanbenFormulaForm) {
    case kFormulaFormNagano: return {"(ti + b)", "        n/m", 0};
    case kFormulaFormKinki: return {"(√ti + b)", "n/m", 700};
    default: return {"ti       + b", "n/m", 200};
    }
}

std::string Gkaninpoff::takeFocus()
{
    std::string f = std::move(focus_);
    // A moved-from string has an unspecified value, so it is cleared explicitly. Each request is
    // thereby served once, and a later refresh does not pull the focus back.
    focus_.clear();
    return f;
}

}  // namespace kelvo::gui
