// The forms' controls (see form.h): FormCore builds them from the control table, gives them their
// look and place, finds them by name and shows them by layout. Their events run in form.cpp.
#include "gui/form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/linecontrol.h"
#include "gui/mouseup.h"
#include "gui/namefield.h"
#include "gui/numericfield.h"
#include "gui/palette16.h"
#include "gui/scrollpicture.h"
#include "gui/twips.h"
#include "gui/wrappedtext.h"

namespace kelvo::gui {

namespace {

constexpr int kProgressMax = 100;

// The length goes along with the pointer because a string_view need not end in a null byte; the
// bytes are read as UTF-8.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Each axis is settled on its own: `kind` supplies the half that the style leaves at Default. With
// a kind of Left|Top and a style that sets only align Right, the result is Right|Top.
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

// The row's colours are 0xRRGGBB without alpha, so the top byte is filled in as opaque: 0xFF8000
// becomes 0xFFFF8000, that is red 255, green 128, blue 0.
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
    // A face without a size keeps the widget's present size, and a size or bold without a face
    // keeps its present face. A row with Mincho and points 0 on a 9 point widget gives Mincho at 9
    // points.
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
        // The colours go into the roles the widget itself paints with, since a button draws with
        // other roles than a label. Working on a copy of its palette leaves the remaining roles as
        // they were.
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
        // A numeric field is built around the form's messages, so prompt_ must be set before build
        // reaches such a row.
        if (!prompt_) throw ControlLookupError(std::string("control table: no messages for the numeric field ") + row.name);
        auto* field = new NumericField(*prompt_, &parent);
        field->setText(caption);
        // Connected after the first setText, so filling in the caption from the table cannot call
        // markStored.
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
        // The picture is stretched to the label's size, unlike that of a PictureBox, which is
        // drawn at its own size.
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
    // Stopped here because build uses the returned widget at once, without testing it for null.
    if (!widget) throw ControlLookupError(std::string("control table: the factory made no control ") + row.name);
    return widget;
}

// Works through the rows in table order, so a container's row must stand before those of its
// children. A row that cannot be built throws ControlLookupError, and the controls made before it
// stay. Tab order and visibility are settled after the last row, when all the widgets exist.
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
        // A count of 0 means one control under the plain name, while a count of 1 is already an
        // array with a numbered name. Name "opt", first 1, count 3, top 100 and stepTop 300 give
        // opt_1, opt_2 and opt_3 at tops 100, 400 and 700.
        const bool array = row.repeat.count > 0;
        const int count = array ? row.repeat.count : 1;
        // An empty list is allowed and leaves the row's own text to every element. A list that is
        // given must reach to the last element, because it is indexed by k below without another
        // check.
        for (const auto& list : {row.repeat.captions, row.repeat.toolTips})
            if (!list.empty() && list.size() < static_cast<std::size_t>(count))
                throw ControlLookupError(std::string("control table: too few captions or tool tips for ") + row.name);
        for (int k = 0; k < count; ++k) {
            const int index = row.repeat.first + k;
            const std::string name = array ? std::string(row.name) + "_" + std::to_string(index) : std::string(row.name);
            // Tested before the widget is made, so a repeated name leaves no stray control on the
            // form.
            if (entries_.count(name)) throw ControlLookupError("control table: the name " + name + " is used twice");
            ControlRow element = row;
            // The lists are indexed from 0 whatever the first number of the array: with first 5,
            // element 5 takes captions[0].
            const auto at = static_cast<std::size_t>(k);
            if (!row.repeat.captions.empty()) element.caption = row.repeat.captions[at].c_str();
            if (!row.repeat.toolTips.empty()) element.toolTip = row.repeat.toolTips[at].c_str();
            const TwipsPlace place = {row.place.left + k * row.repeat.stepLeft, row.place.top + k * row.repeat.stepTop,
                                      row.place.width, row.place.height};
            QWidget* widget = make(element, parent, custom);
            widget->setObjectName(Q(name));
            // Comes after make, so that the row's style overrides the defaults of the kind and not
            // the other way round.
            ApplyStyle(*widget, row.style);
            // A control placed beside the form has a parent outside window_, so it would not be
            // deleted along with the window's children; outside_ keeps hold of it.
            if (!window_.isAncestorOf(widget)) outside_.emplace_back(widget);
            if (element.toolTip[0] != '\0') widget->setToolTip(Q(element.toolTip));
            // Every control starts as shown; whether it can be seen at first is then up to its
            // layouts.
            const Entry& e = entries_.emplace(name, Entry{*widget, row.layouts, element.caption, true, place, row.anchor})
                                 .first->second;
            applyPlace(e);
            if (row.anchor != Anchor::Left) followParent(parent);
            order_.push_back(name);
            if (row.tab != kNoTab) tabbed.push_back({row.tab, order_.size(), widget});
        }
    }
    // The sort is stable, so controls with the same tab number keep their table order.
    std::stable_sort(tabbed.begin(), tabbed.end(), [](const Tabbed& a, const Tabbed& b) { return a.tab < b.tab; });
    // A control that hands its focus to an inner widget (a grid to its table) takes its place in
    // the tab chain by that widget: the control itself takes no focus, and Qt orders only widgets
    // that do.
    auto stop = [](QWidget* w) {
        while (w->focusProxy()) w = w->focusProxy();
        return w;
    };
    // Links each control to the one before it, which chains the whole list; with fewer than two
    // entries there is nothing to link.
    for (std::size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(stop(tabbed[i - 1].widget), stop(tabbed[i].widget));
    showLayout(layout_);
}

// An empty parent means the form's surface, and kBesideForm means the surface's own parent, or the
// surface where it has none. Other names are looked up among the controls already built, so an
// element of an array is named with its number, as in "frame_2".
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
    // A line has no box: its width and height are the run from its start to its end. Left 100, top
    // 200, width 300, height 0 draws from (100, 200) to (400, 200).
    if (auto* line = qobject_cast<LineControl*>(&e.widget)) {
        line->setLine(p.left, p.top, p.left + p.width, p.top + p.height);
        return;
    }
    int left = p.left;
    // For a right anchor, p.left is the distance from the parent's right edge to the control's
    // left edge: in a parent 6000 twips wide, 1500 gives a left of 4500. The stored place keeps
    // the distance, so the sum can be repeated at each resize without drifting.
    if (e.anchor == Anchor::Right && e.widget.parentWidget())
        left = Twips::FromPixels(e.widget.parentWidget()->width()) - p.left;
    Twips::Place(e.widget, left, p.top, p.width, p.height);
}

// Hooks a parent once, however many anchored children it has: the hook walks entries_ at each
// resize, so it also finds children that are added later.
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

// The new place is read by the control's anchor as the table's was, so for a right anchor `left`
// is again the distance from the right edge.
void FormCore::place(std::string_view name, const TwipsPlace& place)
{
    Entry& e = entry(name);
    e.place = place;
    applyPlace(e);
}

// Only the fields a state holds are touched. An unknown name, or `checked` for a control that is
// no button, throws, and what was applied before it stays applied.
void FormCore::apply(const ScreenState& state)
{
    for (const auto& [name, c] : state.controls()) {
        Entry& e = entry(name);
        if (c.place) {
            e.place = *c.place;
            applyPlace(e);
        }
        // Compared with the caption last recorded, not with the widget's text, because a frame may
        // be showing a shortened title.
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
                // An empty palette drops the widget's own colours, so that it takes those of its
                // surroundings again.
                e.widget.setPalette(QPalette());
            } else {
                QPalette palette = e.widget.palette();
                // Both roles are set because buttons paint their face with Button and labels their
                // background with Window.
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
    // When the surface is a widget inside the window, the window has to be fitted again around its
    // new size.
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
    // Shares the lookup and its error with the const overload. Casting const away is legitimate
    // because this overload runs only on a non-const FormCore.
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
    // Two conditions must hold: the control belongs to the current layout and has not been hidden
    // by itself. Since e.shown is kept apart, a control hidden by setShown stays hidden when its
    // layout comes back.
    const bool inLayout = (e.layouts & Layouts(layout_)) != 0;
    e.widget.setVisible(inLayout && e.shown);
}

void FormCore::showLayout(int layout)
{
    // Set first, because applyVisibility reads layout_.
    layout_ = layout;
    for (auto& [name, e] : entries_) applyVisibility(e);
}

void FormCore::setShown(std::string_view name, bool shown)
{
    Entry& e = entry(name);
    e.shown = shown;
    applyVisibility(e);
}

namespace {

// A frame's title wider than the frame is shortened in its middle (a file name keeps its start and
// its end) and the whole title becomes the frame's tooltip, so that no title is cut off unseen.
void SetFrameTitle(QGroupBox& frame, const QString& text)
{
    constexpr int kTitleInset = 16;  // px: the title's inset from the frame's edges
    // Marks a tooltip that was set here, so that a title that fits again removes only that one and
    // leaves a tooltip from the control table alone.
    constexpr const char* kElidedTip = "kelvoElidedTitle";
    const int room = frame.width() - kTitleInset;
    const QFontMetrics metrics(frame.font());
    // A frame 200 px wide has room for 184: a title of 250 px is shortened, one of 150 px is not.
    // A frame with no room at all, such as one not yet sized, keeps the full title.
    const bool elide = room > 0 && metrics.horizontalAdvance(text) > room;
    frame.setTitle(elide ? metrics.elidedText(text, Qt::ElideMiddle, room) : text);
    if (elide) {
        frame.setToolTip(text);
        frame.setProperty(kElidedTip, true);
    } else if (frame.property(kElidedTip).toBool()) {
        frame.setToolTip(QString());
        frame.setProperty(kElidedTip, false);
    }
}

}  // namespace

void FormCore::setCaption(std::string_view name, const std::string& caption)
{
    Entry& e = entry(name);
    const QString text = QString::fromStdString(caption);
    if (auto* label = qobject_cast<QLabel*>(&e.widget)) label->setText(text);
    else if (auto* wrapped = qobject_cast<WrappedText*>(&e.widget)) wrapped->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&e.widget)) button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(&e.widget)) SetFrameTitle(*frame, text);
    else if (auto* box = qobject_cast<QLineEdit*>(&e.widget)) box->setText(text);
    else throw ControlLookupError(wrongTypeMessage(name, e.widget, "control with a caption"));
    // Reached only when a branch took the text, so a failed call leaves the record as it was. The
    // whole caption is kept, even if a frame shows it shortened.
    e.caption = caption;
}

void FormCore::enableControl(std::string_view name, bool enabled)
{
    entry(name).widget.setEnabled(enabled);
}

void FormCore::windowShown()
{
    // Repeated at every showing once centre has been called, as the window's size may have changed
    // in between.
    if (centred_) centre();
    if (!firstShown_) return;
    // Taken out of the member before it runs, so it runs once even if it shows the window again.
    // The explicit null is needed because a moved-from std::function is not sure to be empty.
    std::function<void()> first = std::move(firstShown_);
    firstShown_ = nullptr;
    if (firstShownWhen_ == FirstShown::InShowEvent)
        first();
    else
        QTimer::singleShot(0, &window_, std::move(first));
}

// Holds one function: a second call replaces the first. Set after the window has been shown, it
// waits for the next showing.
void FormCore::onFirstShown(std::function<void()> first, FirstShown when)
{
    firstShown_ = std::move(first);
    firstShownWhen_ = when;
}

void FormCore::centre()
{
    centred_ = true;
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The screen's own origin counts on a second monitor: with x 1920, width 1920 and a window 800
    // wide, the left edge lands at 1920 + 560 = 2480.
    const QRect area = screen->geometry();
    const QRect frame = window_.frameGeometry();
    window_.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

}  // namespace kelvo::gui
