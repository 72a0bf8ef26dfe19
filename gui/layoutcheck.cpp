// The layout check of a screen (see layoutcheck.h).
#include "gui/layoutcheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTextDocument>
#include <cstring>

namespace kelvo::gui {

namespace {

using Faults = std::vector<LayoutFault>;
using Kind = LayoutFault::Kind;

void Add(Faults& faults, Kind kind, const QString& control, const QString& other, const QString& text, const QString& line)
{
    faults.push_back({kind, control, other, text, line});
}

// The horizontal margin QLineEdit keeps on either side of its text, inside its contents rectangle.
constexpr int kLineEditTextMargin = 2;
// The pixel ComboBox keeps on either side of its text within the edit field.
constexpr int kComboTextMargin = 1;

// Climbs through the parents until one has an objectName, so an unnamed label in an unnamed plain
// widget of "Main" reads "QLabel in QWidget in Main". A nameless widget without a parent ends the
// chain with "-".
QString Name(const QWidget& w)
{
    if (!w.objectName().isEmpty()) return w.objectName();
    const QWidget* parent = w.parentWidget();
    const QString where = parent ? Name(*parent) : QStringLiteral("-");
    return QStringLiteral("%1 in %2").arg(QString::fromLatin1(w.metaObject()->className()), where);
}

QString Size(const QRect& r) { return QStringLiteral("%1x%2").arg(r.width()).arg(r.height()); }

// A widget whose children are controls of the screen (rather than inner parts of one control).
bool IsContainer(const QWidget& w)
{
    if (qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QMainWindow*>(&w) ||
        qobject_cast<const QDialog*>(&w))
        return true;
    // The exact class name is compared because a cast would match too much: QLabel and the table
    // views derive from QFrame, and all widgets from QWidget. A subclass of either is therefore a
    // control, not a container, unless it passed the casts above.
    const char* cls = w.metaObject()->className();
    return std::strcmp(cls, "QWidget") == 0 || std::strcmp(cls, "QFrame") == 0;
}

// The text a button shows: its mnemonic marks removed ("&&" stays one "&").
QString ShownText(const QString& text)
{
    // A mark is skipped and the character after it copied unseen, which keeps the second of a
    // pair: "&Open" gives "Open" and "A&&B" gives "A&B". A lone "&" at the very end has nothing to
    // mark and is kept.
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// Height of `lines` lines of text.
int TextHeight(const QFontMetrics& fm, int lines)
{
    // The leading counts between lines but not below the last: with height 12 and line spacing 14,
    // three lines need 12 + 2 * 14 = 40 px.
    return lines <= 0 ? 0 : fm.height() + (lines - 1) * fm.lineSpacing();
}

// Works out the room QLabel leaves for its text (contents rectangle, less margin and indent) and
// measures the lines against it. A caption can give one width fault for each line that is too
// long, plus one height fault.
void CheckLabel(const QLabel& l, Faults& faults)
{
    // A wrapped label breaks its lines to the width it has, so measuring them unbroken would
    // report false cuts; a label showing a pixmap has no caption to measure.
    if (l.text().isEmpty() || l.wordWrap() || !l.pixmap().isNull()) return;
    // Rich text would be measured with its tags as if they were shown. AutoText is put to the same
    // test Qt uses to decide how to draw it.
    if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()))) return;
    const QFontMetrics fm = l.fontMetrics();
    QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    int indent = l.indent();
    // A negative indent means automatic: QLabel then keeps half the width of an "x", but only when
    // the label has a frame.
    if (indent < 0 && l.frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        // The indent applies at the edge the text is aligned to, so text centred both ways loses
        // no room.
        const Qt::Alignment a = l.alignment();
        if (a & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (a & Qt::AlignRight) room.setRight(room.right() - indent);
        if (a & Qt::AlignTop) room.setTop(room.top() + indent);
        if (a & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    // Empty lines survive the split, so blank lines in a caption count towards its height below.
    const QStringList lines = l.text().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int width = fm.horizontalAdvance(line);
        if (width > room.width())
            Add(faults, Kind::CaptionWidth, Name(l), {}, l.text(),
                QStringLiteral("caption cut: %1 \"%2\" needs %3 px, has %4 px").arg(Name(l), line).arg(width).arg(room.width()));
    }
    const int height = TextHeight(fm, static_cast<int>(lines.size()));
    if (height > room.height())
        Add(faults, Kind::CaptionHeight, Name(l), {}, l.text(),
            QStringLiteral("caption cut: %1 \"%2\" needs %3 px high, has %4 px")
                .arg(Name(l), lines.join(QLatin1Char('/')))
                .arg(height)
                .arg(room.height()));
}

// Asks the style for the caption area of the button's kind. At most one fault is added: when both
// directions are too small its kind is CaptionWidth, and the line gives both sizes.
void CheckButton(const QAbstractButton& b, Faults& faults)
{
    if (b.text().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    // The rectangle differs by kind, since option buttons and check boxes give up room to their
    // indicator. Other button classes, such as tool buttons, are left unchecked.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&b)) contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(&b)) contents = QStyle::SE_CheckBoxContents;
    else if (!qobject_cast<const QPushButton*>(&b)) return;
    const QRect room = b.style()->subElementRect(contents, &opt, &b);
    const QFontMetrics fm = b.fontMetrics();
    const QString shown = ShownText(b.text());
    // The width is taken without the mnemonic marks, which are not drawn, and an icon takes its
    // width from the same room.
    const int width = fm.horizontalAdvance(shown) + (b.icon().isNull() ? 0 : b.iconSize().width());
    if (width > room.width() || fm.height() > room.height())
        Add(faults, width > room.width() ? Kind::CaptionWidth : Kind::CaptionHeight, Name(b), {}, b.text(),
            QStringLiteral("caption cut: %1 \"%2\" needs %3x%4 px, has %5")
                .arg(Name(b), shown)
                .arg(width)
                .arg(fm.height())
                .arg(Size(room)));
}

// The rectangle of a group box's title within the box (empty without a title).
QRect TitleRect(const QGroupBox& g)
{
    // The null rectangle returned here is what both callers test with isEmpty() to skip a box
    // without a title.
    if (g.title().isEmpty()) return {};
    // The option is filled by hand because QGroupBox::initStyleOption is protected. Flatness,
    // alignment and title have to match the box, or the style places the label somewhere other
    // than where it is drawn.
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = g.title();
    opt.lineWidth = 1;
    opt.textAlignment = g.alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g.isFlat()) opt.features |= QStyleOptionFrame::Flat;
    return g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
}

// The title's last pixel must lie left of the box's last one: in a box 100 px wide, whose right()
// is 99, a title may end at 98 at most.
void CheckGroupBox(const QGroupBox& g, Faults& faults)
{
    const QRect label = TitleRect(g);
    if (label.isEmpty()) return;
    // The title stands within the frame's right side line.
    if (label.right() >= g.rect().right())
        Add(faults, Kind::CaptionWidth, Name(g), {}, g.title(),
            QStringLiteral("caption cut: %1 title \"%2\" needs %3 px, the box is %4 px")
                .arg(Name(g), ShownText(g.title()))
                .arg(label.width())
                .arg(g.width()));
}

void CheckLineEdit(const QLineEdit& e, Faults& faults)
{
    // The text as displayed, so a password field is measured by its mask characters rather than by
    // what was typed.
    const QString text = e.displayText();
    if (text.isEmpty()) return;
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    // The style starts from the contents rectangle, then takes off the frame; the field's own text
    // margins come off after that.
    opt.rect = e.contentsRect();
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect room = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).marginsRemoved(e.textMargins());
    const QFontMetrics fm = e.fontMetrics();
    const int width = fm.horizontalAdvance(text);
    // The text margin is lost on both sides: a room of 60 px holds a text of up to 56 px. The
    // height is compared without such a margin.
    if (width > room.width() - 2 * kLineEditTextMargin || fm.height() > room.height())
        Add(faults, Kind::TextCut, Name(e), {}, text,
            QStringLiteral("text cut: %1 \"%2\" needs %3x%4 px, has %5")
                .arg(Name(e), text)
                .arg(width)
                .arg(fm.height())
                .arg(Size(room.adjusted(kLineEditTextMargin, 0, -kLineEditTextMargin, 0))));
}

// Measures the whole list and not just the current entry, because the user may pick another. A box
// with several entries too wide still gives one fault, for the widest, and for the first of them
// when widths are equal.
void CheckComboBox(const QComboBox& c, Faults& faults)
{
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.frame = c.hasFrame();
    opt.currentText = c.currentText();
    opt.subControls = QStyle::SC_All;
    // The edit field as the style lays it out, without the arrow button and, if there is one, the
    // frame.
    const QRect field = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
    const int room = field.width() - 2 * kComboTextMargin;
    const QFontMetrics fm = c.fontMetrics();
    // The widest entry tells.
    QString widest;
    int width = 0;
    for (int i = 0; i < c.count(); ++i) {
        const int w = fm.horizontalAdvance(c.itemText(i));
        if (w > width) {
            width = w;
            widest = c.itemText(i);
        }
    }
    if (width > room)
        Add(faults, Kind::TextCut, Name(c), {}, widest,
            QStringLiteral("text cut: %1 entry \"%2\" needs %3 px, has %4 px").arg(Name(c), widest).arg(width).arg(room));
}

// A table whose last column is partly hidden (behind its frame or its vertical scroll bar): its
// columns are wider than its viewport by less than that column. A table wider by whole columns
// scrolls on purpose.
void CheckTables(const QWidget& control, Faults& faults)
{
    // findChildren searches all levels below the control but leaves out the control itself, so a
    // control that is a table view is added by hand.
    QList<const QTableView*> views = control.findChildren<const QTableView*>();
    if (auto* self = qobject_cast<const QTableView*>(&control)) views.prepend(self);
    for (const QTableView* v : views) {
        // isVisible() needs the window to be shown as well, so tables are passed over while the
        // screen is not on display. With the horizontal scroll bar switched off, the columns are
        // not judged either.
        if (!v->isVisible() || v->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) continue;
        const QHeaderView* header = v->horizontalHeader();
        // The last column is the one at the right end as displayed, which may differ from the
        // highest logical index once columns are moved. A header without columns gives -1.
        const int last = header->logicalIndex(header->count() - 1);
        if (last < 0) continue;
        // With columns of 320 px in a viewport of 300 px, 20 px are hidden: a fault if the last
        // column is 50 px wide. With 360 px of columns the hidden 60 px exceed that column, so the
        // table counts as one that scrolls.
        const int overflow = header->length() - v->viewport()->width();
        if (overflow > 0 && overflow < header->sectionSize(last))
            Add(faults, Kind::ColumnCut, Name(control), {}, {},
                QStringLiteral("column cut: %1 last column %2 px behind the edge of %3 px")
                    .arg(Name(control))
                    .arg(overflow)
                    .arg(v->viewport()->width()));
    }
}

// Picks the text check by class; a widget of no listed class gets none.
void CheckText(const QWidget& w, Faults& faults)
{
    if (auto* l = qobject_cast<const QLabel*>(&w)) CheckLabel(*l, faults);
    else if (auto* b = qobject_cast<const QAbstractButton*>(&w)) CheckButton(*b, faults);
    else if (auto* g = qobject_cast<const QGroupBox*>(&w)) CheckGroupBox(*g, faults);
    else if (auto* e = qobject_cast<const QLineEdit*>(&w)) CheckLineEdit(*e, faults);
    else if (auto* c = qobject_cast<const QComboBox*>(&w)) CheckComboBox(*c, faults);
    // Tables inside a container are reached when CheckContainer walks its children; searching them
    // from the container too would report them twice.
    if (!IsContainer(w)) CheckTables(w, faults);
}

// Two rectangles overlap when they share more than a border line.
bool Overlap(const QRect& a, const QRect& b)
{
    // Two controls 20 px high side by side, the first covering x 0 to 99: a neighbour starting at
    // 99 shares one column and passes, one starting at 98 shares two and is a fault.
    const QRect common = a.intersected(b);
    return common.width() > 1 && common.height() > 1;
}

// Checks the direct children of one container against its edges, its title and one another, then
// descends into those that are containers. Controls with different parents are not compared. The
// rectangles are all in the container's coordinates, so none needs mapping.
void CheckContainer(const QWidget& container, const QWidget& top, Faults& faults)
{
    QList<const QWidget*> controls;
    for (const QObject* o : container.children()) {
        auto* w = qobject_cast<const QWidget*>(o);
        // A child that is a window of its own is not laid out inside this one. isVisibleTo(&top)
        // asks whether the child would show if `top` did, so hidden controls drop out even before
        // the screen is shown.
        if (!w || w->isWindow() || !w->isVisibleTo(&top)) continue;
        controls << w;
    }
    const QRect inside = container.rect();
    const auto* box = qobject_cast<const QGroupBox*>(&container);
    const QRect title = box ? TitleRect(*box) : QRect();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget& w = *controls[i];
        const QRect r = w.geometry();
        // What is left after clipping may be one pixel short: in a container 200 px wide, a
        // control at x 150 may be 51 px wide (50 kept), while one of 52 px is a fault.
        const QRect kept = r.intersected(inside);
        if (kept.width() < r.width() - 1 || kept.height() < r.height() - 1)
            Add(faults, Kind::Outside, Name(w), Name(container), {},
                QStringLiteral("outside: %1 (%2,%3 %4) leaves %5 (%6)")
                    .arg(Name(w))
                    .arg(r.x())
                    .arg(r.y())
                    .arg(Size(r), Name(container), Size(inside)));
        if (!title.isEmpty() && Overlap(r, title))
            Add(faults, Kind::OverTitle, Name(w), Name(container), {},
                QStringLiteral("overlap: %1 and the title of %2 (%3,%4 %5)")
                    .arg(Name(w), Name(container))
                    .arg(title.x())
                    .arg(title.y())
                    .arg(Size(title)));
        // Starting after `i` visits each pair once, so an overlap is reported a single time, under
        // the control that comes first among the children.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (Overlap(r, controls[j]->geometry()))
                Add(faults, Kind::Overlap, Name(w), Name(*controls[j]), {},
                    QStringLiteral("overlap: %1 and %2 in %3").arg(Name(w), Name(*controls[j]), Name(container)));
        // The text is checked for containers too, since a group box is one and has a title to
        // measure.
        CheckText(w, faults);
        if (IsContainer(w)) CheckContainer(w, top, faults);
    }
}

}  // namespace

// `top` has its own text checked here because CheckContainer looks at children alone. Its children
// are walked whatever its class, without asking IsContainer.
std::vector<LayoutFault> FindLayoutFaults(const QWidget& top)
{
    Faults faults;
    CheckText(top, faults);
    CheckContainer(top, top, faults);
    return faults;
}

// The order is that of FindLayoutFaults: a control's own faults come before those of the controls
// inside it.
QStringList CheckLayout(const QWidget& top)
{
    QStringList lines;
    for (const LayoutFault& fault : FindLayoutFaults(top)) lines << fault.line;
    return lines;
}

}  // namespace kelvo::gui
