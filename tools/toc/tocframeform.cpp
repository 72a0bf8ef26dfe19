// The form side of the concentration-time method screens' frame (see tocframeform.h).
#include "tools/toc/tocframeform.h"

#include "gui/busycursor.h"
#include "gui/programicon.h"
#include "tools/common/toolprintpanelform.h"

namespace kelvo::gui {

namespace {

// Puts a method screen's window together and connects it to its TocFrame. The screen's own rows,
// the navigation buttons and the print panel are built into one form, and the wiring then turns
// button presses into the frame's routes. No state is kept here: the form shows what ScreenState
// and the frame hold.
constexpr int kButtonStep = 1260;
constexpr int kPanelLeft = 360, kButtonsRight = kTocClientWidth - 240;

}  // namespace

std::vector<ControlRow> TocFrameButtonRows(int right, int top, int firstTab)
{
    // Four buttons span three steps and one width. With right = 11520 the row starts at 11520 -
    // 3780 - 1100 = 6640, and the last button, at 10420, ends exactly at 11520.
    const int left = right - 3 * kButtonStep - kTocButtonWidth;
    // Place and tab order are separate arguments: with firstTab 20 the tabs from left to right are
    // 23, 22, 20 and 21.
    auto button = [&](const char* name, const char* caption, int slot, int tab) {
        return ControlRow{name, ControlKind::CommandButton, caption,
                          {left + slot * kButtonStep, top, kTocButtonWidth, kTocButtonHeight}, "", kAllLayouts,
                          firstTab + tab};
    };
    return {
        button(kTocFirstButtonName, "当初", 0, 3),
        button(kTocMenuButtonName, "ﾒﾆｭｰ", 1, 2),
        button(kTocMainButton, "戻る", 2, 0),
        button(kTocBackButtonName, "前画面", 3, 1),
    };
}

void BuildTocMethodForm(Form& form, const std::string& screenName, const std::vector<ControlRow>& rows,
                        const TocFrame& frame, int panelTop, int panelFirstTab, int buttonFirstTab)
{
    form.setObjectName(QString::fromStdString(screenName));
    form.setWindowIcon(ProgramIcon());
    form.build(rows);
    form.build(TocFrameButtonRows(kButtonsRight, kTocButtonTop, buttonFirstTab));
    form.build(ToolPrintPanelRows(frame.panel().names(), kPanelLeft, panelTop, panelFirstTab));
    form.setClientSize(kTocClientWidth, kTocClientHeight);
}

void ShowTocMethodForm(Form& form, const std::string& caption, const std::string& focus)
{
    form.setWindowTitle(QString::fromStdString(caption));
    form.refreshForm();
    form.centre();
    form.focusLater(focus);
}

void RefreshTocMethodForm(Form& form, const ScreenState& state, const TocFrame& frame)
{
    form.apply(state);
    RefreshToolPrintPanel(form.form(), frame.panel());
}

void WireTocFrame(Form& form, TocFrame& frame, std::function<std::optional<Route>()> leaveMain,
                  TocFrame::Calculate recalculate)
{
    WireToolPrintPanel(form.form(), frame.panel());
    // Each button gets two callbacks: the first only tells the destination, the second does the
    // work and may change the model.
    form.onRoute(kTocMainButton, [&frame] { return frame.mainTarget(); },
                 [leaveMain = std::move(leaveMain)] {
                     // The cursor object lives until the return value has been made, so it covers
                     // the whole calculation.
                     const BusyCursor busy;
                     return leaveMain();
                 });
    form.onRoute(kTocBackButtonName, [&frame] { return frame.backTarget(); },
                 [&frame, recalculate] {
                     const BusyCursor busy;
                     // leaveBack returns a plain Route, wrapped here to fit the handler's type:
                     // unlike the main button, this way out cannot be held back by a refusal.
                     return std::optional<Route>(frame.leaveBack(recalculate));
                 });
    form.onRoute(kTocMenuButtonName, [&frame] { return frame.menuTarget(); },
                 [&frame, recalculate] {
                     const BusyCursor busy;
                     return std::optional<Route>(frame.leaveMenu(recalculate));
                 });
}

}  // namespace kelvo::gui
