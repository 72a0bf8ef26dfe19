// The on-site input screen without widgets (see gkaninp.h).
#include "tools/kanben/gkaninp.h"

#include <cmath>
#include <utility>

#include "chains/pondchains.h"
#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "tools/kanben/infiltrationpondvolume.h"
#include "tools/kanben/kanbeninputcommon.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo::gui {

namespace {

// Masks and lengths of the fields.
constexpr const char* kAreaMask = "####0.000";
// The typing limits given in fields() equal the length of the masks: "0.000" takes 5 characters,
// "#####0.000" takes 10. Change a mask and its limit together.
constexpr const char* kCoefMask = "0.000";
constexpr const char* kAMask = "#####0.000";
constexpr const char* kNMMask = "###0.000";
constexpr const char* kTMask = "####0.000";
constexpr const char* kQcMask = "##0.000";
constexpr const char* kPondAreaMask = "####0.000";
constexpr const char* kZMask = "#0.00";
constexpr const char* kKMask = "0.0000000";
constexpr const char* kPitchMask = "##0";
constexpr const char* kPondingMask = "###0.00";
// Fallback for b when the model names no format of its own. The limit is chosen separately, by the
// number of decimals, as 9 or 10 characters.
constexpr const char* kBMaskThree = "####0.000";
constexpr int kBLengthThree = 9, kBLengthFour = 10;


// The second solution's row of the result block and the value choice.
constexpr const char* kSecondRow[] = {"Label18_1", "Label20_1", "Label31_1", "Label19_1", "Label21_1", "Label47", "Label32_1"};
// Shown when a result offers two solutions to choose from; load() hides the group before a view
// can show it again.
constexpr const char* kValueChoice[] = {"Label33", "Frame5", "Option9", "Option10"};
constexpr const char* kRcLine[] = {"Label37", "Frame9", "Option5", "Option6", "Label38", "Text1", "Label48"};
constexpr const char* kPondingRow[] = {"Label24", "Label25", "Label26", "Label27", "Command6"};
constexpr const char* kPitchLine[] = {"Label29", "Text11", "Label30"};
constexpr const char* kFcRow[] = {"Label34", "Frame4", "Option11_0", "Option11_1"};
// The yes/no pairs for changing rc (Option5, Option6) and the time (Option7, Option8). load()
// clears all four, so neither answer is marked until a view or the user sets one.
constexpr const char* kChangeOptions[] = {"Option5", "Option6", "Option7", "Option8"};

const std::string kStorageFormula = "Vi=(ri-rc/Z)･60･ti･ft･A/360";
const std::string kStorageFcFormula = "Vi=(ri-rc/Z-Fc)･60･ti･ft･A/360";
const std::string kSingleCaption = "(単独での必要調節容量)";
const std::string kResultCaption = "計算結果";

// A site value other than the on-site one reads as off-site.
std::string SiteText(int16_t site) { return site == kKanbenOnSite ? "(オンサイト)" : "(オフサイト)"; }

}  // namespace

// The callback is what withdrawing a result means on this screen: the volume goes back to 0. It
// refers to the model, which therefore has to outlive this controller.
Gkaninp::Gkaninp(Model& m, Prompt& prompt) : m_(m), prompt_(prompt), result_(m, [&m] { m.RoughVolume = 0; }) {}

int16_t Gkaninp::kind() const
{
    // A kind outside the range is treated as plain storage, without changing the model. The test
    // relies on the kind constants being consecutive from storage to combined infiltration.
    const int16_t k = m_.KanbenKind;
    return k >= kKanbenKindStorage && k <= kKanbenKindCombinedInfil ? k : kKanbenKindStorage;
}

bool Gkaninp::pondingShown() const
{
    // Wider than pondingRequired(): the infiltration pond shows the ponding row too, but its value
    // stays blank and its inputs are not demanded.
    const int16_t k = kind();
    return (k == kKanbenKindStorage && m_.KanbenSite == kKanbenOnSite) || k == kKanbenKindWithInfil ||
           k == kKanbenKindInfilPond;
}

bool Gkaninp::pondingRequired() const
{
    const int16_t k = kind();
    return (k == kKanbenKindStorage && m_.KanbenSite == kKanbenOnSite) || k == kKanbenKindWithInfil;
}

KanbenRouteContext Gkaninp::routeContext() const
{
    // Passes the corrected kind instead of the raw KanbenKind, so routes and layout agree when the
    // model holds a kind out of range.
    return {m_.JobKind, m_.KanbenFromHfv, kind(), m_.KanbenSite, m_.KanbenStd};
}

// ---- load and activation ------------------------------------------------------------------------

void Gkaninp::load()
{
    const KanbenRouteContext c = routeContext();
    state_.show("Command1", KanbenFirstShown(kKanbenInputScreen, c));
    state_.show("Command4", KanbenMenuShown(kKanbenInputScreen, c));
    // Marks the calculation as stale. Unless activate() or a button calculates first, a checked
    // way out has to run it again.
    m_.ToolCalcFresh = 0;
    state_.hide("Frame7");
    fbRows_.clear();
    gridRefill_ = true;
    intensityCheck_ = kKanbenIntensityUsable;
    calcUsable_ = false;
    calcMessages_.clear();
    for (const char* name : kFcRow) state_.show(name, kind() == kKanbenKindWithInfil);

    const int16_t k = kind();
    std::optional<KanbenResultView> refilled;
    switch (k) {
    case kKanbenKindInfilPond:
        state_.setText("Label1", "浸透施設の単独計算");
        // No view comes back here, so the result labels are not refilled for the infiltration
        // pond.
        SINTOONLY(m_);
        break;
    case kKanbenKindWithInfil:
        // These two values are put in the model before CHORYUONLY works on it, so keep them above
        // the call.
        m_.KanbenVcr = m_.KanbenRm;
        m_.KanbenSumArea = m_.KanbenA1Infil;
        state_.setText("Label1", "貯留施設と浸透施設の併用計算" + SiteText(m_.KanbenSite));
        refilled = CHORYUONLY(m_);
        break;
    case kKanbenKindWithStorage:
        state_.setText("Label1", "併用施設による容量計算(貯留施設を併用)");
        refilled = CHORYUONLY(m_);
        break;
    case kKanbenKindCombinedInfil:
        state_.setText("Label1", "併用施設による容量計算(浸透施設を併用)");
        refilled = CHORYUONLY(m_);
        break;
    default:
        state_.setText("Label1", "貯留施設の単独計算" + SiteText(m_.KanbenSite));
        refilled = CHORYUONLY(m_);
        break;
    }
    // The order matters from here: the second row, the value choice and the change options are
    // reset first, and then showView() turns on again what the held result needs.
    layoutByKind();
    for (const char* name : kSecondRow) state_.hide(name);
    for (const char* name : kValueChoice) state_.hide(name);
    for (const char* name : kChangeOptions) state_.setChecked(name, false);
    if (refilled) showView(*refilled);
    state_.setChecked("Option11_1", m_.FcFormula != 0);
    state_.setChecked("Option11_0", m_.FcFormula == 0);
    showTiUnit();
    showPitchPrint();
    showRows();
    showPonding();
}

void Gkaninp::layoutByKind()
{
    const int16_t k = kind();
    // The same kinds as in pondingRequired(). They get the hint 5/4=1.25 for Z, the other storage
    // kinds Z=2; the hint is text and does not set Z.
    const bool onSiteZ = (k == kKanbenKindStorage && m_.KanbenSite == kKanbenOnSite) || k == kKanbenKindWithInfil;
    const char* title = "調節池単独での必要調節容量計算";
    if (k == kKanbenKindWithInfil) title = "貯留施設と浸透施設との併用計算(ｵﾝｻｲﾄ)";
    if (k == kKanbenKindWithStorage) title = "１．調節池単独での必要調節容量";
    if (k == kKanbenKindCombinedInfil) title = "併用施設による容量計算(浸透施設を併用)";
    if (k == kKanbenKindInfilPond) title = "浸透池単独での必要調節容量計算データの入力";
    state_.setText("Frame1", title);

    const bool storage = storageKinds();
    // Rows 5 and 6 serve two sets of inputs: Qc and Z for the storage kinds, pond area and K for
    // the infiltration pond. fields() makes the same choice for Text9 and Text10, so captions and
    // bindings must change together.
    state_.setText("Label13", storage ? "(５)許容放流量　　　　 Qc=" : "(５)浸透池底面積　　　 a'=");
    state_.setText("Label14", storage ? " (m /s)" : " (㎡)");
    state_.show("Label15", storage);
    state_.setText("Label22", storage ? "(６)定数(Z)" : "(６)浸透係数(K)");
    state_.setText("Label23", !storage ? "(cm/s)" : onSiteZ ? "ｵﾝｻｲﾄは､5/4=1.25" : "ｵﾌｻｲﾄは､Z=2");
    state_.show("Label35", storage);
    // The formula with Fc belongs to the two kinds that combine storage with infiltration in this
    // way; the other storage kinds show it without Fc.
    state_.setText("Label35", k == kKanbenKindWithInfil || k == kKanbenKindCombinedInfil ? kStorageFcFormula : kStorageFormula);
    std::string caption = kResultCaption;
    if (k == kKanbenKindStorage || k == kKanbenKindWithStorage) caption = kSingleCaption + kResultCaption;
    if (k == kKanbenKindInfilPond) caption = "計算結果(浸透池での必要貯水容量)";
    state_.setText("Label36", caption);
    state_.setText("Label17", k == kKanbenKindInfilPond     ? "貯留量(V)"
                              : k == kKanbenKindWithStorage ? "貯留量(V')="
                                                            : "貯留量(V) =");
    for (const char* name : kRcLine) state_.show(name, storage);
    state_.setText("Label5", "(３)降雨強度式における係数");
}

void Gkaninp::showTiUnit()
{
    // The unit appears at the options, at both result rows and at the changed time, so they are
    // all set here to stay in step.
    const bool hours = m_.KanbenTiUnit == kKanbenTiHours;
    state_.setChecked("Option1", !hours);
    state_.setChecked("Option2", hours);
    state_.setText("Label20_0", m_.KanbenTiUnitText);
    state_.setText("Label20_1", m_.KanbenTiUnitText);
    state_.setText("Label49", hours ? "(時間)" : "(分)");  // the changed time T in the unit of ti
}

void Gkaninp::showPitchPrint()
{
    const bool print = m_.KanbenPitchPrint == kKanbenPitchPrintYes;
    state_.setChecked("Option3", print);
    state_.setChecked("Option4", !print);
    for (const char* name : kPitchLine) state_.show(name, print);
}

void Gkaninp::showRows()
{
    // The ponding row takes number 7 when it is shown, which moves the print option from 7 to 8
    // and the Fc formula from 8 to 9.
    const bool ponding = pondingShown();
    state_.setText("Label28", ponding ? "(８)計算ﾋﾟｯﾁ毎の容量印刷" : "(７)計算ﾋﾟｯﾁ毎の容量印刷");
    state_.setText("Label34", ponding ? "(９)Ｆcの計算式" : "(８)Ｆcの計算式");
}

void Gkaninp::showPonding()
{
    for (const char* name : kPondingRow) state_.show(name, pondingShown());
    // The ponding time is element 2 of DrainH1; element 1 is the depth H1 that
    // checkedCalculation() tests.
    state_.setText("Label26", pondingRequired() ? FormatR(m_.DrainH1(2), kPondingMask) : "");
}

void Gkaninp::activate()
{
    // The inputs held calculated again: a usable result is that of the inputs shown; one that is
    // not leaves the volume held alone (opening withdraws nothing). New data that no calculation
    // has solved yet wait for "計算実行" or "次画面".
    if (m_.KanbenA != 0 && m_.KanbenM != 0 && !KanbenAwaitsFirstCalculation(m_, KanbenInputCalc::OneArea)) {
        // Unlike calculate(), this path does not call settle(): a failed run on opening must not
        // clear the volume already held.
        m_.ToolCalcFresh = 1;
        runCalculation();
        if (calcUsable_) result_.resulted();
        showCheck(KanbenCheckIntensity(m_, false));
    }
    focus_ = "Text2";
}

// ---- fields -------------------------------------------------------------------------------------

template <class T>
FieldCell Gkaninp::tracked(T& value)
{
    // Wraps the setter of the shared tracked cell so that storing a value also forgets the last
    // refusal told on leaving. After an edit, the same message may be told again.
    FieldCell cell = KanbenTrackedCell(m_, value);
    cell.set = [this, set = std::move(cell.set)](double v) {
        leftRefusal_.clear();
        set(v);
    };
    return cell;
}

double& Gkaninp::timeCell()
{
    // Returns a reference into the model, so writing to it changes the time itself. With two
    // solutions, choice 2 gives T(2), and 0 or 1 gives T(1); with any other count it is
    // KanbenTiMax.
    return m_.KanbenSolutionCount == 2 ? m_.KanbenSolutionT(m_.KanbenValueChoice == 2 ? 2 : 1) : m_.KanbenTiMax;
}

std::string Gkaninp::refuse(const std::string& message, bool beep)
{
    return KanbenRefuse(prompt_, message, beep);
}

void Gkaninp::refuseOnLeaving(const std::string& message, bool beep)
{
    refuse(message, beep);
    // Remembered so that checkedCalculation() does not repeat the message when the click that left
    // the field was on a way out.
    leftRefusal_ = message;
}

FieldRows Gkaninp::fields()
{
    // The rows are used after this call returns. Their lambdas may capture t by reference because
    // it refers to the model, not to a local; true locals such as `storage` are captured by value.
    KanbenTool& t = m_;
    // The Enter rule of a field: accepted moves to `next`, refused tells and stays.
    auto enter = [this](std::function<bool()> accepted, std::string message, std::function<std::string()> next) {
        return [this, accepted = std::move(accepted), message = std::move(message), next = std::move(next)] {
            return accepted() ? next() : refuse(message);
        };
    };
    // The leaving rule: refused tells, the focus goes on.
    auto leave = [this](std::function<bool()> accepted, std::string message, bool beep = true) {
        // Returns nothing, so it cannot hold the focus. A refused value stays in the model, and
        // the ways out check it again.
        return [this, accepted = std::move(accepted), message = std::move(message), beep] {
            if (!accepted()) refuseOnLeaving(message, beep);
        };
    };
    auto to = [](std::string name) { return [name = std::move(name)] { return name; }; };
    auto rule = [](const char* mask, int length) { return NumericRule(mask).setTypingLimit(length); };

    auto area = [&t] { return kKanbenAreaRange.holds(t.KanbenArea); };
    auto coef = [&t] { return kKanbenCoefRange.holds(t.KanbenCoefF); };
    auto a = [&t] { return kKanbenARange.holds(t.KanbenA); };
    auto b = [&t] { return kKanbenBRange.holds(t.KanbenB); };
    auto n = [&t] { return kKanbenNRange.holds(t.KanbenN); };
    auto mm = [&t] { return kKanbenMRange.holds(t.KanbenM); };
    auto duration = [&t] { return kKanbenTRange.holds(t.KanbenDuration); };
    // Read once, when the rows are built. A change of the b format or of the kind reaches the
    // fields through a new call of fields().
    const bool fourDecimals = m_.FormulaBDecimals != 1;
    const std::string bMask = m_.FormulaBFormat.empty() ? std::string(kBMaskThree) : m_.FormulaBFormat;

    FieldRows rows;
    // The area has one message for Enter and another for leaving, and the latter comes without a
    // beep. checkedCalculation() uses the leaving text, which lets it recognise a message already
    // told.
    rows.push_back(FieldRow{"Text2", rule(kAreaMask, 9), tracked(t.KanbenArea)}
                       .onEnter(enter(area, kGkAreaEnterMessage, to("Text3")))
                       .onLeft(leave(area, kGkAreaMessage, false)));
    // Enter moves to whichever unit option is currently chosen, so the target is looked up at the
    // key press and not when the row is built.
    rows.push_back(FieldRow{"Text3", rule(kCoefMask, 5), tracked(t.KanbenCoefF)}
                       .onEnter(enter(coef, kGkCoefMessage,
                                      [&t] { return std::string(t.KanbenTiUnit == kKanbenTiHours ? "Option2" : "Option1"); }))
                       .onLeft(leave(coef, kGkCoefMessage)));
    rows.push_back(FieldRow{"Text4", rule(kAMask, 10), tracked(t.KanbenA)}
                       .onEnter(enter(a, kGkAMessage, to("Text5")))
                       .onLeft(leave(a, kGkAMessage)));
    rows.push_back(FieldRow{"Text5", NumericRule(bMask).setTypingLimit(fourDecimals ? kBLengthFour : kBLengthThree),
                            tracked(t.KanbenB)}
                       .onEnter(enter(b, kGkBMessage, to("Text6")))
                       .onLeft(leave(b, kGkBMessage)));
    rows.push_back(FieldRow{"Text6", rule(kNMMask, 8), tracked(t.KanbenN)}
                       .onEnter(enter(n, kGkNMessage, to("Text7")))
                       .onLeft(leave(n, kGkNMessage)));
    rows.push_back(FieldRow{"Text7", rule(kNMMask, 8), tracked(t.KanbenM)}
                       .onEnter(enter(mm, kGkMMessage, to("Text8")))
                       .onLeft(leave(mm, kGkMMessage)));
    rows.push_back(FieldRow{"Text8", rule(kTMask, 9), tracked(t.KanbenDuration)}
                       .onEnter(enter(duration, kGkTMessage, to("Text9")))
                       .onLeft(leave(duration, kGkTMessage)));
    auto pitchOption = [&t] { return std::string(t.KanbenPitchPrint == kKanbenPitchPrintYes ? "Option3" : "Option4"); };
    if (storageKinds()) {
        auto qc = [&t] { return kKanbenQcRange.holds(t.KanbenQc); };
        auto z = [&t] { return KanbenZAccepted(t.KanbenZ); };
        rows.push_back(FieldRow{"Text9", rule(kQcMask, 7), tracked(t.KanbenQc)}
                           .onEnter(enter(qc, kGkQcMessage, to("Text10")))
                           .onLeft([this, &t, qc] {
                               if (!qc()) {
                                   refuseOnLeaving(kGkQcMessage);
                                   return;
                               }
                               // A Qc of 0 that passes the range is replaced by a least value,
                               // since checkedCalculation() does the same before calculating. The
                               // write bypasses the tracked cell and so does not count as an edit.
                               if (t.KanbenQc == 0) t.KanbenQc = kGkLeastQc;  // shown as 0.000 still
                           }));
        rows.push_back(FieldRow{"Text10", rule(kZMask, 5), tracked(t.KanbenZ)}
                           .onEnter(enter(z, kGkZMessage, pitchOption))
                           .onLeft(leave(z, kGkZMessage)));
    } else {
        auto pond = [&t] { return kKanbenPondAreaRange.holds(t.KanbenInfilPondArea); };
        auto k = [&t] { return kKanbenKRange.holds(t.KanbenInfilK); };
        rows.push_back(FieldRow{"Text9", rule(kPondAreaMask, 9), tracked(t.KanbenInfilPondArea)}
                           .onEnter(enter(pond, kGkPondAreaMessage, to("Text10")))
                           .onLeft(leave(pond, kGkPondAreaMessage)));
        rows.push_back(FieldRow{"Text10", rule(kKMask, 9), tracked(t.KanbenInfilK)}
                           .onEnter(enter(k, kGkKMessage, pitchOption))
                           .onLeft(leave(k, kGkKMessage)));
    }
    auto pitch = [&t] { return t.KanbenPitch > 0; };
    const bool storage = storageKinds();
    rows.push_back(FieldRow{"Text11", rule(kPitchMask, 3), tracked(t.KanbenPitch)}
                       .onFocus([&t] {
                           // Offers the default pitch as soon as the empty field gets the focus,
                           // so that leaving it untouched is not refused.
                           if (t.KanbenPitch == 0) t.KanbenPitch = kGkDefaultPitch;
                       })
                       .onEnter(enter(pitch, kGkPitchMessage, [storage] { return std::string(storage ? "Option6" : ""); }))
                       .onLeft(leave(pitch, kGkPitchMessage)));
    auto rc = [&t] { return t.KanbenRc > 0; };
    // Tests for a positive value only. The rc line is shown for storage kinds alone, but the row
    // exists for every kind.
    rows.push_back(FieldRow{"Text1", rule(kKanbenRcMask, kKanbenRcLength), tracked(t.KanbenRc)}
                       .onEnter(enter(rc, kGkRcMessage, to("Option8")))
                       .onLeft(leave(rc, kGkRcMessage)));
    auto time = [this] { return timeCell() > 0; };
    rows.push_back(
        FieldRow{"Text12", rule(kKanbenChangedTimeMask, kKanbenChangedTimeLength),
                 BindThrough<double>([this] { return timeCell(); },
                                     [this](double v) {
                                         // The time is bound through functions because timeCell()
                                         // can point to another cell after a new choice. The
                                         // comparison must come before the store; otherwise no
                                         // change would be seen and the old result would pass as
                                         // current.
                                         if (v != timeCell()) {
                                             m_.ToolCalcFresh = 0;
                                             result_.edited();
                                         }
                                         timeCell() = v;
                                     })}
            .onEnter(enter(time, kGkTimeMessage, to("Command21")))
            .onLeft([this, time] {
                // Uses plain refuse(): the time is not among the checks of checkedCalculation(),
                // so there is no repeated message to suppress.
                if (!time()) {
                    refuse(kGkTimeMessage);
                    return;
                }
                // the time is taken whole; the report tells whether it differs from the computed one
                const double whole = Int(timeCell() + 0.5);
                // Both sides are rounded half up. A computed 12.4 was kept as 12, so typing 12.3
                // gives Int(12.8) = 12 and basis 0, while 12.5 gives 13 and basis 1.
                m_.KanbenTimeBasis = whole != m_.KanbenTimeBeforeChange(1) ? 1 : 0;
                timeCell() = whole;
            }));
    return rows;
}

// ---- options ------------------------------------------------------------------------------------

void Gkaninp::chooseTiUnit(int16_t unit)
{
    KanbenChooseTiUnit(m_, unit);
    showTiUnit();
    focus_ = "Text4";
}

void Gkaninp::choosePitchPrint(int16_t choice)
{
    m_.KanbenPitchPrint = choice == kKanbenPitchPrintYes ? kKanbenPitchPrintYes : kKanbenPitchPrintNo;
    showPitchPrint();
    // Without printing there is no pitch to type, so the focus skips to the rc choice; for the
    // infiltration pond, which has no rc line, no focus is requested.
    if (m_.KanbenPitchPrint == kKanbenPitchPrintYes) focus_ = "Text11";
    else if (storageKinds()) focus_ = "Option6";
}

void Gkaninp::chooseRcChange(int16_t choice)
{
    state_.setChecked("Option5", choice == kKanbenChangeYes);
    state_.setChecked("Option6", choice != kKanbenChangeYes);
    if (choice != kKanbenChangeYes) {
        m_.KanbenRcChange = kKanbenChangeNo;
        focus_ = "Option8";
        return;
    }
    m_.KanbenRcChange = kKanbenChangeYes;
    // Done on the first "yes" only. By a second one KanbenRc may hold a typed value, which would
    // overwrite the computed rc.
    if (m_.KanbenRcChangeArmed(1) == 0) {
        m_.KanbenRcChangeArmed(1) = 1;
        m_.KanbenDiscriminant(2) = m_.KanbenRc;  // the computed rc, kept for the report
    }
    focus_ = "Text1";
}

void Gkaninp::chooseTimeChange(int16_t choice)
{
    state_.setChecked("Option7", choice == kKanbenChangeYes);
    state_.setChecked("Option8", choice != kKanbenChangeYes);
    if (choice != kKanbenChangeYes) {
        m_.KanbenTimeChange = kKanbenChangeNo;
        return;
    }
    m_.KanbenTimeChange = kKanbenChangeYes;
    // Armed once, like the rc change, so that a typed time cannot replace the computed one. For T
    // = 12.4 element 2 keeps 12.4 and element 1 the whole number 12 that Text12 is compared with.
    if (m_.KanbenTimeChangeArmed == 0) {
        m_.KanbenTimeChangeArmed = 1;
        const double t = m_.KanbenSolutionT(m_.KanbenValueChoice == 2 ? 2 : 1);
        m_.KanbenTimeBeforeChange(2) = t;
        m_.KanbenTimeBeforeChange(1) = Int(t + 0.5);
    }
    focus_ = "Text12";
}

void Gkaninp::chooseValue(int16_t choice)
{
    // Any choice other than 2 becomes 1. No calculation starts here, but with two solutions
    // timeCell() now addresses the other time.
    m_.KanbenValueChoice = choice == 2 ? 2 : 1;
    state_.setChecked("Option9", m_.KanbenValueChoice == 1);
    state_.setChecked("Option10", m_.KanbenValueChoice == 2);
}

void Gkaninp::chooseFcFormula(int16_t formula)
{
    const int16_t f = formula == 1 ? 1 : 0;
    // Choosing the formula already in force is no edit and keeps the result. A real change makes
    // it stale, so the test has to come before the store.
    if (f != m_.FcFormula) {
        m_.ToolCalcFresh = 0;
        result_.edited();
    }
    m_.FcFormula = f;
    state_.setChecked("Option11_1", f == 1);
    state_.setChecked("Option11_0", f == 0);
}

// ---- the calculation ----------------------------------------------------------------------------

bool Gkaninp::show(const std::vector<KanbenMessage>& messages)
{
    // Tells the messages in order and returns true when there were none.
    for (const KanbenMessage& message : messages) refuse(message.text, message.beep);
    return messages.empty();
}

void Gkaninp::showView(const KanbenResultView& view)
{
    for (int i = 0; i < 2; ++i) {
        const std::string at = "_" + std::to_string(i);
        const KanbenResultRow& row = view.rows[i];
        // A row beyond the count keeps its earlier texts; whether the second row is visible is
        // decided separately below.
        if (i >= view.count) continue;
        state_.setText("Label18" + at, row.time);
        state_.setText("Label20" + at, row.unit);
        state_.setText("Label19" + at, row.volume);
        state_.setText("Label31" + at, row.tag);
        state_.setText("Label32" + at, row.tag);
    }
    // The tags of the first row tell it from the second, so they appear only together with it.
    state_.show("Label31_0", view.showSecondRow);
    state_.show("Label32_0", view.showSecondRow);
    for (const char* name : kSecondRow) state_.show(name, view.showSecondRow);
    for (const char* name : kValueChoice) state_.show(name, view.showValueChoice);
    state_.setChecked("Option9", view.valueChoice != 2);
    state_.setChecked("Option10", view.valueChoice == 2);
    // Sets the option marks alone, not the change flags in the model. Option6 is marked for
    // storage kinds only, since the rc line is hidden otherwise.
    if (view.selectNoChange) {
        state_.setChecked("Option5", false);
        state_.setChecked("Option6", storageKinds());
        state_.setChecked("Option7", false);
        state_.setChecked("Option8", true);
    }
}

void Gkaninp::runCalculation()
{
    const KanbenCalcResult r = KanbenCalculate(m_);
    // Kept so that a later way out can tell the same refusal again without calculating.
    calcMessages_ = r.messages();
    show(calcMessages_);
    // Usable means that the search ran, a maximum was found, and the volume was calculated without
    // a message. The volume is tested for presence before it is read. An unusable run leaves the
    // earlier view in place.
    calcUsable_ = r.search.ran && m_.KanbenNoMaximum == 0 && r.volume && r.volume->ran && !r.volume->message;
    if (calcUsable_) showView(r.volume->view);
}

void Gkaninp::showCheck(const KanbenIntensityCheck& check)
{
    intensityCheck_ = check.code;
    if (check.message) refuse(check.message->text, check.message->beep);
    // The table of intensities opens for the negative case alone; for every other code it is
    // closed, even if an earlier check had opened it.
    if (check.code != kKanbenIntensityIsNegative) {
        state_.hide("Frame7");
        return;
    }
    state_.show("Frame7");
    fbRows_ = check.rows;
    gridRefill_ = true;
}

void Gkaninp::calculate()
{
    // With a or m still 0 there is no intensity formula to work with, so the button does nothing
    // and tells nothing.
    if (m_.KanbenA == 0 || m_.KanbenM == 0) return;
    m_.ToolCalcFresh = 1;
    runCalculation();
    // Settling comes straight after the run, so a failed calculation withdraws the volume before
    // the intensity check tells its own message.
    settle();
    showCheck(KanbenCheckIntensity(m_, false));
}

void Gkaninp::settle()
{
    if (calcUsable_) result_.resulted();
    else result_.withdraw();
}

void Gkaninp::recalculate()
{
    m_.ToolCalcFresh = 1;
    KanbenTool& t = m_;
    // The stored discriminant and roots are tested for formula form 0 alone. A negative
    // discriminant, or two roots of 0, means there is no maximum to start from.
    if (m_.KanbenFormulaForm == 0 && (t.KanbenDiscriminant(1) < 0 || (t.KanbenRootX1 == 0 && t.KanbenRootX2 == 0))) {
        refuse(kGkNoMaximumMessage);
        return;
    }
    const bool storage = storageKinds();
    // An rc change left on in the model is ignored for the infiltration pond, which has no rc.
    const bool rcChange = storage && t.KanbenRcChange == kKanbenChangeYes;
    const bool timeChange = t.KanbenTimeChange == kKanbenChangeYes;
    if (!rcChange && !timeChange) {
        refuse(kGkNothingChangedMessage);
        return;
    }
    if (rcChange && !(t.KanbenRc > 0)) {
        refuse(kGkRcMessage);
        return;
    }
    if (timeChange) {
        // One solution uses KanbenTiMax, two use the chosen time, and any other count gives 0,
        // which the next test refuses.
        const double time = t.KanbenSolutionCount == 1 ? t.KanbenTiMax
                            : t.KanbenSolutionCount == 2 ? t.KanbenSolutionT(t.KanbenValueChoice == 2 ? 2 : 1)
                                                         : 0;
        if (!(time > 0)) {
            refuse(kGkTimeMessage);
            return;
        }
    }
    if (t.KanbenValueChoice == 0) t.KanbenValueChoice = 1;
    std::vector<KanbenMessage> messages;
    std::optional<KanbenVolumeResult> volume;
    bool searched = true;
    if (!storage) {
        volume = SINTOKEISAN2(m_);
    } else {
        // rc is part of the storage formula, so changing it moves the maximum and the search must
        // run again before the volume. A changed time alone needs just the volume.
        if (rcChange) {
            const KanbenSearchResult s = CHORYUKEISAN1(m_);
            searched = s.ran;
            if (s.message) messages.push_back(*s.message);
        }
        if (m_.KanbenNoMaximum == 0) volume = CHORYUKEISAN2(m_);
    }
    if (volume && volume->message) messages.push_back(*volume->message);
    calcMessages_ = messages;
    show(messages);
    // `searched` stays true when no search was needed, so a pure time change is judged by its
    // volume alone.
    calcUsable_ = searched && m_.KanbenNoMaximum == 0 && volume && volume->ran && !volume->message;
    settle();
    if (calcUsable_) showView(volume->view);
}

void Gkaninp::reenter()
{
    // Closes the table of intensities and returns to the first coefficient of the formula, so that
    // the user can correct it.
    state_.hide("Frame7");
    focus_ = "Text4";
}

// ---- ways out -----------------------------------------------------------------------------------

std::optional<Route> Gkaninp::next()
{
    if (!nextChecked()) return std::nullopt;
    // The value choice and the pitch volumes are filled in only after the checks passed, so a
    // refused "next" leaves both as they were.
    if (m_.KanbenValueChoice == 0) m_.KanbenValueChoice = 1;
    if (m_.KanbenPitchPrint == kKanbenPitchPrintYes) KanbenFillPitchVolumes(m_);
    return leave(KanbenButton::Next);
}

bool Gkaninp::checkedCalculation()
{
    const KanbenTool& t = m_;
    const bool storage = storageKinds();
    // a refusal the field just left told (the click on this way out left it) is not told again
    const std::string told = std::exchange(leftRefusal_, {});
    // Example: leaving Text4 with a refused value tells the message, and the click on "next" that
    // caused it stays silent. The exchange above emptied the memory, so a second click tells it
    // again.
    auto stay = [this, told](const std::string& message) {
        if (message != told) refuse(message);
        return false;
    };
    if (!kKanbenAreaRange.holds(t.KanbenArea)) return stay(kGkAreaMessage);
    if (!kKanbenCoefRange.holds(t.KanbenCoefF)) return stay(kGkCoefMessage);
    if (!kKanbenARange.holds(t.KanbenA)) return stay(kGkAMessage);
    if (!kKanbenNRange.holds(t.KanbenN)) return stay(kGkNMessage);
    if (!kKanbenMRange.holds(t.KanbenM)) return stay(kGkMMessage);
    if (!kKanbenTRange.holds(t.KanbenDuration)) return stay(kGkTMessage);
    if (storage) {
        if (!kKanbenQcRange.holds(t.KanbenQc)) return stay(kGkQcMessage);
        // The same replacement as on leaving Text9, needed here for a Qc of 0 that did not pass
        // through that field. It is written through m_ because t is const.
        if (t.KanbenQc == 0) m_.KanbenQc = kGkLeastQc;
        if (!(KanbenZAccepted(t.KanbenZ))) return stay(kGkZMessage);
    } else {
        if (!kKanbenPondAreaRange.holds(t.KanbenInfilPondArea)) return stay(kGkPondAreaMessage);
        if (!kKanbenKRange.holds(t.KanbenInfilK)) return stay(kGkKMessage);
    }
    if (pondingRequired()) {
        // The product is 0 when either C or the orifice area is 0, so one test covers both inputs.
        const float ca = t.DrainCoefC * t.DrainOrificeArea;
        if (ca == 0 || t.DrainArea == 0 || t.DrainH1(1) == 0 || t.DrainH2 == 0) return stay(kGkPondingMessage);
    }
    // Comes after the range checks because it works on the inputs they have just accepted.
    const KanbenIntensityCheck check = KanbenCheckIntensity(m_, true);
    if (check.code != kKanbenIntensityUsable) {
        if (check.code == kKanbenIntensityIsNegative) {
            showCheck(check);
        } else {
            intensityCheck_ = check.code;
            state_.hide("Frame7");
            if (check.message) refuse(check.message->text, check.message->beep);
        }
        return false;
    }
    intensityCheck_ = check.code;
    state_.hide("Frame7");
    // A fresh result is not calculated twice. If that result was unusable, its stored messages are
    // told again instead.
    if (m_.ToolCalcFresh == 0) {
        m_.ToolCalcFresh = 1;
        runCalculation();
        settle();
    } else if (!calcUsable_) {
        show(calcMessages_);  // the last calculation's result is not one to carry on
    }
    if (!calcUsable_) {
        // Covers a run that failed without a message, so that the user learns why the screen
        // stays.
        if (calcMessages_.empty()) refuse(kKanbenNoMaximum);
        return false;
    }
    return true;
}

Route Gkaninp::leave(KanbenButton button)
{
    const KanbenRoute r = KanbenRouteOf(kKanbenInputScreen, button, routeContext());
    // Written to the model only when the route supplies one; otherwise the context already there
    // is kept.
    if (r.returnContext) m_.ReturnContext = *r.returnContext;
    return KanbenNavigatorRoute(r);
}

bool Gkaninp::nextChecked()
{
    // After an edit a refusal withdraws the volume at once: the screen stays without a result of
    // earlier inputs, and a later way out has nothing left to calculate or to tell again.
    if (!result_.editedSinceResult()) return checkedCalculation();
    // After an edit, only an actual recalculation lets "next" go on; any other outcome keeps the
    // screen open.
    return result_.leave([this] { return checkedCalculation(); }) == ToolLeave::Recalculated;
}

Route Gkaninp::leaveTool(KanbenButton button)
{
    // The outcome is ignored on purpose of the route: back, first and menu leave even when the
    // check refuses, unlike next().
    result_.leave([this] { return checkedCalculation(); });
    return leave(button);
}

Route Gkaninp::back() { return leaveTool(KanbenButton::Back); }
Route Gkaninp::first() { return leaveTool(KanbenButton::First); }
Route Gkaninp::menu() { return leaveTool(KanbenButton::Menu); }

// Applies the same rule as leaveTool() when the window closes, but there is no route to return.
void Gkaninp::closed() { result_.leave([this] { return checkedCalculation(); }); }
// Goes to the ponding-time screen without checking the inputs, since that is where missing ponding
// values are entered.
Route Gkaninp::ponding() { return leave(KanbenButton::Drain); }

RouteTarget Gkaninp::target(KanbenButton button) const
{
    // Asks for the destination only; unlike leave(), it does not touch the return context.
    return KanbenRouteTarget(kKanbenInputScreen, button, routeContext());
}

// ---- Frame7 and the formula display -------------------------------------------------------------

std::string Gkaninp::fbCell(int row, int col) const
{
    // Row 0 is the heading, so data row n is element n - 1. With three rows held, row 3 reads
    // element 2 and row 4 gives an empty text.
    if (row == 0) return col == 0 ? " 継続時間(" + m_.KanbenTiUnitText + ")" : " 降雨強度(mm/hr)";
    if (row < 1 || row > static_cast<int>(fbRows_.size())) return {};
    const KanbenIntensityRow& r = fbRows_[static_cast<std::size_t>(row - 1)];
    return col == 0 ? r.duration : r.intensity;
}

bool Gkaninp::takeGridRefill()
{
    // A one-time signal: reading it clears it, so the grid is refilled once for each load or new
    // table.
    const bool refill = gridRefill_;
    gridRefill_ = false;
    return refill;
}

GkFormulaDisplay Gkaninp::formula() const
{
    // Any form other than 1 or 2 falls to the default layout, which is also the one for form 0.
    switch (m_.KanbenFormulaForm) {
    case 1: return {"(ti + b)", "        n/m", 0};
    case 2: return {"(√ti + b)", "n/m", 700};
    default: return {"ti       + b", "n/m", 200};
    }
}

std::string Gkaninp::takeFocus()
{
    // Hands over the requested focus once. The explicit clear is needed because a moved-from
    // string has no guaranteed content, and a leftover name would move the focus again.
    std::string f = std::move(focus_);
    focus_.clear();
    return f;
}

}  // namespace kelvo::gui
