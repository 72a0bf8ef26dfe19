// The stand-alone tools' print panel (see toolprintpanel.h).
#include "tools/common/toolprintpanel.h"

#include <algorithm>
#include <utility>

#include "chains/pondchains.h"
#include "core/files/printersettings.h"
#include "printframe/zpriset.h"

namespace kelvo::gui {

namespace {

// The model stores these choices as 1 and 2, with 0 for a setting not yet made, so a plain truth
// test would take 2 for "on". The code below compares with kOn or kOff instead.
constexpr int16_t kOn = 1, kOff = 2;
constexpr int kPageBoxChars = 5;
const char* const kPageMask = "###0";

// The first match wins when two entries have the same text; -1 stands for no entry and is what the
// panel keeps as "none shown".
int PositionOf(const std::vector<std::string>& list, const std::string& text)
{
    const auto it = std::find(list.begin(), list.end(), text);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Shared by the two page boxes, which differ in their refusal message. The test is strict, so 0
// and negative numbers are refused and 1 passes.
NumericRule PageRule(const std::string& message)
{
    NumericRule rule(kPageMask);
    rule.setTypingLimit(kPageBoxChars);
    rule.refuseUnless([](double v) { return v > 0; }, message);
    return rule;
}

}  // namespace

ToolPrintPanel::ToolPrintPanel(Model& m, ScreenState& state, ToolPrintPanelSetup setup)
    : m_(m), state_(state), setup_(std::move(setup))
{
}

// Compared anew at every call, so the answer follows the model's current ReturnContext and not the
// one at construction.
bool ToolPrintPanel::fromRainfall() const { return m_.ReturnContext == setup_.rainfallReturn; }

void ToolPrintPanel::load(const std::vector<std::string>& printers, const std::string& defaultPrinter)
{
    const ToolPrintPanelNames& n = setup_.names;
    state_.hide(n.previewFrame);
    // An unset choice becomes 1 before chooseResultPrint runs. That method looks up the printer
    // again when it finds 2 being switched to 1, which cannot happen here, so it does no search in
    // the list that is filled further down.
    if (m_.ResultPrintOn == 0) m_.ResultPrintOn = kOn;
    chooseResultPrint(m_.ResultPrintOn == kOn ? kOn : kOff);

    // The lists and positions are taken over before the options are chosen, and the choices below
    // read the model as this call leaves it. Moving them above it would show the settings from
    // before the load.
    const PrintPanelState s = PrintSettingsLoad(m_, printers, defaultPrinter);
    printers_ = s.printers;
    printerPosition_ = s.printerPosition;
    fontPosition_ = s.fontPosition;
    choosePageNumbers(m_.PageNumberOn == kOn ? kOn : kOff);
    chooseOrientation(m_.PaperOrientation == kOn ? 1 : 2);
    choosePreview(m_.PreviewMode == kOn ? kOn : kOff);
    if (!n.colourOn.empty()) {
        // The print step keeps the colour choice hidden; its options still show ColorPrint.
        chooseColour(m_.ColorPrint == kOn ? kOn : kOff);
        state_.hide(n.colourLabel);
        state_.hide(n.colourOn);
        state_.hide(n.colourOff);
    }
    // An empty name means that the screen has no such button; CoverDateFlag then stays as it is,
    // even when it is 0. The default has to be set before the caption is made, since the caption
    // reads 0 as "なし".
    if (!n.coverDateButton.empty()) {
        if (m_.CoverDateFlag == 0) m_.CoverDateFlag = kOn;
        state_.setText(n.coverDateButton, coverDateCaption());
    }
}

void ToolPrintPanel::chooseResultPrint(int on)
{
    const ToolPrintPanelNames& n = setup_.names;
    state_.setChecked(n.resultOn, on == kOn);
    state_.setChecked(n.resultOff, on != kOn);
    if (on == kOn) {
        // Must come before ResultPrintOn is overwritten, because it asks for the old value. When
        // the model's printer is not in the list, the position becomes -1 and the list shows none.
        if (m_.ResultPrintOn == kOff) printerPosition_ = PositionOf(printers_, m_.PrinterDeviceName);
        m_.ResultPrintOn = kOn;
        const ToolButtonRule rule = setup_.rule;
        if (rule == ToolButtonRule::ConcentrationTime || rule == ToolButtonRule::PrintStep) {
            // kOn serves here as the plain number 1: an unset start number or from-page becomes 1,
            // which the boxes' rule accepts, where 0 would be refused. Values already set, such as
            // a start number of 12, are kept.
            for (int16_t* v : {&m_.PageNumberOn, &m_.PageNumberStart, &m_.PageNumberFromPage})
                if (*v == 0) *v = kOn;
        }
        if (rule == ToolButtonRule::PrintStep && m_.ColorPrint == 0) m_.ColorPrint = kOff;
        // The button rule reads ResultPrintOn from the model, so it has to follow the assignment
        // above.
        applyButtonRule();
        choosePageNumbers(m_.PageNumberOn == kOn ? kOn : kOff);
    } else {
        m_.ResultPrintOn = kOff;
        applyButtonRule();
        // This stores 2 in PageNumberOn as well as hiding the two frames. A later 有 for the
        // results reads that 2 and leaves page numbers at 無 until they are chosen again.
        choosePageNumbers(kOff);
    }
}

void ToolPrintPanel::applyButtonRule()
{
    const ToolPrintPanelNames& n = setup_.names;
    const bool fromRain = fromRainfall();
    // Both captions are constants that live as long as the program, so the reference binds to one
    // of them without a copy.
    const std::string& leave = fromRain ? kToolButtonReturn : kToolButtonMenu;
    const bool printing = m_.ResultPrintOn == kOn;
    const bool large = m_.PreviewScale == kPreviewScaleWindow;
    // Three rules are finished inside the switch and return; Conversion and Synthesis break out to
    // the code below it. A new rule without a case of its own would also arrive there and be
    // handled as Synthesis.
    switch (setup_.rule) {
    case ToolButtonRule::ConcentrationTime:
        if (printing) {
            state_.setText(n.mainButton, kToolButtonPrint);
            state_.show(n.menuButton, !fromRain);
        } else {
            state_.setText(n.mainButton, leave);
            state_.hide(n.menuButton);
        }
        return;
    case ToolButtonRule::Sediment:
        if (printing) state_.setText(n.mainButton, kToolButtonPrint);
        else if (fromRain) state_.setText(n.mainButton, kToolButtonReturn);
        else state_.setText(n.mainButton, m_.JobKind == setup_.menuJob ? kToolButtonNext : kToolButtonRun);
        return;
    case ToolButtonRule::PrintStep:
        state_.setText(n.mainButton, printing ? kToolButtonPrint : kToolButtonNext);
        return;
    case ToolButtonRule::Conversion:
    case ToolButtonRule::Synthesis: break;
    }
    if (setup_.rule == ToolButtonRule::Conversion) {
        state_.hide(n.menuButton);
        // Print 有 always shows the main button (it stores and prints) and gives the back button
        // its own caption again: after 無 it was the only way out and said "戻る" / "ﾒﾆｭｰ".
        if (printing) {
            state_.show(n.backButton);
            state_.setText(n.backButton, kToolButtonBack);
            state_.show(n.mainButton);
            state_.setText(n.mainButton, large ? kToolButtonPrint : leave);
        } else {
            state_.show(n.backButton);
            state_.setText(n.backButton, leave);
            state_.hide(n.mainButton);
        }
        return;
    }
    // What is left is the Synthesis rule. With printing off, opened from the menu side and JobKind
    // different from menuJob, neither branch applies and both buttons keep their present state.
    if (printing && large) {
        state_.show(n.menuButton, !fromRain);
        state_.setText(n.mainButton, kToolButtonPrint);
    } else if (printing || fromRain || m_.JobKind == setup_.menuJob) {
        state_.hide(n.menuButton);
        state_.setText(n.mainButton, leave);
    }
}

// The frames are shown or hidden together with the boxes they hold; the numbers in PageNumberStart
// and PageNumberFromPage are not touched, so they reappear when page numbers are turned on again.
void ToolPrintPanel::choosePageNumbers(int on)
{
    const ToolPrintPanelNames& n = setup_.names;
    const bool shown = on == kOn;
    m_.PageNumberOn = shown ? kOn : kOff;
    state_.setChecked(n.pageOn, shown);
    state_.setChecked(n.pageOff, !shown);
    state_.show(n.startFrame, shown);
    state_.show(n.fromPageFrame, shown);
}

// A value other than 1 counts as landscape and is stored as 2, so the model and the two options
// cannot disagree.
void ToolPrintPanel::chooseOrientation(int paper)
{
    const ToolPrintPanelNames& n = setup_.names;
    m_.PaperOrientation = static_cast<int16_t>(paper == 1 ? 1 : 2);
    state_.setChecked(n.portrait, paper == 1);
    state_.setChecked(n.landscape, paper != 1);
}

void ToolPrintPanel::choosePreview(int mode)
{
    const ToolPrintPanelNames& n = setup_.names;
    m_.PreviewMode = mode == kOn ? kOn : kOff;
    state_.setChecked(n.previewOn, mode == kOn);
    state_.setChecked(n.previewOff, mode != kOn);
}

// The model is set before the test for the options, so ColorPrint changes even on a screen that
// has no colour options to mark.
void ToolPrintPanel::chooseColour(int colour)
{
    const ToolPrintPanelNames& n = setup_.names;
    m_.ColorPrint = colour == kOn ? kOn : kOff;
    if (n.colourOn.empty()) return;
    state_.setChecked(n.colourOn, colour == kOn);
    state_.setChecked(n.colourOff, colour != kOn);
}

std::optional<std::string> ToolPrintPanel::toggleCoverDate()
{
    // The flag is turned first, so that the caption and the written file both carry the new value.
    // For example 2 gives 1, while 1 gives 2.
    m_.CoverDateFlag = m_.CoverDateFlag == kOff ? kOn : kOff;
    if (!setup_.names.coverDateButton.empty()) state_.setText(setup_.names.coverDateButton, coverDateCaption());
    if (m_.DataFolder.empty()) return std::nullopt;
    std::string error;
    if (PrinterSettingsWrite(m_, m_.DataFolder, &error)) return std::nullopt;
    // The writer's own text, when it gives one, follows the general message on a new line.
    return error.empty() ? kPrinterSettingsWriteFailed : kPrinterSettingsWriteFailed + "\r\n" + error;
}

std::string ToolPrintPanel::coverDateCaption() const { return m_.CoverDateFlag == kOn ? kCoverDateOn : kCoverDateOff; }

const std::vector<std::string>& ToolPrintPanel::fonts() const { return kPrinterFontList; }

// A position outside the list, such as -1 for no selection, changes nothing. The negative test
// also has to precede the conversion to size_t, which would turn -1 into a huge index.
void ToolPrintPanel::choosePrinter(int position)
{
    if (position < 0 || position >= static_cast<int>(printers_.size())) return;
    m_.PrinterDeviceName = printers_[static_cast<size_t>(position)];
    printerPosition_ = position;
}

void ToolPrintPanel::chooseFont(int position)
{
    if (position < 0 || position >= static_cast<int>(fonts().size())) return;
    m_.PrinterFontName = fonts()[static_cast<size_t>(position)];
    // The stored index counts from 1 while list positions count from 0: the first font, position
    // 0, is stored as 1.
    m_.PrinterFontIndex = static_cast<int16_t>(position + 1);
    fontPosition_ = position;
}

void ToolPrintPanel::printerListFocused() { m_.RainScreenResume = 1; }

void ToolPrintPanel::fontListFocused()
{
    const int position = PositionOf(fonts(), m_.PrinterFontName);
    // A font name that is not in the list leaves the position shown before, instead of clearing it
    // to -1.
    if (position >= 0) fontPosition_ = position;
}

NumericRule ToolPrintPanel::StartRule() { return PageRule(kPageStartRefused); }
NumericRule ToolPrintPanel::FromPageRule() { return PageRule(kPageFromRefused); }

std::string ToolPrintPanel::focusAfterClick(const std::string& option) const
{
    const ToolPrintPanelNames& n = setup_.names;
    if (option == n.resultOn) return n.printerList;
    if (option == n.pageOn) return n.startBox;
    if (option == n.portrait || option == n.landscape || option == n.previewOn || option == n.previewOff)
        return n.mainButton;
    // The emptiness test matters on screens without colour options: their names are "", and an
    // empty `option` would otherwise match and send the focus to the main button.
    if (!n.colourOn.empty() && (option == n.colourOn || option == n.colourOff)) return n.mainButton;
    if (setup_.rule == ToolButtonRule::PrintStep && option == n.pageOff) return orientationOption();
    return {};
}

// Splits the values as chooseOrientation does: 1 is portrait, anything else landscape, so the
// focus lands on the option that is marked.
std::string ToolPrintPanel::orientationOption() const
{
    return m_.PaperOrientation == 1 ? setup_.names.portrait : setup_.names.landscape;
}

std::string ToolPrintPanel::fontEnterTarget() const
{
    const ToolPrintPanelNames& n = setup_.names;
    switch (setup_.rule) {
    case ToolButtonRule::ConcentrationTime:
    case ToolButtonRule::PrintStep: return m_.PageNumberOn == kOn ? n.pageOn : n.pageOff;
    case ToolButtonRule::Conversion:
    case ToolButtonRule::Synthesis:
    case ToolButtonRule::Sediment: break;
    }
    return n.mainButton;
}

// Creates the ScreenState here and hands over its ownership; the null pointer tells the private
// constructor that there is no outside state.
ToolPrintHost::ToolPrintHost(Model& m, ToolPrintPanelSetup setup, Preview preview, std::vector<std::string> printers,
                             std::string defaultPrinter)
    : ToolPrintHost(m, std::make_unique<ScreenState>(), nullptr, std::move(setup), std::move(preview),
                    std::move(printers), std::move(defaultPrinter))
{
}

// The null first argument leaves the host without a state of its own, so it writes into the
// caller's and never deletes it.
ToolPrintHost::ToolPrintHost(Model& m, ScreenState& state, ToolPrintPanelSetup setup, Preview preview,
                             std::vector<std::string> printers, std::string defaultPrinter)
    : ToolPrintHost(m, nullptr, &state, std::move(setup), std::move(preview), std::move(printers),
                    std::move(defaultPrinter))
{
}

// Both other constructors end here, with exactly one of `ownState` and `state` set. The order of
// the members in the class matters: state_ is chosen from the member ownState_, the parameter
// having been moved from by then, and panel_ is built from *state_. Declaring panel_ or state_
// earlier would use a pointer not yet set.
ToolPrintHost::ToolPrintHost(Model& m, std::unique_ptr<ScreenState> ownState, ScreenState* state,
                             ToolPrintPanelSetup setup, Preview preview, std::vector<std::string> printers,
                             std::string defaultPrinter)
    : ownState_(std::move(ownState)),
      state_(ownState_ ? ownState_.get() : state),
      preview_(std::move(preview)),
      printers_(std::move(printers)),
      defaultPrinter_(std::move(defaultPrinter)),
      panel_(std::make_unique<ToolPrintPanel>(m, *state_, std::move(setup)))
{
}

void ToolPrintHost::loadPrintPanel() { panel_->load(printers_, defaultPrinter_); }

void ToolPrintHost::showPreview(const ReportJob& job) const
{
    if (preview_) preview_(job);
}

// ---- the form side ----

namespace {

// Places within the panel (twips).
constexpr int kChoiceWidth = 2400, kChoiceHeight = 600;
// Option places count from their own frame's corner: the second option ends at 1200 + 840 = 2040,
// inside the frame's width of 2400.
constexpr int kYesLeft = 240, kNoLeft = 1200, kOptionTop = 240, kOptionWidth = 840, kOptionHeight = 300;
constexpr int kListsLeft = 2520, kListsWidth = 4080, kListsHeight = 1200;
constexpr int kListLeft = 120, kListWidth = 3840, kListHeight = 330, kList1Top = 270, kList2Top = 720;
// The two box frames share the width of one choice frame: 2 x 1140 = 2280 of 2400, which leaves a
// gap of 120 between them.
constexpr int kPageRow = 720, kBoxesRow = 1440, kBoxFrameWidth = 1140, kBoxLeft = 120, kBoxWidth = 900;
constexpr int kPaperRow = 1320, kPreviewLeft = 5040, kPreviewWidth = 1560;
constexpr int kPreviewYesLeft = 120, kPreviewNoLeft = 840, kPreviewOptionWidth = 660;
// The width is 2520 + 4080 = 6600, which the preview frame also reaches with 5040 + 1560. The
// height is 1440 + 600 = 2040; the box row is the lowest, as the paper row ends at 1920. Moving a
// row below that needs a change here too.
constexpr int kPanelWidth = kListsLeft + kListsWidth, kPanelHeight = kBoxesRow + kChoiceHeight;

}  // namespace

int ToolPrintPanelHeight() { return kPanelHeight; }
int ToolPrintPanelWidth() { return kPanelWidth; }

std::vector<ControlRow> ToolPrintPanelRows(const ToolPrintPanelNames& n, int left, int top, int firstTab, const char* parent)
{
    int tab = firstTab;
    // Frames are the rows shifted by `left` and `top` and given `parent`; controls inside a frame
    // move with it. The row keeps bare character pointers, so name and caption must be lasting
    // strings, not temporaries.
    auto frame = [&](const std::string& name, const std::string& caption, int x, int y, int w, int h) {
        return ControlRow{name.c_str(), ControlKind::Frame, caption.c_str(), {left + x, top + y, w, h}, parent};
    };
    // Takes the next tab number as the row is made, so the order of the push_back calls below is
    // the tab order. Swapping two of them changes how the user tabs through the panel.
    auto option = [&](const std::string& name, const std::string& caption, int x, const std::string& in,
                      int width = kOptionWidth) {
        return ControlRow{name.c_str(), ControlKind::OptionButton, caption.c_str(),
                          {x, kOptionTop, width, kOptionHeight}, in.c_str(), kAllLayouts, tab++};
    };
    std::vector<ControlRow> rows;
    rows.push_back(frame(n.resultFrame, kPanelResultCaption, 0, 0, kChoiceWidth, kChoiceHeight));
    rows.push_back(option(n.resultOn, kPanelYes, kYesLeft, n.resultFrame));
    rows.push_back(option(n.resultOff, kPanelNo, kNoLeft, n.resultFrame));
    rows.push_back(frame(n.printerFrame, kPanelPrinterCaption, kListsLeft, 0, kListsWidth, kListsHeight));
    rows.push_back({n.printerList.c_str(), ControlKind::ComboBox, "", {kListLeft, kList1Top, kListWidth, kListHeight},
                    n.printerFrame.c_str(), kAllLayouts, tab++});
    rows.push_back({n.fontList.c_str(), ControlKind::ComboBox, "", {kListLeft, kList2Top, kListWidth, kListHeight},
                    n.printerFrame.c_str(), kAllLayouts, tab++});
    rows.push_back(frame(n.pageFrame, kPanelPageCaption, 0, kPageRow, kChoiceWidth, kChoiceHeight));
    rows.push_back(option(n.pageOn, kPanelYes, kYesLeft, n.pageFrame));
    rows.push_back(option(n.pageOff, kPanelNo, kNoLeft, n.pageFrame));
    rows.push_back(frame(n.startFrame, kPanelStartCaption, 0, kBoxesRow, kBoxFrameWidth, kChoiceHeight));
    rows.push_back({n.startBox.c_str(), ControlKind::NumericField, "", {kBoxLeft, kOptionTop, kBoxWidth, kOptionHeight},
                    n.startFrame.c_str(), kAllLayouts, tab++});
    // Set against the right edge of the choice frames above: 2400 - 1140 = 1260 from the panel's
    // left.
    rows.push_back(frame(n.fromPageFrame, kPanelFromPageCaption, kChoiceWidth - kBoxFrameWidth, kBoxesRow,
                         kBoxFrameWidth, kChoiceHeight));
    rows.push_back({n.fromPageBox.c_str(), ControlKind::NumericField, "", {kBoxLeft, kOptionTop, kBoxWidth, kOptionHeight},
                    n.fromPageFrame.c_str(), kAllLayouts, tab++});
    rows.push_back(frame(n.paperFrame, kPanelPaperCaption, kListsLeft, kPaperRow, kChoiceWidth, kChoiceHeight));
    rows.push_back(option(n.portrait, kPanelPortrait, kYesLeft, n.paperFrame));
    rows.push_back(option(n.landscape, kPanelLandscape, kNoLeft, n.paperFrame));
    // The preview options use tab numbers although load hides their frame. The panel takes twelve
    // in all, so with `firstTab` 10 it uses 10 to 21 and the screen's next free number is 22.
    rows.push_back(frame(n.previewFrame, kPanelPreviewCaption, kPreviewLeft, kPaperRow, kPreviewWidth, kChoiceHeight));
    rows.push_back(option(n.previewOn, kPanelYes, kPreviewYesLeft, n.previewFrame, kPreviewOptionWidth));
    rows.push_back(option(n.previewOff, kPanelNo, kPreviewNoLeft, n.previewFrame, kPreviewOptionWidth));
    return rows;
}

// The rows are bound to the model's fields, and on the print step one of them also calls back into
// this panel, so they must not be used after the panel is gone.
FieldRows ToolPrintPanel::fields()
{
    const ToolPrintPanelNames& n = setup_.names;
    FieldRows rows;
    FieldRow start(n.startBox, StartRule(), BindValue(m_.PageNumberStart));
    start.next = n.fromPageBox;
    FieldRow from(n.fromPageBox, FromPageRule(), BindValue(m_.PageNumberFromPage));
    // The print step's target depends on PaperOrientation, which the user can change after the
    // rows are made, so it is worked out when Enter is pressed. The other screens have a fixed
    // target.
    if (setup_.rule == ToolButtonRule::PrintStep) from.entered = [this] { return orientationOption(); };
    else from.next = n.mainButton;
    // The screens of the shared print settings let the focus go where the user sent it after a
    // refusal on leaving; the intensity-formula tools take it back.
    const bool intensityTool = setup_.rule == ToolButtonRule::Conversion || setup_.rule == ToolButtonRule::Synthesis;
    start.refocus = from.refocus = intensityTool;
    rows.push_back(std::move(start));
    rows.push_back(std::move(from));
    return rows;
}

RouteTarget ToolReturnTarget(bool fromRainfall) { return fromRainfall ? RouteTarget(kRainfallScreen) : RouteTarget(); }

std::optional<Route> FinishToolAndPrint(Model& m, int16_t subKind, bool fromRainfall,
                                        const ReportPreview& preview)
{
    const bool printing = m.ResultPrintOn == kOn;
    // This case comes first, so a tool opened from the rainfall screen returns there whatever
    // PreviewScale says, with or without a preview.
    if (fromRainfall) {
        if (printing && preview) preview({kPrintJobIntensityTools, subKind, true});
        return Route::to(kRainfallScreen);
    }
    if (printing && m.PreviewScale == kPreviewScaleWindow) {
        // SkipToolPrint is 1 just while the preview call runs and must be back at 0 before the
        // tool continues.
        m.SkipToolPrint = 1;
        if (preview) preview({kPrintJobIntensityTools, subKind});
        m.SkipToolPrint = 0;
        // No route means that the screen stays open, so the user can change inputs and print
        // again.
        return std::nullopt;
    }
    m.SkipToolPrint = 0;
    // Reached from the menu side when printing is off or PreviewScale is not kPreviewScaleWindow;
    // the tool then ends without a preview. This matches the Conversion and Synthesis captions,
    // which offer "印刷" for the large scale and otherwise name the way out.
    return Route::done();
}

}  // namespace kelvo::gui
