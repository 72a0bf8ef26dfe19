// Forms: a screen of the program is an old fixed-size form rebuilt from its control table. The
// form builds the controls, finds them by their old names with a checked cast, shows one of its
// layouts, centres itself, and runs every event handler through one `run` (a re-entry guard, the
// error boundary, then the form's refresh from its controller). Form (a dialog) and MainForm (a
// main window) share one implementation, FormCore: gui/formbuild.cpp builds, finds, places and
// shows its controls, gui/form.cpp runs their events. A click that began before the form's window was
// shown (the second click of a double-click on the screen before) does not act on it
// (gui/staleclickguard.h).
//
// The pattern to copy: a screen is its control table, a controller without widgets and the wiring
// (the version window, app/network/versionwindow.{h,cpp}):
//
//   class VersionInfo {                                   // the controller: no widgets, tested alone
//   public:
//       VersionInfo(int16_t productMode, VersionNumbers version);
//       std::string productLine() const;                  // " KELVO1   雨水流出抑制施設の総合設計"
//       std::string versionLine() const;                  // "Version 1.0 [Rev.0]"
//   };
//
//   class VersionWindow : public Form {
//   public:
//       VersionWindow(const Model& m, Prompt& prompt, VersionNumbers version = {}, QWidget* parent = nullptr);
//   protected:
//       void refresh() override;                          // shows the controller's state
//   private:
//       VersionInfo info_;
//   };
//
//   constexpr ControlRow kControls[] = {                  // old name, kind, caption, place in twips,
//       {"Image1", ControlKind::Image, "", {240, 240, 480, 480}},        // parent, layouts, tab order
//       {"lblTitle", ControlKind::Label, "", {870, 300, 5565, 285}},
//       {"lblVersion", ControlKind::Label, "", {1410, 690, 4335, 345}},
//       {"Line1", ControlKind::Line, "", {120, 2520, 6450, 0}},
//       {"Command1", ControlKind::CommandButton, "OK", {5280, 2730, 1250, 450}, "", kAllLayouts, 0},
//   };
//
//   VersionWindow::VersionWindow(const Model& m, Prompt& prompt, VersionNumbers version, QWidget* parent)
//       : Form(prompt, parent), info_(m.ProductMode, version)
//   {
//       setObjectName(QStringLiteral("frmVersionInfo"));
//       setWindowTitle(QString::fromStdString(kVersionWindowCaption));
//       build(kControls);
//       setClientSize(6690, 3390);
//       onClick("Command1", [this] { accept(); });       // the wiring: one line per event
//       refreshForm();
//       centre();
//   }
//
//   void VersionWindow::refresh()
//   {
//       setCaption("lblTitle", info_.productLine());
//       setCaption("lblVersion", info_.versionLine());
//   }
//
// A window whose frames are screens of their own (the main window): each frame is a FormFrame, a
// group box built from its own table with its controller, wiring and refresh, which the window's
// table places as one Custom row. A frame's row may put a control beside the frame, on the window
// that holds it (parent kBesideForm: a setting frame that takes the frame's place there). Rows
// anchored to the right edge follow the window's width; place() moves a control whose place
// follows the state. A control array's elements may carry captions and tool tips of their own
// (Repeat::captions, Repeat::toolTips).
//
// Fields: the controller declares its numeric fields as rows (name, rule, model cell through the
// typed binders, focus / Enter / leaving rules; gui/headless/fieldrows.h) and the form binds them
// with bindFields(controller.fields()). A single field may also be set up by hand:
// control<NumericField>("Text3") gets its rule (mask, checks, messages) and is bound with
// BindValue / BindCell (gui/fieldbinding.h); onStored("Text3", ...) runs what an accepted value
// recomputes. A control's focus runs onFocus(name, ...); no form filters events of its own.
// Option buttons of one choice: optionGroup({{"Option1", 1}, {"Option2", 2}}), shown in
// refresh() with show(v) and wired with onChoice(group, ...), or chooseOnChange(group, state, ...)
// when a click on the chosen option does nothing. Tests drive the screen with the
// screen harness (tests/gui/screenharness.h) by the controls' old names.
//
// Routes: a control that leads to another screen is wired with onRoute(name, target, action):
// `target` tells without side effects where it leads now (a fixed name, or the controller's query),
// `action` is the controller's work returning the route (or nothing to stay). The screen's way out
// is given once with setExit; the registry that makes the screen gives the check of what exists:
//
//   setExit(exit);
//   onRoute("Command21", [this] { return rain_.nextTarget(); }, [this] { return rain_.next(); });
//   onRoute("Command3", kSynthMethodScreen, [this] { return rain_.synthTool(); });
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QShowEvent>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "gui/headless/controltable.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "gui/focuskeys.h"
#include "gui/grideditor.h"

namespace kelvo {
class Prompt;
}

namespace kelvo::gui {

class OptionGroup;

// A control looked up by a name the form does not have, or as a type it is not; a control table
// that names an unknown parent or a name twice. A fault of the program, never of the user: it is
// thrown so the fault shows at once (the error boundary reports it when a handler meets it).
class ControlLookupError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What the error boundary reports when the form's own refresh fails, and when a handler wired
// without a phrase of its own fails on a control without caption.
inline const std::string kRefreshDoing = "画面の表示";
inline const std::string kScreenWorkDoing = "画面の操作";
// Asked when a chain's screen is closed by its close box after the chain changed something: Yes
// leaves by the screen's "ﾒﾆｭｰ", No keeps the screen.
inline const std::string kCloseUnsavedQuestion =
    "入力・変更したデータは保存されていません。\r\n保存せずにﾒﾆｭｰに戻りますか\r\n（いいえ：この画面に戻ります）";

// When a form's first-shown work runs: within the window's first show event, or once that event is
// done and the window stands on screen (a calculation whose message is to come over the window).
enum class FirstShown { InShowEvent, OnceStanding };

class FormCore {
public:
    using Handler = std::function<void()>;
    // Makes the widget of a ControlKind::Custom row inside `parent`.
    using ControlFactory = std::function<QWidget*(const ControlRow& row, QWidget& parent)>;

    // `window`: the form's window (centred, and the parent of its option groups); `prompt`: the
    // messages of its numeric fields; `refresh`: shows the controller's state on the controls.
    FormCore(QWidget& window, Prompt& prompt, std::function<void()> refresh);
    // A form without messages: it has no numeric field (building one throws ControlLookupError).
    FormCore(QWidget& window, std::function<void()> refresh);
    // Deletes the controls it built beside the form (they belong to another widget's children).
    ~FormCore();
    FormCore(const FormCore&) = delete;
    FormCore& operator=(const FormCore&) = delete;

    // The widget the controls of the form (parent "") are placed on: the dialog itself, or the
    // main window's central widget. Set once, before build.
    void setSurface(QWidget& surface);

    // Builds the controls of `rows` in order (a parent before the controls it holds), names them,
    // places them through Twips, sets captions and tool tips, orders the tab chain and shows
    // layout 0. A control anchored to its parent's right edge follows it whenever the parent is
    // resized. Throws ControlLookupError for an unknown parent, a repeated name, a Custom row
    // without `custom` factory, a control array with fewer captions or tool tips than elements,
    // and a numeric field on a form without messages. Building again adds the rows to the form.
    void build(std::span<const ControlRow> rows, const ControlFactory& custom = {});
    // The client area of the fixed-size form, in twips.
    void setClientSize(int widthTwips, int heightTwips);

    // The control of that old name as a W (QLabel, NumericField, MouseUpRadio...). Never null:
    // throws ControlLookupError naming the control and the wanted type when there is none or it is
    // not a W.
    template <class W>
    W& control(std::string_view name) const
    {
        QWidget& widget = entry(name).widget;
        if (W* typed = qobject_cast<W*>(&widget)) return *typed;
        throw ControlLookupError(wrongTypeMessage(name, widget, W::staticMetaObject.className()));
    }
    bool has(std::string_view name) const;
    // Every control's old name, in table order.
    std::vector<std::string> names() const;

    // Shows layout `layout` (0..31): a control is visible when the layout is one of its row's and
    // the screen has not hidden it with setShown.
    void showLayout(int layout);
    int currentLayout() const { return layout_; }
    // Shows or hides a control within the layouts that show it.
    void setShown(std::string_view name, bool shown);
    // The caption of a label, button, option, check box or frame, or the text of a field (UTF-8).
    void setCaption(std::string_view name, const std::string& caption);
    void enableControl(std::string_view name, bool enabled);
    // Moves a control to `place` (twips, counted as its row's anchor says), for the controls whose
    // place follows the state shown or the window's size.
    void place(std::string_view name, const TwipsPlace& place);
    // Shows a controller's ScreenState: every control it names is shown or hidden, enabled, given
    // its text, checked, placed and coloured as far as the state says; setting an option or a tick
    // box runs no click handler. Throws ControlLookupError for a name the form lacks.
    void apply(const ScreenState& state);

    // Centres the window on its screen (the whole screen, as the old forms did), now and again each
    // time it is shown (its frame is known only then).
    void centre();
    // Called by the window when it is shown.
    void windowShown();
    // Runs `first` once, when the window is first shown (at `when`); later showings run nothing.
    void onFirstShown(std::function<void()> first, FirstShown when = FirstShown::InShowEvent);

    // Runs an event handler. While another handler of the form runs (a focus change while its
    // message box is open, a signal raised by a refresh), the handler is skipped, unless a
    // CodeChoice lets it through (then it runs nested and the outer handler refreshes). The
    // handler runs inside ErrorBoundary::guard (`doing` names the work in its report); then the
    // form refreshes. Returns false when skipped or when the handler failed.
    bool run(const std::string& doing, const Handler& handler);
    // Whether a handler (or the refresh) is running.
    bool running() const { return running_; }
    // Shows the controller's state: the form's refresh(), then every visible numeric field that
    // does not hold the focus shows its stored value. Signals raised meanwhile run no handler.
    void refreshForm();

    // An option group over the named option buttons with their values; owned by the form.
    OptionGroup& optionGroup(std::initializer_list<std::pair<std::string_view, int>> buttons);

    // The wiring: each connects one event of a control to a handler run through run(). An empty
    // `doing` names the work after the control's caption. A control of the wrong kind throws
    // ControlLookupError.
    void onClick(std::string_view name, Handler handler, std::string doing = {});    // button, option, check box, label
    void onMouseUp(std::string_view name, Handler handler, std::string doing = {});  // mouse-up button, option, label
    void onStored(std::string_view field, Handler handler, std::string doing = {});  // a numeric field's value accepted on leaving
    void onEnter(std::string_view field, Handler handler, std::string doing = {});   // a numeric field's accepted Enter
    // A choice in a combo box (the user's only) or list box (row, from 0).
    void onChosen(std::string_view name, std::function<void(int index)> handler, std::string doing = {});
    // The user leaves the control (not: another window takes the focus for a while).
    void onLeave(std::string_view name, Handler handler, std::string doing = {});
    // A key pressed on the control, as the old KeyDown (VbKeyCode, VbShift); the handler returns
    // true to swallow the key.
    void onKeyDown(std::string_view name, std::function<bool(int keyCode, int shift)> handler, std::string doing = {});
    // Enter on the control does nothing (the old boxes ignored it; no default button is pressed).
    void swallowEnter(std::string_view name);
    // The user's click (and a select() from code) and mouse release on an option of a group.
    void onChoice(OptionGroup& group, std::function<void(int value)> handler, std::string doing = {});
    void onMouseUp(OptionGroup& group, std::function<void(int value)> handler, std::string doing = {});

    // --- focus, field rows and choices on change ---
    // The user gives the control the focus (not: the focus comes back from another window, a
    // message box, a popup). The handler runs before the control's own focus work (a numeric
    // field shows its stored value after it).
    void onFocus(std::string_view name, Handler handler, std::string doing = {});
    // The same for a focus that counts also when another handler of the form moved it (a mouse
    // release on an option that sends the focus to a list): then the handler runs within that
    // handler, which refreshes after it, instead of being skipped.
    void onFocusAlso(std::string_view name, Handler handler, std::string doing = {});
    // A mouse button or a key pressed on the control (the control still gets the event).
    void onPress(std::string_view name, Handler handler, std::string doing = {});
    // Binds the numeric fields a controller declares (gui/headless/fieldrows.h), each in one go:
    // the field of the row's name gets the row's rule with the cell's storage kind and is bound to
    // the cell; its focus, accepted Enter (the focus then goes where `entered` says, or to the
    // row's fixed target), stored value on leaving and click or key run the row's handlers through
    // run(). Throws ControlLookupError for a row whose name (or Enter target) the form lacks.
    void bindFields(FieldRows rows);
    // The user's click on an option of `group` that is not already the one `state` shows checked
    // runs the choice (a click on the chosen option does nothing, as the old options did).
    // `state` (the controller's) must outlive the form.
    void chooseOnChange(OptionGroup& group, const ScreenState& state, std::function<void(int value)> handler,
                        std::string doing = {});
    // Runs `follow` (a placement of the form's own, no controller work) whenever `widget` is shown,
    // hidden, moved or resized; it runs at once, also while a handler runs.
    void onPlaced(QWidget& widget, std::function<void()> follow);

    // The messages of the form's numeric fields; throws ControlLookupError on a form without.
    Prompt& prompt() const;

    // --- Grid editing (gui/grideditor.h) ---
    // Grid `name` edited through a floating box that the form makes, named `editing.box`: the box,
    // the Enter move, the commit and the edit menu are wired once (GridEditor); the screen gives
    // what its cells mean. Returns the box, for its looks. Throws ControlLookupError when the form
    // has no grid of that name.
    QLineEdit& editGrid(std::string_view name, GridEditing editing);
    // The pop-up edit menu "編集" alone, for a grid edited in its own editor: its commands run
    // through run(); what a paste left out is told with the form's beep and message unless the
    // hooks' `notice` says otherwise.
    GridEditMenu& gridEditMenu(std::string_view name, GridEditHooks hooks);
    // Grid `name` edited in its own in-cell editor: its end, keys, clicks, editable cells and edit
    // menu wired once (InCellEditing). Returns the menu. Throws ControlLookupError when the form has
    // no grid of that name.
    GridEditMenu& editGridInCell(std::string_view name, InCellEditing editing);
    // Moves the focus to control `name` once the event in hand is done, when it is still shown and
    // enabled then; an empty name does nothing.
    void focusLater(const std::string& name);
    // Stores the edits still open in the form's floating boxes into their cells, as a move away
    // does; for a handler that is about to act on the grids' data.
    void storeGridEdits();

    // --- The store mark: the screen's data changed --------------------------------------------
    // What the form calls whenever it stored a change into the screen's data: a numeric field's
    // changed value, a grid edit whose text differs from the cell's before, a cut or paste of an
    // edit menu, a choice that changed (chooseOnChange); a screen's own stores (its row commands,
    // its other choices) call markStored. The navigator sets it for the screens of the chains (the
    // mark the unsaved-data guard asks about); unset, nothing.
    void setStoreMark(std::function<void()> mark) { storeMark_ = std::move(mark); }
    // Calls the store mark: for a store of the screen's own that none of the above makes.
    void markStored() const
    {
        if (storeMark_) storeMark_();
    }
    // The edit-menu hooks `hooks` with the store mark after every cleared and stored cell.
    GridEditHooks marking(GridEditHooks hooks);

    // --- Routes: the controls that lead to another screen ----------------------------------------
    // The controller's action of a route control: the route to leave by, or nothing to stay.
    using RouteCall = std::function<std::optional<Route>()>;
    // What tells, without side effects, where a route control leads now.
    using RouteQuery = std::function<RouteTarget()>;

    // The screen's way out; the route controls leave by it.
    void setExit(ScreenExit exit);
    // Whether a screen of that name can be shown: set by the registry that makes the screen (unset,
    // every screen can).
    void setRouteCheck(std::function<bool(const std::string&)> exists);
    // Whether every screen `target` needs can be shown.
    bool routeOpen(const RouteTarget& target) const;
    // Wires a control that leads to another screen. `target` tells where it leads now. A click on
    // it, when a screen of the target cannot be shown, says kScreenNotAvailableMessage and does
    // nothing else: the controller is not called, so nothing in the model changes. Otherwise
    // `call` runs (through run(), as every handler) and the screen leaves by the route it returns.
    // The control stays enabled either way.
    void onRoute(std::string_view name, RouteQuery target, RouteCall call, std::string doing = {});
    void onRoute(std::string_view name, RouteTarget target, RouteCall call, std::string doing = {});
    // The route controls in the order they were wired, and where one of them leads now.
    std::vector<std::string> routeControls() const;
    RouteTarget routeTarget(std::string_view name) const;

    // --- The close box of a chain's screen ----------------------------------------------------------
    // Set by the navigator for the screens of its chains: the close box then acts as the screen's
    // "ﾒﾆｭｰ" (or "答･ﾒﾆｭｰ") route control, first asking kCloseUnsavedQuestion when `changed` tells
    // that the chain changed something; a No keeps the screen. Unset, or on a screen without a shown
    // and enabled "ﾒﾆｭｰ", the close box closes the screen as before.
    void setCloseAsMenu(std::function<bool()> changed) { closeChanged_ = std::move(changed); }
    // Esc clicks the button `name` (a window's "Cancel" or "戻る"); unset, Esc does nothing.
    void escapeAs(std::string name) { escapeControl_ = std::move(name); }
    // Esc pressed: true when it clicked the escape button (shown and enabled).
    bool escapePressed();
    // The close box was pressed: true when it acted as "ﾒﾆｭｰ" (asked, and clicked it on a Yes), so that
    // the window closes only by the route "ﾒﾆｭｰ" leaves by, if any.
    bool closeAsMenu();

private:
    struct Entry {
        QWidget& widget;
        LayoutMask layouts;
        std::string caption;
        bool shown = true;
        TwipsPlace place = {};
        Anchor anchor = Anchor::Left;
    };

    void hookFocus(std::string_view name, Handler handler, std::string doing, bool alsoInWork);
    const Entry& entry(std::string_view name) const;
    Entry& entry(std::string_view name);
    static std::string wrongTypeMessage(std::string_view name, const QWidget& widget, const char* wanted);
    std::string doingFor(std::string_view name, std::string doing) const;
    void applyVisibility(Entry& e) const;
    static void applyPlace(const Entry& e);
    void followParent(QWidget& parent);
    QWidget& parentOf(const ControlRow& row);
    QWidget* make(const ControlRow& row, QWidget& parent, const ControlFactory& custom);
    // Runs `test` on the events of `control` (true swallows the event) until the form core goes.
    QObject* hookEvents(QWidget& control, std::function<bool(QEvent*)> test);

    QWidget& window_;
    QWidget* surface_ = nullptr;
    Prompt* prompt_ = nullptr;
    std::function<void()> refresh_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> order_;
    std::vector<const QWidget*> followed_;  // parents whose resizing re-places anchored controls
    std::vector<QPointer<QObject>> outside_;  // what the form put on widgets outside its window
    std::vector<QPointer<QObject>> hooks_;    // the event hooks on the controls
    int layout_ = 0;
    bool running_ = false;
    bool centred_ = false;
    std::function<void()> firstShown_;  // the work of the first showing, until it runs
    FirstShown firstShownWhen_ = FirstShown::InShowEvent;

    // routes
    ScreenExit exit_;
    std::function<bool(const std::string&)> routeCheck_;
    std::vector<std::pair<std::string, RouteQuery>> routes_;

    std::function<void()> storeMark_;
    std::function<bool()> closeChanged_;
    std::string escapeControl_;
};

// The form base over a window class (QDialog or QMainWindow): the window with a FormCore, whose
// work it offers under the same names. A screen derives from Form or MainForm, builds its table in
// its constructor and overrides refresh().
template <class Window>
class FormWindow : public Window {
public:
    explicit FormWindow(Prompt& prompt, QWidget* parent = nullptr)
        : Window(parent), form_(*this, prompt, [this] { refresh(); })
    {
        setUpSurface();
    }
    // A form without messages (no numeric fields).
    explicit FormWindow(QWidget* parent = nullptr) : Window(parent), form_(*this, [this] { refresh(); })
    {
        setUpSurface();
    }

    FormCore& form() { return form_; }
    const FormCore& form() const { return form_; }

    void build(std::span<const ControlRow> rows, const FormCore::ControlFactory& custom = {}) { form_.build(rows, custom); }
    void setClientSize(int widthTwips, int heightTwips) { form_.setClientSize(widthTwips, heightTwips); }
    template <class W = QWidget>
    W& control(std::string_view name) const { return form_.template control<W>(name); }
    void showLayout(int layout) { form_.showLayout(layout); }
    int currentLayout() const { return form_.currentLayout(); }
    void setShown(std::string_view name, bool shown) { form_.setShown(name, shown); }
    void setCaption(std::string_view name, const std::string& caption) { form_.setCaption(name, caption); }
    void enableControl(std::string_view name, bool enabled) { form_.enableControl(name, enabled); }
    void place(std::string_view name, const TwipsPlace& p) { form_.place(name, p); }
    void apply(const ScreenState& state) { form_.apply(state); }
    void centre() { form_.centre(); }
    bool run(const std::string& doing, const FormCore::Handler& handler) { return form_.run(doing, handler); }
    void refreshForm() { form_.refreshForm(); }
    QLineEdit& editGrid(std::string_view name, GridEditing editing) { return form_.editGrid(name, std::move(editing)); }
    GridEditMenu& gridEditMenu(std::string_view name, GridEditHooks hooks) { return form_.gridEditMenu(name, std::move(hooks)); }
    GridEditMenu& editGridInCell(std::string_view name, InCellEditing editing) { return form_.editGridInCell(name, std::move(editing)); }
    void storeGridEdits() { form_.storeGridEdits(); }
    void focusLater(const std::string& name) { form_.focusLater(name); }
    void markStored() const { form_.markStored(); }
    OptionGroup& optionGroup(std::initializer_list<std::pair<std::string_view, int>> buttons) { return form_.optionGroup(buttons); }
    void onClick(std::string_view name, FormCore::Handler h, std::string doing = {}) { form_.onClick(name, std::move(h), std::move(doing)); }
    void onMouseUp(std::string_view name, FormCore::Handler h, std::string doing = {}) { form_.onMouseUp(name, std::move(h), std::move(doing)); }
    void onStored(std::string_view field, FormCore::Handler h, std::string doing = {}) { form_.onStored(field, std::move(h), std::move(doing)); }
    void onEnter(std::string_view field, FormCore::Handler h, std::string doing = {}) { form_.onEnter(field, std::move(h), std::move(doing)); }
    void onChosen(std::string_view name, std::function<void(int)> h, std::string doing = {}) { form_.onChosen(name, std::move(h), std::move(doing)); }
    void onLeave(std::string_view name, FormCore::Handler h, std::string doing = {}) { form_.onLeave(name, std::move(h), std::move(doing)); }
    void onKeyDown(std::string_view name, std::function<bool(int, int)> h, std::string doing = {}) { form_.onKeyDown(name, std::move(h), std::move(doing)); }
    void swallowEnter(std::string_view name) { form_.swallowEnter(name); }
    void onChoice(OptionGroup& g, std::function<void(int)> h, std::string doing = {}) { form_.onChoice(g, std::move(h), std::move(doing)); }
    void onMouseUp(OptionGroup& g, std::function<void(int)> h, std::string doing = {}) { form_.onMouseUp(g, std::move(h), std::move(doing)); }
    void onFocus(std::string_view name, FormCore::Handler h, std::string doing = {}) { form_.onFocus(name, std::move(h), std::move(doing)); }
    void onFocusAlso(std::string_view name, FormCore::Handler h, std::string doing = {}) { form_.onFocusAlso(name, std::move(h), std::move(doing)); }
    void onPress(std::string_view name, FormCore::Handler h, std::string doing = {}) { form_.onPress(name, std::move(h), std::move(doing)); }
    void bindFields(FieldRows rows) { form_.bindFields(std::move(rows)); }
    void chooseOnChange(OptionGroup& g, const ScreenState& state, std::function<void(int)> h, std::string doing = {})
    {
        form_.chooseOnChange(g, state, std::move(h), std::move(doing));
    }
    void onPlaced(QWidget& widget, std::function<void()> follow) { form_.onPlaced(widget, std::move(follow)); }
    void onFirstShown(std::function<void()> first, FirstShown when = FirstShown::InShowEvent)
    {
        form_.onFirstShown(std::move(first), when);
    }
    Prompt& prompt() const { return form_.prompt(); }
    void setExit(ScreenExit exit) { form_.setExit(std::move(exit)); }
    void escapeAs(std::string name) { form_.escapeAs(std::move(name)); }
    void onRoute(std::string_view name, FormCore::RouteQuery target, FormCore::RouteCall call, std::string doing = {})
    {
        form_.onRoute(name, std::move(target), std::move(call), std::move(doing));
    }
    void onRoute(std::string_view name, RouteTarget target, FormCore::RouteCall call, std::string doing = {})
    {
        form_.onRoute(name, std::move(target), std::move(call), std::move(doing));
    }

protected:
    // Shows the controller's state on the controls; run after every handler (see FormCore::run).
    virtual void refresh() {}

    // A dialog form neither closes on Esc nor presses a default button on Enter, as the old forms
    // did not: Enter and Space press only the button that has the focus. Esc presses the escape
    // button where the form has one (escapeAs).
    void keyPressEvent(QKeyEvent* event) override
    {
        if constexpr (std::is_base_of_v<QDialog, Window>) {
            if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && form_.escapePressed()) {
                event->accept();
                return;
            }
            if (event->key() == Qt::Key_Escape || IsEnterKey(*event)) {
                event->accept();
                return;
            }
        }
        Window::keyPressEvent(event);
    }

    void showEvent(QShowEvent* event) override
    {
        Window::showEvent(event);
        form_.windowShown();
    }

    // A chain's screen closed by its close box leaves as its "ﾒﾆｭｰ" does (FormCore::closeAsMenu).
    void closeEvent(QCloseEvent* event) override
    {
        if constexpr (std::is_base_of_v<QDialog, Window>) {
            if (form_.closeAsMenu()) {
                event->ignore();
                return;
            }
        }
        Window::closeEvent(event);
    }

private:
    void setUpSurface()
    {
        if constexpr (std::is_base_of_v<QMainWindow, Window>) {
            auto* surface = new QWidget(this);
            this->setCentralWidget(surface);
            form_.setSurface(*surface);
        } else {
            form_.setSurface(*this);
        }
    }

    FormCore form_;
};

using Form = FormWindow<QDialog>;
using MainForm = FormWindow<QMainWindow>;
// A frame of a window built from a table of its own: a part (with its controller, wiring and
// refresh) that the window places as one control of its table, and that a test can build alone.
using FormFrame = FormWindow<QGroupBox>;

}  // namespace kelvo::gui
