// The PWRI-formula screen's rules (see tdoken.h).
#include "tools/toc/tdoken.h"

#include "core/format/formatr.h"
#include "gui/headless/palette.h"
#include "tools/toc/tocdoken.h"

namespace kelvo::gui {

namespace {

// Holds the rules of one formula screen without touching a widget. Inputs and the basin kind live
// in the model, while texts and option marks go to the ScreenState that the window copies from. A
// calculation checks L, then H, runs the formula, fills the result labels and hands the result to
// the frame, which also gets every outcome. Changes to an input are reported to the frame through
// edited().
constexpr int kLChars = 8, kHChars = 6;

}  // namespace

// The frame is built on `*state_`, so `state_` must stay declared before `frame_`: members are
// initialised in the order of their declaration, not of this list.
Tdoken::Tdoken(Model& m, Prompt& prompt, TocFrame::Preview preview, std::vector<std::string> printers,
               std::string defaultPrinter)
    : state_(std::make_unique<ScreenState>()),
      frame_(std::make_unique<TocFrame>(m, prompt, *state_, kTocPrintPanelNames, std::move(preview),
                                        std::move(printers), std::move(defaultPrinter)))
{
}

void Tdoken::load()
{
    Model& m = model();
    frame_->load();
    if (m.TocRowCode(1) == 0) m.TocRowCode(1) = kTocNaturalBasin;
    // Chosen within loading() because chooseBasin can report an edit: a held code that is neither
    // kind, say 5, is replaced by the natural basin and so counts as a change.
    frame_->loading([&] { chooseBasin(m.TocRowCode(1)); });
    for (const char* label : {"Label12", "Label6", "Label19", "Label11", "Label14"}) state_->setText(label, "");
    state_->setText("Label4", m.TocRowCode(1) == kTocUrbanBasin ? kDokenSlopeCaption : kDokenDropCaption);
    verdictColour_ = -1;
    frame_->loadPrint();
}

FieldRows Tdoken::fields()
{
    Model& m = model();
    auto edited = [this] { frame_->edited(); };
    NumericRule l(kDokenLMask);
    // Eight characters are just what the mask "####0.00" can show, as in 99999.99; the six for H
    // fit "##0.00" likewise.
    l.setTypingLimit(kLChars).setBeepOnRefusal(false).refuseOutside(kDokenLRange.accepted, kDokenLMessage);
    NumericRule h(kDokenHMask);
    h.setTypingLimit(kHChars).refuseOutside(kDokenHRange.accepted, kDokenHMessage);
    FieldRows rows;
    rows.push_back(FieldRow("Text1", std::move(l), ToolEdits(BindValue(m.DokenL), edited)).enterTo("Text2"));
    rows.push_back(FieldRow("Text2", std::move(h), ToolEdits(BindValue(m.DokenH), edited)).onEnter([this] {
        // Asked at the moment of Enter, so the focus goes to the option that is chosen then.
        return std::string(model().TocRowCode(1) == kTocUrbanBasin ? "Option3" : "Option4");
    }));
    return rows;
}

void Tdoken::chooseBasin(int16_t kind)
{
    Model& m = model();
    if (kind != kTocNaturalBasin && kind != kTocUrbanBasin) kind = kTocNaturalBasin;
    // Compared before the new kind is stored; choosing the same kind again reports no edit.
    if (m.TocRowCode(1) != kind) frame_->edited();
    m.TocRowCode(1) = kind;
    state_->setChecked("Option4", kind == kTocNaturalBasin);
    state_->setChecked("Option3", kind == kTocUrbanBasin);
}

TocOutcome Tdoken::calculate()
{
    Model& m = model();
    Prompt& prompt = frame_->prompt();
    if (!kDokenLRange.holds(m.DokenL)) {
        prompt.refuse(kDokenLMessage);
        return frame_->calculated(TocOutcome::Refused);
    }
    if (!kDokenHRange.holds(m.DokenH)) {
        prompt.refuse(kDokenHMessage);
        return frame_->calculated(TocOutcome::Refused);
    }
    return frame_->calculated(run());
}

// Calculates with inputs already checked by calculate(). A result that is not finite is refused
// with a message, and any other end without a result returns Nothing silently. In both cases the
// labels keep their former contents.
TocOutcome Tdoken::run()
{
    Model& m = model();
    const DokenEnd end = DokenCalculate(m);
    if (end == DokenEnd::NotFinite) {
        frame_->prompt().refuse(kDokenNotFiniteMessage);
        return TocOutcome::Refused;
    }
    if (end != DokenEnd::Result) return TocOutcome::Nothing;
    show();
    frame_->storeResult(m.TocResult, true);
    return TocOutcome::Result;
}

void Tdoken::show()
{
    const Model& m = model();
    ScreenState& s = *state_;
    s.setText("Label12", FormatR(m.DokenL, kDokenLMask));
    if (m.TocRowCode(1) == kTocUrbanBasin) {
        // The caption changes here with the values, not when the basin is chosen, so it keeps
        // matching the result on show.
        s.setText("Label4", kDokenSlopeCaption);
        // The caption ends in "1/", so the reciprocal is shown: a slope of 0.004 appears as
        // 250.00.
        s.setText("Label6", FormatR(1.0 / m.DokenS, kDokenSlopeMask));
    } else {
        s.setText("Label4", kDokenDropCaption);
        s.setText("Label6", FormatR(m.DokenH, kDokenHMask));
    }
    s.setText("Label19", FormatR(m.TocResult, kDokenTimeMask));
    s.setText("Label11", FormatR(m.DokenK, kDokenKMask));
    const bool inRange = DokenInRange(m.DokenK);
    s.setText("Label14", inRange ? kDokenInRange : kDokenOutOfRange);
    verdictColour_ = inRange ? kPaletteLightGreen : kPaletteLightRed;
}

std::optional<Route> Tdoken::leaveMain()
{
    return frame_->leaveMain([this] { return calculate(); });
}

}  // namespace kelvo::gui
