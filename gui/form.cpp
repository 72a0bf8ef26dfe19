// The forms' events (see form.h): FormCore runs every handler through one guard, edits grids, and
// wires clicks, stores, choices, keys and routes. The controls themselves are built in formbuild.cpp.
#include "gui/form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

#include "gui/codechoice.h"
#include "gui/errorboundary.h"
#include "gui/flexgrid.h"
#include "gui/gridedit.h"
#include "gui/mouseup.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/staleclickguard.h"

namespace kelvo::gui {

namespace {

// Runs a test on the events of one control; the test returns true to swallow the event. Owned by
// the control.
class EventHook : public QObject {
public:
    EventHook(QWidget& control, std::function<bool(QEvent*)> test) : QObject(&control), test_(std::move(test))
    {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (test_(event)) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QEvent*)> test_;
};

// The caption without the "&" of its access key ("&&" stays one "&").
std::string PlainCaption(const std::string& caption)
{
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

}  // namespace

FormCore::FormCore(QWidget& window, Prompt& prompt, std::function<void()> refresh)
    : window_(window), prompt_(&prompt), refresh_(std::move(refresh))
{
    new StaleClickGuard(window_);
}

FormCore::FormCore(QWidget& window, std::function<void()> refresh) : window_(window), refresh_(std::move(refresh))
{
    new StaleClickGuard(window_);
}

FormCore::~FormCore()
{
    // The hooks go first: the controls outlive the form core (the window deletes them after it), and
    // an event they get on the way (hidden with the window) must not reach a handler of the form.
    for (const QPointer<QObject>& hook : hooks_) delete hook.data();
    for (const QPointer<QObject>& object : outside_) delete object.data();
}

QObject* FormCore::hookEvents(QWidget& control, std::function<bool(QEvent*)> test)
{
    auto* hook = new EventHook(control, std::move(test));
    hooks_.emplace_back(hook);
    return hook;
}

Prompt& FormCore::prompt() const
{
    if (!prompt_) throw ControlLookupError("the form " + window_.objectName().toStdString() + " has no messages");
    return *prompt_;
}

void FormCore::setSurface(QWidget& surface)
{
    surface_ = &surface;
}

// --- running -------------------------------------------------------------------------------------

bool FormCore::run(const std::string& doing, const Handler& handler)
{
    // A choice from code lets its own handler through, nested; the handler that made it refreshes.
    const bool fromCode = CodeChoice::take();
    if (running_) return fromCode && ErrorBoundary::guard(doing, handler);
    running_ = true;
    const bool done = ErrorBoundary::guard(doing, handler);
    running_ = false;
    refreshForm();
    return done;
}

void FormCore::refreshForm()
{
    const bool was = running_;
    running_ = true;
    ErrorBoundary::guard(kRefreshDoing, [this] {
        if (refresh_) refresh_();
        for (const std::string& name : order_) {
            auto* field = qobject_cast<NumericField*>(&entries_.find(name)->second.widget);
            if (field && field->isVisibleTo(&window_) && !field->hasFocus()) field->showStored();
        }
    });
    running_ = was;
}

std::string FormCore::doingFor(std::string_view name, std::string doing) const
{
    if (!doing.empty()) return doing;
    const std::string caption = PlainCaption(entry(name).caption);
    return caption.empty() ? kScreenWorkDoing : "「" + caption + "」の操作";
}

// --- grid editing --------------------------------------------------------------------------------

QLineEdit& FormCore::editGrid(std::string_view name, GridEditing editing)
{
    GridEditorHost host{
        .run = [this](const std::function<void()>& work) { run(kScreenWorkDoing, work); },
        .marking = [this](GridEditHooks hooks) { return marking(std::move(hooks)); },
        .markStored = [this] { markStored(); },
        .refuse = [this](const std::string& message) { prompt().refuse(message); },
    };
    return (new GridEditor(std::move(host), control<FlexGrid>(name), std::move(editing)))->box();
}

GridEditMenu& FormCore::gridEditMenu(std::string_view name, GridEditHooks hooks)
{
    hooks = marking(std::move(hooks));
    hooks.run = [this](const std::function<void()>& command) { run(kScreenWorkDoing, command); };
    if (!hooks.notice)
        hooks.notice = [this](const std::string& message) {
            prompt().refuse(message);
        };
    return *new GridEditMenu(&control<FlexGrid>(name), std::move(hooks));
}

GridEditMenu& FormCore::editGridInCell(std::string_view name, InCellEditing editing)
{
    FlexGrid& grid = control<FlexGrid>(name);
    auto shared = std::make_shared<InCellEditing>(std::move(editing));
    if (!shared->rule) shared->rule = shared->menu.rule;
    auto store = [this, &grid, shared](int row, int col, const QString& before) {
        if (!shared->commit) return;
        run(kScreenWorkDoing, [this, &grid, shared, row, col, before] {
            std::string text = grid.TextMatrix(row, col).toStdString();
            if (const std::optional<GridCellRule> rule = shared->rule ? shared->rule(row, col) : std::nullopt) {
                GridCellVerdict verdict = CheckGridCell(*rule, text);
                if (verdict.refusal) {
                    // the cell keeps its value: its text as it was before the edit
                    grid.setTextMatrix(row, col, before);
                    prompt().refuse(*verdict.refusal);
                    return;
                }
                text = std::move(verdict.text);
                grid.setTextMatrix(row, col, QString::fromStdString(text));
            }
            shared->commit(row, col, text);
        });
    };
    grid.setTabMovesInCells(true);
    QObject::connect(&grid, &FlexGrid::afterEdit, &grid, [this, &grid, store](int row, int col) {
        const QString before = grid.EditedStartText();
        // an edit ended because a handler moved the current cell (Enter) is stored once that
        // handler has ended
        if (running()) QTimer::singleShot(0, &grid, [store, row, col, before] { store(row, col, before); });
        else store(row, col, before);
    });
    QObject::connect(&grid, &FlexGrid::keyPressed, &grid, [this, &grid, shared](int keyCode, int) {
        if (keyCode == kGridKeyEnter) grid.SuppressKey();
        if (shared->key) run(kScreenWorkDoing, [shared, keyCode] { shared->key(keyCode); });
    });
    if (shared->clicked)
        QObject::connect(&grid, &FlexGrid::clicked, &grid, [this, shared] { run(kScreenWorkDoing, [shared] { shared->clicked(); }); });
    if (shared->editable)
        QObject::connect(&grid, &FlexGrid::cellEntered, &grid,
                         [&grid, shared](int row, int col) { grid.setEditable(shared->editable(row, col)); });
    else
        grid.setEditable(true);
    return gridEditMenu(name, std::move(shared->menu));
}

void FormCore::focusLater(const std::string& name)
{
    if (name.empty()) return;
    // looked up now, inside the handler that asks, so that a wrong name is told at its boundary
    const QPointer<QWidget> target = &control<QWidget>(name);
    QTimer::singleShot(0, &window_, [target] {
        if (target && target->isVisible() && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
    });
}

void FormCore::storeGridEdits()
{
    for (GridEditor* editor : window_.findChildren<GridEditor*>()) editor->storeOpenEdit();
}

GridEditHooks FormCore::marking(GridEditHooks hooks)
{
    if (hooks.clear)
        hooks.clear = [this, clear = std::move(hooks.clear)](int row, int col) {
            clear(row, col);
            markStored();
        };
    if (hooks.store)
        hooks.store = [this, store = std::move(hooks.store)](int row, int col, const std::string& text) {
            store(row, col, text);
            markStored();
        };
    return hooks;
}

// --- wiring --------------------------------------------------------------------------------------

OptionGroup& FormCore::optionGroup(std::initializer_list<std::pair<std::string_view, int>> buttons)
{
    auto* group = new OptionGroup(&window_);
    for (const auto& [name, value] : buttons) group->add(control<QRadioButton>(name), value);
    return *group;
}

void FormCore::onClick(std::string_view name, Handler handler, std::string doing)
{
    auto work = [this, handler = std::move(handler), doing = doingFor(name, std::move(doing))] { run(doing, handler); };
    QWidget& widget = entry(name).widget;
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        QObject::connect(button, &QAbstractButton::clicked, &window_, work);
    else if (auto* label = qobject_cast<MouseUpLabel*>(&widget))
        QObject::connect(label, &MouseUpLabel::clicked, &window_, work);
    else
        throw ControlLookupError(wrongTypeMessage(name, widget, "control with a click"));
}

void FormCore::onMouseUp(std::string_view name, Handler handler, std::string doing)
{
    auto work = [this, handler = std::move(handler), doing = doingFor(name, std::move(doing))] { run(doing, handler); };
    QWidget& widget = entry(name).widget;
    if (auto* button = qobject_cast<MouseUpButton*>(&widget))
        QObject::connect(button, &MouseUpButton::mouseUp, &window_, work);
    else if (auto* option = qobject_cast<MouseUpRadio*>(&widget))
        QObject::connect(option, &MouseUpRadio::mouseUp, &window_, work);
    else if (auto* label = qobject_cast<MouseUpLabel*>(&widget))
        QObject::connect(label, &MouseUpLabel::mouseUp, &window_, work);
    else
        throw ControlLookupError(wrongTypeMessage(name, widget, "control with a mouse release"));
}

void FormCore::onStored(std::string_view field, Handler handler, std::string doing)
{
    control<NumericField>(field).setOnStored(
        [this, handler = std::move(handler), doing = doingFor(field, std::move(doing))] { run(doing, handler); });
}

void FormCore::onEnter(std::string_view field, Handler handler, std::string doing)
{
    control<NumericField>(field).setOnEnter(
        [this, handler = std::move(handler), doing = doingFor(field, std::move(doing))] { run(doing, handler); });
}

void FormCore::onChosen(std::string_view name, std::function<void(int index)> handler, std::string doing)
{
    QWidget& widget = entry(name).widget;
    doing = doingFor(name, std::move(doing));
    auto work = [this, handler = std::move(handler), doing](int index) { run(doing, [&] { handler(index); }); };
    if (auto* combo = qobject_cast<QComboBox*>(&widget))
        QObject::connect(combo, &QComboBox::activated, &window_, work);
    else if (auto* list = qobject_cast<QListWidget*>(&widget))
        QObject::connect(list, &QListWidget::currentRowChanged, &window_, work);
    else
        throw ControlLookupError(wrongTypeMessage(name, widget, "QComboBox or QListWidget"));
}

void FormCore::onLeave(std::string_view name, Handler handler, std::string doing)
{
    hookEvents(entry(name).widget,
                  [this, handler = std::move(handler), doing = doingFor(name, std::move(doing))](QEvent* event) {
                      if (event->type() == QEvent::FocusOut &&
                          !FocusGoesToOtherWindow(static_cast<QFocusEvent*>(event)->reason()))
                          run(doing, handler);
                      return false;
                  });
}

void FormCore::onKeyDown(std::string_view name, std::function<bool(int keyCode, int shift)> handler, std::string doing)
{
    hookEvents(entry(name).widget,
                  [this, handler = std::move(handler), doing = doingFor(name, std::move(doing))](QEvent* event) {
                      if (event->type() != QEvent::KeyPress) return false;
                      const auto* key = static_cast<QKeyEvent*>(event);
                      bool swallow = false;
                      run(doing, [&] { swallow = handler(VbKeyCode(*key), VbShift(key->modifiers())); });
                      return swallow;
                  });
}

void FormCore::swallowEnter(std::string_view name)
{
    hookEvents(entry(name).widget, [](QEvent* event) {
        return event->type() == QEvent::KeyPress && IsEnterKey(*static_cast<QKeyEvent*>(event));
    });
}

// --- routes --------------------------------------------------------------------------------------

void FormCore::setExit(ScreenExit exit) { exit_ = std::move(exit); }

void FormCore::setRouteCheck(std::function<bool(const std::string&)> exists) { routeCheck_ = std::move(exists); }

bool FormCore::routeOpen(const RouteTarget& target) const
{
    if (target.unbuilt) return false;
    if (!routeCheck_) return true;
    return std::all_of(target.screens.begin(), target.screens.end(),
                       [this](const std::string& screen) { return routeCheck_(screen); });
}

void FormCore::onRoute(std::string_view name, RouteQuery target, RouteCall call, std::string doing)
{
    if (!target || !call) throw ControlLookupError("the route of " + std::string(name) + " lacks its target or action");
    routes_.emplace_back(std::string(name), target);
    onClick(
        name,
        [this, target = std::move(target), call = std::move(call)] {
            if (!routeOpen(target())) {
                prompt().message(kScreenNotAvailableMessage);
                return;
            }
            if (const std::optional<Route> route = call()) exit_.leave(*route);
        },
        std::move(doing));
}

void FormCore::onRoute(std::string_view name, RouteTarget target, RouteCall call, std::string doing)
{
    onRoute(name, RouteQuery([target = std::move(target)] { return target; }), std::move(call), std::move(doing));
}

std::vector<std::string> FormCore::routeControls() const
{
    std::vector<std::string> names;
    for (const auto& [name, target] : routes_) names.push_back(name);
    return names;
}

bool FormCore::escapePressed()
{
    if (escapeControl_.empty()) return false;
    auto* button = qobject_cast<QAbstractButton*>(&entry(escapeControl_).widget);
    if (!button || !button->isVisibleTo(&window_) || !button->isEnabled()) return false;
    button->click();
    return true;
}

bool FormCore::closeAsMenu()
{
    if (!closeChanged_) return false;
    for (const auto& [name, target] : routes_) {
        const Entry& e = entry(name);
        const std::string caption = PlainCaption(e.caption);
        if (caption != "ﾒﾆｭｰ" && caption != "答･ﾒﾆｭｰ") continue;
        auto* button = qobject_cast<QAbstractButton*>(&e.widget);
        if (!button || !e.shown || !button->isVisibleTo(&window_) || !button->isEnabled()) continue;
        if (closeChanged_() && !prompt().askYesNo(kCloseUnsavedQuestion)) return true;
        button->click();
        return true;
    }
    return false;
}

RouteTarget FormCore::routeTarget(std::string_view name) const
{
    for (const auto& [control, target] : routes_)
        if (control == name) return target();
    throw ControlLookupError("the form " + window_.objectName().toStdString() + " has no route control " +
                             std::string(name));
}

namespace {

// The work of an option's handler: `doing` when given, else named after the option's caption.
std::string OptionDoing(const OptionGroup& group, int value, const std::string& doing)
{
    if (!doing.empty()) return doing;
    const QRadioButton* button = group.button(value);
    const std::string caption = button ? PlainCaption(button->text().toStdString()) : std::string();
    return caption.empty() ? kScreenWorkDoing : "「" + caption + "」の操作";
}

}  // namespace

void FormCore::onChoice(OptionGroup& group, std::function<void(int value)> handler, std::string doing)
{
    QObject::connect(&group, &OptionGroup::clicked, &window_, [this, &group, handler = std::move(handler), doing](int v) {
        run(OptionDoing(group, v, doing), [&] { handler(v); });
    });
}

void FormCore::onMouseUp(OptionGroup& group, std::function<void(int value)> handler, std::string doing)
{
    QObject::connect(&group, &OptionGroup::mouseUp, &window_, [this, &group, handler = std::move(handler), doing](int v) {
        run(OptionDoing(group, v, doing), [&] { handler(v); });
    });
}

}  // namespace kelvo::gui

// --- focus, field rows and choices on change -----------------------------------------------------

namespace kelvo::gui {

void FormCore::onFocus(std::string_view name, Handler handler, std::string doing)
{
    hookFocus(name, std::move(handler), std::move(doing), false);
}

void FormCore::onFocusAlso(std::string_view name, Handler handler, std::string doing)
{
    hookFocus(name, std::move(handler), std::move(doing), true);
}

void FormCore::hookFocus(std::string_view name, Handler handler, std::string doing, bool alsoInWork)
{
    hookEvents(entry(name).widget, [this, handler = std::move(handler), doing = doingFor(name, std::move(doing)),
                                    alsoInWork](QEvent* event) {
        if (event->type() != QEvent::FocusIn || FocusGoesToOtherWindow(static_cast<QFocusEvent*>(event)->reason()))
            return false;
        if (alsoInWork && running_)
            handler();  // within the handler that moved the focus, inside its boundary
        else
            run(doing, handler);
        return false;
    });
}

void FormCore::onPress(std::string_view name, Handler handler, std::string doing)
{
    hookEvents(entry(name).widget,
                  [this, handler = std::move(handler), doing = doingFor(name, std::move(doing))](QEvent* event) {
                      if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
                          run(doing, handler);
                      return false;
                  });
}

void FormCore::bindFields(FieldRows rows)
{
    for (FieldRow& row : rows) {
        auto& field = control<NumericField>(row.name);
        row.rule.setStorage(row.cell.storage);
        field.setRule(std::move(row.rule));
        field.bind(std::move(row.cell.get), std::move(row.cell.set));
        field.setRefocusOnRefusal(row.refocus);
        if (!row.next.empty() || !row.fallback.empty())
            field.setEnterTarget(row.next.empty() ? nullptr : &control<QWidget>(row.next),
                                 row.fallback.empty() ? nullptr : &control<QWidget>(row.fallback));
        if (row.focused) onFocus(row.name, std::move(row.focused));
        if (row.touched) onPress(row.name, std::move(row.touched));
        if (row.entered) {
            // "" keeps the focus in the field: the field itself is the target.
            onEnter(row.name, [this, &field, entered = std::move(row.entered)] {
                const std::string to = entered();
                field.setEnterTarget(to.empty() ? &field : &control<QWidget>(to));
            });
        } else if (row.enterAction) {
            onEnter(row.name, std::move(row.enterAction));
        }
        if (row.left) onStored(row.name, std::move(row.left));
    }
}

void FormCore::chooseOnChange(OptionGroup& group, const ScreenState& state, std::function<void(int value)> handler,
                              std::string doing)
{
    onChoice(
        group,
        [this, &group, &state, handler = std::move(handler)](int v) {
            const QRadioButton* button = group.button(v);
            if (!button || !state.checked(button->objectName().toStdString())) {
                handler(v);
                markStored();
            }
        },
        std::move(doing));
}

void FormCore::onPlaced(QWidget& widget, std::function<void()> follow)
{
    hookEvents(widget, [follow = std::move(follow)](QEvent* event) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize: follow(); break;
        default: break;
        }
        return false;
    });
}

}  // namespace kelvo::gui
