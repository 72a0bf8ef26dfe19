// The forms built from control tables (see form.h).
#include "gui/form.h"

#include "gui/palette16.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

#include "gui/codechoice.h"
#include "gui/errorboundary.h"
#include "gui/flexgrid.h"
#include "gui/gridedit.h"
#include "gui/fonts.h"
#include "gui/linecontrol.h"
#include "gui/mouseup.h"
#include "gui/namefield.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/scrollpicture.h"
#include "gui/palette16.h"
#include "gui/staleclickguard.h"
#include "gui/twips.h"
#include "gui/wrappedtext.h"

namespace kelvo::gui {

namespace {

constexpr int kProgressMax = 100;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

Qt::Alignment AlignmentOf(const ControlStyle& style, Qt::Alignment kind)
{
    Qt::Alignment across = kind & Qt::AlignHorizontal_Mask, down = kind & Qt::AlignVertical_Mask;
    switch (style.align) {
    case Align::Default: break;
    case Align::Left: across = Qt::AlignLeft; break;
    case Align::Centre: across = Qt::AlignHCenter; break;
    case Align::Right: across = Qt::AlignRight; break;
    }
    switch (style.valign) {
    case VAlign::Default: break;
    case VAlign::Top: down = Qt::AlignTop; break;
    case VAlign::Middle: down = Qt::AlignVCenter; break;
    }
    return across | down;
}

QColor Rgb(std::uint32_t rgb) { return QColor(static_cast<QRgb>(0xFF000000u | rgb)); }

// Gives `widget` the look of its row (ControlStyle); what the row leaves at its default stays.
void ApplyStyle(QWidget& widget, const ControlStyle& style)
{
    if (style.align != Align::Default || style.valign != VAlign::Default) {
        if (auto* label = qobject_cast<QLabel*>(&widget)) label->setAlignment(AlignmentOf(style, label->alignment()));
        else if (auto* line = qobject_cast<QLineEdit*>(&widget))
            line->setAlignment(AlignmentOf(style, line->alignment()));
    }
    if (style.border != Border::Default) {
        if (auto* frame = qobject_cast<QFrame*>(&widget)) {
            switch (style.border) {
            case Border::Default: break;
            case Border::None: frame->setFrameShape(QFrame::NoFrame); break;
            case Border::Single: frame->setFrameShape(QFrame::Box); break;
            case Border::Panel: frame->setFrameShape(QFrame::Panel); break;
            }
        }
    }
    if (style.wrap)
        if (auto* label = qobject_cast<QLabel*>(&widget)) label->setWordWrap(true);
    if (style.face != Face::Inherit || style.points > 0 || style.bold) {
        QFont font = widget.font();
        if (style.face != Face::Inherit)
            font = UiFont(style.face == Face::Mincho ? kMinchoFace : kGothicFace,
                          style.points > 0 ? style.points : widget.font().pointSizeF());
        else if (style.points > 0)
            font.setPointSizeF(style.points);
        if (style.bold) font.setBold(true);
        widget.setFont(font);
    }
    if (style.fore != kNoColour || style.back != kNoColour) {
        QPalette palette = widget.palette();
        if (style.fore != kNoColour) palette.setColor(widget.foregroundRole(), Rgb(style.fore));
        if (style.back != kNoColour) palette.setColor(widget.backgroundRole(), Rgb(style.back));
        widget.setPalette(palette);
        // A label or a frame shows its own background only when it fills it.
        if (style.back != kNoColour && widget.backgroundRole() == QPalette::Window) widget.setAutoFillBackground(true);
    }
    if (style.opaque) widget.setAutoFillBackground(true);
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

// --- building ------------------------------------------------------------------------------------

QWidget* FormCore::make(const ControlRow& row, QWidget& parent, const ControlFactory& custom)
{
    const QString caption = Q(row.caption);
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new MouseUpLabel(caption, &parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::WrappedText: return new WrappedText(caption, &parent);
    case ControlKind::NumericField: {
        if (!prompt_) throw ControlLookupError(std::string("control table: no messages for the numeric field ") + row.name);
        auto* field = new NumericField(*prompt_, &parent);
        field->setText(caption);
        field->setOnChange([this] { markStored(); });
        return field;
    }
    case ControlKind::NameField: {
        auto* field = new NameField(&parent);
        field->setText(caption);
        return field;
    }
    case ControlKind::CommandButton:
    case ControlKind::MouseUpButton: {
        QPushButton* button = row.kind == ControlKind::MouseUpButton ? new MouseUpButton(caption, &parent)
                                                                     : new QPushButton(caption, &parent);
        button->setAutoDefault(true);  // Enter on the focused button presses it, as Space does
        return button;
    }
    case ControlKind::OptionButton: return new MouseUpRadio(caption, &parent);
    case ControlKind::CheckBox: return new QCheckBox(caption, &parent);
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(&parent);
        combo->setEditable(false);
        return combo;
    }
    case ControlKind::ListBox: return new QListWidget(&parent);
    case ControlKind::Frame: return new QGroupBox(caption, &parent);
    case ControlKind::PictureBox: {
        auto* picture = new QLabel(&parent);
        picture->setFrameShape(QFrame::Box);
        return picture;
    }
    case ControlKind::ScrollPicture: return new ScrollPicture(&parent);
    case ControlKind::Image: {
        auto* image = new QLabel(&parent);
        image->setScaledContents(true);
        return image;
    }
    case ControlKind::Shape: {
        auto* shape = new QFrame(&parent);
        shape->setFrameShape(QFrame::Box);
        return shape;
    }
    case ControlKind::Grid: return new FlexGrid(&parent);
    case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar(&parent);
        bar->setRange(0, kProgressMax);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    case ControlKind::Line: return new LineControl(&parent);
    case ControlKind::Custom: break;
    }
    if (!custom) throw ControlLookupError(std::string("control table: no factory for the custom control ") + row.name);
    QWidget* widget = custom(row, parent);
    if (!widget) throw ControlLookupError(std::string("control table: the factory made no control ") + row.name);
    return widget;
}

void FormCore::build(std::span<const ControlRow> rows, const ControlFactory& custom)
{
    struct Tabbed {
        int tab;
        std::size_t order;
        QWidget* widget;
    };
    std::vector<Tabbed> tabbed;
    for (const ControlRow& row : rows) {
        QWidget& parent = parentOf(row);
        const bool array = row.repeat.count > 0;
        const int count = array ? row.repeat.count : 1;
        for (const auto& list : {row.repeat.captions, row.repeat.toolTips})
            if (!list.empty() && list.size() < static_cast<std::size_t>(count))
                throw ControlLookupError(std::string("control table: too few captions or tool tips for ") + row.name);
        for (int k = 0; k < count; ++k) {
            const int index = row.repeat.first + k;
            const std::string name = array ? std::string(row.name) + "_" + std::to_string(index) : std::string(row.name);
            if (entries_.count(name)) throw ControlLookupError("control table: the name " + name + " is used twice");
            ControlRow element = row;
            const auto at = static_cast<std::size_t>(k);
            if (!row.repeat.captions.empty()) element.caption = row.repeat.captions[at].c_str();
            if (!row.repeat.toolTips.empty()) element.toolTip = row.repeat.toolTips[at].c_str();
            const TwipsPlace place = {row.place.left + k * row.repeat.stepLeft, row.place.top + k * row.repeat.stepTop,
                                      row.place.width, row.place.height};
            QWidget* widget = make(element, parent, custom);
            widget->setObjectName(Q(name));
            ApplyStyle(*widget, row.style);
            if (!window_.isAncestorOf(widget)) outside_.emplace_back(widget);
            if (element.toolTip[0] != '\0') widget->setToolTip(Q(element.toolTip));
            const Entry& e = entries_.emplace(name, Entry{*widget, row.layouts, element.caption, true, place, row.anchor})
                                 .first->second;
            applyPlace(e);
            if (row.anchor != Anchor::Left) followParent(parent);
            order_.push_back(name);
            if (row.tab != kNoTab) tabbed.push_back({row.tab, order_.size(), widget});
        }
    }
    std::stable_sort(tabbed.begin(), tabbed.end(), [](const Tabbed& a, const Tabbed& b) { return a.tab < b.tab; });
    for (std::size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(tabbed[i - 1].widget, tabbed[i].widget);
    showLayout(layout_);
}

QWidget& FormCore::parentOf(const ControlRow& row)
{
    QWidget& surface = surface_ ? *surface_ : window_;
    if (std::string_view(row.parent) == kBesideForm)
        return surface.parentWidget() ? *surface.parentWidget() : surface;
    if (row.parent[0] != '\0') return entry(row.parent).widget;
    return surface;
}

void FormCore::applyPlace(const Entry& e)
{
    const TwipsPlace& p = e.place;
    if (auto* line = qobject_cast<LineControl*>(&e.widget)) {
        line->setLine(p.left, p.top, p.left + p.width, p.top + p.height);
        return;
    }
    int left = p.left;
    if (e.anchor == Anchor::Right && e.widget.parentWidget())
        left = Twips::FromPixels(e.widget.parentWidget()->width()) - p.left;
    Twips::Place(e.widget, left, p.top, p.width, p.height);
}

void FormCore::followParent(QWidget& parent)
{
    if (std::find(followed_.begin(), followed_.end(), &parent) != followed_.end()) return;
    followed_.push_back(&parent);
    auto* hook = hookEvents(parent, [this, &parent](QEvent* event) {
        if (event->type() == QEvent::Resize)
            for (const auto& [name, e] : entries_)
                if (e.anchor != Anchor::Left && e.widget.parentWidget() == &parent) applyPlace(e);
        return false;
    });
    if (!window_.isAncestorOf(&parent) && &parent != &window_) outside_.emplace_back(hook);
}

void FormCore::place(std::string_view name, const TwipsPlace& place)
{
    Entry& e = entry(name);
    e.place = place;
    applyPlace(e);
}

void FormCore::apply(const ScreenState& state)
{
    for (const auto& [name, c] : state.controls()) {
        Entry& e = entry(name);
        if (c.place) {
            e.place = *c.place;
            applyPlace(e);
        }
        if (c.text && *c.text != e.caption) setCaption(name, *c.text);
        if (c.enabled) e.widget.setEnabled(*c.enabled);
        if (c.checked) {
            if (auto* button = qobject_cast<QAbstractButton*>(&e.widget)) {
                if (button->isChecked() != *c.checked) button->setChecked(*c.checked);
            } else {
                throw ControlLookupError(wrongTypeMessage(name, e.widget, "option button or tick box"));
            }
        }
        if (c.backColour) {
            if (*c.backColour == kWindowBackColour) {
                e.widget.setPalette(QPalette());
            } else {
                QPalette palette = e.widget.palette();
                palette.setColor(QPalette::Button, Palette16(*c.backColour));
                palette.setColor(QPalette::Window, Palette16(*c.backColour));
                e.widget.setPalette(palette);
                e.widget.setAutoFillBackground(true);
            }
        }
        if (c.shown && *c.shown != e.shown) {
            e.shown = *c.shown;
            applyVisibility(e);
        }
    }
}

void FormCore::setClientSize(int widthTwips, int heightTwips)
{
    const QSize size(Twips::ToPixels(widthTwips), Twips::ToPixels(heightTwips));
    QWidget& surface = surface_ ? *surface_ : window_;
    surface.setFixedSize(size);
    if (&surface != &window_) window_.adjustSize();
}

// --- finding -------------------------------------------------------------------------------------

const FormCore::Entry& FormCore::entry(std::string_view name) const
{
    const auto it = entries_.find(name);
    if (it == entries_.end())
        throw ControlLookupError("no control " + std::string(name) + " on the form " +
                                 window_.objectName().toStdString());
    return it->second;
}

FormCore::Entry& FormCore::entry(std::string_view name)
{
    return const_cast<Entry&>(std::as_const(*this).entry(name));
}

std::string FormCore::wrongTypeMessage(std::string_view name, const QWidget& widget, const char* wanted)
{
    return "control " + std::string(name) + " is a " + widget.metaObject()->className() + ", not a " + wanted;
}

bool FormCore::has(std::string_view name) const
{
    return entries_.find(name) != entries_.end();
}

std::vector<std::string> FormCore::names() const
{
    return order_;
}

// --- showing -------------------------------------------------------------------------------------

void FormCore::applyVisibility(Entry& e) const
{
    const bool inLayout = (e.layouts & Layouts(layout_)) != 0;
    e.widget.setVisible(inLayout && e.shown);
}

void FormCore::showLayout(int layout)
{
    layout_ = layout;
    for (auto& [name, e] : entries_) applyVisibility(e);
}

void FormCore::setShown(std::string_view name, bool shown)
{
    Entry& e = entry(name);
    e.shown = shown;
    applyVisibility(e);
}

void FormCore::setCaption(std::string_view name, const std::string& caption)
{
    Entry& e = entry(name);
    const QString text = QString::fromStdString(caption);
    if (auto* label = qobject_cast<QLabel*>(&e.widget)) label->setText(text);
    else if (auto* wrapped = qobject_cast<WrappedText*>(&e.widget)) wrapped->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&e.widget)) button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(&e.widget)) frame->setTitle(text);
    else if (auto* box = qobject_cast<QLineEdit*>(&e.widget)) box->setText(text);
    else throw ControlLookupError(wrongTypeMessage(name, e.widget, "control with a caption"));
    e.caption = caption;
}

void FormCore::enableControl(std::string_view name, bool enabled)
{
    entry(name).widget.setEnabled(enabled);
}

void FormCore::windowShown()
{
    if (centred_) centre();
}

void FormCore::centre()
{
    centred_ = true;
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect frame = window_.frameGeometry();
    window_.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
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
    return (new GridEditor(*this, control<FlexGrid>(name), std::move(editing)))->box();
}

GridEditMenu& FormCore::gridEditMenu(std::string_view name, GridEditHooks hooks)
{
    hooks = marking(std::move(hooks));
    hooks.run = [this](const std::function<void()>& command) { run(kScreenWorkDoing, command); };
    if (!hooks.notice)
        hooks.notice = [this](const std::string& message) {
            prompt().beep();
            prompt().message(message);
        };
    return *new GridEditMenu(&control<FlexGrid>(name), std::move(hooks));
}

GridEditMenu& FormCore::editGridInCell(std::string_view name, InCellEditing editing)
{
    FlexGrid& grid = control<FlexGrid>(name);
    auto shared = std::make_shared<InCellEditing>(std::move(editing));
    auto store = [this, &grid, shared](int row, int col) {
        if (!shared->commit) return;
        run(kScreenWorkDoing, [&grid, shared, row, col] { shared->commit(row, col, grid.TextMatrix(row, col).toStdString()); });
    };
    QObject::connect(&grid, &FlexGrid::afterEdit, &grid, [this, &grid, store](int row, int col) {
        // an edit ended because a handler moved the current cell (Enter) is stored once that
        // handler has ended
        if (running()) QTimer::singleShot(0, &grid, [store, row, col] { store(row, col); });
        else store(row, col);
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
