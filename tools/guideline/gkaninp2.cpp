// The guideline pond volume screen without widgets (see gkaninp2.h).
#include "tools/guideline/gkaninp2.h"

#include <functional>
#include <utility>

#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "core/files/recordcheck.h"
#include "tools/kanben/kanbenblock.h"
#include "tools/kanben/kanbeninputcommon.h"
#include "tools/kanben/kanbenranges.h"

namespace kelvo::gui {

namespace {

// Masks and lengths of the fields.
constexpr const char* kAreaMask = "###0.0000";
constexpr const char* kCoefMask = "#0.000";
constexpr const char* kAMask = "#####0.000";
constexpr const char* kBMaskThree = "####0.000";
constexpr const char* kNMMask = "###0.000";
constexpr const char* kTiMask = "####0.000";
constexpr const char* kLengthMask = "##0.000";
// Each limit is the number of characters in its mask: "##0.000" gives 7 and "#####0.000" gives 10.
// The four-decimal length of b is one more than the 9 of kBMaskThree.
constexpr int kAreaLength = 9, kCoefLength = 6, kALength = 10, kBLengthThree = 9, kBLengthFour = 10, kNMLength = 8,
              kTiLength = 9, kLengthLength = 7;

// The four coefficients of formula row `row` (0..2).
struct RowCells {
    // These point into the tool's own values, so a write through them is stored at once, and they
    // are valid only as long as that tool lives.
    double* a;
    double* b;
    float* n;
    float* m;
};

// Row 0 is the 1/50-year formula, row 1 the 1-year one and row 2 the 1/100-year one, in the order
// of kGuideFormulaDefaults. Any other number also ends at the 1/100-year row, so callers keep to
// 0..2.
RowCells Row(KanbenTool& t, int row)
{
    switch (row) {
    case 0: return {&t.KanbenA50, &t.KanbenB50, &t.KanbenN50, &t.KanbenM50};
    case 1: return {&t.KanbenA1y, &t.KanbenB1y, &t.KanbenN1y, &t.KanbenM1y};
    default: return {&t.KanbenA100, &t.KanbenB100, &t.KanbenN100, &t.KanbenM100};
    }
}

}  // namespace

// Column 1 of row 2, for example, gives "Text5_2". The focus order and the editing_ mark both rely
// on these names.
std::string GuideFormulaField(int column, int row)
{
    return "Text" + std::to_string(4 + column) + "_" + std::to_string(row);
}

// Withdrawing a result means setting the volume handed on to 0.
Gkaninp2::Gkaninp2(Model& m, Prompt& prompt) : m_(m), prompt_(prompt), result_(m, [&m] { m.RoughVolume = 0; }) {}

KanbenRouteContext Gkaninp2::routeContext() const
{
    return {m_.JobKind, m_.KanbenFromHfv, m_.KanbenKind, m_.KanbenSite, m_.KanbenStd};
}

// ---- load and activation ------------------------------------------------------------------------

void Gkaninp2::load()
{
    // The values a project or pond file brought are judged here, as on the kind screen.
    CheckHeldTool<KanbenTool>(m_, prompt_, kHeldToolKanben, KanbenRecordValues(m_));
    KanbenTool& t = m_;
    state_.setText("Label1", kGuideTitle);
    const KanbenRouteContext c = routeContext();
    state_.show("Command1", KanbenFirstShown(kKanbenShizuokaScreen, c));
    state_.show("Command4", KanbenMenuShown(kKanbenShizuokaScreen, c));
    // While this is 0, next() calculates before it goes on.
    m_.ToolCalcFresh = 0;

    // A stored 0 counts as not entered.
    if (t.KanbenCoefF1 == 0) t.KanbenCoefF1 = kGuideDefaultF1;
    if (t.KanbenCoefF2 == 0) t.KanbenCoefF2 = kGuideDefaultF2;
    KanbenApplyTiUnit(t);
    for (int row = 0; row < 3; ++row) {
        const RowCells r = Row(t, row);
        // Only a decides: with a at 0 the other three are overwritten whatever they hold, and with
        // any other a they stay untouched, even at 0.
        if (*r.a != 0) continue;
        const GuideFormulaDefault& d = kGuideFormulaDefaults[row];
        *r.a = d.a;
        *r.b = d.b;
        *r.n = d.n;
        *r.m = d.m;
    }
    if (t.KanbenGuideTi == 0) t.KanbenGuideTi = kGuideDefaultTi;
    showTiUnit();
    // All three rows pass through the same four working values, so the last one remains: with the
    // defaults KanbenA ends as 768.3.
    for (int row = 0; row < 3; ++row) {
        const RowCells r = Row(t, row);
        t.KanbenA = *r.a;
        t.KanbenB = *r.b;
        t.KanbenN = *r.n;
        t.KanbenM = *r.m;
    }
    last_ = {};
    unheard_ = false;
    // With no field being edited, every formula field shows its row's stored coefficient, not the
    // working copy.
    editing_.clear();
    showResult();
}

// Opening the screen shows the results of the inputs it shows, but says nothing: a refusal or a
// note about the results is told when the user calculates or goes on.
void Gkaninp2::activate()
{
    // A skipped calculation leaves the earlier result and its lines as they are.
    if (!run()) return;
    // The message is only remembered here; next() tells it later unless calculate() has told one
    // before.
    unheard_ = last_.message.has_value();
    showResult();
}

void Gkaninp2::showTiUnit()
{
    const bool hours = m_.KanbenTiUnit == kKanbenTiHours;
    state_.setChecked("Option1", !hours);
    state_.setChecked("Option2", hours);
    state_.setText(kGuideTiUnitLabel, hours ? kGuideHoursCaption : kGuideMinutesCaption);
}

void Gkaninp2::chooseTiUnit(int16_t unit)
{
    // The unit is compared before and after, so choosing the one already set does not mark the
    // volume as edited.
    const int16_t before = m_.KanbenTiUnit;
    KanbenChooseTiUnit(m_, unit);
    if (m_.KanbenTiUnit != before) result_.edited();
    showTiUnit();
    // The request is only stored here; takeFocus() hands it out.
    focus_ = GuideFormulaField(0, 0);
}

// ---- fields -------------------------------------------------------------------------------------

std::string Gkaninp2::refuse(const std::string& message, bool beep) { return KanbenRefuse(prompt_, message, beep); }

FieldRows Gkaninp2::fields()
{
    KanbenTool& t = m_;
    auto rule = [](const std::string& mask, int length) { return NumericRule(mask).setTypingLimit(length); };
    using Check = std::function<bool()>;

    // A plain field: the value stays stored even when refused.
    auto plain = [this, rule](const char* name, const char* mask, int length, auto& value, Check accepted,
                              std::string message, std::string next, bool beep = true) {
        using T = std::remove_reference_t<decltype(value)>;
        // The handlers outlive this call, so they keep the address of the model's value. The rows
        // may therefore be used only while the model lives.
        auto* cell = &value;
        // a stored change makes the last calculation stale and marks the volume handed on edited
        FieldCell tracked = BindThrough<T>([cell] { return *cell; }, [this, cell](T v) {
            // The comparison has to come before the store. Storing the value already held, as when
            // an untouched field is left, keeps the calculation fresh.
            if (v != *cell) {
                m_.ToolCalcFresh = 0;
                result_.edited();
            }
            *cell = v;
        });
        return FieldRow{name, rule(mask, length), std::move(tracked)}
            .onEnter([this, accepted, message, next, beep] { return accepted() ? next : refuse(message, beep); })
            .onLeft([this, accepted, message, beep] {
                // Leaving only tells the refusal; the value was stored before and is not put back.
                if (!accepted()) refuse(message, beep);
            });
    };

    // A formula field of column `column` and row `row`: it shows and takes the working copy `work`
    // while it has the focus; only a value that passes goes into the row's `cell`.
    auto formula = [this, rule](int column, int row, const std::string& mask, int length, auto& work, auto& cell,
                                std::function<bool(double)> accepted, std::string message, std::string next) {
        using T = std::remove_reference_t<decltype(work)>;
        const std::string name = GuideFormulaField(column, row);
        auto* w = &work;
        auto* c = &cell;
        auto take = [this, w, c] {
            // Enter takes the value and leaving the field takes it again, but by then both are
            // equal, so one change is marked as one edit.
            if (*c != *w) {
                m_.ToolCalcFresh = 0;
                result_.edited();
            }
            *c = *w;
        };
        // Three rows share one working value per column, and editing_ tells whose it is. The field
        // named there reads the working copy, the others their own coefficient. Typing goes to the
        // working copy only, so an unchecked value never reaches the row from here.
        return FieldRow{name, rule(mask, length),
                        BindThrough<T>([this, name, w, c] { return editing_ == name ? *w : *c; },
                                       [w](T v) { *w = v; })}
            .onFocus([this, name, w, c] {
                // The copy is taken afresh on each focus, since the working value may still hold
                // another row's coefficient.
                editing_ = name;
                *w = *c;
            })
            .onEnter([this, w, take, accepted, message, next] {
                // A refused value stays in the working copy, so it is still shown for correction
                // while the field is being edited.
                if (!accepted(static_cast<double>(*w))) return refuse(message);
                take();
                return next;
            })
            .onLeft([this, w, take, accepted, message] {
                // Clearing this first makes the field read its row again. If row 0 holds 697.7 and
                // a typed value is refused, the field is back to 697.7 and the typed value is
                // dropped.
                editing_.clear();
                if (accepted(static_cast<double>(*w)))
                    take();
                else
                    refuse(message);
            });
    };

    // a field's value judged by its range
    auto in = [](const FieldRange& range, auto& v) { return Check([&range, &v] { return range.holds(v); }); };

    FieldRows rows;
    rows.push_back(plain("Text1", kAreaMask, kAreaLength, t.KanbenAreaInside, in(kGuideA1Range, t.KanbenAreaInside),
                         kGuideA1Message, "Text2"));
    rows.push_back(plain("Text2", kAreaMask, kAreaLength, t.KanbenAreaOutside, in(kGuideA2Range, t.KanbenAreaOutside),
                         kGuideA2Message, "Text3", false));
    rows.push_back(plain("Text3", kAreaMask, kAreaLength, t.KanbenAreaDirect, in(kGuideA3Range, t.KanbenAreaDirect),
                         kGuideA3Message, "Text13"));
    FieldRow f1 = plain("Text13", kCoefMask, kCoefLength, t.KanbenCoefF1, in(kGuideCoefRange, t.KanbenCoefF1),
                        kGuideCoefMessage, "Text14");
    // leaving f1 with an accepted value makes it the coefficient in use
    f1.left = [this, &t, accepted = in(kGuideCoefRange, t.KanbenCoefF1)] {
        // This handler takes the place of the one plain() set, so it has to tell the refusal
        // itself.
        if (!accepted()) {
            refuse(kGuideCoefMessage);
            return;
        }
        // No edit is marked here, because a changed f1 was already marked when it was stored.
        t.KanbenCoefF = t.KanbenCoefF1;
    };
    rows.push_back(std::move(f1));
    rows.push_back(plain("Text14", kCoefMask, kCoefLength, t.KanbenCoefF2, in(kGuideCoefRange, t.KanbenCoefF2),
                         kGuideCoefMessage, GuideFormulaField(0, 0)));

    // The length follows FormulaBDecimals while the mask follows FormulaBFormat, so the two
    // settings have to agree. An empty format falls back to the three-decimal mask.
    const bool threeDecimals = m_.FormulaBDecimals == 1;
    const std::string bMask = m_.FormulaBFormat.empty() ? std::string(kBMaskThree) : m_.FormulaBFormat;
    auto aOk = [](double v) { return kGuideARange.holds(v); };
    auto bOk = [](double v) { return kGuideBRange.holds(v); };
    auto nOk = [](double v) { return kGuideNRange.holds(v); };
    auto mOk = [](double v) { return kGuideMRange.holds(v); };
    for (int row = 0; row < 3; ++row) {
        const RowCells r = Row(t, row);
        // Enter in m leads to a of the next row, so "Text7_0" goes to "Text4_1", and the last row
        // goes on to ti.
        const std::string after = row < 2 ? GuideFormulaField(0, row + 1) : std::string("Text8");
        rows.push_back(formula(0, row, kAMask, kALength, t.KanbenA, *r.a, aOk, kGuideFieldAMessage,
                               GuideFormulaField(1, row)));
        rows.push_back(formula(1, row, bMask, threeDecimals ? kBLengthThree : kBLengthFour, t.KanbenB, *r.b, bOk,
                               kGuideFieldBMessage, GuideFormulaField(2, row)));
        rows.push_back(formula(2, row, kNMMask, kNMLength, t.KanbenN, *r.n, nOk, kGuideFieldNMessage,
                               GuideFormulaField(3, row)));
        rows.push_back(formula(3, row, kNMMask, kNMLength, t.KanbenM, *r.m, mOk, kGuideFieldMMessage, after));
    }

    rows.push_back(plain("Text8", kTiMask, kTiLength, t.KanbenGuideTi, in(kGuideTiRange, t.KanbenGuideTi), kGuideTiMessage,
                         "Text9"));
    rows.push_back(plain("Text9", kLengthMask, kLengthLength, t.KanbenHeadH, in(kGuideHRange, t.KanbenHeadH), kGuideHMessage,
                         "Text10"));
    rows.push_back(plain("Text10", kLengthMask, kLengthLength, t.KanbenOverflowHh, in(kGuideHhRange, t.KanbenOverflowHh),
                         kGuideHhMessage, "Text12"));
    rows.push_back(plain("Text12", kLengthMask, kLengthLength, t.KanbenSpillB0, in(kGuideB0Range, t.KanbenSpillB0),
                         kGuideB0Message, "Text15"));
    // Enter in B1 with an accepted width calculates, then the focus goes to "次画面"
    FieldRow b1 = plain("Text15", kLengthMask, kLengthLength, t.KanbenSpillB1, in(kGuideB1Range, t.KanbenSpillB1),
                        kGuideB1Message, "Command21");
    // This replaces the Enter step made by plain(). The focus moves on however the calculation
    // ends, since calculate() tells its own message.
    b1.entered = [this, accepted = in(kGuideB1Range, t.KanbenSpillB1)] {
        if (!accepted()) return refuse(kGuideB1Message);
        calculate();
        return std::string("Command21");
    };
    rows.push_back(std::move(b1));
    return rows;
}

// ---- the calculation ----------------------------------------------------------------------------

void Gkaninp2::showResult()
{
    state_.setText(kGuideQcLabel, last_.qcLine);
    state_.setText(kGuideRcLabel, last_.rcLine);
    state_.setText(kGuideVolumeLabel, last_.volumeLine);
}

bool Gkaninp2::run()
{
    GuidelineResult r = Gkeisan(m_);
    // Nothing was calculated, so the last result, the edit mark and the volume handed on all stay
    // as they were.
    if (r.end == GuidelineEnd::Skipped) return false;
    last_ = std::move(r);
    // only an adopted volume is one of the inputs shown; any other end withdraws the one handed on
    if (last_.end == GuidelineEnd::Adopted) result_.resulted();
    else result_.withdraw();
    return true;
}

void Gkaninp2::calculate()
{
    if (!run()) return;
    // The message is told below, so next() must not count it as still untold.
    unheard_ = false;
    showResult();
    // The result lines are set before this, so they already belong to the calculation the message
    // speaks of.
    if (last_.message) refuse(last_.message->text, last_.message->beep);
}

void Gkaninp2::settle()
{
    // leave() runs this function only when an input was stored since the last result; otherwise
    // the way out asks and calculates nothing.
    result_.leave([this] {
        const KanbenTool& t = m_;
        // Only a and m of the 1/50-year row are tested, and a is named first when both are 0.
        // Returning false makes leave() withdraw the volume.
        if (t.KanbenA50 == 0 || t.KanbenM50 == 0) {
            // nothing can be calculated: the 1/50-year formula is not complete
            refuse(t.KanbenA50 == 0 ? GuideAMessage(1) : GuideMMessage(1));
            return false;
        }
        calculate();
        // calculate() returns nothing, so its outcome is read from the kept result. A spillway too
        // small, for example, counts as a refusal here, although next() can still go on from it.
        return last_.end == GuidelineEnd::Adopted;
    });
}

// ---- ways out -----------------------------------------------------------------------------------

std::optional<Route> Gkaninp2::next()
{
    // Set once calculate() has run in this call, so that its message is not told a second time
    // below.
    bool told = false;
    if (m_.ToolCalcFresh == 0) {
        const KanbenTool& t = m_;
        if (t.KanbenA50 == 0 || t.KanbenM50 == 0) {
            // nothing can be calculated: the 1/50-year formula is not complete
            refuse(t.KanbenA50 == 0 ? GuideAMessage(1) : GuideMMessage(1));
            return std::nullopt;
        }
        calculate();
        told = true;
    }
    // Without computed results the screen stays. If no new calculation ran, the old refusal is
    // told again, so the user sees why nothing moved.
    if (!last_.computed()) {
        if (!told && last_.message) refuse(last_.message->text, last_.message->beep);
        return std::nullopt;
    }
    // a note of the results made on opening is told once, before the widths are adopted
    if (!told && unheard_ && last_.message) refuse(last_.message->text, last_.message->beep);
    unheard_ = false;
    GuidelineAdoptWidths(m_);
    return KanbenNavigatorRoute(route(KanbenButton::Next));
}

// Next leads forward and the other ways out lead backward. The print flag is touched only when the
// job is the stand-alone tool: 1 for Next, Back and First, 0 for Menu. Menu names no target of its
// own and leaves that member at its default.
KanbenRoute Gkaninp2::route(KanbenButton button) const
{
    KanbenRoute r;
    r.exists = true;
    const bool tool = m_.JobKind == kJobKanbenTool;
    switch (button) {
    case KanbenButton::Next:
        r.target = kSimplifiedMenuScreen;
        r.navBackFlag = kNavForward;
        if (tool) r.skipToolPrint = 1;
        break;
    case KanbenButton::Back:
    case KanbenButton::First:
        r.target = kFileDialogScreen;
        r.navBackFlag = kNavBackward;
        if (tool) r.skipToolPrint = 1;
        break;
    case KanbenButton::Menu:
        r.navBackFlag = kNavBackward;
        if (tool) r.skipToolPrint = 0;
        break;
    // A new, empty route is returned because `r` is already marked as existing.
    case KanbenButton::Drain: return {};
    }
    return r;
}

Route Gkaninp2::back()
{
    // Settling comes first because it can change or withdraw the volume handed on. It returns
    // nothing and so cannot stop the way out: after a refusal the user still leaves, without a
    // volume.
    settle();
    return KanbenNavigatorRoute(route(KanbenButton::Back));
}

Route Gkaninp2::first()
{
    settle();
    return KanbenNavigatorRoute(route(KanbenButton::First));
}

Route Gkaninp2::menu()
{
    settle();
    return KanbenNavigatorRoute(route(KanbenButton::Menu));
}

RouteTarget Gkaninp2::target(KanbenButton button) const
{
    const KanbenRoute r = route(button);
    // A button without a route, such as Drain, gives an empty target.
    if (!r.exists) return {};
    return RouteTarget(r.target);
}

// ---- the formula display ------------------------------------------------------------------------

GkFormulaDisplay Gkaninp2::formula() const
{
    // The same places as the simplified-method screens' (the exponent follows the closing bracket).
    switch (m_.KanbenFormulaForm) {
    case kFormulaFormNagano: return {"(ti + b)", "        n/m", 0};
    case kFormulaFormKinki: return {"(√ti + b)", "n/m", 700};
    // Every form other than the two above gets this layout.
    default: return {"ti       + b", "n/m", 200};
    }
}

std::string Gkaninp2::takeFocus()
{
    std::string f = std::move(focus_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly; a second call
    // then returns "" and the focus is moved only once per request.
    focus_.clear();
    return f;
}

}  // namespace kelvo::gui
