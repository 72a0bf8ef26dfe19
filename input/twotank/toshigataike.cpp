// The two-tank pond's conditions screen's rules (see toshigataike.h).
#include "input/twotank/toshigataike.h"


#include "chains/pondchains.h"
#include "chains/chainroutes.h"
#include "core/format/formatr.h"

namespace kelvo::gui {

namespace {

// Runs the conditions screen against the Model tables at the current stage and pond, with no
// widget of its own. load() and chooseCase() put texts, checked options and visibility into
// state_, while the rows from fields() read and write the tables directly through closures. The
// stored case decides whether the four slopes are shown, where Enter leads after Text2 and what
// next() judges. A refusal goes to the Prompt and yields an empty string or no route, and the
// value stays in the model, so next() judges everything again before it lets the user on.
constexpr std::string_view kMaskWidth = "###0.000";
constexpr std::string_view kMaskCrest = "##0.000";
constexpr std::string_view kMaskSlope = "####0";
// Each count equals the length of its mask, as "###0.000" has 8 characters, so right-aligned texts
// fill the field; change a mask and its count together.
constexpr int kCharsWidth = 8, kCharsCrest = 7, kCharsSlope = 5;
constexpr NumericRange kSlopeRange = NumericRange::AtLeast(0.0);

// The slope fields in their order: name, table, message.
struct Slope {
    const char* name;
    PondTable<float> Model::*table;
    const std::string* message;
};
// The order matters: fields() picks these entries by index and writes the Enter chain Text5 to
// Text8 beside them, and next() reports the first slope that fails in this order.
const Slope kSlopes[] = {{"Text5", &Model::WeirM2, &kWeirDownMMessage},
                         {"Text6", &Model::WeirN2, &kWeirDownNMessage},
                         {"Text7", &Model::WeirM1, &kWeirUpMMessage},
                         {"Text8", &Model::WeirN1, &kWeirUpNMessage}};

// The slope row's captions and the "／" labels, shown with the slope fields.
constexpr const char* kSlopeLabels[] = {"Label40", "Label41", "Label42", "Label43"};

// True for cases 1 to 3; both the rectangular case 4 and an unset case 0 give false and so have no
// slopes.
bool TrapezoidalCase(int weirCase) { return weirCase >= 1 && weirCase < kWeirCoefCaseRectangular; }

// The cell of `table` at the current pond, where a text left as the mask showed the stored value
// keeps that value (a visit never rounds it): only a typed number replaces it.
FieldCell VisitKeeps(Model& m, PondTable<float> Model::*table, const NumericRule& rule)
{
    // The cell is looked up on each call, so a bound field follows CurStage and CurPond instead of
    // staying on the pond it was built for.
    auto cell = [&m, table]() -> float& { return (m.*table)(m.CurStage, m.CurPond); };
    return BindThrough<float>([cell] { return cell(); },
                              [cell, rule](float v) {
                                  float& stored = cell();
                                  // The stored value is put through the same display, parse and
                                  // storage steps as a field's text before comparing. A slope of
                                  // 1.5 shows as "2" under "####0"; leaving the field hands in 2,
                                  // which equals the reparsed display, so 1.5 survives, while a
                                  // typed 3 differs and is stored. Without toStorage a decimal
                                  // such as 0.3 would differ between double and float and look
                                  // edited.
                                  if (static_cast<double>(v) == rule.toStorage(NumericRule::Parse(rule.display(stored))))
                                      return;
                                  stored = v;
                              });
}

}  // namespace

TwoTankConditions::TwoTankConditions(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

std::string TwoTankConditions::refuse(const std::string& message)
{
    prompt_.refuse(message);
    return {};
}

void TwoTankConditions::load()
{
    state_ = ScreenState();
    int16_t& weirCase = m_.WeirCoefCase(st(), p());
    // weirCase is a reference into the table, so merely opening the screen stores case 4 for a
    // pond that had none.
    if (weirCase == 0) weirCase = kWeirCoefCaseRectangular;
    state_.setText("Text1", RightAlignText(FormatR(m_.WeirWidth(st(), p()), kMaskWidth), kCharsWidth));
    state_.setText("Text2", RightAlignText(FormatR(m_.WeirCrest(st(), p()), kMaskCrest), kCharsCrest));
    chooseCase(weirCase);
}

int TwoTankConditions::weirCase() const
{
    const int c = m_.WeirCoefCase.get(st(), p());
    // Anything outside 1..4 reads as 0, which lets callers index kWeirCaseOptions with c - 1 once
    // they have ruled out 0.
    return c >= 1 && c <= kWeirCoefCaseRectangular ? c : 0;
}

void TwoTankConditions::chooseCase(int weirCase)
{
    if (weirCase < 1 || weirCase > kWeirCoefCaseRectangular) return;
    // Must be stored before showSlopes(), which reads the case back from the model.
    m_.WeirCoefCase(st(), p()) = static_cast<int16_t>(weirCase);
    for (int c = 1; c <= kWeirCoefCaseRectangular; ++c) state_.setChecked(kWeirCaseOptions[c - 1], c == weirCase);
    showSlopes();
}

void TwoTankConditions::showSlopes()
{
    const bool shown = TrapezoidalCase(weirCase());
    for (const Slope& s : kSlopes) {
        state_.show(s.name, shown);
        // Hidden slopes keep their stored values, so going from case 1 to 4 and back shows the
        // same numbers again.
        if (shown) state_.setText(s.name, RightAlignText(FormatR((m_.*s.table)(st(), p()), kMaskSlope), kCharsSlope));
    }
    for (const char* label : kSlopeLabels) state_.show(label, shown);
}

void TwoTankConditions::caseReleased(int weirCase)
{
    // Only records the wish; the window collects it through takeFocus(). chooseCase() leaves the
    // focus alone, so a case set without a mouse release does not move it.
    focus_ = TrapezoidalCase(weirCase) ? "Text5" : "Command21";
}

FieldRows TwoTankConditions::fields()
{
    struct Field {
        const char* name;
        PondTable<float> Model::*table;
        std::string_view mask;
        int chars;
        NumericRange accepted;
        std::string message;
        const char* next;  // "": the option of the current case
    };
    const Field fields[] = {
        {"Text1", &Model::WeirWidth, kMaskWidth, kCharsWidth, kTwoTankWeirWidthRange.accepted,
         std::string(kTwoTankWeirWidthRange.message), "Text2"},
        {"Text2", &Model::WeirCrest, kMaskCrest, kCharsCrest, kTwoTankWeirCrestRange.accepted,
         std::string(kTwoTankWeirCrestRange.message), ""},
        {kSlopes[0].name, kSlopes[0].table, kMaskSlope, kCharsSlope, kSlopeRange, *kSlopes[0].message, "Text6"},
        {kSlopes[1].name, kSlopes[1].table, kMaskSlope, kCharsSlope, kSlopeRange, *kSlopes[1].message, "Text7"},
        {kSlopes[2].name, kSlopes[2].table, kMaskSlope, kCharsSlope, kSlopeRange, *kSlopes[2].message, "Text8"},
        {kSlopes[3].name, kSlopes[3].table, kMaskSlope, kCharsSlope, kSlopeRange, *kSlopes[3].message, "Command21"},
    };
    FieldRows rows;
    for (const Field& f : fields) {
        NumericRule rule{std::string(f.mask)};
        rule.setTypingLimit(f.chars);
        rule.setStorage(NumericStorage::Single);
        PondTable<float> Model::*table = f.table;
        auto value = [this, table] { return (m_.*table).get(st(), p()); };
        auto valid = [value, accepted = f.accepted] { return accepted.contains(value()); };
        // The closures below take copies because the local array ends with this call; they also
        // hold `this`, so the rows must not outlive the controller.
        const std::string message = f.message, next = f.next;
        // The checks are the controller's: Enter judges the value; leaving judges only a value the
        // visit changed, so passing through a field left empty by a new pond says nothing.
        rows.push_back(FieldRow(f.name, rule, VisitKeeps(m_, table, rule))
                           .onFocus([this, value] { focusValue_ = value(); })
                           .onEnter([this, valid, message, next] {
                               if (!valid()) return refuse(message);
                               if (!next.empty()) return next;
                               // Asked when Enter is pressed, not when the rows are built, so it
                               // follows a later choice: case 3 leads to Option5.
                               const int c = weirCase();
                               return c == 0 ? std::string("Command21") : std::string(kWeirCaseOptions[c - 1]);
                           })
                           .onLeft([this, value, valid, message] {
                               // Both sides are stored values, so this relies on the typed number
                               // having reached the model already. A width of 0 that is still 0 on
                               // leaving stays silent.
                               if (value() != focusValue_ && !valid()) refuse(message);
                           }));
    }
    return rows;
}

std::optional<Route> TwoTankConditions::next()
{
    const int s = st(), q = p();
    if (!kTwoTankWeirWidthRange.holds(m_.WeirWidth(s, q)))
        return refuse(std::string(kTwoTankWeirWidthRange.message)), std::nullopt;
    if (!kTwoTankWeirCrestRange.holds(m_.WeirCrest(s, q)))
        return refuse(std::string(kTwoTankWeirCrestRange.message)), std::nullopt;
    if (TrapezoidalCase(weirCase())) {
        for (const Slope& slope : kSlopes) {
            if (!kSlopeRange.contains((m_.*slope.table)(s, q))) return refuse(*slope.message), std::nullopt;
        }
    }
    // Set only after every check has passed; a refusal leaves the flag as it was.
    m_.NavBackFlag = kNavForward;
    return Route::next(kTankSheetScreen);
}

Route TwoTankConditions::back()
{
    m_.NavBackFlag = kNavBackward;
    // Takes its screen from backTarget(), so the announced target and the route taken cannot
    // differ.
    return Route::back(backTarget().screens.front());
}

RouteTarget TwoTankConditions::backTarget() const
{
    return m_.HyetoShape.get(st(), p()) == kHyetoShapeRecorded ? kRecordedRainfallScreen : kRainfallScreen;
}

Route TwoTankConditions::first()
{
    m_.NavBackFlag = kNavBackward;
    return Route::first(firstTarget().screens.front());
}

RouteTarget TwoTankConditions::firstTarget() const
{
    // Both conditions must hold for the Z input screen; a lateral product goes to the file dialog
    // even when the job is a pond chain.
    return m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain ? kZInputScreen : kFileDialogScreen;
}

Route TwoTankConditions::menu()
{
    m_.NavBackFlag = kNavBackward;
    return PondChainMenuRoute(m_);
}

RouteTarget TwoTankConditions::menuTarget() const { return PondChainMenuRoute(m_); }

}  // namespace kelvo::gui
