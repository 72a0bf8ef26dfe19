// The form side of the planned sediment volume's screens (see taisaframeform.h).
#include "tools/taisa/taisaframeform.h"

#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <deque>

#include "core/vb/cp932.h"
#include "gui/busycursor.h"
#include "gui/fonts.h"
#include "gui/numericfield.h"
#include "gui/programicon.h"
#include "gui/focuskeys.h"
#include "gui/namefield.h"
#include "tools/common/toolprintpanelform.h"

namespace kelvo::gui {

namespace {

// Builds and drives the parts that the method screens' windows have in common. One function lays
// out the controls, a second loads the screen and ties its handlers to them by name, and a third
// copies the screen's state back into the widgets on refresh. Layout has to come before wiring,
// since the handlers look up controls that must already exist. The handlers hold references to the
// form and the screen, so user input goes straight into the screen object and comes back through
// the refresh.
constexpr int kNavLeft = 9120, kNavStep = 960, kNavWidth = 855, kNavHeight = 615;
constexpr int kNavFirstTab = 27;
// The print panel of the method screens.
constexpr int kPanelLeft = 6360, kPanelFirstTab = 15;
// A half-width character at the screens' font size (9 points: 6 pixels).
constexpr int kHalfWidthTwips = 90;
constexpr int kRaisedTop = 0, kRaisedWidth = 90, kRaisedHeight = 150;
constexpr ControlStyle kRaisedStyle{.points = 6};
// A bordered label's text starts this far in; a line of the screens' font is this high; the raised
// "3" stands this far above the top of the line.
constexpr int kCellIndentTwips = 90, kTextHeightTwips = 225, kRaisedAboveTwips = 15;

// The names and captions the rows point into live as long as the program.
const char* Kept(std::string text)
{
    // A deque leaves its existing elements in place when it grows at the end, so pointers handed
    // out earlier stay valid. A vector would move its strings, and the text of short ones with
    // them. Each call adds an entry, even for a text already kept.
    static std::deque<std::string> kept;
    kept.push_back(std::move(text));
    return kept.back().c_str();
}

// Items count from 1 and boxes from 0: item 1 is "Text3_0", item 4 is "Text3_3".
std::string NameBox(int item) { return "Text3_" + std::to_string(item - 1); }

void WireTaisaMethodScreen(Form& form, SedimentMethodScreen& screen)
{
    TaisaFrame& frame = screen.frame();
    WireToolPrintPanel(form.form(), frame.panel());
    form.onRoute(kTaisaMainButton, [&frame] { return frame.mainTarget(); }, [&form, &screen] {
        form.storeGridEdits();
        const BusyCursor busy;
        return screen.leaveMain();
    });
    // the other ways out calculate first after an edit: the grid's edit is stored before
    auto leave = [&form](std::function<Route()> way) {
        // `way` is moved into the returned handler because that handler runs long after `leave`
        // has returned.
        return [&form, way = std::move(way)] {
            // The grid's edit must be stored before `way` runs, or the screen would decide and
            // calculate with the old cell value.
            form.storeGridEdits();
            const BusyCursor busy;
            // These ways out always yield a route; the optional only gives them the same result
            // type as leaveMain, which may yield none.
            return std::optional<Route>(way());
        };
    };
    form.onRoute(kTaisaBackButtonName, RouteTarget(kTaisaKindScreen), leave([&screen] { return screen.leaveBack(); }));
    form.onRoute(kTaisaFirstButtonName, RouteTarget(kFileDialogScreen),
                 leave([&screen] { return screen.leaveFirst(); }));
    form.onRoute(kTaisaMenuButtonName, RouteTarget(), leave([&screen] { return screen.leaveMenu(); }));
    form.onClick(kTaisaCalcButtonName, [&form, &screen] {
        form.storeGridEdits();
        const BusyCursor busy;
        screen.calculate();
    });
}

// Ties the four name boxes to the screen: `store` takes each typed change, and `entered` names the
// control that gets the focus after Enter. Both are copied into the handlers, so the caller's
// temporaries may go.
void WireTaisaNames(Form& form, std::function<void(int, const std::string&)> store,
                    std::function<std::string(int)> entered)
{
    for (int i = 1; i <= 4; ++i) {
        const std::string box = NameBox(i);
        auto& field = form.control<NameField>(box);
        // QLineEdit sends textEdited for the user's edits but not for setText, so a text set by
        // the program does not come back as an edit. The item number is captured by value, as the
        // loop variable is gone when the handler runs.
        QObject::connect(&field, &QLineEdit::textEdited, &form, [&form, store, i](const QString& text) {
            form.run(kScreenWorkDoing, [store, i, text] { store(i, text.toStdString()); });
        });
        form.onFocus(box, [&field] { field.selectAll(); });
        form.onKeyDown(box, [&form, entered, i](int key, int) {
            if (key != VbKey::Enter) return false;
            form.focusLater(entered(i));
            return true;
        });
    }
}

void WireTaisaCountField(Form& form)
{
    form.onKeyDown("Text1", [&form](int key, int) {
        // The zero timer fires once control is back in the event loop, after this key press has
        // been dealt with, and the empty run is there for the refresh that follows it. With the
        // form as context, the call is dropped if the form is destroyed first. The false below
        // leaves Enter to the field's own handling.
        if (key == VbKey::Enter)
            QTimer::singleShot(0, &form, [&form] { form.run(kScreenWorkDoing, [] {}); });
        return false;
    });
}

void ShowTaisaNames(Form& form, const std::function<std::string(int)>& name)
{
    for (int i = 1; i <= 4; ++i) {
        auto& field = form.control<NameField>(NameBox(i));
        const std::string text = name(i);
        // Only a differing text is written: setting a line edit's text moves the cursor to the end
        // and drops the selection, which would disturb typing in the middle of a name.
        if (field.utf8() != text) field.setUtf8(text);
    }
}

}  // namespace

std::vector<ControlRow> TaisaNavigationRows(const char* backCaption, const char* mainCaption, int firstTab)
{
    // Slot and tab run in opposite directions. With `firstTab` 27 the main button in slot 3 stands
    // at 9120 + 3·960 = 12000 and has tab 27, while slot 0 has tab 30.
    auto button = [&](const char* name, const char* caption, int slot, int tab) {
        return ControlRow{name, ControlKind::CommandButton, caption,
                          {kNavLeft + slot * kNavStep, kTaisaNavTop, kNavWidth, kNavHeight}, "", kAllLayouts,
                          firstTab + tab};
    };
    return {
        button(kTaisaFirstButtonName, kTaisaFirstButton.c_str(), 0, 3),
        button(kTaisaMenuButtonName, kTaisaMenuButton.c_str(), 1, 2),
        button(kTaisaBackButtonName, backCaption, 2, 1),
        button(kTaisaMainButton, mainCaption, 3, 0),
    };
}

ControlRow TaisaRaisedThree(const char* name, const char* label, const std::string& caption, int cellHeight)
{
    // The width is counted in CP932 bytes, where a full-width character takes two and so counts as
    // two half-width ones. For "V(m )" the text up to the "m" is 3 bytes, giving 3·90 = 270 twips.
    // A caption without "m " puts the "3" at the left edge.
    const std::size_t m = caption.find("m ");
    int left = m == std::string::npos ? 0 : AnsiLenB(caption.substr(0, m + 1)) * kHalfWidthTwips;
    int top = kRaisedTop;
    if (cellHeight > 0) {
        left += kCellIndentTwips;
        // A cell 330 high gives (330 − 225) / 2 − 15 = 37 in whole twips. Below 255 the sum would
        // turn negative, and the "3" is held at the cell's top edge.
        top = std::max(0, (cellHeight - kTextHeightTwips) / 2 - kRaisedAboveTwips);
    }
    return Styled({Kept(name), ControlKind::Label, "3", {left, top, kRaisedWidth, kRaisedHeight}, Kept(label)},
                  kRaisedStyle);
}

void BuildTaisaMethodForm(Form& form, const std::string& screenName, const std::vector<ControlRow>& rows,
                          const SedimentMethodScreen& screen, int panelTop)
{
    form.setObjectName(QString::fromStdString(screenName));
    form.setWindowIcon(ProgramIcon());
    form.setFont(UiFont(kGothicFace, kTaisaScreenPoints));
    form.build(rows);
    form.build(TaisaNavigationRows(kTaisaBackButton.c_str(), kTaisaReturnButton.c_str(), kNavFirstTab));
    form.build(ToolPrintPanelRows(screen.panel().names(), kPanelLeft, panelTop,
                                  kPanelFirstTab));
    form.setClientSize(kTaisaClientWidth, kTaisaClientHeight);
}

void StartTaisaMethodForm(Form& form, SedimentMethodScreen& screen)
{
    // Loading comes first, so that the caption and the fields are taken from the loaded screen.
    screen.load();
    form.setWindowTitle(QString::fromStdString(screen.caption()));
    form.bindFields(screen.fields());
    WireTaisaNames(
        form, [&screen](int i, const std::string& text) { screen.storeName(i, text); },
        [&screen](int i) { return screen.nameEntered(i); });
    WireTaisaCountField(form);
    WireTaisaMethodScreen(form, screen);
}

// Copies the screen into the widgets. The count is written last, so its text stands over whatever
// the state put into "Text1", and it is selected so that the next digit typed replaces it. Without
// a pending count text the box is not touched here.
void RefreshTaisaMethodForm(Form& form, SedimentMethodScreen& screen)
{
    form.apply(screen.state());
    RefreshToolPrintPanel(form.form(), screen.panel());
    ShowTaisaNames(form, [&screen](int i) { return screen.name(i); });
    if (const auto text = screen.takeCountText()) {
        auto& count = form.control<NumericField>("Text1");
        count.setText(QString::fromStdString(*text));
        count.selectAll();
    }
}

}  // namespace kelvo::gui
