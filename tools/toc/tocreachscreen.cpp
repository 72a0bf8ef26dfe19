// The reach screens' shared controller (see tocreachscreen.h).
#include "tools/toc/tocreachscreen.h"

#include "core/format/formatr.h"
#include "core/model/toolrecords.h"
#include "tools/toc/tocreach.h"

namespace kelvo::gui {

namespace {

// Three characters let 100 be typed, so the upper bound rests on the range check in fields(), not
// on this limit.
constexpr int kInflowChars = 3;
constexpr int kFirstValueCol = 1;

}  // namespace

// The frame keeps working on *state_, so state_ has to be declared, and thus built, before frame_.
// All three parts sit behind unique_ptr, so moving the controller leaves their addresses
// unchanged.
TocReachScreen::TocReachScreen(Model& m, Prompt& prompt, TocReachLayout layout, TocFrame::Preview preview,
                               std::vector<std::string> printers, std::string defaultPrinter)
    : state_(std::make_unique<ScreenState>()),
      frame_(std::make_unique<TocFrame>(m, prompt, *state_, kTocPrintPanelNames, std::move(preview),
                                        std::move(printers), std::move(defaultPrinter))),
      table_(std::make_unique<TocReachTable>(m, prompt, layout))
{
}

void TocReachScreen::load()
{
    // Both hooks are set before display(1), because showing the table already runs the silent
    // calculation through them.
    Model& m = model();
    // the hooks reach this controller where it stands now (it may have been moved since made)
    table_->setCalculate([this] { check(Tell::Nothing); });
    table_->setEdited([this] { frame_->edited(); });
    frame_->load();
    showTexts();
    // A count outside 1..kTocRows, such as 0 in a new model, becomes the full table, so later
    // loops over the counted reaches stay within its rows.
    if (m.TocRowCount <= 0 || m.TocRowCount > kTocRows) m.TocRowCount = kTocRows;
    // Blanked before the display, whose calculation may fill these labels; blanking afterwards
    // would wipe a valid result.
    blankResult();
    table_->setUp();
    table_->display(1);
    frame_->loadPrint();
    table_->setCursor(0, kFirstValueCol);
}

void TocReachScreen::showTexts()
{
    ScreenState& s = *state_;
    switch (formula()) {
    case kTocKraven:
        s.setText("Label1_1", kTocKravenTitle);
        s.setText("Label3", kTocKravenReachCaption);
        s.setText("Label28", kTocKravenLengthColumn);
        s.setText("Label29", kTocKravenDropColumn);
        break;
    case kTocRziha:
        s.setText("Label1_1", kRzihaTitle);
        s.setText("Label3", kRzihaReachCaption);
        s.setText("Label28", kRzihaLengthColumn);
        s.setText("Label29", kRzihaDropColumn);
        s.setText("Label30", kRzihaCodeColumn);
        break;
    default:
        s.setText("Label1_1", kTocVelocityTitle);
        s.setText("Label3", kTocReachCaption);
        s.setText("Label28", kTocVelocityLengthColumn);
        s.setText("Label29", kTocVelocityColumn);
        break;
    }
}

FieldRows TocReachScreen::fields()
{
    Model& m = model();
    NumericRule t1(kTocInflowMask);
    t1.setTypingLimit(kInflowChars).refuseOutside(kTocInflowTimeRange.accepted, kTocInflowTimeMessage);
    FieldRows rows;
    rows.push_back(FieldRow("Text1", std::move(t1), ToolEdits(BindValue(m.TocInflowTime), [this] { frame_->edited(); }))
                       .enterTo("fa")
                       .refocusOnRefusal(false));
    return rows;
}

// Tell::Nothing suppresses the message alone: the result block is blanked and the frame told of
// the refusal in either case, so no old result stays on show.
TocOutcome TocReachScreen::refuse(Tell tell, const std::string& message)
{
    if (tell != Tell::Nothing) {
        Prompt& prompt = frame_->prompt();
        prompt.refuse(message);
    }
    blankResult();
    return frame_->calculated(TocOutcome::Refused);
}

// The order decides which message appears: t1 is judged first, so a t1 of 100 over an empty table
// is refused for t1. An empty table comes next, since TocReachCalc would otherwise refuse its
// first counted reach for a length of 0.
TocOutcome TocReachScreen::check(Tell tell)
{
    Model& m = model();
    const int f = formula();
    if (!TocInflowTimeAccepted(m.TocInflowTime)) return refuse(tell, kTocInflowTimeMessage);
    if (m.TocRowCount < 1 || TocReachesEmpty(m, f)) {
        // nothing typed yet: told only by "計算実行"
        if (tell == Tell::Everything) return refuse(tell, f == kTocRziha ? kRzihaNoReachMessage : kTocNoReachMessage);
        blankResult();
        return frame_->calculated(TocOutcome::Nothing);
    }
    // A stop leaves the model's values as they were. On success, by the velocity method, t1 = 10
    // and one reach of 600 m at 2 m/s give t2 = 600/2/60 = 5.0 and t = 15.0 min.
    if (const std::optional<TocReachStop> stop = TocReachCalc(m, f)) return refuse(tell, stop->message);
    showResult();
    frame_->storeResult(m.TocResult, true);
    return frame_->calculated(TocOutcome::Result);
}

TocOutcome TocReachScreen::calculate()
{
    // check() goes by TocRowCount, so the recount has to come first.
    table_->recount();
    return check(Tell::Everything);
}

TocOutcome TocReachScreen::activate()
{
    table_->recount();
    return check(Tell::NotEmpty);
}

TocOutcome TocReachScreen::recalculate()
{
    table_->recount();
    return check(Tell::NotEmpty);
}

std::optional<Route> TocReachScreen::leaveMain()
{
    table_->recount();
    // The check is handed over as a callback, so the frame decides whether a calculation is needed
    // before leaving.
    return frame_->leaveMain([this] { return check(Tell::NotEmpty); });
}

TocRowEdit TocReachScreen::insertDelete(bool insert, bool remove) { return table_->insertDelete(insert, remove); }

void TocReachScreen::clearValues() { table_->clearValues(); }

void TocReachScreen::showResult()
{
    const Model& m = model();
    ScreenState& s = *state_;
    s.setText(kTocResultLabels[0], FormatR(m.TocChannelLength, kTocLengthMask));
    s.setText(kTocResultLabels[1], FormatR(m.TocInflowTime, kTocTimeMask));
    s.setText(kTocResultLabels[2], FormatR(m.TocFlowTime, kTocTimeMask));
    s.setText(kTocResultLabels[3], FormatR(m.TocResult, kTocTimeMask));
}

void TocReachScreen::blankResult()
{
    for (const char* label : kTocResultLabels) state_->setText(label, "");
}

}  // namespace kelvo::gui
